/*
 * Puts the suite's common options on a libcurl handle the caller supplies. The stop question
 * travels as a bare pointer through libcurl to the progress callback, which turns its answer into
 * libcurl's stop code.
 */
#include "framework/PolaczenieCurl.h"

#include <QFile>

namespace PolaczenieCurl_detail
{

int Postep(void* dane, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Both a null pointer and an empty function mean that nobody can stop the transfer.
    const auto* czy = static_cast<const std::function<bool()>*>(dane);
    return (czy && *czy && (*czy)()) ? 1 : 0;
}

} // namespace PolaczenieCurl_detail

void UstawPolaczenieCurl(CURL* c, const QString& plikCA, int limitPolaczeniaMs, int limitCalkowityMs,
                         const std::function<bool()>* czyPrzerwac)
{
    // A static initialiser runs once per process; the comma drops the call's result.
    static const bool init = (curl_global_init(CURL_GLOBAL_DEFAULT), true);
    Q_UNUSED(init);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(plikCA);
    // libcurl copies the text, so the local array may go.
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(limitPolaczeniaMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limitCalkowityMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &PolaczenieCurl_detail::Postep);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, czyPrzerwac);
    // Progress calls are off by default in libcurl, so without this the stop question would never
    // be asked.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
}
