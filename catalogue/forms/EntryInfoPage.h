#pragma once

#include <QWidget>

class CatalogueNode;
class IdeMenus;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
struct EntryInfo;

// The page "Allgemein" of the catalogue view: the facts, note, pictures, file date and documentation
// links of the selected entry. What it shows is worked out by DescribeEntry (catalogue/EntryInfo.h).
class EntryInfoPage final : public QWidget
{
    Q_OBJECT
public:
    EntryInfoPage(const IdeMenus &ideMenus, QWidget *parent = nullptr);
    ~EntryInfoPage() override;

    // Shows `node` of the list named `treeName` ("TVProj" ... "TVProj5"); null clears the date only.
    // Until the first node is shown the page says "Kein Eintrag gewählt".
    // Returns what was worked out, so the caller can set the parts that live elsewhere (the warning
    // button, the IDE command's caption, the open-in-IDE glyph).
    EntryInfo showNode(const CatalogueNode *node, const QString &treeName);

    // Controls, named as the form designer named them.
    QWidget *PnIcon;
    QLabel *imgProj;
    QLabel *lbProjName;
    QLabel *lbDate;
    QLabel *lbDelphiVer2;
    QWidget *pb1; // paints the large IDE picture of its "tag" property (-1: nothing)
    QLabel *imgDev;
    QPlainTextEdit *mPData;
    QPushButton *bnRunProg;
    QPushButton *bnEditInfo; // "..."
    QPlainTextEdit *mPInfo;
    QMenu *popInfo; // "Kopieren", "Internetlink ausführen"
    QWidget *pnDocu;
    QLabel *lbSrc; // "Programm-Dokumentation"
    QLabel *lbHtml;
    QLabel *lbFolio;
    QLabel *lbPdf;

signals:
    void runProgramRequested(); // "Starte EXE"
    void editRequested();       // "..."

private:
    void showFacts(const EntryInfo &info);
    void showPictures(const EntryInfo &info);
    void showDocumentation(const EntryInfo &info);
    void clearEntry();
    // "Kein Eintrag gewählt" in place of the name.
    void showNoSelection();
    // The note menu.
    void copyNote();
    void openNoteLink();
    QString selectedNoteText() const;

    struct Private;
    Private *d;
};
