#pragma once

#include <QString>
#include <memory>

class TDmQORWDWykazy;
class TKMQuery;

// Every stored goods set, by name, with the first chunk of its hint: the rows of the sets list.
class TQORKomplety
{
public:
    explicit TQORKomplety(TDmQORWDWykazy* wykazy);
    ~TQORKomplety();

    void Wczytaj();
    TKMQuery& Zapytanie() { return *FZapytanie; }
    // -1 when the list is closed or empty.
    int PodajPozycje() const;
    // The current row's name, trimmed; empty when the list is closed or empty.
    QString PodajNazwe() const;
    // What the list shows of a hint: its first line followed by "...".
    static QString TekstPoczatku(const QString& poczatek);

private:
    TDmQORWDWykazy* FWykazy;
    std::unique_ptr<TKMQuery> FZapytanie;
};
