#include "platform/korvel/MSqlNagranie.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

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

    TMSqlNagranie::TCzytnik czytnik(*nagranie);
    TMSqlNagranie::TWpis wpis;
    QList<QStringList> polecenia;
    while (czytnik.Nastepny(wpis)) {
        QStringList wartosci;
        for (int i = 0; i < wpis.Ile; ++i)
            wartosci << Tekst(czytnik.Wartosc());
        if (wpis.Tekst >= 0 && nagranie->Teksty()[wpis.Tekst].startsWith("insert into Proba"))
            polecenia << wartosci;
    }
    ASSERT_EQ(polecenia.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(polecenia[i], (QStringList{QString::number(7 + i), u"9000000000"_s,
                                             u"Kontrahent żółty 😀"_s, QString(), u"null"_s, u"ab"_s}));
}

TRELVO_NA_OBU_SILNIKACH(NagranieSilnika);

} // namespace
