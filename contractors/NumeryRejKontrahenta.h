#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

class TDmQORWDWykazy;

// Vehicle registration numbers of a contractor, each tied, when its card choice is on, to some of the
// contractor's customer cards. A number is kept as entered (whitespace runs folded to one space) and keyed
// by that text without spaces; keys compare ignoring letter case, so "WX 123" and "wx123" are one number.

// The entered form: leading and trailing whitespace dropped, each inner run one space, control codes below
// 16 dropped; letter case kept.
QString NormalizujNumerRej(const QString& tekst);
// The key: the entered form without spaces.
QString FormatujNumerRej(const QString& tekst);
// Locale-aware and case-blind: negative, zero or positive.
int PorownajNrFormat(const QString& a, const QString& b);

class TQORNumerRej
{
public:
    explicit TQORNumerRej(const QString& tekst);

    const QString& PodajNrWpisany() const { return NrWpisany; }
    void UstawNrWpisany(const QString& tekst);
    const QString& PodajNrFormat() const { return NrFormat; }
    bool CzyWyborKart() const { return WyborKart; }
    void UstawWyborKart(bool v) { WyborKart = v; }

    // Cards count only while the card choice is on.
    int PodajLiczbeKart() const;
    // -1 outside the set, with the choice off or without a set.
    int PodajKarte(int pozycja) const;
    void PodajKarty(TMacSetOfIntegers& karty) const;
    // Empties the set; the card choice stays.
    void WyczyscKarty();
    // A negative id is ignored; otherwise the choice turns on.
    void DodajKarte(int kartaId);
    // An empty set changes nothing; otherwise the choice turns on.
    void DodajKarty(const TMacSetOfIntegers& karty);

private:
    QString NrWpisany;
    // The key of NrWpisany, made with it: a search of the list compares it at every step.
    QString NrFormat;
    bool WyborKart = false;
    std::optional<TMacSetOfIntegers> Karty;
};

// Kept sorted by key, no two keys equal.
using TListaNumerowRej = std::vector<std::unique_ptr<TQORNumerRej>>;

TQORNumerRej* PodajNumer(const TListaNumerowRej& lista, int pozycja);
TQORNumerRej* ZnajdzNumer(const TListaNumerowRej& lista, const QString& tekst, int* pozycja = nullptr);
// Null for an empty text (position -1) or a duplicate (position of the number held).
TQORNumerRej* DodajNumer(TListaNumerowRej& lista, const QString& tekst, int* pozycja = nullptr);
// Null for a duplicate of another number; a blank text leaves the record as it is. The record keeps its
// cards and moves where its new key sorts; the position follows it.
TQORNumerRej* ZmienNumer(TListaNumerowRej& lista, int& pozycja, const QString& tekst);
bool UsunNumer(TListaNumerowRej& lista, int pozycja);
bool UsunNumerWgTekstu(TListaNumerowRej& lista, const QString& tekst);
void UsunWszystkieNumery(TListaNumerowRej& lista);
// Replaces the target by copies of the source.
void KopiujNumery(TListaNumerowRej& cel, const TListaNumerowRej& zrodlo);
// The source's numbers replace or join the target's; the target's others stay.
void ScalNumery(TListaNumerowRej& cel, const TListaNumerowRej& zrodlo);
// Same texts (case and spacing count), card choices and chosen cards, position by position.
bool CzyNumeryRowne(const TListaNumerowRej& a, const TListaNumerowRej& b);

// The numbers of one contractor as loaded, with a snapshot of the load to tell changes by. Not loaded until
// `Inicjuj` or a load; saving an object that was never loaded writes nothing.
class TQORNumeryRejKontrahenta
{
public:
    TQORNumeryRejKontrahenta() = default;

    void Wyczysc();
    // Loaded with no numbers: a contractor not yet saved.
    void Inicjuj();
    // True when the contractor has at least one number.
    bool Wczytaj(TDmQORWDWykazy* wykazy, int kontrId);
    // The contractor's numbers and their cards as Wczytaj looks them up, each in its one text: a batch's are
    // read ahead by them (TDmQORKontrahent::CzytajZawczasu).
    static const QString& TekstNumerow();
    static const QString& TekstKartNumerow();
    bool WczytajKopieSklepu(TDmQORWDWykazy* wykazy, int sklepId, int sklepKontrId);
    bool CzyWczytane() const { return Numery != nullptr; }
    bool CzySaZmiany() const;
    // Writes what changed against the snapshot, inside the caller's transaction, or its own when none is
    // open: a number deleted loses its rows, a new one is added, a changed one gets its choice and the cards
    // added or taken away; numbers and links another program stored since the load stay. With `dotknij`
    // each number written stamps the contractor as changed. `nowy`: the save that adds the contractor,
    // before which no number of his can be stored.
    void Zapisz(TDmQORWDWykazy* wykazy, int kontrId, bool dotknij, bool nowy = false) const;
    // What was saved becomes the snapshot the next save compares with; a caller's rollback puts a copy
    // taken before back.
    void PrzyjmijZapis();
    std::shared_ptr<const TListaNumerowRej> KopiaWczytanych() const;
    void PrzywrocWczytane(const TListaNumerowRej& wczytane);

    // The numbers as they stand; null while not loaded. The owner reads and edits them with the list
    // operations above.
    TListaNumerowRej* PodajNumery() { return Numery.get(); }

private:
    // Both texts give a number first, then its choice of cards or its card's id.
    bool Wczytaj(TDmQORWDWykazy* wykazy, const QString& sqlNumerow, const QString& sqlKart,
                 const QVariantMap& parametry);

    std::unique_ptr<TListaNumerowRej> Numery;
    std::unique_ptr<TListaNumerowRej> Wczytane;
};
