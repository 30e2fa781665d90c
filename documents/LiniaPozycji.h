#pragma once

#include "documents/DmQORPozycjeDok.h"
#include "documents/DodatkoweDanePozycji.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

// One line as the lines module keeps it; shared by the module's sources only.
struct TDmQORPozycjeDok::TLinia {
    TWartosciPozycji W;
    std::unique_ptr<TQORDodatkoweDanePozycji> D;
    // Columns a free set of lines carries from its documents (TypDok, Opcja1, ...).
    QHash<QString, QVariant> KolumnyDokumentu;
};
