#include "tests/contractors/KontrahentTest.h"

#include "contractors/OknoKontrahenta.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MCfgParam.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// What the fake windows were asked, in order: "K" the contractor window, "S" the regular-customer window,
// with ":Z" when marked as saved before and ":O" when asked for its recipient tab.
struct TScenariusz {
    QList<int> Wyniki;
    QList<bool> Zapisuje;
    QStringList Okna;
};

class TOknoTestowe : public TOknoKontrahenta
{
public:
    TOknoTestowe(TScenariusz& s, TDmQORKontrahent& k, bool staly) : S(s), K(k), Staly(staly)
    {
        S.Okna << (Staly ? u"S"_s : u"K"_s);
    }
    void UstawBezZapisu(bool) override {}
    void WczytajUstawienia() override {}
    void ZapiszUstawienia() override {}
    void DostosujWszystkieKontrolki() override {}
    bool CzyMoznaEdytowac() override { return true; }
    int ShowModal() override
    {
        const int n = S.Okna.size() - 1;
        Zastosowano = Zastosowano || S.Zapisuje.value(n);
        const int wynik = S.Wyniki.value(n, 2);
        // The windows switch the mode before they ask to be replaced.
        if (wynik == WynikZmianaOkna)
            K.TrybStalegoKlienta = !Staly;
        return wynik;
    }
    void UstawZastosowano() override
    {
        Zastosowano = true;
        S.Okna.back() += u":Z"_s;
    }
    bool CzyZastosowano() override { return Zastosowano; }
    void PokazZakladkeOdbiorcy() override { S.Okna.back() += u":O"_s; }

private:
    TScenariusz& S;
    TDmQORKontrahent& K;
    bool Staly;
    bool Zastosowano = false;
};

struct TRejestry : TRejestryPubliczne {
    std::optional<QString> Odpowiedz;
    QStringList Pytania;
    bool Pobrano = false;
    std::optional<QString> PodajNIP(const QString& tytul, const QString& uwaga) override
    {
        Pytania << tytul << uwaga;
        return Odpowiedz;
    }
    bool CzyRejestrDostepny(TDmQORWDWykazy*, int rejestr) override { return rejestr == 1; }
    bool PobierzDaneKontrahentaZRejestrow(TDmQORKontrahent& k, const QString& nip) override
    {
        Pobrano = k.DanePobraneZRejestrow && nip == k.PodajNIP();
        return nip != u"000"_s;
    }
};

class KontrahentEdycjaTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        if (IsSkipped())
            return;
        TDmQORKontrahent::ZarejestrujOkno([this](TDmQORKontrahent& k, bool staly) {
            // The window is being prepared: register data are still marked as just taken.
            PobraneWOknie = k.DanePobraneZRejestrow;
            return std::make_unique<TOknoTestowe>(Scenariusz, k, staly);
        });
    }
    void RegulyRabatowe(bool wlaczone) { Wykazy()->PodajParametr(576)->SetAsInteger(wlaczone ? 1 : 0); }

    TScenariusz Scenariusz;
    bool PobraneWOknie = false;
};

TRELVO_NA_OBU_SILNIKACH(KontrahentEdycjaTest);

TEST_P(KontrahentEdycjaTest, WithoutARegisterLookupANewContractorOpensItsWindowAtOnce)
{
    auto k = Nowy();
    Scenariusz.Wyniki = {1};
    EXPECT_TRUE(k->Edytuj());
    EXPECT_EQ(Scenariusz.Okna, QStringList{u"K"_s});

    // The lookup is offered only while the register fetch is assigned.
    auto rejestry = std::make_shared<TRejestry>();
    TUslugiKontrahenta::Biezace().RejestryPubliczne = rejestry;
    Scenariusz = {{1}, {}, {}};
    EXPECT_TRUE(k->Edytuj());
    EXPECT_TRUE(rejestry->Pytania.isEmpty());
    Wykazy()->PobierzDaneRejestru = [](TQORDaneImpKontrahenta&, TQORKonfImpDaneKontr&) {};
    Scenariusz = {};
    EXPECT_FALSE(k->Edytuj());
    EXPECT_EQ(rejestry->Pytania.value(0), u"Nowy kontrahent - podaj NIP"_s);
    EXPECT_EQ(rejestry->Pytania.value(1), u"Dane kontrahenta zostaną automatycznie wyszukane w WPV / GUS / VIES"_s);
    EXPECT_TRUE(Scenariusz.Okna.isEmpty());

    rejestry->Odpowiedz = u"5250001009"_s;
    Scenariusz = {{1}, {}, {}};
    EXPECT_TRUE(k->Edytuj());
    EXPECT_TRUE(rejestry->Pobrano);
    EXPECT_TRUE(PobraneWOknie);
    EXPECT_FALSE(k->DanePobraneZRejestrow);
    EXPECT_EQ(k->PodajNIP(), u"5250001009"_s);

    // A refused fetch ends the edit quietly.
    auto drugi = Nowy();
    drugi->UstawNIP(u"000"_s);
    rejestry->Pytania.clear();
    EXPECT_THROW(drugi->Edytuj(), EQORPrzerwanie);
    EXPECT_TRUE(rejestry->Pytania.isEmpty());
}

TEST_P(KontrahentEdycjaTest, DiscountRulesSwitchWindowsAndASaveInTheFirstStillCounts)
{
    RegulyRabatowe(true);
    auto k = Nowy();
    // Contractor window saves with Zastosuj, switches; the regular-customer window is cancelled.
    Scenariusz.Wyniki = {TOknoKontrahenta::WynikZmianaOkna, 2};
    Scenariusz.Zapisuje = {true, false};
    EXPECT_TRUE(k->Edytuj());
    EXPECT_EQ(Scenariusz.Okna, (QStringList{u"K"_s, u"S:Z"_s}));

    // Back from the regular-customer window the contractor window opens on its recipient tab.
    Scenariusz = {{TOknoKontrahenta::WynikZmianaOkna, 2}, {}, {}};
    k->TrybStalegoKlienta = true;
    EXPECT_FALSE(k->Edytuj());
    EXPECT_EQ(Scenariusz.Okna, (QStringList{u"S"_s, u"K:O"_s}));

    // A regular customer under discount rules is never asked for a tax id.
    auto rejestry = std::make_shared<TRejestry>();
    TUslugiKontrahenta::Biezace().RejestryPubliczne = rejestry;
    Wykazy()->PobierzDaneRejestru = [](TQORDaneImpKontrahenta&, TQORKonfImpDaneKontr&) {};
    Scenariusz = {{1}, {}, {}};
    k->TrybStalegoKlienta = true;
    EXPECT_TRUE(k->Edytuj());
    EXPECT_TRUE(rejestry->Pytania.isEmpty());
}

} // namespace
