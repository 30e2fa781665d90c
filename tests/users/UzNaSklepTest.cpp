// Shop users kept at head office, on both engines: the save's refusals and its rows, rights, links and
// registrations for table 26, the tills and warehouses offered from the shop's replicas, the look-ups within
// one shop, linking to a replica user, and the copy to other shops with its questions.

#include "contractors/DmQORListaKontrahentow.h"
#include "framework/OknoWykazu.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "users/DmQORUzNaSklep.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Fixture with two shops, A and B, and helpers in pairs: some create or load shop users, others
// read UzNaSklep and its side tables back as text. Tests act through TDmQORUzNaSklep and compare
// the stored rows, so what a save left in the database is checked apart from the record.
// KopiaNaSklepyTest builds on the same helpers.
class UzNaSklepTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        // The base may skip the test, and the shops can be created only when it did not.
        if (IsSkipped())
            return;
        A = Sklep(u"Sklep A"_s);
        B = Sklep(u"Sklep B"_s);
    }
    void TearDown() override
    {
        // Clears the hooks of the derived copy fixture too, which has no TearDown of its own. They
        // capture that fixture or a test's local variables and must not outlive it.
        TxTools::UstawObslugeMsgBox({});
        TQORBazaDanych::UstawOknoZmianyHasla({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        UzytkownikBazaTest::TearDown();
    }
    int Wstaw(const QString& sql, const QVariantMap& p = {})
    {
        // The lock keeps the insert and PobierzAutoId together; otherwise the id of another insert
        // on this connection could come back.
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(sql, p);
        return Baza().PobierzAutoId();
    }
    // A shop is a Kontrahent row plus a Sklep row with the same id. Inserting only the first gives
    // a contractor that is no shop, which the copy tests use as a wrong choice.
    int Sklep(const QString& nazwa, const QString& skrot = {})
    {
        const int id = Wstaw(u"insert into Kontrahent (Nazwa, Skrot) values (:N, :S)"_s,
                             {{u"N"_s, nazwa}, {u"S"_s, skrot}});
        Baza().ExecSQL(u"insert into Sklep (SklepId) values (:Id)"_s, {{u"Id"_s, id}});
        return id;
    }
    // Builds the record without saving it. Blank identifiers and a shop of -1 are passed on as
    // they are, so that the refusals can be provoked.
    TDmQORWDBase::TModul<TDmQORUzNaSklep> NowyNaSklep(const QString& ident, int sklep,
                                                      const std::vector<int>& kody = {60})
    {
        auto u = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, Wykazy.get());
        u->UstawIdentyfikator(ident);
        u->UstawNazwisko(u"Nazwisko "_s + ident.trimmed());
        u->UstawSklepId(sklep);
        u->Uprawnienia.Clear();
        for (int k : kody)
            u->Uprawnienia << k;
        return u;
    }
    // `ustaw` runs after the shop and the rights are set and just before the save, so it can
    // already work with the tills and warehouses of that shop.
    int ZapisanyNaSklep(const QString& ident, int sklep, std::initializer_list<int> kody = {60},
                        const std::function<void(TDmQORUzNaSklep&)>& ustaw = {})
    {
        auto u = NowyNaSklep(ident, sklep, kody);
        if (ustaw)
            ustaw(*u);
        return u->Zapisz();
    }
    TDmQORWDBase::TModul<TDmQORUzNaSklep> WczytanyNaSklep(int id)
    {
        auto u = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, Wykazy.get());
        u->Wczytaj(id);
        return u;
    }
    // The code of the refusal, or 0 when nothing was thrown. A silent abort is not caught and
    // would fail the test.
    int Kod(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const EQORWDError& e) {
            return e.MacCode();
        }
        return 0;
    }
    // The column goes into the SQL text itself, so an expression works as well. That matters for
    // nulls: a null and an empty QString compare equal, and the tests that must tell them apart
    // pass a "case when ... is null".
    QString Kolumna(const QString& kolumna, int id)
    {
        return Tekst(u"select %1 from UzNaSklep where UzNSId = :Id"_s.arg(kolumna), {{u"Id"_s, id}});
    }
    // Links as "kind:id" sorted by kind and then id, the numbers being compared in the database
    // and not as text.
    QStringList Powiazania(int id)
    {
        QStringList w;
        for (auto q = Otworz(
                 u"select RodzajPow, Id from PowiazanieUzNaSklep where UzNSId = :U order by RodzajPow, Id"_s,
                 {{u"U"_s, id}});
             !q->GetEof(); q->Next())
            w << u"%1:%2"_s.arg(q->FieldByName(u"RodzajPow"_s).GetAsInteger())
                     .arg(q->FieldByName(u"Id"_s).GetAsInteger());
        return w;
    }
    QString Prawa(int id)
    {
        QStringList w;
        for (auto q = Otworz(u"select Rodzaj from UprawnienieNaSklep where UzNSId = :U order by Rodzaj"_s,
                             {{u"U"_s, id}});
             !q->GetEof(); q->Next())
            w << q->FieldByName(u"Rodzaj"_s).GetAsString();
        return w.join(u',');
    }
    int A = -1, B = -1;
};

TEST_P(UzNaSklepTest, OdmowyZapisu)
{
    ZapisanyNaSklep(u"JAN"_s, A);
    struct Przypadek {
        const char* Opis;
        QString Ident;
        int Sklep;
        // A list held in a table must own its values: an initializer list's array ends with the table's line.
        std::vector<int> Kody;
        std::function<void(TDmQORUzNaSklep&)> Ustaw;
        int Kod;
    };
    // The first case is wrong twice, blank identifier and no shop, and 2831 shows that the
    // identifier is checked first. JAN is taken only within shop A, so the same name in B is
    // accepted. Right 60 alone is enough in the fourth case, but not once BezLogowaniaDoProgramow
    // is set: then 57 is required and its absence gives 2917.
    const QList<Przypadek> przypadki{
        {"same spacje, przed sklepem", u"   "_s, -1, {60}, {}, 2831},
        {"bez sklepu", u"EWA"_s, -1, {60}, {}, 2870},
        {"zajety w sklepie", u"JAN"_s, A, {60}, {}, 2832},
        {"wolny w innym sklepie", u"JAN"_s, B, {60}, {}, 0},
        {"bez 57 i 60", u"PIOTR"_s, A, {12}, {}, 2917},
        {"bez logowania, bez 57",
         u"ADAM"_s,
         A,
         {60},
         [](auto& u) { u.BezLogowaniaDoProgramow = true; },
         2917},
    };
    for (const Przypadek& p : przypadki) {
        auto u = NowyNaSklep(p.Ident, p.Sklep, p.Kody);
        if (p.Ustaw)
            p.Ustaw(*u);
        EXPECT_EQ(Kod([&] { u->Zapisz(); }), p.Kod) << p.Opis;
    }
    // JAN in A and JAN in B; the refused saves left no rows behind.
    EXPECT_EQ(Tekst(u"select count(*) from UzNaSklep"_s), u"2"_s);

    // A refused check keeps the typed passwords for the next attempt, which takes them.
    {
        auto u = NowyNaSklep(u"JAN"_s, A, {60});
        u->NoweHaslo = u"tajne"_s;
        u->NoweHasloPrepaid = u"1234"_s;
        EXPECT_EQ(Kod([&] { u->Zapisz(); }), 2832);
        EXPECT_EQ(u->NoweHaslo, u"tajne"_s);
        EXPECT_EQ(u->NoweHasloPrepaid, u"1234"_s);
        // Only the identifier is corrected, and the same record then saves with the passwords
        // typed earlier. A successful save empties both fields.
        u->UstawIdentyfikator(u"KAROL"_s);
        EXPECT_EQ(Kod([&] { u->Zapisz(); }), 0);
        EXPECT_TRUE(u->NoweHaslo.isEmpty() && u->NoweHasloPrepaid.isEmpty());
    }

    // The update refuses a rename onto another user of the shop but not onto its own identifier, and a shop
    // taken away.
    const int ewa = ZapisanyNaSklep(u"EWA"_s, A);
    // The record is loaded from the database, so these saves are updates, not inserts.
    auto u = WczytanyNaSklep(ewa);
    u->UstawIdentyfikator(u"JAN"_s);
    EXPECT_EQ(Kod([&] { u->Zapisz(); }), 2832);
    u->UstawIdentyfikator(u"EWA"_s);
    EXPECT_EQ(Kod([&] { u->Zapisz(); }), 0);
    u->UstawSklepId(-1);
    EXPECT_EQ(Kod([&] { u->Zapisz(); }), 2870);
}

TEST_P(UzNaSklepTest, ZapisWczytanieIRejestracje)
{
    // Shop A has tills 11 and 12 active and 13 inactive, and till 21 belongs to B. The list for A
    // must therefore offer two.
    Baza().ExecSQL(u"insert into SklepKasa (SklepId, SklepKasaId, Numer, Nazwa, Rodzaj, Aktywny) values "
                   "(:A, 11, 1, 'K1', 1, 1), (:A, 12, 2, 'K2', 1, 1), (:A, 13, 3, 'Stara', 1, 0), "
                   "(:B, 21, 1, 'Inna', 1, 1)"_s,
                   {{u"A"_s, A}, {u"B"_s, B}});
    Baza().ExecSQL(
        u"insert into SklepMagazyn (SklepId, SklepMagId, Nazwa) values (:A, 31, 'M1'), (:A, 32, 'M2')"_s,
        {{u"A"_s, A}});
    Wykazy->PodajParametr(58)->SetValue(u"1"_s);
    const int id = ZapisanyNaSklep(u"KASJER"_s, A, {57, 60, 3}, [](TDmQORUzNaSklep& u) {
        u.NoweHaslo = u"tajne"_s;
        u.UstawIdentPrepaid(QString());
        u.NoweHasloPrepaid = u"prepaid"_s;
        // ASSERT leaves only this lambda, not the test: if it failed, the save after it would
        // still run.
        ASSERT_EQ(u.PodajIloscKas(), 2);
        u.UstawKasePrzydzielona(1, true);
        u.UstawNrKasjeraDlaKasy(1, 7);
        ASSERT_EQ(u.PodajIloscMagazynow(), 2);
        u.UstawMagazynPrzydzielony(0, true);
    });
    EXPECT_EQ(Prawa(id), u"3,57,60"_s);
    // The kind of a till link carries the cashier number: 1000 + 7 for till 12, at index 1.
    // Warehouse 31, at index 0, is linked under 2000.
    EXPECT_EQ(Powiazania(id), (QStringList{u"1007:12"_s, u"2000:31"_s}));
    // The password is kept only as a hash in HasloSkrot; the Haslo column stays empty.
    EXPECT_EQ(Kolumna(u"Haslo"_s, id), QString());
    EXPECT_TRUE(TQORSkrotHasla::Sprawdz(u"tajne"_s, Kolumna(u"HasloSkrot"_s, id)));
    EXPECT_EQ(Kolumna(u"HasloPrepaid"_s, id), QString()) << "no prepaid identifier, no prepaid secret";
    EXPECT_EQ(Kolumna(u"case when WymusZmianeHasla is null then 0 else 1 end"_s, id), u"0"_s);
    EXPECT_EQ(Tekst(u"select count(*) from Panel where UzNSId = :Id"_s, {{u"Id"_s, id}}), u"0"_s);

    // Links the list does not offer survive: to a till made inactive, a second link of a till, a stray kind.
    Baza().ExecSQL(
        u"insert into PowiazanieUzNaSklep (UzNSId, RodzajPow, Id) values (:U, 1000, 13), (:U, 1000, 11), "
        "(:U, 1009, 12), (:U, 2500, 11)"_s,
        {{u"U"_s, id}});
    // Till 11 is linked as 1000 and so has number 0. Till 12 has two links, 1007 and 1009, and the
    // lower one gives 7. Till 13 and the link of kind 2500 do not show up in the lists.
    auto u = WczytanyNaSklep(id);
    EXPECT_EQ(u->PodajSklepId(), A);
    EXPECT_TRUE(u->Uprawnienia.Contains(57));
    ASSERT_EQ(u->PodajIloscKas(), 2);
    EXPECT_TRUE(u->CzyKasaPrzydzielona(0));
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(0), 0);
    EXPECT_EQ(u->PodajNrKasjeraDlaKasy(1), 7) << "the first link of a till by kind";
    EXPECT_TRUE(u->CzyMagazynPrzydzielony(0));
    EXPECT_FALSE(u->CzyMagazynPrzydzielony(1));

    // Renamed and made inactive: the hash stays, both registrations go to table 26.
    u->UstawIdentyfikator(u"KASJER2"_s);
    u->UstawAktywny(false);
    // A password typed into an existing record is not written by the save: the old one still
    // matches the hash afterwards. ZmienHaslo is the way to change it, as shown further down.
    u->NoweHaslo = u"inne"_s;
    u->Zapisz();
    EXPECT_TRUE(TQORSkrotHasla::Sprawdz(u"tajne"_s, Kolumna(u"HasloSkrot"_s, id)));
    // Of the two links of till 12 only 1007 is left after the save. 1000:13 and 2500:11, which
    // belong to nothing the record offers, are kept.
    EXPECT_EQ(Powiazania(id),
              (QStringList{u"1000:11"_s, u"1000:13"_s, u"1007:12"_s, u"2000:31"_s, u"2500:11"_s}));
    u = WczytanyNaSklep(id);
    u->UstawAktywny(true);
    u->Zapisz();
    // 138 comes from the first save. The two later saves each flip the active flag and leave a
    // pair: 140 or 149 for the flag, and 139 with the identifier.
    EXPECT_EQ(ZmianyTabeli(26),
              (QStringList{u"138:%1:KASJER"_s.arg(id), u"140:%1:"_s.arg(id), u"139:%1:KASJER2"_s.arg(id),
                           u"149:%1:"_s.arg(id), u"139:%1:KASJER2"_s.arg(id)}));
    EXPECT_TRUE(ZmianyTabeli(2).isEmpty());

    // Passwords of a saved shop user: the hash and the prepaid secret bound to its row, each change for table
    // 26; a record never saved is left alone without a word.
    u->UstawIdentPrepaid(u"PRE"_s);
    u->Zapisz();
    u = WczytanyNaSklep(id);
    u->ZmienHaslo(u"nowe"_s);
    u->ZmienHasloPrepaid(u"karta"_s);
    EXPECT_TRUE(TQORSkrotHasla::Sprawdz(u"nowe"_s, Kolumna(u"HasloSkrot"_s, id)));
    // The prepaid password can be read back as text, unlike the log-in password, which can only be
    // checked against its hash.
    EXPECT_EQ(u->PodajHasloPrepaid(id), u"karta"_s);
    // The first seven entries come from the saves before; what remains is 139 and 150, one for
    // each password change.
    EXPECT_EQ(ZmianyTabeli(26).mid(7), (QStringList{u"139:%1:"_s.arg(id), u"150:%1:"_s.arg(id)}));
    auto nowy = NowyNaSklep(u"NIKT"_s, A);
    // Without a stored row the prepaid change ends in the silent abort, while WymusZmianeHasla
    // merely sets the flag in the record.
    EXPECT_THROW(nowy->ZmienHasloPrepaid(u"x"_s), EQORPrzerwanie);
    nowy->WymusZmianeHasla();
    EXPECT_TRUE(nowy->WymuszonaZmianaHasla);

    // An empty password marks the new user for a change at the next log-in.
    const int bezHasla = ZapisanyNaSklep(u"NOWY"_s, A);
    // The two expressions tell null from a value: the mark is set and no hash has been written.
    EXPECT_EQ(Kolumna(u"case when WymusZmianeHasla is null then 0 else 1 end"_s, bezHasla), u"1"_s);
    EXPECT_EQ(Kolumna(u"case when HasloSkrot is null then 0 else 1 end"_s, bezHasla), u"0"_s);
}

// Another program grants the shop user a right and takes one away while the record is open: its save takes
// away and grants only what the record changed, the next save too.
TEST_P(UzNaSklepTest, ZapisZmieniaTylkoUprawnieniaZmienioneWRekordzie)
{
    const int id = ZapisanyNaSklep(u"PRAWA"_s, A, {3, 57, 60});
    auto u = WczytanyNaSklep(id);
    // A second connection plays the other program. Its changes come after the record was loaded,
    // so the record still believes in {3, 57, 60}.
    auto inne = Db().NowePolaczenie();
    inne->ExecSQL(u"insert into UprawnienieNaSklep (UzNSId, Rodzaj) values (:U, 5)"_s, {{u"U"_s, id}});
    inne->ExecSQL(u"delete from UprawnienieNaSklep where UzNSId = :U and Rodzaj = 3"_s, {{u"U"_s, id}});
    // The table now holds 5, 57 and 60. Removing 57 leaves "5,60"; writing the record's whole set
    // would bring back 3 and lose 5.
    u->Uprawnienia >> 57;
    u->Zapisz();
    EXPECT_EQ(Prawa(id), u"5,60"_s);
    // The second save compares with the state after the first one, so it adds 57 and again leaves
    // 3 and 5 alone.
    u->Uprawnienia << 57;
    u->Zapisz();
    EXPECT_EQ(Prawa(id), u"5,57,60"_s);
}

TEST_P(UzNaSklepTest, WyszukiwanieWSklepie)
{
    // A cashier with right 57 whose card code is "K" before the identifier, so K2 has the code
    // "KK2".
    const auto kasjer = [&](const QString& ident, int sklep, int numer, bool aktywny = true) {
        return ZapisanyNaSklep(ident, sklep, {57}, [&](TDmQORUzNaSklep& u) {
            u.UstawNrKasjera(numer);
            u.UstawAktywny(aktywny);
            u.UstawKodKasjera(u"K"_s + ident);
        });
    };
    const int k1 = kasjer(u"K1"_s, A, 1);
    kasjer(u"K2"_s, A, 2);
    kasjer(u"K3"_s, A, 3);
    const int stary = kasjer(u"STARY"_s, A, 5, false);
    kasjer(u"OBCY"_s, B, 4);
    const int admin = ZapisanyNaSklep(u"ADMIN"_s, A, {0, 60});

    EXPECT_EQ(TDmQORUzNaSklep::ZnajdzUzytkownikaSklepu(Wykazy.get(), u"K1"_s, A, false), k1);
    EXPECT_EQ(TDmQORUzNaSklep::ZnajdzUzytkownikaSklepu(Wykazy.get(), u"K1"_s, B, false), -1);
    // In shop A 1, 2 and 3 are taken. Number 4 is used only by OBCY in B, which does not count
    // here. When K1 himself is left out of the search, his own 1 is the lowest free number.
    EXPECT_EQ(TDmQORUzNaSklep::PodajWolnyNrKasjera(Wykazy.get(), A, -1), 4);
    EXPECT_EQ(TDmQORUzNaSklep::PodajWolnyNrKasjera(Wykazy.get(), A, k1), 1);

    int id = -1;
    bool aktywny = true;
    QString ident, nazwisko;
    // The only holder of 5 is inactive; he is found all the same, and `aktywny` tells the caller
    // so.
    EXPECT_TRUE(TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(Wykazy.get(), id, ident, -1, 5, A, aktywny, nazwisko));
    EXPECT_EQ(id, stary);
    EXPECT_FALSE(aktywny);
    EXPECT_EQ(nazwisko, u"Nazwisko STARY"_s);
    kasjer(u"NOWY5"_s, A, 5);
    // With two holders of number 5 the active one is returned, although STARY was stored first.
    EXPECT_TRUE(TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(Wykazy.get(), id, ident, -1, 5, A, aktywny, nazwisko));
    EXPECT_EQ(ident, u"NOWY5"_s);
    EXPECT_TRUE(aktywny);
    // K1 is the only one with number 1, so leaving him out finds nobody.
    EXPECT_FALSE(
        TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(Wykazy.get(), id, ident, k1, 1, A, aktywny, nazwisko));
    EXPECT_TRUE(TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(Wykazy.get(), id, ident, -1, 1, A, aktywny, nazwisko));
    // Number 4 exists only in shop B, so the search in A fails.
    EXPECT_FALSE(
        TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(Wykazy.get(), id, ident, -1, 4, A, aktywny, nazwisko));
    // The blanks around the code are ignored: " KK2 " finds the cashier stored with "KK2".
    EXPECT_TRUE(
        TDmQORUzNaSklep::ZnajdzKasjeraWgKodu(Wykazy.get(), id, ident, -1, u" KK2 "_s, A, aktywny, nazwisko));
    EXPECT_EQ(ident, u"K2"_s);

    // All 1 to 999 taken: no number is free, rather than one in use.
    Baza().ExecSQL(u"update UzNaSklep set NrKasjera = 6 where UzNSId = :U"_s, {{u"U"_s, admin}});
    // OBCY already holds 4 in shop B. The loops add 6 to 999 and 1 to 3, and Q5 closes the last
    // gap at 5.
    for (int n = 6; n <= 999; ++n)
        kasjer(u"P"_s + QString::number(n), B, n);
    for (int n = 1; n <= 3; ++n)
        kasjer(u"Q"_s + QString::number(n), B, n);
    kasjer(u"Q5"_s, B, 5);
    EXPECT_EQ(TDmQORUzNaSklep::PodajWolnyNrKasjera(Wykazy.get(), B, -1), 0);

    bool administrator = false;
    // The user passed in is left out of the search. Seen from K1 there is another active user with
    // right 0; seen from ADMIN there are others, but none with that right, so `administrator`
    // becomes false.
    EXPECT_TRUE(TDmQORUzNaSklep::CzyJestInnyAktywnyUzytkownik(Wykazy.get(), k1, 0, administrator));
    EXPECT_TRUE(administrator);
    EXPECT_TRUE(TDmQORUzNaSklep::CzyJestInnyAktywnyUzytkownik(Wykazy.get(), admin, A, administrator));
    EXPECT_FALSE(administrator);
    const int sam = ZapisanyNaSklep(u"SAM"_s, Sklep(u"Sklep C"_s));
    // With 0 for the shop the user's own shop is searched: SAM is alone in his and gets false,
    // however many users A and B have.
    EXPECT_FALSE(TDmQORUzNaSklep::CzyJestInnyAktywnyUzytkownik(Wykazy.get(), sam, 0, administrator));
}

TEST_P(UzNaSklepTest, PowiazanieZReplika)
{
    const QString skrot = TQORSkrotHasla::Utworz(u"sklepowe"_s, 1000);
    // Three replica users: one with a password hash, one without, and one whose identifier is
    // blank.
    Baza().ExecSQL(u"insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, HasloSkrot) values "
                   "(:A, 7, 'OLA', :S), (:A, 8, 'ALA', null), (:A, 9, '  ', null)"_s,
                   {{u"A"_s, A}, {u"S"_s, skrot}});
    int sklepUzId = -1;
    EXPECT_TRUE(TDmQORUzNaSklep::ZnajdzUzytkownikaRepliki(Wykazy.get(), u"OLA"_s, A, sklepUzId));
    EXPECT_EQ(sklepUzId, 7);
    EXPECT_FALSE(TDmQORUzNaSklep::ZnajdzUzytkownikaRepliki(Wykazy.get(), u"OLA"_s, B, sklepUzId));
    // A blank identifier matches nothing, even though row 9 holds just that.
    EXPECT_FALSE(TDmQORUzNaSklep::ZnajdzUzytkownikaRepliki(Wykazy.get(), u"  "_s, A, sklepUzId));

    auto u = NowyNaSklep(u"OLA"_s, B);
    // There is no user 99 in the replica of A, so linking is refused with 2001.
    EXPECT_EQ(Kod([&] { u->PowiazZUzytkownikiemRepliki(A, 99); }), 2001);
    u->NoweHaslo = u"wpisane"_s;
    u->PowiazZUzytkownikiemRepliki(A, 7);
    // The record was made for shop B; linking moves it to the shop of the replica user.
    EXPECT_EQ(u->PodajSklepId(), A);
    const int id = u->Zapisz();
    EXPECT_EQ(Kolumna(u"SklepUzId"_s, id), u"7"_s);
    EXPECT_EQ(Kolumna(u"HasloSkrot"_s, id), skrot) << "the shop user keeps the password it has";
    // Linked now: no longer offered.
    EXPECT_FALSE(TDmQORUzNaSklep::ZnajdzUzytkownikaRepliki(Wykazy.get(), u"OLA"_s, A, sklepUzId));

    // A replica user without a password gives an empty one, not the one typed before linking.
    auto bezHasla = NowyNaSklep(u"ALA"_s, B);
    // Typed before linking on purpose: it must not survive as the password of a user who has none
    // in the shop.
    bezHasla->NoweHaslo = u"wpisane"_s;
    bezHasla->PowiazZUzytkownikiemRepliki(A, 8);
    EXPECT_TRUE(bezHasla->NoweHaslo.isEmpty());
}

// The contractor list's marking window: marks the shops the test gives.
class OknoSklepow : public TOknoWykazu
{
public:
    explicit OknoSklepow(QList<int> sklepy) : FSklepy(std::move(sklepy)) {}
    void Przygotuj(bool) override {}
    // Fills the marks anew at each call. An empty list reports a cancelled window, which is what
    // Wybierz({}) relies on.
    int ShowModal() override
    {
        FZaznaczone.Clear();
        for (int s : FSklepy)
            FZaznaczone.Add(-1, s);
        return FSklepy.isEmpty() ? TDmQORListaElementow::WynikAnuluj : TDmQORListaElementow::WynikOK;
    }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString&) override {}
    void UstawMoznaPusty(bool) override {}
    TMacSetOfCoords& PodajZaznaczone() override { return FZaznaczone; }
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords&) override {}
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return true; }

private:
    QList<int> FSklepy;
    TMacSetOfCoords FZaznaczone;
};

// Fixture for copying one user to several shops, with all three windows of the run scripted:
// Wybierz picks the shops, Odpowiadaj answers the questions and Haslo the password window. What
// was asked is gathered in Pytania, Teksty and ZapytaniaOHaslo, which add up over the runs of a
// test unless it clears them.
class KopiaNaSklepyTest : public UzNaSklepTest
{
protected:
    // The list is captured by value because the factory runs later, when the copy opens its
    // window. The choice holds for further runs until Wybierz is called again.
    void Wybierz(QList<int> sklepy)
    {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(
            [sklepy](TDmQORListaElementow&, int) -> std::unique_ptr<TOknoWykazu> {
                return std::make_unique<OknoSklepow>(sklepy);
            });
    }
    // Answers the questions by caption in turn; records "caption|style" and the texts.
    void Odpowiadaj(QMap<QString, int> odpowiedzi)
    {
        // A caption not listed gets 1 here, which is not Yes, so a test has to name the questions
        // it agrees to. The style is recorded in hexadecimal.
        TxTools::UstawObslugeMsgBox([this, odpowiedzi](const QString& t, const QString& k, int f) {
            Pytania << k + u'|' + QString::number(f, 16);
            Teksty << t;
            return odpowiedzi.value(k, 1);
        });
    }
    void Haslo(std::optional<QString> haslo)
    {
        // Besides replying, checks that the window is opened for a new user under the source's
        // identifier, and counts the openings.
        TQORBazaDanych::UstawOknoZmianyHasla(
            [this, haslo](TQORBazaDanych&, const QString& ident, TQORKontekstZmianyHasla kontekst) {
                ++ZapytaniaOHaslo;
                EXPECT_EQ(kontekst, kzhNowyUzytkownik);
                EXPECT_EQ(ident, u"KASJER"_s);
                return haslo;
            });
    }
    // True only for the silent abort; errors of type EQORWDError pass through, as the last test
    // needs.
    bool Przerwane(int id)
    {
        try {
            KopiujUzytkownikaNaSklepy(Wykazy.get(), id);
        } catch (const EQORPrzerwanie&) {
            return true;
        }
        return false;
    }
    // The id of the shop's own KASJER, or -1 when the shop has none.
    int NaSklepie(int sklep)
    {
        return TDmQORUzNaSklep::ZnajdzUzytkownikaSklepu(Wykazy.get(), u"KASJER"_s, sklep, false);
    }
    QStringList Pytania, Teksty;
    int ZapytaniaOHaslo = 0;
};

TEST_P(KopiaNaSklepyTest, ZlyWyborIAnulowanie)
{
    const int zrodlo = ZapisanyNaSklep(u"KASJER"_s, A);
    const int nieSklep = Wstaw(u"insert into Kontrahent (Nazwa, Skrot) values ('Hurtownia', 'H')"_s);
    Odpowiadaj({});
    Haslo(u"start"_s);
    // Neither choice is a valid target: A is the user's own shop, and the other contractor has no
    // Sklep row.
    Wybierz({A, nieSklep});
    EXPECT_TRUE(Przerwane(zrodlo));
    EXPECT_EQ(Pytania, QStringList{u"Zły wybór sklepów|30"_s});
    Wybierz({});
    EXPECT_TRUE(Przerwane(zrodlo));
    // The password window cancelled: nothing is written.
    Wybierz({B});
    Haslo(std::nullopt);
    EXPECT_TRUE(Przerwane(zrodlo));
    // Only the third run got as far as the password window; a wrong or cancelled choice ends
    // before it.
    EXPECT_EQ(ZapytaniaOHaslo, 1);
    EXPECT_EQ(Tekst(u"select count(*) from UzNaSklep"_s), u"1"_s);
}

TEST_P(KopiaNaSklepyTest, PytaniaZawezajaSklepy)
{
    // The short name is what the messages show when there is one, "SC [id]" for this shop. Shop D
    // has none and appears under its full name.
    const int C = Sklep(u"Sklep C"_s, u"SC"_s);
    const int D = Sklep(u"Sklep D"_s);
    const int zrodlo = ZapisanyNaSklep(u"KASJER"_s, A, {57, 60}, [](TDmQORUzNaSklep& u) {
        u.UstawNrKasjera(5);
        u.UstawKodKasjera(u"K5"_s);
        u.UstawieniaPaska.GetParams().Add(u"Ikona"_s, u"1"_s);
    });
    // One active and one inactive panel, because only the active one is to reach the copies.
    Baza().ExecSQL(u"insert into Panel (UzNSId, Nazwa, Aktywny, T) values (:U, 'Aktywny', 1, 3), "
                   "(:U, 'Wylaczony', 0, 4)"_s,
                   {{u"U"_s, zrodlo}});
    // B: an existing KASJER; C: another cashier with number 5; D: KASJER in the shop's replica.
    const int istniejacy =
        ZapisanyNaSklep(u"KASJER"_s, B, {60}, [](auto& u) { u.UstawNazwisko(u"Stare"_s); });
    ZapisanyNaSklep(u"INNY"_s, C, {57}, [](auto& u) { u.UstawNrKasjera(5); });
    // Number 1 is taken in D, but the source's 5 is free there, so D does not take part in the
    // number question.
    ZapisanyNaSklep(u"INNY"_s, D, {57}, [](auto& u) { u.UstawNrKasjera(1); });
    Baza().ExecSQL(u"insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, HasloSkrot) values "
                   "(:D, 40, 'KASJER', 'hash-ze-sklepu')"_s,
                   {{u"D"_s, D}});

    // Yes to overwriting, No to the number (new numbers), Yes to linking.
    Odpowiadaj(
        {{u"Użytkownicy istnieją"_s, 6}, {u"Używany numer kasjera"_s, 7}, {u"Użytkownicy w replikach"_s, 6}});
    Haslo(u"start"_s);
    Wybierz({B, C, D});
    KopiujUzytkownikaNaSklepy(Wykazy.get(), zrodlo);
    // The order of the windows is part of the expectation: overwriting, cashier number, linking to
    // replicas, and the summary last.
    EXPECT_EQ(Pytania,
              (QStringList{u"Użytkownicy istnieją|124"_s, u"Używany numer kasjera|233"_s,
                           u"Użytkownicy w replikach|34"_s, u"Kopiowanie użytkownika na sklepy|40"_s}));
    EXPECT_TRUE(Teksty[0].startsWith(
        u"Na sklepach: \nSklep B [%1]\nistnieje już użytkownik o identyfikatorze: KASJER.\n"_s.arg(B)));
    EXPECT_TRUE(Teksty[1].contains(
        u"Numer kasjera 5 jest już używany przez innego kasjera na sklepach:\r\nSC [%1]\n"_s.arg(C)));
    EXPECT_TRUE(Teksty[2].contains(u"na sklepach: \nSklep D [%1]\n"_s.arg(D)));
    // C and D get new users, B's existing one is updated.
    EXPECT_EQ(Teksty[3],
              u"Operacja zakończona.\nUtworzono nowych użytkowników: 2\nZakualizowano istniejących: 1\n"_s);
    // One password is asked for the whole run, not one for each shop.
    EXPECT_EQ(ZapytaniaOHaslo, 1);

    // Overwriting keeps the row and its id and replaces the name and the rights.
    EXPECT_EQ(NaSklepie(B), istniejacy);
    EXPECT_EQ(Kolumna(u"Nazwisko"_s, istniejacy), u"Nazwisko KASJER"_s);
    EXPECT_EQ(Prawa(istniejacy), u"57,60"_s);
    const int c = NaSklepie(C), d = NaSklepie(D);
    EXPECT_EQ(Kolumna(u"NrKasjera"_s, c), u"1"_s) << "the lowest free number of the clashing shop";
    EXPECT_EQ(Kolumna(u"NrKasjera"_s, d), u"5"_s);
    EXPECT_TRUE(TQORSkrotHasla::Sprawdz(u"start"_s, Kolumna(u"HasloSkrot"_s, c)));
    EXPECT_EQ(Kolumna(u"SklepUzId"_s, d), u"40"_s);
    // D's copy is linked to replica user 40 and keeps the password from the shop; the typed
    // "start" goes to C.
    EXPECT_EQ(Kolumna(u"HasloSkrot"_s, d), u"hash-ze-sklepu"_s);
    EXPECT_EQ(Tekst(u"select count(*) from Panel where UzNSId = :U and Nazwa = 'Aktywny' and T = 3"_s,
                    {{u"U"_s, c}}),
              u"1"_s);
    EXPECT_EQ(Tekst(u"select count(*) from Panel where UzNSId = :U"_s, {{u"U"_s, c}}), u"1"_s);
    auto kopia = WczytanyNaSklep(c);
    ASSERT_NE(kopia->UstawieniaPaska.GetParams().Find(u"Ikona"_s), nullptr);

    // No to everything: every shop dropped, the summary shows zeros.
    Pytania.clear();
    Teksty.clear();
    // After the first run B, C and D all have a KASJER. The overwriting question is not listed, so
    // it gets 1, and that drops all three shops.
    Odpowiadaj({{u"Używany numer kasjera"_s, 2}});
    KopiujUzytkownikaNaSklepy(Wykazy.get(), zrodlo);
    EXPECT_EQ(Pytania.first(), u"Użytkownicy istnieją|124"_s);
    EXPECT_EQ(Teksty.last(),
              u"Operacja zakończona.\nUtworzono nowych użytkowników: 0\nZakualizowano istniejących: 0\n"_s);
}

TEST_P(KopiaNaSklepyTest, DlugaListaIBladWTrakcie)
{
    QList<int> sklepy;
    for (int i = 0; i < 40; ++i) {
        const int s = Sklep(u"Sklep o bardzo długiej nazwie numer %1"_s.arg(i));
        // Each of the 40 shops already has a KASJER, so they all land in the overwriting question
        // and make its list long.
        ZapisanyNaSklep(u"KASJER"_s, s);
        sklepy << s;
    }
    const int zrodlo = ZapisanyNaSklep(u"KASJER"_s, A);
    const int nowy = Sklep(u"Nowy"_s);
    sklepy << nowy;
    // Another station takes the identifier in the new shop after the screening: that save fails.
    Odpowiadaj({{u"Użytkownicy istnieją"_s, 6}});
    Haslo(u"start"_s);
    // Replaces the handler set just above. It writes a KASJER to the new shop while the window is
    // open, which is after the shops were screened and before the copies are saved.
    TQORBazaDanych::UstawOknoZmianyHasla([&](TQORBazaDanych&, const QString&, TQORKontekstZmianyHasla) {
        ZapisanyNaSklep(u"KASJER"_s, nowy);
        return std::optional<QString>(u"start"_s);
    });
    Wybierz(sklepy);
    EXPECT_THROW(KopiujUzytkownikaNaSklepy(Wykazy.get(), zrodlo), EQORWDError);
    // The error ends the run without the summary; the 40 shops overwritten before it stay saved.
    ASSERT_EQ(Teksty.size(), 1);
    // "Na sklepach: \n" is 14 characters long, so the cut leaves only the list of shops.
    const QString lista = Teksty[0].mid(14, Teksty[0].indexOf(u"\nistnieje"_s) - 14);
    // The list is cut to 1000 characters and "..." is added, 1003 in all.
    EXPECT_EQ(lista.size(), 1003);
    EXPECT_TRUE(lista.endsWith(u"..."_s));
    // The 40 overwritten rows, the source in A, and the one the password handler wrote to the new
    // shop.
    EXPECT_EQ(Tekst(u"select count(*) from UzNaSklep where Identyfikator = 'KASJER'"_s), u"42"_s);
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(UzNaSklepTest);
// The derived fixture is a suite of its own and has to be instantiated separately from
// UzNaSklepTest.
TRELVO_NA_OBU_SILNIKACH(KopiaNaSklepyTest);
