#pragma once

#include "config/QORSterownik.h"

#include <QObject>
#include <map>

// The converter of the suite's own EDI format, built into the program so that its own files need no outside
// driver: both conversions copy the file unchanged, an export asks the user for its file; it builds no list
// of files.
class TSterownikEdiStd : public TQORSterownik
{
public:
    TSterownikEdiStd();
    int PodajRodzaj() const override { return 4; }
    QStringList* PodajKomunikaty(const void* modul) override { return &Komunikaty[modul]; }

private:
    std::map<const void*, QStringList> Komunikaty;
    QObject FWlasciciel;
};

class TQORListaSterownikow;
// The drivers built into the program, for a host that loads no driver libraries: the standard converter.
TQORListaSterownikow* PodajWbudowaneSterowniki();
