/*
 * Shows a project's files as a tree and, while a filter of two or more characters is typed, as a
 * flat list of matches, with the selected file's path, size and date in two labels below.
 * ShowProjectFiles rebuilds the ProjectFilesTree held in `shown` and hands FileTreeModel a pointer
 * into it, so the model is detached before `shown` is replaced. Every handler reads the selection
 * back as a node index into that tree. Items in the result list carry their node index in
 * Qt::UserRole, so a list selection moves the tree selection and the same click, double-click and
 * context-menu handlers serve both views.
 */
#include "projects/forms/ProjectFilesPage.h"

#include "platform/Platform.h"
#include "projects/ProjectPaths.h"
#include "projects/forms/FileTreeIcons.h"
#include "settings/SettingsKeys.h"
#include "shared/FileTools.h"
#include "shared/FormatSettings.h"
#include "shared/PathTools.h"
#include "shared/ProgramPictures.h"
#include "shared/ThemeColours.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

// The files tree as an item model; a node's index in the tree is the item's internal id, so even
// 50,000 nodes cost no item objects.
class FileTreeModel final : public QAbstractItemModel
{
public:
    using QAbstractItemModel::QAbstractItemModel;

    // The reset brackets the pointer change so views drop every index made from the old tree;
    // passing nullptr leaves a model with no rows.
    void setTree(const FileTree *newTree)
    {
        beginResetModel();
        tree = newTree;
        endResetModel();
    }
    QModelIndex indexOf(int node) const
    {
        // The row comes from the node's stored `row`, which must equal its position in its
        // parent's children list for this index to match the one index() builds; node -1 is the
        // invisible root and maps to the invalid index.
        return node < 0 || !tree ? QModelIndex() : createIndex(tree->node(node).row, 0, quintptr(node));
    }
    // The invalid index stands for the root and maps to -1, the value childrenOf receives for
    // top-level rows.
    static int nodeOf(const QModelIndex &index) { return index.isValid() ? int(index.internalId()) : -1; }

    QModelIndex index(int row, int column, const QModelIndex &parent) const override
    {
        if (!tree || column != 0)
            return {};
        // An invalid parent gives node -1, so top-level rows come from childrenOf(-1); for
        // example, row 2 under node 7 yields an index whose id is the third child of node 7.
        const QList<int> &children = tree->childrenOf(nodeOf(parent));
        return row >= 0 && row < children.size() ? createIndex(row, 0, quintptr(children.at(row))) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex &child) const override
    {
        // A top-level node has parent -1, so indexOf gives it the invalid root index.
        return child.isValid() && tree ? indexOf(tree->node(nodeOf(child)).parent) : QModelIndex();
    }
    int rowCount(const QModelIndex &parent) const override
    {
        // Only column 0 has children; an index in any other column reports none.
        return tree && parent.column() <= 0 ? int(tree->childrenOf(nodeOf(parent)).size()) : 0;
    }
    int columnCount(const QModelIndex &) const override { return 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !tree)
            return {};
        const FileTree::Node &node = tree->node(nodeOf(index));
        switch (role) {
        case Qt::DisplayRole:
            return node.text;
        case Qt::DecorationRole:
            return fileTreeIcon(node.image);
        case Qt::FontRole:
            // Bold nodes get the application font made bold; other nodes return an empty variant,
            // so the view keeps its default font.
            if (node.bold) {
                QFont font = QApplication::font();
                font.setBold(true);
                return font;
            }
            return {};
        default:
            return {};
        }
    }

private:
    const FileTree *tree = nullptr;
};

namespace
{

// The icon the result list shows for a file of the project.
int resultImage(const QString &text)
{
    const QString ext = ExtractFileExt(text).toLower();
    if (!ext.isEmpty() && QLatin1String(".dfm,.fmx,.lfm").contains(ext))
        return FileImage::UnitWithForm;
    if (ext == QLatin1String(".dpr"))
        return FileImage::DelphiSource;
    if (ext == QLatin1String(".dproj"))
        return FileImage::ProjectFile;
    if (ext == QLatin1String(".lpr"))
        return FileImage::LazarusSource;
    // A name that matches none of the extensions above, including one without an extension, gets
    // the plain unit icon.
    return FileImage::Unit;
}

} // namespace

// The model is parented to the page, so it lives as long as the page, and it exists before TVUnits
// is given it.
ProjectFilesPage::ProjectFilesPage(QWidget *parent) : QWidget(parent), model(new FileTreeModel(this))
{
    setObjectName(QStringLiteral("ProjectFilesPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    edFilterProjFiles = new QLineEdit(this);
    edFilterProjFiles->setObjectName(QStringLiteral("edFilterProjFiles"));
    edFilterProjFiles->setPlaceholderText(tr("Projektdateien filtern"));
    // This trailing action in the line edit is the filter button: edFilterProjFilesChange switches
    // its icon between search and clear, and triggering it empties the text.
    filterButton = edFilterProjFiles->addAction(programIcon(ProgramPicture::FilterSearch), QLineEdit::TrailingPosition);
    layout->addWidget(edFilterProjFiles);

    TVUnits = new QTreeView(this);
    TVUnits->setObjectName(QStringLiteral("TVUnits"));
    TVUnits->setModel(model);
    TVUnits->setHeaderHidden(true);
    TVUnits->setUniformRowHeights(true);
    TVUnits->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(TVUnits, 1);

    lbUFind = new QListWidget(this);
    lbUFind->setObjectName(QStringLiteral("lbUFind"));
    lbUFind->setUniformItemSizes(true);
    lbUFind->setContextMenuPolicy(Qt::CustomContextMenu);
    // The result list starts hidden and takes the same stretch as the tree;
    // edFilterProjFilesChange shows one of the two views at a time.
    lbUFind->hide();
    layout->addWidget(lbUFind, 1);

    pnFileInfo = new QLabel(this);
    pnFileInfo->setObjectName(QStringLiteral("pnFileInfo"));
    pnFileInfo2 = new QLabel(this);
    pnFileInfo2->setObjectName(QStringLiteral("pnFileInfo2"));
    for (QLabel *panel : {pnFileInfo, pnFileInfo2}) {
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A minimum width of 1 lets the label shrink below its text's width.
        panel->setMinimumWidth(1); // a long path must not widen the page
        layout->addWidget(panel);
    }

    popUnits = new QMenu(this);
    popUnits->setObjectName(QStringLiteral("popUnits"));
    CopyFileNameToClipboard = popUnits->addAction(tr("Dateiname in Zw.-Abl. kopieren"));
    ShowFolderInExplorer =
        popUnits->addAction(programIcon(ProgramPicture::ShowFolder), tr("Ordner der Datei im Explorer anzeigen"));
    OpenInQuarnEditor =
        popUnits->addAction(programIcon(ProgramPicture::OpenInEditor), tr("Datei im Quarn-Editor öffnen"));

    // The selection model exists only after setModel, so this connect must follow it;
    // currentChanged fires for keyboard moves as well as for clicks.
    connect(TVUnits->selectionModel(), &QItemSelectionModel::currentChanged, this, &ProjectFilesPage::TVUnitsClick);
    connect(TVUnits, &QTreeView::doubleClicked, this, &ProjectFilesPage::TVUnitsDblClick);
    connect(edFilterProjFiles, &QLineEdit::textChanged, this, &ProjectFilesPage::edFilterProjFilesChange);
    connect(filterButton, &QAction::triggered, this, &ProjectFilesPage::edFilterProjFilesRightButtonClick);
    connect(lbUFind, &QListWidget::currentRowChanged, this, &ProjectFilesPage::lbUFindClick);
    // A double-click in the result list reuses the tree's handler, which works because
    // lbUFindClick has already moved the tree's current index to that item's node.
    connect(lbUFind, &QListWidget::itemDoubleClicked, this, &ProjectFilesPage::TVUnitsDblClick);
    connect(CopyFileNameToClipboard, &QAction::triggered, this, &ProjectFilesPage::CopyFileNameToClipboardClick);
    connect(ShowFolderInExplorer, &QAction::triggered, this, &ProjectFilesPage::ShowFolderInExplorerClick);
    connect(OpenInQuarnEditor, &QAction::triggered, this, &ProjectFilesPage::OpenInQuarnEditorClick);
    for (QWidget *view : {static_cast<QWidget *>(TVUnits), static_cast<QWidget *>(lbUFind)})
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint &at) {
            // The menu opens only when a node is selected, and the editor entry is enabled only
            // when the path names an existing file, not a folder or a missing file.
            if (selectedNode() < 0)
                return;
            OpenInQuarnEditor->setEnabled(QFileInfo(selectedPath()).isFile());
            popUnits->popup(view->mapToGlobal(at));
        });
}

ProjectFilesPage::~ProjectFilesPage() = default;

void ProjectFilesPage::ShowProjectFiles(const QString &fn, const std::optional<TProject> &current)
{
    LastTreeFile = fn;
    // Painting is paused while the tree is rebuilt and expanded, so the view repaints once at the
    // end.
    TVUnits->setUpdatesEnabled(false);
    // Detaching first means no view reads nodes of the tree that the next line overwrites.
    model->setTree(nullptr);
    shown = ::ShowProjectFiles(fn, current);
    model->setTree(&shown.tree);
    if (shown.projectHead >= 0)
        TVUnits->expandRecursively(model->indexOf(shown.projectHead));
    if (shown.unitsHead >= 0)
        TVUnits->expand(model->indexOf(shown.unitsHead));
    TVUnits->setUpdatesEnabled(true);
    pnFileInfo2->clear();
    setFileInfoRed(false);
    // Selecting a node fires currentChanged and so TVUnitsClick, which rewrites the labels; the
    // file count must therefore be set after this call.
    selectNode(shown.projectHead);
    TVUnits->scrollToTop();
    pnFileInfo->setText(FileCountText(shown));
    // A filter that is still typed is applied again, so the result list matches the new tree.
    if (!edFilterProjFiles->text().isEmpty())
        edFilterProjFilesChange();
}

int ProjectFilesPage::selectedNode() const
{
    return FileTreeModel::nodeOf(TVUnits->currentIndex());
}

void ProjectFilesPage::selectNode(int node)
{
    TVUnits->setCurrentIndex(model->indexOf(node));
}

QString ProjectFilesPage::selectedPath() const
{
    const int node = selectedNode();
    // The node's text is expanded with the shown project's file-name rules; an empty string means
    // nothing is selected.
    return node < 0 ? QString() : ExpandProjFile(shown.tree.node(node).text, &shown.project);
}

void ProjectFilesPage::setFileInfoRed(bool red)
{
    QPalette palette = pnFileInfo->palette();
    // The normal colour comes from the application palette for this label, not from its own
    // palette, so passing false undoes an earlier red.
    const QColor normal = QApplication::palette(pnFileInfo).color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, red ? themeColour(ThemeColour::AlertText, palette) : normal);
    pnFileInfo->setPalette(palette);
}

void ProjectFilesPage::TVUnitsClick()
{
    const int node = selectedNode();
    setFileInfoRed(false);
    // Top-level nodes (parent -1) are headings rather than files, so they clear both labels.
    if (node < 0 || shown.tree.node(node).parent < 0) {
        pnFileInfo->clear();
        pnFileInfo2->clear();
        return;
    }
    const TreeFileInfo info = DescribeTreeFile(shown.tree.node(node).text, shown.project);
    // Folders show only their path; existing files also show their size and modification time in
    // the second label.
    if (info.exists || info.isFolder) {
        pnFileInfo->setText(QStringLiteral(" ") + info.path);
        pnFileInfo2->setText(info.isFolder ? QString()
                                           : QStringLiteral(" ") + FormatFileSize(info.size) + QStringLiteral(" (") +
                                                 FormatDateTime(QStringLiteral("c"), info.modified, SystemFormat()) +
                                                 QLatin1Char(')'));
        return;
    }
    pnFileInfo2->clear();
    // A missing file turns the first label red, with an extra note when its folder is missing too.
    setFileInfoRed(true);
    pnFileInfo->setText(tr("DATEI EXISTIERT NICHT") +
                        (info.folderExists ? QString() : tr(" ( Verzeichnis auch nicht )")));
}

void ProjectFilesPage::TVUnitsDblClick()
{
    const QString path = selectedPath();
    // Only existing files go to the platform shell; folders, missing files and an empty selection
    // do nothing.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        Platform::current().shell().open(path);
}

void ProjectFilesPage::edFilterProjFilesChange()
{
    const QString filter = edFilterProjFiles->text();
    if (filter.isEmpty()) {
        filterButton->setIcon(programIcon(ProgramPicture::FilterSearch));
        // When the filter is cleared, the result list's current item becomes the tree selection
        // before the tree is shown again.
        if (QListWidgetItem *item = lbUFind->currentItem())
            selectNode(item->data(Qt::UserRole).toInt());
        lbUFind->hide();
        TVUnits->show();
        return;
    }
    // A single character changes nothing: the previous view and its results stay as they were.
    if (filter.size() < 2)
        return;
    filterButton->setIcon(programIcon(ProgramPicture::FilterClear));
    TVUnits->hide();
    lbUFind->show();
    // Signals are blocked while the list is rebuilt, so clear() and the new items do not fire
    // lbUFindClick and move the tree selection.
    const QSignalBlocker quiet(lbUFind);
    lbUFind->clear();
    for (int node : FilterProjectFiles(shown, filter)) {
        QString text = shown.tree.node(node).text;
        const QString ext = ExtractFileExt(text).toLower();
        // Project source entries get the framework appended to their displayed text; the icon is
        // still chosen from the bare node text.
        if (ext == QLatin1String(".dpr") || ext == QLatin1String(".lpr"))
            text += QStringLiteral(" (") + shown.project.FrameWork + QLatin1Char(')');
        auto *item = new QListWidgetItem(fileTreeIcon(resultImage(shown.tree.node(node).text)), text, lbUFind);
        item->setData(Qt::UserRole, node);
    }
}

void ProjectFilesPage::edFilterProjFilesRightButtonClick()
{
    edFilterProjFiles->clear();
}

void ProjectFilesPage::lbUFindClick()
{
    if (QListWidgetItem *item = lbUFind->currentItem()) {
        // The hidden tree's current index is moved so that the menu and double-click act on this
        // node; TVUnitsClick is also called directly, so the labels update even when the node was
        // already current and no currentChanged fires.
        selectNode(item->data(Qt::UserRole).toInt());
        TVUnitsClick();
    }
}

void ProjectFilesPage::CopyFileNameToClipboardClick()
{
    const QString path = selectedPath();
    // An empty path means no node is selected, and the clipboard is left unchanged.
    if (!path.isEmpty())
        Platform::current().clipboard().setText(path);
}

void ProjectFilesPage::ShowFolderInExplorerClick()
{
    const int node = selectedNode();
    if (node < 0)
        return;
    QString path = selectedPath();
    // For a file, the folder part of its path is opened; a folder node's path is opened as it
    // stands, in the file manager named in the settings.
    if (shown.tree.node(node).image != FileImage::Folder)
        path = ExtractFilePath(path);
    ShowInFileManager(path, readSetting(SettingsKeys::FileMan));
}

void ProjectFilesPage::OpenInQuarnEditorClick()
{
    const QString path = selectedPath();
    // Nothing happens until setEditorOpener has supplied a callback.
    if (openInEditor && QFileInfo(path).isFile())
        openInEditor(path);
}
