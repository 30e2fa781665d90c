#pragma once

#include "framework/DmQORElement.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <utility>

class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TMSqlPolaczenie;
class TQORBazaDanych;

// One description parameter (table Parametr): a list of numbered values (ParWartosc, in their own order)
// or a range of whole numbers between two bounds. Loaded with its listed values.
class TDmQORParametr : public TDmQORElement
{
public:
    TDmQORParametr(QObject* owner, TDmQORWDWykazy* wykazy);
    TDmQORParametr(QObject* owner, TQORBazaDanych* baza);
    ~TDmQORParametr() override;

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    bool CzyZakres();
    void UstawZakres(bool zakres);
    int PodajWartMin();
    int PodajWartMax();
    // Each bound pulls the other along so that the minimum never exceeds the maximum.
    void UstawWartMin(int wartosc);
    void UstawWartMax(int wartosc);

    // The listed values in their order; none for a range.
    int PodajLiczbeWartosci();
    // 0 for an index outside the list.
    int PodajWartosc(int indeks);
    QString PodajTekstWartosci(int indeks);
    // Appends a value under the lowest free number from 0 up; its text is not compared with the others.
    void DodajWartosc(const QString& tekst);
    // 2871 when another value holds the number.
    void UstawWartosc(int indeks, int wartosc);
    // 2872 when another value has the same text (trimmed, letter case ignored).
    void UstawTekstWartosci(int indeks, const QString& tekst);
    void ZamienWartosci(int a, int b);
    void UsunWartosc(int indeks);
    // The index of the first value with the number and its trimmed text; -1 and empty when none.
    int ZnajdzWartosc(int wartosc, QString& tekst);
    // Clears the set and puts every listed number into it.
    void PodajWartosci(TMacSetOfIntegers& wartosci);
    // A range choice becomes its two ends clamped into the bounds (empty when they cross); a list choice
    // keeps only the listed numbers.
    void PoprawWybor(TMacSetOfIntegers& wybor);
    static QString NormalizujTekst(const QString& tekst);

    // What loads of the stored parameters `idy` read, read ahead for a batch's records (TMSqlOdczytZawczasu):
    // their loads then find it in the connection's read buffer.
    static void CzytajZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& idy);

    // Whether a save would write back exactly the row and the listed values the record was loaded with; false
    // for a new record and for one the save would refuse.
    bool CzyJakWczytany();

    bool ZnajdzParametrONazwie(const QString& nazwa, int pomijaneId, int& id);
    // Category id -> its default of this parameter (the first row of a category counts).
    int PodajWartosciDomyslneKategorii(std::map<int, int>& domyslne);
    // A goods item of a linked category whose stored value does not fit the definition as edited.
    bool ZnajdzTowarZNiepoprawnaWartoscia(int& towId, int& wartosc);
    static bool ZnajdzKategorieParametru(TQORBazaDanych& baza, int parId, int& katId, QString& nazwa);
    // Deletes the parameter with its listed values and the goods' and goods groups' values; refused with
    // 2876 (naming the category) while a category links it. In the caller's transaction or one of its own.
    static void UsunParametr(TQORBazaDanych& baza, int id);

    QString PodajNazwePolaId() override { return QStringLiteral("ParId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // The listed values (Wartosc, Tekst), edited in memory and written by the save.
    const std::unique_ptr<TKMQuery> QWartosci;

protected:
    void PoZapisie(int id) override;
    void PoNieudanymZapisie() override;
    TPrzywrocenie ZapamietajStanZapisany() override;

private:
    // A ParWartosc row as the record last read or wrote it, by value number.
    struct TZapisanaWartosc {
        int Kolejnosc = 0;
        QString Tekst;
        bool operator==(const TZapisanaWartosc&) const = default;
    };
    using TZapisaneWartosci = std::map<int, TZapisanaWartosc>;
    // What a save writes against: the values the user took away are deleted, the changed ones updated and
    // the new ones inserted, so that a value another program added meanwhile stays.
    TZapisaneWartosci ZapisaneWartosci;
    std::optional<TZapisaneWartosci> WartosciWZapisie;

    // The stored row and values as loaded; none for a new record or a row with a null the save would fill.
    struct TWczytany {
        QString Nazwa;
        int TypPar = 0;
        int WartMin = 0;
        int WartMax = 0;
        QList<std::pair<int, QString>> Wartosci;
    };
    std::optional<TWczytany> FWczytany;

    // The values as a save writes them: each number once, in list order.
    QList<std::pair<int, QString>> WartosciDoZapisu();
    void SprawdzNazwe(int pomijaneId);
    void WczytajZapisaneWartosci(int id);
    void ZapiszWartosci(int id, bool poprawDomyslne);
    void PoprawDomyslne(TQORBazaDanych& baza, int id, const TMacSetOfIntegers& listowane);
};
