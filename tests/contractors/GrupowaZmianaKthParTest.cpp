/*
 * Checks the change of one parameter value across many contractors, both through the modal dialog
 * and by calling TQORGrupowaZmianaKthPar::ZmienWartosci directly. The fixture first saves two
 * parameters, and each test then creates contractors whose starting values go straight into the
 * KthWartosc table. Dialog tests queue their user actions before the modal call, while direct
 * tests pass a progress object that records what it is told and can ask for a stop. Results are
 * judged by the values read back from the database and, for one contractor, by its list of
 * changes.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/DmQORKthParam.h"
#include "contractors/QORGrupowaZmianaKthPar.h"
#include "contractors/ui/FmQORGrupowaZmianaKthPar.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Stops when asked for the n-th time, counting from 1.
class TPostepZPrzerwaniem : public TPostep
{
public:
    // With 0 the run is never stopped, because the counter is raised before it is compared and so
    // starts at 1.
    explicit TPostepZPrzerwaniem(int przerwijZa) : PrzerwijZa(przerwijZa) {}
    void UstawTekst1(const QString& t) override { Teksty << t; }
    void UstawTekst2(const QString& t) override { Teksty << t; }
    // The third text is dropped, so Teksty holds just the first two and can be compared as a whole
    // list.
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int p) override { Procenty << p; }
    bool CzyPrzerwac() override { return ++Pytania == PrzerwijZa; }
    // Runs the code at once in the calling thread, so nothing here depends on a window's event
    // loop.
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    int PrzerwijZa;
    int Pytania = 0;
    QStringList Teksty;
    QList<int> Procenty;
};

// Keeps Region as the parameter under change, with the ids of its two values, and Market as a
// value of another parameter that a change of Region must leave alone.
class GrupowaZmianaKthParTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // code below would go on without the base being ready.
        if (IsSkipped())
            return;
        Region = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
        Region->UstawNazwe(u"Region"_s);
        Region->DodajWartosc(u"Północ"_s);
        Region->DodajWartosc(u"Południe"_s);
        const int id = Region->Zapisz();
        // Region is read back under the id it was saved with before the ids of its values are
        // taken. Positions follow the order of adding: 0 is Północ, 1 is Południe.
        Region->Wczytaj(id);
        Polnoc = Region->PodajIdWartosci(0);
        Poludnie = Region->PodajIdWartosci(1);
        // This parameter is local because the tests need just the id of its value.
        auto format = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
        format->UstawNazwe(u"Format"_s);
        format->DodajWartosc(u"market"_s);
        format->Wczytaj(format->Zapisz());
        Market = format->PodajIdWartosci(0);
    }
    // Creates a contractor, as a shop when `sklep` is set, and returns its id. Numer grows with
    // each call, which keeps names and shop numbers distinct within a test.
    int Kontrahent(bool sklep, std::initializer_list<int> wartosci)
    {
        auto k = Nowy();
        k->UstawNazwa(u"Kontrahent %1"_s.arg(++Numer));
        if (sklep) {
            k->UstawSklep(true);
            k->UstawNrSklepu(Numer);
        }
        const int id = k->Zapisz();
        // The values are inserted by SQL, past the contractor's own model, so a test can set up
        // any starting state, even two values of the same parameter.
        for (int w : wartosci)
            Baza().ExecSQL(u"insert into KthWartosc (KontrId, KPWId) values (:K, :W)"_s,
                           {{u"K"_s, id}, {u"W"_s, w}});
        return id;
    }
    // Opens the dialog on the contractors and lets `uzytkownik` act on it.
    bool Wykonaj(const TMacSetOfIntegers& kontrahenci,
                 const std::function<void(TFmQORGrupowaZmianaKthPar&)>& uzytkownik)
    {
        // The timer must be set before the dialog opens: Wykonaj blocks in the dialog's own event
        // loop, and that loop is what fires the timer. Capturing by reference holds because this
        // function does not return before the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto* okno = dynamic_cast<TFmQORGrupowaZmianaKthPar*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            uzytkownik(*okno);
            // A dialog the user code left open is cancelled, otherwise the modal call below would
            // never return.
            if (okno->isVisible())
                okno->reject();
        });
        return TFmQORGrupowaZmianaKthPar::Wykonaj(*Region, kontrahenci);
    }

    TDmQORWDBase::TModul<TDmQORKthParam> Region;
    int Polnoc = -1, Poludnie = -1, Market = -1, Numer = 0;
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaKthParTest);

TEST_P(GrupowaZmianaKthParTest, TheChosenValueReplacesTheParametersOthersOnShopsOnly)
{
    // Each contractor stands for one case: another parameter's value beside Region's, both values
    // of Region at once, no value, not a shop, and a shop that already has the target value.
    const int zInnym = Kontrahent(true, {Polnoc, Market});
    const int zObiema = Kontrahent(true, {Polnoc, Poludnie});
    const int bezWartosci = Kontrahent(true, {});
    const int nieSklep = Kontrahent(false, {Polnoc});
    const int juzMa = Kontrahent(true, {Poludnie});
    // Taken before the run, so that a save without effect would still show as an extra entry
    // afterwards.
    const QList<int> zmianyJuzMa = Zmiany(juzMa);
    EXPECT_TRUE(
        Wykonaj(Zbior({zInnym, zObiema, bezWartosci, nieSklep, juzMa}), [&](TFmQORGrupowaZmianaKthPar& o) {
            EXPECT_EQ(o.EdPar->text(), u"Region"_s);
            // The text counts the whole selection, including the contractor that is no shop and
            // the one that needs no change.
            EXPECT_EQ(o.LblOpis1->text(), u"Dla zaznaczonych 5 kontrahentów ustaw wybraną..."_s);
            // The list offers Region's two values and not Market, which belongs to the other
            // parameter.
            EXPECT_EQ(o.CbWart->count(), 2);
            TMStatusButton& ok = o.PodajStatBar()->ButtonByName(u"OK"_s);
            EXPECT_EQ(ok.GetText(), u"Wykonaj"_s);
            EXPECT_FALSE(ok.GetEnabled());
            // F2 is tried while the button is disabled and must leave the dialog open. Were it
            // closed, the assertion ends the user code here instead of going on with a finished
            // dialog.
            QTest::keyClick(&o, Qt::Key_F2);
            ASSERT_TRUE(o.isVisible()) << "no value, nothing to do";
            o.CbWart->setFocus();
            o.CbWart->setCurrentIndex(1);
            // The handler is called directly after the index is set, so the check of the button
            // does not depend on which signal a change made in code sends.
            o.ZmianaKontrolki(o.CbWart);
            EXPECT_TRUE(ok.GetEnabled());
            QTest::keyClick(o.CbWart, Qt::Key_Return);
        }));
    // Północ gives way to Południe while Market stays. The contractor with both values of Region
    // ends with a single Południe, not with two.
    EXPECT_EQ(ZapisaneWartosciParametrow(zInnym), (QList<int>{Poludnie, Market}));
    EXPECT_EQ(ZapisaneWartosciParametrow(zObiema), QList<int>{Poludnie});
    EXPECT_EQ(ZapisaneWartosciParametrow(bezWartosci), QList<int>{Poludnie});
    EXPECT_EQ(ZapisaneWartosciParametrow(nieSklep), QList<int>{Polnoc});
    EXPECT_EQ(Zmiany(juzMa), zmianyJuzMa) << "already holding the value, so not saved";

    // One contractor is named so; Rezygnacja changes nothing.
    EXPECT_FALSE(Wykonaj(Zbior({zInnym}), [](TFmQORGrupowaZmianaKthPar& o) {
        EXPECT_EQ(o.LblOpis1->text(), u"Dla zaznaczonego kontrahenta ustaw wybraną..."_s);
        // Index 0 is Północ, while the contractor now holds Południe, so a change saved in spite
        // of Escape would be seen in the check below.
        o.CbWart->setCurrentIndex(0);
        o.ZmianaKontrolki(o.CbWart);
        QTest::keyClick(&o, Qt::Key_Escape);
    }));
    EXPECT_EQ(ZapisaneWartosciParametrow(zInnym), (QList<int>{Poludnie, Market}));
}

TEST_P(GrupowaZmianaKthParTest, RegularCustomerValuesOnlyWithAnActiveLoyaltyAccount)
{
    auto karta = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    karta->UstawNazwe(u"Karta"_s);
    // With this setting the contractors need not be shops: all three below are created with
    // `sklep` false, and the active loyalty account decides.
    karta->UstawWymagany(1);
    karta->DodajWartosc(u"złota"_s);
    karta->Wczytaj(karta->Zapisz());
    const int zlota = karta->PodajIdWartosci(0);
    const int zKontem = Kontrahent(false, {});
    // An account that exists but is inactive must count the same as no account.
    const int zNieaktywnym = Kontrahent(false, {});
    const int bezKonta = Kontrahent(false, {});
    Baza().ExecSQL(u"insert into KontoLoj (KontrId, Aktywne) values (:K, 1)"_s, {{u"K"_s, zKontem}});
    Baza().ExecSQL(u"insert into KontoLoj (KontrId, Aktywne) values (:K, 0)"_s, {{u"K"_s, zNieaktywnym}});
    TPostepZPrzerwaniem postep(0);
    TQORGrupowaZmianaKthPar::ZmienWartosci(*karta, Zbior({zKontem, zNieaktywnym, bezKonta}), zlota, postep);
    EXPECT_EQ(ZapisaneWartosciParametrow(zKontem), QList<int>{zlota});
    EXPECT_TRUE(ZapisaneWartosciParametrow(zNieaktywnym).isEmpty());
    EXPECT_TRUE(ZapisaneWartosciParametrow(bezKonta).isEmpty());
    // The first text is the title of the run, the second names the parameter and the chosen value.
    EXPECT_EQ(postep.Teksty, (QStringList{u"Grupowa zmiana wartości parametru"_s, u"Karta = złota"_s}));
    // Progress ends at 100 although two of the three contractors were passed over.
    EXPECT_EQ(postep.Procenty.last(), 100);
}

// The batches of three are committed before the stop is looked at, so the contractors of a batch begun
// stay changed and none after it is touched.
TEST_P(GrupowaZmianaKthParTest, AStopDuringTheFourthKeepsTheFourthToSixth)
{
    // Eight does not divide by three, so a full run would take batches of 3, 3 and 2. All eight
    // start with Północ, which makes the changed ones easy to tell.
    std::vector<int> sklepy;
    TMacSetOfIntegers idy;
    for (int i = 0; i < 8; ++i) {
        sklepy.push_back(Kontrahent(true, {Polnoc}));
        idy.Add(sklepy.back());
    }
    // The questions come at 0, 3 and 6 contractors done, so the third falls after the second batch
    // is committed: the first six hold Południe, the last two still Północ.
    TPostepZPrzerwaniem postep(3);
    EXPECT_THROW(TQORGrupowaZmianaKthPar::ZmienWartosci(*Region, idy, Poludnie, postep), EQORPrzerwanie);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ZapisaneWartosciParametrow(sklepy[size_t(i)]), QList<int>{i < 6 ? Poludnie : Polnoc}) << i;
    // The first report is left out of the comparison. The others are whole percents rounded down:
    // 3 of 8 gives 37, 6 of 8 gives 75.
    EXPECT_EQ(postep.Procenty.mid(1), (QList<int>{0, 37, 75}));
}

// A value taken off the parameter meanwhile is an error the operator sees, and nothing changes.
TEST_P(GrupowaZmianaKthParTest, AValueNoLongerOfTheParameterEndsTheRunWithAnError)
{
    const int sklep = Kontrahent(true, {Polnoc});
    TPostepZPrzerwaniem postep(0);
    // Market is a real value, but of the other parameter, so its existence alone is not enough.
    EXPECT_THROW(TQORGrupowaZmianaKthPar::ZmienWartosci(*Region, Zbior({sklep}), Market, postep),
                 EMException);
    QStringList komunikaty;
    // The handler collects the message and answers OK, so no box waits for a user. It refers to a
    // local list, so the previous handler has to be put back before the test ends.
    const auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        komunikaty << tekst;
        return int(TxTools::idOK);
    });
    // The value goes from the database after Region was loaded, so the dialog still offers it at
    // index 1 and the error appears during the run.
    Baza().ExecSQL(u"delete from KthParWartosc where KPWId = :W"_s, {{u"W"_s, Poludnie}});
    // True here means that the dialog was accepted, not that any contractor was changed.
    EXPECT_TRUE(Wykonaj(Zbior({sklep}), [](TFmQORGrupowaZmianaKthPar& o) {
        o.CbWart->setCurrentIndex(1);
        o.ZmianaKontrolki(o.CbWart);
        QTest::keyClick(&o, Qt::Key_F2);
    }));
    // Restored ahead of the assertion below, which may leave the test early.
    TxTools::UstawObslugeMsgBox(poprzednia);
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].contains(u"Nie zmieniono żadnego kontrahenta"_s))
        << komunikaty[0].toStdString();
    EXPECT_EQ(ZapisaneWartosciParametrow(sklep), QList<int>{Polnoc});
}

} // namespace
