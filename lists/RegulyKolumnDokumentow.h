#pragma once

#include <QString>

class TQORWykLadWTle_DokFiltryStale;

// Which option, parameter, text, date, payment, amount, warehouse, contractor and cash-register columns a
// document list has, under which captions, by its variant and first type. The column definitions, the
// filters, the query builders and the cells all ask these, so that they agree on the same columns.

// Query 0 the text of the value, 1 the caption (empty: no column), 2 the width, 3 "1" when visible at first,
// 4 the alignment letter; anything else the empty text.
QString PodajOpisOpcji(const TQORWykLadWTle_DokFiltryStale& f, int n, int wartosc, int zapytanie);
QString PodajOpisParametru(const TQORWykLadWTle_DokFiltryStale& f, int n, int wartosc, int zapytanie);
// A number text of a rule, the fallback when it is none; a width read so is held within 50 to 500.
int LiczbaZOpisu(const QString& tekst, int brak);
int SzerokoscZOpisu(const QString& tekst);
// Text meaning n; empty for no column.
QString PodajNazweTekstu(const TQORWykLadWTle_DokFiltryStale& f, int n, bool& widoczna);

// The date columns 12, 13 and 14: the date kind of the caption, the key of the column's date range, where
// the time of day comes from (0 none, 1 the first parameter, 2 the second) and the visibility.
bool PodajKolumneDaty(const TQORWykLadWTle_DokFiltryStale& f, int id, int& rodzaj, QString& klucz, int& czas,
                      bool& widoczna);
// The time source of a date column alone.
int PodajCzasKolumnyDaty(const TQORWykLadWTle_DokFiltryStale& f, int id);
bool CzyKolumnyDniReklamacji(const TQORWykLadWTle_DokFiltryStale& f);
// `podstawa`: 0 the term counts from Data, 1 from DataDod, 2 by the row's type.
bool CzyKolumnaDatyPlatnosci(const TQORWykLadWTle_DokFiltryStale& f, bool& widoczna, int* podstawa = nullptr);
bool CzyKolumnaFormyPlatnosci(const TQORWykLadWTle_DokFiltryStale& f, bool& widoczna);
bool CzyKolumnaTerminuPlatnosci(const TQORWykLadWTle_DokFiltryStale& f, bool& widoczna);
bool PodajKolumneKwoty(const TQORWykLadWTle_DokFiltryStale& f, int id, QString& naglowek, bool& widoczna);

bool PodajKolumneMagazynu(const TQORWykLadWTle_DokFiltryStale& f, int id, QString& naglowek, bool& widoczna);
bool PodajKolumneKontrahenta(const TQORWykLadWTle_DokFiltryStale& f, int id, QString& naglowek,
                             bool& widoczna);
bool PodajKolumneKasy(const TQORWykLadWTle_DokFiltryStale& f, int id, QString& naglowek, bool& widoczna);
// Whether the list offers a contractor filter, on the payer, with the contractor-list kind of its chooser.
bool PodajRodzajKontrahenta(const TQORWykLadWTle_DokFiltryStale& f, bool& platnik, int& rodzaj, bool& wielu);

// Price changes: amounts less their retail part.
bool CzyKwotyPomniejszoneOSzczegoly(const TQORWykLadWTle_DokFiltryStale& f);
// Corrections whose copy of the state before (the type given back) is subtracted.
bool PodajTypDokumentuPierwotnego(const TQORWykLadWTle_DokFiltryStale& f, int* typWczesniejszy = nullptr);
// Own documents with type 63 in the set: the type-64 ones following each add to its amounts.
bool CzyDoliczacDokumentyNastepne(const TQORWykLadWTle_DokFiltryStale& f);
