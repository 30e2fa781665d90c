// The password window behind the connection's password hook: OK only for a password typed the same twice and
// not empty; a cancelled window gives nothing.

#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/ui/FmQORDBZmianaHasla.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The field is looked up by object name and used with no null check, so `pole` must name a
// QLineEdit inside the window. setText emits textChanged but not textEdited.
void WpiszHaslo(QWidget& okno, const char* pole, const QString& tekst)
{
    okno.findChild<QLineEdit*>(QString::fromLatin1(pole))->setText(tekst);
}

TEST(OknoZmianyHasla, OkTylkoDlaZgodnegoNiepustegoHasla)
{
    TFmQORDBZmianaHasla okno(QStringLiteral("KASJER"), kzhNowyUzytkownik);
    auto* ok = okno.findChild<QPushButton*>(QStringLiteral("BtnOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Hasło nowego użytkownika"));
    EXPECT_FALSE(ok->isEnabled());
    WpiszHaslo(okno, "EdHaslo", QStringLiteral("tajne"));
    EXPECT_FALSE(ok->isEnabled());
    // Differs from "tajne" only in the case of the last letter, so the comparison has to be
    // case-sensitive.
    WpiszHaslo(okno, "EdPowtorzHaslo", QStringLiteral("tajnE"));
    EXPECT_FALSE(ok->isEnabled());
    WpiszHaslo(okno, "EdPowtorzHaslo", QStringLiteral("tajne"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(okno.findChild<QLineEdit*>(QStringLiteral("EdHaslo"))->echoMode(), QLineEdit::Password);
    // A picture of the window is saved only when the variable names a folder.
    if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
        okno.grab().save(katalog + QStringLiteral("/zmiana_hasla.png"));
}

TEST(OknoZmianyHasla, HakPolaczeniaPytaPrzezOkno)
{
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    // The hook is static, shared by all connections, so it is cleared first: the next check needs
    // none installed.
    TQORBazaDanych::UstawOknoZmianyHasla({});
    EXPECT_EQ(baza.PobierzHaslo(QStringLiteral("A"), kzhHasloPrepaid), std::nullopt) << "no window installed";
    TFmQORDBZmianaHasla::Zarejestruj();
    // PobierzHaslo blocks while its window is open, so the answer is queued before the call and
    // the zero timer fires inside the window's event loop. `co` is captured by value because the
    // timer fires after this lambda has returned.
    const auto odpowiedz = [](std::function<void(QDialog&)> co) {
        QTimer::singleShot(0, [co] {
            if (auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                co(*okno);
        });
    };
    odpowiedz([](QDialog& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Hasło do serwisu PrePaid"));
        WpiszHaslo(okno, "EdHaslo", QStringLiteral("karta"));
        WpiszHaslo(okno, "EdPowtorzHaslo", QStringLiteral("karta"));
        okno.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    });
    EXPECT_EQ(baza.PobierzHaslo(QStringLiteral("A"), kzhHasloPrepaid), QStringLiteral("karta"));
    odpowiedz([](QDialog& okno) {
        WpiszHaslo(okno, "EdHaslo", QStringLiteral("x"));
        okno.reject();
    });
    EXPECT_EQ(baza.PobierzHaslo(QStringLiteral("A"), kzhNowyUzytkownik), std::nullopt);
    // Left installed, the static hook would open a window in later tests of the same process.
    TQORBazaDanych::UstawOknoZmianyHasla({});
}

} // namespace
