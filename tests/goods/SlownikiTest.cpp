/*
 * Builds a configuration module over the test's own database and gives the tests short ways to
 * write rows there and read them back. SetUp creates the module only after the base class's SetUp,
 * because it takes Baza(), and TearDown frees it before the base class ends. A skipped test gets
 * no module, so a derived SetUp has to check IsSkipped() before using Wykazy().
 */
#include "tests/goods/SlownikiTest.h"

#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

void SlownikiTest::SetUp()
{
    BazaTest::SetUp();
    if (IsSkipped())
        return;
    FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
}

void SlownikiTest::TearDown()
{
    FWykazy.reset();
    BazaTest::TearDown();
}

void SlownikiTest::UstawKonfiguracje(const QString& grupa, const QString& nazwa, const QString& wartosc)
{
    Baza().ZapiszWartoscKonfiguracji(grupa, nazwa, wartosc);
    FWykazy->WczytajWszystkieGrupy();
}

int SlownikiTest::DodajTowar(const QString& kod, const QVariantMap& kolumny)
{
    QVariantMap wartosci = kolumny;
    wartosci.insert(u"Kod"_s, kod);
    if (!wartosci.contains(u"Nazwa"_s))
        wartosci.insert(u"Nazwa"_s, kod);
    // One pass fills both lists, so columns and parameters keep the same order: kod "1" alone
    // gives (Kod, Nazwa) values (:Kod, :Nazwa), both "1".
    QStringList nazwy;
    QStringList parametry;
    for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it) {
        nazwy << it.key();
        parametry << u':' + it.key();
    }
    Baza().ExecSQL(u"insert into Towar ("_s + nazwy.join(u", "_s) + u") values ("_s +
                       parametry.join(u", "_s) + u')',
                   wartosci);
    return Baza().PobierzAutoId();
}

int SlownikiTest::Liczba(const QString& sql, const QVariantMap& parametry)
{
    return Otworz(sql, parametry)->GetFields().GetField(0)->GetAsInteger();
}

QStringList SlownikiTest::Zmiany(int tabela)
{
    return ZmianyTabeli(tabela);
}

int SlownikiTest::KodBledu(const std::function<void()>& wywolanie)
{
    try {
        wywolanie();
    } catch (const EQORWDError& e) {
        return e.MacCode();
    }
    return 0;
}
