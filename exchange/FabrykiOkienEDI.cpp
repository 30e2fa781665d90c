/*
 * Holds one process-wide set of window callbacks and passes the questions of an import on to them.
 * Registration changes the shared set under a mutex. A question takes a copy of the set under the
 * same mutex and calls the window after the lock is released, or falls back to a fixed answer when
 * no window is set.
 */
#include "exchange/FabrykiOkienEDI.h"

#include "exchange/DmQOREDI.h"
#include "platform/korvel/PunktyRejestracji.h"

#include <QMutex>
#include <utility>

namespace
{
// Built on first use, so it exists even when static initialisation elsewhere gets here first.
QMutex& Blokada()
{
    static QMutex blokada;
    return blokada;
}

TOknaImportuEDI& Okna()
{
    static TOknaImportuEDI okna;
    return okna;
}

// The check is passed as a lambda, so each call looks at the windows registered at that moment.
[[maybe_unused]] const bool ZgloszonyPunktWaluty =
    PunktyRejestracji::Zglos(QStringLiteral("UstawOknoWalutyEDI"), [] { return bool(Okna().Waluta); });

[[maybe_unused]] const bool ZgloszonyPunktOkna =
    PunktyRejestracji::Zglos(QStringLiteral("UstawOknaImportuEDI"),
                             [] { return bool(Okna().ListaEDI) && bool(Okna().PorownanieEDI); });

[[maybe_unused]] const bool ZgloszonyWyborKonwertera = PunktyRejestracji::Zglos(
    QStringLiteral("TOknaImportuEDI::WyborKonwertera"), [] { return bool(Okna().WyborKonwertera); });

[[maybe_unused]] const bool ZgloszonyWyborMagazynu = PunktyRejestracji::Zglos(
    QStringLiteral("TOknaImportuEDI::Magazyn"), [] { return bool(Okna().Magazyn); });

// Gives a copy so that no lock is held while a window is open; the mutex is not recursive, and a
// window that registered another would otherwise block itself.
TOknaImportuEDI Pobierz()
{
    QMutexLocker l(&Blokada());
    return Okna();
}
} // namespace

TOknaImportuEDI UstawOknaImportuEDI(TOknaImportuEDI okna)
{
    QMutexLocker l(&Blokada());
    // After the swap the parameter holds the former set. All five members are replaced, so one
    // left empty in the argument unregisters that window.
    std::swap(Okna(), okna);
    return okna;
}

void UstawOknoWalutyEDI(TOknoWalutyEDI okno)
{
    QMutexLocker l(&Blokada());
    Okna().Waluta = std::move(okno);
}

void TOknaImportuEDI::UstawWyborKonwertera(TOknoWyboruKonwertera okno)
{
    QMutexLocker l(&Blokada());
    Okna().WyborKonwertera = std::move(okno);
}

void PokazListeEDI(TDmQOREDI& edi, bool sklepyPodane, int rodzajCelu, bool filtrDomyslny)
{
    if (auto okno = Pobierz().ListaEDI)
        okno(edi, sklepyPodane, rodzajCelu, filtrDomyslny);
}

bool PokazPorownanieEDI(TDmQOREDI& edi, const QString& podsumowanie, const QString& plik, int rodzajCelu)
{
    if (auto okno = Pobierz().PorownanieEDI)
        return okno(edi, podsumowanie, plik, rodzajCelu);
    // For 3 lines this adds the indexes 0, 1 and 2.
    for (size_t i = 0; i < edi.DSLinie.size(); ++i)
        edi.WybraneLinie.Add(int(i));
    return true;
}

void WybierzSterownikEDI(TDmQOREDI& edi)
{
    if (edi.PokazacListe)
        if (auto okno = Pobierz().WyborKonwertera)
            okno(edi);
}

void PokazWaluteEDI(TDmQOREDI& edi, const QString& kodWaluty)
{
    if (auto okno = Pobierz().Waluta)
        okno(edi, kodWaluty);
}

int WybierzMagazynEDI(TDmQOREDI& edi, int biezacy)
{
    if (auto okno = Pobierz().Magazyn)
        return okno(edi, biezacy);
    return -1;
}
