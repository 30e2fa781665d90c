/*
 * Tests how document lines turn the lots held on them into link rows and calls on the lot service.
 * The first fixture installs a recorder that logs the calls and writes the links to RozPrtMag, so
 * a test can compare both the order of calls and the rows left behind. The second fixture runs a
 * similar receipt through the real lot unit and looks at the lot tables. In both, the service is
 * installed after the base SetUp and taken out before the base TearDown, because the document code
 * holds it by a plain pointer.
 */
#include "documents/CzesciDokumentu.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/QORStanRemTowar.h"
#include "documents/QORStanyRemanentu.h"
#include "documents/UslugiPartiiMagazynowych.h"
#include "tests/documents/PozycjeTest.h"

using namespace Qt::StringLiterals;

namespace
{

// The lot unit as a test needs it: links written to RozPrtMag, lots of fixed data, every call recorded.
class PartieTestowe : public TQORUslugiPartii
{
public:
    // The default number format keeps six significant digits and no trailing zeros, so 10.0000 is
    // logged as 10 and 4.5000 as 4.5. The expected strings depend on this.
    static QString Liczba(Currency x) { return QString::number(x.ToDouble()); }
    explicit PartieTestowe(TQORBazaDanych& baza) : Baza(baza) {}
    bool CzyPracaZPartiami(TDmQORWDWykazy*) override { return true; }
    bool CzySaProfilePrtMag() override { return true; }
    // Profile 9 stands for a lot outside the open period; the numbering test gives it to one goods
    // item through ObslugaPartii.
    bool CzyPartieWOkresieOtwartym(int profil) override { return profil != 9; }
    bool WczytajPartie(int, int pmId, TDanePartiiMagazynowej& dane) override
    {
        // An id that the test has not put into Partie is reported as not found, and dane keeps
        // what the caller had in it.
        if (!Partie.contains(pmId))
            return false;
        dane = Partie.value(pmId);
        return true;
    }
    int ZalozPartieDostawy(int, int, Currency cenaZak, int, TDateTime, int, const QString&, TDateTime, bool,
                           int, int, TDateTime, bool*) override
    {
        // Founding hands out the same id 500 each time, so a second founding looks like the re-use
        // of the first lot. Of the arguments only the purchase price is logged.
        Wywolania.append(u"Zaloz "_s + Liczba(cenaZak));
        return 500;
    }
    void DodajPowiazaniePartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc, Currency ilosc,
                               TDateTime) override
    {
        // The call is logged before the statement runs, so the log shows the request even when the
        // insert fails.
        Wywolania.append(u"Dodaj %1 %2 %3"_s.arg(pmId).arg(znaczenie).arg(Liczba(ilosc)));
        Baza.ExecSQL(u"insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt)\r\n"
                     "values (:T, :P, :Z, :D, :K, :I)"_s,
                     {{u"T"_s, towId},
                      {u"P"_s, pmId},
                      {u"Z"_s, znaczenie},
                      {u"D"_s, dokId},
                      {u"K"_s, kolejnosc},
                      {u"I"_s, QVariant::fromValue(ilosc)}});
    }
    void UsunPowiazaniePartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc) override
    {
        Wywolania.append(u"Usun %1 %2"_s.arg(pmId).arg(znaczenie));
        // Meanings 0 and 2 are deleted together, whichever of them was asked for. Another meaning
        // fills both parameters with itself, so 5 becomes in (5, 5) and touches nothing else.
        const bool stan = znaczenie == 0 || znaczenie == 2;
        Baza.ExecSQL(
            u"delete from RozPrtMag where TowId = :T and PMId = :P and DokId = :D and Kolejnosc = :K\r\n"
            "and Znaczenie in (:Z1, :Z2)"_s,
            {{u"T"_s, towId},
             {u"P"_s, pmId},
             {u"D"_s, dokId},
             {u"K"_s, kolejnosc},
             {u"Z1"_s, stan ? 0 : znaczenie},
             {u"Z2"_s, stan ? 2 : znaczenie}});
    }
    void ZmienIloscPowiazaniaPartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc,
                                    Currency ilosc) override
    {
        Wywolania.append(u"Zmien %1 %2 %3"_s.arg(pmId).arg(znaczenie).arg(Liczba(ilosc)));
        // The meaning must match exactly here, unlike in the delete. When no row matches, nothing
        // is changed and no link is created.
        Baza.ExecSQL(u"update RozPrtMag set IloscPrt = :I\r\n"
                     "where TowId = :T and PMId = :P and Znaczenie = :Z and DokId = :D and Kolejnosc = :K"_s,
                     {{u"T"_s, towId},
                      {u"P"_s, pmId},
                      {u"Z"_s, znaczenie},
                      {u"D"_s, dokId},
                      {u"K"_s, kolejnosc},
                      {u"I"_s, QVariant::fromValue(ilosc)}});
    }
    void DodajSzczegolPartii(int, int pmId, int typDanych, const QString& tekst) override
    {
        Wywolania.append(u"Szczegol %1 %2 %3"_s.arg(pmId).arg(typDanych).arg(tekst));
    }
    void PrzeliczPartie(int, int pmId, bool, bool, bool) override
    {
        // Only the request is noted. No stock is recounted, so tests on this fixture check links
        // and calls, not what is left of a lot.
        Wywolania.append(u"Przelicz %1"_s.arg(pmId));
    }
    void OdswiezNaglowkiPartiiDokumentu(int) override { Wywolania.append(u"Naglowki"_s); }

    // Held by reference: the database must outlive the recorder, which is why TearDown frees the
    // recorder before the base class cleans up.
    TQORBazaDanych& Baza;
    // The lots that WczytajPartie knows, by PMId. A test fills it before the lines ask for a lot.
    QHash<int, TDanePartiiMagazynowej> Partie;
    QStringList Wywolania;
};

class PowiazaniaPartiiTest : public PozycjeTest
{
protected:
    void SetUp() override
    {
        PozycjeTest::SetUp();
        // A skip in the base SetUp does not leave this function by itself, so it is checked before
        // anything is built on the database.
        if (IsSkipped())
            return;
        FPartie = std::make_unique<PartieTestowe>(Baza());
        UstawUslugiPartii(FPartie.get());
        // The lines' own lot calls are watched here; the lot settlement after the save stays out.
        struct TBezRozliczenia : TCzesciDokumentu {
            void RozliczDokumentPoZapisie(TDmQORDokument&, int, int, int, const TMacSetOfIntegers*) override {}
        };
        UstawCzesciDokumentu(std::make_shared<TBezRozliczenia>());
    }
    void TearDown() override
    {
        // Both registrations are cleared before the recorder is destroyed; otherwise the document
        // code would be left with a pointer to a freed object.
        UstawCzesciDokumentu(nullptr);
        UstawUslugiPartii(nullptr);
        FPartie.reset();
        PozycjeTest::TearDown();
    }
    PartieTestowe& Partie() { return *FPartie; }
    // Gives the calls logged since the last request and empties the log. A bare call therefore
    // discards the noise of the preparation before the save under test.
    QStringList Wywolania()
    {
        QStringList w = FPartie->Wywolania;
        FPartie->Wywolania.clear();
        return w;
    }
    int Linki(int dokId, int znaczenie)
    {
        return Liczba(u"select count(*) from RozPrtMag where DokId = :D and Znaczenie = :Z"_s,
                      {{u"D"_s, dokId}, {u"Z"_s, znaczenie}});
    }
    Currency IloscLinku(int dokId, int pmId, int znaczenie)
    {
        return Kwota(u"select IloscPrt from RozPrtMag where DokId = :D and PMId = :P and Znaczenie = :Z"_s,
                     {{u"D"_s, dokId}, {u"P"_s, pmId}, {u"Z"_s, znaczenie}});
    }

private:
    std::unique_ptr<PartieTestowe> FPartie;
};

TRELVO_NA_OBU_SILNIKACH(PowiazaniaPartiiTest);

TEST_P(PowiazaniaPartiiTest, AReceiptFoundsItsNewLotAtTheLinePriceAndReusesIt)
{
    const int tow = Towar();
    // Lot 500 is entered beforehand, because that is the id founding returns. Its price equals the
    // line's 4.5.
    Partie().Partie.insert(500, {1, Magazyn(), 2300, K("4.5"), -1});
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, tow, "10", "4.5");
    TListaRozPrtMagJednejPoz& lista = *p.PodajPartiePozycji(true);
    TQORRozPrtMagJednejPoz& nowa = lista[DodajNowaPartie(lista, Wykazy(), tow)];
    nowa.Ilosc = K("10");
    nowa.PodajNowaPartie().UstawSzczegolPartii(3, u"X"_s);
    const int id = d->Zapisz();
    // The order matters: the lot has to exist before a link or a detail can name its id, and the
    // recount comes after the link it has to count.
    EXPECT_EQ(Wywolania(), (QStringList{u"Zaloz 4.5"_s, u"Dodaj 500 0 10"_s, u"Szczegol 500 3 X"_s,
                                        u"Przelicz 500"_s, u"Naglowki"_s}));

    // Saved again with 12, the list not reloaded: the stored link is stale, the lot is founded (re-used)
    // again.
    p.UstawPozycje(0);
    p.UstawIlosciICene(K("4.5"), K("12"), Currency());
    // The quantity on the link is set along with the line's, so that 12 on the line is matched by
    // 12 in the lot list.
    p.PodajPartiePozycji(false)->front().Ilosc = K("12");
    d->Zapisz();
    const QStringList w = Wywolania();
    // The old link of 10 is deleted and one of 12 is written, so a single row with 12 remains. Two
    // link changes still lead to one recount of the lot.
    EXPECT_TRUE(w.contains(u"Usun 500 0"_s)) << w.join(u'|').toStdString();
    EXPECT_TRUE(w.contains(u"Dodaj 500 0 12"_s)) << w.join(u'|').toStdString();
    EXPECT_EQ(w.count(u"Przelicz 500"_s), 1);
    EXPECT_EQ(Linki(id, 0), 1);
    EXPECT_EQ(IloscLinku(id, 500, 0), K("12"));

    // Unchanged: no link statement and no recount.
    auto z = Wczytany(id);
    z->PodajPozycje();
    Wywolania();
    z->Zapisz();
    EXPECT_EQ(Wywolania(), QStringList());
}

// The stock-taking lot states attached to the lines are written back with an active stock-taking's lines,
// and left alone for one that is not active.
TEST_P(PowiazaniaPartiiTest, AStockTakingWritesItsHeldLotStatesWithItsLines)
{
    const int tow = Towar();
    for (const bool aktywny : {true, false}) {
        SCOPED_TRACE(aktywny);
        // Declared before the document, so it is destroyed after it; the line keeps only a plain
        // pointer to it.
        TQORStanyRemanentu stany(Wykazy(), true);
        bool dodany = false;
        stany.DodajTowar(tow, dodany)
            ->DodajPartie(0, 70, K("1"), 2300, TDateTime())
            ->DodajPozycje(1)
            ->IloscKoncowa = K("6");
        auto d = Dokument(16);
        d->UstawAktywny(aktywny);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        Linia(p, tow, "6", "1");
        p.StanyRemanentu = &stany;
        const int id = d->Zapisz();
        EXPECT_EQ(Linki(id, 4), aktywny ? 1 : 0);
        if (aktywny) {
            EXPECT_EQ(IloscLinku(id, 70, 4), K("6"));
        }
    }
}

TEST_P(PowiazaniaPartiiTest, AnInvoiceLineIsCoveredByWhatWasIssuedAndReservesTheRest)
{
    const int tow = Towar();
    Partie().Partie.insert(70, {1, Magazyn(), 2300, K("1"), -1});
    auto d = Dokument(33);
    Linia(*d->PodajPozycje(), tow, "8", "1", 4);
    const int id = d->Zapisz();
    Powiazanie(tow, 70, 6, id, 1, "5");
    {
        auto w = Wczytany(id);
        TDmQORPozycjeDok& p = *w->PodajPozycje();
        p.UstawPozycje(0);
        ASSERT_NE(p.PodajPartiePozycji(false), nullptr);
        // Lots on this outgoing line carry negative quantities, while the link rows store them as
        // positive.
        p.PodajPartiePozycji(false)->front().Ilosc = K("-8");
        Wywolania();
        w->Zapisz();
        EXPECT_EQ(Wywolania(), (QStringList{u"Dodaj 70 5 3"_s, u"Przelicz 70"_s}));
        EXPECT_EQ(IloscLinku(id, 70, 6), K("5"));
    }
    auto w = Wczytany(id);
    TDmQORPozycjeDok& p = *w->PodajPozycje();
    p.UstawPozycje(0);
    // The line falls to 4, below the 5 already linked. The meaning 6 link is cut to 4, and with
    // nothing left to reserve the meaning 5 link goes.
    p.UstawIlosciICene(K("1"), K("4"), Currency());
    p.PodajPartiePozycji(false)->front().Ilosc = K("-4");
    Wywolania();
    w->Zapisz();
    EXPECT_EQ(Wywolania(), (QStringList{u"Zmien 70 6 4"_s, u"Usun 70 5"_s, u"Przelicz 70"_s}));
    EXPECT_EQ(Linki(id, 5), 0);
}

TEST_P(PowiazaniaPartiiTest, AReceiptDropsLinksToLotsOfAnotherPrice)
{
    const int tow = Towar();
    // Lot prices are compared with the line's 10 at two decimals: 10.01 differs and its link is
    // dropped, while 10.004 rounds to 10.00 and stays.
    Partie().Partie.insert(1, {1, Magazyn(), 2300, K("10.01"), -1});
    Partie().Partie.insert(2, {1, Magazyn(), 2300, K("10.004"), -1});
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, tow, "2", "10");
    TListaRozPrtMagJednejPoz& lista = *p.PodajPartiePozycji(true);
    lista[DodajPartie(lista, Wykazy(), tow, 1)].Ilosc = K("1");
    lista[DodajPartie(lista, Wykazy(), tow, 2)].Ilosc = K("1");
    p.SprawdzPowiazaniaPartii(true, 2, 0, 0, Magazyn());
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].PMId, 2);
    // Balanced against the line's 2 units, the link that stays fills up.
    EXPECT_EQ(lista[0].Ilosc, K("2"));
}

TEST_P(PowiazaniaPartiiTest, ClearedInTransitLinksTurnToStockAndDeletedLinesLoseTheirs)
{
    const int tow = Towar();
    auto d = Dokument(2);
    Linia(*d->PodajPozycje(), tow, "10", "1");
    Linia(*d->PodajPozycje(), tow, "5", "1");
    const int id = d->Zapisz();
    auto link = [&](int pmId, int znaczenie, int kol, const char* ilosc) {
        Powiazanie(tow, pmId, znaczenie, id, kol, ilosc);
    };
    for (int pmId : {70, 71})
        Partie().Partie.insert(pmId, {1, Magazyn(), 2300, K("1"), -1});
    link(70, 2, 1, "10");
    link(71, 2, 2, "5");
    // Lot 71 gets both meanings on the second line, so deleting that line has to remove the pair
    // and not just one of them.
    link(71, 0, 2, "5");
    auto w = Wczytany(id);
    TDmQORPozycjeDok& p = *w->PodajPozycje();
    p.UstawPozycje(1);
    p.UsunPozycje();
    Wywolania();
    w->Zapisz();
    EXPECT_EQ(Linki(id, 2), 0);
    EXPECT_EQ(Linki(id, 0), 1);
    EXPECT_EQ(IloscLinku(id, 70, 0), K("10"));
    const QStringList wyw = Wywolania();
    // Both lots need a recount: 70 because its link changed meaning, 71 because its links vanished
    // with the deleted line.
    EXPECT_TRUE(wyw.contains(u"Przelicz 70"_s)) << wyw.join(u'|').toStdString();
    EXPECT_TRUE(wyw.contains(u"Przelicz 71"_s)) << wyw.join(u'|').toStdString();
}

TEST_P(PowiazaniaPartiiTest, NewLotsGetConsecutiveNumbersAndExpiryDatesFromTheShelfLife)
{
    // The counter stands at the last number given, so the first new lot becomes L8 and the next
    // L9.
    Baza().ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format) values (1001, 7, 'L\\N')"_s);
    const int tow = Towar();
    Baza().ExecSQL(u"update Towar set TermWazn = 10 where TowId = :T"_s, {{u"T"_s, tow}});
    const int bezProfilu = Towar();
    Baza().ExecSQL(u"update Towar set ObslugaPartii = 9 where TowId = :T"_s, {{u"T"_s, bezProfilu}});
    const int usluga = Towar();
    auto d = Dokument(2);
    const TDateTime dzien = TDateTime::EncodeDate(2026, 3, 1);
    d->UstawDate(dzien);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    // Adds a line with one new lot. The goods kind is set after Linia so that it is in place when
    // the numbers are filled in; an empty number asks for one from the counter.
    auto nowa = [&](int towId, int typTowaru, const QString& nr) {
        Linia(p, towId, "1", "1");
        p.UstawTypTowaru(typTowaru);
        TListaRozPrtMagJednejPoz& lista = *p.PodajPartiePozycji(true);
        TQORRozPrtMagJednejPoz& x = lista[DodajNowaPartie(lista, Wykazy(), towId)];
        x.Ilosc = K("1");
        x.PodajNowaPartie().NrPartii = nr;
    };
    nowa(tow, 0, {});
    // A number typed by the user is kept and uses up none: the line after it gets L9, not L10.
    nowa(tow, 0, u"WŁASNY"_s);
    nowa(tow, 1, {});
    nowa(bezProfilu, 0, {});
    nowa(usluga, 2, {});
    d->UzupelnijNowePartie();
    // Moves the current line to i before reading, so each result belongs to the line just chosen.
    auto dane = [&](int i) -> TQORDaneNowejPrtMag& {
        p.UstawPozycje(i);
        return p.PodajPartiePozycji(false)->front().PodajNowaPartie();
    };
    EXPECT_EQ(dane(0).NrPartii, u"L8"_s);
    // Dates count in days, so a shelf life of 10 adds 10.0 to the document's date.
    EXPECT_EQ(dane(0).DataWazn.Value(), (dzien + 10.0).Value());
    EXPECT_EQ(dane(1).NrPartii, u"WŁASNY"_s);
    EXPECT_EQ(dane(2).NrPartii, u"L9"_s);
    EXPECT_EQ(dane(3).NrPartii, QString());
    EXPECT_EQ(dane(4).NrPartii, QString());
    // Two numbers were drawn from 7, and the counter is already stored as 9 although the document
    // itself was never saved.
    EXPECT_EQ(Liczba(u"select Licznik from NumDok where TypNumeru = 1001"_s), 9);
}

} // namespace

namespace
{

// The same saves with the program's lot unit in place of the recorder: what the lines ask for reaches the
// lot tables.
class PartieMagazynoweTest : public PozycjeTest
{
protected:
    void SetUp() override
    {
        PozycjeTest::SetUp();
        if (IsSkipped())
            return;
        // With this mark the program works with lots. It is set before the unit is built.
        Baza().OznaczUpgrade(117);
        FUslugi = std::make_unique<TUslugiPartiiMagazynowych>(Wykazy());
        UstawUslugiPartii(FUslugi.get());
    }
    void TearDown() override
    {
        // The unit is unregistered first and freed second, while the database it works on still
        // exists.
        UstawUslugiPartii(nullptr);
        FUslugi.reset();
        PozycjeTest::TearDown();
    }

private:
    std::unique_ptr<TUslugiPartiiMagazynowych> FUslugi;
};

TRELVO_NA_OBU_SILNIKACH(PartieMagazynoweTest);

TEST_P(PartieMagazynoweTest, AReceiptFoundsItsLotAndASecondSaveMovesTheSameLot)
{
    const int tow = Towar();
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, tow, "10", "4.5");
    TListaRozPrtMagJednejPoz& lista = *p.PodajPartiePozycji(true);
    TQORRozPrtMagJednejPoz& nowa = lista[DodajNowaPartie(lista, Wykazy(), tow)];
    nowa.Ilosc = K("10");
    nowa.PodajNowaPartie().UstawSzczegolPartii(3, u"X"_s);
    const int id = d->Zapisz();

    // Stops the test unless there is exactly one lot, because the queries below read a single
    // value by goods item.
    ASSERT_EQ(Liczba(u"select count(*) from PrtMag where TowId = :T"_s, {{u"T"_s, tow}}), 1);
    const QVariantMap t{{u"T"_s, tow}};
    EXPECT_EQ(Kwota(u"select CenaZak from PrtMag where TowId = :T"_s, t), K("4.5"));
    EXPECT_EQ(Kwota(u"select Pozostalo from PrtMag where TowId = :T"_s, t), K("10"));
    EXPECT_EQ(Liczba(u"select count(*) from RozPrtMag where DokId = :D and Znaczenie = 0"_s, {{u"D"_s, id}}), 1);
    EXPECT_EQ(Liczba(u"select count(*) from SzczegPrtMag where TowId = :T and TypDanych = 3 and Tekst = 'X'"_s, t),
              1);

    p.UstawPozycje(0);
    p.UstawIlosciICene(K("4.5"), K("12"), Currency());
    p.PodajPartiePozycji(false)->front().Ilosc = K("12");
    // The second save replaces the first receipt's quantity: the one lot ends at 12, not at 10 +
    // 12 = 22, and no second lot appears.
    d->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from PrtMag where TowId = :T"_s, t), 1);
    EXPECT_EQ(Kwota(u"select Pozostalo from PrtMag where TowId = :T"_s, t), K("12"));
}

} // namespace
