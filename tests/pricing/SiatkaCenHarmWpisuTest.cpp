// The schedule entry window's price grid, cells read and typed through the grid's own handlers: gross sale
// prices stored net, a cleared price dropping the goods' line, a new line made from the current prices, bad
// prices refused with the entry unchanged, columns that cannot be typed into, purchase prices hidden without
// the right, and the keypad marks.

#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/pricing/HarmWpisTest.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScopeGuard>
#include <QTest>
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

TEST_P(SiatkaCen, KolumnyTowaruIPochodneCen)
{
    const int a = Towar(u"A"_s, 2300, 10, 6), b = Towar(u"B"_s, 2300, 10, 6);
    Baza().ExecSQL(u"insert into Asort (Nazwa) values (' Napoje ')"_s);
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values (' Kat ')"_s);
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('Producent ')"_s);
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('kg', 5)"_s);
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
    Baza().ExecSQL(u"update Towar set Indeks1 = ' 123 ', Indeks2 = 'PK', Opis1 = ' o1', Opis4 = 'o4 ', "
                   "CenaOtwarta = 1, StatusZam = 2, NowoscOd = :N, NowoscPrzez = 30, "
                   "AsId = (select max(AsId) from Asort), KatId = (select max(KatId) from Kategoria), "
                   "Producent = (select max(KontrId) from Kontrahent), "
                   "JMId = (select JMId from JM where Nazwa = 'kg') where TowId = :T"_s,
                   {{u"N"_s, QDate::currentDate().addDays(-1)}, {u"T"_s, a}});
    // B's novelty ended ten days ago.
    Baza().ExecSQL(u"update Towar set CenaOtwarta = 7, JMId = (select JMId from JM where Nazwa = 'szt'), "
                   "NowoscOd = :N, NowoscPrzez = 30 where TowId = :T"_s,
                   {{u"N"_s, QDate::currentDate().addDays(-40)}, {u"T"_s, b}});
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag) values (1, :T, 2.5)"_s, {{u"T"_s, a}});
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag) values (1, :T, 3)"_s, {{u"T"_s, b}});
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto o = Okno(*wpis);
    o->KolejnoscTowarow->DodajTowar(b, -1);
    o->UstawLiczbeWierszy();
    // The margin in its margin form, the night mark-up in its mark-up form.
    o->RachunekMarzyOd100 = 0;
    o->RachunekNarzutuOd100 = 1;
    const struct {
        const char* Kolumna;
        int TowId;
        QString Tekst;
    } przypadki[] = {
        {"SWW", a, u"123"_s},
        {"PKWiU", a, u"PK"_s},
        {"Asortyment", a, u"Napoje"_s},
        {"Kategoria", a, u" Kat "_s},
        {"Kategoria", b, QString()},
        {"Opis1", a, u"o1"_s},
        {"Opis4", a, u"o4"_s},
        {"NazwaProducenta", a, u"Producent"_s},
        {"PrzySprz", a, u"c. otwarta"_s},
        {"PrzySprz", b, u"c. zamknięta"_s},
        {"StatusDoZam", a, u"obowiązkowy"_s},
        {"StatusDoZam", b, u"-"_s},
        {"CzyNowosc", a, u"NOWOŚĆ"_s},
        {"CzyNowosc", b, QString()},
        // Five quantity decimals count as three; whole pieces show none.
        {"Ilosc", a, FormatujIlosc(3, true, Currency::FromDouble(2.5))},
        {"Ilosc", b, u"3"_s},
        // Over the current purchase price 6, the new retail 10, wholesale 9 and night 11.
        {"MarzaDet", a, u"40,00"_s},
        {"RabatHurt", a, u"10,00"_s},
        {"NarzutNoc", a, u"10,00"_s},
        // Goods without a sale line have no derived values.
        {"MarzaDet", b, QString()},
        {"RabatHurt", b, QString()},
        // Regular prices: the goods' own when no promotion is in force.
        {"PPromDet", a,
         o->CenySpBrutto ? FormatujCeneBrutto(2300, true, Currency::FromInt(10))
                         : FormatujCene(true, Currency::FromInt(10))},
        {"PPromMarzaDet", a, u"40,00"_s},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Tekst(*o, p.Kolumna, p.TowId), p.Tekst) << p.Kolumna << " " << p.TowId;

    // A retail price below 0.01 gives no margin.
    wpis->UstawCene(a, 1, Currency());
    EXPECT_EQ(Tekst(*o, "MarzaDet", a), QString());
    wpis->UstawCene(a, 1, Currency::FromInt(10));
    // In the margin form the wholesale column is a margin over the purchase price, which needs right 13.
    o->MarzeOdCenyZakupu = true;
    EXPECT_EQ(Tekst(*o, "RabatHurt", a), u"33,33"_s);
    o->BezCenZakupu = true;
    for (const char* k :
         {"MarzaDet", "RabatHurt", "NarzutNoc", "PPromMarzaDet", "PPromRabatHurt", "PPromNarzutNoc"})
        EXPECT_EQ(Tekst(*o, k, a), QString()) << k;
    o->MarzeOdCenyZakupu = false;
    EXPECT_EQ(Tekst(*o, "RabatHurt", a), u"10,00"_s);
}

TEST_P(SiatkaCen, DodawanieIPrzesuwanieTowarow)
{
    const int a = Towar(u"A"_s), b = Towar(u"B"_s), c = Towar(u"C"_s), d = Towar(u"D"_s);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto o = Okno(*wpis);
    QString tekst;
    o->GrCeny->OnGetText(Kolumna(*o, "Nazwa"), 1, tekst);
    EXPECT_EQ(tekst, u"<dodaj towary>"_s);
    // The chooser leaves out the goods listed; the three chosen are appended and become the marks.
    bool bezObecnych = false;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([&](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            lista.Wczytaj();
            bezObecnych = !lista.ZnajdzElement(a, -1) && lista.ZnajdzElement(b, -1);
            for (int t : {d, b, c})
                okno.Zaznaczone.Add(-1, t);
            return int(TDmQORListaElementow::WynikOK);
        });
    });
    const auto bezOkna = qScopeGuard([] { TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({}); });
    o->GrCeny->SetRow(1);
    bool dalej = true;
    o->ObsluzEnter(o->GrCeny, dalej, false);
    EXPECT_FALSE(dalej);
    EXPECT_TRUE(bezObecnych);
    ASSERT_EQ(o->KolejnoscTowarow->PodajLiczbe(), 4);
    EXPECT_EQ(o->GrCeny->GetRowCount(), 5);
    EXPECT_EQ(o->ZaznaczoneTowary->GetCount(), 3);
    EXPECT_FALSE(o->ZaznaczoneTowary->Contains(a));
    EXPECT_TRUE(o->windowTitle().endsWith(u"zaznaczono towarów: 3"_s)) << o->windowTitle().toStdString();
    // No price lines until a price is typed.
    EXPECT_FALSE(wpis->CzyJestTowar(b));

    auto przesun = [&](Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::ShiftModifier);
        bool obsluzony = false;
        o->GrCenyKeyDown(&e, obsluzony);
        EXPECT_TRUE(obsluzony);
    };
    auto kolejnosc = [&] {
        QList<int> l;
        for (int i = 0; i < o->KolejnoscTowarow->PodajLiczbe(); ++i)
            l << o->KolejnoscTowarow->PodajTowId(i);
        return l;
    };
    const QList<int> przed = kolejnosc();
    o->GrCeny->SetRow(0);
    przesun(Qt::Key_Up);
    EXPECT_EQ(kolejnosc(), przed);
    EXPECT_EQ(o->GrCeny->GetRow(), 0);
    przesun(Qt::Key_Down);
    EXPECT_EQ(kolejnosc(), (QList<int>{przed[1], przed[0], przed[2], przed[3]}));
    EXPECT_EQ(o->GrCeny->GetRow(), 1);
    // The extra row holds no goods to move.
    o->GrCeny->SetRow(4);
    przesun(Qt::Key_Up);
    EXPECT_EQ(o->GrCeny->GetRow(), 4);

    // A double click on the extra row opens the chooser too; on a goods row it does not.
    int wybory = 0;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([&](TDmQORListaElementow&, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru&) {
            ++wybory;
            return int(TDmQORListaElementow::WynikAnuluj);
        });
    });
    o->resize(1000, 600);
    o->show();
    QApplication::processEvents();
    auto dwuklik = [&](int wiersz) {
        const QRect r = o->GrCeny->visualRect(o->GrCeny->model()->index(wiersz, Kolumna(*o, "Nazwa")));
        QTest::mouseDClick(o->GrCeny->viewport(), Qt::LeftButton, {}, r.center());
    };
    dwuklik(0);
    EXPECT_EQ(wybory, 0);
    dwuklik(4);
    EXPECT_EQ(wybory, 1);
    EXPECT_EQ(o->KolejnoscTowarow->PodajLiczbe(), 4);
    o->hide();
}

TEST_P(SiatkaCen, UkladKolumnZLpNaPoczatku)
{
    auto wpis = Wpis();
    const auto bezUkladu = qScopeGuard([] { Ustawienia::Uzytkownika()->remove(u"Formularze/WpisHZC"_s); });
    for (const auto& [miejsce, oczekiwane] : {std::pair{5, 0}, std::pair{2, 2}}) {
        {
            auto o = Okno(*wpis);
            TMSections& s = o->HdCeny->GetSections();
            s.Move(s.IndexOf(s.Find(u"Lp"_s)), miejsce);
            o->ZapiszUstawienia();
        }
        auto o = Okno(*wpis);
        o->WczytajUstawienia();
        TMSections& s = o->HdCeny->GetSections();
        EXPECT_EQ(s.IndexOf(s.Find(u"Lp"_s)), oczekiwane) << miejsce;
    }
}

TEST_P(SiatkaCen, KoloryKomorek)
{
    const int a = Towar(u"A"_s);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto o = Okno(*wpis);
    auto kolory = [&](const char* kolumna, int wiersz) {
        QColor tlo, tekst;
        o->GrCeny->OnGetColors(Kolumna(*o, kolumna), wiersz, tlo, tekst);
        return std::pair{tlo.isValid() ? tlo.name() : QString(), tekst.isValid() ? tekst.name() : QString()};
    };
    o->GrCeny->SetCell(Kolumna(*o, "Nazwa"), 1);
    EXPECT_EQ(kolory("Nazwa", 0), (std::pair{u"#ffffdf"_s, QString()}));
    EXPECT_EQ(kolory("CenaDet", 0), (std::pair{QString(), QString()}));
    EXPECT_EQ(kolory("Kod", 1), (std::pair{QString(), u"#008000"_s}));
    o->GrCeny->SetCell(Kolumna(*o, "CenaDet"), 0);
    EXPECT_EQ(kolory("Kod", 0), (std::pair{QString(), u"#4f4f4f"_s}));
    EXPECT_EQ(kolory("CenaDet", 0), (std::pair{QString(), QString()}));
    EXPECT_EQ(kolory("Nazwa", 1), (std::pair{u"#ffffdf"_s, u"#008000"_s}));
}

TEST_P(SiatkaCen, KoloryRysowaneTakzeNaZaznaczonymWierszu)
{
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    wpis->DodajTowar(b, -1);
    auto o = Okno(*wpis);
    o->resize(1000, 600);
    o->show();
    QApplication::setActiveWindow(o.get());
    o->GrCeny->setFocus();
    o->GrCeny->SetCell(Kolumna(*o, "CenaDet"), 0);
    QApplication::processEvents();
    const QImage obraz = o->GrCeny->viewport()->grab().toImage();
    // The background the grid paints at a cell, away from its text (which is right or left aligned).
    const auto tlo = [&](const char* kolumna, int wiersz) {
        const QRect k = o->GrCeny->visualRect(o->GrCeny->model()->index(wiersz, Kolumna(*o, kolumna)));
        return QColor(obraz.pixel(k.left() + k.width() / 2, k.bottom() - 2)).name();
    };
    const QString biale = o->GrCeny->palette().color(QPalette::Base).name();
    EXPECT_EQ(tlo("CenaDet", 0), u"#0060a7"_s);
    EXPECT_EQ(tlo("Nazwa", 0), biale);
    EXPECT_EQ(tlo("CenaHurt", 0), biale);
    EXPECT_EQ(tlo("Nazwa", 1), u"#ffffdf"_s);
    EXPECT_EQ(tlo("CenaDet", 1), biale);
    o->hide();
}

TEST_P(SiatkaCen, KlawiszeIMyszPrzyjmujaWpisaneCeny)
{
    const int a = Towar(u"A"_s, 0, 10);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto o = Okno(*wpis);
    o->resize(1000, 600);
    o->show();
    QApplication::setActiveWindow(o.get());
    const int det = Kolumna(*o, "CenaDet");
    o->GrCeny->setFocus();
    o->GrCeny->SetCell(det, 0);
    // Enter as the user presses it, in the cell's editor: the price is taken and the cursor goes on.
    const QString tekst = u"15"_s;
    ASSERT_TRUE(o->GrCeny->ShowEditor(&tekst));
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(o->GrCeny->GetEditing());
    EXPECT_DOUBLE_EQ(Cena(*wpis, a, 1), 15);
    EXPECT_NE(o->GrCeny->GetColumn(), det);
    EXPECT_EQ(QApplication::focusWidget(), o->GrCeny);
    // On a read-only cell of a goods row Enter goes to the first price column and stays in the grid.
    o->GrCeny->SetCell(Kolumna(*o, "Nazwa"), 0);
    QTest::keyClick(o->GrCeny, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(o->GrCeny->GetColumn(), o->PodajPierwszaKolumneCen());
    EXPECT_EQ(QApplication::focusWidget(), o->GrCeny);
    // Space never starts typing into a price cell.
    o->GrCeny->SetCell(det, 0);
    QTest::keyClick(o->GrCeny, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_FALSE(o->GrCeny->GetEditing());
    EXPECT_DOUBLE_EQ(Cena(*wpis, a, 1), 15);

    // What is typed stays: Tab out of a cell being edited takes its price and closes its editor, the next
    // cell then opens on a double click and takes what is typed there.
    const auto edytor = [&] { return o->GrCeny->GetEditor()->findChild<QLineEdit*>(u"TekstKomorki"_s); };
    QTest::keyClick(o->GrCeny, Qt::Key_1);
    ASSERT_TRUE(o->GrCeny->GetEditing());
    QTest::keyClicks(edytor(), u"7"_s);
    QTest::keyClick(edytor(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(o->GrCeny->GetEditing());
    EXPECT_DOUBLE_EQ(Cena(*wpis, a, 1), 17);
    // Tab stays in the grid and goes on to the next cell, so the next price typed goes there and never over
    // the entry's name; the editor that was closed shows no more.
    const QString nazwa = o->EdNazwa->text();
    EXPECT_EQ(QApplication::focusWidget(), o->GrCeny);
    EXPECT_EQ(o->GrCeny->GetColumn(), Kolumna(*o, "CenaHurt"));
    for (QWidget* e : o->GrCeny->findChildren<QWidget*>(u"EdytorKomorki"_s))
        EXPECT_FALSE(e->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
    EXPECT_EQ(o->EdNazwa->text(), nazwa);
    ASSERT_TRUE(o->GrCeny->GetEditing());
    EXPECT_EQ(edytor()->text(), u"7"_s);
    o->GrCeny->DiscardEditor();
    const int hurt = Kolumna(*o, "CenaHurt");
    QTest::mouseDClick(o->GrCeny->viewport(), Qt::LeftButton, {},
                       o->GrCeny->visualRect(o->GrCeny->model()->index(0, hurt)).center());
    ASSERT_TRUE(o->GrCeny->GetEditing());
    edytor()->selectAll();
    QTest::keyClicks(edytor(), u"4,4"_s);
    QTest::keyClick(edytor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Cena(*wpis, a, 2), 4.4);
    EXPECT_EQ(Tekst(*o, "CenaHurt", a), u"4,40"_s);

    // Paste on a cell not being edited puts a price copied from the grid or its workbook into it.
    QGuiApplication::clipboard()->setText(u"1 234,50"_s);
    o->GrCeny->setFocus();
    o->GrCeny->SetCell(det, 0);
    QTest::keyClick(o->GrCeny, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(o->GrCeny->GetEditing());
    QTest::keyClick(edytor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Cena(*wpis, a, 1), 1234.5);
    EXPECT_EQ(Tekst(*o, "CenaDet", a), u"1 234,50"_s);
    o->hide();
}

TEST_P(SiatkaCen, OdswiezenieOknaCzytaZmienioneTowary)
{
    const int a = Towar(u"A"_s);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto o = Okno(*wpis);
    EXPECT_EQ(Tekst(*o, "Opis1", a), QString());
    // Changed elsewhere after the window opened: the whole-window refresh shows it, the buffer's values
    // and the rest alike.
    Baza().ExecSQL(u"update Towar set Nazwa = 'Nowa', Opis1 = 'Opis', Zmiana = :Z where TowId = :T"_s,
                   {{u"Z"_s, QDateTime::currentDateTime().addSecs(5)}, {u"T"_s, a}});
    EXPECT_EQ(Tekst(*o, "Opis1", a), QString());
    o->DostosujWszystkieKontrolki();
    EXPECT_EQ(Tekst(*o, "Nazwa", a), u"Nowa"_s);
    EXPECT_EQ(Tekst(*o, "Opis1", a), u"Opis"_s);
}

TEST_P(SiatkaCen, CenyPierwotneZNotatekCzytaneRazNaTowar)
{
    const int a = Towar(u"A"_s, 0, 10);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto notatki = [&](const QString& tekst) {
        Baza().ExecSQL(u"delete from Notatki where TowId = :T and Kolejnosc = 2"_s, {{u"T"_s, a}});
        Baza().ExecSQL(
            u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 2, :Tekst, 0)"_s,
            {{u"T"_s, a}, {u"Tekst"_s, tekst}});
    };
    notatki(u"7;S;20;18;19;22"_s);
    auto o = Okno(*wpis);
    const auto cena = [&](int zl) {
        return o->CenySpBrutto ? FormatujCeneBrutto(0, true, Currency::FromInt(zl))
                               : FormatujCene(true, Currency::FromInt(zl));
    };
    EXPECT_EQ(Tekst(*o, "PPromDet", a), cena(20));
    EXPECT_EQ(Tekst(*o, "PPromHurt", a), cena(18));
    EXPECT_EQ(Tekst(*o, "PPromNoc", a), cena(22));
    // Painting reads the notes no more: a change elsewhere shows only after the whole-window refresh.
    const qint64 przed = Polecenia();
    for (const char* k :
         {"PPromDet", "PPromHurt", "PPromNoc", "PPromDod", "PPromRabatHurt", "PPromNarzutNoc"})
        Tekst(*o, k, a);
    EXPECT_EQ(Polecenia(), przed);
    notatki(u"7;S;30;28;29;32"_s);
    EXPECT_EQ(Tekst(*o, "PPromDet", a), cena(20));
    EXPECT_EQ(Tekst(*o, "PPromDod", a), cena(19));
    o->DostosujWszystkieKontrolki();
    EXPECT_EQ(Tekst(*o, "PPromDet", a), cena(30));
    EXPECT_EQ(Tekst(*o, "PPromDod", a), cena(29));
}

TRELVO_NA_OBU_SILNIKACH(SiatkaCen);

} // namespace SiatkaCenHarmWpisuTest_detail
