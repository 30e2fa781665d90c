#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <optional>

class TDmQORWDWykazy;

// The tills a host program keeps as redundant devices, read from the configuration once per database.
class TQORUrzadzeniaNadmiarowe
{
public:
    std::optional<TMacSetOfIntegers> Kasy;
    QString NazwaBazy;
};

// Reads the group "UrzadzeniaNadmiarowe" into the register unless it already holds the set of this database.
void WczytajUrzadzeniaNadmiarowe(TQORUrzadzeniaNadmiarowe& rejestr, TDmQORWDWykazy& wykazy);
