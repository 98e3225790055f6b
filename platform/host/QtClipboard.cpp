#include "platform/CopiedFiles.h"
#include "platform/HostBackends.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace
{

// The desktop clipboard; file lists travel as text/uri-list, from GNOME's file manager also as
// x-special/gnome-copied-files. Without a GUI application (the command-line companion) the
// clipboard is empty and writes are dropped.
class QtClipboard final : public Clipboard
{
public:
    QString text() const override
    {
        QClipboard *c = clipboard();
        return c ? c->text() : QString();
    }
    void setText(const QString &text) override
    {
        if (QClipboard *c = clipboard())
            c->setText(text);
    }
    bool hasFiles() const override { return !files().isEmpty(); }
    QStringList files() const override
    {
        QClipboard *c = clipboard();
        const QMimeData *data = c ? c->mimeData() : nullptr;
        if (!data)
            return {};
        return FilesOfClipboardForms(data->data(QLatin1String(UriListMimeType)),
                                     data->data(QLatin1String(GnomeCopiedFilesMimeType)));
    }
    void setFiles(const QStringList &files) override
    {
        QClipboard *c = clipboard();
        if (!c)
            return;
        // Both forms, so GNOME's file manager pastes them as well as the others; the plain text
        // form holds the paths for editors.
        auto *data = new QMimeData;
        const QByteArray uriList = UriListOfFiles(files);
        data->setData(QLatin1String(UriListMimeType), uriList);
        data->setData(QLatin1String(GnomeCopiedFilesMimeType), GnomeCopiedFilesOfFiles(files));
        data->setText(files.join(QLatin1Char('\n')));
        c->setMimeData(data);
    }

private:
    static QClipboard *clipboard()
    {
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    }
};

} // namespace

std::unique_ptr<Clipboard> makeHostClipboard()
{
    return std::make_unique<QtClipboard>();
}
