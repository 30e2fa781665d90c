/*
 * Supplies the fixture that document list tests build on: it inserts rows with short calls,
 * creates lists and reads back ids. Dok and Replika assemble an insert from a few defaults plus a
 * text of extra columns, while Wlasne, Repliki and Indeks run a query and return the ids in
 * ascending order, ready to compare. The lists share one lookup module, made on first use on the
 * test's database and released before that database is taken down.
 */
#include "tests/lists/DokumentyTest.h"

#include "config/DmQORWDWykazy.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

void DokumentyTest::TearDown()
{
    // The module works on the connection of Baza(), so it has to go before the base class tears
    // that down.
    FWykazy.reset();
    BazaTest::TearDown();
}

TDmQORWDWykazy* DokumentyTest::Wykazy()
{
    if (!FWykazy)
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    return FWykazy.get();
}

TDmQORWDBase::TModul<TQORWykLadWTle_Dokumenty>
DokumentyTest::Lista(const TQORWykLadWTle_DokFiltryStale& stale)
{
    // The caller owns the list, which relies on the shared module and must therefore be gone
    // before TearDown.
    return TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(Wykazy(), stale);
}

void DokumentyTest::Wykonaj(const QString& sql)
{
    Baza().ExecSQL(sql);
}

void DokumentyTest::Dok(int id, int typ, const QString& dodatkowe)
{
    QString kolumny = QStringLiteral("DokId, TypDok, Data, NrDok");
    // %1 stands twice, so one arg() fills both the id and the number: Dok(10, 33) gives 10, 33,
    // the date and 'D10'.
    QString wartosci = QStringLiteral("%1, %2, '2024-03-01 00:00:00.000', 'D%1'").arg(id).arg(typ);
    if (!dodatkowe.isEmpty()) {
        // "Kolumna=wartosc;..." pairs.
        for (const QString& para : dodatkowe.split(QLatin1Char(';'))) {
            // Only the first = splits, so a value may contain another. It goes into the statement
            // as SQL, so texts bring their own quotes, and it cannot contain a semicolon.
            const int r = para.indexOf(QLatin1Char('='));
            const QString k = para.left(r);
            // Data and NrDok are already among the columns, and naming them again would make the
            // insert invalid. Their default value is replaced instead: NrDok='WZ 1' for document
            // 21 puts 'WZ 1' in place of 'D21'.
            if (k == QStringLiteral("Data")) {
                wartosci.replace(QStringLiteral("'2024-03-01 00:00:00.000'"), para.mid(r + 1));
                continue;
            }
            if (k == QStringLiteral("NrDok")) {
                wartosci.replace(QStringLiteral("'D%1'").arg(id), para.mid(r + 1));
                continue;
            }
            kolumny += QStringLiteral(", ") + k;
            wartosci += QStringLiteral(", ") + para.mid(r + 1);
        }
    }
    Wykonaj(QStringLiteral("insert into Dok (") + kolumny + QStringLiteral(") values (") + wartosci +
            QLatin1Char(')'));
}

void DokumentyTest::Replika(int sklep, int id, int typ, const QString& dodatkowe)
{
    // Unlike in Dok, these three columns cannot be overridden through dodatkowe, as each pair is
    // simply appended.
    QString kolumny = QStringLiteral("SklepId, SklepDokId, TypDok");
    QString wartosci = QStringLiteral("%1, %2, %3").arg(sklep).arg(id).arg(typ);
    if (!dodatkowe.isEmpty())
        for (const QString& para : dodatkowe.split(QLatin1Char(';'))) {
            const int r = para.indexOf(QLatin1Char('='));
            kolumny += QStringLiteral(", ") + para.left(r);
            wartosci += QStringLiteral(", ") + para.mid(r + 1);
        }
    Wykonaj(QStringLiteral("insert into SklepDok (") + kolumny + QStringLiteral(") values (") + wartosci +
            QLatin1Char(')'));
}

void DokumentyTest::Kontrahent(int id, const QString& nazwa, int nrSklepu, int aktywny)
{
    Baza().ExecSQL(QStringLiteral("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (:id, :n, :a)"),
                   QVariantMap{{QStringLiteral("id"), id},
                               {QStringLiteral("n"), nazwa},
                               {QStringLiteral("a"), aktywny}});
    // A negative number means that the contractor is not a shop; 0 is a valid shop number. The
    // shop takes the contractor's id.
    if (nrSklepu >= 0)
        Baza().ExecSQL(QStringLiteral("insert into Sklep (SklepId, NrSklepu) values (:id, :nr)"),
                       QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("nr"), nrSklepu}});
}

std::vector<int> DokumentyTest::Wlasne(const QString& warunek)
{
    std::vector<int> idy;
    // The condition is appended as it stands, so it must start with "and", refer to the table as D
    // and end with white space, because "order by" follows directly. An empty one selects every
    // document.
    for (auto q = Otworz(QStringLiteral("select D.DokId from Dok D where 1 = 1\r\n") + warunek +
                         QStringLiteral("order by D.DokId"));
         !q->GetEof(); q->Next())
        idy.push_back(q->FieldByName(QStringLiteral("DokId")).GetAsInteger());
    return idy;
}

std::vector<int> DokumentyTest::Repliki(const QString& warunek)
{
    std::vector<int> idy;
    // The condition follows the same form with the alias SD. Only the document id is returned, so
    // replicas of two shops with equal ids look the same.
    for (auto q = Otworz(QStringLiteral("select SD.SklepDokId from SklepDok SD where 1 = 1\r\n") + warunek +
                         QStringLiteral("order by SD.SklepDokId"));
         !q->GetEof(); q->Next())
        idy.push_back(q->FieldByName(QStringLiteral("SklepDokId")).GetAsInteger());
    return idy;
}

std::vector<int> DokumentyTest::Indeks(TQORWykLadWTle_Dokumenty& lista)
{
    QString sql;
    // Takes the index query from the list itself and runs it here, so the filters can be tested
    // without loading a window.
    lista.PodajSQLIndeksu(lista.PodajUstawienia(), nullptr, sql);
    std::vector<int> idy;
    for (auto q = Otworz(sql); !q->GetEof(); q->Next())
        idy.push_back(q->FieldByName(QStringLiteral("Idx_Id")).GetAsInteger());
    // The query's order follows the list's settings; sorting leaves only the set of ids to
    // compare.
    std::sort(idy.begin(), idy.end());
    return idy;
}
