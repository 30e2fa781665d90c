/*
 * Holds the button actions that change which goods item an EDI line is linked to: picking,
 * restoring, editing or creating a card, unlinking, and the bulk versions of these. An action
 * changes TowId in Linie and the set of chosen lines in Wybrane, while Stany only mirrors them and
 * has to be worked out again afterwards. Single-line actions finish through ZakonczZmianeLinii.
 * Bulk actions run inside GrupowaAkcja and then recompute the states, redraw the whole grid and
 * set the controls once. Creating cards also needs PrzygotujZakladanieTowarow to run before the
 * first line is handled.
 */
#include "exchange/ui/FmQORPorownanieEDI.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/DmQOREDI.h"
#include "exchange/ui/FmQORKodTowaru.h"
#include "exchange/ui/ModelLiniiEDI.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/UsuwanieTowaru.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QTableView>

using namespace Qt::StringLiterals;

namespace
{
TFmQORPorownanieEDI::TNowyKodTowaru& NowyKodTowaru()
{
    // A function-local static is built on first use, so the dialog can be registered from another
    // unit's static initialisation whatever the order of the units.
    static TFmQORPorownanieEDI::TNowyKodTowaru dialog;
    return dialog;
}

// The lambda looks at the slot when it is called, so a dialog registered after this line has run
// still counts as present.
[[maybe_unused]] const bool ZgloszonyPunktNowyKodTowaru = PunktyRejestracji::Zglos(
    QStringLiteral("TFmQORPorownanieEDI::UstawNowyKodTowaru"), [] { return bool(NowyKodTowaru()); });
} // namespace

// Swaps the new dialog in and hands back the previous one, so a caller can put the old dialog back
// later. An empty function switches the offer of the code off in SbWyborClick.
TFmQORPorownanieEDI::TNowyKodTowaru TFmQORPorownanieEDI::UstawNowyKodTowaru(TNowyKodTowaru dialog)
{
    std::swap(NowyKodTowaru(), dialog);
    return dialog;
}

// Permission 296 gates both restore buttons, and it also decides whether SbWyborClick looks the
// line's code up before linking.
bool TFmQORPorownanieEDI::CzyMoznaPrzywracacTowary()
{
    return Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(296);
}

// Closes a change to a single line. The states must be worked out again here because the click
// handlers test membership in Stany; without it the next click would judge the line by its old
// state.
void TFmQORPorownanieEDI::ZakonczZmianeLinii(int pozycja)
{
    FModel->OdswiezWiersz(pozycja);
    UstalStanyLinii();
    UstawStanKontrolek();
}

void TFmQORPorownanieEDI::OdswiezTowar(int towId)
{
    Towary.WczytajTowar(towId);
    // The shared buffer is optional, while the window's own copy in Towary is reread in either
    // case.
    if (TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow())
        bufor->WczytajTowar(towId);
}

// Runs a bulk action with grid repainting off. A stop and a standard exception both end here, so
// repainting comes back on and the caller goes on to recompute the states for whatever part of the
// work was done.
void TFmQORPorownanieEDI::GrupowaAkcja(const std::function<void()>& akcja)
{
    GrLinie->setUpdatesEnabled(false);
    try {
        akcja();
    } catch (const EQORPrzerwanie&) {
        // A stop keeps what was done.
    } catch (const std::exception& blad) {
        EMException::ShowExceptionNow(blad);
    }
    GrLinie->setUpdatesEnabled(true);
}

TDmQORListaTowarow* TFmQORPorownanieEDI::PodajListeTowarow()
{
    // Created on first use and then kept, so the goods item that SbWyborClick leaves in SzukanyId
    // is still there at the next opening.
    if (!ListaTowarow)
        ListaTowarow = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy);
    return ListaTowarow.get();
}

// Links the current unlinked line to a goods item the operator picks. Before linking, the line's
// first code may be looked up and offered for addition to that item; refusing that dialog leaves
// the line as it was.
void TFmQORPorownanieEDI::SbWyborClick()
{
    const int p = PodajBiezacaLinie();
    if (p < 0 || !Stany.Niepowiazane.Contains(p))
        return;
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy);
    kody->Wczytaj();
    int towId = -1;
    QString kod;
    bool zListy = false;
    bool pelny = false;
    bool kwota = false;
    Currency wartosc;
    Currency ilosc;
    bool jestIlosc = false;
    if (!WpiszKodTowaru(towId, kod, PodajListeTowarow(), kody.get(), zListy, 2, pelny, kwota, wartosc, ilosc,
                        jestIlosc, nullptr, nullptr, QString(), nullptr, nullptr, nullptr))
        return;
    // The goods list opens on this goods item the next time the operator picks from it.
    PodajListeTowarow()->SzukanyId = towId;
    TLiniaEDI& l = Linie[size_t(p)];
    // The codes come as one text split by semicolons, with blank entries dropped: "111; ;222"
    // gives two codes.
    QStringList pozycje;
    for (const QString& k : l.Kody.value_or(QString()).split(u';'))
        if (!k.trimmed().isEmpty())
            pozycje << k.trimmed();
    // A line without codes, or an operator without the restore permission, is linked at once with
    // no lookup and no dialog.
    bool powiazac = pozycje.isEmpty() || !CzyMoznaPrzywracacTowary();
    if (!powiazac) {
        int inny = -1;
        QString komunikat;
        bool aktywny = false;
        // Any non-zero result of the lookup links the line without offering the code; only zero
        // leads to the dialog.
        powiazac = kody->ZnajdzTowarZKodem(pozycje.first(), inny, false, nullptr, nullptr, nullptr, nullptr,
                                           komunikat, aktywny) != 0;
    }
    if (!powiazac) {
        Currency ileWKodzie;
        // The pack quantity is passed on only when the line has a single code, since with several
        // it would be unclear which code it belongs to. It is rounded to 3 places first, so 12 is
        // passed as 12, while 0, 1 and 1.0004 leave ileWKodzie at zero.
        if (pozycje.size() == 1 && l.IleWZgrzewce) {
            const Currency ile = l.IleWZgrzewce->Round(3);
            if (ile > Currency() && ile != Currency::FromInt(1))
                ileWKodzie = ile;
        }
        // Without the dialog the code is simply not offered: the operator's choice of goods stands.
        powiazac = !NowyKodTowaru() || NowyKodTowaru()(Wykazy, towId, pozycje.first(), ileWKodzie);
    }
    if (!powiazac)
        return;
    l.TowId = towId;
    Towary.WczytajTowar(towId);
    Wybrane.Add(p);
    ZakonczZmianeLinii(p);
}

// Restores the goods item of the current line. TowId is dereferenced without a test, which relies
// on Stany.Usuniete holding linked lines only.
void TFmQORPorownanieEDI::SbPrzywrocClick()
{
    const int p = PodajBiezacaLinie();
    if (p < 0 || !Stany.Usuniete.Contains(p) || !CzyMoznaPrzywracacTowary())
        return;
    const int towId = *Linie[size_t(p)].TowId;
    // Read again before asking: the item may have become active since the lines were loaded, and
    // then there is nothing to restore and no question is shown.
    OdswiezTowar(towId);
    const TTowarLiniiEDI* t = Towary.Podaj(towId);
    if (t != nullptr && !t->Aktywny &&
        TxTools::MsgBox(u"Czy na pewno przywrócić towar ["_s + QString::number(towId) + u"] '"_s + t->Nazwa +
                            u"'?"_s,
                        u"Przywracanie towaru"_s, 36) == 6) {
        PrzywrocTowar(Wykazy, towId);
        // The second reading brings the item's restored state into Towary and the buffer before
        // the line states are worked out from them.
        OdswiezTowar(towId);
    }
    Wybrane.Add(p);
    ZakonczZmianeLinii(p);
}

// One button with two roles: for an unlinked line it creates a card from the line's data, for a
// linked one it opens the existing card for editing.
void TFmQORPorownanieEDI::SbKartaNowyClick()
{
    const int p = PodajBiezacaLinie();
    if (p < 0)
        return;
    TLiniaEDI& l = Linie[size_t(p)];
    if (Stany.Niepowiazane.Contains(p) && !l.TowId && CzyMoznaZakladacTowary()) {
        PrzygotujZakladanieTowarow();
        const int id = ZalozTowarZLinii(p);
        // A negative id means no card was made, so the line and its state stay untouched.
        if (id < 0)
            return;
        // The line is not added to Wybrane here because ZalozTowarZLinii has already done so.
        l.TowId = id;
        OdswiezTowar(id);
        ZakonczZmianeLinii(p);
        return;
    }
    if (!Stany.Niepowiazane.Contains(p) && l.TowId) {
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
        towar->Wczytaj(*l.TowId);
        // The goods item is reread only when the editor reports success; after a cancel the cached
        // data still holds.
        if (towar->Edytuj()) {
            OdswiezTowar(*l.TowId);
            ZakonczZmianeLinii(p);
        }
    }
}

void TFmQORPorownanieEDI::SbUsunPowiazanieClick()
{
    const int p = PodajBiezacaLinie();
    if (p < 0 || Stany.Niepowiazane.Contains(p))
        return;
    if (TxTools::MsgBox(u"Czy na pewno usunąć powiązanie z towarem dla tej pozycji?"_s, u"Usuwanie powiązania"_s,
                        36) != 6)
        return;
    // The link and the choice go together, so that a line without a goods item does not stay among
    // the chosen ones.
    Linie[size_t(p)].TowId.reset();
    Wybrane.Remove(p);
    ZakonczZmianeLinii(p);
}

// Repeats the automatic search and chooses the lines that it managed to link.
void TFmQORPorownanieEDI::SbAutomatClick()
{
    if (TxTools::MsgBox(u"Czy uruchomić teraz ponownie wyszukiwanie towarów\r\n"
                        "dla wszystkich pozycji aktualnie niepowiązanych?"_s,
                        u"Automatyczne wyszukiwanie towarów"_s, 36 | 0x100) != 6)
        return;
    const std::vector<int> przed = Stany.Niepowiazane.Values();
    GrupowaAkcja([this] {
        WykonajZPostepem(Wykazy, true, nullptr, [this](TPostep& postep) { ModulEDI->WyszukajTowaryDlaLinii(&postep); });
    });
    // Also runs after a stop, because GrupowaAkcja absorbs it, so the links found up to then are
    // chosen too.
    for (int p : przed)
        if (p < int(Linie.size()) && Linie[size_t(p)].TowId)
            Wybrane.Add(p);
    UstalStanyLinii();
    FModel->OdswiezWszystko();
    UstawStanKontrolek();
}

void TFmQORPorownanieEDI::SbPrzywrocWszystkieClick()
{
    if (!CzyMoznaPrzywracacTowary())
        return;
    if (TxTools::MsgBox(u"Czy na pewno przywrócić wszystkie usunięte towary powiązane z liniami importu?"_s,
                        u"Przywracanie towarów"_s, 36 | 0x100) != 6)
        return;
    GrupowaAkcja([this] {
        WykonajZPostepem(Wykazy, true, nullptr, [this](TPostep& postep) { PrzywrocUsunieteTowary(postep); });
    });
    UstalStanyLinii();
    FModel->OdswiezWszystko();
    UstawStanKontrolek();
}

// Restores the goods of the lines in Stany.Usuniete and chooses those lines. It works on a copy of
// the set, and the states are recomputed by the caller only after the whole run.
void TFmQORPorownanieEDI::PrzywrocUsunieteTowary(TPostep& postep)
{
    postep.UstawTekst1(u"Przywracanie towarów usuniętych, powiązanych z liniami importu"_s);
    postep.UstawTekst2(u"Odczyt zmian towarów do bufora"_s);
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    // The goods of the lines are read once before and once after the loop; the buffer serves the reads.
    std::vector<int> usuniete = Stany.Usuniete.Values();
    // Refreshes the shared buffer first and then the lines' goods; in the opposite order Towary
    // could be filled from old buffer data.
    auto odswiez = [&] {
        postep.UstawTekst2(u"Odczyt zmian towarów do bufora"_s);
        postep.UstawTekst3(QString());
        postep.UstawProcent(-1);
        Wykazy->OdswiezBuforTowarow(false);
        for (int p : usuniete)
            Towary.WczytajTowar(*Linie[size_t(p)].TowId);
    };
    odswiez();
    postep.UstawTekst2(u"Przywracanie..."_s);
    postep.UstawTekst3(QString());
    postep.UstawProcent(0);
    try {
        for (size_t i = 0; i < usuniete.size(); ++i) {
            // Progress and the stop request are handled at every tenth line: at i = 10 of 25 the
            // bar shows 40 percent.
            if (i % 10 == 0) {
                postep.UstawProcent(int(i * 100 / usuniete.size()));
                if (postep.CzyPrzerwac())
                    throw EQORPrzerwanie();
            }
            const int p = usuniete[i];
            const int towId = *Linie[size_t(p)].TowId;
            const TTowarLiniiEDI* t = Towary.Podaj(towId);
            // An item missing from Towary is sent to be restored as well, while one already active
            // is only chosen.
            if (t == nullptr || !t->Aktywny) {
                // The restore check may ask the operator (a VAT rate missing from the configuration): the
                // question belongs to the window thread, never to this worker.
                postep.WykonajWWatkuOkna([this, towId] { PrzywrocTowar(Wykazy, towId); });
            }
            Wybrane.Add(p);
        }
    } catch (...) {
        // On a stop or an error the goods restored so far are still reread before the exception
        // travels on, so the window shows their real state.
        odswiez();
        throw;
    }
    odswiez();
}

// Creates cards for the unlinked lines in steps. Preparation has to come first: it sets
// LicznikZakladania to zero and creates the modules that ZalozTowarZLinii uses.
void TFmQORPorownanieEDI::SbNoweWszystkieClick()
{
    if (!CzyMoznaZakladacTowary())
        return;
    if (TxTools::MsgBox(u"Czy zakładać karty towarów dla pozycji niepowiązanych?"_s, u"Zakładanie nowych towarów"_s,
                        36 | 0x100) != 6)
        return;
    PrzygotujZakladanieTowarow();
    GrupowaAkcja([this] {
        WykonajKrokamiZPostepem(Wykazy, true, 100,
                                [this](TPostep& postep, bool& koniec) { ZalozKartyKrok(postep, koniec); });
    });
    // Has its own handler so that a failed buffer refresh is reported and the grid, states and
    // controls are still brought up to date.
    try {
        Wykazy->OdswiezBuforTowarow(true);
    } catch (const std::exception& blad) {
        EMException::ShowExceptionNow(blad);
    }
    FModel->OdswiezWszystko();
    UstalStanyLinii();
    UstawStanKontrolek();
}

// Handles at most five lines per call and sets koniec when none are left. LicznikZakladania is an
// index into Stany.Niepowiazane, so the states must not be recomputed between steps or lines would
// be skipped. With 12 lines the calls take 5, 5 and 2; with 10 they take 5 and 5, and a third call
// only reports the end.
void TFmQORPorownanieEDI::ZalozKartyKrok(TPostep& postep, bool& koniec)
{
    koniec = false;
    if (LicznikZakladania == 0) {
        postep.UstawTekst1(u"Zakladanie nowych kart towarów"_s);
        postep.UstawTekst2(QString());
        postep.UstawTekst3(QString());
    }
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    const int ile = Stany.Niepowiazane.GetCount();
    for (int n = 0; n < 5 && LicznikZakladania < ile; ++n) {
        // The division sits inside the loop, so an empty set never divides by zero. With 5 of 12
        // lines done it shows 41.
        if (n == 0)
            postep.UstawProcent(LicznikZakladania * 100 / ile);
        const int p = Stany.Niepowiazane.GetValues(LicznikZakladania);
        const int id = ZalozTowarZLinii(p);
        // No card was made for this line: the operator may stop the run, otherwise the counter
        // moves on and the line is not tried again.
        if (id < 0) {
            if (TxTools::MsgBox(u"Czy przerwać operację zakładania kart towarów?"_s,
                                u"Zakladanie nowych kart towarów"_s, 36) == 6)
                throw EQORPrzerwanie();
        } else {
            Linie[size_t(p)].TowId = id;
            // Only the window's own copy is read here; the shared buffer is refreshed once, at the
            // end of SbNoweWszystkieClick.
            Towary.WczytajTowar(id);
        }
        ++LicznikZakladania;
        if (n == 4)
            return;
    }
    if (LicznikZakladania >= ile)
        koniec = true;
}

// Removes links in bulk: answer 6 (Tak) clears only the lines linked to deleted goods, 7 (Nie)
// clears every line, and any other answer changes nothing.
void TFmQORPorownanieEDI::SbUsunWszystkieClick()
{
    const int odp = TxTools::MsgBox(u"Czy usunąć tylko powiązania z towarami usuniętymi ?\r\n"
                                    " Tak - tylko z towarami usuniętymi\r\n"
                                    " Nie - usuwanie wszystkich powiązań\r\n"
                                    " Anuluj - rezygnacja"_s,
                                    u"Usuwanie powiązań"_s, 35);
    if (odp != 6 && odp != 7)
        return;
    GrupowaAkcja([&] {
        if (odp == 6) {
            // Stany is left alone while the links are cleared and is recomputed once after the
            // loop.
            for (int p : Stany.Usuniete.Values()) {
                Linie[size_t(p)].TowId.reset();
                Wybrane.Remove(p);
            }
        } else
            for (size_t p = 0; p < Linie.size(); ++p) {
                Linie[p].TowId.reset();
                Wybrane.Remove(int(p));
            }
    });
    UstalStanyLinii();
    FModel->OdswiezWszystko();
    UstawStanKontrolek();
}
