/*
 * Saves, renames, deletes and restores banks through the bank module and the free functions beside
 * it, then looks at the result in the tables. A module object starts as a new bank, and Zapisz
 * inserts it and returns its id; after Wczytaj the same object edits the loaded row. Changes leave
 * entries in a change table, which the first test compares in order. The second follows the link
 * from a bank with a default account to the bank name kept in Konfig.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/framework/TestLiczb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class BankTest : public KontrahentBazaTest
{
protected:
    TDmQORWDBase::TModul<TDmQORBank> Nowy() { return TDmQORWDBase::Utworz<TDmQORBank>(nullptr, Wykazy()); }

    // A fresh module each time, so Zapisz inserts a new row instead of updating an earlier one.
    int Dodaj(const QString& nazwa)
    {
        auto b = Nowy();
        b->UstawNazwe(nazwa);
        return b->Zapisz();
    }

    // The marker tells a missing row from one that holds an empty name.
    QString BankFirmy()
    {
        auto q = Otworz(u"select ParWartosc from Konfig where ParGrupa = 'Firma' and ParNazwa = 'Bank'"_s);
        return q->IsEmpty() ? u"<brak>"_s : q->FieldByName(u"ParWartosc"_s).GetAsString();
    }
};

TRELVO_NA_OBU_SILNIKACH(BankTest);

TEST_P(BankTest, SavesCutTextsAndRegistersEveryChange)
{
    auto b = Nowy();
    b->UstawNazwe(u"   "_s);
    EXPECT_EQ(TestLiczb::KodBledu([&] { b->Zapisz(); }), 2984);
    EXPECT_EQ(Liczba(u"select count(*) from Bank"_s), 0);

    // The blank is removed before the cut to 255. Cutting first would keep the blank and 254
    // letters, and trimming would then leave 254.
    b->UstawNazwe(u" "_s + QString(300, u'N'));
    b->UstawAdres(u"ul. Długa 1"_s);
    // Blanks go first, then the number is cut to 8 characters: ten digits become 10203040.
    b->UstawNrRozliBank(u" 1020 3040 55"_s);
    EXPECT_EQ(b->PodajNazwe().size(), 255);
    EXPECT_EQ(b->PodajNrRozliBank(), u"10203040"_s);
    const int id = b->Zapisz();
    // The same name twice is accepted and gives two rows with successive ids.
    EXPECT_EQ(Dodaj(u"Bank"_s), id + 1);
    EXPECT_EQ(Dodaj(u"Bank"_s), id + 2);

    b->Wczytaj(id);
    EXPECT_EQ(b->PodajNrRozliBank(), u"10203040"_s);
    EXPECT_TRUE(b->CzyAktywny());
    b->UstawNazwe(u"Nowy"_s);
    b->Zapisz();
    UsunBank(Baza(), id);
    EXPECT_EQ(Liczba(u"select Aktywny from Bank where BankId = :I"_s, {{u"I"_s, id}}), 0);
    // The second call finds the bank already active, yet it is still registered, as the two 293
    // entries below show.
    PrzywrocBank(Baza(), id);
    PrzywrocBank(Baza(), id);
    EXPECT_EQ(Liczba(u"select Aktywny from Bank where BankId = :I"_s, {{u"I"_s, id}}), 1);
    const QStringList zmiany = ZmianyTabeli(TDmQORBank::TabelaZmian);
    // Entries read code:id:name/address. The three inserts take places 0 to 2, so mid(3) starts at
    // the rename (291), followed by the deletion (292) and both restorings (293).
    EXPECT_EQ(zmiany.first(), u"290:%1:%2/ul. Długa 1"_s.arg(id).arg(QString(255, u'N')));
    EXPECT_EQ(zmiany.mid(3), (QStringList{u"291:%1:Nowy/ul. Długa 1"_s.arg(id), u"292:%1:"_s.arg(id),
                                          u"293:%1:"_s.arg(id), u"293:%1:"_s.arg(id)}));
    EXPECT_EQ(PodajNazweBanku(Wykazy(), id), u"Nowy"_s);
    EXPECT_EQ(PodajNazweBanku(Wykazy(), 9999), QString());
}

TEST_P(BankTest, ActiveAccountsBlockDeletingAndTheDefaultOneCarriesTheName)
{
    const int id = Dodaj(u"Pierwszy"_s);
    // Active and default at once: the first blocks deleting, and both together make the rename
    // reach Konfig.
    Baza().ExecSQL(u"insert into KontoBankowe (BankId, Domyslne, Aktywne) values (:B, 1, 1)"_s, {{u"B"_s, id}});
    EXPECT_EQ(TestLiczb::KodBledu([&] { UsunBank(Baza(), id); }), 2985);
    EXPECT_EQ(Liczba(u"select Aktywny from Bank where BankId = :I"_s, {{u"I"_s, id}}), 1);

    auto b = Nowy();
    b->Wczytaj(id);
    b->UstawNazwe(u"Drugi"_s);
    b->Zapisz();
    EXPECT_EQ(BankFirmy(), u"Drugi"_s);
    // Renaming the bank also stamps the parameters as changed.
    EXPECT_TRUE(Baza().WczytajWartoscKonfiguracji(u"ZmianyKonfiguracji"_s, u"Parametry"_s).has_value());

    // A refused save leaves the configuration as it was.
    b->UstawNazwe(u" "_s);
    EXPECT_EQ(TestLiczb::KodBledu([&] { b->Zapisz(); }), 2984);
    EXPECT_EQ(BankFirmy(), u"Drugi"_s);

    // Renamed back to the name the configuration module loaded at its start: the table is rewritten all the
    // same, since the first rename changed it behind that copy.
    const QString wczytana = Wykazy()->PodajParametr(394, false)->GetAsString();
    // Were the loaded name already Drugi, going back to it would change nothing and the next check
    // would prove nothing.
    ASSERT_NE(wczytana, u"Drugi"_s);
    b->UstawNazwe(wczytana);
    b->Zapisz();
    EXPECT_EQ(BankFirmy(), wczytana);
    b->UstawNazwe(u"Drugi"_s);
    b->Zapisz();
    EXPECT_EQ(BankFirmy(), u"Drugi"_s);

    // Only inactive accounts: the bank goes, and the configuration stays.
    Baza().ExecSQL(u"update KontoBankowe set Aktywne = 0"_s);
    // The account is still the default one, but being inactive it no longer carries the name to
    // Konfig.
    b->UstawNazwe(u"Trzeci"_s);
    b->Zapisz();
    EXPECT_EQ(BankFirmy(), u"Drugi"_s);
    UsunBank(Baza(), id);
    EXPECT_EQ(Liczba(u"select count(*) from Bank where Aktywny = 0"_s), 1);
}

} // namespace
