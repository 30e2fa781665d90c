#include "app/engine/PlikWlasny.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

namespace PlikWlasny
{

namespace
{

// Asked for every amount of an export: the answer is kept while the default locale stays the same.
bool PrzecinekDziesietny()
{
    thread_local QLocale ostatni;
    thread_local bool przecinek = ostatni.decimalPoint() == QStringLiteral(",");
    const QLocale biezacy;
    if (biezacy != ostatni) {
        ostatni = biezacy;
        przecinek = ostatni.decimalPoint() == QStringLiteral(",");
    }
    return przecinek;
}

} // namespace

void UstawSeparatorDziesietny(QString& tekst)
{
    if (!PrzecinekDziesietny())
        return;
    const qsizetype kropka = tekst.indexOf(u'.');
    if (kropka < 0)
        return;
    tekst[kropka] = u',';
    qsizetype koniec = tekst.size();
    while (koniec > kropka + 2 && tekst.at(koniec - 1) == u'0')
        --koniec;
    tekst.truncate(koniec);
}

QString Real(Currency wartosc)
{
    Currency::TCyfry bufor;
    const QStringView cyfry = wartosc.Cyfry(bufor, Currency::Miejsca);
    QString tekst;
    tekst.reserve(cyfry.size() + 2);
    tekst.append(cyfry).append(u"00");
    UstawSeparatorDziesietny(tekst);
    return tekst;
}

QString Flaga(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

QString Liczba(qint64 v)
{
    return QString::number(v);
}

QString Stala(Currency wartosc, int miejsca)
{
    return wartosc.ToString(miejsca);
}

QString Data8(TDateTime data)
{
    const QDate d = data.ToQDate();
    // Written digit by digit: an export writes several dates a record.
    if (d.isValid() && d.year() >= 0 && d.year() <= 9999) {
        char16_t z[8];
        const int liczby[3] = {d.year(), d.month(), d.day()};
        const int szerokosci[3] = {4, 2, 2};
        int koniec = 8;
        for (int i = 2; i >= 0; --i) {
            int v = liczby[i];
            for (int c = 0; c < szerokosci[i]; ++c, v /= 10)
                z[--koniec] = char16_t(u'0' + v % 10);
        }
        return QString(reinterpret_cast<const QChar*>(z), 8);
    }
    return QStringLiteral("%1%2%3")
        .arg(d.year(), 4, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.day(), 2, 10, QChar(u'0'));
}

bool OczyscTekst(QString& tekst)
{
    const auto lamie = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; };
    // Most fields hold none: looking first leaves them shared rather than copied.
    if (std::none_of(tekst.cbegin(), tekst.cend(), lamie))
        return false;
    for (QChar& c : tekst)
        if (lamie(c))
            c = u' ';
    return true;
}

} // namespace PlikWlasny
