#pragma once

#include <QStringList>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class QThread;

// A worker whose procedure runs in a thread of its own. SetAlive(true)
// starts a run, SetAlive(false) only asks the procedure to end: it looks at
// GetShouldEnd and returns; the owner waits while GetAlive is true. An
// exception that ends a run is kept for ShowExitError, never lost.
class TMThread
{
public:
    using TProcedura = std::function<void(TMThread& thread)>;

    explicit TMThread(TProcedura procedure = {});
    // Asks a running procedure to end and waits for it. A class that
    // overrides Execute stops the run in its own destructor, before its
    // members go.
    virtual ~TMThread();
    TMThread(const TMThread&) = delete;
    TMThread& operator=(const TMThread&) = delete;

    void SetProcedure(TProcedura procedure);
    // true: starts a run unless one is running; false: asks it to end.
    void SetAlive(bool alive);
    // Whether a run has started and its procedure has not yet returned.
    bool GetAlive() const { return FAlive.load(); }
    // Whether the current run was asked to end.
    bool GetShouldEnd() const { return FShouldEnd.load(); }
    // Blocks until the procedure has returned.
    void WaitFor();

    // When the last run ended by an exception: shows it (EMException::
    // ShowExceptionNow) or, with raise true, throws it again, forgets it and
    // returns true. False when there is no such error or a run is going on.
    bool ShowExitError(bool raise = false);
    // The exception that ended the last run, if any.
    std::exception_ptr GetExitError() const;

    // Blocks until the calling thread is the process's only one, at most `maksMs`, and gives the names of
    // the threads still there (none: empty). Qt starts every QThread (this class's, a worker's, a pool's)
    // detached, so one that was waited for may still be ending: a process must not exit under it.
    static QStringList CzekajNaKoniecInnychWatkow(int maksMs);

protected:
    // The body of a run: the procedure given, or an override.
    virtual void Execute();

private:
    class Watek;
    void Uruchom();

    TProcedura FProcedure;
    std::unique_ptr<Watek> FThread;
    std::atomic<bool> FAlive{false};
    std::atomic<bool> FShouldEnd{false};
    std::exception_ptr FExitError;
};
