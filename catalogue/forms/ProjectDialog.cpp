/*
 * Runs the entry dialog, built entirely in code, and keeps its widgets in step with one another.
 * Every edit of the file or name re-runs showFileState. Choosing a framework refills the IDE combo
 * from ideLists and swaps its delegate. setValues and values convert between the widgets and a
 * ProjectEntryValues, and the picture is kept in shownPicture rather than read back from the
 * label. Choosing a project file chains into bnAutoClick, which runs project recognition, stores
 * the result in lastRecognition, DVersion and FrameWork, and applies it through showRecognised.
 */
#include "catalogue/forms/ProjectDialog.h"

#include "catalogue/EntryRecognition.h"
#include "ide/forms/IdeMenus.h"
#include "ide/forms/IdeVersionDelegate.h"
#include "platform/Platform.h"
#include "projects/ProjectPaths.h"
#include "projects/ProjectRecognition.h"
#include "settings/ProgramValues.h"
#include "shared/FileTools.h"
#include "shared/PathTools.h"
#include "shared/TextTrim.h"
#include "shared/icons/FileIcons.h"
#include "shared/icons/IconResources.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// This is the fixed side of Image1; setScaledContents stretches any picture to it.
constexpr int PictureSize = 32;

// Only item texts are copied. The index is set to -1 afterwards, so no IDE is selected until the
// caller picks one.
void copyItems(QComboBox *from, QComboBox *to)
{
    to->clear();
    for (int i = 0; i < from->count(); ++i)
        to->addItem(from->itemText(i));
    to->setCurrentIndex(-1);
}

QImage imageOfIconFile(const QByteArray &iconFile)
{
    // An empty icon file gives a null image, which showPicture treats as "no picture", and
    // ImageFromIconFile is not called.
    return iconFile.isEmpty() ? QImage() : ImageFromIconFile(iconFile);
}

} // namespace

// Only a reference to ideLists is kept. Both delegates are parented to the dialog, so they are
// deleted with it.
TF_ProjDlg::TF_ProjDlg(const IdeMenus &ideLists, QWidget *parent)
    : QDialog(parent), ideLists(ideLists),
      delphiDelegate(new IdeVersionDelegate(IdeVersionDelegate::Kind::Delphi, ideLists.ilDelphi(), this)),
      lazarusDelegate(new IdeVersionDelegate(IdeVersionDelegate::Kind::Lazarus, ideLists.ilLaz(), this))
{
    setWindowTitle(QStringLiteral("Projekt"));

    lbProjFile = new QLabel(tr("Projektdatei (*.dproj, *.dpr, *.lpr):"));
    edProjFile = new QLineEdit;
    lbFileMissing = new QLabel(tr("Datei nicht gefunden"));
    lbFileMissing->setObjectName(QStringLiteral("lbFileMissing"));
    lbFileMissing->hide();
    bnOpenPr = new QPushButton(tr("Projekt &wählen..."));
    lbProjName = new QLabel(tr("Projektbezeichnung"));
    edProjName = new QLineEdit;
    lbInfo = new QLabel(tr("Kurzinfo:"));
    mInfo = new QPlainTextEdit;
    mInfo->setTabChangesFocus(true);
    lbFramework = new QLabel(QStringLiteral("Framework"));
    cbFramework = new QComboBox;
    cbFramework->addItems({QStringLiteral("VCL"), QStringLiteral("FMX"), QStringLiteral("LCL")});
    cbFramework->setCurrentIndex(0);
    lbDevVersion = new QLabel(tr("Entwicklungsumgebung"));
    cbDevVersion = new QComboBox;
    // The combo holds this single item until cbFrameworkCloseUp refills it from ideLists.
    cbDevVersion->addItem(QStringLiteral("Delphi"));
    cbDevVersion->setItemDelegate(delphiDelegate);
    cbDevVersion->setMaxVisibleItems(22);
    lbIcon = new QLabel(tr("Anwendungs-Icon"));
    Image1 = new QLabel;
    Image1->setFixedSize(PictureSize, PictureSize);
    // With scaled contents, a picture of any size fills the 32 × 32 label.
    Image1->setScaledContents(true);
    bnSelectIcon = new QPushButton(tr("&Icon auswählen..."));
    bnSelectIcon->setToolTip(QStringLiteral("Image auswählen / ändern"));
    bnAuto = new QPushButton(tr("Automatische &Erkennung"));
    bnOK = new QPushButton(QStringLiteral("&OK"));
    bnOK->setDefault(true);
    bnCancel = new QPushButton(tr("&Abbrechen"));
    bnHelp = new QPushButton(tr("&Hilfe"));
    bnCancelAll = new QPushButton(tr("Alles a&bbrechen"));
    bnCancelAll->hide();

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(edProjFile, 1);
    fileRow->addWidget(lbFileMissing);
    fileRow->addWidget(bnOpenPr);
    auto *iconRow = new QHBoxLayout;
    iconRow->addWidget(Image1);
    iconRow->addWidget(bnSelectIcon);
    iconRow->addStretch(1);
    iconRow->addWidget(bnAuto);

    auto *form = new QGridLayout;
    form->addWidget(lbProjFile, 0, 0, 1, 2);
    form->addLayout(fileRow, 1, 0, 1, 2);
    form->addWidget(lbProjName, 2, 0, 1, 2);
    form->addWidget(edProjName, 3, 0, 1, 2);
    form->addWidget(lbInfo, 4, 0, 1, 2);
    form->addWidget(mInfo, 5, 0, 1, 2);
    form->addWidget(lbFramework, 6, 0);
    form->addWidget(lbDevVersion, 6, 1);
    form->addWidget(cbFramework, 7, 0);
    form->addWidget(cbDevVersion, 7, 1);
    form->addWidget(lbIcon, 8, 0, 1, 2);
    form->addLayout(iconRow, 9, 0, 1, 2);
    // Only column 1 stretches, so the IDE combo takes the spare width.
    form->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bnCancelAll);
    buttons->addStretch(1);
    buttons->addWidget(bnOK);
    buttons->addWidget(bnCancel);
    buttons->addWidget(bnHelp);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(480, 440);

    connect(bnAuto, &QPushButton::clicked, this, &TF_ProjDlg::bnAutoClick);
    connect(bnOpenPr, &QPushButton::clicked, this, &TF_ProjDlg::bnOpenPrClick);
    connect(bnSelectIcon, &QPushButton::clicked, this, &TF_ProjDlg::bnSelectIconClick);
    // activated fires only on a user's choice, not on setCurrentIndex. That is why setValues and
    // showRecognised call cbFrameworkCloseUp themselves.
    connect(cbFramework, &QComboBox::activated, this, &TF_ProjDlg::cbFrameworkCloseUp);
    connect(bnCancelAll, &QPushButton::clicked, this, &TF_ProjDlg::bnCancelAllClick);
    connect(bnHelp, &QPushButton::clicked, this, &TF_ProjDlg::bnHelpClick);
    connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edProjFile, &QLineEdit::textChanged, this, &TF_ProjDlg::showFileState);
    connect(edProjName, &QLineEdit::textChanged, this, &TF_ProjDlg::showFileState);
    // This first call disables OK and hides the missing-file label before anything is typed.
    showFileState();
}

void TF_ProjDlg::showFileState()
{
    const QString file = edProjFile->text();
    // An empty path never shows the label. A folder counts as missing because isFile is false for
    // it.
    lbFileMissing->setVisible(!file.isEmpty() && !QFileInfo(file).isFile());
    // With neither a file nor a name there is nothing to keep.
    bnOK->setEnabled(!file.isEmpty() || !edProjName->text().isEmpty());
}

TF_ProjDlg::~TF_ProjDlg() = default;

ProjectEntryValues TF_ProjDlg::values() const
{
    ProjectEntryValues v;
    v.projectFile = edProjFile->text();
    v.name = edProjName->text();
    // The note keeps Windows line breaks, as the catalogue stores them.
    v.note = mInfo->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    v.framework = cbFramework->currentText();
    v.devVersion = cbDevVersion->currentText();
    v.picture = shownPicture;
    return v;
}

void TF_ProjDlg::setValues(const ProjectEntryValues &v)
{
    edProjFile->setText(v.projectFile);
    edProjName->setText(v.name);
    QString note = v.note;
    mInfo->setPlainText(note.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // The framework must be set first, because cbFrameworkCloseUp refills, and so clears, the IDE
    // list that is searched next. An unknown framework gives -1 and leaves the list unchanged.
    cbFramework->setCurrentIndex(cbFramework->findText(v.framework));
    cbFrameworkCloseUp();
    // The match ignores case. A non-empty version missing from the list is appended and selected,
    // so the stored value survives. An empty version leaves no selection.
    int row = cbDevVersion->findText(v.devVersion, Qt::MatchFixedString);
    if (row < 0 && !v.devVersion.isEmpty()) {
        cbDevVersion->addItem(v.devVersion);
        row = cbDevVersion->count() - 1;
    }
    cbDevVersion->setCurrentIndex(row);
    showPicture(v.picture);
}

void TF_ProjDlg::showPicture(const QImage &picture)
{
    shownPicture = picture;
    // A null image clears the label.
    Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void TF_ProjDlg::bnAutoClick()
{
    const QString file = edProjFile->text();
    // Nothing changes unless EntryRecognitionReads accepts the file.
    if (!EntryRecognitionReads(file))
        return;
    // The current DVersion is passed in and then overwritten with what was found.
    const ProjectRecognition found = RecognizeProject(file, DVersion);
    // For a project group nothing is stored or shown.
    if (found.kind == ProjectKind::Group)
        return;
    lastRecognition = found;
    DVersion = found.DVersion;
    FrameWork = found.project.FrameWork;
    // An entry without a name is named after its project file.
    if (edProjName->text().isEmpty())
        edProjName->setText(QFileInfo(file).completeBaseName());
    // This may refill the IDE list and leave it without a selection, which the next step checks
    // for.
    showRecognised(found.icon);
    // A Lazarus version the list does not know yet is added to it.
    if (found.kind == ProjectKind::Lazarus && cbDevVersion->currentIndex() < 0) {
        cbDevVersion->addItem(DVersion);
        cbDevVersion->setCurrentIndex(cbDevVersion->count() - 1);
    }
}

void TF_ProjDlg::showRecognised(const ProjectIcon &icon)
{
    showPicture(imageOfIconFile(icon.iconFile));
    // Without a framework only the picture changes; both combos stay as they were.
    if (FrameWork.isEmpty())
        return;
    cbFramework->setCurrentIndex(cbFramework->findText(FrameWork));
    cbFrameworkCloseUp();
    // This match also ignores case. An unknown version leaves -1, which bnAutoClick then handles
    // for Lazarus.
    cbDevVersion->setCurrentIndex(cbDevVersion->findText(DVersion, Qt::MatchFixedString));
}

void TF_ProjDlg::cbFrameworkCloseUp()
{
    // Only VCL and LCL refill the list. For FMX or any other text the items stay as they were and
    // only the delegate is chosen.
    const QString framework = cbFramework->currentText();
    if (framework == QLatin1String("VCL"))
        copyItems(ideLists.cbDVersions(), cbDevVersion);
    else if (framework == QLatin1String("LCL"))
        copyItems(ideLists.CBLVersions(), cbDevVersion);
    useDelegateFor(framework);
}

void TF_ProjDlg::useDelegateFor(const QString &framework)
{
    // Every framework other than LCL, including an empty one, gets the Delphi delegate.
    cbDevVersion->setItemDelegate(
        framework == QLatin1String("LCL") ? static_cast<QAbstractItemDelegate *>(lazarusDelegate) : delphiDelegate);
}

void TF_ProjDlg::bnOpenPrClick()
{
    // The dialog starts in the file's folder. If that path is not a folder its parent is tried,
    // and if that fails the start folder is left empty.
    QString startFolder = ExtractFilePath(edProjFile->text());
    if (!startFolder.isEmpty() && !QFileInfo(startFolder).isDir())
        startFolder = ParentDir(startFolder);
    if (!QFileInfo(startFolder).isDir())
        startFolder.clear();
    const QString chosen =
        Platform::current().dialogs().chooseFile(withoutMnemonic(bnOpenPr->text()), startFolder,
                                                 tr("Projektdateien (*.dpr, *.dproj, *.lpr)|*.dpr;*.dproj;*.lpr"));
    if (chosen.isEmpty())
        return;
    edProjFile->setText(chosen);
    // The name is filled only when it is empty, so bnAutoClick, which has the same test, leaves it
    // alone.
    if (edProjName->text().isEmpty())
        edProjName->setText(QFileInfo(chosen).completeBaseName());
    bnAutoClick();
}

void TF_ProjDlg::bnSelectIconClick()
{
    QString startFolder = ExtractFilePath(edProjFile->text());
    if (!QFileInfo(startFolder).isDir())
        startFolder.clear();
    const QString chosen = Platform::current().dialogs().chooseFile(withoutMnemonic(bnSelectIcon->text()), startFolder,
                                                                    tr("Exe- oder Icon-Dateien|*.exe;*.ico"));
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
        return;
    // The test looks for ".exe" or ".dll" anywhere in the lowercased path. Such files give their
    // icon through ShellIconFile; any other file is decoded as an image.
    const QString lower = chosen.toLower();
    if (lower.contains(QLatin1String(".exe")) || lower.contains(QLatin1String(".dll"))) {
        showPicture(imageOfIconFile(ShellIconFile(chosen, true)));
        return;
    }
    QImageReader reader(chosen);
    // The format is chosen from the file's content, not its extension.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (!image.isNull())
        showPicture(image);
    else
        Platform::current().dialogs().showMessage(tr("Das Bild konnte nicht geladen werden: ") + chosen);
}

void TF_ProjDlg::bnCancelAllClick()
{
    // The flag is set before reject, so the caller can read it once the dialog has closed as
    // rejected.
    CancelAll = true;
    reject();
}

void TF_ProjDlg::bnHelpClick()
{
    OpenHelpTopic(QStringLiteral("Projektdialog.htm"));
}
