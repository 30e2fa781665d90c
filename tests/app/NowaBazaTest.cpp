#include "app/NowaBaza.h"
#include "app/DziennikPracy.h"
#include "app/KodyWyjscia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

int Wykonaj(const QString& baza, QString haslo, QString& komunikat)
{
    QTextStream wejscie(&haslo, QIODevice::ReadOnly);
    QTextStream wyjscie(&komunikat, QIODevice::WriteOnly);
    return NowaBaza::Wykonaj({u"--nowa-baza"_s, baza, u"--uzytkownik"_s, u"ADMIN"_s}, wejscie, wyjscie,
                             QFileInfo(baza).absolutePath());
}

QString Dziennik(const QString& baza)
{
    QFile plik(QFileInfo(baza).dir().filePath(QString::fromLatin1(TDziennikPracy::NazwaPliku)));
    return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
}

// The unattended line splits at ";" and ends at a quote: a password holding either could never log in there.
// One longer than the password window takes is refused with the window's words.
TEST(NowaBaza, RefusesAPasswordTheUnattendedLineCannotCarryOrTheWindowRefuses)
{
    UstawKatalogUstawien();
    QTemporaryDir katalog;
    const QString baza = katalog.filePath(u"nowa.db"_s);
    const QString zaDlugie = u"Hasło jest za długie: może mieć najwyżej 160 znaków, a litera ze znakiem "
                             u"diakrytycznym liczy się za dwa."_s;
    const struct {
        QString Haslo, Powod;
    } przypadki[] = {
        {u"ab;cd"_s, u"nie może zawierać znaków ; ani \""_s},
        {u"ab\"cd"_s, u"nie może zawierać znaków ; ani \""_s},
        {QString(161, u'a'), zaDlugie},
        {QString(80, u'ł') + u'a', zaDlugie},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Haslo.toStdString());
        QString komunikat;
        EXPECT_EQ(Wykonaj(baza, p.Haslo + u'\n', komunikat), KodBlednaAkcjaLubPlik);
        EXPECT_TRUE(komunikat.contains(p.Powod)) << komunikat.toStdString();
        EXPECT_FALSE(komunikat.contains(p.Haslo));
        EXPECT_FALSE(QFile::exists(baza));
        // The run log tells the refusal as the terminal does, without the password.
        EXPECT_TRUE(Dziennik(baza).contains(p.Powod)) << Dziennik(baza).toStdString();
        EXPECT_FALSE(Dziennik(baza).contains(p.Haslo));
    }
    // The longest the window takes: 160 bytes, a Polish letter two of them.
    const QString najdluzsze = QString(80, u'ł');
    QString komunikat;
    EXPECT_EQ(Wykonaj(baza, najdluzsze + u'\n', komunikat), KodSukces) << komunikat.toStdString();
    EXPECT_TRUE(Dziennik(baza).contains(u"Utworzono bazę "_s + baza + u" i użytkownika ADMIN."_s));
    EXPECT_FALSE(Dziennik(baza).contains(najdluzsze));
    TQORBazaDanych polaczenie(26, u"1.0"_s);
    EXPECT_TRUE(polaczenie.Zaloguj(baza, u"ADMIN"_s, najdluzsze).isEmpty());
}

} // namespace
