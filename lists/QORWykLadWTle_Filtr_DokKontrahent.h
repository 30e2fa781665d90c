#pragma once

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class TDmQORListaKontrahentow;
class TQORBazaDanych;
class TQORWykLadWTle_DokFiltryStale;
class TQORWykLadWTle_ListaFiltrow;

// Documents of the contractor, or of the payer, chosen in the contractor list; with the multiple flag up to
// 255 of them. A contractor the list fixes makes the filter fixed. Nothing is kept per user.
class TQORWykLadWTle_Filtr_DokKontrahent : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    static constexpr int NajwiecejKontrahentow = 255;

    TQORWykLadWTle_Filtr_DokKontrahent(bool domyslnieWidoczny, bool wiele, int kontrahentNarzucony,
                                       int rodzajListy, bool platnik);
    ~TQORWykLadWTle_Filtr_DokKontrahent() override;

    QString PodajKlucz() const override { return QStringLiteral("DokKontrahent"); }
    int PodajIdentyfikator() const override { return 10121; }
    QString PodajNazwe() const override;
    bool CzyNarzucony() const override { return KontrahentNarzucony >= 0; }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista) override;
    void Odswiez(TQORWykLadWTle_Abstrakcyjny& lista) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0 || przycisk == 1; }
    bool CzyPrzyciskAktywny(int przycisk) const override;
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    void UstawKontrahentaNarzuconego(int id);
    int PodajPierwszegoKontrahenta() const
    {
        return Kontrahenci.GetIsEmpty() ? -1 : Kontrahenci.GetValues(0);
    }
    void UzupelnijOpis(TQORBazaDanych& baza);
    TMacSetOfIntegers& PodajKontrahentow() { return Kontrahenci; }
    const TMacSetOfIntegers& PodajKontrahentow() const { return Kontrahenci; }
    bool CzyWiele() const { return Wiele; }

private:
    int KontrahentNarzucony = -1;
    bool Wiele;
    bool Platnik;
    int RodzajListy;
    TMacSetOfIntegers Kontrahenci;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> Wybor;
    QString Nazwa;
    bool SaNieaktywni = false;
    bool SaAktywni = false;
    int NrSklepu = -1;
};

// The contractor (or payer) condition of either part: the fixed contractor, else the filter's choice.
bool PodajWarunekKontrahentaDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                                const TQORWykLadWTle_DokFiltryStale& stale, int kontrahentNarzucony);
