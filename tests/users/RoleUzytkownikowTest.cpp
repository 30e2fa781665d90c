// A role's rights carried over to its users, and deactivating and restoring roles, on both engines.

#include "users/RoleUzytkownikow.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"
#include "tests/users/UzytkownikBazaTest.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Fixture that writes roles and users straight into the tables and reads the result back as short
// strings. Rola and Uzytkownik set the scene, the role functions under test run on Baza(), and
// Kody and Role show what ended up in the database, so the tests never rely on a record object's
// own view.
class RoleUzytkownikowTest : public UzytkownikBazaTest
{
protected:
    // The caller picks the role id, so a test can name the role in later calls. A role given no
    // codes has no rows in RolaUprawnienie.
    void Rola(int id, int typ, bool domyslna, bool dyktuje, const QList<int>& kody = {})
    {
        Baza().ExecSQL(
            u"insert into Rola (RolaId, Typ, Nazwa, Domyslna, UprawnieniaZRoli) values (:Id, :Typ, "
            ":Nazwa, :D, :U)"_s,
            {{u"Id"_s, id},
             {u"Typ"_s, typ},
             {u"Nazwa"_s, u"R%1"_s.arg(id)},
             {u"D"_s, domyslna ? 1 : 0},
             {u"U"_s, dyktuje ? 1 : 0}});
        for (int kod : kody)
            Baza().ExecSQL(u"insert into RolaUprawnienie (RolaId, Rodzaj) values (:Id, :Kod)"_s,
                           {{u"Id"_s, id}, {u"Kod"_s, kod}});
    }
    // A stored user of the roles holding exactly these codes.
    int Uzytkownik(const QString& ident, int rola, int rolaKasjera, const QList<int>& kody)
    {
        const int id = Zapisany(ident, [&](TDmQORUzytkownik& u) {
            u.UstawRole(rola);
            u.UstawRoleKasjera(rolaKasjera);
        });
        // Clears whatever rights rows the save wrote, so that the user holds exactly `kody`. An
        // empty list leaves him without a single row, which is the case PUSTY needs.
        Baza().ExecSQL(u"delete from Uprawnienie where UzId = :Id"_s, {{u"Id"_s, id}});
        for (int kod : kody)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:Id, :Kod)"_s,
                           {{u"Id"_s, id}, {u"Kod"_s, kod}});
        return id;
    }
    // Codes in ascending order joined by commas, so {60, 150} reads "60,150" and a user without
    // rows gives an empty string.
    QString Kody(int uzId)
    {
        auto q =
            Otworz(u"select Rodzaj from Uprawnienie where UzId = :Id order by Rodzaj"_s, {{u"Id"_s, uzId}});
        QStringList w;
        for (; !q->GetEof(); q->Next())
            w << q->FieldByName(u"Rodzaj"_s).GetAsString();
        return w.join(u',');
    }
    QString Role(int uzId)
    {
        return Tekst(
            u"select cast(Rola as varchar(10)) || '/' || cast(RolaKasjera as varchar(10)) from Uzytkownik "
            "where UzId = :Id"_s,
            {{u"Id"_s, uzId}});
    }
};

TEST_P(RoleUzytkownikowTest, PrawaRoliPrzepisaneUzytkownikom)
{
    // Each user differs from the target set {60, 200} in one way: 200 missing, already equal, no
    // rows, two codes too many, or a different role.
    const int brakuje = Uzytkownik(u"BRAK"_s, 3, 5, {60});
    const int rowny = Uzytkownik(u"ROWNY"_s, 3, 5, {60, 200});
    const int bezWierszy = Uzytkownik(u"PUSTY"_s, 3, 5, {});
    const int nadmiar = Uzytkownik(u"NADMIAR"_s, 3, 5, {60, 200, 201, 400});
    const int innaRola = Uzytkownik(u"INNA"_s, 4, 5, {60});
    // Saving the users above has already registered changes. The count taken here lets mid(zmian)
    // below show only what the carry-over adds.
    const auto zmian = ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).size();
    TQORUprawnienia uprawnienia;
    uprawnienia << 60 << 200;

    // The test holds the transaction itself around this call, whereas DezaktywujRole below is
    // called without one.
    Baza().StartTransakcji();
    PrzepiszUprawnieniaRoliUzytkownikom(Baza(), 3, false, uprawnienia);
    Baza().KoniecTransakcji();
    EXPECT_EQ(Kody(brakuje), u"60,200"_s);
    EXPECT_EQ(Kody(rowny), u"60,200"_s);
    EXPECT_EQ(Kody(bezWierszy), u""_s) << "a member without rows keeps his empty set";
    // Of the two extra codes 201 is taken away and 400 stays.
    EXPECT_EQ(Kody(nadmiar), u"60,200,400"_s) << "codes beyond 306 left alone";
    EXPECT_EQ(Kody(innaRola), u"60"_s);
    // Only the users whose rows really changed are registered. ROWNY, PUSTY and INNA leave no
    // entry.
    EXPECT_EQ(ZmianyTabeli(TDmQORUzytkownik::TabelaZmian).mid(zmian),
              (QStringList{u"134:%1:BRAK"_s.arg(brakuje), u"134:%1:NADMIAR"_s.arg(nadmiar)}));
}

TEST_P(RoleUzytkownikowTest, DezaktywacjaPrzenosiDoRoliDomyslnej)
{
    // Role 2 is the default for Typ 0 and dictates {60, 150}. Role 6 is the only one of Typ 1 and
    // is not a default, so that type has no default to fall back on.
    Rola(2, 0, true, true, {60, 150});
    Rola(3, 0, false, false);
    Rola(6, 1, false, false);
    const int zRoli3 = Uzytkownik(u"TRZY"_s, 3, 6, {60});
    const int zRoli2 = Uzytkownik(u"DWA"_s, 2, 5, {60});
    DezaktywujRole(Baza(), 3);
    // Only the ordinary role moves, from 3 to 2; cashier role 6 is untouched until it is
    // deactivated itself.
    EXPECT_EQ(Role(zRoli3), u"2/6"_s);
    EXPECT_EQ(Kody(zRoli3), u"60,150"_s);
    EXPECT_EQ(Kody(zRoli2), u"60,150"_s) << "every user of the dictating default role";
    EXPECT_EQ(Tekst(u"select Aktywna from Rola where RolaId = 3"_s), u"0"_s);

    // A cashier role moves its users to role 5 when no cashier role is default, and copies no rights.
    DezaktywujRole(Baza(), 6);
    EXPECT_EQ(Role(zRoli3), u"2/5"_s);
    EXPECT_EQ(Kody(zRoli3), u"60,150"_s);

    // The default role itself keeps its users; restoring brings nobody back.
    DezaktywujRole(Baza(), 2);
    EXPECT_EQ(Role(zRoli2), u"2/5"_s);
    PrzywrocRole(Baza(), 3);
    EXPECT_EQ(Tekst(u"select Aktywna from Rola where RolaId = 3"_s), u"1"_s);
    EXPECT_EQ(Role(zRoli3), u"2/5"_s);
    // One 282 for each deactivation in the order of the calls, then one 283 for the restored role
    // 3.
    EXPECT_EQ(ZmianyTabeli(27), (QStringList{u"282:3:"_s, u"282:6:"_s, u"282:2:"_s, u"283:3:"_s}));
}

TEST_P(RoleUzytkownikowTest, RolaCentralnaUzytkownikaSklepu)
{
    Rola(4, 0, true, false);
    Baza().ExecSQL(
        u"insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Rola, RolaKasjera) values "
        "(7, 1, 'A', 11, 12), (7, 2, 'B', 13, 12)"_s);
    // Shop role 11 leads to central role 3 and 12 to 6, while 13 has 0 and so leads to none.
    Baza().ExecSQL(u"insert into SklepRola (SklepId, SklepRolaId, CentrRolaId, Typ) values (7, 11, 3, 0), "
                   "(7, 12, 6, 1), (7, 13, 0, 0)"_s);
    struct Przypadek {
        int SklepUzId, Typ, Oczekiwana;
    };
    // User 1 resolves through the mapping to 3 and 6. User 2 has role 13, mapped to 0, and gets
    // the default role 4. User 9 is not in the replica: he gets 4 for Typ 0, and 5 for Typ 1,
    // where no default role exists.
    for (const Przypadek& p : QList<Przypadek>{{1, 0, 3}, {1, 1, 6}, {2, 0, 4}, {9, 0, 4}, {9, 1, 5}})
        EXPECT_EQ(PodajCentralnaRoleUzytkownikaSklepu(Wykazy.get(), 7, p.SklepUzId, p.Typ), p.Oczekiwana)
            << p.SklepUzId << "/" << p.Typ;
}

} // namespace

// A TEST_P suite yields no running tests until it is instantiated, so a new fixture needs a line
// like this one.
TRELVO_NA_OBU_SILNIKACH(RoleUzytkownikowTest);
