/*
 * Ties the assortment tree and the filter pickers to the goods list. A node chosen in the tree is
 * only noted with its time; a timer, or the loss of focus, later writes it to the list's filter
 * and reloads, so moving quickly through the tree does not query for each node. A reload in turn
 * puts the tree's cursor on the node of the filter in force, with the panel locked meanwhile. The
 * pickers write their choice straight into the list's filter fields, adjust the matching control
 * and reload.
 */
#include "goods/ui/FmQORWykazTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/GrupyGTU.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/FmQORWykazTowarow_Pomoc.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MDataGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowarow_detail
{

// How long a node must stay unchanged before it is applied while the tree has the focus, in the
// units of Teraz.
constexpr qint64 CzasUstalenia = 700;
// Within this time of a direct choice the timer applies the node at once, without waiting for
// CzasUstalenia.
constexpr qint64 CzasWyboru = 300;

TFmQORWykazTowarow::TWyborTypow& WyborTypow()
{
    // Held inside the function so that it is built on first use; a static initialiser in another
    // source file can then set it without depending on the order of initialisation.
    static TFmQORWykazTowarow::TWyborTypow wybor;
    return wybor;
}

TFmQORWykazTowarow::TParametryWWykazie& ParametryWWykazie()
{
    static TFmQORWykazTowarow::TParametryWWykazie pokaz;
    return pokaz;
}

// Only the test is registered while the program starts. The lambda looks at the function when
// called, so one set later is still seen.
[[maybe_unused]] const bool ZgloszonyPunktWyboruTypow = PunktyRejestracji::Zglos(
    u"TFmQORWykazTowarow::UstawWybierzTypyTowarow"_s, [] { return bool(WyborTypow()); });
[[maybe_unused]] const bool ZgloszonyPunktParametrow = PunktyRejestracji::Zglos(
    u"TFmQORWykazTowarow::UstawParametryWWykazie"_s, [] { return bool(ParametryWWykazie()); });

// The choice a node stands for: the root all assortments, "<bez podasortymentów>" its parent alone.
std::pair<int, bool> Wybor(const TQORAsTreeNode* wezel)
{
    // No node, the root and a negative id all mean "no filter" and give the same pair, -1 and
    // false.
    if (wezel == nullptr || wezel->Rodzaj == TQORAsTreeNode::Korzen || wezel->Id < 0)
        return {-1, false};
    return {wezel->Id, wezel->Rodzaj == TQORAsTreeNode::PseudoGalaz};
}

std::pair<int, bool> Normalny(int id, bool bez)
{
    // The flag has no meaning without an assortment, so it is dropped there: (-1, true) and (-1,
    // false) compare equal and cause no needless reload.
    return id < 0 ? std::pair<int, bool>{-1, false} : std::pair<int, bool>{id, bez};
}

// A picker's button reports no click result of its own.
void ZerujTag(QToolButton* przycisk)
{
    przycisk->setProperty("Tag", 0);
}

} // namespace FmQORWykazTowarow_detail

namespace wt = FmQORWykazTowarow_detail;

void TFmQORWykazTowarow::UstawWybierzTypyTowarow(TWyborTypow wybor)
{
    wt::WyborTypow() = std::move(wybor);
}

void TFmQORWykazTowarow::UstawParametryWWykazie(TParametryWWykazie pokaz)
{
    wt::ParametryWWykazie() = std::move(pokaz);
}

bool TFmQORWykazTowarow::PokazParametryWWykazie(TDmQORWDWykazy* wykazy)
{
    // Without a registered function the result is false and nothing is called.
    return wt::ParametryWWykazie() && wt::ParametryWWykazie()(wykazy);
}

void TFmQORWykazTowarow::Przygotuj(bool wczytaj)
{
    // Set before the base call, which gets the request to load, so that a first load already works
    // with this setting.
    PodajListeTowarow()->UstawWlasnyFiltrRodzajow(true);
    TFmQORWykazZwykly::Przygotuj(wczytaj);
}

// Without the tree this is the base's refresh. With it, the tree is told which node to find and is
// locked around the load, and the guards restore both grid and tree even if the load throws.
void TFmQORWykazTowarow::Odswiez(bool flaga)
{
    UstawWidokAsortymentow();
    DostosujKontrolke(CbBezPodasortymentow);
    if (!FPokazDrzewko) {
        TFmQORWykazZwykly::Odswiez(flaga);
        return;
    }
    TDmQORListaTowarow& l = *PodajListeTowarow();
    TDmQORListaAsortymentow& drzewo = *FListaAsortymentowDrzewka;
    GrDane->BeginUpdate();
    // EndUpdate has to match BeginUpdate on each way out, or the grid would stay in its update
    // state. This guard is the outer one, so it runs after the tree is unlocked.
    const auto koniecSiatki = qScopeGuard([this] { GrDane->EndUpdate(); });
    PodBlokada([&] {
        // A reload ends a drag but keeps an assortment marked for moving: the user reaches the target node
        // through reloads of the list.
        FDrzewkoAsortymentow->ZakonczPrzeciaganie();
        // After its next build the tree puts its cursor on the node of the filter in force.
        drzewo.Lokalizuj = true;
        drzewo.IdDoZlokalizowania = l.AsId;
        drzewo.WolPseudoGalaz = l.BezPodasortymentow;
        // The lock also holds back TmZmianaAsTimer, which would otherwise start a second reload in
        // the middle of this one.
        FDrzewkoAsortymentow->Zablokuj(false);
        FDrzewkoAsortymentow->WypelnijIndeksSciezki();
        // Created right after the lock, so the unlocking happens whether the load succeeds or
        // throws.
        const auto koniec = qScopeGuard([&] {
            FDrzewkoAsortymentow->Odblokuj();
            drzewo.Sledzone.clear();
            UstawStanKontrolek();
        });
        try {
            TFmQORWykazZwykly::Odswiez(flaga);
            // The search is fitted to the new content only after a successful load.
            FDrzewkoAsortymentow->DopasujSzukanie();
        } catch (...) {
            // After a failed load the search is cleared, and the error then goes on to the caller.
            FDrzewkoAsortymentow->WyczyscSzukanie(true);
            throw;
        }
    });
}

// True only when the tree is shown and its grid is the active control; a visible tree without the
// focus does not count.
bool TFmQORWykazTowarow::CzyDrzewkoAktywne()
{
    return FPokazDrzewko && FDrzewkoAsortymentow != nullptr &&
           PodajAktywnaKontrolke() == FDrzewkoAsortymentow->GrAsortymenty;
}

void TFmQORWykazTowarow::ZmianaAsortymentuWDrzewku(TFmQORDrzewkoAsortymentow& panel, bool opozniona)
{
    if (!FPokazDrzewko)
        return;
    const auto [id, bez] = wt::Wybor(panel.PodajBiezacyWezel());
    const qint64 teraz = Teraz();
    // Only a change that is not marked as delayed counts as a direct choice and opens the short
    // CzasWyboru window.
    if (!opozniona)
        FCzasWyboruAs = teraz;
    const TDmQORListaTowarow& l = *PodajListeTowarow();
    // Zero in FCzasZmianyAs means nothing is pending. If something is, even a return to the
    // current filter is noted: going from 5 to 8 and back to 5 must replace the waiting 8.
    if (FCzasZmianyAs == 0 && std::pair(id, bez) == wt::Normalny(l.AsId, l.BezPodasortymentow))
        return;
    FCzasZmianyAs = teraz;
    FIdAsDoZastosowania = id;
    FBezPodasDoZastosowania = bez;
}

void TFmQORWykazTowarow::TmZmianaAsTimer()
{
    // These conditions postpone the change without discarding it; FCzasZmianyAs stays set and a
    // later tick tries again.
    if (!FPokazDrzewko || FCzasZmianyAs == 0 || FDrzewkoAsortymentow == nullptr ||
        FDrzewkoAsortymentow->CzyZablokowany() || AkceptacjaWszystkich || PodajWynikModalny() != 0)
        return;
    const qint64 teraz = Teraz();
    // With a delayed change at 1000 and no recent choice, ticks wait until 1700. With a direct
    // choice at 1000, a tick at 1100 applies it at once, as 1300 has not passed. Without focus on
    // the tree there is no waiting.
    if (CzyDrzewkoAktywne() && teraz < FCzasZmianyAs + wt::CzasUstalenia &&
        teraz > FCzasWyboruAs + wt::CzasWyboru)
        return;
    // Cleared before the reload, so the same change is not applied twice.
    FCzasZmianyAs = 0;
    TDmQORListaTowarow& l = *PodajListeTowarow();
    const auto nowy = wt::Normalny(FIdAsDoZastosowania, FBezPodasDoZastosowania);
    // The user may have come back to the filter already in force, and then no reload is needed.
    if (nowy == wt::Normalny(l.AsId, l.BezPodasortymentow))
        return;
    l.AsId = nowy.first;
    l.BezPodasortymentow = nowy.second;
    DostosujKontrolke(EdFiltrAsortyment);
    Odswiez(true);
}

void TFmQORWykazTowarow::ZapamietajKontrolkeDanych()
{
    if (CzyDrzewkoAktywne()) {
        KontrolkaDanych = FDrzewkoAsortymentow->GrAsortymenty;
        // The timer runs only while the tree has the focus; the check avoids restarting its
        // interval on each call.
        if (!TmZmianaAs->isActive())
            TmZmianaAs->start();
        TFmQORWykazZwykly::ZapamietajKontrolkeDanych();
        return;
    }
    if (TmZmianaAs->isActive()) {
        TmZmianaAs->stop();
        // The focus has left the tree, so the handler does not wait and a pending node is applied
        // immediately instead of being lost with the stopped timer.
        TmZmianaAsTimer();
    }
    if (FPokazDrzewko && FDrzewkoAsortymentow != nullptr)
        FDrzewkoAsortymentow->PrzerwijPrzeciaganie();
    TFmQORWykazZwykly::ZapamietajKontrolkeDanych();
}

bool TFmQORWykazTowarow::CzyFokusNaDanych()
{
    return CzyDrzewkoAktywne() || TFmQORWykazZwykly::CzyFokusNaDanych();
}

void TFmQORWykazTowarow::UstawFokusNaDanych()
{
    // If the remembered control is the tree's grid, or the tree is not shown, the focus goes to
    // the goods grid instead.
    if (!FPokazDrzewko || FDrzewkoAsortymentow == nullptr ||
        KontrolkaDanych == static_cast<QWidget*>(FDrzewkoAsortymentow->GrAsortymenty))
        KontrolkaDanych = GrDane;
    TFmQORWykazZwykly::UstawFokusNaDanych();
}

void TFmQORWykazTowarow::ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod)
{
    TFmQORWykazZwykly::ObsluzWyjscieZSiatki(mozna, siatka, naprzod);
    // Applied after the base, so its permission is overruled for both the goods grid and the
    // tree's grid.
    if (siatka == GrDane ||
        (FPokazDrzewko && FDrzewkoAsortymentow != nullptr && siatka == FDrzewkoAsortymentow->GrAsortymenty))
        mozna = false;
}

bool TFmQORWykazTowarow::CzyOperacjeGrupowe()
{
    return CzyTrybZaznaczania() && PodajListeTowarow()->TrybOkna == 1;
}

// --- filter pickers ----------------------------------------------------------------------------------

TDmQORListaKontrahentow&
TFmQORWykazTowarow::ListaKontrahentow(TDmQORWDBase::TModul<TDmQORListaKontrahentow>& lista, int rodzaj)
{
    // The list is created on first use and kept for later clicks, but its kind is set on each
    // call.
    if (!lista)
        lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    lista->UstawRodzajListy(rodzaj);
    return *lista;
}

void TFmQORWykazTowarow::SbFiltrArtykulClick()
{
    wt::ZerujTag(SbFiltrArtykul);
    TDmQORListaTowarow& l = *PodajListeTowarow();
    PodBlokada([&] {
        TDmQORListaArtykulow& artykuly = *PodajListeArtykulow();
        // The picker opens on the article now in the filter.
        artykuly.SzukanyId = l.ArtId;
        bool wszystkie = false;
        int id = -1;
        // Giving up the choice leaves through an exception, so neither the filter nor the list
        // changes.
        if (!artykuly.WybierzElementLubWszystkie(
                &wszystkie, wt::Tekst(u"ifArtykulyWybierzJzaden_00001"_s, u"Bez artykułu"_s), nullptr, &id))
            throw EQORPrzerwanie();
        // Choosing all removes the filter, stored as -1. An id below 0 without that choice leaves
        // the filter as it was.
        if (wszystkie)
            l.ArtId = -1;
        else if (id >= 0) {
            l.ArtId = id;
            artykuly.SzukanyId = id;
        }
        DostosujKontrolke(EdFiltrArtykul);
        Odswiez(true);
    });
}

void TFmQORWykazTowarow::SbFiltrBezArtykuluClick()
{
    wt::ZerujTag(SbFiltrBezArtykulu);
    // Done before the checks, so the focus returns to the data even when there is no filter to
    // remove.
    UstawFokusNaDanych();
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (PodajWykazy()->PodajParametr(67)->GetAsInteger() == 0 || l.PodajFiltrArtykulu() < 0)
        return;
    PodajListeArtykulow()->SzukanyId = l.ArtId;
    l.ArtId = -1;
    DostosujKontrolke(EdFiltrArtykul);
    Odswiez(true);
}

void TFmQORWykazTowarow::SbFiltrAsortymentClick()
{
    // While the tree is shown it is the tree that sets this filter, so the picker stays out of it.
    if (FPokazDrzewko)
        return;
    TDmQORListaTowarow& l = *PodajListeTowarow();
    PodBlokada([&] {
        if (!FListaAsortymentowFiltru)
            FListaAsortymentowFiltru =
                TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, PodajWykazy());
        FListaAsortymentowFiltru->SzukanyId = l.AsId;
        bool wszystkie = false;
        int id = -1;
        if (FListaAsortymentowFiltru->WybierzElementLubWszystkie(&wszystkie, QString(), nullptr, &id)) {
            l.AsId = wszystkie ? -1 : id;
            DostosujKontrolke(EdFiltrAsortyment);
            // The box for leaving out sub-assortments is adjusted too, since its setting applies
            // to the assortment just changed.
            DostosujKontrolke(CbBezPodasortymentow);
            Odswiez(true);
        }
        UstawFokusNaDanych();
    });
}

void TFmQORWykazTowarow::SbFiltrTpTClick()
{
    // The chooser is supplied from outside; until one is set the click does nothing.
    if (!wt::WyborTypow())
        return;
    const QPoint punkt =
        PanFiltry->mapToGlobal(QPoint(EdFiltrTpT->x(), EdFiltrTpT->y() + EdFiltrTpT->height()));
    // Spans from the left edge of the field to the right edge of its button: a field at 100 and a
    // button at 220 that is 20 wide give 140.
    const int szerokosc = SbFiltrTpT->x() + SbFiltrTpT->width() - EdFiltrTpT->x();
    if (wt::WyborTypow()(*PodajListeTowarow(), punkt, szerokosc, StanTypow)) {
        DostosujKontrolke(EdFiltrTpT);
        Odswiez(true);
    }
}

void TFmQORWykazTowarow::SbFiltrProducentClick()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (!l.ProducentEdytowalny)
        return;
    PodBlokada([&] {
        TDmQORListaKontrahentow& producenci = ListaKontrahentow(FListaProducentow, 5);
        bool zmiana = false;
        // Two forms of the filter exist: a set of producers if the list was given one, otherwise a
        // single id with -1 for none.
        if (l.ProducenciWybrani != nullptr) {
            // The set belongs to whoever opened the list; the filter edits it in place, as that caller
            // expects.
            auto& zbior = const_cast<TMacSetOfIntegers&>(*l.ProducenciWybrani);
            // The picker works on a copy, so a cancelled choice leaves the shared set untouched.
            TMacSetOfIntegers wybrane = zbior;
            zmiana = producenci.WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false);
            if (zmiana)
                zbior = wybrane;
        } else {
            producenci.SzukanyId = l.IdProducenta >= 0 ? l.IdProducenta : -1;
            bool wszystkie = false;
            int id = -1;
            zmiana = producenci.WybierzElementLubWszystkie(
                &wszystkie, wt::Tekst(u"ifFProduceWybierzJzaden"_s, u"Bez wyboru"_s), nullptr, &id);
            if (zmiana)
                l.IdProducenta = wszystkie ? -1 : id;
        }
        if (zmiana) {
            DostosujKontrolke(EdFiltrProducent);
            Odswiez(true);
        }
        UstawFokusNaDanych();
    });
}

void TFmQORWykazTowarow::SbFiltrBezProducentaClick()
{
    wt::ZerujTag(SbFiltrBezProducenta);
    UstawFokusNaDanych();
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (!l.ProducentEdytowalny)
        return;
    if (l.ProducenciWybrani != nullptr) {
        if (l.ProducenciWybrani->GetCount() == 0)
            return;
        // The set is emptied but its pointer stays, so the filter remains in its set form and the
        // next click on the picker again offers several producers.
        const_cast<TMacSetOfIntegers&>(*l.ProducenciWybrani).Clear();
    } else {
        if (l.IdProducenta < 0)
            return;
        l.IdProducenta = -1;
    }
    DostosujKontrolke(EdFiltrProducent);
    Odswiez(true);
}

void TFmQORWykazTowarow::SbFiltrDostawcyClick()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    // Tested before DostawcyWybrani is dereferenced below; keep this order.
    if (!l.CzyFiltrDostawcow())
        return;
    PodBlokada([&] {
        TDmQORListaKontrahentow& dostawcy = ListaKontrahentow(FListaDostawcow, 1);
        auto& zbior = const_cast<TMacSetOfIntegers&>(*l.DostawcyWybrani);
        // As with producers, only a confirmed choice is copied back into the set.
        TMacSetOfIntegers wybrane = zbior;
        if (dostawcy.WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false)) {
            zbior = wybrane;
            DostosujKontrolke(EdDostawca);
            Odswiez(true);
        }
        UstawFokusNaDanych();
    });
}

void TFmQORWykazTowarow::SbFiltrBezDostawcowClick()
{
    wt::ZerujTag(SbFiltrBezDostawcow);
    UstawFokusNaDanych();
    TDmQORListaTowarow& l = *PodajListeTowarow();
    // An already empty set ends here, which saves a reload that would show the same rows.
    if (!l.CzyFiltrDostawcow() || l.DostawcyWybrani->GetCount() == 0)
        return;
    const_cast<TMacSetOfIntegers&>(*l.DostawcyWybrani).Clear();
    DostosujKontrolke(EdDostawca);
    Odswiez(true);
}

void TFmQORWykazTowarow::SbGrupyGTUClick()
{
    PokazOpisGrupGTU();
}
