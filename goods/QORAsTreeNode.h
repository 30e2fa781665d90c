#pragma once

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TMacSetOfCoords;
class TMacSetOfIntegers;

// A node of the assortment tree: the root (kind 0, id -1), a branch (1), a leaf (2) or the pseudo-branch
// of the goods placed directly in a branch (3, its parent's id). Counts of a branch and of the root include
// all their descendants.
class TQORAsTreeNode
{
public:
    // Goods, extra codes, packages, services, weighed codes, goods sent to the online shop.
    using TIlosci = std::array<int, 6>;
    enum : int { Korzen = 0, Galaz = 1, Lisc = 2, PseudoGalaz = 3 };

    explicit TQORAsTreeNode(bool rozwiniety);

    void UsunDzieci() { Dzieci.clear(); }
    int PodajLiczbeDzieci() const { return int(Dzieci.size()); }
    TQORAsTreeNode* PodajDziecko(int indeks) const;
    // Null for a pseudo-branch parent.
    static TQORAsTreeNode* DodajDziecko(TQORAsTreeNode* rodzic, int id, const QString& nazwa,
                                        const TIlosci& ilosci, std::optional<int> wskaznikZapasu,
                                        bool ukrytyNaPanelach, bool dostepnyNaBonowniku, bool bezAutoEtykiet,
                                        bool rozwiniety, bool rozwinPrzodkow, bool pseudoGalezie);
    void DodajIlosci(const TIlosci& ilosci);
    void RozwinPrzodkow();
    void ZbierzRozwiniete(TMacSetOfIntegers& idy) const;
    int ZbierzPotomkow(TMacSetOfIntegers& wszystkie, TMacSetOfIntegers* ukryte) const;
    TQORAsTreeNode* ZnajdzWezel(int id);

    // Mark states of the tree panel's cell-marking mode.
    enum : int { StanNieobliczony = 0, StanCzesciowy = 1, StanZaznaczony = 2, StanNiezaznaczony = 3 };

    // The node and all its descendants; a pseudo-branch keeps its own flag.
    void UstawRozwiniecie(bool rozwiniety);
    // Among the children (pseudo-branches aside), or with bezposrednio off among all descendants.
    bool CzyMaPotomka(int id, bool bezposrednio) const;
    // The parent, or with bezposrednio off any ancestor; the root is never matched.
    bool CzyMaPrzodka(int id, bool bezposrednio) const;
    // The marked set holds (-1, id) pairs of leaves and pseudo-branches; a branch's own goods are marked
    // through its pseudo-branch.
    void PrzeliczZaznaczenie(const TMacSetOfCoords& zaznaczone);
    void PrzeliczZaznaczenieWGore();
    // True when the set changed.
    bool Zaznacz(TMacSetOfCoords& zaznaczone, bool zaznacz);
    // Adds the counts of the marked part of the subtree; the online-shop total also takes the unmarked
    // subtrees met on the way. Run after PrzeliczZaznaczenie.
    void SumujZaznaczone(TIlosci& sumy) const;

    // Name search without regard to letter case: the number of leading characters the name shares with
    // the text (0 for the root and pseudo-branches).
    int PodajZgodnoscNazwy(const QString& tekst) const;
    // Raises dlugosc to the longest agreement in the subtree, at most the text's length.
    void PodajNajdluzszaZgodnosc(int& dlugosc, const QString& tekst) const;
    // The next node (pre-order forward, reverse pre-order backward) whose name begins with the text,
    // beginning just past `start` (from the beginning when none); no wrapping around. `start` is cleared
    // once met, so a start still set afterwards was not in the subtree.
    TQORAsTreeNode* SzukajNazwy(const TQORAsTreeNode*& start, const QString& tekst, bool wPrzod);

    int Id = -1;
    QString Nazwa;
    TIlosci Ilosci{};
    // Days of stock for orders; none when the database holds a number no count of days holds.
    std::optional<int> WskaznikZapasu = 0;
    bool UkrytyNaPanelach = false;
    bool DostepnyNaBonowniku = true;
    bool BezAutoEtykiet = false;
    int Rodzaj = Korzen;
    TQORAsTreeNode* Rodzic = nullptr;
    bool Rozwiniety = false;
    int StanZaznaczenia = 0;

private:
    std::vector<std::unique_ptr<TQORAsTreeNode>> Dzieci;
};
