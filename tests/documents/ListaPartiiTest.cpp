/*
 * Tests TQORListaPrtMag through loading, filtering, sorting, cell texts, row comparison and
 * display in a modal chooser. The TEST_P cases store rows with NowaPartia, build a list for one
 * item, set its filter fields and then call a load method; rows are read back by index, often
 * through Idy. The comparison test needs no stored data and works on rows built by hand. The
 * chooser test registers a substitute window through UstawOknoWyboruPartii and has to clear that
 * registration before its locals go out of scope.
 */
#include "tests/documents/PartieTest.h"
#include "tests/documents/PozycjeTest.h"

#include "documents/QORListaPrtMag.h"
#include "documents/QORPrtMag.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"

using namespace Qt::StringLiterals;

class ListaPartiiTest : public PartieBazaTest
{
protected:
    // Keeps the list's own order, so comparing the result checks sorting as well as which rows
    // were loaded.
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
    // Repeats number 1 under a second item; a load that ignored the item would return 1 twice
    // under filter 1.
    NowaPartia(1, {}, NowyTowar(u"T2"_s));
    struct TPrzypadek {
        int Filtr;
        QList<int> Idy;
    };
    // Filter 0 wants something left after reservations: batch 1 has 5 - 5 = 0 and drops out, batch
    // 2 keeps 5. Filter 1 still accepts batch 1, filter 3 gives only the batch with status 0, and
    // filter 4 gives all five.
    for (const auto& c : {TPrzypadek{0, {2}}, TPrzypadek{1, {1, 2, 4}}, TPrzypadek{2, {1, 2, 4, 5}},
                          TPrzypadek{3, {3}}, TPrzypadek{4, {1, 2, 3, 4, 5}}}) {
        TQORListaPrtMag l(Wykazy(), Towar());
        l.FiltrStatusu = c.Filtr;
        // A number filter of spaces alone must not narrow the result.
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
    // The list is given a pointer to the set, so the set is declared first and outlives it.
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
    // No batch is numbered Y, so the list must stay on the item it had. The later search for X
    // ignores the surrounding spaces, moves TowId to the item that owns the batches and returns
    // all five, including 2 and 4 from the linked set.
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
    // Column 5 orders by day, then KolejnyWDniu, then PMId. Batch 4 is first on 1 January; 2 and 3
    // tie with KolejnyWDniu 2, and 3 comes second although its time is an hour earlier, so the
    // time of day doesn't count. Descending order reverses ties too.
    EXPECT_EQ(Idy(l), (QList<int>{4, 2, 3, 1}));
    l.Sortuj(5, false);
    EXPECT_EQ(Idy(l), (QList<int>{1, 3, 2, 4}));
    l.Sortuj(6, true);
    // Case and outer spaces are ignored: 1, 2 and 4 tie as "abc" and fall back to PMId, ahead of
    // "Abd".
    EXPECT_EQ(Idy(l), (QList<int>{1, 2, 4, 3}));
    // Column 0 leaves the current order alone; sorting by PMId would have put 3 before 4.
    l.Sortuj(0, true);
    EXPECT_EQ(Idy(l), (QList<int>{1, 2, 4, 3}));
    EXPECT_EQ(PodajNumerKolumnyPartii(u"NrDostawy"_s), 0);
    EXPECT_EQ(PodajNumerKolumnyPartii(u"NrDost"_s), 6);
    EXPECT_EQ(PodajNumerKolumnyPartii(u"Dostepne"_s), 14);
}

TEST_P(ListaPartiiTest, OdczytWierszyITekstyKolumn)
{
    NowaPartia(3, {{u"Pozostalo"_s, 10}, {u"Rezerwacja"_s, 12.5}, {u"Dostarczono"_s, -3}, {u"Status"_s, 1},
                   {u"CenaZak"_s, 4.1234}, {u"NrDostawy"_s, u"D/1"_s}, {u"NrPartii"_s, u"P-7"_s},
                   {u"DataWazn"_s, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
                   {u"Zmiana"_s, QDateTime(QDate(2024, 3, 5), QTime(13, 5, 9))}});
    TQORListaPrtMag l(Wykazy(), Towar());
    l.Wczytaj(0, true);
    // Must stop the test here, because reads from a missing row return defaults instead of
    // failing.
    ASSERT_EQ(l.PodajLiczbe(), 1);
    // Availability may go below zero: 10 - 12.5 = -2.5. A negative delivered quantity, by
    // contrast, reads as zero.
    EXPECT_EQ(l.PodajDostepne(0), K("-2.5"));
    EXPECT_EQ(l.PodajDostarczono(0), Currency());
    EXPECT_EQ(l.PodajCeneZak(0), K("4.1234"));
    EXPECT_EQ(l.PodajDate(0).Value(), 0.0);
    const QString tow = QString::number(Towar());
    const std::pair<int, QString> komorki[] = {
        {0, {}},
        {1, tow + u"/3"_s},
        {2, QString::number(Magazyn())},
        {4, u"otwarta"_s},
        {5, {}},
        {6, u"D/1"_s},
        {7, u"P-7"_s},
        {8, {}},
        {9, FormatujCene(false, K("4.1234"))},
        {10, FormatujStawkeVat(2300, true)},
        {12, FormatujIlosc(3, false, K("10"))},
        {14, FormatujIlosc(3, false, K("-2.5"))},
        {15, TdtTools::ToString(TDateTime::FromQDateTime(QDateTime(QDate(2024, 3, 5), QTime(13, 5, 9))),
                                TdtTools::dtfDateTime)},
        {16, {}},
    };
    for (const auto& [kolumna, tekst] : komorki)
        EXPECT_EQ(l.PodajTekstKolumny(kolumna, 0), tekst) << kolumna;

    // Outside the list every reader gives its default.
    for (int zly : {-1, 1}) {
        EXPECT_EQ(l.PodajTekstKolumny(2, zly), u"-1"_s);
        EXPECT_EQ(l.PodajTekstKolumny(4, zly), u"usunięta"_s);
        // The item half comes from the list itself, so it survives without a row; only the batch
        // half becomes -1.
        EXPECT_EQ(l.PodajTekstKolumny(1, zly), tow + u"/-1"_s);
        EXPECT_EQ(l.PodajMagazyn(zly), QString());
        EXPECT_EQ(l.PodajStatus(zly), 0);
        EXPECT_EQ(l.PodajStawke(zly), -1);
        EXPECT_EQ(l.PodajPozostalo(zly), Currency());
        EXPECT_EQ(l.PodajDostepne(zly), Currency());
        EXPECT_EQ(l.PodajZmiane(zly).Value(), 0.0);
        EXPECT_EQ(l.PodajNrPartii(zly), QString());
    }
}

TEST(PorownanieListyPartii, WynikKierunekIRemisy)
{
    TQORListaPrtMag l(nullptr, 1);
    auto wiersz = [](int pm, int mag, const QString& magazyn, const char* pozostalo, const char* rezerwacja) {
        TWierszPrtMag w;
        w.PMId = pm;
        w.MagId = mag;
        w.Magazyn = magazyn;
        w.Pozostalo = K(pozostalo);
        w.Rezerwacja = K(rezerwacja);
        w.Data = TDateTime::EncodeDate(2024, 1, 1);
        return w;
    };
    const TWierszPrtMag a = wiersz(1, 1, u"Sklep"_s, "10.0004", "0");
    const TWierszPrtMag b = wiersz(2, 1, u"SKLEP"_s, "10", "0");
    const TWierszPrtMag c = wiersz(2, 2, u"Hurt"_s, "3", "1");
    // BezFlagi is the result with Rosnaco off. For column 3, "Sklep" and "SKLEP" tie, so PMId 1 <
    // 2 gives 2. For column 14, c has 3 - 1 = 2 against 10, also 2. For column 5, b and c share
    // date and PMId, so MagId decides. The unknown column 99 goes straight to PMId.
    struct TPrzypadek {
        int Kolumna;
        const TWierszPrtMag& Wiersz;
        const TWierszPrtMag& Klucz;
        int BezFlagi;
    };
    // 0 when the row is greater than the key, 2 when smaller; equal values fall to PMId, then MagId.
    for (const TPrzypadek& p : {TPrzypadek{3, a, b, 2}, TPrzypadek{3, b, a, 0}, TPrzypadek{12, a, b, 0},
                                TPrzypadek{14, c, b, 2}, TPrzypadek{5, b, c, 2}, TPrzypadek{1, c, b, 0},
                                TPrzypadek{1, b, b, 1}, TPrzypadek{99, a, b, 2}}) {
        l.Rosnaco = false;
        l.KolumnaSortowania = p.Kolumna;
        EXPECT_EQ(l.PorownajZKluczem(p.Wiersz, p.Klucz), p.BezFlagi) << p.Kolumna;
        l.Rosnaco = true;
        // Turning the flag on mirrors the result: 0 and 2 swap, while 1, for identical rows,
        // stays.
        EXPECT_EQ(l.PorownajZKluczem(p.Wiersz, p.Klucz), 2 - p.BezFlagi) << p.Kolumna;
    }
}

namespace
{
// The chooser as a test stands it in: records its steps and can fail while shown.
class TOknoWyboruZastepcze : public TOknoWyboruPartii
{
public:
    // The step list is held by reference and must outlive the window, since the destructor adds
    // the last entry.
    TOknoWyboruZastepcze(TQORListaPrtMag& lista, QStringList& kroki, bool blad)
        : FLista(lista), FKroki(kroki), FBlad(blad)
    {
    }
    ~TOknoWyboruZastepcze() override { FKroki << u"zwolnione"_s; }
    void WczytajUstawienia(const QString& klucz) override { FKroki << u"wczytaj "_s + klucz; }
    void DostosujWszystkieKontrolki() override { FKroki << u"kontrolki"_s; }
    void UstawNaPartii(int pmId) override
    {
        // Loads the list the caller passed in, which is why it holds rows once the window has
        // closed.
        FLista.Wczytaj(5, true);
        FKroki << u"partia "_s + QString::number(pmId);
    }
    void PokazModalnie() override
    {
        // Throws before recording, so a failed display leaves no "pokazane" entry.
        if (FBlad)
            throw EMException(u"przerwane"_s);
        FKroki << u"pokazane"_s;
    }
    void ZapiszUstawienia(const QString& klucz) override { FKroki << u"zapisz "_s + klucz; }

private:
    TQORListaPrtMag& FLista;
    QStringList& FKroki;
    bool FBlad;
};
} // namespace

TEST_P(ListaPartiiTest, PokazanieWOknieWyboru)
{
    NowaPartia(1);
    NowaPartia(2);
    TQORListaPrtMag l(Wykazy(), Towar());
    QStringList kroki;
    l.PokazWOknieWyboru(1); // nothing without a registered window
    bool blad = false;
    // Captures by reference, so setting blad later affects the next window created without
    // registering again.
    UstawOknoWyboruPartii([&](TQORListaPrtMag& lista) {
        return std::make_unique<TOknoWyboruZastepcze>(lista, kroki, blad);
    });
    l.PokazWOknieWyboru(2);
    EXPECT_EQ(kroki, (QStringList{u"wczytaj Okna\\ListaPartiiMag"_s, u"kontrolki"_s, u"partia 2"_s, u"pokazane"_s,
                                  u"zapisz Okna\\ListaPartiiMag"_s, u"zwolnione"_s}));
    kroki.clear();
    blad = true;
    // The exception must reach the caller, with the window still destroyed and its settings left
    // unsaved.
    EXPECT_THROW(l.PokazWOknieWyboru(-1), EMException);
    // The registered function refers to this test's locals; left in place, it would dangle after
    // the test and break the check above that expects no window.
    UstawOknoWyboruPartii({});
    EXPECT_EQ(kroki.last(), u"zwolnione"_s);
    EXPECT_FALSE(kroki.contains(u"zapisz Okna\\ListaPartiiMag"_s));
    EXPECT_EQ(Idy(l), (QList<int>{1, 2}));
    EXPECT_EQ(l.PodajTekstKolumny(7, 1), QString());
}
