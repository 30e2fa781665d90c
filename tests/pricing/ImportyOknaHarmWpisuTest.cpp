// The entry window's imports and its follow-up after a save, offscreen on a real database: an EDI file read
// through the fake converter into an empty entry, the mobile collector's records marked after the save, and
// the colon typed in an hour field.

#include "exchange/FabrykiOkienEDI.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/OznaczUsunieteDaneZInwMobilnego.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/exchange/EdiTest.h"
#include "tests/support/OknoPostepuTestu.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QTest>
#include <QTime>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace ImportyOknaHarmWpisuTest_detail
{
// Runs the entry window's imports without a user. The windows an EDI import would open are
// replaced by functions that accept everything, and the file comes from the fake converter that
// EdiTest provides. These functions, the converter setting and the progress window outlive a
// single call, so SetUp puts them in place and TearDown takes them back.
class ImportyOknaHarmWpisu : public EdiTest
{
protected:
    void SetUp() override
    {
        EdiTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked here before
        // going on.
        if (IsSkipped())
            return;
        OknoPostepu.emplace();
        TOknaImportuEDI okna;
        // Chooses the first document on the list. An empty list is left alone, as front() on it
        // would be undefined.
        okna.ListaEDI = [](TDmQOREDI& edi, bool, int, bool) {
            if (!edi.DSLista.empty())
                edi.DSLista.front().Wybrany = 1;
        };
        // Takes every line of the document by its index from 0, and true accepts the comparison.
        okna.PorownanieEDI = [](TDmQOREDI& edi, const QString&, const QString&, int) {
            for (size_t i = 0; i < edi.DSLinie.size(); ++i)
                edi.WybraneLinie.Add(int(i));
            return true;
        };
        // The functions registered before are kept, so that TearDown can put them back for tests
        // of other fixtures.
        Poprzednie = UstawOknaImportuEDI(okna);
        Ustawienia::Instalacji()->setValue(u"EDI/Konwerter"_s, Konwerter.NazwaTypu);
    }
    void TearDown() override
    {
        Ustawienia::Instalacji()->remove(u"EDI/Konwerter"_s);
        UstawOknaImportuEDI(Poprzednie);
        // The progress window goes before the base fixture is torn down, the reverse of the order
        // in SetUp.
        OknoPostepu.reset();
        EdiTest::TearDown();
    }
    // The entry is tied to Wykazy as it stands at the call, so a test that replaces Wykazy gets
    // its later entries on the new one.
    TDmQORWDBase::TModul<TDmQORHarmWpis> Wpis()
    {
        return TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy.get());
    }
    // The window receives a plain pointer and does not own the entry. The tests declare the entry
    // before its window, so the window is destroyed first.
    std::unique_ptr<TFmQORFormularzHarmWpisu> Okno(TDmQORHarmWpis& wpis)
    {
        auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, &wpis);
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    // Inserts an active document of the given type and returns its id, read back as the highest
    // one. The tests use type 981 for the collector's records and 14 for a document that marking
    // must leave alone.
    int DaneInwentaryzatora(int typ)
    {
        Baza().ExecSQL(u"insert into Dok (TypDok, MagId, UzId, Data, Aktywny) values (:T, 1, 1, :D, 1)"_s,
                       {{u"T"_s, typ}, {u"D"_s, QDate(2026, 3, 2)}});
        return Otworz(u"select max(DokId) as Id from Dok"_s)->FieldByName(u"Id"_s).GetAsInteger();
    }
    // Reads the flag from the database and not from the window: 1 as inserted, 0 once the record
    // is marked.
    int Aktywny(int dokId)
    {
        return Otworz(u"select Aktywny from Dok where DokId = :D"_s, {{u"D"_s, dokId}})
            ->FieldByName(u"Aktywny"_s)
            .GetAsInteger();
    }

    TOknaImportuEDI Poprzednie;
    std::optional<TOknoPostepuTestu> OknoPostepu;
};
} // namespace ImportyOknaHarmWpisuTest_detail

using namespace ImportyOknaHarmWpisuTest_detail;

TRELVO_NA_OBU_SILNIKACH(ImportyOknaHarmWpisu);

TEST_P(ImportyOknaHarmWpisu, PlikEdiDoPustegoWpisu)
{
    // Goods a is created first but stands second in the file, so the order checks below tell the
    // file's order from the order of creation.
    const int a = Towar(u"5900000000011"_s);
    const int b = Towar(u"5900000000028"_s);
    // Zakres is the price range the window should end up with: 1 when the lines give sale prices
    // only, 2 when they give a purchase price (Cena) as well.
    const struct {
        const char* Opis;
        QString Ceny;
        int Zakres;
    } przypadki[] = {
        {"sale prices only", u"CenaSp{n5.00}CenaHurt{n4.50}"_s, 1},
        {"purchase and sale prices", u"Cena{n3.00}CenaSp{n5.00}CenaHurt{n4.50}"_s, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        const QString plik =
            Plik(u"hzc.edi"_s, {u"TypDok:HZC_ZMIANA"_s,
                                u"Linia:Nazwa{B}Kod{5900000000028}Vat{23}Ilosc{1}"_s + p.Ceny + u"}"_s,
                                u"Linia:Nazwa{A}Kod{5900000000011}Vat{23}Ilosc{1}"_s + p.Ceny + u"}"_s});
        // The converter offers just this one file, which the list function from SetUp then
        // chooses.
        Konwerter.Lista = QStringList{u"Dokument:Sciezka{"_s + plik + u"}NazwaZb{hzc.edi}"_s};
        auto wpis = Wpis();
        auto okno = Okno(*wpis);
        // Has to exist before the import, which ends with a message box that would otherwise wait
        // for a user.
        Odpowiedzi odpowiedzi;
        okno->ImportujZEDI(false);
        EXPECT_EQ(okno->PodajZakresCen(), p.Zakres);
        EXPECT_FALSE(okno->TrwaImport);
        // The window is never shown here, so isVisible() would be false in either case; isHidden()
        // tells whether the panel itself was hidden and not brought back.
        EXPECT_FALSE(okno->PanCeny->isHidden());
        ASSERT_FALSE(odpowiedzi.Pudelka.empty());
        EXPECT_TRUE(odpowiedzi.Pudelka.back().startsWith(u"Import z EDI|"_s));
        // The file's order, and one empty row for a new goods item below the goods.
        ASSERT_EQ(okno->KolejnoscTowarow->PodajLiczbe(), 2);
        EXPECT_EQ(okno->KolejnoscTowarow->PodajTowId(0), b);
        EXPECT_EQ(okno->KolejnoscTowarow->PodajTowId(1), a);
        EXPECT_EQ(okno->GrCeny->GetRowCount(), 3);
        TDmQORHarmWpis& sprzedaz = okno->PodajWpisSprzedazy();
        Currency cena;
        // CenaSp arrives at level 1 of the sale entry and CenaHurt at level 2.
        ASSERT_TRUE(sprzedaz.PodajCene(a, 1, cena));
        EXPECT_EQ(cena, Currency::FromInt(5));
        ASSERT_TRUE(sprzedaz.PodajCene(a, 2, cena));
        EXPECT_EQ(cena, Currency::FromDouble(4.5));
        TDmQORHarmWpis& zakup = okno->PodajWpisZakupu();
        // Without purchase prices in the file the purchase entry stays without goods, so its price
        // is checked only in the second case.
        EXPECT_EQ(zakup.PodajIloscTowarow(), p.Zakres == 2 ? 2 : 0);
        if (p.Zakres == 2) {
            ASSERT_TRUE(zakup.PodajCene(b, 1, cena));
            EXPECT_EQ(cena, Currency::FromInt(3));
        }
        EXPECT_EQ(okno->ZaimportowanePlikiEDI.size(), 1);
    }
}

TEST_P(ImportyOknaHarmWpisu, NieudanyImportZostawiaOknoCale)
{
    // Without a converter chosen the module cannot read the file.
    Ustawienia::Instalacji()->remove(u"EDI/Konwerter"_s);
    const int a = Towar(u"5900000000011"_s);
    auto wpis = Wpis();
    // The entry already has one goods item, which the failed import must leave in place.
    wpis->DodajTowar(a, -1);
    auto okno = Okno(*wpis);
    // The grid is emptied by hand so that the two rows expected at the end, the goods and the
    // empty one below, can only come from the window filling it again after the error.
    okno->GrCeny->SetRowCount(0);
    EXPECT_ANY_THROW(okno->ImportujZEDI(true));
    EXPECT_FALSE(okno->TrwaImport);
    EXPECT_FALSE(okno->ImportCenSprzedazy);
    EXPECT_FALSE(okno->PanCeny->isHidden());
    EXPECT_EQ(okno->PodajZakresCen(), 1);
    EXPECT_EQ(okno->GrCeny->GetRowCount(), 2);
}

TEST_P(ImportyOknaHarmWpisu, DaneInwentaryzatoraPoZapisie)
{
    const int towId = Towar(u"5900000000011"_s);
    // 6 answers yes and gets the records marked, 7 answers no and leaves them active. In both
    // cases the question is not repeated.
    for (const int odpowiedz : {6, 7}) {
        SCOPED_TRACE(odpowiedz);
        // New records for each pass, because the yes pass leaves its own inactive.
        const int mobilne = DaneInwentaryzatora(981);
        const int innyDokument = DaneInwentaryzatora(14);
        auto wpis = Wpis();
        auto okno = Okno(*wpis);
        ASSERT_TRUE(okno->CzyImportZInwentaryzatora());
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
        towar->Wczytaj(towId);
        okno->DodajTowarZInwentaryzatora(*towar);
        EXPECT_EQ(okno->KolejnoscTowarow->PodajLiczbe(), 1);
        EXPECT_TRUE(okno->PodajWpisSprzedazy().CzyJestTowar(towId));
        // The set of taken records is filled directly. A document of another type goes in beside
        // the collector's one, to show that the marking goes by the type and not by the set alone.
        okno->ImportyInwentaryzatora->Add(mobilne);
        okno->ImportyInwentaryzatora->Add(innyDokument);
        Odpowiedzi odpowiedzi({odpowiedz});
        okno->PoZapisaniu(false);
        ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pudelka[0], u"Po zapisie wpisu HZC|Na wpis HZC wciągano dane z inwentaryzatora "
                                         u"mobilnego.\r\nCzy teraz oznaczyć te zapisy jako \"usunięte\"?"_s);
        EXPECT_EQ(Aktywny(mobilne), odpowiedz == 6 ? 0 : 1);
        // Only the device's own records are touched.
        EXPECT_EQ(Aktywny(innyDokument), 1);
        // The set is emptied after a no as well, so refusing once is final for these records.
        EXPECT_EQ(okno->ImportyInwentaryzatora->GetCount(), 0);
        // Nothing taken since: a second save asks nothing.
        okno->PoZapisaniu(false);
        EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u);
    }
}

// A marking the database refuses goes on to the window, and the records taken are not offered again.
TEST_P(ImportyOknaHarmWpisu, DaneInwentaryzatoraZapomnianePoNieudanymOznaczeniu)
{
    const int mobilne = DaneInwentaryzatora(981);
    auto wpis = Wpis();
    auto okno = Okno(*wpis);
    okno->ImportyInwentaryzatora->Add(mobilne);
    // Set up after the record is inserted, so that the refusal meets only the later marking of
    // this one document.
    OdmowZapisu(u"Dok"_s, u"new.DokId = %1"_s.arg(mobilne));
    // One answer more than the single question expected: a wrongly repeated question would be
    // answered and then show in the count below.
    Odpowiedzi odpowiedzi({6, 6});
    EXPECT_ANY_THROW(okno->PoZapisaniu(false));
    // The error passes through, yet the set is already empty, while the record stays active in the
    // database.
    EXPECT_EQ(okno->ImportyInwentaryzatora->GetCount(), 0);
    EXPECT_EQ(Aktywny(mobilne), 1);
    okno->PoZapisaniu(false);
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u);
}

// Calls the marking directly with three collector records: one deleted, one already inactive and
// one still active. The first two must not stop the third from being marked.
TEST_P(ImportyOknaHarmWpisu, DaneInwentaryzatoraUsunieteWMiedzyczasieSaPomijane)
{
    const int usuniete = DaneInwentaryzatora(981);
    const int nieaktywne = DaneInwentaryzatora(981);
    const int mobilne = DaneInwentaryzatora(981);
    Baza().ExecSQL(u"delete from Dok where DokId = :D"_s, {{u"D"_s, usuniete}});
    Baza().ExecSQL(u"update Dok set Aktywny = 0 where DokId = :D"_s, {{u"D"_s, nieaktywne}});
    TMacSetOfIntegers importy;
    for (int id : {usuniete, nieaktywne, mobilne})
        importy.Add(id);
    Odpowiedzi odpowiedzi({6});
    // Without a set there is nothing to ask about.
    OznaczUsunieteDaneZInwMobilnego(Wykazy.get(), true, nullptr);
    EXPECT_TRUE(odpowiedzi.Pudelka.empty());
    OznaczUsunieteDaneZInwMobilnego(Wykazy.get(), true, &importy);
    // The active record turns from 1 to 0 although the set also names a row that no longer exists.
    EXPECT_EQ(Aktywny(mobilne), 0);
    EXPECT_EQ(Aktywny(nieaktywne), 0);
}

TEST_P(ImportyOknaHarmWpisu, DwukropekWGodzinie)
{
    auto wpis = Wpis();
    auto okno = Okno(*wpis);
    // Keyboard focus is given only in a shown, active window, so both steps come before
    // setFocus().
    okno->show();
    QApplication::setActiveWindow(okno.get());
    okno->MEdOdGodz->setFocus();
    // The field shows the hour unpadded while edited and padded once left ("0", then "00"): the value is
    // compared.
    const int godzina = okno->MEdOdGodz->text().toInt();
    // The colon serves as a jump from the hour to the minutes: it must not change the hour, only
    // move the focus.
    QTest::keyClick(okno->MEdOdGodz, Qt::Key_Colon, Qt::NoModifier);
    EXPECT_EQ(okno->MEdOdGodz->text().toInt(), godzina);
    EXPECT_EQ(okno->focusWidget(), okno->MEdOdMin);
    // In a minute field the colon is no separator to skip.
    QTest::keyClick(okno->MEdOdMin, Qt::Key_Colon, Qt::NoModifier);
    EXPECT_EQ(okno->focusWidget(), okno->MEdOdMin);
}

// An entry created from an EDI document already read: its window imports the document once it first shows,
// and only for a new entry without goods.
TEST_P(ImportyOknaHarmWpisu, DokumentEdiPrzyOtwarciuOkna)
{
    const int a = Towar(u"5900000000011"_s);
    const int b = Towar(u"5900000000028"_s);
    // The entries below hold this module by plain pointer, so it is declared before them and
    // outlives their windows.
    auto edi = UtworzEdi();
    // Only the second line gives a purchase price, which is enough to widen the whole entry's
    // price range to 2.
    Wczytaj(*edi,
            {u"TypDok:HZC_PROMOCJA"_s, u"Linia:Nazwa{A}Kod{5900000000011}Vat{23}Ilosc{1}CenaSp{n5.00}"_s,
             u"Linia:Nazwa{B}Kod{5900000000028}Vat{23}Ilosc{1}Cena{n2.00}CenaSp{n6.00}"_s});
    // Counted from today, so the period lies ahead whenever the test runs. The odd minutes show
    // that the time is carried over and not just the date.
    const QDateTime od(QDate::currentDate().addDays(3), QTime(7, 45));
    const QDateTime do_(QDate::currentDate().addDays(8), QTime(21, 15));
    // Gives an entry the document and its header, as the window expects to find them. It is called
    // before the window is created, and both periods, the general one and the sale one, get the
    // same dates.
    const auto zBlokiem = [&](TDmQORHarmWpis& wpis) {
        wpis.EdiModul = edi.get();
        wpis.EdiNazwa = u"Z dokumentu"_s;
        wpis.EdiRodzaj = u"HZC_PROMOCJA"_s;
        wpis.EdiOd = wpis.EdiOdSp = TDateTime::FromQDateTime(od);
        wpis.EdiDo = wpis.EdiDoSp = TDateTime::FromQDateTime(do_);
    };
    auto wpis = Wpis();
    zBlokiem(*wpis);
    auto okno = Okno(*wpis);
    Odpowiedzi odpowiedzi;
    // Nothing before the window stands on screen.
    EXPECT_EQ(okno->KolejnoscTowarow->PodajLiczbe(), 0);
    okno->show();
    // Lets the events of showing the window run, so that an import started from them is finished
    // before the checks.
    QApplication::processEvents();
    ASSERT_EQ(okno->KolejnoscTowarow->PodajLiczbe(), 2);
    EXPECT_EQ(okno->KolejnoscTowarow->PodajTowId(0), a);
    EXPECT_EQ(okno->PodajZakresCen(), 2);
    EXPECT_FALSE(okno->TrwaImport);
    EXPECT_FALSE(okno->PanCeny->isHidden());
    // HZC_PROMOCJA selects index 1 in the type list.
    EXPECT_EQ(okno->CbTyp->currentIndex(), 1);
    EXPECT_EQ(okno->EdNazwa->text(), u"Z dokumentu"_s);
    EXPECT_EQ(okno->PodajWpis().PodajWaznyOd().ToQDateTime(), od);
    EXPECT_EQ(okno->PodajWpis().PodajWaznyDo().ToQDateTime(), do_);
    Currency cena;
    ASSERT_TRUE(okno->PodajWpisZakupu().PodajCene(b, 1, cena));
    EXPECT_EQ(cena, Currency::FromInt(2));
    // Shown again, the window imports nothing more.
    okno->hide();
    okno->show();
    QApplication::processEvents();
    // Two goods, as after the first showing: a repeated import would have found the entry no
    // longer empty.
    EXPECT_EQ(okno->PodajWpisSprzedazy().PodajIloscTowarow(), 2);

    // A saved entry, or a new one that has goods already, runs no import on opening.
    auto zapisany = Wpis();
    zapisany->UstawWaznyOd(TDateTime::FromQDateTime(od));
    zapisany->DodajTowar(a, -1);
    // Zapisz runs first and gives the id that Wczytaj loads, so the entry stands as one read from
    // the database.
    zapisany->Wczytaj(zapisany->Zapisz());
    auto zTowarem = Wpis();
    zTowarem->DodajTowar(b, -1);
    for (TDmQORHarmWpis* w : {zapisany.get(), zTowarem.get()}) {
        zBlokiem(*w);
        auto o = Okno(*w);
        o->show();
        QApplication::processEvents();
        // The document has two goods and the entry one of its own, so an import run here would
        // show in the count, and in the name below.
        EXPECT_EQ(o->KolejnoscTowarow->PodajLiczbe(), 1);
        EXPECT_NE(o->EdNazwa->text(), u"Z dokumentu"_s);
    }
}

// The program of the chain's head office takes a schedule file's shops and locks switches.
TEST_P(ImportyOknaHarmWpisu, BlokadyCenZPlikuCentrali)
{
    // The shops that the file names by number, 3 and 7, have to be present both as contractors and
    // as shops.
    for (int id : {3, 7}) {
        Baza().ExecSQL(u"insert into Kontrahent (KontrId, Nazwa) values (:Id, 'S')"_s, {{u"Id"_s, id}});
        Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (:Id, :Id)"_s, {{u"Id"_s, id}});
    }
    Towar(u"5900000000011"_s);
    auto centrala = Db().NowePolaczenie(5);
    // Wykazy is replaced by one over the second connection, so the entries and windows made from
    // here on work as the head office's.
    Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Lista, centrala.get());
    Wykazy->WczytajWszystkieGrupy();
    for (const char* blokady : {"1", "0"}) {
        SCOPED_TRACE(blokady);
        const QString plik =
            Plik(u"hzc.edi"_s, {u"TypDok:HZC_ZMIANA"_s, u"SklepyHZC:3, 7"_s, u"CzyNarzucacSklepyHZC:1"_s,
                                u"BlokadyCenHZC:"_s + QString::fromLatin1(blokady),
                                u"Linia:Nazwa{A}Kod{5900000000011}Vat{23}Ilosc{1}CenaSp{n5.00}"_s});
        Konwerter.Lista = QStringList{u"Dokument:Sciezka{"_s + plik + u"}NazwaZb{hzc.edi}"_s};
        auto wpis = Wpis();
        auto okno = Okno(*wpis);
        Odpowiedzi odpowiedzi;
        okno->ImportujZEDI(false);
        EXPECT_EQ(okno->CbNarzucany->currentIndex(), 1);
        // The file's "1" selects index 1 and "0" index 0. The choice has to reach both the main
        // entry and the purchase entry, which the next two checks confirm.
        EXPECT_EQ(okno->CbZakladaBlokady->currentIndex(), *blokady == '1' ? 1 : 0);
        EXPECT_EQ(wpis->CzyBlokadyCen(), *blokady == '1');
        EXPECT_EQ(okno->PodajWpisZakupu().CzyBlokadyCen(), *blokady == '1');
    }
    // A header for the head office turns the entry to it and leaves the locks choice as the window had it.
    {
        auto wpis = Wpis();
        auto okno = Okno(*wpis);
        // Set to 1 beforehand, so that a header which reset the choice would be noticed.
        okno->CbZakladaBlokady->setCurrentIndex(1);
        // No shops and empty dates: index 0 is expected in the list below, where the file with
        // shops gave 1.
        okno->UstawNaglowekZImportu(u"Centrala"_s, u"HZC_ZMIANA"_s, false, false, QString(), TDateTime(),
                                    TDateTime(), TDateTime(), TDateTime());
        EXPECT_EQ(okno->CbNarzucany->currentIndex(), 0);
        EXPECT_EQ(okno->CbZakladaBlokady->currentIndex(), 1);
        EXPECT_TRUE(wpis->CzyBlokadyCen());
        EXPECT_TRUE(okno->PodajWpisZakupu().CzyBlokadyCen());
    }
    // The lists work over the local connection, so they are released before it closes at the end
    // of the test; the fixture's own member would otherwise outlive it.
    Wykazy.reset();
}
