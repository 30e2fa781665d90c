#pragma once

#include "contractors/DmQORTypOsoby.h"
#include "customers/DmQORZgoda.h"
#include "platform/korvel/Ustawienia.h"
#include "tests/customers/KontaLojTest.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <initializer_list>

// Consent and person-data tests on both engines, with the program's customer services installed.
class ZgodyBazaTest : public KontaLojBazaTest
{
protected:
    // A shop's number counts only within the chain's number of shops, read when the module is built.
    void SetUp() override
    {
        Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/LiczbaSklepowSieci"), 100);
        KontaLojBazaTest::SetUp();
    }
    void TearDown() override
    {
        KontaLojBazaTest::TearDown();
        Ustawienia::Instalacji()->remove(QStringLiteral("Instalacja/LiczbaSklepowSieci"));
    }
    // A shop number of 0 makes the database no shop.
    void UstawSklep(int numer)
    {
        Baza().ExecSQL(
            QStringLiteral("delete from Konfig where ParGrupa = 'Firma' and ParNazwa = 'NrSklepu'"));
        Baza().ExecSQL(QStringLiteral("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Blokada) "
                                      "values ('Firma', 'NrSklepu', :Numer, 0)"),
                       {{QStringLiteral("Numer"), QString::number(numer)}});
        Wykazy()->WczytajWszystkieGrupy();
    }
    // Runs the step in the next window of the kind a modal edit shows, then leaves it if the step did not.
    template <class TOkno> static void WOknieTypu(std::function<void(TOkno&)> akcja)
    {
        QTimer::singleShot(0, [akcja] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TOkno*>(w); o && o->isVisible()) {
                    akcja(*o);
                    if (o->isVisible() && o->PodajWynikModalny() == 0)
                        o->UstawWynikModalny(2);
                    return;
                }
            ADD_FAILURE() << "no window of the kind";
        });
    }
    TDmQORWDBase::TModul<TDmQORZgoda> NowaZgoda()
    {
        return TDmQORWDBase::Utworz<TDmQORZgoda>(nullptr, Wykazy());
    }
    TDmQORWDBase::TModul<TDmQORZgoda> Zgoda(int id)
    {
        auto z = NowaZgoda();
        z->Wczytaj(id);
        return z;
    }
    int DodajZgode(const QString& nazwa, const QString& tekst = QStringLiteral("Tekst"))
    {
        auto z = NowaZgoda();
        z->UstawNazwe(nazwa);
        z->UstawNowyTekst(tekst);
        return z->Zapisz();
    }
    // A person type with its consents in order; the required ones are also in `wymagane`.
    int DodajTypOsoby(const QString& nazwa, std::initializer_list<int> zgody,
                      std::initializer_list<int> wymagane = {})
    {
        auto t = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, Wykazy());
        t->UstawNazwa(nazwa);
        for (int z : zgody)
            t->DodajZgode(z, std::find(wymagane.begin(), wymagane.end(), z) != wymagane.end());
        return t->Zapisz();
    }
    int DodajOsobe(const QString& nazwa, std::initializer_list<int> typy = {})
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
        k->UstawNazwa(nazwa);
        k->UstawOsoba(true);
        for (int t : typy)
            k->DodajTypOsoby(t);
        return k->Zapisz();
    }
    // The person's events as "action" or "action:consent:status" lines in key order.
    QStringList Zdarzenia(int kontrId)
    {
        QStringList wynik;
        auto q = Otworz(
            QStringLiteral("select Akcja, ZgId, NowyStatus from ZdarzOs where KontrId = :K order by Kiedy"),
            {{QStringLiteral("K"), kontrId}});
        for (q->First(); !q->GetEof(); q->Next()) {
            QString linia = q->FieldByName(QStringLiteral("Akcja")).GetAsString();
            if (!q->FieldByName(QStringLiteral("ZgId")).GetIsNull())
                linia +=
                    QStringLiteral(":%1:%2").arg(q->FieldByName(QStringLiteral("ZgId")).GetAsString(),
                                                 q->FieldByName(QStringLiteral("NowyStatus")).GetAsString());
            wynik << linia;
        }
        return wynik;
    }
    QStringList Kolumna(const QString& sql, const QVariantMap& p = {})
    {
        QStringList wynik;
        auto q = Otworz(sql, p);
        for (q->First(); !q->GetEof(); q->Next())
            wynik << q->GetFields().GetField(0)->GetAsString();
        return wynik;
    }
    // A decision recorded directly, as a granted or refused state.
    void UstawStan(int kontrId, int zgId, bool udzielona,
                   const QString& kiedy = QStringLiteral("20200101000000000000"),
                   const QString& wersja = QStringLiteral("W1"))
    {
        Baza().ExecSQL(QStringLiteral("insert into StanZgody (KontrId, ZgId, Status, Kiedy, Wersja) "
                                      "values (:K, :Z, :S, :Kiedy, :W)"),
                       {{QStringLiteral("K"), kontrId},
                        {QStringLiteral("Z"), zgId},
                        {QStringLiteral("S"), udzielona ? 1 : 0},
                        {QStringLiteral("Kiedy"), kiedy},
                        {QStringLiteral("W"), wersja}});
    }
};
