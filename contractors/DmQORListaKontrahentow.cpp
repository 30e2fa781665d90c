/*
 * Builds the SQL statement behind a list of contractors and turns its rows into readable texts.
 * The kind, status, tax and goods filters held in the object are read by UtworzZapytanie, which
 * joins the columns from Kolumny, the where conditions and the order into one text and hands it to
 * UstawSQL for binding, so the filters must be set before it runs. Many traits of a contractor are
 * rows of KontrOpis told apart by the number in Znaczenie; the pivot in Kolumny and the exists
 * conditions use the same numbers and have to change together. After opening, PoOtwarciu drops
 * rows that the statement could not exclude, and TekstKolumny words the coded columns of the
 * current row.
 */
#include "contractors/DmQORListaKontrahentow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/KartyLojKontrahenta.h"
#include "contractors/SlownikiKontrahenta.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/DaneOsobFizycznych.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace DmQORListaKontrahentow_detail
{

// The section in which captions are looked up; each lookup also brings a Polish text as its
// default.
const QString Sekcja = u"QorWyDok_DQorLiKo"_s;
// Put before each optional condition. This works because UtworzZapytanie writes a where clause
// first, whatever the activity filter is.
const QString I = u"\r\nand   "_s;

// Names that may be pasted into the order by clause as they stand. Each must be a column or alias
// that Kolumny yields, apart from Adres, which UtworzZapytanie replaces with town and street.
const char16_t* const PolaSortowania[] = {
    u"KontrId",  u"Nazwa",     u"Skrot",         u"Staly",        u"Osoba",       u"Dostawca",
    u"Odbiorca", u"NIP",       u"NrSklepu",      u"NazwaKraju",   u"KontrNazwaKraju", u"NrSeryjny",
    u"KodKarty", u"NrAnalityki", u"KodKontr",    u"Adres",        u"Ulica",       u"NrDomu",
    u"NrLokalu", u"Poczta",    u"Gmina",         u"Powiat",       u"Miasto",      u"Wojewodztwo",
    u"Rezerwa2", u"Wiek",      u"DataUrodzenia", u"EMail",        u"Telefon",     u"Zmiana",
    u"Bank",     u"Konto",     u"Kod",           u"PochodzenieKthSklepInt", u"PodatnikVat", u"PodatnikUE",
    u"PodatnikNonUE",
};

// Without a text it asks only whether the contractor has a description of that code, whatever it
// says. Istnieje(130, "1") ends in "KO.Znaczenie = 130 and KO.Tekst = '1')". The text goes between
// the quotes unchanged; the calls here pass just the literals 0, 1 and 2.
QString Istnieje(int kod, const QString& tekst = {})
{
    return u"exists (select KO.KontrId from KontrOpis KO where KO.KontrId = K.KontrId and KO.Znaczenie = %1%2)"_s.arg(
        QString::number(kod), tekst.isEmpty() ? QString() : u" and KO.Tekst = '%1'"_s.arg(tekst));
}

// With a text this is also true for a contractor who has no such description at all:
// NieIstnieje(130, "0") keeps those with no row 130 as well as those whose row says 1 or 2.
QString NieIstnieje(int kod, const QString& tekst = {})
{
    return u"not "_s + Istnieje(kod, tekst);
}

// Ids written as decimal numbers, 16 on a line.
QString ListaLiczb(const std::vector<int>& liczby, const QString& wciecie)
{
    // An empty vector gives an empty text, which would leave "in ()" in the statement, so the
    // callers make sure there is at least one number.
    QString wynik;
    for (std::size_t i = 0; i < liczby.size(); ++i) {
        // The separator goes before a number, so none trails. With 17 numbers the line break falls
        // before the last one, at i = 16.
        if (i > 0)
            wynik += i % 16 == 0 ? u",\r\n"_s + wciecie : u", "_s;
        wynik += QString::number(liczby[i]);
    }
    return wynik;
}

// The default answers both when there are no registers and when the parameter is not found;
// otherwise any value but 0 means yes.
bool Parametr(TDmQORWDWykazy* wykazy, int numer, bool domyslny)
{
    const TMCfgParam* p = wykazy ? wykazy->PodajParametr(numer, false) : nullptr;
    return p ? p->GetAsInteger() != 0 : domyslny;
}

} // namespace DmQORListaKontrahentow_detail

namespace listaKth = DmQORListaKontrahentow_detail;

// The fields are added before the text handlers are attached, because FieldByName has to find
// them. The registers may be null, and then the list is not limited to a supervisor's shops.
TDmQORListaKontrahentow::TDmQORListaKontrahentow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania), FiltrPodatnika(std::make_unique<TMacSetOfIntegers>()),
      KolumnyParametrow(std::make_unique<TMacSetOfIntegers>())
{
    // Literals rather than texts made anew: a goods item's supplier list is built for every goods item an import
    // saves.
    static const QString calkowite[] = {u"KontrId"_s,   u"Staly"_s,   u"Osoba"_s,   u"Dostawca"_s, u"Odbiorca"_s,
                                        u"Producent"_s, u"Aktywny"_s, u"SklepId"_s, u"NrSklepu"_s};
    // Several of these hold numbers or dates but come from the text column of KontrOpis, so they
    // stay text here and are converted only when shown or written.
    static const QString teksty[] = {
        u"Zmiana"_s,        u"Nazwa"_s,       u"Skrot"_s,           u"NIP"_s,
        u"KodKarty"_s,      u"Rezerwa2"_s,    u"Bank"_s,            u"Konto"_s,
        u"NrSeryjny"_s,     u"NazwaKraju"_s,  u"KontrNazwaKraju"_s, u"Kod"_s,
        u"Ulica"_s,         u"Miasto"_s,      u"NrAnalityki"_s,     u"KodKontr"_s,
        u"NrDomu"_s,        u"NrLokalu"_s,    u"Poczta"_s,          u"Gmina"_s,
        u"Powiat"_s,        u"Wojewodztwo"_s, u"Wiek"_s,            u"DataUrodzenia"_s,
        u"TypDokOdbiorcy"_s, u"PochodzenieKthSklepInt"_s, u"DomyslneZobowDost"_s, u"DomyslneZobowOdb"_s,
        u"PodatnikVat"_s,   u"PodatnikUE"_s,  u"PodatnikNonUE"_s,   u"DataWykresleniaVat"_s,
        u"Diff7"_s,         u"EMail"_s,       u"Telefon"_s,         u"Adres"_s};
    // Columns whose raw value is a code, or which are put together from others. A name added here
    // must also be in one of the two lists above and needs its own branch in TekstKolumny, or the
    // raw text is shown.
    static const QString opisane[] = {u"Dostawca"_s,         u"Odbiorca"_s,          u"Staly"_s,
                                      u"Osoba"_s,            u"Rezerwa2"_s,          u"DataUrodzenia"_s,
                                      u"PochodzenieKthSklepInt"_s, u"DomyslneZobowDost"_s, u"DomyslneZobowOdb"_s,
                                      u"PodatnikVat"_s,      u"PodatnikUE"_s,        u"PodatnikNonUE"_s,
                                      u"Adres"_s};
    for (const QString& pole : calkowite)
        Query->GetFields().Add(pole, ftInteger);
    for (const QString& pole : teksty)
        Query->GetFields().Add(pole, ftString);
    // With all eight numbers present UtworzZapytanie adds no taxpayer condition, so a new list
    // starts unfiltered in this respect.
    UstawPelnyFiltrPodatnika();
    // Every connection here reports one of the kinds (3) under which a supervisor sees only his shops.
    OgraniczenieDoSklepowOpiekuna = wykazy != nullptr && wykazy->Baza != nullptr && wykazy->PodajSklepyOpiekuna(nullptr);
    // The name is captured by value because the handler is called long after this loop has ended.
    for (const QString& pole : opisane)
        Query->FieldByName(pole).SetOnGetText(
            [this, nazwa = pole](TMField&, QString& tekst, bool) { tekst = TekstKolumny(nazwa); });
}

TDmQORListaKontrahentow::~TDmQORListaKontrahentow() = default;

// Sets every flag of the kinds anew, so nothing remains of the previous kind. Kind 3 is suppliers,
// regular customers and recipients together, while 4 is regular customers alone. A number outside
// 0 to 9 leaves all the flags off, which UtworzZapytanie turns into an empty list.
void TDmQORListaKontrahentow::UstawRodzajListy(int rodzaj)
{
    RodzajListy = rodzaj;
    PokazDostawcow = rodzaj == 0 || rodzaj == 1 || rodzaj == 3;
    PokazStalychKlientow = rodzaj == 0 || rodzaj == 2 || rodzaj == 3 || rodzaj == 4;
    PokazOdbiorcow = rodzaj == 0 || rodzaj == 2 || rodzaj == 3;
    PokazProducentow = rodzaj == 0 || rodzaj == 5;
    PokazSklepy = rodzaj == 0 || rodzaj == 6;
    // The remaining contractors exclude employees, and kind 0 leaves PokazPracownikow off, so a
    // contractor whose only mark is that of an employee appears only under kind 9.
    PokazPozostalych = rodzaj == 0;
    PokazZNumeremCentraliPelvino = rodzaj == 0;
    PokazOdbiorcowSklepuInternetowego = rodzaj == 0;
    PokazOdbiorcowPlatnikow = rodzaj == 7;
    PokazDostawcowPlatnikow = rodzaj == 8;
    PokazPracownikow = rodzaj == 9;
}

// With true the statement gets "K.Staly in (1)"; with false all five statuses are on and the
// condition disappears.
void TDmQORListaKontrahentow::UstawTylkoStali(bool tylko)
{
    PokazStalych = true;
    PokazTymczasowych = PokazUmowy = PokazZatwierdzonychWCentrali = PokazUmowyCentrali = !tylko;
}

// Numbers 0 to 3 are the VAT statuses, 4 and 5 the active and inactive state under code 127, 6 and
// 7 the same under code 129. UtworzZapytanie knows the full set by its count of 8, so a new number
// means changing that limit too.
void TDmQORListaKontrahentow::UstawPelnyFiltrPodatnika()
{
    FiltrPodatnika->Clear();
    for (int i = 0; i < 8; ++i)
        FiltrPodatnika->Add(i);
}

// UtworzZapytanie asks this method instead of reading FiltrOsob, so a value set earlier has no
// effect for a user without the right to see persons.
int TDmQORListaKontrahentow::PodajFiltrOsob()
{
    return TDaneOsobFizycznych::CzyWidzi(*PodajBazeDanych()) ? FiltrOsob : 1;
}

bool TDmQORListaKontrahentow::CzyMoznaZmienicFiltrOsob()
{
    return TDaneOsobFizycznych::CzyWidzi(*PodajBazeDanych()) && CzyZmianaFiltruOsob;
}

// Fills only the text fields; the last set is left as it came. A name given with an extra SQL
// expression is compared through that expression.
void TDmQORListaKontrahentow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                                 TQORPolaFiltrowane&)
{
    rodzajFiltru = 0;
    const auto tekst = [](const char16_t* id, const char16_t* domyslny) {
        return TMLgTools::GetString(listaKth::Sekcja, QString::fromUtf16(id), QString::fromUtf16(domyslny));
    };
    tekstowe.Dodaj(u"Nazwa"_s, tekst(u"zDosAPolaTekDodajDostrue_00003", u"Nazwa kontrahenta"), true);
    tekstowe.Dodaj(u"Skrot"_s, tekst(u"zDosAPolaTekDodajDostrue_00004", u"Nazwa skrócona"), true);
    tekstowe.Dodaj(u"NIP"_s, u"NIP"_s);
    tekstowe.Dodaj(u"NrAnalityki"_s, tekst(u"zDosAPolaTekDodajDostrue_00005", u"Nr analityki"), true);
    tekstowe.Dodaj(u"EMail"_s, u"EMail"_s);
    tekstowe.Dodaj(u"Telefon"_s, u"Telefon"_s);
    tekstowe.Dodaj(u"KodKontr"_s, tekst(u"DosAPolaTekDodajDosfalse_00007", u"Kod kontrahenta"));
    // The card code, the country names and the descriptions are not columns of the contractor: the filter
    // compares them inside the surroundings that WarunekPolaFiltru gives, or in the descriptions' pivot.
    tekstowe.Dodaj(u"KodKarty"_s, tekst(u"DosAPolaTekDodajDosfalse_00008", u"Kod karty st. klienta"), false,
                   u"KL.KodKarty"_s);
    // These names serve as their own captions and are not looked up for translation.
    for (const char* pole : {"Bank", "Konto", "Ulica", "NrDomu", "NrLokalu", "Kod", "Poczta", "Miasto"})
        tekstowe.Dodaj(QString::fromLatin1(pole), QString::fromLatin1(pole));
    // The prefix O is the alias of the pivot joined in Kolumny. A condition on such a field works
    // only while that join is in the statement.
    tekstowe.Dodaj(u"Gmina"_s, tekst(u"DosAPolaTekDodajDosfalse_00009", u"Gmina"), false, u"O.Gmina"_s);
    tekstowe.Dodaj(u"Powiat"_s, tekst(u"DosAPolaTekDodajDosfalse_00010", u"Powiat"), false, u"O.Powiat"_s);
    tekstowe.Dodaj(u"Wojewodztwo"_s, tekst(u"DosAPolaTekDodajDosfalse_00011", u"Województwo"), false,
                   u"O.Wojewodztwo"_s);
    // Both country fields compare KR.Nazwa; only the field name tells WarunekPolaFiltru whether
    // the contractor's own country or that of his shop is meant.
    tekstowe.Dodaj(u"KontrNazwaKraju"_s, tekst(u"DosAPolaTekDodajDosfalse_00012", u"Nazwa kraju"), false,
                   u"KR.Nazwa"_s);
    tekstowe.Dodaj(u"NazwaKraju"_s, tekst(u"SpiszDosAPolaTekDodajDos_00001", u"Nazwa kraju sklepu"), false,
                   u"KR.Nazwa"_s);
    // Parameter 522 also decides whether Kolumny lists this column and whether it can be sorted
    // by; the three places have to agree.
    if (listaKth::Parametr(Wykazy, 522, false))
        tekstowe.Dodaj(u"NrSeryjnyCentraliPV"_s, tekst(u"DosAPolaTekDodajDosfalse_00013", u"Centrala Pelvino"), false,
                       u"O.NrSeryjnyCentraliPV"_s);
}

// The two texts go around the comparison the filter writes, which lands between "where" and the
// rest. For a field not named here they stay as they came, and the comparison stands alone.
void TDmQORListaKontrahentow::WarunekPolaFiltru(QString& przed, QString& po, const QString& pole)
{
    if (pole.compare(u"KodKarty"_s, Qt::CaseInsensitive) == 0) {
        // A card counts only through an active loyalty account of this contractor, so the code of
        // a card on a closed account finds nobody.
        przed = u"exists (select KO.KontoId from KartaLoj KL, KontoLoj KO where "_s;
        po = u"\r\n and KO.KontoId = KL.KontoId and KO.Aktywne <> 0 and KO.KontrId = K.KontrId)"_s;
    } else if (pole.compare(u"NazwaKraju"_s, Qt::CaseInsensitive) == 0) {
        // S comes from an outer join, so for a contractor who is not a shop S.KrajId is null and
        // the exists finds nothing.
        przed = u"exists (select KR.KrajId from Kraj KR where KR.KrajId = S.KrajId and "_s;
        po = u")"_s;
    } else if (pole.compare(u"KontrNazwaKraju"_s, Qt::CaseInsensitive) == 0) {
        przed = u"exists (select KR.KrajId from Kraj KR where KR.KrajId = K.KontrKrajId and "_s;
        po = u")"_s;
    }
}

namespace DmQORListaKontrahentow_detail
{
// The column's own form of a sortable name, or an empty text: the fixed columns, the head-office serial while
// its column is listed, and "KPWTekst" with the id of a parameter whose value columns are listed.
QString KolumnaSortowania(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& kolumnyParametrow, const QString& nazwa)
{
    // The spelling from the table is returned, not the caller's, so later comparisons and the
    // statement see a single form of each name.
    for (const char16_t* pole : PolaSortowania)
        if (nazwa.compare(QString::fromUtf16(pole), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(pole);
    const QString centrala = u"NrSeryjnyCentraliPV"_s;
    if (nazwa.compare(centrala, Qt::CaseInsensitive) == 0 && Parametr(wykazy, 522, false))
        return centrala;
    // The prefix has 8 characters and the rest must be digits only, so a sign or a letter is
    // refused, as is a number too large for an int. If parameter 12 is listed, " kpwtekst 012"
    // becomes "KPWTekst12", exactly the alias that Kolumny gives the column.
    const QString t = nazwa.trimmed();
    const QString prefiks = u"KPWTekst"_s;
    if (t.left(8).compare(prefiks, Qt::CaseInsensitive) != 0)
        return {};
    const QString numer = t.mid(8).trimmed();
    bool ok = !numer.isEmpty() && std::all_of(numer.begin(), numer.end(), [](QChar c) { return c.isDigit(); });
    const int parametr = ok ? numer.toInt(&ok) : -1;
    return ok && kolumnyParametrow.Contains(parametr) ? prefiks + QString::number(parametr) : QString();
}
} // namespace DmQORListaKontrahentow_detail

bool TDmQORListaKontrahentow::CzyPoleSortowania(const QString& nazwa)
{
    return !listaKth::KolumnaSortowania(Wykazy, *KolumnyParametrow, nazwa).isEmpty();
}

void TDmQORListaKontrahentow::UstawPoleSortowania(const QString& nazwa)
{
    // An unknown name is passed on unchanged. It does no harm to the order, as UtworzZapytanie
    // checks the name again and falls back to the contractor's id.
    const QString kolumna = listaKth::KolumnaSortowania(Wykazy, *KolumnyParametrow, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(kolumna.isEmpty() ? nazwa : kolumna);
}

// Returns the select list with its from clause and joins, ending just before the where clause.
// Both joins are outer: a contractor without a shop or without descriptions still has his row,
// with nulls in those columns.
QString TDmQORListaKontrahentow::Kolumny() const
{
    namespace d = listaKth;
    // A count needs the rows, not their columns: the shop row joins by its key and the descriptions by the
    // contractor they group on, so neither changes how many rows there are, and the pass over every
    // description is spared. A context filter may name a column of either, so it keeps them.
    if (TylkoLiczba && FiltryKontekstowe.empty())
        return u"select K.KontrId\r\nfrom Kontrahent K left outer join Sklep S on (K.KontrId = S.SklepId)\r\n"_s;
    // Each piece of the list ends with a comma, so the optional columns can be left out freely;
    // K.EMail and K.Telefon, which are always there, close it.
    QString k = u"select K.KontrId, K.Zmiana, K.Nazwa, K.Skrot, K.NIP, K.KodKarty, K.Staly, K.Osoba, K.Dostawca,\r\n"
                " K.Odbiorca, K.Producent, K.Aktywny, K.Rezerwa2, K.Bank, K.Konto,\r\n"
                " S.SklepId, S.NrSklepu, S.NrSeryjny,\r\n"
                " (select KR.Nazwa from Kraj KR where KR.KrajId = S.KrajId) as NazwaKraju,\r\n"
                " (select KR.Nazwa from Kraj KR where KR.KrajId = K.KontrKrajId) as KontrNazwaKraju,\r\n"
                " K.Kod, K.Ulica, K.Miasto, K.NrAnalityki, K.KodKontr, K.NrDomu, K.NrLokalu, K.Poczta,\r\n"_s;
    // The names must match aliases of the pivot below, because they are read from it as O.Gmina,
    // O.Powiat and so on.
    const std::pair<int, const char16_t*> opisy[] = {
        {117, u"Gmina"}, {116, u"Powiat"}, {115, u"Wojewodztwo"}, {5, u"Wiek"}, {119, u"DataUrodzenia"},
        {141, u"TypDokOdbiorcy"}};
    for (const auto& [kod, nazwa] : opisy)
        k += u" O.%1,\r\n"_s.arg(QString::fromUtf16(nazwa));
    // The price, discount and Narzucany columns make sense only for the goods item's linked
    // suppliers. In that mode the where clause keeps just the contractors who have a Dostawca row
    // for the item. A negative TowarId means that no item is set.
    if (PowiazanieZTowarem == 0 && TowarId >= 0)
        k += u" (select D.CenaZak from Dostawca D where D.KontrId = K.KontrId and D.TowId = :TowarId) as ZDO,\r\n"
             " (select D.RabatOdWart from Dostawca D where D.KontrId = K.KontrId and D.TowId = :TowarId) as ZmianaZDO,\r\n"
             " (select D.Narzucany from Dostawca D where D.KontrId = K.KontrId and D.TowId = :TowarId) as Narzucany,\r\n"_s;
    // Three columns for each listed parameter, all read through the same tail, so a contractor
    // with several values shows the one with the lowest Kolejnosc. Parameter 12 gives KPWTekst12
    // to show, KPWKolejnosc12 to sort by and KPWId12.
    for (int p : KolumnyParametrow->Values()) {
        const QString z = u"from KthParWartosc KPW join KthWartosc KW on KW.KPWId = KPW.KPWId "
                          "where KPW.KthParId = %1 and KW.KontrId = K.KontrId order by KPW.Kolejnosc limit 1)"_s.arg(p);
        k += u" (select KPW.Tekst %1 as KPWTekst%2,\r\n (select KPW.Kolejnosc %1 as KPWKolejnosc%2,\r\n"
             " (select KPW.KPWId %1 as KPWId%2,\r\n"_s.arg(z, QString::number(p));
    }
    if (d::Parametr(Wykazy, 522, false))
        k += u" O.NrSeryjnyCentraliPV,\r\n"_s;
    // A missing taxpayer description reads as '1', active, just as the conditions on
    // FiltrPodatnika treat it. The removal date stays null when there is none.
    k += u" O.PochodzenieKthSklepInt, O.DomyslneZobowDost, O.DomyslneZobowOdb,\r\n"
         " coalesce(O.PodatnikVat, '1') as PodatnikVat, coalesce(O.PodatnikUE, '1') as PodatnikUE,\r\n"
         " coalesce(O.PodatnikNonUE, '1') as PodatnikNonUE, O.DataWykresleniaVat,\r\n"_s;
    // A check older than a week is stale; the eight digits compare as the date they spell.
    if (d::Parametr(Wykazy, 96, true))
        k += u" case when O.SprawdzenieVat is null or datalength(SetNumberOnly(O.SprawdzenieVat)) <> 8 then '2'\r\n"
             "   when SetNumberOnly(O.SprawdzenieVat) >= :Diff7Od then '1' else '0' end as Diff7,\r\n"_s;
    else
        k += u" '2' as Diff7,\r\n"_s;
    // The descriptions of every row in one pass over KontrOpis rather than a lookup per column and row.
    const std::pair<int, const char16_t*> kolumnyOpisow[] = {
        {117, u"Gmina"}, {116, u"Powiat"}, {115, u"Wojewodztwo"}, {5, u"Wiek"}, {119, u"DataUrodzenia"},
        {141, u"TypDokOdbiorcy"}, {125, u"NrSeryjnyCentraliPV"}, {126, u"PochodzenieKthSklepInt"},
        {136, u"DomyslneZobowDost"}, {137, u"DomyslneZobowOdb"}, {130, u"PodatnikVat"}, {127, u"PodatnikUE"},
        {129, u"PodatnikNonUE"}, {144, u"DataWykresleniaVat"}, {133, u"SprawdzenieVat"}};
    // The pivot's columns and its list of codes are built from the same pairs, so a new pair
    // extends both. Grouping by contractor leaves one row each, which keeps the join from
    // multiplying contractors.
    QStringList przestawienie, kody;
    for (const auto& [kod, nazwa] : kolumnyOpisow) {
        // For 130 this is "max(case when Znaczenie = 130 then Tekst end) as PodatnikVat". It is
        // null when the contractor has no such row, and the greatest text when there are several.
        przestawienie << u"max(case when Znaczenie = %1 then Tekst end) as %2"_s.arg(QString::number(kod),
                                                                                      QString::fromUtf16(nazwa));
        kody << QString::number(kod);
    }
    k += u" K.EMail, K.Telefon\r\n"
         "from Kontrahent K left outer join Sklep S on (K.KontrId = S.SklepId)\r\n"
         "left outer join (select KontrId,\r\n "_s +
         przestawienie.join(u",\r\n "_s) + u"\r\n from KontrOpis where Znaczenie in ("_s + kody.join(u", "_s) +
         u")\r\n group by KontrId) O on (O.KontrId = K.KontrId)\r\n"_s;
    return k;
}

// The pieces are joined with "or", so one matching kind is enough, and the caller has to put
// brackets around the whole. With no flag set the text is empty; UtworzZapytanie rules that out
// beforehand.
QString TDmQORListaKontrahentow::WarunekRodzajow() const
{
    namespace d = listaKth;
    const QString kontoLoj = u"exists (select KontoId from KontoLoj where KontrId = K.KontrId and Aktywne <> 0)"_s;
    const QString sklep = u"exists (select SklepId from Sklep where SklepId = K.KontrId)"_s;
    QStringList w;
    if (PokazDostawcow)
        w << u"(K.Dostawca <> 0)"_s;
    // A regular customer is known either by a filled card code on his own record or by an active
    // loyalty account, as StaliKlienciWgKoduKarty says.
    if (PokazStalychKlientow)
        w << (StaliKlienciWgKoduKarty ? u"(K.KodKarty is not null and K.KodKarty <> '')"_s : u"("_s + kontoLoj + u")"_s);
    if (PokazOdbiorcow)
        w << u"(K.Odbiorca <> 0)"_s;
    if (PokazProducentow)
        w << u"(K.Producent <> 0)"_s;
    if (PokazSklepy)
        w << sklep;
    if (PokazPracownikow)
        w << d::Istnieje(140, u"1"_s);
    // Contractors with none of the basic roles: not supplier, recipient, producer, employee or
    // shop, and without an active loyalty account. The account is tested here even when regular
    // customers are chosen by card code.
    if (PokazPozostalych)
        w << u"(K.Dostawca = 0 and not "_s + kontoLoj + u" and K.Odbiorca = 0 and K.Producent = 0 and "_s +
                 d::NieIstnieje(140, u"1"_s) + u" and not "_s + sklep + u")"_s;
    if (PokazOdbiorcowPlatnikow)
        w << u"(K.Odbiorca <> 0 and "_s + d::Istnieje(123) + u")"_s;
    if (PokazDostawcowPlatnikow)
        w << u"(K.Dostawca <> 0 and "_s + d::Istnieje(124) + u")"_s;
    if (PokazZNumeremCentraliPelvino)
        w << d::Istnieje(125);
    // Adds no rows while PokazOdbiorcow is on, since that piece already takes every recipient.
    if (PokazOdbiorcowSklepuInternetowego)
        w << u"(K.Odbiorca <> 0 and "_s + d::Istnieje(126) + u")"_s;
    return w.join(u" or\r\n       "_s);
}

// The filter's numbers differ from those of PodajTekstStatusuPodatnika: here 0 is active, 1
// exempt, 2 not registered and 3 removed, while there active is 1, exempt 2 and not registered 0.
// A contractor without description 130 counts as active.
QString TDmQORListaKontrahentow::WarunekStatusuVat()
{
    namespace d = listaKth;
    const auto& f = *FiltrPodatnika;
    QStringList czesci;
    // True for every row, yet it must not be left empty: the groups are joined with "or", so with
    // all four VAT statuses and only part of the others chosen, everyone has to pass.
    if (f.Contains(0) && f.Contains(1) && f.Contains(2) && f.Contains(3))
        return u"("_s + d::NieIstnieje(130) + u" or "_s + d::Istnieje(130) + u")"_s;
    // Active and exempt together are everything but text 0, including contractors with no
    // description, so one test replaces three.
    if (f.Contains(0) && f.Contains(1))
        czesci << d::NieIstnieje(130, u"0"_s);
    else {
        if (f.Contains(0))
            czesci << u"("_s + d::Istnieje(130, u"1"_s) + u" or "_s + d::NieIstnieje(130) + u")"_s;
        if (f.Contains(1))
            czesci << d::Istnieje(130, u"2"_s);
    }
    // Text 0 alone does not separate the unregistered from the removed; the presence of
    // description 144, the removal date, does.
    if (f.Contains(2))
        czesci << u"("_s + d::Istnieje(130, u"0"_s) + u" and "_s + d::NieIstnieje(144) + u")"_s;
    if (f.Contains(3))
        czesci << d::Istnieje(144);
    return czesci.join(u" or "_s);
}

namespace DmQORListaKontrahentow_detail
{
// Builds the condition for one pair of states kept under one code. A missing description counts as
// active, so only the inactive state needs an explicit 0. With both numbers chosen the result is
// true for every row; with neither it is empty and the caller skips the group.
QString WarunekCzynnego(const TMacSetOfIntegers& f, int czynny, int nieczynny, int kod)
{
    if (f.Contains(czynny) && f.Contains(nieczynny))
        return u"("_s + Istnieje(kod) + u" or "_s + NieIstnieje(kod) + u")"_s;
    if (f.Contains(czynny))
        return u"("_s + Istnieje(kod, u"1"_s) + u" or "_s + NieIstnieje(kod) + u")"_s;
    if (f.Contains(nieczynny))
        return Istnieje(kod, u"0"_s);
    return {};
}
} // namespace DmQORListaKontrahentow_detail

QString TDmQORListaKontrahentow::WarunekStatusuUE()
{
    return listaKth::WarunekCzynnego(*FiltrPodatnika, 4, 5, 127);
}

QString TDmQORListaKontrahentow::WarunekStatusuNonUE()
{
    return listaKth::WarunekCzynnego(*FiltrPodatnika, 6, 7, 129);
}

// Conditions are only ever added with "and", so each filter narrows the list further. Parameters
// are left as names in the text and get their values in UstawSQL.
void TDmQORListaKontrahentow::UtworzZapytanie()
{
    namespace d = listaKth;
    // Set when the filters admit no contractor at all. The statement is still built to its end,
    // and the flag goes to SetOpenEmpty.
    bool pusta = false;
    QString sql = OznaczZapytanie ? u"/* Wczytywanie kontrahentow */\r\n"_s : QString();
    sql += Kolumny();
    // 0 takes the active, 1 the inactive and any other value both. The comparison of the column
    // with itself is there to give the later conditions a where clause to follow.
    sql += FiltrAktywnosci == 0 ? u"where K.Aktywny <> 0"_s
                                : (FiltrAktywnosci == 1 ? u"where K.Aktywny = 0"_s : u"where K.Aktywny = K.Aktywny"_s);
    // No set means no restriction, while an empty set means no rows. A set larger than
    // MaksIdWZapytaniu adds nothing here and is applied by PoOtwarciu after the rows are read.
    if (OgraniczenieDoId) {
        if (OgraniczenieDoId->GetCount() == 0)
            pusta = true;
        else if (OgraniczenieDoId->GetCount() <= MaksIdWZapytaniu)
            sql += d::I + u"K.KontrId in ("_s + d::ListaLiczb(OgraniczenieDoId->Values(), QString(18, u' ')) + u")"_s;
    }
    // Values are gathered by parameter: within one parameter any value will do, but each parameter
    // must be met. Values 5 and 6 of parameter 1 with value 9 of parameter 2 mean (5 or 6) and 9.
    std::map<int, std::vector<int>> wartosci;
    for (const auto& [kpwId, parametr] : FiltrWartosciParametrow)
        wartosci[parametr].push_back(kpwId);
    for (const auto& [parametr, ids] : wartosci)
        sql += d::I + u"exists (select KontrId from KthWartosc where KontrId = K.KontrId and KPWId in (\r\n "_s +
               d::ListaLiczb(ids, u" "_s) + u"))"_s;

    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe,
                                          [this](QString& przed, QString& po, const QString& pole) {
                                              WarunekPolaFiltru(przed, po, pole);
                                          });

    const bool jakisRodzaj = PokazDostawcow || PokazStalychKlientow || PokazOdbiorcow || PokazProducentow ||
                             PokazPracownikow || PokazSklepy || PokazPozostalych || PokazOdbiorcowPlatnikow ||
                             PokazDostawcowPlatnikow || PokazZNumeremCentraliPelvino ||
                             PokazOdbiorcowSklepuInternetowego;
    // The place in this array is the value of K.Staly, because the loop below writes the index
    // into the statement. Reordering the flags would select the wrong statuses.
    const bool stale[] = {PokazTymczasowych, PokazStalych, PokazUmowy, PokazZatwierdzonychWCentrali, PokazUmowyCentrali};
    const bool jakiesStale = std::any_of(std::begin(stale), std::end(stale), [](bool b) { return b; });
    // With no kind or no status chosen nothing can match, and the lists below would come out empty
    // and break the statement.
    if (!jakisRodzaj || !jakiesStale) {
        pusta = true;
    } else {
        // PokazOdbiorcowSklepuInternetowego is not asked about, since its condition also demands
        // Odbiorca <> 0 and so adds nobody beyond the recipients.
        const bool wszystkieRodzaje = PokazDostawcow && PokazStalychKlientow && PokazOdbiorcow && PokazProducentow &&
                                      PokazPracownikow && PokazSklepy && PokazPozostalych && PokazOdbiorcowPlatnikow &&
                                      PokazDostawcowPlatnikow && PokazZNumeremCentraliPelvino;
        if (!wszystkieRodzaje)
            sql += d::I + u"("_s + WarunekRodzajow() + u")"_s;
        // When all five are on, the condition is left out, which also lets through rows whose
        // Staly is null.
        if (!std::all_of(std::begin(stale), std::end(stale), [](bool b) { return b; })) {
            std::vector<int> wartosciStale;
            for (int i = 0; i < 5; ++i)
                if (stale[i])
                    wartosciStale.push_back(i);
            sql += d::I + u"K.Staly in ("_s + d::ListaLiczb(wartosciStale, QString()) + u")"_s;
        }
    }
    TMacSetOfIntegers sklepyOpiekuna;
    // PodajSklepyOpiekuna fills the set that is used below, so it has to be called before the
    // lines that read it.
    if (OgraniczenieDoSklepowOpiekuna && Wykazy && Wykazy->PodajSklepyOpiekuna(&sklepyOpiekuna) &&
        Wykazy->CzyCentrala(false)) {
        // Removes only shops that are not the supervisor's; contractors who are no shops stay.
        // With shops 3, 4 and 5 in the table and 3 and 4 assigned, only contractor 5 disappears.
        // With none assigned, every shop does.
        sql += d::I + u"K.KontrId not in (select SklepId from Sklep"_s;
        if (sklepyOpiekuna.GetCount() > 0)
            sql += u" where SklepId not in("_s + d::ListaLiczb(sklepyOpiekuna.Values(), QString()) + u")"_s;
        sql += u")"_s;
    }
    if (TowarId >= 0) {
        // 0 and 1 look in Dostawca, 2 and 3 in Odbiorca; the odd ones ask for contractors not
        // linked with the goods item.
        const QString tabela = PowiazanieZTowarem == 2 || PowiazanieZTowarem == 3 ? u"Odbiorca"_s : u"Dostawca"_s;
        const QString nie = PowiazanieZTowarem == 1 || PowiazanieZTowarem == 3 ? u"not "_s : QString();
        sql += d::I + u"K.KontrId %1in (select KontrId from %2 where TowId = :TowarId)"_s.arg(nie, tabela);
    }
    if (ZmienioneOd.Value() > 0)
        sql += d::I + u"K.Zmiana >= :ZmienioneOd"_s;
    const int osoby = PodajFiltrOsob();
    // Without the right the filter is always 1: firms, the persons registered as VAT payers or exempt, and every
    // contractor that has no VAT status at all.
    if (osoby == 0)
        sql += d::I + u"(K.Osoba is not null and K.Osoba <> 0)"_s;
    else if (osoby == 1)
        sql += d::I + u"((K.Osoba is null or K.Osoba = 0) or "_s + d::Istnieje(130, u"1"_s) + u" or "_s +
               d::Istnieje(130, u"2"_s) + u" or "_s + d::NieIstnieje(130) + u")"_s;
    // Contractors without description 130 stay, as they count as active.
    if (UkryjNiezarejestrowanychVat)
        sql += d::I + d::NieIstnieje(130, u"0"_s);
    // The groups are joined with "or": a contractor stays if any chosen status fits him, whichever
    // group it belongs to. A set with none of the numbers gives no group, and so no condition,
    // like the full one.
    if (FiltrPodatnika->GetCount() < 8) {
        QStringList grupy;
        for (const QString& g : {WarunekStatusuVat(), WarunekStatusuUE(), WarunekStatusuNonUE()})
            if (!g.isEmpty())
                grupy << g;
        if (!grupy.isEmpty())
            sql += u"\r\nand ("_s + grupy.join(u" or "_s) + u"\r\n) "_s;
    }
    // The order of the rows counted is no part of their count.
    if (TylkoLiczba) {
        UstawSQL(sql, pusta);
        return;
    }
    sql += u"\r\norder by "_s;
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    // Adres has no column of its own, so town and street stand in for it. PodatnikVat adds the
    // removal date, which parts the removed from the unregistered. A parameter's column is ordered
    // by the rank of its value, not by its text: KPWTekst12 becomes KPWKolejnosc12. The id closes
    // each order so that equal rows keep a fixed sequence. Names are checked again because
    // UstawPoleSortowania lets unknown ones through and the listed parameters may have changed
    // since.
    if (PoleSortowania.compare(u"Adres"_s, Qt::CaseInsensitive) == 0)
        sql += u"Miasto"_s + kierunek + u", Ulica"_s + kierunek + u", K.KontrId asc"_s;
    else if (PoleSortowania.compare(u"PodatnikVat"_s, Qt::CaseInsensitive) == 0)
        sql += u"PodatnikVat"_s + kierunek + u", DataWykresleniaVat"_s + kierunek + u", K.KontrId asc"_s;
    else if (PoleSortowania.startsWith(u"KPWTekst"_s, Qt::CaseInsensitive) && CzyPoleSortowania(PoleSortowania))
        sql += u"KPWKolejnosc"_s + PoleSortowania.mid(8).trimmed() + kierunek + u", K.KontrId asc"_s;
    else if (PoleSortowania.compare(u"KontrId"_s, Qt::CaseInsensitive) == 0)
        sql += u"K.KontrId"_s + kierunek;
    else if (!PoleSortowania.isEmpty() && CzyPoleSortowania(PoleSortowania))
        sql += PoleSortowania + kierunek + u", K.KontrId asc"_s;
    else
        sql += u"K.KontrId asc"_s;

    UstawSQL(sql, pusta);
}

// Which parameters occur depends on the filters and on whether only a count is wanted, so each is
// looked for in the text before its value is set.
void TDmQORListaKontrahentow::UstawSQL(const QString& sql, bool pusta)
{
    Query->SetSQL(sql);
    if (sql.contains(u":TowarId"_s))
        Query->ParamByName(u"TowarId"_s).SetAsInteger(TowarId);
    if (sql.contains(u":ZmienioneOd"_s))
        Query->ParamByName(u"ZmienioneOd"_s).SetAsDateTime(ZmienioneOd);
    // The server's clock is asked only when the column is really there. Today minus 7 days is
    // still fresh: on the 20th the bound is the 13th, so a check made on the 13th gives '1' and
    // one made on the 12th gives '0'.
    if (sql.contains(u":Diff7Od"_s)) {
        const QDate dzis = PodajBazeDanych()->PobierzCzasSerwera().ToQDate();
        Query->ParamByName(u"Diff7Od"_s).SetAsString(dzis.addDays(-7).toString(u"yyyyMMdd"_s));
    }
    Query->SetOpenEmpty(pusta);
}

QString TDmQORListaKontrahentow::PodajTekstStatusuPodatnika(int status)
{
    switch (status) {
    case 0: return u"niezarejestrowany"_s;
    case 1: return u"czynny"_s;
    case 2: return u"zwolniony"_s;
    case 3: return u"wykreslony"_s;
    default: return {};
    }
}

// Reads the current row of Query, so its position decides the answer. Column names are compared
// with case, in the spelling used in the constructor.
QString TDmQORListaKontrahentow::TekstKolumny(const QString& pole)
{
    namespace d = listaKth;
    const auto tekst = [](const char16_t* id, const char16_t* domyslny) {
        return TMLgTools::GetString(d::Sekcja, QString::fromUtf16(id), QString::fromUtf16(domyslny));
    };
    // A column that the query does not have counts as empty, so optional columns can be asked
    // about without a check.
    const auto pusty = [this](const QString& nazwa) {
        const TMField* p = Query->FindField(nazwa);
        return !p || p->GetAsString().trimmed().isEmpty();
    };
    if (pole == u"Adres"_s) {
        // The statement never fills the column: it is made of the row's address columns.
        if (const TMField* a = Query->FindField(pole); a && !a->GetIsNull())
            return a->GetAsString();
        // Town, street, house 5 and flat 2 give "Town, Street 5/2". Without a street only the town
        // is shown, even if there is a house number.
        const TMField* miasto = Query->FindField(u"Miasto"_s);
        const TMField* ulica = Query->FindField(u"Ulica"_s);
        QString adres = miasto ? miasto->GetAsString().trimmed() : QString();
        // The record stores a missing street as an empty text.
        if (!ulica || ulica->GetAsString().trimmed().isEmpty())
            return adres;
        adres += u", "_s + ulica->GetAsString().trimmed();
        if (!pusty(u"NrDomu"_s))
            adres += u" "_s + Query->FieldByName(u"NrDomu"_s).GetAsString().trimmed();
        if (!pusty(u"NrLokalu"_s))
            adres += u"/"_s + Query->FieldByName(u"NrLokalu"_s).GetAsString().trimmed();
        return adres;
    }
    const TMField& f = Query->FieldByName(pole);
    // For these columns null means unknown and shows as nothing. For the others null has a meaning
    // handled below: a firm for Osoba, active for the taxpayer columns, the ordinary payment for
    // the default liabilities.
    const bool bezNulla = pole == u"Dostawca"_s || pole == u"Odbiorca"_s || pole == u"Staly"_s ||
                          pole == u"DataUrodzenia"_s || pole == u"PochodzenieKthSklepInt"_s;
    if (f.GetIsNull() && bezNulla)
        return {};
    const QString wartosc = f.GetAsString().trimmed();
    if (pole == u"Dostawca"_s || pole == u"Odbiorca"_s)
        return f.GetAsInteger() != 0 ? tekst(u"Text_00001", u"tak") : tekst(u"Text", u"nie");
    if (pole == u"Staly"_s) {
        switch (f.GetAsInteger()) {
        case 0: return tekst(u"Text_00002", u"tymczasowy");
        case 1: return tekst(u"Text_00003", u"stały");
        case 2: return tekst(u"Text_00004", u"umowa");
        case 3: return tekst(u"TDmQORLiQueryFieText", u"centrala zatwierdzony");
        case 4: return tekst(u"TDmQORLiQueryFieText_00001", u"centrala umowa");
        default: return {};
        }
    }
    if (pole == u"Osoba"_s) {
        // The negative value is the one PrzepiszElement writes for a forgotten person; the
        // brackets set such a person apart from the others.
        const int osoba = f.GetIsNull() ? 0 : f.GetAsInteger();
        return osoba == 0 ? tekst(u"TDmQORLiQueryFieText_00005", u"firma")
                          : (osoba < 0 ? tekst(u"TDmQORLiQueryFieText_00006", u"(osoba fizyczna)")
                                       : tekst(u"TDmQORLiQueryFieText_00007", u"osoba fizyczna"));
    }
    if (pole == u"Rezerwa2"_s) {
        int liczbaSklepow = 0, numer = 0;
        bool blokada = false;
        int licznik = 0;
        // The stored text is interpreted only at the head office or where a shop number is known;
        // elsewhere the column says no, whatever it holds.
        if (Wykazy && (Wykazy->CzyCentrala(false, liczbaSklepow) || Wykazy->PodajNumerSklepu(numer, false)))
            OdczytajTekstRezerwy2(wartosc, blokada, licznik);
        return blokada ? tekst(u"Text_00005", u"TAK") : tekst(u"Text_00006", u"nie");
    }
    if (pole == u"DataUrodzenia"_s) {
        const TDateTime data = OdczytajDate8(wartosc);
        return data.IsNull() ? QString() : TdtTools::ToString(data, TdtTools::dtfDate);
    }
    // The stored value only has to be non-empty; the name shown is the same for any of them.
    if (pole == u"PochodzenieKthSklepInt"_s)
        return wartosc.isEmpty() ? QString() : PodajNazwePochodzenia(0);
    if (pole == u"DomyslneZobowDost"_s || pole == u"DomyslneZobowOdb"_s) {
        const bool dost = pole == u"DomyslneZobowDost"_s;
        // The default applies only to a contractor who has the matching role, so a recipient who
        // is no supplier shows nothing under DomyslneZobowDost.
        if (pusty(dost ? u"Dostawca"_s : u"Odbiorca"_s) ||
            Query->FieldByName(dost ? u"Dostawca"_s : u"Odbiorca"_s).GetAsInteger() == 0)
            return {};
        bool ok = true;
        const int rodzaj = wartosc.isEmpty() ? 0 : wartosc.toInt(&ok);
        // The stored number is the index into all three tables, so their order must stay in step.
        // Suppliers and recipients have separate translation ids but share the default texts.
        static const char16_t* const idyDost[] = {u"TDmQORLiQueryFieText_00002", u"TDmQORLiQueryFieText_00003",
                                                  u"TDmQORLiQueryFieText_00004", u"TDmQORLiQueryFieText_00008"};
        static const char16_t* const idyOdb[] = {u"TDmQORLiQueryFieText_00009", u"TDmQORLiQueryFieText_00010",
                                                 u"TDmQORLiQueryFieText_00011", u"TDmQORLiQueryFieText_00012"};
        static const char16_t* const opisy[] = {u"zwykła płatność", u"mechanizmem podzielonej płatności",
                                                u"pytać, domyślnie zwykła płatność",
                                                u"pytać, domyślnie mechanizmem podzielonej płatności"};
        // Keeps the index within the tables. An empty value was taken as 0, so "2" gives the third
        // text, while "7" or a text that is no number gives nothing.
        if (!ok || rodzaj < 0 || rodzaj > 3)
            return {};
        return tekst((dost ? idyDost : idyOdb)[rodzaj], opisy[rodzaj]);
    }
    if (pole == u"PodatnikVat"_s) {
        if (wartosc.isEmpty() || wartosc == u"1"_s)
            return PodajTekstStatusuPodatnika(1);
        if (wartosc == u"2"_s)
            return PodajTekstStatusuPodatnika(2);
        // Text 0 covers two states, told apart by the removal date, in the same way as in
        // WarunekStatusuVat.
        if (wartosc == u"0"_s)
            return PodajTekstStatusuPodatnika(pusty(u"DataWykresleniaVat"_s) ? 0 : 3);
        return {};
    }
    if (pole == u"PodatnikUE"_s || pole == u"PodatnikNonUE"_s) {
        if (wartosc.isEmpty() || wartosc == u"1"_s)
            return PodajTekstStatusuPodatnika(1);
        return wartosc == u"0"_s ? PodajTekstStatusuPodatnika(0) : QString();
    }
    return f.GetAsString();
}

QString TDmQORListaKontrahentow::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

// Puts the edited record into the current row without reading the list again. The element must be
// a TDmQORKontrahent, the type UtworzElement creates, as the cast is not checked.
void TDmQORListaKontrahentow::PrzepiszElement(TDmQORElement& element)
{
    auto& k = static_cast<TDmQORKontrahent&>(element);
    const std::pair<const char16_t*, QString> teksty[] = {
        {u"Nazwa", k.PodajNazwa()},     {u"Skrot", k.PodajSkrot()},   {u"NIP", k.PodajNIP()},
        {u"Kod", k.PodajKod()},         {u"Ulica", k.PodajUlica()},   {u"NrDomu", k.PodajNrDomu()},
        {u"NrLokalu", k.PodajNrLokalu()}, {u"Poczta", k.PodajPoczta()}, {u"Gmina", k.PodajGmina()},
        {u"Powiat", k.PodajPowiat()},   {u"Miasto", k.PodajMiasto()}, {u"Wojewodztwo", k.PodajWojewodztwo()},
        {u"NrAnalityki", k.PodajNrAnalityki()}, {u"KodKontr", k.PodajKodKontr()}, {u"Bank", k.PodajBank()},
        {u"Konto", k.PodajKonto()}};
    for (const auto& [pole, tekst] : teksty)
        Query->FieldByName(QString::fromUtf16(pole)).SetAsString(tekst);
    Query->FieldByName(u"Staly"_s).SetAsInteger(k.PodajStaly());
    // Being forgotten is tested first, so such a person gets -1 even if CzyOsoba is true too.
    Query->FieldByName(u"Osoba"_s).SetAsInteger(k.CzyOsobaZapomniana() ? -1 : (k.CzyOsoba() ? 1 : 0));
    Query->FieldByName(u"Dostawca"_s).SetAsInteger(k.CzyDostawca() ? 1 : 0);
    Query->FieldByName(u"Odbiorca"_s).SetAsInteger(k.CzyOdbiorca() ? 1 : 0);
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(k.CzyAktywny() ? 1 : 0);
    Query->FieldByName(u"TypDokOdbiorcy"_s).SetAsString(QString::number(k.PodajTypDokOdbiorcy()));
    // Cleared so that TekstKolumny composes the address anew from the fields written above instead
    // of returning an old text.
    if (TMField* adres = Query->FindField(u"Adres"_s))
        adres->SetNull();
    // The shop columns follow the record too, so that a contractor made a shop (or no longer one) shows so.
    TMField& sklepId = Query->FieldByName(u"SklepId"_s);
    TMField& nrSklepu = Query->FieldByName(u"NrSklepu"_s);
    TMField& nrSeryjny = Query->FieldByName(u"NrSeryjny"_s);
    // A shop has the same id as its contractor, which is also how Kolumny joins them. A new record
    // gets no shop id here, though its number and serial are shown.
    if (k.CzySklep()) {
        if (k.CzyNowy())
            sklepId.SetNull();
        else
            sklepId.SetAsInteger(k.PodajId());
        nrSklepu.SetAsInteger(k.PodajNrSklepu());
        nrSeryjny.SetAsString(k.PodajNrSeryjny());
    } else {
        sklepId.SetNull();
        nrSklepu.SetNull();
        nrSeryjny.SetNull();
    }
}

// The database can count the rows only if the whole restriction is in the statement. Above the
// limit PoOtwarciu removes rows afterwards, and a count made by the engine would be too high. The
// limit must be the same in all three places.
bool TDmQORListaKontrahentow::CzyLiczonaWSilniku() const
{
    return !OgraniczenieDoId || OgraniczenieDoId->GetCount() <= MaksIdWZapytaniu;
}

void TDmQORListaKontrahentow::PoOtwarciu(bool pelne)
{
    TDmQORListaElementow::PoOtwarciu(pelne);
    if (!OgraniczenieDoId || OgraniczenieDoId->GetCount() <= MaksIdWZapytaniu)
        return;
    // The statement had no id list: the rows outside the set go now, from the last up.
    for (int i = Query->GetCount() - 1; i >= 0; --i) {
        // Deleting a row moves only those after it, which have been looked at already, so the
        // lower positions remain valid.
        Query->SetPosition(i);
        if (!OgraniczenieDoId->Contains(Query->FieldByName(u"KontrId"_s).GetAsInteger()))
            Query->Delete();
    }
    // The loop leaves the cursor wherever the last step or deletion put it.
    Query->First();
}

// Gives a new contractor the role that the current kind of list shows, so that the record fits the
// list it was added from. Kinds without a case start with no role set.
TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKontrahentow::UtworzElement(TDmQORElement*)
{
    auto k = Utworz<TDmQORKontrahent>(nullptr, Wykazy);
    switch (RodzajListy) {
    case 1:
    case 3: k->UstawDostawca(true); break;
    case 2: k->UstawOdbiorca(true); break;
    case 5: k->UstawProducent(true); break;
    case 6: k->UstawSklep(true); break;
    case 4: {
        const TQORUprawnienia prawa = PodajBazeDanych()->GetUprawnienia();
        // Any one of the three rights is enough to make the new regular customer a recipient as
        // well; the regular customer mode is switched on regardless.
        if (prawa.Contains(83) || prawa.Contains(294) || prawa.Contains(15))
            k->UstawOdbiorca(true);
        k->TrybStalegoKlienta = true;
        break;
    }
    default: break;
    }
    return k;
}

namespace DmQORListaKontrahentow_detail
{
// One handler shared by all the lists. Being a local static it is created at first use, so it can
// be registered before other global objects are ready.
TDmQORListaKontrahentow::TZmianaGrupowa& ZmianaGrupowa()
{
    static TDmQORListaKontrahentow::TZmianaGrupowa zmiana;
    return zmiana;
}
} // namespace DmQORListaKontrahentow_detail

// Replaces the handler set before. An empty one turns the group change off, because
// AkceptacjaWyboru checks it before the call.
void TDmQORListaKontrahentow::UstawZmianeGrupowa(TZmianaGrupowa zmiana)
{
    listaKth::ZmianaGrupowa() = std::move(zmiana);
}

// Takes over the choice only in window mode 5 with a parameter to change; in all other cases the
// base class decides. In that mode the result is false whether or not anything was changed.
bool TDmQORListaKontrahentow::AkceptacjaWyboru(TOknoWykazu* okno, const TMacSetOfCoords* zaznaczone)
{
    if (okno == nullptr || okno->PodajTrybOkna() != 5 || ParametrZmianyGrupowej == nullptr)
        return TDmQORListaElementow::AkceptacjaWyboru(okno, zaznaczone);
    TMacSetOfIntegers kontrahenci;
    // The chosen cells name their rows' contractors as their second key.
    for (int i = 0; zaznaczone != nullptr && i < zaznaczone->GetCount(); ++i) {
        // A cell for which GetValues fails is passed over. With no selection at all the loop does
        // not run, no ids are gathered and the handler is not called.
        int klucz = -1, id = -1;
        if (zaznaczone->GetValues(i, klucz, id))
            kontrahenci.Add(id);
    }
    if (kontrahenci.GetCount() > 0 && listaKth::ZmianaGrupowa())
        listaKth::ZmianaGrupowa()(*okno, *ParametrZmianyGrupowej, kontrahenci);
    return false;
}

// Hands the id to DezaktywujKontrahenta and issues no delete of its own; PrzywrocElement goes the
// opposite way through AktywujKontrahenta.
void TDmQORListaKontrahentow::UsunElement(int id)
{
    DezaktywujKontrahenta(Wykazy, id);
}

void TDmQORListaKontrahentow::PrzywrocElement(int id)
{
    AktywujKontrahenta(Wykazy, id);
}

// Collects the shops that may belong to the head office with the given serial, and in id the shop
// whose own serial is the same, or -1. Both results are reset first, so nothing of the caller's
// remains. The registers and their database must be there.
void PodajSklepyDlaCentraliPV(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& sklepy, int& id, const QString& nrSeryjny)
{
    sklepy.Clear();
    id = -1;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    // A shop is left out only if its description 125 names another head office: asked about B, a
    // shop marked A is dropped, while one marked B or not marked at all is kept. Shops with a
    // blank serial or a role other than 0 do not count; a null role reads as 0.
    q.SetSQL(u"select S.SklepId, S.NrSeryjny\r\n"
             "from Sklep S\r\n"
             "where coalesce(S.Rola, 0) = 0 and trim(coalesce(S.NrSeryjny, '')) <> ''\r\n"
             "and not exists (select 1 from KontrOpis O where O.KontrId = S.SklepId and O.Znaczenie = 125\r\n"
             "                and O.Tekst <> :Centrala)\r\n"
             "order by S.SklepId"_s);
    q.ParamByName(u"Centrala"_s).SetAsString(nrSeryjny);
    for (q.Open(); !q.GetEof(); q.Next()) {
        const int sklepId = q.FieldByName(u"SklepId"_s).GetAsInteger();
        sklepy.Add(sklepId);
        // An empty serial is not compared, so id stays -1. Should several shops match, the one
        // with the highest id remains, as the rows come in the order of ids.
        if (!nrSeryjny.isEmpty() && TxTools::Compare(q.FieldByName(u"NrSeryjny"_s).GetAsString(), nrSeryjny) == 0)
            id = sklepId;
    }
}
