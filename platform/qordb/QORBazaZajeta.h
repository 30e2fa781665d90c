#pragma once

#include "platform/qordb/QORExceptionBase.h"

// The SQLite database stayed locked by another program for longer than a writer waits, or the operator ended
// the wait: nothing of the statement was written. Callers tell it from other failures, since the same work
// may simply run again later. Its message says in the operator's words what happened and what to do; the
// statement is kept for a developer's look only.
class EQORBazaZajeta : public EQORExceptionBase
{
public:
    // What the program was doing, for the words of the message.
    enum TCzynnosc { czZapis, czLogowanie, czKoniecSesji };

    EQORBazaZajeta(const QString& baza, bool przerwane, const QString& polecenie);
    // The same failure, told as met at the given step.
    EQORBazaZajeta(const EQORBazaZajeta& blad, TCzynnosc czynnosc);

    // The wait was ended by the operator (or a stop of the connection), not by its time.
    bool Przerwane() const { return FPrzerwane; }

    // Whether a caught exception is this one.
    static bool Czy(const std::exception& blad);

private:
    QString FBaza;
    bool FPrzerwane;
    QString FPolecenie;
};
