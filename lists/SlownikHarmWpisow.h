#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <QStringView>
#include <functional>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The vocabulary of price-change schedule entries that the lists and the schedule records share. HarmTyp:
// 0 and 1 sale prices, 2 and 3 purchase prices, 4 and 5 cyclic sale patterns; the even types change prices
// once, the odd ones for a time (promotions). Uwzgledniony: 0 planned, 1 running, 2 finished.
QString PodajNazweTypuWpisu(int typ);
QString PodajNazweStatusuWpisu(int status);
bool CzyTypZakupu(int typ);
bool CzyPromocja(int typ);
bool CzyWzorzecCykliczny(int typ);
QString FormatujDateWpisu(bool zCzasem, TDateTime data);
// The shops an entry names in its shop lists (Zasob rows of table 1021, Typ "Sklepy..."), only those that
// are shops when `tylkoIstniejace`; their number.
int PodajSklepyHarmWpisu(TDmQORWDWykazy& wykazy, int harmId, TMacSetOfIntegers& sklepy, bool tylkoIstniejace);
// The numbers of a shop list text ("12;7; x;3"): every part that is a number of 0 or more.
void DodajSklepyZListy(const QString& sciezka, TMacSetOfIntegers& sklepy);
// Calls `dalej` with those numbers in turn until it returns false; false when it stopped early.
bool DlaSklepowZListy(QStringView sciezka, const std::function<bool(int)>& dalej);
