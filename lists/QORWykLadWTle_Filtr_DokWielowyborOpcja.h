#pragma once

#include "framework/QORListaWartosciDoWyboru.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"

#include <QString>

class TQORWykLadWTle_DokFiltryStale;

// Several values of one option column of the documents (Opcja1 to Opcja8), ticked in the value list's
// dialog; the ticks are kept per user under the filter's own subkey when the dialog saves them.
class TQORWykLadWTle_Filtr_DokWielowyborOpcja : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    TQORWykLadWTle_Filtr_DokWielowyborOpcja(bool domyslnieWidoczny, const QString& podklucz,
                                            const QString& drugaNazwa, const QString& nazwa, int numerOpcji);

    QString PodajKlucz() const override;
    int PodajIdentyfikator() const override;
    QString PodajNazwe() const override { return Nazwa; }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void OdczytajZRejestru(const QString& klucz) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0; }
    bool CzyPrzyciskAktywny(int przycisk) const override { return przycisk == 0; }
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    // Offers the value unless the fixed filters limit the option to other values; once each.
    void DodajWartosc(int wartosc, const QString& tekst, const TQORWykLadWTle_DokFiltryStale* stale,
                      bool wybrana);
    void WybierzWszystkieGdyBrak();
    int PodajNumerOpcji() const { return NumerOpcji; }
    TQORListaWartosciDoWyboru& PodajListe() { return Lista; }
    const TQORListaWartosciDoWyboru& PodajListe() const { return Lista; }

private:
    int NumerOpcji;
    QString Nazwa;
    QString DrugaNazwa;
    TQORListaWartosciDoWyboru Lista;
};

// The kind of the option filter of the option number: 10151 for 1 and any number outside 2..8.
int PodajIdentyfikatorFiltraOpcji(int numerOpcji);
