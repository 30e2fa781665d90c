#include "pricing/ImportRabatowOdbiorcyXls.h"

#include "framework/ImportXls.h"
#include "framework/QORWDError.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "pricing/KolumnyRabatowOdbiorcy.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "tests/pricing/CennikOdbiorcyTest.h"

#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace ImportRabatowOdbiorcyXlsTest_detail
{

// Lists compare as one text, so a failure shows the messages and rows themselves.
std::string Tekst(const QStringList& l)
{
    return l.join(u"\n# "_s).toStdString();
}

// One line as the import window delivers it: Cena is the fixed price and CenaSp the discount in
// percent, with 0 standing for a value not given. A rabat of 10 ends up stored as 0.1000.
QVariantMap Linia(int towId, const QString& nazwa, double cena, double rabat)
{
    return {{u"TowId"_s, towId},
            {u"Nazwa"_s, nazwa},
            {u"Stawka"_s, 2300},
            {u"Cena"_s, cena},
            {u"CenaSp"_s, rabat}};
}

class ImportRabatowOdbiorcyXls : public CennikOdbiorcyTest
{
protected:
    void SetUp() override
    {
        CennikOdbiorcyTest::SetUp();
        if (IsSkipped())
            return;
        // Messages are kept as title|flags|text, so a yes/no question starts with "Uwaga|36|" and
        // a plain notice with "Uwaga|64|".
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tytul + u'|' + QString::number(flagi) + u'|' + tekst;
            if (flagi != (TxTools::mbYesNo | TxTools::mbIconQuestion))
                return int(TxTools::idOK);
            // With no answers queued a question gets Yes, so an unexpected question does not stop
            // the run and shows up only in Komunikaty.
            if (Odpowiedzi.empty())
                return int(TxTools::idYes);
            const int odpowiedz = Odpowiedzi.front();
            Odpowiedzi.erase(Odpowiedzi.begin());
            return odpowiedz;
        });
    }
    void TearDown() override
    {
        // The registered function refers to arguments of an Importuj() call that has already
        // returned, so it must not stay registered after the test.
        TImportXls::Zarejestruj({});
        CennikOdbiorcyTest::TearDown();
    }

    // Runs an import whose window hands over the lines, then answers `ok`; the window shows the goods of
    // the price list, narrowed to `producenta` when given.
    TImportRabatowOdbiorcyXls Importuj(int tryb, const QList<QVariantMap>& linie, bool ok = true,
                                       const TMacSetOfIntegers* producenta = nullptr)
    {
        TImportRabatowOdbiorcyXls przebieg(*Rabaty, tryb, false);
        // Rebuilds the set of shown goods from the price list. The loop runs from the end so that
        // Delete() does not shift positions still to be visited. The int argument is ignored.
        auto odswiez = [this, producenta](int) {
            Rabaty->PodajTowary(Pokazywane);
            for (int i = Pokazywane.GetCount() - 1; producenta != nullptr && i >= 0; --i)
                if (!producenta->Contains(Pokazywane.GetValues(i)))
                    Pokazywane.Delete(i);
        };
        // The set is filled before the run as well, since CzyPokazany decides from it whether a
        // goods item is already listed.
        odswiez(-1);
        przebieg.CzyPokazany = [this](int towId) { return Pokazywane.Contains(towId); };
        przebieg.Odswiez = odswiez;
        TImportXls::Zarejestruj([&](const TImportXls::TParametry& p, TMacSetOfIntegers&) {
            EXPECT_TRUE(p.TrybRabatow);
            EXPECT_EQ(p.Tytul, u"Dod. rabat / stała cena dla wybranych towarów"_s);
            // The lines are handled before the window's answer is returned, so even a cancelled
            // run has processed them.
            for (const QVariantMap& l : linie)
                p.ObslugaPozycji(l);
            return ok;
        });
        przebieg.ImportXls(FWykazy.get());
        return przebieg;
    }
    QString Podsumowanie(int nowe, int zaktualizowane, int pominiete)
    {
        return u"Uwaga|64|Zaimportowane pozycje:\nnowe pozycje: %1\nzaktualizowane pozycje: %2\n"
               "pominięte pozycje: %3"_s.arg(nowe)
                   .arg(zaktualizowane)
                   .arg(pominiete);
    }
    // The contractor's rows as its save stores them.
    QStringList Zapisane()
    {
        // Reading the rows saves the contractor first, so each check also stores the current
        // state. Rows read goods id:discount:fixed price, with the discount as a fraction and "-"
        // for a missing value.
        Rabaty->Zapisz();
        return CennikOdbiorcyTest::Zapisane(KontrId);
    }

    TMacSetOfIntegers Pokazywane;
    QStringList Komunikaty;
    std::vector<int> Odpowiedzi;
};

TEST_P(ImportRabatowOdbiorcyXls, ModeZeroAddsAndUpdatesWithoutAskingAndTheSaveKeepsIt)
{
    // Goods 3 is already listed, so its line counts as an update, while 1 and 2 are new: summary
    // 2, 1, 0.
    Rabaty->UstawRabatTowaru(3, Currency::FromDouble(0.2));
    const auto przebieg = Importuj(
        0, {Linia(1, u"Mleko"_s, 12.5, 0), Linia(2, u"Chleb"_s, 0, 7.456), Linia(3, u"Masło"_s, 4.2, 0)});
    EXPECT_EQ(Tekst(Komunikaty), Tekst(QStringList{Podsumowanie(2, 1, 0)}));
    // The fixed price replaces the discount the listed goods item had; 7.456 % is kept to the hundredth.
    EXPECT_EQ(Tekst(Zapisane()), Tekst((QStringList{u"1:-:12.5000"_s, u"2:0.0746:-"_s, u"3:-:4.2000"_s})));

    KolumnyRabatowOdbiorcy::TWiersz w;
    Currency rabat;
    ASSERT_TRUE(Rabaty->PodajRabatTowaru(2, rabat));
    w.Rabat = rabat;
    // The column shows whole percents: the stored 0.0746 appears as "7".
    EXPECT_EQ(KolumnyRabatowOdbiorcy::PodajTekstKolumny(KolumnyRabatowOdbiorcy::kRabatTow, w, {}, true),
              u"7"_s);
}

TEST_P(ImportRabatowOdbiorcyXls, AskingOnceOrAtEveryListedGoodsItem)
{
    Rabaty->UstawRabatTowaru(1, Currency::FromDouble(0.05));
    Rabaty->UstawStalaCene(3, Currency::FromDouble(1234.5));
    const QList<QVariantMap> linie{Linia(1, u"Mleko"_s, 0, 10), Linia(2, u"Chleb"_s, 3, 0),
                                   Linia(3, u"Masło"_s, 0, 8)};
    const QString pytanie1 =
        u"Uwaga|36|Towar[1] Mleko ma już ustawiony rabat: 5%\nCzy zaktualizować rabat na: 10,00"_s;
    const QString pytanie3 =
        u"Uwaga|36|Towar[3] Masło ma już ustawioną stałą cenę: 1 234,50\nCzy zaktualizować rabat na: 8,00"_s;

    // Once: No at the first listed goods item skips the later one unasked; the new one is still added.
    Odpowiedzi = {TxTools::idNo};
    // Goods 1 gets the No, goods 3 is skipped with it and goods 2 is added: summary 1, 0, 2.
    Importuj(1, linie);
    EXPECT_EQ(Tekst(Komunikaty), Tekst((QStringList{pytanie1, Podsumowanie(1, 0, 2)})));
    EXPECT_EQ(Tekst(Zapisane()), Tekst((QStringList{u"1:0.0500:-"_s, u"2:-:3.0000"_s, u"3:-:1234.5000"_s})));

    // At every line: each listed goods item gets its own answer.
    Komunikaty.clear();
    // Three answers are needed now, because the first run added goods 2 to the list. Only the Yes
    // for goods 1 changes a row, from 0.0500 to 0.1000, so the summary is 0, 1, 2.
    Odpowiedzi = {TxTools::idYes, TxTools::idNo, TxTools::idNo};
    Importuj(2, linie);
    // Three questions and the summary make four messages. The size is asserted because the checks
    // below index into the list.
    ASSERT_EQ(Komunikaty.size(), 4);
    EXPECT_EQ(Komunikaty[0], pytanie1);
    // The new values are written as the stored price beside them.
    EXPECT_EQ(
        Komunikaty[1],
        u"Uwaga|36|Towar[2] Chleb ma już ustawioną stałą cenę: 3,00\nCzy zaktualizować stałą cenę na: 3,00"_s);
    EXPECT_EQ(Komunikaty[3].toStdString(), Podsumowanie(0, 1, 2).toStdString());
    EXPECT_EQ(Tekst(Zapisane()), Tekst((QStringList{u"1:0.1000:-"_s, u"2:-:3.0000"_s, u"3:-:1234.5000"_s})));
}

TEST_P(ImportRabatowOdbiorcyXls, LinesWithBothOrNoValuesAreSkippedAndACancelStillReports)
{
    // Goods 1 carries both values and goods 2 neither, as a price of 0.0001 and a discount of -5
    // both count as not set. The window answers with a cancel, yet both notices and the summary
    // appear.
    Importuj(0, {Linia(1, u"Mleko"_s, 2, 3), Linia(2, u"Chleb"_s, 0.0001, -5)}, false);
    EXPECT_EQ(
        Komunikaty,
        (QStringList{
            u"Uwaga|64|Towar[1] Mleko posiada ustawioną stałą cenę oraz rabat%. Towar zostanie pominięty."_s,
            u"Uwaga|64|Towar[2] Chleb nie posiada ustawionych wartości ceny lub rabatu. Towar zostanie pominięty."_s,
            Podsumowanie(0, 0, 2)}));
    EXPECT_TRUE(Zapisane().isEmpty());

    Komunikaty.clear();
    Importuj(0, {}, false);
    EXPECT_EQ(Tekst(Komunikaty), Tekst(QStringList{Podsumowanie(0, 0, 0)}));
}

TEST_P(ImportRabatowOdbiorcyXls, GoodsHiddenByTheProducerFilterCountAsNewAndADiscountBeyondRangeFails)
{
    Rabaty->UstawStalaCene(2, Currency::FromDouble(5));
    TMacSetOfIntegers producenta;
    producenta.Add(1);
    // The filter leaves out goods 2, so its line counts as new and mode 2 asks nothing, although
    // the stored fixed price goes from 5 to 6.
    Importuj(2, {Linia(2, u"Chleb"_s, 6, 0)}, true, &producenta);
    EXPECT_EQ(Tekst(Komunikaty), Tekst(QStringList{Podsumowanie(1, 0, 0)}));
    EXPECT_EQ(Tekst(Zapisane()), Tekst(QStringList{u"2:-:6.0000"_s}));

    Komunikaty.clear();
    // A discount of 100 percent is refused with an exception that leaves Importuj().
    EXPECT_THROW(Importuj(0, {Linia(4, u"Olej"_s, 0, 100)}), EQORWDError);
    // The summary still comes, counting the line as new before its discount was refused; nothing is stored.
    EXPECT_EQ(Tekst(Komunikaty), Tekst(QStringList{Podsumowanie(1, 0, 0)}));
    EXPECT_EQ(Tekst(Zapisane()), Tekst(QStringList{u"2:-:6.0000"_s}));
}

// TEST_P bodies run only for an instantiated suite, so tests added above need no registration of
// their own.
TRELVO_NA_OBU_SILNIKACH(ImportRabatowOdbiorcyXls);

} // namespace ImportRabatowOdbiorcyXlsTest_detail
