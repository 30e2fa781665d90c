#pragma once

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "goods/DmQORTowar.h"
#include "goods/UsuwanieTowaru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QSettings>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

using namespace Qt::StringLiterals;

inline Currency Kwota(const char* tekst)
{
    return *Currency::FromString(QString::fromLatin1(tekst));
}

// A goods record on a fresh database of each engine: one assortment, one unit and two warehouses, the
// configuration module rebuilt whenever the chain role or a parameter changes.
class TowarTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Ogólny')"_s);
        AsId = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
        JMId = Baza().PobierzAutoId();
        for (const char* nazwa : {"Sklep", "Hurtownia"})
            Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, QString::fromLatin1(nazwa)}});
        Parametr(u"DomyslnyAsortyment"_s, QString::number(AsId));
        Parametr(u"DomyslnaJM"_s, QString::number(JMId));
    }
    void TearDown() override
    {
        FTowar.reset();
        FWykazy.reset();
        FPolaczenie.reset();
        auto ustawienia = Ustawienia::Instalacji();
        ustawienia->remove(u"Instalacja/CentralaSieci"_s);
        ustawienia->remove(u"Instalacja/LiczbaSklepowSieci"_s);
        BazaTest::TearDown();
    }

    // Writes a parameter of the goods-lists group and rebuilds the configuration module and the record.
    void Parametr(const QString& nazwa, const QString& wartosc, const QString& grupa = u"Wykazy"_s)
    {
        Baza().ZapiszWartoscKonfiguracji(grupa, nazwa, wartosc);
        Odbuduj();
    }
    void UstawCentrale(bool centrala)
    {
        Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, centrala);
        Odbuduj();
    }
    void UstawNumerSklepu(int numer)
    {
        Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, numer > 0 ? 5 : 0);
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, QString::number(numer));
        Odbuduj();
    }
    void Odbuduj()
    {
        FTowar.reset();
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie ? FPolaczenie.get() : &Baza());
        FWykazy->WczytajWszystkieGrupy();
        FTowar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, FWykazy.get());
    }

    // The record works on a new connection of a user without the rights given.
    void BezPraw(std::initializer_list<int> prawa)
    {
        for (int prawo : prawa)
            Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = :R"_s, {{u"R"_s, prawo}});
        FTowar.reset();
        FWykazy.reset();
        FPolaczenie = Db().NowePolaczenie();
        Odbuduj();
    }

    TDmQORTowar& T() { return *FTowar; }
    TDmQORWDWykazy& Wykazy() { return *FWykazy; }

    // A valid new goods item saved with the code and name given.
    int Zapisany(const QString& kod, const std::function<void(TDmQORTowar&)>& ustaw = {})
    {
        T().Nowy();
        T().UstawKod(kod);
        T().UstawNazwe(u"Towar "_s + kod);
        T().UstawSkrot(kod);
        if (ustaw)
            ustaw(T());
        return T().Zapisz();
    }
    int Liczba(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsInteger();
    }
    QString Tekst(const QString& sql, const QVariantMap& p = {})
    {
        auto q = Otworz(sql, p);
        return q->IsEmpty() ? u"<brak>"_s : q->GetFields().GetField(0)->GetAsString();
    }
    // The goods' change rows as "action" or "action:text", oldest first.
    QStringList Zmiany(int id)
    {
        auto q = Otworz(u"select Akcja, Tekst from Zmiana where Tabela = 9 and TabId = :Id order by ZmId"_s,
                        {{u"Id"_s, id}});
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next()) {
            const QString tekst = q->FieldByName(u"Tekst"_s).GetAsString();
            wynik << QString::number(q->FieldByName(u"Akcja"_s).GetAsInteger()) +
                         (tekst.isEmpty() ? QString() : u":"_s + tekst);
        }
        return wynik;
    }
    void WyczyscZmiany() { Baza().ExecSQL(u"delete from Zmiana"_s); }
    static int KodBledu(const std::function<void()>& wywolanie, QString* tekst = nullptr)
    {
        try {
            wywolanie();
        } catch (const EQORWDError& e) {
            if (tekst)
                *tekst = e.PodajTekstDodatkowy();
            return e.MacCode();
        }
        return 0;
    }
    void NaKasie(int towId, const QString& kod, int flagaExp)
    {
        Baza().ExecSQL(u"insert into KasTow (KasaId, TowId, KodWyslany, FlagaExp) values (1, :T, :K, :F)"_s,
                       {{u"T"_s, towId}, {u"K"_s, kod}, {u"F"_s, flagaExp}});
    }
    QString FlagiKas(int towId)
    {
        return Tekst(u"select ZmianyCen || '/' || ZmianyInne from KasTow where TowId = :T"_s, {{u"T"_s, towId}});
    }

    int AsId = -1;
    int JMId = -1;

private:
    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    TDmQORWDBase::TModul<TDmQORTowar> FTowar;
};

