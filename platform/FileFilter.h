#pragma once

#include <QString>

// File-dialog filters are written as the Windows program wrote them: pairs of a description and
// patterns, all separated by "|" ("Projektdateien (*.dpr, *.lpr)|*.dpr;*.lpr|Alle|*.*"). Qt wants
// "description (patterns separated by blanks)" entries separated by ";;"; the description's own
// bracketed pattern list is replaced by the real patterns. Empty for an empty filter.
QString qtFileFilter(const QString &windowsFilter);
