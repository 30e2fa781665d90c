/*
 * Drives the window that enters a currency's rate for a day, working on a loaded currency module.
 * The window has two pages: OK on the date page leads to the rate page, and OK there writes the
 * day into the open history query QKursy. The currency module shares that query and its own
 * current rate with the window, so both show the change before Waluta->Zapisz puts it into the
 * database. A window must therefore be made after Euro, which stores the currency, loads it and
 * opens the history.
 */
#include "contractors/ui/FmQORKursWaluty.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/contractors/WalutaTest.h"
#include "tests/framework/TestLiczb.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using TestLiczb::L;

namespace
{

class KursWalutyTest : public WalutaBazaTest
{
protected:
    // The currency module goes before the base fixture takes down what it set up.
    void TearDown() override
    {
        Waluta.reset();
        WalutaBazaTest::TearDown();
    }
    // A euro at 4.0 with sales rates stored on the given days of March 2026 (0 for a purchase-only day).
    void Euro(std::initializer_list<std::pair<int, const char*>> dni)
    {
        auto w = Nowa();
        w->UstawKod(u"EUR"_s);
        // The current rate of 4 differs from the stored rates used in the tests, so a change of
        // it, or none, can be recognised.
        w->UstawKurs(L("4"));
        const int id = w->Zapisz();
        // Every day gets the purchase rate 3.9 and a table number made of its day, such as T5 for
        // the fifth. A null rate is stored as NULL and not as zero.
        for (const auto& [dzien, kurs] : dni)
            Baza().ExecSQL(u"insert into KursWaluty (WalId, Data, Kurs, KursZak, NrTabeli) "
                           "values (:Id, :Data, :Kurs, 3.9, :Nr)"_s,
                           {{u"Id"_s, id},
                            {u"Data"_s, TDateTime::EncodeDate(2026, 3, dzien).ToQDateTime()},
                            {u"Kurs"_s, kurs != nullptr ? QVariant(QString::fromLatin1(kurs)) : QVariant()},
                            {u"Nr"_s, u"T%1"_s.arg(dzien)}});
        Waluta = Nowa();
        Waluta->Wczytaj(id);
        Waluta->QKursy->Open();
    }
    // Returns the window already on the rate page for the given day; the OK that writes the rate
    // is left to the caller. The caption changing from "Dalej" to "OK" proves that the page was
    // turned.
    std::unique_ptr<TFmQORKursWaluty> Okno(int dzien)
    {
        auto okno = std::make_unique<TFmQORKursWaluty>(nullptr, Waluta.get(), true);
        okno->PokazStroneDaty();
        okno->show();
        EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"Dalej"_s);
        okno->DtpData->setDate(TDateTime::EncodeDate(2026, 3, dzien).ToQDate());
        OK(*okno);
        EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"OK"_s);
        return okno;
    }
    static void OK(TFmQORKursWaluty& okno)
    {
        okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(u"OK"_s), true, true);
    }
    static void Wpisz(TFmQORKursWaluty& okno, QLineEdit* pole, const QString& tekst)
    {
        // As typed: the editors take only text the user changed.
        pole->setText(tekst);
        // QLineEdit::setText clears the modified flag, so it has to be set afterwards.
        pole->setModified(true);
        okno.AkceptujKontrolke(pole);
    }
    // The history as "day:sales:purchase" lines.
    QStringList Historia()
    {
        // Walks the shared query and so moves its current row. A missing rate is written as "-",
        // for example "5:-:3.9000" for a day with a purchase rate alone.
        QStringList h;
        TKMQuery& q = *Waluta->QKursy;
        for (q.First(); !q.GetEof(); q.Next())
            h << u"%1:%2:%3"_s.arg(q.FieldByName(u"Data"_s).GetAsDateTime().ToQDate().day())
                     .arg(q.FieldByName(u"Kurs"_s).GetIsNull()
                              ? u"-"_s
                              : q.FieldByName(u"Kurs"_s).GetAsCurrency().ToString(4),
                          q.FieldByName(u"KursZak"_s).GetIsNull()
                              ? u"-"_s
                              : q.FieldByName(u"KursZak"_s).GetAsCurrency().ToString(4));
        return h;
    }
    TDmQORWDBase::TModul<TDmQORWaluta> Waluta;
};

TRELVO_NA_OBU_SILNIKACH(KursWalutyTest);

// Both pages are as high as the higher one, 8 pixels and the status bar, and show every text whole.
TEST_P(KursWalutyTest, EachPageFitsTheWindowWithNothingClipped)
{
    Euro({{2, "4.3"}});
    // The window is made here and not by Okno, because the date page must be measured before it is
    // left.
    TFmQORKursWaluty okno(nullptr, Waluta.get(), true);
    okno.PokazStroneDaty();
    okno.show();
    // Layout changes are applied while events are processed; sizes read earlier could be out of
    // date.
    QApplication::processEvents();
    const auto sprawdz = [&](QWidget* strona, const char* plik) {
        SCOPED_TRACE(plik);
        EXPECT_TRUE(strona->isVisible());
        EXPECT_GE(strona->height(), 124);
        EXPECT_EQ(okno.height(), std::max(okno.PanData->height(), okno.PanKurs->height()) + 8 +
                                     okno.PodajStatBar()->height());
        // A QRect's bottom is its top plus its height minus 1, hence the last pixel row is height
        // - 1.
        EXPECT_EQ(okno.PodajStatBar()->geometry().bottom(), okno.height() - 1);
        EXPECT_GE(okno.PodajStatBar()->y(), strona->mapTo(&okno, QPoint(0, strona->height())).y());
        // Children at any depth are checked, in window coordinates. Hidden ones are passed over
        // since their geometry need not be laid out.
        for (QWidget* k : strona->findChildren<QWidget*>()) {
            if (!k->isVisible())
                continue;
            const QRect r(k->mapTo(&okno, QPoint(0, 0)), k->size());
            EXPECT_TRUE(okno.rect().contains(r)) << k->objectName().toStdString();
            // A label or check box narrower than its size hint would cut its text.
            if (qobject_cast<QLabel*>(k) != nullptr || qobject_cast<QCheckBox*>(k) != nullptr) {
                EXPECT_GE(k->width(), k->sizeHint().width()) << k->objectName().toStdString();
            }
        }
        EXPECT_FALSE(okno.grab().isNull());
        ZachowajZdjecie(okno, QString::fromLatin1(plik));
    };
    sprawdz(okno.PanData, "kurs_data");
    OK(okno);
    QApplication::processEvents();
    sprawdz(okno.PanKurs, "kurs_kurs");
}

TEST_P(KursWalutyTest, TheNearerStoredDateIsProposedATieTakesTheLater)
{
    Euro({{1, "4.1"}, {4, nullptr}, {5, "4.5"}});
    // Day 2 is one day from the 1st and three from the 5th, so it takes T1. Day 3 is two days from
    // both and takes the later T5. Day 4 has a row of its own but no sales rate, so it is passed
    // over for the 5th.
    const struct {
        int Dzien;
        const char* Kurs;
        const char* Tabela;
    } przypadki[] = {
        {2, "4.1", "T1"}, {3, "4.5", "T5"}, {4, "4.5", "T5"}, {9, "4.5", "T5"}, {1, "4.1", "T1"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Dzien);
        auto okno = Okno(p.Dzien);
        EXPECT_TRUE(okno->CbJestKurs->isChecked());
        EXPECT_EQ(okno->KursEfektywny, L(p.Kurs));
        EXPECT_EQ(okno->EdNrTabeli->text(), QString::fromLatin1(p.Tabela));
    }
}

TEST_P(KursWalutyTest, SourceSpreadAndEffectiveRateFollowEachOther)
{
    Euro({});
    auto okno = Okno(10);
    Wpisz(*okno, okno->MEdKursZr, u"4.2000"_s);
    // The spread is typed in percent and kept as a fraction: 2 becomes 0.02, and 4.2 * 1.02 =
    // 4.284.
    Wpisz(*okno, okno->MEdSpread, u"2"_s);
    EXPECT_EQ(okno->KursEfektywny, L("4.284"));
    // Typing the effective rate keeps the spread and works the source rate back: 4.3 / 1.02 =
    // 4.21568, rounded to 4.2157.
    Wpisz(*okno, okno->MEdKurs, u"4.3000"_s);
    EXPECT_EQ(okno->KursZrodlowy, L("4.2157"));
    EXPECT_EQ(okno->Spread, L("0.02"));
    Wpisz(*okno, okno->MEdSpread, u"99.99"_s);
    EXPECT_EQ(okno->Spread, L("0.9999"));
    // A spread of 100 percent is refused with 2414 and the previous fraction stays.
    EXPECT_EQ(TestLiczb::KodBledu([&] { Wpisz(*okno, okno->MEdSpread, u"100"_s); }), 2414);
    EXPECT_EQ(okno->Spread, L("0.9999"));
    Wpisz(*okno, okno->EdNrTabeli, u"  "_s + QString(70, u'n'));
    EXPECT_EQ(okno->NrTabeli.size(), 60);

    // The newest day also becomes the current rate; the currency saves the day.
    Wpisz(*okno, okno->MEdSpread, u"2"_s);
    Wpisz(*okno, okno->MEdKurs, u"4.3"_s);
    OK(*okno);
    EXPECT_EQ(okno->PodajWynikModalny(), 1);
    EXPECT_EQ(Historia(), QStringList{u"10:4.3000:-"_s});
    // The current rate has changed in the module before the currency is saved.
    EXPECT_EQ(Waluta->PodajKurs(), L("4.3"));
    EXPECT_EQ(Waluta->PodajSpread(), L("0.02"));
    Waluta->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from KursWaluty where Kurs = 4.3 and Spread = 0.02"_s), 1);
}

TEST_P(KursWalutyTest, AnOlderDayIsInsertedAndUntickingEmptiesOneSideOrDeletesTheRow)
{
    Euro({{1, "4.1"}, {5, "4.5"}});
    {
        // Day 3 lies equally far from both stored days, so the 4.5 of the later one is proposed,
        // and OK accepts it unchanged. The new row has no purchase rate.
        auto okno = Okno(3);
        OK(*okno);
    }
    EXPECT_EQ(Historia(), (QStringList{u"1:4.1000:3.9000"_s, u"3:4.5000:-"_s, u"5:4.5000:3.9000"_s}));
    EXPECT_EQ(Waluta->PodajKurs(), L("4")) << "not the newest day";
    {
        // Day 3 holds nothing but a sales rate, so taking that away leaves an empty row, which is
        // deleted.
        auto okno = Okno(3);
        okno->CbJestKurs->setChecked(false);
        // The state set by the program still has to be handed to the window, as Wpisz does for the
        // text fields.
        okno->AkceptujKontrolke(okno->CbJestKurs);
        EXPECT_FALSE(okno->MEdKurs->isEnabled());
        OK(*okno);
    }
    EXPECT_EQ(Historia(), (QStringList{u"1:4.1000:3.9000"_s, u"5:4.5000:3.9000"_s}));
    {
        // Day 5 also has a purchase rate, so its row stays and loses the sales rate alone.
        // Emptying the newest day leaves the current rate at 4.
        auto okno = Okno(5);
        okno->CbJestKurs->setChecked(false);
        okno->AkceptujKontrolke(okno->CbJestKurs);
        OK(*okno);
    }
    EXPECT_EQ(Historia(), (QStringList{u"1:4.1000:3.9000"_s, u"5:-:3.9000"_s}));
    EXPECT_EQ(Waluta->PodajKurs(), L("4"));
    Waluta->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from KursWaluty where Kurs is null"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from KursWaluty"_s), 2);
}

} // namespace
