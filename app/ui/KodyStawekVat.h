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
    // Adds to the list, in the order of the rates (highest first), each description of the given ones whose
    // rate the list has no entry for: a rate the database does not hold yet is described all the same, and
    // the import adds it when it meets it. A description without text, or without a rate code, says nothing
    // and is left out, as are the codes `pomijane`.
    static void DodajOpisy(QStringList& lista, const QStringList& opisy, const QStringList& pomijane = {});
    // The operator's message about the rates left out; empty when none was.
    QString Komunikat() const;
};
