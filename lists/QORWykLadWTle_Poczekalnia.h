#pragma once

#include <QString>
#include <memory>
#include <mutex>

class TQORWykLadWTle_StronaIndeksu;

// The current index request of a page mine and the queue of its finished pages, until the window thread takes
// them. Every operation holds the lock; a page of a request that is no longer current is refused.
class TQORWykLadWTle_Poczekalnia
{
public:
    struct TZlecenie {
        int Numer = -1;
        QString SQLIndeksu;
        QString SQLWyszukania;
        QString PoleDrugiegoKlucza;
        QString PoleIdentyfikatora;
        int RozmiarStrony = 255;
    };

    TQORWykLadWTle_Poczekalnia() = default;
    ~TQORWykLadWTle_Poczekalnia();
    TQORWykLadWTle_Poczekalnia(const TQORWykLadWTle_Poczekalnia&) = delete;
    TQORWykLadWTle_Poczekalnia& operator=(const TQORWykLadWTle_Poczekalnia&) = delete;

    // The page size is brought into 1..255; queued pages go.
    void UstawZlecenie(const TZlecenie& zlecenie);
    bool PobierzZlecenie(TZlecenie& zlecenie) const;
    // False for a page of another request: the caller frees it.
    bool OddajStrone(std::unique_ptr<TQORWykLadWTle_StronaIndeksu>& strona);
    std::unique_ptr<TQORWykLadWTle_StronaIndeksu> PobierzStrone();
    int PodajLiczbeStron() const;
    bool CzyAktualne(int numer) const;
    bool ZakonczZlecenie(int numer);
    bool CzyZakonczone() const;

private:
    void UsunStrony();

    mutable std::mutex FBlokada;
    TQORWykLadWTle_StronaIndeksu* FPierwsza = nullptr;
    TQORWykLadWTle_StronaIndeksu* FOstatnia = nullptr;
    int FLiczba = 0;
    bool FZakonczone = true;
    TZlecenie FZlecenie;
};
