/*
 * Drives the FTP password dialog through the hook that the contractor form uses, and checks when
 * it accepts, what it returns and what it shows. Wprowadz registers the windows, queues the user's
 * actions, calls the hook, which blocks until the dialog closes, and then restores the hooks. The
 * answer is an optional text: empty when the dialog was cancelled, holding a text when it was
 * accepted, even if that text has no characters.
 */
#include "contractors/ui/FmQORPWD.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Runs `uzytkownik` on the dialog once it is shown, then answers what the contractor window's hook gave.
std::optional<QString> Wprowadz(const std::function<void(TFmQORPWD&)>& uzytkownik)
{
    // Registration makes the hook open the real dialog, and Przywroc below undoes it, so it has to
    // be repeated on each call.
    ZarejestrujOknaKontrahentow();
    // Set once the dialog was found. If the hook returned without opening one, the timer would not
    // fire inside it, and the check after the call would report that instead of taking the empty
    // answer for a cancel.
    bool widziany = false;
    QTimer::singleShot(0, [&] {
        auto* okno = dynamic_cast<TFmQORPWD*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        widziany = true;
        uzytkownik(*okno);
        // Whatever the user left open is cancelled, so the test never hangs.
        if (okno->isVisible())
            okno->reject();
    });
    auto wynik = TUslugiFormularzaKontrahenta::Biezace().WprowadzHasloFtp();
    EXPECT_TRUE(widziany);
    TUslugiFormularzaKontrahenta::Przywroc();
    return wynik;
}

// The state of the controls is refreshed first, so the answer reflects the texts as they are now.
bool OkWlaczone(TFmQORPWD& o)
{
    o.UstawStanKontrolek();
    return o.PodajStatBar()->ButtonByName(u"OK"_s).GetEnabled();
}

TEST(HasloFtpTest, OkOnlyForEqualTextsComparedAsTyped)
{
    // Two empty texts are equal and so accepted. Case and a trailing space make a difference, and
    // spaces at both ends are kept in the result.
    struct {
        QString pierwsze, drugie;
        bool ok;
    } const przypadki[] = {
        {QString(), QString(), true},
        {u"Tajne1"_s, u"tajne1"_s, false},
        {u"abc"_s, u"abc "_s, false},
        {u" abc "_s, u" abc "_s, true},
    };
    for (const auto& p : przypadki) {
        const auto haslo = Wprowadz([&](TFmQORPWD& o) {
            QTest::keyClicks(o.EdHaslo1, p.pierwsze);
            QTest::keyClicks(o.EdHaslo2, p.drugie);
            EXPECT_EQ(OkWlaczone(o), p.ok) << p.pierwsze.toStdString() << "|" << p.drugie.toStdString();
            // With unequal texts F2 must leave the dialog open. Wprowadz then cancels it, which is
            // why no value is expected in those cases.
            QTest::keyClick(&o, Qt::Key_F2);
        });
        EXPECT_EQ(haslo.has_value(), p.ok);
        if (p.ok) {
            EXPECT_EQ(*haslo, p.pierwsze);
        }
    }
}

TEST(HasloFtpTest, EnterInTheSecondFieldClosesOnlyOnEqualTexts)
{
    const auto rozne = Wprowadz([](TFmQORPWD& o) {
        QTest::keyClicks(o.EdHaslo1, u"raz"_s);
        QTest::keyClicks(o.EdHaslo2, u"dwa"_s);
        // Enter is meant for the second field, so that field gets the focus before the key is
        // sent.
        o.EdHaslo2->setFocus();
        QTest::keyClick(o.EdHaslo2, Qt::Key_Return);
        // The refused Enter must neither close the dialog nor alter what was typed.
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(o.EdHaslo2->text(), u"dwa"_s);
    });
    EXPECT_FALSE(rozne);

    const auto rowne = Wprowadz([](TFmQORPWD& o) {
        QTest::keyClicks(o.EdHaslo1, u"raz"_s);
        QTest::keyClicks(o.EdHaslo2, u"raz"_s);
        o.EdHaslo2->setFocus();
        // The call also refreshes the controls, so the shortcut text read next belongs to equal
        // texts with the focus in the second field.
        EXPECT_EQ(OkWlaczone(o), true);
        EXPECT_EQ(o.PodajStatBar()->ButtonByName(u"OK"_s).GetShortCutText(), u"F2, Enter"_s);
        QTest::keyClick(o.EdHaslo2, Qt::Key_Return);
    });
    // Comparing the optional with a text checks both that a value came back and that it is the
    // right one.
    EXPECT_EQ(rowne, u"raz"_s);

    const auto esc = Wprowadz([](TFmQORPWD& o) {
        QTest::keyClicks(o.EdHaslo1, u"raz"_s);
        QTest::keyClicks(o.EdHaslo2, u"raz"_s);
        // The texts are equal and could be accepted, yet Escape still gives no value.
        QTest::keyClick(&o, Qt::Key_Escape);
        EXPECT_FALSE(o.isVisible());
    });
    EXPECT_FALSE(esc);
}

// Long passphrases fit whole; the texts are never shown, and the dialog starts empty each time.
TEST(HasloFtpTest, LongPasswordsFitAndNothingIsShown)
{
    // 130 characters, the last two outside ASCII.
    const QString dlugie = QString(128, u'x') + u"ąę"_s;
    const auto haslo = Wprowadz([&](TFmQORPWD& o) {
        EXPECT_EQ(o.windowTitle(), u"Podaj hasło konta FTP"_s);
        EXPECT_EQ(o.PodajStatBar()->ButtonByName(u"Anuluj"_s).GetText(), u"Pozostaw dotychczasowe"_s);
        for (QLineEdit* e : {o.EdHaslo1, o.EdHaslo2}) {
            EXPECT_TRUE(e->text().isEmpty());
            EXPECT_EQ(e->echoMode(), QLineEdit::Password);
            // Both fields get the same text and cut it at the same length, so they stay equal and
            // F2 is accepted.
            e->setText(dlugie);
        }
        // The comparison holds for any limit: with 130 or more the whole text is expected, with
        // 128 the two last letters are cut off. The next check keeps the limit from falling below
        // 128.
        EXPECT_EQ(o.EdHaslo1->text(), dlugie.left(TFmQORPWD::MaksDlugosc));
        EXPECT_GE(TFmQORPWD::MaksDlugosc, 128);
        EXPECT_FALSE(o.EdHaslo1->displayText().contains(u'x'));
        QTest::keyClick(&o, Qt::Key_F2);
    });
    EXPECT_EQ(haslo, dlugie.left(TFmQORPWD::MaksDlugosc));
    // Opened right after a long password was accepted, so any text carried over would show. The
    // user does nothing, and the cancel in Wprowadz gives the empty answer.
    const auto ponownie = Wprowadz([](TFmQORPWD& o) {
        EXPECT_TRUE(o.EdHaslo1->text().isEmpty());
        EXPECT_TRUE(o.EdHaslo2->text().isEmpty());
    });
    EXPECT_FALSE(ponownie);
}

} // namespace
