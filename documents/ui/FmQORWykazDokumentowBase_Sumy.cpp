/*
 * Computes the column sums of a document list, shows them in a footer grid and handles double
 * clicks that lead from a cell to related documents or partners. Loading the data sums the columns
 * through SumujKolumny and ObliczSumyListy. Later cell and state changes go through OdswiezSumy,
 * which sums again only when the marked cells differ from those remembered in OstatnieZaznaczenia.
 * A double click asks the list what stands behind the cell: one document is opened directly,
 * several are offered in a list limited to them, and what remains goes to the base class.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "documents/DmQORListaKopiiSklepowychDokDowolnychTypow.h"
#include "documents/RegulyTypowDokumentu.h"
#include "documents/ui/FmQORWykazDokumentowBase.h"
#include "framework/Postep.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QHeaderView>
#include <QMap>
#include <QStringList>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Compares position by position, so the same cells held in a different order count as a difference
// and only cost one more summing.
bool TeSameZaznaczenia(const TMacSetOfCoords& a, const TMacSetOfCoords& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int i = 0; i < a.GetCount(); ++i)
        if (a.GetValues(i) != b.GetValues(i))
            return false;
    return true;
}

} // namespace

// The progress object may be null, in which case the sums are computed without any messages.
void TFmQORWykazDokumentowBase::SumujKolumny(TPostep* postep)
{
    if (postep) {
        postep->UstawTekst1(TekstOkna(u"TrwaSumowanie"_s, "Trwa sumowanie kolumn"));
        postep->UstawTekst2(windowTitle());
        postep->UstawTekst3({});
        postep->UstawProcent(-1);
    }
    // The column names are taken from the header sections in their order there, so the set of sums
    // follows the columns the header holds.
    QStringList kolumny;
    const TMSections& sekcje = Header->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        kolumny << sekcje.GetItem(i)->GetName();
    // A null cell set is passed when summing is not limited to marked cells.
    ObliczSumyListy(kolumny, CzySumowacZaznaczone() ? &PodajZaznaczone() : nullptr);
}

void TFmQORWykazDokumentowBase::ObliczSumyListy(const QStringList& kolumny, const TMacSetOfCoords* komorki)
{
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    // Refreshing is held back while the sums are computed and has to be resumed on both ways out;
    // without the catch, a failed summing would leave the list suspended.
    lista.WstrzymajOdswiezanie();
    try {
        lista.ObliczSumy(kolumny, komorki, nullptr);
    } catch (...) {
        lista.WznowOdswiezanie();
        throw;
    }
    lista.WznowOdswiezanie();
}

void TFmQORWykazDokumentowBase::WczytajDane(TPostep& postep)
{
    TFmQORWykazZwykly::WczytajDane(postep);
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    // The position is noted after the base class has loaded the rows and before summing, then put
    // back if it still lies within the list. With 10 rows, 9 is restored, while -1 or 10 is left
    // alone.
    const int pozycja = lista.PodajPozycje();
    SumujKolumny(&postep);
    if (pozycja >= 0 && pozycja < lista.PodajIlosc())
        lista.UstawPozycje(pozycja);
}

// Works in two steps: it first brings the sums of marked cells up to date if needed, then sets the
// footer height to match. With zapamietaj the current marks are only recorded as already summed,
// and nothing is computed.
void TFmQORWykazDokumentowBase::OdswiezSumy(bool zapamietaj)
{
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    if (CzySumowacZaznaczone()) {
        if (zapamietaj) {
            OstatnieZaznaczenia = PodajZaznaczone();
            CzySumyZaznaczonych = true;
        } else if (!CzySumyZaznaczonych || !TeSameZaznaczenia(OstatnieZaznaczenia, PodajZaznaczone())) {
            OstatnieZaznaczenia = PodajZaznaczone();
            CzySumyZaznaczonych = true;
            TKMQuery& q = *lista.Query;
            // Begin and End must stay paired, also when the summing throws.
            q.BeginScrollUpdate();
            try {
                WykonajZPostepem(PodajWykazy(), false, nullptr,
                                 [this](TPostep& postep) { SumujKolumny(&postep); });
            } catch (...) {
                q.EndScrollUpdate();
                throw;
            }
            q.EndScrollUpdate();
        }
    }
    int wysokosc = 0;
    QString suma;
    // One active column with a sum text is enough to show the footer, at the height of one default
    // row. If there is none, the height stays 0 and the footer takes no room.
    for (const QString& pole : PodajAktywneSekcje())
        if (lista.PodajTekstSumy(suma, pole, false)) {
            wysokosc = GrSumy->verticalHeader()->defaultSectionSize();
            break;
        }
    GrSumy->setFixedHeight(wysokosc);
    if (wysokosc > 0)
        GrSumy->Repaint();
}

void TFmQORWykazDokumentowBase::OdswiezStan(bool zmiana)
{
    // The sums are refreshed before the base class updates its state. When marked cells are not
    // being summed, the footer is not touched here.
    if (CzySumowacZaznaczone())
        OdswiezSumy(false);
    TFmQORWykazZwykly::OdswiezStan(zmiana);
}

void TFmQORWykazDokumentowBase::PoZmianieKomorki()
{
    TFmQORWykazZwykly::PoZmianieKomorki();
    OdswiezSumy(false);
}

bool TFmQORWykazDokumentowBase::CzyMoznaDrukowac()
{
    return PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(238);
}

// Besides answering, this tells the user about a refusal, so callers simply stop on false and show
// no message of their own.
bool TFmQORWykazDokumentowBase::CzyUprawnionyDoPowiazanego(int typ, int opcja1)
{
    if (CzyUprawnionyDoTypuDokumentu(PodajWykazy(), typ, opcja1))
        return true;
    TxTools::MsgBox(TekstOkna(u"BrakUprawnienPowiazanego"_s, "Brak uprawnień do podglądu wybranego dokumentu "
                                                             "powiązanego"),
                    TekstOkna(u"BrakUprawnien"_s, "Brak uprawnień"), TxTools::mbOK | TxTools::mbIconWarning);
    return false;
}

void TFmQORWykazDokumentowBase::ZamknijJakoAnulowane()
{
    // The window is closed through its own Anuluj button, so whatever that click does happens here
    // as well. A status bar without that button makes this a no-op.
    if (TMStatusButton* anuluj = StatBar->FindButton(u"Anuluj"_s))
        anuluj->DoClick();
}

bool TFmQORWykazDokumentowBase::ObsluzPodwojneKlikniecie(int kolumna, int wiersz, bool ctrl)
{
    const QString pole = PodajPoleKolumny(kolumna);
    if (pole.isEmpty())
        return false;
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    // A row outside the list, such as -1, has no document behind it, so the base class decides
    // what the click means.
    if (wiersz < 0 || wiersz >= lista.PodajIlosc())
        return TFmQORWykazZwykly::ObsluzPodwojneKlikniecie(kolumna, wiersz, ctrl);

    QMap<int, TQORDokIdTypDokOpcja> dokumenty;
    if (lista.PodajDokumentyPowiazane(pole, dokumenty)) {
        // A single related document needs no list: it goes straight to OnPokazDokument, provided a
        // handler is set and the user may see that type. The window closes only after the handler
        // has been called.
        if (dokumenty.size() == 1) {
            const TQORDokIdTypDokOpcja& d = dokumenty.first();
            if (!lista.OnPokazDokument || !CzyUprawnionyDoPowiazanego(d.TypDok, d.Opcja))
                return false;
            lista.OnPokazDokument(d.DokId, lista.PodajSklepId());
            ZamknijJakoAnulowane();
            return true;
        }
        // The set must outlive the list that filters by it.
        TMacSetOfIntegers idy(100);
        for (int id : dokumenty.keys())
            idy.Add(id);
        TDmQORWDBase::TModul<TDmQORListaDokumentowDowolnychTypow> powiazane;
        if (lista.CzySklepowe()) {
            auto kopie =
                TDmQORWDBase::Utworz<TDmQORListaKopiiSklepowychDokDowolnychTypow>(nullptr, PodajWykazy());
            // The filter is emptied first, so that only the shop of this list is left in it,
            // whatever the new list started with.
            kopie->PodajSklepyFiltra().Clear();
            kopie->PodajSklepyFiltra().Add(lista.PodajSklepId());
            powiazane.reset(kopie.release());
        } else {
            powiazane = TDmQORWDBase::Utworz<TDmQORListaDokumentowDowolnychTypow>(nullptr, PodajWykazy());
        }
        powiazane->IdentyfikatoryFiltra = &idy;
        // Exactly these documents, whatever date range the user keeps for lists of any type.
        powiazane->ZakresData.UstawDomyslne(false);
        powiazane->ZakresData.JakiZakres = 0;
        powiazane->NarzucZakresDat();
        // Without a handler to show a document, the related ones can only be browsed. With one,
        // the user picks a document and it is handed over.
        if (!lista.OnPokazDokument) {
            powiazane->Przegladaj();
            return true;
        }
        int id = -1;
        // Closing the list without a choice still counts as a handled click, so the base class
        // does not act on it too.
        if (!powiazane->WybierzElement(nullptr, &id) || id < 0)
            return true;
        // The query may have no Opcja1 column; the right is then checked for option 0.
        const TMField* opcja = powiazane->Query->FindField(u"Opcja1"_s);
        if (!CzyUprawnionyDoPowiazanego(powiazane->PodajTypDok(), opcja ? opcja->GetAsInteger() : 0))
            return false;
        lista.OnPokazDokument(id, powiazane->PodajSklepId());
        ZamknijJakoAnulowane();
        return true;
    }

    TMacSetOfIntegers sklepy(100);
    // The partner list opens only for two or more ids; a cell with a single one falls through to
    // the base class. The set is declared before the list that points to it, so it is destroyed
    // after it.
    if (lista.PodajKontrahentowDodatkowych(pole, sklepy) && sklepy.GetCount() > 1) {
        TDmQORListaKontrahentow kontrahenci(nullptr, false, PodajWykazy());
        kontrahenci.FiltrAktywnosci = 0;
        kontrahenci.CzyZmianaFiltruAktywnosci = true;
        kontrahenci.UstawRodzajListy(6);
        kontrahenci.UstawTylkoStali(false);
        kontrahenci.OgraniczenieDoId = &sklepy;
        kontrahenci.Przegladaj();
        return true;
    }
    return TFmQORWykazZwykly::ObsluzPodwojneKlikniecie(kolumna, wiersz, ctrl);
}
