// The NIP check of the contractor card and of the regular-customer window, as the program's start fills it:
// the rule the contractor import applies, warning or refusing by the database's setting.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/ui/FmQORFormularzStalegoKlienta.h"
#include "framework/ui/FmQORFormularzElementu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Fills in a contractor card and a regular-customer window with the same NIPs and checks whether
// each one saves and which message it shows. The fixture registers the program's services, and a
// message handler stands in for the user, recording titles and texts and choosing the answers.
// Both windows are built over one lazily loaded configuration module, so the setting the test
// changes there is the one they work under.
class KontrolaNIPKartTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp ends only that function, so it has to be checked again here.
        if (IsSkipped())
            return;
        ZarejestrujUslugiProgramu();
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            // The ordinary save question is answered Yes and left unrecorded, so it can't stop a
            // save that passed the NIP check.
            if (tekst == u"Czy na pewno zapisać?"_s)
                return int(TxTools::idYes);
            Komunikaty << tytul + u'|' + tekst;
            // No to the NIP question keeps the window from saving, which is why the warning cases
            // under setting 1 expect false.
            return tytul == u"Błędny numer NIP"_s ? int(TxTools::idNo) : int(TxTools::idYes);
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must not outlive it.
        TxTools::UstawObslugeMsgBox({});
        // The module was made over Baza(), so it is released before the base fixture is torn down.
        FWykazy.reset();
        BazaTest::TearDown();
    }
    TDmQORWDWykazy* Wykazy()
    {
        if (!FWykazy) {
            FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
            FWykazy->WczytajWszystkieGrupy();
        }
        return FWykazy.get();
    }
    void KontrolaPoprawnosci(int wartosc) { Wykazy()->ParametrWgNumeru(46)->SetAsInteger(wartosc); }
    // Types the NIP into the window's field, presses OK; true when the window saved.
    static bool Zapisz(TFmQORFormularzElementu& okno, const QString& nip)
    {
        okno.DostosujWszystkieKontrolki();
        okno.show();
        // Looked up by object name because only the common base class is known here; both windows
        // must have a QLineEdit called EdNIP.
        auto* pole = okno.findChild<QLineEdit*>(u"EdNIP"_s);
        pole->setText(nip);
        // setText does not emit editingFinished as a user leaving the field would, so the value is
        // accepted explicitly.
        okno.AkceptujKontrolke(pole);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        // The window is opened with show(), not run modally, so the outcome is read from its modal
        // result, where 1 counts as saved.
        return okno.PodajWynikModalny() == 1;
    }
    bool ZapiszKarte(const QString& nip)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
        k->Nowy();
        k->UstawNazwa(u"Dostawca "_s + nip);
        k->UstawDostawca(true);
        // Declared after k, so the window is destroyed before the contractor it points to.
        TFmQORFormularzKontrahenta okno(nullptr, k.get());
        return Zapisz(okno, nip);
    }
    bool ZapiszStalegoKlienta(const QString& nip)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
        k->TrybStalegoKlienta = true;
        k->Nowy();
        k->UstawNazwa(u"Klient "_s + nip);
        PodajListeKontLoj(*k).ZnajdzLubZalozKonto(-1, 1, 0, u"K-"_s + nip, true);
        TFmQORFormularzStalegoKlienta okno(nullptr, k.get());
        return Zapisz(okno, nip);
    }

    QStringList Komunikaty;

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};

TRELVO_NA_OBU_SILNIKACH(KontrolaNIPKartTest);

TEST_P(KontrolaNIPKartTest, AWrongNipIsAskedAboutUnderAWarningAndRefusedUnderTheCheck)
{
    const QString pytanie = u"Błędny numer NIP|Numer NIP jest nieprawidłowy.\r\nCzy na pewno zapisać dane "
                            "kontrahenta?"_s;
    const QString odmowa = u"Błędny numer NIP|Numer NIP jest nieprawidłowy."_s;
    const std::function<bool(const QString&)> okna[] = {[this](const QString& n) { return ZapiszKarte(n); },
                                                        [this](const QString& n) { return ZapiszStalegoKlienta(n); }};
    // Setting 0 saves without a message, 1 asks and 2 refuses. For 123-456-32-18 the weighted sum
    // of the first nine digits is 118, and 118 mod 11 is 8, the last digit; ending in 9 it fails.
    const struct {
        int Ustawienie;
        const char* NIP;
        bool Zapisano;
        QString Komunikat;
    } przypadki[] = {
        {1, "123-456-32-19", false, pytanie}, // a wrong check digit, answered No
        {1, "12345632189", false, pytanie},   // eleven digits
        {2, "123-456-32-19", false, odmowa},
        {1, "123-456-32-18", true, {}},
        {0, "123-456-32-19", true, {}},
    };
    for (std::size_t okno = 0; okno < std::size(okna); ++okno)
        for (const auto& p : przypadki) {
            Komunikaty.clear();
            KontrolaPoprawnosci(p.Ustawienie);
            const QString nip = QString::fromLatin1(p.NIP);
            EXPECT_EQ(okna[okno](nip), p.Zapisano) << okno << ' ' << p.NIP << ' ' << p.Ustawienie;
            // Comparing whole lists also catches a repeated message; an empty Komunikat means no
            // NIP message may appear.
            EXPECT_EQ(Komunikaty.filter(u"Błędny numer NIP"_s), p.Komunikat.isEmpty() ? QStringList{}
                                                                                       : QStringList{p.Komunikat})
                << okno << ' ' << p.NIP << ' ' << p.Ustawienie << ' ' << Komunikaty.join(u'\n').toStdString();
        }
}

} // namespace
