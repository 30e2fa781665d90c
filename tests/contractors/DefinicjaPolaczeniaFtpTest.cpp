/*
 * Covers the FTP connection definition, kept as one line of fields separated by ";", and the check
 * of a subdirectory name under the EDI directory. Writing a line escapes the user and enciphers
 * the password with a key file found through a setting; reading it gives defaults for bad fields
 * and an empty password when it cannot be deciphered. Changing a definition decides whether the
 * stored password and the TLS option may be carried over. The directory tests go from cleaning a
 * typed name, through checking its text, to resolving it on a real disk with links.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DefinicjaPolaczeniaFtp.h"

#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/aesTools.h"
#include "platform/korvel/desTools.h"
#include "tests/support/OtwieraniePlikow.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{

// Gathers the output parameters of the reading function; pelna is its return value.
struct TDefinicja {
    QString serwer, uzytkownik, haslo, blad;
    int port = 0, czas = 0;
    bool pasywny = false, pelna = false;
};

TDefinicja Wczytaj(const QString& linia)
{
    TDefinicja d;
    d.pelna = WczytajDefinicjePolaczeniaFtp(linia, d.serwer, d.port, d.pasywny, d.uzytkownik, d.haslo, d.czas,
                                            &d.blad);
    return d;
}

class DefinicjaPolaczeniaFtpTest : public ::testing::Test
{
protected:
    // Each test has its own key file.
    void SetUp() override
    {
        // The key's path comes from the installation settings, so pointing it into the temporary
        // directory keeps the tests away from any other key. GoogleTest builds a new fixture
        // object per test, hence a new directory and a new key.
        Ustawienia::Instalacji()->setValue(QString::fromLatin1(TaesTools::UstawieniePliku),
                                           FKatalog.filePath(u"klucz.bin"_s));
    }
    // The setting would otherwise go on naming a file in a directory that disappears with the
    // fixture.
    void TearDown() override { Ustawienia::Instalacji()->remove(QString::fromLatin1(TaesTools::UstawieniePliku)); }

    QTemporaryDir FKatalog;
};

TEST_F(DefinicjaPolaczeniaFtpTest, LineRoundTripsWithEscapedUserAndEncipheredPassword)
{
    // Mind the order: the call takes the password before the user, while the line keeps server,
    // port, passive mode, user, password, timeout and the option to go without TLS.
    const QString linia = ZapiszDefinicjePolaczeniaFtp(u" ftp "_s, -1, true, 30000, u"x"_s, u"Jan Kowal;ski"_s);
    const QStringList pola = linia.split(u';');
    // The user name itself holds a ";". Only because it is written as \3B does splitting still
    // give seven fields.
    ASSERT_EQ(pola.size(), 7) << linia.toStdString();
    EXPECT_EQ(pola[6], u"0"_s);
    EXPECT_EQ(pola[0], u"ftp"_s);
    EXPECT_EQ(pola[1], u"-1"_s);
    EXPECT_EQ(pola[3], u"Jan\\20Kowal\\3Bski"_s);
    EXPECT_TRUE(pola[4].startsWith(u"A1:"_s));
    EXPECT_GT(pola[4].size(), 30); // nonce, tag and the enciphered text

    const TDefinicja d = Wczytaj(linia);
    EXPECT_TRUE(d.pelna);
    EXPECT_EQ(d.serwer, u"ftp"_s);
    EXPECT_EQ(d.port, -1);
    EXPECT_TRUE(d.pasywny);
    EXPECT_EQ(d.uzytkownik, u"Jan Kowal;ski"_s);
    EXPECT_EQ(d.haslo, u"x"_s);
    EXPECT_EQ(d.czas, 30000);
    EXPECT_EQ(d.blad, QString());

    // The key file is made owner-only.
    EXPECT_EQ(QFile::permissions(FKatalog.filePath(u"klucz.bin"_s)) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(DefinicjaPolaczeniaFtpTest, MissingAndBadFieldsReadAsDefaults)
{
    // Five fields with a server make a complete line, even with an empty password; four do not,
    // nor does a blank server, though its other fields are still read. Bad or negative ports
    // become -1 and bad timeouts 10000. For passive mode 2 counts as true and y as false.
    struct {
        QString linia;
        bool pelna;
        int port, czas;
        bool pasywny;
    } przypadki[] = {
        {u"serwer;21;0;jan"_s, false, 21, 10000, false},
        {u"serwer;21;0;jan;"_s, true, 21, 10000, false},
        {u"serwer;-5;2;jan;;-1"_s, true, -1, 10000, true},
        {u"serwer;x;y;jan;;z"_s, true, -1, 10000, false},
        {u" ;21;1;jan;;5000"_s, false, 21, 5000, true},
        {QString(), false, -1, 10000, false},
    };
    for (const auto& p : przypadki) {
        const TDefinicja d = Wczytaj(p.linia);
        EXPECT_EQ(d.pelna, p.pelna) << p.linia.toStdString();
        EXPECT_EQ(d.port, p.port) << p.linia.toStdString();
        EXPECT_EQ(d.czas, p.czas) << p.linia.toStdString();
        EXPECT_EQ(d.pasywny, p.pasywny) << p.linia.toStdString();
    }
}

TEST_F(DefinicjaPolaczeniaFtpTest, EscapingKeepsSafeAndPolishCharacters)
{
    EXPECT_EQ(KodujPoleRekordu(u"a-b.c@d!zażółć"_s), u"a-b.c@d!zażółć"_s);
    // An escape is a backslash and two upper-case hexadecimal digits: the backslash itself becomes
    // \5C, and the c after it is an ordinary letter.
    EXPECT_EQ(KodujPoleRekordu(u"a b\\c\"d;\t"_s), u"a\\20b\\5Cc\\22d\\3B\\09"_s);
    // Reading takes lower-case digits too, and exactly two of them: \5cc is a backslash followed
    // by c, although c is also a hexadecimal digit.
    EXPECT_EQ(DekodujPoleRekordu(u"a\\20b\\5cc\\3B"_s), u"a b\\c;"_s);
    // A backslash without two hexadecimal digits stays.
    EXPECT_EQ(DekodujPoleRekordu(u"a\\zz\\4"_s), u"a\\zz\\4"_s);
}

// The installation's key is made readable by its owner alone by the call that makes it: no other local user
// can open it in the moment after.
TEST_F(DefinicjaPolaczeniaFtpTest, TheKeyFileIsItsOwnersFromItsFirstMoment)
{
    // Under this mask a file created with ordinary rights would be 0644, so 0600 cannot come from
    // a strict mask of the environment. The mask belongs to the whole process and is put back at
    // the end.
    const mode_t maska = ::umask(022);
    {
        // Set up before the write, because the key file comes into being inside that call.
        TOtwieraniePlikow otwieranie(FKatalog.path());
        ZapiszDefinicjePolaczeniaFtp(u"ftp"_s, 21, false, 1000, u"tajne"_s, u"jan"_s);
        EXPECT_EQ(otwieranie.TrybPliku(u"klucz.bin"_s), 0600);
    }
    ::umask(maska);
}

TEST_F(DefinicjaPolaczeniaFtpTest, PasswordDoesNotSurviveAnotherUserOrKey)
{
    // The line is written for jan; below, only the user in it is changed, and the enciphered text
    // stays the same.
    const QString linia = ZapiszDefinicjePolaczeniaFtp(u"ftp"_s, 21, false, 1000, u"tajne"_s, u"jan"_s);
    TDefinicja d = Wczytaj(QString(linia).replace(u";jan;"_s, u";ewa;"_s));
    // A password that cannot be deciphered does not make the line incomplete: the other fields are
    // still usable and the reason goes to blad.
    EXPECT_TRUE(d.pelna);
    EXPECT_EQ(d.haslo, QString());
    EXPECT_TRUE(d.blad.contains(u"innym kluczem"_s)) << d.blad.toStdString();

    // The setting now names a different file, so the key that enciphered the line is no longer the
    // one in use.
    Ustawienia::Instalacji()->setValue(QString::fromLatin1(TaesTools::UstawieniePliku),
                                       FKatalog.filePath(u"inny.bin"_s));
    d = Wczytaj(linia);
    EXPECT_EQ(d.serwer, u"ftp"_s);
    EXPECT_EQ(d.haslo, QString());
    EXPECT_FALSE(d.blad.isEmpty());
}

TEST_F(DefinicjaPolaczeniaFtpTest, OldDesLineIsReadAndWrittenAnewWithTheNewCipher)
{
    // Builds the password field the older way, with the DES class and the user's name, so it lacks
    // the A1: mark that the new cipher puts in front.
    const QString dawneHaslo =
        TdesTools(u"jan"_s, QString::fromLatin1(TdesTools::UstawienieKlucza), u"KOV: lustro żagli brzegów"_s)
            .EncryptToStr(u"stare"_s);
    const TDefinicja d = Wczytaj(u"ftp;21;1;jan;"_s + dawneHaslo + u";2000"_s);
    EXPECT_EQ(d.haslo, u"stare"_s);
    // Passing the fields just read back to the writer is all the conversion there is: the password
    // is enciphered anew and then reads as before.
    const QString nowa = ZapiszDefinicjePolaczeniaFtp(d.serwer, d.port, d.pasywny, d.czas, d.haslo, d.uzytkownik);
    EXPECT_TRUE(nowa.section(u';', 4, 4).startsWith(u"A1:"_s));
    EXPECT_EQ(Wczytaj(nowa).haslo, u"stare"_s);
}

// Only an operator's choice lets a definition go without TLS: neither a new line nor one written before the
// option existed (six fields) does.
TEST_F(DefinicjaPolaczeniaFtpTest, OnlyAnOperatorsChoiceLetsTheConnectionGoWithoutTls)
{
    // A full seven-field line; cutting it to fields 0 to 5 gives the shape from before the option,
    // and the cases below add their own seventh field to that.
    const QString nowa = ZapiszDefinicjePolaczeniaFtp(u"ftp"_s, 21, false, 1000, u"tajne"_s, u"jan"_s);
    // Only a seventh field equal to 1 after trimming turns TLS off. An empty line, a missing field
    // or any other text, such as x, means TLS is required.
    struct {
        QString linia;
        bool bezTls;
    } przypadki[] = {
        {QString(), false},
        {u"  "_s, false},
        {nowa, false},
        {nowa.section(u';', 0, 5), false},
        {u"ftp;21;1;jan;;5000"_s, false},
        {ZapiszDefinicjePolaczeniaFtp(u"ftp"_s, 21, false, 1000, u"tajne"_s, u"jan"_s, true), true},
        {nowa.section(u';', 0, 5) + u"; x "_s, false},
        {nowa.section(u';', 0, 5) + u"; 1 "_s, true},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(CzyDefinicjaFtpBezTls(p.linia), p.bezTls) << p.linia.toStdString();
}

// A password goes only to the server, port and user it was typed for: changing any of them without typing it
// again forgets it; the TLS option stays as stored for that connection unless given, and any rewrite of an
// old line requires TLS.
TEST_F(DefinicjaPolaczeniaFtpTest, ChangedServerPortOrUserForgetsTheStoredPassword)
{
    // Cut to six fields, so each case also shows that rewriting such a line yields one that
    // requires TLS.
    const QString dawna =
        ZapiszDefinicjePolaczeniaFtp(u"ftp.example.pl"_s, 21, false, 1000, u"tajne"_s, u"jan"_s)
            .section(u';', 0, 5);
    // No value in noweHaslo means nothing was typed, and the stored password may stay; an empty
    // string was typed and clears it. Servers are compared without outer blanks and letter case,
    // and port -1 counts as 21, but jan and Jan are different users. A password typed anew is kept
    // for any server, even if it equals the old one.
    struct {
        QString serwer;
        int port;
        QString uzytkownik;
        std::optional<QString> noweHaslo;
        QString haslo;
    } przypadki[] = {
        {u"ftp.example.pl"_s, 21, u"jan"_s, std::nullopt, u"tajne"_s},
        {u" FTP.Example.pl "_s, 21, u"jan"_s, std::nullopt, u"tajne"_s},
        {u"ftp.example.pl"_s, -1, u"jan"_s, std::nullopt, u"tajne"_s},
        {u"ftp.example.pl"_s, 2121, u"jan"_s, std::nullopt, QString()},
        {u"ftp.example.pl"_s, 2121, u"jan"_s, u"nowe"_s, u"nowe"_s},
        {u"ftp.obcy.pl"_s, 21, u"jan"_s, std::nullopt, QString()},
        {u"ftp.example.pl"_s, 21, u"Jan"_s, std::nullopt, QString()},
        {u"ftp.obcy.pl"_s, 21, u"jan"_s, u"nowe"_s, u"nowe"_s},
        {u"ftp.obcy.pl"_s, 21, u"jan"_s, u"tajne"_s, u"tajne"_s},
        {u"ftp.example.pl"_s, 21, u"jan"_s, QString(), QString()},
    };
    for (const auto& p : przypadki) {
        // Passive mode and the timeout differ from the stored line in every case, which shows that
        // they do not cost the password.
        const QString linia =
            ZmienDefinicjePolaczeniaFtp(dawna, p.serwer, p.port, true, 3000, p.noweHaslo, p.uzytkownik);
        const TDefinicja d = Wczytaj(linia);
        EXPECT_EQ(d.haslo, p.haslo) << p.serwer.toStdString() << " " << p.port << " " << p.uzytkownik.toStdString();
        // The port is stored as given: -1 matches 21 for the password's sake but is not rewritten
        // to 21.
        EXPECT_EQ(d.port, p.port);
        EXPECT_FALSE(CzyDefinicjaFtpBezTls(linia));
    }
    // A password is bound to the security of its connection too: plain FTP holds for its own server only, and
    // switching TLS off forgets a password typed for a connection over TLS unless one is typed with it.
    const QString bezTls = ZapiszDefinicjePolaczeniaFtp(u"ftp"_s, 21, false, 1000, u"h"_s, u"jan"_s, true);
    const QString zTls = ZapiszDefinicjePolaczeniaFtp(u"ftp"_s, 21, false, 1000, u"h"_s, u"jan"_s);
    // No value in bezTls leaves the option as stored, but only for the same server; for another
    // one it falls back to TLS. Switching TLS on keeps the stored password, while switching it off
    // drops it unless a new one comes along.
    struct {
        const char* opis;
        QString dawna, serwer;
        std::optional<QString> noweHaslo;
        std::optional<bool> bezTls;
        bool wynikBezTls;
        QString haslo;
    } tls[] = {
        {"plain FTP, same server", bezTls, u"ftp"_s, std::nullopt, std::nullopt, true, u"h"_s},
        {"plain FTP, TLS switched on", bezTls, u"ftp"_s, std::nullopt, false, false, u"h"_s},
        {"plain FTP, another server", bezTls, u"ftp.obcy.pl"_s, std::nullopt, std::nullopt, false, QString()},
        {"plain FTP, another server chosen plain", bezTls, u"ftp.obcy.pl"_s, u"n"_s, true, true, u"n"_s},
        {"TLS switched off", zTls, u"ftp"_s, std::nullopt, true, true, QString()},
        {"TLS switched off with a new password", zTls, u"ftp"_s, u"n"_s, true, true, u"n"_s},
        {"TLS kept", zTls, u"ftp"_s, std::nullopt, false, false, u"h"_s},
    };
    for (const auto& p : tls) {
        SCOPED_TRACE(p.opis);
        const QString linia =
            ZmienDefinicjePolaczeniaFtp(p.dawna, p.serwer, 21, true, 1000, p.noweHaslo, u"jan"_s, p.bezTls);
        EXPECT_EQ(CzyDefinicjaFtpBezTls(linia), p.wynikBezTls);
        EXPECT_EQ(Wczytaj(linia).haslo, p.haslo);
    }
    // Nothing stored: a new definition, which requires TLS.
    const QString nowa = ZmienDefinicjePolaczeniaFtp({}, u"ftp"_s, -1, false, 1000, u"h"_s, u"jan"_s);
    EXPECT_FALSE(CzyDefinicjaFtpBezTls(nowa));
    EXPECT_EQ(Wczytaj(nowa).haslo, u"h"_s);
}

TEST(KatalogEdiTest, CleaningAndSubdirectoryCheck)
{
    // Outer blanks, leading steps up and the closing backslash all go, while a separator inside
    // the name stays, as in a\b below.
    EXPECT_EQ(OczyscNazweKatalogu(u" ..\\..\\dostawy\\ "_s), u"dostawy"_s);
    EXPECT_EQ(OczyscNazweKatalogu(u"\\\\\\"_s), QString());
    EXPECT_EQ(OczyscNazweKatalogu(u" a\\b\\ "_s), u"a\\b"_s);

    // Both kinds of slash separate parts, and a part that is "." or ".." is refused wherever it
    // stands, even with blanks around it. Drive letters, absolute paths and network paths are
    // refused too; an empty name is accepted.
    struct {
        QString katalog;
        bool dobry;
    } przypadki[] = {
        {u"dostawy"_s, true},    {u"a\\b/c"_s, true},     {QString(), true},     {u"a\\..\\..\\x"_s, false},
        {u"a/../x"_s, false},    {u"C:x"_s, false},       {u"/etc"_s, false},    {u"\\\\serwer\\x"_s, false},
        {u"a/./b"_s, false},     {u"a/ .. /b"_s, false},
    };
    for (const auto& p : przypadki) {
        QString blad;
        EXPECT_EQ(CzyKatalogPodrzednyEdi(p.katalog, &blad), p.dobry) << p.katalog.toStdString();
        // The message is filled in exactly when the name is refused.
        EXPECT_EQ(blad.isEmpty(), p.dobry);
    }
    // What the cleaning lets through is refused by the check.
    EXPECT_FALSE(CzyKatalogPodrzednyEdi(OczyscNazweKatalogu(u"a\\..\\..\\x"_s)));
}

TEST(KatalogEdiTest, JoinedPathStaysUnderTheEdiDirectory)
{
    // Real directories are needed here, since a link leading out cannot be recognised from the
    // text of a name.
    QTemporaryDir katalog;
    const QString edi = katalog.filePath(u"edi"_s);
    ASSERT_TRUE(QDir().mkpath(edi + u"/dostawy"_s));
    ASSERT_TRUE(QDir().mkpath(katalog.filePath(u"obcy"_s)));
    ASSERT_TRUE(QFile::link(katalog.filePath(u"obcy"_s), edi + u"/link"_s));

    QString sciezka, blad;
    ASSERT_TRUE(SciezkaWKataloguEdi(edi, u"dostawy"_s, sciezka, &blad)) << blad.toStdString();
    EXPECT_TRUE(sciezka.endsWith(u"/edi/dostawy"_s));
    // The folder does not have to exist yet, and a backslash works as a separator.
    EXPECT_TRUE(SciezkaWKataloguEdi(edi, u"nowy\\pod"_s, sciezka));
    EXPECT_FALSE(SciezkaWKataloguEdi(edi, u"link"_s, sciezka, &blad));
    EXPECT_TRUE(blad.contains(u"poza katalogiem EDI"_s));
    // The variable still held the path accepted just before; a refusal has to empty it, so that a
    // caller cannot go on with the old one.
    EXPECT_EQ(sciezka, QString());
    EXPECT_FALSE(SciezkaWKataloguEdi(edi, u"../obcy"_s, sciezka));

    // A new folder under a link that leads out, or under a link that leads nowhere, would be made outside.
    ASSERT_TRUE(QFile::link(katalog.filePath(u"nie-ma"_s), edi + u"/zerwany"_s));
    for (const QString& podkatalog :
         {u"link/nowy"_s, u"link\\nowy\\pod"_s, u"zerwany/nowy"_s, u"zerwany"_s}) {
        // Cleared because it holds the previous refusal's message, which would satisfy the check
        // below even if this call set none.
        blad.clear();
        EXPECT_FALSE(SciezkaWKataloguEdi(edi, podkatalog, sciezka, &blad)) << podkatalog.toStdString();
        EXPECT_TRUE(blad.contains(u"poza katalogiem EDI"_s)) << podkatalog.toStdString();
        EXPECT_EQ(sciezka, QString());
    }
    // A link that stays inside is followed.
    ASSERT_TRUE(QFile::link(edi + u"/dostawy"_s, edi + u"/skrot"_s));
    ASSERT_TRUE(SciezkaWKataloguEdi(edi, u"skrot/nowy"_s, sciezka, &blad)) << blad.toStdString();
    // The path comes back with the link resolved, through dostawy and not skrot.
    EXPECT_TRUE(sciezka.endsWith(u"/edi/dostawy/nowy"_s)) << sciezka.toStdString();
    // Refusing link/nowy must not have created the folder on the other side of the link.
    EXPECT_FALSE(QDir(katalog.filePath(u"obcy/nowy"_s)).exists());
}

} // namespace
