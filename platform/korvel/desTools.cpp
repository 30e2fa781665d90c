/*
 * Enciphers short texts with DES in CBC mode and deciphers them again. The stored form is Base64
 * of an 8-byte random IV and the ciphertext of 4 bytes of the text's SHA-256, the UTF-8 text and
 * padding. Both directions derive the key by the same steps, so a change to the layout or the key
 * material makes stored texts unreadable. A failed check when deciphering is reported through ok,
 * while a missing key raises.
 */
#include "platform/korvel/desTools.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QStringDecoder>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/sha2.h>

namespace desTools_detail
{
constexpr int Blok = DES_BLOCK_SIZE;
constexpr int Kontrola = 4; // bytes of the text's hash kept before it to tell a wrong key

QByteArray Skrot(const QByteArray& data)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, size_t(data.size()), reinterpret_cast<const uint8_t*>(data.constData()));
    QByteArray digest(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&ctx, SHA256_DIGEST_SIZE, reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

// DES key of both key texts; a weak key (about one in 2^52) is hashed again.
void UstawKlucz(des_ctx& ctx, const QByteArray& material)
{
    // The first 8 of the 32 digest bytes become the key, their low bits set for odd parity.
    // des_set_key returns 0 for a weak key; rehashing leads both directions to the same next
    // candidate.
    QByteArray digest = Skrot(material);
    for (;;) {
        uint8_t key[DES_KEY_SIZE];
        des_fix_parity(DES_KEY_SIZE, key, reinterpret_cast<const uint8_t*>(digest.constData()));
        if (des_set_key(&ctx, key))
            return;
        digest = Skrot(digest);
    }
}

uint8_t* U8(QByteArray& b)
{
    return reinterpret_cast<uint8_t*>(b.data());
}
} // namespace desTools_detail

TdesTools::TdesTools(QString userKey, QString keySetting, QString keyDefault)
    : FUserKey(std::move(userKey)), FKeySetting(std::move(keySetting)), FKeyDefault(std::move(keyDefault))
{
}

QByteArray TdesTools::Klucz() const
{
    QString key = Ustawienia::Instalacji()->value(FKeySetting).toString();
    if (key.isEmpty())
        key = FKeyDefault;
    if (key.isEmpty())
        throw EMException(QStringLiteral("Brak klucza szyfrowania w ustawieniach instalacji (%1). "
                                         "Hasła nie można zaszyfrować ani odczytać.")
                              .arg(FKeySetting));
    // The zero byte between the key texts keeps pairs apart: "ab" with "c" and "a" with "bc" would
    // otherwise give one key.
    return QByteArrayLiteral("Trelvo DES\0") + key.toUtf8() + '\0' + FUserKey.toUtf8();
}

QString TdesTools::EncryptToStr(const QString& text) const
{
    namespace d = desTools_detail;
    des_ctx ctx;
    d::UstawKlucz(ctx, Klucz());
    const QByteArray plain = text.toUtf8();
    QByteArray data = d::Skrot(plain).left(d::Kontrola) + plain;
    // A full block is added when the size already fits: "abc" makes 4 + 3 = 7 bytes and gets 1,
    // "abcd" makes 8 and gets 8.
    const int pad = d::Blok - int(data.size() % d::Blok); // PKCS#7: 1 to 8 bytes
    data.append(pad, char(pad));

    QByteArray iv(d::Blok, '\0');
    QRandomGenerator::system()->generate(iv.begin(), iv.end());
    // Copied first, because cbc_encrypt overwrites iv with the last cipher block.
    QByteArray out = iv;
    QByteArray cipher(data.size(), '\0');
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), d::Blok, d::U8(iv),
                size_t(data.size()), d::U8(cipher), reinterpret_cast<const uint8_t*>(data.constData()));
    return QString::fromLatin1((out + cipher).toBase64());
}

QString TdesTools::DecryptFromStr(const QString& text, bool* ok) const
{
    namespace d = desTools_detail;
    des_ctx ctx;
    d::UstawKlucz(ctx, Klucz());
    if (ok)
        *ok = false;
    auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The shortest valid input is 16 bytes, the IV and one block: an empty text still gives 4 hash
    // bytes and 4 of padding.
    if (!decoded || decoded.decoded.size() < 2 * d::Blok || decoded.decoded.size() % d::Blok != 0)
        return {};
    QByteArray iv = decoded.decoded.left(d::Blok);
    const QByteArray cipher = decoded.decoded.mid(d::Blok);
    QByteArray data(cipher.size(), '\0');
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), d::Blok, d::U8(iv),
                size_t(cipher.size()), d::U8(data), reinterpret_cast<const uint8_t*>(cipher.constData()));
    const int pad = uchar(data.back());
    // Bounds pad before it serves as an index, and keeps the 4 hash bytes whole.
    if (pad < 1 || pad > d::Blok || data.size() < d::Kontrola + pad)
        return {};
    for (int i = 1; i <= pad; ++i)
        if (uchar(data[data.size() - i]) != pad)
            return {};
    data.chop(pad);
    const QByteArray plain = data.mid(d::Kontrola);
    if (d::Skrot(plain).left(d::Kontrola) != data.left(d::Kontrola))
        return {};
    // Stateless makes a sequence cut off at the end an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result = utf8(plain);
    if (utf8.hasError())
        return {};
    if (ok)
        *ok = true;
    return result;
}
