#pragma once

#include <functional>
#include <memory>

class TDmQORWDWykazy;
class TQORBazaDanych;

// What the schedule-entry list needs of a schedule-entry record; the record lives in the pricing folder,
// above the lists, which registers it.
class TRekordHarmWpisu
{
public:
    virtual ~TRekordHarmWpisu() = default;
    virtual void Nowy() = 0;
    virtual void Wczytaj(int id) = 0;
    // Whether the operator saved it.
    virtual bool Edytuj() = 0;
    virtual int PodajId() const = 0;
    virtual int PodajTyp() const = 0;
    virtual void UstawTyp(int typ) = 0;
    // 0 planned, 1 running, 2 finished; 0 for a cyclic pattern.
    virtual int PodajStatus() const = 0;
    // The type, central link, texts, dates, options, shops, price lines and cyclic schedules of the source.
    virtual void KopiujZ(const TRekordHarmWpisu& zrodlo) = 0;
};

// The schedule services that the pricing folder registers at start-up.
struct TUslugiHarmWpisow {
    // A new record on the configuration module; none until registered.
    std::function<std::unique_ptr<TRekordHarmWpisu>(TDmQORWDWykazy& wykazy)> UtworzWpis;
    // Mark an entry and its linked entry deleted (ending a running promotion now), or restore them.
    std::function<void(TQORBazaDanych& baza, int harmId, bool czySklep)> UsunWpis;
    std::function<void(TQORBazaDanych& baza, int harmId, bool czySklep)> PrzywrocWpis;

    static TUslugiHarmWpisow Domyslne();
    static TUslugiHarmWpisow& Biezace();
    static void Ustaw(TUslugiHarmWpisow uslugi);
};
