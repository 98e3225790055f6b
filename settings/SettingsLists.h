#pragma once

#include <QString>
#include <QStringList>

// Short lists kept in a section of the settings file (SettingsFileName()) as keys
// "Item1", "Item2", ...

// Erases `section` and writes the first 26 lines of `list`. False when the file cannot be written.
bool SaveListToSettings(const QStringList &list, const QString &section);
// Clears `list` and reads "Item1", "Item2", ... up to the first missing or empty one.
void LoadListFromSettings(QStringList &list, const QString &section);
