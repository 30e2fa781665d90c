#pragma once

#include "lists/KontekstDokumentow.h"
#include "lists/KontekstDokumentu.h"
#include "lists/QORWykLadWTle_IdentyfikatoryPosortowane.h"
#include "lists/QORWykLadWTle_KolDokPow.h"
#include "lists/QORWykLadWTle_LiczbyPosortowane.h"

#include <QString>
#include <memory>

class TDmQORDokument;
class TDmQORWDWykazy;
class TMacSetOfCoords;
class TMacSetOfIntegers;

// What a caller fixes about a background document list before it opens it: the variant and source, the
// types and option values it shows, preset shops and documents, the document being made, the related-document
// columns, and a block of configuration switches read once, when the record is reset with a configuration
// module. The list keeps its own copy and nothing changes it afterwards.
class TQORWykLadWTle_DokFiltryStale
{
public:
    TQORWykLadWTle_DokFiltryStale();
    TQORWykLadWTle_DokFiltryStale(const TQORWykLadWTle_DokFiltryStale& inne);
    TQORWykLadWTle_DokFiltryStale& operator=(const TQORWykLadWTle_DokFiltryStale& inne);
    ~TQORWykLadWTle_DokFiltryStale();

    // With a module the configuration block is read first; without one it keeps its values.
    void UstawDomyslne(TDmQORWDWykazy* wykazy);
    void Kopiuj(const TQORWykLadWTle_DokFiltryStale& zrodlo);

    void UstawTypDok(int zrodlo, TDmQORWDWykazy* wykazy, int typDok, bool wBuforze);
    void UstawWskazaneDokumenty(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers* wlasne,
                                const TMacSetOfCoords* sklepowe);
    // An empty argument leaves the set absent.
    void UstawDokumentyWskazane(const TMacSetOfCoords& pary);
    void UstawDokumentyWskazane(const TMacSetOfIntegers& wlasne);
    // Present and empty means no replica row at all.
    TQORWykLadWTle_LiczbyPosortowane& UtworzSklepy();
    const TQORWykLadWTle_LiczbyPosortowane* PodajSklepy() const { return Sklepy.get(); }
    const TQORWykLadWTle_IdentyfikatoryPosortowane* PodajDokumentyWskazane() const
    {
        return DokumentyWskazane.get();
    }

    // The lowest fixed type, 999 with none: the list's first type.
    int PodajTypDok() const;
    void PodajTypyDok(TMacSetOfIntegers& typy) const;
    bool CzyTypDok(int typ) const { return TypyDok.CzyZawiera(typ); }
    bool CzyTypDokDoWyboru(int typ) const { return TypyDokDoWyboru.CzyZawiera(typ); }
    // Option n from 1 to 8.
    TQORWykLadWTle_LiczbyPosortowane& PodajOpcje(int n);
    const TQORWykLadWTle_LiczbyPosortowane& PodajOpcje(int n) const;

    int PodajLiczbeKolumnDokPow() const { return int(KolumnyDokPowiazanych.size()); }
    TQORWykLadWTle_KolDokPow* PodajKolumneDokPow(int indeks) const;
    void PrzygotujKolumnyDokPow(TDmQORWDWykazy* wykazy);
    bool CzyKolumnaWciagniecia(int typ) const;
    // The surname of who made the cashier's document following the row; the open form ends with the
    // surname for the caller's comparison. False and empty for lists without a cashier.
    bool PodajPodzapytanieKasjera(QString& tekst, bool dlaSklepow, bool otwarte) const;
    QString PodajNazweListy() const;
    // The documents the settling document already settles, a type-65 one with the shop document it stands
    // for too.
    int ZbierzRozliczoneDokumenty(TQORWykLadWTle_IdentyfikatoryPosortowane& rozliczone) const;

    int Wariant = 0;
    // 0 own documents, 1 shop replicas, 2 both.
    int ZrodloDokumentow = 0;
    bool FiltrWBuforze = false;
    TDmQORDokument* DokumentRozliczajacy = nullptr;
    TQORWykLadWTle_LiczbyPosortowane TypyDok{256};
    TQORWykLadWTle_LiczbyPosortowane TypyDokDoWyboru{256};
    bool Naleznosci = false;
    int IdDokRozliczajacego = -1;
    bool PodzielonaPlatnosc = false;
    bool KontrolaKwotPodzielonejPlatnosci = false;
    bool ZZerowaKwotaDoZaplaty = false;
    int IdDokBiezacego = -1;
    int IdKontaBankowego = -1;
    int TypDokDocelowego = 31;
    bool FiltrRodzajuFaktury = false;
    int RodzajFakturyOdb = 2;
    bool PominDostawyZTekstem104 = false;
    bool BezKolumnyFaktury = false;
    int OpcjaWydania = 0;
    QString TypyRegul;
    QString IdKas;
    long double Kwota = 0;
    std::unique_ptr<TQORWykLadWTle_LiczbyPosortowane> Sklepy;
    TQORWykLadWTle_KolumnyDokPow KolumnyDokPowiazanych;
    TQORWykLadWTle_IdentyfikatoryPosortowane DokumentyPominiete{256};
    std::unique_ptr<TQORWykLadWTle_IdentyfikatoryPosortowane> DokumentyWskazane;
    bool PokazBlokady = true;
    bool WyborDokPowiazanego = false;
    bool WieleSklepow = true;
    bool WieluKontrahentow = false;
    TQORWykLadWTle_LiczbyPosortowane Opcje1{256};
    TQORWykLadWTle_LiczbyPosortowane Opcje2{256};
    TQORWykLadWTle_LiczbyPosortowane Opcje3{256};
    TQORWykLadWTle_LiczbyPosortowane Opcje4{256};
    TQORWykLadWTle_LiczbyPosortowane Opcje5{256};
    TQORWykLadWTle_LiczbyPosortowane Opcje6{256};
    TQORWykLadWTle_LiczbyPosortowane Opcje7{256};
    TQORWykLadWTle_LiczbyPosortowane Opcje8{256};
    ::KontekstDokumentow KontekstDokumentow;
    ::KontekstDokumentu KontekstDokumentu;

    // --- the configuration block
    int NumerProgramu = 3;
    bool CzyBazaSklepu = false;
    bool CzyCentralaZSklepami = false;
    bool CzyPracaZPartiami = false;
    int RachunekMarzy = 0;
    bool MoznaPlacicZaDokMagazynowe = false;
    bool MoznaPlacicZaZamOdb = false;
    bool KierowcaINrRejestracyjny = false;
    bool DostawyWDrodze = false;
    bool ZakupyStatusyEtapuWDrodze = false;
    bool WydaniaWDrodze = false;
    bool DowartosciowanieDostawWCentrali = false;
    bool DowartosciowanieDostawPaliwaWCentrali = false;
    // 3 the PostgreSQL date arithmetic, 5 two-argument datediff, anything else T-SQL.
    int TypSerwera = 1;
};
