/*
 * Holds the weekly cycles of an entry as minutes counted from Monday 00:00 and keeps them sorted
 * and apart. The list is loaded on first use together with a copy, and comparing the two shows
 * whether the user changed something. Additions and changes are first tested for overlap, then put
 * in order, which can move a cycle to another index. Type 5 has slots with a start and an end; the
 * other cyclic types have only a start, stored as an end equal to it.
 */
#include "pricing/DmQORHarmWpis.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORHarmCykl.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
int Ogranicz(int x, int od, int do_)
{
    return std::clamp(x, od, do_);
}

using TOdcinek = std::pair<int, int>;

// A slot cut at the end of the week into segments that do not run over it.
void Odcinki(int od, int do_, std::vector<TOdcinek>& odcinki)
{
    if (do_ >= od) {
        odcinki.push_back({od, do_});
    } else {
        odcinki.push_back({0, do_});
        odcinki.push_back({od, TQORHarmCykl::MinutaMax});
    }
}

// Copies the cycles themselves, not just the pointers, so that later edits in one list do not show
// in the other.
std::unique_ptr<TDmQORHarmWpis::TListaCykli> KopiaListy(const TDmQORHarmWpis::TListaCykli& lista)
{
    auto kopia = std::make_unique<TDmQORHarmWpis::TListaCykli>();
    for (const auto& c : lista)
        kopia->push_back(std::make_unique<TQORHarmCykl>(*c));
    return kopia;
}
} // namespace

// Splits a minute of the week into day 1 to 7, hour and minute. For 3000, 3000 / 1440 + 1 gives
// day 3, the remaining 120 minutes give 2:00, so it is Wednesday 02:00.
void TDmQORHarmWpis::RozlozMinuteTygodnia(int minutaTygodnia, int& dzien, int& godzina, int& minuta)
{
    const int m = TQORHarmCykl::Ogranicz(minutaTygodnia);
    dzien = Ogranicz(m / 1440 + 1, 1, 7);
    const int reszta = std::max(0, m - (dzien - 1) * 1440);
    godzina = Ogranicz(reszta / 60, 0, 23);
    minuta = Ogranicz(reszta - godzina * 60, 0, 59);
}

// The inverse of RozlozMinuteTygodnia. Each part is clamped on its own, so the result stays
// between 0 and 10079.
int TDmQORHarmWpis::ZlozMinuteTygodnia(int dzien, int godzina, int minuta)
{
    return (Ogranicz(dzien, 1, 7) - 1) * 1440 + Ogranicz(godzina, 0, 23) * 60 + Ogranicz(minuta, 0, 59);
}

// The built-in name is passed along with the text's key, as its default. A day outside 1 to 7
// gives an empty string, which PodajTekstMinutyTygodnia then leaves out.
QString TDmQORHarmWpis::PodajTekstDnia(int dzien, bool dlugi)
{
    static const char* const krotkie[] = {"PN", "WT", "ŚR", "CZ", "PT", "SB", "ND"};
    static const char* const dlugie[] = {"Poniedziałek", "Wtorek", "Środa",    "Czwartek",
                                         "Piątek",       "Sobota", "Niedziela"};
    if (dzien < 1 || dzien > 7)
        return QString();
    const QString tekst = QString::fromUtf8((dlugi ? dlugie : krotkie)[dzien - 1]);
    return TMLgTools::GetString(u"QorWyDok_DQorHarW"_s,
                                (dlugi ? u"DzienDlugi%1"_s : u"DzienKrotki%1"_s).arg(dzien), tekst);
}

QString TDmQORHarmWpis::PodajTekstMinutyTygodnia(int minutaTygodnia, bool dlugi)
{
    int d, g, m;
    RozlozMinuteTygodnia(minutaTygodnia, d, g, m);
    QString tekst = PodajTekstDnia(d, dlugi);
    if (!tekst.isEmpty())
        tekst += u' ';
    return tekst + u"%1:%2"_s.arg(g, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

void TDmQORHarmWpis::UsunCyklZListy(TListaCykli& lista, int indeks)
{
    if (indeks >= 0 && indeks < int(lista.size()))
        lista.erase(lista.begin() + indeks);
}

void TDmQORHarmWpis::WyczyscListeCykli(TListaCykli& lista)
{
    while (!lista.empty())
        lista.pop_back();
}

// Sorts the cycles by start and trims them so that none reaches into the next. Returns the new
// index of the cycle that stood at sledzony, or -1 if none was asked for or it was dropped.
int TDmQORHarmWpis::UporzadkujCykle(TListaCykli& lista, int sledzony)
{
    // The cycle is remembered by address, because sorting moves the owning pointers but not the
    // objects.
    const TQORHarmCykl* zapamietany =
        sledzony >= 0 && sledzony < int(lista.size()) ? lista[sledzony].get() : nullptr;
    // A stable sort by start, as the walk that swaps a cycle back while it starts before its predecessor.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return a->PodajOd() < b->PodajOd(); });
    for (int i = 0; i < int(lista.size());) {
        TQORHarmCykl& c = *lista[i];
        if (i + 1 < int(lista.size())) {
            const int nastepny = lista[i + 1]->PodajOd();
            // Ends are inclusive, so a cycle must stop one minute before the next starts: 100 to
            // 500 followed by 300 becomes 100 to 299. A slot running over the end of the week is
            // cut too unless it is the last.
            if (c.PodajDo() < c.PodajOd() || c.PodajDo() >= nastepny) {
                // The next cycle starting at the same minute leaves this one nothing.
                if (nastepny - 1 < c.PodajOd()) {
                    // The index stays put, since the next cycle has moved into this place and must
                    // be checked in turn.
                    lista.erase(lista.begin() + i);
                    continue;
                }
                c.UstawDo(nastepny - 1);
            }
        } else if (i > 0 && c.PodajDo() < c.PodajOd()) {
            // The last slot may run over into the new week, but only up to the first cycle: with a
            // first start of 60, an end of 100 becomes 59. If the first starts at 0, the slot ends
            // with the week.
            const int pierwszy = lista[0]->PodajOd();
            if (c.PodajDo() >= pierwszy)
                c.UstawDo(pierwszy == 0 ? TQORHarmCykl::MinutaMax : pierwszy - 1);
        }
        ++i;
    }
    if (zapamietany == nullptr)
        return -1;
    for (int i = 0; i < int(lista.size()); ++i)
        if (lista[i].get() == zapamietany)
            return i;
    return -1;
}

// Meant for slots with ends only; in a list of bare starts it would remove every cycle.
void TDmQORHarmWpis::UsunPusteCykle(TListaCykli& lista)
{
    std::erase_if(lista, [](const auto& c) { return c->PodajDo() == c->PodajOd(); });
}

// Brings od and do_ into range for the caller too, and sets do_ to od when ends do not count.
// pominiety leaves out the cycle being changed, which would otherwise clash with itself.
bool TDmQORHarmWpis::CzyCyklWolny(const TListaCykli& lista, int& od, int& do_, int pominiety, bool zKoncami)
{
    od = TQORHarmCykl::Ogranicz(od);
    do_ = zKoncami ? TQORHarmCykl::Ogranicz(do_) : od;
    std::vector<TOdcinek> nowe;
    // A slot from 10000 to 100 becomes 0 to 100 and 10000 to the week's last minute, so it is
    // found to clash with one from 50 to 200. Sharing a single minute is already a clash.
    Odcinki(od, do_, nowe);
    for (int i = 0; i < int(lista.size()); ++i) {
        if (i == pominiety)
            continue;
        std::vector<TOdcinek> inne;
        const TQORHarmCykl& c = *lista[i];
        Odcinki(c.PodajOd(), zKoncami ? c.PodajDo() : c.PodajOd(), inne);
        for (const auto& a : nowe)
            for (const auto& b : inne)
                if (a.first <= b.second && b.first <= a.second)
                    return false;
    }
    return true;
}

bool TDmQORHarmWpis::WczytajCykle()
{
    const int typ = PodajTyp();
    if (!CzyTypCykliczny(typ))
        return false;
    if (Cykle && CykleWczytane)
        return true;
    Cykle = std::make_unique<TListaCykli>();
    CykleWczytane = std::make_unique<TListaCykli>();
    if (!CzyNowy()) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(
            u"select OdDnia, OdGodz, OdMin, DoDnia, DoGodz, DoMin\r\nfrom HarmCykl\r\nwhere HarmId = :Id\r\n"
            "order by HarmId, OdDnia, OdGodz, OdMin"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
        for (q.Open(); !q.GetEof(); q.Next()) {
            const int od = ZlozMinuteTygodnia(q.FieldByName(u"OdDnia"_s).GetAsInteger(),
                                              q.FieldByName(u"OdGodz"_s).GetAsInteger(),
                                              q.FieldByName(u"OdMin"_s).GetAsInteger());
            int do_ = od;
            if (typ == 5) {
                const TMField& d = q.FieldByName(u"DoDnia"_s);
                const TMField& g = q.FieldByName(u"DoGodz"_s);
                const TMField& m = q.FieldByName(u"DoMin"_s);
                // A slot without a complete end is not loaded.
                if (d.GetIsNull() || g.GetIsNull() || m.GetIsNull())
                    continue;
                do_ = ZlozMinuteTygodnia(d.GetAsInteger(), g.GetAsInteger(), m.GetAsInteger());
            }
            Cykle->push_back(std::make_unique<TQORHarmCykl>(od, do_));
        }
    }
    UporzadkujCykle(*Cykle, -1);
    if (typ == 5)
        UsunPusteCykle(*Cykle);
    // The copy is taken after sorting and trimming, so that these adjustments alone do not count
    // as a change.
    CykleWczytane = KopiaListy(*Cykle);
    return true;
}

// Compares place by place, which works because both lists are kept in order of start. Cycles not
// yet loaded count as unchanged.
bool TDmQORHarmWpis::CzyZmienioneCykle()
{
    if (!CzyTypCykliczny(PodajTyp()) || !Cykle || !CykleWczytane)
        return false;
    if (Cykle->size() != CykleWczytane->size())
        return true;
    for (size_t i = 0; i < Cykle->size(); ++i)
        if ((*Cykle)[i]->PodajOd() != (*CykleWczytane)[i]->PodajOd() ||
            (*Cykle)[i]->PodajDo() != (*CykleWczytane)[i]->PodajDo())
            return true;
    return false;
}

int TDmQORHarmWpis::PodajIloscCykli()
{
    return WczytajCykle() ? int(Cykle->size()) : 0;
}

int TDmQORHarmWpis::PodajPoczatekCyklu(int indeks)
{
    if (!WczytajCykle() || indeks < 0 || indeks >= int(Cykle->size()))
        return 0;
    return (*Cykle)[indeks]->PodajOd();
}

int TDmQORHarmWpis::PodajKoniecCyklu(int indeks)
{
    if (!WczytajCykle() || indeks < 0 || indeks >= int(Cykle->size()))
        return 0;
    return (*Cykle)[indeks]->PodajDo();
}

// A clash leaves the list as it was and the index at -1. Otherwise the index tells where the new
// cycle landed after sorting.
bool TDmQORHarmWpis::DodajCykl(int od, int do_, int* indeks)
{
    if (indeks != nullptr)
        *indeks = -1;
    if (!WczytajCykle())
        return false;
    const bool zKoncami = PodajTyp() == 5;
    if (!CzyCyklWolny(*Cykle, od, do_, -1, zKoncami))
        return false;
    Cykle->push_back(std::make_unique<TQORHarmCykl>(od, zKoncami ? do_ : od));
    const int nowy = UporzadkujCykle(*Cykle, int(Cykle->size()) - 1);
    if (indeks != nullptr)
        *indeks = nowy;
    return true;
}

// Returns false on a clash, but true with nothing changed for an index outside the list. On
// success indeks follows the cycle to its new place.
bool TDmQORHarmWpis::ZmienCykl(int& indeks, int od, int do_)
{
    if (!WczytajCykle())
        return false;
    if (indeks < 0 || indeks >= int(Cykle->size()))
        return true;
    const bool zKoncami = PodajTyp() == 5;
    if (!CzyCyklWolny(*Cykle, od, do_, indeks, zKoncami))
        return false;
    TQORHarmCykl& c = *(*Cykle)[indeks];
    c.UstawOd(od);
    c.UstawDo(zKoncami ? do_ : od);
    indeks = UporzadkujCykle(*Cykle, indeks);
    return true;
}

void TDmQORHarmWpis::UsunCykl(int indeks)
{
    if (!WczytajCykle())
        return;
    UsunCyklZListy(*Cykle, indeks);
    UporzadkujCykle(*Cykle, -1);
}

void TDmQORHarmWpis::UsunCykle()
{
    if (WczytajCykle())
        WyczyscListeCykli(*Cykle);
}

// Looks only at cycles already loaded and does not load them itself.
bool TDmQORHarmWpis::CzySaPusteCykle()
{
    if (!Cykle)
        return false;
    return std::any_of(Cykle->begin(), Cykle->end(),
                       [](const auto& c) { return c->PodajDo() == c->PodajOd(); });
}
