#pragma once

#include <QString>
#include <QStringList>

class QLocale;
class QTranslator;

// The program's language. German texts are the source texts; "EN" installs the English translation
// built into the program and makes dates follow the system's short format; any other language
// installs Qt's own German texts (from the distribution's Qt translations), so Qt's buttons and file
// dialogs speak German too. Call before any window is built: every window takes its texts when it is
// made.
void applyUiLanguage(const QString &language);

// Loads Qt's own texts for `locale` from the Qt translations folder; false when they are not there.
bool loadQtTranslation(QTranslator &translator, const QLocale &locale);

// A text of `context` in German and in English, for a layout that must fit both languages.
QStringList textInBothLanguages(const char *context, const char *source);

// How entry dates are shown: German "dd.mm.yyyy", or the system's short date format in English.
enum class DateStyle { German, System };
DateStyle uiDateStyle();
