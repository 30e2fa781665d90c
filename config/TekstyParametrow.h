#pragma once

#include "config/KatalogParametrow.h"

#include <QString>
#include <QStringList>

// Where a catalogue text comes from: the wording the system's catalogue quotes, or our own where it quotes
// none (a plain title from the parameter's meaning, a list whose entries follow the stored values).
enum TPochodzenieTekstow : quint8 {
    tpCytowane = 0,
    tpWlasnyTytul = 1,
    tpWlasnaLista = 2,
};

// The Polish title and drop list of one catalogue parameter.
struct TTekstyParametru {
    TSkladnikKonfiguracji Skladnik;
    const char* Nazwa;
    const char* Tytul;
    const char* Lista;  // entries in order, separated by '\n'; nullptr when the parameter has no list
    quint8 Pochodzenie; // TPochodzenieTekstow flags
};

class TTekstyParametrow
{
public:
    // nullptr for a parameter the table does not hold.
    static const TTekstyParametru* Znajdz(TSkladnikKonfiguracji skladnik, const char* nazwa);

    // A drop list as one text and back, the way a translation holds it: entries on lines of their own. The
    // text of an empty list is empty and an empty text is an empty list; a trailing line break adds no entry.
    static QString TekstListy(const QStringList& lista);
    static QStringList ListaZTekstu(const QString& tekst);
};
