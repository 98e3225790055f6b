#include "cli/Commands.h"

int runVersionNameCommand(CommandContext &context)
{
    context.err << "quarn: version-name: not built yet\n";
    return ExitUsage;
}
