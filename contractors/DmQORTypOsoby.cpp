/*
 * Edits one person type and its consent form as one element: the type's own fields live in Query,
 * the form in Zgody (order) and Wymagane (required ids). PoOtwarciu fills the form from FormZgod
 * and keeps copies, against which CzySaZmiany later tells whether it was touched. Dodaj and
 * Aktualizuj first run SprawdzPrzedZapisem, then write the type row, the form and the change log,
 * in that order. Whether the base is a head office or a shop decides who may impose types, stamp
 * consents and alter a taken-over type. Removing and restoring go a separate way, through
 * ZmienAktywnosc with its own transaction.
 */
#include "contractors/DmQORTypOsoby.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORTypOsoby_detail
{

constexpr int TabelaTypowOsob = 29;
// Codes for RejestrujZmiane. RejNarzucanie comes in addition to RejDodanie or RejZmiana, and only
// from the head office.
enum : int {
    RejDodanie = 260,
    RejUsuniecie = 261,
    RejPrzywrocenie = 262,
    RejZmiana = 263,
    RejNarzucanie = 264
};

// The consents on the form get a fresh stamp, so the shops take them again with the form.
const QString OznaczZgodyFormularza = u"update Zgoda set Zmiana = getdate()\r\n"
                                      "where ZgId in (select ZgId from FormZgod where TypOsId = :Id)\r\n"_s;

// Only the yes or no answer matters here, the shop number itself is dropped. Without wykazy the
// base does not count as a shop.
bool CzySklepBazy(const TDmQORWDWykazy* wykazy)
{
    int numer = 0;
    return wykazy != nullptr && wykazy->PodajNumerSklepu(numer, false);
}

} // namespace DmQORTypOsoby_detail

using namespace DmQORTypOsoby_detail;

// Centrala is settled once, at construction, while CzySklep asks Wykazy at each call.
TDmQORTypOsoby::TDmQORTypOsoby(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy), Centrala(wykazy != nullptr && wykazy->CzyCentrala(false))
{
    Query->GetFields().Add(u"TypOsId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Aktywny"_s, ftInteger);
    Query->GetFields().Add(u"Komentarz"_s, ftString);
    Query->GetFields().Add(u"Narzucac"_s, ftInteger);
    Query->GetFields().Add(u"CentrTypOsId"_s, ftInteger);
}

bool TDmQORTypOsoby::CzySklep() const
{
    return CzySklepBazy(Wykazy);
}

QString TDmQORTypOsoby::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORTypOsoby::UstawNazwa(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

QString TDmQORTypOsoby::PodajKomentarz()
{
    return Query->FieldByName(u"Komentarz"_s).GetAsString();
}

void TDmQORTypOsoby::UstawKomentarz(const QString& komentarz)
{
    Query->FieldByName(u"Komentarz"_s).SetAsString(komentarz.trimmed());
}

bool TDmQORTypOsoby::CzyAktywny()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

bool TDmQORTypOsoby::CzyNarzucac()
{
    return Centrala && Query->FieldByName(u"Narzucac"_s).GetAsInteger() != 0;
}

void TDmQORTypOsoby::UstawNarzucac(bool narzucac)
{
    if (Centrala)
        Query->FieldByName(u"Narzucac"_s).SetAsInteger(narzucac ? 1 : 0);
}

bool TDmQORTypOsoby::CzyZCentrali()
{
    return CzySklep() && !Query->FieldByName(u"CentrTypOsId"_s).GetIsNull();
}

// The index is the place in Zgody, so it goes stale after a move or a removal; the id does not.
int TDmQORTypOsoby::PodajIdZgody(int indeks) const
{
    return indeks >= 0 && indeks < PodajLiczbeZgod() ? Zgody[size_t(indeks)] : -1;
}

// The mark is looked up by consent id, not by place, so moving a consent needs no change in
// Wymagane.
bool TDmQORTypOsoby::CzyZgodaWymagana(int indeks) const
{
    return indeks >= 0 && indeks < PodajLiczbeZgod() && Wymagane.contains(Zgody[size_t(indeks)]);
}

int TDmQORTypOsoby::ZnajdzZgode(int id) const
{
    if (id < 0)
        return -1;
    const auto it = std::find(Zgody.begin(), Zgody.end(), id);
    return it == Zgody.end() ? -1 : int(it - Zgody.begin());
}

// A consent already on the form keeps its place and only its mark changes. With Zgody {7, 9},
// adding 9 as required returns 1 and marks it; adding 4 then appends it and returns 2.
int TDmQORTypOsoby::DodajZgode(int id, bool wymagana)
{
    if (id < 0)
        return -1;
    int indeks = ZnajdzZgode(id);
    if (indeks < 0) {
        Zgody.push_back(id);
        indeks = PodajLiczbeZgod() - 1;
    }
    if (wymagana)
        Wymagane.insert(id);
    else
        Wymagane.remove(id);
    return indeks;
}

void TDmQORTypOsoby::UsunZgode(int id)
{
    if (id < 0)
        return;
    const int indeks = ZnajdzZgode(id);
    if (indeks >= 0)
        Zgody.erase(Zgody.begin() + indeks);
    // A mark left behind would keep Wymagane different from WymaganeWczytane, so adding a required
    // consent and removing it again would still count as a change.
    Wymagane.remove(id);
}

bool TDmQORTypOsoby::PrzesunZgodeWyzej(int indeks)
{
    if (indeks < 1 || indeks >= PodajLiczbeZgod())
        return false;
    std::swap(Zgody[size_t(indeks)], Zgody[size_t(indeks - 1)]);
    return true;
}

// Moving a consent down is moving its successor up. For the last index the successor is out of
// range and for -1 it is index 0, and PrzesunZgodeWyzej refuses both.
bool TDmQORTypOsoby::PrzesunZgodeNizej(int indeks)
{
    return PrzesunZgodeWyzej(indeks + 1);
}

void TDmQORTypOsoby::WyczyscZgody()
{
    Zgody.clear();
    Wymagane.clear();
}

// Zgody is compared with its order, so a mere move counts as a change; Wymagane is a set, so the
// order of marking does not matter.
bool TDmQORTypOsoby::CzySaZmiany()
{
    if (Zgody != ZgodyWczytane || Wymagane != WymaganeWczytane)
        return true;
    return TDmQORElement::CzySaZmiany();
}

void TDmQORTypOsoby::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select TypOsId, Nazwa, Aktywny, Komentarz, Narzucac, CentrTypOsId\r\n"
                  "from TypOs where TypOsId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORTypOsoby::PoOtwarciu(bool nowy, int id)
{
    WyczyscZgody();
    if (nowy) {
        Query->FieldByName(u"Nazwa"_s).SetAsString(QString());
        Query->FieldByName(u"Aktywny"_s).SetAsInteger(1);
        // A new type starts as imposed at the head office and as not imposed elsewhere.
        Query->FieldByName(u"Narzucac"_s).SetAsInteger(Centrala ? 1 : 0);
    } else {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select ZgId, Wymagana from FormZgod where TypOsId = :Id\r\norder by Kolejnosc"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        for (; !q.GetEof(); q.Next()) {
            const int zgoda = q.FieldByName(u"ZgId"_s).GetAsInteger();
            // A row with a negative consent id is left out of memory. Aktualizuj treats such a
            // stored row as a difference, so the next save rewrites the form without it.
            if (zgoda < 0)
                continue;
            Zgody.push_back(zgoda);
            if (q.FieldByName(u"Wymagana"_s).GetAsInteger() != 0)
                Wymagane.insert(zgoda);
        }
    }
    // Copied after both branches, so a new type starts from an empty form and the first added
    // consent already shows as a change.
    ZgodyWczytane = Zgody;
    WymaganeWczytane = Wymagane;
}

// Throws on the first broken rule and writes nothing. A negative id stands for a type not stored
// yet, which skips the head office check and the exclusion of its own row.
void TDmQORTypOsoby::SprawdzPrzedZapisem(int id)
{
    const QString nazwa = PodajNazwa().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2970);
    TQORBazaDanych& baza = *PodajBazeDanych();
    // In a shop a type taken over from the head office may not be saved. The stored row is asked,
    // not the field in Query.
    if (id >= 0 && CzySklep()) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select CentrTypOsId from TypOs where TypOsId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        if (!q.IsEmpty() && !q.FieldByName(u"CentrTypOsId"_s).GetIsNull())
            throw EQORWDError(2973);
    }
    TKMQuery q;
    baza.PowiazQuery(q);
    // The search takes in inactive types too, so a removed type still holds its name.
    q.SetSQL(id >= 0 ? u"select TypOsId from TypOs where Nazwa = :Nazwa\r\nand TypOsId <> :Id"_s
                     : u"select TypOsId from TypOs where Nazwa = :Nazwa"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa);
    if (id >= 0)
        q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    if (!q.IsEmpty())
        throw EQORWDError(2971);
}

// Only inserts, so the type must have no form rows at this point: Dodaj calls it with a fresh id,
// Aktualizuj after deleting the old rows. Places are numbered from 1 without gaps, which the
// comparison in Aktualizuj relies on.
void TDmQORTypOsoby::WstawFormularz(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    for (size_t i = 0; i < Zgody.size(); ++i)
        baza.ExecSQL(u"insert into FormZgod (TypOsId, ZgId, Kolejnosc, Wymagana)\r\n"
                     "values (:Id, :ZgId, :Kolejnosc, :Wymagana)\r\n"_s,
                     {{u"Id"_s, id},
                      {u"ZgId"_s, Zgody[i]},
                      {u"Kolejnosc"_s, int(i) + 1},
                      {u"Wymagana"_s, Wymagane.contains(Zgody[i]) ? 1 : 0}});
}

int TDmQORTypOsoby::Dodaj()
{
    SprawdzPrzedZapisem(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int narzucac = Query->FieldByName(u"Narzucac"_s).GetAsInteger() != 0 ? 1 : 0;
    int id = -1;
    {
        // Held over both the insert and PobierzAutoId, so another thread taking the same lock
        // cannot insert in between and make this one read a foreign id.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        // A shop's insert leaves the imposing flag to its default: only the head office imposes.
        if (Centrala)
            baza.ExecSQL(
                u"insert into TypOs (Nazwa, Aktywny, Narzucac, Komentarz, Zmiana)\r\n"
                "values (:Nazwa, 1, :Narzucac, :Komentarz, getdate())"_s,
                {{u"Nazwa"_s, PodajNazwa()}, {u"Narzucac"_s, narzucac}, {u"Komentarz"_s, PodajKomentarz()}});
        else
            baza.ExecSQL(u"insert into TypOs (Nazwa, Aktywny, Komentarz, Zmiana)\r\n"
                         "values (:Nazwa, 1, :Komentarz, getdate())"_s,
                         {{u"Nazwa"_s, PodajNazwa()}, {u"Komentarz"_s, PodajKomentarz()}});
        id = baza.PobierzAutoId();
    }
    WstawFormularz(id);
    // Must follow WstawFormularz, because the statement finds the consents through the rows of
    // FormZgod.
    if (Centrala && !Zgody.empty())
        baza.ExecSQL(OznaczZgodyFormularza, {{u"Id"_s, id}});
    baza.RejestrujZmiane(RejDodanie, PodajNazwa(), TabelaTypowOsob, id, -1, QString());
    if (Centrala && narzucac != 0)
        baza.RejestrujZmiane(RejNarzucanie, QString::number(narzucac), TabelaTypowOsob, id, -1, QString());
    return id;
}

// Compares with the rows stored now, not with the copies taken at opening, and rewrites the form
// only when it differs. The type row gets a new Zmiana even when nothing differs.
void TDmQORTypOsoby::Aktualizuj(int id)
{
    SprawdzPrzedZapisem(id);
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int narzucac = Query->FieldByName(u"Narzucac"_s).GetAsInteger() != 0 ? 1 : 0;
    bool zmianaNarzucania = false;
    if (Centrala) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Narzucac from TypOs where TypOsId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        // Both sides are reduced to 0 or 1 first, so a stored 2 against a ticked box is no change.
        // Outside the head office the flag stays false and the column is left alone.
        zmianaNarzucania =
            !q.IsEmpty() && (q.FieldByName(u"Narzucac"_s).GetAsInteger() != 0 ? 1 : 0) != narzucac;
    }
    bool zmianaFormularza = false;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(
            u"select ZgId, Kolejnosc, Wymagana from FormZgod where TypOsId = :Id\r\norder by Kolejnosc"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        int ostatnia = 0;
        // The form is unchanged when each stored row stands in memory at Kolejnosc - 1 with the
        // same mark and the last Kolejnosc equals the count. Stored 7 and 9 against {7, 9, 4}:
        // both rows match, but 2 is not 3, so it changed. A gap in the numbering counts as a
        // change too.
        for (; !q.GetEof() && !zmianaFormularza; q.Next()) {
            const int zgoda = q.FieldByName(u"ZgId"_s).GetAsInteger();
            ostatnia = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
            const bool wymagana = q.FieldByName(u"Wymagana"_s).GetAsInteger() != 0;
            zmianaFormularza =
                zgoda < 0 || ZnajdzZgode(zgoda) != ostatnia - 1 || wymagana != Wymagane.contains(zgoda);
        }
        zmianaFormularza = zmianaFormularza || ostatnia != PodajLiczbeZgod();
    }
    QString sql = u"update TypOs set\r\n Nazwa = :Nazwa,\r\n Komentarz = :Komentarz,\r\n"_s;
    QVariantMap parametry{{u"Nazwa"_s, PodajNazwa()}, {u"Komentarz"_s, PodajKomentarz()}, {u"Id"_s, id}};
    if (zmianaNarzucania) {
        sql += u" Narzucac = :Narzucac,\r\n"_s;
        parametry.insert(u"Narzucac"_s, narzucac);
    }
    baza.ExecSQL(sql + u" Zmiana = getdate()\r\nwhere TypOsId = :Id"_s, parametry);
    if (zmianaFormularza) {
        // Before the delete the statement still sees the old rows, so consents about to leave the
        // form are stamped as well; the later run stamps those that are on it now.
        if (Centrala)
            baza.ExecSQL(OznaczZgodyFormularza, {{u"Id"_s, id}});
        baza.ExecSQL(u"delete from FormZgod where TypOsId = :Id\r\n"_s, {{u"Id"_s, id}});
        WstawFormularz(id);
    }
    if (Centrala && (zmianaFormularza || zmianaNarzucania))
        baza.ExecSQL(OznaczZgodyFormularza, {{u"Id"_s, id}});
    baza.RejestrujZmiane(RejZmiana, PodajNazwa(), TabelaTypowOsob, id, -1, QString());
    if (zmianaNarzucania)
        baza.RejestrujZmiane(RejNarzucanie, QString::number(narzucac), TabelaTypowOsob, id, -1, QString());
}

// Works on a stored type without opening an element. A missing type, or one already in the wanted
// state, ends it before anything is written or logged.
void TDmQORTypOsoby::ZmienAktywnosc(TDmQORWDWykazy* wykazy, int id, bool aktywny)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    bool maZgody = false;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        // PierwszaZgId is null when the type has no form, and then there is nothing to stamp.
        q.SetSQL(u"select Aktywny, CentrTypOsId,\r\n"
                 " (select ZgId from FormZgod where TypOsId = TypOs.TypOsId limit 1) as PierwszaZgId\r\n"
                 "from TypOs where TypOsId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        if (q.IsEmpty() || (q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0) == aktywny)
            return;
        // A shop may neither remove nor restore a type that came from the head office.
        if (CzySklepBazy(wykazy) && !q.FieldByName(u"CentrTypOsId"_s).GetIsNull())
            throw EQORWDError(2972);
        maZgody = !q.FieldByName(u"PierwszaZgId"_s).GetIsNull();
    }
    baza.ExecSQL(aktywny ? u"update TypOs set Aktywny = 1, Zmiana = getdate() where TypOsId = :Id"_s
                         : u"update TypOs set Aktywny = 0, Zmiana = getdate() where TypOsId = :Id"_s,
                 {{u"Id"_s, id}});
    baza.RejestrujZmiane(aktywny ? RejPrzywrocenie : RejUsuniecie, QString(), TabelaTypowOsob, id, -1,
                         QString());
    if (maZgody && wykazy->CzyCentrala(false))
        baza.ExecSQL(OznaczZgodyFormularza, {{u"Id"_s, id}});
    transakcja.Zatwierdz();
}

// Removal only clears Aktywny; the row and its form stay, which is what lets PrzywrocTypOsoby
// bring the type back.
void TDmQORTypOsoby::UsunTypOsoby(TDmQORWDWykazy* wykazy, int id)
{
    ZmienAktywnosc(wykazy, id, false);
}

void TDmQORTypOsoby::PrzywrocTypOsoby(TDmQORWDWykazy* wykazy, int id)
{
    ZmienAktywnosc(wykazy, id, true);
}
