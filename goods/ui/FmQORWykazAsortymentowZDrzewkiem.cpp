/*
 * Shows the assortments as a tree in a list window and adds moving, searching and column setup to
 * it. FDrzewko holds the tree's grid and header, while the base class drives loading, buttons and
 * stored settings; the overrides here connect the two. What may be done with the current node
 * depends on its kind: root, branch, leaf or pseudo branch. Window and tree work on the same list
 * module, whose PseudoGalezie and Rozwiniete link the check box, the tree and the user's settings.
 * A reload goes through Odswiez, which locks the tree around it.
 */
#include "goods/ui/FmQORWykazAsortymentowZDrzewkiem.h"

#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORWykazAsortymentowZDrzewkiem_detail
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorWyAx"_s, id, domyslny);
}

// True for a real assortment, that is a branch or a leaf. The root, a pseudo branch and a missing
// node all fail.
bool CzyWlasciwy(const TQORAsTreeNode* w)
{
    return w != nullptr && (w->Rodzaj == TQORAsTreeNode::Galaz || w->Rodzaj == TQORAsTreeNode::Lisc);
}

} // namespace FmQORWykazAsortymentowZDrzewkiem_detail

namespace wad = FmQORWykazAsortymentowZDrzewkiem_detail;

TFmQORWykazAsortymentowZDrzewkiem::TFmQORWykazAsortymentowZDrzewkiem(QWidget* owner,
                                                                     TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazElementow(owner, lista, tryb)
{
    setObjectName(u"FQorWyAx"_s);
    setMinimumSize(510, 160);
    struct TPrzycisk {
        const char* Nazwa;
        const char* Tekst;
        // Number in the translation id of the text: 7 gives StatBarButtons1Text_00007.
        int Numer;
        QKeySequence Skrot;
        // The shortcut and the visibility matter only for the buttons added here. For the
        // inherited ones they are filler, since just the text is replaced.
        bool Widoczny;
    };
    const TPrzycisk przyciski[] = {
        {"NastepnyZnaleziony", "Następny", 7, QKeySequence(Qt::CTRL | Qt::Key_N), true},
        {"PoprzedniZnaleziony", "Poprzedni", 8, QKeySequence(Qt::CTRL | Qt::Key_P), true},
        {"PrzeniesTen", "Przenieś", 9, QKeySequence(Qt::CTRL | Qt::Key_X), true},
        {"PrzeniesTu", "Przenieś tu", 10, QKeySequence(Qt::CTRL | Qt::Key_V), true},
        {"WyswietlacGaleziePozostale", "WyswietlacGaleziePozostale", 18, QKeySequence(Qt::Key_F10), false},
        {"Kolumny", "Ustawienia", 19, QKeySequence(Qt::CTRL | Qt::Key_F8), true},
    };
    auto tekst = [](int numer, const char* domyslny) {
        return wad::Tekst(QStringLiteral("StatBarButtons1Text_%1").arg(numer, 5, 10, QLatin1Char('0')),
                          QString::fromUtf8(domyslny));
    };
    for (const TPrzycisk& p : przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), tekst(p.Numer, p.Tekst), p.Skrot, p.Widoczny);
    // The inherited buttons take this window's own texts and translations; its F9 filter is called plainly.
    const TPrzycisk zastane[] = {
        {"PrevCtrl", "Poprz. pole", 1, {}, false}, {"NextCtrl", "Nast. pole", 2, {}, false},
        {"CtrlEnter", "CtrlEnter", 3, {}, false},  {"OK", "OK", 4, {}, false},
        {"Wszystko", "Wszystko", 5, {}, false},    {"Anuluj", "Anuluj", 6, {}, false},
        {"Drukuj", "Drukuj", 11, {}, false},       {"Ins", "Dodaj", 12, {}, false},
        {"Klonuj", "Klonuj", 13, {}, false},       {"Del", "Usuń", 14, {}, false},
        {"Kontekst", "Kontekst", 15, {}, false},   {"Szczegoly", "Szczegóły", 16, {}, false},
        {"Odswiez", "Odswież", 17, {}, false},
    };
    // An inherited button that the base class did not create in this window is skipped.
    for (const TPrzycisk& p : zastane)
        if (TMStatusButton* przycisk = StatBar->FindButton(QString::fromLatin1(p.Nazwa)))
            przycisk->SetText(tekst(p.Numer, p.Tekst));
    if (TMStatusButton* przycisk = StatBar->FindButton(u"KontekstKol"_s))
        przycisk->SetText(wad::Tekst(u"StatBarButtonsKontekstText"_s, u"Kontekst"_s));

    PanFiltry->setFixedHeight(25);
    auto* filtry = new QHBoxLayout(PanFiltry);
    filtry->setContentsMargins(6, 2, 6, 2);
    LblWyswietlacGaleziePozostale = new QLabel(u"F10"_s, PanFiltry);
    LblWyswietlacGaleziePozostale->setObjectName(u"LblWyswietlacGaleziePozostale"_s);
    QFont pogrubiona(u"Arial"_s);
    pogrubiona.setBold(true);
    LblWyswietlacGaleziePozostale->setFont(pogrubiona);
    filtry->addWidget(LblWyswietlacGaleziePozostale);
    CbWyswietlacGaleziePozostale = new QCheckBox(
        wad::Tekst(u"CbWyswieCaption"_s, u"Wyświetlać gałęzie '<bez podasortymentów>'"_s), PanFiltry);
    CbWyswietlacGaleziePozostale->setObjectName(u"CbWyswietlacGaleziePozostale"_s);
    CbWyswietlacGaleziePozostale->setLayoutDirection(Qt::RightToLeft);
    // The box must not take the focus from the tree, because adding, deleting and showing details
    // are allowed only while the grid has it. F10 switches the box from the keyboard.
    CbWyswietlacGaleziePozostale->setFocusPolicy(Qt::NoFocus);
    PowiazZmiane(CbWyswietlacGaleziePozostale);
    filtry->addWidget(CbWyswietlacGaleziePozostale);
    filtry->addStretch(1);

    PanDrzewko = new QWidget(PodajObszar());
    PanDrzewko->setObjectName(u"PanDrzewko"_s);
    // The layout installs itself on the panel given as its parent, so no pointer to it is kept.
    new QVBoxLayout(PanDrzewko);
    UkladDanych()->addWidget(PanDrzewko, 1);
    // The tree gets this window, the panel to sit in and the same list module. The cast is
    // unchecked: lista must be a TDmQORListaAsortymentow.
    FDrzewko = new TFmQORDrzewkoAsortymentow(nullptr, false, nullptr, this, PanDrzewko,
                                             static_cast<TDmQORListaAsortymentow*>(lista));
    FDrzewko->Szukanie = true;
    // The pseudo branch switch belongs to mode 0; the code that handles the box, its button and
    // its stored value tests for that mode too.
    PanFiltry->setVisible(tryb == 0);
    resize(640, 480);
}

TFmQORWykazAsortymentowZDrzewkiem::~TFmQORWykazAsortymentowZDrzewkiem() = default;

TDmQORListaAsortymentow* TFmQORWykazAsortymentowZDrzewkiem::PodajListeAsortymentow() const
{
    return static_cast<TDmQORListaAsortymentow*>(PodajListe());
}

// Browsing, marking and single choice keep separate settings, each again split by whether
// quantities are shown. Mode 0 with quantities gives DrzewkoAsortymentow_PL, marking without them
// DrzewkoAsortymentow_ZN.
QString TFmQORWykazAsortymentowZDrzewkiem::PodajKluczWykazu()
{
    const int tryb = PodajTryb();
    const QString rodzaj = tryb == 0 ? u"P"_s : CzyTrybZaznaczania() ? u"Z"_s : u"W"_s;
    return u"DrzewkoAsortymentow_"_s + rodzaj + (PodajListeAsortymentow()->Ilosci ? u"L"_s : u"N"_s);
}

bool TFmQORWykazAsortymentowZDrzewkiem::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = u"Asortyment"_s;
    nakladka.clear();
    return true;
}

void TFmQORWykazAsortymentowZDrzewkiem::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(wad::Tekst(u"Caption"_s, u"Asortymenty"_s));
        return;
    }
    QString tytul;
    if (PodajTryb() == 0)
        tytul = wad::Tekst(u"str_00006"_s, u"Asortymenty"_s);
    else if (CzyTrybZaznaczania())
        tytul = wad::Tekst(u"str_00008"_s, u"Wybierz asortymenty"_s);
    else
        tytul = wad::Tekst(u"str_00007"_s, u"Wybierz asortyment"_s);
    // The count is of assortments loaded, not of the rows the tree shows.
    setWindowTitle(tytul + wad::Tekst(u"str_00009"_s, u" / znaleziono: "_s) +
                   QString::number(PodajListe()->PodajIlosc()));
}

bool TFmQORWykazAsortymentowZDrzewkiem::CzyFokusNaDanych()
{
    // The data is the tree's grid here, so that is the control compared with the active one.
    return PodajAktywnaKontrolke() == FDrzewko->GrAsortymenty;
}

void TFmQORWykazAsortymentowZDrzewkiem::UstawFokusNaDanych()
{
    FDrzewko->GrAsortymenty->setFocus();
}

// A pseudo branch may be chosen, the root may not: the root stands for everything and is answered
// by CzyWybranoWszystkie. For one and the same node at most one of the two is true.
bool TFmQORWykazAsortymentowZDrzewkiem::CzyMoznaWybrac()
{
    FDrzewko->UstawBiezacyAsortyment(true);
    const TQORAsTreeNode* w = FDrzewko->PodajBiezacyWezel();
    return w != nullptr && w->Rodzaj != TQORAsTreeNode::Korzen;
}

bool TFmQORWykazAsortymentowZDrzewkiem::CzyWybranoWszystkie()
{
    FDrzewko->UstawBiezacyAsortyment(true);
    const TQORAsTreeNode* w = FDrzewko->PodajBiezacyWezel();
    return w != nullptr && w->Rodzaj == TQORAsTreeNode::Korzen;
}

bool TFmQORWykazAsortymentowZDrzewkiem::CzyMoznaPokazacSzczegoly()
{
    // Details need the focus in the grid and a real assortment; the root and pseudo branches have
    // none.
    if (!CzyFokusNaDanych())
        return false;
    FDrzewko->UstawBiezacyAsortyment(true);
    return wad::CzyWlasciwy(FDrzewko->PodajBiezacyWezel());
}

// A new assortment goes under the current node, so the root, a branch or a leaf may take it, but
// not a pseudo branch. CzyWolnoPrzeniescDo has the last word on the target.
bool TFmQORWykazAsortymentowZDrzewkiem::CzyMoznaDodac()
{
    if (RegulySlownikow::CzyTowaryZCentrali(PodajWykazy()) || !CzyFokusNaDanych())
        return false;
    FDrzewko->UstawBiezacyAsortyment(true);
    const TQORAsTreeNode* w = FDrzewko->PodajBiezacyWezel();
    return w != nullptr && w->Rodzaj != TQORAsTreeNode::PseudoGalaz && CzyWolnoPrzeniescDo(PodajWykazy(), w);
}

// Makes the current node the parent of the new assortment. The root is stored as -1, while a node
// with Id 12 gives parent 12. False means that there is no usable parent or that the element is no
// assortment.
bool TFmQORWykazAsortymentowZDrzewkiem::PrzygotujNowyElement(TDmQORElement* element)
{
    const TQORAsTreeNode* w = FDrzewko->PodajBiezacyWezel();
    auto* asortyment = dynamic_cast<TDmQORAsortyment*>(element);
    if (w == nullptr || w->Rodzaj == TQORAsTreeNode::PseudoGalaz || asortyment == nullptr)
        return false;
    asortyment->UstawRodzica(w->Rodzaj == TQORAsTreeNode::Korzen ? -1 : w->Id);
    // The hook is optional and runs after the parent is set, so it already sees where the
    // assortment will be placed.
    if (TDmQORListaAsortymentow* lista = PodajListeAsortymentow(); lista && lista->PrzedNowymAsortymentem)
        lista->PrzedNowymAsortymentem(*asortyment);
    return true;
}

void TFmQORWykazAsortymentowZDrzewkiem::PoDodaniu(TDmQORElement* element)
{
    // The base class finishes its own work first; the list's optional hook gets the added
    // assortment after that.
    TFmQORWykazElementow::PoDodaniu(element);
    if (auto* asortyment = dynamic_cast<TDmQORAsortyment*>(element))
        if (TDmQORListaAsortymentow* lista = PodajListeAsortymentow(); lista && lista->PoDodaniuAsortymentu)
            lista->PoDodaniuAsortymentu(*asortyment);
}

bool TFmQORWykazAsortymentowZDrzewkiem::CzyMoznaUsunac()
{
    if (RegulySlownikow::CzyTowaryZCentrali(PodajWykazy()) || !CzyFokusNaDanych())
        return false;
    FDrzewko->UstawBiezacyAsortyment(true);
    const TQORAsTreeNode* w = FDrzewko->PodajBiezacyWezel();
    // A branch passes this test too; UsunElement then refuses it with an explanation.
    return wad::CzyWlasciwy(w) && CzyWolnoPrzeniesc(PodajWykazy(), w);
}

bool TFmQORWykazAsortymentowZDrzewkiem::UsunElement()
{
    const TQORAsTreeNode* w = FDrzewko->PodajBiezacyWezel();
    if (!wad::CzyWlasciwy(w))
        return false;
    // Only a leaf is ever deleted from here, because a branch still contains other assortments.
    if (w->Rodzaj == TQORAsTreeNode::Galaz) {
        TxTools::MsgBox(
            wad::Tekst(u"TxToolsMsgBox"_s, u"Nie można usuwać asortymentów zawierających inne asortymenty"_s),
            wad::Tekst(u"TxToolsMsgBox_00001"_s, u"Usuwanie asortymentu"_s), 16);
        return false;
    }
    // The id is copied before the question is shown, so the node is not read again once the
    // message box has run.
    const int id = w->Id;
    if (TxTools::MsgBox(wad::Tekst(u"str_00010"_s, u"Czy na pewno usunąć asortyment \""_s) + w->Nazwa +
                            u"\"?"_s,
                        wad::Tekst(u"YesTxToolsMsgBoxstrc_str"_s, u"Usuwanie asortymentu"_s), 292) != 6)
        return false;
    PodajListe()->UsunElement(id);
    return true;
}

// Ignores its argument and just breaks off a move in progress. The search in the tree has its own
// reset in FDrzewko.
void TFmQORWykazAsortymentowZDrzewkiem::WyczyscSzukanie(bool)
{
    FDrzewko->PrzerwijPrzeciaganie();
}

void TFmQORWykazAsortymentowZDrzewkiem::ZaznaczWszystkie()
{
    TFmQORWykazElementow::ZaznaczWszystkie();
    // The base class changes the marks without the tree taking part, so the tree has to be
    // refreshed and the change reported through it.
    FDrzewko->OdswiezDrzewko();
    FDrzewko->ZglosZmianeZaznaczenia();
}

void TFmQORWykazAsortymentowZDrzewkiem::OdznaczWszystkie()
{
    TFmQORWykazElementow::OdznaczWszystkie();
    FDrzewko->OdswiezDrzewko();
    FDrzewko->ZglosZmianeZaznaczenia();
}

void TFmQORWykazAsortymentowZDrzewkiem::Przygotuj(bool wczytaj)
{
    // A branch's own goods are marked through its pseudo branch, so marking always shows them.
    if (CzyTrybZaznaczania())
        PodajListeAsortymentow()->PseudoGalezie = true;
    // Comes after the flag is set, so a load started in there already includes the pseudo
    // branches.
    TFmQORWykazElementow::Przygotuj(wczytaj);
    UstawFokusNaDanych();
}

// Breaks off a move, locks the tree and fills the path index before the base class reloads the
// data; the scope guard then undoes the lock. Changes that need a new tree, such as the check box
// or the columns, come through here.
void TFmQORWykazAsortymentowZDrzewkiem::Odswiez(bool flaga)
{
    TDmQORListaAsortymentow& lista = *PodajListeAsortymentow();
    FDrzewko->PrzerwijPrzeciaganie();
    FDrzewko->Zablokuj(false);
    FDrzewko->WypelnijIndeksSciezki();
    // Runs on the normal way out and on an exception, so a failed load cannot leave the tree
    // locked or the tracked entries behind.
    const auto koniec = qScopeGuard([&] {
        FDrzewko->Odblokuj();
        FDrzewko->GrAsortymenty->setFocus();
        lista.Sledzone.clear();
    });
    try {
        TFmQORWykazElementow::Odswiez(flaga);
        // The search is matched anew against the reloaded tree. If the load or the matching fails,
        // the search is dropped and the exception passed on.
        FDrzewko->DopasujSzukanie();
    } catch (...) {
        FDrzewko->WyczyscSzukanie(true);
        throw;
    }
}

void TFmQORWykazAsortymentowZDrzewkiem::OdswiezStan(bool zmiana)
{
    // A state refresh that arrives while the tree is being rebuilt leaves the move alone; any
    // other one ends it.
    if (!FDrzewko->CzyOdbudowa())
        FDrzewko->PrzerwijPrzeciaganie();
    TFmQORWykazElementow::OdswiezStan(zmiana);
    FDrzewko->OdswiezDrzewko();
}

void TFmQORWykazAsortymentowZDrzewkiem::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbWyswietlacGaleziePozostale && PodajTryb() == 0) {
        // Keeps the box from signalling a change when it merely takes over the list's flag.
        const QSignalBlocker blokada(CbWyswietlacGaleziePozostale);
        CbWyswietlacGaleziePozostale->setChecked(PodajListeAsortymentow()->PseudoGalezie);
    }
    TFmQORWykazElementow::DostosujKontrolke(kontrolka);
}

void TFmQORWykazAsortymentowZDrzewkiem::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbWyswietlacGaleziePozostale && PodajTryb() == 0) {
        TDmQORListaAsortymentow& lista = *PodajListeAsortymentow();
        // Without a difference no reload is needed and only the focus returns to the tree.
        // Otherwise the flag is stored first, because Odswiez loads by it.
        if (CbWyswietlacGaleziePozostale->isChecked() == lista.PseudoGalezie) {
            FDrzewko->GrAsortymenty->setFocus();
        } else {
            lista.PseudoGalezie = CbWyswietlacGaleziePozostale->isChecked();
            Odswiez(true);
        }
    }
    TFmQORWykazElementow::AkceptujKontrolke(kontrolka);
}

// The base class sets its buttons first, then the move and search buttons are adjusted to the
// tree's state. Passing true to the tree's cut, paste and search methods only asks whether the
// action is possible; ObsluzPrzycisk passes false to carry it out.
void TFmQORWykazAsortymentowZDrzewkiem::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWykazElementow::ModyfikujPrzyciski(bar);
    // An id of 0 or more means that an assortment has been cut and waits to be pasted.
    const bool wyciety = FDrzewko->PodajWycietyAsortyment() >= 0;
    if (TMStatusButton* p = bar->FindButton(u"PrzeniesTen"_s)) {
        const bool mozna = FDrzewko->WytnijAsortyment(true);
        p->SetEnabled(mozna);
        // With nothing cut, this button stays visible even when disabled, and the paste button
        // shows only if it can be used. After a cut the two swap these roles.
        p->SetVisible(mozna || !wyciety);
    }
    if (TMStatusButton* p = bar->FindButton(u"PrzeniesTu"_s)) {
        const bool mozna = FDrzewko->WklejAsortyment(true);
        p->SetEnabled(mozna);
        p->SetVisible(mozna || wyciety);
    }
    // While an assortment is cut, this button cancels the move instead of the window, and its text
    // says so.
    if (wyciety)
        if (TMStatusButton* p = bar->FindButton(u"Anuluj"_s))
            p->SetText(wad::Tekst(u"BText"_s, u"Nie przenoś"_s));
    for (const bool wPrzod : {true, false})
        if (TMStatusButton* p =
                bar->FindButton(wPrzod ? u"NastepnyZnaleziony"_s : u"PoprzedniZnaleziony"_s)) {
            // Shown only during a search; enabled only if there is a match in that direction.
            p->SetVisible(FDrzewko->CzySzukanie());
            p->SetEnabled(FDrzewko->SzukajAsortymentu(wPrzod, true));
        }
}

// Handles this window's own buttons and passes the rest to the base class. The result is false
// when the action was not allowed or did not take place.
bool TFmQORWykazAsortymentowZDrzewkiem::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                       bool akcjaDozwolona)
{
    if (przycisk->HasName(u"WyswietlacGaleziePozostale"_s)) {
        if (!akcjaDozwolona || PodajTryb() != 0)
            return false;
        // The search and a move in progress are ended before the tree is built again with other
        // rows.
        FDrzewko->WyczyscSzukanie(false);
        FDrzewko->PrzerwijPrzeciaganie();
        CbWyswietlacGaleziePozostale->setChecked(!CbWyswietlacGaleziePozostale->isChecked());
        // If the toggle has already led to this method through the box's signal, the second call
        // finds box and flag equal and only sets the focus.
        AkceptujKontrolke(CbWyswietlacGaleziePozostale);
        return true;
    }
    if (przycisk->HasName(u"Kolumny"_s)) {
        // The right is tested where the action runs, not only when the button is enabled.
        if (!akcjaDozwolona || !CzyMoznaKonfigurowacKolumny())
            return false;
        FDrzewko->WyczyscSzukanie(false);
        FDrzewko->PrzerwijPrzeciaganie();
        TMSections& sekcje = FDrzewko->HdAsortymenty->GetSections();
        bool zmieniono = false;
        sekcje.BeginUpdate();
        {
            // Closes the update even if the configuration throws. It runs at the end of the inner
            // block, thus before the reload below.
            const auto koniec = qScopeGuard([&] { sekcje.EndUpdate(); });
            // A fresh window of the same kind gives the columns as they come by default.
            TFmQORWykazAsortymentowZDrzewkiem domyslne(nullptr, PodajListe(), PodajTryb());
            QStringList ukryte;
            // Without quantities these five columns hold nothing to show, so they are handed over
            // as hidden ones.
            if (!PodajListeAsortymentow()->Ilosci)
                ukryte = {u"Towarow"_s, u"Opakowan"_s, u"Uslug"_s, u"KodowDod"_s, u"KodowWag"_s};
            zmieniono = KonfigurujKolumnyWykazu(
                sekcje, &domyslne.PodajDrzewko()->HdAsortymenty->GetSections(), u"Nazwa"_s, nullptr, &ukryte);
            // The sections may have been changed by the configuration, so the tree's name column
            // is set again.
            FDrzewko->UstawKolumneNazwy();
        }
        if (zmieniono)
            Odswiez(true);
        return true;
    }
    if (przycisk->HasName(u"PrzeniesTen"_s)) {
        // False is returned when the tree refuses the cut, and the buttons then stay as they are.
        if (!akcjaDozwolona || !FDrzewko->WytnijAsortyment(false))
            return false;
        // Brings the buttons in line with the new state, so pasting and "Nie przenoś" become
        // available after the cut.
        UstawStanKontrolek();
        return true;
    }
    if (przycisk->HasName(u"PrzeniesTu"_s)) {
        if (!akcjaDozwolona || !FDrzewko->WklejAsortyment(false))
            return false;
        UstawStanKontrolek();
        return true;
    }
    if (przycisk->HasName(u"NastepnyZnaleziony"_s) || przycisk->HasName(u"PoprzedniZnaleziony"_s)) {
        if (!akcjaDozwolona)
            return false;
        // The button's name gives the direction, and the result tells whether the search moved to
        // a match.
        const bool wynik = FDrzewko->SzukajAsortymentu(przycisk->HasName(u"NastepnyZnaleziony"_s), false);
        UstawStanKontrolek();
        return wynik;
    }
    // With an assortment cut, cancelling gives up the move and keeps the window open. A second
    // press finds nothing cut and reaches the base class.
    if (przycisk->HasName(u"Anuluj"_s) && FDrzewko->PodajWycietyAsortyment() >= 0) {
        if (!akcjaDozwolona)
            return false;
        FDrzewko->AnulujWyciecie();
        UstawStanKontrolek();
        return true;
    }
    // These buttons can close the window, so a move in progress is ended before the base class
    // acts.
    if (przycisk->HasName(u"OK"_s) || przycisk->HasName(u"Wszystko"_s) || przycisk->HasName(u"Anuluj"_s))
        if (akcjaDozwolona)
            FDrzewko->PrzerwijPrzeciaganie();
    return TFmQORWykazElementow::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Restores the pseudo branch flag, the header and the sort order. The flag is kept in one fixed
// group outside klucz and read in mode 0 only; a missing entry leaves the list's value unchanged.
void TFmQORWykazAsortymentowZDrzewkiem::WczytajPolozenie(const QString& klucz)
{
    TFmQORWykazElementow::WczytajPolozenie(klucz);
    TDmQORListaAsortymentow& lista = *PodajListeAsortymentow();
    if (PodajTryb() == 0) {
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->beginGroup(u"Wykazy/DrzewkoAsortymentow_Ustawienia"_s);
        if (const auto v = LiczbaZRejestru(*rejestr, u"WyswietlacGaleziePozostale"_s))
            lista.PseudoGalezie = *v != 0;
    }
    UstawieniaWykazow::WczytajOpcjeWykazow();
    QString pole;
    bool rosnaco = true;
    UstawieniaWykazow::WczytajKolumnyNaglowka(*FDrzewko->HdAsortymenty, klucz, pole, rosnaco, true);
    // Without a stored sort field the list is sorted by name, ascending, and a direction that was
    // read without a field is discarded.
    if (pole.trimmed().isEmpty()) {
        pole = u"Nazwa"_s;
        rosnaco = true;
    }
    lista.UstawPoleSortowania(pole);
    lista.UstawKierunekSortowania(rosnaco);
    // Done after the header is restored, since the stored columns may differ from those the tree
    // started with.
    FDrzewko->UstawKolumneNazwy();
}

// The counterpart of WczytajPolozenie: it writes the same fixed group in mode 0 and the header
// under klucz, with the sort field and direction taken from the list.
void TFmQORWykazAsortymentowZDrzewkiem::ZapiszPolozenie(const QString& klucz)
{
    TFmQORWykazElementow::ZapiszPolozenie(klucz);
    TDmQORListaAsortymentow& lista = *PodajListeAsortymentow();
    if (PodajTryb() == 0) {
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->beginGroup(u"Wykazy/DrzewkoAsortymentow_Ustawienia"_s);
        rejestr->remove(u"WyswietlacGaleziePozostale"_s);
        rejestr->setValue(u"WyswietlacGaleziePozostale"_s, lista.PseudoGalezie ? 1 : 0);
    }
    UstawieniaWykazow::ZapiszKolumnyNaglowka(*FDrzewko->HdAsortymenty, klucz, lista.PoleSortowania,
                                             lista.Rosnaco, nullptr);
}

// Branch ids have a meaning only within their own database, so its name goes into the entry names
// and one window key can hold the expansions of several databases.
QString TFmQORWykazAsortymentowZDrzewkiem::PrzedrostekRozwinietych() const
{
    return u"Exp_"_s + Ustawienia::CzescKlucza(PodajListe()->PodajBazeDanych()->GetNazwaBazy()) + u"_"_s;
}

void TFmQORWykazAsortymentowZDrzewkiem::WczytajUstawieniaDodatkowe(const QString& klucz)
{
    TFmQORWykazElementow::WczytajUstawieniaDodatkowe(klucz);
    auto rejestr = Ustawienia::Uzytkownika();
    const QString grupa = Ustawienia::Klucz(klucz);
    rejestr->beginGroup(grupa);
    // A window never closed before leaves the branches the list module holds; once the window's key
    // exists, what it stores for this database is the whole expansion, none when it stores nothing.
    if (rejestr->childKeys().isEmpty() && rejestr->childGroups().isEmpty())
        return;
    TMacSetOfIntegers& rozwiniete = *PodajListeAsortymentow()->Rozwiniete;
    const QString przedrostek = PrzedrostekRozwinietych();
    // A missing count reads as 0, which leaves the set empty after the Clear below.
    const int ile = LiczbaZRejestru(*rejestr, przedrostek + u"cnt"_s).value_or(0);
    rozwiniete.Clear();
    for (int n = 0; n < ile; ++n) {
        // Reading stops at the first missing entry: with a count of 3 and only the numbers 0 and 2
        // stored, just number 0 is restored.
        const auto id = LiczbaZRejestru(*rejestr, przedrostek + QString::number(n));
        if (!id)
            break;
        rozwiniete.Add(*id);
    }
}

// Rebuilds the set from the branches now open in the tree and stores it as numbered entries with a
// count. Without a loaded root the set stays empty and the count is 0.
void TFmQORWykazAsortymentowZDrzewkiem::ZapiszUstawieniaDodatkowe(const QString& klucz)
{
    TFmQORWykazElementow::ZapiszUstawieniaDodatkowe(klucz);
    TDmQORListaAsortymentow& lista = *PodajListeAsortymentow();
    TMacSetOfIntegers& rozwiniete = *lista.Rozwiniete;
    rozwiniete.Clear();
    if (lista.PodajKorzen() != nullptr)
        lista.PodajKorzen()->ZbierzRozwiniete(rozwiniete);
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(klucz));
    const QString przedrostek = PrzedrostekRozwinietych();
    for (int n = 0; n < rozwiniete.GetCount(); ++n)
        rejestr->setValue(przedrostek + QString::number(n), rozwiniete.GetValues(n));
    // The count limits what is read back. When five open branches shrink to two, the old entries 2
    // to 4 may remain, but WczytajUstawieniaDodatkowe no longer reaches them.
    rejestr->setValue(przedrostek + u"cnt"_s, rozwiniete.GetCount());
    rejestr->endGroup();
    // Writes the settings out now instead of leaving that to a later moment.
    rejestr->sync();
}
