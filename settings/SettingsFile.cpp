#include "settings/SettingsFile.h"

namespace
{

QString &fileName()
{
    static QString name;
    return name;
}

} // namespace

const QString &SettingsFileName()
{
    return fileName();
}

void setSettingsFileName(const QString &name)
{
    fileName() = name;
}
