/*
 * Opens the bank form and the bank list as real Qt windows over a test database and checks what
 * they save, show, enable and refuse. Message boxes do not block: the fixture's handler records
 * them in Komunikaty and answers with Odpowiedz. A modal edit is driven by a step that WOknie()
 * queues before Edytuj() is called. Rights and head-office settings come from Sklep(), which has
 * to write the configuration before it builds the module that reads it.
 */
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/ui/FmQORFormularzBanku.h"
#include "contractors/ui/FmQORWykazBankow.h"
#include "contractors/ui/RejestracjaOkienBankow.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/WalutaTest.h"
#include "tests/framework/TestLiczb.h"
#include "tests/support/RozmiarOkna.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class OknaBankowTest : public WalutaBazaTest
{
protected:
    void SetUp() override
    {
        WalutaBazaTest::SetUp();
        // A skip in the base's SetUp() only leaves that function, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        ZarejestrujOknaBankow();
        // Gives the text the tests compare: title, message and flags, as in "Banki: Czy na pewno
        // chcesz usunąć ten bank? [292]".
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        // The handler captured this fixture, so it has to go before the fixture does.
        TxTools::UstawObslugeMsgBox({});
        // Sklep() writes this through Ustawienia, not the database, so it could otherwise stay set
        // for later tests.
        Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
        WalutaBazaTest::TearDown();
    }
    // Runs the step in the bank window the next modal edit shows, then leaves it if the step did not.
    static void WOknie(std::function<void(TFmQORFormularzBanku&)> akcja)
    {
        // The timer fires once an event loop runs, which is inside the modal edit; WOknie() has
        // returned by then, so the step is captured by copy.
        QTimer::singleShot(0, [akcja] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TFmQORFormularzBanku*>(w); o && o->isVisible()) {
                    akcja(*o);
                    // A result of 0 means the step pressed nothing that closes the window. Ending
                    // it with 2 makes Edytuj() return false; without it the modal edit would go on
                    // waiting.
                    if (o->isVisible() && o->PodajWynikModalny() == 0)
                        o->UstawWynikModalny(2);
                    return;
                }
            ADD_FAILURE() << "no bank window";
        });
    }
    int Bank(const QString& nazwa, bool aktywny = true)
    {
        auto b = TDmQORWDBase::Utworz<TDmQORBank>(nullptr, Wykazy());
        b->UstawNazwe(nazwa);
        b->UstawAktywny(aktywny);
        return b->Zapisz();
    }
    std::unique_ptr<TFmQORWykazBankow> Wykaz(TDmQORListaBankow& lista)
    {
        auto okno =
            std::make_unique<TFmQORWykazBankow>(nullptr, &lista, TDmQORListaElementow::TrybPrzegladania);
        okno->Przygotuj(true);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        okno->GrDane->setFocus();
        okno->UstawStanKontrolek();
        return okno;
    }
    // The shop's head-office command imposing banks, on a fresh configuration module of a user with these
    // rights.
    TDmQORWDWykazy* Sklep(int numer, const char* polecenie, std::initializer_list<int> prawa)
    {
        // The settings have to be stored before ZPrawami() and WczytajWszystkieGrupy(), so that
        // the new module loads this case's values.
        Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
        // Rows of the previous case go first: with polecenie null no command is written, so a "1"
        // left by the case before would still be there.
        Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'PoleceniaZCentrali' or "
                       "(ParGrupa = 'Firma' and ParNazwa = 'NrSklepu')"_s);
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, QString::number(numer));
        if (polecenie != nullptr)
            Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"NarzucacBankiIKontaBankowe"_s,
                                             QString::fromLatin1(polecenie));
        TDmQORWDWykazy* wykazy = ZPrawami(prawa);
        wykazy->WczytajWszystkieGrupy();
        return wykazy;
    }

    QStringList Komunikaty;
    // Answers each question until a test changes it; 6 is Yes and 7 is No.
    int Odpowiedz = 6;
};

TRELVO_NA_OBU_SILNIKACH(OknaBankowTest);

TEST_P(OknaBankowTest, ABankTypedInItsWindowIsSavedAndShownAgain)
{
    auto bank = TDmQORWDBase::Utworz<TDmQORBank>(nullptr, Wykazy());
    WOknie([](TFmQORFormularzBanku& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowy bank"_s);
        EXPECT_TRUE(okno.EdNazwa->isEnabled());
        EXPECT_EQ(okno.EdNrRozliBank->maxLength(), 8);
        // The blanks around the name are gone after saving, and so is the one inside the number:
        // its eight characters just fit the field, and seven digits are stored.
        okno.EdNazwa->setText(u"  Bank Polski "_s);
        okno.EdAdres->setText(u"ul. Długa 1, Warszawa"_s);
        okno.EdNrRozliBank->setText(u"1090 101"_s);
        ZachowajZdjecie(okno, u"banki_bank"_s);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    ASSERT_TRUE(bank->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    const int id = bank->PodajId();
    auto wczytany = TDmQORWDBase::Utworz<TDmQORBank>(nullptr, Wykazy());
    wczytany->Wczytaj(id);
    EXPECT_EQ(wczytany->PodajNazwe(), u"Bank Polski"_s);
    EXPECT_EQ(wczytany->PodajNrRozliBank(), u"1090101"_s);
    WOknie([id](TFmQORFormularzBanku& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Bank [%1]"_s.arg(id));
        EXPECT_EQ(okno.EdNazwa->text(), u"Bank Polski"_s);
        EXPECT_EQ(okno.EdAdres->text(), u"ul. Długa 1, Warszawa"_s);
        EXPECT_EQ(okno.EdNrRozliBank->text(), u"1090101"_s);
    });
    EXPECT_FALSE(wczytany->Edytuj());
}

TEST_P(OknaBankowTest, WithoutRightOneOrInAShopWithImposedBanksNothingCanBeChanged)
{
    const int id = Bank(u"Alfa"_s);
    const struct {
        const char* Opis;
        int Sklep;
        const char* Polecenie;
        std::initializer_list<int> Prawa;
        // Expected for both windows. The command locks them only in a shop: number 0 with "1" may
        // still change banks, number 3 with "1" may not, even with right 1.
        bool Zmiany;
    } przypadki[] = {
        {"head office with right 1, command set", 0, "1", {1}, true},
        {"without right 1", 0, nullptr, {}, false},
        {"shop imposed", 3, "1", {1}, false},
        {"shop not imposed", 3, "0", {1}, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TDmQORWDWykazy* wykazy = Sklep(p.Sklep, p.Polecenie, p.Prawa);
        auto bank = TDmQORWDBase::Utworz<TDmQORBank>(nullptr, wykazy);
        bank->Wczytaj(id);
        TFmQORFormularzBanku okno(nullptr, bank.get());
        okno.DostosujWszystkieKontrolki();
        EXPECT_EQ(okno.CzyMoznaZapisac(), p.Zmiany);
        for (QLineEdit* e : {okno.EdNazwa, okno.EdAdres, okno.EdNrRozliBank})
            EXPECT_EQ(e->isEnabled(), p.Zmiany) << e->objectName().toStdString();

        auto lista = TDmQORWDBase::Utworz<TDmQORListaBankow>(nullptr, wykazy);
        auto wykaz = Wykaz(*lista);
        EXPECT_EQ(wykaz->PodajStatBar()->ButtonByName(u"Ins"_s).GetEnabled(), p.Zmiany);
        EXPECT_EQ(wykaz->PodajStatBar()->ButtonByName(u"Del"_s).GetEnabled(), p.Zmiany);
        EXPECT_EQ(wykaz->PodajStatBar()->ButtonByName(u"Del"_s).GetText(), u"Usuń"_s);
    }
}

TEST_P(OknaBankowTest, TheBankListDeletesAfterAskingAndRestoresADeletedBankFromItsMenu)
{
    const int alfa = Bank(u"Alfa"_s);
    const int beta = Bank(u"Beta"_s, false);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaBankow>(nullptr, Wykazy());
    // Lets deleted banks through as well as active ones, hence the two found.
    lista->FiltrAktywne = 2;
    auto okno = Wykaz(*lista);
    EXPECT_EQ(okno->windowTitle(), u"Banki / znaleziono: 2"_s);
    ZachowajZdjecie(*okno, u"banki_wykaz"_s);
    ASSERT_TRUE(lista->ZnajdzElement(beta, -1));
    okno->UstawStanKontrolek();
    // Even on a deleted bank the button keeps its delete text; restoring is reached from the menu.
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"Del"_s).GetText(), u"Usuń"_s);
    okno->UstawMenuPodreczne(true);
    EXPECT_TRUE(okno->PMIPrzywroc->isEnabled());
    EXPECT_EQ(okno->PMIPrzywroc->text(), u"&Przywróć"_s);
    EXPECT_TRUE(okno->PrzywrocElement());
    EXPECT_EQ(Liczba(u"select Aktywny from Bank where BankId = :I"_s, {{u"I"_s, beta}}), 1);

    // An active own account keeps its bank; a No keeps it too.
    Baza().ExecSQL(u"insert into KontoBankowe (Numer, BankId, Aktywne) values ('1', :B, 1)"_s,
                   {{u"B"_s, alfa}});
    ASSERT_TRUE(lista->ZnajdzElement(alfa, -1));
    Odpowiedz = 7;
    // Answered No, the window returns false and raises nothing. Answered Yes, the deletion is
    // refused with error 2985 because of the account above, and the bank stays active.
    EXPECT_FALSE(okno->UsunElement());
    Odpowiedz = 6;
    EXPECT_EQ(TestLiczb::KodBledu([&] { okno->UsunElement(); }), 2985);
    EXPECT_EQ(Liczba(u"select Aktywny from Bank where BankId = :I"_s, {{u"I"_s, alfa}}), 1);
    EXPECT_EQ(Komunikaty.value(0), u"Banki: Czy na pewno chcesz przywrócić ten bank? [292]"_s);
    EXPECT_EQ(Komunikaty.value(1), u"Banki: Czy na pewno chcesz usunąć ten bank? [292]"_s);
}

} // namespace
