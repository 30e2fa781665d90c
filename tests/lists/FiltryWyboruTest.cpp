#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_Filtr_DokMagazyn.h"
#include "lists/QORWykLadWTle_Filtr_HZCBlokadyCen.h"
#include "lists/QORWykLadWTle_Filtr_HZCNarzucane.h"
#include "lists/QORWykLadWTle_Filtr_HZCPoziomCen.h"
#include "lists/QORWykLadWTle_Filtr_HZCStatus.h"
#include "lists/QORWykLadWTle_Filtr_HZCTypWpisu.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
struct TPrzycisk {
    bool Jest = false;
    QString Tekst;
    bool Zamykany = false;
};

TPrzycisk Przycisk(const TQORWykLadWTle_Filtr& f, int n = 0)
{
    TPrzycisk p;
    int pole = 0;
    quint16 skrot = 0;
    QString obrazek, opis, podpowiedz;
    bool edytowalny = false;
    p.Jest = f.PodajOpisPanelu(n, pole, skrot, obrazek, opis, p.Tekst, podpowiedz, p.Zamykany, edytowalny);
    return p;
}

TEST(FiltrWyboruZListy, PrzyciskMenuIWybor)
{
    TQORWykLadWTle_Filtr_HZCStatus status(true, false);
    // The entry status starts restricted, so its close box shows at once; clearing shows everything.
    EXPECT_EQ(status.PodajWybranaWartosc(), 3);
    TPrzycisk p = Przycisk(status);
    EXPECT_TRUE(p.Jest);
    EXPECT_EQ(p.Tekst, QStringLiteral("planowane + trwające promocje"));
    EXPECT_TRUE(p.Zamykany);
    EXPECT_FALSE(Przycisk(status, 1).Jest);
    std::vector<QString> menu;
    int id = 0;
    QString opis;
    for (int n = 0; status.PodajPozycjeListy(n, id, opis); ++n)
        menu.push_back(opis);
    EXPECT_EQ(menu.size(), 7u);
    EXPECT_EQ(menu.back(), QStringLiteral("bez filtrowania"));
    // Picking the current value, or an id without a choice, changes nothing, so nothing reloads.
    EXPECT_FALSE(status.UstawWartosc(0, 3));
    EXPECT_FALSE(status.UstawWartosc(0, 7));
    EXPECT_TRUE(status.UstawWartosc(0, 6));
    EXPECT_TRUE(status.Wyczysc(0));
    EXPECT_FALSE(status.Wyczysc(0));
    EXPECT_FALSE(Przycisk(status).Zamykany);

    // A value without a choice shows "? " and its number; the copy of another kind takes nothing.
    TQORWykLadWTle_Filtr_HZCStatus wzorce(true, true);
    EXPECT_EQ(wzorce.PodajWybranaWartosc(), 1);
    EXPECT_TRUE(status.UstawWartosc(0, 5));
    EXPECT_TRUE(wzorce.PrzejmijWartosc(status));
    EXPECT_EQ(Przycisk(wzorce).Tekst, QStringLiteral("? 5"));
    EXPECT_EQ(wzorce.PodajIndeksWartosci(), -1);
    TQORWykLadWTle_Filtr_HZCTypWpisu typ(true);
    EXPECT_FALSE(typ.PrzejmijWartosc(status));
    std::unique_ptr<TQORWykLadWTle_Filtr> kopia(wzorce.Klonuj());
    EXPECT_EQ(static_cast<TQORWykLadWTle_FiltrWyborZListy&>(*kopia).PodajLiczbePozycji(), 3);

    // An imposed warehouse is the value from construction on and no choice changes it.
    TQORWykLadWTle_Filtr_DokMagazyn magazyn(true, 4);
    EXPECT_TRUE(magazyn.CzyNarzucony());
    EXPECT_EQ(magazyn.PodajWybranaWartosc(), 4);
    EXPECT_FALSE(magazyn.UstawWartosc(0, -1));
    EXPECT_FALSE(magazyn.Wyczysc(0));
    magazyn.WybierzIndeks(0);
    EXPECT_EQ(magazyn.PodajWybranaWartosc(), 4);
    TQORWykLadWTle_ListaFiltrow filtry;
    QString warunek;
    EXPECT_FALSE(DodajWarunekMagazynuDok(filtry, warunek, -1));
    EXPECT_TRUE(DodajWarunekMagazynuDok(filtry, warunek, 4));
    EXPECT_EQ(warunek, QStringLiteral("and   D.MagId = 4\r\n"));
    filtry.DodajKopie(magazyn);
    warunek.clear();
    EXPECT_TRUE(DodajWarunekMagazynuDok(filtry, warunek, -1));
    EXPECT_EQ(warunek, QStringLiteral("and   D.MagId = 4\r\n"));
}

class WarunkiWpisow : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        // type, options, active, state, pair
        const struct {
            int Typ;
            const char* Opcje;
            int Aktywny, Uwzgledniony, PolId;
        } wpisy[] = {
            {0, "", 1, 0, -1},   // 1 planned sale change
            {1, "b", 1, 1, -1},  // 2 running sale promotion with locks
            {2, "N", 1, 2, 7},   // 3 finished purchase change, imposed, paired
            {3, "nB", 0, 0, -1}, // 4 deleted purchase promotion
            {4, "", 1, 0, 7},    // 5 cyclic sale change, paired
            {5, "x", 1, 1, -1},  // 6 cyclic sale promotion
        };
        for (const auto& w : wpisy)
            Baza().ExecSQL(
                QStringLiteral("insert into HarmWpis (HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, "
                               "PolId) values (:t, 'w', :o, :a, :u, :p)"),
                QVariantMap{{QStringLiteral("t"), w.Typ},
                            {QStringLiteral("o"), QString::fromLatin1(w.Opcje)},
                            {QStringLiteral("a"), w.Aktywny},
                            {QStringLiteral("u"), w.Uwzgledniony},
                            {QStringLiteral("p"), w.PolId < 0 ? QVariant() : QVariant(w.PolId)}});
    }
    std::vector<int> Wpisy(const std::function<bool(QString&)>& warunek, bool* dodany = nullptr)
    {
        QString sql = QStringLiteral("select HarmId from HarmWpis HW where 1 = 1\r\n");
        const bool d = warunek(sql);
        if (dodany)
            *dodany = d;
        std::vector<int> ids;
        for (auto q = Otworz(sql + QStringLiteral("order by HarmId")); !q->GetEof(); q->Next())
            ids.push_back(q->FieldByName(QStringLiteral("HarmId")).GetAsInteger());
        return ids;
    }
};

TEST_P(WarunkiWpisow, StaleWyboryNaObuSilnikach)
{
    using TWarunek = bool (*)(const TQORWykLadWTle_ListaFiltrow&, QString&);
    const struct {
        std::function<TQORWykLadWTle_FiltrWyborZListy*()> Filtr;
        TWarunek Warunek;
        int Wartosc;
        std::vector<int> Oczekiwane;
    } przypadki[] = {
        {[] { return new TQORWykLadWTle_Filtr_HZCStatus(true, false); },
         DodajWarunekStatusuWpisow,
         0,
         {1, 2, 3, 4, 5, 6}},
        {[] { return new TQORWykLadWTle_Filtr_HZCStatus(true, false); }, DodajWarunekStatusuWpisow, 2, {4}},
        {[] { return new TQORWykLadWTle_Filtr_HZCStatus(true, false); },
         DodajWarunekStatusuWpisow,
         3,
         {1, 2, 5, 6}},
        {[] { return new TQORWykLadWTle_Filtr_HZCStatus(true, false); },
         DodajWarunekStatusuWpisow,
         5,
         {2, 6}},
        {[] { return new TQORWykLadWTle_Filtr_HZCStatus(true, false); }, DodajWarunekStatusuWpisow, 6, {3}},
        {[] { return new TQORWykLadWTle_Filtr_HZCPoziomCen(true); }, DodajWarunekPoziomuCenWpisow, 1, {3, 4}},
        {[] { return new TQORWykLadWTle_Filtr_HZCPoziomCen(true); }, DodajWarunekPoziomuCenWpisow, 2, {1, 2}},
        {[] { return new TQORWykLadWTle_Filtr_HZCPoziomCen(true); }, DodajWarunekPoziomuCenWpisow, 3, {3, 5}},
        {[] { return new TQORWykLadWTle_Filtr_HZCTypWpisu(true); }, DodajWarunekTypuWpisow, 1, {1, 3, 5}},
        {[] { return new TQORWykLadWTle_Filtr_HZCTypWpisu(true); }, DodajWarunekTypuWpisow, 2, {2, 4, 6}},
        {[] { return new TQORWykLadWTle_Filtr_HZCBlokadyCen(true); },
         DodajWarunekBlokadCenWpisow,
         1,
         {1, 3, 5, 6}},
        {[] { return new TQORWykLadWTle_Filtr_HZCBlokadyCen(true); }, DodajWarunekBlokadCenWpisow, 2, {2, 4}},
        {[] { return new TQORWykLadWTle_Filtr_HZCNarzucane(true); },
         DodajWarunekNarzuconychWpisow,
         1,
         {1, 2, 5, 6}},
        {[] { return new TQORWykLadWTle_Filtr_HZCNarzucane(true); },
         DodajWarunekNarzuconychWpisow,
         2,
         {3, 4}},
        {[] { return new TQORWykLadWTle_Filtr_HZCNarzucane(true); },
         DodajWarunekNarzuconychWpisow,
         0,
         {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& p : przypadki) {
        TQORWykLadWTle_ListaFiltrow filtry;
        auto* f = p.Filtr();
        filtry.Dodaj(f);
        f->UstawWartosc(0, p.Wartosc);
        ASSERT_EQ(f->PodajWybranaWartosc(), p.Wartosc);
        bool dodany = false;
        EXPECT_EQ(Wpisy([&](QString& sql) { return p.Warunek(filtry, sql); }, &dodany), p.Oczekiwane)
            << f->PodajKlucz().toStdString() << " " << p.Wartosc;
        EXPECT_EQ(dodany, p.Oczekiwane.size() < 6u);
    }

    // Without a status filter only active entries show; the pattern variant never reads the entry states.
    TQORWykLadWTle_ListaFiltrow puste;
    EXPECT_EQ(Wpisy([&](QString& sql) { return DodajWarunekStatusuWpisow(puste, sql); }),
              (std::vector<int>{1, 2, 3, 5, 6}));
    TQORWykLadWTle_Filtr_HZCStatus zrodlo(true, false);
    zrodlo.UstawWartosc(0, 6);
    auto* wzorce = new TQORWykLadWTle_Filtr_HZCStatus(true, true);
    wzorce->PrzejmijWartosc(zrodlo);
    TQORWykLadWTle_ListaFiltrow zWzorcami;
    zWzorcami.Dodaj(wzorce);
    EXPECT_EQ(Wpisy([&](QString& sql) { return DodajWarunekStatusuWpisow(zWzorcami, sql); }),
              (std::vector<int>{1, 2, 3, 5, 6}));
}

TEST_P(WarunkiWpisow, MagazynyUzytkownikaPrzyWszystkich)
{
    for (int i = 1; i <= 3; ++i) {
        Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values (:n)"),
                       QVariantMap{{QStringLiteral("n"), QStringLiteral("M%1").arg(4 - i)}});
        Baza().ExecSQL(QStringLiteral("insert into Dok (TypDok, MagId) values (1, :m)"),
                       QVariantMap{{QStringLiteral("m"), i}});
    }
    Baza().ExecSQL(QStringLiteral("insert into PowiazanieUz (UzId, RodzajPow, Id) values (:u, 2000, 1)"),
                   QVariantMap{{QStringLiteral("u"), Baza().GetUzId()}});
    Baza().ExecSQL(QStringLiteral("insert into PowiazanieUz (UzId, RodzajPow, Id) values (:u, 2000, 3)"),
                   QVariantMap{{QStringLiteral("u"), Baza().GetUzId()}});
    Baza().ExecSQL(QStringLiteral("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) "
                                  "values ('Wykazy', 'PrzydzialUzytkownikowDoMagazynow', '1')"));
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    wykazy->WczytajWszystkieGrupy();
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(wykazy.get(), false);

    // The menu offers "<wszystkie>" and exactly the user's warehouses by name.
    TQORWykLadWTle_ListaFiltrow filtry;
    auto* f = new TQORWykLadWTle_Filtr_DokMagazyn(true, -1);
    filtry.Dodaj(f);
    f->Przygotuj(*lista);
    QStringList teksty;
    f->WypelnijTeksty(teksty);
    EXPECT_EQ(teksty,
              (QStringList{QStringLiteral("<wszystkie>"), QStringLiteral("M1"), QStringLiteral("M3")}));
    // A rebuild of the buttons under "<wszystkie>" keeps it alone until the menu asks for the second choice.
    f->Odswiez(*lista);
    EXPECT_EQ(f->PodajLiczbePozycji(), 1);
    int id = 0;
    QString opis;
    EXPECT_TRUE(f->PodajPozycje(0, 1, id, opis, *lista));
    EXPECT_EQ(id, 3);

    const auto dokumenty = [&](int narzucony = -1) {
        QString sql = QStringLiteral("select D.MagId from Dok D where 1 = 1\r\n");
        DodajWarunekMagazynuDok(filtry, sql, narzucony);
        std::vector<int> ids;
        for (auto q = Otworz(sql + QStringLiteral("order by D.MagId")); !q->GetEof(); q->Next())
            ids.push_back(q->FieldByName(QStringLiteral("MagId")).GetAsInteger());
        return ids;
    };
    // The condition is the chosen or imposed warehouse alone: "<wszystkie>" restricts nothing, whatever
    // warehouses the chooser offered the user.
    EXPECT_EQ(dokumenty(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dokumenty(2), (std::vector<int>{2}));
    EXPECT_TRUE(f->UstawWartosc(0, 1));
    EXPECT_EQ(dokumenty(), (std::vector<int>{1}));
}

TRELVO_NA_OBU_SILNIKACH(WarunkiWpisow);
} // namespace
