// The device list window offscreen on both engines, over scripted drivers: the kind boxes and captions by
// purpose, the filter keys, the row rules with warehouses assigned to users, adding through the new-device
// question, stopping the till stations' communication and the operation panel with its schedule editors.

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORHarmonogramSerKas.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaKas.h"
#include "devices/PytanieONoweUrzadzenie.h"
#include "devices/ui/FmQORFormularzKasy.h"
#include "devices/ui/FmQORWykazKas.h"
#include "documents/DmQORDokument.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/devices/SterownikTestowy.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// Exercises the device list window through a fixture that owns its surroundings: scripted drivers,
// their catalogue, the configuration module, the list and the window over it. A test stores
// devices with Dodaj, opens the window with Otworz, moves with NaWierszu, presses buttons with
// Nacisnij and reads the result from the window, the list or the database. Questions go to a
// handler that notes them in Pytania and returns Odpowiedz, so the answer has to be set before the
// press. Each layer is built on a pointer to the one below, so window, list and configuration
// module must go in that order.
class WykazKasTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // BazaTest may skip the run; nothing more is set up then, and TearDown meets empty
        // holders.
        if (IsSkipped())
            return;
        qputenv("TRELVO_STANOWISKO", "K1");
        Baza().ExecSQL(u"insert into Magazyn (MagId, Nazwa) values (1, 'Sklep'), (2, 'Obcy')"_s);
        // The catalogue takes the addresses of fixture members, which are therefore declared
        // before it and outlive it.
        Katalog << &Kasa << &Waga << &Kasix << &Drukarka << &Licznik;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Katalog, &Baza());
        // The handler captures this fixture, so TearDown has to take it off. A question is noted
        // as title, text and flags, and tests compare it word for word.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Pytania << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return Odpowiedz;
        });
    }
    // Undoes SetUp from the top down: handlers first, then the window before its list, the list
    // before the configuration module under it, and the module of ZPrawami before its connection.
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        UstawPytajONoweUrzadzenie({});
        Okno.reset();
        Lista.reset();
        FWykazyPrawa.reset();
        FPolaczenie.reset();
        Wykazy.reset();
        qunsetenv("TRELVO_STANOWISKO");
        BazaTest::TearDown();
    }
    // Stores a device through the data module and hands back what Zapisz returns, which the tests
    // use as the device's id. The name comes from the number, so 3 gives "U3".
    int Dodaj(int numer, int rodzaj, const QString& typ, int magId = 1, bool aktywny = true)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
        k->UstawNumer(numer);
        k->UstawNazwe(u"U%1"_s.arg(numer));
        k->UstawRodzaj(rodzaj);
        k->UstawTyp(typ);
        k->UstawMagId(magId);
        k->UstawAktywny(aktywny);
        return k->Zapisz();
    }
    // The configuration module of a second connection holding exactly these rights of the list's.
    TDmQORWDWykazy* ZPrawami(std::initializer_list<int> prawa)
    {
        // Taken from every user first, so that rights left by an earlier call cannot add to those
        // passed in; an empty list leaves none of the four.
        Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj in (1, 48, 97, 99)"_s);
        for (int p : prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                           {{u"U"_s, Baza().GetUzId()}, {u"R"_s, p}});
        // The old module works on the old connection, so it goes before that connection is
        // replaced. The pointer returned holds until the next call or TearDown.
        FWykazyPrawa.reset();
        FPolaczenie = Db().NowePolaczenie();
        FWykazyPrawa = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Katalog, FPolaczenie.get());
        return FWykazyPrawa.get();
    }
    TFmQORWykazKas& Otworz(int przeznaczenie, int tryb, TDmQORWDWykazy* wykazy = nullptr,
                           TDmQORHarmonogramSerKas* harmonogram = nullptr)
    {
        // The window was built on a plain pointer to the list, so it goes before the assignment
        // below destroys the old list.
        Okno.reset();
        Lista = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, wykazy != nullptr ? wykazy : Wykazy.get(),
                                                     przeznaczenie, harmonogram);
        Okno = std::make_unique<TFmQORWykazKas>(nullptr, Lista.get(), tryb);
        Okno->Przygotuj(true);
        Okno->resize(900, 700);
        Okno->show();
        // Qt gives the keyboard focus only within an active window; otherwise setFocus is merely
        // remembered and the checks of QApplication::focusWidget could not hold.
        QApplication::setActiveWindow(Okno.get());
        Okno->GrDane->setFocus();
        Okno->UstawStanKontrolek();
        return *Okno;
    }
    TMStatusButton& Przycisk(const char* nazwa)
    {
        return Okno->PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }
    // Goes through the window's own handler instead of a mouse click, so the result tells whether
    // the command was accepted; a refused filter key or a missing right gives false.
    bool Nacisnij(const char* nazwa) { return Okno->ObsluzPrzycisk(&Przycisk(nazwa), true, true); }
    bool NaWierszu(int id) { return Lista->ZnajdzElement(id, -1); }
    // Counts the rows instead of asking whether one exists, so a station marked twice would show
    // as 2.
    int Znaczniki(int id)
    {
        // The base is named because the window-opening Otworz of this class hides its query
        // method.
        return BazaTest::Otworz(
                   u"select count(*) from KasPar where KasaId = :Id and ParNazwa = 'K17_TRANSMISJA_STOP'"_s,
                   {{u"Id"_s, id}})
            ->GetFields()
            .GetField(0)
            ->GetAsInteger();
    }

    TSterownikTestowy Kasa{1, u"KASA_A"_s, u"KASA_A"_s};
    TSterownikTestowy Waga{2, u"WAGA_W"_s, u"WAGA_W"_s};
    // Kasix and Drukarka carry the same number, 5, and differ only in the type text, so a test
    // that expects different treatment proves that the type decides.
    TSterownikTestowy Kasix{5, u"DF_KSXG"_s, u"DF_KSXG"_s};
    TSterownikTestowy Drukarka{5, u"DF_X"_s, u"DF_X"_s};
    TSterownikTestowy Licznik{10, u"LK"_s, u"LK"_s};
    TQORListaSterownikow Katalog;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
    TDmQORWDBase::TModul<TDmQORListaKas> Lista{nullptr, {}};
    std::unique_ptr<TFmQORWykazKas> Okno;
    QStringList Pytania;
    // Declining is the default, so a test that expects a confirmed change has to set idYes first.
    int Odpowiedz = TxTools::idNo;

private:
    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazyPrawa{nullptr, {}};
};

TRELVO_NA_OBU_SILNIKACH(WykazKasTest);

TEST_P(WykazKasTest, PoleRodzajowIPodpisyZaleznaOdPrzeznaczenia)
{
    Dodaj(1, 1, u"KASA_A"_s);
    Dodaj(2, 2, u"WAGA_W"_s);
    TFmQORWykazKas& o = Otworz(5, TDmQORListaElementow::TrybWyboruWielu);
    EXPECT_EQ(o.PodajKluczWykazu(), u"Urzadzenia_zdalne"_s);
    EXPECT_EQ(o.windowTitle(), u"Wybierz urządzenia / znaleziono: 2"_s);
    QStringList polozenia;
    // A hidden box is noted as -1, so one string checks both visibility and place: five boxes from
    // 8 down in steps of 18.
    for (const char* nazwa : {"CbKasy", "CbWagi", "CbSprawdzarki", "CbElektroEtykiety", "CbLiczniki"}) {
        auto* cb = o.findChild<QCheckBox*>(QString::fromLatin1(nazwa));
        polozenia << QString::number(cb->isVisibleTo(&o) ? cb->y() : -1);
    }
    EXPECT_EQ(polozenia.join(u' '), u"8 26 44 62 80"_s);
    EXPECT_FALSE(o.findChild<QCheckBox*>(u"CbTalvoprint"_s)->isVisibleTo(&o));
    // One box takes 32 and each further one 18 more: 32 + 4 * 18 = 104.
    EXPECT_EQ(o.PanFiltry->height(), 104);
    EXPECT_FALSE(o.Splitter->widget(1)->isVisibleTo(&o));
    // Every title stands centred over its column, while the cells keep their own side.
    const TMSections& sekcje = o.Header->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        EXPECT_EQ(sekcje.GetItem(i)->GetTitleAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
            << sekcje.GetItem(i)->GetName().toStdString();
    EXPECT_EQ(sekcje.Find(u"Numer"_s)->GetAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // F6 and the kind keys act only from outside the filters, and reload.
    o.CbRodzaj[1]->setFocus();
    EXPECT_FALSE(Nacisnij("FiltrAktywne"));
    EXPECT_FALSE(Nacisnij("FiltrWagi"));
    o.GrDane->setFocus();
    EXPECT_TRUE(Nacisnij("FiltrWagi"));
    EXPECT_EQ(Lista->PodajIlosc(), 1) << "the scales left out";
    EXPECT_EQ(o.windowTitle(), u"Wybierz urządzenia / znaleziono: 1"_s);

    Otworz(0, TDmQORListaElementow::TrybPrzegladania);
    EXPECT_EQ(Okno->PanFiltry->height(), 32) << "one kind box";
    EXPECT_EQ(Okno->windowTitle(), u"Kasy / znaleziono: 1"_s);

    // A receipt taken onto a document may come from a fiscal printer too, and the caption says so.
    auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    // Otworz has no parameter for a document, so its steps are repeated here, the window again
    // going before its list.
    Okno.reset();
    Lista = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, Wykazy.get(), 10, nullptr, dokument.get());
    Okno = std::make_unique<TFmQORWykazKas>(nullptr, Lista.get(), TDmQORListaElementow::TrybZaznaczania);
    Okno->Przygotuj(true);
    EXPECT_EQ(Okno->windowTitle(), u"Wybierz kasę lub drukarkę, ustaw datę i cechy paragonu"_s);
    EXPECT_TRUE(Okno->findChild<QCheckBox*>(u"CbTalvoprint"_s)->isVisibleTo(Okno.get()));
    // The list keeps the document: both go before it.
    Okno.reset();
    Lista.reset();
}

TEST_P(WykazKasTest, UsuwaniePrzywracanieIDodawanie)
{
    const int kasa = Dodaj(1, 1, u"KASA_A"_s);
    const int licznik = Dodaj(2, 5, u"LK"_s, 1, false);
    TFmQORWykazKas& o = Otworz(5, TDmQORListaElementow::TrybPrzegladania);
    // State 2 lists active and inactive devices together, and the test needs one of each. Setting
    // the field loads nothing by itself, hence the Odswiez.
    Lista->FiltrStanu = 2;
    o.Odswiez(true);
    ASSERT_TRUE(NaWierszu(kasa));
    // Odpowiedz is still idNo, so both calls ask, are declined and return false; the wording of
    // the questions follows the kind of device.
    EXPECT_FALSE(o.UsunElement());
    ASSERT_TRUE(NaWierszu(licznik));
    EXPECT_FALSE(o.PrzywrocElement());
    EXPECT_EQ(Pytania,
              (QStringList{
                  u"Usuwanie kasy fiskalnej: Czy na pewno usunąć tę kasę z listy aktywnych? [292]"_s,
                  u"Przywracanie licznika klientów: Czy na pewno przywrócić ten licznik klientów [292]"_s}));

    // "Dodaj" takes the kind the new-device question gives.
    int pytany = -1;
    // The answer comes back through the reference parameter: the 4 written there has to reach the
    // new device. The handler also refers to a local variable, so it is replaced before the test
    // ends.
    UstawPytajONoweUrzadzenie([&pytany](int& rodzaj, TDmQORWDWykazy*) {
        pytany = rodzaj;
        rodzaj = 4;
        return true;
    });
    auto nowa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
    EXPECT_TRUE(o.PrzygotujNowyElement(nowa.get()));
    EXPECT_EQ(nowa->PodajRodzaj(), 4);
    UstawPytajONoweUrzadzenie([](int&, TDmQORWDWykazy*) { return false; });
    EXPECT_FALSE(o.PrzygotujNowyElement(nowa.get()));
}

TEST_P(WykazKasTest, ZPrzydzialemMagazynowObcyWierszJestTylkoWidoczny)
{
    const int swoj = Dodaj(1, 1, u"KASA_A"_s, 1);
    const int obcy = Dodaj(2, 1, u"KASA_A"_s, 2);
    Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 2000, 1)"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    Wykazy->PodajParametr(58)->SetAsInteger(1);
    // Both rights are given, so the refusals on the foreign row can come only from its warehouse;
    // the own row, under the same rights, allows removing and marking.
    TDmQORWDWykazy* w = ZPrawami({1, 48});
    // The window runs on this separate module, so the parameter is set here as well as on Wykazy.
    w->PodajParametr(58)->SetAsInteger(1);
    TFmQORWykazKas& o = Otworz(5, TDmQORListaElementow::TrybZaznaczania, w);
    ASSERT_TRUE(NaWierszu(obcy)) << "the row is shown";
    EXPECT_FALSE(o.CzyMoznaPokazacSzczegoly());
    EXPECT_FALSE(o.CzyMoznaUsunac());
    EXPECT_FALSE(o.CzyMoznaZaznaczac());
    ASSERT_TRUE(NaWierszu(swoj));
    EXPECT_TRUE(o.CzyMoznaUsunac());
    EXPECT_TRUE(o.CzyMoznaZaznaczac());
    EXPECT_TRUE(o.CbFiltrDostepne->isVisibleTo(&o));
    // The availability box stands right under the state box, with neither gap nor overlap, and the
    // panel has to hold both.
    EXPECT_EQ(o.CbFiltrDostepne->y(), o.CbFiltrAktywne->y() + o.CbFiltrAktywne->height());
    EXPECT_LE(o.CbFiltrDostepne->y() + o.CbFiltrDostepne->height(), o.PanFiltry->height());

    // Choosing the state already in force only moves to the data; another state reloads.
    o.CbFiltrAktywne->setFocus();
    o.CbFiltrAktywne->setCurrentIndex(0);
    // Setting a combo box to the index it already has emits no change signal in Qt, so the handler
    // is called directly.
    o.ZmianaKontrolki(o.CbFiltrAktywne);
    EXPECT_EQ(QApplication::focusWidget(), o.GrDane);
    EXPECT_EQ(Lista->PodajIlosc(), 2);
    o.CbFiltrAktywne->setCurrentIndex(1);
    o.ZmianaKontrolki(o.CbFiltrAktywne);
    EXPECT_EQ(Lista->FiltrStanu, 1);
    EXPECT_EQ(Lista->PodajIlosc(), 0) << "no inactive device";
}

TEST_P(WykazKasTest, BlokadaObejmujeTylkoPokazaneStacjeIWymagaPrawa)
{
    const int stacja = Dodaj(1, 3, u"DF_KSXG"_s);
    const int zwykla = Dodaj(2, 3, u"DF_X"_s);
    const int nieaktywna = Dodaj(3, 3, u"DF_KSXG"_s, 1, false);
    // Blocked beforehand, so that blocking all meets a station that already has its mark and must
    // not add another.
    TDmQORKasa::ZatrzymajTransmisje(Baza(), stacja);
    TFmQORWykazKas& o = Otworz(3, TDmQORListaElementow::TrybWyboruWielu);
    EXPECT_TRUE(o.LblBlokKomWszystkieKasix2->isVisibleTo(&o));
    Odpowiedz = TxTools::idYes;
    EXPECT_TRUE(Nacisnij("BlokKomWszystkieKasix"));
    EXPECT_EQ(Pytania.last(),
              u"Uwaga: Czy na pewno zablokować komunikację dla wszystkich kas typu Kasix? [292]"_s);
    EXPECT_EQ(Znaczniki(stacja), 1) << "a blocked station keeps one mark";
    EXPECT_EQ(Znaczniki(zwykla), 0) << "not a station";
    EXPECT_EQ(Znaczniki(nieaktywna), 0) << "not shown";
    ASSERT_TRUE(NaWierszu(stacja));
    EXPECT_EQ(Lista->Query->FieldByName(u"StanKomunikacji"_s).GetDisplayText(), u"ZABLOKOWANA"_s);
    const int kolumna = o.Header->GetSections().IndexOf(o.Header->GetSections().Find(u"StanKomunikacji"_s));
    QColor tlo(Qt::white), tekst(Qt::black);
    o.UstalKolory(kolumna, Lista->PodajPozycje(), tlo, tekst, false);
    EXPECT_EQ(tlo, QColor(247, 215, 215));
    // The highlighted cell: strong in the focused grid, faint when the focus is elsewhere.
    for (const auto& [fokus, oczekiwany] : {std::pair<QWidget*, QColor>{o.GrDane, QColor(111, 79, 79)},
                                            {o.CbFiltrAktywne, QColor(239, 191, 191)}}) {
        fokus->setFocus();
        // The colour is passed in and out through one variable, so it starts from white again in
        // each round.
        tlo = Qt::white;
        o.UstalKolory(kolumna, Lista->PodajPozycje(), tlo, tekst, true);
        EXPECT_EQ(tlo, oczekiwany) << fokus->objectName().toStdString();
    }
    o.GrDane->setFocus();
    o.UstawStanKontrolek();
    EXPECT_TRUE(Przycisk("OdblokujKomunikacje").GetEnabled());
    EXPECT_TRUE(Nacisnij("OdblokujKomunikacje"));
    EXPECT_EQ(Znaczniki(stacja), 0);

    // The window first opens as wide as its filter panel needs, so the kind box and both hints show whole
    // (a placement read later keeps to the screen, which is 800 pixels wide in the tests).
    {
        // Built without Otworz, which would force 900 by 700 and hide the width the window picks
        // itself. The block ends its life before the list is replaced further down.
        TFmQORWykazKas pierwsze(nullptr, Lista.get(), TDmQORListaElementow::TrybWyboruWielu);
        pierwsze.show();
        QApplication::processEvents();
        EXPECT_GT(SprawdzKontrolki(*pierwsze.PanFiltry), 4);
        // QRect::right() is the last pixel inside, hence the 1: a hint at 10 that is 100 wide has
        // right() 109 and ends at 110, and an unscaled margin of 8 makes the panel 118. The hint
        // reaching further decides.
        const int potrzeba = std::max(pierwsze.LblBlokKomWszystkieKasix2->geometry().right(),
                                      pierwsze.LblOdblKomWszystkieKasix2->geometry().right()) +
                             1 + TQORBazaDanych::SkalujOdleglosc(8);
        EXPECT_EQ(pierwsze.PanFiltry->width(), potrzeba) << "no wider than the hints need";
        ZachowajZdjecie(pierwsze, u"wykaz_kas_stacje"_s);
    }

    // Without the right to change devices, the chooser of the document lists stops nothing.
    Otworz(3, TDmQORListaElementow::TrybWyboruWielu, ZPrawami({}));
    EXPECT_FALSE(Nacisnij("BlokKomWszystkieKasix"));
    EXPECT_EQ(Znaczniki(stacja), 0);
}

TEST_P(WykazKasTest, PanelParametrowIHarmonogram)
{
    const int kasa = Dodaj(1, 1, u"KASA_A"_s);
    // Offers a single parameter, index 0 of set 104, and returns 0 for anything else, so one row
    // is expected once the device is marked.
    Kasa.QORDLLParametr = [](int zestaw, int i, QString& n, QString& t, QString&, QString&, QString&, int&) {
        if (zestaw != 104 || i > 0)
            return 0;
        n = t = u"Port"_s;
        return 1;
    };
    {
        // Stored before the window is built, in a block of its own so that the settings object is
        // gone by then.
        auto r = Ustawienia::Uzytkownika();
        r->setValue(u"Wykazy/Urzadzenia_operacja/Splitter"_s, 300);
    }
    TDmQORHarmonogramSerKas harmonogram(Baza());
    TFmQORWykazKas& o = Otworz(8, TDmQORListaElementow::TrybZaznaczania, nullptr, &harmonogram);
    EXPECT_EQ(o.PanParametry->height(), 180);
    EXPECT_EQ(o.findChild<QLabel*>(u"PanOpis"_s)->text(), u"NOWY: IMPORT DANYCH O SPRZEDAŻY"_s);
    EXPECT_EQ(o.windowTitle(), u"Nowy wpis w harmonogramie Serwera Kasowego"_s);
    EXPECT_FALSE(o.CbFiltrAktywne->isVisibleTo(&o));

    // Puts a text in, runs the handler by hand and returns what the editor shows. 99 is cut to 23,
    // letters give back the 23 of the call before, and 7 is padded to 07.
    const auto godzina = [&](const QString& tekst) {
        o.MEdGodz->setText(tekst);
        o.ZmianaKontrolki(o.MEdGodz);
        return o.MEdGodz->text();
    };
    EXPECT_EQ(godzina(u"99"_s), u"23"_s);
    EXPECT_EQ(godzina(u"ab"_s), u"23"_s);
    EXPECT_EQ(godzina(u"7"_s), u"07"_s);
    // Stepping down ends at 0 and does not wrap to 59.
    o.MEdMinButtonClick(false);
    EXPECT_EQ(Lista->Minuta, 0);
    // The arrows beside each editor step from what was typed, and stop at the range's ends.
    const auto strzalka = [&](const char* nazwa) {
        auto* b = o.findChild<QToolButton*>(QString::fromLatin1(nazwa));
        EXPECT_NE(b, nullptr) << nazwa;
        if (b != nullptr && b->isVisibleTo(&o) && b->isEnabled())
            QTest::mouseClick(b, Qt::LeftButton);
    };
    // Only typed, with no handler run: the first click has to take 22 from the editor and make 23,
    // and the second has to stay there.
    o.MEdGodz->setText(u"22"_s);
    strzalka("MEdGodzWGore");
    strzalka("MEdGodzWGore");
    EXPECT_EQ(o.MEdGodz->text(), u"23"_s);
    strzalka("MEdMinWDol");
    EXPECT_EQ(o.MEdMin->text(), u"00"_s);
    strzalka("MEdMinWGore");
    EXPECT_EQ(Lista->Minuta, 1);
    EXPECT_EQ(o.MEdMin->text(), u"01"_s);
    ZachowajZdjecie(o, u"wykaz_kas_harmonogram"_s);
    SprawdzKontrolki(*o.PanKiedy);
    o.MEdGodz->setFocus();
    QTest::keyClick(o.MEdGodz, Qt::Key_Colon);
    EXPECT_EQ(QApplication::focusWidget(), o.MEdMin);

    // The parameters follow the marked devices; Enter where OK would close moves to them.
    Lista->CfgKontekst.AddParam(u"Port"_s, u"COM1"_s);
    ASSERT_TRUE(NaWierszu(kasa));
    o.UstawStanKontrolek();
    // Being the current row is not enough; the parameters appear once the device is marked.
    EXPECT_EQ(o.GrParametry->rowCount(), 0);
    o.ZaznaczTylkoBiezacy();
    EXPECT_EQ(o.GrParametry->rowCount(), 1);
    EXPECT_TRUE(o.GrParametry->isEnabled());
    o.GrDane->setFocus();
    o.WykonajDomyslnaAkcje(Lista->PodajPozycje(), false);
    EXPECT_EQ(QApplication::focusWidget(), o.GrParametry);

    // "Zachowaj jako domyślne" stores the marked devices and explains itself.
    Pytania.clear();
    EXPECT_TRUE(Nacisnij("ZachowajUstawienia"));
    ASSERT_EQ(Pytania.size(), 1);
    EXPECT_TRUE(Pytania[0].contains(u"parametry importu powinny być ustawione"_s));
    auto r = Ustawienia::Uzytkownika();
    EXPECT_EQ(r->value(KluczKontekstuUrzadzen(Baza().GetNazwaBazy()) + u"/ImportId0"_s).toInt(), kasa);

    // An existing entry for a user who may not mark devices is only shown: editors and arrows stay shut.
    Okno.reset();
    // Built by hand because StanWpisu has to be set after the list exists and before the window is
    // built on it.
    Lista = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, ZPrawami({}), 7, &harmonogram);
    Lista->StanWpisu = 2;
    Okno = std::make_unique<TFmQORWykazKas>(nullptr, Lista.get(), TDmQORListaElementow::TrybZaznaczania);
    Okno->Przygotuj(true);
    EXPECT_EQ(Okno->windowTitle(), u"Szczegóły wpisu w harmonogramie Serwera Kasowego"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{Okno->CbDzienTyg, Okno->MEdGodz, Okno->MEdGodzWGore,
                                                      Okno->MEdMin, Okno->MEdMinWDol})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The list keeps the schedule: both go before it.
    Okno.reset();
    Lista.reset();
}

} // namespace

namespace
{

TEST_P(WykazKasTest, ParametryOperacjiWymagajaPrawaPrzeznaczenia)
{
    const int kasa = Dodaj(1, 1, u"KASA_A"_s);
    Kasa.QORDLLParametr = [](int zestaw, int i, QString& n, QString& t, QString&, QString&, QString&, int&) {
        if (zestaw != 103 || i > 0)
            return 0;
        n = t = u"Port"_s;
        return 1;
    };
    // Device and parameter are the same in both rounds; the row has to be listed either way, while
    // editing follows right 99.
    for (const bool prawo : {true, false}) {
        TFmQORWykazKas& o =
            Otworz(6, TDmQORListaElementow::TrybZaznaczania,
                   ZPrawami(prawo ? std::initializer_list<int>{99} : std::initializer_list<int>{}));
        Lista->CfgKontekst.AddParam(u"Port"_s, u"COM1"_s);
        ASSERT_TRUE(NaWierszu(kasa));
        o.ZaznaczTylkoBiezacy();
        EXPECT_EQ(o.GrParametry->rowCount(), 1);
        EXPECT_EQ(o.GrParametry->isEnabled(), prawo) << "right 99 for the export's parameters";
    }
}

} // namespace

namespace
{

TEST_P(WykazKasTest, KolumnaNazwyParametruNieWystajePozaPanel)
{
    TFmQORWykazKas& o = Otworz(6, TDmQORListaElementow::TrybZaznaczania);
    QApplication::processEvents();
    QHeaderView* naglowek = o.GrParametry->horizontalHeader();
    // A function and not a value, because the panel's width changes during the test. An unscaled
    // panel of 900 would allow 870.
    const auto najszerszy = [&] { return o.PanParametry->width() - TQORBazaDanych::SkalujOdleglosc(30); };
    // The 700 tried below has to lie under the limit, or it would be cut and prove nothing.
    ASSERT_GT(najszerszy(), 700);
    EXPECT_EQ(naglowek->sectionSize(0), 300);
    naglowek->resizeSection(0, 700);
    EXPECT_EQ(naglowek->sectionSize(0), 700) << "a wide panel lets the column pass the form's 520";
    // Sizes outside the range are pulled back to its ends: 2000 to the limit, and 50 to 120.
    naglowek->resizeSection(0, 2000);
    EXPECT_EQ(naglowek->sectionSize(0), najszerszy());
    naglowek->resizeSection(0, 50);
    EXPECT_EQ(naglowek->sectionSize(0), 120);

    // The column narrows with the panel.
    naglowek->resizeSection(0, 700);
    // The column stands at 700 when the window shrinks; the assertion below makes sure that the
    // limit really fell under it.
    o.resize(o.minimumWidth(), 700);
    QApplication::processEvents();
    ASSERT_LT(najszerszy(), 700);
    EXPECT_EQ(naglowek->sectionSize(0), najszerszy());
}

TEST_P(WykazKasTest, PrzyciskiFrameworkaTlumaczoneIdentyfikatoramiOkna)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(u"jezyk.txt"_s);
    const std::pair<const char*, const char*> przyciski[] = {
        {"PrevCtrl", "StatBarButtons1Text_00001"},     {"OK", "StatBarButtons1Text_00004"},
        {"Anuluj", "StatBarButtons1Text_00006"},       {"Ins", "StatBarButtons1Text_00009"},
        {"Del", "StatBarButtons1Text_00011"},          {"Odswiez", "StatBarButtons1Text_00013"},
        {"Kontekst", "StatBarButtons1Text_00014"},     {"Kolumny", "StatBarButtons1Text_00015"},
        {"KontekstKol", "StatBarButtonsKontekstText"},
    };
    QStringList linie;
    for (const auto& [nazwa, id] : przyciski)
        linie << u"QorWyDok_FQorWyKs\t%1\t<%2>"_s.arg(QString::fromLatin1(id), QString::fromLatin1(nazwa));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(linie.join(u'\n').toUtf8());
    plik.close();
    ASSERT_TRUE(TMLgTools::LoadLanguage(sciezka));
    Lista = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, Wykazy.get(), 5, nullptr);
    {
        // As built; the framework later rewrites the texts of the buttons that follow the row's state.
        TFmQORWykazKas okno(nullptr, Lista.get(), TDmQORListaElementow::TrybWyboruWielu);
        for (const auto& [nazwa, id] : przyciski)
            EXPECT_EQ(okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)).GetText(),
                      u"<%1>"_s.arg(QString::fromLatin1(nazwa)))
                << id;
    }
    Otworz(5, TDmQORListaElementow::TrybWyboruWielu);
    // The language is shared by the whole process, so it is unloaded once the window stands; texts
    // already given to the buttons stay.
    TMLgTools::UnloadLanguage();
    for (const char* nazwa : {"PrevCtrl", "Kontekst", "Kolumny", "KontekstKol"})
        EXPECT_EQ(Przycisk(nazwa).GetText(), u"<%1>"_s.arg(QString::fromLatin1(nazwa))) << nazwa;
    EXPECT_EQ(Przycisk("Szczegoly").GetText(), u"Szczegóły"_s) << "untranslated ids keep the text";
}

} // namespace
