// The dialog of the VAT-change date, offscreen: its two states, what OK and Cancel give back, the moves
// between its fields, its placement, and the configuration parameter's button that opens it.

#include "config/DmQORWDWykazy.h"
#include "config/ui/FmQORDataZmianyStawekVAT.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace OknaTestowe;

// The tests either build the dialog themselves or run it through EdytujDateZmianyStawekVAT and act
// on it from inside. The fixture keeps only what both ways need: the press of a button by name and
// one reference date.
class DataZmianyStawekVAT : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
    // The button is found by its name in the status bar and its DoClick is run, so no mouse
    // position is involved. The focus moves NextCtrl and PrevCtrl are buttons of the same bar and
    // take the same path as OK and Anuluj.
    static void Kliknij(TFmQORDataZmianyStawekVAT& okno, const char* przycisk)
    {
        okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
    static const TDateTime Dzien;
};
const TDateTime DataZmianyStawekVAT::Dzien = TDateTime::EncodeDate(2024, 3, 15);

TEST_F(DataZmianyStawekVAT, DwaStanyIDataWWybieraczu)
{
    // An empty date opens the dialog switched off. The picker still holds a date of its own, 1
    // January 2011, so being off is told by the radio buttons and not by the picker's value.
    TFmQORDataZmianyStawekVAT okno(nullptr, TDateTime(), nullptr);
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Data grupowej zmiany stawek VAT"));
    EXPECT_TRUE(okno.RbOFF->isChecked());
    EXPECT_FALSE(okno.RbON->isChecked());
    EXPECT_EQ(okno.DtpData->date(), QDate(2011, 1, 1));
    EXPECT_FALSE(okno.DtpData->isEnabled());
    okno.show();
    const QImage obraz = okno.grab().toImage();
    ASSERT_FALSE(obraz.isNull());
    // The picture is left in the temporary directory for a look by eye. The result of the save is
    // not checked, so a failed write does not fail the test.
    obraz.save(QDir::temp().filePath(QStringLiteral("DataZmianyStawekVAT.png")));
    // Every line of the explanation fits the window.
    for (QLabel* l : {okno.LblOpis1, okno.LblOpis2, okno.LblOpis3, okno.LblOpis4, okno.LblOpis5})
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
    EXPECT_GE(okno.RbOFF->width(), okno.RbOFF->sizeHint().width());

    // click() emits the clicked signal as a user's press does, which setChecked() would not.
    // Wlaczony and the picker's enabled state have to follow from that press.
    okno.RbON->click();
    EXPECT_TRUE(okno.Wlaczony);
    EXPECT_TRUE(okno.DtpData->isEnabled()) << "switched on the picker opens at once";
    okno.RbOFF->click();
    EXPECT_FALSE(okno.Wlaczony);
    EXPECT_FALSE(okno.DtpData->isEnabled());
    EXPECT_EQ(okno.DtpData->date(), QDate(2011, 1, 1)) << "the date stays while off";
}

TEST_F(DataZmianyStawekVAT, OKIRezygnacja)
{
    // Przed goes in, Akcja is what the user does in the open dialog, Wynik is the returned answer
    // and Po the variable afterwards. OK while off gives an empty date even if one came in; Anuluj
    // returns false and leaves the variable as it was.
    const struct {
        TDateTime Przed;
        std::function<void(TFmQORDataZmianyStawekVAT&)> Akcja;
        bool Wynik;
        TDateTime Po;
    } przypadki[] = {
        {TDateTime(), [](auto& o) { Kliknij(o, "OK"); }, true, TDateTime()},
        {Dzien,
         [](auto& o) {
             // A date passed in opens the dialog switched on, with that date in the picker.
             EXPECT_TRUE(o.RbON->isChecked());
             EXPECT_EQ(o.DtpData->date(), QDate(2024, 3, 15));
             o.RbOFF->click();
             Kliknij(o, "OK");
         },
         true, TDateTime()},
        {Dzien,
         [](auto& o) {
             o.DtpData->setDate(QDate(2025, 1, 1));
             Kliknij(o, "OK");
         },
         true, TDateTime::EncodeDate(2025, 1, 1)},
        {TDateTime(),
         [](auto& o) {
             o.RbON->click();
             o.DtpData->setDate(QDate(2023, 12, 31));
             Kliknij(o, "OK");
         },
         true, TDateTime::EncodeDate(2023, 12, 31)},
        {Dzien,
         [](auto& o) {
             // Switching off and then cancelling must not leak out: the variable keeps 15 March
             // 2024.
             o.RbOFF->click();
             Kliknij(o, "Anuluj");
         },
         false, Dzien},
    };
    for (const auto& p : przypadki) {
        TDateTime wartosc = p.Przed;
        // The action has to be handed over before the call below, because the dialog lives only
        // inside that call and the action is what closes it.
        PodczasOkna<TFmQORDataZmianyStawekVAT>(p.Akcja);
        EXPECT_EQ(EdytujDateZmianyStawekVAT(nullptr, wartosc), p.Wynik);
        EXPECT_EQ(wartosc, p.Po);
    }
}

TEST_F(DataZmianyStawekVAT, PrzejsciaTylkoMiedzyPrzyciskamiWyboru)
{
    // Opened with a date, so the picker is enabled. A disabled picker could not take the focus and
    // the last two steps would test nothing.
    TFmQORDataZmianyStawekVAT okno(nullptr, Dzien, nullptr);
    okno.DostosujWszystkieKontrolki();
    okno.show();
    QApplication::setActiveWindow(&okno);
    // One step: put the focus on a field, press the button, and give back the field that holds the
    // window's focus afterwards.
    const auto krok = [&](QWidget* od, const char* przycisk) {
        od->setFocus();
        Kliknij(okno, przycisk);
        return okno.focusWidget();
    };
    // The moves run between the two radio buttons and do not wrap: Next on RbON and Prev on RbOFF
    // leave the focus where it is.
    EXPECT_EQ(krok(okno.RbOFF, "NextCtrl"), okno.RbON);
    EXPECT_EQ(krok(okno.RbON, "NextCtrl"), okno.RbON);
    EXPECT_EQ(krok(okno.RbON, "PrevCtrl"), okno.RbOFF);
    EXPECT_EQ(krok(okno.RbOFF, "PrevCtrl"), okno.RbOFF);
    ASSERT_TRUE(okno.DtpData->isEnabled());
    EXPECT_EQ(krok(okno.DtpData, "NextCtrl"), okno.DtpData);
    EXPECT_EQ(krok(okno.DtpData, "PrevCtrl"), okno.DtpData);
    // Closed as a modal run closes it, while its fields can still take their values.
    okno.hide();
}

TEST_F(DataZmianyStawekVAT, PolozenieOknaZapamietaneTakzePrzyRezygnacji)
{
    const QString grupa = Ustawienia::Klucz(QStringLiteral("Okna\\DataZmianyStawekVAT"));
    // Positions stored by an earlier run are removed first, so the values read below can only come
    // from this one.
    Ustawienia::Uzytkownika()->remove(grupa);
    TDateTime wartosc;
    PodczasOkna<TFmQORDataZmianyStawekVAT>([](TFmQORDataZmianyStawekVAT& o) {
        o.move(140, 90);
        Kliknij(o, "Anuluj");
    });
    EdytujDateZmianyStawekVAT(nullptr, wartosc);
    auto rejestr = Ustawienia::Uzytkownika();
    EXPECT_EQ(rejestr->value(grupa + QStringLiteral("/Left")).toInt(), 140);
    EXPECT_EQ(rejestr->value(grupa + QStringLiteral("/Top")).toInt(), 90);

    // Filled from inside the second run, hence the capture by reference. That run does not move
    // the window, so the position it sees is the restored one.
    QPoint polozenie;
    PodczasOkna<TFmQORDataZmianyStawekVAT>([&](TFmQORDataZmianyStawekVAT& o) {
        polozenie = o.pos();
        Kliknij(o, "Anuluj");
    });
    EdytujDateZmianyStawekVAT(nullptr, wartosc);
    EXPECT_EQ(polozenie, QPoint(140, 90));
}

TEST_F(DataZmianyStawekVAT, PrzyciskParametruKonfiguracji)
{
    TestDatabase db;
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &db.Baza());
    // This connects the dialog to the button of parameter 608. The connection is static and
    // outlives the test's own objects, so the last line of the test clears it.
    ZarejestrujDialogDatyZmianyStawekVAT();
    TMCfgParam* p = wykazy->PodajParametr(608);
    p->SetAsDateTime(TDateTime());
    PodczasOkna<TFmQORDataZmianyStawekVAT>([](TFmQORDataZmianyStawekVAT& o) {
        o.RbON->click();
        o.DtpData->setDate(QDate(2024, 3, 15));
        Kliknij(o, "OK");
    });
    bool zaakceptowano = false;
    p->OnBtnClick(*p, zaakceptowano);
    EXPECT_TRUE(zaakceptowano);
    EXPECT_EQ(p->GetAsDateTime(), Dzien);

    // The flag is still true from the first press, so reading false afterwards shows that the
    // handler wrote it on Anuluj too.
    PodczasOkna<TFmQORDataZmianyStawekVAT>([](TFmQORDataZmianyStawekVAT& o) { Kliknij(o, "Anuluj"); });
    p->OnBtnClick(*p, zaakceptowano);
    EXPECT_FALSE(zaakceptowano);
    EXPECT_EQ(p->GetAsDateTime(), Dzien);
    TDmQORWDWykazy::UstawDialogDatyZmianyStawekVat({});
}

} // namespace
