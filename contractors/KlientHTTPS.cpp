/*
 * Reads the service addresses and time limits from the settings and carries out one HTTPS request
 * per call of Wykonaj. Wykonaj makes its own curl handle, sets it up, and lets Zapisz gather the
 * body into the answer through a TCel on its stack. A transfer that fails ends in an exception;
 * otherwise the body goes back with the HTTP status, which is not judged here.
 */
#include "contractors/KlientHTTPS.h"

#include "framework/OpisBleduCurl.h"
#include "framework/PolaczenieCurl.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/Ustawienia.h"

#include <QSettings>
#include <QUrl>
#include <algorithm>
#include <curl/curl.h>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace KlientHTTPS_detail
{

// A register answers in kilobytes; the cap holds for the unpacked body too, which is what reaches the
// callback.
constexpr qsizetype MaksOdpowiedzi = 16 * 1024 * 1024;

struct TCel {
    QByteArray* Tresc = nullptr;
    bool ZaDuza = false;
};

size_t Zapisz(char* dane, size_t rozmiar, size_t ile, void* cel)
{
    auto* c = static_cast<TCel*>(cel);
    const size_t n = rozmiar * ile;
    // The body never grows past the cap, so the room left is never negative and the cast to size_t
    // cannot wrap. With 16 MB less 100 bytes gathered, a block of 100 still fits and one of 101 is
    // refused whole.
    if (n > size_t(MaksOdpowiedzi - c->Tresc->size())) {
        c->ZaDuza = true;
        // Taking fewer bytes than offered makes libcurl end the transfer with a write error;
        // ZaDuza lets Wykonaj tell this case from other failures.
        return 0;
    }
    c->Tresc->append(dane, qsizetype(n));
    return n;
}

// A time-out of the settings kept to a sane range: 0 or less would mean no limit to libcurl.
int Limit(int ms, int maks)
{
    // With a maks of 60000, 0 becomes 500, 10000 stays and 90000 becomes 60000.
    return std::clamp(ms, 500, maks);
}

} // namespace KlientHTTPS_detail

TKlientHTTPS::TUstawienia TKlientHTTPS::WczytajUstawienia()
{
    const auto s = Ustawienia::Instalacji();
    TUstawienia u;
    const auto tekst = [&](const char* klucz, const QString& domyslny) {
        return s->value(u"Rejestry/"_s + QString::fromLatin1(klucz), domyslny).toString().trimmed();
    };
    u.AdresGUS = tekst("AdresGUS", u"https://wyszukiwarkaregon.stat.gov.pl/wsBIR/UslugaBIRzewnPubl.svc"_s);
    u.AdresVIES =
        tekst("AdresVIES", u"https://ec.europa.eu/taxation_customs/vies/services/checkVatService"_s);
    u.AdresTIN = tekst("AdresTIN", u"https://ec.europa.eu/taxation_customs/tin/services/checkTinService"_s);
    u.AdresCEIDG = tekst("AdresCEIDG", u"https://dane.biznes.gov.pl/api/ceidg/v1/wpis"_s);
    u.AdresWykazuVAT = tekst("AdresWykazuVAT", u"https://wl-api.mf.gov.pl/"_s);
    u.PlikCA = tekst("PlikCA", QString());
    // Text that is no number reads as 0, which Limit raises to 500 ms when a request is made.
    u.LimitPolaczeniaMs = s->value(u"Rejestry/LimitPolaczeniaMs"_s, 10000).toInt();
    u.LimitCalkowityMs = s->value(u"Rejestry/LimitCalkowityMs"_s, 30000).toInt();
    return u;
}

TKlientHTTPS::TKlientHTTPS(TUstawienia ustawienia, std::function<bool()> czyPrzerwac)
    : FUstawienia(std::move(ustawienia)), FCzyPrzerwac(std::move(czyPrzerwac))
{
}

TKlientHTTPS::TOdpowiedz TKlientHTTPS::Wykonaj(const QString& adres, const QList<QByteArray>& naglowki,
                                               const QByteArray* tresc) const
{
    using namespace KlientHTTPS_detail;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        throw std::runtime_error("curl_easy_init");
    CURL* c = curl.get();
    const QByteArray url = adres.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    UstawPolaczenieCurl(c, FUstawienia.PlikCA, Limit(FUstawienia.LimitPolaczeniaMs, 60'000),
                        Limit(FUstawienia.LimitCalkowityMs, 300'000), &FCzyPrzerwac);
    curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    // This stops a body whose announced length is over the cap before it is read; Zapisz counts
    // what really arrives, announced or not.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaksOdpowiedzi));
    // libcurl keeps only a pointer to the header list, so the list has to live until the transfer
    // ends.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> lista(nullptr, &curl_slist_free_all);
    for (const QByteArray& n : naglowki)
        lista.reset(curl_slist_append(lista.release(), n.constData()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, lista.get());
    if (tresc) {
        // The body is not copied by libcurl: the caller's array must stay unchanged during the
        // call. Its size is given apart, so a zero byte does not cut it short.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, tresc->constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(tresc->size()));
    }
    TOdpowiedz odpowiedz;
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Zapisz);
    TCel cel{&odpowiedz.Tresc};
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &cel);
    char blad[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, blad);
    const CURLcode wynik = curl_easy_perform(c);
    if (wynik == CURLE_ABORTED_BY_CALLBACK)
        throw EQORPrzerwanie();
    // Asked before the general error below, since a refusal by Zapisz reaches this point as a
    // plain write error.
    if (cel.ZaDuza || wynik == CURLE_FILESIZE_EXCEEDED)
        throw std::runtime_error("Odpowiedź serwera jest za duża.");
    // The registers' callers report a silent service as the status a server gives for a time-out.
    if (wynik == CURLE_OPERATION_TIMEDOUT)
        throw std::runtime_error("HTTP 408");
    if (wynik != CURLE_OK)
        throw std::runtime_error(OpisBleduCurl(wynik, QUrl(adres).host(), blad).toStdString());
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &odpowiedz.Status);
    return odpowiedz;
}
