#include "app/engine/KodowanieTekstu.h"
#include "app/engine/QorAktual.h"
#include "platform/korvel/MException.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/support/PlikiPodrzucone.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace PlikiPracyTest_detail
{

QString Data()
{
    return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
}

struct Katalogi {
    QTemporaryDir program;
    QTemporaryDir dane;
    TObslugaTestowa obsluga;
    TOpcjeUruchomienia opcje;

    Katalogi() { opcje.KatalogProgramu = program.path(); }
    QString Wejscie(const QString& nazwa, const QByteArray& tresc = "x\r\n")
    {
        const QString plik = dane.filePath(nazwa);
        ZapiszBajty(plik, tresc);
        return plik;
    }
};

} // namespace PlikiPracyTest_detail

using namespace PlikiPracyTest_detail;

using namespace Qt::StringLiterals;

TEST(PlikiPracy, SkippedRecordsFileIsNamedAfterTheInputInTheProgramFolder)
{
    const struct {
        const char* wejscie;
        int rodzajRekordu;
        const char* plik;
    } przypadki[] = {
        {"towary.txt", 1, "POMINIETE_z_towary_%1.TXT"},
        {"lista.txt.txt", 1, "POMINIETE_z_lista_%1.TXT"},
        {"TOWARY", 1, "POMINIETE_z_TOWARY_%1.TXT"},
        {"kontr.csv", 2, "POMINIECI_z_kontr_%1.TXT"},
    };
    for (const auto& p : przypadki) {
        Katalogi k;
        TQorAktual praca(nullptr, nullptr, k.obsluga, k.opcje);
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikZSeparatorem, p.rodzajRekordu,
                                                  k.Wejscie(QString::fromLatin1(p.wejscie))));
        EXPECT_EQ(praca.PodajPlikPominietych(), k.program.filePath(QString::fromLatin1(p.plik).arg(Data())));
        EXPECT_TRUE(QFileInfo::exists(praca.PodajPlikPominietych()));
        EXPECT_TRUE(k.obsluga.Pytania.isEmpty());
    }
}

// Each skipped record's line is the code page's text of the whole line, whatever characters its name holds:
// ASCII, letters of the page, characters it lacks, a control character, a NUL, a pair of UTF-16 halves.
TEST(PlikiPracy, SkippedRecordLinesInTheCodePageWhateverTheirCharacters)
{
    const QString nazwy[] = {
        u"Kowalski i syn"_s, u"Zażółć gęślą jaźń ŁÓDŹ"_s, u"Café © ˙ ˝ ž"_s, u"€uro Ω"_s,
        QString(u"a\u0081b\u009Fc"_s), QString(u"przed"_s + QChar(0) + u"po"_s), u"😀 uśmiech"_s, u"ʼ ̀"_s,
    };
    Katalogi k;
    QString sciezka;
    QByteArray oczekiwane;
    {
        TQorAktual praca(nullptr, nullptr, k.obsluga, k.opcje);
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 1, k.Wejscie("towary.txt")));
        sciezka = praca.PodajPlikPominietych();
        for (const QString& nazwa : nazwy) {
            praca.UstawBiezacegoKontrahenta(u"123"_s, nazwa);
            praca.ZapiszPominietegoKontrahenta(u"Kontrahent bez zmian"_s, true);
            oczekiwane += TKodowanieTekstu::Koduj(u"123 | "_s + nazwa + u" | Kontrahent bez zmian"_s,
                                                  TKodowanieTekstu::StronaWindows) +
                          "\r\n";
        }
    }
    EXPECT_EQ(CzytajBajty(sciezka), oczekiwane);
    EXPECT_TRUE(oczekiwane.contains("123 | Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 \xA3\xD3" "D\x8F | "));
    EXPECT_TRUE(oczekiwane.contains("123 | przed\r\n"));
}

TEST(PlikiPracy, SkippedRecordsAreWrittenCountedAndLogged)
{
    Katalogi k;
    QString sciezka;
    {
        TQorAktual praca(nullptr, nullptr, k.obsluga, k.opcje);
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 1, k.Wejscie("towary.txt")));
        sciezka = praca.PodajPlikPominietych();
        praca.UstawBiezacyTowar(QStringLiteral("590"), QStringLiteral("Żółw"));
        EXPECT_EQ(praca.ZapiszPominietyTowar(QStringLiteral("Brak kodu"), true), 0);
        praca.ZapiszPominietyTowar(QStringLiteral("Błąd w polu *Akcyza*"), false);
        EXPECT_EQ(praca.PodajLiczniki().PominieteTowary, 1);
        praca.UstawBiezacegoKontrahenta({}, QStringLiteral("Bez NIP"));
        praca.ZapiszPominietegoKontrahenta(QStringLiteral("Brak NIP"), true);
        EXPECT_EQ(praca.PodajLiczniki().PominieciKontrahenci, 1);

        // After a confirmed stop nothing more is written or counted.
        praca.UstawStan(TQorAktual::StanPrzerwij);
        k.obsluga.Odpowiedz = [](const QString&, const QString&, int) { return 6; };
        EXPECT_THROW(praca.SprawdzPrzerwanie(), EMException);
        praca.ZapiszPominietyTowar(QStringLiteral("po przerwaniu"), true);
        EXPECT_EQ(praca.PodajLiczniki().PominieteTowary, 1);
    }
    EXPECT_EQ(CzytajBajty(sciezka), "590 | \xAF\xF3\xB3w | Brak kodu\r\n"
                                    "590 | \xAF\xF3\xB3w | B\xB3\xB9"
                                    "d w polu *Akcyza*\r\n"
                                    " | Bez NIP | Brak NIP\r\n");
    EXPECT_TRUE(k.obsluga.Linie().contains(QStringLiteral("590 | Żółw | Brak kodu")));

    // A second import of the same file on the same day starts the file again.
    TQorAktual druga(nullptr, nullptr, k.obsluga, k.opcje);
    ASSERT_TRUE(druga.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 1, k.Wejscie("towary.txt")));
    EXPECT_EQ(CzytajBajty(sciezka), "");
}

TEST(PlikiPracy, UnwritableProgramFolderFallsBackWithOneMessage)
{
    QStandardPaths::setTestModeEnabled(true);
    Katalogi k;
    // A file where the folder should be: nothing can be created in it.
    const QString zajety = k.program.filePath(QStringLiteral("plik"));
    ZapiszBajty(zajety, "x");
    k.opcje.KatalogProgramu = zajety;
    TQorAktual praca(nullptr, nullptr, k.obsluga, k.opcje);
    ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2, k.Wejscie("kontr.txt")));
    ASSERT_EQ(k.obsluga.Pytania.size(), 1);
    EXPECT_TRUE(k.obsluga.Pytania[0].startsWith(
        QStringLiteral("UWAGA: Nie udało się utworzyć pliku POMINIECI.TXT na %1\nPlik zostanie utworzony na ")
            .arg(zajety)));
    const QString zapasowy = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(praca.PodajPlikPominietych(), QDir(zapasowy).filePath("POMINIECI_z_kontr_" + Data() + ".TXT"));
    praca.ZamknijPliki();
    QFile::remove(praca.PodajPlikPominietych());
    QStandardPaths::setTestModeEnabled(false);
}

TEST(PlikiPracy, OpenersReportMissingAndRefusedInputs)
{
    Katalogi k;
    {
        TQorAktual praca(nullptr, nullptr, k.obsluga, k.opcje);
        const QString brak = k.dane.filePath(QStringLiteral("brak.txt"));
        EXPECT_FALSE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikZSeparatorem, 1, brak));
        EXPECT_EQ(k.obsluga.Pytania.last(), QStringLiteral("UWAGA: Plik %1 nie istnieje").arg(brak));
        EXPECT_FALSE(praca.OtworzPodanyPlikImportu(
            TQorAktual::PlikDbf, 1, QStringLiteral(TRELVO_TEST_DATA "/zly_za_dlugi_rekord.dbf")));
        EXPECT_EQ(k.obsluga.Pytania.last(), QStringLiteral("UWAGA: Za długi rekord"));
        EXPECT_TRUE(praca.PodajPlikPominietych().isEmpty());
    }
    // Batch mode shows nothing: the messages go to the run log only.
    TObslugaTestowa wsadowa;
    TQorAktual praca(nullptr, nullptr, wsadowa, k.opcje);
    praca.UstawUkladImportu(1, {}, {}, true, {});
    EXPECT_FALSE(
        praca.OtworzPodanyPlikImportu(TQorAktual::PlikZSeparatorem, 1, QStringLiteral("/brak/x.txt")));
    EXPECT_TRUE(wsadowa.Pytania.isEmpty());
    EXPECT_EQ(wsadowa.Linie(), QStringList{QStringLiteral("Plik /brak/x.txt nie istnieje")});
}

TEST(PlikiPracy, InteractiveOpenAsksAgainForAMissingFile)
{
    Katalogi k;
    const QString jest = k.Wejscie(QStringLiteral("towary.txt"));
    k.obsluga.Pliki = QStringList{k.dane.filePath(QStringLiteral("nie_ma.txt")), jest};
    TQorAktual praca(nullptr, nullptr, k.obsluga, k.opcje);
    ASSERT_TRUE(praca.OtworzPlikImportuTowarow(TQorAktual::PlikZSeparatorem));
    EXPECT_EQ(praca.Opcje().NazwaPlikuImportuTow, jest);
    EXPECT_EQ(k.obsluga.Pytania.size(), 1);
    EXPECT_EQ(praca.PodajRodzajPliku(), TQorAktual::PlikZSeparatorem);
    // Cancelling the dialog gives up the run without a message.
    EXPECT_FALSE(praca.OtworzPlikImportuKontrahentow(TQorAktual::PlikZSeparatorem));
    EXPECT_EQ(k.obsluga.Pytania.size(), 1);
}

TEST(PlikiPracy, ExportReplacesAnExistingFile)
{
    Katalogi k;
    const QString wyjscie = k.Wejscie(QStringLiteral("TOWARY_E.txt"), "stara treść");
    k.obsluga.Pliki = QStringList{wyjscie};
    TQorAktual praca(nullptr, nullptr, k.obsluga, k.opcje);
    ASSERT_TRUE(praca.OtworzPlikEksportuTowarow());
    EXPECT_EQ(praca.Opcje().NazwaPlikuEksportuTow, wyjscie);
    EXPECT_EQ(CzytajBajty(wyjscie), "");
    EXPECT_TRUE(k.obsluga.Pytania.isEmpty());
}

// The main window's exports go into what they are given as the list window's do: a link, a pipe, another
// account's file or a second name of a file elsewhere is refused with the reason and left as it was, for each
// of the three exports; only a regular file of the user's own is replaced.
TEST(PlikiPracy, ExportRefusesWhatItMustNotReplace)
{
    Katalogi k;
    const QString cel = k.Wejscie(QStringLiteral("cel.txt"), "cel");
    TPlikiPodrzucone::Dowiazanie(k.dane.filePath(QStringLiteral("dowiazanie.txt")), cel);
    TPlikiPodrzucone::TwardeDowiazanie(k.dane.filePath(QStringLiteral("twarde.txt")), cel);
    const QString kolejka = k.dane.filePath(QStringLiteral("kolejka.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(kolejka).constData(), 0666), 0);
    const bool obcy = TPlikiPodrzucone::Obcy(k.dane.filePath(QStringLiteral("obcy.txt")), "obcy");
    const struct {
        const char* nazwa;
        const char* powod;
    } przypadki[] = {
        {"dowiazanie.txt", "jest dowiązaniem symbolicznym"},
        {"twarde.txt", "ma także inną nazwę (dowiązanie twarde)"},
        {"kolejka.txt", "nie jest zwykłym plikiem"},
        {"obcy.txt", "należy do innego użytkownika"},
    };
    using TOtwarcie = bool (TQorAktual::*)();
    for (const TOtwarcie otworz :
         {&TQorAktual::OtworzPlikEksportuTowarow, &TQorAktual::OtworzPlikEksportuKontrahentow,
          &TQorAktual::OtworzPlikEksportuAsortymentow}) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(p.nazwa);
            if (!obcy && QByteArrayView(p.nazwa) == "obcy.txt")
                continue;
            const QString plik = k.dane.filePath(QString::fromLatin1(p.nazwa));
            k.obsluga.Pytania.clear();
            k.obsluga.Pliki = QStringList{plik};
            TQorAktual praca(nullptr, nullptr, k.obsluga, k.opcje);
            EXPECT_FALSE((praca.*otworz)());
            ASSERT_EQ(k.obsluga.Pytania.size(), 1);
            EXPECT_TRUE(k.obsluga.Pytania[0].contains(QString::fromUtf8(p.powod)))
                << k.obsluga.Pytania[0].toStdString();
            EXPECT_TRUE(k.obsluga.Pytania[0].endsWith(QStringLiteral("Wskaż inny plik.")))
                << k.obsluga.Pytania[0].toStdString();
        }
        struct stat dane {
        };
        EXPECT_EQ(
            ::lstat(QFile::encodeName(k.dane.filePath(QStringLiteral("dowiazanie.txt"))).constData(), &dane),
            0);
        EXPECT_TRUE(S_ISLNK(dane.st_mode));
        EXPECT_EQ(::lstat(QFile::encodeName(kolejka).constData(), &dane), 0);
        EXPECT_TRUE(S_ISFIFO(dane.st_mode));
        EXPECT_EQ(CzytajBajty(cel), "cel");
        if (obcy) {
            EXPECT_EQ(CzytajBajty(k.dane.filePath(QStringLiteral("obcy.txt"))), "obcy");
        }
    }
}
