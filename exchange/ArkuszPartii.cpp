/*
 * Turns the settlements of a lot into cell texts and writes prepared texts to a one-sheet
 * workbook. TekstRozliczenia and PodajRodzajKomorki share the column codes: the first gives a
 * cell's text, the second the kind under which ZapiszArkuszPartii writes it. The export pairs
 * cells with codes by position, so Kody and every row of Wiersze must keep the same order. The
 * workbook is filled first and saved only if the action calls for it.
 */
#include "exchange/ArkuszPartii.h"

#include "documents/QORPrtMag.h"
#include "exchange/DmQOREksportXls.h"
#include "exchange/QORKonfigXls.h"
#include "framework/Kodowanie.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"

using namespace Qt::StringLiterals;

namespace ArkuszPartii
{

namespace
{
const QString Sekcja = u"QorWyDok_FQor1PM"_s;

QString Tlumacz(const QString& id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, id, tekst);
}

QString Ilosc(Currency x)
{
    return FormatujIlosc(3, false, x);
}
} // namespace

QString TekstRozliczenia(const TQORRozPrtMag& r, int kod, const std::pair<Currency, Currency>& stan)
{
    switch (kod) {
    case 0:
        return QString::number(r.DokId);
    case 1:
        // Types 35 and 38 show KorNrDok, while 34 and 37 show NrDok; the suffix tells a cancelled
        // sale from the sale after correction.
        if (r.TypDok == 35 || r.TypDok == 38)
            return r.KorNrDok + Tlumacz(u"TFmQORStGrRozlicTxt_00001"_s, u" - anulowanie sprzedaży"_s);
        if (r.TypDok == 34 || r.TypDok == 37)
            return r.NrDok + Tlumacz(u"TFmQORStGrRozlicTxt_00002"_s, u" - sprzedaż po korekcie"_s);
        if (r.TypDok == 73) {
            QString tekst = r.NrDok;
            // A date value below 0.1 counts as no date. With NrDok "A/1" and KorNrDok "B/2" the
            // untranslated text is "A/1 (B/2)", a date adds " z " and the day inside the brackets,
            // and with neither the brackets are left out.
            const bool data = r.KorDataDok.Value() >= 0.1;
            if (!r.KorNrDok.trimmed().isEmpty() || data) {
                tekst += u" ("_s + r.KorNrDok;
                if (data)
                    tekst += Tlumacz(u"TFmQORStGrRozlicTxt"_s, u" z "_s) +
                             TdtTools::ToString(r.KorDataDok, TdtTools::dtfDate);
                tekst += u')';
            }
            return tekst;
        }
        return r.NrDok;
    case 2:
        return TdtTools::ToString(r.DataDok, TdtTools::dtfDate);
    case 3:
    case 4:
        // Znaczenie decides which quantity columns a row fills: 0 the stock before, after and the
        // change, 5 the reservation, 6 the sale. IloscPrt therefore shows in at most one column.
        return r.Znaczenie == 0 ? Ilosc(kod == 3 ? stan.first : stan.second) : QString();
    case 5:
        if (r.Znaczenie != 0)
            return {};
        return (r.IloscPrt > Currency() ? u"+"_s : QString()) + Ilosc(r.IloscPrt);
    case 6:
        return r.Znaczenie == 5 ? Ilosc(r.IloscPrt) : QString();
    case 7:
        return r.Znaczenie == 6 ? Ilosc(r.IloscPrt) : QString();
    default:
        return {};
    }
}

// Unknown codes share kind 3 with the document number, so the export converts their text to the
// code page.
int PodajRodzajKomorki(int kod)
{
    switch (kod) {
    case 0: return 7;
    case 2: return 4;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: return 2;
    default: return 3;
    }
}

TWynik ZapiszArkuszPartii(const TDane& dane, const TQORKonfigXls& konfiguracja, bool eksportNaEmail,
                          TPostep* postep)
{
    if (postep != nullptr)
        postep->UstawTekst1(u"Trwa eksport do pliku Excel"_s);
    const int strona = konfiguracja.StronaKodowa;
    // The same conversion as every other spreadsheet export, so that the import reads it back.
    const auto tekst = [strona](const QString& t) { return Kodowanie::TekstWStronieKodowej(t, strona); };

    TDmQOREksportXls xls;
    xls.NowySkoroszyt(1, konfiguracja.Rozszerzenie);
    xls.UstawNazweArkusza(1, u"Szczegoly_Partii_Towaru"_s);
    xls.UstawArkusz(1);
    xls.UstawKomorke(2, 2, tekst(u"Szczegóły partii "_s + dane.NrPartii), 3, true);
    xls.UstawKomorke(3, 2, tekst(u"Data:"_s), 3, true);
    xls.UstawKomorke(3, 3, tekst(dane.Data), 4, true);
    const std::pair<const char16_t*, const QString*> naglowek[] = {
        {u"Towar:", &dane.Towar}, {u"Magazyn:", &dane.Magazyn}, {u"Dostawca:", &dane.Dostawca}};
    // Goods, warehouse and supplier land in rows 5, 6 and 7; row 8 stays blank above the titles.
    int w = 5;
    for (const auto& [etykieta, wartosc] : naglowek) {
        xls.UstawKomorke(w, 2, tekst(QString::fromUtf16(etykieta)), 3, true);
        xls.UstawKomorke(w, 3, tekst(*wartosc), 3, true);
        ++w;
    }
    for (int k = 0; k < dane.Tytuly.size(); ++k)
        xls.UstawKomorke(9, k + 2, tekst(dane.Tytuly.at(k)), 3, true);

    const int ile = int(dane.Wiersze.size());
    for (int i = 0; i < ile; ++i) {
        const QStringList& wiersz = dane.Wiersze[size_t(i)];
        // A cell without a matching code has no kind to be written under and is skipped.
        for (int k = 0; k < wiersz.size() && k < dane.Kody.size(); ++k) {
            const int rodzaj = PodajRodzajKomorki(dane.Kody.at(k));
            const QString& t = wiersz.at(k);
            try {
                xls.UstawKomorke(i + 10, k + 2, rodzaj == 3 ? tekst(t) : t, rodzaj);
            } catch (const EMException&) {
                // A date text that the writer refuses is stored as plain text in the same cell; in
                // other columns the error ends the export.
                if (rodzaj != 4)
                    throw;
                xls.UstawKomorke(i + 10, k + 2, t, 3);
            }
        }
        // With 2500 rows this reports 0, 40 and 80 percent; ile cannot be zero inside the loop.
        if (postep != nullptr && i % 1000 == 0)
            postep->UstawProcent(i * 100 / ile);
    }

    const int akcja = eksportNaEmail ? 1 : konfiguracja.AkcjaEksportu;
    TWynik wynik;
    if (!TQORKonfigXls::CzyAkcjaZapisuje(akcja))
        return wynik;
    wynik.Plik = xls.ZapiszDoPliku(konfiguracja.PodajNazwePliku(u"Partie"_s, eksportNaEmail));
    wynik.Otworz = TQORKonfigXls::CzyAkcjaOtwiera(akcja);
    return wynik;
}

} // namespace ArkuszPartii
