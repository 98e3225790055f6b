#include "settings/Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace
{

struct LanguageState {
    QTranslator *english = nullptr;
    DateStyle dateStyle = DateStyle::German;
};

LanguageState &state()
{
    static LanguageState value;
    return value;
}

} // namespace

void applyUiLanguage(const QString &language)
{
    LanguageState &current = state();
    if (current.english) {
        QCoreApplication::removeTranslator(current.english);
        delete current.english;
        current.english = nullptr;
    }
    current.dateStyle = DateStyle::German;
    if (language != QLatin1String("EN"))
        return;
    auto *translator = new QTranslator;
    if (translator->load(QStringLiteral(":/i18n/quarn_en.qm")) && QCoreApplication::installTranslator(translator))
        current.english = translator;
    else
        delete translator;
    current.dateStyle = DateStyle::System;
}

QStringList textInBothLanguages(const char *context, const char *source)
{
    static QTranslator english;
    static const bool loaded = english.load(QStringLiteral(":/i18n/quarn_en.qm"));
    const QString german = QString::fromUtf8(source);
    const QString translated = loaded ? english.translate(context, source) : QString();
    return {german, translated.isEmpty() ? german : translated};
}

DateStyle uiDateStyle()
{
    return state().dateStyle;
}
