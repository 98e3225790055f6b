#include "cli/Commands.h"

int runCatalogueCommand(CommandContext &context)
{
    context.err << "quarn: catalogue: not built yet\n";
    return ExitUsage;
}
