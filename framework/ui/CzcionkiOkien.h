#pragma once

#include <QString>

// The windows ask for the fonts they were laid out for ("Arial", "MS Sans Serif", "Courier New"), which a
// Linux machine rarely has. Left to fontconfig, each machine draws them in whatever family it finds first
// (DejaVu Sans, Nimbus Sans, ...), each of other widths. The program names its own stand-ins instead, of the
// same metrics, from the package fonts-liberation2: the windows then look the same on every machine that
// has it. Without the package Qt falls back to fontconfig's choice, and the windows, laid out by the metrics
// of the font they got, still show their texts whole. Set once at the start, before the first window; the
// tests' start sets it the same way.
class TCzcionkiOkien
{
public:
    // The family the windows' sans-serif fonts are drawn in where it is installed.
    static const QString Bezszeryfowa;

    static void Ustaw();
};
