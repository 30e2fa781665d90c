#pragma once

#include <QStringList>

class TQORStawkiVat;

// The VAT descriptions of a foreign goods file: one entry per rate of the database, highest first, its
// two-character rate code ("%02d" of the whole percent, "-1" for the exempt rate) followed by the text the
// file writes for it. A rate whose code would take three characters (100 %) cannot be described: it is
// left out and named, so the caller can say so.
struct TKodyStawekVat {
    QStringList Kody;
    QStringList Pominiete;

    static TKodyStawekVat Zbuduj(const TQORStawkiVat& stawki);
    // The operator's message about the rates left out; empty when none was.
    QString Komunikat() const;
};
