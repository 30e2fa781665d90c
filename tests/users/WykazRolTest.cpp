// The role list window offscreen on both engines: its caption, adding only user roles, the standard roles
// never deleted, a restore refused while an active role has the name, and the rights each action needs.

#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "users/DmQORListaRol.h"
#include "users/ui/FmQORWykazRol.h"

#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The tests open the role list window on a seeded Rola table and check what it allows, what it
// asks and what it leaves in the database. SetUp writes the standard roles and replaces the
// program's message box with a recorder. A test then adds its own roles, makes a list of one role
// type with Lista and hands it to Okno, which shows a prepared window on it. From there the list's
// current row decides what the window's actions work on, so each action follows a ZnajdzElement.
class WykazRolTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it is checked again here before
        // anything is inserted.
        if (IsSkipped())
            return;
        // Ids 1 to 4 get type 0 and ids 5 to 8 type 1, so a list of either type starts with four
        // roles.
        for (int id = 1; id <= 8; ++id)
            Rola(id, id <= 4 ? 0 : 1, u"STANDARD %1"_s.arg(id));
        // Each box is kept as "k: t [f]", so one string comparison checks caption, text and flags
        // together. Odpowiedz is read when the box comes up, so a test may change it between
        // actions.
        TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& k, int f) {
            Pytania << k + u": "_s + t + u" ["_s + QString::number(f) + u']';
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        // The handler holds this fixture's address, so it has to go before the fixture does.
        TxTools::UstawObslugeMsgBox({});
        UzytkownikBazaTest::TearDown();
    }
    void Rola(int id, int typ, const QString& nazwa, int aktywna = 1)
    {
        Baza().ExecSQL(u"insert into Rola (RolaId, Typ, Nazwa, Aktywna) values (:Id, :T, :N, :A)"_s,
                       {{u"Id"_s, id}, {u"T"_s, typ}, {u"N"_s, nazwa}, {u"A"_s, aktywna}});
    }
    std::unique_ptr<TFmQORWykazRol> Okno(TDmQORListaRol& lista, int tryb)
    {
        auto okno = std::make_unique<TFmQORWykazRol>(nullptr, &lista, tryb);
        okno->Przygotuj(true);
        okno->show();
        // Keyboard focus takes effect only in the active window, so activation comes before the
        // grid is given the focus.
        QApplication::setActiveWindow(okno.get());
        okno->GrDane->setFocus();
        okno->UstawStanKontrolek();
        return okno;
    }
    TDmQORWDBase::TModul<TDmQORListaRol> Lista(int typ)
    {
        return TDmQORWDBase::Utworz<TDmQORListaRol>(nullptr, Wykazy.get(), typ);
    }
    QStringList Pytania;
    int Odpowiedz = 6;
};

TEST_P(WykazRolTest, DodawanieIUsuwanie)
{
    // The fifth role of type 0, and with id 9 the lowest one that the refusal message below still
    // lets go.
    Rola(9, 0, u"SPRZEDAWCY"_s);
    auto kasjerow = Lista(1);
    auto okno = Okno(*kasjerow, TDmQORListaElementow::TrybWyboruJednego);
    EXPECT_EQ(okno->windowTitle(), u"Wybierz rolę / znaleziono: 4"_s);
    EXPECT_FALSE(okno->CzyMoznaDodac()) << "cashier roles are never added";

    auto uzytkownikow = Lista(0);
    okno = Okno(*uzytkownikow, TDmQORListaElementow::TrybPrzegladania);
    EXPECT_EQ(okno->windowTitle(), u"Role / znaleziono: 5"_s);
    const TMSections& sekcje = okno->Header->GetSections();
    ASSERT_EQ(sekcje.GetCount(), 3);
    for (int i = 0; i < sekcje.GetCount(); ++i)
        EXPECT_EQ(sekcje.GetItem(i)->GetTitleAlignment(), Qt::AlignCenter) << i;
    // The picture is saved only when the variable names a directory; no expectation depends on it.
    if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
        okno->grab().save(katalog + u"/wykaz_rol.png"_s);
    EXPECT_TRUE(okno->CzyMoznaDodac());
    ASSERT_TRUE(uzytkownikow->ZnajdzElement(3, -1));
    // The check says yes even for standard role 3. The id limit is applied only inside
    // UsunElement, which shows the message and returns false.
    EXPECT_TRUE(okno->CzyMoznaUsunac());
    EXPECT_FALSE(okno->UsunElement());
    EXPECT_EQ(Pytania,
              QStringList{u"Nie można usunąć roli: Dla zgodności z poprzednimi wersjami programu roli o id "
                          "niższym niż 9 nie można usunąć. [48]"_s});
    ASSERT_TRUE(uzytkownikow->ZnajdzElement(9, -1));
    EXPECT_TRUE(okno->UsunElement());
    EXPECT_EQ(Pytania.last(),
              u"Role: Czy na pewno chcesz usunąć tą rolę?\nUżytkownicy mający tą rolę będą mieli "
              "ustawioną rolę domyślną. [292]"_s);
    // Deleting clears Aktywna and keeps the row.
    EXPECT_EQ(Tekst(u"select Aktywna from Rola where RolaId = 9"_s), u"0"_s);

    // Without right 1 neither adding nor deleting.
    Prawa({0, 60});
    okno = Okno(*uzytkownikow, TDmQORListaElementow::TrybPrzegladania);
    EXPECT_FALSE(okno->CzyMoznaDodac());
    // Role 3 passed this same check above, so the refusal now comes from the missing right.
    ASSERT_TRUE(uzytkownikow->ZnajdzElement(3, -1));
    EXPECT_FALSE(okno->CzyMoznaUsunac());
}

TEST_P(WykazRolTest, Przywracanie)
{
    Rola(10, 0, u"ZDUBLOWANA"_s, 0);
    Rola(11, 0, u"ZDUBLOWANA"_s);
    Rola(12, 0, u"JEDYNA"_s, 0);
    Rola(13, 0, u"JEDYNA"_s, 0);
    auto lista = Lista(0);
    // Set before the window is prepared, so that the inactive roles 10, 12 and 13 can be found in
    // the list.
    lista->FiltrAktywne = 1;
    auto okno = Okno(*lista, TDmQORListaElementow::TrybPrzegladania);
    ASSERT_TRUE(lista->ZnajdzElement(10, -1));
    // As with deleting, the check does not look at the name; the clash with active role 11 is
    // found only by PrzywrocElement.
    EXPECT_TRUE(okno->CzyMoznaPrzywrocic());
    EXPECT_FALSE(okno->PrzywrocElement());
    EXPECT_EQ(
        Pytania.last(),
        u"Rola już istnieje: Nie można przywrócić roli ponieważ jest już aktywna rola o takiej nazwie. [48]"_s);
    EXPECT_EQ(Tekst(u"select Aktywna from Rola where RolaId = 10"_s), u"0"_s);
    // Only deleted roles share the name: it comes back.
    ASSERT_TRUE(lista->ZnajdzElement(12, -1));
    EXPECT_TRUE(okno->PrzywrocElement());
    EXPECT_EQ(Tekst(u"select Aktywna from Rola where RolaId = 12"_s), u"1"_s);

    Prawa({0, 1, 60});
    okno = Okno(*lista, TDmQORListaElementow::TrybPrzegladania);
    // Role 13 now shares its name with the restored role 12, but role 10 showed that this check
    // ignores names, so only the right can turn it down.
    ASSERT_TRUE(lista->ZnajdzElement(13, -1));
    EXPECT_FALSE(okno->CzyMoznaPrzywrocic()) << "restoring needs right 294";
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(WykazRolTest);
