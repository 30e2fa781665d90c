#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <array>

class TDmQORWDWykazy;

// The values a save writes into a document's Dok row and its one-row links, with flags saying which of them
// an update writes.
struct TQORNaglowekNowegoDok {
    int UzId = -1;
    bool ZapiszAutora = true;
    int MagId = -1;
    TDateTime Data;
    // Below 1 asks for a new ordinal within the date.
    int KolejnyWDniu = -1;
    bool NadajKolejny = false;
    TDateTime DataDod;
    TDateTime DataPom;
    bool ZapiszDatePom = true;
    QString NrDok;
    // The pending number text handed to the numbering.
    QString TekstNumeru;
    bool NumerujAutomatycznie = false;
    bool ZapiszNumer = true;
    int TypDok = 999;
    bool Aktywny = true;
    bool ZapiszTypIAktywnosc = true;
    std::array<int, 8> Opcje{};
    bool ZapiszOpcje1 = true;
    bool CenyZakBrutto = false;
    bool CenySpBrutto = false;
    // Opcja2..8, the price flags, payment, price level, discount, the amounts up to ZaplaconoWKasie,
    // Kwota1..12 and Param1..6.
    bool ZapiszGrupe = true;
    int FormaPlat = 0;
    int TerminPlat = 0;
    int PoziomCen = 1;
    Currency RabatProc;
    // Netto .. PodatekMagUslugi, Razem, DoZaplaty, ZaplaconoWKasie, in the column order of Dok.
    std::array<Currency, 15> Kwoty{};
    Currency Zaplacono;
    Currency ZaplaconoPodatek;
    bool ZapiszZaplacono = true;
    std::array<Currency, 12> KwotyTypu{};
    std::array<int, 6> Parametry{};
    int EksportFK = 0;
    bool ZapiszEksportFK = true;
    int KontrId = -1;
    int KasaId = -1;
    int PoprzedniDokId = -1;
    int PlatnikId = -1;
    int KBId = -1;
    bool ZapiszKase = true;
    bool ZapiszKontrahenta = true;
    bool ZapiszKonto = true;
    bool ZapiszPoprzedni = true;
};

// The Dok columns of the amounts in TQORNaglowekNowegoDok::Kwoty, in that order.
extern const std::array<const char*, 15> KolumnyKwotNaglowka;

// Inserts the row with its links, gives it its day ordinal and number; the new id.
int DodajNaglowekDokumentu(TDmQORWDWykazy* wykazy, TQORNaglowekNowegoDok& naglowek);
void AktualizujNaglowekDokumentu(TDmQORWDWykazy* wykazy, TQORNaglowekNowegoDok& naglowek, int dokId);
// The highest ordinal of the date; false (and 0) when the date has none.
bool PodajMaksKolejnyWDniu(TDmQORWDWykazy* wykazy, TDateTime data, int& maks);
