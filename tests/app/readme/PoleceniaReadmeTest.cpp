// Every command the README names, run as a reader would type it. The scripts that build and test the whole
// tree (scripts/test, scripts/test-sanitizers) would run this test again, and scripts/demo is run by the
// demo's own test: these three are checked for what they call, not run. A command the test does not know
// fails it, so a command added to the README is checked here too.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

const QString Zrodla = QStringLiteral(TRELVO_ZRODLA);

// The README's code lines (indented by four spaces), without their comments; settings blocks (an INI group
// and its keys) are not commands.
QStringList PoleceniaReadme()
{
    QFile plik(Zrodla + u"/README.md"_s);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    QStringList polecenia;
    bool ustawienia = false;
    for (const QString& linia : QString::fromUtf8(plik.readAll()).split(u'\n')) {
        if (!linia.startsWith(u"    "_s)) {
            ustawienia = false;
            continue;
        }
        const QString tekst = linia.trimmed();
        if (tekst.startsWith(u'[') && tekst.endsWith(u']'))
            ustawienia = true;
        if (ustawienia || tekst.isEmpty())
            continue;
        const qsizetype uwaga = tekst.indexOf(u"    #"_s);
        polecenia << (uwaga < 0 ? tekst : tekst.left(uwaga).trimmed());
    }
    return polecenia;
}

class PoleceniaWKatalogu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FKatalog.isValid());
        // The build tree's layout under the folder, with a copy of the program, so that its run log stays
        // here.
        ASSERT_TRUE(QDir(FKatalog.path()).mkpath(u"build/app"_s));
        ASSERT_TRUE(QDir(FKatalog.path()).mkpath(u"demo"_s));
        FProgram = FKatalog.filePath(u"build/app/trelvo"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_PROGRAM), FProgram));
        ASSERT_TRUE(QFile::copy(Zrodla + u"/samples/KONTR_I.txt"_s, FKatalog.filePath(u"KONTR_I.txt"_s)));
        // The unattended run's settings, as the demo puts them beside the program's start.
        ASSERT_TRUE(QFile::copy(Zrodla + u"/samples/KONTR_I.cfg"_s, FKatalog.filePath(u"TrelvoDef.cfg"_s)));
    }

    // The command through bash, in the folder given, the program's copy first on the path, the password in
    // PASSWORD; no display. Gives the exit code, -1 when it did not end in time.
    int Uruchom(const QString& polecenie, const QString& katalog, QString& wyjscie)
    {
        QProcess bash;
        QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
        for (const QString& zmienna :
             {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"TRELVO_HASLO"_s})
            otoczenie.remove(zmienna);
        otoczenie.insert(u"PATH"_s, FKatalog.filePath(u"build/app"_s) + u':' + otoczenie.value(u"PATH"_s));
        otoczenie.insert(u"PASSWORD"_s, Haslo);
        otoczenie.insert(u"TRELVO_SETTINGS_DIR"_s, FKatalog.filePath(u"ustawienia"_s));
        bash.setProcessEnvironment(otoczenie);
        bash.setWorkingDirectory(katalog);
        bash.setProcessChannelMode(QProcess::MergedChannels);
        bash.start(u"bash"_s, {u"-c"_s, polecenie});
        const bool koniec = bash.waitForFinished(120000);
        wyjscie = QString::fromUtf8(bash.readAll());
        if (!koniec) {
            bash.kill();
            bash.waitForFinished();
            return -1;
        }
        return bash.exitStatus() == QProcess::NormalExit ? bash.exitCode() : -1;
    }
    QString DziennikPracy()
    {
        QFile plik(FKatalog.filePath(u"build/app/Trelvop_Log.txt"_s));
        return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
    }

    static inline const QString Haslo = u"Readme-Haslo-1"_s;
    QTemporaryDir FKatalog;
    QString FProgram;
};

TEST_F(PoleceniaWKatalogu, EveryCommandRunsAsWritten)
{
    const QStringList polecenia = PoleceniaReadme();
    ASSERT_FALSE(polecenia.isEmpty());
    // The new database first: the unattended runs import into it.
    QStringList kolejne = polecenia.filter(u"--nowa-baza"_s);
    for (const QString& p : polecenia)
        if (!kolejne.contains(p))
            kolejne << p;
    // A script may follow settings of its environment (NAME=value, the value quoted where it holds spaces).
    const QRegularExpression skrypt(
        u"^(?:[A-Z_]+=(?:\"[^\"]*\"|'[^']*'|\\S+) )*(bash|python3) (scripts/[\\w-]+)((?: [\\w./-]+)*)$"_s);
    const QRegularExpression cron(u"^(\\S+ ){5}(.+)$"_s);
    for (const QString& polecenie : kolejne) {
        SCOPED_TRACE(polecenie.toStdString());
        QString wyjscie;
        if (const auto s = skrypt.match(polecenie); s.hasMatch()) {
            const QString sciezka = Zrodla + u'/' + s.captured(2);
            ASSERT_TRUE(QFile::exists(sciezka));
            if (s.captured(2) == u"scripts/check-layering"_s) {
                EXPECT_EQ(Uruchom(polecenie, Zrodla, wyjscie), 0) << wyjscie.toStdString();
            } else if (s.captured(1) == u"python3"_s) {
                // Read through by Python without running (the call graph needs a whole build); the files it
                // is given from the sources are there.
                EXPECT_EQ(Uruchom(u"python3 -c 'import ast, sys; ast.parse(open(sys.argv[1]).read())' "_s +
                                      s.captured(2),
                                  Zrodla, wyjscie),
                          0)
                    << wyjscie.toStdString();
                for (const QString& argument : s.captured(3).split(u' ', Qt::SkipEmptyParts))
                    if (argument.startsWith(u"scripts/"_s))
                        EXPECT_TRUE(QFile::exists(Zrodla + u'/' + argument)) << argument.toStdString();
            } else {
                // Read through without running; every script it calls by its path is there.
                EXPECT_EQ(Uruchom(u"bash -n "_s + s.captured(2), Zrodla, wyjscie), 0)
                    << wyjscie.toStdString();
                QFile tekst(sciezka);
                ASSERT_TRUE(tekst.open(QIODevice::ReadOnly));
                const QRegularExpression wolany(u"scripts/[\\w.-]+"_s);
                for (const auto& w : wolany.globalMatch(QString::fromUtf8(tekst.readAll())))
                    EXPECT_TRUE(QFile::exists(Zrodla + u'/' + w.captured(0))) << w.captured(0).toStdString();
            }
        } else if (polecenie.contains(u"--nowa-baza"_s)) {
            EXPECT_EQ(Uruchom(polecenie, FKatalog.path(), wyjscie), 0) << wyjscie.toStdString();
            EXPECT_TRUE(QFile::exists(FKatalog.filePath(u"demo/trelvo.db"_s)));
        } else if (polecenie.startsWith(u"TRELVO_HASLO="_s)) {
            EXPECT_EQ(Uruchom(polecenie, FKatalog.path(), wyjscie), 0) << wyjscie.toStdString();
            // The counter and its value are two lines of the run log, each after its time, in CR LF.
            EXPECT_TRUE(DziennikPracy().contains(
                QRegularExpression(u"Liczba dodanych kontrahentów\\s*\\n[\\d:]+\\t47\\r?\\n"_s)))
                << DziennikPracy().toStdString();
        } else if (const auto c = cron.match(polecenie);
                   c.hasMatch() && polecenie.contains(u"/opt/trelvo/"_s)) {
            // The crontab line's command, its folders those of this test: a database of its own.
            const QString srv = FKatalog.filePath(u"srv"_s);
            ASSERT_TRUE(QDir().mkpath(srv) && QDir().mkpath(FKatalog.filePath(u"import"_s)));
            ASSERT_TRUE(QFile::copy(FKatalog.filePath(u"TrelvoDef.cfg"_s), srv + u"/TrelvoDef.cfg"_s));
            ASSERT_TRUE(
                QFile::copy(FKatalog.filePath(u"KONTR_I.txt"_s), FKatalog.filePath(u"import/KONTR_I.txt"_s)));
            QFile haslo(srv + u"/haslo"_s);
            ASSERT_TRUE(haslo.open(QIODevice::WriteOnly));
            haslo.write(Haslo.toUtf8());
            haslo.close();
            ASSERT_EQ(Uruchom(u"echo \"$PASSWORD\" | trelvo --nowa-baza srv/trelvo.db --uzytkownik ADMIN"_s,
                              FKatalog.path(), wyjscie),
                      0)
                << wyjscie.toStdString();
            QString tutaj = c.captured(2);
            tutaj.replace(u"/srv/trelvo"_s, srv)
                .replace(u"/opt/trelvo"_s, FKatalog.filePath(u"build/app"_s))
                .replace(u"/srv/import"_s, FKatalog.filePath(u"import"_s));
            EXPECT_EQ(Uruchom(tutaj, FKatalog.path(), wyjscie), 0) << wyjscie.toStdString();
        } else {
            ADD_FAILURE() << "a command this test does not know how to check";
        }
    }
}

// The scripts the README's text names are there.
TEST(PoleceniaReadme, TheScriptsItNamesExist)
{
    QFile plik(Zrodla + u"/README.md"_s);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(plik.readAll());
    int ile = 0;
    for (const auto& s : QRegularExpression(u"scripts/[\\w.-]*\\w"_s).globalMatch(tekst)) {
        ++ile;
        EXPECT_TRUE(QFile::exists(Zrodla + u'/' + s.captured(0))) << s.captured(0).toStdString();
    }
    EXPECT_GT(ile, 0);
}

} // namespace
