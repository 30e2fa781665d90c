/*
 * Keeps a cache of records sorted by second key and id, and fills it in two steps. Zglos inserts a
 * blank record and notes its key as missing; WczytajBrakujace takes the missing keys batch by
 * batch, runs the statement the concrete class supplies and fills the records from its rows.
 * PodajTekst gives an empty text while a key is still missing. RozpocznijWczyt has to come first
 * in a load, because it empties the cache and sets the load number that Zglos checks.
 */
#include "lists/QORWykLadWTle_WspolneSzczegoly_Abstrakcyjne.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

#include <algorithm>

TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne() = default;

TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::~TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne()
{
    // A concrete cache frees its records in its own destructor (UsunRekordy); what is left has no owner
    // that could free it any more.
}

void TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::UsunRekordy()
{
    std::lock_guard blokada(FBlokada);
    while (!FRekordy.empty()) {
        TRekord* r = FRekordy.back();
        FRekordy.pop_back();
        UsunRekord(r);
    }
    FBrakujace.Clear();
}

void TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::RozpocznijWczyt(TDmQORWDWykazy* wykazy, int numerZlecenia)
{
    // UsunRekordy locks FBlokada itself and the mutex is not recursive, so the call has to come
    // before the lock below.
    UsunRekordy();
    std::lock_guard blokada(FBlokada);
    FNumerZlecenia = numerZlecenia;
    // This runs under the lock, so an override must not call a method that takes it.
    Przygotuj(wykazy);
}

// Binary search over the indexes dol to gora, both included; the caller must hold FBlokada. On a
// miss pozycja is the place where the key belongs: among (-1, 5), (-1, 9), (2, 1) a search for
// (-1, 7) ends with pozycja 1. An empty range leaves pozycja at dol.
TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TRekord*
TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::ZnajdzRekord(int drugiKlucz, int id, int& pozycja, int dol,
                                                           int gora) const
{
    const std::pair<int, int> szukana(drugiKlucz, id);
    while (dol <= gora) {
        const int srodek = (dol + gora) / 2;
        std::pair<int, int> para;
        PodajKluczRekordu(*FRekordy[srodek], para.first, para.second);
        if (para == szukana) {
            pozycja = srodek;
            return FRekordy[srodek];
        }
        if (para < szukana)
            dol = srodek + 1;
        else
            gora = srodek - 1;
    }
    pozycja = dol;
    return nullptr;
}

void TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::Zglos(int drugiKlucz, int id, int numerZlecenia)
{
    if (id < 0)
        return;
    // Every negative second key becomes -1, the value WczytajBrakujace gives to rows without one,
    // so both reach the same record.
    drugiKlucz = std::max(drugiKlucz, -1);
    std::lock_guard blokada(FBlokada);
    // A late page of an abandoned load adds nothing.
    if (numerZlecenia != FNumerZlecenia || FBrakujace.Contains(drugiKlucz, id))
        return;
    int pozycja = 0;
    if (ZnajdzRekord(drugiKlucz, id, pozycja, 0, int(FRekordy.size()) - 1))
        return;
    // Inserting at the position the search returned keeps the order that the binary search depends
    // on.
    FRekordy.insert(FRekordy.begin() + pozycja, UtworzRekord(drugiKlucz, id));
    FBrakujace.Add(drugiKlucz, id);
}

void TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::WczytajBrakujace(TKMQuery& zapytanie)
{
    for (;;) {
        QString poleKlucza;
        QString poleId;
        QString sql;
        {
            std::lock_guard blokada(FBlokada);
            if (FBrakujace.GetCount() == 0)
                return;
            const int przed = FBrakujace.GetCount();
            PodajSQLBrakujacych(poleKlucza, poleId, FBrakujace, sql);
            // A cache that takes nothing would load for ever.
            if (FBrakujace.GetCount() >= przed)
                FBrakujace.Clear();
        }
        zapytanie.Close();
        zapytanie.SetSQL(sql);
        ++FLiczbaPaczek;
        zapytanie.Open();
        const TMField* pk = poleKlucza.isEmpty() ? nullptr : &zapytanie.FieldByName(poleKlucza);
        const TMField& pid = zapytanie.FieldByName(poleId);
        for (; !zapytanie.GetEof(); zapytanie.Next()) {
            const int k = !pk || pk->GetIsNull() ? -1 : pk->GetAsInteger();
            const int id = pid.GetAsInteger();
            // The record is looked up anew for each row, since the vector may change whenever the
            // lock is free. A row whose record is gone is skipped.
            std::lock_guard blokada(FBlokada);
            int pozycja = 0;
            if (TRekord* r = ZnajdzRekord(k, id, pozycja, 0, int(FRekordy.size()) - 1))
                WypelnijRekord(*r, zapytanie);
        }
        zapytanie.Close();
    }
}

QString TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::PodajTekst(int drugiKlucz, int id, int kolumna) const
{
    if (id < 0)
        return {};
    drugiKlucz = std::max(drugiKlucz, -1);
    std::lock_guard blokada(FBlokada);
    if (FBrakujace.Contains(drugiKlucz, id))
        return {};
    int pozycja = 0;
    QString tekst;
    if (const TRekord* r = ZnajdzRekord(drugiKlucz, id, pozycja, 0, int(FRekordy.size()) - 1))
        PodajTekstRekordu(*r, kolumna, tekst);
    return tekst;
}

int TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::PodajLiczbeRekordow() const
{
    std::lock_guard blokada(FBlokada);
    return int(FRekordy.size());
}
