// The schedule entry window's print-out, with the print module's preview faked by one that builds the
// framework's document: the shipped band template printed to PDF, and a template of the test's own that
// shows the line records alternating, the variables replaced and the page counter.

#include "exchange/WydrukZPodgladem.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintPage.h"
#include "platform/korvel/MPrintProject.h"
#include "platform/korvel/MPrinter.h"
#include "platform/korvel/Ustawienia.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace DrukHarmWpisuTest_detail
{

// The print framework's document as the print module hands it to a print-out's bands.
class TDokumentTestowy : public TDokumentWydruku
{
public:
    explicit TDokumentTestowy(TMPrintDocument& d) : D(d) {}
    bool CzyPasmaDopasowane() const override { return true; }
    int PodajSzerokosc() const override { return D.GetPageWidth(); }
    void DodajRekord(const TPasmoWydruku&) override {}
    TMPrintDocument* DokumentRamowy() override { return &D; }
    TMPrintDocument& D;
};

class DrukWpisu : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        UstawWydrukZPodgladem([this](TDmQORWDWykazy&, const TZlecenieWydruku& z) {
            Zlecenie = z;
            Dokument = std::make_unique<TMPrintDocument>(1900, 2770, false);
            TDokumentTestowy d(*Dokument);
            z.Pasma(d, nullptr);
        });
    }
    void TearDown() override
    {
        UstawWydrukZPodgladem({});
        Ustawienia::Instalacji()->remove(u"Instalacja/Binaria"_s);
        HarmWpisTest::TearDown();
    }
    std::unique_ptr<TFmQORFormularzHarmWpisu> Okno(TDmQORHarmWpis& wpis)
    {
        auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, &wpis);
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    // The records of a band over all pages, each as its placed fields' texts joined by "|".
    QStringList Teksty(const QString& pasmo, bool rekordy) const
    {
        QStringList wynik;
        for (int s = 0; s < Dokument->GetPageCount(); ++s)
            for (const TMPlacedRecord& r : Dokument->Page(s).Items())
                if (r.BandName == pasmo && (r.RecordIndex >= 0) == rekordy) {
                    QStringList pola;
                    for (const TMPlacedField& p : r.Fields)
                        pola << p.Name + u'=' + p.Lines.join(u' ');
                    wynik << pola.join(u'|');
                }
        return wynik;
    }

    TZlecenieWydruku Zlecenie;
    std::unique_ptr<TMPrintDocument> Dokument;
};

TEST_P(DrukWpisu, SzablonProgramuDoPdf)
{
    // The template installed with the program, found in "Dokumenty" under the binaries folder.
    Ustawienia::Instalacji()->setValue(u"Instalacja/Binaria"_s,
                                       QStringLiteral(TRELVO_TEST_DATA "/../../pricing/ui"));
    const int a = Towar(u"Kawa ziarnista"_s), b = Towar(u"Herbata zielona"_s);
    auto wpis = Wpis();
    wpis->UstawTyp(1);
    wpis->UstawNazwe(u"Wiosenna promocja"_s);
    wpis->UstawWaznyOd(TDateTime::Today() + 2 + TDateTime::EncodeTime(8, 5, 0).Value());
    wpis->UstawWaznyDo(TDateTime::Today() + 9 + TDateTime::EncodeTime(20, 0, 0).Value());
    wpis->DodajTowar(a, -1);
    wpis->DodajTowar(b, -1);
    wpis->UstawCene(a, 1, Currency::FromDouble(8.13));
    auto okno = Okno(*wpis);
    okno->CbZakupu->setChecked(true);
    okno->ZmianaKontrolki(okno->CbZakupu);
    ASSERT_EQ(okno->PodajZakresCen(), 2);
    okno->Drukuj();
    ASSERT_TRUE(Dokument);
    EXPECT_EQ(Zlecenie.Tytul, u"Harmonogram zmian cen"_s);
    EXPECT_EQ(Zlecenie.Nazwa, u"HZC"_s);
    EXPECT_EQ(Zlecenie.Kopie, 1);
    EXPECT_EQ(Dokument->GetPageCount(), 1);

    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(u"hzc.pdf"_s);
    TMPrinter::WritePdf(*Dokument, pdf, Zlecenie.Tytul, false);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    QString tekst;
    if (!pdftotext.isEmpty()) {
        QProcess p;
        p.start(pdftotext, {u"-layout"_s, pdf, u"-"_s});
        ASSERT_TRUE(p.waitForFinished(30000));
        tekst = QString::fromUtf8(p.readAllStandardOutput());
    } else {
        for (int s = 0; s < Dokument->GetPageCount(); ++s)
            for (const TMPlacedRecord& r : Dokument->Page(s).Items())
                for (const TMPlacedField& f : r.Fields)
                    tekst += f.Lines.join(u' ') + u'\n';
    }
    // The text extraction collapses runs of blanks.
    for (const char* oczekiwany :
         {"Kawa ziarnista .*10,00", "Herbata zielona", "Wiosenna promocja", "Okres promocji cen zak\\.:",
          "Okres promocji cen sp\\.:", "\\(promocja\\) +ZAKUPU +SPRZEDAŻY", "Tel\\.: ", "1 */ *1"})
        EXPECT_TRUE(tekst.contains(QRegularExpression(QString::fromUtf8(oczekiwany)))) << oczekiwany << "\n"
                                                                                       << tekst.toStdString();
}

TEST_P(DrukWpisu, LinieZmienneIStopka)
{
    QTemporaryDir katalog;
    QDir(katalog.path()).mkpath(u"Dokumenty"_s);
    Ustawienia::Instalacji()->setValue(u"Instalacja/Binaria"_s, katalog.path());
    // A template of the test's own: each record row a page fifth high, the variables in odd company.
    TMPrintProject projekt;
    projekt.SetPath(katalog.filePath(u"Dokumenty/HarmZmC.m5p"_s));
    TMPrintBand naglowek(u"BNaglowek"_s), opis(u"BOpis"_s), linia(u"BLinia"_s), stopka(u"BStopka"_s);
    for (TMPrintBand* b : {&naglowek, &opis, &stopka}) {
        b->AddColumn(u"K"_s, 1000);
        b->AddRow(u"W"_s, 40);
    }
    naglowek.AddField(u"Nazwa"_s, u"K"_s, u"W"_s);
    opis.AddField(u"RodzajWpisu"_s, u"K"_s, u"W"_s);
    stopka.AddField(u"Strona"_s, u"K"_s, u"W"_s);
    linia.AddColumn(u"K"_s, 1000);
    linia.AddRow(u"_N_Naglowek1"_s, 40);
    linia.AddField(u"Tytul"_s, u"K"_s, u"_N_Naglowek1"_s).Text = u"Towar"_s;
    for (const char* w : {"_1_Rekord", "_2_Rekord"}) {
        const QString n = QString::fromLatin1(w);
        linia.AddRow(n, 500);
        linia.AddField(u"P"_s + n, u"K"_s, n).Text = n + u":%%LP %NazwaTowaru %CZakup %Nieznana %PPromCDet"_s;
    }
    linia.AddRow(u"_B_BrakRekordow"_s, 40);
    linia.AddField(u"Brak"_s, u"K"_s, u"_B_BrakRekordow"_s).Text = u"Brak"_s;
    for (TMPrintBand* b : {&naglowek, &opis, &linia, &stopka})
        projekt.WriteBand(*b);

    auto wpis = Wpis();
    wpis->UstawTyp(0);
    wpis->UstawWaznyOd(TDateTime::Today() + 2);
    std::vector<int> towary;
    for (int i = 0; i < 22; ++i) {
        towary.push_back(Towar(u"T%1"_s.arg(i, 2, 10, QLatin1Char('0'))));
        wpis->DodajTowar(towary.back(), -1);
    }
    auto okno = Okno(*wpis);
    // A new purchase price for the first goods item only.
    okno->CbZakupu->setChecked(true);
    okno->ZmianaKontrolki(okno->CbZakupu);
    okno->PodajWpisZakupu().DodajTowar(towary[0], -1);
    okno->PodajWpisZakupu().UstawCene(towary[0], 1, Currency::FromDouble(4.5));
    okno->Drukuj();
    ASSERT_TRUE(Dokument);
    ASSERT_EQ(Dokument->GetPageCount(), 5);
    const QStringList linie = Teksty(u"BLinia"_s, true);
    ASSERT_EQ(linie.size(), 22);
    // The grid's texts in edit form: a new purchase price only where the purchase entry has a line, the
    // regular retail price before the promotion on every line; the caption row heads each page's first record
    // only, and the no-records row never prints.
    EXPECT_EQ(linie[0].toStdString(), "Tytul=Towar|P_1_Rekord=_1_Rekord:%1 T00 4,50up %Nieznana 12,30");
    EXPECT_EQ(linie[1].toStdString(), "P_2_Rekord=_2_Rekord:%2 T01 up %Nieznana 12,30");
    EXPECT_EQ(linie[2].toStdString(), "P_1_Rekord=_1_Rekord:%3 T02 up %Nieznana 12,30");
    int naglowkow = 0;
    for (const QString& l : linie)
        naglowkow += l.startsWith(u"Tytul="_s);
    EXPECT_EQ(naglowkow, 5);
    EXPECT_EQ(Teksty(u"BNaglowek"_s, false).size(), 1);
    EXPECT_EQ(Teksty(u"BOpis"_s, false),
              QStringList{u"RodzajWpisu="_s + okno->CbTyp->currentText() + u" ZAKUPU  SPRZEDAŻY "_s});
    EXPECT_EQ(Teksty(u"BStopka"_s, false),
              (QStringList{u"Strona=1 / 5"_s, u"Strona=2 / 5"_s, u"Strona=3 / 5"_s, u"Strona=4 / 5"_s,
                           u"Strona=5 / 5"_s}));

    // A template without one of the bands stops the print before the preview; the window stays usable.
    projekt.DeleteBand(u"BOpis"_s);
    Dokument.reset();
    EXPECT_ANY_THROW(okno->Drukuj());
    EXPECT_FALSE(Dokument);
}

TEST_P(DrukWpisu, OpisWpisuCyklicznego)
{
    Ustawienia::Instalacji()->setValue(u"Instalacja/Binaria"_s,
                                       QStringLiteral(TRELVO_TEST_DATA "/../../pricing/ui"));
    auto wpis = Wpis();
    wpis->UstawTyp(5);
    wpis->UstawNazwe(u"Szczęśliwe godziny"_s);
    ASSERT_TRUE(wpis->DodajCykl(600, 720));
    ASSERT_TRUE(wpis->DodajCykl(2040, 2100));
    auto okno = Okno(*wpis);
    okno->Drukuj();
    ASSERT_TRUE(Dokument);
    // No goods: no line record, the page still has its header and description.
    EXPECT_TRUE(Teksty(u"BLinia"_s, true).isEmpty());
    const QStringList opis = Teksty(u"BOpis"_s, false);
    ASSERT_EQ(opis.size(), 1);
    // Only the rows of a cyclic entry print: its validity and its cycles, not the one-off or promotion dates.
    EXPECT_TRUE(opis[0].contains(u"RodzajWpisu=CYKLICZNA PROMOCJA SPRZEDAŻY|"_s)) << opis[0].toStdString();
    EXPECT_TRUE(opis[0].contains(u"Cykle=PN 10:00 - PN 12:00, WT 10:00 - WT 11:00"_s))
        << opis[0].toStdString();
    EXPECT_TRUE(opis[0].contains(u"CyklOkresOd="_s));
    for (const char* pole : {"DataICzas=", "PromocjaOd=", "PromocjaOd2="})
        EXPECT_FALSE(opis[0].contains(QLatin1String(pole))) << pole;
}

TRELVO_NA_OBU_SILNIKACH(DrukWpisu);

} // namespace DrukHarmWpisuTest_detail
