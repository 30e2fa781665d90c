#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// Pieces shared by the document and the lot number formats.

// The value in decimal, zero-padded on the left to the width and never cut.
QString Cyfry(int wartosc, int szerokosc);
// Writes the date escapes (\R year, \r its last two digits, \M month, \D day) and \\; false for other
// letters.
bool DopiszDateNumeru(QChar litera, QDate dzien, QString& wynik);
