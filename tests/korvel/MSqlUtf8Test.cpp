#include "platform/korvel/MSqlUtf8.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// What the engines are to be given: the library's UTF-8, NULs left out.
QByteArray Oczekiwane(const QString& tekst)
{
    QString bezNul = tekst;
    bezNul.remove(QChar(0));
    return bezNul.toUtf8();
}

QByteArray Zapisane(const QString& tekst)
{
    // The room the callers give, and no more, so that a write past it shows under a checking allocator.
    std::vector<char> miejsce(size_t(3 * tekst.size()) + 1);
    const char* koniec = MSqlUtf8BezNul(tekst, miejsce.data());
    if (!koniec)
        return "<null>";
    return QByteArray(miejsce.data(), koniec - miejsce.data());
}

} // namespace

// ASCII is copied in runs of sixteen, four and one: every other character, and a NUL, met at each place of a
// run and of its tail must end the run exactly there, and what comes after it must go on being copied.
TEST(MSqlUtf8BezNul, GivesTheLibrarysUtf8WithoutNulsAtEveryPlaceOfARun)
{
    const QString inne[] = {QStringLiteral("ż"),          QStringLiteral("€"),  QString(QChar(0)),
                            QStringLiteral("\U0001F600"), QString(QChar(0x7f)), QString(QChar(0x80))};
    for (int dlugosc : {0, 1, 3, 4, 5, 15, 16, 17, 31, 32, 33, 47}) {
        const QString ascii = QString(dlugosc, QLatin1Char('a'));
        EXPECT_EQ(Zapisane(ascii), Oczekiwane(ascii)) << dlugosc;
        for (const QString& inny : inne)
            for (int miejsce = 0; miejsce <= dlugosc; ++miejsce) {
                QString tekst = ascii;
                tekst.insert(miejsce, inny);
                // Distinct letters after it, so that a run resumed at a wrong place shows.
                for (int i = miejsce + int(inny.size()); i < tekst.size(); ++i)
                    tekst[i] = QChar(u'A' + i % 26);
                ASSERT_EQ(Zapisane(tekst), Oczekiwane(tekst)) << dlugosc << " " << miejsce;
            }
    }
    const QString polski = QStringLiteral("Zażółć gęślą jaźń, a potem długi opis towaru bez polskich liter.");
    EXPECT_EQ(Zapisane(polski), Oczekiwane(polski));
}

TEST(MSqlUtf8BezNul, LeavesASurrogateWithoutItsPairToTheCaller)
{
    for (int przed : {0, 5, 16, 20}) {
        QString tekst = QString(przed, QLatin1Char('x'));
        tekst.append(QChar(0xD800));
        tekst.append(QString(20, QLatin1Char('y')));
        EXPECT_EQ(Zapisane(tekst), "<null>") << przed;
        QString odwrotny = QString(przed, QLatin1Char('x'));
        odwrotny.append(QChar(0xDC00));
        EXPECT_EQ(Zapisane(odwrotny), "<null>") << przed;
    }
}
