/*
 * Holds the one registered device dialog behind a mutex, so the code that asks need not know the
 * dialogs.
 */
#include "devices/PytanieONoweUrzadzenie.h"

#include "platform/korvel/PunktyRejestracji.h"

#include <QMutex>
#include <QString>

namespace PytanieONoweUrzadzenie_detail
{

QMutex& Blokada()
{
    static QMutex blokada;
    return blokada;
}

// Created on first use, so it is ready even for a registration made during static initialisation.
TPytanieONoweUrzadzenie& Pytanie()
{
    static TPytanieONoweUrzadzenie pytanie;
    return pytanie;
}

// Returns a copy, so the dialog runs after the lock is released and may itself register another.
TPytanieONoweUrzadzenie Pobierz()
{
    QMutexLocker l(&Blokada());
    return Pytanie();
}

[[maybe_unused]] const bool Zgloszony =
    PunktyRejestracji::Zglos(QStringLiteral("UstawPytajONoweUrzadzenie"), [] { return bool(Pobierz()); });

} // namespace PytanieONoweUrzadzenie_detail

void UstawPytajONoweUrzadzenie(TPytanieONoweUrzadzenie pytanie)
{
    QMutexLocker l(&PytanieONoweUrzadzenie_detail::Blokada());
    PytanieONoweUrzadzenie_detail::Pytanie() = std::move(pytanie);
}

bool PytajONoweUrzadzenie(int& rodzaj, TDmQORWDWykazy* wykazy)
{
    const TPytanieONoweUrzadzenie pytanie = PytanieONoweUrzadzenie_detail::Pobierz();
    return pytanie && pytanie(rodzaj, wykazy);
}
