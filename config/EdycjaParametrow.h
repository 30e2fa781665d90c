#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <QtGlobal>

class TMCfgParam;

// Small steps the editing handlers of the configuration share.
namespace EdycjaParametrow
{
// A decimal integer, the text taken as it is (a blank around it makes it no number).
bool CzytajLiczbe(const QString& tekst, qint64& liczba);
// The same, or `domyslna` when the text is no number.
qint64 LiczbaLub(const QString& tekst, qint64 domyslna);
int Ogranicz(qint64 liczba, int min, int max);
// Every output of a decoder from one count: its text, the number, and that many days as a date.
void Wypelnij(int liczba, QString& t, int& i, double& f, double& e, TDateTime& d);
// A text of the module's translation section.
QString Tekst(const char* klucz, const char* domyslny);
// Stores the value once more as it reads, so that the stored text lies within the decoder's range.
void Normalizuj(TMCfgParam& p);
} // namespace EdycjaParametrow
