/*
 * Runs the wizard that adds sizes to an article, with its windows answered by code. The fixture
 * builds a category with a colour and a size parameter and replaces the second window with a
 * callback that records the prepared rows and marks some of them. Each wizard test first sets the
 * marks and the replies, then calls DodajRozmiaryArtykulu and compares its result, the recorded
 * rows and the database. The last test works on the first window directly, without the wizard. The
 * callback and the tests share the fixture's fields, so these must be set before the wizard
 * starts.
 */
#include "goods/ui/RozmiaryArtykulu.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/ui/FmQORParametry.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORNoweRozmiary.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "goods/ui/RejestracjaSlownikowTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/FormularzeSlownikowTest.h"
#include "tests/support/OknoWyboru.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace
{

// One row of the second window as the wizard prepared it.
struct TWiersz {
    QString Nazwa;
    QString Skrot;
    QString Kod;
};

// Holds the ids of the dictionary rows that the tests refer to, and the two switches, Zaznaczyc
// and KodZajety, that steer the replaced second window.
class RozmiaryArtykuluTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked again
        // here before the database is used.
        if (IsSkipped())
            return;
        ZPrawami({12, 296});
        Kolor = Parametr(u"Kolor"_s, {u"czarny"_s, u"biały"_s});
        Rozmiar = Parametr(u"Rozmiar"_s, {u"S"_s, u"M"_s, u"L"_s});
        auto k = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, &W());
        k->UstawNazwe(u"Buty"_s);
        k->PodajListeParametrow()->DodajWierszElementu(Kolor);
        k->PodajListeParametrow()->DodajWierszElementu(Rozmiar);
        // The size parameter is also one of the category's own parameters, added just above. The
        // wizard varies it from row to row, while the colour is the same for all rows of a run.
        k->UstawParametrRozmiaru(Rozmiar);
        // AA takes the number of the first parameter, the colour, and BB that of the second, the
        // size, two digits each. Colour 1 with size 2 gives 20000102.
        k->UstawFormatKodu(u"2000AABB"_s);
        Kategoria = k->Zapisz();
        Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Obuwie')"_s);
        Asortyment = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('para', 0)"_s);
        Jednostka = Baza().PobierzAutoId();
        // Stands in for the second window. It copies the rows before anything is marked, so
        // Wiersze holds all the offered sizes and not just the chosen ones. The lambda keeps a
        // pointer to the fixture, which is why TearDown has to take it out again.
        UstawWybierzNoweRozmiary([this](TDmQORArtykul&, TDmQORListaTowarow& towary, TDmQORParametr* rozmiar,
                                        TMacSetOfIntegers& zaznaczone) {
            EXPECT_NE(rozmiar, nullptr);
            Wiersze.clear();
            for (int i = 0; i < towary.PodajIlosc(); ++i) {
                // The list has a current position, and PodajElement returns the goods at that
                // position, so each row is moved to before it is read.
                towary.UstawPozycje(i);
                auto& t = *static_cast<TDmQORTowar*>(towary.PodajElement());
                Wiersze.push_back({t.PodajNazwe(), t.PodajSkrot(), t.PodajKod()});
            }
            // Another user takes the first row's code meanwhile.
            if (KodZajety)
                DodajTowar(Wiersze[0].Kod);
            for (int w : Zaznaczyc)
                zaznaczone.Add(w);
            // With nothing marked the window reports false, as if the user had chosen no size.
            return zaznaczone.GetCount() > 0;
        });
    }
    // The replaced windows are registered outside the fixture and their lambdas capture it or a
    // test's local variables. Left in place, they would be called in a later test with dangling
    // references. The base TearDown comes last.
    void TearDown() override
    {
        UstawWybierzNoweRozmiary({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKategorii>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        ZarejestrujOknaSlownikowTowarow();
        FormularzeSlownikowTest::TearDown();
    }
    int Parametr(const QString& nazwa, const QStringList& wartosci)
    {
        auto p = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &W());
        p->UstawNazwe(nazwa);
        for (const QString& w : wartosci)
            p->DodajWartosc(w);
        return p->Zapisz();
    }
    int Artykul(const QString& nazwa) { return DodajArtykul(&W(), nazwa, -1); }
    // A goods item its card can save, in the category.
    int Towar(const QString& nazwa, int artId, int producent)
    {
        // The short name is the name in capitals. The category is set so that the wizard can take
        // it, and the producer if given, from existing goods instead of asking for them.
        QVariantMap kolumny{{u"Nazwa"_s, nazwa},     {u"ArtId"_s, artId},    {u"Stawka"_s, 2300},
                            {u"AsId"_s, Asortyment}, {u"JMId"_s, Jednostka}, {u"Skrot"_s, nazwa.toUpper()},
                            {u"KatId"_s, Kategoria}};
        // A negative id means no producer, and the column is then left out of the insert
        // altogether.
        if (producent >= 0)
            kolumny.insert(u"Producent"_s, producent);
        // The counter keeps the codes distinct within a test: the first is 11, the second 12. They
        // start with 1, so they cannot equal a generated code, which starts with 2000.
        return DodajTowar(u"1%1"_s.arg(++Kody), kolumny);
    }
    int Producent()
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &W());
        k->UstawNazwa(u"Obuwex"_s);
        k->UstawKodKontr(u"77"_s);
        k->UstawAktywny(true);
        return k->Zapisz();
    }
    // The first window takes the fragment and goes on.
    static void Etap1(const QString& fragment)
    {
        // Only prepares the reaction, so it has to be called before the wizard opens the window.
        // F2 then confirms the window with the fragment typed in.
        OknaTestowe::PodczasOkna<TFmQORNoweRozmiary>([fragment](TFmQORNoweRozmiary& okno) {
            okno.EdFragment->setText(fragment);
            OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        });
    }
    // Reads the stored value of a parameter for one goods item. For a list parameter it is the
    // position of the value, counted from 0, so size L is 2.
    int Wartosc(int towId, int parId)
    {
        return Liczba(u"select Wartosc from TowWartosc where TowId = :T and ParId = :P"_s,
                      {{u"T"_s, towId}, {u"P"_s, parId}});
    }

    int Kolor = -1, Rozmiar = -1, Kategoria = -1, Asortyment = -1, Jednostka = -1, Kody = 0;
    std::vector<TWiersz> Wiersze;
    QList<int> Zaznaczyc;
    bool KodZajety = false;
};

TRELVO_NA_OBU_SILNIKACH(RozmiaryArtykuluTest);

// The plain run: the article has goods that supply the category and the producer, so only the
// sizes are left to choose.
TEST_P(RozmiaryArtykuluTest, TheMarkedSizesAreNamedCodedAndSavedInTheirOrder)
{
    const int producent = Producent();
    const int artId = Artykul(u"Trampki"_s);
    const int wzor = Towar(u"Trampki wzór"_s, artId, producent);
    Baza().ExecSQL(u"update Artykul set GlownyTowId = :T where ArtId = :A"_s,
                   {{u"T"_s, wzor}, {u"A"_s, artId}});
    // The category's default colour is the second one.
    Baza().ExecSQL(u"update KatParam set WartDom = 1 where KatId = :K and ParId = :P"_s,
                   {{u"K"_s, Kategoria}, {u"P"_s, Kolor}});
    auto a = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, &W());
    a->Wczytaj(artId);
    // Marked out of order: saved by position.
    Zaznaczyc = {2, 0};
    Etap1(u"  sport  "_s);
    OknaTestowe::TOdpowiedzi odpowiedzi;
    ZarejestrujOknaTowarow();
    // A guard for the case that a card opens after all: it would be closed unsaved, and the count
    // of 2 below would then fail instead of the test hanging on a window.
    OknaTestowe::PodczasOkna<TFmQORFormularzTowaru>([](TFmQORFormularzTowaru& karta) { karta.done(2); });
    EXPECT_EQ(DodajRozmiaryArtykulu(*a), 2);
    ASSERT_EQ(Wiersze.size(), 3u);
    // Article name, fragment and size, with no doubled blanks.
    EXPECT_EQ(Wiersze[0].Nazwa, u"Trampki sport S"_s);
    EXPECT_EQ(Wiersze[2].Nazwa, u"Trampki sport L"_s);
    // Each short name is free of the ones before it.
    EXPECT_NE(Wiersze[0].Skrot, Wiersze[1].Skrot);
    EXPECT_NE(Wiersze[1].Skrot, Wiersze[2].Skrot);
    // The code: "2000", the colour, the size (values numbered from 0).
    EXPECT_EQ(Wiersze[0].Kod, u"20000100"_s);
    EXPECT_EQ(Wiersze[2].Kod, u"20000102"_s);
    const int s = Liczba(u"select TowId from Towar where Kod = '20000100'"_s);
    const int l = Liczba(u"select TowId from Towar where Kod = '20000102'"_s);
    EXPECT_GT(s, 0);
    // Ids grow with each insert, so a higher id for L shows that S was saved first although the
    // marks were given as 2, 0.
    EXPECT_GT(l, s);
    // Size M was offered with this code but not marked, so it must not reach the table.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '20000101'"_s), 0);
    EXPECT_EQ(Liczba(u"select ArtId from Towar where TowId = :T"_s, {{u"T"_s, l}}), artId);
    EXPECT_EQ(Wartosc(l, Rozmiar), 2);
    EXPECT_EQ(Wartosc(l, Kolor), 1);
    // The article already has its main goods item: no message.
    for (const auto& p : odpowiedzi.Pytania)
        EXPECT_NE(p.Tytul, u"Ustawienie głównego towaru"_s);
}

// Two runs on an article without goods: the first stops at the question about the skipped
// producer, the second passes it and fails on a size whose code is taken.
TEST_P(RozmiaryArtykuluTest, WithoutAProducerTheWizardAsksAndASizeNotSavedAsksToGoOn)
{
    const int artId = Artykul(u"Klapki"_s);
    auto a = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, &W());
    a->Wczytaj(artId);
    auto k = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, &W());
    k->Wczytaj(Kategoria);
    k->UstawFormatKodu(u"2000@@AA"_s);
    k->Zapisz();
    ZarejestrujOknaTowarow();
    // Without goods the category and the producer are chosen; the producer is skipped.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKategorii>([this](TDmQORListaElementow& lista, int) {
        // ZnajdzElement also leaves the list on the row found, which is the choice the caller
        // reads. The result is 1 for a choice made and 2 for a window left without one.
        return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru&) {
            lista.Wczytaj();
            return lista.ZnajdzElement(Kategoria, -1) ? 1 : 2;
        });
    });
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaAsortymentow>([this](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru&) {
            lista.Wczytaj();
            return lista.ZnajdzElement(Asortyment, -1) ? 1 : 2;
        });
    });
    QString tekstWszystkich;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([&](TDmQORListaElementow&, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            tekstWszystkich = okno.TekstWszystko;
            // The result of the button that stands for all rows. In this window it bears the
            // caption checked below and means going on without a producer.
            return int(TDmQORListaElementow::WynikWszystkie);
        });
    });
    {
        // "@" in the format asks even after the skip; No creates nothing.
        OknaTestowe::TOdpowiedzi odpowiedzi({7});
        // Refusal leaves the wizard by an exception, not by a result of 0. The first window has no
        // reaction prepared yet, as the question comes before it.
        EXPECT_THROW(DodajRozmiaryArtykulu(*a), std::exception);
        EXPECT_EQ(tekstWszystkich, u"Pomiń wybór producenta"_s);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Pominięto wybór producenta"_s);
        EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.endsWith(
            u"\r\nUwaga: format kodu automatycznego wpisany dla wybranej kategorii\r\n"
            "przewiduje użycie kodu kontrahenta z karty producenta artykułu."_s));
    }
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ArtId = :A"_s, {{u"A"_s, artId}}), 0);
    // Yes goes on. The first size's code is taken meanwhile, so its card opens; closed without saving, the
    // wizard asks whether to go on with the others, and No ends the run.
    KodZajety = true;
    Zaznaczyc = {0, 1};
    Etap1(QString());
    int karty = 0;
    std::function<void(TFmQORFormularzTowaru&)> zamknij = [&](TFmQORFormularzTowaru& karta) {
        ++karty;
        karta.done(2);
    };
    OknaTestowe::PodczasOkna<TFmQORFormularzTowaru>(zamknij);
    // Answer 6 is Yes and serves the producer question. The later question about going on has no
    // answer listed here.
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    EXPECT_EQ(DodajRozmiaryArtykulu(*a), 0);
    // Two sizes were marked, so a single card shows that the second was not tried after the run
    // was ended.
    EXPECT_EQ(karty, 1);
    ASSERT_FALSE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(odpowiedzi.Pytania.back().Tytul, u"Nie zapisano jednego z rozmiarów"_s);
    EXPECT_EQ(Wiersze.size(), 3u);
    EXPECT_EQ(Wiersze[0].Nazwa, u"Klapki S"_s);
    // The goods that took the code was added by the callback without an article, so it does not
    // count here.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ArtId = :A"_s, {{u"A"_s, artId}}), 0);
}

// The window is never shown: the test fills its data objects and calls the methods that move
// values between them and the controls.
TEST_P(RozmiaryArtykuluTest, TheFirstWindowKeepsValuesInsideTheParameterBounds)
{
    // A range of 10 to 5 becomes 10 to 10; a start value the list does not hold becomes its lowest.
    Baza().ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) values ('Obwód', 1, 10, 5)"_s);
    const int obwod = Baza().PobierzAutoId();
    // The default of 3 lies below the minimum of 10, so the starting value has to be raised to 10.
    Baza().ExecSQL(u"insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (:K, :P, 2, 3)"_s,
                   {{u"K"_s, Kategoria}, {u"P"_s, obwod}});
    // The colours are numbered 0 and 1, so a default of 9 points past the list and must fall back
    // to 0.
    Baza().ExecSQL(u"update KatParam set WartDom = 9 where KatId = :K and ParId = :P"_s,
                   {{u"K"_s, Kategoria}, {u"P"_s, Kolor}});
    const int artId = Artykul(u"Kozaki"_s);
    auto a = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, &W());
    a->Wczytaj(artId);
    TFmQORNoweRozmiary okno(nullptr, a.get(), &W());
    okno.Kategoria->Wczytaj(Kategoria);
    // The parameter rows write their starting values into the first goods, so a row has to exist
    // and be the current one before they are built.
    okno.Towary->UstawPozycje(okno.Towary->DodajPustyWiersz());
    okno.DostosujKontrolke(okno.Parametry);
    // The size parameter is not among them.
    ASSERT_EQ(okno.Parametry->PodajLiczbeParametrow(), 2);
    TDmQORTowar& pierwszy = *okno.PodajPierwszyTowar();
    EXPECT_EQ(pierwszy.PodajWartoscParametru(obwod), 10);
    EXPECT_EQ(pierwszy.PodajWartoscParametru(Kolor), 0);
    // Shown again without a change, the rows stay and show the goods' values.
    pierwszy.UstawWartoscParametru(Kolor, 1);
    // A rebuild from the category would bring the colour back to its starting value 0; keeping 1
    // proves that the user's choice survives.
    okno.DostosujKontrolke(okno.Parametry);
    EXPECT_EQ(okno.Parametry->PodajLiczbeParametrow(), 2);
    EXPECT_EQ(okno.PodajPierwszyTowar()->PodajWartoscParametru(Kolor), 1);
    // Leaving the fragment drops its blanks.
    okno.EdFragment->setText(u"  zimowe "_s);
    // Accepting takes the text from the control into the data, and adjusting writes it back, so
    // the trimmed text is visible only after both calls.
    okno.AkceptujKontrolke(okno.EdFragment);
    okno.DostosujKontrolke(okno.EdFragment);
    EXPECT_EQ(okno.EdFragment->text(), u"zimowe"_s);
    EXPECT_EQ(okno.EdArtNazwa->text(), u"Kozaki"_s);
    // The article's name is only displayed here, so its field has the colour of the window's
    // buttons and not that of an entry field.
    EXPECT_EQ(okno.EdArtNazwa->palette().color(QPalette::Base), okno.palette().color(QPalette::Button));
}

} // namespace
