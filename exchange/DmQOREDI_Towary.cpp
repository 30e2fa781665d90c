/*
 * Matches import lines to goods and marks lines for sale goods or blocked prices.
 * WyszukajTowaryDlaLinii fills TowId from the Subsys code, the central index or the bar codes,
 * collects the matched ids and passes them to OznaczLinieTowarow, which picks the checks by the
 * kind of import. Both checks read the goods through CzytajDaneTowarow and write their marks into
 * DSLinie. PrzygotujImportLinii is a separate step that loads the warehouse prices into CenyMag.
 * The remaining functions decide whether purchase prices are hidden and turn a text into shop ids.
 */
#include "exchange/DmQOREDI.h"

#include "exchange/PrzerwanieEdi.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "config/QORUstawieniaTypowDokEDI_QorEDI.h"
#include "config/RodzajeEdi.h"
#include "contractors/SzukanieKontrahentow.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "documents/DmQORDokument.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORMarginesZmianyCen.h"
#include "framework/QORPrzerwanie.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/QORSubsys.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QRegularExpression>
#include <QThread>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The most ids put into one "in (...)" list. 600 ids are read by three queries, of 255, 255 and
// 90.
constexpr int Paczka = 255;



// The last batch may be shorter than ile. The caller keeps od below the size of idy, because an
// empty list would leave "in ()" in the query; the batch loops here do so through their
// conditions.
QString ListaIdow(const std::vector<int>& idy, size_t od, size_t ile)
{
    QStringList lista;
    for (size_t i = od; i < od + ile && i < idy.size(); ++i)
        lista << QString::number(idy[i]);
    return lista.join(u',');
}
} // namespace

// Rows come back in the database's order, and an id without a row is simply absent, so callers
// must go by TowId and not by position. An empty idy runs no query.
std::vector<TDmQOREDI::TDaneTowaru> TDmQOREDI::CzytajDaneTowarow(const std::vector<int>& idy) const
{
    std::vector<TDaneTowaru> wynik;
    for (size_t od = 0; od < idy.size(); od += Paczka) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        // The ids are numbers this module holds, never text from the file.
        q.SetSQL(u"select TowId, Aktywny, TypTowaru, Nazwa, Stawka, CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod,\r\n"
                 "       Marza, OpcjaMarzy, StatusZam, BlokCenyZak\r\n"
                 "from Towar where TowId in ("_s +
                 ListaIdow(idy, od, Paczka) + u")"_s);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            TDaneTowaru& t = wynik.emplace_back();
            t.TowId = q.FieldByName(u"TowId"_s).GetAsInteger();
            t.Aktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
            t.TypTowaru = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
            t.Nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
            t.Stawka = q.FieldByName(u"Stawka"_s).GetAsInteger();
            t.CenaEw = q.FieldByName(u"CenaEw"_s).GetAsCurrency();
            t.CenaDet = q.FieldByName(u"CenaDet"_s).GetAsCurrency();
            t.CenaHurt = q.FieldByName(u"CenaHurt"_s).GetAsCurrency();
            t.CenaNoc = q.FieldByName(u"CenaNoc"_s).GetAsCurrency();
            t.CenaDod = q.FieldByName(u"CenaDod"_s).GetAsCurrency();
            t.Marza = q.FieldByName(u"Marza"_s).GetAsCurrency();
            t.StatusZam = q.FieldByName(u"StatusZam"_s).GetAsInteger();
            t.BlokCenyZak = q.FieldByName(u"BlokCenyZak"_s).GetAsInteger() != 0;
            t.MarzaJakoNarzut = q.FieldByName(u"OpcjaMarzy"_s).GetAsInteger() != 0;
        }
    }
    return wynik;
}

// A file of the suite's own format goes in as the kind its settings (group "TypyDokQorEDI") name for the
// file's kind, so those settings decide whether a delivery's or an order's checks apply to its lines. A file
// that names no kind known here goes in as the target's kind.
int TDmQOREDI::RodzajImportuLinii() const
{
    bool znany = false;
    const int rodzaj = RodzajZeSkrotuEdi(Naglowek.Tekst(u"TypDok"_s).trimmed(), &znany);
    if (!znany || Wykazy == nullptr)
        return RodzajCelu;
    auto* ustawienia = Wykazy->PodajUstawieniaTypowDokQorEDI();
    return ustawienia != nullptr ? ustawienia->PodajImportEDIJako(rodzaj) : RodzajCelu;
}

// Kinds 0 and 1 get both checks and kind 8 the sale check alone; for other kinds the lines stay
// unmarked. An empty set returns before any query.
void TDmQOREDI::OznaczLinieTowarow(const TMacSetOfIntegers& towary)
{
    if (towary.GetCount() == 0)
        return;
    const int rodzaj = RodzajImportuLinii();
    if (rodzaj == 0 || rodzaj == 1) {
        OznaczWyprzedaze(towary, rodzaj);
        OznaczBlokadyCen(towary, rodzaj);
    } else if (rodzaj == 8)
        OznaczWyprzedaze(towary, rodzaj);
}

// StatusZam 3 makes goods a candidate. For kind 8 that is enough, while kinds 0 and 1 also need a
// note with a date already past. The marks are only set here, not cleared.
void TDmQOREDI::OznaczWyprzedaze(const TMacSetOfIntegers& towary, int rodzaj)
{
    // Counts the note queries of this run alone; it stays 0 when there are no candidates or the
    // kind is 8.
    LiczbaOdczytowNotatek = 0;
    std::vector<int> wyprzedaz;
    for (const TDaneTowaru& t : CzytajDaneTowarow(towary.Values()))
        if (t.StatusZam == 3)
            wyprzedaz.push_back(t.TowId);
    if (wyprzedaz.empty())
        return;
    // binary_search below needs the ids in ascending order.
    std::sort(wyprzedaz.begin(), wyprzedaz.end());
    if (rodzaj == 8) {
        for (TLiniaEDI& l : DSLinie)
            if (l.TowId && std::binary_search(wyprzedaz.begin(), wyprzedaz.end(), *l.TowId))
                l.Wyprzedazowy = 1;
        return;
    }
    // The day comes from the database server, so a workstation's wrong clock does not move the
    // limit.
    const TDateTime dzis = PodajBazeDanych()->PobierzCzasSerwera().Date();
    for (size_t od = 0; od < wyprzedaz.size(); od += Paczka) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select TowId, Tekst, Kolejnosc from Notatki\r\n where Kolejnosc = 137\r\n and TowId in ("_s +
                 ListaIdow(wyprzedaz, od, Paczka) + u") order by TowId"_s);
        q.Open();
        ++LiczbaOdczytowNotatek;
        for (q.First(); !q.GetEof(); q.Next()) {
            if (q.FieldByName(u"Tekst"_s).GetIsNull())
                continue;
            bool ok = false;
            // The note keeps its date as a whole number, and a text that is not one is passed on
            // as -1. The comparison below is strict, so a note dated today does not count yet.
            const qint64 liczba = q.FieldByName(u"Tekst"_s).GetAsString().trimmed().toLongLong(&ok);
            const auto data = TdtTools::TryFromString(QString::number(ok ? liczba : -1));
            if (!data || !(data->Date() < dzis))
                continue;
            const int towId = q.FieldByName(u"TowId"_s).GetAsInteger();
            for (TLiniaEDI& l : DSLinie)
                if (l.TowId == towId) {
                    l.Wyprzedazowy = 1;
                    break;
                }
        }
        // Gives the server a rest between batches, with no wait after the last. With 300
        // candidates it pauses once, after the first 255.
        if (od + Paczka < wyprzedaz.size())
            QThread::msleep(100);
    }
}

// Compares the net price of each line with CenaEw of its goods. A shop takes the margins from the
// head office's orders, provided parameter 146 (kind 0) or 147 (kind 1) is on, and checks only
// goods with BlokCenyZak. Elsewhere a positive parameter 111 is the margin for all the goods. With
// neither in force nothing is read or marked.
void TDmQOREDI::OznaczBlokadyCen(const TMacSetOfIntegers& towary, int rodzaj)
{
    TQORMarginesZmianyCen margines;
    bool tylkoZBlokada = false;
    const bool blokada = (rodzaj == 0 && Parametr(146) != 0) || (rodzaj == 1 && Parametr(147) != 0);
    // A missing parameter counts as zero, which switches this check off.
    const Currency widelki =
        Wykazy != nullptr && Wykazy->PodajParametr(111, false) ? Wykazy->PodajParametr(111)->GetAsCurrency() : Currency();
    if (blokada && CzySklep) {
        TQORPoleceniaCentraliDlaSklepu polecenia(Wykazy);
        polecenia.Wczytaj();
        margines.UstawWartosc(Currency::FromDouble(polecenia.MarginesProcBlokCenyZak));
        margines.UstawKwote(Currency::FromDouble(polecenia.MarginesPLNBlokCenyZak));
        tylkoZBlokada = true;
    } else if (widelki > Currency() && !CzySklep) {
        margines.UstawWartosc(widelki);
        margines.UstawKwote(Currency());
    } else
        return;
    QHash<int, TDaneTowaru> dane;
    // Goods left out of dane here are skipped by the loop over the lines, so this condition is
    // what limits the shop's check to goods with the block.
    for (TDaneTowaru& t : CzytajDaneTowarow(towary.Values()))
        if (!tylkoZBlokada || t.BlokCenyZak)
            dane.insert(t.TowId, t);
    for (TLiniaEDI& l : DSLinie) {
        if (!l.TowId || !dane.contains(*l.TowId))
            continue;
        const TDaneTowaru& t = dane[*l.TowId];
        // The goods' own VAT rate stands in when the line gives none.
        const int stawka = l.Stawka.value_or(t.Stawka);
        const Currency ilosc = l.Ilosc.value_or(Currency()).Round(3);
        Currency netto;
        // The price from value and quantity is preferred, as 100.00 for 8 gives 12.50. The line's
        // price is used when value or quantity is missing, or when the value is zero for a real
        // quantity: value 0, quantity 5 and price 2.50 give 2.50. A quantity that rounds to zero
        // gives a net price of 0 instead of a division by zero.
        if (l.Wartosc && l.Ilosc && (!l.Wartosc->IsZero() || ilosc.IsZero() || !l.Cena)) {
            Currency w = l.Wartosc->Round(2);
            if (l.WartoscBrutto)
                w = ObliczNetto(stawka, w);
            netto = ilosc.IsZero() ? Currency() : Currency::Div(w, ilosc, 2);
        } else if (!l.Cena)
            continue;
        else
            netto = l.CenaBrutto ? ObliczNetto(stawka, l.Cena->Round(2), 2) : l.Cena->Round(2);
        if (!margines.CzyCenaWMarginesie(false, true, t.CenaEw.Round(2), netto, stawka, false))
            l.BlokadaCeny = 1;
    }
}

// Maps the document's type to the number of the right needed to see purchase prices, and hides
// them when the user lacks it. A result of 0 means that no right is needed, as for type 6 when
// PodajOpcja1Bin is not 1. Types named nowhere below, and a missing document, hide nothing.
bool TDmQOREDI::CzyUkrycCenyZakupu()
{
    if (Dokument == nullptr)
        return false;
    int prawo = 0;
    const int typ = Dokument->PodajTypDok();
    static const QList<int> prawo233 = {2, 3, 4, 26, 27, 30, 81, 82, 85, 87, 116, 127};
    static const QList<int> prawo235 = {9, 10, 11, 16, 18, 23, 25, 78, 88, 100};
    if (typ == 1)
        prawo = Dokument->PodajOpcja1Faktury() == 1 ? 234 : 233;
    else if (prawo233.contains(typ))
        prawo = 233;
    else if (typ == 6 || typ == 7 || typ == 80 || typ == 117)
        prawo = Dokument->PodajOpcja1Bin() == 1 ? 234 : 0;
    else if (prawo235.contains(typ))
        prawo = 235;
    else if (typ == 43)
        prawo = 236;
    else if (typ == 50)
        prawo = 231;
    return prawo != 0 && !PodajBazeDanych()->GetUprawnienia().Contains(prawo);
}

// Reads shop numbers from the start of a free text and looks up their ids. The separators become
// blanks first, the minus among them, so "-5" is read as 5. Returns false for an empty text, for
// "0" alone and when there is no number at the start.
bool ZnajdzSklepyWgTekstu(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& sklepy, const QString& tekst,
                          TMacSetOfIntegers& nieznalezione)
{
    QString t = tekst;
    for (QChar& z : t)
        if (u"-_=+.,/\\|"_s.contains(z))
            z = u' ';
    t = TxTools::Trim(t);
    if (t.isEmpty() || t == u"0"_s)
        return false;
    TMacSetOfIntegers numery;
    for (const QString& slowo : t.split(QRegularExpression(u"[ \\t\\r\\n]+"_s), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int numer = slowo.toInt(&ok);
        // The first word that is not a number ends the list: "12,15 Sklep 7" gives 12 and 15, and
        // the 7 is not reached.
        if (!ok)
            break;
        numery.Add(numer);
    }
    if (numery.GetCount() == 0)
        return false;
    // The caller's set of numbers not found is added to, not replaced.
    TMacSetOfIntegers brakujace;
    PodajIdSklepow(wykazy, numery, sklepy, brakujace);
    for (int i = 0; i < brakujace.GetCount(); ++i)
        nieznalezione.Add(brakujace.GetValues(i));
    return sklepy.GetCount() > 0;
}

// Finds goods for lines that have no TowId yet; lines already matched are neither searched nor
// passed on for marking. The Subsys code has the first say, and the mode of the central index
// decides between index and bar codes. A line that nothing matches is left without TowId, unless
// an automatic run can create goods for it.
void TDmQOREDI::WyszukajTowaryDlaLinii(TPostep* postep)
{
    // A null t1 leaves the heading as it is, while t2 and t3 are passed on even when null.
    auto tekst = [postep](const QString& t1, const QString& t2, const QString& t3) {
        if (postep == nullptr)
            return;
        if (!t1.isNull())
            postep->UstawTekst1(t1);
        postep->UstawTekst2(t2);
        postep->UstawTekst3(t3);
    };
    // The document's lines read goods from the buffer, so goods changed since it was loaded are read first.
    tekst(u"Wyszukiwanie towarów dla linii importu"_s, u"Odczyt zmian towarów do bufora"_s, {});
    if (postep != nullptr)
        postep->UstawProcent(-1);
    SprawdzPrzerwanieEdi(postep);
    if (Wykazy != nullptr)
        Wykazy->OdswiezBuforTowarow(false);
    tekst({}, u"Odczyt indeksów centralnych"_s, u"- odczyt z bazy"_s);
    SprawdzPrzerwanieEdi(postep);
    const int tryb = Naglowek.TrybIndeksuCentralnego;
    // Central indexes, case ignored, to the goods: read once per run.
    struct TIndeks {
        int TowId;
        bool Aktywny;
    };
    QHash<QString, TIndeks> indeksy;
    QHash<int, bool> maIndeks;
    // In mode 0 both tables stay empty, as the index has no part in the search.
    if (tryb > 0) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select TowId, Aktywny, Indeks1, Nazwa from Towar where Indeks1 <> '' order by TowId"_s);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            const QString indeks = q.FieldByName(u"Indeks1"_s).GetAsString().trimmed().toUpper();
            const int towId = q.FieldByName(u"TowId"_s).GetAsInteger();
            if (!indeks.isEmpty()) {
                // A later insert replaces an earlier one and the rows come by ascending TowId, so
                // of several goods with one index the highest id stays. If goods 15 and 40 both
                // have "AB1", the index leads to 40, but maIndeks knows both.
                indeksy.insert(indeks, {towId, q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0});
                maIndeks.insert(towId, true);
            }
        }
    }
    tekst({}, tryb == 0 ? u"Wyszukiwanie na podstawie kodu kreskowego"_s
                        : u"Wyszukiwanie na podstawie indeksu centralnego"_s,
          {});
    if (postep != nullptr)
        postep->UstawProcent(0);
    SprawdzPrzerwanieEdi(postep);
    // Loaded once for all the lines and also handed to UtworzTowarZLinii, which asks it about
    // codes in use and for new own codes.
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy);
    kody->Wczytaj();
    TMacSetOfIntegers dopasowane(100);
    for (size_t i = 0; i < DSLinie.size(); ++i) {
        if (i % 10 == 0) {
            if (postep != nullptr)
                postep->UstawProcent(int(i * 100 / DSLinie.size()));
            SprawdzPrzerwanieEdi(postep);
        }
        TLiniaEDI& l = DSLinie[i];
        if (l.TowId)
            continue;
        // Candidates found by Subsys code, central index and bar code, with -1 for none. The index
        // is tried only when the Subsys code found nothing.
        int s = -1, c = -1, k = -1;
        const QString subsys = l.Subsys.value_or(QString()).trimmed();
        if (!subsys.isEmpty()) {
            TTowarSubsys ts;
            if (ZnajdzTowarPoKodzieSubsys(Wykazy, subsys, ts))
                s = ts.TowId;
        }
        const QString indeks = l.Indeks1.value_or(QString()).trimmed();
        if (s < 0 && tryb > 0 && !indeks.isEmpty())
            if (auto it = indeksy.constFind(indeks.toUpper()); it != indeksy.constEnd())
                c = it->TowId;
        const QStringList listaKodow = l.Kody.value_or(QString()).trimmed().split(u';');
        const QStringList ilosci = l.IleWOpak.value_or(QString()).trimmed().split(u';');
        Currency q = Currency::FromInt(1);
        bool zachowany = false;
        for (qsizetype n = 0; n < listaKodow.size() && !zachowany; ++n) {
            const QString kod = listaKodow[n].trimmed();
            if (kod.isEmpty())
                continue;
            // Both are reset for each code, so that the goods or quantity of a refused code does
            // not carry over to the next.
            q = Currency::FromInt(1);
            k = -1;
            QString komunikat;
            bool aktywny = false;
            // A result of 0 means that the code is not found. It is then tried as a code built by
            // a definition, and the goods code taken out of it is searched for in its place.
            if (kody->ZnajdzTowarZKodem(kod, k, true, &q, nullptr, nullptr, nullptr, komunikat, aktywny) == 0) {
                k = -1;
                QString kodTowaru;
                if (ZnajdzDefinicjeKodu(Wykazy, kod, kodTowaru) &&
                    kody->ZnajdzTowarZKodem(kodTowaru, k, true, &q, nullptr, nullptr, nullptr, komunikat,
                                            aktywny) == 0)
                    k = -1;
            }
            if (k < 0) {
                q = Currency::FromInt(1);
                continue;
            }
            // With the goods already known from the Subsys code, a bar code can only confirm them
            // and supply the quantity q; a code of other goods is passed over.
            if (s >= 0) {
                if (k == s)
                    zachowany = true;
                else {
                    k = -1;
                    q = Currency::FromInt(1);
                }
                continue;
            }
            // Modes 0 and 2 take the first code that leads to goods. In the others the code must
            // agree with the goods of the index, if found. With no such goods, a line without an
            // index passes, and in mode 1 also a code of goods that have no index themselves. In
            // mode 1, a line with unknown index "X9" is refused goods indexed "X7", but may take
            // goods without an index.
            if (tryb == 0 || tryb == 2)
                zachowany = true;
            else if (c >= 0)
                zachowany = k == c;
            else
                zachowany = indeks.isEmpty() || (tryb == 1 && !maIndeks.contains(k));
            if (!zachowany)
                k = -1;
        }
        Q_UNUSED(ilosci);
        if (!zachowany)
            k = -1;
        // The index beats the bar code in modes 1 and 3, the bar code beats the index in mode 2.
        // With index goods 10 and code goods 20, mode 2 gives 20.
        int wynik = -1;
        if (s >= 0)
            wynik = s;
        else if (c >= 0 && (tryb == 1 || tryb == 3 || k < 0))
            wynik = c;
        else
            wynik = k;
        if (wynik < 0 && TrybAutomatyczny)
            wynik = UtworzTowarZLinii(l, *kody);
        if (wynik < 0)
            continue;
        l.TowId = wynik;
        // q belongs to the goods found by code, so it is used only if those were chosen. A code
        // standing for 6 pieces sets the pack size to 6, unless the line brought its own;
        // PrzelicznikZKartyTowaru keeps the id of the goods it came from.
        if (wynik == k && q.Round(3) != Currency::FromInt(1) && !l.IleWZgrzewce) {
            l.IleWZgrzewce = q;
            l.PrzelicznikZKartyTowaru = wynik;
        }
        dopasowane.Add(wynik);
    }
    // Marking waits until all lines have been through the search, so the goods are read in batches
    // and not line by line.
    OznaczLinieTowarow(dopasowane);
}

// Run before the lines go onto the document: it refreshes the goods buffer and loads the prices of
// the warehouse IdMagazynu. Goods with no row there get no entry in CenyMag.
void TDmQOREDI::PrzygotujImportLinii(TPostep* postep)
{
    if (postep != nullptr) {
        postep->UstawTekst1(u"Przygotowanie przed importem linii na dokument"_s);
        postep->UstawTekst2(u"Odczyt zmian towarów do bufora"_s);
        postep->UstawTekst3(QString());
        postep->UstawProcent(-1);
    }
    SprawdzPrzerwanieEdi(postep);
    if (Wykazy != nullptr)
        Wykazy->OdswiezBuforTowarow(false);
    if (postep != nullptr) {
        postep->UstawTekst2(u"Odczyt cen magazynowych"_s);
        postep->UstawTekst3(u"- odczyt z bazy"_s);
    }
    SprawdzPrzerwanieEdi(postep);
    // Cleared first, so that no price from an earlier warehouse or run remains.
    CenyMag.clear();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"/* Wczytanie cen magazynowych */ select TowId, CenaMag from Istw where MagId = :MagId order by TowId, MagId"_s);
    q.ParamByName(u"MagId"_s).SetAsInteger(IdMagazynu);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        CenyMag.insert(q.FieldByName(u"TowId"_s).GetAsInteger(), q.FieldByName(u"CenaMag"_s).GetAsCurrency());
}
