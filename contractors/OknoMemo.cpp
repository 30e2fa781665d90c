/*
 * Keeps one process-wide memo window callback behind a mutex; a later registration replaces the
 * earlier one.
 */
#include "contractors/OknoMemo.h"

#include <QMutex>

namespace OknoMemo_detail
{

QMutex Blokada;
TOknoMemo Okno;

} // namespace OknoMemo_detail

void ZarejestrujOknoMemo(TOknoMemo okno)
{
    QMutexLocker blokada(&OknoMemo_detail::Blokada);
    OknoMemo_detail::Okno = std::move(okno);
}

bool PokazTekstWOknieMemo(const QString& tytul, const QString& tekst, const QString& przyciskAkceptacji)
{
    // The callback is copied under the lock but called after its release, so an open window
    // doesn't hold up a registration.
    TOknoMemo okno;
    {
        QMutexLocker blokada(&OknoMemo_detail::Blokada);
        okno = OknoMemo_detail::Okno;
    }
    return okno && okno(tytul, tekst, przyciskAkceptacji);
}
