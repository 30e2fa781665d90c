// The first free central goods code (CKU) under the configured prefix.
#include "goods/DmQORTowar.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void TDmQORTowar::QCKUCacheCurrentValue(TKMQuery& q)
{
    FCKUBiezacy = q.FieldByName(u"CKU"_s).GetAsString().trimmed();
}

void TDmQORTowar::QCKUCompareCurrentValue(TKMQuery& q, int& wynik)
{
    const QString kod = q.FieldByName(u"CKU"_s).GetAsString().trimmed();
    const int r = QString::localeAwareCompare(kod.toLower(), FCKUBiezacy.toLower());
    wynik = r < 0 ? 0 : r == 0 ? 1 : 2;
}

QString TDmQORTowar::ZnajdzWolnyKodCKU()
{
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetCachedUpdates(true);
    q.SetOnCacheCurrentValue([this, &q] { QCKUCacheCurrentValue(q); });
    q.SetOnCompareCurrentValue([this, &q] {
        int wynik = 0;
        QCKUCompareCurrentValue(q, wynik);
        return wynik;
    });
    q.SetSQL(u"/* Wyszukiwanie wolnego kodu CKU */\r\nselect CKU from Towar where CKU <> '' order by CKU"_s);
    q.Open();
    FCKUBiezacy.clear();
    q.QuickSort();

    const QString& prefix = Konfiguracja.PrefixCKU;
    const int l = int(prefix.size());
    const TMField& pole = q.FieldByName(u"CKU"_s);
    int poprzedni = 0;
    int numer = -1;
    for (q.First(); !q.GetEof() && numer < 0; q.Next()) {
        const QString kod = pole.GetAsString().trimmed();
        if (l > 0 && TxTools::NCompare(kod, prefix, l, true) != 0)
            continue;
        const QString cyfry = kod.mid(l, 6);
        if (cyfry.size() < 6 || !std::all_of(cyfry.begin(), cyfry.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const int n = cyfry.toInt();
        if (poprzedni + 1 < n)
            numer = poprzedni + 1;
        else
            poprzedni = n;
    }
    FCKUBiezacy.clear();
    if (numer < 0) {
        if (poprzedni + 1 >= 999999)
            return QString();
        numer = poprzedni + 1;
    }
    return (prefix + TxTools::PadLeft(QString::number(numer), 6, u'0')).trimmed();
}
