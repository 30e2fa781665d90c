// The shops of a schedule entry chosen in its window: the saved shops of a planned entry locked and kept, the
// question when a choice leaves some of them out, browsing only for an entry that cannot change, and the
// shops of a named group.

#include "contractors/DmQORListaKontrahentow.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORGrupaSklepow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "pricing/ui/FmQORZapisGrupySklepow.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/HarmWpisTest.h"
#include "tests/support/OknoWyboru.h"

#include <QLineEdit>
#include <QSettings>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SklepyHarmWpisuTest_detail
{

// The shops list as a user answers it, noting the shops it was told to lock.
class TWyborSklepow : public TOknoWyboru
{
public:
    using TOknoWyboru::TOknoWyboru;
    void UstawBlokady(const TMacSetOfCoords& blokady, const TMacSetOfCoords&) override { Blokady = blokady; }
    TMacSetOfCoords Blokady;
};

class SklepyWpisu : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        for (int id : {7, 12, 30})
            SklepKontrahent(id);
        Wykazy(true);
        Poprzednia =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                Komunikaty << u"%1 [%2]: %3"_s.arg(tytul).arg(flagi).arg(tekst.section(u'\n', 0, 0));
                return Odpowiedz;
            });
    }
    void TearDown() override
    {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        TxTools::UstawObslugeMsgBox(Poprzednia);
        Ustawienia::Instalacji()->remove(u"Instalacja/ZdalneZarzadzanieCenami"_s);
        HarmWpisTest::TearDown();
    }
    // The list marks `wybrane` and answers OK, noting its mode and the locked shops.
    void Wybierz(QList<int> wybrane)
    {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(
            [this, wybrane](TDmQORListaElementow&, int tryb) {
                Tryb = tryb;
                auto okno = std::make_unique<TWyborSklepow>([this, wybrane](TOknoWyboru& o) {
                    Zablokowane.clear();
                    const TMacSetOfCoords& blokady = static_cast<TWyborSklepow&>(o).Blokady;
                    for (int i = 0; i < blokady.GetCount(); ++i)
                        Zablokowane << blokady.GetValues(i).second;
                    o.Zaznaczone.Clear();
                    for (int id : wybrane)
                        o.Zaznaczone.Add(-1, id);
                    return 1;
                });
                return okno;
            });
    }
    static QList<int> Sklepy(TDmQORHarmWpis& wpis)
    {
        TMacSetOfIntegers s;
        wpis.PodajSklepy(s);
        return QList<int>(s.Values().begin(), s.Values().end());
    }
    int Zapisany(std::initializer_list<int> sklepy)
    {
        auto w = Wpis();
        w->UstawNazwe(u"Sklepowy"_s);
        w->UstawDlaSklepow(true);
        w->UstawWaznyOd(TDateTime::Now() + 2);
        w->UstawWaznyDo(TDateTime::Now() + 2);
        TMacSetOfIntegers s;
        for (int id : sklepy)
            s.Add(id);
        w->UstawSklepy(s);
        return w->Zapisz();
    }

    TxTools::TObslugaMsgBox Poprzednia;
    QStringList Komunikaty;
    int Odpowiedz = TxTools::idOK;
    int Tryb = -1;
    QList<int> Zablokowane;
};

TEST_P(SklepyWpisu, ZapisaneSklepyZablokowaneIZachowane)
{
    const int id = Zapisany({7});
    auto wpis = Wpis();
    wpis->Wczytaj(id);
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    // A choice without the saved shop: OK adds it back to the new choice.
    Wybierz({12});
    okno->SbSklepyClick();
    EXPECT_EQ(Zablokowane, QList<int>{7});
    EXPECT_EQ(
        Komunikaty,
        QStringList{u"Uwaga [49]: Lista nie zawiera wszystkich zapisanych sklepów z wczytanego HZC."_s});
    EXPECT_EQ(Sklepy(*wpis), (QList<int>{7, 12}));
    EXPECT_EQ(Sklepy(okno->PodajWpisZakupu()), (QList<int>{7, 12}));
    // Cancel restores the saved shops; a choice keeping them asks nothing.
    Odpowiedz = TxTools::idCancel;
    Komunikaty.clear();
    Wybierz({30});
    okno->SbSklepyClick();
    EXPECT_EQ(Sklepy(*wpis), QList<int>{7});
    EXPECT_EQ(Komunikaty.size(), 1);
    Komunikaty.clear();
    Wybierz({7, 30});
    okno->SbSklepyClick();
    EXPECT_EQ(Sklepy(*wpis), (QList<int>{7, 30}));
    EXPECT_TRUE(Komunikaty.isEmpty());

    // A finished entry only shows its shops.
    Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = 2"_s);
    auto zakonczony = Wpis();
    zakonczony->Wczytaj(id);
    auto oknoZakonczonego = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, zakonczony.get());
    oknoZakonczonego->DostosujWszystkieKontrolki();
    Tryb = -1;
    oknoZakonczonego->SbSklepyClick();
    EXPECT_EQ(Tryb, 0);
    EXPECT_EQ(Sklepy(*zakonczony), QList<int>{7});
}

TEST_P(SklepyWpisu, SklepyZGrupy)
{
    FWykazy->CentralaNaModemach = true;
    const int id = Zapisany({30});
    auto wpis = Wpis();
    wpis->Wczytaj(id);
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    // Both buttons stand side by side after the shops' text.
    ASSERT_TRUE(okno->SbGrupaSklepow->isVisibleTo(okno.get()) && okno->SbSklepy->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->SbGrupaSklepow->geometry().intersects(okno->SbSklepy->geometry()));
    EXPECT_LE(okno->EdSklepy->geometry().right(), okno->SbGrupaSklepow->x());
    // No stored group: an empty name, and nothing changes.
    okno->SbGrupaSklepowClick();
    EXPECT_EQ(Sklepy(*wpis), QList<int>{30});

    TQORGrupaSklepow grupa(FWykazy.get());
    grupa.WczytajSklepy();
    grupa.ZapiszGrupe(u"Wszystkie"_s);
    OknaTestowe::PodczasOkna<TFmQORZapisGrupySklepow>(
        [](TFmQORZapisGrupySklepow& o) { o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); });
    okno->SbGrupaSklepowClick();
    EXPECT_EQ(Sklepy(*wpis), (QList<int>{7, 12, 30}));
    EXPECT_EQ(Sklepy(okno->PodajWpisZakupu()), (QList<int>{7, 12, 30}));
}

// With users tied to warehouses, a user who has none may use no shop: every shop is locked in the chooser.
TEST_P(SklepyWpisu, UzytkownikBezMagazynowNieMaDostepuDoSklepow)
{
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"PrzydzialUzytkownikowDoMagazynow"_s, u"1"_s);
    Wykazy(true);
    TQORGrupaSklepow grupa(FWykazy.get());
    grupa.WczytajSklepy();
    EXPECT_EQ(grupa.PodajLiczbeSklepow(), 3);
    EXPECT_EQ(grupa.PodajLiczbeWybranych(), 0);
    EXPECT_EQ(grupa.PodajWybranySklep(0), -1);

    auto wpis = Wpis();
    wpis->UstawDlaSklepow(true);
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    Wybierz({});
    okno->SbSklepyClick();
    EXPECT_EQ(Zablokowane, (QList<int>{7, 12, 30}));
}

// The role is the installation's: on modems only where the database is no chain's head office. A group whose
// shops this user may not use gives the entry only the remembered shops: none for a new entry.
TEST_P(SklepyWpisu, GrupaBezDostepnychSklepowDajeZapamietaneSklepy)
{
    Ustawienia::Instalacji()->setValue(u"Instalacja/ZdalneZarzadzanieCenami"_s, true);
    EXPECT_FALSE(Wykazy(true).CentralaNaModemach);
    EXPECT_TRUE(Wykazy().CentralaNaModemach);
    {
        TQORGrupaSklepow grupa(FWykazy.get());
        grupa.WczytajSklepy();
        grupa.ZapiszGrupe(u"Wszystkie"_s);
    }
    const int zapisany = Zapisany({30});
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"PrzydzialUzytkownikowDoMagazynow"_s, u"1"_s);
    Wykazy();
    const auto wybierzGrupe = [] {
        OknaTestowe::PodczasOkna<TFmQORZapisGrupySklepow>(
            [](TFmQORZapisGrupySklepow& o) { o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); });
    };

    auto nowy = Wpis();
    TMacSetOfIntegers poprzedni;
    poprzedni.Add(12);
    nowy->UstawSklepy(poprzedni);
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, nowy.get());
    okno->DostosujWszystkieKontrolki();
    wybierzGrupe();
    okno->SbGrupaSklepowClick();
    EXPECT_EQ(Sklepy(*nowy), QList<int>{});
    EXPECT_EQ(Sklepy(okno->PodajWpisZakupu()), QList<int>{});

    auto wpis = Wpis();
    wpis->Wczytaj(zapisany);
    auto oknoZapisanego = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    oknoZapisanego->DostosujWszystkieKontrolki();
    wybierzGrupe();
    oknoZapisanego->SbGrupaSklepowClick();
    EXPECT_EQ(Sklepy(*wpis), QList<int>{30});
}

TRELVO_NA_OBU_SILNIKACH(SklepyWpisu);

} // namespace SklepyHarmWpisuTest_detail
