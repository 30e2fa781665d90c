// The role record on both engines: its refusals, the next free id, one default per type, renaming a standard
// role into the configuration, and a dictating role passing its rights and marker codes to its users.

#include "users/DmQORRola.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "tests/users/UzytkownikBazaTest.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Stored roles come from plain SQL, the role under test from the record class.
class RolaTest : public UzytkownikBazaTest
{
protected:
    TDmQORWDBase::TModul<TDmQORRola> NowaRola(const QString& nazwa, int typ = 0)
    {
        auto r = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, Wykazy.get());
        r->UstawNazwe(nazwa);
        r->UstawTyp(typ);
        return r;
    }
    // Writes past the record, so none of its checks or change registrations run.
    void Wstaw(int id, int typ, const QString& nazwa, int aktywna = 1, int domyslna = 0)
    {
        Baza().ExecSQL(
            u"insert into Rola (RolaId, Typ, Nazwa, Aktywna, Domyslna) values (:Id, :T, :N, :A, :D)"_s,
            {{u"Id"_s, id}, {u"T"_s, typ}, {u"N"_s, nazwa}, {u"A"_s, aktywna}, {u"D"_s, domyslna}});
    }
    // Gives the refusal's code, or 0 when f ran through; an exception of another type is not
    // caught here and fails the test.
    int Kod(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const EQORWDError& e) {
            return e.MacCode();
        }
        return 0;
    }
};

// Each row saves a new role and names the code expected, 0 for a save that goes through. Saved
// roles stay for the rows after them, so the names must differ where no clash is meant.
TEST_P(RolaTest, OdmowyZapisuRoli)
{
    Wstaw(1, 0, u"KIEROWNIK"_s);
    Wstaw(2, 1, u"KASJER"_s);
    Wstaw(3, 0, u"STARA"_s, 0);
    struct Przypadek {
        const char* Opis;
        QString Nazwa;
        int Typ;
        std::function<void(TDmQORRola&)> Ustaw;
        int Kod;
    };
    // The name is trimmed and compared with active roles of the same type: " KIEROWNIK " clashes
    // with role 1, while KASJER (type 1) and STARA (inactive) do not. A dictating role needs 57 or
    // 60, and 60 stops counting once the role is limited to till permissions.
    const QList<Przypadek> przypadki{
        {"same spacje", u"   "_s, 0, {}, 2958},
        {"nazwa aktywnej roli tego typu", u" KIEROWNIK "_s, 0, {}, 2959},
        {"nazwa roli kasjera", u"KASJER"_s, 0, {}, 0},
        {"nazwa nieaktywnej roli", u"STARA"_s, 0, {}, 0},
        {"dyktuje, tylko 57", u"A"_s, 0,
         [](TDmQORRola& r) {
             r.UstawUprawnieniaZRoli(true);
             r.Uprawnienia.Clear();
             r.Uprawnienia << Uprawnienie::ObslugaNaKasach;
         },
         0},
        {"dyktuje, bez 57 i 60", u"B"_s, 0,
         [](TDmQORRola& r) {
             r.UstawUprawnieniaZRoli(true);
             r.Uprawnienia.Clear();
         },
         2917},
        {"dyktuje, 60 tylko kasowo", u"C"_s, 0,
         [](TDmQORRola& r) {
             r.UstawUprawnieniaZRoli(true);
             r.TylkoUprawnieniaKasowe = true;
         },
         2917},
        {"nie dyktuje, pusty zbiór", u"D"_s, 0, [](TDmQORRola& r) { r.Uprawnienia.Clear(); }, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        auto r = NowaRola(p.Nazwa, p.Typ);
        if (p.Ustaw)
            p.Ustaw(*r);
        EXPECT_EQ(Kod([&] { r->Zapisz(); }), p.Kod);
    }
    EXPECT_EQ(Tekst(u"select count(*) from Rola where Nazwa = 'KIEROWNIK'"_s), u"1"_s);
}

TEST_P(RolaTest, WolneIdRoli)
{
    struct Przypadek {
        QList<int> Idy;
        int Oczekiwane;
    };
    // An empty table gives 1 and a gap is filled, 4 in {1, 2, 3, 5}, but the free id below the
    // lowest one is not used: {2, 3} gives 4, not 1.
    for (const Przypadek& p : QList<Przypadek>{{{}, 1}, {{1, 2, 3, 5}, 4}, {{2, 3}, 4}}) {
        Baza().ExecSQL(u"delete from Rola"_s);
        for (int id : p.Idy)
            Wstaw(id, 0, u"R%1"_s.arg(id));
        EXPECT_EQ(PodajWolneIdRoli(Wykazy.get()), p.Oczekiwane);
    }
}

// Two programs add roles at once: the second, whose save reads the free id while the first's role is not
// committed, waits for it and takes the next free id, where the key refused the role.
TEST_P(RolaTest, DwieRoleDodawaneNaraz)
{
    Wstaw(1, 0, u"A"_s);
    Baza().StartTransakcji();
    EXPECT_EQ(NowaRola(u"PIERWSZA"_s)->Zapisz(), 2);
    int druga = -1;
    EXPECT_EQ(ZapisInnegoProgramuPrzedZatwierdzeniem([&](TQORBazaDanych& baza) {
                  // The role gets its connection through the lists, so the second program needs
                  // lists of its own.
                  auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
                  auto r = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, wykazy.get());
                  r->UstawNazwe(u"DRUGA"_s);
                  druga = r->Zapisz();
              }),
              "");
    EXPECT_EQ(druga, 3);
    EXPECT_EQ(Tekst(u"select Nazwa from Rola where RolaId = 3"_s), u"DRUGA"_s);
}

// Role 1 is the default of type 0 and role 5 of type 1. Making role 3 the default takes the flag
// from role 1 only.
TEST_P(RolaTest, JednaDomyslnaNaTypIZmianaNazwyStandardowej)
{
    Wstaw(1, 0, u"A"_s, 1, 1);
    Wstaw(3, 0, u"KIEROWNIK"_s);
    Wstaw(5, 1, u"K"_s, 1, 1);
    auto r = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, Wykazy.get());
    r->Wczytaj(3);
    r->UstawDomyslna(true);
    r->UstawNazwe(u"SZEF"_s);
    r->Zapisz();
    EXPECT_EQ(Tekst(u"select count(*) from Rola where Domyslna = 1 and Typ = 0"_s), u"1"_s);
    EXPECT_EQ(Tekst(u"select Domyslna from Rola where RolaId = 3"_s), u"1"_s);
    EXPECT_EQ(Tekst(u"select Domyslna from Rola where RolaId = 5"_s), u"1"_s);
    EXPECT_EQ(Baza().WczytajWartoscKonfiguracji(u"Wykazy"_s, u"RolaUzytkownika3"_s),
              std::optional(u"SZEF"_s));
    // Only the saved role is registered, not role 1, whose flag the same save cleared.
    EXPECT_EQ(ZmianyTabeli(TDmQORRola::TabelaZmian), QStringList{u"281:3:SZEF/0/1/1/0"_s});

    // A custom role's rename leaves the configuration alone, and so does a standard role saved unrenamed.
    Wstaw(12, 0, u"WLASNA"_s);
    auto w = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, Wykazy.get());
    w->Wczytaj(12);
    w->UstawNazwe(u"INNA"_s);
    w->Zapisz();
    w->Wczytaj(1);
    w->Zapisz();
    EXPECT_EQ(Baza().WczytajWartoscKonfiguracji(u"Wykazy"_s, u"RolaUzytkownika1"_s), std::nullopt);
    EXPECT_EQ(Tekst(u"select count(*) from Konfig where ParNazwa like 'RolaUzytkownika%'"_s), u"1"_s);
}

TEST_P(RolaTest, RolaDyktujacaDajePrawaSwoimUzytkownikom)
{
    Wstaw(2, 0, u"NADZOR"_s);
    // Both users are saved before the role dictates, so the right 200 can reach them only through
    // the role's save.
    const int brakuje = Zapisany(u"BRAK"_s, [](TDmQORUzytkownik& u) { u.UstawRole(2); });
    const int inny = Zapisany(u"INNY"_s, [](TDmQORUzytkownik& u) { u.UstawRole(3); });
    auto r = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, Wykazy.get());
    r->Wczytaj(2);
    r->UstawUprawnieniaZRoli(true);
    // A dictating role with neither 57 nor 60 would be refused with 2917, hence the log-in right.
    r->Uprawnienia << Uprawnienie::LogowanieDoProgramow << 200;
    r->Zapisz();
    auto u = Wczytany(brakuje);
    EXPECT_TRUE(u->UprawnieniaWczytane.Contains(200));
    // The role number is decoded from marker codes among the rights, so the save must have passed
    // these on too.
    EXPECT_EQ(DekodujRoleUzytkownikaZUprawnien(u->UprawnieniaWczytane), 2);
    EXPECT_FALSE(Wczytany(inny)->UprawnieniaWczytane.Contains(200));
    EXPECT_EQ(Tekst(u"select count(*) from RolaUprawnienie where RolaId = 2 and Rodzaj = 200"_s), u"1"_s);
}

// An editor holding right 1 but not right 0 saves his own role: it no longer hands him right 0, nor any other
// right he lacks; a right the role held already stays with it.
TEST_P(RolaTest, EdytorNieNadajeUprawnienKtorychNieMa)
{
    Wstaw(13, 0, u"MOJA"_s);
    Baza().ExecSQL(u"update Rola set UprawnieniaZRoli = 1 where RolaId = 13"_s);
    Baza().ExecSQL(u"insert into RolaUprawnienie (RolaId, Rodzaj) values (13, 60), (13, 200)"_s);
    const int ja = Baza().GetUzId();
    Baza().ExecSQL(u"update Uzytkownik set Rola = 13 where UzId = :U"_s, {{u"U"_s, ja}});
    // Leaves the editor 1, 3 and 60: he lacks 0, and also 200, which his role holds.
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj not in (1, 3, 60)"_s, {{u"U"_s, ja}});
    // The connection keeps its own copy of the user's rights, which the SQL above does not change.
    Baza().OdswiezDaneUzytkownika(false);
    const QString prawa = u"select count(*) from Uprawnienie where UzId = :U and Rodzaj = :R"_s;

    auto r = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, Wykazy.get());
    r->Wczytaj(13);
    EXPECT_TRUE(r->MoznaNadac(3));
    EXPECT_TRUE(r->MoznaNadac(200)) << "held by the role already";
    EXPECT_FALSE(r->MoznaNadac(Uprawnienie::AdministracjaUzytkownikow));
    r->Uprawnienia << 3;
    r->Zapisz();
    // Three of the four: 3 was added, 60 and 200 were there, 0 stayed out.
    EXPECT_EQ(
        Tekst(u"select count(*) from RolaUprawnienie where RolaId = 13 and Rodzaj in (0, 3, 60, 200)"_s),
        u"3"_s);
    EXPECT_EQ(Tekst(prawa, {{u"U"_s, ja}, {u"R"_s, Uprawnienie::AdministracjaUzytkownikow}}), u"0"_s);
    // The role dictates, so its 200 comes back to the editor although his own row was deleted
    // above.
    EXPECT_EQ(Tekst(prawa, {{u"U"_s, ja}, {u"R"_s, 200}}), u"1"_s);
    EXPECT_FALSE(Baza().GetUprawnienia().Contains(Uprawnienie::AdministracjaUzytkownikow));

    // Put into the set behind the window's back, a right the editor lacks stops the save before any write.
    for (int kod : {int(Uprawnienie::AdministracjaUzytkownikow), 5}) {
        // Loading again drops the code put in by the round before, so each is refused on its own
        // account.
        r->Wczytaj(13);
        r->Uprawnienia << kod;
        EXPECT_EQ(Kod([&r] { r->Zapisz(); }), 2801) << kod;
        EXPECT_EQ(Tekst(u"select count(*) from RolaUprawnienie where RolaId = 13 and Rodzaj = :R"_s,
                        {{u"R"_s, kod}}),
                  u"0"_s);
        EXPECT_EQ(Tekst(prawa, {{u"U"_s, ja}, {u"R"_s, kod}}), u"0"_s) << kod;
    }
}

} // namespace

// TEST_P bodies run only for a suite that is instantiated, so without this line no test above
// would run.
TRELVO_NA_OBU_SILNIKACH(RolaTest);
