/*
 * Loads the assortments and arranges them in a tree by parent links that table Zasob keeps as
 * text. On a full load CzyPonowic clears links that form a cycle or lead to an absent row, and
 * PoOtwarciu has ZbudujDrzewo build the nodes from the rows. The tree owns its nodes; Biezacy and
 * Sledzone only point into it and are reset at each rebuild. A separate list shared by the program
 * answers the free functions about subtrees and paths, and is reloaded after a stamped change. The
 * remaining functions keep the default assortment valid and check the rights to move a node.
 */
#include "goods/DmQORListaAsortymentow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/ZmianyKonfiguracji.h"
#include "goods/DmQORAsortyment.h"
#include "goods/SortowanieListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORTransakcja.h"

#include <QSet>

#include <limits>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace DmQORListaAsortymentow_detail
{

const TPolaSortowania Sortowanie{{u"AsId"}, {u"Nazwa"}, {u"Param1"}};

// The order is binding: index j here is also t[j] in ZbudujDrzewo and ilosci[j] of a node. The SQL
// does not select these columns; ZbudujDrzewo fills them from the goods buffer.
const char16_t* const PolaIlosci[] = {u"IleGlownych", u"IleDodatkowych", u"IleOpakowan",
                                      u"IleUslug",    u"IleWazonych",    u"IleWysylanychNaSI"};

// The days of stock of Param1, whole days; none for a number no count of days holds, which the tree shows as
// such instead of failing whole on it.
std::optional<int> DniZapasu(const TMField& pole)
{
    const std::optional<Currency> dni = pole.GetAsKwotaWZakresie();
    if (!dni || dni->Trunc() > std::numeric_limits<int>::max() ||
        dni->Trunc() < std::numeric_limits<int>::min())
        return std::nullopt;
    // The fraction is dropped, so 14.75 gives 14. The test above has made sure that the result
    // fits an int.
    return int(dni->Trunc());
}

// Reads the parent's id from its text: " 12 " gives 12, while null, an empty text or one that is
// not a number gives -1. Callers take any negative result as a place directly under the root.
int Rodzic(const TMField& pole)
{
    if (pole.GetIsNull())
        return -1;
    bool ok = false;
    const int id = pole.GetAsString().trimmed().toInt(&ok);
    return ok ? id : -1;
}

// The list the shared functions read, with the moment it was last checked; one per program, made and
// freed with the configuration module.
struct TWspolne {
    TDmQORWDBase::TModul<TDmQORListaAsortymentow> Lista;
    TDateTime Czas;
    // The id that ZapewnijDomyslnyAsortyment last confirmed, or -1 when the next call has to check
    // again.
    int DomyslnyAsortyment = -1;
};

TWspolne& Wspolne()
{
    // Created on first use, so the order in which static objects of the program are initialised
    // does not matter.
    static TWspolne wspolne;
    return wspolne;
}

// Runs during static initialisation and hands the configuration module two callbacks. The first
// forgets both the shared list and the confirmed default; the second only frees the list.
const bool Zarejestrowane = [] {
    TDmQORWDWykazy::UstawWspolneAsortymenty(
        [] {
            Wspolne().Lista.reset();
            Wspolne().DomyslnyAsortyment = -1;
        },
        [] { Wspolne().Lista.reset(); });
    return true;
}();

// The node of the assortment in the shared tree, reloading the tree after a stamped change.
TQORAsTreeNode* WezelWspolny(TDmQORWDWykazy* wykazy, int asId)
{
    // The returned node belongs to the shared tree, so the pointer is good only until the next
    // reload or release of the list and should not be kept.
    TWspolne& w = Wspolne();
    bool wczytaj = false;
    if (!w.Lista) {
        w.Czas = TDateTime();
        w.Lista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, true, wykazy);
        // Called only to set w.Czas, since a new list is loaded in any case. Taking the time
        // before the load means that a change made during it is noticed by the next call.
        wykazy->CzyZmienionoAsortymenty(w.Czas);
        wczytaj = true;
    } else {
        wczytaj = wykazy->CzyZmienionoAsortymenty(w.Czas);
    }
    if (wczytaj) {
        w.Lista->Sledzone.clear();
        // A tracked id has its node filled in by ZbudujDrzewo, which saves searching the new tree
        // for it.
        w.Lista->Sledzone.insert(asId, nullptr);
        w.Lista->Wczytaj();
        if (TQORAsTreeNode* wezel = w.Lista->Sledzone.value(asId))
            return wezel;
    }
    return w.Lista->PodajKorzen() != nullptr ? w.Lista->PodajKorzen()->ZnajdzWezel(asId) : nullptr;
}

} // namespace DmQORListaAsortymentow_detail

namespace drzewo = DmQORListaAsortymentow_detail;

// Members are initialised in the order of their declaration, so Rozwiniete has to stay declared
// before FRozwiniete, which takes its value.
TDmQORListaAsortymentow::TDmQORListaAsortymentow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania), Rozwiniete(new TMacSetOfIntegers()),
      FRozwiniete(Rozwiniete)
{
    (void)drzewo::Zarejestrowane;
    auto& p = Query->GetFields();
    p.Add(u"AsId"_s, ftInteger);
    p.Add(u"Nazwa"_s, ftString);
    // A text field, because the parent's id is stored in the text column Sciezka; Rodzic turns it
    // into a number.
    p.Add(u"RodzicAsId"_s, ftString);
    for (const char16_t* pole : drzewo::PolaIlosci)
        p.Add(QString::fromUtf16(pole), ftInteger);
    p.Add(u"UkrytyNaPanelach"_s, ftInteger);
    p.Add(u"UkrytyNaBonowniku"_s, ftInteger);
    p.Add(u"BezAutoEtykiet"_s, ftInteger);
    p.Add(u"Param1"_s, ftCurrency);
}

TDmQORListaAsortymentow::~TDmQORListaAsortymentow()
{
    // The plain pointers to nodes go first, so none is left dangling when the root frees the tree.
    Sledzone.clear();
    Biezacy = nullptr;
    Korzen.reset();
}

QString TDmQORListaAsortymentow::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

bool TDmQORListaAsortymentow::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowania(drzewo::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaAsortymentow::UstawPoleSortowania(const QString& nazwa)
{
    const QString poprzednie = PoleSortowania;
    const QString pole = ZnajdzPoleSortowania(drzewo::Sortowanie, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
    // Siblings stand in the order of the rows, so a new sort order needs a new load. A zero time
    // makes CzyOdswiezac answer true.
    if (PoleSortowania != poprzednie)
        CzasWczytania = TDateTime();
}

void TDmQORListaAsortymentow::UstawKierunekSortowania(bool rosnaco)
{
    // Has to be compared before the base class call, which takes over the new direction.
    if (rosnaco != Rosnaco)
        CzasWczytania = TDateTime();
    TDmQORListaElementow::UstawKierunekSortowania(rosnaco);
}

void TDmQORListaAsortymentow::UtworzZapytanie()
{
    // An assortment without a TREE_PARENT row gets a null RodzicAsId and so lands directly under
    // the root. Without a known sort column the rows come in order of AsId.
    Query->SetSQL(
        u"/* Drzewko asortymentow */\r\n"
        "select AsId, Nazwa, UkrytyNaPanelach, UkrytyNaBonowniku, BezAutoEtykiet, Param1,\r\n"
        " (select Sciezka from Zasob where Tabela = 1052 and Id = Asort.AsId and Typ = 'TREE_PARENT' "
        "limit 1) as RodzicAsId\r\n"
        "from Asort\r\n"_s +
        KlauzulaSortowania(drzewo::Sortowanie, PoleSortowania, Rosnaco, u"order by AsId asc"_s));
}

void TDmQORListaAsortymentow::PrzepiszElement(TDmQORElement& element)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(static_cast<TDmQORAsortyment&>(element).PodajNazwe());
}

void TDmQORListaAsortymentow::PrzedOtwarciem(bool pelne)
{
    TDmQORListaElementow::PrzedOtwarciem(pelne);
    // The counts shown in the tree are taken from the goods buffer, so it is refreshed before the
    // load that will read them.
    if (pelne && Ilosci && Wykazy != nullptr)
        Wykazy->OdswiezBuforTowarow(false);
}

// Walks from each assortment up through its parents and clears the link that breaks the tree. With
// 5 under 7 and 7 under 5, the walk from 5 comes back to 5 and cuts its link; the walk from 7 then
// ends at 5, so one cut is enough. With 9 under an absent 40, the link of 9 is cleared. True tells
// that the database was changed and the rows just read are out of date.
bool TDmQORListaAsortymentow::CzyPonowic(bool pelne)
{
    if (!pelne)
        return false;
    std::map<int, int> rodzice;
    std::vector<int> kolejnosc;
    const TMField& poleId = Query->FieldByName(u"AsId"_s);
    const TMField& poleRodzica = Query->FieldByName(u"RodzicAsId"_s);
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        const int id = poleId.GetAsInteger();
        // A repeated id keeps the parent of its first row and is walked once. The walks follow the
        // row order, which decides where a cycle is cut.
        if (rodzice.emplace(id, drzewo::Rodzic(poleRodzica)).second)
            kolejnosc.push_back(id);
    }
    QList<int> naprawione;
    for (int start : kolejnosc) {
        int biezacy = start;
        // A cycle that does not hold the start is left to the walk from one of its members.
        for (size_t krok = 0; krok <= rodzice.size(); ++krok) {
            // The id is known to be in the map, being either a start or a parent checked below, so
            // the [] adds no entry.
            const int rodzic = rodzice[biezacy];
            if (rodzic < 0)
                break;
            if (rodzic == start) {
                naprawione << start;
                rodzice[start] = -1;
                break;
            }
            if (rodzice.find(rodzic) == rodzice.end()) {
                naprawione << biezacy;
                rodzice[biezacy] = -1;
                break;
            }
            biezacy = rodzic;
        }
    }
    if (naprawione.isEmpty())
        return false;
    TQORBazaDanych& baza = *PodajBazeDanych();
    // The cleared links and the new change time are confirmed together, so other lists see the
    // stamp along with the repair it announces.
    TQORTransakcja transakcja(baza);
    for (int id : naprawione)
        baza.ExecSQL(
            u"update Zasob set Sciezka = '' where Tabela = 1052 and Id = :Id and Typ = 'TREE_PARENT'"_s,
            {{u"Id"_s, id}});
    ZapiszCzasZmianyAsortymentow(baza);
    transakcja.Zatwierdz();
    return true;
}

void TDmQORListaAsortymentow::PoOtwarciu(bool pelne)
{
    ZbudujDrzewo();
    TDmQORListaElementow::PoOtwarciu(pelne);
}

// Places the rows in passes, one level of the tree in each, because a parent may come after its
// child in the sort order. With 3 under 2 and 2 under 1, the first pass places 1, the second 2 and
// the third 3, whatever the order of the rows. If a pass places nothing while rows still wait, one
// last pass puts those without a placed parent under the root, so the loop always ends.
void TDmQORListaAsortymentow::ZbudujDrzewo()
{
    // Remembered for CzyOdswiezac, which asks for a reload when the setting no longer matches the
    // built tree.
    PseudoGalezieZbudowane = PseudoGalezie;
    // The keys stay tracked, but their nodes belong to the old tree, which is freed below.
    for (auto it = Sledzone.begin(); it != Sledzone.end(); ++it)
        it.value() = nullptr;
    const int ile = PodajIlosc();

    if (Ilosci && ile > 0 && Wykazy != nullptr && Wykazy->PodajBuforTowarow() != nullptr) {
        // The count arrays are indexed by an id's place in this set and not by its row, as the
        // rows may be sorted by name.
        TMacSetOfIntegers idy;
        PodajWszystkieId(idy);
        const int n = idy.GetCount();
        std::array<std::vector<int>, 6> t;
        for (auto& v : t)
            v.assign(n, 0);
        Wykazy->PodajBuforTowarow()->WypelnijIlosciKodow(idy.Values().data(), t[0].data(), t[1].data(),
                                                         t[2].data(), t[3].data(), t[4].data(), n,
                                                         t[5].data());
        for (int i = 0; i < ile; ++i) {
            UstawPozycje(i);
            // The binary search relies on the set giving its values in ascending order; the place
            // found is then valid in all six arrays.
            const auto miejsce = std::lower_bound(idy.Values().begin(), idy.Values().end(), PodajId());
            if (miejsce == idy.Values().end() || *miejsce != PodajId())
                continue;
            const auto k = miejsce - idy.Values().begin();
            for (int j = 0; j < 6; ++j)
                Query->FieldByName(QString::fromUtf16(drzewo::PolaIlosci[j])).SetAsInteger(t[j][k]);
        }
    }

    // The branches the user has open are read from the old tree before it is replaced. An empty
    // tree is passed over, so a set prepared before the first load is not wiped.
    if (Korzen && Korzen->PodajLiczbeDzieci() > 0) {
        Rozwiniete->Clear();
        Korzen->ZbierzRozwiniete(*Rozwiniete);
    }
    Biezacy = nullptr;
    // In the set of expanded nodes -1 stands for the root.
    Korzen = std::make_unique<TQORAsTreeNode>(Rozwiniete->Contains(-1));

    QHash<int, TQORAsTreeNode*> umieszczone;
    QSet<int> wTymPrzebiegu;
    bool ostatni = false;
    // The fields are found once: a 5,000-row tree would otherwise look each one up by name per row.
    const TMField& poleId = Query->FieldByName(u"AsId"_s);
    const TMField& poleRodzica = Query->FieldByName(u"RodzicAsId"_s);
    const TMField& poleNazwy = Query->FieldByName(u"Nazwa"_s);
    const TMField& poleParam1 = Query->FieldByName(u"Param1"_s);
    const TMField& poleUkryty = Query->FieldByName(u"UkrytyNaPanelach"_s);
    const TMField& poleBonownik = Query->FieldByName(u"UkrytyNaBonowniku"_s);
    const TMField& poleEtykiet = Query->FieldByName(u"BezAutoEtykiet"_s);
    std::array<const TMField*, 6> polaIlosci{};
    for (size_t j = 0; j < polaIlosci.size(); ++j)
        polaIlosci[j] = &Query->FieldByName(QString::fromUtf16(drzewo::PolaIlosci[j]));
    for (;;) {
        bool odlozone = false;
        bool cos = false;
        wTymPrzebiegu.clear();
        for (int i = 0; i < ile; ++i) {
            UstawPozycje(i);
            const int id = poleId.GetAsInteger();
            if (id < 0 || umieszczone.contains(id))
                continue;
            const int rodzic = drzewo::Rodzic(poleRodzica);
            TQORAsTreeNode* wezelRodzica = Korzen.get();
            if (rodzic >= 0) {
                const bool jest = umieszczone.contains(rodzic);
                // A child also waits when its parent was placed in this same pass, which keeps
                // each pass to one level. The last pass drops both conditions.
                if (!ostatni && (!jest || wTymPrzebiegu.contains(rodzic))) {
                    odlozone = true;
                    continue;
                }
                if (jest)
                    wezelRodzica = umieszczone.value(rodzic);
            }
            TQORAsTreeNode::TIlosci ilosci{};
            if (Ilosci)
                for (size_t j = 0; j < polaIlosci.size(); ++j)
                    ilosci[j] = polaIlosci[j]->GetAsInteger();
            TQORAsTreeNode* wezel = TQORAsTreeNode::DodajDziecko(
                wezelRodzica, id, poleNazwy.GetAsString().trimmed(), ilosci, drzewo::DniZapasu(poleParam1),
                poleUkryty.GetAsInteger() != 0, poleBonownik.GetAsInteger() == 0,
                poleEtykiet.GetAsInteger() != 0, Rozwiniete->Contains(id), Sledzone.contains(id),
                PseudoGalezie);
            // The row counts as not placed, so its children wait until the last pass and then go
            // under the root.
            if (wezel == nullptr)
                continue;
            umieszczone.insert(id, wezel);
            wTymPrzebiegu.insert(id);
            cos = true;
            // Tested first because [] on a missing key would start tracking it.
            if (Sledzone.contains(id))
                Sledzone[id] = wezel;
            if (Lokalizuj && IdDoZlokalizowania >= 0 && id == IdDoZlokalizowania)
                Biezacy = wezel;
        }
        if (!odlozone || ostatni)
            break;
        // Waiting rows that no pass can place have a parent that is absent, refused or in a cycle
        // with them.
        if (!cos)
            ostatni = true;
    }

    // An id that was not found selects the root. With WolPseudoGalaz a branch gives way to its
    // first child if that is a pseudo-branch. The ancestors are expanded at the end, so that the
    // node finally chosen is visible.
    if (Lokalizuj) {
        if (Biezacy == nullptr)
            Biezacy = Korzen.get();
        if (WolPseudoGalaz && Biezacy->Rodzaj == TQORAsTreeNode::Galaz) {
            TQORAsTreeNode* pierwsze = Biezacy->PodajDziecko(0);
            if (pierwsze != nullptr && pierwsze->Rodzaj == TQORAsTreeNode::PseudoGalaz)
                Biezacy = pierwsze;
        }
        Biezacy->RozwinPrzodkow();
    }
}

bool TDmQORListaAsortymentow::CzyOdswiezac()
{
    // A list not loaded yet has a zero time and is dealt with below.
    if (CzasWczytania.Value() != 0 && PseudoGalezie != PseudoGalezieZbudowane) {
        return true;
    }
    if (Wykazy == nullptr)
        return true;
    // Noted before the call, which gets CzasWczytania by reference and may change it. The call
    // stands first in the condition so that it is made even when the answer is already known.
    const bool zawsze = CzasWczytania.Value() == 0;
    return Wykazy->CzyZmienionoAsortymenty(CzasWczytania) || zawsze;
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaAsortymentow::UtworzElement(TDmQORElement*)
{
    if (Wykazy != nullptr)
        return Utworz<TDmQORAsortyment>(nullptr, Wykazy);
    return Utworz<TDmQORAsortyment>(nullptr, PodajBazeDanych());
}

void TDmQORListaAsortymentow::UsunElement(int id)
{
    UsunAsortyment(*PodajBazeDanych(), id);
}

int PodajPodasortymenty(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wszystkie, int asId, bool zSamym,
                        TMacSetOfIntegers* ukryte)
{
    // Whatever the caller had in the set is dropped, also for a negative id. With zSamym the
    // assortment itself is included even if the tree does not hold it.
    wszystkie.Clear();
    if (asId < 0)
        return 0;
    if (zSamym)
        wszystkie.Add(asId);
    if (TQORAsTreeNode* wezel = drzewo::WezelWspolny(wykazy, asId))
        wezel->ZbierzPotomkow(wszystkie, ukryte);
    return wszystkie.GetCount();
}

// Builds the path from the node upwards, putting each ancestor's name in front: for Soki under
// Napoje it gives "Napoje / Soki". The root is left out. A negative or unknown id gives an empty
// path and name, with galaz false.
QString PodajSciezkeAsortymentu(TDmQORWDWykazy* wykazy, int asId, bool& galaz, QString& nazwa)
{
    nazwa.clear();
    galaz = false;
    if (asId < 0)
        return {};
    const TQORAsTreeNode* wezel = drzewo::WezelWspolny(wykazy, asId);
    if (wezel == nullptr)
        return {};
    nazwa = wezel->Nazwa;
    galaz = wezel->Rodzaj == TQORAsTreeNode::Galaz;
    QString sciezka = wezel->Nazwa;
    for (const TQORAsTreeNode* w = wezel->Rodzic; w != nullptr && w->Rodzaj != TQORAsTreeNode::Korzen;
         w = w->Rodzic)
        sciezka = w->Nazwa + u" / "_s + sciezka;
    return sciezka;
}

// Makes parameter 33 name an existing assortment. If its id is negative or not found, the first
// row by AsId is taken, that is the lowest id; with no assortments at all a new one is created and
// saved.
void ZapewnijDomyslnyAsortyment(TDmQORWDWykazy* wykazy)
{
    TMCfgParam* parametr = wykazy->PodajParametr(33);
    int d = parametr->GetAsInteger();
    // An id confirmed earlier is accepted without loading the list, so ZapomnijDomyslnyAsortyment
    // has to be called when that assortment ceases to exist.
    if (d >= 0 && d == drzewo::Wspolne().DomyslnyAsortyment)
        return;
    auto lista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, wykazy);
    lista->UstawPoleSortowania(u"AsId"_s);
    lista->UstawKierunekSortowania(true);
    lista->Wczytaj();
    if (d < 0 || !lista->ZnajdzElement(d, -1)) {
        if (lista->PodajIlosc() > 0) {
            lista->UstawPozycje(0);
            d = lista->PodajId();
        } else {
            auto nowy = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, wykazy);
            nowy->UstawNazwe(u"Domyślny"_s);
            d = nowy->Zapisz();
        }
        parametr->SetAsInteger(d);
    }
    drzewo::Wspolne().DomyslnyAsortyment = d;
}

void ZapomnijDomyslnyAsortyment(int asId)
{
    if (drzewo::Wspolne().DomyslnyAsortyment == asId)
        drzewo::Wspolne().DomyslnyAsortyment = -1;
}

bool CzyTowarBezAutoEtykiet(TDmQORWDWykazy* wykazy, int towId)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select AsId, (select BezAutoEtykiet from Asort where AsId = Towar.AsId limit 1) as "
             u"BezAutoEtykiet\r\n"
             "from Towar where TowId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(towId);
    q.Open();
    // A product that is not found counts as one without the setting.
    return !q.IsEmpty() && q.FieldByName(u"BezAutoEtykiet"_s).GetAsInteger() != 0;
}

namespace DmQORListaAsortymentow_detail
{

// Right 7 covers both levels; without it, 133 is needed for top-level assortments and 134 for
// those below another one.
bool MaPrawoDoPoziomu(TDmQORWDWykazy* wykazy, bool podasortyment)
{
    const TQORUprawnienia prawa = wykazy->PodajBazeDanych()->GetUprawnienia();
    return prawa.Contains(7) || prawa.Contains(podasortyment ? 134 : 133);
}

} // namespace DmQORListaAsortymentow_detail

// Checks the level the node is taken from: directly under the root it is top-level, deeper it is a
// sub-assortment. No node, the root and pseudo-branches give true, as no right is tied to them
// here.
bool CzyWolnoPrzeniesc(TDmQORWDWykazy* wykazy, const TQORAsTreeNode* wezel)
{
    if (wezel == nullptr || (wezel->Rodzaj != TQORAsTreeNode::Galaz && wezel->Rodzaj != TQORAsTreeNode::Lisc))
        return true;
    const bool podasortyment = wezel->Rodzic != nullptr && wezel->Rodzic->Rodzaj != TQORAsTreeNode::Korzen;
    return drzewo::MaPrawoDoPoziomu(wykazy, podasortyment);
}

// Checks the level the node would arrive at; no target counts as the root. Without right 7,
// putting a top-level assortment under another one passes both checks only with 133 for its old
// place and 134 for the new one.
bool CzyWolnoPrzeniescDo(TDmQORWDWykazy* wykazy, const TQORAsTreeNode* cel)
{
    return drzewo::MaPrawoDoPoziomu(wykazy, cel != nullptr && cel->Rodzaj != TQORAsTreeNode::Korzen);
}
