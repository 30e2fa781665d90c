#include "exchange/DmQOREDI.h"

#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace
{
int IdWgNazwy(TQORBazaDanych& baza, const QString& tabela, const QString& pole, const QString& nazwa)
{
    if (nazwa.isEmpty())
        return -1;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select "_s + pole + u" from "_s + tabela + u" where Nazwa = :Nazwa"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldByName(pole).GetAsInteger();
}
} // namespace

// New goods from a line of an unattended import: only goods that have an assortment, a unit and a VAT rate
// are saved; any other line stays unmatched without a message.
int TDmQOREDI::UtworzTowarZLinii(const TLiniaEDI& l, TDmQORListaKodowWazonych& kody)
{
    const int asId = IdWgNazwy(*PodajBazeDanych(), u"Asort"_s, u"AsId"_s, l.Asortyment.value_or(QString()).trimmed());
    const int jmId = IdWgNazwy(*PodajBazeDanych(), u"JM"_s, u"JMId"_s, l.JM.value_or(QString()).trimmed());
    if (asId < 0 || jmId < 0 || !l.Stawka)
        return -1;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    towar->Nowy();
    towar->UstawNazwe(l.Nazwa.value_or(QString()).trimmed());
    towar->UstawIndeks1(l.Indeks1.value_or(QString()).trimmed());
    towar->UstawIndeks2(l.Indeks2.value_or(QString()).trimmed());
    towar->UstawGrupeGTU(l.GrupaGTU.value_or(QString()).trimmed());
    towar->UstawKodCN(l.KodCN.value_or(QString()).trimmed());
    if (l.IleKgL && *l.IleKgL > Currency())
        towar->UstawIleWCalosci(*l.IleKgL);
    const QStringList listaKodow = l.Kody.value_or(QString()).split(u';', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < listaKodow.size(); ++i) {
        const QString kod = listaKodow[i].trimmed();
        bool uzywany = false;
        kody.PodajRodzajKodu(kod, &uzywany);
        if (uzywany || kod == towar->PodajKod())
            continue;
        if (towar->PodajKod().isEmpty())
            towar->UstawKod(kod);
        else
            towar->DodajKodDod(kod, QString());
    }
    towar->UstawStawke(*l.Stawka);
    const int stawka = *l.Stawka;
    if (l.Cena && !l.CenaBrutto)
        towar->UstawCeneEw(l.Cena->Round(2));
    else if (l.Cena)
        towar->UstawCeneEw(ObliczNetto(stawka, l.Cena->Round(2), 2));
    else if (l.Wartosc && l.Ilosc && *l.Ilosc > Currency()) {
        const Currency cena = (l.Wartosc->Round(2) / *l.Ilosc).Round(2);
        towar->UstawCeneEw(l.WartoscBrutto ? ObliczNetto(stawka, cena, 2) : cena);
    }
    if (l.CenaSp)
        towar->UstawCeneDet(l.CenaSpBrutto ? ObliczNetto(stawka, l.CenaSp->Round(2), 2) : l.CenaSp->Round(2));
    towar->UstawAsId(asId);
    towar->UstawJMId(jmId);
    towar->UstawWgAsortymentu();
    QString komunikat;
    if (towar->SprawdzPoprawnosc(komunikat) != 0)
        return -1;
    return towar->Zapisz();
}
