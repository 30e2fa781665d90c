/*
 * Opens five small contractor dialogs in turn and has SprawdzOknoModalne check each while it is
 * shown. They get a stored parameter and a stored contractor, each saved and read back first,
 * because the dialogs work on existing records. Each lambda makes just the opening call, and the
 * dialogs' results are not examined.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/DmQORKthParam.h"
#include "contractors/ui/FmQORGrupowaZmianaKthPar.h"
#include "contractors/ui/FmQORNumeryRejestracyjne.h"
#include "contractors/ui/FmQORPWD.h"
#include "contractors/ui/FmQORSklepPowUz.h"
#include "contractors/ui/FmQORWyborParametrowKontrahenta.h"
#include "tests/support/RozmiarOkna.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The contractor's small dialogs, each opened as its caller opens it, in whatever font the machine draws
// "Arial" in.
class MaleOknaKontrahenta : public KontrahentBazaTest
{
};

TRELVO_NA_OBU_SILNIKACH(MaleOknaKontrahenta);

TEST_P(MaleOknaKontrahenta, EveryDialogShowsItsTextsWhole)
{
    auto parametr = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, Wykazy());
    // A long name with Polish letters puts a wide text into the dialogs that show it.
    parametr->UstawNazwe(u"Region sprzedaży z długą nazwą"_s);
    parametr->UstawWymagany(1);
    parametr->DodajWartosc(u"Północno-wschodni"_s);
    parametr->Wczytaj(parametr->Zapisz());
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy());
    k->Nowy();
    k->UstawNazwa(u"Kontrahent"_s);
    k->Wczytaj(k->Zapisz());
    SprawdzOknoModalne("FmQORPWD", [] {
        QString haslo;
        TFmQORPWD::Pokaz(haslo);
    });
    SprawdzOknoModalne("FmQORGrupowaZmianaKthPar", [&] {
        // Two ids make the change a group one; the second is just the next number, with no
        // contractor stored for it here.
        TFmQORGrupowaZmianaKthPar::Wykonaj(*parametr, Zbior({k->PodajId(), k->PodajId() + 1}));
    });
    SprawdzOknoModalne("FmQORWyborParametrowKontrahenta",
                       [&] { TFmQORWyborParametrowKontrahenta::WybierzParametry(*k, 1, true); });
    SprawdzOknoModalne("FmQORSklepPowUz", [&] { TFmQORSklepPowUz::Pokaz(*k); });
    SprawdzOknoModalne("FmQORNumeryRejestracyjne", [&] { PokazNumeryRejestracyjne(*k, true); });
}

} // namespace
