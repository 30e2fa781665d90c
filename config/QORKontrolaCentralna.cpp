#include "config/QORKontrolaCentralna.h"

#include "config/DmQORWDWykazy.h"
#include "platform/qordb/OdczytOgraniczen.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <algorithm>

TQORKontrolaCentralna::TQORKontrolaCentralna(TDmQORWDWykazy* wykazy) : Wykazy(wykazy)
{
    Wyczysc();
}

void TQORKontrolaCentralna::Wyczysc()
{
    F = TWartosci();
}

bool TQORKontrolaCentralna::CzyWymianaZCentrala() const
{
    return Wykazy != nullptr && Wykazy->WymianaZCentrala;
}

void TQORKontrolaCentralna::Wczytaj()
{
    Wczytano = false;
    Wyczysc();
    if (!CzyWymianaZCentrala())
        return;
    // The group is head office's word: a key it lacks is a kind head office does not manage. Only a read
    // that fails leaves the shop locked out (see `Flaga`) until a reload reads the group.
    TMConfig grupa;
    Wykazy->Baza->WczytajKonfiguracje(grupa, QStringLiteral("KontrolaCentralna"));
    TWartosci nowe;
    // A flag that holds no whole number keeps its kind locked, as a failed read does.
    const auto flaga = [this, &grupa](const char* klucz, bool& cel) {
        if (const TMCfgParam* p = grupa.FindParam(QLatin1String(klucz)))
            cel = OgraniczenieZKonfiguracji(Wykazy->Baza, QStringLiteral("KontrolaCentralna"), *p, 1) != 0;
    };
    const auto dni = [&grupa](const char* klucz, int& cel) {
        if (const TMCfgParam* p = grupa.FindParam(QLatin1String(klucz)))
            cel = std::max(0, p->GetAsInteger());
    };
    flaga("ZarzDostK", nowe.ZarzDostK);
    flaga("ZarzOdbK", nowe.ZarzOdbK);
    flaga("ZarzTowK", nowe.ZarzTowK);
    flaga("ZarzUzytK", nowe.ZarzUzytK);
    flaga("ZarzZrDostK", nowe.ZarzZrDostK);
    dni("IlDniTowarK", nowe.IlDniTowarK);
    dni("IlDniDostK", nowe.IlDniDostK);
    if (const TMCfgParam* p = grupa.FindParam(QStringLiteral("OstZmiana")))
        nowe.OstZmiana = TdtTools::TryFromString(p->GetAsString().trimmed()).value_or(TDateTime());
    F = nowe;
    Wczytano = true;
}

namespace
{
QChar Litera(bool warunek, QChar tak, QChar nie)
{
    return warunek ? tak : nie;
}

bool CzyLitera(const QString& pole, QChar litera)
{
    return !pole.isEmpty() && pole.at(0).toUpper() == litera;
}

// A margin field: the percentage with 2 decimals.
QString Procent(double ulamek)
{
    return TxfTools::ToDBField(ulamek * 100.0, 2, 2);
}

// A number field as the database form writes it; a field that is no number keeps `wartosc`.
void CzytajLiczbe(const QString& pole, double& wartosc)
{
    try {
        wartosc = TxfTools::FromDBField(pole);
    } catch (const EMException&) {
    }
}
} // namespace

QString ZlozKCStatus(int status, bool statusZCentrali, bool zweryfikowanyWCentrali, bool kodZCentrali,
                     TDateTime data)
{
    const QChar znakStatusu = status < 0 ? u'Z' : (status == 0 ? u'D' : u'O');
    const QString dzien = TdtTools::ToString(data, TdtTools::dtfCompact).trimmed().left(8).trimmed();
    return QStringList{QString(znakStatusu), dzien, QString(Litera(statusZCentrali, u'C', u'L')),
                       QString(Litera(zweryfikowanyWCentrali, u'T', u'N')), QString(Litera(kodZCentrali, u'C', u'L'))}
        .join(u';');
}

void RozlozKCStatus(const QString& znacznik, int& status, TDateTime& data, bool& statusZCentrali,
                    bool& zweryfikowanyWCentrali, bool& kodZCentrali)
{
    status = 0;
    data = TDateTime();
    statusZCentrali = zweryfikowanyWCentrali = kodZCentrali = false;
    const QStringList pola = TxTools::ParseLineFields(znacznik, QChar(59));
    const auto pole = [&pola](int i) { return i < pola.size() ? pola.at(i).trimmed() : QString(); };
    if (CzyLitera(pole(0), u'O'))
        status = 1;
    else if (CzyLitera(pole(0), u'Z'))
        status = -1;
    if (pola.size() > 1)
        if (const auto d = TdtTools::TryFromString(pole(1)))
            data = TdtTools::Date(*d);
    statusZCentrali = CzyLitera(pole(2), u'C');
    zweryfikowanyWCentrali = CzyLitera(pole(3), u'T');
    kodZCentrali = CzyLitera(pole(4), u'C');
}

QString ZlozKCCenySp(int stan, bool blokada1, bool blokada2, double kwota, double marzaMin, double marzaMax,
                     double marza)
{
    return QStringList{QString::number(stan),
                       TxfTools::ToDBField(kwota, 4, 4),
                       Procent(marzaMin),
                       Procent(marzaMax),
                       QString(Litera(blokada1, u'T', u'N')),
                       Procent(marza),
                       QString(Litera(blokada2, u'T', u'N'))}
        .join(u';');
}

void RozlozKCCenySp(const QString& znacznik, int& stan, double& kwota, double& marzaMin, double& marzaMax,
                    bool& blokada1, double& marza, bool& blokada2)
{
    stan = -1;
    kwota = marzaMin = marzaMax = marza = 0;
    blokada1 = blokada2 = false;
    const QStringList pola = TxTools::ParseLineFields(znacznik, QChar(59));
    const auto pole = [&pola](int i) { return i < pola.size() ? pola.at(i).trimmed() : QString(); };
    bool ok = false;
    const int s = pole(0).toInt(&ok);
    if (ok && (s == 2 || s == 3))
        stan = s;
    if (pola.size() > 1)
        CzytajLiczbe(pole(1), kwota);
    for (auto [i, cel] : {std::pair{2, &marzaMin}, std::pair{3, &marzaMax}, std::pair{5, &marza}})
        if (i < pola.size()) {
            double procent = 0;
            CzytajLiczbe(pole(i), procent);
            *cel = procent / 100.0;
        }
    blokada1 = CzyLitera(pole(4), u'T');
    blokada2 = CzyLitera(pole(6), u'T');
}

bool CzyCentralaZarzadzaTowarami(TDmQORWDWykazy* wykazy)
{
    if (wykazy == nullptr || !wykazy->WymianaZCentrala)
        return false;
    const TQORKontrolaCentralna* kontrola = wykazy->PodajKontroleCentralna();
    return kontrola != nullptr && kontrola->ZarzTowK();
}
