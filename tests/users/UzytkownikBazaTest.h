#pragma once

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"
#include "users/DmQORUzytkownik.h"

#include <QSettings>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <initializer_list>

// A fresh database with a configuration module, and user records made, loaded and saved on it.
class UzytkownikBazaTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    }
    void TearDown() override
    {
        Wykazy.reset();
        BazaTest::TearDown();
    }

    TDmQORWDBase::TModul<TDmQORUzytkownik> Nowy()
    {
        return TDmQORWDBase::Utworz<TDmQORUzytkownik>(nullptr, Wykazy.get());
    }
    TDmQORWDBase::TModul<TDmQORUzytkownik> Wczytany(int id)
    {
        auto u = Nowy();
        u->Wczytaj(id);
        return u;
    }
    // A new user under the identifier, named after it, with what `ustaw` sets, saved; its id.
    int Zapisany(const QString& identyfikator, const std::function<void(TDmQORUzytkownik&)>& ustaw = {})
    {
        auto u = Nowy();
        u->UstawIdentyfikator(identyfikator);
        u->UstawNazwisko(QStringLiteral("Nazwisko ") + identyfikator.trimmed());
        if (ustaw)
            ustaw(*u);
        return u->Zapisz();
    }
    // A configuration module of a chain's head office with that many shops, in place of the plain one.
    void UstawCentrale(int sklepow = 2)
    {
        auto ustawienia = Ustawienia::Instalacji();
        ustawienia->setValue(QStringLiteral("Instalacja/CentralaSieci"), true);
        ustawienia->setValue(QStringLiteral("Instalacja/LiczbaSklepowSieci"), sklepow);
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        ustawienia->remove(QStringLiteral("Instalacja/CentralaSieci"));
        ustawienia->remove(QStringLiteral("Instalacja/LiczbaSklepowSieci"));
    }
    // The logged-in user holds exactly these rights.
    void Prawa(std::initializer_list<int> kody)
    {
        Baza().ExecSQL(QStringLiteral("delete from Uprawnienie where UzId = :U"),
                       {{QStringLiteral("U"), Baza().GetUzId()}});
        for (int k : kody)
            Baza().ExecSQL(QStringLiteral("insert into Uprawnienie (UzId, Rodzaj) values (:U, :K)"),
                           {{QStringLiteral("U"), Baza().GetUzId()}, {QStringLiteral("K"), k}});
        Baza().OdswiezDaneUzytkownika(false);
    }
    // The first column of the first row, "<brak>" without a row.
    QString Tekst(const QString& sql, const QVariantMap& p = {})
    {
        auto q = Otworz(sql, p);
        return q->IsEmpty() ? QStringLiteral("<brak>") : q->GetFields().GetField(0)->GetAsString();
    }

    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
};
