#include "tests/contractors/FormularzKontrahentaTest.h"

#include "contractors/ui/FmQORNumeryRejestracyjne.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

class NumeryRejestracyjneOknoTest : public FormularzKontrahentaTest
{
protected:
    // Runs `uzytkownik` on the numbers dialog once it is shown; whatever it leaves open is cancelled.
    static void WOknie(const std::function<void(TFmQORNumeryRejestracyjne&)>& uzytkownik)
    {
        QTimer::singleShot(0, [uzytkownik] {
            auto* okno = dynamic_cast<TFmQORNumeryRejestracyjne*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            uzytkownik(*okno);
            if (okno->isVisible())
                okno->reject();
        });
    }
    // Types into the row's cell and leaves it, as the user does; the posted move has happened after.
    static void Wpisz(TFmQORNumeryRejestracyjne& o, int wiersz, const QString& tekst)
    {
        o.GrNumery->SetRow(wiersz);
        ASSERT_TRUE(o.GrNumery->ShowEditor(&tekst));
        o.GrNumery->HideEditorNoMove();
        QApplication::processEvents();
    }
    // The same, left with Enter, where the cursor goes on as the window gives it.
    static void WpiszEnter(TFmQORNumeryRejestracyjne& o, int wiersz, const QString& tekst)
    {
        o.GrNumery->setFocus();
        o.GrNumery->SetRow(wiersz);
        ASSERT_TRUE(o.GrNumery->ShowEditor(&tekst));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    static QStringList Wiersze(TFmQORNumeryRejestracyjne& o)
    {
        QStringList w;
        for (int r = 0; r < o.GrNumery->GetRowCount(); ++r) {
            QString t;
            o.GrNumery->OnGetText(0, r, t);
            w << t;
        }
        return w;
    }
    // A contractor stored and read again, as the card opens the dialog on one; `id` is his.
    auto Zapisany(int& id)
    {
        auto k = Nowy();
        k->UstawNazwa(u"Transport Nowak"_s);
        id = k->Zapisz();
        k->Wczytaj(id);
        return k;
    }
    QStringList Zapisane(int id)
    {
        QStringList w;
        auto q =
            Otworz(u"select NrWpisany from NrRej where KontrId = :K order by NrWpisany"_s, {{u"K"_s, id}});
        for (; !q->GetEof(); q->Next())
            w << q->FieldByName(u"NrWpisany"_s).GetAsString().trimmed();
        return w;
    }
};

TRELVO_NA_OBU_SILNIKACH(NumeryRejestracyjneOknoTest);

TEST_P(NumeryRejestracyjneOknoTest, NumbersEditedInTheDialogReachTheRecordOnOk)
{
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    int id = 0;
    auto k = Zapisany(id);
    auto okno = Okno(*k);
    WOknie([&](TFmQORNumeryRejestracyjne& o) {
        EXPECT_EQ(o.windowTitle(), u"Lista numerów rejestracyjnych"_s);
        EXPECT_EQ(Wiersze(o), QStringList{u"<nowy>"_s});
        Wpisz(o, 0, u"  wx   123 "_s);
        EXPECT_EQ(Wiersze(o), (QStringList{u"wx 123"_s, u"<nowy>"_s}));
        EXPECT_EQ(o.GrNumery->GetRow(), 1) << "ready for the next number";
        Wpisz(o, 1, u"GD 55"_s);
        Wpisz(o, 2, u"WX123"_s);
        EXPECT_EQ(pytania.Teksty,
                  QStringList{u"Nowy numer rejestracyjny|Taki numer jest już na liście. Nie można dodać."_s});
        EXPECT_EQ(o.GrNumery->GetRow(), 1) << "on the number already there";
        pytania.Teksty.clear();
        Wpisz(o, 1, u"GD 55"_s);
        EXPECT_EQ(pytania.Teksty,
                  QStringList{
                      u"Zmiana numeru rejestracyjnego|Taki numer jest już na liście. Nie można zmienić."_s});
        // Renamed so that it sorts last, the cursor follows it.
        Wpisz(o, 0, u"ZS 1"_s);
        EXPECT_EQ(Wiersze(o), (QStringList{u"wx 123"_s, u"ZS 1"_s, u"<nowy>"_s}));
        EXPECT_EQ(o.GrNumery->GetRow(), 1);
        Wpisz(o, 0, QString());
        EXPECT_EQ(Wiersze(o), (QStringList{u"ZS 1"_s, u"<nowy>"_s}));
        // Enter too: on to the new row after a number added, after a number renamed to its new place, and on the
        // row of one emptied, which shows the next number.
        WpiszEnter(o, 1, u"BI 7"_s);
        EXPECT_EQ(Wiersze(o), (QStringList{u"BI 7"_s, u"ZS 1"_s, u"<nowy>"_s}));
        EXPECT_EQ(o.GrNumery->GetRow(), 2);
        WpiszEnter(o, 1, u"AB 2"_s);
        EXPECT_EQ(Wiersze(o), (QStringList{u"AB 2"_s, u"BI 7"_s, u"<nowy>"_s}));
        EXPECT_EQ(o.GrNumery->GetRow(), 0);
        WpiszEnter(o, 0, QString());
        EXPECT_EQ(Wiersze(o), (QStringList{u"BI 7"_s, u"<nowy>"_s}));
        EXPECT_EQ(o.GrNumery->GetRow(), 0);
        WpiszEnter(o, 0, u"ZS 1"_s);
        EXPECT_EQ(Wiersze(o), (QStringList{u"ZS 1"_s, u"<nowy>"_s}));
        // F2 on the grid is OK, not the cell editor's key.
        o.GrNumery->setFocus();
        QTest::keyClick(o.GrNumery, Qt::Key_F2);
        EXPECT_FALSE(o.isVisible());
    });
    okno->PodajStatBar()->ButtonByName(u"NumeryRej"_s).DoClick();
    {
        TListaNumerowRej numery;
        k->PobierzNumeryRej(numery);
        EXPECT_EQ(numery.size(), 1u);
    }
    k->Zapisz();
    EXPECT_EQ(Zapisane(id), QStringList{u"ZS 1"_s});

    // Cancelled after changes: the record keeps its numbers.
    WOknie([](TFmQORNumeryRejestracyjne& o) {
        Wpisz(o, 1, u"AB 1"_s);
        QTest::keyClick(&o, Qt::Key_Escape);
    });
    EXPECT_FALSE(PokazNumeryRejestracyjne(*k, true));
    TListaNumerowRej numery;
    k->PobierzNumeryRej(numery);
    ASSERT_EQ(numery.size(), 1u);
    EXPECT_EQ(numery[0]->PodajNrWpisany(), u"ZS 1"_s);

    // Read-only: no new-number row, no editor, and F2 does nothing.
    WOknie([](TFmQORNumeryRejestracyjne& o) {
        EXPECT_EQ(Wiersze(o), QStringList{u"ZS 1"_s});
        o.GrNumery->SetRow(0);
        EXPECT_FALSE(o.GrNumery->ShowEditor());
        o.GrNumery->setFocus();
        QTest::keyClick(o.GrNumery, Qt::Key_F2);
        EXPECT_TRUE(o.isVisible());
        QTest::keyClick(&o, Qt::Key_Escape);
    });
    EXPECT_FALSE(PokazNumeryRejestracyjne(*k, false));
}

// A number longer than its column holds is typed only as far as the column goes: the dialog shows what is
// stored.
TEST_P(NumeryRejestracyjneOknoTest, ANumberTakesNoMoreThanItsColumnHolds)
{
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    int id = 0;
    auto k = Zapisany(id);
    const QString numer = u"WX"_s + QString(300, u'7');
    const QString zapisany = numer.left(Baza().PodajDlugoscKolumny(u"NrRej"_s, u"NrWpisany"_s));
    QStringList pokazane;
    WOknie([&](TFmQORNumeryRejestracyjne& o) {
        Wpisz(o, 0, numer);
        pokazane = Wiersze(o);
        o.GrNumery->setFocus();
        QTest::keyClick(o.GrNumery, Qt::Key_F2);
    });
    ASSERT_TRUE(PokazNumeryRejestracyjne(*k, true));
    EXPECT_EQ(pokazane.value(0), zapisany);
    k->Zapisz();
    EXPECT_EQ(Zapisane(id), QStringList{zapisany});
}

} // namespace
