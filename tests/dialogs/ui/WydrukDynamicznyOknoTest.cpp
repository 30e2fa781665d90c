#include "dialogs/UstawieniaWydrukuDynamicznego.h"
#include "dialogs/ui/FmQorKonfWydrukDynamiczny.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace
{

using namespace OknaTestowe;
using namespace Qt::StringLiterals;

class WydrukDynamicznyOkno : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        // The user's settings folder outlives one engine's run.
        Ustawienia::Uzytkownika()->remove(u"WydrukDynamiczny"_s);
    }
    static TUstawieniaWydrukuDynamicznego Zapisane()
    {
        TUstawieniaWydrukuDynamicznego u;
        u.Klucz = TUstawieniaWydrukuDynamicznego::PodajKlucz(u"Zestawienie"_s, 1);
        u.UstawDomyslne();
        u.WczytajZRejestru();
        return u;
    }
};

TRELVO_NA_OBU_SILNIKACH(WydrukDynamicznyOkno);

TEST_P(WydrukDynamicznyOkno, OkStoresWhatTheWindowShowsAndRestoringDefaultsWaitsForOk)
{
    PodczasOkna<TFmQorKonfWydrukDynamiczny>([](TFmQorKonfWydrukDynamiczny& o) {
        EXPECT_EQ(o.EdWysokoscWiersza->text(), u"45"_s);
        EXPECT_EQ(o.EdTxtWysokoscWiersza->text(), u"52"_s);
        EXPECT_EQ(o.CbOrientacja->currentText(), u"Pozioma"_s);
        EXPECT_EQ(o.findChild<QLabel*>(u"LblTxtRozmiar"_s)->text(), u"12"_s);
        EXPECT_EQ(o.findChild<QLabel*>(u"LblGrPogrubienie"_s)->text(), u"Nie"_s);
        o.EdWysokoscWiersza->clear();
        o.ZmianaKontrolki(o.EdWysokoscWiersza);
        EXPECT_EQ(o.EdWysokoscWiersza->text(), u"45"_s) << "an empty height takes the default";
        o.EdTxtWysokoscWiersza->setText(u"60"_s);
        o.ZmianaKontrolki(o.EdTxtWysokoscWiersza);
        o.CbOrientacja->setCurrentIndex(1);
        o.ZmianaKontrolki(o.CbOrientacja);
        o.CbWersja->setCurrentIndex(1);
        o.ZmianaKontrolki(o.CbWersja);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(TFmQorKonfWydrukDynamiczny::Pokaz(u"Zestawienie"_s, 1));
    TUstawieniaWydrukuDynamicznego u = Zapisane();
    EXPECT_EQ(u.Tekstowy.WysokoscWiersza, 60);
    EXPECT_FALSE(u.OrientacjaPozioma);
    EXPECT_TRUE(u.PasmoWersja);

    PodczasOkna<TFmQorKonfWydrukDynamiczny>([](TFmQorKonfWydrukDynamiczny& o) {
        EXPECT_EQ(o.EdTxtWysokoscWiersza->text(), u"60"_s);
        o.PodajStatBar()->ButtonByName(u"Przywroc"_s).DoClick();
        EXPECT_EQ(o.EdTxtWysokoscWiersza->text(), u"52"_s);
        EXPECT_EQ(o.CbOrientacja->currentText(), u"Pozioma"_s);
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQorKonfWydrukDynamiczny::Pokaz(u"Zestawienie"_s, 1));
    EXPECT_EQ(Zapisane().Tekstowy.WysokoscWiersza, 60) << "the defaults are stored only by OK";
}

} // namespace
