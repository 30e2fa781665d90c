#pragma once

#include <QString>
#include <curl/curl.h>
#include <functional>

// What every libcurl transfer of the suite sets: TLS 1.2 or newer with the server's chain and host name
// always verified, trusted roots beyond the system's (empty: the system's alone), the connect and total
// time-outs, no signals, and the stop question asked while the transfer runs (the transfer then ends with
// CURLE_ABORTED_BY_CALLBACK). `czyPrzerwac` must outlive the transfer.
void UstawPolaczenieCurl(CURL* c, const QString& plikCA, int limitPolaczeniaMs, int limitCalkowityMs,
                         const std::function<bool()>* czyPrzerwac);
