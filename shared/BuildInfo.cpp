/*
 * Turns the build's version and date macros into Qt values and names the compiler from its
 * predefined macros.
 */
#include "shared/BuildInfo.h"

#include "BuildDate.h"
#include "BuildVersion.h"

#include <QtGlobal>

QString BuildVersion()
{
    return QStringLiteral(QUARN_VERSION);
}

QDate BuildDate()
{
    // Expects the macro in ISO form (yyyy-MM-dd); any other text gives an invalid QDate.
    return QDate::fromString(QStringLiteral(QUARN_BUILD_DATE), Qt::ISODate);
}

QString BuildCompiler()
{
#if defined(__clang__)
    // Clang is tested first because it also defines __GNUC__ and would otherwise be reported as
    // GCC.
    return QStringLiteral("Clang %1.%2.%3").arg(__clang_major__).arg(__clang_minor__).arg(__clang_patchlevel__);
#elif defined(__GNUC__)
    return QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#elif defined(_MSC_VER)
    return QStringLiteral("MSVC %1").arg(_MSC_VER);
#else
    return QStringLiteral("C++");
#endif
}

QString BuildTools()
{
    return BuildCompiler() + QStringLiteral(", Qt ") + QString::fromLatin1(qVersion());
}
