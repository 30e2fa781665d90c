#include "platform/korvel/MSqlNagranie.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QDateTime>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// What a connection hands its engine, recorded for a benchmark's engine-alone run: the values must come
// back as the engine was given them, or that run measures other statements than the program's.
class NagranieSilnika : public BazaTest
{
};

// A recorded value as the engine took it.
QString Tekst(const TMSqlNagranie::TWartosc& w)
{
    switch (w.Rodzaj) {
    case TMSqlNagranie::rnNull:
        return u"null"_s;
    case TMSqlNagranie::rnCalkowita:
        return QString::number(w.Calkowita);
    case TMSqlNagranie::rnRzeczywista:
        return QString::number(w.Rzeczywista);
    default:
        return QString::fromUtf8(w.Dane, w.Dlugosc);
    }
}

// The values of each recorded statement whose text the filter takes, in the order they went to the engine.
QList<QStringList> WartosciPolecen(TMSqlNagranie& nagranie,
                                   const std::function<bool(const QByteArray&)>& filtr)
{
    TMSqlNagranie::TCzytnik czytnik(nagranie);
    TMSqlNagranie::TWpis wpis;
    QList<QStringList> polecenia;
    while (czytnik.Nastepny(wpis)) {
        QStringList wartosci;
        for (int i = 0; i < wpis.Ile; ++i)
            wartosci << Tekst(czytnik.Wartosc());
        if (wpis.Tekst >= 0 && filtr(nagranie.Teksty()[wpis.Tekst]))
            polecenia << wartosci;
    }
    return polecenia;
}

TEST_P(NagranieSilnika, KeepsEveryValueAsTheEngineWasGivenIt)
{
    Baza().ExecSQL(u"create table Proba (Liczba integer, Duza bigint, Opis varchar(40), Pusty varchar(10), "
                   "Brak varchar(10), ZeZnakiemZero varchar(10))"_s);
    auto nagranie = std::make_shared<TMSqlNagranie>();
    Baza().GetPolaczenie().SetNagranie(nagranie);
    const QString zeZnakiemZero = u"a"_s + QChar(0) + u"b"_s;
    for (int i = 0; i < 2; ++i)
        Baza().ExecSQL(u"insert into Proba (Liczba, Duza, Opis, Pusty, Brak, ZeZnakiemZero) "
                       "values (:Liczba, :Duza, :Opis, :Pusty, :Brak, :ZeZnakiemZero)"_s,
                       {{u"Liczba"_s, 7 + i},
                        {u"Duza"_s, qlonglong(9000000000LL)},
                        {u"Opis"_s, u"Kontrahent żółty 😀"_s},
                        {u"Pusty"_s, QString(u""_s)},
                        {u"Brak"_s, QVariant()},
                        {u"ZeZnakiemZero"_s, zeZnakiemZero}});
    Baza().GetPolaczenie().SetNagranie(nullptr);

    const QList<QStringList> polecenia =
        WartosciPolecen(*nagranie, [](const QByteArray& t) { return t.startsWith("insert into Proba"); });
    ASSERT_EQ(polecenia.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(polecenia[i], (QStringList{QString::number(7 + i), u"9000000000"_s, u"Kontrahent żółty 😀"_s,
                                             QString(), u"null"_s, u"ab"_s}));
}

// A long run of statements, far past the recording's first room, by turns a kept text and one made anew for
// every run: each entry still names its own statement's text and holds its own values, in order.
TEST_P(NagranieSilnika, ALongRunKeepsEachStatementWithItsText)
{
    Baza().ExecSQL(u"create table Proba (Liczba integer, Opis varchar(80))"_s);
    auto nagranie = std::make_shared<TMSqlNagranie>();
    Baza().GetPolaczenie().SetNagranie(nagranie);
    const int ile = 3000;
    const QString opis = u"Opis dość długi, żeby nagranie urosło wiele razy ponad swoje pierwsze miejsce"_s;
    Baza().StartTransakcji();
    for (int i = 0; i < ile; ++i) {
        if (i % 2 == 0)
            Baza().ExecSQL(u"insert into Proba (Liczba, Opis) values (:Liczba, :Opis)"_s,
                           {{u"Liczba"_s, i}, {u"Opis"_s, opis}});
        else
            Baza().ExecSQL(u"insert into Proba (Opis, Liczba) values (:Opis, %1)"_s.arg(i % 3),
                           {{u"Opis"_s, opis.left(i % 50)}});
    }
    Baza().KoniecTransakcji();
    Baza().GetPolaczenie().SetNagranie(nullptr);

    TMSqlNagranie::TCzytnik czytnik(*nagranie);
    TMSqlNagranie::TWpis wpis;
    int i = 0;
    while (czytnik.Nastepny(wpis)) {
        QStringList wartosci;
        for (int k = 0; k < wpis.Ile; ++k)
            wartosci << Tekst(czytnik.Wartosc());
        if (wpis.Tekst < 0 || !nagranie->Teksty()[wpis.Tekst].startsWith("insert into Proba"))
            continue;
        const QString tekst = QString::fromUtf8(nagranie->Teksty()[wpis.Tekst]);
        if (i % 2 == 0) {
            EXPECT_TRUE(tekst.startsWith(u"insert into Proba (Liczba, Opis)"_s)) << i << tekst.toStdString();
            EXPECT_EQ(wartosci, (QStringList{QString::number(i), opis})) << i;
        } else {
            EXPECT_TRUE(tekst.startsWith(u"insert into Proba (Opis, Liczba)"_s)) << i << tekst.toStdString();
            EXPECT_TRUE(tekst.endsWith(QString::number(i % 3) + u')')) << i << tekst.toStdString();
            EXPECT_EQ(wartosci, QStringList{opis.left(i % 50)}) << i;
        }
        ++i;
    }
    EXPECT_EQ(i, ile);
    // A text made anew for every run is one text of the recording for each content.
    int zmienne = 0;
    for (const QByteArray& t : nagranie->Teksty())
        zmienne += t.startsWith("insert into Proba (Opis, Liczba)") ? 1 : 0;
    EXPECT_EQ(zmienne, 3);
}

// A statement's first run whose texts do not fit its room, and whose dates then do not fit the room grown for
// the texts: the values are bound again from the first each time the room grows, and each is recorded once.
TEST_P(NagranieSilnika, ValuesBoundAgainWhileTheRoomGrowsAreRecordedOnce)
{
    Baza().ExecSQL(
        u"create table Proba (Kod varchar(20), Aktywna integer, WaznaOd timestamp, WaznaDo timestamp, "
        "Poziom integer, Id integer)"_s);
    auto nagranie = std::make_shared<TMSqlNagranie>();
    Baza().GetPolaczenie().SetNagranie(nagranie);
    const QDateTime od(QDate(2024, 1, 15), QTime(0, 0));
    const QDateTime koniec(QDate(2099, 12, 31), QTime(0, 0));
    Baza().ExecSQL(u"insert into Proba (Kod, Aktywna, WaznaOd, WaznaDo, Poziom, Id) "
                   "values (:Kod, :Aktywna, :Od, :Do, :Poziom, :Id)"_s,
                   {{u"Kod"_s, u"290000000000"_s},
                    {u"Aktywna"_s, 1},
                    {u"Od"_s, od},
                    {u"Do"_s, koniec},
                    {u"Poziom"_s, 2},
                    {u"Id"_s, 42}});
    Baza().ExecSQL(u"select count(*) from Proba where Id = :Id"_s, {{u"Id"_s, 42}});
    Baza().GetPolaczenie().SetNagranie(nullptr);

    const QList<QStringList> polecenia =
        WartosciPolecen(*nagranie, [](const QByteArray& t) { return t.contains("Proba"); });
    ASSERT_EQ(polecenia.size(), 2);
    ASSERT_EQ(polecenia[0].size(), 6);
    EXPECT_EQ(polecenia[0][0], u"290000000000"_s);
    EXPECT_EQ(polecenia[0][1], u"1"_s);
    EXPECT_TRUE(polecenia[0][2].startsWith(u"2024-01-15"_s)) << polecenia[0][2].toStdString();
    EXPECT_TRUE(polecenia[0][3].startsWith(u"2099-12-31"_s)) << polecenia[0][3].toStdString();
    EXPECT_EQ(polecenia[0].mid(4), (QStringList{u"2"_s, u"42"_s}));
    // The entry after it reads from where its values end.
    EXPECT_EQ(polecenia[1], QStringList{u"42"_s});
}

TRELVO_NA_OBU_SILNIKACH(NagranieSilnika);

} // namespace
