// Fetches the files of one FTP folder into a local folder. Every value comes as its own argument; the
// password comes on standard input, so it never shows in a process list, the environment or a log.
//
//   trelvo-ediftp --serwer S --port N --pasywny 0|1 --uzytkownik U --katalog-zdalny R --katalog-lokalny L
//                 --czas MS
//
// Exit codes: 0 fetched, 1 bad arguments, 2 login refused, 3 no connection, 4 no remote folder, 5 transfer
// failed, 6 writing failed. A short reason goes to standard error.

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
enum Kod : int {
    Pobrano = 0,
    ZleArgumenty = 1,
    Logowanie = 2,
    Polaczenie = 3,
    BrakKatalogu = 4,
    Transfer = 5,
    Zapis = 6
};

struct Ustawienia {
    std::string Serwer, Uzytkownik, Haslo, KatalogZdalny, KatalogLokalny;
    long Port = -1;
    bool Pasywny = true;
    long CzasMs = 10000;
};

int Blad(int kod, const std::string& powod)
{
    std::cerr << powod << '\n';
    return kod;
}

// Maps what libcurl says onto the program's exit codes.
int KodBledu(CURLcode wynik)
{
    switch (wynik) {
    case CURLE_LOGIN_DENIED:
        return Logowanie;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return Polaczenie;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return BrakKatalogu;
    case CURLE_WRITE_ERROR:
        return Zapis;
    default:
        return Transfer;
    }
}

std::string Adres(const Ustawienia& u, const std::string& plik)
{
    std::string katalog = u.KatalogZdalny;
    while (!katalog.empty() && katalog.front() == '/')
        katalog.erase(0, 1);
    if (!katalog.empty() && katalog.back() != '/')
        katalog += '/';
    char* zakodowany = curl_easy_escape(nullptr, plik.c_str(), int(plik.size()));
    std::string nazwa = zakodowany ? zakodowany : "";
    curl_free(zakodowany);
    return "ftp://" + u.Serwer + "/" + katalog + nazwa;
}

CURL* Polacz(const Ustawienia& u)
{
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_USERNAME, u.Uzytkownik.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, u.Haslo.c_str());
    if (u.Port > 0)
        curl_easy_setopt(c, CURLOPT_PORT, u.Port);
    // TLS where the server offers it; a plain server still works.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    if (!u.Pasywny)
        curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, u.CzasMs);
    // A transfer that stalls for the time-out ends: under one byte a second for that long.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, u.CzasMs / 1000));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    return c;
}

size_t DoTekstu(char* dane, size_t rozmiar, size_t ile, void* cel)
{
    static_cast<std::string*>(cel)->append(dane, rozmiar * ile);
    return rozmiar * ile;
}

size_t DoPliku(char* dane, size_t rozmiar, size_t ile, void* cel)
{
    return std::fwrite(dane, rozmiar, ile, static_cast<FILE*>(cel)) * rozmiar;
}

// A name the server lists is taken only as a bare file name: no folder part, no "." or "..".
bool NazwaBezpieczna(const std::string& n)
{
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos && n.front() != '.';
}

int Pobierz(const Ustawienia& u)
{
    CURL* c = Polacz(u);
    std::string lista;
    curl_easy_setopt(c, CURLOPT_URL, Adres(u, "").c_str());
    curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, DoTekstu);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &lista);
    CURLcode wynik = curl_easy_perform(c);
    if (wynik != CURLE_OK) {
        curl_easy_cleanup(c);
        return Blad(KodBledu(wynik), curl_easy_strerror(wynik));
    }
    std::vector<std::string> nazwy;
    std::istringstream strumien(lista);
    for (std::string linia; std::getline(strumien, linia);) {
        if (!linia.empty() && linia.back() == '\r')
            linia.pop_back();
        if (NazwaBezpieczna(linia))
            nazwy.push_back(linia);
    }
    curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 0L);
    const std::filesystem::path katalog(u.KatalogLokalny);
    for (const std::string& nazwa : nazwy) {
        const std::filesystem::path cel = katalog / nazwa;
        const std::filesystem::path tymczasowy = katalog / ("." + nazwa + ".czesc");
        FILE* plik = std::fopen(tymczasowy.c_str(), "wb");
        if (plik == nullptr) {
            curl_easy_cleanup(c);
            return Blad(Zapis, "Nie można zapisać pliku " + cel.string());
        }
        curl_easy_setopt(c, CURLOPT_URL, Adres(u, nazwa).c_str());
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, DoPliku);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, plik);
        wynik = curl_easy_perform(c);
        const bool zamkniety = std::fclose(plik) == 0;
        std::error_code e;
        if (wynik != CURLE_OK || !zamkniety) {
            std::filesystem::remove(tymczasowy, e);
            curl_easy_cleanup(c);
            return wynik != CURLE_OK ? Blad(KodBledu(wynik), curl_easy_strerror(wynik))
                                     : Blad(Zapis, "Nie można zapisać pliku " + cel.string());
        }
        // Only a whole file takes its name: a reader never sees half of one.
        std::filesystem::rename(tymczasowy, cel, e);
        if (e) {
            std::filesystem::remove(tymczasowy, e);
            curl_easy_cleanup(c);
            return Blad(Zapis, "Nie można zapisać pliku " + cel.string());
        }
    }
    curl_easy_cleanup(c);
    return Pobrano;
}
} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> argumenty;
    for (int i = 1; i + 1 < argc; i += 2)
        argumenty[argv[i]] = argv[i + 1];
    if (argc % 2 != 1)
        return Blad(ZleArgumenty, "Nieprawidłowe argumenty");
    Ustawienia u;
    try {
        u.Serwer = argumenty.at("--serwer");
        u.Port = std::stol(argumenty.at("--port"));
        u.Pasywny = argumenty.at("--pasywny") != "0";
        u.Uzytkownik = argumenty.at("--uzytkownik");
        u.KatalogZdalny = argumenty.at("--katalog-zdalny");
        u.KatalogLokalny = argumenty.at("--katalog-lokalny");
        u.CzasMs = std::max(1L, std::stol(argumenty.at("--czas")));
    } catch (const std::exception&) {
        return Blad(ZleArgumenty, "Nieprawidłowe argumenty");
    }
    if (u.Serwer.empty() || u.Serwer.find('/') != std::string::npos)
        return Blad(ZleArgumenty, "Nieprawidłowy serwer");
    std::getline(std::cin, u.Haslo);
    if (!u.Haslo.empty() && u.Haslo.back() == '\r')
        u.Haslo.pop_back();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const int kod = Pobierz(u);
    std::fill(u.Haslo.begin(), u.Haslo.end(), '\0');
    curl_global_cleanup();
    return kod;
}
