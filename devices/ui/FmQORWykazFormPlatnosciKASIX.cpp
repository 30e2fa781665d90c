/*
 * Lists the till's payment forms and lets them be reordered with two buttons added to the bar of
 * the base list window. Adding, deleting and restoring stay with the base class, and this class
 * narrows them by right 1. A move goes from ObsluzPrzycisk, which checks right, focus and
 * position, to Przesun, which holds the list during the swap and then reloads it.
 * ModyfikujPrzyciski applies the same limits of right and position to the look of the buttons.
 */
#include "devices/ui/FmQORWykazFormPlatnosciKASIX.h"

#include "config/DmQORWDWykazy.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFrame>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace FmQORWykazFormPlatnosciKASIX_detail
{

// Texts are pairs of an id and a default. The three filter names stand in one string, parted by
// line breaks, so a translation must keep their number and order.
const TOpisWykazuZeStatusem Opis{
    "QorWyDok_FQorWyFP",
    "Aktywni",
    {"LblFiltrCaption", "Status:"},
    {"CbFiltrAItems", "aktywne\nusunięte\nwszystkie"},
    {"Caption", "Formy płatności Kasix"},
    {"str", "Formy płatności Kasix"},
    {"str_00001", "Wybierz formę płatności Kasix"},
    {"str_00002", "Wybierz formy płatności Kasix"},
    {"str_00003", " / znaleziono: "},
    {"ifmrYesTxToolsMsgBox", "Czy na pewno chcesz usunąć tę formę płatności?"},
    {"ifmrYesTxToolsMsgBox_00001", "Formy płatności Kasix"},
    {"wrocifmrYesTxToolsMsgBox", "Czy na pewno chcesz przywrócić tę formę płatności?"},
    {"wrocifmrYesTxToolsMsgBox_00001", "Formy płatności Kasix"},
    "Waluta",
};

// The cast is unchecked, so the window must be opened with a payment-form list. It is a free
// function because the constructor needs it for the base class's arguments, before the window
// object itself is built.
TDmQORListaFormPlatnosciKASIX& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaFormPlatnosciKASIX*>(lista);
}

} // namespace FmQORWykazFormPlatnosciKASIX_detail

namespace wfp = FmQORWykazFormPlatnosciKASIX_detail;

TFmQORWykazFormPlatnosciKASIX::TFmQORWykazFormPlatnosciKASIX(QWidget* owner, TDmQORListaElementow* lista,
                                                             int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, wfp::Opis, wfp::Lista(lista).FiltrAktywnych,
                            wfp::Lista(lista).CzyMoznaZmienicFiltr)
{
    setObjectName(u"FmQORWykazFormPlatnosciKASIX"_s);
    TMSections& sekcje = Header->GetSections();
    const auto srodek = Qt::AlignHCenter | Qt::AlignVCenter;
    sekcje.Add(u"FormaId"_s, Tekst({"HeaderSectionsFormaIdTitle", "Id"}), 50, false, false,
               Qt::AlignRight | Qt::AlignVCenter);
    sekcje.Add(u"Nazwa"_s, Tekst({"HeaderSections1Title_00002", "Nazwa"}), 300, true, false);
    sekcje.Add(u"Typ"_s, Tekst({"HeaderSections1Title_00003", "Typ"}), 200, true, false);
    sekcje.Add(u"Reszta"_s, Tekst({"HeaderSections1Title_00004", "Reszta"}), 90, true, false, srodek);
    sekcje.Add(u"Autoryzacja"_s, Tekst({"HeaderSectionsAutoryzaTitle_00001", "Autoryzacja"}), 90, true, false,
               srodek);
    sekcje.Add(u"Kolejnosc"_s, u"Kolejność"_s, 70, true, false, Qt::AlignRight | Qt::AlignVCenter);
    // ModyfikujPrzyciski and ObsluzPrzycisk find the two buttons by these names, so a name changed
    // here must change there too.
    StatBar->AddButton(u"PrzesunGora"_s, u"Przesuń w górę"_s, QKeySequence(Qt::SHIFT | Qt::Key_Up))
        ->SetShortCutText(u"Shift+Góra"_s);
    StatBar->AddButton(u"PrzesunDol"_s, u"Przesuń w dół"_s, QKeySequence(Qt::SHIFT | Qt::Key_Down))
        ->SetShortCutText(u"Shift+Dół"_s);
    // Runs once both new buttons are on the bar, so that they are there to be translated with the
    // others.
    PrzetlumaczPrzyciskiWykazu(QString::fromLatin1(wfp::Opis.Sekcja));
    // Zero height takes the filter panel out of sight while it still exists for the base class.
    PanFiltry->setFixedHeight(0);
    UstawStanKontrolek();
}

TDmQORListaFormPlatnosciKASIX& TFmQORWykazFormPlatnosciKASIX::PodajListeForm() const
{
    return wfp::Lista(PodajListe());
}

bool TFmQORWykazFormPlatnosciKASIX::CzyBiezacyAktywny()
{
    return PodajListeForm().CzyAktywny();
}

bool TFmQORWykazFormPlatnosciKASIX::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    // Each row has a single picture, number 0; for other numbers the result is false and the
    // strings stay untouched.
    if (ktory != 0)
        return false;
    obrazek = u"Waluta"_s;
    nakladka.clear();
    return true;
}

// The one right behind adding, deleting, restoring and moving; it is read again on each call, not
// remembered from when the window opened.
bool TFmQORWykazFormPlatnosciKASIX::CzyPrawo()
{
    return PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

bool TFmQORWykazFormPlatnosciKASIX::CzyMoznaDodac()
{
    return TFmQORWykazZeStatusem::CzyMoznaDodac() && CzyPrawo();
}

bool TFmQORWykazFormPlatnosciKASIX::CzyMoznaUsunac()
{
    return TFmQORWykazZeStatusem::CzyMoznaUsunac() && CzyPrawo();
}

bool TFmQORWykazFormPlatnosciKASIX::CzyMoznaPrzywrocic()
{
    // Only a form that is not active can be restored. The base class is asked first, and the
    // current form is looked at only if it agrees.
    return TFmQORWykazZeStatusem::CzyMoznaPrzywrocic() && !PodajListeForm().CzyAktywny() && CzyPrawo();
}

int TFmQORWykazFormPlatnosciKASIX::BiezacyWiersz()
{
    // An empty list gives -1, which fails the position tests of both moves.
    return PodajListe()->PodajIlosc() > 0 ? PodajListe()->PodajPozycje() : -1;
}

void TFmQORWykazFormPlatnosciKASIX::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWykazZeStatusem::ModyfikujPrzyciski(bar);
    const int ile = PodajListe()->PodajIlosc();
    const int wiersz = BiezacyWiersz();
    const bool prawo = CzyPrawo();
    // With three forms, row 0 can only go down, row 1 both ways and row 2 only up; a single form
    // cannot move at all. A button missing from the bar is skipped.
    if (TMStatusButton* p = bar->FindButton(u"PrzesunGora"_s))
        p->SetEnabled(ile > 0 && prawo && wiersz > 0);
    if (TMStatusButton* p = bar->FindButton(u"PrzesunDol"_s))
        p->SetEnabled(ile > 0 && prawo && wiersz >= 0 && wiersz < ile - 1);
}

bool TFmQORWykazFormPlatnosciKASIX::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                   bool akcjaDozwolona)
{
    const bool wGore = przycisk->HasName(u"PrzesunGora"_s);
    if (wGore || przycisk->HasName(u"PrzesunDol"_s)) {
        const int wiersz = BiezacyWiersz();
        const int ile = PodajListe()->PodajIlosc();
        // Moving changes the stored order: the right is tested where it runs, not only on the button.
        if (!CzyPrawo() || !CzyFokusNaDanych() || wiersz < 0 || (wGore ? wiersz == 0 : wiersz >= ile - 1))
            return false;
        Przesun(wGore);
        return true;
    }
    return TFmQORWykazZeStatusem::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Does not test the right itself, so callers do that first, as ObsluzPrzycisk does. If the list
// cannot be taken, nothing is changed.
void TFmQORWykazFormPlatnosciKASIX::Przesun(bool wGore)
{
    if (!Zajmij(false, 1))
        return;
    try {
        ZamienKolejnoscFormPlatnosci(PodajListeForm(), BiezacyWiersz(), wGore);
    } catch (...) {
        // Released before the exception goes on, or the list would stay taken after a failed swap.
        Zwolnij(1);
        throw;
    }
    Zwolnij(1);
    // The list is released before the reload, and the controls come last because the moved form
    // may now stand at an end, where one of the buttons must go off.
    Odswiez(true);
    UstawStanKontrolek();
}
