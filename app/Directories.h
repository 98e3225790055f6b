#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The rows of the directories dialog: where the program lies and keeps its files.
QList<QPair<QString, QString>> DirectoryRows();
QString DirectoriesCaption();
QString DirectoriesHint();
