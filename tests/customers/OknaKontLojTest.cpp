/*
 * Drives the loyalty account's edit window and the window listing accounts, without anyone at the
 * screen. The fixture catches message boxes, noting their texts and giving a preset answer, and
 * replaces the contractor chooser with one that picks a given contractor. Rights and options are
 * written to the database first and then read through a new connection, on which the accounts are
 * opened. The tests then click buttons, press keys and commit controls, and compare the windows
 * with the account or list behind them. The handlers are registered globally, so the fixture takes
 * them off again after each test.
 */
#include "tests/customers/KontaLojTest.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "customers/ui/FmQORFormularzKontaLoj.h"
#include "customers/ui/FmQORWykazKontLojalnosciowych.h"
#include "customers/ui/RejestracjaOkienKlientow.h"
#include "framework/DmQORListaElementow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "tests/support/OknoWyboru.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

class OknaKontLojTest : public KontaLojBazaTest
{
protected:
    void SetUp() override
    {
        KontaLojBazaTest::SetUp();
        // When the base has skipped the test nothing is registered, as the test body will not run.
        if (IsSkipped())
            return;
        ZarejestrujOknaKlientow();
        // The handler returns at once, so a question does not stop the test. It keeps a pointer to
        // this fixture and therefore must be removed in TearDown.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        // The handler and the chooser outlive the fixture unless they are cleared here. The
        // modules go before the connection they were built on, and both go before the base closes
        // down.
        TxTools::UstawObslugeMsgBox(nullptr);
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        FWykazyZPrawami.reset();
        FBazaZPrawami.reset();
        KontaLojBazaTest::TearDown();
    }
    // A fresh log-in whose user holds, of the rights 294, 15 and 84, only those given.
    TDmQORWDWykazy* ZPrawami(std::initializer_list<int> prawa)
    {
        Baza().ExecSQL(u"delete from Uprawnienie where UzId = :Uz and Rodzaj in (294, 15, 84)"_s,
                       {{u"Uz"_s, Baza().GetUzId()}});
        for (int prawo : prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:Uz, :P)"_s,
                           {{u"Uz"_s, Baza().GetUzId()}, {u"P"_s, prawo}});
        // The old modules are released before their connection is replaced, as they were created
        // with a plain pointer to it.
        FWykazyZPrawami.reset();
        // The connection is opened after the rights are written, so the new log-in finds them in
        // the table.
        FBazaZPrawami = Db().NowePolaczenie();
        FWykazyZPrawami = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FBazaZPrawami.get());
        return FWykazyZPrawami.get();
    }
    // The contractor list chooser answers with this contractor.
    void WybierzKontrahenta(int kontrId)
    {
        // The contractor's id is captured by value, since the chooser runs later, after this
        // method has returned.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(
            [kontrId](TDmQORListaElementow& lista, int) {
                return std::make_unique<TOknoWyboru>([&lista, kontrId](TOknoWyboru&) {
                    // The regular customers' list holds only contractors with an account: one without is
                    // put on it as the operator would find it through the context filter.
                    lista.Wczytaj();
                    if (!lista.ZnajdzElement(kontrId, -1))
                        lista.UstawPozycje(lista.DodajWierszElementu(kontrId));
                    return int(TDmQORListaElementow::WynikOK);
                });
            });
    }
    // Each entry has the form "title: text", in the order shown, so a test can check the number of
    // questions as well as their wording.
    QStringList Komunikaty;
    // Boxes are answered with Yes unless a test changes this.
    int Odpowiedz = int(TxTools::idYes);

private:
    std::unique_ptr<TQORBazaDanych> FBazaZPrawami;
    // Declared after the connection, so it is also destroyed before it when the fixture goes away.
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazyZPrawami;
};

TRELVO_NA_OBU_SILNIKACH(OknaKontLojTest);

TEST_P(OknaKontLojTest, TheAccountWindowShowsItsAccountAndItsParentAndSavesOnlyWithItsRight)
{
    const int abc = DodajKontrahenta(u"ABC"_s);
    const int matka = DodajKonto(abc, true, 1, u"Konto lojalnościowe"_s);
    DodajKarte(matka, u"1234"_s);
    const int id = DodajKonto(abc, true, 1, u"Dziecko"_s);
    // The link row names the child as the new account and the parent as the old one.
    Baza().ExecSQL(u"insert into PowKontLoj (NoweKontoId, RodzajPow, StareKontoId) values (:N, 0, :S)"_s,
                   {{u"N"_s, id}, {u"S"_s, matka}});
    TDmQORWDWykazy* bezPraw = ZPrawami({});
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, bezPraw);
    konto->Wczytaj(id);
    TFmQORFormularzKontaLoj okno(nullptr, konto.get());
    okno.DostosujFormularz();
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(okno.windowTitle(), u"Konto lojalnościowe [%1]"_s.arg(id));
    EXPECT_EQ(okno.EdKontrahent->text(), u"ABC"_s);
    EXPECT_EQ(okno.EdKontrahent->palette().color(QPalette::Base), okno.palette().color(QPalette::ToolTipBase))
        << "the contractor is shown in the info colours";
    // The parent is described by its card's code, its contractor, its id and its name, in that
    // order.
    EXPECT_EQ(okno.EdKontoMatka->text(), u"1234 (ABC / konto id = %1, Konto lojalnościowe)"_s.arg(matka));
    EXPECT_FALSE(okno.CzyMoznaZapisac()) << "a saved account needs right 294";
    EXPECT_FALSE(okno.EdNazwa->isEnabled());
    auto* stan = okno.findChild<QWidget*>(u"MEdStan"_s);
    ASSERT_NE(stan, nullptr);
    EXPECT_FALSE(stan->isEnabled());
    // A locked state field takes gray text on the window's own background, so it does not look
    // like one that can be filled in.
    EXPECT_EQ(stan->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::gray));
    EXPECT_EQ(stan->palette().color(QPalette::Disabled, QPalette::Base),
              okno.palette().color(QPalette::Window));
    SprawdzPasekPrzyciskow(okno);
    // The picture is saved only when the variable names a folder, and no check depends on it.
    if (qEnvironmentVariableIsSet("TRELVO_ZDJECIA_KART"))
        okno.grab().save(qEnvironmentVariable("TRELVO_ZDJECIA_KART") + u"/konto_loj.png"_s);

    {
        // Without any of the three rights even a new account cannot be saved, so being new is not
        // enough by itself.
        auto nowe = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, bezPraw);
        TFmQORFormularzKontaLoj noweOkno(nullptr, nowe.get());
        noweOkno.DostosujFormularz();
        EXPECT_EQ(noweOkno.windowTitle(), u"Nowe konto lojalnościowe"_s);
        EXPECT_FALSE(noweOkno.CzyMoznaZapisac());
    }
    // The account must go before the next ZPrawami call destroys the modules it was created from.
    konto.reset();
    TDmQORWDWykazy* z84 = ZPrawami({84});
    auto noweZPrawem = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, z84);
    TFmQORFormularzKontaLoj zPrawem(nullptr, noweZPrawem.get());
    EXPECT_TRUE(zPrawem.CzyMoznaZapisac()) << "a new account takes right 15 or 84 too";
    zPrawem.DostosujWszystkieKontrolki();
    auto* stanZPrawem = zPrawem.findChild<QWidget*>(u"MEdStan"_s);
    EXPECT_TRUE(stanZPrawem->isEnabled());
    EXPECT_EQ(stanZPrawem->palette().color(QPalette::Active, QPalette::Base),
              zPrawem.palette().color(QPalette::ToolTipBase));
    // The same right 84 that lets a new account be saved does not open a stored one.
    auto zapisane = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, z84);
    zapisane->Wczytaj(id);
    TFmQORFormularzKontaLoj zapisaneZ84(nullptr, zapisane.get());
    EXPECT_FALSE(zapisaneZ84.CzyMoznaZapisac());
}

// The bar's buttons, the base's hidden field buttons among them, are translated in the window's section.
TEST_P(OknaKontLojTest, TheBarsButtonsAreTranslatedInTheWindowsSection)
{
    QTemporaryDir katalog;
    QFile plik(katalog.filePath(u"jezyk.txt"_s));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // Each line holds section, key and text, parted by tabs. The key carries at most the first
    // eight letters of the button's name: Szczegoly becomes Szczegol and CtrlEnter becomes
    // CtrlEnte, while Dodaj and PrevCtrl fit whole.
    plik.write("QorWyDok_FQorFmKL\tStatBarButtonsDodajText\tAdd card\n"
               "QorWyDok_FQorFmKL\tStatBarButtonsSzczegolText\tCard details\n"
               "QorWyDok_FQorFmKL\tStatBarButtonsCtrlEnteText\tAccept field\n"
               "QorWyDok_FQorFmKL\tStatBarButtonsPrevCtrlText\tPrevious field\n");
    // Closing the file writes out the buffered text before the loader opens it by name.
    plik.close();
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik.fileName()));
    // The loaded language applies to the whole program, so the guard unloads it on any way out of
    // the test, a failed ASSERT included.
    const auto jezyk = qScopeGuard([] { TMLgTools::UnloadLanguage(); });
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, Wykazy());
    TFmQORFormularzKontaLoj okno(nullptr, konto.get());
    TMStatusButtonBar& bar = *okno.PodajStatBar();
    EXPECT_EQ(bar.ButtonByName(u"Dodaj"_s).GetText(), u"Add card"_s);
    EXPECT_EQ(bar.ButtonByName(u"Szczegoly"_s).GetText(), u"Card details"_s);
    EXPECT_EQ(bar.ButtonByName(u"CtrlEnter"_s).GetText(), u"Accept field"_s);
    EXPECT_EQ(bar.ButtonByName(u"PrevCtrl"_s).GetText(), u"Previous field"_s);
    // The language file has no line for this button, so it keeps the form's own text.
    EXPECT_EQ(bar.ButtonByName(u"Usun"_s).GetText(), u"Usuń kartę"_s);
}

// In a shop whose head office replicates the parent link and the cards, a saved account keeps both, while a new
// one is free of the options; a contractor that the outside head-office system verified locks a saved account
// only while that system manages recipients.
TEST_P(OknaKontLojTest, ShopOptionsAndTheHeadOfficeMarkLimitWhatMayChange)
{
    const int kontrId = DodajKontrahenta(u"Sklepowy"_s);
    const int matka = DodajKonto(kontrId, true, 1, u"Matka"_s);
    const int id = DodajKonto(kontrId, true, 1, u"Dziecko"_s);
    DodajKarte(id, u"1"_s);
    Baza().ExecSQL(u"insert into PowKontLoj (NoweKontoId, RodzajPow, StareKontoId) values (:N, 0, :S)"_s,
                   {{u"N"_s, id}, {u"S"_s, matka}});
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 10, 'O;20260101;C;T;C')"_s,
                   {{u"K"_s, kontrId}});
    // These three options stay on in every case; the cases change only the shop number and the
    // exchange with the head office. The first case thus shows that the options alone lock
    // nothing.
    Baza().ZapiszWartoscKonfiguracji(u"ReplKth"_s, u"ReplKartaMatka"_s, u"1"_s);
    Baza().ZapiszWartoscKonfiguracji(u"ReplKth"_s, u"ReplKthKodKarty"_s, u"1"_s);
    Baza().ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzOdbK"_s, u"1"_s);
    const struct {
        const char* Opis;
        int NrSklepu;
        bool Wymiana;
        bool Zapis, Nazwa, Matka, Karty;
    } przypadki[] = {
        {"head office without the exchange", 0, false, true, true, true, true},
        {"a shop with the parent and cards replicated", 3, false, true, true, false, false},
        {"the verified contractor while head office manages recipients", 0, true, false, false, false, false},
    };
    for (const auto& p : przypadki) {
        // The number of shops and the shop's own number have to be in place before the new log-in
        // and the loading of its groups below.
        Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, p.NrSklepu > 0 ? 5 : 0);
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, QString::number(p.NrSklepu));
        Baza().ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"WymianaZCentrala"_s, p.Wymiana ? u"1"_s : u"0"_s);
        TDmQORWDWykazy* wykazy = ZPrawami({294});
        wykazy->WczytajWszystkieGrupy();
        // This setting belongs to the installation and not to the test database, so it is removed
        // as soon as the groups are loaded and cannot reach other tests.
        Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
        auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, wykazy);
        konto->Wczytaj(id);
        TFmQORFormularzKontaLoj okno(nullptr, konto.get());
        okno.show();
        okno.DostosujWszystkieKontrolki();
        // The parent's field is brought into view before its state is checked and the Del key is
        // sent to it.
        okno.PokazKontrolke(okno.EdKontoMatka);
        QApplication::processEvents();
        EXPECT_EQ(okno.CzyMoznaZapisac(), p.Zapis) << p.Opis;
        EXPECT_EQ(okno.EdNazwa->isEnabled(), p.Nazwa) << p.Opis;
        for (QWidget* w : {static_cast<QWidget*>(okno.EdKontoMatka), static_cast<QWidget*>(okno.SbKontoMatka),
                           static_cast<QWidget*>(okno.SbKasujKontoMatka)})
            EXPECT_EQ(w->isEnabled(), p.Matka) << p.Opis << " " << w->objectName().toStdString();
        // The clearing button loses its caption as well when the link is locked.
        EXPECT_EQ(okno.SbKasujKontoMatka->text(), p.Matka ? u"Del"_s : QString()) << p.Opis;
        okno.UstawStanKontrolek();
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Dodaj"_s).GetVisible(), p.Karty) << p.Opis;
        // Del in the parent's field clears the link only where the link may change.
        Komunikaty.clear();
        // The preset answer is Yes. Where the link may change, one question appears and the parent
        // becomes -1; where it may not, there is no question and the parent stays.
        QTest::keyClick(okno.EdKontoMatka, Qt::Key_Delete);
        EXPECT_EQ(konto->PodajKontoMatke(), p.Matka ? -1 : matka) << p.Opis;
        EXPECT_EQ(Komunikaty.size(), p.Matka ? 1 : 0) << p.Opis;

        // A new account in the same database is free of the options.
        auto nowe = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, wykazy);
        TFmQORFormularzKontaLoj noweOkno(nullptr, nowe.get());
        for (int opcja : {36, 38, 39})
            EXPECT_TRUE(noweOkno.CzyMoznaModyfikowac(opcja)) << p.Opis << " " << opcja;
    }
}

TEST_P(OknaKontLojTest, TheParentChoiceTakesTheOnlyAccountAndRefusesALoop)
{
    TDmQORWDWykazy* wykazy = ZPrawami({294});
    const int bez = DodajKontrahenta(u"Bez kont"_s), jeden = DodajKontrahenta(u"Jedno konto"_s);
    const int jego = DodajKonto(jeden, true, 1, u"Jego"_s);
    const int wlasny = DodajKontrahenta(u"Własny"_s);
    const int edytowane = DodajKonto(wlasny, true, 1, u"Edytowane"_s);
    // The only account of Jedno konto has the edited one as its own parent: choosing it would loop.
    const int potomek = DodajKonto(jeden, false, 1, u"Nieaktywne"_s);
    Baza().ExecSQL(u"insert into PowKontLoj (NoweKontoId, RodzajPow, StareKontoId) values (:N, 0, :S)"_s,
                   {{u"N"_s, potomek}, {u"S"_s, edytowane}});

    auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, wykazy);
    konto->Wczytaj(edytowane);
    TFmQORFormularzKontaLoj okno(nullptr, konto.get());
    okno.DostosujWszystkieKontrolki();

    // A contractor with no account gives nothing to link to: the operator gets a message and the
    // parent stays -1.
    WybierzKontrahenta(bez);
    ASSERT_TRUE(okno.CzyMoznaModyfikowac(39));
    okno.SbKontoMatkaClick();
    EXPECT_EQ(Komunikaty,
              QStringList{u"Powiązanie z kontem matką: Wskazany kontrahent nie ma konta lojalnościowego"_s});
    EXPECT_EQ(konto->PodajKontoMatke(), -1);

    Komunikaty.clear();
    WybierzKontrahenta(jeden);
    // With a single active account there is nothing to choose from, so it becomes the parent
    // without a further window or message.
    okno.SbKontoMatkaClick();
    EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u" | "_s).toStdString();
    EXPECT_EQ(konto->PodajKontoMatke(), jego);
    Komunikaty.clear();
    // The answer is No for the first Del and Yes for the second, so the same key is seen both
    // keeping and clearing the link.
    Odpowiedz = int(TxTools::idNo);
    QTest::keyClick(okno.EdKontoMatka, Qt::Key_Delete);
    EXPECT_EQ(Komunikaty.size(), 1) << "one key asks once";
    EXPECT_EQ(konto->PodajKontoMatke(), jego) << "a No keeps the link";
    Odpowiedz = int(TxTools::idYes);
    Komunikaty.clear();
    QTest::keyClick(okno.EdKontoMatka, Qt::Key_Delete);
    EXPECT_EQ(Komunikaty, QStringList{u"Powiązanie z kontem/kartą matką: Czy na pewno usunąć powiązanie?"_s});
    EXPECT_EQ(konto->PodajKontoMatke(), -1) << "Del in the parent's field clears the link after the question";
    konto->UstawKontoMatke(jego);

    // A chain back to the edited account is refused.
    Baza().ExecSQL(u"insert into PowKontLoj (NoweKontoId, RodzajPow, StareKontoId) values (:N, 0, :S)"_s,
                   {{u"N"_s, jego}, {u"S"_s, potomek}});
    // The link is emptied first, so the -1 at the end shows that the refused choice stored
    // nothing.
    konto->UstawKontoMatke(-1);
    okno.SbKontoMatkaClick();
    EXPECT_TRUE(
        Komunikaty.contains(u"Powiązanie z kontem matką: Konto nie może być swoim własnym kontem-matką."_s))
        << Komunikaty.join(u" | "_s).toStdString();
    EXPECT_EQ(konto->PodajKontoMatke(), -1);
}

TEST_P(OknaKontLojTest, ASavedCardCannotBeRemovedAndANewOneGoesWithoutAQuestion)
{
    TDmQORWDWykazy* wykazy = ZPrawami({294});
    // The account has no contractor; removing a card does not depend on one.
    const int id = DodajKonto(-1);
    DodajKarte(id, u"9"_s);
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, wykazy);
    konto->Wczytaj(id);
    // The stored card is in row 0 and this unsaved one in row 1, so both cases can be tried in the
    // same window.
    konto->UstawKodKarty(konto->DodajKarte(0), u"10"_s);
    TFmQORFormularzKontaLoj okno(nullptr, konto.get());
    okno.show();
    okno.DostosujWszystkieKontrolki();
    QApplication::processEvents();
    okno.PokazKontrolke(okno.GrKarty);
    QApplication::processEvents();
    okno.GrKarty->SetRow(0);
    // A double click of the left button opens the card's details; one of the right button does not.
    for (const Qt::MouseButton przycisk : {Qt::RightButton, Qt::LeftButton}) {
        bool otwarte = false;
        // The call below does not return while the details window is open, so its closing is
        // queued beforehand and runs inside that window's own event loop.
        QTimer::singleShot(0, [&otwarte] {
            if (QWidget* modalne = QApplication::activeModalWidget()) {
                otwarte = true;
                modalne->close();
            }
        });
        okno.GrKarty->OnCellClick(0, 0, QPoint(), przycisk, Qt::NoModifier, true);
        // After a right click no window opens, so the queued closing runs here. It must do so
        // within this round, as it refers to the local otwarte.
        QApplication::processEvents();
        EXPECT_EQ(otwarte, przycisk == Qt::LeftButton);
    }
    // The card grid is brought forward and its row set again after the details window, because the
    // removal button works on the current card.
    okno.PokazKontrolke(okno.GrKarty);
    okno.GrKarty->SetRow(0);
    okno.PodajStatBar()->ButtonByName(u"Usun"_s).DoClick();
    EXPECT_EQ(
        Komunikaty,
        QStringList{u"Usuwanie karty: Wskazana karta jest już wpisana do bazy. Nie można jej usunąć."_s});
    okno.GrKarty->SetRow(1);
    // The unsaved card goes at once: the count falls from 2 to 1 and the message from the refused
    // removal remains the only one.
    okno.PodajStatBar()->ButtonByName(u"Usun"_s).DoClick();
    EXPECT_EQ(konto->PodajLiczbeKart(), 1);
    EXPECT_EQ(Komunikaty.size(), 1);
}

TEST_P(OknaKontLojTest, TheListWindowCountsItsAccountsAndFiltersByActivity)
{
    const int kontrId = DodajKontrahenta(u"Klient"_s);
    for (int i = 0; i < 3; ++i)
        DodajKonto(kontrId, true, 1, u"K%1"_s.arg(i));
    DodajKonto(kontrId, false, 1, u"Usunięte"_s);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontLoj>(nullptr, false, Wykazy());
    lista->Wczytaj();
    // The window is opened for choosing one account, which gives it its title and takes away the
    // buttons that change the list.
    TFmQORWykazKontLojalnosciowych okno(nullptr, lista.get(), TDmQORListaElementow::TrybWyboruJednego);
    okno.UstawTytulOkna(true);
    EXPECT_EQ(okno.windowTitle(), u"Wybierz konto lojalnościowe / znaleziono: 3"_s);
    okno.ModyfikujPrzyciski(okno.PodajStatBar());
    for (const char* przycisk : {"Ins", "Klonuj", "Del"}) {
        TMStatusButton* b = okno.PodajStatBar()->FindButton(QString::fromLatin1(przycisk));
        // A button passes if the bar lacks it or if it is hidden. Asking for visibility relative
        // to the window works although the window is never shown.
        EXPECT_TRUE(b == nullptr || !b->isVisibleTo(&okno)) << przycisk;
    }
    auto* filtr = okno.findChild<QComboBox*>(u"CbFiltrAktywne"_s);
    ASSERT_NE(filtr, nullptr);
    auto* klawisz = okno.findChild<QLabel*>(u"LblFiltrAktywni1"_s);
    auto* etykieta = okno.findChild<QLabel*>(u"LblFiltrAktywni2"_s);
    ASSERT_TRUE(klawisz != nullptr && etykieta != nullptr);
    EXPECT_EQ(klawisz->text(), u"F6"_s);
    EXPECT_EQ(etykieta->text(), u"Aktywne / usunięte:"_s);
    EXPECT_EQ(etykieta->buddy(), filtr);
    // Picking an item applies nothing until the window commits the combo.
    filtr->setCurrentIndex(1);
    // Setting the index from code does not send this signal, so it is sent by hand to stand for
    // the operator's pick.
    emit filtr->activated(1);
    EXPECT_EQ(lista->FiltrAktywnosci, 0);
    EXPECT_EQ(lista->PodajIlosc(), 3);
    okno.AkceptujKontrolke(filtr);
    EXPECT_EQ(lista->FiltrAktywnosci, 1);
    ASSERT_EQ(lista->PodajIlosc(), 1);
    QString obrazek, nakladka;
    // An inactive account keeps the usual picture and gets the mark of a deleted item laid over
    // it.
    ASSERT_TRUE(okno.PodajObrazekWiersza(obrazek, nakladka, 0));
    EXPECT_EQ(obrazek, u"Kontrahent"_s);
    EXPECT_EQ(nakladka, u"ElementUsuniety"_s);
    // The filtered list has one row, so row 1 lies past its end and is given no picture.
    EXPECT_FALSE(okno.PodajObrazekWiersza(obrazek, nakladka, 1));
    filtr->setCurrentIndex(2);
    okno.AkceptujKontrolke(filtr);
    EXPECT_EQ(lista->FiltrAktywnosci, 2);
    // Filter 2 brings the three active accounts and the deleted one together.
    EXPECT_EQ(lista->PodajIlosc(), 4);
}

TEST_P(OknaKontLojTest, TheListWindowKeepsItsBarInFormOrderWithItsOwnTextsAndBoundsItsColumns)
{
    // Every button text comes from this window's own section, the form's text being the default.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontLoj>(nullptr, false, Wykazy());
    // The optional lets the window be created inside the block where the test language is loaded
    // and still be used after that block ends.
    std::optional<TFmQORWykazKontLojalnosciowych> wykaz;
    {
        const TJezykTestowy jezyk("QorWyDok_FQorWyKL\tStatBarButtonsOdswiezText\tT:Odswiez\n"
                                  "QorWyDok_FQorWyKL\tStatBarButtonsSzczegolText\tT:Szczegoly\n");
        ASSERT_TRUE(jezyk.CzyWczytany());
        wykaz.emplace(nullptr, lista.get(), TDmQORListaElementow::TrybPrzegladania);
    }
    TFmQORWykazKontLojalnosciowych& okno = *wykaz;
    TMStatusButtonBar* bar = okno.PodajStatBar();
    // Each pair gives a button's name and the text expected on it. Only Szczegoly and Odswiez are
    // in the language text; the others show the form's text, which can differ from the name, as
    // with Del and "Usuń".
    const std::pair<const char*, const char*> kolejnosc[] = {
        {"OK", "OK"},          {"Wszystko", "Wszystko"},    {"Anuluj", "Anuluj"},       {"Drukuj", "Drukuj"},
        {"Ins", "Dodaj"},      {"Klonuj", "Klonuj"},        {"Del", "Usuń"},            {"Szczegoly", "T:Szczegoly"},
        {"Odswiez", "T:Odswiez"}, {"Kontekst", "Kontekst"}, {"Kolumny", "Ustawienia"}, {"FiltrAktywne", "FiltrAktywne"},
    };
    int poprzedni = -1;
    for (const auto& [nazwa, tekst] : kolejnosc) {
        TMStatusButton* b = bar->FindButton(QString::fromLatin1(nazwa));
        ASSERT_NE(b, nullptr) << nazwa;
        EXPECT_EQ(b->GetText(), QString::fromUtf8(tekst)) << nazwa;
        // Only the relative order is checked, so other buttons may stand between the listed ones.
        EXPECT_GT(bar->IndexOf(b), poprzedni) << nazwa;
        poprzedni = bar->IndexOf(b);
    }
    TMSections& sekcje = okno.Header->GetSections();
    // The sections are looked up by field name, so these limits hold wherever the columns stand in
    // the header.
    EXPECT_EQ(sekcje.Find(u"KontoId"_s)->GetMaxSize(), 200);
    EXPECT_EQ(sekcje.Find(u"Kontrahent"_s)->GetMaxSize(), 300);
}

} // namespace
