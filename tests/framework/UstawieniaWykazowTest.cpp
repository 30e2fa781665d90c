/*
 * These tests check that list settings survive a trip through the user's settings, and that the
 * column window changes a header when it is accepted and leaves it alone when cancelled. The
 * fixture builds a fresh three-section header, and the tests pass it to the save and load
 * functions or to the configuration window. Three things are shared: the user's settings, the
 * global list options and the fixture's header. SetUp clears the "Wykazy" settings and the options
 * first, so no test sees values left by another. Modal windows are driven by a callback that is
 * registered before the call that opens the window.
 */
#include "framework/ui/UstawieniaWykazow.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/RozmiarOkna.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using namespace UstawieniaWykazow;

// The header is the object under test. Its sections start as Kod, Nazwa, Cena, each 100 wide and
// named like its caption, so every expected order or width below is a change from that state.
class UstawieniaWykazowTest : public ::testing::Test
{
protected:
    // The first test also calls this by hand halfway through to get a header and settings with no
    // trace of its first half, so it has to stay repeatable.
    void SetUp() override
    {
        UstawKatalogUstawien();
        Ustawienia::Uzytkownika()->remove(QStringLiteral("Wykazy"));
        Opcje() = {};
        Naglowek = std::make_unique<TMHeader>(nullptr);
        for (const char* nazwa : {"Kod", "Nazwa", "Cena"})
            Naglowek->GetSections().Add(QString::fromLatin1(nazwa), QString::fromLatin1(nazwa), 100);
    }
    // Names of the sections from left to right as they stand now, so a test compares the whole
    // order at once, hidden sections included.
    QStringList Kolejnosc() const
    {
        QStringList wynik;
        for (int i = 0; i < Naglowek->GetSections().GetCount(); ++i)
            wynik << Naglowek->GetSections().GetItem(i)->GetName();
        return wynik;
    }
    // Writes a value past the code under test. The sync pushes it to storage at once, so a
    // settings object opened afterwards by the loading function finds it.
    static void Zapisz(const QString& klucz, const QVariant& wartosc)
    {
        auto r = Ustawienia::Uzytkownika();
        r->setValue(klucz, wartosc);
        r->sync();
    }
    std::unique_ptr<TMHeader> Naglowek;
};

TEST_F(UstawieniaWykazowTest, NaglowekWracaZKolejnosciaSzerokosciaWidocznosciaISortowaniem)
{
    TMSections& s = Naglowek->GetSections();
    // Moving position 2 to position 0 turns Kod, Nazwa, Cena into Cena, Kod, Nazwa, which is why
    // Cena is expected to be stored with index 0.
    s.Move(2, 0);
    s.Find(QStringLiteral("Nazwa"))->SetWidth(250);
    s.Find(QStringLiteral("Kod"))->SetVisible(false);
    // The key is given with a backslash while the checks use a slash; both must lead to the same
    // group. The false is the sort direction and is stored as "Order" 0.
    ZapiszKolumnyNaglowka(*Naglowek, QStringLiteral("Wykazy\\Towary"), QStringLiteral("Nazwa"), false,
                          nullptr);
    auto r = Ustawienia::Uzytkownika();
    EXPECT_EQ(r->value(QStringLiteral("Wykazy/Towary/Cena/Index")).toInt(), 0);
    EXPECT_EQ(r->value(QStringLiteral("Wykazy/Towary/Nazwa/Size")).toInt(), 250);
    EXPECT_EQ(r->value(QStringLiteral("Wykazy/Towary/Kod/Active")).toInt(), 0);
    EXPECT_EQ(r->value(QStringLiteral("Wykazy/Towary/Order")).toInt(), 0);

    // Replaces the header and wipes the keys just saved, so the next load has nothing stored to
    // work from.
    SetUp();
    QString sortowanie;
    bool rosnaco = true;
    WczytajKolumnyNaglowka(*Naglowek, QStringLiteral("Wykazy\\Towary"), sortowanie, rosnaco, true);
    EXPECT_EQ(sortowanie, QString()) << "SetUp removed the key";

    // Written by hand rather than saved, so loading is checked against the storage format itself
    // and not against whatever the saving function happens to write.
    Zapisz(QStringLiteral("Wykazy/Towary/Cena/Index"), 0);
    Zapisz(QStringLiteral("Wykazy/Towary/Nazwa/Size"), 250);
    Zapisz(QStringLiteral("Wykazy/Towary/Kod/Active"), 0);
    Zapisz(QStringLiteral("Wykazy/Towary/Sort"), QStringLiteral("Nazwa"));
    Zapisz(QStringLiteral("Wykazy/Towary/Order"), 0);
    WczytajKolumnyNaglowka(*Naglowek, QStringLiteral("Wykazy\\Towary"), sortowanie, rosnaco, true);
    EXPECT_EQ(Kolejnosc(),
              (QStringList{QStringLiteral("Cena"), QStringLiteral("Kod"), QStringLiteral("Nazwa")}));
    EXPECT_EQ(Naglowek->GetSections().Find(QStringLiteral("Nazwa"))->GetWidth(), 250);
    EXPECT_FALSE(Naglowek->GetSections().Find(QStringLiteral("Kod"))->GetVisible());
    EXPECT_EQ(sortowanie, QStringLiteral("Nazwa"));
    EXPECT_FALSE(rosnaco);
}

TEST_F(UstawieniaWykazowTest, IndeksZeroTrzeciejKolumnyIBledneWartosci)
{
    // Cena alone has a stored index. The other two have none and must keep their relative order
    // behind it, which gives Cena, Kod, Nazwa.
    Zapisz(QStringLiteral("Wykazy/X/Cena/Index"), 0);
    // "Order" stored as text and a width that is no whole number are ignored.
    Zapisz(QStringLiteral("Wykazy/X/Sort"), QStringLiteral("Kod"));
    Zapisz(QStringLiteral("Wykazy/X/Order"), QStringLiteral("tak"));
    Zapisz(QStringLiteral("Wykazy/X/Kod/Size"), QStringLiteral("szeroka"));
    QString sortowanie;
    // Starts as false so that the true expected below proves the load set the direction itself.
    bool rosnaco = false;
    WczytajKolumnyNaglowka(*Naglowek, QStringLiteral("Wykazy\\X"), sortowanie, rosnaco, true);
    EXPECT_EQ(Kolejnosc(),
              (QStringList{QStringLiteral("Cena"), QStringLiteral("Kod"), QStringLiteral("Nazwa")}));
    // A valid "Sort" is not enough: with "Order" unreadable the stored column is dropped as well,
    // and the direction falls back to ascending.
    EXPECT_TRUE(sortowanie.isEmpty());
    EXPECT_TRUE(rosnaco);
    EXPECT_EQ(Naglowek->GetSections().Find(QStringLiteral("Kod"))->GetWidth(), 100);

    // A set position keeps its stored "Active"; a blank sort removes "Sort" and "Order".
    Zapisz(QStringLiteral("Wykazy/X/Kod/Active"), 0);
    // The set holds positions in the header, not identifiers. After the load above position 1 is
    // Kod, which is visible in the header but stored as 0. Without the set the save would
    // overwrite that 0 with 1, as it writes 1 for Nazwa.
    TMacSetOfIntegers bez;
    bez.Add(1);
    ZapiszKolumnyNaglowka(*Naglowek, QStringLiteral("Wykazy\\X"), QStringLiteral("  "), true, &bez);
    auto r = Ustawienia::Uzytkownika();
    EXPECT_EQ(r->value(QStringLiteral("Wykazy/X/Kod/Active")).toInt(), 0);
    EXPECT_EQ(r->value(QStringLiteral("Wykazy/X/Nazwa/Active")).toInt(), 1);
    EXPECT_FALSE(r->contains(QStringLiteral("Wykazy/X/Sort")));
    EXPECT_FALSE(r->contains(QStringLiteral("Wykazy/X/Order")));

    // Show one: a header with every section hidden shows its first.
    for (int i = 0; i < 3; ++i)
        Naglowek->GetSections().GetItem(i)->SetVisible(false);
    // Stored "Active" values are removed first, so the visible section can come from nothing but
    // the show-one rule.
    Ustawienia::Uzytkownika()->remove(QStringLiteral("Wykazy"));
    WczytajKolumnyNaglowka(*Naglowek, QStringLiteral("Wykazy\\X"), sortowanie, rosnaco, true);
    EXPECT_TRUE(Naglowek->GetSections().GetItem(0)->GetVisible());
}

TEST_F(UstawieniaWykazowTest, TimeoutOgraniczonyIBrakKluczaZostawiaOpcje)
{
    // An odd value that is not the default of 10, so a load that reset the options would be
    // noticed.
    Opcje().Timeout = 33;
    WczytajOpcjeWykazow();
    EXPECT_EQ(Opcje().Timeout, 33) << "no key: options stay as they are";
    // A stored timeout is held within 1 to 59: 0 becomes 1 and 75 becomes 59. A missing value or
    // one that is no number gives 10.
    struct TPrzypadek {
        QVariant Zapisany;
        int Wczytany;
    };
    for (const TPrzypadek& p :
         {TPrzypadek{0, 1}, {75, 59}, {QVariant(), 10}, {QStringLiteral("dziesięć"), 10}}) {
        Ustawienia::Uzytkownika()->remove(QStringLiteral("Wykazy"));
        // Some option has to exist under "Wykazy", otherwise the load leaves the options
        // untouched, as checked above. With it present, the row without a timeout must give 10 and
        // not the 59 left by the row before.
        Zapisz(QStringLiteral("Wykazy/RozszerzoneWarunkiLiczbowe"), 1);
        if (p.Zapisany.isValid())
            Zapisz(QStringLiteral("Wykazy/Timeout"), p.Zapisany);
        WczytajOpcjeWykazow();
        EXPECT_EQ(Opcje().Timeout, p.Wczytany) << p.Zapisany.toString().toStdString();
        EXPECT_TRUE(Opcje().RozszerzoneWarunkiLiczbowe);
    }
    Opcje().WyszukiwanieWSortowanejKolumnie = true;
    ZapiszOpcjeWykazow();
    // Back to defaults between the save and the load, so the flag can only return from storage.
    Opcje() = {};
    WczytajOpcjeWykazow();
    EXPECT_TRUE(Opcje().WyszukiwanieWSortowanejKolumnie);
}

// Settings the system cannot write are reported, not taken as stored: here the user's settings file is a
// folder.
TEST_F(UstawieniaWykazowTest, ZapisOdrzuconyPrzezSystemZgloszony)
{
    // The folder takes the name of the settings file, so opening that path for writing has to fail
    // on any system, whatever rights the test runs with.
    QTemporaryDir katalog;
    ASSERT_TRUE(QDir(katalog.path()).mkdir(QStringLiteral("Uzytkownik.ini")));
    const QByteArray poprzedni = qgetenv("TRELVO_SETTINGS_DIR");
    qputenv("TRELVO_SETTINGS_DIR", QFile::encodeName(katalog.path()));
    // EXPECT and not ASSERT while the variable is changed: a failed ASSERT would leave the test
    // before the earlier folder is put back, and later tests would write to the wrong place.
    EXPECT_THROW(ZapiszKolumnyNaglowka(*Naglowek, QStringLiteral("Wykazy\\Test"), QStringLiteral("Kod"), true,
                                       nullptr),
                 EMException);
    EXPECT_THROW(ZapiszOpcjeWykazow(), EMException);
    qputenv("TRELVO_SETTINGS_DIR", poprzedni);
}

TEST_F(UstawieniaWykazowTest, OknoKolumnPrzypietaPierwszaAUkryteZostajaUkryte)
{
    TFmQORKonfiguracjaKolumn okno(nullptr);
    const QStringList ukryte = {QStringLiteral("Kod")};
    // Cena is the pinned column and moves from the header's last place to position 0. Kod is on
    // the list of hidden names, so it starts unchecked although the header shows it.
    okno.WczytajDostepneKolumny(Naglowek->GetSections(), QStringLiteral("Cena"), &ukryte);
    okno.WczytajStanNaglowka(Naglowek->GetSections());
    okno.PanStareOpcje->show();
    okno.show();
    okno.DostosujWszystkieKontrolki();
    TQORKonfKolumny& k = okno.KolumnyBiezace;
    ASSERT_EQ(k.PodajIlosc(), 3);
    EXPECT_EQ(k.PodajKolumne(0)->Nazwa, QStringLiteral("Cena"));
    EXPECT_FALSE(k.PodajKolumne(1)->Widoczna) << "a hidden-names column is unchecked";
    // Both results start opposite to what is expected, so a handler that sets nothing fails the
    // test.
    bool zaznaczony = false;
    bool zmienny = true;
    okno.GrKolumny->OnGetCheckState(0, 0, zaznaczony, zmienny);
    EXPECT_TRUE(zaznaczony);
    EXPECT_FALSE(zmienny) << "the pinned column is fixed";
    // The result is the position the column really reached: 0 was asked for, but the pinned column
    // holds it, so the move ends at 1. The pinned column itself does not move and reports 0.
    EXPECT_EQ(k.Przesun(2, 0, true), 1) << "nothing moves above the pinned column";
    EXPECT_EQ(k.Przesun(0, 2, true), 0);
    // Unchecking everything passes over the pinned column, so at least one column stays visible.
    // The next check forbids an enabled OK when no column is left.
    okno.PodajStatBar()->ButtonByName(QStringLiteral("Zadna")).DoClick();
    EXPECT_TRUE(k.PodajKolumne(0)->Widoczna);
    EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(QStringLiteral("OK")).GetEnabled() &&
                 !k.CzyJakasWidoczna());
    // The hidden Ins key of "Wszystkie" still works; the hidden-names column stays hidden.
    okno.GrKolumny->setFocus();
    OknaTestowe::Klawisz(&okno, Qt::Key_Insert);
    EXPECT_EQ(k.PodajKolumne(k.Znajdz(QStringLiteral("Nazwa")))->Widoczna, true);
    EXPECT_FALSE(k.PodajKolumne(k.Znajdz(QStringLiteral("Kod")))->Widoczna);
    EXPECT_EQ(k.PodajKolumne(0)->Szerokosc, 100);
    // There are three columns, so position 5 is refused with false instead of being brought into
    // range. A width is treated differently: 20000 is cut down to 10000.
    EXPECT_FALSE(k.UstawSzerokosc(5, 1));
    k.UstawSzerokosc(0, 20000);
    EXPECT_EQ(k.PodajKolumne(0)->Szerokosc, 10000);

    // Letters typed into the timeout leave only digits.
    okno.EdTimeout->setText(QStringLiteral("x7"));
    okno.EdTimeoutChange();
    EXPECT_EQ(okno.EdTimeout->text(), QStringLiteral("7"));
    // Accepting the field applies the same 1 to 59 limits as the load, but empty text gives 1
    // here, not the default of 10.
    for (const auto& [tekst, wartosc] : {std::pair{"75", 59}, {"0", 1}, {"", 1}}) {
        okno.EdTimeout->setText(QString::fromLatin1(tekst));
        okno.AkceptujKontrolke(okno.EdTimeout);
        EXPECT_EQ(okno.Timeout, wartosc) << tekst;
    }
    QApplication::processEvents();
    ZachowajZdjecie(okno, QStringLiteral("konfiguracja_kolumn"));
}

TEST_F(UstawieniaWykazowTest, KonfiguracjaZmieniaNaglowekTylkoPoOK)
{
    // A second header supplies the default columns. It must stay alive during the call, which
    // receives a pointer to its sections.
    TMHeader domyslne(nullptr);
    for (const char* nazwa : {"Kod", "Nazwa", "Cena"})
        domyslne.GetSections().Add(QString::fromLatin1(nazwa), QString::fromLatin1(nazwa), 100);
    Naglowek->GetSections().Find(QStringLiteral("Nazwa"))->SetVisible(false);
    // Registered first because the configuring call below returns only after its window has
    // closed. In the window Cena goes from position 2 to 0 and Nazwa becomes visible again.
    OknaTestowe::PodczasOkna<TFmQORKonfiguracjaKolumn>([](TFmQORKonfiguracjaKolumn& okno) {
        okno.KolumnyBiezace.UstawWidocznosc(okno.KolumnyBiezace.Znajdz(QStringLiteral("Nazwa")), true);
        okno.KolumnyBiezace.Przesun(2, 0, true);
        okno.PodajStatBar()->ButtonByName(QStringLiteral("OK")).DoClick();
    });
    ASSERT_TRUE(KonfigurujKolumnyWykazu(Naglowek->GetSections(), &domyslne.GetSections(), QString(), nullptr,
                                        nullptr));
    EXPECT_EQ(Kolejnosc(),
              (QStringList{QStringLiteral("Cena"), QStringLiteral("Kod"), QStringLiteral("Nazwa")}));
    EXPECT_TRUE(Naglowek->GetSections().Find(QStringLiteral("Nazwa"))->GetVisible());
    EXPECT_TRUE(Ustawienia::Uzytkownika()->contains(QStringLiteral("Wykazy/Timeout")))
        << "OK stores the options";

    OknaTestowe::PodczasOkna<TFmQORKonfiguracjaKolumn>([](TFmQORKonfiguracjaKolumn& okno) {
        // Position 0 is now Cena, moved there by the accepted window above. Cancelling must return
        // false and leave it visible.
        okno.KolumnyBiezace.UstawWidocznosc(0, false);
        okno.PodajStatBar()->ButtonByName(QStringLiteral("Anuluj")).DoClick();
    });
    EXPECT_FALSE(KonfigurujKolumnyWykazu(Naglowek->GetSections(), nullptr, QString(), nullptr, nullptr));
    EXPECT_TRUE(Naglowek->GetSections().GetItem(0)->GetVisible());

    // A background list's settings give the available columns.
    const QList<TKolumnaWykazuWTle> wTle{{QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 1, true},
                                         {QStringLiteral("Kod"), QStringLiteral("Kod"), 50, false}};
    bool drzewko = false;
    OknaTestowe::PodczasOkna<TFmQORKonfiguracjaKolumn>([](TFmQORKonfiguracjaKolumn& okno) {
        EXPECT_FALSE(okno.PanStareOpcje->isVisible());
        EXPECT_TRUE(okno.PanOpcjaDrzewka->isVisible());
        // Choosing index 1 is what turns the tree option on. Restoring the default columns
        // afterwards must not take that choice back, since the option is expected to be true after
        // OK.
        okno.CbDrzewkoAsPoLewej->setCurrentIndex(1);
        okno.PodajStatBar()->ButtonByName(QStringLiteral("Domyslne")).DoClick();
        okno.PodajStatBar()->ButtonByName(QStringLiteral("OK")).DoClick();
    });
    ASSERT_TRUE(KonfigurujKolumnyWykazuWTle(Naglowek->GetSections(), wTle, QString(), &drzewko, nullptr));
    EXPECT_TRUE(drzewko);
    EXPECT_EQ(Kolejnosc().first(), QStringLiteral("Nazwa"));
    EXPECT_FALSE(Naglowek->GetSections().Find(QStringLiteral("Kod"))->GetVisible());
    // A width of 1 is accepted from the background list and is not raised to some minimum.
    EXPECT_EQ(Naglowek->GetSections().Find(QStringLiteral("Nazwa"))->GetWidth(), 1);
}

} // namespace
