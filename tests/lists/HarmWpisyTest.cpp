#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_Filtr_HZCSklepy.h"
#include "lists/QORWykLadWTle_Filtr_HZCStatus.h"
#include "lists/QORWykLadWTle_Filtr_HZCTowar.h"
#include "lists/QORWykLadWTle_HarmWpisy.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/SlownikHarmWpisow.h"
#include "lists/UslugiHarmWpisow.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/OknoTestowe.h"
#include "tests/support/BazaTest.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// The pricing folder's record as far as the list uses it: a type and a status, an edit that saves as told.
struct TStanRekordow {
    int Typ = 1, Status = 0, NowyId = 500;
    bool Zapisz = true;
    std::vector<int> TypyDodanych;
    std::vector<int> Usuniete, Przywrocone;
    int Skopiowany = -1;
};
TStanRekordow Stan;

class TRekordTestowy : public TRekordHarmWpisu
{
public:
    void Nowy() override { Id = -1; }
    void Wczytaj(int id) override
    {
        Id = id;
        Typ = Stan.Typ;
    }
    bool Edytuj() override
    {
        if (Stan.Zapisz && Id < 0) {
            Id = Stan.NowyId;
            Stan.TypyDodanych.push_back(Typ);
        }
        return Stan.Zapisz;
    }
    int PodajId() const override { return Id; }
    int PodajTyp() const override { return Typ; }
    void UstawTyp(int typ) override { Typ = typ; }
    int PodajStatus() const override { return Stan.Status; }
    void KopiujZ(const TRekordHarmWpisu& zrodlo) override
    {
        Typ = zrodlo.PodajTyp();
        Stan.Skopiowany = zrodlo.PodajId();
    }

private:
    int Id = -1;
    int Typ = 1;
};

class HarmWpisy : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Stan = {};
        Ustawienia::Uzytkownika()->remove(QStringLiteral("WykLadWTle"));
        TUslugiHarmWpisow uslugi;
        uslugi.UtworzWpis = [](TDmQORWDWykazy&) { return std::make_unique<TRekordTestowy>(); };
        uslugi.UsunWpis = [](TQORBazaDanych&, int id, bool) { Stan.Usuniete.push_back(id); };
        uslugi.PrzywrocWpis = [](TQORBazaDanych&, int id, bool) { Stan.Przywrocone.push_back(id); };
        TUslugiHarmWpisow::Ustaw(uslugi);
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int) {
            Pytania << tekst;
            return Odpowiedz;
        });
        // type, name, active, state, central id; 1..5 entries, 6 and 7 cyclic patterns.
        const struct {
            int Typ;
            const char* Nazwa;
            int Aktywny, Uwzgledniony, CentrHarmId;
        } wpisy[] = {
            {0, "Zmiana b", 1, 0, -1},         {1, "Promocja a", 1, 1, 40},  {2, "Zakup c", 1, 2, -1},
            {3, "Usunięta", 0, 0, -1},         {1, "O'Hara 50%_", 1, 0, -1}, {4, "Wzorzec", 1, 0, -1},
            {5, "Wzorzec promocji", 1, 0, -1},
        };
        for (const auto& w : wpisy)
            Baza().ExecSQL(
                QStringLiteral("insert into HarmWpis (HarmTyp, Nazwa, Aktywny, Uwzgledniony, "
                               "CentrHarmId, WaznyOd, WaznyDo) values (:t, :n, :a, :u, :c, :od, :do)"),
                QVariantMap{{QStringLiteral("t"), w.Typ},
                            {QStringLiteral("n"), QString::fromUtf8(w.Nazwa)},
                            {QStringLiteral("a"), w.Aktywny},
                            {QStringLiteral("u"), w.Uwzgledniony},
                            {QStringLiteral("c"), w.CentrHarmId < 0 ? QVariant() : QVariant(w.CentrHarmId)},
                            {QStringLiteral("od"), QStringLiteral("2026-05-10 08:30:00.000")},
                            {QStringLiteral("do"), QStringLiteral("2026-05-20 23:59:00.000")}});
        // Entry 1 follows pattern 6; entries 1 and 2 name shops 11 and 12, entry 3 an empty list.
        Baza().ExecSQL(
            QStringLiteral("insert into HarmHarm (HarmId, PoprzHarmId, Znaczenie) values (1, 6, 0)"));
        Baza().ExecSQL(
            QStringLiteral("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, 1, 'Sklepy', "
                           "'11; 12')"));
        Baza().ExecSQL(
            QStringLiteral("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, 2, 'Sklepy1', "
                           "'x;12')"));
        Baza().ExecSQL(
            QStringLiteral("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, 3, 'Sklepy', '')"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        Wykazy->WczytajWszystkieGrupy();
    }
    void TearDown() override
    {
        Wykazy.reset();
        TUslugiHarmWpisow::Ustaw(TUslugiHarmWpisow::Domyslne());
        TxTools::UstawObslugeMsgBox({});
        BazaTest::TearDown();
    }
    TDmQORWDBase::TModul<TQORWykLadWTle_HarmWpisy> Lista(int tryb, int pierwszy = -1)
    {
        return TDmQORWDBase::Utworz<TQORWykLadWTle_HarmWpisy>(Wykazy.get(), tryb, pierwszy);
    }
    // The ids of the loaded rows in their order.
    std::vector<int> Wiersze(TQORWykLadWTle_HarmWpisy& lista)
    {
        TOknoTestowe okno{lista};
        okno.KolumnaSzczegolow = TQORWykLadWTle_HarmWpisy::KolNazwa;
        okno.Wczytaj();
        EXPECT_TRUE(okno.Czekaj());
        std::vector<int> ids;
        for (int w = 0; w < lista.PodajLiczbeWierszy(); ++w) {
            int k = 0, id = 0;
            lista.PodajKlucze(w, k, id);
            ids.push_back(id);
        }
        return ids;
    }
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QStringList Pytania;
    int Odpowiedz = TxTools::idYes;
};

TEST_P(HarmWpisy, TrybyKolumnyIKomorki)
{
    auto lista = Lista(0);
    EXPECT_EQ(lista->PodajKluczListy(), QStringLiteral("HZC"));
    TQORWykLadWTle_Ustawienia& u = lista->PodajUstawienia();
    EXPECT_NE(u.ZnajdzKolumneId(TQORWykLadWTle_HarmWpisy::KolUwzgledniony), nullptr);
    EXPECT_EQ(u.ZnajdzKolumneId(TQORWykLadWTle_HarmWpisy::KolSklepy), nullptr);
    // Patterns are left out, and so are deleted entries while the status filter starts restricted.
    EXPECT_EQ(Wiersze(*lista), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(lista->PodajTekst(0, TQORWykLadWTle_HarmWpisy::KolHarmTyp),
              QStringLiteral("zmiana cen sprzedaży"));
    EXPECT_EQ(lista->PodajTekst(1, TQORWykLadWTle_HarmWpisy::KolUwzgledniony),
              QStringLiteral("promocja trwa"));
    EXPECT_EQ(lista->PodajTekst(0, TQORWykLadWTle_HarmWpisy::KolWaznyOd),
              FormatujDateWpisu(true, TDateTime::EncodeDate(2026, 5, 10) +
                                          TDateTime::EncodeTime(8, 30, 0).Value()));
    EXPECT_EQ(lista->PodajTekst(0, TQORWykLadWTle_HarmWpisy::KolCyklHarmNazwa), QStringLiteral("Wzorzec"));
    EXPECT_EQ(lista->PodajNaglowek(true, 3), QStringLiteral("Harmonogram Zmian Cen / znaleziono 3"));
    lista->ZatrzymajWczytywanie();

    // "Bez filtrowania" shows the deleted entry; the sort by name follows it.
    auto wszystkie = Lista(0);
    static_cast<TQORWykLadWTle_FiltrWyborZListy*>(wszystkie->PodajFiltr(19002, true))->UstawWartosc(0, 0);
    wszystkie->PodajUstawienia().UstawSortowanie(TQORWykLadWTle_HarmWpisy::KolNazwa, true);
    EXPECT_EQ(Wiersze(*wszystkie), (std::vector<int>{5, 2, 4, 3, 1}));
    EXPECT_EQ(wszystkie->PodajTekst(2, TQORWykLadWTle_HarmWpisy::KolAktywny), QStringLiteral("usunięty"));
    wszystkie->ZatrzymajWczytywanie();

    // Mode 1 from a first id on, mode 2 the patterns with dates only and no status column.
    auto nowe = Lista(1, 2);
    EXPECT_EQ(Wiersze(*nowe), (std::vector<int>{2, 5}));
    EXPECT_EQ(nowe->PodajNaglowek(false, 2),
              QStringLiteral("Harmonogram Zmian Cen - nowe wpisy / ODŚWIEŻANIE "
                             "znaleziono 2"));
    nowe->ZatrzymajWczytywanie();
    auto wzorce = Lista(2);
    EXPECT_EQ(wzorce->PodajKluczListy(), QStringLiteral("HZC_WzorceCykliczne"));
    EXPECT_EQ(wzorce->PodajUstawienia().ZnajdzKolumneId(TQORWykLadWTle_HarmWpisy::KolUwzgledniony), nullptr);
    EXPECT_EQ(wzorce->PodajUstawienia().ZnajdzKolumneId(TQORWykLadWTle_HarmWpisy::KolWaznyOd)->Tytul,
              QStringLiteral("Powtarzać od"));
    EXPECT_EQ(wzorce->PodajFiltr(19001, false), nullptr);
    EXPECT_EQ(Wiersze(*wzorce), (std::vector<int>{6, 7}));
    EXPECT_EQ(wzorce->PodajTekst(0, TQORWykLadWTle_HarmWpisy::KolWaznyOd),
              FormatujDateWpisu(false, TDateTime::EncodeDate(2026, 5, 10)));
    int k = -1, id = -1;
    EXPECT_TRUE(wzorce->Dodaj(k, id));
    EXPECT_EQ(id, 500);
    EXPECT_EQ(Stan.TypyDodanych, std::vector<int>{5});
    wzorce->ZatrzymajWczytywanie();
}

TEST_P(HarmWpisy, FiltryNazwySklepowITowaru)
{
    // The name filter narrows by the typed text, which reaches the statement bound, quotes and wildcards too.
    auto lista = Lista(0);
    auto* nazwa = static_cast<TQORWykLadWTle_FiltrKontekstowy*>(lista->PodajFiltr(9999, true));
    ASSERT_NE(nazwa, nullptr);
    nazwa->UstawTekst(0, QStringLiteral("O'Hara 50%_"), true);
    EXPECT_EQ(Wiersze(*lista), std::vector<int>{5});
    nazwa->UstawTekst(0, QStringLiteral("%"), true);
    EXPECT_EQ(Wiersze(*lista), std::vector<int>{5});
    nazwa->Wyczysc(0);
    lista->ZatrzymajWczytywanie();

    // A shop choice keeps the entries whose shop lists name a chosen shop.
    auto sklepy = Lista(0);
    auto* f = new TQORWykLadWTle_Filtr_HZCSklepy(true, true);
    f->PodajSklepy().Add(12);
    sklepy->PodajUstawienia().PodajFiltry().Dodaj(f);
    EXPECT_EQ(Wiersze(*sklepy), (std::vector<int>{1, 2}));
    f->PodajSklepy().Clear();
    f->PodajSklepy().Add(11);
    EXPECT_EQ(Wiersze(*sklepy), std::vector<int>{1});
    sklepy->ZatrzymajWczytywanie();

    // The goods card presets the goods filter; a negative id adds none.
    auto towar = Lista(0);
    EXPECT_FALSE(towar->UstawTowar(-1));
    Baza().ExecSQL(QStringLiteral("insert into HarmCeny (HarmId, TowId) values (2, 77)"));
    EXPECT_TRUE(towar->UstawTowar(77));
    EXPECT_EQ(Wiersze(*towar), std::vector<int>{2});
    towar->ZatrzymajWczytywanie();
}

TEST_P(HarmWpisy, DzialaniaPrzezRekord)
{
    auto lista = Lista(0);
    // A planned promotion goes without a question; a running one asks, and No keeps it.
    Stan.Typ = 1;
    Stan.Status = 0;
    EXPECT_TRUE(lista->Usun(-1, 5));
    EXPECT_TRUE(Pytania.isEmpty());
    Stan.Status = 1;
    Odpowiedz = TxTools::idNo;
    EXPECT_FALSE(lista->Usun(-1, 2));
    ASSERT_EQ(Pytania.size(), 1);
    EXPECT_TRUE(Pytania[0].startsWith(QStringLiteral("Promocja jeszcze trwa.")));
    Odpowiedz = TxTools::idYes;
    EXPECT_TRUE(lista->Usun(-1, 2));
    EXPECT_EQ(Stan.Usuniete, (std::vector<int>{5, 2}));
    EXPECT_TRUE(lista->Przywroc(-1, 4));
    EXPECT_EQ(Stan.Przywrocone, std::vector<int>{4});
    // A clone takes the source's content; an add in mode 0 makes a purchase promotion under the purchase
    // level.
    int k = -1, id = -1;
    EXPECT_TRUE(lista->Klonuj(-1, 3, k, id));
    EXPECT_EQ(Stan.Skopiowany, 3);
    static_cast<TQORWykLadWTle_FiltrWyborZListy*>(lista->PodajFiltr(19001, true))->UstawWartosc(0, 1);
    EXPECT_TRUE(lista->Dodaj(k, id));
    EXPECT_EQ(Stan.TypyDodanych.back(), 3);
    Stan.Zapisz = false;
    EXPECT_FALSE(lista->Dodaj(k, id));

    // With right 65 the edits are enabled, without it offered but disabled; printing runs with right 238.
    QString opis;
    bool aktywny = false;
    EXPECT_TRUE(lista->PodajOpisDodaj(opis, true, aktywny));
    EXPECT_EQ(opis, QStringLiteral("&Dodaj"));
    EXPECT_TRUE(aktywny);
    EXPECT_TRUE(lista->CzyAkcjaDozwolona(2, true));
    Baza().ExecSQL(QStringLiteral("delete from Uprawnienie where UzId = :u and Rodzaj in (65, 238)"),
                   QVariantMap{{QStringLiteral("u"), Baza().GetUzId()}});
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    wykazy->WczytajWszystkieGrupy();
    auto bezPrawa = TDmQORWDBase::Utworz<TQORWykLadWTle_HarmWpisy>(wykazy.get(), 0, -1);
    EXPECT_TRUE(bezPrawa->PodajOpisUsun(opis, false, aktywny));
    EXPECT_EQ(opis, QStringLiteral("Usuń"));
    EXPECT_FALSE(aktywny);
    EXPECT_TRUE(bezPrawa->CzyAkcjaDozwolona(2, false));
    EXPECT_FALSE(bezPrawa->CzyAkcjaDozwolona(2, true));
    QStringList skroty;
    bezPrawa->PodajSkroty(skroty);
    EXPECT_EQ(skroty.mid(skroty.size() - 3),
              (QStringList{QStringLiteral("Ctrl+N"), QStringLiteral("Ctrl+P"), QStringLiteral("Ctrl+K")}));
}

TRELVO_NA_OBU_SILNIKACH(HarmWpisy);
} // namespace
