#pragma once

#include <QWidget>

class CatalogueModel;
class CatalogueNode;
class CatalogueTree;
class FilterResultModel;
class ProjectTreeView;
class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QToolButton;

// One project list of the catalogue view: its title panel, its filter box, its tree and the result
// list that takes the tree's place while a filter of two or more characters is active.
class ProjectListPanel final : public QWidget
{
    Q_OBJECT
public:
    // `number` is 1 to 5; the first list's title panel also carries "In allen Listen filtern".
    // It shows `model`'s list; the model belongs to the catalogue document.
    ProjectListPanel(int number, CatalogueModel &model, QWidget *parent = nullptr);

    int number() const { return listNumber; }
    QString title() const;
    void setTitle(const QString &title);
    QString filterText() const;
    void setFilterText(const QString &text);
    bool resultsShown() const;
    // The node behind the result list's current item; null when none.
    CatalogueNode *currentResultNode() const;
    // Makes the next or previous result current (the first when none is) and returns its node.
    CatalogueNode *stepResult(int step);
    // Applies the filter rules to the text now in the box.
    void applyFilter();

    QWidget *pnProjekte; // the title panel
    QLabel *lbTitle;
    QToolButton *bnRename;    // "..."
    QToolButton *bnFilterAll; // first list only, else null
    QLineEdit *edFileFilter;
    QAction *bnClearFilter; // the clear button inside the filter box
    QStackedWidget *stack;
    ProjectTreeView *tree;
    CatalogueModel *model;
    QListView *lbProj;
    QLabel *lbNoMatches; // "Keine Treffer" over an empty result list
    FilterResultModel *results;

signals:
    void filterTyped(const QString &text); // the filter box's text changed (typed, emptied or set)
    void filterFocused();
    void filterKeyReleasedEmpty();
    void filterEnterPressed(bool shift);
    void filterStepped(int step); // Down (+1) or Up (-1) in the filter box
    void resultClicked();
    void resultDoubleClicked();
    void resultEnterPressed(bool shift);
    void resultEscapePressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTree(bool shown);

    int listNumber;
};
