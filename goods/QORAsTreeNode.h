#pragma once

#include <QString>

#include <array>
#include <memory>
#include <vector>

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
                                        const TIlosci& ilosci, int wskaznikZapasu, bool ukrytyNaPanelach,
                                        bool dostepnyNaBonowniku, bool bezAutoEtykiet, bool rozwiniety,
                                        bool rozwinPrzodkow, bool pseudoGalezie);
    void DodajIlosci(const TIlosci& ilosci);
    void RozwinPrzodkow();
    void ZbierzRozwiniete(TMacSetOfIntegers& idy) const;
    int ZbierzPotomkow(TMacSetOfIntegers& wszystkie, TMacSetOfIntegers* ukryte) const;
    TQORAsTreeNode* ZnajdzWezel(int id);

    int Id = -1;
    QString Nazwa;
    TIlosci Ilosci{};
    int WskaznikZapasu = 0;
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
