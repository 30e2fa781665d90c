#pragma once

#include "platform/korvel/MacSetOfCoords.h"

#include <QString>
#include <atomic>
#include <mutex>
#include <vector>

class TDmQORWDWykazy;
class TKMQuery;

// Texts that many rows of a background list share (the name of a warehouse, a contractor), loaded once per
// load for all pages, in batches of ids: the data-mine thread registers the ids it meets and loads the
// missing ones after each page; the window thread reads the texts. Records and the missing set change only
// under the lock; the statements run outside it.
class TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne
{
public:
    class TRekord
    {
    public:
        virtual ~TRekord() = default;
    };

    TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne();
    virtual ~TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne();
    TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne(const TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne&) =
        delete;
    TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne&
    operator=(const TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne&) = delete;

    virtual void Przygotuj(TDmQORWDWykazy* /*wykazy*/) {}
    virtual TRekord* UtworzRekord(int drugiKlucz, int id) = 0;
    virtual void UsunRekord(TRekord* rekord) = 0;
    virtual void PodajKluczRekordu(const TRekord& rekord, int& drugiKlucz, int& id) const = 0;
    virtual void PodajTekstRekordu(const TRekord& rekord, int kolumna, QString& tekst) const = 0;
    // Takes one batch out of the missing set and gives the statement that loads it; the second key field is
    // empty for a batch of own records.
    virtual void PodajSQLBrakujacych(QString& poleKlucza, QString& poleId, TMacSetOfCoords& brakujace,
                                     QString& sql) = 0;
    virtual void WypelnijRekord(TRekord& rekord, TKMQuery& zapytanie) = 0;

    void RozpocznijWczyt(TDmQORWDWykazy* wykazy, int numerZlecenia);
    void Zglos(int drugiKlucz, int id, int numerZlecenia);
    void WczytajBrakujace(TKMQuery& zapytanie);
    QString PodajTekst(int drugiKlucz, int id, int kolumna) const;
    TRekord* ZnajdzRekord(int drugiKlucz, int id, int& pozycja, int dol, int gora) const;
    // Batch statements run since construction, and records held now.
    int PodajLiczbePaczek() const { return FLiczbaPaczek; }
    int PodajLiczbeRekordow() const;
    void UsunRekordy();

private:
    mutable std::mutex FBlokada;
    std::vector<TRekord*> FRekordy;
    int FNumerZlecenia = -1;
    TMacSetOfCoords FBrakujace{200};
    std::atomic<int> FLiczbaPaczek{0};
};
