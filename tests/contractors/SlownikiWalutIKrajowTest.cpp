/*
 * Checks that the two registration calls made at start-up are enough for other modules to reach
 * countries, provinces, shipping kinds and couriers. The fixture registers the dictionaries and
 * windows after the base set-up, and the test stores configuration values and one country, then
 * reads them back through each registered route. The registrations are global, so the tear-down
 * has to undo them.
 */
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/QORDaneLogistyczne.h"
#include "contractors/QORDaneWojewodztwa.h"
#include "contractors/SlownikiKonfiguracjiKontrahentow.h"
#include "contractors/ui/RejestracjaOkienWalutIKrajow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/DmQORListaElementow.h"
#include "tests/contractors/WalutaTest.h"
#include "tests/framework/TestLiczb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The contractor record, the configuration module and the contractor window reach the countries and the
// dictionaries through what the start-up registers.
class SlownikiWalutIKrajowTest : public WalutaBazaTest
{
protected:
    void SetUp() override
    {
        WalutaBazaTest::SetUp();
        // A skip in the base set-up does not stop this method by itself, so it must return before
        // registering anything.
        if (IsSkipped())
            return;
        ZarejestrujSlownikiKonfiguracjiKontrahentow();
        ZarejestrujOknaWalutIKrajow();
    }
    // The windows are this test's: the other tests of the folder choose from lists without them.
    void TearDown() override
    {
        WalutaBazaTest::TearDown();
        TUslugiFormularzaKontrahenta::Przywroc();
        // An empty registration takes the place of the one made in SetUp.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKrajow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaWalut>({});
        TDmQORElement::ZarejestrujFormularz<TDmQORKraj>({});
        TDmQORElement::ZarejestrujFormularz<TDmQORWaluta>({});
    }
};

TRELVO_NA_OBU_SILNIKACH(SlownikiWalutIKrajowTest);

TEST_P(SlownikiWalutIKrajowTest, RegisteredEntriesAnswerFromTheCountriesAndDictionaries)
{
    // One stored value holds several entries parted by semicolons, so this one counts as two
    // provinces.
    Baza().ZapiszWartoscKonfiguracji(u"Dane_wojewodztwa"_s, u"Wojewodztwa_0"_s, u"łódzkie;mazowieckie"_s);
    Baza().ZapiszWartoscKonfiguracji(u"Dane_logistyczne_wysylki"_s, u"Rodzaje_wysylki_0"_s, u"Paczka"_s);
    Baza().ZapiszWartoscKonfiguracji(u"Dane_logistyczne_kurierzy"_s, u"Kurierzy_0"_s, u"DHL;UPS"_s);
    auto k = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, Wykazy());
    k->UstawKod(u"PL"_s);
    k->UstawNazwa(u"Polska"_s);
    k->UstawWalId(Dodaj(u"PLN"_s));
    const int pl = k->Zapisz();

    EXPECT_EQ(Wykazy()->PodajDaneWojewodztw()->PodajIlosc(), 2);
    // Couriers are numbered from zero: index 1 of "DHL;UPS" is UPS.
    EXPECT_EQ(Wykazy()->PodajDaneLogistyczne()->PodajKuriera(1), u"UPS"_s);
    // The cast checks that the entry yields the country list itself and not merely some
    // dictionary.
    EXPECT_NE(dynamic_cast<TDmQORListaKrajow*>(Wykazy()->PodajSlownik(pwListaKrajow, false)), nullptr);

    QString nazwa;
    // The id is the result and the name comes back through the last argument.
    EXPECT_EQ(TUslugiKontrahenta::Biezace().BankiKrajeIWaluty->ZnajdzKrajWgKodu(Wykazy(), u"PL"_s, nazwa), pl);
    EXPECT_EQ(nazwa, u"Polska"_s);

    TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
    EXPECT_EQ(u.NazwaKraju(Wykazy(), pl), u"Polska"_s);
    // An id with no country is expected to raise error 2001 rather than give an empty name.
    EXPECT_EQ(TestLiczb::KodBledu([&] { u.NazwaKraju(Wykazy(), pl + 1); }), 2001);
    EXPECT_EQ(u.Wojewodztwa(Wykazy()), (QStringList{u"łódzkie"_s, u"mazowieckie"_s}));
    EXPECT_EQ(u.RodzajeWysylki(Wykazy()), QStringList{u"Paczka"_s});
    EXPECT_EQ(u.Kurierzy(Wykazy()), (QStringList{u"DHL"_s, u"UPS"_s}));
    EXPECT_TRUE(TDmQORListaElementow::CzyJestOkno(typeid(TDmQORListaKrajow)));
    EXPECT_TRUE(TDmQORElement::CzyJestFormularz(typeid(TDmQORKraj)));
}

} // namespace
