/*
 * Tests the record of fixed settings of a document list and its columns of related documents. The
 * plain tests need no database: they check defaults, the setters, deep copying, list names and the
 * SQL text of a column. The tests on the KolumnyPowiazane fixture run the generated SQL on a small
 * set of linked documents, kept once as own documents and once as replicas of shop 7. Documents
 * are named by pairs of shop and document id, with -1 as the shop of an own document.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/SkrotyTypowDokumentu.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_KolDokPow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
using Pary = std::vector<std::pair<int, int>>;

// Keeps the order of the set, so comparing the result with a list of pairs checks the order too.
Pary ParyZbioru(const TMacSetOfCoords& zbior)
{
    Pary p;
    for (int i = 0; i < zbior.GetCount(); ++i)
        p.push_back(zbior.GetValues(i));
    return p;
}

// With the counts equal, finding each pair means the sets are equal, as long as pary has no
// duplicates. A null set never matches, not even an empty pary.
bool Zawiera(const TQORWykLadWTle_IdentyfikatoryPosortowane* zbior, const Pary& pary)
{
    if (!zbior || zbior->PodajLiczbe() != int(pary.size()))
        return false;
    for (const auto& [s, id] : pary)
        if (!zbior->CzyZawiera(s, id))
            return false;
    return true;
}

TEST(FiltryStaleDokumentow, NowyRekordMaWartosciDomyslne)
{
    const TQORWykLadWTle_DokFiltryStale f;
    EXPECT_EQ(f.Wariant, 0);
    EXPECT_EQ(f.ZrodloDokumentow, 0);
    // A record without types reports 999.
    EXPECT_EQ(f.PodajTypDok(), 999);
    EXPECT_EQ(f.RodzajFakturyOdb, 2);
    EXPECT_EQ(f.TypDokDocelowego, 31);
    EXPECT_EQ(f.IdDokRozliczajacego, -1);
    EXPECT_EQ(f.IdDokBiezacego, -1);
    EXPECT_EQ(f.IdKontaBankowego, -1);
    EXPECT_TRUE(f.PokazBlokady);
    EXPECT_TRUE(f.WieleSklepow);
    EXPECT_EQ(f.NumerProgramu, 3);
    EXPECT_EQ(f.RachunekMarzy, 0);
    EXPECT_EQ(f.TypSerwera, 1);
    // Null means that no set was given, which is not the same as an empty set.
    EXPECT_EQ(f.PodajSklepy(), nullptr);
    EXPECT_EQ(f.PodajDokumentyWskazane(), nullptr);
    EXPECT_EQ(f.PodajLiczbeKolumnDokPow(), 0);
}

TEST(FiltryStaleDokumentow, UstawieniaDlaWywolujacych)
{
    TQORWykLadWTle_DokFiltryStale f;
    f.UstawTypDok(0, nullptr, 21, true);
    EXPECT_TRUE(f.FiltrWBuforze);
    EXPECT_EQ(f.PodajTypDok(), 21);
    // The buffer flag holds only for source 0: the same true is ignored for source 1.
    f.UstawTypDok(1, nullptr, 21, true);
    EXPECT_FALSE(f.FiltrWBuforze);
    EXPECT_EQ(f.ZrodloDokumentow, 1);

    TMacSetOfIntegers wlasne;
    wlasne.Add(5);
    wlasne.Add(9);
    TMacSetOfCoords sklepowe;
    sklepowe.Add(3, 70);
    const TMacSetOfIntegers pusteWlasne;
    const TMacSetOfCoords pusteSklepowe;
    struct {
        // The own ids 5 and 9 become (-1, 5) and (-1, 9), while the shop pair (3, 70) is taken as
        // it is. The source follows from which sets have entries: 0 for own only, 1 for shops
        // only, 2 for both.
        const TMacSetOfIntegers* Wlasne;
        const TMacSetOfCoords* Sklepowe;
        int Zrodlo;
        bool JestZbior;
        Pary Wskazane;
    } przypadki[] = {
        {&wlasne, nullptr, 0, true, {{-1, 5}, {-1, 9}}},
        {&wlasne, &sklepowe, 2, true, {{-1, 5}, {-1, 9}, {3, 70}}},
        {&pusteWlasne, &sklepowe, 1, true, {{3, 70}}},
        {nullptr, nullptr, 0, false, {}},
        {&pusteWlasne, &pusteSklepowe, 0, false, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Zrodlo);
        // Gives the record a type and a shop before each call, so the checks for 999 and for null
        // shops prove that UstawWskazaneDokumenty resets them.
        f.UstawTypDok(0, nullptr, 33, false);
        f.UtworzSklepy().Dodaj(4);
        f.UstawWskazaneDokumenty(nullptr, p.Wlasne, p.Sklepowe);
        EXPECT_EQ(f.Wariant, 18);
        EXPECT_EQ(f.ZrodloDokumentow, p.Zrodlo);
        EXPECT_EQ(f.PodajTypDok(), 999);
        EXPECT_EQ(f.PodajSklepy(), nullptr);
        EXPECT_EQ(f.PodajDokumentyWskazane() != nullptr, p.JestZbior);
        if (p.JestZbior) {
            EXPECT_TRUE(Zawiera(f.PodajDokumentyWskazane(), p.Wskazane));
        }
    }

    f.UstawDokumentyWskazane(wlasne);
    ASSERT_NE(f.PodajDokumentyWskazane(), nullptr);
    // An empty set removes the one set before instead of being stored.
    f.UstawDokumentyWskazane(pusteSklepowe);
    EXPECT_EQ(f.PodajDokumentyWskazane(), nullptr);
}

TEST(FiltryStaleDokumentow, KopiaJestNiezaleznaIOdrozniaBrakOdPustego)
{
    TQORWykLadWTle_DokFiltryStale zrodlo;
    zrodlo.UstawTypDok(0, nullptr, 4, false);
    // Creates the set of shops and adds nothing, which gives the present but empty case.
    zrodlo.UtworzSklepy();
    TMacSetOfIntegers wlasne;
    wlasne.Add(8);
    zrodlo.UstawDokumentyWskazane(wlasne);
    zrodlo.Opcje3.Dodaj(1);
    zrodlo.TypyRegul = u"1, 2"_s;
    zrodlo.Kwota = -5;
    zrodlo.DokumentyPominiete.Dodaj(-1, 3);

    TQORWykLadWTle_DokFiltryStale kopia;
    kopia.Kopiuj(zrodlo);
    // Present but empty stays present: a list of no shops shows no replica at all.
    ASSERT_NE(kopia.PodajSklepy(), nullptr);
    EXPECT_EQ(kopia.PodajSklepy()->PodajLiczbe(), 0);
    EXPECT_TRUE(Zawiera(kopia.PodajDokumentyWskazane(), {{-1, 8}}));
    EXPECT_TRUE(kopia.Opcje3.CzyZawiera(1));
    EXPECT_EQ(kopia.TypyRegul, u"1, 2"_s);
    EXPECT_EQ(kopia.Kwota, -5);
    EXPECT_TRUE(kopia.DokumentyPominiete.CzyZawiera(-1, 3));
    ASSERT_EQ(kopia.PodajLiczbeKolumnDokPow(), 4);
    // Ids start at 51, so position 2 has id 53.
    EXPECT_EQ(kopia.PodajKolumneDokPow(2)->IdKolumny, 53);
    EXPECT_EQ(kopia.PodajKolumneDokPow(2)->Naglowek, u"Faktura dostawy"_s);
    EXPECT_TRUE(kopia.PodajKolumneDokPow(2)->TypyDokPowiazanych.Zawiera(31));
    // Compares addresses: the copy has column objects of its own.
    EXPECT_NE(kopia.PodajKolumneDokPow(0), zrodlo.PodajKolumneDokPow(0));

    // Nothing is shared: changing the source leaves the copy as it was.
    zrodlo.UtworzSklepy().Dodaj(6);
    zrodlo.UstawDokumentyWskazane(TMacSetOfIntegers());
    zrodlo.UstawDomyslne(nullptr);
    EXPECT_EQ(kopia.PodajSklepy()->PodajLiczbe(), 0);
    EXPECT_NE(kopia.PodajDokumentyWskazane(), nullptr);
    EXPECT_EQ(kopia.PodajLiczbeKolumnDokPow(), 4);

    // An absent set in the source frees the target's.
    kopia.Kopiuj(zrodlo);
    EXPECT_EQ(kopia.PodajSklepy(), nullptr);
    EXPECT_EQ(kopia.PodajDokumentyWskazane(), nullptr);
    EXPECT_EQ(kopia.PodajLiczbeKolumnDokPow(), 0);
}

TEST(FiltryStaleDokumentow, NazwaListyKasjerIWciagniecie)
{
    struct {
        int Wariant;
        int Typ;
        // In variant 0, option 1 names money going out and option 0 money coming in, for type 51
        // and type 121 alike. Variant 1 has no such name.
        std::vector<int> Opcje1;
        QString Nazwa;
    } przypadki[] = {
        {0, 51, {1}, u"Wypłaty dla kontrahentów"_s},
        {0, 51, {0}, u"Wpłaty od kontrahentów"_s},
        {0, 121, {1}, u"Wypłaty z banku"_s},
        {0, 121, {0}, u"Wpłaty do banku"_s},
        {1, 51, {1}, QString()},
    };
    for (const auto& p : przypadki) {
        TQORWykLadWTle_DokFiltryStale f;
        f.UstawTypDok(0, nullptr, p.Typ, false);
        f.Wariant = p.Wariant;
        for (int o : p.Opcje1)
            f.Opcje1.Dodaj(o);
        EXPECT_EQ(f.PodajNazweListy(), p.Nazwa) << p.Typ;
    }
    // Both directions at once are no payment name but the type's short name.
    TQORWykLadWTle_DokFiltryStale oba;
    oba.UstawTypDok(0, nullptr, 51, false);
    oba.Opcje1.Dodaj(0);
    oba.Opcje1.Dodaj(1);
    TMacSetOfIntegers opcje1;
    opcje1.Add(0);
    opcje1.Add(1);
    const TMacSetOfIntegers opcje3;
    EXPECT_EQ(oba.PodajNazweListy(), SkrotTypuDokumentu(51, &opcje1, &opcje3));
    // Keeps the comparison above from passing on two empty texts.
    EXPECT_FALSE(oba.PodajNazweListy().isEmpty());

    TQORWykLadWTle_DokFiltryStale f;
    f.UstawTypDok(0, nullptr, 46, false);
    // Starts with text, so the check below shows that a refusal also empties the result.
    QString kasjer = u"x"_s;
    EXPECT_FALSE(f.PodajPodzapytanieKasjera(kasjer, false, false));
    EXPECT_TRUE(kasjer.isEmpty());

    f.UstawTypDok(0, nullptr, 21, false);
    EXPECT_TRUE(f.CzyKolumnaWciagniecia(22));
    EXPECT_TRUE(f.CzyKolumnaWciagniecia(23));
    EXPECT_FALSE(f.CzyKolumnaWciagniecia(24));
    // Type 21 has the columns 22 and 23 in variant 0 only as far as this check goes: variant 1
    // takes 22 away.
    f.Wariant = 1;
    EXPECT_FALSE(f.CzyKolumnaWciagniecia(22));
}

TEST(FiltryStaleDokumentow, KolumnyDokumentowPowiazanychWgWariantuITypu)
{
    struct {
        int Wariant;
        int Typ;
        // Matters in the rows of variant 12 and type 2: false gives the invoice column and true
        // leaves no column.
        bool BezFaktury;
        QStringList Naglowki;
    } przypadki[] = {
        {0, 1, false, {u"Nr faktury"_s, u"Dok. źródłowy"_s}},
        {0, 34, false, {u"Fakt. korygowana"_s, u"Zwroty / korekty"_s, u"Wyd. korygowane"_s}},
        {0, 26, false, {u"Nr faktury"_s, u"Dostawa"_s, u"Faktura dostawy"_s, u"Obrót opakowań"_s}},
        {0, 999, false, {}},
        {12, 2, false, {u"Nr faktury"_s}},
        {12, 2, true, {}},
        {13, 5, false, {u"Nr faktury"_s}},
        {3, 2, false, {}},
    };
    for (const auto& p : przypadki) {
        // Variant 12 with type 2 traces as 12002, a number shared by the two rows that differ in
        // BezFaktury.
        SCOPED_TRACE(p.Wariant * 1000 + p.Typ);
        TQORWykLadWTle_DokFiltryStale f;
        f.TypyDok.Dodaj(p.Typ);
        f.Wariant = p.Wariant;
        f.BezKolumnyFaktury = p.BezFaktury;
        // The columns are derived from the type, the variant and the flag, so this call comes
        // after all three are set.
        f.PrzygotujKolumnyDokPow(nullptr);
        QStringList naglowki;
        for (int i = 0; i < f.PodajLiczbeKolumnDokPow(); ++i) {
            // Ids follow positions without gaps: the first column is 51, the second 52.
            EXPECT_EQ(f.PodajKolumneDokPow(i)->IdKolumny, 51 + i);
            naglowki << f.PodajKolumneDokPow(i)->Naglowek;
        }
        EXPECT_EQ(naglowki, p.Naglowki);
    }
    TQORWykLadWTle_DokFiltryStale f;
    f.TypyDok.Dodaj(1);
    f.PrzygotujKolumnyDokPow(nullptr);
    // Goes through every number from 1 to 999, so a type added by mistake is caught as well as a
    // missing one.
    for (int t = 1; t <= 999; ++t)
        EXPECT_EQ(f.PodajKolumneDokPow(0)->TypyDokPowiazanych.Zawiera(t),
                  t == 31 || t == 32 || t == 33 || t == 34 || t == 36 || t == 37)
            << t;
    // Type 1 has two columns, so 2 is the first position past the end. Positions out of range give
    // null.
    EXPECT_EQ(f.PodajKolumneDokPow(2), nullptr);
    EXPECT_EQ(f.PodajKolumneDokPow(-1), nullptr);

    // Five columns fit in a list. The sixth call gets null, in line with the keys, which end at
    // 55.
    TQORWykLadWTle_KolumnyDokPow lista;
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(DodajKolumneDokPow(lista, u"K"_s, 0, {999}), nullptr);
    EXPECT_EQ(DodajKolumneDokPow(lista, u"K"_s, 0, {}), nullptr);
    // 999 is not stored as a type, so the column's set stays without it.
    EXPECT_TRUE(lista[0]->TypyDokPowiazanych.Zawiera(999) == false);
    // The key number is the id less 50, so 55 gives DokPow5. An id past the last column gives an
    // empty key.
    EXPECT_EQ(PodajKluczKolumnyDokPow(55), u"DokPow5"_s);
    EXPECT_EQ(PodajKluczKolumnyDokPow(56), QString());
    int indeks = -1;
    EXPECT_FALSE(PodajIndeksKolumnyDokPow(50, indeks));
}

// The texts a reader relies on: the FROM text of a previous-document column and the reference through the
// previous document.
TEST(FiltryStaleDokumentow, TekstFromKolumnyPowiazanej)
{
    TQORWykLadWTle_KolDokPow poprzednie(51, u"Dostawa"_s, 4);
    // Added as 3, then 2, but the SQL lists them as 2, 3: the set is sorted.
    poprzednie.TypyDokPowiazanych.Dodaj(3).Dodaj(2);
    EXPECT_EQ(
        poprzednie.ZbudujFrom(false, -1, -1),
        u"Zaleznosc R, Dok RD where R.DokId = D.DokId and R.PoprzedniDokId = RD.DokId and RD.TypDok in (2, 3) "_s);
    const TQORWykLadWTle_KolDokPow przezPoprzedni(52, u"Faktura dostawy"_s, 1);
    // The link goes through one previous document: the subquery picks a single row, so it can be
    // compared with a plain equals sign.
    EXPECT_TRUE(
        przezPoprzedni.ZbudujFrom(false, -1, -1)
            .contains(u"(select top 1  Z.PoprzedniDokId from Zaleznosc Z where Z.DokId = D.DokId)"_s));
    // No type set, no condition on the type.
    EXPECT_FALSE(przezPoprzedni.ZbudujFrom(true, -1, -1).contains(u"TypDok"_s));
}

// The own documents and the replicas share ids and have similar links, so one case can be checked
// on both sides. The number tells them apart: D3 is an own document and S3 a replica.
class KolumnyPowiazane : public DokumentyTest
{
protected:
    void SetUp() override
    {
        DokumentyTest::SetUp();
        // The skip in the base SetUp does not end this one, so it has to be checked before the
        // inserts.
        if (IsSkipped())
            return;
        // A delivery 1 settled by invoices 2 and 6, a return 3 of it, and a copy 5 following invoice 2.
        Dok(1, 2);
        Dok(2, 31);
        Dok(3, 4);
        Dok(5, 35);
        Dok(6, 33);
        Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (2, 1, 1)"_s);
        Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (6, 1, 1)"_s);
        Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (3, 1)"_s);
        Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (5, 2)"_s);
        // The same in shop 7.
        Replika(7, 1, 2, u"NrDok='S1'"_s);
        Replika(7, 2, 31, u"NrDok='S2'"_s);
        Replika(7, 3, 4, u"NrDok='S3'"_s);
        Replika(7, 5, 35, u"NrDok='S5'"_s);
        Wykonaj(u"insert into SklepRozlicza (SklepId, SklepDokId, RozliczanySklepId, RozliczanySklepDokId) "
                u"values (7, 2, 7, 1)"_s);
        Wykonaj(u"insert into SklepZaleznosc (SklepId, SklepDokId, PoprzedniSklepId, PoprzedniSklepDokId) "
                u"values (7, 3, 7, 1)"_s);
        Wykonaj(u"insert into SklepZaleznosc (SklepId, SklepDokId, PoprzedniSklepId, PoprzedniSklepDokId) "
                u"values (7, 5, 7, 2)"_s);
    }
    // Each row's cell of the column, trimmed: "id=text".
    QStringList Komorki(const TQORWykLadWTle_KolDokPow& k, bool dlaSklepow)
    {
        // The column's expression refers to the outer row by alias, so the query must call the
        // table SD for replicas and D for own documents.
        const QString sql = dlaSklepow ? u"select SD.SklepDokId as Id, "_s + k.PodajWyrazenieDokPow(true) +
                                             u" as Pow from SklepDok SD order by SD.SklepDokId"_s
                                       : u"select D.DokId as Id, "_s + k.PodajWyrazenieDokPow(false) +
                                             u" as Pow from Dok D order by D.DokId"_s;
        QStringList w;
        for (auto q = Otworz(sql); !q->GetEof(); q->Next())
            if (!q->FieldByName(u"Pow"_s).GetIsNull())
                w << q->FieldByName(u"Id"_s).GetAsString() + u"="_s +
                         q->FieldByName(u"Pow"_s).GetAsString().trimmed();
        return w;
    }
};

TRELVO_NA_OBU_SILNIKACH(KolumnyPowiazane);

TEST_P(KolumnyPowiazane, DokumentyPowiazaneKazdegoRodzaju)
{
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    struct {
        // Kind 0 finds what settles the document: 1 gives 2 and 6. Kind 1 does so for the previous
        // document: 3 goes to 1 and then to 2 and 6. Kind 2 finds what the document settles: 2
        // gives 1. Kind 3 does so for the previous document: 5 goes to 2 and then to 1. Kind 4
        // finds the previous document and kind 5 the next one.
        int Rodzaj;
        int Id;
        Pary Wlasne;
        Pary Repliki;
    } przypadki[] = {
        {0, 1, {{-1, 2}, {-1, 6}}, {{7, 2}}}, {1, 3, {{-1, 2}, {-1, 6}}, {{7, 2}}},
        {2, 2, {{-1, 1}}, {{7, 1}}},          {3, 5, {{-1, 1}}, {{7, 1}}},
        {4, 3, {{-1, 1}}, {{7, 1}}},          {5, 1, {{-1, 3}}, {{7, 3}}},
        {5, 2, {{-1, 5}}, {{7, 5}}},          {4, 1, {}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Rodzaj * 100 + p.Id);
        const TQORWykLadWTle_KolDokPow k(51, u"K"_s, p.Rodzaj);
        TMacSetOfCoords pary;
        EXPECT_EQ(k.PodajDokumentyPowiazane(*wykazy, pary, -1, p.Id), int(p.Wlasne.size()));
        EXPECT_EQ(ParyZbioru(pary), p.Wlasne);
        // pary still holds the own documents from the call above. Only replicas are expected
        // afterwards, so each call has to replace the set.
        k.PodajDokumentyPowiazane(*wykazy, pary, 7, p.Id);
        EXPECT_EQ(ParyZbioru(pary), p.Repliki);
    }
    TQORWykLadWTle_KolDokPow tylkoFaktury(51, u"K"_s, 0);
    // Documents 2 and 6 both settle 1, but 6 is of type 33, so only 2 is left.
    tylkoFaktury.TypyDokPowiazanych.Dodaj(31);
    TMacSetOfCoords pary;
    tylkoFaktury.PodajDokumentyPowiazane(*wykazy, pary, -1, 1);
    EXPECT_EQ(ParyZbioru(pary), (Pary{{-1, 2}}));
    // A stray pair, there to show that a call with document id -1 empties the set as well as
    // returning 0.
    pary.Add(1, 1);
    EXPECT_EQ(tylkoFaktury.PodajDokumentyPowiazane(*wykazy, pary, -1, -1), 0);
    EXPECT_TRUE(pary.GetIsEmpty());
}

TEST_P(KolumnyPowiazane, KomorkaPolaIWarunekWyszukiwania)
{
    // The number of the one related document, or how many there are.
    const TQORWykLadWTle_KolDokPow rozliczajace(51, u"Nr faktury"_s, 0);
    // Document 1 has two invoices, so its cell shows the count 2 and not a number such as D2.
    EXPECT_EQ(Komorki(rozliczajace, false), (QStringList{u"1=2"_s}));
    const TQORWykLadWTle_KolDokPow nastepne(52, u"Zwrot"_s, 5);
    EXPECT_EQ(Komorki(nastepne, false), (QStringList{u"1=D3"_s, u"2=D5"_s}));
    EXPECT_EQ(Komorki(nastepne, true), (QStringList{u"1=S3"_s, u"2=S5"_s}));
    const TQORWykLadWTle_KolDokPow przezPoprzedni(53, u"Faktura dostawy"_s, 1);
    // Return 3 follows delivery 1, which has the one invoice S2 in shop 7, so the cell shows that
    // number.
    EXPECT_EQ(Komorki(przezPoprzedni, true), (QStringList{u"3=S2"_s}));

    // A search matches only a row with exactly one related document of that number.
    QString poczatek, koniec;
    rozliczajace.PodajWarunekDokPow(false, poczatek, koniec);
    // Both invoices of document 1 have numbers starting with D, yet the row is not found, because
    // there are two of them. The comparison always goes between poczatek and koniec.
    EXPECT_EQ(Wlasne(u"and   "_s + poczatek + u" like 'D%'"_s + koniec + u"\r\n"_s), (std::vector<int>{}));
    nastepne.PodajWarunekDokPow(false, poczatek, koniec);
    EXPECT_EQ(Wlasne(u"and   "_s + poczatek + u" = 'D5'"_s + koniec + u"\r\n"_s), (std::vector<int>{2}));
    nastepne.PodajWarunekDokPow(true, poczatek, koniec);
    EXPECT_EQ(Repliki(u"and   "_s + poczatek + u" = 'S3'"_s + koniec + u"\r\n"_s), (std::vector<int>{1}));

    QString pola;
    nastepne.DodajPolaDokPow(pola, u"NrDokPow2"_s, u"IleDokPow2"_s, false);
    // D.DokId follows pola directly, so the text from DodajPolaDokPow has to end with a comma.
    auto q = Otworz(u"select "_s + pola + u"D.DokId from Dok D where D.DokId = 1"_s);
    EXPECT_EQ(q->FieldByName(u"NrDokPow2"_s).GetAsString(), u"D3"_s);
    EXPECT_EQ(q->FieldByName(u"IleDokPow2"_s).GetAsInteger(), 1);
}

TEST_P(KolumnyPowiazane, RozliczoneDokumentyDokumentuRozliczajacego)
{
    // A payment 40 settles invoice 6 and a shop's settlement 41 that stands for document 3 of shop 7.
    Dok(40, 51);
    Dok(41, 65);
    // Replica 30 of shop 7 points at the own document 41 through DokId, which is how the shop's
    // document is reached from the settlement.
    Replika(7, 30, 65, u"DokId=41"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (40, 1, 6)"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (40, 2, 41)"_s);
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, wykazy.get());
    d->Wczytaj(40);

    TQORWykLadWTle_DokFiltryStale f;
    TQORWykLadWTle_IdentyfikatoryPosortowane rozliczone(256);
    // A leftover pair: the comparison of exactly three pairs below fails if it is still there.
    rozliczone.Dodaj(-1, 99);
    EXPECT_EQ(f.ZbierzRozliczoneDokumenty(rozliczone), 0);
    f.DokumentRozliczajacy = d.get();
    // Two settled documents give three pairs, since 41 brings in itself and its replica (7, 30).
    EXPECT_EQ(f.ZbierzRozliczoneDokumenty(rozliczone), 3);
    EXPECT_TRUE(Zawiera(&rozliczone, {{-1, 6}, {-1, 41}, {7, 30}}));
    // The list's own copy keeps the reference, not a document of its own.
    const TQORWykLadWTle_DokFiltryStale kopia(f);
    // The pointer is borrowed: d owns the document and must outlive both records. It does so here,
    // being declared before them.
    EXPECT_EQ(kopia.DokumentRozliczajacy, d.get());
}

TEST_P(KolumnyPowiazane, KasjerDokumentuNastepnego)
{
    Wykonaj(u"insert into Uzytkownik (UzId, Identyfikator, Nazwisko) values (4, 'an', 'Nowak')"_s);
    Dok(20, 45);
    // The cashier is read from the next document: 20 has no user set here, while 21, which follows
    // it, has user 4.
    Dok(21, 46, u"UzId=4"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (21, 20)"_s);
    // The same user id 4 has another surname in the shop, so the name found shows which user table
    // was read.
    Wykonaj(u"insert into SklepUzytkownik (SklepId, SklepUzId, Nazwisko) values (7, 4, 'Kowal')"_s);
    Replika(7, 20, 45);
    Replika(7, 21, 46, u"SklepUzId=4"_s);
    Wykonaj(u"insert into SklepZaleznosc (SklepId, SklepDokId, PoprzedniSklepId, PoprzedniSklepDokId) "
            u"values (7, 21, 7, 20)"_s);
    TQORWykLadWTle_DokFiltryStale f;
    f.UstawTypDok(0, nullptr, 45, false);
    QString kasjer;
    ASSERT_TRUE(f.PodajPodzapytanieKasjera(kasjer, false, false));
    // With the last argument false the text is a complete expression that can stand in a select.
    auto q = Otworz(u"select "_s + kasjer + u" as Kasjer from Dok D where D.DokId = 20"_s);
    EXPECT_EQ(q->FieldByName(u"Kasjer"_s).GetAsString(), u"Nowak"_s);
    ASSERT_TRUE(f.PodajPodzapytanieKasjera(kasjer, true, true));
    // With the last argument true the subquery is left open: the comparison is added inside it and
    // the bracket at the end closes it.
    EXPECT_EQ(Repliki(u"and   exists "_s + kasjer + u" = 'Kowal')\r\n"_s), (std::vector<int>{20}));
}

} // namespace
