#pragma once

#include "platform/korvel/MThread.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class TMSqlPolaczenie;
class TQORWykLadWTle_Abstrakcyjny;

// What the page mine and the data mine share: a worker thread that reads on a link of its own, borrowed from
// the list's connection when the thread starts and returned with its ended-normally flag when it has ended.
// Stopping asks the thread to end and interrupts the statement it is running, so that neither closing the
// window nor a newer load waits for a long statement; the thread still ends by itself and returns its link.
class TQORWykLadWTle_Kopalnia
{
public:
    virtual ~TQORWykLadWTle_Kopalnia();
    TQORWykLadWTle_Kopalnia(const TQORWykLadWTle_Kopalnia&) = delete;
    TQORWykLadWTle_Kopalnia& operator=(const TQORWykLadWTle_Kopalnia&) = delete;

    bool CzyDziala() const { return FWatek.GetAlive(); }
    // Shows the error that ended the last run, once, when the thread no longer runs.
    void PokazBladWatku();

protected:
    explicit TQORWykLadWTle_Kopalnia(TQORWykLadWTle_Abstrakcyjny& lista);

    void UruchomWatek();
    void ZatrzymajWatek();

public:
    // Interrupts the statement of the thread when one runs for another request than `numer` (-1: any). The
    // poll calls it at every tick, so a statement begun just before a newer request is stopped too.
    void PrzerwijPolecenie(int numer = -1);
    // Ends the thread's idle wait at once: there is work for it (a request, pages, summaries) or it is to
    // end.
    void Obudz();

protected:
    virtual void WykonajWatek(TMThread& watek) = 0;
    // The thread's idle pause: at most `ms`, shorter when woken meanwhile (or before it began).
    void Czekaj(int ms);

    // Held by the thread around each statement on its link, with the request it runs for.
    class TPolecenie
    {
    public:
        TPolecenie(TQORWykLadWTle_Kopalnia& kopalnia, int numer);
        ~TPolecenie();

    private:
        TQORWykLadWTle_Kopalnia& FKopalnia;
    };

    TQORWykLadWTle_Abstrakcyjny& FLista;
    TMThread FWatek;
    std::unique_ptr<TMSqlPolaczenie> FLink;

private:
    std::atomic<bool> FZakonczonyNormalnie{false};
    std::mutex FBlokadaPolecenia;
    int FNumerPolecenia = -2;
    std::mutex FBlokadaCzekania;
    std::condition_variable FCzekanie;
    bool FObudzony = false;
};
