#pragma once

#include "platform/qordb/QORExceptionBase.h"

// The database stayed locked by another program for longer than a writer waits: nothing of the statement
// was written. Callers tell it from other failures, since the same work may simply run again later.
class EQORBazaZajeta : public EQORExceptionBase
{
public:
    explicit EQORBazaZajeta(const QString& polecenie);

    // Whether a caught exception is this one.
    static bool Czy(const std::exception& blad);
};
