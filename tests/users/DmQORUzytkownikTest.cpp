// The back-office user record on both engines: defaults of a new user, normalising what was stored, the
// refusals of a save, the rows and change registrations both writes leave, and the passwords kept only as a
// hash or enciphered.

#include "users/DmQORUzytkownik.h"
#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/aesTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "tests/support/TestDatabase.h"
#include "tests/users/UzytkownikBazaTest.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Reads back from the tables what a save left, beside the record under test, so a check does not
// rest on the record's own view.
class UzytkownikTest : public UzytkownikBazaTest
{
protected:
    QList<int> Uprawnienia(int uzId)
    {
        auto q =
            Otworz(u"select Rodzaj from Uprawnienie where UzId = :Id order by Rodzaj"_s, {{u"Id"_s, uzId}});
        QList<int> w;
        for (; !q->GetEof(); q->Next())
            w << q->FieldByName(u"Rodzaj"_s).GetAsInteger();
        return w;
    }
    // The change rows of users after the given number of them.
    QStringList ZmianyOd(qsizetype od) { return ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).mid(od); }

    // The code of a refusal, or 0 when the save went through; other exceptions pass on and fail
    // the test.
    int Kod(const std::function<void()>& akcja)
    {
        try {
            akcja();
        } catch (const EQORWDError& e) {
            return e.MacCode();
        }
        return 0;
    }
};

// With no default role stored a new user gets roles 1 and 5; once the table marks defaults, he
// gets those of each type instead.
TEST_P(UzytkownikTest, NowyMaWartosciDomyslneIRoleDomyslne)
{
    auto u = Nowy();
    EXPECT_TRUE(u->CzyNowy());
    EXPECT_EQ(u->PodajIdentyfikator(), QString());
    EXPECT_TRUE(u->CzyAktywny());
    EXPECT_EQ(u->PodajNrKasjera(), 1);
    EXPECT_TRUE(u->Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow));
    EXPECT_EQ(u->PodajRole(), 1);
    EXPECT_EQ(u->PodajRoleKasjera(), 5);
    EXPECT_FALSE(u->CzyNarzuconyPrzezCentrale());
    EXPECT_EQ(u->PodajPowiazanyKontrId(), -1);

    // Types 0 and 1 each get one default, 3 and 7; role 9 shares type 1 but has no flag and must
    // not be chosen.
    Baza().ExecSQL(u"insert into Rola (RolaId, Typ, Nazwa, Domyslna) values (3, 0, 'A', 1), (7, 1, 'B', 1), "
                   "(9, 1, 'C', 0)"_s);
    auto zRolami = Nowy();
    EXPECT_EQ(zRolami->PodajRole(), 3);
    EXPECT_EQ(zRolami->PodajRoleKasjera(), 7);
}

// A user head office put on this shop is locked only in a chain's shop whose head office imposes its users,
// and the answer is asked once for the life of the record.
TEST_P(UzytkownikTest, NarzuconyPrzezCentraleTylkoWSklepieZNarzucaniem)
{
    const int zCentrali = Zapisany(u"ZCENTRALI"_s);
    const int wlasny = Zapisany(u"WLASNY"_s);
    // A value in CentrUzNSId is what tells a head office's user from the shop's own.
    Baza().ExecSQL(u"update Uzytkownik set CentrUzNSId = 7 where UzId = :Id"_s, {{u"Id"_s, zCentrali}});
    Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"NarzucacUzytkownikowNaSklepy"_s, u"1"_s);
    EXPECT_FALSE(Wczytany(zCentrali)->CzyNarzuconyPrzezCentrale()) << "not a shop of a chain";

    auto ustawienia = Ustawienia::Instalacji();
    ustawienia->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
    Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"2"_s);
    // The fixture's lists were made before these settings, so they are built and loaded again for
    // the records below to see a chain's shop.
    Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    Wykazy->WczytajWszystkieGrupy();
    // The installation settings are shared by the whole test program, so the key is taken out
    // again at once; the lists keep what they have read, as the checks below show.
    ustawienia->remove(u"Instalacja/LiczbaSklepowSieci"_s);
    EXPECT_FALSE(Wczytany(wlasny)->CzyNarzuconyPrzezCentrale()) << "the shop's own user";
    auto u = Wczytany(zCentrali);
    EXPECT_TRUE(u->CzyNarzuconyPrzezCentrale());
    // Switched off after the first answer: the record keeps it, while one loaded afterwards asks
    // again and gets false, though the column still holds 7.
    Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"NarzucacUzytkownikowNaSklepy"_s, u"0"_s);
    EXPECT_TRUE(u->CzyNarzuconyPrzezCentrale()) << "asked once for the record";
    EXPECT_FALSE(Wczytany(zCentrali)->CzyNarzuconyPrzezCentrale()) << "whatever the column holds";
}

// A shop's copy of its user reads as an own row would: the rights of that shop's copy, the roles from their
// markers when unset, and no linked contractor, whose column the copy lacks. Taken as new it saves as a user.
TEST_P(UzytkownikTest, KopiaSklepuCzytaPrawaKopii)
{
    Baza().ExecSQL(u"insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko, NrKasjera, "
                   "RolaKasjera) values (3, 10, 'KOPIA', 'Kopia sklepu', 0, null)"_s);
    // Shop 4 also has a user 10; his right 0 must not be read for shop 3's copy.
    Baza().ExecSQL(u"insert into SklepUprawnienie (SklepId, SklepUzId, Rodzaj) values (3, 10, 57), "
                   "(3, 10, 60), (4, 10, 0)"_s);
    TQORUprawnienia oczekiwane;
    oczekiwane << 57 << 60;
    // UprawnieniaWczytane keeps the rights as stored, Uprawnienia the set after
    // LogiczniePoprawUprawnienia, and the roles are decoded from the latter.
    TQORUprawnienia poprawione = oczekiwane;
    LogiczniePoprawUprawnienia(poprawione);
    for (const bool jakoNowy : {false, true}) {
        SCOPED_TRACE(jakoNowy);
        auto u = Nowy();
        u->WczytajKopieSklepu(3, 10, jakoNowy);
        EXPECT_EQ(u->PodajIdentyfikator(), u"KOPIA"_s);
        EXPECT_EQ(u->PodajNrKasjera(), 1);
        EXPECT_TRUE(u->UprawnieniaWczytane == oczekiwane);
        EXPECT_TRUE(u->Uprawnienia == poprawione);
        EXPECT_FALSE(u->Uprawnienia.Contains(Uprawnienie::AdministracjaUzytkownikow)) << "another shop's right";
        EXPECT_EQ(u->PodajRole(), DekodujRoleUzytkownikaZUprawnien(poprawione));
        EXPECT_EQ(u->PodajRoleKasjera(), DekodujRoleKasjeraZUprawnien(poprawione));
        EXPECT_EQ(u->PodajPowiazanyKontrId(), -1);
        EXPECT_EQ(u->CzyNowy(), jakoNowy);
        if (!jakoNowy) {
            EXPECT_EQ(Kod([&] { u->Zapisz(); }), 2033);
            continue;
        }
        // Taken as new, the copy goes in as an ordinary user under the id Zapisz returns, and its
        // till right goes with it.
        const int id = u->Zapisz();
        EXPECT_TRUE(Wczytany(id)->Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach));
    }
}

// What a stored row reads as: the cashier number clamped, roles left unset taken from the markers.
TEST_P(UzytkownikTest, WczytanieNormalizujeZapisaneWartosci)
{
    struct Przypadek {
        QVariant NrKasjera, Rola, RolaKasjera;
        QList<int> Kody;
        int OczekiwanyNr, OczekiwanaRola, OczekiwanaRolaKasjera;
    };
    // Cashier numbers are clamped to 1 to 999: 0 and -5 give 1, 1500 gives 999. A role that is
    // null or 0 comes from the markers (ZnacznikRoli2 gives 3, ZnacznikRoli1 gives 2, neither
    // gives 1). A null cashier role does likewise (ZnacznikKasjera1 gives 6, no marker 5), but a
    // stored 0 reads as 0, even beside ZnacznikKasjera2.
    const QList<Przypadek> przypadki{
        {0, 2, 6, {60}, 1, 2, 6},
        {1500, 2, 6, {60}, 999, 2, 6},
        {-5, 2, 6, {60}, 1, 2, 6},
        {42, 0, QVariant(), {60, Uprawnienie::ZnacznikRoli2, Uprawnienie::ZnacznikKasjera1}, 42, 3, 6},
        {42, QVariant(), QVariant(), {60, Uprawnienie::ZnacznikRoli1}, 42, 2, 5},
        {42, 0, 0, {60, Uprawnienie::ZnacznikKasjera2}, 42, 1, 0},
    };
    int n = 0;
    for (const Przypadek& p : przypadki) {
        const QString ident = u"U%1"_s.arg(++n);
        Baza().ExecSQL(
            u"insert into Uzytkownik (Identyfikator, NrKasjera, Rola, RolaKasjera) "
            "values (:Ident, :Nr, :Rola, :RolaK)"_s,
            {{u"Ident"_s, ident}, {u"Nr"_s, p.NrKasjera}, {u"Rola"_s, p.Rola}, {u"RolaK"_s, p.RolaKasjera}});
        const int id =
            Tekst(u"select UzId from Uzytkownik where Identyfikator = :I"_s, {{u"I"_s, ident}}).toInt();
        for (int kod : p.Kody)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:Id, :Kod)"_s,
                           {{u"Id"_s, id}, {u"Kod"_s, kod}});
        auto u = Wczytany(id);
        SCOPED_TRACE(ident.toStdString());
        EXPECT_EQ(u->PodajNrKasjera(), p.OczekiwanyNr);
        // The clamped number must be in the dataset's field too, not only in the getter's answer.
        EXPECT_EQ(u->Query->FieldByName(u"NrKasjera"_s).GetAsInteger(), p.OczekiwanyNr);
        EXPECT_EQ(u->PodajRole(), p.OczekiwanaRola);
        EXPECT_EQ(u->PodajRoleKasjera(), p.OczekiwanaRolaKasjera);
        // Fails only when the record reports changes and its rights differ from the loaded ones;
        // reported changes alone are let through.
        EXPECT_FALSE(u->CzySaZmiany() && u->Uprawnienia != u->UprawnieniaWczytane);
    }
}

TEST_P(UzytkownikTest, ZapisIWczytanieDajaToSamo)
{
    // The padding of the identifier and of the cashier code is there to be trimmed by the save.
    const int id = Zapisany(u"  KOWAL  "_s, [](TDmQORUzytkownik& u) {
        u.UstawNrKasjera(12);
        u.UstawKodKasjera(u" K12 "_s);
        u.UstawJezyk(u"pl"_s);
        u.UstawOpiekun(true);
        u.UstawRole(3);
        u.UstawRoleKasjera(6);
        u.Uprawnienia << Uprawnienie::ObslugaNaKasach << 200;
        u.UstawieniaPaska.GetParams().Add(u"Ikona1"_s, u"Zapisz"_s);
        u.NoweHaslo = u"Tajne-1"_s;
    });
    auto u = Wczytany(id);
    EXPECT_EQ(u->PodajIdentyfikator(), u"KOWAL"_s);
    EXPECT_EQ(u->PodajNazwisko(), u"Nazwisko KOWAL"_s);
    EXPECT_EQ(u->PodajNrKasjera(), 12);
    EXPECT_EQ(u->PodajKodKasjera(), u"K12"_s);
    EXPECT_EQ(u->PodajJezyk(), u"pl"_s);
    EXPECT_TRUE(u->CzyOpiekun());
    EXPECT_EQ(u->PodajRole(), 3);
    EXPECT_EQ(u->PodajRoleKasjera(), 6);
    EXPECT_EQ(Uprawnienia(id), (QList<int>{57, 60, 200}));
    EXPECT_FALSE(u->CzySaZmiany());
    ASSERT_NE(u->UstawieniaPaska.GetParams().Find(u"Ikona1"_s), nullptr);
    EXPECT_EQ(u->UstawieniaPaska.GetParams().Find(u"Ikona1"_s)->GetAsString(), u"Zapisz"_s);
    EXPECT_EQ(ZmianyTabeli(TDmQORUzytkownik::TabelaZmian), QStringList{u"131:%1:KOWAL"_s.arg(id)});

    // The password is only a salted hash, and the new user can log in with it.
    EXPECT_EQ(Tekst(u"select coalesce(Haslo, '') from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, id}}),
              QString());
    // The hash is salted, so it can't be compared with a fixed text; Sprawdz checks the password
    // against it.
    const QString skrot = Tekst(u"select HasloSkrot from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, id}});
    EXPECT_TRUE(TQORSkrotHasla::Sprawdz(u"Tajne-1"_s, skrot));
    EXPECT_FALSE(skrot.contains(u"Tajne-1"_s));
    EXPECT_TRUE(u->NoweHaslo.isEmpty());

    // A new user gets the two default panels.
    auto q = Otworz(u"select Rodzaj, Nazwa, T, L, H, W from Panel where UzId = :Id order by Rodzaj"_s,
                    {{u"Id"_s, id}});
    ASSERT_EQ(q->GetCount(), 2);
    // The query orders by Rodzaj, so the first row is the panel with the lower kind; only that
    // one's place is checked.
    EXPECT_EQ(q->FieldByName(u"Nazwa"_s).GetAsString(), u"Aktualności"_s);
    EXPECT_EQ(QList<int>({q->FieldByName(u"T"_s).GetAsInteger(), q->FieldByName(u"L"_s).GetAsInteger(),
                          q->FieldByName(u"H"_s).GetAsInteger(), q->FieldByName(u"W"_s).GetAsInteger()}),
              (QList<int>{1, 1, 217, 779}));

    // Only the rights differ from what was loaded; putting them back undoes the change.
    u->Uprawnienia >> 200;
    // Changes are found by comparing the current rights with the loaded ones, not by noting that
    // the set was touched.
    EXPECT_TRUE(u->CzySaZmiany());
    u->Uprawnienia << 200;
    EXPECT_FALSE(u->CzySaZmiany());

    // An update rewrites the rights, and a rename keeps the password's hash valid.
    u->UstawIdentyfikator(u"NOWAK"_s);
    u->Uprawnienia >> 200 << 201;
    u->Zapisz();
    EXPECT_EQ(Uprawnienia(id), (QList<int>{57, 60, 201}));
    // The identifier is thus no part of what is hashed; otherwise a rename would lock the user
    // out.
    EXPECT_TRUE(TQORSkrotHasla::Sprawdz(
        u"Tajne-1"_s, Tekst(u"select HasloSkrot from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, id}})));
    // Skips the registration of the insert; the update adds a single one, 134, with the new name.
    EXPECT_EQ(ZmianyOd(1), QStringList{u"134:%1:NOWAK"_s.arg(id)});
}

TEST_P(UzytkownikTest, OdmowyZapisu)
{
    const int inny = Zapisany(u"INNY"_s);
    struct Przypadek {
        const char* Opis;
        bool Aktualizacja;
        std::function<void(TDmQORUzytkownik&)> Ustaw;
        int Kod;
    };
    // A blank identifier gives 2831 and one held by another user 2832, on insert and update alike.
    // 2917 means that neither log-in (60) nor till work (57) is left: BezLogowaniaDoProgramow
    // cancels the 60 a new user starts with, so such a user needs 57. The last row saves under his
    // own identifier, which must not count as taken.
    const QList<Przypadek> przypadki{
        {"pusty identyfikator przy dodaniu", false,
         [](TDmQORUzytkownik& u) { u.UstawIdentyfikator(u"   "_s); }, 2831},
        {"pusty identyfikator przy zmianie", true,
         [](TDmQORUzytkownik& u) { u.UstawIdentyfikator(u"   "_s); }, 2831},
        {"identyfikator innego przy dodaniu", false,
         [](TDmQORUzytkownik& u) { u.UstawIdentyfikator(u"INNY"_s); }, 2832},
        {"identyfikator innego przy zmianie", true,
         [](TDmQORUzytkownik& u) { u.UstawIdentyfikator(u"INNY"_s); }, 2832},
        {"bez logowania i bez 57", false, [](TDmQORUzytkownik& u) { u.BezLogowaniaDoProgramow = true; },
         2917},
        {"bez 60 i bez 57", true, [](TDmQORUzytkownik& u) { u.Uprawnienia.Clear(); }, 2917},
        {"bez logowania z 57", false,
         [](TDmQORUzytkownik& u) {
             u.BezLogowaniaDoProgramow = true;
             u.Uprawnienia << Uprawnienie::ObslugaNaKasach;
         },
         0},
        {"własny identyfikator bez zmian", true, {}, 0},
    };
    int n = 0;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // An identifier of its own for each case, so that a clash comes only from the case's
        // Ustaw.
        const QString ident = u"U%1"_s.arg(++n);
        auto u = Nowy();
        if (p.Aktualizacja)
            u->Wczytaj(Zapisany(ident));
        else
            u->UstawIdentyfikator(ident);
        if (p.Ustaw)
            p.Ustaw(*u);
        // Counted after Zapisany, whose insert registers a change itself; a refused save must add
        // none.
        const auto zmian = ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).size();
        EXPECT_EQ(Kod([&] { u->Zapisz(); }), p.Kod);
        if (p.Kod != 0) {
            EXPECT_EQ(ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).size(), zmian);
        }
    }
    // Without log-in only till permissions are stored.
    const int kasjer = Zapisany(u"KASJER"_s, [](TDmQORUzytkownik& u) {
        u.BezLogowaniaDoProgramow = true;
        u.Uprawnienia << Uprawnienie::ObslugaNaKasach << Uprawnienie::AdministracjaUzytkownikow << 200;
    });
    EXPECT_EQ(Uprawnienia(kasjer), QList<int>{Uprawnienie::ObslugaNaKasach});
    EXPECT_EQ(Tekst(u"select Identyfikator from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, inny}}),
              u"INNY"_s);
}

// Each save registers the general 134 with the name; a change of activity adds a second row
// without it, 132 for switching off and 133 for on.
TEST_P(UzytkownikTest, AktywacjaIDezaktywacjaRejestrujaZmiany)
{
    const int id = Zapisany(u"ADAM"_s);
    auto u = Wczytany(id);
    u->UstawAktywny(false);
    u->Zapisz();
    u->Wczytaj(id);
    u->UstawAktywny(true);
    u->Zapisz();
    EXPECT_EQ(ZmianyOd(1), (QStringList{u"134:%1:ADAM"_s.arg(id), u"132:%1:"_s.arg(id),
                                        u"134:%1:ADAM"_s.arg(id), u"133:%1:"_s.arg(id)}));
}

// The logged-in user cannot take away their own administration, log-in or activity.
TEST_P(UzytkownikTest, ZalogowanyZachowujeSwojeUprawnienia)
{
    const int id = Baza().GetUzId();
    auto u = Wczytany(id);
    // What the save must resist for the logged-in user: no administration right, no log-in, no
    // activity.
    u->Uprawnienia.Clear();
    u->Uprawnienia << Uprawnienie::LogowanieDoProgramow << 200;
    u->BezLogowaniaDoProgramow = true;
    u->UstawAktywny(false);
    u->Zapisz();
    const QList<int> zapisane = Uprawnienia(id);
    // 0 comes back although it was cleared and 60 stays despite BezLogowaniaDoProgramow; other
    // rights follow the edited set, so 200 is added.
    EXPECT_EQ(zapisane, (QList<int>{0, 60, 200}));
    EXPECT_EQ(Tekst(u"select Aktywny from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, id}}), u"1"_s);
    // No 132 either: the ignored deactivation must not be registered.
    EXPECT_FALSE(ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).join(u' ').contains(u"132:"_s));
    // The connection holds the rights just saved.
    EXPECT_TRUE(Baza().GetUprawnienia().Contains(200));
    // Right 1 is not among those kept for him, so clearing it takes effect on the connection at
    // once.
    EXPECT_FALSE(Baza().GetUprawnienia().Contains(1));
}

// A failing save leaves nothing written: the row, its rights and its panels roll back together.
TEST_P(UzytkownikTest, NieudanyZapisNicNieZostawia)
{
    Zapisany(u"JEDEN"_s);
    // The save itself succeeds inside this outer transaction, and the rollback must take it back,
    // so Zapisz may not commit what it wrote on its own.
    Baza().StartTransakcji();
    auto u = Nowy();
    u->UstawIdentyfikator(u"DWA"_s);
    u->Zapisz();
    Baza().WycofTransakcji();
    EXPECT_EQ(Tekst(u"select count(*) from Uzytkownik where Identyfikator = 'DWA'"_s), u"0"_s);
    // A panel whose user is gone would show that the panels were written outside the transaction.
    EXPECT_EQ(
        Tekst(
            u"select count(*) from Panel P where not exists (select 1 from Uzytkownik U where U.UzId = P.UzId)"_s),
        u"0"_s);
}

// A prepaid password is stored whole or refused in Polish before anything is written, on both engines alike:
// SQLite would keep a cipher past its column, PostgreSQL would refuse it with its own English error.
TEST_P(UzytkownikTest, HasloPrepaidZaDlugieOdrzuconePrzedZapisem)
{
    // The two sides of the limit: 161 characters are stored and read back whole, 162 are refused.
    const QString najdluzsze(161, u'x');
    const QString zaDlugie(162, u'x');
    // Gives the message of the refusal, as the text is what is compared here, or an empty string
    // when nothing was thrown.
    const auto odmowa = [](const std::function<void()>& akcja) {
        try {
            akcja();
        } catch (const EMException& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    const QString tekst = u"Hasło do serwisu PrePaid jest za długie. Proszę podać krótsze hasło."_s;
    const QString ilu = u"select count(*) from Uzytkownik"_s;
    const QString przed = Tekst(ilu);

    auto nowy = Nowy();
    nowy->UstawIdentyfikator(u"DLUGIE"_s);
    nowy->UstawIdentPrepaid(u"PP-1"_s);
    nowy->NoweHasloPrepaid = zaDlugie;
    EXPECT_EQ(odmowa([&] { nowy->Zapisz(); }), tekst);
    EXPECT_EQ(Tekst(ilu), przed) << "no row of the refused user";
    EXPECT_TRUE(nowy->NoweHasloPrepaid.isEmpty()) << "the next save asks for it again";

    const int id = Zapisany(u"PP"_s, [&](TDmQORUzytkownik& u) {
        u.UstawIdentPrepaid(u"PP-2"_s);
        u.NoweHasloPrepaid = najdluzsze;
    });
    auto u = Wczytany(id);
    EXPECT_EQ(u->PodajHasloPrepaid(id), najdluzsze);
    // Changing the password of a stored user is a second way in and must hold the same limit.
    EXPECT_EQ(odmowa([&] { u->ZmienHasloPrepaid(zaDlugie); }), tekst);
    EXPECT_EQ(u->PodajHasloPrepaid(id), najdluzsze) << "the stored password stays";
}

TEST_P(UzytkownikTest, WzorzecDajeSwojePaneleIUstawienia)
{
    const int wzorzec =
        Zapisany(u"WZOR"_s, [](TDmQORUzytkownik& u) { u.UstawieniaPaska.GetParams().Add(u"P"_s, u"1"_s); });
    // With kind 7 inactive only kind 5 is left to copy.
    Baza().ExecSQL(u"update Panel set Aktywny = 0 where UzId = :Id and Rodzaj = 7"_s, {{u"Id"_s, wzorzec}});
    const QString panel =
        Tekst(u"select PanelId from Panel where UzId = :Id and Rodzaj = 5"_s, {{u"Id"_s, wzorzec}});
    // Hung on the template's panel, so the copy must carry it over to the new user's own panel.
    Baza().ExecSQL(u"insert into PanelParam (PanelId, ParNazwa, ParWartosc) values (:P, 'Zrodlo', 'x')"_s,
                   {{u"P"_s, panel.toInt()}});
    TMConfig narzedzia;
    narzedzia.GetParams().Add(u"Zakladka"_s, u"2"_s);
    // Stored under the template's id; the copy is read back below under the new user's id.
    Baza().ZapiszKonfiguracjeDoZasob(narzedzia, 1067, wzorzec);

    const int id = Zapisany(u"KOPIA"_s, [&](TDmQORUzytkownik& u) { u.WzorzecUzId = wzorzec; });
    // One panel, where a user without a template gets two: the template's active panels replace
    // the default ones.
    EXPECT_EQ(Tekst(u"select count(*) from Panel where UzId = :Id"_s, {{u"Id"_s, id}}), u"1"_s);
    EXPECT_EQ(Tekst(u"select PP.ParWartosc from PanelParam PP join Panel P on P.PanelId = PP.PanelId "
                    "where P.UzId = :Id"_s,
                    {{u"Id"_s, id}}),
              u"x"_s);
    TMConfig wczytane;
    Baza().WczytajKonfiguracjeZZasob(wczytane, 1067, id);
    ASSERT_NE(wczytane.GetParams().Find(u"Zakladka"_s), nullptr);
    auto u = Wczytany(id);
    EXPECT_NE(u->UstawieniaPaska.GetParams().Find(u"P"_s), nullptr);
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(UzytkownikTest);
