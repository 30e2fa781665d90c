/*
 * Tests the settings window of the dynamic printout: its band previews, saving and restoring
 * settings, a failed save, and the reading of typed numbers, the last together with the date range
 * window. Values are put into the controls and passed on with ZmianaKontrolki, and the outcome is
 * read from the window or afresh from the user's settings. For the previews the print function is
 * replaced by one that records the band it is given. The stored section is removed before each
 * test, so each starts from the defaults.
 */
#include "dialogs/UstawieniaWydrukuDynamicznego.h"
#include "dialogs/ui/FmQORZakresDat.h"
#include "dialogs/ui/FmQorKonfWydrukDynamiczny.h"
#include "documents/QORZakresListyDokumentow.h"
#include "exchange/WydrukZPodgladem.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintPage.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/UstawieniaUzytkownikaBezZapisu.h"

#include <QComboBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

namespace
{

using namespace OknaTestowe;
using namespace Qt::StringLiterals;

class WydrukDynamicznyOkno : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        // The user's settings folder outlives one engine's run.
        Ustawienia::Uzytkownika()->remove(u"WydrukDynamiczny"_s);
    }
    // Reads the stored settings into a new object. The key is set before reading, and the defaults
    // are filled in first, so a value that was not stored comes back as its default, such as 52
    // for the text row height.
    static TUstawieniaWydrukuDynamicznego Zapisane()
    {
        TUstawieniaWydrukuDynamicznego u;
        u.Klucz = TUstawieniaWydrukuDynamicznego::PodajKlucz(u"Zestawienie"_s, 1);
        u.UstawDomyslne();
        u.WczytajZRejestru();
        return u;
    }
};

TRELVO_NA_OBU_SILNIKACH(WydrukDynamicznyOkno);

// What the print preview received for one band preview.
struct TPodglad {
    QString Czcionka;
    double Rozmiar = 0;
    bool Pogrubienie = false;
    int Wysokosc = 0;
    QString Lp;
    // Measured from the band's top left corner, not the page's, and left as a null rectangle when
    // the band has no such field. In the text preview it is 262 wide and 66 high: the 60 of the
    // row plus a frame row of 3 above and below.
    QRect RamkaLinii{};
};

// Takes the place of the real print target and keeps the page in D, where the test can look at the
// band placed on it. The width comes from D too, so the two cannot disagree.
class TDokumentPodgladu : public TDokumentWydruku
{
public:
    bool CzyPasmaDopasowane() const override { return true; }
    int PodajSzerokosc() const override { return D.GetPageWidth(); }
    // Single records are dropped, since the preview places its band through the document returned
    // by DokumentRamowy.
    void DodajRekord(const TPasmoWydruku&) override {}
    TMPrintDocument* DokumentRamowy() override { return &D; }
    TMPrintDocument D{1900, 2770, false};
};

TEST_P(WydrukDynamicznyOkno, EachBandPreviewPrintsTheSampleBandWithItsTabsCurrentSettings)
{
    std::vector<TPodglad> podglady;
    // Filled in by the window's lambda before it clicks a preview, so it is set by the time the
    // print function below uses it.
    TFmQorKonfWydrukDynamiczny* okno = nullptr;
    // Runs once per preview click. The document is local to the call, so everything needed is
    // copied into podglady before it goes away.
    UstawWydrukZPodgladem([&](TDmQORWDWykazy&, const TZlecenieWydruku& z) {
        TDokumentPodgladu d;
        z.Pasma(d, nullptr);
        // A failed ASSERT leaves only this lambda, not the test. The preview is then missing from
        // podglady, which the size check further down catches.
        ASSERT_EQ(d.D.GetPageCount(), 1);
        ASSERT_EQ(d.D.Page(0).Items().size(), 1u);
        const TMPlacedRecord& r = d.D.Page(0).Items().front();
        EXPECT_EQ(r.BandName, u"BLiniaRap"_s);
        // The style is read from the window's band while the preview runs, so it shows the
        // settings of the tab whose button was clicked.
        const TMPrintStyle* styl = okno->BLiniaRap.FindStyle(u"Arial8K"_s);
        podglady.push_back({styl->FontName, styl->FontSize, styl->Bold, r.Rect.height(), r.Text(u"Lp"_s)});
        if (const TMPlacedField* f = r.Field(u"Ramka3"_s))
            podglady.back().RamkaLinii = f->Rect.translated(-r.Rect.topLeft());
    });
    // Puts the print function back even when an ASSERT ends the test early. The replacement refers
    // to local variables and must not outlive them.
    struct TSprzatanie {
        ~TSprzatanie() { UstawWydrukZPodgladem({}); }
    } sprzatanie;

    PodczasOkna<TFmQorKonfWydrukDynamiczny>([&](TFmQorKonfWydrukDynamiczny& o) {
        okno = &o;
        o.EdTxtWysokoscWiersza->setText(u"60"_s);
        // setText does not emit editingFinished, so the change is passed on by hand; otherwise the
        // window's settings would keep the old height.
        o.ZmianaKontrolki(o.EdTxtWysokoscWiersza);
        o.Ustawienia.Tekstowy.Pogrubienie = true;
        // The text preview comes first and the graphic one second. This order fixes the indexes 0
        // and 1 below and lets the second show whether bold type or the height of 60 leaked over
        // from the first.
        o.SBTxtPodglad->click();
        o.SBPodglad->click();
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    // The lists are passed here because the preview button is disabled without them.
    TFmQorKonfWydrukDynamiczny::Pokaz(u"Zestawienie"_s, 1, &Wykazy());

    // The band's rows without the line row take 178.
    ASSERT_EQ(podglady.size(), 2u);
    EXPECT_EQ(podglady[0].Czcionka, u"Arial"_s);
    EXPECT_EQ(podglady[0].Rozmiar, 12);
    EXPECT_TRUE(podglady[0].Pogrubienie);
    EXPECT_EQ(podglady[0].Wysokosc, 178 + 60);
    EXPECT_EQ(podglady[0].Lp, u"Lp"_s);
    // The line's frame spans the columns from the first frame column to the last and the line row between
    // its frame rows.
    EXPECT_EQ(podglady[0].RamkaLinii, QRect(10, 52 + 3 + 55 + 3 + 14, 3 + 77 + 3 + 176 + 3, 3 + 60 + 3));
    // The graphic tab was not touched, so its defaults are expected: size 8, no bold, and a height
    // of 178 + 45 = 223.
    EXPECT_EQ(podglady[1].Rozmiar, 8);
    EXPECT_FALSE(podglady[1].Pogrubienie) << "the graphic preview takes nothing of the text tab";
    EXPECT_EQ(podglady[1].Wysokosc, 178 + 45);
}

TEST_P(WydrukDynamicznyOkno, OkStoresWhatTheWindowShowsAndRestoringDefaultsWaitsForOk)
{
    PodczasOkna<TFmQorKonfWydrukDynamiczny>([](TFmQorKonfWydrukDynamiczny& o) {
        EXPECT_EQ(o.EdWysokoscWiersza->text(), u"45"_s);
        EXPECT_EQ(o.EdTxtWysokoscWiersza->text(), u"52"_s);
        EXPECT_EQ(o.CbOrientacja->currentText(), u"Pozioma"_s);
        EXPECT_EQ(o.findChild<QLabel*>(u"LblTxtRozmiar"_s)->text(), u"12"_s);
        EXPECT_EQ(o.findChild<QLabel*>(u"LblGrPogrubienie"_s)->text(), u"Nie"_s);
        EXPECT_FALSE(o.SBPodglad->isEnabled()) << "without lists the preview has nothing to print through";
        o.EdWysokoscWiersza->clear();
        o.ZmianaKontrolki(o.EdWysokoscWiersza);
        EXPECT_EQ(o.EdWysokoscWiersza->text(), u"45"_s) << "an empty height takes the default";
        o.EdTxtWysokoscWiersza->setText(u"60"_s);
        o.ZmianaKontrolki(o.EdTxtWysokoscWiersza);
        // The default is Pozioma, so choosing the other entry makes OrientacjaPozioma false in the
        // stored settings.
        o.CbOrientacja->setCurrentIndex(1);
        o.ZmianaKontrolki(o.CbOrientacja);
        o.CbWersja->setCurrentIndex(1);
        o.ZmianaKontrolki(o.CbWersja);
        o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(TFmQorKonfWydrukDynamiczny::Pokaz(u"Zestawienie"_s, 1));
    TUstawieniaWydrukuDynamicznego u = Zapisane();
    EXPECT_EQ(u.Tekstowy.WysokoscWiersza, 60);
    EXPECT_FALSE(u.OrientacjaPozioma);
    EXPECT_TRUE(u.PasmoWersja);

    PodczasOkna<TFmQorKonfWydrukDynamiczny>([](TFmQorKonfWydrukDynamiczny& o) {
        EXPECT_EQ(o.EdTxtWysokoscWiersza->text(), u"60"_s);
        // Restoring changes only what the window shows: the height goes from 60 to 52, but after
        // Anuluj the stored value is still 60.
        o.PodajStatBar()->ButtonByName(u"Przywroc"_s).DoClick();
        EXPECT_EQ(o.EdTxtWysokoscWiersza->text(), u"52"_s);
        EXPECT_EQ(o.CbOrientacja->currentText(), u"Pozioma"_s);
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQorKonfWydrukDynamiczny::Pokaz(u"Zestawienie"_s, 1));
    EXPECT_EQ(Zapisane().Tekstowy.WysokoscWiersza, 60) << "the defaults are stored only by OK";
}

TEST_P(WydrukDynamicznyOkno, OkThatTheSystemRefusesToStoreSaysSoAndTheWindowStaysOpen)
{
    // Records the messages shown while it exists, so the text of the failed save can be checked
    // after the window has closed.
    TOdpowiedzi odpowiedzi;
    bool otwarte = false;
    PodczasOkna<TFmQorKonfWydrukDynamiczny>([&](TFmQorKonfWydrukDynamiczny& o) {
        o.EdTxtWysokoscWiersza->setText(u"60"_s);
        o.ZmianaKontrolki(o.EdTxtWysokoscWiersza);
        {
            // The block limits the refusal to this one OK. Storing works again before Anuluj and
            // before the settings are read back.
            TUstawieniaUzytkownikaBezZapisu bezZapisu;
            o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        }
        // Visibility is noted inside the lambda, between the refused OK and Anuluj, because after
        // Pokaz returns the window is closed in any case.
        otwarte = o.isVisible();
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQorKonfWydrukDynamiczny::Pokaz(u"Zestawienie"_s, 1));
    EXPECT_TRUE(otwarte);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(u"Nie można zapisać ustawień"_s))
        << odpowiedzi.Pytania[0].Tekst.toStdString();
    // The typed 60 never reached the settings, so the default of 52 is read.
    EXPECT_EQ(Zapisane().Tekstowy.WysokoscWiersza, 52);
}

// Every typed number of these windows reads as the number fields read: the grouped form, as the Polish
// notation prints it, is a number; a day count or term that is no number keeps its value and one beyond
// its range stops at the range's end, while a row height that is no number or leaves its range is refused
// with the reader's message and keeps the height it had.
TEST_P(WydrukDynamicznyOkno, TypedNumbersReadAsEveryNumberFieldReads)
{
    TQORZakresListyDokumentow zakres;
    // The same range object serves both windows: 3 goes with the day count field and 6 with the
    // payment term field.
    zakres.JakiZakres = 3;
    TFmQORZakresDat dni(nullptr, true, u"Testowy"_s, zakres);
    zakres.JakiZakres = 6;
    TFmQORZakresDat termin(nullptr, true, u"Testowy"_s, zakres);
    TFmQorKonfWydrukDynamiczny wydruk(nullptr);
    // The position of a text here is its position in Oczekiwane. The second text groups its digits
    // with a no-break space, and 3000000000 is a plain number too large for a 32-bit int.
    const QStringList wpisane = {u"1 234"_s, u"1\u00A0234"_s, u"3000000000"_s, u"1e300"_s, u"inf"_s,
                                 u"nan"_s,   u"-1"_s,         u"abc"_s,        u"30"_s};
    const struct {
        const char* Nazwa;
        TFmQORWDBase* Okno;
        QLineEdit* Pole;
        QString Poczatek;
        // A function and not a stored number, because the value is read twice for each text,
        // before and after it is typed.
        std::function<int()> Wartosc;
        // For "1 234" the day count takes 1234, the term stops at its upper end of 999 and the
        // height takes 1234. For "-1" the day count stops at 0, the term accepts -1 and the height
        // keeps 45.
        std::vector<int> Oczekiwane; // per typed text; the start value where it is kept
        bool BladPozaLiczba;         // a refused text shows the reader's message
    } pola[] = {
        {"MEdIleDni", &dni, dni.MEdIleDni, u"7"_s, [&] { return dni.PodajZakres().IleOstatnichDni; },
         {1234, 1234, 9999, 7, 7, 7, 0, 7, 30}, false},
        {"MEdTermin", &termin, termin.MEdTermin, u"+5"_s, [&] { return termin.PodajZakres().TerminPlatnosci; },
         {999, 999, 999, 5, 5, 5, -1, 5, 30}, false},
        {"EdWysokoscWiersza", &wydruk, wydruk.EdWysokoscWiersza, u"45"_s,
         [&] { return wydruk.Ustawienia.Graficzny.WysokoscWiersza; }, {1234, 1234, 45, 45, 45, 45, 45, 45, 30}, true},
    };
    for (const auto& p : pola)
        for (qsizetype i = 0; i < wpisane.size(); ++i) {
            // Every text starts from the same value. Otherwise a number left by the text before
            // could pass for one that was kept.
            p.Pole->setText(p.Poczatek);
            p.Okno->ZmianaKontrolki(p.Pole);
            const int poczatek = p.Wartosc();
            // Created after the start value is applied, so only messages caused by the tested text
            // are counted.
            TOdpowiedzi odpowiedzi;
            p.Pole->setText(wpisane[i]);
            p.Okno->ZmianaKontrolki(p.Pole);
            const int oczekiwane = p.Oczekiwane[size_t(i)];
            EXPECT_EQ(p.Wartosc(), oczekiwane) << p.Nazwa << " " << wpisane[i].toStdString();
            // A message is due only for the field that reports errors, and only when the expected
            // value is the start value though another text was typed. For the height, "abc" keeps
            // 45 and gives one message, while "30" is accepted and gives none.
            const bool odrzucony = p.BladPozaLiczba && oczekiwane == poczatek && wpisane[i] != p.Poczatek;
            ASSERT_EQ(odpowiedzi.Pytania.size(), odrzucony ? 1u : 0u) << p.Nazwa << " " << wpisane[i].toStdString();
            if (odrzucony) {
                EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(u"Błąd wprowadzania ilości lub kwoty"_s))
                    << odpowiedzi.Pytania[0].Tekst.toStdString();
                // After a refusal the field itself must go back to "45", so that the text on
                // screen and the value in the settings agree.
                EXPECT_EQ(p.Pole->text(), p.Poczatek) << p.Nazwa << " shows the value it kept";
            }
        }
}

} // namespace
