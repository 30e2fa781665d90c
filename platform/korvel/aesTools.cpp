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
    QString zmiennaUstawien;
    // The installation's file and, where the settings fall back to them, the organisation's own and those of
    // every system configuration folder: a setting in any of them names the key file.
    QList<TPlik> pliki;
    bool jestZapamietana = false;
    // The file the installation's setting names; empty: the two defaults below.
    QByteArray sciezkaLokalna;
    QString sciezka;
    // Beside the installation's settings file, where keys were made before: read while it is there (a chain
    // put its shared key there), never made. Empty where it is the user's own place.
    QByteArray dawnaLokalna;
    QString dawna;
    // Beside the user's settings file, where the running account may write: a key is made there.
    QString wlasna;
    // The user's place through the descriptor of its folder as the walk opened it, once the folder is there.
    QByteArray przezWlasna;
    // The bytes of the variables naming the settings folders, as last read: only other bytes make the
    // settings files and the user's place anew.
    QByteArray bajtyZmiennej;
    // Where each call reads a settings file, so that an unchanged one costs no list or text of its own.
    QByteArray bufor;
};

// False when the file cannot be read (missing among others).
bool CzytajCalyPlik(const QByteArray& sciezka, QByteArray& tresc)
{
    // Kept at its size: the buffer read into at every call is not made again.
    tresc.resize(0);
    const int f = ::open(sciezka.constData(), O_RDONLY | O_CLOEXEC);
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

// The key file's name and its local form, under the kept state's lock.
// The files the installation's settings are read from.
QList<TSciezkaKlucza::TPlik> PlikiUstawien(const QString& zmienna)
{
    const QFileInfo plik(Ustawienia::Instalacji()->fileName());
    QStringList nazwy{plik.filePath()};
    // Only the settings opened by organisation and application fall back: to "<organisation>.ini" beside
    // the application's folder, and to the same two files in every system configuration folder. A file
    // named by the settings folder has no fallback.
    if (zmienna.isEmpty()) {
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

const TSciezkaKlucza& SciezkaKluczaZapamietana(TSciezkaKlucza& stan)
{
    // Their bytes, not their text: making the text at every call cost more than the rest of the check.
    QByteArray bajty = qgetenv("TRELVO_SETTINGS_DIR");
    const qsizetype koniecUstawien = bajty.size();
    bajty += '\0' + qgetenv("XDG_CONFIG_HOME") + '\0' + qgetenv("HOME");
    if (!stan.jestZapamietana || bajty != stan.bajtyZmiennej) {
        const QString zmienna = QString::fromLocal8Bit(bajty.left(koniecUstawien));
        if (!stan.jestZapamietana || zmienna != stan.zmiennaUstawien) {
            stan.pliki = PlikiUstawien(zmienna);
            stan.zmiennaUstawien = zmienna;
        }
        stan.jestZapamietana = false;
        stan.bajtyZmiennej = bajty;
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
    stan.sciezkaLokalna = QFile::encodeName(stan.sciezka);
    const QString nazwa = QStringLiteral("klucz-szyfrowania.bin");
    stan.wlasna = QFileInfo(Ustawienia::PlikUzytkownika()).absoluteDir().filePath(nazwa);
    stan.dawna = QFileInfo(Ustawienia::Instalacji()->fileName()).absoluteDir().filePath(nazwa);
    if (stan.dawna == stan.wlasna)
        stan.dawna.clear();
    stan.dawnaLokalna = QFile::encodeName(stan.dawna);
    stan.przezWlasna.clear();
    stan.jestZapamietana = true;
    return stan;
}

// The key's file opened for reading; -1 when it cannot be, a folder among others.
int OtworzKlucz(const QByteArray& sciezka, struct stat& st)
{
    if (sciezka.isEmpty())
        return -1;
    const int f = ::open(sciezka.constData(), O_RDONLY | O_CLOEXEC);
    // A folder opens for reading too, yet it is no file that holds a key.
    if (f >= 0 && (::fstat(f, &st) != 0 || S_ISDIR(st.st_mode))) {
        ::close(f);
        return -1;
    }
    return f;
}

// The user's place through the walk of its folders (made with utworz); empty when the folder is missing or
// refused, the reason in odmowa.
const QByteArray& PrzezWlasna(TSciezkaKlucza& stan, bool utworz, QString& odmowa)
{
    if (stan.przezWlasna.isEmpty())
        stan.przezWlasna = QFile::encodeName(TKatalogPracy::SciezkaZapisu(stan.wlasna, &odmowa, utworz));
    return stan.przezWlasna;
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
    FKlucz.reset();
}

std::shared_ptr<const TaesTools::TKlucz> TaesTools::Klucz(bool utworz)
{
    TZakres* zakres = aesTools_detail::Zakres;
    if (!zakres)
        return KluczZPlikow(utworz);
    if (!zakres->FKlucz)
        zakres->FKlucz = KluczZPlikow(utworz);
    return zakres->FKlucz;
}

std::shared_ptr<const TaesTools::TKlucz> TaesTools::KluczZPlikow(bool utworz)
{
    namespace d = aesTools_detail;
    static QMutex blokada;
    static d::TSciezkaKlucza stan;
    // The key as last read from its file and set up: a file that gives the same bytes again uses it.
    static std::shared_ptr<const TKlucz> ustawiony;
    QMutexLocker zablokowana(&blokada);
    const d::TSciezkaKlucza& nazwa = d::SciezkaKluczaZapamietana(stan);
    // The file is read at every call, so a replaced key and its permissions are seen at once; only setting
    // the cipher up waits for bytes other than those it was set up with.
    const auto dlaBajtow = [](const uint8_t* bajty) {
        if (!ustawiony || memcmp(ustawiony->bajty, bajty, AES256_KEY_SIZE) != 0)
            ustawiony = std::make_shared<const TKlucz>(bajty);
        return ustawiony;
    };
    // The file named by the installation's setting; without one, a key left beside the installation's
    // settings by an earlier version (or a chain's copied there) while this account may read it, else the
    // account's own beside its settings: the installation's folder is not the account's to write.
    const bool nazwany = !nazwa.sciezka.isEmpty();
    QString sciezka = nazwany ? nazwa.sciezka : nazwa.dawna;
    QString odmowa;
    struct stat st {
    };
    int f = d::OtworzKlucz(nazwany ? nazwa.sciezkaLokalna : nazwa.dawnaLokalna, st);
    if (f < 0 && !nazwany) {
        sciezka = nazwa.wlasna;
        f = d::OtworzKlucz(d::PrzezWlasna(stan, false, odmowa), st);
    }
    if (f >= 0) {
        uint8_t klucz[AES256_KEY_SIZE + 1];
        size_t wczytane = 0;
        while (wczytane < sizeof klucz) {
            const ssize_t n = ::read(f, klucz + wczytane, sizeof klucz - wczytane);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            wczytane += size_t(n);
        }
        // A copy brought from another installation may have come with open permissions.
        if (wczytane == AES256_KEY_SIZE && (st.st_mode & 0066) != 0)
            ::fchmod(f, S_IRUSR | S_IWUSR);
        ::close(f);
        if (wczytane != AES256_KEY_SIZE)
            throw EMException(QStringLiteral("Plik klucza szyfrowania %1 jest uszkodzony.").arg(sciezka));
        return dlaBajtow(klucz);
    }
    if (!odmowa.isEmpty())
        throw EMException(
            QStringLiteral("Nie można odczytać pliku klucza szyfrowania %1: %2.").arg(sciezka, odmowa));
    if (!utworz || QFileInfo::exists(sciezka))
        throw EMException(QStringLiteral("Nie można odczytać pliku klucza szyfrowania %1.").arg(sciezka));

    QByteArray klucz(AES256_KEY_SIZE, '\0');
    QRandomGenerator::system()->generate(klucz.begin(), klucz.end());
    // Made as every file in the user's folders: through its folder's descriptor as the walk opened it, in no
    // folder of another account.
    QString przez;
    if (nazwany) {
        przez = TKatalogPracy::SciezkaZapisu(sciezka, &odmowa, true);
        if (przez == sciezka)
            QFileInfo(sciezka).absoluteDir().mkpath(QStringLiteral("."));
    } else {
        przez = QFile::decodeName(d::PrzezWlasna(stan, true, odmowa));
    }
    if (!odmowa.isEmpty())
        throw EMException(QStringLiteral("Nie można utworzyć pliku klucza szyfrowania %1: %2.").arg(sciezka, odmowa));
    QFile plik(przez);
    // Made owner-only by the call that makes it, so no moment leaves it readable by others.
    if (przez.isEmpty() || !plik.open(QIODevice::WriteOnly | QIODevice::NewOnly, d::TylkoWlasciciel) ||
        plik.write(klucz) != klucz.size() || !plik.flush())
        throw EMException(QStringLiteral("Nie można utworzyć pliku klucza szyfrowania %1.").arg(sciezka));
    return dlaBajtow(d::U8(klucz));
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
    const std::shared_ptr<const TKlucz> klucz = Klucz(true);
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
    const std::shared_ptr<const TKlucz> klucz = Klucz(false);
    const uint8_t* nonce = d::U8(dane.decoded);
    const qsizetype dlugosc = dane.decoded.size() - d::Nonce - d::Znacznik;
    const uint8_t* szyfr = nonce + d::Nonce;
    const uint8_t* znacznik = szyfr + dlugosc;
    gcm_ctx ctx;
    const d::TUtf8 dodane(FBoundText);
    klucz->Przygotuj(ctx, nonce, dodane.bajty.data(), dodane.Dlugosc());
    QByteArray jawny(dlugosc, '\0');
    gcm_decrypt(&ctx, &klucz->gcm, &klucz->szyfr, klucz->Szyfr(), size_t(dlugosc), d::U8(jawny), szyfr);
    uint8_t wyliczony[d::Znacznik];
    gcm_digest(&ctx, &klucz->gcm, &klucz->szyfr, klucz->Szyfr(), d::Znacznik, wyliczony);
    if (!memeql_sec(wyliczony, znacznik, d::Znacznik))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString wynik = utf8(jawny);
    if (utf8.hasError())
        return {};
    if (ok)
        *ok = true;
    return wynik;
}
