#pragma once

#include "platform/qordb/QORExceptionBase.h"

// A statement the database engine refused for a cause of the installation's (a file or folder the account may
// not write, a full disk, a server that takes no writes or went away) or of the statement's own. The message
// holds everything for a developer: the operator's sentence, the engine's words and the statement. The
// sentence alone, in Polish, is what an operator's log or message carries; it is empty where the failure
// has none (a fault of the statement itself).
class EQORBladSilnika : public EQORExceptionBase
{
public:
    // `zlaBaza`: the name points at no usable database (no such file, or no database in it).
    EQORBladSilnika(const QString& komunikat, const QString& zdanie, bool zlaBaza = false);
    // The engine's message and the statement it refused: the message (and a log) carries both, the operator's
    // window the message alone.
    static EQORBladSilnika ZPoleceniem(const QString& komunikat, const QString& polecenie, const QString& zdanie,
                                       bool zlaBaza = false);

    QString TekstDlaOperatora() const override;

    const QString& Zdanie() const { return FZdanie; }
    bool ZlaBaza() const { return FZlaBaza; }

    // The operator's sentence of a caught exception, empty when it is no such failure or has none.
    static QString ZdanieBledu(const std::exception& blad);

private:
    QString FZdanie;
    bool FZlaBaza;
    QString FBezPolecenia;
};
