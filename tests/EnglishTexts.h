#pragma once

#include "settings/Language.h"
#include "settings/ProgramValues.h"

// Runs a test's windows in English: the language setting "EN" and its translation installed for as
// long as the value lives; German again afterwards. Make it before the windows the test looks at.
struct EnglishTexts {
    QString previous = program().UILanguage;
    EnglishTexts()
    {
        program().UILanguage = QStringLiteral("EN");
        applyUiLanguage(program().UILanguage);
    }
    ~EnglishTexts()
    {
        program().UILanguage = previous;
        applyUiLanguage(previous);
    }
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;
};

// What `make` returns while the program runs in English (`english` true) or in German.
template <typename Make> auto inLanguage(bool english, Make make)
{
    applyUiLanguage(english ? QStringLiteral("EN") : QStringLiteral("DE"));
    auto result = make();
    applyUiLanguage(QStringLiteral("DE"));
    return result;
}
