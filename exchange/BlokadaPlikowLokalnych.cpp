/*
 * Ties the lock on the local files to an object's lifetime; with a null pointer it does nothing.
 */
#include "exchange/BlokadaPlikowLokalnych.h"

#include "config/DmQORWDWykazy.h"

TBlokadaPlikowLokalnych::TBlokadaPlikowLokalnych(TDmQORWDWykazy* wykazy, const QString& operacja)
    : Wykazy(wykazy)
{
    if (Wykazy != nullptr)
        Wykazy->ZablokujPlikiLokalne(true, operacja);
}

TBlokadaPlikowLokalnych::~TBlokadaPlikowLokalnych()
{
    if (Wykazy != nullptr)
        Wykazy->ZwolnijPlikiLokalne();
}
