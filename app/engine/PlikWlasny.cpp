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
