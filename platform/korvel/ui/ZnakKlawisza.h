#pragma once

#include <QChar>

class QKeyEvent;

// The character a key gives to a list's typed search, as the typed-character event knows it: Backspace
// 8, Ctrl+V 22; null for a key with Ctrl or Alt or one that types nothing printable.
QChar ZnakKlawisza(const QKeyEvent* event);
