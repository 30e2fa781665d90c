// Service orders of a device stored among its KasPar rows, on both engines, with a fixed clock so that
// orders share one server millisecond.

#include "devices/QORListaZlecenSerKas.h"
#include "devices/QORZlecenieSerKas.h"
#include "devices/ZegarSerwera.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

const TDateTime Chwila = TDateTime::EncodeDate(2026, 3, 10) + TDateTime::EncodeTime(7, 5, 0, 250).Value();
const QString Stempel = u"20260310070500250"_s;

class ZlecenieTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        UstawZegarSerweraKas([](TQORBazaDanych&) { return Chwila; });
        Baza().ExecSQL(u"insert into Kasa (Numer, Nazwa) values (1, 'K')"_s);
        KasaId = Baza().PobierzAutoId();
    }
    void TearDown() override
    {
        UstawZegarSerweraKas({});
        BazaTest::TearDown();
    }

    QString Wartosc(const QString& nazwa)
    {
        auto q = Otworz(u"select ParWartosc from KasPar where KasaId = :Id and ParNazwa = :N"_s,
                        {{u"Id"_s, KasaId}, {u"N"_s, nazwa}});
        return q->IsEmpty() ? u"brak"_s : q->FieldByName(u"ParWartosc"_s).GetAsString();
    }

    void Wstaw(const QString& nazwa, const QString& wartosc)
    {
        Baza().ExecSQL(u"insert into KasPar (KasaId, ParNazwa, ParWartosc) values (:Id, :N, :W)"_s,
                       {{u"Id"_s, KasaId}, {u"N"_s, nazwa}, {u"W"_s, wartosc}});
    }

    int KasaId = -1;
};

TRELVO_NA_OBU_SILNIKACH(ZlecenieTest);

TEST_P(ZlecenieTest, ZleceniaWJednejMilisekundzieDostajaKolejneNumery)
{
    // A name that only an unescaped "_" would take for an order of the same stamp.
    Wstaw(u"xZ"_s + Stempel + u"0000005"_s, u"W;T"_s);
    TMConfig parametry;
    parametry.AddParam(u"Port"_s, u"COM1"_s);
    parametry.AddParam(u"Ukryty"_s, u"x"_s)->SetVisible(false);
    parametry.AddParam(u"  "_s, u"pusty"_s);

    TQORZlecenieSerKas a(KasaId, 7, 12, u"Ab;c"_s + QString(80, u'x'));
    a.Wyslij(Baza(), TQORZlecenieSerKas::StWyslane, &parametry);
    TQORZlecenieSerKas b(KasaId, 1, 0, QString());
    b.Wyslij(Baza(), TQORZlecenieSerKas::StUSerwera, nullptr);
    EXPECT_EQ(a.ZlecId, Stempel + u"0000000"_s);
    EXPECT_EQ(b.ZlecId, Stempel + u"0000001"_s);
    EXPECT_EQ(Wartosc(u"_Z"_s + a.ZlecId),
              u"W;S;;0;"_s + Stempel + u";12;Abc"_s + QString(61, u'x') + u";0;;0"_s);
    EXPECT_EQ(Wartosc(u"_P"_s + a.ZlecId + u"_Port"_s), u"COM1"_s);
    EXPECT_EQ(Otworz(u"select count(*) from KasPar where ParNazwa like '!_P%' escape '!'"_s)
                  ->GetFields()
                  .GetField(0)
                  ->GetAsInteger(),
              1)
        << "hidden and unnamed parameters stay out";

    try {
        a.Wyslij(Baza(), TQORZlecenieSerKas::StWyslane, nullptr);
        FAIL();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2027);
    }
    TQORZlecenieSerKas c(KasaId, 0, 0, QString());
    try {
        c.Wyslij(Baza(), TQORZlecenieSerKas::StPotwierdzone, nullptr);
        FAIL();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2028);
    }
}

TEST(NaglowekZlecenia, OdczytIZapis)
{
    struct Przypadek {
        QString Tekst;
        int Status, Typ, Numer, Parametr, Licznik;
        bool Alarm;
        QString ParametrTekst;
    };
    const std::vector<Przypadek> przypadki{
        {u"f;p;12;1;20260310070500250;3;Tekst;1;Opis;4"_s, 5, 3, 12, 3, 4, true, u"Tekst"_s},
        {u"Q;X;;0"_s, 6, 0, -1, 0, 0, false, QString()},
        {u" i ; l ;abc;0;;x;;0;;-3"_s, 7, 8, -1, 0, 0, false, QString()},
        {QString(), 6, 0, -1, 0, 0, false, QString()},
    };
    for (const Przypadek& p : przypadki) {
        const TNaglowekZleceniaSerKas n = DekodujNaglowekZlecenia(p.Tekst);
        SCOPED_TRACE(p.Tekst.toStdString());
        EXPECT_EQ(n.Status, p.Status);
        EXPECT_EQ(n.Typ, p.Typ);
        EXPECT_EQ(n.Numer, p.Numer);
        EXPECT_EQ(n.Parametr, p.Parametr);
        EXPECT_EQ(n.Licznik, p.Licznik);
        EXPECT_EQ(n.Alarm, p.Alarm);
        EXPECT_EQ(n.ParametrTekst, p.ParametrTekst);
    }
    const TNaglowekZleceniaSerKas pelny = DekodujNaglowekZlecenia(przypadki[0].Tekst);
    EXPECT_EQ(ZakodujNaglowekZlecenia(pelny), u"F;P;12;1;20260310070500250;3;Tekst;1;Opis;4"_s);
    TNaglowekZleceniaSerKas n;
    n.Status = 0;
    n.Typ = 9;
    n.Opis = u"a;b"_s;
    EXPECT_TRUE(ZakodujNaglowekZlecenia(n).startsWith(u"W;T;;0;"_s));
    EXPECT_TRUE(ZakodujNaglowekZlecenia(n).endsWith(u";0;ab;0"_s));
}

TEST_P(ZlecenieTest, WczytanieKomunikatyIUniewaznienie)
{
    const QString id2 = Stempel + u"0000000"_s, id3 = Stempel + u"0000001"_s;
    Wstaw(u"_Z"_s + id2, u"A;E;;0;20260101000000000;0;;0;;0"_s);
    Wstaw(u"_Z"_s + id3, u"S;I;;0;20260101000000000;0;;0;;0"_s);
    Wstaw(u"_K"_s + id3 + u"_2"_s, u"w uwaga "_s);
    Wstaw(u"_K"_s + id3 + u"_1"_s, u"Eblad"_s);
    Wstaw(u"_W"_s + id3, u"17"_s);

    TQORZlecenieSerKas z(KasaId, 0, 0, QString());
    EXPECT_FALSE(z.Wczytaj(Baza(), Stempel + u"0000009"_s, true));
    int wynik = -1;
    ASSERT_TRUE(z.Wczytaj(Baza(), id3, true, &wynik));
    EXPECT_EQ(wynik, 17);
    ASSERT_EQ(z.Komunikaty.size(), 2);
    EXPECT_EQ(z.Komunikaty[0].Rodzaj, TQORKomunikatZleceniaSerKas::Blad);
    EXPECT_EQ(z.Komunikaty[1].Rodzaj, TQORKomunikatZleceniaSerKas::Ostrzezenie);
    EXPECT_EQ(z.Komunikaty[1].Tekst, u"uwaga"_s);

    int typ = -1;
    EXPECT_FALSE(UniewaznijZlecenie(Baza(), KasaId, id3, typ));
    EXPECT_EQ(Wartosc(u"_Z"_s + id3), u"S;I;;0;20260101000000000;0;;0;;0"_s);
    EXPECT_TRUE(UniewaznijZlecenie(Baza(), KasaId, id2, typ));
    EXPECT_EQ(typ, 1);
    EXPECT_EQ(Wartosc(u"_Z"_s + id2), u"I;E;;0;"_s + Stempel + u";0;;0;;0"_s);
}

TEST_P(ZlecenieTest, ListaWybieraTrybemIUniewaznia)
{
    for (int i = 0; i < 45; ++i)
        Wstaw(u"_Z"_s + Stempel + QString::number(i).rightJustified(7, u'0'),
              (i % 2 ? u"W;P"_s : u"A;T"_s) + u";;0;20260101000000000"_s);
    Wstaw(u"_z"_s + Stempel + u"0000100"_s, u"A;P"_s);
    Wstaw(u"_Z"_s + Stempel + u"000010"_s, u"A;P"_s);
    Wstaw(u"_Z"_s + Stempel + u"0000101"_s, u"F;P"_s);

    TQORListaZlecenSerKas lista(Baza());
    lista.KasaId = KasaId;
    lista.Tryb = 5;
    lista.Typy = {0, 3};
    lista.Wczytaj();
    ASSERT_EQ(lista.PodajLiczbe(), 2) << "the first waiting one of each type";
    EXPECT_EQ(lista.PodajZlecId(0), Stempel + u"0000000"_s);
    EXPECT_EQ(lista.PodajZlecId(1), Stempel + u"0000100"_s);
    EXPECT_EQ(lista.PodajZlecId(2), QString());
    EXPECT_EQ(lista.PodajZlecId(-1), QString());

    lista.Tryb = 7;
    lista.Wczytaj();
    EXPECT_EQ(lista.PodajLiczbe(), 46);
    EXPECT_TRUE(lista.UniewaznijWszystkie());
    lista.Wczytaj();
    EXPECT_EQ(lista.PodajLiczbe(), 0);
    EXPECT_FALSE(lista.UniewaznijWszystkie());
    EXPECT_FALSE(Baza().GetCzyWTransakcji());

    lista.Tryb = 9;
    lista.Wczytaj();
    EXPECT_EQ(lista.PodajLiczbe(), 47);
}

TEST_P(ZlecenieTest, DwaPolaczeniaWJednymStemplePiszaRozneNumery)
{
    auto druga = Db().NowePolaczenie();
    auto pisz = [this](TQORBazaDanych& baza) {
        for (int i = 0; i < 100; ++i) {
            TQORZlecenieSerKas z(KasaId, 0, 0, QString());
            z.Wyslij(baza, TQORZlecenieSerKas::StWyslane, nullptr);
        }
    };
    std::thread watek([&] { pisz(*druga); });
    pisz(Baza());
    watek.join();
    auto q = Otworz(
        u"select count(distinct ParNazwa) as Rozne, count(*) as Wszystkie from KasPar where KasaId = :Id"_s,
        {{u"Id"_s, KasaId}});
    EXPECT_EQ(q->GetFields().GetField(0)->GetAsInteger(), 200);
    EXPECT_EQ(q->GetFields().GetField(1)->GetAsInteger(), 200);
}

} // namespace
