// A schedule entry exported to a workbook and read back: the sheet named by the price range, the header
// block from B2, and the grid's visible columns in their screen order with the caption on row 8 and the
// first goods on row 9 for a one-off change; the file opened through the export's opening.

#include "exchange/Skoroszyt.h"
#include "exchange/ui/OtwarcieEksportu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace EksportXlsHarmWpisuTest_detail
{

// Each test points the export at its own folder and replaces the opener, keeping the old one in
// Poprzednie; TearDown puts both right, because the opener and the installation settings outlive a
// single test.
class EksportXls : public HarmWpisTest
{
protected:
    void TearDown() override
    {
        OtwarcieEksportu::Ustaw(Poprzednie);
        // Removing the group name drops every key under it, so the folder and the export action go
        // together.
        Ustawienia::Instalacji()->remove(u"XLS"_s);
        HarmWpisTest::TearDown();
    }
    // Reads from the first sheet; rows and columns count from 1, so B2 is (2, 2).
    static QString Komorka(const TSkoroszyt& s, int w, int k) { return s.Wartosc(1, w, k).ToString(); }

    QTemporaryDir Katalog;
    OtwarcieEksportu::TOtwarcie Poprzednie;
};

TEST_P(EksportXls, NaglowekISiatkaWKolejnosciEkranu)
{
    Ustawienia::Instalacji()->setValue(u"XLS/KatalogEksp"_s, Katalog.path());
    QStringList otwarte;
    // Stands in for the system's opener: it notes the path and returns true, as if a program had
    // taken the file.
    Poprzednie = OtwarcieEksportu::Ustaw([&](const QString& plik) {
        otwarte << plik;
        return true;
    });
    const int a = Towar(u"Kawa"_s, 2300, 10), b = Towar(u"Herbata"_s, 2300, 4);
    auto wpis = Wpis();
    wpis->UstawTyp(0);
    wpis->UstawNazwe(u"Wiosna"_s);
    wpis->UstawWaznyOd(TDateTime::Today() + 2 + TDateTime::EncodeTime(8, 5, 0).Value());
    wpis->DodajTowar(a, -1);
    wpis->DodajTowar(b, -1);
    wpis->UstawCene(a, 1, Currency::FromDouble(9));
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    // "Nazwa" moved in front of "Lp": the workbook follows the screen.
    TMSections& sekcje = okno->HdCeny->GetSections();
    // Only the header's section order changes; the expected columns below, "Nazwa" in B and "Lp"
    // in C, come from this move.
    sekcje.Move(sekcje.IndexOf(sekcje.Find(u"Nazwa"_s)), 0);
    const QString plik = okno->EksportXls();
    ASSERT_FALSE(plik.isEmpty());
    // The list has exactly one entry, so the workbook was opened once and under the path the
    // export returned.
    EXPECT_EQ(otwarte, QStringList{plik});

    TSkoroszyt s;
    s.Otworz(plik);
    EXPECT_EQ(s.NazwaArkusza(1), u"HZC Sprzedaży"_s);
    EXPECT_EQ(Komorka(s, 2, 2), okno->PanStatus->text());
    EXPECT_EQ(Komorka(s, 3, 2), u"Nazwa:"_s);
    EXPECT_EQ(Komorka(s, 3, 3), u"Wiosna"_s);
    EXPECT_EQ(Komorka(s, 4, 3), okno->CbTyp->currentText());
    EXPECT_EQ(Komorka(s, 4, 6), u"NIE"_s);
    EXPECT_EQ(Komorka(s, 4, 8), u"TAK"_s);
    EXPECT_EQ(Komorka(s, 5, 2), u"Data i czas zmiany:"_s);
    // An empty row 7 parts the header block from the captions in row 8.
    EXPECT_TRUE(Komorka(s, 7, 2).isEmpty());
    EXPECT_EQ(Komorka(s, 8, 2), u"Nazwa"_s);
    EXPECT_EQ(Komorka(s, 8, 3), u"Lp"_s);
    EXPECT_EQ(Komorka(s, 9, 2), u"Kawa"_s);
    EXPECT_EQ(Komorka(s, 9, 3), u"1"_s);
    EXPECT_EQ(Komorka(s, 10, 2), u"Herbata"_s);
    // The position counts visible columns from 0 while the grid starts in column B, hence 2 + det;
    // the check below stops the test if the column is not on screen.
    const int det = okno->HdCeny->GetVisiblePosition(sekcje.IndexOf(sekcje.Find(u"CenaDet"_s)));
    ASSERT_GE(det, 0);
    EXPECT_EQ(Komorka(s, 8, 2 + det), sekcje.Find(u"CenaDet"_s)->GetTitle());
    EXPECT_FALSE(Komorka(s, 9, 2 + det).isEmpty());
    // Captions in row 8 and two goods in rows 9 and 10 make 10 the last row, so nothing follows
    // the grid.
    EXPECT_EQ(s.IleWierszy(1), 10);
}

// The grid's cells reach the workbook as the texts the grid shows, numbers among them: a price shown
// "1 234,50" is that text, the row number its text, a rate "23 %" as shown; the header's period stays a
// date-time.
TEST_P(EksportXls, KomorkiSiatkiJakoTekstyEkranu)
{
    Ustawienia::Instalacji()->setValue(u"XLS/KatalogEksp"_s, Katalog.path());
    Poprzednie = OtwarcieEksportu::Ustaw([](const QString&) { return true; });
    FWykazy->PodajParametr(0)->SetValue(u"0"_s);
    // The second item's rate of -1 is what the grid is expected to show as "ZW", and the first
    // item's 2300 as "23 %".
    const int a = Towar(u"Kawa"_s, 2300, 12345.67, 6), b = Towar(u"Sól"_s, -1, 4);
    Baza().ExecSQL(u"insert into Magazyn (MagId, Nazwa) values (1, 'A')"_s);
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag) values (1, :T, 1.235)"_s, {{u"T"_s, a}});
    auto wpis = Wpis();
    wpis->UstawTyp(0);
    wpis->UstawWaznyOd(TDateTime::Today() + 2);
    wpis->DodajTowar(a, -1);
    wpis->DodajTowar(b, -1);
    wpis->UstawCene(a, 1, Currency::FromDouble(1234.5));
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    // The expected texts are net prices; in a gross window the entered 1234.5 would not read "1
    // 234,50".
    ASSERT_FALSE(okno->CenySpBrutto);
    TMSections& sekcje = okno->HdCeny->GetSections();
    // Only visible columns are exported, so these two have to be switched on before the export for
    // their cells to exist.
    sekcje.Find(u"Stawka"_s)->SetVisible(true);
    sekcje.Find(u"Ilosc"_s)->SetVisible(true);
    TSkoroszyt s;
    s.Otworz(okno->EksportXls());
    // Looks the position up at each call, so it follows the columns as they stand after the two
    // above were shown.
    const auto kolumna = [&](const char* nazwa) {
        return 2 + okno->HdCeny->GetVisiblePosition(sekcje.IndexOf(sekcje.Find(QString::fromLatin1(nazwa))));
    };
    const struct {
        const char* Kolumna;
        int Wiersz;
        QString Wartosc;
    } przypadki[] = {
        {"Lp", 9, u"1"_s},
        {"Lp", 10, u"2"_s},
        {"CenaDet", 9, u"1 234,50"_s},
        {"AktDet", 9, u"12 345,67"_s},
        {"AktZak", 10, u"6,00"_s},
        {"Stawka", 9, u"23 %"_s},
        {"Stawka", 10, u"ZW"_s},
        {"Ilosc", 9, u"1,235"_s},
        {"Nazwa", 9, u"Kawa"_s},
    };
    // Indexed by sheet row minus 9: row 9 is the first item, row 10 the second.
    const int towary[] = {a, b};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Kolumna) + " " + std::to_string(p.Wiersz));
        QString format;
        const TWartoscKomorki w = s.Wartosc(1, p.Wiersz, kolumna(p.Kolumna), format);
        // The kind is checked apart from the content, since a numeric cell could turn into a
        // similar text.
        EXPECT_EQ(w.Rodzaj, TWartoscKomorki::Tekst);
        EXPECT_EQ(w.ToString().toStdString(), p.Wartosc.toStdString());
        // TekstKolumny is asked by column and goods item, with no row passed, so the row number is
        // compared with the table alone.
        if (QString::fromLatin1(p.Kolumna) != u"Lp"_s) {
            EXPECT_EQ(w.ToString(), okno->TekstKolumny(QString::fromLatin1(p.Kolumna), towary[p.Wiersz - 9], true));
        }
    }
}

// The workbook goes to xdg-open, which ends with a code of its own where no program takes its kind: the
// window then says so and where the file is, as it does for a workbook the settings save only.
TEST_P(EksportXls, TheWindowTellsWhereTheWorkbookWentWhereNoProgramShowsIt)
{
    Ustawienia::Instalacji()->setValue(u"XLS/KatalogEksp"_s, Katalog.path());
    // The real opener is used here, unlike in the tests above, so that its handling of the exit
    // code is covered too.
    Poprzednie = OtwarcieEksportu::Ustaw(&OtwarcieEksportu::OtworzWProgramieSystemu);
    QTemporaryDir programy;
    const QByteArray sciezka = qgetenv("PATH");
    // The temporary folder goes in front so its xdg-open is found first; the old PATH stays behind
    // it because the script still needs dirname.
    qputenv("PATH", QFile::encodeName(programy.path()) + ':' + sciezka);
    QStringList pudelka;
    // The handler refers to a local list, so the previous one is kept and put back before the test
    // ends.
    const auto odpowiedz = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int) {
        pudelka << tytul + u'|' + tekst;
        return 1;
    });
    const int towar = Towar(u"Kawa"_s, 2300, 10);
    auto wpis = Wpis();
    wpis->UstawTyp(0);
    wpis->UstawWaznyOd(TDateTime::Today() + 2);
    wpis->DodajTowar(towar, -1);
    auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, wpis.get());
    okno->DostosujWszystkieKontrolki();
    const struct {
        const char* Opis;
        int Akcja, KodXdgOpen;
        QString Tytul, Poczatek;
        bool Otwierany;
        bool Zapisywany = true;
    } przypadki[] = {
        {"no program for the kind", 2, 3, u"Otwarcie pliku"_s,
         u"Nie znaleziono programu, który otworzyłby zapisany plik:\r\n"_s, true},
        {"a program took it", 0, 0, {}, {}, true},
        {"saved only", 1, 0, u"Eksport XLS"_s, u"Zapisano plik:\r\n"_s, false},
        // No action of the settings' list: nothing saved, nothing opened, as the other exports do.
        {"a stored action outside the three", 7, 0, {}, {}, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The script is rewritten for each row because the exit code is part of its text. It
        // appends its first argument to "otwarte" beside itself, so a second launch would add a
        // line and fail the comparison below.
        QFile skrypt(programy.filePath(u"xdg-open"_s));
        ASSERT_TRUE(skrypt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        skrypt.write(QByteArray("#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/otwarte\"\nexit ") +
                     QByteArray::number(p.KodXdgOpen) + '\n');
        skrypt.close();
        // Without the execute permission the script could not be started as a program.
        skrypt.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The log of the previous row must go, as a missing file is what stands for "not
        // launched".
        QFile::remove(programy.filePath(u"otwarte"_s));
        Ustawienia::Instalacji()->setValue(u"XLS/AkcjaEksportu"_s, p.Akcja);
        pudelka.clear();
        // Earlier rows leave their workbooks in the folder, so "nothing saved" is shown by an
        // unchanged listing, not an empty one.
        const QStringList przed = QDir(Katalog.path()).entryList(QDir::Files);
        const QString plik = okno->EksportXls();
        if (!p.Zapisywany) {
            EXPECT_TRUE(plik.isEmpty()) << plik.toStdString();
            EXPECT_EQ(QDir(Katalog.path()).entryList(QDir::Files), przed);
        } else {
            ASSERT_TRUE(QFile::exists(plik));
        }
        // A log that cannot be opened counts as an empty text, matching rows that expect no
        // launch; trimming removes the line end echo adds.
        QFile otwarte(programy.filePath(u"otwarte"_s));
        EXPECT_EQ(otwarte.open(QIODevice::ReadOnly) ? QString::fromUtf8(otwarte.readAll()).trimmed()
                                                    : QString(),
                  p.Otwierany ? plik : QString());
        if (p.Tytul.isEmpty())
            EXPECT_TRUE(pudelka.isEmpty()) << pudelka.join(u'\n').toStdString();
        else
            EXPECT_EQ(pudelka, QStringList{p.Tytul + u'|' + p.Poczatek + plik});
    }
    TxTools::UstawObslugeMsgBox(odpowiedz);
    // PATH belongs to the whole process, and the script's folder disappears with this test.
    qputenv("PATH", sciezka);
}

TRELVO_NA_OBU_SILNIKACH(EksportXls);

} // namespace EksportXlsHarmWpisuTest_detail
