#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/aesTools.h"
#include "tests/support/DomUzytkownika.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <acl/libacl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// What the work gives, run in a child of this process (that may change what only it should: its account, its
// mounts): the child writes it back through a pipe and ends without the parent's clean-up.
QByteArray WDziecku(const std::function<QByteArray()>& praca)
{
    int rura[2];
    if (::pipe(rura) != 0)
        return "(bez potoku)";
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        ::close(rura[0]);
        const QByteArray wynik = praca();
        (void)!::write(rura[1], wynik.constData(), size_t(wynik.size()));
        ::_exit(0);
    }
    ::close(rura[1]);
    QByteArray odczyt;
    char bufor[4096];
    for (ssize_t n; dziecko > 0 && (n = ::read(rura[0], bufor, sizeof bufor)) > 0;)
        odczyt.append(bufor, n);
    ::close(rura[0]);
    int stan = 0;
    if (dziecko > 0)
        ::waitpid(dziecko, &stan, 0);
    return dziecko > 0 ? odczyt : "(bez procesu)";
}

// The user's folders of a home of the test's own.
class FolderyUzytkownika : public ::testing::Test
{
protected:
    QString Dom() const { return FDom.Dom(); }
    QString Obcy() const { return FDom.Obcy(); }
    static void Dowiazanie(const QString& cel, const QString& nazwa)
    {
        ASSERT_TRUE(TDomUzytkownika::Dowiazanie(cel, nazwa)) << nazwa.toStdString();
    }
    static QByteArray Tresc(const QString& plik) { return TDomUzytkownika::Tresc(plik); }

    TDomUzytkownika FDom;
};

// The three places a run as root with a user's HOME wrote through the user's links: the data folder of the
// run log and skipped records, the settings file and the spreadsheet exchange's folder.
TEST_F(FolderyUzytkownika, NothingIsWrittenThroughALinkInTheUsersFolders)
{
    if (!FDom.ObcyInnegoKonta())
        GTEST_SKIP() << "only root can give a folder to another account";
    // The run log's folder is a link to a folder of another's, which holds a log and a file of its own.
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(dane.startsWith(Dom()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dane).path()));
    Dowiazanie(Obcy(), dane);
    ASSERT_TRUE(FDom.ZapiszUObcego(u"Trelvop_Log.txt"_s, "obcy\n"));
    EXPECT_EQ(TKatalogPracy::Danych(), dane);
    QFile plik;
    QString blad;
    EXPECT_THROW(TPlikiOtwartychBaz::Otworz(plik, dane + u"/Trelvop_Log.txt"_s,
                                            QIODevice::WriteOnly | QIODevice::Append, &blad,
                                            TPlikiOtwartychBaz::Prywatne(), true),
                 EMException);
    EXPECT_THROW(TPlikiOtwartychBaz::Otworz(plik, dane + u"/POMINIECI_z_K.TXT"_s,
                                            QIODevice::ReadWrite | QIODevice::Truncate, &blad,
                                            TPlikiOtwartychBaz::Prywatne(), true),
                 EMException);
    EXPECT_EQ(Tresc(Obcy() + u"/Trelvop_Log.txt"_s), "obcy\n");
    EXPECT_FALSE(QFileInfo::exists(Obcy() + u"/POMINIECI_z_K.TXT"_s));
    EXPECT_EQ(
        TKatalogPracy::PowodBrakuZapisu(dane + u"/Trelvop_Log.txt"_s),
        u"%1 jest dowiązaniem symbolicznym do %2, który należy do innego konta, a program zapisuje w "
        u"folderach danych i ustawień użytkownika tylko do folderów i plików konta, na którym działa"_s.arg(
            dane, Obcy()));

    // The settings file is a link to another's file: its content stays, the save says why it failed.
    const QString ini = Dom() + u"/.config/VELTRAN/QORWin.ini"_s;
    ASSERT_TRUE(FDom.ZapiszUObcego(u"wazny.ini"_s, "[Inne]\nKlucz=1\n"));
    Dowiazanie(Obcy() + u"/wazny.ini"_s, ini);
    {
        auto s = Ustawienia::Uzytkownika();
        EXPECT_FALSE(s->contains(u"Inne/Klucz"_s)) << "nothing is read through the link either";
        s->setValue(u"Okna/Lewy"_s, 5);
        try {
            Ustawienia::Zapisz(*s);
            ADD_FAILURE() << "the save through a link was taken for done";
        } catch (const EMException& e) {
            EXPECT_TRUE(e.MacMessage().contains(u"jest dowiązaniem symbolicznym"_s))
                << e.MacMessage().toStdString();
        }
    }
    EXPECT_EQ(Tresc(Obcy() + u"/wazny.ini"_s), "[Inne]\nKlucz=1\n");

    // The exchange's folder is a link to another's folder, which keeps its rights.
    const QString obcyEdi = Obcy() + u"/edi"_s;
    ASSERT_TRUE(FDom.ZapiszUObcego(u"edi/"_s, {}));
    ASSERT_EQ(::chmod(QFile::encodeName(obcyEdi).constData(), 0755), 0);
    Dowiazanie(obcyEdi, Dom() + u"/.local/share/VELTRAN/QORWin/EDI"_s);
    EXPECT_TRUE(Ustawienia::KatalogPrywatny(u"EDI"_s).isEmpty());
    struct stat s {
    };
    ASSERT_EQ(::stat(QFile::encodeName(obcyEdi).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0755u);

    // A folder of the user's own without links is still made and used.
    EXPECT_FALSE(Ustawienia::KatalogPrywatny(u"Inwent"_s).isEmpty());
}

// The installation's settings kept in the user's settings folder name a key file through a folder that is a
// link to another account's: the key is not made there, and the enciphering says why.
TEST_F(FolderyUzytkownika, TheKeyFileIsNotMadeThroughALink)
{
    if (!FDom.ObcyInnegoKonta())
        GTEST_SKIP() << "only root can give a folder to another account";
    const QString ustawienia = Dom() + u"/.config/VELTRAN"_s;
    ASSERT_TRUE(QDir().mkpath(ustawienia));
    Dowiazanie(Obcy(), ustawienia + u"/klucze"_s);
    ASSERT_TRUE(TDomUzytkownika::Zapisz(ustawienia + u"/Instalacja.ini"_s,
                                        "[Instalacja]\nPlikKluczaSzyfrowania=" +
                                            QFile::encodeName(ustawienia + u"/klucze/klucz.bin"_s) + "\n"));
    qputenv("TRELVO_SETTINGS_DIR", QFile::encodeName(ustawienia));
    try {
        TaesTools(u"jan"_s).EncryptToStr(u"tajne"_s);
        ADD_FAILURE() << "the key was made through a link";
    } catch (const EMException& e) {
        EXPECT_TRUE(e.MacMessage().contains(u"jest dowiązaniem symbolicznym"_s))
            << e.MacMessage().toStdString();
    }
    EXPECT_TRUE(QDir(Obcy()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// Root with a user's HOME: the user's folders are another account's, so nothing of root's goes into them.
TEST_F(FolderyUzytkownika, AFolderOfAnotherAccountInTheUsersFoldersIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another account";
    const QString share = Dom() + u"/.local/share"_s;
    ASSERT_EQ(::chown(QFile::encodeName(Dom() + u"/.local"_s).constData(), 65534, 65534), 0);
    const QString powod = TKatalogPracy::PowodOdmowySciezki(share + u"/Trelvo/Trelvop_Log.txt"_s);
    EXPECT_EQ(
        powod,
        u"%1 należy do innego konta, a program zapisuje w folderach danych i ustawień użytkownika tylko "
        u"do folderów i plików konta, na którym działa"_s.arg(Dom() + u"/.local"_s));
    EXPECT_FALSE(TKatalogPracy::UtworzKatalog(share + u"/Trelvo"_s));
    EXPECT_FALSE(QFileInfo::exists(share + u"/Trelvo"_s));
    // Outside the user's data and settings folders nothing changes: an export the user names goes where he
    // says.
    EXPECT_TRUE(TKatalogPracy::PowodOdmowySciezki(Dom() + u"/eksport.txt"_s).isEmpty());
}

// A group no other account is seen to belong to: the first one with no members and no account whose own group
// it is, past root's (with unnamed, a group id no group entry names); none when there is no such group.
std::optional<gid_t> GrupaBezKont(bool nienazwana)
{
    const auto czyjas = [](gid_t gid) {
        bool jest = false;
        ::setpwent();
        for (const struct passwd* p; !jest && (p = ::getpwent()) != nullptr;)
            jest = p->pw_gid == gid;
        ::endpwent();
        return jest;
    };
    if (nienazwana) {
        for (gid_t gid = 54321; gid < 54400; ++gid)
            if (::getgrgid(gid) == nullptr && !czyjas(gid))
                return gid;
        return std::nullopt;
    }
    std::vector<gid_t> bezCzlonkow;
    ::setgrent();
    for (const struct group* g; (g = ::getgrent()) != nullptr;)
        if (g->gr_gid != 0 && g->gr_gid != ::getegid() && (g->gr_mem == nullptr || *g->gr_mem == nullptr))
            bezCzlonkow.push_back(g->gr_gid);
    ::endgrent();
    for (const gid_t gid : bezCzlonkow)
        if (!czyjas(gid))
            return gid;
    return std::nullopt;
}

// A folder on the way that another account may write into, without the sticky bit, lets him swap what the
// walk checked for what he chooses: refused, with the reason, whoever owns it; the sticky bit or a group of
// the running account's own keeps it usable. A group is the account's own only as its own group by id: a
// group id no entry names, or a group nobody is listed in, may still be held by another account's process
// (taken by the group's password, or given to a service), so it counts as another's.
TEST_F(FolderyUzytkownika, AFolderOnTheWayThatOthersMayWriteIsRefusedUnlessSticky)
{
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(QDir().mkpath(dane));
    const QString log = dane + u"/Trelvop_Log.txt"_s;
    const QString nadDomem = QFileInfo(Dom()).path();
    const QString local = Dom() + u"/.local"_s;
    const auto powod = [](const QString& katalog) {
        return u"%1 jest folderem, w którym mogą zapisywać inne konta, bez bitu sticky, a program przechodzi "
               u"w folderach danych i ustawień użytkownika tylko przez foldery, w których inne konto nie może "
               u"podmienić nazw"_s.arg(katalog);
    };
    // Kept as it is where a case names none; a case whose group this machine lacks is left out.
    const auto grupa = [](std::optional<gid_t> gid) {
        return std::optional<std::optional<gid_t>>(std::in_place, gid);
    };
    const auto nogroup = grupa(TDomUzytkownika::InneKonto);
    const auto bezNazwy = grupa(GrupaBezKont(true));
    const auto bezKont = grupa(GrupaBezKont(false));
    const std::optional<std::optional<gid_t>> wlasna;
    struct TPrzypadek {
        QString Katalog;
        mode_t Prawa;
        std::optional<std::optional<gid_t>> Grupa;
        bool Odmowa;
    };
    const std::vector<TPrzypadek> przypadki = {
        {nadDomem, 0777, wlasna, true}, {nadDomem, 01777, wlasna, false}, {nadDomem, 0775, wlasna, false},
        {local, 0777, wlasna, true},    {local, 0757, wlasna, true},      {local, 0775, nogroup, true},
        {local, 01775, nogroup, false}, {local, 0775, bezNazwy, true},    {local, 0775, bezKont, true},
        {local, 0755, bezKont, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE((p.Katalog + u' ' + QString::number(p.Prawa, 8) +
                      (p.Grupa && *p.Grupa ? u" grupa "_s + QString::number(**p.Grupa) : QString()))
                         .toStdString());
        const QByteArray nazwa = QFile::encodeName(p.Katalog);
        struct stat s {
        };
        ASSERT_EQ(::stat(nazwa.constData(), &s), 0);
        const auto przywroc = qScopeGuard([&] {
            ::chmod(nazwa.constData(), s.st_mode & 07777);
            ::chown(nazwa.constData(), uid_t(-1), s.st_gid);
        });
        if (p.Grupa) {
            if (::geteuid() != 0 || !*p.Grupa)
                continue;
            ASSERT_EQ(::chown(nazwa.constData(), uid_t(-1), **p.Grupa), 0);
        }
        ASSERT_EQ(::chmod(nazwa.constData(), p.Prawa), 0);
        EXPECT_EQ(TKatalogPracy::PowodOdmowySciezki(log), p.Odmowa ? powod(p.Katalog) : QString());
        EXPECT_EQ(TKatalogPracy::SciezkaZapisu(log).isEmpty(), p.Odmowa);
    }
}

// Who may write into a folder is more than its mode bits show: an access list that lets another account
// write (its group bits then show the list's mask, "drwxrwxr-x"), and a group of the running account's own
// that another account belongs to. Either lets that account swap the folders below it.
TEST_F(FolderyUzytkownika, AFolderAnotherAccountMayWriteByItsListOrGroupIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder's group or list to another account";
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(QDir().mkpath(dane));
    const QString log = dane + u"/Trelvop_Log.txt"_s;
    const QString local = Dom() + u"/.local"_s;
    const QByteArray nazwa = QFile::encodeName(local);
    struct stat s {
    };
    ASSERT_EQ(::stat(nazwa.constData(), &s), 0);
    const auto przywroc = qScopeGuard([&] {
        ::acl_delete_def_file(nazwa.constData());
        acl_t zwykla = ::acl_from_mode(s.st_mode & 0777);
        ::acl_set_file(nazwa.constData(), ACL_TYPE_ACCESS, zwykla);
        ::acl_free(zwykla);
        ::chmod(nazwa.constData(), s.st_mode & 07777);
        ::chown(nazwa.constData(), uid_t(-1), s.st_gid);
        (void)::setegid(0);
    });
    const QString powod = u"%1 jest folderem, w którym mogą zapisywać inne konta, bez bitu sticky, a program "
                          u"przechodzi w folderach danych i ustawień użytkownika tylko przez foldery, w których "
                          u"inne konto nie może podmienić nazw"_s.arg(local);
    const auto lista = [&](const char* tekst) {
        acl_t l = ::acl_from_text(tekst);
        const bool ok = l != nullptr && ::acl_set_file(nazwa.constData(), ACL_TYPE_ACCESS, l) == 0;
        ::acl_free(l);
        return ok;
    };
    const QString nobody = QString::number(TDomUzytkownika::InneKonto);
    const struct {
        QByteArray Lista;
        bool Odmowa;
    } listy[] = {
        {"u::rwx,g::r-x,o::r-x,u:" + nobody.toLatin1() + ":rwx,m::rwx", true},
        {"u::rwx,g::r-x,o::r-x,u:" + nobody.toLatin1() + ":r-x,m::r-x", false},
        // The mask takes the named account's right to write away.
        {"u::rwx,g::r-x,o::r-x,u:" + nobody.toLatin1() + ":rwx,m::r-x", false},
        // A named group: root's alone, and "daemon", whose own account is another.
        {"u::rwx,g::r-x,o::r-x,g:0:rwx,m::rwx", false},
        {"u::rwx,g::r-x,o::r-x,g:1:rwx,m::rwx", true},
        {"u::rwx,g::r-x,o::r-x,u:0:rwx,m::rwx", false},
    };
    for (const auto& l : listy) {
        SCOPED_TRACE(l.Lista.toStdString());
        if (!lista(l.Lista.constData()))
            GTEST_SKIP() << "the file system keeps no access lists";
        EXPECT_EQ(TKatalogPracy::PowodOdmowySciezki(log), l.Odmowa ? powod : QString());
        EXPECT_EQ(TKatalogPracy::SciezkaZapisu(log).isEmpty(), l.Odmowa);
    }
    ASSERT_TRUE(lista("u::rwx,g::rwx,o::r-x"));

    // The group "nogroup" is another account's own ("_apt" on Debian); the group of root's alone is not.
    bool innyWNogroup = false;
    ::setpwent();
    for (const struct passwd* p; (p = ::getpwent()) != nullptr;)
        innyWNogroup = innyWNogroup || (p->pw_gid == TDomUzytkownika::InneKonto && p->pw_uid != 0);
    ::endpwent();
    ASSERT_EQ(::chmod(nazwa.constData(), 0775), 0);
    EXPECT_EQ(TKatalogPracy::PowodOdmowySciezki(log), QString()) << "a group of root's alone";
    if (!innyWNogroup)
        GTEST_SKIP() << "no account of the group nogroup on this machine";
    ASSERT_EQ(::chown(nazwa.constData(), uid_t(-1), TDomUzytkownika::InneKonto), 0);
    ASSERT_EQ(::setegid(TDomUzytkownika::InneKonto), 0);
    EXPECT_EQ(TKatalogPracy::PowodOdmowySciezki(log), powod) << "the running account's group, with another in it";
    EXPECT_TRUE(TKatalogPracy::SciezkaZapisu(log).isEmpty());
}

// Without /proc (a container or a chroot that mounts none) a folder's access list cannot be read through the
// walk's descriptor: a folder its group may write then counts as one others may write, whatever its list
// would say, rather than as one without a list. Run in a child with a mount namespace of its own, where an
// empty /proc hides the real one.
TEST_F(FolderyUzytkownika, AFolderWhoseListCannotBeReadCountsAsOneOthersMayWrite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can hide /proc in a mount namespace";
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(QDir().mkpath(dane));
    const QString log = dane + u"/Trelvop_Log.txt"_s;
    const QByteArray local = QFile::encodeName(Dom() + u"/.local"_s);
    const QByteArray nobody = QByteArray::number(TDomUzytkownika::InneKonto);
    const struct {
        mode_t Prawa;
        QByteArray Lista;
        bool Odmowa;
    } przypadki[] = {
        {0755, {}, false},
        {0775, {}, true},
        {0775, "u::rwx,g::r-x,o::r-x,u:" + nobody + ":rwx,m::rwx", true},
    };
    const QByteArray odczyt = WDziecku([&] {
        QByteArray wynik = "(bez przestrzeni montowań)";
        if (::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("brak", "/proc", "tmpfs", 0, nullptr) == 0) {
            wynik = ::access("/proc/self/fd", F_OK) == 0 ? "(/proc widoczny)" : "";
            for (const auto& p : przypadki) {
                ::chmod(local.constData(), p.Prawa);
                if (!p.Lista.isEmpty()) {
                    acl_t l = ::acl_from_text(p.Lista.constData());
                    if (l == nullptr || ::acl_set_file(local.constData(), ACL_TYPE_ACCESS, l) != 0)
                        wynik += "(bez listy)";
                    ::acl_free(l);
                }
                wynik += TKatalogPracy::PowodOdmowySciezki(log).isEmpty() ? "-" : "+";
            }
        }
        return wynik;
    });
    ::chmod(local.constData(), 0755);
    if (odczyt == "(bez przestrzeni montowań)")
        GTEST_SKIP() << "no mount namespace can be made here";
    QByteArray oczekiwany;
    for (const auto& p : przypadki)
        oczekiwany += p.Odmowa ? "+" : "-";
    EXPECT_EQ(odczyt.toStdString(), oczekiwany.toStdString()) << "+ refused, - allowed, in the cases' order";
}

// A user's own links, as dotfile managers make them (~/.local, ~/.config and a folder in it, each to a
// folder of the user's own elsewhere, under another name), are followed: the run log, the private folders and
// the settings go where the links lead.
TEST_F(FolderyUzytkownika, TheUsersOwnLinksAreFollowed)
{
    const QString kropki = QFileInfo(Dom()).path() + u"/kropki"_s;
    ASSERT_TRUE(QDir(Dom() + u"/.local"_s).removeRecursively() &&
                QDir(Dom() + u"/.config"_s).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(kropki + u"/local/share"_s) && QDir().mkpath(kropki + u"/config"_s) &&
                QDir().mkpath(kropki + u"/trelvo-ustawienia"_s));
    Dowiazanie(kropki + u"/local"_s, Dom() + u"/.local"_s);
    Dowiazanie(kropki + u"/config"_s, Dom() + u"/.config"_s);
    Dowiazanie(kropki + u"/trelvo-ustawienia"_s, kropki + u"/config/VELTRAN"_s);

    const QString dane = TKatalogPracy::Danych();
    ASSERT_TRUE(dane.startsWith(Dom() + u"/.local/share/"_s));
    EXPECT_EQ(TKatalogPracy::PowodBrakuZapisu(dane + u"/Trelvop_Log.txt"_s), QString());
    {
        QFile log;
        QString blad;
        ASSERT_TRUE(TPlikiOtwartychBaz::Otworz(log, dane + u"/Trelvop_Log.txt"_s,
                                               QIODevice::WriteOnly | QIODevice::Append, &blad,
                                               TPlikiOtwartychBaz::Prywatne(), true))
            << blad.toStdString();
        log.write("wiersz\n");
    }
    EXPECT_EQ(Tresc(kropki + u"/local"_s + dane.mid(Dom().size() + 7) + u"/Trelvop_Log.txt"_s), "wiersz\n");
    EXPECT_FALSE(Ustawienia::KatalogPrywatny(u"EDI"_s).isEmpty());
    EXPECT_TRUE(QFileInfo(kropki + u"/local/share/VELTRAN/QORWin/EDI"_s).isDir());

    {
        auto s = Ustawienia::Uzytkownika();
        s->setValue(u"Okna/Lewy"_s, 5);
        Ustawienia::Zapisz(*s);
    }
    EXPECT_TRUE(Tresc(kropki + u"/trelvo-ustawienia/QORWin.ini"_s).contains("Lewy=5"));
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(u"Okna/Lewy"_s).toInt(), 5);
}

// A settings file that is itself a link of the user's, relative and climbing out of its folder, as GNU Stow
// makes one where the settings folder holds files of its own: the settings are read from the file it leads
// to and saved there, of the same name or another, and the link stays.
TEST_F(FolderyUzytkownika, ASettingsFileThatIsTheUsersLinkIsSavedWhereItLeads)
{
    const QString kropki = Dom() + u"/kropki/trelvo"_s;
    const struct {
        const char* Opis;
        bool Nazwany;
        QString Plik, Cel, Dowiazanie;
    } przypadki[] = {
        {"the user's settings", false, Dom() + u"/.config/VELTRAN/QORWin.ini"_s,
         kropki + u"/VELTRAN/QORWin.ini"_s, u"../../kropki/trelvo/VELTRAN/QORWin.ini"_s},
        {"the user's settings in a file of another name", false, Dom() + u"/.config/VELTRAN/QORWin.ini"_s,
         kropki + u"/ustawienia.ini"_s, u"../../kropki/trelvo/ustawienia.ini"_s},
        {"the settings folder's file", true, Dom() + u"/.config/trelvo/Uzytkownik.ini"_s,
         kropki + u"/Uzytkownik.ini"_s, u"../../kropki/trelvo/Uzytkownik.ini"_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        QFile::remove(p.Plik);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(p.Cel).path()) && QDir().mkpath(QFileInfo(p.Plik).path()));
        ASSERT_TRUE(TDomUzytkownika::Zapisz(p.Cel, "[Okna]\nLewy=1\n"));
        ASSERT_EQ(
            ::symlink(QFile::encodeName(p.Dowiazanie).constData(), QFile::encodeName(p.Plik).constData()), 0);
        if (p.Nazwany)
            qputenv("TRELVO_SETTINGS_DIR", QFile::encodeName(QFileInfo(p.Plik).path()));
        else
            qunsetenv("TRELVO_SETTINGS_DIR");
        {
            auto s = Ustawienia::Uzytkownika();
            EXPECT_EQ(s->value(u"Okna/Lewy"_s).toInt(), 1);
            s->setValue(u"Okna/Lewy"_s, 5);
            try {
                Ustawienia::Zapisz(*s);
            } catch (const EMException& e) {
                ADD_FAILURE() << e.MacMessage().toStdString();
            }
        }
        EXPECT_TRUE(QFileInfo(p.Plik).isSymLink());
        EXPECT_TRUE(Tresc(p.Cel).contains("Lewy=5")) << Tresc(p.Cel).toStdString();
        EXPECT_EQ(Ustawienia::Uzytkownika()->value(u"Okna/Lewy"_s).toInt(), 5);
    }
    qunsetenv("TRELVO_SETTINGS_DIR");
}

// A link another account owns, or one that leads into another account's folder, is refused with its reason
// wherever it stands on the way: in the home folder, or on the way to the folder XDG_DATA_HOME names; and
// nothing is written where it leads.
TEST_F(FolderyUzytkownika, ALinkOfAnotherAccountOrIntoItsFolderIsRefusedWithItsReason)
{
    if (!FDom.ObcyInnegoKonta())
        GTEST_SKIP() << "only root can give a link or a folder to another account";
    const QString wlasny = QFileInfo(Dom()).path() + u"/wlasny"_s;
    ASSERT_TRUE(QDir().mkpath(wlasny + u"/share"_s));
    const QString inneKonto =
        u"jest dowiązaniem symbolicznym innego konta, a program przechodzi w folderach "
        u"danych i ustawień użytkownika tylko przez dowiązania konta, na którym działa"_s;
    const QString doInnego = u"jest dowiązaniem symbolicznym do %1, który należy do innego konta, a program "
                             u"zapisuje w folderach danych i ustawień użytkownika tylko do folderów i plików "
                             u"konta, na którym działa"_s.arg(Obcy());
    const QString przez = QFileInfo(Dom()).path() + u"/przez"_s;
    // XDG_DATA_HOME may name its folder relative to the folder the run starts in, as a scheduler's line can.
    const QString biezacy = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(Dom()).path()));
    const auto wroc = qScopeGuard([&biezacy] { QDir::setCurrent(biezacy); });
    const struct {
        const char* Opis;
        QString Dowiazanie, Cel, XdgDataHome;
        bool CudzeDowiazanie;
        QString Powod;
    } przypadki[] = {
        {"~/.local owned by another", Dom() + u"/.local"_s, wlasny, {}, true, inneKonto},
        {"~/.local into another's folder", Dom() + u"/.local"_s, Obcy(), {}, false, doInnego},
        {"XDG_DATA_HOME through another's link", przez, wlasny, przez + u"/share"_s, true, inneKonto},
        {"XDG_DATA_HOME is a link into another's folder", przez, Obcy(), przez, false, doInnego},
        {"a relative XDG_DATA_HOME through another's link", przez, wlasny, u"przez/share"_s, true, inneKonto},
        {"a relative XDG_DATA_HOME is a link into another's folder", przez, Obcy(), u"przez"_s, false,
         doInnego},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // A link goes by itself, never what it leads to.
        if (!QFile::remove(Dom() + u"/.local"_s))
            QDir(Dom() + u"/.local"_s).removeRecursively();
        QFile::remove(przez);
        if (p.XdgDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", QFile::encodeName(p.XdgDataHome));
        Dowiazanie(p.Cel, p.Dowiazanie);
        if (p.CudzeDowiazanie)
            ASSERT_EQ(::lchown(QFile::encodeName(p.Dowiazanie).constData(), TDomUzytkownika::InneKonto,
                               TDomUzytkownika::InneKonto),
                      0);
        const QString log = TKatalogPracy::Danych() + u"/Trelvop_Log.txt"_s;
        EXPECT_EQ(TKatalogPracy::PowodBrakuZapisu(log), p.Dowiazanie + u' ' + p.Powod);
        QFile plik;
        try {
            TPlikiOtwartychBaz::Otworz(plik, log, QIODevice::WriteOnly | QIODevice::Append, nullptr,
                                       TPlikiOtwartychBaz::Prywatne(), true);
            ADD_FAILURE() << "the log was opened";
        } catch (const EMException& e) {
            EXPECT_TRUE(e.MacMessage().contains(p.Powod)) << e.MacMessage().toStdString();
        }
        EXPECT_TRUE(QDir(wlasny + u"/share"_s).isEmpty());
        EXPECT_TRUE(QDir(Obcy()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

// A folder on the way swapped for a link between the check and the write leads nothing elsewhere: what was
// checked is written through the descriptors the check opened. The link here leads to a folder of the
// user's own, so the check itself would pass it: only the descriptors keep the write in place.
TEST_F(FolderyUzytkownika, AFolderSwappedForALinkAfterTheCheckLeadsNoWriteElsewhere)
{
    const QString inny = QFileInfo(Dom()).path() + u"/inny"_s;
    ASSERT_TRUE(QDir().mkpath(inny + u"/share/Trelvo"_s) && QDir().mkpath(inny + u"/VELTRAN"_s));
    const auto zamien = [](const QString& katalog, const QString& cel) {
        ASSERT_EQ(::rename(QFile::encodeName(katalog).constData(),
                           QFile::encodeName(katalog + u".stary"_s).constData()),
                  0);
        ASSERT_TRUE(QFile::link(cel, katalog));
    };
    const auto pusty = [&inny] {
        QDirIterator it(inny, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        return !it.hasNext();
    };

    // The data folder, and above it ~/.local, each swapped after the path was walked.
    const QString dane = TKatalogPracy::Danych();
    for (const QString& zamieniany : {dane, Dom() + u"/.local"_s}) {
        SCOPED_TRACE(zamieniany.toStdString());
        const QString plik = TKatalogPracy::SciezkaZapisu(dane + u"/Trelvop_Log.txt"_s);
        ASSERT_FALSE(plik.isEmpty());
        zamien(zamieniany, zamieniany == dane ? inny + u"/share/Trelvo"_s : inny);
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write("wiersz\n");
        f.close();
        EXPECT_TRUE(pusty());
        QFile::remove(zamieniany);
        ASSERT_EQ(::rename(QFile::encodeName(zamieniany + u".stary"_s).constData(),
                           QFile::encodeName(zamieniany).constData()),
                  0);
    }
    EXPECT_EQ(Tresc(dane + u"/Trelvop_Log.txt"_s), "wiersz\nwiersz\n");

    // The settings: the settings folder, and a folder named by TRELVO_SETTINGS_DIR, swapped after the
    // settings were opened.
    for (const bool nazwany : {false, true}) {
        SCOPED_TRACE(nazwany);
        const QString katalog = nazwany ? Dom() + u"/.config/trelvo"_s : Dom() + u"/.config"_s;
        const QString ini = nazwany ? katalog + u"/Uzytkownik.ini"_s : katalog + u"/VELTRAN/QORWin.ini"_s;
        if (nazwany)
            qputenv("TRELVO_SETTINGS_DIR", QFile::encodeName(katalog));
        {
            auto s = Ustawienia::Uzytkownika();
            zamien(katalog, inny);
            s->setValue(u"Okna/Lewy"_s, 7);
            Ustawienia::Zapisz(*s);
        }
        EXPECT_TRUE(pusty());
        QFile::remove(katalog);
        ASSERT_EQ(::rename(QFile::encodeName(katalog + u".stary"_s).constData(),
                           QFile::encodeName(katalog).constData()),
                  0);
        EXPECT_TRUE(Tresc(ini).contains("Lewy=7")) << Tresc(ini).toStdString();
    }
    qunsetenv("TRELVO_SETTINGS_DIR");
}

// An administrator who moved a home folder leaves a link of root's in the system folder it was in: the
// account whose home it is runs in it, and no link of another account's is followed for that. Run as the
// account ("nobody"), which only root can start here.
TEST_F(FolderyUzytkownika, AHomeFolderThatIsALinkOfRootsInASystemFolderWorks)
{
    if (!FDom.ObcyInnegoKonta())
        GTEST_SKIP() << "only root can start a run as another account";
    const QString baza = QFileInfo(Dom()).path();
    const QString domy = baza + u"/domy"_s;
    const QString dom = domy + u"/u"_s;
    const QString przeniesiony = baza + u"/przeniesiony"_s;
    ASSERT_TRUE(QDir().mkpath(przeniesiony + u"/.local/share"_s) && QDir().mkpath(domy));
    Dowiazanie(przeniesiony, dom);
    // The home and all below it are the account's; the folders on the way root's, which the account passes.
    for (const QString& f : {przeniesiony, przeniesiony + u"/.local"_s, przeniesiony + u"/.local/share"_s})
        ASSERT_EQ(
            ::chown(QFile::encodeName(f).constData(), TDomUzytkownika::InneKonto, TDomUzytkownika::InneKonto),
            0);
    ASSERT_EQ(::chmod(QFile::encodeName(baza).constData(), 0755), 0);
    qputenv("HOME", QFile::encodeName(dom));
    const QByteArray odczyt = WDziecku([] {
        QByteArray wynik = "(nie uruchomiono)";
        if (::setgid(TDomUzytkownika::InneKonto) == 0 && ::setuid(TDomUzytkownika::InneKonto) == 0) {
            const QString dane = TKatalogPracy::Danych();
            wynik = (dane + u'|' + TKatalogPracy::PowodBrakuZapisu(dane + u"/Trelvop_Log.txt"_s)).toUtf8();
        }
        return wynik;
    });
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(dane.startsWith(dom + u'/'));
    EXPECT_EQ(odczyt.toStdString(), (dane + u'|').toStdString());
    EXPECT_TRUE(QFileInfo(przeniesiony + dane.mid(dom.size())).isDir());
}

} // namespace
