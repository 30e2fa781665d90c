/*
 * Keeps the price lines of one price entry in memory and answers for their prices, order and
 * original prices. The lines are read once, on first use, into Linie, while IndeksCen maps a goods
 * id to a row there; reads and edits go through that pair. Original prices come from the first
 * source that has them: the shop's prices, the old prices noted for the goods, then the goods
 * buffer. The VAT rate repairs work apart from this, by SQL straight on the tables.
 */
#include "pricing/DmQORHarmWpis.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/QORTowStareCeny.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORTransakcja.h"
#include "pricing/BlokadaTowaru.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// An empty optional marks a null field, so that it cannot be taken for a rate; -1 would not do, as
// it lies within the accepted range of rates.
std::optional<int> StawkaLubBrak(const TMField& f)
{
    if (f.GetIsNull())
        return std::nullopt;
    return PobierzStawkeVatZPola(f);
}

bool RozneWSkutku(int a, int b)
{
    return NormalizujStawkeVat(a) != NormalizujStawkeVat(b);
}

// A null goods record gives a default Currency instead of failing. The buffer's doubles are
// rounded to the four decimals used in the lines.
Currency CenaBufora(const TQORBuforTowarow::TTowar* t, int indeks)
{
    return t == nullptr ? Currency() : Currency::FromDouble(t->Ceny[indeks]).Round(4);
}

// Level 1..4 of a line: CenaDet, CenaHurt, CenaNoc, CenaDod.
Currency* CenaPoziomu(TDmQORHarmWpis::TLinia& l, int poziom)
{
    // Level 3 is CenaNoc and level 4 is CenaDod, the reverse of the order in PodajCeny. The
    // pointer leads into the line itself, so writing through it changes the price; other levels
    // give null, which callers test.
    switch (poziom) {
    case 1:
        return &l.CenaDet;
    case 2:
        return &l.CenaHurt;
    case 3:
        return &l.CenaNoc;
    case 4:
        return &l.CenaDod;
    default:
        return nullptr;
    }
}
} // namespace

// Pary must stay sorted by goods id for this binary search. lower_bound stops at the first id not
// below the wanted one, hence the equality test: with ids 3 and 7, a search for 5 stops at 7 and
// must report the end.
TDmQORHarmWpis::TIndeksCen::TPary::iterator TDmQORHarmWpis::TIndeksCen::find(int towId)
{
    const auto it = std::lower_bound(Pary.begin(), Pary.end(), towId,
                                     [](const std::pair<int, int>& p, int id) { return p.first < id; });
    return it != Pary.end() && it->first == towId ? it : Pary.end();
}

// Keeps Pary sorted with one pair per id. An id already present keeps its old row and comes back
// with false; a new 5 goes in between 3 and 7. Iterators taken before an insertion must not be
// used after it.
std::pair<TDmQORHarmWpis::TIndeksCen::TPary::iterator, bool> TDmQORHarmWpis::TIndeksCen::emplace(int towId,
                                                                                                 int wiersz)
{
    // Lines mostly come in goods id order: appending is the common case.
    if (Pary.empty() || Pary.back().first < towId) {
        Pary.emplace_back(towId, wiersz);
        return {Pary.end() - 1, true};
    }
    const auto it = std::lower_bound(Pary.begin(), Pary.end(), towId,
                                     [](const std::pair<int, int>& p, int id) { return p.first < id; });
    if (it != Pary.end() && it->first == towId)
        return {it, false};
    return {Pary.insert(it, {towId, wiersz}), true};
}

// Returns null when the goods item is not listed. The pointer leads into Linie, so it must not be
// kept across DodajTowar, which may move the lines when it appends one.
TDmQORHarmWpis::TLinia* TDmQORHarmWpis::Linia(int towId)
{
    WczytajCeny();
    const auto it = IndeksCen.find(towId);
    return it == IndeksCen.end() ? nullptr : &Linie[it->second];
}

// Does its work only while CenyOtwarte is unset, so later calls keep unsaved edits. An empty
// SqlCen gives an empty list.
void TDmQORHarmWpis::WczytajCeny()
{
    if (CenyOtwarte)
        return;
    IndeksCen.clear();
    Linie.clear();
    MaxKolejnosc = -1;
    CenyOtwarte = true;
    if (SqlCen.isEmpty()) {
        CenyZmienione = false;
        return;
    }
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(SqlCen);
    q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
    if (SklepCen >= 0)
        q.ParamByName(u"Sklep"_s).SetAsString(QString::number(SklepCen));
    q.Open();
    const bool brutto = CzyCenyBrutto();
    const TMField& fTow = q.FieldByName(u"TowId"_s);
    const TMField& fDet = q.FieldByName(u"CenaDet"_s);
    const TMField& fHurt = q.FieldByName(u"CenaHurt"_s);
    const TMField& fDod = q.FieldByName(u"CenaDod"_s);
    const TMField& fNoc = q.FieldByName(u"CenaNoc"_s);
    const TMField& fInne = q.FieldByName(u"Inne"_s);
    const TMField& fSW = q.FieldByName(u"StawkaWpisu"_s);
    const TMField& fST = q.FieldByName(u"StawkaTowaru"_s);
    // This column is optional: FindField gives null when the query does not select it.
    const TMField* fMod = q.FindField(u"CenyNaMod"_s);
    Linie.reserve(q.GetCount());
    for (q.First(); !q.GetEof(); q.Next()) {
        TLinia l;
        // A row with a null goods id stays in Linie under -1 but gets no place in the index.
        l.TowId = fTow.GetIsNull() ? -1 : fTow.GetAsInteger();
        l.CenaDet = PobierzCeneZPola(fDet);
        l.CenaHurt = PobierzCeneZPola(fHurt);
        l.CenaDod = PobierzCeneZPola(fDod);
        l.CenaNoc = PobierzCeneZPola(fNoc);
        l.Inne = fInne.GetAsString();
        if (fMod != nullptr)
            l.CenyNaMod = fMod->GetAsString();
        // Both rates must be known before a price can be recalculated. For example, a net 100 at
        // 23 % is 123 gross, and at 8 % the same gross needs a net price of about 113.89.
        l.StawkaWpisu = StawkaLubBrak(fSW);
        l.StawkaTowaru = StawkaLubBrak(fST);
        // An entry priced in gross keeps its gross prices when a goods item's rate changed.
        if (brutto && l.StawkaWpisu && l.StawkaTowaru && RozneWSkutku(*l.StawkaWpisu, *l.StawkaTowaru))
            for (Currency* c : {&l.CenaDet, &l.CenaHurt, &l.CenaDod, &l.CenaNoc})
                if (!c->IsZero())
                    *c = PrzeliczCeneNaInnaStawke(*l.StawkaWpisu, *l.StawkaTowaru, true, *c).Round(4);
        const int wiersz = int(Linie.size());
        Linie.push_back(std::move(l));
        // Only the first row of a repeated goods id enters the index and counts towards
        // MaxKolejnosc; a later one cannot be reached by id.
        const TLinia& dodana = Linie.back();
        if (dodana.TowId >= 0 && IndeksCen.emplace(dodana.TowId, wiersz).second)
            MaxKolejnosc = std::max(MaxKolejnosc, OdczytajKolejnosc(dodana.Inne));
    }
    CenyZmienione = false;
}

int TDmQORHarmWpis::PodajIloscTowarow()
{
    WczytajCeny();
    return int(IndeksCen.size());
}

// Here n counts in ascending goods id order, as the index does, not by the order number held in
// Inne.
int TDmQORHarmWpis::PodajTowId(int n)
{
    WczytajCeny();
    if (n < 0 || n >= int(IndeksCen.size()))
        return -1;
    return std::next(IndeksCen.begin(), n)->first;
}

int TDmQORHarmWpis::PodajKolejnosc(int n)
{
    WczytajCeny();
    if (n < 0 || n >= int(IndeksCen.size()))
        return -1;
    return OdczytajKolejnosc(Linie[std::next(IndeksCen.begin(), n)->second].Inne);
}

bool TDmQORHarmWpis::CzyJestTowar(int towId)
{
    return Linia(towId) != nullptr;
}

int TDmQORHarmWpis::PodajTowary(TMacSetOfIntegers& towary)
{
    WczytajCeny();
    towary.Clear();
    for (const auto& [towId, wiersz] : IndeksCen)
        towary.Add(towId);
    return towary.GetCount();
}

// Takes the starting prices from the goods buffer and refuses goods already listed. That first
// check also loads the lines, which must happen before MaxKolejnosc is read below.
bool TDmQORHarmWpis::DodajTowar(int towId, int kolejnosc)
{
    if (Linia(towId) != nullptr)
        return false;
    TBlokadaTowaru blokada(Wykazy, towId);
    CenyZmienione = true;
    TLinia l;
    l.TowId = towId;
    // A negative order asks for a place after the last one: with a highest number of 7 the line
    // gets 8, stored as K8, and an empty list starts at 0.
    if (kolejnosc < 0)
        kolejnosc = MaxKolejnosc + 1;
    MaxKolejnosc = std::max(MaxKolejnosc, kolejnosc);
    l.Inne = ZakodujKolejnosc(kolejnosc);
    const TQORBuforTowarow::TTowar* t = blokada.Towar();
    // A purchase entry has a single price, the buffer's price 0, held in CenaDet. Other types take
    // prices 1 to 4 in level order.
    if (CzyTypZakupu(PodajTyp())) {
        l.CenaDet = CenaBufora(t, 0);
    } else {
        l.CenaDet = CenaBufora(t, 1);
        l.CenaHurt = CenaBufora(t, 2);
        l.CenaNoc = CenaBufora(t, 3);
        l.CenaDod = CenaBufora(t, 4);
    }
    Linie.push_back(std::move(l));
    IndeksCen.emplace(towId, int(Linie.size()) - 1);
    return true;
}

bool TDmQORHarmWpis::UstawKolejnosc(int towId, int kolejnosc)
{
    TLinia* l = Linia(towId);
    if (l == nullptr || kolejnosc < 0)
        return false;
    l->Inne = ZakodujKolejnosc(kolejnosc);
    MaxKolejnosc = std::max(MaxKolejnosc, kolejnosc);
    return true;
}

// Takes the goods out of the index but leaves the row in Linie, because the index holds row
// positions and erasing a line would shift those after it. Adding the same goods again makes a new
// row.
bool TDmQORHarmWpis::UsunTowar(int towId)
{
    WczytajCeny();
    const auto it = IndeksCen.find(towId);
    if (it == IndeksCen.end())
        return false;
    Linie[it->second].Inne =
        TMLgTools::GetString(u"QorWyDok_DQorHarW"_s, u"FHInneAsString"_s, u"TOWAR USUNIETY"_s);
    IndeksCen.erase(it);
    CenyZmienione = true;
    return true;
}

void TDmQORHarmWpis::UsunTowary(const TMacSetOfIntegers& towary)
{
    for (const int towId : towary.Values())
        UsunTowar(towId);
}

// The price is reset first, so on false the caller does not keep its old value. False covers both
// unlisted goods and a level outside 1 to 4.
bool TDmQORHarmWpis::PodajCene(int towId, int poziom, Currency& cena)
{
    cena = Currency();
    TLinia* l = Linia(towId);
    Currency* c = l == nullptr ? nullptr : CenaPoziomu(*l, poziom);
    if (c == nullptr)
        return false;
    cena = *c;
    return true;
}

// Returns true for listed goods even when nothing is written: a level outside 1 to 4 is ignored,
// and a difference that rounds to zero at four decimals is no change. A price equal to LimitZapisu
// still passes.
bool TDmQORHarmWpis::UstawCene(int towId, int poziom, Currency cena)
{
    TLinia* l = Linia(towId);
    if (l == nullptr)
        return false;
    if (Currency* c = CenaPoziomu(*l, poziom); c != nullptr && !(cena - *c).Round(4).IsZero()) {
        // Refused here rather than by the server when the entry is saved, long after the price was typed.
        if (cena.Abs() > LimitZapisu)
            throw EQORWDError(2006);
        *c = cena.Round(4);
        CenyZmienione = true;
    }
    return true;
}

bool TDmQORHarmWpis::PodajCeny(int towId, Currency& det, Currency& hurt, Currency& dod, Currency& noc)
{
    det = hurt = dod = noc = Currency();
    const TLinia* l = Linia(towId);
    if (l == nullptr)
        return false;
    det = l->CenaDet;
    hurt = l->CenaHurt;
    dod = l->CenaDod;
    noc = l->CenaNoc;
    return true;
}

void TDmQORHarmWpis::PodajCenePierwotna(int towId, int poziom, Currency& cena, int& stawka)
{
    PodajCenePierwotna(towId, poziom, cena, stawka, nullptr, nullptr);
}

// Levels 1 to 4 are those of CenaPoziomu and 5 is the purchase price; any other gives a default
// price and rate -1. A caller that already holds the old prices passes them in, while null makes
// the method read them for the goods item.
void TDmQORHarmWpis::PodajCenePierwotna(int towId, int poziom, Currency& cena, int& stawka,
                                        const TQORTowStareCeny* stare, const TQORTowStaraCenaZak* staraZak)
{
    cena = Currency();
    stawka = -1;
    if (poziom < 1 || poziom > 5)
        return;
    Currency sklepu;
    const bool zeSklepu = poziom <= 4 && PodajCeneSklepu(towId, poziom, sklepu);
    TBlokadaTowaru blokada(Wykazy, towId);
    const TQORBuforTowarow::TTowar* t = blokada.Towar();
    // The rate comes from the goods record even when the shop supplies the price, and stays -1
    // without a record.
    if (t != nullptr)
        stawka = std::clamp(t->Stawka, -1, 10000);
    if (zeSklepu) {
        cena = sklepu;
        return;
    }
    // The goods record keeps the prices from before a promotion in force in its notes.
    if (poziom == 5) {
        TQORTowStaraCenaZak wczytana;
        if (staraZak == nullptr) {
            wczytana.Wczytaj(Wykazy, towId);
            staraZak = &wczytana;
        }
        cena = staraZak->CzyPoprawne() ? staraZak->CenaEw : CenaBufora(t, 0);
        return;
    }
    TQORTowStareCeny wczytane;
    if (stare == nullptr) {
        wczytane.Wczytaj(Wykazy, towId);
        stare = &wczytane;
    }
    // Without valid old prices the current ones serve, where level n is the buffer's price n.
    if (!stare->CzyPoprawne()) {
        static const int indeksy[] = {1, 2, 3, 4};
        cena = CenaBufora(t, indeksy[poziom - 1]);
        return;
    }
    const Currency ceny[] = {stare->CenaDet, stare->CenaHurt, stare->CenaNoc, stare->CenaDod};
    cena = ceny[poziom - 1];
}

// Applies only when Sklepy holds exactly one shop and one of the two central office flags is set.
// On false the caller goes on to its next source.
bool TDmQORHarmWpis::PodajCeneSklepu(int towId, int poziom, Currency& cena)
{
    cena = Currency();
    if (Sklepy->GetCount() != 1 || !(CentralaSieci || CentralaNaModemach))
        return false;
    const TLinia* l = Linia(towId);
    if (l == nullptr || l->CenyNaMod.isEmpty())
        return false;
    TQORTowCenySklepu ceny;
    if (!ceny.WczytajZTekstu(l->CenyNaMod))
        return false;
    // Each level has its own flag, so a shop can have a price for one level and none for another.
    const std::pair<Currency, bool> poziomy[] = {{ceny.CenaDet, !ceny.BrakCenyDet},
                                                 {ceny.CenaHurt, !ceny.BrakCenyHurt},
                                                 {ceny.CenaNoc, !ceny.BrakCenyNoc},
                                                 {ceny.CenaDod, !ceny.BrakCenyDod}};
    if (poziom < 1 || poziom > 4 || !poziomy[poziom - 1].second)
        return false;
    cena = poziomy[poziom - 1].first;
    return true;
}

// Brings the stored rates of a saved gross entry into line with the goods and recalculates its
// prices to match. A negative towId takes all lines of the entry. False means there was nothing to
// repair; the work is done on the tables, not on Linie.
bool TDmQORHarmWpis::NaprawStawkiVat(int towId)
{
    if (CzyNowy() || PodajId() < 0 || !CzyCenyBrutto())
        return false;
    const int id = PodajId();
    TQORBazaDanych& baza = *PodajBazeDanych();
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select TowId, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka as StawkaWpisu,\r\n"
             " (select Stawka from Towar where TowId = HarmCeny.TowId limit 1) as StawkaTowaru\r\n"
             "from HarmCeny\r\n"
             "where HarmId = :Id\r\n"_s +
             (towId >= 0 ? u"and   TowId = :Tow\r\n"_s : QString()) +
             u"and Stawka is not null\r\n"
             "and Stawka <> (select Stawka from Towar where TowId = HarmCeny.TowId limit 1)\r\n"
             "order by TowId"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    if (towId >= 0)
        q.ParamByName(u"Tow"_s).SetAsInteger(towId);
    q.Open();
    if (q.IsEmpty())
        return false;
    // The line updates, the new change time and the change record belong together, so they share
    // one transaction.
    TQORTransakcja transakcja(baza);
    for (q.First(); !q.GetEof(); q.Next()) {
        const auto sw = StawkaLubBrak(q.FieldByName(u"StawkaWpisu"_s));
        const auto st = StawkaLubBrak(q.FieldByName(u"StawkaTowaru"_s));
        if (!sw || !st || *sw == *st)
            continue;
        QString sql = u"update HarmCeny set\r\n"_s;
        QVariantMap wartosci{
            {u"Stawka"_s, *st}, {u"Id"_s, id}, {u"Tow"_s, q.FieldByName(u"TowId"_s).GetAsInteger()}};
        // Between exempt and 0 % only the rate is rewritten: the prices mean the same.
        if (RozneWSkutku(*sw, *st))
            for (const char* kolumna : {"CenaDet", "CenaHurt", "CenaDod", "CenaNoc"}) {
                const QString nazwa = QString::fromLatin1(kolumna);
                const Currency cena = PobierzCeneZPola(q.FieldByName(nazwa));
                // A zero price is left out of the statement, so its column keeps what it holds.
                if (cena.IsZero())
                    continue;
                sql += u" %1 = :%1,\r\n"_s.arg(nazwa);
                wartosci.insert(nazwa,
                                FormatujCeneDlaBazy(PrzeliczCeneNaInnaStawke(*sw, *st, true, cena).Round(4)));
            }
        sql += u" Stawka = :Stawka\r\nwhere HarmId = :Id\r\nand   TowId = :Tow"_s;
        baza.ExecSQL(sql, wartosci);
    }
    baza.ExecSQL(u"update HarmWpis set\r\n Zmiana = getdate()\r\nwhere HarmId = :Id"_s, {{u"Id"_s, id}});
    baza.RejestrujZmiane(341, towId >= 0 ? u"TowId = %1"_s.arg(towId) : QString(), TabelaZmian, id, -1,
                         QString());
    transakcja.Zatwierdz();
    return true;
}

// Fills in only null rates; one already stored is kept. A null set means all lines, while an empty
// set runs no statement. With 600 ids the batches hold 255, 255 and 90.
void TDmQORHarmWpis::UzupelnijStawkiVat(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers* towary)
{
    TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    const QString sql =
        u"update HarmCeny set Stawka = (select Stawka from Towar where TowId = HarmCeny.TowId limit 1)\r\n"
        "where Stawka is null"_s;
    // Asked once: without a transaction of the caller's each statement runs in one of its own.
    const bool wTransakcji = baza.GetCzyWTransakcji();
    auto wykonaj = [&](const QString& tekst) {
        if (wTransakcji) {
            baza.ExecSQL(tekst);
            return;
        }
        // Each batch is committed by itself here, so a failure in a later one does not undo those
        // before it.
        TQORTransakcja transakcja(baza);
        baza.ExecSQL(tekst);
        transakcja.Zatwierdz();
    };
    if (towary == nullptr) {
        wykonaj(sql);
        return;
    }
    // The ids are the program's own integers; a batch of 255 keeps the in-list within what servers take.
    for (int od = 0; od < towary->GetCount(); od += 255)
        wykonaj(sql + u"\r\nand   TowId in (\r\n"_s + FormatujListeLiczb(*towary, 1, 16, true, od, 255) +
                u")"_s);
}

int TDmQORHarmWpis::ZnajdzWpisyDoNaprawy(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wpisy, int towId)
{
    wpisy.Clear();
    const QString g = u"(CenyBrutto is not null and CenyBrutto <> 0)"_s;
    // When parameter 0 is set, a null CenyBrutto counts as gross, but only for types 0, 1, 4 and
    // 5; types 2 and 3 need the flag itself. Types 4 and 5 are also taken whatever their
    // Uwzgledniony.
    const TMCfgParam* p0 = wykazy->PodajParametr(0, false);
    const QString s =
        p0 != nullptr && p0->GetAsInteger() != 0 ? u"("_s + g + u" or CenyBrutto is null)"_s : g;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select HarmId from HarmWpis\r\n"
             "where\r\n"
             "((HarmTyp in (2, 3) and\r\n  "_s +
             g + u" and\r\n  Uwzgledniony <> 2) or\r\n (HarmTyp in (0, 1) and\r\n  "_s + s +
             u" and\r\n  Uwzgledniony <> 2) or\r\n (HarmTyp in (4, 5) and\r\n  "_s + s +
             u"))\r\nand exists\r\n(select TowId from HarmCeny\r\n"
             " where Stawka is not null and Stawka <> (select Stawka from Towar where TowId = HarmCeny.TowId "
             "limit 1)\r\n"
             " and   HarmCeny.HarmId = HarmWpis.HarmId"_s +
             (towId >= 0 ? u"\r\n and   TowId = :Tow"_s : QString()) + u")\r\norder by HarmId"_s);
    if (towId >= 0)
        q.ParamByName(u"Tow"_s).SetAsInteger(towId);
    for (q.Open(); !q.GetEof(); q.Next())
        wpisy.Add(q.FieldByName(u"HarmId"_s).GetAsInteger());
    return wpisy.GetCount();
}

QString TDmQORHarmWpis::ZakodujKolejnosc(int kolejnosc)
{
    return kolejnosc >= 0 ? u"K%1"_s.arg(kolejnosc) : QString();
}

// The first part between semicolons made of K or k and a non-negative number gives the order, so
// "x; k7" gives 7. A lone K or K-3 is passed over, and -1 means that no part fits.
int TDmQORHarmWpis::OdczytajKolejnosc(const QString& inne)
{
    for (const QString& czesc : inne.split(u';')) {
        const QString c = czesc.trimmed();
        if (c.size() <= 1 || (c[0] != u'K' && c[0] != u'k'))
            continue;
        bool ok = false;
        const int n = c.mid(1).toInt(&ok);
        if (ok && n >= 0)
            return n;
    }
    return -1;
}
