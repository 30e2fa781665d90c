#pragma once

#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQueryLink.h"

#include <QChar>
#include <array>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QObject;
class TMacSetOfIntegers;
class TQORBazaDanych;
class TQORListaTowarowBufora;
struct TQORWarunkiListyTowarow;

// The goods of the database held in memory for the lookups of a run: loaded whole once, then refreshed with
// the goods changed since. Shared by the threads of one program: a reader holds the buffer on one goods item
// (ZablokujNaTowarze) while it reads that item, and releases it (Odblokuj) on every path.
//
// Linked to a list's query (TKMQuery::SetLink), it answers the statement ":Warunki" whose parameter
// "Warunki" carries the address of a TQORWarunkiListyTowarow.
class TQORBuforTowarow : public TKMQueryLink
{
public:
    // Percent 0..100 and a text; the receiver may raise to stop the load, which leaves the buffer as it was.
    using TPostepBufora = std::function<void(int procent, const QString& tekst)>;

    struct TTowar {
        int TowId = -1;
        QString Kod;
        QString Nazwa;
        QString CKU;
        int KatId = -1;
        // The producer's contractor id, -1 none.
        int Producent = -1;
        // CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod; null reads 0.
        std::array<double, 5> Ceny{};
        // The VAT rate in hundredths of a percent, -1 exempt; null reads 0.
        int Stawka = 0;
    };
    // Goods id -> category id (-1 for none), in the buffer's order.
    using TSlownikTowKat = std::vector<std::pair<int, int>>;

    // Sort orders of a full load: by id, by main code, by name.
    enum TSposobSortowania { ssId = 0, ssKod = 1, ssNazwa = 2 };

    // The owner is kept for the callers' sake; the creator frees the buffer.
    TQORBuforTowarow(QObject* owner, TQORBazaDanych* baza);
    ~TQORBuforTowarow() override;
    TQORBuforTowarow(const TQORBuforTowarow&) = delete;
    TQORBuforTowarow& operator=(const TQORBuforTowarow&) = delete;

    // Every active goods item, in the sort order.
    bool WczytajWszystko(int sortowanie, const TPostepBufora& postep = {});
    // The goods changed since the last load (a buffer never loaded is loaded whole). True when it ran.
    bool WczytajZmiany(const TPostepBufora& postep = {});
    // One goods item again: after its record was saved (a null time), or when its record was read (its
    // change time; nothing is read when the buffer's copy is newer).
    void WczytajTowar(int towId, TDateTime czas = {});
    // Whether WczytajTowar would read the goods item: a record that has just read the row hands it over
    // with UstawTowar instead.
    bool CzyCzytacTowar(int towId, TDateTime czas) const;
    // One goods item as its record has just written it, without reading it back; no value leaves it out (an
    // inactive goods item). Nothing when the buffer was never loaded.
    void UstawTowar(int towId, std::optional<TTowar> towar);
    // While held (holds nest), saved or read goods are not put into the buffer one by one, so a run that
    // saves many goods and reads none of them back from here keeps no copy of each. The last release with
    // nadrob reads the goods changed meanwhile by their change time; a failed catch-up leaves the buffer
    // unloaded, so its next reader loads it whole.
    void WstrzymajUzgadnianie();
    void WznowUzgadnianie(bool nadrob);

    int IleJestTowarow() const;
    // Holds the buffer and positions it on the goods item; false when the buffer lacks it (held all the
    // same).
    bool ZablokujNaTowarze(int towId);
    void Odblokuj();
    // The goods item the buffer is held on.
    const TTowar& PodajTowar() const;
    // Per assortment of the ascending ids (ile of them), the active goods' numbers: goods, extra codes,
    // packages, services, weighed codes and goods sent to the online shop. Each array has ile places.
    void WypelnijIlosciKodow(const int* idy, int* towary, int* dodatkowe, int* opakowania, int* uslugi,
                             int* wazone, int ile, int* wysylane);

    // The collation value of a character, by which lists sort texts (TQORPorownanieTekstow).
    static int WartoscZnakuDoPorownania(QChar znak);

    // Every buffered goods item with its category, read from memory.
    void SpiszSlownikTowId2KatId(TSlownikTowKat& slownik) const;

    // A linked list query. The article mode (one row per article) lists every article, with or without
    // goods: its id and name and the values of one of its active goods (the main one when it is among
    // them, else the lowest id), in the order of the request's sort code. The position of the id to
    // locate is written back into the request.
    std::unique_ptr<TMSqlKursor> Otworz(const QString& sql, const QVariantMap& parametry) override;
    std::unique_ptr<TMSqlKursor> OtworzListe(TQORWarunkiListyTowarow& warunki);
    // The fields a list may offer to its context filter, one per index from 0; false past the last. Type 0
    // is a text field, 1 a number.
    // The goods list's parameter columns WartParam1..5 (0..4): the parameter whose values each shows, -1 none.
    int WartosciKtoregoParametru(int kolumna) const;
    void ZmienWartosciKtoregoParametru(int kolumna, int parId);
    // The warehouses whose stock the goods list sums; none for all.
    void UstawMagazynyStanow(const TMacSetOfIntegers* magazyny);
    // The warehouses summed now; false (and none) when every warehouse is.
    bool PodajMagazynyStanow(TMacSetOfIntegers& magazyny) const;

    static bool WyliczDostepnePolaFiltrowaniaKontekstowego(bool artykuly, int indeks, QString& nazwa,
                                                           QString& opis, int& typ, bool& wybrane);

private:
    struct TDane;
    std::unique_ptr<TDane> FDane;
    TQORBazaDanych* FBaza;
    std::unique_ptr<TQORListaTowarowBufora> FLista;
};
