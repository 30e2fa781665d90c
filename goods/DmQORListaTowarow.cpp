/*
 * Shows the goods list by describing the wanted rows in one conditions object, FWarunki, which the
 * goods buffer linked to the query reads instead of SQL text. UtworzZapytanie refills that object
 * from the list's filters, rights and sort field before a load, and PoOtwarciu then places the
 * cursor and refreshes the field pointers and settings. Supplier and recipient goods sets are read
 * beforehand and may be reused for a short time. Marked rows go through AkceptacjaWyboru, which
 * stores the selection and shows the menu, to AkcjaGrupowaClick, which runs the chosen action. The
 * menu, the operations and the lock reader are plugged in from outside through static setters
 * shared by all lists.
 */
#include "goods/DmQORListaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/TowaryKontrahenta.h"
#include "framework/OknoWykazu.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/QORTowStareCeny.h"
#include "goods/UsuwanieTowaru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QLocale>
#include <QVariant>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace DmQORListaTowarow_detail
{

// CzyPoleSortowania refuses the columns tied to a right the user lacks; this one also hides CenaEw
// from the context filter.
constexpr int PrawoCenZakupu = 13;
constexpr int PrawoStanow = 26;
// Supplier and several-supplier goods sets are kept this long on the window's opening load.
constexpr double TrzyMinuty = 3.0 / (24 * 60);

// One sortable column and the code the goods buffer sorts by. CzyPoleSortowania looks at
// KodOdCenyZak last, so it would win over KodBrutto if a row had both.
struct TKodSortowania {
    const char16_t* Pole;
    int Kod;
    // With parameter 0 (gross prices) or 4 (margins on the purchase price) on; -1 the same.
    int KodBrutto = -1;
    int KodOdCenyZak = -1;
    // The right needed to sort by this column; 0 means that no right is checked.
    int Prawo = 0;
};
// CenaDet sorts by code 30, or by 31 when prices are gross; HurtRabat sorts by 25, or by 21 when
// parameter 4 is on. The codes are an agreement with the goods buffer, so a row cannot be
// renumbered here alone. TowId has code 0, which is also what an unknown field ends up with.
constexpr TKodSortowania KodySortowania[] = {
    {u"TowId", 0},
    {u"Asortyment", 1},
    {u"JM", 2},
    {u"Kategoria", 3},
    {u"ArtNazwa", 4},
    {u"Nazwa", 5},
    {u"Skrot", 6},
    {u"Kod", 7},
    {u"ObslugaPartii", 8},
    {u"Indeks1", 9},
    {u"Indeks2", 10},
    {u"CKU", 11},
    {u"KodCN", 12},
    {u"Akcyzowy", 13},
    {u"Opis1", 14},
    {u"Opis2", 15},
    {u"Opis3", 16},
    {u"Opis4", 17},
    {u"NazwaProducenta", 18},
    {u"Marza", 19, -1, -1, PrawoCenZakupu},
    {u"MarzaEf", 20, -1, -1, PrawoCenZakupu},
    {u"HurtRabat", 25, -1, 21, PrawoCenZakupu},
    {u"HurtRabatEf", 26, -1, 22, PrawoCenZakupu},
    {u"NocNarzut", 27, -1, 23, PrawoCenZakupu},
    {u"NocNarzutEf", 28, -1, 24, PrawoCenZakupu},
    {u"CenaEw", 29, -1, -1, PrawoCenZakupu},
    {u"CenaDet", 30, 31},
    {u"CenaHurt", 32, 33},
    {u"CenaNoc", 34, 35},
    {u"CenaDod", 36, 37},
    {u"MinCenaSp", 38, 39},
    {u"PoziomCen", 40},
    {u"Stawka", 41},
    {u"Zmiana", 42},
    {u"Ilosc", 43, -1, -1, PrawoStanow},
    {u"IloscZBlokada", 44, -1, -1, PrawoStanow},
    {u"MinRabatZReki", 45},
    {u"MaxRabatZReki", 46},
    {u"NrDrukarki", 47},
    {u"UkrycNaKasie", 48},
    {u"DodRabatNaKasach", 49},
    {u"PrefPLU", 50},
    {u"CenaOtwarta", 51},
    {u"StatusZam", 52},
    {u"NowoscOd", 53},
    {u"NowoscPrzez", 54},
    {u"IleWCalosci", 55},
    {u"IleWZgrzewce", 56},
    {u"WysylacNaSklepInternetowy", 57},
    {u"AktywnyWSI", 58},
    {u"NazwaWSI", 59},
    {u"WartParam1", 60},
    {u"WartParam2", 61},
    {u"WartParam3", 62},
    {u"WartParam4", 63},
    {u"WartParam5", 64},
    {u"BlokDostawcow", 65},
    {u"BlokCenyZak", 66},
    {u"BlokCenSp", 67},
    {u"BlokZmian", 68},
    {u"GrupaGTU", 69},
};

// Name and type of one query field; the constructor adds them in the order of the table below.
struct TPoleListy {
    const char16_t* Nazwa;
    TMFieldType Typ;
};
// The query's fields, in the buffer's order.
constexpr TPoleListy PolaListy[] = {
    {u"TowId", ftInteger},        {u"AsId", ftInteger},          {u"JMId", ftInteger},
    {u"KatId", ftInteger},        {u"Nazwa", ftString},          {u"Kod", ftString},
    {u"KtoryKod", ftInteger},     {u"TypTowaru", ftInteger},     {u"SledzPartii", ftInteger},
    {u"ObslugaPartii", ftInteger}, {u"Stawka", ftInteger},       {u"Aktywny", ftInteger},
    {u"CenaEw", ftCurrency},      {u"CenaDet", ftCurrency},      {u"CenaHurt", ftCurrency},
    {u"CenaNoc", ftCurrency},     {u"CenaDod", ftCurrency},      {u"Marza", ftCurrency},
    {u"OpcjaMarzy", ftInteger},   {u"MarzaEf", ftCurrency},      {u"HurtRabat", ftCurrency},
    {u"OpcjaRabatu", ftInteger},  {u"HurtRabatEf", ftCurrency},  {u"NocNarzut", ftCurrency},
    {u"OpcjaNarzutu", ftInteger}, {u"NocNarzutEf", ftCurrency},  {u"Zmiana", ftDateTime},
    {u"Ilosc", ftCurrency},       {u"IloscZBlokada", ftCurrency}, {u"JM", ftString},
    {u"Precyzja", ftInteger},     {u"PoziomCen", ftInteger},     {u"StareCeny", ftString},
    {u"WartParam1", ftInteger},   {u"WartParam2", ftInteger},    {u"WartParam3", ftInteger},
    {u"WartParam4", ftInteger},   {u"WartParam5", ftInteger},    {u"MinRabatZReki", ftCurrency},
    {u"MaxRabatZReki", ftCurrency}, {u"UkrycNaKasie", ftInteger}, {u"DodRabatNaKasach", ftCurrency},
    {u"PrefPLU", ftInteger},      {u"CenaOtwarta", ftInteger},   {u"StatusZam", ftInteger},
    {u"CzyNowosc", ftInteger},    {u"BlokDostawcow", ftInteger}, {u"BlokCenyZak", ftInteger},
    {u"BlokCenSp", ftInteger},    {u"BlokZmian", ftInteger},     {u"IleWCalosci", ftCurrency},
    {u"IleWZgrzewce", ftCurrency}, {u"WysylacNaSklepInternetowy", ftInteger}, {u"AktywnyWSI", ftInteger},
    {u"NazwaWSI", ftString},      {u"KodCN", ftString},          {u"Akcyzowy", ftString},
    {u"PodlegaMPP", ftString},    {u"MinCenaSp", ftCurrency},    {u"TowarZTurnelo", ftString},
};

using TObsluga = void (TDmQORListaTowarow::*)(TMField&, QString&, bool);
// Ties a field to the member function that produces its displayed text. The constructor binds it
// to the list object.
struct TTekstPola {
    const char16_t* Pole;
    TObsluga Obsluga;
};
// Several fields may share one handler, which receives the field itself and can tell them apart
// that way. Each name here must also stand in PolaListy, because the constructor looks the field
// up by it.
const TTekstPola TekstyPol[] = {
    {u"ObslugaPartii", &TDmQORListaTowarow::QueryFieldsObslugaPartiiGetText},
    {u"Stawka", &TDmQORListaTowarow::QueryFieldsStawkaGetText},
    {u"CenaEw", &TDmQORListaTowarow::QueryFieldsCenaEwGetText},
    {u"CenaDet", &TDmQORListaTowarow::QueryFieldsCenaSprzedazyGetText},
    {u"CenaHurt", &TDmQORListaTowarow::QueryFieldsCenaSprzedazyGetText},
    {u"CenaNoc", &TDmQORListaTowarow::QueryFieldsCenaSprzedazyGetText},
    {u"CenaDod", &TDmQORListaTowarow::QueryFieldsCenaSprzedazyGetText},
    {u"MinCenaSp", &TDmQORListaTowarow::QueryFieldsCenaSprzedazyGetText},
    {u"Marza", &TDmQORListaTowarow::QueryFieldsMarzaGetText},
    {u"MarzaEf", &TDmQORListaTowarow::QueryFieldsMarzaEfGetText},
    {u"HurtRabat", &TDmQORListaTowarow::QueryFieldsHurtRabatGetText},
    {u"HurtRabatEf", &TDmQORListaTowarow::QueryFieldsHurtRabatEfGetText},
    {u"NocNarzut", &TDmQORListaTowarow::QueryFieldsNocNarzutGetText},
    {u"NocNarzutEf", &TDmQORListaTowarow::QueryFieldsNocNarzutEfGetText},
    {u"Ilosc", &TDmQORListaTowarow::QueryFieldsIloscGetText},
    {u"IloscZBlokada", &TDmQORListaTowarow::QueryFieldsIloscGetText},
    {u"JM", &TDmQORListaTowarow::QueryFieldsJMGetText},
    {u"Zmiana", &TDmQORListaTowarow::QueryFieldsZmianaGetText},
    {u"PoziomCen", &TDmQORListaTowarow::QueryFieldsPoziomCenGetText},
    {u"UkrycNaKasie", &TDmQORListaTowarow::QueryFieldsUkrycNaKasieGetText},
    {u"WartParam1", &TDmQORListaTowarow::QueryFieldsWartParamGetText},
    {u"WartParam2", &TDmQORListaTowarow::QueryFieldsWartParamGetText},
    {u"WartParam3", &TDmQORListaTowarow::QueryFieldsWartParamGetText},
    {u"WartParam4", &TDmQORListaTowarow::QueryFieldsWartParamGetText},
    {u"WartParam5", &TDmQORListaTowarow::QueryFieldsWartParamGetText},
    {u"MinRabatZReki", &TDmQORListaTowarow::QueryFieldsRabatZRekiGetText},
    {u"MaxRabatZReki", &TDmQORListaTowarow::QueryFieldsRabatZRekiGetText},
    {u"DodRabatNaKasach", &TDmQORListaTowarow::QueryFieldsDodRabatNaKasachGetText},
    {u"CenaOtwarta", &TDmQORListaTowarow::QueryFieldsCenaOtwartaGetText},
    {u"StatusZam", &TDmQORListaTowarow::QueryFieldsStatusDoZamGetText},
    {u"CzyNowosc", &TDmQORListaTowarow::QueryFieldsCzyNowoscGetText},
    {u"BlokDostawcow", &TDmQORListaTowarow::QueryFieldsBlokDostawcowGetText},
    {u"BlokCenyZak", &TDmQORListaTowarow::QueryFieldsBlokDostawcowGetText},
    {u"BlokCenSp", &TDmQORListaTowarow::QueryFieldsBlokDostawcowGetText},
    {u"BlokZmian", &TDmQORListaTowarow::QueryFieldsBlokDostawcowGetText},
    {u"IleWCalosci", &TDmQORListaTowarow::QueryFieldsIleWCalosciGetText},
    {u"IleWZgrzewce", &TDmQORListaTowarow::QueryFieldsIleWCalosciGetText},
    {u"WysylacNaSklepInternetowy", &TDmQORListaTowarow::QueryFieldsWysylacNaSklepInternetowyGetText},
    {u"AktywnyWSI", &TDmQORListaTowarow::QueryFieldsWysylacNaSklepInternetowyGetText},
    {u"Akcyzowy", &TDmQORListaTowarow::QueryFieldsAkcyzowyGetText},
    {u"PodlegaMPP", &TDmQORListaTowarow::QueryFieldsPodlegaMPPGetText},
    {u"TowarZTurnelo", &TDmQORListaTowarow::QueryFieldsTowarZTurneloGetText},
};

// The reader lives in a function-local static, so it exists from the first call on, whatever order
// the program's files are initialised in.
TDmQORListaTowarow::TCzytnikBlokad& CzytnikBlokad()
{
    static TDmQORListaTowarow::TCzytnikBlokad czytnik;
    return czytnik;
}

// Runs during static initialisation and registers a check that tells whether a reader has been
// set. The check is evaluated when it is called, so the reader may be set later.
[[maybe_unused]] const bool ZgloszonyPunktCzytnikBlokad = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORListaTowarow::UstawCzytnikBlokad"), [] { return bool(CzytnikBlokad()); });

// The first number of a change-log text: what precedes the first digit, comma or point is dropped, and
// the number ends at the first other character.
double PierwszaLiczba(const QString& tekst)
{
    // The locale's decimal separator is accepted besides comma and point, because the text may
    // have been written in the local number format.
    const QChar separator = QLocale().decimalPoint().at(0);
    auto czyZnakLiczby = [&](QChar z) { return z.isDigit() || z == u',' || z == u'.' || z == separator; };
    int poczatek = 0;
    while (poczatek < tekst.size() && !czyZnakLiczby(tekst[poczatek]))
        ++poczatek;
    int koniec = poczatek;
    while (koniec < tekst.size() && czyZnakLiczby(tekst[koniec]))
        ++koniec;
    QString liczba = tekst.mid(poczatek, koniec - poczatek);
    // For "Cena: 12,50 -> 13,00" the scan stops at the blank after 12,50, the comma becomes a
    // point and the result is 12.5. A piece that cannot be read as an amount gives 0.
    liczba.replace(u',', u'.').replace(separator, u'.');
    const auto kwota = Currency::FromString(liczba);
    return kwota ? kwota->ToDouble() : 0.0;
}

// What the program plugs in for group actions: how to show the menu, one operation per action
// number, and whether label printing exists. There is one such object for the whole process, so a
// change affects every open goods list.
struct TMenu {
    TDmQORListaTowarow::TPokazMenu Pokaz;
    std::array<TDmQORListaTowarow::TOperacja, agLiczbaAkcji> Operacje;
    bool DrukEtykiet = false;
};
TMenu& Menu()
{
    static TMenu menu;
    return menu;
}

// As with the lock reader, this registers a check for whether a menu display has been set.
[[maybe_unused]] const bool ZgloszonyPunktMenu = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORListaTowarow::UstawPokazMenu"), [] { return bool(Menu().Pokaz); });

} // namespace DmQORListaTowarow_detail

namespace towary = DmQORListaTowarow_detail;

void TDmQORListaTowarow::PobierzTowaryKontrahenta(TDmQORWDWykazy& w, const TZapytanieKontrahenta& z,
                                                  TMacSetOfIntegers& towary)
{
    // The three sources exclude each other in this order: a set of suppliers, then a recipient,
    // then one supplier by kind. With a supplier set given, Odbiorca, Rodzaj and KontrId are
    // ignored. A kind outside 1 to 6 reads nothing and leaves the result set as it was passed in.
    if (z.Dostawcy != nullptr)
        PobierzTowaryDostawcow(&w, *z.Dostawcy, towary);
    else if (z.Odbiorca)
        PobierzTowaryOdbiorcy(&w, z.KontrId, towary);
    else
        switch (z.Rodzaj) {
        case 1:
            PobierzTowaryDostawcy(&w, z.KontrId, towary);
            break;
        case 2:
            PobierzTowaryZablokowaneUDostawcy(z.SklepId, &w, z.KontrId, towary);
            break;
        case 3:
            PobierzTowaryDostawcyZeSklepu(z.SklepId, &w, z.KontrId, towary);
            break;
        case 4:
            PobierzTowaryDostepneDlaDostawcy(&w, z.KontrId, towary);
            break;
        case 5:
            PobierzTowaryDostawcyZeSklepow(&w, z.KontrId, towary);
            break;
        case 6:
            PobierzTowaryZKontraktowKontrahenta(&w, z.KontrId, towary, z.Data);
            break;
        }
}

void TDmQORListaTowarow::UstawCzytnikBlokad(TCzytnikBlokad czytnik)
{
    towary::CzytnikBlokad() = std::move(czytnik);
}

TDmQORListaTowarow::TDmQORListaTowarow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    TMFields& pola = Query->GetFields();
    // The fields have to exist before the next loop, which looks them up by name to attach the
    // text handlers.
    for (const towary::TPoleListy& p : towary::PolaListy)
        pola.Add(QString::fromUtf16(p.Nazwa), p.Typ);
    for (const towary::TTekstPola& t : towary::TekstyPol) {
        // The member pointer is copied into the handler together with this, so the handler works
        // on this very list and must not be called after the list is gone.
        const towary::TObsluga obsluga = t.Obsluga;
        Query->FieldByName(QString::fromUtf16(t.Pole))
            .SetOnGetText([this, obsluga](TMField& pole, QString& tekst, bool wyswietlanie) {
                (this->*obsluga)(pole, tekst, wyswietlanie);
            });
    }
    // All four type groups start selected. UtworzZapytanie reads group 1 as Opakowania, 2 as
    // Uslugi and 3 as Przedplaty, while group 0 stands behind the CzyPokazac methods.
    for (int g = 0; g < 4; ++g) {
        GrupyTypowWybrane.Add(g);
        GrupyTypowDostepne.Add(g);
    }
    DataKontraktow = TDateTime::Today();
    // Captions are appended in action order, so the position in PodpisyAkcji equals the action
    // number. An action with a caption id gets the translated text, with its own caption as the
    // default; the others use their caption directly.
    for (int a = 0; a < agLiczbaAkcji; ++a) {
        const TOpisAkcjiGrupowej& opis = OpisAkcjiGrupowej(a);
        const QString podpis = QString::fromUtf16(opis.Podpis);
        PodpisyAkcji.push_back(opis.IdPodpisu ? TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s,
                                                                     QString::fromUtf16(opis.IdPodpisu), podpis)
                                              : podpis);
    }
    FGrupa = Utworz<TDmQORGrupa>(nullptr, wykazy);
    CzytajUstawienia();
}

TDmQORListaTowarow::~TDmQORListaTowarow() = default;

void TDmQORListaTowarow::CzytajUstawienia()
{
    // Wykazy is used without a null test here and in many other methods, so the list needs it from
    // construction on. The copies are taken in the constructor and again after each opening; code
    // that needs the value of the moment asks PodajParametr directly.
    CenyBrutto = Wykazy->PodajParametr(0)->GetAsInteger() != 0;
    RachunekMarzy = Wykazy->PodajParametr(1)->GetAsInteger();
    RachunekRabatuHurtowego = Wykazy->PodajParametr(2)->GetAsInteger();
    RachunekNarzutuNocnego = Wykazy->PodajParametr(3)->GetAsInteger();
    CenySpOdCenyZak = Wykazy->PodajParametr(4)->GetAsInteger() != 0;
}

TDmQORGrupa& TDmQORListaTowarow::Grupa()
{
    return *FGrupa;
}

int TDmQORListaTowarow::PodajTryb()
{
    // Modes 5 and 6 count as mode 0 while parameter 4 is off. Tryb itself is not changed, so the
    // chosen mode takes effect again once the parameter is on. Use this method rather than the
    // field.
    if ((Tryb == 5 || Tryb == 6) && Wykazy->PodajParametr(4)->GetAsInteger() == 0)
        return 0;
    return Tryb;
}

bool TDmQORListaTowarow::CzyWSieci()
{
    int numer = 0;
    // Head office counts as part of a network, and so does a shop whose number is above 0. The
    // number is tested only after PodajNumerSklepu reports success.
    return Wykazy->CzyCentrala(false) || (Wykazy->PodajNumerSklepu(numer, false) && numer > 0);
}

bool TDmQORListaTowarow::CzyTylkoCentralne()
{
    return TylkoCentralne && CzyWSieci();
}

int TDmQORListaTowarow::PodajFiltrArtykulu()
{
    // ArtId counts only while parameter 67 is on; otherwise -1 switches the article filter off,
    // both for the query and for the article given to new goods.
    return Wykazy->PodajParametr(67)->GetAsInteger() != 0 ? ArtId : -1;
}

void TDmQORListaTowarow::UstawIdDostawcy(int id)
{
    FIdDostawcy = id;
    // The goods set is remembered by kind and not by supplier id. Resetting the kind to 0 makes
    // PrzygotujTowaryKontrahenta read again; assigning FIdDostawcy directly could leave the
    // previous supplier's goods in use.
    FiltrDostawcy.OstatniRodzaj = 0;
}

int TDmQORListaTowarow::PodajRodzajFiltraDostawcy() const
{
    return FIdDostawcy >= 0 ? FiltrDostawcy.Rodzaj : 0;
}

bool TDmQORListaTowarow::CzyFiltrDostawcow() const
{
    // One supplier with an id above 0 takes precedence over the chosen set, as in UtworzZapytanie.
    return UzyjDostawcowWybranych && FIdDostawcy <= 0 && DostawcyWybrani != nullptr;
}

void TDmQORListaTowarow::UstawIdOdbiorcy(int id)
{
    FIdOdbiorcy = id;
    // The same reset as for the supplier: the remembered recipient goods belong to the previous
    // id.
    FiltrOdbiorcy.OstatniRodzaj = 0;
}

int TDmQORListaTowarow::PodajRodzajFiltraOdbiorcy() const
{
    return FIdOdbiorcy >= 0 ? FiltrOdbiorcy.Rodzaj : 0;
}

void TDmQORListaTowarow::UstawWlasnyFiltrRodzajow(bool wlaczony)
{
    // On switching over, the seven flags take the state of group 0, so the list shows the same
    // kinds until the operator changes one. Calling this again with true keeps the operator's
    // flags, since the copy is made only on the change from off to on.
    if (wlaczony && !WlasnyFiltrRodzajow) {
        const bool towary = GrupyTypowWybrane.Contains(0);
        for (bool* r : {&RodzajZwykle, &RodzajPrasa, &RodzajPaliwa, &RodzajKartony, &RodzajWiniety, &RodzajZestawy,
                        &RodzajReceptury})
            *r = towary;
    }
    WlasnyFiltrRodzajow = wlaczony;
}

// clang-format off
bool TDmQORListaTowarow::CzyPokazacZwykle() const { return WlasnyFiltrRodzajow ? RodzajZwykle : GrupyTypowWybrane.Contains(0); }
// The CzyPokazac methods share one rule: the kind's own flag while WlasnyFiltrRodzajow is on,
// otherwise membership of group 0 in the selected groups. A new kind also needs a place in the
// loop of UstawWlasnyFiltrRodzajow.
bool TDmQORListaTowarow::CzyPokazacPrase() const { return WlasnyFiltrRodzajow ? RodzajPrasa : GrupyTypowWybrane.Contains(0); }
bool TDmQORListaTowarow::CzyPokazacPaliwa() const { return WlasnyFiltrRodzajow ? RodzajPaliwa : GrupyTypowWybrane.Contains(0); }
bool TDmQORListaTowarow::CzyPokazacKartony() const { return WlasnyFiltrRodzajow ? RodzajKartony : GrupyTypowWybrane.Contains(0); }
bool TDmQORListaTowarow::CzyPokazacWiniety() const { return WlasnyFiltrRodzajow ? RodzajWiniety : GrupyTypowWybrane.Contains(0); }
bool TDmQORListaTowarow::CzyPokazacZestawy() const { return WlasnyFiltrRodzajow ? RodzajZestawy : GrupyTypowWybrane.Contains(0); }
bool TDmQORListaTowarow::CzyPokazacReceptury() const { return WlasnyFiltrRodzajow ? RodzajReceptury : GrupyTypowWybrane.Contains(0); }
// clang-format on

bool TDmQORListaTowarow::CzyMaUprawnienie282()
{
    // IgnorujUprawnienia is tested first and answers yes without looking at the user's rights; the
    // result travels to the goods buffer through FWarunki.
    return IgnorujUprawnienia || PodajBazeDanych()->GetUprawnienia().Contains(282);
}

bool TDmQORListaTowarow::CzyMaUprawnienie209()
{
    return IgnorujUprawnienia || PodajBazeDanych()->GetUprawnienia().Contains(209);
}

int TDmQORListaTowarow::PodajStawkeVat()
{
    // The pointer set by PoOtwarciu saves a lookup by name for each row. Before the first opening
    // it is null and the field is looked up instead; the methods below work the same way.
    return PobierzStawkeVatZPola(FStawka != nullptr ? *FStawka : Query->FieldByName(u"Stawka"_s));
}

int TDmQORListaTowarow::PodajTypTowaru()
{
    return (FTypTowaru != nullptr ? *FTypTowaru : Query->FieldByName(u"TypTowaru"_s)).GetAsInteger();
}

bool TDmQORListaTowarow::CzyCenyCentralne()
{
    const TMField& poziom = FPoziomCen != nullptr ? *FPoziomCen : Query->FieldByName(u"PoziomCen"_s);
    // The null test keeps a row without a price level from passing as level 0, which is the
    // central one.
    return !poziom.GetIsNull() && poziom.GetAsInteger() == 0;
}

bool TDmQORListaTowarow::CzyWierszMaStareCeny()
{
    // Without an open, non-empty query there is no current row to read. For a row, the answer is
    // whether its text can be parsed as old prices.
    if (!Query->GetActive() || Query->IsEmpty())
        return false;
    TQORTowStareCeny stare;
    return stare.WczytajZTekstu(
        (FStareCeny != nullptr ? *FStareCeny : Query->FieldByName(u"StareCeny"_s)).GetAsString().trimmed());
}

TDmQORParametr* TDmQORListaTowarow::PodajParametrKolumny(int kolumna)
{
    // There are five parameter columns, numbered 0 to 4; any other number gives null instead of
    // reaching past the array.
    if (kolumna < 0 || kolumna >= 5)
        return nullptr;
    auto& parametr = FParametry[size_t(kolumna)];
    TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow();
    const int parId = bufor->WartosciKtoregoParametru(kolumna);
    // A negative id means that the buffer has no parameter assigned to this column, so an object
    // left from an earlier assignment is dropped.
    if (parId < 0) {
        parametr.reset();
        return nullptr;
    }
    // The object is reused while the column keeps its parameter, which avoids a database read for
    // each cell. When the id differs, the same object is loaded with the new parameter.
    if (parametr && parametr->PodajId() == parId)
        return parametr.get();
    if (!parametr)
        parametr = std::make_unique<TDmQORParametr>(nullptr, Wykazy);
    try {
        parametr->Wczytaj(parId);
    } catch (const EQORWDError& blad) {
        // Only code 2001 is handled as a missing parameter; any other error goes on to the caller.
        // Clearing the assignment in the buffer keeps later cells from trying the same read again.
        if (blad.MacCode() != 2001)
            throw;
        // The parameter is gone: its column shows nothing from now on.
        bufor->ZmienWartosciKtoregoParametru(kolumna, -1);
        parametr.reset();
        return nullptr;
    }
    return parametr.get();
}

void TDmQORListaTowarow::ZwolnijParametry()
{
    // PoOtwarciu calls this, so a parameter edited in the meantime is read afresh for the reloaded
    // list.
    for (auto& p : FParametry)
        p.reset();
}

TListaProfiliPrtMag* TDmQORListaTowarow::PodajProfilePartii()
{
    // Read on the first call and reused afterwards. The list holds the profiles, so the caller
    // must not delete the returned pointer.
    if (!FProfilePartii)
        FProfilePartii = WczytajProfilePrtMag(*Wykazy);
    return FProfilePartii->get();
}

QString TDmQORListaTowarow::PodajSpecjalneBlokadyWSklepie()
{
    // Marked read only once read well: a failed read raises again on every call, so a shop never works as
    // if head office had set no locks.
    if (FSpecjalneBlokady)
        return *FSpecjalneBlokady;
    // Where there is no shop number above 0 the text stays empty, and that empty result is kept as
    // well, so the number is asked for once.
    int numer = 0;
    QString tekst;
    if (Wykazy->PodajNumerSklepu(numer, false) && numer > 0) {
        // A shop's program that registered no reader refuses like a failed read, so no lock is lifted.
        if (!towary::CzytnikBlokad())
            throw std::logic_error("Nie zarejestrowano odczytu specjalnych blokad sklepu z poleceń centrali");
        tekst = towary::CzytnikBlokad()(*Wykazy);
    }
    FSpecjalneBlokady = tekst;
    return tekst;
}

void TDmQORListaTowarow::UstawOknoPostepu(TPostep* okno)
{
    FOknoPostepu = okno;
    // The callback looks at FOknoPostepu when it is called and not when it is created, so it
    // follows the window set last. Passing null removes both the window and the callback.
    if (okno != nullptr)
        FWarunki.Postep = [this](const QString& tekst) {
            if (FOknoPostepu != nullptr)
                FOknoPostepu->UstawTekst3(tekst);
        };
    else
        FWarunki.Postep = nullptr;
}

bool TDmQORListaTowarow::CzyPoleSortowania(QString& nazwa, int& kod)
{
    // On success the name is replaced by the table's spelling and the code is set: " cenadet "
    // with parameter 0 on gives CenaDet and 31. On failure the name stays as it was and the code
    // is 0.
    kod = 0;
    for (const towary::TKodSortowania& k : towary::KodySortowania) {
        const QString pole = QString::fromUtf16(k.Pole);
        if (pole.compare(nazwa.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        // A missing right gives the same answer as an unknown column, so the caller cannot sort by
        // a column whose values the user may not see.
        if (k.Prawo != 0 && !PodajBazeDanych()->GetUprawnienia().Contains(k.Prawo))
            return false;
        nazwa = pole;
        kod = k.Kod;
        // The parameters are read at this moment, so the code follows a changed setting at the
        // next load without the field being chosen again.
        if (k.KodBrutto >= 0 && Wykazy->PodajParametr(0)->GetAsInteger() != 0)
            kod = k.KodBrutto;
        if (k.KodOdCenyZak >= 0 && Wykazy->PodajParametr(4)->GetAsInteger() != 0)
            kod = k.KodOdCenyZak;
        return true;
    }
    return false;
}

bool TDmQORListaTowarow::CzyPoleSortowania(const QString& nazwa)
{
    QString pole = nazwa;
    int kod = 0;
    return CzyPoleSortowania(pole, kod);
}

void TDmQORListaTowarow::UstawPoleSortowania(const QString& nazwa)
{
    QString pole = nazwa;
    int kod = 0;
    // A recognised name is stored in the table's spelling; an unknown or refused one goes to the
    // base class as it came.
    TDmQORListaElementow::UstawPoleSortowania(CzyPoleSortowania(pole, kod) ? pole : nazwa);
}

int TDmQORListaTowarow::PodajKodSortowania()
{
    QString pole = PoleSortowania;
    int kod = 0;
    // The result of the check is not needed: an unknown or refused field leaves 0, the code of
    // TowId, so the list is then sorted by id.
    CzyPoleSortowania(pole, kod);
    return kod;
}

bool TDmQORListaTowarow::CzyZbioryRowne(const TMacSetOfIntegers* a, const TMacSetOfIntegers* b)
{
    // No set and an empty set are different things here: null equals only null. UtworzZapytanie
    // relies on this to see that no supplier set has been read yet.
    if (a == nullptr || b == nullptr)
        return a == b;
    return a->Values() == b->Values();
}

void TDmQORListaTowarow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                           TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    QString nazwa, opis;
    int typ = 0;
    bool wybrane = false;
    const bool cenyZakupu = PodajBazeDanych()->GetUprawnienia().Contains(towary::PrawoCenZakupu);
    for (int i = 0;
         TQORBuforTowarow::WyliczDostepnePolaFiltrowaniaKontekstowego(false, i, nazwa, opis, typ, wybrane); ++i) {
        // Without the right to purchase prices the field is not offered, since filtering by it
        // would reveal a price the column itself does not show.
        if (nazwa == u"CenaEw" && !cenyZakupu)
            continue;
        // Type 0 goes to the text fields and type 1 to the numeric ones; a field of another type
        // is not offered for filtering.
        if (typ == 0)
            tekstowe.Dodaj(nazwa, opis, wybrane);
        else if (typ == 1)
            liczbowe.Dodaj(nazwa, opis, wybrane);
    }
}

void TDmQORListaTowarow::PowiazZBaza()
{
    TDmQORListaElementow::PowiazZBaza();
    // From here on the query is answered by the goods buffer, which understands the :Warunki
    // parameter set in UtworzZapytanie. WczytajIdentyfikatory depends on this link too.
    Query->SetLink(Wykazy->PodajBuforTowarow());
}

std::vector<int> TDmQORListaTowarow::WczytajIdentyfikatory()
{
    // The query is closed first and then prepared in the same order as for a load: link, then
    // conditions. The method returns the ids of the rows the current filters select, in the list's
    // order.
    Query->Close();
    PowiazZBaza();
    UtworzZapytanie();
    std::vector<int> idy;
    TKMQueryLink* bufor = Query->GetLink();
    // Without a link the ids come from an ordinary load, which leaves the list open and placed on
    // its last row.
    if (bufor == nullptr) {
        Wczytaj();
        idy.reserve(size_t(PodajIlosc()));
        for (int i = 0; i < PodajIlosc(); ++i) {
            UstawPozycje(i);
            idy.push_back(PodajId());
        }
        return idy;
    }
    // This must follow UtworzZapytanie, which sets the flag to false. It is cleared right after
    // opening because FWarunki also serves the next full load, which needs all columns.
    FWarunki.TylkoId = true;
    const auto kursor =
        bufor->Otworz(Query->GetSQL(), {{u"Warunki"_s, QVariant::fromValue(static_cast<void*>(&FWarunki))}});
    FWarunki.TylkoId = false;
    QVariantList wiersz;
    // The id is the first column of the row, as TowId is the first entry of PolaListy.
    while (kursor->Nastepny(wiersz))
        idy.push_back(TMField::NaInt(wiersz[0]));
    return idy;
}

void TDmQORListaTowarow::WczytajZmianyCen(int poziom)
{
    static constexpr int Akcje[] = {213, 223, 224};
    // Levels 1, 2 and 3 pick actions 213, 223 and 224. They come from modes 4, 5 and 6 less 3, so
    // mode 5 reads action 223.
    if (poziom < 1 || poziom > 3)
        return;
    // Newest first, so the value kept per goods is that of its earliest change of today; the read stops at
    // the first change before today. The log's index by action holds these three actions only: an engine
    // knows it may use it when the statement names the action itself, not through a bound value.
    const TDateTime dzis = TDateTime::Today();
    const auto kursor = PodajBazeDanych()->GetPolaczenie().Otworz(
        u"select TabId, Czas, Tekst from Zmiana where Akcja = %1 order by ZmId desc"_s.arg(
            Akcje[poziom - 1]));
    QVariantList wiersz;
    while (kursor->Nastepny(wiersz)) {
        if (TMField::CzyNull(wiersz[1]) || TMField::NaDateTime(wiersz[1]) < dzis)
            break;
        // If goods 7 changed twice today and the texts begin with 10 and later 12, the rows arrive
        // as 12, then 10, and the overwrite leaves 10. Adding without overwriting would keep the
        // latest change instead.
        FWarunki.DodWartosci.DodajLubNadpisz(TMField::NaInt(wiersz[0]),
                                             towary::PierwszaLiczba(TMField::NaTekst(wiersz[2])));
    }
}

void TDmQORListaTowarow::WczytajTowaryWPromocji(bool sprzedaz)
{
    // The row is named in the statement: the notes' index by row number holds only the rows the lists read.
    const auto kursor = PodajBazeDanych()->GetPolaczenie().Otworz(
        u"select TowId from Notatki where Kolejnosc = %1 order by TowId, Kolejnosc"_s.arg(sprzedaz ? 2 : 4));
    // The goods id is what counts here; the value is a plain 0. In mode 9 both calls write to the
    // same collection, so goods found in both rows are entered once.
    QVariantList wiersz;
    while (kursor->Nastepny(wiersz))
        FWarunki.DodWartosci.DodajLubNadpisz(TMField::NaInt(wiersz[0]), 0);
}

void TDmQORListaTowarow::PrzygotujTowaryKontrahenta(bool odbiorca)
{
    // Supplier and recipient follow the same steps on their own filter record, goods set and id.
    // The result is a pointer in FWarunki to a member set, which therefore has to stay unchanged
    // while the query uses it.
    TFiltrKontrahenta& filtr = odbiorca ? FiltrOdbiorcy : FiltrDostawcy;
    TMacSetOfIntegers& zbior = odbiorca ? FTowaryOdbiorcy : FTowaryDostawcy;
    const int id = odbiorca ? FIdOdbiorcy : FIdDostawcy;
    const int rodzaj = odbiorca ? PodajRodzajFiltraOdbiorcy() : PodajRodzajFiltraDostawcy();
    const TDateTime teraz = TDateTime::Now();
    // Kept only for the window's opening load, for at most three minutes; a later refresh reads again.
    if (!(PierwszeWczytanie && rodzaj == filtr.OstatniRodzaj && teraz - filtr.CzasWczytania <= towary::TrzyMinuty)) {
        filtr.CzasWczytania = teraz;
        // Kind 0 is not a kind that can be read, so the comparison below finds a difference and
        // reads the set again.
        filtr.OstatniRodzaj = 0;
    }
    // A recipient has the single kind 1, a supplier the kinds 1 to 6 known to
    // PobierzTowaryKontrahenta. Extend both places together.
    const bool obslugiwany = odbiorca ? rodzaj == 1 : rodzaj >= 1 && rodzaj <= 6;
    if (obslugiwany && rodzaj != filtr.OstatniRodzaj) {
        // The set is emptied here because PobierzTowaryKontrahenta does not clear it.
        zbior.Clear();
        TZapytanieKontrahenta z;
        z.Odbiorca = odbiorca;
        z.Rodzaj = rodzaj;
        z.KontrId = id;
        z.SklepId = IdSklepuDostawcy;
        z.Data = DataKontraktow;
        PobierzTowaryKontrahenta(*Wykazy, z, zbior);
    }
    // The kind is recorded after a successful read. If the read throws, it stays 0 and the next
    // attempt reads again rather than using a half-filled set. An unsupported kind hands over null
    // instead of a set left from before.
    filtr.OstatniRodzaj = rodzaj;
    (odbiorca ? FWarunki.TowaryOdbiorcy : FWarunki.TowaryDostawcy) = obslugiwany ? &zbior : nullptr;
}

void TDmQORListaTowarow::UtworzZapytanie()
{
    // There is no SQL here: the whole statement is one parameter holding the address of FWarunki.
    // The object and the sets it points to must therefore outlive the query's use of them.
    // FWarunki is kept between loads, so each condition has to be assigned again or it would carry
    // over from the previous load.
    Query->SetSQL(u":Warunki"_s);
    Query->ParamByName(u"Warunki"_s).SetValue(QVariant::fromValue(static_cast<void*>(&FWarunki)));
    TQORWarunkiListyTowarow& w = FWarunki;
    w.KolumnyWyniku = KolumnyWyniku;
    w.TylkoId = false;
    w.WierszNaArtykul = false;

    w.Asortymenty.Clear();
    if (AsId < 0) {
        // Without an allowed set and without a chosen assortment there is no filter at all. An
        // empty allowed set keeps the filter on, which is not the same as having no filter.
        w.FiltrAsortymentow = DozwoloneAsortymenty != nullptr;
        if (DozwoloneAsortymenty != nullptr)
            w.Asortymenty = *DozwoloneAsortymenty;
    } else {
        w.FiltrAsortymentow = true;
        // For AsId 5 with sub-assortments 6 and 7 and an allowed set of 6 and 9, only 6 is left.
        // If nothing is left the filter stays on with an empty set.
        TMacSetOfIntegers kandydaci;
        if (BezPodasortymentow)
            kandydaci.Add(AsId);
        else
            PodajPodasortymenty(Wykazy, kandydaci, AsId, true, nullptr);
        for (int as : kandydaci.Values())
            if (DozwoloneAsortymenty == nullptr || DozwoloneAsortymenty->Contains(as))
                w.Asortymenty.Add(as);
    }

    w.Tryb = PodajTryb();
    w.DlaUrzadzen = DlaUrzadzen;
    // For devices, parameter 734 limits the list to central goods even if the operator did not ask
    // for that or the program is not in a network.
    w.TylkoCentralne = CzyTylkoCentralne() || (DlaUrzadzen && Wykazy->PodajParametr(734)->GetAsInteger() != 0);
    w.PokazZwykle = CzyPokazacZwykle();
    w.PokazPrase = CzyPokazacPrase();
    w.PokazPaliwa = CzyPokazacPaliwa();
    w.PokazKartony = CzyPokazacKartony();
    w.PokazWinietki = CzyPokazacWiniety();
    w.PokazZestawy = CzyPokazacZestawy();
    w.PokazReceptury = CzyPokazacReceptury();
    w.Opakowania = GrupyTypowWybrane.Contains(1);
    w.Uslugi = GrupyTypowWybrane.Contains(2);
    w.Przedplaty = GrupyTypowWybrane.Contains(3);
    w.FiltryKontekstowe = &FiltryKontekstowe;
    w.CenyBrutto = CenyBrutto;
    w.FiltrVat = FiltrStawkiVat;
    w.StawkaVat = StawkaVat;
    w.FiltrArtykulu = PodajFiltrArtykulu();
    w.ParametrLiczbowy = ParametrLiczbowy;
    w.FiltrUkrycNaKasie = FiltrUkrycNaKasie;
    w.FiltrStatusuZam = FiltrStatusuZam;
    w.FiltrPodzielonejPlatnosci = FiltrMPP;
    w.FiltrAplikacjiMagazynowej = FiltrTurnelo;
    w.FiltrCenyOtwartej = FiltrCenyOtwartej;
    w.TylkoNowosci = TylkoNowosci;
    w.TylkoWysylaneDoSklepu = TylkoWysylaneNaSI;
    w.FiltrAktywnychWSklepie = FiltrAktywnyWSI;
    w.Uprawnienie282 = CzyMaUprawnienie282();
    w.Uprawnienie209 = CzyMaUprawnienie209();
    w.GrupaGTU = FiltrGrupyGTU;

    // The collection is emptied before the mode decides what to put in, or goods from an earlier
    // mode would remain. Modes 4 to 6 fill it with price changes, 7 with the notes of row 4, 8
    // with those of row 2, and 9 with both.
    w.DodWartosci.Wyczysc();
    if (w.Tryb >= 4 && w.Tryb <= 6)
        WczytajZmianyCen(w.Tryb - 3);
    if (w.Tryb == 7 || w.Tryb == 9)
        WczytajTowaryWPromocji(false);
    if (w.Tryb == 8 || w.Tryb == 9)
        WczytajTowaryWPromocji(true);

    w.IdDoOdnalezienia = IdDoOdnalezienia;
    // Cleared before each load, so that PoOtwarciu does not jump to a row number found in an
    // earlier one.
    w.PozycjaOdnalezionego = -1;
    w.Rosnaco = Rosnaco;
    w.KodSortowania = PodajKodSortowania();

    // Cleared first because both branches may be skipped, and the pointer of an earlier load would
    // then go on filtering.
    w.TowaryDostawcy = nullptr;
    if (FIdDostawcy > 0)
        PrzygotujTowaryKontrahenta(false);
    else if (CzyFiltrDostawcow() && DostawcyWybrani->GetCount() > 0) {
        const TDateTime teraz = TDateTime::Now();
        // The opposite of a single supplier: the opening load reads again, later refreshes keep the set.
        if (PierwszeWczytanie || !CzyZbioryRowne(DostawcyWybrani, FDostawcyWczytani ? &*FDostawcyWczytani : nullptr) ||
            teraz - FCzasDostawcow > towary::TrzyMinuty) {
            FCzasDostawcow = teraz;
            // Dropping the remembered suppliers makes the comparison below fail, which is what
            // triggers the read.
            FDostawcyWczytani.reset();
        }
        if (!CzyZbioryRowne(DostawcyWybrani, FDostawcyWczytani ? &*FDostawcyWczytani : nullptr)) {
            FTowaryDostawcy.Clear();
            TZapytanieKontrahenta z;
            z.Dostawcy = DostawcyWybrani;
            PobierzTowaryKontrahenta(*Wykazy, z, FTowaryDostawcy);
            // A copy is stored, so a later change to the caller's set is noticed at the next load.
            // It is stored after the read, so a failed read is tried again.
            FDostawcyWczytani = *DostawcyWybrani;
        }
        w.TowaryDostawcy = &FTowaryDostawcy;
    }
    w.TowaryOdbiorcy = nullptr;
    if (FIdOdbiorcy > 0)
        PrzygotujTowaryKontrahenta(true);

    // A goods group: the goods its parameter values leave out, and its categories within the allowed ones.
    w.TowaryWgParametrow = nullptr;
    w.BezTowarowWgParametrow = nullptr;
    // The set is refilled at each load, as the group may have been changed since. A group without
    // parameters leaves the pointer null and excludes nothing.
    if (FGrupa->CzyMaParametry()) {
        FWykluczoneWgGrupy.Clear();
        FGrupa->PodajWykluczoneTowary(FWykluczoneWgGrupy);
        w.BezTowarowWgParametrow = &FWykluczoneWgGrupy;
    }
    FKategorie.Clear();
    TMacSetOfIntegers grupy;
    FGrupa->PodajKategorie(grupy);
    // A group with categories 2 and 5 and an allowed set of 5 and 8 give 5. A group without
    // categories means all the allowed ones. If the two have nothing in common, the buffer gets an
    // empty set and not null, so the restriction is not lost.
    if (DozwoloneKategorie != nullptr) {
        for (int k : (grupy.GetCount() == 0 ? *DozwoloneKategorie : grupy).Values())
            if (DozwoloneKategorie->Contains(k))
                FKategorie.Add(k);
        w.Kategorie = &FKategorie;
    } else if (grupy.GetCount() > 0) {
        FKategorie = grupy;
        w.Kategorie = &FKategorie;
    } else
        w.Kategorie = nullptr;

    w.TylkoTowary = TylkoTowary;
    w.ProducenciWybrani = ProducenciWybrani;
    w.BezTowarow = BezTowarow;
    w.IdProducenta = IdProducenta;
}

QString TDmQORListaTowarow::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

void TDmQORListaTowarow::PrzepiszElement(TDmQORElement& element)
{
    auto& towar = static_cast<TDmQORTowar&>(element);
    // A negative id means that nothing is assigned and is written as null rather than as a number.
    auto id = [](int v) { return v < 0 ? QVariant() : QVariant(qlonglong(v)); };
    Query->FieldByName(u"AsId"_s).SetValue(id(towar.PodajAsId()));
    Query->FieldByName(u"JMId"_s).SetValue(id(towar.PodajJMId()));
    Query->FieldByName(u"KatId"_s).SetValue(id(towar.PodajKatId()));
    Query->FieldByName(u"Nazwa"_s).SetAsString(towar.PodajNazwe());
    Query->FieldByName(u"Kod"_s).SetAsString(towar.PodajKod());
    Query->FieldByName(u"ObslugaPartii"_s).SetAsInteger(towar.PodajProfilPartii());
    Query->FieldByName(u"TypTowaru"_s).SetAsInteger(towar.PodajTypTowaru());
    // The rate is narrowed to a signed 16-bit value, so 40000 would be written as -25536. Code
    // that reads the field has to expect negative numbers.
    Query->FieldByName(u"Stawka"_s).SetAsInteger(qint16(towar.PodajStawke()));
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(towar.PodajAktywny() ? 1 : 0);
    Query->FieldByName(u"CenaEw"_s).SetAsCurrency(towar.PodajCeneEw());
    Query->FieldByName(u"CenaDet"_s).SetAsCurrency(towar.PodajCeneDet());
    Query->FieldByName(u"CenaHurt"_s).SetAsCurrency(towar.PodajCeneHurt());
    Query->FieldByName(u"CenaNoc"_s).SetAsCurrency(towar.PodajCeneNoc());
    Query->FieldByName(u"CenaDod"_s).SetAsCurrency(towar.PodajCeneDod());
}

void TDmQORListaTowarow::PoOtwarciu(bool pelne)
{
    // The base class finishes its part first, since the steps below work on the opened query.
    TDmQORListaElementow::PoOtwarciu(pelne);
    ZwolnijParametry();
    // The cursor moves only on a full opening, and only when the buffer reported a row that lies
    // within the loaded ones; -1 leaves the position as it is.
    if (pelne && FWarunki.PozycjaOdnalezionego >= 0 && FWarunki.PozycjaOdnalezionego < Query->GetCount())
        Query->SetPosition(FWarunki.PozycjaOdnalezionego);
    // The text handlers and small getters run for each displayed row, so the fields they use are
    // looked up once per opening. All these pointers refer to fields of Query.
    FPrecyzja = &Query->FieldByName(u"Precyzja"_s);
    FTypTowaru = &Query->FieldByName(u"TypTowaru"_s);
    FOpcjaMarzy = &Query->FieldByName(u"OpcjaMarzy"_s);
    FOpcjaRabatu = &Query->FieldByName(u"OpcjaRabatu"_s);
    FOpcjaNarzutu = &Query->FieldByName(u"OpcjaNarzutu"_s);
    FPoziomCen = &Query->FieldByName(u"PoziomCen"_s);
    FStareCeny = &Query->FieldByName(u"StareCeny"_s);
    FStawka = &Query->FieldByName(u"Stawka"_s);
    FCenaEw = &Query->FieldByName(u"CenaEw"_s);
    FCenaDet = &Query->FieldByName(u"CenaDet"_s);
    FCenaHurt = &Query->FieldByName(u"CenaHurt"_s);
    FCenaNoc = &Query->FieldByName(u"CenaNoc"_s);
    CzytajUstawienia();
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaTowarow::UtworzElement(TDmQORElement* wzor)
{
    auto towar = Utworz<TDmQORTowar>(nullptr, Wykazy);
    // Without a template, or with an element of another type, the cast gives null and the new
    // goods are filled from the list's filters instead.
    if (auto* szablon = dynamic_cast<TDmQORTowar*>(wzor)) {
        // A copy for cloning: the template's placing, name, kind, prices and the rest of its card; the
        // margins are the template's, not the assortment's.
        towar->MarzeZAsortymentu = false;
        // The margin flag is switched off before the assortment is set; in the other order the
        // assortment's margins could come in first.
        towar->UstawAsId(szablon->PodajAsId());
        towar->UstawArtId(szablon->PodajArtId());
        towar->UstawJMId(szablon->PodajJMId());
        towar->UstawKatId(szablon->PodajKatId());
        towar->UstawProducenta(szablon->PodajProducenta());
        // The short name is not the template's: the new record builds its own from the name.
        towar->UstawNazwe(szablon->PodajNazwe());
        towar->UstawTypTowaru(szablon->PodajTypTowaru());
        towar->UstawSledzPartii(szablon->PodajSledzPartii());
        towar->UstawProfilPartii(szablon->PodajProfilPartii());
        towar->UstawIndeks1(szablon->PodajIndeks1());
        towar->UstawIndeks2(szablon->PodajIndeks2());
        for (int nr = 1; nr <= 4; ++nr)
            towar->UstawOpis(nr, szablon->PodajOpis(nr));
        towar->UstawTermWazn(szablon->PodajTermWazn());
        towar->UstawMarze(szablon->PodajMarze());
        // Parameter 4 decides in which form the wholesale discount and the night surcharge are
        // kept, and only the form in force is copied.
        if (Wykazy->PodajParametr(4)->GetAsInteger() != 0) {
            towar->UstawHurtRabatWFormieMarzy(szablon->PodajHurtRabatWFormieMarzy());
            towar->UstawNocNarzutWFormieMarzy(szablon->PodajNocNarzutWFormieMarzy());
        } else {
            towar->UstawHurtRabat(szablon->PodajHurtRabat());
            towar->UstawNocNarzut(szablon->PodajNocNarzut());
        }
        towar->UstawCeneEw(szablon->PodajCeneEw());
        towar->UstawCeneDet(szablon->PodajCeneDet());
        towar->UstawCeneHurt(szablon->PodajCeneHurt());
        towar->UstawCeneNoc(szablon->PodajCeneNoc());
        towar->UstawCeneDod(szablon->PodajCeneDod());
        towar->UstawJakieZmianyCen(szablon->PodajJakieZmianyCen());
        towar->UstawStawke(szablon->PodajStawke());
        towar->UstawIleWZgrzewce(szablon->PodajIleWZgrzewce());
        // The tandem setting and the quantity per packaging have a meaning only together with a
        // packaging, so all three are copied or none.
        if (szablon->PodajOpakId() >= 0) {
            towar->UstawOpakId(szablon->PodajOpakId());
            towar->UstawTandem(szablon->PodajTandem());
            towar->UstawIleWOpak(szablon->PodajIleWOpak());
        }
        towar->UstawIleWCalosci(szablon->PodajIleWCalosci());
        towar->UstawWage(szablon->PodajWage());
        towar->UstawSzerokosc(szablon->PodajSzerokosc());
        towar->UstawWysokosc(szablon->PodajWysokosc());
        towar->UstawGlebokosc(szablon->PodajGlebokosc());
        towar->UstawSkladowanie(szablon->PodajSkladowanie());
        towar->UstawIleNaPalecie(szablon->PodajIleNaPalecie());
        towar->UstawStatusZam(szablon->PodajStatusZam());
        towar->UstawPodlegaOO(szablon->CzyPodlegaOO());
        towar->UstawPodlegaMPP(szablon->CzyPodlegaMPP());
        towar->UstawKodCN(szablon->PodajKodCN());
        towar->UstawGrupeGTU(szablon->PodajGrupeGTU());
        TMacSetOfIntegers parametry;
        // Only parameters that have a value in the template are copied, so the others stay unset
        // in the new goods.
        szablon->PodajParametryZWartoscia(parametry);
        for (int parId : parametry.Values())
            towar->UstawWartoscParametru(parId, szablon->PodajWartoscParametru(parId));
        towar->UstawKosztTransportu(szablon->PodajKosztTransportu());
        towar->UstawKosztPrzechowywania(szablon->PodajKosztPrzechowywania());
        towar->UstawKosztyInne(szablon->PodajKosztyInne());
    } else {
        // New goods start with the assortment, article and producer the list is filtered by; a
        // negative id means that the filter is off and sets nothing.
        if (AsId >= 0)
            towar->UstawAsId(AsId);
        if (PodajFiltrArtykulu() >= 0)
            towar->UstawArtId(PodajFiltrArtykulu());
        if (IdProducenta >= 0)
            towar->UstawProducenta(IdProducenta);
    }
    return towar;
}

void TDmQORListaTowarow::UsunElement(int id)
{
    DezaktywujTowarBezStanow(Wykazy, id);
}

void TDmQORListaTowarow::PrzywrocElement(int id)
{
    PrzywrocTowar(Wykazy, id);
}

void TDmQORListaTowarow::UstawPokazMenu(TPokazMenu pokaz)
{
    towary::Menu().Pokaz = std::move(pokaz);
}

void TDmQORListaTowarow::UstawOperacje(int akcja, TOperacja operacja)
{
    // A number outside the action range is ignored. An operation set earlier for the same action
    // is replaced, and this holds for all goods lists.
    if (akcja >= 0 && akcja < agLiczbaAkcji)
        towary::Menu().Operacje[size_t(akcja)] = std::move(operacja);
}

TDmQORListaTowarow::TOperacja TDmQORListaTowarow::PodajOperacje(int akcja)
{
    // An unknown number gives an empty function, as does an action nobody registered, so the
    // caller has to test the result before calling it.
    return akcja >= 0 && akcja < agLiczbaAkcji ? towary::Menu().Operacje[size_t(akcja)] : TOperacja();
}

void TDmQORListaTowarow::UstawDrukEtykiet(bool jest)
{
    towary::Menu().DrukEtykiet = jest;
}

bool TDmQORListaTowarow::CzyDrukEtykiet() const
{
    return towary::Menu().DrukEtykiet;
}

bool TDmQORListaTowarow::CzyWolnoDodawacTowary()
{
    // The shop's locks are read only if the user has right 12. That read can throw, and the error
    // then reaches the caller instead of being taken as permission.
    return PodajBazeDanych()->GetUprawnienia().Contains(12) &&
           !PodajSpecjalneBlokadyWSklepie().contains(u"NWTW"_s, Qt::CaseInsensitive);
}

bool TDmQORListaTowarow::AkceptacjaWyboru(TOknoWykazu* okno, const TMacSetOfCoords* zaznaczone)
{
    // A missing window counts as mode -1, which is not a marking mode, and so the base class
    // handles the choice.
    const int tryb = okno != nullptr ? okno->PodajTrybOkna() : -1;
    const bool zaznaczanie = tryb == TrybZaznaczania || tryb == TrybZaznaczaniaZablokowany;
    // In marking mode, TrybOkna 2 refuses outright and 1 starts the group actions. Any other value
    // goes to the base class.
    if (zaznaczanie && TrybOkna == 2)
        return false;
    if (!zaznaczanie || TrybOkna != 1)
        return TDmQORListaElementow::AkceptacjaWyboru(okno, zaznaczone);
    // These three members carry the selection over to AkcjaGrupowaClick and the actions behind it.
    // They are reset first, so nothing remains of an earlier selection.
    OknoAkcjiGrupowej = okno;
    ZaznaczoneTowary.Clear();
    PierwszyZaznaczony = -1;
    // Different marked cells of one row yield the same Y, and the set keeps it once. A null
    // selection is treated like an empty one.
    if (zaznaczone != nullptr)
        zaznaczone->ExtractSetOfY(-1, ZaznaczoneTowary);
    if (ZaznaczoneTowary.GetCount() == 0) {
        TxTools::MsgBox(TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s, u"TxToolsMsgBox"_s, u"Nic nie zaznaczono"_s),
                        TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s, u"TxToolsMsgBox_00001"_s, u"Operacje grupowe"_s),
                        64);
        return false;
    }
    // In list order: the first loaded row whose goods is marked. The current row is kept.
    const int pozycja = PodajPozycje();
    // The search stops at the first hit. If none of the marked goods is among the loaded rows,
    // PierwszyZaznaczony stays -1.
    for (int i = 0; i < PodajIlosc() && PierwszyZaznaczony < 0; ++i) {
        UstawPozycje(i);
        if (ZaznaczoneTowary.Contains(PodajId()))
            PierwszyZaznaczony = PodajId();
    }
    if (pozycja >= 0 && pozycja < PodajIlosc())
        UstawPozycje(pozycja);
    // The states are worked out after the selection is stored, as they are asked of this list. The
    // method returns false even when the menu was shown, because the work continues in
    // AkcjaGrupowaClick.
    const std::vector<TStanAkcjiGrupowej> stany = PodajStanyAkcjiGrupowych(*this);
    if (towary::Menu().Pokaz && okno != nullptr)
        towary::Menu().Pokaz(*this, *okno, stany);
    return false;
}

void TDmQORListaTowarow::AkcjaGrupowaClick(int akcja)
{
    if (akcja < 0 || akcja >= agLiczbaAkcji)
        return;
    // The state is worked out again at the click rather than taken from the shown menu, so an
    // action hidden or disabled by now does nothing, also when it is called without the menu. The
    // index is valid because the range was checked above.
    const TStanAkcjiGrupowej stan = PodajStanyAkcjiGrupowych(*this)[size_t(akcja)];
    if (!stan.Widoczna || !stan.Dostepna)
        return;
    // A change that fails part-way keeps the batches it wrote: the window that asked is refreshed all the
    // same, so that the goods that left the list go with their marks. A refusal or a stop before anything
    // was written reloads nothing.
    try {
        // Actions with a method of their own are called directly; the rest fall to default and use
        // the operation registered with UstawOperacje. Each return still lies inside the try
        // block, so a failure in any of them reaches the handlers below.
        switch (akcja) {
        case agZmianaAsortymentu:
            return PMIAkcjaGrupowaZmianaAsortymentuClick();
        case agZmianaKategorii:
            return PMIAkcjaGrupowaZmianaKategoriiClick();
        case agWysylajNaUrzadzenia:
            return PMIAkcjaGrupowaWysylajNaUrzadzeniaClick();
        case agUkrycNaKasie:
            return PMIAkcjaGrupowaUkrycNaKasieClick();
        case agPodlegaOO:
            return PMIAkcjaGrupowaPodlegaOOClick();
        case agZywnosc:
            return PMIAkcjaGrupowaZywnoscClick();
        case agWeryfikacjaTowarowZTurnelo:
            return PMIAkcjaGrupowaWeryfikacjaTowarowZTurneloClick();
        case agPrzypisanieProducenta:
            return PMIAkcjaGrupowaPrzypisanieProducentaClick();
        case agPrzypisanieKraju:
            return PMIAkcjaGrupowaPrzypisanieKrajuClick();
        case agKlonowanie:
            return PMIAkcjaGrupowaKlonowanieClick();
        case agWysylacNaSklepInternetowy:
            return PMIAkcjaGrupowaWysylacNaSklepInternetowyClick();
        case agAktwynyWSklepieInter:
            return PMIAkcjaGrupowaAktwynyWSklepieInterClick();
        case agWydrukEtykiet:
            return PMIAkcjaGrupowaWydrukEtykietClick();
        case agWydrukEtykietZdalneZarzadzanie:
            return PMIAkcjaWydrukEtykietZdalneZarzadzanieClick();
        case agAktualizacjaDoZamknietejZmianyFiskalnej:
            return PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick();
        default:
            // The menu offers the VAT change for right 296; the change itself needs right 94 as well.
            if (akcja == agZmianaStawkiVAT && !PodajBazeDanych()->GetUprawnienia().Contains(94))
                return;
            // An action without a registered operation ends here silently.
            if (const TOperacja& operacja = towary::Menu().Operacje[size_t(akcja)])
                operacja(*this);
        }
    } catch (const EQORPrzerwanie&) {
        // This handler has to stand before the general one, which would otherwise catch the
        // interruption too and reload the list.
        throw;
    } catch (...) {
        // The list is refreshed first and the same exception is then passed on, so the caller
        // still reports the original error.
        OdswiezPoAkcjiGrupowej();
        throw;
    }
}
