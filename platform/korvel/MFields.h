#pragma once

#include "platform/korvel/MFieldType.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TMCustomDataSet;
class TMField;

// The fields of a data set. Fields declared in code (Add) stay for the life
// of the data set; a field made for a result column stays too, so settings
// given to it (kind, display hook) survive a reopen, but it is only listed
// while the last result has its column.
class TMFields
{
public:
    explicit TMFields(TMCustomDataSet& dataSet);
    ~TMFields();
    TMFields(const TMFields&) = delete;
    TMFields& operator=(const TMFields&) = delete;

    // A new declared field without a name; the caller names and types it.
    TMField* Add();
    TMField* Add(const QString& name, TMFieldType type);

    // The listed fields, in order of creation. Inline, with the other plain accessors: a data set walks its
    // fields for every row it reads or copies.
    int GetCount() const { return int(FWidoczne.size()); }
    TMField* GetField(int i) const
    {
        return i >= 0 && i < GetCount() ? FWpisy[FWidoczne[i]]->Pole.get() : nullptr;
    }
    // nullptr when no listed field has the name (letter case ignored).
    TMField* FindField(const QString& name) const;

private:
    friend class TMCustomDataSet;
    friend class TMField;
    struct TWpis {
        std::unique_ptr<TMField> Pole;
        bool Deklarowane = false;
        bool WWyniku = false;
    };
    // Every field, listed or not; its index is its cell in a row.
    int GetWszystkich() const { return int(FWpisy.size()); }
    TMField& GetWszystkie(int i) const { return *FWpisy[i]->Pole; }
    int Znajdz(const QString& name) const; // any field, -1 when none
    bool CzyDeklarowane(int indeks) const { return FWpisy[indeks]->Deklarowane; }
    TMField& DodajZWyniku(const QString& name, TMFieldType type);
    void UstawWWyniku(int indeks, bool wWyniku)
    {
        TWpis& wpis = *FWpisy[indeks];
        if (wpis.WWyniku != wWyniku) {
            FDoPrzeliczenia = true;
            ++FWidocznosc;
            FWWyniku += wWyniku ? 1 : -1;
        }
        wpis.WWyniku = wWyniku;
    }
    // No field is a result's any more. A record made new again and again has none listed already.
    void BezWyniku()
    {
        for (int i = 0; FWWyniku > 0 && i < GetWszystkich(); ++i)
            UstawWWyniku(i, false);
    }
    // Lists the fields again after their flags changed: a record opened again and again with the same
    // columns (an import's record per item) keeps its list.
    void Przelicz();
    // Whether the other fields are these in the same places: the same names (the very same texts, as two
    // records of one kind share them), kinds and declarations.
    // The answer is kept for the last other fields asked about, by their number and both sides' counts of
    // changes: a record copied from another of its kind for every row asks the same again and again.
    bool TeSameMiejsca(const TMFields& inne) const;
    // Lists the fields the other lists, as a result with its columns would.
    void WynikJak(const TMFields& inne);
    TMField& Dopisz(std::unique_ptr<TWpis> wpis);
    void PoZmianieNazwy(const TMField& pole);
    void Indeksuj(const TMField& pole);
    // The first field of the name, listed ones only or any; -1 when none.
    int Pierwsze(QStringView nazwa, bool tylkoWidoczne) const;
    static size_t Skrot(QStringView nazwa);
    // Moves whenever a field is added or renamed: a match of names to fields made before still holds while
    // it stays.
    quint64 GetZmiany() const { return FZmiany; }
    // Moves whenever a field's kind changes: the kinds a match took from the fields still hold while it stays.
    quint64 GetZmianyTypow() const { return FZmianyTypow; }
    void PoZmianieTypu() { ++FZmianyTypow; }

    TMCustomDataSet& FDataSet;
    std::vector<std::unique_ptr<TWpis>> FWpisy;
    std::vector<int> FWidoczne;
    bool FDoPrzeliczenia = false;
    // Every field by a hash of its name that ignores letter case. A result of 80 columns is matched to its
    // fields on every open, and records look fields up by name all the time: a look-up hashes the name it is
    // given, with no copy, and compares only the fields of that hash. The table has twice as many places as
    // fields at least; a name takes the place its hash gives or the next free one, and the table is only ever
    // emptied whole, so that a look-up reads a place or two. A table of buckets walked its empty buckets to
    // tell where a name's entries end, a few hundred instructions in a small data set's table, and records
    // made anew for each item of an import look all their fields up anew.
    struct TMiejsceNazwy {
        quint32 Skrot = 0;
        int Indeks = -1;
    };
    std::vector<TMiejsceNazwy> FPoNazwie;
    // Calls `pole(indeks)` for each field whose name has the hash, in no set order.
    template <class F> void ZTymSkrotem(size_t skrot, F&& pole) const
    {
        if (FPoNazwie.empty())
            return;
        const size_t maska = FPoNazwie.size() - 1;
        const quint32 krotki = quint32(skrot);
        for (size_t i = skrot & maska; FPoNazwie[i].Indeks >= 0; i = (i + 1) & maska)
            if (FPoNazwie[i].Skrot == krotki)
                pole(FPoNazwie[i].Indeks);
    }
    void Wstaw(size_t skrot, int indeks);
    quint64 FZmiany = 0;
    quint64 FZmianyTypow = 0;
    // Moves whenever a field is listed or no longer listed.
    quint64 FWidocznosc = 0;
    // How many fields are listed for being a result's column.
    int FWWyniku = 0;
    // The last look-ups by names written in the code, by where their text lies: such a text lives as long as
    // the program and never changes, and a record asks for the same few fields for every row.
    struct TOstatnie {
        const QChar* Tekst = nullptr;
        qsizetype Dlugosc = -1;
        quint64 Zmiany = 0;
        quint64 Widocznosc = 0;
        int Indeks = -1;
        // The only field of the name, listed or not: good whatever the listing (Widocznosc) is now.
        bool Jedyne = false;
    };
    mutable std::array<TOstatnie, 16> FOstatnie{};
    // Given once to every set of fields, never to another: an address may be another's after it is gone.
    const quint64 FNumer;
    struct TPorownanie {
        quint64 Inne = 0;
        quint64 InneZmiany = 0;
        quint64 InneTypy = 0;
        quint64 Zmiany = 0;
        quint64 Typy = 0;
        bool Wynik = false;
    };
    mutable TPorownanie FOstatniePorownanie;
    // What the last WynikJak listed from: the other fields by their number and counts, and this side's counts
    // as it left them. A record copied from another of its kind for every row lists the same again: while
    // none of them moved and neither side waits to be listed anew, the listing it made stands.
    struct TWynikJak {
        quint64 Inne = 0;
        quint64 InneZmiany = 0;
        quint64 InneWidocznosc = 0;
        quint64 Zmiany = 0;
        quint64 Widocznosc = 0;
    };
    TWynikJak FOstatniWynikJak;
};
