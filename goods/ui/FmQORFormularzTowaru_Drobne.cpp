// Small actions of the goods card: copying the text of a read-only field, code subsystems, loss norm, GTU
// groups, country of origin and the e-shop row.
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORFormularzTowaru_Pomoc.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaKrajow.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/PodajTekstKomorki.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;


// Accepts just a disabled, non-empty line edit, and leaves tekst unchanged otherwise. punkt must
// be in the coordinates of the editor's parent, because geometry() is expressed in them.
bool TFmQORFormularzTowaru::PodajTekstPodMyszka(QWidget* edytor, const QPoint& punkt, QString& tekst) const
{
    auto* e = qobject_cast<QLineEdit*>(edytor);
    if (e == nullptr || e->isEnabled() || e->text().isEmpty() || !e->geometry().contains(punkt))
        return false;
    tekst = e->text();
    return true;
}

void TFmQORFormularzTowaru::FormMouseDown(Qt::MouseButton przycisk, const QPoint& punkt)
{
    // A disabled editor gets no mouse events: its parent's press is tested against each editor's bounds, the
    // point being in that parent's coordinates.
    if (przycisk != Qt::RightButton)
        return;
    // The first field under the point wins and ends the search. The fields may have different
    // parents, so the point is converted anew for each one.
    for (const char* nazwa : {"EdSkrot", "EdKodGlowny", "EdIndeks1", "EdIndeks2", "EdCKU"}) {
        QWidget* ed = K(nazwa);
        if (ed == nullptr || ed->parentWidget() == nullptr)
            continue;
        const QPoint wRodzicu = ed->parentWidget()->mapFrom(this, punkt);
        if (PodajTekstPodMyszka(ed, wRodzicu, TekstDoSkopiowania)) {
            PopMen->popup(mapToGlobal(punkt));
            return;
        }
    }
}

void TFmQORFormularzTowaru::PanNazwaMouseDown(Qt::MouseButton przycisk, const QPoint& punkt)
{
    // The point is already relative to PanNazwa, so the bounds test holds as long as EdNazwa is a
    // direct child of that panel.
    if (przycisk == Qt::RightButton && PodajTekstPodMyszka(K("EdNazwa"), punkt, TekstDoSkopiowania))
        PopMen->popup(PanNazwa->mapToGlobal(punkt));
}

void TFmQORFormularzTowaru::GrDodKodyCellClick(Qt::MouseButton przycisk, int kolumna, int wiersz, const QPoint& punkt)
{
    QString tekst;
    if (przycisk != Qt::RightButton || !PodajTekstKomorki(GrDodKody, kolumna, wiersz, tekst))
        return;
    TekstDoSkopiowania = tekst;
    // Unlike the two handlers above, this one passes the point straight to popup(), which expects
    // screen coordinates, so the grid must deliver it in that form.
    PopMen->popup(punkt);
}

void TFmQORFormularzTowaru::KopiujClick()
{
    // An empty text leaves the clipboard's present content in place.
    if (!TekstDoSkopiowania.isEmpty())
        QApplication::clipboard()->setText(TekstDoSkopiowania);
}

void TFmQORFormularzTowaru::SbSubsysClick()
{
    TDmQORTowar& towar = PodajTowar();
    TMCfgParam* p = towar.PodajWykazy() != nullptr ? towar.PodajWykazy()->PodajParametr(78, false) : nullptr;
    // A null Wykazy, a missing parameter 78 and a value of 0 all mean the same: the dialog is not
    // opened.
    if (p == nullptr || p->GetAsInteger() == 0)
        return;
    TUslugiKartyTowaru::Biezace().Dialogi->EdytujKodySubsysTowaru(towar);
    UstawStanKontrolek();
    // The flag is raised before CbSubsysKoduGlownego is shown again. The grid is refreshed too,
    // because its rows also refer to the subsys codes that the dialog may have changed.
    CzyOdswiezycListeSubsys = true;
    PokazKontrolki({"CbSubsysKoduGlownego"});
    DostosujKontrolke(GrDodKody);
}

void TFmQORFormularzTowaru::SbStratyClick()
{
    QWidget* sb = K("SbStraty");
    // The tag records the outcome: it is cleared before any early return and becomes 1 only if the
    // dialog reports success, so an old 1 cannot survive a refused or cancelled edit.
    KartaTowaru::UstawTag(sb, 0);
    if (!Reguly().CzyObslugiwacStraty())
        return;
    QWidget* ed = K("EdStraty");
    PokazKontrolke(ed);
    if (TUslugiKartyTowaru::Biezace().Dialogi->EdytujStratyTowaru(PodajTowar(), Reguly().CzyMoznaZmieniacStraty()))
        KartaTowaru::UstawTag(sb, 1);
    DostosujKontrolke(ed);
}

void TFmQORFormularzTowaru::SbGrupyGTUClick()
{
    TUslugiKartyTowaru::Biezace().Dialogi->PokazOpisGrupGTU();
}

void TFmQORFormularzTowaru::SbKrajPochodzeniaClick()
{
    KartaTowaru::UstawTag(K("SbKrajPochodzenia"), 0);
    QWidget* ed = K("EdKrajPochodzenia");
    PokazKontrolke(ed);
    TDmQORTowar& towar = PodajTowar();
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    // The list and the country object are created at first use and kept by the form for later
    // clicks.
    if (!ListaKrajow) {
        ListaKrajow = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, wykazy);
    }
    if (!KrajPochodzenia)
        KrajPochodzenia = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, wykazy);
    // The search starts from the goods' own country, then from the country last loaded here, and
    // otherwise from -1. If the goods have none and country 7 was picked earlier on this card, the
    // list looks for 7.
    ListaKrajow->SzukanyId = towar.PodajKrajIdPochodzenia() >= 0 ? towar.PodajKrajIdPochodzenia()
                             : !KrajPochodzenia->CzyNowy()       ? KrajPochodzenia->PodajId()
                                                                 : -1;
    try {
        bool bez = false;
        int id = -1;
        // Cancelling the list changes nothing, whereas choosing "Bez kraju" or getting a negative
        // id clears the country.
        if (ListaKrajow->WybierzElementLubWszystkie(&bez, u"Bez kraju"_s, nullptr, &id)) {
            if (bez || id < 0) {
                towar.UstawKrajIdPochodzenia(-1);
            } else {
                // Loading comes before storing: if it throws, the goods keep their previous
                // country.
                KrajPochodzenia->Wczytaj(id);
                towar.UstawKrajIdPochodzenia(KrajPochodzenia->PodajId());
            }
        }
    } catch (...) {
        // The field is brought back in line on the failure path as well, and the exception then
        // goes on to the caller.
        DostosujKontrolke(ed);
        throw;
    }
    DostosujKontrolke(ed);
}

void TFmQORFormularzTowaru::SbKasujKrajPochodzeniaClick()
{
    KartaTowaru::UstawTag(K("SbKasujKrajPochodzenia"), 0);
    QWidget* ed = K("EdKrajPochodzenia");
    PokazKontrolke(ed);
    // -1 stands for no country, the same value that the selection above writes for "Bez kraju".
    PodajTowar().UstawKrajIdPochodzenia(-1);
    DostosujKontrolke(ed);
}

void TFmQORFormularzTowaru::UlozKontrolkiSklepuInternetowego()
{
    // The e-shop row is a line of the header's layout, directly below the Subsys line when that is shown and
    // below the CN line otherwise: the layout keeps that order whenever the Subsys line shows or hides, so
    // the row needs placing only once.
    if (CzyUlozonoSklepInternetowy)
        return;
    CzyUlozonoSklepInternetowy = true;
}
