/*
 * Drives the country window over a fresh database record and checks its VAT rate grid, its saving
 * and its flag picture. The fixture swaps the message box and picture dialog for hooks, so nothing
 * waits for a user and the answers can be compared. A test stores or picks a record, sets KrajId,
 * opens the window through Okno, and then calls the window's own handlers and reads back both grid
 * and record. Settings and hooks outlive a single test, so TearDown has to undo them.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKraj.h"
#include "contractors/ui/FmQORFormularzKraju.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/contractors/WalutaTest.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class FormularzKrajuTest : public WalutaBazaTest
{
protected:
    void SetUp() override
    {
        WalutaBazaTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        // Collects each message as "title: text [flags]" and answers 1, which lets a test compare
        // wording and flags in one string.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return 1;
        });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        // The hook is static and the tests' lambdas capture their locals by reference, so it must
        // be cleared before another test can open a picture.
        TFmQORFormularzKraju::UstawPokazZdjecie({});
        Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
        if (!FKluczFlag.isEmpty())
            Ustawienia::Instalacji()->remove(FKluczFlag);
        // The record was built on the base fixture's Wykazy(), so it is released before the base
        // tears down.
        Kraj.reset();
        WalutaBazaTest::TearDown();
    }
    // Opens the window on a new record while KrajId is negative, otherwise on the stored one. Each
    // call replaces Kraj, so the tests' later reads of Kraj concern the window opened last.
    std::unique_ptr<TFmQORFormularzKraju> Okno(TDmQORWDWykazy* wykazy = nullptr, bool edytowalny = true)
    {
        Kraj = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, wykazy != nullptr ? wykazy : Wykazy(), edytowalny);
        if (KrajId >= 0)
            Kraj->Wczytaj(KrajId);
        auto okno = std::make_unique<TFmQORFormularzKraju>(nullptr, Kraj.get());
        okno->WczytajUstawienia();
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    // Hands the text straight to the grid's accept handler, without an editor, then lets posted
    // events run so that the grid has settled before it is examined.
    void Wpisz(TFmQORFormularzKraju& okno, int wiersz, const QString& tekst)
    {
        okno.GrStawki->SetRow(wiersz);
        okno.GrStawkiAcceptText(0, wiersz, tekst);
        QCoreApplication::processEvents();
    }
    // Reads the texts through the window's own handler, so the result includes the "<nowa>" row
    // whenever the grid offers one.
    QStringList Stawki(TFmQORFormularzKraju& okno)
    {
        QStringList s;
        for (int i = 0; i < okno.GrStawki->GetRowCount(); ++i) {
            QString t;
            okno.GrStawkiGetText(0, i, t);
            s << t;
        }
        return s;
    }
    // A folder of flag pictures set for the database, holding one small picture.
    QString KatalogFlag()
    {
        FKatalog = std::make_unique<QTemporaryDir>();
        // Percent-encoding turns a slash in the database name into %2F, so it cannot split the
        // settings key into a further level. TearDown removes the key by this same string.
        FKluczFlag = u"KatalogiZdjec/%1/Rodzaj1"_s.arg(
            QString::fromLatin1(QUrl::toPercentEncoding(Baza().GetNazwaBazy())));
        Ustawienia::Instalacji()->setValue(FKluczFlag, FKatalog->path());
        QImage obraz(8, 5, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        obraz.save(FKatalog->filePath(u"pl.png"_s));
        return FKatalog->path();
    }

    TDmQORWDBase::TModul<TDmQORKraj> Kraj;
    // Negative means no stored record: Okno then skips loading and shows an empty country.
    int KrajId = -1;
    QStringList Komunikaty;

private:
    // Deletes the folder from disk when destroyed, so it is kept for the whole test and not just
    // for the call that fills it.
    std::unique_ptr<QTemporaryDir> FKatalog;
    QString FKluczFlag;
};

TRELVO_NA_OBU_SILNIKACH(FormularzKrajuTest);

TEST_P(FormularzKrajuTest, RatesAreTypedInTheNewRowAndKeptInTheirOrder)
{
    auto okno = Okno();
    EXPECT_EQ(okno->windowTitle(), u"Nowy kraj"_s);
    Wpisz(*okno, 0, u"8"_s);
    Wpisz(*okno, 1, u"5"_s);
    EXPECT_EQ(Stawki(*okno), (QStringList{u"8 %"_s, u"5 %"_s, u"<nowa>"_s}));
    // Rates stand from highest to lowest whatever the order of typing: 23 entered after 8 and 5
    // goes to row 0.
    Wpisz(*okno, 2, u"23"_s);
    EXPECT_EQ(Stawki(*okno), (QStringList{u"23 %"_s, u"8 %"_s, u"5 %"_s, u"<nowa>"_s}));
    EXPECT_EQ(okno->GrStawki->GetRow(), 3) << "back on the new row";

    // Row 2 holds 5, and 8 already stands in row 1, so the entry is refused with a message and the
    // list stays as it was.
    Wpisz(*okno, 2, u"8"_s);
    EXPECT_EQ(Komunikaty, QStringList{u"Stawki VAT kraju: Lista zawiera już tę stawkę [64]"_s});
    Wpisz(*okno, 1, u"8"_s);
    EXPECT_EQ(Komunikaty.size(), 1) << "a rate typed over itself changes nothing";
    Wpisz(*okno, 1, u"7"_s);
    EXPECT_EQ(Stawki(*okno), (QStringList{u"23 %"_s, u"7 %"_s, u"5 %"_s, u"<nowa>"_s}));
    EXPECT_EQ(okno->GrStawki->GetRow(), 1);
    // Taken by Enter, the grid's key, a rate typed over is followed to its place.
    const auto enter = [&](int wiersz, const QString& tekst) {
        // The text waits in the open editor until ObsluzEnter takes it; dalej starts true and must
        // come back false.
        okno->GrStawki->SetRow(wiersz);
        ASSERT_TRUE(okno->GrStawki->ShowEditor(&tekst));
        bool dalej = true;
        okno->ObsluzEnter(okno->GrStawki, dalej, false);
        QCoreApplication::processEvents();
        EXPECT_FALSE(dalej);
    };
    // Row 2 changes from 5 to 9, which sorts above 7, so the rate moves to row 1 and the selection
    // goes with it.
    enter(2, u"9"_s);
    EXPECT_EQ(Stawki(*okno), (QStringList{u"23 %"_s, u"9 %"_s, u"7 %"_s, u"<nowa>"_s}));
    EXPECT_EQ(okno->GrStawki->GetRow(), 1);
    enter(1, u"5"_s);
    EXPECT_EQ(Stawki(*okno), (QStringList{u"23 %"_s, u"7 %"_s, u"5 %"_s, u"<nowa>"_s}));
    // An empty text removes the rate in row 0, here 23. The same on row 2, by then the new row,
    // adds nothing.
    Wpisz(*okno, 0, QString());
    Wpisz(*okno, 2, QString());
    EXPECT_EQ(Stawki(*okno), (QStringList{u"7 %"_s, u"5 %"_s, u"<nowa>"_s}));

    // The whole window saves what it shows.
    const int pln = Dodaj(u"PLN"_s, u"Złoty"_s);
    okno->EdNazwa->setText(u"Polska"_s);
    okno->AkceptujKontrolke(okno->EdNazwa);
    okno->EdKod->setText(u" pl "_s);
    okno->AkceptujKontrolke(okno->EdKod);
    // The currency is set on the record and not through the control, so the control has to be
    // refreshed before its text is read.
    Kraj->UstawWalId(pln);
    okno->DostosujKontrolke(okno->EdWaluta);
    EXPECT_EQ(okno->EdWaluta->text(), u"Złoty"_s);
    const int id = Kraj->Zapisz();
    KrajId = id;
    auto ponownie = Okno();
    EXPECT_EQ(ponownie->windowTitle(), u"Kraj [%1]"_s.arg(id));
    EXPECT_EQ(ponownie->EdKod->text(), u"pl"_s);
    EXPECT_EQ(Stawki(*ponownie), (QStringList{u"7 %"_s, u"5 %"_s, u"<nowa>"_s}));
}

TEST_P(FormularzKrajuTest, WithoutChangesNoNewRowAndTheFlagOnlyEnlarges)
{
    KatalogFlag();
    const int pln = Dodaj(u"PLN"_s);
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, Wykazy());
        k->UstawKod(u"PL"_s);
        k->UstawNazwa(u"Polska"_s);
        k->UstawWalId(pln);
        k->UstawZdjecieFlagi(u"pl.png"_s);
        // Rates are stored in hundredths of a percent: 2300 is shown as "23 %".
        k->DodajStawke(2300);
        KrajId = k->Zapisz();
    }
    bool wybor = true;
    TFmQORFormularzKraju::UstawPokazZdjecie([&](TDmQORWDWykazy*, QString& plik, bool w, int rodzaj) {
        wybor = w;
        EXPECT_EQ(rodzaj, 1);
        plik = u"inny.png"_s;
        return true;
    });
    auto okno = Okno(Wykazy(), false);
    EXPECT_FALSE(okno->EdNazwa->isEnabled());
    EXPECT_FALSE(okno->SbWaluta->isEnabled());
    EXPECT_EQ(Stawki(*okno), QStringList{u"23 %"_s});
    EXPECT_EQ(okno->GrStawkiGetEditStyle(0, 0), 0);
    EXPECT_EQ(okno->LblZdjecie->text(), u"pl.png"_s);
    EXPECT_TRUE(okno->SbZdjecie->isEnabled());
    // The hook returns true and a new name, yet the record must keep pl.png because the picture
    // was opened without the right to choose.
    okno->SbZdjecieClick();
    EXPECT_FALSE(wybor);
    EXPECT_EQ(Kraj->PodajZdjecieFlagi(), u"pl.png"_s);

    // With changes allowed a choice replaces the file; one that cannot be read says so.
    auto zmiany = Okno();
    // No inny.png exists in the folder, so the choice is stored but the label reports a read
    // error.
    zmiany->SbZdjecieClick();
    EXPECT_TRUE(wybor);
    EXPECT_EQ(Kraj->PodajZdjecieFlagi(), u"inny.png"_s);
    EXPECT_EQ(zmiany->LblZdjecie->text(), u"<błąd odczytu flagi>"_s);
    // Names with a parent step, an absolute path or a backslash must give the same text as an
    // unreadable file.
    for (const QString& poza : {u"../pl.png"_s, u"/etc/passwd"_s, u"a\\pl.png"_s}) {
        Kraj->UstawZdjecieFlagi(poza);
        zmiany->UstawIkone();
        EXPECT_EQ(zmiany->LblZdjecie->text(), u"<błąd odczytu flagi>"_s) << poza.toStdString();
    }
    Kraj->UstawZdjecieFlagi(QString());
    zmiany->UstawIkone();
    EXPECT_EQ(zmiany->LblZdjecie->text(), u"<nie wybrano flagi>"_s);
}

// A shop whose head office imposes the countries' flags only enlarges them, even for a user who may save.
TEST_P(FormularzKrajuTest, FlagsImposedOnAShopOpenThePictureToEnlargeOnly)
{
    KatalogFlag();
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, Wykazy());
        k->UstawKod(u"PL"_s);
        k->UstawNazwa(u"Polska"_s);
        k->UstawWalId(Dodaj(u"PLN"_s));
        k->UstawZdjecieFlagi(u"pl.png"_s);
        KrajId = k->Zapisz();
    }
    int otwarcia = 0;
    bool wybor = true;
    TFmQORFormularzKraju::UstawPokazZdjecie([&](TDmQORWDWykazy*, QString& plik, bool w, int) {
        ++otwarcia;
        wybor = w;
        plik = u"inny.png"_s;
        return true;
    });
    // Wybor is the expected right to choose a flag. It is false just for a non-zero shop number
    // with the command "1"; a null Polecenie leaves the command's row out.
    const struct {
        const char* Opis;
        int Sklep;
        const char* Polecenie;
        bool Wybor;
    } przypadki[] = {
        {"head office, command set", 0, "1", true},
        {"shop, command set", 3, "1", false},
        {"shop, command clear", 3, "0", true},
        {"shop, no command", 3, nullptr, true},
    };
    // A shop number counts only within the chain's number of shops.
    Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // Clears what the previous case wrote, otherwise the second case would add its shop number
        // 3 beside the first case's 0.
        Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'PoleceniaZCentrali' or "
                       "(ParGrupa = 'Firma' and ParNazwa = 'NrSklepu')"_s);
        Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Blokada) "
                       "values ('Firma', 'NrSklepu', :Numer, 0)"_s,
                       {{u"Numer"_s, QString::number(p.Sklep)}});
        if (p.Polecenie != nullptr)
            Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Blokada) "
                           "values ('PoleceniaZCentrali', 'NarzucacFlagiKrajow', :Wartosc, 0)"_s,
                           {{u"Wartosc"_s, QString::fromLatin1(p.Polecenie)}});
        // The configuration is loaded after the rows are inserted, so this object sees the current
        // case's values.
        TDmQORWDWykazy* wykazy = ZPrawami({1});
        wykazy->WczytajWszystkieGrupy();
        int numer = 0;
        wykazy->PodajNumerSklepu(numer, false);
        ASSERT_EQ(numer, p.Sklep);
        auto okno = Okno(wykazy);
        okno->show();
        // Saving must be allowed here, so that a refused flag change comes from the imposed
        // command and not from missing rights.
        ASSERT_TRUE(okno->CzyMoznaZapisac());
        EXPECT_TRUE(okno->SbZdjecie->isEnabled());
        EXPECT_EQ(okno->LblZdjecie->text(), u"pl.png"_s);
        const int przed = otwarcia;
        // Goes through the status bar button, where the other test uses SbZdjecie. The dialog must
        // open once in each case, even when it may just enlarge.
        okno->ObsluzPrzycisk(&okno->PodajStatBar()->ButtonByName(u"Zdjecie"_s), true, true);
        EXPECT_EQ(otwarcia, przed + 1);
        EXPECT_EQ(wybor, p.Wybor);
        EXPECT_EQ(Kraj->PodajZdjecieFlagi(), p.Wybor ? u"inny.png"_s : u"pl.png"_s);
        EXPECT_EQ(okno->CzyMoznaZmienicFlage(), p.Wybor);
    }
}

TEST_P(FormularzKrajuTest, WithoutAFlagFolderTheFlagControlsAreHidden)
{
    auto okno = Okno();
    // Children of a window that is not shown report themselves invisible, so without this call the
    // two visibility checks would pass for any state.
    okno->show();
    EXPECT_FALSE(okno->LblZdjecie->isVisible());
    EXPECT_FALSE(okno->SbZdjecie->isVisible());
    EXPECT_FALSE(okno->PodajStatBar()->ButtonByName(u"Zdjecie"_s).GetEnabled());
    EXPECT_EQ(okno->Image->width(), 25);
}

} // namespace
