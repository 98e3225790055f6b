#pragma once

#include "platform/Dialogs.h"

#include <memory>

// The Dialogs service over Qt's message boxes and file dialogs, owned by the active window.
// `caption` is the title of message boxes without a caption of their own.
std::unique_ptr<Dialogs> makeQtDialogs(const QString &caption);
