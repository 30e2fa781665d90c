/*
 * Checks what the contractor window verifies between pressing OK and writing the record. The
 * fixture changes numbered parameters, saves contractors past the window and presses the OK button
 * of the status bar. Most of the work is in one table of refusals: a case prepares the record,
 * optionally acts in the window, presses OK and expects one message and no new row. The further
 * tests cover duplicate NIPs, missing rights, statuses fetched during the save and a stamp that
 * may be written only together with it. The last one calls the bank account check directly,
 * without a window.
 */
#include "contractors/DmQORKontrahent.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/contractors/FormularzKontrahentaTest.h"
#include "tests/contractors/KontaKontrahentaWPamieci.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class FormularzKontrahentaSprawdzenieTest : public FormularzKontrahentaTest
{
protected:
    void UstawParametr(int numer, int wartosc, TDmQORWDWykazy* wykazy = nullptr)
    {
        (wykazy ? wykazy : Wykazy())->ParametrWgNumeru(numer)->SetAsInteger(wartosc);
    }
    // Saves through the record itself, so the checks of the window do not run. That is what allows
    // several contractors with the same NIP to be prepared.
    int Zapisany(const QString& nazwa, const QString& nip)
    {
        auto k = Nowy();
        k->Nowy();
        k->UstawNazwa(nazwa);
        k->UstawNIP(nip);
        k->UstawDostawca(true);
        return k->Zapisz();
    }
    // Presses OK; true when the window saved and closed.
    static bool OK(TFmQORFormularzKontrahenta& o)
    {
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        return o.PodajWynikModalny() == 1;
    }
    int LiczbaKontrahentow() { return Liczba(u"select count(*) from Kontrahent"_s); }
};

TRELVO_NA_OBU_SILNIKACH(FormularzKontrahentaSprawdzenieTest);

TEST_P(FormularzKontrahentaSprawdzenieTest, EachRefusalSavesNothingAndShowsOneMessage)
{
    using TUstaw = std::function<void(TDmQORKontrahent&)>;
    using TWOknie = std::function<void(TFmQORFormularzKontrahenta&)>;
    // One refusal: how the record and the window are brought to it, how the questions are answered
    // and which text must appear. A case has to satisfy the remaining checks, because a second
    // message would fail the comparison.
    struct TPrzypadek {
        const char* Nazwa;
        TUstaw Przed;   // on the record before the window opens
        TWOknie WOknie; // what the user does in the window (null: nothing)
        // No where the message asks whether to save anyway; Yes where it is a plain refusal, to
        // show that even a positive answer does not let the save through.
        int Odpowiedz;
        QString Oczekiwany;
        // The control the refusal brings into view, when it names one.
        std::function<QWidget*(TFmQORFormularzKontrahenta&)> WWidoku = {};
    };
    TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
    // Stored with dashes, while the case below enters 5260001246. They must count as the same NIP,
    // so the comparison cannot rest on the raw text.
    const int pierwszy = Zapisany(u"Pierwszy NIP"_s, u"526-000-12-46"_s);
    bool porzucone = false;
    // Builds a preparation step that gives the name, the supplier role and the NIP, which gets a
    // case past the role check. The NIP is captured by value because the returned function runs
    // long after this call.
    const auto dostawca = [](const QString& nip) {
        return [nip](TDmQORKontrahent& k) {
            k.UstawNazwa(u"Badany"_s);
            k.UstawDostawca(true);
            k.UstawNIP(nip);
        };
    };
    const TPrzypadek przypadki[] = {
        {"no role", [](TDmQORKontrahent& k) { k.UstawNazwa(u"Bez roli"_s); }, {}, TxTools::idNo,
         u"Brak specyfikacji typu kontrahenta|Kontrahent nie jest dostawcą, odbiorcą, stałym klientem, producentem, "
         "pracownikiem ani sklepem.\r\nCzy na pewno chcesz zapisać dane kontrahenta?"_s},
        {"one duplicate NIP", dostawca(u"5260001246"_s), {}, TxTools::idNo,
         u"Nieunikalny numer NIP|Jest już kontrahent o takim samym NIP: ["_s + QString::number(pierwszy) +
             u"] Pierwszy NIP.\r\nCzy na pewno zapisać?"_s},
        {"shop as natural person",
         [](TDmQORKontrahent& k) {
             k.UstawNazwa(u"Sklep Jan"_s);
             k.UstawNIP(u"1234563218"_s);
             k.UstawSklep(true);
             k.UstawOsoba(true);
         },
         {}, TxTools::idYes,
         u"Sklep nie może być osobą fizyczną|Zaznaczono, że kontrahent jest równocześnie sklepem i osobą fizyczną. "
         "Takiej kombinacji nasz program jeszcze nie obsługuje."_s},
        {"regular customer without a card", dostawca(u"1234563218"_s),
         [&](TFmQORFormularzKontrahenta& o) {
             // Models a newly opened account without cards: 1 active account and 0 cards. Once it
             // is abandoned the hook reports 0 accounts and -1 cards, so the window sees the
             // effect of its own clean-up if it asks again.
             u.StanKontLoj = [&](TDmQORWDWykazy*, TDmQORKontrahent&) {
                 TUslugiFormularzaKontrahenta::TStanKontLoj s;
                 s.AktywneKonta = porzucone ? 0 : 1;
                 s.KartyKonta = porzucone ? -1 : 0;
                 s.KontoNowe = !porzucone;
                 return s;
             };
             u.PorzucPusteKontoLoj = [&](TDmQORWDWykazy*, TDmQORKontrahent&) { porzucone = true; };
             o.CbStalyKlient->click();
             // Another page is brought to the front, otherwise the later check that the refusal
             // shows the card grid could pass by itself.
             o.PgCtrl->setCurrentWidget(o.TsDostawca);
         },
         TxTools::idYes,
         u"Brak karty lojalnościowej|Zaznaczono, że kontrahent jest stałym klientem, ale nie wpisano ani jednej "
         "karty.\r\nNie można zapisać."_s,
         [](TFmQORFormularzKontrahenta& o) -> QWidget* { return o.GrKarty; }},
        {"bank account number", [&](TDmQORKontrahent& k) { dostawca(u"1234563218"_s)(k); k.UstawKonto(u"12 3456"_s); },
         {}, TxTools::idNo,
         u"Błędny numer konta bankowego|Numer konta bankowego jest nieprawidłowy.\r\nCzy na pewno zapisać dane "
         "kontrahenta?"_s},
        {"NIP hook", dostawca(u"1234563218"_s),
         [&](TFmQORFormularzKontrahenta&) {
             // Setting `odczytano` tells the window that the check gave a result, and the returned
             // false that the NIP is wrong. The same NIP gets through in other cases, so the
             // refusal comes from the hook alone.
             u.KontrolaNIP = [](const QString&, bool& odczytano) {
                 odczytano = true;
                 return false;
             };
         },
         TxTools::idNo,
         u"Błędny numer NIP|Numer NIP jest nieprawidłowy.\r\nCzy na pewno zapisać dane kontrahenta?"_s},
        {"required consent",
         [](TDmQORKontrahent& k) {
             k.UstawNazwa(u"Jan Kowalski"_s);
             k.UstawOdbiorca(true);
             k.UstawNIP(u"1234563218"_s);
             k.UstawOsoba(true);
             k.DodajTypOsoby(1);
         },
         [&](TFmQORFormularzKontrahenta&) {
             // A consent is missing when type 1 is among the person's types and consent 7 was not
             // given. `udzielone` may be null, which counts as nothing given and has to be tested
             // before it is used.
             u.CzyBrakWymaganejZgody = [](TDmQORWDWykazy*, const TMacSetOfIntegers& typy,
                                          const TMacSetOfIntegers* udzielone) {
                 return typy.Contains(1) && (udzielone == nullptr || !udzielone->Contains(7));
             };
         },
         TxTools::idYes,
         u"Brak zgody wymaganej|Nie zaznaczono zgody wymaganej.\r\nNie można zapisać nowego kontrahenta."_s},
        {"natural person with EU mark",
         [](TDmQORKontrahent& k) {
             k.UstawNazwa(u"Jan Nowak"_s);
             k.UstawOdbiorca(true);
             k.UstawOsoba(true);
             k.DodajTypOsoby(2);
             k.UstawNIP(u"1234563218"_s);
             k.UstawCzynnyPodatnikUE(true);
         },
         {}, TxTools::idYes,
         u"Uwaga|Zaznaczono, że kontrahent jest osobą fizyczną oraz zaznaczony czynny podatnik UE.\r\n"
         "Nie można zapisać."_s},
        {"sugar fee without VAT status", dostawca(u"1234563218"_s),
         [](TFmQORFormularzKontrahenta& o) {
             // Status 0 is chosen first, since the sugar fee mark is refused for a contractor that
             // is neither an active nor an exempt VAT payer.
             Wybierz(o.CbCzynnyPodatnikVat, 0);
             o.CbNaliczaOplateCukrowa->click();
         },
         TxTools::idYes,
         u"Nalicza opłatę cukrową|Aby można było włączyć znacznik \"Nalicza opłatę cukrową\"\nkontrahent musi być "
         "czynnym lub zwolnionym podatnikiem VAT"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // Removes the hooks an earlier case installed. It has to come before the window step of
        // the case, which puts in its own.
        TUslugiFormularzaKontrahenta::Przywroc();
        porzucone = false;
        TPytania pytania;
        pytania.ZapisBezPytania = true;
        pytania.Odpowiedz = p.Odpowiedz;
        const int przed = LiczbaKontrahentow();
        auto k = Nowy();
        k->Nowy();
        p.Przed(*k);
        auto okno = Okno(*k);
        TFmQORFormularzKontrahenta& o = *okno;
        if (p.WOknie)
            p.WOknie(o);
        const QString nazwa = o.EdNazwa->text();
        // Messages raised while the window was being prepared are dropped, so the list compared
        // below holds those of the OK press alone.
        pytania.Teksty.clear();
        EXPECT_FALSE(OK(o));
        EXPECT_EQ(pytania.Teksty, QStringList{p.Oczekiwany}) << pytania.Teksty.join(u'\n').toStdString();
        EXPECT_EQ(LiczbaKontrahentow(), przed);
        EXPECT_TRUE(k->CzyNowy());
        // A refusal may not reset the window: the record stays new and the name the user sees is
        // unchanged.
        EXPECT_EQ(o.EdNazwa->text(), nazwa);
        if (p.WWidoku) {
            QWidget* w = p.WWidoku(o);
            // The control named by the case must lie on the page now in front, however deep it is
            // nested there.
            EXPECT_TRUE(o.PgCtrl->currentWidget()->isAncestorOf(w)) << o.PgCtrl->currentWidget()->objectName().toStdString();
        }
        if (QString(p.Nazwa) == u"regular customer without a card"_s) {
            EXPECT_TRUE(porzucone);
        }
    }
}

TEST_P(FormularzKontrahentaSprawdzenieTest, ThreeDuplicatesWithTheBlockStopWhateverIsAnswered)
{
    // The same NIP is stored in three notations, plain, with spaces and with dashes, and all three
    // are counted. The message gives the number 3 and the first of them as the example; the
    // contractor being entered is not included.
    const int pierwszy = Zapisany(u"A"_s, u"5260001246"_s);
    Zapisany(u"B"_s, u"526 000 12 46"_s);
    Zapisany(u"C"_s, u"526-000-12-46"_s);
    // With this setting the message ends without the question whether to save, unlike the single
    // duplicate in the table above, so there is nothing to agree to.
    UstawParametr(45, 2);
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    auto k = Nowy();
    k->Nowy();
    k->UstawNazwa(u"D"_s);
    k->UstawDostawca(true);
    k->UstawNIP(u"5260001246"_s);
    auto okno = Okno(*k);
    EXPECT_FALSE(OK(*okno));
    EXPECT_EQ(pytania.Teksty, QStringList{u"Nieunikalny numer NIP|Jest już 3 kontrahentów o takim samym NIP, np: ["_s +
                                          QString::number(pierwszy) + u"] A.\r\n"_s});
    EXPECT_TRUE(k->CzyNowy());
}

TEST_P(FormularzKontrahentaSprawdzenieTest, NewContractorWithoutRightsIsRefusedForEachMissingRole)
{
    // Supplier and customer are both marked below, and the rights for both are gone. The roles are
    // listed together in one message instead of one refusal after another.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj in (294, 15, 82, 83)"_s);
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    auto k = Nowy(wykazy.get());
    k->Nowy();
    k->UstawNazwa(u"Nowy"_s);
    k->UstawNIP(u"1234563218"_s);
    k->UstawDostawca(true);
    k->UstawOdbiorca(true);
    auto okno = Okno(*k);
    EXPECT_FALSE(OK(*okno));
    EXPECT_EQ(pytania.Teksty, QStringList{u"Brak uprawnień!|Brak uprawnień do zapisu nowego: dostawcy, odbiorcy"_s});
    EXPECT_TRUE(k->CzyNowy());
}

TEST_P(FormularzKontrahentaSprawdzenieTest, RegisterStatusesOfANewContractorAndSavedMarks)
{
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
    int wywolania = 0;
    // Replaces the status service: it counts its calls and answers both registers, VAT status 2
    // and not active in the EU. The status date is left unset on purpose.
    u.StatusPodatnika = [&](const QString& nip, TUslugiFormularzaKontrahenta::TStatusPodatnika& w) {
        ++wywolania;
        EXPECT_EQ(nip, u"1234563218"_s);
        w.JestStatusVat = true;
        w.StatusVat = 2;
        w.JestStatusUE = true;
        w.CzynnyUE = false;
    };
    auto k = Nowy();
    k->Nowy();
    k->UstawNazwa(u"Status"_s);
    k->UstawDostawca(true);
    k->UstawNIP(u"1234563218"_s);
    auto okno = Okno(*k);
    ASSERT_TRUE(OK(*okno)) << pytania.Teksty.join(u'\n').toStdString();
    EXPECT_EQ(wywolania, 1);
    // Loaded into a second object, which proves that the fetched statuses were saved and not
    // merely set on the first record.
    auto z = Nowy();
    z->Wczytaj(k->PodajId());
    EXPECT_EQ(z->PodajStatusPodatnikaVat(), 2);
    EXPECT_FALSE(z->CzyCzynnyPodatnikUE());
    // A status date of 0 gives the server's time.
    const QString dzis = FormatujDate8(Baza().PobierzCzasSerwera());
    EXPECT_EQ(z->PodajOpis(133), dzis);
    EXPECT_EQ(z->PodajOpis(134), dzis);

    // A saved contractor keeps its statuses: the hook is not asked again.
    auto okno2 = Okno(*z);
    // The window is opened over the saved record and confirmed again; the counter must still be 1
    // afterwards.
    ASSERT_TRUE(OK(*okno2));
    EXPECT_EQ(wywolania, 1);

    // Status 0 clears the white-list marks of the accounts.
    auto w = Nowy();
    w->Wczytaj(k->PodajId());
    w->UstawStatusPodatnikaVat(0);
    Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('PLN', 'Złoty', 1)"_s);
    // The mark is set before the clean-up, otherwise a method that does nothing would pass as
    // well.
    DodajKonto(w->PodajListeKontBankowych(), u"PL61109010140000071219812874"_s).UstawWykazVat(true);
    auto okno3 = Okno(*w);
    okno3->WyczyscZnacznikiWykazuVat();
    TDmQORListaKontBankowychKontr& lista = w->PodajListeKontBankowych();
    // The added account is taken as the last row of the list. It is checked twice, through the
    // account object and through the field of the list's query, as the two could drift apart.
    EXPECT_FALSE(KontoWiersza(lista, lista.PodajIlosc() - 1).CzyWykazVat());
    EXPECT_EQ(lista.Query->FieldByName(u"WykazVat"_s).GetAsInteger(), 0) << "the row shows it";
}

TEST_P(FormularzKontrahentaSprawdzenieTest, ShopRoleStampIsWrittenOnlyWithTheSave)
{
    UstawSiec(true, 2, 0);
    UstawParametr(459, 1);
    auto s = Nowy();
    s->Nowy();
    s->UstawNazwa(u"Sklep 2"_s);
    s->UstawNIP(u"1234563218"_s);
    s->UstawSklep(true);
    s->UstawNrSklepu(2);
    const int id = s->Zapisz();
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (:S, 1)"_s, {{u"S"_s, id}});
    // Counts the rows of this shop whose ZmianaTylkoCen is filled in. The row inserted above
    // leaves it null, so the count starts at 0 and becomes 1 once the stamp is written.
    const auto ostemplowane = [&] {
        return Liczba(u"select count(*) from SklepFlagi where SklepId = :S and ZmianaTylkoCen is not null"_s,
                      {{u"S"_s, id}});
    };
    const QString pytanie = u"Zmiana roli sklepu|Dla sklepów franszyzowych"_s;

    auto k = Nowy();
    k->Wczytaj(id);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    // The role is changed once; the three presses of OK below work on the same window and the same
    // pending change.
    Wybierz(o.CbRola, 1);
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    // Cancel: nothing is stamped.
    pytania.Odpowiedz = TxTools::idCancel;
    EXPECT_FALSE(OK(o));
    ASSERT_EQ(pytania.Teksty.size(), 1);
    EXPECT_TRUE(pytania.Teksty[0].startsWith(pytanie));
    EXPECT_EQ(ostemplowane(), 0);
    // OK, but a later step refuses the save: still nothing is stamped.
    pytania.Teksty.clear();
    pytania.Odpowiedz = TxTools::idOK;
    // Under this setting a wrong NIP is refused outright: the message lacks the question about
    // saving anyway, so the answer OK cannot carry the save past it.
    UstawParametr(46, 2);
    TUslugiFormularzaKontrahenta::Biezace().KontrolaNIP = [](const QString&, bool& odczytano) {
        odczytano = true;
        return false;
    };
    EXPECT_FALSE(OK(o));
    // The role question comes first and the NIP refusal second. The agreement to the role change
    // is thus already given when the save fails, and the stamp must still wait.
    ASSERT_EQ(pytania.Teksty.size(), 2);
    EXPECT_EQ(pytania.Teksty[1], u"Błędny numer NIP|Numer NIP jest nieprawidłowy."_s);
    EXPECT_EQ(ostemplowane(), 0);
    // OK and a save that goes through: stamped with the save.
    pytania.Teksty.clear();
    // Just the hook is removed; the strict setting stays, and the NIP now passes, so the save can
    // reach its end.
    TUslugiFormularzaKontrahenta::Biezace().KontrolaNIP = {};
    EXPECT_TRUE(OK(o)) << pytania.Teksty.join(u'\n').toStdString();
    EXPECT_EQ(ostemplowane(), 1);
    EXPECT_EQ(Liczba(u"select Rola from Sklep where SklepId = :S"_s, {{u"S"_s, id}}), 1);
}

} // namespace

#include "contractors/QORDaneImpKontrahenta.h"
#include "contractors/QORKonfImpDaneKontr.h"
#include "contractors/RachunekWWykazieVat.h"

namespace
{

// The check asks the register in two ways, by account together with NIP and by account alone, and
// merges what they say. Both go through the same fetch hook and differ in the mode they set.
TEST_P(FormularzKontrahentaSprawdzenieTest, AccountCheckJoinsTheMessagesOfBothMethods)
{
    const QString konto = u"22105000000000000000000002"_s;
    // A contractor without a NIP: the owner's lookup names the account's owner.
    auto k = Nowy();
    k->Nowy();
    // Both variables start with text, to show what the function writes. Without a fetch hook it
    // leaves the NIP as it was but empties the message.
    QString nip = u"od wołającego"_s, komunikat = u"stary"_s;
    // Without the register fetch nothing is asked.
    EXPECT_FALSE(SprawdzRachunekWWykazieVat(*k, konto, nip, komunikat));
    EXPECT_EQ(nip, u"od wołającego"_s);
    EXPECT_TRUE(komunikat.isEmpty());

    struct TPrzypadek {
        QString Sprawdz;
        QString WlascicielSzukaj;
        QString Oczekiwany;
    };
    const QString przypisany = u"Numer rachunku "_s + konto + u"\r\njest przypisany do płatnika o numerze NIP 5250001003"_s;
    // Different texts are joined, each under the name of its method. Texts that differ only in
    // letter case count as one, and the wording of the first method is kept. When the search finds
    // no owner, the message stays empty even though the first method reported something.
    const TPrzypadek przypadki[] = {
        {u"Brak rachunku"_s, u"5250001003"_s, u"\r\nMetoda sprawdź: Brak rachunku\r\nMetoda szukaj: "_s + przypisany},
        {przypisany.toUpper(), u"5250001003"_s, przypisany.toUpper()},
        {u"Brak rachunku"_s, QString(), QString()},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Sprawdz.toStdString());
        Wykazy()->PobierzDaneRejestru = [&p](TQORDaneImpKontrahenta& d, TQORKonfImpDaneKontr& konf) {
            // In this mode the stub returns an error text. In the other mode it names the owner,
            // or leaves the result marked as not found when the case has none.
            if (konf.Tryb == TQORKonfImpDaneKontr::tKontoNIP) {
                d.Bledy = p.Sprawdz;
            } else if (!p.WlascicielSzukaj.isEmpty()) {
                d.NIP = p.WlascicielSzukaj;
                d.Znaleziono = true;
            }
        };
        EXPECT_FALSE(SprawdzRachunekWWykazieVat(*k, konto, nip, komunikat));
        // Once the register can be asked, the NIP passed in is emptied, even where the search did
        // find an owner; the owner appears just in the message.
        EXPECT_TRUE(nip.isEmpty());
        EXPECT_EQ(komunikat, p.Oczekiwany);
    }
}

} // namespace
