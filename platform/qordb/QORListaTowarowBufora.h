#pragma once

#include <QString>
#include <array>
#include <memory>

class QDateTime;
class TMSqlKursor;
class TMacSetOfIntegers;
class TQORBazaDanych;
struct TQORWarunkiListyTowarow;

// The rows of the goods list kept in memory: every goods item with the columns the list shows, read whole
// once and then only the goods changed since. A list's request is answered from memory: filtered by its
// conditions and context filters, sorted by its sort code; only stock sums, parameter values and the
// list's own side sets come from the database, each in one statement.
class TQORListaTowarowBufora
{
public:
    explicit TQORListaTowarowBufora(TQORBazaDanych* baza);
    ~TQORListaTowarowBufora();
    TQORListaTowarowBufora(const TQORListaTowarowBufora&) = delete;
    TQORListaTowarowBufora& operator=(const TQORListaTowarowBufora&) = delete;

    std::unique_ptr<TMSqlKursor> Otworz(TQORWarunkiListyTowarow& warunki);

    // The description parameter whose values column WartParam1..5 (0..4) shows; -1 none.
    int WartosciKtoregoParametru(int kolumna) const;
    void ZmienWartosciKtoregoParametru(int kolumna, int parId);
    // The warehouses whose stock the quantity columns sum; none for every warehouse.
    void UstawMagazynyStanow(const TMacSetOfIntegers* magazyny);
    // The warehouses summed now; false (and none) when every warehouse is.
    bool PodajMagazynyStanow(TMacSetOfIntegers& magazyny) const;

    // Whether a goods item is a novelty at the given moment: for NowoscPrzez days from NowoscOd (an invalid
    // start is none).
    static bool CzyNowosc(const QDateTime& od, int przez, const QDateTime& teraz);

    // The fields the goods list offers its context filter, one per index from 0; false past the last.
    static bool PoleFiltrowania(int indeks, QString& nazwa, QString& opis, int& typ, bool& wybrane);

private:
    struct TDane;
    std::unique_ptr<TDane> FDane;
    TQORBazaDanych* FBaza;
};
