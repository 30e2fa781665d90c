#pragma once

#include "platform/korvel/MFieldType.h"

#include <QHash>
#include <QString>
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

    // The listed fields, in order of creation.
    int GetCount() const;
    TMField* GetField(int i) const;
    // nullptr when no listed field has the name (letter case ignored).
    TMField* FindField(const QString& name) const;

private:
    friend class TMCustomDataSet;
    friend class TMField;
    struct TWpis;
    // Every field, listed or not; its index is its cell in a row.
    int GetWszystkich() const;
    TMField& GetWszystkie(int i) const;
    int Znajdz(const QString& name) const; // any field, -1 when none
    TMField& DodajZWyniku(const QString& name, TMFieldType type);
    void UstawWWyniku(int indeks, bool wWyniku);
    void Przelicz();
    TMField& Dopisz(std::unique_ptr<TWpis> wpis);
    void PoZmianieNazwy(const TMField& pole);
    void Indeksuj(const TMField& pole);
    static QString Klucz(QStringView nazwa);

    TMCustomDataSet& FDataSet;
    std::vector<std::unique_ptr<TWpis>> FWpisy;
    std::vector<int> FWidoczne;
    // Name (trimmed, case folded) -> the first field of that name. A result of 80 columns is matched to its
    // fields on every open, and records look fields up by name all the time.
    QHash<QString, int> FPoNazwie;
};
