#pragma once

#include "documents/SzczegolyPartii.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

class TDmQORWDWykazy;
class TKMQuery;

// One movement link of a lot with the data of its document.
struct TQORRozPrtMag {
    // One row of the lot's link query; the previous document's number is kept only for the documents that
    // stand for another one (73, 35, 38), its date only for a lot correction (73).
    explicit TQORRozPrtMag(const TKMQuery& q, bool kopiaSklepu);
    TQORRozPrtMag() = default;

    int DokId = -1;
    int Kolejnosc = 0;
    int Znaczenie = 0;
    Currency IloscPrt;
    TDateTime Dzien;
    int TypDok = 0;
    QString NrDok;
    QString KorNrDok;
    TDateTime DataDok;
    TDateTime KorDataDok;
    int KolejnyWDniu = 0;
};

// One warehouse lot in memory: an own lot (PrtMag) or, with SklepId 0 or above, a replica of a shop's lot
// (SklepPrtMag), which is never saved. The lot card, the lot chooser, the EDI export and the carrying of lot
// data read and write the fields directly.
class TQORPrtMag
{
public:
    TQORPrtMag(TDmQORWDWykazy* wykazy, int towId, int pmId);

    // Drops the links and texts and sets every field to its default; NadajNumerWgFormatu stays.
    void Wyczysc(int towId, int pmId, int sklepId);
    // EQORWDError 2048 when the lot is not stored; the record then stays reset.
    void Wczytaj(int towId, int pmId);
    void WczytajKopieSklepu(int sklepId, int sklepTowId, int pmId);
    bool CzyWczytana() const { return FWczytana; }
    // Pozostalo less Rezerwacja, at 3 decimals.
    Currency PodajDostepnaIlosc() const;

    // Extra texts, read on first use; a record never read has none and reads none.
    void WczytajSzczegoly();
    QString PodajSzczegol(int typDanych);
    void UstawSzczegol(int typDanych, const QString& tekst);
    bool CzySzczegolyWczytane() const { return FSzczegoly.has_value(); }
    void WyczyscSzczegoly();
    void ZwolnijSzczegoly();

    // Saves the lot number, expiry date and extra texts of a loaded own lot and refreshes its quantities, in a
    // transaction of its own when none is open. A lot without a number gets one from the lot numbering format
    // when NadajNumerWgFormatu is set.
    void Zapisz();

    // Links of meanings 0, 5 and 6, read on first use.
    void WczytajPowiazania();
    int PodajLiczbePowiazan();
    const TQORRozPrtMag* PodajPowiazanie(int indeks);
    bool CzyPowiazaniaWczytane() const { return FPowiazania.has_value(); }
    void WyczyscPowiazania();
    void ZwolnijPowiazania();
    // The list itself, for sorting it in place.
    std::vector<TQORRozPrtMag>& PodajListePowiazan();

    TDmQORWDWykazy* const Wykazy;
    int SklepId = -1;
    int TowId = -1;
    int PMId = -1;
    int MagId = -1;
    int Status = 1;
    TDateTime Data;
    int KolejnyWDniu = -1;
    int NrPozycji = -1;
    int KontrId = -1;
    QString NrDostawy;
    QString NrPartii;
    TDateTime DataWazn;
    Currency CenaZak;
    int Stawka = -1;
    Currency Dostarczono;
    Currency Pozostalo;
    Currency Rezerwacja;
    TDateTime Zmiana;
    bool NadajNumerWgFormatu = false;

private:
    void WczytajWiersz(const QString& sql, const QVariantMap& parametry, bool kopiaSklepu);
    void ZapiszSzczegoly();
    // The stored texts of an own lot.
    void OtworzSzczegolyPartii(TKMQuery& q, const QString& komentarz) const;

    bool FWczytana = false;
    std::optional<std::vector<TQORRozPrtMag>> FPowiazania;
    std::optional<TListaSzczegolowPartii> FSzczegoly;
};

// Names of lot states: 0 deleted, 1 open, any other closed.
QString NazwaStatusuPartii(int status, bool krotka);
// Names of the status filters of the list of lots; "" for an unknown number.
QString NazwaFiltraPartii(int numer);

// The lot card window, registered by the window library: shows the lot with the link of (DokId, Kolejnosc)
// marked and answers true when the user accepted changes on an editable lot, which it put into the record.
using TOknoPartii = std::function<bool(TQORPrtMag& partia, int dokId, int kolejnosc, bool tylkoOdczyt)>;
void UstawOknoPartii(TOknoPartii okno);
// Shows the card of a lot (a shop's replica for SklepId 0 or above) and saves an own lot the card changed.
// False without a registered window.
bool PokazKartePartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int sklepId, int dokId, int kolejnosc,
                      bool tylkoOdczyt);
