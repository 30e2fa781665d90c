#pragma once

#include "platform/korvel/Currency.h"

#include <QString>
#include <optional>

// Number helpers. Texts always use a point, whatever the workstation's
// locale; reading also takes a comma.
class TxfTools
{
public:
    // Half away from zero; a double is first cleaned of binary noise at 15
    // significant digits, so 2.675 rounds to 2.68 as written.
    static double Round(double value, int decimals);
    static Currency Round(Currency value, int decimals);

    // With maxDecimals above decimals, trailing zeros beyond decimals are
    // dropped ("1.5" for 1.5 with 1 and 10).
    static QString ToString(double value, int decimals, int maxDecimals = -1);
    static QString ToString(Currency value, int decimals, int maxDecimals = -1);

    // Optional sign, digits, one '.' or ','; blanks around are ignored; the
    // digits before the separator may be grouped by threes as the Polish
    // notation writes them ("1 234 567,50", see BezSeparatorowGrup). A
    // decimals of 0 or more rounds the result. Anything else raises
    // EMException.
    static double FromString(const QString& text, int decimals = -1);
    // The same without raising: nullopt for a text that is not a number.
    static std::optional<double> TryFromString(QStringView text);
    // A typed number that must lie within plus or minus `granica`, read as the fixed-point type (four
    // decimals, more round), so that the bound holds to its last decimal: a text that is no number raises
    // EMException as FromString does, a number past the bound raises EMException naming the bound
    // (NapisGranicy). A value is refused here, where it is typed, never cut to a narrower type later.
    static Currency FromStringWGranicach(const QString& text, Currency granica);
    // The same without raising: nullopt for a text that is no number or a number past the bound.
    static std::optional<Currency> TryFromStringWGranicach(QStringView text, Currency granica);
    // "od -G do G" with the digits grouped by threes and a decimal comma, as the Polish messages write it.
    static QString NapisGranicy(Currency granica);

    // A number's text without the group separators of the Polish notation (a space, a no-break space as a
    // spreadsheet's "#,##0.00" or the workstation's grouping writes it, or a narrow no-break space), when
    // they part groups of three digits before the decimal separator; any other text as it stands, for the
    // conversion to judge. `bufor` holds the text returned when one had to be built.
    static QStringView BezSeparatorowGrup(QStringView liczba, QString& bufor);

    // Number literals of SQL.
    static QString ToDBField(Currency value);
    static QString ToDBField(double value, int minDecimals = 1, int maxDecimals = 10);
    // Reads what ToDBField wrote; raises EMException on anything else.
    static double FromDBField(const QString& text);
};
