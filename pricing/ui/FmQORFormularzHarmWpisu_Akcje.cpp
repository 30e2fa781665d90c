/*
 * Runs the entry window's larger commands: group pricing, the goods card, goods labels, column
 * settings and the stock-taking import. A handler first lets its dialog or lookup decide, and a
 * refusal there ends it before the pair or the window is touched. After a confirmed change in
 * group pricing, the card or the columns, the same three calls follow in the same order: row
 * count, control states, form. Label printing reads the pair as held in the window, through one
 * shared price helper, so single and batch labels agree on which price comes from the entry.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "exchange/DmQORInwentaryzator.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "pricing/DaneTowarowHZC.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/EtykietyHZC.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORCzyImportowacZInwMobilnego.h"
#include "pricing/ui/FmQORHarmWpisGrupowaCenaZak.h"
#include "pricing/ui/FmQORHarmWpisGrupowaMarza.h"

#include <QLineEdit>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Akcje_detail
{

// A goods item's label prices: the sale entry's line (levels 1, 2, 4, 3) and the purchase entry's level 1,
// each with whether the entry gave it; without a line the goods record's prices, when a record is given.
TCenyEtykietyHZC CenyEtykiety(TDmQORHarmWpis& zakup, TDmQORHarmWpis& sprzedaz, int towId, TDmQORTowar* towar)
{
    TCenyEtykietyHZC c;
    // Sale and purchase prices are decided separately. Goods with a purchase line only get
    // `CenaZak` from the entry and the four sale prices from the goods record; without a record
    // those keep their initial values and the flag stays false.
    c.CenySprzedazyZWpisu = sprzedaz.CzyJestTowar(towId);
    if (c.CenySprzedazyZWpisu) {
        sprzedaz.PodajCene(towId, 1, c.CenaDet);
        sprzedaz.PodajCene(towId, 2, c.CenaHurt);
        // Level 4 goes to `CenaDod` and level 3 to `CenaNoc`; the crossed order is intended, so
        // keep the pairs when editing.
        sprzedaz.PodajCene(towId, 4, c.CenaDod);
        sprzedaz.PodajCene(towId, 3, c.CenaNoc);
    } else if (towar != nullptr) {
        c.CenaDet = towar->PodajCeneDet();
        c.CenaHurt = towar->PodajCeneHurt();
        c.CenaDod = towar->PodajCeneDod();
        c.CenaNoc = towar->PodajCeneNoc();
    }
    c.CenaZakupuZWpisu = zakup.CzyJestTowar(towId);
    if (c.CenaZakupuZWpisu)
        zakup.PodajCene(towId, 1, c.CenaZak);
    else if (towar != nullptr)
        c.CenaZak = towar->PodajCeneEw();
    return c;
}

} // namespace FmQORFormularzHarmWpisu_Akcje_detail

namespace fak = FmQORFormularzHarmWpisu_Akcje_detail;

void TFmQORFormularzHarmWpisu::PodajDanePromocjiDlaEtykiet(TDanePromocjiDlaEtykiet& dane)
{
    // Cleared first, so the early return below hands back empty data even when the caller passes a
    // structure already filled.
    dane = TDanePromocjiDlaEtykiet();
    TDmQORHarmWpis& zakup = PodajWpisZakupu();
    TDmQORHarmWpis& sprzedaz = PodajWpisSprzedazy();
    // Both states must be non-zero to stop here: with purchase at 1 and sale at 0 the data is
    // still filled, with both periods if the range covers both.
    if (zakup.PodajStan() != 0 && sprzedaz.PodajStan() != 0)
        return;
    // Range 0 gives the purchase period only, 1 the sale period only, and 2 passes both tests
    // below and gives both.
    const int zakres = PodajZakresCen();
    // The name comes from the edit field, so a text just typed is used, while the periods come
    // from the entries themselves.
    dane.Nazwa = EdNazwa->text();
    dane.JestZakup = zakres != 1;
    if (dane.JestZakup) {
        dane.OdZakupu = zakup.PodajWaznyOd();
        dane.DoZakupu = zakup.PodajWaznyDo();
    }
    dane.JestSprzedaz = zakres != 0;
    if (dane.JestSprzedaz) {
        dane.OdSprzedazy = sprzedaz.PodajWaznyOd();
        dane.DoSprzedazy = sprzedaz.PodajWaznyDo();
    }
}

void TFmQORFormularzHarmWpisu::UstalCenyGrupowo(bool zakupu)
{
    const bool zmienione =
        zakupu ? UstalCenyZakupuHarmonogramu(PodajWpisZakupu(), *ZaznaczoneTowary)
               : UstalCenySprzedazyHarmonogramu(PodajWpisSprzedazy(), *ZaznaczoneTowary, &PodajWpisZakupu());
    if (!zmienione)
        return;
    UstawLiczbeWierszy();
    UstawStanKontrolek();
    DostosujFormularz();
}

void TFmQORFormularzHarmWpisu::PokazKarteTowaru(int towId)
{
    // Declared outside the block because the card's module goes out of scope at its end, before
    // the buffer and the grid are brought up to date.
    bool zapisany = false;
    {
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
        towar->Wczytaj(towId);
        zapisany = towar->Edytuj();
    }
    if (!zapisany)
        return;
    // The buffer holds its own copy of the goods, so the row would show the old values without
    // this reload.
    if (TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow())
        bufor->WczytajTowar(towId, TDateTime());
    // The card may have changed what the grid reads outside the buffer too.
    if (DaneTowarow)
        DaneTowarow->Wyczysc();
    UstawLiczbeWierszy();
    UstawStanKontrolek();
    DostosujFormularz();
}

void TFmQORFormularzHarmWpisu::DrukujEtykiete(int towId, int wzor)
{
    TEtykietyHZC* etykiety = PodajEtykietyHZC();
    if (etykiety == nullptr)
        return;
    TDanePromocjiDlaEtykiet promocja;
    PodajDanePromocjiDlaEtykiet(promocja);
    // The lambda captures the locals by reference, so it has to run before this method returns. It
    // loads the full goods record, which supplies the prices for a direction without a line.
    auto drukuj = [&] {
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
        towar->Wczytaj(towId);
        etykiety->DrukujEtykiete(wzor, *towar,
                                 fak::CenyEtykiety(PodajWpisZakupu(), PodajWpisSprzedazy(), towId, towar.get()),
                                 promocja);
    };
    // F3 has no button of its own on the bar: the shown label button is pressed for it.
    TMStatusButton* p = wzor == 1 ? PodajStatBar()->FindButton(u"Etykieta2"_s) : nullptr;
    // Pattern 2, or a bar without that button, prints directly; the same lambda runs either way.
    if (p != nullptr)
        p->DoPressEmulation(drukuj);
    else
        drukuj();
}

void TFmQORFormularzHarmWpisu::DrukujEtykiety()
{
    TEtykietyHZC* etykiety = PodajEtykietyHZC();
    if (etykiety == nullptr)
        return;
    int drukarka = -1, ile = 1, waluta = -1;
    if (!etykiety->WybierzDrukarkeEtykietDlaGrupy(Wykazy, drukarka, ile, waluta))
        return;
    // Gathered once before the loop, so the whole batch carries the same name and periods.
    TDanePromocjiDlaEtykiet promocja;
    PodajDanePromocjiDlaEtykiet(promocja);
    TDmQORHarmWpis& zakup = PodajWpisZakupu();
    TDmQORHarmWpis& sprzedaz = PodajWpisSprzedazy();
    // Marks can include goods without a line in either entry; those are skipped, as are negative
    // ids. No goods record is passed, so a goods item with only a sale line goes out with
    // `CenaZakupuZWpisu` false.
    for (const int towId : ZaznaczoneTowary->Values())
        if (towId >= 0 && (sprzedaz.CzyJestTowar(towId) || zakup.CzyJestTowar(towId)))
            etykiety->DrukujEtykietyTowaruWGrupie(Wykazy, drukarka, ile, waluta, towId,
                                                  fak::CenyEtykiety(zakup, sprzedaz, towId, nullptr),
                                                  promocja);
    // Closes the batch once after the loop, also when no marked goods qualified.
    etykiety->ZakonczWydrukEtykietGrupowy(Wykazy, drukarka);
}

bool TFmQORFormularzHarmWpisu::Kolumny()
{
    TMSections& sekcje = HdCeny->GetSections();
    bool zmienione = false;
    {
        sekcje.BeginUpdate();
        // Pairs `BeginUpdate` with `EndUpdate` even if the dialog throws. The block ends before
        // the refresh below, so rows are recounted with the header's update already closed.
        const auto koniec = qScopeGuard([&sekcje] { sekcje.EndUpdate(); });
        // The defaults as the window builds them, not from a second window on this entry: that one would
        // load and pair the entry again over the edits not yet saved.
        TMHeader domyslne(nullptr);
        DodajDomyslneKolumnyCen(domyslne);
        // The titles depend on the margin setting, so the defaults need the same adjustment to
        // match this window's columns.
        UstawTytulyPochodnych(domyslne, MarzeOdCenyZakupu);
        zmienione =
            KonfigurujKolumnyWykazu(sekcje, &domyslne.GetSections(), QString(), nullptr, &KolumnyUkryte);
    }
    if (zmienione) {
        UstawLiczbeWierszy();
        UstawStanKontrolek();
        DostosujFormularz();
    }
    return zmienione;
}

void TFmQORFormularzHarmWpisu::ImportujZInwentaryzatora()
{
    bool mobilny = false;
    if (!CzyImportZInwMobilnego(Wykazy, mobilny))
        return;
    TDmQORInwentaryzator* inwentaryzator = Wykazy->PodajInwentaryzator();
    // Both import routes feed goods through this one callback, which ignores the count and the
    // currency value it is given.
    const TDmQORInwentaryzator::TDodajPozycje dodaj = [this](TDmQORInwentaryzator&, int&, TDmQORTowar& towar,
                                                             Currency) { DodajTowarZInwentaryzatora(towar); };
    // The grid shows what was taken in, also when the import stopped half-way.
    const auto odswiez = [this] { DostosujWszystkieKontrolki(); };
    if (mobilny) {
        const int dokId = WybierzDaneZInwMobilnego(Wykazy, true, ImportyInwentaryzatora.get());
        // A negative id means no document was chosen; the refresh guard is not yet set, so the
        // window stays as it was.
        if (dokId < 0)
            return;
        auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy);
        dokument->Wczytaj(dokId);
        // A document of another type is left without a message and without a refresh.
        if (dokument->PodajTypDok() != TypDanychInwMobilnego)
            return;
        const auto koniec = qScopeGuard(odswiez);
        // The id is remembered only after a successful import; the set is handed to the chooser
        // above the next time.
        if (inwentaryzator->ImportujZWirtualnegoKolektora(dokument->PodajPozycje(), dodaj))
            ImportyInwentaryzatora->Add(dokId);
        return;
    }
    // Before an import only the devices installed on this workstation are offered.
    if (Wykazy->PodajParametr(590)->GetAsInteger() != 0 && !inwentaryzator->Konfiguruj(true))
        return;
    // The converter name is read only when parameter 592 equals 2; any other value passes an empty
    // text.
    const QString konwerter = Wykazy->PodajParametr(592)->GetAsInteger() == 2
                                  ? Wykazy->PodajParametr(593)->GetAsString().trimmed()
                                  : QString();
    // Set after the configuration step, so declining that step refreshes nothing, while an
    // exception during the import still does.
    const auto koniec = qScopeGuard(odswiez);
    inwentaryzator->ImportujPozycje(false, -1, dodaj, TDateTime(), konwerter);
}
