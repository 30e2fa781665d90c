#include "goods/DmQORJednostka.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class SlownikiImportu : public SilnikBazy
{
protected:
    void SetUp() override
    {
        SilnikBazy::SetUp();
        if (IsSkipped())
            return;
        OtworzPominiete();
    }
    QString Nazwa(const QString& tabela, const QString& kolumnaId, int id)
    {
        return Tekst(u"select Nazwa from %1 where %2 = :Id"_s.arg(tabela, kolumnaId), {{u"Id"_s, id}});
    }
};

TEST(UjednolicJednostke, SpellingsTakeTheirStandardFormOthersStayAsTheyAre)
{
    const std::pair<const char16_t*, const char16_t*> przypadki[] = {
        {u"Szt.", u"szt"}, {u"KG.", u"kg"},        {u"Metry", u"m"},
        {u"MB", u"m.b."},  {u"litr", u"l"},        {u"Komplety", u"kpl."},
        {u"Op.", u"opak"}, {u"karton", u"karton"}, {u"Karton", u"Karton"},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        QString nazwa = QString::fromUtf16(wejscie);
        TQorAktual::UjednolicJednostke(nazwa);
        EXPECT_EQ(nazwa, QString::fromUtf16(wynik));
    }
}

TEST_P(SlownikiImportu, ACaseOnlyDifferenceRenamesAssortmentsButNotCategories)
{
    const int as = Wstaw(u"Asort"_s, {{u"Nazwa"_s, u"żywność"_s}});
    const int kat = Wstaw(u"Kategoria"_s, {{u"Nazwa"_s, u"obuwie"_s}});
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"ŻYWNOŚĆ"_s, as), as);
    EXPECT_EQ(Nazwa(u"Asort"_s, u"AsId"_s, as), u"ŻYWNOŚĆ"_s);
    EXPECT_EQ(Praca().ZnajdzKategorie(u"OBUWIE"_s, kat), kat);
    EXPECT_EQ(Nazwa(u"Kategoria"_s, u"KatId"_s, kat), u"obuwie"_s);
    // Without the current id the list finds it as well, and renames nothing.
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"żywność"_s, -1), as);
    EXPECT_EQ(Nazwa(u"Asort"_s, u"AsId"_s, as), u"ŻYWNOŚĆ"_s);
    EXPECT_EQ(Praca().PodajLiczniki().DodaneAsortymenty, 0);

    // The run keeps the names it has read and written: the entry is read once, and a later spelling is
    // compared with the last one written.
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"Żywność"_s, as), as);
    EXPECT_EQ(Nazwa(u"Asort"_s, u"AsId"_s, as), u"Żywność"_s);
    const qint64 przed = Baza().GetPolaczenie().GetLiczbaPolecen();
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"Żywność"_s, as), as);
    EXPECT_EQ(Baza().GetPolaczenie().GetLiczbaPolecen(), przed);
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"ŻYWNOŚĆ"_s, as), as);
    EXPECT_EQ(Nazwa(u"Asort"_s, u"AsId"_s, as), u"ŻYWNOŚĆ"_s);
}

TEST_P(SlownikiImportu, TheFirstOfTwoUnitsDifferingInCaseIsUsed)
{
    Wstaw(u"JM"_s, {{u"Nazwa"_s, u"Kg"_s}, {u"Precyzja"_s, 3}});
    Wstaw(u"JM"_s, {{u"Nazwa"_s, u"KG"_s}, {u"Precyzja"_s, 3}});
    auto lista = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, &Wykazy());
    lista->Wczytaj();
    int pierwsza = -1;
    for (int i = 0; i < lista->PodajIlosc() && pierwsza < 0; ++i) {
        lista->UstawPozycje(i);
        if (lista->PodajOpis().compare(u"kg"_s, Qt::CaseInsensitive) == 0)
            pierwsza = lista->PodajId();
    }
    ASSERT_GT(pierwsza, 0);
    EXPECT_EQ(Praca().ZnajdzJednostke(u"kg"_s, -1), pierwsza);
    EXPECT_EQ(Praca().PodajLiczniki().DodaneJednostki, 0);
}

TEST_P(SlownikiImportu, MissingEntriesAreAddedOnlyUnderTheirOptions)
{
    opcje.UstawOpcje(u"ParNoweJednostki"_s, u"0"_s);
    opcje.UstawOpcje(u"ParNoweAsortymenty"_s, u"0"_s);
    opcje.UstawOpcje(u"ParNoweKategorie"_s, u"0"_s);
    OtworzPominiete();
    TQorAktual& p = Praca();
    EXPECT_EQ(p.ZnajdzJednostke(u"paleta"_s, -1), -1);
    EXPECT_EQ(p.ZnajdzAsortyment(u"Nowy"_s, -1), -1);
    EXPECT_EQ(p.ZnajdzKategorie(u"Nowa"_s, -1), -1);
    EXPECT_EQ(Dziennik(u"Nie ma takiej jednostki"_s).size(), 1);
    EXPECT_EQ(Dziennik(u"Nie ma takiego asortymentu"_s).size(), 1);
    EXPECT_EQ(Dziennik(u"Nie ma takiej kategorii"_s).size(), 1);
    EXPECT_EQ(p.PodajLiczniki().PominieteTowary, 0);
    EXPECT_EQ(Liczba(u"select count(*) from JM where Nazwa = 'paleta'"_s), 0);
}

TEST_P(SlownikiImportu, ANewUnitHasPrecisionZeroOnlyWhenNamedExactlySzt)
{
    TQorAktual& p = Praca();
    const std::pair<QString, int> przypadki[] = {{u"szt."_s, 0}, {u"Szt."_s, 3}, {u"karton"_s, 3}};
    int dodane = 0;
    for (const auto& [nazwa, precyzja] : przypadki) {
        SCOPED_TRACE(nazwa.toStdString());
        // "szt." and "Szt." are one unit to the look-up: the second finds the first.
        const int id = p.ZnajdzJednostke(nazwa, -1);
        ASSERT_GT(id, 0);
        if (nazwa == u"Szt."_s) {
            EXPECT_EQ(Nazwa(u"JM"_s, u"JMId"_s, id), u"szt."_s);
            continue;
        }
        ++dodane;
        EXPECT_EQ(Liczba(u"select Precyzja from JM where JMId = :Id"_s, {{u"Id"_s, id}}), precyzja);
    }
    EXPECT_EQ(p.PodajLiczniki().DodaneJednostki, dodane);
    // A fresh run formatting Szt. first adds "szt" with precision 3.
    QString forma = u"Szt."_s;
    TQorAktual::UjednolicJednostke(forma);
    TQorAktual druga(&Baza(), &Wykazy(), obsluga, opcje);
    const int id = druga.ZnajdzJednostke(forma, -1);
    EXPECT_EQ(Nazwa(u"JM"_s, u"JMId"_s, id), u"szt"_s);
    EXPECT_EQ(Liczba(u"select Precyzja from JM where JMId = :Id"_s, {{u"Id"_s, id}}), 3);
}

TEST_P(SlownikiImportu, ExciseGroupsMatchByNameAndCodeTogether)
{
    opcje.UstawOpcje(u"ParNoweKategorie"_s, u"0"_s);
    const int piwo = Wstaw(u"GrupaAkcyzowa"_s, {{u"Nazwa"_s, u"Piwo"_s}, {u"Kod"_s, u"300"_s}});
    TQorAktual& p = Praca();
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(u"PIWO"_s, u"300"_s), piwo);
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(u"Piwo"_s, u"301"_s), -1);
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(u"Wino"_s, u"300"_s), -1);
    EXPECT_EQ(Dziennik(u"Para: Nazwa i Kod grupy akcyzowej jest niepoprawna"_s).size(), 2);
    const int wino = p.ZnajdzGrupeAkcyzowa(u"Wino"_s, u"400"_s);
    EXPECT_GT(wino, piwo);
    EXPECT_EQ(p.PodajLiczniki().DodaneGrupyAkcyzowe, 1);
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(u"wino"_s, u"400"_s), wino);
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(QString(), u"400"_s), -1);
}

TEST_P(SlownikiImportu, WeighedCodeFormatsAreFoundOrAddedByNumber)
{
    const int przed = Liczba(u"select count(*) from KodWazony"_s);
    TQorAktual& p = Praca();
    EXPECT_TRUE(p.SprawdzKodWazony(u"211234?????"_s));
    const int po = Liczba(u"select count(*) from KodWazony"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from KodWazony where Prefix = 21 and CzescStala = 4"_s),
              u"KW typ "_s + QString::number(przed + 1));
    EXPECT_TRUE(p.SprawdzKodWazony(u"215678?????"_s));
    EXPECT_EQ(Liczba(u"select count(*) from KodWazony"_s), po);
    EXPECT_FALSE(p.SprawdzKodWazony(u"AB12?????"_s));
    EXPECT_EQ(p.PodajLiczniki().DodaneFormatyKodowWazonych, po - przed);
    opcje.UstawOpcje(u"ParNoweKodyWazone"_s, u"0"_s);
    TQorAktual bezDodawania(&Baza(), &Wykazy(), obsluga, opcje);
    EXPECT_FALSE(bezDodawania.SprawdzKodWazony(u"22123?????"_s));
}

TEST_P(SlownikiImportu, ListParametersKeepTheNumbersOfTheirValues)
{
    auto parametr = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
    parametr->UstawNazwe(u"Kolor"_s);
    for (const QString& t : {u"A"_s, u"B"_s, u"C"_s})
        parametr->DodajWartosc(t);
    const int id = parametr->Zapisz();
    parametr->Wczytaj(id);
    const int numerA = parametr->PodajWartosc(0);
    const int numerC = parametr->PodajWartosc(2);

    TQorAktual& p = Praca();
    EXPECT_EQ(p.ZnajdzParametr({u"kolor"_s, false, {u"C"_s, u"A"_s, u"D"_s}}), id);
    EXPECT_EQ(p.PodajNumerWartosci(id, u"A"_s), numerA);
    EXPECT_EQ(p.PodajNumerWartosci(id, u"C"_s), numerC);
    EXPECT_NE(p.PodajNumerWartosci(id, u"B"_s), -1);
    EXPECT_NE(p.PodajNumerWartosci(id, u"D"_s), -1);
    EXPECT_EQ(p.PodajLiczniki().DodaneParametry, 0);

    EXPECT_EQ(p.ZnajdzParametr({u"Kolor"_s, true, {}, 1, 5}), -1);
    EXPECT_EQ(Dziennik(u"Istniejący parametr ma inny typ"_s).size(), 1);
    const int rozmiar = p.ZnajdzParametr({u"Rozmiar"_s, true, {}, 30, 50});
    EXPECT_GT(rozmiar, id);
    EXPECT_EQ(p.PodajLiczniki().DodaneParametry, 1);
}

TEST_P(SlownikiImportu, AMissingVatRateIsAddedUnderItsOption)
{
    TQorAktual& p = Praca();
    EXPECT_FALSE(p.SprawdzStawkeVat(800));
    EXPECT_EQ(Liczba(u"select count(*) from Vat where Stawka = 800"_s), 1);
    EXPECT_EQ(p.PodajLiczniki().DodaneStawkiVat, 1);
    EXPECT_FALSE(p.SprawdzStawkeVat(800));
    EXPECT_EQ(p.PodajLiczniki().DodaneStawkiVat, 1);
    opcje.UstawOpcje(u"ParNoweStawki"_s, u"0"_s);
    TQorAktual bezDodawania(&Baza(), &Wykazy(), obsluga, opcje);
    EXPECT_TRUE(bezDodawania.SprawdzStawkeVat(1300));
}

TEST_P(SlownikiImportu, WarehousesAndCountriesAreFoundButNeverAdded)
{
    const int mag = Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"sklep"_s}});
    const int kraj = Wstaw(u"Kraj"_s, {{u"Kod"_s, u"DE"_s}, {u"Nazwa"_s, u"niemcy"_s}});
    TQorAktual& p = Praca();
    EXPECT_EQ(p.ZnajdzMagazyn(u"SKLEP"_s, mag), mag);
    EXPECT_EQ(Nazwa(u"Magazyn"_s, u"MagId"_s, mag), u"SKLEP"_s);
    EXPECT_EQ(p.ZnajdzKraj(u"Niemcy"_s, kraj), kraj);
    EXPECT_EQ(Nazwa(u"Kraj"_s, u"KrajId"_s, kraj), u"niemcy"_s);
    // A contractor's own country keeps it even when an earlier country bears the same name.
    const int drugi = Wstaw(u"Kraj"_s, {{u"Kod"_s, u"D2"_s}, {u"Nazwa"_s, u"NIEMCY"_s}});
    TQorAktual ponownie(&Baza(), &Wykazy(), obsluga, opcje);
    EXPECT_EQ(ponownie.ZnajdzKraj(u"Niemcy"_s, drugi), drugi);
    EXPECT_EQ(ponownie.ZnajdzKraj(u"Niemcy"_s, -1), kraj);
    EXPECT_EQ(p.ZnajdzMagazyn(u"Hurtownia"_s, -1), -1);
    EXPECT_EQ(p.ZnajdzKraj(u"Francja"_s, -1), -1);
    EXPECT_EQ(Dziennik(u"W bazie nie ma takiego magazynu"_s).size(), 1);
    EXPECT_EQ(Dziennik(u"W bazie nie ma takiego kraju"_s).size(), 1);
}

TRELVO_NA_OBU_SILNIKACH(SlownikiImportu);

} // namespace
