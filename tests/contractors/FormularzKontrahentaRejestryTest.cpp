/*
 * Runs the status check and the data update of the contractor window against stubbed register
 * services and checks what reaches the record and the controls. The fixture's stub answers with a
 * prepared result and notes which NIP was asked, so a test can tell a refused check from an
 * answered one. A test first installs the services, then opens the window over a record, calls the
 * action directly and reads the record back. The service objects are shared with the base fixture,
 * so a hook that captures test locals is taken off again before those locals go.
 */
#include "contractors/DmQORKontrahent.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "contractors/QORDaneImpKontrahenta.h"
#include "contractors/QORKonfImpDaneKontr.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "tests/contractors/FormularzKontrahentaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class FormularzKontrahentaRejestryTest : public FormularzKontrahentaTest
{
protected:
    // The result is captured by value, so the caller may change or drop its own copy. The hook
    // writes to Pytania through the fixture, which makes an empty list the proof that no question
    // was sent.
    void UstawStatus(TUslugiFormularzaKontrahenta::TStatusPodatnika wynik)
    {
        TUslugiFormularzaKontrahenta::Biezace().StatusPodatnika =
            [this, wynik](const QString& nip, TUslugiFormularzaKontrahenta::TStatusPodatnika& w) {
                Pytania << nip;
                w = wynik;
            };
    }
    QString Dzis() { return FormatujDate8(Baza().PobierzCzasSerwera()); }
    QStringList Pytania;
};

TRELVO_NA_OBU_SILNIKACH(FormularzKontrahentaRejestryTest);

TEST_P(FormularzKontrahentaRejestryTest, StatusCheckOfNewContractorWithoutAnswersStoresNoStatusesAndTheTexts)
{
    // The flags JestStatusVat and JestStatusUE keep their defaults and just the two messages are
    // filled in, which is how a register that gave no answer looks to the window.
    TUslugiFormularzaKontrahenta::TStatusPodatnika brak;
    brak.KomunikatVat = u"Brak odpowiedzi wykazu"_s;
    brak.KomunikatUE = u"VIES niedostępny"_s;
    UstawStatus(brak);
    auto k = Nowy();
    k->Nowy();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    // A NIP still being typed is the one asked about.
    o.EdNIP->setFocus();
    o.EdNIP->setText(u"5250001009"_s);
    // QLineEdit::setText resets the modified flag, so it is set again by hand to make the text
    // look typed. The focus stays in the edit, so the check itself has to bring the NIP to the
    // record.
    o.EdNIP->setModified(true);
    ASSERT_TRUE(o.SprawdzenieStatusuVat(true));
    EXPECT_EQ(Pytania, QStringList{u"5250001009"_s});
    EXPECT_EQ(k->PodajNIP(), u"5250001009"_s);
    EXPECT_EQ(k->PodajStatusPodatnikaVat(), 0);
    EXPECT_FALSE(k->CzyCzynnyPodatnikUE());
    EXPECT_FALSE(k->CzyCzynnyPodatnikNonUE());
    // A status date of zero: the server's time is the date of every check.
    for (int kod : {133, 134, 135})
        EXPECT_EQ(k->PodajOpis(kod), Dzis()) << kod;
    EXPECT_EQ(k->BladStatusuVat, u"Brak odpowiedzi wykazu"_s);
    EXPECT_EQ(k->BladStatusuVatUE, u"VIES niedostępny"_s);
    EXPECT_TRUE(k->RejestrujStatusVat);
    EXPECT_TRUE(k->RejestrujStatusVatUE);
    EXPECT_FALSE(k->DanePobraneZRejestrow);
    EXPECT_EQ(o.CbCzynnyPodatnikVat->currentIndex(), 0);
    EXPECT_EQ(o.CbCzynnyPodatnikUE->currentIndex(), 0);
    // The defaults of a new contractor do not come back over the checked statuses.
    o.DostosujWszystkieKontrolki();
    EXPECT_EQ(k->PodajStatusPodatnikaVat(), 0);
}

TEST_P(FormularzKontrahentaRejestryTest, StatusCheckTakesTheAnswersAndASavedContractorKeepsWhatIsNotAnswered)
{
    // The stored values differ from what the stub will send: status 1 against 2, and older dates
    // under 133 and 144. A value that survives is therefore told from one that was overwritten.
    auto zapisany = Nowy();
    zapisany->Nowy();
    zapisany->UstawNazwa(u"Zapisany"_s);
    zapisany->UstawNIP(u"5250001009"_s);
    zapisany->UstawStatusPodatnikaVat(1);
    zapisany->UstawCzynnyPodatnikUE(true);
    zapisany->UstawOpis(133, u"20200101"_s);
    zapisany->UstawOpis(144, u"20190101"_s);
    const int id = zapisany->Zapisz();

    // Vat and UE say whether a register answered; StatusVat and CzynnyUE are passed on either way.
    // In the first row status 2 arrives without its flag and must be ignored, so description 130
    // stays "1". In the second row it counts and 130 becomes "2", while the EU answer false turns
    // 127 from empty into "0".
    struct TPrzypadek {
        const char* Nazwa;
        bool Vat, UE;
        int StatusVat;
        bool CzynnyUE;
        QString Opis130, Opis133, Opis144, Opis127, BladVat, BladUE;
    };
    // Two different days, so that the status date under 133 and the removal date under 144 cannot
    // be swapped unnoticed.
    const TDateTime statusu = TDateTime::EncodeDate(2026, 11, 30);
    const TDateTime wykreslenia = TDateTime::EncodeDate(2026, 10, 2);
    const QString dataStatusu = FormatujDate8(statusu);
    const TPrzypadek przypadki[] = {
        {"no answers", false, false, 2, true, u"1"_s, u"20200101"_s, u"20190101"_s, QString(), u"vat?"_s, u"ue?"_s},
        {"both answered", true, true, 2, false, u"2"_s, dataStatusu, FormatujDate8(wykreslenia), u"0"_s, QString(),
         QString()},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        TUslugiFormularzaKontrahenta::TStatusPodatnika wynik;
        wynik.JestStatusVat = p.Vat;
        wynik.StatusVat = p.StatusVat;
        wynik.DataStatusu = statusu.Value();
        wynik.DataWykreslenia = wykreslenia.Value();
        // Both messages are sent in both cases. They are expected on the record where the register
        // did not answer and must be empty where it did.
        wynik.KomunikatVat = u"vat?"_s;
        wynik.JestStatusUE = p.UE;
        wynik.CzynnyUE = p.CzynnyUE;
        wynik.KomunikatUE = u"ue?"_s;
        UstawStatus(wynik);
        auto k = Nowy();
        k->Wczytaj(id);
        auto okno = Okno(*k);
        ASSERT_TRUE(okno->SprawdzenieStatusuVat(true));
        EXPECT_EQ(k->PodajOpis(130), p.Opis130);
        EXPECT_EQ(k->PodajOpis(133), p.Opis133);
        EXPECT_EQ(k->PodajOpis(144), p.Opis144);
        EXPECT_EQ(k->PodajOpis(127), p.Opis127);
        EXPECT_EQ(k->BladStatusuVat, p.BladVat);
        EXPECT_EQ(k->BladStatusuVatUE, p.BladUE);
    }
}

TEST_P(FormularzKontrahentaRejestryTest, RegisterActionsWithoutServiceFlagOrRightDoNothing)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawNIP(u"5250001009"_s);
    {
        auto okno = Okno(*k);
        // Remembered instead of assumed to be 0, because a new contractor may start with a default
        // status; the refused calls must leave whatever it was.
        const int status = k->PodajStatusPodatnikaVat();
        EXPECT_FALSE(okno->SprawdzenieStatusuVat(true));
        EXPECT_FALSE(okno->AktualizacjaDanych(true));
        // From here both services exist, so the argument false is what makes the two calls refuse.
        // The empty Pytania and the zero counter show that they stop before asking.
        UstawStatus({});
        int pobrania = 0;
        Wykazy()->PobierzDaneRejestru = [&](TQORDaneImpKontrahenta&, TQORKonfImpDaneKontr&) { ++pobrania; };
        EXPECT_FALSE(okno->SprawdzenieStatusuVat(false));
        EXPECT_FALSE(okno->AktualizacjaDanych(false));
        EXPECT_TRUE(Pytania.isEmpty());
        EXPECT_EQ(pobrania, 0);
        EXPECT_EQ(k->PodajStatusPodatnikaVat(), status);
        EXPECT_FALSE(k->RejestrujStatusVat);
        // The hook refers to the local counter of this block and has to go before the block ends.
        Wykazy()->PobierzDaneRejestru = nullptr;
    }
    // Without right 151 the update is refused although the register service is there.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 151"_s);
    // The connection and the module are created after the right was deleted, so they start without
    // it. The record, the module and the connection are destroyed in reverse order of declaration,
    // which keeps the connection alive longest.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    int pobrania = 0;
    wykazy->PobierzDaneRejestru = [&](TQORDaneImpKontrahenta&, TQORKonfImpDaneKontr&) { ++pobrania; };
    auto bezPrawa = Nowy(wykazy.get());
    bezPrawa->Nowy();
    auto okno = Okno(*bezPrawa);
    EXPECT_FALSE(okno->AktualizacjaDanych(true));
    EXPECT_EQ(pobrania, 0);
}

TEST_P(FormularzKontrahentaRejestryTest, UpdateFromTheRegistersShowsTheFetchedData)
{
    // Stands in for the register: it keeps the NIP it was asked with, marks the contractor as
    // found and supplies the name, the town and VAT status 1.
    Wykazy()->PobierzDaneRejestru = [](TQORDaneImpKontrahenta& d, TQORKonfImpDaneKontr&) {
        const QString nip = d.NIP;
        d.Znaleziono = true;
        d.ZnalezionoWWykazie = true;
        d.NIP = nip;
        d.Nazwa = u"ŁĄKA SP. Z O.O."_s;
        d.Miasto = u"Warszawa"_s;
        d.StatusVat = 1;
    };
    auto k = Nowy();
    k->Nowy();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.EdNIP->setFocus();
    o.EdNIP->setText(u"5250001009"_s);
    o.EdNIP->setModified(true);
    ASSERT_TRUE(o.AktualizacjaDanych(true));
    EXPECT_EQ(k->PodajNIP(), u"5250001009"_s);
    // The edits are read here, not the record, so this also covers the refresh of the window after
    // the fetch.
    EXPECT_EQ(o.EdNazwa->text(), u"ŁĄKA SP. Z O.O."_s);
    EXPECT_EQ(o.EdMiasto->text(), u"Warszawa"_s);
    EXPECT_FALSE(k->DanePobraneZRejestrow);
    Wykazy()->PobierzDaneRejestru = nullptr;
}

} // namespace
