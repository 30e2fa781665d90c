/*
 * Sets the state of the status bar's buttons in the goods list window and carries out their
 * actions, finding each button by name. ModyfikujPrzyciski works out text, visibility, enabling
 * and the Delete shortcut from the list, the focus and the assortment tree; ObsluzPrzycisk tests
 * conditions again and acts, usually ending in a reload. While the tree is active, Ins, Del and
 * Szczegoly work on its current node instead of on goods. The conditions of the two methods belong
 * together, so a change to one usually needs the same change in the other.
 */
#include "goods/ui/FmQORWykazTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/ImportXls.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ZbioryTowarow.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/FmQORWykazTowarow_Pomoc.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowarow_detail
{

// Each number is looked up in the user's rights twice, when the button is adjusted and again when
// its action runs.
constexpr int PrawoStanow = 26;
constexpr int PrawoKolumn = 154;
constexpr int PrawoWysylania = 296;

// Without a central control object the answer is false. True bars adding and deleting assortments
// through the tree.
bool ZarzTowK(TDmQORWDWykazy* wykazy)
{
    TQORKontrolaCentralna* kontrola = wykazy->PodajKontroleCentralna();
    return kontrola != nullptr && kontrola->ZarzTowK();
}

} // namespace FmQORWykazTowarow_detail

namespace wt = FmQORWykazTowarow_detail;

bool TFmQORWykazTowarow::CzyWolnoZmienicWysylanieNaKasy()
{
    return PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(wt::PrawoWysylania);
}

// Opening the list stores nothing; the filter changes only when the choice is passed to
// AkceptujKontrolke.
void TFmQORWykazTowarow::PokazIRozwin(QComboBox* lista)
{
    PokazKontrolke(lista);
    lista->showPopup();
}

// setChecked() emits no clicked(), so the new state is handed to AkceptujKontrolke directly.
void TFmQORWykazTowarow::PrzelaczIPrzyjmij(QCheckBox* pole)
{
    pole->setChecked(!pole->isChecked());
    AkceptujKontrolke(pole);
}

// The order matters: the window's own settings come first, then the base class, then the changes
// that must win over what the base class sets, such as the tree's captions. FindButton may give
// null, so a bar lacking a button is accepted throughout.
void TFmQORWykazTowarow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    auto przycisk = [bar](const char16_t* nazwa) { return bar->FindButton(QString::fromUtf16(nazwa)); };
    // For buttons that are kept off the screen: the enabled state is still kept current, while the
    // button itself stays hidden.
    auto ukryty = [&](const char16_t* nazwa, bool wlaczony) {
        if (TMStatusButton* p = przycisk(nazwa)) {
            p->SetEnabled(wlaczony);
            p->SetVisible(false);
        }
    };
    // A tree that is blocked counts as inactive here, so the buttons keep their meaning for goods.
    const bool drzewko = CzyDrzewkoAktywne() && !FDrzewkoAsortymentow->CzyZablokowany();
    const QWidget* aktywna = PodajAktywnaKontrolke();
    // True only for a position inside the list; an empty list fails the second test even at
    // position 0.
    const bool wiersz = l.PodajPozycje() >= 0 && l.PodajPozycje() < l.PodajIlosc();
    const bool artykuly = PodajWykazy()->PodajParametr(67)->GetAsInteger() != 0;

    ukryty(u"FiltrAsortyment", FPokazDrzewko || l.AsortymentEdytowalny);
    for (const auto& [nazwa, wPrzod] :
         {std::pair{u"NastepnyZnaleziony", true}, std::pair{u"PoprzedniZnaleziony", false}})
        if (TMStatusButton* p = przycisk(nazwa)) {
            const bool widoczny = drzewko && FDrzewkoAsortymentow->CzySzukanie();
            p->SetVisible(widoczny);
            // With true as its second argument the search is only asked whether there is a match;
            // ObsluzPrzycisk passes false to go there. The short circuit also keeps the tree
            // pointer from being used while no tree is active.
            p->SetEnabled(widoczny && FDrzewkoAsortymentow->SzukajAsortymentu(wPrzod, true));
        }
    ukryty(u"FiltrCentralne", l.CzyWSieci() && l.CentralneEdytowalne);
    ukryty(u"FiltrStatusy", l.TrybEdytowalny);
    ukryty(u"FiltrDostawca", FTrybDostawcy != 0);
    ukryty(u"FiltrOdbiorca", FTrybOdbiorcy != 0);
    if (TMStatusButton* p = przycisk(u"ZmienWyslijNaKasy")) {
        // The button exists for the user only in window mode 0. Without a current row it stays
        // visible but disabled, under its default caption.
        if (l.TrybOkna != 0) {
            p->SetEnabled(false);
            p->SetVisible(false);
        } else if (!wiersz) {
            p->SetText(wt::Tekst(u"BText_00001"_s, u"Wysyłaj na kasy"_s));
            p->SetEnabled(false);
            p->SetVisible(true);
        } else {
            // The caption names what a press would do, so goods already sent are offered the
            // opposite.
            p->SetText(l.CzyCenyCentralne() ? wt::Tekst(u"BText_00002"_s, u"Nie wysyłaj na kasy"_s)
                                            : wt::Tekst(u"BText_00003"_s, u"Wysyłaj na kasy"_s));
            p->SetEnabled(CzyFokusNaDanych() && CzyWolnoZmienicWysylanieNaKasy());
            p->SetVisible(true);
        }
    }
    ukryty(u"FiltrUkrycNaKasie", l.UkrycNaKasieDostepny);
    if (TMStatusButton* p = przycisk(u"Magazyn")) {
        const bool prawo = PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(wt::PrawoStanow);
        p->SetVisible(prawo);
        p->SetEnabled(prawo && CzyFokusNaDanych());
    }
    if (TMStatusButton* p = przycisk(u"Parametry")) {
        p->SetVisible(true);
        p->SetEnabled(CzyFokusNaDanych());
    }
    ukryty(u"FiltrGrupa", l.GrupaEdytowalna);
    ukryty(u"FiltrProducent", l.ProducentEdytowalny);
    ukryty(u"FiltrArtykul", artykuly);
    // The Delete key clears the focused filter that holds a value, else deletes the goods item.
    const QString delGrupy =
        l.GrupaEdytowalna && aktywna == EdFiltrGrupa && CzyFiltrGrupyNiepusty() ? u"Del"_s : QString();
    const QString delProducenta =
        l.ProducentEdytowalny && aktywna == EdFiltrProducent && CzyProducentWybrany() ? u"Del"_s : QString();
    const QString delArtykulu =
        artykuly && aktywna == EdFiltrArtykul && l.PodajFiltrArtykulu() >= 0 ? u"Del"_s : QString();
    // Each of the three texts needs the focus in its own field, so at most one of them is filled.
    const bool kasuj = !delGrupy.isEmpty() || !delProducenta.isEmpty() || !delArtykulu.isEmpty();
    TMStatusButton* del = przycisk(u"Del");
    TMStatusButton* kasujP = przycisk(u"Kasuj");
    // The Delete key is moved between the two buttons so that only one holds it at a time. The one
    // that loses the key gets "Del" as its shortcut text instead. Both buttons must exist,
    // otherwise the key stays where it was.
    if (del != nullptr && kasujP != nullptr) {
        del->SetShortCut(kasuj ? QKeySequence() : QKeySequence(Qt::Key_Delete));
        del->SetShortCutText(kasuj ? u"Del"_s : QString());
        kasujP->SetShortCut(kasuj ? QKeySequence(Qt::Key_Delete) : QKeySequence());
        kasujP->SetShortCutText(kasuj ? QString() : u"Del"_s);
    }
    // The buttons beside the filters show "Del" while the key would clear their filter. Text that
    // is already right is not set again.
    for (const auto& [b, tekst] :
         {std::pair{SbFiltrBezGrupy, delGrupy}, std::pair{SbFiltrBezProducenta, delProducenta},
          std::pair{SbFiltrBezArtykulu, delArtykulu}})
        if (b->text() != tekst)
            b->setText(tekst);

    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);

    // The "Wszystko" button is reused for printing a label only in browsing mode, in window mode 0
    // and with a print function registered. This follows the base class call, which would
    // otherwise have the last word on the button.
    if (PodajTryb() == TDmQORListaElementow::TrybPrzegladania && l.TrybOkna == 0 &&
        TDmQORListaTowarow::PodajModulEtykiet().DrukujEtykiete1WgId) {
        ukryty(u"EtykietaSys", wiersz);
        if (TMStatusButton* p = przycisk(u"Wszystko")) {
            p->SetText(wt::Tekst(u"BText_00004"_s, u"Etykieta"_s));
            p->SetShortCutText(u"Ctrl+F3, F3"_s);
            p->SetEnabled(wiersz);
            p->SetVisible(true);
        }
    }
    // With three items marked the caption ends in "3...".
    if (CzyOperacjeGrupowe())
        if (TMStatusButton* p = przycisk(u"OK"))
            p->SetText(wt::Tekst(u"str_00011"_s, u"Wykonaj dla zaznaczonych "_s) +
                       QString::number(PodajZaznaczone().GetCount()) + u"..."_s);
    if (drzewko) {
        // The current assortment is set before the node is read, so the buttons are judged by the
        // node the user is on. The node can still be null, which disables all three buttons below.
        FDrzewkoAsortymentow->UstawBiezacyAsortyment(true);
        const TQORAsTreeNode* w = FDrzewkoAsortymentow->PodajBiezacyWezel();
        const bool zarz = wt::ZarzTowK(PodajWykazy());
        if (TMStatusButton* p = przycisk(u"Klonuj")) {
            p->SetEnabled(false);
            p->SetVisible(false);
        }
        if (TMStatusButton* p = przycisk(u"Ins")) {
            p->SetText(wt::Tekst(u"BText_00005"_s, u"Dodaj asortyment"_s));
            p->SetVisible(true);
            // The root is allowed as a parent, as ObsluzPrzycisk then creates an assortment at the
            // top level. The node standing for "<bez podasortymentów>" is not.
            p->SetEnabled(!zarz && w != nullptr && w->Rodzaj != TQORAsTreeNode::PseudoGalaz &&
                          CzyWolnoPrzeniescDo(PodajWykazy(), w));
        }
        if (TMStatusButton* p = przycisk(u"Del")) {
            p->SetText(wt::Tekst(u"BText_00006"_s, u"Usuń asortyment"_s));
            p->SetVisible(true);
            // Unlike adding, deleting also excludes the root.
            p->SetEnabled(!zarz && w != nullptr && w->Rodzaj != TQORAsTreeNode::PseudoGalaz &&
                          w->Rodzaj != TQORAsTreeNode::Korzen && CzyWolnoPrzeniesc(PodajWykazy(), w));
        }
        if (TMStatusButton* p = przycisk(u"Szczegoly")) {
            p->SetText(wt::Tekst(u"BText_00007"_s, u"Pokaż asortyment"_s));
            p->SetVisible(true);
            p->SetEnabled(w != nullptr && w->Rodzaj != TQORAsTreeNode::PseudoGalaz);
        }
    }
    // A cut assortment counts even while the tree is not active, so the move buttons keep the
    // right one in view when the focus is on the goods.
    const bool oznaczony =
        FDrzewkoAsortymentow != nullptr && FDrzewkoAsortymentow->PodajWycietyAsortyment() >= 0;
    if (TMStatusButton* p = przycisk(u"PrzeniesTen")) {
        // True only asks whether cutting is possible and changes nothing; ObsluzPrzycisk passes
        // false to do it.
        p->SetEnabled(drzewko && FDrzewkoAsortymentow->WytnijAsortyment(true));
        // An enabled move button is shown whenever the tree is. Of the disabled ones, this one
        // shows while nothing is cut and "PrzeniesTu" once something is, so the bar always offers
        // one of them.
        p->SetVisible(FPokazDrzewko && (p->GetEnabled() || !oznaczony));
    }
    if (TMStatusButton* p = przycisk(u"PrzeniesTu")) {
        p->SetEnabled(drzewko && FDrzewkoAsortymentow->WklejAsortyment(true));
        p->SetVisible(FPokazDrzewko && (p->GetEnabled() || oznaczony));
    }
    // While an assortment is cut, the button drops the cut first, and its caption says so.
    if (FPokazDrzewko && oznaczony)
        if (TMStatusButton* p = przycisk(u"Anuluj"))
            p->SetText(wt::Tekst(u"BText_00008"_s, u"Nie przenoś"_s));
    if (TMStatusButton* p = przycisk(u"Kolumny"))
        p->SetVisible(CzyMoznaKonfigurowacKolumny());
}

bool TFmQORWykazTowarow::CzyMoznaKonfigurowacKolumny()
{
    return PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(wt::PrawoKolumn);
}

// True means the press was dealt with and false that it was refused. In both cases the base class
// is not asked, so a name matched here does not reach the base class by accident. Names that no
// branch takes go to the base class at the end. The order of the branches matters for names with
// several meanings, such as "Anuluj", "Wszystko" and "Del".
bool TFmQORWykazTowarow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    auto jest = [przycisk](const char16_t* nazwa) { return przycisk->HasName(QString::fromUtf16(nazwa)); };
    const bool drzewoAktywne = CzyDrzewkoAktywne();
    const bool wiersz = l.PodajPozycje() >= 0 && l.PodajPozycje() < l.PodajIlosc();
    const bool artykuly = PodajWykazy()->PodajParametr(67)->GetAsInteger() != 0;
    QWidget* aktywna = PodajAktywnaKontrolke();

    if (jest(u"FiltrAsortyment")) {
        if (!CzyFokusNaDanych() || !(FPokazDrzewko || l.AsortymentEdytowalny))
            return false;
        // With the tree shown this switches the focus between tree and goods. Without it, the
        // press goes to the button that chooses the assortment.
        if (!FPokazDrzewko)
            KliknijPrzycisk(SbFiltrAsortyment);
        else if (drzewoAktywne)
            PokazKontrolke(GrDane);
        else
            PokazKontrolke(FDrzewkoAsortymentow->GrAsortymenty);
        return true;
    }
    if (jest(u"PrzeniesTen") || jest(u"PrzeniesTu")) {
        const bool wytnij = jest(u"PrzeniesTen");
        // The result of the cut or paste decides the answer, so a move that the tree turns down
        // counts as refused.
        if (akcjaDozwolona && drzewoAktywne &&
            (wytnij ? FDrzewkoAsortymentow->WytnijAsortyment(false)
                    : FDrzewkoAsortymentow->WklejAsortyment(false))) {
            // The state of the buttons is worked out again because a cut or paste swaps which move
            // button is shown.
            UstawStanKontrolek();
            return true;
        }
        return false;
    }
    // This must stand before the other uses of "Anuluj": the first press only drops the cut, and a
    // press with nothing cut goes on to the base class.
    if (jest(u"Anuluj") && drzewoAktywne && FDrzewkoAsortymentow->PodajWycietyAsortyment() >= 0) {
        if (!akcjaDozwolona)
            return false;
        FDrzewkoAsortymentow->AnulujWyciecie();
        UstawStanKontrolek();
        return true;
    }
    // Only stops a drag in progress and does not return, so the button still has its usual effect
    // further down.
    if (FPokazDrzewko && FDrzewkoAsortymentow != nullptr &&
        (jest(u"OK") || jest(u"Wszystko") || jest(u"Anuluj")))
        FDrzewkoAsortymentow->PrzerwijPrzeciaganie();
    if (jest(u"NastepnyZnaleziony") || jest(u"PoprzedniZnaleziony")) {
        if (!drzewoAktywne || !akcjaDozwolona)
            return false;
        FDrzewkoAsortymentow->SzukajAsortymentu(jest(u"NastepnyZnaleziony"), false);
        return true;
    }

    // One row per shortcut whose handling is just a condition and an action.
    struct TSkrot {
        const char16_t* Nazwa;
        bool Warunek;
        std::function<void()> Akcja;
    };
    const bool dane = CzyFokusNaDanych();
    // The table is built on each call, so all conditions are worked out from the present state
    // before any action runs. The lambdas capture locals by reference and must not outlive the
    // call.
    const TSkrot skroty[] = {
        {u"FiltrStawka", dane, [&] { PokazIRozwin(CbStawka); }},
        {u"FiltrStatusy", dane && l.TrybEdytowalny, [&] { PokazIRozwin(CbFiltrStatusy); }},
        {u"FiltrTpT", akcjaDozwolona, [&] { KliknijPrzycisk(SbFiltrTpT); }},
        {u"FiltrCentralne", akcjaDozwolona && l.CzyWSieci(), [&] { PrzelaczIPrzyjmij(CbCentralne); }},
        {u"FiltrUkrycNaKasie", dane && l.UkrycNaKasieDostepny, [&] { PokazIRozwin(CbUkrycNaKasach); }},
        {u"FiltrStatusDoZam", dane && l.StatusDoZamDostepny, [&] { PokazIRozwin(CbStatusDoZam); }},
        {u"FiltrPodlegaMPP", dane && l.PodlegaMPPDostepny, [&] { PokazIRozwin(CbPodlegaMPP); }},
        {u"FiltrTurnelo", dane && l.WeryfikacjaMobMagDostepna && FMobilnyMagazynier,
         [&] { PokazIRozwin(CbTurnelo); }},
        {u"FiltrGrupaGTU", dane && l.GrupaGTUDostepna, [&] { PokazIRozwin(CbGrupaGTU); }},
        {u"FiltrCenaOtwarta", dane && l.PrzySprzedazyDostepny, [&] { PokazIRozwin(CbPrzySprzedazy); }},
        {u"FiltrNowosci", dane && l.NowosciDostepne, [&] { PrzelaczIPrzyjmij(CbNowosci); }},
        {u"FiltrWysylNaSklepIntern", dane && l.WysylNaSklepInternDostepny && FSklepInternetowy,
         [&] { PrzelaczIPrzyjmij(CbWysylNaSklepIntern); }},
        {u"FiltrAktywnyWSI", dane && l.AktywnyWSIDostepny && FSklepInternetowy,
         [&] { PokazIRozwin(CbAktywnyWSI); }},
        {u"FiltrOdbiorca", dane && FTrybOdbiorcy != 0 && l.FiltrOdbiorcy.Edytowalny,
         [&] { PokazIRozwin(CbOdbiorca); }},
        {u"BezPodasortymentow", !FPokazDrzewko && dane, [&] { PrzelaczIPrzyjmij(CbBezPodasortymentow); }},
    };
    for (const TSkrot& s : skroty)
        if (jest(s.Nazwa)) {
            // A matched name with a false condition ends here as refused.
            if (!s.Warunek)
                return false;
            s.Akcja();
            return true;
        }
    if (jest(u"FiltrDostawca")) {
        if (!dane || FTrybDostawcy == 0)
            return false;
        // In mode 4 the suppliers are a set instead of a relation in the combo box. With suppliers
        // chosen, the first press shows the field and a second one, with the focus already there,
        // opens the choice.
        if (FTrybDostawcy == 4) {
            if (!l.CzyFiltrDostawcow())
                return false;
            if (aktywna == EdDostawca || l.PodajDostawcow()->GetCount() == 0)
                KliknijPrzycisk(SbFiltrDostawcy);
            else
                PokazKontrolke(EdDostawca);
            return true;
        }
        if (!l.FiltrDostawcy.Edytowalny)
            return false;
        PokazIRozwin(CbDostawca);
        return true;
    }
    if (jest(u"FiltrGrupa")) {
        if (!akcjaDozwolona || !l.GrupaEdytowalna)
            return false;
        // A filled filter gets the focus first, where Delete can clear it. The group is opened for
        // editing at once when the filter is empty, or by a second press.
        if (aktywna != EdFiltrGrupa && CzyFiltrGrupyNiepusty())
            PokazKontrolke(EdFiltrGrupa);
        else
            KliknijPrzycisk(SbFiltrGrupa);
        return true;
    }
    if (jest(u"FiltrProducent")) {
        if (!akcjaDozwolona || !l.ProducentEdytowalny)
            return false;
        // The field is shown first only if there is a single producer id and the set, when
        // present, is not empty. In the other cases the choice opens at once.
        if (aktywna == EdFiltrProducent || l.PodajIdProducenta() < 0)
            KliknijPrzycisk(SbFiltrProducent);
        else if (l.PodajProducentow() != nullptr && l.PodajProducentow()->GetCount() == 0)
            KliknijPrzycisk(SbFiltrProducent);
        else
            PokazKontrolke(EdFiltrProducent);
        return true;
    }
    if (jest(u"FiltrArtykul")) {
        if (!akcjaDozwolona || !artykuly)
            return false;
        if (aktywna == EdFiltrArtykul || l.PodajFiltrArtykulu() < 0)
            KliknijPrzycisk(SbFiltrArtykul);
        else
            PokazKontrolke(EdFiltrArtykul);
        return true;
    }
    if (jest(u"Kasuj")) {
        if (!akcjaDozwolona)
            return false;
        // The focused field decides which filter is cleared, and only if it may be edited and
        // holds a value. The press is passed to that filter's own clearing button, so the clearing
        // itself has one place.
        if (aktywna == EdFiltrGrupa && l.GrupaEdytowalna && CzyFiltrGrupyNiepusty())
            KliknijPrzycisk(SbFiltrBezGrupy);
        else if (aktywna == EdFiltrProducent && l.ProducentEdytowalny && CzyProducentWybrany())
            KliknijPrzycisk(SbFiltrBezProducenta);
        else if (aktywna == EdFiltrArtykul && artykuly && l.PodajFiltrArtykulu() >= 0)
            KliknijPrzycisk(SbFiltrBezArtykulu);
        else if (aktywna == EdDostawca && l.CzyFiltrDostawcow() && l.PodajDostawcow()->GetCount() > 0)
            KliknijPrzycisk(SbFiltrBezDostawcow);
        else
            return false;
        return true;
    }
    if (jest(u"ZmienWyslijNaKasy")) {
        if (!akcjaDozwolona || !wiersz || !dane || !CzyWolnoZmienicWysylanieNaKasy())
            return false;
        // The new setting is the opposite of the current one, and the question and its title are
        // worded from it.
        const bool wlacz = !l.CzyCenyCentralne();
        const QString tekst =
            wt::Tekst(u"str_00012"_s, u"Czy na pewno "_s) +
            (wlacz ? wt::Tekst(u"str_00013"_s, u"włączyć"_s) : wt::Tekst(u"str_00014"_s, u"wyłączyć"_s)) +
            wt::Tekst(u"str_00015"_s, u" opcję 'wysyłaj na urządzenia'?"_s);
        const QString tytul = wlacz ? wt::Tekst(u"ifTxToolsMsgBoxzmienNaW"_s, u"Towar nie wysyłany"_s)
                                    : wt::Tekst(u"ifTxToolsMsgBoxzmienNaW_00001"_s, u"Towar wysyłany"_s);
        // Only the answer 6 makes the change. Any other answer leaves the goods as they are, yet
        // the press still counts as handled.
        if (TxTools::MsgBox(tekst, tytul, 0x24) == 6)
            PodBlokada([&] {
                // The change works on a set of goods, so the current item is passed as a set of
                // one.
                TMacSetOfIntegers towary;
                towary.Add(l.PodajId());
                UstawPoziomCen(PodajWykazy(), wlacz, towary);
                Odswiez(true);
            });
        return true;
    }
    if ((jest(u"EtykietaSys") || jest(u"Wszystko")) &&
        PodajTryb() == TDmQORListaElementow::TrybPrzegladania) {
        // "EtykietaSys" runs the second print function and "Wszystko" the first. Without a
        // function or a row, "Wszystko" keeps its ordinary meaning from the base class, while
        // "EtykietaSys" is refused.
        const bool druga = jest(u"EtykietaSys");
        const TDmQORListaTowarow::TDrukEtykiet& modul = TDmQORListaTowarow::PodajModulEtykiet();
        const auto& drukuj = druga ? modul.DrukujEtykiete2WgId : modul.DrukujEtykiete1WgId;
        if (!drukuj || !wiersz)
            return druga ? false
                         : TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
        const int id = l.PodajId();
        // Ctrl+F3 has no button of its own on the bar: the shown label button is pressed for it.
        TMStatusButton* etykieta = druga ? PodajStatBar()->FindButton(u"Wszystko"_s) : nullptr;
        if (etykieta != nullptr && etykieta->GetVisible())
            etykieta->DoPressEmulation([&] { PodBlokada([&] { drukuj(id, false); }); });
        else
            PodBlokada([&] { drukuj(id, false); });
        return true;
    }
    if (jest(u"Magazyn")) {
        if (!akcjaDozwolona || !dane ||
            !PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(wt::PrawoStanow))
            return false;
        bool zmiana = false;
        // The choice runs under PodBlokada and its result is carried out of the lambda, so the
        // reload happens after the call and only if something changed.
        PodBlokada([&] { zmiana = l.ZmienMagazynyStanow(); });
        if (zmiana)
            Odswiez(true);
        return true;
    }
    if (jest(u"Parametry")) {
        if (!akcjaDozwolona || !dane)
            return false;
        bool zmiana = false;
        PodBlokada([&] { zmiana = PokazParametryWWykazie(PodajWykazy()); });
        if (zmiana)
            Odswiez(true);
        return true;
    }
    if (jest(u"Kolumny")) {
        // The right is tested again here: a key reaches the action also while the button is disabled.
        if (!akcjaDozwolona || !CzyMoznaKonfigurowacKolumny())
            return false;
        WyczyscSzukanie(false);
        TMSections& sekcje = Header->GetSections();
        bool zmiana = false;
        sekcje.BeginUpdate();
        // The guard ends the update of the header when this block is left, which is after the
        // reload below, and also if the configuration throws.
        const auto koniec = qScopeGuard([&] { sekcje.EndUpdate(); });
        PodBlokada([&] {
            // A second window of the same kind is created just to lend its header as a pattern of
            // the columns. It has to live until the configuration returns, as a pointer into it is
            // passed. If it is of another type, null is passed instead.
            std::unique_ptr<TOknoWykazu> drugie = l.UtworzOkno(PodajTryb());
            auto* wzor = dynamic_cast<TFmQORWykazZwykly*>(drugie.get());
            zmiana = KonfigurujKolumnyWykazu(sekcje, wzor != nullptr ? &wzor->Header->GetSections() : nullptr,
                                             QString(), &FPokazDrzewko, nullptr);
        });
        if (zmiana) {
            Odswiez(UstalKolumnyDanych());
            // The configuration is given a pointer to FPokazDrzewko and may change it, and the
            // check box depends on that flag.
            DostosujKontrolke(CbBezPodasortymentow);
        }
        return true;
    }
    if (jest(u"TowarXls")) {
        if (!akcjaDozwolona)
            return false;
        // Read aside first: an import that fails leaves the filter in force as the window shows it.
        TMacSetOfIntegers znalezione(100);
        const bool sa = WybierzTowaryZXls(
            wt::Tekst(u"sluzPrifTFQorImpPokazImp_00001"_s, u"Filtr towarów z pliku Excel"_s), PodajWykazy(),
            znalezione);
        // The list keeps a pointer to the set, so the goods are copied into a member that outlives
        // this call. When the import reports none, the pointer is null and this filter is off.
        FTowaryZPliku = znalezione;
        l.TylkoTowary = sa ? &FTowaryZPliku : nullptr;
        Odswiez(true);
        return true;
    }
    if (drzewoAktywne && !FDrzewkoAsortymentow->CzyZablokowany() &&
        (jest(u"Klonuj") || jest(u"Ins") || jest(u"Del") || jest(u"Szczegoly"))) {
        // Cloning is refused in the tree, just as its button is hidden there.
        if (jest(u"Klonuj") || !akcjaDozwolona)
            return false;
        // The node is made current before it is read, so the action falls on the same one the
        // buttons were judged by.
        FDrzewkoAsortymentow->UstawBiezacyAsortyment(true);
        TQORAsTreeNode* w = FDrzewkoAsortymentow->PodajBiezacyWezel();
        if (w == nullptr)
            return false;
        // "<bez podasortymentów>" stands for its parent: F7 shows that assortment, but nothing is added
        // under it or deleted through it.
        if (w->Rodzaj == TQORAsTreeNode::PseudoGalaz && !jest(u"Szczegoly"))
            return false;
        if (jest(u"Ins")) {
            if (wt::ZarzTowK(PodajWykazy()) || !CzyWolnoPrzeniescDo(PodajWykazy(), w))
                return false;
            FDrzewkoAsortymentow->PrzerwijPrzeciaganie();
            auto asortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, PodajWykazy());
            // A new assortment under the root gets -1 as its parent, one under the node with id 7
            // gets 7.
            asortyment->UstawRodzica(w->Rodzaj == TQORAsTreeNode::Korzen ? -1 : w->Id);
            if (asortyment->Edytuj()) {
                // The id of the saved assortment is noted before the reload, so that the tree's
                // list can look for it while loading.
                if (!asortyment->CzyNowy() && FListaAsortymentowDrzewka)
                    FListaAsortymentowDrzewka->SzukanyId = asortyment->PodajId();
                Odswiez(true);
            }
            return true;
        }
        if (jest(u"Del")) {
            if (wt::ZarzTowK(PodajWykazy()) || w->Rodzaj == TQORAsTreeNode::Korzen ||
                !CzyWolnoPrzeniesc(PodajWykazy(), w))
                return false;
            FDrzewkoAsortymentow->PrzerwijPrzeciaganie();
            // An assortment that contains others is not deleted. The user is told so, and the
            // press counts as handled.
            if (w->Rodzaj == TQORAsTreeNode::Galaz) {
                TxTools::MsgBox(wt::Tekst(u"TxToolsMsgBox"_s,
                                          u"Nie można usuwać asortymentów zawierających inne asortymenty"_s),
                                wt::Tekst(u"TxToolsMsgBox_00001"_s, u"Usuwanie asortymentu"_s), 0x10);
                return true;
            }
            // The id is taken before the search is cleared and the question is asked, and the
            // deletion uses this copy.
            const int id = w->Id;
            FDrzewkoAsortymentow->WyczyscSzukanie(false);
            if (TxTools::MsgBox(wt::Tekst(u"str_00016"_s, u"Czy na pewno usunąć asortyment "_s) + u'"' +
                                    w->Nazwa + u"\"?"_s,
                                wt::Tekst(u"ifTxToolsMsgBoxstrc_str"_s, u"Usuwanie asortymentu"_s),
                                0x124) == 6) {
                UsunAsortyment(*PodajListe()->PodajBazeDanych(), id);
                Odswiez(true);
            }
            return true;
        }
        // The root is turned away before the load, as there is no assortment to show for it.
        if (w->Rodzaj == TQORAsTreeNode::Korzen)
            return false;
        FDrzewkoAsortymentow->PrzerwijPrzeciaganie();
        auto asortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, PodajWykazy());
        bool zapisano = false;
        // Loading and editing run under PodBlokada, while the reload waits until it is over and
        // happens only if the edit was accepted.
        PodBlokada([&] {
            asortyment->Wczytaj(w->Id);
            zapisano = asortyment->Edytuj();
        });
        if (zapisano)
            Odswiez(true);
        return true;
    }
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Enter in a filter's field works as a click on the button that chooses its value. If the filter
// may not be edited, or the control is another one, the base class decides what Enter does.
void TFmQORWykazTowarow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    QToolButton* przycisk = nullptr;
    if (kontrolka == EdFiltrGrupa && l.GrupaEdytowalna)
        przycisk = SbFiltrGrupa;
    else if (kontrolka == EdFiltrProducent && l.ProducentEdytowalny)
        przycisk = SbFiltrProducent;
    else if (kontrolka == EdFiltrArtykul && PodajWykazy()->PodajParametr(67)->GetAsInteger() != 0)
        przycisk = SbFiltrArtykul;
    else if (kontrolka == EdFiltrAsortyment && !FPokazDrzewko && l.AsortymentEdytowalny)
        przycisk = SbFiltrAsortyment;
    else if (kontrolka == EdDostawca && l.CzyFiltrDostawcow() && FTrybDostawcy == 4)
        przycisk = SbFiltrDostawcy;
    if (przycisk == nullptr) {
        TFmQORWykazZwykly::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
        return;
    }
    // Clearing the flag keeps Enter from also moving on to the next control.
    przejdzDalej = false;
    KliknijPrzycisk(przycisk);
}

void TFmQORWykazTowarow::OznaczPrzyciskEnter()
{
    // The current assortment is set before the base class marks the button for Enter, so the mark
    // follows the node the user is on. A blocked tree is left alone.
    if (CzyDrzewkoAktywne() && !FDrzewkoAsortymentow->CzyZablokowany())
        FDrzewkoAsortymentow->UstawBiezacyAsortyment(true);
    TFmQORWykazZwykly::OznaczPrzyciskEnter();
}
