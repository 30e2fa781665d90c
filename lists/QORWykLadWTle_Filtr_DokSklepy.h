#pragma once

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class TDmQORListaKontrahentow;
class TQORBazaDanych;
class TQORWykLadWTle_ListaFiltrow;

// Shop replicas of the shop or shops chosen in the contractor list shown as shops; an empty choice means
// every shop. A shop the list fixes makes the filter fixed. Nothing is kept per user.
class TQORWykLadWTle_Filtr_DokSklepy : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    TQORWykLadWTle_Filtr_DokSklepy(bool domyslnieWidoczny, int sklepNarzucony, bool wiele);
    ~TQORWykLadWTle_Filtr_DokSklepy() override;

    QString PodajKlucz() const override;
    int PodajIdentyfikator() const override { return 10101; }
    QString PodajNazwe() const override;
    bool CzyNarzucony() const override { return SklepNarzucony >= 0; }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista) override;
    void Odswiez(TQORWykLadWTle_Abstrakcyjny& lista) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0 || przycisk == 1; }
    bool CzyPrzyciskAktywny(int przycisk) const override;
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    void UstawSklepNarzucony(int id);
    void PrzejmijZbior(const TMacSetOfIntegers& zbior);
    // Reads the representative shop and the activity of the chosen ones; drops what no shop has.
    void UzupelnijOpis(TQORBazaDanych& baza);
    TMacSetOfIntegers& PodajSklepy() { return Sklepy; }
    const TMacSetOfIntegers& PodajSklepy() const { return Sklepy; }

private:
    void WyczyscOpis();

    int SklepNarzucony = -1;
    TMacSetOfIntegers Sklepy;
    bool Wiele;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> Wybor;
    int SklepId = -1;
    QString Nazwa;
    int NrSklepu = 0;
    bool SaAktywne = false;
    bool SaNieaktywne = false;
};

// The shop condition of the replica part: the fixed shop, else the filter's chosen shops.
bool PodajWarunekSklepowDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, int sklepNarzucony);
