/*
 * Exercises the TxTools text helpers and its message boxes with fixed inputs and expected results.
 * The text tests are independent calls, many of them probing an edge: empty text, an index past
 * the end, or a character made of two UTF-16 units. The message box tests share one process-wide
 * answerer, so each installs its own, calls from the main thread and from a worker, and puts the
 * previous one back as its last step. Where no answerer is installed a real box opens, and a timer
 * armed beforehand clicks it.
 */
#include "platform/korvel/xTools.h"
#include "platform/korvel/MException.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TxTools, ToDBFieldMakesAnyTextOneLiteral)
{
    struct Case {
        QString text;
        QString literal;
    } cases[] = {
        {"", "''"},
        {"abc", "'abc'"},
        {"O'Brien", "'O''Brien'"},
        {"''", "''''''"},
        {"a\\'; drop table Towar; --", "'a\\''; drop table Towar; --'"}, // backslash is no escape
        {QString("x") + QChar(0) + "y" + QChar(0), "'xy'"},
        {"Żółć \"ą\"", "'Żółć \"ą\"'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TxTools::ToDBField(c.text), c.literal) << c.text.toStdString();
    // The limit counts characters of the source text, before quotes are doubled: four characters
    // give abc', and the literal then holds abc''.
    EXPECT_EQ(TxTools::ToDBField(QStringLiteral("abc'def"), 4), "'abc'''");
    // The text is four UTF-16 units long, as the emoji takes two. A cut at three would leave half
    // of it, so the whole pair is dropped.
    EXPECT_EQ(TxTools::ToDBField(QStringLiteral("ab\U0001F600"), 3), "'ab'") << "no half surrogate pair";
}

TEST(TxTools, SplitsFieldsAndWords)
{
    // Starts with an entry in the list to show that the call replaces the contents and does not
    // append to them.
    QStringList out{"stale"};
    TxTools(QStringLiteral("Baza=x;Id=1;;TEST")).ParseLineFields(out, ';');
    EXPECT_EQ(out, (QStringList{"Baza=x", "Id=1", "", "TEST"}));
    TxTools(QString()).ParseLineFields(out, ';');
    EXPECT_TRUE(out.isEmpty()) << "an empty dictionary gives no entries";

    // Words count from zero and a run of spaces separates only once, so the leading spaces make no
    // empty word 0.
    EXPECT_EQ(TxTools::SelectWord(QStringLiteral("  Mleko  UHT 3,2% "), 1), "UHT");
    EXPECT_EQ(TxTools::SelectWord(QStringLiteral("Mleko UHT"), 2), "");
    EXPECT_EQ(TxTools::SelectWord(QStringLiteral("1;2,5;KOD"), 2, ';'), "KOD");
    // Here every separator counts, so a;;c has an empty field 1. An empty field is an empty
    // string, while an index past the last field is nullopt.
    EXPECT_EQ(TxTools::SelectWordEx(QStringLiteral("a;;c"), 1, QStringLiteral(";")), QString(""));
    EXPECT_EQ(TxTools::SelectWordEx(QStringLiteral("a;;c"), 2, QStringLiteral(";")), QString("c"));
    EXPECT_EQ(TxTools::SelectWordEx(QStringLiteral("a;;c"), 3, QStringLiteral(";")), std::nullopt);
    // Each character of the separator text separates on its own: a;b c splits into a, b and c.
    EXPECT_EQ(TxTools::SelectWordEx(QStringLiteral("a;b c"), 2, QStringLiteral("; ")), QString("c"));
}

TEST(TxTools, TextHelpers)
{
    EXPECT_EQ(TxTools::NoPl(QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ")), "Zazolc gesla jazn ACELNOSZZ");
    EXPECT_EQ(TxTools::DelAnyOtherChar(QStringLiteral("PL 12 1020-3040"), QStringLiteral("0123456789")),
              "1210203040");
    EXPECT_EQ(TxTools::AnyChar2Char(QStringLiteral("1.234,5"), QStringLiteral(",."), ','), "1,234,5");
    EXPECT_EQ(TxTools::PadLeft(QStringLiteral("42"), 6, '0'), "000042");
    // The width is a minimum: seven characters stay whole when six are asked for.
    EXPECT_EQ(TxTools::PadLeft(QStringLiteral("1234567"), 6, '0'), "1234567");

    EXPECT_EQ(TxTools::Compare(QStringLiteral("Kg"), QStringLiteral("kg"), true), 0);
    EXPECT_NE(TxTools::Compare(QStringLiteral("Kg"), QStringLiteral("kg")), 0);
    EXPECT_LT(TxTools::Compare(QStringLiteral("a"), QStringLiteral("b")), 0);
    EXPECT_EQ(TxTools::Compare(QStringLiteral("MAZOWIECKIE"), QStringLiteral("mazowieckie"), true), 0);
    // Only the first ten characters are compared, so the trailing " 12" does not count. A text
    // that ends sooner, as in the next check, is still different.
    EXPECT_EQ(TxTools::NCompare(QStringLiteral("ZAPOMNIANY 12"), QStringLiteral("zapomniany"), 10, true), 0);
    EXPECT_NE(TxTools::NCompare(QStringLiteral("ZAPOM"), QStringLiteral("zapomniany"), 10, true), 0);

    EXPECT_TRUE(
        TxTools::ContainsStr(QStringLiteral("x -StaryWykazDokumentow"), QStringLiteral("-starywykaz"), true));
    EXPECT_FALSE(
        TxTools::ContainsStr(QStringLiteral("x -StaryWykazDokumentow"), QStringLiteral("-starywykaz")));
    EXPECT_TRUE(TxTools::ContainsChar(QStringLiteral("0.00%"), '%'));

    EXPECT_EQ(TxTools::FromHexN(0x3B, 2), "3B");
    EXPECT_EQ(TxTools::FromHexN(0x5, 2), "05");
    EXPECT_EQ(TxTools::ToHexN(QStringLiteral("3b")), 0x3B);
    EXPECT_EQ(TxTools::ToHexN(QStringLiteral("3g")), std::nullopt);
    EXPECT_EQ(TxTools::ToHexN(QString()), std::nullopt);
}

namespace
{
// Clicks the button with the given text on the message box once it shows.
void KliknijGdyPokaze(const QString& button)
{
    // The click has to be armed before the box opens, because MsgBox blocks its caller. The timer
    // fires from the event loop that the modal box runs meanwhile.
    QTimer::singleShot(20, [button] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == button)
                        return b->click();
        // Reached only when no visible box had the button, as a click returns from the lambda. It
        // tries again after another 20 ms.
        KliknijGdyPokaze(button);
    });
}
} // namespace

// A quoted value is whole up to 255 characters; beyond, its first 100 and its length, counted in characters
// (a character beyond the 16-bit plane is one, and a cut never parts its two halves).
TEST(TxTools, CytatQuotesALongValueByItsStartAndLength)
{
    // One character but two UTF-16 units, so QString::size() counts it as 2. The cases below use
    // it to tell the two ways of counting apart.
    const QString emotka = QString::fromUcs4(U"\U0001F600");
    // Leaves %1 in the text for the length, which each case fills in with arg().
    const auto poczatek = [](const QString& s) {
        return u"„"_s + s + u"…” (początek wartości o długości %1 znaków)"_s;
    };
    const struct {
        const char* Opis;
        QString Wartosc, Cytat;
    } przypadki[] = {
        {"255 characters", QString(255, u'a'), u"„"_s + QString(255, u'a') + u"”"_s},
        {"256 characters", QString(256, u'a'), poczatek(QString(100, u'a')).arg(256)},
        {"a pair that is the 100th character", QString(99, u'a') + emotka + QString(200, u'b'),
         poczatek(QString(99, u'a') + emotka).arg(300)},
        {"a pair before the 100th character", QString(98, u'a') + emotka + QString(200, u'b'),
         poczatek(QString(98, u'a') + emotka + u'b').arg(299)},
        {"200 characters beyond the plane", emotka.repeated(200), u"„"_s + emotka.repeated(200) + u"”"_s},
        {"300 characters beyond the plane", emotka.repeated(300), poczatek(emotka.repeated(100)).arg(300)},
    };
    // For example, 99 letters, the emoji and 200 letters are 300 characters in 301 units; the
    // first 100 characters take 101 units. 200 emoji fill 400 units but stay below the
    // 255-character limit and are quoted whole.
    for (const auto& p : przypadki)
        EXPECT_EQ(TxTools::Cytat(p.Wartosc), p.Cytat) << p.Opis;
}

TEST(TxTools, MsgBoxIsAnsweredByTheInstalledAnswerer)
{
    QString seen;
    int seenFlags = -1;
    // The answerer writes to locals of this test by reference, so it must be replaced before the
    // test returns.
    auto previous = TxTools::UstawObslugeMsgBox([&](const QString& text, const QString& caption, int flags) {
        seen = caption + ": " + text;
        seenFlags = flags;
        return TxTools::idNo;
    });
    EXPECT_EQ(TxTools::MsgBox(QStringLiteral("Nadpisać?"), QStringLiteral("Uwaga"), 292), TxTools::idNo);
    EXPECT_EQ(seen, "Uwaga: Nadpisać?");
    EXPECT_EQ(seenFlags, 292);

    // A worker thread is answered the same way.
    int fromThread = 0;
    // The main thread blocks in wait() without running events. That works because the answerer
    // runs without needing the main event loop, and the wait also makes it sound to read
    // fromThread afterwards.
    std::unique_ptr<QThread> t(QThread::create([&] { fromThread = TxTools::MsgBox("?", "Wątek", 36); }));
    t->start();
    t->wait();
    EXPECT_EQ(fromThread, TxTools::idNo);

    try {
        throw EMException(QStringLiteral("Błąd otwarcia pliku"));
    } catch (const std::exception& e) {
        // The exception arrives as std::exception, yet its Polish text must reach the box intact,
        // under the caption for errors.
        EMException::ShowExceptionNow(e);
    }
    EXPECT_EQ(seen, "Błąd: Błąd otwarcia pliku");
    EXPECT_EQ(seenFlags, TxTools::mbIconStop);
    TxTools::UstawObslugeMsgBox(previous);
}

TEST(TxTools, MsgBoxWithoutAnswererShowsAPolishBoxAlsoForAWorkerThread)
{
    auto previous = TxTools::UstawObslugeMsgBox({});
    // The default answer depends on the flags: 292 gives No and 36 gives Yes.
    EXPECT_EQ(TxTools::DomyslnaOdpowiedz(292), TxTools::idNo);
    EXPECT_EQ(TxTools::DomyslnaOdpowiedz(36), TxTools::idYes);

    KliknijGdyPokaze(QStringLiteral("Tak"));
    EXPECT_EQ(TxTools::MsgBox(QStringLiteral("Kontynuować?"), QStringLiteral("Pytanie"), 292),
              TxTools::idYes);

    // From a worker the box is shown on the main thread while the worker waits.
    int answer = 0;
    std::unique_ptr<QThread> t(QThread::create([&] { answer = TxTools::MsgBox("Przerwać?", "Wątek", 35); }));
    // A plain wait() would deadlock here: the worker waits for a box that only the main thread's
    // event loop can show.
    QEventLoop loop;
    // Connected before the thread starts, so that its end cannot be missed and leave the loop
    // running.
    QObject::connect(t.get(), &QThread::finished, &loop, &QEventLoop::quit);
    KliknijGdyPokaze(QStringLiteral("Anuluj"));
    t->start();
    loop.exec();
    EXPECT_EQ(answer, TxTools::idCancel);
    TxTools::UstawObslugeMsgBox(previous);
}
