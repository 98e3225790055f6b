#pragma once

#include "catalogue/CatalogueHealth.h"

#include <QDialog>

class CatalogueDocument;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Katalog prüfen…": the entries of the five lists whose project file is missing, each with its
// NodePath. "Suchen in…" looks below a chosen folder (and the drives of the Wine prefixes the IDEs
// were found in) for files of the same name; the user ticks one candidate per entry, and
// "Übernehmen" gives those entries their new path as one change (undone by one undo), stored as
// the catalogue always stores.
class TCatalogueCheck final : public QDialog
{
    Q_OBJECT
public:
    // `ideExecutables`: the executables of the IDEs found, whose Wine prefixes are searched too.
    TCatalogueCheck(CatalogueDocument &document, const QStringList &ideExecutables, QWidget *parent = nullptr);

    // Searches below `folder` (and the Wine drives) as "Suchen in…" does after its folder question.
    void searchIn(const QString &folder);
    // Ticks every entry with exactly one candidate.
    void selectUnambiguous();
    // Gives the ticked entries their new paths; the number changed.
    int applyChoices();
    // Stops a search under way at the next step.
    void cancelSearch() { cancelled = true; }

    QTreeWidget *lvMissing;
    QLabel *lbSummary;
    QLabel *lbProgress;
    QProgressBar *pbSearch;
    QPushButton *bnSearchIn;
    QPushButton *bnUnambiguous;
    QPushButton *bnApply;
    QPushButton *bnCancel;
    QPushButton *bnClose;

private:
    void check();
    void fill();
    void candidateChanged(QTreeWidgetItem *item, int column);
    void setSearching(bool on);

    CatalogueDocument &document;
    QStringList ideExecutables;
    QList<MissingProject> missing;
    bool searching = false;
    bool cancelled = false;
    bool filling = false;
};
