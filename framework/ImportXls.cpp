/*
 * Lets callers open the spreadsheet import window through a registered function. The two choosing
 * functions go through Wybierz, which sets the import kind and calls PokazImportXls. A mutex
 * guards the registered function, so it can be replaced from another thread.
 */
#include "framework/ImportXls.h"

#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"

#include <QMutex>

namespace ImportXls_detail
{

QMutex& Blokada()
{
    static QMutex blokada;
    return blokada;
}

TImportXls::TOkno& Zarejestrowane()
{
    static TImportXls::TOkno okno;
    return okno;
}

[[maybe_unused]] const bool ZgloszonyPunktZarejestrowane = PunktyRejestracji::Zglos(
    QStringLiteral("TImportXls::Zarejestruj"), [] { return bool(Zarejestrowane()); });

bool Wybierz(const QString& tytul, TDmQORWDWykazy* wykazy, int rodzaj, TMacSetOfIntegers& wynik)
{
    // Cleared before anything can fail, so each false answer leaves an empty set.
    wynik.Clear();
    TImportXls::TParametry p;
    p.Tytul = tytul;
    p.Wykazy = wykazy;
    p.RodzajImportu = rodzaj;
    TMacSetOfIntegers znalezione;
    if (!PokazImportXls(p, znalezione))
        return false;
    // Ids arrive through a local set, so those from a cancelled window never reach the caller.
    for (int id : znalezione.Values())
        wynik.Add(id);
    // Closing with OK but nothing found also counts as false.
    return wynik.GetCount() > 0;
}

} // namespace ImportXls_detail

void TImportXls::Zarejestruj(TOkno okno)
{
    QMutexLocker blokada(&ImportXls_detail::Blokada());
    ImportXls_detail::Zarejestrowane() = std::move(okno);
}

// Returns a copy, so the lock is not held while the modal window is open.
TImportXls::TOkno TImportXls::Okno()
{
    QMutexLocker blokada(&ImportXls_detail::Blokada());
    return ImportXls_detail::Zarejestrowane();
}

bool PokazImportXls(const TImportXls::TParametry& parametry, TMacSetOfIntegers& znalezione)
{
    const TImportXls::TOkno okno = TImportXls::Okno();
    return okno ? okno(parametry, znalezione) : false;
}

bool WybierzKontrahentowZXls(const QString& tytul, TDmQORWDWykazy* wykazy, TMacSetOfIntegers& kontrahenci)
{
    return ImportXls_detail::Wybierz(tytul, wykazy, 1, kontrahenci);
}

bool WybierzTowaryZXls(const QString& tytul, TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary)
{
    return ImportXls_detail::Wybierz(tytul, wykazy, 2, towary);
}
