/*
 * Engine tests share this setup: a prepared database, a lists module built on it and one run that
 * Praca creates on first use and keeps until OtworzPominiete or TearDown drops it. Eksportuj uses
 * a separate, short-lived run and returns the file's bytes, which Odczytaj splits into fields with
 * the engine's own line parser. These runs all take the same obsluga and opcje.
 */
#include "tests/app/SilnikBazy.h"

#include "app/engine/KodowanieTekstu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void SilnikBazy::SetUp()
{
    BazaTest::SetUp();
    // A skip in the base SetUp only returns from that method, so it must be checked here before
    // Baza() is used.
    if (IsSkipped())
        return;
    FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    opcje.KatalogProgramu = katalog.path();
}

void SilnikBazy::TearDown()
{
    // The run holds a raw pointer to the lists module, so it goes first.
    FPraca.reset();
    FWykazy.reset();
    BazaTest::TearDown();
}

TQorAktual& SilnikBazy::Praca()
{
    if (!FPraca)
        FPraca = std::make_unique<TQorAktual>(&Baza(), FWykazy.get(), obsluga, opcje);
    return *FPraca;
}

void SilnikBazy::OtworzPominiete()
{
    const QString plik = katalog.filePath(u"towary.txt"_s);
    ZapiszBajty(plik, "Kod towaru\r\n");
    // Dropping the old run makes Praca() below build a new one.
    FPraca.reset();
    ASSERT_TRUE(Praca().OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, TQorAktual::RekordTowaru, plik));
}

QStringList SilnikBazy::Dziennik(const QString& tekst) const
{
    QStringList wynik;
    for (const QString& linia : obsluga.Linie())
        if (linia.contains(tekst))
            wynik << linia;
    return wynik;
}

int SilnikBazy::Wstaw(const QString& tabela, const QVariantMap& kolumny, bool zId)
{
    QStringList nazwy;
    QStringList parametry;
    // One loop fills both lists, so they stay paired: keys A and B give "(A, B) values (:A, :B)".
    for (auto it = kolumny.cbegin(); it != kolumny.cend(); ++it) {
        nazwy << it.key();
        parametry << u':' + it.key();
    }
    Baza().ExecSQL(
        u"insert into %1 (%2) values (%3)"_s.arg(tabela, nazwy.join(u", "_s), parametry.join(u", "_s)),
        kolumny);
    return zId ? Baza().PobierzAutoId() : 0;
}

int SilnikBazy::Liczba(const QString& sql, const QVariantMap& parametry)
{
    // Unlike Tekst, this doesn't check for an empty result, so the query must return a row, as
    // count(*) does.
    return Otworz(sql, parametry)->GetFields().GetField(0)->GetAsInteger();
}

QString SilnikBazy::Tekst(const QString& sql, const QVariantMap& parametry)
{
    auto q = Otworz(sql, parametry);
    return q->GetEof() ? QString() : q->GetFields().GetField(0)->GetAsString();
}

QByteArray SilnikBazy::Eksportuj(int rodzajRekordu, QString* blad)
{
    const QString plik = katalog.filePath(u"eksport_%1.txt"_s.arg(++FNumerEksportu));
    obsluga.Pliki << plik;
    TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
    const bool towary = rodzajRekordu == TQorAktual::RekordTowaru;
    EXPECT_TRUE(towary ? praca.OtworzPlikEksportuTowarow() : praca.OtworzPlikEksportuKontrahentow());
    praca.UruchomEksport(rodzajRekordu);
    // Without blad, an export error fails the test.
    if (blad)
        *blad = praca.PodajBladPracy();
    else
        EXPECT_EQ(praca.PodajBladPracy(), QString());
    return CzytajBajty(plik);
}

std::vector<QStringList> SilnikBazy::Odczytaj(const QByteArray& plik, int rodzajRekordu)
{
    TQorAktual czytnik(nullptr, nullptr, obsluga, opcje);
    czytnik.UstawUkladImportu(rodzajRekordu, {}, {}, false, {});
    const int liczbaPol = rodzajRekordu == TQorAktual::RekordTowaru ? 79 : 115;
    std::vector<QStringList> linie;
    // "h\r\na\r\n" splits into "h\r", "a\r" and an empty tail; the tail is removed, the header at
    // index 0 skipped and the "\r" chopped.
    QList<QByteArray> surowe = plik.split('\n');
    surowe.removeLast();
    for (qsizetype i = 1; i < surowe.size(); ++i) {
        czytnik.RozbijLinieNaPola(TKodowanieTekstu::Dekoduj(surowe[i].chopped(1), 0));
        QStringList pola;
        for (int kod = 0; kod < liczbaPol; ++kod)
            pola << czytnik.PodajPole(kod);
        linie.push_back(pola);
    }
    return linie;
}
