#pragma once

#include "framework/QORListaWartosciDoWyboru.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"

#include <QString>

class TDmQORWDWykazy;

// A payment filter of the document list over a value list ticked in its dialog: nothing is kept per user,
// everything or nothing ticked restricts nothing, and the clear button ticks everything again.
class TQORWykLadWTle_FiltrFormPlatnosci : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    explicit TQORWykLadWTle_FiltrFormPlatnosci(bool domyslnieWidoczny);

    QString PodajNazwe() const override { return QStringLiteral("Forma płatności"); }
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista) override;
    void Odswiez(TQORWykLadWTle_Abstrakcyjny& lista) override;
    bool Wyczysc(int pole) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0 || przycisk == 1; }
    bool CzyPrzyciskAktywny(int przycisk) const override;
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    void WybierzWszystkieGdyBrak();
    // At least one and fewer than all offered values chosen.
    bool CzyOgraniczaWybor() const;
    TQORListaWartosciDoWyboru& PodajListe() { return Lista; }
    const TQORListaWartosciDoWyboru& PodajListe() const { return Lista; }

protected:
    // Fills the choices once, while the list is empty.
    virtual void Wypelnij(TDmQORWDWykazy* wykazy) = 0;

    TQORListaWartosciDoWyboru Lista;
};
