#pragma once

#include <QString>
#include <curl/curl.h>

// What a failed libcurl transfer (mail, the registers' services, FTP) means to the user, in Polish first:
// what went wrong with which server and what to do; libcurl's own words follow in brackets (`szczegoly`, the
// transfer's error buffer, or else the code's standard text). Stops and over-long answers are the callers'.
QString OpisBleduCurl(CURLcode kod, const QString& serwer, const char* szczegoly = nullptr);
