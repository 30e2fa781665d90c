#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <memory>
#include <vector>

class TDmQORWDWykazy;

// A code under which an outside subsystem knows a goods item, with the pack it comes in under that code
// and the last document that used it.
struct TQORSubsys {
    QString KodSubsys;
    bool Domyslny = false;
    TDateTime DataDok;
    QString NrDok;
    QString KodZgrzewki;
    double IleWZgrzewce = 1;
};
// Kept in code order, each code once, at most one default.
using TListaSubsys = std::vector<std::unique_ptr<TQORSubsys>>;

int PodajLiczbeSubsys(const TListaSubsys* lista);
TQORSubsys* PodajSubsys(const TListaSubsys* lista, int i);
// Codes compare trimmed, letter case ignored.
int ZnajdzSubsys(const TListaSubsys& lista, const QString& kod);
// The index of the new entry in code order; -1 for an empty code or one already there. The first entry
// becomes the default.
int DodajSubsys(TListaSubsys& lista, const QString& kod);
// A removed default passes to the entry then at its place, or to the last one.
void UsunSubsys(TListaSubsys& lista, int i);
int PodajIndeksDomyslnegoSubsys(const TListaSubsys& lista);
// An index that names no entry makes the first one the default.
void UstawDomyslnySubsys(TListaSubsys& lista, int i);
// Without a pack code, or for a quantity of 0 or less, the quantity is 1.
void UstawZgrzewke(TQORSubsys& s, const QString& kod, double ilosc);
QString PodajKodZgrzewki(const TQORSubsys& s);
double PodajIleWZgrzewce(const TQORSubsys& s);
bool CzySubsysRowne(const TQORSubsys& a, const TQORSubsys& b);
bool CzyListySubsysRowne(const TListaSubsys* a, const TListaSubsys* b);
void KopiujListeSubsys(TListaSubsys* cel, const TListaSubsys* zrodlo);
void WyczyscListeSubsys(TListaSubsys& lista);
int WczytajSubsys(TDmQORWDWykazy* wykazy, TListaSubsys& lista, int towId);
// The read of WczytajSubsys (:TowId).
const QString& TekstSubsysTowaru();
// Writes the goods' codes: a shop writes only which is the default; elsewhere changed codes are updated,
// codes no longer in the list detached and new ones attached. A new code held by another active goods
// raises 2957, except under program 25, which takes it over, and in a shop under program 6, which writes
// its codes without detaching any and keeps a stored default.
void ZapiszSubsys(TDmQORWDWykazy* wykazy, const TListaSubsys& lista, int towId);

struct TTowarSubsys {
    int TowId = -1;
    bool Aktywny = false;
    TQORSubsys Dane;
};
// False when no goods nor any row has the code.
bool ZnajdzTowarPoKodzieSubsys(TDmQORWDWykazy* wykazy, const QString& kod, TTowarSubsys& wynik);

// The one-line text of a code on a document line: code;second code;thousandths of the quantity;hundredths
// of the value. Empty for an empty code.
QString TekstKoduSubsys(const QString& kod, const QString& kod2, double ilosc, double wartosc);
// Reads what TekstKoduSubsys wrote, as far as its fields go; false when the code is empty.
bool OdczytajTekstKoduSubsys(const QString& tekst, QString& kod, QString& kod2, double& ilosc,
                             double& wartosc);
