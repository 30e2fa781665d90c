#pragma once

#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"

#include <QSettings>
#include <QTest>

// The window tests' database: the lists' window registered, no stored list settings, and a test list of
// the given kind over that many rows of WykTest (Id, 'N' || Id, Id).
class WykazWOknieTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(QStringLiteral("WykLadWTle"));
        ZarejestrujListyUi();
    }
    template <class T> TDmQORWDBase::TModul<T> Lista(int ile)
    {
        Baza().ExecSQL(QStringLiteral("drop table if exists WykTest"));
        TWykazTestowy::UtworzTabele(Baza(), 0, false);
        Baza().ExecSQL(
            QStringLiteral("insert into WykTest (Id, Nazwa, Kwota) with recursive n(i) as (select 1 "
                           "union all select i + 1 from n where i < %1) select i, 'N' || i, i from n")
                .arg(ile));
        return TDmQORWDBase::Utworz<T>(&Baza(), false);
    }
    static bool Kompletny(TFmQORWykLadWTleOkno& o)
    {
        return QTest::qWaitFor([&] { return o.CzyIndeksKompletny(); }, 20000);
    }
};
