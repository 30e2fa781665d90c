#include "tests/contractors/KontrahentTest.h"

#include "contractors/TowaryKontrahenta.h"
#include "platform/korvel/MSqlPolaczenie.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The loads of a batch's contractors read for them all at once, as the goods import does: each load then
// gives what a load from the engine gives, without a statement, also after a write of the contractor has
// made its row go and the row was read again.
class OdczytKontrahentowZawczasu : public KontrahentBazaTest
{
protected:
    TMSqlPolaczenie& Polaczenie() { return Baza().GetPolaczenie(); }
    qint64 Polecenia() { return Polaczenie().GetLicznikiSilnika().Polecenia; }
    // Everything a load gives, and the statements it took.
    std::pair<QString, qint64> Wczytany(int id)
    {
        const qint64 przed = Polecenia();
        auto k = Nowy();
        k->Wczytaj(id);
        QStringList pola;
        for (int kolumna = 0; kolumna < TDmQORKontrahent::LiczbaKolumn; ++kolumna)
            pola << k->Pole(TDmQORKontrahent::TKolumna(kolumna)).GetAsString();
        for (int i = 0; i < k->PodajLiczbeOsobKontaktowych(); ++i)
            pola << k->PodajOsobeKontaktowa(i);
        pola << k->PodajOpis(5) << k->PodajOpis(141);
        return {pola.join(u'|'), Polecenia() - przed};
    }
    bool Producent(int id)
    {
        TMacSetOfIntegers towary;
        bool jest = false;
        PobierzTowaryProducenta(Wykazy(), id, towary, &jest);
        return jest;
    }
};

TRELVO_NA_OBU_SILNIKACH(OdczytKontrahentowZawczasu);

TEST_P(OdczytKontrahentowZawczasu, LoadsGiveWhatTheEngineGives)
{
    auto k = Nowy();
    k->UstawNazwa(u"Pierwszy"_s);
    k->UstawProducent(true);
    const int pierwszy = k->Zapisz();
    k = Nowy();
    k->UstawNazwa(u"Drugi"_s);
    const int drugi = k->Zapisz();
    for (const char* nazwisko : {"Nowak", "Adamski"})
        Baza().ExecSQL(u"insert into Osoba (KontrId, Nazwisko) values (:KontrId, :Nazwisko)"_s,
                       {{u"KontrId"_s, pierwszy}, {u"Nazwisko"_s, QString::fromLatin1(nazwisko)}});
    for (const auto& [znaczenie, tekst] : {std::pair{5, "40"}, {141, "2"}})
        Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:KontrId, :Z, :T)"_s,
                       {{u"KontrId"_s, pierwszy}, {u"Z"_s, znaczenie}, {u"T"_s, QString::fromLatin1(tekst)}});
    // Two users linked to the first as its employee, the second linked otherwise only.
    for (const auto& [uzId, rodzaj, id] : {std::tuple{7, 2004, pierwszy}, {3, 2004, pierwszy}, {2, 2000, drugi}})
        Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:UzId, :RodzajPow, :Id)"_s,
                       {{u"UzId"_s, uzId}, {u"RodzajPow"_s, rodzaj}, {u"Id"_s, id}});
    Baza().ExecSQL(u"update Kontrahent set Zmiana = '2020-01-02 03:04:05'"_s);
    const int brak = drugi + 100;
    const QVariantList idy{qlonglong(pierwszy), qlonglong(drugi), qlonglong(brak)};

    Baza().StartTransakcji();
    QHash<int, QString> zSilnika;
    for (int id : {pierwszy, drugi})
        zSilnika[id] = Wczytany(id).first;
    {
        auto linkowany = Nowy();
        linkowany->Wczytaj(pierwszy);
        EXPECT_EQ(linkowany->PodajPowiazanyUzId(), 3);
    }

    Polaczenie().WlaczBuforOdczytow();
    TDmQORKontrahent::CzytajZawczasu(Polaczenie(), idy, false, true);
    CzytajRoleZawczasu(Wykazy(), idy);
    // One without a row among them (a load of it fails either way).
    for (int id : {pierwszy, drugi}) {
        const auto [wczytany, polecenia] = Wczytany(id);
        EXPECT_EQ(wczytany.toStdString(), zSilnika[id].toStdString()) << id;
        EXPECT_EQ(polecenia, 0) << id;
    }

    // The change stamp drops the stamped row only (the row's stamp is what the buffer must not make up); read
    // again, it is the stored one.
    Baza().ExecSQL(u"update Kontrahent set Zmiana = getdate() where KontrId = :KontrId"_s,
                   {{u"KontrId"_s, pierwszy}});
    EXPECT_EQ(Wczytany(drugi).second, 0);
    TDmQORKontrahent::DoczytajZawczasu(Polaczenie(), {qlonglong(drugi)}, idy);
    const qint64 przed = Polecenia();
    TDmQORKontrahent::DoczytajZawczasu(Polaczenie(), {qlonglong(pierwszy)}, idy);
    EXPECT_GT(Polecenia() - przed, 0);
    const auto [stemplowany, polecenia] = Wczytany(pierwszy);
    EXPECT_EQ(polecenia, 0);
    EXPECT_TRUE(Producent(pierwszy));
    EXPECT_FALSE(Producent(drugi));
    Polaczenie().WylaczBuforOdczytow();
    EXPECT_EQ(stemplowany.toStdString(), Wczytany(pierwszy).first.toStdString());
    Baza().WycofTransakcji();
}

} // namespace
