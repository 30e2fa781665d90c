// The goods record's loss norms, the parameter uniqueness within an article and the small vocabularies of
// goods fields.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace DmQORTowar_Straty_detail
{

// Keeps the loss norms of a goods item as two lists, the working one and a copy of what was read,
// and compares them to decide whether a save has anything to write. The lists are read on first
// use, and edits touch only the working one until ZapiszNormyStrat. Apart from that, the code
// compares a goods item's parameter values with others of its article and turns small stored
// numbers and flags into text. Parametr reads a missing setting as 0, which its callers here treat
// the same as one set to 0.
int Parametr(TDmQORWDWykazy* wykazy, int numer)
{
    const TMCfgParam* p = wykazy->PodajParametr(numer, false);
    return p ? p->GetAsInteger() : 0;
}

QString Tekst(const char16_t* id, const char16_t* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_DQorTow"_s, QString::fromUtf16(id), QString::fromUtf16(domyslny));
}

} // namespace DmQORTowar_Straty_detail

namespace st = DmQORTowar_Straty_detail;

// --- loss norms ---

void TDmQORTowar::WczytajNormyStrat()
{
    if (FNormyStrat && FNormyStratWczytane)
        return;
    ZwolnijNormyStrat();
    // Both lists are built aside and handed over together at the end. If reading throws, the
    // fields stay empty and the next call reads again. A new goods item gets two empty lists,
    // which count as loaded.
    auto normy = std::make_unique<TListaStrat>();
    auto wczytane = std::make_unique<TListaStrat>();
    // Shop norms only refine a kind the goods item has a norm of.
    if (!CzyNowy() && !BezWierszy(TQORObecnoscSzczegolowTowarow::TowStraty)) {
        WczytajStratyTowaru(*normy, PodajId(), Wykazy);
        KopiujStraty(*wczytane, *normy);
    }
    FNormyStrat = std::move(normy);
    FNormyStratWczytane = std::move(wczytane);
}

// Unsaved changes go with the lists; the next method that needs the norms reads them from the
// database again.
void TDmQORTowar::ZwolnijNormyStrat()
{
    FNormyStrat.reset();
    FNormyStratWczytane.reset();
}

int TDmQORTowar::PodajLiczbeNormStrat()
{
    WczytajNormyStrat();
    return int(FNormyStrat->size());
}

TQORTowStratyMiesa* TDmQORTowar::PodajNormeStrat(int pozycja)
{
    WczytajNormyStrat();
    return PodajStrate(FNormyStrat.get(), pozycja);
}

int TDmQORTowar::ZnajdzNormeStrat(int idxRodzStrat)
{
    WczytajNormyStrat();
    return ZnajdzStrate(*FNormyStrat, idxRodzStrat);
}

// Changes the working list alone. The copy in FNormyStratWczytane must stay as read, or
// CzyNormyStratZmienione would miss the change.
int TDmQORTowar::UstawNormeStrat(int idxRodzStrat, bool odliczanie, double norma)
{
    WczytajNormyStrat();
    return UstawNormeStratWLiscie(*FNormyStrat, idxRodzStrat, odliczanie, norma);
}

void TDmQORTowar::UsunNormeStratNr(int pozycja)
{
    WczytajNormyStrat();
    UsunStrateNr(*FNormyStrat, pozycja);
}

void TDmQORTowar::UsunNormeStrat(int idxRodzStrat)
{
    WczytajNormyStrat();
    UsunStrate(*FNormyStrat, idxRodzStrat);
}

// Loads nothing: norms that were never read cannot have changed, so the answer is then false.
bool TDmQORTowar::CzyNormyStratZmienione() const
{
    return FNormyStrat && FNormyStratWczytane && CzyStratyRozne(FNormyStrat.get(), FNormyStratWczytane.get());
}

// Norms nobody asked for were not loaded and are left alone. A new goods item is written without
// comparing; a stored one only when its lists differ.
void TDmQORTowar::ZapiszNormyStrat(int id, bool nowy)
{
    if (!FNormyStrat || !FNormyStratWczytane)
        return;
    if (nowy)
        ZapiszStratyTowaru(FNormyStrat.get(), id, Wykazy, true);
    else if (CzyNormyStratZmienione())
        ZapiszStratyTowaruJesliZmienione(*FNormyStrat, id, Wykazy);
}

// --- other services ---

void TDmQORTowar::ZastosujPodpowiedzAsortymentu()
{
    // With parameter 34 at 0 or missing the assortment is cleared to -1; otherwise the record
    // keeps the one it has.
    if (st::Parametr(Wykazy, 34) == 0)
        UstawAsId(-1);
}

// Returns 2871 and clears unikalne when another goods item of the article has the same parameter
// values. Without an article, or with parameter 67 at 0, nothing is compared and the values count
// as unique.
int TDmQORTowar::SprawdzUnikalnoscParametrow(bool& unikalne)
{
    unikalne = true;
    const int artId = PodajArtId();
    if (artId < 1 || st::Parametr(Wykazy, 67) == 0)
        return 0;
    const int towId = CzyNowy() ? -1 : PodajId();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    // The article's main goods item, GlownyTowId, is left out of the comparison; 0 stands in when
    // the article names none, since a comparison with NULL would reject every row. The order by
    // TowId keeps the rows of one goods item together, which the counting below relies on.
    q.SetSQL(u"select TW.ParId, TW.Wartosc,\r\n"
             "(select count(*) from KatParam where KatId = T.KatId) as IleParam\r\n"
             " from TowWartosc TW, Towar T where TW.TowId <>"
             "(case when (select GlownyTowId from Artykul where ArtId = T.ArtId) IS NULL\r\n"
             "   then 0\r\n"
             "   else (select GlownyTowId from Artykul where ArtId = T.ArtId)\r\n"
             "end)"_s +
             (towId > 0 ? u" and TW.TowId <> :TowId"_s : QString()) +
             u" and TW.TowId = T.TowId and T.ArtId = :ArtId\r\n order by TW.TowId, TW.ParId asc"_s);
    if (towId > 0)
        q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.ParamByName(u"ArtId"_s).SetAsInteger(artId);
    q.Open();
    // Each other goods item gives one row per parameter of its category, in a run.
    std::set<std::pair<int, int>> wartosci;
    int licznik = 1;
    for (q.First(); !q.GetEof(); q.Next()) {
        const int ile = q.FieldByName(u"IleParam"_s).GetAsInteger();
        if (ile == 0)
            break;
        wartosci.emplace(q.FieldByName(u"ParId"_s).GetAsInteger(), q.FieldByName(u"Wartosc"_s).GetAsInteger());
        // With IleParam 3, the first two rows only raise licznik to 3; the third completes the run
        // and goes on to the comparison.
        if (licznik != ile) {
            ++licznik;
            continue;
        }
        int zgodne = 0;
        for (const auto& [parId, wartosc] : wartosci)
            if (wartosc == PodajWartoscParametru(parId))
                ++zgodne;
        // Every parameter must agree: two matches of three leave the values unique and the next
        // run is tried.
        if (zgodne == ile) {
            unikalne = false;
            break;
        }
        wartosci.clear();
        licznik = 1;
    }
    return unikalne ? 0 : 2871;
}

// A product without a fixed price gives "1;0", a fixed price alone "0;1". With neither flag the
// text is empty, not "0;0".
QString FormatujStalaCeneZestawu(bool jakoProdukt, bool stalaCena)
{
    if (!jakoProdukt && !stalaCena)
        return QString();
    return (jakoProdukt ? u"1;"_s : u"0;"_s) + (stalaCena ? u"1"_s : u"0"_s);
}

bool RozbierzStalaCeneZestawu(const QString& tekst, bool& jakoProdukt, bool& stalaCena)
{
    // Reads the flags by position, 0 and 2, around the separator. The length is tested first, so
    // empty or short text gives false for the flags it lacks.
    jakoProdukt = !tekst.isEmpty() && tekst[0] == u'1';
    stalaCena = tekst.size() > 2 && tekst[2] == u'1';
    return true;
}

QString NazwaSkladowania(int wartosc)
{
    switch (wartosc) {
    case 0: return st::Tekst(u"str_Palety", u"palety");
    case 1: return st::Tekst(u"str_Mix", u"mix");
    case 2: return st::Tekst(u"str_Warstwy", u"warstwy");
    default: return QString();
    }
}

QString NazwaStatusuZam(int wartosc, bool formaListy)
{
    switch (wartosc) {
    // Only the unset status depends on formaListy: a list shows a dash in place of the words. A
    // value outside 0 to 3 gives empty text.
    case 0: return formaListy ? u"-"_s : st::Tekst(u"str_NieUstawiono", u"nie ustawiono");
    case 1: return st::Tekst(u"str_Rekomendowany", u"rekomendowany");
    case 2: return st::Tekst(u"str_Obowiazkowy", u"obowiązkowy");
    case 3: return st::Tekst(u"str_Wyprzedaz", u"wyprzedaż");
    default: return QString();
    }
}

QString NazwaUkryciaNaKasie(int wartosc)
{
    switch (wartosc) {
    case 0: return u"nie"_s;
    case 1: return u"tak"_s;
    case 2: return u"usunąć"_s;
    default: return QString();
    }
}
