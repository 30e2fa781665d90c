#pragma once

#include "contractors/QORDaneLogistyczne.h"

#include <QString>
#include <QStringList>

class TDmQORWDWykazy;

// The voivodeships a contractor's address may name, kept as texts in the database configuration; a
// contractor names its own in its description 115.
class TQORDaneWojewodztwa
{
public:
    explicit TQORDaneWojewodztwa(TDmQORWDWykazy* wykazy);

    void Wczytaj();
    void Zapisz();
    bool Edytuj(bool zmiany);

    int PodajIlosc() const { return int(Wojewodztwa.size()); }
    QString PodajNazwe(int indeks) const { return Wojewodztwa.value(indeks); }
    bool CzyWojewodztwoUzywane(const QString& nazwa, QString& komunikat);

    // The voivodeship editor the dialogs' folder lends (caption and heading are its own); without one the
    // dictionary cannot be edited.
    static void UstawEdytorWojewodztw(TEdytorListyNazw edytor);
    static TEdytorListyNazw PodajEdytorWojewodztw();

    QStringList Wojewodztwa;

private:
    TDmQORWDWykazy* FWykazy;
};
