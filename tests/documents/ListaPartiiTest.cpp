#include "tests/documents/PartieTest.h"

#include "documents/QORListaPrtMag.h"
#include "documents/QORPrtMag.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

class ListaPartiiTest : public PartieBazaTest
{
protected:
    static QList<int> Idy(const TQORListaPrtMag& l)
    {
        QList<int> wynik;
        for (int i = 0; i < l.PodajLiczbe(); ++i)
            wynik << l.PodajPMId(i);
        return wynik;
    }
};
TRELVO_NA_OBU_SILNIKACH(ListaPartiiTest);

TEST_P(ListaPartiiTest, FiltryStanu)
{
    NowaPartia(1, {{u"Pozostalo"_s, 5}, {u"Rezerwacja"_s, 5}});
    NowaPartia(2, {{u"Pozostalo"_s, 5}});
    NowaPartia(3, {{u"Status"_s, 0}});
    NowaPartia(4, {{u"Status"_s, 2}, {u"Rezerwacja"_s, 1}});
    NowaPartia(5);
    NowaPartia(1, {}, NowyTowar(u"T2"_s));
    struct TPrzypadek {
        int Filtr;
        QList<int> Idy;
    };
    for (const auto& c : {TPrzypadek{0, {2}}, TPrzypadek{1, {1, 2, 4}}, TPrzypadek{2, {1, 2, 4, 5}},
                          TPrzypadek{3, {3}}, TPrzypadek{4, {1, 2, 3, 4, 5}}}) {
        TQORListaPrtMag l(Wykazy(), Towar());
        l.FiltrStatusu = c.Filtr;
        l.FiltrNumeruPartii = u"   "_s;
        l.Wczytaj(0, true);
        EXPECT_EQ(Idy(l), c.Idy) << c.Filtr << " " << NazwaFiltraPartii(c.Filtr).toStdString();
    }
    TQORListaPrtMag l(Wykazy(), Towar());
    EXPECT_EQ(l.PodajLiczbe(), 0);
    EXPECT_EQ(l.PodajPMId(0), -1);
    l.FiltrMagazynu = Magazyn() + 1;
    l.Wczytaj(0, true);
    EXPECT_EQ(l.PodajLiczbe(), 0);
    EXPECT_EQ(NazwaFiltraPartii(5), QString());
    EXPECT_EQ(NazwaStatusuPartii(2, false), u"zamknięta"_s);
}

TEST_P(ListaPartiiTest, UkrywaniePartiiPozycjiINumerPartii)
{
    for (int pm = 1; pm <= 5; ++pm)
        NowaPartia(pm, {{u"NrPartii"_s, u"X"_s}});
    const int inny = NowyTowar(u"T2"_s);
    TMacSetOfIntegers powiazane;
    powiazane.Add(2);
    powiazane.Add(4);
    TQORListaPrtMag l(Wykazy(), inny);
    l.PartiePozycji = &powiazane;
    l.Wczytaj(1, true);
    EXPECT_EQ(l.PodajLiczbe(), 0);
    l.TowId = Towar();
    l.Wczytaj(1, true);
    EXPECT_EQ(Idy(l), (QList<int>{1, 3, 5}));
    l.UkryjPartiePozycji = false;
    l.Wczytaj(1, true);
    EXPECT_EQ(l.PodajLiczbe(), 5);

    TQORListaPrtMag wgNumeru(Wykazy(), inny);
    wgNumeru.PartiePozycji = &powiazane;
    wgNumeru.FiltrNumeruPartii = u" Y "_s;
    wgNumeru.WczytajWgNumeruPartii(5, true);
    EXPECT_EQ(wgNumeru.TowId, inny);
    wgNumeru.FiltrNumeruPartii = u" X "_s;
    wgNumeru.WczytajWgNumeruPartii(5, true);
    EXPECT_EQ(wgNumeru.PodajLiczbe(), 5);
    EXPECT_EQ(wgNumeru.TowId, Towar());
}

TEST_P(ListaPartiiTest, SortowanieWgKolumn)
{
    const QDateTime d1(QDate(2024, 1, 1), QTime(15, 0));
    const QDateTime d2(QDate(2024, 1, 2), QTime(8, 0));
    NowaPartia(1, {{u"Data"_s, d2}, {u"KolejnyWDniu"_s, 1}, {u"NrDostawy"_s, u"abc"_s}});
    NowaPartia(2, {{u"Data"_s, d1}, {u"KolejnyWDniu"_s, 2}, {u"NrDostawy"_s, u"ABC"_s}});
    NowaPartia(3, {{u"Data"_s, d1.addSecs(-3600)}, {u"KolejnyWDniu"_s, 2}, {u"NrDostawy"_s, u"Abd"_s}});
    NowaPartia(4, {{u"Data"_s, d1}, {u"KolejnyWDniu"_s, 1}, {u"NrDostawy"_s, u" aBC "_s}});
    TQORListaPrtMag l(Wykazy(), Towar());
    l.Wczytaj(5, true);
    EXPECT_EQ(Idy(l), (QList<int>{4, 2, 3, 1}));
    l.Sortuj(5, false);
    EXPECT_EQ(Idy(l), (QList<int>{1, 3, 2, 4}));
    l.Sortuj(6, true);
    EXPECT_EQ(Idy(l), (QList<int>{1, 2, 4, 3}));
    l.Sortuj(0, true);
    EXPECT_EQ(Idy(l), (QList<int>{1, 2, 4, 3}));
    EXPECT_EQ(PodajNumerKolumnyPartii(u"NrDostawy"_s), 0);
    EXPECT_EQ(PodajNumerKolumnyPartii(u"NrDost"_s), 6);
    EXPECT_EQ(PodajNumerKolumnyPartii(u"Dostepne"_s), 14);
}
