/*
 * Creates and saves goods for one import line and returns the id from Zapisz, or -1 when the line
 * is refused. WyszukajTowaryDlaLinii calls it for lines it could not match, with the same code
 * list it searched in. The lookups come first, then the plain fields, then the codes, which are
 * shared out between the main code, additional codes and the Subsys pack, and last the prices.
 * Nothing is stored until SprawdzPoprawnosc has passed the finished goods.
 */
#include "exchange/DmQOREDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

// New goods from a line of an unattended import: only goods that have an assortment, a unit and a VAT rate
// are saved; any other line stays unmatched without a message.
int TDmQOREDI::UtworzTowarZLinii(const TLiniaEDI& l, TDmQORListaKodowWazonych& kody)
{
    // Missing fields are looked up as empty names. All three requirements are tested before the
    // goods object is made, and the steps below rely on that when they dereference l.Stawka
    // without asking again.
    const int asId = ZnajdzAsortymentPoNazwie(Wykazy, l.Asortyment.value_or(QString()).trimmed());
    const int jmId = ZnajdzIdJednostki(Wykazy, l.JM.value_or(QString()).trimmed(), -1);
    if (asId < 0 || jmId < 0 || !l.Stawka)
        return -1;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    towar->Nowy();
    towar->UstawTypTowaru(0);
    const QString blokady = towar->PodajSpecjalneBlokadyWSklepie();
    towar->UstawSledzPartii(!CzyWolnoBezZnacznikaNWTW(Wykazy, blokady) && CzyWolnoBezZnacznikaNWPR(Wykazy, blokady)
                                ? 1
                                : 0);
    towar->UstawNazwe(l.Nazwa.value_or(QString()).trimmed());
    towar->UstawIndeks1(l.Indeks1.value_or(QString()).trimmed());
    towar->UstawIndeks2(l.Indeks2.value_or(QString()).trimmed());
    towar->UstawGrupeGTU(l.GrupaGTU.value_or(QString()).trimmed());
    towar->UstawKodCN(l.KodCN.value_or(QString()).trimmed());
    // Zero or a negative quantity is not copied, so the new goods keep the value they started
    // with.
    if (l.IleKgL && *l.IleKgL > Currency())
        towar->UstawIleWCalosci(*l.IleKgL);
    const int tryb = Naglowek.TrybIndeksuCentralnego;
    // In modes 1 and 3 a line with an index is identified by that index. Codes that other goods
    // already use are then refused, and goods left without a code get one generated near the end.
    const bool indeksLiczy = (tryb == 1 || tryb == 3) && !l.Indeks1.value_or(QString()).trimmed().isEmpty();
    const bool wszystkieDozwolone =
        towar->CzyWolnoDodawacKodyEAN() && towar->CzyWolnoDodawacKodyWazone() && towar->CzyWolnoDodawacKodyInne();
    // Decides whether a code may go on the new goods. With all three kinds allowed and the index
    // not counting, the lookup is skipped. Otherwise a code already in use is judged by
    // indeksLiczy alone, whatever its kind, and an unused one by the permission for its kind.
    auto akceptowalny = [&](const QString& kod) {
        if (wszystkieDozwolone && !indeksLiczy)
            return true;
        bool uzywany = false;
        const int rodzaj = kody.PodajRodzajKodu(kod, &uzywany);
        if (uzywany)
            return !indeksLiczy;
        switch (rodzaj) {
        case TDmQORListaKodowWazonych::RodzajEAN: return towar->CzyWolnoDodawacKodyEAN();
        case TDmQORListaKodowWazonych::RodzajWazony: return towar->CzyWolnoDodawacKodyWazone();
        default: return towar->CzyWolnoDodawacKodyInne();
        }
    };
    QStringList listaKodow;
    for (const QString& k : l.Kody.value_or(QString()).split(u';'))
        if (!k.trimmed().isEmpty())
            listaKodow << k.trimmed();
    const QStringList ilosci = l.IleWOpak.value_or(QString()).split(u';');
    const QString subsys = l.Subsys.value_or(QString()).trimmed();
    const QString kodDlaSubsys = l.KodDlaSubsys.value_or(QString()).trimmed();
    int indeksSubsys = -1;
    // True once a main code was chosen ahead of the loop, which leaves the pack code to go in as
    // an additional one. With codes A;B and KodDlaSubsys A, B becomes the main code and A the pack
    // code. With A as the sole code nothing is chosen here, and the loop makes A both.
    bool regulaZgrzewki = false;
    Currency p = Currency::FromInt(1);
    if (!subsys.isEmpty()) {
        indeksSubsys = towar->DodajSubsys(subsys);
        for (const QString& kod : listaKodow)
            if (akceptowalny(kod) && (kodDlaSubsys.isEmpty() || kod != kodDlaSubsys)) {
                towar->UstawKod(kod);
                regulaZgrzewki = true;
                break;
            }
        // A pack of one and a missing pack size both end as 0, and the p > 0 tests below then
        // write no quantity. A size of 12 stays 12.
        p = l.IleWZgrzewce.value_or(Currency()).Round(3);
        if (p == Currency::FromInt(1))
            p = Currency();
    }
    // Where the head office manages goods, only local code forms may be added here.
    const TQORKontrolaCentralna* kontrola = Wykazy->PodajKontroleCentralna();
    const bool tylkoKodyLokalne = kontrola && kontrola->CzyWymianaZCentrala() && kontrola->ZarzTowK();
    for (qsizetype i = 0; i < listaKodow.size(); ++i) {
        const QString& kod = listaKodow[i];
        if ((tylkoKodyLokalne && !SprawdzKodLokalny(kod, false)) || !akceptowalny(kod) || kod == towar->PodajKod())
            continue;
        Currency ilosc = Currency::FromInt(1);
        // CzytajIlosc writes its result just on success, so a quantity it refuses leaves the 1 set
        // above.
        CzytajIlosc(ilosci.value(i).trimmed(), false, ilosc);
        if (regulaZgrzewki && (kodDlaSubsys.isEmpty() || kod == kodDlaSubsys)) {
            const int dod = towar->DodajKodDod(kod, QString());
            if (dod >= 0 && p > Currency())
                towar->UstawIleWKodzie(dod, false, ilosc);
            if (dod >= 0)
                towar->UstawSubsysKoduDod(dod, subsys);
            towar->UstawKodZgrzewkiSubsys(indeksSubsys, kod);
            if (p > Currency())
                towar->UstawIleWZgrzewceSubsys(indeksSubsys, p.ToDouble());
        } else if (towar->PodajKod().isEmpty()) {
            towar->UstawKod(kod);
            if (!regulaZgrzewki && indeksSubsys >= 0) {
                towar->UstawSubsysKoduGlownego(subsys);
                if (p > Currency())
                    towar->UstawIleWZgrzewce(p);
                towar->UstawKodZgrzewkiSubsys(indeksSubsys, kod);
                if (p > Currency())
                    towar->UstawIleWZgrzewceSubsys(indeksSubsys, p.ToDouble());
            }
        } else {
            const int dod = towar->DodajKodDod(kod, QString());
            if (dod >= 0)
                towar->UstawIleWKodzie(dod, false, ilosc);
        }
    }
    // Without a counting index no code is generated, and the goods reach SprawdzPoprawnosc with an
    // empty main code.
    if (indeksLiczy && towar->PodajKod().isEmpty())
        towar->UstawKod(kody.PodajNowyKodWlasny(0));
    towar->UstawStawke(*l.Stawka);
    const int stawka = *l.Stawka;
    // The line's own price wins over one worked out from its value, and the division runs for a
    // positive quantity only. A gross value of 123.00 for 10 pieces gives 12.30 each, which is
    // then turned into net at the line's rate. With neither source the price is not set.
    if (l.Cena && !l.CenaBrutto)
        towar->UstawCeneEw(l.Cena->Round(2));
    else if (l.Cena)
        towar->UstawCeneEw(ObliczNetto(stawka, l.Cena->Round(2), 2));
    else if (l.Wartosc && l.Ilosc && *l.Ilosc > Currency()) {
        const Currency cena = Currency::Div(l.Wartosc->Round(2), *l.Ilosc, 2);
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
