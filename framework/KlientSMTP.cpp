/*
 * Sends one message through libcurl, blocking until the transfer ends and raising
 * std::runtime_error on failure. Wyslij sets up the connection and login, then the envelope, the
 * headers and the MIME parts, and only then performs the transfer, so a bad address or a missing
 * file stops the message before any connection is opened. The helpers turn Qt texts into the bytes
 * each place needs: checked addresses, header values and an ISO-8859-2 body.
 */
#include "framework/KlientSMTP.h"

#include "framework/AdresEmail.h"
#include "framework/OpisBleduCurl.h"
#include "framework/PolaczenieCurl.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>
#include <curl/curl.h>
#include <iconv.h>
#include <memory>
#include <stdexcept>

namespace KlientSMTP_detail
{

// A header value never carries a line break, so no typed text starts a header of its own.
QString JednaLinia(QString tekst)
{
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst;
}

// ASCII stays as it is; anything else travels as an encoded word.
QByteArray Naglowek(const QString& tekst)
{
    // Line breaks are already blanks when the characters are tested, so they do not force
    // encoding, though a tab does.
    const QString linia = JednaLinia(tekst);
    bool ascii = true;
    for (const QChar z : linia)
        ascii = ascii && z.unicode() >= 0x20 && z.unicode() < 0x7f;
    if (ascii)
        return linia.toLatin1();
    // For example "ą" becomes "=?UTF-8?B?xIU=?=".
    return "=?UTF-8?B?" + linia.toUtf8().toBase64() + "?=";
}

QByteArray Iso88592(const QString& tekst)
{
    const QByteArray utf8 = tekst.toUtf8();
    // TRANSLIT lets iconv replace a missing character with a similar one where it knows one; the
    // "?" below is for the rest.
    iconv_t cd = iconv_open("ISO-8859-2//TRANSLIT", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return tekst.toLatin1();
    QByteArray wynik(utf8.size() * 2 + 16, '\0');
    char* we = const_cast<char*>(utf8.constData());
    size_t zostalo = size_t(utf8.size());
    char* wy = wynik.data();
    size_t miejsce = size_t(wynik.size());
    while (zostalo > 0) {
        // On failure iconv leaves `we` at the character it could not convert, with everything
        // before it already written, so the loop can step over that one and go on.
        if (iconv(cd, &we, &zostalo, &wy, &miejsce) == size_t(-1)) {
            // A character the page lacks becomes "?".
            if (miejsce == 0)
                break;
            *wy++ = '?';
            --miejsce;
            // The first byte tells the length of a UTF-8 character: 0xE4 starts one of 3 bytes, so
            // all 3 are skipped for a single "?". The minimum keeps a cut-off character from
            // running past the end.
            const auto dlugosc = [](unsigned char b) { return b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4; };
            const size_t krok = std::min(zostalo, size_t(dlugosc(static_cast<unsigned char>(*we))));
            we += krok;
            zostalo -= krok;
        }
    }
    iconv_close(cd);
    wynik.truncate(int(wy - wynik.data()));
    return wynik;
}

QByteArray Adres(const QString& adres)
{
    return "<" + JednaLinia(adres.trimmed()).toUtf8() + ">";
}

// An address goes into "MAIL FROM:<...>" or "RCPT TO:<...>" as it stands: anything but a plain address could
// close the brackets and add parameters of its own (delivery notices to another address), so the message is not
// sent at all.
QByteArray SprawdzonyAdres(const QString& adres, const char* kogo)
{
    if (!CzyPoprawnyAdresEmail(adres.trimmed()))
        throw std::runtime_error(QStringLiteral("Niepoprawny adres e-mail %1: \"%2\".")
                                     .arg(QLatin1String(kogo), JednaLinia(adres.trimmed()))
                                     .toStdString());
    return Adres(adres);
}

} // namespace KlientSMTP_detail

// The part before '@', or the whole login without one: "abc@x" gives "abc".
QString TKlientSMTP::NazwaPowitania(const QString& login)
{
    const int at = login.indexOf(QLatin1Char('@'));
    return at < 0 ? login : login.left(at);
}

// An out-of-range mode becomes 3. With a login, modes 0 and 1, which allow an unencrypted
// connection, are raised to 3 as well: mode 1 with Uwierzytelnianie 0 gives 3, but with
// Uwierzytelnianie 1, which sends no login, stays 1.
int TKlientSMTP::SkutecznyTrybTLS(const TUstawienia& u)
{
    int tryb = u.TrybTLS >= 0 && u.TrybTLS <= 3 ? u.TrybTLS : 3;
    const bool logowanie = u.Uwierzytelnianie != 1;
    if (logowanie && tryb != 2)
        tryb = 3;
    return tryb;
}

void TKlientSMTP::Wyslij(const TUstawienia& u, const TWiadomosc& w, const TCzyPrzerwac& czyPrzerwac)
{
    using namespace KlientSMTP_detail;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        throw std::runtime_error("curl_easy_init");
    CURL* c = curl.get();
    const int tryb = SkutecznyTrybTLS(u);
    // libcurl takes the path of an SMTP URL as the name for its greeting; the encoding keeps
    // special characters in the login from changing the URL.
    const QString ehlo = QString::fromLatin1(QUrl::toPercentEncoding(NazwaPowitania(u.Login)));
    // Mode 2 encrypts from the first byte; the others start plain, and CURLOPT_USE_SSL then
    // decides whether an upgrade is skipped, tried or required.
    const QByteArray url = (tryb == 2 ? QStringLiteral("smtps://") : QStringLiteral("smtp://")).toUtf8() +
                           QUrl::toPercentEncoding(u.Host, "[]:") + ":" + QByteArray::number(u.Port) + "/" +
                           ehlo.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, tryb == 0 ? CURLUSESSL_NONE : tryb == 1 ? CURLUSESSL_TRY : CURLUSESSL_ALL);
    // Passed on by address, so this copy must live until the transfer ends.
    std::function<bool()> przerwij = czyPrzerwac;
    UstawPolaczenieCurl(c, u.PlikCA, u.LimitPolaczeniaMs, u.LimitCalkowityMs, &przerwij);
    const QByteArray login = u.Uwierzytelnianie == 2 ? NazwaPowitania(u.Login).toUtf8() : u.Login.toUtf8();
    const QByteArray haslo = u.Haslo.toUtf8();
    if (u.Uwierzytelnianie != 1) {
        curl_easy_setopt(c, CURLOPT_USERNAME, login.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, haslo.constData());
        if (u.Uwierzytelnianie == 2)
            curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }

    const QByteArray od = SprawdzonyAdres(w.Nadawca, "nadawcy");
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, od.constData());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> koperta(nullptr, &curl_slist_free_all);
    QList<QByteArray> adresy;
    // Blank entries are skipped, but a malformed one stops the whole message.
    for (const QString& a : w.Odbiorcy + w.KopieUkryte)
        if (!a.trimmed().isEmpty())
            adresy << SprawdzonyAdres(a, "odbiorcy");
    // Appending returns the list's head, so ownership is released and taken back at each step.
    // libcurl does not copy the list, which has to outlive the transfer.
    for (const QByteArray& a : adresy)
        koperta.reset(curl_slist_append(koperta.release(), a.constData()));
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, koperta.get());

    // Only the open recipients are named here; hidden copies appear in the envelope alone.
    QStringList do_;
    for (const QString& a : w.Odbiorcy)
        if (!a.trimmed().isEmpty())
            do_ << JednaLinia(a.trimmed());
    // The C locale keeps day and month names English, as mail headers require.
    const QList<QByteArray> naglowki{
        "Date: " + QLocale::c().toString(QDateTime::currentDateTime(), u"ddd, dd MMM yyyy HH:mm:ss t"_qs).toLatin1(),
        "From: " + Naglowek(w.NazwaNadawcy.isEmpty() ? w.Nadawca : w.NazwaNadawcy) + " " + od,
        "To: " + do_.join(QStringLiteral(", ")).toUtf8(),
        "Subject: " + Naglowek(w.Temat),
        "MIME-Version: 1.0",
    };
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> lista(nullptr, &curl_slist_free_all);
    for (const QByteArray& n : naglowki)
        lista.reset(curl_slist_append(lista.release(), n.constData()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, lista.get());

    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(c), &curl_mime_free);
    const QByteArray tresc = Iso88592(w.Tresc);
    curl_mimepart* tekst = curl_mime_addpart(mime.get());
    curl_mime_data(tekst, tresc.constData(), size_t(tresc.size()));
    curl_mime_type(tekst, "text/plain; charset=ISO-8859-2");
    curl_mime_encoder(tekst, "quoted-printable");
    QList<QByteArray> nazwy;
    for (const QString& plik : w.Zalaczniki) {
        curl_mimepart* czesc = curl_mime_addpart(mime.get());
        const QByteArray sciezka = QFile::encodeName(plik);
        // Fails for a file that cannot be read; the content itself is read during the transfer.
        if (curl_mime_filedata(czesc, sciezka.constData()) != CURLE_OK)
            throw std::runtime_error(("Brak pliku " + plik).toStdString());
        nazwy << Naglowek(QFileInfo(plik).fileName());
        curl_mime_filename(czesc, nazwy.last().constData());
        curl_mime_type(czesc, "application/octet-stream");
        curl_mime_encoder(czesc, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    // Zeroed, so it is a valid empty text if libcurl writes no details.
    char blad[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, blad);
    const CURLcode wynik = curl_easy_perform(c);
    if (wynik != CURLE_OK)
        throw std::runtime_error(OpisBleduCurl(wynik, u.Host, blad).toStdString());
}
