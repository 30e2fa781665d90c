/*
 * Fills, copies and queries the fixed settings a background document list is opened with. A preset
 * such as UstawTypDok resets the record first, then sets the variant, source and types, and builds
 * the related-document columns last, because they are chosen from the variant and the first type.
 * Later questions, such as the list's name or its cashier subquery, are answered from those same
 * fields. The optional shop and document sets tell being absent from being empty, and copying
 * keeps that difference. The settling document is held by a plain pointer, so it must still exist
 * when ZbierzRozliczoneDokumenty runs.
 */
#include "lists/QORWykLadWTle_DokFiltryStale.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentowRozliczanych.h"
#include "documents/SkrotyTypowDokumentu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
bool Parametr(TDmQORWDWykazy& wykazy, int numer)
{
    // A missing parameter counts as switched off, the same as one stored as 0.
    const TMCfgParam* p = wykazy.PodajParametr(numer, false);
    return p && p->GetAsInteger() != 0;
}

bool TylkoWartosc(const TQORWykLadWTle_LiczbyPosortowane& zbior, int wartosc)
{
    // The set {1} matches 1, while {0, 1} and the empty set match nothing. The count is tested
    // first, so Podaj(0) is not asked of an empty set.
    return zbior.PodajLiczbe() == 1 && zbior.Podaj(0) == wartosc;
}

// The shop document an own document of a shop's settlement stands for.
bool PodajDokumentSklepowy(TQORBazaDanych& baza, int dokId, int& sklep, int& sklepDokId)
{
    // Both outputs start at -1 and keep it when no row is found, so they never carry over numbers
    // from an earlier call.
    sklep = -1;
    sklepDokId = -1;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(u"select SklepId, SklepDokId from SklepDok where DokId = :DokId"_s);
    q.ParamByName(u"DokId"_s).SetAsInteger(dokId);
    q.Open();
    if (q.GetEof())
        return false;
    sklep = q.FieldByName(u"SklepId"_s).GetAsInteger();
    sklepDokId = q.FieldByName(u"SklepDokId"_s).GetAsInteger();
    return true;
}
} // namespace

TQORWykLadWTle_DokFiltryStale::TQORWykLadWTle_DokFiltryStale()
{
    // With no module to read from, the configuration block keeps its in-class defaults, such as
    // NumerProgramu 3 and TypSerwera 1.
    UstawDomyslne(nullptr);
}

TQORWykLadWTle_DokFiltryStale::TQORWykLadWTle_DokFiltryStale(const TQORWykLadWTle_DokFiltryStale& inne)
{
    // The members start from their in-class defaults and Kopiuj then assigns them. A field added
    // to the class but not to Kopiuj would silently stay at its default in each copy.
    Kopiuj(inne);
}

TQORWykLadWTle_DokFiltryStale&
TQORWykLadWTle_DokFiltryStale::operator=(const TQORWykLadWTle_DokFiltryStale& inne)
{
    Kopiuj(inne);
    return *this;
}

TQORWykLadWTle_DokFiltryStale::~TQORWykLadWTle_DokFiltryStale() = default;

void TQORWykLadWTle_DokFiltryStale::UstawDomyslne(TDmQORWDWykazy* wykazy)
{
    if (wykazy) {
        NumerProgramu = wykazy->Baza->NumerProgramu();
        int numerSklepu = 0;
        // The record keeps whether a shop number was found, not the number itself.
        CzyBazaSklepu = wykazy->PodajNumerSklepu(numerSklepu, false);
        CzyCentralaZSklepami = wykazy->CzyCentrala(false);
        CzyPracaZPartiami = wykazy->CzyPracaZPartiami();
        RachunekMarzy = Parametr(*wykazy, 1) ? 1 : 0;
        MoznaPlacicZaDokMagazynowe = Parametr(*wykazy, 290);
        MoznaPlacicZaZamOdb = Parametr(*wykazy, 310);
        KierowcaINrRejestracyjny = Parametr(*wykazy, 588);
        DostawyWDrodze = Parametr(*wykazy, 167);
        ZakupyStatusyEtapuWDrodze = Parametr(*wykazy, 204);
        WydaniaWDrodze = Parametr(*wykazy, 333);
        DowartosciowanieDostawWCentrali = Parametr(*wykazy, 580);
        DowartosciowanieDostawPaliwaWCentrali = Parametr(*wykazy, 581);
        TypSerwera = wykazy->Baza->RodzajSerwera();
    }
    // From here on the fields are reset with or without a module, so a record can be reused for
    // another list and carry nothing over from the previous one.
    Wariant = 0;
    ZrodloDokumentow = 0;
    FiltrWBuforze = false;
    DokumentRozliczajacy = nullptr;
    // The columns stay empty until PrzygotujKolumnyDokPow runs. Code that sets the variant or
    // types by hand has to call it afterwards.
    WyczyscKolumnyDokPow(KolumnyDokPowiazanych);
    TypyDok.Wyczysc();
    TypyDokDoWyboru.Wyczysc();
    Naleznosci = false;
    IdDokRozliczajacego = -1;
    PodzielonaPlatnosc = false;
    KontrolaKwotPodzielonejPlatnosci = false;
    ZZerowaKwotaDoZaplaty = false;
    IdDokBiezacego = -1;
    IdKontaBankowego = -1;
    TypDokDocelowego = 31;
    FiltrRodzajuFaktury = false;
    RodzajFakturyOdb = 2;
    PominDostawyZTekstem104 = false;
    BezKolumnyFaktury = false;
    OpcjaWydania = 0;
    TypyRegul.clear();
    IdKas.clear();
    Kwota = 0;
    // Releasing the set makes it absent, which differs from clearing it: a shop set that is
    // present but empty admits no replica rows. The same goes for DokumentyWskazane below, where
    // absent means no restriction.
    Sklepy.reset();
    DokumentyWskazane.reset();
    DokumentyPominiete.Wyczysc();
    PokazBlokady = true;
    WyborDokPowiazanego = false;
    WieleSklepow = true;
    WieluKontrahentow = false;
    KontekstDokumentow.Wyczysc();
    KontekstDokumentu.Wyczysc();
    for (int n = 1; n <= 8; ++n)
        PodajOpcje(n).Wyczysc();
}

void TQORWykLadWTle_DokFiltryStale::Kopiuj(const TQORWykLadWTle_DokFiltryStale& z)
{
    // Copying a record onto itself must stop here, because KontekstDokumentu is cleared below
    // before it is copied and would be lost.
    if (&z == this)
        return;
    NumerProgramu = z.NumerProgramu;
    CzyBazaSklepu = z.CzyBazaSklepu;
    CzyCentralaZSklepami = z.CzyCentralaZSklepami;
    CzyPracaZPartiami = z.CzyPracaZPartiami;
    RachunekMarzy = z.RachunekMarzy;
    MoznaPlacicZaDokMagazynowe = z.MoznaPlacicZaDokMagazynowe;
    MoznaPlacicZaZamOdb = z.MoznaPlacicZaZamOdb;
    KierowcaINrRejestracyjny = z.KierowcaINrRejestracyjny;
    DostawyWDrodze = z.DostawyWDrodze;
    ZakupyStatusyEtapuWDrodze = z.ZakupyStatusyEtapuWDrodze;
    WydaniaWDrodze = z.WydaniaWDrodze;
    DowartosciowanieDostawWCentrali = z.DowartosciowanieDostawWCentrali;
    DowartosciowanieDostawPaliwaWCentrali = z.DowartosciowanieDostawPaliwaWCentrali;
    TypSerwera = z.TypSerwera;

    Wariant = z.Wariant;
    ZrodloDokumentow = z.ZrodloDokumentow;
    FiltrWBuforze = z.FiltrWBuforze;
    Naleznosci = z.Naleznosci;
    IdDokRozliczajacego = z.IdDokRozliczajacego;
    PodzielonaPlatnosc = z.PodzielonaPlatnosc;
    KontrolaKwotPodzielonejPlatnosci = z.KontrolaKwotPodzielonejPlatnosci;
    ZZerowaKwotaDoZaplaty = z.ZZerowaKwotaDoZaplaty;
    IdDokBiezacego = z.IdDokBiezacego;
    IdKontaBankowego = z.IdKontaBankowego;
    TypDokDocelowego = z.TypDokDocelowego;
    FiltrRodzajuFaktury = z.FiltrRodzajuFaktury;
    RodzajFakturyOdb = z.RodzajFakturyOdb;
    PominDostawyZTekstem104 = z.PominDostawyZTekstem104;
    BezKolumnyFaktury = z.BezKolumnyFaktury;
    OpcjaWydania = z.OpcjaWydania;
    TypyRegul = z.TypyRegul;
    IdKas = z.IdKas;
    Kwota = z.Kwota;
    TypyDok.Kopiuj(z.TypyDok);
    TypyDokDoWyboru.Kopiuj(z.TypyDokDoWyboru);
    // "Absent" and "present but empty" mean different things, so both optional sets keep which they are.
    if (z.Sklepy)
        UtworzSklepy().Kopiuj(*z.Sklepy);
    else
        Sklepy.reset();
    DokumentyPominiete.Kopiuj(z.DokumentyPominiete);
    if (z.DokumentyWskazane) {
        // A set that already exists is reused, so pointers obtained from PodajDokumentyWskazane
        // stay valid across the copy unless the source has no set.
        if (!DokumentyWskazane)
            DokumentyWskazane = std::make_unique<TQORWykLadWTle_IdentyfikatoryPosortowane>(256);
        DokumentyWskazane->Kopiuj(*z.DokumentyWskazane);
    } else {
        DokumentyWskazane.reset();
    }
    PokazBlokady = z.PokazBlokady;
    WyborDokPowiazanego = z.WyborDokPowiazanego;
    WieleSklepow = z.WieleSklepow;
    WieluKontrahentow = z.WieluKontrahentow;
    KontekstDokumentow.Kopiuj(z.KontekstDokumentow);
    KontekstDokumentu.Wyczysc();
    KontekstDokumentu.Kopiuj(z.KontekstDokumentu);
    for (int n = 1; n <= 8; ++n)
        PodajOpcje(n).Kopiuj(z.PodajOpcje(n));
    KopiujKolumnyDokPow(KolumnyDokPowiazanych, z.KolumnyDokPowiazanych);
    // Just the pointer is copied: both records then refer to the same document and neither of them
    // frees it.
    DokumentRozliczajacy = z.DokumentRozliczajacy;
}

void TQORWykLadWTle_DokFiltryStale::UstawTypDok(int zrodlo, TDmQORWDWykazy* wykazy, int typDok, bool wBuforze)
{
    // The reset has to come before the assignments, as it would wipe them, and the columns come
    // last because they depend on PodajTypDok. Type 31, for example, ends up with the single
    // column "Dostawy".
    UstawDomyslne(wykazy);
    Wariant = 0;
    ZrodloDokumentow = zrodlo;
    // The buffer filter is for own documents alone: with source 1 or 2 the caller's wBuforze is
    // ignored.
    FiltrWBuforze = zrodlo == 0 && wBuforze;
    TypyDok.Dodaj(typDok);
    PrzygotujKolumnyDokPow(wykazy);
}

void TQORWykLadWTle_DokFiltryStale::UstawWskazaneDokumenty(TDmQORWDWykazy* wykazy,
                                                           const TMacSetOfIntegers* wlasne,
                                                           const TMacSetOfCoords* sklepowe)
{
    UstawDomyslne(wykazy);
    // A null argument and an empty set are treated alike.
    const bool sWlasne = wlasne && !wlasne->GetIsEmpty();
    const bool sSklepowe = sklepowe && !sklepowe->GetIsEmpty();
    Wariant = 18;
    // Both sets filled give source 2 and shop documents alone give 1. Own documents alone give 0,
    // and so does a call with neither.
    ZrodloDokumentow = sWlasne && sSklepowe ? 2 : sSklepowe ? 1 : 0;
    // Own and shop documents share one set of (shop, id) pairs, with shop -1 for own ones. Own
    // document 15 becomes (-1, 15) and document 15 of shop 3 becomes (3, 15), so equal ids do not
    // collide.
    TMacSetOfCoords pary(200);
    if (sWlasne)
        for (int id : wlasne->Values())
            pary.Add(-1, id);
    if (sSklepowe)
        for (int i = 0; i < sklepowe->GetCount(); ++i) {
            const auto [sklep, id] = sklepowe->GetValues(i);
            pary.Add(sklep, id);
        }
    // If neither argument held an id, pary is empty and the set is left absent, so the list is not
    // narrowed by it although the variant is still 18.
    UstawDokumentyWskazane(pary);
    // Variant 18 is given no related-document columns, so this call leaves their list empty.
    PrzygotujKolumnyDokPow(wykazy);
}

void TQORWykLadWTle_DokFiltryStale::UstawDokumentyWskazane(const TMacSetOfCoords& pary)
{
    if (pary.GetIsEmpty()) {
        DokumentyWskazane.reset();
        return;
    }
    if (!DokumentyWskazane)
        DokumentyWskazane = std::make_unique<TQORWykLadWTle_IdentyfikatoryPosortowane>(256);
    DokumentyWskazane->WczytajPary(pary);
}

void TQORWykLadWTle_DokFiltryStale::UstawDokumentyWskazane(const TMacSetOfIntegers& wlasne)
{
    if (wlasne.GetIsEmpty()) {
        DokumentyWskazane.reset();
        return;
    }
    if (!DokumentyWskazane)
        DokumentyWskazane = std::make_unique<TQORWykLadWTle_IdentyfikatoryPosortowane>(256);
    DokumentyWskazane->WczytajLiczby(wlasne);
}

TQORWykLadWTle_LiczbyPosortowane& TQORWykLadWTle_DokFiltryStale::UtworzSklepy()
{
    // Calling this is enough to turn an absent set into one that is present and empty, which
    // changes what the list shows. Use PodajSklepy to look without creating. A set that already
    // exists is returned with its contents.
    if (!Sklepy)
        Sklepy = std::make_unique<TQORWykLadWTle_LiczbyPosortowane>(256);
    return *Sklepy;
}

int TQORWykLadWTle_DokFiltryStale::PodajTypDok() const
{
    // The numbers are kept sorted, so position 0 holds the lowest: fixed types 32 and 31 give 31.
    return TypyDok.PodajLiczbe() == 0 ? 999 : TypyDok.Podaj(0);
}

void TQORWykLadWTle_DokFiltryStale::PodajTypyDok(TMacSetOfIntegers& typy) const
{
    TypyDok.PrzepiszDo(typy);
}

TQORWykLadWTle_LiczbyPosortowane& TQORWykLadWTle_DokFiltryStale::PodajOpcje(int n)
{
    // The cast is allowed because this overload runs on a non-const record, whose option members
    // are therefore not const either. It keeps the table of options in one place.
    return const_cast<TQORWykLadWTle_LiczbyPosortowane&>(std::as_const(*this).PodajOpcje(n));
}

const TQORWykLadWTle_LiczbyPosortowane& TQORWykLadWTle_DokFiltryStale::PodajOpcje(int n) const
{
    const TQORWykLadWTle_LiczbyPosortowane* const opcje[] = {&Opcje1, &Opcje2, &Opcje3, &Opcje4,
                                                             &Opcje5, &Opcje6, &Opcje7, &Opcje8};
    // A number outside 1 to 8 falls back to option 1 instead of reading past the table: 0 and 9
    // both give Opcje1.
    return *opcje[n >= 1 && n <= 8 ? n - 1 : 0];
}

TQORWykLadWTle_KolDokPow* TQORWykLadWTle_DokFiltryStale::PodajKolumneDokPow(int indeks) const
{
    return PodajElementListyKolumn(KolumnyDokPowiazanych, indeks);
}

bool TQORWykLadWTle_DokFiltryStale::CzyKolumnaWciagniecia(int typ) const
{
    // Holds for browse lists whose first type is 21; DefiniujKolumny asks it for types 22 and 23
    // to add columns 61 and 62.
    return Wariant == 0 && PodajTypDok() == 21 && (typ == 22 || typ == 23);
}

bool TQORWykLadWTle_DokFiltryStale::PodajPodzapytanieKasjera(QString& tekst, bool dlaSklepow,
                                                             bool otwarte) const
{
    tekst.clear();
    const int typ = PodajTypDok();
    if (Wariant != 0 || (typ != 45 && typ != 56))
        return false;
    // The cashier's document is of the type one above the row's: 46 for a list of 45, and 57 for a
    // list of 56.
    const QString kasjer = QString::number(typ == 45 ? 46 : 57);
    // Each text refers to the row through the outer statement's alias, D for own documents and SD
    // for replicas, so the caller's statement must use those names. Replicas are joined on shop
    // and document id together, and "top 1" keeps the subquery to one value when several documents
    // follow the row.
    if (!dlaSklepow)
        tekst = u"(select top 1 KU.Nazwisko from Uzytkownik KU, Dok KD, Zaleznosc KZ\r\n"
                " where KU.UzId = KD.UzId\r\n"
                " and   KD.DokId = KZ.DokId and KD.TypDok = "_s +
                kasjer + u"\r\n and   KZ.PoprzedniDokId = D.DokId"_s;
    else
        tekst = u"(select top 1 KSU.Nazwisko from SklepUzytkownik KSU, SklepDok KSD, SklepZaleznosc KSZ\r\n"
                " where KSU.SklepId = KSD.SklepId and KSU.SklepUzId = KSD.SklepUzId\r\n"
                " and   KSD.SklepId = KSZ.SklepId and KSD.SklepDokId = KSZ.SklepDokId and KSD.TypDok = "_s +
                kasjer +
                u"\r\n and   KSZ.PoprzedniSklepId = SD.SklepId and KSZ.PoprzedniSklepDokId = SD.SklepDokId"_s;
    // The closed form can stand as a column. After the open form the caller has to add both the
    // comparison and the closing parenthesis.
    if (otwarte)
        tekst += dlaSklepow ? u" and   KSU.Nazwisko"_s : u" and   KU.Nazwisko"_s;
    else
        tekst += u")"_s;
    return true;
}

QString TQORWykLadWTle_DokFiltryStale::PodajNazweListy() const
{
    // Variants other than the plain browse list get an empty name, which PodajNaglowek then leaves
    // out of the title.
    if (Wariant != 0)
        return {};
    const int typ = PodajTypDok();
    QString nazwa;
    // These names apply only when option 1 is fixed to exactly one value: type 51 with {1} lists
    // payments out, while {0, 1} falls through to the type's short name below.
    if (typ == 51 && TylkoWartosc(Opcje1, 1))
        nazwa = u"Wypłaty dla kontrahentów"_s;
    else if (typ == 51 && TylkoWartosc(Opcje1, 0))
        nazwa = u"Wpłaty od kontrahentów"_s;
    else if (typ == 121 && TylkoWartosc(Opcje1, 1))
        nazwa = u"Wypłaty z banku"_s;
    else if (typ == 121 && TylkoWartosc(Opcje1, 0))
        nazwa = u"Wpłaty do banku"_s;
    if (nazwa.isEmpty()) {
        // The naming function takes its options as TMacSetOfIntegers, so options 1 and 3 are
        // copied over first.
        TMacSetOfIntegers opcje1, opcje3;
        Opcje1.PrzepiszDo(opcje1);
        Opcje3.PrzepiszDo(opcje3);
        nazwa = SkrotTypuDokumentu(typ, &opcje1, &opcje3);
    }
    return nazwa;
}

int TQORWykLadWTle_DokFiltryStale::ZbierzRozliczoneDokumenty(
    TQORWykLadWTle_IdentyfikatoryPosortowane& rozliczone) const
{
    rozliczone.Wyczysc();
    // Without a settling document, or when that document is itself a shop copy, the set stays
    // empty and the result is 0.
    if (!DokumentRozliczajacy || DokumentRozliczajacy->CzyKopiaSklepu())
        return rozliczone.PodajLiczbe();
    TDmQORListaDokumentowRozliczanych* lista = DokumentRozliczajacy->PodajDokumentyRozliczane();
    TQORBazaDanych* baza = DokumentRozliczajacy->PodajBazeDanych();
    const int ile = lista ? lista->PodajIlosc() : 0;
    for (int i = 0; i < ile; ++i) {
        // This moves the list's own position, which the reads below depend on. The list is left
        // standing on its last entry.
        lista->UstawPozycje(i);
        // An entry without an id cannot be matched to a row, so it is passed over.
        if (lista->CzyIdPuste())
            continue;
        const int id = lista->PodajId();
        int sklep = -1, sklepDokId = -1;
        // An own document that stands for a shop one is recorded under both keys, for example (4,
        // 120) and (-1, 900), so that its replica row is recognised too. The result can therefore
        // exceed the number of entries in the list. If no link is found, the own key alone is
        // added.
        if (lista->PodajTypDok() == 65 && baza && PodajDokumentSklepowy(*baza, id, sklep, sklepDokId))
            rozliczone.Dodaj(sklep, sklepDokId);
        rozliczone.Dodaj(-1, id);
    }
    return rozliczone.PodajLiczbe();
}

namespace
{
struct OpisKolumnyDokPow {
    const char16_t* Naglowek;
    int Rodzaj;
    // An initializer_list does not own its elements. A description written on the spot, as in the
    // calls of dodaj below, is valid only until that call ends and must not be kept.
    std::initializer_list<int> Typy;
};

// One entry may serve several list types, as {31, 32} does, and gives them the same columns.
struct KolumnyTypu {
    std::initializer_list<int> TypyListy;
    std::initializer_list<OpisKolumnyDokPow> Kolumny;
};

// The related-document columns of a browse list by its first type, in the order they get their ids.
const KolumnyTypu KolumnyPrzegladu[] = {
    {{1}, {{u"Nr faktury", 0, {31, 32, 33, 34, 36, 37}}, {u"Dok. źródłowy", 4, {2, 3, 4, 26, 27}}}},
    {{2}, {{u"Nr faktury", 0, {31, 32}}, {u"Zamówienia", 2, {50}}, {u"Obrót opakowań", 5, {1}}}},
    {{3}, {{u"Zamówienia", 2, {50}}, {u"Nr dok. wymiany", 4, {27}}, {u"Obrót opakowań", 5, {1}}}},
    {{4, 26},
     {{u"Nr faktury", 0, {31, 32}},
      {u"Dostawa", 4, {2, 3}},
      {u"Faktura dostawy", 1, {31}},
      {u"Obrót opakowań", 5, {1}}}},
    {{5, 7}, {{u"Nr faktury", 0, {33, 34}}}},
    {{24}, {{u"Dok. wydania", 2, {21, 33}}}},
    {{27}, {{u"Dostawa", 5, {3}}}},
    {{31, 32}, {{u"Dostawy", 2, {1, 2, 4, 26, 81, 82, 91}}}},
    {{33}, {{u"Wydania", 2, {5, 7}}, {u"Rozbieżności", 2, {80}}, {u"Fakt. zaliczkowe", 2, {33}}}},
    {{34},
     {{u"Fakt. korygowana", 4, {33, 34}},
      {u"Zwroty / korekty", 2, {7, 80}},
      {u"Wyd. korygowane", 3, {5, 7, 80}}}},
    {{36}, {{u"Obrót opakowań", 2, {120}}}},
    {{37}, {{u"Fakt. korygowana", 4, {36, 37}}, {u"Zwroty / korekty", 2, {7, 80}}}},
    {{40}, {{u"Nr faktury", 0, {33}}}},
    {{48}, {{u"Zamówienia", 4, {49}}}},
    {{49}, {{u"Potwierdzenia", 5, {48}}, {u"Kalkulacja", 4, {119}}}},
    {{50}, {{u"Dostawy", 0, {2, 3}}}},
    {{75}, {{u"Zwrot", 5, {76}}}},
    {{76}, {{u"Dok. sprzedaży", 4, {75}}}},
    {{80}, {{u"Nr faktury", 0, {33, 34}}, {u"Dok. wydania", 4, {5, 6}}}},
    {{81}, {{u"Nr faktury", 0, {31, 32}}, {u"Rozliczenie prasy", 5, {82}}}},
    {{82}, {{u"Nr faktury", 0, {31, 32}}, {u"Dostawa prasy", 4, {81}}}},
    {{91}, {{u"Nr faktury", 0, {31, 32}}}},
    {{119}, {{u"Zamówienie", 5, {49}}}},
    {{120}, {{u"Nr faktury", 0, {36}}}},
};
} // namespace

void TQORWykLadWTle_DokFiltryStale::PrzygotujKolumnyDokPow(TDmQORWDWykazy* /*wykazy*/)
{
    // The old columns go first, so calling this again after changing the types replaces them
    // rather than adding to them.
    WyczyscKolumnyDokPow(KolumnyDokPowiazanych);
    const auto dodaj = [this](const OpisKolumnyDokPow& k) {
        DodajKolumneDokPow(KolumnyDokPowiazanych, QString::fromUtf16(k.Naglowek), k.Rodzaj, k.Typy);
    };
    // Among the other variants only 12, 13 and 14 get a column, always the invoice number: types
    // 31 and 32 for 12 and 14, types 33 and 34 for 13. BezKolumnyFaktury suppresses it for variant
    // 12 alone.
    if (Wariant != 0) {
        if ((Wariant == 12 && !BezKolumnyFaktury) || Wariant == 14)
            dodaj({u"Nr faktury", 0, {31, 32}});
        else if (Wariant == 13)
            dodaj({u"Nr faktury", 0, {33, 34}});
        return;
    }
    const int typ = PodajTypDok();
    // The first entry holding the list's first type decides, and the search ends there. Type 7
    // finds {5, 7} and gets one column, while a type in no entry, such as 45 or the 999 of a list
    // without types, gets none.
    for (const KolumnyTypu& k : KolumnyPrzegladu)
        if (std::find(k.TypyListy.begin(), k.TypyListy.end(), typ) != k.TypyListy.end()) {
            for (const OpisKolumnyDokPow& o : k.Kolumny)
                dodaj(o);
            return;
        }
}
