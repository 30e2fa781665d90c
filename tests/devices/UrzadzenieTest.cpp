// The object a driver is handed for one device: its merged parameters, the calls it forwards and the
// operations it refuses.

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORKasa.h"
#include "devices/QORUrzadzenie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "tests/support/BazaTest.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// A fake driver of kind 1 that offers two parameters and one device property. It is its own
// context, and tests assign QORDLLSerKasOperacja to script the result of a call.
class Sterownik : public TQORSterownik
{
public:
    Sterownik()
    {
        NazwaTypu = u"KASA_A"_s;
        Kontekst = this;
        Wlasciciel = &FWlasciciel;
        // Parameters are listed by index until the answer is 0: index 0 gives Port, 1 gives
        // Wspolny and 2 ends the list. Both carry the same value, so its source is recognisable
        // after merging.
        QORDLLParametr = [](int, int i, QString& n, QString& t, QString& d, QString&, QString&, int&) {
            static const QStringList nazwy{u"Port"_s, u"Wspolny"_s};
            if (i >= nazwy.size())
                return 0;
            n = t = nazwy[i];
            d = u"ze sterownika"_s;
            return 1;
        };
        // Only item 1102 has a text. The blanks around it let the test see that the name is
        // trimmed before it lands in the call record.
        QORDLLWlasciwosciUrzadzenia = [](void*, const void*, QString& tekst, int numer) {
            tekst = numer == 1102 ? u" Kasa w sterowniku "_s : QString();
        };
    }
    int PodajRodzaj() const override { return 1; }
    QStringList* PodajKomunikaty(const void*) override { return &FKomunikaty; }

private:
    QObject FWlasciciel;
    QStringList FKomunikaty;
};

class UrzadzenieTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        // The catalogue holds a plain pointer to S, so it must be filled before the module is
        // built over it. S is declared first among the members and so is destroyed last.
        Lista << &S;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Lista, &Baza());
    }
    void TearDown() override
    {
        Wykazy.reset();
        BazaTest::TearDown();
    }
    Sterownik S;
    TQORListaSterownikow Lista;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
};

TRELVO_NA_OBU_SILNIKACH(UrzadzenieTest);

TEST_P(UrzadzenieTest, ParametrySklejaneWKolejnosciIWywolania)
{
    auto kasa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
    kasa->UstawNumer(4);
    kasa->UstawTyp(u"KASA_A"_s);
    // Wspolny is given by the driver and the group, TylkoGrupa by the group and the extra set. The
    // earlier source wins: the driver's value stays over "z grupy", and "g" stays over "d". The
    // extra set adds only Dodatkowy, as its blank name is dropped.
    Wykazy->CfgUrzadzenia.AddParam(u"Wspolny"_s, u"z grupy"_s);
    Wykazy->CfgUrzadzenia.AddParam(u"TylkoGrupa"_s, u"g"_s);
    TMConfig dodatkowa;
    dodatkowa.AddParam(u"TylkoGrupa"_s, u"d"_s);
    dodatkowa.AddParam(u"   "_s, u"pusty"_s);
    dodatkowa.AddParam(u"Dodatkowy"_s, u"x"_s);

    TQORKonwerterFiltrowParagonuSerKas u(*kasa, &S, QString(), &dodatkowa);
    EXPECT_EQ(u.NumerUrzadzenia, 4);
    EXPECT_EQ(u.Konfiguracja.ParamByName(u"Wspolny"_s).GetValue(), u"ze sterownika"_s);
    EXPECT_EQ(u.Konfiguracja.ParamByName(u"TylkoGrupa"_s).GetValue(), u"g"_s);
    const TMCfgParams& p = u.Konfiguracja.GetParams();
    EXPECT_EQ(p.GetItem(p.GetCount() - 1)->GetName(), u"Dodatkowy"_s) << "the extra set comes last";
    EXPECT_EQ(p.IndexOf(u"   "_s), -1);

    TRekordWywolaniaUrzadzenia rekord;
    // The fake returns its argument, so 5 coming back shows that the driver's result is passed on
    // unchanged.
    S.QORDLLSerKasOperacja = [](void*, const void*, void*, void*, int a, int) { return a; };
    EXPECT_EQ(u.ObsluzWywolanie(rekord, 5, 0), 5);
    EXPECT_EQ(rekord.Sterownik, nullptr) << "an unchanged status leaves the record alone";
    // Here the driver changes the status in the record it was given. That makes the caller fill in
    // which driver answered and the name the driver has for the device.
    S.QORDLLSerKasOperacja = [](void*, const void*, void* r, void*, int, int) {
        static_cast<TRekordWywolaniaUrzadzenia*>(r)->Status = 1;
        return 0;
    };
    u.ObsluzWywolanie(rekord, 0, 0);
    EXPECT_EQ(rekord.Sterownik, &S);
    EXPECT_EQ(rekord.NazwaWgSterownika, u"Kasa w sterowniku"_s);

    // The exception is caught by hand because its code and text are both checked. The text names
    // the converter's own class, and reaching FAIL means that nothing was thrown.
    try {
        u.UstawParametr(u"Port"_s, u"COM2"_s);
        FAIL() << "a converter changes no parameter";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2029);
        EXPECT_EQ(e.MacDescription(),
                  u"Wywołano niezaimplementowaną funkcję dla klasy 'TQORKonwerterFiltrowParagonuSerKas'"_s);
    }
}

} // namespace
