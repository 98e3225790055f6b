#pragma once

#include <QByteArray>
#include <QString>

// Writes `data` to a temporary file in the target's folder and renames it over the target, so a
// failure or a kill half-way leaves the previous file whole. Returns false on any failure, and then
// says why in `error` when one is given ("permission denied", "is a folder", ...).
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);
