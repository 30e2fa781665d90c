#include "app/DziennikPracy.h"

#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <cstdio>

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
    QString blad;
    try {
        // The log holds contractors' tax numbers and names: the owner's alone, never written through a link
        // or into another account's file, also by a run as root with the user's home.
        if (!TPlikiOtwartychBaz::Otworz(plik, FSciezka, QIODevice::WriteOnly | QIODevice::Append, &blad,
                                        TPlikiOtwartychBaz::Prywatne(), true) &&
            blad.isEmpty())
            blad = plik.errorString();
    } catch (const EMException& e) {
        blad = e.MacMessage();
    }
    const QString linia =
        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + u'\t' + BezZnakowSterujacych(tekst);
    // The system's 8-bit code page here is UTF-8.
    QByteArray bajty = linia.toUtf8();
    bajty.append("\r\n");
    if (blad.isEmpty() && plik.write(bajty) == bajty.size())
        return true;
    if (blad.isEmpty())
        blad = plik.errorString();
    BrakZapisu(blad, bajty);
    return false;
}

void TDziennikPracy::BrakZapisu(const QString& blad, const QByteArray& linia) const
{
    // A scheduler mails standard error to the job's owner: where the log could not go, and why, once a
    // run, and every line it lost, so that no counter of an unattended run is lost with the log.
    static std::atomic<bool> powiedziano = false;
    if (!powiedziano.exchange(true)) {
        QString powod = TKatalogPracy::PowodBrakuZapisu(FSciezka);
        if (powod.isEmpty())
            powod = blad;
        std::fprintf(stderr, "%s\n",
                     QStringLiteral("Nie można zapisać dziennika pracy %1: %2.")
                         .arg(QDir::toNativeSeparators(FSciezka), powod)
                         .toLocal8Bit()
                         .constData());
    }
    std::fwrite(linia.constData(), 1, size_t(linia.size() - 2), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

bool TDziennikPracy::DopiszNaglowek() const
{
    const bool kreska = Dopisz(QStringLiteral("//") + QString(70, u'-'));
    return Dopisz(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))) && kreska;
}

QString TDziennikPracy::KatalogDomyslny(const QString& katalogProgramu)
{
    return TKatalogPracy::Wybierz(katalogProgramu);
}
