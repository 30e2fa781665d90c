// The header values an EDI or spreadsheet import brings to a schedule entry window: the kind code making a
// promotion or a one-off change, the shop numbers found as shops, the name, and the bounds of the periods
// with a date given alone keeping the window's time.

#include "platform/korvel/MacSetOfIntegers.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace NaglowekImportuHZCTest_detail
{

class NaglowekImportu : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        for (int id : {3, 7, 12})
            SklepKontrahent(id);
    }
    static TDateTime Chwila(int dni, int h, int m, int ms = 0)
    {
        return TDateTime::FromQDateTime(QDateTime(QDate::currentDate().addDays(dni), QTime(h, m, 0, ms)));
    }
    static QList<int> Sklepy(TDmQORHarmWpis& wpis)
    {
        TMacSetOfIntegers s;
        wpis.PodajSklepy(s);
        return QList<int>(s.Values().begin(), s.Values().end());
    }
};

TEST_P(NaglowekImportu, RodzajSklepyNazwaIOkresy)
{
    auto wpis = Wpis();
    wpis->UstawWaznyOd(Chwila(1, 9, 0));
    wpis->UstawWaznyDo(Chwila(1, 9, 0));
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    // A promotion from the file: start and end both set, shops numbered 3 and 7 in both entries.
    okno->UstawNaglowekZImportu(u"  Wiosna "_s, u"HZC_PROMOCJA"_s, false, true, u"3, 7"_s, Chwila(2, 10, 15),
                                Chwila(5, 18, 30), Chwila(2, 10, 15), Chwila(5, 18, 30));
    EXPECT_EQ(okno->CbTyp->currentIndex(), 1);
    EXPECT_EQ(wpis->PodajTyp(), 1);
    EXPECT_EQ(wpis->PodajNazwe(), u"Wiosna"_s);
    EXPECT_EQ(okno->EdNazwa->text(), u"Wiosna"_s);
    EXPECT_EQ(wpis->PodajWaznyOd().ToQDateTime(), Chwila(2, 10, 15).ToQDateTime());
    EXPECT_EQ(wpis->PodajWaznyDo().ToQDateTime(), Chwila(5, 18, 30).ToQDateTime());
    EXPECT_EQ(Sklepy(*wpis), (QList<int>{3, 7}));
    EXPECT_EQ(Sklepy(okno->PodajWpisZakupu()), (QList<int>{3, 7}));

    // No number names a shop here: the shops stay. A one-off change sets the start only; a start whose
    // milliseconds are 1 is a date alone and keeps the window's hour and minute.
    for (const char* numery : {"0", "", "99, x"}) {
        okno->UstawNaglowekZImportu(u"Zmiana"_s, u"HZC_ZMIANA"_s, false, true, QString::fromLatin1(numery),
                                    Chwila(2, 0, 0, 1), Chwila(9, 7, 7), Chwila(2, 0, 0, 1), Chwila(9, 7, 7));
        EXPECT_EQ(Sklepy(*wpis), (QList<int>{3, 7})) << numery;
    }
    EXPECT_EQ(wpis->PodajTyp(), 0);
    EXPECT_EQ(wpis->PodajWaznyOd().ToQDateTime(), Chwila(2, 10, 15).ToQDateTime());
    EXPECT_EQ(wpis->PodajWaznyDo().ToQDateTime(), Chwila(5, 18, 30).ToQDateTime());
    // The same date at midnight sets the hour and the minute too.
    okno->UstawNaglowekZImportu(u"Zmiana"_s, u"HZC_ZMIANA"_s, false, true, u"12"_s, Chwila(2, 0, 0),
                                Chwila(4, 0, 0), Chwila(2, 0, 0), Chwila(4, 0, 0));
    EXPECT_EQ(wpis->PodajWaznyOd().ToQDateTime(), Chwila(2, 0, 0).ToQDateTime());
    EXPECT_EQ(Sklepy(*wpis), QList<int>{12});

    // An import that read no header (no file chosen, a failure) changes neither the name nor the bounds.
    okno->UstawNaglowekZImportu(QString(), QString(), false, false, QString(), TDateTime(), TDateTime(),
                                TDateTime(), TDateTime());
    EXPECT_EQ(wpis->PodajNazwe(), u"Zmiana"_s);
    EXPECT_EQ(wpis->PodajWaznyOd().ToQDateTime(), Chwila(2, 0, 0).ToQDateTime());
    EXPECT_EQ(wpis->PodajTyp(), 0);
}

TRELVO_NA_OBU_SILNIKACH(NaglowekImportu);

} // namespace NaglowekImportuHZCTest_detail
