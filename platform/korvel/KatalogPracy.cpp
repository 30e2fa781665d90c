#include "platform/korvel/KatalogPracy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QStandardPaths>

#include <acl/libacl.h>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <grp.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace KatalogPracy_detail
{

class TDeskryptor
{
public:
    explicit TDeskryptor(int fd = -1) : FFd(fd) {}
    ~TDeskryptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TDeskryptor(TDeskryptor&& d) noexcept : FFd(std::exchange(d.FFd, -1)) {}
    TDeskryptor& operator=(TDeskryptor&& d) noexcept
    {
        if (this != &d) {
            if (FFd >= 0)
                ::close(FFd);
            FFd = std::exchange(d.FFd, -1);
        }
        return *this;
    }
    int Fd() const { return FFd; }
    int Oddaj() { return std::exchange(FFd, -1); }

private:
    int FFd;
};

// As many links on one way as the kernel follows before it gives up.
constexpr int NajwiecejDowiazan = 40;

// The user's own folders are the running account's alone; the system folders on the way to them (and to
// where a link of the user's leads) may be root's too.
enum class TStrefa { Systemowa, Wlasna };

bool Dozwolony(uid_t wlasciciel, TStrefa strefa)
{
    return wlasciciel == ::geteuid() || (strefa == TStrefa::Systemowa && wlasciciel == 0);
}

struct TKrok {
    QString Nazwa;
    TStrefa Strefa = TStrefa::Wlasna;
    // The path's last name, walked to as a file: its links are followed, the file itself is not opened.
    bool Plik = false;
    // No name: the folder reached is where the link Dowiazanie led, which must be allowed in Strefa.
    bool CelDowiazania = false;
    // The link that led here, for the reason of a refusal.
    QString Dowiazanie;
};

struct TDroga {
    // From "/" to the folder reached, each opened relative to the one before it, and the zone of each.
    std::vector<TDeskryptor> Katalogi;
    std::vector<TStrefa> Strefy;
    QStringList Nazwy;
    // A folder of the path is not there (and was not to be made): the walk stopped at it.
    bool Brak = false;
    // The last name, when the walk went to a file.
    QString Plik;

    QString Sciezka(const QString& nazwa = {}) const
    {
        QStringList czesci = Nazwy;
        if (!nazwa.isEmpty())
            czesci << nazwa;
        return u'/' + czesci.join(u'/');
    }
};

QString Nazwa(const QString& sciezka)
{
    return QDir::toNativeSeparators(sciezka);
}

QString BladSystemu(const QString& sciezka, int blad)
{
    return u"%1: %2"_s.arg(Nazwa(sciezka), QString::fromLocal8Bit(std::strerror(blad)));
}

// The running account's own group by id: its primary group in the account database, or, for an account the
// database does not know, its process's group while the process holds no other. None when neither is so.
std::optional<gid_t> GrupaKonta()
{
    std::vector<char> bufor(size_t(16 * 1024));
    struct passwd p {
    };
    struct passwd* konto = nullptr;
    while (::getpwuid_r(::geteuid(), &p, bufor.data(), bufor.size(), &konto) == ERANGE)
        bufor.resize(bufor.size() * 2);
    if (konto != nullptr)
        return konto->pw_gid;
    gid_t jedyna = 0;
    const int ile = ::getgroups(0, nullptr);
    if (ile == 0 || (ile == 1 && ::getgroups(1, &jedyna) == 1 && jedyna == ::getegid()))
        return ::getegid();
    return std::nullopt;
}

// Whether an account other than the running one may act as a member of the group. Only the running account's
// own group can be its alone: the group database lists neither a process that took a group by its password
// or was given it as a supplementary group of a service, nor one of a session older than its removal, so any
// other group, and a group id no group entry names, counts as another account's. Its own group counts too
// when another account belongs to it, as a member or by its own group. Root is left out: he may write
// anywhere, as he owns the system folders the walk passes. The answers are kept for the run, since the walk
// asks the same few groups again and again.
bool InnyWGrupie(gid_t gid)
{
    static QMutex straz;
    static std::map<std::pair<uid_t, gid_t>, bool> znane;
    QMutexLocker blokada(&straz);
    const uid_t ja = ::geteuid();
    if (const auto z = znane.find({ja, gid}); z != znane.end())
        return z->second;
    const auto obcy = [ja](uid_t uid) { return uid != ja && uid != 0; };
    const std::optional<gid_t> wlasna = GrupaKonta();
    bool inny = !wlasna || *wlasna != gid;
    std::vector<char> bufor(size_t(64 * 1024));
    struct group g {
    };
    struct group* grupa = nullptr;
    while (!inny && ::getgrgid_r(gid, &g, bufor.data(), bufor.size(), &grupa) == ERANGE)
        bufor.resize(bufor.size() * 2);
    if (grupa != nullptr)
        for (char** czlonek = grupa->gr_mem; czlonek != nullptr && *czlonek != nullptr && !inny; ++czlonek) {
            std::vector<char> b(size_t(16 * 1024));
            struct passwd p {
            };
            struct passwd* konto = nullptr;
            while (::getpwnam_r(*czlonek, &p, b.data(), b.size(), &konto) == ERANGE)
                b.resize(b.size() * 2);
            // A member no account answers to may come to be one: he counts.
            inny = konto == nullptr || obcy(konto->pw_uid);
        }
    // Accounts whose own group it is are not listed as its members.
    if (!inny) {
        ::setpwent();
        while (!inny)
            if (const struct passwd* konto = ::getpwent(); konto == nullptr)
                break;
            else
                inny = konto->pw_gid == gid && obcy(konto->pw_uid);
        ::endpwent();
    }
    znane.emplace(std::pair{ja, gid}, inny);
    return inny;
}

// Whether a file's access list lets another account besides its owner the right (ACL_READ, ACL_WRITE): a
// named account or group with the right (within the list's mask), or the file's group so let while another
// account belongs to it. A list that cannot be read whole counts as letting them.
bool ListaDajeInnym(const QByteArray& sciezka, const struct stat& s, acl_perm_t prawo)
{
    acl_t lista = ::acl_get_file(sciezka.constData(), ACL_TYPE_ACCESS);
    if (lista == nullptr)
        return true;
    const auto zwolnij = qScopeGuard([&lista] { ::acl_free(lista); });
    bool maska = true;
    struct TWpis {
        acl_tag_t Rodzaj;
        id_t Id;
    };
    std::vector<TWpis> majacy;
    acl_entry_t wpis = nullptr;
    for (int r = ::acl_get_entry(lista, ACL_FIRST_ENTRY, &wpis); r == 1;
         r = ::acl_get_entry(lista, ACL_NEXT_ENTRY, &wpis)) {
        acl_tag_t rodzaj = ACL_UNDEFINED_TAG;
        acl_permset_t prawa = nullptr;
        if (::acl_get_tag_type(wpis, &rodzaj) != 0 || ::acl_get_permset(wpis, &prawa) != 0)
            return true;
        const bool ma = ::acl_get_perm(prawa, prawo) == 1;
        if (rodzaj == ACL_MASK) {
            maska = ma;
            continue;
        }
        if (!ma || (rodzaj != ACL_USER && rodzaj != ACL_GROUP && rodzaj != ACL_GROUP_OBJ))
            continue;
        id_t id = 0;
        if (rodzaj != ACL_GROUP_OBJ) {
            void* kwalifikator = ::acl_get_qualifier(wpis);
            if (kwalifikator == nullptr)
                return true;
            id = *static_cast<id_t*>(kwalifikator);
            ::acl_free(kwalifikator);
        }
        majacy.push_back({rodzaj, id});
    }
    if (!maska)
        return false;
    for (const TWpis& w : majacy) {
        if (w.Rodzaj == ACL_USER && w.Id != ::geteuid() && w.Id != 0 && w.Id != s.st_uid)
            return true;
        if (w.Rodzaj == ACL_GROUP && InnyWGrupie(gid_t(w.Id)))
            return true;
        if (w.Rodzaj == ACL_GROUP_OBJ && InnyWGrupie(s.st_gid))
            return true;
    }
    return false;
}

// Whether the group's bits of the mode (the list's mask, where there is a list) give another account the
// right: by the list, where the file has one, else by who may act as its group. A list that cannot be read
// (no /proc to reach a descriptor by) may give anyone the right; a file system that keeps no lists has none.
bool GrupaDajeInnym(const QByteArray& sciezka, const struct stat& s, acl_perm_t prawo)
{
    const int lista = ::acl_extended_file(sciezka.constData());
    if (lista == 1)
        return ListaDajeInnym(sciezka, s, prawo);
    if (lista == 0 || errno == ENOTSUP || errno == EOPNOTSUPP)
        return InnyWGrupie(s.st_gid);
    return true;
}

// A folder that another account may write into lets him rename and replace what it holds between our look
// and our use, whoever owns the folder; the sticky bit keeps him to his own entries. Others may write when
// its mode lets everyone, or its group when an account other than the running one belongs to the group, or
// when its access list lets another account or such a group.
QString ZmienialnyPrzezInnych(int fd, const struct stat& s, const QString& sciezka)
{
    if ((s.st_mode & S_ISVTX) != 0)
        return {};
    bool innym = (s.st_mode & S_IWOTH) != 0;
    // With an access list the group's bits are its mask: the list itself says who may write. The folder is
    // held by a descriptor that reads no attributes, so the list is read through the descriptor's own name.
    if (!innym && (s.st_mode & S_IWGRP) != 0) {
        innym = GrupaDajeInnym("/proc/self/fd/" + QByteArray::number(fd), s, ACL_WRITE);
    }
    if (!innym)
        return {};
    return u"%1 jest folderem, w którym mogą zapisywać inne konta, bez bitu sticky, a program przechodzi "
           u"w folderach danych i ustawień użytkownika tylko przez foldery, w których inne konto nie może "
           u"podmienić nazw"_s.arg(Nazwa(sciezka));
}

QString InnegoKonta(const QString& sciezka, const QString& dowiazanie)
{
    const QString koniec =
        u", a program zapisuje w folderach danych i ustawień użytkownika tylko do folderów i "
        u"plików konta, na którym działa"_s;
    if (!dowiazanie.isEmpty())
        return u"%1 jest dowiązaniem symbolicznym do %2, który należy do innego konta"_s.arg(
                   Nazwa(dowiazanie), Nazwa(sciezka)) +
               koniec;
    return u"%1 należy do innego konta"_s.arg(Nazwa(sciezka)) + koniec;
}

// Walks the clean absolute path from "/" as the class says; the first `systemowych` names lead to the user's
// own folders. With doPliku the last name is a file's. Missing folders are made with utworz, else the walk
// stops at the first. The reason of a refusal, or empty with droga holding what was reached.
QString Przejdz(const QString& sciezka, int systemowych, bool doPliku, bool utworz, TDroga& droga)
{
    droga = TDroga();
    droga.Katalogi.emplace_back(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    droga.Strefy.push_back(TStrefa::Systemowa);
    if (droga.Katalogi.back().Fd() < 0)
        return BladSystemu(u"/"_s, errno);
    std::deque<TKrok> kroki;
    const QStringList nazwy = sciezka.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < nazwy.size(); ++i)
        kroki.push_back({nazwy[i], i < systemowych ? TStrefa::Systemowa : TStrefa::Wlasna,
                         doPliku && i == nazwy.size() - 1});
    int dowiazan = 0;
    int prob = 0;
    while (!kroki.empty()) {
        const TKrok k = kroki.front();
        kroki.pop_front();
        const int gora = droga.Katalogi.back().Fd();
        struct stat s {
        };
        if (k.CelDowiazania) {
            if (::fstat(gora, &s) != 0)
                return BladSystemu(droga.Sciezka(), errno);
            if (!Dozwolony(s.st_uid, k.Strefa))
                return InnegoKonta(droga.Sciezka(), k.Dowiazanie);
            continue;
        }
        if (!k.Plik && k.Nazwa == u"."_s)
            continue;
        if (!k.Plik && k.Nazwa == u".."_s) {
            if (droga.Katalogi.size() > 1) {
                droga.Katalogi.pop_back();
                droga.Strefy.pop_back();
                droga.Nazwy.removeLast();
            }
            continue;
        }
        // Every name is looked up in the folder above it, which must keep what it holds as we saw it.
        if (::fstat(gora, &s) != 0)
            return BladSystemu(droga.Sciezka(), errno);
        if (QString powod = ZmienialnyPrzezInnych(gora, s, droga.Sciezka()); !powod.isEmpty())
            return powod;
        const QString tu = droga.Sciezka(k.Nazwa);
        const QByteArray nazwa = QFile::encodeName(k.Nazwa);
        // The link at the name, once it is seen to be one: its owner and its text are read from this one
        // descriptor, so a link swapped in after the look is not the one followed.
        TDeskryptor lacze;
        if (k.Plik) {
            if (::fstatat(gora, nazwa.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT)
                    return BladSystemu(tu, errno);
                droga.Plik = k.Nazwa;
                continue;
            }
            if (S_ISLNK(s.st_mode)) {
                lacze = TDeskryptor(::openat(gora, nazwa.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
                if (lacze.Fd() < 0 || ::fstat(lacze.Fd(), &s) != 0)
                    return BladSystemu(tu, errno);
            }
            if (!S_ISLNK(s.st_mode)) {
                if (!Dozwolony(s.st_uid, k.Strefa))
                    return InnegoKonta(tu, k.Dowiazanie);
                droga.Plik = k.Nazwa;
                continue;
            }
        } else {
            TDeskryptor katalog(
                ::openat(gora, nazwa.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (katalog.Fd() >= 0) {
                if (::fstat(katalog.Fd(), &s) != 0)
                    return BladSystemu(tu, errno);
                if (!Dozwolony(s.st_uid, k.Strefa))
                    return InnegoKonta(tu, k.Dowiazanie);
                droga.Katalogi.push_back(std::move(katalog));
                droga.Strefy.push_back(k.Strefa);
                droga.Nazwy << k.Nazwa;
                continue;
            }
            const int blad = errno;
            if (blad == ENOENT) {
                if (!utworz) {
                    droga.Brak = true;
                    return {};
                }
                // Made owner-only from its first moment; one made by another meanwhile is walked as any.
                if (::mkdirat(gora, nazwa.constData(), 0700) != 0 && errno != EEXIST)
                    return BladSystemu(tu, errno);
                if (++prob > 16)
                    return BladSystemu(tu, EAGAIN);
                kroki.push_front(k);
                continue;
            }
            if (blad != ELOOP && blad != ENOTDIR)
                return BladSystemu(tu, blad);
            lacze = TDeskryptor(::openat(gora, nazwa.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (lacze.Fd() < 0 || ::fstat(lacze.Fd(), &s) != 0)
                return BladSystemu(tu, errno);
            if (S_ISDIR(s.st_mode)) {
                // A folder put at the name since the open: looked at again, as a folder made meanwhile is.
                if (++prob > 16)
                    return BladSystemu(tu, EAGAIN);
                kroki.push_front(k);
                continue;
            }
            if (!S_ISLNK(s.st_mode))
                return u"%1 nie jest folderem"_s.arg(Nazwa(tu));
        }
        // A link: followed only where it is allowed, to a folder or file allowed as the step it stands for. A
        // link is allowed as the folder that holds it: in a system folder one of root's too, as an
        // administrator leaves one where a home folder was before it moved.
        if (!Dozwolony(s.st_uid, droga.Strefy.back() == TStrefa::Systemowa ? TStrefa::Systemowa : k.Strefa))
            return u"%1 jest dowiązaniem symbolicznym innego konta, a program przechodzi w folderach danych "
                   u"i "
                   u"ustawień użytkownika tylko przez dowiązania konta, na którym działa"_s.arg(Nazwa(tu));
        if (++dowiazan > NajwiecejDowiazan)
            return u"%1: zbyt wiele dowiązań symbolicznych na drodze"_s.arg(Nazwa(tu));
        QByteArray cel(qsizetype(s.st_size > 0 ? s.st_size + 1 : 4096), '\0');
        const ssize_t dlugosc = ::readlinkat(lacze.Fd(), "", cel.data(), size_t(cel.size()));
        if (dlugosc < 0)
            return BladSystemu(tu, errno);
        cel.truncate(dlugosc);
        if (cel.startsWith('/')) {
            droga.Katalogi.resize(1);
            droga.Strefy.resize(1);
            droga.Nazwy.clear();
        }
        const QStringList czesci = QFile::decodeName(cel).split(u'/', Qt::SkipEmptyParts);
        std::vector<TKrok> nowe;
        for (qsizetype i = 0; i < czesci.size(); ++i) {
            const bool ostatni = i == czesci.size() - 1;
            nowe.push_back(
                {czesci[i], k.Plik && ostatni ? k.Strefa : TStrefa::Systemowa, k.Plik && ostatni, false, tu});
        }
        if (!k.Plik || czesci.isEmpty())
            nowe.push_back({{}, k.Strefa, false, true, tu});
        if (k.Plik && czesci.isEmpty())
            nowe.push_back({u"."_s, k.Strefa, true, false, tu});
        kroki.insert(kroki.begin(), nowe.begin(), nowe.end());
    }
    return {};
}

QString Cala(const QString& sciezka)
{
    return QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
}

// How many of the path's leading folders lie on the way to the user's own folders: the home folder's when
// the data or settings folder that holds the path lies in it, else that folder's. -1 for a path in neither.
int SystemowychNaDrodze(const QString& cala)
{
    const auto pod = [&cala](const QString& katalog) {
        return !katalog.isEmpty() && katalog != u"/"_s &&
               (cala == katalog || cala.startsWith(katalog + u'/'));
    };
    // A folder the variables name relative to the run's folder is the user's as well: the program writes
    // there.
    const auto bezwzgledny = [](const QString& katalog) {
        return katalog.isEmpty() ? katalog : Cala(katalog);
    };
    QString poczatek;
    for (const auto miejsce : {QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation}) {
        const QString katalog = bezwzgledny(QStandardPaths::writableLocation(miejsce));
        if (pod(katalog))
            poczatek = katalog;
    }
    if (poczatek.isEmpty())
        return -1;
    if (const QString dom = bezwzgledny(QDir::homePath()); pod(dom) && poczatek.startsWith(dom + u'/'))
        poczatek = dom;
    return int(poczatek.split(u'/', Qt::SkipEmptyParts).size()) - 1;
}

struct TRejestr {
    QMutex Blokada;
    std::map<std::pair<dev_t, ino_t>, int> Katalogi;
};

TRejestr& Rejestr()
{
    static TRejestr rejestr;
    return rejestr;
}

// The path of the folder through its descriptor, kept for the process's life: one a folder, so the same
// folder is always reached by the same path (the settings' cache knows a file by its path). Without /proc
// the path walked, each folder of which was found allowed.
QString PrzezDeskryptor(TDeskryptor katalog, const QString& przejsciowa)
{
    static const bool proc = ::access("/proc/self/fd", X_OK) == 0;
    struct stat s {
    };
    if (!proc || ::fstat(katalog.Fd(), &s) != 0)
        return przejsciowa;
    TRejestr& r = Rejestr();
    const QMutexLocker blokada(&r.Blokada);
    auto [it, nowy] = r.Katalogi.try_emplace({s.st_dev, s.st_ino}, -1);
    if (nowy)
        it->second = katalog.Oddaj();
    return u"/proc/self/fd/"_s + QString::number(it->second);
}

// A folder outside the user's data and settings folders, made by its name as before.
bool UtworzPoNazwie(const QString& sciezka)
{
    if (QFileInfo(sciezka).isDir())
        return true;
    const QString nadrzedny = QFileInfo(sciezka).path();
    if (nadrzedny == sciezka || !UtworzPoNazwie(nadrzedny))
        return false;
    return ::mkdir(QFile::encodeName(sciezka).constData(), 0700) == 0 || QFileInfo(sciezka).isDir();
}

QString Przez(const QString& sciezka, bool doPliku, bool utworz, QString* odmowa)
{
    if (odmowa)
        odmowa->clear();
    const QString cala = Cala(sciezka);
    const int systemowych = SystemowychNaDrodze(cala);
    if (systemowych < 0) {
        if (utworz && !UtworzPoNazwie(doPliku ? QFileInfo(cala).path() : cala))
            return {};
        return sciezka;
    }
    TDroga droga;
    if (QString powod = Przejdz(cala, systemowych, doPliku, utworz, droga); !powod.isEmpty()) {
        if (odmowa)
            *odmowa = std::move(powod);
        return {};
    }
    if (droga.Brak || droga.Katalogi.size() < 2)
        return {};
    const QString przejsciowa = droga.Sciezka();
    const QString katalog = PrzezDeskryptor(std::move(droga.Katalogi.back()), przejsciowa);
    return doPliku ? katalog + u'/' + droga.Plik : katalog;
}

} // namespace KatalogPracy_detail

using namespace KatalogPracy_detail;

QString TKatalogPracy::Wybierz(const QString& katalogProgramu)
{
    const QString programu =
        katalogProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : katalogProgramu;
    if (programu.isEmpty())
        return Danych();
    const QFileInfo info(programu);
    // Whether the folder happens to be writable decides nothing for an installed program: run by root it
    // would otherwise fill the installation with every user's logs.
    if (QFileInfo::exists(QDir(programu).filePath(QLatin1String(ZnacznikInstalacji))))
        return Danych();
    if (info.isDir() && info.isWritable())
        return programu;
    return Danych();
}

QString TKatalogPracy::Danych()
{
    QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dane.isEmpty())
        dane = QDir::homePath();
    // A folder that cannot be made, or a path refused, is told by the first file that fails in it, with the
    // reason.
    UtworzKatalogPrywatny(dane);
    return dane;
}

QString TKatalogPracy::PowodOdmowySciezki(const QString& sciezka)
{
    const QString cala = Cala(sciezka);
    const int systemowych = SystemowychNaDrodze(cala);
    if (systemowych < 0)
        return {};
    TDroga droga;
    return Przejdz(cala, systemowych, true, false, droga);
}

bool TKatalogPracy::UtworzKatalog(const QString& katalog)
{
    const QString sciezka = Cala(katalog);
    const int systemowych = SystemowychNaDrodze(sciezka);
    if (systemowych < 0)
        return UtworzPoNazwie(sciezka);
    TDroga droga;
    return Przejdz(sciezka, systemowych, false, true, droga).isEmpty() && !droga.Brak;
}

bool TKatalogPracy::UtworzKatalogPrywatny(const QString& katalog)
{
    const QString sciezka = Cala(katalog);
    const int systemowych = SystemowychNaDrodze(sciezka);
    struct stat s {
    };
    if (systemowych < 0) {
        // Narrowed only as the folder checked: a link put in its place since is not followed.
        const QByteArray nazwa = QFile::encodeName(sciezka);
        if (!UtworzPoNazwie(sciezka) || ::lstat(nazwa.constData(), &s) != 0 || !S_ISDIR(s.st_mode) ||
            s.st_uid != ::geteuid())
            return false;
        return (s.st_mode & 0077) == 0 || ::chmod(nazwa.constData(), s.st_mode & 0700) == 0;
    }
    TDroga droga;
    if (!Przejdz(sciezka, systemowych, false, true, droga).isEmpty() || droga.Brak)
        return false;
    // The folder walked to itself, through its descriptor.
    const TDeskryptor otwarty(::openat(droga.Katalogi.back().Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (otwarty.Fd() < 0 || ::fstat(otwarty.Fd(), &s) != 0 || s.st_uid != ::geteuid())
        return false;
    return (s.st_mode & 0077) == 0 || ::fchmod(otwarty.Fd(), s.st_mode & 0700) == 0;
}

QString TKatalogPracy::SciezkaZapisu(const QString& sciezka, QString* odmowa, bool utworzKatalog)
{
    return Przez(sciezka, true, utworzKatalog, odmowa);
}

QString TKatalogPracy::SciezkaKataloguZapisu(const QString& katalog, QString* odmowa, bool utworzKatalog)
{
    return Przez(katalog, false, utworzKatalog, odmowa);
}

bool TKatalogPracy::UsunPlik(const QString& sciezka)
{
    const QFileInfo plik(sciezka);
    const QString katalog = SciezkaKataloguZapisu(plik.absolutePath());
    return !katalog.isEmpty() && QFile::remove(QDir(katalog).filePath(plik.fileName()));
}

QString TKatalogPracy::PowodBrakuZapisu(const QString& sciezkaPliku)
{
    if (QString odmowa = PowodOdmowySciezki(sciezkaPliku); !odmowa.isEmpty())
        return odmowa;
    const QFileInfo plik(sciezkaPliku);
    // The nearest part of the path that exists is the one in the way: the file itself, or the folder that
    // would have to take it or the folder made for it.
    QString cel = plik.absoluteFilePath();
    while (!QFileInfo::exists(cel) && QFileInfo(cel).absolutePath() != cel)
        cel = QFileInfo(cel).absolutePath();
    const QFileInfo info(cel);
    if (cel != plik.absoluteFilePath() && !info.isDir())
        return u"%1 nie jest folderem"_s.arg(QDir::toNativeSeparators(cel));
    if (::access(QFile::encodeName(cel).constData(), W_OK) == 0)
        return {};
    const int blad = errno;
    switch (blad) {
    case EACCES:
    case EPERM:
        return u"brak prawa zapisu do %1"_s.arg(QDir::toNativeSeparators(cel));
    case EROFS:
        return u"%1 leży w systemie plików tylko do odczytu"_s.arg(QDir::toNativeSeparators(cel));
    default:
        return u"%1: %2"_s.arg(QDir::toNativeSeparators(cel), QString::fromLocal8Bit(std::strerror(blad)));
    }
}

int TKatalogPracy::OtworzDoOdczytu(const QString& sciezka, QString& powod, bool korzenia)
{
    powod.clear();
    const auto dozwolony = [korzenia](uid_t wlasciciel) {
        return wlasciciel == ::geteuid() || (korzenia && wlasciciel == 0);
    };
    const QString przez = SciezkaZapisu(sciezka, &powod);
    if (przez.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    const QByteArray nazwa = QFile::encodeName(przez);
    struct stat s {
    };
    if (::lstat(nazwa.constData(), &s) != 0)
        return -1;
    if (!dozwolony(s.st_uid)) {
        powod = u"należy do innego konta"_s;
        return -1;
    }
    // Not blocking: a pipe put in the file's place must not hold the run. A link is followed only as the one
    // just seen to be allowed; a file put at the name meanwhile is checked below as any.
    const int flagi = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (S_ISLNK(s.st_mode) ? 0 : O_NOFOLLOW);
    TDeskryptor plik(::open(nazwa.constData(), flagi));
    if (plik.Fd() < 0) {
        if (errno == ELOOP)
            powod = u"jest dowiązaniem symbolicznym"_s;
        return -1;
    }
    if (::fstat(plik.Fd(), &s) != 0)
        return -1;
    if (!S_ISREG(s.st_mode))
        powod = u"nie jest zwykłym plikiem"_s;
    else if (!dozwolony(s.st_uid))
        powod = u"należy do innego konta"_s;
    else if ((s.st_mode & S_IWOTH) != 0)
        powod = u"mogą go zmieniać inni użytkownicy"_s;
    else if ((s.st_mode & S_IWGRP) != 0)
        powod = u"mogą go zmieniać inni użytkownicy (członkowie grupy pliku)"_s;
    if (!powod.isEmpty() || ::fcntl(plik.Fd(), F_SETFL, ::fcntl(plik.Fd(), F_GETFL) & ~O_NONBLOCK) != 0)
        return -1;
    return plik.Oddaj();
}

bool TKatalogPracy::CzytajaInni(const QString& sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat s {
    };
    if (::stat(nazwa.constData(), &s) != 0 || (s.st_uid != ::geteuid() && s.st_uid != 0))
        return true;
    if ((s.st_mode & S_IROTH) != 0)
        return true;
    return (s.st_mode & S_IRGRP) != 0 && GrupaDajeInnym(nazwa, s, ACL_READ);
}
