#pragma once

#include "platform/korvel/MFields.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class QObject;
class TMField;
class TMSqlKursor;

// Rows held in memory with a current row, fields that read and write the
// current row, marks (bookmarks), one object per row and an in-memory sort.
// A derived class fills the rows (a query from its statement).
//
// Changes to cells are kept in memory. With cached updates on, the data set
// remembers which rows changed until ApplyUpdates, and each row keeps the
// values it was read with (the fields' previous values).
class TMCustomDataSet
{
public:
    // Sort and search hooks: the owner remembers the current row's key, then
    // compares the current row with the remembered key: 0 the row comes
    // first, 1 equal, 2 the remembered key comes first.
    using TOnCacheCurrentValue = std::function<void()>;
    using TOnCompareCurrentValue = std::function<int()>;
    // Called with a row's object whenever the row's data is discarded.
    using TOnDeleteData = std::function<void(QObject* obiekt)>;

    TMCustomDataSet();
    virtual ~TMCustomDataSet();
    TMCustomDataSet(const TMCustomDataSet&) = delete;
    TMCustomDataSet& operator=(const TMCustomDataSet&) = delete;

    virtual void Open();
    virtual void Close();
    // Opens with the current row of another data set as that one read it (its previous values) and the
    // fields it lists, as though the same statement had been read once more: nothing is pending, and the
    // other data set is left as it is. Fields are matched by name, as a read matches columns.
    void OpenAsCopy(const TMCustomDataSet& zrodlo);
    bool GetActive() const { return FActive; }

    void First();
    void Next();
    void Last();
    // True after Next on the last row, and at once when there is no row.
    bool GetEof() const { return FEof; }
    bool IsEmpty() const { return FWiersze.empty(); }
    int GetCount() const { return int(FWiersze.size()); }
    // -1 when there is no current row.
    int GetPosition() const { return FPozycja; }
    void SetPosition(int pozycja);
    // Reads the remaining rows; rows are read whole at Open, so nothing is left.
    void FetchAll() {}

    TMFields& GetFields() { return FFields; }
    // Raises EMException when the data set has no field of the name.
    TMField& FieldByName(const QString& name) const;
    TMField* FindField(const QString& name) const;

    // A new empty row after the last one, made current.
    void Append();
    // A new empty row before the current one, made current.
    void Insert();
    // The current row's values by field index, and all of them set at once (a change like a field's): a
    // record that starts every new row alike sets its defaults once and copies them after.
    const QVariantList& GetWartosciWiersza() const;
    void SetWartosciWiersza(const QVariantList& wartosci);
    // Removes the current row; the row after it (or the new last row) becomes current.
    void Delete();
    // Swaps two rows.
    void Exchange(int a, int b);

    void SetCachedUpdates(bool on) { FCachedUpdates = on; }
    bool GetCachedUpdates() const { return FCachedUpdates; }
    bool GetUpdatesPending() const;
    // Takes the cached changes as done: the current values become the rows'
    // read values and no change is pending any more.
    void ApplyUpdates();
    // What the rows hold as read, taken before an ApplyUpdates whose writes may yet be undone, and put back
    // when they are (a transaction rolled back): the current values stay, and what the writes would have
    // stored is pending again. Rows appended since stay new; rows deleted since count as deleted as read.
    // Once the data set is read again, what was taken before puts nothing back.
    struct TStanOdczytu {
        struct TWierszOdczytu {
            quint64 Numer = 0;
            QVariantList Poprzednie;
            bool Wstawiony = false;
            bool Zmieniony = false;
        };
        quint64 Odczyt = 0;
        std::vector<TWierszOdczytu> Wiersze;
        std::vector<QVariantList> Usuniete;
    };
    TStanOdczytu PodajStanOdczytu() const;
    void PrzywrocStanOdczytu(const TStanOdczytu& stan);
    // The values as read of the rows deleted since they were read (rows
    // appended and deleted again are not there), in the order of deletion;
    // a field's index (TMField::GetIndex) picks its value. Kept until
    // ApplyUpdates or Close.
    const std::vector<QVariantList>& GetDeletedRows() const { return FUsunieteWiersze; }
    bool GetIsRecordInserted() const;
    bool GetIsRecordModified() const;

    // Brackets around bulk work; views of the data set wait for the outermost end.
    void BeginUpdate() { ++FUpdate; }
    void EndUpdate();
    void BeginScrollUpdate() { ++FScrollUpdate; }
    void EndScrollUpdate();

    // Marked rows, visited in row order.
    void SetBookmark(bool on = true);
    int GetBookmarkCount() const;
    QList<int> GetBookmarkPositions() const;
    bool GotoFirstBookmark();
    bool GotoNextBookmark();

    QObject* GetObject() const;
    void SetObject(QObject* obiekt);
    void SetOnDeleteData(TOnDeleteData handler) { FOnDeleteData = std::move(handler); }

    void SetOnCacheCurrentValue(TOnCacheCurrentValue h) { FOnCacheCurrentValue = std::move(h); }
    void SetOnCompareCurrentValue(TOnCompareCurrentValue h) { FOnCompareCurrentValue = std::move(h); }
    // Stable sort of the rows through the two hooks; the current row stays current.
    void QuickSort();
    // Bisection over sorted rows with the compare hook, for the key the owner
    // has set: 0 when a row with an equal key is current, negative when the
    // key belongs after the row where the search stopped, positive when
    // before it (also for an empty data set).
    int QuickFind();

protected:
    // Fills the rows; called by Open after the old rows are gone.
    virtual void WczytajDane() = 0;
    // Rows from a cursor, at most maxRows of them (0 for all); columns are
    // matched to fields by name, new fields are made for the others.
    void WczytajZKursora(TMSqlKursor& kursor, int maxRows);
    // No rows; only the declared fields are listed.
    void WczytajPusty();

private:
    friend class TMField;
    friend class TMFields;
    struct TWiersz {
        // Which row it is for the data set's current read, wherever it moves.
        quint64 Numer = 0;
        QVariantList Wartosci;
        QVariantList Poprzednie; // as read, or as last applied
        bool Wstawiony = false;
        bool Zmieniony = false;
        bool Zaznaczony = false;
        QObject* Obiekt = nullptr;
    };

    QVariant WartoscPola(int indeks, bool poprzednia) const;
    // The same cell read in place; nullptr when there is none. Inline: records read their fields all the time.
    const QVariant* KomorkaPola(int indeks, bool poprzednia) const
    {
        if (FPozycja < 0)
            return nullptr;
        const TWiersz& w = FWiersze[size_t(FPozycja)];
        const QVariantList& wartosci = poprzednia ? w.Poprzednie : w.Wartosci;
        return indeks < wartosci.size() ? wartosci.constData() + indeks : nullptr;
    }
    // Taken by value: every caller hands a value made for the call, which is moved into the cell.
    void UstawWartoscPola(int indeks, QVariant wartosc);
    void PoDodaniuPola();
    void UsunDane(TWiersz& wiersz);
    void WymagajWiersza() const
    {
        if (FPozycja < 0 || FPozycja >= GetCount())
            BrakWiersza();
    }
    [[noreturn]] static void BrakWiersza();
    TWiersz NowyWiersz() const;

    TMFields FFields;
    std::vector<TWiersz> FWiersze;
    int FPozycja = -1;
    bool FEof = true;
    bool FBof = true;
    bool FActive = false;
    bool FCachedUpdates = false;
    // Moves with every Close, so that what was taken of one read is not put back into another.
    quint64 FOdczyt = 1;
    mutable quint64 FNumerWiersza = 0;
    std::vector<QVariantList> FUsunieteWiersze;
    // Value arrays of the rows a Close let go, reused by the next read.
    std::vector<QVariantList> FZapasWierszy;
    // The cells every new row starts with, one array shared until a row is written to: a record's new row
    // mostly takes its defaults whole from a copy the record keeps, and what it held as read stays empty, so
    // that neither needs an array of its own made, filled and freed.
    mutable QVariantList FPustyWiersz;
    // The columns of the last result and the fields they went to: a data set reopened with the same statement
    // matches its columns without a search by name.
    struct TMapaWyniku {
        QStringList Kolumny;
        std::vector<int> Pola;
        quint64 ZmianyPol = 0;
        // What the match gives the rows, made with it: the fields no column goes to, and whether every field
        // is a column in its own place. A record read by the same statement again and again takes them as
        // they are.
        std::vector<int> Niezmapowane;
        // Whether each field takes one column at most, and the cycles that bring a row's cells (the columns',
        // then an empty one for each field without a column) to their fields' places: each its length, then
        // its places.
        bool WMiejscu = false;
        std::vector<int> Cykle;
        // With them, for each place the cell of the grown array that belongs there: a row another holder
        // keeps is copied into its fields' places by it, each cell once.
        std::vector<int> Skad;
        // The fields' listing as this match left it (TMFields' count of listing changes): while it stays, the
        // fields listed are the columns' and need no setting again.
        quint64 Widocznosc = 0;
        bool Ustawiona = false;
        // The fields' kinds as this match last took them (TMFields' count of kind changes): the kind of every
        // field where rows are taken over whole, and whether a field of a column has no kind yet, which each
        // read gives it from the cursor if it can.
        std::vector<TMFieldType> Typy;
        // For each of them the type its cell holds in that kind, where the type alone tells it.
        std::vector<const QtPrivate::QMetaTypeInterface*> Rodzaje;
        quint64 ZmianyTypow = 0;
        bool TypySpisane = false;
        bool Nieznane = false;
        // The columns' kinds the fields' were last compared with (a copy that shares the cursor's list, so
        // that no other list comes where its data lies), the fields' kinds as they stood then (their count of
        // changes), and whether each field of a column was of its column's kind or of none: a row the cursor
        // tells is in its columns' kinds is then in its fields' too.
        QList<TMFieldType> TypyKolumn;
        quint64 ZmianyTypowKolumn = 0;
        bool PolaWRodzajachKolumn = false;
    };
    TMapaWyniku FMapaWyniku;
    int FUpdate = 0;
    int FScrollUpdate = 0;
    TOnDeleteData FOnDeleteData;
    TOnCacheCurrentValue FOnCacheCurrentValue;
    TOnCompareCurrentValue FOnCompareCurrentValue;
};

// Brackets a walk over the rows (BeginScrollUpdate / EndScrollUpdate), closed also when an error passes.
class TMPrzegladanieDanych
{
public:
    explicit TMPrzegladanieDanych(TMCustomDataSet& dane) : FDane(dane) { FDane.BeginScrollUpdate(); }
    ~TMPrzegladanieDanych() { FDane.EndScrollUpdate(); }
    TMPrzegladanieDanych(const TMPrzegladanieDanych&) = delete;
    TMPrzegladanieDanych& operator=(const TMPrzegladanieDanych&) = delete;

private:
    TMCustomDataSet& FDane;
};

// Brackets changes of the rows (BeginUpdate / EndUpdate), closed also when an error passes.
class TMZmianaDanych
{
public:
    explicit TMZmianaDanych(TMCustomDataSet& dane) : FDane(dane) { FDane.BeginUpdate(); }
    ~TMZmianaDanych() { FDane.EndUpdate(); }
    TMZmianaDanych(const TMZmianaDanych&) = delete;
    TMZmianaDanych& operator=(const TMZmianaDanych&) = delete;

private:
    TMCustomDataSet& FDane;
};
