// The "EDI" button of a schedule entry window with goods exports the pair it edits, unsaved, with the goods
// in grid order: the file is compared with a golden one.

#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/exchange/EdiTest.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace EksportEdiOknaHarmWpisuTest_detail
{
class EksportEdiOkna : public EdiTest
{
protected:
    // The window's own EDI module takes the converter from the settings.
    void SetUp() override
    {
        EdiTest::SetUp();
        if (IsSkipped())
            return;
        Ustawienia::Instalacji()->setValue(u"EDI/Konwerter"_s, Konwerter.NazwaTypu);
    }
    void TearDown() override
    {
        Ustawienia::Instalacji()->remove(u"EDI/Konwerter"_s);
        EdiTest::TearDown();
    }
    static TDateTime Chwila(int dzien, int godzina)
    {
        return TDateTime::FromQDateTime(QDateTime(QDate(2031, 5, dzien), QTime(godzina, 15)));
    }
};

TRELVO_NA_OBU_SILNIKACH(EksportEdiOkna);

TEST_P(EksportEdiOkna, ParaZOknaJakWzorzec)
{
    const int a = Towar(u"5900000000011"_s);
    const int b = Towar(u"5900000000028"_s);
    auto wpis = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy.get());
    wpis->UstawTyp(1);
    wpis->UstawNazwe(u"Majowa"_s);
    wpis->UstawWaznyOd(Chwila(3, 8));
    wpis->UstawWaznyDo(Chwila(10, 20));
    wpis->DodajTowar(a, -1);
    wpis->DodajTowar(b, -1);
    wpis->UstawCene(a, 1, Currency::FromDouble(5.5));
    wpis->UstawCene(b, 1, Currency::FromDouble(7.25));
    wpis->UstawCene(b, 2, Currency::FromDouble(6.8));
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    // The purchase side too, and the second goods item moved to the top of the grid.
    okno->CbZakupu->setChecked(true);
    okno->ZmianaKontrolki(okno->CbZakupu);
    ASSERT_EQ(okno->PodajZakresCen(), 2);
    okno->PodajWpisZakupu().DodajTowar(b, -1);
    okno->PodajWpisZakupu().UstawCene(b, 1, Currency::FromDouble(4.1));
    ASSERT_TRUE(okno->KolejnoscTowarow->Przesun(1, false));

    const QString cel = Katalog.filePath(u"wynik.edi"_s);
    EksportujDo(cel);
    okno->UstawStanKontrolek();
    TMStatusButton& edi = okno->PodajStatBar()->ButtonByName(u"EDI"_s);
    EXPECT_EQ(edi.GetText(), u"Eksport EDI"_s);
    ASSERT_TRUE(okno->ObsluzPrzycisk(&edi, true, true));
    QFile wzorzec(QStringLiteral(TRELVO_TEST_DATA "/eksport_edi/hzc_okno.edi"));
    ASSERT_TRUE(wzorzec.open(QIODevice::ReadOnly));
    EXPECT_EQ(ZTowaramiAB(cel, a, b), wzorzec.readAll());
}

} // namespace EksportEdiOknaHarmWpisuTest_detail
