#pragma once

#include <QString>
#include <QStringView>
#include <functional>

// Walks the field groups of a line value: each "{" opens a value that runs to the next "}" (trimmed); the
// group's name is whatever stands before its "{", so callers match names as endings. A "{" inside a value
// starts a group of its own; a "{" without a closing "}" ends the walk.
void PrzejdzGrupyEdi(const QString& wartosc,
                     const std::function<void(QStringView przed, const QString& wartosc)>& grupa);

// Whether the text before a brace ends with the name, letter case ignored.
bool KonczySieNazwa(QStringView przed, QStringView nazwa);
// The same with one to three characters after the name, which must be digits: 1 matched with a number,
// 0 no match, -1 matched but the characters are no number.
int KonczySieNazwaZNumerem(QStringView przed, QStringView nazwa);
