#pragma once

#include <QString>

// Turns the predefined XML references of a text back into their characters, in one pass from left to
// right, so a character produced by a replacement is never read again ("&amp;lt;" gives "&lt;"). Other
// references stay as they are; the carriage-return reference only when `zamienCR` asks for it.
QString OdczytajTekstXml(const QString& tekst, bool zamienCR);
