// The checkout scale over a fake driver that reads what the test's "scale" writes into a pty pair: the
// installation's settings, one weighing from opening to closing, and which goods may be weighed.

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORWagaPrzyKasie.h"
#include "devices/ui/RejestracjaOkienUrzadzen.h"
#include "exchange/ui/FmQORKodTowaru.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/RejestracjaTowarow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/devices/SterownikTestowy.h"
#include "tests/support/BazaTest.h"

#include <QLineEdit>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// A checkout-scale driver whose scale is the far end of a pty: it reads "status weight code" lines that the
// test writes there, and counts the sessions it opened and closed.
class SterownikWagiPty : public TSterownikTestowy
{
public:
    // Opens the pty pair and scripts the driver's calls over it. The test writes to Urzadzenie as
    // the scale would, and the driver reads from Pan. If the pair cannot be opened, both
    // descriptors stay -1 and no session is opened.
    SterownikWagiPty() : TSterownikTestowy(7, u"WAGA_PK"_s, u"WAGA_PK"_s)
    {
        if (openpty(&Pan, &Urzadzenie, nullptr, nullptr, nullptr) == 0) {
            termios t{};
            tcgetattr(Urzadzenie, &t);
            // Raw mode stops the terminal layer from altering what is sent, such as turning a
            // newline into two characters.
            cfmakeraw(&t);
            tcsetattr(Urzadzenie, TCSANOW, &t);
            // Reading must not wait: a poll before the scale has sent anything has to return at
            // once, not hang the test.
            fcntl(Pan, F_SETFL, fcntl(Pan, F_GETFL) | O_NONBLOCK);
        }
        // Only parameter set 701 is known, with Port at index 0 and Predkosc at 1. These defaults
        // are what the settings test later finds or overrides.
        QORDLLParametr = [](int zestaw, int i, QString& n, QString& t, QString& d, QString&, QString&, int&) {
            static const char16_t* const Nazwy[] = {u"Port", u"Predkosc"};
            if (zestaw != 701 || i > 1)
                return 0;
            n = t = QString::fromUtf16(Nazwy[i]);
            d = i == 0 ? u"COM1"_s : u"9600"_s;
            return 1;
        };
        // Handles are numbered by opening: 101 for the first session, 102 for the next. They show
        // later which session was closed, and 0 reports a failure.
        QORDLLWPKOtworzSesje = [this](void* kontekst, TModulSesjiSterownika*) -> quintptr {
            if (kontekst != this || Pan < 0)
                return 0;
            ++Otwarcia;
            return quintptr(100 + Otwarcia);
        };
        QORDLLWPKZapytaj = [this](quintptr) { return Zgoda ? 1 : 0; };
        // One read is taken as one line, so a test must read a line before sending the next. "2
        // 1.250 2900001" gives status 2, weight 1.25 and the code. Missing fields become an empty
        // text or zero, and with no data the status is 0.
        QORDLLWPKSprawdzOdpowiedz = [this](quintptr, double& waga, QString& tekst) {
            char bufor[300] = {};
            const ssize_t n = read(Pan, bufor, sizeof bufor - 1);
            if (n <= 0)
                return 0;
            const QStringList pola = QString::fromLatin1(bufor, int(n)).trimmed().split(u' ');
            waga = pola.value(1).toDouble();
            tekst = pola.value(2);
            return pola.value(0).toInt();
        };
        QORDLLWPKTrybJalowy = [this](quintptr) { ++Zakonczenia; };
        QORDLLWPKZamknijSesje = [this](quintptr uchwyt) { Zamkniete << int(uchwyt); };
    }
    ~SterownikWagiPty() override
    {
        // The pair is opened together or not at all, so checking one descriptor covers both.
        if (Pan >= 0) {
            close(Pan);
            close(Urzadzenie);
        }
    }
    // What the scale sends.
    void Wyslij(const char* linia) { ASSERT_GT(write(Urzadzenie, linia, strlen(linia)), 0); }

    int Pan = -1;
    int Urzadzenie = -1;
    int Otwarcia = 0;
    int Zakonczenia = 0;
    // The scale's reply to a request for weighing. Setting it to false makes RozpocznijWazenie
    // throw.
    bool Zgoda = true;
    // Handles in the order they were closed, so a session closed twice or not at all would show.
    QList<int> Zamkniete;
};

class WagaPrzyKasieTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Katalog << &Sterownik;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Katalog, &Baza());
    }
    void TearDown() override
    {
        // The settings live in the installation's store, outside the test database, and would
        // otherwise carry over into the next test.
        Ustawienia::Instalacji()->remove(TDmQORWagaPrzyKasie::Klucz);
        Wykazy.reset();
        BazaTest::TearDown();
    }
    // Stores one setting under the scale's key. A name with a slash, such as WAGA_PK/Predkosc,
    // puts the value in a group named after the driver's type.
    void Ustaw(const QString& nazwa, const QVariant& wartosc)
    {
        Ustawienia::Instalacji()->setValue(TDmQORWagaPrzyKasie::Klucz + u'/' + nazwa, wartosc);
    }
    // Without an argument the scale uses the fixture's module, whose catalogue holds the pty
    // driver. It loads no settings by itself.
    TDmQORWDBase::TModul<TDmQORWagaPrzyKasie> Waga(TDmQORWDWykazy* wykazy = nullptr)
    {
        return TDmQORWDBase::Utworz<TDmQORWagaPrzyKasie>(nullptr, wykazy != nullptr ? wykazy : Wykazy.get());
    }

    // Declared before the catalogue and the module because both reach it by pointer, so it is
    // destroyed after them.
    SterownikWagiPty Sterownik;
    TQORListaSterownikow Katalog;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
};

TRELVO_NA_OBU_SILNIKACH(WagaPrzyKasieTest);

TEST_P(WagaPrzyKasieTest, UstawieniaInstalacjiWskazujaSterownikIJegoParametry)
{
    Ustaw(u"TypUrzadzenia"_s, u"  waga_pk "_s);
    // A stored value replaces the driver's default once trimmed: " 4800 " takes the place of 9600,
    // while Port has no entry and stays COM1.
    Ustaw(u"WAGA_PK/Predkosc"_s, u" 4800 "_s);
    Ustaw(u"KodDomyslny"_s, QStringList{u"12"_s, u"34"_s});
    auto w = Waga();
    ASSERT_TRUE(w->WczytajUstawienia(false)) << "other letters and blanks still find the driver";
    EXPECT_EQ(w->Sterownik, &Sterownik);
    EXPECT_EQ(w->KodDomyslny, QString()) << "a value that is no text counts as missing";
    ASSERT_EQ(w->Config.GetParams().GetCount(), 2);
    EXPECT_EQ(w->Config.FindParam(u"Port"_s)->GetValue(), u"COM1"_s) << "no stored value keeps the default";
    EXPECT_EQ(w->Config.FindParam(u"Predkosc"_s)->GetValue(), u"4800"_s);

    Ustaw(u"KodDomyslny"_s, u" 2000 "_s);
    EXPECT_TRUE(w->WczytajUstawienia(false));
    EXPECT_EQ(w->KodDomyslny, u"2000"_s);

    // The stored type still names a driver, but this module has no catalogue to find it in.
    // Loading fails and leaves no parameters.
    auto bezSterownikow = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    auto obca = Waga(bezSterownikow.get());
    EXPECT_FALSE(obca->WczytajUstawienia(false));
    EXPECT_EQ(obca->Config.GetParams().GetCount(), 0);
}

TEST_P(WagaPrzyKasieTest, WazenieCzytaWageZWagiIZamykaJaRaz)
{
    Ustaw(u"TypUrzadzenia"_s, u"WAGA_PK"_s);
    auto w = Waga();
    ASSERT_TRUE(w->WczytajUstawienia(false));
    ASSERT_TRUE(w->Otworz());
    // The second opening closes session 101 before going on with 102, so no session is left
    // behind.
    ASSERT_TRUE(w->Otworz()) << "opening an open scale starts a new session";
    EXPECT_EQ(Sterownik.Zamkniete, QList<int>{101});
    w->RozpocznijWazenie();

    // The outputs start with values that no reading would leave, so the checks can tell that a
    // call has reset them.
    bool zKodem = true;
    double waga = -1;
    QString kod = u"x"_s;
    EXPECT_FALSE(w->OdczytajWage(zKodem, waga, kod)) << "nothing sent yet";
    EXPECT_FALSE(zKodem);
    // The reading is accepted, but its weight is 0, so the code sent with it is dropped.
    Sterownik.Wyslij("2 0 2900001\n");
    EXPECT_TRUE(w->OdczytajWage(zKodem, waga, kod));
    EXPECT_FALSE(zKodem) << "a code without weight is a bare reading";
    EXPECT_EQ(kod, QString());
    Sterownik.Wyslij("2 1.250 2900001\n");
    EXPECT_TRUE(w->OdczytajWage(zKodem, waga, kod));
    EXPECT_TRUE(zKodem);
    EXPECT_DOUBLE_EQ(waga, 1.25);
    EXPECT_EQ(kod, u"2900001"_s);
    // Status 9 is neither "nothing yet" nor a reading, so it breaks the weighing off with an
    // exception.
    Sterownik.Wyslij("9 1 x\n");
    EXPECT_THROW(w->OdczytajWage(zKodem, waga, kod), EQORPrzerwanie);
    w->ZakonczWazenie();
    EXPECT_EQ(Sterownik.Zakonczenia, 1);

    // The second closing finds no open session and does nothing, so 102 is listed once.
    w->Zamknij();
    w->Zamknij();
    EXPECT_EQ(Sterownik.Zamkniete, (QList<int>{101, 102}));
    EXPECT_FALSE(w->CzyOtwarta());
    EXPECT_THROW(w->RozpocznijWazenie(), EQORPrzerwanie) << "a closed scale";
    ASSERT_TRUE(w->Otworz());
    Sterownik.Zgoda = false;
    EXPECT_THROW(w->RozpocznijWazenie(), EQORPrzerwanie);
    // The refused weighing left the third session open, and destroying the module has to close it.
    w.reset();
    EXPECT_EQ(Sterownik.Zamkniete.size(), 3) << "freeing the module closes the scale";

    // No settings were loaded, so this scale has no driver: opening reports false, while starting
    // to weigh throws.
    auto bez = Waga();
    EXPECT_FALSE(bez->Otworz());
    EXPECT_THROW(bez->RozpocznijWazenie(), EQORPrzerwanie);
}

TEST_P(WagaPrzyKasieTest, JednostkaTowaruDecydujeOWazeniu)
{
    for (int id : {2, 3, 5, 7})
        Baza().ExecSQL(u"insert into JM (JMId, Nazwa) values (:Id, :Nazwa)"_s,
                       {{u"Id"_s, id}, {u"Nazwa"_s, u"jm%1"_s.arg(id)}});
    Baza().ExecSQL(u"insert into Towar (TowId, Kod, Nazwa, JMId) values (1, 'A', 'A', 5), (2, 'B', 'B', 3), "
                   "(3, 'C', 'C', null)"_s);
    struct Przypadek {
        const char* Jednostki;
        int TowId;
        bool Mozna;
    };
    // Goods 1 has unit 5, goods 2 has unit 3 and goods 3 has none. With "3;7" only goods 1 is
    // refused, because a missing unit does not forbid weighing. A list without any usable number,
    // "x;;", restricts nothing, just like an empty one.
    const Przypadek przypadki[] = {
        {"", 1, true}, {"3;7", 1, false}, {"3;7", 2, true}, {"3;7", 3, true}, {"x;;", 1, true},
    };
    for (const Przypadek& p : przypadki) {
        Wykazy->PodajParametr(36)->SetValue(QString::fromLatin1(p.Jednostki));
        EXPECT_EQ(CzyTowarMoznaWazyc(Wykazy.get(), p.TowId), p.Mozna) << p.Jednostki << " " << p.TowId;
    }

    auto jednostki = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, Wykazy.get());
    jednostki->Wczytaj();
    Baza().ExecSQL(u"delete from JM where JMId = 7"_s);
    // The unknown 99 stands first in the setting, yet the known unit is named first and the
    // unknown one follows as "?". The blank before 2 does not matter.
    EXPECT_EQ(JednostkiWazoneJakoTekst(*jednostki, u"99; 2"_s), u"jm2;?"_s);
    EXPECT_EQ(JednostkiWazoneJakoTekst(*jednostki, u"  "_s), QString());
    // The configuration's own text of the setting reads the same way, over the goods' unit dictionary.
    ZarejestrujUslugiTowarow();
    Wykazy->PodajParametr(36)->SetValue(u"2;99"_s);
    QString tekst;
    Wykazy->CfgWykazyParamsJMWazoneGetText(*Wykazy->PodajParametr(36), tekst, false);
    EXPECT_EQ(tekst, u"jm2;?"_s);
}

TEST_P(WagaPrzyKasieTest, OknoKoduTowaruWazyTylkoZeSterownikiem)
{
    ZarejestrujOknaUrzadzen();
    // The weighing step is a static hook, so the test replaces the dialog with its own function
    // and keeps the former one to put back.
    const TFmQORKodTowaru::TZwazTowar poprzednie =
        TFmQORKodTowaru::UstawZwazTowar([this](TFmQORKodTowaru::TWaga& waga, double& ilosc, QString& kod) {
            // The weighing dialog polls the scale until it reads a weight.
            Sterownik.Wyslij("2 1.5 \n");
            bool zKodem = false;
            // The number of polls is bounded, so a reading that never comes ends as a failed check
            // and not as an endless loop.
            for (int i = 0; i < 50; ++i)
                if (waga.OdczytajWage(zKodem, ilosc, kod))
                    break;
            waga.ZakonczWazenie();
            return ilosc > 0;
        });
    auto towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy.get());
    // Builds the window the same way before and after the scale is configured. The scale is
    // created before the control states are set, because the weighing button shows only when there
    // is one.
    const auto okno = [&] {
        auto o = std::make_unique<TFmQORKodTowaru>(nullptr, towary.get(), kody.get(), nullptr, nullptr, 2,
                                                   QString());
        o->IloscDozwolona = true;
        o->UtworzWage();
        o->DostosujWszystkieKontrolki();
        o->UstawStanKontrolek();
        return o;
    };
    auto bez = okno();
    EXPECT_FALSE(bez->PodajStatBar()->ButtonByName(u"Zwaz"_s).GetVisible()) << "no scale configured";

    Ustaw(u"TypUrzadzenia"_s, u"WAGA_PK"_s);
    Ustaw(u"KodDomyslny"_s, u"2000"_s);
    auto o = okno();
    TMStatusButton& przycisk = o->PodajStatBar()->ButtonByName(u"Zwaz"_s);
    EXPECT_TRUE(przycisk.GetVisible());
    EXPECT_TRUE(przycisk.GetEnabled());
    // Pressing the button runs the hook above. The line it sends has a weight of 1.5 and no code,
    // so the window takes the amount from the scale and the code from KodDomyslny.
    EXPECT_TRUE(o->ObsluzPrzycisk(&przycisk, true, true));
    EXPECT_EQ(o->EdKod->text(), u"2000"_s) << "the default code when the scale sends none";
    EXPECT_TRUE(o->IloscZWagi);
    EXPECT_EQ(o->Ilosc, Currency::FromDouble(1.5));
    EXPECT_EQ(Sterownik.Zakonczenia, 1);
    // The hook captures this fixture and would outlive it, so the former one is put back before
    // the test ends.
    TFmQORKodTowaru::UstawZwazTowar(poprzednie);
}

} // namespace
