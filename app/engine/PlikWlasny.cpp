#include "app/engine/PlikWlasny.h"

#include <QDate>
#include <QLocale>

namespace PlikWlasny
{

void UstawSeparatorDziesietny(QString& tekst)
{
    if (QLocale().decimalPoint() != QStringLiteral(","))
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
    QString tekst = wartosc.ToString(Currency::Miejsca) + QStringLiteral("00");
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
    bool zmieniony = false;
    for (QChar& c : tekst)
        if (c == u'\t' || c == u'\r' || c == u'\n') {
            c = u' ';
            zmieniony = true;
        }
    return zmieniony;
}

} // namespace PlikWlasny
