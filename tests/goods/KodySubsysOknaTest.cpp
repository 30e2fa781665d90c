/*
 * Drives the code list window and the single-code dialog through their own handlers and buttons,
 * against goods saved in a test database. Each test saves goods with known codes, loads them into
 * T() and builds a window on it; OK puts the window's changes into T(), and the database has them
 * after Zapisz. A nested modal dialog blocks its caller, so its answer is queued on a timer before
 * the click or call that opens it. Message boxes are answered by a handler that the tests install
 * and TearDown removes.
 */
#include "tests/goods/TowarTest.h"

#include "framework/QORPrzerwanie.h"
#include "goods/ui/FmQORKodSubsys.h"
#include "goods/ui/FmQORKodySubsys.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/support/JezykTestowy.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// The list of a goods item's outside codes and the dialog of one code, offscreen.
class KodySubsysOknaTest : public TowarTest
{
protected:
    // The message handlers installed by the tests capture their local variables by reference. The
    // handler is dropped here, before the base class cleans up, so that no later message box calls
    // into variables that are gone.
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        TowarTest::TearDown();
    }
    // The goods item 500 with the extra code 501 and the codes S1 (pack 501, default) and S2.
    int TowarZKodami()
    {
        return Zapisany(u"500"_s, [](TDmQORTowar& t) {
            t.DodajKodDod(u"501"_s, QString());
            t.UstawIleWKodzie(0, false, Kwota("6"));
            t.DodajSubsys(u"S1"_s);
            t.DodajSubsys(u"S2"_s);
            t.UstawKodZgrzewkiSubsys(0, u"501"_s);
            t.UstawSubsysKoduDod(0, u"S1"_s);
        });
    }
    // Gives the visible buttons in the fixed order of the loop, then a bar and the caption of
    // Anuluj. One comparison thus covers both, as in "OK Domyslny|Rezygnacja"; with none of the
    // five visible the text starts with the bar.
    static QString Widoczne(TFmQORKodySubsys& okno)
    {
        QStringList w;
        for (const char* n : {"OK", "Domyslny", "Edytuj", "Dodaj", "Usun"})
            if (okno.PodajStatBar()->ButtonByName(QString::fromLatin1(n)).GetVisible())
                w << QString::fromLatin1(n);
        return w.join(u' ') + u'|' + okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).GetText();
    }
    // The next single-code dialog gets the code and pack barcode typed and is confirmed.
    static void OdpowiedzKodem(const QString& kod, int indeksZgrzewki)
    {
        // Must be called before the click that opens the dialog: the zero timer fires inside the
        // dialog's own event loop, while the click is still waiting for it to close. The capture
        // is by value because the caller's strings may be gone by then. The ASSERT leaves just
        // this lambda, not the test.
        QTimer::singleShot(0, [=] {
            auto* okno = dynamic_cast<TFmQORKodSubsys*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            okno->EdKodSubsys->setText(kod);
            okno->CbKodZgrzewki->setCurrentIndex(indeksZgrzewki);
            okno->PodajStatBar()->DoButtonClick(&okno->PodajStatBar()->ButtonByName(u"OK"_s));
        });
    }
};

TRELVO_NA_OBU_SILNIKACH(KodySubsysOknaTest);

// The same goods are shown under three settings: shop 0 with full rights, shop 2, and shop 0
// without right 296. T() is loaded again before each window is built, and the braces destroy the
// first two windows before the settings change.
TEST_P(KodySubsysOknaTest, TrzyTrybyWgPrawaISklepu)
{
    const int id = TowarZKodami();
    T().Wczytaj(id);
    {
        TFmQORKodySubsys okno(nullptr, T());
        okno.DostosujWszystkieKontrolki();
        EXPECT_EQ(Widoczne(okno), u"OK Domyslny Edytuj Dodaj Usun|Rezygnacja"_s);
        // Pictures of both windows are written when the variable names a directory. Unset, it
        // reads as an empty string and the block is skipped.
        if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty()) {
            okno.show();
            okno.grab().save(katalog + u"/kody_subsys.png"_s);
            TFmQORKodSubsys jeden(nullptr, T(), u"S1"_s, u"501"_s, nullptr);
            jeden.DostosujWszystkieKontrolki();
            jeden.show();
            jeden.grab().save(katalog + u"/kod_subsys.png"_s);
        }
        // The default row is drawn bold; the quantity of a code without a pack shows one decimal.
        QFont czcionka;
        okno.GrKody->OnChangeFont(0, 0, czcionka);
        EXPECT_TRUE(czcionka.bold());
        // The font comes in still bold from row 0, so the handler has to switch bold off for other
        // rows, not just on for the default one.
        okno.GrKody->OnChangeFont(0, 1, czcionka);
        EXPECT_FALSE(czcionka.bold());
        // Column 2, row 0: S1 has the pack 501, which was given the quantity 6.
        EXPECT_EQ(okno.GrKodyGetText(2, 0), u"6,0"_s);
        EXPECT_EQ(okno.GrKodyGetText(2, 1), u"1,0"_s);
        // Home is kept from the list; End still goes to the last code.
        okno.show();
        // Starts on the last row, because from row 0 a Home key that did work would change nothing
        // visible.
        okno.GrKody->SetRow(1);
        QTest::keyClick(okno.GrKody, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(okno.GrKody->GetRow(), 1);
        okno.GrKody->SetRow(0);
        QTest::keyClick(okno.GrKody, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(okno.GrKody->GetRow(), 1);
    }
    UstawNumerSklepu(2);
    T().Wczytaj(id);
    {
        TFmQORKodySubsys okno(nullptr, T());
        okno.DostosujWszystkieKontrolki();
        EXPECT_EQ(Widoczne(okno), u"OK Domyslny|Rezygnacja"_s);
        // Row 1 is S2. It is made the default in the window and OK carries this into T(), where
        // the number of codes stays 2. Nothing is saved here, so the check reads T() in memory.
        okno.GrKody->SetRow(1);
        okno.PodajStatBar()->DoButtonClick(&okno.PodajStatBar()->ButtonByName(u"Domyslny"_s));
        okno.PodajStatBar()->DoButtonClick(&okno.PodajStatBar()->ButtonByName(u"OK"_s));
        EXPECT_EQ(okno.PodajWynikModalny(), 1);
        EXPECT_TRUE(T().CzyDomyslnySubsys(T().ZnajdzSubsys(u"S2"_s)));
        EXPECT_EQ(T().PodajLiczbeSubsys(), 2);
    }
    // Back to shop 0, so that the missing right alone accounts for the buttons that are gone.
    UstawNumerSklepu(0);
    BezPraw({296});
    T().Wczytaj(id);
    TFmQORKodySubsys okno(nullptr, T());
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(Widoczne(okno), u"|Powrót"_s);
    okno.GrKody->SetRow(0);
    bool dalej = true;
    // Enter is reported as dealt with by turning dalej from true to false. No answer is queued for
    // a code dialog, so one opened here or by EdytujKod would keep the test waiting.
    okno.ObsluzEnter(okno.GrKody, dalej, false);
    EXPECT_FALSE(dalej);
    EXPECT_FALSE(okno.EdytujKod(0));
}

// Each column title is translated by its section's name cut to eight letters.
TEST_P(KodySubsysOknaTest, TytulyKolumnTlumaczonePoNazwieSekcji)
{
    // Each row holds the form, the item and its text, parted by tabs. KodSubsy, KodZgrze and
    // IleWZgrz are cut at eight letters, while DataDok and NrDok are shorter and stand whole. The
    // object is declared before the window and so outlives it.
    const TJezykTestowy jezyk("QorWyDok_FQorSbsy\tHdKodySectionsKodSubsyTitle\t1\n"
                              "QorWyDok_FQorSbsy\tHdKodySectionsKodZgrzeTitle\t2\n"
                              "QorWyDok_FQorSbsy\tHdKodySectionsIleWZgrzTitle\t3\n"
                              "QorWyDok_FQorSbsy\tHdKodySectionsDataDokTitle\t4\n"
                              "QorWyDok_FQorSbsy\tHdKodySectionsNrDokTitle\t5\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    T().Wczytaj(TowarZKodami());
    TFmQORKodySubsys okno(nullptr, T());
    QStringList tytuly;
    for (int i = 0; i < 5; ++i)
        tytuly << okno.HdKody->GetSections().GetItem(i)->GetTitle();
    EXPECT_EQ(tytuly, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // Titles centred; the cells as their columns say, the quantity right and the date centred.
    QList<int> tytulow, komorek;
    for (int i = 0; i < 5; ++i) {
        Qt::Alignment w;
        okno.GrKody->OnGetAlignment(i, 0, w);
        // The mask removes the vertical flags, so just the horizontal part of the alignment is
        // compared.
        komorek << int(w & Qt::AlignHorizontal_Mask);
        tytulow << int(okno.HdKody->GetSections().GetItem(i)->GetAlignment() & Qt::AlignHorizontal_Mask);
    }
    EXPECT_EQ(tytulow, QList<int>(5, Qt::AlignHCenter));
    EXPECT_EQ(komorek,
              (QList<int>{Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft}));
}

// Follows one addition and one removal from the window through OK into T(), then through Zapisz
// into the database and back by a fresh Wczytaj.
TEST_P(KodySubsysOknaTest, DodanieIUsuniecieDocierajaDoZapisanegoTowaru)
{
    const int id = TowarZKodami();
    T().Wczytaj(id);
    int pytania = 0;
    // Answers Yes, which lets the removal go on, and counts the questions so that a second one
    // would be noticed. The text names S1, which also proves that the intended row was selected.
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int) {
        ++pytania;
        EXPECT_EQ(tytul, u"Usuwanie subsys"_s);
        EXPECT_EQ(tekst, u"Czy usunąć kod subsys 'S1' z listy tego towaru?"_s);
        return int(TxTools::idYes);
    });
    TFmQORKodySubsys okno(nullptr, T());
    okno.DostosujWszystkieKontrolki();
    // A new code with the main code as its pack; the main code takes its subsystem.
    OdpowiedzKodem(u" N1 "_s, 1);
    okno.PodajStatBar()->DoButtonClick(&okno.PodajStatBar()->ButtonByName(u"Dodaj"_s));
    ASSERT_EQ(okno.Lista.size(), 3u);
    EXPECT_EQ(okno.GrKodyGetText(0, 0), u"N1"_s);
    EXPECT_EQ(okno.GrKodyGetText(1, 0), u"500"_s);
    EXPECT_EQ(okno.GrKodyGetText(3, 0), QString());
    // N1 sorted in front of S1 and took row 0, so S1 is now in row 1.
    okno.GrKody->SetRow(1);
    okno.PodajStatBar()->DoButtonClick(&okno.PodajStatBar()->ButtonByName(u"Usun"_s));
    EXPECT_EQ(pytania, 1);
    okno.PodajStatBar()->DoButtonClick(&okno.PodajStatBar()->ButtonByName(u"OK"_s));
    ASSERT_EQ(okno.PodajWynikModalny(), 1);

    T().Zapisz();
    T().Wczytaj(id);
    QStringList kody;
    for (int i = 0; i < T().PodajLiczbeSubsys(); ++i)
        kody << T().PodajKodSubsys(i) + u':' + T().PodajKodZgrzewkiSubsys(i) +
                    (T().CzyDomyslnySubsys(i) ? u"*"_s : QString());
    // S1 was the default. With it gone the mark passed to S2, which moved into its row, and not to
    // the new N1; S2 has no pack, hence nothing between the colon and the star.
    EXPECT_EQ(kody, (QStringList{u"N1:500"_s, u"S2:*"_s}));
    EXPECT_EQ(T().PodajSubsysKoduGlownego(), u"N1"_s);
    // The extra code linked to the removed S1 lost its subsystem.
    EXPECT_EQ(T().PodajSubsysKoduDod(0), QString());
    // The row of S1 stays in Subsys but is tied to no goods: a null TowId comes out of coalesce as
    // -1.
    EXPECT_EQ(Tekst(u"select coalesce(TowId, -1) from Subsys where KodSubsys = 'S1'"_s), u"-1"_s);
}

TEST_P(KodySubsysOknaTest, NowyKodOdrzucany)
{
    const int inny = Zapisany(u"600"_s, [](TDmQORTowar& t) { t.DodajSubsys(u"ZAJETY"_s); });
    // The other goods item is made inactive straight in the table. The third refusal below
    // therefore calls it "usunięty" and still counts its code as taken.
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, {{u"T"_s, inny}});
    const int id = TowarZKodami();
    T().Wczytaj(id);
    // Stands for the list being edited in the window, to which the dialog compares the typed code.
    // The comparison ignores case, so "s1" is refused because of S1.
    TListaSubsys lista;
    DodajSubsys(lista, u"S1"_s);
    QStringList komunikaty;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        komunikaty << tekst + u'|' + tytul + u'|' + QString::number(flagi);
        return int(TxTools::idOK);
    });
    // An empty code argument opens the dialog for a new code, as its title shows. The same dialog
    // is used for all refusals, since a refused OK throws EQORPrzerwanie and leaves the modal
    // result at 0.
    TFmQORKodSubsys okno(nullptr, T(), QString(), QString(), &lista);
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(okno.windowTitle(), u"Nowy kod subsys"_s);
    for (const char* kod : {"   ", "s1", "ZAJETY"}) {
        okno.EdKodSubsys->setText(QString::fromLatin1(kod));
        EXPECT_THROW(okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(u"OK"_s), true, true),
                     EQORPrzerwanie);
    }
    EXPECT_EQ(komunikaty,
              (QStringList{u"Nie wpisano kodu subsys|Kod subsys|48"_s,
                           u"Wpisany kod subsys jest już na liście kodów tego towaru|Kod subsys|48"_s,
                           u"Wpisany kod subsys jest już wykorzystany przez inny (usunięty) towar (Id = "_s +
                               QString::number(inny) + u")|Kod subsys|48"_s}));
    EXPECT_EQ(okno.PodajWynikModalny(), 0);

    // Each refusal's caption is translated by its own id.
    TJezykTestowy jezyk("QorWyDok_FQorSbs1\tMKoObsluzPrTxToolsMsgBox_00001\tT1\n"
                        "QorWyDok_FQorSbs1\tMKoObsluzPrTxToolsMsgBox_00003\tT2\n"
                        "QorWyDok_FQorSbs1\tzPrTxToolsMsgBoxstrc_str\tT3\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    komunikaty.clear();
    for (const char* kod : {"", "S1", "ZAJETY"}) {
        okno.EdKodSubsys->setText(QString::fromLatin1(kod));
        EXPECT_THROW(okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(u"OK"_s), true, true),
                     EQORPrzerwanie);
    }
    QStringList tytuly;
    // The handler stored text, caption and flags parted by bars, so section 1 is the caption:
    // "a|T1|48" gives "T1".
    for (const QString& k : komunikaty)
        tytuly << k.section(u'|', 1, 1);
    EXPECT_EQ(tytuly, (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));

    // An existing code: only the pack changes, "<nie wybrany>" gives no pack.
    QTimer::singleShot(0, [] {
        auto* o = dynamic_cast<TFmQORKodSubsys*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->EdKodSubsys->isEnabled());
        EXPECT_EQ(o->CbKodZgrzewki->currentText(), u"501"_s);
        o->CbKodZgrzewki->setCurrentIndex(0);
        o->PodajStatBar()->DoButtonClick(&o->PodajStatBar()->ButtonByName(u"OK"_s));
    });
    QString kod = u"S1"_s, zgrzewka = u"501"_s;
    // Pokaz takes both strings by reference and writes the outcome back: the code is unchanged and
    // the pack has become empty.
    EXPECT_TRUE(TFmQORKodSubsys::Pokaz(T(), kod, zgrzewka, nullptr));
    EXPECT_EQ(kod, u"S1"_s);
    EXPECT_EQ(zgrzewka, QString());
}
