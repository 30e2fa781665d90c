/*
 * Keeps one contractor code reader behind a mutex and trims what it returns.
 */
#include "goods/KodKontrahenta.h"

#include <QMutex>

namespace KodKontrahenta_detail
{

struct TRejestr {
    QMutex Blokada;
    TKodKontrahenta Czytnik;
};

TRejestr& Rejestr()
{
    static TRejestr r;
    return r;
}

} // namespace KodKontrahenta_detail

void ZarejestrujKodKontrahenta(TKodKontrahenta czytnik)
{
    auto& r = KodKontrahenta_detail::Rejestr();
    QMutexLocker blokada(&r.Blokada);
    r.Czytnik = std::move(czytnik);
}

QString PodajKodKontrahenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    TKodKontrahenta czytnik;
    {
        // The reader is copied under the lock and called after its release, so a slow reader
        // blocks nobody and one that registers another cannot deadlock.
        auto& r = KodKontrahenta_detail::Rejestr();
        QMutexLocker blokada(&r.Blokada);
        czytnik = r.Czytnik;
    }
    return czytnik ? czytnik(wykazy, kontrId).trimmed() : QString();
}
