#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/MLgTools.h"

#include <QString>

class TDmQORListaTowarow;
class TDmQORMagazyn;
class TKMQuery;
class TDmQORWDWykazy;
class TPostep;

// What the sources of the goods list window share: the texts of its unit.
namespace FmQORWykazTowarow_detail
{

// The goods buffer brought up to date before a goods list loads, its stock summed over the user's
// warehouses only where users are assigned to warehouses.
void OdswiezBuforTowarow(TDmQORWDWykazy& wykazy, TPostep& postep);
// The translation section and text ids under which a window's caption names the warehouses summed.
struct TTekstyMagazynow {
    const char16_t* Sekcja;
    const char16_t* Jeden;
    const char16_t* Wiele;
    const char16_t* Wybrane;
    const char16_t* Wybranych;
};
inline constexpr TTekstyMagazynow TekstyMagazynowWykazu{u"QorWyDok_FQorWyTw", u"str_00005", u"str_00006",
                                                        u"str_00007", u"str_00008"};

// " / mag: " and the one warehouse's name or the number of warehouses whose stock the buffer sums; empty
// when it sums them all. The warehouse record is made on first need and kept for the next title.
QString MagazynyWTytule(TDmQORWDWykazy* wykazy, TDmQORWDBase::TModul<TDmQORMagazyn>& magazyn,
                        const TTekstyMagazynow& teksty = TekstyMagazynowWykazu);
// A goods row's picture by its type, with the overlay of a deleted goods item.
void ObrazekTowaru(const TKMQuery& wiersz, QString& obrazek, QString& nakladka);
// Where the last load met the goods item to keep as current, -1 when none was asked or met; the request ends.
int PozycjaSzukanegoTowaru(TDmQORListaTowarow& lista);

inline QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(QStringLiteral("QorWyDok_FQorWyTw"), id, domyslny);
}

// The goods list window's translation of its button's caption or its column's title (the given text when
// it has none), for a window built on it whose own design texts take that translation first.
QString TekstPrzycisku(const QString& nazwa, const QString& domyslny);
QString TytulKolumny(const QString& pole, const QString& domyslny);

// The status filter's values in the order of the combo box, with the key each is stored under.
struct TStatus {
    int Wartosc;
    const char* Tekst;
    const char* Id;
    const char* Klucz;
    bool TylkoOdCenyZak;
};
inline constexpr TStatus Statusy[] = {
    {0, "aktywne", "CbFiltrSItemsAdd", "aktywne", false},
    {1, "ze stanem dodatnim i usługi", "CbFiltrSItemsAdd_00001", "stan_dodatni", false},
    {2, "ze stanem zerowym", "CbFiltrSItemsAdd_00002", "stan_zerowy", false},
    {3, "ze stanem ujemnym", "CbFiltrSItemsAdd_00003", "stan_ujemny", false},
    {4, "zmiany ceny detalicznej", "CbFiltrSItemsAdd_00004", "zmiany_cen_det", false},
    {5, "zmiany ceny hurtowej", "CbFiltrSItemsAdd_00005", "zmiany_cen_hurt", true},
    {6, "zmiany ceny nocnej", "CbFiltrSItemsAdd_00006", "zmiany_cen_noc", true},
    {7, "w promocji ceny zakupu", "CbFiltrSItemsAdd_00007", "w_promocji_zak", false},
    {8, "w promocji ceny sprzedaży", "CbFiltrSItemsAdd_00008", "w_promocji_sp", false},
    {9, "nie w promocji", "DostosujCbFiltrSItemsAdd", "nie_w_promocji", false},
    {10, "usunięte", "CbFiltrSItemsAdd_00009", "usuniete", false},
    {11, "wszystkie", "CbFiltrSItemsAdd_00010", "wszystkie", false},
};

constexpr int PrawoSklepuInternetowego = 270;

} // namespace FmQORWykazTowarow_detail
