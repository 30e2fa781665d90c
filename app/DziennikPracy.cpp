#include "app/DziennikPracy.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTime>

#include <algorithm>

TDziennikPracy::TDziennikPracy(const QString& katalog) : FSciezka(QDir(katalog).filePath(NazwaPliku)) {}

QString TDziennikPracy::BezZnakowSterujacych(const QString& tekst)
{
    auto sterujacy = [](QChar c) {
        const char16_t u = c.unicode();
        // Line and paragraph separators and the direction overrides would let a value pass for lines of
        // its own or show reordered.
        return c.category() == QChar::Other_Control || u == 0x2028 || u == 0x2029 ||
               (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    };
    if (std::none_of(tekst.cbegin(), tekst.cend(), sterujacy))
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size() + 8);
    for (const QChar c : tekst) {
        if (!sterujacy(c))
            wynik += c;
        else if (c == u'\n')
            wynik += u"\\n";
        else if (c == u'\r')
            wynik += u"\\r";
        else if (c == u'\t')
            wynik += u"\\t";
        else
            wynik += (c.unicode() < 0x100 ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
                     QString::number(c.unicode(), 16).rightJustified(c.unicode() < 0x100 ? 2 : 4, u'0');
    }
    return wynik;
}

bool TDziennikPracy::Dopisz(const QString& tekst) const
{
    QFile plik;
    try {
        if (!TPlikiOtwartychBaz::Otworz(plik, FSciezka, QIODevice::WriteOnly | QIODevice::Append))
            return false;
    } catch (const EMException&) {
        return false;
    }
    const QString linia =
        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + u'\t' + BezZnakowSterujacych(tekst);
    // The system's 8-bit code page here is UTF-8.
    QByteArray bajty = linia.toUtf8();
    bajty.append("\r\n");
    return plik.write(bajty) == bajty.size();
}

bool TDziennikPracy::DopiszNaglowek() const
{
    const bool kreska = Dopisz(QStringLiteral("//") + QString(70, u'-'));
    return Dopisz(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))) && kreska;
}

QString TDziennikPracy::KatalogDomyslny(const QString& katalogProgramu)
{
    const QString programu =
        katalogProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : katalogProgramu;
    QFileInfo info(programu);
    if (!programu.isEmpty() && info.isDir() && info.isWritable())
        return programu;
    QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dane.isEmpty())
        dane = QDir::homePath();
    QDir().mkpath(dane);
    return dane;
}
