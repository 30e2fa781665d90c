#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORExceptionBase.h"
#include "platform/qordb/QORPorownanieNIP.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "platform/qordb/QORTransakcja.h"
#include "tests/support/BazaTest.h"

#include <QDateTime>
#include <atomic>
#include <map>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

class BazaDanych : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Baza().ExecSQL(QStringLiteral("create table Proba (ProbaId integer not null primary key, Tekst text, "
                                      "Kwota numeric(15,4), Czas timestamp)"));
    }

    int Ile(const QString& tabela)
    {
        return Otworz(QStringLiteral("select count(*) as Ile from ") + tabela)
            ->FieldByName("Ile")
            .GetAsInteger();
    }

    void WstawProbe(int id, const QString& tekst = {})
    {
        Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Tekst) values (:Id, :Tekst)"),
                       {{QStringLiteral("Id"), id}, {QStringLiteral("Tekst"), tekst}});
    }
};

TRELVO_NA_OBU_SILNIKACH(BazaDanych);

// Quotes, backslashes, semicolons and NULs stay text whichever way they
// reach a statement; only the NULs go, as no text column keeps them.
TEST_P(BazaDanych, TekstyZeZnakamiSpecjalnymiSaLiteralami)
{
    const QStringList teksty{
        QStringLiteral("O'Brien"),
        QStringLiteral("a\\b\\'c\\"),
        QStringLiteral("x'); drop table Proba; --"),
        QStringLiteral("zażółć gęślą jaźń"),
        QStringLiteral("tab\tnowa\r\nlinia"),
        QStringLiteral("przed") + QChar(0) + QStringLiteral("po"),
        QStringLiteral("\"cudzysłów\" % _ [a] :param ?1 $1"),
        QString(),
    };
    for (int i = 0; i < teksty.size(); ++i) {
        Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Tekst) values (%1, %2)")
                           .arg(i)
                           .arg(TxTools::ToDBField(teksty[i])));
        WstawProbe(100 + i, teksty[i]);
    }
    ASSERT_EQ(Ile(QStringLiteral("Proba")), 2 * teksty.size());
    for (int i = 0; i < teksty.size(); ++i) {
        QString oczekiwany = teksty[i];
        oczekiwany.remove(QChar(0));
        for (int id : {i, 100 + i}) {
            auto q = Otworz(QStringLiteral("select Tekst from Proba where ProbaId = :Id"), {{"Id", id}});
            EXPECT_EQ(q->FieldByName("Tekst").GetAsString(), oczekiwany) << "wiersz " << id;
            // The value also finds its own row as a bound condition.
            auto w = Otworz(QStringLiteral("select count(*) as Ile from Proba where Tekst = :T"),
                            {{"T", teksty[i]}});
            EXPECT_EQ(w->FieldByName("Ile").GetAsInteger(), 2) << "wiersz " << id;
        }
    }
}

// One statement run again and again keeps each run's texts its own: a longer text after short ones, an empty one
// (not null), a null, one with a NUL, and a run without texts each store what that run was given.
TEST_P(BazaDanych, KolejneUruchomieniaWiazaKazdyTekstJakPodany)
{
    const QStringList teksty{
        QStringLiteral("krótki"),
        QString(QStringLiteral("zażółć ")).repeated(3000),
        QStringLiteral(""),
        QStringLiteral("x").repeated(100000),
        QStringLiteral("przed") + QChar(0) + QStringLiteral("po"),
        QStringLiteral("ostatni"),
        QStringLiteral(""),
    };
    for (int i = 0; i < teksty.size(); ++i) {
        WstawProbe(i, teksty[i]);
        if (i == 2)
            Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Tekst) values (:Id, :Tekst)"),
                           {{QStringLiteral("Id"), 100}, {QStringLiteral("Tekst"), QVariant()}});
        // A run of the same kind with no text between them.
        Baza().ExecSQL(QStringLiteral("update Proba set Kwota = :Kwota where ProbaId = :Id"),
                       {{QStringLiteral("Kwota"), i}, {QStringLiteral("Id"), i}});
    }
    for (int i = 0; i < teksty.size(); ++i) {
        QString oczekiwany = teksty[i];
        oczekiwany.remove(QChar(0));
        auto q = Otworz(QStringLiteral("select Tekst, Kwota from Proba where ProbaId = :Id"), {{"Id", i}});
        EXPECT_EQ(q->FieldByName("Tekst").GetAsString(), oczekiwany) << i;
        EXPECT_EQ(q->FieldByName("Kwota").GetAsInteger(), i) << i;
    }
    EXPECT_EQ(Otworz(QStringLiteral("select count(*) as Ile from Proba where Tekst = :T"), {{"T", QStringLiteral("")}})
                  ->FieldByName("Ile")
                  .GetAsInteger(),
              2);
    EXPECT_TRUE(Otworz(QStringLiteral("select Tekst from Proba where ProbaId = 100"))->FieldByName("Tekst").GetIsNull());
}

// A text that begins with U+FEFF holds that character like any other: it reads back, compares and is searched
// as it was stored, through a query and through the connection, not with the mark taken for a byte order.
TEST_P(BazaDanych, ZnakFEFFNaPoczatkuTekstuZostaje)
{
    const QStringList teksty{QStringLiteral(u"\uFEFFszt"), QStringLiteral(u"\uFEFF\uFEFFszt"),
                             QStringLiteral(u"\uFEFF"), QStringLiteral(u"szt\uFEFF")};
    for (int i = 0; i < teksty.size(); ++i)
        WstawProbe(i, teksty[i]);
    for (int i = 0; i < teksty.size(); ++i) {
        auto q = Otworz(QStringLiteral("select Tekst, patindex('%szt%', Tekst) as Gdzie from Proba where ProbaId = :Id"),
                        {{"Id", i}});
        EXPECT_EQ(q->FieldByName("Tekst").GetAsString(), teksty[i]) << i;
        EXPECT_EQ(q->FieldByName("Gdzie").GetAsInteger(), teksty[i].indexOf(QStringLiteral("szt")) + 1) << i;
        const QVariantList wiersz = Baza().GetPolaczenie().PierwszyWiersz(
            QStringLiteral("select Tekst from Proba where ProbaId = :Id"), {{QStringLiteral("Id"), i}});
        EXPECT_EQ(wiersz.value(0).toString(), teksty[i]) << i;
        EXPECT_EQ(Otworz(QStringLiteral("select count(*) as Ile from Proba where Tekst = :T"), {{"T", teksty[i]}})
                      ->FieldByName("Ile")
                      .GetAsInteger(),
                  1)
            << i;
    }
}

TEST_P(BazaDanych, KwotyIDatyWracajaBezZmian)
{
    const Currency duza = *Currency::FromString(u"99999999999.9999");
    const Currency mala = *Currency::FromString(u"-0.0001");
    const QDateTime czas(QDate(2024, 2, 29), QTime(13, 5, 9, 123));
    Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Kwota, Czas) values (1, :Kwota, :Czas)"),
                   {{QStringLiteral("Kwota"), QVariant::fromValue(duza)}, {QStringLiteral("Czas"), czas}});
    Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Kwota) values (2, :Kwota)"),
                   {{QStringLiteral("Kwota"), QVariant::fromValue(mala)}});
    auto q = Otworz(QStringLiteral("select Kwota, Czas from Proba order by ProbaId"));
    EXPECT_EQ(q->FieldByName("Kwota").GetAsCurrency(), duza);
    EXPECT_EQ(q->FieldByName("Kwota").GetAsString(), QStringLiteral("99999999999.9999"));
    EXPECT_EQ(q->FieldByName("Czas").GetAsDateTime().ToQDateTime(), czas);
    EXPECT_EQ(q->FieldByName("Czas").GetAsString(), QStringLiteral("2024-02-29 13:05:09.123"));
    q->Next();
    EXPECT_EQ(q->FieldByName("Kwota").GetAsCurrency(), mala);
    EXPECT_TRUE(q->FieldByName("Czas").GetIsNull());
    // A date compares with a stored date-time on both engines.
    auto d = Otworz(
        QStringLiteral("select count(*) as Ile from Proba where Czas >= '2024-02-29' and Czas < :Jutro"),
        {{"Jutro", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}});
    EXPECT_EQ(d->FieldByName("Ile").GetAsInteger(), 1);
}

// Rows read one after another each give their own cells, whether a cell repeats the row before's, differs from
// it in a character or in its length, or is empty where the row before's was NULL and the other way round.
TEST_P(BazaDanych, KolejneWierszeCzytajaKazdyWlasneKomorki)
{
    const QDateTime czas(QDate(2024, 2, 29), QTime(13, 5, 9, 123));
    const QDateTime inny(QDate(2024, 2, 29), QTime(13, 5, 10));
    struct TWiersz {
        QVariant Tekst;
        QVariant Kwota;
        QVariant Czas;
    };
    const auto kwota = [](const char16_t* tekst) { return QVariant::fromValue(*Currency::FromString(tekst)); };
    const QList<TWiersz> wiersze{
        {QStringLiteral("a"), kwota(u"1.5"), czas},
        {QStringLiteral("a"), kwota(u"1.5"), czas},
        {QStringLiteral("b"), kwota(u"2.5"), czas.addMSecs(1)},
        {QStringLiteral("ab"), kwota(u"-1.5"), inny},
        {QString(""), kwota(u"15"), czas},
        {QVariant(), QVariant(), QVariant()},
        {QString(""), kwota(u"0"), czas},
        {QStringLiteral("a"), kwota(u"99999999999.9999"), inny},
        {QStringLiteral("a"), kwota(u"-0.0001"), inny},
    };
    for (qsizetype i = 0; i < wiersze.size(); ++i)
        Baza().ExecSQL(
            QStringLiteral("insert into Proba (ProbaId, Tekst, Kwota, Czas) values (:Id, :Tekst, :Kwota, :Czas)"),
            {{QStringLiteral("Id"), int(i)},
             {QStringLiteral("Tekst"), wiersze[i].Tekst},
             {QStringLiteral("Kwota"), wiersze[i].Kwota},
             {QStringLiteral("Czas"), wiersze[i].Czas}});
    auto q = Otworz(QStringLiteral("select Tekst, Kwota, Czas from Proba order by ProbaId"));
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        ASSERT_FALSE(q->GetEof()) << i;
        const TWiersz& w = wiersze[i];
        EXPECT_EQ(q->FieldByName("Tekst").GetIsNull(), w.Tekst.isNull()) << i;
        EXPECT_EQ(q->FieldByName("Tekst").GetAsString(), w.Tekst.toString()) << i;
        EXPECT_EQ(q->FieldByName("Kwota").GetIsNull(), w.Kwota.isNull()) << i;
        if (!w.Kwota.isNull()) {
            EXPECT_EQ(q->FieldByName("Kwota").GetAsCurrency(), w.Kwota.value<Currency>()) << i;
        }
        EXPECT_EQ(q->FieldByName("Czas").GetValue(), w.Czas) << i;
        q->Next();
    }
    EXPECT_TRUE(q->GetEof());
}

// A date-time reads back in local time to the millisecond whichever text form it was stored in; on SQLite, which
// keeps any text, one that is no date (a day past the month's end, an hour 24, a stray letter) stays that text,
// and spaces around a date are no hindrance.
TEST_P(BazaDanych, DatyWRoznychFormachWracajaJakZapisane)
{
    const bool sqlite = GetParam() == TSilnikBazy::SQLite;
    const QDate dzien(2024, 2, 29);
    struct TPrzypadek {
        const char* Tekst;
        QVariant Oczekiwana;
        bool TylkoSQLite;
    };
    const TPrzypadek przypadki[] = {
        {"2024-02-29 13:05:09.123", QDateTime(dzien, QTime(13, 5, 9, 123)), false},
        {"2024-02-29 13:05:09", QDateTime(dzien, QTime(13, 5, 9)), false},
        {"2024-02-29 13:05:09.124", QDateTime(dzien, QTime(13, 5, 9, 124)), false},
        {"2024-02-29T13:05:09.5", QDateTime(dzien, QTime(13, 5, 9, 500)), false},
        {"1899-12-29 23:59:59.999", QDateTime(QDate(1899, 12, 29), QTime(23, 59, 59, 999)), false},
        {" 2024-02-29 13:05:09.123 ", QDateTime(dzien, QTime(13, 5, 9, 123)), true},
        {"2024-02-29 13:05:09,1239", QDateTime(dzien, QTime(13, 5, 9, 123)), true},
        {"2024-02-30 10:00:00.000", QStringLiteral("2024-02-30 10:00:00.000"), true},
        {"2024-02-29 24:00:00", QStringLiteral("2024-02-29 24:00:00"), true},
        {"2024-02-29 13:05:09.12x", QStringLiteral("2024-02-29 13:05:09.12x"), true},
        {"nie data", QStringLiteral("nie data"), true},
    };
    QList<const TPrzypadek*> wstawione;
    for (const TPrzypadek& p : przypadki) {
        if (p.TylkoSQLite && !sqlite)
            continue;
        wstawione.append(&p);
        Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Czas) values (%1, '%2')")
                           .arg(wstawione.size())
                           .arg(QLatin1String(p.Tekst)));
    }
    auto q = Otworz(QStringLiteral("select ProbaId, Czas from Proba order by ProbaId"));
    for (const TPrzypadek* p : wstawione) {
        ASSERT_FALSE(q->GetEof()) << p->Tekst;
        const QVariant v = q->FieldByName("Czas").GetValue();
        EXPECT_EQ(v.metaType(), p->Oczekiwana.metaType()) << p->Tekst;
        EXPECT_EQ(v, p->Oczekiwana) << p->Tekst;
        if (v.typeId() == QMetaType::QDateTime) {
            EXPECT_EQ(v.toDateTime().timeSpec(), Qt::LocalTime) << p->Tekst;
            EXPECT_EQ(v.toDateTime().time(), p->Oczekiwana.toDateTime().time()) << p->Tekst;
        }
        q->Next();
    }
}

// A stored date-time plus a number of days, forward and back, compares on both engines as the stored
// values do, and the day-only form compares with a cast date.
TEST_P(BazaDanych, DateAddDodajeDniWDialekcieSilnika)
{
    Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Czas) values (1, :Czas)"),
                   {{QStringLiteral("Czas"), QDateTime(QDate(2024, 2, 28), QTime(13, 5, 9, 123))}});
    auto q =
        Otworz(QStringLiteral("select ") + Baza().DateAdd(QStringLiteral("Czas"), QStringLiteral("2")) +
               QStringLiteral(" as Po, ") + Baza().DateAdd(QStringLiteral("Czas"), QStringLiteral("-1 - 1")) +
               QStringLiteral(" as Przed from Proba"));
    EXPECT_EQ(q->FieldByName("Po").GetAsDateTime().ToQDateTime(),
              QDateTime(QDate(2024, 3, 1), QTime(13, 5, 9, 123)));
    EXPECT_EQ(q->FieldByName("Przed").GetAsDateTime().ToQDateTime(),
              QDateTime(QDate(2024, 2, 26), QTime(13, 5, 9, 123)));
    auto d = Otworz(QStringLiteral("select count(*) as Ile from Proba where ") +
                        Baza().DateAdd(QStringLiteral("Czas"), QStringLiteral("1"), true) +
                        QStringLiteral(" = cast('2024-02-29' as date) and ") +
                        Baza().DateAdd(QStringLiteral("Czas"), QStringLiteral("2")) +
                        QStringLiteral(" > :Granica"),
                    {{"Granica", QDateTime(QDate(2024, 3, 1), QTime(13, 5, 9))}});
    EXPECT_EQ(d->FieldByName("Ile").GetAsInteger(), 1);
}

// A transaction of its own: a failure half-way rolls back what was written
// and the error reaches the caller.
TEST_P(BazaDanych, WlasnaTransakcjaPoBledzieNieZostawiaWierszy)
{
    EXPECT_THROW(
        {
            TQORTransakcja transakcja(Baza());
            EXPECT_TRUE(transakcja.GetWlasna());
            WstawProbe(1);
            WstawProbe(2);
            WstawProbe(1); // the same key again
            transakcja.Zatwierdz();
        },
        EQORExceptionBase);
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(Ile(QStringLiteral("Proba")), 0);
    // The error report names the statements that led to the failure.
    EXPECT_TRUE(Baza().KontekstDump().contains(QStringLiteral("insert into Proba")));

    {
        TQORTransakcja transakcja(Baza());
        WstawProbe(3);
        transakcja.Zatwierdz();
    }
    EXPECT_EQ(Ile(QStringLiteral("Proba")), 1);
}

// Statements that each change many rows inside one transaction keep a statement journal past what the
// engine holds in memory; it goes to a file and the statements still succeed.
TEST_P(BazaDanych, DuzeZmianyWJednejTransakcji)
{
    Baza().ExecSQL(QStringLiteral("create table ProbaOpis (ProbaId integer not null, Znaczenie integer not null, "
                                  "Tekst varchar(255) not null, primary key (ProbaId, Znaczenie))"));
    Baza().ExecSQL(QStringLiteral("with recursive Liczby (x) as (select 1 union all select x + 1 from Liczby "
                                  "where x < 20000) insert into Proba (ProbaId, Tekst) select x, 'tekst ' || x "
                                  "from Liczby"));
    TQORTransakcja transakcja(Baza());
    for (int znaczenie = 1; znaczenie <= 4; ++znaczenie)
        Baza().ExecSQL(QStringLiteral("insert into ProbaOpis (ProbaId, Znaczenie, Tekst) "
                                      "select ProbaId, :Z, 'opis ' || ProbaId from Proba"),
                       {{QStringLiteral("Z"), znaczenie}});
    Baza().ExecSQL(QStringLiteral("update ProbaOpis set Tekst = Tekst || ' zmieniony'"));
    transakcja.Zatwierdz();
    EXPECT_EQ(Ile(QStringLiteral("ProbaOpis")), 80000);
}

// Inside the caller's transaction the guard neither commits nor rolls back,
// and a failed statement spoils only itself on both engines.
TEST_P(BazaDanych, TransakcjaWywolujacegoZostajeNietknieta)
{
    Baza().StartTransakcji();
    WstawProbe(1);
    {
        TQORTransakcja transakcja(Baza());
        EXPECT_FALSE(transakcja.GetWlasna());
        WstawProbe(2);
        transakcja.Zatwierdz();
    }
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    try {
        TQORTransakcja transakcja(Baza());
        WstawProbe(1);
        transakcja.Zatwierdz();
        ADD_FAILURE() << "powtórzony klucz przeszedł";
    } catch (const EQORExceptionBase& e) {
        EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("insert into Proba")));
    }
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    WstawProbe(3);
    EXPECT_THROW(Baza().StartTransakcji(), EQORExceptionBase);
    Baza().KoniecTransakcji();
    EXPECT_EQ(Ile(QStringLiteral("Proba")), 3);

    Baza().StartTransakcji();
    WstawProbe(4);
    Baza().WycofTransakcji();
    EXPECT_EQ(Ile(QStringLiteral("Proba")), 3);
    EXPECT_THROW(Baza().KoniecTransakcji(), EQORExceptionBase);
}

// The guard's own transaction is undone as a whole when a statement fails,
// and on the server a commit after a failure that was caught inside never
// reports success for the work the failure undid.
TEST_P(BazaDanych, TransakcjaStraznikaWycofanaCalaPoBledzie)
{
    WstawProbe(1);
    try {
        TQORTransakcja transakcja(Baza());
        WstawProbe(2);
        WstawProbe(1);
        transakcja.Zatwierdz();
        ADD_FAILURE() << "powtórzony klucz przeszedł";
    } catch (const EQORExceptionBase&) {
    }
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(Ile(QStringLiteral("Proba")), 1);
    if (GetParam() != TSilnikBazy::PostgreSQL)
        return;
    {
        TQORTransakcja transakcja(Baza());
        WstawProbe(3);
        EXPECT_THROW(WstawProbe(1), EQORExceptionBase);
        EXPECT_THROW(transakcja.Zatwierdz(), EQORExceptionBase);
    }
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(Ile(QStringLiteral("Proba")), 1);
}

TEST_P(BazaDanych, KonfiguracjaWracaJakZapisana)
{
    TMConfig zapis;
    zapis.AddParam(QStringLiteral("ParPierwszy"), QStringLiteral("1"));
    zapis.AddParam(QStringLiteral("ParDrugi"), QStringLiteral("zażółć 'x' \\ ;"));
    zapis.AddParam(QStringLiteral("ParTrzeci"), QString());
    zapis.AddParam(QStringLiteral("parpierwszy"), QStringLiteral("drugi raz ta sama nazwa"));
    Baza().ZapiszKonfiguracje(zapis, QStringLiteral("TRELVO"));
    TMConfig inna;
    inna.AddParam(QStringLiteral("ParPierwszy"), QStringLiteral("inna grupa"));
    Baza().ZapiszKonfiguracje(inna, QStringLiteral("Inna"));

    // Parameters the set has take the stored values; the others are
    // appended in the order they were written.
    TMConfig odczyt;
    odczyt.AddParam(QStringLiteral("ParDrugi"), QStringLiteral("stary"));
    odczyt.AddParam(QStringLiteral("ParBrak"), QStringLiteral("bez zmian"));
    Baza().WczytajKonfiguracje(odczyt, QStringLiteral("TRELVO"));
    const TMCfgParams& p = odczyt.GetParams();
    ASSERT_EQ(p.GetCount(), 4);
    const QStringList nazwy{p.GetItem(0)->GetName(), p.GetItem(1)->GetName(), p.GetItem(2)->GetName(),
                            p.GetItem(3)->GetName()};
    EXPECT_EQ(nazwy, (QStringList{"ParDrugi", "ParBrak", "ParPierwszy", "ParTrzeci"}));
    EXPECT_EQ(odczyt.ParamByName("ParDrugi").GetValue(), zapis.ParamByName("ParDrugi").GetValue());
    EXPECT_EQ(odczyt.ParamByName("ParPierwszy").GetValue(), QStringLiteral("1"));
    EXPECT_EQ(odczyt.ParamByName("ParTrzeci").GetValue(), QString());
    EXPECT_EQ(odczyt.ParamByName("ParBrak").GetValue(), QStringLiteral("bez zmian"));
    EXPECT_TRUE(odczyt.ParamByName("ParDrugi").GetPresent());
    EXPECT_FALSE(odczyt.ParamByName("ParBrak").GetPresent());

    // A group written again holds only what was written; a lock set on a
    // stored value stays and comes back as read-only.
    Baza().ExecSQL(
        QStringLiteral("update Konfig set Blokada = 1 where ParGrupa = 'TRELVO' and ParNazwa = 'ParDrugi'"));
    TMConfig krotszy;
    krotszy.AddParam(QStringLiteral("ParDrugi"), QStringLiteral("nowy"));
    Baza().ZapiszKonfiguracje(krotszy, QStringLiteral("TRELVO"));
    TMConfig ponownie;
    Baza().WczytajKonfiguracje(ponownie, QStringLiteral("TRELVO"));
    ASSERT_EQ(ponownie.GetParams().GetCount(), 1);
    EXPECT_EQ(ponownie.ParamByName("ParDrugi").GetValue(), QStringLiteral("nowy"));
    EXPECT_FALSE(ponownie.ParamByName("ParDrugi").GetAllowEdit());
    TMConfig pustaGrupa;
    Baza().WczytajKonfiguracje(pustaGrupa, QStringLiteral("BrakGrupy"));
    EXPECT_EQ(pustaGrupa.GetParams().GetCount(), 0);
    TMConfig innaOdczyt;
    Baza().WczytajKonfiguracje(innaOdczyt, QStringLiteral("Inna"));
    EXPECT_EQ(innaOdczyt.ParamByName("ParPierwszy").GetValue(), QStringLiteral("inna grupa"));

    // Several groups read in one statement: each set as its own group's read fills it, locks included, and
    // a group named in another letter case is another group.
    std::map<QString, TMConfig> grupy;
    for (const char* grupa : {"TRELVO", "Inna", "BrakGrupy", "inna"})
        grupy[QString::fromLatin1(grupa)];
    grupy[QStringLiteral("TRELVO")].AddParam(QStringLiteral("ParBrak"), QStringLiteral("bez zmian"));
    Baza().WczytajKonfiguracje(grupy);
    const auto opis = [](const TMConfig& c) {
        QStringList wynik;
        for (int i = 0; i < c.GetParams().GetCount(); ++i) {
            const TMCfgParam* p = c.GetParams().GetItem(i);
            wynik << p->GetName() + u'=' + p->GetValue() + (p->GetPresent() ? u"+"_s : u""_s) +
                         (p->GetAllowEdit() ? u""_s : u"!"_s);
        }
        return wynik.join(u", "_s).toStdString();
    };
    EXPECT_EQ(opis(grupy[QStringLiteral("TRELVO")]), "ParBrak=bez zmian, ParDrugi=nowy+!");
    EXPECT_EQ(opis(grupy[QStringLiteral("Inna")]), opis(innaOdczyt));
    EXPECT_EQ(opis(grupy[QStringLiteral("BrakGrupy")]), "");
    EXPECT_EQ(opis(grupy[QStringLiteral("inna")]), "");
}

// A value written again and again in one transaction (a run's stamp at every entry it adds) ends as last
// written, asking the server only where it must tell whether the row is there, and is kept when a savepoint
// took back the row's addition or the group was written again around it.
TEST_P(BazaDanych, WartoscPisanaWielokrotnieWTransakcji)
{
    const QString grupa = QStringLiteral("TRELVO");
    const auto zapisz = [&](int wartosc) {
        Baza().ZapiszWartoscKonfiguracji(grupa, QStringLiteral("Stempel"), QString::number(wartosc));
    };
    const auto wartosc = [&] {
        return Baza().WczytajWartoscKonfiguracji(grupa, QStringLiteral("Stempel")).value_or(QStringLiteral("brak"));
    };
    Baza().StartTransakcji();
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    zapisz(1);
    zapisz(2);
    Baza().ExecSQL(QStringLiteral("rollback to savepoint Rekord"));
    zapisz(3);
    EXPECT_EQ(wartosc(), QStringLiteral("3"));
    Baza().KoniecTransakcji();

    Baza().StartTransakcji();
    zapisz(4);
    const auto przed = Baza().GetPolaczenie().GetLicznikiSilnika();
    for (int i = 5; i <= 14; ++i)
        zapisz(i);
    if (GetParam() == TSilnikBazy::PostgreSQL)
        EXPECT_EQ(Baza().GetPolaczenie().GetLicznikiSilnika().Oczekiwania, przed.Oczekiwania);
    EXPECT_EQ(wartosc(), QStringLiteral("14"));
    // The group written again without the row, then the value behind a savepoint rolled back, and again.
    TMConfig bezStempla;
    bezStempla.AddParam(QStringLiteral("Inny"), QStringLiteral("x"));
    Baza().ZapiszKonfiguracje(bezStempla, grupa);
    zapisz(15);
    EXPECT_EQ(wartosc(), QStringLiteral("15"));
    TMConfig zeStemplem;
    zeStemplem.AddParam(QStringLiteral("Stempel"), QStringLiteral("16"));
    Baza().ExecSQL(QStringLiteral("savepoint Grupa"));
    Baza().ZapiszKonfiguracje(bezStempla, grupa);
    Baza().ZapiszKonfiguracje(zeStemplem, grupa);
    zapisz(17);
    Baza().ExecSQL(QStringLiteral("rollback to savepoint Grupa"));
    zapisz(18);
    Baza().KoniecTransakcji();
    EXPECT_EQ(wartosc(), QStringLiteral("18"));

    // Found stored and kept by the group written again, it is written again without a wait.
    Baza().StartTransakcji();
    zapisz(19);
    Baza().ZapiszKonfiguracje(zeStemplem, grupa);
    const auto poGrupie = Baza().GetPolaczenie().GetLicznikiSilnika();
    zapisz(20);
    if (GetParam() == TSilnikBazy::PostgreSQL)
        EXPECT_EQ(Baza().GetPolaczenie().GetLicznikiSilnika().Oczekiwania, poGrupie.Oczekiwania);
    Baza().KoniecTransakcji();
    EXPECT_EQ(wartosc(), QStringLiteral("20"));
}

TEST_P(BazaDanych, KonfiguracjaWZasobieZastepujePoprzednia)
{
    TMConfig pierwsza;
    pierwsza.AddParam(QStringLiteral("Zakladka"), QStringLiteral("1"));
    pierwsza.AddParam(QStringLiteral("Ikony"), QStringLiteral("a;b"));
    Baza().ZapiszKonfiguracjeDoZasob(pierwsza, 1067, 5);
    Baza().ZapiszKonfiguracjeDoZasob(pierwsza, 1067, 6);
    TMConfig druga;
    druga.AddParam(QStringLiteral("Ikony"), QStringLiteral("c"));
    Baza().ZapiszKonfiguracjeDoZasob(druga, 1067, 5);

    TMConfig odczyt;
    Baza().WczytajKonfiguracjeZZasob(odczyt, 1067, 5);
    ASSERT_EQ(odczyt.GetParams().GetCount(), 1);
    EXPECT_EQ(odczyt.ParamByName("Ikony").GetValue(), QStringLiteral("c"));
    TMConfig innyUzytkownik;
    Baza().WczytajKonfiguracjeZZasob(innyUzytkownik, 1067, 6);
    EXPECT_EQ(innyUzytkownik.GetParams().GetCount(), 2);
    TMConfig nic;
    Baza().WczytajKonfiguracjeZZasob(nic, 1067, 7);
    EXPECT_EQ(nic.GetParams().GetCount(), 0);
}

TEST_P(BazaDanych, NoweIdToIdWstawionegoWiersza)
{
    auto idMagazynu = [&](const QString& nazwa) {
        return Otworz(QStringLiteral("select MagId from Magazyn where Nazwa = :N"), {{"N", nazwa}})
            ->FieldByName("MagId")
            .GetAsInteger();
    };
    Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Magazyn nr 1')"));
    const int pierwszy = Baza().PobierzAutoId();
    EXPECT_EQ(pierwszy, idMagazynu(QStringLiteral("Magazyn nr 1")));
    Baza().ExecSQL(QStringLiteral("insert into public.Magazyn (Nazwa) values (:N)"), {{"N", "Magazyn nr 2"}});
    const int drugi = Baza().PobierzAutoId();
    EXPECT_GT(drugi, pierwszy);
    EXPECT_EQ(drugi, idMagazynu(QStringLiteral("Magazyn nr 2")));
    // Statements other than inserts leave the last id as it was.
    Baza().ExecSQL(QStringLiteral("update Magazyn set Nazwa = Nazwa"));
    WstawProbe(1);
    EXPECT_EQ(Baza().PobierzAutoId(), drugi);
    // An insert of several rows gives the id of the last one.
    Baza().ExecSQL(
        QStringLiteral("insert into Magazyn (Nazwa) select Nazwa || ' kopia' from Magazyn order by MagId"));
    EXPECT_EQ(Baza().PobierzAutoId(), idMagazynu(QStringLiteral("Magazyn nr 2 kopia")));
}

// A table rebuilt on the same connection, now with an id the database gives, reports its new ids.
TEST_P(BazaDanych, NoweIdPoPrzebudowieTabeli)
{
    const bool postgres = GetParam() == TSilnikBazy::PostgreSQL;
    const QString id = postgres ? QStringLiteral(" INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                                : QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    Baza().ExecSQL(QStringLiteral("create table Przebudowa (Kod integer not null primary key, Nazwa varchar(10))"));
    for (const char* nazwa : {"Magazyn przed 1", "Magazyn przed 2"})
        Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values (:N)"), {{"N", QString::fromUtf8(nazwa)}});
    const int przed = Baza().PobierzAutoId();
    Baza().ExecSQL(QStringLiteral("insert into Przebudowa (Kod, Nazwa) values (7, 'a')"));
    EXPECT_EQ(Baza().PobierzAutoId(), przed);
    Baza().ExecSQL(QStringLiteral("drop table Przebudowa"));
    Baza().ExecSQL(QStringLiteral("create table Przebudowa (Nazwa varchar(10), NowyId") + id + QStringLiteral(")"));
    Baza().ExecSQL(QStringLiteral("insert into Przebudowa (NowyId, Nazwa) values (41, 'b')"));
    Baza().ExecSQL(QStringLiteral("insert into Przebudowa (Nazwa) values ('c')"));
    const int nowy =
        Otworz(QStringLiteral("select NowyId from Przebudowa where Nazwa = 'c'"))->FieldByName("NowyId").GetAsInteger();
    EXPECT_NE(nowy, przed);
    EXPECT_EQ(Baza().PobierzAutoId(), nowy);
}

TEST_P(BazaDanych, CzasSerweraIRejestracjaZmian)
{
    const double teraz = TDateTime::Now().Value();
    EXPECT_NEAR(Baza().PobierzCzasSerwera().Value(), teraz, 60.0 / 86400.0);

    Baza().RejestrujZmiane(204, QStringLiteral("stara -> nowa 'cena'"), 9, 17, -1, QString());
    auto q =
        Otworz(QStringLiteral("select ZmId, SesjaId, Czas, Akcja, Tabela, Tekst, TabId, TabId2 from Zmiana"));
    ASSERT_EQ(q->GetCount(), 1);
    EXPECT_EQ(q->FieldByName("SesjaId").GetAsInteger(), Baza().GetSesjaId());
    EXPECT_GE(Baza().GetSesjaId(), 0);
    EXPECT_EQ(q->FieldByName("Akcja").GetAsInteger(), 204);
    EXPECT_EQ(q->FieldByName("Tabela").GetAsInteger(), 9);
    EXPECT_EQ(q->FieldByName("Tekst").GetAsString(), QStringLiteral("stara -> nowa 'cena'"));
    EXPECT_EQ(q->FieldByName("TabId").GetAsId(), 17);
    EXPECT_EQ(q->FieldByName("TabId2").GetAsId(), -1);
    EXPECT_NEAR(q->FieldByName("Czas").GetAsDateTime().Value(), teraz, 60.0 / 86400.0);
    EXPECT_EQ(Baza().PobierzAutoId(), q->FieldByName("ZmId").GetAsInteger());
}

TEST_P(BazaDanych, TopDzialaNaObuSilnikach)
{
    for (const char* nazwa : {"B", "A", "C"})
        Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values (:N)"), {{"N", nazwa}});
    auto q = Otworz(QStringLiteral("select top 2 Nazwa from Magazyn order by Nazwa"));
    EXPECT_EQ(q->GetCount(), 2);
    auto p = Otworz(
        QStringLiteral("select M.Nazwa, (select top 1 M2.Nazwa from Magazyn M2 where M2.Nazwa > M.Nazwa "
                       "order by M2.Nazwa) as Nastepny from Magazyn M order by M.Nazwa"));
    QStringList nastepne;
    for (; !p->GetEof(); p->Next())
        nastepne << p->FieldByName("Nastepny").GetAsString();
    EXPECT_EQ(nastepne, (QStringList{"B", "C", ""}));
}

// The functions the statements call by their server names answer the same
// on both engines.
TEST_P(BazaDanych, FunkcjeSerwera)
{
    const QDateTime dzis(QDate::currentDate(), QTime(0, 0));
    Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Tekst, Czas) values (1, 'ab;c', :Czas)"),
                   {{QStringLiteral("Czas"), dzis.addDays(-3).addSecs(23 * 3600 + 59 * 60)}});
    auto q = Otworz(QStringLiteral(
        "select SetNumberOnly('PL 123-45-67') as Nip, datalength(SetNumberOnly('12-3')) as Dl, "
        "patindex('%;%', Tekst) as P1, patindex('%x%', Tekst) as P2, patindex('a_;%', Tekst) as P3, "
        "DATE_PART('day', date_trunc('day', getdate()) - date_trunc('day', Czas)) as Dni, "
        "cast(getdate() as date) as Dzis, SetNumberOnly(null) as Pusty, SetNumberOnly('Żółw 7ą٣ 8') as Pl "
        "from public.Proba where Czas < getdate()"));
    ASSERT_EQ(q->GetCount(), 1);
    EXPECT_EQ(q->FieldByName("Nip").GetAsString(), QStringLiteral("1234567"));
    EXPECT_EQ(q->FieldByName("Dl").GetAsInteger(), 3);
    EXPECT_EQ(q->FieldByName("P1").GetAsInteger(), 3);
    EXPECT_EQ(q->FieldByName("P2").GetAsInteger(), 0);
    EXPECT_EQ(q->FieldByName("P3").GetAsInteger(), 1);
    EXPECT_EQ(q->FieldByName("Dni").GetAsInteger(), 3);
    EXPECT_EQ(q->FieldByName("Dzis").GetAsDateTime().ToQDateTime().date(), QDate::currentDate());
    EXPECT_TRUE(q->FieldByName("Pusty").GetIsNull());
    // Only the ten ASCII digits stay, whatever the letters and digits of other scripts around them.
    EXPECT_EQ(q->FieldByName("Pl").GetAsString(), QStringLiteral("78"));
    // The current local time to the millisecond, call after call.
    for (int i = 0; i < 3; ++i) {
        const QDateTime teraz = Otworz(QStringLiteral("select getdate() as Teraz"))
                                    ->FieldByName("Teraz")
                                    .GetAsDateTime()
                                    .ToQDateTime();
        EXPECT_LE(qAbs(teraz.msecsTo(QDateTime::currentDateTime())), 1000)
            << teraz.toString(Qt::ISODateWithMs).toStdString();
    }
}

// Two tax ids are one taxpayer's by one rule, in the program and in the statements of both engines: the
// digits count whatever is written around them, a text without a digit is nobody's NIP, and letters that
// differ where both begin with letters name different countries' taxpayers.
TEST_P(BazaDanych, NIPyPorownywaneJednaRegulaWProgramieIWSilnikach)
{
    struct {
        const char* A;
        const char* B;
        bool TenSam;
    } const przypadki[] = {
        {"PL 526-000-12-46", "5260001246", true},
        {"pl5260001246", "PL 526 000 12 46", true},
        {"AT123456789", "DE123456789", false},
        {"AT123456789", "at 123-456-789", true},
        {"AT123456789", "123456789", true},
        {"ATU12345678", "AT U12345678", true},
        {"brak", "b/d", false},
        {"brak", "brak", false},
        {"", "", false},
        {"5260001246", "5260001247", false},
        {"Żółw 7ą٣ 8", "78", true},
    };
    for (const auto& p : przypadki) {
        const QString a = QString::fromUtf8(p.A), b = QString::fromUtf8(p.B);
        SCOPED_TRACE(std::string(p.A) + " / " + p.B);
        EXPECT_EQ(TQORPorownanieNIP::CzyTenSam(a, b), p.TenSam);
        EXPECT_EQ(TQORPorownanieNIP::CzyTenSam(b, a), p.TenSam);
        auto q = Otworz(QStringLiteral("select TenSamNIP(:A, :B) as Ab, TenSamNIP(:B, :A) as Ba"),
                        {{QStringLiteral("A"), a}, {QStringLiteral("B"), b}});
        EXPECT_EQ(q->FieldByName("Ab").GetAsInteger(), p.TenSam ? 1 : 0);
        EXPECT_EQ(q->FieldByName("Ba").GetAsInteger(), p.TenSam ? 1 : 0);
    }
    EXPECT_TRUE(Otworz(QStringLiteral("select TenSamNIP(null, '1') as N"))->FieldByName("N").GetIsNull());
}

TEST_P(BazaDanych, LogowanieSprawdzaHaslo)
{
    EXPECT_TRUE(Baza().GetPolaczenieAktywne());
    EXPECT_EQ(Baza().GetIdUzytkownika(), TestDatabase::Uzytkownik());
    EXPECT_EQ(Baza().GetNazwaBazy(), Db().Nazwa());
    EXPECT_TRUE(Baza().GetUprawnienia().Contains(0));
    EXPECT_TRUE(Baza().GetUprawnienia().Contains(TQORUprawnienia::NajwyzszyKod));
    EXPECT_EQ(Baza().GetIleMagazynowUzytkownika(), 0);

    Baza().ExecSQL(
        QStringLiteral("insert into Uzytkownik (Identyfikator, HasloSkrot, Aktywny) "
                       "values ('NIEAKTYWNY', :Skrot, 0)"),
        {{QStringLiteral("Skrot"), TQORSkrotHasla::Utworz(QStringLiteral("Sekretne-Haslo-9"), 1000)}});
    Baza().ExecSQL(QStringLiteral(
        "insert into Uzytkownik (Identyfikator, Haslo) values ('BEZSKROTU', 'Sekretne-Haslo-9')"));
    Baza().ExecSQL(QStringLiteral("insert into PowiazanieUz (UzId, RodzajPow, Id) values (:Uz, 2000, 7)"),
                   {{QStringLiteral("Uz"), Baza().GetUzId()}});

    struct Odmowa {
        QString Id;
        QString Haslo;
        QString Powod;
    };
    const QList<Odmowa> odmowy{
        {TestDatabase::Uzytkownik(), QStringLiteral("zle-haslo"),
         QStringLiteral("nieprawidłowy identyfikator")},
        {TestDatabase::Uzytkownik(), QString(), QStringLiteral("nie podano hasła")},
        {QStringLiteral("NIKT"), TestDatabase::Haslo(), QStringLiteral("nieprawidłowy identyfikator")},
        {QStringLiteral("  "), TestDatabase::Haslo(), QStringLiteral("nie podano identyfikatora")},
        {QStringLiteral("NIEAKTYWNY"), QStringLiteral("Sekretne-Haslo-9"), QStringLiteral("nieaktywne")},
        {QStringLiteral("BEZSKROTU"), QStringLiteral("Sekretne-Haslo-9"),
         QStringLiteral("nieprawidłowy identyfikator")},
    };
    for (const auto& o : odmowy) {
        TQORBazaDanych baza(26, QStringLiteral("1.0"));
        QStringList log;
        baza.UstawObslugeLogu([&](const QString& linia) { log << linia; });
        baza.PolaczBezOkna(Db().Nazwa(), o.Id, o.Haslo);
        EXPECT_FALSE(baza.GetPolaczenieAktywne()) << o.Id.toStdString();
        ASSERT_EQ(log.size(), 1) << o.Id.toStdString();
        EXPECT_TRUE(log[0].contains(o.Powod)) << log[0].toStdString();
        EXPECT_TRUE(log[0].startsWith(QStringLiteral("Odmowa połączenia z bazą danych")));
        if (!o.Haslo.isEmpty()) {
            EXPECT_FALSE(log[0].contains(o.Haslo)) << log[0].toStdString();
        }
    }

    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    QStringList log;
    baza.UstawObslugeLogu([&](const QString& linia) { log << linia; });
    baza.PolaczBezOkna(Db().Nazwa(), QStringLiteral(" TEST "), TestDatabase::Haslo());
    EXPECT_TRUE(baza.GetPolaczenieAktywne());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(baza.GetIleMagazynowUzytkownika(), 1);
    EXPECT_EQ(baza.GetMagazynyUzytkownika(0), 7);
    EXPECT_NE(baza.GetSesjaId(), Baza().GetSesjaId());
    baza.Odlacz();
    EXPECT_FALSE(baza.GetPolaczenieAktywne());
    EXPECT_THROW(baza.ExecSQL(QStringLiteral("select 1")), EQORExceptionBase);

    // The first-user step is closed once the database has a user.
    EXPECT_FALSE(TQORBazaDanych::CzyBazaBezUzytkownikow(Db().Nazwa()));
    EXPECT_THROW(
        TQORBazaDanych::DodajUzytkownika(Db().Nazwa(), QStringLiteral("INTRUZ"), QStringLiteral("x")),
        EQORExceptionBase);
}

// The worker thread of a run shares the main window's connection: each
// thread's statements stay whole and each gets the ids of its own inserts.
TEST_P(BazaDanych, DwaWatkiNaJednymPolaczeniu)
{
    constexpr int IleWierszy = 40;
    std::atomic<int> bledy{0};
    auto praca = [&](int watek) {
        try {
            for (int i = 0; i < IleWierszy; ++i) {
                const QString nazwa = QStringLiteral("W%1_%2").arg(watek).arg(i);
                Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values (:N)"), {{"N", nazwa}});
                const int id = Baza().PobierzAutoId();
                TKMQuery q;
                Baza().PowiazQuery(q);
                q.SetSQL(QStringLiteral("select Nazwa from Magazyn where MagId = :Id"));
                q.ParamByName(QStringLiteral("Id")).SetAsInteger(id);
                q.Open();
                if (q.FieldByName(QStringLiteral("Nazwa")).GetAsString() != nazwa)
                    ++bledy;
            }
        } catch (const std::exception&) {
            ++bledy;
        }
    };
    std::thread pierwszy(praca, 1);
    std::thread drugi(praca, 2);
    pierwszy.join();
    drugi.join();
    EXPECT_EQ(bledy.load(), 0);
    EXPECT_EQ(Ile(QStringLiteral("Magazyn")), 2 * IleWierszy);
}

} // namespace
