#pragma once

#include <QString>

class TMacSetOfCoords;

// The ids of one batch of a document-list cache, taken out of the missing set in its order. Own ids (second
// key below 0): at most 255 in one list, "\r\n " before the first, ",\r\n " before every sixteenth after it,
// else ", ". Shop pairs (second key 0 or more): at most 64 "(SklepId = s and <poleId> = i)", " or " between
// them and " or\r\n " before every fourth after the first.
QString PodajIdentyfikatoryWlasne(TMacSetOfCoords& brakujace);
QString PodajParySklepowe(TMacSetOfCoords& brakujace, const QString& poleId);
