/*
 * Checks how receipts are stored, read back, searched for and handed to the receipt import. Rows
 * written by plain SQL are loaded into records, changed and saved, and the tables are then queried
 * directly, so that a mistake shared by a record's reading and writing still shows. The records
 * work on the table module that the fixture makes over the test database, so that module has to
 * exist before the first record and outlast the last one.
 */
#include "config/DmQORWDWykazy.h"
#include "exchange/QORParagonKasowy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORParWaluty.h"
#include "pricing/DmQORParagon.h"
#include "pricing/DmQORPozycjePar.h"
#include "pricing/RejestracjaCen.h"
#include "tests/support/BazaTest.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class ParagonTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to look for it
        // before using the database.
        if (IsSkipped())
            return;
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    }
    void TearDown() override
    {
        // The module was made over the test database, so it goes before the base class tears that
        // down.
        FWykazy.reset();
        BazaTest::TearDown();
    }
    TDmQORWDBase::TModul<TDmQORParagon> Paragon(int id = -1)
    {
        auto p = TDmQORWDBase::Utworz<TDmQORParagon>(nullptr, FWykazy.get());
        // With the default -1 nothing is loaded and the receipt is new; an id of 0 or more is read
        // from the database.
        if (id >= 0)
            p->Wczytaj(id);
        return p;
    }
    // Writes the row past the record, so a test can store any kind with any count, such as kind 1
    // with 7 lines and no line rows. Without a valid time DataCzas is stored as null.
    int Wstaw(int typ, int iloscPoz, const QString& cechy = QString(), const QDateTime& kiedy = {},
              int kasa = 1)
    {
        Baza().ExecSQL(u"insert into Paragon (KasaId, DataCzas, TypPar, IloscPoz, CechyPar, Aktywny) "
                       "values (:Kasa, :Kiedy, :Typ, :Ilosc, :Cechy, 1)"_s,
                       {{u"Kasa"_s, kasa},
                        {u"Kiedy"_s, kiedy.isValid() ? QVariant(kiedy) : QVariant()},
                        {u"Typ"_s, typ},
                        {u"Ilosc"_s, iloscPoz},
                        {u"Cechy"_s, cechy}});
        return Baza().PobierzAutoId();
    }
    TDmQORWDWykazy* Wykazy() { return FWykazy.get(); }

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};

TRELVO_NA_OBU_SILNIKACH(ParagonTest);

TEST_P(ParagonTest, AReceiptRoundTripsItsAmountsAndCountsItsLinesByKind)
{
    auto p = Paragon();
    // The order matches the first twelve columns of the select below, where column i is compared
    // with kwoty[i]. The amounts all differ, so two swapped fields would be noticed.
    const Currency kwoty[] = {
        Currency::FromDouble(12.34), Currency::FromDouble(0.5), Currency::FromDouble(1),
        Currency::FromDouble(2.25),  Currency::FromDouble(3),   Currency::FromDouble(4),
        Currency::FromDouble(5),     Currency::FromDouble(6),   Currency::FromDouble(7),
        Currency::FromDouble(8),     Currency::FromDouble(9),   Currency::FromDouble(10.01)};
    p->UstawBrutto(kwoty[0]);
    p->UstawOpakZwr(kwoty[1]);
    p->UstawOpakWyd(kwoty[2]);
    p->UstawRabat(kwoty[3]);
    p->UstawGotowka(kwoty[4]);
    p->UstawBony(kwoty[5]);
    p->UstawCzek(kwoty[6]);
    p->UstawKarta(kwoty[7]);
    p->UstawInneFPlat(kwoty[8]);
    p->UstawPrzelew(kwoty[9]);
    p->UstawDodFPlat(kwoty[10]);
    p->UstawWaluty(kwoty[11]);
    p->UstawKodKarty(u"777"_s);
    p->UstawPodmiotPowiazany(5);
    // Kind 0 carries lines: a new receipt counts its (empty) lines.
    EXPECT_EQ(p->PodajIloscPoz(), 0);
    const int id = p->Zapisz();

    auto q = Otworz(
        u"select Brutto, OpakZwr, OpakWyd, Rabat, Gotowka, Bony, Czek, Karta, InneFPlat, Przelew, "
        "DodFPlat, Waluty, KodKarty, Aktywny, PodmiotPowiazany, IloscPoz from Paragon where ParId = :Id"_s,
        {{u"Id"_s, id}});
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(q->GetFields().GetField(i)->GetAsCurrency(), kwoty[i]) << i;
    EXPECT_EQ(q->FieldByName(u"KodKarty"_s).GetAsString(), u"777"_s);
    EXPECT_EQ(q->FieldByName(u"Aktywny"_s).GetAsInteger(), 1);
    // The 5 set before saving does not reach the column, which stays null.
    EXPECT_TRUE(q->FieldByName(u"PodmiotPowiazany"_s).GetIsNull());
    EXPECT_EQ(Otworz(u"select count(*) from PozPar where ParId = :Id"_s, {{u"Id"_s, id}})
                  ->GetFields()
                  .GetField(0)
                  ->GetAsInteger(),
              0);
    EXPECT_EQ(Paragon(id)->PodajGotowka(), kwoty[4]);

    // These kinds have no line object: the count comes from the stored 7, although no PozPar row
    // exists.
    for (int typ : {1, 4, 5, 6, 7}) {
        auto bezLinii = Paragon(Wstaw(typ, 7));
        EXPECT_EQ(bezLinii->PodajIloscPoz(), 7) << typ;
        EXPECT_EQ(bezLinii->PodajPozycjePar(), nullptr) << typ;
    }
    // A stored kind 20 is read as kind 0.
    const int stary = Wstaw(20, 0);
    EXPECT_EQ(Paragon(stary)->PodajTypPar(), 0);
}

TEST_P(ParagonTest, LinesAreRenumberedOnSaveAndReadWithTheirDefaults)
{
    const int id = Wstaw(0, 3);
    // The order numbers 3, 7 and 9 leave gaps, and the middle line has no goods, kind 4 and an
    // empty GTU text, to show what reading and saving make of each.
    for (auto [kol, tow, typ, gtu] :
         {std::tuple{3, QVariant(5), 1, QVariant(u"GTU_01"_s)}, std::tuple{7, QVariant(), 4, QVariant(u""_s)},
          std::tuple{9, QVariant(6), 2, QVariant()}})
        Baza().ExecSQL(
            u"insert into PozPar (ParId, Kolejnosc, TowId, TypPozPar, Ilosc, GrupaGTU, WartoscBrutto) "
            "values (:Id, :Kol, :Tow, :Typ, 1.5, :Gtu, 2.5)"_s,
            {{u"Id"_s, id}, {u"Kol"_s, kol}, {u"Tow"_s, tow}, {u"Typ"_s, typ}, {u"Gtu"_s, gtu}});
    auto p = Paragon(id);
    TDmQORPozycjePar* linie = p->PodajPozycjePar();
    ASSERT_NE(linie, nullptr);
    ASSERT_EQ(p->PodajIloscPoz(), 3);
    // Position 1 is the line stored with order 7: its null goods id reads as -1 and its kind 4 as
    // 0.
    linie->UstawPozycje(1);
    EXPECT_EQ(linie->PodajTowId(), -1);
    EXPECT_EQ(linie->PodajTypPozPar(), 0);
    EXPECT_EQ(linie->PodajIlosc(), Currency::FromDouble(1.5));
    try {
        // Positions run from 0 to 2 for three lines, so the count itself is the first one refused.
        linie->UstawPozycje(3);
        ADD_FAILURE() << "no error at the count";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2025);
    }
    p->Zapisz();
    auto q = Otworz(u"select Kolejnosc, TowId, GrupaGTU from PozPar where ParId = :Id order by Kolejnosc"_s,
                    {{u"Id"_s, id}});
    QStringList wiersze;
    for (q->First(); !q->GetEof(); q->Next())
        wiersze << u"%1:%2:%3"_s.arg(q->FieldByName(u"Kolejnosc"_s).GetAsInteger())
                       .arg(q->FieldByName(u"TowId"_s).GetAsId())
                       .arg(q->FieldByName(u"GrupaGTU"_s).GetIsNull()
                                ? u"null"_s
                                : q->FieldByName(u"GrupaGTU"_s).GetAsString());
    // Orders 3, 7 and 9 have become 1, 2 and 3, and the empty GTU text has been stored as null,
    // just like the missing one.
    EXPECT_EQ(wiersze, (QStringList{u"1:5:GTU_01"_s, u"2:-1:null"_s, u"3:6:null"_s}));

    // Kind 8 keeps its stored count once it is set, the loaded lines freed.
    const int idOsiem = Wstaw(8, 0);
    auto osiem = Paragon(idOsiem);
    EXPECT_EQ(osiem->PodajIloscPoz(), 0);
    // The line object is there until a count is set by hand; from then on the count is the number
    // given.
    ASSERT_NE(osiem->PodajPozycjePar(), nullptr);
    osiem->UstawIloscPoz(4);
    EXPECT_EQ(osiem->PodajIloscPoz(), 4);
    osiem->Zapisz();
    EXPECT_EQ(Paragon(idOsiem)->PodajIloscPoz(), 4);
}

TEST_P(ParagonTest, AFirstTaxIdIsRegisteredOnceAndCurrencyRowsAreWrittenAgain)
{
    const int id = Wstaw(0, 0);
    Baza().ExecSQL(
        u"insert into ParWaluta (ParId, WalId, WalKwota, Kurs, ParKwota) values (:Id, 2, 10, 4.3215, 43.22)"_s,
        {{u"Id"_s, id}});
    auto p = Paragon(id);
    ASSERT_EQ(p->PodajParWaluty().PodajLiczbeWalut(), 1);
    EXPECT_EQ(p->PodajParWaluty().PodajKurs(0), Currency::FromDouble(4.3215));
    p->UstawNIP(u"5250000000"_s);
    p->Zapisz();
    // Reading the receipt again makes the second change start from a tax id that is already
    // stored.
    p = Paragon(id);
    p->UstawNIP(u"1110000000"_s);
    p->Zapisz();
    // Only the first number was registered; replacing it with another added no second entry.
    EXPECT_EQ(ZmianyTabeli(38), QStringList{u"440:%1:5250000000"_s.arg(id)});
    EXPECT_EQ(Otworz(u"select ParKwota from ParWaluta where ParId = :Id"_s, {{u"Id"_s, id}})
                  ->GetFields()
                  .GetField(0)
                  ->GetAsCurrency(),
              Currency::FromDouble(43.22));
}

TEST_P(ParagonTest, ATillsReceiptIsFoundByDayAndItsNumbers)
{
    const QDate dzien(2026, 3, 10);
    // One receipt should match; the others each differ in one point: receipt number 11, the
    // midnight that begins the next day, or till 2.
    Wstaw(0, 0, u"T:000000011 Z:000000002"_s, QDateTime(dzien, QTime(9, 0)));
    const int szukany = Wstaw(3, 0, u"T:000000012 Z:000000002"_s, QDateTime(dzien, QTime(10, 0)));
    Wstaw(0, 0, u"T:000000012"_s, QDateTime(dzien.addDays(1), QTime(0, 0)));
    Wstaw(0, 0, u"T:000000012"_s, QDateTime(dzien, QTime(11, 0)), 2);
    // Half a day added gives noon, while the receipt sought is from 10:00, so the search goes by
    // the day and not by the instant.
    const TDateTime data = TDateTime::FromQDate(dzien) + 0.5;
    EXPECT_EQ(ZnajdzParagonKasy(Wykazy(), 1, 12, data, -1, -1), szukany);
    // The 2 is compared with the Z number in the receipt's features: 2 matches Z:000000002 and 3
    // finds nothing, while -1 leaves it out of the search.
    EXPECT_EQ(ZnajdzParagonKasy(Wykazy(), 1, 12, data, 2, -1), szukany);
    EXPECT_EQ(ZnajdzParagonKasy(Wykazy(), 1, 12, data, 3, -1), -1);
    EXPECT_EQ(ZnajdzParagonKasy(Wykazy(), 1, -1, data, -1, -1), -1);
}

TEST_P(ParagonTest, TheReceiptImportReadsReceiptsThroughTheRecordOnceRegistered)
{
    const int id = Wstaw(0, 0, u"T:000000001"_s, QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    Baza().ExecSQL(u"update Paragon set Brutto = 12.5, NIP = '123' where ParId = :Id"_s, {{u"Id"_s, id}});
    Baza().ExecSQL(u"insert into PozPar (ParId, Kolejnosc, TowId, TypPozPar, Stawka, Ilosc, WartoscBrutto) "
                   "values (:Id, 1, 7, 3, 2300, 2, 12.5)"_s,
                   {{u"Id"_s, id}});
    ZarejestrujUslugiCen();
    const TQORParagonKasowy p = WczytajParagonKasowy(*Wykazy(), id);
    // The reader is shared by the whole program, so it is cleared before the checks, where a
    // failed ASSERT would leave the test early.
    UstawCzytnikParagonuKasowego(nullptr);
    EXPECT_EQ(p.CechyPar, u"T:000000001"_s);
    EXPECT_EQ(p.DataCzas.ToQDateTime(), QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    EXPECT_EQ(p.Brutto, Currency::FromDouble(12.5));
    EXPECT_EQ(p.NIP, u"123"_s);
    ASSERT_EQ(p.Pozycje.size(), 1u);
    EXPECT_EQ(p.Pozycje[0].TowId, 7);
    EXPECT_EQ(p.Pozycje[0].TypPozPar, 3);
    EXPECT_EQ(p.Pozycje[0].Ilosc, Currency::FromInt(2));
}

} // namespace
