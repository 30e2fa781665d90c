/*
 * Splits a line's stored reference into its fields, resetting the result first so nothing stays
 * from an earlier text.
 */
#include "documents/TekstPozycjiParagonu.h"

#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <QStringList>

bool RozbierzTekstPozycjiParagonu(const QString& tekst, TQORTekstPozycjiParagonu& wynik)
{
    wynik = TQORTekstPozycjiParagonu();
    const QStringList pola = TxTools::ParseLineFields(tekst, QLatin1Char(';'));
    if (pola.size() < 7)
        return false;
    // Text that is no number becomes -1, which fails the final check.
    auto liczba = [](const QString& t) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        return ok ? n : -1;
    };
    wynik.ZParagonu = pola[0].trimmed() == QLatin1String("P");
    wynik.Id = liczba(pola[1]);
    wynik.Pozycja = liczba(pola[2]);
    // "P;12;0;..." gives position 1. The guard keeps an unreadable -1 from becoming a valid 0.
    if (wynik.ZParagonu && wynik.Pozycja >= 0)
        wynik.Pozycja += 1;
    wynik.Tekst4 = pola[3];
    if (const auto data = TdtTools::TryFromString(pola[4]))
        wynik.Data = *data;
    wynik.Tekst6 = pola[5];
    wynik.Tekst7 = pola[6];
    return wynik.Id >= 0 && wynik.Pozycja >= 0;
}
