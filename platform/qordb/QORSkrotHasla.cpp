/*
 * Turns a password into a salted text and checks a password against such a text. Both directions
 * run through one derivation, Licz: Utworz gives it a fresh salt and the caller's iteration count,
 * while Sprawdz gives it the salt, count and hash length read back from the stored text. Nothing
 * is kept between calls.
 */
#include "platform/qordb/QORSkrotHasla.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>
#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

namespace QORSkrotHasla_detail
{

const QString Znacznik = QStringLiteral("pbkdf2-sha256");
constexpr int DlugoscSoli = 16;
constexpr int DlugoscSkrotu = 32;
// Bounds a stored iteration count, so a damaged row cannot stall a log-in.
constexpr int NajwiecejIteracji = 10000000;

QByteArray Licz(const QString& haslo, const QByteArray& sol, int iteracje, int dlugosc)
{
    // The hash depends on the UTF-8 bytes, so changing this encoding would stop stored passwords
    // with non-ASCII letters from matching.
    const QByteArray klucz = haslo.toUtf8();
    QByteArray wynik(dlugosc, '\0');
    pbkdf2_hmac_sha256(size_t(klucz.size()), reinterpret_cast<const uint8_t*>(klucz.constData()),
                       unsigned(iteracje), size_t(sol.size()),
                       reinterpret_cast<const uint8_t*>(sol.constData()), size_t(dlugosc),
                       reinterpret_cast<uint8_t*>(wynik.data()));
    return wynik;
}

} // namespace QORSkrotHasla_detail

QString TQORSkrotHasla::Utworz(const QString& haslo, int iteracje)
{
    QByteArray sol(QORSkrotHasla_detail::DlugoscSoli, '\0');
    // Filled as whole quint32 words, so DlugoscSoli must stay a multiple of 4: 16 bytes make 4
    // words.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(sol.data()),
                                         reinterpret_cast<quint32*>(sol.data() + sol.size()));
    const QByteArray skrot =
        QORSkrotHasla_detail::Licz(haslo, sol, iteracje, QORSkrotHasla_detail::DlugoscSkrotu);
    // Base64 never contains '$', so Sprawdz can split the text back into exactly four parts.
    return QStringList{QORSkrotHasla_detail::Znacznik, QString::number(iteracje),
                       QString::fromLatin1(sol.toBase64()), QString::fromLatin1(skrot.toBase64())}
        .join(QLatin1Char('$'));
}

bool TQORSkrotHasla::Sprawdz(const QString& haslo, const QString& skrot)
{
    const QStringList czesci = skrot.split(QLatin1Char('$'));
    if (czesci.size() != 4 || czesci[0] != QORSkrotHasla_detail::Znacznik)
        return false;
    bool ok = false;
    const int iteracje = czesci[1].toInt(&ok);
    if (!ok || iteracje < 1 || iteracje > QORSkrotHasla_detail::NajwiecejIteracji)
        return false;
    const QByteArray sol = QByteArray::fromBase64(czesci[2].toLatin1());
    const QByteArray oczekiwany = QByteArray::fromBase64(czesci[3].toLatin1());
    // An empty hash would compare zero bytes below and so match every password.
    if (sol.isEmpty() || oczekiwany.isEmpty())
        return false;
    // Derives as many bytes as the stored hash has, so a later change of DlugoscSkrotu leaves
    // older texts checkable.
    const QByteArray wyliczony = QORSkrotHasla_detail::Licz(haslo, sol, iteracje, int(oczekiwany.size()));
    // memeql_sec takes the same time wherever the bytes differ.
    return memeql_sec(wyliczony.constData(), oczekiwany.constData(), size_t(oczekiwany.size())) != 0;
}

bool TQORSkrotHasla::DlugoscDozwolona(const QString& haslo)
{
    // Counts bytes, not characters: 160 ASCII letters pass, 81 letters "ą" make 162 bytes and do
    // not.
    return haslo.toUtf8().size() <= NajdluzszeHaslo;
}

QString TQORSkrotHasla::ZaDlugie()
{
    return QStringLiteral(
               "Hasło jest za długie: może mieć najwyżej %1 znaków, a litera ze znakiem diakrytycznym "
               "liczy się za dwa.")
        .arg(NajdluzszeHaslo);
}
