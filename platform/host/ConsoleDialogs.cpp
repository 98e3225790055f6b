#include "platform/HostBackends.h"

#include <cstdio>

namespace
{

// Until the window program installs its Qt dialogs, messages go to stderr and questions are
// answered No: the command-line companion never waits for a person.
class ConsoleDialogs final : public Dialogs
{
public:
    void showMessage(const QString &text) override { std::fprintf(stderr, "%s\n", qUtf8Printable(text)); }
    bool askYesNo(const QString &text) override
    {
        showMessage(text);
        return false;
    }
    using Dialogs::askYesNo;
    QString chooseFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    int choose(const QString &, const QString &text, const QStringList &) override
    {
        showMessage(text);
        return -1;
    }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return {}; }
};

} // namespace

std::unique_ptr<Dialogs> makeHostDialogs()
{
    return std::make_unique<ConsoleDialogs>();
}
