#pragma once

#include <QList>

class TDmQORTowar;
class TQORBazaDanych;

// Marks the saved goods for sending its prices and other data to every till again.
void OznaczDoWyslaniaNaKasy(TDmQORTowar& towar);
