#pragma once

#include "exchange/ui/FmQORPytanieImportu.h"

// The question about a code that no goods carries: add the goods and take the line, skip it, skip every such
// line, or stop the import.
class TFmQORCzyDodac : public TFmQORPytanieImportu
{
public:
    explicit TFmQORCzyDodac(QWidget* owner);
};
