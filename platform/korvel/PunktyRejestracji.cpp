/*
 * Keeps one map for the whole process from a seam's name to its question; Zglos fills it and
 * Wszystkie copies it out, both under one mutex.
 */
#include "platform/korvel/PunktyRejestracji.h"

#include <QMutex>

namespace PunktyRejestracji_detail
{

// Reached from initialisers of other sources, so built on first use.
std::map<QString, PunktyRejestracji::TCzyUstawiony>& Punkty()
{
    static std::map<QString, PunktyRejestracji::TCzyUstawiony> punkty;
    return punkty;
}

QMutex& Blokada()
{
    static QMutex blokada;
    return blokada;
}

} // namespace PunktyRejestracji_detail

bool PunktyRejestracji::Zglos(const QString& nazwa, TCzyUstawiony czyUstawiony)
{
    QMutexLocker blokada(&PunktyRejestracji_detail::Blokada());
    // A name given again replaces the earlier question.
    PunktyRejestracji_detail::Punkty()[nazwa] = std::move(czyUstawiony);
    return true;
}

std::map<QString, PunktyRejestracji::TCzyUstawiony> PunktyRejestracji::Wszystkie()
{
    QMutexLocker blokada(&PunktyRejestracji_detail::Blokada());
    // Copied under the lock, so the caller runs the questions without holding it.
    return PunktyRejestracji_detail::Punkty();
}
