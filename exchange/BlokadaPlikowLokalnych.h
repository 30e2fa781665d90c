#pragma once

#include <QString>

class TDmQORWDWykazy;

// Holds the configuration module's lock of the local files while the object lives: EDI working files are
// shared by every instance the user runs. Another instance holding it for 10 seconds raises 2929.
class TBlokadaPlikowLokalnych
{
public:
    TBlokadaPlikowLokalnych(TDmQORWDWykazy* wykazy, const QString& operacja);
    ~TBlokadaPlikowLokalnych();
    TBlokadaPlikowLokalnych(const TBlokadaPlikowLokalnych&) = delete;
    TBlokadaPlikowLokalnych& operator=(const TBlokadaPlikowLokalnych&) = delete;

private:
    TDmQORWDWykazy* Wykazy;
};
