/*
 * Switches the interface language at run time by replacing the translators installed in
 * QCoreApplication, and records the date style that belongs to the language. The state lives in a
 * function-local static, so each applyUiLanguage first removes and deletes the translators it
 * installed before. textInBothLanguages keeps its own translator, loaded once, which does not
 * depend on the installed one.
 */
#include "settings/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{

// A null pointer means no translator of that kind is installed.
struct LanguageState {
    QTranslator *english = nullptr;
    QTranslator *qtOwn = nullptr; // Qt's own texts (buttons, file dialog) in German
    DateStyle dateStyle = DateStyle::German;
};

LanguageState &state()
{
    static LanguageState value;
    return value;
}

// Takes the pointer by reference so the state's field is cleared; a null field does nothing.
void dropTranslator(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

bool loadQtTranslation(QTranslator &translator, const QLocale &locale)
{
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Any value other than "EN" gives German: only Qt's German texts and the German date style. "EN"
// loads the program's English catalogue and uses the system date style. A failed load or install
// deletes the translator and leaves the field null.
void applyUiLanguage(const QString &language)
{
    LanguageState &current = state();
    dropTranslator(current.english);
    dropTranslator(current.qtOwn);
    current.dateStyle = DateStyle::German;
    if (language != QLatin1String("EN")) {
        // Qt's texts are English at the source: the German program needs the distribution's German
        auto *qtOwn = new QTranslator;
        if (loadQtTranslation(*qtOwn, QLocale(QLocale::German, QLocale::Germany)) &&
            QCoreApplication::installTranslator(qtOwn))
            current.qtOwn = qtOwn;
        else
            delete qtOwn;
        return;
    }
    auto *translator = new QTranslator;
    if (translator->load(QStringLiteral(":/i18n/quarn_en.qm")) && QCoreApplication::installTranslator(translator))
        current.english = translator;
    else
        delete translator;
    current.dateStyle = DateStyle::System;
}

// Returns the German source first and the English text second; the German source is repeated when
// the catalogue is missing or has no entry.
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
