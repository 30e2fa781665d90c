#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/xTools.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
class ZaznaczenieDokumentow : public DokumentyTest
{
protected:
    void SetUp() override
    {
        DokumentyTest::SetUp();
        if (IsSkipped())
            return;
        FPoprzedni =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                Komunikaty << tytul + u"|"_s + QString::number(flagi, 16) + u"|"_s + tekst;
                return Odpowiedz;
            });
        // Invoices 1 and 2 of contractor 50, invoice 3 of contractor 51, a return 4 of 50.
        for (int id : {1, 2, 3})
            Dok(id, 33, u"DoZaplaty=10"_s);
        Dok(4, 7, u"DoZaplaty=10"_s);
        for (const auto& [dok, kontr] : {std::pair{1, 50}, {2, 50}, {3, 51}, {4, 50}})
            Wykonaj(u"insert into DokKontr (DokId, KontrId) values (%1, %2)"_s.arg(dok).arg(kontr));
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(FPoprzedni);
        DokumentyTest::TearDown();
    }
    std::vector<int> Zaznaczone(TQORWykLadWTle_Dokumenty& lista)
    {
        std::vector<int> ids;
        int sklep = 0, id = 0;
        for (int i = 0; lista.PodajZaznaczony(i, sklep, id); ++i)
            ids.push_back(id);
        return ids;
    }
    QStringList Komunikaty;
    int Odpowiedz = TxTools::idOK;

private:
    TxTools::TObslugaMsgBox FPoprzedni;
};

TRELVO_NA_OBU_SILNIKACH(ZaznaczenieDokumentow);

TEST_P(ZaznaczenieDokumentow, JedenKontrahentNaDokumentZaplaty)
{
    TQORWykLadWTle_DokFiltryStale s;
    s.Wariant = 17;
    s.TypyDokDoWyboru.Dodaj(33);
    auto lista = Lista(s);
    for (int id : {1, 3})
        lista->PodajZaznaczone().Add(-1, id);
    Wykazy()->PodajParametr(567)->SetValue(u"0"_s);
    try {
        lista->SprawdzZaznaczenie(nullptr);
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2807);
        EXPECT_EQ(e.MacMessage(), u"Zaznaczone dokumenty są powiązane z różnymi kontrahentami"_s);
    }
    EXPECT_EQ(Zaznaczone(*lista), (std::vector<int>{1, 3}));
    Wykazy()->PodajParametr(567)->SetValue(u"1"_s);
    EXPECT_TRUE(lista->SprawdzZaznaczenie(nullptr));
    EXPECT_TRUE(Komunikaty.isEmpty());
}

TEST_P(ZaznaczenieDokumentow, DokumentyNieDoRozliczeniaSaOdznaczane)
{
    TQORWykLadWTle_DokFiltryStale s;
    s.Wariant = 17;
    s.TypyDokDoWyboru.Dodaj(33);
    auto lista = Lista(s);
    for (int id : {1, 2, 4})
        lista->PodajZaznaczone().Add(-1, id);
    EXPECT_TRUE(lista->SprawdzZaznaczenie(nullptr));
    EXPECT_EQ(Zaznaczone(*lista), (std::vector<int>{1, 2}));
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(
        u"Niewłaściwy typ dokumentu|31|Nie wszystkie z zaznaczonych dokumentów można rozliczać dokumentem "
        u"zapłaty.\r\nZ grupy zaznaczonych dokumentów wykluczono: 1 z następujących powodów:\r\n"
        u"1 usunięto z powodu typu nie rozliczanego dokumentem zapłaty.\r\n"_s))
        << Komunikaty[0].toStdString();
    EXPECT_FALSE(Komunikaty[0].contains(u"mechanizm"_s));

    // Cancel keeps the list open with what is left marked; a document gone meanwhile counts as a wrong type.
    Odpowiedz = TxTools::idCancel;
    lista->PodajZaznaczone().Add(-1, 99);
    EXPECT_FALSE(lista->SprawdzZaznaczenie(nullptr));
    EXPECT_EQ(Zaznaczone(*lista), (std::vector<int>{1, 2}));

    // Other lists take any choice.
    TQORWykLadWTle_DokFiltryStale przeglad;
    przeglad.TypyDok.Dodaj(33);
    auto inna = Lista(przeglad);
    inna->PodajZaznaczone().Add(-1, 4);
    EXPECT_TRUE(inna->SprawdzZaznaczenie(nullptr));
    EXPECT_TRUE(inna->CzyAkcjaDozwolona(3, false));
}
// A payment without split payment that is being edited: what it already settles still counts as unpaid, so
// an invoice it pays in part is not taken for one whose rest must go by split payment.
TEST_P(ZaznaczenieDokumentow, PlatnoscEdytowanaNieLiczySieJakoZaplacona)
{
    // Invoice 5 under split payment: 100 to pay, 23 of VAT by split payment, 77 paid by payment 10 alone.
    Dok(5, 33, u"Opcja1=6;DoZaplaty=100;Podatek=23;Kwota6=23;Zaplacono=77"_s);
    Wykonaj(u"insert into DokKontr (DokId, KontrId) values (5, 50)"_s);
    Dok(10, 15, u"DoZaplaty=77"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie, RozliczeniePodatku) "
            u"values (10, 1, 5, 77, 0)"_s);
    for (int platnosc : {10, -1}) {
        TQORWykLadWTle_DokFiltryStale s;
        s.Wariant = 17;
        s.TypyDokDoWyboru.Dodaj(33);
        s.KontrolaKwotPodzielonejPlatnosci = true;
        s.IdDokRozliczajacego = platnosc;
        auto lista = Lista(s);
        lista->PodajZaznaczone().Add(-1, 5);
        Komunikaty.clear();
        EXPECT_TRUE(lista->SprawdzZaznaczenie(nullptr));
        // Another payment finds the 23 left that split payment must settle.
        EXPECT_EQ(Zaznaczone(*lista), platnosc == 10 ? std::vector<int>{5} : std::vector<int>{}) << platnosc;
        EXPECT_EQ(Komunikaty.size(), platnosc == 10 ? 0 : 1) << platnosc;
    }
}
} // namespace
