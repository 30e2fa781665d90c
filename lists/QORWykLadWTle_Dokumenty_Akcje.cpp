/*
 * Turns double clicks and choices in the trade-document list into selected documents. A click on a
 * linked cell gathers the documents the cell points to, then takes one as this list's selection or
 * shows them in a second list of the same class, restricted to their ids. When receipts are being
 * chosen for the context's document, the import runs first and the choice goes ahead only once it
 * succeeds, for a single row as for the marked ones. The fixed filters in FFiltryStale decide
 * which path applies.
 */
#include "lists/QORWykLadWTle_Dokumenty.h"

#include "config/DmQORWDWykazy.h"
#include "documents/PolaTekstu.h"
#include "documents/RegulyTypowDokumentu.h"
#include "documents/WyszukiwanieDokumentow.h"
#include "exchange/ImportParagonowNaDokument.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORFastInfo_DaneDok.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_KolDokPow.h"
#include "lists/QOR_FastInfo_Dokumenty.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"

using namespace Qt::StringLiterals;

int TQORWykLadWTle_Dokumenty::PodajTrybWyboru()
{
    // Only 0 and 1 narrow the list to one source; any other value widens it to both.
    const int z = FFiltryStale.ZrodloDokumentow;
    return z == 0 ? 0 : z == 1 ? 1 : 2;
}

bool TQORWykLadWTle_Dokumenty::CzyWyborParagonow() const
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    // All four conditions must hold, otherwise WybierzWiersz goes straight to the base class and
    // imports nothing.
    return s.Wariant == 0 && s.PodajTypDok() == 21 && s.ZrodloDokumentow == 0 &&
           s.KontekstDokumentow.CzyUstawiony();
}

bool TQORWykLadWTle_Dokumenty::ZbierzDokumentyPowiazane(TQOR_FastInfo_Dokumenty& dane, int kolumna, int sklep,
                                                        int id)
{
    TMacSetOfCoords pary;
    if (kolumna >= 51 && kolumna <= 55) {
        const TQORWykLadWTle_KolDokPow* k = FFiltryStale.PodajKolumneDokPow(kolumna - 51);
        // The id check skips a slot whose definition belongs to another column, so the pairs stay
        // empty and the click does nothing.
        if (k && k->IdKolumny == kolumna && PodajWykazy())
            k->PodajDokumentyPowiazane(*PodajWykazy(), pary, sklep, id);
    } else if (kolumna == 61 || kolumna == 62) {
        QString tekst;
        int numer = -1;
        TDateTime data;
        QString pole;
        // The linked document's id comes from the row's description text, and it is paired with
        // the row's own shop key. Text that cannot be read or parsed adds no pair.
        if (WczytajTekstDokumentu(PodajWykazy(), sklep, id, kolumna == 61 ? 22 : 23, tekst) &&
            RozbierzPolaTekstu(tekst, numer, data, pole))
            pary.Add(sklep, numer);
    }
    if (pary.GetIsEmpty())
        return false;
    // The result tells only that pairs were found, not that their records loaded, so WykonajAkcje
    // also checks the record count.
    dane.WczytajPary(PodajWykazy(), pary);
    return true;
}

bool TQORWykLadWTle_Dokumenty::WykonajAkcje(int wiersz, int kolumna, bool& wybierzIZamknij)
{
    // The return value says the click was handled, while this flag says a document was chosen. It
    // turns true only after UstawWybrany, so every earlier exit leaves the window open.
    wybierzIZamknij = false;
    int sklep = -1, id = -1;
    if (!PodajKlucze(wiersz, sklep, id))
        return false;
    TQOR_FastInfo_Dokumenty dane;
    dane.Kolumny.Clear();
    dane.Kolumny.Add(2);
    dane.Kolumny.Add(9);
    if (!ZbierzDokumentyPowiazane(dane, kolumna, sklep, id) || dane.PodajLiczbeRekordow() == 0)
        return false;
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const bool wybor =
        s.WyborDokPowiazanego && PodajDzialanieOkna().Tryb == TQORWykLadWTle_DzialanieOkna::WyborJednego;
    const TQORFastInfo_DaneDok* wybrany = nullptr;
    // With one related document in choosing mode there is nothing to ask, so it is taken without
    // opening a second list.
    if (wybor && dane.PodajLiczbeRekordow() == 1) {
        wybrany = dane.PodajRekord(0);
    } else {
        // The related documents in a list of their own; a single one too, so the click always shows
        // something.
        TMacSetOfIntegers wlasne;
        TMacSetOfCoords repliki;
        for (int i = 0; i < dane.PodajLiczbeRekordow(); ++i) {
            const TQORFastInfo_DaneDok* r = dane.PodajRekord(i);
            // A record with a shop number is a replica, known by shop and SklepDokId; the others
            // are own documents known by DokId alone.
            if (r->NrSklepu >= 0)
                repliki.Add(r->NrSklepu, r->SklepDokId);
            else
                wlasne.Add(r->DokId);
        }
        TQORWykLadWTle_DokFiltryStale stale;
        stale.UstawWskazaneDokumenty(PodajWykazy(), &wlasne, &repliki);
        auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(PodajWykazy(), stale);
        if (wybor) {
            lista->PodajDzialanieOkna().UstawWyborJednego(false);
            // The chosen keys are looked up again in `dane`, because `wybrany` points to one of
            // its records and must not outlive it. A cancelled window leaves it null.
            if (lista->PokazOkno())
                wybrany = dane.Podaj(lista->PodajDzialanieOkna().WybranyDrugiKlucz,
                                     lista->PodajDzialanieOkna().WybranyId);
        } else {
            lista->PodajDzialanieOkna().UstawPrzegladanie();
            lista->PokazOkno();
        }
    }
    if (!wybrany)
        return true;
    // The right is checked here, after both ways of choosing, so the shortcut for a single
    // document is covered too.
    if (!CzyUprawnionyDoTypuDokumentu(PodajWykazy(), wybrany->PodajTypDok(), wybrany->Opcje[0])) {
        TxTools::MsgBox(u"Brak uprawnień do podglądu wybranego dokumentu powiązanego"_s, u"Brak uprawnień"_s,
                        48);
        return true;
    }
    // The selection uses the list's key pair: replica 15 of shop 3 becomes (3, 15), own document
    // 15 becomes (-1, 15).
    if (wybrany->NrSklepu >= 0 && wybrany->SklepDokId >= 0)
        UstawWybrany(wybrany->NrSklepu, wybrany->SklepDokId);
    else if (wybrany->DokId >= 0)
        UstawWybrany(-1, wybrany->DokId);
    else
        return true;
    wybierzIZamknij = true;
    return true;
}

bool TQORWykLadWTle_Dokumenty::WybierzWiersz(int wiersz, TOknoWykLadWTle* okno)
{
    if (CzyWyborParagonow()) {
        int sklep = -1, id = -1;
        // Only own documents can be imported; a replica row, with a shop key of 0 or more, is
        // refused.
        if (!PodajKlucze(wiersz, sklep, id) || sklep >= 0)
            return false;
        TQOR_FastInfo_Dokumenty dane;
        dane.Kolumny.Clear();
        dane.Kolumny.Add(7);
        if (!dane.WczytajDokument(PodajWykazy(), id))
            return false;
        const TQORFastInfo_DaneDok* r = dane.PodajWlasny(id);
        const KontekstDokumentow& k = FFiltryStale.KontekstDokumentow;
        if (!r || !ImportujParagonNaDokument(k.Dokument1, id, true, r->KasaId, k.Dokument2))
            return false;
    }
    return TQORWykLadWTle_Abstrakcyjny::WybierzWiersz(wiersz, okno);
}

bool TQORWykLadWTle_Dokumenty::SprawdzParagony()
{
    TMacSetOfCoords zaznaczone;
    KopiujZaznaczone(zaznaczone);
    TMacSetOfIntegers idy;
    for (int i = 0; i < zaznaczone.GetCount(); ++i) {
        const auto [sklep, id] = zaznaczone.GetValues(i);
        if (sklep < 0)
            idy.Add(id);
    }
    TQOR_FastInfo_Dokumenty dane;
    dane.Kolumny.Clear();
    dane.Kolumny.Add(7);
    if (!idy.GetIsEmpty())
        dane.WczytajDokumenty(PodajWykazy(), idy);
    // The set is refilled from the loaded records, so marked ids without a record drop out before
    // the import.
    idy.Clear();
    dane.PodajIdentyfikatory(idy);
    if (idy.GetIsEmpty())
        return false;
    // One register for all, or -1 when they come from several or one has none.
    int kasa = -1;
    for (int i = 0; i < dane.PodajLiczbeRekordow(); ++i) {
        const int k = dane.PodajRekord(i)->KasaId;
        // Registers 3, 3, 3 give 3, while 3, 5 or a single missing register gives -1 and ends the
        // loop.
        if (k < 0 || (i > 0 && k != kasa)) {
            kasa = -1;
            break;
        }
        kasa = k;
    }
    const KontekstDokumentow& kontekst = FFiltryStale.KontekstDokumentow;
    // Leaving before the loop below keeps the user's marks as they were when the import is
    // refused.
    if (!ImportujParagonyNaDokument(kontekst.Dokument1, idy, kasa, kontekst.Dokument2))
        return false;
    for (int i = 0; i < zaznaczone.GetCount(); ++i) {
        const auto [sklep, id] = zaznaczone.GetValues(i);
        // Replicas and own documents outside `idy` lose their marks, so the remaining choice
        // matches the ids handed to the import.
        if (sklep >= 0 || !idy.Contains(id))
            Odznacz(sklep, id);
    }
    return true;
}
