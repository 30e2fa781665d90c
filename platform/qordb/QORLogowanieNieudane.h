#pragma once

#include "platform/qordb/QORExceptionBase.h"

// A log-in that was not refused but failed: the database is there, yet the engine could not use it (a folder
// the account may not write, a full disk, a server that takes no writes), or it took none of the log-in's
// writes (its journal mode, its schema, the session's start). The same run may go once the cause is put
// right. Its message says in the operator's words which database and why, without the engine's own words
// or the statement.
class EQORLogowanieNieudane : public EQORExceptionBase
{
public:
    // The database as the user named it and the failure met.
    EQORLogowanieNieudane(const QString& baza, const std::exception& blad);

    // Whether a caught exception is this one.
    static bool Czy(const std::exception& blad);
};
