#pragma once

#include "lists/QORWykLadWTle_WspolneSzczegoly_Abstrakcyjne.h"

#include <QString>

class TQORWykLadWTle_DaneDokumentu;

// A shop whose replicas the document list shows.
class TQORWykLadWTle_WspolneSzczegoly_JedenSklep
    : public TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TRekord
{
public:
    explicit TQORWykLadWTle_WspolneSzczegoly_JedenSklep(int id) : SklepId(id) {}
    int SklepId;
    QString Nazwa;
    int NrSklepu = 0;
};

// The number and name of the shop of each replica row (column 1); records are keyed (-1, shop id).
class TQORWykLadWTle_WspolneSzczegoly_Sklepy : public TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne
{
public:
    ~TQORWykLadWTle_WspolneSzczegoly_Sklepy() override;

    TRekord* UtworzRekord(int drugiKlucz, int id) override;
    void UsunRekord(TRekord* rekord) override { delete rekord; }
    void PodajKluczRekordu(const TRekord& rekord, int& drugiKlucz, int& id) const override;
    void PodajTekstRekordu(const TRekord& rekord, int kolumna, QString& tekst) const override;
    void PodajSQLBrakujacych(QString& poleKlucza, QString& poleId, TMacSetOfCoords& brakujace,
                             QString& sql) override;
    void WypelnijRekord(TRekord& rekord, TKMQuery& zapytanie) override;

    // The row's shop is its second key.
    bool PodajTekstKolumny(QString& tekst, int sklepId, int kolumna,
                           const TQORWykLadWTle_DaneDokumentu& dane) const;
};
