/*
 * Builds the list of receipts of one goods item and works out how much of the present stock comes
 * from each of them. The static date methods give the limits that Wczytaj takes as arguments;
 * Wczytaj runs the statement from PodajZapytanie, fills FDostawy newest first and hands it to
 * RozlozStan, which relies on that order. Sortuj later rearranges the same rows and leaves their
 * computed parts alone. FKolumna and FOdwrotnie remember the current order between calls, so
 * choosing the same column twice turns it round.
 */
#include "dialogs/QORHistoriaDostaw.h"

#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCollator>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Needs only operator<, so one template serves quantities, day numbers and counters alike. Two
// values of which neither is less count as equal and give 0.
template <class T> int Porownaj(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}
} // namespace

const std::vector<int>& TQORHistoriaDostaw::TypyDokumentow()
{
    static const std::vector<int> typy = {2, 3, 91, 26, 27, 9, 10, 1, 4, 81, 82};
    return typy;
}

TDateTime TQORHistoriaDostaw::UstalGraniceBO(TDmQORWDWykazy* wykazy)
{
    // A failed lookup becomes the zero date, which PoczatekSkali and PoczatekOkresu both read as
    // "no opening balance". The time of day is cut off, so the limit is the start of the day.
    TDateTime data;
    int pierwszy = -1, ostatni = -1;
    if (!PodajOstatniBilansOtwarciaMagazynow(wykazy, data, pierwszy, nullptr, ostatni))
        return TDateTime();
    return data.Date();
}

TDateTime TQORHistoriaDostaw::PoczatekSkali(TQORBazaDanych& baza, TDateTime granicaBO)
{
    if (granicaBO.Value() > 0)
        return granicaBO;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select min(Data) as MinData from Dok"_s);
    q.Open();
    // An aggregate over an empty table still returns one row holding null, so it is the null test
    // that turns an empty Dok into today's date.
    const TMField& data = q.FieldByName(u"MinData"_s);
    const TDateTime wynik = q.GetEof() || data.GetIsNull() ? TDateTime::Today() : data.GetAsDateTime().Date();
    q.Close();
    return wynik;
}

TDateTime TQORHistoriaDostaw::PoczatekOkresu(int dni, TDateTime granicaBO, bool przedBO)
{
    // With today as day 1000, 30 days and an opening balance on day 980, the start is 970 moved up
    // to 980; with przedBO it stays 970. A balance older than day 970 changes nothing.
    TDateTime poczatek = TDateTime::Today() - dni;
    if (!przedBO && granicaBO.Value() > 0 && poczatek < granicaBO)
        poczatek = granicaBO;
    return poczatek;
}

// For 5 in and 2 out, kind 4 gives -3, kind 7 gives -2 and the other kinds give 3. RozlozStan
// depends on the sign: only a positive result can hold stock.
Currency TQORHistoriaDostaw::IloscZeZnakiem(int typPoz, Currency iloscPlus, Currency iloscMinus)
{
    if (typPoz == 4)
        return iloscMinus - iloscPlus;
    if (typPoz == 7)
        return -iloscMinus;
    return iloscPlus - iloscMinus;
}

// A stock of 10 over lines of 4, -2, 5 and 3 leaves 4, none, 5 and 1, and any older receipt gets
// 0. The lines must come newest first, because whatever is still in stock is taken to be from the
// latest receipts. A zero or negative stock gives 0 to each positive line.
void TQORHistoriaDostaw::RozlozStan(std::vector<TDostawaTowaru>& dostawy, Currency stan)
{
    const Currency zero;
    const TDostawaTowaru* poprzednia = nullptr;
    for (TDostawaTowaru& d : dostawy) {
        // The join with contractors repeats a line, and without this test a receipt of 5 with two
        // contractors would use up 10 of the stock. Only the row just before is compared, so the
        // repeats must be adjacent. Rows with DokId -1 stand for no stored line and are never
        // merged.
        const bool taSamaLinia = poprzednia != nullptr && d.DokId >= 0 && d.DokId == poprzednia->DokId &&
                                 d.Kolejnosc == poprzednia->Kolejnosc;
        if (taSamaLinia) {
            d.Pozostalo = poprzednia->Pozostalo;
        } else if (d.Ilosc <= zero) {
            // None and zero differ: none marks a line that brought nothing in, zero a receipt that
            // is already used up.
            d.Pozostalo.reset();
        } else if (d.Ilosc <= stan) {
            d.Pozostalo = d.Ilosc;
            stan = (stan - d.Ilosc).Round(3);
        } else if (stan > zero) {
            // The line on which the stock runs out keeps just the rest, and older lines then fall
            // to the zero branch.
            d.Pozostalo = stan;
            stan = zero;
        } else {
            d.Pozostalo = zero;
        }
        poprzednia = &d;
    }
}

// The outer joins keep documents that have no contractor. The order ends with the contractor after
// document and line, which keeps the repeats of one line adjacent for RozlozStan. Taking the
// minimum of the settling documents' numbers holds that subquery to a single value, and a document
// nobody settles gets null there.
QString TQORHistoriaDostaw::PodajZapytanie()
{
    QStringList typy;
    for (int t : TypyDokumentow())
        typy << QString::number(t);
    // One row for each contractor of the document; the rows of one line stay together.
    return u"select D.DokId, PD.Kolejnosc, D.Data, D.KolejnyWDniu, D.NrDok, PD.TypPoz, PD.IloscPlus, "
           "PD.IloscMinus,\r\n"
           " PD.CenaPoRab, PD.CenaDet, PD.Stawka, K.Nazwa as Kontrahent, K.Skrot,\r\n"
           " (select Tekst from TekstPoz where DokId = D.DokId and Kolejnosc = PD.Kolejnosc and Znaczenie = "
           "0)"
           " as Komentarz1,\r\n"
           " (select Tekst from TekstPoz where DokId = D.DokId and Kolejnosc = PD.Kolejnosc and Znaczenie = "
           "13)"
           " as Komentarz2,\r\n"
           " (select min(F.NrDok) from Dok F, Rozlicza R where F.DokId = R.DokId and R.RozliczanyDokId = "
           "D.DokId)"
           " as Faktura\r\n"
           "from PozDok PD\r\n"
           " join Dok D on (PD.DokId = D.DokId)\r\n"
           " left outer join DokKontr DK on (D.DokId = DK.DokId)\r\n"
           " left outer join Kontrahent K on (DK.KontrId = K.KontrId)\r\n"
           "where PD.TowId = :TowId\r\n"
           "and   D.TypDok in ("_s +
           typy.join(u", "_s) +
           u")\r\n"
           "and   D.Aktywny <> 0\r\n"
           "and   D.Data >= :Od\r\n"
           "order by D.Data desc, D.KolejnyWDniu desc, D.DokId desc, PD.Kolejnosc desc, DK.KontrId"_s;
}

bool TQORHistoriaDostaw::Wczytaj(TQORBazaDanych& baza, int towId, TDateTime poczatek, Currency stan,
                                 TDateTime poczatekSkali, TPostep* postep)
{
    // The previous list is dropped before the query runs, so references into it must not be kept
    // across a call.
    FDostawy.clear();
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(PodajZapytanie());
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.ParamByName(u"Od"_s).SetAsDateTime(poczatek.Date());
    q.Open();
    // The fields are looked up by name once, before the loop, and then read again for each row the
    // cursor stands on.
    TMField& dokId = q.FieldByName(u"DokId"_s);
    TMField& kolejnosc = q.FieldByName(u"Kolejnosc"_s);
    TMField& data = q.FieldByName(u"Data"_s);
    TMField& kolejny = q.FieldByName(u"KolejnyWDniu"_s);
    TMField& nrDok = q.FieldByName(u"NrDok"_s);
    TMField& typPoz = q.FieldByName(u"TypPoz"_s);
    TMField& iloscPlus = q.FieldByName(u"IloscPlus"_s);
    TMField& iloscMinus = q.FieldByName(u"IloscMinus"_s);
    TMField& cenaPoRab = q.FieldByName(u"CenaPoRab"_s);
    TMField& cenaDet = q.FieldByName(u"CenaDet"_s);
    TMField& stawka = q.FieldByName(u"Stawka"_s);
    TMField& kontrahent = q.FieldByName(u"Kontrahent"_s);
    TMField& skrot = q.FieldByName(u"Skrot"_s);
    TMField& komentarz1 = q.FieldByName(u"Komentarz1"_s);
    TMField& komentarz2 = q.FieldByName(u"Komentarz2"_s);
    TMField& faktura = q.FieldByName(u"Faktura"_s);
    for (q.First(); !q.GetEof(); q.Next()) {
        TDostawaTowaru d;
        d.DokId = dokId.GetAsInteger();
        d.Kolejnosc = kolejnosc.GetAsInteger();
        d.Data = data.GetAsDateTime();
        d.KolejnyWDniu = kolejny.GetAsInteger();
        d.NrDok = nrDok.GetAsString();
        d.TypPoz = typPoz.GetAsInteger();
        d.Ilosc = IloscZeZnakiem(d.TypPoz, iloscPlus.GetAsCurrency(), iloscMinus.GetAsCurrency());
        d.CenaPoRab = cenaPoRab.GetAsCurrency();
        d.CenaDet = cenaDet.GetAsCurrency();
        d.Stawka = stawka.GetAsInteger();
        d.Kontrahent = kontrahent.GetAsString();
        d.Skrot = skrot.GetAsString();
        d.Komentarz1 = komentarz1.GetAsString();
        d.Komentarz2 = komentarz2.GetAsString();
        d.Faktura = faktura.GetAsString();
        FDostawy.push_back(std::move(d));
    }
    q.Close();
    // The stock has to be spread here, while the rows are still in the statement's order; after a
    // Sortuj by price or name the parts would land on the wrong receipts.
    RozlozStan(FDostawy, stan);

    if (postep != nullptr && !FDostawy.empty()) {
        // The scale runs from the opening balance (or the first document) to the newest line's day.
        const int l = int(poczatekSkali.Value() > 0 ? poczatekSkali.Value() : poczatek.Value());
        const int ostatni = int(FDostawy.front().Data.Value());
        // With the scale starting on day 1000 and the newest line on day 1100, a line of day 1025
        // reports 25 percent. The lower limit of 1 prevents a division by zero when both ends are
        // the same day, and lines older than the start count as 0.
        const int t = std::max(1, ostatni - l);
        for (size_t i = 0; i < FDostawy.size(); i += 50) {
            if (postep->CzyPrzerwac())
                return false;
            const int d = std::max(0, int(FDostawy[i].Data.Value()) - l);
            postep->UstawProcent(int(qint64(d) * 100 / t));
        }
    }
    // Set so that the first Sortuj by date finds its column already current, flips the reversal
    // off and yields newest first.
    FKolumna = kData;
    FOdwrotnie = true;
    return true;
}

int TQORHistoriaDostaw::PorownajWedlugKolumny(const TDostawaTowaru& a, const TDostawaTowaru& b) const
{
    // RozlozStan gives no negative part, so -1 places the lines without one below those that are
    // used up.
    const Currency brak = Currency::FromInt(-1);
    // Prices are compared after rounding to two places: 10.001 and 10.004 are equal here and the
    // tie rules decide.
    auto cena = [this](const TDostawaTowaru& d, Currency c) {
        return (CenyBrutto ? ObliczBrutto(d.Stawka, c) : c).Round(2);
    };
    switch (FKolumna) {
    case kIlosc:
        return Porownaj(a.Ilosc, b.Ilosc);
    case kPozostalo:
        return Porownaj(a.Pozostalo.value_or(brak), b.Pozostalo.value_or(brak));
    case kCenaNetto:
        return Porownaj(cena(a, a.CenaPoRab), cena(b, b.CenaPoRab));
    case kCenaSp:
        return Porownaj(cena(a, a.CenaDet), cena(b, b.CenaDet));
    // The date column ends here on purpose: equality sends it to the tie rules in Sortuj, which
    // already order by day.
    default:
        return 0;
    }
}

void TQORHistoriaDostaw::Sortuj(int kolumna)
{
    // A number outside the columns is pulled to the nearest one, so -1 sorts as the date and a too
    // large one as the last comment.
    kolumna = std::clamp(kolumna, 0, kLiczbaKolumn - 1);
    if (kolumna == FKolumna)
        FOdwrotnie = !FOdwrotnie;
    else {
        FKolumna = kolumna;
        FOdwrotnie = false;
    }
    // Text keys are made once a row, not once a comparison: a sort of 50,000 rows compares a million times.
    std::vector<QCollatorSortKey> klucze;
    // Stays null for the columns compared by value. The functions return a pointer to the row's
    // own field, so no text is copied.
    const QString* (*tekst)(const TDostawaTowaru&) = nullptr;
    switch (FKolumna) {
    case kNrDok:
        tekst = [](const TDostawaTowaru& d) { return &d.NrDok; };
        break;
    case kFaktura:
        tekst = [](const TDostawaTowaru& d) { return &d.Faktura; };
        break;
    case kKontrahent:
        tekst = [](const TDostawaTowaru& d) { return &d.Kontrahent; };
        break;
    case kSkrot:
        tekst = [](const TDostawaTowaru& d) { return &d.Skrot; };
        break;
    case kKomentarz1:
        tekst = [](const TDostawaTowaru& d) { return &d.Komentarz1; };
        break;
    case kKomentarz2:
        tekst = [](const TDostawaTowaru& d) { return &d.Komentarz2; };
        break;
    default:
        break;
    }
    if (tekst != nullptr) {
        QCollator porzadek;
        porzadek.setCaseSensitivity(Qt::CaseInsensitive);
        klucze.reserve(FDostawy.size());
        for (const TDostawaTowaru& d : FDostawy)
            klucze.push_back(porzadek.sortKey(tekst(d)->trimmed()));
    }
    // Row numbers are sorted instead of the rows, because klucze is indexed by the original
    // position and must keep matching FDostawy until the sort is over.
    std::vector<int> kolejnosc(FDostawy.size());
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        kolejnosc[i] = int(i);
    // Ties go newest first; reversing turns the whole order round.
    auto przed = [&](int ia, int ib) {
        const TDostawaTowaru& a = FDostawy[ia];
        const TDostawaTowaru& b = FDostawy[ib];
        int w = 0;
        if (tekst != nullptr) {
            const int k = klucze[ia].compare(klucze[ib]);
            w = k < 0 ? -1 : (k > 0 ? 1 : 0);
        } else
            w = PorownajWedlugKolumny(a, b);
        if (w == 0)
            w = -Porownaj(std::floor(a.Data.Value()), std::floor(b.Data.Value()));
        if (w == 0)
            w = -Porownaj(a.KolejnyWDniu, b.KolejnyWDniu);
        // Both directions use a strict comparison, as the sort requires. Rows equal in column, day
        // and number in the day keep the order they had.
        return FOdwrotnie ? w > 0 : w < 0;
    };
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), przed);
    // Each row number occurs once in kolejnosc, so no row is moved from twice.
    std::vector<TDostawaTowaru> posortowane;
    posortowane.reserve(FDostawy.size());
    for (int i : kolejnosc)
        posortowane.push_back(std::move(FDostawy[i]));
    FDostawy = std::move(posortowane);
}
