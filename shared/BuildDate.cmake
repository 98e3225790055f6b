# Writes the day of the build into OUT as QUARN_BUILD_DATE ("yyyy-mm-dd"); the file keeps its time
# stamp while the day is the same, so nothing recompiles because of it.
string(TIMESTAMP today "%Y-%m-%d")
set(text "#pragma once\n#define QUARN_BUILD_DATE \"${today}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
