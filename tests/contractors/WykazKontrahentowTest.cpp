/*
 * Exercises the contractor list window against an SQLite database that is filled afresh for the
 * tests. A test first builds a list of some kind with Lista(), adjusts the list's fields, then
 * calls Otworz() to put a real window on it, and finally clicks buttons or ticks boxes and
 * compares titles, rows, stored settings and database contents. Message boxes go to a hook that
 * records them in Pytania and answers from Odpowiedzi, so nothing waits for a user. Modal dialogs
 * are driven by zero-delay timers queued before the call that blocks. Several hooks and
 * registrations are process-wide, so they are put back at the end of a test or in TearDown().
 */
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/SlownikiKonfiguracjiKontrahentow.h"
#include "contractors/ui/FmQORFiltrKthParam.h"
#include "contractors/ui/FmQORFiltrTypyPodatnika.h"
#include "contractors/ui/FmQORWykazKontrahentow.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ImportXls.h"
#include "framework/OknoWykazu.h"
#include "framework/QORWDError.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/framework/OknaTestowe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

// The window works on a raw pointer to the list and the list on a database connection, so the
// teardown order is always window, list, then connection. The helpers act on the current FLista
// and Okno, and references taken from an earlier Lista() or Otworz() die when these are replaced.
class WykazKontrahentowTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        // The base fixture may skip the test, for instance when it has no database to work on. The
        // rest of the set-up would then have nothing to write to.
        if (IsSkipped())
            return;
        // Stored window settings and the options held in memory both outlive a window, so both are
        // cleared. Otherwise a box unticked in one test would start unticked in the next.
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        UstawieniaWykazow::Opcje() = {};
        ZarejestrujOknaKontrahentow();
        // Replaces the message box for the whole process and keeps the former handler for
        // TearDown(). The lambda captures this, so it must not stay installed after the fixture is
        // gone.
        PoprzedniaObsluga =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
                Pytania << tytul + u": "_s + tekst;
                // With no answer prepared the reply is "no", so an unexpected question declines
                // instead of going ahead with a deletion.
                return Odpowiedzi.isEmpty() ? int(TxTools::idNo) : Odpowiedzi.takeFirst();
            });
        const QString dzis = QDate::currentDate().toString(u"yyyyMMdd"_s);
        // The three suppliers differ only in name here. Their ids are collected in the order of
        // creation, and tests address them as Dostawcy[0] to Dostawcy[2].
        for (const char* n : {"Alfa", "Beta", "Gamma"})
            Dostawcy << Dodaj(QString::fromLatin1(n), [&](TDmQORKontrahent& k) { k.UstawDostawca(true); });
        // Entry 130 holds the VAT status, where "1" is an active taxpayer, and entry 133 the day
        // of its check as yyyyMMdd. Alfa is active and checked today, Beta active but checked
        // eight days ago, Gamma not active and checked today. The colour test needs exactly these
        // three cases.
        Opis(Dostawcy[0], 130, u"1"_s);
        Opis(Dostawcy[0], 133, dzis);
        Opis(Dostawcy[1], 130, u"1"_s);
        Opis(Dostawcy[1], 133, QDate::currentDate().addDays(-8).toString(u"yyyyMMdd"_s));
        Opis(Dostawcy[2], 130, u"0"_s);
        Opis(Dostawcy[2], 133, dzis);
        Odbiorca = Dodaj(u"Odbiorca"_s, [](TDmQORKontrahent& k) {
            k.UstawOdbiorca(true);
            k.UstawTypDokOdbiorcy(1);
        });
        // The only contractor of kind 6, so a list of shops finds one row.
        Sklep = Dodaj(u"Sklep"_s, [](TDmQORKontrahent& k) {
            k.UstawSklep(true);
            k.UstawNrSklepu(3);
        });
        // A person with a loyalty card, which makes this the one regular customer in a list of
        // kind 4 and brings up the card warning on deletion.
        Klient = Dodaj(u"Klient z kartą"_s, [](TDmQORKontrahent& k) { k.UstawOsoba(true); });
        // The account has to exist before the card, because the next statement finds the account's
        // KontoId through the contractor and would insert no row without it.
        Baza().ExecSQL(u"insert into KontoLoj (KontrId, Aktywne) values (:Id, 1)"_s, {{u"Id"_s, Klient}});
        Baza().ExecSQL(
            u"insert into KartaLoj (KontoId, KodKarty, WaznaDo) select KontoId, '123', '2199-01-01 00:00:00'"
            " from KontoLoj where KontrId = :Id"_s,
            {{u"Id"_s, Klient}});
        // Saved as an ordinary person first and then turned by SQL into a forgotten one: Osoba =
        // -1 and inactive. Being inactive, it is not among the six contractors that a default list
        // of kind 0 finds.
        Zapomniany = Dodaj(u"Zapomniany"_s, [](TDmQORKontrahent& k) { k.UstawOsoba(true); });
        Baza().ExecSQL(u"update Kontrahent set Osoba = -1, Aktywny = 0 where KontrId = :Id"_s,
                       {{u"Id"_s, Zapomniany}});
    }
    void TearDown() override
    {
        // The window goes before the list it points to, and both go before the base class takes
        // the database down.
        Okno.reset();
        FLista.reset();
        TxTools::UstawObslugeMsgBox(PoprzedniaObsluga);
        // An empty importer removes the one a test may have registered. That lambda refers to the
        // test's local variables, which no longer exist at this point.
        TImportXls::Zarejestruj({});
        TUslugiFormularzaKontrahenta::Przywroc();
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        KontrahentBazaTest::TearDown();
    }
    // Creates a contractor, lets the callback set what makes it a supplier, shop or person, and
    // returns the id given by Zapisz(). The callback runs before saving, so its changes are part
    // of the first stored record.
    int Dodaj(const QString& nazwa, const std::function<void(TDmQORKontrahent&)>& ustaw)
    {
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        ustaw(*k);
        return k->Zapisz();
    }
    // Adds a row without looking for one with the same meaning, so calling it twice for one
    // contractor and meaning inserts two rows. To change a value, tests update KontrOpis
    // themselves.
    void Opis(int id, int znaczenie, const QString& tekst)
    {
        Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:Id, :Z, :T)"_s,
                       {{u"Id"_s, id}, {u"Z"_s, znaczenie}, {u"T"_s, tekst}});
    }
    // Starts a new list of the given kind and returns it still without a window, so that a test
    // can set its fields before Otworz(). A caller that passes its own wykazy must reset Okno and
    // FLista before that object and its connection go out of scope.
    TDmQORListaKontrahentow& Lista(int rodzaj, TDmQORWDWykazy* wykazy = nullptr)
    {
        // The old window must go first, because the next line destroys the list it still points
        // to.
        Okno.reset();
        FLista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, wykazy ? wykazy : Wykazy());
        FLista->UstawRodzajListy(rodzaj);
        return *FLista;
    }
    // Opens a window on the current list. The tests use mode 0 for browsing, 1 and 2 for choosing
    // one contractor, 3 and 5 for choosing several. It may be called again for the same list, and
    // then the earlier window is destroyed once the new one has been constructed.
    TFmQORWykazKontrahentow& Otworz(int tryb)
    {
        Okno = std::make_unique<TFmQORWykazKontrahentow>(nullptr, FLista.get(), tryb);
        Okno->Przygotuj(true);
        Okno->show();
        // Some keys act only while the grid has the focus, so the window is made active and the
        // grid focused, as it would be for a user about to press a key.
        QApplication::setActiveWindow(Okno.get());
        Okno->GrDane->setFocus();
        // Refreshes the buttons explicitly, so a test can read their state without waiting for
        // events.
        Okno->UstawStanKontrolek();
        return *Okno;
    }
    // Looks the button up in the current window at the moment of the call. A reference or pointer
    // kept from before another Otworz() belongs to a destroyed window.
    TMStatusButton& Przycisk(const char* nazwa)
    {
        return Okno->PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }
    // Moves to the row of the contractor.
    void NaWiersz(int id)
    {
        // A failed ASSERT leaves only this helper. The test itself goes on, with the list at
        // whatever row it was on.
        ASSERT_TRUE(FLista->ZnajdzElement(id, -1));
        // The list was moved directly and not through the grid, so the buttons are refreshed here
        // to match the new row before a test checks or clicks them.
        Okno->UstawStanKontrolek();
    }
    // Reads the ids by walking the list itself, so the result also shows the order of the rows.
    // The walk leaves the list on its last row, and a test that needs a certain row calls
    // NaWiersz() afterwards.
    QList<int> Wiersze()
    {
        QList<int> w;
        for (int i = 0; i < FLista->PodajIlosc(); ++i) {
            FLista->UstawPozycje(i);
            w << FLista->PodajId();
        }
        return w;
    }
    // A connection of a user with only these rights.
    std::unique_ptr<TQORBazaDanych> ZPrawami(const QList<int>& prawa)
    {
        // Rights are replaced for all users in the table, and the change stays for the rest of the
        // test. An empty list therefore leaves a user with no rights at all.
        Baza().ExecSQL(u"delete from Uprawnienie"_s);
        for (int p : prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, :R from Uzytkownik"_s,
                           {{u"R"_s, p}});
        // Connects only after the rights are written, so the new connection starts with them in
        // place. The caller owns it and must keep it longer than the lists built on it.
        return Db().NowePolaczenie();
    }

    // Ids of Alfa, Beta and Gamma, in that order.
    QList<int> Dostawcy;
    int Odbiorca = 0, Sklep = 0, Klient = 0, Zapomniany = 0;
    // Message boxes shown so far, as "title: text". Tests clear it before the step they want to
    // examine.
    QStringList Pytania;
    // Answers used up from the front, one for each message box, including those that only inform.
    QList<int> Odpowiedzi;
    TxTools::TObslugaMsgBox PoprzedniaObsluga;
    // Declared before Okno on purpose: members are destroyed in reverse order, so even without
    // TearDown() the window would go before its list.
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FLista;
    std::unique_ptr<TFmQORWykazKontrahentow> Okno;
};

// The TEST_P cases run once for each value given here. Only SQLite is listed, so each runs once.
INSTANTIATE_TEST_SUITE_P(SQLite, WykazKontrahentowTest, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

// Checks that the caption combines the kind with the mode: kind 1 gives "Wybierz dostawcę" in mode
// 1 but "Wybierz dostawców" in mode 3. The settings key and the print subtitle depend on the kind
// alone in these cases.
TEST_P(WykazKontrahentowTest, CaptionsKeysAndPrintTitlesFollowTheKindAndTheMode)
{
    struct TPrzypadek {
        int Rodzaj, Tryb;
        QString Tytul, Klucz, Podtytul;
    };
    // The counts follow from the fixture: three suppliers, one shop, one card holder, and six in
    // all for kind 0, where the forgotten person is left out as inactive. Kind 0 also has no print
    // subtitle, since the title already says it all.
    const TPrzypadek przypadki[] = {
        {1, 3, u"Wybierz dostawców / znaleziono: 3"_s, u"Dostawcy"_s, u"Dostawcy"_s},
        {1, 1, u"Wybierz dostawcę / znaleziono: 3"_s, u"Dostawcy"_s, u"Dostawcy"_s},
        {6, 0, u"Sklepy / znaleziono: 1"_s, u"Sklepy"_s, u"Sklepy"_s},
        {0, 5, u"Wybierz kontrahentów / znaleziono: 6"_s, u"Kontrahenci"_s, QString()},
        {4, 2, u"Wybierz stałego klienta / znaleziono: 1"_s, u"Stali klienci"_s, u"Stali klienci"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        Lista(p.Rodzaj);
        TFmQORWykazKontrahentow& okno = Otworz(p.Tryb);
        EXPECT_EQ(okno.windowTitle(), p.Tytul);
        EXPECT_EQ(okno.PodajKluczWykazu(), p.Klucz);
        QString tytul, podtytul, klucz;
        okno.DaneDoWydruku(tytul, podtytul, klucz);
        EXPECT_EQ(tytul, u"Lista kontrahentów"_s);
        EXPECT_EQ(podtytul, p.Podtytul) << p.Tytul.toStdString();
    }
    auto parametr = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    // The parameter is set before the window opens. The key gets the suffix
    // "_UstawianieParametru", so the layout used during a bulk change does not overwrite the
    // ordinary supplier list's.
    Lista(1).ParametrZmianyGrupowej = parametr.get();
    EXPECT_EQ(Otworz(3).PodajKluczWykazu(), u"Dostawcy_UstawianieParametru"_s)
        << "the bulk change keeps its own";
}

TEST_P(WykazKontrahentowTest, TheHeaderHoldsTheListsColumnsWithTheirTitlesAndAlignments)
{
    // Name, title, width; "<" a title that follows its values, "=" one centred over them.
    const QStringList oczekiwane = {u"KontrId|Id|50|="_s,
                                    u"Nazwa|Nazwa|250|="_s,
                                    u"Skrot|Skrót|100|="_s,
                                    u"NIP|NIP|130|="_s,
                                    u"Staly|Charakter|100|="_s,
                                    u"Osoba|Osoba / firma|100|="_s,
                                    u"Dostawca|Dostawca|100|="_s,
                                    u"Odbiorca|Odbiorca|100|="_s,
                                    u"NrSklepu|Nr sklepu|85|="_s,
                                    u"KontrNazwaKraju|Kraj|150|="_s,
                                    u"NazwaKraju|Kraj sklepu|150|="_s,
                                    u"KodKarty|Karta klienta|120|="_s,
                                    u"Adres|Adres|200|="_s,
                                    u"NrAnalityki|Nr analityki|100|="_s,
                                    u"KodKontr|Kod kontrahenta|150|="_s,
                                    u"Rezerwa2|Blok. dost.|100|="_s,
                                    u"EMail|Email|130|="_s,
                                    u"Telefon|Telefon|100|="_s,
                                    u"Wiek|Wiek|50|="_s,
                                    u"Zmiana|Ost. zmiana|110|<"_s,
                                    u"Bank|Bank|150|="_s,
                                    u"Konto|Konto|250|="_s,
                                    u"Ulica|Ulica|200|="_s,
                                    u"NrDomu|NrDomu|200|="_s,
                                    u"NrLokalu|NrLokalu|200|="_s,
                                    u"Poczta|Poczta|200|="_s,
                                    u"Gmina|Gmina|200|="_s,
                                    u"Powiat|Powiat|200|="_s,
                                    u"Miasto|Miasto|200|="_s,
                                    u"Wojewodztwo|Wojewodztwo|200|="_s,
                                    u"Kod|Kod pocztowy|200|="_s,
                                    u"DataUrodzenia|Data urodzenia|200|="_s,
                                    u"NrSeryjnyCentraliPV|Centrala Pelvino|120|="_s,
                                    u"PochodzenieKthSklepInt|Pochodzenie kontrahenta|155|<"_s,
                                    u"DomyslneZobowDost|Domyślne zobow. dost.|155|<"_s,
                                    u"DomyslneZobowOdb|Domyślne zobow. odb.|155|<"_s,
                                    u"PodatnikVat|Podatnik VAT|120|="_s,
                                    u"PodatnikUE|Podatnik UE|120|="_s,
                                    u"PodatnikNonUE|Podatnik non UE|120|="_s};
    // Turns the header into strings of the form used in the expected list, so a mismatch shows the
    // name, title, width and alignment at once. A title neither centred nor aligned like its
    // values gives "?", which no expected entry contains, so it always fails the comparison.
    const auto kolumny = [](TFmQORWykazKontrahentow& okno) {
        QStringList k;
        const TMSections& s = okno.Header->GetSections();
        for (int i = 0; i < s.GetCount(); ++i) {
            const TMSection* c = s.GetItem(i);
            // Only the horizontal part counts, since the vertical flags would make equal
            // alignments compare as different.
            const Qt::Alignment t = c->GetTitleAlignment() & Qt::AlignHorizontal_Mask;
            k << c->GetName() + u'|' + c->GetTitle() + u'|' + QString::number(c->GetWidth()) + u'|' +
                     (t == Qt::AlignHCenter                                 ? u"="_s
                      : t == (c->GetAlignment() & Qt::AlignHorizontal_Mask) ? u"<"_s
                                                                            : u"?"_s);
        }
        return k;
    };
    // Parameter 522 decides whether the head office column exists. The list and window are built
    // anew after each change, so that the header is made under the new value.
    TMCfgParam* plv = Wykazy()->PodajParametr(522, false);
    ASSERT_NE(plv, nullptr);
    plv->SetAsInteger(1);
    Lista(0);
    EXPECT_EQ(kolumny(Otworz(0)), oczekiwane);
    plv->SetAsInteger(0);
    Lista(0);
    QStringList bezPlv = oczekiwane;
    // Index 32, counted from zero, is NrSeryjnyCentraliPV. A column added to or removed from the
    // expected list ahead of it moves this index too.
    bezPlv.removeAt(32);
    EXPECT_EQ(kolumny(Otworz(0)), bezPlv) << "without PLV head offices the column is not there at all";

    // Translated titles, except the three taxpayer columns', which stay as they are everywhere.
    QTemporaryDir katalog;
    QFile plik(katalog.filePath(u"jezyk.txt"_s));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // A line of the language file holds the form, the key and the text, separated by tabs. The key
    // is "Header" and the column's name, so "HeaderNazwa" turns the title into "T:Nazwa".
    for (const char* n : {"Nazwa", "PodatnikVat", "PodatnikUE", "PodatnikNonUE"})
        plik.write("QorWyDok_FQorWyKo\tHeader" + QByteArray(n) + "\tT:" + QByteArray(n) + '\n');
    // Closing writes out the buffered text. Loading the file before that could find it empty.
    plik.close();
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik.fileName()));
    Lista(0);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    // Unloaded as soon as the window exists, so the translation cannot reach other tests. The
    // titles checked below were already set while the window was being built.
    TMLgTools::UnloadLanguage();
    const TMSections& s = okno.Header->GetSections();
    EXPECT_EQ(s.Find(u"Nazwa"_s)->GetTitle(), u"T:Nazwa"_s);
    EXPECT_EQ(s.Find(u"PodatnikVat"_s)->GetTitle(), u"Podatnik VAT"_s);
    EXPECT_EQ(s.Find(u"PodatnikNonUE"_s)->GetTitle(), u"Podatnik non UE"_s);
    for (const QLabel* klawisz : {okno.LblFiltrOsoby, okno.LblFiltrParametry1, okno.LblFiltrPodatnik})
        EXPECT_TRUE(klawisz->font().bold()) << klawisz->text().toStdString() << ": key labels are bold";
}

// Ties each box to its key label through the label's buddy and not through its position, so the
// layout may change without touching the test.
TEST_P(WykazKontrahentowTest, EveryFilterBoxShowsItsKeyInABoldLabelBesideIt)
{
    Lista(0);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    const std::pair<QCheckBox*, const char*> klawisze[] = {
        {okno.CbKontaktTymczasowe, "Shift+F1"}, {okno.CbKontaktyStale, "Shift+F2"},
        {okno.CbKontaktUmowa, "Shift+F3"},      {okno.CbKontaktCentrZatwierdzony, "Shift+F4"},
        {okno.CbKontaktCentrUmowa, "Shift+F5"}, {okno.CbDostawcy, "Shift+F7"},
        {okno.CbProducenci, "Shift+F8"},        {okno.CbOdbiorcy, "Shift+F9"},
        {okno.CbKarty, "Shift+F10"},            {okno.CbSklepy, "Shift+F11"},
        {okno.CbPozostali, "Shift+F12"},        {okno.CbDostawcaPlatnik, "Ctrl+D"},
        {okno.CbOdbiorcaPlatnik, "Ctrl+O"},     {okno.CbCentralaPLV, "Ctrl+M"},
        {okno.CbKthSklepuInt, "Ctrl+I"},        {okno.CbPracownicy, "Ctrl+P"},
    };
    // Returns null both when no label has the box as its buddy and when that label is not bold, so
    // the one assertion below covers both cases.
    const auto etykieta = [&okno](const QWidget* pole) -> const QLabel* {
        for (const QLabel* l : okno.PanFiltry->findChildren<QLabel*>())
            if (l->buddy() == pole)
                return l->font().bold() ? l : nullptr;
        return nullptr;
    };
    for (const auto& [pole, klawisz] : klawisze) {
        const QLabel* l = etykieta(pole);
        ASSERT_NE(l, nullptr) << pole->text().toStdString() << ": no bold key label";
        EXPECT_EQ(l->text(), QString::fromLatin1(klawisz)) << pole->text().toStdString();
        EXPECT_TRUE(l->isVisible() && l->isEnabled());
        // A box narrower than its size hint would have its caption cut off, which easily happens
        // when a text gets longer.
        EXPECT_GE(pole->width(), pole->sizeHint().width()) << pole->text().toStdString() << ": cut";
    }
    ASSERT_NE(okno.LblFiltrAktywni1, nullptr);
    EXPECT_EQ(etykieta(okno.CbFiltrAktywni), okno.LblFiltrAktywni1);
    EXPECT_EQ(okno.LblFiltrAktywni1->text(), u"F6"_s);
    EXPECT_TRUE(okno.LblFiltrAktywni1->isEnabled());

    // Where the list keeps its status the key goes grey with the box.
    Lista(0).CzyZmianaFiltruAktywnosci = false;
    TFmQORWykazKontrahentow& stale = Otworz(0);
    EXPECT_FALSE(stale.CbFiltrAktywni->isEnabled());
    EXPECT_FALSE(stale.LblFiltrAktywni1->isEnabled());
}

// Opens a list tied to a goods item. The item's name goes into the caption, and the adding and
// deleting buttons are hidden, not merely disabled.
TEST_P(WykazKontrahentowTest, AGoodsContextOffersNoAddingDeletingOrRestoring)
{
    Baza().ExecSQL(u"insert into Towar (Nazwa) values ('Mleko')"_s);
    TDmQORListaKontrahentow& l = Lista(0);
    // The item just inserted has the highest id. Both fields are set before the window opens,
    // because the caption depends on them.
    l.TowarId = Liczba(u"select max(TowId) from Towar"_s);
    l.PowiazanieZTowarem = 1;
    TFmQORWykazKontrahentow& okno = Otworz(0);
    EXPECT_TRUE(okno.windowTitle().startsWith(u"Kontrahenci bez dostawców towaru Mleko / znaleziono: "_s))
        << okno.windowTitle().toStdString();
    // isVisibleTo() asks about the button's own state within the bar, so the answer does not
    // depend on whether the window is actually on the screen.
    EXPECT_FALSE(Przycisk("Ins").isVisibleTo(okno.PodajStatBar()));
    EXPECT_FALSE(Przycisk("Del").isVisibleTo(okno.PodajStatBar()));
    QString tytul, podtytul, klucz;
    okno.DaneDoWydruku(tytul, podtytul, klucz);
    EXPECT_TRUE(podtytul.isEmpty());
}

// Opens the list through a separate connection for each set of rights and checks that the method,
// the button and the adding itself agree.
TEST_P(WykazKontrahentowTest, AddingNeedsTheRightsOfTheKindUnlessTheUserMayAddAny)
{
    struct TPrzypadek {
        QList<int> Prawa;
        int Rodzaj;
        bool Mozna;
    };
    // Right 82 allows adding to kind 1 but not to kind 2, and right 85 to kind 6 but not to kind
    // 0. The last two rows differ by right 155 alone: both may add, but only the first sees the
    // column settings.
    const TPrzypadek przypadki[] = {{{294}, 2, true}, {{15}, 0, true},           {{82}, 1, true},
                                    {{82}, 2, false}, {{83}, 2, true},           {{84}, 4, true},
                                    {{81}, 5, true},  {{85}, 6, true},           {{85}, 0, false},
                                    {{}, 1, false},   {{155, 156, 82}, 1, true}, {{156, 82}, 1, true}};
    for (const TPrzypadek& p : przypadki) {
        // The connection is declared before the object built on it, so at the end of the round
        // they are destroyed in the opposite order.
        auto baza = ZPrawami(p.Prawa);
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        Lista(p.Rodzaj, wykazy.get());
        TFmQORWykazKontrahentow& okno = Otworz(0);
        EXPECT_EQ(okno.CzyMoznaDodac(), p.Mozna) << "kind " << p.Rodzaj;
        EXPECT_EQ(Przycisk("Ins").GetEnabled(), p.Mozna);
        EXPECT_EQ(Przycisk("Kolumny").isVisibleTo(okno.PodajStatBar()),
                  p.Prawa.contains(155) && p.Prawa.contains(156))
            << "the column settings need right 155 beside the plain list's own";
        if (!p.Mozna) {
            // A disabled button is not the only way in, so the method is called directly as well
            // and has to refuse by itself.
            EXPECT_FALSE(okno.DodajElement()) << "refused where it runs, too";
        }
        // The list uses baza and wykazy, which end with this round of the loop, so the window and
        // the list must go first.
        Okno.reset();
        FLista.reset();
    }
}

TEST_P(WykazKontrahentowTest, DeletingAsksWarnsOfValidCardsAndRespectsTheHeadOfficeAndTheRights)
{
    Lista(0);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    NaWiersz(Klient);
    // The first answer confirms the deletion and the second declines after the card warning. The
    // contractor must then stay active, which shows that the deletion waits for both answers.
    Odpowiedzi = {TxTools::idYes, TxTools::idNo};
    Przycisk("Del").DoClick();
    ASSERT_EQ(Pytania.size(), 2);
    EXPECT_EQ(Pytania[0], u"Kontrahenci: Czy na pewno chcesz usunąć tego kontrahenta?"_s);
    EXPECT_TRUE(Pytania[1].contains(u"ma przynajmniej jedną aktywną kartę"_s));
    EXPECT_EQ(Liczba(u"select Aktywny from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, Klient}}), 1);

    Pytania.clear();
    Odpowiedzi = {TxTools::idYes, TxTools::idYes};
    NaWiersz(Klient);
    Przycisk("Del").DoClick();
    // Deleting keeps the record and only sets Aktywny to 0. That is why the same contractor can be
    // found again and restored further down.
    EXPECT_EQ(Liczba(u"select Aktywny from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, Klient}}), 0);
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where Uniewazniono is null"_s), 0) << "its cards end";

    // A forgotten person is never restored and has no consents.
    TUslugiFormularzaKontrahenta::Biezace().PokazZgodyKontrahenta = [](TDmQORWDWykazy*, int) {
        return false;
    };
    // Value 2 lists active and inactive contractors together. The field alone does not change the
    // rows already loaded, hence the refresh before looking for an inactive person.
    FLista->FiltrAktywnosci = 2;
    okno.Odswiez(true);
    NaWiersz(Zapomniany);
    EXPECT_FALSE(okno.CzyMoznaPrzywrocic());
    EXPECT_FALSE(Przycisk("Zgody").GetEnabled());
    // Deleted above but not forgotten, so it may be restored, unlike the row before it.
    NaWiersz(Klient);
    EXPECT_TRUE(okno.CzyMoznaPrzywrocic());
    EXPECT_TRUE(Przycisk("Zgody").GetEnabled()) << "a person";
    NaWiersz(Dostawcy[0]);
    EXPECT_FALSE(Przycisk("Zgody").GetEnabled()) << "a firm";

    // A shop whose head office locks deleting says so and deletes nothing.
    UstawSiec(false, 3, 2);
    // The setting is written before the new list and window are made, so both work under the lock
    // from the start.
    Baza().ZapiszWartoscKonfiguracji(u"ReplKth"_s, u"ReplKthAktywny"_s, u"1"_s);
    Lista(1);
    Otworz(0);
    NaWiersz(Dostawcy[1]);
    Pytania.clear();
    // The prepared "yes" makes the check strict: if a confirmation were asked, it would be
    // accepted and the supplier would become inactive. Comparing all of Pytania with one message
    // also rules out any question beside it.
    Odpowiedzi = {TxTools::idYes};
    Przycisk("Del").DoClick();
    EXPECT_EQ(Pytania, QStringList{u"Kontrahenci: Centrala zablokowała możliwość usuwania i przywracania "
                                   "kontrahentów w sklepach sieci"_s});
    EXPECT_EQ(Liczba(u"select Aktywny from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, Dostawcy[1]}}), 1);

    auto baza = ZPrawami({294});
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
    Lista(1, wykazy.get());
    Otworz(0);
    NaWiersz(Dostawcy[1]);
    Pytania.clear();
    // Right 294 lets this user see the list but not delete from it. The click that follows must
    // have no effect, not even a message.
    EXPECT_FALSE(Przycisk("Del").GetEnabled());
    Przycisk("Del").DoClick();
    EXPECT_TRUE(Pytania.isEmpty()) << "without right 295 nothing is asked or deleted";
    // Ends the window and the list while wykazy and baza, both local to this test, still exist.
    Okno.reset();
    FLista.reset();
}

// Asks the window for the colours of a cell directly and compares the background, so nothing has
// to be drawn.
TEST_P(WykazKontrahentowTest, TheVatCellIsColouredByStatusAndTheAgeOfItsCheck)
{
    Lista(1);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    const int kolumna = okno.Header->GetSections().IndexOf(okno.Header->GetSections().Find(u"PodatnikVat"_s));
    okno.Header->GetSections().GetItem(kolumna)->SetVisible(true);
    // UstalKolory() changes the colours passed in by reference. Starting from white and black, an
    // untouched background comes back white.
    const auto kolor = [&](int id, bool zaznaczony) {
        NaWiersz(id);
        QColor tlo(Qt::white), tekst(Qt::black);
        okno.UstalKolory(kolumna, FLista->PodajPozycje(), tlo, tekst, zaznaczony);
        return tlo;
    };
    EXPECT_EQ(kolor(Dostawcy[0], false), QColor(224, 255, 224));
    // A selected row gets the same hue at nine tenths with the fraction dropped: 224 gives 201 and
    // 255 gives 229.
    EXPECT_EQ(kolor(Dostawcy[0], true), QColor(201, 229, 201));
    // Beta has the same status as Alfa, so the yellow comes from the age of the check alone.
    EXPECT_EQ(kolor(Dostawcy[1], false), QColor(255, 255, 223)) << "checked eight days ago";
    // Gamma was checked today but is not an active taxpayer, so the status decides here.
    EXPECT_EQ(kolor(Dostawcy[2], false), QColor(247, 215, 215));
    QColor tlo(Qt::white), tekst(Qt::black);
    okno.UstalKolory(0, 0, tlo, tekst, false);
    EXPECT_EQ(tlo, QColor(Qt::white)) << "other cells keep their colour";
}

// Checks that a parameter's column is present in the header but hidden, and that its values join
// the query only after it is shown and the list is refreshed.
TEST_P(WykazKontrahentowTest, ParameterColumnsLoadOnlyOnceShown)
{
    auto p = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    // The spaces around the name are there to be removed: the column's title must be "Region".
    p->UstawNazwe(u" Region "_s);
    p->UstawWymagany(0);
    p->DodajWartosc(u"Północ"_s);
    const int id = p->Zapisz();
    // The select has no condition, so the shop gets whatever values the table holds. The final
    // check relies on "Północ" being the one saved above.
    Baza().ExecSQL(u"insert into KthWartosc (KontrId, KPWId) select :K, KPWId from KthParWartosc"_s,
                   {{u"K"_s, Sklep}});
    Lista(6);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    // The column's name is "KPWTekst" followed by the parameter's id, and the query's field has
    // the same name. Parameters that share a title therefore stay distinct.
    TMSection* s = okno.Header->GetSections().Find(u"KPWTekst"_s + QString::number(id));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetTitle(), u"Region"_s);
    EXPECT_FALSE(s->GetVisible());
    EXPECT_EQ(FLista->KolumnyParametrow->GetCount(), 0);
    s->SetVisible(true);
    // The refresh reloads the list with the column now visible. Before it, KolumnyParametrow was
    // empty.
    okno.Odswiez(true);
    EXPECT_TRUE(FLista->KolumnyParametrow->Contains(id));
    NaWiersz(Sklep);
    EXPECT_EQ(FLista->Query->FieldByName(u"KPWTekst"_s + QString::number(id)).GetAsString(), u"Północ"_s);
}

// Choosing contractors for a bulk parameter change opens the change for the chosen rows and keeps the list
// open; with no row chosen nothing opens.
TEST_P(WykazKontrahentowTest, ABulkParameterChangeRunsFromTheChoiceAndKeepsTheListOpen)
{
    auto p = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    p->UstawNazwe(u"Region"_s);
    p->UstawWymagany(0);
    p->DodajWartosc(u"Północ"_s);
    // Reads the saved parameter back, so the bulk change works on the stored record with the ids
    // given on saving.
    p->Wczytaj(p->Zapisz());
    Lista(6).ParametrZmianyGrupowej = p.get();
    TFmQORWykazKontrahentow& okno = Otworz(5);
    // The first round passes an empty choice and must open nothing. The second passes the shop's
    // row and must open the dialog.
    for (const bool zWierszem : {false, true}) {
        TMacSetOfCoords wybrane;
        if (zWierszem) {
            NaWiersz(Sklep);
            int klucz = -1, id = -1;
            ASSERT_TRUE(FLista->PodajKlucz(klucz, id));
            wybrane.Add(klucz, id);
        }
        QString opis;
        // Queued before the call, because the dialog runs its own event loop and the next line
        // would not return until something closed it. The window's object name is kept as the
        // proof that it opened.
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w != &okno) {
                opis = w->objectName();
                w->close();
            }
        });
        // False tells the chooser not to close, so the user can go on with further contractors.
        EXPECT_FALSE(FLista->AkceptacjaWyboru(&okno, &wybrane));
        // When no dialog opened, the timer has not fired yet. It has to run here, while opis,
        // which it refers to, still exists.
        QApplication::processEvents();
        EXPECT_EQ(opis.isEmpty(), !zWierszem) << opis.toStdString();
    }
    // Without a parameter the same call is an ordinary choice, which is accepted with true and
    // lets the window close.
    FLista->ParametrZmianyGrupowej = nullptr;
    TMacSetOfCoords wybrane;
    wybrane.Add(0, Sklep);
    EXPECT_TRUE(FLista->AkceptacjaWyboru(&okno, &wybrane));
}

TEST_P(WykazKontrahentowTest, TheDefaultDocumentTakesAnActiveRecipient)
{
    TDmQORListaKontrahentow& l = Lista(2);
    // Set before the window opens, since the document button appears only in a list opened for
    // creating documents.
    l.CzyTworzenieDokumentu = true;
    TFmQORWykazKontrahentow& okno = Otworz(1);
    NaWiersz(Odbiorca);
    EXPECT_TRUE(Przycisk("UtworzDokument").isVisibleTo(okno.PodajStatBar()));
    EXPECT_EQ(Przycisk("UtworzDokument").GetText(), u"Utworzyć FV VAT"_s);
    Przycisk("UtworzDokument").DoClick();
    // The click both stores the recipient for the document and ends the choice with OK, so the
    // caller finds the id in the list.
    EXPECT_EQ(l.KontrIdDokumentu, Odbiorca);
    EXPECT_EQ(okno.PodajWynikModalny(), TDmQORListaElementow::WynikOK);

    Baza().ExecSQL(u"update Kontrahent set Aktywny = 0 where KontrId = :Id"_s, {{u"Id"_s, Odbiorca}});
    // With the inactive included, the deleted recipient can still be found in the list and the
    // refusal tested.
    l.FiltrAktywnosci = 2;
    // Replaces the first window on the same list, so okno is no longer valid. The button pointer
    // below is taken after this for the same reason.
    TFmQORWykazKontrahentow& drugie = Otworz(1);
    NaWiersz(Odbiorca);
    TMStatusButton* p = &Przycisk("UtworzDokument");
    try {
        // The handler is called directly and not through a click, so the exception arrives in the
        // catch below. If it returned normally, ADD_FAILURE() would report it.
        drugie.ObsluzPrzycisk(p, true, true);
        ADD_FAILURE() << "a deleted contractor was chosen";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2072);
    }
    // The record is now inactive and forgotten at once. Code 2073 instead of 2072 shows that being
    // forgotten takes precedence over being deleted.
    Baza().ExecSQL(u"update Kontrahent set Osoba = -1 where KontrId = :Id"_s, {{u"Id"_s, Odbiorca}});
    drugie.Odswiez(true);
    NaWiersz(Odbiorca);
    try {
        drugie.ObsluzPrzycisk(p, true, true);
        ADD_FAILURE() << "a forgotten person was chosen";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2073);
    }
}

TEST_P(WykazKontrahentowTest, UntickingEveryKindOrEveryContactKindEmptiesTheList)
{
    Lista(0);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    ASSERT_EQ(FLista->PodajIlosc(), 6);
    // A picture for a look by eye, only when asked for.
    if (!qEnvironmentVariableIsEmpty("TRELVO_ZDJECIA_WYKAZOW"))
        okno.grab().save(qEnvironmentVariable("TRELVO_ZDJECIA_WYKAZOW") + u"/kontrahenci.png"_s);
    // A click toggles, so boxes already unticked are left alone, as clicking them would tick them.
    // click() is used because it acts as a user would, while setChecked() sends no clicked signal.
    for (QCheckBox* cb : {okno.CbDostawcy, okno.CbProducenci, okno.CbOdbiorcy, okno.CbKarty, okno.CbSklepy,
                          okno.CbPozostali, okno.CbCentralaPLV, okno.CbKthSklepuInt, okno.CbPracownicy})
        if (cb->isChecked())
            cb->click();
    EXPECT_EQ(FLista->PodajIlosc(), 0);
    okno.CbDostawcy->click();
    // One kind alone brings back just its own contractors. The comparison covers their order as
    // well.
    EXPECT_EQ(Wiersze(), Dostawcy);
    // The kind of contractor and the kind of contact must both match, so with suppliers still
    // ticked but no contact kind left the list is empty again.
    for (QCheckBox* cb : {okno.CbKontaktTymczasowe, okno.CbKontaktyStale, okno.CbKontaktUmowa,
                          okno.CbKontaktCentrZatwierdzony, okno.CbKontaktCentrUmowa})
        cb->click();
    EXPECT_EQ(FLista->PodajIlosc(), 0);
}

TEST_P(WykazKontrahentowTest, AContactKindKeyActsOnlyFromTheGridAndIsRememberedAtOnce)
{
    Lista(1);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    // Moves the focus away from the grid, so the same button can be tried once where it must do
    // nothing and once where it must act.
    okno.CbFiltrAktywni->setFocus();
    Przycisk("TylkoStali").DoClick();
    EXPECT_TRUE(okno.CbKontaktyStale->isChecked()) << "Shift+F2 outside the grid does nothing";
    okno.GrDane->setFocus();
    Przycisk("TylkoStali").DoClick();
    EXPECT_FALSE(okno.CbKontaktyStale->isChecked());
    EXPECT_FALSE(FLista->PokazStalych);
    // Nothing has called ZapiszUstawienia() yet, so the value must have been stored by the click
    // itself.
    auto rejestr = Ustawienia::Uzytkownika();
    EXPECT_EQ(rejestr->value(Ustawienia::Klucz(u"Wykazy\\Dostawcy"_s) + u"/KontaktyStale"_s).toInt(), 0);
    EXPECT_EQ(FLista->PodajIlosc(), 0) << "the suppliers are all of contact kind 1";

    // A new list and a new window can know about the unticked box only from the stored settings.
    Lista(1);
    TFmQORWykazKontrahentow& znowu = Otworz(0);
    EXPECT_FALSE(znowu.CbKontaktyStale->isChecked()) << "the contact kinds are remembered";
}

// Compares two groups of boxes: kinds of contractor are restored only while parameter 60 is on,
// contact kinds in both cases.
TEST_P(WykazKontrahentowTest, KindsAreRememberedOnlyUnderParameterSixtyAndABadValueLeavesThePreset)
{
    TMCfgParam* zachowuj = Wykazy()->PodajParametr(60, false);
    ASSERT_NE(zachowuj, nullptr);
    for (const bool wlaczony : {false, true}) {
        zachowuj->SetAsInteger(wlaczony ? 1 : 0);
        Lista(0);
        TFmQORWykazKontrahentow& okno = Otworz(0);
        okno.CbDostawcy->click();
        okno.CbKontaktUmowa->click();
        okno.ZapiszUstawienia();
        Lista(0);
        TFmQORWykazKontrahentow& znowu = Otworz(0);
        EXPECT_EQ(znowu.CbDostawcy->isChecked(), !wlaczony) << "parameter 60 " << wlaczony;
        EXPECT_FALSE(znowu.CbKontaktUmowa->isChecked()) << "contact kinds are kept either way";
        // Ticks the box again and then drops what was stored, so the next round starts from the
        // preset.
        znowu.CbKontaktUmowa->click();
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
    }
    {
        // Writes text where a number is expected, then releases the settings object before the
        // next window reads them. Parameter 60 is still on from the loop's last round, so the
        // supplier value is really looked at and not skipped.
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->setValue(Ustawienia::Klucz(u"Wykazy\\Kontrahenci"_s) + u"/FiltrDostawcy"_s, u"tak"_s);
        rejestr->setValue(Ustawienia::Klucz(u"Wykazy\\Kontrahenci"_s) + u"/KontaktyStale"_s, u"?"_s);
    }
    Lista(0);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    EXPECT_TRUE(okno.CbDostawcy->isChecked()) << "a value that is no whole number counts as missing";
    EXPECT_TRUE(okno.CbKontaktyStale->isChecked());
    EXPECT_EQ(FLista->PodajIlosc(), 6);
}

// Follows the parameter filter while the ticked kinds change. Shops alone give kind 0, regular
// customers alone kind 1, and a mixture gives no filter.
TEST_P(WykazKontrahentowTest, ParameterControlsShowForShopsAloneOrRegularCustomersAlone)
{
    Lista(6);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    int rodzaj = -1;
    EXPECT_TRUE(okno.PodajRodzajFiltraParametrow(rodzaj));
    EXPECT_EQ(rodzaj, 0);
    EXPECT_TRUE(okno.SbFiltrParametry->isVisible());
    // Puts a restriction in by hand, so its removal can be seen. Left in place, it would narrow
    // the list after its controls had disappeared.
    FLista->FiltrWartosciParametrow[5] = 1;
    okno.CbDostawcy->click();
    EXPECT_FALSE(okno.PodajRodzajFiltraParametrow(rodzaj));
    EXPECT_FALSE(okno.SbFiltrParametry->isVisible());
    EXPECT_TRUE(FLista->FiltrWartosciParametrow.empty()) << "the restriction goes with the controls";
    // Unticks suppliers and shops and then ticks the card holders, passing through a moment with
    // nothing ticked, until regular customers stand alone.
    okno.CbDostawcy->click();
    okno.CbSklepy->click();
    okno.CbKarty->click();
    EXPECT_TRUE(okno.PodajRodzajFiltraParametrow(rodzaj));
    EXPECT_EQ(rodzaj, 1);
    EXPECT_TRUE(okno.EdFiltrParametry->isVisible());
}

TEST_P(WykazKontrahentowTest, WithoutRight268TheListShowsFirmsInADisabledBox)
{
    // The customer gets a status of "not active" first. The same entry is changed to "1" further
    // down, so the status alone explains the different result.
    Opis(Klient, 130, u"0"_s);
    auto baza = ZPrawami({294});
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
    Lista(0, wykazy.get());
    TFmQORWykazKontrahentow& okno = Otworz(0);
    // Without the right the choice between persons and firms is fixed, so the user can see the
    // restriction but not lift it.
    EXPECT_FALSE(okno.CbFiltrOsoby->isEnabled());
    EXPECT_EQ(okno.CbFiltrOsoby->currentText(), u"firmy"_s);
    EXPECT_FALSE(Wiersze().contains(Klient)) << "a person that is no VAT taxpayer stays out";
    // Only the window is closed. The list is kept, and opening a new window on it below reads the
    // changed status.
    Okno.reset();
    // A person registered as an active VAT taxpayer is listed with the firms.
    Baza().ExecSQL(u"update KontrOpis set Tekst = '1' where KontrId = :K and Znaczenie = 130"_s,
                   {{u"K"_s, Klient}});
    Otworz(0);
    EXPECT_TRUE(Wiersze().contains(Klient));
    EXPECT_TRUE(Wiersze().contains(Dostawcy[0]));
    Okno.reset();
    FLista.reset();
}

// Replaces the spreadsheet import with a lambda steered by zatwierdz and blad, and checks success,
// failure and cancelling one after another on the same window.
TEST_P(WykazKontrahentowTest, TheSpreadsheetFilterKeepsTheContractorsFoundAndCancellingRemovesIt)
{
    TMacSetOfIntegers znalezieni;
    // These 300 ids belong to nobody. The set then holds 302 ids, and the list must still come
    // down to the two suppliers that exist.
    for (int i = 0; i < 300; ++i)
        znalezieni.Add(100000 + i);
    znalezieni.Add(Dostawcy[0]);
    znalezieni.Add(Dostawcy[2]);
    bool zatwierdz = true;
    bool blad = false;
    QString tytul;
    TImportXls::Zarejestruj([&](const TImportXls::TParametry& p, TMacSetOfIntegers& wynik) {
        tytul = p.Tytul;
        EXPECT_EQ(p.RodzajImportu, 1);
        if (blad)
            throw EQORWDError(2001);
        // The result is filled even when the answer is false, so the cancelling case shows that
        // the return value decides and the ids are then ignored.
        wynik = znalezieni;
        return zatwierdz;
    });
    Lista(1);
    TFmQORWykazKontrahentow& okno = Otworz(5);
    Przycisk("NIPXls").DoClick();
    EXPECT_EQ(tytul, u"Filtr kontrahentów z pliku Excel"_s);
    EXPECT_EQ(Wiersze(), (QList<int>{Dostawcy[0], Dostawcy[2]}));
    // Two and not 302: the marks are set on contractors that are in the list, not on all ids from
    // the import.
    EXPECT_EQ(okno.PodajZaznaczone().GetCount(), 2) << "the marking mode marks those found";
    {
        // An import that fails is shown and leaves the filter the window shows in force.
        OknaTestowe::TOdpowiedzi odpowiedzi;
        blad = true;
        // The error is caught inside the window and shown, so it never reaches the test. The
        // refresh afterwards proves that the former restriction still applies to newly loaded
        // rows.
        Przycisk("NIPXls").DoClick();
        EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
        blad = false;
        okno.Odswiez(true);
        EXPECT_EQ(Wiersze(), (QList<int>{Dostawcy[0], Dostawcy[2]}));
    }
    // Cancelling removes the restriction altogether instead of keeping the former one, so all
    // three suppliers return.
    zatwierdz = false;
    Przycisk("NIPXls").DoClick();
    EXPECT_EQ(FLista->OgraniczenieDoId, nullptr);
    EXPECT_EQ(FLista->PodajIlosc(), 3);
}

TEST_P(WykazKontrahentowTest, TheListsPickersAndTheConfigurationsChoosersOpenTheWindow)
{
    QString widziany;
    // WybierzElement() blocks until the window is closed, so the timer is queued first. It finds
    // the visible list window, notes its caption, moves to the wanted contractor and presses OK.
    // The id comes back through the pointer.
    const auto wybierz = [&](TDmQORListaElementow& l, int kontrId) {
        QTimer::singleShot(0, [&widziany, kontrId] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TFmQORWykazKontrahentow*>(w); o && o->isVisible()) {
                    widziany = o->windowTitle();
                    o->PodajListe()->ZnajdzElement(kontrId, -1);
                    o->PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
                }
        });
        int id = -1;
        EXPECT_TRUE(l.WybierzElement(nullptr, &id));
        return id;
    };
    EXPECT_EQ(wybierz(Lista(1), Dostawcy[1]), Dostawcy[1]);
    EXPECT_EQ(widziany, u"Wybierz dostawcę / znaleziono: 3"_s);

    ZarejestrujSlownikiKonfiguracjiKontrahentow();
    // Both dictionaries come from Wykazy() by their helper's identifier and not from the fixture's
    // list, so the kind and the caption are set by the registration itself.
    for (const auto& [pomocnik, tytul, id] :
         {std::tuple{pwListaKontrahentow, u"Wybierz kontrahenta / znaleziono: 6"_s, Odbiorca},
          std::tuple{pwListaStalychKlientow, u"Wybierz stałego klienta / znaleziono: 1"_s, Klient}}) {
        TDmQORListaElementow* slownik = Wykazy()->PodajSlownik(pomocnik, false);
        ASSERT_NE(slownik, nullptr);
        EXPECT_EQ(wybierz(*slownik, id), id);
        EXPECT_EQ(widziany, tytul);
    }
    // The registrations apply to the whole process, so all of them are emptied again before other
    // tests run.
    for (const auto pomocnik : {pwListaKontrahentow, pwListaStalychKlientow, pwListaKontrahentowProdukcji})
        TDmQORWDWykazy::ZarejestrujPomocnika(pomocnik, {});

    // The person types' name answers from their record.
    Baza().ExecSQL(u"insert into TypOs (Nazwa, Aktywny) values ('Emeryt ', 1)"_s);
    const int typ = Liczba(u"select TypOsId from TypOs"_s);
    EXPECT_EQ(TUslugiFormularzaKontrahenta::Biezace().NazwaTypuOsoby(Wykazy(), typ), u"Emeryt"_s);
    // No record has this id, as the table holds one row. The name is then empty and no error is
    // raised.
    EXPECT_EQ(TUslugiFormularzaKontrahenta::Biezace().NazwaTypuOsoby(Wykazy(), typ + 5), QString());
}

// Stands for the person-type list window of another folder: records how it was opened and marks one more
// type.
class TOknoTypowOsob : public TOknoWykazu
{
public:
    // Writes down the mode and the list's filter fields at the moment of construction, so the
    // caller must have set them before it asked for the window. The cast holds because the test
    // registers this window for TDmQORListaTypowOsob alone.
    TOknoTypowOsob(TDmQORListaElementow& lista, int tryb) : Tryb(tryb)
    {
        auto& typy = static_cast<TDmQORListaTypowOsob&>(lista);
        Zapis = u"tryb %1 filtr %2 zmiana %3"_s.arg(tryb)
                    .arg(typy.FiltrAktywnych)
                    .arg(typy.CzyZmianaFiltru ? u"true"_s : u"false"_s);
    }
    void Przygotuj(bool) override {}
    int ShowModal() override
    {
        // The number of locked types is added only now, because the locks arrive after
        // construction and before the window is run.
        Ostatni = Zapis + u" zablokowane %1"_s.arg(Blokady.GetCount());
        // Acts as a user who marks type 7 in addition to the marks already set, and then accepts
        // with 1.
        Zaznaczone.Add(-1, 7);
        return 1;
    }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString&) override {}
    void UstawMoznaPusty(bool) override {}
    // Given by reference, so the caller can read the marks after ShowModal(), including the one
    // added there.
    TMacSetOfCoords& PodajZaznaczone() override { return Zaznaczone; }
    void UstawBlokady(const TMacSetOfCoords& zablokowane, const TMacSetOfCoords&) override
    {
        Blokady = zablokowane;
    }
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return Tryb != 6; }

    // Static, because the window itself is gone by the time the test looks at the record.
    static inline QString Ostatni;
    int Tryb;
    QString Zapis;
    TMacSetOfCoords Zaznaczone, Blokady;
};

// Covers the two services that lead to windows kept elsewhere: choosing person types, through the
// register of list windows, and the consents dialog, through a replaceable function.
TEST_P(WykazKontrahentowTest, PersonTypesAndConsentsGoThroughTheWindowsOtherFoldersRegister)
{
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTypowOsob>(
        [](TDmQORListaElementow& lista, int tryb) -> std::unique_ptr<TOknoWykazu> {
            return std::make_unique<TOknoTypowOsob>(lista, tryb);
        });
    TMacSetOfIntegers typy = Zbior({3});
    EXPECT_TRUE(TUslugiFormularzaKontrahenta::Biezace().WybierzTypyOsob(Wykazy(), typy, Zbior({3}), true));
    EXPECT_EQ(TOknoTypowOsob::Ostatni, u"tryb 5 filtr 0 zmiana false zablokowane 1"_s)
        << "active types only, their filter fixed, the types from head office locked";
    // Type 3 was there from the beginning and 7 was added by the window, so the result is written
    // back into the caller's set.
    EXPECT_TRUE(typy.Contains(3) && typy.Contains(7));
    EXPECT_TRUE(
        TUslugiFormularzaKontrahenta::Biezace().WybierzTypyOsob(Wykazy(), typy, TMacSetOfIntegers(), false));
    EXPECT_TRUE(TOknoTypowOsob::Ostatni.startsWith(u"tryb 6"_s))
        << "without changes the marks are only shown";
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTypowOsob>({});

    QList<int> pokazane;
    // Changes the name behind the list's back and reports true. The list can show the new name
    // only if it reloads after that answer.
    TUslugiFormularzaKontrahenta::Biezace().PokazZgodyKontrahenta = [&](TDmQORWDWykazy*, int id) {
        pokazane << id;
        Baza().ExecSQL(u"update Kontrahent set Nazwa = 'Klient po zgodach' where KontrId = :Id"_s,
                       {{u"Id"_s, id}});
        return true;
    };
    Lista(0);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    NaWiersz(Klient);
    EXPECT_TRUE(Przycisk("Zgody").GetEnabled());
    Przycisk("Zgody").DoClick();
    EXPECT_EQ(pokazane, QList<int>{Klient});
    NaWiersz(Klient);
    EXPECT_EQ(FLista->PodajOpis(), u"Klient po zgodach"_s) << "a change reloads the list";
    NaWiersz(Sklep);
    // A key may arrive while the button is disabled, so the handler is called directly. It returns
    // false, and the count below shows that the dialog was not called again.
    EXPECT_FALSE(okno.ObsluzPrzycisk(&Przycisk("Zgody"), true, true)) << "a firm: the key does nothing";
    EXPECT_EQ(pokazane.size(), 1);

    TUslugiFormularzaKontrahenta::Przywroc();
    NaWiersz(Klient);
    EXPECT_FALSE(Przycisk("Zgody").GetEnabled()) << "without the consents dialog the button stays disabled";
}

// The column of the parameter being changed is visible without anyone turning it on, and its
// values are loaded. It is not counted as lasting, so the forced column does not enter the user's
// saved layout, while Nazwa does.
TEST_P(WykazKontrahentowTest, TheBulkChangeShowsItsParameterColumnWithoutKeepingIt)
{
    auto p = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    p->UstawNazwe(u"Region"_s);
    p->DodajWartosc(u"Północ"_s);
    const int id = p->Zapisz();
    const QString kolumna = u"KPWTekst"_s + QString::number(id);
    Lista(6).ParametrZmianyGrupowej = p.get();
    TFmQORWykazKontrahentow& okno = Otworz(5);
    EXPECT_TRUE(okno.Header->GetSections().Find(kolumna)->GetVisible());
    EXPECT_FALSE(okno.CzyKolumnaTrwala(kolumna));
    EXPECT_TRUE(okno.CzyKolumnaTrwala(u"Nazwa"_s));
    EXPECT_TRUE(FLista->KolumnyParametrow->Contains(id)) << "shown, so loaded";
}

TEST_P(WykazKontrahentowTest, TheTaxpayerFilterAppliedReloadsAndTurnsTheBoxRed)
{
    Lista(1);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    EXPECT_EQ(okno.EdFiltrPodatnik->text(), u"<bez filtrowania>"_s);
    // Queued before the click below, which runs the filter dialog modally. The timer unticks three
    // entries and presses OK, as nothing else would close the dialog.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFmQORFiltrTypyPodatnika*>(w); f && f->isVisible()) {
                f->UstawZaznaczenie(5, false);
                f->UstawZaznaczenie(8, false);
                f->UstawZaznaczenie(2, false);
                f->PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
            }
    });
    Przycisk("FiltrPodatnik").DoClick();
    // The box lists the kinds still allowed. The tooltip repeats the whole text, which may be
    // longer than the box is wide.
    EXPECT_EQ(okno.EdFiltrPodatnik->text(), u"VAT czynny, VAT niezarejestrowany, VAT wykreślony"_s);
    EXPECT_EQ(okno.EdFiltrPodatnik->toolTip(), okno.EdFiltrPodatnik->text());
    EXPECT_TRUE(okno.EdFiltrPodatnik->styleSheet().contains(u"red"_s));
    EXPECT_EQ(okno.StanFiltraPodatnika.GornyWiersz, 0) << "the layout comes back";
    // The three suppliers are active or unregistered, kinds that remain ticked, so the reload
    // drops none of them.
    EXPECT_EQ(Wiersze(), (QList<int>{Dostawcy[0], Dostawcy[1], Dostawcy[2]}))
        << "active and unregistered taxpayers stay";
}

TEST_P(WykazKontrahentowTest, TheAddressColumnShowsTheAddressMadeOfTheRowsColumns)
{
    // The house number is left empty on purpose. The flat number must then follow the street
    // directly, giving "Polna/4", without a gap or a doubled separator.
    Baza().ExecSQL(u"update Kontrahent set Miasto = 'Łódź', Ulica = 'Polna', NrDomu = '', NrLokalu = '4' "
                   "where KontrId = :K"_s,
                   {{u"K"_s, Dostawcy[0]}});
    Lista(1);
    TFmQORWykazKontrahentow& okno = Otworz(0);
    TMSection* s = okno.Header->GetSections().Find(u"Adres"_s);
    ASSERT_NE(s, nullptr);
    s->SetVisible(true);
    // The column was hidden when the list was loaded, so the list is refreshed before the cell's
    // text is read.
    okno.Odswiez(true);
    NaWiersz(Dostawcy[0]);
    int kolumna = -1;
    // PodajTekstKomorki() takes the column's place among the visible ones, while Find() gives a
    // section. The loop looks for the visible place that shows this section, and -1 remains if it
    // is not shown.
    for (int k = 0; k < okno.Header->GetSections().GetCount(); ++k)
        if (okno.Header->GetVisibleSection(k) == okno.Header->GetSections().IndexOf(s))
            kolumna = k;
    ASSERT_GE(kolumna, 0);
    QString tekst;
    okno.PodajTekstKomorki(kolumna, FLista->PodajPozycje(), tekst);
    EXPECT_EQ(tekst, u"Łódź, Polna/4"_s);
}

} // namespace

// The row menu's "Usuń", picked with the mouse and its letter, in the browsing list and in a choosing one.
TEST_P(WykazKontrahentowTest, RowMenuDeletesInABrowsingAndAChoosingList)
{
    for (const int tryb : {0, 1}) {
        SCOPED_TRACE(tryb);
        Lista(0);
        TFmQORWykazKontrahentow& okno = Otworz(tryb);
        NaWiersz(Odbiorca);
        Pytania.clear();
        // Declining leaves the contractor active, so the second round finds the same row again.
        Odpowiedzi = {TxTools::idNo};
        // The click goes to the middle of the current row's first cell, in the viewport's
        // coordinates, so the menu opens for the row chosen above.
        const QRect komorka = okno.GrDane->visualRect(okno.GrDane->model()->index(okno.GrDane->GetRow(), 0));
        QTest::mouseClick(okno.GrDane->viewport(), Qt::RightButton, {}, komorka.center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* usun = menu->findChild<QAction*>(u"PMIUsun"_s);
        ASSERT_NE(usun, nullptr);
        EXPECT_TRUE(usun->isVisible() && usun->isEnabled());
        // Presses the letter underlined in "Usuń" while the menu is open, and the events processed
        // next let the deletion's question come up.
        QTest::keyClick(menu, Qt::Key_U);
        QApplication::processEvents();
        ASSERT_EQ(Pytania.size(), 1);
        EXPECT_EQ(Pytania[0], u"Kontrahenci: Czy na pewno chcesz usunąć tego kontrahenta?"_s);
        Okno.reset();
        FLista.reset();
    }
}
