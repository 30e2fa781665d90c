// The schedule entry window's bar: the buttons' captions and states by page, focus, kind and editability,
// cycles added with their clash and zero-length messages, marked goods removed after a question declined by
// count, and leaving without saving.

#include "exchange/DmQORInwentaryzator.h"
#include "framework/OknoEdycjiElementu.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/EtykietyHZC.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/TekstUsuwaniaTowarow.h"
#include "pricing/ui/FmQORCzyImportowacZInwMobilnego.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "pricing/ui/FmQORHarmWpisCykl.h"
#include "pricing/ui/FmQORHarmWpisGrupowaMarza.h"
#include "pricing/ui/RejestracjaOkienCen.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/HarmWpisTest.h"
#include "tests/support/JezykTestowy.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PrzyciskiHarmWpisuTest_detail
{

// The noun follows the Polish plural rules: the singular for exactly 1, one plural for numbers
// ending in 2 to 4 except 12 to 14, and the other plural for the rest.
TEST(TekstUsuwaniaTowarow, OdmianaWgLiczby)
{
    EXPECT_EQ(TekstUsuwaniaTowarow(1), u"Czy na pewno usunąć z listy zaznaczony towar ?\r\n"_s);
    // 102 belongs here because its last two digits are 02, not 12.
    for (int n : {2, 3, 4, 22, 23, 24, 102})
        EXPECT_EQ(TekstUsuwaniaTowarow(n), u"Czy na pewno usunąć z listy %1 zaznaczone towary ?\r\n"_s.arg(n))
            << n;
    // 21 ends in 1 yet takes this form, as the singular is for 1 alone; 112 ends in 2 but its last
    // two digits are 12.
    for (int n : {5, 12, 13, 14, 21, 25, 100, 111, 112, 114})
        EXPECT_EQ(TekstUsuwaniaTowarow(n),
                  u"Czy na pewno usunąć z listy %1 zaznaczonych towarów ?\r\n"_s.arg(n))
            << n;
}

// Drives a real entry window without a user: message boxes are answered by a handler that records
// them, and dialogs by code prepared before the button is pressed. The fixture owns the window,
// while the entries belong to the tests, so a test that is done with its entries first drops the
// window.
class PrzyciskiWpisu : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        // The handler reads Odpowiedz when a box appears, so a test can change the answer between
        // two presses. It holds this fixture's address and must not stay installed after it.
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        // The window goes while the message handler and the database are still in place, in case
        // closing it needs either.
        Okno.reset();
        TxTools::UstawObslugeMsgBox(Poprzednia);
        HarmWpisTest::TearDown();
    }
    // Opening another window destroys the one before, so references got from an earlier call, to
    // the window or its controls, are no longer valid.
    TFmQORFormularzHarmWpisu& Otworz(TDmQORHarmWpis& wpis)
    {
        Okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, &wpis);
        Okno->DostosujWszystkieKontrolki();
        Okno->show();
        // Qt gives the keyboard focus only to widgets of the active window, so without this the
        // focus set by a test would not take effect.
        QApplication::setActiveWindow(Okno.get());
        return *Okno;
    }
    // The button states depend on the focused control, so pending events are handled first and the
    // states are then worked out again before a test reads them.
    void Fokus(QWidget* w)
    {
        w->setFocus();
        QApplication::processEvents();
        Okno->UstawStanKontrolek();
    }
    TMStatusButton& Przycisk(const char* nazwa)
    {
        return Okno->PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }
    // Goes straight to the window's key and button handling. The result tells whether the press
    // was handled, not whether anything changed: a question answered No still gives true, while a
    // disabled button gives false.
    bool Nacisnij(const char* nazwa) { return Okno->ObsluzPrzycisk(&Przycisk(nazwa), true, true); }
    // Caption, shown and enabled of a button.
    QString Stan(const char* nazwa)
    {
        TMStatusButton& p = Przycisk(nazwa);
        // For example "Usuń z listy/1/0" is a button that is shown but disabled.
        return u"%1/%2/%3"_s.arg(p.GetText()).arg(p.GetVisible() ? 1 : 0).arg(p.GetEnabled() ? 1 : 0);
    }
    // The cycle-time dialog answers with the day and hour given (minute 0).
    static void Czas(int dzien, int godzina, std::function<void()> potem = {})
    {
        // Has to be called before the press that opens the dialog, since that press returns only
        // after the dialog has closed. The values are captured by copy because this function has
        // returned by then.
        OknaTestowe::PodczasOkna<TFmQORHarmWpisCykl>([=](TFmQORHarmWpisCykl& o) {
            o.CbDzienTyg->setCurrentIndex(dzien);
            // A value set from code is not an edit by the user, so each control is accepted
            // explicitly for the dialog to take its value over.
            o.AkceptujKontrolke(o.CbDzienTyg);
            o.MEdGodz->setText(QString::number(godzina));
            o.AkceptujKontrolke(o.MEdGodz);
            o.MEdMin->setText(u"0"_s);
            o.AkceptujKontrolke(o.MEdMin);
            // Runs before OK, so that a second dialog following this one already finds its answer
            // prepared.
            if (potem)
                potem();
            o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
    }

    std::unique_ptr<TFmQORFormularzHarmWpisu> Okno;
    TxTools::TObslugaMsgBox Poprzednia;
    QStringList Komunikaty;
    // Questions are answered Yes unless a test says otherwise.
    int Odpowiedz = TxTools::idYes;
};

TEST_P(PrzyciskiWpisu, StanyPrzyciskowWgStronyFokusuIRodzaju)
{
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    auto wpis = Wpis();
    wpis->UstawWaznyOd(TDateTime::Now() + 1);
    auto& o = Otworz(*wpis);
    Fokus(o.GrCeny);
    // "Tylko zapis" is always offered.
    EXPECT_TRUE(Przycisk("Zastosuj").GetVisible());
    // With an empty list the main button imports and the second one is hidden; once goods are
    // listed the main button exports and the import moves to the second.
    EXPECT_EQ(Stan("EDI"), u"Import EDI/1/1"_s);
    EXPECT_EQ(Stan("WiecejEDI"), u"Import EDI/0/0"_s);
    EXPECT_EQ(Stan("Usun"), u"Usuń z listy/1/0"_s);
    wpis->DodajTowar(a, -1);
    wpis->DodajTowar(b, -1);
    // The goods were added to the entry behind the window's back, so its list and row count have
    // to be brought up to date by hand.
    o.PrzygotujWpisy(false, true);
    o.UstawLiczbeWierszy();
    o.ZaznaczoneTowary->Add(a);
    Fokus(o.GrCeny);
    EXPECT_EQ(Stan("EDI"), u"Eksport EDI/1/1"_s);
    EXPECT_EQ(Stan("XLS"), u"Eksport XLS/1/1"_s);
    EXPECT_EQ(Stan("WiecejEDI"), u"Import EDI/1/1"_s);
    EXPECT_EQ(Stan("Usun"), u"Usuń z listy/1/1"_s);
    EXPECT_EQ(Stan("Karta"), u"Szczegóły/1/1"_s);
    EXPECT_FALSE(Przycisk("Dodaj").GetVisible());
    // Away from the grid the row buttons go.
    Fokus(o.EdNazwa);
    EXPECT_FALSE(Przycisk("Usun").GetVisible());
    EXPECT_FALSE(Przycisk("Karta").GetVisible());

    auto cykliczny = Wpis();
    cykliczny->UstawTyp(5);
    // Cycle times are minutes from Monday 0:00, so 600 to 900 is Monday 10:00 to 15:00.
    cykliczny->DodajCykl(600, 900);
    auto& c = Otworz(*cykliczny);
    // On the cycle page the same buttons act on cycles and change their captions accordingly.
    c.PgCtrl->setCurrentWidget(c.TSHarmonogram);
    c.GrHarm->SetRow(0);
    Fokus(c.GrHarm);
    EXPECT_EQ(Stan("Dodaj"), u"Dodaj cykl/1/1"_s);
    EXPECT_EQ(Stan("Usun"), u"Usuń cykl/1/1"_s);
    EXPECT_EQ(Stan("Karta"), u"Popraw cykl/1/1"_s);
    // The cycle grid gives the times with the short day names.
    QString od, do_;
    // The arguments are column and row: column 1 is the start and column 2 the end of the first
    // cycle.
    c.GrHarmGetText(1, 0, od);
    c.GrHarmGetText(2, 0, do_);
    EXPECT_EQ(od + u" / "_s + do_, TDmQORHarmWpis::PodajTekstMinutyTygodnia(600, false) + u" / "_s +
                                       TDmQORHarmWpis::PodajTekstMinutyTygodnia(900, false));

    // A finished entry changes nothing: its goods cannot leave the list.
    auto stary = Wpis();
    stary->UstawNazwe(u"Stary"_s);
    stary->UstawWaznyOd(TDateTime::Now() + 1);
    stary->DodajTowar(a, -1);
    const int id = stary->Zapisz();
    // The state is written straight to the table, so a fresh record has to load the entry to see
    // it.
    Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = 2 where HarmId = :H"_s, {{u"H"_s, id}});
    auto zakonczony = Wpis();
    zakonczony->Wczytaj(id);
    auto& z = Otworz(*zakonczony);
    // Goods are marked on purpose: the button is then disabled by the entry's state and not by an
    // empty selection.
    z.ZaznaczoneTowary->Add(a);
    Fokus(z.GrCeny);
    EXPECT_EQ(Stan("Usun"), u"Usuń z listy/1/0"_s);
    EXPECT_EQ(Stan("WiecejEDI"), u"Import EDI/1/0"_s);
    EXPECT_FALSE(Nacisnij("Usun"));
    // Neither may its keys for pasting or for a shop group, which outside a remote head office has none.
    EXPECT_FALSE(Nacisnij("Wklej"));
    EXPECT_FALSE(Nacisnij("GrupaSklepow"));
}

TEST_P(PrzyciskiWpisu, CykleIUsuwanieTowarow)
{
    auto zmiana = Wpis();
    zmiana->UstawTyp(4);
    // An entry of this kind changes prices at one moment, so the start and end of a cycle are the
    // same minute, here Monday 10:00.
    zmiana->DodajCykl(600, 600);
    auto& o = Otworz(*zmiana);
    o.PgCtrl->setCurrentWidget(o.TSHarmonogram);
    Fokus(o.GrHarm);
    // Monday 10:00 is taken: the clash message, nothing added; Tuesday 10:00 is added.
    Czas(0, 10);
    EXPECT_TRUE(Nacisnij("Dodaj"));
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Nieprawidłowy czas: "_s));
    EXPECT_TRUE(
        Komunikaty[0].endsWith(u"\r\nJest konflikt nowego czasu zmiany z innymi cyklami na liście."_s));
    EXPECT_EQ(zmiana->PodajIloscCykli(), 1);
    Czas(1, 10);
    EXPECT_TRUE(Nacisnij("Dodaj"));
    ASSERT_EQ(zmiana->PodajIloscCykli(), 2);
    // Tuesday is day 1, so 10:00 there is minute 1440 + 600 = 2040.
    EXPECT_EQ(zmiana->PodajKoniecCyklu(1), 1440 + 600);
    // Moving Tuesday's cycle onto Monday's clashes: its own message, translated apart from the one of a
    // new cycle, which keeps its text.
    {
        // The translation replaces only the text for a moved cycle. The object lives to the end of
        // this block, so the checks that need the translated text stay inside it.
        const TJezykTestowy jezyk("QorWyDok_FQorFmHW\tCyklKonfliktCzasu\tZmieniony czas koliduje.\n");
        ASSERT_TRUE(jezyk.CzyWczytany());
        o.GrHarm->SetRow(1);
        Fokus(o.GrHarm);
        Komunikaty.clear();
        // Each press opens its own dialog and uses up one prepared answer, so the answer is
        // prepared again before the second press.
        Czas(0, 10);
        EXPECT_TRUE(Nacisnij("Karta"));
        Czas(0, 10);
        EXPECT_TRUE(Nacisnij("Dodaj"));
        ASSERT_EQ(Komunikaty.size(), 2);
        EXPECT_TRUE(Komunikaty[0].endsWith(u"\r\nZmieniony czas koliduje."_s)) << Komunikaty[0].toStdString();
        EXPECT_TRUE(
            Komunikaty[1].endsWith(u"\r\nJest konflikt nowego czasu zmiany z innymi cyklami na liście."_s))
            << Komunikaty[1].toStdString();
        // The refused move has left Tuesday's cycle where it was.
        EXPECT_EQ(zmiana->PodajKoniecCyklu(1), 1440 + 600);
    }
    // Deleting asks first.
    o.GrHarm->SetRow(1);
    Fokus(o.GrHarm);
    Komunikaty.clear();
    EXPECT_TRUE(Nacisnij("Usun"));
    EXPECT_TRUE(Komunikaty.value(0).startsWith(u"Usuwanie cyklu: "_s));
    EXPECT_EQ(zmiana->PodajIloscCykli(), 1);

    auto promocja = Wpis();
    promocja->UstawTyp(5);
    auto& p = Otworz(*promocja);
    p.PgCtrl->setCurrentWidget(p.TSHarmonogram);
    Fokus(p.GrHarm);
    Komunikaty.clear();
    // A promotion asks for a start and then an end, so the second answer is prepared from within
    // the first dialog. Both are Wednesday 8:00, minute 2 * 1440 + 480 = 3360, which leaves a
    // promotion of no length and is refused.
    Czas(2, 8, [] { Czas(2, 8); });
    EXPECT_TRUE(Nacisnij("Dodaj"));
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].endsWith(u"\r\nUstawiono ten sam czas początku i końca nowej promocji."_s));
    EXPECT_EQ(promocja->PodajIloscCykli(), 0);

    // Two of three marked goods leave the grid and both entries after the question.
    const int a = Towar(u"A"_s), b = Towar(u"B"_s), c = Towar(u"C"_s);
    auto wpis = Wpis();
    for (int t : {a, b, c})
        wpis->DodajTowar(t, -1);
    auto& s = Otworz(*wpis);
    s.ZaznaczoneTowary->Add(a);
    s.ZaznaczoneTowary->Add(c);
    Fokus(s.GrCeny);
    Komunikaty.clear();
    Odpowiedz = TxTools::idNo;
    // The press counts as handled although the answer No leaves all three goods in place.
    EXPECT_TRUE(Nacisnij("Usun"));
    EXPECT_EQ(Komunikaty, QStringList{u"Usuwanie towarów z listy zmian cen: Czy na pewno usunąć z listy 2 "
                                      "zaznaczone towary ?\r\n"_s});
    EXPECT_EQ(wpis->PodajIloscTowarow(), 3);
    Odpowiedz = TxTools::idYes;
    EXPECT_TRUE(Nacisnij("Usun"));
    EXPECT_EQ(wpis->PodajIloscTowarow(), 1);
    EXPECT_EQ(s.KolejnoscTowarow->PodajLiczbe(), 1);
    // Only the unmarked item is left, moved up to position 0, and the marks of the removed goods
    // are gone with them.
    EXPECT_EQ(s.KolejnoscTowarow->PodajTowId(0), b);
    EXPECT_TRUE(s.ZaznaczoneTowary->GetIsEmpty());

    // Leaving without saving asks; No stays, Yes cancels, and after "Tylko zapis" the result is OK.
    Komunikaty.clear();
    Odpowiedz = TxTools::idNo;
    EXPECT_TRUE(Nacisnij("Anuluj"));
    EXPECT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].endsWith(u": Czy na pewno wyjść bez zapisu?"_s));
    // A modal result of 0 means the window has not been closed; 2 is cancel and 1 is OK.
    EXPECT_EQ(s.PodajWynikModalny(), 0);
    Odpowiedz = TxTools::idYes;
    EXPECT_TRUE(Nacisnij("Anuluj"));
    EXPECT_EQ(s.PodajWynikModalny(), 2);
    // Set by hand to stand for an earlier save with the window left open; leaving then reports OK,
    // so that the caller learns of the change.
    s.Zapisano = true;
    EXPECT_TRUE(Nacisnij("Anuluj"));
    EXPECT_EQ(s.PodajWynikModalny(), 1);
}

TEST_P(PrzyciskiWpisu, GrupoweCenyZaznaczonychTowarow)
{
    // Clears the window settings that the test may leave in the user's settings, also when a
    // failed ASSERT ends it early.
    const auto bezUstawien = qScopeGuard([] { Ustawienia::Uzytkownika()->remove(u"Okna"_s); });
    const int a = Towar(u"A"_s, 2300, 10), b = Towar(u"B"_s, 2300, 10);
    auto wpis = Wpis();
    wpis->UstawWaznyOd(TDateTime::Now() + 1);
    for (int t : {a, b})
        wpis->DodajTowar(t, -1);
    auto& o = Otworz(*wpis);
    Fokus(o.GrCeny);
    // A sale entry: only the sale prices are set by group, once goods are marked.
    EXPECT_EQ(Stan("UstalCenySp"), u"Ustal c. sp./1/0"_s);
    EXPECT_FALSE(Przycisk("UstalCenyZak").GetVisible());
    // The press is refused as well, so a key cannot get round the disabled button.
    EXPECT_FALSE(Nacisnij("UstalCenySp"));
    o.ZaznaczoneTowary->Add(a);
    Fokus(o.GrCeny);
    EXPECT_EQ(Stan("UstalCenySp"), u"Ustal c. sp./1/1"_s);
    OknaTestowe::PodczasOkna<TFmQORHarmWpisGrupowaMarza>([](TFmQORHarmWpisGrupowaMarza& d) {
        d.findChild<QRadioButton*>(u"RbRabat"_s)->setChecked(true);
        // OK is pressed once before any discount is typed. The dialog has to stay open for that,
        // because the steps after it still fill in 10 and press OK again.
        d.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        auto* rabat = d.findChild<TMEditor*>(u"MEdRabat"_s);
        rabat->setText(u"10"_s);
        d.AkceptujKontrolke(rabat);
        d.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(Nacisnij("UstalCenySp"));
    Currency cena;
    // PodajCene tells by its result whether there is a price and hands the price over in the last
    // argument.
    ASSERT_TRUE(wpis->PodajCene(a, 1, cena));
    // A 10 percent discount has to bring the price below the initial 10, while the unmarked item
    // keeps exactly 10.
    EXPECT_LT(cena, Currency::FromInt(10));
    ASSERT_TRUE(wpis->PodajCene(b, 1, cena));
    EXPECT_EQ(cena, Currency::FromInt(10));
    // The window goes before the entries it edits.
    Okno.reset();
}

// Label printing as the window hands it over: every label with its prices and the entry's promotion.
class TEtykietyTestowe : public TEtykietyHZC
{
public:
    // Holds copies and the goods id instead of references, so that labels can be examined after
    // the printing call has returned.
    struct TEtykieta {
        int Wzor, TowId;
        TCenyEtykietyHZC Ceny;
        TDanePromocjiDlaEtykiet Promocja;
    };
    bool CzyJestObiektEtykiet(TDmQORWDWykazy*) override { return true; }
    void DrukujEtykiete(int wzor, TDmQORTowar& towar, const TCenyEtykietyHZC& ceny,
                        const TDanePromocjiDlaEtykiet& promocja) override
    {
        Etykiety.push_back({wzor, towar.PodajId(), ceny, promocja});
    }
    // The result false stands for a user who cancels the printer choice.
    bool WybierzDrukarkeEtykietDlaGrupy(TDmQORWDWykazy*, int& drukarka, int& ile, int&) override
    {
        drukarka = 3, ile = 2;
        return Drukarka;
    }
    void DrukujEtykietyTowaruWGrupie(TDmQORWDWykazy*, int drukarka, int ile, int, int towId,
                                     const TCenyEtykietyHZC& ceny,
                                     const TDanePromocjiDlaEtykiet& promocja) override
    {
        // Printer 3 and 2 copies were chosen above, so a product of 6 shows that the window passes
        // both on to each label.
        EXPECT_EQ(drukarka * ile, 6);
        // Pattern 0 marks a label from the group run, which is given no pattern number.
        Etykiety.push_back({0, towId, ceny, promocja});
    }
    void ZakonczWydrukEtykietGrupowy(TDmQORWDWykazy*, int drukarka) override
    {
        Zakonczone.push_back(drukarka);
    }

    bool Drukarka = true;
    std::vector<TEtykieta> Etykiety;
    std::vector<int> Zakonczone;
};

TEST_P(PrzyciskiWpisu, EtykietyZCenamiWpisu)
{
    const int a = Towar(u"A"_s, 2300, 10, 6), b = Towar(u"B"_s, 2300, 20, 7), c = Towar(u"C"_s);
    auto wpis = Wpis();
    wpis->UstawTyp(1);
    const TDateTime od = TDateTime::Now() + 1, do_ = TDateTime::Now() + 5;
    wpis->UstawWaznyOd(od);
    wpis->UstawWaznyDo(do_);
    wpis->DodajTowar(a, -1);
    wpis->UstawCene(a, 1, Currency::FromInt(12));
    wpis->UstawCene(a, 3, Currency::FromInt(13));
    auto& o = Otworz(*wpis);
    // These two are put only into the window's list and not into the entry, so they have grid rows
    // but no price lines.
    o.KolejnoscTowarow->DodajTowar(b, -1);
    o.KolejnoscTowarow->DodajTowar(c, -1);
    o.UstawLiczbeWierszy();
    o.EdNazwa->setText(u"Promo"_s);
    o.GrCeny->SetRow(0);
    Fokus(o.GrCeny);
    // Without label printing no label is offered.
    EXPECT_FALSE(Przycisk("Etykieta2").GetVisible());
    EXPECT_FALSE(Nacisnij("Etykieta2"));

    auto etykiety = std::make_shared<TEtykietyTestowe>();
    UstawEtykietyHZC(etykiety);
    // The label printing is shared by the whole program, so it is taken away again however the
    // test ends.
    const auto bezEtykiet = qScopeGuard([] { UstawEtykietyHZC(nullptr); });
    Fokus(o.GrCeny);
    EXPECT_EQ(Stan("Etykieta2"), u"Etykieta/1/1"_s);
    // The button is hidden yet enabled, which is why pressing it below still prints.
    EXPECT_EQ(Stan("Etykieta1"), u"Etykieta1/0/1"_s);
    EXPECT_EQ(Stan("Etykiety"), u"Etykiety/1/0"_s);
    // F3: the sale line's prices by level, the purchase price the goods' own; the promotion's sale period.
    EXPECT_TRUE(Nacisnij("Etykieta1"));
    ASSERT_EQ(etykiety->Etykiety.size(), 1u);
    const auto& e = etykiety->Etykiety[0];
    EXPECT_EQ(e.Wzor, 1);
    EXPECT_EQ(e.TowId, a);
    EXPECT_TRUE(e.Ceny.CenySprzedazyZWpisu);
    // The price set at level 1 arrives as CenaDet and the one at level 3 as CenaNoc.
    EXPECT_EQ(e.Ceny.CenaDet, Currency::FromInt(12));
    EXPECT_EQ(e.Ceny.CenaNoc, Currency::FromInt(13));
    EXPECT_FALSE(e.Ceny.CenaZakupuZWpisu);
    // The entry sets no purchase price, so the 6 given when the goods were created is used.
    EXPECT_EQ(e.Ceny.CenaZak, Currency::FromInt(6));
    EXPECT_EQ(e.Promocja.Nazwa, u"Promo"_s);
    EXPECT_TRUE(e.Promocja.JestSprzedaz);
    EXPECT_EQ(e.Promocja.OdSprzedazy, od);
    EXPECT_EQ(e.Promocja.DoSprzedazy, do_);
    EXPECT_FALSE(e.Promocja.JestZakup);
    // Goods that neither entry has a line for get no label.
    o.GrCeny->SetRow(1);
    EXPECT_FALSE(Nacisnij("Etykieta2"));

    // Labels of the marked goods with a line, in one run on the printer chosen once.
    etykiety->Etykiety.clear();
    // All three are marked, yet one label is printed, as only the first item has a line in the
    // entry.
    for (int t : {c, b, a})
        o.ZaznaczoneTowary->Add(t);
    Fokus(o.GrCeny);
    EXPECT_TRUE(Nacisnij("Etykiety"));
    ASSERT_EQ(etykiety->Etykiety.size(), 1u);
    EXPECT_EQ(etykiety->Etykiety[0].TowId, a);
    EXPECT_EQ(etykiety->Etykiety[0].Ceny.CenaDet, Currency::FromInt(12));
    // The run is closed once, with the number of the printer it was started on.
    EXPECT_EQ(etykiety->Zakonczone, std::vector<int>{3});
    // A cancelled printer choice prints nothing and still counts as handled.
    etykiety->Drukarka = false;
    EXPECT_TRUE(Nacisnij("Etykiety"));
    // The list was not cleared after the previous run, so a count still at 1 means nothing was
    // added.
    EXPECT_EQ(etykiety->Etykiety.size(), 1u);
    EXPECT_EQ(etykiety->Zakonczone.size(), 1u);
    // The window goes before the entries it edits.
    Okno.reset();
}

TEST_P(PrzyciskiWpisu, UstawieniaKolumnIStrony)
{
    const int a = Towar(u"A"_s);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto& o = Otworz(*wpis);
    o.EdNazwa->setText(u"Niezapisana"_s);
    // Accepting the field moves the typed name into the entry, which is still unsaved; a reload
    // would lose it.
    o.AkceptujKontrolke(o.EdNazwa);
    OknaTestowe::PodczasOkna<TFmQORKonfiguracjaKolumn>([&](TFmQORKonfiguracjaKolumn& d) {
        d.KolumnyBiezace.UstawWidocznosc(d.KolumnyBiezace.Znajdz(u"Kod"_s), false);
        d.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(Nacisnij("Kolumny"));
    EXPECT_FALSE(o.HdCeny->GetSections().Find(u"Kod"_s)->GetVisible());
    // The settings never reload the entry under the window.
    EXPECT_EQ(wpis->PodajNazwe(), u"Niezapisana"_s);
    EXPECT_EQ(o.EdNazwa->text(), u"Niezapisana"_s);
    // A one-off entry has no cycle page to switch to.
    EXPECT_FALSE(Nacisnij("TabHarmonogram"));

    auto cykliczny = Wpis();
    cykliczny->UstawTyp(4);
    cykliczny->DodajCykl(600, 600);
    auto& c = Otworz(*cykliczny);
    Fokus(c.EdNazwa);
    EXPECT_TRUE(Nacisnij("TabHarmonogram"));
    // The page and focus changes are settled only after the pending events have been handled.
    QApplication::processEvents();
    EXPECT_EQ(c.PgCtrl->currentWidget(), c.TSHarmonogram);
    EXPECT_EQ(QApplication::focusWidget(), c.GrHarm);
    // A double click on a cycle corrects it.
    c.UstawStanKontrolek();
    Czas(2, 12);
    c.GrHarm->OnCellClick(1, 0, QPoint(), Qt::LeftButton, Qt::NoModifier, true);
    ASSERT_EQ(cykliczny->PodajIloscCykli(), 1);
    // Wednesday is day 2, so 12:00 is minute 2 * 1440 + 720 = 3600, in place of the former 600.
    EXPECT_EQ(cykliczny->PodajPoczatekCyklu(0), 2 * 1440 + 12 * 60);
    // The cycle dialog took the activation, so the window gets it back before the focus is checked
    // again.
    QApplication::setActiveWindow(&c);
    EXPECT_TRUE(Nacisnij("TabTowary"));
    QApplication::processEvents();
    EXPECT_EQ(c.PgCtrl->currentWidget(), c.TSTowary);
    EXPECT_EQ(QApplication::focusWidget(), c.GrCeny);
    // The window goes before the entries it edits.
    Okno.reset();
}

TEST_P(PrzyciskiWpisu, PodgladWzorcaCyklicznego)
{
    ZarejestrujOknaCen();
    auto wzorzec = Wpis();
    wzorzec->UstawTyp(5);
    wzorzec->UstawNazwe(u"Wzorzec"_s);
    wzorzec->DodajCykl(600, 900);
    const int wzorzecId = wzorzec->Zapisz();
    const int id = ZapiszNowy(1, TDateTime::Now() + 1, TDateTime::Now() + 2, u"Z wzorca"_s);
    // This row links the entry to its cyclic pattern. It is written after the entry was saved, so
    // the entry is loaded again below to pick it up.
    Baza().ExecSQL(u"insert into HarmHarm (HarmId, Znaczenie, PoprzHarmId) values (:Id, 0, :W)"_s,
                   {{u"Id"_s, id}, {u"W"_s, wzorzecId}});
    auto bezWzorca = Wpis();
    auto& o = Otworz(*bezWzorca);
    o.SbWzorzecCyklicznyClick();
    // Without a pattern the click does nothing, and the button's tag stays 0.
    EXPECT_EQ(o.SbWzorzecCykliczny->property("Tag").toInt(), 0);
    Okno.reset();

    auto wpis = Wpis();
    wpis->Wczytaj(id);
    // Built without Otworz, so this window is never shown itself; the only one to appear is the
    // preview.
    Okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    Okno->DostosujWszystkieKontrolki();
    EXPECT_EQ(Okno->EdWzorzecCykliczny->text(), u"Wzorzec"_s);
    // Stays -1 if no preview opens, which the check against the pattern's id would catch.
    int pokazany = -1;
    // The preview is a window of the same class as the one under test, so the entry's id tells
    // which of them was opened.
    OknaTestowe::PodczasOkna<TFmQORFormularzHarmWpisu>([&](TFmQORFormularzHarmWpisu& w) {
        pokazany = w.PodajWpis().PodajId();
        w.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    Okno->SbWzorzecCyklicznyClick();
    EXPECT_EQ(pokazany, wzorzecId);
    EXPECT_EQ(Okno->SbWzorzecCykliczny->property("Tag").toInt(), 1);
    // The window goes before the entries it edits.
    Okno.reset();
}

TEST_P(PrzyciskiWpisu, ImportDanychInwentaryzatoraMobilnego)
{
    TDmQORInwentaryzator::Zarejestruj();
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    FWykazy->PodajParametr(589)->SetValue(u"1"_s);
    // Makes a document of the given kind with one line for each of the two goods, and returns its
    // id as the highest one in the table.
    auto dokument = [&](int typ) {
        Baza().ExecSQL(u"insert into Dok (TypDok, MagId, UzId, Data, Aktywny) values (:T, 1, 1, :D, 1)"_s,
                       {{u"T"_s, typ}, {u"D"_s, QDate(2026, 3, 2)}});
        const int id = Liczba(u"select max(DokId) from Dok"_s);
        int kolejnosc = 0;
        for (int t : {a, b})
            Baza().ExecSQL(
                u"insert into PozDok (DokId, TowId, Kolejnosc, IloscPlus) values (:D, :T, :K, 2)"_s,
                {{u"D"_s, id}, {u"T"_s, t}, {u"K"_s, ++kolejnosc}});
        return id;
    };
    const int inny = dokument(14), mobilne = dokument(981);
    int wybrany = inny;
    // The choice is captured by reference, so changing wybrany changes the next answer. It refers
    // to a local variable and is therefore removed when the test ends.
    UstawWyborDanychInwMobilnego([&](TDmQORWDWykazy*, const QString&) { return wybrany; });
    const auto bezWyboru = qScopeGuard([] { UstawWyborDanychInwMobilnego({}); });
    auto wpis = Wpis();
    auto& o = Otworz(*wpis);
    EXPECT_EQ(Stan("ImportInw"), u"Inwentaryzator/1/1"_s);
    // A document of another kind is no stock-taking data.
    EXPECT_TRUE(Nacisnij("ImportInw"));
    EXPECT_EQ(o.KolejnoscTowarow->PodajLiczbe(), 0);
    wybrany = mobilne;
    EXPECT_TRUE(Nacisnij("ImportInw"));
    ASSERT_EQ(o.KolejnoscTowarow->PodajLiczbe(), 2);
    EXPECT_TRUE(wpis->CzyJestTowar(a));
    EXPECT_TRUE(wpis->CzyJestTowar(b));
    EXPECT_TRUE(o.ImportyInwentaryzatora->Contains(mobilne));
    EXPECT_FALSE(o.ImportyInwentaryzatora->Contains(inny));
    // Two rows for the goods and the extra row at the end.
    EXPECT_EQ(o.GrCeny->GetRowCount(), 3);
    // The window goes before the entries it edits.
    Okno.reset();
}

// The goods card as the window opens it: saves a new name when told to.
class TKartaTestowa : public TOknoEdycjiElementu
{
public:
    // The goods are held by reference and belong to the caller; the test supplies what the card
    // does when it is run.
    TKartaTestowa(TDmQORElement& towar, std::function<int(int towId)> zapis)
        : Towar(towar), Zapis(std::move(zapis))
    {
    }
    void UstawBezZapisu(bool) override {}
    void WczytajUstawienia() override {}
    void ZapiszUstawienia() override {}
    void DostosujWszystkieKontrolki() override {}
    bool CzyMoznaEdytowac() override { return true; }
    // Nothing is shown: the test's function runs at once, and its result stands for the way the
    // card was closed.
    int ShowModal() override { return Zapis(Towar.PodajId()); }
    TDmQORElement& Towar;
    std::function<int(int)> Zapis;
};

TEST_P(PrzyciskiWpisu, KartaTowaruZWierszaSiatki)
{
    const int a = Towar(u"A"_s);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto& o = Otworz(*wpis);
    QList<int> karty;
    // 2 is a card that was cancelled and 1 a card that was saved; the form made below reads the
    // value when it is run.
    int wynik = 2;
    TDmQORElement::ZarejestrujFormularz<TDmQORTowar>([&](TDmQORElement& towar) {
        return std::make_unique<TKartaTestowa>(towar, [&](int towId) {
            karty << towId;
            // The name is changed in the database only, so the grid can show it only after the
            // goods are read again.
            if (wynik == 1)
                Baza().ExecSQL(u"update Towar set Nazwa = 'Nowa' where TowId = :T"_s, {{u"T"_s, towId}});
            return wynik;
        });
    });
    // The registered form refers to local variables of this test and must not be reachable after
    // it.
    const auto bezKarty = qScopeGuard([] { TDmQORElement::ZarejestrujFormularz<TDmQORTowar>({}); });
    auto nazwa = [&] {
        QString t;
        const TMSections& s = o.HdCeny->GetSections();
        // Asks the grid for the text of row 0 as it would when painting. The column is looked up
        // by name, so the check does not depend on the column order.
        o.GrCeny->OnGetText(s.IndexOf(s.Find(u"Nazwa"_s)), 0, t);
        return t;
    };
    o.GrCeny->SetRow(0);
    Fokus(o.GrCeny);
    EXPECT_EQ(Stan("Karta"), u"Szczegóły/1/1"_s);
    EXPECT_TRUE(Nacisnij("Karta"));
    EXPECT_EQ(nazwa(), u"A"_s);
    // Saved on the card: the grid shows the goods as the buffer reads it again.
    wynik = 1;
    EXPECT_TRUE(Nacisnij("Karta"));
    EXPECT_EQ(karty, (QList<int>{a, a}));
    EXPECT_EQ(nazwa(), u"Nowa"_s);
    // The extra row has no goods card; moving onto it refreshes the bar.
    o.GrCeny->SetRow(1);
    // Read without calling Fokus first, so the bar must have been refreshed by the row change
    // alone.
    EXPECT_EQ(Stan("Karta"), u"Szczegóły/1/0"_s);
    EXPECT_FALSE(Nacisnij("Karta"));
    EXPECT_EQ(karty.size(), 2);
    // The window goes before the entries it edits.
    Okno.reset();
}

// GoogleTest runs a TEST_P body only for a suite instantiated with parameters, so without this
// line the window tests above would not run.
TRELVO_NA_OBU_SILNIKACH(PrzyciskiWpisu);

} // namespace PrzyciskiHarmWpisuTest_detail
