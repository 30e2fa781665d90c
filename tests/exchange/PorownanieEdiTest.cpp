// The goods identification of an EDI file on real goods rows: entry, states, grid, searches and actions.

#include "tests/exchange/PorownanieEdiTest.h"

#include "exchange/QORCenySklepuCentraliNaModemach.h"
#include "exchange/ui/FmQORKodTowaru.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "exchange/ui/ModelLiniiEDI.h"
#include "framework/OknoEdycjiElementu.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{
// The goods card as a test drives it: OK saves the record (after the test's changes), Cancel leaves it.
class KartaTestowa : public TOknoEdycjiElementu
{
public:
    KartaTestowa(TDmQORElement& e, std::function<int(TDmQORTowar&)>& uzytkownik) : E(e), Uzytkownik(uzytkownik) {}
    void UstawBezZapisu(bool) override {}
    void WczytajUstawienia() override {}
    void ZapiszUstawienia() override {}
    void DostosujWszystkieKontrolki() override {}
    bool CzyMoznaEdytowac() override { return true; }
    // No dialog is shown: the callback plays the user and its result is the modal result. The
    // record is saved before the return, so the caller finds it stored when it sees 1. The cast
    // holds because SetUp registers this form for TDmQORTowar alone.
    int ShowModal() override
    {
        const int wynik = Uzytkownik(static_cast<TDmQORTowar&>(E));
        if (wynik == 1)
            E.Zapisz();
        return wynik;
    }
    TDmQORElement& E;
    // A reference to the fixture's Karta, not a copy: a test may assign Karta after SetUp has
    // registered the form, and the next card opened uses the new behaviour.
    std::function<int(TDmQORTowar&)>& Uzytkownik;
};

// Fixture for the identification window. A test fills Edi->DSLinie, opens the window through
// OtworzOkno or through IdentyfikujTowaryEDI, and then reads the states, the chosen lines and the
// grid model. Goods cards opened on the way are answered by Karta, message boxes by an Odpowiedzi
// object or a handler of the test's own.
class PorownanieEdi : public EdiTest
{
protected:
    void SetUp() override
    {
        EdiTest::SetUp();
        if (IsSkipped())
            return;
        Edi = UtworzEdi();
        // The factory captures this fixture and stays registered outside it, so TearDown has to
        // replace it with an empty one before the fixture is destroyed.
        TDmQORElement::ZarejestrujFormularz<TDmQORTowar>(
            [this](TDmQORElement& e) { return std::make_unique<KartaTestowa>(e, Karta); });
        // By default each card is counted and cancelled, so nothing is saved. A test that wants a
        // record saved assigns a callback returning 1; one that also reads Karty has to count in
        // its own callback.
        Karta = [this](TDmQORTowar&) {
            ++Karty;
            return 2;
        };
    }
    // The order matters: the window was given Edi, its lines and possibly FWykazyBezPraw, so it
    // goes first. FWykazyBezPraw works on FPolaczenie and has to go before that connection. After
    // a skipped SetUp the members are still empty and the resets do nothing.
    void TearDown() override
    {
        TDmQORElement::ZarejestrujFormularz<TDmQORTowar>({});
        Okno.reset();
        Edi.reset();
        FWykazyBezPraw.reset();
        FPolaczenie.reset();
        EdiTest::TearDown();
    }

    TLiniaEDI Linia(std::optional<int> towId, std::optional<int> stawka = 2300, const QString& nazwa = {})
    {
        TLiniaEDI l;
        // The number comes from the lines already in DSLinie, not from the calls made. In a list
        // such as {Linia(a), Linia(a)} both calls run before the assignment, so with DSLinie empty
        // both lines get number 1, the name "Linia 1" and the code "5901". A test that needs
        // distinct codes sets them itself or adds the lines one by one.
        l.LP = int(Edi->DSLinie.size()) + 1;
        l.TowId = towId;
        l.Stawka = stawka;
        l.Nazwa = nazwa.isEmpty() ? u"Linia %1"_s.arg(l.LP) : nazwa;
        l.Kody = u"590%1"_s.arg(l.LP);
        l.Ilosc = Currency::FromInt(2);
        l.Cena = Currency::FromInt(5);
        return l;
    }
    void Usun(int towId)
    {
        // Only the flag is cleared and the row stays, so a line with this TowId is still linked,
        // but to deleted goods. It is called before the window is opened, because OtworzOkno works
        // out the line states from what the database holds then.
        Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :Id"_s, {{u"Id"_s, towId}});
    }
    // The window as the entry prepares it, before it is shown.
    TFmQORPorownanieEDI& OtworzOkno(int rodzaj = 0)
    {
        // Each call replaces the window of the call before, so a reference returned earlier must
        // not be used again. FWykazyBezPraw is taken when BezPraw has made it, which is why
        // BezPraw has to be called first.
        Okno = std::make_unique<TFmQORPorownanieEDI>(nullptr, u" dost.edi "_s, rodzaj, Edi->WybraneLinie,
                                                     Edi->DSLinie, Edi.get(),
                                                     FWykazyBezPraw ? FWykazyBezPraw.get() : Wykazy.get());
        // The states come before the choice, since unlinked, deleted and sale-goods lines must
        // stay out of the chosen set. Row 0 is made current at the end, and tests of colours have
        // to allow for the current row's own colours.
        Okno->UstalStanyLinii();
        Okno->ZaznaczWszystkieLinie();
        Okno->DostosujWszystkieKontrolki();
        Okno->UstawBiezacaLinie(0);
        return *Okno;
    }
    // The window works on a connection of a user without the rights given.
    void BezPraw(std::initializer_list<int> prawa)
    {
        // The rights are deleted for every user in the test database, and only then are the second
        // connection and its TDmQORWDWykazy made and the groups read, so that the window works
        // without them. The fixture's own Wykazy is left as it was.
        for (int prawo : prawa)
            Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = :R"_s, {{u"R"_s, prawo}});
        FPolaczenie = Db().NowePolaczenie();
        FWykazyBezPraw = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Lista, FPolaczenie.get());
        FWykazyBezPraw->WczytajWszystkieGrupy();
    }
    QString Tekst(int wiersz, const char16_t* sekcja, int linia)
    {
        const int k = Okno->PodajModel()->KolumnaSekcji(QString::fromUtf16(sekcja));
        return Okno->PodajModel()->index(wiersz, k).data(TModelLiniiEDI::RolaTekstu + linia).toString();
    }
    QVariant Dane(int wiersz, const char16_t* sekcja, int rola)
    {
        const int k = Okno->PodajModel()->KolumnaSekcji(QString::fromUtf16(sekcja));
        return Okno->PodajModel()->index(wiersz, k).data(rola);
    }
    unsigned Kolor(int wiersz, const char16_t* sekcja, int rola)
    {
        const QColor c = Dane(wiersz, sekcja, rola).value<QColor>();
        // Red goes into the lowest byte and blue into the third, so the expected values read as
        // 0xBBGGRR: 0x0000FF is pure red, 0x7F0000 a dark blue, and 0xDFFFFF is red 255, green
        // 255, blue 223, a pale yellow.
        return unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16;
    }
    // After every action the chosen set holds only selectable lines and every counter shows its set.
    void SprawdzLiczniki()
    {
        for (int w : Edi->WybraneLinie.Values())
            EXPECT_TRUE(Okno->Stany.CzyWybieralna(w)) << w;
        // toInt gives 0 for a text that is no number, so a counter left blank for an empty set
        // passes as well as one showing 0.
        EXPECT_EQ(Okno->PanNiepowiazanych->text().toInt(), Okno->Stany.Niepowiazane.GetCount());
        EXPECT_EQ(Okno->PanUsunietych->text().toInt(), Okno->Stany.Usuniete.GetCount());
        EXPECT_EQ(Okno->PanInnychStawek->text().toInt(), Okno->Stany.InnaStawka.GetCount());
        EXPECT_EQ(Okno->PanWyprzedazowy->text().toInt(), Okno->Stany.Wyprzedazowe.GetCount());
        EXPECT_EQ(Okno->PanBlokadaCeny->text().toInt(), Okno->Stany.ZBlokadaCeny.GetCount());
        EXPECT_EQ(Okno->PanWybranych->text().toInt(), Edi->WybraneLinie.GetCount());
    }
    TMStatusButton& Przycisk(const char16_t* nazwa) { return Okno->PodajStatBar()->ButtonByName(QString::fromUtf16(nazwa)); }

    TDmQORWDBase::TModul<TDmQOREDI> Edi;
    std::unique_ptr<TFmQORPorownanieEDI> Okno;
    std::function<int(TDmQORTowar&)> Karta;
    int Karty = 0;
    // Declared before FWykazyBezPraw so that it is also destroyed after it, should the members go
    // without the resets in TearDown.
    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazyBezPraw;
};

TRELVO_NA_OBU_SILNIKACH(PorownanieEdi);

TEST_P(PorownanieEdi, StanyLiniiNaTowarachZBazy)
{
    const int a = Towar(u"111"_s);
    const int b = Towar(u"222"_s, {}, 0, 0, 800);
    Usun(b);
    Edi->DSLinie = {Linia(a), Linia(a, 800), Linia(b, 2300), Linia(std::nullopt), Linia(a), Linia(a)};
    Edi->DSLinie[4].Wyprzedazowy = 1;
    Edi->DSLinie[5].BlokadaCeny = 1;
    TFmQORPorownanieEDI& o = OtworzOkno();
    EXPECT_EQ(o.Stany.Niepowiazane.Values(), (std::vector<int>{3}));
    EXPECT_EQ(o.Stany.Usuniete.Values(), (std::vector<int>{2}));
    EXPECT_EQ(o.Stany.InnaStawka.Values(), (std::vector<int>{1}));
    EXPECT_EQ(o.Stany.Wyprzedazowe.Values(), (std::vector<int>{4}));
    EXPECT_EQ(o.Stany.ZBlokadaCeny.Values(), (std::vector<int>{5}));
    EXPECT_EQ(Edi->WybraneLinie.Values(), (std::vector<int>{0, 1, 5}));
    SprawdzLiczniki();
    EXPECT_TRUE(Przycisk(u"OK").GetEnabled());

    Odpowiedzi odpowiedzi{{6}};
    o.UstawBiezacaLinie(0);
    o.SbUsunPowiazanieClick();
    EXPECT_EQ(Edi->WybraneLinie.Values(), (std::vector<int>{1, 5}));
    SprawdzLiczniki();
    o.OdwrocZaznaczenieLinii();
    EXPECT_TRUE(Edi->WybraneLinie.Values().empty());
    SprawdzLiczniki();
    // Keypad plus on a sale-goods line only moves down; on a price-lock line it chooses it.
    o.UstawBiezacaLinie(4);
    QTest::keyClick(o.GrLinie, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(o.PodajBiezacaLinie(), 5);
    QTest::keyClick(o.GrLinie, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Edi->WybraneLinie.Values(), (std::vector<int>{5}));
    SprawdzLiczniki();
}

TEST_P(PorownanieEdi, OknoPominieteParametrem541ZostawiaUstawienia)
{
    const int a = Towar(u"111"_s);
    Edi->DSLinie = {Linia(a), Linia(a)};
    Parametr(541, u"1"_s);
    {
        auto r = Ustawienia::Uzytkownika();
        // 77 is a marker: were the window's settings written although it was never shown, this
        // value would be changed. It is synced to the store and later read through a newly
        // obtained settings object.
        r->setValue(Ustawienia::Klucz(u"Okna\\PorownanieEDI"_s) + u"/Param1"_s, 77);
        r->sync();
    }
    // A guard for the failing case: if the window did open, the call below would wait in its modal
    // loop, so the callback records the failure and closes it. In the passing case it never runs
    // and is deleted at the end.
    QTimer* straznik = WOknie<TFmQORPorownanieEDI>([](TFmQORPorownanieEDI& o) {
        ADD_FAILURE() << "okno pokazane";
        o.UstawWynikModalny(1);
    });
    // Both lines are linked and match their goods' rate, so with parameter 541 set there is
    // nothing to ask: the entry returns true with both lines chosen.
    EXPECT_TRUE(IdentyfikujTowaryEDI(Wykazy.get(), Edi.get(), Edi->DSLinie, {}, u"a.edi"_s, 0, Edi->WybraneLinie));
    EXPECT_EQ(Edi->WybraneLinie.GetCount(), 2);
    auto r = Ustawienia::Uzytkownika();
    EXPECT_EQ(r->value(Ustawienia::Klucz(u"Okna\\PorownanieEDI"_s) + u"/Param1"_s).toInt(), 77);
    delete straznik;
}

// The shop's goods that head office placed for the comparison are let go when the window ends, shown or not.
TEST_P(PorownanieEdi, KoniecOknaZwalniaTowarySklepu)
{
    const int a = Towar(u"111"_s);
    for (const bool pokazane : {false, true}) {
        SCOPED_TRACE(pokazane);
        // The rate decides whether the window appears. With 2300 the line matches its goods and
        // parameter 541 lets the window be skipped; with 800 it differs and the window is shown.
        Edi->DSLinie = {Linia(a), Linia(a, pokazane ? 800 : 2300)};
        Parametr(541, u"1"_s);
        auto wiersze = std::make_unique<TKMQuery>();
        wiersze->GetFields().Add(u"TowId"_s, ftInteger);
        wiersze->SetOpenEmpty(true);
        wiersze->Open();
        // Filled afresh in every round, because the end of the round before must have let it go.
        // While the window is open it has to be there still, which the callback checks; after the
        // entry returns it has to be null.
        TQORCenySklepuCentraliNaModemach::Biezacy() = std::make_unique<TQORCenySklepuCentraliNaModemach>(
            std::move(wiersze), std::unordered_map<int, int>{}, 1);
        bool otwarte = false;
        // Giving up the import is confirmed.
        Odpowiedzi odpowiedzi{{6}};
        QTimer* straznik = WOknie<TFmQORPorownanieEDI>([&](TFmQORPorownanieEDI& o) {
            otwarte = true;
            EXPECT_NE(TQORCenySklepuCentraliNaModemach::Biezacy(), nullptr);
            o.UstawWynikModalny(2);
        });
        IdentyfikujTowaryEDI(Wykazy.get(), Edi.get(), Edi->DSLinie, {}, u"a.edi"_s, 0, Edi->WybraneLinie);
        EXPECT_EQ(otwarte, pokazane);
        EXPECT_EQ(TQORCenySklepuCentraliNaModemach::Biezacy(), nullptr);
        // The callback holds references to this round's variables, so the timer must not live on
        // into the next round, least of all after the round in which no window came.
        delete straznik;
    }
}

TEST_P(PorownanieEdi, InnaStawkaPokazujeOknoIPytaPrzyAkceptacji)
{
    const int a = Towar(u"111"_s);
    Edi->DSLinie = {Linia(a), Linia(a, 800)};
    Parametr(541, u"1"_s);
    // The first F2 is answered with 7, no, and the window has to stay visible; the second gets 6,
    // yes, and ends it. The same question is therefore expected twice.
    Odpowiedzi odpowiedzi{{7, 6}};
    bool otwarte = false;
    // Set up before the entry is called, because the entry returns only when the window has
    // closed. The keys are pressed from inside its modal loop.
    WOknie<TFmQORPorownanieEDI>([&](TFmQORPorownanieEDI& o) {
        EXPECT_EQ(o.windowTitle(), u"Identyfikacja towarów przy imporcie (plik EDI \"a.edi\")"_s);
        QTest::keyClick(o.GrLinie, Qt::Key_F2);
        otwarte = o.isVisible();
        QTest::keyClick(o.GrLinie, Qt::Key_F2);
    });
    // The file name is given with spaces around it and the title checked above shows it without
    // them.
    EXPECT_TRUE(IdentyfikujTowaryEDI(Wykazy.get(), Edi.get(), Edi->DSLinie, {}, u" a.edi "_s, 0, Edi->WybraneLinie));
    EXPECT_TRUE(otwarte);
    const QString pytanie = u"Import EDI|UWAGA: Niektóre z wybranych pozycji mają inną stawkę VAT niż towary z "
                            "którymi są powiązane.\r\nCzy na pewno kontynuować import?"_s;
    EXPECT_EQ(odpowiedzi.Pudelka, (std::vector<QString>{pytanie, pytanie}));
}

TEST_P(PorownanieEdi, NicDoWyboruIRezygnacjaZHarmonogramu)
{
    Edi->DSLinie = {Linia(std::nullopt), Linia(std::nullopt)};
    // Escape asks before the import is given up. The answer 7 keeps the window open, the answer 6
    // closes it and the entry returns false. With no linked line there is nothing to choose, so OK
    // has to be disabled from the start. Kind 33 makes the question speak of the schedule entry.
    Odpowiedzi odpowiedzi{{7, 6}};
    bool okWylaczone = false;
    WOknie<TFmQORPorownanieEDI>([&](TFmQORPorownanieEDI& o) {
        okWylaczone = !o.PodajStatBar()->ButtonByName(u"OK"_s).GetEnabled();
        QTest::keyClick(o.GrLinie, Qt::Key_Escape);
        EXPECT_TRUE(o.isVisible());
        QTest::keyClick(o.GrLinie, Qt::Key_Escape);
    });
    EXPECT_FALSE(IdentyfikujTowaryEDI(Wykazy.get(), Edi.get(), Edi->DSLinie, {}, u"h.edi"_s, 33, Edi->WybraneLinie));
    EXPECT_TRUE(okWylaczone);
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pudelka[0], u"Import EDI|Czy rezygnujesz z importu linii do wpisu harmonogramu?"_s);
}

TEST_P(PorownanieEdi, KolumnyTrybow)
{
    Edi->DSLinie = {Linia(Towar(u"111"_s, {}, 0, 4.5))};
    struct {
        int Rodzaj;
        const char16_t *Cena, *CenaSp;
        bool Hurt, Wartosc;
        // The picture expected in the price title: 0 for net, 1 for gross, -1 for no mark at all.
        int ObrazekCeny;
    } const przypadki[] = {
        {33, u"Cena zak.", u"C. det.", true, false, 0},
        {40, u"Stała cena", u"Rabat%", false, false, -1},
        {0, u"Cena/ew.", u"Cena sp.", false, true, 0},
        {20, u"Cena", u"Cena sp.", false, true, 0},
    };
    for (const auto& p : przypadki) {
        TFmQORPorownanieEDI& o = OtworzOkno(p.Rodzaj);
        TMSections& s = o.HdLinie->GetSections();
        EXPECT_EQ(s.Find(u"Cena"_s)->GetTitle(), QString::fromUtf16(p.Cena)) << p.Rodzaj;
        EXPECT_EQ(s.Find(u"CenaSp"_s)->GetTitle(), QString::fromUtf16(p.CenaSp)) << p.Rodzaj;
        for (const QString& n : {u"CenaHurt"_s, u"CenaDod"_s, u"CenaNoc"_s})
            EXPECT_EQ(s.Find(n)->GetVisible(), p.Hurt) << p.Rodzaj;
        EXPECT_EQ(s.Find(u"Wartosc"_s)->GetVisible(), p.Wartosc) << p.Rodzaj;
        // The quantity column is expected to follow the value column: both are shown for kinds 0
        // and 20 and hidden for 33 and 40.
        EXPECT_EQ(s.Find(u"Ilosc"_s)->GetVisible(), p.Wartosc) << p.Rodzaj;
        EXPECT_EQ(o.ObrazkiSekcji.value(u"Cena"_s), p.ObrazekCeny) << p.Rodzaj;
    }
    // A supplier kind shows the goods item's evidence price in its goods line.
    OtworzOkno(0);
    EXPECT_EQ(Tekst(0, u"Cena", 1), u"4,50"_s);
    OtworzOkno(20);
    EXPECT_EQ(Tekst(0, u"Cena", 1), QString());
}

TEST_P(PorownanieEdi, KlikNaglowkaPrzelaczaCenyNettoBrutto)
{
    Edi->DSLinie = {Linia(Towar(u"111"_s))};
    TFmQORPorownanieEDI& o = OtworzOkno(33);
    const bool przed = Edi->CenySpBrutto;
    // One flag, CenySpBrutto, serves the four sale price columns, so a click on any one title has
    // to change the picture on all of them.
    o.HdLinieSectionClick(o.HdLinie->GetSections().Find(u"CenaHurt"_s));
    EXPECT_NE(Edi->CenySpBrutto, przed);
    for (const QString& n : {u"CenaSp"_s, u"CenaHurt"_s, u"CenaDod"_s, u"CenaNoc"_s})
        EXPECT_EQ(o.ObrazkiSekcji.value(n), Edi->CenySpBrutto ? 1 : 0) << n.toStdString();
    const bool ceny = Edi->CenyBrutto;
    const bool wartosci = Edi->WartosciBrutto;
    // A title that is no price must switch nothing. The flags are compared with their values after
    // the first click, so CenySpBrutto is still expected to differ from the value it began with.
    o.HdLinieSectionClick(o.HdLinie->GetSections().Find(u"IleWZgrzewce"_s));
    EXPECT_EQ(Edi->CenyBrutto, ceny);
    EXPECT_EQ(Edi->WartosciBrutto, wartosci);
    EXPECT_NE(Edi->CenySpBrutto, przed);
}

// What the window works out for the header and the rows is what the user sees: the net/gross mark stands in
// the price titles, every title is centred, and each row is drawn with the picture of its state.
TEST_P(PorownanieEdi, ObrazkiNaglowkaIWierszyNaEkranie)
{
    const int towar = Towar(u"111"_s);
    const int usluga = Towar(u"222"_s);
    // Towar() makes ordinary goods, so the type is changed in the table, before the window reads
    // the goods and picks the row pictures.
    Baza().ExecSQL(u"update Towar set TypTowaru = 2 where TowId = :Id"_s, {{u"Id"_s, usluga}});
    Edi->DSLinie = {Linia(towar), Linia(usluga), Linia(std::nullopt)};
    TFmQORPorownanieEDI& o = OtworzOkno(33);
    // The window on show is the last one opened.
    auto obrazTytulu = [this](const QString& sekcja) {
        // Goes through Okno and not o, because OtworzOkno(40) further down destroys the window
        // that o refers to.
        const int k = Okno->HdLinie->GetSections().Find(sekcja)->GetIndex();
        return Okno->HdLinie->model()->headerData(k, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>().toImage();
    };
    for (const QString& n : {u"Nazwa"_s, u"Stawka"_s, u"Cena"_s}) {
        const int k = o.HdLinie->GetSections().Find(n)->GetIndex();
        EXPECT_EQ(o.HdLinie->model()->headerData(k, Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
                      Qt::AlignHorizontal_Mask,
                  int(Qt::AlignHCenter))
            << n.toStdString();
    }
    EXPECT_TRUE(obrazTytulu(u"Nazwa"_s).isNull());
    const QImage przed = obrazTytulu(u"CenaHurt"_s);
    ASSERT_FALSE(przed.isNull());
    EXPECT_EQ(przed.size(), QSize(12, 13));
    o.HdLinieSectionClick(o.HdLinie->GetSections().Find(u"CenaHurt"_s));
    EXPECT_NE(obrazTytulu(u"CenaHurt"_s), przed);
    EXPECT_EQ(obrazTytulu(u"CenaSp"_s), obrazTytulu(u"CenaHurt"_s));
    // A fixed-price kind has no net/gross mark on its price.
    OtworzOkno(40);
    EXPECT_TRUE(obrazTytulu(u"Cena"_s).isNull());

    // The goods row and the service row differ only in their pictures, so their first cells differ on screen.
    TFmQORPorownanieEDI& w = OtworzOkno(0);
    w.resize(900, 500);
    w.show();
    // The current row is drawn in its own colours. Moving it to row 2 leaves rows 0 and 1 in the
    // same plain colours, so a difference between them cannot come from the selection.
    w.UstawBiezacaLinie(2);
    QTableView* siatka = w.findChild<QTableView*>(u"GrLinie"_s);
    ASSERT_NE(siatka, nullptr);
    // Lets the shown window lay itself out and paint, so that visualRect and grab work on the
    // final geometry.
    QApplication::processEvents();
    const int k = w.PodajModel()->PierwszaWidoczna();
    auto komorka = [&](int wiersz) {
        const QRect r = siatka->visualRect(w.PodajModel()->index(wiersz, k));
        // Only a strip of at most 20 pixels at the left of the row's upper half is grabbed. The
        // goods' differing codes further along the row therefore cannot make the two images
        // differ.
        return siatka->viewport()->grab(QRect(r.left(), r.top(), 20, r.height() / 2)).toImage();
    };
    EXPECT_NE(komorka(0), komorka(1));
    EXPECT_FALSE(w.PodajModel()->index(2, k).data(Qt::DecorationRole).value<QPixmap>().isNull());
}

TEST_P(PorownanieEdi, KoloryIPozycjaNiepowiazana)
{
    const int a = Towar(u"111"_s);
    const int b = Towar(u"222"_s, {}, 0, 0, 800);
    Usun(b);
    Edi->DSLinie = {Linia(a), Linia(std::nullopt), Linia(b), Linia(a, 800)};
    TFmQORPorownanieEDI& o = OtworzOkno();
    o.UstawBiezacaLinie(0);
    EXPECT_EQ(Tekst(1, u"Nazwa", 1), u"<brak powiązania>"_s);
    EXPECT_EQ(Tekst(1, u"Kody", 1), QString());
    EXPECT_EQ(Dane(1, u"Nazwa", TModelLiniiEDI::RolaWyrownania + 1).toInt() & Qt::AlignHCenter, int(Qt::AlignHCenter));
    EXPECT_EQ(Dane(1, u"Nazwa", TModelLiniiEDI::RolaObrazka).toInt(), 4);
    const QModelIndex wybor1 = o.PodajModel()->index(1, o.PodajModel()->PierwszaWidoczna());
    // An unlinked line cannot be ticked by hand either, which keeps the chosen set free of lines
    // that are not selectable.
    EXPECT_FALSE(o.PodajModel()->flags(wybor1) & Qt::ItemIsUserCheckable);
    struct {
        int Wiersz;
        const char16_t* Sekcja;
        int Linia;
        unsigned Tlo, Tekst;
    } const przypadki[] = {
        {0, u"Nazwa", 0, 0x7F0000, 0xDFFFFF}, // the current row
        {1, u"Nazwa", 1, 0xEFEFFF, 0x0000CF},
        {2, u"Nazwa", 1, 0xEFEFFF, 0x3F3F3F},
        {2, u"Stawka", 1, 0xEFEFFF, 0x3F3F3F}, // deleted goods are never a VAT difference
        {3, u"Stawka", 0, 0xEFEFFF, 0x000000},
        {3, u"Stawka", 1, 0xEFEFFF, 0x0000FF},
        {3, u"Nazwa", 1, 0xFFFFFF, 0x9F0000},
        {3, u"Nazwa", 0, 0xDFFFFF, 0x000000},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Kolor(p.Wiersz, p.Sekcja, TModelLiniiEDI::RolaTla + p.Linia), p.Tlo) << p.Wiersz;
        EXPECT_EQ(Kolor(p.Wiersz, p.Sekcja, TModelLiniiEDI::RolaKoloru + p.Linia), p.Tekst) << p.Wiersz;
    }
}

TEST_P(PorownanieEdi, BezPrawa13PusteCenyDostawcyIHarmonogramu)
{
    Edi->DSLinie = {Linia(Towar(u"111"_s))};
    // Without right 13 the prices and values of kinds 0 and 33 are blank, while kind 20 still
    // shows them.
    BezPraw({13});
    for (int rodzaj : {0, 33, 20}) {
        OtworzOkno(rodzaj);
        const bool puste = rodzaj != 20;
        EXPECT_EQ(Tekst(0, u"Cena", 0).isEmpty(), puste) << rodzaj;
        // The value column is hidden for kind 33, as KolumnyTrybow checks, so its text is looked
        // at for the other kinds only.
        if (rodzaj != 33) {
            EXPECT_EQ(Tekst(0, u"Wartosc", 0).isEmpty(), puste) << rodzaj;
        }
    }
}

TEST_P(PorownanieEdi, SzukanieStanowINazw)
{
    const int a = Towar(u"111"_s);
    Baza().ExecSQL(u"update Towar set Nazwa = 'Mleko' where TowId = :Id"_s, {{u"Id"_s, a}});
    Edi->DSLinie = {Linia(a, 2300, u"Chleb"_s), Linia(std::nullopt, 2300, u"Ser mleczny"_s), Linia(a, 2300, u"x"_s),
                    Linia(std::nullopt, 2300, u"Bulka"_s)};
    TFmQORPorownanieEDI& o = OtworzOkno();
    Odpowiedzi odpowiedzi;
    o.UstawBiezacaLinie(3);
    o.RodzajSzukania = 1;
    // Search kind 1 looks for unlinked lines, here 1 and 3. Both moves go round the end of the
    // list: forwards from 3 to 1, then backwards from 1 to 3.
    o.Nastepny(1);
    EXPECT_EQ(o.PodajBiezacaLinie(), 1);
    o.Nastepny(-1);
    EXPECT_EQ(o.PodajBiezacaLinie(), 3);
    // No line is linked to deleted goods, so the current line stays at 3 and one box names the
    // state that was sought.
    o.SzukajWStanie(2, 0);
    EXPECT_EQ(o.PodajBiezacaLinie(), 3);
    EXPECT_EQ(odpowiedzi.Pudelka,
              (std::vector<QString>{
                  u"Brak pasujących pozycji|Nie znaleziono ani jednej pozycji powiązanej z towarem usuniętym"_s}));
    o.RodzajSzukania = 5;
    o.SzukanaNazwa = u"mle"_s;
    o.SzukajOdPoczatku = true;
    o.SzukajWPliku = true;
    o.SzukajWBazie = false;
    o.UstawBiezacaLinie(0);
    o.SzukajNazwy(0);
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 2u);
    EXPECT_EQ(o.RodzajSzukania, 0);
    o.SzukajOdPoczatku = false;
    o.SzukajNazwy(0);
    EXPECT_EQ(o.PodajBiezacaLinie(), 1);
    // Searching the goods names only skips the unlinked lines.
    o.SzukajWPliku = false;
    o.SzukajWBazie = true;
    o.SzukajNazwy(1);
    EXPECT_EQ(o.PodajBiezacaLinie(), 2);

    // Shift+Ctrl+N searches backwards with the Ctrl+N button shown pressed, and releases it afterwards.
    o.RodzajSzukania = 2;
    o.UstawStanKontrolek();
    TMStatusButton* nastepny = o.PodajStatBar()->FindButton(u"Nastepny"_s);
    ASSERT_NE(nastepny, nullptr);
    bool wcisniety = false;
    // The search for deleted goods finds nothing and shows a box. That box is the one moment
    // within the search when the test can see whether the button is held down. The handler refers
    // to local variables, so the previous one is put back straight afterwards.
    auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString&, const QString&, int) {
        wcisniety = nastepny->isDown();
        return 1;
    });
    o.PodajStatBar()->ButtonByName(u"Poprzedni"_s).DoClick();
    TxTools::UstawObslugeMsgBox(poprzednia);
    EXPECT_TRUE(wcisniety);
    EXPECT_FALSE(nastepny->isDown());
    EXPECT_EQ(o.RodzajSzukania, 0);
}

TEST_P(PorownanieEdi, IloscPoImporcieWeryfikacyjnym)
{
    const int a = Towar(u"111"_s);
    Edi->DSLinie = {Linia(a), Linia(a)};
    // This flag and parameters 591 and 592 are set before the window is opened, as the test
    // expects the verification button to be visible from the start.
    Edi->LinieZWlasnegoImportu = true;
    Parametr(591, u"1"_s);
    Parametr(592, u"1"_s);
    // The import is replaced for the whole class, not for one window, so the previous function is
    // kept and put back at the end; later tests would otherwise run this one.
    auto poprzedni = TFmQORPorownanieEDI::UstawImportWeryfikacji(
        [](TDmQORWDWykazy*, std::vector<TLiniaEDI>& linie, int, bool, const QString&, int) {
            linie[0].IloscWeryf = Currency::FromInt(3);
            return true;
        });
    TFmQORPorownanieEDI& o = OtworzOkno(27);
    // Row 0 must not be current, or its own colours would hide the verification mark checked
    // below.
    o.UstawBiezacaLinie(1);
    EXPECT_TRUE(Przycisk(u"ImportWeryf").GetVisible());
    const QModelIndex ilosc = o.PodajModel()->index(0, o.PodajModel()->KolumnaSekcji(u"Ilosc"_s));
    EXPECT_FALSE(o.PodajModel()->flags(ilosc) & Qt::ItemIsEditable);
    Przycisk(u"ImportWeryf").DoClick();
    EXPECT_TRUE(o.ImportWeryfWykonany);
    EXPECT_TRUE(o.ImportWeryfPonowny);
    EXPECT_TRUE(o.PodajModel()->flags(ilosc) & Qt::ItemIsEditable);
    EXPECT_EQ(Kolor(0, u"Nazwa", TModelLiniiEDI::RolaTla), 0xC8C8FFu);
    // Refused text is reported by an exception with its own code, 2405 for what is no number and
    // 2406 for a negative one. If setData returns normally, the failure after it is recorded.
    for (const auto& [tekst, kod] : {std::pair{u"abc"_s, 2405}, std::pair{u"-1"_s, 2406}}) {
        try {
            o.PodajModel()->setData(ilosc, tekst, Qt::EditRole);
            ADD_FAILURE() << tekst.toStdString();
        } catch (const EQORWDError& blad) {
            EXPECT_EQ(blad.MacCode(), kod);
        }
    }
    o.PodajModel()->setData(ilosc, u"3"_s, Qt::EditRole);
    EXPECT_EQ(*Edi->DSLinie[0].Ilosc, Currency::FromInt(3));
    EXPECT_EQ(Kolor(0, u"Nazwa", TModelLiniiEDI::RolaTla), 0xDFFFFFu);
    TFmQORPorownanieEDI::UstawImportWeryfikacji(poprzedni);
}

// After a verification import the quantity is the grid's one cell that takes text: Tab and Shift+Tab from a
// quantity typed go to the next and the previous line's quantity, where the digit typed next opens the
// editor, never to a cell that takes no text; from the last line's quantity and the first's they stay on it,
// never round to the other end's stored quantity.
TEST_P(PorownanieEdi, TabZIlosciWeryfikacjiDoIlosciSasiedniejLinii)
{
    const int a = Towar(u"111"_s);
    Edi->DSLinie = {Linia(a), Linia(a), Linia(a)};
    Edi->LinieZWlasnegoImportu = true;
    Parametr(591, u"1"_s);
    Parametr(592, u"1"_s);
    auto poprzedni = TFmQORPorownanieEDI::UstawImportWeryfikacji(
        [](TDmQORWDWykazy*, std::vector<TLiniaEDI>& linie, int, bool, const QString&, int) {
            for (TLiniaEDI& l : linie)
                l.IloscWeryf = Currency::FromInt(3);
            return true;
        });
    // The window's end without taking the lines is confirmed.
    Odpowiedzi odpowiedzi{{6, 6}};
    // Every step is noted as text and the whole list is compared once, after the window has
    // closed. A note has the starting row and key, then the row reached, whether the column is
    // still the quantity, and the text in the open editor.
    QStringList kroki;
    WOknie<TFmQORPorownanieEDI>([&](TFmQORPorownanieEDI& o) {
        o.activateWindow();
        QTest::qWaitForWindowActive(&o);
        o.PodajStatBar()->ButtonByName(u"ImportWeryf"_s).DoClick();
        QTableView* siatka = o.GrLinie;
        const int ilosc = o.PodajModel()->KolumnaSekcji(u"Ilosc"_s);
        // Keys go where the focus is; the grid when nothing of the window holds it.
        const auto fokus = [&]() -> QWidget* {
            QWidget* w = QApplication::focusWidget();
            return w != nullptr && o.isAncestorOf(w) ? w : siatka;
        };
        for (const auto& [wiersz, naprzod] :
             {std::pair{0, true}, std::pair{2, true}, std::pair{0, false}, std::pair{1, false}}) {
            siatka->setFocus();
            siatka->setCurrentIndex(o.PodajModel()->index(wiersz, ilosc));
            QTest::keyClicks(siatka, u"4"_s);
            // The key goes to the editor, which has the focus once a digit is typed, and not to
            // the grid below it.
            QTest::keyClick(fokus(), naprzod ? Qt::Key_Tab : Qt::Key_Backtab,
                            naprzod ? Qt::NoModifier : Qt::ShiftModifier);
            const QString skad = u"%1 %2: "_s.arg(wiersz).arg(naprzod ? u"Tab"_s : u"Shift+Tab"_s);
            // When the focus has left the grid, no digit is typed and the step is noted as such;
            // the next step sets the focus and the cell again.
            if (!siatka->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != siatka) {
                kroki << skad + u"the focus left the grid"_s;
                continue;
            }
            // The 7 shows that the cell reached takes text at once: it has to appear in an editor
            // inside the grid. Escape then drops it, so only the 4s are ever stored.
            QTest::keyClicks(fokus(), u"7"_s);
            const auto* edytor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            kroki << skad + u"%1 %2 %3"_s.arg(siatka->currentIndex().row())
                                .arg(siatka->currentIndex().column() == ilosc ? u"Ilosc"_s : u"?"_s)
                                .arg(edytor != nullptr && siatka->isAncestorOf(edytor) ? edytor->text()
                                                                                       : u"-"_s);
            QTest::keyClick(fokus(), Qt::Key_Escape);
        }
        o.UstawWynikModalny(2);
    });
    IdentyfikujTowaryEDI(Wykazy.get(), Edi.get(), Edi->DSLinie, {}, u"a.edi"_s, 27, Edi->WybraneLinie);
    EXPECT_EQ(kroki, (QStringList{u"0 Tab: 1 Ilosc 7"_s, u"2 Tab: 2 Ilosc 7"_s, u"0 Shift+Tab: 0 Ilosc 7"_s,
                                  u"1 Shift+Tab: 0 Ilosc 7"_s}));
    EXPECT_EQ(*Edi->DSLinie[0].Ilosc, Currency::FromInt(4));
    TFmQORPorownanieEDI::UstawImportWeryfikacji(poprzedni);
}

// The status buttons, the framework's four first, take their texts from the window's own section.
TEST_P(PorownanieEdi, PrzyciskiZTablicyTlumaczen)
{
    const QString plik = Katalog.filePath(u"jezyk.txt"_s);
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each row is the section, the key and the text, separated by tabs.
        f.write("QorWyDok_FQorPEdi\tStatBarButtons1Text_00001\tprev\n"
                "QorWyDok_FQorPEdi\tStatBarButtons1Text_00006\tcancel\n"
                "QorWyDok_FQorPEdi\tStatBarButtonsImportWeText_00001\tcheck\n");
    }
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    Edi->DSLinie = {Linia(std::nullopt)};
    OtworzOkno();
    // The translation is needed only while the window is being built. The buttons keep their
    // texts, so the table is unloaded before the checks and does not reach other tests.
    TMLgTools::UnloadLanguage();
    EXPECT_EQ(Przycisk(u"PrevCtrl").GetText(), u"prev"_s);
    EXPECT_EQ(Przycisk(u"Anuluj").GetText(), u"cancel"_s);
    EXPECT_EQ(Przycisk(u"ImportWeryf").GetText(), u"check"_s);
}

TEST_P(PorownanieEdi, WyborTowaruOferujeKodZIlosciaZgrzewki)
{
    const int g = Towar(u"999"_s);
    struct {
        const char16_t* Kody;
        int Zgrzewka;
        bool Przyjmij;
        // The code and quantity offered for the new goods code, joined by a bar. Only the first
        // code of the line is offered, and the pack size goes with it only when the line has a
        // single code and the pack is larger than 1: "111" with 6 gives "111|6", while "111;222"
        // with 6 gives "111|0".
        const char16_t* Oferta;
    } const przypadki[] = {
        {u"111;222", 6, false, u"111|0"},
        {u"111", 6, true, u"111|6"},
        {u"111", 1, false, u"111|0"},
    };
    for (const auto& p : przypadki) {
        QStringList oferty;
        auto poprzedni = TFmQORPorownanieEDI::UstawNowyKodTowaru(
            [&](TDmQORWDWykazy*, int towId, const QString& kod, Currency ile) {
                EXPECT_EQ(towId, g);
                oferty << kod + u'|' + QString::number(ile.ToDouble());
                return p.Przyjmij;
            });
        Edi->DSLinie = {Linia(std::nullopt)};
        Edi->DSLinie[0].Kody = QString::fromUtf16(p.Kody);
        Edi->DSLinie[0].IleWZgrzewce = Currency::FromInt(p.Zgrzewka);
        TFmQORPorownanieEDI& o = OtworzOkno();
        // Answers the code window that SbWyborClick opens: code 999 leads to goods g. It has to be
        // set up first, because the click returns only after that window has closed.
        WOknie<TFmQORKodTowaru>([](TFmQORKodTowaru& k) {
            k.EdKod->setText(u"999"_s);
            k.PodajStatBar()->ButtonByName(u"Kod"_s).DoClick();
        });
        o.SbWyborClick();
        EXPECT_EQ(oferty, QStringList{QString::fromUtf16(p.Oferta)});
        EXPECT_EQ(o.PodajListeTowarow()->SzukanyId, g);
        // The line is linked and chosen only if the offered code is accepted. Refusing it leaves
        // the line unlinked, although the goods were found and SzukanyId holds them.
        EXPECT_EQ(Edi->DSLinie[0].TowId.has_value(), p.Przyjmij);
        EXPECT_EQ(Edi->WybraneLinie.Contains(0), p.Przyjmij);
        SprawdzLiczniki();
        TFmQORPorownanieEDI::UstawNowyKodTowaru(poprzedni);
    }
}

TEST_P(PorownanieEdi, PrzywracanieWymagaPrawa296)
{
    const int b = Towar(u"222"_s);
    Usun(b);
    Edi->DSLinie = {Linia(b)};
    BezPraw({296});
    TFmQORPorownanieEDI& o = OtworzOkno();
    EXPECT_FALSE(o.SbPrzywroc->isEnabled());
    Odpowiedzi odpowiedzi;
    // Both ways to the action are tried, the status button and the direct call. Neither may ask
    // anything or change the line's state.
    Przycisk(u"Przywroc").DoClick();
    o.SbPrzywrocClick();
    EXPECT_TRUE(odpowiedzi.Pudelka.empty());
    EXPECT_TRUE(o.Stany.Usuniete.Contains(0));
}

TEST_P(PorownanieEdi, PrzywracanieWszystkichWWatkuPostepu)
{
    const int b = Towar(u"222"_s);
    const int c = Towar(u"333"_s);
    Usun(b);
    Usun(c);
    // Rates still configured: the restore asks nothing of its own.
    Baza().ExecSQL(u"insert into Vat (Stawka) select distinct Stawka from Towar where Stawka is not null"_s);
    // Goods restored from the window are back in the shared goods buffer, one by F6 and all by Shift+F6.
    TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow();
    ASSERT_NE(bufor, nullptr);
    // Loaded after the goods were marked as deleted, so they are missing at first. The ASSERT
    // below confirms this for b; without it, finding b later would prove nothing about the
    // restore.
    bufor->WczytajWszystko(TQORBuforTowarow::ssId);
    // The look-up takes a lock on the buffer, so Odblokuj is called each time, found or not,
    // before the result is returned.
    auto wBuforze = [bufor](int id) {
        const bool jest = bufor->ZablokujNaTowarze(id);
        bufor->Odblokuj();
        return jest;
    };
    ASSERT_FALSE(wBuforze(b));
    Edi->DSLinie = {Linia(b), Linia(c), Linia(std::nullopt)};
    TFmQORPorownanieEDI& o = OtworzOkno();
    Odpowiedzi odpowiedzi{{6, 6}};
    // Restores the current line alone, which is row 0 with b; c has to stay out of the buffer
    // until everything is restored. Each of the two actions uses one of the queued yes answers.
    o.SbPrzywrocClick();
    EXPECT_TRUE(wBuforze(b));
    EXPECT_FALSE(wBuforze(c));
    o.SbPrzywrocWszystkieClick();
    EXPECT_TRUE(wBuforze(c));
    EXPECT_EQ(o.Stany.Usuniete.GetCount(), 0);
    EXPECT_EQ(Edi->WybraneLinie.Values(), (std::vector<int>{0, 1}));
    SprawdzLiczniki();
}

TEST_P(PorownanieEdi, NoweKartyDlaWszystkichPoPiecNaTakt)
{
    Edi->DSLinie.clear();
    for (int i = 0; i < 12; ++i)
        Edi->DSLinie.push_back(Linia(std::nullopt));
    TFmQORPorownanieEDI& o = OtworzOkno();
    o.PrzygotujZakladanieTowarow();
    Odpowiedzi odpowiedzi;
    int pytania = 0;
    // The default Karta cancels each card, and each cancelled card leads to the question whether
    // to stop. Answering 7, no, carries on, so 12 lines give 12 questions.
    auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& t, const QString&, int) {
        if (t == u"Czy przerwać operację zakładania kart towarów?"_s)
            ++pytania;
        return 7;
    });
    std::vector<int> takty;
    // Wraps the window's step to note how many cards one tick opened. Twelve lines at five a tick
    // give 5, 5 and 2.
    auto krok = [&](TPostep& postep, bool& koniec) {
        const int przed = Karty;
        o.ZalozKartyKrok(postep, koniec);
        takty.push_back(Karty - przed);
    };
    EXPECT_TRUE(WykonajKrokamiZPostepem(nullptr, true, 100, krok));
    EXPECT_EQ(takty, (std::vector<int>{5, 5, 2}));
    EXPECT_EQ(pytania, 12);
    // Yes to the stop question ends the run silently.
    o.PrzygotujZakladanieTowarow();
    TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return 6; });
    EXPECT_THROW(WykonajKrokamiZPostepem(nullptr, true, 100, krok), EQORPrzerwanie);
    TxTools::UstawObslugeMsgBox(poprzednia);
}
} // namespace

namespace
{
// Adds the assortment and unit rows that a card made from an EDI line is matched to. Everything
// else, including the card callback and the counters, comes from PorownanieEdi.
class KartaZLiniiEdi : public PorownanieEdi
{
protected:
    int Asortyment(const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into Asort (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        // The highest key is taken as that of the row just inserted, which holds as long as keys
        // grow and nothing else inserts in between.
        return Otworz(u"select max(AsId) as Id from Asort"_s)->FieldByName(u"Id"_s).GetAsInteger();
    }
    int Jednostka(const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values (:N, 0)"_s, {{u"N"_s, nazwa}});
        return Otworz(u"select max(JMId) as Id from JM"_s)->FieldByName(u"Id"_s).GetAsInteger();
    }
};

// The TEST_P cases of a derived fixture form a suite of their own, so the base fixture's line does
// not cover them.
TRELVO_NA_OBU_SILNIKACH(KartaZLiniiEdi);

TEST_P(KartaZLiniiEdi, KodyIlosciICenaZLinii)
{
    const int as = Asortyment(u"Napoje"_s);
    const int jm = Jednostka(u"szt"_s);
    TLiniaEDI l = Linia(std::nullopt);
    // 222 listed twice: its second occurrence changes nothing.
    l.Kody = u"111;222;333;222"_s;
    // Quantities run parallel to the codes: 111 has 1, 222 has 2, 333 has 3, and the 4 belongs to
    // the repeated 222 and is dropped. The first code becomes the goods' own, the others
    // additional codes with their quantities, hence "222x2" and "333x3".
    l.IleWOpak = u"1;2;3;4"_s;
    l.IleWZgrzewce = Currency::FromDouble(2.5);
    // A gross price, while the card stores the net one: at the line's rate 12.30 / 1.23 = 10. The
    // pack size of 2.5 is stored as 2.
    l.Cena = Currency::FromDouble(12.30);
    l.CenaBrutto = true;
    // The assortment and the unit are written in another case than in the tables, and both still
    // have to be matched without a question.
    l.Asortyment = u"napoje"_s;
    l.JM = u"SZT"_s;
    Edi->DSLinie = {l};
    TFmQORPorownanieEDI& o = PorownanieEdi::OtworzOkno();
    Karta = [](TDmQORTowar&) { return 1; };
    o.PrzygotujZakladanieTowarow();
    Odpowiedzi odpowiedzi;
    const int id = o.ZalozTowarZLinii(0);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(odpowiedzi.Pudelka.empty());
    EXPECT_TRUE(Edi->WybraneLinie.Contains(0));
    auto t = Otworz(u"select Kod, IleWZgrzewce, CenaEw, AsId, JMId, Stawka from Towar where TowId = :Id"_s,
                    {{u"Id"_s, id}});
    EXPECT_EQ(t->FieldByName(u"Kod"_s).GetAsString().trimmed(), u"111"_s);
    EXPECT_EQ(t->FieldByName(u"IleWZgrzewce"_s).GetAsCurrency(), Currency::FromInt(2));
    EXPECT_EQ(t->FieldByName(u"CenaEw"_s).GetAsCurrency(), Currency::FromInt(10));
    EXPECT_EQ(t->FieldByName(u"AsId"_s).GetAsInteger(), as);
    EXPECT_EQ(t->FieldByName(u"JMId"_s).GetAsInteger(), jm);
    auto k = Otworz(u"select Kod, IleWKodzie from KodDod where TowId = :Id order by Kod"_s, {{u"Id"_s, id}});
    QStringList kody;
    for (; !k->GetEof(); k->Next())
        kody << k->FieldByName(u"Kod"_s).GetAsString().trimmed() + u'x' +
                    QString::number(k->FieldByName(u"IleWKodzie"_s).GetAsCurrency().ToDouble());
    EXPECT_EQ(kody, (QStringList{u"222x2"_s, u"333x3"_s}));
}

TEST_P(KartaZLiniiEdi, NieznanyAsortymentRazIZapisBezKarty)
{
    const int as = Asortyment(u"Napoje"_s);
    Jednostka(u"szt"_s);
    TLiniaEDI l = Linia(std::nullopt);
    l.Asortyment = u"Soki"_s;
    l.JM = u"szt"_s;
    TLiniaEDI l2 = l;
    l2.Nazwa = u"Drugi"_s;
    // Both lines were built while DSLinie was empty and would share the code 5901, so the second
    // gets one of its own.
    l2.Kody = u"5009"_s;
    Edi->DSLinie = {l, l2};
    Parametr(135, u"1"_s);
    Parametr(137, u"1"_s);
    TFmQORPorownanieEDI& o = PorownanieEdi::OtworzOkno();
    // The user picks the known assortment on the card for the unknown name "Soki". That choice has
    // to be remembered for the name during the run.
    Karta = [&](TDmQORTowar& t) {
        ++Karty;
        t.UstawAsId(as);
        return 1;
    };
    std::vector<int> etykiety;
    auto poprzednia = TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru(
        [&](TDmQORWDWykazy*, int towId) { etykiety.push_back(towId); });
    o.PrzygotujZakladanieTowarow();
    Odpowiedzi odpowiedzi;
    const int pierwszy = o.ZalozTowarZLinii(0);
    ASSERT_GE(pierwszy, 0);
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pudelka[0].startsWith(u"Nieznana nazwa asortymentu|Nie znaleziono asortymentu o nazwie \"Soki\".\r\n"_s));
    EXPECT_EQ(Karty, 1);
    // The same unknown name again: neither a box nor a card appears, and the goods are saved at
    // once with the assortment chosen the first time.
    const int drugi = o.ZalozTowarZLinii(1);
    ASSERT_GE(drugi, 0);
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_EQ(Karty, 1);
    // The label function is called only for the goods saved without a card, not for those the user
    // saved on the card.
    EXPECT_EQ(etykiety, std::vector<int>{drugi});
    EXPECT_EQ(Otworz(u"select AsId from Towar where TowId = :Id"_s, {{u"Id"_s, drugi}})->FieldByName(u"AsId"_s).GetAsInteger(), as);
    TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru(poprzednia);
}

// A new assortment made from the card while the file's name for it is pending is offered that name, and
// once saved it is known by it: the next line of that name takes it without a box or a card.
TEST_P(KartaZLiniiEdi, NowyAsortymentZKartyDostajeNazweZPliku)
{
    Jednostka(u"szt"_s);
    TLiniaEDI l = Linia(std::nullopt);
    l.Asortyment = u" Soki "_s;
    l.JM = u"szt"_s;
    TLiniaEDI l2 = l;
    l2.Nazwa = u"Drugi"_s;
    l2.Kody = u"5009"_s;
    // Differs from the first line's " Soki " in case and in the spaces around it, yet has to count
    // as the same name.
    l2.Asortyment = u"SOKI"_s;
    Edi->DSLinie = {l, l2};
    Parametr(135, u"1"_s);
    TFmQORPorownanieEDI& o = PorownanieEdi::OtworzOkno();
    QString podpowiedz = u"<bez zdarzenia>"_s;
    int nowy = -1;
    Karta = [&](TDmQORTowar& t) {
        ++Karty;
        // What the assortment list opened from the card does with a new assortment.
        auto a = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, t.PodajWykazy());
        a->Nowy();
        a->UstawNazwe(u"Nowy"_s);
        if (t.PrzedNowymAsortymentem)
            t.PrzedNowymAsortymentem(t, *a);
        // Read between the two events: the handler before it has to have replaced "Nowy" with the
        // name from the file. Without a handler the check would see "Nowy".
        podpowiedz = a->PodajNazwe();
        nowy = a->Zapisz();
        // Comes after the save, when the new assortment has its key, so that the pending name can
        // be tied to it.
        if (t.PoNowymAsortymencie)
            t.PoNowymAsortymencie(t, *a);
        t.UstawAsId(nowy);
        return 1;
    };
    o.PrzygotujZakladanieTowarow();
    Odpowiedzi odpowiedzi;
    ASSERT_GE(o.ZalozTowarZLinii(0), 0);
    EXPECT_EQ(podpowiedz, u"Soki"_s);
    const int drugi = o.ZalozTowarZLinii(1);
    ASSERT_GE(drugi, 0);
    EXPECT_EQ(Karty, 1);
    // The one box comes from the first line, whose name was unknown then; the second line adds
    // neither a box nor a card.
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_EQ(Otworz(u"select AsId from Towar where TowId = :Id"_s, {{u"Id"_s, drugi}})->FieldByName(u"AsId"_s).GetAsInteger(),
              nowy);
}
} // namespace
