/*
 * Holds an ordered list of shops, each with a shown or hidden mark, and stores it under a name as
 * rows of the Konfig table: one row with the count and one for each shop. WczytajSklepy has to
 * fill the list first, because reading a group only reorders and marks shops already in it. Saving
 * deletes the group's rows and writes them anew. Listing the group names also moves groups still
 * kept in the user's settings into the table.
 */
#include "pricing/QORGrupaSklepow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/SzukanieKontrahentow.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QSettings>
#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace QORGrupaSklepow_detail
{

const QString Grupa = u"GrupySklepow"_s;
const QString ZnakiNazwy = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"_s;
constexpr int MaksDlugoscNazwy = 32;
// The index in a row name has five digits, and this limit on the count keeps it within them when a
// group is read.
constexpr int MaksWpisow = 99999;
constexpr int MaksWpisowRejestru = 10000;

// Both kinds of row name put six characters before the group name, `SCOUNT` here and `S` with five
// digits in NazwaWpisu. UsunGrupe relies on that to match both with one condition.
QString NazwaLicznika(const QString& nazwa)
{
    return u"SCOUNT"_s + nazwa;
}

// Index 7 of group `Mag` gives `S00007Mag`.
QString NazwaWpisu(int indeks, const QString& nazwa)
{
    return u'S' + QString::number(indeks).rightJustified(5, u'0') + nazwa;
}

// A missing row gives no value, which callers can tell from a row holding an empty text.
std::optional<QString> WartoscKonfiguracji(const TQORBazaDanych& baza, const QString& parNazwa)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(u"select ParWartosc from Konfig where ParGrupa = 'GrupySklepow' and ParNazwa = :Nazwa"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(parNazwa);
    q.Open();
    if (q.GetEof())
        return std::nullopt;
    return q.FieldByName(u"ParWartosc"_s).GetAsString();
}

void WstawWiersz(const TQORBazaDanych& baza, const QString& parNazwa, const QString& wartosc)
{
    baza.ExecSQL(
        u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc)\r\nvalues ('GrupySklepow', :Nazwa, :Wartosc)"_s,
        {{u"Nazwa"_s, parNazwa}, {u"Wartosc"_s, wartosc}});
}

// A registry value that holds an integer; none when it is missing or holds something else.
std::optional<int> LiczbaRejestru(const QSettings& s, const QString& klucz)
{
    if (!s.contains(klucz))
        return std::nullopt;
    bool ok = false;
    const int v = s.value(klucz).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace QORGrupaSklepow_detail

namespace gsk = QORGrupaSklepow_detail;

TQORGrupaSklepow::TQORGrupaSklepow(TDmQORWDWykazy* wykazy) : Wykazy(wykazy) {}

TQORGrupaSklepow::~TQORGrupaSklepow() = default;

// Starts the list afresh, so an order or marks set by an earlier group are lost. The list object
// is released before the barred shops are looked up.
void TQORGrupaSklepow::WczytajSklepy()
{
    Sklepy.clear();
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
        lista->UstawRodzajListy(6);
        lista->UstawPoleSortowania(u"NrSklepu"_s);
        lista->UstawKierunekSortowania(true);
        lista->Wczytaj();
        TKMQuery& q = *lista->Query;
        for (q.First(); !q.GetEof(); q.Next()) {
            TSklep s;
            s.SklepId = lista->PodajId();
            s.NrSklepu = q.FieldByName(u"NrSklepu"_s).GetAsInteger();
            s.Nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
            s.Skrot = q.FieldByName(u"Skrot"_s).GetAsString().trimmed();
            Sklepy.push_back(std::move(s));
        }
    }
    OdswiezNiedostepne();
}

void TQORGrupaSklepow::OdswiezNiedostepne()
{
    // Only users tied to warehouses are barred from shops; one without any warehouse then from every shop.
    if (Wykazy != nullptr)
        PobierzMagazynySklepow(Wykazy, Niedostepne, nullptr, false);
    else
        Niedostepne.Clear();
}

// The mark and the bar are kept apart: a barred shop does not count as chosen, yet its mark stays
// and is saved with the group.
bool TQORGrupaSklepow::CzyWybrany(const TSklep& sklep) const
{
    return sklep.Wyswietlany != 0 && !Niedostepne.Contains(sklep.SklepId);
}

int TQORGrupaSklepow::PodajLiczbeWybranych() const
{
    return int(
        std::count_if(Sklepy.begin(), Sklepy.end(), [this](const TSklep& s) { return CzyWybrany(s); }));
}

// `n` counts from 0 over chosen shops alone, as `n--` is reached only for those. With shop 4
// hidden and 7 and 9 chosen, n = 1 gives 9. A negative or too large `n` gives -1.
int TQORGrupaSklepow::PodajWybranySklep(int n) const
{
    if (n < 0)
        return -1;
    for (const TSklep& s : Sklepy)
        if (CzyWybrany(s) && n-- == 0)
            return s.SklepId;
    return -1;
}

// Shops before `pozycja` are already placed and the search starts at it, so an id repeated in a
// stored group is not found again and changes nothing. The found shop trades places with the one
// at `pozycja`: in 3, 5, 8 placing 8 first gives 8, 5, 3 and moves `pozycja` to 1.
bool TQORGrupaSklepow::UmiescSklep(int sklepId, bool pokazany, int& pozycja)
{
    for (int k = pozycja; k < int(Sklepy.size()); ++k) {
        if (Sklepy[k].SklepId != sklepId)
            continue;
        Sklepy[k].Wyswietlany = pokazany ? 1 : 0;
        if (k != pozycja)
            std::swap(Sklepy[k], Sklepy[pozycja]);
        ++pozycja;
        return true;
    }
    return false;
}

// True once one well-formed entry was read, even if its shop is no longer in the list. Shops the
// group does not name keep their mark and end up behind the placed ones.
bool TQORGrupaSklepow::WczytajGrupe(const QString& nazwa)
{
    const QString n = nazwa.trimmed();
    const TQORBazaDanych& baza = *Wykazy->Baza;
    // A missing, unreadable or negative count becomes 0, so the loop does not run and the group
    // counts as not read.
    const int ile = std::clamp(
        gsk::WartoscKonfiguracji(baza, gsk::NazwaLicznika(n)).value_or(QString()).trimmed().toInt(), 0,
        gsk::MaksWpisow);
    // `j` counts stored entries and `i` placed shops; they part when an entry names a shop that is
    // not in the list.
    int i = 0;
    int j = 0;
    // A malformed stored group is read up to its first bad entry, never raised on.
    for (; j < ile && i < int(Sklepy.size()); ++j) {
        const std::optional<QString> wartosc = gsk::WartoscKonfiguracji(baza, gsk::NazwaWpisu(j, n));
        if (!wartosc)
            break;
        const QString w = wartosc->trimmed();
        if (w.size() < 2)
            break;
        const QChar znak = w[0].toUpper();
        if (znak != u'H' && znak != u'S')
            break;
        bool ok = false;
        // `S12` shows shop 12 and `H12` hides it; `S` alone, `X12` or `S-3` ends the reading.
        const int id = w.mid(1).trimmed().toInt(&ok);
        if (!ok || id < 0)
            break;
        UmiescSklep(id, znak == u'S', i);
    }
    return j > 0;
}

// The old rows go first, since a longer earlier version would leave surplus ones behind. UsunGrupe
// opens its own transaction inside this one, so TQORTransakcja has to allow nesting.
void TQORGrupaSklepow::ZapiszGrupe(const QString& nazwa)
{
    const QString n = nazwa.trimmed();
    const TQORBazaDanych& baza = *Wykazy->Baza;
    TQORTransakcja transakcja(baza);
    UsunGrupe(Wykazy, n);
    gsk::WstawWiersz(baza, gsk::NazwaLicznika(n), QString::number(Sklepy.size()));
    for (int i = 0; i < int(Sklepy.size()); ++i)
        gsk::WstawWiersz(baza, gsk::NazwaWpisu(i, n),
                         (Sklepy[i].Wyswietlany != 0 ? u"S"_s : u"H"_s) + QString::number(Sklepy[i].SklepId));
    transakcja.Zatwierdz();
}

// For `Mag` the length must be 9 and the text from the seventh character on `Mag`, which fits
// `SCOUNTMag` and `S00007Mag` alike.
void TQORGrupaSklepow::UsunGrupe(TDmQORWDWykazy* wykazy, const QString& nazwa)
{
    const QString n = nazwa.trimmed();
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    // The name is compared as plain text, in its own letter case as the group is read by it, so neither an
    // underscore nor another case ever reaches another group's rows (the one engine's "like" ignores case).
    baza.ExecSQL(u"delete from Konfig where ParGrupa = 'GrupySklepow' and substr(ParNazwa, 1, 1) = 'S' "
                 "and length(ParNazwa) = :Dlugosc and substr(ParNazwa, 7) = :Nazwa"_s,
                 {{u"Dlugosc"_s, int(n.size()) + 6}, {u"Nazwa"_s, n}});
    transakcja.Zatwierdz();
}

QString TQORGrupaSklepow::KluczRejestru(TDmQORWDWykazy* wykazy)
{
    return u"GrupySklepow/"_s + Ustawienia::CzescKlucza(wykazy->Baza->GetNazwaBazy());
}

// Not a pure read: groups found in the user's settings are written to the table and removed from
// the settings on the way.
int TQORGrupaSklepow::PodajNazwyGrup(TDmQORWDWykazy* wykazy, QStringList& lista)
{
    lista.clear();
    {
        TKMQuery q;
        wykazy->Baza->PowiazQuery(q);
        q.SetForwardOnly(true);
        q.SetSQL(
            u"select ParNazwa from Konfig where ParGrupa = 'GrupySklepow' and ParNazwa like 'SCOUNT%'"_s);
        for (q.Open(); !q.GetEof(); q.Next()) {
            const QString p = q.FieldByName(u"ParNazwa"_s).GetAsString().trimmed();
            if (p.left(6).compare(u"SCOUNT"_s, Qt::CaseInsensitive) != 0)
                continue;
            QString nazwa = p.mid(6).trimmed();
            // A row with nothing usable after the prefix is passed over.
            if (PoprawNazweGrupy(nazwa))
                lista.append(nazwa);
        }
    }
    // The subkeys are copied and the settings object released before the loop, whose calls open
    // the settings themselves and delete from them.
    QStringList podklucze;
    {
        auto s = Ustawienia::Uzytkownika();
        s->beginGroup(KluczRejestru(wykazy));
        podklucze = s->childGroups();
    }
    if (podklucze.isEmpty())
        return int(lista.size());
    TQORGrupaSklepow robocza(wykazy);
    for (const QString& klucz : podklucze) {
        const QString k = klucz.trimmed();
        QString n = k;
        // A group already in the table under this name, in whatever letter case, wins; the one in
        // the settings is then just removed.
        if (PoprawNazweGrupy(n) && !lista.contains(n, Qt::CaseInsensitive)) {
            // Reloaded for each group, or the order and marks of the previous one would carry over
            // into the next. Reading uses the original key `k`, saving the corrected name `n`.
            robocza.WczytajSklepy();
            if (robocza.WczytajGrupeZRejestru(k)) {
                robocza.ZapiszGrupe(n);
                lista.append(n);
            }
        }
        // Each stored group is taken over at most once; one that cannot be is dropped.
        UsunGrupeZRejestru(wykazy, k);
    }
    return int(lista.size());
}

// Unlike WczytajGrupe, success here means that at least one shop is chosen afterwards, so a group
// with all its shops hidden or barred is not taken over.
bool TQORGrupaSklepow::WczytajGrupeZRejestru(const QString& nazwa)
{
    const QString k = nazwa.trimmed();
    if (k.isEmpty())
        return false;
    auto s = Ustawienia::Uzytkownika();
    s->beginGroup(KluczRejestru(Wykazy));
    if (s->childGroups().contains(k)) {
        s->beginGroup(k);
        const int ile =
            std::clamp(gsk::LiczbaRejestru(*s, u"IleSklepow"_s).value_or(0), 0, gsk::MaksWpisowRejestru);
        int i = 0;
        for (int j = 0; j < ile && i < int(Sklepy.size()); ++j) {
            const QString przedrostek = u"Sklep_"_s + QString::number(j);
            const std::optional<int> id = gsk::LiczbaRejestru(*s, przedrostek + u"_id"_s);
            const std::optional<int> pokazac = gsk::LiczbaRejestru(*s, przedrostek + u"_pokazac"_s);
            // An entry lacking either number ends the reading; shops placed before it stay placed.
            if (!id || !pokazac)
                break;
            UmiescSklep(*id, *pokazac != 0, i);
        }
    }
    return PodajLiczbeWybranych() > 0;
}

void TQORGrupaSklepow::UsunGrupeZRejestru(TDmQORWDWykazy* wykazy, const QString& nazwa)
{
    const QString k = nazwa.trimmed();
    // QSettings::remove with an empty key would clear the whole current group, and with it all
    // groups stored for this database.
    if (k.isEmpty())
        return;
    auto s = Ustawienia::Uzytkownika();
    s->beginGroup(KluczRejestru(wykazy));
    if (s->childGroups().contains(k))
        s->remove(k);
}

// Changes the name in place and returns false when nothing usable is left. NoPl runs before the
// filter, so the filter sees its result; the cut to 32 characters comes last.
bool TQORGrupaSklepow::PoprawNazweGrupy(QString& nazwa)
{
    nazwa = TxTools::DelAnyOtherChar(TxTools::NoPl(nazwa), gsk::ZnakiNazwy).trimmed();
    nazwa = nazwa.left(gsk::MaksDlugoscNazwy).trimmed();
    return !nazwa.isEmpty();
}
