#pragma once

#include <QList>

class TDmQORTowar;
class TQORBazaDanych;

// The smallest preferred till number from 1 up that no stored goods or extra code uses and that is not in
// `naKarcie` (numbers held by a goods being edited and not saved yet).
int PodajWolnyPrefPLU(TQORBazaDanych& baza, const QList<int>& naKarcie);

// Marks the saved goods for sending its prices and other data to every till again.
void OznaczDoWyslaniaNaKasy(TDmQORTowar& towar);
