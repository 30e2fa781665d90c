/*
 * Converts between Windows-1250 bytes and Qt texts, reading a whole file into memory and splitting
 * it at LF before decoding each line.
 */
#include "exchange/PlikTekstowyEdi.h"

#include "framework/Kodowanie.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QFile>

TLiniePlikuEdi CzytajPlikEdi(const QString& sciezka)
{
    QFile plik;
    QString blad;
    if (!TPlikiOtwartychBaz::Otworz(plik, sciezka, QIODevice::ReadOnly, &blad))
        throw EMException(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, blad));
    const QByteArray dane = plik.readAll();
    TLiniePlikuEdi wynik;
    wynik.Rozmiar = dane.size();
    qsizetype poczatek = 0;
    while (poczatek < dane.size()) {
        qsizetype koniec = dane.indexOf('\n', poczatek);
        // A last line without LF still counts and ends at the file size; a closing LF adds no
        // empty line after it.
        if (koniec < 0)
            koniec = dane.size();
        QByteArray linia = dane.mid(poczatek, koniec - poczatek);
        if (linia.endsWith('\r'))
            linia.chop(1);
        wynik.Linie.append(QString::fromUtf8(Kodowanie::AnsiNaUtf8(linia)));
        // The position is that of the LF itself: in "AB", CR, LF, "CD" the lines end at 3 and 6.
        wynik.Pozycje.append(koniec);
        poczatek = koniec + 1;
    }
    return wynik;
}

QStringList CzytajLiniePlikuEdi(const QString& sciezka)
{
    return CzytajPlikEdi(sciezka).Linie;
}

QByteArray TekstEdiNaBajty(const QString& tekst)
{
    // The code-page layer ends a text at its first NUL; a line must keep what follows and its CR LF.
    QString bezZer = tekst;
    bezZer.replace(QChar(u'\0'), QChar(u' '));
    return Kodowanie::TekstNaAnsi(bezZer);
}
