/*
 * Checks the window that lists goods repeated in other promotions, with a purchase grid and a
 * sales grid, using records built in memory. The fixture owns both record lists and both result
 * sets and hands the window their addresses, so marks made in a grid can be read straight from the
 * lists. Some tests build the window directly and call its grid and button handlers; others
 * register a script with PodczasOkna and then open it through PokazPowtorzonePromocje. Lists have
 * to be filled before the window is built.
 */
#include "pricing/ui/FmQORPowtorzonePromocje.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "pricing/QORPromocjaTowaru.h"
#include "tests/framework/OknaTestowe.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <QTime>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;
using OknaTestowe::TOdpowiedzi;

namespace FmQORPowtorzonePromocjeTest_detail
{

// Fixed to June 2026 so that the formatted periods can be compared as text; the day must lie in 1
// to 30.
TDateTime Czas(int dzien, int godzina, int minuta, int sekunda = 0)
{
    return TDateTime::FromQDateTime(QDateTime(QDate(2026, 6, dzien), QTime(godzina, minuta, sekunda)));
}

// The promotion runs from 08:05 on the given day to 20:00 two days later, so day 2 gives June 2 to
// June 4 and the day may not exceed 28. The wholesale prices keep the record's defaults.
TQORPromocjaTowaru Rekord(int pozycja, int towId, int harmId, double cena, double inna, int dzien = 1)
{
    TQORPromocjaTowaru r;
    r.Pozycja = pozycja;
    r.TowId = towId;
    r.KodTowaru = u"K"_s + QString::number(towId);
    r.NazwaTowaru = u"Towar "_s + QString::number(towId);
    r.Cena = cena;
    r.HarmId = harmId;
    r.HarmNazwa = u"Lato"_s;
    r.WaznyOd = Czas(dzien, 8, 5);
    r.WaznyDo = Czas(dzien + 2, 20, 0);
    r.InnaCena = inna;
    return r;
}

// Grid handlers take column numbers; looking them up by section name keeps the tests independent
// of the column order.
int Kolumna(TMHeader* h, const QString& nazwa)
{
    return h->GetSections().IndexOf(h->GetSections().Find(nazwa));
}

class PowtorzonePromocje : public ::testing::Test
{
protected:
    // The purchase period is fixed at June 1 08:00 to June 5 20:00; the arguments give the sales
    // period, so a test chooses whether the two agree.
    std::unique_ptr<TFmQORPowtorzonePromocje> Okno(TDateTime odSp, TDateTime doSp)
    {
        auto okno = std::make_unique<TFmQORPowtorzonePromocje>(nullptr, &Zak, &Sp, &DoUsunieciaZak,
                                                               &DoUsunieciaSp, u"Lato"_s, Czas(1, 8, 0),
                                                               Czas(5, 20, 0), odSp, doSp, QString());
        okno->PrzygotujOkno({});
        okno->UstawStanKontrolek();
        return okno;
    }
    TListaPromocjiTowarow Zak;
    TListaPromocjiTowarow Sp;
    // Results of the window; they stay empty after a cancel or when nothing is marked.
    TMacSetOfIntegers DoUsunieciaZak;
    TMacSetOfIntegers DoUsunieciaSp;
};

TEST_F(PowtorzonePromocje, RekordyPokazujaCenyOkresyIKolejnosc)
{
    TQORPromocjaTowaru a = Rekord(1, 10, 7, 2, 3, 4);
    TQORPromocjaTowaru b = Rekord(1, 10, 8, 2, 3, 2);
    TQORPromocjaTowaru c = Rekord(0, 11, 9, 2, 3, 9);
    // Position decides first: c at 0 precedes a at 1 despite its higher goods number and later
    // start. Between a and b the start date decides, June 4 after June 2, although a has the lower
    // schedule number.
    EXPECT_EQ(PorownajPromocjeTowaru(c, a), -1);
    EXPECT_EQ(PorownajPromocjeTowaru(a, b), 1);
    EXPECT_EQ(PorownajPromocjeTowaru(a, a), 0);
    EXPECT_EQ(b.PodajNazweHarm(), u"[8] Lato"_s);
    EXPECT_EQ(b.PodajCzasPromocji(), u"2026-06-02 08:05 - 2026-06-04 20:00"_s);
    // A price of -1 means none and shows as empty text, while 0 is a real price.
    EXPECT_EQ(TQORPromocjaTowaru::TekstCeny(-1), QString());
    EXPECT_EQ(TQORPromocjaTowaru::TekstCeny(0), u"0,00"_s);
    EXPECT_EQ(TQORPromocjaTowaru::TekstCeny(1234.5), u"1234,50"_s);
    // A gap of 0.005 counts as the same price, a gap of 0.01 as a different one.
    EXPECT_FALSE(TQORPromocjaTowaru::CzyRozneCeny(1.005, 1));
    EXPECT_TRUE(TQORPromocjaTowaru::CzyRozneCeny(0.3, 0.29));
}

TEST_F(PowtorzonePromocje, SiatkiIOkresyWgList)
{
    // Goods 10 is on two other entries, goods 11 on one.
    Zak = {Rekord(0, 10, 7, 2, 2.005), Rekord(0, 10, 8, 2, 2.01), Rekord(1, 11, 9, -1, 4)};
    Sp = {Rekord(0, 10, 7, 5, 5)};
    // The first price pair is equal at 5 and 5, so the red background expected later can come only
    // from this wholesale pair, 4 against 3.
    Sp[0].CenaHurt = 4;
    Sp[0].InnaCenaHurt = 3;
    {
        // Periods are compared to the minute: a start 30 seconds later still counts as the same
        // period, so one panel serves both lists. The one-minute shift in the next window splits
        // them.
        auto okno = Okno(Czas(1, 8, 0, 30), Czas(5, 20, 0));
        EXPECT_EQ(okno->LblCzas1->text(), u"Czas promocji:"_s);
        // The window is not shown here, so isVisible would be false for both states; isHidden
        // tells whether the panel itself was hidden.
        EXPECT_TRUE(okno->PanCzasPromocji2->isHidden());
    }
    auto okno = Okno(Czas(1, 8, 1), Czas(5, 20, 0));
    EXPECT_FALSE(okno->PanCzasPromocji2->isHidden());
    EXPECT_EQ(okno->LblCzas1->text(), u"Czas promocji zak:"_s);
    EXPECT_EQ(okno->LblCzas2->text(), u"Czas promocji sp:"_s);
    EXPECT_EQ(okno->LblCzasPromocjiOd2->text(), u"2026-06-01 08:01"_s);

    // The form's widths, widened only where a title would be clipped in this machine's font.
    for (TMHeader* h : {okno->HPromZak, okno->HPromSp}) {
        for (int i = 0; i < h->GetSections().GetCount(); ++i) {
            const TMSection* s = h->GetSections().GetItem(i);
            EXPECT_GE(s->GetWidth(), h->fontMetrics().horizontalAdvance(s->GetTitle()))
                << s->GetName().toStdString();
        }
        for (const auto& [nazwa, szerokosc] :
             {std::pair{u"Towar"_s, 200}, {u"Kod"_s, 100}, {u"HarmNazwa"_s, 200}, {u"CzasPromocji"_s, 230}})
            EXPECT_EQ(h->GetSections().Find(nazwa)->GetWidth(), szerokosc) << nazwa.toStdString();
    }

    const int lp = Kolumna(okno->HPromZak, u"Lp"_s);
    const int towar = Kolumna(okno->HPromZak, u"Towar"_s);
    const int cena = Kolumna(okno->HPromZak, u"Cena"_s);
    const int inna = Kolumna(okno->HPromZak, u"InnaCena"_s);
    EXPECT_EQ(okno->GrPromZak->GetRowCount(), 3);
    // Rows 0 and 1 are both goods 10, so the number and name appear on the first only. Row 2
    // starts goods 11 and gets number 2: the numbering counts goods, not records.
    EXPECT_EQ(okno->GrPromZakGetText(lp, 0), u"1"_s);
    EXPECT_EQ(okno->GrPromZakGetText(towar, 0), u"Towar 10"_s);
    EXPECT_EQ(okno->GrPromZakGetText(towar, 1), QString());
    EXPECT_EQ(okno->GrPromZakGetText(lp, 2), u"2"_s);
    EXPECT_EQ(okno->GrPromZakGetText(cena, 2), QString());
    EXPECT_EQ(okno->GrPromZakGetText(inna, 1), u"2,01"_s);
    QColor tlo, tekst;
    // Row 0 compares 2 with 2.005 and keeps the plain tint; row 1 compares 2 with 2.01 and turns
    // red.
    okno->GrPromZakGetColors(inna, 0, tlo, tekst);
    EXPECT_EQ(tlo, QColor(204, 255, 255));
    okno->GrPromZakGetColors(inna, 1, tlo, tekst);
    EXPECT_EQ(tlo, QColor(255, 136, 136));

    // The sales grid has four lines to a record; the wholesale pair colours the other price.
    EXPECT_EQ(okno->GrPromSp->GetRowCount(), 4);
    const int typ = Kolumna(okno->HPromSp, u"TypCeny"_s);
    const int innaSp = Kolumna(okno->HPromSp, u"InnaCena"_s);
    EXPECT_EQ(okno->GrPromSpGetText(typ, 1), u"Cena hurt."_s);
    EXPECT_EQ(okno->GrPromSpGetText(innaSp, 1), u"3,00"_s);
    EXPECT_EQ(okno->GrPromSpGetText(innaSp, 2), QString());
    EXPECT_EQ(okno->GrPromSpGetText(Kolumna(okno->HPromSp, u"Towar"_s), 1), QString());
    // Row 0 shows the equal pair 5 and 5 yet is red, so the colour depends on the record's other
    // pairs too.
    okno->GrPromSpGetColors(innaSp, 0, tlo, tekst);
    EXPECT_EQ(tlo, QColor(255, 136, 136));

    // Marking one row marks the goods' rows in that grid only; the button counts goods once.
    okno->GrPromZak->OnButtonClick(lp, 0, true);
    EXPECT_TRUE(Zak[1].Wybrany);
    EXPECT_FALSE(Zak[2].Wybrany);
    EXPECT_FALSE(Sp[0].Wybrany);
    // Goods 10 ends up marked in both grids and goods 11 in one: four records, but the caption
    // says 2.
    okno->GrPromSp->OnButtonClick(Kolumna(okno->HPromSp, u"Lp"_s), 0, true);
    okno->UstawStanKontrolek();
    okno->GrPromZak->OnButtonClick(lp, 2, true);
    okno->UstawStanKontrolek();
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"OK"_s).GetText(),
              u"Zapisz (wybranych towarów do usunięcia: 2)"_s);

    // Widths set in the sales grid reach the purchase grid and are what is kept.
    okno->HPromSp->GetSections().Find(u"Towar"_s)->SetWidth(150);
    okno->HPromSp->resizeSection(Kolumna(okno->HPromSp, u"Towar"_s), 150);
    QList<int> uklad;
    // The change was made in the sales header alone; the third value of the layout is the goods
    // column's width.
    okno->PodajUklad(uklad);
    ASSERT_EQ(uklad.size(), 8);
    EXPECT_EQ(uklad[2], 150);
}

TEST_F(PowtorzonePromocje, WynikiIPytania)
{
    // An empty purchase list and a null sales list give 2, the same result as a cancel, with no
    // window script registered.
    EXPECT_EQ(
        PokazPowtorzonePromocje(&Zak, nullptr, &DoUsunieciaZak, &DoUsunieciaSp, u"x"_s, {}, {}, {}, {}, {}),
        2);
    Zak = {Rekord(0, 10, 7, 2, 3), Rekord(1, 11, 8, 2, 3)};
    {
        // Answers are used in order: No for the first OK, Yes for the second.
        TOdpowiedzi odpowiedzi({TxTools::idNo, TxTools::idYes});
        auto okno = Okno({}, {});
        TMStatusButtonBar* bar = okno->PodajStatBar();
        // Nothing marked: the no-goods question; No keeps the dialog open.
        EXPECT_FALSE(okno->ObsluzPrzycisk(&bar->ButtonByName(u"OK"_s), true, true));
        // Yes lets the window close, with modal result 1 for saving.
        EXPECT_TRUE(okno->ObsluzPrzycisk(&bar->ButtonByName(u"OK"_s), true, true));
        EXPECT_EQ(okno->PodajWynikModalny(), 1);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
                  u"Nie wybrano żadnego towaru do usunięcia.\r\nKontynuować zapis harmonogramu?"_s);
        EXPECT_TRUE(DoUsunieciaZak.GetIsEmpty());
    }
    {
        TOdpowiedzi odpowiedzi;
        auto okno = Okno({}, {});
        // Nothing marked: back to editing at once.
        EXPECT_TRUE(okno->ObsluzPrzycisk(&okno->PodajStatBar()->ButtonByName(u"UsunIWroc"_s), true, true));
        EXPECT_EQ(okno->PodajWynikModalny(), 4);
        EXPECT_TRUE(odpowiedzi.Pytania.empty());
    }
    // With goods marked, Anuluj asks before closing. Yes gives result 2, and the marks must not
    // reach the result set.
    TOdpowiedzi odpowiedzi({TxTools::idYes});
    PodczasOkna<TFmQORPowtorzonePromocje>([](TFmQORPowtorzonePromocje& okno) {
        okno.GrPromZak->setFocus();
        okno.UstawZaznaczenie(true, true);
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_EQ(
        PokazPowtorzonePromocje(&Zak, nullptr, &DoUsunieciaZak, &DoUsunieciaSp, u"x"_s, {}, {}, {}, {}, {}),
        2);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              u"W oknie są zaznaczone towary.\r\nCzy na pewno przerwać zapis harmonogramu?"_s);
    EXPECT_TRUE(DoUsunieciaZak.GetIsEmpty());
}

TEST_F(PowtorzonePromocje, ZapamietanaWysokoscZostawiaMiejsceObuSiatek)
{
    // Each opening takes the purchase panel's height kept by the one before, a sales-only one too: both
    // grids must still have room when they are shown together.
    Zak = {Rekord(0, 10, 7, 2, 3)};
    Sp = {Rekord(0, 10, 8, 5, 5)};
    TListaPromocjiTowarow brak;
    int otwarcie = 0;
    // The order is the point: the second opening follows one with both grids, the third has sales
    // only, and the fourth shows both again after it.
    for (TListaPromocjiTowarow* zakupu : {&Zak, &Zak, &brak, &Zak}) {
        ++otwarcie;
        // Starting at -1 makes the height checks fail if the script never ran.
        int wysokoscZak = -1, wysokoscSp = -1;
        TOdpowiedzi odpowiedzi({TxTools::idYes});
        PodczasOkna<TFmQORPowtorzonePromocje>([&](TFmQORPowtorzonePromocje& okno) {
            // Lets pending layout work finish, so the heights read are those the user would see.
            QCoreApplication::processEvents();
            wysokoscZak = okno.PanPromocjeZak->height();
            wysokoscSp = okno.PanPromocjeSp->height();
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        EXPECT_EQ(PokazPowtorzonePromocje(zakupu, &Sp, &DoUsunieciaZak, &DoUsunieciaSp, u"x"_s, Czas(1, 8, 0),
                                          Czas(5, 20, 0), Czas(1, 8, 0), Czas(5, 20, 0), QString()),
                  2);
        EXPECT_GT(wysokoscSp, 50) << "opening " << otwarcie;
        // With the empty purchase list only the sales panel's height matters.
        if (zakupu == &Zak) {
            EXPECT_GT(wysokoscZak, 50) << "opening " << otwarcie;
        }
    }
}

TEST_F(PowtorzonePromocje, WierszSprzedazyZaznaczaSieCalyICzytelnie)
{
    // A sales row is the goods item's four price lines: a click on any of them selects and colours them all.
    Zak = {Rekord(0, 10, 7, 2, 2)};
    Sp = {Rekord(0, 10, 7, 5, 5), Rekord(1, 11, 8, 6, 6)};
    auto okno = Okno(Czas(1, 8, 0), Czas(5, 20, 0));
    // The click below needs real cell positions, so the window is shown and its events are
    // processed first.
    okno->show();
    QCoreApplication::processEvents();
    TMTextGrid* siatka = okno->GrPromSp;
    const int nazwa = Kolumna(okno->HPromSp, u"HarmNazwa"_s);
    // Item views take mouse events on their viewport. Row 6 is the third line of the second
    // record, whose lines are rows 4 to 7.
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {},
                      siatka->visualRect(siatka->model()->index(6, nazwa)).center());
    ASSERT_EQ(siatka->GetRow(), 6);
    QList<int> wybrane;
    for (const QModelIndex& i : siatka->selectionModel()->selectedRows())
        wybrane << i.row();
    // Qt does not promise the order of selected rows, so they are sorted before comparing.
    std::sort(wybrane.begin(), wybrane.end());
    EXPECT_EQ(wybrane, (QList<int>{4, 5, 6, 7}));
    QColor tlo, tekst;
    okno->GrPromSpGetColors(nazwa, 4, tlo, tekst);
    EXPECT_EQ(tlo, QColor(0, 68, 68));
    EXPECT_EQ(tekst, QColor(Qt::white)) << "light text on the dark tint";
    // Cleared so that a text colour left from the selected row cannot pass for this one: row 3
    // belongs to the first record, and its text colour must stay unset.
    tlo = tekst = QColor();
    okno->GrPromSpGetColors(nazwa, 3, tlo, tekst);
    EXPECT_EQ(tlo, QColor(204, 255, 255));
    EXPECT_FALSE(tekst.isValid());
    // The purchase grid follows the same rule: its current row gets white text as well.
    okno->GrPromZak->SetRow(0);
    okno->GrPromZakGetColors(Kolumna(okno->HPromZak, u"HarmNazwa"_s), 0, tlo, tekst);
    EXPECT_EQ(tekst, QColor(Qt::white));
}

} // namespace FmQORPowtorzonePromocjeTest_detail
