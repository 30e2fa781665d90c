#pragma once

#include <QString>

// The working folder of that name in the user's application data, made owner-only. A folder that cannot be
// made beeps and raises an error naming it: an exchange never ends without saying why.
QString UtworzKatalogRoboczy(const QString& nazwa);
