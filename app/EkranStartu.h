#pragma once

#include <QString>
#include <QStringList>

// Whether a start of the program shows windows, and whether it can: a scheduler starts the program with no
// display. Decided before the application exists, which is when Qt picks its platform.
class TEkranStartu
{
public:
    // A start that shows no window: an unattended line, or a new database.
    static bool CzyBezOkna(const QStringList& argumenty);
    // Readies a start without windows for the offscreen platform (unless the caller chose one) and for a
    // scheduler's bare environment, so that Qt writes nothing to standard error.
    static void PrzygotujBezOkna();
    // Why a start that shows its window cannot open one here (no display and no platform chosen that needs
    // none), in Polish; empty when it can. For a "-cpar" line it names the keys that an unattended line
    // lacks.
    static QString PowodBrakuEkranu(const QStringList& argumenty);
    // The same reason for a platform that failed to start although a display was named.
    static QString PowodBleduEkranu(const QStringList& argumenty);
};
