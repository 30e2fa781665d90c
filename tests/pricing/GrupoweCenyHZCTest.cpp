#include "framework/QORWDError.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORGrupoweCenyHZC.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QSettings>
#include <array>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GrupoweCenyHZCTest_detail
{

Currency C(double v)
{
    return Currency::FromDouble(v);
}

class GrupoweCenyHZC : public HarmWpisTest
{
protected:
    // Parameters 0 to 3: gross sale prices, and the mark-up form of margins, discounts and mark-ups.
    void Formy(bool brutto, bool marza, bool rabat, bool narzut)
    {
        FWykazy->PodajParametr(0)->SetValue(brutto ? u"1"_s : u"0"_s);
        FWykazy->PodajParametr(1)->SetValue(marza ? u"1"_s : u"0"_s);
        FWykazy->PodajParametr(2)->SetValue(rabat ? u"1"_s : u"0"_s);
        FWykazy->PodajParametr(3)->SetValue(narzut ? u"1"_s : u"0"_s);
    }
    std::array<Currency, 4> Ceny(TDmQORHarmWpis& w, int towId)
    {
        std::array<Currency, 4> c{};
        for (int poziom = 1; poziom <= 4; ++poziom)
            w.PodajCene(towId, poziom, c[poziom - 1]);
        return c;
    }
    static TMacSetOfIntegers Zbior(std::initializer_list<int> idy)
    {
        TMacSetOfIntegers z;
        for (int id : idy)
            z.Add(id);
        return z;
    }
};

TEST_P(GrupoweCenyHZC, SposobySprzedazyWFormachKonfiguracji)
{
    // Retail 9.00, wholesale 8.10, night 9.90, extra 7.20, purchase 4.60, VAT 23 %.
    const int towar = Towar(u"Mleko"_s, 2300, 9, 4.6);
    struct Przypadek {
        const char* opis;
        bool formaNarzutu;
        TQORGrupoweCenyHZC::TSposob sposob;
        double wartosc;
        std::array<double, 4> ceny; // levels 1 CenaDet, 2 CenaHurt, 3 CenaNoc, 4 CenaDod
    };
    const std::vector<Przypadek> przypadki{
        // The margin way leaves the extra price as the line had it.
        {"marza, forma od 100", true, TQORGrupoweCenyHZC::sMarza, 0.25, {5.75, 5.75, 5.75, 7.2}},
        {"marza, forma w 100", false, TQORGrupoweCenyHZC::sMarza, 0.25, {6.13, 6.13, 6.13, 7.2}},
        {"rabat w 100", false, TQORGrupoweCenyHZC::sRabat, 0.1, {8.1, 7.29, 8.91, 6.48}},
        // A 50 % discount would take the extra price below the purchase price, which is its floor.
        {"rabat od 100", true, TQORGrupoweCenyHZC::sRabat, 0.5, {6, 5.4, 6.6, 4.8}},
        {"narzut od 100", true, TQORGrupoweCenyHZC::sNarzut, 0.1, {9.9, 8.91, 10.89, 7.92}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Formy(false, p.formaNarzutu, p.formaNarzutu, p.formaNarzutu);
        auto wpis = Wpis();
        wpis->UstawTyp(0);
        TQORGrupoweCenyHZC g(*wpis, false);
        for (TQORModyfikatorBase* m :
             {static_cast<TQORModyfikatorBase*>(&g.Marza), static_cast<TQORModyfikatorBase*>(&g.Rabat),
              static_cast<TQORModyfikatorBase*>(&g.Narzut)})
            m->UstawWartosc(C(p.wartosc));
        g.Zastosuj(p.sposob, Zbior({towar}));
        const std::array<Currency, 4> c = Ceny(*wpis, towar);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c[k], C(p.ceny[k])) << "poziom " << k + 1;
    }
}

TEST_P(GrupoweCenyHZC, MarzaOdPlanowanejCenyZakupuIJednakoweCeny)
{
    // Purchase 8.00: a 25 % margin is 10.00 in the mark-up form and 10.6667 in the margin form before the
    // table; the plain table rounds to 2 decimals.
    const int towar = Towar(u"Chleb"_s, 2300, 12, 8);
    Formy(false, false, false, false);
    auto zakup = Wpis();
    zakup->UstawTyp(2);
    zakup->DodajTowar(towar, -1);
    zakup->UstawCene(towar, 1, C(4));
    auto wpis = Wpis();
    wpis->UstawTyp(0);
    {
        TQORGrupoweCenyHZC g(*wpis, false);
        g.Marza.UstawWartosc(C(0.25));
        // Never saved: the goods' own purchase price is the basis.
        g.Zastosuj(TQORGrupoweCenyHZC::sMarza, Zbior({towar}), zakup.get());
        EXPECT_EQ(Ceny(*wpis, towar)[0], C(10.67));
        zakup->UstawNazwe(u"Zakup"_s);
        zakup->UstawWaznyOd(Chwila(2030, 1, 1, 0, 0));
        zakup->UstawWaznyDo(Chwila(2030, 1, 1, 0, 0));
        zakup->Zapisz();
        g.Zastosuj(TQORGrupoweCenyHZC::sMarza, Zbior({towar}), zakup.get());
        EXPECT_EQ(Ceny(*wpis, towar)[0], C(5.33));
    }
    {
        Formy(true, true, false, false);
        TQORGrupoweCenyHZC g(*wpis, false);
        g.Marza.UstawWartosc(C(0.25));
        g.Zastosuj(TQORGrupoweCenyHZC::sMarza, Zbior({towar}));
        EXPECT_EQ(Ceny(*wpis, towar)[0], C(10));
        // Equal prices typed gross are turned net by the goods' rate, with no table and no floor.
        g.CenaDet = C(12.3);
        g.CenaHurt = C(1.23);
        g.CenaDod = C(0.01);
        g.CenaNoc = C(24.6);
        g.Zastosuj(TQORGrupoweCenyHZC::sCeny, Zbior({towar}));
        EXPECT_EQ(Ceny(*wpis, towar), (std::array<Currency, 4>{C(10), C(1), C(20), C(0.0081)}));
    }
}

TEST_P(GrupoweCenyHZC, ZmianaProcentowaIZakresZmniejszenia)
{
    const int towar = Towar(u"Maslo"_s, 2300, 9, 1);
    struct Przypadek {
        bool formaNarzutu;
        QString tekst;
        bool blad;
        double cenaDet;
    };
    const std::vector<Przypadek> przypadki{
        {true, u"-50"_s, false, 6},    // 9 / 1.5
        {false, u"-50"_s, false, 4.5}, // 9 x 0.5
        {false, u"10"_s, false, 10},   // an increase in the margin form: 9 / 0.9
        {true, u"-100"_s, true, 9},    // the mark-up form cannot take the whole price
        {false, u"-100"_s, false, 1},  // the margin form takes it, stopped at 99.99 % and the purchase price
        {false, u"-150"_s, false, 1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst.toStdString() + (p.formaNarzutu ? " od 100" : " w 100"));
        Formy(false, false, p.formaNarzutu, p.formaNarzutu);
        auto wpis = Wpis();
        wpis->UstawTyp(0);
        wpis->DodajTowar(towar, -1);
        TQORGrupoweCenyHZC g(*wpis, false);
        if (p.blad) {
            try {
                g.UstawProcentZTekstu(p.tekst);
                ADD_FAILURE() << "przyjety";
            } catch (const EQORWDError& e) {
                EXPECT_EQ(e.MacCode(), 2402);
                EXPECT_TRUE(e.PodajTekstDodatkowy().startsWith(u"Dopuszczalny zakres:"_s));
            }
        } else {
            g.UstawProcentZTekstu(p.tekst);
        }
        g.Zastosuj(TQORGrupoweCenyHZC::sCenyProc, Zbior({towar}));
        EXPECT_EQ(Ceny(*wpis, towar)[0], C(p.cenaDet));
        if (p.tekst.startsWith(u"-1"_s) && !p.blad) {
            EXPECT_EQ(g.Zmniejszenie.PodajWartosc(), C(-0.9999));
        }
    }
}

TEST_P(GrupoweCenyHZC, CenyZakupuNieSaZaokraglane)
{
    const int towar = Towar(u"Kawa"_s, 2300, 9, 4.99);
    for (const auto& [formaNarzutu, cena] : {std::pair{false, 4.491}, std::pair{true, 4.5364}}) {
        SCOPED_TRACE(formaNarzutu);
        Formy(false, false, formaNarzutu, false);
        auto wpis = Wpis();
        wpis->UstawTyp(2);
        TQORGrupoweCenyHZC g(*wpis, true);
        g.Rabat.UstawWartosc(C(0.1));
        g.Zastosuj(TQORGrupoweCenyHZC::sRabat, Zbior({towar}));
        EXPECT_EQ(Ceny(*wpis, towar)[0], C(cena));
    }
}

TEST_P(GrupoweCenyHZC, UstawieniaZachowujaSkutekWartosci)
{
    const QString klucz = u"Okna/GrupowaMarzaHZC"_s;
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->remove(klucz);
    auto wpis = Wpis();
    wpis->UstawTyp(0);
    {
        // The window was shown before but never confirmed: the fallback way of each side.
        TQORGrupoweCenyHZC g(*wpis, false);
        EXPECT_EQ(g.WczytajUstawienia(*rejestr, klucz), TQORGrupoweCenyHZC::sMarza);
        auto zakup = Wpis();
        zakup->UstawTyp(2);
        TQORGrupoweCenyHZC z(*zakup, true);
        EXPECT_EQ(z.WczytajUstawienia(*rejestr, klucz), TQORGrupoweCenyHZC::sCeny);
    }
    {
        // 25 % in the mark-up form, and prices typed gross.
        Formy(true, true, false, false);
        TQORGrupoweCenyHZC g(*wpis, false);
        g.Marza.UstawWartosc(C(0.25));
        g.ZapiszUstawienia(*rejestr, klucz, TQORGrupoweCenyHZC::sMarza);
        g.CenaDet = C(5);
        g.ZapiszUstawienia(*rejestr, klucz, TQORGrupoweCenyHZC::sCeny);
        g.Zwiekszenie.UstawWartosc(C(0.03));
        g.ZapiszUstawienia(*rejestr, klucz, TQORGrupoweCenyHZC::sCenyProc);
    }
    {
        Formy(false, false, false, false);
        TQORGrupoweCenyHZC g(*wpis, false);
        EXPECT_EQ(g.WczytajUstawienia(*rejestr, klucz), TQORGrupoweCenyHZC::sCenyProc);
        EXPECT_EQ(g.Marza.PodajWartosc(), C(0.2));
        EXPECT_EQ(g.Marza.PodajFormeNarzutu(), TQORModyfikatorBase::FormaMarza);
        // Gross prices are not offered in a database that works net.
        EXPECT_EQ(g.CenaDet, Currency());
        EXPECT_FALSE(g.Zmniejszanie);
    }
    {
        Formy(true, false, false, false);
        TQORGrupoweCenyHZC g(*wpis, false);
        g.WczytajUstawienia(*rejestr, klucz);
        EXPECT_EQ(g.CenaDet, C(5));
        // A stored cut of 0.5 % is above the decrease threshold and reads as an increase.
        g.Zwiekszenie.UstawWartosc(C(-0.005));
        g.ZapiszUstawienia(*rejestr, klucz, TQORGrupoweCenyHZC::sCenyProc);
        g.WczytajUstawienia(*rejestr, klucz);
        EXPECT_FALSE(g.Zmniejszanie);
        EXPECT_EQ(g.Zwiekszenie.PodajWartosc(), C(-0.005));
    }
    rejestr->setValue(klucz + u"/OstatnieUstawienia/Opcja"_s, u"Inna"_s);
    TQORGrupoweCenyHZC g(*wpis, false);
    EXPECT_EQ(g.WczytajUstawienia(*rejestr, klucz), TQORGrupoweCenyHZC::sMarza);
    auto zakup = Wpis();
    zakup->UstawTyp(2);
    TQORGrupoweCenyHZC z(*zakup, true);
    EXPECT_EQ(z.WczytajUstawienia(*rejestr, klucz), TQORGrupoweCenyHZC::sCeny);
    rejestr->remove(klucz);
}

TRELVO_NA_OBU_SILNIKACH(GrupoweCenyHZC);

} // namespace GrupoweCenyHZCTest_detail
