#include "tests/printing/EtykietyTest.h"

#include "exchange/QORPartiaDlaEtykiety.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/WydrukEtykiet.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "printing/ui/RejestracjaEtykiet.h"

#include <QSettings>

namespace
{

const QString BrakDrukarek =
    u"Nie skonfigurowano żadnej drukarki etykiet, więc etykiety nie można wydrukować.|Wydruk etykiet|48"_s;

// The label options asked of the operator: each call kept with what it was offered, answered by the test.
struct TOknoTestowe {
    QList<TParametryWydrukuEtykiet> Pytania;
    std::function<bool(TParametryWydrukuEtykiet&)> Odpowiedz = [](TParametryWydrukuEtykiet&) { return true; };
};

class WejsciaEtykietTest : public EtykietyTest
{
protected:
    void SetUp() override
    {
        EtykietyTest::SetUp();
        if (IsSkipped())
            return;
        TWydrukEtykiet::UstawOkno([this](TKontekstEtykiet&, TParametryWydrukuEtykiet& p) {
            Okno.Pytania << p;
            return Okno.Odpowiedz(p);
        });
        auto s = Ustawienia::Uzytkownika();
        s->remove(u"Etykiety"_s);
        s->beginGroup(u"Etykiety"_s);
        s->setValue(u"IleDrukarek"_s, 2);
        s->setValue(u"Drukarka1/Nazwa"_s, u"Półkowa"_s);
        s->setValue(u"Drukarka1/Sterownik"_s, u"LBX_SYS"_s);
        s->setValue(u"Drukarka1/Katalog"_s, u"C:\\Etykiety"_s);
        s->setValue(u"Drukarka1/Format"_s, u"Cena"_s);
        s->setValue(u"Drukarka1/RodzajDrukarki"_s, 1);
        s->setValue(u"Drukarka1/PortLPT"_s, u"LPT1"_s);
        s->setValue(u"Drukarka2/Nazwa"_s, u"Magazyn"_s);
        s->setValue(u"Drukarka2/Sterownik"_s, u"LBX_COM"_s);
        s->setValue(u"Drukarka2/Buforowanie"_s, 100);
        s->setValue(u"Drukarka2/RodzajDrukarki"_s, 2);
        s->setValue(u"Drukarka2/PortCOM"_s, u"COM2"_s);
        s->setValue(u"Drukarka2/BaudRate"_s, u"19200"_s);
        s->setValue(u"Drukarka2/Parity"_s, u"Even"_s);
        s->setValue(u"Drukarka2/StopBits"_s, u"2"_s);
        s->setValue(u"Drukarka2/ByteSize"_s, u"7"_s);
        s->setValue(u"EtykietaNaZadanie1/Drukarka"_s, u" lbx_sys "_s);
        s->setValue(u"EtykietaNaZadanie2/Drukarka"_s, u"LBX_COM"_s);
        s->setValue(u"EtykietaNaZadanie2/CzyPytacOIlosc"_s, true);
        s->setValue(u"SeriaEtykiet/Drukarka"_s, u"LBX_COM"_s);
        s->setValue(u"EtykietaGdyNowyTowar/Drukarka"_s, u"LBX_COM"_s);
        s->setValue(u"EtykietaGdyNowyTowar/CzyPytacOIlosc"_s, true);
        s->setValue(u"EtykietaGdyZmianaCeny/Drukarka"_s, u"LBX_COM"_s);
        s->setValue(u"EtykietaGdyZmianaCeny/CzyMoznaZmienicDrukarke"_s, true);
        s->setValue(u"PoZmCenyDet"_s, true);
        s->endGroup();
        Wykazy->PodajParametr(137)->SetAsInteger(1);
        Wykazy->PodajParametr(138)->SetAsInteger(1);
    }
    void TearDown() override
    {
        TWydrukEtykiet::UstawOkno({});
        Ustawienia::Uzytkownika()->remove(u"Etykiety"_s);
        EtykietyTest::TearDown();
    }
    TQOREtykiety& Holder()
    {
        Etykiety = TQOREtykiety::UtworzZUstawien(Wykazy.get());
        return *Etykiety;
    }
    // Labels queued on the printer: "goods id:labels" per row.
    static QStringList Kolejka(TDmQORDrukarkaEtykiet& d)
    {
        QStringList wynik;
        for (const auto& w : d.DSKolejka)
            wynik << QString::number(w.TowId.value_or(-1)) + u':' + QString::number(w.IleEtykiet);
        return wynik;
    }
    // The seams the label registration fills, emptied for the tests after.
    static void WyczyscPunktyEtykiet()
    {
        TDmQORListaTowarow::UstawModulEtykiet({});
        TUslugiKartyTowaru::Przywroc();
        TZapisKartyTowaru::UstawCzyDrukEtykiet({});
        TZapisKartyTowaru::UstawDrukujEtykieteNowegoTowaru({});
        TZapisKartyTowaru::UstawDrukujEtykietePoZmianieCeny({});
        UstawDrukEtykietyPartii({});
        TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru({});
    }
    TOknoTestowe Okno;
};

TEST_P(WejsciaEtykietTest, TheHolderIsBuiltFromTheStoredSettings)
{
    TQOREtykiety& e = Holder();
    ASSERT_EQ(e.PodajLiczbeDrukarek(), 2);
    EXPECT_EQ(e.PodajDrukarke(0)->Nazwa, u"Półkowa"_s);
    EXPECT_EQ(e.PodajDrukarke(1)->PodajOpisDrukarki(), u"COM2 baud=19200 parity=E data=7 stop=2"_s);
    EXPECT_EQ(e.PodajDrukarke(1)->Buforowanie, 100);
    EXPECT_EQ(e.PodajDrukarke(2), nullptr);
    EXPECT_EQ(e.PodajDrukarke(0)->Wlasciciel, &e);
    EXPECT_TRUE(e.PoZmCenyDet);
    EXPECT_FALSE(e.PoZmCenyNoc);
    EXPECT_TRUE(e.EtykietaNaZadanie2.CzyPytacOIlosc);
    EXPECT_EQ(e.EtykietaNaZadanie1.PodajIndeksDrukarki(e, true, true), 1);
    EXPECT_EQ(e.EtykietaNaZadanie1.Drukarka, u"LBX_SYS"_s);
    QString brak = u"INNY"_s;
    EXPECT_EQ(e.ZnajdzDrukarke(brak, true), 0);
    EXPECT_EQ(brak, QString());
    QStringList lista;
    e.WypelnijListeDrukarek(lista, true, true);
    EXPECT_EQ(lista, (QStringList{u"<nie wybrany>"_s, u"Półkowa"_s, u"Magazyn"_s}));

    // The module destroyed by itself leaves the list.
    delete e.Drukarki.back();
    EXPECT_EQ(e.PodajLiczbeDrukarek(), 1);

    // The tool makes no holder by itself; a program that prints labels asks for it.
    ZarejestrujEtykiety();
    EXPECT_EQ(Wykazy->Pomocnik(pwEtykiety), nullptr);
    auto* zUstawien = static_cast<TQOREtykiety*>(Wykazy->PodajPomocnika(pwEtykiety));
    EXPECT_EQ(zUstawien->PodajLiczbeDrukarek(), 2);
}

// A label asked for with no label printer set up says so, and asks nothing more.
TEST_P(WejsciaEtykietTest, ALabelAskedForWithoutPrintersSaysSo)
{
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00");
    Ustawienia::Uzytkownika()->remove(u"Etykiety"_s);
    TQOREtykiety& e = Holder();
    ASSERT_EQ(e.PodajLiczbeDrukarek(), 0);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    towar->Wczytaj(id);
    e.DrukujEtykiete1(*towar, 1, TEtykietaNaZadanie());
    e.DrukujEtykiete2(*towar, 1, TEtykietaNaZadanie());
    EXPECT_EQ(Komunikaty, (QStringList{BrakDrukarek, BrakDrukarek}));
    EXPECT_TRUE(Okno.Pytania.isEmpty());
}

TEST_P(WejsciaEtykietTest, AnActionThatAsksNothingPrintsOneLabelWithoutAWindow)
{
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00");
    TQOREtykiety& e = Holder();
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    towar->Wczytaj(id);
    TEtykietaNaZadanie dane;
    e.DrukujEtykiete1(*towar, 5, dane);
    EXPECT_TRUE(Okno.Pytania.isEmpty());
    EXPECT_EQ(Serwer->Wartosc(u"ilosc"_s), u"1"_s);
    EXPECT_EQ(Serwer->Wartosc(u"nazwa"_s), u"Masło"_s);
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 1);
}

TEST_P(WejsciaEtykietTest, TheNumberOfLabelsIsTheCallersOrTheLastOneAndOnlyTheLastIsRemembered)
{
    TQOREtykiety& e = Holder();
    struct TPrzypadek {
        int Wolajacy;
        int Wybrana;
        int Pokazana;
        int Wynik;
        int Zapamietana;
    } przypadki[] = {
        {4, 7, 4, 7, 1},
        {0, 0, 1, 1, 1},
        {0, 1200, 1, 999, 999},
        {0, 3, 999, 3, 3},
    };
    for (const auto& p : przypadki) {
        Okno.Odpowiedz = [&p](TParametryWydrukuEtykiet& pytanie) {
            pytanie.IleSztuk = p.Wybrana;
            return true;
        };
        int drukarka = -1, waluta = -1, ile = p.Wolajacy;
        ASSERT_TRUE(e.WybierzDrukarke(e.EtykietaNaZadanie2, drukarka, false, waluta, ile));
        EXPECT_EQ(Okno.Pytania.last().IleSztuk, p.Pokazana);
        EXPECT_EQ(ile, p.Wynik);
        EXPECT_EQ(e.OstatniaIlosc, p.Zapamietana);
        EXPECT_EQ(drukarka, 1);
    }
    // A cancelled window or a printer outside the list chooses nothing and keeps what was remembered.
    Okno.Odpowiedz = [](TParametryWydrukuEtykiet& pytanie) {
        pytanie.Drukarka = 5;
        return true;
    };
    int drukarka = -1, waluta = -1, ile = 0;
    EXPECT_FALSE(e.WybierzDrukarke(e.EtykietaNaZadanie2, drukarka, false, waluta, ile));
    EXPECT_EQ(e.OstatniaIlosc, 3);
}

TEST_P(WejsciaEtykietTest, TheAutomaticLabelsFollowTheirSettings)
{
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00");
    TQOREtykiety& e = Holder();
    TDmQORDrukarkaEtykiet& magazyn = *e.PodajDrukarke(1);
    Okno.Odpowiedz = [](TParametryWydrukuEtykiet& p) {
        p.IleSztuk = 2;
        return true;
    };
    e.DrukujEtykieteNowegoTowaru(id, true, 0, TDaneEtykiety());
    EXPECT_EQ(Okno.Pytania.size(), 1);
    e.DrukujEtykieteNowegoTowaru(id, true, 0, TDaneEtykiety());
    EXPECT_EQ(Okno.Pytania.size(), 1);
    EXPECT_EQ(Kolejka(magazyn), QStringList{QString::number(id) + u":4"_s});

    // A remembered printer that has left the list is chosen again.
    e.OstatniaDrukarka = 7;
    e.DrukujEtykieteNowegoTowaru(id, true, 0, TDaneEtykiety());
    EXPECT_EQ(Okno.Pytania.size(), 2);

    // A changed night price is not one the holder covers: the window opens, nothing is queued.
    magazyn.DSKolejka.clear();
    magazyn.IleWKolejce = 0;
    e.DrukujEtykieteZmianyCeny(id, false, false, true, false, 0, TDaneEtykiety());
    EXPECT_EQ(Okno.Pytania.size(), 3);
    EXPECT_TRUE(magazyn.DSKolejka.empty());
    // A retail one is; a second change for the same document adds nothing beyond the chosen number.
    e.DrukujEtykieteZmianyCeny(id, true, false, false, false, 0, TDaneEtykiety());
    e.DrukujEtykieteZmianyCeny(id, true, false, false, false, 0, TDaneEtykiety());
    EXPECT_EQ(Kolejka(magazyn), QStringList{QString::number(id) + u":2"_s});

    // Switched off, nothing at all.
    Wykazy->PodajParametr(138)->SetAsInteger(0);
    e.DrukujEtykieteZmianyCeny(id, true, false, false, false, 0, TDaneEtykiety());
    EXPECT_EQ(Okno.Pytania.size(), 5);
}

TEST_P(WejsciaEtykietTest, GroupsAndLotsQueueEachItemAndPrintWhenTheirCallerSays)
{
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00");
    TQOREtykiety& e = Holder();
    TDmQORDrukarkaEtykiet& magazyn = *e.PodajDrukarke(1);
    magazyn.Buforowanie = 0;

    // The group choice asks for the number, then no longer, also when the window fails.
    int drukarka = -1, ile = 0, waluta = -1;
    ASSERT_TRUE(e.WybierzDrukarkeEtykietGrupowo(drukarka, ile, waluta));
    EXPECT_TRUE(Okno.Pytania.last().PokazIleSztuk);
    EXPECT_FALSE(e.SeriaEtykiet.CzyPytacOIlosc);
    e.SeriaEtykiet.CzyPytacOIlosc = true;
    Okno.Odpowiedz = [](TParametryWydrukuEtykiet&) -> bool { throw EQORPrzerwanie(); };
    EXPECT_THROW(e.WybierzDrukarkeEtykietGrupowo(drukarka, ile, waluta), EQORPrzerwanie);
    EXPECT_FALSE(e.SeriaEtykiet.CzyPytacOIlosc);

    e.DrukujEtykietyTowaruWGrupie(1, 2, id, TDaneEtykiety());
    EXPECT_EQ(Kolejka(magazyn), QStringList{QString::number(id) + u":2"_s});
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 0);
    e.ZakonczWydrukEtykietGrupowy(1, nullptr, QString());
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 1);
    EXPECT_TRUE(magazyn.DSKolejka.empty());

    // Three lots from the goods list: three rows, the first as the caller left the next-label flag.
    magazyn.Buforowanie = 100;
    const std::vector<TQORPartiaDlaEtykiety> partie(3);
    TDaneEtykiety dane;
    dane.Partie = &partie;
    // A price given keeps the lots' rows apart.
    dane.CenaDet = Currency::FromInt(4);
    e.EtykietaNaZadanie2.CzyPytacOIlosc = false;
    e.CzyKolejnaEtykieta = false;
    e.DrukujEtykiete2Towaru(id, 0, dane);
    ASSERT_EQ(magazyn.DSKolejka.size(), 3u);
    EXPECT_EQ(magazyn.DSKolejka[0].EtykKoduWazZMasa, 0);
    EXPECT_EQ(magazyn.DSKolejka[1].EtykKoduWazZMasa, 1);
    EXPECT_EQ(magazyn.DSKolejka[2].EtykKoduWazZMasa, 1);

    // On a printer that waits for no page, each lot prints as soon as it is queued: a page of its own.
    const auto strony = [this] {
        int ile = 0;
        for (const QString& w : Serwer->Polecenia())
            ile += w.startsWith(u"poke format="_s);
        return ile;
    };
    Serwer->Przewod.clear();
    e.DrukujEtykiete1Towaru(id, 0, dane);
    EXPECT_EQ(strony(), 3);
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 3);
    EXPECT_TRUE(e.PodajDrukarke(0)->DSKolejka.empty());
    // So does each lot of a group.
    Serwer->Przewod.clear();
    e.DrukujEtykietyTowaruWGrupie(0, 1, id, dane);
    EXPECT_EQ(strony(), 3);
}

// The entry points as the callers reach them through their seams, on a holder made from the stored settings.
TEST_P(WejsciaEtykietTest, TheCallersSeamsPrintThroughTheHolderAndNothingWithoutOne)
{
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00");
    ZarejestrujEtykiety();
    const TDmQORListaTowarow::TDrukEtykiet& lista = TDmQORListaTowarow::PodajModulEtykiet();
    ASSERT_TRUE(lista.DrukujEtykiete1WgId);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    towar->Wczytaj(id);
    TQORPartiaDlaEtykiety partia;
    partia.NrDostawy = u"D/15"_s;
    auto edi = TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru({});
    TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru(edi);
    ASSERT_TRUE(edi);
    auto wszystkie = [&] {
        lista.DrukujEtykiete1WgId(id, false);
        TUslugiKartyTowaru::Biezace().DrukujEtykiete(1, *towar, TUslugiKartyTowaru::TEtykieta());
        TUslugiKartyTowaru::Biezace().Zapis->DrukujEtykieteNowegoTowaru(Wykazy.get(), id);
        DrukujEtykietePartii(Wykazy.get(), id, partia);
        edi(Wykazy.get(), id);
    };

    EXPECT_FALSE(TUslugiKartyTowaru::Biezace().Zapis->CzyDrukEtykiet(Wykazy.get()));
    wszystkie();
    EXPECT_TRUE(Serwer->Przewod.isEmpty());
    // Only the card's label, asked for by the user, says why nothing prints.
    EXPECT_EQ(Komunikaty, QStringList{BrakDrukarek});
    Komunikaty.clear();

    Wykazy->PodajPomocnika(pwEtykiety);
    EXPECT_TRUE(TUslugiKartyTowaru::Biezace().Zapis->CzyDrukEtykiet(Wykazy.get()));
    wszystkie();
    // Goods list, card and lot on the first printer (one label each, at once), and the EDI card's label after
    // them on the printer last chosen; the card's new goods item on the second, whose page waits for 100.
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 4);
    EXPECT_EQ(Serwer->Ile(u"poke prt_nr_dostawy=D/15"_s), 1);
    auto* e = static_cast<TQOREtykiety*>(Wykazy->Pomocnik(pwEtykiety));
    EXPECT_EQ(Kolejka(*e->PodajDrukarke(1)), QStringList{QString::number(id) + u":1"_s});

    WyczyscPunktyEtykiet();
}

// Cards saved one after another from an EDI file print on the printer chosen for the first of them; the goods
// card, saved by hand, asks each time.
TEST_P(WejsciaEtykietTest, TheEdiCardsReuseThePrinterChosenForTheFirst)
{
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00");
    ZarejestrujEtykiety();
    auto* e = static_cast<TQOREtykiety*>(Wykazy->PodajPomocnika(pwEtykiety));
    auto edi = TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru({});
    TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru(edi);
    ASSERT_TRUE(edi);
    edi(Wykazy.get(), id);
    edi(Wykazy.get(), id);
    EXPECT_EQ(Okno.Pytania.size(), 1);
    EXPECT_EQ(Kolejka(*e->PodajDrukarke(1)), QStringList{QString::number(id) + u":2"_s});
    TUslugiKartyTowaru::Biezace().Zapis->DrukujEtykieteNowegoTowaru(Wykazy.get(), id);
    EXPECT_EQ(Okno.Pytania.size(), 2);

    WyczyscPunktyEtykiet();
}

TEST_P(WejsciaEtykietTest, TheGoodsListsGroupLabelsPrintOnTheSeriesPrinter)
{
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00");
    ZarejestrujEtykiety();
    auto* e = static_cast<TQOREtykiety*>(Wykazy->PodajPomocnika(pwEtykiety));
    e->SeriaEtykiet.Drukarka = u"LBX_SYS"_s;
    Okno.Odpowiedz = [](TParametryWydrukuEtykiet& p) {
        p.IleSztuk = 2;
        return true;
    };
    Wykazy->PodajBuforTowarow()->WczytajWszystko(0);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
    lista->ZaznaczoneTowary.Add(id);
    lista->PMIAkcjaGrupowaWydrukEtykietClick();
    ASSERT_EQ(Okno.Pytania.size(), 1);
    EXPECT_TRUE(Okno.Pytania[0].Seria);
    EXPECT_EQ(Serwer->Ile(u"execute maluj"_s), 1);
    EXPECT_EQ(Serwer->Wartosc(u"ilosc"_s), u"2"_s);
    EXPECT_EQ(Serwer->Wartosc(u"cena_det"_s), u"4,92"_s);
    EXPECT_EQ(Komunikaty.last(), u"Operacja zakończona pomyślnie|Drukowanie etykiet|64"_s);
    TDmQORListaTowarow::UstawModulEtykiet({});
    TUslugiKartyTowaru::Przywroc();
}

TRELVO_NA_OBU_SILNIKACH(WejsciaEtykietTest);

} // namespace
