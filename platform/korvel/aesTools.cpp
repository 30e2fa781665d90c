#include "platform/korvel/aesTools.h"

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
#include <nettle/gcm.h>
#include <nettle/memops.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aesTools_detail
{
constexpr int Nonce = GCM_IV_SIZE;
constexpr int Znacznik = GCM_DIGEST_SIZE;
constexpr QFileDevice::Permissions TylkoWlasciciel = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

const uint8_t* U8(const QByteArray& b)
{
    return reinterpret_cast<const uint8_t*>(b.constData());
}
uint8_t* U8(QByteArray& b)
{
    return reinterpret_cast<uint8_t*>(b.data());
}

void Przygotuj(gcm_aes256_ctx& ctx, const QByteArray& klucz, const QByteArray& nonce, const QByteArray& dodane)
{
    gcm_aes256_set_key(&ctx, U8(klucz));
    gcm_aes256_set_iv(&ctx, size_t(nonce.size()), U8(nonce));
    gcm_aes256_update(&ctx, size_t(dodane.size()), U8(dodane));
}
} // namespace aesTools_detail

TaesTools::TaesTools(QString boundText) : FBoundText(std::move(boundText)) {}

QString TaesTools::SciezkaKlucza()
{
    auto ustawienia = Ustawienia::Instalacji();
    const QString plik = ustawienia->value(QString::fromLatin1(UstawieniePliku)).toString().trimmed();
    if (!plik.isEmpty())
        return plik;
    return QFileInfo(ustawienia->fileName()).absoluteDir().filePath(QStringLiteral("klucz-szyfrowania.bin"));
}

namespace aesTools_detail
{
// Opening the installation settings for the key file's name cost more than the enciphering itself, and a
// save enciphers several passwords. The name is kept with the exact bytes of the settings file it was
// read from and of the file those fall back to: each is read again at every call (a write by this program
// syncs at once, another program's write lands in it) and only bytes that differ open the settings again. The key itself is not
// kept: its file is read at every call, so a replaced key and its permissions are seen at once.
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
    QByteArray sciezkaLokalna;
    QString sciezka;
};

// False when the file cannot be read (missing among others).
bool CzytajCalyPlik(const QByteArray& sciezka, QByteArray& tresc)
{
    tresc.clear();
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
    const QString zmienna = qEnvironmentVariable("TRELVO_SETTINGS_DIR");
    if (!stan.jestZapamietana || zmienna != stan.zmiennaUstawien) {
        stan.jestZapamietana = false;
        stan.pliki = PlikiUstawien(zmienna);
        stan.zmiennaUstawien = zmienna;
    }
    bool takieSame = stan.jestZapamietana;
    QList<TSciezkaKlucza::TPlik> teraz = stan.pliki;
    for (qsizetype i = 0; i < teraz.size(); ++i) {
        TSciezkaKlucza::TPlik& p = teraz[i];
        p.istnieje = CzytajCalyPlik(p.nazwa, p.tresc);
        takieSame = takieSame && p.istnieje == stan.pliki[i].istnieje && p.tresc == stan.pliki[i].tresc;
    }
    if (takieSame)
        return stan;
    // Read before the settings are opened: a write between the two leaves bytes that differ next time.
    stan.sciezka = TaesTools::SciezkaKlucza();
    stan.sciezkaLokalna = QFile::encodeName(stan.sciezka);
    stan.pliki = std::move(teraz);
    stan.jestZapamietana = true;
    return stan;
}
} // namespace aesTools_detail

QByteArray TaesTools::Klucz(bool utworz)
{
    namespace d = aesTools_detail;
    static QMutex blokada;
    static d::TSciezkaKlucza stan;
    QMutexLocker zablokowana(&blokada);
    const d::TSciezkaKlucza& nazwa = d::SciezkaKluczaZapamietana(stan);
    const QString& sciezka = nazwa.sciezka;
    int f = ::open(nazwa.sciezkaLokalna.constData(), O_RDONLY | O_CLOEXEC);
    struct stat st {
    };
    // A folder opens for reading too, yet it is no file that holds a key.
    if (f >= 0 && (::fstat(f, &st) != 0 || S_ISDIR(st.st_mode))) {
        ::close(f);
        f = -1;
    }
    if (f >= 0) {
        QByteArray klucz(AES256_KEY_SIZE + 1, Qt::Uninitialized);
        qsizetype wczytane = 0;
        while (wczytane < klucz.size()) {
            const ssize_t n = ::read(f, klucz.data() + wczytane, size_t(klucz.size() - wczytane));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            wczytane += n;
        }
        klucz.truncate(wczytane);
        // A copy brought from another installation may have come with open permissions.
        if (klucz.size() == AES256_KEY_SIZE && (st.st_mode & 0066) != 0)
            ::fchmod(f, S_IRUSR | S_IWUSR);
        ::close(f);
        if (klucz.size() != AES256_KEY_SIZE)
            throw EMException(QStringLiteral("Plik klucza szyfrowania %1 jest uszkodzony.").arg(sciezka));
        return klucz;
    }
    QFile plik(sciezka);
    if (!utworz || QFileInfo::exists(sciezka))
        throw EMException(QStringLiteral("Nie można odczytać pliku klucza szyfrowania %1.").arg(sciezka));

    QByteArray klucz(AES256_KEY_SIZE, '\0');
    QRandomGenerator::system()->generate(klucz.begin(), klucz.end());
    QFileInfo(sciezka).absoluteDir().mkpath(QStringLiteral("."));
    // Made owner-only by the call that makes it, so no moment leaves it readable by others.
    if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly, d::TylkoWlasciciel) ||
        plik.write(klucz) != klucz.size() || !plik.flush())
        throw EMException(QStringLiteral("Nie można utworzyć pliku klucza szyfrowania %1.").arg(sciezka));
    return klucz;
}

bool TaesTools::CzyZaszyfrowany(const QString& text)
{
    return text.trimmed().startsWith(QLatin1String(Przedrostek));
}

QString TaesTools::EncryptToStr(const QString& text) const
{
    namespace d = aesTools_detail;
    const QByteArray klucz = Klucz(true);
    // Filled a word at a time: a generator call for each byte costs more than the enciphering.
    static_assert(d::Nonce % sizeof(quint32) == 0);
    QByteArray nonce(d::Nonce, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(nonce.data()),
                                          d::Nonce / sizeof(quint32));
    gcm_aes256_ctx ctx;
    d::Przygotuj(ctx, klucz, nonce, FBoundText.toUtf8());
    const QByteArray jawny = text.toUtf8();
    QByteArray szyfr(jawny.size() + d::Znacznik, '\0');
    gcm_aes256_encrypt(&ctx, size_t(jawny.size()), d::U8(szyfr), d::U8(jawny));
    gcm_aes256_digest(&ctx, d::Znacznik, d::U8(szyfr) + jawny.size());
    return QLatin1String(Przedrostek) + QString::fromLatin1((nonce + szyfr).toBase64());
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
    const QByteArray klucz = Klucz(false);
    const QByteArray nonce = dane.decoded.left(d::Nonce);
    const QByteArray szyfr = dane.decoded.mid(d::Nonce, dane.decoded.size() - d::Nonce - d::Znacznik);
    const QByteArray znacznik = dane.decoded.right(d::Znacznik);
    gcm_aes256_ctx ctx;
    d::Przygotuj(ctx, klucz, nonce, FBoundText.toUtf8());
    QByteArray jawny(szyfr.size(), '\0');
    gcm_aes256_decrypt(&ctx, size_t(szyfr.size()), d::U8(jawny), d::U8(szyfr));
    QByteArray wyliczony(d::Znacznik, '\0');
    gcm_aes256_digest(&ctx, d::Znacznik, d::U8(wyliczony));
    if (!memeql_sec(wyliczony.constData(), znacznik.constData(), d::Znacznik))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString wynik = utf8(jawny);
    if (utf8.hasError())
        return {};
    if (ok)
        *ok = true;
    return wynik;
}
