// Fetches the files of one FTP folder into a local folder. Every value comes as its own argument; the
// password comes on standard input, so it never shows in a process list, the environment or a log.
//
//   trelvo-ediftp --serwer S --port N --pasywny 0|1 --uzytkownik U --katalog-zdalny R --katalog-lokalny L
//                 --czas MS [--bez-tls 0|1] [--maks-rozmiar BAJTY] [--maks-plikow N] [--czas-calkowity MS]
//                 [--w-biezacym 0|1]
//
// With --w-biezacym 1 the files go into the folder the fetch was started in, which L then only names in
// messages: the caller walked to the folder and started the fetch in it, so that no link swapped in on the
// way to L since leads the files elsewhere.
//
// TLS is required unless --bez-tls 1 says the server speaks plain FTP: a server that refuses it is left
// before the user name and the password are sent. A file over the size limit, a folder of more files than the
// count limit, or a fetch past its total time ends the fetch.
//
// Exit codes: 0 fetched, 1 bad arguments, 2 login refused, 3 no connection, 4 no remote folder, 5 transfer
// failed, 6 writing failed, 7 the server has no TLS, 8 a limit was passed. A short reason goes to standard
// error.

#include "framework/OpisBleduCurl.h"

#include <curl/curl.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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
    Zapis = 6,
    BrakTls = 7,
    Limit = 8
};

struct Ustawienia {
    std::string Serwer, Uzytkownik, Haslo, KatalogZdalny, KatalogLokalny;
    long Port = -1;
    bool Pasywny = true;
    long CzasMs = 10000;
    bool BezTls = false;
    curl_off_t MaksRozmiar = curl_off_t(100) * 1024 * 1024;
    long MaksPlikow = 1000;
    long CzasCalkowityMs = 15L * 60 * 1000;
    bool WBiezacym = false;
};

// A listing longer than this is no folder of EDI files.
constexpr size_t MaksDlugoscListy = 8 * 1024 * 1024;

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
    case CURLE_USE_SSL_FAILED:
        return BrakTls;
    case CURLE_FILESIZE_EXCEEDED:
        return Limit;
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
    // Required TLS is asked for before the user name goes out; a server without it ends the connection there.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(u.BezTls ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, u.MaksRozmiar);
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
    auto* tekst = static_cast<std::string*>(cel);
    if (tekst->size() + rozmiar * ile > MaksDlugoscListy)
        return 0;
    tekst->append(dane, rozmiar * ile);
    return rozmiar * ile;
}

// A server need not announce a file's size, or may announce a false one: the bytes are counted as they come.
struct TPlikDocelowy {
    FILE* Plik = nullptr;
    curl_off_t Zapisane = 0;
    curl_off_t MaksRozmiar = 0;
    bool ZaDuzy = false;
};

size_t DoPliku(char* dane, size_t rozmiar, size_t ile, void* cel)
{
    auto* p = static_cast<TPlikDocelowy*>(cel);
    const curl_off_t n = curl_off_t(rozmiar * ile);
    if (p->Zapisane + n > p->MaksRozmiar) {
        p->ZaDuzy = true;
        return 0;
    }
    p->Zapisane += n;
    return std::fwrite(dane, rozmiar, ile, p->Plik) * rozmiar;
}

// The temporary file is made new, never opened through a link or over a file someone else put in the
// (shared) folder: a leftover of an earlier fetch, or a planted link, is removed (the link, not its target)
// and the file made once more.
FILE* NowyPlikTymczasowy(const std::filesystem::path& sciezka)
{
    for (int proba = 0; proba < 2; ++proba) {
        const int fd = ::open(sciezka.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            FILE* plik = ::fdopen(fd, "wb");
            if (plik == nullptr)
                ::close(fd);
            return plik;
        }
        if (errno != EEXIST || ::unlink(sciezka.c_str()) != 0)
            return nullptr;
    }
    return nullptr;
}

bool CzyDowiazanie(const std::filesystem::path& sciezka)
{
    struct stat st {
    };
    return ::lstat(sciezka.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A name the server lists is taken only as a bare file name: no folder part, no "." or "..".
bool NazwaBezpieczna(const std::string& n)
{
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos && n.front() != '.';
}

using Zegar = std::chrono::steady_clock;

// What is left of the fetch's total time for the next transfer; 0 when nothing is left.
long Pozostalo(const Ustawienia& u, Zegar::time_point start)
{
    const auto minelo = std::chrono::duration_cast<std::chrono::milliseconds>(Zegar::now() - start).count();
    return minelo >= u.CzasCalkowityMs ? 0 : long(u.CzasCalkowityMs - minelo);
}

int PrzekroczonyCzas(const Ustawienia& u)
{
    return Blad(Limit,
                "Przekroczono łączny czas pobierania (" + std::to_string(u.CzasCalkowityMs / 1000) + " s)");
}

int BladPolaczenia(const Ustawienia& u, Zegar::time_point start, CURLcode wynik)
{
    // The transfer's own time-out is what was left of the total, and the library may end it a little before
    // our clock reads the total as spent: a time-out that close to the end is the total's.
    constexpr long Zapas = 250;
    if (wynik == CURLE_OPERATION_TIMEDOUT && Pozostalo(u, start) <= Zapas)
        return PrzekroczonyCzas(u);
    if (wynik == CURLE_USE_SSL_FAILED)
        return Blad(BrakTls, "Serwer nie obsługuje połączenia szyfrowanego (TLS); nie wysłano hasła");
    return Blad(KodBledu(wynik), OpisBleduCurl(wynik, QString::fromStdString(u.Serwer)).toStdString());
}

int Pobierz(const Ustawienia& u)
{
    const Zegar::time_point start = Zegar::now();
    CURL* c = Polacz(u);
    std::string lista;
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, std::max(1L, Pozostalo(u, start)));
    curl_easy_setopt(c, CURLOPT_URL, Adres(u, "").c_str());
    curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, DoTekstu);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &lista);
    CURLcode wynik = curl_easy_perform(c);
    if (wynik != CURLE_OK) {
        curl_easy_cleanup(c);
        if (wynik == CURLE_WRITE_ERROR)
            return Blad(Limit, "Lista plików na serwerze jest za długa");
        return BladPolaczenia(u, start, wynik);
    }
    std::vector<std::string> nazwy;
    std::istringstream strumien(lista);
    for (std::string linia; std::getline(strumien, linia);) {
        if (!linia.empty() && linia.back() == '\r')
            linia.pop_back();
        if (NazwaBezpieczna(linia))
            nazwy.push_back(linia);
    }
    // Nothing is fetched from a folder past the limit: a part of it would be taken again at every fetch.
    if (long(nazwy.size()) > u.MaksPlikow) {
        curl_easy_cleanup(c);
        return Blad(Limit, "Na serwerze jest " + std::to_string(nazwy.size()) + " plików, więcej niż " +
                               std::to_string(u.MaksPlikow) + " dopuszczalnych w jednym pobraniu");
    }
    curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 0L);
    const std::filesystem::path katalog(u.WBiezacym ? std::string(".") : u.KatalogLokalny);
    for (const std::string& nazwa : nazwy) {
        const std::filesystem::path cel = katalog / nazwa;
        const std::string widoczny = (std::filesystem::path(u.KatalogLokalny) / nazwa).string();
        const std::filesystem::path tymczasowy = katalog / ("." + nazwa + ".czesc");
        const long czas = Pozostalo(u, start);
        if (czas == 0) {
            curl_easy_cleanup(c);
            return PrzekroczonyCzas(u);
        }
        TPlikDocelowy plik;
        plik.Plik = NowyPlikTymczasowy(tymczasowy);
        plik.MaksRozmiar = u.MaksRozmiar;
        if (plik.Plik == nullptr) {
            curl_easy_cleanup(c);
            return Blad(Zapis, "Nie można zapisać pliku " + widoczny);
        }
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, czas);
        curl_easy_setopt(c, CURLOPT_URL, Adres(u, nazwa).c_str());
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, DoPliku);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &plik);
        wynik = curl_easy_perform(c);
        const bool zamkniety = std::fclose(plik.Plik) == 0;
        std::error_code e;
        if (wynik != CURLE_OK || !zamkniety) {
            std::filesystem::remove(tymczasowy, e);
            curl_easy_cleanup(c);
            if (plik.ZaDuzy || wynik == CURLE_FILESIZE_EXCEEDED)
                return Blad(Limit, "Plik " + nazwa + " jest większy niż dopuszczalne " +
                                       std::to_string(u.MaksRozmiar) + " bajtów");
            return wynik != CURLE_OK ? BladPolaczenia(u, start, wynik)
                                     : Blad(Zapis, "Nie można zapisać pliku " + widoczny);
        }
        // Only a whole file takes its name: a reader never sees half of one. A link in the file's place is
        // left alone, so the fetch never replaces what someone put there to point elsewhere.
        if (CzyDowiazanie(cel)) {
            std::filesystem::remove(tymczasowy, e);
            curl_easy_cleanup(c);
            return Blad(Zapis, "Nie można zapisać pliku " + widoczny + ": jest dowiązaniem symbolicznym");
        }
        std::filesystem::rename(tymczasowy, cel, e);
        if (e) {
            std::filesystem::remove(tymczasowy, e);
            curl_easy_cleanup(c);
            return Blad(Zapis, "Nie można zapisać pliku " + widoczny);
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
        // The limits have their defaults; a value given is kept within what makes sense.
        if (const auto a = argumenty.find("--bez-tls"); a != argumenty.end())
            u.BezTls = a->second == "1";
        if (const auto a = argumenty.find("--maks-rozmiar"); a != argumenty.end())
            u.MaksRozmiar = std::max<curl_off_t>(1, std::stoll(a->second));
        if (const auto a = argumenty.find("--maks-plikow"); a != argumenty.end())
            u.MaksPlikow = std::max(1L, std::stol(a->second));
        if (const auto a = argumenty.find("--czas-calkowity"); a != argumenty.end())
            u.CzasCalkowityMs = std::max(1L, std::stol(a->second));
        if (const auto a = argumenty.find("--w-biezacym"); a != argumenty.end())
            u.WBiezacym = a->second == "1";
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
