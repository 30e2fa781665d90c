/*
 * Gives 999 for a document type outside the range, such as 1005.
 */
#include "lists/QORFastInfo_DaneDok.h"

int TQORFastInfo_DaneDok::PodajTypDok() const
{
    return TypDok >= 1 && TypDok <= 999 ? TypDok : 999;
}
