#pragma once

#include "lists/QORWykLadWTle_WspolneSzczegoly_Abstrakcyjne.h"

#include <QString>

class TQORWykLadWTle_DaneDokumentu;

// A warehouse of the document list's rows, own or a shop's.
class TQORWykLadWTle_WspolneSzczegoly_JedenMagazyn
    : public TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TRekord
{
public:
    TQORWykLadWTle_WspolneSzczegoly_JedenMagazyn(int drugiKlucz, int id) : DrugiKlucz(drugiKlucz), MagId(id)
    {
    }
    int DrugiKlucz;
    int MagId;
    QString Nazwa;
};

// The names of the warehouses the document list's rows name (columns 341, 342, 345, 346).
class TQORWykLadWTle_WspolneSzczegoly_Magazyny : public TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne
{
public:
    ~TQORWykLadWTle_WspolneSzczegoly_Magazyny() override;

    TRekord* UtworzRekord(int drugiKlucz, int id) override;
    void UsunRekord(TRekord* rekord) override { delete rekord; }
    void PodajKluczRekordu(const TRekord& rekord, int& drugiKlucz, int& id) const override;
    void PodajTekstRekordu(const TRekord& rekord, int kolumna, QString& tekst) const override;
    void PodajSQLBrakujacych(QString& poleKlucza, QString& poleId, TMacSetOfCoords& brakujace,
                             QString& sql) override;
    void WypelnijRekord(TRekord& rekord, TKMQuery& zapytanie) override;

    // False for a column of another kind.
    bool PodajTekstKolumny(QString& tekst, int drugiKlucz, int kolumna,
                           const TQORWykLadWTle_DaneDokumentu& dane) const;
};
