/*
 * Keeps a set of VAT rates in memory and exchanges it with the database. Indexes run against the
 * order of the underlying set, and the methods taking or giving an index go through PodajStawke
 * for that. Loading only adds, so a caller wanting exactly the table's content calls Wyczysc
 * first; saving replaces the whole table and logs the new list.
 */
#include "framework/QORStawkiVat.h"

#include "framework/ZmianyKonfiguracji.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariantMap>
#include <algorithm>

TQORStawkiVat::TQORStawkiVat() : FStawki(100) {}

int TQORStawkiVat::PodajLiczbe() const
{
    return FStawki.GetCount();
}

int TQORStawkiVat::PodajStawke(int indeks) const
{
    // Mirrors the index: with -1, 0, 800 and 2300 held, index 0 reads position 3, which is 2300.
    // The index must lie in 0 .. PodajLiczbe() - 1.
    return FStawki.GetValues(FStawki.GetCount() - 1 - indeks);
}

void TQORStawkiVat::DodajStawke(int stawka)
{
    FStawki.Add(std::clamp(stawka, StawkaZwolniona, StawkaNajwyzsza));
}

void TQORStawkiVat::UsunStawke(int indeks)
{
    // The index is turned into its rate first, as the set removes by value; the indexes of lower
    // rates then move down by one.
    FStawki.Remove(PodajStawke(indeks));
}

void TQORStawkiVat::Wyczysc()
{
    FStawki.Clear();
}

bool TQORStawkiVat::CzyZawiera(int stawka) const
{
    return FStawki.Contains(stawka);
}

int TQORStawkiVat::PodajIndeks(int stawka) const
{
    for (int i = 0; i < PodajLiczbe(); ++i)
        if (PodajStawke(i) == stawka)
            return i;
    // This -1 means not found and is no rate; the exempt rate, also -1, has an index of its own
    // when held.
    return -1;
}

void TQORStawkiVat::Przypisz(const TQORStawkiVat& inne)
{
    // Emptying first would lose the rates when a set is given itself.
    if (&inne == this)
        return;
    Wyczysc();
    for (int i = 0; i < inne.PodajLiczbe(); ++i)
        FStawki.Add(inne.PodajStawke(i));
}

bool TQORStawkiVat::CzyRowne(const TQORStawkiVat& inne) const
{
    return FStawki.Values() == inne.FStawki.Values();
}

void TQORStawkiVat::WczytajZBazy(TQORBazaDanych& baza)
{
    TKMQuery zapytanie;
    baza.PowiazQuery(zapytanie);
    zapytanie.SetSQL(QStringLiteral("select Stawka from Vat"));
    zapytanie.Open();
    for (zapytanie.First(); !zapytanie.GetEof(); zapytanie.Next()) {
        const int stawka = zapytanie.FieldByName(QStringLiteral("Stawka")).GetAsInteger();
        // A row out of range is dropped rather than clamped as in DodajStawke, so a bad row cannot
        // turn into a rate nobody entered.
        if (stawka >= StawkaZwolniona && stawka <= StawkaNajwyzsza)
            FStawki.Add(stawka);
    }
}

void TQORStawkiVat::ZapiszDoBazy(TQORBazaDanych& baza) const
{
    // Opens a transaction only when the caller has none, and rolls back only
    // its own when anything fails.
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(QStringLiteral("delete from Vat"));
    QString opis = TMLgTools::GetString(QStringLiteral("QorWyDok_UQorVat"), QStringLiteral("txt"),
                                        QStringLiteral("Nowe stawki: "));
    bool pierwsza = true;
    for (int i = 0; i < PodajLiczbe(); ++i) {
        const int stawka = PodajStawke(i);
        // The test stands before the text and the insert, so the logged list and the rows written
        // name the same rates.
        if (stawka < StawkaZwolniona || stawka > StawkaNajwyzsza)
            continue;
        if (!pierwsza)
            opis += QStringLiteral(", ");
        opis += FormatujStawkeVat(stawka, false);
        pierwsza = false;
        baza.ExecSQL(QStringLiteral("insert into Vat (Stawka) values (:Stawka)"),
                     QVariantMap{{QStringLiteral("Stawka"), stawka}});
    }
    // The time stamp and the log entry are written before the commit, so they stand or fall
    // together with the new rows.
    ZapiszCzasZmianyParametrow(baza);
    baza.RejestrujZmiane(101, opis, 0, -1, -1, QString());
    transakcja.Zatwierdz();
}
