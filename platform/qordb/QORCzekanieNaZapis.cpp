/*
 * Finds the watcher for a thread's wait: its own slot first, then, on the application's main
 * thread only, a shared one. Both setters return the previous pointer, so a caller can put it
 * back; nothing here deletes a watcher.
 */
#include "platform/qordb/QORCzekanieNaZapis.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>

namespace QORCzekanieNaZapis_detail
{
thread_local TQORCzekanieNaZapis* Watku = nullptr;
std::atomic<TQORCzekanieNaZapis*> GlownegoWatku{nullptr};
} // namespace QORCzekanieNaZapis_detail

using namespace QORCzekanieNaZapis_detail;

TQORCzekanieNaZapis::~TQORCzekanieNaZapis() = default;

TQORCzekanieNaZapis* TQORCzekanieNaZapis::Ustaw(TQORCzekanieNaZapis* obserwator)
{
    return std::exchange(Watku, obserwator);
}

TQORCzekanieNaZapis* TQORCzekanieNaZapis::UstawDlaGlownegoWatku(TQORCzekanieNaZapis* obserwator)
{
    return GlownegoWatku.exchange(obserwator);
}

TQORCzekanieNaZapis* TQORCzekanieNaZapis::Biezacy()
{
    if (Watku != nullptr)
        return Watku;
    // Without an application object there is no main thread to compare with, so the answer is
    // none.
    const QCoreApplication* aplikacja = QCoreApplication::instance();
    if (aplikacja != nullptr && QThread::currentThread() == aplikacja->thread())
        return GlownegoWatku.load();
    return nullptr;
}
