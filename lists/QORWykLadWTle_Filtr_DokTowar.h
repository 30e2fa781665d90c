#pragma once

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"

#include <QString>

class TDmQORListaTowarow;
class TQORBazaDanych;
class TQORWykLadWTle_ListaFiltrow;

// Documents with a line of the goods item chosen in the goods list: in mode 0 their own lines, in mode 1 the
// lines of the documents that follow them, in mode 2 their own lines except for types 61, 63 and 71, which
// look at their following documents. Nothing is kept per user.
class TQORWykLadWTle_Filtr_DokTowar : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    TQORWykLadWTle_Filtr_DokTowar(bool domyslnieWidoczny, int tryb);
    ~TQORWykLadWTle_Filtr_DokTowar() override;

    QString PodajKlucz() const override { return QStringLiteral("DokTowar"); }
    int PodajIdentyfikator() const override { return 10131; }
    QString PodajNazwe() const override { return QStringLiteral("Towar"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista) override;
    void Odswiez(TQORWykLadWTle_Abstrakcyjny& lista) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0 || przycisk == 1; }
    bool CzyPrzyciskAktywny(int przycisk) const override
    {
        return przycisk == 0 || (przycisk == 1 && TowId >= 0);
    }
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    void UzupelnijOpis(TQORBazaDanych& baza);
    int PodajTryb() const { return Tryb; }
    int PodajTowId() const { return TowId; }
    void UstawTowId(int id) { TowId = id; }
    TDmQORListaTowarow* PodajWybor() const { return Wybor.get(); }

private:
    int Tryb;
    int TowId = -1;
    TDmQORWDBase::TModul<TDmQORListaTowarow> Wybor;
    QString Nazwa;
    bool Nieaktywny = false;
};

// The goods condition of either part; true whenever an item is chosen, also for replicas in mode 2, where
// nothing is appended.
bool PodajWarunekTowaruDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow);
