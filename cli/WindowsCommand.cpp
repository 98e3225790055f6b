// quarn windows   the running Delphi IDE windows as the IDE window finder lists them, sorted as its
//                 grid sorts: window id, shown title, class, what the title names (project, IDE,
//                 unit) and the program that owns the window
#include "cli/Commands.h"
#include "cli/Report.h"
#include "ide/IdeWindows.h"
#include "platform/HostBackends.h"
#include "platform/x11/X11WindowSystem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace
{

QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QString textOrDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

int runWindowsCommand(CommandContext &context)
{
    if (!context.args.isEmpty())
        return usageError(context);
    // The program's own choice of backend: X11 where $DISPLAY answers, else none to look at.
    const std::unique_ptr<WindowSystem> windowSystem = makeHostWindowSystem();
    if (!dynamic_cast<const X11WindowSystem *>(windowSystem.get()))
        reportWarning(context, QString(), QStringLiteral("no X11 display"));
    const QList<IdeWindow> found = FindIdeWindows(windowSystem->topLevelWindows());

    if (context.json) {
        QJsonArray list;
        for (const IdeWindow &window : found) {
            const IdeTitle title = SplitIdeTitle(window.title);
            list.append(QJsonObject{
                {QStringLiteral("window"), double(window.handle)},
                {QStringLiteral("title"), window.title},
                {QStringLiteral("class"), window.className},
                {QStringLiteral("project"), title.project},
                {QStringLiteral("ide"), title.ide},
                {QStringLiteral("unit"), title.unit},
                {QStringLiteral("program"), textOrNull(window.processFile)},
            });
        }
        context.out << QJsonDocument(list).toJson(QJsonDocument::Compact) << "\n";
        return ExitOk;
    }

    // "WINDOW  TITLE", then what the title names and who owns the window, indented under the title.
    for (const IdeWindow &window : found) {
        const IdeTitle title = SplitIdeTitle(window.title);
        const QString id = QString::number(window.handle) + QStringLiteral("  ");
        context.out << id << window.title << "\n"
                    << QString(id.size(), QLatin1Char(' ')) << "class " << textOrDash(window.className) << "; project "
                    << textOrDash(title.project) << "; IDE " << textOrDash(title.ide) << "; unit "
                    << textOrDash(title.unit) << "; program " << textOrDash(window.processFile) << "\n";
    }
    return ExitOk;
}
