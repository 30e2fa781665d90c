/*
 * Runs a procedure on a QThread made at the first start and reused for later runs. Starting sets
 * the flags and launches the thread, which calls back into Uruchom; that executes the body, keeps
 * any exception and then clears FAlive. The error is handed out only while FAlive is false. A
 * separate static wait polls the kernel's list of the process's threads.
 */
#include "platform/korvel/MThread.h"

#include "platform/korvel/MException.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <unistd.h>

class TMThread::Watek : public QThread
{
public:
    explicit Watek(TMThread& owner) : FOwner(owner) {}

protected:
    void run() override { FOwner.Uruchom(); }

private:
    TMThread& FOwner;
};

TMThread::TMThread(TProcedura procedure) : FProcedure(std::move(procedure)) {}

TMThread::~TMThread()
{
    if (FThread) {
        FShouldEnd = true;
        FThread->wait();
    }
}

void TMThread::SetProcedure(TProcedura procedure)
{
    FProcedure = std::move(procedure);
}

void TMThread::SetAlive(bool alive)
{
    if (!alive) {
        FShouldEnd = true;
        return;
    }
    if (FAlive)
        return;
    if (!FThread)
        FThread = std::make_unique<Watek>(*this);
    // The previous run has returned its procedure; let its thread finish too.
    FThread->wait();
    FExitError = nullptr;
    FShouldEnd = false;
    // Set before the start, so that the new thread's clearing of it after a very short run is not
    // overwritten.
    FAlive = true;
    FThread->start();
}

void TMThread::WaitFor()
{
    if (FThread)
        FThread->wait();
}

void TMThread::Uruchom()
{
    try {
        Execute();
    } catch (...) {
        FExitError = std::current_exception();
    }
    // Cleared last: whoever then reads FAlive as false also sees the finished write of FExitError,
    // which has no lock.
    FAlive = false;
}

void TMThread::Execute()
{
    if (FProcedure)
        FProcedure(*this);
}

std::exception_ptr TMThread::GetExitError() const
{
    return FAlive ? nullptr : FExitError;
}

bool TMThread::ShowExitError(bool raise)
{
    if (FAlive || !FExitError)
        return false;
    // Taken out first, so the error is forgotten even when the rethrow leaves this function.
    std::exception_ptr error = std::exchange(FExitError, nullptr);
    if (raise)
        std::rethrow_exception(error);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        EMException::ShowExceptionNow(e);
    } catch (...) {
        EMException::ShowExceptionNow(EMException(QStringLiteral("Wątek zakończył się nieznanym błędem")));
    }
    return true;
}

QStringList TMThread::CzekajNaKoniecInnychWatkow(int maksMs)
{
    const QString wlasny = QString::number(gettid());
    const QDir zadania(QStringLiteral("/proc/self/task"));
    const QDeadlineTimer termin(maksMs);
    for (;;) {
        QStringList inne = zadania.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        inne.removeAll(wlasny);
        if (inne.isEmpty())
            return {};
        if (termin.hasExpired()) {
            QStringList nazwy;
            for (const QString& id : inne) {
                QFile nazwa(zadania.filePath(id + QStringLiteral("/comm")));
                // A thread may end between the listing and this open; its id then stands in for
                // its name.
                nazwy << (nazwa.open(QIODevice::ReadOnly) ? QString::fromUtf8(nazwa.readAll()).trimmed()
                                                          : id);
            }
            return nazwy;
        }
        QThread::msleep(1);
    }
}
