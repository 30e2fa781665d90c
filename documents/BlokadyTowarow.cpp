#include "documents/BlokadyTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <mutex>

using namespace Qt::StringLiterals;

void OgraniczDoTowarow(QString& sql, QVariantMap& parametry, const TMacSetOfIntegers& towary,
                       const QString& kolumna)
{
    if (towary.GetCount() >= 256)
        return;
    QStringList znaczniki;
    for (int i = 0; i < towary.GetCount(); ++i) {
        const QString nazwa = u"T"_s + QString::number(i);
        znaczniki.append(u':' + nazwa);
        parametry.insert(nazwa, towary.GetValues(i));
    }
    // An empty set gives no rows.
    sql += znaczniki.isEmpty() ? u"and   1 = 0\r\n"_s
                               : u"and   "_s + kolumna + u" in ("_s + znaczniki.join(u", "_s) + u")\r\n"_s;
}

int SzukajTowarowZBlokadaDostawcow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wynik,
                                   const TMacSetOfIntegers& towary)
{
    wynik.Clear();
    int numerSklepu = 0;
    if (!wykazy->PodajNumerSklepu(numerSklepu, false) || numerSklepu <= 0)
        return 0;
    QString sql = u"/* Wyszukiwanie towarow z blokadami dostawcow */\r\n"
                  "select TowId from Towar\r\n"
                  "where CKU <> '' and BlokDostawcow <> 0\r\n"_s;
    QVariantMap parametry;
    OgraniczDoTowarow(sql, parametry, towary);
    sql += u"order by TowId"_s;
    TMSqlPolaczenie& polaczenie = wykazy->PodajBazeDanych()->GetPolaczenie();
    std::lock_guard blokada(polaczenie.GetBlokada());
    auto kursor = polaczenie.Otworz(sql, parametry);
    QVariantList w;
    while (kursor->Nastepny(w)) {
        const int towId = int(TMField::NaCalkowita(w[0]));
        if (towary.Contains(towId))
            wynik.Add(towId);
    }
    return wynik.GetCount();
}
