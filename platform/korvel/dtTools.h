#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <optional>

// Date texts of the system, numbered as the callers number them.
class TdtTools
{
public:
    enum TdtFormat : int {
        dtfMessage = 0,     // date inside messages: 2024-01-31
        dtfDate = 1,        // display date: 2024-01-31
        dtfTime = 3,        // time of day: 13:05:09
        dtfDateTime = 7,    // display date and time: 2024-01-31 13:05:09
        dtfDBDate = 9,      // database date: 2024-01-31 00:00:00.000
        dtfDBDateTime = 10, // database date and time: 2024-01-31 13:05:09.123
        dtfCompact = 13,    // compact, to the second: 20240131130509
    };

    static QString ToString(TDateTime value, int format = dtfDate);
    // Reads any form these tools write (and dd.mm.yyyy), whatever the format
    // asked: compact digits (8, 12 or 14), ISO with '-' and an optional time,
    // dotted. The format is kept for the callers' sake. Raises EMException
    // when the text is not a date.
    static TDateTime FromString(const QString& text, int format = dtfCompact);
    // The same without raising: nullopt for a text that is not a date.
    static std::optional<TDateTime> TryFromString(const QString& text);
    // An SQL literal, quoted: formats 0, 1 and 9 the day at midnight, 13 the
    // compact digits, any other format the full date and time. The ISO forms
    // compare right with SQLite's text date-times and read as PostgreSQL
    // timestamps.
    static QString ToDBField(TDateTime value, int format = dtfDBDateTime);
    // Negative, 0 or positive as a's day is before, the same as or after b's.
    static int DateCompare(TDateTime a, TDateTime b);
    // The Polish name of the weekday ("poniedziałek"); with `skrot` its three-letter form ("pon").
    static QString ToDayOfWeekNamePl(TDateTime value, bool skrot = false);
    // Today.
    static TDateTime Date();
    // The day of value, without the time of day.
    static TDateTime Date(TDateTime value);
};
