/*
 * Puts a configuration module into a chosen starting state and takes the traces of a test away
 * again. The row helpers work on Konfig through bound parameters, and a module sees such rows once
 * its groups are loaded, so rows and installation settings come before that load. The remaining
 * classes are scope guards: the constructor changes settings or the message box handler that other
 * code shares, and the destructor undoes it.
 */
#include "tests/config/WykazyTest.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QSettings>

WykazyTest::TModul WykazyTest::Utworz()
{
    return TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
}

void WykazyTest::Zapisz(const QString& grupa, const QString& nazwa, const QString& wartosc, int blokada)
{
    // Deleting first makes a second call replace the row. An empty name would clear the whole
    // group here, because Usun reads it that way.
    Usun(grupa, nazwa);
    Baza().ExecSQL(QStringLiteral("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Blokada) "
                                  "values (:Grupa, :Nazwa, :Wartosc, :Blokada)"),
                   {{QStringLiteral("Grupa"), grupa},
                    {QStringLiteral("Nazwa"), nazwa},
                    {QStringLiteral("Wartosc"), wartosc},
                    {QStringLiteral("Blokada"), blokada}});
}

void WykazyTest::Usun(const QString& grupa, const QString& nazwa)
{
    if (nazwa.isEmpty())
        Baza().ExecSQL(QStringLiteral("delete from Konfig where ParGrupa = :Grupa"),
                       {{QStringLiteral("Grupa"), grupa}});
    else
        Baza().ExecSQL(QStringLiteral("delete from Konfig where ParGrupa = :Grupa and ParNazwa = :Nazwa"),
                       {{QStringLiteral("Grupa"), grupa}, {QStringLiteral("Nazwa"), nazwa}});
}

std::optional<QString> WykazyTest::Odczytaj(const QString& grupa, const QString& nazwa)
{
    auto q =
        Otworz(QStringLiteral("select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = :Nazwa"),
               {{QStringLiteral("Grupa"), grupa}, {QStringLiteral("Nazwa"), nazwa}});
    // A missing row gives nullopt, which a test can tell from a row stored with an empty value.
    if (q->GetEof())
        return std::nullopt;
    return q->FieldByName(QStringLiteral("ParWartosc")).GetAsString();
}

UstawieniaInstalacji::UstawieniaInstalacji(const QVariantMap& wartosci)
{
    auto ustawienia = Ustawienia::Instalacji();
    for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it) {
        ustawienia->setValue(it.key(), it.value());
        // The destructor removes these keys and does not bring back a value that stood there
        // before.
        FKlucze.append(it.key());
    }
}

UstawieniaInstalacji::~UstawieniaInstalacji()
{
    auto ustawienia = Ustawienia::Instalacji();
    for (const QString& klucz : FKlucze)
        ustawienia->remove(klucz);
}

ZapisKomunikatow::ZapisKomunikatow()
{
    // The handler captures this, so the object must stay in place until its destructor reinstates
    // the previous handler.
    FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int f) {
        Komunikaty.push_back(c + QLatin1Char('|') + t + QLatin1Char('|') + QString::number(f));
        return 1;
    });
}

ZapisKomunikatow::~ZapisKomunikatow()
{
    TxTools::UstawObslugeMsgBox(FPoprzednia);
}

WykazyTest::TModul WykazyTest::UtworzWRoli(TRolaBazy rola)
{
    // A shop number left by an earlier step would otherwise blur the role.
    Usun(QStringLiteral("Firma"), QStringLiteral("NrSklepu"));
    if (rola == Sklep)
        Zapisz(QStringLiteral("Firma"), QStringLiteral("NrSklepu"), QStringLiteral("2"));
    // These settings vanish when the function returns, so they cover construction and loading but
    // no later call on the module.
    UstawieniaInstalacji instalacja({{QStringLiteral("Instalacja/CentralaSieci"), rola == Centrala},
                                     {QStringLiteral("Instalacja/LiczbaSklepowSieci"), rola == PozaSiecia ? 0 : 5}});
    TModul wykazy = Utworz();
    wykazy->WczytajWszystkieGrupy();
    return wykazy;
}

Odpowiedzi::Odpowiedzi(std::deque<int> odpowiedzi) : FOdpowiedzi(std::move(odpowiedzi))
{
    FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int f) {
        Pudelka.push_back(c + QLatin1Char('|') + t + QLatin1Char('|') + QString::number(f));
        // With {6, 7} queued, the first box gets 6, the second 7 and the third 1.
        if (FOdpowiedzi.empty())
            return 1;
        const int o = FOdpowiedzi.front();
        FOdpowiedzi.pop_front();
        return o;
    });
}

Odpowiedzi::~Odpowiedzi()
{
    TxTools::UstawObslugeMsgBox(FPoprzednia);
}

QStringList Odpowiedzi::Naglowki() const
{
    QStringList n;
    // Taking the flags from the end keeps a bar inside the text harmless: "A|b|c|16" becomes
    // "A|16".
    for (const QString& p : Pudelka)
        n << p.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|') + p.section(QLatin1Char('|'), -1);
    return n;
}
