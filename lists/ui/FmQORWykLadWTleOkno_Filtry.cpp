/*
 * Keeps the strip of filter buttons above the grid in step with the list's filters and turns what
 * the user does there into new filter values and reloads. UstawPrzyciskiFiltrow stamps a button
 * with Tag, the filter's index, and Tag2, the field within that filter; the handlers go back from
 * button to filter through FiltrPrzycisku. A finished choice is stored in the filter, saved with
 * ZapiszFiltry and followed by PrzeladujWykaz, while typing plans a delayed reload instead. A
 * filter for which CzyNarzucony holds is shown but its clicks, menu, closing and editing are
 * refused.
 */
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/ui/FmQORWykLadWTleFiltry.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>

namespace FmQORWykLadWTleOkno_Filtry_detail
{
// The filters' key codes are those of the platform the settings come from: Enter is 13.
int KodKlawiszaFiltra(int klawisz)
{
    // Return and the keypad's Enter are two different Qt keys; both become 13, and other codes
    // pass unchanged.
    return klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter ? 13 : klawisz;
}
} // namespace FmQORWykLadWTleOkno_Filtry_detail
using namespace FmQORWykLadWTleOkno_Filtry_detail;

void TFmQORWykLadWTleOkno::UtworzPanelFiltrow()
{
    FiltPan->ButtonSpacingX = 4;
    FiltPan->ButtonSpacingY = 4;
    FiltPan->OnFilterButtonClick = [this](TMFilterButton* p) { FiltPanFilterButtonClick(p); };
    // The panel asks for menu items one index at a time. A button without a filter, or with an
    // imposed one, answers that there is none, so no menu can change an imposed value.
    FiltPan->OnGetBtnMenuItem = [this](TMFilterButton* p, int n, bool& jest, QString& tekst, int& id) {
        TQORWykLadWTle_Filtr* f = FiltrPrzycisku(p);
        jest = f && !f->CzyNarzucony() && f->PodajPozycje(p->Tag2, n, id, tekst, FLista);
    };
    FiltPan->OnBtnMenuItemClick = [this](TMFilterButton* p, int id) { FiltPanBtnMenuItemClick(p, id); };
    FiltPan->OnFilterButtonClose = [this](TMFilterButton* p) { FiltPanFilterButtonClose(p); };
    FiltPan->OnFilterButtonEdit = [this](TMFilterButton* p, int z, QString& t) {
        FiltPanFilterButtonEdit(p, z, t);
    };
    FiltPan->OnGetNextFilterEditOnKey = [this](int& pozycja, int klawisz) {
        return FiltPanGetNextFilterEditOnKey(pozycja, klawisz);
    };
    TMFilterButton* filtry = FiltTools->AddButton();
    filtry->setObjectName(QStringLiteral("PokazFiltry"));
    filtry->SetCaption(QStringLiteral("Filtry"));
    filtry->SetShortCutText(QStringLiteral("F12"));
    filtry->SetHint(QStringLiteral("Pokaż wszystkie filtry"));
    filtry->SetCloseBox(false);
    FiltTools->OnFilterButtonClick = [this](TMFilterButton* p) {
        if (p->objectName() == QLatin1String("PokazFiltry"))
            PokazMenedzeraFiltrow();
    };
}

// Tag is checked against the filter list as it is now, because the buttons are rebuilt separately
// from it. Callers must expect null, also for a null button.
TQORWykLadWTle_Filtr* TFmQORWykLadWTleOkno::FiltrPrzycisku(const TMFilterButton* przycisk) const
{
    const TQORWykLadWTle_ListaFiltrow& filtry = FLista.PodajUstawienia().PodajFiltry();
    return przycisk && przycisk->Tag >= 0 && przycisk->Tag < filtry.PodajLiczbe()
               ? filtry.Podaj(przycisk->Tag)
               : nullptr;
}

// Rebuilds the strip by walking the filters' items and the existing buttons together, b being the
// next button to match. With odswiezFiltry the filters are refreshed first; bezStanu leaves out
// the final update of the status bar buttons.
void TFmQORWykLadWTleOkno::UstawPrzyciskiFiltrow(bool odswiezFiltry, bool bezStanu)
{
    const TQORWykLadWTle_ListaFiltrow& filtry = FLista.PodajUstawienia().PodajFiltry();
    FiltPan->BeginUpdate();
    try {
        int b = 0;
        for (int f = 0; f < filtry.PodajLiczbe(); ++f) {
            TQORWykLadWTle_Filtr* filtr = filtry.Podaj(f);
            if (odswiezFiltry)
                filtr->Odswiez(FLista);
            // A filter can give several buttons; the loop ends when PodajOpisPanelu refuses item
            // n. The filter may change pole, so Tag2 keeps pole and not n.
            for (int n = 0;; ++n) {
                int pole = n;
                quint16 skrot = 0;
                QString obrazek, opis, tekst, podpowiedz;
                bool zamykany = false, edytowalny = false;
                if (!filtr->PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany,
                                            edytowalny))
                    break;
                // A button that still stands for this item is kept and updated in place.
                while (b < FiltPan->GetCount() &&
                       !(FiltPan->GetButton(b)->Tag == f && FiltPan->GetButton(b)->Tag2 == pole))
                    FiltPan->DeleteButton(b);
                // The loop above has dropped the buttons that came before the matching one. With
                // buttons (0,0), (0,1), (1,0) and filter 0 now giving just field 1, the first goes
                // and the other two stay. Without a match the rest of the strip is deleted and a
                // new button is added here.
                TMFilterButton* p = b < FiltPan->GetCount() ? FiltPan->GetButton(b) : FiltPan->AddButton();
                const bool narzucony = filtr->CzyNarzucony();
                p->SetShortCutText(TQORWykLadWTle_Filtr::SkrotNaTekst(skrot));
                p->SetPictureName(obrazek);
                p->SetCaption(opis);
                // The button being edited keeps its text, or a rebuild after a delayed reload
                // would overwrite what the user is typing.
                if (FiltPan->GetEditedButton() != p)
                    p->SetText(tekst);
                p->SetHint(podpowiedz);
                p->SetCloseBox(zamykany && !narzucony);
                p->SetEditable(edytowalny && !narzucony);
                p->SetMinTextSpace(edytowalny && !narzucony ? TQORBazaDanych::SkalujOdleglosc(40) : 0);
                p->Tag = f;
                p->Tag2 = pole;
                ++b;
            }
        }
        // Buttons past the last item belong to filters or fields that are gone.
        while (FiltPan->GetCount() > b)
            FiltPan->DeleteButton(b);
    } catch (...) {
        // BeginUpdate must be paired even when a filter throws, or the panel would stay in its
        // updating state.
        FiltPan->EndUpdate();
        throw;
    }
    FiltPan->EndUpdate();
    // The number of buttons may have changed, so the height is worked out after the rebuild.
    UstawWysokoscFiltrow();
    if (!bezStanu)
        UstawStanKontrolek();
}

// Fits the filter area to its buttons within limits. Sizes are set just when they differ, since
// this also runs from resizeEvent and a new fixed size can bring another resize.
void TFmQORWykLadWTleOkno::UstawWysokoscFiltrow()
{
    const int narzedzia = FiltTools->GetCount() > 0
                              ? FiltTools->GetButton(0)->PreferredWidth() + 2 * FiltTools->ButtonSpacingX
                              : TQORBazaDanych::SkalujOdleglosc(74);
    if (FiltTools->width() != narzedzia)
        FiltTools->setFixedWidth(narzedzia);
    // A list with no filters to offer and none active keeps h at 0, which leaves the height of
    // BvGora alone.
    int h = 0;
    if (FLista.CzyMaFiltry() || FLista.PodajUstawienia().PodajFiltry().PodajLiczbe() > 0) {
        const int a =
            std::max(FiltPan->NeedsHeightForFilterButtons(1), FiltTools->NeedsHeightForFilterButtons(0));
        // Taking the maximum with a keeps the upper bound from falling below the lower one, as
        // std::clamp requires. With needs of 30 for 1, 34 for the tools, 80 for 3 and 110 for 0, a
        // is 34, m is 80 and h becomes 80.
        const int m = std::max(FiltPan->NeedsHeightForFilterButtons(3), a);
        h = std::clamp(FiltPan->NeedsHeightForFilterButtons(0), a, m);
    }
    const int wysokosc = h + BvGora->height();
    if (PanGora->height() != wysokosc)
        PanGora->setFixedHeight(wysokosc);
}

// A new width can change how much height the buttons need.
void TFmQORWykLadWTleOkno::resizeEvent(QResizeEvent* zdarzenie)
{
    TFmQORWDDlgBase::resizeEvent(zdarzenie);
    UstawWysokoscFiltrow();
}

// Gives the first button whose filter has the identifier 9999, the one GrTabelaKeyPress types
// into, or null when the strip has none.
TMFilterButton* TFmQORWykLadWTleOkno::ZnajdzPrzyciskSzukania() const
{
    for (int i = 0; i < FiltPan->GetCount(); ++i)
        if (const TQORWykLadWTle_Filtr* f = FiltrPrzycisku(FiltPan->GetButton(i));
            f && f->PodajIdentyfikator() == 9999)
            return FiltPan->GetButton(i);
    return nullptr;
}

// Common end of a click and a menu choice. The filters are not refreshed on this reload, as their
// values were just set.
void TFmQORWykLadWTleOkno::PoZmianieFiltra(int pozycja)
{
    ZapiszFiltry(FLista.PodajUstawienia().PodajFiltry(), FLista.PodajKluczRejestru(), pozycja);
    PokazKontrolke(GrTabela);
    PrzeladujWykaz(false);
}

void TFmQORWykLadWTleOkno::FiltPanFilterButtonClick(TMFilterButton* przycisk)
{
    TQORWykLadWTle_Filtr* f = FiltrPrzycisku(przycisk);
    if (!f || f->CzyNarzucony())
        return;
    int id = 0;
    QString opis;
    // Asking for item 0 tells whether the field has a menu. If so, the choice comes back through
    // FiltPanBtnMenuItemClick; if not, the click itself changes the filter.
    if (f->PodajPozycje(przycisk->Tag2, 0, id, opis, FLista)) {
        przycisk->DoShowMenu();
        return;
    }
    if (f->Kliknij(przycisk->Tag2, FLista))
        PoZmianieFiltra(przycisk->Tag);
}

void TFmQORWykLadWTleOkno::FiltPanBtnMenuItemClick(TMFilterButton* przycisk, int id)
{
    TQORWykLadWTle_Filtr* f = FiltrPrzycisku(przycisk);
    if (f && !f->CzyNarzucony() && f->UstawWartosc(przycisk->Tag2, id))
        PoZmianieFiltra(przycisk->Tag);
}

void TFmQORWykLadWTleOkno::FiltPanFilterButtonClose(TMFilterButton* przycisk)
{
    TQORWykLadWTle_Filtr* f = FiltrPrzycisku(przycisk);
    if (!f || f->CzyNarzucony())
        return;
    if (!f->Wyczysc(przycisk->Tag2)) {
        FiltPan->CancelEdit(true);
        return;
    }
    // The same steps as PoZmianieFiltra, with the edit ended between saving and moving to the
    // grid.
    ZapiszFiltry(FLista.PodajUstawienia().PodajFiltry(), FLista.PodajKluczRejestru(), przycisk->Tag);
    FiltPan->CancelEdit(false);
    PokazKontrolke(GrTabela);
    PrzeladujWykaz(false);
}

// Follows one edit from opening to its end. Typing changes the filter at once but reloads late;
// accepting saves it.
void TFmQORWykLadWTleOkno::FiltPanFilterButtonEdit(TMFilterButton* przycisk, int zdarzenie, QString& tekst)
{
    TQORWykLadWTle_Filtr* f = FiltrPrzycisku(przycisk);
    if (!f || f->CzyNarzucony())
        return;
    const int pole = przycisk->Tag2;
    switch (zdarzenie) {
    case TMAdvFilterPanel::feBegin:
        // No longer than a filter's text is kept, so the button shows what the list looks for.
        przycisk->GetEditor()->setMaxLength(TQORFiltrowanieTekstu::NajdluzszaSekwencja);
        f->PodajTekst(pole, tekst);
        przycisk->SetText(tekst);
        break;
    case TMAdvFilterPanel::feChange:
        // A change event that brings the text already shown is ignored, so it plans no reload.
        if (tekst != przycisk->GetText()) {
            const bool zmiana = f->UstawTekst(pole, tekst, false);
            przycisk->SetText(tekst);
            if (zmiana)
                ZaplanujPrzeladowanie();
        }
        break;
    case TMAdvFilterPanel::feAccept: {
        const bool zmiana = f->UstawTekst(pole, tekst, true);
        // Saved even if accepting changed nothing, because the feChange steps put their text in
        // the filter without saving it.
        ZapiszFiltry(FLista.PodajUstawienia().PodajFiltry(), FLista.PodajKluczRejestru(), przycisk->Tag);
        if (zmiana)
            PrzeladujWykaz(false);
        else
            UstawPrzyciskiFiltrow(false, false);
        break;
    }
    case TMAdvFilterPanel::feCancel:
        if (f->ZatwierdzTekst(pole))
            PrzeladujWykaz(false);
        else
            UstawPrzyciskiFiltrow(false, false);
        break;
    default:
        break;
    }
}

// On entry pozycja is the edited button, on success the one to edit next. The filter picks the
// field for the key, and the target must be another button of the same filter.
bool TFmQORWykLadWTleOkno::FiltPanGetNextFilterEditOnKey(int& pozycja, int klawisz)
{
    const TMFilterButton* przycisk = FiltPan->GetButton(pozycja);
    TQORWykLadWTle_Filtr* f = FiltrPrzycisku(przycisk);
    if (!f)
        return false;
    int pole = przycisk->Tag2;
    if (!f->PodajPoleDlaKlawisza(pole, KodKlawiszaFiltra(klawisz)))
        return false;
    const int n = FiltPan->GetCount();
    // Goes round the strip once, leaving out the starting button: with 5 buttons and pozycja 3 it
    // looks at 4, 0, 1, 2.
    for (int k = 1; k < n; ++k) {
        const int i = (pozycja + k) % n;
        if (FiltPan->GetButton(i)->Tag == przycisk->Tag && FiltPan->GetButton(i)->Tag2 == pole) {
            pozycja = i;
            return true;
        }
    }
    return false;
}

int TFmQORWykLadWTleOkno::LiczbaPrzyciskowFiltrow() const
{
    return FiltPan->GetCount();
}

QString TFmQORWykLadWTleOkno::SkrotPrzyciskuFiltra(int przycisk) const
{
    const TMFilterButton* p = FiltPan->GetButton(przycisk);
    return p ? p->GetShortCutText() : QString();
}

// The strip may have changed since the hidden button got its key, so the shortcut is compared
// again. One text is portable and the other native, hence both pass through QKeySequence first.
void TFmQORWykLadWTleOkno::KliknijPrzyciskFiltra(int przycisk, const QString& klawisz)
{
    TMFilterButton* p = FiltPan->GetButton(przycisk);
    if (!p || QKeySequence::fromString(p->GetShortCutText(), QKeySequence::PortableText).toString() !=
                  QKeySequence::fromString(klawisz, QKeySequence::NativeText).toString())
        return;
    if (p->GetEditable())
        p->DoOpenEdit(true);
    else
        FiltPanFilterButtonClick(p);
}

void TFmQORWykLadWTleOkno::PokazMenedzeraFiltrow()
{
    if (!FLista.CzyMaFiltry() && FLista.PodajUstawienia().PodajFiltry().PodajLiczbe() == 0)
        return;
    if (PokazOknoFiltrow(FLista, -1, -1)) {
        // The window may have changed several filters, so -1 stands in place of a filter's index
        // and the reload refreshes them.
        ZapiszFiltry(FLista.PodajUstawienia().PodajFiltry(), FLista.PodajKluczRejestru(), -1);
        PrzeladujWykaz(true);
    }
}

// Starts the text search from a character typed in the grid. False leaves the key to the caller;
// true means it was taken, even if nothing changed. The time checked below is set by
// OdswiezZaznaczenie.
bool TFmQORWykLadWTleOkno::GrTabelaKeyPress(const QString& znak)
{
    if (znak.isEmpty())
        return false;
    const QChar c = znak.at(0);
    // Ctrl+V arrives as character 22, sent by GrTabelaKeyDown. Other characters below 32, such as
    // Tab or Escape, are not text.
    const bool wklej = c.unicode() == 22;
    if (c.unicode() < 32 && !wklej)
        return false;
    // The keypad keys that mark rows also type characters.
    if (FOstatniaZmianaZaznaczenia.isValid() &&
        FOstatniaZmianaZaznaczenia.msecsTo(QDateTime::currentDateTime()) < 500)
        return false;
    TMFilterButton* przycisk = ZnajdzPrzyciskSzukania();
    if (!przycisk)
        return false;
    // The new text replaces the old search and is not added to it: typing "a" over "xyz" gives
    // "a".
    const QString nowy = wklej ? QApplication::clipboard()->text() : znak;
    if (nowy.isEmpty())
        return true;
    auto* f = dynamic_cast<TQORWykLadWTle_FiltrKontekstowy*>(FiltrPrzycisku(przycisk));
    if (!f)
        return true;
    const QString stary = f->PodajTekstFiltra();
    // The filter gets the text before the editor opens, because feBegin reads the text back from
    // the filter.
    f->UstawTekst(przycisk->Tag2, nowy, false);
    przycisk->SetText(nowy);
    przycisk->DoOpenEdit(false);
    if (stary != nowy)
        ZaplanujPrzeladowanie();
    return true;
}
