// The schedule entry window's bar: the buttons' captions and states by page, focus, kind and editability,
// cycles added with their clash and zero-length messages, marked goods removed after a question declined by
// count, and leaving without saving.

#include "framework/ui/MEditor.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/TekstUsuwaniaTowarow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "pricing/ui/FmQORHarmWpisCykl.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PrzyciskiHarmWpisuTest_detail
{

TEST(TekstUsuwaniaTowarow, OdmianaWgLiczby)
{
    EXPECT_EQ(TekstUsuwaniaTowarow(1), u"Czy na pewno usunąć z listy zaznaczony towar ?\r\n"_s);
    for (int n : {2, 3, 4, 22, 23, 24, 102})
        EXPECT_EQ(TekstUsuwaniaTowarow(n), u"Czy na pewno usunąć z listy %1 zaznaczone towary ?\r\n"_s.arg(n))
            << n;
    for (int n : {5, 12, 13, 14, 21, 25, 100, 111, 112, 114})
        EXPECT_EQ(TekstUsuwaniaTowarow(n),
                  u"Czy na pewno usunąć z listy %1 zaznaczonych towarów ?\r\n"_s.arg(n))
            << n;
}

class PrzyciskiWpisu : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        Okno.reset();
        TxTools::UstawObslugeMsgBox(Poprzednia);
        HarmWpisTest::TearDown();
    }
    TFmQORFormularzHarmWpisu& Otworz(TDmQORHarmWpis& wpis)
    {
        Okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, &wpis);
        Okno->DostosujWszystkieKontrolki();
        Okno->show();
        QApplication::setActiveWindow(Okno.get());
        return *Okno;
    }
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
    bool Nacisnij(const char* nazwa) { return Okno->ObsluzPrzycisk(&Przycisk(nazwa), true, true); }
    // Caption, shown and enabled of a button.
    QString Stan(const char* nazwa)
    {
        TMStatusButton& p = Przycisk(nazwa);
        return u"%1/%2/%3"_s.arg(p.GetText()).arg(p.GetVisible() ? 1 : 0).arg(p.GetEnabled() ? 1 : 0);
    }
    // The cycle-time dialog answers with the day and hour given (minute 0).
    static void Czas(int dzien, int godzina, std::function<void()> potem = {})
    {
        OknaTestowe::PodczasOkna<TFmQORHarmWpisCykl>([=](TFmQORHarmWpisCykl& o) {
            o.CbDzienTyg->setCurrentIndex(dzien);
            o.AkceptujKontrolke(o.CbDzienTyg);
            o.MEdGodz->setText(QString::number(godzina));
            o.AkceptujKontrolke(o.MEdGodz);
            o.MEdMin->setText(u"0"_s);
            o.AkceptujKontrolke(o.MEdMin);
            if (potem)
                potem();
            o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
    }

    std::unique_ptr<TFmQORFormularzHarmWpisu> Okno;
    TxTools::TObslugaMsgBox Poprzednia;
    QStringList Komunikaty;
    int Odpowiedz = TxTools::idYes;
};

TEST_P(PrzyciskiWpisu, StanyPrzyciskowWgStronyFokusuIRodzaju)
{
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    auto wpis = Wpis();
    wpis->UstawWaznyOd(TDateTime::Now() + 1);
    auto& o = Otworz(*wpis);
    Fokus(o.GrCeny);
    EXPECT_EQ(Stan("EDI"), u"Import EDI/1/1"_s);
    EXPECT_EQ(Stan("WiecejEDI"), u"Import EDI/0/0"_s);
    EXPECT_EQ(Stan("Usun"), u"Usuń z listy/1/0"_s);
    wpis->DodajTowar(a, -1);
    wpis->DodajTowar(b, -1);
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
    cykliczny->DodajCykl(600, 900);
    auto& c = Otworz(*cykliczny);
    c.PgCtrl->setCurrentWidget(c.TSHarmonogram);
    c.GrHarm->SetRow(0);
    Fokus(c.GrHarm);
    EXPECT_EQ(Stan("Dodaj"), u"Dodaj cykl/1/1"_s);
    EXPECT_EQ(Stan("Usun"), u"Usuń cykl/1/1"_s);
    EXPECT_EQ(Stan("Karta"), u"Popraw cykl/1/1"_s);

    // A finished entry changes nothing: its goods cannot leave the list.
    auto stary = Wpis();
    stary->UstawNazwe(u"Stary"_s);
    stary->UstawWaznyOd(TDateTime::Now() + 1);
    stary->DodajTowar(a, -1);
    const int id = stary->Zapisz();
    Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = 2 where HarmId = :H"_s, {{u"H"_s, id}});
    auto zakonczony = Wpis();
    zakonczony->Wczytaj(id);
    auto& z = Otworz(*zakonczony);
    z.ZaznaczoneTowary->Add(a);
    Fokus(z.GrCeny);
    EXPECT_EQ(Stan("Usun"), u"Usuń z listy/1/0"_s);
    EXPECT_EQ(Stan("WiecejEDI"), u"Import EDI/1/0"_s);
    EXPECT_FALSE(Nacisnij("Usun"));
}

TEST_P(PrzyciskiWpisu, CykleIUsuwanieTowarow)
{
    auto zmiana = Wpis();
    zmiana->UstawTyp(4);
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
    EXPECT_EQ(zmiana->PodajKoniecCyklu(1), 1440 + 600);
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
    EXPECT_TRUE(Nacisnij("Usun"));
    EXPECT_EQ(Komunikaty, QStringList{u"Usuwanie towarów z listy zmian cen: Czy na pewno usunąć z listy 2 "
                                      "zaznaczone towary ?\r\n"_s});
    EXPECT_EQ(wpis->PodajIloscTowarow(), 3);
    Odpowiedz = TxTools::idYes;
    EXPECT_TRUE(Nacisnij("Usun"));
    EXPECT_EQ(wpis->PodajIloscTowarow(), 1);
    EXPECT_EQ(s.KolejnoscTowarow->PodajLiczbe(), 1);
    EXPECT_EQ(s.KolejnoscTowarow->PodajTowId(0), b);
    EXPECT_TRUE(s.ZaznaczoneTowary->GetIsEmpty());

    // Leaving without saving asks; No stays, Yes cancels, and after "Tylko zapis" the result is OK.
    Komunikaty.clear();
    Odpowiedz = TxTools::idNo;
    EXPECT_TRUE(Nacisnij("Anuluj"));
    EXPECT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].endsWith(u": Czy na pewno wyjść bez zapisu?"_s));
    EXPECT_EQ(s.PodajWynikModalny(), 0);
    Odpowiedz = TxTools::idYes;
    EXPECT_TRUE(Nacisnij("Anuluj"));
    EXPECT_EQ(s.PodajWynikModalny(), 2);
    s.Zapisano = true;
    EXPECT_TRUE(Nacisnij("Anuluj"));
    EXPECT_EQ(s.PodajWynikModalny(), 1);
}

TRELVO_NA_OBU_SILNIKACH(PrzyciskiWpisu);

} // namespace PrzyciskiHarmWpisuTest_detail
