#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// Rules that answer a question about a document from its type code and options alone, so that a list row or
// a lot movement can ask them without loading the document.

// The base type of a stored TypDok: the parked marker (10000) removed, anything outside 1..999 read as 999.
// True when the marker was set.
bool RozdzielTypDokumentu(int wartosc, int& typ);
// The stored value of a type value: its bare code, plus the parked marker when `bufor` is exactly 1.
int PolaczTypDokumentu(int bufor, int wartosc);
// The invoice types 31..40 as "31, 32, ...", for "TypDok in (...)".
QString ListaTypowFaktur();
// Types searched when a person's data are erased.
bool CzyTypDokumentuDoCzyszczeniaDanych(int typ);
// Types whose lists offer the edit lock: every value but 13, 14, 17, 19 and 21.
bool CzyTypDokumentuZBlokadaEdycji(int typ);
// Types whose contractor discount may turn into a mark-up.
bool CzyTypDokumentuZNarzutem(int typ);
// Invoice kinds 3..5 of supplier invoices (Opcja1 limited to 0..7).
bool CzyRodzajFaktury3Do5(int rodzaj);
bool CzyRodzajFakturyInnyNiz3Do5(int rodzaj);
// Option 3 of an internal invoice: false only for 0 and 2, true choosing the corrective number series.
bool CzyWariantKorekty(int wartosc);
// Types a user may save into the closed accounting period anyway.
bool CzyTypDozwolonyWOkresieZamknietym(int typ);
// The types for which the right to edit the closed period counts while FIFO prices are warehouse prices.
bool CzyTypDozwolonyPrzyRozliczeniuFifo(int typ);

// The kind of lot movement a document makes, 0..18; 0 is none.
int PodajRodzajRuchuPartii(int typ, int opcja1, int opcja4);
// The right a user needs for the type (16 lets into every type); for type 8 either right 30 or 27 will do.
int PodajUprawnienieTypuDokumentu(int typ, int opcja1);
bool CzyUprawnionyDoTypuDokumentu(TDmQORWDWykazy* wykazy, int typ, int opcja1);
// True when the date lies on or before the end of the closed period. `mozeNadpisac` tells whether the
// user may still save there. `odczytajPonownie` reads the stored end again and refreshes the parameter.
bool SprawdzOkresZamkniety(TDmQORWDWykazy* wykazy, bool& mozeNadpisac, bool odczytajPonownie, TDateTime data);
// The earliest receipt day an invoice issued on the day may cover.
TDateTime PodajNajwczesniejszaDateParagonuDoFaktury(TDateTime data);
// Adds the text meanings that hold copies of the contractor's (or the payer's) data.
void PodajZnaczeniaDanychKontrahenta(TMacSetOfIntegers& znaczenia, bool platnik);
// Appends a register marking, ";" between markings.
void DopiszOznaczenie(QString& lista, const QString& kod);
