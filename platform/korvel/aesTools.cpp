#include "platform/korvel/aesTools.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringDecoder>
#include <nettle/gcm.h>
#include <nettle/memops.h>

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

QByteArray TaesTools::Klucz(bool utworz)
{
    namespace d = aesTools_detail;
    const QString sciezka = SciezkaKlucza();
    QFile plik(sciezka);
    if (plik.open(QIODevice::ReadOnly)) {
        const QByteArray klucz = plik.read(AES256_KEY_SIZE + 1);
        if (klucz.size() != AES256_KEY_SIZE)
            throw EMException(QStringLiteral("Plik klucza szyfrowania %1 jest uszkodzony.").arg(sciezka));
        // A copy brought from another installation may have come with open permissions.
        constexpr QFileDevice::Permissions inni = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                  QFileDevice::ReadOther | QFileDevice::WriteOther;
        if (plik.permissions() & inni)
            plik.setPermissions(d::TylkoWlasciciel);
        return klucz;
    }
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
    QByteArray nonce(d::Nonce, '\0');
    QRandomGenerator::system()->generate(nonce.begin(), nonce.end());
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
