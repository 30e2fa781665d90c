/*
 * Finds promotions that clash with the edited entry pair by one SQL statement, assembled from
 * conditions, and then sifts its rows in memory. The statement settles type, period, the pair's
 * own ids and, for a short list, the goods. The loop settles what needs the entries themselves:
 * whether the edited entry has a price for the goods item, the option flag and common shops. A
 * surviving row becomes one record with both sides' prices and goes to the purchase or the sale
 * list, and both lists are sorted at the end.
 */
#include "pricing/PowtorzonePromocje.h"

#include "framework/StawkaVat.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QStringList>
#include <algorithm>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace PowtorzonePromocje_detail
{

// Above this many goods the statement lists none and the rows are sifted through the grid's order.
constexpr int MaksTowarowWZapytaniu = 254;
// Values of HarmWpis.HarmTyp. The statement for two periods spells 3 and 1 out in its text, so a
// change here has to be made there too.
constexpr int TypPromocjiZakupu = 3;
constexpr int TypPromocjiSprzedazy = 1;

// The sort is stable, so records that PorownajPromocjeTowaru finds equal stay in the order the
// query returned them.
void Sortuj(std::vector<TQORPromocjaTowaru>& lista)
{
    std::stable_sort(lista.begin(), lista.end(),
                     [](const TQORPromocjaTowaru& a, const TQORPromocjaTowaru& b) {
                         return PorownajPromocjeTowaru(a, b) < 0;
                     });
}

} // namespace PowtorzonePromocje_detail

void ZnajdzPowtorzonePromocje(const TWpisyDoPowtorzonychPromocji& wpisy, TQORKolejnoscTowarow& kolejnosc,
                              std::vector<TQORPromocjaTowaru>& zakupu,
                              std::vector<TQORPromocjaTowaru>& sprzedazy)
{
    namespace d = PowtorzonePromocje_detail;
    // Cleared before the early return, so a search with nothing to look for leaves no earlier
    // results behind.
    zakupu.clear();
    sprzedazy.clear();
    const int ileTowarow = kolejnosc.PodajLiczbe();
    if (ileTowarow == 0 || (!wpisy.Zakup && !wpisy.Sprzedaz))
        return;
    // Both pointers are dereferenced even when one direction is covered, so neither may be null
    // once there are goods and a direction.
    TDmQORHarmWpis& zak = *wpisy.WpisZakupu;
    TDmQORHarmWpis& sp = *wpisy.WpisSprzedazy;
    // The sale entry supplies the database, shops and shop flag whenever sales are covered,
    // otherwise the purchase entry does.
    TDmQORHarmWpis& wlasny = wpisy.Sprzedaz ? sp : zak;
    TQORBazaDanych& baza = *wlasny.PodajBazeDanych();

    QString sql = u"select W.HarmId, W.HarmTyp, W.Nazwa, W.WaznyOd, W.WaznyDo, W.Opcje, C.TowId, C.CenaDet, "
                  "C.CenaHurt, C.CenaDod, C.CenaNoc\r\n"
                  ", T.Nazwa as NazwaTowaru, T.Kod as KodTowaru, T.Stawka\r\n"
                  "from HarmWpis W, HarmCeny C, Towar T\r\n"
                  "where T.TowId = C.TowId and W.HarmId = C.HarmId and W.Aktywny <> 0\r\n"_s;
    // Two periods are searched apart only when the sale period differs from the purchase one at both ends;
    // with one end in common the purchase period serves both directions.
    const bool dwaOkresy = wpisy.Zakup && wpisy.Sprzedaz && !wpisy.TakiSamOkresSprzedazy &&
                           sp.PodajWaznyOd().Value() != zak.PodajWaznyOd().Value() &&
                           sp.PodajWaznyDo().Value() != zak.PodajWaznyDo().Value();
    if (dwaOkresy) {
        // Periods overlap when the other one starts no later than ours ends and ends no earlier
        // than ours starts. An entry for days 10 to 20 thus meets one for days 20 to 25: 20 <= 20
        // and 25 >= 10.
        sql +=
            u" and ((\r\n   W.HarmTyp = 3\r\n   and W.WaznyOd <= :ZakDo\r\n   and W.WaznyDo >= :ZakOd\r\n"
            " ) or ( \r\n   W.HarmTyp = 1\r\n   and W.WaznyOd <= :SpDo\r\n   and W.WaznyDo >= :SpOd\r\n )) \r\n"_s;
    } else {
        QStringList typy;
        if (wpisy.Zakup)
            typy << QString::number(d::TypPromocjiZakupu);
        if (wpisy.Sprzedaz)
            typy << QString::number(d::TypPromocjiSprzedazy);
        sql += u" and W.HarmTyp in ("_s + typy.join(u", "_s) +
               u")\r\n and W.WaznyOd <= :Do\r\n"
               " and W.WaznyDo >= :Od\r\n"_s;
    }
    // An entry not yet saved has no row of its own to leave out, so its id enters the statement
    // only once it is no longer new.
    const bool bezZakupu = wpisy.Zakup && !zak.CzyNowy();
    const bool bezSprzedazy = wpisy.Sprzedaz && !sp.CzyNowy();
    if (bezZakupu)
        sql += u" and W.HarmId <> :ZakId\r\n"_s;
    if (bezSprzedazy)
        sql += u" and W.HarmId <> :SpId\r\n"_s;
    // With 254 goods the ids go into the statement; with 255 it covers all goods and the loop
    // drops rows whose item has no place in the grid.
    const bool listaTowarow = ileTowarow <= d::MaksTowarowWZapytaniu;
    if (listaTowarow) {
        QStringList idy;
        idy.reserve(ileTowarow);
        for (int i = 0; i < ileTowarow; ++i)
            idy << QString::number(kolejnosc.PodajTowId(i));
        sql += u" and C.TowId in ("_s + idy.join(u", "_s) + u") \r\n"_s;
    }

    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(sql);
    if (dwaOkresy) {
        q.ParamByName(u"ZakOd"_s).SetAsDateTime(zak.PodajWaznyOd());
        q.ParamByName(u"ZakDo"_s).SetAsDateTime(zak.PodajWaznyDo());
        q.ParamByName(u"SpOd"_s).SetAsDateTime(sp.PodajWaznyOd());
        q.ParamByName(u"SpDo"_s).SetAsDateTime(sp.PodajWaznyDo());
    } else {
        // With a single period the purchase entry's dates are used whenever purchases are covered,
        // for sale rows as well.
        TDmQORHarmWpis& okres = wpisy.Zakup ? zak : sp;
        q.ParamByName(u"Od"_s).SetAsDateTime(okres.PodajWaznyOd());
        q.ParamByName(u"Do"_s).SetAsDateTime(okres.PodajWaznyDo());
    }
    // The flags that added the conditions also decide the binding, so a parameter is set just when
    // the statement names it.
    if (bezZakupu)
        q.ParamByName(u"ZakId"_s).SetAsInteger(zak.PodajId());
    if (bezSprzedazy)
        q.ParamByName(u"SpId"_s).SetAsInteger(sp.PodajId());
    q.Open();

    // The grid's places looked up once: a search of the order for each row would cost its length.
    std::unordered_map<int, int> pozycje;
    pozycje.reserve(ileTowarow);
    // `emplace` keeps the first place if a goods id occurs twice in the order.
    for (int i = 0; i < ileTowarow; ++i)
        pozycje.emplace(kolejnosc.PodajTowId(i), i);
    TMacSetOfIntegers sklepy;
    wlasny.PodajSklepy(sklepy);
    const bool dlaSklepow = wlasny.CzyDlaSklepow();
    const bool filtrOpcji = baza.NumerProgramu() == 5;
    // Ids of entries refused as a whole, for their option flag or their shops. Later rows of such
    // an entry are skipped at once without reading its shops again. A refusal over one goods item
    // is not recorded here, since the entry's other goods may still count.
    TMacSetOfIntegers wykluczone;
    TMacSetOfIntegers sklepyInnego;
    const TMField& fHarmId = q.FieldByName(u"HarmId"_s);
    const TMField& fTyp = q.FieldByName(u"HarmTyp"_s);
    const TMField& fTowId = q.FieldByName(u"TowId"_s);
    const TMField& fOpcje = q.FieldByName(u"Opcje"_s);
    const TMField& fNazwaTowaru = q.FieldByName(u"NazwaTowaru"_s);
    const TMField& fKodTowaru = q.FieldByName(u"KodTowaru"_s);
    const TMField& fStawka = q.FieldByName(u"Stawka"_s);
    const TMField& fWaznyOd = q.FieldByName(u"WaznyOd"_s);
    const TMField& fWaznyDo = q.FieldByName(u"WaznyDo"_s);
    const TMField& fNazwa = q.FieldByName(u"Nazwa"_s);
    const TMField* fCeny[] = {&q.FieldByName(u"CenaDet"_s), &q.FieldByName(u"CenaDod"_s),
                              &q.FieldByName(u"CenaNoc"_s), &q.FieldByName(u"CenaHurt"_s)};
    // The entry's price levels in the order of the record's four price pairs: retail, additional, night,
    // wholesale.
    constexpr int poziomy[] = {1, 4, 3, 2};
    for (; !q.GetEof(); q.Next()) {
        const int harmId = fHarmId.GetAsInteger();
        if (wykluczone.Contains(harmId))
            continue;
        const int towId = fTowId.GetAsInteger();
        const auto miejsce = pozycje.find(towId);
        const int pozycja = miejsce == pozycje.end() ? -1 : miejsce->second;
        if (!listaTowarow && pozycja < 0)
            continue;
        const int typ = fTyp.GetAsInteger();
        Currency cena;
        // Level 1, the retail price, decides whether the edited entry carries the item in this
        // direction. Without it the row is dropped, even if other levels have a price.
        if (typ == d::TypPromocjiZakupu) {
            if (!wpisy.Zakup || !zak.PodajCene(towId, 1, cena))
                continue;
        } else if (typ == d::TypPromocjiSprzedazy) {
            if (!wpisy.Sprzedaz || !sp.PodajCene(towId, 1, cena))
                continue;
        } else {
            continue;
        }
        // For program number 5 both entries must agree: an `N` in the other's options, in either
        // case, has to go with an edited entry that is for shops, and its absence with one that is
        // not.
        if (filtrOpcji && dlaSklepow != fOpcje.GetAsString().contains(u'N', Qt::CaseInsensitive)) {
            wykluczone.Add(harmId);
            continue;
        }
        // An edited entry without shops skips this test. With shops 2 and 5, an entry for 5 and 9
        // stays because 5 is common, while one for 7 alone is excluded.
        if (!sklepy.GetIsEmpty()) {
            TDmQORHarmWpis::WczytajSklepy(wlasny.PodajWykazy(), harmId, sklepyInnego, false);
            bool wspolny = sklepyInnego.GetIsEmpty();
            for (int s : sklepyInnego.Values())
                wspolny = wspolny || sklepy.Contains(s);
            if (!wspolny) {
                wykluczone.Add(harmId);
                continue;
            }
        }

        TQORPromocjaTowaru p;
        p.Pozycja = pozycja;
        p.TowId = towId;
        p.NazwaTowaru = fNazwaTowaru.GetAsString();
        p.KodTowaru = fKodTowaru.GetAsString();
        const int stawka = PobierzStawkeVatZPola(fStawka);
        // These two arrays run parallel to `fCeny` and `poziomy`: one index means the same price
        // level in all four. Reordering one alone would set a price against another level.
        double* wlasne[] = {&p.Cena, &p.CenaDod, &p.CenaNoc, &p.CenaHurt};
        double* inne[] = {&p.InnaCena, &p.InnaCenaDod, &p.InnaCenaNoc, &p.InnaCenaHurt};
        if (typ == d::TypPromocjiZakupu) {
            // Purchase prices are net in the window and stored net.
            p.Cena = cena.ToDouble();
            if (!fCeny[0]->GetIsNull())
                p.InnaCena = fCeny[0]->GetAsCurrency().ToDouble();
        } else {
            // Both sides pass through the same conversion, so they stay comparable: at 23% VAT a
            // net 10.00 shows as 12.30 on either side.
            auto pokaz = [&](Currency c) {
                return (wpisy.CenySpBrutto ? ObliczBrutto(stawka, c, 2) : c).ToDouble();
            };
            for (int i = 0; i < 4; ++i) {
                Currency c;
                // A level missing on either side leaves that member at the record's initial value;
                // the other side is still filled.
                if (sp.PodajCene(towId, poziomy[i], c))
                    *wlasne[i] = pokaz(c);
                if (!fCeny[i]->GetIsNull())
                    *inne[i] = pokaz(fCeny[i]->GetAsCurrency());
            }
        }
        p.HarmId = harmId;
        p.WaznyOd = fWaznyOd.GetAsDateTime();
        p.WaznyDo = fWaznyDo.GetAsDateTime();
        p.HarmNazwa = fNazwa.GetAsString();
        (typ == d::TypPromocjiZakupu ? zakupu : sprzedazy).push_back(std::move(p));
    }
    q.Close();
    d::Sortuj(zakupu);
    d::Sortuj(sprzedazy);
}
