#pragma once

#include "ide/IdeProjects.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;

// What the catalogue knows of a listed project: its framework and its picture (null: none).
struct IdeProjectLook {
    bool found = false;
    QString framework;
    QImage picture;
};

// The Projects page of the IDE manager: the recent, favourite or demo projects of the selected IDE,
// filtered, drawn with their catalogue picture or the IDE's, and handed on to be opened.
class TIDEProjectsPage final : public QWidget
{
    Q_OBJECT
public:
    explicit TIDEProjectsPage(QWidget *parent = nullptr);
    ~TIDEProjectsPage() override;

    // The selected IDE (empty: none) and its large picture.
    void setIde(const QString &ideName, const QImage &picture);
    void setSources(std::function<IdeManagerSources()> make) { sources = std::move(make); }
    void setCatalogueLookup(std::function<IdeProjectLook(const QString &path)> lookup) { lookUp = std::move(lookup); }

    // bnLastProjectsClick with the pressed button.
    void reload();
    IdeProjectList pressedList() const;

    // The lines of the last loading (slpro) and the demos folder it found.
    const QList<IdeProjectLine> &allLines() const { return slpro; }
    const QString &CurrentDemosPath() const { return demosFolder; }
    // The path of a shown line.
    QString linePath(int row) const;
    IdeProjectLook lookOf(const QString &path) const;
    const QImage &idePicture() const { return picture; }
    // Brings the first menu item's caption up to date ("Öffnen in Delphi -" + the IDE's name).
    void PopProjectsPopup();

    QToolButton *bnLast;
    QToolButton *bnFavorites;
    QToolButton *bnDemos;
    QLabel *lbCount;
    QLineEdit *edFilterProjects;
    QHeaderView *hProjs;
    QListWidget *lbProjects;
    QLabel *pnFullPath;
    QMenu *PopProjects;
    QAction *mnuOpenInDelphi;
    QAction *mnuOpenInEditor;
    QAction *mnuCopyPath;
    QAction *mnuCopySelected;

signals:
    // A project to open: in the IDE named by the menu item's caption, or (without item) the editor.
    void openRequested(const QString &path, QAction *sender);
    // A line was clicked; the main window's warning button has no meaning here.
    void lineSelected();

private:
    void load(IdeProjectList list);
    void showLines();
    void filterChanged();
    void lineClicked();
    void openSelected(QAction *sender);
    void copyPath();
    void copySelectedPaths();
    QString selectedPath() const;

    QButtonGroup *buttons;
    QAction *filterButton;
    QString ideName;
    QImage picture;
    QList<IdeProjectLine> slpro;
    QString demosFolder;
    std::function<IdeManagerSources()> sources;
    std::function<IdeProjectLook(const QString &)> lookUp;
    int loading = 0; // the number of the loading under way; a newer one cancels an older
    std::shared_ptr<bool> alive;
    mutable QHash<QString, IdeProjectLook> looks;
};
