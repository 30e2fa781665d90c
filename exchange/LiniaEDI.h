#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <optional>

// One goods line of an EDI text as the import reads it. A group the line does not give stays empty, so the
// later steps tell a given value from a missing one.
struct TLiniaEDI {
    int LP = 0;
    QString Linia;
    std::optional<int> TowId;
    std::optional<QString> Nazwa;
    std::optional<QString> Kody;
    std::optional<int> Stawka;
    std::optional<QString> JM;
    std::optional<int> NrWyd;
    std::optional<QString> Dodatek, Asortyment, Indeks1, Subsys, KodDlaSubsys, Indeks2;
    std::optional<Currency> Ilosc, IleWZgrzewce, IleKgL;
    std::optional<int> PrzelicznikZKartyTowaru;
    std::optional<Currency> StanPocz;
    // Each amount with its flag: the amount is gross.
    std::optional<Currency> Cena;
    bool CenaBrutto = false;
    std::optional<Currency> Wartosc;
    bool WartoscBrutto = false;
    std::optional<Currency> CenaSp;
    bool CenaSpBrutto = false;
    std::optional<Currency> CenaHurt;
    bool CenaHurtBrutto = false;
    std::optional<Currency> CenaDod;
    bool CenaDodBrutto = false;
    std::optional<Currency> CenaNoc;
    bool CenaNocBrutto = false;
    std::optional<int> IdxLinii;
    std::optional<QString> Opis1, Opis2, Opis3, Opis4, NIPPoz;
    std::optional<TDateTime> DataDodatkowa, DataPomocnicza;
    std::optional<Currency> CenaRetro;
    std::optional<TDateTime> DataPromOd, DataPromDo;
    std::optional<Currency> IloscWeryf;
    std::optional<QString> IleWOpak, ZnacznikBrastiun, Komentarz1, Komentarz2;
    int Wyprzedazowy = 0;
    int BlokadaCeny = 0;
    std::optional<QString> GrupaGTU, KodCN;
};

// One lot line of an EDI text.
struct TPartiaEDI {
    int IdxPoz = 0;
    int IdxPrt = 0;
    Currency Ilosc;
    std::optional<Currency> CenaZak;
    std::optional<bool> CenaZakBrutto;
    std::optional<QString> NrPartii;
    std::optional<TDateTime> DataWazn, Data;
    std::optional<QString> Opis1, Opis2, Opis3, Opis4, NrDostawy;
    std::optional<int> NrPozycji;
    std::optional<Currency> Dostarczono;
};

// One EDI file offered for import, as the converter's list file names it.
struct TPlikListyEDI {
    int Wybrany = 0;
    std::optional<QString> Sciezka, NazwaZb, NrDok, TypDok;
    std::optional<TDateTime> Data;
    std::optional<QString> NrSklepu, NazwaWystawcy, NIPWystawcy, Magazyn;
};
