#include "platform/widgets/QtDialogs.h"

#include "platform/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

class QtDialogs final : public Dialogs
{
public:
    void showMessage(const QString &text) override
    {
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
    }

    bool askYesNo(const QString &text) override
    {
        return QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationDisplayName(), text,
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
};

} // namespace

std::unique_ptr<Dialogs> makeQtDialogs()
{
    return std::make_unique<QtDialogs>();
}
