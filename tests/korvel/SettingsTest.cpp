#include "platform/korvel/MException.h"
#include "platform/korvel/MExeVersion.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/aesTools.h"
#include "platform/korvel/desTools.h"
#include "tests/support/DomUzytkownika.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class UstawieniaWKatalogu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPoprzedni = qgetenv("TRELVO_SETTINGS_DIR");
        qputenv("TRELVO_SETTINGS_DIR", FDir.path().toUtf8());
    }
    // The process's own folder comes back, so later tests never reach the user's real settings.
    void TearDown() override { qputenv("TRELVO_SETTINGS_DIR", FPoprzedni); }
    void UstawKlucz(const QString& key)
    {
        Ustawienia::Instalacji()->setValue(TdesTools::UstawienieKlucza, key);
    }
    QTemporaryDir FDir;
    QByteArray FPoprzedni;
};

TEST_F(UstawieniaWKatalogu, UserAndInstallationSettingsLiveInTheGivenFolder)
{
    Ustawienia::Uzytkownika()->setValue(Ustawienia::Klucz(QStringLiteral("Okna\\Progress/Lewy")), 120);
    Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/ProgressDelay"), 500);
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(QStringLiteral("Okna/Progress/Lewy")).toInt(), 120);
    EXPECT_EQ(Ustawienia::Instalacji()->value(QStringLiteral("Instalacja/ProgressDelay")).toInt(), 500);
    EXPECT_FALSE(Ustawienia::Uzytkownika()->contains(QStringLiteral("Instalacja/ProgressDelay")));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(UstawieniaWKatalogu, DesNeedsTheInstallationKeyAndReadsBackOnlyUnderTheSameKey)
{
    TdesTools anna(QStringLiteral("anna"));
    try {
        anna.EncryptToStr(QStringLiteral("tajne"));
        FAIL() << "enciphered without a key";
    } catch (const EMException& e) {
        EXPECT_TRUE(e.MacMessage().contains("Instalacja/KluczDES")) << e.what();
    }
    EXPECT_THROW(anna.DecryptFromStr(QStringLiteral("AAAA")), EMException);

    UstawKlucz(QStringLiteral("klucz instalacji żółć"));
    for (const QString& secret : {QString(), QStringLiteral("hasło;z spacją "), QString(40, 'x')}) {
        const QString stored = anna.EncryptToStr(secret);
        EXPECT_FALSE(stored.contains(';') || stored.contains(' ')) << stored.toStdString();
        EXPECT_NE(stored, anna.EncryptToStr(secret)) << "a new IV each time";
        bool ok = false;
        EXPECT_EQ(anna.DecryptFromStr(stored, &ok), secret);
        EXPECT_TRUE(ok);
        EXPECT_EQ(TdesTools(QStringLiteral("jan")).DecryptFromStr(stored, &ok), QString());
        EXPECT_FALSE(ok) << "another user's key";
    }
    const QString stored = anna.EncryptToStr(QStringLiteral("tajne"));
    bool ok = true;
    anna.DecryptFromStr(QStringLiteral("nie;szyfr"), &ok);
    EXPECT_FALSE(ok);
    UstawKlucz(QStringLiteral("inny klucz"));
    anna.DecryptFromStr(stored, &ok);
    EXPECT_FALSE(ok) << "another installation key";

    // A documented key text serves only as the default of its setting.
    TdesTools ftp(QStringLiteral("anna"), QStringLiteral("Instalacja/KluczFtp"), QStringLiteral("domyślny"));
    const QString underDefault = ftp.EncryptToStr(QStringLiteral("x"));
    Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/KluczFtp"), QStringLiteral("własny"));
    ftp.DecryptFromStr(underDefault, &ok);
    EXPECT_FALSE(ok);
}

TEST(TMExeVersion, GivesTheVersionTheProgramSetOrTheBuiltOne)
{
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_FALSE(TMExeVersion::GetFileVersion().isEmpty());
    QCoreApplication::setApplicationVersion(QStringLiteral("7.1.2"));
    EXPECT_EQ(TMExeVersion::GetFileVersion(), "7.1.2");
    QCoreApplication::setApplicationVersion(before);
}

// Both settings files (the installation's, and the user's written at log-in) are written readable by their
// owner and group only, whether new or made earlier with wider rights; a read leaves no file behind.
TEST_F(UstawieniaWKatalogu, TheSettingsFilesAreReadableByTheirOwnerAndGroupOnly)
{
    const std::pair<const char*, std::unique_ptr<QSettings> (*)()> pliki[] = {
        {"Instalacja.ini", &Ustawienia::Instalacji}, {"Uzytkownik.ini", &Ustawienia::Uzytkownika}};
    for (const auto& [nazwa, otworz] : pliki) {
        SCOPED_TRACE(nazwa);
        const QString plik = FDir.filePath(QString::fromLatin1(nazwa));
        const auto prawa = [&] {
            struct stat st {
            };
            return ::stat(QFile::encodeName(plik).constData(), &st) == 0 ? st.st_mode & 0777 : 0u;
        };
        EXPECT_FALSE(otworz()->contains(QStringLiteral("Bazy/x")));
        EXPECT_FALSE(QFile::exists(plik));

        const mode_t maska = umask(0);
        otworz()->setValue(QStringLiteral("Bazy/x"), QStringLiteral("host=serwer password=tajne"));
        EXPECT_EQ(prawa(), 0640u);

        ASSERT_EQ(::chmod(QFile::encodeName(plik).constData(), 0664), 0);
        EXPECT_EQ(otworz()->value(QStringLiteral("Bazy/x")).toString(),
                  QStringLiteral("host=serwer password=tajne"));
        EXPECT_EQ(prawa(), 0664u) << "a read changes nothing";
        otworz()->setValue(QStringLiteral("Bazy/y"), 1);
        umask(maska);
        EXPECT_EQ(prawa(), 0660u);
        EXPECT_EQ(otworz()->value(QStringLiteral("Bazy/x")).toString(),
                  QStringLiteral("host=serwer password=tajne"));
    }
}

// The key file's name is kept between encipherings under the settings file's bytes: a key file replaced, a
// setting that names another one (written here or by another program), another settings folder, or a key
// file opened to others, each between two calls, is what the next call works with.
TEST_F(UstawieniaWKatalogu, EncipheringFollowsTheKeyFileAndTheSettingNamingItBetweenTwoCalls)
{
    const TaesTools aes(QStringLiteral("jan"));
    auto odczytaj = [&](const QString& szyfr) {
        bool ok = false;
        const QString jawny = aes.DecryptFromStr(szyfr, &ok);
        return ok ? jawny : QStringLiteral("<nie>");
    };
    auto zapiszPlik = [](const QString& sciezka, const QByteArray& tresc) {
        QFile plik(sciezka + QStringLiteral(".nowy"));
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(tresc);
        plik.close();
        ASSERT_TRUE(::rename(QFile::encodeName(plik.fileName()).constData(),
                             QFile::encodeName(sciezka).constData()) == 0);
    };
    const QString domyslny = FDir.filePath(QStringLiteral("klucz-szyfrowania.bin"));
    const QString pierwszy = aes.EncryptToStr(QStringLiteral("pierwsze"));
    ASSERT_TRUE(QFile::exists(domyslny));
    EXPECT_EQ(odczytaj(pierwszy), QStringLiteral("pierwsze"));

    // Another key file put in its place: the old text no longer deciphers, a new one does.
    QFile dawny(domyslny);
    ASSERT_TRUE(dawny.open(QIODevice::ReadOnly));
    const QByteArray dawnyKlucz = dawny.readAll();
    dawny.close();
    zapiszPlik(domyslny, QByteArray(32, 'k'));
    EXPECT_EQ(odczytaj(pierwszy), QStringLiteral("<nie>"));
    const QString drugi = aes.EncryptToStr(QStringLiteral("drugie"));
    EXPECT_EQ(odczytaj(drugi), QStringLiteral("drugie"));
    // The same file rewritten in place with the first key.
    ASSERT_TRUE(dawny.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dawny.write(dawnyKlucz);
    dawny.close();
    EXPECT_EQ(odczytaj(pierwszy), QStringLiteral("pierwsze"));
    EXPECT_EQ(odczytaj(drugi), QStringLiteral("<nie>"));

    // A key file opened to others is narrowed to its owner by the next reading.
    ASSERT_EQ(::chmod(QFile::encodeName(domyslny).constData(), 0644), 0);
    EXPECT_EQ(odczytaj(pierwszy), QStringLiteral("pierwsze"));
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(domyslny).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The setting names another file: the next enciphering makes it and uses it.
    const QString inny = FDir.filePath(QStringLiteral("inny.bin"));
    Ustawienia::Instalacji()->setValue(QString::fromLatin1(TaesTools::UstawieniePliku), inny);
    const QString trzeci = aes.EncryptToStr(QStringLiteral("trzecie"));
    EXPECT_TRUE(QFile::exists(inny));
    EXPECT_EQ(odczytaj(trzeci), QStringLiteral("trzecie"));
    EXPECT_EQ(odczytaj(pierwszy), QStringLiteral("<nie>"));

    // Another program writes the settings file: the setting it leaves names the first key again.
    const QString plikUstawien = Ustawienia::Instalacji()->fileName();
    zapiszPlik(plikUstawien, "[Instalacja]\nPlikKluczaSzyfrowania=" + QFile::encodeName(domyslny) + "\n");
    EXPECT_EQ(odczytaj(pierwszy), QStringLiteral("pierwsze"));
    EXPECT_EQ(odczytaj(trzeci), QStringLiteral("<nie>"));

    // Another settings folder has its own key.
    QTemporaryDir innyKatalog;
    qputenv("TRELVO_SETTINGS_DIR", innyKatalog.path().toUtf8());
    EXPECT_THROW(aes.DecryptFromStr(pierwszy), EMException);
    const QString czwarty = aes.EncryptToStr(QStringLiteral("czwarte"));
    EXPECT_TRUE(QFile::exists(innyKatalog.filePath(QStringLiteral("klucz-szyfrowania.bin"))));
    EXPECT_EQ(odczytaj(czwarty), QStringLiteral("czwarte"));
    EXPECT_EQ(odczytaj(pierwszy), QStringLiteral("<nie>"));
    qputenv("TRELVO_SETTINGS_DIR", FDir.path().toUtf8());
    EXPECT_EQ(odczytaj(pierwszy), QStringLiteral("pierwsze"));
    EXPECT_EQ(odczytaj(czwarty), QStringLiteral("<nie>"));
}

// The text under the given key bytes and bound text, read by the enciphered text's format alone: the prefix,
// then Base64 of the 12-byte nonce, the enciphered UTF-8 and the 16-byte tag of AES-256-GCM.
static QString RozszyfrujKluczem(const QByteArray& klucz, const QString& tekst, const QByteArray& dodane)
{
    if (!tekst.startsWith(QLatin1String(TaesTools::Przedrostek)))
        return QStringLiteral("<bez przedrostka>");
    const auto dane = QByteArray::fromBase64Encoding(tekst.mid(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!dane || dane.decoded.size() < 28 || klucz.size() != 32)
        return QStringLiteral("<zły zapis>");
    const auto* b = reinterpret_cast<const uint8_t*>(dane.decoded.constData());
    const size_t dlugosc = size_t(dane.decoded.size() - 28);
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, reinterpret_cast<const uint8_t*>(klucz.constData()));
    gcm_aes256_set_iv(&ctx, 12, b);
    gcm_aes256_update(&ctx, size_t(dodane.size()), reinterpret_cast<const uint8_t*>(dodane.constData()));
    QByteArray jawny(qsizetype(dlugosc), '\0');
    gcm_aes256_decrypt(&ctx, dlugosc, reinterpret_cast<uint8_t*>(jawny.data()), b + 12);
    uint8_t znacznik[16];
    gcm_aes256_digest(&ctx, 16, znacznik);
    return memeql_sec(znacznik, b + 12 + dlugosc, 16) ? QString::fromUtf8(jawny) : QStringLiteral("<nie>");
}

// The key file's bytes written over it in place.
static void ZapiszKlucz(const QString& sciezka, const QByteArray& tresc)
{
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plik.write(tresc);
}

// The cipher set up for a key is kept while its file gives the same bytes: a key written over the file between
// two encipherings, or the first one brought back, is the one the next text is enciphered under, as a reader
// holding only the file's bytes finds; a file gone bad is refused rather than served by the kept key.
TEST_F(UstawieniaWKatalogu, EachEncipheringUsesTheKeyItsFileHoldsAtThatCall)
{
    const TaesTools aes(QStringLiteral("jan"));
    const QString sciezka = FDir.filePath(QStringLiteral("klucz-szyfrowania.bin"));
    auto zapisz = [&](const QByteArray& tresc) { ZapiszKlucz(sciezka, tresc); };
    // Lengths that end the Base64 text with each of its paddings, and letters beyond ASCII.
    const QStringList jawne{QStringLiteral("abc"), QStringLiteral("a"), QStringLiteral("ab"),
                            QStringLiteral("zażółć gęślą")};
    auto odczytaj = [&] {
        QFile plik(sciezka);
        return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    };
    const QString staryA = aes.EncryptToStr(QStringLiteral("x"));
    const QByteArray kluczA = odczytaj();
    const QByteArray kluczB(32, 'b');
    for (const QString& jawny : jawne) {
        SCOPED_TRACE(jawny.toStdString());
        const QString podA = aes.EncryptToStr(jawny);
        EXPECT_EQ(RozszyfrujKluczem(kluczA, podA, "jan"), jawny);
        EXPECT_EQ(RozszyfrujKluczem(kluczA, podA, "ewa"), QStringLiteral("<nie>"));
        zapisz(kluczB);
        const QString podB = aes.EncryptToStr(jawny);
        EXPECT_EQ(RozszyfrujKluczem(kluczB, podB, "jan"), jawny);
        EXPECT_EQ(RozszyfrujKluczem(kluczA, podB, "jan"), QStringLiteral("<nie>"));
        EXPECT_EQ(aes.DecryptFromStr(podB), jawny);
        zapisz(kluczA);
        EXPECT_EQ(aes.DecryptFromStr(podA), jawny);
        EXPECT_EQ(RozszyfrujKluczem(kluczA, aes.EncryptToStr(jawny), "jan"), jawny);
    }
    // A bound text beyond ASCII is bound by its UTF-8.
    EXPECT_EQ(RozszyfrujKluczem(kluczA, TaesTools(QStringLiteral("Żaneta")).EncryptToStr(QStringLiteral("ab")),
                                QStringLiteral("Żaneta").toUtf8()),
              QStringLiteral("ab"));

    zapisz(kluczA.left(31));
    EXPECT_THROW(aes.EncryptToStr(QStringLiteral("x")), EMException);
    // Gone: nothing deciphers until the next enciphering makes a new key, which it then uses.
    ASSERT_TRUE(QFile::remove(sciezka));
    EXPECT_THROW(aes.DecryptFromStr(staryA), EMException);
    const QString nowy = aes.EncryptToStr(QStringLiteral("x"));
    EXPECT_EQ(RozszyfrujKluczem(odczytaj(), nowy, "jan"), QStringLiteral("x"));
    bool ok = true;
    aes.DecryptFromStr(staryA, &ok);
    EXPECT_FALSE(ok);
}

// Within a scope the key read at its first call serves until the scope is renewed or ends, however its file
// changes meanwhile; a call that finds no key raises each time and leaves nothing held.
TEST_F(UstawieniaWKatalogu, AScopeHoldsTheKeyOfItsFirstCallUntilRenewed)
{
    const TaesTools aes(QStringLiteral("jan"));
    const QString sciezka = FDir.filePath(QStringLiteral("klucz-szyfrowania.bin"));
    auto zapisz = [&](const QByteArray& tresc) { ZapiszKlucz(sciezka, tresc); };
    const QByteArray kluczA(32, 'a'), kluczB(32, 'b');
    zapisz(kluczA);
    {
        TaesTools::TZakres zakres;
        const QString podA = aes.EncryptToStr(QStringLiteral("x"));
        zapisz(kluczB);
        EXPECT_EQ(RozszyfrujKluczem(kluczA, aes.EncryptToStr(QStringLiteral("y")), "jan"), QStringLiteral("y"));
        EXPECT_EQ(aes.DecryptFromStr(podA), QStringLiteral("x"));
        zakres.Odnow();
        EXPECT_EQ(RozszyfrujKluczem(kluczB, aes.EncryptToStr(QStringLiteral("z")), "jan"), QStringLiteral("z"));
        zakres.Odnow();
        zapisz(kluczB.left(31));
        EXPECT_THROW(aes.EncryptToStr(QStringLiteral("x")), EMException);
        zapisz(kluczA);
        EXPECT_EQ(aes.DecryptFromStr(podA), QStringLiteral("x"));
    }
    zapisz(kluczB);
    EXPECT_EQ(RozszyfrujKluczem(kluczB, aes.EncryptToStr(QStringLiteral("w")), "jan"), QStringLiteral("w"));
}

// The installed layout: no settings folder of the tests' own, the installation's settings in a system folder
// (as /etc/xdg) and the user's in a home folder of the test's own.
class UstawieniaSystemowe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, FSystem.path());
    }
    // Later tests must never reach the machine's own settings.
    void TearDown() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                           FSystem.filePath(QStringLiteral("brak")));
    }
    QString Wlasny() const { return FDom.Dom() + QStringLiteral("/.config/VELTRAN/klucz-szyfrowania.bin"); }
    QString Dawny() const { return FSystem.filePath(QStringLiteral("VELTRAN/klucz-szyfrowania.bin")); }

    TDomUzytkownika FDom;
    QTemporaryDir FSystem;
};

// An ordinary account may not write the installation's settings folder: a save that enciphers nothing makes
// no key, and the key a password needs is made beside the user's settings, the owner's alone. A key that lies
// beside the installation's settings (a chain's copied there, or one an earlier version made) is read while
// it is there, so the passwords stored under it still decipher.
TEST_F(UstawieniaSystemowe, TheKeyIsMadeBesideTheUsersSettingsAndOneBesideTheInstallationsIsRead)
{
    const TaesTools aes(QStringLiteral("jan"));
    EXPECT_EQ(aes.EncryptToStr(QString()), QString());
    EXPECT_FALSE(QFile::exists(Wlasny()));
    EXPECT_FALSE(QFile::exists(Dawny()));

    const QString pierwszy = aes.EncryptToStr(QStringLiteral("pierwsze"));
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(Wlasny()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(QDir(FSystem.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "nothing is written beside the installation's settings";

    // The older key, readable by the accounts that share it, is enciphered under and left as it is; what the
    // account's own key enciphered still deciphers beside it.
    const QByteArray sieci(32, 'c');
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Dawny()).path()));
    ZapiszKlucz(Dawny(), sieci);
    ASSERT_EQ(::chmod(QFile::encodeName(Dawny()).constData(), 0644), 0);
    const QString drugi = aes.EncryptToStr(QStringLiteral("drugie"));
    EXPECT_EQ(RozszyfrujKluczem(sieci, drugi, "jan"), QStringLiteral("drugie"));
    EXPECT_EQ(aes.DecryptFromStr(pierwszy), QStringLiteral("pierwsze"));
    EXPECT_EQ(aes.DecryptFromStr(drugi), QStringLiteral("drugie"));
    ASSERT_EQ(::stat(QFile::encodeName(Dawny()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    bool ok = true;
    TaesTools(QStringLiteral("ewa")).DecryptFromStr(drugi, &ok);
    EXPECT_FALSE(ok) << "under neither key for another bound text";
    ASSERT_TRUE(QFile::remove(Dawny()));
    EXPECT_EQ(aes.DecryptFromStr(pierwszy), QStringLiteral("pierwsze"));
    aes.DecryptFromStr(drugi, &ok);
    EXPECT_FALSE(ok);

    // The user's settings folder made anew while the program runs: the key is made and found in the new one.
    ASSERT_TRUE(QDir(QFileInfo(Wlasny()).path()).removeRecursively());
    const QString trzeci = aes.EncryptToStr(QStringLiteral("trzecie"));
    EXPECT_TRUE(QFile::exists(Wlasny()));
    EXPECT_EQ(aes.DecryptFromStr(trzeci), QStringLiteral("trzecie"));
    EXPECT_EQ(aes.DecryptFromStr(aes.EncryptToStr(QStringLiteral("czwarte"))), QStringLiteral("czwarte"));
}

// A key file in any of its places that is not a regular file of the running account or root, or that its
// group or others may write, is refused with the file's name and why, for enciphering and deciphering alike:
// another account that planted it would read every secret enciphered under it, and a pipe would hold every
// call. Nothing is made in its place.
TEST_F(UstawieniaSystemowe, AKeyFileNotTheAccountsOwnIsRefusedWithItsName)
{
    const bool root = ::geteuid() == 0;
    const QString nazwany = FSystem.filePath(QStringLiteral("klucze/klucz.bin"));
    const QString cudzy = FSystem.filePath(QStringLiteral("klucze/cudzy.bin"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(nazwany).path()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Wlasny()).path()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Dawny()).path()));
    const QString zapisany = [&] {
        ZapiszKlucz(Wlasny(), QByteArray(32, 'w'));
        return TaesTools(QStringLiteral("jan")).EncryptToStr(QStringLiteral("tajne"));
    }();
    ASSERT_TRUE(QFile::remove(Wlasny()));
    ZapiszKlucz(cudzy, QByteArray(32, 'x'));
    ASSERT_EQ(::chmod(QFile::encodeName(cudzy).constData(), 0644), 0);
    constexpr auto inne = TDomUzytkownika::InneKonto;
    const bool cudzyInnego = root && ::chown(QFile::encodeName(cudzy).constData(), inne, inne) == 0;

    enum class TRodzaj { Obcy, Potok, DowiazanieObcego, ZapisGrupy, ZapisInnych };
    const struct {
        TRodzaj Rodzaj;
        const char* Opis;
        const char* Powod;
    } rodzaje[] = {
        {TRodzaj::Obcy, "another account's file", "należy do innego konta"},
        {TRodzaj::Potok, "a pipe", "nie jest zwykłym plikiem"},
        {TRodzaj::DowiazanieObcego, "another account's link", "innego konta"},
        {TRodzaj::ZapisGrupy, "a file its group may write",
         "mogą go zmieniać inni użytkownicy (członkowie grupy"},
        {TRodzaj::ZapisInnych, "a file others may write", "mogą go zmieniać inni użytkownicy"},
    };
    const struct {
        const char* Opis;
        QString Sciezka;
        bool Nazwany;
    } miejsca[] = {
        {"named by the setting", nazwany, true},
        {"the account's own", Wlasny(), false},
        {"beside the installation's settings", Dawny(), false},
    };
    bool pominiete = false;
    for (const auto& m : miejsca)
        for (const auto& r : rodzaje) {
            SCOPED_TRACE(std::string(m.Opis) + ": " + r.Opis);
            const bool obcy = r.Rodzaj == TRodzaj::Obcy || r.Rodzaj == TRodzaj::DowiazanieObcego;
            if (obcy && !cudzyInnego) {
                pominiete = true;
                continue;
            }
            const QByteArray nazwa = QFile::encodeName(m.Sciezka);
            QFile::remove(m.Sciezka);
            switch (r.Rodzaj) {
            case TRodzaj::Obcy:
                ASSERT_TRUE(QFile::copy(cudzy, m.Sciezka));
                ASSERT_EQ(::chown(nazwa.constData(), inne, inne), 0);
                ASSERT_EQ(::chmod(nazwa.constData(), 0644), 0);
                break;
            case TRodzaj::Potok:
                ASSERT_EQ(::mkfifo(nazwa.constData(), 0600), 0);
                break;
            case TRodzaj::DowiazanieObcego:
                ASSERT_EQ(::symlink(QFile::encodeName(cudzy).constData(), nazwa.constData()), 0);
                ASSERT_EQ(::lchown(nazwa.constData(), inne, inne), 0);
                break;
            case TRodzaj::ZapisGrupy:
            case TRodzaj::ZapisInnych:
                ZapiszKlucz(m.Sciezka, QByteArray(32, 'g'));
                ASSERT_EQ(::chmod(nazwa.constData(), r.Rodzaj == TRodzaj::ZapisGrupy ? 0620 : 0602), 0);
                break;
            }
            if (m.Nazwany)
                Ustawienia::Instalacji()->setValue(QString::fromLatin1(TaesTools::UstawieniePliku),
                                                   m.Sciezka);
            // A reader held by the pipe is let go at once, so that a fault fails rather than hangs.
            std::atomic<bool> koniec = false;
            std::thread zwalniacz([&] {
                while (!koniec)
                    if (const int f = ::open(nazwa.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); f >= 0)
                        ::close(f);
                    else
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
            });
            const auto odmowa = [&](auto&& wywolanie) {
                try {
                    wywolanie();
                    return QStringLiteral("(przyjęty)");
                } catch (const EMException& e) {
                    return e.MacMessage();
                }
            };
            const TaesTools aes(QStringLiteral("jan"));
            for (const QString& blad : {odmowa([&] { aes.EncryptToStr(QStringLiteral("x")); }),
                                        odmowa([&] { aes.DecryptFromStr(zapisany); })}) {
                EXPECT_TRUE(blad.contains(m.Sciezka)) << blad.toStdString();
                EXPECT_TRUE(blad.contains(QString::fromUtf8(r.Powod))) << blad.toStdString();
            }
            koniec = true;
            zwalniacz.join();
            EXPECT_FALSE(QFile::exists(Wlasny()) && m.Sciezka != Wlasny()) << "no key made beside it";
            ASSERT_EQ(::unlink(nazwa.constData()), 0);
            Ustawienia::Instalacji()->remove(QString::fromLatin1(TaesTools::UstawieniePliku));
        }
    if (pominiete)
        GTEST_SKIP() << "only root can give a file to another account: those cases were left out";
}

// Without a settings folder the installation's settings also read the organisation's file beside the
// application's folder: a key file named there while the program runs is the one the next call uses.
TEST_F(UstawieniaSystemowe, EncipheringFollowsTheKeyFileNamedInTheOrganisationsFile)
{
    const TaesTools aes(QStringLiteral("jan"));
    const QString pierwszy = aes.EncryptToStr(QStringLiteral("pierwsze"));
    EXPECT_TRUE(QFile::exists(Wlasny()));

    const QString inny = FSystem.filePath(QStringLiteral("inny.bin"));
    QFile organizacji(FSystem.filePath(QStringLiteral("VELTRAN.ini")));
    ASSERT_TRUE(organizacji.open(QIODevice::WriteOnly));
    organizacji.write("[Instalacja]\nPlikKluczaSzyfrowania=" + QFile::encodeName(inny) + "\n");
    organizacji.close();
    const QString drugi = aes.EncryptToStr(QStringLiteral("drugie"));
    EXPECT_TRUE(QFile::exists(inny));
    bool ok = true;
    aes.DecryptFromStr(pierwszy, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(aes.DecryptFromStr(drugi), QStringLiteral("drugie"));
}
