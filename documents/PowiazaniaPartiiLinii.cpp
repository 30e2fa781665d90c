#include "documents/PowiazaniaPartiiLinii.h"

#include "config/DmQORWDWykazy.h"

#include <algorithm>

void TDaneNowejPartiiLinii::UstawSzczegolPartii(int rodzaj, const QString& tekst)
{
    const QString t = tekst.trimmed();
    for (int i = 0; i < Szczegoly.size(); ++i)
        if (Szczegoly[i].first == rodzaj) {
            if (t.isEmpty())
                Szczegoly.removeAt(i);
            else
                Szczegoly[i].second = t;
            return;
        }
    if (!t.isEmpty())
        Szczegoly.append({rodzaj, t});
}

TDaneNowejPartiiLinii& TPowiazaniePartiiLinii::PodajNowaPartie()
{
    if (!NowaPartia)
        NowaPartia = std::make_shared<TDaneNowejPartiiLinii>();
    return *NowaPartia;
}

void TPowiazaniePartiiLinii::WyczyscZapisane()
{
    ZapisanaIlosc = ZapisanaRezerwacja = ZapisaneWydanie = Currency();
    JestZapisanaIlosc = JestZapisanaRezerwacja = JestZapisaneWydanie = false;
}

void TPowiazaniePartiiLinii::DodajZapisanaIlosc(Currency ilosc)
{
    ZapisanaIlosc = (ZapisanaIlosc + ilosc).Round(3);
    JestZapisanaIlosc = true;
}

void TPowiazaniePartiiLinii::DodajZapisanaRezerwacje(Currency ilosc)
{
    ZapisanaRezerwacja = (ZapisanaRezerwacja + ilosc).Round(3);
    JestZapisanaRezerwacja = true;
}

void TPowiazaniePartiiLinii::DodajZapisaneWydanie(Currency ilosc)
{
    ZapisaneWydanie = (ZapisaneWydanie + ilosc).Round(3);
    JestZapisaneWydanie = true;
}

int DodajDoListyPowiazanPartii(TListaPowiazanPartiiLinii& lista, int towId, int pmId)
{
    return DodajDoListyPowiazanPartiiSklepu(lista, -1, pmId, towId);
}

int DodajDoListyPowiazanPartiiSklepu(TListaPowiazanPartiiLinii& lista, int sklepId, int pmId, int towId)
{
    TPowiazaniePartiiLinii p;
    p.SklepId = sklepId;
    p.TowId = towId;
    p.PMId = pmId;
    lista.push_back(std::move(p));
    return int(lista.size()) - 1;
}

int SzukajWLisciePowiazaniaPartii(const TListaPowiazanPartiiLinii& lista, int towId, int pmId)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (lista[i].TowId == towId && lista[i].PMId == pmId && lista[i].SklepId < 0)
            return i;
    return -1;
}

int SzukajWLiscieSklepuPowiazaniaPartii(const TListaPowiazanPartiiLinii& lista, int sklepId, int towId,
                                        int pmId)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (lista[i].SklepId == sklepId && lista[i].TowId == towId && lista[i].PMId == pmId)
            return i;
    return -1;
}

// The excess is taken off the first links: a link that covers it shrinks, a smaller one goes.
void BilansujPowiazaniaPartii(TListaPowiazanPartiiLinii& lista, Currency& ilosc, bool uzupelnijOstatnie,
                              int rodzajRuchu)
{
    if (rodzajRuchu == 1 || rodzajRuchu == 2)
        return;
    const bool dowolnyZnak = rodzajRuchu >= 13 && rodzajRuchu <= 17;
    const Currency zero;
    const Currency q = ilosc;
    auto znak = [&](Currency x) { return x > zero ? 1 : (x < zero ? -1 : 0); };
    std::erase_if(lista, [&](const TPowiazaniePartiiLinii& p) {
        return p.Ilosc == zero || (!dowolnyZnak && znak(p.Ilosc) != znak(q));
    });
    Currency suma;
    for (const auto& p : lista)
        suma = (suma + p.Ilosc).Round(3);
    Currency nadmiar = (suma - q).Round(3);
    for (size_t i = 0; i < lista.size() && nadmiar != zero;) {
        Currency& x = lista[i].Ilosc;
        const bool zgodny = (nadmiar > zero && x > zero) || (nadmiar < zero && x < zero);
        if (!zgodny) {
            ++i;
            continue;
        }
        if ((nadmiar > zero && x >= nadmiar) || (nadmiar < zero && x <= nadmiar)) {
            x = (x - nadmiar).Round(3);
            nadmiar = zero;
            ++i;
        } else {
            nadmiar = (nadmiar - x).Round(3);
            lista.erase(lista.begin() + long(i));
        }
    }
    ilosc = zero - nadmiar;
    const bool uzupelnianie = uzupelnijOstatnie && (rodzajRuchu == 3 || rodzajRuchu == 4);
    if (q > zero && ilosc > zero && uzupelnianie && !lista.empty()) {
        lista.back().Ilosc = (lista.back().Ilosc + ilosc).Round(3);
        ilosc = zero;
    }
}

namespace
{
TQORUslugiPartii* GUslugiPartii = nullptr;
}

TQORUslugiPartii* PodajUslugiPartii()
{
    return GUslugiPartii;
}

void UstawUslugiPartii(TQORUslugiPartii* uslugi)
{
    GUslugiPartii = uslugi;
}

bool TQORUslugiPartii::CzyPracaZPartiami(TDmQORWDWykazy* wykazy)
{
    return wykazy && wykazy->CzyPracaZPartiami();
}

bool CzyPracaZPartiami(TDmQORWDWykazy* wykazy)
{
    TQORUslugiPartii* uslugi = PodajUslugiPartii();
    return uslugi ? uslugi->CzyPracaZPartiami(wykazy) : wykazy && wykazy->CzyPracaZPartiami();
}
