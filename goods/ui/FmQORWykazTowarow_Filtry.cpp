/*
 * Keeps the filter controls of the goods list window and the filter fields of its list object in
 * step, in both directions. DostosujKontrolke copies the list's state into one control with its
 * labels, and hands the longer cases to helpers. AkceptujKontrolke decodes the control's index or
 * check mark, stores it in the list and reloads when the value differs. Both must use the same
 * coding of combo box indexes, so a change in the order of items has to be made on both sides. A
 * value that equals the stored one only moves the focus to the data.
 */
#include "goods/ui/FmQORWykazTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "framework/QORStawkiVat.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/GrupyGTU.h"
#include "goods/ui/FmQORWykazTowarow_Pomoc.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowarow_detail
{

// Values of the supplier relation per item of the combo box, by supplier-panel mode.
const std::vector<int>& WartosciDostawcy(int tryb)
{
    // The result is a reference, so even the vector for a mode out of range is static. A position
    // in a mode's vector is the combo box index: index 1 gives 1 in mode 1, 4 in mode 2 and 5 in
    // mode 3. Modes 0 and 4 offer no values.
    static const std::vector<int> brak;
    static const std::vector<int> tryby[] = {{}, {0, 1, 6}, {0, 4, 1, 6}, {0, 5, 1, 6}, {}};
    return tryb >= 0 && tryb <= 4 ? tryby[tryb] : brak;
}

void Pokaz(std::initializer_list<QWidget*> kontrolki, bool widoczne)
{
    // A null entry is passed over, so one control the window lacks does not keep the rest from
    // being set.
    for (QWidget* k : kontrolki)
        if (k != nullptr)
            k->setVisible(widoczne);
}

void Wlacz(std::initializer_list<QWidget*> kontrolki, bool wlaczone)
{
    for (QWidget* k : kontrolki)
        if (k != nullptr)
            k->setEnabled(wlaczone);
}

// The holder is a local static, made on first use, so code running during static initialisation
// can reach it in whatever order the sources start. It is shared by all windows and stays empty
// until a description is registered.
TFmQORWykazTowarow::TOpisTypow& OpisTypow()
{
    static TFmQORWykazTowarow::TOpisTypow opis;
    return opis;
}

// The lambda tests the holder when it is called, not here, so a description set later still
// counts. The constant exists for the side effect of its initialiser.
[[maybe_unused]] const bool ZgloszonyPunktOpisuTypow = PunktyRejestracji::Zglos(
    u"TFmQORWykazTowarow::UstawOpisFiltruTypowTowarow"_s, [] { return bool(OpisTypow()); });

} // namespace FmQORWykazTowarow_detail

namespace wt = FmQORWykazTowarow_detail;

// A later call replaces the earlier description for all windows, and an empty function brings back
// the empty text in EdFiltrTpT.
void TFmQORWykazTowarow::UstawOpisFiltruTypowTowarow(TOpisTypow opis)
{
    wt::OpisTypow() = std::move(opis);
}

// Both parameters deduce T, so the field and the new value must have exactly the same type or the
// call does not compile. The body stands in this source, which is where the template can be
// instantiated.
template <class T> void TFmQORWykazTowarow::Przyjmij(T& pole, const T& nowa)
{
    if (pole == nowa) {
        UstawFokusNaDanych();
        return;
    }
    // The field is stored before the reload, so that the load already works with the new filter.
    pole = nowa;
    Odswiez(true);
}

// Only the branch flag of the path lookup is used here and the name and path are dropped. A
// negative AsId means that no assortment is chosen, which answers false without a lookup.
bool TFmQORWykazTowarow::CzyMaPodasortymenty()
{
    const int asId = PodajListeTowarow()->AsId;
    if (asId < 0)
        return false;
    bool galaz = false;
    QString nazwa;
    PodajSciezkeAsortymentu(PodajWykazy(), asId, galaz, nazwa);
    return galaz;
}

// TowaryBezKategorii is not counted as content here; DostosujGrupe tests it separately for the
// text.
bool TFmQORWykazTowarow::CzyFiltrGrupyNiepusty()
{
    TDmQORGrupa& g = PodajListeTowarow()->Grupa();
    return g.CzyMaParametry() || g.PodajLiczbeKategorii() > 0;
}

// Id 0 counts as a chosen producer, as only negative ids mean none. A null set and an empty one
// are treated alike.
bool TFmQORWykazTowarow::CzyProducentWybrany()
{
    const TDmQORListaTowarow& l = *PodajListeTowarow();
    return l.PodajIdProducenta() >= 0 ||
           (l.PodajProducentow() != nullptr && l.PodajProducentow()->GetCount() > 0);
}

QString TFmQORWykazTowarow::NazwaKontrahenta(TDmQORWDBase::TModul<TDmQORKontrahent>& rekord, int id)
{
    if (!rekord) {
        rekord = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, PodajWykazy());
        rekord->Nowy();
    }
    // A fresh record is loaded whatever id it reports, while one that already holds the asked id
    // is not read again.
    if (rekord->CzyNowy() || rekord->PodajId() != id) {
        try {
            rekord->Wczytaj(id);
        } catch (const std::exception&) {
            rekord->UstawNazwa(u"???"_s);
        }
    }
    return rekord->PodajNazwa();
}

// Whichever branch runs, the base class adjusts the same control afterwards, inside the same
// PodBlokada call. With the tree shown, CbBezPodasortymentow matches no branch and is left to the
// base class alone.
void TFmQORWykazTowarow::DostosujKontrolke(QWidget* kontrolka)
{
    PodBlokada([&] {
        TDmQORListaTowarow& l = *PodajListeTowarow();
        auto lbl = [this](const char* n) { return Etykieta(n); };
        if (kontrolka == EdFiltrAsortyment || (kontrolka == CbBezPodasortymentow && !FPokazDrzewko)) {
            DostosujAsortyment(kontrolka);
        } else if (kontrolka == CbFiltrStatusy) {
            DostosujStatusy();
        } else if (kontrolka == CbUkrycNaKasach) {
            wt::Wlacz({CbUkrycNaKasach, lbl("LblWidocznoscSkrot"), lbl("LblWidocznosc")},
                      l.UkrycNaKasieDostepny);
            // Only 1 to 3 select their own item. Any other stored value, for example -1 or 7,
            // shows item 0, and AkceptujKontrolke narrows the index in the same way.
            CbUkrycNaKasach->setCurrentIndex(
                l.FiltrUkrycNaKasie >= 1 && l.FiltrUkrycNaKasie <= 3 ? l.FiltrUkrycNaKasie : 0);
        } else if (kontrolka == CbStatusDoZam) {
            wt::Wlacz({CbStatusDoZam, lbl("LblStatusDoZamSkrot"), lbl("LblStatusDoZam")},
                      l.StatusDoZamDostepny);
            // The stored value is one less than the index: -1 selects item 0, 0 selects item 1 and
            // 1 selects item 2. CbPodlegaMPP, CbTurnelo and CbPrzySprzedazy are coded the same
            // way.
            CbStatusDoZam->setCurrentIndex(l.FiltrStatusuZam + 1);
        } else if (kontrolka == CbPodlegaMPP) {
            wt::Wlacz({CbPodlegaMPP, lbl("LblPodlegaMPPSkrot"), lbl("LblPodlegaMPP")}, l.PodlegaMPPDostepny);
            CbPodlegaMPP->setCurrentIndex(l.FiltrMPP + 1);
        } else if (kontrolka == CbTurnelo) {
            wt::Pokaz({CbTurnelo, lbl("LblTurneloSkrot"), lbl("LblTurnelo"), PanTowTurneloInfo},
                      FMobilnyMagazynier);
            // With the option off the controls are only hidden, and their index and enabling stay
            // as they were.
            if (FMobilnyMagazynier) {
                wt::Wlacz({CbTurnelo, lbl("LblTurneloSkrot"), lbl("LblTurnelo")},
                          l.WeryfikacjaMobMagDostepna);
                CbTurnelo->setCurrentIndex(l.FiltrTurnelo + 1);
            }
        } else if (kontrolka == CbGrupaGTU) {
            // The list is filled once. The two fixed items take indexes 0 and 1, so the codes
            // begin at 2, which the search below and AkceptujKontrolke both count on.
            if (CbGrupaGTU->count() == 0) {
                QStringList kody;
                PodajKodyGTU(&kody);
                CbGrupaGTU->addItems(QStringList{u"bez filtrowania"_s, u"nieprzydzielone"_s} + kody);
                CbGrupaGTU->setCurrentIndex(0);
            }
            wt::Wlacz({CbGrupaGTU, lbl("LblGrupaGTUSkrot"), lbl("LblGrupaGTU")}, l.GrupaGTUDostepna);
            // The field holds an empty text for no filter, the text NULL for the second fixed
            // item, and otherwise the code itself, which is looked up by its caption. A code that
            // the list lacks leaves the index unchanged.
            if (l.FiltrGrupyGTU.isEmpty())
                CbGrupaGTU->setCurrentIndex(0);
            else if (l.FiltrGrupyGTU == u"NULL")
                CbGrupaGTU->setCurrentIndex(1);
            else
                for (int i = 2; i < CbGrupaGTU->count(); ++i)
                    if (CbGrupaGTU->itemText(i) == l.FiltrGrupyGTU) {
                        CbGrupaGTU->setCurrentIndex(i);
                        break;
                    }
        } else if (kontrolka == CbPrzySprzedazy) {
            wt::Wlacz({CbPrzySprzedazy, lbl("LblPrzySprzedazy1"), lbl("LblPrzySprzedazy2")},
                      l.PrzySprzedazyDostepny);
            CbPrzySprzedazy->setCurrentIndex(l.FiltrCenyOtwartej + 1);
        } else if (kontrolka == CbCentralne) {
            const bool siec = l.CzyWSieci();
            wt::Pokaz({CbCentralne, lbl("LblCentralne")}, siec);
            CbCentralne->setEnabled(l.CentralneEdytowalne);
            CbCentralne->setChecked(l.CzyTylkoCentralne());
        } else if (kontrolka == CbNowosci) {
            wt::Pokaz({CbNowosci, lbl("LblNowosci")}, l.NowosciDostepne);
            CbNowosci->setEnabled(l.NowosciDostepne);
            CbNowosci->setChecked(l.TylkoNowosci);
        } else if (kontrolka == CbWysylNaSklepIntern) {
            // Showing needs both the shop option and the list's flag, but the check mark is
            // brought up to date whenever the shop option is on, even while the box is hidden.
            const bool widoczne = FSklepInternetowy && l.WysylNaSklepInternDostepny;
            wt::Pokaz({CbWysylNaSklepIntern, lbl("LblWysylNaSklepIntern")}, widoczne);
            if (FSklepInternetowy) {
                CbWysylNaSklepIntern->setEnabled(l.WysylNaSklepInternDostepny);
                CbWysylNaSklepIntern->setChecked(l.TylkoWysylaneNaSI);
            }
        } else if (kontrolka == CbAktywnyWSI) {
            wt::Pokaz({CbAktywnyWSI, lbl("LblAktywnyWSI"), lbl("LblAktywnyWSI2")}, FSklepInternetowy);
            if (FSklepInternetowy) {
                wt::Wlacz({CbAktywnyWSI, lbl("LblAktywnyWSI"), lbl("LblAktywnyWSI2")}, l.AktywnyWSIDostepny);
                // Values other than 1 and 2 show item 0, the same narrowing as on accepting.
                CbAktywnyWSI->setCurrentIndex(
                    l.FiltrAktywnyWSI == 1 || l.FiltrAktywnyWSI == 2 ? l.FiltrAktywnyWSI : 0);
            }
        } else if (kontrolka == CbStawka) {
            DostosujStawki();
        } else if (kontrolka == EdFiltrTpT) {
            // The callback sets this flag beside returning the text. With no callback registered
            // the text is empty and the flag stays false, which gives black text and no tooltip.
            bool czesc = false;
            const QString opis = wt::OpisTypow() ? wt::OpisTypow()(l, czesc) : QString();
            EdFiltrTpT->setText(opis);
            // A text longer than the field shows from its start: after setText the field would scroll to the
            // end and hide the first kinds named.
            EdFiltrTpT->setCursorPosition(0);
            EdFiltrTpT->setToolTip(czesc ? opis : QString());
            // palette() gives a constant reference, so a copy is changed and set back. Black is
            // set explicitly too, otherwise the red of an earlier filter would remain.
            QPalette paleta = EdFiltrTpT->palette();
            paleta.setColor(QPalette::Text, czesc ? Qt::red : Qt::black);
            EdFiltrTpT->setPalette(paleta);
        } else if (kontrolka == CbDostawca || (kontrolka == EdDostawca && FTrybDostawcy == 4)) {
            // EdDostawca comes here only in mode 4; in the other modes it is left to the base
            // class.
            DostosujDostawce(kontrolka);
        } else if (kontrolka == CbOdbiorca) {
            DostosujOdbiorce();
        } else if (kontrolka == EdFiltrArtykul) {
            DostosujArtykul();
        } else if (kontrolka == EdFiltrGrupa) {
            DostosujGrupe();
        } else if (kontrolka == EdFiltrProducent) {
            DostosujProducenta();
        }
        TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
    });
}

// Serves two controls: the path field in both layouts, and the check box only when the tree is
// hidden. With the tree shown, the suffix in the path tells what the check box would.
void TFmQORWykazTowarow::DostosujAsortyment(QWidget* kontrolka)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (kontrolka == EdFiltrAsortyment) {
        if (FPokazDrzewko)
            EdFiltrAsortyment->setEnabled(true);
        else
            wt::Wlacz({LblFiltrAsortyment1, LblFiltrAsortyment2, EdFiltrAsortyment}, l.AsortymentEdytowalny);
        // The enabling above is done before this early return, so it is also right when no
        // assortment is chosen.
        if (l.AsId < 0) {
            EdFiltrAsortyment->setText(wt::Tekst(u"EdFiltrAText"_s, u"<wszystkie asortymenty>"_s));
            return;
        }
        bool galaz = false;
        QString nazwa;
        QString sciezka = PodajSciezkeAsortymentu(PodajWykazy(), l.AsId, galaz, nazwa);
        // The suffix needs the tree, an assortment with others below it and the flag together; for
        // an assortment without any below, the flag would change nothing worth naming.
        if (FPokazDrzewko && galaz && l.BezPodasortymentow)
            sciezka += wt::Tekst(u"str_00017"_s, u" <bez podasortymentów>"_s);
        EdFiltrAsortyment->setText(sciezka);
        return;
    }
    const bool podasortymenty = CzyMaPodasortymenty();
    LblBezPodasortymentow->setEnabled(l.AsortymentEdytowalny && podasortymenty);
    // isEnabled() gives the effective state, so a disabled parent of the label also leaves the
    // check box disabled.
    CbBezPodasortymentow->setEnabled(LblBezPodasortymentow->isEnabled());
    if (CbBezPodasortymentow->isEnabled()) {
        CbBezPodasortymentow->setTristate(false);
        CbBezPodasortymentow->setChecked(l.BezPodasortymentow);
    } else {
        // The third state shows neither choice while the option does not apply. The other branch
        // turns tristate off again, so that a click there moves only between on and off.
        CbBezPodasortymentow->setTristate(true);
        CbBezPodasortymentow->setCheckState(Qt::PartiallyChecked);
    }
}

void TFmQORWykazTowarow::DostosujStatusy()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    wt::Wlacz({Etykieta("LblFiltrStatusy1"), Etykieta("LblFiltrStatusy2"), CbFiltrStatusy}, l.TrybEdytowalny);
    // Ten of the statuses do not depend on CenySpOdCenyZak, so a filled list has 10 or 12 items
    // and is not built again. That flag is therefore read only when the list is filled.
    if (CbFiltrStatusy->count() <= 2) {
        CbFiltrStatusy->clear();
        // The value goes in as item data because skipping 5 and 6 shifts the positions: value 7
        // stands at index 7 in the full list but at index 5 in the short one.
        for (const wt::TStatus& s : wt::Statusy)
            if (!s.TylkoOdCenyZak || l.CenySpOdCenyZak)
                CbFiltrStatusy->addItem(wt::Tekst(QString::fromLatin1(s.Id), QString::fromUtf8(s.Tekst)),
                                        s.Wartosc);
    }
    // A mode without an item shows the last one, "wszystkie". For example, mode 5 in the short
    // list gives -1 from findData and so index 9.
    const int indeks = CbFiltrStatusy->findData(l.PodajTryb());
    CbFiltrStatusy->setCurrentIndex(indeks >= 0 ? indeks : CbFiltrStatusy->count() - 1);
}

// The rates are read from the database each time, but the combo box is rebuilt only when they
// differ from those it was filled with.
void TFmQORWykazTowarow::DostosujStawki()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    std::vector<int> zapamietane;
    // One item per rate plus "wszystkie" means the combo box was filled from the current list: 3
    // rates make 4 items. The old rates must be copied before the list is cleared.
    const bool zapamietano = CbStawka->count() == FStawkiVat->PodajLiczbe() + 1;
    if (zapamietano)
        for (int i = 0; i < FStawkiVat->PodajLiczbe(); ++i)
            zapamietane.push_back(FStawkiVat->PodajStawke(i));
    FStawkiVat->Wyczysc();
    FStawkiVat->WczytajZBazy(*PodajWykazy()->PodajBazeDanych());
    std::vector<int> nowe;
    for (int i = 0; i < FStawkiVat->PodajLiczbe(); ++i)
        nowe.push_back(FStawkiVat->PodajStawke(i));
    if (!zapamietano || zapamietane != nowe) {
        CbStawka->clear();
        CbStawka->addItem(wt::Tekst(u"CbStawkaItemsAdd"_s, u"wszystkie"_s));
        for (int stawka : nowe)
            CbStawka->addItem(FormatujStawkeVat(stawka, true));
    }
    // Item 0 stands for no filter, so the rate at position 2 selects index 3. A filtered rate
    // missing from the new list leaves index 0.
    int indeks = 0;
    if (l.FiltrStawkiVat)
        for (size_t i = 0; i < nowe.size(); ++i)
            if (nowe[i] == l.StawkaVat) {
                indeks = int(i) + 1;
                break;
            }
    CbStawka->setCurrentIndex(indeks);
}

void TFmQORWykazTowarow::DostosujDostawce(QWidget* kontrolka)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (kontrolka == CbDostawca) {
        const std::vector<int>& wartosci = wt::WartosciDostawcy(FTrybDostawcy);
        // The index is the position of the list's relation in the mode's vector: relation 1 in
        // mode 2 is index 2. A relation the mode lacks keeps the starting index, which is no
        // selection in mode 0.
        int indeks = FTrybDostawcy == 0 ? -1 : 0;
        for (size_t i = 0; i < wartosci.size(); ++i)
            if (wartosci[i] == l.PodajRodzajFiltraDostawcy())
                indeks = int(i);
        CbDostawca->setCurrentIndex(indeks);
        if (FTrybDostawcy == 4) {
            EdDostawca->setEnabled(true);
            CbDostawca->setEnabled(false);
        } else {
            // Index 0 is relation 0 in modes 1 to 3, so the supplier field opens only once another
            // relation is chosen.
            EdDostawca->setEnabled(indeks > 0);
            CbDostawca->setEnabled(l.FiltrDostawcy.Edytowalny);
        }
        return;
    }
    // A null set counts as no suppliers. One supplier is shown by name through the record kept in
    // FDostawca, two or more only by their number.
    const TMacSetOfIntegers* dostawcy = l.PodajDostawcow();
    const int ile = dostawcy != nullptr ? dostawcy->GetCount() : 0;
    if (ile >= 2)
        EdDostawca->setText(wt::Tekst(u"ORWyDostosujEdDostawText"_s, u"Wybranych dostawców: "_s) +
                            QString::number(ile));
    else if (ile == 1)
        EdDostawca->setText(NazwaKontrahenta(FDostawca, dostawcy->GetValues(0)));
    else
        EdDostawca->setText(wt::Tekst(u"ORWyDostosujEdDostawText_00001"_s, u"<bez filtrowania>"_s));
}

void TFmQORWykazTowarow::DostosujOdbiorce()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    CbOdbiorca->setCurrentIndex(FTrybOdbiorcy == 1 ? (l.PodajRodzajFiltraOdbiorcy() == 1 ? 1 : 0) : -1);
    // The index is read back from the combo box, so it must be set first. In modes other than 1 it
    // is -1 and the field stays disabled.
    EdOdbiorca->setEnabled(CbOdbiorca->currentIndex() > 0);
    CbOdbiorca->setEnabled(l.FiltrOdbiorcy.Edytowalny);
}

void TFmQORWykazTowarow::DostosujArtykul()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    PanArtykul->setVisible(PodajWykazy()->PodajParametr(67)->GetAsInteger() != 0);
    const int artId = l.PodajFiltrArtykulu();
    SbFiltrBezArtykulu->setEnabled(artId >= 0);
    if (artId < 0) {
        EdFiltrArtykul->clear();
        return;
    }
    auto artykul = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, PodajWykazy());
    try {
        artykul->Wczytaj(artId);
        EdFiltrArtykul->setText(artykul->PodajNazwe());
    } catch (const std::exception&) {
        EdFiltrArtykul->setText(u"???"_s);
    }
}

void TFmQORWykazTowarow::DostosujGrupe()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    TDmQORGrupa& g = l.Grupa();
    const bool niepusty = CzyFiltrGrupyNiepusty();
    // A filter that cannot be edited still shows its panel while it has content, so the user sees
    // what narrows the list.
    PanGrupa->setVisible(l.GrupaEdytowalna || niepusty);
    wt::Wlacz({Etykieta("LblFiltrGrupa1"), Etykieta("LblFiltrGrupa2"), EdFiltrGrupa, SbFiltrGrupa},
              l.GrupaEdytowalna);
    SbFiltrBezGrupy->setEnabled(l.GrupaEdytowalna && niepusty);
    EdFiltrGrupa->setText(niepusty || g.TowaryBezKategorii ? g.PodajOpisFiltra() : QString());
}

void TFmQORWykazTowarow::DostosujProducenta()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    const bool wybrany = CzyProducentWybrany();
    PanProducent->setVisible(l.ProducentEdytowalny || wybrany);
    wt::Wlacz(
        {Etykieta("LblFiltrProducent1"), Etykieta("LblFiltrProducent2"), EdFiltrProducent, SbFiltrProducent},
        l.ProducentEdytowalny);
    SbFiltrBezProducenta->setEnabled(l.ProducentEdytowalny && wybrany);
    // A set of two or more wins over the single id: id 12 with a set of three shows the number 3.
    // Otherwise the id comes before the set, and the set is read only when it holds exactly one
    // producer, so it is not null there.
    const TMacSetOfIntegers* producenci = l.PodajProducentow();
    const int ile = producenci != nullptr ? producenci->GetCount() : 0;
    if (ile >= 2)
        EdFiltrProducent->setText(
            wt::Tekst(u"ORWyDostosujEdFiltrPText_00001"_s, u"Wybranych producentów: "_s) +
            QString::number(ile));
    else if (l.PodajIdProducenta() >= 0 || ile == 1)
        EdFiltrProducent->setText(NazwaKontrahenta(
            FProducent, l.PodajIdProducenta() >= 0 ? l.PodajIdProducenta() : producenci->GetValues(0)));
    else
        EdFiltrProducent->setText(wt::Tekst(u"EdFiltrPText"_s, u"<bez filtrowania>"_s));
}

// A branch runs only if its control is the one given and the list allows the filter. If not, the
// control's value is ignored and just the base class call is made.
void TFmQORWykazTowarow::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    // Gives -1 for a control that is not a combo box, as well as for a combo box with nothing
    // selected.
    const int indeks = [&] {
        auto* c = qobject_cast<QComboBox*>(kontrolka);
        return c != nullptr ? c->currentIndex() : -1;
    }();
    // The cast is unchecked, so this may be called only in branches that have already matched a
    // check box.
    auto zaznaczone = [&] { return static_cast<QCheckBox*>(kontrolka)->isChecked(); };
    if (kontrolka == CbFiltrStatusy && l.TrybEdytowalny) {
        const QVariant wartosc = CbFiltrStatusy->itemData(indeks);
        // With no item selected the data is invalid and 11, "wszystkie", is taken.
        const int nowy = wartosc.isValid() ? wartosc.toInt() : 11;
        if (nowy == l.PodajTryb())
            UstawFokusNaDanych();
        else {
            l.Tryb = nowy;
            Odswiez(true);
        }
        // The text of EdFiltrTpT is rebuilt after a status is accepted, except while
        // AkceptacjaWszystkich is set.
        if (!AkceptacjaWszystkich)
            DostosujKontrolke(EdFiltrTpT);
    } else if (kontrolka == CbStawka) {
        // The inverse of DostosujStawki: index 3 takes the rate at position 2, while index 0 gives
        // -1, which switches the filter off and stores -1 as the rate. When the filter is off
        // before and after, the rates are not compared.
        const int i = indeks - 1;
        const bool wlacz = i >= 0 && i < FStawkiVat->PodajLiczbe();
        const qint16 stawka = wlacz ? qint16(FStawkiVat->PodajStawke(i)) : qint16(-1);
        if (wlacz == l.FiltrStawkiVat && (!wlacz || stawka == l.StawkaVat))
            UstawFokusNaDanych();
        else {
            l.FiltrStawkiVat = wlacz;
            l.StawkaVat = stawka;
            Odswiez(true);
        }
    } else if (kontrolka == CbCentralne && l.CzyWSieci()) {
        Przyjmij(l.TylkoCentralne, zaznaczone());
    } else if (kontrolka == CbNowosci && l.NowosciDostepne) {
        Przyjmij(l.TylkoNowosci, zaznaczone());
    } else if (kontrolka == CbWysylNaSklepIntern && l.WysylNaSklepInternDostepny && FSklepInternetowy) {
        Przyjmij(l.TylkoWysylaneNaSI, zaznaczone());
    } else if (kontrolka == CbAktywnyWSI && l.AktywnyWSIDostepny && FSklepInternetowy) {
        Przyjmij(l.FiltrAktywnyWSI, indeks == 1 || indeks == 2 ? indeks : 0);
    } else if (kontrolka == CbUkrycNaKasach && l.UkrycNaKasieDostepny) {
        Przyjmij(l.FiltrUkrycNaKasie, indeks >= 1 && indeks <= 3 ? indeks : 0);
    } else if (kontrolka == CbStatusDoZam && l.StatusDoZamDostepny) {
        Przyjmij(l.FiltrStatusuZam, indeks - 1);
    } else if (kontrolka == CbPodlegaMPP && l.PodlegaMPPDostepny) {
        Przyjmij(l.FiltrMPP, indeks - 1);
    } else if (kontrolka == CbTurnelo && l.WeryfikacjaMobMagDostepna) {
        Przyjmij(l.FiltrTurnelo, indeks - 1);
    } else if (kontrolka == CbGrupaGTU && l.GrupaGTUDostepna) {
        // The inverse of the coding in DostosujKontrolke; no selection clears the filter just as
        // item 0 does.
        Przyjmij(l.FiltrGrupyGTU, indeks <= 0   ? QString()
                                  : indeks == 1 ? u"NULL"_s
                                                : CbGrupaGTU->itemText(indeks));
    } else if (kontrolka == CbPrzySprzedazy && l.PrzySprzedazyDostepny) {
        Przyjmij(l.FiltrCenyOtwartej, indeks - 1);
    } else if (kontrolka == CbBezPodasortymentow && !FPokazDrzewko && l.AsortymentEdytowalny && l.AsId >= 0) {
        bool podasortymenty = false;
        // The lookup runs under PodBlokada and the reload after it. For an assortment with none
        // below it nothing is stored.
        PodBlokada([&] { podasortymenty = CzyMaPodasortymenty(); });
        if (podasortymenty)
            Przyjmij(l.BezPodasortymentow, CbBezPodasortymentow->checkState() == Qt::Checked);
    } else if (kontrolka == CbDostawca && FTrybDostawcy >= 1 && FTrybDostawcy <= 3 &&
               l.FiltrDostawcy.Edytowalny) {
        const std::vector<int>& wartosci = wt::WartosciDostawcy(FTrybDostawcy);
        // Index 1 stores 5 in mode 3 but 1 in mode 1. An index outside the vector stores 0.
        const int nowy = indeks >= 0 && indeks < int(wartosci.size()) ? wartosci[size_t(indeks)] : 0;
        if (nowy == l.PodajRodzajFiltraDostawcy())
            UstawFokusNaDanych();
        else {
            l.FiltrDostawcy.Rodzaj = nowy;
            Odswiez(true);
        }
    } else if (kontrolka == CbOdbiorca && FTrybOdbiorcy != 0 && l.FiltrOdbiorcy.Edytowalny) {
        const int nowy = indeks == 1 ? 1 : 0;
        if (nowy == l.PodajRodzajFiltraOdbiorcy())
            UstawFokusNaDanych();
        else {
            l.FiltrOdbiorcy.Rodzaj = nowy;
            Odswiez(true);
        }
    }
    TFmQORWDBase::AkceptujKontrolke(kontrolka);
}

// The filter is edited on a copy, so cancelling leaves the list's own group untouched. On
// acceptance the field is refreshed before the reload.
void TFmQORWykazTowarow::SbFiltrGrupaClick()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (!l.GrupaEdytowalna)
        return;
    PodBlokada([&] {
        auto kopia = TDmQORWDBase::Utworz<TDmQORGrupa>(nullptr, PodajWykazy());
        kopia->KopiujZGrupy(l.Grupa());
        if (kopia->EdytujJakoFiltr()) {
            l.Grupa().KopiujZGrupy(*kopia);
            DostosujKontrolke(EdFiltrGrupa);
            Odswiez(true);
        } else {
            UstawFokusNaDanych();
            DostosujKontrolke(EdFiltrGrupa);
        }
    });
}

void TFmQORWykazTowarow::SbFiltrBezGrupyClick()
{
    // The focus moves even when there turns out to be nothing to clear.
    UstawFokusNaDanych();
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (!l.GrupaEdytowalna || !CzyFiltrGrupyNiepusty())
        return;
    // Nowy() empties the group first, so that the refreshed panel and the reload both see the
    // filter gone.
    l.Grupa().Nowy();
    DostosujKontrolke(EdFiltrGrupa);
    Odswiez(true);
}
