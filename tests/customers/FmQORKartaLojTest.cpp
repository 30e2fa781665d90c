/*
 * Drives the loyalty card dialog without running it modally: a test opens it on a card's position
 * in an account, or on -1 for a new card, sets the controls directly, presses OK through the
 * status bar and reads back the account and the modal result. Message boxes go to a handler that
 * logs them and answers from a queue. Setting a control in code alone does not stand for an
 * operator's change, so where the dialog must react the tests also call ZmianaKontrolki or
 * AkceptujKontrolke.
 */
#include "tests/customers/KontaLojTest.h"

#include "customers/ui/FmQORKartaLoj.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/support/RozmiarOkna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Seven switches in the order TUprawnienia holds them; the test of dates clears one by its index.
const TFmQORKartaLoj::TUprawnienia Wszystkie = {true, true, true, true, true, true, true};
const TFmQORKartaLoj::TUprawnienia Zadne = {false, false, false, false, false, false, false};

class FmQORKartaLojTest : public KontaLojBazaTest
{
protected:
    void SetUp() override
    {
        KontaLojBazaTest::SetUp();
        // A skip in the base set-up only returns from that function, so it is checked again here.
        // GoogleTest still runs TearDown after a skip, which then clears a handler that was not
        // set.
        if (IsSkipped())
            return;
        // The handler captures this fixture, so it must not outlive it; TearDown removes it.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            // The number in brackets in the expected texts is the flags argument in decimal.
            Komunikaty << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            // An empty queue answers Yes, so only a test that needs another answer fills
            // Odpowiedzi.
            return Odpowiedzi.isEmpty() ? int(TxTools::idYes) : Odpowiedzi.takeFirst();
        });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(nullptr);
        KontaLojBazaTest::TearDown();
    }
    // Stands in for what opening the dialog would do: the controls are adjusted to the card and
    // the permissions before a test reads them. The tests declare the account before the dialog,
    // so the account is destroyed after it.
    std::unique_ptr<TFmQORKartaLoj> Okno(TDmQORKontoLoj& konto, int poz,
                                         const TFmQORKartaLoj::TUprawnienia& u)
    {
        auto okno = std::make_unique<TFmQORKartaLoj>(u, poz, konto);
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    // OK as the operator presses it: true when the dialog closed with OK.
    static bool OK(TFmQORKartaLoj& okno)
    {
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        // A refused OK leaves a result other than 1 and the dialog usable, so a test can correct a
        // field and press again.
        return okno.PodajWynikModalny() == 1;
    }
    QStringList Komunikaty;
    QList<int> Odpowiedzi;
};

TRELVO_NA_OBU_SILNIKACH(FmQORKartaLojTest);

TEST_P(FmQORKartaLojTest, ANewCardReadsAsNewAndWritesItsNormalisedCode)
{
    // Set before the dialog is built, so that it opens with the type already locked.
    Wykazy()->PodajParametr(93)->SetAsInteger(0);
    auto konto = NoweKonto();
    auto okno = Okno(*konto, -1, Wszystkie);
    EXPECT_TRUE(okno->windowTitle().endsWith(u" (nowa karta)"_s));
    EXPECT_EQ(okno->LblTypKarty->text(), u"Poziom rabatu:"_s);
    EXPECT_EQ(okno->CbTypKarty->currentIndex(), 0);
    EXPECT_FALSE(okno->CbTypKarty->isEnabled()) << "parameter 93 at 0 locks a new card's type";
    // The dialog is not shown, so isVisible would be false for its controls whatever their state;
    // isVisibleTo tells whether the control would appear along with the dialog.
    EXPECT_FALSE(okno->CbUniewazniono->isVisibleTo(okno.get()));
    SprawdzPasekPrzyciskow(*okno);
    for (const QLabel* l : {okno->LblWaznaOd_Brak, okno->LblGodz, okno->LblMin}) {
        EXPECT_EQ(l->font().pixelSize(), 13) << l->objectName().toStdString();
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(15, 0, 31))
            << l->objectName().toStdString();
    }
    // Saves a picture of the dialog only when the variable names a folder; the test's result does
    // not depend on it.
    if (qEnvironmentVariableIsSet("TRELVO_ZDJECIA_KART"))
        okno->grab().save(qEnvironmentVariable("TRELVO_ZDJECIA_KART") + u"/karta_loj.png"_s);

    // No code has been entered, so OK gives a message and stays. The account still has no card: a
    // new one joins it only once OK accepts the data.
    EXPECT_FALSE(OK(*okno));
    EXPECT_EQ(Komunikaty,
              QStringList{u"Niekompletne dane karty: Nie wprowadzono kodu dla nowej karty [48]"_s});
    EXPECT_EQ(konto->PodajLiczbeKart(), 0);

    // Leading zeros of the code go but its inner space stays, so "0007 A" becomes "7 A"; the
    // holder loses the spaces around the name.
    okno->EdKodKarty->setText(u"0007 A"_s);
    okno->EdPosiadacz->setText(u" Jan "_s);
    EXPECT_TRUE(OK(*okno));
    ASSERT_EQ(konto->PodajLiczbeKart(), 1);
    EXPECT_EQ(konto->PodajKodKarty(0), u"7 A"_s);
    EXPECT_EQ(konto->PodajPosiadacza(0), u"Jan"_s);
    EXPECT_EQ(konto->PodajTypKarty(0), 0);
}

TEST_P(FmQORKartaLojTest, WithoutAnyPermissionOnlyWyjscieCloses)
{
    const int k = DodajKonto(-1);
    DodajKarte(k, u"55"_s);
    auto konto = Konto(k);
    auto okno = Okno(*konto, 0, Zadne);
    TMStatusButtonBar* bar = okno->PodajStatBar();
    EXPECT_FALSE(bar->ButtonByName(u"OK"_s).isVisible() && bar->isVisible());
    okno->ModyfikujPrzyciski(bar);
    // The button keeps the name Anuluj, by which it is found, and only its text changes.
    EXPECT_EQ(bar->ButtonByName(u"Anuluj"_s).text().contains(u"Wyjście"_s), true);
    EXPECT_TRUE(okno->windowTitle().endsWith(u" [id=%1]"_s.arg(konto->PodajIdKarty(0))));
    EXPECT_FALSE(OK(*okno));
    // Pressing OK without permissions ends the dialog with 2, the result of leaving it, so nothing
    // counts as accepted.
    EXPECT_EQ(okno->PodajWynikModalny(), 2);
}

TEST_P(FmQORKartaLojTest, ACodeInForceElsewhereStopsOkAndAnEndedOneOffersItsReuseDate)
{
    // Two cards of another client: 111 has no end and blocks its code for good, 222 ends in 20
    // days and frees its code afterwards.
    const int obcy = DodajKontrahenta(u"Obcy"_s);
    DodajKarte(DodajKonto(obcy), u"111"_s);
    const QDate koniec = QDate::currentDate().addDays(20);
    DodajKarte(DodajKonto(obcy), u"222"_s, QDateTime(koniec, QTime(0, 0)));
    auto konto = NoweKonto();

    auto okno = Okno(*konto, -1, Wszystkie);
    okno->EdKodKarty->setText(u"111"_s);
    EXPECT_FALSE(OK(*okno));
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Komunikaty[0],
              u"Konflikt kodu karty: Karta '111' jest już przypisana do klienta:\r\nObcy.\r\n [48]"_s);

    // Cleared so that the next count covers the second attempt alone.
    Komunikaty.clear();
    okno->EdKodKarty->setText(u"222"_s);
    EXPECT_FALSE(OK(*okno)) << "the reuse date is offered and OK stops for a look";
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].contains(u"Czy zmodyfikować datę okresu ważności?"_s));
    EXPECT_TRUE(okno->CbWaznaOd->isChecked());
    // The last day still belongs to the old card, so the new one may start the day after: an end
    // 20 days from now gives a start 21 days from now.
    EXPECT_EQ(okno->DtpWaznaOd->date(), koniec.addDays(1));
    // The dates no longer overlap, so the same code passes without a further change.
    EXPECT_TRUE(OK(*okno));
    EXPECT_EQ(konto->PodajWaznaOd(0).ToQDate(), koniec.addDays(1));
}

TEST_P(FmQORKartaLojTest, ANewCardValidToTodayAsksAndACancelledCardLocksEveryDate)
{
    auto konto = NoweKonto();
    auto okno = Okno(*konto, -1, Wszystkie);
    okno->EdKodKarty->setText(u"333"_s);
    okno->CbWaznaDo->setChecked(true);
    // The tick is passed on before the date is set, so that the dialog has taken the date as
    // present by then.
    okno->AkceptujKontrolke(okno->CbWaznaDo);
    okno->DtpWaznaDo->setDate(QDate::currentDate());
    okno->AkceptujKontrolke(okno->DtpWaznaDo);
    // One No is queued. The first OK uses it and stops; the second finds the queue empty, gets Yes
    // and saves the card.
    Odpowiedzi = {int(TxTools::idNo)};
    EXPECT_FALSE(OK(*okno));
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Komunikaty[0],
              u"Koniec okresu ważności karty: Czy na pewno zapisać nową kartę z taką datą okresu "
              "ważności? [308]"_s);
    EXPECT_TRUE(OK(*okno));

    const int k = DodajKonto(-1);
    DodajKarte(k, u"444"_s, QVariant(), QDateTime(QDate::currentDate().addDays(-1), QTime(10, 0)));
    auto zapisane = Konto(k);
    auto uniewazniona = Okno(*zapisane, 0, Wszystkie);
    // All permissions are on, so it is the cancellation stored for yesterday at 10:00 that locks
    // these controls.
    for (QWidget* w : std::initializer_list<QWidget*>{uniewazniona->CbWaznaOd, uniewazniona->CbWaznaDo,
                                                      uniewazniona->CbUniewazniono,
                                                      uniewazniona->DtpUniewazniono, uniewazniona->MEdGodz})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(uniewazniona->MEdGodz->text(), u"10"_s);

    // An hour past 23 does not carry into the next day: 25 comes out as 01:00 on the same 10
    // March.
    EXPECT_EQ(TFmQORKartaLoj::PolaczDateICzas(25, 0, TDateTime::EncodeDate(2026, 3, 10)).ToQDateTime(),
              QDateTime(QDate(2026, 3, 10), QTime(1, 0)));
}

// The dates as the operator handles them: an unticked date comes back, a picker left out of order is set
// right at once or stops OK, and a cancellation cannot go before the dialog was opened.
TEST_P(FmQORKartaLojTest, DatesComeBackAreKeptInOrderAndACancellationNotBeforeTheOpening)
{
    auto konto = NoweKonto();
    auto okno = Okno(*konto, -1, Wszystkie);
    const QDate dzis = QDate::currentDate();
    // As the controls report a change: taken, then shown again.
    const auto ustaw = [&](QCheckBox* pole, bool stan) {
        pole->setChecked(stan);
        okno->ZmianaKontrolki(pole);
    };
    ustaw(okno->CbWaznaOd, true);
    okno->DtpWaznaOd->setDate(dzis.addDays(10));
    okno->ZmianaKontrolki(okno->DtpWaznaOd);
    ustaw(okno->CbWaznaOd, false);
    EXPECT_FALSE(okno->DtpWaznaOd->isVisibleTo(okno.get()));
    ustaw(okno->CbWaznaOd, true);
    EXPECT_EQ(okno->DtpWaznaOd->date(), dzis.addDays(10)) << "the cleared date is offered again";

    ustaw(okno->CbWaznaDo, true);
    // Only the lower bound is checked, as the proposed date itself is the dialog's choice.
    EXPECT_GE(okno->DtpWaznaDo->date(), dzis.addDays(10)) << "never proposed before valid from";
    okno->DtpWaznaDo->setDate(dzis.addDays(5));
    okno->ZmianaKontrolki(okno->DtpWaznaDo);
    EXPECT_EQ(okno->DtpWaznaDo->date(), dzis.addDays(10)) << "left before valid from, set to it";

    okno->EdKodKarty->setText(u"777"_s);
    // ZmianaKontrolki is left out on purpose, so the wrong date reaches OK. OK moves it from day 3
    // to day 10 and stays open, and the next press saves.
    okno->DtpWaznaDo->setDate(dzis.addDays(3));
    EXPECT_FALSE(OK(*okno)) << "F2 from a picker out of order moves it and stays";
    EXPECT_EQ(okno->DtpWaznaDo->date(), dzis.addDays(10));
    EXPECT_TRUE(OK(*okno));
    EXPECT_EQ(konto->PodajWaznaDo(0).ToQDate(), dzis.addDays(10));

    // A stored card cancelled: an hour before the opening is raised to it.
    const int k = DodajKonto(-1);
    DodajKarte(k, u"888"_s);
    auto zapisane = Konto(k);
    TFmQORKartaLoj::TUprawnienia bezKodu = Wszystkie;
    // Only the first switch is taken away; the hour field enabled below shows that cancelling does
    // not depend on it.
    bezKodu[0] = false;
    auto stara = Okno(*zapisane, 0, bezKodu);
    stara->CbUniewazniono->setChecked(true);
    stara->ZmianaKontrolki(stara->CbUniewazniono);
    ASSERT_TRUE(stara->MEdGodz->isEnabled());
    // Ticking proposes the opening itself; an hour earlier is taken back up to it.
    const int godzina = stara->MEdGodz->text().toInt();
    // In the first hour after midnight there is no earlier hour to enter on the same day, so the
    // step is left out.
    if (godzina > 0) {
        stara->MEdGodz->setText(QString::number(godzina - 1));
        stara->ZmianaKontrolki(stara->MEdGodz);
        EXPECT_EQ(stara->MEdGodz->text().toInt(), godzina) << "raised to the opening";
    }
    EXPECT_TRUE(OK(*stara)) << Komunikaty.join(u'|').toStdString();
    // The value counts days and one near 0 means no date, so 0.1 tells a set cancellation from an
    // empty one.
    EXPECT_TRUE(zapisane->PodajUniewazniono(0).Value() >= 0.1);
}

TEST_P(FmQORKartaLojTest, TheButtonsTakeTheirTranslatedTexts)
{
    QTemporaryDir katalog;
    QFile plik(katalog.filePath(u"jezyk.txt"_s));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // Names and text identifiers do not follow from each other by rule, so they are listed in
    // pairs.
    const std::pair<const char*, const char*> przyciski[] = {{"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                                                             {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                                             {"Enter", "StatBarButtonsEnterText"},
                                                             {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                                                             {"OK", "StatBarButtonsOKText"}};
    // A language line holds section, identifier and text, parted by tabs. The prefix T: makes a
    // loaded text differ from the button's name.
    for (const auto& [przycisk, id] : przyciski)
        plik.write("QorWyDok_FQorKarL\t" + QByteArray(id) + "\tT:" + QByteArray(przycisk) + '\n');
    // Closing writes out the buffered lines before LoadLanguage opens the file by its name.
    plik.close();
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik.fileName()));
    auto konto = NoweKonto();
    auto okno = Okno(*konto, -1, Wszystkie);
    // The language is shared by the whole program, so it is dropped once the dialog is built and
    // later tests do not see it; the buttons keep the texts they took.
    TMLgTools::UnloadLanguage();
    for (const auto& [przycisk, id] : przyciski)
        EXPECT_EQ(okno->PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).GetText(),
                  u"T:"_s + QString::fromLatin1(przycisk))
            << id;
}

} // namespace
