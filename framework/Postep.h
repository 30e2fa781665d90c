#pragma once

#include <QList>
#include <QString>
#include <functional>

class QPixmap;
class TDmQORWDWykazy;

// What a long operation sees of the progress shown for it. The operation runs in a worker thread: texts are
// posted without waiting, the percentage is kept as the latest value, and code that must run in the window
// thread (a question to the user) is handed over with `WykonajWWatkuOkna`, the worker waiting for it.
class TPostep
{
public:
    virtual ~TPostep() = default;
    virtual void UstawTekst1(const QString& tekst) = 0;
    virtual void UstawTekst2(const QString& tekst) = 0;
    virtual void UstawTekst3(const QString& tekst) = 0;
    // 0 to 100 shows the bar; any other value hides it and shows line 3 instead.
    virtual void UstawProcent(int procent) = 0;
    // Whether the user asked to stop.
    virtual bool CzyPrzerwac() = 0;
    // Runs the code in the window thread and returns when it has run. Behind the progress window an error of
    // the code is shown at once and stops the operation: the wait ends with `EQORPrzerwanie`, as it does
    // while the user stops the operation. Without a window the code runs here and its error is raised here.
    virtual void WykonajWWatkuOkna(const std::function<void()>& kod) = 0;
};

using TOperacjaZPostepem = std::function<void(TPostep& postep)>;

// The way long operations are shown; the window library installs the progress window here. Without one an
// operation runs in the calling thread with its progress ignored.
using TWykonawcaPostepu =
    std::function<bool(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, const QList<QPixmap>* obrazki,
                       const TOperacjaZPostepem& operacja)>;
void UstawWykonawcePostepu(TWykonawcaPostepu wykonawca);

// Runs a long operation behind the progress window. True when it ended by itself; false when the user stopped
// it, the window was refused, or it ended with an error, which the window has shown. Without a window an
// error of the operation goes on to the caller. Every call has its own window and worker, also one made from
// inside a running operation.
bool WykonajZPostepem(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, const QList<QPixmap>* obrazki,
                      const TOperacjaZPostepem& operacja);

// Work done in the main thread in short steps on the progress window's timer, so that questions and edit
// windows can open between steps; a step sets `koniec` when the work is done.
using TKrokZPostepem = std::function<void(TPostep& postep, bool& koniec)>;
using TWykonawcaKrokow = std::function<bool(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, int interwal,
                                            const TKrokZPostepem& krok)>;
void UstawWykonawceKrokow(TWykonawcaKrokow wykonawca);
// True when the steps reached the end; without a window the steps run one after another at once.
bool WykonajKrokamiZPostepem(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, int interwal,
                             const TKrokZPostepem& krok);
