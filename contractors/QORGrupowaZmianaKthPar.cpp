/*
 * Rereads the parameter's stored values, rejects a chosen value that is gone, then loads the given
 * contractors one after another into a single record object and saves those whose value set really
 * changed. Two helpers carry the decisions: one tells whether the parameter applies to the loaded
 * contractor, the other edits its set in place. The value check must stay ahead of the first
 * transaction, since that is what lets a failed run leave no change behind.
 */
#include "contractors/QORGrupowaZmianaKthPar.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/UslugiKontrahenta.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORTransakcja.h"

#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace QORGrupowaZmianaKthPar_detail
{

const QString Sekcja = u"QorWyDok_FQorGrPK"_s;

// Needs the contractor already loaded. A group other than 0 or 1 applies to nobody, so such a run
// walks the whole list and saves nothing.
bool CzyDotyczy(TDmQORKontrahent& k, int grupa)
{
    if (grupa == 0)
        return k.CzySklep();
    if (grupa == 1)
        return TUslugiKontrahenta::Biezace().KontaLojalnosciowe->CzyJestAktywneKontoLoj(k);
    return false;
}

// Leaves the chosen value as the only one of the parameter in the set; true when the set changed.
bool UstawWartosc(TMacSetOfIntegers& wartosci, const std::set<int>& wartosciParametru, int wybrana)
{
    bool jest = false, zmiana = false;
    // Runs from the last index down so that a removal does not shift entries still to be visited.
    // With 4, 7, 9 in the set, parameter values 7 and 8 and 8 chosen, 7 goes, 8 is added, and 4
    // and 9 stay as values of other parameters.
    for (int i = wartosci.GetCount() - 1; i >= 0; --i) {
        const int id = wartosci.GetValues(i);
        if (id == wybrana)
            jest = true;
        else if (wartosciParametru.contains(id))
            zmiana = wartosci.Remove(id) || zmiana;
    }
    if (!jest)
        zmiana = wartosci.Add(wybrana) || zmiana;
    return zmiana;
}

} // namespace QORGrupowaZmianaKthPar_detail

void TQORGrupowaZmianaKthPar::ZmienWartosci(TDmQORKthParam& parametr, const TMacSetOfIntegers& kontrahenci,
                                            int wartoscId, TPostep& postep)
{
    namespace d = QORGrupowaZmianaKthPar_detail;
    postep.UstawTekst1(
        TMLgTools::GetString(d::Sekcja, u"AFmProgrUstawTek"_s, u"Grupowa zmiana wartości parametru"_s));
    // The values as stored now: another user may have changed them since the dialog showed them, and a
    // contractor's save keeps only stored values.
    auto zapisany = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, parametr.PodajWykazy());
    // A new parameter has no stored values to read, so its set stays empty and the check below
    // ends the run.
    if (!parametr.CzyNowy())
        zapisany->Wczytaj(parametr.PodajId());
    std::set<int> wartosciParametru;
    QString tekst;
    for (int i = 0; i < zapisany->PodajLiczbeWartosci(); ++i) {
        wartosciParametru.insert(zapisany->PodajIdWartosci(i));
        if (zapisany->PodajIdWartosci(i) == wartoscId)
            tekst = zapisany->PodajTekstWartosci(i);
    }
    if (!wartosciParametru.contains(wartoscId))
        throw EMException(TMLgTools::GetString(d::Sekcja, u"ZmienWartosciBrakWartosci"_s,
                                               u"Wybranej wartości nie ma już na liście wartości parametru "
                                               "\"%1\". Nie zmieniono żadnego kontrahenta."_s)
                              .arg(parametr.PodajNazwa().trimmed()));
    postep.UstawTekst2(parametr.PodajNazwa() + u" = "_s + tekst);
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);

    const int grupa = parametr.PodajWymagany();
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, parametr.PodajWykazy());
    const TQORBazaDanych& baza = *parametr.PodajBazeDanych();
    std::optional<TQORTransakcja> transakcja(std::in_place, baza);
    const int n = kontrahenci.GetCount();
    // The exit test sits after the batch point, so the pass with j equal to n still commits the
    // last, possibly short, batch. For n = 7 the commits fall at j = 0, 3, 6 and 7, showing 0, 42,
    // 85 and 100 percent.
    for (int j = 0;; ++j) {
        if (j % Partia == 0 || j == n) {
            postep.UstawProcent(n > 0 ? j * 100 / n : 100);
            transakcja->Zatwierdz();
            transakcja.emplace(baza);
            // Thrown only after the commit above, so the transaction it abandons holds no changes
            // yet.
            if (postep.CzyPrzerwac())
                throw EQORPrzerwanie();
        }
        if (j >= n)
            break;
        kontrahent->Wczytaj(kontrahenci.GetValues(j));
        if (!d::CzyDotyczy(*kontrahent, grupa))
            continue;
        if (d::UstawWartosc(kontrahent->PodajWartosciParametrow(grupa), wartosciParametru, wartoscId))
            kontrahent->Zapisz();
    }
    transakcja->Zatwierdz();
}
