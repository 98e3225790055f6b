/*
 * Builds one of the five list columns: a title panel, a filter box, and a stack that flips between
 * the catalogue tree and a list of filter results. Each change of the filter text emits
 * filterTyped and then runs applyFilter. applyFilter fills the results from FilterEntries once the
 * text has two or more characters and returns to the tree when the text is emptied, selecting the
 * result that was current. eventFilter turns key presses in the box and the result list into
 * signals for the owner; of these, the panel itself only clears the box on Esc. The results are
 * emptied before the catalogue model removes rows and refilled afterwards.
 */
#include "catalogue/forms/ProjectListPanel.h"

#include "catalogue/CatalogueEditing.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/forms/FilterResults.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "shared/ProgramPictures.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// This is indexed by number − 1, so the constructor needs a number from 1 to 5.
const char *const TitleCaptions[] = {"Delphi-FMX", "Delphi-VCL", "Delphi-FMX-Mobil", "Lazarus", "Demos / Ablage"};

QString numbered(const char *name, int number)
{
    // For example, numbered("lbProj", 1) gives "lbProj" and numbered("lbProj", 3) gives "lbProj3".
    return number == 1 ? QLatin1String(name) : QLatin1String(name) + QString::number(number);
}

} // namespace

ProjectListPanel::ProjectListPanel(int number, CatalogueModel &listModel, QWidget *parent)
    : QWidget(parent), bnFilterAll(nullptr), listNumber(number)
{
    setObjectName(QStringLiteral("pnList") + QString::number(number));

    pnProjekte = new QWidget(this);
    pnProjekte->setObjectName(QStringLiteral("pnProjekte") + QString::number(number));
    pnProjekte->setAutoFillBackground(true);
    pnProjekte->setBackgroundRole(QPalette::Mid);
    auto *titleRow = new QHBoxLayout(pnProjekte);
    titleRow->setContentsMargins(6, 2, 2, 2);
    lbTitle = new QLabel(QString::fromUtf8(TitleCaptions[number - 1]), pnProjekte);
    QFont bold = lbTitle->font();
    bold.setBold(true);
    lbTitle->setFont(bold);
    titleRow->addWidget(lbTitle, 1);
    if (number == 1) {
        bnFilterAll = new QToolButton(pnProjekte);
        bnFilterAll->setObjectName(QStringLiteral("bnFilterAll"));
        bnFilterAll->setCheckable(true);
        bnFilterAll->setAutoRaise(true);
        bnFilterAll->setIcon(programIcon(ProgramPicture::FilterAll));
        bnFilterAll->setToolTip(QStringLiteral("In allen Listen filtern"));
        titleRow->addWidget(bnFilterAll);
    }
    bnRename = new QToolButton(pnProjekte);
    bnRename->setObjectName(QStringLiteral("bnRename") + QString::number(number));
    bnRename->setText(QStringLiteral("..."));
    bnRename->setAutoRaise(true);
    bnRename->setToolTip(QStringLiteral("Umbenennen"));
    titleRow->addWidget(bnRename);

    edFileFilter = new QLineEdit(this);
    edFileFilter->setObjectName(numbered("edFileFilter", number));
    // The trailing action shows the search icon and clears the box; applyFilter swaps its icon to
    // the clear picture while a filter is active.
    bnClearFilter = edFileFilter->addAction(programIcon(ProgramPicture::FilterSearch), QLineEdit::TrailingPosition);
    connect(bnClearFilter, &QAction::triggered, edFileFilter, &QLineEdit::clear);
    // With the filter installed, eventFilter sees keys before the line edit does and can consume
    // them.
    edFileFilter->installEventFilter(this);
    // Emptying the box (Esc, its clear button, an opened result) counts as much as typing.
    connect(edFileFilter, &QLineEdit::textChanged, this, &ProjectListPanel::filterTyped);
    // Slots run in the order they were connected, so filterTyped reaches its receivers before
    // applyFilter switches the view.
    connect(edFileFilter, &QLineEdit::textChanged, this, &ProjectListPanel::applyFilter);

    model = &listModel;
    tree = new ProjectTreeView(this);
    tree->setObjectName(numbered("TVProj", number));
    tree->setModel(model);

    results = new FilterResultModel(this);
    lbProj = new QListView(this);
    lbProj->setObjectName(numbered("lbProj", number));
    lbProj->setModel(results);
    lbProj->setItemDelegate(new FilterResultDelegate(lbProj));
    lbProj->setUniformItemSizes(true);
    lbProj->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbProj->installEventFilter(this);
    connect(lbProj, &QListView::clicked, this, &ProjectListPanel::resultClicked);
    connect(lbProj, &QListView::doubleClicked, this, &ProjectListPanel::resultDoubleClicked);
    // Current changes made while focus is elsewhere, such as stepResult driven from the filter
    // box, do not emit resultClicked.
    connect(lbProj->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (lbProj->hasFocus())
            emit resultClicked();
    });

    // A node removed while a filter is active must leave the results too.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { results->setNodes({}); });
    // After the removal the results are rebuilt from the changed tree, but only while the result
    // list is shown.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (resultsShown())
            applyFilter();
    });
    // A reset of the catalogue model refilters in the same way.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        if (resultsShown())
            applyFilter();
    });

    // An empty result list says so, in the list's place.
    lbNoMatches = new QLabel(tr("Keine Treffer"), lbProj->viewport());
    // The label sits in the viewport's own layout, so it appears centred at the top over the empty
    // list.
    lbNoMatches->setObjectName(numbered("lbNoMatches", number));
    lbNoMatches->setAlignment(Qt::AlignCenter);
    lbNoMatches->setEnabled(false);
    auto *placeholder = new QVBoxLayout(lbProj->viewport());
    placeholder->addWidget(lbNoMatches, 0, Qt::AlignHCenter | Qt::AlignTop);
    // This follows the result count on every reset, insert or removal.
    const auto tellMatches = [this] { lbNoMatches->setVisible(results->rowCount() == 0); };
    connect(results, &QAbstractItemModel::modelReset, this, tellMatches);
    connect(results, &QAbstractItemModel::rowsInserted, this, tellMatches);
    connect(results, &QAbstractItemModel::rowsRemoved, this, tellMatches);

    stack = new QStackedWidget(this);
    // The tree is added first, so the stack opens on it.
    stack->addWidget(tree);
    stack->addWidget(lbProj);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(pnProjekte);
    column->addWidget(edFileFilter);
    column->addWidget(stack, 1);
}

QString ProjectListPanel::title() const
{
    return lbTitle->text();
}

void ProjectListPanel::setTitle(const QString &title)
{
    lbTitle->setText(title);
}

QString ProjectListPanel::filterText() const
{
    return edFileFilter->text();
}

void ProjectListPanel::setFilterText(const QString &text)
{
    edFileFilter->setText(text);
}

bool ProjectListPanel::resultsShown() const
{
    return stack->currentWidget() == lbProj;
}

CatalogueNode *ProjectListPanel::currentResultNode() const
{
    const QModelIndex current = lbProj->currentIndex();
    // For a row out of range, nodeAt returns null.
    return current.isValid() ? results->nodeAt(current.row()) : nullptr;
}

CatalogueNode *ProjectListPanel::stepResult(int step)
{
    if (results->rowCount() == 0)
        return nullptr;
    const QModelIndex current = lbProj->currentIndex();
    // With no current item the first row is chosen, whatever the step.
    int row = current.isValid() ? current.row() + step : 0;
    // For example, with 3 rows, current row 2 and step +1, row 3 is clamped to 2.
    row = qBound(0, row, results->rowCount() - 1);
    lbProj->setCurrentIndex(results->index(row, 0));
    return results->nodeAt(row);
}

void ProjectListPanel::showTree(bool shown)
{
    stack->setCurrentWidget(shown ? static_cast<QWidget *>(tree) : lbProj);
}

void ProjectListPanel::applyFilter()
{
    const QString text = edFileFilter->text();
    if (text.isEmpty()) {
        bnClearFilter->setIcon(programIcon(ProgramPicture::FilterSearch));
        // The current result is read before the stack switches. It is selected in the tree only if
        // the model still has it.
        CatalogueNode *remembered = resultsShown() ? currentResultNode() : nullptr;
        showTree(true);
        if (remembered && model->indexOf(remembered).isValid())
            tree->selectNode(remembered);
        return;
    }
    // A one-character text leaves whatever is shown, either the tree or the previous results,
    // unchanged.
    if (text.size() == 1)
        return;
    bnClearFilter->setIcon(programIcon(ProgramPicture::FilterClear));
    showTree(false);
    // Each call searches the whole tree again.
    results->setNodes(FilterEntries(model->tree(), text));
}

bool ProjectListPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edFileFilter) {
        if (event->type() == QEvent::FocusIn) {
            emit filterFocused();
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Up:
                emit filterStepped(key->key() == Qt::Key_Down ? 1 : -1);
                // Returning true consumes the key, so the line edit does not move its cursor.
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter is signalled only while the box is empty; with text in the box it is
                // swallowed.
                if (edFileFilter->text().isEmpty())
                    emit filterEnterPressed(key->modifiers() & Qt::ShiftModifier);
                return true;
            case Qt::Key_Escape:
                edFileFilter->clear();
                return true;
            default:
                break;
            }
        } else if (event->type() == QEvent::KeyRelease && edFileFilter->text().isEmpty()) {
            emit filterKeyReleasedEmpty();
        }
    } else if (watched == lbProj && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Only the first and the fifth result lists open an entry with Enter.
            if (listNumber == 1 || listNumber == 5)
                emit resultEnterPressed(key->modifiers() & Qt::ShiftModifier);
            // Enter is always consumed here, even by lists that do not signal it.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // List 4 consumes Esc without clearing its filter.
            if (listNumber != 4) {
                edFileFilter->clear();
                edFileFilter->setFocus();
                emit resultEscapePressed();
            }
            return true;
        }
    }
    // All other events go on to the base class.
    return QWidget::eventFilter(watched, event);
}
