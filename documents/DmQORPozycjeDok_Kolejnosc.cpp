/*
 * Sorts the lines of a document by one of 45 kinds of key, chosen by RodzajSortowania.
 * SortujPozycje loads the goods' features in bulk, has KluczPozycji build one key per line, and
 * orders line indices with Porownaj before moving the lines. OpisRodzaju tells which field of the
 * key a kind fills and how it is compared, so its table, the switch in KluczPozycji and the one in
 * Porownaj have to agree. The QLinie methods compare the current line with a remembered key using
 * the same rules. Many helpers work on the line at FBiezaca, which is why it is set and restored
 * around key building.
 */
#include "documents/DmQORPozycjeDok.h"

#include "config/DmQORWDWykazy.h"
#include "documents/BuforyStanowMag.h"
#include "documents/DmQORDokument.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/LiniaPozycji.h"
#include "documents/TekstyPozycji.h"
#include "documents/ZapasTowaru.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORMarza.h"
#include "framework/QORMarzaNB.h"
#include "framework/QORPrzerwanie.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/DaneOsobFizycznych.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QStringList>
#include <algorithm>
#include <mutex>
#include <numeric>

using namespace Qt::StringLiterals;

namespace
{

// Selects the key field and its comparison: texts use Tekst1, kDwaTeksty falls to Tekst2 on a tie,
// kLiczba3 and kLiczba2 compare Liczba with precision 3 or 2, and kCalkowita compares Calkowita.
// With kBrak no key is built from the table.
enum TRodzajKlucza { kBrak, kTekst, kDwaTeksty, kLiczba3, kLiczba2, kCalkowita };

struct TOpisRodzaju {
    TRodzajKlucza Klucz;
    // Document types the kind has a key on; empty for all.
    std::initializer_list<int> Typy;
    // When key and name tie, lets the earlier position decide before Kolejnosc does.
    bool PoprzedniaDalej;
};

const TOpisRodzaju& OpisRodzaju(int rodzaj)
{
    // The index is the sort kind, three entries to a row, so an entry can't be inserted in the
    // middle without shifting the kinds after it. Kind 17, for example, is the last entry of the
    // sixth row and has a key only on types 2, 3 and 49.
    static const TOpisRodzaju Opisy[45] = {
        {kBrak, {}, false},      {kTekst, {}, false},     {kTekst, {}, false},
        {kTekst, {}, false},     {kTekst, {}, false},     {kTekst, {}, false},
        {kTekst, {}, false},     {kLiczba3, {}, false},   {kLiczba2, {}, false},
        {kBrak, {}, false},      {kBrak, {}, false},      {kTekst, {}, false},
        {kDwaTeksty, {}, false}, {kBrak, {}, false},      {kLiczba3, {16}, true},
        {kLiczba2, {16}, true},  {kTekst, {}, false},     {kLiczba3, {2, 3, 49}, true},
        {kLiczba2, {}, false},   {kLiczba2, {}, false},   {kLiczba2, {}, false},
        {kLiczba2, {}, false},   {kCalkowita, {}, false}, {kLiczba2, {16}, true},
        {kLiczba2, {16}, true},  {kLiczba2, {16}, true},  {kLiczba3, {50}, true},
        {kLiczba3, {50}, true},  {kLiczba3, {50}, true},  {kLiczba3, {50}, true},
        {kLiczba3, {50}, true},  {kLiczba3, {50}, true},  {kTekst, {50}, true},
        {kLiczba3, {50}, true},  {kLiczba3, {50}, true},  {kLiczba3, {50}, true},
        {kLiczba3, {50}, true},  {kLiczba3, {50}, true},  {kLiczba3, {50}, true},
        {kLiczba3, {50}, true},  {kTekst, {}, false},     {kTekst, {}, false},
        {kTekst, {}, false},     {kCalkowita, {}, false}, {kLiczba3, {}, false},
    };
    // Kinds outside the table use its nearest end: -1 reads entry 0 and 60 reads entry 44.
    return Opisy[std::clamp(rodzaj, 0, 44)];
}

bool CzyTypRodzaju(const TOpisRodzaju& opis, int typ)
{
    return opis.Typy.size() == 0 || std::find(opis.Typy.begin(), opis.Typy.end(), typ) != opis.Typy.end();
}

int PorownajTeksty(const QString& a, const QString& b)
{
    return TxTools::CompareLocale(a, b);
}

// 0 before, 2 after, by the sign of a comparison and the direction; nullopt when equal.
std::optional<int> Wynik(int porownanie, bool rosnaco)
{
    if (porownanie == 0)
        return std::nullopt;
    // A negative comparison gives 0 when ascending and 2 when descending; a positive one gives the
    // reverse.
    return (porownanie < 0) == rosnaco ? 0 : 2;
}

// Reads up to three numbers separated by semicolons. "4;x;2" gives 4, 0 and 2; missing fields stay
// 0 and fields past the third are ignored.
void RozbierzCeche(const QString& cecha, double& a, double& b, double& c)
{
    a = b = c = 0;
    if (cecha.isEmpty())
        return;
    const QStringList pola = cecha.split(u';');
    double* wyniki[3] = {&a, &b, &c};
    // A feature typed as free text must not stop the sort: what is not a number counts as 0.
    for (int i = 0; i < 3 && i < pola.size(); ++i)
        *wyniki[i] = TxfTools::TryFromString(pola[i].trimmed()).value_or(0);
}

Currency Liczba(double x)
{
    return Currency::FromDouble(x);
}

} // namespace

void TDmQORPozycjeDok::RozbierzCeche1(const QString& cecha, double& a, double& b, double& c)
{
    RozbierzCeche(cecha, a, b, c);
}

void TDmQORPozycjeDok::RozbierzCeche2(const QString& cecha, double& a, double& b, double& c)
{
    RozbierzCeche(cecha, a, b, c);
}

// Fills the cache for goods not yet in it. Goods already cached are not read again, so later
// changes in the database don't show through this call.
void TDmQORPozycjeDok::WczytajCechyTowarow(const QList<int>& towary)
{
    QList<int> brakujace;
    for (int t : towary)
        if (!FCechyTowarow.contains(t)) {
            // The entry is added before the query, so a repeated id is requested once and an id
            // with no row in Towar keeps an empty entry instead of being missing.
            FCechyTowarow[t] = std::make_unique<TCechyTowaru>();
            brakujace.append(t);
        }
    if (brakujace.isEmpty())
        return;
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // Held until the method returns, so the connection stays locked across all the batches.
    std::lock_guard blokada(polaczenie.GetBlokada());
    const int magId = FDokument ? FDokument->PodajMagId() : -1;
    const bool widziOsoby = TDaneOsobFizycznych::CzyWidzi(*PodajBazeDanych());
    // Limits how many parameters one query carries: 1200 missing goods are read in three queries
    // of 500, 500 and 200.
    constexpr int Paczka = 500;
    for (qsizetype od = 0; od < brakujace.size(); od += Paczka) {
        QVariantMap p{{u"Mag"_s, magId}};
        QStringList znaczniki;
        for (qsizetype i = od; i < std::min(brakujace.size(), od + Paczka); ++i) {
            // Marker numbers restart in each batch, and the name here has to match the parameter
            // name inserted below it.
            znaczniki.append(u":T"_s + QString::number(i - od));
            p.insert(u"T"_s + QString::number(i - od), brakujace[i]);
        }
        // The producer's name as the user may see it (right 268): the lines sort and show by it.
        auto kursor =
            polaczenie.Otworz(u"select T.TowId, T.Nazwa, T.Kod, T.Opis1, T.Opis2, T.Opis3, "
                              u"T.Opis4, K.Nazwa, A.Nazwa, "_s +
                                  TDaneOsobFizycznych::Kolumna(u"P"_s, u"Nazwa"_s, widziOsoby) +
                                  u",\r\n"
                                  " T.KodCN, T.StatusZam, T.Waga, I.StanMin, I.StanMax,\r\n"
                                  " (select sum(StanMag) from Istw where TowId = T.TowId) as Stan,\r\n"
                                  " T.Indeks1, T.Indeks2\r\n"
                                  "from Towar T\r\n"
                                  "left outer join Kategoria K on K.KatId = T.KatId\r\n"
                                  "left outer join Asort A on A.AsId = T.AsId\r\n"
                                  "left outer join Kontrahent P on P.KontrId = T.Producent\r\n"
                                  "left outer join Istw I on I.TowId = T.TowId and I.MagId = :Mag\r\n"
                                  "where T.TowId in ("_s +
                                  znaczniki.join(u", "_s) + u")"_s,
                              p);
        // Values are taken by position in the select list, so a column added or moved there shifts
        // the indexes below. Goods without a stock row in the document's warehouse still come
        // back, with null limits that kwota turns into zero.
        QVariantList w;
        auto tekst = [&](int i) { return TMField::NaTekst(w[i]); };
        auto kwota = [&](int i) {
            return TMField::CzyNull(w[i]) ? Currency() : TMField::NaKwote(w[i]).Round(3);
        };
        while (kursor->Nastepny(w)) {
            TCechyTowaru& c = *FCechyTowarow[TMField::NaInt(w[0])];
            c.Nazwa = tekst(1);
            c.Kod = tekst(2);
            for (int i = 0; i < 4; ++i)
                c.Opisy[i] = tekst(3 + i);
            c.Kategoria = tekst(7);
            c.Asortyment = tekst(8);
            c.Producent = tekst(9);
            c.KodCN = tekst(10);
            c.StatusZam = TMField::CzyNull(w[11]) ? 0 : TMField::NaInt(w[11]);
            // Keeps a null weight apart from a weight of zero; the key for kind 44 depends on it.
            c.JestWaga = !TMField::CzyNull(w[12]);
            c.Waga = c.JestWaga ? TMField::NaInt(w[12]) : 0;
            c.StanMin = kwota(13);
            c.StanMax = kwota(14);
            c.Stan = kwota(15);
            c.Indeks1 = tekst(16);
            c.Indeks2 = tekst(17);
        }
    }
}

const TDmQORPozycjeDok::TCechyTowaru& TDmQORPozycjeDok::CechyTowaru(int towId)
{
    // Guarantees that the entry exists before it is dereferenced. The features are held by
    // pointer, so the returned reference survives the loading of other goods.
    WczytajCechyTowarow({towId});
    return *FCechyTowarow[towId];
}

// Prefers the shared goods buffer and falls back to the cached features when there is no buffer or
// it can't be set on the goods.
QString TDmQORPozycjeDok::PodajNazweTowaru(int towId)
{
    if (TQORBuforTowarow* bufor = Wykazy ? Wykazy->PodajBuforTowarow() : nullptr) {
        // The destructor runs after the returned name has been built, so the name is read before
        // Odblokuj is called.
        struct TOdblokuj {
            TQORBuforTowarow* B;
            ~TOdblokuj() { B->Odblokuj(); }
        } odblokuj{bufor};
        if (bufor->ZablokujNaTowarze(towId))
            return bufor->PodajTowar().Nazwa;
    }
    return CechyTowaru(towId).Nazwa;
}

Currency TDmQORPozycjeDok::PodajStanWMagazynachUzytkownika(int towId, const TCechyTowaru& cechy)
{
    // The user's warehouses are fetched once and kept for later calls. FMagazynyOgraniczone can be
    // true only when Wykazy exists, which lets the code further down use it without another check.
    if (!FMagazynyUzytkownika) {
        FMagazynyUzytkownika = std::make_unique<TMacSetOfIntegers>();
        FMagazynyOgraniczone = Wykazy && Wykazy->PodajMagazynyUzytkownika(FMagazynyUzytkownika.get());
    }
    // Without a restriction, or with an empty set, the total over all warehouses read with the
    // features is used.
    if (!FMagazynyOgraniczone || FMagazynyUzytkownika->GetCount() == 0)
        return cechy.Stan;
    TQORBuforyStanowMag* bufory = Wykazy->PodajBuforyStanowMag();
    Currency suma;
    for (int i = 0; bufory && i < FMagazynyUzytkownika->GetCount(); ++i) {
        Currency stan;
        bool przeladowano = false;
        // A warehouse whose stock can't be given adds nothing to the sum.
        if (bufory->PodajStan(FMagazynyUzytkownika->GetValues(i), towId, stan, przeladowano))
            suma = (suma + stan).Round(3);
    }
    return suma;
}

// Gives the margin of the current line for kinds 18 to 21 and zero for the others. Kind 20 is an
// amount, while the other three are ratios multiplied by 100, so 0.25 becomes 25.
Currency TDmQORPozycjeDok::PodajMarzePozycji()
{
    const int rodzaj = RodzajSortowania;
    if (rodzaj < 18 || rodzaj > 21)
        return Currency();
    const Currency sto = Currency::FromInt(100);
    // Raises a price to a small positive minimum, so kinds 18 and 19 don't pass a zero or negative
    // price to WyliczZCen.
    auto cena = [](Currency c) { return std::max(c.Round(2), Currency::FromRaw(100)); };
    if (rodzaj == 20) {
        const int typ = PodajTypDok();
        // On these types the line's net value is taken with price kind 1 instead of 0; the value
        // with price kind 2 is then subtracted from it.
        const bool przychod = typ == 2 || typ == 3 || typ == 4 || typ == 26 || typ == 100;
        Currency netto;
        Currency podatek;
        PodajWartosciPozycji(netto, podatek, przychod ? 1 : 0);
        Currency nettoMag;
        PodajWartosciPozycji(nettoMag, podatek, 2);
        return (netto - nettoMag).Round(4);
    }
    if (rodzaj == 21) {
        TQORMarzaNB marza;
        Currency wynik;
        marza.WyliczZCen(PodajStawke(), &wynik, PodajCenePoRab(), PodajCeneDet());
        return (wynik * sto).Round(4);
    }
    const int typ = PodajTypDok();
    static const std::initializer_list<int> Sprzedaz = {5, 8, 21, 33, 34, 36, 37, 40, 49, 119, 125};
    // Types 6, 7 and 80 count as sales only when a document is present and its PodajOpcja1Bin is
    // 0.
    const bool sprzedaz =
        std::find(Sprzedaz.begin(), Sprzedaz.end(), typ) != Sprzedaz.end() ||
        ((typ == 6 || typ == 7 || typ == 80) && FDokument && FDokument->PodajOpcja1Bin() == 0);
    // These two prices stand for kinds 18 and 19 on documents that are not sales; the branches
    // below replace them on sales.
    Currency zakup = PodajCenePoRab();
    Currency sprzedazCena = PodajCeneDet();
    if (sprzedaz && rodzaj == 18) {
        zakup = PodajCeneMag();
        sprzedazCena = PodajCenePoRab();
    } else if (sprzedaz) {
        // Kind 19 on a sale compares values of the whole line including tax, where kind 18
        // compares unit prices.
        Currency netto;
        Currency podatek;
        PodajWartosciPozycji(netto, podatek, 2);
        zakup = netto + podatek;
        PodajWartosciPozycji(netto, podatek, 0);
        sprzedazCena = netto + podatek;
    }
    TQORMarza marza(NarzutZamiastMarzy ? TQORModyfikatorBase::FormaNarzut : TQORModyfikatorBase::FormaMarza);
    Currency wynik;
    marza.WyliczZCen(&wynik, cena(zakup), cena(sprzedazCena));
    return (wynik * sto).Round(4);
}

// Builds the sort key of one line. Fields the chosen kind doesn't use keep their defaults, and
// MaKlucz tells Porownaj whether the kind's own key was filled.
TDmQORPozycjeDok::TKluczSortowania TDmQORPozycjeDok::KluczPozycji(int indeks)
{
    const int zapamietana = FBiezaca;
    FBiezaca = indeks;
    // Puts the caller's current line back on each return and also when a helper throws, since the
    // helpers below need FBiezaca on the line being keyed.
    struct TPowrot {
        int& B;
        int W;
        ~TPowrot() { B = W; }
    } powrot{FBiezaca, zapamietana};
    const TWartosciPozycji& w = B();
    const int rodzaj = RodzajSortowania;
    TKluczSortowania k;
    k.Kolejnosc = w.Kolejnosc;
    if (rodzaj == 0)
        return k;
    // Kind 13 sorts by a named integer column and puts its value into Kolejnosc, so the sequence
    // number is not available for breaking ties.
    if (rodzaj == 13) {
        int wartosc = -1;
        const QString kolumna = KolumnaCalkowita.toLower();
        const std::pair<const char*, int> pola[] = {{"kolejnosc", w.Kolejnosc},   {"towid", w.TowId},
                                                    {"sklepTowId", w.SklepTowId}, {"typpoz", w.TypPoz},
                                                    {"poziomcen", w.PoziomCen},   {"metoda", w.Metoda},
                                                    {"stawka", w.Stawka},         {"typtowaru", w.TypTowaru}};
        bool znana = false;
        for (const auto& [nazwa, v] : pola)
            if (kolumna == QString::fromLatin1(nazwa).toLower()) {
                wartosc = v;
                znana = true;
            }
        // A name outside the list is looked up in lower case among the document's columns. Null
        // becomes -1, which Porownaj treats as a missing value.
        if (!znana) {
            const QVariant v = FLinie[indeks]->KolumnyDokumentu.value(kolumna);
            wartosc = TMField::CzyNull(v) ? -1 : TMField::NaInt(v);
        }
        k.Kolejnosc = wartosc;
        return k;
    }
    // Has to use the same key choice as SortujPozycje does when it fills PoprzedniePozycje. A line
    // not found there gets -1, meaning no earlier position.
    const int kluczPoprzedniej = rodzaj == 9 || rodzaj == 10 ? w.TowId : w.Kolejnosc;
    k.Poprzednia = PoprzedniePozycje.value(kluczPoprzedniej, -1);
    const TCechyTowaru& t = CechyTowaru(w.TowId);
    k.Nazwa = PodajNazweTowaru(w.TowId).trimmed();
    const TOpisRodzaju& opis = OpisRodzaju(rodzaj);
    const int typ = PodajTypDok();
    // Kinds without a key, or not meant for this document type, stop here. Kind 14 on a document
    // of type 2, for example, leaves MaKlucz false and the lines fall back to earlier position and
    // Kolejnosc.
    if (opis.Klucz == kBrak || !CzyTypRodzaju(opis, typ))
        return k;
    k.MaKlucz = true;
    const Currency ilosc = (PodajIloscPlus() - PodajIloscMinus()).Round(3);
    // Adds the tax when the document's prices are gross, so lines are ordered by values in the
    // document's own price form.
    auto wartoscWgRodzaju = [&](int rodzajCeny) {
        Currency netto;
        Currency podatek;
        PodajWartosciPozycji(netto, podatek, rodzajCeny);
        return CzyCenyDokumentuBrutto() ? netto + podatek : netto;
    };
    // Takes field numer, counted from 1 to 3, from Cecha2 when druga is true and from Cecha1
    // otherwise.
    auto cecha = [&](bool druga, int numer) {
        TQORDodatkoweDanePozycji& d = *PodajDodatkoweDane();
        double l[3];
        RozbierzCeche(druga ? d.Cecha2 : d.Cecha1, l[0], l[1], l[2]);
        return Liczba(l[numer - 1]);
    };
    TSprzedazTygodnia tydzien = {};
    double dalsza = 0;
    // Parses the line's text 16 into tydzien and dalsza. When it returns false, kinds 27, 37 and
    // 39 leave the number at its default.
    auto tydzienSprzedazy = [&] {
        return RozbierzWartosciTygodnia(PodajTekstPozycji(16), tydzien.data(), dalsza);
    };
    switch (rodzaj) {
    case 1:
        k.Tekst1 = t.Nazwa.trimmed();
        break;
    case 2:
        k.Tekst1 = t.Kod.trimmed();
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        // Kinds 3 to 6 map to Opisy 0 to 3.
        k.Tekst1 = t.Opisy[rodzaj - 3].trimmed();
        break;
    case 7:
        // On type 16 only the plus quantity counts here, whereas kind 14 uses plus less minus on
        // that type.
        k.Liczba = typ == 16 ? PodajIloscPlus() : ilosc;
        break;
    case 8:
        k.Liczba = wartoscWgRodzaju(typ == 16 ? 3 : 0);
        break;
    case 11:
        k.Tekst1 = t.Kategoria.trimmed();
        break;
    case 12:
        k.Tekst1 = t.Asortyment;
        k.Tekst2 = t.Kod;
        break;
    case 14:
        k.Liczba = ilosc;
        break;
    case 15:
        k.Liczba = wartoscWgRodzaju(0);
        break;
    case 16:
        k.Tekst1 = t.Producent.trimmed();
        break;
    case 17: {
        k.Liczba = (PodajIloscPlus() - Liczba(PodajIloscZTekstuPozycji())).Round(3);
        break;
    }
    case 18:
    case 19:
    case 20:
    case 21:
        k.Liczba = PodajMarzePozycji();
        break;
    case 22:
        k.Calkowita = w.TowId;
        break;
    case 23:
        k.Liczba =
            CzyCenyDokumentuBrutto() ? ObliczBrutto(PodajStawke(), PodajCenePoRab()) : PodajCenePoRab();
        break;
    case 24:
        k.Liczba = CzyCenySpBrutto() ? ObliczBrutto(PodajStawke(), PodajCeneDet()) : PodajCeneDet();
        break;
    case 25:
        k.Liczba = PodajCeneMag();
        break;
    case 26: {
        auto it = WartosciTowarow.find(w.TowId);
        // Goods without an entry in WartosciTowarow sort as zero.
        k.Liczba = it == WartosciTowarow.end() ? Currency() : it->second;
        break;
    }
    case 27:
        if (tydzienSprzedazy()) {
            // The days of stock are worked out for the line's quantity plus the second field of
            // Cecha2 and the third of Cecha1. With 10, 4 and 1 the quantity to cover is 15.
            const Currency doPokrycia = ilosc + cecha(true, 2) + cecha(false, 3);
            k.Liczba = Currency::FromInt(PodajLiczbeDniZapasu(tydzien, doPokrycia.ToDouble()));
        }
        break;
    case 28: {
        const int magId = FDokument ? FDokument->PodajMagId() : -1;
        TQORBuforyStanowMag* bufory = Wykazy ? Wykazy->PodajBuforyStanowMag() : nullptr;
        bool przeladowano = false;
        // Without a warehouse, the stock buffers or a stock reading, the line sorts as zero.
        if (magId < 1 || !bufory || !bufory->PodajStan(magId, w.TowId, k.Liczba, przeladowano))
            k.Liczba = Currency();
        break;
    }
    case 29:
        k.Liczba = PodajStanWMagazynachUzytkownika(w.TowId, t);
        break;
    case 30:
        k.Liczba = t.StanMin;
        break;
    case 31:
        k.Liczba = t.StanMax;
        break;
    case 32:
        k.Tekst1 = NazwaStatusuZam(t.StatusZam, false);
        break;
    case 33:
        k.Liczba = cecha(true, 3);
        break;
    case 34:
    case 35:
    case 36:
        // Kinds 34, 35 and 36 take fields 1, 2 and 3 of Cecha1.
        k.Liczba = cecha(false, rodzaj - 33);
        break;
    case 37:
        if (tydzienSprzedazy())
            k.Liczba = Liczba(dalsza);
        break;
    case 38:
        k.Liczba = cecha(true, 2);
        break;
    case 39:
        if (tydzienSprzedazy())
            k.Liczba = Liczba(PodajSredniaDzienna(tydzien));
        break;
    case 40:
        k.Tekst1 = t.Indeks1.trimmed();
        break;
    case 41:
        k.Tekst1 = t.Indeks2.trimmed();
        break;
    case 42:
        k.Tekst1 = t.KodCN.trimmed();
        break;
    case 43:
        // Narrowed to a signed 16-bit number, so codes from 32768 to 65535 sort as negative.
        k.Calkowita = qint16(PodajStawke());
        break;
    case 44:
        // Quantity times weight divided by 1000: 3 pieces of weight 250 give 0.75. A line with no
        // weight sorts as zero, level with one that weighs nothing.
        k.Liczba = t.JestWaga ? PomnozPodziel(ilosc, Currency::FromInt(t.Waga), Currency::FromInt(1000), 4)
                              : Currency();
        break;
    default:
        break;
    }
    return k;
}

// Returns 0 when w goes before z, 2 when after and 1 when they tie. Both keys must have been built
// under the current RodzajSortowania, since it decides which fields are read.
int TDmQORPozycjeDok::Porownaj(const TKluczSortowania& w, const TKluczSortowania& z) const
{
    const int rodzaj = RodzajSortowania;
    if (rodzaj == 13) {
        // Negative values count as missing and go last. This kind ignores Rosnaco: 5 comes before
        // 7 in either direction.
        const bool wNull = w.Kolejnosc < 0;
        const bool zNull = z.Kolejnosc < 0;
        if (wNull)
            return zNull ? 1 : 2;
        if (zNull || z.Kolejnosc > w.Kolejnosc)
            return 0;
        return z.Kolejnosc < w.Kolejnosc ? 2 : 1;
    }
    // Orders by sequence number: 4 against 9 gives 0 when ascending and 2 when descending.
    auto kolejnosc = [&](bool rosnaco) { return Wynik(w.Kolejnosc - z.Kolejnosc, rosnaco).value_or(1); };
    if (rodzaj == 0)
        return kolejnosc(Rosnaco);
    if (rodzaj == 9 || rodzaj == 10) {
        // Earlier positions decide only when both lines have one and they differ; two lines of the
        // same goods share a position under these kinds and go by Kolejnosc.
        if (w.Poprzednia >= 0 && z.Poprzednia >= 0 && w.Poprzednia != z.Poprzednia)
            return w.Poprzednia < z.Poprzednia ? 0 : 2;
        return kolejnosc(true);
    }
    const TOpisRodzaju& opis = OpisRodzaju(rodzaj);
    if (w.MaKlucz && z.MaKlucz) {
        std::optional<int> r;
        switch (opis.Klucz) {
        case kTekst:
            r = Wynik(PorownajTeksty(w.Tekst1, z.Tekst1), Rosnaco);
            break;
        case kDwaTeksty:
            r = Wynik(PorownajTeksty(w.Tekst1, z.Tekst1), Rosnaco);
            if (!r)
                r = Wynik(PorownajTeksty(w.Tekst2, z.Tekst2), Rosnaco);
            break;
        case kLiczba3:
            r = Wynik(PorownajLiczby(3, w.Liczba, z.Liczba), Rosnaco);
            break;
        case kLiczba2:
            r = Wynik(PorownajZDokladnoscia(2, w.Liczba, z.Liczba), Rosnaco);
            break;
        case kCalkowita:
            r = Wynik((w.Calkowita > z.Calkowita) - (w.Calkowita < z.Calkowita), Rosnaco);
            break;
        case kBrak:
            break;
        }
        if (r)
            return *r;
        // Equal keys are ordered by goods name, in the same direction as the key.
        if (auto n = Wynik(PorownajTeksty(w.Nazwa, z.Nazwa), Rosnaco))
            return *n;
    }
    // Also applies when a key is missing, so a kind that doesn't suit the document type keeps the
    // earlier order.
    const bool poprzednia = opis.PoprzedniaDalej || !(w.MaKlucz && z.MaKlucz);
    if (poprzednia && w.Poprzednia >= 0 && z.Poprzednia >= 0 && w.Poprzednia != z.Poprzednia)
        return w.Poprzednia < z.Poprzednia ? 0 : 2;
    // The last tie-break is ascending even in a descending sort, so lines that tie so far stay in
    // sequence order.
    return kolejnosc(true);
}

void TDmQORPozycjeDok::QLinieCacheCurrentValue()
{
    // Stores a finished key, not a reference to the line, so later edits to the line don't change
    // what others are compared with.
    FKluczZapamietany = std::make_unique<TKluczSortowania>(KluczPozycji(FBiezaca));
}

int TDmQORPozycjeDok::QLinieCompareCurrentValue()
{
    // With nothing remembered yet, the current line is remembered and compared with itself, which
    // gives 1.
    if (!FKluczZapamietany)
        QLinieCacheCurrentValue();
    return Porownaj(KluczPozycji(FBiezaca), *FKluczZapamietany);
}

void TDmQORPozycjeDok::QLinieProgress(int procent)
{
    if (!OknoPostepu)
        return;
    // An interruption leaves by exception, so callers must be in a consistent state whenever they
    // report progress.
    if (OknoPostepu->CzyPrzerwac())
        throw EQORPrzerwanie();
    // Maps the sort's own progress onto the tail of the bar: 50 becomes 80 for kinds 9 and 10, 60
    // for other nonzero kinds, and stays 50 for kind 0.
    if (RodzajSortowania == 9 || RodzajSortowania == 10)
        procent = 60 + procent * 40 / 100;
    else if (RodzajSortowania != 0)
        procent = 20 + procent * 80 / 100;
    OknoPostepu->UstawProcent(procent);
}

void TDmQORPozycjeDok::SortujPozycje()
{
    const int n = int(FLinie.size());
    // A map supplied beforehand is kept; otherwise the present order becomes the earlier one.
    // Under kinds 9 and 10 goods appearing on several lines keep the index of the last one, as
    // insert replaces the value.
    if (PoprzedniePozycje.isEmpty())
        for (int i = 0; i < n; ++i)
            PoprzedniePozycje.insert(RodzajSortowania == 9 || RodzajSortowania == 10 ? FLinie[i]->W.TowId
                                                                                     : FLinie[i]->W.Kolejnosc,
                                     i);
    QList<int> towary;
    for (const auto& l : FLinie)
        towary.append(l->W.TowId);
    // Loading the goods together here lets KluczPozycji find them cached instead of running a
    // query for each.
    WczytajCechyTowarow(towary);
    std::vector<TKluczSortowania> klucze;
    klucze.reserve(n);
    for (int i = 0; i < n; ++i) {
        klucze.push_back(KluczPozycji(i));
        // An interruption raised here leaves FLinie in its old order, because lines are moved only
        // after sorting.
        if (i % 500 == 0)
            QLinieProgress(i * 100 / std::max(n, 1));
    }
    std::vector<int> porzadek(n);
    std::iota(porzadek.begin(), porzadek.end(), 0);
    // Sorts indices so that the keys stay where they are, and the stable sort keeps tied lines in
    // their present order. A result of 2, 0, 1 means the old third line comes first.
    std::stable_sort(porzadek.begin(), porzadek.end(),
                     [&](int a, int b) { return Porownaj(klucze[a], klucze[b]) == 0; });
    std::vector<std::unique_ptr<TLinia>> linie;
    linie.reserve(n);
    // Each index occurs once in porzadek, so each line's ownership moves exactly once.
    for (int i : porzadek)
        linie.push_back(std::move(FLinie[i]));
    FLinie = std::move(linie);
    // The old index no longer points to the same line, so the first line becomes current, or -1
    // when there are none.
    FBiezaca = n > 0 ? 0 : -1;
    QLinieProgress(100);
}
