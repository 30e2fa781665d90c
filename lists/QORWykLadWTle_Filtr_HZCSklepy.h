#pragma once

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class TDmQORListaKontrahentow;
class TQORBazaDanych;
class TQORWykLadWTle_ListaFiltrow;

// Schedule entries of the shops chosen in the contractor list shown as shops. The list reads the chosen set
// before each load; without the restriction flag a choice also keeps only entries marked for shops. Nothing
// is kept per user.
class TQORWykLadWTle_Filtr_HZCSklepy : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    TQORWykLadWTle_Filtr_HZCSklepy(bool domyslnieWidoczny, bool ograniczenie);
    ~TQORWykLadWTle_Filtr_HZCSklepy() override;

    QString PodajKlucz() const override { return QStringLiteral("HZCSklepy"); }
    int PodajIdentyfikator() const override { return 19101; }
    QString PodajNazwe() const override { return QStringLiteral("Sklepy"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista) override;
    void Odswiez(TQORWykLadWTle_Abstrakcyjny& lista) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0 || przycisk == 1; }
    bool CzyPrzyciskAktywny(int przycisk) const override;
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    // Reloads the shop shown for a single choice and drops chosen ids that no shop has.
    void UzupelnijOpis(TQORBazaDanych& baza);
    bool CzyOgraniczenie() const { return Ograniczenie; }
    TMacSetOfIntegers& PodajSklepy() { return Sklepy; }
    const TMacSetOfIntegers& PodajSklepy() const { return Sklepy; }

private:
    void WyczyscOpis();

    bool Ograniczenie;
    TMacSetOfIntegers Sklepy;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> Wybor;
    int SklepId = -1;
    QString Nazwa;
    int NrSklepu = 0;
    bool SaAktywne = false;
    bool SaNieaktywne = false;
};

// Without the restriction flag, a shop choice keeps entries whose options mark them for shops.
bool PodajWarunekSklepowWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek);
// The chosen shops of the list's shops filter; their number.
int PodajSklepyWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, TMacSetOfIntegers& sklepy);
