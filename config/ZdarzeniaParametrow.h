#pragma once

#include <QString>
#include <QStringList>
#include <span>

class TDmQORWDWykazy;
class TMCfgParam;

// The handlers of the configuration module by name, and which names each catalogue parameter binds to its
// events. A handler's event follows from its kind (text, entry, decoding, encoding, button, drop list,
// calendar, picked date).
class TZdarzeniaParametrow
{
public:
    struct TPowiazanie {
        short Numer;
        const char* Nazwy; // handler names separated by spaces
    };

    // Binds one handler; false for a name no handler has.
    static bool Powiaz(TDmQORWDWykazy& wykazy, TMCfgParam& parametr, const QString& nazwa);
    static bool CzyMetoda(const QString& nazwa);
    static std::span<const TPowiazanie> Powiazania();
    // The handler names a parameter binds: its own row, and the read-only drop-list pair for the other drop
    // lists whose value is the item's index.
    static QStringList NazwyDlaParametru(int numer, int stylEdycji);
};
