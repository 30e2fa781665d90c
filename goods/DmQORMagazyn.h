#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class TDmQORWDWykazy;
class TMSqlPolaczenie;
class TQORBazaDanych;

// One warehouse (table Magazyn) with its sale-price-change setting, which lives in Zasob (kind 1088, no
// row meaning 0). Creating a warehouse gives every goods item a stock row in it; deleting one removes its
// stock and numbering rows.
class TDmQORMagazyn : public TDmQORElement
{
public:
    // The setting: which sale prices a delivery into the warehouse changes.
    enum : int { CenySpWszystkie = 0, CenySpDetaliczna = 1, CenySpHurtowa = 2, CenySpNocna = 3 };
    static constexpr int ZasobCenSp = 1088;
    static constexpr int TabelaZmian = 5;
    static constexpr int DlugoscNazwy = 120;

    TDmQORMagazyn(QObject* owner, TDmQORWDWykazy* wykazy);
    TDmQORMagazyn(QObject* owner, TQORBazaDanych* baza);

    QString PodajNazwe();
    // Stored trimmed and cut to the column's width.
    void UstawNazwe(const QString& nazwa);
    // The warehouse's number in its shop; -1 for an own warehouse.
    int PodajNumer();
    // 1 to 3 as stored, anything else (no row, not a number, out of range) 0.
    int PodajCenySp();
    void UstawCenySp(int ustawienie);

    QString PodajNazwePolaId() override { return QStringLiteral("MagId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;

private:
    void SprawdzNazwe(int pomijaneId);
};

// The text of a warehouse's change row: "[nr <number>] <name>" for a shop's warehouse, the name alone for
// an own one (a negative number).
QString OpisZmianyMagazynu(const QString& nazwa, int numer);
// Gives every goods item that lacks one a stock row in the warehouse: zero stock, its registered price.
void DodajStanyMagazynu(TDmQORWDWykazy* wykazy, int magId);
void DodajStanyMagazynu(TQORBazaDanych& baza, int magId);
// Gives the goods item a stock row in every warehouse that lacks one.
// `nowyTowar`: the id was given by the insert just made, so no warehouse can have its row yet.
void DodajStanyTowaru(TQORBazaDanych& baza, int towId, Currency cena, Currency stanMin, Currency stanMax,
                      bool nowyTowar = false);
// The question DodajStanyTowaru asks of a stored goods item (:TowId): a warehouse without its stock row.
const QString& TekstBrakujacychStanow();
// Its answers are kept by the goods item over the stock rows: writes to other goods items' rows keep them.
void UstawKluczBrakujacychStanow(TMSqlPolaczenie& polaczenie);
// The goods item's stock rows (:TowId): each warehouse's id and level, by the warehouse.
const QString& TekstStanowTowaru();
// A goods item's minimum and maximum stock in a warehouse (:TowId, :MagId), in this order.
const QString& TekstStanuMinMax();
// The same, as warehouse id and level pairs; a warehouse without the goods item's row is not among them.
// A new goods item's rows may come from memory (`zPamieci`), made from the warehouses as this transaction
// last read them: a warehouse another session added since is missing there (StanTowaru tells).
QList<std::pair<int, Currency>> StanyTowaru(TQORBazaDanych& baza, int towId, bool& zPamieci);
// One warehouse's level of the goods item; none without its row.
std::optional<Currency> StanTowaru(TQORBazaDanych& baza, int towId, int magId);
// Deletes the warehouse with its stock, numbering and setting rows; refused (EQORWDError 2805, 2806, 2993)
// while tills, documents or a shop name it. Inside the caller's transaction or one of its own.
void UsunMagazyn(TQORBazaDanych& baza, int magId);
// The warehouse's last active opening balance (document type 14): its id, or -1 with a zero date, sequence
// -1 and an empty number when there is none.
int PodajOstatniBilansOtwarcia(TDmQORMagazyn& magazyn, TDateTime& data, int& kolejnyWDniu, QString& numer);
