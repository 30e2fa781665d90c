#pragma once

#include "lists/QORWykLadWTle_WspolneSzczegoly_Abstrakcyjne.h"

#include <QString>

class TQORWykLadWTle_DaneDokumentu;

// A cash register of the document list's rows, own or a shop's.
class TQORWykLadWTle_WspolneSzczegoly_JednaKasa : public TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TRekord
{
public:
    TQORWykLadWTle_WspolneSzczegoly_JednaKasa(int drugiKlucz, int id) : DrugiKlucz(drugiKlucz), KasaId(id) {}
    int DrugiKlucz;
    int KasaId;
    QString Nazwa;
    int Numer = 0;
};

// The names and numbers of the cash registers the document list's rows name (columns 350 to 352).
class TQORWykLadWTle_WspolneSzczegoly_Kasy : public TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne
{
public:
    ~TQORWykLadWTle_WspolneSzczegoly_Kasy() override;

    TRekord* UtworzRekord(int drugiKlucz, int id) override;
    void UsunRekord(TRekord* rekord) override { delete rekord; }
    void PodajKluczRekordu(const TRekord& rekord, int& drugiKlucz, int& id) const override;
    void PodajTekstRekordu(const TRekord& rekord, int kolumna, QString& tekst) const override;
    void PodajSQLBrakujacych(QString& poleKlucza, QString& poleId, TMacSetOfCoords& brakujace,
                             QString& sql) override;
    void WypelnijRekord(TRekord& rekord, TKMQuery& zapytanie) override;

    bool PodajTekstKolumny(QString& tekst, int drugiKlucz, int kolumna,
                           const TQORWykLadWTle_DaneDokumentu& dane) const;
};
