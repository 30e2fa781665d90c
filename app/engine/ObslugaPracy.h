#pragma once

#include <QString>

class TDmQORElement;
class TQorAktual;

// What a run needs of the one who started it: the main window, the batch
// start and the tests each provide one. The worker calls every operation but
// Dziennik in the thread that created it (the main thread); Dziennik comes
// from the worker's thread.
class TObslugaPracy
{
public:
    virtual ~TObslugaPracy();

    // A message box (flags and answers as TxTools::MsgBox); the worker waits
    // for the answer. Never called in batch mode.
    virtual int Pytanie(const QString& tekst, const QString& tytul, int flagi) = 0;
    // One progress message (number, text, value, state) for the progress
    // view; posted, the worker does not wait. Never called in batch mode.
    virtual void Komunikat(int nr, const QString& tekst, int wartosc, int stan) = 0;
    // One line of the run log, in every mode.
    virtual void Dziennik(const QString& tekst) = 0;
    // The open or save dialog of a run's file: the chosen path, empty when
    // the operator cancelled.
    virtual QString WybierzPlik(bool doZapisu, const QString& filtr, const QString& katalog,
                                const QString& nazwa);
    // A record's edit window, which saves; true when it closed with OK. The
    // worker waits for it. The default opens the window the record's kind
    // registered.
    virtual bool Edytuj(TDmQORElement& element);
    // Whether there is such a window for the record: without one a failed save asks for none, and the record
    // is skipped with the reason. The default: whether the record's kind registered one.
    virtual bool MaOknoEdycji(const TDmQORElement& element) const;
    // Shows the running worker (the modal progress window) and returns once
    // it may be freed, that is after the run state became 1. The default
    // waits in an event loop, which also delivers the worker's calls.
    virtual void Czekaj(TQorAktual& praca, const QString& tytul);
};
