#pragma once

#include <QByteArray>
#include <QString>

// Writes `data` to a temporary file in the target's folder and renames it over the target, so a
// failure or a kill half-way leaves the previous file whole. Returns false on any failure.
bool writeFileAtomically(const QString &path, const QByteArray &data);
