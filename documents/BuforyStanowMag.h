#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class TDmQORWDWykazy;

// One warehouse's stock per goods item (Istw.StanMag), loaded on the first look-up and indexed by goods id,
// so that document lines read stock without a query per line.
class TQORBuforStanuMag
{
public:
    // Called before every 500th row a read takes in (never before its first); by default it sleeps 10 ms.
    using TPauza = std::function<void()>;
    static constexpr int WierszeMiedzyPauzami = 500;

    TQORBuforStanuMag(TDmQORWDWykazy* wykazy, int magId);
    virtual ~TQORBuforStanuMag() = default;

    // The whole stock of the warehouse with `pelne`, before the first load or after a failed one; else merges
    // the goods changed since the last refresh. A failure passes on; a failed full load leaves the buffer
    // unloaded.
    void Odswiez(bool pelne);
    // The goods item's stock (3 decimals); `przeladowano` tells that the buffer was (re)loaded by the call.
    // An item without a row gives false and 0, without a reload.
    bool PodajStan(int towId, Currency& stan, bool& przeladowano);
    bool CzyWczytany() const { return FWczytany; }
    void UstawPauze(TPauza pauza) { FPauza = std::move(pauza); }

protected:
    struct TWiersz {
        int TowId;
        Currency StanMag;
    };
    // Takes in row `numerWiersza` of a read: a load appends it and indexes its goods id, a merge replaces the
    // goods item's row.
    void UmiescWiersz(bool scalanie, int numerWiersza, const TWiersz& wiersz);

    std::vector<TWiersz> FWiersze;
    std::unordered_map<int, int> FIndeks;

private:
    void Wczytaj(bool scalanie, TDateTime od);

    TDmQORWDWykazy* FWykazy;
    int FMagId;
    TDateTime FOstatnieOdswiezenie;
    bool FWczytany = false;
    TPauza FPauza;
};

// The stock buffers of the warehouses, one made on the first request for each.
class TQORBuforyStanowMag
{
public:
    explicit TQORBuforyStanowMag(TDmQORWDWykazy* wykazy) : FWykazy(wykazy) {}
    ~TQORBuforyStanowMag();

    TQORBuforStanuMag* PodajBufor(int magId);
    bool PodajStan(int magId, int towId, Currency& stan, bool& przeladowano);
    int PodajLiczbeBuforow() const { return int(FBufory.size()); }

private:
    TDmQORWDWykazy* FWykazy;
    std::vector<std::unique_ptr<TQORBuforStanuMag>> FBufory;
    std::map<int, int> FIndeks;
};

// Lets every configuration module make its stock buffers when it is built. The program calls it once at
// start.
void ZarejestrujBuforyStanowMag();
