#pragma once

#include "lists/QORWykLadWTle_DaneWiersza.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <vector>

class TMacSetOfIntegers;
class TQORWykLadWTle_DokFiltryStale;

// The plan of a document page's detail statement: which of the parts 0 to 66 it selects, nine bytes, bit n of
// byte n div 8 for part n.
class CzesciSzczegolow
{
public:
    void Dodaj(int czesc)
    {
        if (czesc >= 0 && czesc <= 66)
            FBajty[size_t(czesc / 8)] |= static_cast<unsigned char>(1u << (czesc % 8));
    }
    bool Zawiera(int czesc) const
    {
        return czesc >= 0 && czesc <= 66 && (FBajty[size_t(czesc / 8)] & (1u << (czesc % 8))) != 0;
    }
    void Wyczysc() { FBajty.fill(0); }
    bool CzyPusty() const
    {
        for (unsigned char b : FBajty)
            if (b != 0)
                return false;
        return true;
    }
    // The parts held, ascending.
    std::vector<int> Podaj() const;

private:
    std::array<unsigned char, 9> FBajty{};
};

// The details of one row of the background document list: header values, amounts, the ids its caches name,
// and the document texts of the meanings its visible columns show.
class TQORWykLadWTle_DaneDokumentu : public TQORWykLadWTle_DaneWiersza
{
public:
    TQORWykLadWTle_DaneDokumentu();
    ~TQORWykLadWTle_DaneDokumentu() override;

    void Kopiuj(const TQORWykLadWTle_DaneDokumentu& zrodlo);
    void PrzygotujTeksty(const TMacSetOfIntegers& znaczenia);
    // False when the meaning was not prepared.
    bool UstawTekst(int znaczenie, const QString& tekst, bool pusty);
    bool PodajTekst(int znaczenie, QString& tekst, bool& pusty) const;
    // 999 for a stored type carrying the buffer marker, else the base type.
    int PodajTypDok() const;

    int Id = -1;
    bool BlokadaZnana = false;
    int Blokada = 0;
    QString NrDok;
    TDateTime Data;
    TDateTime Zmiana;
    bool Aktywny = false;
    QString Autor;
    QString Kasjer;
    std::array<QString, 5> NrDokPow;
    TDateTime DataDod;
    TDateTime DataPom;
    int FormaPlat = -1;
    int TerminPlat = -1;
    std::array<int, 8> Opcja{};
    std::array<int, 6> Param{};
    double Netto = 0, Podatek = 0, NettoDet = 0, PodatekDet = 0, NettoMag = 0, PodatekMag = 0;
    std::array<double, 12> Kwoty{};
    double Waluty = 0;
    double Razem = 0;
    double MinVatMPP = 0;
    double DoZaplaty = 0, Zaplacono = 0, DoZaplatyVat = 0, ZaplaconoVat = 0, PoleZaplacono = 0,
           SumaRozliczen = 0;
    double RabatProc = 0;
    double RabatKwot = 0, DlaMarzySprzedaz = 0, DlaMarzyZakup = 0;
    int MagId = -1, MagId2 = -1, KontrId = -1, PlatnikId = -1, KasaId = -1;
    int TypDok = 999;

private:
    // Meaning to (position, null flag); the texts by position.
    std::map<int, std::pair<int, bool>> FIndeks;
    std::unique_ptr<QStringList> FTeksty;
};

// The detail parts and text meanings the visible columns need.
void UstalCzesciSzczegolow(CzesciSzczegolow& czesci, TMacSetOfIntegers& znaczenia,
                           const TMacSetOfIntegers& kolumny, const TQORWykLadWTle_DokFiltryStale& stale);
