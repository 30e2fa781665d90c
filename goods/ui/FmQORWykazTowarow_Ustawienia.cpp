/*
 * Reads and writes the part of a goods list window's state that outlives it: tree pane width and
 * expanded nodes, type and status filters, and the category and parameter filter. View settings
 * sit in one settings group per key, while the category filter sits in a subgroup named after the
 * encoded database name. Loading pushes stored values into the list object, the tree's list and
 * the group object; saving reads them back from there, so both directions must agree on value
 * names and on array order. The tree width alone is applied late, because it waits in a field
 * until the window is shown.
 */
#include "goods/ui/FmQORWykazTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORWykazTowarow_Pomoc.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFrame>
#include <QSettings>
#include <QSplitter>
#include <map>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowarow_detail
{

// A stored whole number; a value that is none (another type, a damaged text) counts as missing, so one
// bad entry never keeps the user from the list.
std::optional<int> Liczba(const QSettings& rejestr, const QString& nazwa)
{
    return TFmQORWDBase::LiczbaZRejestru(rejestr, nazwa);
}

// Compares the lower-cased, trimmed text with the eleven keys below and returns the Wartosc of the
// matching Statusy row. Any other text gives 0, even a key that Statusy holds but this list does
// not.
int StatusZKlucza(const QString& zapisany)
{
    const QString klucz = TxTools::NoPl(zapisany.toLower()).trimmed();
    static const char* const kolejnosc[] = {"wszystkie",       "usuniete",       "zmiany_cen_det",
                                            "zmiany_cen_hurt", "zmiany_cen_noc", "w_promocji_zak",
                                            "w_promocji_sp",   "nie_w_promocji", "stan_ujemny",
                                            "stan_zerowy",     "stan_dodatni"};
    for (const char* k : kolejnosc)
        if (klucz == QLatin1String(k))
            for (const TStatus& s : Statusy)
                if (QLatin1String(s.Klucz) == QLatin1String(k))
                    return s.Wartosc;
    return 0;
}

// Uses the mode directly as a row index, so Statusy needs at least twelve rows: 0 to 10 pick their
// own row, anything else picks row 11. A saved mode comes back unchanged through StatusZKlucza
// only while row n carries Wartosc n.
QString KluczStatusu(int tryb)
{
    if (tryb < 0 || tryb > 10)
        tryb = 11;
    return QString::fromLatin1(Statusy[tryb].Klucz);
}

// The position is the type number used in GrupyTypowDostepne and GrupyTypowWybrane, so 2 stands
// for "FiltrUslugi". These strings are names in the user's settings: respelling or reordering them
// loses or mixes up saved choices.
const char* const WartosciRodzajow[] = {"FiltrTowary", "FiltrOpakowania", "FiltrUslugi", "FiltrPrePaidy"};
const char* const WartosciPodrodzajow[] = {"FiltrTowaryZwykle",   "FiltrTowaryPrasa",   "FiltrTowaryPaliwa",
                                           "FiltrTowaryKartony",  "FiltrTowaryWiniety", "FiltrTowaryZestawy",
                                           "FiltrTowaryRedeptury"};

// Returns pointers into the list object itself, so writing through them sets its flags. The order
// must match WartosciPodrodzajow, because loading pairs the two by index.
std::array<bool*, 7> Podrodzaje(TDmQORListaTowarow& l)
{
    return {&l.RodzajZwykle,  &l.RodzajPrasa,   &l.RodzajPaliwa,   &l.RodzajKartony,
            &l.RodzajWiniety, &l.RodzajZestawy, &l.RodzajReceptury};
}

bool ParametrWlaczony(TDmQORWDWykazy& w, int numer)
{
    return w.PodajParametr(numer)->GetAsInteger() != 0;
}

// Saved values carry running numbers, so without this a shorter filter would leave the tail of a
// longer one behind, to be read back as part of it. childKeys() returns a separate list of the
// current group's own names, so removing entries does not disturb the loop.
void UsunWartosciFiltra(QSettings& rejestr)
{
    for (const QString& n : rejestr.childKeys())
        if (n.contains(u"FiltrKatParamKatId"_s) || n.contains(u"FiltrKatParamParWart"_s))
            rejestr.remove(n);
}

} // namespace FmQORWykazTowarow_detail

namespace wt = FmQORWykazTowarow_detail;

// Caps the width first so that the other pane keeps 200 pixels, then raises it to 200. In a panel
// 1000 wide, 900 becomes 795; in one 300 wide the cap is 95, so the result is 200.
int TFmQORWykazTowarow::OgraniczSzerokoscDrzewka(int szerokosc, int szerokoscPanelu)
{
    // The minimum wins in a narrow window.
    constexpr int MinSize = 200;
    constexpr int SzerokoscSplittera = 5;
    szerokosc = std::min(szerokosc, szerokoscPanelu - MinSize - SzerokoscSplittera);
    return std::max(szerokosc, MinSize);
}

QString TFmQORWykazTowarow::NazwaBazy() const
{
    return NazwaBazyWKluczu(PodajListe()->PodajBazeDanych()->GetNazwaBazy());
}

// For example, "C:\db" gives "C_003a_005cdb". An underscore is encoded too, as "_005f", which
// keeps a literal one apart from the start of a code. Blanks around the name are dropped first.
QString TFmQORWykazTowarow::NazwaBazyWKluczu(const QString& nazwa)
{
    // A database name is often a file path; it goes into value names, where the settings file would read a
    // separator or an escape of its own. Every other character than a Latin letter or digit becomes "_" and
    // its code, so two names never meet.
    QString wynik;
    for (const QChar z : nazwa.trimmed())
        if (z.unicode() < 128 && z.isLetterOrNumber())
            wynik += z;
        else
            wynik += u'_' + QString::number(z.unicode(), 16).rightJustified(4, u'0');
    return wynik;
}

void TFmQORWykazTowarow::UstawSzerokoscDrzewka()
{
    // Taking the width also resets the field to -1, which marks it as applied; a later show then
    // leaves the user's own splitter position alone.
    const int szerokosc = OgraniczSzerokoscDrzewka(std::exchange(FSzerokoscDrzewkaDoUstawienia, -1),
                                                   PanWszystko->width());
    // With a panel 800 wide and a width of 300 the panes get 300 and 495. The lower bound of 1
    // keeps the second size positive when the panel is narrower than the tree's minimum.
    Splitter->setSizes({szerokosc, std::max(1, PanWszystko->width() - szerokosc - 5)});
}

void TFmQORWykazTowarow::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWykazZwykly::showEvent(zdarzenie);
    if (FSzerokoscDrzewkaDoUstawienia >= 0 && FPokazDrzewko)
        UstawSzerokoscDrzewka();
}

// Creates the list on first use and keeps ownership. Later calls return the same object, so
// loading can set SzukanyId on the very list the user has just picked from.
TDmQORListaArtykulow* TFmQORWykazTowarow::PodajListeArtykulow()
{
    if (!FListaArtykulow)
        FListaArtykulow = TDmQORWDBase::Utworz<TDmQORListaArtykulow>(nullptr, false, PodajWykazy());
    return FListaArtykulow.get();
}

// A missing entry mostly leaves the current value alone, so defaults must be set before this runs.
// The settings group is closed before the article question appears, and the category filter comes
// last.
void TFmQORWykazTowarow::WczytajUstawieniaDodatkowe(const QString& klucz)
{
    TFmQORWykazZwykly::WczytajUstawieniaDodatkowe(klucz);
    TDmQORListaTowarow& l = *PodajListeTowarow();
    const QString grupa = Ustawienia::Klucz(klucz);
    const QString d = NazwaBazy();
    {
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->beginGroup(grupa);
        if (const auto v = wt::Liczba(*rejestr, u"DrzewkoZLewej"_s))
            FPokazDrzewko = *v != 0;
        if (FPokazDrzewko) {
            if (const auto w = wt::Liczba(*rejestr, u"SzerokoscDrzewka"_s)) {
                // The settings are read before the window is first shown, when its panes have no widths of
                // their own yet: the stored width is fitted into the data area once that is laid out.
                FSzerokoscDrzewkaDoUstawienia = *w;
                if (isVisible())
                    UstawSzerokoscDrzewka();
            }
        }
        // The tree's list lives from construction while the tree is shown; a view switched on here gets its
        // list, and these nodes, at the next reload.
        if (FPokazDrzewko && FListaAsortymentowDrzewka) {
            TMacSetOfIntegers& rozwiniete = *FListaAsortymentowDrzewka->Rozwiniete;
            rozwiniete.Clear();
            // The count bounds the loop, and a gap ends it early; a missing count means no
            // expanded nodes.
            const int ile = wt::Liczba(*rejestr, u"Exp_"_s + d + u"_cnt"_s).value_or(0);
            for (int i = 0; i < ile; ++i) {
                // The encoded database name holds no percent sign, so the second arg() can only
                // fill the place meant for the index.
                const auto id = wt::Liczba(*rejestr, u"Exp_%1_%2"_s.arg(d).arg(i));
                if (!id)
                    break;
                rozwiniete.Add(*id);
            }
        }
        if (wt::ParametrWlaczony(*PodajWykazy(), 61)) {
            // Works on a copy and assigns it back once. A type that is not available is dropped
            // whatever was stored; an available one without a stored entry keeps its current
            // state.
            TMacSetOfIntegers rodzaje = l.GrupyTypowWybrane;
            for (int r = 0; r < 4; ++r) {
                if (!l.GrupyTypowDostepne.Contains(r)) {
                    rodzaje.Remove(r);
                    continue;
                }
                if (const auto v = wt::Liczba(*rejestr, QString::fromLatin1(wt::WartosciRodzajow[r]))) {
                    if (*v != 0)
                        rodzaje.Add(r);
                    else
                        rodzaje.Remove(r);
                }
            }
            l.GrupyTypowWybrane = rodzaje;
            // Must follow the assignment above, since this is the fallback for each subtype
            // without a stored value. With type 0 selected and only "FiltrTowaryPrasa" stored as
            // 0, RodzajPrasa turns off and the other six turn on. With type 0 unavailable, it was
            // just removed, so all seven turn off.
            const bool towary = l.GrupyTypowWybrane.Contains(0);
            const auto podrodzaje = wt::Podrodzaje(l);
            for (size_t i = 0; i < podrodzaje.size(); ++i) {
                const auto v = l.GrupyTypowDostepne.Contains(0)
                                   ? wt::Liczba(*rejestr, QString::fromLatin1(wt::WartosciPodrodzajow[i]))
                                   : std::nullopt;
                *podrodzaje[i] = v ? *v != 0 : towary;
            }
            const QVariant status = rejestr->value(u"Status"_s);
            // A value that is not text is handled like an unknown key and gives status 0.
            l.Tryb = wt::StatusZKlucza(status.typeId() == QMetaType::QString ? status.toString() : QString());
            if (l.CzyWSieci())
                if (const auto v = wt::Liczba(*rejestr, u"Centralne"_s))
                    l.TylkoCentralne = *v != 0;
            if (l.UkrycNaKasieDostepny)
                if (const auto v = wt::Liczba(*rejestr, u"UkrycNaKasie"_s))
                    l.FiltrUkrycNaKasie = *v;
        }
        rejestr->endGroup();
    }
    // Cancelling throws, which leaves the settings read so far in place but skips the category
    // filter. If the picker reports a choice with neither the "all" flag nor an id, ArtId stays as
    // it was.
    if (l.WyborArtykuluPrzyOtwarciu) {
        bool wszystkie = false;
        int id = -1;
        bool wybrano = false;
        PodBlokada([&] {
            wybrano = PodajListeArtykulow()->WybierzElementLubWszystkie(
                &wszystkie, wt::Tekst(u"ifArtykulyWybierzJzaden"_s, u"Bez artykułu"_s), nullptr, &id);
        });
        if (!wybrano)
            throw EQORPrzerwanie();
        if (wszystkie)
            l.ArtId = -1;
        else if (id >= 0) {
            l.ArtId = id;
            PodajListeArtykulow()->SzukanyId = id;
        }
    }
    WczytajFiltrKatParam(grupa + u'/' + d);
}

// Does nothing unless the group is editable and parameter 62 is on, the same condition under which
// saving writes the filter. When TowaryBezKategorii is set, categories and parameter values are
// not read at all.
void TFmQORWykazTowarow::WczytajFiltrKatParam(const QString& klucz)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (!l.GrupaEdytowalna || !wt::ParametrWlaczony(*PodajWykazy(), 62))
        return;
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(klucz);
    TDmQORGrupa& g = l.Grupa();
    if (const auto v = wt::Liczba(*rejestr, u"FiltrKatParamPokTowBezKat"_s))
        g.TowaryBezKategorii = *v != 0;
    if (rejestr->contains(u"FiltrKatParamOpis"_s))
        g.UstawOpis(rejestr->value(u"FiltrKatParamOpis"_s).toString());
    if (!g.TowaryBezKategorii) {
        TMacSetOfIntegers kategorie;
        // Numbering starts at 1, as written by ZapiszFiltrKatParam, and the first missing or
        // unreadable number ends the list.
        for (int n = 1;; ++n) {
            const auto id = wt::Liczba(*rejestr, u"FiltrKatParamKatId"_s + QString::number(n));
            if (!id)
                break;
            kategorie.Add(*id);
        }
        g.UstawKategorie(kategorie);
        // Names arrive in no order grouped by parameter, while UstawWartosciParametru takes a
        // whole set for one parameter, so the values are gathered here first.
        std::map<int, TMacSetOfIntegers> parametry;
        for (const QString& nazwa : rejestr->childKeys()) {
            if (!nazwa.contains(u"FiltrKatParamParWart"_s))
                continue;
            bool liczbaP = false;
            // The parameter number is what follows the underscore: "FiltrKatParamParWart2_15"
            // belongs to parameter 15. The 2 only keeps names apart and is not read.
            const int p = nazwa.section(u'_', 1).toInt(&liczbaP);
            const auto wartosc = wt::Liczba(*rejestr, nazwa);
            // A damaged name or value is left out rather than closing the list to the user.
            if (!liczbaP || !wartosc)
                continue;
            parametry[p].Add(*wartosc);
        }
        for (const auto& [p, wartosci] : parametry)
            g.UstawWartosciParametru(wartosci, p);
    }
    rejestr->endGroup();
}

void TFmQORWykazTowarow::ZapiszUstawieniaDodatkowe(const QString& klucz)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    // Reset before the base class saves, so that nothing from here on sees the article picked for
    // this opening.
    if (l.WyborArtykuluPrzyOtwarciu)
        l.ArtId = -1;
    TFmQORWykazZwykly::ZapiszUstawieniaDodatkowe(klucz);
    const QString grupa = Ustawienia::Klucz(klucz);
    const QString d = NazwaBazy();
    {
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->beginGroup(grupa);
        rejestr->setValue(u"DrzewkoZLewej"_s, FPokazDrzewko ? 1 : 0);
        if (FPokazDrzewko) {
            // A window never shown keeps the width it was given.
            rejestr->setValue(u"SzerokoscDrzewka"_s, FSzerokoscDrzewkaDoUstawienia >= 0
                                                         ? FSzerokoscDrzewkaDoUstawienia
                                                         : PanAsortymenty->width());
            TMacSetOfIntegers& rozwiniete = *FListaAsortymentowDrzewka->Rozwiniete;
            // Rebuilt from the tree's current nodes; without a root the set stays empty and a
            // count of 0 is stored.
            rozwiniete.Clear();
            if (TQORAsTreeNode* korzen = FListaAsortymentowDrzewka->PodajKorzen())
                korzen->ZbierzRozwiniete(rozwiniete);
            for (int i = 0; i < rozwiniete.GetCount(); ++i)
                rejestr->setValue(u"Exp_%1_%2"_s.arg(d).arg(i), rozwiniete.GetValues(i));
            // Older entries with higher indexes are not removed, so this count is what hides them:
            // after five nodes and then two, entries 2 to 4 remain but are not read.
            rejestr->setValue(u"Exp_"_s + d + u"_cnt"_s, rozwiniete.GetCount());
        }
        if (wt::ParametrWlaczony(*PodajWykazy(), 61)) {
            if (l.GrupyTypowDostepne.Contains(0)) {
                // Must keep the order of WartosciPodrodzajow, as the loop below pairs them by
                // index.
                const bool wartosci[] = {l.CzyPokazacZwykle(),   l.CzyPokazacPrase(),   l.CzyPokazacPaliwa(),
                                         l.CzyPokazacKartony(),  l.CzyPokazacWiniety(), l.CzyPokazacZestawy(),
                                         l.CzyPokazacReceptury()};
                for (size_t i = 0; i < std::size(wartosci); ++i)
                    rejestr->setValue(QString::fromLatin1(wt::WartosciPodrodzajow[i]), wartosci[i] ? 1 : 0);
            }
            for (int r = 1; r < 4; ++r)
                if (l.GrupyTypowDostepne.Contains(r))
                    rejestr->setValue(QString::fromLatin1(wt::WartosciRodzajow[r]),
                                      l.GrupyTypowWybrane.Contains(r) ? 1 : 0);
        }
        // Reaches only entries directly in this group; the filters kept in the database subgroups
        // are untouched.
        wt::UsunWartosciFiltra(*rejestr);
        rejestr->setValue(u"Status"_s, wt::KluczStatusu(l.PodajTryb()));
        if (l.CzyWSieci())
            rejestr->setValue(u"Centralne"_s, l.CzyTylkoCentralne() ? 1 : 0);
        if (l.UkrycNaKasieDostepny)
            rejestr->setValue(u"UkrycNaKasie"_s, l.FiltrUkrycNaKasie);
        rejestr->endGroup();
        rejestr->sync();
    }
    ZapiszFiltrKatParam(grupa + u'/' + d);
}

void TFmQORWykazTowarow::ZapiszFiltrKatParam(const QString& klucz)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(klucz);
    // Runs before the condition, so old numbered entries go even when no filter is written
    // afterwards.
    wt::UsunWartosciFiltra(*rejestr);
    if (l.GrupaEdytowalna && wt::ParametrWlaczony(*PodajWykazy(), 62)) {
        TDmQORGrupa& g = l.Grupa();
        rejestr->setValue(u"FiltrKatParamPokTowBezKat"_s, g.TowaryBezKategorii ? 1 : 0);
        rejestr->setValue(u"FiltrKatParamOpis"_s, g.PodajOpis());
        if (!g.TowaryBezKategorii) {
            TMacSetOfIntegers kategorie;
            g.PodajKategorie(kategorie);
            for (int n = 0; n < kategorie.GetCount(); ++n)
                rejestr->setValue(u"FiltrKatParamKatId"_s + QString::number(n + 1), kategorie.GetValues(n));
            TMacSetOfIntegers parametry;
            g.PodajParametry(parametry);
            // Each value gets its own entry, numbered from 1 within its parameter: two values of
            // parameter 15 end in "1_15" and "2_15". A parameter without values leaves no entry
            // and so is not restored.
            for (int p : parametry.Values()) {
                TMacSetOfIntegers wartosci;
                g.PodajWartosciParametru(wartosci, p);
                for (int k = 0; k < wartosci.GetCount(); ++k)
                    rejestr->setValue(u"FiltrKatParamParWart%1_%2"_s.arg(k + 1).arg(p),
                                      wartosci.GetValues(k));
            }
        }
    }
    rejestr->endGroup();
    rejestr->sync();
}
