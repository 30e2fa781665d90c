/*
 * Builds and queries the assortment tree, in which each node owns its children and points back to
 * its parent without owning it. Nodes are added through DodajDziecko, which also keeps the totals
 * of all ancestors right. Marks live outside the tree in a set of leaf and pseudo-branch ids;
 * Zaznacz edits that set, PrzeliczZaznaczenie derives the node states from it, and SumujZaznaczone
 * reads those states, so they must run in that order. Pseudo-branches repeat their parent's id,
 * which is why the searches and collections by id pass over them.
 */
#include "goods/QORAsTreeNode.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <algorithm>

// The name set here is the root's caption; DodajDziecko replaces it in the nodes it makes.
TQORAsTreeNode::TQORAsTreeNode(bool rozwiniety)
    : Nazwa(TMLgTools::GetString(QStringLiteral("QorWyDok_DQorLiAs"), QStringLiteral("FNazwa"),
                                 QStringLiteral("<wszystkie asortymenty>"))),
      Rozwiniety(rozwiniety)
{
}

TQORAsTreeNode* TQORAsTreeNode::PodajDziecko(int indeks) const
{
    return indeks >= 0 && indeks < PodajLiczbeDzieci() ? Dzieci[indeks].get() : nullptr;
}

// Appends a leaf under the parent, which must not be null, and gives back a pointer that the
// parent's list owns. The pointer stays valid as siblings are added, since the list moves only the
// owning pointers, not the nodes.
TQORAsTreeNode* TQORAsTreeNode::DodajDziecko(TQORAsTreeNode* rodzic, int id, const QString& nazwa,
                                             const TIlosci& ilosci, std::optional<int> wskaznikZapasu,
                                             bool ukrytyNaPanelach, bool dostepnyNaBonowniku,
                                             bool bezAutoEtykiet, bool rozwiniety, bool rozwinPrzodkow,
                                             bool pseudoGalezie)
{
    if (rodzic->Rodzaj == PseudoGalaz)
        return nullptr;
    // A leaf has no descendants, so its counts are exactly its own goods. They are copied to the
    // pseudo-branch and also stay in the branch total: a leaf with 4 goods that gets a child with
    // 3 ends as a branch of 7 over a pseudo-branch of 4.
    if (rodzic->Rodzaj == Lisc) {
        rodzic->Rodzaj = Galaz;
        if (pseudoGalezie) {
            auto pseudo = std::make_unique<TQORAsTreeNode>(false);
            pseudo->Rodzaj = PseudoGalaz;
            pseudo->Id = rodzic->Id;
            pseudo->Nazwa = TMLgTools::GetString(QStringLiteral("QorWyDok_DQorLiAs"), QStringLiteral("n"),
                                                 QStringLiteral("<bez podasortymentów>"));
            pseudo->Ilosci = rodzic->Ilosci;
            pseudo->Rodzic = rodzic;
            rodzic->Dzieci.push_back(std::move(pseudo));
        }
    }
    auto wezel = std::make_unique<TQORAsTreeNode>(rozwiniety);
    wezel->Rodzaj = Lisc;
    wezel->Id = id;
    wezel->Nazwa = nazwa;
    wezel->Ilosci = ilosci;
    wezel->WskaznikZapasu = wskaznikZapasu;
    wezel->UkrytyNaPanelach = ukrytyNaPanelach;
    wezel->DostepnyNaBonowniku = dostepnyNaBonowniku;
    wezel->BezAutoEtykiet = bezAutoEtykiet;
    wezel->Rodzic = rodzic;
    TQORAsTreeNode* nowy = wezel.get();
    rodzic->Dzieci.push_back(std::move(wezel));
    if (ilosci != TIlosci{})
        rodzic->DodajIlosci(ilosci);
    if (rozwinPrzodkow)
        nowy->RozwinPrzodkow();
    return nowy;
}

void TQORAsTreeNode::DodajIlosci(const TIlosci& ilosci)
{
    // Starts at this node, not at its parent, so a caller adding a child must call it on the
    // parent or the child's counts double.
    for (TQORAsTreeNode* w = this; w != nullptr; w = w->Rodzic)
        for (size_t i = 0; i < ilosci.size(); ++i)
            w->Ilosci[i] += ilosci[i];
}

void TQORAsTreeNode::RozwinPrzodkow()
{
    for (TQORAsTreeNode* w = Rodzic; w != nullptr; w = w->Rodzic)
        w->Rozwiniety = true;
}

void TQORAsTreeNode::ZbierzRozwiniete(TMacSetOfIntegers& idy) const
{
    if (Rodzaj == PseudoGalaz)
        return;
    if (Rozwiniety)
        idy.Add(Id);
    for (const auto& d : Dzieci)
        d->ZbierzRozwiniete(idy);
}

// Gives the number of descendants, this node and pseudo-branches left out, and adds their ids to
// the sets without clearing them first. Hidden ones go to the second set as well when it is given.
int TQORAsTreeNode::ZbierzPotomkow(TMacSetOfIntegers& wszystkie, TMacSetOfIntegers* ukryte) const
{
    if (Rodzaj != Korzen && Rodzaj != Galaz)
        return 0;
    int ile = 0;
    for (const auto& d : Dzieci) {
        if (d->Rodzaj == PseudoGalaz)
            continue;
        wszystkie.Add(d->Id);
        if (ukryte != nullptr && d->UkrytyNaPanelach)
            ukryte->Add(d->Id);
        ile += 1 + d->ZbierzPotomkow(wszystkie, ukryte);
    }
    return ile;
}

TQORAsTreeNode* TQORAsTreeNode::ZnajdzWezel(int id)
{
    if (id < 0)
        return nullptr;
    // The kind test matters because a pseudo-branch carries the same id as its branch and must not
    // be returned in its place.
    if (Id == id && (Rodzaj == Galaz || Rodzaj == Lisc))
        return this;
    for (const auto& d : Dzieci)
        if (TQORAsTreeNode* w = d->ZnajdzWezel(id))
            return w;
    return nullptr;
}

void TQORAsTreeNode::UstawRozwiniecie(bool rozwiniety)
{
    if (Rodzaj == PseudoGalaz)
        return;
    Rozwiniety = rozwiniety;
    for (const auto& d : Dzieci)
        d->UstawRozwiniecie(rozwiniety);
}

bool TQORAsTreeNode::CzyMaPotomka(int id, bool bezposrednio) const
{
    if (id < 0 || (Rodzaj != Korzen && Rodzaj != Galaz))
        return false;
    for (const auto& d : Dzieci) {
        if (d->Rodzaj == PseudoGalaz)
            continue;
        if (d->Id == id || (!bezposrednio && d->CzyMaPotomka(id, false)))
            return true;
    }
    return false;
}

bool TQORAsTreeNode::CzyMaPrzodka(int id, bool bezposrednio) const
{
    // For a pseudo-branch the first step up is its own branch, so its own id counts as an
    // ancestor's.
    for (const TQORAsTreeNode* w = Rodzic; w != nullptr && w->Rodzaj != Korzen; w = w->Rodzic) {
        if (w->Id == id)
            return true;
        if (bezposrednio)
            break;
    }
    return false;
}

// Leaves and pseudo-branches take their state from the set and push it upwards, while a branch is
// reset first and then filled by what its children push. Only this node and its descendants are
// reset, so a run started below the root merges into the ancestors' earlier states.
void TQORAsTreeNode::PrzeliczZaznaczenie(const TMacSetOfCoords& zaznaczone)
{
    if (Rodzaj == Lisc || Rodzaj == PseudoGalaz) {
        StanZaznaczenia = zaznaczone.Contains(-1, Id) ? StanZaznaczony : StanNiezaznaczony;
        PrzeliczZaznaczenieWGore();
        return;
    }
    StanZaznaczenia = StanNieobliczony;
    for (const auto& d : Dzieci)
        d->PrzeliczZaznaczenie(zaznaczone);
    // Reached when nothing below reported a state, as for a root without children.
    if (StanZaznaczenia == StanNieobliczony)
        StanZaznaczenia = StanCzesciowy;
}

// The first state to arrive is taken over by the parent, and a different one later turns it
// partial. Two marked leaves keep a branch marked; an unmarked third makes it partial, and that
// passes on to the branch's own parent.
void TQORAsTreeNode::PrzeliczZaznaczenieWGore()
{
    for (const TQORAsTreeNode* w = this; w->Rodzic != nullptr && w->StanZaznaczenia != StanNieobliczony;
         w = w->Rodzic) {
        int& stanRodzica = w->Rodzic->StanZaznaczenia;
        // A partial parent cannot change any more and has already passed its state on, so the
        // climb can stop.
        if (stanRodzica == StanCzesciowy)
            return;
        stanRodzica = stanRodzica == StanNieobliczony || stanRodzica == w->StanZaznaczenia
                          ? w->StanZaznaczenia
                          : StanCzesciowy;
    }
}

// Changes only the set; the node states stay as they were until PrzeliczZaznaczenie runs again.
bool TQORAsTreeNode::Zaznacz(TMacSetOfCoords& zaznaczone, bool zaznacz)
{
    if (Rodzaj == Lisc || Rodzaj == PseudoGalaz) {
        if (zaznaczone.Contains(-1, Id) == zaznacz)
            return false;
        if (zaznacz)
            zaznaczone.Add(-1, Id);
        else
            zaznaczone.Remove(-1, Id);
        return true;
    }
    bool zmiana = false;
    for (const auto& d : Dzieci)
        zmiana = d->Zaznacz(zaznaczone, zaznacz) || zmiana;
    return zmiana;
}

// A marked node adds its totals without descending, as they already include its descendants. A
// partial one adds nothing itself, because its direct goods are in its pseudo-branch. With a
// marked leaf of 4 goods beside an unmarked one of 3, of which 2 go to the online shop, the sums
// gain 4 goods and those 2 shop items.
void TQORAsTreeNode::SumujZaznaczone(TIlosci& sumy) const
{
    constexpr size_t WysylaneDoSklepu = 5;
    if (StanZaznaczenia == StanZaznaczony) {
        for (size_t i = 0; i < sumy.size(); ++i)
            sumy[i] += Ilosci[i];
    } else if (StanZaznaczenia == StanNiezaznaczony) {
        sumy[WysylaneDoSklepu] += Ilosci[WysylaneDoSklepu];
    } else {
        for (const auto& d : Dzieci)
            d->SumujZaznaczone(sumy);
    }
}

int TQORAsTreeNode::PodajZgodnoscNazwy(const QString& tekst) const
{
    if (Rodzaj == Korzen || Rodzaj == PseudoGalaz)
        return 0;
    // Letters agree as the lists' sort compares them, so a Polish letter matches in either case.
    const qsizetype ile = std::min(Nazwa.size(), tekst.size());
    qsizetype i = 0;
    while (i < ile && TQORBuforTowarow::WartoscZnakuDoPorownania(Nazwa[i]) ==
                          TQORBuforTowarow::WartoscZnakuDoPorownania(tekst[i]))
        ++i;
    return int(i);
}

void TQORAsTreeNode::PodajNajdluzszaZgodnosc(int& dlugosc, const QString& tekst) const
{
    dlugosc = std::max(dlugosc, PodajZgodnoscNazwy(tekst));
    // A full match cannot be bettered, so the subtree is skipped; the assignment also cuts down a
    // larger value the caller came with.
    if (dlugosc >= tekst.size()) {
        dlugosc = int(tekst.size());
        return;
    }
    if (Rodzaj == Korzen || Rodzaj == Galaz)
        for (const auto& d : Dzieci)
            d->PodajNajdluzszaZgodnosc(dlugosc, tekst);
}

// One `start` is shared by reference through the whole recursion, so clearing it at any depth
// opens the search for all nodes visited later. The node the search is called on is not tested
// itself, and a start equal to it stays pending.
TQORAsTreeNode* TQORAsTreeNode::SzukajNazwy(const TQORAsTreeNode*& start, const QString& tekst, bool wPrzod)
{
    if ((Rodzaj != Korzen && Rodzaj != Galaz) || Dzieci.empty() || tekst.isEmpty())
        return nullptr;
    // Tested when no start is pending; the start itself only ends the waiting.
    auto sprawdz = [&](TQORAsTreeNode* d) {
        if (start == nullptr && d->PodajZgodnoscNazwy(tekst) == tekst.size())
            return true;
        if (d == start)
            start = nullptr;
        return false;
    };
    const int ile = PodajLiczbeDzieci();
    for (int k = 0; k < ile; ++k) {
        TQORAsTreeNode* d = Dzieci[wPrzod ? k : ile - 1 - k].get();
        if (d->Rodzaj == PseudoGalaz)
            continue;
        // Forward, a node is tested before its subtree, and backward after it, with the children
        // taken from last to first; this makes the backward order the exact reverse of the forward
        // one.
        if (wPrzod && sprawdz(d))
            return d;
        if (TQORAsTreeNode* w = d->SzukajNazwy(start, tekst, wPrzod))
            return w;
        if (!wPrzod && sprawdz(d))
            return d;
    }
    return nullptr;
}
