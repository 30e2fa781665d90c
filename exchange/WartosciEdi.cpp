#include "exchange/WartosciEdi.h"

#include "config/FormyPlatnosci.h"
#include "exchange/DmQOREDI.h"
#include "platform/korvel/xfTools.h"

#include <QDate>
#include <QStringList>
#include <QTime>

QString KodFormyPlatnosciEdi(TDmQOREDI& edi, int kod)
{
    static const QStringList litery = {QStringLiteral("GOT"), QStringLiteral("PRZEL"), QStringLiteral("CZEK"),
                                       QStringLiteral("KARTA"), QStringLiteral("INNA")};
    if (kod < 0)
        kod = 0;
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
    return poziom >= 1 && poziom <= nazwy.size() ? nazwy.at(poziom - 1) : nazwy.first();
}

QString StawkaVatEdi(int stawka)
{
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

QString DataEdi(TDateTime data)
{
    return data.ToQDate().toString(QStringLiteral("dd'.'MM'.'yyyy"));
}

QString CzasEdi(TDateTime czas)
{
    return czas.ToQTime().toString(QStringLiteral("hh'.'mm"));
}

QString WartoscPolaEdi(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar z : tekst) {
        if (z == u'{' || z == u'}')
            continue;
        wynik.append(z == u'\r' || z == u'\n' ? QChar(u' ') : z);
    }
    return wynik;
}
