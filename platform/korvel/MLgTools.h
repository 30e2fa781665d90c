#pragma once

#include <QString>

// Translated texts of the shared modules. No translations are shipped: the
// Polish default is the text. The call stays so that a translation can later
// be looked up by section and id in one place.
class TMLgTools
{
public:
    static QString GetString(const QString& section, const QString& id, const QString& defaultText);
};
