// The two import questions offscreen: each key of their bars gives its answer, and a user without the right
// to restore goods is asked nothing.

#include "tests/exchange/InwentaryzatorTest.h"

#include "exchange/PytaniaImportu.h"
#include "exchange/ui/FmQORCzyDodac.h"
#include "exchange/ui/FmQORCzyPrzywrocic.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
// Lets the real question windows run under the test engine: registers them for the test, then puts
// back whatever set was in place before.
class PytaniaImportu : public InwentaryzatorTest
{
protected:
    void SetUp() override
    {
        InwentaryzatorTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it must be checked here
        // before anything else is set up.
        if (IsSkipped())
            return;
        // The former set is taken before registering, as TearDown hands this value back.
        Poprzednie = UstawOknaPytanImportu({});
        ZarejestrujPytaniaImportu();
    }
    void TearDown() override
    {
        UstawOknaPytanImportu(Poprzednie);
        InwentaryzatorTest::TearDown();
    }
    // Presses the key in the question that opens next; keeps its caption and description.
    void Nacisnij(QKeyCombination klawisz)
    {
        // The question blocks in its own modal loop, so the key must be queued before the question
        // is asked; the zero timer fires once that loop runs. A failed ASSERT leaves only this
        // lambda, not the test.
        QTimer::singleShot(0, [this, klawisz] {
            QWidget* okno = QApplication::activeModalWidget();
            ASSERT_NE(okno, nullptr);
            // Texts are copied before the key is sent, since the key may close the window.
            Tytul = okno->windowTitle();
            Opis = okno->findChild<QLabel*>(u"LblOpis"_s)->text();
            QTest::keyClick(okno, klawisz.key(), klawisz.keyboardModifiers());
        });
    }
    TOknaPytanImportu Poprzednie;
    QString Tytul, Opis;
};

// One row: the key, the value the question returns, and the two flags it must leave behind.
struct Odpowiedz {
    QKeyCombination Klawisz;
    bool Wynik, Tak, Wszystkie;
};

TRELVO_NA_OBU_SILNIKACH(PytaniaImportu);

TEST_P(PytaniaImportu, KlawiszeDajaOdpowiedzi)
{
    const std::vector<Odpowiedz> dodaj = {{Qt::Key_F2, true, true, false},
                                          {Qt::Key_F5, true, false, false},
                                          {Qt::CTRL | Qt::Key_F5, true, false, true},
                                          {Qt::Key_Escape, false, false, false}};
    using TPytanie = bool (*)(TDmQORWDWykazy*, bool&, bool&, const QString&);
    auto sprawdz = [this](const std::vector<Odpowiedz>& tabela, TPytanie pytanie, const QString& tytul) {
        for (const Odpowiedz& o : tabela) {
            SCOPED_TRACE(o.Klawisz.toCombined());
            // Both flags start as the opposite of what is expected, so a question that leaves one
            // untouched fails. Ctrl+F5 expects false and true, so it starts from true and false;
            // Escape must clear both.
            bool tak = !o.Tak, wszystkie = !o.Wszystkie;
            Nacisnij(o.Klawisz);
            EXPECT_EQ(pytanie(Wykazy.get(), tak, wszystkie, u"Kod 123"_s), o.Wynik);
            EXPECT_EQ(tak, o.Tak);
            EXPECT_EQ(wszystkie, o.Wszystkie);
            EXPECT_EQ(Tytul, tytul);
            EXPECT_EQ(Opis, u"Kod 123"_s);
        }
    };
    sprawdz(dodaj, ZapytajCzyDodacTowar, u"Brak kodu w bazie - czy dodać towar?"_s);
    // Unlike the adding table, this one has a "yes to all" row, Ctrl+F3.
    const std::vector<Odpowiedz> przywroc = {{Qt::Key_F3, true, true, false},
                                             {Qt::CTRL | Qt::Key_F3, true, true, true},
                                             {Qt::Key_F5, true, false, false},
                                             {Qt::CTRL | Qt::Key_F5, true, false, true},
                                             {Qt::Key_Escape, false, false, false}};
    sprawdz(przywroc, ZapytajCzyPrzywrocicTowar, u"Towar usunięty - czy przywrócić?"_s);
}

TEST_P(PytaniaImportu, BezPrawaPrzywracaniaNicNiePyta)
{
    // The right goes first; the connection and data module made afterwards cannot hold it from
    // earlier.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 296"_s);
    const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
    // No key is queued here, so the answer must come without a window: "no" for all, the reverse
    // of these starting values.
    bool przywroc = true, wszystkie = false;
    EXPECT_TRUE(ZapytajCzyPrzywrocicTowar(wykazy.get(), przywroc, wszystkie, u"Towar X"_s));
    EXPECT_FALSE(przywroc);
    EXPECT_TRUE(wszystkie);
}

TEST_P(PytaniaImportu, OknaMieszczaTresc)
{
    for (TFmQORPytanieImportu* okno : std::initializer_list<TFmQORPytanieImportu*>{
             new TFmQORCzyDodac(nullptr), new TFmQORCzyPrzywrocic(nullptr)}) {
        // Long enough to need wrapping in a narrow label, which the height check below depends on.
        okno->LblOpis->setText(
            u"Kod 5900000000011 nie występuje w bazie ani jako kod główny, ani dodatkowy"_s);
        okno->show();
        const QImage obraz = okno->grab().toImage();
        obraz.save(QDir::temp().filePath(okno->windowTitle().left(5) + u".png"_s));
        // Word-wrapped texts get the height their width needs: nothing is clipped.
        for (QLabel* l : {okno->LblOpis, okno->LblWybor})
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->objectName().toStdString();
        // The windows have no parent, so the loop must free them.
        delete okno;
    }
}

} // namespace
