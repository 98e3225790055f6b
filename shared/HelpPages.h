#pragma once

#include <QString>
#include <QStringList>

// The program's help: one short HTML page per topic ("Optionen.htm") and language, in help/de/ and
// help/en/. The build tree keeps them beside the program (app/help/); an installation keeps them in
// share/quarn-manager/help/ beside its bin/ folder.

// "en" when the language setting is exactly "EN", otherwise "de".
QString HelpLanguageFor(const QString &languageSetting);

// The folders that may hold help/<language>/ pages, in the order they are searched.
QStringList HelpPageRoots();

// The full path of the page of `topic` in `language` ("de" or "en"); empty when no root holds it.
QString HelpPageFor(const QString &topic, const QString &language);
