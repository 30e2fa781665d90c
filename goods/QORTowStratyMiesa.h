#pragma once

#include <QString>
#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TMCfgParam;
class TMConfig;

// A loss kind of the configuration; its position there is the kind index the goods' norms carry.
struct TQORRodzajStratMiesa {
    QString Nazwa;
    // A fraction of the quantity (0.025 is 2.5 %).
    double DomyslnaNorma = 0;
};
using TListaRodzajowStrat = std::vector<TQORRodzajStratMiesa>;

// The parameter "<prefix><index, three digits>_<field>" (the bare field for a negative index); with
// `utworz` an absent one is added empty.
TMCfgParam* PodajParametrRodzajuStrat(TMConfig& konfiguracja, int indeks, const QString& pole, bool utworz);
// False when the kind has no name key.
bool WczytajRodzajStrat(TQORRodzajStratMiesa& rodzaj, TMConfig& konfiguracja, int indeks);
// The kinds from 0 up to the first index without a name; their number.
int WczytajRodzajeStrat(TListaRodzajowStrat& lista, TDmQORWDWykazy* wykazy);
TListaRodzajowStrat UtworzListeRodzajowStrat(TDmQORWDWykazy* wykazy);
const TQORRodzajStratMiesa* PodajRodzajStrat(const TListaRodzajowStrat* lista, int pozycja);

// A goods-wide loss norm of one kind, with the shops whose norm differs. While `Odliczanie` is set (the
// goods' sales are deducted wholly from other goods' losses) the entry has no per-shop norms.
class TQORTowStratyMiesa
{
public:
    TQORTowStratyMiesa(int idxRodzStrat, bool odliczanie, double normaStrat);

    int IdxRodzStrat;
    int SklepId = -1;
    // A fraction of the quantity, compared and written at 4 decimals.
    double NormaStrat;
    bool Odliczanie;

    int PodajLiczbeNormSklepow() const;
    bool PodajNormeSklepuNr(int pozycja, int& sklepId, double& norma) const;
    // The goods-wide norm unless the shop has its own; true when it has.
    bool PodajNormeDlaSklepu(int sklepId, double& norma) const;
    // The position of the shop's norm, kept in ascending shop order; -1 for a negative shop or while
    // `Odliczanie` is set.
    int UstawNormeSklepu(int sklepId, double norma);
    void UsunNormeSklepu(int sklepId);
    void UsunNormySklepow();

private:
    struct TNormaSklepu {
        int SklepId;
        double Norma;
    };
    std::vector<TNormaSklepu> FNormySklepow;
};

// A goods' norms in ascending kind order, each kind once.
using TListaStrat = std::vector<std::unique_ptr<TQORTowStratyMiesa>>;

// Whether two norms differ once rounded to 4 decimals.
bool CzyNormyRozne(double a, double b);
TQORTowStratyMiesa* PodajStrate(const TListaStrat* lista, int pozycja);
int ZnajdzStrate(const TListaStrat& lista, int idxRodzStrat);
// Sets the kind's norm (its per-shop norms stay) or inserts it in kind order; its position.
int UstawNormeStratWLiscie(TListaStrat& lista, int idxRodzStrat, bool odliczanie, double norma);
void UsunStrateNr(TListaStrat& lista, int pozycja);
void UsunStrate(TListaStrat& lista, int idxRodzStrat);
void WyczyscStraty(TListaStrat& lista);
// Entries that both deduct their sales are equal whatever their norms.
bool CzyStratyRozne(const TListaStrat* a, const TListaStrat* b);
void KopiujStraty(TListaStrat& cel, const TListaStrat& zrodlo);
void WczytajStratyTowaru(TListaStrat& lista, int towId, TDmQORWDWykazy* wykazy);
// The two reads of WczytajStratyTowaru (:TowId): the goods item's loss norms, and its shops' norms.
const QString& TekstStratTowaru();
const QString& TekstStratSklepow();
// Replaces the goods' stored norms (none given: deletes them); per-shop norms equal to the goods-wide
// one are not stored. Goods just inserted have none to delete.
void ZapiszStratyTowaru(const TListaStrat* lista, int towId, TDmQORWDWykazy* wykazy, bool nowyTowar = false);
// Writes only when the stored norms differ; whether they did.
bool ZapiszStratyTowaruJesliZmienione(const TListaStrat& lista, int towId, TDmQORWDWykazy* wykazy);
