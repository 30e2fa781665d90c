#pragma once

#include <QString>

// Check digits of EAN-8, EAN-13 and UPC-A codes and of the price field inside a weighed-goods code. The
// completers never fail: whatever they are given, they make a code of their length, which is how callers
// correct a wrong check digit.

// 7 data digits (non-digits dropped, cut or padded with zeros at the end) and their check digit.
void UzupelnijEAN8(QString& kod);
// 12 data digits and their check digit.
void UzupelnijEAN13(QString& kod);
// 12 or more digits: the first 11 and their check digit; fewer: a UPC-A without its leading zero, 10 data
// digits (cut, or zeros put in front) and their check digit.
void UzupelnijUPCA(QString& kod);
// Exactly 8 or 13 characters, all digits; `zaczynaSieOd2` (when given) says whether the first one is "2".
bool CzyKodEAN(const QString& kod, bool* zaczynaSieOd2 = nullptr);
// 0 EAN-8 right, 1 EAN-8 wrong, 2 EAN-13 right, 3 EAN-13 wrong, 4 no EAN shape.
int SprawdzCyfreKontrolnaEAN(const QString& kod);
// The check digit of a price or weight field of width 4 or 5 (zeros put in front of a shorter text); any
// other width gives "0" and `poprawnaSzerokosc` false.
QString PodajCyfreKontrolnaCeny(const QString& cyfry, int szerokosc, bool& poprawnaSzerokosc);

// The GS1 check digit of the data digits: from the rightmost leftwards weighted 3, 1, 3, ...
int CyfraKontrolnaGS1(QStringView dane);
// Only "0".."9" (an empty text too).
bool SameCyfry(QStringView tekst);
