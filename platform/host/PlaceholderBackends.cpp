// Temporary: replaced by the registry-file and Linux shell backends.
#include "platform/HostBackends.h"
#include "platform/fakes/FakeRegistry.h"
#include "platform/fakes/FakeShell.h"
std::unique_ptr<Registry> makeHostRegistry() { return std::make_unique<FakeRegistry>(); }
std::unique_ptr<Shell> makeHostShell() { return std::make_unique<FakeShell>(); }
