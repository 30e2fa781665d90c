/*
 * Drives the bank account window of a contractor against a database holding one contractor, one
 * default account, one bank and one currency, and checks both the window and the record behind it.
 * The tests hand a record to a window, enter values the way a user would, and read back the
 * record, the fields and the recorded messages. Message boxes never open here: the fixture takes
 * them over, logs their text and answers from a queue. Windows that run modally are steered by a
 * timer queued before the call that opens them, because that call does not return until the window
 * closes.
 */
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/RejestracjaKontBankowych.h"
#include "contractors/ui/FmQORFormularzKontaBankowegoKontr.h"
#include "contractors/ui/FmQORWykazBankow.h"
#include "contractors/ui/FmQORWykazKontBankowychKontr.h"
#include "contractors/ui/RejestracjaOkienBankow.h"
#include "framework/DmQORListaElementow.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/KontaKontrahentaWPamieci.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The two numbers belong to different banks: the eight digits after the two check digits are
// 10901014 here and 11402004 below. The second is written without country letters, which the
// window also accepts.
const QString PierwszyNumer = u"PL61 1090 1014 0000 0712 1981 2874"_s;
const QString DrugiNumer = u"27 1140 2004 0000 3002 0135 5387"_s;

// A contractor with one stored default account, whose list lends its checks to the edited record.
class OknoKontaBankowegoKontrTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip in the base SetUp only returns from that method, so it has to be tested here
        // before anything touches the database.
        if (IsSkipped())
            return;
        ZarejestrujKontaBankowe();
        ZarejestrujOknaBankow();
        Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('PLN', 'Złoty', 1)"_s);
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank 1090', 10901014)"_s);
        Bank = Liczba(u"select max(BankId) from Bank"_s);
        Kontrahent = Nowy();
        Kontrahent->UstawNazwa(u"Kowalski"_s);
        // The bank id is set by hand because the account goes straight into the list, without the
        // window that would find the bank from the number.
        DodajKonto(Kontrahent->PodajListeKontBankowych(), PierwszyNumer, true).UstawBankId(Bank);
        Kontr = Kontrahent->Zapisz();
        // Reading the contractor back makes the tests start from the stored state, with the
        // account as row 0 of the list.
        Kontrahent->Wczytaj(Kontr);
        // Each message is logged as "title: text [flags]", so a test can compare all three parts
        // in one string. Replies are taken in the order queued. An empty queue answers 6, which
        // accepts a question, so a test queues a 7 only where it wants to decline.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return Odpowiedzi.isEmpty() ? 6 : Odpowiedzi.takeFirst();
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed before the fixture goes away. The
        // contractor is then released ahead of the base teardown, in the reverse order of SetUp.
        TxTools::UstawObslugeMsgBox({});
        Kontrahent.reset();
        KontrahentBazaTest::TearDown();
    }
    TDmQORListaKontBankowychKontr& Lista() { return Kontrahent->PodajListeKontBankowych(); }
    // Builds the window without showing it, so the filling of the fields and the setting of their
    // states are called explicitly. States are worked out at this moment: callbacks and flags on
    // the record must be set beforehand. The window works on the caller's record through a
    // pointer, so the record has to outlive it.
    std::unique_ptr<TFmQORFormularzKontaBankowegoKontr> Okno(TDmQORKontoBankoweKontr& konto)
    {
        auto okno =
            std::make_unique<TFmQORFormularzKontaBankowegoKontr>(nullptr, &konto, konto.BezKontrahenta);
        okno->DostosujWszystkieKontrolki();
        okno->UstawStanKontrolek();
        return okno;
    }
    // Setting the text changes only the field; accepting the control is what carries the value to
    // the record and triggers the follow-up work, such as finding the bank.
    static void Wpisz(TFmQORFormularzKontaBankowegoKontr& okno, QLineEdit* pole, const QString& tekst)
    {
        pole->setText(tekst);
        okno.AkceptujKontrolke(pole);
    }
    // Turns the outcome of the checks into one comparable string: "ok", "abort" for an
    // interruption, or the error's code, such as "2986". Any other exception escapes and fails the
    // test.
    QString Sprawdz(TFmQORFormularzKontaBankowegoKontr& okno)
    {
        try {
            okno.SprawdzPoprawnosc();
            return u"ok"_s;
        } catch (const EQORPrzerwanie&) {
            return u"abort"_s;
        } catch (const EQORWDError& e) {
            return QString::number(e.MacCode());
        }
    }
    static TMStatusButton& Przycisk(TFmQORFormularzKontaBankowegoKontr& okno, const char* nazwa)
    {
        return okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }

    // A stored account of the contractor, written past the record's checks.
    int Zapisane(const QString& numer, const QString& nazwa, int typ, int bank, int powiazane = -1,
                 int aktywne = 1)
    {
        // Chained arg calls fill the lowest marker still left, so their order must follow %1 to
        // %7. A negative bank or linked account is written as null, not as -1.
        Baza().ExecSQL(
            u"insert into KontoBankoweKontr (Numer, KontrId, Nazwa, Typ, Aktywne, BankId, PowKBKId) "
            "values ('%1', %2, '%3', %4, %5, %6, %7)"_s.arg(numer)
                .arg(Kontr)
                .arg(nazwa)
                .arg(typ)
                .arg(aktywne)
                .arg(bank < 0 ? u"null"_s : QString::number(bank))
                .arg(powiazane < 0 ? u"null"_s : QString::number(powiazane)));
        // Takes the highest id as that of the new row, which holds as long as ids rise and nothing
        // else inserts in between.
        return Liczba(u"select max(KBKId) from KontoBankoweKontr"_s);
    }
    // Chooses the bank in the bank list window once it is shown modally.
    static void WybierzBank(int bank)
    {
        // A zero timer fires on the next pass of the event loop, which here is the loop of the
        // modal window. Call this before the click that opens the list; afterwards would be too
        // late, since the click blocks.
        QTimer::singleShot(0, [bank] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TFmQORWykazBankow*>(w); o && o->isVisible()) {
                    o->PodajListe()->ZnajdzElement(bank, -1);
                    o->PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
                    return;
                }
            ADD_FAILURE() << "no bank list";
        });
    }
    // Acts in the link picker, the list of VAT accounts, once it is shown modally.
    static void WWyborze(std::function<void(TFmQORWykazKontBankowychKontr&)> akcja)
    {
        // The action is copied into the timer, but whatever it captured by reference must still
        // exist when it runs. The tests meet this by opening the picker in the same scope.
        QTimer::singleShot(0, [akcja] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TFmQORWykazKontBankowychKontr*>(w); o && o->isVisible()) {
                    akcja(*o);
                    // An action that only reads leaves the picker open. Giving it a modal result
                    // here ends the modal loop, so the test does not hang.
                    if (o->isVisible() && o->PodajWynikModalny() == 0)
                        o->UstawWynikModalny(2);
                    return;
                }
            ADD_FAILURE() << "no picker";
        });
    }

    TDmQORWDBase::TModul<TDmQORKontrahent> Kontrahent;
    // Both ids stay at -1, the value for "none", until SetUp has stored the rows.
    int Kontr = -1, Bank = -1;
    QStringList Komunikaty;
    QList<int> Odpowiedzi;
};

TRELVO_NA_OBU_SILNIKACH(OknoKontaBankowegoKontrTest);

TEST_P(OknoKontaBankowegoKontrTest, ATypedNumberSetsTheBankFromItsClearingDigits)
{
    // A row of -1 asks for a new account, while a row index gives an editable copy of that stored
    // account.
    auto konto = DoEdycji(Lista(), -1);
    auto okno = Okno(*konto);
    EXPECT_EQ(okno->windowTitle(), u"Nowe konto"_s);
    EXPECT_EQ(okno->EdKontrahent->text(), u"Kowalski"_s);
    // The digits after the check digits 07 are 10901014, equal to the clearing number of the
    // stored bank, so the bank is filled in without a message.
    Wpisz(*okno, okno->EdNumer, u"PL07 1090 1014 0000 0000 0000 0001"_s);
    EXPECT_EQ(okno->EdBank->text(), u"Bank 1090"_s);
    EXPECT_TRUE(Komunikaty.isEmpty());
    Wpisz(*okno, okno->EdNumer, u"PL10 1090 1014 0000 0000 0000 0002"_s);
    // The check digits 10 do not fit this number. It stays in the record all the same, but the
    // bank found for the previous number is taken away, even though the clearing digits are
    // unchanged.
    EXPECT_EQ(Komunikaty,
              QStringList{u"Błędny numer konta bankowego: Numer konta bankowego jest nieprawidłowy. [0]"_s});
    EXPECT_EQ(konto->PodajBankId(), -1);
    EXPECT_TRUE(okno->EdBank->text().isEmpty());
    EXPECT_EQ(konto->PodajNumer(), u"PL10 1090 1014 0000 0000 0000 0002"_s)
        << "a wrong number is only warned about";
    // F6 with the wrong number in the field keeps the bank empty; a blank number empties it without a word.
    konto->UstawBankId(Bank);
    okno->ObsluzPrzycisk(&Przycisk(*okno, "UstawBank"), true, true);
    EXPECT_EQ(konto->PodajBankId(), -1);
    // Clears whatever F6 may have reported, so that the empty log below speaks only for the two
    // entries that follow.
    Komunikaty.clear();
    Wpisz(*okno, okno->EdNumer, DrugiNumer);
    Wpisz(*okno, okno->EdNumer, u""_s);
    EXPECT_TRUE(Komunikaty.isEmpty());
    EXPECT_EQ(konto->PodajBankId(), -1);
}

TEST_P(OknoKontaBankowegoKontrTest, F5AsksTheWhiteListOnlyWithItsCheckAndMarksTheAnswer)
{
    auto konto = DoEdycji(Lista(), -1);
    {
        // Without a lookup callback on the record the button is disabled, and calling its handler
        // directly is turned down with false as well.
        auto bez = Okno(*konto);
        EXPECT_FALSE(Przycisk(*bez, "SprawdzNrKonta").GetEnabled());
        EXPECT_FALSE(bez->ObsluzPrzycisk(&Przycisk(*bez, "SprawdzNrKonta"), true, true));
    }
    struct TOdpowiedz {
        bool Znaleziony;
        QString Blad;
        bool Zaznaczone;
        QString Poczatek;
    };
    bool znaleziony = false;
    QString blad;
    // The callback reads the two locals by reference, so the loop below can change the answer
    // without replacing the callback or the window.
    konto->OnSprawdzWykazVat = [&](const QString&, QString& nip, QString& b) {
        nip = u"5250001003"_s;
        b = blad;
        return znaleziony;
    };
    // A new window is needed because the button's state was settled when the first one was built,
    // before the callback existed.
    auto okno = Okno(*konto);
    EXPECT_TRUE(Przycisk(*okno, "SprawdzNrKonta").GetEnabled());
    Wpisz(*okno, okno->EdNumer, DrugiNumer);
    // The order of the rows matters, since the mark carries over from one to the next. Found sets
    // it, not found removes it, and the third row sets it again so that the fourth can show that
    // an error leaves it alone: the callback returns false there, yet the mark stays true.
    for (const TOdpowiedz& o : {TOdpowiedz{true, {}, true, u"jest zgodny"_s},
                                {false, {}, false, u"nie jest zgodny"_s},
                                {true, {}, true, u"jest zgodny"_s},
                                {false, u"brak połączenia"_s, true, u"Błąd: "_s}}) {
        znaleziony = o.Znaleziony;
        blad = o.Blad;
        Komunikaty.clear();
        EXPECT_TRUE(okno->ObsluzPrzycisk(&Przycisk(*okno, "SprawdzNrKonta"), true, true));
        EXPECT_EQ(konto->CzyWykazVat(), o.Zaznaczone) << o.Poczatek.toStdString();
        EXPECT_EQ(okno->CbWykazVat->isChecked(), o.Zaznaczone);
        ASSERT_EQ(Komunikaty.size(), 1);
        EXPECT_TRUE(Komunikaty[0].contains(o.Poczatek)) << Komunikaty[0].toStdString();
        EXPECT_TRUE(Komunikaty[0].startsWith(
            u"Sprawdzenie numeru rachunku: Sprawdzenie numeru rachunku zakończone."_s));
        EXPECT_TRUE(Komunikaty[0].endsWith(o.Blad.isEmpty() ? u"[64]"_s : u"[48]"_s));
    }
}

TEST_P(OknoKontaBankowegoKontrTest, OkChecksTheAccountInOrderAndClearsOtherDefaultsOnlyWhenAllPassed)
{
    bool czynny = false;
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TDmQORKontoBankoweKontr&)> Ustaw;
        QList<int> Odpowiedzi;
        QString Wynik;
        QString Komunikat;
    };
    // Each case spoils a valid account in one respect, and the expected result shows which check
    // stops it. The first also removes the bank: it must end in 2986 with no message, which proves
    // that the number is checked before the question about a missing bank. Komunikat is only the
    // beginning of the last message, and an empty one means that no message may appear.
    const TPrzypadek przypadki[] = {
        {"blank number",
         [](TDmQORKontoBankoweKontr& k) {
             k.UstawNumer(u" "_s);
             k.UstawBankId(-1);
         },
         {},
         u"2986"_s,
         {}},
        {"no bank, No",
         [](TDmQORKontoBankoweKontr& k) { k.UstawBankId(-1); },
         {7},
         u"abort"_s,
         u"Brak banku: Nie został wskazany bank dla numeru rachunku.\r\nCzy kontynuować zapis konta bankowego? [36]"_s},
        // The digits of another row's "PL61 ..." typed without the country letters.
        {"another row's number",
         [](TDmQORKontoBankoweKontr& k) { k.UstawNumer(u"61 1090 1014 0000 0712 1981 2874"_s); },
         {},
         u"3000"_s,
         {}},
        {"no default left",
         [](TDmQORKontoBankoweKontr& k) { k.UstawDomyslne(false); },
         {},
         u"abort"_s,
         u"Brak domyślnego konta: Kontrahent musi mieć wskazane domyślne konto. [48]"_s},
        {"a taxpayer's default off the list",
         [&](TDmQORKontoBankoweKontr& k) { czynny = true; },
         {},
         u"abort"_s,
         u"Domyślne konto: "_s},
        {"the list mark for a non-taxpayer",
         [](TDmQORKontoBankoweKontr& k) { k.UstawWykazVat(true); },
         {},
         u"abort"_s,
         u"Czynny podatnik VAT: Nie można oznaczyć konta jako Wykaz podatnika VAT"_s},
        {"a wrong number, No",
         [](TDmQORKontoBankoweKontr& k) { k.UstawNumer(u"PL10 1090 1014 0000 0000 0000 0002"_s); },
         {7},
         u"abort"_s,
         u"Błędny numer konta bankowego: "_s},
        {"accepted", [](TDmQORKontoBankoweKontr&) {}, {}, u"ok"_s, {}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // An earlier case may have switched this on, and it is shared by all of them.
        czynny = false;
        // The stored default itself when its mark is taken away, a new account otherwise.
        auto konto = DoEdycji(Lista(), QString::fromLatin1(p.Opis) == u"no default left"_s ? 0 : -1);
        konto->OnCzyCzynnyPodatnikVat = [&] { return czynny; };
        // The valid baseline comes first and the case's change last, otherwise the baseline would
        // overwrite it. Both precede the window, which fills its fields from the record.
        konto->UstawNumer(u"PL07 1090 1014 0000 0000 0000 0001"_s);
        konto->UstawBankId(Bank);
        konto->UstawDomyslne(true);
        p.Ustaw(*konto);
        auto okno = Okno(*konto);
        Komunikaty.clear();
        Odpowiedzi = p.Odpowiedzi;
        EXPECT_EQ(Sprawdz(*okno), p.Wynik);
        if (p.Komunikat.isEmpty())
            EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u"|"_s).toStdString();
        else
            EXPECT_TRUE(!Komunikaty.isEmpty() && Komunikaty.last().startsWith(p.Komunikat))
                << Komunikaty.join(u"|"_s).toStdString();
        // The stored default keeps its mark in the list unless OK was accepted.
        EXPECT_EQ(KontoWiersza(Lista(), 0).CzyDomyslne(), p.Wynik != u"ok"_s);
        // Restores the default that an accepted case took from the row, so every case starts with
        // the same list.
        ZmienKonto(Lista(), 0, [](TDmQORKontoBankoweKontr& k) { k.UstawDomyslne(true); });
    }
}

TEST_P(OknoKontaBankowegoKontrTest, ReadOnlyTheWindowOffersOnlyLeavingWithoutSaving)
{
    auto konto = DoEdycji(Lista(), 0);
    konto->Edytowalne = false;
    // With a callback present the lookup button would normally be enabled, so its being disabled
    // below comes from the record being read-only.
    konto->OnSprawdzWykazVat = [](const QString&, QString&, QString&) { return true; };
    auto okno = Okno(*konto);
    EXPECT_EQ(okno->windowTitle(), u"Konto [%1]"_s.arg(KontoWiersza(Lista(), 0).PodajId()));
    for (const char* nazwa : {"OK", "Zastosuj", "SprawdzNrKonta", "UstawBank"})
        EXPECT_FALSE(Przycisk(*okno, nazwa).GetEnabled()) << nazwa;
    EXPECT_EQ(Przycisk(*okno, "Anuluj").GetText(), u"Wyjście bez zapisu"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{okno->EdNumer, okno->EdNazwa, okno->EdBank,
                                                      okno->CbWykazVat, okno->CbKontoDomyslne})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // A disabled field still takes text set by code, so this shows that accepting the control also
    // refuses to change a read-only record. The stored account was created without a name.
    Wpisz(*okno, okno->EdNazwa, u"Nic"_s);
    EXPECT_TRUE(konto->PodajNazwe().isEmpty());
}

TEST_P(OknoKontaBankowegoKontrTest, AnAccountTypedInItsWindowIsSavedWithTheContractorAndShownAgain)
{
    auto konto = DoEdycji(Lista(), -1);
    // Queued before the window is opened, because EdytujBezZapisu blocks until the window closes.
    QTimer::singleShot(0, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* o = dynamic_cast<TFmQORFormularzKontaBankowegoKontr*>(w); o && o->isVisible()) {
                Wpisz(*o, o->EdNumer, u"PL07 1090 1014 0000 0000 0000 0001"_s);
                Wpisz(*o, o->EdNazwa, u"Drugie konto"_s);
                o->CbKontoDomyslne->setChecked(true);
                o->AkceptujKontrolke(o->CbKontoDomyslne);
                ZachowajZdjecie(*o, u"banki_kontokontr"_s);
                Przycisk(*o, "OK").DoClick();
                // If the checks refused OK, the window would stay open and the test would wait
                // forever. Closing it with another result lets the test go on to the assertion,
                // which prints the messages.
                if (o->isVisible())
                    o->UstawWynikModalny(2);
                return;
            }
        ADD_FAILURE() << "no account window";
    });
    ASSERT_TRUE(konto->EdytujBezZapisu()) << Komunikaty.join(u"|"_s).toStdString();
    // Editing stores nothing by itself. The account is copied into the contractor's list, and
    // saving the contractor writes it to the database.
    Lista().DodajWiersz(Lista().KopiujKonto(*konto));
    Kontrahent->Zapisz();

    // A second contractor object reads everything from the database, so the checks below cannot be
    // met by values left in memory.
    auto wczytany = Nowy();
    wczytany->Wczytaj(Kontr);
    TDmQORListaKontBankowychKontr& lista = wczytany->PodajListeKontBankowych();
    ASSERT_EQ(lista.PodajIlosc(), 2);
    EXPECT_EQ(KontoWiersza(lista, 0).PodajNazwe(), u"Drugie konto"_s) << "the default comes first";
    EXPECT_FALSE(KontoWiersza(lista, 1).CzyDomyslne());
    auto ponownie = DoEdycji(lista, 0);
    auto okno = Okno(*ponownie);
    EXPECT_EQ(okno->EdNumer->text(), u"PL07 1090 1014 0000 0000 0000 0001"_s);
    // The number of an account that is already stored can no longer be edited, unlike that of a
    // new one.
    EXPECT_FALSE(okno->EdNumer->isEnabled());
    EXPECT_EQ(okno->EdNazwa->text(), u"Drugie konto"_s);
    EXPECT_EQ(okno->EdBank->text(), u"Bank 1090"_s);
    // No currency was entered; the name comes from the one currency row inserted in SetUp.
    EXPECT_EQ(okno->EdWaluta->text(), u"Złoty"_s);
    EXPECT_TRUE(okno->CbKontoDomyslne->isChecked());
    EXPECT_FALSE(okno->CbWykazVat->isChecked());
}

TEST_P(OknoKontaBankowegoKontrTest, TheHiddenTypeKeepsItsLinkRulesAndTheLinkedAccountIsShownByNameOrNumber)
{
    // The accounts are written directly to the table: type 1 is the VAT account, left without a
    // name, and type 0 is the ordinary account that links to it.
    const int vat = Zapisane(DrugiNumer, u""_s, 1, Bank);
    const int zwykle = Zapisane(u"PL07 1090 1014 0000 0000 0000 0001"_s, u"Bieżące"_s, 0, Bank, vat);
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
    konto->Wczytaj(zwykle);
    auto okno = Okno(*konto);
    for (QWidget* w :
         std::initializer_list<QWidget*>{okno->CbTypKonta, okno->EdKontoPowiazane, okno->SbKontoPowiazane})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(okno->EdKontoPowiazane->text(), DrugiNumer)
        << "a linked account without a name shows its number";
    EXPECT_EQ(okno->CbTypKonta->currentIndex(), 0);

    // Declining keeps the type and the link; accepting drops the link and hides the default mark.
    Odpowiedzi = {7};
    // Only one refusal is queued. This first change is declined and the combo box has to go back
    // to 0; the second finds the queue empty, is answered 6 and goes through.
    okno->CbTypKonta->setCurrentIndex(1);
    okno->AkceptujKontrolke(okno->CbTypKonta);
    EXPECT_EQ(okno->CbTypKonta->currentIndex(), 0);
    EXPECT_EQ(konto->PodajTyp(), 0);
    EXPECT_EQ(konto->PodajPowKBKId(), vat);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Konto powiązane: Konto jest powiązne z kontem VAT.\n"_s));
    EXPECT_TRUE(Komunikaty[0].endsWith(u"Kontynuować? [52]"_s));
    okno->CbTypKonta->setCurrentIndex(1);
    okno->AkceptujKontrolke(okno->CbTypKonta);
    EXPECT_EQ(konto->PodajTyp(), 1);
    EXPECT_EQ(konto->PodajPowKBKId(), -1);
    EXPECT_TRUE(okno->CbKontoDomyslne->isHidden());

    // A VAT account that another account names keeps its type and its bank.
    auto kontoVat = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
    // The link was dropped only in the other record, which was never saved. In the database the
    // ordinary account still names this one, and that is why the change of type is refused.
    kontoVat->Wczytaj(vat);
    auto oknoVat = Okno(*kontoVat);
    Komunikaty.clear();
    oknoVat->CbTypKonta->setCurrentIndex(0);
    oknoVat->AkceptujKontrolke(oknoVat->CbTypKonta);
    EXPECT_EQ(oknoVat->CbTypKonta->currentIndex(), 1);
    EXPECT_EQ(kontoVat->PodajTyp(), 1);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].contains(u"nie można zmienić typu konta.\n"_s));

    // A link that can no longer be loaded is shown as unknown.
    konto->UstawTyp(0);
    // No account has this id. Setting it on the record does not touch the window, so the field is
    // refreshed explicitly afterwards.
    konto->UstawPowKBKId(999999);
    okno->DostosujKontrolke(okno->EdKontoPowiazane);
    EXPECT_EQ(okno->EdKontoPowiazane->text(), u"???"_s);
}

TEST_P(OknoKontaBankowegoKontrTest, TheLinkPickerOffersTheContractorsActiveVatAccountsOfTheBankAndNoLink)
{
    Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank 1140', 11402004)"_s);
    const int inny = Liczba(u"select max(BankId) from Bank"_s);
    // Of these five accounts two qualify. Each of the other three misses one condition: the third
    // is inactive, the fourth is at another bank and the fifth has type 0.
    Zapisane(DrugiNumer, u"VAT 1"_s, 1, Bank);
    const int vat2 = Zapisane(u"PL10 1090 1014 0000 0000 0000 0009"_s, u"VAT 2"_s, 1, Bank);
    Zapisane(u"PL10 1090 1014 0000 0000 0000 0008"_s, u"Usunięte"_s, 1, Bank, -1, 0);
    Zapisane(u"PL10 1140 2004 0000 0000 0000 0001"_s, u"Inny bank"_s, 1, inny);
    Zapisane(u"PL10 1090 1014 0000 0000 0000 0007"_s, u"Zwykłe"_s, 0, Bank);
    auto konto = DoEdycji(Lista(), -1);
    auto okno = Okno(*konto);
    // With no bank chosen the click ends in a message and no picker opens, so no picker action is
    // queued for it.
    okno->SbKontoPowiazaneClick();
    EXPECT_EQ(Komunikaty, QStringList{u"Nie ustawiono banku.: Przed wybraniem powiązanego konta VAT należy "
                                      "wybrać bank. [48]"_s});
    konto->UstawBankId(Bank);
    QStringList wiersze;
    QString tytul, bez;
    WWyborze([&](TFmQORWykazKontBankowychKontr& o) {
        TDmQORListaKontBankowychKontr& l = o.Konta();
        // Walking the query leaves it at its end, so the wanted account has to be found again
        // before OK takes the current row.
        for (l.Query->First(); !l.Query->GetEof(); l.Query->Next())
            wiersze << l.Query->FieldByName(u"Nazwa"_s).GetAsString();
        tytul = o.windowTitle();
        bez = o.PodajStatBar()->ButtonByName(u"Wszystko"_s).GetText();
        l.ZnajdzElement(vat2, -1);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    okno->SbKontoPowiazaneClick();
    EXPECT_EQ(wiersze, (QStringList{u"VAT 1"_s, u"VAT 2"_s}));
    EXPECT_EQ(tytul, u"Wybierz konto / znaleziono: 2"_s);
    EXPECT_EQ(bez, u"Bez powiązania"_s);
    EXPECT_EQ(konto->PodajPowKBKId(), vat2);
    EXPECT_EQ(okno->EdKontoPowiazane->text(), u"VAT 2"_s);
    // The button's Tag tells whether the last click changed something: 1 after a choice, 0 after
    // cancelling.
    EXPECT_EQ(okno->SbKontoPowiazane->property("Tag").toInt(), 1);
    int biezacy = -1;
    WWyborze([&](TFmQORWykazKontBankowychKontr& o) {
        biezacy = o.Konta().PodajId();
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    okno->SbKontoPowiazaneClick();
    EXPECT_EQ(biezacy, vat2) << "the picker opens on the linked account";
    EXPECT_EQ(konto->PodajPowKBKId(), vat2) << "cancelling keeps the link";
    EXPECT_EQ(okno->SbKontoPowiazane->property("Tag").toInt(), 0);
    WWyborze(
        [](TFmQORWykazKontBankowychKontr& o) { o.PodajStatBar()->ButtonByName(u"Wszystko"_s).DoClick(); });
    okno->SbKontoPowiazaneClick();
    EXPECT_EQ(konto->PodajPowKBKId(), -1);
    EXPECT_TRUE(okno->EdKontoPowiazane->text().isEmpty());
    // A new contractor's account finds nothing to link to, not other contractors' accounts.
    auto nowego = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
    // This record belongs to no stored contractor. The bank has two matching accounts of the other
    // contractor, so a count of 0 shows that the missing contractor is not treated as "any".
    nowego->Nowy();
    nowego->UstawBankId(Bank);
    auto oknoNowego = Okno(*nowego);
    // Starting at -1 keeps an action that never ran apart from a real count of 0. The action only
    // reads, so WWyborze closes the picker.
    int ile = -1;
    WWyborze([&](TFmQORWykazKontBankowychKontr& o) { ile = o.Konta().PodajIlosc(); });
    oknoNowego->SbKontoPowiazaneClick();
    EXPECT_EQ(ile, 0);
}

TEST_P(OknoKontaBankowegoKontrTest, ChoosingABankAsksBeforeDroppingALinkAndALinkedVatAccountKeepsItsBank)
{
    Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank 1140', 11402004)"_s);
    const int inny = Liczba(u"select max(BankId) from Bank"_s);
    const int vat = Zapisane(DrugiNumer, u"VAT"_s, 1, Bank);
    const int zwykle = Zapisane(u"PL07 1090 1014 0000 0000 0000 0001"_s, u"Bieżące"_s, 0, Bank, vat);
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
    konto->Wczytaj(zwykle);
    auto okno = Okno(*konto);
    // The question comes for the current bank too; No keeps bank and link.
    Odpowiedzi = {7};
    // Picking the bank the account already has still raises the question, and the queued No leaves
    // the Tag at 0.
    WybierzBank(Bank);
    okno->SbBankClick();
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Konto powiązane z kontem VAT: "_s));
    EXPECT_TRUE(Komunikaty[0].endsWith(u"Kontynuować zmianę banku? [308]"_s));
    EXPECT_EQ(konto->PodajPowKBKId(), vat);
    EXPECT_EQ(okno->SbBank->property("Tag").toInt(), 0);
    // The queue is now empty, so the same question is accepted: the link goes, the new bank is set
    // and the Tag becomes 1.
    WybierzBank(inny);
    okno->SbBankClick();
    EXPECT_EQ(konto->PodajPowKBKId(), -1);
    EXPECT_EQ(konto->PodajBankId(), inny);
    EXPECT_EQ(okno->SbBank->property("Tag").toInt(), 1);

    auto kontoVat = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy());
    // The ordinary account was changed only in memory, so in the database it still links to this
    // VAT account, which must therefore stay at the same bank.
    kontoVat->Wczytaj(vat);
    auto oknoVat = Okno(*kontoVat);
    Komunikaty.clear();
    WybierzBank(inny);
    oknoVat->SbBankClick();
    EXPECT_EQ(kontoVat->PodajBankId(), Bank);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(
        Komunikaty[0].contains(u"nie można zmienić banku (konta te muszą być w tym samym banku).\n"_s));
}

// Moving on from field to field goes through the fields in their order, never onto a picker button.
TEST_P(OknoKontaBankowegoKontrTest, TheFieldsFollowEachOtherPastThePickerButtons)
{
    auto konto = DoEdycji(Lista(), -1);
    auto okno = Okno(*konto);
    QStringList kolejnosc;
    // The focus chain is a ring, so the walk starts after the window and stops on reaching it
    // again. Only named child widgets that accept Tab are kept. Visibility is not considered,
    // which is why the hidden type and link fields appear in the expected order.
    for (QWidget* w = okno->nextInFocusChain(); w != okno.get(); w = w->nextInFocusChain())
        if (okno->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            kolejnosc << w->objectName();
    EXPECT_EQ(kolejnosc, (QStringList{u"EdNumer"_s, u"EdKontrahent"_s, u"EdNazwa"_s, u"EdBank"_s, u"EdWaluta"_s,
                                      u"CbKontoDomyslne"_s, u"CbWykazVat"_s, u"CbTypKonta"_s,
                                      u"EdKontoPowiazane"_s}));
}

} // namespace
