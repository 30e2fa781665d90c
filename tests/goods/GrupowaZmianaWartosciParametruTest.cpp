/*
 * Checks setting one parameter value on many marked goods, both through
 * TQORGrupowaZmianaWartosciParametru alone and through its dialog. A test builds parameters,
 * categories and goods in the database, loads the goods buffer and the parameter's record, and
 * passes both with the marked ids to the change. Called directly, the change needs
 * AnalizujKategorie first, then WybranaWartosc, then WykonajZmiane. Dialog tests register a
 * callback before the window opens, as the call that shows it returns only once the window is
 * closed.
 */
#include "framework/ui/FmQORParametrLista.h"
#include "framework/ui/FmQORParametrZakres.h"
#include "framework/ui/FmQORParametry.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "goods/QORGrupowaZmianaWartosciParametru.h"
#include "goods/ui/FmQORGrupowaZmianaWartosciParametru.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"
#include "tests/support/OknoWyboru.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class GrupowaZmianaWartosciParametruTest : public GrupowaZmianaTest
{
protected:
    // The tests use type 0 with a list of values and type 1 with the range od to doW.
    // KolejnoscListy follows the order of wartosci, so {3, 1, 7} is stored with positions 0, 1 and
    // 2 and the lowest value is not the first.
    int Parametr(const QString& nazwa, int typ, int od = 0, int doW = 0, const QList<int>& wartosci = {})
    {
        Baza().ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) values (:N, :T, :O, :D)"_s,
                       {{u"N"_s, nazwa}, {u"T"_s, typ}, {u"O"_s, od}, {u"D"_s, doW}});
        const int id = Baza().PobierzAutoId();
        int k = 0;
        for (int w : wartosci)
            Baza().ExecSQL(
                u"insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (:P, :W, :K, :X)"_s,
                {{u"P"_s, id}, {u"W"_s, w}, {u"K"_s, k++}, {u"X"_s, u"w"_s + QString::number(w)}});
        return id;
    }
    // A negative parId leaves out the KatParam row and gives a category that does not use the
    // parameter.
    int Kategoria(int parId)
    {
        Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('K')"_s);
        const int id = Baza().PobierzAutoId();
        if (parId >= 0)
            Baza().ExecSQL(u"insert into KatParam (KatId, ParId) values (:K, :P)"_s,
                           {{u"K"_s, id}, {u"P"_s, parId}});
        return id;
    }
    void Wartosc(int towId, int parId, int wartosc)
    {
        Baza().ExecSQL(u"insert into TowWartosc (TowId, ParId, Wartosc) values (:T, :P, :W)"_s,
                       {{u"T"_s, towId}, {u"P"_s, parId}, {u"W"_s, wartosc}});
    }
    // All values of the parameter in one string such as "1=7 2=7". The order by TowId keeps it the
    // same on both engines, so a test can compare it whole.
    QString Wartosci(int parId)
    {
        const auto kursor = Baza().GetPolaczenie().Otworz(
            u"select TowId, Wartosc from TowWartosc where ParId = :P order by TowId"_s, {{u"P"_s, parId}});
        QStringList w;
        QVariantList r;
        while (kursor->Nastepny(r))
            w << u"%1=%2"_s.arg(TMField::NaCalkowita(r[0])).arg(TMField::NaCalkowita(r[1]));
        return w.join(u' ');
    }
    TDmQORWDBase::TModul<TDmQORParametr> Rekord(int parId, TDmQORWDWykazy& wykazy)
    {
        auto p = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &wykazy);
        p->Wczytaj(parId);
        return p;
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaWartosciParametruTest);

// Three goods are marked: one with no value yet, one with the value 3 and one in a category
// without the parameter. Only the first two may be asked about, written and logged.
TEST_P(GrupowaZmianaWartosciParametruTest, OnlyGoodsOfCategoriesUsingTheParameterAreWritten)
{
    const int par = Parametr(u"Kolor"_s, 0, 0, 0, {3, 1, 7});
    const int z = Kategoria(par);
    const int bez = Kategoria(-1);
    const int brak = DodajTowar(u"1"_s, {{u"KatId"_s, z}});
    const int inna = DodajTowar(u"2"_s, {{u"KatId"_s, z}});
    const int obca = DodajTowar(u"3"_s, {{u"KatId"_s, bez}});
    Wartosc(inna, par, 3);
    // Comes after the goods and their categories are inserted, since rows added later could not be
    // in a buffer already loaded.
    Wykazy().WczytajBuforTowarow(false, 0);
    auto rekord = Rekord(par, Wykazy());
    // Counts on the three goods having been given consecutive ids, starting from brak.
    const TMacSetOfIntegers zaznaczone = Zbior(brak, 3);
    QStringList liczby;
    QStringList pozycje;
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaWartosciParametru>(
        [&](TFmQORGrupowaZmianaWartosciParametru& okno) {
            liczby << okno.MEdTowarow->text() << okno.MEdBezBlokady->text() << okno.LblNowaWartosc->text();
            // The cast is not checked at run time; it holds because a parameter of type 0 is shown
            // by the list control.
            auto* lista = static_cast<TFmQORParametrLista*>(okno.PanelParametru->PodajParametr(0));
            for (int i = 0; i < lista->CbWartosc->count(); ++i)
                pozycje << lista->CbWartosc->itemText(i);
            // No earlier choice: the lowest value listed.
            EXPECT_EQ(okno.PodajWybranaWartosc(), 1);
            // The third item is 7 whether the list runs in stored order (3, 1, 7) or by value (1,
            // 3, 7).
            lista->CbWartosc->setCurrentIndex(2);
            okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
    EXPECT_TRUE(TFmQORGrupowaZmianaWartosciParametru::PokazIWykonaj(&Wykazy(), zaznaczone, *rekord));
    // Three goods marked, two of them open to the change.
    EXPECT_EQ(liczby, (QStringList{u"3"_s, u"2"_s, u"Nowa wartość parametru Kolor:"_s}));
    EXPECT_EQ(pozycje.size(), 3);
    EXPECT_EQ(Komunikaty.front().Tekst, u"Czy ustawić taką wartość parametru dla 2 towarów?"_s);
    EXPECT_EQ(Komunikaty.front().Flagi, 292);
    EXPECT_EQ(Wartosci(par), u"%1=7 %2=7"_s.arg(brak).arg(inna));
    EXPECT_EQ(Zmiany(9).size(), 2);
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\nZmieniono wartość parametru dla tylu towarów: 2.\r\n"
              "Tyle towarów pominięto: 0 bo już miały tą właśnie wartość.\r\n"_s);
    (void)obca;

    // The same value again: skipped, no change row.
    TQORGrupowaZmianaWartosciParametru zmiana(&Wykazy(), zaznaczone, *rekord);
    ZapisPostepu postep;
    // Has to run before WykonajZmiane, because it collects in DoZmiany the goods whose category
    // uses the parameter.
    zmiana.AnalizujKategorie(postep);
    zmiana.WybranaWartosc = 7;
    zmiana.WykonajZmiane(postep);
    EXPECT_EQ(zmiana.IlePominietych, 2);
    EXPECT_EQ(zmiana.IleZmienionych, 0);
    // Still the two rows of the first run: goods that already hold the value add nothing to the
    // log.
    EXPECT_EQ(Zmiany(9).size(), 2);
}

TEST_P(GrupowaZmianaWartosciParametruTest, NoMarkedGoodsInSuchACategoryWarnsAndShowsNoDialog)
{
    const int par = Parametr(u"Rozmiar"_s, 1, 1, 9);
    const int bez = Kategoria(-1);
    DodajTowar(u"1"_s, {{u"KatId"_s, bez}});
    Wykazy().WczytajBuforTowarow(false, 0);
    auto rekord = Rekord(par, Wykazy());
    const TMacSetOfIntegers zaznaczone = Zbior(1, 1);
    // The interruption leaves PokazIWykonaj as an exception, after the warning has been given. The
    // warning is the only message, so neither a question nor a report follows.
    EXPECT_THROW(TFmQORGrupowaZmianaWartosciParametru::PokazIWykonaj(&Wykazy(), zaznaczone, *rekord),
                 EQORPrzerwanie);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tekst,
              u"Żaden z zaznaczonych towarów nie ma w swej kategorii parametru wskazanego."_s);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Grupowa zmiana wartości parametru"_s);
}

// The range is stored as 5 to 3. The choice must come out as 5 to 5, with 5 already selected, so
// the control is never given a maximum below its minimum.
TEST_P(GrupowaZmianaWartosciParametruTest, ACrossedRangeOffersItsLowerBoundAlone)
{
    const int par = Parametr(u"Waga"_s, 1, 5, 3);
    Baza().ExecSQL(u"update Parametr set WartMax = 3 where ParId = :P"_s, {{u"P"_s, par}});
    const int kat = Kategoria(par);
    const int towId = DodajTowar(u"1"_s, {{u"KatId"_s, kat}});
    Wykazy().WczytajBuforTowarow(false, 0);
    auto rekord = Rekord(par, Wykazy());
    const TMacSetOfIntegers zaznaczone = Zbior(towId, 1);
    TQORGrupowaZmianaWartosciParametru zmiana(&Wykazy(), zaznaczone, *rekord);
    const auto wybor = zmiana.PrzygotujWybor();
    EXPECT_TRUE(wybor.Zakres);
    EXPECT_EQ(wybor.Od, 5);
    EXPECT_EQ(wybor.Do, 5);
    EXPECT_EQ(zmiana.WybranaWartosc, 5);
    TFmQORGrupowaZmianaWartosciParametru okno(nullptr, zmiana);
    // The window is not shown in this test, so the panel is filled by calling DostosujKontrolke
    // directly.
    okno.DostosujKontrolke(okno.PanelParametru);
    ASSERT_EQ(okno.PanelParametru->PodajLiczbeParametrow(), 1);
    EXPECT_EQ(okno.PanelParametru->PodajParametr(0)->PodajWartosc(), 5);
}

// The 150 goods go in batches of 100 and 50. The first batch sets both Zmiana and ZmianaIstotna in
// SklepFlagi, the last one ZmianaIstotna alone, while Towar gets ZmianaIstotna for all 150.
TEST_P(GrupowaZmianaWartosciParametruTest, At150GoodsTheLastBatchStampsTheShopsEssentialChangeAlone)
{
    const int par = Parametr(u"Kolor"_s, 0, 0, 0, {1, 2});
    const int kat = Kategoria(par);
    Towary(150, u"KatId"_s, kat);
    // One row for shop 7 and each goods item, with both stamps left unset, so a stamp found later
    // comes from the run.
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) select 7, TowId from Towar"_s);
    auto centrala = Centrala();
    centrala->WczytajBuforTowarow(false, 0);
    auto rekord = Rekord(par, *centrala);
    const TMacSetOfIntegers zaznaczone = Zbior(1, 150);
    TQORGrupowaZmianaWartosciParametru zmiana(centrala.get(), zaznaczone, *rekord);
    zmiana.AnalizujKategorie(Postep);
    EXPECT_EQ(zmiana.DoZmiany.GetCount(), 150);
    zmiana.WybranaWartosc = 2;
    zmiana.WykonajZmiane(Postep);
    EXPECT_EQ(zmiana.IleZmienionych, 150);
    EXPECT_EQ(
        Liczba(u"select count(*) from SklepFlagi where Zmiana is not null and ZmianaIstotna is not null "
               "and TowId <= 100"_s),
        100);
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where Zmiana is null and ZmianaIstotna is not null "
                     "and TowId > 100"_s),
              50);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ZmianaIstotna is not null"_s), 150);

    // A stop after the first batch keeps it and reports both counts.
    TQORGrupowaZmianaWartosciParametru stop(centrala.get(), zaznaczone, *rekord);
    stop.AnalizujKategorie(Postep);
    // Must differ from the 2 that all the goods hold by now, or they would be skipped and there
    // would be no batch to stop after.
    stop.WybranaWartosc = 1;
    ZapisPostepu przerwany;
    przerwany.PrzerwijPrzy = 2;
    // WykonajZmiane lets the interruption out but keeps its counters, so the 100 goods of the
    // first batch can still be reported. The other 50 keep the value 2.
    EXPECT_THROW(stop.WykonajZmiane(przerwany), EQORPrzerwanie);
    EXPECT_EQ(stop.IleZmienionych, 100);
    EXPECT_EQ(Liczba(u"select count(*) from TowWartosc where Wartosc = 1"_s), 100);
    EXPECT_TRUE(stop.PodajRaport(false).startsWith(
        u"Operacja została przerwana!\r\nZmieniono wartość parametru dla tylu towarów: 100.\r\n"_s));
}

TEST_P(GrupowaZmianaWartosciParametruTest, TheMenuItemChoosesTheParameterFirst)
{
    ZarejestrujOknaTowarow();
    const int par = Parametr(u"Kolor"_s, 0, 0, 0, {1});
    const int kat = Kategoria(par);
    const int towId = DodajTowar(u"1"_s, {{u"KatId"_s, kat}});
    Wykazy().WczytajBuforTowarow(false, 0);
    bool anuluj = false;
    // Registered after ZarejestrujOknaTowarow, so that call cannot put another window over this
    // one. anuluj is captured by reference, which lets the test switch the chooser from picking to
    // cancelling without registering it again.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaParametrow>([&anuluj, par](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([par, &lista, &anuluj](TOknoWyboru&) {
            lista.Wczytaj();
            // Returns 1 when the parameter has been found in the list, and 2 when the user cancels
            // or it is not there.
            return !anuluj && lista.ZnajdzElement(par, -1) ? 1 : 2;
        });
    });
    auto lista = Lista();
    lista->ZaznaczoneTowary.Add(towId);
    QString etykieta;
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaWartosciParametru>(
        [&](TFmQORGrupowaZmianaWartosciParametru& okno) {
            etykieta = okno.LblNowaWartosc->text();
            // Cancelling the value dialog does not undo the choice of parameter: OstatniParametr
            // is still par afterwards.
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
    TDmQORListaTowarow::PodajOperacje(agZmianaParametru)(*lista);
    EXPECT_EQ(etykieta, u"Nowa wartość parametru Kolor:"_s);
    EXPECT_EQ(lista->OstatniParametr, par);

    // A closed chooser forgets the last choice; the list, kept by the goods list, still opens on it.
    anuluj = true;
    TDmQORListaTowarow::PodajOperacje(agZmianaParametru)(*lista);
    EXPECT_EQ(lista->OstatniParametr, -1);
    EXPECT_EQ(lista->PodajListeParametrow()->SzukanyId, par);
    TDmQORListaTowarow::UstawOperacje(agZmianaParametru, {});
    // The registered chooser refers to the local anuluj, so it has to be removed before the test
    // returns.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaParametrow>({});
}

} // namespace
