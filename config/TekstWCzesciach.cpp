/*
 * Keeps a long list of names in one configuration group as numbered parameters and puts it
 * together again. Reading loads the group, joins the pieces and splits the text into names;
 * writing cuts the text and hands the whole group to the database. Both directions must be given
 * the same prefix, or the pieces are no longer recognised by number.
 */
#include "config/TekstWCzesciach.h"

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <utility>
#include <vector>

QString PolaczCzesciTekstu(const TMConfig& grupa, const QString& przedrostek)
{
    std::vector<std::pair<qlonglong, QString>> numerowane;
    QString reszta;
    const TMCfgParams& parametry = grupa.GetParams();
    for (int i = 0; i < parametry.GetCount(); ++i) {
        const TMCfgParam* p = parametry.GetItem(i);
        bool liczba = false;
        const QString nazwa = p->GetName();
        // A name without the prefix, or with no whole number after it, leaves liczba false, and
        // its value goes to the rest.
        const qlonglong numer = nazwa.startsWith(przedrostek, Qt::CaseInsensitive)
                                    ? nazwa.mid(przedrostek.size()).toLongLong(&liczba)
                                    : 0;
        if (liczba)
            numerowane.emplace_back(numer, p->GetValue());
        else
            reszta += p->GetValue();
    }
    // Stable, so that equal numbers, such as 1 and 01, keep the group's order.
    std::stable_sort(numerowane.begin(), numerowane.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QString tekst;
    for (const auto& [numer, wartosc] : numerowane)
        tekst += wartosc;
    return tekst + reszta;
}

void PodzielTekstNaCzesci(TMConfig& grupa, const QString& przedrostek, const QString& tekst)
{
    // Without this, old pieces with higher numbers would be joined to a shorter new text.
    grupa.GetParams().Clear();
    qsizetype od = 0;
    for (int numer = 0; od < tekst.size(); ++numer) {
        // 600 characters give pieces of 255, 255 and 90, while 256 stay in one piece.
        const qsizetype dlugosc = tekst.size() - od > 256 ? 255 : tekst.size() - od;
        grupa.AddParam(przedrostek + QString::number(numer), tekst.mid(od, dlugosc));
        od += dlugosc;
    }
}

QStringList WczytajNazwyZCzesci(const TQORBazaDanych& baza, const QString& grupa, const QString& przedrostek)
{
    TMConfig konfiguracja;
    baza.WczytajKonfiguracje(konfiguracja, grupa);
    const QString tekst = PolaczCzesciTekstu(konfiguracja, przedrostek);
    QStringList nazwy;
    // Splitting an empty text would give one empty name instead of an empty list.
    if (tekst.isEmpty())
        return nazwy;
    for (const QString& n : tekst.split(QLatin1Char(';')))
        nazwy << n.trimmed();
    return nazwy;
}

void ZapiszNazwyWCzesciach(const TQORBazaDanych& baza, const QString& grupa, const QString& przedrostek,
                           const QString& tekst)
{
    TMConfig konfiguracja;
    PodzielTekstNaCzesci(konfiguracja, przedrostek, tekst);
    baza.ZapiszKonfiguracje(konfiguracja, grupa);
}
