/*
 * Checks the document list's filters for cash registers, bank accounts, option values, document
 * types, payment forms and dates. A database test inserts documents, puts a filter into a filter
 * list, sets it through a pointer it keeps, and asks the matching PodajWarunek function for a
 * condition. That function returns whether it restricts anything, and the text goes to Wlasne or
 * Repliki, which give the ids it keeps. The text is cleared before it is used for another
 * condition. Choosers and dialogs are replaced by lambdas that record what they are asked, and
 * these are unregistered before the locals they capture go away. The last test needs no database
 * and follows a date range through the settings, the dialog and the descriptions.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/WyborKas.h"
#include "framework/DmQORWDBase.h"
#include "framework/QORListaWartosciDoWyboru.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatDF.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatnosci.h"
#include "lists/QORWykLadWTle_Filtr_DokKasa.h"
#include "lists/QORWykLadWTle_Filtr_DokKontaBankowe.h"
#include "lists/QORWykLadWTle_Filtr_DokTypy.h"
#include "lists/QORWykLadWTle_Filtr_DokWielowyborOpcja.h"
#include "lists/QORWykLadWTle_Filtr_DokZakresDat.h"
#include "lists/QORWykLadWTle_Filtr_WBuforze.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"
#include "tests/lists/WykazTestowy.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

namespace
{
using V = std::vector<int>;

// Adds nothing to its base. It gives the suite a name of its own, which TEST_P and the macro for
// both engines refer to.
class FiltryDokKasyKontOpcjiTypow : public DokumentyTest
{
};

TEST_P(FiltryDokKasyKontOpcjiTypow, KasaIKontaBankoweWlasneIRepliki)
{
    // Device 1 is a cash register (Rodzaj 1) and device 2 a printer (Rodzaj 3). Document 100
    // belongs to the first, 101 to the second and 102 to neither.
    Wykonaj(QStringLiteral("insert into Kasa (KasaId, Numer, Nazwa, Rodzaj) values (1, 4, 'Kasa A', 1)"));
    Wykonaj(QStringLiteral("insert into Kasa (KasaId, Numer, Nazwa, Rodzaj) values (2, 0, 'Drukarka', 3)"));
    Dok(100, 21);
    Dok(101, 21);
    Dok(102, 21);
    Wykonaj(QStringLiteral("insert into DokKasa (DokId, KasaId) values (100, 1)"));
    Wykonaj(QStringLiteral("insert into DokKasa (DokId, KasaId) values (101, 2)"));

    TQORWykLadWTle_ListaFiltrow filtry;
    auto* kasa = new TQORWykLadWTle_Filtr_DokKasa(true, -1, false);
    filtry.Dodaj(kasa);
    EXPECT_EQ(kasa->PodajTekstWartosci(), QStringLiteral("<nie wybrano>"));
    QString w;
    // With no device in the filter and -1 as the last argument there is nothing to restrict.
    EXPECT_FALSE(PodajWarunekKasyDok(filtry, w, -1));
    kasa->UstawKasaId(1);
    // Reads the device's number and name for the description, so it has to follow the change of
    // the id: "4 Kasa A" is number 4 with its name.
    kasa->UzupelnijOpis(Baza());
    EXPECT_EQ(kasa->PodajTekstWartosci(), QStringLiteral("4 Kasa A"));
    EXPECT_TRUE(PodajWarunekKasyDok(filtry, w, -1));
    EXPECT_EQ(Wlasne(w), (V{100}));
    w.clear();
    // A device given as the last argument takes the place of the filter's own: the filter still
    // holds 1, yet the condition keeps the document of device 2.
    EXPECT_TRUE(PodajWarunekKasyDok(filtry, w, 2));
    EXPECT_EQ(Wlasne(w), (V{101}));
    // The printer filter drops a cash register at its refresh, and the register filter a printer.
    TQORWykLadWTle_Filtr_DokKasa drukarka(true, -1, true);
    drukarka.UstawKasaId(1);
    drukarka.UzupelnijOpis(Baza());
    EXPECT_EQ(drukarka.PodajKasaId(), -1);
    kasa->UstawKasaId(2);
    kasa->UzupelnijOpis(Baza());
    EXPECT_EQ(kasa->PodajKasaId(), -1);
    // A fixed register that does not exist stays, read by its id.
    TQORWykLadWTle_Filtr_DokKasa narzucona(true, 9, false);
    narzucona.UzupelnijOpis(Baza());
    EXPECT_EQ(narzucona.PodajTekstWartosci(), QStringLiteral("<id = 9>"));
    // The id came in through the constructor and is fixed, so clearing is refused.
    EXPECT_FALSE(narzucona.Wyczysc(0));
    // The chooser is asked for the filter's device kind, opened on its device with that device's activity,
    // and its answer becomes the filter's device.
    Wykonaj(QStringLiteral(
        "insert into Kasa (KasaId, Numer, Nazwa, Rodzaj, Aktywny) values (3, 5, 'Kasa stara', 1, 0)"));
    // The filter's Przygotuj and Kliknij need a list to work with, and that list needs a
    // configuration module. Both use the test's database, where device 3 has just been added as
    // inactive.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    auto wykaz = TDmQORWDBase::Utworz<TWykazTestowy>(wykazy.get(), false);
    std::vector<std::tuple<int, int, bool>> pytania;
    // `id` is a reference: on entry it holds the filter's device, on return the chosen one. The
    // lambda records the entry value first and then answers 1 whatever it was asked.
    WyborKas::UstawWybierzKase([&](TDmQORWDBase::TModul<TDmQORListaElementow>&, TDmQORWDWykazy*, int rodzaj,
                                   int& id, bool nieaktywna) {
        pytania.emplace_back(rodzaj, id, nieaktywna);
        id = 1;
        return true;
    });
    TQORWykLadWTle_Filtr_DokKasa wybierana(true, -1, false);
    wybierana.UstawKasaId(3);
    wybierana.Przygotuj(*wykaz);
    EXPECT_TRUE(wybierana.Kliknij(0, *wykaz));
    drukarka.Przygotuj(*wykaz);
    EXPECT_TRUE(drukarka.Kliknij(0, *wykaz));
    // The lambda writes to a local vector, so it must not stay registered after the test.
    WyborKas::UstawWybierzKase({});
    // The first question is for kind 1, opened on device 3, which is inactive. The second is for
    // kind 3 with no device, because the printer filter dropped register 1 at its refresh above.
    EXPECT_EQ(pytania, (std::vector<std::tuple<int, int, bool>>{{1, 3, true}, {3, -1, false}}));
    EXPECT_EQ(wybierana.PodajTekstWartosci(), QStringLiteral("4 Kasa A"));
    EXPECT_EQ(drukarka.PodajKasaId(), -1) << "a cash register is no printer";

    // Own accounts 1 and 2; shop 1's account 50 has the number of own account 1 under another id.
    Wykonaj(
        QStringLiteral("insert into KontoBankowe (KBId, Nazwa, Numer, Aktywne) values (1, 'PKO', '111', 1)"));
    // Account 2 is inactive but still counts among the own accounts: the choice of 1 alone
    // restricts, and it takes both to mean all.
    Wykonaj(
        QStringLiteral("insert into KontoBankowe (KBId, Nazwa, Numer, Aktywne) values (2, 'ING', '222', 0)"));
    Wykonaj(
        QStringLiteral("insert into SklepKontoBankowe (SklepId, SklepKBId, Numer) values (1, 50, '111')"));
    Wykonaj(QStringLiteral("insert into SklepKontoBankowe (SklepId, SklepKBId, Numer) values (1, 2, '999')"));
    Wykonaj(QStringLiteral("insert into DokKontoBankowe (DokId, KBId) values (100, 1)"));
    Wykonaj(QStringLiteral("insert into DokKontoBankowe (DokId, KBId) values (102, 2)"));
    // Replica 10 has shop account 50, whose number '111' is that of own account 1. Replica 11 has
    // shop account 2, which shares its id with own account 2 but has number '999'. Only the
    // comparison by number gives the expected replica 10.
    Replika(1, 10, 33, QStringLiteral("SklepKBId=50"));
    Replika(1, 11, 33, QStringLiteral("SklepKBId=2"));
    auto* konta = new TQORWykLadWTle_Filtr_DokKontaBankowe(false);
    filtry.Dodaj(konta);
    konta->PodajKonta().Add(1);
    konta->UzupelnijOpis(Baza());
    EXPECT_EQ(konta->PodajTekstWartosci(), QStringLiteral("PKO 111"));
    // Own documents and replicas need separate conditions, because a replica's account has to be
    // found through the shop's accounts.
    QString wl, wr;
    EXPECT_TRUE(PodajWarunekKontBankowychDok(filtry, wl, false));
    EXPECT_EQ(Wlasne(wl), (V{100}));
    EXPECT_TRUE(PodajWarunekKontBankowychDok(filtry, wr, true));
    EXPECT_EQ(Repliki(wr), (V{10}));
    // Every own account chosen restricts nothing.
    konta->PodajKonta().Add(2);
    konta->UzupelnijOpis(Baza());
    EXPECT_EQ(konta->PodajTekstWartosci(), QStringLiteral("<wszystkie>"));
    wl.clear();
    EXPECT_FALSE(PodajWarunekKontBankowychDok(filtry, wl, false));
}

TEST_P(FiltryDokKasyKontOpcjiTypow, ZbiorOpcjiOgraniczaTylkoCzesciowy)
{
    // Documents 100 to 103 get the values 0 to 3 of option 2, so each value has one document.
    for (int i = 0; i < 4; ++i)
        Dok(100 + i, 31, QStringLiteral("Opcja2=%1").arg(i));
    TQORWykLadWTle_DokFiltryStale stale;
    stale.Opcje2.Dodaj(0);
    stale.Opcje2.Dodaj(2);
    TQORWykLadWTle_ListaFiltrow filtry;
    auto* f = new TQORWykLadWTle_Filtr_DokWielowyborOpcja(true, QStringLiteral("Opcja2Test"), QString(),
                                                          QStringLiteral(" Rodzaj "), 2);
    filtry.Dodaj(f);
    // The spaces round the name given to the constructor are cut off.
    EXPECT_EQ(f->PodajNazwe(), QStringLiteral("Rodzaj"));
    // The fixed filters limit option 2 to 0 and 2; a value is offered once.
    for (int i = 0; i < 4; ++i)
        f->DodajWartosc(i, QStringLiteral("v%1").arg(i), &stale, false);
    // Value 2 is already in the list, so this entry is dropped and the text stays "v2". The list
    // holds 0 and 2, since 1 and 3 were refused by the fixed filters.
    f->DodajWartosc(2, QStringLiteral("znowu"), nullptr, false);
    EXPECT_EQ(f->PodajListe().PodajLiczbe(), 2);
    // Index 1 is a position in the list, not a value: it stands for value 2, as value 1 was never
    // taken in.
    f->PodajListe().UstawWybrana(1, true);
    EXPECT_EQ(f->PodajTekstWartosci(), QStringLiteral("v2"));
    QString w;
    EXPECT_TRUE(PodajWarunekOpcjiDok(filtry, w, false, 2));
    EXPECT_EQ(w, QStringLiteral("and   D.Opcja2 in (2)\r\n"));
    EXPECT_EQ(Wlasne(w), (V{102}));

    // Seven values all chosen, or none (which chooses all), add nothing.
    TQORWykLadWTle_ListaFiltrow siedem;
    // The number 9 is treated as option 1, which shows in the key and the identifier below. The
    // number 0 gives the same identifier, and the condition is therefore asked for option 1
    // further down.
    auto* s = new TQORWykLadWTle_Filtr_DokWielowyborOpcja(true, QStringLiteral("Opcja9Test"), QString(),
                                                          QStringLiteral("Dziewiąta"), 9);
    siedem.Dodaj(s);
    EXPECT_EQ(s->PodajKlucz(), QStringLiteral("DokOpcjaWielowybor1"));
    EXPECT_EQ(s->PodajIdentyfikator(), 10151);
    EXPECT_EQ(TQORWykLadWTle_Filtr_DokWielowyborOpcja(true, QString(), QString(), QString(), 0)
                  .PodajIdentyfikator(),
              10151);
    for (int i = 0; i < 7; ++i)
        s->DodajWartosc(i, QString::number(i), nullptr, false);
    // Nothing stored under the subkey chooses every value.
    s->OdczytajZRejestru(QString());
    EXPECT_EQ(s->PodajTekstWartosci(), QStringLiteral("Wybrano 7 z 7"));
    w.clear();
    // A choice of all seven values must leave the text untouched as well as return false, as a
    // caller would otherwise run a needless condition.
    EXPECT_FALSE(PodajWarunekOpcjiDok(siedem, w, false, 1));
    EXPECT_TRUE(w.isEmpty());

    // The choosers of the option values and of the document types offer the dialog's save button and
    // refuse an empty choice.
    TQORWykLadWTle_DokFiltryStale typy;
    typy.TypyDok.Dodaj(31);
    TQORWykLadWTle_Filtr_DokTypy t(true, QStringLiteral("TestTypy"));
    // Fills the list of types from the fixed filters, so the chooser has type 31 to offer.
    t.UstawDlaFiltrowStalych(typy);
    std::vector<std::pair<bool, int>> okna;
    // Stands in for the dialog and accepts at once, so each click below returns true. It notes
    // whether saving is offered and the mode that was asked for.
    TQORListaWartosciDoWyboru::ZarejestrujOkno(
        TQORListaWartosciDoWyboru::TOkno([&](TQORListaWartosciDoWyboru&, bool mozeZapisac, int tryb) {
            okna.emplace_back(mozeZapisac, tryb);
            return true;
        }));
    EXPECT_TRUE(s->KliknijPrzycisk(0));
    EXPECT_TRUE(t.KliknijPrzycisk(0));
    // An empty function unregisters the lambda, which holds a reference to the local vector.
    TQORListaWartosciDoWyboru::ZarejestrujOkno(TQORListaWartosciDoWyboru::TOkno());
    EXPECT_EQ(okna, (std::vector<std::pair<bool, int>>{{true, 2}, {true, 2}}));
}

TEST_P(FiltryDokKasyKontOpcjiTypow, TypyRozliczenBuforIZapisanyWybor)
{
    // Types 43 and 15 are split in two by Opcja1, and the filter offers the halves as negative
    // values: -3 is type 43 with Opcja1 = 0, -4 is type 43 with 1, and -6 is type 15 with 1.
    // Document 205 has the marked form of type 31, 10031, and 206 a type outside the first fixed
    // set.
    Dok(200, 31);
    Dok(201, 43, QStringLiteral("Opcja1=0"));
    Dok(202, 43, QStringLiteral("Opcja1=1"));
    Dok(203, 33);
    Dok(204, 15, QStringLiteral("Opcja1=1"));
    Dok(205, 10031);
    Dok(206, 5);
    TQORWykLadWTle_DokFiltryStale stale;
    stale.Wariant = 17;
    for (int t : {31, 33, 43, 15})
        stale.TypyDok.Dodaj(t);
    bool domyslny = false;
    // The call also writes `domyslny`, which is then passed to the filter's constructor.
    ASSERT_TRUE(CzyFiltrTypowDok(stale, domyslny));
    TQORWykLadWTle_ListaFiltrow filtry;
    auto* f = new TQORWykLadWTle_Filtr_DokTypy(domyslny, QStringLiteral("TestTypy"));
    // The offered types come from the fixed filters, so this must run before the list or its
    // default choice is read.
    f->UstawDlaFiltrowStalych(stale);
    filtry.Dodaj(f);
    // Payables by default: of the offered ones 31, -3 and -5.
    TMacSetOfIntegers wybrane;
    f->PodajListe().PodajWybrane(wybrane);
    EXPECT_EQ(wybrane.Values(), (V{-5, -3, 31}));
    // Sets every offered value, so it also unchooses what was chosen before. A number that is not
    // offered has no effect.
    const auto wybierz = [&](std::initializer_list<int> wartosci) {
        for (int i = 0; i < f->PodajListe().PodajLiczbe(); ++i)
            f->PodajListe().UstawWybrana(i, std::find(wartosci.begin(), wartosci.end(),
                                                      f->PodajListe().Podaj(i).Wartosc) != wartosci.end());
    };
    wybierz({31, -3});
    QString w;
    EXPECT_TRUE(PodajWarunekTypowDok(filtry, w, false, stale));
    // Type 31 is compared as it is, while -3 becomes type 43 together with its Opcja1 value.
    // Document 202 has type 43 but Opcja1 = 1, so it stays out.
    EXPECT_EQ(w, QStringLiteral("and   (\r\n D.TypDok = 31 or\r\n (D.TypDok = 43 and D.Opcja1 = 0))\r\n"));
    EXPECT_EQ(Wlasne(w), (V{200, 201}));
    // Both sides of a pair give the plain type.
    wybierz({-3, -4, -6});
    w.clear();
    EXPECT_TRUE(PodajWarunekTypowDok(filtry, w, false, stale));
    EXPECT_EQ(Wlasne(w), (V{201, 202, 204}));
    // With -3 and -4 both chosen the test of Opcja1 disappears for type 43, whose documents 201
    // and 202 are both kept.
    EXPECT_FALSE(w.contains(QStringLiteral("D.TypDok = 43 and")));

    // The choice stored per user: "Wartosc-3" chooses the debit note alone.
    {
        auto rejestr = Ustawienia::Uzytkownika();
        // The stored name is "Wartosc" followed by the value, with its minus sign where it has
        // one.
        rejestr->setValue(Ustawienia::Klucz(QStringLiteral("TestTypy")) + QStringLiteral("/Wartosc-3"), 1);
        rejestr->setValue(Ustawienia::Klucz(QStringLiteral("TestTypy")) + QStringLiteral("/Wartosc31"), 0);
    }
    // Before this call -3, -4 and -6 were chosen. The last two have nothing stored and end up
    // unchosen, so reading replaces the whole choice and does not add to it.
    f->OdczytajZRejestru(QString());
    EXPECT_EQ(f->PodajTekstWartosci(), QStringLiteral("Nota księgowa obciążeniowa"));

    // Without the filter in the list, every type it would offer counts as chosen.
    TQORWykLadWTle_DokFiltryStale bezWyboru;
    bezWyboru.Wariant = 17;
    bezWyboru.TypyDok.Dodaj(5);
    w.clear();
    // The list of filters is empty, and the fixed type 5 still has to restrict the documents, here
    // to 206.
    EXPECT_TRUE(PodajWarunekTypowDok(TQORWykLadWTle_ListaFiltrow(), w, false, bezWyboru));
    EXPECT_EQ(Wlasne(w), (V{206}));
    // The same with the filter, whose payables defaults hold no offered type: nothing is chosen, and the
    // list still keeps to the fixed types.
    TQORWykLadWTle_ListaFiltrow zPustymWyborem;
    auto* pusty = new TQORWykLadWTle_Filtr_DokTypy(true, QStringLiteral("TestTypyPuste"));
    pusty->UstawDlaFiltrowStalych(bezWyboru);
    zPustymWyborem.Dodaj(pusty);
    EXPECT_EQ(pusty->PodajTekstWartosci(), QStringLiteral("<nie wybrano>"));
    w.clear();
    // An empty choice neither lifts the restriction nor empties the list: the result is the same
    // as without the filter.
    EXPECT_TRUE(PodajWarunekTypowDok(zPustymWyborem, w, false, bezWyboru));
    EXPECT_EQ(Wlasne(w), (V{206}));

    // One type with the buffer filter choosing waiting documents compares with the marked type.
    TQORWykLadWTle_DokFiltryStale jeden;
    jeden.TypyDok.Dodaj(31);
    jeden.FiltrWBuforze = true;
    TQORWykLadWTle_ListaFiltrow zBuforem;
    auto* bufor = new TQORWykLadWTle_Filtr_WBuforze(true);
    zBuforem.Dodaj(bufor);
    // Value 1 asks for waiting documents, so type 31 is looked for as 10031: 205 is kept and 200
    // is not.
    bufor->UstawWartosc(0, 1);
    w.clear();
    EXPECT_TRUE(PodajWarunekTypowDok(zBuforem, w, false, jeden));
    EXPECT_EQ(Wlasne(w), (V{205}));
    // Value 0 goes back to the plain type. The replica condition is compared as text, where the
    // table alias is SD in place of D.
    bufor->UstawWartosc(0, 0);
    w.clear();
    EXPECT_TRUE(PodajWarunekTypowDok(zBuforem, w, true, jeden));
    EXPECT_EQ(w, QStringLiteral("and   (\r\n SD.TypDok = 31)\r\n"));
}

TEST_P(FiltryDokKasyKontOpcjiTypow, FormyPlatnosciParagonowRaportowIDokumentow)
{
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    // Receipts paid by cash, by card (kind 2, Kwota5), by cheque (kind 4, Kwota4) and by transfer (Kwota11).
    Dok(300, 21, QStringLiteral("Zaplacono=10"));
    Dok(301, 21, QStringLiteral("Zaplacono=10;Kwota5=10"));
    Dok(302, 21, QStringLiteral("Zaplacono=10;Kwota4=10"));
    Dok(303, 21, QStringLiteral("Zaplacono=10;Kwota11=10"));
    TQORWykLadWTle_ListaFiltrow filtry;
    auto* f = new TQORWykLadWTle_Filtr_DokFormyPlatDF(false, 21);
    filtry.Dodaj(f);
    QString w;
    // The filter has no kinds to choose from until WypelnijRodzaje has run, and until then it adds
    // no condition.
    EXPECT_FALSE(PodajWarunekFormPlatDFDok(filtry, w, false)); // not filled yet
    // A configuration offering only the kinds every receipt list offers.
    for (int parametr : {361, 362, 363, 364})
        wykazy->PodajParametr(parametr)->SetAsInteger(0);
    // Must follow the change of the parameters above, since they decide which kinds are offered
    // besides 0, 5 and 7.
    f->WypelnijRodzaje(wykazy.get());
    EXPECT_EQ(f->PodajOferowane().Values(), (V{0, 5, 7}));
    // Button 1 clears the filter. It is inactive while every kind is chosen and becomes active
    // once some are unchosen.
    EXPECT_FALSE(f->CzyPrzyciskAktywny(1));
    // Unchooses kinds 0 and 5, at positions 0 and 1, and leaves kind 7 alone.
    f->PodajListe().UstawWybrana(0, false);
    f->PodajListe().UstawWybrana(1, false);
    EXPECT_TRUE(f->CzyPrzyciskAktywny(1));
    EXPECT_TRUE(PodajWarunekFormPlatDFDok(filtry, w, false));
    EXPECT_EQ(w,
              QStringLiteral(
                  "and   ((D.Kwota12 + D.Kwota7 + D.Kwota5 + D.Kwota6 + D.Kwota4 + D.Kwota10 <> 0.0))\r\n"));
    // Cards and cheques have no kind of their own in this configuration, so kind 7 covers them:
    // its sum includes Kwota5, which is 10 in document 301, and Kwota4, which is 10 in 302.
    EXPECT_EQ(Wlasne(w), (V{301, 302}));
    f->PodajListe().UstawWybrana(0, true);
    w.clear();
    EXPECT_TRUE(PodajWarunekFormPlatDFDok(filtry, w, false));
    // Kind 0 brings back document 300, paid by cash. Document 303, paid by transfer, stays out
    // while kind 5 is unchosen.
    EXPECT_EQ(Wlasne(w), (V{300, 301, 302}));
    // Clearing this filter chooses every kind again, and a full choice adds no condition.
    EXPECT_TRUE(f->Wyczysc(0));
    EXPECT_EQ(f->PodajTekstWartosci(), QStringLiteral("<wszystkie>"));
    w.clear();
    EXPECT_FALSE(PodajWarunekFormPlatDFDok(filtry, w, false));

    // With the same parameters, document type 53 offers kinds 2, 3 and 4, which type 21 did not,
    // and lacks kind 5.
    TQORWykLadWTle_Filtr_DokFormyPlatDF raport(false, 53);
    raport.WypelnijRodzaje(wykazy.get());
    V rodzaje;
    for (int i = 0; i < raport.PodajListe().PodajLiczbe(); ++i)
        rodzaje.push_back(raport.PodajListe().Podaj(i).Wartosc);
    EXPECT_EQ(rodzaje, (V{0, 2, 3, 4, 7}));

    // Payment forms by code, a form of the table above the built-in ones included.
    Wykonaj(QStringLiteral("insert into FormaPlatnosci (FormaPlat, Tekst) values (5, 'Kompensata')"));
    Dok(310, 31, QStringLiteral("FormaPlat=1"));
    Dok(311, 31, QStringLiteral("FormaPlat=5"));
    Dok(312, 31, QStringLiteral("FormaPlat=2"));
    TQORWykLadWTle_ListaFiltrow formy;
    auto* fp = new TQORWykLadWTle_Filtr_DokFormyPlatnosci(false);
    formy.Dodaj(fp);
    // Reads the table of payment forms, so the form with code 5 must be inserted first. It comes
    // sixth, after five built-in ones.
    fp->WypelnijFormy(wykazy.get());
    ASSERT_EQ(fp->PodajListe().PodajLiczbe(), 6);
    // In this list the position equals the code, so positions 1 and 5 choose the forms of
    // documents 310 and 311. Document 312 has form 2 and stays out.
    for (int i = 0; i < 6; ++i)
        fp->PodajListe().UstawWybrana(i, i == 1 || i == 5);
    w.clear();
    EXPECT_TRUE(PodajWarunekFormPlatnosciDok(formy, w, false));
    EXPECT_EQ(w, QStringLiteral("and   D.FormaPlat in (1, 5)\r\n"));
    EXPECT_EQ(Wlasne(w), (V{310, 311}));
}

TEST_P(FiltryDokKasyKontOpcjiTypow, ZakresDatIPlatnosci)
{
    // The time of 10:00 matters: compared with midnight at the start of 1 March, this document
    // would fall outside a range that ends on that day.
    Dok(400, 33, QStringLiteral("Data='2024-03-01 10:00:00.000'"));
    Dok(401, 33, QStringLiteral("Data='2024-03-05 00:00:00.000'"));
    // Payment due: 402 on 2024-03-11 from its date, 403 (type 31) on 2024-03-08 from its second date.
    Dok(402, 33, QStringLiteral("Data='2024-03-04 00:00:00.000';TerminPlat=7"));
    Dok(403, 31,
        QStringLiteral("Data='2024-01-01 00:00:00.000';DataDod='2024-03-01 00:00:00.000';TerminPlat=7"));
    TQORWykLadWTle_ListaFiltrow filtry;
    auto* f = new TQORWykLadWTle_Filtr_DokZakresDat(true, QStringLiteral("Test"), 1);
    filtry.Dodaj(f);
    EXPECT_FALSE(f->CzyMoznaUsunac());
    // One bound, one line.
    f->UstawOdDo(TDateTime::EncodeDate(2024, 3, 2), TDateTime());
    QString w;
    EXPECT_TRUE(PodajWarunekDatDok(filtry, w, false, 0, Baza()));
    EXPECT_EQ(w.count(QStringLiteral("\r\n")), 1);
    // Documents 400 and 403 are dated before 2 March and drop out.
    EXPECT_EQ(Wlasne(w), (V{401, 402}));
    // The range's last day counts to its end: a document of that day's morning is in it.
    f->UstawOdDo(TDateTime::EncodeDate(2024, 3, 1), TDateTime::EncodeDate(2024, 3, 1));
    w.clear();
    EXPECT_TRUE(PodajWarunekDatDok(filtry, w, false, 0, Baza()));
    // The second date of document 403 is also 1 March, but the filter compares the first one,
    // which is in January.
    EXPECT_EQ(Wlasne(w), (V{400}));
    // A payment-due range: two branches, types 31, 32 and 15 counting from the second date.
    f->PodajZakres().JakiZakres = 7;
    // With 9 March as the limit, 403 is due on 1 March plus 7 days, 8 March, and is kept, while
    // 402 is due on 4 March plus 7 days, 11 March, and is not. Documents 400 and 401 were given no
    // payment term and are kept.
    f->PodajZakres().DataPlatnosci = TDateTime::EncodeDate(2024, 3, 9);
    EXPECT_EQ(f->PodajNazwe(), QStringLiteral("Płatne"));
    w.clear();
    EXPECT_TRUE(PodajWarunekDatDok(filtry, w, false, 0, Baza()));
    EXPECT_TRUE(w.contains(QStringLiteral("D.TypDok in (31, 32, 15)")));
    EXPECT_EQ(Wlasne(w), (V{400, 401, 403}));
    EXPECT_TRUE(f->Wyczysc(0));
    w.clear();
    EXPECT_FALSE(PodajWarunekDatDok(filtry, w, false, 0, Baza()));
    EXPECT_FALSE(f->CzyPrzyciskAktywny(1));

    // The second and third dates can be removed; a clone starts at the defaults.
    TQORWykLadWTle_Filtr_DokZakresDat dostawa(false, QStringLiteral("Test"), 2);
    EXPECT_TRUE(dostawa.CzyMoznaUsunac());
    EXPECT_EQ(dostawa.PodajKlucz(), QStringLiteral("DataDod"));
    EXPECT_EQ(PodajOpisDaty(4, true), QStringLiteral("Korakta"));
    TQORWykLadWTle_Filtr_DokZakresDat data(true, QStringLiteral("Test"), 0);
    // UstawOdDo sets a from-to range, which has JakiZakres 5 as the next test shows. The 2 found
    // in the clone is therefore the default and not a copied value.
    data.UstawOdDo(TDateTime::EncodeDate(2024, 1, 1), TDateTime::EncodeDate(2024, 2, 1));
    std::unique_ptr<TQORWykLadWTle_Filtr> klon(data.Klonuj());
    EXPECT_EQ(static_cast<TQORWykLadWTle_Filtr_DokZakresDat&>(*klon).PodajZakres().JakiZakres, 2);
}

TRELVO_NA_OBU_SILNIKACH(FiltryDokKasyKontOpcjiTypow);

// The range of a date filter is the user's, kept under the filter's own key: read from there whatever key
// the list passes, changed through the range dialog, and described by the range record.
TEST(FiltrZakresuDat, RejestrDialogIOpisy)
{
    const QString klucz = QStringLiteral("TestFiltraDat");
    const TDateTime od = TDateTime::EncodeDate(2024, 1, 1);
    const TDateTime do_ = TDateTime::EncodeDate(2024, 2, 1);
    // The range is stored by the range record itself, before the filter exists, so the filter can
    // get it only by reading.
    TQORZakresListyDokumentow zapisany(0);
    zapisany.UstawOdDo(od, do_);
    zapisany.ZapiszDoRejestru(klucz);
    // The expected texts are built with the same date formatting call, so the checks do not depend
    // on how a date is written.
    const QString tOd = TdtTools::ToString(od, TdtTools::dtfDate);
    const QString tDo = TdtTools::ToString(do_, TdtTools::dtfDate);

    TQORWykLadWTle_Filtr_DokZakresDat f(true, klucz, 1);
    // The key passed here is not the one the range was stored under. The filter must still find
    // the stored range, through the key from its constructor.
    f.OdczytajZRejestru(QStringLiteral("Wykaz/Filtry/Data"));
    EXPECT_EQ(f.PodajZakres().JakiZakres, 5);
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("od ") + tOd + QStringLiteral(" do ") + tDo);
    int pole = 0;
    quint16 skrot = 0;
    QString obrazek, opis, tekst, podpowiedz;
    bool zamykany = false, edytowalny = false;
    ASSERT_TRUE(f.PodajOpisPanelu(0, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany, edytowalny));
    // The panel shows the range in a shorter form than the full description: both dates with a
    // dash and without "od" and "do".
    EXPECT_EQ(tekst, tOd + QStringLiteral(" - ") + tDo);
    EXPECT_EQ(opis, QStringLiteral("Data"));
    EXPECT_TRUE(zamykany);

    // The chooser opens the dialog for the filter's key with its payment-due flag; its answer is the result.
    QString kluczDialogu;
    bool platnosciDialogu = false;
    bool zatwierdz = false;
    // The lambda writes a payment-due range into the record it is given and returns the current
    // value of `zatwierdz`. It holds that variable by reference, so changing it between the clicks
    // turns a refusal into an acceptance.
    TQORZakresListyDokumentow::UstawEdycje([&](TQORZakresListyDokumentow& z, const QString& k, bool p) {
        kluczDialogu = k;
        platnosciDialogu = p;
        z.JakiZakres = 7;
        z.DataPlatnosci = do_;
        return zatwierdz;
    });
    EXPECT_FALSE(f.KliknijPrzycisk(0));
    zatwierdz = true;
    EXPECT_TRUE(f.KliknijPrzycisk(0));
    // The lambda refers to local variables, so it is unregistered before they go away.
    TQORZakresListyDokumentow::UstawEdycje({});
    // The range record stores its data under this path with the filter's key at the end. Removing
    // it keeps the test from leaving a range in the user's settings.
    Ustawienia::Uzytkownika()->remove(QStringLiteral("Wykazy/ZakresListyDokumentow/") + klucz);
    EXPECT_EQ(kluczDialogu, klucz);
    EXPECT_TRUE(platnosciDialogu);
    EXPECT_EQ(f.PodajNazwe(), QStringLiteral("Płatne"));
    // A payment-due range has one limit, so the description gives only the end date.
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("do ") + tDo);

    // Button 0 opens the dialog and button 1 clears. After clearing, the range covers all
    // documents, so there is nothing left to close and button 1 goes inactive.
    EXPECT_TRUE(f.KliknijPrzycisk(1));
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("wszystkie dokumenty"));
    ASSERT_TRUE(f.PodajOpisPanelu(0, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany, edytowalny));
    EXPECT_EQ(tekst, QStringLiteral("wszystko"));
    EXPECT_FALSE(zamykany);
    EXPECT_FALSE(f.CzyPrzyciskAktywny(1));
}
} // namespace
