#pragma once

#include <QString>

// A number a database cell holds that its kind cannot: an amount past the fixed-point range, or a whole number
// past 64 bits, as another program may store them. A read keeps such a cell as the engine's text of it, so one
// cell never makes its row unreadable: a list shows the rest and says of this cell that it cannot be shown,
// while reading it as an amount or a whole number raises, so no record stores a value it never held.
struct TLiczbaPozaZakresem {
    QString Tekst;

    bool operator==(const TLiczbaPozaZakresem&) const = default;

    // What a list shows in place of such a cell.
    static QString Napis() { return QStringLiteral("poza zakresem"); }
};
