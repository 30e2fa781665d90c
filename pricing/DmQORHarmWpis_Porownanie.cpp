/*
 * Turns a goods item of the entry into a value to sort by, chosen by a numbered key, and compares
 * two such values. Values come from the goods buffer, the entry's own lines, original prices or,
 * for columns the buffer lacks, a query whose results are kept between comparisons. Each value
 * carries its kind, which decides how it is compared, and equal values fall back on the goods id.
 * The kept results are shared by all entries, so ZapomnijWartosciPorownania must clear them
 * between sorts.
 */
#include "pricing/DmQORHarmWpis.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "pricing/DaneTowarowHZC.h"

#include <QCollator>
#include <QHash>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// The goods columns that the buffer does not hold, read once per goods item and kept for the sort in hand.
struct TKolumnaTowaru {
    int Klucz;
    const char16_t* Wyrazenie;
    bool Przycinac;
};
// The expressions use the alias T, which WartoscKolumny gives to Towar. The last field, whether to
// trim, matters only for keys compared as plain text; 24, 32 and 33 are converted separately.
const TKolumnaTowaru KolumnyTowaru[] = {
    {21, u"T.Indeks1", true},
    {22, u"T.Indeks2", true},
    {24, u"(select sum(I.StanMag) from Istw I where I.TowId = T.TowId)", false},
    {25, u"(select A.Nazwa from Asort A where A.AsId = T.AsId)", true},
    {26, u"(select K.Nazwa from Kategoria K where K.KatId = T.KatId)", false},
    {27, u"T.Opis1", true},
    {28, u"T.Opis2", true},
    {29, u"T.Opis3", true},
    {30, u"T.Opis4", true},
    {31, u"(select P.Nazwa from Kontrahent P where P.KontrId = T.Producent)", true},
    {32, u"T.CenaOtwarta", false},
    {33, u"T.StatusZam", false},
};

const TKolumnaTowaru* KolumnaKlucza(int klucz)
{
    for (const auto& k : KolumnyTowaru)
        if (k.Klucz == klucz)
            return &k;
    return nullptr;
}

// The column values of the sort in hand, kept for its many comparisons: one sort at a time runs on the main
// thread, and each sort starts with an empty store.
struct TPamiecKolumny {
    int Klucz = -1;
    QHash<int, QVariant> Wartosci;
};
TPamiecKolumny& PamiecKolumny()
{
    static TPamiecKolumny pamiec;
    return pamiec;
}

// The key must be in KolumnyTowaru, which the caller checks first. A new key empties the store,
// since values are filed by goods id alone. A goods item that is not found is stored as an empty
// value too, so it is not queried again.
QVariant WartoscKolumny(TQORBazaDanych& baza, int klucz, int towId)
{
    TPamiecKolumny& p = PamiecKolumny();
    if (p.Klucz != klucz) {
        p.Klucz = klucz;
        p.Wartosci.clear();
    }
    const auto it = p.Wartosci.constFind(towId);
    if (it != p.Wartosci.constEnd())
        return *it;
    const TKolumnaTowaru* k = KolumnaKlucza(klucz);
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(
        u"select %1 as Wartosc from Towar T where T.TowId = :Id"_s.arg(QString::fromUtf16(k->Wyrazenie)));
    q.ParamByName(u"Id"_s).SetAsInteger(towId);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.FieldByName(u"Wartosc"_s).GetValue();
    p.Wartosci.insert(towId, v);
    return v;
}

// The collator is built once per thread and ignores case. The result is reduced to -1, 0 or 1.
int PorownajTeksty(const QString& a, const QString& b)
{
    static thread_local QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int w = collator.compare(a, b);
    return w < 0 ? -1 : w > 0 ? 1 : 0;
}

QString TekstTrybuCeny(int tryb)
{
    // A mode outside 0 to 2 is shown as mode 0.
    static const char* const teksty[] = {"c. zamknięta", "c. otwarta", "rabat z karty"};
    if (tryb < 0 || tryb > 2)
        tryb = 0;
    return TMLgTools::GetString(u"QorWyDok_DQorHarW"_s, u"TrybCeny%1"_s.arg(tryb),
                                QString::fromUtf8(teksty[tryb]));
}

using TWartosc = TDmQORHarmWpis::TWartoscPorownania;

// Only the kind of the first value is looked at, so both must have been made for the same key.
int Porownanie(const TWartosc& a, const TWartosc& b)
{
    switch (a.Rodzaj) {
    case TWartosc::Tekst:
        return PorownajTeksty(a.T, b.T);
    case TWartosc::Cena:
        return PorownajCeny(a.C, b.C);
    case TWartosc::Ilosc:
        return PorownajLiczby(3, a.C, b.C);
    case TWartosc::Pochodna:
        // A derived value that could not be computed comes after those that could, and two such
        // values are equal. PorownajWartosci turns this round for a descending sort.
        if (!a.Jest && !b.Jest)
            return 0;
        if (!a.Jest)
            return 1;
        if (!b.Jest)
            return -1;
        return (a.C - b.C).Round(6).Raw() < 0 ? -1 : (a.C - b.C).Round(6).IsZero() ? 0 : 1;
    default:
        return 0;
    }
}
} // namespace

// Gives an empty value for a key outside 1 to 47 or one with no column behind it. A caller can
// fetch the value once for each goods item and then sort with PorownajWartosci alone.
TDmQORHarmWpis::TWartoscPorownania TDmQORHarmWpis::PodajWartoscPorownania(int towId, int pozycja, int klucz)
{
    if (klucz < 1 || klucz > 47)
        return {};
    TQORBuforTowarow* bufor = Wykazy != nullptr ? Wykazy->PodajBuforTowarow() : nullptr;
    // A copy of what the buffer holds of the goods item, read under its lock.
    // Reads what the buffer holds of the goods item under its lock, copying only what the key needs.
    auto zBufora = [&](int towId, auto czytaj) {
        // An empty goods record stands in when there is no buffer or the goods item cannot be
        // locked, so the readers below need no test of their own.
        static const TQORBuforTowarow::TTowar brak;
        if (bufor == nullptr)
            return czytaj(brak);
        struct TOdblokuj {
            TQORBuforTowarow* B;
            ~TOdblokuj() { B->Odblokuj(); }
        } odblokuj{bufor};
        // The result is formed before the destructor unlocks the buffer, so czytaj must return a
        // copy and not a reference into the record.
        return czytaj(bufor->ZablokujNaTowarze(towId) ? bufor->PodajTowar() : brak);
    };
    auto stawkaBufora = [&](int towId) {
        return zBufora(towId, [](const TQORBuforTowarow::TTowar& t) { return t.Stawka; });
    };
    auto cenaLinii = [&](TDmQORHarmWpis* wpis, int towId, int poziom) {
        Currency c;
        if (wpis != nullptr)
            wpis->PodajCene(towId, poziom, c);
        return c;
    };
    auto pierwotna = [&](int towId, int poziom, int* stawka = nullptr) {
        Currency c;
        int s = -1;
        PodajCenePierwotna(towId, poziom, c, s);
        if (stawka != nullptr)
            *stawka = s;
        return c;
    };
    // The purchase price comes from the comparison entry if that lists the goods, otherwise from
    // the buffer's price 0.
    auto cenaZakupu = [&](int towId) {
        Currency c;
        if (WpisPorownania != nullptr && WpisPorownania->PodajCene(towId, 1, c))
            return c;
        return Currency::FromDouble(zBufora(towId, [](const auto& t) { return t.Ceny[0]; })).Round(4);
    };
    // Kind 0 is a margin, 1 a wholesale discount and 2 a night surcharge, reckoned from the first
    // price to the second. Jest records whether the calculation succeeded.
    auto pochodna = [&](int rodzaj, Currency pierwsza, Currency druga) {
        TWartosc w;
        w.Rodzaj = TWartosc::Pochodna;
        Currency v;
        switch (rodzaj) {
        case 0: {
            TQORMarza m(RachunekPorownania);
            w.Jest = m.WyliczZCen(&v, pierwsza, druga);
            break;
        }
        case 1: {
            TQORRabatHurtowy r(RachunekPorownania);
            w.Jest = r.WyliczZCen(&v, pierwsza, druga);
            break;
        }
        default: {
            TQORNarzutNocny n(RachunekPorownania);
            w.Jest = n.WyliczZCen(&v, pierwsza, druga);
            break;
        }
        }
        w.C = v;
        return w;
    };
    auto cena = [](Currency c, bool brutto, int stawka) {
        TWartosc w;
        w.Rodzaj = TWartosc::Cena;
        w.C = brutto ? ObliczBrutto(std::clamp(stawka, -1, 10000), c) : c;
        return w;
    };
    auto tekst = [](QString t, bool przycinac = true) {
        TWartosc w;
        w.Rodzaj = TWartosc::Tekst;
        w.T = przycinac ? t.trimmed() : t;
        return w;
    };
    // The columns put CenaDod before CenaNoc while the levels have them the other way round: key
    // 10 takes level 4 and key 11 level 3.
    static const int poziomy[] = {1, 2, 4, 3};
    {
        if (klucz == 1) {
            TWartosc w;
            w.Rodzaj = TWartosc::Ilosc;
            w.C = Currency::FromInt(pozycja);
            return w;
        }
        // With no value of its own, this key leaves the order to the goods id.
        if (klucz == 2)
            return {};
        if (klucz >= 3 && klucz <= 5)
            return tekst(zBufora(towId, [klucz](const TQORBuforTowarow::TTowar& t) {
                return klucz == 3 ? t.Nazwa : klucz == 4 ? t.Kod : t.CKU;
            }));
        if (klucz == 6 || klucz == 7 || klucz == 12 || klucz == 13) {
            // Price and rate are read under one lock, so they belong to the same state of the
            // record. Keys 12 and 13 are the gross counterparts of 6 and 7.
            const auto [c, stawka] = zBufora(towId, [klucz](const TQORBuforTowarow::TTowar& t) {
                return std::pair{Currency::FromDouble(t.Ceny[klucz == 6 || klucz == 12 ? 0 : 1]).Round(4),
                                 t.Stawka};
            });
            return cena(c, klucz >= 12, stawka);
        }
        if (klucz >= 8 && klucz <= 11)
            return cena(cenaLinii(this, towId, poziomy[klucz - 8]), false, 0);
        if (klucz >= 17 && klucz <= 20)
            return cena(cenaLinii(this, towId, poziomy[klucz - 17]), true, stawkaBufora(towId));
        if (klucz == 14)
            return pochodna(0, cenaZakupu(towId), cenaLinii(this, towId, 1));
        if (klucz == 15 || klucz == 16) {
            const int poziom = klucz == 15 ? 2 : 3;
            // This setting decides the base: either a margin on the purchase price, or a discount
            // or surcharge against the level 1 price. Keys 46 and 47 do the same with original
            // prices.
            if (MarzeOdCenyZakupu)
                return pochodna(0, cenaZakupu(towId), cenaLinii(this, towId, poziom));
            return pochodna(klucz == 15 ? 1 : 2, cenaLinii(this, towId, 1), cenaLinii(this, towId, poziom));
        }
        if (klucz == 23)
            return tekst(FormatujStawkeVat(std::clamp(stawkaBufora(towId), -1, 10000), true));
        if (klucz >= 35 && klucz <= 44) {
            // Keys 35 to 39 are net and 40 to 44 gross, in the same order of five. Key 42 gives
            // (42 - 35) % 5 = 2, so level 4, and as it is at least 40 the price is made gross.
            static const int poziomyPierwotne[] = {1, 2, 4, 3, 5};
            int stawka = -1;
            const Currency c = pierwotna(towId, poziomyPierwotne[(klucz - 35) % 5], &stawka);
            return cena(c, klucz >= 40, stawka);
        }
        if (klucz == 45)
            return pochodna(0, pierwotna(towId, 5), pierwotna(towId, 1));
        if (klucz == 46 || klucz == 47) {
            const int poziom = klucz == 46 ? 2 : 3;
            if (MarzeOdCenyZakupu)
                return pochodna(0, pierwotna(towId, 5), pierwotna(towId, poziom));
            return pochodna(klucz == 46 ? 1 : 2, pierwotna(towId, 1), pierwotna(towId, poziom));
        }
        if (klucz == 34) {
            // The novelty as the grid's cell shows it.
            TDaneTowarowHZC dane(PodajBazeDanych());
            return tekst(dane.Podaj(towId).Nowosc
                             ? TMLgTools::GetString(u"QorWyDok_DQorHarW"_s, u"Nowosc"_s, u"NOWOŚĆ"_s)
                             : QString());
        }
        if (KolumnaKlucza(klucz) != nullptr) {
            const QVariant v = WartoscKolumny(*PodajBazeDanych(), klucz, towId);
            if (klucz == 24) {
                TWartosc w;
                w.Rodzaj = TWartosc::Ilosc;
                // Rounded to three decimals, the precision with which quantities are compared.
                w.C = TMField::NaKwote(v).Round(3);
                return w;
            }
            if (klucz == 32)
                return tekst(TekstTrybuCeny(v.isValid() ? v.toInt() : 0));
            if (klucz == 33)
                return tekst(NazwaStatusuZam(v.isValid() ? v.toInt() : 0, true));
            return tekst(TMField::NaTekst(v), KolumnaKlucza(klucz)->Przycinac);
        }
        return {};
    }
}

// Resets the key as well as the values. Without this, a second sort by the same key would reuse
// values read for the first.
void TDmQORHarmWpis::ZapomnijWartosciPorownania()
{
    PamiecKolumny() = TPamiecKolumny();
}

// The goods id breaks ties, so two different goods never compare as equal. Descending order
// reverses the tie as well: goods 5 and 9 at the same price come as 5, 9 ascending and 9, 5
// descending.
int TDmQORHarmWpis::PorownajWartosci(const TWartoscPorownania& a, const TWartoscPorownania& b, int towIdA,
                                     int towIdB, bool rosnaco)
{
    int wynik = Porownanie(a, b);
    if (wynik == 0)
        wynik = towIdA < towIdB ? -1 : towIdA > towIdB ? 1 : 0;
    return rosnaco ? wynik : -wynik;
}

// Compares two goods in one call, fetching both values each time. An unknown key gives 0 without
// the tie on goods id.
void TDmQORHarmWpis::Porownaj(int& wynik, int towIdA, int pozycjaA, int towIdB, int pozycjaB, int klucz,
                              bool rosnaco)
{
    wynik = 0;
    if (klucz < 1 || klucz > 47)
        return;
    wynik = PorownajWartosci(PodajWartoscPorownania(towIdA, pozycjaA, klucz),
                             PodajWartoscPorownania(towIdB, pozycjaB, klucz), towIdA, towIdB, rosnaco);
}
