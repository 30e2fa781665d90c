#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/aesTools.h"
#include "tests/support/DomUzytkownika.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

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
    // The run log's folder is a link to a folder of another's, which holds a log and a file of its own.
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(dane.startsWith(Dom()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dane).path()));
    Dowiazanie(Obcy(), dane);
    {
        QFile log(Obcy() + u"/Trelvop_Log.txt"_s);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("obcy\n");
    }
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
    EXPECT_EQ(TKatalogPracy::PowodBrakuZapisu(dane + u"/Trelvop_Log.txt"_s),
              u"%1 jest dowiązaniem symbolicznym, a program nie zapisuje niczego przez dowiązania w folderze "
              u"domowym"_s.arg(dane));

    // The settings file is a link to another's file: its content stays, the save says why it failed.
    const QString ini = Dom() + u"/.config/VELTRAN/QORWin.ini"_s;
    {
        QFile cel(Obcy() + u"/wazny.ini"_s);
        ASSERT_TRUE(cel.open(QIODevice::WriteOnly));
        cel.write("[Inne]\nKlucz=1\n");
    }
    Dowiazanie(Obcy() + u"/wazny.ini"_s, ini);
    {
        auto s = Ustawienia::Uzytkownika();
        EXPECT_FALSE(s->contains(u"Inne/Klucz"_s)) << "nothing is read through the link either";
        s->setValue(u"Okna/Lewy"_s, 5);
        try {
            Ustawienia::Zapisz(*s);
            ADD_FAILURE() << "the save through a link was taken for done";
        } catch (const EMException& e) {
            EXPECT_TRUE(e.MacMessage().contains(u"jest dowiązaniem symbolicznym"_s)) << e.MacMessage().toStdString();
        }
    }
    EXPECT_EQ(Tresc(Obcy() + u"/wazny.ini"_s), "[Inne]\nKlucz=1\n");

    // The exchange's folder is a link to another's folder, which keeps its rights.
    const QString obcyEdi = Obcy() + u"/edi"_s;
    ASSERT_TRUE(QDir().mkpath(obcyEdi));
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
        EXPECT_TRUE(e.MacMessage().contains(u"jest dowiązaniem symbolicznym"_s)) << e.MacMessage().toStdString();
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
    EXPECT_EQ(powod, u"%1 należy do innego konta, a program zapisuje w folderze domowym tylko do folderów i plików "
                     u"konta, na którym działa"_s.arg(Dom() + u"/.local"_s));
    EXPECT_FALSE(TKatalogPracy::UtworzKatalog(share + u"/Trelvo"_s));
    EXPECT_FALSE(QFileInfo::exists(share + u"/Trelvo"_s));
    // Outside the user's data and settings folders nothing changes: an export the user names goes where he
    // says.
    EXPECT_TRUE(TKatalogPracy::PowodOdmowySciezki(Dom() + u"/eksport.txt"_s).isEmpty());
}

} // namespace
