#pragma once

#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/PozycjaCennikProducenta.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfCoords.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

// What a supplier-splitting module keeps of a line bought from several suppliers.
struct TQORPozycjaKontrWieluDost {
    int KontrId = -1;
    Currency Ilosc;
};

// A plain record other modules hang on a line.
struct TQORRekordPozycji {
    int Id = -1;
    Currency Wartosc;
    QString Tekst;
};

// What a document line carries beyond its PozDok row: the lot it defines (TypPartii -1: none), the lots of
// other lines it settles, and the values other modules keep with the line.
class TQORDodatkoweDanePozycji
{
public:
    struct TRozliczenie {
        int PrtDokId = -1;
        int PrtKolejnosc = -1;
        Currency Ilosc;
    };

    int PodajLiczbeRozliczen() const { return int(Rozliczenia.size()); }
    int PodajPrtDokIdRozliczenia(int i) const { return CzyRozliczenie(i) ? Rozliczenia[i].PrtDokId : -1; }
    int PodajPrtKolejnoscRozliczenia(int i) const
    {
        return CzyRozliczenie(i) ? Rozliczenia[i].PrtKolejnosc : -1;
    }
    Currency PodajIloscRozliczenia(int i) const
    {
        return CzyRozliczenie(i) ? Rozliczenia[i].Ilosc : Currency();
    }
    void DodajRozliczenie(int prtDokId, int prtKolejnosc, Currency ilosc)
    {
        Rozliczenia.append({prtDokId, prtKolejnosc, ilosc});
    }
    // Created on first request.
    TQORPozycjaCennikProducenta& PodajCennikProducenta()
    {
        if (!CennikProducenta)
            CennikProducenta = std::make_unique<TQORPozycjaCennikProducenta>();
        return *CennikProducenta;
    }
    void UstawWartoscDodatkowa(Currency wartosc)
    {
        WartoscDodatkowa = wartosc;
        JestWartoscDodatkowa = true;
    }

    QList<TRozliczenie> Rozliczenia;
    Currency WartoscDodatkowa;
    bool JestWartoscDodatkowa = false;
    int Id1 = -1;
    int Id2 = -1;
    Currency Wartosci[5];
    int TypPartii = -1;
    QString Cecha1;
    QString Cecha2;
    TDateTime DataWazn;
    // The lots the line takes from or gives to; none until asked for or loaded.
    std::unique_ptr<TListaRozPrtMagJednejPoz> Partie;
    // Further lot quantities of the line (goods id, lot id, quantity) other modules read.
    std::unique_ptr<TListaRekordowProstych> DrugaListaPartii;
    // Kept here for other modules; empty until they fill them.
    std::unique_ptr<std::vector<TQORRekordPozycji>> RekordyProste;
    std::unique_ptr<TQORPozycjaKontrWieluDost> PozycjaWieluDost;
    std::unique_ptr<TQORPozycjaCennikProducenta> CennikProducenta;
    bool Flagi[4] = {};
    Currency WartosciDalsze[4];
    QString TekstyDalsze[3];
    TMacSetOfCoords Pary1{0};
    TMacSetOfCoords Pary2{0};

private:
    bool CzyRozliczenie(int i) const { return i >= 0 && i < Rozliczenia.size(); }
};
