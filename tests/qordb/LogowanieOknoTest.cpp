#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/ui/FmQORLogowanie.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

void Wpisz(QWidget& okno, const char* pole, const QString& tekst)
{
    auto* edycja = okno.findChild<QLineEdit*>(QString::fromLatin1(pole));
    ASSERT_NE(edycja, nullptr) << pole;
    edycja->setText(tekst);
}

void Zaloguj(QWidget& okno)
{
    okno.findChild<QPushButton*>(QStringLiteral("BtnZaloguj"))->click();
}

TEST(OknoLogowania, BazaBezUzytkownikowDostajePierwszego)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("nowa.sqlite"));
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    TFmQORLogowanie okno(baza, sciezka, QStringLiteral("ADMIN"));
    // The window creates no database: that is the command line's step.
    Wpisz(okno, "EdHaslo", QStringLiteral("tajne-1"));
    Zaloguj(okno);
    EXPECT_FALSE(okno.GetTrybZakladania());
    EXPECT_TRUE(okno.GetKomunikat().contains(QStringLiteral("nie istnieje")));
    EXPECT_FALSE(QFile::exists(sciezka));

    TQORBazaDanych::UtworzBaze(sciezka);
    Wpisz(okno, "EdHaslo", QStringLiteral("tajne-1"));
    Zaloguj(okno);
    EXPECT_TRUE(okno.GetTrybZakladania());
    EXPECT_TRUE(okno.GetKomunikat().contains(QStringLiteral("nie ma jeszcze użytkowników")));
    EXPECT_FALSE(baza.GetPolaczenieAktywne());

    Wpisz(okno, "EdHaslo", QStringLiteral("tajne-1"));
    Wpisz(okno, "EdHasloPowtorz", QStringLiteral("tajne-2"));
    Zaloguj(okno);
    EXPECT_TRUE(okno.GetKomunikat().contains(QStringLiteral("różni się")));
    EXPECT_TRUE(TQORBazaDanych::CzyBazaBezUzytkownikow(sciezka));

    Wpisz(okno, "EdHaslo", QStringLiteral("tajne-1"));
    Wpisz(okno, "EdHasloPowtorz", QStringLiteral("tajne-1"));
    Zaloguj(okno);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    ASSERT_TRUE(baza.GetPolaczenieAktywne());
    EXPECT_EQ(baza.GetIdUzytkownika(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(baza.GetUprawnienia().Contains(1));
}

TEST(OknoLogowania, ZleHasloZostajeWOknie)
{
    TestDatabase db;
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    TFmQORLogowanie okno(baza, db.Nazwa(), TestDatabase::Uzytkownik());
    Wpisz(okno, "EdHaslo", QStringLiteral("nie-to-haslo"));
    Zaloguj(okno);
    EXPECT_NE(okno.result(), QDialog::Accepted);
    EXPECT_FALSE(baza.GetPolaczenieAktywne());
    EXPECT_TRUE(okno.GetKomunikat().startsWith(QStringLiteral("Odmowa logowania")));
    EXPECT_FALSE(okno.GetKomunikat().contains(QStringLiteral("nie-to-haslo")));
    EXPECT_TRUE(okno.findChild<QLineEdit*>(QStringLiteral("EdHaslo"))->text().isEmpty());
}

TEST(OknoLogowania, PolaczPokazujeZarejestrowaneOkno)
{
    TestDatabase db;
    TQORBazaDanych baza(26, QStringLiteral("1.0"));
    QStringList log;
    baza.UstawObslugeLogu([&](const QString& linia) { log << linia; });
    TQORBazaDanych::UstawOknoLogowania({});
    baza.Polacz(db.Nazwa(), 3, QString(), QString(), true);
    EXPECT_FALSE(baza.GetPolaczenieAktywne());
    EXPECT_EQ(log.size(), 1);

    TFmQORLogowanie::Zarejestruj();
    QTimer::singleShot(0, [] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        Wpisz(*okno, "EdIdentyfikator", TestDatabase::Uzytkownik());
        Wpisz(*okno, "EdHaslo", TestDatabase::Haslo());
        Zaloguj(*okno);
    });
    baza.Polacz(db.Nazwa(), 3, QString(), QString(), true);
    EXPECT_TRUE(baza.GetPolaczenieAktywne());
    EXPECT_EQ(baza.WczytajDomyslnePolaczenie(), db.Nazwa());
    TQORBazaDanych::UstawOknoLogowania({});
}

} // namespace
