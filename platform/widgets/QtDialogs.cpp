#include "platform/widgets/QtDialogs.h"

#include "platform/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace
{

// Texts are written with Windows line breaks (CR LF, or CR alone); Qt's labels break at LF only.
QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

class QtDialogs final : public Dialogs
{
public:
    explicit QtDialogs(const QString &caption) : caption(caption) {}

    void showMessage(const QString &text) override
    {
        QMessageBox::information(QApplication::activeWindow(), caption, withLineFeeds(text));
    }

    bool askYesNo(const QString &text) override { return askYesNo(caption, text); }

    bool askYesNo(const QString &caption, const QString &text) override
    {
        return QMessageBox::warning(QApplication::activeWindow(), caption, withLineFeeds(text),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }

    QString chooseFile(const QString &title, const QString &startFolder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, startFolder, qtFileFilter(filter));
    }

    QString chooseFolder(const QString &title, const QString &startFolder) override
    {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, startFolder);
    }

    int choose(const QString &caption, const QString &text, const QStringList &buttons) override
    {
        QMessageBox box(QMessageBox::Warning, caption, withLineFeeds(text), QMessageBox::NoButton,
                        QApplication::activeWindow());
        QList<QAbstractButton *> added;
        for (const QString &label : buttons)
            added << box.addButton(label, QMessageBox::ActionRole);
        box.exec();
        return int(added.indexOf(box.clickedButton()));
    }

    int chooseItem(const QString &caption, const QString &text, const QStringList &items) override
    {
        bool ok = false;
        const QString chosen = QInputDialog::getItem(QApplication::activeWindow(), caption, withLineFeeds(text), items,
                                                     0, false, &ok);
        return ok ? int(items.indexOf(chosen)) : -1;
    }

    QString chooseSaveFile(const QString &title, const QString &startFile, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, startFile, qtFileFilter(filter));
    }

private:
    QString caption;
};

} // namespace

std::unique_ptr<Dialogs> makeQtDialogs(const QString &caption)
{
    return std::make_unique<QtDialogs>(caption);
}
