#pragma once

#include "documents/DmQORPozycjeDok.h"
#include "documents/DodatkoweDanePozycji.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

// One line as the lines module keeps it; shared by the module's sources only.
struct TDmQORPozycjeDok::TLinia {
    TWartosciPozycji W;
    std::unique_ptr<TQORDodatkoweDanePozycji> D;
    // Columns a free set of lines carries from its documents (TypDok, Opcja1, ...).
    QHash<QString, QVariant> KolumnyDokumentu;
};

// The key of one line for the sort kind in force; only the items of the kind are filled.
struct TDmQORPozycjeDok::TKluczSortowania {
    int Kolejnosc = 0;
    int Poprzednia = -1;
    bool MaKlucz = false;
    QString Nazwa;
    QString Tekst1;
    QString Tekst2;
    Currency Liczba;
    int Calkowita = 0;
};

// The attributes of a goods item the sort kinds read; empty texts and zeros when the item is not found.
struct TDmQORPozycjeDok::TCechyTowaru {
    QString Nazwa;
    QString Kod;
    QString Opisy[4];
    QString Kategoria;
    QString Asortyment;
    QString Producent;
    QString KodCN;
    // PKWiU and SWW.
    QString Indeks1;
    QString Indeks2;
    int StatusZam = 0;
    int Waga = 0;
    bool JestWaga = false;
    // Stock over all warehouses, and the minimum and maximum in the document's warehouse.
    Currency Stan;
    Currency StanMin;
    Currency StanMax;
};
