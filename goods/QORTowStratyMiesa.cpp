/*
 * Reads the configured loss kinds and keeps a goods item's loss norms, goods-wide and per shop, in
 * memory and in the tables TowStraty and TowStratyDlaSklepu. A norm refers to its kind by the
 * kind's position in the configuration. Lists are kept sorted by kind and, within a kind, by shop,
 * because the comparison goes position by position. The usual path is to load a list, change it
 * through the set and remove functions, and then save it, if wanted after a comparison with the
 * stored rows. Norms count as equal when they differ by less than the fourth decimal can show.
 */
#include "goods/QORTowStratyMiesa.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORStratyMiesa.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace QORTowStratyMiesa_detail
{

double Zaokraglona(double v)
{
    // For example 0.02504 becomes 250.4, rounds to 250 and comes back as 0.025.
    return std::round(v * 10000.0) / 10000.0;
}

// The norm as the tables keep it: a fraction at 4 decimals.
QVariant Norma(double v)
{
    return Currency::FromDouble(v).Round(4).ToString(4);
}

} // namespace QORTowStratyMiesa_detail

namespace s = QORTowStratyMiesa_detail;

// --- loss kinds ---

TMCfgParam* PodajParametrRodzajuStrat(TMConfig& konfiguracja, int indeks, const QString& pole, bool utworz)
{
    QString nazwa = pole;
    // With the prefix S, index 7 and field Nazwa the key is "S007_Nazwa". Padding does not
    // shorten, so an index above 999 keeps its digits.
    if (indeks >= 0)
        nazwa = TMLgTools::GetString(u"QorWyDok_FQorRoSt"_s, u"Prefiks"_s, u"S"_s) +
                QString::number(indeks).rightJustified(3, u'0') + u"_"_s + pole;
    TMCfgParam* parametr = konfiguracja.FindParam(nazwa);
    if (!parametr && utworz)
        parametr = konfiguracja.AddParam(nazwa);
    return parametr;
}

bool WczytajRodzajStrat(TQORRodzajStratMiesa& rodzaj, TMConfig& konfiguracja, int indeks)
{
    // The name key decides whether the kind exists; its value may be empty. Neither lookup creates
    // a key, so reading leaves the configuration as it was.
    const TMCfgParam* nazwa = PodajParametrRodzajuStrat(konfiguracja, indeks, u"Nazwa"_s, false);
    if (!nazwa)
        return false;
    rodzaj.Nazwa = nazwa->GetAsString().trimmed();
    // Without this key the norm stays as the caller passed it, which is 0 for a fresh record.
    if (const TMCfgParam* norma = PodajParametrRodzajuStrat(konfiguracja, indeks, u"DomyslnaNorma"_s, false)) {
        TQORStratyMiesa modyfikator;
        modyfikator.UstawZSetnychProcenta(norma->GetAsString().trimmed());
        rodzaj.DomyslnaNorma = modyfikator.PodajWartosc().ToDouble();
    }
    return true;
}

int WczytajRodzajeStrat(TListaRodzajowStrat& lista, TDmQORWDWykazy* wykazy)
{
    lista.clear();
    TMConfig konfiguracja;
    wykazy->Baza->WczytajKonfiguracje(konfiguracja, u"RodzajeStratMiesa"_s);
    // Stopping at the first gap keeps list position equal to configuration index. With names at 0,
    // 1 and 3 the list has two kinds, and index 3 is not reached.
    for (int n = 0;; ++n) {
        TQORRodzajStratMiesa rodzaj;
        if (!WczytajRodzajStrat(rodzaj, konfiguracja, n))
            break;
        lista.push_back(rodzaj);
    }
    return int(lista.size());
}

TListaRodzajowStrat UtworzListeRodzajowStrat(TDmQORWDWykazy* wykazy)
{
    TListaRodzajowStrat lista;
    WczytajRodzajeStrat(lista, wykazy);
    return lista;
}

const TQORRodzajStratMiesa* PodajRodzajStrat(const TListaRodzajowStrat* lista, int pozycja)
{
    if (!lista || pozycja < 0 || pozycja >= int(lista->size()))
        return nullptr;
    // The pointer leads into the list's own storage, so it must not be kept across a change of the
    // list.
    return &(*lista)[pozycja];
}

// --- one goods-wide norm ---

bool CzyNormyRozne(double a, double b)
{
    // Rounds the difference, not each norm: 0.025 and 0.02504 differ by 0.00004, which rounds to 0
    // and counts as equal, while 0.025 and 0.0251 differ.
    return s::Zaokraglona(a - b) != 0;
}

TQORTowStratyMiesa::TQORTowStratyMiesa(int idxRodzStrat, bool odliczanie, double normaStrat)
    : IdxRodzStrat(idxRodzStrat), NormaStrat(normaStrat), Odliczanie(odliczanie)
{
}

int TQORTowStratyMiesa::PodajLiczbeNormSklepow() const
{
    // The entries themselves stay in FNormySklepow while `Odliczanie` is set; they are just
    // hidden, and reappear when the flag is cleared. Loops over shop norms should therefore take
    // their limit from here, not from the vector.
    return Odliczanie ? 0 : int(FNormySklepow.size());
}

bool TQORTowStratyMiesa::PodajNormeSklepuNr(int pozycja, int& sklepId, double& norma) const
{
    // On false both output arguments keep their previous values.
    if (pozycja < 0 || pozycja >= PodajLiczbeNormSklepow())
        return false;
    sklepId = FNormySklepow[pozycja].SklepId;
    norma = FNormySklepow[pozycja].Norma;
    return true;
}

bool TQORTowStratyMiesa::PodajNormeDlaSklepu(int sklepId, double& norma) const
{
    // Set before the search, so the caller has a usable norm even when the result is false,
    // including while `Odliczanie` hides the shop norms.
    norma = NormaStrat;
    for (int i = 0; i < PodajLiczbeNormSklepow(); ++i)
        if (FNormySklepow[i].SklepId == sklepId) {
            norma = FNormySklepow[i].Norma;
            return true;
        }
    return false;
}

int TQORTowStratyMiesa::UstawNormeSklepu(int sklepId, double norma)
{
    if (sklepId < 0 || Odliczanie)
        return -1;
    // `po` ends up just past the last smaller shop id. With shops 2, 5 and 9, inserting 7 gives
    // position 2, between 5 and 9.
    int po = 0;
    for (int i = 0; i < int(FNormySklepow.size()); ++i) {
        TNormaSklepu& n = FNormySklepow[i];
        if (n.SklepId == sklepId) {
            // A change too small for four decimals leaves the old value in place.
            if (CzyNormyRozne(norma, n.Norma))
                n.Norma = norma;
            return i;
        }
        if (n.SklepId < sklepId)
            po = i + 1;
    }
    FNormySklepow.insert(FNormySklepow.begin() + po, TNormaSklepu{sklepId, norma});
    return po;
}

void TQORTowStratyMiesa::UsunNormeSklepu(int sklepId)
{
    // Removal of one shop is ignored while `Odliczanie` is set, whereas UsunNormySklepow clears
    // the hidden entries too.
    if (Odliczanie)
        return;
    std::erase_if(FNormySklepow, [sklepId](const TNormaSklepu& n) { return n.SklepId == sklepId; });
}

void TQORTowStratyMiesa::UsunNormySklepow()
{
    FNormySklepow.clear();
}

// --- lists of norms ---

TQORTowStratyMiesa* PodajStrate(const TListaStrat* lista, int pozycja)
{
    if (!lista || pozycja < 0 || pozycja >= int(lista->size()))
        return nullptr;
    // The list keeps ownership. The object stays at its address when other entries are inserted or
    // removed, but dies with its own entry.
    return (*lista)[pozycja].get();
}

int ZnajdzStrate(const TListaStrat& lista, int idxRodzStrat)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (lista[i]->IdxRodzStrat == idxRodzStrat)
            return i;
    return -1;
}

int UstawNormeStratWLiscie(TListaStrat& lista, int idxRodzStrat, bool odliczanie, double norma)
{
    int po = 0;
    for (int i = 0; i < int(lista.size()); ++i) {
        TQORTowStratyMiesa& s = *lista[i];
        if (s.IdxRodzStrat == idxRodzStrat) {
            // Updates the entry in place, so pointers to it stay valid. Setting `odliczanie` hides
            // its shop norms without deleting them.
            s.Odliczanie = odliczanie;
            s.NormaStrat = norma;
            return i;
        }
        if (s.IdxRodzStrat < idxRodzStrat)
            po = i + 1;
    }
    // Inserts after the last smaller kind, which keeps the ascending order that CzyStratyRozne
    // depends on.
    lista.insert(lista.begin() + po, std::make_unique<TQORTowStratyMiesa>(idxRodzStrat, odliczanie, norma));
    return po;
}

void UsunStrateNr(TListaStrat& lista, int pozycja)
{
    // Positions out of range are ignored. UsunStrate relies on this when ZnajdzStrate returns -1
    // for a kind that is not listed.
    if (pozycja >= 0 && pozycja < int(lista.size()))
        lista.erase(lista.begin() + pozycja);
}

void UsunStrate(TListaStrat& lista, int idxRodzStrat)
{
    UsunStrateNr(lista, ZnajdzStrate(lista, idxRodzStrat));
}

void WyczyscStraty(TListaStrat& lista)
{
    while (!lista.empty())
        lista.pop_back();
}

bool CzyStratyRozne(const TListaStrat* a, const TListaStrat* b)
{
    // A null list compares as an empty one. Once the sizes match, both pointers can be indexed in
    // the loop below.
    const int ile = a ? int(a->size()) : 0;
    if (ile != (b ? int(b->size()) : 0))
        return true;
    for (int i = 0; i < ile; ++i) {
        const TQORTowStratyMiesa& x = *(*a)[i];
        const TQORTowStratyMiesa& y = *(*b)[i];
        if (x.IdxRodzStrat != y.IdxRodzStrat || x.Odliczanie != y.Odliczanie)
            return true;
        if (x.Odliczanie)
            continue;
        // Equal shop counts are checked first, so the loop below can use one index for both
        // entries.
        if (CzyNormyRozne(x.NormaStrat, y.NormaStrat) || x.PodajLiczbeNormSklepow() != y.PodajLiczbeNormSklepow())
            return true;
        for (int k = 0; k < x.PodajLiczbeNormSklepow(); ++k) {
            int sklepX = -1, sklepY = -1;
            double normaX = 0, normaY = 0;
            x.PodajNormeSklepuNr(k, sklepX, normaX);
            y.PodajNormeSklepuNr(k, sklepY, normaY);
            if (sklepX != sklepY || CzyNormyRozne(normaX, normaY))
                return true;
        }
    }
    return false;
}

void KopiujStraty(TListaStrat& cel, const TListaStrat& zrodlo)
{
    // The target is emptied before the source is read, so the two must be different lists.
    WyczyscStraty(cel);
    for (const auto& z : zrodlo) {
        // Each kind gets a new object, since entries are uniquely owned. For a kind with
        // `Odliczanie` the shop count is 0 and its hidden norms are not copied.
        TQORTowStratyMiesa& nowa = *cel[UstawNormeStratWLiscie(cel, z->IdxRodzStrat, z->Odliczanie, z->NormaStrat)];
        for (int k = 0; k < z->PodajLiczbeNormSklepow(); ++k) {
            int sklepId = -1;
            double norma = 0;
            z->PodajNormeSklepuNr(k, sklepId, norma);
            nowa.UstawNormeSklepu(sklepId, norma);
        }
    }
}

const QString& TekstStratTowaru()
{
    // WczytajStratyTowaru takes the columns by position, so a change to this select list must be
    // matched there. The same holds for TekstStratSklepow.
    static const QString sql =
        u"select IdxRodzStrat, Odliczanie, NormaStrat from TowStraty where TowId = :TowId"_s;
    return sql;
}

const QString& TekstStratSklepow()
{
    static const QString sql =
        u"select IdxRodzStrat, SklepId, NormaStrat from TowStratyDlaSklepu where TowId = :TowId"_s;
    return sql;
}

void WczytajStratyTowaru(TListaStrat& lista, int towId, TDmQORWDWykazy* wykazy)
{
    WyczyscStraty(lista);
    TMSqlPolaczenie& polaczenie = wykazy->Baza->GetPolaczenie();
    // Read off the connection's cursor, the columns in the order the statements name them: a data set built
    // for a few rows and torn down again is most of a stored goods item's read of its norms. The id is bound
    // as a batch's read ahead keys these statements (CzytajZawczasu).
    const TMSqlParametryWgKolejnosci id{{u"TowId"_s, qlonglong(towId)}};
    QVariantList w;
    {
        const auto kursor = polaczenie.Otworz(TekstStratTowaru(), id);
        while (kursor->Nastepny(w)) {
            const int rodzaj = TMField::NaInt(w.value(0));
            const bool odliczanie = TMField::NaCalkowita(w.value(1)) != 0;
            const double norma = s::Zaokraglona(TMField::NaZmiennoprzecinkowa(w.value(2)));
            // Rows that say nothing are dropped: a norm of 0.00004 rounds to 0 and is skipped
            // unless its sales are deducted. The rounding above has to come before this test.
            if (rodzaj >= 0 && (odliczanie || norma > 0))
                UstawNormeStratWLiscie(lista, rodzaj, odliczanie, norma);
        }
    }
    const auto kursor = polaczenie.Otworz(TekstStratSklepow(), id);
    while (kursor->Nastepny(w)) {
        // Goods-wide rows must be loaded first, because a shop norm is attached to its kind's
        // entry. Shop rows of a kind that was dropped or is absent are skipped, and
        // UstawNormeSklepu refuses those of a kind with `Odliczanie`.
        const int i = ZnajdzStrate(lista, TMField::NaInt(w.value(0)));
        if (i >= 0)
            lista[i]->UstawNormeSklepu(TMField::NaInt(w.value(1)),
                                       s::Zaokraglona(TMField::NaZmiennoprzecinkowa(w.value(2))));
    }
}

void ZapiszStratyTowaru(const TListaStrat* lista, int towId, TDmQORWDWykazy* wykazy, bool nowyTowar)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    if (!nowyTowar) {
        baza.ExecSQLWKolejce(u"delete from TowStratyDlaSklepu\r\nwhere TowId = :TowId"_s, {{u"TowId"_s, towId}});
        baza.ExecSQLWKolejce(u"delete from TowStraty\r\nwhere TowId = :TowId"_s, {{u"TowId"_s, towId}});
    }
    // Stands in for a null list, so that the old rows are deleted and nothing is inserted.
    static const TListaStrat brak;
    // The loop variable shares its name with the namespace alias. `s::Norma` still finds the
    // namespace, because a name before `::` is not looked up among variables.
    for (const auto& s : lista ? *lista : brak) {
        baza.ExecSQLWKolejce(u"insert into TowStraty (TowId, IdxRodzStrat, Odliczanie, NormaStrat)\r\n"
                             "values (:TowId, :Idx, :Odliczanie, :Norma)"_s,
                             {{u"TowId"_s, towId},
                              {u"Idx"_s, s->IdxRodzStrat},
                              {u"Odliczanie"_s, s->Odliczanie ? 1 : 0},
                              {u"Norma"_s, s::Norma(s->NormaStrat)}});
        for (int k = 0; k < s->PodajLiczbeNormSklepow(); ++k) {
            int sklepId = -1;
            double norma = 0;
            s->PodajNormeSklepuNr(k, sklepId, norma);
            // With a goods-wide norm of 0.025, a shop at 0.02503 is left out and one at 0.03 is
            // written. A shop left out gets the goods-wide norm from PodajNormeDlaSklepu after the
            // next load.
            if (!CzyNormyRozne(norma, s->NormaStrat))
                continue;
            baza.ExecSQLWKolejce(u"insert into TowStratyDlaSklepu (TowId, IdxRodzStrat, SklepId, NormaStrat)\r\n"
                                 "values (:TowId, :Idx, :SklepId, :Norma)"_s,
                                 {{u"TowId"_s, towId},
                                  {u"Idx"_s, s->IdxRodzStrat},
                                  {u"SklepId"_s, sklepId},
                                  {u"Norma"_s, s::Norma(norma)}});
        }
    }
    transakcja.Zatwierdz();
}

bool ZapiszStratyTowaruJesliZmienione(const TListaStrat& lista, int towId, TDmQORWDWykazy* wykazy)
{
    // The stored norms are read and replaced in one transaction; one opened here for nothing to write is
    // rolled back.
    TQORTransakcja transakcja(*wykazy->Baza);
    // The stored norms go into a list of their own, so the caller's list is not touched by the
    // comparison.
    TListaStrat zapisane;
    WczytajStratyTowaru(zapisane, towId, wykazy);
    if (!CzyStratyRozne(&lista, &zapisane))
        return false;
    // `nowyTowar` keeps its default of false, so the old rows are deleted before the new ones are
    // inserted.
    ZapiszStratyTowaru(&lista, towId, wykazy);
    transakcja.Zatwierdz();
    return true;
}
