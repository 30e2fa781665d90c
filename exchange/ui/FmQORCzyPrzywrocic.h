#pragma once

#include "exchange/ui/FmQORPytanieImportu.h"

// The question about a code of deleted goods: restore them and take the line (once or for every such line),
// skip it (once or for every such line), or stop the import.
class TFmQORCzyPrzywrocic : public TFmQORPytanieImportu
{
public:
    explicit TFmQORCzyPrzywrocic(QWidget* owner);
};

// Puts both import questions behind the exchange library's question entries.
void ZarejestrujPytaniaImportu();
