#pragma once

#include "platform/korvel/Currency.h"

#include <QString>
#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TKMQuery;
class TMacIntegerIndex;
class TMacSetOfIntegers;
struct TQORPGSBlok;

// What one cell of the shop-group comparison sums over the shops of its column; each data kind uses the
// fields its own way (lowest and highest price, locked shops, the stock's sum).
struct TQORPGSPodsumowanie {
    Currency Wartosc1;
    Currency Wartosc2;
    int Licznik1 = 0;
    int Licznik2 = 0;
    int Licznik3 = 0;
};

// One value of the comparison: a data kind's value of one goods item in one shop, with its load state and
// the links the buffer keeps it in (its block's run, the least-recently-used chain).
class TQORPGSDana
{
public:
    enum : int { StanOczekuje = 0, StanBlad = -1, StanBezWartosci = 1, StanZWartoscia = 2 };

    TQORPGSDana(int idSklepu, int idTowaru);
    virtual ~TQORPGSDana() = default;
    TQORPGSDana(const TQORPGSDana&) = delete;
    TQORPGSDana& operator=(const TQORPGSDana&) = delete;

    // Also makes an evicted entry new for another key.
    virtual void Ustaw(int idSklepu, int idTowaru);
    virtual int PodajTyp() const = 0;
    // The request's statement for the shop and the goods ids.
    virtual QString PodajSQL(TDmQORWDWykazy& wykazy, int idSklepu, const TMacSetOfIntegers& towary) const = 0;
    // Reads the opened query into the request's entries; `indeks` gives each goods id's position in `dane`.
    virtual void WczytajWyniki(TDmQORWDWykazy& wykazy, const std::vector<TQORPGSDana*>& dane,
                               TKMQuery& zapytanie, const TMacIntegerIndex& indeks) = 0;
    // The state, and the kind's values when the other entry is of the same kind.
    virtual void Przepisz(const TQORPGSDana& inna);
    virtual void ZerujPodsumowanie(TQORPGSPodsumowanie& podsumowanie) const = 0;
    virtual void DodajDoPodsumowania(TQORPGSPodsumowanie& podsumowanie, bool maWartosc) const = 0;
    virtual QString PodajTekstPodsumowania(const TQORPGSPodsumowanie& podsumowanie) const = 0;
    // 0 left, 1 right.
    virtual int PodajWyrownanie() const = 0;

    int FIdSklepu = -1;
    int FIdTowaru = -1;
    int FStan = StanOczekuje;
    TQORPGSBlok* FBlok = nullptr;
    TQORPGSDana* FNastepny = nullptr;
    TQORPGSDana* FNastepnyUzyty = nullptr;
    TQORPGSDana* FPoprzedniUzyty = nullptr;
};

// Kinds 0 to 13 come from the shops' flags of the goods, kind 14 from the shops' stock.
bool CzyTypZFlagSklepu(int typ);
// The entry of the kind's class; none for a kind outside 0 to 14.
std::unique_ptr<TQORPGSDana> UtworzDanaPGS(int typ, int idSklepu, int idTowaru);
// The kind's name; empty outside 0 to 14.
QString PodajNazweTypuDanych(int typ);
// The first line of every request's statement.
QString NaglowekSQLPorownania();
// The lines of a statement on the shop's flags from "from" on: head office's goods among the ids, with the
// shop's flags where it has them.
QString ZlaczenieFlagSklepu(int idSklepu, const TMacSetOfIntegers& towary);
