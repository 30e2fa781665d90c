/*
 * Answers goods-list requests from a copy of the goods table held in memory, one vector per
 * column. Otworz first brings that copy up to date, then reads what is not kept (notes, stock,
 * parameter values, packed discounts), narrows a list of row numbers by the request's filters,
 * sorts it and returns a cursor that makes result rows on demand. One mutex guards the copy and
 * the settings of warehouses and parameters. Otworz takes it and hands it to the cursor, so the
 * cursor must be destroyed before the same thread calls Otworz or a setter again, or that call
 * waits forever.
 */
#include "platform/qordb/QORListaTowarowBufora.h"

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPorownanieTekstow.h"
#include "platform/qordb/QORWarunkiListyTowarow.h"
#include "platform/qordb/QORZnacznikZmianyTowaru.h"
#include "platform/qordb/RezerwyTowaru.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <string_view>
#include <vector>

namespace QORListaTowarowBufora_detail
{

// The kind picks the vector of TDane that holds the column: rLiczba and rKwota share Liczby,
// rTekst uses Teksty, rData uses Daty.
enum TRodzaj { rLiczba, rKwota, rTekst, rData };

// A column kept in memory and the expression the load reads it by.
struct TKolumna {
    // The key that ties the tables together: result columns, column groups, sort codes and filter
    // fields find a kept column by this name through Kolumna.
    const char16_t* Nazwa;
    TRodzaj Rodzaj;
    // Goes into the select as it stands, so it may use only the aliases that Zapytanie joins: T,
    // J, A, P, S and K.
    const char16_t* Wyrazenie;
};

// An entry's position is at once its place in the select and its index into the vectors of TDane.
// Both follow this table, so entries may be added or moved here without touching the load. A
// renamed entry must be renamed in the tables below and in the k constants too.
constexpr TKolumna Kolumny[] = {
    {u"TowId", rLiczba, u"T.TowId"},
    {u"AsId", rLiczba, u"T.AsId"},
    {u"JMId", rLiczba, u"T.JMId"},
    {u"KatId", rLiczba, u"T.KatId"},
    {u"Nazwa", rTekst, u"T.Nazwa"},
    {u"Kod", rTekst, u"T.Kod"},
    {u"TypTowaru", rLiczba, u"T.TypTowaru"},
    {u"SledzPartii", rLiczba, u"T.SledzPartii"},
    {u"ObslugaPartii", rLiczba, u"T.ObslugaPartii"},
    {u"Stawka", rLiczba, u"T.Stawka"},
    {u"Aktywny", rLiczba, u"T.Aktywny"},
    {u"CenaEw", rKwota, u"T.CenaEw"},
    {u"CenaDet", rKwota, u"T.CenaDet"},
    {u"CenaHurt", rKwota, u"T.CenaHurt"},
    {u"CenaNoc", rKwota, u"T.CenaNoc"},
    {u"CenaDod", rKwota, u"T.CenaDod"},
    {u"Marza", rKwota, u"T.Marza"},
    {u"OpcjaMarzy", rLiczba, u"T.OpcjaMarzy"},
    {u"HurtRabat", rKwota, u"T.HurtRabat"},
    {u"OpcjaRabatu", rLiczba, u"T.OpcjaRabatu"},
    {u"NocNarzut", rKwota, u"T.NocNarzut"},
    {u"OpcjaNarzutu", rLiczba, u"T.OpcjaNarzutu"},
    // Dates come as the engine's text: turning every row's date into a date-time reads the time zone each
    // time, and only the rows a request keeps need it.
    {u"Zmiana", rData, u"cast(T.Zmiana as varchar(30))"},
    {u"JM", rTekst, u"J.Nazwa"},
    {u"Precyzja", rLiczba, u"J.Precyzja"},
    {u"PoziomCen", rLiczba, u"T.PoziomCen"},
    // The notes rows are read apart at every request (see Otworz).
    {u"StareCeny", rTekst, u"null"},
    {u"UkrycNaKasie", rLiczba, u"T.UkrycNaKasie"},
    {u"PrefPLU", rLiczba, u"T.PrefPLU"},
    {u"CenaOtwarta", rLiczba, u"T.CenaOtwarta"},
    {u"StatusZam", rLiczba, u"T.StatusZam"},
    {u"NowoscOd", rData, u"cast(T.NowoscOd as varchar(30))"},
    {u"NowoscPrzez", rLiczba, u"T.NowoscPrzez"},
    {u"BlokDostawcow", rLiczba, u"T.BlokDostawcow"},
    {u"BlokCenyZak", rLiczba, u"T.BlokCenyZak"},
    {u"BlokCenSp", rLiczba, u"T.BlokCenSp"},
    {u"BlokZmian", rLiczba, u"T.BlokZmian"},
    {u"IleWCalosci", rKwota, u"T.IleWCalosci"},
    {u"IleWZgrzewce", rKwota, u"T.IleWZgrzewce"},
    {u"WysylacNaSklepInternetowy", rLiczba, u"T.WysylacNaSklepInternetowy"},
    {u"NotatkaWSI", rTekst, u"null"},
    {u"KodCN", rTekst, u"T.KodCN"},
    {u"Akcyzowy", rLiczba, u"T.Akcyzowy"},
    {u"MinCenaSp", rKwota, u"T.MinCenaSp"},
    {u"TowarZTurnelo", rTekst, u"null"},
    {u"ArtId", rLiczba, u"T.ArtId"},
    {u"ArtNazwa", rTekst, u"A.ArtNazwa"},
    {u"CKU", rTekst, u"T.CKU"},
    {u"Skrot", rTekst, u"T.Skrot"},
    {u"Indeks1", rTekst, u"T.Indeks1"},
    {u"Indeks2", rTekst, u"T.Indeks2"},
    {u"Opis1", rTekst, u"T.Opis1"},
    {u"Opis2", rTekst, u"T.Opis2"},
    {u"Opis3", rTekst, u"T.Opis3"},
    {u"Opis4", rTekst, u"T.Opis4"},
    {u"Producent", rLiczba, u"T.Producent"},
    {u"NazwaProducenta", rTekst, u"P.Nazwa"},
    {u"Asortyment", rTekst, u"S.Nazwa"},
    {u"Kategoria", rTekst, u"K.Nazwa"},
    {u"NrDrukarki", rLiczba, u"T.NrDrukarki"},
    {u"GrupaGTU", rTekst, u"T.GrupaGTU"},
};
constexpr int IleKolumn = int(std::size(Kolumny));

// Linear search without regard to case. Otworz calls it once per table entry or chosen filter
// field, not per row.
int Kolumna(QStringView nazwa)
{
    for (int i = 0; i < IleKolumn; ++i)
        if (nazwa.compare(QStringView(Kolumny[i].Nazwa), Qt::CaseInsensitive) == 0)
            return i;
    // The normal answer for a column worked out at the request, such as Ilosc. It must not be used
    // as an index into TDane.
    return -1;
}

// How a result column gets its value: a kept column, or one worked out at the request.
enum TZrodlo {
    // zBrak has no case of its own in Otworz's wartosc and falls to its default, so such a column
    // reads null.
    zKolumna, zBrak, zIlosc, zIloscZBlokada, zWartParam, zCzyNowosc, zAktywnyWSI, zTekstLiczby, zTurnelo, zRezerwa2,
    zPodlegaMPP, zNazwaWSI
};

// An entry left with the default source must have a namesake in Kolumny, since its value is read
// from the vectors by that index.
struct TKolumnaWyniku {
    const char16_t* Nazwa;
    TMFieldType Typ;
    TZrodlo Zrodlo = zKolumna;
    // For zWartParam the index of the parameter column (0 to 4); for zRezerwa2 the position within
    // the unpacked discounts. Other sources ignore it.
    int Parametr = 0;
};

// The column set of the goods list, in its order.
constexpr TKolumnaWyniku KolumnyWyniku[] = {
    {u"TowId", ftInteger},
    {u"AsId", ftInteger},
    {u"JMId", ftInteger},
    {u"KatId", ftInteger},
    {u"Nazwa", ftString},
    {u"Kod", ftString},
    {u"KtoryKod", ftInteger, zBrak},
    {u"TypTowaru", ftInteger},
    {u"SledzPartii", ftInteger},
    {u"ObslugaPartii", ftInteger},
    {u"Stawka", ftInteger},
    {u"Aktywny", ftInteger},
    {u"CenaEw", ftCurrency},
    {u"CenaDet", ftCurrency},
    {u"CenaHurt", ftCurrency},
    {u"CenaNoc", ftCurrency},
    {u"CenaDod", ftCurrency},
    {u"Marza", ftCurrency},
    {u"OpcjaMarzy", ftInteger},
    {u"MarzaEf", ftCurrency, zBrak},
    {u"HurtRabat", ftCurrency},
    {u"OpcjaRabatu", ftInteger},
    {u"HurtRabatEf", ftCurrency, zBrak},
    {u"NocNarzut", ftCurrency},
    {u"OpcjaNarzutu", ftInteger},
    {u"NocNarzutEf", ftCurrency, zBrak},
    {u"Zmiana", ftDateTime},
    {u"Ilosc", ftCurrency, zIlosc},
    {u"IloscZBlokada", ftCurrency, zIloscZBlokada},
    {u"JM", ftString},
    {u"Precyzja", ftInteger},
    {u"PoziomCen", ftInteger},
    {u"StareCeny", ftString},
    {u"WartParam1", ftInteger, zWartParam, 0},
    {u"WartParam2", ftInteger, zWartParam, 1},
    {u"WartParam3", ftInteger, zWartParam, 2},
    {u"WartParam4", ftInteger, zWartParam, 3},
    {u"WartParam5", ftInteger, zWartParam, 4},
    {u"MinRabatZReki", ftCurrency, zRezerwa2, 2},
    {u"MaxRabatZReki", ftCurrency, zRezerwa2, 3},
    {u"UkrycNaKasie", ftInteger},
    {u"DodRabatNaKasach", ftCurrency, zRezerwa2, 1},
    {u"PrefPLU", ftInteger},
    {u"CenaOtwarta", ftInteger},
    {u"StatusZam", ftInteger},
    {u"CzyNowosc", ftInteger, zCzyNowosc},
    {u"BlokDostawcow", ftInteger},
    {u"BlokCenyZak", ftInteger},
    {u"BlokCenSp", ftInteger},
    {u"BlokZmian", ftInteger},
    {u"IleWCalosci", ftCurrency},
    {u"IleWZgrzewce", ftCurrency},
    {u"WysylacNaSklepInternetowy", ftInteger},
    {u"AktywnyWSI", ftInteger, zAktywnyWSI},
    {u"NazwaWSI", ftString, zNazwaWSI},
    {u"KodCN", ftString},
    {u"Akcyzowy", ftString, zTekstLiczby},
    {u"PodlegaMPP", ftString, zPodlegaMPP},
    {u"MinCenaSp", ftCurrency},
    {u"TowarZTurnelo", ftString, zTurnelo},
    {u"ArtId", ftInteger},
    {u"ArtNazwa", ftString},
    // Columns the goods window offers besides the list's own set: shown, they must read something.
    {u"NrDrukarki", ftInteger},
};

// Text columns that only some windows show, each with the column group a request names to have it: the
// lists that do not show them copy nothing for them.
struct TKolumnaGrupy {
    // The number of a bit in the request's KolumnyWyniku. Numbers pass 31, so the mask has to be
    // built from a 64-bit one.
    int Grupa;
    const char16_t* Nazwa;
};
// Requested columns are appended to the fixed ones in the order of this table, not of their group
// numbers.
constexpr TKolumnaGrupy KolumnyGrup[] = {
    {0, u"Skrot"},       {1, u"Indeks1"}, {2, u"Indeks2"},  {3, u"CKU"},    {21, u"Kategoria"},
    {22, u"Asortyment"}, {23, u"Opis1"},  {24, u"Opis2"},   {25, u"Opis3"}, {26, u"Opis4"},
    {27, u"NazwaProducenta"}, {54, u"GrupaGTU"},
};

// How a sort code orders the rows: by a column, by its gross value, or by the ratio of two prices (the
// effective margins and discounts grow and fall with it).
enum TPorzadek { pKolumna, pBrutto, pIloraz, pWynik };
// For pWynik the name is looked up in KolumnyWyniku, with exact case, and must be a worked-out
// column; for the other orders it must be a kept column of Kolumny.
struct TSortowanie {
    int Kod;
    const char16_t* Nazwa;
    TPorzadek Porzadek = pKolumna;
    // Needed with pIloraz: the kept amount column to divide by. Null elsewhere.
    const char16_t* Mianownik = nullptr;
};
// The first entry also serves a request whose code is not in the table, so it must remain a plain
// order that suits any list.
constexpr TSortowanie Sortowania[] = {
    {0, u"TowId"},
    {1, u"Asortyment"},
    {2, u"JM"},
    {3, u"Kategoria"},
    {4, u"ArtNazwa"},
    {5, u"Nazwa"},
    {6, u"Skrot"},
    {7, u"Kod"},
    {8, u"ObslugaPartii"},
    {9, u"Indeks1"},
    {10, u"Indeks2"},
    {11, u"CKU"},
    {12, u"KodCN"},
    {13, u"Akcyzowy"},
    {14, u"Opis1"},
    {15, u"Opis2"},
    {16, u"Opis3"},
    {17, u"Opis4"},
    {18, u"NazwaProducenta"},
    {19, u"Marza"},
    {20, u"CenaDet", pIloraz, u"CenaEw"},
    {21, u"HurtRabat"},
    {22, u"CenaHurt", pIloraz, u"CenaEw"},
    {23, u"NocNarzut"},
    {24, u"CenaNoc", pIloraz, u"CenaEw"},
    {25, u"HurtRabat"},
    // A wholesale discount grows as the wholesale price falls below the retail one.
    {26, u"CenaDet", pIloraz, u"CenaHurt"},
    {27, u"NocNarzut"},
    {28, u"CenaNoc", pIloraz, u"CenaDet"},
    {29, u"CenaEw"},
    {30, u"CenaDet"},
    {31, u"CenaDet", pBrutto},
    {32, u"CenaHurt"},
    {33, u"CenaHurt", pBrutto},
    {34, u"CenaNoc"},
    {35, u"CenaNoc", pBrutto},
    {36, u"CenaDod"},
    {37, u"CenaDod", pBrutto},
    {38, u"MinCenaSp"},
    {39, u"MinCenaSp", pBrutto},
    {40, u"PoziomCen"},
    {41, u"Stawka"},
    {42, u"Zmiana"},
    {43, u"Ilosc", pWynik},
    {44, u"IloscZBlokada", pWynik},
    {45, u"MinRabatZReki", pWynik},
    {46, u"MaxRabatZReki", pWynik},
    {47, u"NrDrukarki"},
    {48, u"UkrycNaKasie"},
    {49, u"DodRabatNaKasach", pWynik},
    {50, u"PrefPLU"},
    {51, u"CenaOtwarta"},
    {52, u"StatusZam"},
    {53, u"NowoscOd"},
    {54, u"NowoscPrzez"},
    {55, u"IleWCalosci"},
    {56, u"IleWZgrzewce"},
    {57, u"WysylacNaSklepInternetowy"},
    {58, u"AktywnyWSI", pWynik},
    {59, u"NazwaWSI", pWynik},
    {60, u"WartParam1", pWynik},
    {61, u"WartParam2", pWynik},
    {62, u"WartParam3", pWynik},
    {63, u"WartParam4", pWynik},
    {64, u"WartParam5", pWynik},
    {65, u"BlokDostawcow"},
    {66, u"BlokCenyZak"},
    {67, u"BlokCenSp"},
    {68, u"BlokZmian"},
    {69, u"GrupaGTU"},
};

// One field offered for filtering. PoleFiltrowania hands these out by index.
struct TPoleFiltru {
    const char16_t* Nazwa;
    const char16_t* Opis;
    // 0 for the text fields, 1 for the ids, prices and stock.
    int Typ;
    bool Wybrane;
};
// Otworz resolves a chosen field by name, first among the result columns and then among the kept
// ones. That is why Skrot, which is kept but not in the fixed result set, and Ilosc, which is
// worked out and not kept, can both stand here.
constexpr TPoleFiltru PolaFiltrowania[] = {
    {u"Nazwa", u"Nazwa", 0, true},
    {u"Kod", u"Kod", 0, true},
    {u"Skrot", u"Skrót", 0, false},
    {u"Indeks1", u"Indeks 1", 0, false},
    {u"Indeks2", u"Indeks 2", 0, false},
    {u"Opis1", u"Opis 1", 0, false},
    {u"Opis2", u"Opis 2", 0, false},
    {u"Opis3", u"Opis 3", 0, false},
    {u"Opis4", u"Opis 4", 0, false},
    {u"CKU", u"CKU", 0, false},
    {u"KodCN", u"Kod CN", 0, false},
    {u"Asortyment", u"Asortyment", 0, false},
    {u"Kategoria", u"Kategoria", 0, false},
    {u"NazwaProducenta", u"Producent", 0, false},
    {u"JM", u"Jednostka miary", 0, false},
    {u"TowId", u"Id towaru", 1, false},
    {u"CenaEw", u"Cena ewidencyjna", 1, false},
    {u"CenaDet", u"Cena detaliczna", 1, false},
    {u"CenaHurt", u"Cena hurtowa", 1, false},
    {u"CenaNoc", u"Cena nocna", 1, false},
    {u"CenaDod", u"Cena dodatkowa", 1, false},
    {u"Ilosc", u"Ilość", 1, false},
};

// The two lowest 64-bit values are taken as marks inside Liczby: this one for null, the next for
// an amount out of range. Code that calculates with a raw value must test for both first.
constexpr qint64 Pusta = std::numeric_limits<qint64>::min();
// An amount another program stored past the fixed-point range: its text is kept apart (TDane::PozaZakresem).
constexpr qint64 PozaZakresem = Pusta + 1;

// Stock sums of one goods item, as amounts' raw values; a sum no amount holds (of another program's stock)
// is PozaZakresem, with its text beside it.
struct TStan {
    // The sums of StanMag and BlokadaMag. The zeros also stand for goods without a stock row, when
    // the stock modes ask for a missing entry.
    qint64 Ilosc = 0;
    qint64 Blokada = 0;
    // Filled only when the sum beside it is PozaZakresem.
    QString IloscPozaZakresem, BlokadaPozaZakresem;
};

} // namespace QORListaTowarowBufora_detail

namespace lb = QORListaTowarowBufora_detail;

// Row i of the filled vectors is one goods item. Rows are appended or overwritten in place, not
// removed or moved, so a row number stays valid for Pozycje, WierszeNotatek and the keys of
// PozaZakresem.
struct TQORListaTowarowBufora::TDane {
    QMutex Blokada;
    // Set after the first read has run to its end. If that read raises, the next request reads the
    // whole table again and overwrites the rows already held.
    bool Wczytany = false;
    // The server's time taken before the last successful read began, not after it, so a change
    // made while the rows were coming is picked up next time.
    TDateTime CzasWczytania;
    // One vector per kept column: numbers (Pusta for null; amounts as Currency's raw value), texts, dates.
    std::vector<std::vector<qint64>> Liczby;
    // Liczby, Teksty and Daty have a slot for each kept column, but only the slot in the vector of
    // the column's kind gets rows. Reading a text column through Liczby would run past an empty
    // vector.
    std::vector<std::vector<QString>> Teksty;
    // Dates as the engine gave them: turned into date-times only for the rows a request keeps, as the
    // turning reads the time zone each time.
    std::vector<std::vector<QVariant>> Daty;
    QHash<int, int> Pozycje; // TowId -> row
    // The texts of the amounts held as PozaZakresem, by column and row (Klucz).
    QHash<qint64, QString> PozaZakresem;
    // The length of each filled column vector, and the number the next new row will get.
    int Ile = 0;
    // The parameter shown in each of the five WartParam columns; -1 leaves the column null.
    std::array<int, 5> Parametry{-1, -1, -1, -1, -1};
    // Rows whose notes columns the last request filled.
    std::vector<int> WierszeNotatek;
    // Without a value stock is summed over all warehouses. An empty vector is something else: no
    // warehouse, so stock reads zero.
    std::optional<std::vector<int>> Magazyny;

    TDane()
    {
        // Sized once here; afterwards only the inner vectors grow.
        Liczby.resize(lb::IleKolumn);
        Teksty.resize(lb::IleKolumn);
        Daty.resize(lb::IleKolumn);
    }
    qint64 Liczba(int kolumna, int wiersz) const { return Liczby[kolumna][wiersz]; }
    // The column goes into the upper 32 bits and the row into the lower. CenaEw is column 11, so
    // its row 5 gets 11 * 4294967296 + 5 = 47244640261. The cast to quint32 keeps the row from
    // spilling into the column's half.
    static qint64 Klucz(int kolumna, int wiersz) { return (qint64(kolumna) << 32) | quint32(wiersz); }
    // An amount's raw value; one no amount holds is kept as its text, so its row stays in the list.
    qint64 Kwota(int kolumna, int wiersz, const QVariant& v)
    {
        // A row read again may now hold an amount that fits, so the text of its former value goes
        // first. The emptiness test spares a hash lookup per amount in the usual case.
        if (!PozaZakresem.isEmpty())
            PozaZakresem.remove(Klucz(kolumna, wiersz));
        if (const auto kwota = TMField::KwotaWZakresie(v))
            return kwota->Raw();
        // The text is kept for display and sorting; the mark returned goes into Liczby in place of
        // a raw value.
        PozaZakresem.insert(Klucz(kolumna, wiersz), TMField::NaTekst(v));
        return lb::PozaZakresem;
    }
    // Null reads as -1 unless the caller names another value. Ids use -1, while flags and rates
    // are asked with 0 so that null counts as unset.
    int Calkowita(int kolumna, int wiersz, int pusta = -1) const
    {
        const qint64 v = Liczby[kolumna][wiersz];
        return v == lb::Pusta ? pusta : int(v);
    }
    // Null gives an invalid date-time, which CzyNowosc takes as not new and the sort as an empty
    // key.
    QDateTime Data(int kolumna, int wiersz) const
    {
        const QVariant& v = Daty[kolumna][wiersz];
        return TMField::CzyNull(v) ? QDateTime() : TMField::NaDateTime(v).ToQDateTime();
    }
    // Room for this many rows in every column at once: growing 60 columns row by row moves them often.
    void Rezerwuj(size_t ile)
    {
        // Only the vector of the column's kind is reserved; the default branch serves both numbers
        // and amounts.
        for (int k = 0; k < lb::IleKolumn; ++k)
            switch (lb::Kolumny[k].Rodzaj) {
            case lb::rTekst:
                Teksty[k].reserve(ile);
                break;
            case lb::rData:
                Daty[k].reserve(ile);
                break;
            default:
                Liczby[k].reserve(ile);
            }
    }
    // A new row straight from the engine's values, each taken over once. The engine gives most cells in
    // their declared kind already: those are read directly, anything else through the general conversions.
    int Dopisz(QVariantList& wartosci)
    {
        // This local hides the method of the same name, hence the this-> where the method is
        // called below.
        static const QMetaType Kwota = QMetaType::fromType<Currency>();
        for (int k = 0; k < lb::IleKolumn; ++k) {
            QVariant& v = wartosci[k];
            const QMetaType typ = v.metaType();
            const bool pusta = !typ.isValid() || v.isNull();
            switch (lb::Kolumny[k].Rodzaj) {
            case lb::rTekst:
                // Null is kept as a null QString and an empty text as an empty one; Wartosc tells
                // them apart by isNull. The text is moved out, so the caller must have read what
                // it needs from the values before this call.
                Teksty[k].push_back(pusta ? QString()
                                    : typ.id() == QMetaType::QString
                                        ? std::move(*static_cast<QString*>(v.data()))
                                        : TMField::NaTekst(v));
                break;
            case lb::rData:
                Daty[k].push_back(pusta ? QVariant() : std::move(v));
                break;
            case lb::rKwota:
                // A cell that is a Currency already gives its raw value directly. Otherwise the
                // conversion gets Ile as the row number, since this row is not counted yet.
                Liczby[k].push_back(pusta          ? lb::Pusta
                                    : typ == Kwota ? static_cast<const Currency*>(v.constData())->Raw()
                                                   : this->Kwota(k, Ile, v));
                break;
            default:
                Liczby[k].push_back(pusta ? lb::Pusta
                                    : typ.id() == QMetaType::LongLong
                                        ? *static_cast<const qlonglong*>(v.constData())
                                        : TMField::NaCalkowita(v));
            }
        }
        // Counted only once every column has its cell, so the number returned is that of the row
        // just added.
        return Ile++;
    }
    // Overwrites a known row from a fresh read. The select gives null for the notes columns, so
    // this empties them too; Otworz must therefore read the notes after the goods, as it does.
    void Zapisz(int wiersz, const QVariantList& wartosci)
    {
        for (int k = 0; k < lb::IleKolumn; ++k) {
            const QVariant& v = wartosci[k];
            const bool pusta = TMField::CzyNull(v);
            switch (lb::Kolumny[k].Rodzaj) {
            case lb::rTekst:
                Teksty[k][wiersz] = pusta ? QString() : TMField::NaTekst(v);
                break;
            case lb::rData:
                Daty[k][wiersz] = pusta ? QVariant() : v;
                break;
            case lb::rKwota:
                Liczby[k][wiersz] = pusta ? lb::Pusta : Kwota(k, wiersz, v);
                break;
            default:
                Liczby[k][wiersz] = pusta ? lb::Pusta : TMField::NaCalkowita(v);
            }
        }
    }
    // The requested type matters only for whole numbers, where ftString gives the digits as text.
    // Texts, dates and amounts come back in their own kind whatever is asked.
    QVariant Wartosc(int kolumna, int wiersz, TMFieldType typ) const
    {
        switch (lb::Kolumny[kolumna].Rodzaj) {
        case lb::rTekst: {
            const QString& t = Teksty[kolumna][wiersz];
            // A missing text reads null, an empty one stays an empty text.
            return t.isNull() ? QVariant() : QVariant(t);
        }
        case lb::rData:
            return TMField::DoTypu(Daty[kolumna][wiersz], ftDateTime);
        case lb::rKwota: {
            const qint64 v = Liczby[kolumna][wiersz];
            // Tested before the raw value is used: the mark would otherwise come out as a huge
            // negative amount.
            if (v == lb::PozaZakresem)
                return QVariant::fromValue(TLiczbaPozaZakresem{PozaZakresem.value(Klucz(kolumna, wiersz))});
            return v == lb::Pusta ? QVariant() : QVariant::fromValue(Currency::FromRaw(v));
        }
        default: {
            const qint64 v = Liczby[kolumna][wiersz];
            if (v == lb::Pusta)
                return {};
            return typ == ftString ? QVariant(QString::number(v)) : QVariant(qlonglong(v));
        }
        }
    }
};

namespace QORListaTowarowBufora_detail
{

// The list's rows made as the data set reads them, each into the array it hands over, so that a list read
// again fills the arrays of its last read in place. The buffer stays locked until the cursor goes.
class TKursor : public TMSqlKursor
{
public:
    using TWypelnij = std::function<void(int wiersz, QVariantList& komorki)>;

    // Takes over a lock that is already held; destroying the cursor releases it.
    explicit TKursor(std::unique_lock<QMutex> blokada) : FBlokada(std::move(blokada)) {}

    QStringList Nazwy;
    std::vector<TMFieldType> Typy;
    // The buffer's rows in the list's order.
    std::vector<int> Wiersze;
    // Set by Otworz. It refers to the buffer's data without owning it, so the cursor must not
    // outlive the TQORListaTowarowBufora that made it.
    TWypelnij Wypelnij;

    int GetLiczbaKolumn() const override { return int(Nazwy.size()); }
    QString GetNazwaKolumny(int kolumna) const override { return Nazwy[kolumna]; }
    TMFieldType GetTypKolumny(int kolumna) const override { return Typy[size_t(kolumna)]; }
    bool Nastepny(QVariantList& wiersz) override
    {
        if (FNastepny >= Wiersze.size())
            return false;
        // Wiersze holds row numbers of the buffer, so a result row costs nothing until it is asked
        // for.
        Wypelnij(Wiersze[FNastepny++], wiersz);
        return true;
    }

private:
    // A QMutex has to be unlocked by the thread that locked it, so the cursor must be destroyed in
    // the thread that called Otworz.
    std::unique_lock<QMutex> FBlokada;
    size_t FNastepny = 0;
};

// What a request reads beside the buffer, kept with its cursor.
// Column groups of the discounts packed in the goods' Rezerwa2: the manual discounts, the till discount.
constexpr int GrupaRabatowZReki = 29;
constexpr int GrupaRabatuNaKasach = 32;

// What a request reads besides the kept columns; the notes texts and the packed discounts by row.
struct TDodatki {
    // Keyed by TowId, as is WartosciParametrow below.
    QHash<int, TStan> Stany;
    std::array<QHash<int, int>, 5> WartosciParametrow;
    // From here on the maps are keyed by the buffer's row number, not by TowId. Both keys are
    // plain ints, so the compiler does not catch a mix-up.
    QHash<int, QString> PodlegaMPP;
    QHash<int, QString> NazwaWSI;
    QHash<int, TRezerwa2> Rezerwy;
};

// A notes flag as the goods record reads it: its text as a whole number, not 0.
bool FlagaNotatki(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok && n != 0;
}

// Found once at program start; Kolumny is constexpr, so it is ready by then. A name that is not in
// Kolumny would make the constant -1 and an index out of range at its first use.
const int kTowId = Kolumna(u"TowId");
const int kAsId = Kolumna(u"AsId");
const int kKatId = Kolumna(u"KatId");
const int kTypTowaru = Kolumna(u"TypTowaru");
const int kSledzPartii = Kolumna(u"SledzPartii");
const int kAktywny = Kolumna(u"Aktywny");
const int kStawka = Kolumna(u"Stawka");
const int kCKU = Kolumna(u"CKU");
const int kProducent = Kolumna(u"Producent");
const int kArtId = Kolumna(u"ArtId");
const int kUkrycNaKasie = Kolumna(u"UkrycNaKasie");
const int kStatusZam = Kolumna(u"StatusZam");
const int kCenaOtwarta = Kolumna(u"CenaOtwarta");
const int kWysylac = Kolumna(u"WysylacNaSklepInternetowy");
const int kNotatkaWSI = Kolumna(u"NotatkaWSI");
const int kTurnelo = Kolumna(u"TowarZTurnelo");
const int kNowoscOd = Kolumna(u"NowoscOd");
const int kNowoscPrzez = Kolumna(u"NowoscPrzez");
const int kGrupaGTU = Kolumna(u"GrupaGTU");

// Left joins keep goods whose unit, article, producer or group is missing; those names then read
// null. The text ends after the joins so that Otworz can append its where clause.
QString Zapytanie()
{
    QStringList wyrazenia;
    for (const TKolumna& k : Kolumny)
        wyrazenia << QString::fromUtf16(k.Wyrazenie);
    return QStringLiteral("select ") + wyrazenia.join(QStringLiteral(", ")) +
           QStringLiteral("\r\nfrom Towar T\r\n"
                          "left join JM J on J.JMId = T.JMId\r\n"
                          "left join Artykul A on A.ArtId = T.ArtId\r\n"
                          "left join Kontrahent P on P.KontrId = T.Producent\r\n"
                          "left join Asort S on S.AsId = T.AsId\r\n"
                          "left join Kategoria K on K.KatId = T.KatId");
}

// A null set means the filter is off. An empty set is a filter that nothing passes.
bool Zawiera(const TMacSetOfIntegers* zbior, int wartosc)
{
    return zbior == nullptr || zbior->Contains(wartosc);
}

} // namespace QORListaTowarowBufora_detail

// New from od, inclusive, for przez days, the end not included: with the 1st of March at 10:00 and
// 7 days, true until just before 10:00 on the 8th. A missing date or a length of zero or less
// gives false.
bool TQORListaTowarowBufora::CzyNowosc(const QDateTime& od, int przez, const QDateTime& teraz)
{
    return od.isValid() && przez > 0 && od <= teraz && teraz < od.addDays(przez);
}

TQORListaTowarowBufora::TQORListaTowarowBufora(TQORBazaDanych* baza)
    : FDane(std::make_unique<TDane>()), FBaza(baza)
{
}

// Defined here, where TDane is complete, because destroying the unique_ptr needs the whole type.
TQORListaTowarowBufora::~TQORListaTowarowBufora() = default;

int TQORListaTowarowBufora::WartosciKtoregoParametru(int kolumna) const
{
    QMutexLocker blokada(&FDane->Blokada);
    // A column outside 0 to 4 gives the same -1 as one with no parameter set.
    return kolumna >= 0 && kolumna < 5 ? FDane->Parametry[size_t(kolumna)] : -1;
}

void TQORListaTowarowBufora::ZmienWartosciKtoregoParametru(int kolumna, int parId)
{
    QMutexLocker blokada(&FDane->Blokada);
    // Any negative id is stored as -1, and a column out of range is ignored. The new setting shows
    // from the next Otworz on.
    if (kolumna >= 0 && kolumna < 5)
        FDane->Parametry[size_t(kolumna)] = parId < 0 ? -1 : parId;
}

// Null lifts the restriction. Otherwise the ids are stored in the buffer's own vector, so the
// caller's set is not needed after the call.
void TQORListaTowarowBufora::UstawMagazynyStanow(const TMacSetOfIntegers* magazyny)
{
    QMutexLocker blokada(&FDane->Blokada);
    if (magazyny == nullptr)
        FDane->Magazyny.reset();
    else
        FDane->Magazyny = magazyny->Values();
}

// False with an emptied set means no restriction; true with an empty set means no warehouse at
// all. A caller must look at the result, not just at the set.
bool TQORListaTowarowBufora::PodajMagazynyStanow(TMacSetOfIntegers& magazyny) const
{
    QMutexLocker blokada(&FDane->Blokada);
    magazyny.Clear();
    if (!FDane->Magazyny)
        return false;
    for (int id : *FDane->Magazyny)
        magazyny.Add(id);
    return true;
}

// Past the end the output arguments stay untouched, so a caller can count up from 0 until it gets
// false.
bool TQORListaTowarowBufora::PoleFiltrowania(int indeks, QString& nazwa, QString& opis, int& typ, bool& wybrane)
{
    if (indeks < 0 || indeks >= int(std::size(lb::PolaFiltrowania)))
        return false;
    const lb::TPoleFiltru& p = lb::PolaFiltrowania[indeks];
    nazwa = QString::fromUtf16(p.Nazwa);
    opis = QString::fromUtf16(p.Opis);
    typ = p.Typ;
    wybrane = p.Wybrane;
    return true;
}

std::unique_ptr<TMSqlKursor> TQORListaTowarowBufora::Otworz(TQORWarunkiListyTowarow& w)
{
    // Stays -1 when the goods sought does not pass the filters.
    w.PozycjaOdnalezionego = -1;
    TMSqlPolaczenie& polaczenie = FBaza->GetPolaczenie();
    // Waits here while a cursor of an earlier request lives. If a query below raises, leaving the
    // method frees the lock again.
    std::unique_lock<QMutex> blokada(FDane->Blokada);
    TDane& d = *FDane;

    // The rows: all at the first request, then the goods stamped since the last read. Changes stamped
    // within the second of that read are read again rather than missed.
    {
        // Asked before the goods are read: taken afterwards, it would skip changes stamped while
        // the read was running.
        const TDateTime czas = FBaza->PobierzCzasSerwera();
        QVariantMap parametry;
        QString sql = lb::Zapytanie();
        if (!d.Wczytany) {
            QVariantList ile;
            // The count serves only to reserve room, with 1024 rows to spare; a wrong count would
            // cost time, not rows.
            if (polaczenie.Otworz(QStringLiteral("select count(*) from Towar"))->Nastepny(ile)) {
                const qint64 wiersze = TMField::NaCalkowita(ile[0]);
                d.Rezerwuj(size_t(wiersze) + 1024);
                d.Pozycje.reserve(qsizetype(wiersze) + 1024);
            }
        } else {
            sql += QStringLiteral("\r\nwhere ") +
                   TQORZnacznikZmianyTowaru::Warunek(QStringLiteral("T.TowId"), QStringLiteral(">= :Od"));
            // TDateTime counts days, so 1/86400 is one second: after a read at 12:00:05 goods
            // stamped from 12:00:04 on are asked for. Rows read twice do no harm, as they are
            // overwritten in place.
            parametry.insert(QStringLiteral("Od"), (d.CzasWczytania - 1.0 / 86400.0).ToQDateTime());
        }
        const auto kursor = polaczenie.Otworz(sql, parametry);
        QVariantList wiersz;
        int ile = 0;
        while (kursor->Nastepny(wiersz)) {
            // Must come before Dopisz, which moves values out of the row.
            const int towId = TMField::NaInt(wiersz[lb::kTowId]);
            const auto it = d.Pozycje.constFind(towId);
            if (it != d.Pozycje.constEnd())
                d.Zapisz(it.value(), wiersz);
            else
                d.Pozycje.insert(towId, d.Dopisz(wiersz));
            // The counter advances only when there is someone to report to; a report goes out at
            // every 10000th row.
            if (w.Postep && ++ile % 10000 == 0)
                w.Postep(QStringLiteral("towary: %1").arg(ile));
        }
        // Both are set after the last row. If the read breaks off, the old time stands and the
        // next request covers the same span again.
        d.Wczytany = true;
        d.CzasWczytania = czas;
    }

    // Shared, because the function that makes the cells is copied into the cursor after this
    // method ends and its copies must see the same maps.
    const auto dodatki = std::make_shared<lb::TDodatki>();
    // Notes rows change without a stamp on their goods: read at every request, in one statement.
    {
        const int kStareCeny = lb::Kolumna(u"StareCeny");
        // Empties just the rows the last request filled instead of three whole columns. A row
        // stands in the list once per note line, so it may be cleared more than once.
        for (int i : d.WierszeNotatek)
            for (int k : {kStareCeny, lb::kNotatkaWSI, lb::kTurnelo})
                d.Teksty[k][i] = QString();
        d.WierszeNotatek.clear();
        // Each row named as the notes' index by row number names it, so that the index serves.
        const auto kursor = polaczenie.Otworz(QStringLiteral(
            "select TowId, Kolejnosc, Tekst from Notatki\r\n"
            "where Kolejnosc = 2 or Kolejnosc = 135 or Kolejnosc = 138 or Kolejnosc = 140 or Kolejnosc = 143\r\n"
            "order by TowId, Kolejnosc"));
        QVariantList wiersz;
        while (kursor->Nastepny(wiersz)) {
            // Notes of goods that the buffer does not hold are passed over.
            const auto it = d.Pozycje.constFind(TMField::NaInt(wiersz[0]));
            if (it == d.Pozycje.constEnd())
                continue;
            const int kolejnosc = TMField::NaInt(wiersz[1]);
            // The index operator makes a null entry for a row's first line. The pointer is used at
            // once, as a later insertion into the map could move the entry.
            QString* doczytany = kolejnosc == 135   ? &dodatki->NazwaWSI[it.value()]
                                 : kolejnosc == 140 ? &dodatki->PodlegaMPP[it.value()]
                                                    : nullptr;
            if (doczytany != nullptr) {
                *doczytany = doczytany->isNull() ? TMField::NaTekst(wiersz[2]) : *doczytany + TMField::NaTekst(wiersz[2]);
                continue;
            }
            // The where clause admits five numbers, and 135 and 140 are dealt with above, so the
            // last branch stands for 143.
            const int k = kolejnosc == 2 ? kStareCeny : kolejnosc == 138 ? lb::kNotatkaWSI : lb::kTurnelo;
            QString& tekst = d.Teksty[k][it.value()];
            // Lines of one text follow each other.
            tekst = tekst.isNull() ? TMField::NaTekst(wiersz[2]) : tekst + TMField::NaTekst(wiersz[2]);
            d.WierszeNotatek.push_back(it.value());
        }
    }

    // Filters that need only the kept columns.
    const TMacSetOfIntegers* asortymenty = w.FiltrAsortymentow ? &w.Asortymenty : nullptr;
    // Modes 4 to 8 keep only goods that have an entry in DodWartosci; mode 9 below keeps only
    // those without one.
    const bool dodWartosci = w.Tryb >= 4 && w.Tryb <= 8;
    // 0 leaves the group out of account, 1 (the word NULL in the request) keeps goods without a
    // group, 2 keeps the named group without regard to case.
    const int gtu = w.GrupaGTU.isEmpty() ? 0 : w.GrupaGTU == u"NULL" ? 1 : 2;
    // Taken once, so that the filter of new goods and the CzyNowosc column agree for all rows of
    // this list.
    const QDateTime teraz = QDateTime::currentDateTime();
    std::vector<int> wiersze;
    wiersze.reserve(size_t(d.Ile));
    for (int i = 0; i < d.Ile; ++i) {
        const int towId = int(d.Liczba(lb::kTowId, i));
        const bool aktywny = d.Calkowita(lb::kAktywny, i, 0) != 0;
        // Mode 10 keeps inactive goods, mode 11 keeps both, and any other mode keeps active ones.
        // A null Aktywny counts as inactive.
        if (w.Tryb == 10 ? aktywny : (w.Tryb != 11 && !aktywny))
            continue;
        // Znajdz needs somewhere to put the value; only whether there is one matters here.
        double dod = 0;
        if (dodWartosci && !w.DodWartosci.Znajdz(towId, dod))
            continue;
        if (w.Tryb == 9 && w.DodWartosci.Znajdz(towId, dod))
            continue;
        // Goods without an assortment are looked up as -1. A filter switched on with an empty set
        // passes nothing.
        if (asortymenty != nullptr && !asortymenty->Contains(d.Calkowita(lb::kAsId, i)))
            continue;
        // Each of these sets may be null, which lets every goods through; those that are given
        // must all contain it.
        if (!lb::Zawiera(w.Kategorie, d.Calkowita(lb::kKatId, i)) || !lb::Zawiera(w.TylkoTowary, towId) ||
            !lb::Zawiera(w.TowaryDostawcy, towId) || !lb::Zawiera(w.TowaryOdbiorcy, towId) ||
            !lb::Zawiera(w.TowaryWgParametrow, towId))
            continue;
        // The exclusions work the other way round: here a null set excludes nothing, so Zawiera
        // would give the wrong answer.
        if ((w.BezTowarow != nullptr && w.BezTowarow->Contains(towId)) ||
            (w.BezTowarowWgParametrow != nullptr && w.BezTowarowWgParametrow->Contains(towId)))
            continue;
        // Goods without a producer carry -1, which no IdProducenta filter matches, as a negative
        // one switches that filter off.
        const int producent = d.Calkowita(lb::kProducent, i);
        if ((w.IdProducenta >= 0 && producent != w.IdProducenta) ||
            !lb::Zawiera(w.ProducenciWybrani, producent))
            continue;
        if (w.TylkoCentralne && d.Teksty[lb::kCKU][i].trimmed().isEmpty())
            continue;
        if (!w.PokazujeRodzaj(d.Calkowita(lb::kTypTowaru, i, 0), d.Calkowita(lb::kSledzPartii, i, 0)))
            continue;
        if (w.FiltrVat && d.Calkowita(lb::kStawka, i, 0) != w.StawkaVat)
            continue;
        if (w.FiltrArtykulu >= 0 && d.Calkowita(lb::kArtId, i) != w.FiltrArtykulu)
            continue;
        const int ukryty = d.Calkowita(lb::kUkrycNaKasie, i, 0);
        // 1 keeps the value 1, 2 keeps 0 and null, 3 keeps 2 and above; any other setting filters
        // nothing.
        if ((w.FiltrUkrycNaKasie == 1 && ukryty != 1) || (w.FiltrUkrycNaKasie == 2 && ukryty != 0) ||
            (w.FiltrUkrycNaKasie == 3 && ukryty < 2))
            continue;
        if (w.FiltrStatusuZam >= 0 && d.Calkowita(lb::kStatusZam, i, 0) != w.FiltrStatusuZam)
            continue;
        // Negative switches the filter off, 1 keeps flagged goods, and another value keeps the
        // rest, including goods with no such note. The notes are looked up by row number.
        if (w.FiltrPodzielonejPlatnosci >= 0 &&
            lb::FlagaNotatki(dodatki->PodlegaMPP.value(i)) != (w.FiltrPodzielonejPlatnosci == 1))
            continue;
        if (w.FiltrCenyOtwartej >= 0 && d.Calkowita(lb::kCenaOtwarta, i, 0) != w.FiltrCenyOtwartej)
            continue;
        // Setting 1 keeps goods whose note is exactly "1", which are those the TowarZTurnelo
        // column shows as 0. Other settings from 0 up keep the rest, goods without the note
        // included.
        if (w.FiltrAplikacjiMagazynowej >= 0 &&
            (d.Teksty[lb::kTurnelo][i] == u"1") != (w.FiltrAplikacjiMagazynowej == 1))
            continue;
        // The setting is tested first, so dates are converted only when the filter is on.
        if (w.TylkoNowosci && !CzyNowosc(d.Data(lb::kNowoscOd, i), d.Calkowita(lb::kNowoscPrzez, i, 0), teraz))
            continue;
        if (w.TylkoWysylaneDoSklepu && d.Calkowita(lb::kWysylac, i, 0) == 0)
            continue;
        // Here 0 means off, 1 keeps goods whose note is exactly "1", and other settings keep all
        // the others.
        if (w.FiltrAktywnychWSklepie != 0 &&
            (d.Teksty[lb::kNotatkaWSI][i] == u"1") != (w.FiltrAktywnychWSklepie == 1))
            continue;
        const QString& grupa = d.Teksty[lb::kGrupaGTU][i];
        // compare gives 0 for equal texts, so a nonzero result drops the row.
        if ((gtu == 1 && !grupa.trimmed().isEmpty()) || (gtu == 2 && grupa.compare(w.GrupaGTU, Qt::CaseInsensitive)))
            continue;
        wiersze.push_back(i);
    }

    // The discounts packed in Rezerwa2, only for a list that shows them: the column is not kept.
    const quint64 grupyRezerwy = (quint64(1) << lb::GrupaRabatowZReki) | (quint64(1) << lb::GrupaRabatuNaKasach);
    // The shift is done on a 64-bit one because group 32 does not fit in 32 bits. When neither
    // group is asked for, the map stays empty and the discount columns read as zero amounts.
    if (!w.TylkoId && (w.KolumnyWyniku & grupyRezerwy) != 0) {
        const auto kursor = polaczenie.Otworz(
            QStringLiteral("select TowId, Rezerwa2 from Towar where Rezerwa2 is not null and Rezerwa2 <> ''"));
        QVariantList wiersz;
        while (kursor->Nastepny(wiersz)) {
            const auto it = d.Pozycje.constFind(TMField::NaInt(wiersz[0]));
            // Keyed by row number, as the cell function looks it up.
            if (it != d.Pozycje.constEnd())
                dodatki->Rezerwy.insert(it.value(), RozbierzRezerwe2(TMField::NaTekst(wiersz[1])));
        }
    }

    // Stock of the goods left: read per goods when few are left, else summed for all at once.
    QHash<int, lb::TStan>& stany = dodatki->Stany;
    {
        QVariantMap parametry;
        QStringList warunki;
        if (d.Magazyny) {
            QStringList znaczniki;
            for (size_t i = 0; i < d.Magazyny->size(); ++i) {
                znaczniki << QStringLiteral(":M%1").arg(i);
                parametry.insert(QStringLiteral("M%1").arg(i), (*d.Magazyny)[i]);
            }
            // SQL has no empty list, so a selection without warehouses becomes a condition that is
            // never true, and every goods item shows zero stock.
            warunki << (znaczniki.isEmpty() ? QStringLiteral("1 = 0")
                                            : QStringLiteral("MagId in (") + znaczniki.join(u", ") + u')');
        }
        // Bounds the number of query parameters. With 3 goods left and 2 warehouses chosen the
        // query reads "MagId in (:M0, :M1) and TowId in (:T0, :T1, :T2)". Above 255 goods the
        // condition on goods is left out, and sums for goods not in the list simply go unused.
        if (wiersze.size() <= 255) {
            QStringList znaczniki;
            for (size_t i = 0; i < wiersze.size(); ++i) {
                znaczniki << QStringLiteral(":T%1").arg(i);
                parametry.insert(QStringLiteral("T%1").arg(i), d.Liczba(lb::kTowId, wiersze[i]));
            }
            warunki << (znaczniki.isEmpty() ? QStringLiteral("1 = 0")
                                            : QStringLiteral("TowId in (") + znaczniki.join(u", ") + u')');
        }
        const auto kursor = polaczenie.Otworz(
            QStringLiteral("select TowId, sum(StanMag), sum(BlokadaMag) from Istw") +
                (warunki.isEmpty() ? QString() : QStringLiteral(" where ") + warunki.join(u" and ")) +
                QStringLiteral(" group by TowId"),
            parametry);
        // Gives the raw value or, for a sum that no Currency holds, the mark, with the text
        // written to the second argument.
        const auto suma = [](const QVariant& v, QString& pozaZakresem) -> qint64 {
            if (const auto kwota = TMField::KwotaWZakresie(v))
                return kwota->Raw();
            pozaZakresem = TMField::NaTekst(v);
            return lb::PozaZakresem;
        };
        QVariantList wiersz;
        while (kursor->Nastepny(wiersz)) {
            lb::TStan stan;
            stan.Ilosc = suma(wiersz[1], stan.IloscPozaZakresem);
            stan.Blokada = suma(wiersz[2], stan.BlokadaPozaZakresem);
            stany.insert(TMField::NaInt(wiersz[0]), std::move(stan));
        }
    }
    // The stock modes have to wait for the sums, so they cannot stand with the filters above.
    if (w.Tryb >= 1 && w.Tryb <= 3)
        std::erase_if(wiersze, [&](int i) {
            const lb::TStan stan = stany.value(int(d.Liczba(lb::kTowId, i)));
            // A sum no amount holds compares as the number its text is (PostgreSQL's NaN as none).
            const double ilosc =
                stan.Ilosc == lb::PozaZakresem ? stan.IloscPozaZakresem.toDouble() : double(stan.Ilosc);
            const int typ = d.Calkowita(lb::kTypTowaru, i, 0);
            // The condition says what is removed: mode 1 keeps stock above zero and goods of type
            // 2, mode 2 keeps zero stock, mode 3 keeps negative stock. The comparisons are with
            // zero alone, so raw values need no scaling.
            return w.Tryb == 1 ? !(ilosc > 0 || typ == 2) : w.Tryb == 2 ? ilosc != 0 : ilosc >= 0;
        });

    // Parameter values of the parameter columns.
    std::array<QHash<int, int>, 5>& wartosciParametrow = dodatki->WartosciParametrow;
    // One query per parameter column in use; an unset column costs nothing and reads null.
    for (int p = 0; p < 5; ++p) {
        if (d.Parametry[size_t(p)] < 0)
            continue;
        const auto kursor = polaczenie.Otworz(QStringLiteral("select TowId, Wartosc from TowWartosc where ParId = :P"),
                                              {{QStringLiteral("P"), d.Parametry[size_t(p)]}});
        QVariantList wiersz;
        while (kursor->Nastepny(wiersz))
            if (!TMField::CzyNull(wiersz[1]))
                wartosciParametrow[size_t(p)].insert(TMField::NaInt(wiersz[0]),
                                                     TMField::NaInt(wiersz[1]));
    }

    // Also the cursor's: what it uses lives with it.
    auto wartosc = [&d, dodatki, teraz](const lb::TKolumnaWyniku& k, int kolumna, int i) -> QVariant {
        // Reached through the captured pointer: the outer references of the same names end with
        // this method, while this function lives on in the cursor.
        const QHash<int, lb::TStan>& stany = dodatki->Stany;
        const auto& wartosciParametrow = dodatki->WartosciParametrow;
        const int towId = int(d.Liczba(lb::kTowId, i));
        switch (k.Zrodlo) {
        case lb::zKolumna:
            return d.Wartosc(kolumna, i, k.Typ);
        case lb::zIlosc:
        case lb::zIloscZBlokada: {
            const auto it = stany.constFind(towId);
            // Goods without a stock row show a zero amount, not null.
            if (it == stany.constEnd())
                return QVariant::fromValue(Currency());
            const bool ilosc = k.Zrodlo == lb::zIlosc;
            if (const qint64 v = ilosc ? it->Ilosc : it->Blokada; v != lb::PozaZakresem)
                return QVariant::fromValue(Currency::FromRaw(v));
            return QVariant::fromValue(
                TLiczbaPozaZakresem{ilosc ? it->IloscPozaZakresem : it->BlokadaPozaZakresem});
        }
        case lb::zWartParam: {
            const auto& wartosci = wartosciParametrow[size_t(k.Parametr)];
            const auto it = wartosci.constFind(towId);
            // No value stored for the parameter reads null, which differs from a stored 0.
            return it == wartosci.constEnd() ? QVariant() : QVariant(qlonglong(it.value()));
        }
        case lb::zCzyNowosc:
            return qlonglong(CzyNowosc(d.Data(lb::kNowoscOd, i), d.Calkowita(lb::kNowoscPrzez, i, 0), teraz));
        case lb::zAktywnyWSI: {
            const QString& t = d.Teksty[lb::kNotatkaWSI][i];
            // Three answers: null without the note, 1 when its text is exactly "1", 0 for any
            // other text.
            return t.isNull() ? QVariant() : QVariant(qlonglong(t == u"1"));
        }
        case lb::zTurnelo: {
            // The notes row holds "1" until the goods is verified, then the time of the verification; the
            // column reads 1 for verified.
            const QString& t = d.Teksty[lb::kTurnelo][i];
            return t.isNull() ? QVariant() : QVariant(t == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
        }
        case lb::zTekstLiczby:
            // Whole numbers shown in a text column: a stored 1 comes out as "1", and null stays
            // null.
            return d.Wartosc(kolumna, i, ftString);
        case lb::zRezerwa2: {
            const auto it = dodatki->Rezerwy.constFind(i);
            // Found by row number, not by TowId. Goods without packed discounts read as zero.
            return QVariant::fromValue(it == dodatki->Rezerwy.constEnd() ? Currency() : (*it)[size_t(k.Parametr)]);
        }
        case lb::zPodlegaMPP:
        case lb::zNazwaWSI: {
            const QHash<int, QString>& teksty = k.Zrodlo == lb::zPodlegaMPP ? dodatki->PodlegaMPP : dodatki->NazwaWSI;
            const auto it = teksty.constFind(i);
            return it == teksty.constEnd() ? QVariant() : QVariant(*it);
        }
        default:
            return {};
        }
    };
    // Runs parallel to KolumnyWyniku and holds each entry's kept column, or -1 where the value is
    // worked out. Lookups by name are thus done once per request rather than once per cell.
    std::vector<int> kolumnyWyniku;
    for (const lb::TKolumnaWyniku& k : lb::KolumnyWyniku)
        kolumnyWyniku.push_back(lb::Kolumna(k.Nazwa));

    // Context filters: a filter keeps the rows in which one of its chosen columns matches.
    if (w.FiltryKontekstowe != nullptr)
        for (const auto& filtr : *w.FiltryKontekstowe) {
            // A filter with nothing entered must be passed over, as it would otherwise test every
            // row.
            if (!filtr->CzyJestCos())
                continue;
            const bool tekst = filtr->Rodzaj == 0;
            std::vector<std::pair<const lb::TKolumnaWyniku*, int>> pola;
            for (const QString& nazwa : (tekst ? filtr->PolaTekstowe : filtr->PolaLiczbowe).SpiszWybrane()) {
                const auto* wynikowa =
                    std::find_if(std::begin(lb::KolumnyWyniku), std::end(lb::KolumnyWyniku),
                                 [&](const auto& k) { return nazwa.compare(QStringView(k.Nazwa), Qt::CaseInsensitive) == 0; });
                // Stands in for kept columns outside the fixed result set, such as Opis1: its
                // default source reads the kept column, as text. It is static because pola keeps
                // its address.
                static constexpr lb::TKolumnaWyniku Ukryta{u"", ftString};
                const int kolumna = lb::Kolumna(nazwa);
                if (wynikowa != std::end(lb::KolumnyWyniku))
                    pola.emplace_back(wynikowa, kolumnyWyniku[size_t(wynikowa - std::begin(lb::KolumnyWyniku))]);
                else if (kolumna >= 0)
                    pola.emplace_back(&Ukryta, kolumna);
            }
            // Each filter narrows what the one before it left, so filters combine with "and" while
            // the columns within one combine with "or". A filter none of whose chosen names was
            // found keeps no row.
            std::erase_if(wiersze, [&](int i) {
                for (const auto& [k, kolumna] : pola)
                    if (filtr->CzySpelnia(wartosc(*k, kolumna, i)))
                        return false;
                return true;
            });
        }

    // Sort by the code's key, then by id.
    {
        const auto* s = std::find_if(std::begin(lb::Sortowania), std::end(lb::Sortowania),
                                     [&](const lb::TSortowanie& x) { return x.Kod == w.KodSortowania; });
        // An unknown code sorts by TowId.
        if (s == std::end(lb::Sortowania))
            s = std::begin(lb::Sortowania);
        // May be -1 for a pWynik order, whose branch below does not use it.
        const int kolumna = lb::Kolumna(s->Nazwa);
        const int mianownik = s->Mianownik ? lb::Kolumna(s->Mianownik) : -1;
        using TKlucz = std::variant<std::monostate, double, QString>;
        // Keys are worked out once per row rather than in each comparison, since dates and
        // worked-out values are costly to make. The empty alternative stands for null.
        std::vector<std::pair<TKlucz, int>> klucze;
        klucze.reserve(wiersze.size());
        // The result is used only for pWynik orders, whose names are all in KolumnyWyniku.
        const auto* wynikowa = std::find_if(std::begin(lb::KolumnyWyniku), std::end(lb::KolumnyWyniku),
                                            [&](const auto& k) { return QStringView(k.Nazwa) == QStringView(s->Nazwa); });
        for (int i : wiersze) {
            TKlucz klucz;
            if (s->Porzadek == lb::pWynik) {
                // The -1 is allowed because the pWynik entries all name worked-out columns, which
                // ignore the kept column's index.
                const QVariant v = wartosc(*wynikowa, -1, i);
                // A worked-out text (the web shop name) sorts as text, not as a number.
                if (!TMField::CzyNull(v) && wynikowa->Typ == ftString)
                    klucz = TMField::NaTekst(v);
                else if (!TMField::CzyNull(v))
                    klucz = TMField::NaZmiennoprzecinkowa(v);
            } else if (lb::Kolumny[kolumna].Rodzaj == lb::rTekst) {
                // A null text still becomes a text key here, so it is compared as text and not as
                // an empty key.
                klucz = d.Teksty[kolumna][i];
            } else if (lb::Kolumny[kolumna].Rodzaj == lb::rData) {
                const QDateTime data = d.Data(kolumna, i);
                if (data.isValid())
                    klucz = double(data.toMSecsSinceEpoch());
            } else if (const qint64 v = d.Liczba(kolumna, i); v == lb::PozaZakresem) {
                klucz = TMField::NaZmiennoprzecinkowa(d.Wartosc(kolumna, i, ftCurrency));
            } else if (v != lb::Pusta) {
                double x = double(v);
                // Stawka counts in ten-thousandths: 2300 gives a factor of 1.23, so a raw price of
                // 100000 sorts as 123000. A missing or negative rate adds nothing.
                if (s->Porzadek == lb::pBrutto)
                    x *= 1.0 + std::max(0, d.Calkowita(lb::kStawka, i, 0)) / 10000.0;
                if (s->Porzadek == lb::pIloraz) {
                    const qint64 m = d.Liczba(mianownik, i);
                    // A retail price of raw 125000 over a recorded one of raw 100000 gives 1.25.
                    // Where either price is null, out of range or below raw 100, the ratio has no
                    // use and the row gets an empty key.
                    x = m == lb::Pusta || m == lb::PozaZakresem || m < 100 || v < 100
                            ? std::numeric_limits<double>::quiet_NaN()
                            : x / double(m);
                }
                // NaN must not become a key: it compares as neither less nor greater than
                // anything, which would break the consistent order std::stable_sort relies on.
                if (!std::isnan(x))
                    klucz = x;
            }
            klucze.emplace_back(std::move(klucz), i);
        }
        const bool rosnaco = w.Rosnaco;
        std::stable_sort(klucze.begin(), klucze.end(), [&](const auto& a, const auto& b) {
            int r = 0;
            const bool pustyA = a.first.index() == 0, pustyB = b.first.index() == 0;
            // An empty key counts as lower than any other, so such rows come first when ascending
            // and last when descending. Two empty ones are equal and go on to the id.
            if (pustyA || pustyB)
                r = int(pustyB) - int(pustyA);
            else if (a.first.index() == 2)
                r = TQORPorownanieTekstow::Porownaj(std::get<QString>(a.first), std::get<QString>(b.first));
            else
                r = std::get<double>(a.first) < std::get<double>(b.first) ? -1 : std::get<double>(a.first) > std::get<double>(b.first) ? 1 : 0;
            // Only the key's order is reversed. Equal keys fall through to the id, which ascends
            // in both directions.
            if (r != 0)
                return rosnaco ? r < 0 : r > 0;
            return d.Liczba(lb::kTowId, a.second) < d.Liczba(lb::kTowId, b.second);
        });
        for (size_t i = 0; i < klucze.size(); ++i)
            wiersze[i] = klucze[i].second;
    }

    // From here the cursor owns the lock. The buffer is still read below, which is covered as long
    // as the cursor exists.
    auto kursor = std::make_unique<lb::TKursor>(std::move(blokada));
    // A request of the ids alone gets the first fixed column only.
    static_assert(std::u16string_view(lb::KolumnyWyniku[0].Nazwa) == u"TowId");
    const size_t wynikowych = w.TylkoId ? 1 : std::size(lb::KolumnyWyniku);
    for (size_t k = 0; k < wynikowych; ++k) {
        kursor->Nazwy << QString::fromUtf16(lb::KolumnyWyniku[k].Nazwa);
        kursor->Typy.push_back(lb::KolumnyWyniku[k].Typ);
    }
    std::vector<int> kolumnyGrup;
    for (const lb::TKolumnaGrupy& g : lb::KolumnyGrup)
        if (!w.TylkoId && (w.KolumnyWyniku & (quint64(1) << g.Grupa))) {
            // The index, name and type are added together, so the cells that Wypelnij writes after
            // the fixed ones line up with the cursor's columns.
            kolumnyGrup.push_back(lb::Kolumna(g.Nazwa));
            kursor->Nazwy << QString::fromUtf16(g.Nazwa);
            kursor->Typy.push_back(ftString);
        }
    // Done after sorting, as the position counts from 0 in the finished list. A negative id asks
    // for no search.
    if (w.IdDoOdnalezienia >= 0)
        for (size_t r = 0; r < wiersze.size(); ++r)
            if (d.Liczba(lb::kTowId, wiersze[r]) == w.IdDoOdnalezienia)
                w.PozycjaOdnalezionego = int(r);
    // Kept for the report below, because the next line moves the rows away.
    const size_t ileWierszy = wiersze.size();
    kursor->Wiersze = std::move(wiersze);
    // Copies all it needs except the buffer's data, which it holds by reference under the cursor's
    // lock. Here i is a row of the buffer, not a position in the list.
    kursor->Wypelnij = [&d, wartosc, kolumnyWyniku, kolumnyGrup, wynikowych](int i, QVariantList& wiersz) {
        // Every cell is written: an array of an earlier read keeps no value of its own.
        wiersz.resize(qsizetype(wynikowych + kolumnyGrup.size()));
        QVariant* komorka = wiersz.data();
        for (size_t k = 0; k < wynikowych; ++k)
            komorka[k] = wartosc(lb::KolumnyWyniku[k], kolumnyWyniku[k], i);
        for (size_t g = 0; g < kolumnyGrup.size(); ++g)
            komorka[wynikowych + g] = d.Wartosc(kolumnyGrup[g], i, ftString);
    };
    if (w.Postep)
        w.Postep(QStringLiteral("towary: %1").arg(ileWierszy));
    return kursor;
}
