#pragma once

#include "platform/korvel/dtTools.h"

#include <QSet>
#include <QVariantList>

class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TMSqlPolaczenie;

// The goods a contractor receives, supplies or produces, kept both as link rows and as the contractor's
// role flags, and the suppliers head office imposes on goods in its shops. Each writer works in a
// transaction of its own unless the caller has one open; changed goods and contractors are stamped so
// that the change travels to shops and tills.

int PobierzTowaryOdbiorcy(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary);
void DodajTowarOdbiorcy(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary);
void UsunTowarOdbiorcy(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary);

int PobierzTowaryDostawcy(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary);
// With `dokId` above 0 the purchase price is that of the document's last line of the goods (null when
// the document has none), else the goods' record price.
void DodajTowarDostawcy(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary, int dokId);
void UsunTowarDostawcy(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary);
// For a goods item's save, which has just written the goods row (stamping it) and read its supplier links in
// its transaction: links the goods item to the supplier, or drops the link, as DodajTowarDostawcy and
// UsunTowarDostawcy do, without stamping the goods row once more. With `linkiZnane` the links read are all
// there are (no other session can add or drop one of them meanwhile) and the link is not looked up again.
void DodajDostawceZapisywanegoTowaru(TDmQORWDWykazy* wykazy, int kontrId, int towId, bool linkiZnane);
void UsunDostawceZapisywanegoTowaru(TDmQORWDWykazy* wykazy, int kontrId, int towId, bool linkiZnane);

// The contractors a link write stamped in the open transaction of a connection, for a run that links goods
// to the same suppliers record after record (an import's batch). While one is in force on a thread (a
// TWZasiegu of it lives there), a link written to a contractor stamped in the same transaction stamps it no
// more: no other session writes the row before the commit, and every write of the contractor's row stamps it
// with the time of its own. Any rollback (to a savepoint too) may have undone a stamp: what was kept goes.
class TStempleKontrahentow
{
public:
    class TWZasiegu
    {
    public:
        explicit TWZasiegu(TStempleKontrahentow& stemple);
        ~TWZasiegu();
        TWZasiegu(const TWZasiegu&) = delete;
        TWZasiegu& operator=(const TWZasiegu&) = delete;

    private:
        TStempleKontrahentow* FPoprzednie;
    };
    // Whether the contractor was stamped in the open transaction; false outside one.
    bool Ostemplowany(TMSqlPolaczenie& polaczenie, int kontrId);
    void Zapamietaj(TMSqlPolaczenie& polaczenie, int kontrId);

private:
    // True when what is kept belongs to the connection's open transaction; it is dropped when not.
    bool Aktualne(TMSqlPolaczenie& polaczenie);
    const TMSqlPolaczenie* FPolaczenie = nullptr;
    quint64 FTransakcja = 0;
    QSet<int> FKontrahenci;
};

// False when there is no such contractor (nothing is written then).
bool OznaczKontrahentaJakoProducenta(TDmQORWDWykazy* wykazy, int kontrId);
// The producer and supplier flags of the contractors of `idy` (as ints) read for them all at once, into the
// connection's read buffer of a run: the look-ups of those flags then find them there.
void CzytajRoleZawczasu(TDmQORWDWykazy* wykazy, const QVariantList& idy);
int PobierzTowaryProducenta(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary,
                            bool* jestProducentem = nullptr);
void UstawProducentaTowaru(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary);
void UsunProducentaTowaru(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary);

int PobierzTowaryZablokowaneUDostawcy(int sklepId, TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary);
void NarzucDostawceTowarom(int sklepId, TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary);
// With `zdejmijBlokade` the shop's block of a goods is lifted once no imposed supplier is left on it.
void UsunNarzuconegoDostawce(int sklepId, TDmQORWDWykazy* wykazy, int kontrId, bool zdejmijBlokade,
                             const TMacSetOfIntegers& towary);
int PobierzTowaryZBlokadaDostawcow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary,
                                   const TMacSetOfIntegers* filtr = nullptr);
int PobierzTowaryDostepneDlaDostawcy(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary);
int PobierzTowaryDostawcow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& dostawcy, TMacSetOfIntegers& towary);
int PobierzTowaryDostawcyZeSklepu(int sklepId, TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary);
int PobierzTowaryDostawcyZeSklepow(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary);
int PobierzTowaryZKontraktowKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary,
                                        TDateTime data);
