/*
 * Drives two list windows, one for plain texts and one for regions, through their own buttons,
 * grid handlers and keys. A test first hands PodczasOkna a callback for the next window of a given
 * type, then calls the function that opens the window and waits for its answer. The order matters,
 * because the opening call does not return until the callback has closed the window. TOdpowiedzi
 * holds the replies for the message boxes in the order they appear and records what was asked, so
 * its list has to match the sequence of clicks.
 */
#include "contractors/QORDaneWojewodztwa.h"
#include "dialogs/ui/FmQORKonfiguracjaListyTekstow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/JezykTestowy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using namespace OknaTestowe;

class ListaTekstow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UstawKatalogUstawien();
        TFmQORKonfiguracjaListyTekstow::Zarejestruj();
    }
    // The list goes in by reference and is the result as well: a true answer means it was replaced
    // by the saved texts. Without a third argument the check is empty and no text counts as in
    // use.
    static bool Edytuj(QStringList& lista, bool edytowalna, const TSprawdzenieUsuwanejNazwy& czyUzywany = {})
    {
        return TQORDaneLogistyczne::PodajEdytorListy()(lista, u"Kurierzy"_s, u"Kurier"_s, czyUzywany,
                                                       edytowalna);
    }
    // Finds the button by its fixed name, not its caption, so the tests do not depend on the
    // language in use.
    static void Kliknij(TFmQORKonfiguracjaListyTekstow& okno, const char* przycisk)
    {
        okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
};

// Follows three additions to a list of two. The blank text is dropped, " In;Post " loses its
// semicolon and outer blanks, and the second UPS is kept, which gives four texts.
TEST_F(ListaTekstow, AddedTextsLoseBlanksAndSemicolonsAndDuplicatesStay)
{
    QStringList lista{u"UPS"_s, u"dhl"_s};
    TOdpowiedzi odpowiedzi({TxTools::idYes});
    PodczasOkna<TFmQORKonfiguracjaListyTekstow>([](TFmQORKonfiguracjaListyTekstow& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Kurierzy"_s);
        EXPECT_EQ(okno.PodajTeksty(), (QStringList{u"dhl"_s, u"UPS"_s})) << "sorted without regard to case";
        EXPECT_EQ(okno.GrTeksty->GetRowCount(), 3) << "the add row";
        for (const QString& t : {u"   "_s, u" In;Post "_s, u"UPS"_s})
            okno.DodajTekst(t);
        // New texts stand at the end in the order they were added; nothing is sorted again while
        // the window is open.
        EXPECT_EQ(okno.PodajTeksty(), (QStringList{u"dhl"_s, u"UPS"_s, u"InPost"_s, u"UPS"_s}));
        Kliknij(okno, "OK");
    });
    EXPECT_TRUE(Edytuj(lista, true));
    // Saving sorts once more without regard to case. A plain comparison would put dhl last, since
    // capitals come before small letters.
    EXPECT_EQ(lista, (QStringList{u"dhl"_s, u"InPost"_s, u"UPS"_s, u"UPS"_s}));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Czy na pewno zapisać?"_s);
}

TEST_F(ListaTekstow, TheDeleteCheckKeepsATextInUseAndShowsItsMessage)
{
    QStringList lista{u"Kurier A"_s, u"Kurier B"_s};
    // True means the name is in use and must stay; the text put into komunikat is then shown to
    // the user. For a free name komunikat is left alone.
    auto czyUzywany = [](const QString& t, QString& komunikat) {
        if (t != u"Kurier A"_s)
            return false;
        komunikat = u"Kurier A jest używany przez 3 kontrahentów"_s;
        return true;
    };
    // The replies in turn: yes to deleting the first text, OK on the in-use message, yes to
    // deleting the second, yes to dropping the changes.
    TOdpowiedzi odpowiedzi({TxTools::idYes, TxTools::idOK, TxTools::idYes, TxTools::idYes});
    PodczasOkna<TFmQORKonfiguracjaListyTekstow>([](TFmQORKonfiguracjaListyTekstow& okno) {
        okno.GrTeksty->SetRow(0);
        Kliknij(okno, "Usun");
        EXPECT_EQ(okno.PodajTeksty().size(), 2) << "in use, kept";
        okno.GrTeksty->SetRow(1);
        Kliknij(okno, "Usun");
        EXPECT_EQ(okno.PodajTeksty(), QStringList{u"Kurier A"_s});
        Kliknij(okno, "Anuluj");
    });
    // The window had already removed the second text when it was cancelled, so this shows that it
    // works on its own copy of the list.
    EXPECT_FALSE(Edytuj(lista, true, czyUzywany));
    EXPECT_EQ(lista.size(), 2) << "Cancel leaves the caller's list";
    ASSERT_EQ(odpowiedzi.Pytania.size(), 4u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Czy na pewno usunąć : Kurier A?"_s);
    EXPECT_EQ(odpowiedzi.Pytania[1].Tekst, u"Kurier A jest używany przez 3 kontrahentów"_s);
    EXPECT_EQ(odpowiedzi.Pytania[3].Tekst, u"Czy na pewno anulować wprowadzone zmiany?"_s);
}

// Two windows in turn: the first is read-only and can just be cancelled, the second is editable
// but saved untouched. Both answer false, so a caller can take true to mean that there is
// something new to store.
TEST_F(ListaTekstow, ANonEditableListOnlyShowsAndAnUnchangedSaveAnswersNo)
{
    QStringList lista{u"Poczta"_s};
    PodczasOkna<TFmQORKonfiguracjaListyTekstow>([](TFmQORKonfiguracjaListyTekstow& okno) {
        EXPECT_EQ(okno.GrTeksty->GetRowCount(), 1) << "no add row";
        EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"OK"_s).isEnabled());
        EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"Usun"_s).isEnabled());
        Kliknij(okno, "Anuluj");
    });
    EXPECT_FALSE(Edytuj(lista, false));
    PodczasOkna<TFmQORKonfiguracjaListyTekstow>(
        [](TFmQORKonfiguracjaListyTekstow& okno) { Kliknij(okno, "OK"); });
    EXPECT_FALSE(Edytuj(lista, true));
}

// The add row is green, lime while it is the current row; the texts keep the grid's colours.
TEST_F(ListaTekstow, TheAddRowIsGreenAndLimeWhileCurrent)
{
    TFmQORKonfiguracjaListyTekstow okno(nullptr, {}, true, {u"DPD"_s});
    // Asks the grid's colour handler directly, without painting. The text colour starts out
    // invalid, and it stays so when the handler leaves the grid's own colour in place.
    auto kolor = [&](int wiersz) {
        QColor tlo, tekst;
        okno.GrTeksty->OnGetColors(0, wiersz, tlo, tekst);
        return tekst;
    };
    // Row 0 holds the single text and row 1 is the add row, so moving the current row from 0 to 1
    // changes the add row's colour alone.
    okno.GrTeksty->SetRow(0);
    EXPECT_FALSE(kolor(0).isValid());
    EXPECT_EQ(kolor(1), QColor(0, 0x80, 0));
    okno.GrTeksty->SetRow(1);
    EXPECT_EQ(kolor(1), QColor(0, 0xFF, 0));
}

} // namespace

namespace
{

using namespace OknaTestowe;

class ListaWojewodztw : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UstawKatalogUstawien();
        TFmQORKonfiguracjaListyWojewodztw::Zarejestruj();
    }
    // Passes no title, item name or check; the window supplies its own title, which the first test
    // below confirms.
    static bool Edytuj(QStringList& lista)
    {
        return TQORDaneWojewodztwa::PodajEdytorWojewodztw()(lista, QString(), QString(), {}, true);
    }
};

TEST_F(ListaWojewodztw, TextsChangeInPlaceAndTheCloseBoxAsksBeforeDroppingChanges)
{
    QStringList lista{u"śląskie"_s, u"mazowieckie"_s};
    // One reply for each close: the first no keeps the window, the second yes lets it go.
    TOdpowiedzi odpowiedzi({TxTools::idNo, TxTools::idYes});
    bool otwarte = false;
    PodczasOkna<TFmQORKonfiguracjaListyWojewodztw>([&](TFmQORKonfiguracjaListyWojewodztw& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Konfiguracja listy województw"_s);
        EXPECT_EQ(okno.PodajStatBar()->FindButton(u"Dodaj"_s), nullptr);
        // The arguments are column, row and text. After sorting, row 0 is mazowieckie; row 2, just
        // past the two regions, is the add row, so text accepted there becomes a new region.
        okno.GrTeksty->OnAcceptText(0, 0, u" Mazowieckie; "_s, -1);
        okno.GrTeksty->OnAcceptText(0, 2, u"pomorskie"_s, -1);
        EXPECT_EQ(okno.PodajTeksty(), (QStringList{u"Mazowieckie"_s, u"śląskie"_s, u"pomorskie"_s}));
        okno.close();
        // Noted in a variable outside the callback, since the window can no longer be asked once
        // the opening call has returned.
        otwarte = okno.isVisible();
        okno.close();
    });
    EXPECT_FALSE(Edytuj(lista));
    EXPECT_TRUE(otwarte) << "No keeps the window open";
    EXPECT_EQ(lista.size(), 2);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Uwaga zmiany"_s);
}

// The delete question names the region without a colon; the close box while a region is being typed takes
// the text and asks the cancel question.
TEST_F(ListaWojewodztw, TheDeleteQuestionAndTheCloseBoxWhileTyping)
{
    QStringList lista{u"śląskie"_s, u"mazowieckie"_s};
    TOdpowiedzi odpowiedzi({TxTools::idNo, TxTools::idNo, TxTools::idYes});
    bool otwarte = false;
    PodczasOkna<TFmQORKonfiguracjaListyWojewodztw>([&](TFmQORKonfiguracjaListyWojewodztw& okno) {
        okno.GrTeksty->SetRow(0);
        okno.PodajStatBar()->ButtonByName(u"Usun"_s).DoClick();
        okno.GrTeksty->SetRow(2);
        const QString wpisany = u"pomorskie"_s;
        // Opens the cell editor with the text already in it, which leaves the add row in the
        // middle of typing. As the deletion was refused, this text is the one change that can make
        // the close box ask.
        ASSERT_TRUE(okno.GrTeksty->ShowEditor(&wpisany));
        okno.close();
        otwarte = okno.isVisible();
        okno.close();
    });
    EXPECT_FALSE(Edytuj(lista));
    EXPECT_TRUE(otwarte) << "No keeps the window open";
    ASSERT_EQ(odpowiedzi.Pytania.size(), 3u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Czy na pewno usunąć mazowieckie?"_s);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Usuwanie pozycji"_s);
    EXPECT_EQ(odpowiedzi.Pytania[1].Tekst, u"Czy na pewno anulować wprowadzone zmiany?"_s);
    EXPECT_EQ(odpowiedzi.Pytania[1].Tytul, u"Uwaga zmiany"_s);
    EXPECT_EQ(lista, (QStringList{u"śląskie"_s, u"mazowieckie"_s}));
}

// Blanks leave a region's old name and renaming a region in use is not checked: only deleting asks.
TEST_F(ListaWojewodztw, BlanksKeepTheNameAndOnlyDeletingAsksTheCheck)
{
    QStringList lista{u"opolskie"_s, u"lubuskie"_s};
    QStringList sprawdzone;
    // Reports each name as in use and records it, so the test can tell both whether the check was
    // asked and with which name.
    const TSprawdzenieUsuwanejNazwy czyUzywany = [&](const QString& nazwa, QString& komunikat) {
        sprawdzone << nazwa;
        komunikat = u"W użyciu"_s;
        return true;
    };
    TOdpowiedzi odpowiedzi({TxTools::idYes, TxTools::idOK, TxTools::idYes});
    PodczasOkna<TFmQORKonfiguracjaListyWojewodztw>([&](TFmQORKonfiguracjaListyWojewodztw& okno) {
        // Rows follow the sorted order: 0 is lubuskie, which the blanks leave as it was, and 1 is
        // opolskie, which gets its capital letter.
        okno.GrTeksty->OnAcceptText(0, 0, u"   "_s, -1);
        okno.GrTeksty->OnAcceptText(0, 1, u"Opolskie"_s, -1);
        EXPECT_EQ(okno.PodajTeksty(), (QStringList{u"lubuskie"_s, u"Opolskie"_s}));
        EXPECT_TRUE(sprawdzone.isEmpty());
        okno.GrTeksty->SetRow(1);
        okno.PodajStatBar()->ButtonByName(u"Usun"_s).DoClick();
        // The check receives the name as it now stands in the window, not the one the caller
        // passed in.
        EXPECT_EQ(sprawdzone, QStringList{u"Opolskie"_s});
        EXPECT_EQ(okno.PodajTeksty().size(), 2);
        okno.PodajStatBar()->ButtonByName(u"Zapisz"_s).DoClick();
    });
    EXPECT_TRUE(TFmQORKonfiguracjaListyWojewodztw::KonfigurujListeWojewodztw(lista, true, czyUzywany));
    EXPECT_EQ(lista, (QStringList{u"lubuskie"_s, u"Opolskie"_s}));
}

// Not editable: no add row, no editors, nothing to save or delete (Del included), Esc closes with no; the
// four field buttons take their texts from the window's own section too.
TEST_F(ListaWojewodztw, ANonEditableListOnlyShowsAndTheFieldButtonsAreTranslated)
{
    const TJezykTestowy jezyk("QorWyDok_FQorKLW_001\tStatBarButtonsPrevCtrlText\tWstecz\n"
                              "QorWyDok_FQorKLW_001\tStatBarButtonsCtrlEnteText\tCtrl pole\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    QStringList lista{u"opolskie"_s};
    // This reply is there to stay unused: the test ends by checking that no question was asked.
    TOdpowiedzi odpowiedzi({TxTools::idYes});
    PodczasOkna<TFmQORKonfiguracjaListyWojewodztw>([](TFmQORKonfiguracjaListyWojewodztw& okno) {
        TMStatusButtonBar* bar = okno.PodajStatBar();
        EXPECT_EQ(bar->ButtonByName(u"PrevCtrl"_s).GetText(), u"Wstecz"_s);
        EXPECT_EQ(bar->ButtonByName(u"CtrlEnter"_s).GetText(), u"Ctrl pole"_s);
        EXPECT_EQ(okno.GrTeksty->GetRowCount(), 1) << "no add row";
        EXPECT_EQ(okno.GrTeksty->OnGetEditStyle(0, 0), int(TMTextGrid::esNone));
        EXPECT_FALSE(bar->ButtonByName(u"Zapisz"_s).isEnabled());
        EXPECT_FALSE(bar->ButtonByName(u"Usun"_s).isEnabled());
        okno.GrTeksty->SetRow(0);
        // Calls the handler itself, going past the disabled button, because a key can ask for the
        // deletion as well. It has to refuse on its own.
        EXPECT_FALSE(okno.ObsluzPrzycisk(bar->FindButton(u"Usun"_s), true, true));
        Klawisz(&okno, Qt::Key_Escape);
    });
    EXPECT_FALSE(TFmQORKonfiguracjaListyWojewodztw::KonfigurujListeWojewodztw(lista, false, {}));
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(lista, QStringList{u"opolskie"_s});
}

} // namespace
