/*
 * Gives the single shared ProgramValues, made on first call, and the catalogue file name for an
 * IDE.
 */
#include "settings/ProgramValues.h"

ProgramValues &program()
{
    static ProgramValues values;
    return values;
}

QString catalogueFileNameFor(const QString &currentIDE)
{
    if (currentIDE == CurrentIdeName)
        return QStringLiteral("WPProjekteD12.dat");
    return QStringLiteral("WPProjekte.dat");
}
