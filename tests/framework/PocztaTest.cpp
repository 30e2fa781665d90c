/*
 * Sends e-mails through TDmQorMail, over SMTP to a local test server or through a mail program,
 * and checks what arrives, what the user is told, which notes are stored and what becomes of the
 * attachments. The fixture installs substitute services and a substitute mail program in
 * TDmQorMail's statics, and a test then adjusts the account or mode and sends, mostly through the
 * helper Wyslij. Results come back by separate ways: TOdpowiedzi holds the messages shown, the
 * server's log holds logins and mails, and table Zmiana holds the notes. A hand-over to a mail
 * program runs beside the test, so CzekajNaWyslanie has to come before its outcome is read.
 */
#include "framework/DmQORWDBase.h"
#include "framework/DmQorMail.h"
#include "framework/KlientSMTP.h"
#include "framework/Postep.h"
#include "framework/QORWDError.h"
#include "framework/ui/PocztaWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/PlikTymczasowy.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/BazaTest.h"
#include "tests/support/CertyfikatyTestowe.h"
#include "tests/support/SerwerTestowy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace OknaTestowe;

namespace
{

// The test server of tests/data/poczta, started for one test; its log holds one JSON object a line.
class TSerwer : public TSerwerTestowy
{
public:
    // The mode passed as --tryb decides how the server behaves; the tests use "starttls",
    // "bez-tls" and "tls11". The log name is fixed, so servers started with the same certificates
    // write to the same path.
    TSerwer(const TCertyfikaty& c, const QString& tryb)
        : TSerwerTestowy(QStringLiteral(TRELVO_TEST_DATA "/poczta/serwer_smtp.py"), c.Plik("log.jsonl"),
                         {QStringLiteral("--cert"), c.Plik("serwer.pem"), QStringLiteral("--key"),
                          c.Plik("serwer.key"), QStringLiteral("--tryb"), tryb})
    {
    }
};

// Answers without opening a window. The fixture keeps a pointer to the object it installs, so a
// test can change the public fields between two sends.
class TUslugiTestowe : public TUslugiPoczty
{
public:
    int EksportPDFNaEmail() override { return Tryb; }
    int EksportEmailOknoWiadomosci() override { return 0; }
    bool OdczytajKonfiguracjeEmail(TKontoEmail& konto) override
    {
        // The account is copied out even when the result is false. An empty login stands for "no
        // configuration stored", which is how a test gets that case with Konto = {}.
        konto = Konto;
        return !Konto.Login.isEmpty();
    }
    bool PokazKonfiguracje() override { return false; }
    QString PodajPodpisEmail() override { return QStringLiteral("Pozdrawiam\nSklep"); }
    // Accepts the message as it stands: the two texts passed by reference are left unchanged.
    bool PokazWiadomoscEmail(const QString&, const QString&, const QStringList&, QString&, QString&) override
    {
        return true;
    }
    // Stands for a user who picks customer 7. A send prepared with customer -1 therefore ends in a
    // note with "KontrId = 7".
    bool WybierzKontrahenta(int& id) override
    {
        id = 7;
        return true;
    }
    // Only id 7 has an address. Another id, say 8, gets an empty address but still the name
    // "Kontrahent 8".
    void PodajKontrahenta(int id, QString& email, QString& nazwa) override
    {
        email = id == 7 ? Adres : QString();
        nazwa = QStringLiteral("Kontrahent %1").arg(id);
    }
    void EdytujKontrahenta(int) override {}

    // With 0 the tests below send over SMTP; with 1 or 2 they go through the mail program.
    int Tryb = 0;
    TKontoEmail Konto;
    QString Adres = QStringLiteral("odbiorca@example.com");
};

// The hand-over of the mail-program route, held until the test lets it go.
class TProgramTestowy : public TProgramPocztowy
{
public:
    bool Znajdz() override { return true; }
    bool Uruchom() override { return true; }
    // Must run on a thread other than the test's, because a test that clears Puszczony sets it
    // again only after Wyslij has returned. Otrzymane is a plain object written here without a
    // lock, so a test reads it only after CzekajNaWyslanie.
    bool Przekaz(const TWiadomosc& w) override
    {
        Otrzymane = w;
        while (!Puszczony.load())
            QThread::msleep(5);
        return Wynik;
    }
    // Static because the factory builds a new object for each request and the test never holds it.
    // The values outlive a test, so one that changes Puszczony or Wynik has to put it back.
    static inline std::atomic<bool> Puszczony{true};
    static inline bool Wynik = true;
    static inline TWiadomosc Otrzymane;
};

// Gives each test its own folder, certificates, services and mail module. The port is left for
// later, since it is known only once the test has started its server.
class Poczta : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip inside BazaTest::SetUp leaves only that function, so without this check the
        // set-up would go on without a usable database.
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        Uslugi = std::make_shared<TUslugiTestowe>();
        TDmQorMail::UstawUslugi(Uslugi);
        // Installed anew before each test, so a test that puts TProgramPocztowyXdg in its place
        // need not undo that.
        TDmQorMail::UstawProgramPocztowy([] { return std::make_unique<TProgramTestowy>(); });
        Katalog = std::make_unique<QTemporaryDir>();
        Cert = std::make_unique<TCertyfikaty>(Katalog->path());
        ASSERT_TRUE(Cert->Gotowe);
        Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/PlikCAPoczty"), Cert->Plik("ca.pem"));
        // Filled by position, so the values must follow the order of TKontoEmail's fields. The
        // last one is the blind copy's address, which the tests expect among the envelope's
        // recipients but not in the headers.
        Uslugi->Konto = {QStringLiteral("jan.nowak@example.com"),
                         QStringLiteral("tajne"),
                         QStringLiteral("127.0.0.1"),
                         0,
                         0,
                         3,
                         5,
                         QStringLiteral("Jan Żółć"),
                         true,
                         QStringLiteral("kopia@example.com")};
        Mail = std::make_unique<TDmQorMail>(nullptr, &Baza());
        // Keeps a connection that gets nowhere from holding up the run; PrzerwanieILimitPolaczenia
        // sets limits of its own.
        Mail->LimitPolaczeniaMs = 3000;
    }
    // The mail module goes first, while the services and the database it was given still exist.
    // After a skipped set-up Mail is null and the reset does nothing.
    void TearDown() override
    {
        Mail.reset();
        TDmQorMail::UstawUslugi(nullptr);
        BazaTest::TearDown();
    }

    // The QFile is closed on return, so the content is on disk before the path is used. An
    // existing file of that name is overwritten, which lets a loop use "a.pdf" in each round.
    QString Zalacznik(const QString& nazwa, const QByteArray& tresc)
    {
        const QString sciezka = Katalog->filePath(nazwa);
        QFile f(sciezka);
        f.open(QIODevice::WriteOnly);
        f.write(tresc);
        return sciezka;
    }

    // Prepares a message as every owner does and sends it.
    void Wyslij(int port, const QStringList& zalaczniki,
                const QString& temat = QStringLiteral("Faktura łódź"))
    {
        // Has to precede OdczytajKonfiguracje, which takes the account from the services.
        Uslugi->Konto.Port = port;
        Mail->WstepnieFormatujWiadomosc();
        Mail->OdczytajKonfiguracje(false);
        Mail->UstawTypDokumentu(QStringLiteral("PDF"));
        Mail->UstawTemat(temat);
        Mail->UstawTresc(QStringLiteral("Zażółć gęślą jaźń"));
        // With -1 the customer comes from WybierzKontrahenta, which gives 7, and the recipient is
        // then Uslugi->Adres.
        Mail->UstawAdresKontrahenta(-1);
        for (const QString& z : zalaczniki)
            Mail->DodajZalacznik(z);
        Mail->WyslijEmail();
    }

    // Returns the notes stored under action 770, oldest ZmId first, each as "Tekst|Tekst2", so
    // that one comparison can cover the end of the first column and the start of the second.
    QStringList Notatki()
    {
        auto q = Otworz(QStringLiteral("select Tekst, Tekst2 from Zmiana where Akcja = 770 order by ZmId"));
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next())
            wynik << q->FieldByName(QStringLiteral("Tekst")).GetAsString() + QLatin1Char('|') +
                         q->FieldByName(QStringLiteral("Tekst2")).GetAsString();
        return wynik;
    }

    // Members are destroyed in reverse order: the mail module first, then the certificates, and
    // only then the folder they were made in.
    std::shared_ptr<TUslugiTestowe> Uslugi;
    std::unique_ptr<QTemporaryDir> Katalog;
    std::unique_ptr<TCertyfikaty> Cert;
    std::unique_ptr<TDmQorMail> Mail;
};

// SQLite is the only engine listed, so each TEST_P of this suite runs once.
INSTANTIATE_TEST_SUITE_P(SQLite, Poczta, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

// The complete successful path: login under TLS, envelope, headers, body, two attachments, the
// message to the user and the stored note.
TEST_P(Poczta, WysylkaPrzezSTARTTLS)
{
    TSerwer serwer(*Cert, QStringLiteral("starttls"));
    ASSERT_GT(serwer.Port, 0);
    // The length is given because the content holds a zero byte: "%PDF-1.4" is 8 bytes and 0x00
    // 0x01 make it 10. Without it QByteArray would stop at the zero and keep 8.
    const QString pdf =
        Zalacznik(QStringLiteral("Zestawienie żółte.pdf"), QByteArray("%PDF-1.4\x00\x01", 10));
    const QString xls = Zalacznik(QStringLiteral("lista.xls"), "xls");
    // Has to exist before the send, so that it is in place when the messages come up.
    TOdpowiedzi odpowiedzi;
    // The subject carries a line break followed by what looks like a header. CR and LF are
    // expected to become one space each, hence the two spaces before "Bcc:" in the subject checked
    // below.
    Wyslij(serwer.Port, {pdf, xls}, QStringLiteral("Faktura łódź\r\nBcc: obcy@example.com"));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QStringLiteral("Email wysłany poprawnie."));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(xls));

    const QList<QJsonObject> z = serwer.Zdarzenia();
    // A successful send leaves two events, the login and then the mail. The check is an ASSERT
    // because the lines below index both.
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0][u"zdarzenie"].toString(), QStringLiteral("logowanie"));
    EXPECT_TRUE(z[0][u"tls"].toBool());
    EXPECT_EQ(z[0][u"login"].toString(), QStringLiteral("jan.nowak@example.com"));
    const QJsonObject m = z[1];
    EXPECT_TRUE(m[u"tls"].toBool());
    // The name given in EHLO is the part of the login before "@".
    EXPECT_EQ(m[u"ehlo"].toString(), QStringLiteral("jan.nowak"));
    EXPECT_EQ(m[u"od"].toString(), QStringLiteral("jan.nowak@example.com"));
    // The envelope lists the blind copy after the recipient, although the headers must not show
    // it.
    EXPECT_EQ(m[u"do"].toVariant().toStringList(),
              (QStringList{QStringLiteral("odbiorca@example.com"), QStringLiteral("kopia@example.com")}));
    const QJsonObject n = m[u"naglowki"].toObject();
    // A line break in the subject never starts a header of its own; the blind copy is in the envelope only.
    EXPECT_EQ(n[u"Subject"].toString(), QStringLiteral("Faktura łódź  Bcc: obcy@example.com"));
    EXPECT_FALSE(n.contains(u"Bcc"));
    EXPECT_EQ(n[u"To"].toString(), QStringLiteral("odbiorca@example.com"));
    EXPECT_TRUE(n[u"From"].toString().startsWith(QStringLiteral("Jan Żółć")));
    const QJsonArray czesci = m[u"czesci"].toArray();
    // The text comes first, then the files in the order they were added.
    ASSERT_EQ(czesci.size(), 3);
    EXPECT_EQ(czesci[0][u"typ"].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(czesci[0][u"kodowanie"].toString(), QStringLiteral("iso-8859-2"));
    // The signature from PodajPodpisEmail follows the body after an empty line. trimmed() removes
    // the line end that transport may add.
    EXPECT_EQ(czesci[0][u"tresc"].toString().trimmed(),
              QStringLiteral("Zażółć gęślą jaźń\n\nPozdrawiam\nSklep"));
    EXPECT_EQ(czesci[1][u"plik"].toString(), QStringLiteral("Zestawienie żółte.pdf"));
    // toLatin1 turns each character of the logged text back into one byte, so the zero byte and
    // the 0x01 are compared too.
    EXPECT_EQ(czesci[1][u"tresc"].toString().toLatin1(), QByteArray("%PDF-1.4\x00\x01", 10));
    EXPECT_EQ(czesci[2][u"plik"].toString(), QStringLiteral("lista.xls"));

    const QStringList notatki = Notatki();
    ASSERT_EQ(notatki.size(), 1);
    // The text before "|" tells the route: "Qor Eb" for SMTP here, "O Eb" for the mail program.
    // The time of sending changes from run to run, so the second check ends at its label.
    EXPECT_TRUE(notatki[0].startsWith(QStringLiteral("Odbiorca KontrId = 7 Qor Eb|Temat: Faktura łódź")));
    EXPECT_TRUE(notatki[0].contains(
        QStringLiteral("TypDok: PDF  Email: odbiorca@example.com  Data/czas wysłania: ")));
}

// SASL LOGIN logs in with the name before "@", and only after STARTTLS, even with TLS mode 0 stored.
TEST_P(Poczta, LogowanieSASLLoginPoTLS)
{
    TSerwer serwer(*Cert, QStringLiteral("starttls"));
    ASSERT_GT(serwer.Port, 0);
    // With 2 the expected mechanism is LOGIN and the login is "jan.nowak", whereas
    // WysylkaPrzezSTARTTLS, with the fixture's own value, expects the whole address.
    Uslugi->Konto.Uwierzytelnianie = 2;
    Uslugi->Konto.TrybTLS = 0;
    TOdpowiedzi odpowiedzi;
    Wyslij(serwer.Port, {Zalacznik(QStringLiteral("a.pdf"), "x")});
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QStringLiteral("Email wysłany poprawnie."));
    const QList<QJsonObject> z = serwer.Zdarzenia();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0][u"zdarzenie"].toString(), QStringLiteral("logowanie"));
    EXPECT_EQ(z[0][u"mechanizm"].toString(), QStringLiteral("LOGIN"));
    EXPECT_TRUE(z[0][u"tls"].toBool());
    EXPECT_EQ(z[0][u"login"].toString(), QStringLiteral("jan.nowak"));
    EXPECT_EQ(z[1][u"ehlo"].toString(), QStringLiteral("jan.nowak"));
}

// A list window's e-mail export goes through the program's e-mail module once its services are installed.
TEST_P(Poczta, EksportWykazuPrzezModulPoczty)
{
    TSerwer serwer(*Cert, QStringLiteral("starttls"));
    ASSERT_GT(serwer.Port, 0);
    Uslugi->Konto.Port = serwer.Port;
    // Any address serves as the configuration module's key.
    int kotwica = 0;
    auto* wykazy = reinterpret_cast<TDmQORWDWykazy*>(&kotwica);
    // Not named again below; it is built for its effect on the key wykazy, which the next line
    // passes to Utworz.
    TDmQORWDBase modul(nullptr, &Baza(), wykazy);
    auto poczta = TPocztaWykazu::Utworz(wykazy);
    ASSERT_TRUE(poczta);
    EXPECT_FALSE(poczta->CzyWysyla());
    // The same order of calls as in Wyslij, but made through the interface a list window uses.
    poczta->WstepnieFormatujWiadomosc();
    poczta->OdczytajKonfiguracje(false);
    poczta->UstawTypDokumentu(QStringLiteral("Wykaz jednostek"));
    poczta->UstawTemat(QStringLiteral("Jednostki"));
    poczta->UstawTresc(QStringLiteral("Wykaz jednostek"));
    poczta->UstawAdresKontrahenta(-1);
    poczta->DodajZalacznik(Zalacznik(QStringLiteral("wykaz.xls"), "xls"));
    TOdpowiedzi odpowiedzi;
    poczta->WyslijEmail();
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QStringLiteral("Email wysłany poprawnie."));
    const QList<QJsonObject> z = serwer.Zdarzenia();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[1][u"naglowki"].toObject()[u"Subject"].toString(), QStringLiteral("Jednostki"));
    // Part 0 is the text, so the first attachment has index 1.
    EXPECT_EQ(z[1][u"czesci"].toArray()[1][u"plik"].toString(), QStringLiteral("wykaz.xls"));
    ASSERT_EQ(Notatki().size(), 1);

    // Once the services are withdrawn, Utworz gives nothing, even for the key that worked above
    // while its module still exists.
    TDmQorMail::UstawUslugi(nullptr);
    EXPECT_FALSE(TPocztaWykazu::Utworz(wykazy));
    EXPECT_FALSE(TPocztaWykazu::Utworz(nullptr));
}

// Failures: no note, 2961 shown, the files deleted all the same.
TEST_P(Poczta, BledyPolaczeniaDajaBlad2961)
{
    struct TPrzypadek {
        const char* Opis;
        QString Tryb;
        QString CA;
        bool LogowanieWidziane;
    };
    // Each case breaks TLS in another way: the server does not offer it, its certificate does not
    // come from the configured CA, or it speaks only an old protocol version.
    const TPrzypadek przypadki[] = {
        {"server without STARTTLS", QStringLiteral("bez-tls"), Cert->Plik("ca.pem"), false},
        {"foreign CA", QStringLiteral("starttls"), Cert->Plik("obcy.pem"), false},
        {"TLS 1.1 only", QStringLiteral("tls11"), Cert->Plik("ca.pem"), false},
    };
    for (const TPrzypadek& p : przypadki) {
        TSerwer serwer(*Cert, p.Tryb);
        ASSERT_GT(serwer.Port, 0);
        Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/PlikCAPoczty"), p.CA);
        // Made again in each round, because the send before it has deleted the file of that name.
        const QString plik = Zalacznik(QStringLiteral("a.pdf"), "x");
        TOdpowiedzi odpowiedzi;
        Wyslij(serwer.Port, {plik});
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u) << p.Opis;
        EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(QStringLiteral("Błąd wysyłania wiadomości Email")))
            << p.Opis;
        EXPECT_FALSE(QFile::exists(plik)) << p.Opis;
        // A login event would mean that the password had gone out although TLS was not set up as
        // required.
        for (const QJsonObject& z : serwer.Zdarzenia())
            EXPECT_NE(z[u"zdarzenie"].toString(), QStringLiteral("logowanie")) << p.Opis;
    }
    // One check after the loop covers all three cases, since a note from any of them would still
    // be in the table.
    EXPECT_TRUE(Notatki().isEmpty());
}

// Two ways out of waiting for a silent server: the time limit and the user's cancel.
TEST_P(Poczta, PrzerwanieILimitPolaczenia)
{
    // A server that takes the connection and never greets.
    const int gniazdo = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one at bind; getsockname then reads it back
    // into the same structure.
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t dlugosc = sizeof adres;
    ASSERT_EQ(bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    // Nothing ever calls accept. The system completes the connection from the listen queue, so the
    // client gets through and then waits for a greeting.
    ASSERT_EQ(listen(gniazdo, 4), 0);
    getsockname(gniazdo, reinterpret_cast<sockaddr*>(&adres), &dlugosc);
    // Closes the socket however the test is left from here on, an exception included.
    std::unique_ptr<int, void (*)(int*)> zamknij(new int(gniazdo), [](int* g) {
        close(*g);
        delete g;
    });
    Uslugi->Konto.Port = ntohs(adres.sin_port);
    // WyslijSMTP is called directly, so the account and the recipients are set by hand, and the
    // failure arrives as an exception instead of a message.
    Mail->OdczytajKonfiguracje(false);
    Mail->UstawOdbiorcow(QStringLiteral("odbiorca@example.com"));
    Mail->LimitPolaczeniaMs = 500;
    QElapsedTimer czas;
    czas.start();
    try {
        Mail->WyslijSMTP(nullptr);
        // Reached only when the send returns without an exception, which would be wrong here.
        ADD_FAILURE();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2961);
    }
    // The limit is 500 ms; the bound of 5 s leaves room for a slow machine and still shows that
    // the wait ended early.
    EXPECT_LT(czas.elapsed(), 5000);

    // Progress that asks for a cancel from the first question on. Code meant for the window's
    // thread runs at once on the calling one, so no event loop is needed.
    struct TPrzerwany : TPostep {
        void UstawTekst1(const QString&) override {}
        void UstawTekst2(const QString&) override {}
        void UstawTekst3(const QString&) override {}
        void UstawProcent(int) override {}
        bool CzyPrzerwac() override { return true; }
        void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    } przerwany;
    // Raised to 20 s so that an end within 5 s can come only from the cancel, not from the limit.
    Mail->LimitPolaczeniaMs = 20000;
    czas.restart();
    EXPECT_THROW(Mail->WyslijSMTP(&przerwany), EQORWDError);
    EXPECT_LT(czas.elapsed(), 5000);
    EXPECT_FALSE(Mail->Wyslano);
}

// First a customer without an address while messages are turned off: the attachment is deleted,
// yet the send does not count as broken off. Then an account that cannot be read, with messages
// turned on again.
TEST_P(Poczta, PustyOdbiorcaIPrzerwanaPreparacja)
{
    Uslugi->Adres.clear();
    Mail->BezKomunikatow = true;
    const QString plik = Zalacznik(QStringLiteral("a.pdf"), "x");
    Mail->UstawAdresKontrahenta(7);
    Mail->DodajZalacznik(plik);
    Mail->WyslijEmail();
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_FALSE(Mail->Przerwano);

    Mail->BezKomunikatow = false;
    // An empty account has an empty login, so OdczytajKonfiguracjeEmail returns false.
    Uslugi->Konto = {};
    TOdpowiedzi odpowiedzi;
    // The port number has no bearing on the result: the expected texts concern the configuration
    // and hold no connection error.
    Wyslij(1, {});
    QStringList teksty;
    for (const auto& p : odpowiedzi.Pytania)
        teksty << p.Tekst;
    EXPECT_EQ(teksty, (QStringList{QStringLiteral("Brak zapisanej konfiguracji dla poczty e-mail."),
                                   QStringLiteral("Błąd odczytu konfiguracji dla poczty Email."),
                                   QStringLiteral("Email nie został wysłany!")}));
}

TEST_P(Poczta, ProgramPocztowyJedenNaRaz)
{
    Uslugi->Tryb = 2;
    // Keeps the first hand-over waiting in Przekaz, so it is certain to be under way when the
    // second send starts.
    TProgramTestowy::Puszczony = false;
    const QString pierwszy = Zalacznik(QStringLiteral("1.pdf"), "1");
    const QString drugi = Zalacznik(QStringLiteral("2.pdf"), "2");
    TOdpowiedzi odpowiedzi;
    Wyslij(0, {pierwszy});
    EXPECT_TRUE(Mail->CzyWysyla());
    // Refused while the first one runs. Its file is not taken over, so it is still there after the
    // clean-up below.
    Wyslij(0, {drugi});
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              QStringLiteral("Jednocześnie może być otwarte tylko jedno okno wysyłania wiadomości."));
    // Has to come before CzekajNaWyslanie, which would otherwise wait for a hand-over that cannot
    // end.
    TProgramTestowy::Puszczony = true;
    Mail->CzekajNaWyslanie();
    // The program reads the handed file later; it goes at the clean-up.
    EXPECT_TRUE(QFile::exists(pierwszy));
    TPlikTymczasowy::UsunOdlozone();
    EXPECT_FALSE(QFile::exists(pierwszy));
    EXPECT_TRUE(QFile::exists(drugi));
    EXPECT_EQ(TProgramTestowy::Otrzymane.Zalaczniki, QStringList{pierwszy});
    EXPECT_FALSE(TProgramTestowy::Otrzymane.OknoWiadomosci);
    // One note for two sends: the refused one leaves none.
    const QStringList notatki = Notatki();
    ASSERT_EQ(notatki.size(), 1);
    EXPECT_TRUE(notatki[0].startsWith(QStringLiteral("Odbiorca KontrId = 7 O Eb|")));
    EXPECT_TRUE(notatki[0].contains(QStringLiteral("Email: SMTP:odbiorca@example.com")));

    // A hand-over the program refuses registers nothing.
    TProgramTestowy::Wynik = false;
    Wyslij(0, {drugi});
    Mail->CzekajNaWyslanie();
    TProgramTestowy::Wynik = true;
    EXPECT_EQ(Notatki().size(), 1);
}

// The desktop's mail program gets the attachment's name and returns at once; its window reads the file a
// moment later, so the file outlives the hand-over in the owner-only temporary folder and goes at the
// clean-up or when the program ends.
TEST_P(Poczta, ZalacznikPrzetrwaPrzekazanieProgramowiPocztowemu)
{
    QTemporaryDir bin;
    // What the mail program read, beside the script.
    const QString odczyt = bin.filePath(u"xdg-email.odczyt"_s);
    {
        // The inner block closes the file before it is run, as Linux does not execute a file still
        // open for writing. The script's $0 is its own path, so "$0.odczyt" is the file named in
        // odczyt. The copy is written under another name and then moved, so odczyt appears only
        // when complete.
        QFile skrypt(bin.filePath(u"xdg-email"_s));
        ASSERT_TRUE(skrypt.open(QIODevice::WriteOnly));
        // The attachment is the argument after --attach; the reader starts after the script has ended.
        skrypt.write(
            "#!/bin/sh\n"
            "while [ $# -gt 0 ]; do [ \"$1\" = --attach ] && plik=\"$2\"; shift; done\n"
            "( sleep 1; cat \"$plik\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.odczyt\" ) >/dev/null 2>&1 &\n");
        skrypt.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray sciezka = qgetenv("PATH");
    // The old value stays behind the new folder, because the script itself needs sleep, cat and
    // mv.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + sciezka);
    TDmQorMail::UstawProgramPocztowy([] { return std::make_unique<TProgramPocztowyXdg>(); });
    Uslugi->Tryb = 1;
    const QString plik = TPlikTymczasowy::Utworz(u"Lista partii.xls"_s);
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("arkusz");
    }
    TOdpowiedzi odpowiedzi;
    Wyslij(0, {plik});
    Mail->CzekajNaWyslanie();
    // Put back only after the wait, since the hand-over, which looks for the command on this path,
    // may run until then.
    qputenv("PATH", sciezka);
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
    ASSERT_EQ(Notatki().size(), 1) << "the hand-over took place";
    QElapsedTimer czas;
    czas.start();
    // The reader sleeps for a second before it starts, so the result is polled for, up to 10 s. If
    // it never comes, opening the file below fails the test.
    while (!QFile::exists(odczyt) && czas.elapsed() < 10000)
        QThread::msleep(50);
    QFile przeczytany(odczyt);
    ASSERT_TRUE(przeczytany.open(QIODevice::ReadOnly));
    EXPECT_EQ(przeczytany.readAll(), QByteArray("arkusz"));
    ASSERT_TRUE(QFile::exists(plik));
    // Checks both the common folder and the file's own one. lstat does not follow a link, so a
    // link put in a folder's place would be judged by its own mode; the mask 0777 leaves only the
    // permission bits.
    for (const QString& katalog : {TPlikTymczasowy::Katalog(), QFileInfo(plik).path()}) {
        struct stat s {};
        ASSERT_EQ(lstat(QFile::encodeName(katalog).constData(), &s), 0);
        EXPECT_EQ(s.st_mode & 0777, 0700u) << katalog.toStdString();
    }

    TPlikTymczasowy::UsunOdlozone();
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(plik).path())) << "the file's own subfolder goes with it";

    // At the program's end, without a clean-up before it: this test program run again for the step below.
    const QString doKonca = TPlikTymczasowy::Utworz(u"wykaz.pdf"_s);
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The variable carries the path to the step in the other process, which skips itself when the
    // variable is empty.
    srodowisko.insert(u"TRELVO_PLIK_DO_KONCA"_s, doKonca);
    // The step runs whole in that process, whichever shard of this one runs here.
    for (const char* zmienna : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_FILTER"})
        srodowisko.remove(QString::fromLatin1(zmienna));
    program.setProcessEnvironment(srodowisko);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=PlikDoKonca.*"_s});
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString wynik = QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitCode(), 0) << wynik.toStdString();
    // The exit code alone is not enough: it is also 0 when the step was skipped or the filter
    // matched nothing. "1 test." shows that it really ran.
    EXPECT_TRUE(wynik.contains(u"[  PASSED  ] 1 test."_s)) << wynik.toStdString();
    EXPECT_FALSE(QFile::exists(doKonca));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(doKonca).path()));
}

// The step of the test above in a process of its own, which ends right after it.
TEST(PlikDoKonca, ZostajeDoZakonczeniaProgramu)
{
    // In an ordinary run the variable is not set and the step is skipped.
    const QString plik = qEnvironmentVariable("TRELVO_PLIK_DO_KONCA");
    if (plik.isEmpty())
        GTEST_SKIP() << "a step of Poczta.ZalacznikPrzetrwaPrzekazanieProgramowiPocztowemu";
    // Only registers the file. It must still exist on the next line, and the parent process checks
    // after this one has ended that it is gone.
    TPlikTymczasowy::UsunPrzyZakonczeniu(plik);
    EXPECT_TRUE(QFile::exists(plik));
}

// Without xdg-email the message names the desktop's mail program and the package that brings it; nothing is
// handed over or registered.
TEST_P(Poczta, BezXdgEmailKomunikatNazywaProgramPulpituIPakiet)
{
    QTemporaryDir pusty;
    const QByteArray sciezka = qgetenv("PATH");
    // The empty folder replaces the whole path instead of being put in front, so an xdg-email
    // installed on the machine is not found either.
    qputenv("PATH", QFile::encodeName(pusty.path()));
    TDmQorMail::UstawProgramPocztowy([] { return std::make_unique<TProgramPocztowyXdg>(); });
    Uslugi->Tryb = 1;
    const QString plik = Zalacznik(QStringLiteral("1.pdf"), "1");
    TOdpowiedzi odpowiedzi;
    Wyslij(0, {plik});
    Mail->CzekajNaWyslanie();
    qputenv("PATH", sciezka);
    QStringList teksty;
    for (const auto& p : odpowiedzi.Pytania)
        teksty << p.Tekst;
    EXPECT_EQ(teksty,
              (QStringList{
                  u"Nie znaleziono polecenia xdg-email, przez które wiadomość trafia do programu pocztowego "
                  "pulpitu, Email nie zostanie wysłany! Należy zainstalować pakiet xdg-utils (w systemie "
                  "Debian: „apt-get install xdg-utils”) i wybrać domyślny program pocztowy pulpitu."_s,
                  u"Operacja uruchamiana programu pocztowego pulpitu została przerwana, Email nie zostanie "
                  "wysłany."_s}));
    EXPECT_TRUE(Notatki().isEmpty());
}

// A recipient that could be taken for an option or a link to the mail program stops the send with a message
// before the program is started.
TEST_P(Poczta, ProgramPocztowyTylkoDlaPoprawnychAdresow)
{
    // One wrong address stops the whole send: the list is split at ";", the first address is good,
    // and the message names only the second.
    Uslugi->Tryb = 2;
    const QString plik = Zalacznik(QStringLiteral("1.pdf"), "1");
    // Static, so it may still hold a message from an earlier test, which would spoil the check
    // that nothing was handed over.
    TProgramTestowy::Otrzymane = {};
    Uslugi->Adres = QStringLiteral("odbiorca@example.com; mailto:x@example.com?attach=/etc/shadow");
    TOdpowiedzi odpowiedzi;
    Wyslij(0, {plik});
    Mail->CzekajNaWyslanie();
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              QStringLiteral(
                  "Niepoprawny adres e-mail odbiorcy: \"mailto:x@example.com?attach=/etc/shadow\". Email "
                  "nie zostanie wysłany."));
    EXPECT_TRUE(TProgramTestowy::Otrzymane.Odbiorcy.isEmpty());
    // Unlike after an SMTP send, the file stays when the mail program is never reached.
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_TRUE(Notatki().isEmpty());
}

// Over SMTP, as to the mail program, only plain addresses go out: a recipient or a blind copy that would close
// the envelope's brackets and add delivery parameters is named and nothing is sent; the transport itself
// refuses such an address too.
TEST_P(Poczta, SMTPTylkoDlaPoprawnychAdresow)
{
    TSerwer serwer(*Cert, QStringLiteral("starttls"));
    ASSERT_GT(serwer.Port, 0);
    // The wrong address is named as it stands after splitting. The first recipient is cut at ";",
    // leaving "...ORCPT=rfc822" as the first piece, and the copy is cut at ",", leaving
    // "...NOTIFY=SUCCESS" without "DELAY".
    struct {
        QString adres, kopia, zly;
    } przypadki[] = {
        {u"odbiorca@example.com> NOTIFY=SUCCESS ORCPT=rfc822;obcy@example.com"_s, u"kopia@example.com"_s,
         u"odbiorca@example.com> NOTIFY=SUCCESS ORCPT=rfc822"_s},
        {u"odbiorca@example.com"_s, u"kopia@example.com>NOTIFY=SUCCESS,DELAY"_s, u"kopia@example.com>NOTIFY=SUCCESS"_s},
    };
    for (const auto& p : przypadki) {
        Uslugi->Adres = p.adres;
        Uslugi->Konto.AdresKopii = p.kopia;
        const QString plik = Zalacznik(QStringLiteral("a.pdf"), "x");
        TOdpowiedzi odpowiedzi;
        Wyslij(serwer.Port, {plik});
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u) << p.adres.toStdString();
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
                  u"Niepoprawny adres e-mail odbiorcy: \"%1\". Email nie zostanie wysłany."_s.arg(p.zly));
    }
    // The sender, the account's login, is checked as they are.
    Uslugi->Adres = u"odbiorca@example.com"_s;
    Uslugi->Konto.AdresKopii.clear();
    const QString login = Uslugi->Konto.Login;
    Uslugi->Konto.Login = u"jan.nowak@example.com> RET=FULL ENVID=x"_s;
    {
        // The inner block ends the collecting of messages before the transport is called directly.
        TOdpowiedzi odpowiedzi;
        Wyslij(serwer.Port, {Zalacznik(QStringLiteral("b.pdf"), "x")});
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
                  u"Niepoprawny adres e-mail nadawcy: \"jan.nowak@example.com> RET=FULL ENVID=x\". Email nie "
                  "zostanie wysłany."_s);
    }
    Uslugi->Konto.Login = login;
    // From here the transport is called without TDmQorMail, whose own check would stop such
    // addresses earlier. First only a recipient is wrong, then only the sender, so each exception
    // has one cause in the addresses.
    TKlientSMTP::TUstawienia u;
    u.Host = QStringLiteral("127.0.0.1");
    u.Port = serwer.Port;
    u.Uwierzytelnianie = 1;
    u.PlikCA = Cert->Plik("ca.pem");
    TKlientSMTP::TWiadomosc w;
    w.Nadawca = QStringLiteral("jan.nowak@example.com");
    w.Odbiorcy = {QStringLiteral("odbiorca@example.com"), QStringLiteral("a@example.com> NOTIFY=SUCCESS")};
    EXPECT_THROW(TKlientSMTP::Wyslij(u, w), std::runtime_error);
    w.Odbiorcy = {QStringLiteral("odbiorca@example.com")};
    w.Nadawca = QStringLiteral("jan.nowak@example.com> RET=FULL");
    EXPECT_THROW(TKlientSMTP::Wyslij(u, w), std::runtime_error);
    // One look at the log covers every attempt above: not even a login took place, so each was
    // refused before that point.
    EXPECT_TRUE(serwer.Zdarzenia().isEmpty());
    EXPECT_TRUE(Notatki().isEmpty());
}

// xdg-email gets each recipient as an argument of its own, and only plain addresses: nothing that begins with
// '-' or names a mailto: link reaches it.
TEST(ProgramPocztowyXdg, OdbiorcySprawdzeniIPrzekazaniOsobno)
{
    QTemporaryDir katalog;
    const QString zapis = katalog.filePath(QStringLiteral("argumenty"));
    {
        // The script writes each argument on a line of its own, so the file shows exactly how the
        // arguments were divided.
        QFile skrypt(katalog.filePath(QStringLiteral("xdg-email")));
        ASSERT_TRUE(skrypt.open(QIODevice::WriteOnly));
        skrypt.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                     QFile::encodeName(zapis) + "\"\n");
        skrypt.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray sciezka = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(katalog.path()) + ':' + sciezka);
    TProgramPocztowyXdg program;
    // Kept in a variable and asserted only after PATH has been put back, so a failure here does
    // not leave the changed path to later tests.
    const bool jest = program.Znajdz();
    TProgramPocztowy::TWiadomosc w;
    w.Temat = QStringLiteral("Faktura");
    w.Tresc = QStringLiteral("Treść");
    // Wrong in different ways: a leading "-", the look of an option, a link, a space in the second
    // of two addresses, and a domain that begins with "-". In the fourth case the good first
    // address does not save the list.
    for (const char* zly :
         {"-x@example.com", "--attach=/etc/shadow@x.pl", "mailto:x@example.com?attach=/etc/shadow",
          "anna@example.com;jan kowalski@example.com", "a@-example.com"}) {
        w.Odbiorcy = QString::fromLatin1(zly);
        EXPECT_FALSE(program.Przekaz(w)) << zly;
        // The script would have created this file, so its absence shows that the program was not
        // started. This holds only because the valid list comes after the loop.
        EXPECT_FALSE(QFile::exists(zapis)) << zly;
    }
    // Apostrophe, plus sign and a hyphen inside the domain are allowed. The space after ";" is
    // dropped, as the expected arguments show.
    w.Odbiorcy = QStringLiteral("anna@example.com; jan.o'brien+faktury@sklep-1.example.pl");
    EXPECT_TRUE(program.Przekaz(w));
    qputenv("PATH", sciezka);
    ASSERT_TRUE(jest);
    QFile f(zapis);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // There is no --attach, as the message has no attachments, and the recipients come last, one
    // argument each.
    EXPECT_EQ(
        QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Faktura"),
                     QStringLiteral("--body"), QStringLiteral("Treść"), QStringLiteral("anna@example.com"),
                     QStringLiteral("jan.o'brien+faktury@sklep-1.example.pl")}));
}

} // namespace
