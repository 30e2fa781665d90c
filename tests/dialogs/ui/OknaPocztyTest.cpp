/*
 * Tests the e-mail account window and the message window opened from it, with accounts kept in the
 * Konfig table. The fixture hands the database lists to the mail services and has helpers that
 * type into the account window and open it for the logged-in user or a given one. Checks read the
 * account back through TKonfiguracjaEmail or straight from the table, so they see what was stored
 * rather than what the window shows. One test sends a real message to a local SMTP server and
 * compares what arrived with what was typed.
 */
#include "dialogs/KonfiguracjaEmail.h"
#include "dialogs/ui/FmQorKonfiguracjaEMail.h"
#include "dialogs/ui/FmQorWiadomoscEmail.h"
#include "dialogs/ui/RejestracjaOkienDialogow.h"
#include "dialogs/ui/UslugiPocztyDialogow.h"
#include "framework/DmQorMail.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/CertyfikatyTestowe.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/SerwerTestowy.h"
#include "users/ui/FmQORFormularzUzytkownika.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

namespace
{

using namespace OknaTestowe;
using TOknoKonta = TFmQorKonfiguracjaEMail;

class OknaPoczty : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        TUslugiPocztyDialogow::Zarejestruj();
        TUslugiPocztyDialogow::UstawWykazy(&Wykazy());
    }
    // The mail services hold a pointer to the base fixture's lists, so it is taken back before the
    // base tears them down.
    void TearDown() override
    {
        TUslugiPocztyDialogow::UstawWykazy(nullptr);
        TDmQorMail::UstawUslugi(nullptr);
        TowarTest::TearDown();
    }
    // setText does not count as typing in Qt, as textEdited is not emitted, so the window's change
    // handler is called by hand. Without it the window would not react to the new text.
    static void Wpisz(TOknoKonta& okno, QLineEdit* pole, const QString& tekst)
    {
        pole->setText(tekst);
        okno.ZmianaKontrolki(pole);
    }
    // Fills the five fields that OK insists on and leaves encryption and the copy address as they
    // are. The password has outer blanks and a non-ASCII letter, so trimming or a lossy encoding
    // would show.
    static void Wypelnij(TOknoKonta& okno, const QString& host, int port)
    {
        Wpisz(okno, okno.EdLogin, u"jan.nowak@example.com"_s);
        Wpisz(okno, okno.EdHaslo, u" tajne Ź "_s);
        Wpisz(okno, okno.EdHost, host);
        Wpisz(okno, okno.EdPort, QString::number(port));
        Wpisz(okno, okno.EdNadawca, u"Jan Nowak"_s);
    }
    static void Przycisk(TOknoKonta& okno, const char* nazwa)
    {
        okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)).DoClick();
    }
    // Reads one setting straight from the table. The tests expect "<brak>" where nothing was
    // stored.
    QString Wartosc(const QString& grupa, const QString& nazwa)
    {
        return Tekst(u"select ParWartosc from Konfig where ParGrupa = :G and ParNazwa = :N"_s,
                     {{u"G"_s, grupa}, {u"N"_s, nazwa}});
    }
    // The settings group of the logged-in user's own account.
    QString Wlasna() { return u"KonfigEmail_UsId_%1"_s.arg(Baza().GetUzId()); }
    // Opens the window in one of two ways. A positive uzId edits that user's account through the
    // static entry; otherwise the window is built here for the logged-in user, who can also choose
    // between the own and the global account. The answer is true after OK and false after Cancel.
    bool Pokaz(std::function<void(TOknoKonta&)> akcja, int uzId = -1)
    {
        PodczasOkna<TOknoKonta>(akcja);
        if (uzId > 0)
            return TOknoKonta::KonfigurujUzytkownika(&Wykazy(), uzId);
        TOknoKonta okno(nullptr, &Wykazy());
        return okno.Pokaz(true);
    }
};

TRELVO_NA_OBU_SILNIKACH(OknaPoczty);

// Works up to a valid account in steps: OK with empty fields is refused, then OK with a ticked
// copy box but no copy address, and the third OK stores. That makes two messages in all.
TEST_P(OknaPoczty, OkChecksEveryFieldKeepsThePortAndStoresTheAccount)
{
    TOdpowiedzi odpowiedzi;
    EXPECT_TRUE(Pokaz([&](TOknoKonta& okno) {
        EXPECT_TRUE(okno.PanKonfig->isVisible());
        EXPECT_EQ(okno.CbKonfiguracja->currentText(), u"Użytkownika"_s);
        Przycisk(okno, "OK");
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Wszystkie pola konfiguracji muszą być uzupełnione."_s);

        Wypelnij(okno, u"smtp.example.com"_s, 587);
        Wpisz(okno, okno.EdPort, u"58x"_s);
        EXPECT_EQ(okno.EdPort->text(), u"587"_s) << "letters bring the previous port back";
        okno.CBWysylacKopieNaEmail->click();
        EXPECT_TRUE(okno.EdKopiaEmail->isEnabled());
        Przycisk(okno, "OK");
        EXPECT_EQ(odpowiedzi.Pytania.size(), 2u) << "a ticked copy box needs its address";
        Wpisz(okno, okno.EdKopiaEmail, u"kopia@example.com"_s);

        okno.CbUwierzytelnienia->setCurrentIndex(2);
        // The handler is called by hand here as well, after setting the list's index from code.
        okno.ZmianaKontrolki(okno.CbUwierzytelnienia);
        EXPECT_TRUE(okno.CbSzyfrowanie->isEnabled()) << "SASL no longer turns TLS off";
        okno.CbSzyfrowanie->setCurrentIndex(1);
        Przycisk(okno, "OK");
    }));
    EXPECT_EQ(odpowiedzi.Pytania.size(), 2u);
    const TKontoEmail k = TKonfiguracjaEmail::WczytajKonfiguracje(&Wykazy(), -1, false);
    EXPECT_EQ(k.Haslo, u" tajne Ź "_s) << "the password as typed";
    EXPECT_EQ(k.Port, 587);
    // The authentication and TLS modes are stored as the list indexes chosen above, 2 and 1.
    EXPECT_EQ(k.Uwierzytelnianie, 2);
    EXPECT_EQ(k.TrybTLS, 1);
    EXPECT_TRUE(k.WysylacKopie);
    EXPECT_EQ(k.AdresKopii, u"kopia@example.com"_s);
    EXPECT_FALSE(TKonfiguracjaEmail::CzyKonfiguracjaGlobalna(&Wykazy(), -1));
}

// The stored password never reaches the window: OK keeps it while the server stays, and a new server needs it
// typed again; the "-" preset empties the server.
TEST_P(OknaPoczty, TheStoredPasswordStaysInTheStore)
{
    TKontoEmail konto;
    konto.Login = u"jan.nowak@example.com"_s;
    konto.Haslo = u"tajne"_s;
    konto.Host = u"smtp.example.com"_s;
    konto.Port = 587;
    konto.Nadawca = u"Jan"_s;
    // Stores an account beforehand, so that the window opens on one that already has a password.
    TKonfiguracjaEmail::ZapiszKonfiguracje(&Wykazy(), -1, false, konto);
    TOdpowiedzi odpowiedzi;
    EXPECT_TRUE(Pokaz([&](TOknoKonta& okno) {
        EXPECT_TRUE(okno.EdHaslo->text().isEmpty());
        EXPECT_EQ(okno.EdHost->text(), u"smtp.example.com"_s);
        // Changes the server alone. The stored password must not go to another server, so OK is
        // refused until it is typed again.
        Wpisz(okno, okno.EdHost, u"smtp.inny.pl"_s);
        Przycisk(okno, "OK");
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(u"wpisz hasło ponownie"_s));
        // Index 0 is the "-" preset. It clears server and port and sets the TLS version to 1.2.
        okno.CBKonfSerw->setCurrentIndex(0);
        okno.CBKonfSerwChange();
        EXPECT_TRUE(okno.EdHost->text().isEmpty());
        EXPECT_TRUE(okno.EdPort->text().isEmpty());
        EXPECT_EQ(okno.CbTLSWersja->currentText(), u"TLS 1.2"_s);
        // With the first server typed back, OK passes with the password field still empty, and the
        // stored password is kept.
        Wpisz(okno, okno.EdHost, u"smtp.example.com"_s);
        Wpisz(okno, okno.EdPort, u"587"_s);
        Wpisz(okno, okno.EdNadawca, u"Jan Nowak"_s);
        Przycisk(okno, "OK");
    }));
    EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
    const TKontoEmail k = TKonfiguracjaEmail::WczytajKonfiguracje(&Wykazy(), -1, false);
    EXPECT_EQ(k.Haslo, u"tajne"_s);
    EXPECT_EQ(k.Nadawca, u"Jan Nowak"_s);
}

TEST_P(OknaPoczty, AGivenUserHasNoChoiceAndTheGlobalGroupNeedsRightZero)
{
    // An id that differs from the logged-in user's, so the two settings groups cannot be confused.
    const int inny = Baza().GetUzId() + 100;
    int bezPanelu = 0;
    int zPanelem = 0;
    {
        // Built just to measure its height with the group panel; the inner block destroys it
        // before the next window opens.
        TOknoKonta okno(nullptr, &Wykazy());
        zPanelem = okno.height();
    }
    EXPECT_TRUE(Pokaz(
        [&](TOknoKonta& okno) {
            EXPECT_FALSE(okno.PanKonfig->isVisible());
            bezPanelu = okno.height();
            Wypelnij(okno, u"smtp.example.com"_s, 25);
            Przycisk(okno, "OK");
        },
        inny));
    EXPECT_LT(bezPanelu, zPanelem);
    // The account goes to the given user's group alone: neither the global group nor the logged-in
    // user's choice of account is touched.
    EXPECT_EQ(Wartosc(u"KonfigEmail_UsId_%1"_s.arg(inny), u"Host"_s), u"smtp.example.com"_s);
    EXPECT_EQ(Wartosc(u"KonfigEmail"_s, u"Host"_s), u"<brak>"_s);
    EXPECT_EQ(Wartosc(Wlasna(), u"KonfigGlobal"_s), u"<brak>"_s);

    TKontoEmail globalne;
    globalne.Login = u"biuro@example.com"_s;
    globalne.Haslo = u"wspolne"_s;
    TKonfiguracjaEmail::ZapiszKonfiguracje(&Wykazy(), inny, false, globalne);
    Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KonfigEmail', 'Login', "
                   u"'biuro@example.com')"_s);
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 0"_s, {{u"U"_s, Baza().GetUzId()}});
    // Reads the user's data again, so that the right deleted from the table is gone from the
    // running session too.
    Baza().OdswiezDaneUzytkownika(false);
    TOdpowiedzi odpowiedzi;
    EXPECT_TRUE(Pokaz([&](TOknoKonta& okno) {
        // Index 1 chooses the global account. Without the right its fields stay empty and
        // disabled, so the stored login is not revealed.
        okno.CbKonfiguracja->setCurrentIndex(1);
        okno.CbKonfiguracjaChange();
        EXPECT_TRUE(okno.EdLogin->text().isEmpty()) << "the global account is not shown";
        EXPECT_FALSE(okno.EdLogin->isEnabled());
        EXPECT_FALSE(okno.BtnTest->isEnabled());
        Przycisk(okno, "Czysc");
        EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
        // OK passes although the fields are empty, because without the right it stores the choice
        // of account and not the account itself.
        Przycisk(okno, "OK");
    }));
    EXPECT_EQ(Wartosc(u"KonfigEmail"_s, u"Login"_s), u"biuro@example.com"_s) << "neither cleared nor stored";
    EXPECT_EQ(Wartosc(Wlasna(), u"KonfigGlobal"_s), u"1"_s) << "the choice itself is the user's";
}

// The user window's e-mail button reaches the account window of the user it edits once the dialogs are
// registered.
TEST_P(OknaPoczty, TheUserWindowEditsItsUsersAccount)
{
    const int inny = Baza().GetUzId() + 100;
    ZarejestrujOknaDialogow();
    // A hook that the user window calls for its e-mail button. It is filled by the registration
    // above, so it is checked before the call.
    const auto& edytuj = TFmQORFormularzUzytkownika::EdytujKonfiguracjeEMailUzytkownika();
    ASSERT_TRUE(edytuj);
    // Shows that the window did open; if it had not, the checks inside the callback would simply
    // not run and nothing would fail.
    bool pokazane = false;
    PodczasOkna<TOknoKonta>([&](TOknoKonta& okno) {
        pokazane = true;
        EXPECT_FALSE(okno.PanKonfig->isVisible()) << "a given user has no choice of group";
        Wypelnij(okno, u"smtp.example.com"_s, 25);
        Przycisk(okno, "OK");
    });
    edytuj(&Wykazy(), inny);
    EXPECT_TRUE(pokazane);
    EXPECT_EQ(Wartosc(u"KonfigEmail_UsId_%1"_s.arg(inny), u"Host"_s), u"smtp.example.com"_s);
}

// "Test" mails the login's address through the fake server and stores nothing; with the message window on,
// the text the user edits there is the text the server receives.
TEST_P(OknaPoczty, TestSendsThroughTheServerAndTheMessageWindowEditsTheText)
{
    QTemporaryDir katalog;
    TCertyfikaty cert(katalog.path());
    ASSERT_TRUE(cert.Gotowe);
    // Makes the test's own certificate authority known to the mail code, so that the server's
    // certificate can be verified.
    Ustawienia::Instalacji()->setValue(u"Instalacja/PlikCAPoczty"_s, cert.Plik("ca.pem"));
    TSerwerTestowy serwer(QStringLiteral(TRELVO_TEST_DATA "/poczta/serwer_smtp.py"), cert.Plik("log.jsonl"),
                          {u"--cert"_s, cert.Plik("serwer.pem"), u"--key"_s, cert.Plik("serwer.key"),
                           u"--tryb"_s, u"starttls"_s});
    // A port above zero means the server has started; without it there is nothing to send to.
    ASSERT_GT(serwer.Port, 0);
    Parametr(u"EksportEmailOknoWiadomosci"_s, u"1"_s, u"Inne"_s);
    // SetUp made this call before the parameter existed, so it is repeated now that the parameter
    // is set.
    TUslugiPocztyDialogow::UstawWykazy(&Wykazy());
    TOdpowiedzi odpowiedzi;
    EXPECT_FALSE(Pokaz([&](TOknoKonta& okno) {
        Wypelnij(okno, u"127.0.0.1"_s, serwer.Port);
        okno.CbSzyfrowanie->setCurrentIndex(3);
        // Registered from inside the account window's callback, and before the click on the test
        // button, because that click opens the message window and waits for it.
        PodczasOkna<TFmQorWiadomoscEmail>([&](TFmQorWiadomoscEmail& w) {
            EXPECT_EQ(w.LblOdbiorca->text(), u"jan.nowak@example.com"_s);
            EXPECT_EQ(w.LblNadawca->text(), u"Jan Nowak"_s);
            EXPECT_EQ(w.EdTemat->text(), u"Wiadomość testowa"_s);
            // An empty subject is refused with the first recorded message and the window stays
            // open, so the second OK is the one that sends.
            w.EdTemat->clear();
            w.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
            w.EdTemat->setText(u"Próba"_s);
            w.MTresc->setPlainText(u"Zmieniona treść"_s);
            w.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
        okno.BtnTest->click();
        Przycisk(okno, "Anuluj");
    }));
    // Checks the first and the last message and leaves room for others between them.
    ASSERT_GE(odpowiedzi.Pytania.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Temat wiadomości nie został ustawiony"_s);
    EXPECT_EQ(odpowiedzi.Pytania.back().Tekst, u"Email wysłany poprawnie."_s);
    const QList<QJsonObject> z = serwer.Zdarzenia();
    // The server logs two events, the login and then the message. The recipient is the login's own
    // address, as a test mail goes back to the account's owner.
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0][u"login"].toString(), u"jan.nowak@example.com"_s);
    EXPECT_EQ(z[1][u"do"].toVariant().toStringList(), QStringList{u"jan.nowak@example.com"_s});
    EXPECT_EQ(z[1][u"naglowki"].toObject()[u"Subject"].toString(), u"Próba"_s);
    EXPECT_EQ(z[1][u"czesci"].toArray()[0][u"tresc"].toString().trimmed(), u"Zmieniona treść"_s);
    EXPECT_EQ(Wartosc(Wlasna(), u"Login"_s), u"<brak>"_s) << "a test stores nothing";
}

// The save and the test each ask through their own translation of the missing-fields message, and the lists
// take their items from the translation.
TEST_P(OknaPoczty, TheTestAndTheSaveHaveTheirOwnMessageTexts)
{
    // Kept in an optional so that the language can be dropped once the window has closed, ahead of
    // the checks.
    std::optional<TJezykTestowy> jezyk;
    jezyk.emplace("QorWyDok_FQorKoEm_001\tTFmQorKoObsluzPrstr\tzapis\n"
                  "QorWyDok_FQorKoEm_001\tzPrTxToolsMsgBoxstrc_str\tUwaga zapisu\n"
                  "QorWyDok_FQorKoEm_001\tTFmQorKoBtnTestCstr\ttest\n"
                  "QorWyDok_FQorKoEm_001\tstCTxToolsMsgBoxstrc_str\tUwaga testu\n"
                  "QorWyDok_FQorKoEm_001\tCbUwierzytelnieniaItems\tdomyślne\\nbrak\\nSASL\n");
    ASSERT_TRUE(jezyk->CzyWczytany());
    TOdpowiedzi odpowiedzi;
    QStringList pozycje;
    EXPECT_FALSE(Pokaz([&](TOknoKonta& okno) {
        for (int i = 0; i < okno.CbUwierzytelnienia->count(); ++i)
            pozycje << okno.CbUwierzytelnienia->itemText(i);
        // The fields are empty, so both the test and the save are refused. Each refusal must use
        // its own text and title.
        okno.BtnTest->click();
        Przycisk(okno, "OK");
        Przycisk(okno, "Anuluj");
    }));
    jezyk.reset();
    ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"test"_s);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Uwaga testu"_s);
    EXPECT_EQ(odpowiedzi.Pytania[1].Tekst, u"zapis"_s);
    EXPECT_EQ(odpowiedzi.Pytania[1].Tytul, u"Uwaga zapisu"_s);
    EXPECT_EQ(pozycje, (QStringList{u"domyślne"_s, u"brak"_s, u"SASL"_s}));
}

TEST_P(OknaPoczty, TheMessageWindowListsTheAttachmentsInOrderAndCancelKeepsTheMessage)
{
    // The values in turn are the recipients, the sender's name, the attachments, the subject and
    // the text.
    TWiadomoscEmail w{u"a@example.com; b@example.com"_s,
                      u"Sklep"_s,
                      {u"/tmp/1.pdf"_s, u"/tmp/2.xls"_s, u"/tmp/3.txt"_s},
                      u"Temat"_s,
                      u"Tekst"_s};
    PodczasOkna<TFmQorWiadomoscEmail>([](TFmQorWiadomoscEmail& okno) {
        ASSERT_EQ(okno.FLBZalaczniki->count(), 3);
        EXPECT_EQ(okno.FLBZalaczniki->item(0)->text(), u"/tmp/1.pdf"_s);
        EXPECT_EQ(okno.FLBZalaczniki->item(2)->text(), u"/tmp/3.txt"_s);
        okno.MTresc->setPlainText(u"inny"_s);
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQorWiadomoscEmail::EdytujWiadomosc(w));
    // The text typed into the window is dropped with Cancel, so a caller can go on using its
    // message unchanged.
    EXPECT_EQ(w.Tresc, u"Tekst"_s);
}

} // namespace
