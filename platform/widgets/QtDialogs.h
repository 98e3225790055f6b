#pragma once

#include "platform/Dialogs.h"

#include <memory>

// The Dialogs service over Qt's message boxes and file dialogs, owned by the active window.
std::unique_ptr<Dialogs> makeQtDialogs();
