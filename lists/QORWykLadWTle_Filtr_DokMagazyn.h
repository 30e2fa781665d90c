#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListy.h"

#include <QString>

class TDmQORWDWykazy;
class TQORWykLadWTle_ListaFiltrow;

// Own documents of one warehouse, chosen from the warehouses the user may use, or of all of them; a caller
// may impose the warehouse.
class TQORWykLadWTle_Filtr_DokMagazyn final : public TQORWykLadWTle_FiltrWyborZListy
{
public:
    TQORWykLadWTle_Filtr_DokMagazyn(bool domyslnieWidoczny, int magazynNarzucony);

    QString PodajKlucz() const override { return QStringLiteral("DokMagazyn"); }
    int PodajIdentyfikator() const override { return 10002; }
    QString PodajNazwe() const override { return QStringLiteral("Magazyn"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    void Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista) override;
    void Odswiez(TQORWykLadWTle_Abstrakcyjny& lista) override;
    // Asking for the second choice loads every warehouse, so the menu lists them all.
    bool PodajPozycje(int pole, int n, int& id, QString& opis, TQORWykLadWTle_Abstrakcyjny& lista) override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = -1;
        return true;
    }
    bool PodajWartoscNarzucona(int& id) const override;

    void UstawMagazynNarzucony(int id);
    // "<wszystkie>" and, when loading, the user's warehouses by name (only `tylkoId` when it is 0 or more).
    void WczytajMagazyny(TDmQORWDWykazy* wykazy, bool wczytaj, int tylkoId);

private:
    int MagazynNarzucony = -1;
};

// The warehouse condition of own documents: the fixed warehouse or the filter's choice; none under
// "<wszystkie>" (the chooser offers only the user's warehouses, the condition adds no other restriction).
bool DodajWarunekMagazynuDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, int magazynStaly);
