#pragma once

class TQORBazaDanych;

// Stamps of the last change of data that other windows keep in lists and caches: the server's time in group
// "ZmianyKonfiguracji" of Konfig, so a list reloads only after a change. Record modules call them after their
// own insert, update or delete, inside their transaction when one is open.
void ZapiszCzasZmianyParametrow(TQORBazaDanych& baza);
void ZapiszCzasZmianyKategoriiIParametrow(TQORBazaDanych& baza);
void ZapiszCzasZmianyAsortymentow(TQORBazaDanych& baza);
void ZapiszCzasZmianyKompletow(TQORBazaDanych& baza);
