/*
 * Checks the list windows of currencies, countries, banks, bank accounts and contractor
 * parameters, and the edit windows of a currency and a country, against a database. A test creates
 * a list module and hands it to a window, which keeps a plain pointer to it, so the module is
 * declared first and outlives the window. The tests of filters, rights and rates open the window
 * through Okno and call its actions; those of button texts and column titles mostly check windows
 * that were only constructed. Odpowiadaj sets the answer to message boxes and collects the
 * questions in Pytania.
 */
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/DmQORListaKthParam.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/ui/FmQORFormularzKraju.h"
#include "contractors/ui/FmQORFormularzWaluty.h"
#include "contractors/ui/FmQORWykazBankow.h"
#include "contractors/ui/FmQORWykazKontBankowych.h"
#include "contractors/ui/FmQORWykazKrajow.h"
#include "contractors/ui/FmQORWykazKthParam.h"
#include "contractors/ui/FmQORWykazWalut.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/WalutaTest.h"
#include "tests/framework/TestLiczb.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class WykazyWalutIKrajowTest : public WalutaBazaTest
{
protected:
    void TearDown() override
    {
        // The handler set by Odpowiadaj captures this fixture, so it is taken out before the
        // fixture goes.
        TxTools::UstawObslugeMsgBox({});
        WalutaBazaTest::TearDown();
    }
    // Takes a window from construction to the state in which its buttons can be checked: prepared,
    // shown, active, grid focused, control states worked out last. The mode shows in the title, as
    // in "Wybierz waluty" for choosing and "Waluty" for browsing. The list must outlive the
    // returned window.
    template <class TOkno> std::unique_ptr<TOkno> Okno(TDmQORListaElementow& lista, int tryb)
    {
        auto okno = std::make_unique<TOkno>(nullptr, &lista, tryb);
        okno->Przygotuj(true);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        okno->GrDane->setFocus();
        okno->UstawStanKontrolek();
        return okno;
    }
    static TMStatusButton& Przycisk(TFmQORWykazZwykly& okno, const char* nazwa)
    {
        return okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }
    // The answer to every question, and the questions asked.
    void Odpowiadaj(int odpowiedz)
    {
        // Each entry reads "title: text [flags]", so one comparison covers all three. A later call
        // changes the answer but keeps the questions gathered so far.
        TxTools::UstawObslugeMsgBox([this, odpowiedz](const QString& tekst, const QString& tytul, int flagi) {
            Pytania << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return odpowiedz;
        });
    }
    // Saves through the country module instead of plain SQL. The value Zapisz returns serves the
    // tests as the new KrajId.
    int DodajKraj(const QString& kod, int walId, bool aktywny = true)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, Wykazy());
        k->UstawKod(kod);
        k->UstawNazwa(kod + u" kraj"_s);
        k->UstawWalId(walId);
        k->UstawAktywny(aktywny);
        return k->Zapisz();
    }
    // Not emptied between calls of Odpowiadaj, so a test that asks twice looks at the last entry.
    QStringList Pytania;
};

TRELVO_NA_OBU_SILNIKACH(WykazyWalutIKrajowTest);

TEST_P(WykazyWalutIKrajowTest, CountryWindowFiltersByStatusAndAsksBeforeDeleting)
{
    const int pln = Dodaj(u"PLN"_s);
    const int pl = DodajKraj(u"PL"_s, pln);
    DodajKraj(u"DE"_s, pln);
    const int xx = DodajKraj(u"XX"_s, pln, false);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, Wykazy());
    auto okno = Okno<TFmQORWykazKrajow>(*lista, TDmQORListaElementow::TrybWyboruJednego);
    // Three countries exist, but the window opens on the active ones and leaves out XX.
    EXPECT_EQ(okno->windowTitle(), u"Wybierz kraj / znaleziono: 2"_s);
    auto* cb = okno->findChild<QComboBox*>(u"CbFiltrAktywni"_s);
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->currentText(), u"aktywne"_s);
    EXPECT_EQ(okno->findChild<QLabel*>(u"LblFiltrAktywni1"_s)->text(), u"F6"_s);

    // Choosing the entry is followed by AkceptujKontrolke, which stands for the user confirming
    // the control. Index 1 becomes FiltrAktywne 1 and leaves only the inactive XX.
    cb->setCurrentIndex(1);
    okno->AkceptujKontrolke(cb);
    EXPECT_EQ(lista->FiltrAktywne, 1);
    ASSERT_EQ(lista->PodajIlosc(), 1);
    EXPECT_EQ(lista->PodajId(), xx);
    EXPECT_TRUE(okno->CzyMoznaPrzywrocic());

    // The answer 7 declines: PrzywrocElement returns false and Aktywny stays 0 in the table.
    Odpowiadaj(7);
    EXPECT_FALSE(okno->PrzywrocElement());
    EXPECT_EQ(Liczba(u"select Aktywny from Kraj where KrajId = :Id"_s, {{u"Id"_s, xx}}), 0);
    EXPECT_EQ(Pytania, QStringList{u"Kraje: Czy na pewno chcesz przywrócić ten kraj? [292]"_s});

    // A country a contractor uses is refused after the question.
    cb->setCurrentIndex(0);
    okno->AkceptujKontrolke(cb);
    ASSERT_TRUE(lista->ZnajdzElement(pl, -1));
    auto kontrahent = Nowy();
    kontrahent->UstawNazwa(u"Firma"_s);
    kontrahent->UstawKontrKrajId(pl);
    kontrahent->Zapisz();
    Odpowiadaj(6);
    // The answer 6 accepts, so the deletion goes on until it fails with code 2962.
    EXPECT_EQ(TestLiczb::KodBledu([&] { okno->UsunElement(); }), 2962);
    EXPECT_EQ(Pytania.last(), u"Kraje: Czy na pewno chcesz usunąć ten kraj (z listy, oczywiście)? [292]"_s);
}

TEST_P(WykazyWalutIKrajowTest, CountryWindowWithoutRightOrEditableFlagOnlyBrowses)
{
    const int pln = Dodaj(u"PLN"_s);
    DodajKraj(u"PL"_s, pln);
    // The right without the editable flag, then the flag without the right: either one missing is
    // enough to block adding and deleting.
    for (const auto& [prawa, edytowalny] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(prawa);
        TDmQORWDWykazy* wykazy = prawa ? ZPrawami({1}) : ZPrawami({});
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, wykazy, edytowalny);
        // Set before the window is built, so that the window finds it in place.
        lista->FiltrAktywneDostepny = edytowalny;
        auto okno = Okno<TFmQORWykazKrajow>(*lista, TDmQORListaElementow::TrybPrzegladania);
        EXPECT_FALSE(okno->CzyMoznaDodac());
        EXPECT_FALSE(okno->CzyMoznaUsunac());
        EXPECT_FALSE(Przycisk(*okno, "Ins").GetEnabled());
        // The status filter follows its own flag and not the right: in the second case it is
        // enabled although nothing may be added.
        EXPECT_EQ(okno->findChild<QComboBox*>(u"CbFiltrAktywni"_s)->isEnabled(), edytowalny);
        EXPECT_EQ(Przycisk(*okno, "FiltrAktywne").GetEnabled(), edytowalny);
    }
}

TEST_P(WykazyWalutIKrajowTest, CurrencyWindowShowsRatesAndOffersRestoringOnADeletedRow)
{
    const int pln = Dodaj(u"PLN"_s, u"Złoty"_s, true);
    // The dollar starts as a deleted currency; the restoring below brings it back.
    const int usd = Dodaj(u"USD"_s, u"Dolar"_s, false, false);
    Baza().ExecSQL(u"update Waluta set Kurs = 4.25, KursZak = null, UkrycNaKasie = 1 where WalId = :Id"_s,
                   {{u"Id"_s, usd}});
    auto lista = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, Wykazy());
    // With 2 the list takes active and deleted currencies alike, so the dollar is among the rows.
    lista->FiltrAktywne = 2;
    auto okno = Okno<TFmQORWykazWalut>(*lista, TDmQORListaElementow::TrybWyboruWielu);
    // The euro came with the first load.
    EXPECT_EQ(okno->windowTitle(), u"Wybierz waluty / znaleziono: 3"_s);
    ZachowajZdjecie(*okno, u"waluty_wykaz"_s);
    EXPECT_EQ(okno->findChild<QComboBox*>(u"CbFiltrAktywne"_s)->currentText(), u"wszystkie"_s);
    ASSERT_TRUE(lista->ZnajdzElement(usd, -1));
    // The cells show rates with four decimals, an empty cell for no rate, and Tak / Nie for the till.
    TKMQuery& pola = *lista->Query;
    EXPECT_EQ(pola.FieldByName(u"Kurs"_s).GetDisplayText(), FormatujKurs(true, Currency::FromDouble(4.25)));
    // 4.25 has to end in 2500. Checking only the end leaves the decimal separator out of it.
    EXPECT_TRUE(pola.FieldByName(u"Kurs"_s).GetDisplayText().endsWith(u"2500"_s));
    EXPECT_EQ(pola.FieldByName(u"KursZak"_s).GetDisplayText(), QString());
    EXPECT_EQ(pola.FieldByName(u"UkrycNaKasie"_s).GetDisplayText(), u"Tak"_s);
    ASSERT_TRUE(lista->ZnajdzElement(pln, -1));
    EXPECT_EQ(pola.FieldByName(u"UkrycNaKasie"_s).GetDisplayText(), u"Nie"_s);
    // Back to the dollar, since the checks that follow concern the current row.
    ASSERT_TRUE(lista->ZnajdzElement(usd, -1));
    // A deleted row cannot be deleted again, only restored, and its picture carries the overlay
    // for deleted elements.
    EXPECT_FALSE(okno->CzyMoznaUsunac());
    EXPECT_TRUE(okno->CzyMoznaPrzywrocic());
    QString obrazek, nakladka;
    EXPECT_TRUE(okno->PodajObrazekWiersza(obrazek, nakladka, 0));
    EXPECT_EQ(nakladka, u"ElementUsuniety"_s);
    Odpowiadaj(6);
    EXPECT_TRUE(okno->PrzywrocElement());
    EXPECT_EQ(Pytania, QStringList{u"Waluty: Czy na pewno przywrócić tę walutę? [292]"_s});
    EXPECT_EQ(Liczba(u"select Aktywny from Waluta where WalId = :Id"_s, {{u"Id"_s, usd}}), 1);

    // Right 42 alone opens the list, but adding and deleting stay disabled.
    auto bezPrawa = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, ZPrawami({42}));
    auto tylkoKursy = Okno<TFmQORWykazWalut>(*bezPrawa, TDmQORListaElementow::TrybPrzegladania);
    // The dollar is active again by now, so three are found whether the filter takes active rows
    // or all of them.
    EXPECT_EQ(tylkoKursy->windowTitle(), u"Waluty / znaleziono: 3"_s);
    EXPECT_FALSE(Przycisk(*tylkoKursy, "Ins").GetEnabled());
    EXPECT_FALSE(Przycisk(*tylkoKursy, "Del").GetEnabled());
}

// A rate another program stored past every amount (a 17-digit number in SQLite, NaN in PostgreSQL's numeric)
// leaves the currency list readable, the euro's included, whose rate the list's load looks at: that cell says
// it cannot be shown, the other currencies show, and the euro rate of the configuration stays as it was.
TEST_P(WykazyWalutIKrajowTest, ARatePastTheAmountsRangeShowsAsSuchAndTheRestOfTheListShows)
{
    const int pln = Dodaj(u"PLN"_s, u"Złoty"_s, true);
    // Added here by hand, so the load brings no further euro and the list has two rows, not three.
    const int eur = Dodaj(u"EUR"_s, u"Euro"_s);
    Baza().ZapiszWartoscKonfiguracji(u"KursyWalut"_s, u"EURO"_s, u"4.3"_s);
    // Put into the statement as text and not bound as a parameter, which is why NaN brings its own
    // quotes.
    const QString obcy = GetParam() == TSilnikBazy::SQLite ? u"1e16"_s : u"'NaN'"_s;
    for (const char* kolumna : {"Kurs", "KursZak"}) {
        SCOPED_TRACE(kolumna);
        // Both rates are set back to ordinary values first, so in each pass only the column under
        // test is out of range.
        Baza().ExecSQL(u"update Waluta set Kurs = 4.3, KursZak = 4.2 where WalId = :Id"_s, {{u"Id"_s, eur}});
        Baza().ExecSQL(
            u"update Waluta set %1 = %2 where WalId = :Id"_s.arg(QString::fromLatin1(kolumna), obcy),
            {{u"Id"_s, eur}});
        auto lista = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, Wykazy());
        lista->FiltrAktywne = 2;
        // Set before the window opens, so that a message box raised while loading is recorded and
        // fails the assertion below instead of waiting for an answer.
        Odpowiadaj(1);
        auto okno = Okno<TFmQORWykazWalut>(*lista, TDmQORListaElementow::TrybPrzegladania);
        ASSERT_TRUE(Pytania.isEmpty()) << Pytania.join(u'\n').toStdString();
        ASSERT_EQ(lista->PodajIlosc(), 2);
        ASSERT_TRUE(lista->ZnajdzElement(eur, -1));
        EXPECT_EQ(lista->Query->FieldByName(QString::fromLatin1(kolumna)).GetDisplayText(),
                  TLiczbaPozaZakresem::Napis());
        // Moving on to the złoty shows that the bad cell does not stop the reading of other rows.
        ASSERT_TRUE(lista->ZnajdzElement(pln, -1));
        EXPECT_EQ(lista->PodajNazwa(), u"Złoty"_s);
        // A missing entry becomes an empty text and fails the comparison, just as a changed rate
        // would.
        EXPECT_EQ(Baza().WczytajWartoscKonfiguracji(u"KursyWalut"_s, u"EURO"_s).value_or(QString()),
                  u"4.3"_s);
        ZachowajZdjecie(*okno, u"waluty_kurs_poza_zakresem_"_s + QString::fromLatin1(kolumna));
    }
}

// The forms' order of the buttons, the context button's text by window, and each window's own translation
// ids.
TEST_P(WykazyWalutIKrajowTest, StatusBarsFollowTheFormsAndTranslateUnderTheirOwnSections)
{
    // Each line holds a section, an id and a text, parted by tabs. The last letter of a text tells
    // which window it belongs to, so a text taken from another window's section shows up at once.
    // The object comes before the windows, because they take their texts when they are built.
    TJezykTestowy jezyk("QorWyDok_FQorWyWa\tStatBarButtons1Text_00013\tKontekst W\n"
                        "QorWyDok_FQorWyWa\tStatBarButtons1Text_00014\tKolumny W\n"
                        "QorWyDok_FQorWyWa\tStatBarButtonsKontekstText\tKolumna W\n"
                        "QorWyDok_FQorWyKr\tStatBarButtonsOKText_00001\tOK K\n"
                        "QorWyDok_FQorWyKr\tStatBarButtonsKontekstText_00001\tKontekst K\n"
                        "QorWyDok_FQorWyBa\tStatBarButtonsDrukujText\tDruk B\n"
                        "QorWyDok_FQorWyBa\tStatBarButtonsKontekstText_00001\tKolumna B\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    auto waluty = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, Wykazy());
    auto kraje = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, Wykazy());
    auto banki = TDmQORWDBase::Utworz<TDmQORListaBankow>(nullptr, Wykazy());
    // Picks out only the buttons whose order is compared. The prefix matches both Kontekst and
    // KontekstKol.
    const auto kolejnosc = [](TFmQORWykazZwykly& okno) {
        QStringList nazwy;
        const TMStatusButtonBar& bar = *okno.PodajStatBar();
        for (int i = 0; i < bar.GetCount(); ++i)
            if (const QString n = bar.GetButton(i)->GetName();
                n == u"Del"_s || n == u"Szczegoly"_s || n == u"Odswiez"_s || n.startsWith(u"Kontekst"_s) ||
                n == u"Kolumny"_s)
                nazwy << n;
        return nazwy;
    };
    const QStringList forma{u"Del"_s,      u"Szczegoly"_s,   u"Odswiez"_s,
                            u"Kontekst"_s, u"KontekstKol"_s, u"Kolumny"_s};
    // Goes in step with teksty by index: currencies, countries, banks. A window added here needs
    // its row there at the same place.
    const std::unique_ptr<TFmQORWykazZwykly> okna[] = {
        std::make_unique<TFmQORWykazWalut>(nullptr, waluty.get(), 0),
        std::make_unique<TFmQORWykazKrajow>(nullptr, kraje.get(), 0),
        std::make_unique<TFmQORWykazBankow>(nullptr, banki.get(), 0)};
    // The same id can mean different buttons: StatBarButtonsKontekstText_00001 is Kontekst in the
    // country window but KontekstKol in the bank window. Where the translation above has no line
    // for a button, the plain "Kontekst" is expected. Each row needs its three entries, as a
    // shorter one would be filled up with null names.
    const struct {
        const char* Przycisk;
        const char* Tekst;
    } teksty[][3] = {
        {{"Kontekst", "Kontekst W"}, {"Kolumny", "Kolumny W"}, {"KontekstKol", "Kolumna W"}},
        {{"Kontekst", "Kontekst K"}, {"OK", "OK K"}, {"KontekstKol", "Kontekst"}},
        {{"Kontekst", "Kontekst"}, {"Drukuj", "Druk B"}, {"KontekstKol", "Kolumna B"}},
    };
    for (size_t i = 0; i < std::size(okna); ++i) {
        SCOPED_TRACE(okna[i]->objectName().toStdString());
        EXPECT_EQ(kolejnosc(*okna[i]), forma);
        for (const auto& t : teksty[i])
            EXPECT_EQ(Przycisk(*okna[i], t.Przycisk).GetText(), QString::fromUtf8(t.Tekst)) << t.Przycisk;
    }
}

// Untranslated, the context button names what the currency list searches; the other lists call it plainly.
TEST_P(WykazyWalutIKrajowTest, ContextButtonsReadAsTheirFormsWithoutATranslation)
{
    auto waluty = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, Wykazy());
    auto kraje = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, Wykazy());
    auto banki = TDmQORWDBase::Utworz<TDmQORListaBankow>(nullptr, Wykazy());
    auto konta = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, Wykazy());
    // Each case owns its window but not its list. The lists are declared earlier, so they are
    // destroyed after the windows.
    const struct {
        std::unique_ptr<TFmQORWykazZwykly> Okno;
        const char* Kontekst;
    } przypadki[] = {
        {std::make_unique<TFmQORWykazWalut>(nullptr, waluty.get(), 0), "Kontekst - nazwa"},
        {std::make_unique<TFmQORWykazKrajow>(nullptr, kraje.get(), 0), "Kontekst"},
        {std::make_unique<TFmQORWykazBankow>(nullptr, banki.get(), 0), "Kontekst"},
        {std::make_unique<TFmQORWykazKontBankowych>(nullptr, konta.get(), 0), "Kontekst"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Okno->objectName().toStdString());
        // The windows are neither prepared nor shown; the texts must be in place after
        // construction alone.
        EXPECT_EQ(Przycisk(*p.Okno, "Kontekst").GetText(), QString::fromUtf8(p.Kontekst));
        EXPECT_EQ(Przycisk(*p.Okno, "KontekstKol").GetText(), u"Kontekst"_s);
    }
}

// These dictionaries' lists and the grids of their edit windows centre every column title over its cells,
// whatever side the cells keep.
TEST_P(WykazyWalutIKrajowTest, ColumnTitlesStandCentredOverCellsThatKeepTheirSide)
{
    // The assertions inside return only from this lambda, so a failure in one header does not keep
    // the other windows from being checked.
    const auto tytulyNaSrodku = [](TMHeader& naglowek, const char* kolumnaZPrawej) {
        const TMSections& sekcje = naglowek.GetSections();
        ASSERT_GT(sekcje.GetCount(), 0);
        for (int i = 0; i < sekcje.GetCount(); ++i) {
            // Titles are read through the header's model, the way the view asks for them. The
            // value also carries vertical flags, so the mask leaves just the horizontal part.
            const int tytul = naglowek.model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
            EXPECT_EQ(tytul & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
                << sekcje.GetItem(i)->GetName().toStdString();
        }
        // The section's own alignment is that of the cells. A column known to stand on the right
        // shows that centring the titles did not move them.
        const TMSection* prawa = sekcje.Find(QString::fromLatin1(kolumnaZPrawej));
        ASSERT_NE(prawa, nullptr);
        EXPECT_EQ(prawa->GetAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    };
    auto waluty = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, Wykazy());
    auto kraje = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, Wykazy());
    auto banki = TDmQORWDBase::Utworz<TDmQORListaBankow>(nullptr, Wykazy());
    auto konta = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, Wykazy());
    auto parametry = TDmQORWDBase::Utworz<TDmQORListaKthParam>(nullptr, false, 0, Wykazy());
    // Pairs each window with one of its right-aligned columns; the name must exist in that
    // window's header, or Find gives null and the check fails.
    const struct {
        std::unique_ptr<TFmQORWykazZwykly> Okno;
        const char* KolumnaZPrawej;
    } przypadki[] = {
        {std::make_unique<TFmQORWykazWalut>(nullptr, waluty.get(), 0), "Kurs"},
        {std::make_unique<TFmQORWykazKrajow>(nullptr, kraje.get(), 0), "KrajId"},
        {std::make_unique<TFmQORWykazBankow>(nullptr, banki.get(), 0), "BankId"},
        {std::make_unique<TFmQORWykazKontBankowych>(nullptr, konta.get(), 0), "KBId"},
        {std::make_unique<TFmQORWykazKthParam>(nullptr, parametry.get(), 0), "Kolejnosc"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Okno->objectName().toStdString());
        ASSERT_GT(p.Okno->Header->GetSections().GetCount(), 2);
        tytulyNaSrodku(*p.Okno->Header, p.KolumnaZPrawej);
        // A picture for a look by eye, only when asked for.
        if (!qEnvironmentVariableIsEmpty("TRELVO_ZDJECIA_WYKAZOW")) {
            // Preparing and showing are needed just for the picture, as the checks above work on a
            // window that was only built. The variable holds the folder, which must already exist:
            // save does not create it, and its result is not looked at.
            p.Okno->Przygotuj(true);
            p.Okno->show();
            p.Okno->grab().save(qEnvironmentVariable("TRELVO_ZDJECIA_WYKAZOW") + u'/' + p.Okno->objectName() +
                                u".png"_s);
        }
    }

    auto waluta = TDmQORWDBase::Utworz<TDmQORWaluta>(nullptr, Wykazy());
    auto kraj = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, Wykazy(), true);
    // Both edit windows come after the modules they point to, so they are destroyed first.
    TFmQORFormularzWaluty oknoWaluty(nullptr, waluta.get());
    TFmQORFormularzKraju oknoKraju(nullptr, kraj.get());
    {
        // The braces end the trace with its own check, so a failure in HdStawki is not reported
        // under HdCeny as well.
        SCOPED_TRACE("HdCeny");
        tytulyNaSrodku(*oknoWaluty.HdCeny, "Kurs");
    }
    {
        SCOPED_TRACE("HdStawki");
        tytulyNaSrodku(*oknoKraju.HdStawki, "Stawka");
    }
    if (!qEnvironmentVariableIsEmpty("TRELVO_ZDJECIA_WYKAZOW"))
        for (QWidget* okno : std::initializer_list<QWidget*>{&oknoWaluty, &oknoKraju}) {
            okno->show();
            okno->grab().save(qEnvironmentVariable("TRELVO_ZDJECIA_WYKAZOW") + u'/' + okno->objectName() +
                              u".png"_s);
        }
}

} // namespace
