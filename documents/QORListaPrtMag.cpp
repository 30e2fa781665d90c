/*
 * Reads the warehouse lots of one goods item, or of one lot number across goods, into memory, then
 * sorts them and serves them row by row as values or as cell text. Both public loads go through
 * Czytaj, which builds the query from the filters the caller has set, and then through Sortuj. The
 * row readers depend on that loaded, ordered list, so an index means a different lot after each
 * load or sort. The lot chooser is created by a registered factory and receives this same list
 * object, so choices made there act on the caller's list.
 */
#include "documents/QORListaPrtMag.h"

#include "config/DmQORWDWykazy.h"
#include "documents/PorownaniePartii.h"
#include "documents/QORPrtMag.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/dtTools.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// A null column becomes a default-constructed date instead of being converted, so the rows need no
// separate null flag.
TDateTime Data(const TMField& pole)
{
    return pole.GetIsNull() ? TDateTime() : pole.GetAsDateTime();
}

} // namespace

// Reads nothing yet: the filters are public fields that the caller sets before the first load.
TQORListaPrtMag::TQORListaPrtMag(TDmQORWDWykazy* wykazy, int towId) : Wykazy(wykazy), TowId(towId)
{
}

// The status, warehouse and lot number filters work in the query, while the lots already linked
// are taken out afterwards in memory. PMId alone identifies them here because each row belongs to
// the same goods item.
void TQORListaPrtMag::Wczytaj(int kolumna, bool rosnaco)
{
    Czytaj(u"where P.TowId = :Tow\r\n"_s, {{u"Tow"_s, TowId}});
    if (UkryjPartiePozycji && PartiePozycji != nullptr)
        std::erase_if(FWiersze, [&](const TWierszPrtMag& w) { return PartiePozycji->Contains(w.PMId); });
    Sortuj(kolumna, rosnaco);
}

// Linked lots are not hidden on this path, unlike in Wczytaj.
void TQORListaPrtMag::WczytajWgNumeruPartii(int kolumna, bool rosnaco)
{
    Czytaj(u"where P.NrPartii = :NrWg\r\n"_s, {{u"NrWg"_s, FiltrNumeruPartii.trimmed()}});
    Sortuj(kolumna, rosnaco);
    // Taken after sorting, so with lots of several goods the chosen order decides which goods id
    // is adopted. An empty result leaves the previous TowId in place.
    if (!FWiersze.empty())
        TowId = FWiersze.front().TowId;
}

// The condition must open with "where", since each filter below is appended as a further "and"
// line. The values travel as named parameters and not inside the SQL text.
void TQORListaPrtMag::Czytaj(const QString& warunek, const QVariantMap& parametryWarunku)
{
    // Cleared before the query is opened, so an exception while opening leaves an empty list and
    // not the rows of an earlier load.
    FWiersze.clear();
    QVariantMap parametry = parametryWarunku;
    // The left join keeps a lot whose warehouse has no row in Magazyn; its warehouse name is then
    // null.
    QString sql = u"/* odczyt listy partii towaru */\r\n"
                  "select P.*, M.Nazwa as Magazyn\r\n"
                  "from PrtMag P\r\n"
                  "left join Magazyn M on M.MagId = P.MagId\r\n"_s +
                  warunek;
    switch (FiltrStatusu) {
    case 0:
        // A null reservation counts as zero. With 5 remaining and 5 reserved the free quantity is
        // 0, so the lot is left out here, while case 1 still lists it.
        sql += u"and   P.Status <> 0\r\nand   P.Pozostalo - coalesce(P.Rezerwacja, 0.0) > 0.0\r\n"_s;
        break;
    case 1:
        sql += u"and   P.Status <> 0\r\nand   (P.Pozostalo <> 0.0 or coalesce(P.Rezerwacja, 0.0) <> 0)\r\n"_s;
        break;
    case 2:
        sql += u"and   P.Status <> 0\r\n"_s;
        break;
    case 3:
        sql += u"and   P.Status = 0\r\n"_s;
        break;
    // No status condition at all, so active and deleted lots come together.
    default:
        break;
    }
    // Zero is still a warehouse id to filter by; only negative values switch the condition off.
    if (FiltrMagazynu >= 0) {
        sql += u"and   P.MagId = :Mag\r\n"_s;
        parametry.insert(u"Mag"_s, FiltrMagazynu);
    }
    // WczytajWgNumeruPartii already compares the number through NrWg, so its presence keeps the
    // same condition from being added twice.
    if (!parametry.contains(u"NrWg"_s) && !FiltrNumeruPartii.trimmed().isEmpty()) {
        sql += u"and   P.NrPartii = :Nr\r\n"_s;
        parametry.insert(u"Nr"_s, FiltrNumeruPartii.trimmed());
    }
    // This is the order that remains when the caller sorts by column 0.
    sql += u"order by P.TowId, P.PMId"_s;
    TKMQuery q;
    OtworzZapytanie(*Wykazy->Baza, q, sql, parametry);
    // The fields are looked up by name once, before the loop; the references follow the query from
    // row to row and must not outlive q.
    const TMField& towId = q.FieldByName(u"TowId"_s);
    const TMField& pmId = q.FieldByName(u"PMId"_s);
    const TMField& magId = q.FieldByName(u"MagId"_s);
    const TMField& magazyn = q.FieldByName(u"Magazyn"_s);
    const TMField& status = q.FieldByName(u"Status"_s);
    const TMField& data = q.FieldByName(u"Data"_s);
    const TMField& kolejny = q.FieldByName(u"KolejnyWDniu"_s);
    const TMField& nrPozycji = q.FieldByName(u"NrPozycji"_s);
    const TMField& kontrId = q.FieldByName(u"KontrId"_s);
    const TMField& nrDostawy = q.FieldByName(u"NrDostawy"_s);
    const TMField& nrPartii = q.FieldByName(u"NrPartii"_s);
    const TMField& dataWazn = q.FieldByName(u"DataWazn"_s);
    const TMField& cenaZak = q.FieldByName(u"CenaZak"_s);
    const TMField& stawka = q.FieldByName(u"Stawka"_s);
    const TMField& dostarczono = q.FieldByName(u"Dostarczono"_s);
    const TMField& pozostalo = q.FieldByName(u"Pozostalo"_s);
    const TMField& rezerwacja = q.FieldByName(u"Rezerwacja"_s);
    const TMField& zmiana = q.FieldByName(u"Zmiana"_s);
    for (q.First(); !q.GetEof(); q.Next()) {
        TWierszPrtMag w;
        w.TowId = towId.GetAsInteger();
        w.PMId = pmId.GetAsId();
        w.MagId = magId.GetAsId();
        w.Magazyn = magazyn.GetAsString();
        w.Status = status.GetAsInteger();
        w.Data = Data(data);
        w.KolejnyWDniu = kolejny.GetAsInteger();
        w.NrPozycji = nrPozycji.GetAsId();
        w.KontrId = kontrId.GetAsId();
        w.NrDostawy = nrDostawy.GetAsString();
        w.NrPartii = nrPartii.GetAsString();
        w.DataWazn = Data(dataWazn);
        w.CenaZak = cenaZak.GetAsCurrency();
        w.Stawka = PobierzStawkeVatZPola(stawka);
        w.Dostarczono = dostarczono.GetAsCurrency();
        w.Pozostalo = pozostalo.GetAsCurrency();
        w.Rezerwacja = rezerwacja.GetAsCurrency();
        w.Zmiana = Data(zmiana);
        FWiersze.push_back(std::move(w));
    }
}

void TQORListaPrtMag::Sortuj(int kolumna, bool rosnaco)
{
    // The remembered column and direction stay unchanged too, so PorownajZKluczem keeps comparing
    // by the last real sort.
    if (kolumna == 0)
        return;
    // Both fields are set before sorting because the comparison reads them. Only result 0 counts
    // as "before", so equal rows give false both ways, as std::sort requires.
    KolumnaSortowania = kolumna;
    Rosnaco = rosnaco;
    std::sort(FWiersze.begin(), FWiersze.end(),
              [this](const TWierszPrtMag& a, const TWierszPrtMag& b) { return PorownajZKluczem(a, b) == 0; });
}

// The column comparison comes first, then the tie-breakers, then the direction. Each partial
// result has to be -1, 0 or 1, because the last line shifts it by one to give 0, 1 or 2.
int TQORListaPrtMag::PorownajZKluczem(const TWierszPrtMag& w, const TWierszPrtMag& k) const
{
    int wynik = 0;
    switch (KolumnaSortowania) {
    case 2:
        wynik = PorownajWartosci(w.MagId, k.MagId);
        break;
    case 3:
        wynik = PorownajTekstyPartii(w.Magazyn, k.Magazyn);
        break;
    case 4:
        wynik = PorownajWartosci(w.Status, k.Status);
        break;
    case 5:
        // Comparing the result with 0 reduces it to its sign, which the final shift relies on.
        // Lots of equal date then follow their sequence number within the day.
        wynik = PorownajWartosci(TdtTools::DateCompare(w.Data, k.Data), 0);
        if (wynik == 0)
            wynik = PorownajWartosci(w.KolejnyWDniu, k.KolejnyWDniu);
        break;
    case 6:
        wynik = PorownajTekstyPartii(w.NrDostawy, k.NrDostawy);
        break;
    case 7:
        wynik = PorownajTekstyPartii(w.NrPartii, k.NrPartii);
        break;
    case 8:
        wynik = PorownajWartosci(TdtTools::DateCompare(w.DataWazn, k.DataWazn), 0);
        break;
    case 9:
        wynik = PorownajWartosci(w.CenaZak, k.CenaZak);
        break;
    case 10:
        wynik = PorownajWartosci(w.Stawka, k.Stawka);
        break;
    case 11:
        wynik = PorownajWartosci(w.Dostarczono, k.Dostarczono);
        break;
    case 12:
        wynik = PorownajWartosci(w.Pozostalo, k.Pozostalo);
        break;
    case 13:
        wynik = PorownajWartosci(w.Rezerwacja, k.Rezerwacja);
        break;
    case 14:
        // Uses the stored amounts, while PodajDostepne subtracts rounded ones. With 1.0004
        // remaining and 0.0006 reserved the order sees 0.9998, but the cell shows 1.000 - 0.001 =
        // 0.999.
        wynik = PorownajWartosci(w.Pozostalo - w.Rezerwacja, k.Pozostalo - k.Rezerwacja);
        break;
    case 15:
        wynik = PorownajWartosci(TdtTools::DateCompare(w.Zmiana, k.Zmiana), 0);
        // Rows that DateCompare holds equal are separated by the full value of the change time.
        if (wynik == 0)
            wynik = PorownajWartosci(w.Zmiana, k.Zmiana);
        break;
    default:
        wynik = PorownajWartosci(w.PMId, k.PMId);
        break;
    }
    if (wynik == 0)
        wynik = PorownajWartosci(w.PMId, k.PMId);
    if (wynik == 0)
        wynik = PorownajWartosci(w.MagId, k.MagId);
    // Reversed after the tie-breakers, so a descending list also runs its ties from the highest
    // PMId. Warehouses 2 and 5 in column 2 give -1, thus 0 ascending, and 1, thus 2 descending.
    if (!Rosnaco)
        wynik = -wynik;
    return wynik + 1;
}

int TQORListaPrtMag::PodajPMId(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->PMId : -1;
}

int TQORListaPrtMag::PodajMagId(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->MagId : -1;
}

// The bounds check that the row readers share. The pointer leads into the vector, so it must not
// be kept across a load or a sort.
const TWierszPrtMag* TQORListaPrtMag::PodajWiersz(int indeks) const
{
    return indeks >= 0 && indeks < int(FWiersze.size()) ? &FWiersze[indeks] : nullptr;
}

QString TQORListaPrtMag::PodajMagazyn(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->Magazyn : QString();
}

int TQORListaPrtMag::PodajStatus(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->Status : 0;
}

TDateTime TQORListaPrtMag::PodajDate(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->Data : TDateTime();
}

QString TQORListaPrtMag::PodajNrDostawy(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->NrDostawy : QString();
}

QString TQORListaPrtMag::PodajNrPartii(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->NrPartii : QString();
}

TDateTime TQORListaPrtMag::PodajDateWaznosci(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->DataWazn : TDateTime();
}

Currency TQORListaPrtMag::PodajCeneZak(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    // Rounding comes before the floor at zero, so a stored -1.5 is given as 0.
    return w ? std::max(w->CenaZak.Round(4), Currency()) : Currency();
}

int16_t TQORListaPrtMag::PodajStawke(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? int16_t(w->Stawka) : int16_t(-1);
}

Currency TQORListaPrtMag::PodajDostarczono(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? std::max(w->Dostarczono.Round(3), Currency()) : Currency();
}

Currency TQORListaPrtMag::PodajPozostalo(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->Pozostalo.Round(3) : Currency();
}

Currency TQORListaPrtMag::PodajRezerwacje(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->Rezerwacja.Round(3) : Currency();
}

Currency TQORListaPrtMag::PodajDostepne(int indeks) const
{
    // Negative when more is reserved than remains: 2.000 - 3.000 gives -1.000. Outside the list
    // both parts are zero, and so is the result.
    return PodajPozostalo(indeks) - PodajRezerwacje(indeks);
}

TDateTime TQORListaPrtMag::PodajZmiane(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->Zmiana : TDateTime();
}

// Column numbers match those of PorownajZKluczem, so a column added or renumbered has to change in
// both, and in PodajNumerKolumnyPartii if it has a header name.
QString TQORListaPrtMag::PodajTekstKolumny(int kolumna, int indeks) const
{
    // A date value below 0.1 stands for no date and gives an empty cell.
    auto data = [](TDateTime d, int format) { return d.Value() < 0.1 ? QString() : TdtTools::ToString(d, format); };
    auto ilosc = [](Currency x) { return FormatujIlosc(3, false, x); };
    switch (kolumna) {
    case 1:
        return QString::number(TowId) + u'/' + QString::number(PodajPMId(indeks));
    case 2:
        return QString::number(PodajMagId(indeks));
    case 3:
        return PodajMagazyn(indeks);
    case 4:
        return NazwaStatusuPartii(PodajStatus(indeks), false);
    case 5:
        return data(PodajDate(indeks), TdtTools::dtfDate);
    case 6:
        return PodajNrDostawy(indeks);
    case 7:
        return PodajNrPartii(indeks);
    case 8:
        return data(PodajDateWaznosci(indeks), TdtTools::dtfDate);
    case 9:
        return FormatujCene(false, PodajCeneZak(indeks));
    case 10:
        return FormatujStawkeVat(PodajStawke(indeks), true);
    case 11:
        return ilosc(PodajDostarczono(indeks));
    case 12:
        return ilosc(PodajPozostalo(indeks));
    case 13:
        return ilosc(PodajRezerwacje(indeks));
    case 14:
        return ilosc(PodajDostepne(indeks));
    case 15:
        return data(PodajZmiane(indeks), TdtTools::dtfDateTime);
    default:
        return {};
    }
}

namespace
{
// The function-local static is created on first use, so a factory can be registered during static
// initialisation of another unit, whatever the order.
TFabrykaOknaWyboruPartii& FabrykaOknaWyboru()
{
    static TFabrykaOknaWyboruPartii fabryka;
    return fabryka;
}

// The variable exists only for the registration its initialiser performs. The lambda looks at the
// factory when it is called, so it sees one set later.
[[maybe_unused]] const bool ZgloszonyPunktFabrykaOknaWyboru = PunktyRejestracji::Zglos(
    QStringLiteral("UstawOknoWyboruPartii"), [] { return bool(FabrykaOknaWyboru()); });
} // namespace

void UstawOknoWyboruPartii(TFabrykaOknaWyboruPartii fabryka)
{
    FabrykaOknaWyboru() = std::move(fabryka);
}

// The order matters: the stored settings are loaded before the controls are adjusted, and the lot
// is selected just before the modal display.
void TQORListaPrtMag::PokazWOknieWyboru(int pmId)
{
    if (!FabrykaOknaWyboru())
        return;
    const QString klucz = u"Okna\\ListaPartiiMag"_s;
    // The window goes with the scope, also when the user's work in it ends in an exception.
    std::unique_ptr<TOknoWyboruPartii> okno = FabrykaOknaWyboru()(*this);
    okno->WczytajUstawienia(klucz);
    okno->DostosujWszystkieKontrolki();
    okno->UstawNaPartii(pmId);
    okno->PokazModalnie();
    // Reached only when the modal display returns normally; after an exception the stored settings
    // stay as they were.
    okno->ZapiszUstawienia(klucz);
}

// Names are matched exactly, including letter case. The 0 for an unknown name suits Sortuj, which
// then leaves the order alone.
int PodajNumerKolumnyPartii(const QString& nazwa)
{
    static const std::pair<const char16_t*, int> kolumny[] = {
        {u"PMId", 1},    {u"Magazyn", 3}, {u"NrPartii", 7}, {u"DataWazn", 8},     {u"Data", 5},
        {u"NrDost", 6},  {u"CenaZak", 9}, {u"Stawka", 10},  {u"Dostarczono", 11}, {u"Pozostalo", 12}};
    for (const auto& [tekst, numer] : kolumny)
        if (nazwa == QString::fromUtf16(tekst))
            return numer;
    const QString sekcja = u"QorWyDok_UQorPrMg"_s;
    // These two header names come from a text lookup with a default, so they are compared at run
    // time and not kept in the fixed table.
    if (nazwa == TMLgTools::GetString(sekcja, u"Kolumna2ifANazwaKo"_s, u"Rezerwacja"_s))
        return 13;
    if (nazwa == TMLgTools::GetString(sekcja, u"Kolumna2ifANazwaKo_00001"_s, u"Dostepne"_s))
        return 14;
    return 0;
}
