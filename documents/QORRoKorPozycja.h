#pragma once

#include "platform/korvel/Currency.h"

#include <cstdint>
#include <memory>
#include <vector>

// What one invoice line sold from one lot before and after the correction, both positive.
struct TQORRoKorSprzedazPartii {
    int PMId = -1;
    Currency SprzedanePrzed;
    Currency SprzedanePo;
};

// One line of a corrected invoice in both states, with its lot sales kept sorted by lot id.
class TQORRoKorPozycja
{
public:
    explicit TQORRoKorPozycja(int kolejnosc);

    void UstawPrzedKorekta(int16_t stawka, Currency ilosc, Currency cena, Currency cenaMag);
    void UstawPoKorekcie(int16_t stawka, Currency ilosc, Currency cena, Currency cenaMag);

    int PodajLiczbeSprzedazy() const { return int(FSprzedaz.size()); }
    // None outside the list.
    TQORRoKorSprzedazPartii* PodajSprzedaz(int indeks) const;
    void WyczyscSprzedaz();
    // Binary search between the indexes `dol` and `gora`; the record, or none with `pozycja` where it belongs.
    TQORRoKorSprzedazPartii* SzukajSprzedazy(int pmId, int& pozycja, int gora, int dol) const;
    // One lot's figure, 0 when it has none; lot id -1 sums every lot.
    Currency PodajSprzedanePrzed(int pmId) const;
    Currency PodajSprzedanePo(int pmId) const;
    Currency PodajZmianeSprzedazy(int pmId) const;
    // Cuts the quantity to what the line's quantity leaves beyond its lots' sales in that state, and to no
    // less than 0; true when something is left.
    bool OgraniczDoNieprzypisanegoPrzed(Currency& ilosc) const;
    bool OgraniczDoNieprzypisanegoPo(Currency& ilosc) const;
    void DodajSprzedanePrzed(int pmId, Currency ilosc);
    void DodajSprzedanePo(int pmId, Currency ilosc);

    int Kolejnosc;
    int16_t StawkaPrzed = 0;
    Currency CenaMagPrzed;
    Currency CenaPrzed;
    Currency IloscPrzed;
    int16_t StawkaPo = 0;
    Currency CenaMagPo;
    Currency CenaPo;
    Currency IloscPo;

private:
    TQORRoKorSprzedazPartii& ZnajdzLubDodajSprzedaz(int pmId);

    std::vector<std::unique_ptr<TQORRoKorSprzedazPartii>> FSprzedaz;
};
