#include "goods/QORGrupowaZmianaKodCN.h"
#include "goods/QORTowAkcyza.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "tests/goods/GrupowaZmianaTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class GrupowaZmianaKodCNTest : public GrupowaZmianaTest
{
protected:
    QString Kod(int towId)
    {
        const auto kursor =
            Baza().GetPolaczenie().Otworz(u"select KodCN from Towar where TowId = :T"_s, {{u"T"_s, towId}});
        QVariantList w;
        return kursor->Nastepny(w) ? TMField::NaTekst(w[0]) : u"?"_s;
    }
    int Znacznik(int towId)
    {
        return Liczba(u"select Akcyzowy from Towar where TowId = :T"_s, {{u"T"_s, towId}});
    }
    QStringList Pozycje(int towId)
    {
        const auto kursor = Baza().GetPolaczenie().Otworz(
            u"select Kolejnosc, KodCN, GrAkcId from TowAkcyza where TowId = :T order by Kolejnosc"_s,
            {{u"T"_s, towId}});
        QStringList wynik;
        QVariantList w;
        while (kursor->Nastepny(w))
            wynik << u"%1:%2:%3"_s.arg(TMField::NaCalkowita(w[0]))
                         .arg(TMField::NaTekst(w[1]))
                         .arg(TMField::NaCalkowita(w[2]));
        return wynik;
    }
    void Pozycja(int towId, int kolejnosc, const QString& kod)
    {
        Baza().ExecSQL(u"insert into TowAkcyza (TowId, Kolejnosc, GrAkcId, KodCN, IleAkcJM, Sklad, CenaMax) "
                       "values (:T, :K, 1, :C, 1, 1, 1)"_s,
                       {{u"T"_s, towId}, {u"K"_s, kolejnosc}, {u"C"_s, kod}});
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaKodCNTest);

TEST_P(GrupowaZmianaKodCNTest, TheCodeIsNeverClearedOnExciseGoodsAndAChangeAloneRewritesItemZero)
{
    const int zwykly = DodajTowar(u"1"_s, {{u"KodCN"_s, u"1111"_s}, {u"Akcyzowy"_s, 0}});
    const int oznaczony = DodajTowar(u"2"_s, {{u"KodCN"_s, u"2222"_s}, {u"Akcyzowy"_s, 1}});
    const int zPozycja = DodajTowar(u"3"_s, {{u"KodCN"_s, u"3333"_s}, {u"Akcyzowy"_s, 0}});
    const int usluga = DodajTowar(u"4"_s, {{u"KodCN"_s, u"4444"_s}, {u"TypTowaru"_s, 2}});
    const int prepaid = DodajTowar(u"5"_s, {{u"KodCN"_s, u"5555"_s}, {u"TypTowaru"_s, 3}});
    Pozycja(zPozycja, 0, u"3333"_s);
    Pozycja(oznaczony, 0, u"2222"_s);
    Pozycja(oznaczony, 1, u"2299"_s);
    TMacSetOfIntegers zaznaczone;
    for (int id : {zwykly, oznaczony, zPozycja, usluga, prepaid})
        zaznaczone.Add(id);

    TQORGrupowaZmianaKodCN wyczysc(&Wykazy(), zaznaczone);
    wyczysc.ZmianaKodu = true;
    EXPECT_TRUE(wyczysc.Wykonaj());
    EXPECT_EQ(Kod(zwykly), u""_s);
    EXPECT_EQ(Kod(oznaczony), u"2222"_s);
    EXPECT_EQ(Kod(zPozycja), u"3333"_s);
    EXPECT_EQ(Kod(usluga), u"4444"_s);
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\n\r\nWykonano zmianę kodu CN dla tylu towarów: 1\r\n"
              "pominięto: 4\r\n\r\n"_s);

    // A new code: the goods take it, their item 0 too, later items keep theirs; services stay as they are.
    TQORGrupowaZmianaKodCN nowy(&Wykazy(), zaznaczone);
    nowy.ZmianaKodu = true;
    nowy.NowyKodCN = u"22030010"_s;
    EXPECT_TRUE(nowy.Wykonaj());
    EXPECT_EQ(nowy.IleZmienionychKodow, 3);
    EXPECT_EQ(Pozycje(oznaczony), (QStringList{u"0:22030010:1"_s, u"1:2299:1"_s}));
    EXPECT_EQ(Pozycje(zPozycja), (QStringList{u"0:22030010:1"_s}));
    EXPECT_EQ(Kod(prepaid), u"5555"_s);
}

TEST_P(GrupowaZmianaKodCNTest, TheMarkingNeedsACodeAndWritesExactlyTheChosenComponents)
{
    const int bezKodu = DodajTowar(u"1"_s, {{u"KodCN"_s, u""_s}, {u"Akcyzowy"_s, 0}});
    const int zKodem = DodajTowar(u"2"_s, {{u"KodCN"_s, u"2203"_s}, {u"Akcyzowy"_s, 0}});
    const int juzZestaw = DodajTowar(u"3"_s, {{u"KodCN"_s, u"2204"_s}, {u"Akcyzowy"_s, 2}});
    Pozycja(juzZestaw, 0, u"1"_s);
    Pozycja(juzZestaw, 4, u"9"_s);
    TMacSetOfIntegers zaznaczone;
    for (int id : {bezKodu, zKodem, juzZestaw})
        zaznaczone.Add(id);

    TQORGrupowaZmianaKodCN zmiana(&Wykazy(), zaznaczone);
    zmiana.ZmianaZnacznika = true;
    zmiana.NowyZnacznik = 2;
    for (const char16_t* kod : {u"2203 00 10", u"2204 21", u"9999"}) {
        TQORTowAkcyza& s = *zmiana.PodajSkladnik(zmiana.DodajSkladnik(-1));
        s.UstawKodCN(QString::fromUtf16(kod));
        s.UstawGrAkcId(7);
    }
    QString opis;
    EXPECT_FALSE(zmiana.PodajOpisZmian(opis));
    EXPECT_EQ(opis,
              u"Zmiana znacznika towar akcyzowy na ZESTAW\r\n\r\nZmiany w zestawie akcyzowym towaru."_s);
    EXPECT_TRUE(zmiana.Wykonaj());
    // No code and none given: refused the marking, and so no items.
    EXPECT_EQ(Znacznik(bezKodu), 0);
    EXPECT_TRUE(Pozycje(bezKodu).isEmpty());
    EXPECT_EQ(Znacznik(zKodem), 2);
    // Two components chosen: the third item of the list is not written.
    EXPECT_EQ(Pozycje(zKodem), (QStringList{u"0:22030010:7"_s, u"1:220421:7"_s}));
    // Already a set of two: its composition is the chosen one now, its marking not counted.
    EXPECT_EQ(Pozycje(juzZestaw), (QStringList{u"0:22030010:7"_s, u"1:220421:7"_s}));
    EXPECT_EQ(zmiana.IleZmienionychZnacznikow, 1);

    // A set of five with two items filled is incomplete.
    TQORGrupowaZmianaKodCN piec(&Wykazy(), zaznaczone);
    piec.ZmianaZnacznika = true;
    piec.NowyZnacznik = 5;
    piec.PodajSkladnik(piec.DodajSkladnik(-1))->UstawKodCN(u"1"_s);
    EXPECT_TRUE(piec.PodajOpisZmian(opis));
    EXPECT_TRUE(opis.endsWith(u"dla któregoś składnika zestawu akcyzowego."_s));
    // "tak" without any component and without leave to keep excise goods without a group.
    TQORGrupowaZmianaKodCN tak(&Wykazy(), zaznaczone);
    tak.ZmianaZnacznika = true;
    tak.NowyZnacznik = 1;
    EXPECT_TRUE(tak.PodajOpisZmian(opis));
    EXPECT_TRUE(opis.endsWith(u"\r\n\r\nWykryto brak wskazania kodu CN lub grupy akcyzowej dla towaru."_s));
    tak.BezGrupyDozwolone = true;
    EXPECT_FALSE(tak.PodajOpisZmian(opis));
}

TEST_P(GrupowaZmianaKodCNTest, LockedGoodsLeaveTheCallersSet)
{
    const int a = DodajTowar(u"1"_s, {{u"CKU"_s, u"C1"_s}, {u"KodCN"_s, u"1"_s}});
    const int b = DodajTowar(u"2"_s, {{u"CKU"_s, u"C2"_s}, {u"KodCN"_s, u"1"_s}});
    const int c = DodajTowar(u"3"_s, {{u"KodCN"_s, u"1"_s}});
    UstawKonfiguracje(u"ReplTow"_s, u"Akcyzowy"_s, u"2"_s);
    auto sklep = Sklep();
    TMacSetOfIntegers zaznaczone;
    for (int id : {a, b, c})
        zaznaczone.Add(id);
    TQORGrupowaZmianaKodCN zmiana(sklep.get(), zaznaczone);
    zmiana.ZmianaKodu = true;
    zmiana.NowyKodCN = u"2"_s;
    EXPECT_TRUE(zmiana.Wykonaj());
    EXPECT_EQ(zaznaczone.GetCount(), 1);
    EXPECT_TRUE(zaznaczone.Contains(c));
    EXPECT_EQ(Kod(a), u"1"_s);
    EXPECT_EQ(Kod(c), u"2"_s);
    EXPECT_TRUE(Komunikaty.back().Tekst.contains(u"Pominięto tyle towarów z blokadą centralną: 2\r\n"_s));
}

} // namespace
