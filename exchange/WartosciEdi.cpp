/*
 * Turns single values into the texts of an EDI line: codes, rates, quantities, amounts, dates and
 * times. The functions that take a TDmQOREDI look data up through it; the others work from their
 * arguments alone. GrupaEdi() is the last step for a value: it passes the text through
 * WartoscPolaEdi() and puts it in braces after its name.
 */
#include "exchange/WartosciEdi.h"

#include "config/FormyPlatnosci.h"
#include "contractors/SzukanieKontrahentow.h"
#include "exchange/DmQOREDI.h"
#include "exchange/WpisHarmonogramuEdi.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDate>
#include <QStringList>
#include <QTime>

QString KodFormyPlatnosciEdi(TDmQOREDI& edi, int kod)
{
    static const QStringList litery = {QStringLiteral("GOT"), QStringLiteral("PRZEL"), QStringLiteral("CZEK"),
                                       QStringLiteral("KARTA"), QStringLiteral("INNA")};
    if (kod < 0)
        kod = 0;
    // Codes 0 to 4 have fixed texts, and a negative code has just become 0, so -3 gives GOT. From
    // 5 up the same number is looked up in the list of payment forms.
    if (kod < litery.size())
        return litery.at(kod);
    TQORFormyPlatnosci* formy = edi.PodajFormyPlatnosci();
    if (formy != nullptr && kod < formy->PodajLiczbe())
        return formy->PodajNazwe(kod);
    return QString::number(4);
}

QString PoziomCenEdi(int poziom)
{
    static const QStringList nazwy = {QStringLiteral("Det"), QStringLiteral("Hurt"), QStringLiteral("Noc"),
                                      QStringLiteral("Dod"),  QStringLiteral("Ew"),   QStringLiteral("Mag"),
                                      QStringLiteral("Fifo")};
    // Levels count from 1: 2 gives Hurt and 7 gives Fifo. A level outside the list, such as 0 or
    // 8, gives Det.
    return poziom >= 1 && poziom <= nazwy.size() ? nazwy.at(poziom - 1) : nazwy.first();
}

QString StawkaVatEdi(int stawka)
{
    // Tested before the division, which would turn -1 into a number; 2300 becomes 23 and 550
    // becomes 5.5.
    if (stawka == -1)
        return QStringLiteral("zw");
    return TxfTools::ToString(Currency::FromInt(stawka) / Currency::FromInt(100), 0, 1);
}

QString IloscEdi(Currency ilosc)
{
    return TxfTools::ToString(ilosc.Round(3), 0, 3);
}

QString KwotaEdi(int miejsca, Currency kwota)
{
    return TxfTools::ToString(kwota.Round(2), 2, qBound(2, miejsca, 5));
}

QString KursEdi(Currency kurs)
{
    return TxfTools::ToString(kurs.Round(4), 4).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
}

QString KodWalutyEdi(TDmQOREDI& edi, int walId)
{
    TKMQuery q;
    edi.PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(QStringLiteral("select Kod from Waluta where WalId = :Id"));
    q.ParamByName(QStringLiteral("Id")).SetAsInteger(walId);
    q.Open();
    if (q.IsEmpty())
        throw EQORWDError(2001);
    return q.FieldByName(QStringLiteral("Kod")).GetAsString().trimmed();
}

QString SklepyWpisuEdi(TDmQOREDI& edi, TWpisHarmonogramuEdi& wpis)
{
    TMacSetOfIntegers sklepy(100);
    wpis.PodajSklepy(sklepy);
    if (sklepy.GetIsEmpty())
        return QStringLiteral("0");
    TMacSetOfIntegers numery(100);
    PodajNumerySklepow(edi.PodajWykazy(), sklepy, numery);
    QStringList teksty;
    for (int nr : numery.Values())
        teksty << QString::number(nr);
    return teksty.join(u'.');
}

QString DataEdi(TDateTime data)
{
    return data.ToQDate().toString(QStringLiteral("dd'.'MM'.'yyyy"));
}

QString CzasEdi(TDateTime czas)
{
    // Lower-case mm means minutes here, while DataEdi() needs MM for the month; five past seven
    // gives 07.05.
    return czas.ToQTime().toString(QStringLiteral("hh'.'mm"));
}

QString WartoscPolaEdi(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar z : tekst) {
        if (z == u'{' || z == u'}')
            continue;
        // Any control character but the tab, which free texts keep: a NUL would end the encoded line there,
        // losing its other groups and its CR LF, so the next record would join it.
        const bool sterujacy = (z.unicode() < 0x20 && z != u'\t') || z.unicode() == 0x7F;
        wynik.append(sterujacy ? QChar(u' ') : z);
    }
    return wynik;
}

QString GrupaEdi(QStringView nazwa, const QString& wartosc)
{
    // A value of a}b under the name N gives N{ab}, so the value can't close its group early.
    return nazwa.toString() + u'{' + WartoscPolaEdi(wartosc) + u'}';
}
