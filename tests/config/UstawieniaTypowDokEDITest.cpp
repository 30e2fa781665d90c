// The settings of EDI document kinds: their catalogues built from the kind table, loaded from the stored
// groups, and the kind each document is imported as.

#include "config/DmQORWDWykazy.h"
#include "config/QORUstawieniaTypowDokEDI_QorEDI.h"
#include "config/QORUstawieniaTypowDokEDI_Qorvana.h"
#include "config/RodzajeEdi.h"
#include "platform/korvel/MCfgParam.h"
#include "tests/config/WykazyTest.h"

#include <gtest/gtest.h>

namespace
{

class UstawieniaTypowDokEDI : public WykazyTest
{
};
TRELVO_NA_OBU_SILNIKACH(UstawieniaTypowDokEDI);

TEST(RodzajeEdi, SkrotyIRodzajeImportu)
{
    for (int rodzaj = 0; rodzaj <= 42; ++rodzaj) {
        if (rodzaj == 40)
            continue;
        bool znaleziony = false;
        EXPECT_EQ(RodzajZeSkrotuEdi(SkrotEdi(rodzaj), &znaleziony), rodzaj);
        EXPECT_TRUE(znaleziony);
    }
    for (int rodzaj : {40, 43, 44, -1, 45})
        EXPECT_EQ(SkrotEdi(rodzaj), QString()) << rodzaj;
    bool znaleziony = true;
    EXPECT_EQ(RodzajZeSkrotuEdi(QStringLiteral(" fw_kor "), &znaleziony), 21);
    EXPECT_EQ(RodzajZeSkrotuEdi(QStringLiteral("FAKT_DOST_CENTR_MW")), 44);
    EXPECT_EQ(RodzajZeSkrotuEdi(QStringLiteral("ZAMM"), &znaleziony), 20);
    EXPECT_FALSE(znaleziony);
}

TEST(RodzajeEdi, ZamiennikiOpisyIGrupy)
{
    const std::pair<const char*, int> zamienniki[] = {{" zam ", 8}, {"zwz", 9}, {"WZ", 9}, {"MW", 12}, {"zo", 16},
                                                      {"KOR_WZ", 18}, {"KONTRAKT_DOST", 7}, {"FAKT_DOST", 43},
                                                      {"\tPZ\x1a", 0}, {"\x01rm\r", 27}};
    for (auto [skrot, rodzaj] : zamienniki) {
        bool znaleziony = false;
        EXPECT_EQ(RodzajZeSkrotuEdi(QString::fromLatin1(skrot), &znaleziony), rodzaj) << skrot;
        EXPECT_TRUE(znaleziony) << skrot;
    }
    EXPECT_EQ(SkrotEdi(0, true), QStringLiteral("PZ"));
    EXPECT_EQ(SkrotEdi(16, true), QStringLiteral("zwrot od odbiorcy w c. sprzedaży"));
    EXPECT_EQ(SkrotEdi(38, true), QStringLiteral("cennik producenta"));
    for (int rodzaj : {40, 43, 45, -1})
        EXPECT_EQ(SkrotEdi(rodzaj, true), QString()) << rodzaj;
    EXPECT_TRUE(CzyRodzajOdDostawcy(42));
    EXPECT_FALSE(CzyRodzajOdDostawcy(9));
    EXPECT_TRUE(CzyRodzajHarmonogramu(34));
    EXPECT_FALSE(CzyRodzajHarmonogramu(32));
    EXPECT_TRUE(CzyRodzajDopuszczaIlosciUjemne(32));
    EXPECT_FALSE(CzyRodzajDopuszczaIlosciUjemne(0));
}

TEST_P(UstawieniaTypowDokEDI, KatalogiZTabeliRodzajow)
{
    TQORUstawieniaTypowDokEDI_Qorvana qorvana;
    TQORUstawieniaTypowDokEDI_QorEDI qorEdi;
    EXPECT_EQ(qorvana.PodajKonfiguracje().GetParams().GetCount(), 162);
    EXPECT_EQ(qorEdi.PodajKonfiguracje().GetParams().GetCount(), 84);
    EXPECT_EQ(qorvana.PodajKonfiguracje().FindParam(QStringLiteral("HZC_ZMIANA_AutoEksportEDI")), nullptr);
    ASSERT_NE(qorvana.PodajKonfiguracje().FindParam(QStringLiteral("PZ_AutoEksportEMailEDI")), nullptr);
    EXPECT_EQ(qorvana.PodajKonfiguracje().FindParam(QStringLiteral("FW_KOR_ImportEDIJako"))->GetValue(), "FW");
    EXPECT_EQ(qorEdi.PodajKonfiguracje().FindParam(QStringLiteral("ZAM_AutoImportEDI"))->GetValue(), "1");
    EXPECT_EQ(qorEdi.PodajKonfiguracje().FindParam(QStringLiteral("MP_AutoImportEDI"))->GetValue(), "0");
    EXPECT_EQ(qorEdi.PodajKonfiguracje().FindParam(QStringLiteral("DOST_PRAS_ImportEDIJako"))->GetValue(), "PZ");

    // Without stored values.
    const std::pair<int, int> domyslne[] = {{2, 16}, {3, 18}, {8, 19}, {19, 8}, {21, 20}, {7, 7}, {40, 40},
                                            {43, 43}, {44, 44}, {-1, -1}, {45, 45}};
    for (auto [rodzaj, jako] : domyslne) {
        EXPECT_EQ(qorvana.PodajImportEDIJako(rodzaj), jako) << rodzaj;
        EXPECT_EQ(qorEdi.PodajImportEDIJako(rodzaj), jako) << rodzaj;
    }
    for (int rodzaj : {5, 6, 13, 14, 24, 25, 26, 27, 28, 35, 36, 42}) {
        EXPECT_EQ(qorEdi.PodajImportEDIJako(rodzaj), 0) << rodzaj;
        EXPECT_EQ(qorvana.PodajImportEDIJako(rodzaj), rodzaj) << rodzaj;
    }
}

TEST_P(UstawieniaTypowDokEDI, WczytaneZGrupyNadDomyslnymi)
{
    auto wykazy = Utworz();
    wykazy->WczytajWszystkieGrupy();
    auto* qorvana = wykazy->PodajUstawieniaTypowDokEDI();
    auto* qorEdi = wykazy->PodajUstawieniaTypowDokQorEDI();
    EXPECT_EQ(qorvana, wykazy->PodajUstawieniaTypowDokEDI()) << "made once";
    EXPECT_EQ(qorvana->PodajImportEDIJako(2), 16);

    const struct {
        const char* Zapisany;
        int Jako;
    } przypadki[] = {{"ZAM", 8}, {"FW_KOR", 16}, {"ZAMMM", 20}, {" zo_zak ", 15}};
    for (const auto& p : przypadki) {
        Zapisz(QStringLiteral("TypyDokEDI"), QStringLiteral("ZD_ImportEDIJako"), QLatin1String(p.Zapisany));
        Zapisz(QStringLiteral("TypyDokEDI"), QStringLiteral("NieznanyKlucz"), QStringLiteral("1"));
        wykazy->WczytajWszystkieGrupy();
        EXPECT_EQ(qorvana->PodajImportEDIJako(2), p.Jako) << p.Zapisany;
    }
    EXPECT_EQ(qorvana->PodajKonfiguracje().FindParam(QStringLiteral("NieznanyKlucz")), nullptr);

    Zapisz(QStringLiteral("TypyDokQorEDI"), QStringLiteral("DOST_PRAS_ImportEDIJako"), QStringLiteral("DOST_PRAS"));
    Zapisz(QStringLiteral("TypyDokQorEDI"), QStringLiteral("PZ_AutoImportEDI"), QStringLiteral("1"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(qorEdi->PodajImportEDIJako(5), 0) << "a kind the own format may not take falls back";
    EXPECT_EQ(qorEdi->PodajKonfiguracje().FindParam(QStringLiteral("PZ_AutoImportEDI"))->GetAsInteger(), 1);

    // A key taken out of the group keeps the value of the last load.
    Usun(QStringLiteral("TypyDokQorEDI"), QStringLiteral("PZ_AutoImportEDI"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(qorEdi->PodajKonfiguracje().FindParam(QStringLiteral("PZ_AutoImportEDI"))->GetAsInteger(), 1);
}

} // namespace
