#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <vector>

// A list of integer values to tick in the multi-choice window, each with its text, in the order they were
// added. The marks are kept as a set of values, so a value's mark survives a reordering of the list; a value
// occurs at most once. Out-of-range positions give neutral answers and never raise.
class TQORListaWartosciDoWyboru
{
public:
    struct TPozycja {
        int Wartosc;
        QString Tekst;
        bool Wybrana;
    };

    // Empties the values and marks; the captions and keys stay.
    void Wyczysc();
    // False and no change when the value is in the list already.
    bool Dodaj(int wartosc, const QString& tekst, bool wybrana);
    int PodajLiczbe() const { return int(FWartosci.size()); }
    int PodajWartosc(int pozycja) const;
    QString PodajTekst(int pozycja) const;
    bool CzyWybrana(int pozycja) const;
    void UstawWybrana(int pozycja, bool wybrana);
    // The value, its text and its mark at a position inside the list.
    TPozycja Podaj(int pozycja) const
    {
        return {PodajWartosc(pozycja), PodajTekst(pozycja), CzyWybrana(pozycja)};
    }
    // -1 when the value is not in the list; `wybrana` then stays as it was.
    int ZnajdzPozycje(int wartosc, bool* wybrana = nullptr) const;
    bool CzyWartoscWybrana(int wartosc) const { return FWybrane.Contains(wartosc); }
    int PodajLiczbeWybranych() const;
    // The i-th checked value in ascending order of values; 0 outside the range, so callers ask the count
    // first.
    int PodajWybrana(int i) const;
    QString PodajTekstWybranej(int i) const;
    // The checked values (ascending).
    void PodajWybrane(TMacSetOfIntegers& wartosci) const;
    void PodajWszystkie(TMacSetOfIntegers& wartosci) const;
    // Checks exactly the values of the list the set holds.
    void UstawWybrane(const TMacSetOfIntegers& wartosci);
    // This list becomes a copy of the other, captions and keys included.
    void Przypisz(const TQORListaWartosciDoWyboru& inna);

    // The marks as the user's defaults under `KluczRejestru`: "Wartosc" and the value, 1 or 0.
    void ZapiszDoRejestru() const;
    // A stored 1 checks, 0 unchecks; any other number, a text or a missing value leaves the mark.
    void OdczytajZRejestru(bool najpierwOdznacz);

    // The window's placement key.
    QString KluczOkna;
    // Where the marks are kept as defaults; empty: the list has no defaults and the save button stays hidden.
    QString KluczRejestru;
    QString Tytul = QStringLiteral("Wybierz składniki");
    QString TytulKolumny = QStringLiteral("Składniki");

    // Shows the window on this list; true when it was closed with OK. `tryb` says how an empty choice is
    // taken: 0 accepted, 1 asked, 2 refused. Without a registered window nothing is shown and the answer is
    // false.
    bool Wybierz(bool mozeZapisac = false, int tryb = 0);

    using TOkno = std::function<bool(TQORListaWartosciDoWyboru& lista, bool mozeZapisac, int tryb)>;
    static void ZarejestrujOkno(TOkno okno);
    // A window that needs neither the save flag nor the mode (the fakes of tests).
    template <class F>
    requires(
        std::is_invocable_r_v<bool, F, TQORListaWartosciDoWyboru&> &&
        !std::is_invocable_v<F, TQORListaWartosciDoWyboru&, bool, int>) static void ZarejestrujOkno(F okno)
    {
        ZarejestrujOkno(TOkno([okno](TQORListaWartosciDoWyboru& l, bool, int) mutable { return okno(l); }));
    }

private:
    std::vector<int> FWartosci;
    QStringList FTeksty;
    QHash<int, int> FIndeks;
    // Values, not positions; may hold values removed from the list until the next count cleans it.
    mutable TMacSetOfIntegers FWybrane;
};
