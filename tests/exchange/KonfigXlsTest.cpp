/*
 * Exercises the settings behind Excel import and export: how values are chosen between the shared
 * XLS group and the database's own group, how export file names are built and numbered, and how
 * the configuration window edits and stores the result. The fixture empties the installation
 * settings before each test, so a test writes keys, loads a configuration object and compares its
 * fields, or reads back the keys that a save left. Message boxes and pickers are replaced by
 * handlers, which are put back afterwards. Tests that open the window modally queue their click
 * first, because the opening call returns only once the window closes.
 */
#include "config/DmQORWDWykazy.h"
#include "exchange/DmQOREksportXls.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/ui/FmQORKonfiguracjaXls.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/exchange/Wydruk.h"
#include "tests/support/BazaTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KonfigXls : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip raised in the base method returns only from that method, so it has to be checked
        // again here before the database is used.
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        auto s = Ustawienia::Instalacji();
        // The store is shared between tests; the checks that a key is absent, or that there are no
        // keys at all, rely on starting from an empty one.
        s->clear();
        // The handler captures this fixture, so it must not stay installed after the fixture is
        // gone. Its predecessor is kept for TearDown.
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int) {
            Komunikaty << c + u": "_s + t;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        // After a skipped SetUp no predecessor was saved, and restoring would install the default
        // value of FPoprzednia.
        if (!IsSkipped())
            TxTools::UstawObslugeMsgBox(FPoprzednia);
        // The module was created on the base's database, so it is released before the base tears
        // that down.
        Wykazy.reset();
        BazaTest::TearDown();
    }

    QString KluczBazy() { return TQORKonfigXls(Wykazy.get()).KluczBazy(); }
    // The group is left open, which works as long as each call to Instalacji hands out a handle
    // with its own group prefix.
    void Zapisz(const QString& grupa, const QVariantMap& wartosci)
    {
        auto s = Ustawienia::Instalacji();
        s->beginGroup(grupa);
        for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it)
            s->setValue(it.key(), it.value());
    }
    QVariant Wartosc(const QString& klucz) { return Ustawienia::Instalacji()->value(klucz); }

    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TxTools::TObslugaMsgBox FPoprzednia;
    // One entry per message box, as caption, colon and text; an empty caption leaves an entry that
    // starts with ": ".
    QStringList Komunikaty;
    // Returned for every message box. A test that wants another answer sets it before the call
    // that asks.
    int Odpowiedz = 6;
};

INSTANTIATE_TEST_SUITE_P(Sqlite, KonfigXls, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

TEST_P(KonfigXls, BezKluczyWartosciPoczatkowe)
{
    TQORKonfigXls k(Wykazy.get());
    k.WczytajUstawienia();
    EXPECT_EQ(k.KatalogEksp, TQORKonfigXls::KatalogBinariow() + u"EDI"_s);
    EXPECT_EQ(k.PoczatekNazwyEksp, u"XLS"_s);
    EXPECT_EQ(k.PodajRozszerzenie(), u"xlsx"_s);
    EXPECT_EQ(k.StronaKodowa, 0);
    EXPECT_EQ(k.UsunPlikXls, 0);
}

// Without keys of its own a database reads the shared group. The first save gives it a full group,
// and from then on changes to the shared one no longer reach it.
TEST_P(KonfigXls, KluczWspolnyAPoZapisieKluczBazy)
{
    Zapisz(u"XLS"_s, {{u"KatalogEksp"_s, u"/wspolny"_s}, {u"PoczatekNazwyEksp"_s, u"  WSP  "_s}, {u"NrPliku"_s, 1},
                      {u"Rozszerzenie"_s, 0}, {u"UsunPlikXls"_s, 3}});
    TQORKonfigXls k(Wykazy.get());
    k.WczytajUstawienia();
    EXPECT_EQ(k.KatalogEksp, u"/wspolny"_s);
    EXPECT_EQ(k.PoczatekNazwyEksp, u"WSP"_s);
    EXPECT_EQ(k.NrPliku, 1);
    // Extension 0 is still reported as "xls" here, although the file names built further down end
    // in .xlsx.
    EXPECT_EQ(k.PodajRozszerzenie(), u"xls"_s);
    EXPECT_EQ(k.UsunPlikXls, 3);

    k.AkcjaEksportu = 2;
    k.ZapiszUstawienia();
    auto s = Ustawienia::Instalacji();
    s->beginGroup(KluczBazy());
    // The shared group supplied five values and only one field was changed, yet eight keys are
    // written: a save stores the whole set.
    EXPECT_EQ(s->childKeys().size(), 8);
    s->endGroup();
    // Both shared values now differ from the saved ones, 0 against 2 and /inny against /wspolny,
    // so the second object reveals which group it read.
    Zapisz(u"XLS"_s, {{u"AkcjaEksportu"_s, 0}, {u"KatalogEksp"_s, u"/inny"_s}});
    TQORKonfigXls drugi(Wykazy.get());
    drugi.WczytajUstawienia();
    EXPECT_EQ(drugi.AkcjaEksportu, 2);
    EXPECT_EQ(drugi.KatalogEksp, u"/wspolny"_s);
}

// The two groups are not merged key by key: one key in the database's group, even an empty one, is
// enough to shut out the shared group.
TEST_P(KonfigXls, KluczBazyWygrywaNawetPustyAInneTypyPomijane)
{
    Zapisz(u"XLS"_s, {{u"PoczatekNazwyEksp"_s, u"WSP"_s}, {u"StronaKodowa"_s, 5}});
    // The only value of the database's key is empty, another one is bytes, a number holds a text.
    Zapisz(KluczBazy(), {{u"PoczatekNazwyEksp"_s, QString()}, {u"KatalogEksp"_s, QByteArray("/bajty")},
                         {u"NrPliku"_s, u"abc"_s}, {u"Rozszerzenie"_s, -1}});
    TQORKonfigXls k(Wykazy.get());
    k.WczytajUstawienia();
    EXPECT_EQ(k.PoczatekNazwyEksp, QString());
    // The shared group holds 5, but the database's group lacks this key, so the initial 0 stands.
    EXPECT_EQ(k.StronaKodowa, 0);
    // A value of the wrong type counts as absent: the bytes give way to the default directory, as
    // the text "abc" gives way to 0.
    EXPECT_EQ(k.KatalogEksp, TQORKonfigXls::PodajDomyslnyKatalog());
    EXPECT_EQ(k.NrPliku, 0);
    // An out-of-range number is kept as read; it is PodajRozszerzenie that turns it into "xls".
    EXPECT_EQ(k.Rozszerzenie, -1);
    EXPECT_EQ(k.PodajRozszerzenie(), u"xls"_s);
}

TEST_P(KonfigXls, NazwyPlikow)
{
    QTemporaryDir katalog;
    TQORKonfigXls k(Wykazy.get());
    k.KatalogEksp = katalog.path();
    EXPECT_EQ(k.PodajNazwePliku(u"Partie"_s), katalog.path() + u"/XLS_Partie.xlsx"_s);
    EXPECT_TRUE(k.PodajNazwePliku(u"Partie"_s, true).endsWith(u"/XLS_Partie.xlsx"_s));
    EXPECT_FALSE(k.PodajNazwePliku(u"Partie"_s, true).startsWith(katalog.path()));
    // Opening for writing creates the empty files. The gap at 4 matters: numbering must return the
    // first free number, not the highest plus one, which would be 6.
    for (const char* plik : {"XLS0001.xlsx", "XLS0002.xlsx", "XLS0003.xlsx", "XLS0005.xlsx"})
        QFile(katalog.filePath(QLatin1String(plik))).open(QIODevice::WriteOnly);
    EXPECT_EQ(k.PodajNazwePlikuNumerowanego(0, 0), katalog.path() + u"/XLS0004.xlsx"_s);
    // The search starts at the number passed in, here 9999, which is still free. Once that file
    // exists the result is 10000, so four digits are a minimum width and not a limit.
    EXPECT_EQ(k.PodajNumerPliku(katalog.path() + u"/XLS"_s, {}, 9999), u"9999"_s);
    QFile(katalog.filePath(u"XLS9999.xlsx"_s)).open(QIODevice::WriteOnly);
    EXPECT_EQ(k.PodajNumerPliku(katalog.path() + u"/XLS"_s, {}, 9999), u"10000"_s);
    // With NrPliku at 1 an underscore precedes the number, and a first argument of 0 drops its
    // "Zak_" part. XLS0001.xlsx does not block XLS_0001.xlsx, so counting begins at 1 again.
    k.NrPliku = 1;
    EXPECT_EQ(k.PodajNazwePlikuNumerowanego(15, 16), katalog.path() + u"/XLS15Zak_16Sp_0001.xlsx"_s);
    EXPECT_EQ(k.PodajNazwePlikuNumerowanego(0, 16), katalog.path() + u"/XLS16Sp_0001.xlsx"_s);
    EXPECT_EQ(k.PodajNumerPliku(katalog.path() + u"/XLS"_s, {}, 1), u"_0001"_s);
    // The separator is added without looking at the end of the directory, hence the doubled slash.
    k.KatalogEksp = katalog.path() + u"/"_s;
    EXPECT_EQ(k.PodajNazwePliku(u"P"_s), katalog.path() + u"//XLS_P.xlsx"_s);
}

// The workbook writer writes "xls" as xlsx: the name numbered and handed out is the name written, so with
// either extension chosen every numbered export is a file of its own and none replaces the one before.
TEST_P(KonfigXls, NumberedExportsKeepEveryFileWhicheverExtensionIsChosen)
{
    QTemporaryDir katalog;
    TQORKonfigXls k(Wykazy.get());
    k.KatalogEksp = katalog.path();
    for (const int rozszerzenie : {0, 1}) {
        SCOPED_TRACE(rozszerzenie);
        k.Rozszerzenie = rozszerzenie;
        // A prefix for each extension, R0_ and R1_, keeps the second round from meeting the first
        // round's files, so both start at 0001.
        k.PoczatekNazwyEksp = u"R%1_"_s.arg(rozszerzenie);
        const auto plik = [&](const QString& nazwa) { return katalog.filePath(k.PoczatekNazwyEksp + nazwa); };
        for (int i = 1; i <= 2; ++i) {
            // The second pass gets 0002 only because the first has already written 0001 under
            // exactly the name handed out.
            const QString nazwa = k.PodajNazwePlikuNumerowanego(0, 0);
            EXPECT_EQ(nazwa, plik(u"%1.xlsx"_s.arg(i, 4, 10, QLatin1Char('0'))));
            TDmQOREksportXls xls;
            xls.NowySkoroszyt(1, k.Rozszerzenie);
            EXPECT_EQ(xls.ZapiszDoPliku(nazwa), nazwa);
        }
        EXPECT_TRUE(QFileInfo::exists(plik(u"0001.xlsx"_s)));
        EXPECT_EQ(k.PodajNazwePliku(u"Partie"_s), plik(u"_Partie.xlsx"_s));
        EXPECT_TRUE(
            k.PodajNazwePliku(u"Partie"_s, true).endsWith(u'/' + k.PoczatekNazwyEksp + u"_Partie.xlsx"_s));
    }
}

TEST_P(KonfigXls, SciezkaOpenOffice)
{
    TQORKonfigXls k(Wykazy.get());
    k.SciezkaOpenOffice = u"  /opt/oo/scalc.exe "_s;
    k.ZapiszSciezkeOpenOffice();
    EXPECT_EQ(Wartosc(u"OpenOffice/Sciezka"_s).toString(), u"/opt/oo/scalc.exe"_s);
    // A path that is blank after trimming removes the key instead of storing an empty text.
    k.SciezkaOpenOffice = u"  "_s;
    k.ZapiszSciezkeOpenOffice();
    EXPECT_FALSE(Ustawienia::Instalacji()->contains(u"OpenOffice/Sciezka"_s));

    // Chosen, answered No, then cancelled: nothing changes.
    QStringList wybory = {u"/opt/oo/scalc.exe"_s, QString()};
    // The handler refers to the local list, so it must be replaced before the test returns.
    // takeFirst needs an entry, which limits the program to two choices.
    auto poprzedni = TFmQORKonfiguracjaXls::UstawWyborProgramu([&](const QString&, const QString&) {
        return wybory.takeFirst();
    });
    Odpowiedz = 7;
    EXPECT_FALSE(WskazProgramOpenOffice(k, false));
    EXPECT_EQ(k.SciezkaOpenOffice, u"  "_s);
    // A single message shows that the refused choice led to a second picking, and that cancelling
    // it asked nothing.
    EXPECT_EQ(Komunikaty, QStringList{u": Wybrano:\n /opt/oo/scalc.exe\n zakceptować?"_s});
    TFmQORKonfiguracjaXls::UstawWyborProgramu(poprzedni);
}

// Clicks a button of the modal window once it is shown.
void KliknijWModalnym(const QString& przycisk, const std::function<void(TFmQORKonfiguracjaXls&)>& przed = {})
{
    // A zero timer fires in the event loop that the modal window runs, so this must be called
    // before the window is opened. Capturing by value keeps the arguments alive until then.
    QTimer::singleShot(0, [=] {
        auto* okno = dynamic_cast<TFmQORKonfiguracjaXls*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        if (przed)
            przed(*okno);
        okno->PodajStatBar()->ButtonByName(przycisk).DoClick();
    });
}

TEST_P(KonfigXls, OknoWTrybieImportu)
{
    TQORKonfigXls otwierajacy(Wykazy.get());
    // An empty directory and code page -1 make the window show its defaults, which OK then copies
    // to the caller.
    otwierajacy.KatalogEksp.clear();
    otwierajacy.StronaKodowa = -1;
    QStringList widoczne;
    KliknijWModalnym(u"OK"_s, [&](TFmQORKonfiguracjaXls& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Konfiguracja importu z pliku Excel"_s);
        EXPECT_TRUE(okno.PanImport->isVisible());
        EXPECT_FALSE(okno.PanEksport->isVisible());
        EXPECT_FALSE(okno.PanOO->isVisible());
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"OK"_s);
        EXPECT_EQ(okno.EdKatalogImp->text(), TQORKonfigXls::PodajDomyslnyKatalog());
        EXPECT_EQ(okno.CbKodowanieImp->currentText(), u"WINDOWS-1250"_s);
        EXPECT_EQ(okno.CbKodowanieImp->count(), 9);
        okno.grab().save(QDir::temp().filePath(u"trelvo_konfig_import.png"_s));
        // The list's index is itself the stored code page: 7 of the valid 0 to 8 arrives as
        // StronaKodowa 7.
        okno.CbKodowanieImp->setCurrentIndex(7);
    });
    EXPECT_TRUE(KonfigurujImportXls(otwierajacy, Wykazy.get()));
    EXPECT_EQ(otwierajacy.KatalogEksp, TQORKonfigXls::PodajDomyslnyKatalog());
    EXPECT_EQ(otwierajacy.StronaKodowa, 7);
    // Import mode hands its values to the caller's object only; nothing reaches the installation
    // settings.
    EXPECT_TRUE(Ustawienia::Instalacji()->allKeys().isEmpty());

    otwierajacy.KatalogEksp = u"/moj"_s;
    auto poprzedni = TFmQORKonfiguracjaXls::UstawWyborKatalogu([](QWidget*, const QString&, const QString&) {
        return u"/wybrany"_s;
    });
    KliknijWModalnym(u"Anuluj"_s, [](TFmQORKonfiguracjaXls& okno) {
        okno.SbKatalogImpClick();
        EXPECT_EQ(okno.EdKatalogImp->text(), u"/wybrany"_s);
        okno.CbKodowanieImp->setCurrentIndex(2);
    });
    // Both the directory and the encoding were changed in the window, yet after Anuluj the caller
    // keeps /moj and 7.
    EXPECT_FALSE(KonfigurujImportXls(otwierajacy, Wykazy.get()));
    EXPECT_EQ(otwierajacy.KatalogEksp, u"/moj"_s);
    EXPECT_EQ(otwierajacy.StronaKodowa, 7);
    EXPECT_TRUE(Ustawienia::Uzytkownika()->contains(u"Okna/KonfigExcel/Width"_s) ||
                !Ustawienia::Uzytkownika()->allKeys().filter(u"KonfigExcel"_s).isEmpty());
    TFmQORKonfiguracjaXls::UstawWyborKatalogu(poprzedni);
}

TEST_P(KonfigXls, OknoWTrybieEksportuZapisujeOsiemWartosci)
{
    // The window is shown without a modal loop, so the click runs at once and its result is read
    // from PodajWynikModalny.
    TFmQORKonfiguracjaXls okno(nullptr, Wykazy.get(), true);
    okno.PodajKonfiguracje()->UsunPlikXls = 7;
    okno.PodajKonfiguracje()->Rozszerzenie = 0;
    okno.PodajKonfiguracje()->SciezkaOpenOffice = u"/opt/oo/scalc.exe"_s;
    // The fields were set behind the window's back, so both calls are needed to bring the controls
    // in line with them.
    okno.DostosujDoTrybu();
    okno.DostosujWszystkieKontrolki();
    okno.show();
    EXPECT_EQ(okno.windowTitle(), u"Konfiguracja eksportu do pliku Excel"_s);
    EXPECT_FALSE(okno.PanImport->isVisible());
    // 7 matches no entry, so the first meaning is shown, and the save below stores it as 0.
    EXPECT_EQ(okno.CbDelPlik->currentText(), u"nie usuwać"_s);
    EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"Zapis i wyjście"_s);
    okno.grab().save(QDir::temp().filePath(u"trelvo_konfig_eksport.png"_s));
    // The older format is offered nowhere, since the writer writes xlsx alone; a stored one shows as xlsx and
    // is saved as what it gives.
    ASSERT_EQ(okno.CbRozszerzenie->count(), 1);
    EXPECT_EQ(okno.CbRozszerzenie->currentText(), u"xlsx"_s);
    okno.EdNazwaPlikuEksp->setText(u" EKS "_s);
    okno.CbRozszerzenie->setCurrentIndex(0);
    okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    EXPECT_EQ(okno.PodajWynikModalny(), 1);
    const QString klucz = KluczBazy() + u"/"_s;
    EXPECT_EQ(Wartosc(klucz + u"UsunPlikXls"_s).toInt(), 0);
    EXPECT_EQ(Wartosc(klucz + u"PoczatekNazwyEksp"_s).toString(), u"EKS"_s);
    EXPECT_EQ(Wartosc(klucz + u"Rozszerzenie"_s).toInt(), 1);
    EXPECT_EQ(Wartosc(klucz + u"KatalogEksp"_s).toString(), TQORKonfigXls::PodajDomyslnyKatalog());
    // The OpenOffice path set above is not part of what OK saves; it has its own method,
    // ZapiszSciezkeOpenOffice.
    EXPECT_FALSE(Ustawienia::Instalacji()->contains(u"OpenOffice/Sciezka"_s));
}

} // namespace
