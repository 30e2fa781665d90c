/*
 * Passes line links to and from the document's link buffer and rebuilds a parked document from it.
 * Without a buffer the link methods report failure or zero links, while reopening needs one
 * already in place. Reopening keeps what it needs of the loaded row, clears the id, then applies
 * the stored links over the fields.
 */
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentowRozliczanych.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/DokWBufPowiazania.h"
#include "documents/RegulyTypowDokumentu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

#include <QList>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

bool TDmQORDokument::DodajPowiazaniePozycji(int kolejnosc, int jakiePow, const QString& tekst, int id)
{
    if (!BuforPowiazan)
        return false;
    BuforPowiazan->DodajPowiazaniePozycji(kolejnosc, jakiePow, tekst, id);
    return true;
}

bool TDmQORDokument::PodajPowiazaniePozycji(int kolejnosc, int jakiePow, QString& tekst, int& id)
{
    tekst.clear();
    id = -1;
    int od = -1;
    int do_ = -1;
    // A line can have a range of links, but only the one at its start, od, is returned; on failure
    // the caller is left with an empty text and -1.
    if (!BuforPowiazan || !BuforPowiazan->PodajZakresPozycji(kolejnosc, jakiePow, od, do_))
        return false;
    tekst = BuforPowiazan->PodajParam(od);
    id = BuforPowiazan->PodajIdPowiazania(od);
    return true;
}

int TDmQORDokument::PodajPowiazaniaPozycji(int kolejnosc, int jakiePow, QStringList& teksty, QList<int>& idy)
{
    teksty.clear();
    idy.clear();
    if (!BuforPowiazan || kolejnosc < 0)
        return 0;
    return BuforPowiazan->PodajPowiazania(kolejnosc, jakiePow, teksty, idy);
}

// The parked row becomes a new document of its base type: a save inserts it with the ordinal, number,
// export marker, previous and settled documents and line kinds that parking set aside.
void TDmQORDokument::OtworzZaparkowany(int id, int typ)
{
    TQORDokWBufPowiazania& bufor = *BuforPowiazan;
    bufor.Wczytaj(Wykazy, id);
    // The parked id and number must be remembered here, before the id is cleared and UstawNrDok
    // overwrites the number.
    FZaparkowanyDokId = id;
    FZaparkowanyNrDok = Pole(pNrDok).GetAsString().trimmed();
    Query->FieldByName(PodajNazwePolaId()).SetNull();
    UstawTypDok(typ);
    int idPow = -1;
    QString tekst;
    if (bufor.PodajPowiazanieDokumentu(0, idPow, tekst))
        FKolejnyDoNadania = idPow;
    if (bufor.PodajPowiazanieDokumentu(1, idPow, tekst))
        UstawNrDok(tekst);
    // The call fills idPow before the chosen branch reads it. A missing link becomes 0 here and -1
    // for the previous document below.
    UstawEksportFK(bufor.PodajPowiazanieDokumentu(2, idPow, tekst) ? idPow : 0);
    UstawPoprzedniDokId(bufor.PodajPowiazanieDokumentu(3, idPow, tekst) ? idPow : -1);
    PodajDokumentyRozliczane()->WczytajZPowiazan(bufor);
    FPozycje = Utworz<TDmQORPozycjeDok>(nullptr, this, Wykazy);
    FPozycje->WczytajZBufora(id);
}
