#pragma once

#include <QString>

class TMCfgParam;
class TQORBazaDanych;

// A lock, a permission or a restriction kept as a whole number in a configuration group. A stored value that
// is no whole number ("tak", an empty text, a fraction, a number past `int`) is no answer: the reader takes `zamknieta`,
// the value under which the shop may do least, as a failed read would leave it, and the run log says which
// key held what (once a process for each database and value, every time at a log-in).
int OgraniczenieZKonfiguracji(TQORBazaDanych* baza, const QString& grupa, const TMCfgParam& parametr,
                              int zamknieta);
int OgraniczenieZKonfiguracji(TQORBazaDanych* baza, const QString& grupa, const QString& klucz,
                              const QString& wartosc, int zamknieta);
