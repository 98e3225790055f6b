#pragma once

#include "catalogue/ProjectLists.h"

#include <QMainWindow>

class QTreeWidget;

// The main window. Its object name is the window class that other programs look for.
// For now it shows the first project list as loaded from the catalogue file, read only.
class TMainForm final : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);

private:
    void showFirstProjectList(const QString &loadedFrom);

    ProjectLists projectLists;
    QTreeWidget *TVProj = nullptr;
};
