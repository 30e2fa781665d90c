/*
 * Presses the add buttons for couriers and voivodeships in the contractor window and follows the
 * new entry into the shared dictionaries. Each click handler opens a list window, where a lambda
 * prepared beforehand adds a text and confirms it. The dictionary reached through the lists must
 * then contain that text.
 */
#include "contractors/QORDaneLogistyczne.h"
#include "contractors/QORDaneWojewodztwa.h"
#include "contractors/RejestracjaKontrahentow.h"
#include "dialogs/ui/FmQORKonfiguracjaListyTekstow.h"
#include "dialogs/ui/RejestracjaOkienDialogow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/contractors/FormularzKontrahentaTest.h"
#include "tests/framework/OknaTestowe.h"

namespace
{

using namespace OknaTestowe;
using namespace Qt::StringLiterals;

// The contractor window's add buttons open the dialogs' list windows over the configuration's dictionaries.
class SlownikiKontrahenta : public FormularzKontrahentaTest
{
protected:
    void SetUp() override
    {
        FormularzKontrahentaTest::SetUp();
        if (IsSkipped())
            return;
        // The base class only prepares the contractor form. The contractor services and the dialog
        // windows are registered here, before a button needs them.
        ZarejestrujUslugiKontrahentow();
        ZarejestrujOknaDialogow();
    }
};

TRELVO_NA_OBU_SILNIKACH(SlownikiKontrahenta);

TEST_P(SlownikiKontrahenta, TheAddButtonsEditTheCouriersAndTheVoivodeships)
{
    TPytania pytania;
    auto k = Nowy(Wykazy());
    k->Nowy();
    auto okno = Okno(*k);
    PodczasOkna<TFmQORKonfiguracjaListyTekstow>([](TFmQORKonfiguracjaListyTekstow& lista) {
        EXPECT_EQ(lista.windowTitle(), u"Kurierzy - konfiguracja"_s);
        // The spaces around the name and the trailing semicolon are there on purpose: the
        // dictionary must end up with the bare "Kurier B" as its only entry.
        lista.DodajTekst(u" Kurier B; "_s);
        lista.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    okno->SbDodajKurieraClick();
    EXPECT_EQ(Wykazy()->PodajDaneLogistyczne()->Kurierzy, QStringList{u"Kurier B"_s});

    PodczasOkna<TFmQORKonfiguracjaListyWojewodztw>([](TFmQORKonfiguracjaListyWojewodztw& lista) {
        lista.DodajTekst(u"opolskie"_s);
        lista.PodajStatBar()->ButtonByName(u"Zapisz"_s).DoClick();
    });
    okno->SbDodajWojewodztwoClick();
    EXPECT_TRUE(Wykazy()->PodajDaneWojewodztw()->Wojewodztwa.contains(u"opolskie"_s));
    // Loading again replaces what the window left in memory, so the next check sees the saved
    // list.
    Wykazy()->PodajDaneWojewodztw()->Wczytaj();
    EXPECT_TRUE(Wykazy()->PodajDaneWojewodztw()->Wojewodztwa.contains(u"opolskie"_s)) << "stored";
}

} // namespace
