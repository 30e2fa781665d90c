/*
 * Creates the WykTest table and gives the list base its SQL, row loading, cell text and sums. The
 * index statement returns key pairs in sort order, and details and sums are then read for batches
 * of those keys through one shared key condition. A row without a shop is null in the table but -1
 * in the index and detail results.
 */
#include "tests/lists/WykazTestowy.h"

#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_Podsumowania_Abstrakcyjne.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>

namespace
{
// Only the parts the batch has, joined by "or": a constant false term ("1 = 0 or ...") would keep SQLite from
// looking the ids up by the primary key and make every batch a scan of the whole table.
template <class TPaczka> QString WarunekKluczy(const TPaczka& p)
{
    QStringList czesci;
    // "and" binds tighter than "or", so this part needs no brackets of its own as long as the id
    // condition has no bare "or".
    if (p.CzySaBezSklepu())
        czesci << QStringLiteral("Sklep is null and ") + p.PodajWarunekBezSklepu(QStringLiteral("Id"));
    if (p.CzySaZeSklepem())
        czesci << p.PodajWarunekZeSklepem(QStringLiteral("Sklep"), QStringLiteral("Id"));
    // An empty batch must match nothing rather than drop the condition. The outer brackets keep
    // the "or" inside the "and" that PodajSQLIndeksu puts before it.
    return czesci.isEmpty() ? QStringLiteral("1 = 0")
                            : QLatin1Char('(') + czesci.join(QStringLiteral(" or ")) + QLatin1Char(')');
}
} // namespace

void TWykazTestowy::UtworzTabele(TQORBazaDanych& baza, int ile, bool zeSklepem)
{
    baza.ExecSQL(QStringLiteral("create table WykTest (Id integer primary key, Sklep integer, Nazwa "
                                "varchar(40), Kwota numeric(15,4))"));
    // One transaction for all rows, as SQLite would otherwise commit every insert separately.
    baza.StartTransakcji();
    // With zeSklepem, ids 3 and 9 get shop 1, id 6 gets shop 0 and ids 1 and 2 stay null. Zero
    // padding makes text order follow id order (N000002 before N000010), and Kwota equals the id,
    // so expected sums are easy to work out.
    for (int i = 1; i <= ile; ++i)
        baza.ExecSQL(QStringLiteral("insert into WykTest (Id, Sklep, Nazwa, Kwota) values (:id, :s, :n, :k)"),
                     {{QStringLiteral("id"), i},
                      {QStringLiteral("s"), zeSklepem && i % 3 == 0 ? QVariant(i % 2) : QVariant()},
                      {QStringLiteral("n"), QStringLiteral("N%1").arg(i, 6, 10, QLatin1Char('0'))},
                      {QStringLiteral("k"), i}});
    baza.KoniecTransakcji();
}

void TWykazTestowy::DefiniujKolumny(TQORWykLadWTle_Ustawienia& u)
{
    u.DodajKolumne(QStringLiteral("Id"), KolId, QStringLiteral("Id"), 90, 1, 0x400 | 0x08);
    u.DodajKolumne(QStringLiteral("Nazwa"), KolNazwa, QStringLiteral("Nazwa"), 200, 0, 0x08 | 0x20 | 0x80);
    u.DodajKolumne(QStringLiteral("Kwota"), KolKwota, QStringLiteral("Kwota"), 80, 1,
                   0x200 | 0x08 | 0x04 | 0x40 | 0x80);
    u.UstawSortowanieDomyslne(KolId);
}

void TWykazTestowy::PodajSQLIndeksu(TQORWykLadWTle_Ustawienia& u,
                                    TQORWykLadWTle_IdentyfikatoryDoWyszukania* s, QString& sql)
{
    if (BlednyIndeks)
        sql = QStringLiteral("select Sklep, Id from TabelaKtorejNieMa");
    else if (DlugiIndeks)
        // Long enough that only an interrupt ends it in time.
        sql = QStringLiteral(
            "with recursive r(x) as (select 1 union all select x + 1 from r where x < 2000000000) "
            "select -1 as Sklep, x as Id from r where x < 0");
    else {
        // "where 1 = 1" lets the key condition be appended with "and". That condition tests the
        // stored column, not the alias, so "Sklep is null" still matches rows returned as -1.
        sql = QStringLiteral("select coalesce(Sklep, -1) as Sklep, Id from WykTest where 1 = 1\r\n");
        if (s)
            sql += QStringLiteral("and   ") + WarunekKluczy(*s) + QStringLiteral("\r\n");
        // Sorting by any column but the name falls back to Id, which for Kwota gives the same
        // order in the generated rows.
        const QString pole =
            u.PodajKolumneSortowania() == KolNazwa ? QStringLiteral("Nazwa") : QStringLiteral("Id");
        sql += QStringLiteral("order by ") + pole + (u.CzyRosnaco() ? QString() : QStringLiteral(" desc"));
    }
}

void TWykazTestowy::WczytajSzczegoly(TKMQuery& q, TQORWykLadWTle_StronaIndeksu& s, unsigned char* znalezione,
                                     TQORWykLadWTle_Ustawienia&)
{
    q.SetSQL(QStringLiteral("select coalesce(Sklep, -1) as Sklep, Id, Nazwa, Kwota from WykTest where ") +
             WarunekKluczy(s));
    q.Open();
    // Taken after the query opens and held for the whole loop, so Ukryte cannot change halfway
    // through a batch if its writers take the same lock.
    std::lock_guard blokada(BlokadaUkrytych);
    for (; !q.GetEof(); q.Next()) {
        const int k = q.FieldByName(QStringLiteral("Sklep")).GetAsInteger();
        const int id = q.FieldByName(QStringLiteral("Id")).GetAsInteger();
        const int p = s.Znajdz(k, id);
        // A skipped row leaves its znalezione entry untouched, which is how a hidden id appears
        // not to have come back.
        if (p < 0 || Ukryte.count(id))
            continue;
        // The cast relies on UtworzDaneWiersza creating TDane objects.
        auto* d = static_cast<TDane*>(s.PodajDaneWiersza(p));
        d->Nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString();
        d->Kwota = q.FieldByName(QStringLiteral("Kwota")).GetAsString();
        znalezione[p] = 1;
    }
}

QString TWykazTestowy::PodajTekstKomorki(int kolumna, int, int, int id, TQORWykLadWTle_DaneWiersza* d)
{
    if (kolumna == KolId)
        return QString::number(id);
    // The id comes from the key and shows without details; the other columns stay blank until
    // there is row data.
    if (!d)
        return {};
    return kolumna == KolNazwa ? static_cast<TDane*>(d)->Nazwa : static_cast<TDane*>(d)->Kwota;
}

namespace
{
struct TPodsumowaniaTestowe : TQORWykLadWTle_Podsumowania_Abstrakcyjne {
    using TQORWykLadWTle_Podsumowania_Abstrakcyjne::TQORWykLadWTle_Podsumowania_Abstrakcyjne;
    double Suma = 0;
};
} // namespace

std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
TWykazTestowy::UtworzPodsumowania(TQORWykLadWTle_Ustawienia&, const TMacSetOfIntegers& kolumny, int numer,
                                  const TMacSetOfCoords* zaznaczone)
{
    return std::make_unique<TPodsumowaniaTestowe>(kolumny, numer, zaznaczone);
}

void TWykazTestowy::WczytajPodsumowania(TKMQuery& q, TQORWykLadWTle_Podsumowania_Abstrakcyjne& p,
                                        TQORWykLadWTle_Ustawienia&)
{
    if (OpoznieniePodsumowan > 0)
        QThread::msleep(OpoznieniePodsumowan);
    q.SetSQL(QStringLiteral("select sum(Kwota) as Suma from WykTest where ") + WarunekKluczy(p));
    q.Open();
    // An aggregate without grouping returns exactly one row, so no end check is needed. Adding
    // lets several batches build one total: ids 1 to 3 give 6, then 4 and 5 make it 15.
    static_cast<TPodsumowaniaTestowe&>(p).Suma += q.FieldByName(QStringLiteral("Suma")).GetAsExtended();
}

QString TWykazTestowy::FormatujPodsumowanie(TQORWykLadWTle_Podsumowania_Abstrakcyjne& p, int)
{
    // The column is ignored, so each summed column shows the same total, rounded to a whole
    // number.
    return QString::number(static_cast<TPodsumowaniaTestowe&>(p).Suma, 'f', 0);
}
