#pragma once

#include "tests/ScopedEnv.h"
#include "tests/ide/IdeManagerPrefix.h"

#include <QTemporaryDir>

// The fixture Wine prefix as WINEPREFIX, with an empty home and configuration of its own and no
// registry override, so `quarn` reads the prefix as the program does.
struct PrefixHome {
    IdeManagerPrefix wine;
    QTemporaryDir home;
    const ScopedEnv homeEnv{"HOME", home.path().toLocal8Bit()};
    const ScopedEnv config{"XDG_CONFIG_HOME", home.path().toLocal8Bit() + "/.config"};
    const ScopedEnv registry{"QUARN_REGISTRY", QByteArray()};
    const ScopedEnv prefix{"WINEPREFIX", wine.prefix.toLocal8Bit()};
};
