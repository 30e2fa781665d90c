#pragma once

#include "platform/korvel/MException.h"

// The silent stop of an operation: it unwinds the operation when the user stopped it, and whoever ran the
// operation takes it for a stop, not for an error to show.
class EQORPrzerwanie : public EMException
{
public:
    EQORPrzerwanie() : EMException(QStringLiteral("Operacja przerwana")) {}
};
