// The schedule entry window's price grid, cells read and typed through the grid's own handlers: gross sale
// prices stored net, a cleared price dropping the goods' line, a new line made from the current prices, bad
// prices refused with the entry unchanged, columns that cannot be typed into, purchase prices hidden without
// the right, and the keypad marks.

#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SiatkaCenHarmWpisuTest_detail
{

class SiatkaCen : public HarmWpisTest
{
protected:
    std::unique_ptr<TFmQORFormularzHarmWpisu> Okno(TDmQORHarmWpis& wpis)
    {
        auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, &wpis);
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    static int Kolumna(TFmQORFormularzHarmWpisu& o, const char* nazwa)
    {
        TMSections& s = o.HdCeny->GetSections();
        return s.IndexOf(s.Find(QString::fromLatin1(nazwa)));
    }
    static int Wiersz(TFmQORFormularzHarmWpisu& o, int towId)
    {
        return o.KolejnoscTowarow->ZnajdzTowar(towId);
    }
    static QString Tekst(TFmQORFormularzHarmWpisu& o, const char* kolumna, int towId)
    {
        QString t;
        o.GrCeny->OnGetText(Kolumna(o, kolumna), Wiersz(o, towId), t);
        return t;
    }
    static double Cena(TDmQORHarmWpis& w, int towId, int poziom)
    {
        Currency c;
        return w.PodajCene(towId, poziom, c) ? c.ToDouble() : -1;
    }
    static int Blad(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const EQORWDError& e) {
            return e.MacCode();
        }
        return 0;
    }
};

TEST_P(SiatkaCen, CenyWpisywaneDoWpisow)
{
    FWykazy->PodajParametr(0)->SetValue(u"1"_s);
    const int vat23 = Towar(u"Kawa"_s, 2300, 10), zw = Towar(u"Zwolniony"_s, -1, 4),
              zero = Towar(u"Zero"_s, 0, 4);
    const int bezLinii = Towar(u"Nowy"_s, 2300, 20);
    auto wpis = Wpis();
    for (int t : {vat23, zw, zero})
        wpis->DodajTowar(t, -1);
    auto o = Okno(*wpis);
    o->KolejnoscTowarow->DodajTowar(bezLinii, -1);
    o->UstawLiczbeWierszy();
    ASSERT_TRUE(o->CenySpBrutto);
    // Gross at 23 %: 12.30 typed is 10 net; exempt and 0 % keep what was typed.
    for (const auto& [towId, netto] : {std::pair{vat23, 10.0}, std::pair{zw, 12.3}, std::pair{zero, 12.3}}) {
        o->GrCenyAcceptText(Kolumna(*o, "CenaDet"), Wiersz(*o, towId), u" 12.30 "_s);
        EXPECT_DOUBLE_EQ(Cena(*wpis, towId, 1), netto) << towId;
    }
    EXPECT_EQ(Tekst(*o, "CenaDet", vat23), FormatujCene(true, Currency::FromDouble(12.3)));
    EXPECT_EQ(Tekst(*o, "AktDet", vat23), FormatujCene(true, Currency::FromDouble(12.3)));
    // Typing a wholesale price for goods without a line makes one from the current prices.
    o->GrCenyAcceptText(Kolumna(*o, "CenaHurt"), Wiersz(*o, bezLinii), u"12.30"_s);
    EXPECT_DOUBLE_EQ(Cena(*wpis, bezLinii, 2), 10);
    EXPECT_DOUBLE_EQ(Cena(*wpis, bezLinii, 1), 20);
    // Clearing it drops the goods' whole sale line.
    o->GrCenyAcceptText(Kolumna(*o, "CenaHurt"), Wiersz(*o, bezLinii), u"  "_s);
    EXPECT_EQ(Cena(*wpis, bezLinii, 1), -1);
    EXPECT_EQ(Tekst(*o, "CenaDet", bezLinii), QString());
    // No price: refused, the entry unchanged.
    EXPECT_EQ(Blad([&] { o->GrCenyAcceptText(Kolumna(*o, "CenaDet"), Wiersz(*o, vat23), u"abc"_s); }), 2405);
    EXPECT_EQ(Blad([&] { o->GrCenyAcceptText(Kolumna(*o, "CenaDet"), Wiersz(*o, vat23), u"-1"_s); }), 2406);
    EXPECT_DOUBLE_EQ(Cena(*wpis, vat23, 1), 10);

    // A price column moved into the first two places is not typed into.
    const int det = Kolumna(*o, "CenaDet");
    EXPECT_TRUE(o->CzyKolumnaEdytowalna(det));
    o->HdCeny->GetSections().Move(det, 1);
    EXPECT_FALSE(o->CzyKolumnaEdytowalna(Kolumna(*o, "CenaDet")));
    o->GrCenyAcceptText(Kolumna(*o, "CenaDet"), Wiersz(*o, vat23), u"50"_s);
    EXPECT_DOUBLE_EQ(Cena(*wpis, vat23, 1), 10);
}

TEST_P(SiatkaCen, CenyZakupuBezPrawaIZaznaczanieKlawiatura)
{
    const int a = Towar(u"A"_s, 2300, 10, 6), b = Towar(u"B"_s), c = Towar(u"C"_s);
    auto wpis = Wpis();
    for (int t : {a, b, c})
        wpis->DodajTowar(t, -1);
    auto o = Okno(*wpis);
    EXPECT_EQ(Tekst(*o, "AktZak", a), FormatujCene(true, Currency::FromDouble(6)));
    o->BezCenZakupu = true;
    EXPECT_EQ(Tekst(*o, "AktZak", a), QString());
    EXPECT_EQ(Tekst(*o, "CenaZak", a), QString());

    auto klawisz = [&](int k, Qt::KeyboardModifiers m = {}) {
        QKeyEvent e(QEvent::KeyPress, k, m | Qt::KeypadModifier);
        bool obsluzony = false;
        o->GrCenyKeyDown(&e, obsluzony);
        EXPECT_TRUE(obsluzony);
    };
    auto zaznaczone = [&] {
        return QList<int>(o->ZaznaczoneTowary->Values().begin(), o->ZaznaczoneTowary->Values().end());
    };
    o->GrCeny->SetRow(0);
    klawisz(Qt::Key_Plus);
    EXPECT_EQ(zaznaczone(), QList<int>{a});
    EXPECT_EQ(o->GrCeny->GetRow(), 1);
    klawisz(Qt::Key_Asterisk);
    EXPECT_EQ(zaznaczone(), (QList<int>{b, c}));
    klawisz(Qt::Key_Minus, Qt::ShiftModifier);
    EXPECT_TRUE(zaznaczone().isEmpty());
    klawisz(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(zaznaczone(), (QList<int>{a, b, c}));
    o->GrCeny->SetRow(1);
    klawisz(Qt::Key_Minus);
    EXPECT_EQ(zaznaczone(), (QList<int>{a, c}));
}

TRELVO_NA_OBU_SILNIKACH(SiatkaCen);

} // namespace SiatkaCenHarmWpisuTest_detail
