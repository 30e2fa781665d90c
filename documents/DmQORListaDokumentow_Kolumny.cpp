/*
 * Decides from the list's document type which optional columns it has and under what captions.
 * Related-document columns are looked up in TabelaPowiazanych, while the other methods test the
 * type against lists of their own, some of them together with a program parameter read through
 * CzyParametr. An empty caption stands for no column, and several methods leave their columns out
 * when `domyslne` asks for the default set. Answers are worked out anew on each call, so they
 * follow a change of TypDok.
 */
#include "documents/DmQORListaDokumentow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentow_Kolumny_detail
{

QString NaglowekKolumny(const char* id, const char* tekst)
{
    // The caption is decoded as UTF-8 because the tables hold Polish letters, which Latin-1 would
    // garble; the ids are plain ASCII.
    return TMLgTools::GetString(u"QorWyDok_DQorLiDo"_s, QLatin1String(id), QString::fromUtf8(tekst));
}

// One related-document column of a type: an empty caption marks a column kept only for its index.
struct TKolumnaTypu {
    // Types of the list the entry serves; one entry may serve several, as {2, 3} does.
    std::initializer_list<int> TypyListy;
    // Place of the column among the three possible ones, from 0 to 2.
    int Indeks;
    const char* Id;
    const char* Naglowek;
    // Types of the related documents shown in the column, handed to the caller through `typy`.
    std::initializer_list<int> Typy;
    // Chooses the link table: Rozlicza when true, Zaleznosc when false.
    bool Rozliczenie;
    bool Wstecz;
    bool PrzezPoprzedni;
};

// Searched from the top, and the first entry matching both the type and the index wins, so a
// second entry for the same pair would not be reached. Type 2 has columns at 0 and 2 and an entry
// without a caption at 1, where type 3 has NrDokWymiany.
const TKolumnaTypu TabelaPowiazanych[] = {
    {{1}, 0, "DokZrodlowy", "Dok. źródłowy", {2, 3, 4, 26, 27}, false, true, false},
    {{2, 3}, 0, "Zamowienia", "Zamówienia", {50}, true, true, false},
    {{2}, 1, nullptr, nullptr, {}, false, false, false},
    {{2, 3}, 2, "ObrotOpakowan", "Obrót opakowań", {1}, false, false, false},
    {{3}, 1, "NrDokWymiany", "Nr dok. wymiany", {27}, false, true, false},
    {{4, 26}, 0, "Dostawy", "Dostawy", {2, 3}, false, true, false},
    {{4, 26}, 1, "FakturaDostawy", "Faktura Dostawy", {31}, true, false, true},
    {{4, 26}, 2, "ObrotOpakowan", "Obrót opakowań", {1}, false, false, false},
    {{5, 7}, 0, nullptr, nullptr, {}, false, false, false},
    {{24}, 0, "DokWydania", "Dok wydania", {21, 33}, true, true, false},
    {{27}, 0, "Dostawy", "Dostawy", {3}, false, false, false},
    {{31, 32}, 0, "Dostawy", "Dostawy", {1, 2, 4, 26, 82, 91}, true, true, false},
    {{33}, 0, "Wydania", "Wydania", {5, 7}, true, true, false},
    {{33}, 1, "Rozbieznosci", "Rozbieżności", {80}, true, true, false},
    {{33}, 2, "FaktZaliczkowe", "Fakt. zaliczkowe", {33}, true, true, false},
    {{34}, 0, "NrFaktOryg", "Nr fakt. oryg.", {35}, false, false, false},
    {{34}, 1, "ZwrotyKorekty", "Zwroty/korekty", {7, 80}, true, true, false},
    {{34}, 2, "NrOrgWydania", "Nr Org. Wydania", {5, 7, 80}, true, true, true},
    {{36}, 0, "ObrotOpakowan36", "Obrót opakowań", {120}, true, true, false},
    {{37}, 0, "NrFaktOryg", "Nr fakt. oryg.", {36}, false, true, false},
    {{37}, 1, "ZwrotyKorekty37", "zwroty/korekty", {7, 80}, true, true, false},
    {{40}, 0, "NrFaktury", "Nr faktury", {33}, true, false, false},
    {{48}, 0, "Zamowienia", "Zamówienia", {49}, false, true, false},
    {{49}, 0, "Potwierdzenia", "Potwierdzenia", {48}, false, false, false},
    {{49}, 1, "Kalkulacja", "Kalkulacja", {119}, false, true, false},
    {{50}, 0, "Dostawy", "Dostawy", {2, 3}, true, false, false},
    {{75}, 0, "Zwrot", "Zwrot", {76}, false, false, false},
    {{76}, 0, "DokSprzedazy", "Dok sprzedaży", {75}, false, true, false},
    {{80}, 0, "DokWydania", "Dok wydania", {5, 6}, false, true, false},
    {{80}, 1, nullptr, nullptr, {}, false, false, false},
    {{81}, 0, "RozliczeniaPrasy", "Rozliczenia prasy", {82}, false, false, false},
    {{82}, 0, "DostawyPrasy", "Dostawy prasy", {81}, false, true, false},
    {{119}, 0, "Zamowienie", "Zamówienie", {49}, false, false, false},
    {{120}, 0, nullptr, nullptr, {}, false, false, false},
};

bool ZawieraTyp(std::initializer_list<int> typy, int typ)
{
    for (int t : typy)
        if (t == typ)
            return true;
    return false;
}

// Both the date captions and the hour parameters rely on this test, so a type added here gets the
// two together.
bool CzyZmianaKasjera(int typ)
{
    return (typ >= 56 && typ <= 58) || (typ >= 94 && typ <= 98) || (typ >= 102 && typ <= 110);
}

} // namespace DmQORListaDokumentow_Kolumny_detail

using DmQORListaDokumentow_Kolumny_detail::CzyZmianaKasjera;
using DmQORListaDokumentow_Kolumny_detail::NaglowekKolumny;
using DmQORListaDokumentow_Kolumny_detail::TabelaPowiazanych;
using DmQORListaDokumentow_Kolumny_detail::TKolumnaTypu;
using DmQORListaDokumentow_Kolumny_detail::ZawieraTyp;

bool TDmQORListaDokumentow::CzyParametr(int parametr)
{
    // Without the reference lists each parameter counts as switched off.
    return PodajWykazy() != nullptr && PodajWykazy()->PodajParametr(parametr, true)->GetAsInteger() != 0;
}

// False means that the type has nothing at this index. For type 33 and index 1 the result is field
// DokPow2, column 50, caption "Rozbieżności" and related type 80, taken from Rozlicza.
bool TDmQORListaDokumentow::OpiszKolumnePowiazana(int indeks, int typ, bool zadanie, TKolumnaPowiazana& opis,
                                                  TMacSetOfIntegers& typy)
{
    static const char* const pola[] = {"DokPow1", "DokPow2", "DokPow3"};
    if (indeks < 0 || indeks > 2)
        return false;
    // Set before the search, so a result of false still leaves `opis` partly filled and `typy`
    // empty; the caller has to go by the result.
    opis.Dostepna = true;
    typy.Clear();
    opis.NaStart = false;
    opis.Poprzedni = false;
    opis.Pole = QLatin1String(pola[indeks]);
    opis.Kolumna = 49 + indeks;
    for (const TKolumnaTypu& p : TabelaPowiazanych) {
        if (p.Indeks != indeks || !ZawieraTyp(p.TypyListy, typ))
            continue;
        // For an entry without a caption, availability follows `zadanie`, `typy` stays empty, and
        // the caption, table and prefix keep what the caller passed in.
        if (p.Naglowek == nullptr) {
            // Kept so that the next index is still asked.
            opis.Dostepna = zadanie;
            return true;
        }
        opis.Naglowek = NaglowekKolumny(p.Id, p.Naglowek);
        for (int t : p.Typy)
            typy.Add(t);
        // Table and prefix go together, as the prefix begins the link columns of that table:
        // RozliczanyDokId in Rozlicza, PoprzedniDokId in Zaleznosc.
        opis.Tabela = p.Rozliczenie ? u"Rozlicza"_s : u"Zaleznosc"_s;
        opis.Prefiks = p.Rozliczenie ? u"Rozliczany"_s : u"Poprzedni"_s;
        opis.Kierunek = p.Wstecz;
        opis.Poprzedni = p.PrzezPoprzedni;
        return true;
    }
    return false;
}

bool TDmQORListaDokumentow::PodajKolumnyPowiazane(int indeks, bool zadanie, TKolumnaPowiazana& opis,
                                                  TMacSetOfIntegers& typy)
{
    return OpiszKolumnePowiazana(indeks, TypDok, zadanie, opis, typy);
}

bool TDmQORListaDokumentow::PodajNazwyPowiazanych(QString& pole, QString& naglowek, bool& ukryta)
{
    if (!CzyTyp(TypDok, {86, 114, 116, 128}))
        return false;
    pole = u"Sklepy"_s;
    naglowek = u"Sklepy"_s;
    ukryta = false;
    return true;
}

// Type 34 gives 33 and 34, type 37 gives 36 and 37. With a null `typy` the call only answers
// whether there are such types; a set that is passed in is cleared even when the answer is false.
bool TDmQORListaDokumentow::PodajTypyPowiazane(TMacSetOfIntegers* typy)
{
    if (typy != nullptr)
        typy->Clear();
    if (TypDok != 34 && TypDok != 37)
        return false;
    if (typy != nullptr) {
        typy->Add(TypDok - 1);
        typy->Add(TypDok);
    }
    return true;
}

void TDmQORListaDokumentow::WidoczneKolumnyDat(bool domyslne, QString& dataDod, QString& dataPom)
{
    TDmQORListaDokumentowBase::WidoczneKolumnyDat(domyslne, dataDod, dataPom);
    struct TDaty {
        const char* IdDod;
        const char* Dod;
        const char* IdPom;
        const char* Pom;
        // When false, the dates are left out of the default set and appear only when the full set
        // is asked for.
        bool NaStart;
    };
    // Points at a static entry, so the pointer stays valid after the lambda returns; null means
    // that the type has no dates of its own here.
    auto daty = [this]() -> const TDaty* {
        static const TDaty wystawiono{"Wystawiono", "Wystawiono:", nullptr, nullptr, true};
        static const TDaty reklamacja{"ZakonczycDo", "Zakończyć do:", "Zakonczono", "Zakończono:", true};
        static const TDaty fakturaDostawcy{"DataWystawienia", "Data wystawienia:", "DataSprzedazy",
                                           "Data sprzedaży:", false};
        static const TDaty korektaDostawcy{"DataWystawienia", "Data wystawienia:", "DataZwrotu",
                                           "Data zwrotu:", false};
        static const TDaty sprzedaz{"DataSprzedazy", "Data sprzedaży:", nullptr, nullptr, false};
        static const TDaty korekta{"DataKorekty", "Data korekty:", nullptr, nullptr, false};
        static const TDaty realizacja{"DataRealizacji", "Data realizacji:", nullptr, nullptr, true};
        static const TDaty dostawa{"DataDostawy", "Data dostawy:", nullptr, nullptr, false};
        static const TDaty zmiana{"PoczatekZmiany", "Początek zmiany:", "KoniecZmiany",
                                  "Koniec zmiany:", true};
        static const TDaty ksiegowanie{"DataKsiegowania", "Data księgowania", nullptr, nullptr, true};
        switch (TypDok) {
        case 15:
            return &wystawiono;
        case 24:
            return &reklamacja;
        case 31:
            return &fakturaDostawcy;
        case 32:
            return &korektaDostawcy;
        case 33:
        case 36:
            return &sprzedaz;
        case 34:
        case 37:
            return &korekta;
        case 48:
        case 49:
            return &realizacja;
        case 50:
            return &dostawa;
        case 121:
            return &ksiegowanie;
        default:
            return CzyZmianaKasjera(TypDok) ? &zmiana : nullptr;
        }
    }();
    // On this return the captions stay as the base set them. Type 31 with `domyslne` ends here
    // because its NaStart is false; without `domyslne` it gets both the issue date and the sale
    // date.
    if (daty == nullptr || (domyslne && !daty->NaStart))
        return;
    dataDod = NaglowekKolumny(daty->IdDod, daty->Dod);
    // An entry with only one date leaves the second caption as the base set it.
    if (daty->Pom != nullptr)
        dataPom = NaglowekKolumny(daty->IdPom, daty->Pom);
}

bool TDmQORListaDokumentow::CzyJestDataDod()
{
    QString dod, pom;
    // Asks for the full set, not the default one, so a date that is hidden at the start still
    // counts as present.
    WidoczneKolumnyDat(false, dod, pom);
    return !dod.isEmpty();
}

bool TDmQORListaDokumentow::CzyJestDataPom()
{
    QString dod, pom;
    WidoczneKolumnyDat(false, dod, pom);
    return !pom.isEmpty();
}

void TDmQORListaDokumentow::PodajParametryGodzin(int& data, int& dataDod, int& dataPom)
{
    // Zeroed first, so a type outside both groups answers with three zeros.
    data = dataDod = dataPom = 0;
    if (TypDok == 45 || TypDok == 46)
        data = 1;
    else if (CzyZmianaKasjera(TypDok)) {
        dataDod = 1;
        dataPom = 2;
    }
}

void TDmQORListaDokumentow::WidoczneKolumnyDni(bool domyslne, QString& doKonca, QString& wIle)
{
    TDmQORListaDokumentowBase::WidoczneKolumnyDni(domyslne, doKonca, wIle);
    // Unlike the discount and margin columns, these two captions are given for the default set as
    // well.
    if (TypDok != 24)
        return;
    doKonca = NaglowekKolumny("DniDoZakonczenia", "Dni do zakończenia");
    wIle = NaglowekKolumny("DniRealizacji", "Dni realizacji");
}

bool TDmQORListaDokumentow::CzyKolumnaTerminuPlat(bool domyslne)
{
    if (domyslne)
        return false;
    // Types 5 and 49 depend on parameters 290 and 310. The payer and payment columns use the same
    // two conditions, so a change here probably concerns all three methods.
    return CzyTyp(TypDok, {15, 31, 32, 33, 34, 36, 37, 122, 124}) || (TypDok == 5 && CzyParametr(290)) ||
           (TypDok == 49 && CzyParametr(310));
}

bool TDmQORListaDokumentow::CzyKolumnyPlatnika(bool domyslne)
{
    if (domyslne)
        return false;
    return CzyTyp(TypDok, {31, 32, 33, 34, 36, 37, 39, 40, 998}) || (TypDok == 5 && CzyParametr(290)) ||
           (TypDok == 49 && CzyParametr(310));
}

bool TDmQORListaDokumentow::CzyKolumnyPlatnosci(bool& druga, bool domyslne)
{
    // Reset first so that it is defined on every return; only types 15, 31, 32 and 122 set it to
    // true.
    druga = false;
    if (domyslne)
        return false;
    if (CzyTyp(TypDok, {15, 31, 32, 122})) {
        druga = true;
        return true;
    }
    if (CzyTyp(TypDok, {1, 33, 34, 36, 37, 43, 124}))
        return true;
    // Type 8 depends on the option values of the list: the payment columns go away as soon as
    // those values include 1.
    if (TypDok == 8)
        return !WartosciOpcji3().Contains(1);
    return (TypDok == 5 && CzyParametr(290)) || (TypDok == 49 && CzyParametr(310));
}

bool TDmQORListaDokumentow::PodajRodzajKontrahenta(int& rodzaj)
{
    // A result of true with kind 0, as for type 15 or 121, differs from false with 0, which is
    // given for types in none of the groups. Types 49 and 125 give 6 when the program number is 5,
    // and 2 otherwise or when there is no database.
    rodzaj = 0;
    if (CzyTyp(TypDok, {1, 30}))
        rodzaj = 3;
    else if (CzyTyp(TypDok, {2, 3, 4, 26, 27, 31, 32, 39, 47, 50, 61, 81, 82, 85, 86, 87, 91, 114, 127, 128}))
        rodzaj = 1;
    else if (CzyTyp(TypDok, {5, 6, 7, 24, 33, 34, 36, 37, 40, 48, 80, 119}))
        rodzaj = 2;
    else if (CzyTyp(TypDok, {21, 28, 55}))
        rodzaj = 4;
    else if (TypDok == 49 || TypDok == 125)
        rodzaj = PodajBazeDanych() != nullptr && PodajBazeDanych()->NumerProgramu() == 5 ? 6 : 2;
    else if (!CzyTyp(TypDok, {15, 43, 44, 51, 121, 122, 998}))
        return false;
    return true;
}

void TDmQORListaDokumentow::WidoczneKolumnyRabatu(bool domyslne, QString& proc, QString& calosciowy)
{
    TDmQORListaDokumentowBase::WidoczneKolumnyRabatu(domyslne, proc, calosciowy);
    // For the default set and for types not listed, the captions stay as the base set them.
    if (domyslne || !(CzyTyp(TypDok, {5, 6, 7, 8, 21, 28, 33, 36, 37, 40, 49, 53, 54, 64, 75, 76, 80, 119})))
        return;
    proc = NaglowekKolumny("RabatProc", "Rabat %");
    calosciowy = NaglowekKolumny("RabatCalosciowy", "Rabat całościowy");
}

void TDmQORListaDokumentow::WidoczneKolumnyMarzy(bool domyslne, QString& proc, QString& kwot)
{
    TDmQORListaDokumentowBase::WidoczneKolumnyMarzy(domyslne, proc, kwot);
    const bool typ = (TypDok >= 1 && TypDok <= 12) || (TypDok >= 25 && TypDok <= 28) ||
                     (TypDok >= 80 && TypDok <= 82) ||
                     CzyTyp(TypDok, {16, 20, 21, 23, 33, 36, 37, 40, 49, 50, 52, 53, 64, 78, 91});
    if (domyslne || !typ)
        return;
    proc = u"Marża %"_s;
    // CzyRabatOdNetto reads the same parameter the other way round, so whenever the margin is
    // captioned as gross, the discount is not taken from net.
    kwot = CzyParametr(207) ? u"Marża brutto"_s : u"Marża netto"_s;
}

bool TDmQORListaDokumentow::CzyRabatOdNetto()
{
    return CzyTyp(TypDok, {5, 6, 7, 33, 40, 49, 64, 80, 119}) && !CzyParametr(207);
}

bool TDmQORListaDokumentow::PodajTypDokumentuAutora(int& typ)
{
    // Zero doubles as the mark for no author type: 45 gives 46, 56 gives 57, and any other type
    // gives 0 and false.
    typ = TypDok == 45 ? 46 : TypDok == 56 ? 57 : 0;
    return typ != 0;
}

bool TDmQORListaDokumentow::CzyNrFaktury()
{
    return CzyTyp(TypDok, {1, 2, 4, 5, 7, 26, 80, 82, 91});
}
