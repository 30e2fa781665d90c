/*
 * Tests the import of contractor data from public registers in two parts: the stored settings with
 * their enciphered access data, run against the database, and the fetching code, run over HTTPS
 * against a fake server. Register tests build a configuration, pass it with a tax number to
 * PobierzDaneRejestru, then compare the filled record and the server's log of requests. The server
 * is shared by the whole suite, while addresses, certificate file and time limits sit in the
 * installation settings. SetUp therefore renews the settings and empties the log before a test,
 * and tests that loop over cases empty the log again between them.
 */
#include "contractors/DmQORImportDanychKontrahenta.h"
#include "contractors/KlientHTTPS.h"
#include "contractors/PobieranieDanychRejestru.h"
#include "contractors/QORDaneImpKontrahenta.h"
#include "contractors/QORKonfImpDaneKontr.h"
#include "contractors/QORKonfImpKontr.h"
#include "contractors/WeryfikacjaNIP.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/aesTools.h"
#include "platform/korvel/desTools.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/contractors/SerwerRejestrow.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// --- settings of the register import ---

class KonfImpKontrTest : public KontrahentBazaTest
{
protected:
    // Writes the raw text past TQORKonfImpKontr, so a test can plant values that the class itself
    // would not store.
    void Zapisz(const QString& nazwa, const QString& wartosc)
    {
        Baza().ZapiszWartoscKonfiguracji(u"QORImportKontr"_s, nazwa, wartosc);
    }
};

TRELVO_NA_OBU_SILNIKACH(KonfImpKontrTest);

// Without stored values the order is the identity, 0 then 1, the priority is 1, and a position
// outside 0 and 1 gives -1 instead of an error.
TEST_P(KonfImpKontrTest, AnEmptyGroupHasNoAccessDataAndTheDefaultOrder)
{
    TQORKonfImpKontr k(Wykazy());
    EXPECT_TRUE(k.PodajTokenCEIDG().isEmpty());
    EXPECT_TRUE(k.PodajKluczGUS().isEmpty());
    EXPECT_FALSE(k.CzyDuzeLitery());
    EXPECT_EQ(k.PodajPriorytet(), 1);
    EXPECT_EQ(k.PodajKolejnosc(0), 0);
    EXPECT_EQ(k.PodajKolejnosc(1), 1);
    EXPECT_EQ(k.PodajKolejnosc(2), -1);
    EXPECT_EQ(k.PodajKolejnosc(-1), -1);
    TMacSetOfIntegers rejestry;
    // A stray member put in beforehand proves that the call empties the set before filling it;
    // otherwise the count would be 1.
    rejestry.Add(7);
    PodajSkonfigurowaneRejestry(Wykazy(), rejestry);
    EXPECT_EQ(rejestry.GetCount(), 0);
}

TEST_P(KonfImpKontrTest, AccessDataAreStoredEncipheredAndReadBack)
{
    TQORKonfImpKontr k(Wykazy());
    k.TokenCEIDG = u"token-ok"_s;
    k.KluczGUS = u"klucz&<ok>"_s;
    // Position 0 holds register 1 and position 1 holds register 0, the reverse of the default, so
    // a lost value cannot pass for a stored one.
    k.Kolejnosc = {1, 0};
    k.DuzeLitery = true;
    k.Priorytet = 0;
    k.Zapisz();
    // Reads the column directly, because the getter would decipher the value and hide a key stored
    // as plain text.
    const QString zapisany = Tekst(u"select ParWartosc from Konfig where ParGrupa = 'QORImportKontr' and "
                                   "ParNazwa = 'GUS_KluczUzytk'"_s);
    EXPECT_FALSE(zapisany.contains(u"klucz"_s)) << zapisany.toStdString();

    // A second object has nothing in memory from the first, so its answers must come from the
    // configuration. Wczytaj is not called here: the getters have to load on their own.
    TQORKonfImpKontr odczyt(Wykazy());
    EXPECT_EQ(odczyt.PodajTokenCEIDG(), u"token-ok"_s);
    EXPECT_EQ(odczyt.PodajKluczGUS(), u"klucz&<ok>"_s);
    EXPECT_TRUE(odczyt.CzyDuzeLitery());
    EXPECT_EQ(odczyt.PodajPriorytet(), 0);
    EXPECT_EQ(odczyt.PodajKolejnosc(0), 1);
    EXPECT_EQ(odczyt.PodajKolejnosc(1), 0);
    TMacSetOfIntegers rejestry;
    PodajSkonfigurowaneRejestry(Wykazy(), rejestry);
    EXPECT_TRUE(rejestry.Contains(0) && rejestry.Contains(1));

    // Cleared access data (the restore buttons) leave no register to ask; a text that does not decipher
    // counts as none.
    odczyt.TokenCEIDG.clear();
    odczyt.Zapisz();
    // Has to follow the save, which would write the valid key back over this text.
    Zapisz(u"GUS_KluczUzytk"_s, u"A1:nieczytelne"_s);
    PodajSkonfigurowaneRejestry(Wykazy(), rejestry);
    EXPECT_EQ(rejestry.GetCount(), 0);
}

TEST_P(KonfImpKontrTest, AccessDataInTheOlderDesFormAreReadAndWrittenAnewWithAesGcm)
{
    // The DES key must be in the settings both when the old value is made in the next line and
    // when the first object reads it.
    Ustawienia::Instalacji()->setValue(QString::fromLatin1(TdesTools::UstawienieKlucza), u"stary klucz"_s);
    Zapisz(u"GUS_KluczUzytk"_s, TdesTools(u"GUS_KluczUzytk"_s).EncryptToStr(u"klucz-des"_s));
    TQORKonfImpKontr k(Wykazy());
    EXPECT_EQ(k.PodajKluczGUS(), u"klucz-des"_s);
    // Saving without any change is enough to move the key to the new form.
    k.Zapisz();
    // With the DES key gone, the second read can succeed only if the stored value no longer
    // depends on it.
    Ustawienia::Instalacji()->remove(QString::fromLatin1(TdesTools::UstawienieKlucza));
    const QString zapisany = Tekst(u"select ParWartosc from Konfig where ParGrupa = 'QORImportKontr' and "
                                   "ParNazwa = 'GUS_KluczUzytk'"_s);
    EXPECT_TRUE(TaesTools::CzyZaszyfrowany(zapisany)) << zapisany.toStdString();
    TQORKonfImpKontr odczyt(Wykazy());
    EXPECT_EQ(odczyt.PodajKluczGUS(), u"klucz-des"_s);
}

// An order containing a non-digit is dropped as a whole: "1x" gives 0, 1 and not 1, 1. A lone "1"
// gives 1, 1, so a repeated register is not corrected. Only "1" switches capitals on, and a
// priority other than "0" or "1" becomes 1.
TEST_P(KonfImpKontrTest, MalformedValuesFallBackAsTheGroupReadsThem)
{
    struct Przypadek {
        const char* kolejnosc;
        const char* duze;
        const char* priorytet;
        int k0, k1;
        bool duzeLitery;
        int prio;
    };
    const Przypadek przypadki[] = {
        {"1", "0", "1", 1, 1, false, 1},
        {"10", "T", "2", 1, 0, false, 1},
        {"x1", "1", "", 0, 1, true, 1},
        {"1x", "", "0", 0, 1, false, 0},
    };
    for (const Przypadek& p : przypadki) {
        Zapisz(u"Kolejnosc"_s, QString::fromLatin1(p.kolejnosc));
        Zapisz(u"DuzeLitery"_s, QString::fromLatin1(p.duze));
        Zapisz(u"PriorytetImpDanychKth"_s, QString::fromLatin1(p.priorytet));
        TQORKonfImpKontr k(Wykazy());
        k.Wczytaj();
        EXPECT_EQ(k.PodajKolejnosc(0), p.k0) << p.kolejnosc;
        EXPECT_EQ(k.PodajKolejnosc(1), p.k1) << p.kolejnosc;
        EXPECT_EQ(k.CzyDuzeLitery(), p.duzeLitery) << p.duze;
        EXPECT_EQ(k.PodajPriorytet(), p.prio) << p.priorytet;
    }
}

// --- the register clients against the fake services ---

class RejestryTest : public ::testing::Test
{
protected:
    // One server serves the whole suite, so its certificates and port are set up once and not for
    // each test.
    static void SetUpTestSuite() { Serwer = std::make_unique<TSerwerRejestrow>(); }
    static void TearDownTestSuite() { Serwer.reset(); }
    // The assertions stop a test at once if the server did not come up, instead of letting it fail
    // later with misleading connection errors. Ustaw also undoes the addresses, certificate file
    // or limits that an earlier test changed.
    void SetUp() override
    {
        ASSERT_TRUE(Serwer->Certyfikaty.Gotowe);
        ASSERT_GT(Serwer->Port, 0);
        Serwer->Ustaw();
        Serwer->WyczyscLog();
    }
    void TearDown() override { TSerwerRejestrow::Wyczysc(); }

    static TQORKonfImpDaneKontr Konfiguracja(const QString& token, const QString& klucz,
                                             std::array<int, 2> kolejnosc, int priorytet = 1)
    {
        TQORKonfImpDaneKontr k;
        k.TokenCEIDG = token;
        k.KluczGUS = klucz;
        k.Kolejnosc = kolejnosc;
        k.Priorytet = priorytet;
        return k;
    }
    static TQORDaneImpKontrahenta Pobierz(const QString& nip, TQORKonfImpDaneKontr k)
    {
        TQORDaneImpKontrahenta d;
        d.NIP = nip;
        // The country code is the first two characters when both are letters: "DE123456789" gives
        // "DE", "5250001003" gives an empty text. The size is tested first so that a shorter
        // number is not indexed past its end.
        d.KodKraju = nip.size() >= 2 && nip[0].isLetter() && nip[1].isLetter() ? nip.left(2) : QString();
        PobierzDaneRejestru(d, k);
        return d;
    }

    static inline std::unique_ptr<TSerwerRejestrow> Serwer;
};

// A Polish number is settled by its check digit without any request, while a foreign prefix goes
// to TIN and, where that does not suffice, to VIES. For 5250001003 the weighted sum is 30 + 10 +
// 35 + 5 = 80, and 80 mod 11 is 3, the last digit; 5250001004 therefore fails.
TEST_F(RejestryTest, NipValidationByCheckDigitTinAndVies)
{
    struct Przypadek {
        const char* nip;
        bool poprawny;
        // Tells a number found to be wrong from one that could not be checked. It is false where
        // VIES answers with an error or with something that is not XML, as for the IT and ES rows.
        bool rozstrzygniety;
        QStringList zapytania;
    };
    const QStringList tin{u"TIN"_s}, tinVies{u"TIN"_s, u"VIES"_s};
    const Przypadek przypadki[] = {
        {"5250001003", true, true, {}},
        {"525-000-10-03", true, true, {}},
        {"PL 525 000 10 03", true, true, {}},
        {"5250001004", false, true, {}},
        // Weights 6, 5, 7, 2, 3, 4, 5, 6, 7 leave 10 here: no check digit matches.
        {"1234567890", false, true, {}},
        {"525P001003", false, true, {}},
        {"52500L1003", false, true, {}},
        {"52500010031", false, true, {}},
        {"D123456789", false, true, {}},
        {"12", false, true, {}},
        {"AT123456789", true, true, tin},
        {"DE123456789", true, true, tinVies},
        // VIES knows the number but delivers no name.
        {"FR11111111111", false, true, tinVies},
        {"HU12345678", false, true, tinVies},
        {"IT00000000002", false, false, tinVies},
        {"ESB0000003", false, false, tinVies},
    };
    for (const Przypadek& p : przypadki) {
        Serwer->WyczyscLog();
        bool rozstrzygniety = false;
        EXPECT_EQ(SprawdzPoprawnoscNIP(QString::fromUtf8(p.nip), rozstrzygniety), p.poprawny) << p.nip;
        EXPECT_EQ(rozstrzygniety, p.rozstrzygniety) << p.nip;
        // An empty list matters as much as a filled one: numbers refused by form or check digit
        // must not cause network traffic.
        EXPECT_EQ(Serwer->Zapytania(), p.zapytania) << p.nip;
    }

    // An unreachable VIES: invalid and not conclusive.
    Ustawienia::Instalacji()->setValue(u"Rejestry/AdresVIES"_s, u"https://127.0.0.1:1/vies"_s);
    // Starts as true so that the call has to write false; a flag left untouched would be noticed.
    bool rozstrzygniety = true;
    EXPECT_FALSE(SprawdzPoprawnoscNIP(u"DE123456789"_s, rozstrzygniety));
    EXPECT_FALSE(rozstrzygniety);
}

// The same object is used for three operations in turn: the caller sets OperacjaGUS and its
// inputs, then calls WywolajGUS. Logging in only returns the session id, and the caller has to
// store it in IdentyfikatorSesji before the next call.
TEST_F(RejestryTest, RegonEnvelopesEscapeValuesAndSendTheSessionOnlyAfterLogIn)
{
    TDmQORImportDanychKontrahenta m;
    m.KluczGUS = u"klucz&<ok>"_s;
    m.OperacjaGUS = TDmQORImportDanychKontrahenta::ogZaloguj;
    // The key holds & and <, which would break the XML envelope if they went in unescaped.
    const QByteArray koperta = m.KopertaGUS();
    EXPECT_TRUE(koperta.contains("klucz&amp;&lt;ok&gt;")) << koperta.constData();
    EXPECT_EQ(m.WywolajGUS(), u"sesja-7Q"_s);

    m.IdentyfikatorSesji = u"sesja-7Q"_s;
    m.OperacjaGUS = TDmQORImportDanychKontrahenta::ogDaneSzukajPodmioty;
    m.Dane.NIP = u"525-000-10-03"_s;
    m.WywolajGUS();
    // The search answer is read from WynikGUS, whereas the log-in and GetValue results are taken
    // from the return value.
    EXPECT_TRUE(m.WynikGUS.contains(u"<Regon>000000010</Regon>"_s)) << m.WynikGUS.toStdString();
    m.OperacjaGUS = TDmQORImportDanychKontrahenta::ogGetValue;
    m.NazwaParametru = u"KomunikatKod"_s;
    EXPECT_EQ(m.WywolajGUS(), u"4"_s);

    const QList<QJsonObject> z = Serwer->Zdarzenia();
    ASSERT_EQ(z.size(), 3);
    // No session exists yet at log-in, so the first request must carry none; the two later ones
    // must.
    EXPECT_TRUE(z[0].value(u"sid"_s).isNull());
    EXPECT_EQ(z[1].value(u"sid"_s).toString(), u"sesja-7Q"_s);
    // The number was given with dashes, but only its digits may reach the service.
    EXPECT_TRUE(z[1].value(u"tresc"_s).toString().contains(u">5250001003<"_s));
    EXPECT_EQ(z[2].value(u"sid"_s).toString(), u"sesja-7Q"_s);

    // A line break in the session id never reaches the headers.
    m.IdentyfikatorSesji = u"x\r\nX-Inny: 1"_s;
    EXPECT_THROW(m.WywolajGUS(), std::runtime_error);
}

TEST_F(RejestryTest, TheEscapedResultComesOutOfAPlainOrMimeWrappedAnswer)
{
    const QByteArray koniec = "</s:Body></s:Envelope>\r\n--uuid:1--\r\n";
    QByteArray odpowiedz = "--uuid:1\r\nContent-Type: application/xop+xml\r\n\r\n<s:Envelope><s:Body>"
                           "<DaneSzukajPodmiotyResult>&lt;root&gt;&lt;dane&gt;&lt;Nazwa&gt;Łąka &amp;amp; Syn"
                           "&lt;/Nazwa&gt;&lt;/dane&gt;&lt;/root&gt;</DaneSzukajPodmiotyResult>" +
                           koniec;
    // Exactly one level of escaping is removed: "&amp;amp;" becomes "&amp;", which the inner XML
    // still needs. Removing two would leave a bare & and make the report unreadable as XML.
    EXPECT_EQ(TDmQORImportDanychKontrahenta::WyjmijWynik(odpowiedz, u"DaneSzukajPodmiotyResult"_s),
              u"<root><dane><Nazwa>Łąka &amp; Syn</Nazwa></dane></root>"_s);
    // The call also changes its argument: the result is cut out and the element stays behind
    // empty, with the rest of the envelope and the MIME ending intact.
    EXPECT_TRUE(odpowiedz.endsWith("<DaneSzukajPodmiotyResult></DaneSzukajPodmiotyResult>" + koniec));

    QByteArray bezWyniku = "<s:Envelope/>";
    EXPECT_TRUE(
        TDmQORImportDanychKontrahenta::WyjmijWynik(bezWyniku, u"DaneSzukajPodmiotyResult"_s).isEmpty());
    // When the element is missing, the answer must be left as it was.
    EXPECT_EQ(bezWyniku, QByteArray("<s:Envelope/>"));
}

TEST_F(RejestryTest, RegonFetchReadsBothReportKinds)
{
    // The statistics office wins over the white list, which is asked as well.
    const auto gus = Konfiguracja({}, u"klucz&<ok>"_s, {1, 0}, 0);
    const TQORDaneImpKontrahenta prawna = Pobierz(u"5250001003"_s, gus);
    // Only the first four requests are compared, since the white list is asked after the log-out
    // and is not the subject here.
    EXPECT_EQ(Serwer->Zapytania().mid(0, 4),
              (QStringList{u"GUS:Zaloguj"_s, u"GUS:DaneSzukajPodmioty"_s, u"GUS:DanePobierzPelnyRaport"_s,
                           u"GUS:Wyloguj"_s}));
    EXPECT_TRUE(prawna.Znaleziono);
    EXPECT_EQ(prawna.Nazwa, u"PRZEDSIĘBIORSTWO \"ŁĄKA\" & SYN SP. Z O.O."_s);
    EXPECT_EQ(prawna.Skrot, u"ŁĄKA"_s);
    EXPECT_EQ(prawna.Gmina, u"Śródmieście"_s);
    EXPECT_EQ(prawna.KodKrajuSiedziby, u"PL"_s);
    EXPECT_EQ(prawna.EMail, u"biuro@laka.pl"_s);

    Serwer->WyczyscLog();
    const TQORDaneImpKontrahenta fizyczna = Pobierz(u"7740001454"_s, gus);
    // A natural person takes two full reports where the legal person above took one; the name and
    // address are checked on the merged record.
    EXPECT_EQ(Serwer->Zapytania().count(u"GUS:DanePobierzPelnyRaport"_s), 2);
    EXPECT_EQ(fizyczna.Nazwa, u"Jan Kowalski"_s);
    EXPECT_EQ(fizyczna.Miasto, u"Kraków"_s);
    EXPECT_EQ(fizyczna.Wojewodztwo, u"MAŁOPOLSKIE"_s);
    EXPECT_FALSE(Serwer->Zapytania().join(u' ').contains(u"ODRZUCONE"_s))
        << Serwer->Zapytania().join(u' ').toStdString();
}

// Requests are compared in order, so a row fixes both which registers are asked and when. With
// order {0, 1} the business register comes before the statistics office, and a find in the first
// one spares the second. The white list follows in either case, unless a foreign prefix sends the
// number to VIES or the check digit fails.
TEST_F(RejestryTest, FetchAsksTheRegistersInOrderAndReportsEachFailure)
{
    struct Przypadek {
        const char* opis;
        const char* nip;
        QString token, klucz;
        std::array<int, 2> kolejnosc;
        QStringList zapytania;
        bool znaleziono;
        QString bledy;
        QString kodGUS;
    };
    const QString wl = u"WL:/api/search/nip/"_s;
    // A search without a result leads to one more question for the message code, here "4", and
    // still ends with a log-out. After a refused key there is no session, so that row shows the
    // log-in alone.
    const QStringList gusBrak{u"GUS:Zaloguj"_s, u"GUS:DaneSzukajPodmioty"_s, u"GUS:GetValue"_s,
                              u"GUS:Wyloguj"_s};
    const Przypadek przypadki[] = {
        {"no access data: only the white list",
         "5250001003",
         {},
         {},
         {0, 1},
         {wl + u"5250001003"_s},
         true,
         {},
         {}},
        {"statistics office first, the business register not asked when it found the subject",
         "7740001454",
         u"token-ok"_s,
         u"klucz&<ok>"_s,
         {1, 0},
         {u"GUS:Zaloguj"_s, u"GUS:DaneSzukajPodmioty"_s, u"GUS:DanePobierzPelnyRaport"_s,
          u"GUS:DanePobierzPelnyRaport"_s, u"GUS:Wyloguj"_s, wl + u"7740001454"_s},
         true,
         {},
         {}},
        {"business register first finds it",
         "7740001454",
         u"token-ok"_s,
         u"klucz&<ok>"_s,
         {0, 1},
         {u"CEIDG"_s, wl + u"7740001454"_s},
         true,
         {},
         {}},
        {"nothing found anywhere",
         "1234563218",
         u"token-ok"_s,
         u"klucz&<ok>"_s,
         {0, 1},
         QStringList{u"CEIDG"_s} + gusBrak + QStringList{wl + u"1234563218"_s},
         false,
         u"Kontrahent o podanym numerze NIP nie został odnaleziony w serwisie Wykaz podatników VAT."_s,
         u"4"_s},
        {"refused token and key",
         "1234563218",
         u"token-zly"_s,
         u"zly"_s,
         {0, 1},
         {u"CEIDG"_s, u"GUS:Zaloguj"_s, wl + u"1234563218"_s},
         false,
         u"CEIDG: Nie udało się logowanie do serwera CEIDG.\nSprawdź poprawność tokenu i spróbuj ponownie.\n"
         "GUS: Nie udało się logowanie do serwera GUS.\nSprawdź poprawność klucza użytkownika i spróbuj "
         "ponownie.\n"
         "Kontrahent o podanym numerze NIP nie został odnaleziony w serwisie Wykaz podatników VAT."_s,
         {}},
        {"a prefix asks VIES and not the white list",
         "DE123456789",
         {},
         {},
         {0, 1},
         {u"VIES"_s},
         true,
         {},
         {}},
        {"error code of the white list",
         "9510000009",
         {},
         {},
         {0, 1},
         {wl + u"9510000009"_s},
         false,
         u"Nie udał się import danych kontrahenta z serwera Wykaz podatników VAT.\r\nKod błędu: WL-113\r\n"
         "Opis błędu: Pole 'nip' ma nieprawidłową długość."_s,
         {}},
        {"time-out of the white list",
         "1111111111",
         {},
         {},
         {0, 1},
         {wl + u"1111111111"_s},
         false,
         u"Wystąpił błąd weryfikacji kontrahenta w serwisie Wykaz podatników VAT.\r\nOpis błędu: brak "
         u"odpowiedzi "
         "zwrotnej z serwisu.\r\nHTTP 408"_s,
         {}},
        {"an invalid NIP is not sent",
         "5250001004",
         {},
         {},
         {0, 1},
         {},
         false,
         u"Niepoprawna wartość kodu NIP."_s,
         {}},
    };
    for (const Przypadek& p : przypadki) {
        Serwer->WyczyscLog();
        const TQORDaneImpKontrahenta d =
            Pobierz(QString::fromLatin1(p.nip), Konfiguracja(p.token, p.klucz, p.kolejnosc));
        EXPECT_EQ(Serwer->Zapytania(), p.zapytania) << p.opis;
        EXPECT_EQ(d.Znaleziono, p.znaleziono) << p.opis;
        // The texts of several registers are joined by line breaks in the order of asking. A
        // register that merely finds nothing adds no text of its own: in "nothing found anywhere"
        // only the white list's sentence is present.
        EXPECT_EQ(d.Bledy, p.bledy) << p.opis;
        EXPECT_EQ(d.KodKomunikatuGUS, p.kodGUS) << p.opis;
    }
}

// Priority decides only between values that both sources deliver. With 1 the white list's name and
// address win, yet the e-mail, which that list does not carry, still comes from the business
// register.
TEST_F(RejestryTest, WhiteListAndRegistersMergeByPriority)
{
    // The business register's address against the white list's: priority 1 takes the list's.
    TQORDaneImpKontrahenta d = Pobierz(u"7740001454"_s, Konfiguracja(u"token-ok"_s, {}, {0, 1}, 1));
    EXPECT_EQ(d.Nazwa, u"ANNA NOWAK"_s);
    EXPECT_EQ(d.Ulica, u"MORSKA"_s);
    EXPECT_EQ(d.NrDomu, u"7"_s);
    EXPECT_EQ(d.NrLokalu, u"2"_s);
    EXPECT_EQ(d.KodPocztowy, u"80-001"_s);
    EXPECT_EQ(d.EMail, u"anna@nowak.pl"_s);
    EXPECT_EQ(d.StatusVat, 2);
    EXPECT_TRUE(d.ZnalezionoWWykazie);

    // Priority 0 turns name and street back to the register's, but the VAT status stays 2 because
    // the white list supplies it under both settings.
    d = Pobierz(u"7740001454"_s, Konfiguracja(u"token-ok"_s, {}, {0, 1}, 0));
    EXPECT_EQ(d.Nazwa, u"Anna Nowak Usługi"_s);
    EXPECT_EQ(d.Ulica, u"ul. Morska"_s);
    EXPECT_EQ(d.StatusVat, 2);

    d = Pobierz(u"5250001003"_s, Konfiguracja({}, {}, {0, 1}));
    EXPECT_EQ(d.StatusVat, 1);
    // Several bank accounts are kept in one text, separated by semicolons.
    EXPECT_EQ(d.Rachunki, u"12345678901234567890123456;61109010140000071219812874"_s);
    EXPECT_EQ(d.NrLokalu, u"4"_s);
}

// Calls the VIES import directly, without the fetch that normally chooses the register. The
// prefix, space and dashes in the number must not hinder the query.
TEST_F(RejestryTest, ViesAnswerFillsNameAndOneLineAddress)
{
    TQORDaneImpKontrahenta d;
    d.NIP = u"DE 123-456-789"_s;
    d.KodKraju = u"DE"_s;
    EXPECT_TRUE(ImportujDaneZVIES(d));
    EXPECT_EQ(d.Nazwa, u"Müller & Söhne GmbH"_s);
    // Street, postcode and town stay together in Ulica; the address is not split into its parts as
    // the white list's is.
    EXPECT_EQ(d.Ulica, u"Hauptstr. 1 10115 Berlin"_s);
    EXPECT_EQ(d.CzynnyVatUE, 1);

    TQORDaneImpKontrahenta blad;
    blad.NIP = u"IT00000000002"_s;
    blad.KodKraju = u"IT"_s;
    EXPECT_FALSE(ImportujDaneZVIES(blad));
    EXPECT_EQ(blad.Bledy,
              u"VIES: Nie udało się logowanie do serwera VIES.\nSprawdź połączenie z internetem i "
              "spróbuj ponownie później.\nBłąd: MS_UNAVAILABLE"_s);
    // An answer that is no XML at all names no cause.
    TQORDaneImpKontrahenta pusty;
    pusty.NIP = u"ESB0000003"_s;
    pusty.KodKraju = u"ES"_s;
    // An earlier register's message must survive: the new text is appended after a line break, and
    // as the old one already ends in a break, an empty line separates them.
    pusty.Bledy = u"GUS: brak.\n"_s;
    EXPECT_FALSE(ImportujDaneZVIES(pusty));
    EXPECT_EQ(pusty.Bledy, u"GUS: brak.\n\nVIES: Nie udało się logowanie do serwera VIES.\nSprawdź połączenie z internetem i "
                           u"spróbuj ponownie później.\n"_s);
}

// Mode 1 looks a contractor up by bank account and fills in the NIP; mode 2 checks that the
// account belongs to the given NIP. Spaces in the account are accepted, "123" is refused as
// malformed, and mode 2 takes a PL prefix but no foreign one. On failure the NIP stays as it was
// given.
TEST_F(RejestryTest, AccountModesOfTheWhiteList)
{
    struct Przypadek {
        int tryb;
        const char* nip;
        const char* konto;
        bool znaleziono;
        QString nipWyniku;
        QString bledy;
    };
    const Przypadek przypadki[] = {
        {1, "", "12 3456 7890 1234 5678 9012 3456", true, u"5250001003"_s, {}},
        {1,
         "",
         "11111111111111111111111111",
         false,
         {},
         u"Nie znaleziono kontrahenta do numeru rachunku w serwisie Wykaz podatników Vat"_s},
        {1, "", "123", false, {}, u"Niepoprawny numer konta bankowego."_s},
        {2, "5250001003", "61109010140000071219812874", true, u"5250001003"_s, {}},
        {2, "PL5250001003", "11111111111111111111111111", false, u"PL5250001003"_s,
         u"Numer konta bankowego 11111111111111111111111111 nie jest przypisany do podatnika o numerze NIP "
         "PL5250001003"_s},
        {2, "DE123456789", "61109010140000071219812874", false, u"DE123456789"_s,
         u"W wykazie podatników VAT można weryfikować kontrahentów z polskim NIPem."_s},
    };
    for (const Przypadek& p : przypadki) {
        TQORDaneImpKontrahenta d;
        d.NIP = QString::fromLatin1(p.nip);
        d.NumerRachunku = QString::fromLatin1(p.konto);
        // The day of the question goes into the query, so 1 December 2026 must appear as
        // date=2026-12-01.
        d.DataZapytania = TDateTime::EncodeDate(2026, 12, 1);
        TQORKonfImpDaneKontr k;
        k.Tryb = p.tryb;
        Serwer->WyczyscLog();
        PobierzDaneRejestru(d, k);
        EXPECT_EQ(d.Znaleziono, p.znaleziono) << p.konto;
        EXPECT_EQ(d.NIP, p.nipWyniku) << p.konto;
        EXPECT_EQ(d.Bledy, p.bledy) << p.konto;
        // Cases that send no request pass here, as there is no event to look at.
        for (const QJsonObject& z : Serwer->Zdarzenia())
            EXPECT_EQ(z.value(u"zapytanie"_s).toString(), u"date=2026-12-01"_s);
    }
}

TEST_F(RejestryTest, RefusedConnectionAndAForeignCertificateFailTheCall)
{
    // Nothing listens on the port once the probe closed it.
    const int gniazdo = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 from the zero initialisation, which makes bind choose a free one;
    // getsockname then tells which.
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t dlugosc = sizeof adres;
    ASSERT_EQ(bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    getsockname(gniazdo, reinterpret_cast<sockaddr*>(&adres), &dlugosc);
    const int wolny = ntohs(adres.sin_port);
    close(gniazdo);
    Ustawienia::Instalacji()->setValue(u"Rejestry/AdresWykazuVAT"_s, u"https://127.0.0.1:%1/"_s.arg(wolny));
    TQORDaneImpKontrahenta d = Pobierz(u"5250001003"_s, Konfiguracja({}, {}, {0, 1}));
    // The server and the cause, as the other registers name them.
    EXPECT_TRUE(d.Bledy.startsWith(
        u"Nie udało się nawiązać połączenia z serwisem Wykaz podatników VAT.\nSprawdź połączenie z "
        "internetem i spróbuj ponownie później.\nBłąd: Serwer „127.0.0.1” nie przyjął połączenia"_s))
        << d.Bledy.toStdString();

    // This server has certificates of its own, while the client is told below to accept only the
    // first server's authority, so the handshake has to fail.
    TSerwerRejestrow inny("inny");
    ASSERT_GT(inny.Port, 0);
    inny.Ustaw();
    // Set after Ustaw so that this certificate file is the one in force when the fetch starts.
    Ustawienia::Instalacji()->setValue(u"Rejestry/PlikCA"_s, Serwer->Certyfikaty.Plik("ca.pem"));
    d = Pobierz(u"7740001454"_s, Konfiguracja({}, u"klucz&<ok>"_s, {1, 0}));
    EXPECT_FALSE(d.Znaleziono);
    EXPECT_TRUE(d.Bledy.startsWith(
        u"GUS: Nie udało się logowanie do serwera GUS.\nSprawdź połączenie z internetem"_s))
        << d.Bledy.toStdString();
    // An empty log shows that the connection broke before any request, and with it the access key,
    // was sent.
    EXPECT_TRUE(inny.Zdarzenia().isEmpty());

    // A chain from another authority fails as well.
    Serwer->Ustaw();
    Ustawienia::Instalacji()->setValue(u"Rejestry/PlikCA"_s, Serwer->Certyfikaty.Plik("obcy.pem"));
    bool rozstrzygniety = true;
    EXPECT_FALSE(SprawdzPoprawnoscNIP(u"AT123456789"_s, rozstrzygniety));
    EXPECT_FALSE(rozstrzygniety);
    EXPECT_TRUE(Serwer->Zdarzenia().isEmpty());
}

TEST_F(RejestryTest, AStopAbortsTheRunningRequestAndASilentServiceTimesOut)
{
    QElapsedTimer zegar;
    zegar.start();
    TQORKonfImpDaneKontr k = Konfiguracja({}, {}, {0, 1});
    // The callback turns true once 300 ms have passed, when the request is already waiting for the
    // silent service.
    k.CzyPrzerwac = [&] { return zegar.elapsed() > 300; };
    TQORDaneImpKontrahenta d;
    // The number must pass the check digit to be sent at all: the weights add up to 45, 2 * 45 =
    // 90, and 90 mod 11 is 2.
    d.NIP = u"2222222222"_s;
    // A stop leaves as an exception and is not turned into a text in Bledy as a register's failure
    // is.
    EXPECT_THROW(PobierzDaneRejestru(d, k), EQORPrzerwanie);
    EXPECT_LT(zegar.elapsed(), 4000);

    // The shorter limit lets the silent request run out well within the 4 seconds allowed below.
    Serwer->Ustaw(700);
    zegar.restart();
    d = Pobierz(u"2222222222"_s, Konfiguracja({}, {}, {0, 1}));
    EXPECT_LT(zegar.elapsed(), 4000);
    EXPECT_TRUE(d.Bledy.startsWith(u"Nie udało się nawiązać połączenia z serwisem Wykaz podatników VAT."_s));
    // A time-out on the client's side is reported as status 408 under the connection text. The 408
    // for 1111111111 in the order test reads differently: there the text says that the service
    // gave no reply.
    EXPECT_TRUE(d.Bledy.endsWith(u"\nBłąd: HTTP 408"_s)) << d.Bledy.toStdString();

    // The business register's text names the time-out by its HTTP status.
    d = Pobierz(u"2222222222"_s, Konfiguracja(u"token-ok"_s, {}, {0, 1}));
    EXPECT_TRUE(d.Bledy.contains(u"CEIDG: Nie udało się logowanie do serwera CEIDG.\nSprawdź połączenie z internetem "
                                 "i spróbuj ponownie później.\nBłąd: HTTP 408"_s))
        << d.Bledy.toStdString();
}

} // namespace

namespace
{

// A long answer and a small packed one that unpacks to 200 MB both end in the client's error, and a time-out
// of 0 in the settings still ends a silent request.
TEST_F(RejestryTest, TheClientCapsTheAnswerAndNeverWaitsWithoutALimit)
{
    const TKlientHTTPS klient(TKlientHTTPS::WczytajUstawienia());
    for (const char* nip : {"3333333333", "4444444444"}) {
        const QString adres = Serwer->Adres(u"/api/search/nip/%1?date=2026-12-01"_s.arg(QLatin1String(nip)));
        // The message is compared as well, which EXPECT_THROW would not do; reaching ADD_FAILURE
        // means the oversized answer was accepted.
        try {
            klient.Wykonaj(adres, {}, nullptr);
            ADD_FAILURE() << nip;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Odpowiedź serwera jest za duża.") << nip;
        }
    }
    // The same client must still take an ordinary answer after the two refusals.
    EXPECT_EQ(
        klient.Wykonaj(Serwer->Adres(u"/api/search/nip/7740001454?date=2026-12-01"_s), {}, nullptr).Status,
        200);

    // The client above has already read its settings, so a new one is built below to pick up this
    // value.
    Ustawienia::Instalacji()->setValue(u"Rejestry/LimitCalkowityMs"_s, 0);
    QElapsedTimer zegar;
    zegar.start();
    EXPECT_THROW(TKlientHTTPS(TKlientHTTPS::WczytajUstawienia())
                     .Wykonaj(Serwer->Adres(u"/api/search/nip/2222222222?date=2026-12-01"_s), {}, nullptr),
                 std::runtime_error);
    EXPECT_LT(zegar.elapsed(), 4000);
}

} // namespace
