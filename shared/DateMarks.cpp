/*
 * Classifies a day by how many days it lies before today, for the lists' colouring.
 */
#include "shared/DateMarks.h"

DateMark DateMarkOf(const QDate &day, const QDate &today)
{
    if (!day.isValid())
        return DateMark::None;
    // daysTo is positive for past days; future days (negative) and anything older than two days
    // fall to None.
    switch (day.daysTo(today)) {
    case 0:
        return DateMark::Today;
    case 1:
        return DateMark::Yesterday;
    case 2:
        return DateMark::DayBefore;
    default:
        return DateMark::None;
    }
}

DateMark DateMarkOf(const QDateTime &fileDate, const QDate &today)
{
    return DateMarkOf(fileDate.toLocalTime().date(), today);
}
