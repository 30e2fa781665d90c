/*
 * Drives the window where a payer's contractors are chosen, and the choice of a payer, on both
 * database engines. The fixture stores two payers and two recipients, answers message boxes from
 * Odpowiedzi and makes the contractor list pick Wybor without a user. Konfiguruj opens the modal
 * window and runs a test's steps inside it. Accepted edits go to the contractor record first and
 * reach the database only when that record is saved, so the tests check both places.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/QORKontrahenciPlatnika.h"
#include "contractors/ui/FmQORKonfiguracjaKontrahentowPlatnika.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// A payer's contractors edited through the contractor window's hooks; the contractor list to choose from
// picks `Wybor` (none while it is -1), the kinds it was opened with are kept.
class KontrahenciPlatnikaOknoTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip in the base SetUp leaves only that function, so it has to be checked here before
        // the database is used.
        if (IsSkipped())
            return;
        ZarejestrujOknaKontrahentow();
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([this](TDmQORListaElementow& lista,
                                                                              int) {
            return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru&) {
                // Loading comes first, so that the search sees just the rows the list's own
                // conditions let through. A Wybor outside them ends like a cancelled window.
                lista.Wczytaj();
                return Wybor > 0 && lista.ZnajdzElement(Wybor, -1) ? int(TDmQORListaElementow::WynikOK)
                                                                   : int(TDmQORListaElementow::WynikAnuluj);
            });
        });
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Pytania << tytul + u": "_s + tekst;
            // A box with no prepared answer gets No, and prepared answers are used up in order,
            // one for each box.
            return Odpowiedzi.isEmpty() ? int(TxTools::idNo) : Odpowiedzi.takeFirst();
        });
        Platnik = Odbiorca(u"Płatnik"_s, true);
        Inny = Odbiorca(u"Inny płatnik"_s, true);
        Alfa = Odbiorca(u"Alfa"_s, false);
        Beta = Odbiorca(u"Beta"_s, false);
        // Beta gets another payer before the test starts, which is why adding it to Platnik must
        // be refused.
        auto b = Nowy();
        b->Wczytaj(Beta);
        b->PodajOdbiorcowPlatnika().UstawPlatnika(Inny);
        b->Zapisz();
    }
    void TearDown() override
    {
        // The message handler and the list window hold `this`, so both are replaced before the
        // fixture is gone.
        TxTools::UstawObslugeMsgBox(Poprzednia);
        TUslugiFormularzaKontrahenta::Przywroc();
        ZarejestrujOknaKontrahentow();
        KontrahentBazaTest::TearDown();
    }
    int Odbiorca(const QString& nazwa, bool platnik)
    {
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        k->UstawOdbiorca(true);
        k->UstawOdbiorcaPlatnikiem(platnik);
        return k->Zapisz();
    }
    // Opens the window and lets `uzytkownik` act in it. The timer is set before the call that
    // opens the window; it fires inside the window's own event loop, when the window is already
    // the active modal one. The captured references are good because that call returns only after
    // the window closes.
    void Konfiguruj(TDmQORKontrahent& k, bool zmiany,
                    const std::function<void(TFmQORKonfiguracjaKontrahentowPlatnika&)>& uzytkownik)
    {
        QTimer::singleShot(0, [&] {
            auto* okno =
                dynamic_cast<TFmQORKonfiguracjaKontrahentowPlatnika*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            uzytkownik(*okno);
            if (okno->isVisible()) {
                // If the steps left the window open, clearing the change mark lets it close
                // without the exit question, so the call that opened it can return.
                okno->Zmieniono = false;
                okno->reject();
            }
        });
        TUslugiFormularzaKontrahenta::Biezace().KonfigurujKontrahentowPlatnika(k, true, zmiany);
    }
    // Takes the text from the grid's own callback, as it would be drawn: row number, space, name,
    // for example "1 Alfa".
    static QStringList Wiersze(TFmQORKonfiguracjaKontrahentowPlatnika& o)
    {
        QStringList w;
        for (int r = 0; r < o.GrKontr->GetRowCount(); ++r) {
            QString lp, nazwa;
            o.GrKontr->OnGetText(0, r, lp);
            o.GrKontr->OnGetText(1, r, nazwa);
            w << lp + u' ' + nazwa;
        }
        return w;
    }
    static void Nacisnij(TFmQORKonfiguracjaKontrahentowPlatnika& o, const char* przycisk)
    {
        o.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }

    int Platnik = -1, Inny = -1, Alfa = -1, Beta = -1, Wybor = -1;
    // Each box as "title: text"; tests clear the list between steps to see only the new ones.
    QStringList Pytania;
    QList<int> Odpowiedzi;
    TxTools::TObslugaMsgBox Poprzednia;
};

TRELVO_NA_OBU_SILNIKACH(KontrahenciPlatnikaOknoTest);

// Three choices in turn: the payer itself is passed over silently, Beta is refused with a message
// naming its payer's id, and Alfa is added.
TEST_P(KontrahenciPlatnikaOknoTest, AddedContractorsReachTheDatabaseWithThePayersSave)
{
    auto k = Nowy();
    k->Wczytaj(Platnik);
    Konfiguruj(*k, true, [&](TFmQORKonfiguracjaKontrahentowPlatnika& o) {
        EXPECT_EQ(o.windowTitle(), u"Konfiguracja kontrahentów płatnika"_s);
        Wybor = Platnik;
        Nacisnij(o, "Dodaj");
        EXPECT_TRUE(Wiersze(o).isEmpty()) << "the payer itself";
        EXPECT_TRUE(Pytania.isEmpty());
        Wybor = Beta;
        Nacisnij(o, "Dodaj");
        EXPECT_EQ(Pytania, QStringList{u"Płatnik kontrahenta: Wybrany kontrahent już ma przypisanego innego "
                                       "płatnika.\r\nWskazany płatnik to kontrahent o id = "_s +
                                       QString::number(Inny)});
        EXPECT_TRUE(Wiersze(o).isEmpty());
        Pytania.clear();
        Wybor = Alfa;
        Nacisnij(o, "Dodaj");
        EXPECT_EQ(Wiersze(o), QStringList{u"1 Alfa"_s});
        // Esc after a change asks, and No keeps the edits.
        QTest::keyClick(&o, Qt::Key_Escape);
        // Odpowiedzi is empty here, so the question is answered No and the window stays.
        EXPECT_EQ(Pytania, QStringList{u"Wyjście: Na pewno wyjść bez zapisania zmian?"_s});
        EXPECT_TRUE(o.isVisible());
        // F2 accepts the edits and closes the window without a question.
        QTest::keyClick(&o, Qt::Key_F2);
        EXPECT_FALSE(o.isVisible());
    });
    // The record already has the contractor before the save; the row in the database comes with
    // the save below.
    EXPECT_TRUE(TUslugiFormularzaKontrahenta::Biezace().CzySaKontrahenciPlatnika(*k, true));
    k->Zapisz();
    // The link is stored under the id of the contractor paid for, so it is looked up by Alfa and
    // not by the payer.
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1096 and Id = :A"_s, {{u"A"_s, Alfa}}), 1);

    // A fresh record, so the list shown next can come only from the database.
    auto ponownie = Nowy();
    ponownie->Wczytaj(Platnik);
    Pytania.clear();
    // Read-only: the stored list shown, only Anuluj, and closing never asks.
    Konfiguruj(*ponownie, false, [&](TFmQORKonfiguracjaKontrahentowPlatnika& o) {
        EXPECT_EQ(Wiersze(o), QStringList{u"1 Alfa"_s});
        for (const char* p : {"Zapisz", "Dodaj", "Usun"})
            EXPECT_FALSE(o.PodajStatBar()->ButtonByName(QString::fromLatin1(p)).GetVisible()) << p;
        // The key must do as little as the hidden button: a question about removal would show up
        // in Pytania.
        QTest::keyClick(&o, Qt::Key_Delete);
        QTest::keyClick(&o, Qt::Key_Escape);
        EXPECT_FALSE(o.isVisible());
    });
    EXPECT_TRUE(Pytania.isEmpty());

    // Removed after the question, cancelled after the exit question: the links stay as stored.
    Konfiguruj(*ponownie, true, [&](TFmQORKonfiguracjaKontrahentowPlatnika& o) {
        o.GrKontr->SetRow(0);
        // The first Yes confirms the removal, the second leaves the window without saving.
        Odpowiedzi = {TxTools::idYes, TxTools::idYes};
        Nacisnij(o, "Usun");
        EXPECT_TRUE(Wiersze(o).isEmpty());
        QTest::keyClick(&o, Qt::Key_Escape);
        EXPECT_FALSE(o.isVisible());
    });
    // The row vanished from the window alone; the record still has its one contractor, and saving
    // it keeps the link.
    EXPECT_EQ(ponownie->PodajOdbiorcowPlatnika().PodajKontrahentow().GetCount(), 1);
    ponownie->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1096 and Id = :A"_s, {{u"A"_s, Alfa}}), 1);
}

TEST_P(KontrahenciPlatnikaOknoTest, APayerIsChosenAmongTheMarkedPayers)
{
    auto k = Nowy();
    k->Wczytaj(Alfa);
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    // With Wybor at -1 the list is cancelled: no name comes back and the contractor stays without
    // a payer.
    EXPECT_FALSE(uslugi.WybierzPlatnika(*k, true));
    EXPECT_EQ(k->PodajOdbiorcowPlatnika().PodajPlatnikId(), -1);
    Wybor = Inny;
    EXPECT_EQ(uslugi.WybierzPlatnika(*k, true), u"Inny płatnik"_s);
    EXPECT_EQ(uslugi.NazwaPlatnika(*k, true), u"Inny płatnik"_s);
    k->Zapisz();
    QString nazwa;
    EXPECT_EQ(TQORKontrahenciPlatnika::PodajPlatnika(Wykazy(), Alfa, 2, nazwa), Inny);
    // Only contractors marked as payers are offered: a plain recipient is not on the list.
    Wybor = Beta;
    EXPECT_FALSE(uslugi.WybierzPlatnika(*k, true));
    // A failed choice leaves the earlier payer in place instead of clearing it.
    EXPECT_EQ(k->PodajOdbiorcowPlatnika().PodajPlatnikId(), Inny);
}

} // namespace
