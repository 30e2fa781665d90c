#pragma once

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"

#include <QString>

class TDmQORListaElementow;
class TDmQORWDWykazy;
class TQORBazaDanych;
class TQORWykLadWTle_ListaFiltrow;

// Own documents linked to the cash register (or, with the printer flag, the fiscal printer) chosen in the
// device list. A register the list fixes makes the filter fixed. Nothing is kept per user.
class TQORWykLadWTle_Filtr_DokKasa : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    TQORWykLadWTle_Filtr_DokKasa(bool domyslnieWidoczny, int kasaNarzucona, bool drukarka);
    ~TQORWykLadWTle_Filtr_DokKasa() override;

    QString PodajKlucz() const override { return QStringLiteral("DokKasa"); }
    int PodajIdentyfikator() const override { return 10135; }
    QString PodajNazwe() const override { return QStringLiteral("Kasa"); }
    bool CzyNarzucony() const override { return KasaNarzucona >= 0; }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista) override;
    void Odswiez(TQORWykLadWTle_Abstrakcyjny& lista) override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0 || przycisk == 1; }
    bool CzyPrzyciskAktywny(int przycisk) const override;
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    void UstawKaseNarzucona(int id);
    void UzupelnijOpis(TQORBazaDanych& baza);
    int PodajKasaId() const { return KasaId; }
    void UstawKasaId(int id) { KasaId = id; }

private:
    int KasaNarzucona = -1;
    bool Drukarka;
    int KasaId = -1;
    // The chooser is the device list the devices folder registers; it opens on this configuration module
    // and, once made, keeps what the operator left in its window.
    TDmQORWDWykazy* Wybor = nullptr;
    TDmQORWDBase::TModul<TDmQORListaElementow> ListaKas;
    bool Przygotowany = false;
    int Numer = -1;
    QString Nazwa;
    bool Nieaktywna = false;
};

// Own documents of the fixed register, else of the filter's device.
bool PodajWarunekKasyDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, int kasaNarzucona);
