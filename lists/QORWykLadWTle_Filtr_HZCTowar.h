#pragma once

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"

#include <QString>

class TDmQORListaTowarow;
class TQORBazaDanych;
class TQORWykLadWTle_ListaFiltrow;

// Schedule entries that hold one goods item chosen in the goods list; nothing is kept per user.
class TQORWykLadWTle_Filtr_HZCTowar : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    explicit TQORWykLadWTle_Filtr_HZCTowar(bool domyslnieWidoczny);
    ~TQORWykLadWTle_Filtr_HZCTowar() override;

    QString PodajKlucz() const override { return QStringLiteral("HZCTowar"); }
    int PodajIdentyfikator() const override { return 19131; }
    QString PodajNazwe() const override { return QStringLiteral("Towar"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista) override;
    void Odswiez(TQORWykLadWTle_Abstrakcyjny& lista) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0 || przycisk == 1; }
    bool CzyPrzyciskAktywny(int przycisk) const override;
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    // Reloads the name and the inactive flag; an id that no goods item has becomes -1.
    void UzupelnijOpis(TQORBazaDanych& baza);
    int PodajTowId() const { return TowId; }
    void UstawTowId(int id) { TowId = id; }

private:
    int TowId = -1;
    TDmQORWDBase::TModul<TDmQORListaTowarow> Wybor;
    QString Nazwa;
    bool Nieaktywny = false;
};

// The goods condition of the schedule list's WHERE text from its goods filter; whether one was appended.
bool PodajWarunekTowaruWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek);
