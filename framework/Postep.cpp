/*
 * Keeps two replaceable runners, one for whole operations and one for stepped work, each with its
 * own mutex. The run functions copy the runner under the lock and call the copy after releasing
 * it. With no runner installed, the work goes on in the calling thread with a progress object that
 * ignores everything. Whole operations started from another thread are moved to the application's
 * thread, and their result or exception is carried back.
 */
#include "framework/Postep.h"

#include "platform/korvel/PunktyRejestracji.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

namespace Postep_detail
{

struct TWykonawca {
    QMutex Blokada;
    TWykonawcaPostepu Funkcja;
};

// Built on first use, so it is ready even when another file's static initialiser asks for it
// before this file's own statics have run.
TWykonawca& Wykonawca()
{
    static TWykonawca wykonawca;
    return wykonawca;
}

[[maybe_unused]] const bool ZgloszonyPunktWykonawca = PunktyRejestracji::Zglos(
    QStringLiteral("UstawWykonawcePostepu"), [] { return bool(Wykonawca().Funkcja); });

struct TWykonawcaKrokowGlobalny {
    QMutex Blokada;
    TWykonawcaKrokow Funkcja;
};

TWykonawcaKrokowGlobalny& WykonawcaKrokow()
{
    static TWykonawcaKrokowGlobalny wykonawca;
    return wykonawca;
}

// The lambda looks at the runner when it is called, not when it is registered, so a runner
// installed later still counts.
[[maybe_unused]] const bool ZgloszonyPunktWykonawcaKrokow = PunktyRejestracji::Zglos(
    QStringLiteral("UstawWykonawceKrokow"), [] { return bool(WykonawcaKrokow().Funkcja); });

// Progress of an operation run without a window: nothing is shown and nothing stops it.
class TPostepBezOkna : public TPostep
{
public:
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return false; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
};

} // namespace Postep_detail

void UstawWykonawcePostepu(TWykonawcaPostepu wykonawca)
{
    auto& w = Postep_detail::Wykonawca();
    QMutexLocker blokada(&w.Blokada);
    w.Funkcja = std::move(wykonawca);
}

bool WykonajZPostepem(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, const QList<QPixmap>* obrazki,
                      const TOperacjaZPostepem& operacja)
{
    // An empty operation counts as done, and no window opens for it.
    if (!operacja)
        return true;
    TWykonawcaPostepu wykonawca;
    {
        // The lock covers only the copying. Held during the run, it would deadlock an operation
        // that starts another one, as QMutex is not recursive by default.
        auto& w = Postep_detail::Wykonawca();
        QMutexLocker blokada(&w.Blokada);
        wykonawca = w.Funkcja;
    }
    if (!wykonawca) {
        Postep_detail::TPostepBezOkna postep;
        operacja(postep);
        return true;
    }
    QCoreApplication* aplikacja = QCoreApplication::instance();
    // A blocking queued call to the thread one is already in would wait for itself forever, so the
    // application's own thread calls the runner directly.
    if (aplikacja == nullptr || QThread::currentThread() == aplikacja->thread())
        return wykonawca(wykazy, mozliwePrzerwanie, obrazki, operacja);

    // Called from inside a running operation: windows belong to the main thread, so the whole run goes
    // there, with its own window and worker, while this worker waits for its result.
    bool wynik = false;
    std::exception_ptr blad;
    // Capturing this frame's locals by reference is sound only because the connection blocks until
    // the lambda has finished.
    QMetaObject::invokeMethod(
        aplikacja,
        [&] {
            // An exception must not escape into Qt's event loop, so it is stored here and raised
            // again in the thread that waits.
            try {
                wynik = wykonawca(wykazy, mozliwePrzerwanie, obrazki, operacja);
            } catch (...) {
                blad = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (blad)
        std::rethrow_exception(blad);
    return wynik;
}

void UstawWykonawceKrokow(TWykonawcaKrokow wykonawca)
{
    auto& w = Postep_detail::WykonawcaKrokow();
    QMutexLocker blokada(&w.Blokada);
    w.Funkcja = std::move(wykonawca);
}

bool WykonajKrokamiZPostepem(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, int interwal,
                             const TKrokZPostepem& krok)
{
    TWykonawcaKrokow wykonawca;
    {
        auto& w = Postep_detail::WykonawcaKrokow();
        QMutexLocker blokada(&w.Blokada);
        wykonawca = w.Funkcja;
    }
    if (wykonawca)
        return wykonawca(wykazy, mozliwePrzerwanie, interwal, krok);
    Postep_detail::TPostepBezOkna postep;
    // At least one step runs, and the loop ends only when a step sets `koniec` or throws.
    for (bool koniec = false; !koniec;)
        krok(postep, koniec);
    return true;
}
