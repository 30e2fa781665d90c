#pragma once

#include "framework/DmQORWDBase.h"

#include <memory>

class TKMQuery;

// The rules applied to one document, each with the loyalty account it concerns (its name, its owner's name
// and its points balance). Callers read and change the rows through `QRegD`; a save after a change stamps the
// document's points-change time.
class TDmQORRegulyDok : public TDmQORWDBase
{
public:
    TDmQORRegulyDok(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORRegulyDok() override;

    // Without `tylkoRabatowe` no rows are left; with it the rows of rule types 10..18 are removed.
    void Wyczysc(bool tylkoRabatowe);
    bool CzySaZmiany();
    int PodajLiczbe();
    void Wczytaj(int dokId);
    void WczytajKopieSklepu(int sklepId, int sklepDokId);
    // Writes the rows in the caller's transaction; `nowy` skips deleting the stored ones.
    void Zapisz(int dokId, bool nowy);

    const std::unique_ptr<TKMQuery> QRegD;
};
