// The converter's list of files to import and the texts of import lines.

#include "tests/exchange/EdiTest.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
class ListaEdi : public EdiTest
{
protected:
    QStringList Nazwy(const TDmQOREDI& edi)
    {
        QStringList n;
        for (const TPlikListyEDI& p : edi.DSLista)
            n << p.Sciezka.value_or(QString());
        return n;
    }
};

TRELVO_NA_OBU_SILNIKACH(ListaEdi);

TEST_P(ListaEdi, PlikListyISortowanie)
{
    auto edi = UtworzEdi();
    edi->PlikListy = QStringLiteral(TRELVO_TEST_DATA "/edi/lista.txt");
    edi->WczytajListePlikow();
    EXPECT_TRUE(edi->MoznaWskazacPlik);
    EXPECT_EQ(edi->FiltrPliku, u"Pliki EDI (*.edi)|*.edi"_s);
    EXPECT_EQ(edi->KatalogPoczatkowy, u"C:\\EDI"_s);
    // Lower-case keys and group names count; a row without NazwaZb or Sciezka is dropped, and so is an
    // unknown key's.
    ASSERT_EQ(edi->DSLista.size(), 3u);
    EXPECT_EQ(Nazwy(*edi), (QStringList{u"/tmp/a.edi"_s, u"/tmp/b2.edi"_s, u"/tmp/b.edi"_s}));
    const TPlikListyEDI& a = edi->DSLista[0];
    EXPECT_EQ(a.NIPWystawcy, u"111"_s);
    EXPECT_EQ(a.NazwaWystawcy, u"Żabka"_s);
    EXPECT_EQ(a.Magazyn, u"Główny"_s);
    EXPECT_FALSE(a.Data.has_value());
    EXPECT_EQ(edi->DSLista[2].NrDok, u"FV 2"_s);
    // An unclosed group keeps those before it.
    EXPECT_FALSE(edi->DSLista[1].TypDok.has_value());

    const struct {
        int Kolumna;
        bool Malejaco;
        QStringList Kolejnosc;
    } przypadki[] = {
        // Equal names by date; descending reverses both.
        {0, false, {u"/tmp/a.edi"_s, u"/tmp/b2.edi"_s, u"/tmp/b.edi"_s}},
        {0, true, {u"/tmp/b.edi"_s, u"/tmp/b2.edi"_s, u"/tmp/a.edi"_s}},
        // Shop numbers as numbers: 10 after 9.
        {3, false, {u"/tmp/b2.edi"_s, u"/tmp/a.edi"_s, u"/tmp/b.edi"_s}},
        {2, false, {u"/tmp/a.edi"_s, u"/tmp/b2.edi"_s, u"/tmp/b.edi"_s}},
        // Out of range: the issuer's name, rows without one first.
        {9, false, {u"/tmp/b2.edi"_s, u"/tmp/b.edi"_s, u"/tmp/a.edi"_s}},
    };
    for (const auto& p : przypadki) {
        edi->KolumnaSortowania = p.Kolumna;
        edi->SortowanieMalejace = p.Malejaco;
        edi->SortujListe();
        EXPECT_EQ(Nazwy(*edi), p.Kolejnosc) << p.Kolumna << p.Malejaco;
    }
    EXPECT_EQ(edi->KolumnaSortowania, 7);
}

TEST_P(ListaEdi, TekstyLiniiImportu)
{
    const TSeparatorDziesietny separator(QLocale::c());
    auto edi = UtworzEdi();
    TLiniaEDI l;
    l.Cena = Currency::FromInt(10);
    l.Stawka = 2300;
    l.Ilosc = Currency::FromInt(3);
    l.Kody = u"111;222"_s;
    EXPECT_EQ(edi->TekstKodow(l), u"111..."_s);
    EXPECT_EQ(edi->TekstCeny(l, true), u"10.00"_s);
    edi->CenyBrutto = true;
    EXPECT_EQ(edi->TekstCeny(l, true), u"12.30"_s);
    edi->WartosciBrutto = false;
    EXPECT_EQ(edi->TekstWartosci(l, true), u"30.00"_s);
    EXPECT_EQ(edi->TekstStawki(TLiniaEDI(), true), QString());

    // A line in packs of the goods card.
    l.TowId = 5;
    l.IleWZgrzewce = Currency::FromInt(12);
    l.PrzelicznikZKartyTowaru = 5;
    edi->CenyBrutto = false;
    EXPECT_EQ(edi->TekstIlosci(l, &TLiniaEDI::Ilosc, true), u"3 x 12"_s);
    EXPECT_EQ(edi->TekstIlosci(l, &TLiniaEDI::Ilosc, false), u"3"_s);
    EXPECT_EQ(edi->TekstCeny(l, true), u"10.00 za zgrzewkę"_s);
    l.PrzelicznikZKartyTowaru = 6;
    EXPECT_EQ(edi->TekstIlosci(l, &TLiniaEDI::Ilosc, true), u"3"_s);

    TLiniaEDI zWartosci;
    zWartosci.Wartosc = Currency::FromInt(100);
    zWartosci.Ilosc = Currency();
    EXPECT_EQ(edi->TekstCeny(zWartosci, true), QString());
    zWartosci.Ilosc = Currency::FromInt(4);
    EXPECT_EQ(edi->TekstCeny(zWartosci, true), u"25.00"_s);

    // Net 0.33 times 1.5 is 0.495; made gross before rounding it is 0.61, not 0.62 from 0.50.
    TLiniaEDI zCeny;
    zCeny.Cena = Currency::FromDouble(0.33);
    zCeny.Ilosc = Currency::FromDouble(1.5);
    zCeny.Stawka = 2300;
    edi->WartosciBrutto = true;
    EXPECT_EQ(edi->TekstWartosci(zCeny, true), u"0.61"_s);

    // A value over a quantity and a price times a quantity are rounded to the grosz once, made net or gross
    // or not: 10.00 / 1.63 is 6.13497 and 1.99 x 0.505 is 1.00495, not 6.14 and 1.01 by way of four places;
    // at 23 % the net 1.08 / 1.63 is 0.81498 gross and the gross 4.10 / 1.63 is 2.04499 net.
    const struct {
        std::optional<Currency> Cena, Wartosc;
        const char* Ilosc;
        bool Brutto, PokazBrutto;
        QString Tekst;
    } doGrosza[] = {
        {std::nullopt, Currency::FromInt(10), "1.63", false, false, u"6.13"_s},
        {std::nullopt, Currency::FromInt(10), "1.63", true, true, u"6.13"_s},
        {std::nullopt, *Currency::FromString(u"1.08"), "1.63", false, true, u"0.81"_s},
        {std::nullopt, *Currency::FromString(u"4.10"), "1.63", true, false, u"2.04"_s},
        {*Currency::FromString(u"1.99"), std::nullopt, "0.505", false, false, u"1.00"_s},
    };
    for (const auto& p : doGrosza) {
        TLiniaEDI l;
        l.Cena = p.Cena;
        l.Wartosc = p.Wartosc;
        l.Ilosc = *Currency::FromString(QString::fromLatin1(p.Ilosc));
        l.Stawka = 2300;
        l.CenaBrutto = l.WartoscBrutto = p.Brutto;
        edi->CenyBrutto = edi->WartosciBrutto = p.PokazBrutto;
        EXPECT_EQ(p.Cena ? edi->TekstWartosci(l, true) : edi->TekstCeny(l, true), p.Tekst)
            << p.Ilosc << " " << p.Brutto << p.PokazBrutto;
    }
}
} // namespace
