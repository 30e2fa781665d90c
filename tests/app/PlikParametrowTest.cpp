#include "app/PlikParametrow.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MFile.h"
#include "tests/support/DomUzytkownika.h"
#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

const QString Program = u"/opt/trelvo"_s;

TEST(PlikParametrow, LineIsTheNamePaddedTo35ThenTheValue)
{
    const QByteArray linia = TPlikParametrow::Linia(u"ParAktualTow"_s, u"1"_s);
    EXPECT_EQ(linia, QByteArray("ParAktualTow") + QByteArray(23, ' ') + "1");
    EXPECT_EQ(linia.size(), 36);
    // A name of 35 characters or more is not padded; file names lose their folder, whichever separator.
    EXPECT_EQ(TPlikParametrow::Linia(u"N"_s.repeated(36), u"x"_s), QByteArray(36, 'N') + "x");
    EXPECT_EQ(TPlikParametrow::Linia(u"ParNazwaPlikuImportuTow"_s, u"C:\\dane\\TOWARY_I.txt"_s).mid(35),
              "TOWARY_I.txt");
    EXPECT_EQ(TPlikParametrow::Linia(u"ParNazwaPlikuKonfiguracji"_s, u"/home/u/Trelvo.cfg"_s).mid(35),
              "Trelvo.cfg");
    // The file is in the ANSI code page.
    EXPECT_EQ(TPlikParametrow::Linia(u"ParOpisVAT0"_s, u"23ł"_s).right(3), QByteArray("23\xB3"));
}

TEST(PlikParametrow, ReadsNameAndValueByColumns)
{
    struct Przypadek {
        QString linia;
        bool czytana;
        QString nazwa;
        QString wartosc;
    } przypadki[] = {
        {u"ParAktualTow"_s.leftJustified(35) + u"1"_s, true, u"ParAktualTow"_s, u"1"_s},
        // Exactly 35 characters: an empty value; 34: passed over.
        {u"ParKodyKrotkie"_s.leftJustified(35), true, u"ParKodyKrotkie"_s, QString()},
        {u"ParKodyKrotkie"_s.leftJustified(34), false, {}, {}},
        // Written by hand: the value starts in column 31 without padding to 35.
        {u"ParSeparatorTow"_s.leftJustified(30) + u"spac;x"_s, true, u"ParSeparatorTow"_s, u"spac;x"_s},
        // Tabs and spaces around both are dropped.
        {u"\tParFormatCen"_s.leftJustified(30) + u"\t 1 \t   "_s, true, u"ParFormatCen"_s, u"1"_s},
        // A name longer than 30 characters comes back cut, its tail in the value.
        {u"ParDodajKontrBezNIPuJesliInnyAdres"_s.leftJustified(35) + u"0"_s, true,
         u"ParDodajKontrBezNIPuJesliInnyA"_s, u"dres 0"_s},
        // Values stop at column 130.
        {u"ParPoleTow0"_s.leftJustified(30) + u"a"_s.repeated(120), true, u"ParPoleTow0"_s,
         u"a"_s.repeated(100)},
        // File names always point into the program's folder.
        {u"ParNazwaPlikuImportuTow"_s.leftJustified(35) + u"C:\\stare\\TOWARY_I.txt"_s, true,
         u"ParNazwaPlikuImportuTow"_s, Program + u"/TOWARY_I.txt"_s},
        {u"ParNazwaPlikuKonfiguracji"_s.leftJustified(35) + u"inny/Trelvo.cfg"_s, true,
         u"ParNazwaPlikuKonfiguracji"_s, Program + u"/Trelvo.cfg"_s},
        // No file name at all stays none: the folder alone, not a file named after it.
        {u"ParNazwaPlikuImportuTow"_s.leftJustified(35), true, u"ParNazwaPlikuImportuTow"_s, Program + u"/"_s},
    };
    for (const Przypadek& p : przypadki) {
        QString nazwa;
        QString wartosc;
        ASSERT_EQ(TPlikParametrow::RozbierzLinie(p.linia, Program, nazwa, wartosc), p.czytana)
            << p.linia.toStdString();
        if (!p.czytana)
            continue;
        EXPECT_EQ(nazwa, p.nazwa);
        EXPECT_EQ(wartosc, p.wartosc);
        // What is read is written and read back as the same value, where it fits after the padded name.
        if (wartosc.size() > 130 - TPlikParametrow::SzerokoscNazwy)
            continue;
        QString znowuNazwa;
        QString znowuWartosc;
        ASSERT_TRUE(TPlikParametrow::RozbierzLinie(QString::fromLatin1(TPlikParametrow::Linia(nazwa, wartosc)),
                                                   Program, znowuNazwa, znowuWartosc));
        EXPECT_EQ(znowuNazwa, nazwa);
        EXPECT_EQ(znowuWartosc, wartosc) << p.linia.toStdString();
    }
}

TEST(PlikParametrow, FailedWriteRaisesAndLeavesNoFile)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(u"brak/Trelvo.cfg"_s);
    TMConfig opcje;
    opcje.AddParam(u"ParAktualTow"_s, u"1"_s);
    EXPECT_THROW(TPlikParametrow::Zapisz(sciezka, opcje), EMException);
    EXPECT_FALSE(QFileInfo::exists(sciezka));
}

// A parameter file named in the user's data folder, whose folder is a link to another account's: nothing is
// written there, and the save says why.
TEST(PlikParametrow, NothingIsWrittenThroughALinkInTheUsersFolders)
{
    TDomUzytkownika dom;
    if (!dom.ObcyInnegoKonta())
        GTEST_SKIP() << "only root can give a folder to another account";
    const QString katalog = dom.Dom() + u"/.local/share/Trelvo"_s;
    ASSERT_TRUE(dom.Dowiazanie(dom.Obcy(), katalog));
    TMConfig opcje;
    opcje.AddParam(u"ParAktualTow"_s, u"1"_s);
    try {
        TPlikParametrow::Zapisz(katalog + u"/Trelvo.cfg"_s, opcje);
        ADD_FAILURE() << "the file was written through a link";
    } catch (const EMException& e) {
        EXPECT_TRUE(e.MacMessage().contains(u"jest dowiązaniem symbolicznym"_s)) << e.MacMessage().toStdString();
    }
    EXPECT_TRUE(QDir(dom.Obcy()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(PlikParametrow, FileRoundTripKeepsOrderRepeatsAndUnknownNames)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(u"Trelvo.cfg"_s);
    TMConfig zapisane;
    zapisane.AddParam(u"ParAktualTow"_s, u"1"_s);
    zapisane.AddParam(u"ParOpisVAT0"_s, u"23 stawka ł"_s);
    zapisane.AddParam(u"NieznanaNazwa"_s, u"x"_s);
    zapisane.AddParam(u"ParAktualTow"_s, u"0"_s);
    zapisane.AddParam(u"ParNazwaPlikuEksportuKontr"_s, u"/gdzies/KONTR_E.txt"_s);
    TPlikParametrow::Zapisz(sciezka, zapisane);
    QFile surowy(sciezka);
    ASSERT_TRUE(surowy.open(QIODevice::ReadOnly));
    const QByteArray tresc = surowy.readAll();
    EXPECT_TRUE(tresc.endsWith("\r\n"));
    // A short line in the middle is passed over.
    surowy.close();
    ASSERT_TRUE(surowy.open(QIODevice::Append));
    surowy.write("krotka\r\n");
    surowy.close();

    TMFile plik;
    plik.SetPath(sciezka);
    plik.Open();
    TMConfig wczytane;
    TPlikParametrow::Wczytaj(plik, wczytane, Program);
    ASSERT_EQ(wczytane.GetParams().GetCount(), 5);
    const QStringList oczekiwane = {u"ParAktualTow=1"_s, u"ParOpisVAT0=23 stawka ł"_s, u"NieznanaNazwa=x"_s,
                                    u"ParAktualTow=0"_s,
                                    u"ParNazwaPlikuEksportuKontr="_s + Program + u"/KONTR_E.txt"_s};
    for (int i = 0; i < 5; ++i) {
        const TMCfgParam* p = wczytane.GetParams().GetItem(i);
        EXPECT_EQ(p->GetName() + u'=' + p->GetValue(), oczekiwane.at(i));
    }
}

} // namespace
