/*
 * Fixture that prepares a database for schedule entries and gives tests short ways to fill and
 * query it. SetUp builds the configuration module on the test database, Wpis() makes entry modules
 * on top of it, and the insert helpers write their rows directly with SQL. The helpers share the
 * module held in FWykazy: Wykazy() replaces it, and Towar() loads new goods into its buffer.
 */
#include "tests/pricing/HarmWpisTest.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QDate>
#include <QDateTime>
#include <QSettings>
#include <QTime>

using namespace Qt::StringLiterals;

void HarmWpisTest::SetUp()
{
    BazaTest::SetUp();
    if (IsSkipped())
        return;
    Wykazy();
}

void HarmWpisTest::TearDown()
{
    // The module was created on Baza(), so it is released before the base class tears down. The
    // two keys are removed so that the role set here does not carry over to later tests.
    FWykazy.reset();
    Ustawienia::Instalacji()->remove(u"Instalacja/CentralaSieci"_s);
    Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
    BazaTest::TearDown();
}

TDmQORWDWykazy& HarmWpisTest::Wykazy(bool centrala, int numerSklepu, TQORListaSterownikow* sterowniki)
{
    // The returned reference holds only until the next call or TearDown, because each call drops
    // the previous module first.
    FWykazy.reset();
    Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, centrala);
    // A shop's number counts only within the chain's number of shops.
    Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 20);
    FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, sterowniki, &Baza());
    FWykazy->WczytajWszystkieGrupy();
    if (numerSklepu > 0)
        FWykazy->PodajParametr(397)->SetValue(QString::number(numerSklepu));
    FWykazy->WczytajBuforTowarow(false, 0);
    return *FWykazy;
}

TDmQORWDBase::TModul<TDmQORHarmWpis> HarmWpisTest::Wpis()
{
    return TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, FWykazy.get());
}

int HarmWpisTest::Towar(const QString& nazwa, int stawka, double cenaDet, double cenaEw)
{
    Baza().ExecSQL(
        u"insert into Towar (Kod, Nazwa, Stawka, CenaDet, CenaHurt, CenaNoc, CenaDod, CenaEw, Aktywny) "
        "values (:Kod, :Nazwa, :Stawka, :Det, :Hurt, :Noc, :Dod, :Ew, 1)"_s,
        {{u"Kod"_s, nazwa.left(10)},
         {u"Nazwa"_s, nazwa},
         {u"Stawka"_s, stawka},
         {u"Det"_s, cenaDet},
         {u"Hurt"_s, cenaDet * 0.9},
         {u"Noc"_s, cenaDet * 1.1},
         {u"Dod"_s, cenaDet * 0.8},
         {u"Ew"_s, cenaEw}});
    // The new row is taken to have the highest id. A goods buffer loaded earlier does not hold
    // that row yet, so it is read in by id.
    const int id = Liczba(u"select max(TowId) from Towar"_s);
    if (FWykazy && FWykazy->PodajBuforTowarow() != nullptr)
        FWykazy->PodajBuforTowarow()->WczytajTowar(id);
    return id;
}

void HarmWpisTest::Sklep(int id)
{
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (:Id, :Id)"_s, {{u"Id"_s, id}});
}

void HarmWpisTest::SklepKontrahent(int id)
{
    // Contractor and shop get the same number, which is what ties the two rows together.
    Baza().ExecSQL(u"insert into Kontrahent (KontrId, Nazwa) values (:Id, 'S')"_s, {{u"Id"_s, id}});
    Sklep(id);
}

int HarmWpisTest::ZapiszNowy(int typ, TDateTime od, TDateTime do_, const QString& nazwa)
{
    auto w = Wpis();
    w->UstawTyp(typ);
    w->UstawNazwe(nazwa);
    w->UstawWaznyOd(od);
    w->UstawWaznyDo(do_);
    return w->Zapisz();
}

std::pair<int, int> HarmWpisTest::Para(int stan)
{
    const int towar = Towar(u"Kawa"_s);
    const TDateTime od = TDateTime::Now() + 2, do_ = od + 5;
    auto zakup = Wpis();
    zakup->UstawTyp(3);
    zakup->UstawNazwe(u"Para"_s);
    zakup->UstawWaznyOd(od);
    zakup->UstawWaznyDo(do_);
    zakup->DodajTowar(towar, -1);
    const int idZakupu = zakup->Zapisz();
    auto sprzedaz = Wpis();
    sprzedaz->UstawWaznyOd(od);
    sprzedaz->UstawWaznyDo(do_);
    sprzedaz->DodajTowar(towar, -1);
    // The purchase entry has to be saved first, because its id is what the sale entry is linked
    // to.
    sprzedaz->UstawDrugiHarmId(idZakupu);
    const int idSprzedazy = sprzedaz->Zapisz();
    // There is no where clause, so entries that a test saved before calling Para() change state
    // too.
    Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = :U"_s, {{u"U"_s, stan}});
    return {idZakupu, idSprzedazy};
}

QVariant HarmWpisTest::Wartosc(const QString& sql, const QVariantMap& parametry)
{
    auto q = Otworz(sql, parametry);
    // No rows give an empty QVariant, which Liczba() turns into 0, the same result as a stored
    // zero.
    return q->IsEmpty() ? QVariant() : q->GetFields().GetField(0)->GetValue();
}

int HarmWpisTest::Liczba(const QString& sql, const QVariantMap& parametry)
{
    return Wartosc(sql, parametry).toInt();
}

qint64 HarmWpisTest::Polecenia()
{
    return Baza().GetPolaczenie().GetLiczbaPolecen();
}

TDateTime HarmWpisTest::Chwila(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda)
{
    return TDateTime::FromQDateTime(QDateTime(QDate(rok, miesiac, dzien), QTime(godzina, minuta, sekunda)));
}
