// The questions before a user is saved, on both engines, through the message-box answerer and the password
// window hook: each declined question stops the save with the silent abort and points at its field, a
// cancelled password window keeps nothing, and the steps ask only where their conditions hold.

#include "framework/QORPrzerwanie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "users/DmQORUzNaSklep.h"
#include "users/SprawdzenieZapisuUzytkownika.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Fixture that answers the windows from a script and keeps a record of them. Odpowiedzi and Haslo
// say what the user would reply; Okna, Teksty and Hasla collect what was shown, and Pole the
// control that was focused. Sprawdz runs one attempt at the check and turns the silent abort into
// false.
class SprawdzenieZapisuTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        // A skip in the base SetUp does not leave this method by itself. Without the return the
        // code below would go on to use the database.
        if (IsSkipped())
            return;
        // The answer is looked up by caption. A caption not listed gets 6 (Yes), so a test needs
        // to name only the questions it declines with 7 (No).
        TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& k, int f) {
            Okna << k + u'|' + QString::number(f);
            Teksty << t;
            return Odpowiedzi.value(k, 6);
        });
        // Records "identifier:context" for each window, then replies with Haslo, where nullopt
        // plays a cancelled window.
        TQORBazaDanych::UstawOknoZmianyHasla(
            [this](TQORBazaDanych&, const QString& ident, TQORKontekstZmianyHasla k) {
                Hasla << ident + u':' + QString::number(k);
                return Haslo;
            });
        // The insert and the reading of its id belong together. Another insert on the same
        // connection in between could make PobierzAutoId return the wrong id.
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot) values ('Sklep', 'S')"_s);
        Sklep = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into Sklep (SklepId) values (:S)"_s, {{u"S"_s, Sklep}});
    }
    void TearDown() override
    {
        // Both hooks are static and capture `this`, so they must go before the fixture is
        // destroyed; left in place they would call into a dead object.
        TxTools::UstawObslugeMsgBox({});
        TQORBazaDanych::UstawOknoZmianyHasla({});
        UzytkownikBazaTest::TearDown();
    }
    // True when the save may go on; the focused control in Pole.
    bool Sprawdz(TDmQORUzytkownik& u, const QString& jezyk = {})
    {
        // The records are emptied at each call, so expectations describe the latest attempt alone.
        // Odpowiedzi and Haslo stay in force until the test changes them.
        Okna.clear();
        Teksty.clear();
        Hasla.clear();
        Pole.clear();
        try {
            SprawdzZapisUzytkownika(u, jezyk, u"PL"_s, [this](const QString& k) { Pole = k; });
        } catch (const EQORPrzerwanie&) {
            // Only the silent abort counts as a stopped save. Any other exception passes through
            // and fails the test.
            return false;
        }
        return true;
    }
    // An unsaved user of the fixture's shop whose rights are just `kody`; whatever the new record
    // started with is cleared first.
    TDmQORWDBase::TModul<TDmQORUzNaSklep> NaSklep(const QString& ident, std::initializer_list<int> kody)
    {
        auto u = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, Wykazy.get());
        u->UstawIdentyfikator(ident);
        u->UstawSklepId(Sklep);
        u->Uprawnienia.Clear();
        for (int k : kody)
            u->Uprawnienia << k;
        return u;
    }
    int Sklep = -1;
    QStringList Okna, Teksty, Hasla;
    QMap<QString, int> Odpowiedzi;
    std::optional<QString> Haslo = u"haslo"_s;
    QString Pole;
};

TEST_P(SprawdzenieZapisuTest, HasloNowegoUzytkownika)
{
    auto u = Nowy();
    u->UstawIdentyfikator(u"NOWY"_s);
    EXPECT_TRUE(Sprawdz(*u));
    EXPECT_EQ(Hasla, QStringList{u"NOWY:1"_s});
    EXPECT_EQ(u->NoweHaslo, u"haslo"_s);
    // Asked again at every attempt; a cancelled window stops the save and keeps nothing.
    Haslo = std::nullopt;
    // The first attempt left a password in the record. It is emptied here so that the check below
    // proves the cancelled window stored nothing.
    u->NoweHaslo.clear();
    EXPECT_FALSE(Sprawdz(*u));
    EXPECT_EQ(Hasla.size(), 1);
    EXPECT_TRUE(u->NoweHaslo.isEmpty());
    EXPECT_TRUE(Okna.isEmpty());

    // A prepaid identifier without a password: said, then asked in the prepaid context.
    Haslo = u"pp"_s;
    // The same reply "pp" serves both windows that follow, the new user's (context 1) and the
    // prepaid one (context 3).
    u->UstawIdentPrepaid(u"KARTA"_s);
    EXPECT_TRUE(Sprawdz(*u));
    EXPECT_EQ(Okna, QStringList{u"Brak hasła|48"_s});
    EXPECT_EQ(Teksty, QStringList{u"Proszę podać hasło do serwisu PrePaid."_s});
    EXPECT_EQ(Hasla, (QStringList{u"NOWY:1"_s, u"NOWY:3"_s}));
    EXPECT_EQ(u->NoweHasloPrepaid, u"pp"_s);
    // Once there, not asked again.
    EXPECT_TRUE(Sprawdz(*u));
    EXPECT_EQ(Hasla, QStringList{u"NOWY:1"_s});
}

TEST_P(SprawdzenieZapisuTest, ReplikaIAdministratorSklepu)
{
    // The replica row carries a password hash, which is why linking to it spares the password
    // window.
    Baza().ExecSQL(u"insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, HasloSkrot) values "
                   "(:S, 5, 'OLA', 'skrot')"_s,
                   {{u"S"_s, Sklep}});
    // Right 0 keeps the administrator question away, so the linking question is the only window
    // here.
    auto ola = NaSklep(u"OLA"_s, {0, 60});
    Odpowiedzi[u"Utworzyć wiązanie"_s] = 7;
    EXPECT_FALSE(Sprawdz(*ola));
    EXPECT_EQ(Okna, QStringList{u"Utworzyć wiązanie|36"_s});
    // Declining leaves the record unlinked, and so the next attempt asks again.
    EXPECT_EQ(ola->PodajSklepUzId(), -1);
    Odpowiedzi.clear();
    EXPECT_TRUE(Sprawdz(*ola));
    EXPECT_EQ(ola->PodajSklepUzId(), 5);
    EXPECT_TRUE(Hasla.isEmpty()) << "the replica user's password is taken over";
    EXPECT_TRUE(Sprawdz(*ola));
    EXPECT_EQ(Okna, QStringList{}) << "linked: not asked again";

    // Without right 0 and no other active administrator in the shop: the warning question.
    auto ewa = NaSklep(u"EWA"_s, {60});
    Odpowiedzi[u"Użytkownicy"_s] = 7;
    EXPECT_FALSE(Sprawdz(*ewa));
    EXPECT_EQ(Okna, QStringList{u"Użytkownicy|308"_s});
    // Once stored, OLA is an active user with right 0 in the same shop, and EWA passes without the
    // warning.
    ola->Zapisz();
    EXPECT_TRUE(Sprawdz(*ewa));
    EXPECT_TRUE(Okna.isEmpty());
}

TEST_P(SprawdzenieZapisuTest, NumerIKodKasjera)
{
    // The clash is set up with an inactive cashier: he still counts as holding the number and the
    // card code.
    const int stary = Zapisany(u"STARY"_s, [](TDmQORUzytkownik& u) {
        u.Uprawnienia << Uprawnienie::ObslugaNaKasach;
        u.UstawNrKasjera(4);
        u.UstawKodKasjera(u"K1"_s);
        u.UstawAktywny(false);
    });
    // The save itself accepts the duplicate number and code. Only SprawdzZapisUzytkownika asks
    // about them.
    const int id = Zapisany(u"KASJER"_s, [](TDmQORUzytkownik& u) {
        u.Uprawnienia << Uprawnienie::ObslugaNaKasach;
        u.UstawNrKasjera(4);
        u.UstawKodKasjera(u"K1"_s);
    });
    auto u = Wczytany(id);
    Odpowiedzi[u"Używany numer kasjera"_s] = 7;
    EXPECT_FALSE(Sprawdz(*u));
    EXPECT_EQ(Pole, u"EdNrKasjera"_s);
    // The inactive holder is marked USUNIĘTY, and his name follows in brackets.
    EXPECT_EQ(
        Teksty.value(0),
        u"Uwaga!\r\nNumer kasjera 4 jest już używany przez innego kasjera:\r\n[%1] STARY USUNIĘTY (Nazwisko "
        u"STARY)"
        "\r\nMoże to powodować błędne transmisje listy kasjerów na kasy, np. pominięcie któregoś kasjera.\r\n"
        "Czy pomimo to zapisać dane użytkownika?"_s.arg(stary));
    // The assignment replaces the whole map, so the number question now gets the default 6 and the
    // check reaches the card code, which is declined in turn.
    Odpowiedzi = {{u"Używany kod karty"_s, 7}};
    EXPECT_FALSE(Sprawdz(*u));
    EXPECT_EQ(Okna, (QStringList{u"Używany numer kasjera|308"_s, u"Używany kod karty|308"_s}));
    EXPECT_EQ(Pole, u"EdKodKasjera"_s);
    Odpowiedzi.clear();
    EXPECT_TRUE(Sprawdz(*u));

    // Without till service neither is asked.
    u->Uprawnienia >> Uprawnienie::ObslugaNaKasach;
    EXPECT_TRUE(Sprawdz(*u));
    EXPECT_TRUE(Okna.isEmpty());

    // A shop user's caption names its shop.
    auto a = NaSklep(u"A"_s, {0, 57});
    // Both shop users have right 0 so that the administrator question does not mix with the
    // cashier questions. Right 57 makes them cashiers.
    a->UstawNrKasjera(3);
    a->UstawKodKasjera(u"K3"_s);
    a->NoweHaslo = u"x"_s;
    const int idA = a->Zapisz();
    auto b = NaSklep(u"B"_s, {0, 57});
    b->UstawNrKasjera(3);
    b->UstawKodKasjera(u"K3"_s);
    // The shop's id is part of the caption, so the key of the answer has to be built with it; the
    // plain caption would not match.
    Odpowiedzi[u"Używany numer kasjera SklepId[%1]"_s.arg(Sklep)] = 7;
    EXPECT_FALSE(Sprawdz(*b));
    EXPECT_EQ(Okna.last(), u"Używany numer kasjera SklepId[%1]|308"_s.arg(Sklep));
    EXPECT_TRUE(Teksty.last().contains(u"[%1] A\r\nMoże"_s.arg(idA))) << "a cashier without a name: no brackets";
    // Cloned into another shop: the number is still asked about, the card code no more.
    Odpowiedzi.clear();
    EXPECT_TRUE(Sprawdz(*b));
    // The number and the card code, both answered with the default 6.
    EXPECT_EQ(Okna.size(), 2);
    b->SklonowanyNaInnySklep = true;
    EXPECT_TRUE(Sprawdz(*b));
    EXPECT_EQ(Okna, QStringList{u"Używany numer kasjera SklepId[%1]|308"_s.arg(Sklep)});
}

TEST_P(SprawdzenieZapisuTest, ZmianaJezykaWlasnegoRekordu)
{
    // The record of the user logged in to the database. The box about the language only informs,
    // and the save goes on.
    auto ja = Wczytany(Baza().GetUzId());
    ja->UstawJezyk(u"EN"_s);
    EXPECT_TRUE(Sprawdz(*ja, u"PL"_s));
    EXPECT_EQ(Okna, QStringList{u"Zmiana języka|64"_s});
    // Lower-case "pl" counts as the program's "PL", so the comparison does not depend on case.
    ja->UstawJezyk(u"pl"_s);
    EXPECT_TRUE(Sprawdz(*ja, u"EN"_s));
    EXPECT_TRUE(Okna.isEmpty()) << "back to the program's language";
    // The same change in another user's record shows nothing.
    const int inny = Zapisany(u"INNY"_s);
    auto u = Wczytany(inny);
    u->UstawJezyk(u"EN"_s);
    EXPECT_TRUE(Sprawdz(*u, u"PL"_s));
    EXPECT_TRUE(Okna.isEmpty());
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(SprawdzenieZapisuTest);
