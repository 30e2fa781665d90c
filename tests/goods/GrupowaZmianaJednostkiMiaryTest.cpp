/*
 * Exercises the group change of unit, pack quantity and shelf life, each switched on by its own
 * flag in the worker and held back by rules of its own. The first two tests fill the worker
 * directly, call Wykonaj and compare its counters, the goods, the tills' flags and the final
 * message. The last one starts no run: it checks that the dialog keeps OK disabled without a unit
 * and how the two number readers treat bad text.
 */
#include "goods/QORGrupowaZmianaJednostkiMiary.h"
#include "goods/ui/FmQORGrupowaZmianaJednostkiMiary.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/goods/GrupowaZmianaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class GrupowaZmianaJednostkiMiaryTest : public GrupowaZmianaTest
{
protected:
    int Jednostka(const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into JM (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        // The id belongs to the latest insert, so it is fetched before anything else is inserted.
        return Baza().PobierzAutoId();
    }
    int Kolumna(int towId, const QString& kolumna)
    {
        // SQL takes no parameter for a column name, so the name is put into the text while the id
        // is bound.
        return Liczba(u"select %1 from Towar where TowId = :T"_s.arg(kolumna), {{u"T"_s, towId}});
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaJednostkiMiaryTest);

TEST_P(GrupowaZmianaJednostkiMiaryTest, EachAttributeHasItsOwnTestLockAndTillFlag)
{
    const int szt = Jednostka(u"szt"_s);
    const int kg = Jednostka(u"kg"_s);
    // Each goods meets another rule: a central one that may not change its unit, one already at
    // both target values, a food without a weight, one with PoziomCen 0 and one with PoziomCen 1.
    // The last three are on a till, with ZmianyInne at 0.
    const int centralny = DodajTowar(u"1"_s, {{u"CKU"_s, u"C1"_s}, {u"IleWZgrzewce"_s, 6}});
    const int rowny = DodajTowar(u"2"_s, {{u"JMId"_s, szt}, {u"IleWZgrzewce"_s, 12.0004}});
    const int zywnosc = DodajTowar(u"3"_s, {{u"Zywnosc"_s, 1}, {u"Waga"_s, 0}, {u"PoziomCen"_s, 0}});
    const int naKasach = DodajTowar(u"4"_s, {{u"PoziomCen"_s, 0}});
    const int poziom1 = DodajTowar(u"5"_s, {{u"PoziomCen"_s, 1}});
    for (int id : {zywnosc, naKasach, poziom1})
        Baza().ExecSQL(u"insert into KasTow (KasaId, TowId, ZmianyInne) values (1, :T, 0)"_s, {{u"T"_s, id}});
    UstawKonfiguracje(u"ReplTow"_s, u"JM"_s, u"2"_s);
    UstawKonfiguracje(u"ReplTow"_s, u"IleWZgrzewce"_s, u"0"_s);
    auto sklep = Sklep();
    TMacSetOfIntegers zaznaczone;
    for (int id : {centralny, rowny, zywnosc, naKasach, poziom1})
        zaznaczone.Add(id);

    // Unit and pack: the central goods gets its pack alone, the 12.0004 goods is at both values already, the
    // food without a weight gets no "szt".
    TQORGrupowaZmianaJednostkiMiary obie(sklep.get(), zaznaczone);
    obie.ZmianaJm = obie.ZmianaIleWZgrzewce = true;
    obie.NowaJmId = szt;
    obie.NowaJmNazwa = u"szt"_s;
    obie.NowaIleWZgrzewce = Currency::FromInt(12);
    EXPECT_TRUE(obie.Wykonaj());
    EXPECT_EQ(Kolumna(centralny, u"IleWZgrzewce"_s), 12);
    EXPECT_EQ(
        Liczba(u"select count(*) from Towar where TowId = :T and JMId is null"_s, {{u"T"_s, centralny}}), 1);
    EXPECT_EQ(obie.IlePominietych, 1);
    // The central goods is refused the unit but takes the pack, so it isn't counted as locked. In
    // the run with the unit alone it has nothing left to take and the count becomes 1.
    EXPECT_EQ(obie.IleZablokowanych, 0);
    EXPECT_EQ(obie.IleZywnosciBezWagi, 1);
    EXPECT_EQ(Kolumna(naKasach, u"JMId"_s), szt);
    // These are naKasach and poziom1: the central goods is locked, rowny has "szt" already and the
    // food is refused it.
    EXPECT_EQ(obie.IleZmienionychJm, 2);
    EXPECT_EQ(obie.IleZmienionychIleWZgrzewce, 3);
    // Both naKasach and poziom1 took the new unit, but only the one with PoziomCen 0 has its till
    // flagged.
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 1);
    EXPECT_EQ(Liczba(u"select ZmianyInne from KasTow where TowId = :T"_s, {{u"T"_s, naKasach}}), 1);
    EXPECT_EQ(
        Komunikaty.back().Tekst.toStdString(),
        QString(
            u"Operacja zakończona.\r\n\r\nZmieniono jednostkę miary na \"szt\" dla tylu towarów: 2.\r\n"
            "Zmieniono ilość w opak. zbiorczym na 12,000 dla tylu towarów: 3.\r\n"
            "Tyle towarów pominięto: 1.\r\n"
            "Tyle towarów pominięto ze względu na to, że towar to \"żywność\" i nie ma ustawionej wagi: 1.\r\n"_s)
            .toStdString());

    // The unit alone: the central goods counts as locked; "kg" reaches the food without a weight.
    Baza().ExecSQL(u"update KasTow set ZmianyInne = 0"_s);
    TQORGrupowaZmianaJednostkiMiary jm(sklep.get(), zaznaczone);
    jm.ZmianaJm = true;
    jm.NowaJmId = kg;
    jm.NowaJmNazwa = u"kg"_s;
    EXPECT_TRUE(jm.Wykonaj());
    EXPECT_EQ(jm.IleZablokowanych, 1);
    EXPECT_EQ(Kolumna(zywnosc, u"JMId"_s), kg);
    // Now the food has taken the unit too, and its PoziomCen is 0, so its till joins that of
    // naKasach; poziom1 still isn't flagged.
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 2);

    // The pack alone never flags the tills.
    Baza().ExecSQL(u"update KasTow set ZmianyInne = 0"_s);
    TQORGrupowaZmianaJednostkiMiary paczka(&Wykazy(), zaznaczone);
    paczka.ZmianaIleWZgrzewce = true;
    paczka.NowaIleWZgrzewce = Currency::FromInt(24);
    EXPECT_TRUE(paczka.Wykonaj());
    // All five: 24 differs from what each of them holds, no lock applies without the shop, and the
    // missing weight of the food matters for the unit, not for the pack.
    EXPECT_EQ(paczka.IleZmienionychIleWZgrzewce, 5);
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 0);
}

TEST_P(GrupowaZmianaJednostkiMiaryTest, AStoppedRunKeepsTheCommittedBatchesAndReportsOnlyTheStop)
{
    Towary(150, u"TermWazn"_s, 0);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 150);
    // The stop leaves 100 of the 150 goods at 30 days and the other 50 at 0, so the run isn't one
    // transaction. The message then gives no count of what was changed.
    Postep.PrzerwijPrzy = 3;
    TQORGrupowaZmianaJednostkiMiary zmiana(&Wykazy(), zaznaczone);
    zmiana.ZmianaTermWazn = true;
    zmiana.NowyTermWazn = 30;
    EXPECT_FALSE(zmiana.Wykonaj());
    EXPECT_EQ(Liczba(u"select count(*) from Towar where TermWazn = 30"_s), 100);
    EXPECT_EQ(Komunikaty.back().Tekst, u"Operacja została przerwana!\r\n"_s);
}

TEST_P(GrupowaZmianaJednostkiMiaryTest, TheDialogRefusesAMissingUnitAndBadNumbers)
{
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(1);
    TQORGrupowaZmianaJednostkiMiary zmiana(&Wykazy(), zaznaczone);
    {
        // No unit in the dictionary: the unit ticked leaves OK disabled.
        Baza().ExecSQL(u"delete from JM"_s);
        TFmQORGrupowaZmianaJednostkiMiary okno(nullptr, zmiana);
        okno.DostosujWszystkieKontrolki();
        okno.CbZmianaJm->setChecked(true);
        okno.ZmianaKontrolki(okno.CbZmianaJm);
        okno.UstawStanKontrolek();
        EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"Ok"_s).isEnabled());
        // -1 stands for no unit chosen, and with the unit ticked CzyMoznaZatwierdzic refuses it.
        EXPECT_EQ(zmiana.NowaJmId, -1);
        EXPECT_FALSE(zmiana.CzyMoznaZatwierdzic());
    }
    // Quantities refuse what is no number or below 0; the shelf life takes a whole number or 0, silently.
    struct Przypadek {
        const char16_t* Tekst;
        // Blad is the error expected from OdczytajIlosc, 0 for none; Dni is what OdczytajTermWazn
        // returns for the same text.
        int Blad, Dni;
    };
    // The readers part ways on three texts: "abc" is error 2405 as a quantity but 0 days, "-1" is
    // error 2406 but comes back as -1 days, and "12.5" is a good quantity but, not being whole, 0
    // days. Empty text and spaces around a number are accepted by both.
    for (const Przypadek& p : {Przypadek{u"", 0, 0}, Przypadek{u" 14 ", 0, 14}, Przypadek{u"abc", 2405, 0},
                               Przypadek{u"-1", 2406, -1}, Przypadek{u"12.5", 0, 0}}) {
        EXPECT_EQ(TQORGrupowaZmianaJednostkiMiary::OdczytajTermWazn(QString::fromUtf16(p.Tekst)), p.Dni)
            << QString::fromUtf16(p.Tekst).toStdString();
        EXPECT_EQ(
            KodBledu([&] { TQORGrupowaZmianaJednostkiMiary::OdczytajIlosc(QString::fromUtf16(p.Tekst)); }),
            p.Blad)
            << QString::fromUtf16(p.Tekst).toStdString();
    }
}

} // namespace
