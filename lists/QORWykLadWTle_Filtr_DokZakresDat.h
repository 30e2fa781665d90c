#pragma once

#include "documents/QORZakresListyDokumentow.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"

#include <QString>

class TQORBazaDanych;
class TQORWykLadWTle_ListaFiltrow;

// One of a document's three dates limited to a range picked in words and kept per user under the filter's
// key; the document date may instead hold a payment-due range ("Płatne").
class TQORWykLadWTle_Filtr_DokZakresDat : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    TQORWykLadWTle_Filtr_DokZakresDat(bool domyslnieWidoczny, const QString& klucz, int rodzajOpisu);

    QString PodajKlucz() const override;
    int PodajIdentyfikator() const override;
    QString PodajNazwe() const override { return PodajOpis(false); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    // The range comes from the filter's own key, whatever key the list's stored filters use.
    void OdczytajZRejestru(const QString& klucz) override;
    bool CzyMoznaUsunac() const override { return Zakres.RodzajDaty != 0; }
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0 || przycisk == 1; }
    bool CzyPrzyciskAktywny(int przycisk) const override
    {
        return przycisk == 0 || (przycisk == 1 && Zakres.JakiZakres != 0);
    }
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override { return OpiszZakres(false); }

    QString PodajOpis(bool krotki) const;
    bool CzyPlatnosci() const { return RodzajOpisu == 1; }
    TQORZakresListyDokumentow& PodajZakres() { return Zakres; }
    void UstawOdDo(TDateTime od, TDateTime do_);

private:
    // The record's label or value text; it normalises itself, so a copy answers.
    QString OpiszZakres(bool krotki, bool etykieta = false) const;

    TQORZakresListyDokumentow Zakres;
    int RodzajOpisu;
    QString Klucz;
};

// The caption of a date kind, long or short; "Data" for a code without one.
QString PodajOpisDaty(int kod, bool krotki);
// The date condition of date kind 0, 1 or 2 in either part.
bool PodajWarunekDatDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                        int rodzajDaty, const TQORBazaDanych& baza);
