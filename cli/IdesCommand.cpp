#include "cli/Commands.h"

// Being written; answers as an unknown command until then.
int runIdesCommand(CommandContext &context)
{
    context.err << "quarn: this command is not available yet\n";
    return ExitUsage;
}
