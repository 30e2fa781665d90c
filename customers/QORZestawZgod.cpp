/*
 * Collects the consents that concern a person, merges in the decisions already recorded, and
 * records new grants, refusals and withdrawals as events. WczytajDlaTypowOsob has to come first
 * because it empties the set; WczytajStanZgod or ZaznaczUdzielone then sets which entries are
 * granted. Writing goes through TQORZdarzOs, which also updates the stored state of each consent.
 * The two free withdrawal functions build a set of their own and share one loop that differs only
 * in its filter and action number.
 */
#include "customers/QORZestawZgod.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORTypOsoby.h"
#include "customers/DmQORZgoda.h"
#include "customers/QORZdarzOs.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

using namespace Qt::StringLiterals;

namespace QORZestawZgod_detail
{

enum : int { AkcjaDecyzja = 101, AkcjaWycofanieNiewymaganej = 102, AkcjaWycofaniePrzyZapomnieniu = 112 };
// The form of a withdrawal the system makes by itself.
constexpr int FormaAutomatyczna = 9;

// Withdraws every granted entry that the filter accepts; true when one was.
template <class TFiltr>
bool Wycofaj(TDmQORWDWykazy* wykazy, int kontrId, const TQORZestawZgod& zestaw, int akcja, TFiltr filtr)
{
    // Spans all withdrawals of the loop; each Zapisz opens a further transaction object of its own
    // inside it.
    TQORTransakcja transakcja(*wykazy->Baza);
    TQORZdarzOs zdarzenie;
    bool wycofano = false;
    for (int i = 0; i < zestaw.PodajLiczbeZgod(); ++i) {
        const TQORCzyZgoda& z = *zestaw.PodajZgode(i);
        if (!z.Udzielona || !filtr(z))
            continue;
        zdarzenie.Inicjuj(kontrId);
        zdarzenie.Akcja = akcja;
        zdarzenie.ZgId = z.ZgId;
        zdarzenie.PodanyStatus = true;
        zdarzenie.NowyStatus = false;
        // Both callers have read the stored state, so this is the version recorded with the grant.
        // If it is empty, the update leaves the stored version untouched.
        zdarzenie.Wersja = z.Wersja;
        // No decision date is set here, yet the form still reaches the database, because only form
        // 0 without a date is turned into null.
        zdarzenie.FormaDec = FormaAutomatyczna;
        zdarzenie.Zapisz(wykazy);
        wycofano = true;
    }
    transakcja.Zatwierdz();
    return wycofano;
}

} // namespace QORZestawZgod_detail

const TQORCzyZgoda* TQORZestawZgod::PodajZgode(int indeks) const
{
    return indeks >= 0 && indeks < PodajLiczbeZgod() ? &Zgody[size_t(indeks)] : nullptr;
}

TQORCzyZgoda* TQORZestawZgod::PodajZgode(int indeks)
{
    return indeks >= 0 && indeks < PodajLiczbeZgod() ? &Zgody[size_t(indeks)] : nullptr;
}

int TQORZestawZgod::ZnajdzZgode(int zgId) const
{
    for (int i = 0; i < PodajLiczbeZgod(); ++i)
        if (Zgody[size_t(i)].ZgId == zgId)
            return i;
    return -1;
}

int TQORZestawZgod::DodajZgode(int zgId, const QString& wersja)
{
    if (ZnajdzZgode(zgId) >= 0)
        return -1;
    TQORCzyZgoda z;
    z.ZgId = zgId;
    z.Wersja = wersja;
    Zgody.push_back(z);
    // The index of the new entry, which both loading methods use at once to reach it.
    return PodajLiczbeZgod() - 1;
}

void TQORZestawZgod::WczytajDlaTypowOsob(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& typyOsob)
{
    Wyczysc();
    auto zgoda = TDmQORWDBase::Utworz<TDmQORZgoda>(nullptr, wykazy);
    auto typ = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, wykazy);
    for (int typOsId : typyOsob.Values()) {
        typ->Wczytaj(typOsId);
        for (int j = 0; j < typ->PodajLiczbeZgod(); ++j) {
            const int zgId = typ->PodajIdZgody(j);
            int indeks = ZnajdzZgode(zgId);
            if (indeks < 0) {
                // The consent's record is read only at its first appearance, so a consent shared
                // by several types is loaded once.
                zgoda->Wczytaj(zgId);
                indeks = DodajZgode(zgId, zgoda->PodajWersje().trimmed());
            }
            // The reference is taken only after DodajZgode, because push_back may move the entries
            // and leave an earlier reference dangling.
            TQORCzyZgoda& z = Zgody[size_t(indeks)];
            // Two types listing consent 5, of which one requires it, give a single entry with
            // Liczba 2 and Wymagana true; a later type that does not require it never resets the
            // flag.
            ++z.Liczba;
            if (typ->CzyZgodaWymagana(j))
                z.Wymagana = true;
        }
    }
}

void TQORZestawZgod::WczytajStanZgod(TDmQORWDWykazy* wykazy, int kontrId)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select ZgId, Status, Kiedy, Wersja, FormaDec, DataDec\r\nfrom StanZgody\r\n"
             "where KontrId = :KontrId\r\norder by KontrId, ZgId"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const int zgId = q.FieldByName(u"ZgId"_s).GetAsInteger();
        const bool udzielona = q.FieldByName(u"Status"_s).GetAsInteger() != 0;
        int indeks = ZnajdzZgode(zgId);
        if (indeks < 0) {
            // A refusal of a consent that has no entry is passed over. A grant gets an entry whose
            // Liczba stays 0, and this is how WycofajZgodyNiewymagane recognises it.
            if (!udzielona)
                continue;
            indeks = DodajZgode(zgId, QString());
        }
        TQORCzyZgoda& z = Zgody[size_t(indeks)];
        z.Wersja = q.FieldByName(u"Wersja"_s).GetAsString().trimmed();
        z.Udzielona = udzielona;
        z.Kiedy = q.FieldByName(u"Kiedy"_s).GetAsString().trimmed();
        z.FormaDec = q.FieldByName(u"FormaDec"_s).GetAsInteger();
        z.DataDec = q.FieldByName(u"DataDec"_s).GetAsDateTime();
    }
}

// Sets every entry anew, so one missing from the given ids becomes not granted. Ids without an
// entry have no effect.
void TQORZestawZgod::ZaznaczUdzielone(const TMacSetOfIntegers& zgody)
{
    for (TQORCzyZgoda& z : Zgody)
        z.Udzielona = zgody.Contains(z.ZgId);
}

// With entries 3 granted and 7 not granted, a given set {3, 7, 9} becomes {3, 9} without clearing,
// as 9 has no entry and is left alone, and {3} with clearing.
void TQORZestawZgod::PodajUdzielone(TMacSetOfIntegers& zgody, bool wyczysc) const
{
    if (wyczysc)
        zgody.Clear();
    for (const TQORCzyZgoda& z : Zgody)
        if (z.Udzielona)
            zgody.Add(z.ZgId);
        else if (!wyczysc)
            zgody.Remove(z.ZgId);
}

bool TQORZestawZgod::CzyBrakWymaganej() const
{
    for (const TQORCzyZgoda& z : Zgody)
        if (z.Wymagana && !z.Udzielona)
            return true;
    return false;
}

// Entries not granted are written as well, with status 0, so a refusal leaves an event just as a
// grant does. The set's FormaDec and DataDec are used here, not those of the single entries.
void TQORZestawZgod::ZapiszDecyzje(TDmQORWDWykazy* wykazy, int kontrId)
{
    TQORTransakcja transakcja(*wykazy->Baza);
    TQORZdarzOs zdarzenie;
    for (const TQORCzyZgoda& z : Zgody) {
        zdarzenie.Inicjuj(kontrId);
        zdarzenie.Akcja = QORZestawZgod_detail::AkcjaDecyzja;
        zdarzenie.ZgId = z.ZgId;
        zdarzenie.PodanyStatus = true;
        zdarzenie.NowyStatus = z.Udzielona;
        zdarzenie.Wersja = z.Wersja;
        zdarzenie.FormaDec = FormaDec;
        zdarzenie.DataDec = DataDec;
        zdarzenie.Zapisz(wykazy);
    }
    transakcja.Zatwierdz();
}

bool WycofajZgodyNiewymagane(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& typyOsob)
{
    TQORTransakcja transakcja(*wykazy->Baza);
    TQORZestawZgod zestaw;
    // The types must be loaded before the state: loading them clears the set, and their counts
    // separate the consents still listed from those with Liczba 0.
    zestaw.WczytajDlaTypowOsob(wykazy, typyOsob);
    zestaw.WczytajStanZgod(wykazy, kontrId);
    const bool wynik = QORZestawZgod_detail::Wycofaj(wykazy, kontrId, zestaw,
                                                     QORZestawZgod_detail::AkcjaWycofanieNiewymaganej,
                                                     [](const TQORCzyZgoda& z) { return z.Liczba == 0; });
    transakcja.Zatwierdz();
    return wynik;
}

bool WycofajWszystkieZgody(TDmQORWDWykazy* wykazy, int kontrId)
{
    TQORZestawZgod zestaw;
    // No person types are loaded, so the set holds nothing but granted consents, and the filter
    // can accept every one.
    zestaw.WczytajStanZgod(wykazy, kontrId);
    return QORZestawZgod_detail::Wycofaj(wykazy, kontrId, zestaw,
                                         QORZestawZgod_detail::AkcjaWycofaniePrzyZapomnieniu,
                                         [](const TQORCzyZgoda&) { return true; });
}
