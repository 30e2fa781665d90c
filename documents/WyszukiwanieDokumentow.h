#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;

// Reads and writes of one thing of a document without loading the document.

// Writes one text straight into TekstDok, in the caller's transaction or one of its own. True when the stored
// text changed; then Dok.Zmiana is stamped and, when asked, the change registered (406).
bool ZapiszTekstDokumentu(TDmQORWDWykazy* wykazy, int dokId, int znaczenie, const QString& tekst,
                          bool rejestrujZmiane);
// A text of an own document (sklepId -1) or of a shop's copy; false when there is no row.
bool WczytajTekstDokumentu(TDmQORWDWykazy* wykazy, int sklepId, int dokId, int znaczenie, QString& tekst);

// The shop's copy a pointer document stands for, with its contractor and payer; -1 for what is not known.
struct TReplikaDokumentu {
    int SklepId = -1;
    int SklepDokId = -1;
    int SklepKontrId = -1;
    int KontrId = -1;
    int SklepPlatnikId = -1;
    int PlatnikId = -1;
};
// False without a copy, or EQORWDError 2044 when `wymagana`.
bool ZnajdzRepliceDokumentu(TDmQORWDWykazy* wykazy, TReplikaDokumentu& replika, int dokId, bool wymagana);

// Splits "date;text", the form a shop document keeps its head-office invoice in; false, with the outputs
// untouched, without ";" or a date before it.
bool RozbierzDateITekst(TDateTime& data, QString& tekst, const QString& wejscie);

// The pre-correction document (35, 38) of a correction, and the correction (34, 37) of a pre-correction
// document; the lowest id when several are linked, -1 when none. Shop document ids for a shop (sklepId >= 0).
int PodajOryginalKorekty(TDmQORWDWykazy* wykazy, bool tylkoAktywne, int sklepId, int dokId);
int PodajKorekteOryginalu(TDmQORWDWykazy* wykazy, bool tylkoAktywne, int sklepId, int dokId);
