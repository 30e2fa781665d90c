/*
 * Checks the window that puts a code pattern together from components, each with a kind, a length
 * and in some cases a constant text. Tests change the components through the grid's handlers,
 * through real keys and buttons, or on the record before the window opens. The window turns them
 * into the pattern in EdDefinicja and the total length in EdDlugosc, and F2 runs the checks and
 * saves. Stored results are read back by id through a new data module or counted in the table.
 */
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/ui/FmQORFormularzDefinicjiKodu.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// Columns of the components grid: 0 Lp, 1 Rodzaj, 2 Dlugosc, 3 Tekst.
class FormularzDefinicjiKoduTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        // A skip in the base does not end this method, so it has to be asked for before the rights
        // are set.
        if (IsSkipped())
            return;
        ZPrawami({1});
    }
    // Gives an empty definition for the default -1 and a loaded one for an id from 0 up.
    auto Definicja(int id = -1)
    {
        auto d = TDmQORWDBase::Utworz<TDmQORDefinicjaKodu>(nullptr, &W());
        if (id >= 0)
            d->Wczytaj(id);
        return d;
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzDefinicjiKoduTest);

TEST_P(FormularzDefinicjiKoduTest, ComponentsBuildThePatternAndAreSaved)
{
    auto d = Definicja();
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzDefinicjiKodu>(*d, [](TFmQORFormularzDefinicjiKodu& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowa definicja kodu"_s);
        EXPECT_EQ(okno.EdDlugosc->text(), u"0"_s);
        // The grid of a definition without components still has one row when the user may edit;
        // without right 1 the count is 0, as the last test here shows.
        EXPECT_EQ(okno.GrSkladniki->GetRowCount(), 1);
        // A new first component is the goods code with length 4, hence KKKK. The second one starts
        // with a single unknown character, shown as a question mark.
        okno.DodajNowySkladnik();
        EXPECT_EQ(okno.EdDefinicja->text(), u"KKKK"_s);
        okno.DodajNowySkladnik();
        EXPECT_EQ(okno.EdDefinicja->text(), u"KKKK?"_s);
        // The second: constant digits 29, then the goods code of 5 and a price in grosze of 5.
        okno.GrSkladnikiAcceptText(1, 1, QString(), 2);
        // The arguments are column, row, text and list index. The kind column is given the index
        // with an empty text, the other columns a text with -1.
        okno.GrSkladnikiAcceptText(2, 1, u"2"_s, -1);
        okno.GrSkladnikiAcceptText(3, 1, u"29"_s, -1);
        okno.GrSkladnikiAcceptText(2, 0, u"5"_s, -1);
        okno.DodajNowySkladnik();
        okno.GrSkladnikiAcceptText(1, 2, QString(), 3);
        okno.GrSkladnikiAcceptText(2, 2, u"5"_s, -1);
        // The button acts on the current row, so the constant's row is made current first. Moving
        // it up turns KKKKK29GGGGG into 29KKKKKGGGGG, and the lengths 2 + 5 + 5 give the 12
        // checked below.
        okno.GrSkladniki->SetCell(1, 1);
        okno.ObsluzPrzycisk(okno.PodajStatBar()->FindButton(u"WGore"_s), true, true);
        EXPECT_EQ(okno.EdDefinicja->text(), u"29KKKKKGGGGG"_s);
        EXPECT_EQ(okno.EdDlugosc->text(), u"12"_s);
        okno.EdNazwa->setText(u"Ważony z ceną"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    ASSERT_GT(d->PodajId(), 0);
    EXPECT_EQ(Definicja(d->PodajId())->PodajWzorzec(), u"29KKKKKGGGGG"_s);
}

TEST_P(FormularzDefinicjiKoduTest, CellsRefuseWhatDoesNotFit)
{
    auto d = Definicja();
    OknaTestowe::TOdpowiedzi odpowiedzi;
    Edytuj<TFmQORFormularzDefinicjiKodu>(*d, [&](TFmQORFormularzDefinicjiKodu& okno) {
        okno.DodajNowySkladnik();
        struct TDlugosc {
            const char* Tekst;
            int Wynik;
        };
        // A length of 31, 0 or a letter leaves the 4 of the new component as it was, while 30 is
        // taken. These refusals are silent, as the empty Pytania further down confirms.
        for (const TDlugosc p : {TDlugosc{"31", 4}, {"0", 4}, {"x", 4}, {"30", 30}}) {
            okno.GrSkladnikiAcceptText(2, 0, QString::fromLatin1(p.Tekst), -1);
            EXPECT_EQ(d->PodajDlugoscSkladnika(0), p.Wynik) << p.Tekst;
        }
        okno.GrSkladnikiAcceptText(2, 0, u"28"_s, -1);
        // Three steps up from 28 would make 31, but the value stops at 29, one below the greatest
        // length that can be typed.
        for (int i = 0; i < 3; ++i)
            okno.GrSkladnikiButtonClick(0, true);
        EXPECT_EQ(d->PodajDlugoscSkladnika(0), 29);
        okno.DodajNowySkladnik();
        okno.GrSkladnikiAcceptText(1, 1, QString(), 2);
        okno.GrSkladnikiAcceptText(2, 1, u"3"_s, -1);
        // The component is 3 long, so 12345 is cut to 123 without a message. A letter among the
        // digits is treated differently: it brings the message and the whole text is refused.
        okno.GrSkladnikiAcceptText(3, 1, u"12345"_s, -1);
        EXPECT_EQ(d->PodajTekstSkladnika(1), u"123"_s);
        EXPECT_TRUE(odpowiedzi.Pytania.empty());
        okno.GrSkladnikiAcceptText(3, 1, u"1A"_s, -1);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"W tym polu można używać tylko liczb."_s);
        EXPECT_EQ(d->PodajTekstSkladnika(1), u"123"_s);
        // Typed, the cell takes no more digits than the component is long: what it shows is what it keeps.
        okno.GrSkladniki->setFocus();
        okno.GrSkladniki->SetCell(3, 1);
        // The first key opens the cell's editor and becomes its first character. The rest goes to
        // the widget that then has the focus, and 98765 stops at 987 because the component is 3
        // long.
        QTest::keyClicks(okno.GrSkladniki, u"9"_s);
        ASSERT_TRUE(okno.GrSkladniki->GetEditing());
        QTest::keyClicks(QApplication::focusWidget(), u"8765"_s);
        auto* edytor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(edytor, nullptr);
        EXPECT_EQ(edytor->text(), u"987"_s);
        // Closing the editor this way hands its text to the record, which the next line reads.
        okno.GrSkladniki->HideEditorNoMove();
        EXPECT_EQ(d->PodajTekstSkladnika(1), u"987"_s);
    });
}

// The length cell steps with its spin buttons, the kind is chosen from its list without typing, and the
// controls grow with the window while the length keeps to its right edge.
TEST_P(FormularzDefinicjiKoduTest, SpinButtonsAFixedKindListAndControlsThatGrow)
{
    auto d = Definicja();
    OknaTestowe::TOdpowiedzi odpowiedzi;
    Edytuj<TFmQORFormularzDefinicjiKodu>(*d, [&](TFmQORFormularzDefinicjiKodu& okno) {
        okno.DodajNowySkladnik();
        TMTextGrid& grid = *okno.GrSkladniki;
        grid.SetCell(2, 0);
        ASSERT_TRUE(grid.ShowEditor());
        auto* wGore = grid.GetEditor()->findChild<QToolButton*>(u"PrzyciskWGore"_s);
        auto* wDol = grid.GetEditor()->findChild<QToolButton*>(u"PrzyciskWDol"_s);
        ASSERT_TRUE(wGore != nullptr && wDol != nullptr);
        // Each click reaches the record and the pattern at once, with the editor still open: 4
        // goes to 5, and two steps down give 3.
        wGore->click();
        EXPECT_EQ(d->PodajDlugoscSkladnika(0), 5);
        EXPECT_EQ(okno.EdDefinicja->text(), u"KKKKK"_s);
        wDol->click();
        wDol->click();
        EXPECT_EQ(d->PodajDlugoscSkladnika(0), 3);
        // The length is already in the record, so the editor can be dropped without accepting its
        // text again.
        grid.DiscardEditor();

        grid.SetCell(1, 0);
        ASSERT_TRUE(grid.ShowEditor());
        auto* lista = grid.GetEditor()->findChild<QComboBox*>(u"ListaKomorki"_s);
        ASSERT_NE(lista, nullptr);
        EXPECT_FALSE(lista->isEditable());
        EXPECT_EQ(lista->currentText(), u"Kod towaru"_s);
        // The choice is taken when the editor closes, so the record is read after
        // HideEditorNoMove. The position in the list equals the kind's number, here 3.
        lista->setCurrentIndex(3);
        grid.HideEditorNoMove();
        EXPECT_EQ(d->PodajRodzajSkladnika(0), 3);

        // Titles centred over the cells' own alignment.
        TMSections& sekcje = okno.HSkladniki->GetSections();
        for (int i = 0; i < sekcje.GetCount(); ++i)
            EXPECT_EQ(okno.HSkladniki->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                      int(Qt::AlignCenter));
        // The mask removes the vertical bits, which would otherwise make the comparison depend on
        // how the cell is aligned vertically.
        EXPECT_EQ(sekcje.Find(u"Dlugosc"_s)->GetAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(sekcje.Find(u"Rodzaj"_s)->GetAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

        // The layout is worked out once the window is shown and its events have run, so the sizes
        // to compare with are taken after that.
        okno.show();
        QApplication::processEvents();
        const int nazwa = okno.EdNazwa->width();
        const QSize siatka = grid.size();
        // Distance from the right edge of the length field to the right edge of the window. mapTo
        // is used because x() would be relative to the field's own parent.
        auto odPrawej = [&] {
            return okno.width() - okno.EdDlugosc->mapTo(&okno, QPoint(okno.EdDlugosc->width(), 0)).x();
        };
        const int margines = odPrawej();
        okno.resize(okno.width() + 200, okno.height() + 100);
        QApplication::processEvents();
        EXPECT_EQ(okno.EdNazwa->width(), nazwa + 200);
        EXPECT_EQ(grid.width(), siatka.width() + 200);
        EXPECT_EQ(grid.height(), siatka.height() + 100);
        EXPECT_EQ(odPrawej(), margines);
    });
}

TEST_P(FormularzDefinicjiKoduTest, ChecksBeforeSavingStopIt)
{
    struct TPrzypadek {
        std::vector<std::pair<int, int>> Skladniki;
        const char* Komunikat;
    };
    // In the pairs the kind comes first, then the length. The first case repeats the goods code,
    // kind 0, and has prices of kinds 3 and 4, so its message names both faults; the second has no
    // goods code, and the third has no components at all.
    const TPrzypadek przypadki[] = {
        {{{0, 4}, {0, 4}, {3, 2}, {4, 2}}, "składnik cen,  kodu towaru"},
        {{{1, 4}}, "brak składnika z kodem towaru"},
        {{}, "Składnik o zerowej długości"},
    };
    for (const TPrzypadek& p : przypadki) {
        auto d = Definicja();
        d->UstawNazwe(u"D"_s);
        for (const auto& [rodzaj, dlugosc] : p.Skladniki)
            d->DodajSkladnik(rodzaj, dlugosc);
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        // The window is asked from inside the lambda whether it stayed open, as after Edytuj it is
        // closed in any case.
        bool otwarte = false;
        Edytuj<TFmQORFormularzDefinicjiKodu>(*d, [&](TFmQORFormularzDefinicjiKodu& okno) {
            OknaTestowe::Klawisz(&okno, Qt::Key_F2);
            otwarte = okno.isVisible();
        });
        EXPECT_TRUE(otwarte) << p.Komunikat;
        // The refusal is looked for in the last message, since the saving question may stand
        // before it.
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_TRUE(odpowiedzi.Pytania.back().Tekst.contains(QString::fromUtf8(p.Komunikat)))
            << odpowiedzi.Pytania.back().Tekst.toStdString();
        EXPECT_EQ(Liczba(u"select count(*) from DefinicjaKodu"_s), 0);
    }
    ZPrawami({});
    auto d = Definicja();
    Edytuj<TFmQORFormularzDefinicjiKodu>(*d, [](TFmQORFormularzDefinicjiKodu& okno) {
        EXPECT_FALSE(okno.EdNazwa->isEnabled());
        EXPECT_EQ(okno.GrSkladniki->GetRowCount(), 0);
    });
}

} // namespace
