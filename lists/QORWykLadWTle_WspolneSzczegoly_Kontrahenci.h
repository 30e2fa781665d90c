#pragma once

#include "lists/QORWykLadWTle_WspolneSzczegoly_Abstrakcyjne.h"

#include <QString>

class TQORWykLadWTle_DaneDokumentu;

// A contractor or payer of the document list's rows, with its data masked when the user may not see it.
class TQORWykLadWTle_WspolneSzczegoly_JedenKontrahent
    : public TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TRekord
{
public:
    TQORWykLadWTle_WspolneSzczegoly_JedenKontrahent(int drugiKlucz, int id)
        : DrugiKlucz(drugiKlucz), KontrId(id)
    {
    }
    int DrugiKlucz;
    int KontrId;
    int Osoba = 0;
    QString Nazwa;
    QString Skrot;
    QString NIP;
    QString Bank;
    QString Konto;
    int Staly = 0;
    bool Ukryty = false;
};

// The data of the contractors and payers the document list's rows name (columns 400 to 471). A natural
// person's data are shown only to a user with right 268, and never for Osoba below 0 (TDaneOsobFizycznych).
class TQORWykLadWTle_WspolneSzczegoly_Kontrahenci : public TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne
{
public:
    ~TQORWykLadWTle_WspolneSzczegoly_Kontrahenci() override;

    void Przygotuj(TDmQORWDWykazy* wykazy) override;
    TRekord* UtworzRekord(int drugiKlucz, int id) override;
    void UsunRekord(TRekord* rekord) override { delete rekord; }
    void PodajKluczRekordu(const TRekord& rekord, int& drugiKlucz, int& id) const override;
    void PodajTekstRekordu(const TRekord& rekord, int kolumna, QString& tekst) const override;
    void PodajSQLBrakujacych(QString& poleKlucza, QString& poleId, TMacSetOfCoords& brakujace,
                             QString& sql) override;
    void WypelnijRekord(TRekord& rekord, TKMQuery& zapytanie) override;

    // A contractor column's text: the document's own stored text first, else the contractor's; a hidden
    // person's data read "<osoba fizyczna>" either way.
    bool PodajTekstKolumny(QString& tekst, int drugiKlucz, int kolumna,
                           const TQORWykLadWTle_DaneDokumentu& dane) const;

private:
    bool WidacOsoby = false;
};

QString OpisCharakteruKontrahenta(int staly);
