/*
 * Works the bank account form and the account list as windows over a test database seeded with two
 * currencies, two banks and two accounts. Messages are recorded in Komunikaty and answered from
 * the queue Odpowiedzi, so a test sets its answers before the action that asks. Changed controls
 * are handed to the form with AkceptujKontrolke(), and windows opened modally are driven by a step
 * queued through WOknie(). Results are read back from the record, the recorded messages and the
 * database rows.
 */
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/KontoBankowe.h"
#include "contractors/ui/FmQORFormularzKontaBankowego.h"
#include "contractors/ui/FmQORWykazKontBankowych.h"
#include "contractors/ui/RejestracjaOkienBankow.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/WalutaTest.h"
#include "tests/framework/TestLiczb.h"
#include "tests/support/RozmiarOkna.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// All three have to pass SprawdzNumerKonta(), which the first test asserts. SetUp() stores the
// first two; the third stays free for an account a test adds or renumbers.
const QString NumerA = u"PL61109010140000071219812874"_s;
const QString NumerB = u"PL27114020040000300201355387"_s;
const QString NumerC = u"PL83101010230000261395100000"_s;

// The firm's accounts: a default ordinary one and a VAT one at bank Alfa, both in złoty.
class OknaKontBankowychTest : public WalutaBazaTest
{
protected:
    void SetUp() override
    {
        WalutaBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujOknaBankow();
        Pln = Dodaj(u"PLN"_s, u"Złoty"_s, true);
        Euro = Dodaj(u"EUR"_s, u"Euro"_s);
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Alfa', 10901014)"_s);
        // The newest bank has the highest id, so this is read before the next insert.
        Alfa = Liczba(u"select max(BankId) from Bank"_s);
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Beta', 11402004)"_s);
        Beta = Liczba(u"select max(BankId) from Bank"_s);
        Domyslne = Konto(NumerA, Alfa, 0, true);
        Vat = Konto(NumerB, Alfa, 1, false);
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            // Each message takes the next answer; with none left it is 6, Yes. {6, 7} thus agrees
            // to the first question and refuses the second.
            return Odpowiedzi.isEmpty() ? 6 : Odpowiedzi.takeFirst();
        });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
        WalutaBazaTest::TearDown();
    }
    int Konto(const QString& numer, int bank, int typ, bool domyslne)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
        k->UstawNumer(numer);
        // The last four digits make the name, so NumerB gives "Konto 5387", which the link test
        // looks for.
        k->UstawNazwe(u"Konto "_s + numer.right(4));
        k->UstawBankId(bank);
        k->UstawTyp(typ);
        k->UstawDomyslne(domyslne);
        return k->Zapisz();
    }
    // The window over a record loaded with the id (or new), shown as its edit shows it.
    std::unique_ptr<TFmQORFormularzKontaBankowego> Okno(TDmQORKontoBankowe& konto)
    {
        // The window is made but not shown, so a test of isVisible() has to call show() first. It
        // works on the caller's record, which has to outlive it.
        auto okno = std::make_unique<TFmQORFormularzKontaBankowego>(nullptr, &konto);
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    template <class TOkno> static void WOknie(std::function<void(TOkno&)> akcja)
    {
        // Runs only inside the modal loop of the window opened next, so the call belongs before
        // the one that opens it. Steps that capture locals by reference rely on that loop ending
        // before the caller's scope does.
        QTimer::singleShot(0, [akcja] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TOkno*>(w); o && o->isVisible()) {
                    akcja(*o);
                    if (o->isVisible() && o->PodajWynikModalny() == 0)
                        o->UstawWynikModalny(2);
                    return;
                }
            ADD_FAILURE() << "no window";
        });
    }
    // What the checks before saving did: the error code, "abort", or "ok".
    QString Sprawdz(TFmQORFormularzKontaBankowego& okno)
    {
        // In the cases below a coded error, such as 2986, comes without a message in Komunikaty,
        // while an abort comes after one.
        try {
            okno.SprawdzPoprawnosc();
            return u"ok"_s;
        } catch (const EQORPrzerwanie&) {
            return u"abort"_s;
        } catch (const EQORWDError& e) {
            return QString::number(e.MacCode());
        }
    }

    // -1 is also what a record holds for no currency, no bank or no link.
    int Pln = -1, Euro = -1, Alfa = -1, Beta = -1, Domyslne = -1, Vat = -1;
    QStringList Komunikaty;
    QList<int> Odpowiedzi;
};

TRELVO_NA_OBU_SILNIKACH(OknaKontBankowychTest);

TEST_P(OknaKontBankowychTest, TheChecksBeforeSavingRefuseOrAskInTheirOrder)
{
    // Cases start from NumerC and some load NumerB; if one of them failed the check, the
    // wrong-number question could appear where another result is expected.
    ASSERT_TRUE(SprawdzNumerKonta(NumerA) && SprawdzNumerKonta(NumerB) && SprawdzNumerKonta(NumerC));
    for (const char* nazwa : {"A", "B", "C"})
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values (:N)"_s,
                       {{u"N"_s, QString::fromLatin1(nazwa)}});
    const int k1 = Liczba(u"select min(KontrId) from Kontrahent"_s);
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TDmQORKontoBankowe&)> Ustaw;
        QList<int> Odpowiedzi;
        QString Wynik;
        QString Komunikat; // the start of the last message, empty for none
    };
    const QString domyslneId = QString::number(Domyslne);
    const TPrzypadek przypadki[] = {
        {"blank number first",
         [](TDmQORKontoBankowe& k) {
             // Number and bank are both missing here; 2986 shows that the number is looked at
             // first.
             k.UstawNumer(u"  "_s);
             k.UstawBankId(-1);
         },
         {},
         u"2986"_s,
         {}},
        {"no currency",
         [](TDmQORKontoBankowe& k) {
             // Two values are missing again: 2987 for the currency comes before 2988 for the bank.
             k.UstawWalId(-1);
             k.UstawBankId(-1);
         },
         {},
         u"2987"_s,
         {}},
        {"no bank", [](TDmQORKontoBankowe& k) { k.UstawBankId(-1); }, {}, u"2988"_s, {}},
        {"the stored default unticked",
         [this](TDmQORKontoBankowe& k) {
             // Loading replaces the number and bank the loop has set, so this case works on the
             // stored default itself.
             k.Wczytaj(Domyslne);
             k.UstawDomyslne(false);
         },
         {},
         u"abort"_s,
         u"Brak domyślnego konta w bazie: W bazie musi być ustawione domyślne konto.\n"_s},
        {"no default in the database, Cancel",
         [this](TDmQORKontoBankowe& k) { Baza().ExecSQL(u"update KontoBankowe set Domyslne = 0"_s); },
         {2},
         u"abort"_s,
         u"Brak konta domyślnego: Dla poprawnego działania programu"_s},
        {"no default in the database, OK",
         [this](TDmQORKontoBankowe& k) { Baza().ExecSQL(u"update KontoBankowe set Domyslne = 0"_s); },
         {1},
         u"ok"_s,
         u"Brak konta domyślnego: "_s},
        {"a wrong number, No",
         [](TDmQORKontoBankowe& k) { k.UstawNumer(u"PL00 1234"_s); },
         {7},
         u"abort"_s,
         u"Błędny numer konta bankowego: Numer konta bankowego jest nieprawidłowy.\nKontynuować zapis?"_s},
        {"number of one contractor's account changed",
         [&](TDmQORKontoBankowe& k) {
             // Znaczenie 7 with an account number in Tekst marks that account as "nasze konto" of
             // the contractor. The link is by the number's text, so a new number on the account
             // would leave it holding the old one.
             Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 7, :T)"_s,
                            {{u"K"_s, k1}, {u"T"_s, NumerB}});
             k.Wczytaj(Vat);
             k.UstawNumer(NumerC);
         },
         {7},
         u"abort"_s,
         u"Zmiana numeru konta: Konto o numerze: "_s + NumerB +
             u" jest ustawione\r\njako \"nasze konto\" dla 1 kontrahenta. \r\nZmiana numeru konta na "_s +
             NumerC},
        {"number of three contractors' account changed",
         [&](TDmQORKontoBankowe& k) {
             // One row for each of the three contractors, which gives the plural "3 kontrahentów"
             // where one gives "1 kontrahenta".
             Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) select KontrId, 7, :T from "
                            "Kontrahent"_s,
                            {{u"T"_s, NumerB}});
             k.Wczytaj(Vat);
             k.UstawNumer(NumerC);
         },
         {7},
         u"abort"_s,
         u"Zmiana numeru konta: Konto o numerze: "_s + NumerB +
             u" jest ustawione\r\njako \"nasze konto\" dla 3 kontrahentów.\r\n"_s},
        {"a VAT account in euro",
         [this](TDmQORKontoBankowe& k) {
             // The answer queue is empty, so the message gets 6, and the save is still stopped:
             // this is a refusal, not a question.
             k.UstawTyp(1);
             k.UstawWalId(Euro);
         },
         {},
         u"abort"_s,
         u"Błędna waluta: Konto VAT może być tylko dla waluty PLN. [48]"_s},
        {"a VAT account loses its default mark and link",
         [this](TDmQORKontoBankowe& k) {
             // Both values are dropped without a message and the check passes; the loop looks at
             // the record afterwards.
             k.UstawTyp(1);
             k.UstawDomyslne(true);
             k.UstawPowKBId(Vat);
         },
         {},
         u"ok"_s,
         {}},
        {"a link to another bank",
         [this](TDmQORKontoBankowe& k) {
             k.UstawBankId(Beta);
             k.UstawPowKBId(Vat);
         },
         {},
         u"abort"_s,
         u"Konto powiązane: Powiązane konto nie może być w innym banku. [48]"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The cases without a default clear the mark on every account, so it is put back before
        // each case.
        Baza().ExecSQL(u"update KontoBankowe set Domyslne = 1 where KBId = :I"_s, {{u"I"_s, Domyslne}});
        // Otherwise the row of the one-contractor case would still be there when the next case
        // adds its three.
        Baza().ExecSQL(u"delete from KontrOpis"_s);
        auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
        konto->UstawNumer(NumerC);
        konto->UstawBankId(Alfa);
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
        // This check and the next find their case by the words of Opis; with other words there
        // they would silently not run.
        if (QString::fromLatin1(p.Opis).contains(u"VAT account loses"_s)) {
            EXPECT_FALSE(konto->CzyDomyslne());
            EXPECT_EQ(konto->PodajPowKBId(), -1);
        }
        // Agreeing with 1 to the question about the missing default makes this account the default
        // one.
        if (QString::fromLatin1(p.Opis).endsWith(u", OK"_s)) {
            EXPECT_TRUE(konto->CzyDomyslne());
        }
    }
}

TEST_P(OknaKontBankowychTest, TheTypeAndTheBankGuardTheLinkToAVatAccount)
{
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
    konto->Wczytaj(Domyslne);
    konto->UstawPowKBId(Vat);
    auto okno = Okno(*konto);
    // A child of a hidden window never counts as visible, and this test reads isVisible().
    okno->show();
    EXPECT_EQ(okno->windowTitle(), u"Konto [%1]"_s.arg(Domyslne));
    EXPECT_EQ(okno->EdKontoPowiazane->text(), u"Konto 5387"_s);
    EXPECT_EQ(okno->EdWaluta->text(), u"Złoty"_s);
    EXPECT_FALSE(okno->SbWaluta->isEnabled());
    // Choosing VAT asks; No keeps the ordinary type and the link.
    Odpowiedzi = {7};
    // The index is set by code, then handed to the form. On No the form turns the box back to 0,
    // and the single message shows that doing so does not ask again.
    okno->CbTypKonta->setCurrentIndex(1);
    okno->AkceptujKontrolke(okno->CbTypKonta);
    EXPECT_EQ(okno->CbTypKonta->currentIndex(), 0);
    EXPECT_EQ(konto->PodajPowKBId(), Vat);
    EXPECT_TRUE(okno->CbKontoDomyslne->isVisible());
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Konto powiązane: Konto jest powiązne z kontem VAT.\n"_s));
    // Yes takes the type, drops the link and hides the link row and the default mark.
    Odpowiedzi = {6};
    okno->CbTypKonta->setCurrentIndex(1);
    okno->AkceptujKontrolke(okno->CbTypKonta);
    EXPECT_EQ(konto->PodajTyp(), 1);
    EXPECT_EQ(konto->PodajPowKBId(), -1);
    EXPECT_FALSE(okno->CbKontoDomyslne->isVisible());
    EXPECT_FALSE(okno->EdKontoPowiazane->isVisible());

    // A VAT account another account links to keeps its type and its bank.
    auto zwykle = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
    zwykle->Wczytaj(Domyslne);
    zwykle->UstawPowKBId(Vat);
    // The link has to be in the database, as the VAT account is loaded into a record of its own.
    zwykle->Zapisz();
    auto vat = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
    vat->Wczytaj(Vat);
    auto oknoVat = Okno(*vat);
    Komunikaty.clear();
    oknoVat->CbTypKonta->setCurrentIndex(0);
    oknoVat->AkceptujKontrolke(oknoVat->CbTypKonta);
    // The empty queue would have answered Yes, so the type is kept by the refusal, not by the
    // answer.
    EXPECT_EQ(oknoVat->CbTypKonta->currentIndex(), 1);
    EXPECT_EQ(vat->PodajTyp(), 1);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].contains(u"nie można zmienić typu konta.\n"_s));
}

TEST_P(OknaKontBankowychTest, TheLinkPickerListsTheBanksActiveVatAccountsAndOffersNoLink)
{
    // The added accounts differ in one point each: vat2 should be listed, the next is deleted, the
    // one after is at Beta. The fixture's ordinary account is to be missing too.
    const int vat2 = Konto(NumerC, Alfa, 1, false);
    const int usuniete = Konto(u"PL10 1090 1014 0000 0000 0000 0001"_s, Alfa, 1, false);
    TDmQORKontoBankowe::Usun(Baza(), usuniete);
    Konto(u"PL10 1140 2004 0000 0000 0000 0001"_s, Beta, 1, false);
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
    auto okno = Okno(*konto);
    EXPECT_EQ(okno->windowTitle(), u"Nowe konto"_s);
    // A new account has no bank, so the click ends with a message and opens no window; that is why
    // no step is queued for it.
    okno->SbKontoPowiazaneClick();
    EXPECT_EQ(Komunikaty, QStringList{u"Nie ustawiono banku.: Przed wybraniem powiązanego konta VAT należy "
                                      "wybrać bank. [48]"_s});
    konto->UstawBankId(Alfa);
    QList<int> wiersze;
    QString wszystko;
    // Runs inside SbKontoPowiazaneClick() below, so wiersze and wszystko are filled by the time
    // they are compared.
    WOknie<TFmQORWykazKontBankowych>([&](TFmQORWykazKontBankowych& w) {
        for (w.Konta().Query->First(); !w.Konta().Query->GetEof(); w.Konta().Query->Next())
            wiersze << w.Konta().PodajId();
        wszystko = w.PodajStatBar()->ButtonByName(u"Wszystko"_s).GetText();
        // The loop has left the query past its last row, so the wanted account is found again
        // before OK takes the current one.
        w.Konta().ZnajdzElement(vat2, -1);
        w.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    okno->SbKontoPowiazaneClick();
    EXPECT_EQ(wiersze, (QList<int>{Vat, vat2}));
    EXPECT_EQ(wszystko, u"Bez powiązania"_s);
    EXPECT_EQ(konto->PodajPowKBId(), vat2);
    EXPECT_EQ(okno->SbKontoPowiazane->property("Tag").toInt(), 1);
    // Choosing no link is a result, not a cancel: it replaces the vat2 chosen before with -1.
    WOknie<TFmQORWykazKontBankowych>(
        [](TFmQORWykazKontBankowych& w) { w.PodajStatBar()->ButtonByName(u"Wszystko"_s).DoClick(); });
    okno->SbKontoPowiazaneClick();
    EXPECT_EQ(konto->PodajPowKBId(), -1);
}

TEST_P(OknaKontBankowychTest, AnAccountTypedInItsWindowIsSavedAndShownAgain)
{
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
    // Set on the record up front, so the step needs no second modal window to pick the bank.
    konto->UstawBankId(Beta);
    WOknie<TFmQORFormularzKontaBankowego>([](TFmQORFormularzKontaBankowego& o) {
        o.EdNumer->setText(u" "_s + NumerC + u" "_s);
        o.AkceptujKontrolke(o.EdNumer);
        o.EdNazwa->setText(u"Rachunek główny"_s);
        o.AkceptujKontrolke(o.EdNazwa);
        // Unlike the other fields this one is not handed over by itself; the "GL" expected after
        // loading shows that OK takes it too.
        o.EdSufix->setText(u"GL"_s);
        o.CbKontoDomyslne->setChecked(true);
        o.AkceptujKontrolke(o.CbKontoDomyslne);
        ZachowajZdjecie(o, u"banki_konto"_s);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    ASSERT_TRUE(konto->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    const int id = konto->PodajId();
    auto wczytane = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
    wczytane->Wczytaj(id);
    EXPECT_EQ(wczytane->PodajNumer(), NumerC);
    EXPECT_EQ(wczytane->PodajSufix(), u"GL"_s);
    EXPECT_TRUE(wczytane->CzyDomyslne());
    // Presses nothing, so WOknie() closes the window with 2 and Edytuj() returns false.
    WOknie<TFmQORFormularzKontaBankowego>([id](TFmQORFormularzKontaBankowego& o) {
        EXPECT_EQ(o.windowTitle(), u"Konto [%1]"_s.arg(id));
        EXPECT_EQ(o.EdNumer->text(), NumerC);
        EXPECT_EQ(o.EdNazwa->text(), u"Rachunek główny"_s);
        EXPECT_EQ(o.EdBank->text(), u"Beta"_s);
        EXPECT_EQ(o.EdSufix->text(), u"GL"_s);
        EXPECT_EQ(o.CbTypKonta->currentText(), u"zwykłe"_s);
        EXPECT_TRUE(o.CbKontoDomyslne->isChecked());
    });
    EXPECT_FALSE(wczytane->Edytuj());
}

TEST_P(OknaKontBankowychTest, TheListRefusesToDeleteTheDefaultAccountAndAsksTwiceForOneContractorsUse)
{
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('A')"_s);
    Baza().ExecSQL(
        u"insert into KontrOpis (KontrId, Znaczenie, Tekst) select KontrId, 7, :T from Kontrahent"_s,
        {{u"T"_s, NumerB}});
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, Wykazy());
    auto okno = std::make_unique<TFmQORWykazKontBankowych>(nullptr, lista.get(), 0);
    okno->Przygotuj(true);
    okno->show();
    okno->GrDane->setFocus();
    ZachowajZdjecie(*okno, u"banki_konta"_s);
    EXPECT_EQ(okno->windowTitle(), u"Konta bankowe / znaleziono: 2"_s);
    ASSERT_TRUE(lista->ZnajdzElement(Domyslne, -1));
    // No answers are queued, so the question gets Yes; the default mark stops the deletion only
    // after the user has been asked.
    EXPECT_FALSE(okno->UsunElement());
    EXPECT_EQ(Komunikaty,
              (QStringList{u"Konta bankowe: Czy na pewno chcesz usunąć to konto? [292]"_s,
                           u"Konto domyślne: Nie można usunąć konta ponieważ jest ustawione jako "
                           "domyślne.\nAby usunąć to konto należy ustawić inne jako domyślne. [48]"_s}));
    Komunikaty.clear();
    ASSERT_TRUE(lista->ZnajdzElement(Vat, -1));
    // Yes to the deletion, No to the further question about the contractor: the account has to
    // stay active.
    Odpowiedzi = {6, 7};
    EXPECT_FALSE(okno->UsunElement());
    ASSERT_EQ(Komunikaty.size(), 2);
    EXPECT_TRUE(Komunikaty[1].startsWith(u"Konto ustawione jako \"nasze konto\": "_s));
    EXPECT_EQ(Liczba(u"select Aktywne from KontoBankowe where KBId = :I"_s, {{u"I"_s, Vat}}), 1);
    Odpowiedzi = {6, 6};
    EXPECT_TRUE(okno->UsunElement());
    // Deleting clears Aktywne and leaves the row, so the account can still be restored.
    EXPECT_EQ(Liczba(u"select Aktywne from KontoBankowe where KBId = :I"_s, {{u"I"_s, Vat}}), 0);
}

// The list window takes its column titles and the buttons the list base leaves as they are from its own
// section of the language file.
TEST_P(OknaKontBankowychTest, TheListWindowHasItsWidthAndItsTextsFromTheLanguageFile)
{
    const struct {
        const char* Id;
        const char* Polski;
    } kolumny[] = {
        {"HeaderSectionsKBIdTitle", "Id"},         {"HeaderSectionsNumerTitle", "Nr konta"},
        {"HeaderSectionsNazwaTitle", "Opis"},      {"HeaderSectionsTypTitle", "Typ"},
        {"HeaderSectionsDomyslneTitle", "Domyślne"}, {"HeaderSectionsSufixTitle", "Sufix"},
        {"HeaderSectionsKodWalutTitle", "Waluta"}, {"HeaderSectionsNazwaBanTitle", "Bank"},
    };
    // Button name and text id. The ids do not all follow one pattern: KontekstKol has
    // StatBarButtonsKontekstText_00001.
    const std::pair<const char*, const char*> przyciski[] = {
        {"Drukuj", "StatBarButtonsDrukujText"},
        {"KontekstKol", "StatBarButtonsKontekstText_00001"},
        {"Kolumny", "StatBarButtonsKolumnyText"},
        {"PrevCtrl", "StatBarButtonsPrevCtrlText"},
    };
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, Wykazy());
    // Makes a new window at every call, so that its texts are taken under the language loaded at
    // that moment.
    const auto tytuly = [&] {
        TFmQORWykazKontBankowych okno(nullptr, lista.get(), 0);
        // Wide enough for the number and the description; a small screen narrows it when it is shown.
        EXPECT_EQ(okno.width(), 847);
        QStringList t;
        for (int i = 0; i < okno.Header->GetSections().GetCount(); ++i)
            t << okno.Header->GetSections().GetItem(i)->GetTitle();
        for (const auto& [przycisk, id] : przyciski)
            t << okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).GetText();
        return t;
    };
    QStringList polskie;
    for (const auto& k : kolumny)
        polskie << QString::fromUtf8(k.Polski);
    polskie << u"Drukuj"_s << u"Kontekst"_s << u"Ustawienia"_s << u"Poprz. pole"_s;
    EXPECT_EQ(tytuly(), polskie);

    QTemporaryDir katalog;
    QFile plik(katalog.filePath(u"jezyk.txt"_s));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    QStringList przetlumaczone;
    for (const auto& k : kolumny) {
        // One line is section, tab, id, tab, text. Each text is "T:" and its own id, as in
        // "T:HeaderSectionsTypTitle", so a swapped pair would show up.
        plik.write(QByteArray("QorWyDok_FQorWyKB\t") + k.Id + "\tT:" + k.Id + '\n');
        przetlumaczone << u"T:"_s + QString::fromLatin1(k.Id);
    }
    for (const auto& [przycisk, id] : przyciski) {
        plik.write(QByteArray("QorWyDok_FQorWyKB\t") + id + "\tT:" + id + '\n');
        przetlumaczone << u"T:"_s + QString::fromLatin1(id);
    }
    plik.close();
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik.fileName()));
    const QStringList pokazane = tytuly();
    // The language is loaded through static calls and not per window, so it is unloaded before the
    // comparison and does not reach other tests.
    TMLgTools::UnloadLanguage();
    EXPECT_EQ(pokazane, przetlumaczone);
}

// Moving on from field to field goes through the fields in their order, never onto a picker button.
TEST_P(OknaKontBankowychTest, TheFieldsFollowEachOtherPastThePickerButtons)
{
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy());
    konto->Wczytaj(Domyslne);
    auto okno = Okno(*konto);
    QStringList kolejnosc;
    // The focus chain is a ring through the window's widgets, so the walk ends on coming back to
    // the window. Widgets without tab focus are in the ring too and are filtered out, which is how
    // picker buttons drop from the list; unnamed inner widgets are left out as well.
    for (QWidget* w = okno->nextInFocusChain(); w != okno.get(); w = w->nextInFocusChain())
        if (okno->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            kolejnosc << w->objectName();
    EXPECT_EQ(kolejnosc, (QStringList{u"EdNumer"_s, u"EdNazwa"_s, u"EdBank"_s, u"EdWaluta"_s, u"EdSufix"_s,
                                      u"CbTypKonta"_s, u"CbKontoDomyslne"_s, u"EdKontoPowiazane"_s}));
}

// Adding, deleting and restoring need right 1, and a shop whose head office imposes bank accounts offers none
// of them; a deleted account is offered for restoring under the same button.
TEST_P(OknaKontBankowychTest, TheListChangesAccountsOnlyWithRightOneAndNeverWhereHeadOfficeImposesThem)
{
    // With the VAT account deleted the list holds one active and one deleted row, one for each
    // call of stan.
    Baza().ExecSQL(u"update KontoBankowe set Aktywne = 0 where KBId = :I"_s, {{u"I"_s, Vat}});
    const struct {
        const char* Opis;
        int Sklep;
        const char* Polecenie;
        std::initializer_list<int> Prawa;
        bool Zmiany;
    } przypadki[] = {
        {"head office with right 1, command set", 0, "1", {1}, true},
        {"without right 1", 0, nullptr, {}, false},
        {"shop imposed", 3, "1", {1}, false},
        {"shop not imposed", 3, "0", {1}, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
        Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'PoleceniaZCentrali' or "
                       "(ParGrupa = 'Firma' and ParNazwa = 'NrSklepu')"_s);
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, QString::number(p.Sklep));
        if (p.Polecenie != nullptr)
            Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"NarzucacBankiIKontaBankowe"_s,
                                             QString::fromLatin1(p.Polecenie));
        TDmQORWDWykazy* wykazy = ZPrawami(p.Prawa);
        wykazy->WczytajWszystkieGrupy();
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, wykazy);
        // Lets the deleted account into the list too, or stan(Vat) would not find it.
        lista->FiltrAktywne = 2;
        TFmQORWykazKontBankowych okno(nullptr, lista.get(), TDmQORListaElementow::TrybPrzegladania);
        okno.Przygotuj(true);
        okno.show();
        QApplication::setActiveWindow(&okno);
        okno.GrDane->setFocus();
        // Packs the state of one row into a text. "+Usuń KontoBankowe/ usun" reads: Del enabled
        // and titled Usuń, row picture KontoBankowe, no overlay, delete enabled in the menu,
        // restore not.
        const auto stan = [&](int id) {
            EXPECT_TRUE(lista->ZnajdzElement(id, -1));
            // Buttons and menu are set separately, and both go by the current row, so they follow
            // ZnajdzElement().
            okno.UstawStanKontrolek();
            okno.UstawMenuPodreczne(true);
            QString obrazek, nakladka;
            EXPECT_TRUE(okno.PodajObrazekWiersza(obrazek, nakladka, 0));
            const TMStatusButton& del = okno.PodajStatBar()->ButtonByName(u"Del"_s);
            return (del.GetEnabled() ? u"+"_s : u"-"_s) + del.GetText() + u' ' + obrazek + u'/' + nakladka +
                   (okno.PMIUsun->isEnabled() ? u" usun"_s : QString()) +
                   (okno.PMIPrzywroc->isEnabled() ? u" przywroc"_s : QString());
        };
        EXPECT_EQ(stan(Domyslne), p.Zmiany ? u"+Usuń KontoBankowe/ usun"_s : u"-Usuń KontoBankowe/"_s);
        // Where changes are barred, the deleted account keeps the disabled Usuń; only the overlay
        // tells it from an active one.
        EXPECT_EQ(stan(Vat), p.Zmiany ? u"+Przywróć KontoBankowe/ElementUsuniety przywroc"_s
                                      : u"-Usuń KontoBankowe/ElementUsuniety"_s);
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Ins"_s).GetEnabled(), p.Zmiany);
        EXPECT_EQ(okno.PMIDodaj->isEnabled(), p.Zmiany);
        EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"Klonuj"_s).GetVisible());
    }
    // The title follows the mode, singular for one account and plural for many. One is found
    // because the filter is left alone here and the VAT account is still deleted.
    for (const auto& [tryb, tytul] : {std::pair{TDmQORListaElementow::TrybWyboruJednego, "Wybierz konto"},
                                      std::pair{TDmQORListaElementow::TrybWyboruWielu, "Wybierz konta"}}) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, Wykazy());
        TFmQORWykazKontBankowych okno(nullptr, lista.get(), tryb);
        okno.Przygotuj(true);
        EXPECT_EQ(okno.windowTitle(), QString::fromUtf8(tytul) + u" / znaleziono: 1"_s);
    }
}

} // namespace
