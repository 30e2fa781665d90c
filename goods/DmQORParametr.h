#pragma once

#include "framework/DmQORElement.h"

#include <QString>

#include <memory>

class TDmQORWDWykazy;
class TMacSetOfIntegers;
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
    // Appends a value under the lowest number above every number in use.
    void DodajWartosc(const QString& tekst);
    // Clears the set and puts every listed number into it.
    void PodajWartosci(TMacSetOfIntegers& wartosci);

    QString PodajNazwePolaId() override { return QStringLiteral("ParId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // The listed values (Wartosc, Tekst), edited in memory and written by the save.
    const std::unique_ptr<TKMQuery> QWartosci;

private:
    void SprawdzNazwe(int pomijaneId);
    void ZapiszWartosci(int id);
};

// Deletes the parameter with its listed values; refused with 2876 (naming the category) while a category
// links it. In the caller's transaction or one of its own.
void UsunParametr(TQORBazaDanych& baza, int id);
