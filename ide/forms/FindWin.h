#pragma once

#include "ide/IdeWindows.h"
#include "platform/WindowSystem.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// The finder of running Delphi IDEs: the user picks an IDE window, then one of the catalogued
// project files named like the project in its title, and a line to go to in the unit open there.
class TF_FindWin final : public QDialog
{
    Q_OBJECT
public:
    // The catalogued project files whose base name is the given project name (see ProjectFilesNamed).
    using ProjectSearch = std::function<QStringList(const QString &findProj)>;

    // `windows`: the desktop's top-level windows; the IDE windows among them become the rows.
    TF_FindWin(const QList<TopLevelWindow> &windows, ProjectSearch projectsNamed, QWidget *parent = nullptr);

    // What the chosen window's title names: "Project - IDE - Unit".
    QString FindProj;
    QString FindIDE;
    QString FindUnit;

    // The chosen line of lbProj; empty when none is chosen.
    QString selectedProject() const;
    // The window of the chosen row; 0 when none is chosen.
    WindowHandle selectedWindow() const;
    // edLine's text, the line to go to.
    QString lineText() const;

    QLabel *Label1;
    QTableWidget *sgInfo;
    QLabel *Label3;
    QListWidget *lbProj;
    QLabel *Label2;
    QLineEdit *edLine;
    QPushButton *bnOK;
    QPushButton *bnCancel;
    QPushButton *bnHelp;

    // A row chosen: its title split into FindProj/FindIDE/FindUnit, lbProj filled with the project's
    // files and the first of them chosen.
    void sgInfoClick();
    // Chooses lbProj's first line when it has lines and none is chosen, and closes with OK.
    void bnOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillGrid();

    QList<IdeWindow> ideWindows;
    ProjectSearch projectsNamed;
    bool centred = false;
};
