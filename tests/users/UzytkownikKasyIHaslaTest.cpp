// The user record's tills and warehouses, its password operations, activation and the look-ups of cashier
// numbers and codes, on both engines.

#include "config/DmQORWDWykazy.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/aesTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "users/DmQORUzytkownik.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The tests arrange rows in two ways, straight in the tables through Wstaw, Kasa and Powiaz or
// through a saved user record with Zapisany and Kasjer, then load a record, change it, save it and
// read the tables back as text. Reading the tables rather than the record shows what was really
// stored. A link row in PowiazanieUz carries its meaning in RodzajPow: 1000 plus the cashier
// number for a till, 2000 for a warehouse, 2002 for a supervised shop.
class KasyIHaslaTest : public UzytkownikBazaTest
{
protected:
    // Holds the connection's lock across both the insert and the read of the generated id, so no
    // other thread taking this lock can insert in between and have its id returned here. The mutex
    // is recursive, so this thread may lock it again inside the calls.
    int Wstaw(const QString& sql, const QVariantMap& p)
    {
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(sql, p);
        return Baza().PobierzAutoId();
    }
    // The first call also creates the warehouse that the test's later tills share. By default a
    // till is active and of kind 1, the kind the user record is expected to list.
    int Kasa(int numer, const QString& nazwa, int rodzaj = 1, int aktywny = 1)
    {
        if (MagazynKas < 0)
            MagazynKas = Wstaw(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, u"Sklep"_s}});
        return Wstaw(
            u"insert into Kasa (MagId, Numer, Nazwa, Rodzaj, Aktywny) values (:M, :N, :Nazwa, :R, :A)"_s,
            {{u"M"_s, MagazynKas},
             {u"N"_s, numer},
             {u"Nazwa"_s, nazwa},
             {u"R"_s, rodzaj},
             {u"A"_s, aktywny}});
    }
    // Minus one means no warehouse has been made yet. Googletest builds a new fixture object for
    // each test, so the id never carries over into another test's fresh database.
    int MagazynKas = -1;
    // Writes the link past the user record, so a test can set up states that a save would not
    // leave behind, such as two links to the same till.
    void Powiaz(int uzId, int rodzaj, int id)
    {
        Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, :R, :I)"_s,
                       {{u"U"_s, uzId}, {u"R"_s, rodzaj}, {u"I"_s, id}});
    }
    // Each link becomes "kind:id", sorted by kind and then id, so an expected list must follow
    // that order and not the order in which the links were made.
    QStringList Powiazania(int uzId)
    {
        auto q = Otworz(u"select RodzajPow, Id from PowiazanieUz where UzId = :U order by RodzajPow, Id"_s,
                        {{u"U"_s, uzId}});
        QStringList w;
        for (; !q->GetEof(); q->Next())
            w << u"%1:%2"_s.arg(q->FieldByName(u"RodzajPow"_s).GetAsInteger())
                     .arg(q->FieldByName(u"Id"_s).GetAsInteger());
        return w;
    }
    // The right is granted along with the number because a number alone does not make a cashier:
    // WolnyNumerKasjera expects the number of a user without it to count as free.
    int Kasjer(const QString& ident, int numer, bool aktywny = true, const QString& kod = {})
    {
        return Zapisany(ident, [&](TDmQORUzytkownik& u) {
            u.UstawNrKasjera(numer);
            u.UstawAktywny(aktywny);
            u.UstawKodKasjera(kod);
            u.Uprawnienia << Uprawnienie::ObslugaNaKasach;
        });
    }
};

TEST_P(KasyIHaslaTest, KasyWczytaneIZapisane)
{
    const int k1 = Kasa(1, u"Kasa 1"_s);
    const int k2 = Kasa(2, u"Kasa 2"_s);
    // This till and the one of kind 2 below must stay out of the user's list, so four tills are
    // made but two are counted.
    const int nieaktywna = Kasa(3, u"Stara"_s, 1, 0);
    const int waga = Kasa(4, u"Waga"_s, 2);
    const int id = Zapisany(u"KASJER"_s);
    // Twice the same till: the lower kind wins and the save leaves one link.
    Powiaz(id, 1007, k1);
    Powiaz(id, 1009, k1);
    // Kind 1000 is 1000 plus 0: the till is assigned, but without a cashier number of its own.
    Powiaz(id, 1000, k2);
    Powiaz(id, 1005, nieaktywna);

    auto u = Wczytany(id);
    ASSERT_EQ(u->PodajIloscKas(), 2);
    EXPECT_EQ(u->PodajIdKasy(0), k1);
    EXPECT_EQ(u->PodajNazweKasy(1), u"Kasa 2"_s);
    EXPECT_TRUE(u->CzyKasaPrzydzielona(0));
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 7);
    EXPECT_TRUE(u->CzyKasaPrzydzielona(1));
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(1), 0);
    // Invalid indexes read neutral values.
    EXPECT_EQ(u->PodajIdKasy(2), -1);
    EXPECT_EQ(u->PodajRodzajKasy(-1), 1);
    EXPECT_FALSE(u->CzyKasaPrzydzielona(5));

    // The number must stay below 1000, because 1000 + 1000 would give 2000, the kind of a
    // warehouse link. The save is expected to write 1000, a till without a number.
    u->UstawNrKasjeraDlaKasy(0, 1000);
    u->UstawKasePrzydzielona(1, false);
    u->Zapisz();
    // The second link to the first till and the link of the unassigned second till are gone. The
    // link to the inactive till stays, since the record never listed that till and so must not
    // delete what the user could not see.
    EXPECT_EQ(Powiazania(id), (QStringList{u"1000:%1"_s.arg(k1), u"1005:%1"_s.arg(nieaktywna)}));
    (void)waga;

    // A save of a record whose till list was never opened leaves the links alone.
    auto bezKas = Wczytany(id);
    bezKas->UstawNazwisko(u"Inne"_s);
    bezKas->Zapisz();
    EXPECT_EQ(Powiazania(id).size(), 2);
}

TEST_P(KasyIHaslaTest, MagazynyZapisywaneTylkoGdyPrzydzialWlaczony)
{
    // The names run against the order of insertion, so the later check on the indexes can tell
    // sorting by name from sorting by id.
    const int m1 = Wstaw(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, u"B magazyn"_s}});
    const int m2 = Wstaw(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, u"A magazyn"_s}});
    const int id = Zapisany(u"MAG"_s);
    Powiaz(id, 2000, m1);

    auto u = Wczytany(id);
    ASSERT_GE(u->PodajIloscMagazynow(), 2);
    int i1 = -1, i2 = -1;
    for (int i = 0; i < u->PodajIloscMagazynow(); ++i) {
        if (u->PodajIdMagazynu(i) == m1)
            i1 = i;
        if (u->PodajIdMagazynu(i) == m2)
            i2 = i;
    }
    ASSERT_LT(i2, i1) << "sorted by name";
    EXPECT_TRUE(u->CzyMagazynPrzydzielony(i1));
    EXPECT_FALSE(u->CzyMagazynPrzydzielony(i2));
    u->UstawMagazynPrzydzielony(i2, true);
    u->UstawMagazynPrzydzielony(i1, false);
    u->Zapisz();
    // Both changes, the added and the removed warehouse, must be left unwritten while the
    // parameter is off.
    EXPECT_EQ(Powiazania(id), QStringList{u"2000:%1"_s.arg(m1)}) << "parameter 58 off";

    Wykazy->PodajParametr(58)->SetValue(u"1"_s);
    auto w = Wczytany(id);
    // The indexes found on the first record still fit this one, because both lists hold the same
    // warehouses sorted by name.
    w->UstawMagazynPrzydzielony(i2, true);
    w->UstawMagazynPrzydzielony(i1, false);
    w->Zapisz();
    EXPECT_EQ(Powiazania(id), QStringList{u"2000:%1"_s.arg(m2)});
}

// Another program gives the user a warehouse and a supervised shop while the user's card is open: the card's
// save takes away and adds only what the card changed, the next save too.
TEST_P(KasyIHaslaTest, ZapisZmieniaTylkoMagazynyISklepyZmienioneWKarcie)
{
    Wykazy->PodajParametr(58)->SetValue(u"1"_s);
    const int m1 = Wstaw(u"insert into Magazyn (Nazwa) values ('M1')"_s, {});
    const int m2 = Wstaw(u"insert into Magazyn (Nazwa) values ('M2')"_s, {});
    const int s1 = Wstaw(u"insert into Kontrahent (Nazwa) values ('Sklep 1')"_s, {});
    Baza().ExecSQL(u"insert into Sklep (SklepId) values (:S)"_s, {{u"S"_s, s1}});
    const int id = Zapisany(u"MAG"_s, [](TDmQORUzytkownik& u) { u.UstawOpiekun(true); });
    Powiaz(id, 2000, m1);
    auto u = Wczytany(id);
    // Asking for the counts opens both lists now, before the third warehouse, the second shop and
    // the foreign links exist. The card therefore works from a state that is out of date by the
    // time it is saved.
    ASSERT_EQ(u->PodajIloscMagazynow(), 2);
    ASSERT_EQ(u->PodajIloscSklepowOpiekuna(), 1);
    const int m3 = Wstaw(u"insert into Magazyn (Nazwa) values ('M3')"_s, {});
    const int s2 = Wstaw(u"insert into Kontrahent (Nazwa) values ('Sklep 2')"_s, {});
    // A separate connection plays the other program. Its links cover a warehouse the card shows as
    // unassigned (M2) as well as a warehouse and a shop the card does not list at all.
    auto inne = Db().NowePolaczenie();
    for (const auto& [rodzaj, cel] : {std::pair{2000, m2}, {2000, m3}, {2002, s2}})
        inne->ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, :R, :I)"_s,
                      {{u"U"_s, id}, {u"R"_s, rodzaj}, {u"I"_s, cel}});
    // Gives the warehouse's position in the open card, or -1 when the card does not list it.
    const auto indeks = [&](int magId) {
        for (int i = 0; i < u->PodajIloscMagazynow(); ++i)
            if (u->PodajIdMagazynu(i) == magId)
                return i;
        return -1;
    };
    u->UstawMagazynPrzydzielony(indeks(m1), false);
    u->UstawSklepOpiekunaPrzydzielony(0, true);
    u->Zapisz();
    // Only the link to M1 is removed and only the one to Sklep 1 is added. Writing the card's
    // whole list instead would have dropped M2, which the card still holds as unassigned.
    EXPECT_EQ(Powiazania(id), (QStringList{u"2000:%1"_s.arg(m2), u"2000:%1"_s.arg(m3), u"2002:%1"_s.arg(s1),
                                           u"2002:%1"_s.arg(s2)}));

    // Both changes return to the state the card was loaded with. Compared with that state they
    // would look like no change and nothing would be written, so a save has to make its own result
    // the base for the next one.
    u->UstawMagazynPrzydzielony(indeks(m1), true);
    u->UstawSklepOpiekunaPrzydzielony(0, false);
    u->Zapisz();
    EXPECT_EQ(Powiazania(id), (QStringList{u"2000:%1"_s.arg(m1), u"2000:%1"_s.arg(m2), u"2000:%1"_s.arg(m3),
                                           u"2002:%1"_s.arg(s2)}));
}

// Another program grants the user a right and takes one away while the user's card is open: the card's save
// takes away and grants only what the card changed, the next save too.
TEST_P(KasyIHaslaTest, ZapisZmieniaTylkoUprawnieniaZmienioneWKarcie)
{
    // The set is filled before the save, so all three rights are in the table when the card is
    // loaded.
    const int id = Zapisany(u"PRAWA"_s, [](TDmQORUzytkownik& u) { u.Uprawnienia << 3 << 57 << 60; });
    const auto prawa = [&] {
        QStringList w;
        for (auto q = Otworz(u"select Rodzaj from Uprawnienie where UzId = :U order by Rodzaj"_s, {{u"U"_s, id}});
             !q->GetEof(); q->Next())
            w << q->FieldByName(u"Rodzaj"_s).GetAsString();
        return w.join(u',');
    };
    ASSERT_EQ(prawa(), u"3,57,60"_s);
    auto u = Wczytany(id);
    auto inne = Db().NowePolaczenie();
    inne->ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, 5)"_s, {{u"U"_s, id}});
    inne->ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 3"_s, {{u"U"_s, id}});
    u->Uprawnienia >> 57;
    u->Zapisz();
    // Right 3 is still in the card's set but must not be granted again, and right 5, unknown to
    // the card, must not be taken away. Only 57 was changed here.
    EXPECT_EQ(prawa(), u"5,60"_s);
    // Puts the set back to the loaded 3, 57, 60. The save must still see 57 as added, which works
    // only if it compares with the set as last saved.
    u->Uprawnienia << 57;
    u->Zapisz();
    EXPECT_EQ(prawa(), u"5,57,60"_s);
}

TEST_P(KasyIHaslaTest, HaslaNigdyJawnie)
{
    const int id = Zapisany(u"HASLO"_s, [](TDmQORUzytkownik& u) {
        u.UstawIdentPrepaid(u"PRE1"_s);
        u.NoweHasloPrepaid = u"Prepaid-1"_s;
    });
    const QString zaszyfrowane =
        Tekst(u"select HasloPrepaid from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, id}});
    EXPECT_TRUE(TaesTools::CzyZaszyfrowany(zaszyfrowane));
    EXPECT_FALSE(zaszyfrowane.contains(u"Prepaid-1"_s));
    bool ok = false;
    // The key text contains the user's id, so the secret can be deciphered only once the id is
    // known, and a ciphertext copied to another row is of no use there.
    EXPECT_EQ(TaesTools(u"Uzytkownik:%1"_s.arg(id)).DecryptFromStr(zaszyfrowane, &ok), u"Prepaid-1"_s);
    EXPECT_TRUE(ok);
    // Bound to the id: under another user's id it does not decipher.
    TaesTools(u"Uzytkownik:%1"_s.arg(id + 1)).DecryptFromStr(zaszyfrowane, &ok);
    EXPECT_FALSE(ok);

    // A new prepaid identifier keeps the stored secret; an emptied one clears both columns.
    auto u = Wczytany(id);
    u->UstawIdentPrepaid(u"PRE2"_s);
    u->Zapisz();
    EXPECT_EQ(Tekst(u"select HasloPrepaid from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, id}}),
              zaszyfrowane);
    u->Wczytaj(id);
    // An identifier of blanks alone counts as empty.
    u->UstawIdentPrepaid(u"  "_s);
    u->Zapisz();
    // A null operand would make the whole concatenation null, so coalesce lets null and empty text
    // both read as nothing, leaving just the bar.
    EXPECT_EQ(Tekst(u"select coalesce(IdentPrepaid, '') || '|' || coalesce(HasloPrepaid, '') from Uzytkownik "
                    "where UzId = :Id"_s,
                    {{u"Id"_s, id}}),
              u"|"_s);

    // The log already has entries from the saves above; remembering its length lets mid() pick out
    // only those added by the two password changes.
    const auto zmian = ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).size();
    u->Wczytaj(id);
    // Both operations write at once; no Zapisz follows, yet the row and the log are checked
    // straight after.
    u->ZmienHaslo(u"Nowe-Haslo-2"_s);
    u->ZmienHasloPrepaid(u"Prepaid-2"_s);
    EXPECT_TRUE(TQORSkrotHasla::Sprawdz(
        u"Nowe-Haslo-2"_s, Tekst(u"select HasloSkrot from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, id}})));
    // Entry 136 belongs to the password and 137 to the prepaid one. The part after the last colon
    // is empty, so neither password shows up in the log.
    EXPECT_EQ(ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).mid(zmian),
              (QStringList{u"136:%1:"_s.arg(id), u"137:%1:"_s.arg(id)}));

    // On a new record the password operations stop silently.
    auto nowy = Nowy();
    EXPECT_THROW(nowy->ZmienHaslo(u"x"_s), EQORPrzerwanie);
}

TEST_P(KasyIHaslaTest, WymuszonaZmianaHasla)
{
    // Turns the nullable column into 0 or 1, so the test depends on whether it is set and not on
    // the value stored.
    auto wymuszona = [&](int id) {
        return Tekst(u"select case when WymusZmianeHasla is null then 0 else 1 end from Uzytkownik "
                     "where UzId = :Id"_s,
                     {{u"Id"_s, id}});
    };
    auto u = Nowy();
    u->UstawIdentyfikator(u"WYM"_s);
    // A new record has no row to mark yet, so the request must wait in the record: the count below
    // is still 0, and the mark appears with the first save.
    u->WymusZmianeHasla();
    EXPECT_EQ(Tekst(u"select count(*) from Uzytkownik where Identyfikator = 'WYM'"_s), u"0"_s);
    const int id = u->Zapisz();
    EXPECT_EQ(wymuszona(id), u"1"_s);
    const int inny = Zapisany(u"INNY"_s);
    EXPECT_EQ(wymuszona(inny), u"0"_s);
    // On a stored user the mark goes to the table at once, without a save. The temporary record
    // lives until the end of this statement.
    Wczytany(inny)->WymusZmianeHasla();
    EXPECT_EQ(wymuszona(inny), u"1"_s);
}

TEST_P(KasyIHaslaTest, AktywacjaIDezaktywacja)
{
    const int id = Zapisany(u"AKT"_s);
    const auto zmian = ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).size();
    TDmQORUzytkownik::Dezaktywuj(Baza(), id);
    TDmQORUzytkownik::Aktywuj(Baza(), id);
    EXPECT_EQ(ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).mid(zmian),
              (QStringList{u"132:%1:"_s.arg(id), u"133:%1:"_s.arg(id)}));

    // Users may not deactivate themselves: the call must fail with 2804 before it touches the row
    // or the log.
    const int ja = Baza().GetUzId();
    try {
        TDmQORUzytkownik::Dezaktywuj(Baza(), ja);
        // Reached only when nothing was thrown. It records the failure without ending the test, so
        // the checks of the row and the log still run.
        ADD_FAILURE() << "no 2804";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2804);
    }
    EXPECT_EQ(Tekst(u"select Aktywny from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, ja}}), u"1"_s);
    // The two entries are those of the earlier deactivation and activation; the refused call adds
    // none.
    EXPECT_EQ(ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).size(), zmian + 2);
}

TEST_P(KasyIHaslaTest, WolnyNumerKasjera)
{
    EXPECT_EQ(TDmQORUzytkownik::PodajWolnyNrKasjera(Wykazy.get(), -1), 1);
    const int jeden = Kasjer(u"K1"_s, 1);
    Kasjer(u"K2"_s, 2, false);
    // Has number 3 but not the cashier right, so 3 must still be offered as the lowest free
    // number.
    Zapisany(u"NIEKASJER"_s, [](TDmQORUzytkownik& u) { u.UstawNrKasjera(3); });
    EXPECT_EQ(TDmQORUzytkownik::PodajWolnyNrKasjera(Wykazy.get(), -1), 3) << "inactive holders count";
    // Leaving out the user being edited makes that user's own number 1 free again; passing -1
    // leaves nobody out.
    EXPECT_EQ(TDmQORUzytkownik::PodajWolnyNrKasjera(Wykazy.get(), jeden), 1) << "the edited user left out";

    // With every number taken there is no free one, never a number in use.
    Baza().ExecSQL(
        u"insert into Uzytkownik (Identyfikator, NrKasjera) select 'X' || NrKasjera, NrKasjera + 2 "
        "from Uzytkownik where UzId = :Id"_s,
        {{u"Id"_s, jeden}});
    for (int n = 4; n <= 999; n += 1)
        Baza().ExecSQL(u"insert into Uzytkownik (Identyfikator, NrKasjera) values (:I, :N)"_s,
                       {{u"I"_s, u"N%1"_s.arg(n)}, {u"N"_s, n}});
    // The rows inserted directly have no rights, and their numbers would not count as taken
    // without this one. The "not exists" condition avoids a second row for users who already hold
    // it.
    Baza().ExecSQL(
        u"insert into Uprawnienie (UzId, Rodzaj) select UzId, 57 from Uzytkownik U "
        "where not exists (select 1 from Uprawnienie P where P.UzId = U.UzId and P.Rodzaj = 57)"_s);
    // Zero stands for no free number, which callers must tell apart from a real one; real numbers
    // start at 1.
    EXPECT_EQ(TDmQORUzytkownik::PodajWolnyNrKasjera(Wykazy.get(), -1), 0);
}

TEST_P(KasyIHaslaTest, KasjerWgNumeruIKodu)
{
    // An empty Oczekiwany means that the look-up should find nobody. Posiadacze are created in the
    // listed order, all with the same number and code.
    struct Przypadek {
        const char* Opis;
        QList<std::pair<QString, bool>> Posiadacze;
        QString Oczekiwany;
        bool Aktywny;
    };
    // An active holder wins over an inactive one. When both are inactive the second is expected,
    // so the look-up still names a holder but reports it as inactive.
    const QList<Przypadek> przypadki{
        {"nikt", {}, QString(), false},
        {"nieaktywny, potem aktywny", {{u"A"_s, false}, {u"B"_s, true}}, u"B"_s, true},
        {"dwaj nieaktywni", {{u"C"_s, false}, {u"D"_s, false}}, u"D"_s, false},
    };
    int numer = 10;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The cases share one database, so each gets a number and code of its own, 11 with KOD11,
        // then 12 and 13; otherwise holders from an earlier case would be found again.
        ++numer;
        for (const auto& [ident, aktywny] : p.Posiadacze)
            Kasjer(ident, numer, aktywny, u"KOD%1"_s.arg(numer));
        int uzId = 0;
        QString ident, nazwisko;
        // Starts as true so that the case without holders proves the look-up sets it to false
        // instead of leaving it untouched.
        bool aktywny = true;
        EXPECT_EQ(
            TDmQORUzytkownik::ZnajdzKasjeraWgNumeru(Wykazy.get(), uzId, ident, nazwisko, aktywny, numer, -1),
            !p.Oczekiwany.isEmpty());
        EXPECT_EQ(ident, p.Oczekiwany);
        EXPECT_EQ(aktywny, p.Aktywny);
        // The code is passed with blanks around it and must match the stored one without them.
        EXPECT_EQ(TDmQORUzytkownik::ZnajdzKasjeraWgKodu(Wykazy.get(), uzId, ident, nazwisko, aktywny,
                                                        u" KOD%1 "_s.arg(numer), -1),
                  !p.Oczekiwany.isEmpty());
        EXPECT_EQ(ident, p.Oczekiwany);
        if (uzId >= 0) {
            EXPECT_FALSE(TDmQORUzytkownik::ZnajdzKasjeraWgKodu(Wykazy.get(), uzId, ident, nazwisko, aktywny,
                                                               u"KOD%1"_s.arg(numer), uzId) &&
                         p.Posiadacze.size() == 1);
        }
    }
}

// A user made from a template takes its tills, roles and prepaid secret and the lowest free cashier number,
// never the template's own number.
TEST_P(KasyIHaslaTest, KopiaZWzorca)
{
    const int k1 = Kasa(1, u"Kasa 1"_s);
    // Left unassigned in the template, so the copy's single link also shows that unassigned tills
    // are not taken over.
    Kasa(2, u"Kasa 2"_s);
    const int wzorzecId = Kasjer(u"WZOR"_s, 1);
    {
        auto w = Wczytany(wzorzecId);
        w->UstawKasePrzydzielona(0, true);
        w->UstawNrKasjeraDlaKasy(0, 17);
        w->UstawRole(3);
        w->UstawIdentPrepaid(u"PRE"_s);
        w->Zapisz();
        // Changes the stored row directly, after the save has put the identifier in place. The
        // template is loaded again below, so the copy starts from the final stored state.
        w->ZmienHasloPrepaid(u"Sekret-1"_s);
    }
    auto wzorzec = Wczytany(wzorzecId);
    auto u = Nowy();
    u->KopiujZUzytkownika(wzorzec.get());
    u->UstawIdentyfikator(u"KOPIA"_s);
    const int id = u->Zapisz();
    auto k = Wczytany(id);
    // The template holds 1, so the lowest free number is 2.
    EXPECT_EQ(k->PodajNrKasjera(), 2);
    EXPECT_EQ(k->PodajRole(), 3);
    EXPECT_TRUE(k->Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach));
    // The number for the till, unlike the general cashier number, is copied: 1000 + 17 = 1017.
    EXPECT_EQ(Powiazania(id), QStringList{u"1017:%1"_s.arg(k1)});
    // The ciphertext is bound to the user's id, so copying the column as it stands would not do;
    // the secret has to be enciphered anew for the new user's id.
    EXPECT_EQ(k->PodajHasloPrepaid(id), u"Sekret-1"_s);
    // A secret that does not decipher for the user reads as none.
    Baza().ExecSQL(
        u"update Uzytkownik set HasloPrepaid = (select HasloPrepaid from Uzytkownik where UzId = :W) "
        "where UzId = :Id"_s,
        {{u"W"_s, wzorzecId}, {u"Id"_s, id}});
    EXPECT_EQ(k->PodajHasloPrepaid(id), QString());
}

} // namespace

// A TEST_P body does not run until its suite is instantiated with parameters, so the tests above
// depend on this line.
TRELVO_NA_OBU_SILNIKACH(KasyIHaslaTest);
