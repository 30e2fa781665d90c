/*
 * Prepares one delete and one insert text for a link table at construction, then queues one of
 * them for each id removed or added. Both share a condition on owner, kind and linked id, so each
 * statement concerns a single link.
 */
#include "platform/qordb/QORZapisPowiazan.h"

#include "platform/korvel/ZmianyZbioru.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

TQORZapisPowiazan::TQORZapisPowiazan(QString tabela, QString kolumnaWlasciciela, QString kolumnaPowiazanego)
{
    const QString warunek = u"%1 = :Wlasciciel and RodzajPow = :Rodzaj and %2 = :Powiazany"_s.arg(
        kolumnaWlasciciela, kolumnaPowiazanego);
    FUsun = u"delete from %1 where %2"_s.arg(tabela, warunek);
    // With table T and columns A and B this inserts (A, RodzajPow, B) only where no row holds
    // those three values already.
    FDodaj = u"insert into %1 (%2, RodzajPow, %3)\r\n"
             "select :Wlasciciel, :Rodzaj, :Powiazany\r\n"
             "where not exists (select 1 from %1 where %4)"_s.arg(tabela, kolumnaWlasciciela, kolumnaPowiazanego,
                                                                  warunek);
}

void TQORZapisPowiazan::Zapisz(const TQORBazaDanych& baza, int wlasciciel, int rodzaj,
                               const TZmianyZbioru& zmiany) const
{
    const auto parametry = [&](int powiazany) {
        return QVariantMap{{u"Wlasciciel"_s, wlasciciel}, {u"Rodzaj"_s, rodzaj}, {u"Powiazany"_s, powiazany}};
    };
    for (int powiazany : zmiany.Usuniete)
        baza.ExecSQLWKolejce(FUsun, parametry(powiazany));
    for (int powiazany : zmiany.Dodane)
        baza.ExecSQLWKolejce(FDodaj, parametry(powiazany));
}
