#pragma once

#include <QString>
#include <functional>

class TDmQORWDWykazy;

// The contractor a document line names by tax id (line text 20): filled on first use, held while the line's
// extra data live. Filled once the tax id or the name is not empty.
class TQORPozycjaCennikProducenta
{
public:
    void Ustaw(const QString& nip, const QString& nazwa, int kontrId, bool osobaNieokreslona, bool osoba);
    bool Podaj(QString& nip, QString& nazwa, int& kontrId, bool& osobaNieokreslona, bool& osoba) const;
    bool CzyWypelniona() const { return !FNip.isEmpty() || !FNazwa.isEmpty(); }

private:
    QString FNip;
    QString FNazwa;
    int FKontrId = -1;
    bool FOsoba = false;
    bool FOsobaNieokreslona = false;
};

// The record's values, looked up first when it is not filled: the lowest active contractor with the digits of
// the tax id that `tekstNip` gives (the line's text 20, read only then). No such contractor, or one deleted
// since the search, leaves id -1 and an empty name; any other failure passes on with the record unfilled.
void PodajKontrahentaPozycji(TDmQORWDWykazy* wykazy, TQORPozycjaCennikProducenta& pozycja,
                             const std::function<QString()>& tekstNip, QString& nip, int& kontrId,
                             bool& osobaNieokreslona, bool& osoba, QString& nazwa);
