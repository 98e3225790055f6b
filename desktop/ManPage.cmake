# Makes a man page (section 1) from a program's --help and --version, so the page says what the
# program says. Called at build time:
#   cmake -DPROGRAM=path -DNAME=quarn -DSUMMARY=text -DSEE_ALSO=text -DOUT=quarn.1 -P ManPage.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE help_result)
execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version RESULT_VARIABLE version_result)
if(NOT help_result EQUAL 0 OR NOT version_result EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help or --version failed")
endif()
string(STRIP "${version}" version)

# roff: a backslash is written \e, a minus \-, and a line may not begin with a dot or an apostrophe.
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The usage lines lead the help up to its first empty line; the rest is the description.
string(FIND "${help}" "\n\n" split)
if(split LESS 0)
  set(usage "${help}")
  set(body "")
else()
  string(SUBSTRING "${help}" 0 ${split} usage)
  math(EXPR rest "${split} + 2")
  string(SUBSTRING "${help}" ${rest} -1 body)
endif()
string(REGEX REPLACE "^usage: +" "" usage "${usage}")
string(REGEX REPLACE "\n +" "\n" usage "${usage}")
string(REGEX REPLACE "\n+$" "" body "${body}")
roff_escape("${usage}" usage)
roff_escape("${body}" body)
roff_escape("${SUMMARY}" summary)
roff_escape("${version}" version)
roff_escape("${NAME}" name)

string(TOUPPER "${name}" title)
set(page ".TH ${title} 1 \"\" \"${version}\" \"User Commands\"
.SH NAME
${name} \\- ${summary}
.SH SYNOPSIS
.nf
${usage}
.fi
.SH DESCRIPTION
.nf
${body}
.fi
")
if(SEE_ALSO)
  roff_escape("${SEE_ALSO}" see_also)
  string(APPEND page ".SH SEE ALSO\n${see_also}\n")
endif()
file(WRITE "${OUT}" "${page}")
