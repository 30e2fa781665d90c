/*
 * Holds values and their texts in two parallel lists, a hash from value to position, and the marks
 * as a set of values. Adding and clearing change these together, so an index in one list fits the
 * other and the hash. Marks can be saved to and read from the user's settings, one entry per
 * value. Editing is left to a single registered window function shared by all lists, which
 * receives the list itself and changes it directly.
 */
#include "framework/QORListaWartosciDoWyboru.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/Ustawienia.h"

#include <QSettings>

namespace
{
// Created on first use, because the registration below already runs during static initialisation.
TQORListaWartosciDoWyboru::TOkno& Okno()
{
    static TQORListaWartosciDoWyboru::TOkno okno;
    return okno;
}

[[maybe_unused]] const bool ZgloszonyPunkt = PunktyRejestracji::Zglos(
    QStringLiteral("TQORListaWartosciDoWyboru::ZarejestrujOkno"), [] { return bool(Okno()); });

QString NazwaWartosci(const QString& klucz, int wartosc)
{
    // Key "A/B" and value 7 give "A/B/Wartosc7". The name depends on the value and not on its
    // position, so reordering the list keeps the stored marks.
    return klucz + QStringLiteral("/Wartosc") + QString::number(wartosc);
}
} // namespace

void TQORListaWartosciDoWyboru::Wyczysc()
{
    FWartosci.clear();
    FTeksty.clear();
    FIndeks.clear();
    FWybrane.Clear();
}

bool TQORListaWartosciDoWyboru::Dodaj(int wartosc, const QString& tekst, bool wybrana)
{
    if (FIndeks.contains(wartosc))
        return false;
    // Must come before the append: the size at this moment is the position the new value will get,
    // 0 for the first.
    FIndeks.insert(wartosc, int(FWartosci.size()));
    FWartosci.push_back(wartosc);
    FTeksty.append(tekst);
    if (wybrana)
        FWybrane.Add(wartosc);
    return true;
}

int TQORListaWartosciDoWyboru::PodajWartosc(int pozycja) const
{
    // 0 can also be a real value in the list, so the result alone does not tell a bad position.
    return pozycja >= 0 && pozycja < PodajLiczbe() ? FWartosci[pozycja] : 0;
}

QString TQORListaWartosciDoWyboru::PodajTekst(int pozycja) const
{
    return pozycja >= 0 && pozycja < PodajLiczbe() ? FTeksty[pozycja] : QString();
}

bool TQORListaWartosciDoWyboru::CzyWybrana(int pozycja) const
{
    return pozycja >= 0 && pozycja < PodajLiczbe() && FWybrane.Contains(FWartosci[pozycja]);
}

void TQORListaWartosciDoWyboru::UstawWybrana(int pozycja, bool wybrana)
{
    if (pozycja < 0 || pozycja >= PodajLiczbe())
        return;
    if (wybrana)
        FWybrane.Add(FWartosci[pozycja]);
    else
        FWybrane.Remove(FWartosci[pozycja]);
}

int TQORListaWartosciDoWyboru::ZnajdzPozycje(int wartosc, bool* wybrana) const
{
    const auto it = FIndeks.constFind(wartosc);
    if (it == FIndeks.constEnd())
        return -1;
    if (wybrana)
        *wybrana = FWybrane.Contains(wartosc);
    return *it;
}

int TQORListaWartosciDoWyboru::PodajLiczbeWybranych() const
{
    // Drops marks whose value is not in the list, going backwards so that deleting does not skip
    // any. The set is mutable so that this const method can do it.
    for (int i = FWybrane.GetCount() - 1; i >= 0; --i)
        if (!FIndeks.contains(FWybrane.GetValues(i)))
            FWybrane.Delete(i);
    return FWybrane.GetCount();
}

int TQORListaWartosciDoWyboru::PodajWybrana(int i) const
{
    // Asking for the count also cleans the set, so `i` is tested and used against the same cleaned
    // contents.
    if (i < 0 || i >= PodajLiczbeWybranych())
        return 0;
    return FWybrane.GetValues(i);
}

QString TQORListaWartosciDoWyboru::PodajTekstWybranej(int i) const
{
    if (i < 0 || i >= PodajLiczbeWybranych())
        return {};
    return PodajTekst(ZnajdzPozycje(FWybrane.GetValues(i)));
}

void TQORListaWartosciDoWyboru::PodajWybrane(TMacSetOfIntegers& wartosci) const
{
    // Called only for its cleaning; the count is not needed.
    PodajLiczbeWybranych();
    wartosci.CopySet(FWybrane);
}

void TQORListaWartosciDoWyboru::PodajWszystkie(TMacSetOfIntegers& wartosci) const
{
    wartosci.Clear();
    for (int w : FWartosci)
        wartosci.Add(w);
}

void TQORListaWartosciDoWyboru::UstawWybrane(const TMacSetOfIntegers& wartosci)
{
    FWybrane.Clear();
    for (int w : FWartosci)
        if (wartosci.Contains(w))
            FWybrane.Add(w);
}

void TQORListaWartosciDoWyboru::Przypisz(const TQORListaWartosciDoWyboru& inna)
{
    // Without this test the clearing below would empty the source before it is copied.
    if (&inna == this)
        return;
    Wyczysc();
    KluczOkna = inna.KluczOkna;
    KluczRejestru = inna.KluczRejestru;
    Tytul = inna.Tytul;
    TytulKolumny = inna.TytulKolumny;
    for (int i = 0; i < inna.PodajLiczbe(); ++i)
        Dodaj(inna.PodajWartosc(i), inna.PodajTekst(i), inna.CzyWybrana(i));
}

void TQORListaWartosciDoWyboru::ZapiszDoRejestru() const
{
    auto rejestr = Ustawienia::Uzytkownika();
    const QString klucz = Ustawienia::Klucz(KluczRejestru);
    for (int i = 0; i < PodajLiczbe(); ++i) {
        const QString nazwa = NazwaWartosci(klucz, FWartosci[i]);
        // In QSettings removing a key also removes the keys beneath it, which setting a value
        // alone would leave.
        rejestr->remove(nazwa);
        rejestr->setValue(nazwa, CzyWybrana(i) ? 1 : 0);
    }
    // QSettings may put off writing; syncing first lets the status below show a failed write.
    rejestr->sync();
    if (rejestr->status() != QSettings::NoError)
        throw EMException(QStringLiteral("Nie można zapisać ustawień domyślnych w rejestrze."));
}

void TQORListaWartosciDoWyboru::OdczytajZRejestru(bool najpierwOdznacz)
{
    // Runs before the key test, so a list without defaults loses its marks here as well.
    if (najpierwOdznacz)
        FWybrane.Clear();
    if (KluczRejestru.isEmpty())
        return;
    auto rejestr = Ustawienia::Uzytkownika();
    const QString klucz = Ustawienia::Klucz(KluczRejestru);
    for (int i = 0; i < PodajLiczbe(); ++i) {
        const QVariant v = rejestr->value(NazwaWartosci(klucz, FWartosci[i]));
        if (!v.isValid())
            continue;
        // A text such as "abc" converts to 0, so without this flag it would uncheck the value.
        bool liczba = false;
        const int n = v.toString().trimmed().toInt(&liczba);
        if (liczba && (n == 0 || n == 1))
            UstawWybrana(i, n == 1);
    }
}

bool TQORListaWartosciDoWyboru::Wybierz(bool mozeZapisac, int tryb)
{
    return Okno() && Okno()(*this, mozeZapisac, tryb);
}

void TQORListaWartosciDoWyboru::ZarejestrujOkno(TOkno okno)
{
    // A later registration replaces the earlier one, and an empty function takes the window away.
    Okno() = std::move(okno);
}
