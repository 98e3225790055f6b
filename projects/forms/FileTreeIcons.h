#pragma once

#include <QIcon>

// The pictures of the project files tree by image index (projects/ProjectFilesTree.h, FileImage):
// heads as tabs with a short mark, files as pages with a coloured band. Drawn once per index.
QIcon fileTreeIcon(int image);
