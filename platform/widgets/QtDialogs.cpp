/*
 * Implements the Dialogs service with Qt message boxes, an item picker and file dialogs, each
 * parented to the application's active window at the moment it opens. Message texts pass through
 * withLineFeeds before they are shown. File and folder choices go through runFileDialog, which
 * sets the mode, widens the detail columns and returns the first selected path, or an empty
 * string. The class stays in the anonymous namespace, and makeQtDialogs hands it out behind a
 * unique_ptr; the caption it stores titles the messages that have none of their own.
 */
#include "platform/widgets/QtDialogs.h"

#include "platform/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace
{

// Texts are written with Windows line breaks (CR LF, or CR alone); Qt's labels break at LF only.
QString withLineFeeds(QString text)
{
    // CR LF must be replaced before lone CR: in the other order "a\r\nb" would become "a\n\nb", an
    // extra blank line, instead of "a\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Qt's own file dialog (where the desktop offers none): the detail view's size, type and date
// columns as wide as their texts, the name taking the rest, so nothing is cut.
void fitDetailColumns(QFileDialog &dialog)
{
    // When no child tree view of that object name is found, the dialog is left unchanged.
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView *header = details->header();
    // Without this the last section would stretch as well, so column 0 would not be the only one
    // taking the spare width.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // expandedTo only grows the dialog, one side at a time: for example 800×600 becomes 900×600,
    // and 1000×700 stays as it is.
    dialog.resize(dialog.size().expandedTo(QSize(900, 540)));
}

// One file or folder from the desktop's dialog or Qt's own; empty when cancelled.
QString runFileDialog(const QString &title, const QString &start, const QString &filter, QFileDialog::AcceptMode accept,
                      QFileDialog::FileMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), title, start, filter);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    // In folder mode this keeps files out of the listing, so only folders can be picked.
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    fitDetailColumns(dialog);
    // Both a cancel and a close of the window land here; the caller sees an empty string either
    // way.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

class QtDialogs final : public Dialogs
{
public:
    explicit QtDialogs(const QString &caption) : caption(caption) {}

    void showMessage(const QString &text) override
    {
        QMessageBox::information(QApplication::activeWindow(), caption, withLineFeeds(text));
    }

    // Uses the caption stored at construction as the box's title.
    bool askYesNo(const QString &text) override { return askYesNo(caption, text); }

    bool askYesNo(const QString &caption, const QString &text) override
    {
        // No is the default button, so accepting the box without choosing gives false; only an
        // explicit Yes returns true.
        return QMessageBox::warning(QApplication::activeWindow(), caption, withLineFeeds(text),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }

    QString chooseFile(const QString &title, const QString &startFolder, const QString &filter) override
    {
        return runFileDialog(title, startFolder, qtFileFilter(filter), QFileDialog::AcceptOpen,
                             QFileDialog::ExistingFile);
    }

    QString chooseFolder(const QString &title, const QString &startFolder) override
    {
        return runFileDialog(title, startFolder, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory);
    }

    int choose(const QString &caption, const QString &text, const QStringList &buttons) override
    {
        QMessageBox box(QMessageBox::Warning, caption, withLineFeeds(text), QMessageBox::NoButton,
                        QApplication::activeWindow());
        // Keeps the buttons in the order of `buttons`, so a clicked button's position here is its
        // index in the caller's list.
        QList<QAbstractButton *> added;
        for (const QString &label : buttons)
            added << box.addButton(label, QMessageBox::ActionRole);
        box.exec();
        // For buttons {"Save", "Discard"}, a click on Discard returns 1; a box closed through none
        // of these buttons returns -1, because indexOf finds nothing.
        return int(added.indexOf(box.clickedButton()));
    }

    int chooseItem(const QString &caption, const QString &text, const QStringList &items) override
    {
        bool ok = false;
        // Not editable, and item 0 is preselected, so an accepted result is always one of `items`;
        // when labels repeat, indexOf maps the choice to the first of them.
        const QString chosen =
            QInputDialog::getItem(QApplication::activeWindow(), caption, withLineFeeds(text), items, 0, false, &ok);
        // A cancelled picker sets ok to false and returns -1.
        return ok ? int(items.indexOf(chosen)) : -1;
    }

    QString chooseSaveFile(const QString &title, const QString &startFile, const QString &filter) override
    {
        // AnyFile with AcceptSave lets the user name a file that does not exist yet; `startFile`
        // is passed through as the dialog's start path.
        return runFileDialog(title, startFile, qtFileFilter(filter), QFileDialog::AcceptSave, QFileDialog::AnyFile);
    }

private:
    // Title used by showMessage and by the one-argument askYesNo.
    QString caption;
};

} // namespace

// The only way to obtain the implementation; the caller owns the returned object.
std::unique_ptr<Dialogs> makeQtDialogs(const QString &caption)
{
    return std::make_unique<QtDialogs>(caption);
}
