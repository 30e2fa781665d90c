// The catalogue of the configuration module as a fresh module holds it, and the lookup by number. The
// catalogue does not depend on the engine, so these run on SQLite alone.

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSet>

namespace
{

using TModul = TDmQORWDBase::TModul<TDmQORWDWykazy>;

class WykazyKatalogTest : public ::testing::Test
{
protected:
    TModul Utworz() { return TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &FDb.Baza()); }

    TestDatabase FDb;
};

TEST_F(WykazyKatalogTest, NowyModulMaCalyKatalogZNumerami)
{
    auto wykazy = Utworz();
    const int oczekiwane[LiczbaSkladnikowKonfiguracji] = {99, 108, 130, 32, 163, 3, 116, 46,
                                                          12, 0,   0,   0,  25,  0, 12,  25};
    int razem = 0;
    for (int s = 0; s < LiczbaSkladnikowKonfiguracji; ++s) {
        EXPECT_EQ(wykazy->Skladnik(TSkladnikKonfiguracji(s)).GetParams().GetCount(), oczekiwane[s]) << s;
        razem += wykazy->Skladnik(TSkladnikKonfiguracji(s)).GetParams().GetCount();
    }
    EXPECT_EQ(razem, 771);

    // Every number but the four the catalogue lacks names a parameter that carries it; none is handed out
    // twice.
    QSet<const TMCfgParam*> wydane;
    for (int numer = 0; numer < TKatalogParametrow::LiczbaNumerow; ++numer) {
        TMCfgParam* p = wykazy->PodajParametr(numer, false);
        if (numer == 307 || numer == 487 || numer == 488 || numer == 548) {
            EXPECT_EQ(p, nullptr) << numer;
            continue;
        }
        ASSERT_NE(p, nullptr) << numer;
        EXPECT_EQ(p->GetNumber(), numer);
        EXPECT_FALSE(p->GetTitle().isEmpty()) << numer;
        EXPECT_FALSE(wydane.contains(p)) << numer;
        wydane.insert(p);
    }

    // Components that share a stored group never share a name, or one stored row would feed two settings.
    for (const QString& grupa : {QStringLiteral("Sprzedaz"), QStringLiteral("Inne")}) {
        QSet<QString> nazwy;
        for (int s = 0; s < LiczbaSkladnikowKonfiguracji; ++s) {
            if (TKatalogParametrow::NazwaGrupy(TSkladnikKonfiguracji(s)) != grupa)
                continue;
            const auto& params = wykazy->Skladnik(TSkladnikKonfiguracji(s)).GetParams();
            for (int i = 0; i < params.GetCount(); ++i) {
                const QString n = params.GetItem(i)->GetName().toLower();
                EXPECT_FALSE(nazwy.contains(n)) << n.toStdString();
                nazwy.insert(n);
            }
        }
    }
}

TEST_F(WykazyKatalogTest, ParametrWgNumeruZDomyslnaWartoscia)
{
    auto wykazy = Utworz();
    const struct {
        int Numer;
        const char* Grupa;
        const char* Nazwa;
        const char* Wartosc;
    } przypadki[] = {
        {0, "CfgWykazy", "CenySprzedazyBrutto", "1"},
        {58, "CfgWykazy", "PrzydzialUzytkownikowDoMagazynow", "0"},
        {150, "CfgZakupy", "ARozbDrukZakladka", "0"},
        {397, "CfgFirma", "NrSklepu", "0"},
        {479, "CfgCentrala", "JQorReplKlientOdstepPolaczen", "15:0"},
        {596, "CfgCentrala", "CentralnaObslugaReklamacji", "0"},
        {608, "CfgInne", "DataZmianyStawekVAT", ""},
        {700, "CfgPartie", "UslugaZamkDniaStop", "1110"},
        {743, "CfgProdukcja", "ProdukcjaKontrahentDrugiEtap", "-1"},
        {771, "CfgNaprStanCenMag", "UslugaNaprDniaKiedyNieMaRozliczenia", "1"},
        {772, "CfgKsiegowosc", "KoniecOkresuZamknietego", "20000101"},
    };
    for (const auto& p : przypadki) {
        TMCfgParam* parametr = wykazy->PodajParametr(p.Numer);
        ASSERT_NE(parametr, nullptr) << p.Numer;
        EXPECT_EQ(parametr->GetName(), QString::fromLatin1(p.Nazwa)) << p.Numer;
        EXPECT_EQ(parametr->GetValue(), QString::fromLatin1(p.Wartosc)) << p.Numer;
        bool wGrupie = false;
        for (int s = 0; s < LiczbaSkladnikowKonfiguracji; ++s)
            if (TKatalogParametrow::NazwaSkladnika(TSkladnikKonfiguracji(s)) == QLatin1String(p.Grupa))
                wGrupie =
                    wykazy->Skladnik(TSkladnikKonfiguracji(s)).FindParam(parametr->GetName()) == parametr;
        EXPECT_TRUE(wGrupie) << p.Numer;
    }
    const TMCfgParam* p58 = wykazy->PodajParametr(58);
    EXPECT_EQ(p58->GetDropList(), QStringList({QStringLiteral("nie"), QStringLiteral("tak")}));
    EXPECT_EQ(p58->GetEditStyle(), TMCfgParam::mesDrop);
    EXPECT_FALSE(p58->GetAllowEdit());
    // Drop lists whose handlers read a typed text: the default VAT rate, the voivodeship, the EDI converter.
    for (int numer : {26, 402, 593}) {
        EXPECT_EQ(wykazy->PodajParametr(numer)->GetEditStyle(), TMCfgParam::mesDrop) << numer;
        EXPECT_TRUE(wykazy->PodajParametr(numer)->GetAllowEdit()) << numer;
    }
    EXPECT_EQ(wykazy->PodajParametr(6)->GetTitle(), QStringLiteral("Min. długość kodu kreskowego"));
    EXPECT_EQ(wykazy->PodajParametr(724)->GetEditLimit(), 4);
    // The constructor keeps 608 for the checks of the VAT-change date, through the cache.
    EXPECT_EQ(wykazy->DataZmianyStawekVat, wykazy->PodajParametr(608));
}

TEST_F(WykazyKatalogTest, NumerSpozaTabeliIBrakujacyParametr)
{
    auto wykazy = Utworz();
    TMCfgParam* p = wykazy->PodajParametr(58);
    EXPECT_EQ(wykazy->PodajParametr(58), p);
    for (int numer : {-1, 775, 100000}) {
        EXPECT_EQ(wykazy->PodajParametr(numer, false), nullptr) << numer;
        try {
            wykazy->PodajParametr(numer, true);
            ADD_FAILURE() << "bez błędu dla " << numer;
        } catch (const EQORWDError& e) {
            EXPECT_EQ(e.MacCode(), 2008);
            EXPECT_EQ(e.MacMessage(), QStringLiteral("Nie znaleziono parametru"));
        }
    }
    // A number whose parameter the group lacks finds nothing, every time it is asked.
    EXPECT_EQ(wykazy->PodajParametr(307, false), nullptr);
    EXPECT_EQ(wykazy->PodajParametr(307, false), nullptr);
    EXPECT_THROW(wykazy->PodajParametr(307, true), EMException);
}

// The editor opens a parameter's drop list on as many rows as the catalogue gives it, and on its own count
// where the catalogue gives none.
TEST_F(WykazyKatalogTest, DropListsOpenOnTheCataloguesRowCount)
{
    auto wykazy = Utworz();
    TMCfgGrid siatka;
    siatka.SetConfig(&wykazy->Skladnik(sInne));
    const int domyslne = QComboBox().maxVisibleItems();
    for (const auto& [numer, wiersze] : {std::pair{562, 8}, {563, 3}, {561, domyslne}}) {
        const TMCfgParam* parametr = wykazy->PodajParametr(numer);
        int wiersz = 0;
        while (wiersz < siatka.rowCount() && siatka.RowToParam(wiersz) != parametr)
            ++wiersz;
        ASSERT_LT(wiersz, siatka.rowCount()) << numer;
        ASSERT_TRUE(siatka.EdytujWiersz(wiersz)) << numer;
        const auto* lista = siatka.Edytor()->findChild<QComboBox*>(QStringLiteral("ListaRozwijana"));
        ASSERT_NE(lista, nullptr) << numer;
        EXPECT_EQ(lista->maxVisibleItems(), wiersze) << numer;
        siatka.AnulujEdycje();
    }
}

} // namespace
