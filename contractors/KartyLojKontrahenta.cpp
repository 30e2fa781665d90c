/*
 * Counts and cancels loyalty cards, switches contractors between inactive and active, and finds a
 * contractor from a card code. Counting and the cancelling done straight in the tables both load
 * cards through `Karty` and compare the end given by `KoniecWaznosci` in whole minutes.
 * Deactivation hands each account to the loyalty-account service inside one transaction, which
 * also clears the active flag and registers the change; reactivation runs in its own transaction
 * and leaves the cards alone. The search by code has its own query and ranks the rows with
 * `Porownaj`, keeping the best. No state is kept between calls.
 */
#include "contractors/KartyLojKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/UslugiKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPrzerwanie.h"
#include "platform/qordb/QORTransakcja.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace KartyLojKontrahenta_detail
{

// Whole minutes since day 0, so that moments of one minute compare equal.
qint64 Minuta(TDateTime t)
{
    // A time is a fraction of a day, so a whole minute may come out as 1438.9999999 after the
    // multiplication. The small addition keeps `floor` from dropping it to the minute before.
    return qint64(std::floor(t.Value() * 1440.0 + 1e-6));
}

// A null `Uniewazniono` means no cancellation and a null `WaznaDo` no last day.
struct TKarta {
    int KartaId;
    int KontoId;
    TDateTime Uniewazniono;
    TDateTime WaznaDo;
};

// The moment the card stops being valid: the earlier of its cancellation and 23:59 of its valid-to day;
// zero when it never ends.
TDateTime KoniecWaznosci(const TKarta& k)
{
    // Null is tested before 23:59 is added, since the sum would no longer be null and an
    // open-ended card would seem to have ended long ago. `Date()` drops any time stored with the
    // day.
    const TDateTime koniecDnia =
        k.WaznaDo.IsNull() ? TDateTime() : k.WaznaDo.Date() + TDateTime::EncodeTime(23, 59, 0).Value();
    if (k.Uniewazniono.IsNull())
        return koniecDnia;
    if (koniecDnia.IsNull())
        return k.Uniewazniono;
    // Valid to 10 March but cancelled on 5 March at 14:20 gives 5 March 14:20; cancelled on 12
    // March gives 10 March 23:59.
    return k.Uniewazniono.Value() < koniecDnia.Value() ? k.Uniewazniono : koniecDnia;
}

// The cards of the contractor's accounts (only the active accounts when asked), or of one account.
QList<TKarta> Karty(const TQORBazaDanych& baza, const QString& warunek, int id)
{
    // `warunek` goes into the SQL as it stands, so it must be fixed text that uses the aliases KO
    // or KL and contains the parameter `:Id`. The rows are copied to a list, which lets a caller
    // update KartaLoj while going through them.
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select KL.KartaId, KL.KontoId, KL.Uniewazniono, KL.WaznaDo\r\n"
             "from KontoLoj KO join KartaLoj KL on KL.KontoId = KO.KontoId\r\n"
             "where "_s + warunek + u"\r\norder by KL.KontoId, KL.KartaId"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    QList<TKarta> karty;
    for (q.First(); !q.GetEof(); q.Next())
        karty.append({q.FieldByName(u"KartaId"_s).GetAsInteger(), q.FieldByName(u"KontoId"_s).GetAsInteger(),
                      q.FieldByName(u"Uniewazniono"_s).GetAsDateTime(), q.FieldByName(u"WaznaDo"_s).GetAsDateTime()});
    return karty;
}

} // namespace KartyLojKontrahenta_detail

bool PoliczKartyLojKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, int& liczbaKart, int& liczbaWaznych)
{
    namespace d = KartyLojKontrahenta_detail;
    // Both counts are cleared first, so they read 0 when the function returns false. An active
    // account without cards still gives true, with 0 and 0.
    liczbaKart = 0;
    liczbaWaznych = 0;
    const TQORBazaDanych& baza = *wykazy->Baza;
    TKMQuery konta;
    baza.PowiazQuery(konta);
    konta.SetSQL(u"select KontoId from KontoLoj where Aktywne <> 0 and KontrId = :KontrId"_s);
    konta.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    konta.Open();
    if (konta.IsEmpty())
        return false;
    const qint64 teraz = d::Minuta(baza.PobierzCzasSerwera());
    for (const d::TKarta& karta : d::Karty(baza, u"KO.KontrId = :Id and KO.Aktywne <> 0"_s, kontrId)) {
        ++liczbaKart;
        const TDateTime koniec = d::KoniecWaznosci(karta);
        // A card still counts in the minute it ends: an end of 14:20 is valid at 14:20:40.
        // `WaznaOd` is not looked at, so a card whose validity starts later counts too.
        if (koniec.IsNull() || d::Minuta(koniec) >= teraz)
            ++liczbaWaznych;
    }
    return true;
}

void DezaktywujKontrahenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    // Read once, so that all the accounts are given the same moment of cancellation.
    const TDateTime teraz = baza.PobierzCzasSerwera();
    QList<int> konta;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        // Inactive accounts are included, unlike in the count. The ids are collected first, so
        // this query is gone before the service is called.
        q.SetSQL(u"select KontoId from KontoLoj where KontrId = :KontrId order by KontoId"_s);
        q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
        for (q.Open(); !q.GetEof(); q.Next())
            konta.append(q.FieldByName(u"KontoId"_s).GetAsInteger());
    }
    for (int kontoId : konta)
        TUslugiKontrahenta::Biezace().KontaLojalnosciowe->UniewaznijWazneKarty(wykazy, kontoId, teraz);
    baza.ExecSQL(u"update Kontrahent set Aktywny = 0, Zmiana = getdate() where KontrId = :KontrId"_s,
                 {{u"KontrId"_s, kontrId}});
    baza.RejestrujZmiane(302, QString(), TDmQORKontrahent::TabelaZmian, kontrId, -1, QString());
    // The cards, the contractor's flag and the change note are committed together; an exception in
    // any earlier step leaves this line unreached.
    transakcja.Zatwierdz();
}

// Opens no transaction itself, so the card updates and the account's stamp belong together only
// within the caller's. Returns whether any card was cancelled.
bool UniewaznijWazneKartyWTabeli(TDmQORWDWykazy* wykazy, int kontoId, TDateTime teraz)
{
    namespace d = KartyLojKontrahenta_detail;
    const TQORBazaDanych& baza = *wykazy->Baza;
    bool zmienione = false;
    for (const d::TKarta& karta : d::Karty(baza, u"KO.KontoId = :Id"_s, kontoId)) {
        const TDateTime koniec = d::KoniecWaznosci(karta);
        // A card ending in the current minute is skipped, so a second call with the same `teraz`
        // finds nothing to cancel. A cancellation set for a later time is overwritten with
        // `teraz`.
        if (!koniec.IsNull() && d::Minuta(koniec) <= d::Minuta(teraz))
            continue;
        baza.ExecSQL(u"update KartaLoj set Uniewazniono = :Teraz where KartaId = :KartaId"_s,
                     {{u"Teraz"_s, teraz.ToQDateTime()}, {u"KartaId"_s, karta.KartaId}});
        zmienione = true;
    }
    if (zmienione)
        baza.ExecSQL(u"update KontoLoj set Zmiana = getdate() where KontoId = :KontoId"_s,
                     {{u"KontoId"_s, kontoId}});
    return zmienione;
}

void AktywujKontrahenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    bool osoba = false, zapomniana = false, nieaktywny = false;
    PobierzOsobeIAktywnoscKontrahenta(wykazy, kontrId, -1, osoba, zapomniana, nieaktywny);
    // The list's row may predate the erasure: the restore ends there, as a stop that says nothing, so the
    // window does not go on as though the contractor were back.
    if (zapomniana)
        throw EQORPrzerwanie();
    baza.ExecSQL(u"update Kontrahent set Aktywny = 1, Zmiana = getdate() where KontrId = :KontrId"_s,
                 {{u"KontrId"_s, kontrId}});
    baza.RejestrujZmiane(303, QString(), TDmQORKontrahent::TabelaZmian, kontrId, -1, QString());
    transakcja.Zatwierdz();
}

namespace KartyLojKontrahenta_detail
{

// One row of the search with its ranking keys. `WaznaDo` here stays null for an open-ended card,
// while `Karta.WaznaDo` carries the substitute date meant for the caller.
struct TKandydat {
    int KontrId;
    bool Preferowany;
    TDateTime WaznaOd, WaznaDo, Uniewazniono;
    bool Niezuniewazniona;
    TKartaLojKontrahenta Karta;
};

// Positive when a is later; zero counts as the latest of all.
int PorownajZZeremNajpozniej(qint64 a, bool aZero, qint64 b, bool bZero)
{
    // The null flags are passed separately because a null date turns into a low number and would
    // rank as the earliest. Only a null gives 1, only b null gives -1, both null give 0.
    if (aZero || bZero)
        return int(aZero) - int(bZero);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Positive when the row beats the chosen card, negative when the chosen card stays; the first rule that
// tells them apart decides.
int Porownaj(const TKandydat& w, const TKandydat& z)
{
    // Being uncancelled outranks preference: a cancelled card of the preferred contractor loses to
    // an uncancelled card of another.
    if (w.Niezuniewazniona != z.Niezuniewazniona)
        return w.Niezuniewazniona ? 1 : -1;
    if (w.Preferowany != z.Preferowany)
        return w.Preferowany ? 1 : -1;
    if (int r = PorownajZZeremNajpozniej(Minuta(w.Uniewazniono), w.Uniewazniono.IsNull(), Minuta(z.Uniewazniono),
                                         z.Uniewazniono.IsNull()))
        return r;
    if (int r = PorownajZZeremNajpozniej(qint64(w.WaznaDo.Date().Value()), w.WaznaDo.IsNull(),
                                         qint64(z.WaznaDo.Date().Value()), z.WaznaDo.IsNull()))
        return r;
    // The last rule favours the later start day; 0 means that no rule separates the two cards.
    const double od = w.WaznaOd.Date().Value() - z.WaznaOd.Date().Value();
    return od > 0 ? 1 : (od < 0 ? -1 : 0);
}

} // namespace KartyLojKontrahenta_detail

int ZnajdzKontrahentaPoKarcieLoj(TDmQORWDWykazy* wykazy, const QString& kodKarty, int preferowany, int pominiety,
                                 TKartaLojKontrahenta& karta)
{
    namespace d = KartyLojKontrahenta_detail;
    karta = {};
    QString kod = kodKarty;
    // The length is measured before trimming. " 000123 " has 8 characters and becomes "123", while
    // a 13-character code is searched for unchanged, leading zeros included. The second trim
    // removes blanks that followed the zeros.
    if (kod.size() < 13) {
        kod = kod.trimmed();
        qsizetype zera = 0;
        while (zera < kod.size() && kod[zera] == u'0')
            ++zera;
        kod = kod.mid(zera).trimmed();
    }
    // Taken from `TDateTime::Now()`, not from `PobierzCzasSerwera`, and read once for both the
    // query and the cancellation test.
    const TDateTime teraz = TDateTime::Now();
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // A card is valid through the whole of its valid-to day.
    q.SetSQL(u"select K.KontrId, K.Nazwa, K.NrAnalityki,\r\n"
             " KL.KontoId, KL.WaznaOd, KL.WaznaDo, KL.Uniewazniono, KL.TypKarty,\r\n"
             " KO.TypKonta\r\n"
             "from KartaLoj KL, KontoLoj KO, Kontrahent K\r\n"
             "where KL.KodKarty = :Kod\r\n"
             "and   KL.KontoId = KO.KontoId and KO.Aktywne <> 0\r\n"
             "and   KO.KontrId = K.KontrId and K.Aktywny <> 0\r\n"
             "and (KL.WaznaDo >= :Dzis\r\n"
             "  or KL.WaznaDo is null)\r\n"
             "and (KL.WaznaOd <= :Teraz\r\n"
             "  or KL.WaznaOd is null)\r\n"_s +
             (pominiety >= 0 ? u"and   K.KontrId <> :Pominiety\r\n"_s : QString()) +
             u"order by K.Aktywny, K.KontrId"_s);
    q.ParamByName(u"Kod"_s).SetAsString(kod);
    // Midnight of today, because a card whose last day is stored as today 00:00 would fail a
    // comparison with the current time from the first minutes of the day.
    q.ParamByName(u"Dzis"_s).SetAsDateTime(teraz.Date());
    q.ParamByName(u"Teraz"_s).SetAsDateTime(teraz);
    // Set under the same condition that adds the clause to the SQL; a negative `pominiety`
    // excludes nobody.
    if (pominiety >= 0)
        q.ParamByName(u"Pominiety"_s).SetAsInteger(pominiety);
    q.Open();
    std::optional<d::TKandydat> wybrany;
    for (q.First(); !q.GetEof(); q.Next()) {
        d::TKandydat w;
        w.KontrId = q.FieldByName(u"KontrId"_s).GetAsInteger();
        w.Preferowany = preferowany >= 0 && preferowany == w.KontrId;
        w.WaznaOd = q.FieldByName(u"WaznaOd"_s).GetAsDateTime().Date();
        w.WaznaDo = q.FieldByName(u"WaznaDo"_s).GetAsDateTime().Date();
        w.Uniewazniono = q.FieldByName(u"Uniewazniono"_s).GetAsDateTime();
        // The query does not filter on cancellation, so a cancelled card can be the result when
        // nothing better matches; callers must look at `Niezuniewazniona`. A cancellation set for
        // a later minute does not count yet.
        w.Niezuniewazniona = w.Uniewazniono.IsNull() || d::Minuta(w.Uniewazniono) > d::Minuta(teraz);
        w.Karta.Nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
        w.Karta.NrAnalityki = q.FieldByName(u"NrAnalityki"_s).GetAsString().trimmed();
        w.Karta.KontoId = q.FieldByName(u"KontoId"_s).GetAsInteger();
        // Values outside the range are pulled to its ends: -5 becomes 0 and 120 becomes 99.
        w.Karta.TypKarty = std::clamp(q.FieldByName(u"TypKarty"_s).GetAsInteger(), 0, 99);
        w.Karta.WaznaDo = w.WaznaDo.IsNull() ? TDateTime::EncodeDate(2200, 1, 1) : w.WaznaDo;
        w.Karta.Niezuniewazniona = w.Niezuniewazniona;
        // Only a strictly better row replaces the chosen one, so on a tie the row earlier in the
        // query's order stays.
        if (!wybrany || d::Porownaj(w, *wybrany) > 0)
            wybrany = w;
    }
    // `karta` keeps the defaults set at the start when nothing matched.
    if (!wybrany)
        return -1;
    karta = wybrany->Karta;
    return wybrany->KontrId;
}
