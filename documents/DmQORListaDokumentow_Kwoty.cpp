/*
 * Decides, from the document type in TypDok, which amount columns a document list has, what they
 * are called, when a value is hidden and which SQL yields the additional ones. The caption methods
 * fill strings passed by reference and leave a caption empty, or as the base class set it, where
 * the type has no use for it. Additional amounts come from the constant tables below: KwotaDod
 * picks a table by type and a row by index, then adapts the expression to own or shop documents.
 * The hiding methods combine the type with user rights, option values and the amounts of the
 * current row.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORListaDokumentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentow_Kwoty_detail
{

const QString Sekcja = u"QorWyDok_DQorLiDo"_s;

// The id is plain Latin-1, but the default text holds Polish letters and has to be decoded as
// UTF-8.
QString T(const char* id, const char* tekst)
{
    return TMLgTools::GetString(Sekcja, QLatin1String(id), QString::fromUtf8(tekst));
}

// One additional-amount column: the query part that selects it, its caption, its name and the expression
// for own documents (shop copies take SD. for D.).
struct TKwotaDod {
    // For a column named KwotaN this is 32 + N, so Kwota1 is 33 and Kwota12 is 44; Gotowka (45)
    // and Waluta (56) stand outside that rule. Type 124 relies on the same numbering in KwotaDod.
    int Czesc;
    bool Domyslna;
    // The caption's own translation id: the same column stands for different amounts in different types.
    const char* IdNaglowka;
    // Null together with IdNaglowka when the caption depends on whether the shop works with
    // batches; KwotaDod then chooses the text.
    const char* Naglowek;
    // Has to match the name the expression yields: the alias after "as", or the column's own name
    // where there is no alias.
    const char* Pole;
    // Written with the own-document alias D. only, because KwotaDod prefixes each "D." with S for
    // shop copies; an "SD." written here would turn into "SSD.".
    const char* Wyrazenie;
};

// The probe for a DokWaluta row comes first because a sum over no rows is null in SQL; a document
// without currency rows falls back to Kwota7.
const char* const WalutaWlasne =
    "(case\r\n"
    " when ((select top 1 DW.WalId from DokWaluta DW where DW.DokId = D.DokId) is not "
    "null) then (select sum(DW.DokKwota) from DokWaluta DW where DW.DokId = D.DokId)\r\n"
    " else D.Kwota7 end) as Waluta\r\n";
// Shop rows are matched on SklepDokId and SklepId together, and both the table and its key columns
// differ from the own form, so changing the alias alone could not produce this text.
const char* const WalutaSklepowe =
    "(case\r\n"
    " when ((select top 1 SDW.SklepWalId from SklepDokWaluta SDW where SDW.SklepDokId = SD.SklepDokId and "
    "SDW.SklepId = SD.SklepId) is not null) \r\n"
    " then (select sum(SDW.DokKwota) from SklepDokWaluta SDW where SDW.SklepDokId = SD.SklepDokId and "
    "SDW.SklepId "
    "= SD.SklepId)\r\n"
    " else SD.Kwota7 end) as Waluta\r\n";
// Cash is not read from a column but is what remains of Zaplacono after the other payment forms.
// With 100 paid, 20 in Kwota4, 30 in Kwota5 and nothing else, it gives 50. When currency rows
// exist, their sum takes the place of Kwota7, the same choice as in WalutaWlasne, so the two must
// change together.
const char* const GotowkaWlasne =
    "(case\r\n"
    " when ((select top 1 DW.WalId from DokWaluta DW where DW.DokId = D.DokId) is not null) \r\n"
    " then (D.Zaplacono - (D.Kwota4 + D.Kwota5 + D.Kwota6 + (select sum(DW.DokKwota) from DokWaluta DW where "
    "DW.DokId = D.DokId) + D.Kwota10 + D.Kwota11 + D.Kwota12)) \r\n"
    " else D.Zaplacono - (D.Kwota4 + D.Kwota5 + D.Kwota6 + D.Kwota7 + D.Kwota10 + D.Kwota11 + D.Kwota12) "
    "end) as "
    "Gotowka\r\n";
// Same remainder as GotowkaWlasne for shop copies; its currency part has to stay in step with
// WalutaSklepowe.
const char* const GotowkaSklepowe =
    "(case\r\n"
    " when ((select top 1 SDW.SklepWalId from SklepDokWaluta SDW where SDW.SklepDokId = SD.SklepDokId and "
    "SDW.SklepId = SD.SklepId) is not null) \r\n"
    " then (SD.Zaplacono - (SD.Kwota4 + SD.Kwota5 + SD.Kwota6 + (select sum(SDW.DokKwota) from "
    "SklepDokWaluta SDW "
    "where SDW.SklepDokId = SD.SklepDokId and SDW.SklepId = SD.SklepId) + SD.Kwota10 + SD.Kwota11 + "
    "SD.Kwota12)) \r\n"
    " else SD.Zaplacono - (SD.Kwota4 + SD.Kwota5 + SD.Kwota6 + SD.Kwota7 + SD.Kwota10 + SD.Kwota11 + "
    "SD.Kwota12) "
    "end) as Gotowka\r\n";
// Marks the two type-21 columns whose shop form is not a plain replacement of the alias.
const char* const Waluta = "@Waluta";
// KwotaDod recognises both markers by address, not by text, so a table row must name these
// constants rather than repeat the string.
const char* const Gotowka = "@Gotowka";

// Row order is the index KwotaDod takes, here and in the tables below. The last row has no caption
// of its own.
const TKwotaDod Kwoty16[] = {
    {33, false, "str_SuperataNetto", "Superata/Manko net.", "Kwota1", "D.Kwota1"},
    {34, false, "str_SuperataBrutto", "Superata/Manko br.", "Kwota2", "(D.Kwota1 + D.Kwota2) as Kwota2"},
    {37, false, nullptr, nullptr, "Kwota5", "D.Kwota5"}};
const TKwotaDod Kwoty21[] = {{36, false, "str_Czeki", "Czeki", "Kwota4", "D.Kwota4"},
                             {37, false, "str_Karta", "Karta", "Kwota5", "D.Kwota5"},
                             {38, false, "str_Bony", "Bony", "Kwota6", "D.Kwota6"},
                             {56, false, "str_Waluta", "Waluta", "Waluta", Waluta},
                             {45, false, "str_Gotowka", "Gotówka", "Gotowka", Gotowka},
                             {42, false, "str_DodFPlat", "Dod f plat", "Kwota10", "D.Kwota10"},
                             {43, false, "str_Przelew", "Przelew", "Kwota11", "D.Kwota11"},
                             {44, false, "str_InneFPlat", "Inne f plat", "Kwota12", "D.Kwota12"}};
const TKwotaDod Kwoty31[] = {{35, false, "str_FunduszProm", "Fundusz prom.", "Kwota3", "D.Kwota3"}};
// Cash here is Razem less the four other forms, unlike type 21, which starts from Zaplacono: 200
// in total with 50 in Kwota8 and zeros elsewhere leaves 150.
const TKwotaDod Kwoty52[] = {{45, false, "str_Gotowka", "Gotówka", "Gotowka",
                              " (D.Razem - (D.Kwota6 + D.Kwota7 + D.Kwota8 + D.Kwota9)) as Gotowka\r\n"},
                             {39, false, "str_Czeki", "Czeki", "Kwota7", "D.Kwota7"},
                             {40, false, "str_Karta", "Karta", "Kwota8", "D.Kwota8"},
                             {38, false, "str_Bony", "Bony", "Kwota6", "D.Kwota6"},
                             {41, false, "str_Inne", "Inne", "Kwota9", "D.Kwota9"}};
// Kwota7 and Kwota8 are only result names here: both values are computed as differences from other
// columns, not read from the columns of those names.
const TKwotaDod Kwoty82[] = {
    {39, false, "str_ZakupNetZwrotu", "Zakup net. zwrotu", "Kwota7", "(D.Kwota1 - D.Netto) as Kwota7"},
    {40, false, "str_SprzedazBrZwrotu", "Sprzedaz br. zwrotu", "Kwota8",
     "(D.Kwota3 + D.Kwota4 - D.NettoDet - D.PodatekDet) as Kwota8"},
    {37, false, nullptr, nullptr, "Kwota5", "D.Kwota5"}};
const TKwotaDod Kwoty90[] = {{33, true, "str_PrzychodPkt", "Przychód pkt.", "Kwota1", "D.Kwota1"},
                             {34, true, "str_RozchodPkt", "Rozchód pkt.", "Kwota2", "D.Kwota2"}};
const TKwotaDod Kwoty119[] = {{33, true, "str_ZakupNetto", "Zakup netto", "Kwota1", "D.Kwota1"},
                              {34, true, "str_ZakupVat", "Zakup Vat", "Kwota2", "D.Kwota2"}};
// The closing balance adds all five parts, so an outflow lowers it only when Kwota4 is negative:
// 1000 + 300 - 200 - 5 + 2 gives 1097.
const TKwotaDod Kwoty123[] = {{37, true, "str_SaldoPoczatkowe", "Saldo początkowe", "Kwota5", "D.Kwota5"},
                              {35, true, "str_Wplaty", "Wpłaty", "Kwota3", "D.Kwota3"},
                              {36, true, "str_Wyplaty", "Wypłaty", "Kwota4", "D.Kwota4"},
                              {33, true, "str_Prowizje", "Prowizje", "Kwota1", "D.Kwota1"},
                              {34, true, "str_Odsetki", "Odsetki", "Kwota2", "D.Kwota2"},
                              {42, true, "str_SaldoKoncowe", "Saldo końcowe", "Kwota10",
                               "(D.Kwota5 + D.Kwota1 + D.Kwota2 + D.Kwota3 + D.Kwota4) as Kwota10"}};

} // namespace DmQORListaDokumentow_Kwoty_detail

using namespace DmQORListaDokumentow_Kwoty_detail;

// Gives the captions of the due and paid columns, and returns whether the settlement is to be read
// with the opposite sign. Both captions stay empty for a type that has no case in the switch.
bool TDmQORListaDokumentow::RozliczeniaKolumny(QString& doZaplaty, QString& zaplacono)
{
    doZaplaty.clear();
    zaplacono.clear();
    // For types 5 and 49 the columns depend on a parameter; with a zero value, or without
    // PodajWykazy(), both captions stay cleared.
    auto zParametrem = [&](int parametr) {
        if (PodajWykazy() != nullptr && PodajWykazy()->PodajParametr(parametr, true)->GetAsInteger() != 0) {
            doZaplaty = T("str_DoZaplaty", "Do zapłaty");
            zaplacono = T("str_Zaplacono", "Zapłacono");
        }
    };
    switch (TypDok) {
    case 5:
        zParametrem(290);
        break;
    case 49:
        zParametrem(310);
        break;
    case 15:
    case 43:
    case 122:
    case 31:
    case 33:
    case 36:
        doZaplaty = T("str_DoZaplaty", "Do zapłaty");
        zaplacono = T("str_Zaplacono", "Zapłacono");
        break;
    case 32:
        doZaplaty = T("str_DoZwrotu", "Do zwrotu");
        zaplacono = T("str_Zwrocono", "Zwrócono");
        break;
    case 34:
    case 37:
        doZaplaty = T("str_DoDoplaty", "Do dopłaty");
        zaplacono = T("str_Doplacono", "Dopłacono");
        break;
    case 51:
    // Only the paid caption is set: the due one stays empty from the clearing above.
    case 121:
        zaplacono = T("str_Wplacono", "Wpłacono");
        break;
    default:
        break;
    }
    // A supplier's invoice is what the shop owes: its settlement reads negative.
    return TypDok == 31;
}

// Types 31 and 32 get both tax captions, 51 and 121 only the paid one, and other types get two
// empty strings.
void TDmQORListaDokumentow::RozliczeniaKolumnyVAT(QString& doZaplatyPodatek, QString& zaplaconoPodatek)
{
    doZaplatyPodatek.clear();
    zaplaconoPodatek.clear();
    if (TypDok == 31 || TypDok == 32) {
        doZaplatyPodatek = u"Do zapłaty VAT"_s;
        zaplaconoPodatek = T("str_ZaplaconoVATMPP", "Zapłacono VAT MPP");
    } else if (TypDok == 51 || TypDok == 121) {
        zaplaconoPodatek = T("str_WplaconoVATMPP", "Wpłacono VAT MPP");
    }
}

// The base class fills the captions first and the branches here overwrite some of them, so
// whatever a branch doesn't touch keeps the base value, odliczNastepny included on the early
// returns. With domyslne set, only the main columns of the type are named. Type 2 then gets just
// Brutto, and without it Brutto, Netto, VAT and both retail captions.
void TDmQORListaDokumentow::WidoczneKolumnyKwot(bool domyslne, QString& przychBrutto, QString& rozchBrutto,
                                                QString& netto, QString& brutto, QString& nettoDet,
                                                QString& bruttoDet, QString& vat, bool& odliczNastepny)
{
    TDmQORListaDokumentowBase::WidoczneKolumnyKwot(domyslne, przychBrutto, rozchBrutto, netto, brutto,
                                                   nettoDet, bruttoDet, vat, odliczNastepny);
    const int t = TypDok;
    // Which group of captions, and what a main-only question keeps of it.
    enum TGlowne { Wszystkie, TylkoBrutto, TylkoNetto, Nic } glowne = Wszystkie;
    bool detaliczne = false;
    if (CzyTyp(t, {1, 30})) {
        brutto = T("str_Razem", "Razem");
        przychBrutto = T("str_Przychod", "Przychód");
        rozchBrutto = T("str_Rozchod", "Rozchód");
        return;
    }
    // The netto column is reused for points, so the caption is all that tells the user it isn't
    // money.
    if (t == 55) {
        netto = T("str_Punkty", "Punkty");
        return;
    }
    if (t == 81 || t == 82) {
        brutto = T("str_ZakBrutto", "Zak Brutto");
        bruttoDet = T("str_SpBrutto", "Sp brutto");
        if (!domyslne) {
            netto = T("str_ZakNetto", "Zak Netto");
            nettoDet = T("str_SpNetto", "Sp netto");
        }
        return;
    }
    if (CzyTyp(t, {20, 52, 59, 60, 66, 75, 76})) {
        brutto = T("str_Brutto", "Brutto");
        return;
    }
    // From here the type only selects a group; the captions are set once, after the chain.
    // detaliczne adds the retail pair, and glowne says what remains when domyslne is set.
    if (CzyTyp(t, {2, 3, 4, 6, 7, 26, 27, 63, 64, 80, 91, 982})) {
        detaliczne = true;
        glowne = TylkoBrutto;
    } else if (CzyTyp(t, {5, 31, 32, 33, 34, 39, 40, 998})) {
        glowne = TylkoBrutto;
    } else if (CzyTyp(t, {8, 21, 28, 36, 37, 49, 53, 119})) {
        glowne = Wszystkie;
    } else if (CzyTyp(t, {9, 10, 11, 12, 23, 25, 50, 78, 88, 100})) {
        detaliczne = true;
        glowne = TylkoNetto;
    } else if (t == 14 || t == 16) {
        detaliczne = true;
        glowne = Nic;
    } else if (CzyTyp(t, {18, 24, 43})) {
        glowne = Nic;
    } else {
        return;
    }
    // Corrections show their amounts as the change against the corrected invoice.
    odliczNastepny = t == 34 || t == 37;
    // Has to come before the captions below: the tests there exclude only TylkoNetto and
    // TylkoBrutto, so Nic would otherwise get both Brutto and Netto.
    if (domyslne && glowne == Nic)
        return;
    if (!domyslne || glowne != TylkoNetto)
        brutto = T("str_Brutto", "Brutto");
    if (!domyslne || glowne != TylkoBrutto)
        netto = T("str_Netto", "Netto");
    // With domyslne set, only the Wszystkie group goes on to VAT. That group has detaliczne false,
    // so retail captions are added here only for a full question.
    if (domyslne && glowne != Wszystkie)
        return;
    vat = T("str_VAT", "VAT");
    if (detaliczne) {
        nettoDet = T("str_SpNetto", "Sp netto");
        bruttoDet = T("str_SpBrutto", "Sp brutto");
    }
}

// Stock value captions exist for type 16 alone; working with batches changes their wording, not
// the columns.
void TDmQORListaDokumentow::WidoczneKolumnyMag(bool, QString& nettoMag, QString& bruttoMag)
{
    nettoMag.clear();
    bruttoMag.clear();
    if (TypDok != 16)
        return;
    const bool partie = PodajWykazy() != nullptr && PodajWykazy()->CzyPracaZPartiami();
    nettoMag = partie ? T("str_NettoWgPartii", "Netto wg partii") : T("str_NettoMag", "Netto mag.");
    bruttoMag = partie ? T("str_BruttoWgPartii", "Brutto wg partii") : T("str_BruttoMag", "Brutto mag.");
}

bool TDmQORListaDokumentow::CzyKwotyRoznicowe()
{
    return TypDok == 18 || TypDok == 19;
}

// Answers true when the amount in the named field must be withheld from the current user. The
// first matching type group decides which right is asked for, and a type in no group hides
// nothing.
bool TDmQORListaDokumentow::CzyUkrycKwote(const QString& pole)
{
    const int t = TypDok;
    // True when the user lacks the right, so its result can be returned directly as "hide".
    auto brak = [this](int prawo) { return !PodajBazeDanych()->GetUprawnienia().Contains(prawo); };
    // Type 119 comes first and leaves the method here: its right covers just the three listed
    // fields, and any other field stays visible.
    if (t == 119) {
        for (const char* nazwa : {"Netto", "Brutto", "Vat"})
            if (pole.compare(QLatin1String(nazwa), Qt::CaseInsensitive) == 0)
                return brak(232);
        return false;
    }
    // The purchase amounts stand apart from the value rights: every user sees them.
    if (pole.compare(u"Kwota1"_s, Qt::CaseInsensitive) == 0 ||
        pole.compare(u"Kwota2"_s, Qt::CaseInsensitive) == 0)
        return false;
    if (CzyTyp(t, {1, 2, 3, 4, 26, 27, 30, 31, 32, 39, 81, 82, 91}))
        return brak(233);
    // Both conditions are needed: without right 234 the amounts still show unless value 1 is among
    // the admitted option values.
    if (CzyTyp(t, {6, 7, 80}))
        return brak(234) && WartosciOpcji1().Contains(1);
    if (CzyTyp(t, {9, 10, 11, 14, 16, 23, 25, 78, 88, 100, 982, 998}))
        return brak(235);
    if (CzyTyp(t, {15, 43, 51}))
        return brak(236);
    if (t == 50)
        return brak(231);
    if (t == 63)
        return brak(234);
    return false;
}

// For types 51 and 121 the third option decides whatever the field. Otherwise a paid tax that is
// null or zero in the current row is hidden, and the base class decides the rest.
bool TDmQORListaDokumentow::CzyUkrycKwotePodatku(const QString& pole)
{
    if (TypDok == 51 || TypDok == 121)
        return PodajOpcje3() == 0;
    if (pole == u"ZaplaconoPodatek"_s && PoleListyZaplaconoPodatek != nullptr)
        return PoleListyZaplaconoPodatek->GetIsNull() || PoleListyZaplaconoPodatek->GetAsExtended() == 0;
    return TDmQORListaDokumentowBase::CzyUkrycKwotePodatku(pole);
}

// Looks at the current row, so its answer changes as the list moves. Type 1 goes by its second
// option, types 5 and 49 by their amounts, and other types answer false.
bool TDmQORListaDokumentow::CzyBezPlatnosci()
{
    if (TypDok == 1)
        return PodajOpcje2() == 0;
    // The absolute value makes a negative amount count as a payment, and the 0.0001 threshold
    // absorbs rounding: 0.00005 is nothing, -0.01 is an amount.
    if (TypDok != 5 && TypDok != 49)
        return false;
    // A row with nothing due and nothing paid has no payment to date.
    if (PoleListyDoZaplaty != nullptr && std::fabs(PoleListyDoZaplaty->GetAsExtended()) >= 0.0001)
        return false;
    // Without the paid field only the due amount could speak against it, and it has already been
    // tested.
    if (PoleListyZaplacono == nullptr)
        return true;
    return std::fabs(PoleListyZaplacono->GetAsExtended()) <= 0.0001;
}

QString TDmQORListaDokumentow::WyrazenieZaplaconoPodatek(int rozliczajacy)
{
    // These types carry the paid tax in their own row, so the settling argument plays no part.
    if (TypDok == 51 || TypDok == 121)
        return Alias() + u"ZaplaconoPodatek"_s;
    return TDmQORListaDokumentowBase::WyrazenieZaplaconoPodatek(rozliczajacy);
}

// Describes the additional column with the given index, counted from 0 without gaps. False means
// that the type has no such column, and the output arguments are then left untouched.
bool TDmQORListaDokumentow::KwotaDod(int indeks, bool& flaga, QString& wyrazenie, QString& nazwa2,
                                     QString& pole, QString& naglowek, int& kolumna)
{
    const int t = TypDok;
    auto ustaw = [&](int czesc, bool domyslna, const QString& tytul, const QString& nazwa, QString sql) {
        kolumna = czesc;
        flaga = domyslna;
        naglowek = tytul;
        pole = nazwa;
        nazwa2 = nazwa;
        // The replacement hits every "D." in the text: "(D.Kwota1 + D.Kwota2) as Kwota2" becomes
        // "(SD.Kwota1 + SD.Kwota2) as Kwota2". The expression is taken by value, so the caller's
        // string doesn't change.
        wyrazenie = CzySklepowe() ? sql.replace(u"D."_s, u"SD."_s) : sql;
        return true;
    };
    if (t == 124) {
        // The net base has no column of its own; it is Razem less the ten supplements. With 100 in
        // total, 10 in Kwota1 and 5 in Kwota2 it gives 85, under the name Kwota11 and so part 43.
        if (indeks == 0)
            return ustaw(
                43, false, T("str_PodstawaNetto", "Podstawa netto"), u"Kwota11"_s,
                u"(D.Razem - (D.Kwota1 + D.Kwota2 + D.Kwota3 + D.Kwota4 + D.Kwota5 + D.Kwota6 + D.Kwota7 + "
                "D.Kwota8 + D.Kwota9 + D.Kwota10)) as Kwota11"_s);
        if (indeks < 1 || indeks > 10)
            return false;
        const QString nazwa = u"Kwota"_s + QString::number(indeks);
        // Index 3 yields part 35, caption number 3 and the expression D.Kwota3.
        return ustaw(32 + indeks, false, T("str_Dodatek", "Dodatek ") + QString::number(indeks), nazwa,
                     u"D."_s + nazwa);
    }
    const TKwotaDod* od = nullptr;
    int ile = 0;
    // Taking the array by reference keeps its length for std::size; the stored pointer stays valid
    // because the tables live as long as the program.
    auto tabela = [&](const auto& kwoty) {
        od = kwoty;
        ile = int(std::size(kwoty));
    };
    switch (t) {
    case 16:
        tabela(Kwoty16);
        break;
    case 21:
        tabela(Kwoty21);
        break;
    case 31:
        tabela(Kwoty31);
        break;
    // Type 53 shares the columns of 52, so a change to that table shows in both lists.
    case 52:
    case 53:
        tabela(Kwoty52);
        break;
    case 82:
        tabela(Kwoty82);
        break;
    case 90:
        tabela(Kwoty90);
        break;
    case 119:
        tabela(Kwoty119);
        break;
    case 123:
        tabela(Kwoty123);
        break;
    default:
        return false;
    }
    if (indeks < 0 || indeks >= ile)
        return false;
    const TKwotaDod& k = od[indeks];
    QString tytul;
    if (k.Naglowek != nullptr)
        tytul = T(k.IdNaglowka, k.Naglowek);
    else if (PodajWykazy() != nullptr && PodajWykazy()->CzyPracaZPartiami())
        tytul = T("str_SuperataWgPartii", "Superata/Manko net. wg partii");
    else
        tytul = T("str_SuperataMag", "Superata/Manko net. mag.");
    QString sql = QString::fromUtf8(k.Wyrazenie);
    const bool sklepowe = CzySklepowe();
    // The texts chosen here are complete for either kind of document and must not go through
    // ustaw, whose replacement would turn the "SD." of a shop form into "SSD.".
    if (k.Wyrazenie == Waluta || k.Wyrazenie == Gotowka) {
        sql = QString::fromUtf8(k.Wyrazenie == Waluta ? (sklepowe ? WalutaSklepowe : WalutaWlasne)
                                                      : (sklepowe ? GotowkaSklepowe : GotowkaWlasne));
        // Only these expressions contain "select top 1", so they alone need this conversion.
        sql = TQORBazaDanych::ZamienTopNaLimit(sql);
        kolumna = k.Czesc;
        flaga = k.Domyslna;
        naglowek = tytul;
        pole = QLatin1String(k.Pole);
        nazwa2 = pole;
        wyrazenie = sql;
        return true;
    }
    return ustaw(k.Czesc, k.Domyslna, tytul, QLatin1String(k.Pole), sql);
}
