/*
 * Builds the Polish message shown for a failed libcurl transfer. The result code is looked up in a
 * fixed table of sentences that say what went wrong and often what to check; a code without a row
 * gets a general sentence. The server name is put into the sentence, and libcurl's own wording
 * follows in brackets, so the technical cause is kept beside the explanation.
 */
#include "framework/OpisBleduCurl.h"

using namespace Qt::StringLiterals;

namespace OpisBleduCurl_detail
{

// %1 the server.
struct TBlad {
    CURLcode Kod;
    // Zero-terminated UTF-16, as QString::fromUtf16 finds the length itself when none is given.
    const char16_t* Tekst;
};

// Searched from the top, one row for a code; the order has no other meaning. Each sentence needs
// its %1, since QString::arg leaves a text without a marker unchanged and warns, and the server
// would go unnamed. Sentences split over several literals need the blank at the end of each piece.
const TBlad Bledy[] = {
    {CURLE_COULDNT_RESOLVE_HOST,
     u"Nie znaleziono serwera „%1”: taka nazwa nie istnieje albo komputer nie ma połączenia z siecią lub z "
     u"serwerem nazw (DNS). Należy sprawdzić nazwę serwera w ustawieniach i połączenie z siecią."},
    {CURLE_COULDNT_RESOLVE_PROXY, u"Nie znaleziono serwera pośredniczącego (proxy) dla połączenia z „%1”. "
                                  u"Należy sprawdzić ustawienia proxy "
                                  u"tego komputera."},
    {CURLE_COULDNT_CONNECT,
     u"Serwer „%1” nie przyjął połączenia: jest wyłączony, podano zły port albo zapora sieciowa blokuje "
     u"połączenie. Należy sprawdzić adres i port serwera w ustawieniach."},
    {CURLE_OPERATION_TIMEDOUT, u"Serwer „%1” nie odpowiedział w wyznaczonym czasie. Należy spróbować później "
                               u"albo sprawdzić połączenie z "
                               u"siecią."},
    {CURLE_LOGIN_DENIED, u"Serwer „%1” odrzucił logowanie: zły użytkownik lub hasło. Należy sprawdzić je w "
                         u"ustawieniach."},
    {CURLE_REMOTE_ACCESS_DENIED,
     u"Serwer „%1” odmówił dostępu do wskazanego folderu lub pliku. Należy sprawdzić ścieżkę i uprawnienia "
     u"użytkownika na serwerze."},
    {CURLE_REMOTE_FILE_NOT_FOUND,
     u"Na serwerze „%1” nie ma wskazanego folderu lub pliku. Należy sprawdzić ścieżkę w ustawieniach."},
    {CURLE_PEER_FAILED_VERIFICATION,
     u"Serwer „%1” przedstawił certyfikat, którego nie można potwierdzić (wystawiony dla innej nazwy, "
     u"przeterminowany albo od nieznanego wystawcy): połączenie przerwano, nic nie wysłano. Należy sprawdzić "
     u"nazwę serwera albo wskazać w ustawieniach plik zaufanych certyfikatów."},
    {CURLE_SSL_CACERT_BADFILE, u"Nie można odczytać pliku zaufanych certyfikatów wskazanego dla połączenia z "
                               u"„%1”. Należy poprawić jego "
                               u"ścieżkę w ustawieniach."},
    {CURLE_SSL_CONNECT_ERROR,
     u"Nie udało się nawiązać połączenia szyfrowanego (TLS) z serwerem „%1”. Należy sprawdzić adres i port "
     u"serwera oraz rodzaj szyfrowania w ustawieniach."},
    {CURLE_USE_SSL_FAILED, u"Serwer „%1” nie obsługuje połączenia szyfrowanego (TLS), którego wymagają "
                           u"ustawienia: nic nie wysłano."},
    {CURLE_UNSUPPORTED_PROTOCOL, u"Nieprawidłowy adres serwera „%1”. Należy poprawić go w ustawieniach."},
    {CURLE_URL_MALFORMAT, u"Nieprawidłowy adres serwera „%1”. Należy poprawić go w ustawieniach."},
    {CURLE_WEIRD_SERVER_REPLY, u"Serwer „%1” odpowiedział w sposób, którego program nie rozumie."},
    {CURLE_GOT_NOTHING,
     u"Serwer „%1” zamknął połączenie, nie wysyłając odpowiedzi. Należy spróbować później."},
    {CURLE_SEND_ERROR, u"Połączenie z serwerem „%1” zostało przerwane albo serwer nie przyjął wysyłanych "
                       u"danych. Należy spróbować "
                       u"później."},
    {CURLE_RECV_ERROR,
     u"Połączenie z serwerem „%1” zostało przerwane w trakcie odbierania danych. Należy spróbować później."},
    {CURLE_WRITE_ERROR, u"Nie można zapisać danych odebranych z serwera „%1”."},
    {CURLE_READ_ERROR, u"Nie można odczytać danych wysyłanych do serwera „%1” (pliku lub załącznika)."},
    {CURLE_OUT_OF_MEMORY, u"Zabrakło pamięci podczas połączenia z serwerem „%1”."},
};

} // namespace OpisBleduCurl_detail

// Meant for a failure: CURLE_OK has no row and would also be reported as a connection that did not
// succeed. `szczegoly` may be null or empty.
QString OpisBleduCurl(CURLcode kod, const QString& serwer, const char* szczegoly)
{
    using namespace OpisBleduCurl_detail;
    // Stays in place when no row matches, so a code missing from the table still gives a full
    // sentence with the server in it.
    QString zdanie = u"Połączenie z serwerem „%1” nie powiodło się."_s;
    for (const TBlad& b : Bledy)
        if (b.Kod == kod) {
            zdanie = QString::fromUtf16(b.Tekst);
            break;
        }
    // The caller's detail text comes first, being specific to this transfer; null or empty falls
    // back to libcurl's general text for the code. Trimming drops a trailing line break that would
    // otherwise split the closing bracket off.
    const QString oryginal =
        QString::fromUtf8(szczegoly != nullptr && *szczegoly != 0 ? szczegoly : curl_easy_strerror(kod))
            .trimmed();
    // The server goes in before libcurl's text is appended, so a "%1" occurring in that text is
    // not taken for the marker. A timeout on host "abc" gives the sentence about „abc” followed
    // by, for example, " (Timeout was reached)".
    return zdanie.arg(serwer) + u" ("_s + oryginal + u')';
}
