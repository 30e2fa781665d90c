#pragma once

#include <QString>

class TDmQORWDWykazy;

// How stock is valued: 2 purchase prices by lot while work with lots is in force, 1 FIFO prices of the
// outside FIFO tool (parameter 577), else 0 warehouse prices.
int PodajMetodeCenMagazynowych(TDmQORWDWykazy& wykazy);
// The name of a method; any method but 1 and 2 is named by `tekst`, or "ceny magazynowe" when it is empty.
QString NazwaMetodyCenMagazynowych(int metoda, const QString& tekst);
QString NazwaCenMagazynowych(TDmQORWDWykazy& wykazy, const QString& tekst);
