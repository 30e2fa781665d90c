#include "exchange/ImportParagonowNaDokument.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/exchange/ImportParagonuTest.h"
#include "tests/framework/OknaTestowe.h"

#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// Receipts chosen in the list window for an invoice to receipts: the receipt import the list calls is
// recorded with the register and receipts it was given, and takes the lines in as its window's OK does.
class ParagonyDoFaktury : public ImportParagonuTest
{
protected:
    struct TWywolanie {
        int Kasa;
        bool ZbiorParagonow;
        QString Numery;
    };

    void SetUp() override
    {
        ImportParagonuTest::SetUp();
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(u"WykLadWTle"_s);
        ZarejestrujListyUi();
        // The import window is shown, so the recorder stands where it would be.
        Parametr(232, 1);
        FPoprzednie = UstawOknoImportuParagonu([this](TQORImportParagonu& import, int, int kasa, bool zbior) {
            Wywolania.push_back({kasa, zbior, import.NumeryParagonow});
            return import.WciagnijPozycje();
        });
        Tow1 = Towar();
        Tow2 = Towar();
        for (int numer : {1, 2}) {
            Baza().ExecSQL(u"insert into Kasa (MagId, Numer, Nazwa) values (:M, :N, :K)"_s,
                           {{u"M"_s, Magazyn()}, {u"N"_s, numer}, {u"K"_s, u"Drukarka %1"_s.arg(numer)}});
            Kasy.push_back(Baza().PobierzAutoId());
        }
    }
    void TearDown() override
    {
        if (!IsSkipped())
            UstawOknoImportuParagonu(FPoprzednie);
        ImportParagonuTest::TearDown();
    }
    // A receipt of one line printed on the register (none when negative).
    int ParagonZKasy(const QString& nr, int kasa, int tow, TDateTime data = D(2024, 3, 20))
    {
        return Paragon(data, {{tow, "1", "5"}}, nr, [kasa](TDmQORDokument& d) {
            if (kasa >= 0)
                d.UstawKasaId(kasa);
        });
    }
    // The receipts list of the invoice in choose-many mode: the own receipts and the replica pairs are
    // marked once the index is complete and OK is pressed. Answers what the window returned; `wynik` gets
    // the selection it returned with.
    bool WybierzWOknie(TDmQORDokument& faktura, const std::vector<int>& paragony,
                       const std::vector<std::pair<int, int>>& repliki, TMacSetOfCoords& wynik)
    {
        TQORWykLadWTle_DokFiltryStale s;
        s.UstawDomyslne(Wykazy());
        s.TypyDok.Dodaj(21);
        s.PokazBlokady = false;
        s.KontekstDokumentow.Ustaw(&faktura, nullptr);
        auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(Wykazy(), s);
        lista->UstawZakresDat(TDateTime(), TDateTime());
        lista->PodajDzialanieOkna().UstawWyborWielu();
        lista->PodajDzialanieOkna().Zaznaczone = &wynik;
        OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return o.CzyIndeksKompletny(); }, 20000));
            for (int id : paragony)
                lista->Zaznacz(-1, id);
            for (const auto& [sklep, id] : repliki)
                lista->Zaznacz(sklep, id);
            o.PodajStatBar()->FindButton(u"OK"_s)->click();
            // A refused choice leaves the window open; it is closed so the test goes on.
            if (o.isVisible())
                o.PodajStatBar()->FindButton(u"Anuluj"_s)->click();
        });
        return lista->PokazOkno();
    }
    static std::vector<std::pair<int, int>> Pary(const TMacSetOfCoords& z)
    {
        std::vector<std::pair<int, int>> p;
        for (int i = 0; i < z.GetCount(); ++i)
            p.push_back(z.GetValues(i));
        return p;
    }

    std::vector<TWywolanie> Wywolania;
    std::vector<int> Kasy;
    int Tow1 = -1;
    int Tow2 = -1;

private:
    TOknoImportuParagonu FPoprzednie;
};

TRELVO_NA_OBU_SILNIKACH(ParagonyDoFaktury);

TEST_P(ParagonyDoFaktury, DwieDrukarkiIRepliki)
{
    // Receipts of two printers and one too old for the invoice; a replica marked among them.
    const int p1 = ParagonZKasy(u"PAR 1"_s, Kasy[0], Tow1);
    const int p2 = ParagonZKasy(u"PAR 2"_s, Kasy[1], Tow2);
    const int stary = ParagonZKasy(u"PAR 3"_s, Kasy[0], Tow1, D(2023, 12, 1));
    auto faktura = Cel(36);
    TMacSetOfCoords wynik;
    EXPECT_TRUE(WybierzWOknie(*faktura, {p1, p2, stary}, {{3, p1}}, wynik));
    ASSERT_EQ(Wywolania.size(), 1u);
    EXPECT_EQ(Wywolania[0].Kasa, -1);
    EXPECT_TRUE(Wywolania[0].ZbiorParagonow);
    EXPECT_EQ(Wywolania[0].Numery, NrDok(p1) + u", "_s + NrDok(p2));
    // The replica and the refused receipt leave the selection; the lines of the two are on the invoice.
    EXPECT_EQ(Pary(wynik), (std::vector<std::pair<int, int>>{{-1, p1}, {-1, p2}}));
    EXPECT_EQ(faktura->PodajPozycje()->PodajLiczbePozycji(), 2);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Kontrola dat od 01-01-2014"_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 0x30);
}

TEST_P(ParagonyDoFaktury, WspolnaKasa)
{
    struct TPrzypadek {
        const char* Opis;
        int Kasa1;
        int Kasa2;
        int Wspolna;
    };
    const TPrzypadek przypadki[] = {
        {"one printer", 0, 0, 0},
        {"the second without a printer", 0, -1, -1},
        {"the first without a printer", -1, 0, -1},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Wywolania.clear();
        const auto kasa = [&](int i) { return i < 0 ? -1 : Kasy[i]; };
        const int a = ParagonZKasy(u"PAR A"_s, kasa(p.Kasa1), Tow1);
        const int b = ParagonZKasy(u"PAR B"_s, kasa(p.Kasa2), Tow2);
        auto faktura = Cel(36);
        TMacSetOfCoords wynik;
        EXPECT_TRUE(WybierzWOknie(*faktura, {a, b}, {}, wynik));
        ASSERT_EQ(Wywolania.size(), 1u);
        EXPECT_EQ(Wywolania[0].Kasa, kasa(p.Wspolna));
        EXPECT_EQ(wynik.GetCount(), 2);
    }

    // Replicas alone: nothing to read, the import is not asked and the window stays open.
    Wywolania.clear();
    auto faktura = Cel(36);
    TMacSetOfCoords wynik;
    EXPECT_FALSE(WybierzWOknie(*faktura, {}, {{3, 5}}, wynik));
    EXPECT_TRUE(Wywolania.empty());
}
} // namespace
