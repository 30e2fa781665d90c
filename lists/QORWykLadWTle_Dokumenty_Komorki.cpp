/*
 * Turns a loaded document row into what the grid shows: cell text, numbers, dates, row icons and
 * colours. Amounts take one path: the row's raw doubles become a TKwotyDokumentu,
 * PodajKwoteKolumny picks or computes the column's value and applies the list's sign rules, and
 * the text and number methods both build on that. Text cells try the shared name caches, then the
 * amounts, then the description texts, before the column switch. Day counts and overdue marks
 * refer to ChwilaUtworzenia, so they stay the same while the list is open.
 */
#include "lists/QORWykLadWTle_Dokumenty.h"

#include "config/DmQORWDWykazy.h"
#include "config/KonwersjeWartosci.h"
#include "documents/OpisKarty.h"
#include "documents/PodzielonaPlatnosc.h"
#include "documents/PolaTekstu.h"
#include "framework/Liczby.h"
#include "framework/NazwyKodow.h"
#include "framework/QORMarza.h"
#include "lists/KwotyDokumentu.h"
#include "lists/KwotyNieczytelne.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kasy.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Magazyny.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Sklepy.h"
#include "lists/RegulyKolumnDokumentow.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xfTools.h"

#include <QColor>
#include <QDateTime>
#include <cmath>
#include <limits>

namespace
{
// An amount that could not be read (TKwotyNieczytelne) counts as 0 where a mark of the row decides on it.
Currency KwotaKomorki(double w)
{
    bool nieczytelna = false;
    return TKwotyNieczytelne::Kwota(w, Currency(), nieczytelna);
}

// The row's amounts, `zastepcza` for those that could not be read, which `nieczytelne` then tells.
TKwotyDokumentu KwotyWiersza(const TQORWykLadWTle_DaneDokumentu& d, Currency zastepcza, bool& nieczytelne)
{
    // This lambda hides the function of the same name above: it puts `zastepcza` in place of an
    // unreadable amount, not 0, and records the fact in `nieczytelne`. Every amount the column
    // rules use has to pass through it, or an unreadable one would go unnoticed.
    const auto KwotaKomorki = [&](double w) { return TKwotyNieczytelne::Kwota(w, zastepcza, nieczytelne); };
    TKwotyDokumentu k;
    k.Netto = KwotaKomorki(d.Netto);
    k.Podatek = KwotaKomorki(d.Podatek);
    k.NettoDet = KwotaKomorki(d.NettoDet);
    k.PodatekDet = KwotaKomorki(d.PodatekDet);
    k.NettoMag = KwotaKomorki(d.NettoMag);
    k.PodatekMag = KwotaKomorki(d.PodatekMag);
    k.Razem = KwotaKomorki(d.Razem);
    for (size_t i = 0; i < 12; ++i)
        k.Kwoty[i] = KwotaKomorki(d.Kwoty[i]);
    k.Waluty = KwotaKomorki(d.Waluty);
    k.MinVatMPP = KwotaKomorki(d.MinVatMPP);
    k.DoZaplaty = KwotaKomorki(d.DoZaplaty);
    k.Zaplacono = KwotaKomorki(d.Zaplacono);
    k.DoZaplatyVat = KwotaKomorki(d.DoZaplatyVat);
    k.ZaplaconoVat = KwotaKomorki(d.ZaplaconoVat);
    k.PoleZaplacono = KwotaKomorki(d.PoleZaplacono);
    k.SumaRozliczen = KwotaKomorki(d.SumaRozliczen);
    k.RabatKwot = KwotaKomorki(d.RabatKwot);
    k.DlaMarzySprzedaz = KwotaKomorki(d.DlaMarzySprzedaz);
    k.DlaMarzyZakup = KwotaKomorki(d.DlaMarzyZakup);
    return k;
}

// Whether the split-payment minimum shows for the row: an invoice of the split kind, or a large enough
// sale or order once the mechanism became binding.
bool CzyMinimumPodzielonejPlatnosci(const TQORWykLadWTle_DaneDokumentu& d, Currency zaplacono)
{
    const int typ = d.PodajTypDok();
    const int rodzaj = d.Opcja[0];
    if ((typ == 31 || typ == 32) && rodzaj == 7)
        return true;
    if ((typ == 33 || typ == 34) && rodzaj == 6)
        return true;
    // The amount is compared at two decimals and must exceed the limit, so exactly 15000.00 does
    // not qualify. The date bound is inclusive: a document dated 1 November 2019 does.
    return (typ == 5 || typ == 49) && PorownajZDokladnoscia(2, zaplacono, Currency::FromInt(15000)) > 0 &&
           TdtTools::DateCompare(d.Data, TDateTime::EncodeDate(2019, 11, 1)) >= 0;
}

// The time of day a date column takes from parameter 1 or 2, when it holds one.
bool PodajCzasDaty(const TQORWykLadWTle_DokFiltryStale& s, const TQORWykLadWTle_DaneDokumentu& d, int kolumna,
                   TDateTime& czas)
{
    const int miejsce = PodajCzasKolumnyDaty(s, kolumna);
    if (miejsce != 1 && miejsce != 2)
        return false;
    // The place is 1 or 2, hence the index one lower. The parameter counts minutes from midnight,
    // so 870 means 14:30; values outside 0 to 1439 mean that no time is stored and the column
    // shows the date alone.
    const int minuty = d.Param[size_t(miejsce - 1)];
    if (minuty < 0 || minuty > 1439)
        return false;
    czas = ZamienMinutyNaCzas(minuty);
    return true;
}

TDateTime DataKolumny(const TQORWykLadWTle_DaneDokumentu& d, int kolumna)
{
    // Callers pass only 12, 13 or 14, so the last branch stands for column 14.
    return kolumna == 12 ? d.Data : kolumna == 13 ? d.DataDod : d.DataPom;
}
} // namespace

bool TQORWykLadWTle_Dokumenty::PodajKwoteKolumny(int kolumna, const TQORWykLadWTle_DaneDokumentu& d,
                                                 bool& brak, Currency& wartosc, QString& tekstBraku) const
{
    struct TWynik {
        bool Jest = false;
        bool Brak = false;
        Currency Wartosc;
        QString TekstBraku;
        // The comparison covers all four members, so two results worked out with different
        // substitutes are equal only if the substitute changed nothing the cell shows.
        bool operator==(const TWynik&) const = default;
    };
    bool nieczytelne = false;
    // The substitute is a parameter so that the whole column can be worked out again with another
    // one. Each run starts from a fresh TWynik and leaves the caller's output arguments alone.
    const auto wylicz = [&](Currency zastepcza) {
        TWynik w;
        w.Jest = PodajKwoteKolumny(kolumna, d, KwotyWiersza(d, zastepcza, nieczytelne), w.Brak, w.Wartosc,
                                   w.TekstBraku);
        return w;
    };
    // A column whose value takes in an amount that could not be read says so.
    const TWynik wynik = TKwotyNieczytelne::Wylicz(wylicz, nieczytelne)
                             .value_or(TWynik{true, true, Currency(), TLiczbaPozaZakresem::Napis()});
    // The outputs are written once, from the final result. An unreadable column still returns true
    // with `brak` set, so text callers print its message and number callers give 0.
    brak = wynik.Brak;
    wartosc = wynik.Wartosc;
    tekstBraku = wynik.TekstBraku;
    return wynik.Jest;
}

bool TQORWykLadWTle_Dokumenty::PodajKwoteKolumny(int kolumna, const TQORWykLadWTle_DaneDokumentu& d,
                                                 const TKwotyDokumentu& k, bool& brak, Currency& wartosc,
                                                 QString& tekstBraku) const
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    brak = false;
    tekstBraku.clear();
    const int typ = d.PodajTypDok();
    if (kolumna == 221 || kolumna == 222) {
        // Rows outside the split-payment rule and rows with a zero minimum both show a dash, not
        // 0.00.
        if (!CzyMinimumPodzielonejPlatnosci(d, k.Zaplacono) || k.MinVatMPP.Raw() == 0) {
            brak = true;
            tekstBraku = QStringLiteral("-");
        } else if (kolumna == 221) {
            wartosc = k.MinVatMPP;
        } else {
            // What is left of the minimum stops at zero once overpaid. With a minimum of 230 and
            // 300 of VAT paid, the difference is -70, its sign differs from the minimum's, and the
            // cell shows 0. A minimum of -230 with -300 paid works the same way.
            wartosc = k.MinVatMPP - k.ZaplaconoVat;
            if ((wartosc.Raw() < 0) != (k.MinVatMPP.Raw() < 0) && wartosc.Raw() != 0)
                wartosc = Currency();
        }
    } else if (!PodajKwoteWzoru(kolumna, k, CzyKwotyPomniejszoneOSzczegoly(s), wartosc)) {
        // Not an amount column: false lets PodajTekstKomorki go on to its other sources.
        return false;
    }
    // The VAT still to pay may not exceed the whole amount still to pay. With 23 of VAT due and
    // none paid, and 110 of 123 paid in total, v is 23 and r is 13, so the cell gives 13. The
    // second branch mirrors this for negative documents, and mixed signs keep the value from
    // PodajKwoteWzoru.
    if (kolumna == 176) {
        const Currency v = k.DoZaplatyVat - k.ZaplaconoVat;
        const Currency r = k.DoZaplaty - k.Zaplacono;
        if (k.DoZaplatyVat.Raw() >= 0 && k.DoZaplaty.Raw() >= 0 && v > r)
            wartosc = r;
        else if (k.DoZaplatyVat.Raw() <= 0 && k.DoZaplaty.Raw() <= 0 && v < r)
            wartosc = r;
    }
    // `tekstBraku` stays empty here, so the cell is blank instead of showing a dash.
    if (kolumna == 232 && typ != 1)
        brak = true;
    const int w = s.Wariant;
    const int pierwszy = s.PodajTypDok();
    // The branches exclude one another, so a value is negated at most once. Most of them judge the
    // list by its variant and fixed filters, while variants 2 and 4 judge each row by its own
    // type, which lets one such list mix both signs.
    bool zmienZnak = false;
    if (w == 0 && pierwszy == 31)
        zmienZnak = kolumna >= 171 && kolumna <= 176;
    else if (w == 0 && (pierwszy == 51 || pierwszy == 121) && s.Opcje1.PodajLiczbe() == 1 &&
             s.Opcje1.Podaj(0) == 1)
        zmienZnak = kolumna == 175 || (kolumna >= 181 && kolumna <= 183);
    else if (w == 11)
        zmienZnak = kolumna >= 181 && kolumna <= 183 && s.Kwota <= 0;
    else if (w == 17)
        zmienZnak = !s.Naleznosci && ((kolumna >= 171 && kolumna <= 176) || kolumna == 221 || kolumna == 222);
    else if (w == 2 || w == 4) {
        zmienZnak = w == 2 ? typ == 4 : (typ == 7 || typ == 1);
        if ((kolumna == 231 || kolumna == 232) && typ != 1)
            brak = true;
    }
    // Negation comes last because the limits above compare amounts by their stored signs; turning
    // the value earlier would make those comparisons pick the wrong side.
    if (zmienZnak)
        wartosc = -wartosc;
    // A missing value is reset to 0, so nothing computed above, or left in the caller's variable,
    // gets out with it.
    if (brak)
        wartosc = Currency();
    return true;
}

bool TQORWykLadWTle_Dokumenty::PodajTekstKwoty(int kolumna, const TQORWykLadWTle_DaneDokumentu& d,
                                               QString& tekst) const
{
    bool brak = false;
    Currency wartosc;
    QString tekstBraku;
    // On false `tekst` is left untouched, which the chain of sources in PodajTekstKomorki relies
    // on.
    if (!PodajKwoteKolumny(kolumna, d, brak, wartosc, tekstBraku))
        return false;
    tekst = brak ? tekstBraku : FormatujKwote(true, wartosc);
    return true;
}

bool TQORWykLadWTle_Dokumenty::PodajTekstTekstu(int kolumna, const TQORWykLadWTle_DaneDokumentu& d,
                                                QString& tekst)
{
    if (kolumna < 1000 || kolumna > 1999)
        return false;
    const int n = kolumna - 1000;
    QString t;
    bool pusty = true;
    if (!d.PodajTekst(n, t, pusty))
        return false;
    // The coded meanings below compare the trimmed text, while the parsed and plain ones receive
    // the text as stored, spaces included.
    const QString p = pusty ? QString() : t.trimmed();
    switch (n) {
    case 13:
        // Every value other than 1 and 2, an empty text included, reads as "NIE (nw)".
        tekst = p == QStringLiteral("2")   ? QStringLiteral("TAK")
                : p == QStringLiteral("1") ? QStringLiteral("NIE (akt)")
                                           : QStringLiteral("NIE (nw)");
        break;
    case 16:
        tekst = PodajTrzeciePoleTekstu(pusty ? QString() : t);
        break;
    case 33: {
        TOpisKarty karta;
        // A description that cannot be parsed gives an empty cell, not the raw text.
        tekst = RozbierzOpisKarty(pusty ? QString() : t, karta) ? karta.Numer.trimmed() : QString();
        break;
    }
    case 119:
        // An empty text has a meaning of its own here, apart from the code 1, so it must be tested
        // before the codes. An unknown code keeps a question mark.
        tekst = p.isEmpty()                ? QStringLiteral("potwierdzona (nie była w drodze)")
                : p == QStringLiteral("0") ? QStringLiteral("w drodze")
                : p == QStringLiteral("1") ? QStringLiteral("potwierdzona")
                                           : QStringLiteral("potwierdzona?");
        break;
    case 247: {
        bool liczba = false;
        const int kod = p.toInt(&liczba);
        // Only whole numbers from 1 to 5 reach the status names; an empty text, letters or 6 give
        // a dash.
        tekst = !p.isEmpty() && liczba && kod >= 1 && kod <= 5 ? NazwaStatusuEtapuWDrodze(kod)
                                                               : QStringLiteral("-");
        break;
    }
    default:
        tekst = pusty ? QString() : t;
        break;
    }
    return true;
}

bool TQORWykLadWTle_Dokumenty::PodajDniDoZakonczenia(int opcja1, TDateTime data, TDateTime dataDod,
                                                     int& dni) const
{
    dni = 0;
    // States from 3 up have no days to a deadline; PodajDniRealizacji takes exactly those, so a
    // row fills one of the columns 41 and 42 and leaves the other blank.
    if (opcja1 >= 3)
        return false;
    if (TdtTools::DateCompare(data, ChwilaUtworzenia) <= 0)
        dni = int(std::trunc(dataDod.Value() - ChwilaUtworzenia.Value()));
    else
        dni = int(std::trunc(ChwilaUtworzenia.Value() - dataDod.Value()));
    return true;
}

bool TQORWykLadWTle_Dokumenty::PodajDniRealizacji(int opcja1, TDateTime data, TDateTime dataPom,
                                                  int& dni) const
{
    dni = 0;
    if (opcja1 < 3)
        return false;
    // Truncation counts whole days: from noon on the 1st to 6:00 on the 4th is 2.75 days and gives
    // 2.
    dni = int(std::trunc(dataPom.Value() - data.Value()));
    return true;
}

bool TQORWykLadWTle_Dokumenty::PodajDatePlatnosciWiersza(const TQORWykLadWTle_DaneDokumentu& d,
                                                         TDateTime& data) const
{
    // A date below 0.1 counts as none, so a row to which payment applies but which has no due date
    // shows an empty cell too.
    return ObliczDatePlatnosci(data, d.PodajTypDok(), d.Data, d.DataDod, d.TerminPlat, d.Opcja[1], d.Opcja[2],
                               d.DoZaplaty, d.PoleZaplacono) &&
           data.Value() >= 0.1;
}

QString TQORWykLadWTle_Dokumenty::PodajTekstKomorki(int kolumna, int /*wiersz*/, int drugiKlucz, int id,
                                                    TQORWykLadWTle_DaneWiersza* dane)
{
    // The number needs only the keys, so it shows even for a row whose details are not loaded;
    // every other column needs `dane`.
    if (kolumna == 0)
        return FormatujNumerSklepowy(drugiKlucz, id);
    if (!dane)
        return {};
    const auto& d = *static_cast<const TQORWykLadWTle_DaneDokumentu*>(dane);
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    QString tekst;
    // The first source that knows the column wins and the rest are not asked, so a column id
    // claimed here never reaches the switch below. Contractors are asked with -1 in place of the
    // row's shop key.
    if (FSzczegolyKontrahentow->PodajTekstKolumny(tekst, -1, kolumna, d) ||
        FSzczegolyMagazynow->PodajTekstKolumny(tekst, drugiKlucz, kolumna, d) ||
        FSzczegolyKas->PodajTekstKolumny(tekst, drugiKlucz, kolumna, d) ||
        FSzczegolySklepow->PodajTekstKolumny(tekst, drugiKlucz, kolumna, d) ||
        PodajTekstKwoty(kolumna, d, tekst) || PodajTekstTekstu(kolumna, d, tekst))
        return tekst;
    switch (kolumna) {
    case 2:
        return d.Aktywny ? QStringLiteral("aktywny") : QStringLiteral("usunięty");
    case 10:
        return d.Autor;
    case 11:
        return d.NrDok;
    case 20:
        return d.Kasjer;
    case 12:
    case 13:
    case 14: {
        tekst = TdtTools::ToString(DataKolumny(d, kolumna), TdtTools::dtfDate);
        TDateTime czas;
        if (PodajCzasDaty(s, d, kolumna, czas))
            tekst += QLatin1Char(' ') + TdtTools::ToString(czas, TdtTools::dtfTime);
        return tekst;
    }
    case 19:
        return TdtTools::ToString(d.Zmiana, TdtTools::dtfDateTime);
    case 31:
        if (!CzyFormaPlatnosciPodana(d.PodajTypDok(), d.Opcja[1], d.Opcja[2], d.DoZaplaty, d.PoleZaplacono))
            return {};
        // Until the names are loaded, or for a form outside them, the cell shows the form's
        // number.
        if (!PodajNazweFormyPlatnosci(d.FormaPlat, tekst))
            tekst = QString::number(d.FormaPlat);
        return tekst;
    case 32: {
        TDateTime data;
        return PodajDatePlatnosciWiersza(d, data) ? TdtTools::ToString(data, TdtTools::dtfDate) : QString();
    }
    case 33:
        return QString::number(d.TerminPlat);
    case 41:
    case 42: {
        int dni = 0;
        const bool jest = kolumna == 41 ? PodajDniDoZakonczenia(d.Opcja[0], d.Data, d.DataDod, dni)
                                        : PodajDniRealizacji(d.Opcja[0], d.Data, d.DataPom, dni);
        return jest ? QString::number(dni) : QString();
    }
    case 61:
    case 62: {
        QString t;
        bool pusty = true;
        if (!d.PodajTekst(kolumna == 61 ? 22 : 23, t, pusty) || pusty)
            return {};
        int nr = -1;
        TDateTime data;
        QString pole;
        // The cell shows the third field only when number, date and field are all present; a
        // partly filled text leaves it blank.
        return RozbierzPolaTekstu(t, nr, data, pole) && nr >= 0 && data.Value() >= 0.1 && !pole.isEmpty()
                   ? pole
                   : QString();
    }
    case 300: {
        // A percentage reads with the decimal separator the amounts beside it use.
        const double procent = d.RabatProc * 100;
        // The rate is stored as a fraction, so 0.125 becomes 12.5. The range is checked before the
        // conversion to Currency, which could not hold a larger value.
        if (!Currency::CzyWZakresie(procent))
            return TLiczbaPozaZakresem::Napis();
        return FormatujDziesietnie(Currency::FromDouble(procent), 0, 3) + QStringLiteral(" %");
    }
    case 311:
    case 312: {
        TQORMarza marza(s.RachunekMarzy != 0 ? TQORModyfikatorBase::FormaNarzut
                                             : TQORModyfikatorBase::FormaMarza);
        // This test has to come before KwotaKomorki, which would turn an unreadable base into 0
        // and yield a margin that looks real.
        if (std::isnan(d.DlaMarzyZakup) || std::isnan(d.DlaMarzySprzedaz))
            return TLiczbaPozaZakresem::Napis();
        marza.WyliczZCen(nullptr, KwotaKomorki(d.DlaMarzyZakup), KwotaKomorki(d.DlaMarzySprzedaz));
        return marza.FormatujDwaMiejsca();
    }
    default:
        break;
    }
    // The ids of these three groups map to zero-based arrays, while the describing functions take
    // numbers from 1: column 74 is parameter 4, held in Param[3], and column 81 is option 1, held
    // in Opcja[0].
    if (kolumna >= 51 && kolumna <= 55)
        return d.NrDokPow[size_t(kolumna - 51)];
    if (kolumna >= 71 && kolumna <= 76)
        return PodajOpisParametru(s, kolumna - 70, d.Param[size_t(kolumna - 71)], 0);
    if (kolumna >= 81 && kolumna <= 88)
        return PodajOpisOpcji(s, kolumna - 80, d.Opcja[size_t(kolumna - 81)], 0);
    return {};
}

int TQORWykLadWTle_Dokumenty::PodajLiczbeKomorki(int kolumna, int /*wiersz*/, int /*drugiKlucz*/, int id,
                                                 TQORWykLadWTle_DaneWiersza* dane)
{
    if (kolumna == 0)
        return id;
    // A cell's number past an int (another program's amount) gives none, not one it cannot be converted to.
    const double liczba = std::trunc(PodajWartoscKomorki(kolumna, 0, -1, id, dane));
    return std::fabs(liczba) <= double(std::numeric_limits<int>::max()) ? int(liczba) : 0;
}

double TQORWykLadWTle_Dokumenty::PodajWartoscKomorki(int kolumna, int /*wiersz*/, int /*drugiKlucz*/, int id,
                                                     TQORWykLadWTle_DaneWiersza* dane)
{
    if (kolumna == 0)
        return id;
    if (!dane)
        return 0;
    bool brak = false;
    Currency wartosc;
    QString tekstBraku;
    // Only amount columns have a number. Other columns and missing values both give 0, so a caller
    // cannot tell them from a real zero.
    if (!PodajKwoteKolumny(kolumna, *static_cast<const TQORWykLadWTle_DaneDokumentu*>(dane), brak, wartosc,
                           tekstBraku) ||
        brak)
        return 0;
    return wartosc.ToDouble();
}

QDateTime TQORWykLadWTle_Dokumenty::PodajDateKomorki(int kolumna, int /*wiersz*/, int /*drugiKlucz*/,
                                                     int /*id*/, TQORWykLadWTle_DaneWiersza* dane)
{
    if (!dane)
        return {};
    const auto& d = *static_cast<const TQORWykLadWTle_DaneDokumentu*>(dane);
    switch (kolumna) {
    case 12:
    case 13:
    case 14: {
        // The time part of the stored date is cut off first, so that adding the minutes from the
        // parameter cannot count a time twice. This keeps the value in step with the cell's text.
        TDateTime data = DataKolumny(d, kolumna).Date();
        TDateTime czas;
        if (PodajCzasDaty(FFiltryStale, d, kolumna, czas))
            data = TDateTime(data.Value() + czas.Value());
        return data.ToQDateTime();
    }
    case 19:
        return d.Zmiana.ToQDateTime();
    case 32: {
        TDateTime data;
        return PodajDatePlatnosciWiersza(d, data) ? data.Date().ToQDateTime() : QDateTime();
    }
    default:
        return {};
    }
}

void TQORWykLadWTle_Dokumenty::PodajAtrybutyWiersza(bool& pierwszy, QString& nazwa1, QString& /*drugaNazwa1*/,
                                                    bool& drugi, QString& nazwa2, QString& drugaNazwa2,
                                                    int /*wiersz*/, int /*drugiKlucz*/, int /*id*/,
                                                    TQORWykLadWTle_DaneWiersza* dane)
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const auto* d = static_cast<const TQORWykLadWTle_DaneDokumentu*>(dane);
    if (s.Wariant == 17) {
        pierwszy = true;
        if (d) {
            // The icon starts as "payment impossible" and changes only if the type can be chosen
            // and payment applies. ObliczDatePlatnosci is called directly because
            // PodajDatePlatnosciWiersza also fails for a missing date, and a payable row without a
            // due date must get no icon. A payment due on the day the list was created already
            // counts as overdue.
            nazwa1 = QStringLiteral("PlatnoscNiemozliwa");
            TDateTime data;
            if (s.CzyTypDokDoWyboru(d->PodajTypDok()) &&
                ObliczDatePlatnosci(data, d->PodajTypDok(), d->Data, d->DataDod, d->TerminPlat, d->Opcja[1],
                                    d->Opcja[2], d->DoZaplaty, d->PoleZaplacono))
                nazwa1 = data.Value() >= 0.1 && TdtTools::DateCompare(data, ChwilaUtworzenia) <= 0
                             ? QStringLiteral("PlatnoscPrzeterminowana")
                             : QString();
        }
    } else {
        // Lock icons need own documents in the list, so one of replicas alone has no such column.
        // A row whose lock state is not known keeps `nazwa1` as passed in.
        pierwszy = s.PokazBlokady && s.ZrodloDokumentow != 1;
        if (pierwszy && d && d->BlokadaZnana)
            nazwa1 = d->Blokada == 1   ? QStringLiteral("BlokadaWylacznosc")
                     : d->Blokada == 2 ? QStringLiteral("BlokadaCalkowita")
                                       : QStringLiteral("BlokadaBrak");
    }
    drugi = true;
    nazwa2 = QStringLiteral("Dokument");
    if (d && !d->Aktywny)
        drugaNazwa2 = QStringLiteral("ElementUsuniety");
}

void TQORWykLadWTle_Dokumenty::PodajKoloryKomorki(QColor& tlo, QColor& czcionka, bool zaznaczona, int kolumna,
                                                  int /*wiersz*/, int /*drugiKlucz*/, int /*id*/,
                                                  TQORWykLadWTle_DaneWiersza* dane)
{
    if (!dane)
        return;
    const auto& d = *static_cast<const TQORWykLadWTle_DaneDokumentu*>(dane);
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    // A selected row gets a darker tint, so the mark still stands out from its selection.
    const QColor znacznik = zaznaczona ? QColor(223, 167, 167) : QColor(239, 199, 199);
    if (s.Wariant == 17 && kolumna == 11) {
        const int typ = d.PodajTypDok();
        bool oznaczony = false;
        // At most one of the two checks runs, and PodzielonaPlatnosc takes precedence. Either
        // marks the number cell of a document that fails it.
        if (s.PodzielonaPlatnosc)
            oznaczony = !CzyPodzielonaPlatnoscMozliwa(typ, d.Opcja[0], false, KwotaKomorki(d.DoZaplatyVat));
        else if (s.KontrolaKwotPodzielonejPlatnosci)
            oznaczony = !SprawdzKwotyPodzielonejPlatnosci(
                typ, d.Opcja[0], d.Data, KwotaKomorki(d.DoZaplaty), KwotaKomorki(d.Zaplacono),
                KwotaKomorki(d.ZaplaconoVat), KwotaKomorki(d.MinVatMPP));
        if (oznaczony)
            tlo = znacznik;
        return;
    }
    // The deadline colours below belong to the list of type 24 in variant 0 alone.
    if (s.Wariant != 0 || s.PodajTypDok() != 24)
        return;
    int dni = 0;
    if (kolumna == 41 && PodajDniDoZakonczenia(d.Opcja[0], d.Data, d.DataDod, dni)) {
        // A negative count tints the background; 0 to 3 days left turn the text red, and from 4 on
        // the cell keeps its colours.
        if (dni < 0)
            tlo = znacznik;
        else if (dni <= 3)
            czcionka = QColor(255, 0, 0);
    } else if (kolumna == 42 && PodajDniRealizacji(d.Opcja[0], d.Data, d.DataPom, dni) &&
               int(std::trunc(d.DataDod.Value() - d.Data.Value())) < dni) {
        // The time taken is compared with the time allowed: opened on the 1st, due on the 11th and
        // finished on the 14th makes 13 days against 10, so the cell is tinted. Finishing on the
        // due day is not.
        tlo = znacznik;
    }
}

bool TQORWykLadWTle_Dokumenty::CzyUsuniety(int /*wiersz*/, int /*drugiKlucz*/, int /*id*/,
                                           TQORWykLadWTle_DaneWiersza* dane)
{
    // A row whose details are not loaded counts as not deleted.
    return dane && !static_cast<const TQORWykLadWTle_DaneDokumentu*>(dane)->Aktywny;
}

bool TQORWykLadWTle_Dokumenty::CzyPodsumowaniaWlaczone(bool& dlaZaznaczonych)
{
    // The flag is set before the lookup because it picks the parameter, and the caller gets it
    // even when totals are off. A missing parameter counts as off.
    dlaZaznaczonych = PodajDzialanieOkna().Tryb == TQORWykLadWTle_DzialanieOkna::WyborWielu;
    const TMCfgParam* p =
        PodajWykazy() ? PodajWykazy()->ParametrWgNumeru(dlaZaznaczonych ? 556 : 555, false) : nullptr;
    return p && p->GetAsInteger() != 0;
}
