// A document list window's sums row and its related-document cells, offscreen on both engines.

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "documents/ui/FmQORWykazDokumentowDowolnegoTypu.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "tests/documents/ui/OknaDokumentowTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QStringList>
#include <QTime>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Checks two things that a document list window adds to its rows: the grid of sums and the opening
// of documents related to a cell. This list counts its computations and then passes them on, so
// tests see real sums and also how often they were worked out. Tests set the list's options first,
// open the window with `Otworz`, then call its handlers with column indexes taken from the header.
// The window keeps using the list it was given, so it must be destroyed before that list.
class TListaSumowana : public TDmQORListaDokumentowDowolnychTypow
{
public:
    using TDmQORListaDokumentowDowolnychTypow::TDmQORListaDokumentowDowolnychTypow;
    int Obliczenia = 0;
    void ObliczSumy(const QStringList& kolumny, const TMacSetOfCoords* komorki,
                    const TMacSetOfIntegers* wiersze) override
    {
        ++Obliczenia;
        TDmQORListaDokumentowDowolnychTypow::ObliczSumy(kolumny, komorki, wiersze);
    }
};

class SumyIPowiazane : public OknaDokumentowTest
{
protected:
    void SetUp() override
    {
        OknaDokumentowTest::SetUp();
        if (IsSkipped())
            return;
        // Net amounts of 10, 20 and 30 make the full sum 60, and the last two alone 50.
        for (int i = 1; i <= 3; ++i)
            Dok(i, 33, "F", QDateTime(QDate(2026, 3, i), QTime(8, 0)), Magazyn(), 1, {{"Netto", 10 * i}});
    }
    void TearDown() override
    {
        // The window goes first, then the lists, and only then the base fixture they were built
        // on.
        Okno.reset();
        Sumowana.reset();
        Opcji.reset();
        OknaDokumentowTest::TearDown();
    }
    TFmQORWykazDokumentowBase& Otworz(TDmQORListaDokumentowBase& lista, int tryb)
    {
        // The date range must be imposed before the window is prepared, so that the documents of
        // March 2026 are in the list on any day.
        lista.ZakresData.JakiZakres = 0;
        lista.NarzucZakresDat();
        Okno = std::make_unique<TFmQORWykazDokumentowDowolnegoTypu>(nullptr, &lista, tryb);
        Okno->Przygotuj(true);
        return *Okno;
    }
    // The column of a field as both grids number them: one per section of the header, shown or not.
    int Kolumna(const char* pole)
    {
        const TMSections& s = Okno->Header->GetSections();
        // Gives -1 for a field without a section, so tests check the index before they rely on it.
        return s.IndexOf(s.Find(QString::fromLatin1(pole)));
    }
    // A hidden section's column.
    int KolumnaUkryta()
    {
        const TMSections& s = Okno->Header->GetSections();
        for (int i = 0; i < s.GetCount(); ++i)
            if (!s.GetItem(i)->GetVisible())
                return i;
        return -1;
    }
    QString TekstSumy(const char* pole)
    {
        QString tekst;
        // Asks the grid's text callback directly; row 0 is the single sums row.
        Okno->GrSumy->OnGetText(Kolumna(pole), 0, tekst);
        return tekst;
    }

    // Invoice 9 settles documents 1 and 2, invoice 10 document 2; the invoice column's index.
    int Faktury(TDmQORWDWykazy* wykazy)
    {
        Dok(9, 31, "FV9", QDateTime(QDate(2026, 3, 9), QTime(8, 0)), Magazyn());
        Dok(10, 31, "FV10", QDateTime(QDate(2026, 3, 10), QTime(8, 0)), Magazyn());
        // "Kolejnosc" counts within one invoice and starts again at 1 for invoice 10. Document 1
        // thus has one invoice and document 2 has two, which gives the single and the multiple
        // case.
        Wstaw(u"Rozlicza"_s, {{"DokId", 9}, {"Kolejnosc", 1}, {"RozliczanyDokId", 1}, {"Rozliczenie", 1}});
        Wstaw(u"Rozlicza"_s, {{"DokId", 9}, {"Kolejnosc", 2}, {"RozliczanyDokId", 2}, {"Rozliczenie", 1}});
        Wstaw(u"Rozlicza"_s, {{"DokId", 10}, {"Kolejnosc", 1}, {"RozliczanyDokId", 2}, {"Rozliczenie", 1}});
        Opcji = TDmQORWDBase::Utworz<TListaOpcji>(nullptr, wykazy);
        // The type and the invoice column are set before opening, because the column's index is
        // read from the opened window's header.
        Opcji->Typy.Dodaj(33);
        Opcji->NrFaktury = true;
        Otworz(*Opcji, 0);
        return Kolumna("NrFaktury");
    }
    // Moves the list to the document; its row.
    int NaWierszu(int id)
    {
        // Leaves the list standing on the document found. Used as a call's argument, this move is
        // over before the called handler starts.
        for (int i = 0; i < Opcji->PodajIlosc(); ++i) {
            Opcji->UstawPozycje(i);
            if (Opcji->PodajId() == id)
                return i;
        }
        return -1;
    }

    TDmQORWDBase::TModul<TListaSumowana> Sumowana;
    TDmQORWDBase::TModul<TListaOpcji> Opcji;
    std::unique_ptr<TFmQORWykazDokumentowBase> Okno;
};

TRELVO_NA_OBU_SILNIKACH(SumyIPowiazane);

TEST_P(SumyIPowiazane, TheSumsRowIsOneRowHighWhileAColumnHasASum)
{
    Sumowana = TDmQORWDBase::Utworz<TListaSumowana>(nullptr, Wykazy());
    Otworz(*Sumowana, 0);
    ASSERT_GE(Kolumna("Brutto"), 0) << Okno->PodajAktywneSekcje().join(u',').toStdString();
    EXPECT_EQ(Okno->GrSumy->height(), 0);
    EXPECT_EQ(TekstSumy("Brutto"), QString());

    // The window is closed before the switch is changed, so the second half tests one that was
    // built with sums on.
    Okno.reset();
    Sumowana->SumyWlaczone = true;
    Otworz(*Sumowana, 0);
    EXPECT_EQ(Okno->GrSumy->height(), Okno->GrSumy->verticalHeader()->defaultSectionSize());
    // 10 + 20 + 30 = 60. Only the start is compared, which leaves the format of the decimals open.
    EXPECT_TRUE(TekstSumy("Brutto").startsWith(u"60"_s)) << TekstSumy("Brutto").toStdString();
    EXPECT_EQ(TekstSumy("Data"), QString());
    // A sum stands as the amounts above it do.
    const QVariant wyrownanie =
        Okno->GrSumy->model()->data(Okno->GrSumy->model()->index(0, Kolumna("Brutto")), Qt::TextAlignmentRole);
    // The role may carry a vertical flag as well, so the right-hand flag is masked out instead of
    // comparing the whole value.
    EXPECT_TRUE(Qt::Alignment(wyrownanie.toInt()) & Qt::AlignRight);
    // Starts with a text, so that the callback must clear it and not merely leave it alone.
    QString tekst = u"x"_s;
    Okno->GrSumy->OnGetText(-1, 0, tekst);
    EXPECT_EQ(tekst, QString());
    Okno->GrSumy->OnGetText(KolumnaUkryta(), 0, tekst);
    EXPECT_EQ(tekst, QString());
    Okno->show();
    QApplication::processEvents();
    ZachowajZdjecie(*Okno, u"wykaz_dokumentow_sumy"_s);
}

TEST_P(SumyIPowiazane, MarkingRecomputesTheSumsOnceAndMovingTheCellNothing)
{
    Sumowana = TDmQORWDBase::Utworz<TListaSumowana>(nullptr, Wykazy());
    Sumowana->SumyWlaczone = true;
    Otworz(*Sumowana, 3);
    // Opening may compute the sums itself, so the count starts only here.
    Sumowana->Obliczenia = 0;
    Okno->PoZmianieKomorki();
    Okno->OdswiezStan(false);
    EXPECT_EQ(Sumowana->Obliczenia, 0);

    // Two marks are added but computed once, because the work is done in `OdswiezStan` and not at
    // each mark. The sum falls from 60 to 20 + 30 = 50, and a further refresh with the same marks
    // computes nothing.
    Okno->PodajZaznaczone().Add(-1, 2);
    Okno->PodajZaznaczone().Add(-1, 3);
    Okno->OdswiezStan(false);
    EXPECT_EQ(Sumowana->Obliczenia, 1);
    EXPECT_TRUE(TekstSumy("Brutto").startsWith(u"50"_s)) << TekstSumy("Brutto").toStdString();
    Okno->PoZmianieKomorki();
    Okno->OdswiezStan(false);
    EXPECT_EQ(Sumowana->Obliczenia, 1);
}

TEST_P(SumyIPowiazane, OneRelatedDocumentOpensThroughTheListAndSeveralInTheAnyTypeWindow)
{
    const int kolumna = Faktury(Wykazy());
    ASSERT_GE(kolumna, 0);

    // Without the list's open event the several documents are only browsed.
    int wiersze = -1;
    // The double click opens a modal window and doesn't return until it closes. The timer is
    // therefore queued first, fires inside that window's event loop, and rejects it, or the test
    // would hang.
    QTimer::singleShot(0, [&] {
        auto* okno = dynamic_cast<TFmQORWykazDokumentowDowolnegoTypu*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        wiersze = okno->PodajListe()->PodajIlosc();
        EXPECT_EQ(okno->PodajTryb(), 0);
        okno->reject();
    });
    EXPECT_TRUE(Okno->ObsluzPodwojneKlikniecie(kolumna, NaWierszu(2), false));
    // Document 2 is settled by invoices 9 and 10, hence two rows; -1 would mean that the window
    // never came up.
    EXPECT_EQ(wiersze, 2);

    // A single invoice is handed to the list's open event, so with none set the click is reported
    // as not handled.
    EXPECT_FALSE(Okno->ObsluzPodwojneKlikniecie(kolumna, NaWierszu(1), false)) << "no open event";
    int otwarty = -1;
    Opcji->OnPokazDokument = [&](int dokId, int sklepId) {
        otwarty = dokId;
        EXPECT_EQ(sklepId, -1);
    };
    EXPECT_TRUE(Okno->ObsluzPodwojneKlikniecie(kolumna, NaWierszu(1), false));
    EXPECT_EQ(otwarty, 9);
    // Columns without a field to open: before the first, hidden, and one past the last.
    EXPECT_FALSE(Okno->ObsluzPodwojneKlikniecie(-1, 0, false));
    EXPECT_FALSE(Okno->ObsluzPodwojneKlikniecie(KolumnaUkryta(), NaWierszu(1), false));
    EXPECT_FALSE(Okno->ObsluzPodwojneKlikniecie(Okno->Header->GetSections().GetCount(), 0, false));

    // The user's double click on the grid's invoice cell of a row opens that row's invoice.
    otwarty = -1;
    // The grid needs a real size and processed layout events, otherwise the cell's rectangle could
    // be empty and there would be nothing to click.
    Okno->resize(1200, 500);
    Okno->show();
    QApplication::processEvents();
    const int wiersz = NaWierszu(1);
    Okno->GrDane->SetRow(wiersz);
    const QRect komorka = Okno->GrDane->visualRect(Okno->GrDane->model()->index(wiersz, kolumna));
    ASSERT_FALSE(komorka.isEmpty());
    // The click goes to the viewport, because `visualRect` gives its coordinates and not the
    // grid's own.
    QTest::mouseDClick(Okno->GrDane->viewport(), Qt::LeftButton, {}, komorka.center());
    EXPECT_EQ(otwarty, 9);
}

TEST_P(SumyIPowiazane, ARelatedDocumentOfATypeTheUserMayNotSeeIsRefused)
{
    // The rights are removed before the new connection logs in; the fixture's own module was set
    // up earlier and can't serve here.
    Baza().ExecSQL(u"delete from Uprawnienie"_s);
    // The rights are read when the user logs in.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    wykazy->WczytajWszystkieGrupy();
    const int kolumna = Faktury(wykazy.get());
    ASSERT_GE(kolumna, 0);
    QStringList komunikaty;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int) {
        komunikaty << tytul + u": "_s + tekst;
        return int(TxTools::idOK);
    });
    bool otwarto = false;
    // The event is set on purpose: without it the click would fail anyway, and the refusal would
    // prove nothing about rights.
    Opcji->OnPokazDokument = [&](int, int) { otwarto = true; };
    EXPECT_FALSE(Okno->ObsluzPodwojneKlikniecie(kolumna, NaWierszu(1), false));
    // The handler refers to the local list of messages, so it is removed before that list goes out
    // of scope.
    TxTools::UstawObslugeMsgBox({});
    EXPECT_FALSE(otwarto);
    EXPECT_EQ(komunikaty,
              QStringList{u"Brak uprawnień: Brak uprawnień do podglądu wybranego dokumentu powiązanego"_s});
    // Both stand on the local module and connection, which end with this test, so they can't be
    // left for `TearDown`.
    Okno.reset();
    Opcji.reset();
}

} // namespace
