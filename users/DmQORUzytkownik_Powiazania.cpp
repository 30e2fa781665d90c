/*
 * Holds which tills and warehouses a user is assigned to, as tables in memory that a card can edit
 * row by row. Each table is filled on first use by the accessors, changed in memory only, and
 * written by its save method, which does nothing if the table was never opened. Tills are saved by
 * replacing their links, warehouses by writing the difference from the state last read or saved.
 * That remembered state must therefore follow each save and be restored together with the rest of
 * the element.
 */
#include "config/DmQORWDWykazy.h"
#include "devices/DmQORListaKas.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORZapisPowiazan.h"
#include "platform/korvel/ZmianyZbioru.h"
#include "users/DmQORUzytkownik.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace DmQORUzytkownik_Powiazania_detail
{

// A till link stores the cashier number inside its kind: 1000 plus the number. Number 25 is saved
// as 1025, and 1000 means a till without a number of its own.
constexpr int PowiazanieKasa = 1000;
constexpr int PowiazanieKasaOstatnie = 1999;
constexpr int PowiazanieMagazyn = 2000;

// Any number outside 1 to 999 becomes 0. Without this, 1000 would give the kind 2000, which is the
// one for warehouses.
int NrKasjera(int numer)
{
    return numer >= 1 && numer <= 999 ? numer : 0;
}

} // namespace DmQORUzytkownik_Powiazania_detail

using namespace DmQORUzytkownik_Powiazania_detail;

// Besides checking the index this moves the table to that row, so callers may read or set fields
// straight after a true result. A closed table or an index out of range gives false.
bool TDmQORUzytkownik::Wiersz(TKMQuery& lista, int i)
{
    if (!lista.GetActive() || i < 0 || i >= lista.GetCount())
        return false;
    lista.SetPosition(i);
    return true;
}

// Collects the ids of rows whose flag is not zero. The loop ends when Wiersz refuses the index, so
// a closed table gives an empty set; an open one is left standing on its last row.
TMacSetOfIntegers TDmQORUzytkownik::Przydzielone(TKMQuery& lista, const QString& id, const QString& flaga)
{
    TMacSetOfIntegers wynik;
    for (int i = 0; Wiersz(lista, i); ++i)
        if (lista.FieldByName(flaga).GetAsInteger() != 0)
            wynik.Add(lista.FieldByName(id).GetAsInteger());
    return wynik;
}

void TDmQORUzytkownik::PoZapisie(int)
{
    // What was saved is what the next save compares with.
    if (DSMagUz->GetActive())
        MagazynyWczytane = Przydzielone(*DSMagUz, u"MUMagId"_s, u"MUPrzydzielony"_s);
    if (DSSklepOpiekun->GetActive())
        SklepyOpiekunaWczytane = Przydzielone(*DSSklepOpiekun, u"SOSklepId"_s, u"SOPrzydzielony"_s);
}

TDmQORElement::TPrzywrocenie TDmQORUzytkownik::ZapamietajStanZapisany()
{
    // The sets are copied at this moment, and the returned function puts them back along with the
    // base class state. It holds a pointer to this object and must not be called after the object
    // is gone.
    return [this, wiersz = TDmQORElement::ZapamietajStanZapisany(), magazyny = MagazynyWczytane,
            sklepy = SklepyOpiekunaWczytane, uprawnienia = UprawnieniaZapisane] {
        wiersz();
        UprawnieniaZapisane = uprawnienia;
        MagazynyWczytane = magazyny;
        SklepyOpiekunaWczytane = sklepy;
    };
}

// --- tills

void TDmQORUzytkownik::WczytajKasy()
{
    // An open table counts as loaded, so edits not yet saved survive repeated calls. After
    // ZamknijKasy the next call reads everything again.
    if (DSKasy->GetActive())
        return;
    DSKasy->Open();
    {
        auto kasy = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, Wykazy, 0);
        kasy->UstawPoleSortowania(u"Numer"_s);
        kasy->UstawKierunekSortowania(true);
        kasy->Wczytaj();
        for (int i = 0; i < kasy->PodajIlosc(); ++i) {
            kasy->UstawPozycje(i);
            DSKasy->Append();
            DSKasy->FieldByName(u"Przydzielony"_s).SetAsInteger(0);
            DSKasy->FieldByName(u"KasaId"_s).SetAsInteger(kasy->PodajId());
            DSKasy->FieldByName(u"RodzajKasy"_s)
                .SetAsInteger(kasy->Query->FieldByName(u"Rodzaj"_s).GetAsInteger());
            DSKasy->FieldByName(u"NrKasy"_s)
                .SetAsInteger(kasy->Query->FieldByName(u"Numer"_s).GetAsInteger());
            DSKasy->FieldByName(u"NazwaKasy"_s)
                .SetAsString(kasy->Query->FieldByName(u"Nazwa"_s).GetAsString());
            DSKasy->FieldByName(u"NrKasjeraDlaKasy"_s).SetAsInteger(0);
        }
    }
    // Runs last, because it looks for the tills among the rows just added.
    OznaczPrzydzieloneKasy();
}

void TDmQORUzytkownik::OznaczPrzydzieloneKasy()
{
    // A new user has no stored links, so all tills stay unassigned with number 0.
    if (CzyNowy())
        return;
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select RodzajPow, Id\r\nfrom %1\r\nwhere %2 = :Id\r\nand   RodzajPow >= :Od\r\n"
             "and   RodzajPow <= :Do\r\norder by %2, RodzajPow, Id"_s.arg(TabelaPowiazan(), KolumnaId()));
    q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
    q.ParamByName(u"Od"_s).SetAsInteger(PowiazanieKasa);
    q.ParamByName(u"Do"_s).SetAsInteger(PowiazanieKasaOstatnie);
    for (q.Open(); !q.GetEof(); q.Next()) {
        const int kasaId = q.FieldByName(u"Id"_s).GetAsInteger();
        for (int i = 0; i < DSKasy->GetCount(); ++i) {
            DSKasy->SetPosition(i);
            if (DSKasy->FieldByName(u"KasaId"_s).GetAsInteger() != kasaId)
                continue;
            // The first link of a till wins: a second one is an old leftover.
            if (DSKasy->FieldByName(u"Przydzielony"_s).GetAsInteger() == 0) {
                DSKasy->FieldByName(u"Przydzielony"_s).SetAsInteger(1);
                // Turns the kind back into a number: 1025 gives 25, and 1000 gives 0.
                DSKasy->FieldByName(u"NrKasjeraDlaKasy"_s)
                    .SetAsInteger(NrKasjera(q.FieldByName(u"RodzajPow"_s).GetAsInteger() - PowiazanieKasa));
            }
            break;
        }
    }
}

// The id comes as an argument and is used for all links written here. Tills that are not in the
// table keep their links, since each delete names one till.
void TDmQORUzytkownik::ZapiszKasy(int uzId)
{
    if (!DSKasy->GetActive())
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    const QString tabela = TabelaPowiazan(), klucz = KolumnaId();
    for (int i = 0; i < DSKasy->GetCount(); ++i) {
        DSKasy->SetPosition(i);
        const int kasaId = DSKasy->FieldByName(u"KasaId"_s).GetAsInteger();
        // The delete covers the whole range of kinds, because the old number is part of the kind.
        // When 25 changes to 30, the link 1025 has to go before 1030 is inserted, so this must be
        // queued first.
        baza.ExecSQLWKolejce(u"delete from %1\r\nwhere %2 = :Id\r\nand   RodzajPow >= :Od\r\n"
                             "and   RodzajPow <= :Do\r\nand   Id = :Kasa"_s.arg(tabela, klucz),
                             {{u"Id"_s, uzId},
                              {u"Od"_s, PowiazanieKasa},
                              {u"Do"_s, PowiazanieKasaOstatnie},
                              {u"Kasa"_s, kasaId}});
        if (DSKasy->FieldByName(u"Przydzielony"_s).GetAsInteger() != 0)
            baza.ExecSQLWKolejce(
                u"insert into %1 (%2, RodzajPow, Id)\r\nvalues (:Id, :Rodzaj, :Kasa)"_s.arg(tabela, klucz),
                {{u"Id"_s, uzId},
                 {u"Rodzaj"_s,
                  PowiazanieKasa + NrKasjera(DSKasy->FieldByName(u"NrKasjeraDlaKasy"_s).GetAsInteger())},
                 {u"Kasa"_s, kasaId}});
    }
}

int TDmQORUzytkownik::PodajIloscKas()
{
    WczytajKasy();
    return DSKasy->GetActive() ? DSKasy->GetCount() : 0;
}

bool TDmQORUzytkownik::CzyKasaPrzydzielona(int i)
{
    WczytajKasy();
    return Wiersz(*DSKasy, i) && DSKasy->FieldByName(u"Przydzielony"_s).GetAsInteger() != 0;
}

void TDmQORUzytkownik::UstawKasePrzydzielona(int i, bool przydzielona)
{
    WczytajKasy();
    // Only the flag changes, so the cashier number of a till taken away stays in the table and is
    // there again if the till is given back before a reload.
    if (Wiersz(*DSKasy, i))
        DSKasy->FieldByName(u"Przydzielony"_s).SetAsInteger(przydzielona ? 1 : 0);
}

int TDmQORUzytkownik::PodajIdKasy(int i)
{
    WczytajKasy();
    // Returns -1 when there is no such row; the other getters have their own fallback, such as
    // kind 1 or number 0.
    return Wiersz(*DSKasy, i) ? DSKasy->FieldByName(u"KasaId"_s).GetAsInteger() : -1;
}

int TDmQORUzytkownik::PodajRodzajKasy(int i)
{
    WczytajKasy();
    return Wiersz(*DSKasy, i) ? DSKasy->FieldByName(u"RodzajKasy"_s).GetAsInteger() : 1;
}

int TDmQORUzytkownik::PodajNrKasy(int i)
{
    WczytajKasy();
    return Wiersz(*DSKasy, i) ? DSKasy->FieldByName(u"NrKasy"_s).GetAsInteger() : 0;
}

QString TDmQORUzytkownik::PodajNazweKasy(int i)
{
    WczytajKasy();
    return Wiersz(*DSKasy, i) ? DSKasy->FieldByName(u"NazwaKasy"_s).GetAsString().trimmed() : QString();
}

int TDmQORUzytkownik::PodajNrKasjeraDlaKasy(int i)
{
    WczytajKasy();
    return Wiersz(*DSKasy, i) ? NrKasjera(DSKasy->FieldByName(u"NrKasjeraDlaKasy"_s).GetAsInteger()) : 0;
}

void TDmQORUzytkownik::UstawNrKasjeraDlaKasy(int i, int numer)
{
    WczytajKasy();
    // A number out of range is stored as 0 and raises no error.
    if (Wiersz(*DSKasy, i))
        DSKasy->FieldByName(u"NrKasjeraDlaKasy"_s).SetAsInteger(NrKasjera(numer));
}

void TDmQORUzytkownik::ZamknijKasy()
{
    // Drops changes not yet saved, and a save after this writes no tills until the table is loaded
    // again.
    DSKasy->Close();
}

// --- warehouses

void TDmQORUzytkownik::WczytajMagazyny()
{
    if (DSMagUz->GetActive())
        return;
    // Read before the table is filled, so each row gets its flag as it is added. For a new user
    // the list stays empty.
    QList<int> przydzielone;
    if (!CzyNowy())
        PodajBazeDanych()->WczytajPrzydzialUzytkownikaDoMagazynow(przydzielone, -1, PodajId());
    DSMagUz->Open();
    auto magazyny = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, Wykazy);
    magazyny->UstawPoleSortowania(u"Nazwa"_s);
    magazyny->UstawKierunekSortowania(true);
    magazyny->Wczytaj();
    for (int i = 0; i < magazyny->PodajIlosc(); ++i) {
        magazyny->UstawPozycje(i);
        const int magId = magazyny->PodajId();
        DSMagUz->Append();
        DSMagUz->FieldByName(u"MUMagId"_s).SetAsInteger(magId);
        DSMagUz->FieldByName(u"MUNazwa"_s)
            .SetAsString(magazyny->Query->FieldByName(u"Nazwa"_s).GetAsString());
        DSMagUz->FieldByName(u"MUPrzydzielony"_s).SetAsInteger(przydzielone.contains(magId) ? 1 : 0);
    }
    // This is the starting point ZapiszMagazyny compares with, so it has to be taken before any
    // edits.
    MagazynyWczytane = Przydzielone(*DSMagUz, u"MUMagId"_s, u"MUPrzydzielony"_s);
}

void TDmQORUzytkownik::ZapiszMagazyny(int uzId)
{
    // Nothing is written either when the lists say that users are not assigned to warehouses.
    if (!DSMagUz->GetActive() || !Wykazy || !Wykazy->CzyPrzydzialUzytkownikowDoMagazynow())
        return;
    // Only the warehouses the card took away or added: one another program gave the user since the read
    // stays.
    TQORZapisPowiazan(TabelaPowiazan(), KolumnaId(), u"Id"_s)
        .Zapisz(*PodajBazeDanych(), uzId, PowiazanieMagazyn,
                TZmianyZbioru(MagazynyWczytane, Przydzielone(*DSMagUz, u"MUMagId"_s, u"MUPrzydzielony"_s)));
}

int TDmQORUzytkownik::PodajIloscMagazynow()
{
    WczytajMagazyny();
    return DSMagUz->GetActive() ? DSMagUz->GetCount() : 0;
}

bool TDmQORUzytkownik::CzyMagazynPrzydzielony(int i)
{
    WczytajMagazyny();
    // Looking at a row moves the table's position, here as in the other accessors, so do not count
    // on it staying put between calls.
    return Wiersz(*DSMagUz, i) && DSMagUz->FieldByName(u"MUPrzydzielony"_s).GetAsInteger() != 0;
}

void TDmQORUzytkownik::UstawMagazynPrzydzielony(int i, bool przydzielony)
{
    WczytajMagazyny();
    if (Wiersz(*DSMagUz, i))
        DSMagUz->FieldByName(u"MUPrzydzielony"_s).SetAsInteger(przydzielony ? 1 : 0);
}

int TDmQORUzytkownik::PodajIdMagazynu(int i)
{
    WczytajMagazyny();
    return Wiersz(*DSMagUz, i) ? DSMagUz->FieldByName(u"MUMagId"_s).GetAsInteger() : -1;
}

QString TDmQORUzytkownik::PodajNazweMagazynu(int i)
{
    WczytajMagazyny();
    return Wiersz(*DSMagUz, i) ? DSMagUz->FieldByName(u"MUNazwa"_s).GetAsString().trimmed() : QString();
}

void TDmQORUzytkownik::ZamknijMagazyny()
{
    // MagazynyWczytane keeps its old value here; the next WczytajMagazyny replaces it.
    DSMagUz->Close();
}

void TDmQORUzytkownik::ZamknijSklepyOpiekuna()
{
    // Once closed, PoZapisie skips this table and SklepyOpiekunaWczytane stays as it was.
    DSSklepOpiekun->Close();
}
