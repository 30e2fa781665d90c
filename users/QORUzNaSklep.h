#pragma once

#include <QString>

// One user of a role as the role's cashier check reads it: a back-office user (SklepId -1, UzId its UzId) or
// a shop user (its shop, UzId its UzNSId).
struct TQORUzNaSklep {
    TQORUzNaSklep(int sklepId, int uzId, int nrKasjera, const QString& kodKasjera,
                  const QString& identyfikator, bool aktywny)
        : SklepId(sklepId), UzId(uzId), NrKasjera(nrKasjera), KodKasjera(kodKasjera),
          Identyfikator(identyfikator), Aktywny(aktywny)
    {
    }
    int SklepId;
    int UzId;
    int NrKasjera;
    QString KodKasjera;
    QString Identyfikator;
    bool Aktywny;
};
