#pragma once

#include <QDate>
#include <QDateTime>

// How recent a file's date is, by local calendar days: today, yesterday, the day before yesterday,
// or earlier (and any date in the future). The lists colour these days, each in its own colours.
enum class DateMark { None, Today, Yesterday, DayBefore };
DateMark DateMarkOf(const QDate &day, const QDate &today);
DateMark DateMarkOf(const QDateTime &fileDate, const QDate &today);
