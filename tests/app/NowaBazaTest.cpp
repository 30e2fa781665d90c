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
TEST(NowaBaza, RefusesAPasswordTheUnattendedLineCannotCarry)
{
    UstawKatalogUstawien();
    QTemporaryDir katalog;
    const QString baza = katalog.filePath(u"nowa.db"_s);
    for (const QString& haslo : {u"ab;cd"_s, u"ab\"cd"_s}) {
        QString komunikat;
        EXPECT_EQ(Wykonaj(baza, haslo + u'\n', komunikat), KodBlednaAkcjaLubPlik);
        EXPECT_TRUE(komunikat.contains(u"nie może zawierać znaków ; ani \""_s)) << komunikat.toStdString();
        EXPECT_FALSE(komunikat.contains(haslo));
        EXPECT_FALSE(QFile::exists(baza));
        // The run log tells the refusal as the terminal does, without the password.
        EXPECT_TRUE(Dziennik(baza).contains(u"nie może zawierać znaków ; ani"_s)) << Dziennik(baza).toStdString();
        EXPECT_FALSE(Dziennik(baza).contains(haslo));
    }
    QString komunikat;
    EXPECT_EQ(Wykonaj(baza, u"Dobre-Haslo-1\n"_s, komunikat), KodSukces) << komunikat.toStdString();
    EXPECT_TRUE(Dziennik(baza).contains(u"Utworzono bazę "_s + baza + u" i użytkownika ADMIN."_s));
    EXPECT_FALSE(Dziennik(baza).contains(u"Dobre-Haslo-1"_s));
    TQORBazaDanych polaczenie(26, u"1.0"_s);
    EXPECT_TRUE(polaczenie.Zaloguj(baza, u"ADMIN"_s, u"Dobre-Haslo-1"_s).isEmpty());
}

} // namespace
