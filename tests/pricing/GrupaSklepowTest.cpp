/*
 * Checks how TQORGrupaSklepow stores an ordered list of shops, each with a shown flag, as rows of
 * Konfig, and how it reads, lists, deletes and takes over such groups. A group G is a row SCOUNTG
 * with the number of entries and rows S00000G, S00001G and so on, each holding S (shown) or H
 * (hidden) and a shop id. WczytajSklepy loads the shops in their default order, and WczytajGrupe
 * then rearranges that list, so the tests call them in this order. Raw rows written by the fixture
 * stand beside groups written by ZapiszGrupe, so reading and writing are checked separately.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORGrupaSklepow.h"
#include "tests/pricing/HarmWpisTest.h"
#include "tests/support/TestDatabase.h"

#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace GrupaSklepowTest_detail
{

class GrupaSklepow : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        // Shop number order differs from id order, so a read group visibly reorders the rows.
        DodajSklep(7, 1, u"Siedem"_s);
        DodajSklep(12, 2, u"Dwanascie"_s);
        DodajSklep(30, 3, u"Trzydziesci"_s);
    }
    // The user settings are not part of the test database, so old groups left there would reach
    // the next test.
    void TearDown() override
    {
        Ustawienia::Uzytkownika()->remove(u"GrupySklepow"_s);
        HarmWpisTest::TearDown();
    }

    // The name is stored with spaces around it, so a test that expects it bare also checks the
    // trimming. A negative magId is stored as null, a shop with no warehouse.
    void DodajSklep(int id, int numer, const QString& nazwa, int magId = -1)
    {
        Baza().ExecSQL(u"insert into Kontrahent (KontrId, Nazwa, Skrot) values (:Id, :Nazwa, :Nazwa)"_s,
                       {{u"Id"_s, id}, {u"Nazwa"_s, u"  "_s + nazwa + u" "_s}});
        Baza().ExecSQL(
            u"insert into Sklep (SklepId, NrSklepu, MagId) values (:Id, :Nr, :Mag)"_s,
            {{u"Id"_s, id}, {u"Nr"_s, numer}, {u"Mag"_s, magId < 0 ? QVariant() : QVariant(magId)}});
    }
    // Writes a row as given, including entries that ZapiszGrupe would not produce.
    void Wiersz(const QString& nazwa, const QString& wartosc)
    {
        Baza().ExecSQL(
            u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('GrupySklepow', :N, :W)"_s,
            {{u"N"_s, nazwa}, {u"W"_s, wartosc}});
    }
    // Sorted by key, which puts the numbered entries before SCOUNT, since digits come before
    // letters.
    std::vector<std::pair<QString, QString>> Wiersze()
    {
        std::vector<std::pair<QString, QString>> w;
        auto q = Otworz(
            u"select ParNazwa, ParWartosc from Konfig where ParGrupa = 'GrupySklepow' order by ParNazwa"_s);
        for (; !q->GetEof(); q->Next())
            w.emplace_back(q->FieldByName(u"ParNazwa"_s).GetAsString(),
                           q->FieldByName(u"ParWartosc"_s).GetAsString());
        return w;
    }
    // The rows as "id:flag" in their order.
    static QStringList Uklad(const TQORGrupaSklepow& g)
    {
        QStringList u;
        for (const auto& s : g.PodajSklepy())
            u << QString::number(s.SklepId) + u':' + QString::number(s.Wyswietlany);
        return u;
    }
};

TEST_P(GrupaSklepow, GrupaZapisanaIOdczytanaZachowujeKolejnoscIFlagi)
{
    // Small letters and stray spaces are accepted on reading; saving writes the same entries back
    // in the strict form, so "h 7" becomes H7.
    Wiersz(u"SCOUNTPolnoc"_s, u"3"_s);
    Wiersz(u"S00000Polnoc"_s, u"S12"_s);
    Wiersz(u"S00001Polnoc"_s, u"h 7"_s);
    Wiersz(u"S00002Polnoc"_s, u" S30 "_s);
    TQORGrupaSklepow g(FWykazy.get());
    g.WczytajSklepy();
    // Until a group is read, the shops stand in order of shop number and are all shown.
    ASSERT_EQ(Uklad(g), (QStringList{u"7:1"_s, u"12:1"_s, u"30:1"_s}));
    EXPECT_EQ(g.PodajSklepy()[0].Nazwa, u"Siedem"_s);
    EXPECT_EQ(g.PodajSklepy()[0].NrSklepu, 1);

    EXPECT_TRUE(g.WczytajGrupe(u" Polnoc "_s));
    EXPECT_EQ(Uklad(g), (QStringList{u"12:1"_s, u"7:0"_s, u"30:1"_s}));
    EXPECT_EQ(g.PodajLiczbeSklepow(), 3);
    EXPECT_EQ(g.PodajLiczbeWybranych(), 2);
    // The index counts shown shops only: 7 is hidden, so index 1 is shop 30. An index outside the
    // two shown shops gives -1.
    EXPECT_EQ(g.PodajWybranySklep(0), 12);
    EXPECT_EQ(g.PodajWybranySklep(1), 30);
    EXPECT_EQ(g.PodajWybranySklep(2), -1);
    EXPECT_EQ(g.PodajWybranySklep(-1), -1);

    const std::vector<std::pair<QString, QString>> oczekiwane{{u"S00000Polnoc"_s, u"S12"_s},
                                                              {u"S00001Polnoc"_s, u"H7"_s},
                                                              {u"S00002Polnoc"_s, u"S30"_s},
                                                              {u"SCOUNTPolnoc"_s, u"3"_s}};
    g.ZapiszGrupe(u"Polnoc"_s);
    EXPECT_EQ(Wiersze(), oczekiwane);
    // A second save under the same name replaces the rows, so there are still four.
    g.ZapiszGrupe(u"Polnoc"_s);
    EXPECT_EQ(Wiersze(), oczekiwane);

    // A caller's transaction is left open for the caller to decide.
    Baza().StartTransakcji();
    g.ZapiszGrupe(u"Druga"_s);
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    // The rollback takes Druga away again, which shows that ZapiszGrupe did not commit inside the
    // caller's transaction.
    Baza().WycofTransakcji();
    EXPECT_EQ(Wiersze(), oczekiwane);
}

// An unreadable entry ends the reading but keeps what was read before it: after H40 and a bare S,
// the later H30 has no effect and shop 30 stays shown. An entry for a shop that no longer exists
// is only skipped, and reading goes on.
TEST_P(GrupaSklepow, ZlyWpisKonczyOdczytAZniknietySklepJestPomijany)
{
    DodajSklep(40, 4, u"Czterdziesci"_s);
    DodajSklep(50, 5, u"Piecdziesiat"_s);
    struct Przypadek {
        QStringList wpisy; // "" leaves the entry out
        // Written as the SCOUNT row, and may be larger than the number of entries. With 0 no row
        // is written, and the group counts as not found.
        int ile;
        bool wynik;
        QStringList uklad;
    };
    // An entry's shop changes places with the one at its position; the rest do not shift. From 7,
    // 12, 30, 40, 50, the entry H40 at position 0 gives 40, 12, 30, 7, 50, which is why 7 ends up
    // behind 30.
    const std::vector<Przypadek> przypadki{
        // Two of five named: they lead, the other three stay shown behind them.
        {{u"H40"_s, u"S12"_s}, 2, true, {u"40:0"_s, u"12:1"_s, u"30:1"_s, u"7:1"_s, u"50:1"_s}},
        {{u"S40"_s, u"X12"_s, u"S30"_s}, 3, true, {u"40:1"_s, u"12:1"_s, u"30:1"_s, u"7:1"_s, u"50:1"_s}},
        {{u"H40"_s, u"S"_s, u"H30"_s}, 3, true, {u"40:0"_s, u"12:1"_s, u"30:1"_s, u"7:1"_s, u"50:1"_s}},
        {{u"H40"_s, u"Sabc"_s, u"H30"_s}, 3, true, {u"40:0"_s, u"12:1"_s, u"30:1"_s, u"7:1"_s, u"50:1"_s}},
        {{u"H40"_s, u"S-3"_s, u"H30"_s}, 3, true, {u"40:0"_s, u"12:1"_s, u"30:1"_s, u"7:1"_s, u"50:1"_s}},
        // Count 5 with entries 0, 1 and 3: reading stops at the missing entry 2.
        {{u"H50"_s, u"H7"_s, u""_s, u"H12"_s},
         5,
         true,
         {u"50:0"_s, u"7:0"_s, u"30:1"_s, u"40:1"_s, u"12:1"_s}},
        // A shop gone from the database is skipped and the next entry takes the same position.
        {{u"H99"_s, u"H30"_s}, 2, true, {u"30:0"_s, u"12:1"_s, u"7:1"_s, u"40:1"_s, u"50:1"_s}},
        {{}, 0, false, {u"7:1"_s, u"12:1"_s, u"30:1"_s, u"40:1"_s, u"50:1"_s}},
    };
    TQORGrupaSklepow g(FWykazy.get());
    for (size_t n = 0; n < przypadki.size(); ++n) {
        SCOPED_TRACE(n);
        const Przypadek& p = przypadki[n];
        Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'GrupySklepow'"_s);
        if (p.ile > 0)
            Wiersz(u"SCOUNTG"_s, QString::number(p.ile));
        // The key uses j even after an entry left out, so the gap stays: in the case with count 5
        // there is S00003G but no S00002G.
        for (int j = 0; j < p.wpisy.size(); ++j)
            if (!p.wpisy[j].isEmpty())
                Wiersz(u"S0000"_s + QString::number(j) + u'G', p.wpisy[j]);
        // Puts back the default order and flags; otherwise the swaps would start from the layout
        // of the previous case.
        g.WczytajSklepy();
        EXPECT_EQ(g.WczytajGrupe(u"G"_s), p.wynik);
        EXPECT_EQ(Uklad(g), p.uklad);
    }
}

// The underscore is a wildcard in a like pattern: a_c would match abc as well, and %a_c would
// match xa_c. Deleting a_c must leave both groups whole.
TEST_P(GrupaSklepow, UsuniecieGrupyNieDotykaInnychNazw)
{
    TQORGrupaSklepow g(FWykazy.get());
    g.WczytajSklepy();
    g.ZapiszGrupe(u"abc"_s);
    g.ZapiszGrupe(u"a_c"_s);
    g.ZapiszGrupe(u"xa_c"_s);
    Wiersz(u"SCOUNT"_s, u"0"_s);
    TQORGrupaSklepow::UsunGrupe(FWykazy.get(), u"a_c"_s);
    QStringList nazwy;
    // A row named SCOUNT alone has no group name and is not listed.
    EXPECT_EQ(TQORGrupaSklepow::PodajNazwyGrup(FWykazy.get(), nazwy), 2);
    nazwy.sort();
    EXPECT_EQ(nazwy, (QStringList{u"abc"_s, u"xa_c"_s}));
    // The count row and three shops: abc lost nothing when a_c was deleted.
    EXPECT_EQ(
        Liczba(u"select count(*) from Konfig where ParGrupa = 'GrupySklepow' and ParNazwa like '%abc'"_s), 4);

    // The name is the group's exactly: abc, deleted or written again, leaves ABC as it was.
    g.ZapiszGrupe(u"ABC"_s);
    TQORGrupaSklepow::UsunGrupe(FWykazy.get(), u"abc"_s);
    g.ZapiszGrupe(u"xa_c"_s);
    // ZapiszGrupe keeps names that differ only in letter case as separate groups, so xa_c and XA_C
    // both remain.
    g.ZapiszGrupe(u"XA_C"_s);
    nazwy.clear();
    TQORGrupaSklepow::PodajNazwyGrup(FWykazy.get(), nazwy);
    nazwy.sort();
    EXPECT_EQ(nazwy, (QStringList{u"ABC"_s, u"XA_C"_s, u"xa_c"_s}));
    // The group abc is gone by now, so the pattern finds four rows whether or not the engine's
    // like ignores letter case.
    EXPECT_EQ(
        Liczba(u"select count(*) from Konfig where ParGrupa = 'GrupySklepow' and ParNazwa like '%ABC'"_s), 4);
}

// Older groups kept in the user settings move to Konfig, and their settings keys are gone by the
// time the names have been listed. Each was a subkey with a count and numbered pairs of shop id
// and shown flag.
TEST_P(GrupaSklepow, GrupyZRejestruSaPrzejmowaneRazIUsuwane)
{
    const QString klucz = TQORGrupaSklepow::KluczRejestru(FWykazy.get());
    {
        auto s = Ustawienia::Uzytkownika();
        s->setValue(klucz + u"/Stara grupa/IleSklepow"_s, 2);
        s->setValue(klucz + u"/Stara grupa/Sklep_0_id"_s, 30);
        s->setValue(klucz + u"/Stara grupa/Sklep_0_pokazac"_s, 1);
        s->setValue(klucz + u"/Stara grupa/Sklep_1_id"_s, 12);
        s->setValue(klucz + u"/Stara grupa/Sklep_1_pokazac"_s, 0);
        // Already stored under another letter case: dropped, not taken over.
        s->setValue(klucz + u"/ABC/IleSklepow"_s, 1);
        s->setValue(klucz + u"/ABC/Sklep_0_id"_s, 7);
        s->setValue(klucz + u"/ABC/Sklep_0_pokazac"_s, 0);
        // No count: reads no entry and comes over as all shops shown.
        s->setValue(klucz + u"/Pusta/Opis"_s, u"x"_s);
    }
    TQORGrupaSklepow g(FWykazy.get());
    g.WczytajSklepy();
    // Stored before the names are listed, so ABC from the settings meets an existing group. That
    // entry hides shop 7 and this one shows it, so the flags read below tell which of the two was
    // kept.
    g.ZapiszGrupe(u"abc"_s);

    QStringList nazwy;
    EXPECT_EQ(TQORGrupaSklepow::PodajNazwyGrup(FWykazy.get(), nazwy), 3);
    nazwy.sort(Qt::CaseInsensitive);
    // Stara grupa has lost its space, because the name is corrected as it is taken over.
    EXPECT_EQ(nazwy, (QStringList{u"abc"_s, u"Pusta"_s, u"Staragrupa"_s}));
    {
        auto s = Ustawienia::Uzytkownika();
        s->beginGroup(klucz);
        // No subkey is left, not even that of the dropped ABC.
        EXPECT_TRUE(s->childGroups().isEmpty());
    }
    g.WczytajSklepy();
    g.WczytajGrupe(u"Staragrupa"_s);
    // Shop 30 changed places with 7, then 12 was already in position 1 and only became hidden.
    // Shop 7, not named in the group, stays shown.
    EXPECT_EQ(Uklad(g), (QStringList{u"30:1"_s, u"12:0"_s, u"7:1"_s}));
    g.WczytajSklepy();
    g.WczytajGrupe(u"abc"_s);
    EXPECT_EQ(Uklad(g), (QStringList{u"7:1"_s, u"12:1"_s, u"30:1"_s}));
    // Taken over once: listing again finds the same three.
    EXPECT_EQ(TQORGrupaSklepow::PodajNazwyGrup(FWykazy.get(), nazwy), 3);
}

// The user is linked to warehouse 1 only, which has shops 7 and 30. Shop 12, in warehouse 2, stays
// on the list but is not selected.
TEST_P(GrupaSklepow, SklepBezDostepuDoMagazynuNieJestWybrany)
{
    Baza().ExecSQL(u"insert into Magazyn (MagId, Nazwa) values (1, 'A')"_s);
    Baza().ExecSQL(u"insert into Magazyn (MagId, Nazwa) values (2, 'B')"_s);
    Baza().ExecSQL(u"update Sklep set MagId = 1 where SklepId in (7, 30)"_s);
    Baza().ExecSQL(u"update Sklep set MagId = 2 where SklepId = 12"_s);
    Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:UzId, 2000, 1)"_s,
                   {{u"UzId"_s, Baza().GetUzId()}});
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"PrzydzialUzytkownikowDoMagazynow"_s, u"1"_s);
    // A new connection and a new TDmQORWDWykazy are created after the rows and the setting are in
    // place, so that they load them. The connection is declared first because wykazy gets a raw
    // pointer to it and must be destroyed before it.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    wykazy->WczytajWszystkieGrupy();
    TQORGrupaSklepow g(wykazy.get());
    g.WczytajSklepy();
    EXPECT_EQ(g.PodajLiczbeSklepow(), 3);
    EXPECT_EQ(g.PodajLiczbeWybranych(), 2);
    // Index 1 passes over shop 12 and gives 30.
    EXPECT_EQ(g.PodajWybranySklep(1), 30);
    g.ZapiszGrupe(u"Wszystkie"_s);
    // All three shops are saved, including the one not selected. The pattern S0% matches the
    // numbered entries but not SCOUNT.
    EXPECT_EQ(
        Liczba(u"select count(*) from Konfig where ParGrupa = 'GrupySklepow' and ParNazwa like 'S0%'"_s), 3);
}

// A plain TEST without the fixture, since correcting a name needs no database.
TEST(GrupaSklepowNazwy, NazwaJestPoprawiana)
{
    // Polish letters turn into plain ones; spaces, hyphens, dots and other marks are dropped,
    // while the underscore stays. The result is cut to 32 characters.
    const std::vector<std::pair<QString, QString>> przypadki{
        {u"Sklepy Północ"_s, u"SklepyPolnoc"_s}, {u"Grupa Ł"_s, u"GrupaL"_s}, {u" a-b.c_d "_s, u"abc_d"_s},
        {QString(40, u'x'), QString(32, u'x')},  {u" ?! "_s, QString()},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        QString n = wejscie;
        // The name is corrected in place, hence the copy. The result is false when no character is
        // left, as with " ?! ".
        EXPECT_EQ(TQORGrupaSklepow::PoprawNazweGrupy(n), !wynik.isEmpty()) << wejscie.toStdString();
        EXPECT_EQ(n, wynik);
    }
}

TRELVO_NA_OBU_SILNIKACH(GrupaSklepow);

} // namespace GrupaSklepowTest_detail
