// The goods card's save and helper windows and the verification import of the EDI goods identification,
// as the program's start-up fills them, on a fresh database of either engine.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "dialogs/ui/FmQORHistoriaDostaw.h"
#include "dialogs/ui/FmQORInwentaryzator.h"
#include "dialogs/ui/FmQORZdjecie.h"
#include "dialogs/ui/FmQORZewnKodTowaru.h"
#include "exchange/DmQOREDI.h"
#include "exchange/DmQORInwentaryzator.h"
#include "exchange/LiniaEDI.h"
#include "exchange/SterownikEdiStd.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "exchange/ui/ModelLiniiEDI.h"
#include "framework/QORWDError.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// A collector whose driver reads the device's data from a file, as a driver that exports the device's
// memory to disk does.
class TKolektorZPliku : public TQORSterownik
{
public:
    // Kontekst, Wlasciciel and the import function all point into this object, so it has to stay
    // where it was built and outlive whatever uses the driver. Nazwa is what a test passes to
    // UstawTypUrzadzenia to choose this collector.
    TKolektorZPliku()
    {
        Nazwa = u"Kolektor z pliku"_s;
        NazwaTypu = u"KOLPLIK"_s;
        Kontekst = this;
        Wlasciciel = &FWlasciciel;
        // Stands in for reading the device: 1 once the data lies at the path cel, 0 when the copy
        // fails, for instance because Plik names no file.
        QORDLLInwImport = [this](void*, const void*, const QString& cel) {
            // QFile::copy won't overwrite, so the file left by an earlier import is removed first.
            // Otherwise the second import of a test would fail.
            QFile::remove(cel);
            return QFile::copy(Plik, cel) ? 1 : 0;
        };
    }
    int PodajRodzaj() const override { return 3; }
    // The first call for a module creates its empty list, so the result is never null. A std::map
    // doesn't move its entries, so a pointer handed out earlier stays good when other modules are
    // added.
    QStringList* PodajKomunikaty(const void* modul) override { return &Komunikaty[modul]; }

    QString Plik;
    std::map<const void*, QStringList> Komunikaty;

private:
    QObject FWlasciciel;
};

// Gives each test a Wykazy that knows two drivers, the file collector and the standard EDI one,
// and answers message boxes without showing them. The drivers and their list are members declared
// before Wykazy, so they are still alive when it goes.
class PunktyKartyIPorownaniaTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // The base's skip doesn't end this function, so nothing below may run after it.
        if (IsSkipped())
            return;
        ZarejestrujUslugiProgramu();
        // The list holds the addresses of the two members and is itself passed by pointer, so it
        // is filled before Wykazy is created.
        Sterowniki << &Kolektor << &Std;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Sterowniki, &Baza());
        Wykazy->WczytajWszystkieGrupy();
        // A message box would wait for a user. This handler notes it as "second argument|first
        // argument" and returns the default answer for its flags. It captures the fixture, so
        // TearDown must put the previous handler back before the fixture is gone.
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int f) {
            Pudelka << c + u'|' + t;
            return TxTools::DomyslnaOdpowiedz(f);
        });
    }
    void TearDown() override
    {
        // After a skip SetUp never stored the previous handler, so Poprzednia is empty and setting
        // it would replace the one in force.
        if (!IsSkipped())
            TxTools::UstawObslugeMsgBox(Poprzednia);
        Wykazy.reset();
        BazaTest::TearDown();
    }

    // Inserts the goods and reads the id back by code, so a test must use each code only once.
    int Towar(const QString& kod, const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values (:K, :N)"_s, {{u"K"_s, kod}, {u"N"_s, nazwa}});
        return Otworz(u"select TowId from Towar where Kod = :K"_s, {{u"K"_s, kod}})
            ->FieldByName(u"TowId"_s)
            .GetAsInteger();
    }
    // Values are given as text, numbers included. The tests change parameters between two imports
    // of the same open window, and the next import goes by the new value.
    void Parametr(int numer, const QString& wartosc) { Wykazy->PodajParametr(numer)->SetValue(wartosc); }
    // Sets what the collector will hand over at the next import. Truncate drops the previous
    // counts, and the file is flushed and closed when f goes out of scope, before any import
    // copies it. A failed ASSERT here leaves only this helper, not the test that called it.
    void Licznik(const QByteArray& zawartosc)
    {
        Kolektor.Plik = QDir(Katalog.path()).filePath(u"pamiec.imp"_s);
        QFile f(Kolektor.Plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(zawartosc);
    }

    // Runs the step, which closes the window, on the first modal window of the kind.
    template <class T> void WOknie(std::function<void(T&)> krok)
    {
        QObject::disconnect(&Czasomierz, nullptr, nullptr, nullptr);
        QObject::connect(&Czasomierz, &QTimer::timeout, [this, krok] {
            if (auto* okno = dynamic_cast<T*>(QApplication::activeModalWidget())) {
                // Stopped before the step runs, so the step is run once even if it processes
                // events itself. While another window or none is active the timer keeps asking.
                Czasomierz.stop();
                krok(*okno);
            }
        });
        Czasomierz.start(10);
    }

    TKolektorZPliku Kolektor;
    TSterownikEdiStd Std;
    TQORListaSterownikow Sterowniki;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QTemporaryDir Katalog;
    QStringList Pudelka;
    std::function<int(const QString&, const QString&, int)> Poprzednia;
    QTimer Czasomierz;
};

TRELVO_NA_OBU_SILNIKACH(PunktyKartyIPorownaniaTest);

TEST_P(PunktyKartyIPorownaniaTest, TheVerificationImportWritesTheCollectorsCountsIntoTheComparisonLines)
{
    const int chleb = Towar(u"5900000000011"_s, u"Chleb"_s);
    const int maka = Towar(u"5900000000028"_s, u"Mąka"_s);
    Wykazy->PodajInwentaryzator()->UstawTypUrzadzenia(Kolektor.Nazwa);
    Parametr(591, u"1"_s);
    // With 590 at 0 the import doesn't ask for the device, and 592 is the method. Both are changed
    // further down.
    Parametr(590, u"0"_s);
    Parametr(592, u"1"_s);

    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy.get());
    edi->LinieZWlasnegoImportu = true;
    for (const auto& [towId, kod] : {std::pair{chleb, u"5900000000011"_s}, std::pair{-1, u"1234"_s}}) {
        TLiniaEDI l;
        l.LP = int(edi->DSLinie.size()) + 1;
        // The second line has a code but no goods, so its TowId stays unset; wiersze prints that
        // as -1.
        if (towId > 0)
            l.TowId = towId;
        l.Nazwa = kod;
        l.Kody = kod;
        l.Ilosc = Currency::FromInt(4);
        edi->DSLinie.push_back(l);
    }
    // The window works on DSLinie itself, so the checks read the results of an import straight
    // from there.
    TFmQORPorownanieEDI okno(nullptr, u"remanent.edi"_s, 27, edi->WybraneLinie, edi->DSLinie, edi.get(),
                             Wykazy.get());
    // The window is never shown, so the test makes these two calls itself before the first import.
    okno.UstalStanyLinii();
    okno.DostosujWszystkieKontrolki();
    ASSERT_TRUE(okno.CzyImportWeryfikacyjny());

    // Prints each line as LP|TowId|Kody|Ilosc|IloscWeryf. A missing value is "-", which keeps a
    // line not verified yet apart from one counted as 0.0.
    auto wiersze = [&] {
        QStringList w;
        for (const TLiniaEDI& l : edi->DSLinie)
            w << u"%1|%2|%3|%4|%5"_s.arg(l.LP)
                     .arg(l.TowId.value_or(-1))
                     .arg(l.Kody.value_or(u"-"_s))
                     .arg(l.Ilosc ? l.Ilosc->ToString(1) : u"-"_s)
                     .arg(l.IloscWeryf ? l.IloscWeryf->ToString(1) : u"-"_s);
        return w;
    };
    // Method 0 reads nothing from the collector.
    Parametr(592, u"0"_s);
    Licznik("INW;5900000000011;2000\r\n");
    okno.ImportujWeryfikacje();
    EXPECT_FALSE(okno.ImportWeryfWykonany);
    EXPECT_EQ(wiersze(), (QStringList{u"1|%1|5900000000011|4.0|-"_s.arg(chleb), u"2|-1|1234|4.0|-"_s}));

    // The counted codes find their lines; a counted goods without one comes as a new line of quantity 0.
    Parametr(592, u"1"_s);
    // The last field is in thousandths: 2000 gives 2.0 and 1500 gives 1.5. Code 1234 isn't in the
    // file, and after the import it counts as 0.0, no longer as missing. Mąka had no line and
    // becomes number 3.
    Licznik("INW;5900000000011;2000\r\nINW;5900000000028;1500\r\n");
    okno.ImportujWeryfikacje();
    EXPECT_TRUE(okno.ImportWeryfWykonany);
    EXPECT_EQ(wiersze(), (QStringList{u"1|%1|5900000000011|4.0|2.0"_s.arg(chleb), u"2|-1|1234|4.0|0.0"_s,
                                      u"3|%1|5900000000028|0.0|1.5"_s.arg(maka)}));
    EXPECT_EQ(okno.PodajModel()->rowCount(), 3) << "the grid shows the appended line";

    // Run again, the counts start afresh: no line is taken twice and none is appended twice.
    okno.ImportWeryfPonowny = true;
    // Only Mąka is counted this time. Its 1.5 becomes 1.0 and not 2.5, and Chleb falls from 2.0 to
    // 0.0, so nothing is carried over from the run before.
    Licznik("INW;5900000000028;1000\r\n");
    okno.ImportujWeryfikacje();
    EXPECT_EQ(wiersze(), (QStringList{u"1|%1|5900000000011|4.0|0.0"_s.arg(chleb), u"2|-1|1234|4.0|0.0"_s,
                                      u"3|%1|5900000000028|0.0|1.0"_s.arg(maka)}));

    // With the device choice asked for, it comes first whatever the method; cancelling it reads nothing.
    Parametr(590, u"1"_s);
    Licznik("INW;5900000000028;9000\r\n");
    for (const char16_t* metoda : {u"0", u"1"}) {
        Parametr(592, QString::fromUtf16(metoda));
        // Shows that the device window really opened. Without it the quantity check would also
        // pass if the import had simply done nothing.
        bool wybor = false;
        WOknie<TFmQORInwentaryzator>([&](TFmQORInwentaryzator& o) {
            wybor = true;
            o.reject();
        });
        okno.ImportujWeryfikacje();
        EXPECT_TRUE(wybor) << "method " << QString::fromUtf16(metoda).toStdString();
        EXPECT_EQ(edi->DSLinie[2].IloscWeryf, Currency::FromInt(1));
    }
}

TEST_P(PunktyKartyIPorownaniaTest, TheVerificationImportWithoutACollectorSaysTheDeviceIsNotReady)
{
    // The method is one that reads the collector, but unlike the test above no device type is set,
    // so the import has nothing to read from.
    Parametr(592, u"1"_s);
    std::vector<TLiniaEDI> linie(1);
    linie[0].LP = 1;
    linie[0].Kody = u"1"_s;
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy.get());
    edi->LinieZWlasnegoImportu = true;
    TFmQORPorownanieEDI okno(nullptr, u"remanent.edi"_s, 27, edi->WybraneLinie, linie, edi.get(),
                             Wykazy.get());
    Parametr(591, u"1"_s);
    // Returning normally is the failure here. After the exception the flag is still false and the
    // line has no counted quantity, so the import stopped before it touched the lines.
    try {
        okno.ImportujWeryfikacje();
        ADD_FAILURE() << "no collector chosen";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2851);
    }
    EXPECT_FALSE(okno.ImportWeryfWykonany);
    EXPECT_FALSE(linie[0].IloscWeryf.has_value());
}

TEST_P(PunktyKartyIPorownaniaTest, TheCardFindsTheAutomaticRecipeOfItsGoodsAndRenamesIt)
{
    const int chleb = Towar(u"X"_s, u"Chleb"_s);
    const int maka = Towar(u"Y"_s, u"Mąka"_s);
    // Writes a template with its positions, numbered from 1. The sign chooses the column: 2 is
    // stored as plus 2 and minus 0, and -1 as plus 0 and minus 1, so neither column holds a
    // negative number.
    auto wzorzec = [&](const QString& nazwa, bool automatyczny,
                       std::initializer_list<std::pair<int, int>> pozycje) {
        Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa, Automatyczny) values (0, :N, :A)"_s,
                       {{u"N"_s, nazwa}, {u"A"_s, int(automatyczny)}});
        const int id = Baza().PobierzAutoId();
        int k = 1;
        for (auto [towId, ilosc] : pozycje)
            Baza().ExecSQL(u"insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) "
                           "values (:W, :K, :T, :P, :M)"_s,
                           {{u"W"_s, id},
                            {u"K"_s, k++},
                            {u"T"_s, towId},
                            {u"P"_s, qMax(ilosc, 0)},
                            {u"M"_s, qMax(-ilosc, 0)}});
        return id;
    };
    TZapisKartyTowaru& zapis = *TUslugiKartyTowaru::Biezace().Zapis;
    // Not automatic, or the goods only used up: not the goods' recipe.
    wzorzec(u"Chleb x 2"_s, false, {{chleb, 2}, {maka, -1}});
    wzorzec(u"Bułka"_s, true, {{maka, 2}, {chleb, -1}});
    EXPECT_EQ(zapis.ZnajdzWzorzecAutomatyczny(Wykazy.get(), chleb).Id, -1);

    // Automatic and producing Chleb, so this is the one to be found. Its name ends in the quantity
    // 2 written with a comma and three decimals.
    const int receptura = wzorzec(u"Chleb x 2,000"_s, true, {{chleb, 2}, {maka, -1}});
    const TZapisKartyTowaru::TWzorzec w = zapis.ZnajdzWzorzecAutomatyczny(Wykazy.get(), chleb);
    EXPECT_EQ(w.Id, receptura);
    EXPECT_FALSE(w.ZCentrali);
    EXPECT_EQ(w.Nazwa, u"Chleb x 2,000"_s);
    EXPECT_EQ(w.NazwaBezIlosci, u"Chleb"_s) << "the card compares this with the goods' stored name";

    // The card renames the template before its goods' new name is stored.
    zapis.ZmienNazweWzorca(Wykazy.get(), receptura, u"Chleb razowy"_s);
    // Reads the name from the database, so the check sees what was stored.
    auto nazwa = [&] {
        return Otworz(u"select Nazwa from Wzorzec where WzId = :W"_s, {{u"W"_s, receptura}})
            ->FieldByName(u"Nazwa"_s)
            .GetAsString();
    };
    EXPECT_EQ(nazwa(), u"Chleb razowy x 2,000"_s);
    EXPECT_EQ(zapis.ZnajdzWzorzecAutomatyczny(Wykazy.get(), chleb).NazwaBezIlosci, u"Chleb razowy"_s);

    // On a shop, a template head office sent is head office's to name.
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, :W, 'CentrWzId', '55')"_s,
                   {{u"W"_s, receptura}});
    EXPECT_FALSE(zapis.ZnajdzWzorzecAutomatyczny(Wykazy.get(), chleb).ZCentrali) << "not on a shop";
    // A shop's number counts only within the chain's number of shops.
    Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 20);
    // A second Wykazy, created after the number of shops was set, plays the shop: its number 3
    // lies within the 20. The fixture's own Wykazy stays as it was, and both look at the same
    // template.
    auto sklep = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Sterowniki, &Baza());
    sklep->WczytajWszystkieGrupy();
    sklep->PodajParametr(397)->SetValue(u"3"_s);
    const TZapisKartyTowaru::TWzorzec centralny = zapis.ZnajdzWzorzecAutomatyczny(sklep.get(), chleb);
    // The setting lives outside the test database and would reach later tests, so it is removed as
    // soon as the answer has been taken.
    Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
    EXPECT_EQ(centralny.Id, receptura);
    EXPECT_TRUE(centralny.ZCentrali);
}

TEST_P(PunktyKartyIPorownaniaTest, TheCardsHelperWindowsOpenTheirWindows)
{
    TOknaPomocniczeTowaru& okna = *TUslugiKartyTowaru::Biezace().OknaPomocnicze;
    QString widziany;
    // Notes the title and the code the window opened with before typing the new one, so one step
    // checks both directions: kod goes into the window and comes back changed.
    WOknie<TFmQORZewnKodTowaru>([&](TFmQORZewnKodTowaru& o) {
        widziany = o.windowTitle() + u'|' + o.EdKodTowaru->text();
        o.EdKodTowaru->setText(u"5900000000028"_s);
        o.accept();
    });
    QString kod = u"5900000000011"_s;
    EXPECT_TRUE(okna.WprowadzKodTowaru(kod));
    EXPECT_EQ(widziany, u"Podaj kod towaru|5900000000011"_s);
    EXPECT_EQ(kod, u"5900000000028"_s);
    WOknie<TFmQORZewnKodTowaru>([](TFmQORZewnKodTowaru& o) {
        o.EdKodTowaru->setText(u"1"_s);
        o.reject();
    });
    EXPECT_FALSE(okna.WprowadzKodTowaru(kod));
    EXPECT_EQ(kod, u"5900000000028"_s) << "cancel keeps the code";

    const int chleb = Towar(u"5900000000011"_s, u"Chleb"_s);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    towar->Wczytaj(chleb);
    widziany.clear();
    WOknie<TFmQORHistoriaDostaw>([&](TFmQORHistoriaDostaw& o) {
        widziany = o.windowTitle();
        o.reject();
    });
    okna.PokazHistorieDostaw(*towar, false);
    // Only the fixed beginning of the title is compared, as the rest depends on how many
    // deliveries the window shows.
    EXPECT_TRUE(widziany.startsWith(u"Historia dostaw towaru - ostatnich "_s)) << widziany.toStdString();

    // The goods pictures' folder of this database holds one picture.
    const QString klucz = u"KatalogiZdjec/%1/Rodzaj0"_s.arg(
        QString::fromLatin1(QUrl::toPercentEncoding(Baza().GetNazwaBazy())));
    Ustawienia::Instalacji()->setValue(klucz, Katalog.path());
    QImage obraz(20, 10, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(QDir(Katalog.path()).filePath(u"chleb.png"_s)));
    QStringList pliki;
    // The folder holds one picture, so the window must list exactly one file. OK then returns its
    // bare name, without the folder.
    WOknie<TFmQORZdjecie>([&](TFmQORZdjecie& o) {
        pliki = o.PodajPliki();
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    QString plik = u"chleb.png"_s;
    // The result is kept so that the folder setting can be removed before the checks.
    const bool wybrany = okna.PokazZdjecie(Wykazy.get(), 0, plik, true);
    Ustawienia::Instalacji()->remove(klucz);
    EXPECT_TRUE(wybrany);
    EXPECT_EQ(plik, u"chleb.png"_s);
    EXPECT_EQ(pliki.size(), 1);

    // Emptied because the title of the delivery history is still in it, and that alone would
    // satisfy the check below.
    widziany.clear();
    WOknie<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        widziany = o.windowTitle();
        o.reject();
    });
    okna.PokazHarmonogramZmianCen(Wykazy.get(), chleb);
    EXPECT_FALSE(widziany.isEmpty()) << "the price-change schedule entries were shown";
}

// Labels go to an outside label server over DDE, which has no transport here: the card's save reaches it
// and says it cannot.
TEST_P(PunktyKartyIPorownaniaTest, TheLabelOfANewGoodsItemReportsTheLabelServerUnreachable)
{
    const int chleb = Towar(u"5900000000011"_s, u"Chleb"_s);
    TZapisKartyTowaru& zapis = *TUslugiKartyTowaru::Biezace().Zapis;
    auto s = Ustawienia::Uzytkownika();
    // The user's settings outlast the test, so the group is cleared before it is filled and
    // removed again at the end.
    s->remove(u"Etykiety"_s);
    s->setValue(u"Etykiety/IleDrukarek"_s, 1);
    s->setValue(u"Etykiety/Drukarka1/Nazwa"_s, u"Półkowa"_s);
    s->setValue(u"Etykiety/Drukarka1/Sterownik"_s, u"LBX_SYS"_s);
    // The printer for new goods is named by its Sterownik value, the same LBX_SYS as in Drukarka1,
    // and not by its Nazwa.
    s->setValue(u"Etykiety/EtykietaGdyNowyTowar/Drukarka"_s, u"LBX_SYS"_s);
    // Writes the values out now, so that settings opened separately by the code under test find
    // them.
    s->sync();
    Parametr(137, u"1"_s);
    EXPECT_FALSE(zapis.CzyDrukEtykiet(Wykazy.get())) << "no label printing until the workstation sets it up";
    // The printer settings and parameter 137 are already in place, yet printing counts as
    // available only once this helper has been asked for.
    Wykazy->PodajPomocnika(pwEtykiety);
    ASSERT_TRUE(zapis.CzyDrukEtykiet(Wykazy.get()));
    try {
        // The call has to get past every check of the settings and fail only at the server. Code
        // 2070 tells that failure from any other.
        zapis.DrukujEtykieteNowegoTowaru(Wykazy.get(), chleb);
        ADD_FAILURE() << "the label server answered";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2070);
    }
    s->remove(u"Etykiety"_s);
}

} // namespace
