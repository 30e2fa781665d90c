/*
 * Tests printing, exporting and mailing from the list window, and its row menu, with the print and
 * mail modules replaced by fakes. A print item triggered in the window callback reaches
 * FalszywyWydruk, which pulls columns and rows through the callbacks the window gives it and
 * appends a TWydruk to Wydruki. The mail fake logs its calls in a similar way. Both records are
 * static, so the tests can read them after PokazOkno has returned, and SetUp has to empty them
 * before each test.
 */
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"
#include "framework/QORListaDanychKolumnyTabeli.h"
#include "framework/QORListaKolumnTabeli.h"
#include "framework/ui/PocztaWykazu.h"
#include "framework/ui/WydrukWykazu.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/lists/ui/WykazWOknieTest.h"
#include "tests/support/BazaTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace
{
// What the print module was given: the printed columns with their widths and summary fields, and each
// printed row's texts of the text fields.
struct TWydruk {
    int Cel = -1;
    int Wierszy = 0;
    QStringList Kolumny;
    QList<int> Szerokosci;
    QStringList Podsumowania;
    // Runs parallel to each entry of Wiersze: the position of a field name here is the position of
    // its text in a row.
    QStringList Pola;
    std::vector<QStringList> Wiersze;
};
std::vector<TWydruk> Wydruki;
bool EksportEmail = false;
// EksportEmail as it stood during the print. The switch is off again afterwards, so its later
// value alone could not show that it had been on.
bool EksportEmailPodczasWydruku = false;

// Plays the print module's side of the exchange: it asks for the columns, binds each field, then
// steps to each of the ile rows and reads the cells there. With ile 0 the columns are still
// recorded and Wiersze stays empty.
QString FalszywyWydruk(TDmQORWDWykazy*, const QString&, const QString&, const WydrukWykazu::TWywolania& w,
                       int ile, int cel, const QString&)
{
    TWydruk wydruk;
    wydruk.Cel = cel;
    wydruk.Wierszy = ile;
    EksportEmailPodczasWydruku = EksportEmail;
    TQORListaDanychKolumnyTabeli dane;
    TQORListaKolumnTabeli kolumny;
    w.PrzygotujKolumnyWydruku(dane, kolumny, cel);
    for (int i = 0; i < kolumny.PodajIlosc(); ++i) {
        const TQORKolumnaTabeli* k = kolumny.PodajKolumne(i);
        wydruk.Kolumny << k->TytulKolumny;
        wydruk.Szerokosci << k->Szerokosc;
        // A column without a summary adds an empty string, which keeps the three column lists
        // aligned by index.
        wydruk.Podsumowania << (k->Podsumowanie ? k->Podsumowanie->NazwaPola : QString());
    }
    for (int i = 0; i < dane.PodajIlosc(); ++i) {
        wydruk.Pola << dane.PodajDane(i)->NazwaPola;
        w.PowiazKolumneZPolem(*dane.PodajDane(i));
    }
    for (int n = 0; n < ile; ++n) {
        w.PrzejdzDoWierszaWydruku(n);
        QStringList wiersz;
        for (int i = 0; i < dane.PodajIlosc(); ++i) {
            QString tekst;
            TDateTime data;
            double liczba = 0;
            int calkowita = 0;
            // The call has separate outputs for text, date and numbers; only the text is recorded,
            // so a value given solely in another output would show up as an empty string.
            w.PodajWartoscKomorki(*dane.PodajDane(i), tekst, data, liczba, calkowita);
            wiersz << tekst;
        }
        wydruk.Wiersze.push_back(wiersz);
    }
    Wydruki.push_back(wydruk);
    // Targets from 4 up return a file path, which the mail test expects back as the attachment;
    // the lower ones return nothing to attach.
    return cel >= 4 ? QStringLiteral("/tmp/wykaz.pdf") : QString();
}

// Logs calls in order instead of mailing. The factory makes a new object at each call, so the log
// and the sending flag are static: a test can set and read them without holding the object.
struct TFalszywaPoczta : TPocztaWykazu {
    static inline QStringList Wywolania;
    static inline bool Wysyla = false;
    bool CzyWysyla() const override { return Wysyla; }
    void WstepnieFormatujWiadomosc() override { Wywolania << QStringLiteral("Formatuj"); }
    bool OdczytajKonfiguracje(bool podane) override
    {
        // A list's export reads the stored account: it gives the module no settings of its own.
        Wywolania << (podane ? QStringLiteral("Konfiguracja podana") : QStringLiteral("Konfiguracja"));
        return true;
    }
    void UstawTypDokumentu(const QString&) override {}
    void UstawTemat(const QString& t) override { Wywolania << QStringLiteral("Temat ") + t; }
    void UstawTresc(const QString&) override {}
    void UstawAdresKontrahenta(int k) override { Wywolania << QStringLiteral("Adres %1").arg(k); }
    void DodajZalacznik(const QString& p) override { Wywolania << QStringLiteral("Zalacznik ") + p; }
    void WyslijEmail() override { Wywolania << QStringLiteral("Wyslij"); }
};

// A list that permits action kinds 1 to 6 and reports restore and delete as active whatever the
// base class says. What then decides between the two in the row menu is CzyUsuniety, true for id 2
// alone.
class TWykazDrukowany : public TWykazTestowy
{
public:
    using TWykazTestowy::TWykazTestowy;
    bool CzyAkcjaDozwolona(int rodzaj, bool) override { return rodzaj >= 1 && rodzaj <= 6; }
    bool PodajOpisPrzywroc(QString& opis, bool a, bool& aktywny) override
    {
        TWykazTestowy::PodajOpisPrzywroc(opis, a, aktywny);
        aktywny = true;
        return true;
    }
    bool PodajOpisUsun(QString& opis, bool a, bool& aktywny) override
    {
        TWykazTestowy::PodajOpisUsun(opis, a, aktywny);
        aktywny = true;
        return true;
    }
    bool CzyUsuniety(int, int, int id, TQORWykLadWTle_DaneWiersza*) override { return id == 2; }
};

class WydrukOkna : public WykazWOknieTest
{
protected:
    void SetUp() override
    {
        WykazWOknieTest::SetUp();
        if (IsSkipped())
            return;
        Wydruki.clear();
        TFalszywaPoczta::Wywolania.clear();
        TFalszywaPoczta::Wysyla = false;
        // The second function is the e-mail switch; it stores the state in EksportEmail, where
        // FalszywyWydruk picks it up.
        WydrukWykazu::Zarejestruj(&FalszywyWydruk, [](TDmQORWDWykazy*, bool e) { EksportEmail = e; });
        TPocztaWykazu::UstawFabryke([](TDmQORWDWykazy*) { return std::make_unique<TFalszywaPoczta>(); });
    }
    void TearDown() override
    {
        // Takes the fake mail factory back out so that it does not serve later fixtures.
        TPocztaWykazu::UstawFabryke({});
        BazaTest::TearDown();
    }
    TDmQORWDBase::TModul<TWykazDrukowany> Lista(int ile)
    {
        return WykazWOknieTest::Lista<TWykazDrukowany>(ile);
    }
};

// Choose-many export with 3 of 10 rows marked: Yes gives the three, No all ten, Cancel nothing; an empty list
// is exported only on Yes to its question.
TEST_P(WydrukOkna, WyborWierszyDoEksportu)
{
    auto lista = Lista(10);
    lista->PodajDzialanieOkna().UstawWyborWielu();
    // The answers are used up in order, one for each of the three export triggers below.
    OknaTestowe::TOdpowiedzi odpowiedzi({TxTools::idYes, TxTools::idNo, TxTools::idCancel});
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        // Rows count from 0 and ids from 1, so rows 1, 4 and 7 are ids 2, 5 and 8; the second
        // exported row is therefore N5.
        for (int w : {1, 4, 7})
            lista->ZaznaczJeden(w);
        for (int i = 0; i < 3; ++i)
            o.PMIDrukujDoExcel->trigger();
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
    ASSERT_EQ(odpowiedzi.Pytania.size(), 3u);
    EXPECT_EQ(
        odpowiedzi.Pytania[0].Tekst,
        QStringLiteral("Lista zawiera elementów: 10\r\nZaznaczono elementów: 3. Czy eksportować tylko "
                       "zaznaczone?\r\n[tak] - eksportować tylko zaznaczone\r\n[nie] - eksportować całą "
                       "listę\r\n[anuluj] - rezygnacja\r\n"));
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, QStringLiteral("Eksport listy"));
    // Three questions but two prints: Cancel left no record.
    ASSERT_EQ(Wydruki.size(), 2u);
    EXPECT_EQ(Wydruki[0].Cel, 1);
    EXPECT_EQ(Wydruki[0].Wierszy, 3);
    ASSERT_EQ(Wydruki[0].Wiersze.size(), 3u);
    EXPECT_EQ(Wydruki[0].Wiersze[1][Wydruki[0].Pola.indexOf(QStringLiteral("Nazwa"))], QStringLiteral("N5"));
    EXPECT_EQ(Wydruki[1].Wierszy, 10);

    auto pusta = Lista(1);
    // Emptied after the list is created and before its window opens, so the index loads with no
    // rows.
    Baza().ExecSQL(QStringLiteral("delete from WykTest"));
    OknaTestowe::TOdpowiedzi nie({TxTools::idNo, TxTools::idYes});
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        o.PMIDrukujNaDrukarce->trigger();
        o.PMIDrukujNaDrukarce->trigger();
        o.UstawWynikModalny(2);
    });
    pusta->PokazOkno();
    ASSERT_EQ(nie.Pytania.size(), 2u);
    EXPECT_EQ(nie.Pytania[0].Tekst, QStringLiteral("Lista jest pusta. Czy drukować?"));
    EXPECT_EQ(nie.Pytania[0].Flagi, 292);
    ASSERT_EQ(Wydruki.size(), 3u);
    EXPECT_EQ(Wydruki[2].Cel, 0);
    EXPECT_EQ(Wydruki[2].Wierszy, 0);
}

// Hidden columns stay out of the print and its width; the visible ones share the width in percent; with
// summaries each summed column carries its "_Podsumowanie" field, whose text is the summary row's.
TEST_P(WydrukOkna, KolumnySzerokosciIPodsumowania)
{
    auto lista = Lista(20);
    lista->Podsumowania = true;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        // A print is refused while summaries are pending, so the test waits until the total is
        // there before triggering one.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !lista->CzyCzekaNaPodsumowania() &&
                       !lista->PodajTekstPodsumowania(TWykazTestowy::KolKwota).isEmpty();
            },
            10000));
        TMSections& s = o.HdTabela->GetSections();
        s.Find(QStringLiteral("Id"))->SetVisible(false);
        s.Find(QStringLiteral("Nazwa"))->SetWidth(300);
        s.Find(QStringLiteral("Kwota"))->SetWidth(100);
        o.PMIDrukujDoPliku->trigger();
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
    ASSERT_EQ(Wydruki.size(), 1u);
    const TWydruk& w = Wydruki[0];
    EXPECT_EQ(w.Kolumny, (QStringList{QStringLiteral("Nazwa"), QStringLiteral("Kwota")}));
    // With Id hidden the visible widths add up to 300 + 100 = 400, which makes 75 and 25 percent.
    EXPECT_EQ(w.Szerokosci, (QList<int>{75, 25}));
    EXPECT_EQ(w.Podsumowania, (QStringList{QString(), QStringLiteral("Kwota_Podsumowanie")}));
    const int p = w.Pola.indexOf(QStringLiteral("Kwota_Podsumowanie"));
    ASSERT_GE(p, 0);
    // The sum of 1 to 20; the summary field reads this total already at the first row.
    EXPECT_EQ(w.Wiersze[0][p], QStringLiteral("210"));
}

// The e-mail kinds export with the print module's e-mail switch on and mail the file written; while the mail
// goes out the window refuses to close.
TEST_P(WydrukOkna, EksportNaEmailIZamykanie)
{
    auto lista = Lista(5);
    OknaTestowe::TOdpowiedzi odpowiedzi;
    bool otwarte = false;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        o.PMIDrukujEksportPdfNaEmail->trigger();
        // While the fake claims to be sending, the first closing attempt must leave the window
        // open; with the flag cleared, the second one gets through and lets PokazOkno return.
        TFalszywaPoczta::Wysyla = true;
        o.UstawWynikModalny(2);
        otwarte = o.isVisible();
        TFalszywaPoczta::Wysyla = false;
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
    EXPECT_TRUE(otwarte);
    ASSERT_EQ(Wydruki.size(), 1u);
    EXPECT_EQ(Wydruki[0].Cel, 4);
    EXPECT_TRUE(EksportEmailPodczasWydruku);
    EXPECT_FALSE(EksportEmail);
    EXPECT_EQ(TFalszywaPoczta::Wywolania,
              (QStringList{QStringLiteral("Formatuj"), QStringLiteral("Konfiguracja"),
                           QStringLiteral("Temat Wykaz"), QStringLiteral("Adres -1"),
                           QStringLiteral("Zalacznik /tmp/wykaz.pdf"), QStringLiteral("Wyslij")}));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              QStringLiteral("Aktywne okno wysyłania wiadomości Email, zamknij okno wiadomości."));
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, QStringLiteral("Uwaga"));
}

// The row menu: restore on a deleted row, delete on another, nothing for a row but add below the last one,
// and copying a cell's text.
TEST_P(WydrukOkna, MenuWiersza)
{
    auto lista = Lista(5);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        // Cell texts arrive after the index, so without this wait the copy below could pick up an
        // empty text.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !lista->PodajTekst(1, TWykazTestowy::KolNazwa).isEmpty(); }, 5000));
        // Row 1 holds id 2, the one the list reports as deleted.
        o.PokazMenuPodreczne(1, TWykazTestowy::KolNazwa, QPoint());
        EXPECT_TRUE(o.PMIPrzywroc->isEnabled());
        EXPECT_FALSE(o.PMIUsun->isEnabled());
        EXPECT_TRUE(o.PMIKopiujTekstKomorki->isEnabled());
        o.PMIKopiujTekstKomorki->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("N2"));
        // Row 3 holds id 4, which is not deleted, so the two items swap states.
        o.PokazMenuPodreczne(3, TWykazTestowy::KolNazwa, QPoint());
        EXPECT_FALSE(o.PMIPrzywroc->isEnabled());
        EXPECT_TRUE(o.PMIUsun->isEnabled());
        o.PokazMenuPodreczne(-1, TWykazTestowy::KolNazwa, QPoint());
        EXPECT_FALSE(o.PMIUsun->isEnabled());
        EXPECT_FALSE(o.PMIKopiujTekstKomorki->isEnabled());
        EXPECT_FALSE(o.PMIDodaj->isVisible());
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
}

// While the summaries are still being computed the print button is disabled and a print asked for anyway
// does nothing; once they are in, it prints.
TEST_P(WydrukOkna, WydrukCzekaNaPodsumowania)
{
    auto lista = Lista(20);
    lista->Podsumowania = true;
    // The delay keeps the summaries pending after the index is complete, which gives the checks
    // below time to see the disabled state.
    lista->OpoznieniePodsumowan = 1500;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Kompletny(o));
        ASSERT_TRUE(lista->CzyCzekaNaPodsumowania());
        o.UstawStanKontrolek();
        EXPECT_FALSE(o.PodajStatBar()->FindButton(QStringLiteral("Drukuj"))->GetEnabled());
        // Called directly, past the disabled button, to show that the method itself holds back.
        o.DrukujLubEksportuj(2);
        EXPECT_TRUE(Wydruki.empty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lista->CzyCzekaNaPodsumowania(); }, 10000));
        o.UstawStanKontrolek();
        EXPECT_TRUE(o.PodajStatBar()->FindButton(QStringLiteral("Drukuj"))->GetEnabled());
        o.DrukujLubEksportuj(2);
        EXPECT_EQ(Wydruki.size(), 1u);
        o.UstawWynikModalny(2);
    });
    lista->PokazOkno();
}

TRELVO_NA_OBU_SILNIKACH(WydrukOkna);
} // namespace
