#include "platform/korvel/aesTools.h"

#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <nettle/aes.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aesTools_detail
{
constexpr int Nonce = GCM_IV_SIZE;
constexpr int Znacznik = GCM_DIGEST_SIZE;
constexpr QFileDevice::Permissions TylkoWlasciciel = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

uint8_t* U8(QByteArray& b)
{
    return reinterpret_cast<uint8_t*>(b.data());
}

// A text's UTF-8 on the stack: a text of ASCII alone, the usual user name and password, byte for byte without
// a converted copy of its own.
struct TUtf8 {
    QVarLengthArray<uint8_t, 128> bajty;

    explicit TUtf8(const QString& tekst)
    {
        const char16_t* z = reinterpret_cast<const char16_t*>(tekst.constData());
        const qsizetype n = tekst.size();
        if (std::all_of(z, z + n, [](char16_t c) { return c < 0x80; })) {
            bajty.resize(n);
            for (qsizetype i = 0; i < n; ++i)
                bajty[i] = uint8_t(z[i]);
            return;
        }
        const QByteArray utf8 = tekst.toUtf8();
        bajty.resize(utf8.size());
        memcpy(bajty.data(), utf8.constData(), size_t(utf8.size()));
    }
    size_t Dlugosc() const { return size_t(bajty.size()); }
};
} // namespace aesTools_detail

// The key's schedule and the hash key made from it are fixed for the key, so they are made once for it;
// what changes at every call is the message's state alone.
struct TaesTools::TKlucz {
    uint8_t bajty[AES256_KEY_SIZE];
    aes256_ctx szyfr;
    gcm_key gcm;

    explicit TKlucz(const uint8_t* klucz)
    {
        memcpy(bajty, klucz, AES256_KEY_SIZE);
        aes256_set_encrypt_key(&szyfr, klucz);
        gcm_set_key(&gcm, &szyfr, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt));
    }
    void Przygotuj(gcm_ctx& ctx, const uint8_t* nonce, const uint8_t* dodane, size_t dlugosc) const
    {
        gcm_set_iv(&ctx, &gcm, aesTools_detail::Nonce, nonce);
        gcm_update(&ctx, &gcm, dlugosc, dodane);
    }
    nettle_cipher_func* Szyfr() const { return reinterpret_cast<nettle_cipher_func*>(aes256_encrypt); }
};

TaesTools::TaesTools(QString boundText) : FBoundText(std::move(boundText)) {}

QString TaesTools::SciezkaKlucza()
{
    return Ustawienia::Instalacji()->value(QString::fromLatin1(UstawieniePliku)).toString().trimmed();
}

namespace aesTools_detail
{
// Opening the installation settings for the key file's name cost more than the enciphering itself, and a
// save enciphers several passwords. The name is kept with the exact bytes of the settings file it was
// read from and of the file those fall back to: each is read again at every call (a write by this program
// syncs at once, another program's write lands in it) and only bytes that differ open the settings again. The
// key's file is read at every call too, so a replaced key and its permissions are seen at once; the cipher set
// up for it is kept with the bytes it came from.
struct TSciezkaKlucza {
    struct TPlik {
        QByteArray nazwa, tresc;
        bool istnieje = false;
    };
    // The installation's file and, where the settings fall back to them, the organisation's own and those of
    // every system configuration folder: a setting in any of them names the key file.
    QList<TPlik> pliki;
    bool jestZapamietana = false;
    // The file the installation's setting names; empty: the two defaults below.
    QString sciezka;
    // Beside the installation's settings file, where keys were made before: read while it is there (a chain
    // put its shared key there), never made. Empty where it is the user's own place.
    QString dawna;
    // Beside the user's settings file, where the running account may write: a key is made there.
    QString wlasna;
    // The user's place through the descriptor of its folder as the walk opened it, once the folder is there.
    QString przezWlasna;
    // The bytes of the variables naming the settings folders, and the installation's file, as last read: only
    // others make the list of settings files and the places anew.
    QByteArray bajtyZmiennej;
    QString plikInstalacji;
    // Where each call reads a settings file, so that an unchanged one costs no list or text of its own.
    QByteArray bufor;
};

// False when the file cannot be read (missing among others). A pipe put in a settings file's place gives
// nothing rather than holding the call.
bool CzytajCalyPlik(const QByteArray& sciezka, QByteArray& tresc)
{
    // Kept at its size: the buffer read into at every call is not made again.
    tresc.resize(0);
    const int f = ::open(sciezka.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (f < 0)
        return false;
    char bufor[4096];
    bool dobry = true;
    for (;;) {
        const ssize_t n = ::read(f, bufor, sizeof bufor);
        if (n > 0) {
            tresc.append(bufor, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        dobry = n == 0;
        break;
    }
    ::close(f);
    return dobry;
}

// The files the installation's settings are read from.
QList<TSciezkaKlucza::TPlik> PlikiUstawien(const QString& plikInstalacji, bool wKatalogu)
{
    const QFileInfo plik(plikInstalacji);
    QStringList nazwy{plik.filePath()};
    // Only the settings opened by organisation and application fall back: to "<organisation>.ini" beside
    // the application's folder, and to the same two files in every system configuration folder. A file
    // named by the settings folder has no fallback.
    if (!wKatalogu) {
        const QString organizacja = QFileInfo(plik.absolutePath()).fileName();
        nazwy << plik.absolutePath() + QStringLiteral(".ini");
        const QStringList katalogi = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
        for (qsizetype i = 1; i < katalogi.size(); ++i)
            nazwy << katalogi[i] + u'/' + organizacja + u'/' + plik.fileName()
                  << katalogi[i] + u'/' + organizacja + QStringLiteral(".ini");
        nazwy.removeDuplicates();
    }
    QList<TSciezkaKlucza::TPlik> pliki;
    for (const QString& nazwa : std::as_const(nazwy))
        pliki.append({QFile::encodeName(nazwa), {}, false});
    return pliki;
}

// The key file's name and the default places, under the kept state's lock.
const TSciezkaKlucza& SciezkaKluczaZapamietana(TSciezkaKlucza& stan)
{
    // Their bytes, not their text: making the text at every call cost more than the rest of the check.
    QByteArray bajty = qgetenv("TRELVO_SETTINGS_DIR");
    const bool wKatalogu = !bajty.isEmpty();
    bajty += '\0' + qgetenv("XDG_CONFIG_HOME") + '\0' + qgetenv("HOME") + '\0' + qgetenv("XDG_CONFIG_DIRS");
    // Without a settings folder the system's may be set while the program runs: its file is looked up as the
    // settings find it.
    const QString plikInstalacji = wKatalogu ? QString() : Ustawienia::PlikInstalacji();
    if (!stan.jestZapamietana || bajty != stan.bajtyZmiennej || plikInstalacji != stan.plikInstalacji) {
        stan.pliki = PlikiUstawien(wKatalogu ? Ustawienia::PlikInstalacji() : plikInstalacji, wKatalogu);
        stan.jestZapamietana = false;
        stan.bajtyZmiennej = bajty;
        stan.plikInstalacji = plikInstalacji;
    }
    bool takieSame = stan.jestZapamietana;
    for (TSciezkaKlucza::TPlik& p : stan.pliki) {
        const bool istnieje = CzytajCalyPlik(p.nazwa, stan.bufor);
        if (istnieje == p.istnieje && stan.bufor == p.tresc)
            continue;
        // Kept as read at once: until the name is read again below nothing counts as known.
        stan.jestZapamietana = takieSame = false;
        p.istnieje = istnieje;
        p.tresc = stan.bufor;
    }
    if (takieSame)
        return stan;
    // Read before the settings are opened: a write between the two leaves bytes that differ next time.
    stan.sciezka = TaesTools::SciezkaKlucza();
    const QString nazwa = QStringLiteral("klucz-szyfrowania.bin");
    stan.wlasna = QFileInfo(Ustawienia::PlikUzytkownika()).absoluteDir().filePath(nazwa);
    stan.dawna = QFileInfo(QFile::decodeName(stan.pliki.first().nazwa)).absoluteDir().filePath(nazwa);
    if (stan.dawna == stan.wlasna)
        stan.dawna.clear();
    stan.przezWlasna.clear();
    stan.jestZapamietana = true;
    return stan;
}

// Reads the key of the file (at przez, which may reach it through its folder's descriptor) into klucz: false
// where the file is not there, or, with gdyWolno, where this account may not read it. A file of the
// account's own that others may read is narrowed to it, with zawez. Raises EMException naming the file when
// it is refused, damaged or cannot be read.
bool CzytajKlucz(const QString& sciezka, const QString& przez, bool zawez, bool gdyWolno,
                 uint8_t (&klucz)[AES256_KEY_SIZE])
{
    QString powod;
    const int f = TKatalogPracy::OtworzDoOdczytu(przez, powod, true);
    if (f < 0) {
        const int blad = errno;
        if (!powod.isEmpty())
            throw EMException(
                QStringLiteral("Nie można odczytać pliku klucza szyfrowania %1: %2.").arg(sciezka, powod));
        if (blad == ENOENT || (gdyWolno && blad == EACCES))
            return false;
        throw EMException(QStringLiteral("Nie można odczytać pliku klucza szyfrowania %1.").arg(sciezka));
    }
    uint8_t bajty[AES256_KEY_SIZE + 1];
    size_t wczytane = 0;
    while (wczytane < sizeof bajty) {
        const ssize_t n = ::read(f, bajty + wczytane, sizeof bajty - wczytane);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        wczytane += size_t(n);
    }
    struct stat st {
    };
    // A copy brought from another installation may have come readable by others.
    if (zawez && wczytane == AES256_KEY_SIZE && ::fstat(f, &st) == 0 && st.st_uid == ::geteuid() &&
        (st.st_mode & 0044) != 0)
        ::fchmod(f, S_IRUSR | S_IWUSR);
    ::close(f);
    if (wczytane != AES256_KEY_SIZE)
        throw EMException(QStringLiteral("Plik klucza szyfrowania %1 jest uszkodzony.").arg(sciezka));
    memcpy(klucz, bajty, AES256_KEY_SIZE);
    return true;
}

// The account's own key, read through its folder as the walk opened it once (the walk costs more than the
// rest of the call); a folder made anew since is walked again.
bool CzytajWlasny(TSciezkaKlucza& stan, uint8_t (&klucz)[AES256_KEY_SIZE])
{
    for (int proba = 0; proba < 2; ++proba) {
        if (stan.przezWlasna.isEmpty()) {
            QString odmowa;
            stan.przezWlasna = TKatalogPracy::SciezkaZapisu(stan.wlasna, &odmowa);
            if (!odmowa.isEmpty())
                throw EMException(QStringLiteral("Nie można odczytać pliku klucza szyfrowania %1: %2.")
                                      .arg(stan.wlasna, odmowa));
            if (stan.przezWlasna.isEmpty())
                return false;
        }
        if (CzytajKlucz(stan.wlasna, stan.przezWlasna, true, false, klucz))
            return true;
        stan.przezWlasna.clear();
    }
    return false;
}
} // namespace aesTools_detail

namespace aesTools_detail
{
// The thread's innermost open scope.
thread_local TaesTools::TZakres* Zakres = nullptr;
} // namespace aesTools_detail

TaesTools::TZakres::TZakres() : FZewnetrzny(aesTools_detail::Zakres)
{
    aesTools_detail::Zakres = this;
}

TaesTools::TZakres::~TZakres()
{
    aesTools_detail::Zakres = FZewnetrzny;
}

void TaesTools::TZakres::Odnow()
{
    FKlucze = {};
}

TaesTools::TKlucze TaesTools::Klucze(bool utworz)
{
    TZakres* zakres = aesTools_detail::Zakres;
    if (!zakres)
        return KluczeZPlikow(utworz);
    if (!zakres->FKlucze.Glowny)
        zakres->FKlucze = KluczeZPlikow(utworz);
    return zakres->FKlucze;
}

TaesTools::TKlucze TaesTools::KluczeZPlikow(bool utworz)
{
    namespace d = aesTools_detail;
    static QMutex blokada;
    static d::TSciezkaKlucza stan;
    // The keys as last read from their files and set up: a file that gives the same bytes again uses its own.
    static std::shared_ptr<const TKlucz> ustawione[2];
    QMutexLocker zablokowana(&blokada);
    const d::TSciezkaKlucza& nazwa = d::SciezkaKluczaZapamietana(stan);
    // The files are read at every call, so a replaced key and its permissions are seen at once; only setting
    // the cipher up waits for bytes other than those it was set up with.
    const auto dlaBajtow = [](const uint8_t* bajty) {
        for (const std::shared_ptr<const TKlucz>& u : ustawione)
            if (u && memcmp(u->bajty, bajty, AES256_KEY_SIZE) == 0)
                return u;
        std::swap(ustawione[0], ustawione[1]);
        ustawione[0] = std::make_shared<const TKlucz>(bajty);
        return ustawione[0];
    };
    uint8_t bajty[AES256_KEY_SIZE];
    TKlucze klucze;
    // The file named by the installation's setting alone; without one, a key left beside the installation's
    // settings by an earlier version (or a chain's copied there) while this account may read it, and the
    // account's own beside its settings: the installation's folder is not the account's to write.
    const bool nazwany = !nazwa.sciezka.isEmpty();
    const QString sciezka = nazwany ? nazwa.sciezka : nazwa.wlasna;
    if (nazwany) {
        if (d::CzytajKlucz(sciezka, sciezka, true, false, bajty))
            klucze.Glowny = dlaBajtow(bajty);
    } else {
        if (!nazwa.dawna.isEmpty() && d::CzytajKlucz(nazwa.dawna, nazwa.dawna, false, true, bajty))
            klucze.Glowny = dlaBajtow(bajty);
        // Beside another key the account's own is wanted only for a text that one does not decipher: why it
        // cannot be read is told then.
        try {
            if (d::CzytajWlasny(stan, bajty))
                (klucze.Glowny ? klucze.Drugi : klucze.Glowny) = dlaBajtow(bajty);
        } catch (const EMException& e) {
            if (!klucze.Glowny)
                throw;
            klucze.BladDrugiego = e.MacMessage();
        }
    }
    if (klucze.Glowny)
        return klucze;
    if (!utworz)
        throw EMException(QStringLiteral("Nie można odczytać pliku klucza szyfrowania %1.").arg(sciezka));

    QByteArray klucz(AES256_KEY_SIZE, '\0');
    QRandomGenerator::system()->generate(klucz.begin(), klucz.end());
    // Made as every file in the user's folders: through its folder's descriptor as the walk opened it, in no
    // folder of another account.
    QString odmowa;
    const QString przez = TKatalogPracy::SciezkaZapisu(sciezka, &odmowa, true);
    if (nazwany && przez == sciezka)
        QFileInfo(sciezka).absoluteDir().mkpath(QStringLiteral("."));
    if (!odmowa.isEmpty())
        throw EMException(QStringLiteral("Nie można utworzyć pliku klucza szyfrowania %1: %2.").arg(sciezka, odmowa));
    QFile plik(przez);
    // Made owner-only by the call that makes it, so no moment leaves it readable by others.
    if (przez.isEmpty() || !plik.open(QIODevice::WriteOnly | QIODevice::NewOnly, d::TylkoWlasciciel) ||
        plik.write(klucz) != klucz.size() || !plik.flush())
        throw EMException(QStringLiteral("Nie można utworzyć pliku klucza szyfrowania %1.").arg(sciezka));
    klucze.Glowny = dlaBajtow(d::U8(klucz));
    return klucze;
}

bool TaesTools::CzyZaszyfrowany(const QString& text)
{
    return text.trimmed().startsWith(QLatin1String(Przedrostek));
}

namespace aesTools_detail
{
// The prefix and the bytes in Base64 with padding.
QString TekstSzyfru(const uint8_t* dane, qsizetype ile)
{
    return QLatin1StringView(TaesTools::Przedrostek) +
           QLatin1StringView(QByteArray::fromRawData(reinterpret_cast<const char*>(dane), ile).toBase64());
}
} // namespace aesTools_detail

QString TaesTools::EncryptToStr(const QString& text) const
{
    namespace d = aesTools_detail;
    // Nothing to hide: no key is read or made for it, and no text stands for it.
    if (text.isEmpty())
        return {};
    const std::shared_ptr<const TKlucz> klucz = Klucze(true).Glowny;
    const d::TUtf8 jawny(text);
    // The nonce, the enciphered text and its tag, in the order the text gives them, in one buffer.
    QVarLengthArray<uint8_t, 256> dane(d::Nonce + qsizetype(jawny.Dlugosc()) + d::Znacznik);
    // Filled a word at a time: a generator call for each byte costs more than the enciphering.
    static_assert(d::Nonce % sizeof(quint32) == 0);
    quint32 nonce[d::Nonce / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(nonce);
    memcpy(dane.data(), nonce, d::Nonce);
    gcm_ctx ctx;
    const d::TUtf8 dodane(FBoundText);
    klucz->Przygotuj(ctx, dane.data(), dodane.bajty.data(), dodane.Dlugosc());
    uint8_t* szyfr = dane.data() + d::Nonce;
    gcm_encrypt(&ctx, &klucz->gcm, &klucz->szyfr, klucz->Szyfr(), jawny.Dlugosc(), szyfr, jawny.bajty.data());
    gcm_digest(&ctx, &klucz->gcm, &klucz->szyfr, klucz->Szyfr(), d::Znacznik, szyfr + jawny.Dlugosc());
    return d::TekstSzyfru(dane.data(), dane.size());
}

QString TaesTools::DecryptFromStr(const QString& text, bool* ok) const
{
    namespace d = aesTools_detail;
    if (ok)
        *ok = false;
    const QString t = text.trimmed();
    if (!CzyZaszyfrowany(t))
        return {};
    auto dane = QByteArray::fromBase64Encoding(t.mid(int(qstrlen(Przedrostek))).toLatin1(),
                                               QByteArray::AbortOnBase64DecodingErrors);
    if (!dane || dane.decoded.size() < d::Nonce + d::Znacznik)
        return {};
    const TKlucze klucze = Klucze(false);
    const uint8_t* nonce = d::U8(dane.decoded);
    const qsizetype dlugosc = dane.decoded.size() - d::Nonce - d::Znacznik;
    const uint8_t* szyfr = nonce + d::Nonce;
    const uint8_t* znacznik = szyfr + dlugosc;
    const d::TUtf8 dodane(FBoundText);
    QByteArray jawny(dlugosc, '\0');
    const auto podKluczem = [&](const TKlucz& klucz) {
        gcm_ctx ctx;
        klucz.Przygotuj(ctx, nonce, dodane.bajty.data(), dodane.Dlugosc());
        gcm_decrypt(&ctx, &klucz.gcm, &klucz.szyfr, klucz.Szyfr(), size_t(dlugosc), d::U8(jawny), szyfr);
        uint8_t wyliczony[d::Znacznik];
        gcm_digest(&ctx, &klucz.gcm, &klucz.szyfr, klucz.Szyfr(), d::Znacznik, wyliczony);
        return memeql_sec(wyliczony, znacznik, d::Znacznik) != 0;
    };
    if (!podKluczem(*klucze.Glowny)) {
        if (!klucze.BladDrugiego.isEmpty())
            throw EMException(klucze.BladDrugiego);
        if (!klucze.Drugi || !podKluczem(*klucze.Drugi))
            return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString wynik = utf8(jawny);
    if (utf8.hasError())
        return {};
    if (ok)
        *ok = true;
    return wynik;
}
