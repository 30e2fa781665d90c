// Issuing server orders to chosen devices after the operator decides about waiting ones, on both engines.

#include "config/DmQORWDWykazy.h"
#include "devices/QORListaZlecenSerKas.h"
#include "devices/QORZlecenieSerKas.h"
#include "devices/WystawZleceniaSerKas.h"
#include "devices/ZegarSerwera.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Drives WystawZleceniaSerKas over three devices, the second of which already has a waiting export
// order, and checks what is left in the database. SetUp stores that order and installs a handler
// that answers the question about it from Odpowiedz and notes the wording in Pytania. Results are
// read from the orders in KasPar, through Status and LiczbaZlecen, and from the changes registered
// in Zmiana. One test goes through the three answers; the other makes an order fail and expects
// the whole call to be undone.
class WystawZleceniaTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        for (int i = 0; i < 3; ++i) {
            Baza().ExecSQL(u"insert into Kasa (Numer, Nazwa) values (:N, 'K')"_s, {{u"N"_s, i + 1}});
            // Read right after the insert, because the automatic id belongs to the latest one.
            Kasy.Add(Baza().PobierzAutoId());
        }
        // One waiting export order on the second device.
        TQORZlecenieSerKas z(Kasy.GetValues(1), 1, 0, QString());
        z.Wyslij(Baza(), TQORZlecenieSerKas::StWyslane, nullptr);
        Oczekujace = z.ZlecId;
        Poprzedni = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int f) {
            Pytania << t + u"|"_s + c + u"|"_s + QString::number(f);
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        // A skipped SetUp saved no earlier handler, so there is none to put back.
        if (!IsSkipped())
            TxTools::UstawObslugeMsgBox(Poprzedni);
        Wykazy.reset();
        BazaTest::TearDown();
    }
    int Status(int kasaId, const QString& id)
    {
        // Only the device matters here, as Wczytaj looks the order up by its id; -1, which no case
        // expects, stands for an order not found.
        TQORZlecenieSerKas z(kasaId, 0, 0, QString());
        return z.Wczytaj(Baza(), id, false) ? z.Status : -1;
    }
    int LiczbaZlecen()
    {
        // A bare underscore in LIKE matches any character, so it is escaped: names beginning with
        // _Z count, while XZ1 would not.
        return Otworz(u"select count(*) from KasPar where ParNazwa like '!_Z%' escape '!'"_s)
            ->GetFields()
            .GetField(0)
            ->GetAsInteger();
    }

    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
    TMacSetOfIntegers Kasy;
    QString Oczekujace;
    int Odpowiedz = TxTools::idNo;
    QStringList Pytania;
    TxTools::TObslugaMsgBox Poprzedni;
};

TRELVO_NA_OBU_SILNIKACH(WystawZleceniaTest);

TEST_P(WystawZleceniaTest, OdpowiedzDecydujeOOczekujacych)
{
    TMConfig konfiguracja;
    konfiguracja.AddParam(u"RodzajTransmisji"_s, u"2"_s);
    struct Przypadek {
        int Odpowiedz;
        int StatusOczekujacego;
        int NoweZlecenia;
    };
    // Cancel throws and leaves the waiting order alone, No keeps it and adds three, and Yes moves
    // it to status 7 and adds three as well.
    for (const Przypadek& p : {Przypadek{TxTools::idCancel, 1, 0}, Przypadek{TxTools::idNo, 1, 3},
                               Przypadek{TxTools::idYes, 7, 3}}) {
        SCOPED_TRACE(p.Odpowiedz);
        Baza().ExecSQL(u"delete from Zmiana"_s);
        // Order ids count per device, so another device's order made in the same millisecond has the same
        // name as the waiting one.
        Baza().ExecSQL(u"delete from KasPar where not (KasaId = :K and ParNazwa = :Z)"_s,
                       {{u"K"_s, Kasy.GetValues(1)}, {u"Z"_s, u"_Z"_s + Oczekujace}});
        Pytania.clear();
        Odpowiedz = p.Odpowiedz;
        QStringList zlecenia;
        if (p.Odpowiedz == TxTools::idCancel)
            EXPECT_THROW(WystawZleceniaSerKas(Wykazy.get(), 1, Kasy, zlecenia, &konfiguracja, 0, QString()),
                         EQORPrzerwanie);
        else
            WystawZleceniaSerKas(Wykazy.get(), 1, Kasy, zlecenia, &konfiguracja, 0, QString());
        ASSERT_EQ(Pytania.size(), 1);
        EXPECT_EQ(Pytania[0],
                  u"Są już oczekujące zlecenia eksportu dla wybranych urządzeń.\r\nCzy unieważnić teraz te "
                  "wcześniejsze zlecenia?|Co z wcześniejszymi zleceniami?|35"_s);
        EXPECT_EQ(Status(Kasy.GetValues(1), Oczekujace), p.StatusOczekujacego);
        EXPECT_EQ(zlecenia.size(), p.NoweZlecenia);
        // The waiting order's row stays even when it is called off, so the total is 1 after Cancel
        // and 4 after No or Yes.
        EXPECT_EQ(LiczbaZlecen(), 1 + p.NoweZlecenia);
        EXPECT_EQ(ZmianyTabeli(6).size(), p.NoweZlecenia);
        if (p.NoweZlecenia > 0) {
            EXPECT_EQ(ZmianyTabeli(6).first(), u"543:%1:WSZYST_T"_s.arg(Kasy.GetValues(0)));
        }
        // Put the waiting order back for the next answer.
        Baza().ExecSQL(u"update KasPar set ParWartosc = 'W;E' where KasaId = :K and ParNazwa = :Z"_s,
                       {{u"K"_s, Kasy.GetValues(1)}, {u"Z"_s, u"_Z"_s + Oczekujace}});
    }
}

TEST_P(WystawZleceniaTest, BladWycofujeWszystkieZleceniaIRejestracje)
{
    // The third device may hold one parameter row only, which it has: its order fails to store.
    const QString trzecia = QString::number(Kasy.GetValues(2));
    Baza().ExecSQL(u"create unique index JednaNaKase on KasPar (KasaId) where KasaId = "_s + trzecia);
    Baza().ExecSQL(u"insert into KasPar (KasaId, ParNazwa, ParWartosc) values ("_s + trzecia +
                   u", 'X', 'x')"_s);
    Baza().ExecSQL(u"delete from Zmiana"_s);
    QStringList zlecenia;
    EXPECT_ANY_THROW(WystawZleceniaSerKas(Wykazy.get(), 2, Kasy, zlecenia, nullptr, 0, QString()));
    EXPECT_TRUE(Pytania.isEmpty()) << "no sales import was waiting";
    // The one left is the waiting order from SetUp; the row named X does not begin with _Z and is
    // not counted.
    EXPECT_EQ(LiczbaZlecen(), 1);
    EXPECT_TRUE(ZmianyTabeli(6).isEmpty());
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
}

} // namespace
