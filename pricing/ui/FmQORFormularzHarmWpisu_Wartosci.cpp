/*
 * Keeps a purchase entry and a sale entry of the price schedule in step within one window and
 * moves their values to and from the controls. PrzygotujWpisy pairs the edited entry with
 * DrugiWpis and settles which of them is the sale one, so it has to run before the methods that
 * ask for either side. The Dostosuj methods write entry state into controls, AkceptujKontrolke
 * writes control values back, and the CzyMozna checks decide what may change. ZakresCen holds
 * which price directions are in play and drives the layout as well as the rights.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/WidocznoscZakladki.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Wartosci_detail
{
QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, id, domyslny);
}

// The kind of the partner entry of the other price direction.
int TypDrugiego(int typ)
{
    // Kinds 0 and 1 are the sale change and sale promotion, 2 and 3 their purchase mirrors, so
    // applying the mapping twice returns the start: 1 gives 3 and 3 gives 1. Other kinds, such as
    // the cyclic 4 and 5, end up as 2.
    switch (typ) {
    case 0:
        return 2;
    case 1:
        return 3;
    case 2:
        return 0;
    case 3:
        return 1;
    default:
        return 2;
    }
}

bool CzySklep(TDmQORWDWykazy* wykazy)
{
    // Only whether a shop number was found matters here; the number itself is dropped.
    int numer = 0;
    return wykazy->PodajNumerSklepu(numer, false);
}
} // namespace FmQORFormularzHarmWpisu_Wartosci_detail

namespace wartosci = FmQORFormularzHarmWpisu_Wartosci_detail;

// The cast is unchecked, so Element must be non-null and really a TDmQORHarmWpis.
TDmQORHarmWpis& TFmQORFormularzHarmWpisu::PodajWpis() const
{
    return *static_cast<TDmQORHarmWpis*>(Element);
}

// When the edited entry is the sale one this dereferences DrugiWpis, which exists only after
// PrzygotujWpisy has run. The returned object changes role whenever CzyWpisSprzedazy does, so a
// reference must not be kept across that call.
TDmQORHarmWpis& TFmQORFormularzHarmWpisu::PodajWpisZakupu() const
{
    return CzyWpisSprzedazy ? *DrugiWpis : PodajWpis();
}

TDmQORHarmWpis& TFmQORFormularzHarmWpisu::PodajWpisSprzedazy() const
{
    return CzyWpisSprzedazy ? PodajWpis() : *DrugiWpis;
}

bool TFmQORFormularzHarmWpisu::CzyCykliczny()
{
    return TDmQORHarmWpis::CzyTypCykliczny(PodajWpis().PodajTyp());
}

bool TFmQORFormularzHarmWpisu::CzyPromocja()
{
    return TDmQORHarmWpis::CzyTypPromocji(PodajWpis().PodajTyp());
}

// The range is 0 for purchase prices, 1 for sale prices and 2 for both. A cyclic entry reports 1
// whatever ZakresCen holds, so ask here rather than read the field. Either pointer may be null.
int TFmQORFormularzHarmWpisu::PodajZakresCen(bool* zakup, bool* sprzedaz)
{
    const int zakres = CzyCykliczny() ? 1 : ZakresCen;
    if (zakup != nullptr)
        *zakup = zakres == 0 || zakres == 2;
    if (sprzedaz != nullptr)
        *sprzedaz = zakres == 1 || zakres == 2;
    return zakres;
}

// Finds or builds the partner, chooses which entry leads, copies the leader's header to the other
// one and then derives ZakresCen. Both ponownie and odswiez stop a new entry from being filled
// from its copy source; odswiez also refreshes the controls at the end.
void TFmQORFormularzHarmWpisu::PrzygotujWpisy(bool ponownie, bool odswiez)
{
    SprzedazRozpoczeta = false;
    ZakupRozpoczety = false;
    // The partner object is created once and later reset to a blank entry. During an import it is
    // left alone, as it may already hold unsaved data.
    if (!DrugiWpis) {
        DrugiWpis = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy);
    } else if (!TrwaImport) {
        DrugiWpis->Nowy();
    }
    TDmQORHarmWpis& wpis = PodajWpis();
    CzyWpisSprzedazy = true;
    bool para = false;
    // True when the partner hands its kind and header to the edited entry instead of receiving
    // them.
    bool drugiWzorem = false;
    if (!CzyCykliczny()) {
        if (!wpis.CzyNowy() && wpis.PodajDrugiHarmId() >= 0) {
            // An import or a paste keeps the partner as the window holds it, with its edits not saved yet and
            // the lines that arrived; one left unpaired when the window opened stays unpaired.
            const bool zachowaj = TrwaImport && (DrugiWpis->CzyNowy() ||
                                                 DrugiWpis->PodajId() == wpis.PodajDrugiHarmId());
            if (!zachowaj) {
                DrugiWpis->Wczytaj(wpis.PodajDrugiHarmId());
                // A pair holds only while both entries are active or both are deleted. Otherwise
                // the partner is blanked and the edited entry is treated as unpaired.
                if (DrugiWpis->CzyAktywny() != wpis.CzyAktywny())
                    DrugiWpis->Nowy();
            }
            if (!DrugiWpis->CzyNowy()) {
                para = true;
                // The lower id leads. With entry 12 and partner 11 the partner is the reference,
                // and opening 11 instead still makes 11 the reference.
                drugiWzorem = DrugiWpis->PodajId() < wpis.PodajId();
            }
        } else if (!ponownie && !odswiez && wpis.CzyNowy() && wpis.HarmIdDrugiegoZrodla >= 0) {
            // A new entry copied from one half of a pair gets a partner built from the other half.
            // The fields are copied one by one instead of loading the source into DrugiWpis, so
            // the partner does not take over the source's id.
            auto zrodlo = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy);
            zrodlo->Wczytaj(wpis.HarmIdDrugiegoZrodla);
            DrugiWpis->UstawDlaSklepow(zrodlo->CzyDlaSklepow());
            DrugiWpis->UstawBlokadyCen(zrodlo->CzyBlokadyCen());
            TMacSetOfIntegers sklepy;
            zrodlo->PodajSklepy(sklepy);
            DrugiWpis->UstawSklepy(sklepy);
            DrugiWpis->UstawWaznyOd(zrodlo->PodajWaznyOd());
            DrugiWpis->UstawWaznyDo(zrodlo->PodajWaznyDo());
            for (int i = 0; i < zrodlo->PodajIloscTowarow(); ++i) {
                const int towId = zrodlo->PodajTowId(i);
                DrugiWpis->DodajTowar(towId, -1);
                // A level for which the source has no price stays unset in the copy.
                for (int poziom : {1, 2, 4, 3}) {
                    Currency cena;
                    if (zrodlo->PodajCene(towId, poziom, cena))
                        DrugiWpis->UstawCene(towId, poziom, cena);
                }
            }
            // The kind is the mirror of the edited entry's, not the source's, so the two always
            // face opposite directions.
            DrugiWpis->UstawTyp(wartosci::TypDrugiego(wpis.PodajTyp()));
            para = true;
            drugiWzorem = true;
        }
        if (drugiWzorem) {
            // The edited entry takes the mirror of the partner's kind, and CzyWpisSprzedazy
            // follows. If the partner is 0, a sale change, the edited entry becomes 2 and is the
            // purchase side. A partner of another kind loses the lead.
            switch (DrugiWpis->PodajTyp()) {
            case 0:
                wpis.UstawTyp(2), CzyWpisSprzedazy = false;
                break;
            case 1:
                wpis.UstawTyp(3), CzyWpisSprzedazy = false;
                break;
            case 2:
                wpis.UstawTyp(0), CzyWpisSprzedazy = true;
                break;
            case 3:
                wpis.UstawTyp(1), CzyWpisSprzedazy = true;
                break;
            default:
                drugiWzorem = false;
            }
        }
        // Tested separately, not as an else, because the switch above may have just withdrawn the
        // partner's lead.
        if (!drugiWzorem) {
            const int typ = wpis.PodajTyp();
            DrugiWpis->UstawTyp(wartosci::TypDrugiego(typ));
            CzyWpisSprzedazy = !TDmQORHarmWpis::CzyTypZakupu(typ);
        }
        // The reference passes its header to the other entry while that one is not applied yet.
        TDmQORHarmWpis& wzor = drugiWzorem ? *DrugiWpis : wpis;
        TDmQORHarmWpis& cel = drugiWzorem ? wpis : *DrugiWpis;
        if (para || &cel == DrugiWpis.get()) {
            // The further the receiving entry has got, the less it takes over. In state 0,
            // planned, it gets the shops, the locks and the name; in state 1, running, still the
            // name; in state 2, finished, nothing. Dates go only to a new entry, because a saved
            // one may have a period of its own.
            if (cel.PodajStan() == 0) {
                cel.UstawDlaSklepow(wzor.CzyDlaSklepow());
                if (cel.CzyNowy())
                    cel.UstawWaznyOd(wzor.PodajWaznyOd());
                cel.UstawBlokadyCen(wzor.CzyBlokadyCen());
                TMacSetOfIntegers sklepy;
                wzor.PodajSklepy(sklepy);
                cel.UstawSklepy(sklepy);
            }
            if (cel.PodajStan() != 2) {
                if (cel.CzyNowy())
                    cel.UstawWaznyDo(wzor.PodajWaznyDo());
                cel.UstawNazwe(wzor.PodajNazwe());
            }
        }
        // Notes which side has a saved start in the past. These flags later freeze the box that
        // ties the two periods together. A new entry does not count as begun, even with an earlier
        // start date.
        const TDateTime teraz = TDateTime::FromQDateTime(Zegar());
        if (!wpis.CzyNowy() && wpis.PodajWaznyOd() < teraz)
            (CzyWpisSprzedazy ? SprzedazRozpoczeta : ZakupRozpoczety) = true;
        if (!DrugiWpis->CzyNowy() && DrugiWpis->PodajWaznyOd() < teraz)
            (CzyWpisSprzedazy ? ZakupRozpoczety : SprzedazRozpoczeta) = true;
    }
    UporzadkujTowary();
    if (CzyCykliczny()) {
        ZakresCen = 1;
    } else {
        bool zakup = false, sprzedaz = false;
        // Marks an entry's direction as in use. During an import a direction counts only if its
        // ImportCen flag is set.
        auto zgloszenie = [&](TDmQORHarmWpis& w) {
            const bool zakupu = TDmQORHarmWpis::CzyTypZakupu(w.PodajTyp());
            if (TrwaImport && !(zakupu ? ImportCenZakupu : ImportCenSprzedazy))
                return;
            (zakupu ? zakup : sprzedaz) = true;
        };
        // A new entry with a partner is not counted outright; it joins only if the loop below
        // finds a price for it. A lone new entry does count, so a blank sale entry opens with
        // range 1.
        if (!para || !wpis.CzyNowy())
            zgloszenie(wpis);
        if (para)
            zgloszenie(*DrugiWpis);
        TDmQORHarmWpis& wZakupu = PodajWpisZakupu();
        TDmQORHarmWpis& wSprzedazy = PodajWpisSprzedazy();
        // Prices found on either side can widen the range, and the search ends once both
        // directions are known. A purchase price is looked for at level 1 only, a sale price at
        // four levels.
        for (int i = 0; i < KolejnoscTowarow->PodajLiczbe() && !(zakup && sprzedaz); ++i) {
            const int towId = KolejnoscTowarow->PodajTowId(i);
            Currency c;
            if (wZakupu.PodajCene(towId, 1, c))
                zakup = true;
            for (const int poziom : {1, 2, 4, 3})
                if (wSprzedazy.PodajCene(towId, poziom, c))
                    sprzedaz = true;
        }
        // If neither direction was found, the range falls back to 1, sale prices.
        ZakresCen = zakup && sprzedaz ? 2 : zakup ? 0 : 1;
    }
    if (odswiez)
        DostosujWszystkieKontrolki();
}

// Answers whether this user at this site may touch the entry, regardless of how far it has
// progressed. The refusals run first, and only then does the user's permission decide. A shop
// cannot change an entry that carries a central id.
bool TFmQORFormularzHarmWpisu::CzyMoznaZmieniacWpis()
{
    TDmQORHarmWpis& wpis = PodajWpis();
    if (wartosci::CzySklep(Wykazy) && wpis.PodajCentrHarmId() >= 0)
        return false;
    if (Wykazy->CzyCentralneCenniki()) {
        // Under central price lists, non-blank text in parameter 484 blocks editing; a missing or
        // blank parameter does not.
        const TMCfgParam* p = Wykazy->PodajParametr(484, false);
        if (p != nullptr && !p->GetAsString().trimmed().isEmpty())
            return false;
    }
    TMacSetOfIntegers opiekuna;
    // The user's shop set limits editing only when the call returns true and the entry is meant
    // for shops. Each shop of the entry must then belong to it: with a set of 3 and 5, an entry
    // for 3 and 7 is refused, while one with no shops passes.
    if (Wykazy->PodajSklepyOpiekuna(&opiekuna) && wpis.CzyDlaSklepow()) {
        TMacSetOfIntegers sklepy;
        wpis.PodajSklepy(sklepy);
        for (const int s : sklepy.Values())
            if (!opiekuna.Contains(s))
                return false;
    }
    return Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(65);
}

// The first period row belongs to the sale entry in range 1 and to the purchase entry otherwise,
// so that entry's state decides. State 2, finished, closes it.
bool TFmQORFormularzHarmWpisu::CzyMoznaZmieniacOkres()
{
    TDmQORHarmWpis& pokazany = PodajZakresCen() == 1 ? PodajWpisSprzedazy() : PodajWpisZakupu();
    return CzyMoznaZmieniacWpis() && pokazany.PodajStan() != 2;
}

// A separate sale period exists only in range 2. While CbOkresCenSp is ticked the period follows
// the purchase one and cannot be edited alone; zPolem set to true leaves the box out of the
// question.
bool TFmQORFormularzHarmWpisu::CzyMoznaZmieniacOkresSp(bool zPolem)
{
    return CzyMoznaZmieniacWpis() && PodajZakresCen() == 2 && PodajWpisSprzedazy().PodajStan() != 2 &&
           (zPolem || !CbOkresCenSp->isChecked());
}

// Saving stays possible while either period can still change. In range 2 a finished purchase entry
// beside a planned sale entry can therefore still be saved.
bool TFmQORFormularzHarmWpisu::CzyMoznaZapisac()
{
    return CzyMoznaZmieniacOkres() || CzyMoznaZmieniacOkresSp(true);
}

// Stricter than the period checks: both entries must still be in state 0, unless the edited one is
// cyclic. A running promotion, state 1, can thus have its end moved but not its name changed.
bool TFmQORFormularzHarmWpisu::CzyMoznaZmieniacDane()
{
    return CzyMoznaZapisac() &&
           (CzyCykliczny() || (PodajWpis().PodajStan() == 0 && DrugiWpis->PodajStan() == 0));
}

// The list is created on first use and then shared, so its filter and kind are set again on each
// call. The caller still has to load it.
TDmQORListaKontrahentow& TFmQORFormularzHarmWpisu::PodajListeSklepow()
{
    if (!ListaKontrahentow)
        ListaKontrahentow = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, true, Wykazy);
    ListaKontrahentow->FiltrAktywnosci = 0;
    ListaKontrahentow->UstawRodzajListy(6);
    return *ListaKontrahentow;
}

// Chooses the Polish plural form. One shop has its own form; 2 to 4 and numbers ending in those
// digits take another, except the teens. So 3 and 23 give "wybrane", while 5, 13, 21 and 112 give
// "wybranych".
QString TFmQORFormularzHarmWpisu::TekstSklepow(int ilosc)
{
    if (ilosc == 1)
        return wartosci::Tekst(u"Wybrany"_s, u" wybrany: "_s);
    const bool nastki = ilosc % 100 >= 10 && ilosc % 100 <= 19;
    if (nastki || ilosc % 10 < 2 || ilosc % 10 > 4)
        return wartosci::Tekst(u"Wybranych"_s, u" wybranych: "_s);
    return wartosci::Tekst(u"Wybrane"_s, u" wybrane: "_s);
}

void TFmQORFormularzHarmWpisu::DostosujZakres()
{
    // Ticking the boxes from code can lead back into AkceptujKontrolke, which would take it for
    // the user's choice and alter ZakresCen. The flag blocks that, and the local struct clears it
    // on return as well as on an exception.
    TrwaUstawianieZakresu = true;
    struct TKoniec {
        bool& Flaga;
        ~TKoniec() { Flaga = false; }
    } koniec{TrwaUstawianieZakresu};
    const int zakres = PodajZakresCen();
    const bool dane = CzyMoznaZmieniacDane();
    CbZakupu->setChecked(zakres != 1);
    CbSprzedazy->setChecked(zakres != 0);
    // The last direction left cannot be unticked, so the range never becomes empty. In range 0 the
    // purchase box is disabled, while the sale box stays available to widen the range to 2.
    CbZakupu->setEnabled(dane && !CzyCykliczny() && zakres != 0);
    CbSprzedazy->setEnabled(dane && !CzyCykliczny() && zakres != 1);
    for (auto [pudelko, etykieta, szerokosc] :
         {std::tuple{CbZakupu, LblZakupu, 81}, std::tuple{CbSprzedazy, LblSprzedazy, 105}}) {
        // A ticked but disabled box is narrowed to 16 pixels and a separate label stands in for
        // its text.
        const bool zwezone = pudelko->isChecked() && !pudelko->isEnabled();
        pudelko->setFixedWidth(zwezone ? 16 : szerokosc);
        etykieta->setVisible(zwezone);
    }
    TDmQORHarmWpis& sprzedaz = PodajWpisSprzedazy();
    const bool wzorzec = sprzedaz.PodajHarmIdCyklicznego() >= 0;
    if (wzorzec) {
        // The template is loaded into a temporary entry just to read its name.
        auto wz = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy);
        wz->Wczytaj(sprzedaz.PodajHarmIdCyklicznego());
        EdWzorzecCykliczny->setText(wz->PodajNazwe());
    }
    for (QWidget* w : {static_cast<QWidget*>(LblWzorzecCykliczny), static_cast<QWidget*>(EdWzorzecCykliczny),
                       static_cast<QWidget*>(SbWzorzecCykliczny)})
        w->setVisible(wzorzec);
    if (zakres == 2) {
        // The tie between the periods is not stored but derived: the box is ticked when both start
        // and end agree. It is frozen once either side has begun.
        CbOkresCenSp->setChecked(PodajWpis().PodajWaznyOd() == DrugiWpis->PodajWaznyOd() &&
                                 PodajWpis().PodajWaznyDo() == DrugiWpis->PodajWaznyDo());
        CbOkresCenSp->setEnabled(!SprzedazRozpoczeta && !ZakupRozpoczety && dane);
    }
    // The lock row sits below the period rows; the shops and the pattern follow it.
    const int wierszBlokad = zakres == 2 ? 120 : 96;
    // Each extra row adds 24 pixels. In range 2, with the modem label on its own row and a
    // template shown, the locks sit at 120, the shops at 168 and the template at 192, and the
    // height is 177 + 24 + 24 = 225.
    int wysokosc = zakres == 2 ? 177 : 153;
    LblZakladaBlokady->move(LblZakladaBlokady->x(), wierszBlokad + 3);
    CbZakladaBlokady->move(CbZakladaBlokady->x(), wierszBlokad);
    LblNarzucany->move(LblNarzucany->x(), wierszBlokad + 3);
    CbNarzucany->move(CbNarzucany->x(), wierszBlokad);
    int wierszSklepow = wierszBlokad + 24;
    const int typ = PodajWpis().PodajTyp();
    // Follows the conditions under which DostosujBlokady shows the lock box, so change the two
    // together. The modem label shares that row and moves one row down when the box takes it.
    const bool rzadBlokad = (typ == 0 || typ == 2 || typ == 4) &&
                            ((Wykazy->CzyCentrala(false) && PodajWpis().CzyDlaSklepow()) ||
                             (wartosci::CzySklep(Wykazy) && PodajWpis().PodajCentrHarmId() >= 0));
    LblNaModemach->move(LblNaModemach->x(), wierszBlokad + 3);
    if (Wykazy->CentralaNaModemach && !CzyCykliczny() && rzadBlokad) {
        LblNaModemach->move(LblNaModemach->x(), wierszBlokad + 27);
        wierszSklepow += 24;
        wysokosc += 24;
    }
    LblSklepy->move(LblSklepy->x(), wierszSklepow + 4);
    EdSklepy->move(EdSklepy->x(), wierszSklepow);
    SbSklepy->move(SbSklepy->x(), wierszSklepow);
    SbGrupaSklepow->move(SbGrupaSklepow->x(), wierszSklepow);
    LblWzorzecCykliczny->move(LblWzorzecCykliczny->x(), wierszSklepow + 27);
    EdWzorzecCykliczny->move(EdWzorzecCykliczny->x(), wierszSklepow + 24);
    SbWzorzecCykliczny->move(SbWzorzecCykliczny->x(), wierszSklepow + 24);
    if (wzorzec)
        wysokosc += 24;
    PanOgolne->setFixedHeight(wysokosc);
    GrCeny->Repaint();
    UstawStanKontrolek();
    DostosujOkresy();
}

// The lock choice applies to price changes, not promotions. At the head office it shows for
// entries meant for shops and can be edited; at a shop it shows read-only for central entries.
void TFmQORFormularzHarmWpisu::DostosujBlokady()
{
    TDmQORHarmWpis& wpis = PodajWpis();
    // A new entry takes its default from parameter 489 once, and a missing parameter means no
    // locks. Without UstawionoBlokady each refresh would overwrite what the user chose. Both
    // entries get the value so that the pair stays equal.
    if (wpis.CzyNowy() && !UstawionoBlokady) {
        const TMCfgParam* p = Wykazy->PodajParametr(489, false);
        const bool blokady = p != nullptr && p->GetAsInteger() != 0;
        wpis.UstawBlokadyCen(blokady);
        DrugiWpis->UstawBlokadyCen(blokady);
        UstawionoBlokady = true;
    }
    CbZakladaBlokady->setCurrentIndex(wpis.CzyBlokadyCen() ? 1 : 0);
    bool widoczny = false, dostepny = false;
    if (!CzyPromocja() && wpis.PodajTyp() != 5) {
        if (Wykazy->CzyCentrala(false)) {
            widoczny = wpis.CzyDlaSklepow();
            dostepny = widoczny && CzyMoznaZmieniacDane();
        } else if (wartosci::CzySklep(Wykazy)) {
            widoczny = wpis.PodajCentrHarmId() >= 0;
        }
    }
    CbZakladaBlokady->setVisible(widoczny);
    CbZakladaBlokady->setEnabled(dostepny);
    LblZakladaBlokady->setVisible(widoczny);
}

void TFmQORFormularzHarmWpisu::DostosujSklepy()
{
    TDmQORHarmWpis& wpis = PodajWpis();
    const bool centrala = Wykazy->CzyCentrala(false);
    const bool naModemach = Wykazy->CentralaNaModemach;
    LblNaModemach->setVisible(naModemach && !CzyCykliczny());
    const bool widoczne = (centrala && wpis.CzyDlaSklepow()) || naModemach;
    EdSklepy->setVisible(widoczne);
    LblSklepy->setVisible(widoczne);
    SbSklepy->setVisible(widoczne);
    SbGrupaSklepow->setVisible(widoczne && naModemach);
    SbGrupaSklepow->setEnabled(naModemach && CzyMoznaZmieniacDane());
    // The shop field reaches up to the group button when that one is in use, otherwise up to the
    // shop button, but is at least 40 pixels wide.
    const int prawa = naModemach ? SbGrupaSklepow->x() : SbSklepy->x();
    EdSklepy->setFixedWidth(std::max(40, prawa - EdSklepy->x()));
    QPalette p = EdSklepy->palette();
    p.setColor(QPalette::Text, CzyMoznaZmieniacDane() ? palette().color(QPalette::WindowText)
                                                      : palette().color(QPalette::Disabled, QPalette::Text));
    EdSklepy->setPalette(p);
    TMacSetOfIntegers sklepy;
    wpis.PodajSklepy(sklepy);
    if (!widoczne || sklepy.GetIsEmpty()) {
        EdSklepy->setText(wartosci::Tekst(u"BrakSklepow"_s, u"<nie wybrano ani jednego sklepu>"_s));
        return;
    }
    // A shop closed or deleted since it was chosen is still named.
    TDmQORListaKontrahentow& lista = PodajListeSklepow();
    // Has to follow PodajListeSklepow, which resets the filter to 0, and precede the load that
    // uses it.
    lista.FiltrAktywnosci = 2;
    lista.Wczytaj();
    QString tekst = QString::number(sklepy.GetCount()) + TekstSklepow(sklepy.GetCount());
    bool pierwszy = true;
    for (const int s : sklepy.Values()) {
        // The length is tested before a name is added, so the text can pass 512 characters by one
        // name. The count in front still covers the whole selection.
        if (tekst.size() > 512) {
            tekst += u"..."_s;
            break;
        }
        if (!pierwszy)
            tekst += u", "_s;
        pierwszy = false;
        // A shop the list cannot find keeps its place as question marks.
        QString nazwa = u"???"_s;
        if (lista.ZnajdzElement(s, -1))
            lista.PodajOpisElementu(nazwa);
        tekst += nazwa;
    }
    EdSklepy->setText(tekst);
}

// Cyclic kinds are recognised first and ignore the state. For the rest, the more advanced entry of
// the pair decides: states 0 and 2 together show as finished.
void TFmQORFormularzHarmWpisu::DostosujStatus()
{
    const int typ = PodajWpis().PodajTyp();
    const int stanA = PodajWpis().PodajStan(), stanB = DrugiWpis->PodajStan();
    const QColor niebieski(160, 216, 247), czerwony(255, 191, 175), zolty(255, 255, 191),
        zielony(191, 255, 159);
    QColor kolor;
    QString tekst;
    if (typ == 4) {
        kolor = niebieski, tekst = wartosci::Tekst(u"CyklZmiana"_s, u"cykliczna zmiana cen"_s);
    } else if (typ == 5) {
        kolor = niebieski, tekst = wartosci::Tekst(u"CyklPromocja"_s, u"cykliczna promocja"_s);
    } else if (stanA == 2 || stanB == 2) {
        kolor = czerwony;
        tekst = CzyPromocja() ? wartosci::Tekst(u"PromZakonczona"_s, u"promocja zakończona"_s)
                              : wartosci::Tekst(u"ZmianaUwzgl"_s, u"jednorazowa zmiana cen uwzględniona"_s);
    } else if (stanA == 1 || stanB == 1) {
        kolor = zolty, tekst = wartosci::Tekst(u"PromTrwa"_s, u"promocja trwa"_s);
    } else {
        kolor = zielony;
        tekst = CzyPromocja() ? wartosci::Tekst(u"PlanPromocja"_s, u"planowana promocja"_s)
                              : wartosci::Tekst(u"PlanZmiana"_s, u"planowana jednorazowa zmiana cen"_s);
    }
    KolorStatusu = kolor;
    QPalette p = PanStatus->palette();
    p.setColor(QPalette::Window, kolor);
    PanStatus->setPalette(p);
    PanStatus->setText(tekst);
}

// Writes entry state into one control, though some controls stand for a group: either range box
// lays out the whole panel, and EdNazwa also brings the status bar up to date. The base class is
// called last in each case.
void TFmQORFormularzHarmWpisu::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORHarmWpis& wpis = PodajWpis();
    const bool dane = CzyMoznaZmieniacDane();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(wpis.PodajNazwe());
        EdNazwa->setEnabled(dane);
    } else if (kontrolka == CbTyp) {
        const int typ = wpis.PodajTyp();
        // The box offers only change or promotion, so kinds 1, 3 and 5 share index 1. Direction
        // and repetition are not shown here, and AkceptujKontrolke restores them from the entry
        // when it reads the index back.
        CbTyp->setCurrentIndex(typ == 1 || typ == 3 || typ == 5 ? 1 : 0);
        CbTyp->setEnabled(dane);
    } else if (kontrolka == CbNarzucany) {
        CbNarzucany->setCurrentIndex(wpis.CzyDlaSklepow() ? 1 : 0);
        CbNarzucany->setEnabled(dane);
        CbNarzucany->setVisible(Wykazy->CzyCentrala(false));
        // Unlike isVisible, isVisibleTo gives the right answer even while the window itself is not
        // shown yet.
        LblNarzucany->setVisible(CbNarzucany->isVisibleTo(PanOgolne));
    } else if (kontrolka == CbZakupu || kontrolka == CbSprzedazy) {
        DostosujZakres();
    } else if (kontrolka == CbZakladaBlokady) {
        DostosujBlokady();
    } else if (kontrolka == EdSklepy) {
        DostosujSklepy();
    } else if (kontrolka == GrCeny) {
        UstawLiczbeWierszy();
    } else if (kontrolka == GrHarm) {
        if (CzyCykliczny()) {
            const bool zmiana = PodajWpisSprzedazy().PodajTyp() == 4;
            if (TMSection* od = HdHarm->GetSections().Find(u"Od"_s))
                od->SetTitle(
                    zmiana ? wartosci::Tekst(u"TFmQORFoDostosujSOdTitle"_s, u"Czas ustawienia cen"_s)
                           : wartosci::Tekst(u"TFmQORFoDostosujSOdTitle_00001"_s, u"Początek promocji"_s));
            if (TMSection* d = HdHarm->GetSections().Find(u"Do"_s)) {
                d->SetTitle(wartosci::Tekst(u"TFmQORFoDostosujSDoTitle"_s, u"Koniec promocji"_s));
                // A cyclic price change, kind 4, has no end, so only a promotion shows this
                // column.
                d->SetVisible(!zmiana);
            }
            GrHarm->SetRowCount(PodajWpisSprzedazy().PodajIloscCykli());
            GrHarm->Repaint();
        }
        UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(TSHarmonogram), CzyCykliczny());
    } else {
        // What remains are the period fields. The date and its two time editors belong to one
        // moment, so a request for one of them redraws that whole moment.
        for (const bool poczatek : {true, false})
            for (const bool sprzedaz : {false, true})
                if (kontrolka == Data(poczatek, sprzedaz) || kontrolka == Edytor(poczatek, sprzedaz, false) ||
                    kontrolka == Edytor(poczatek, sprzedaz, true))
                    DostosujOkres(poczatek, sprzedaz);
    }
    if (kontrolka == EdNazwa)
        DostosujStatus();
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

// Refreshing a control in the middle of this pass could overwrite input in a control not read yet.
// The flag turns off the pokaz helper in AkceptujKontrolke and makes it ignore the range boxes.
void TFmQORFormularzHarmWpisu::AkceptujWszystkieKontrolki()
{
    TrwaAkceptacjaWszystkich = true;
    struct TKoniec {
        bool& Flaga;
        ~TKoniec() { Flaga = false; }
    } koniec{TrwaAkceptacjaWszystkich};
    TFmQORFormularzElementu::AkceptujWszystkieKontrolki();
}

// Carries one control's value into the entries. Header values go to both halves so that they stay
// equal, and each branch checks the right to edit before it writes.
void TFmQORFormularzHarmWpisu::AkceptujKontrolke(QWidget* kontrolka)
{
    const bool dane = CzyMoznaZmieniacDane();
    const bool centrala = Wykazy->CzyCentrala(false);
    auto pokaz = [this](std::initializer_list<QWidget*> kontrolki) {
        if (TrwaAkceptacjaWszystkich)
            return;
        for (QWidget* k : kontrolki)
            DostosujKontrolke(k);
    };
    if ((kontrolka == CbZakupu || kontrolka == CbSprzedazy) && !TrwaAkceptacjaWszystkich && dane &&
        !CzyCykliczny() && !TrwaUstawianieZakresu) {
        // From range 2, unticking a box leaves the other direction; from 0 or 1, ticking the
        // missing one gives 2. Unticking the only direction matches no case, and DostosujZakres
        // then ticks it again.
        const int zakres = PodajZakresCen();
        if (zakres == 2 && !CbZakupu->isChecked())
            ZakresCen = 1;
        else if (zakres == 2 && !CbSprzedazy->isChecked())
            ZakresCen = 0;
        else if (zakres == 1 && CbZakupu->isChecked())
            ZakresCen = 2;
        else if (zakres == 0 && CbSprzedazy->isChecked())
            ZakresCen = 2;
        DostosujZakres();
    } else if (kontrolka == EdNazwa && dane) {
        PodajWpisZakupu().UstawNazwe(EdNazwa->text());
        // The name is read back from the purchase entry, so both halves hold the text as that
        // entry stored it.
        PodajWpisSprzedazy().UstawNazwe(PodajWpisZakupu().PodajNazwe());
    } else if (kontrolka == CbTyp && dane) {
        if (CzyCykliczny()) {
            // An index other than 0 or 1, such as -1 when nothing is selected, keeps the present
            // kind.
            const int typ = CbTyp->currentIndex() == 0   ? 4
                            : CbTyp->currentIndex() == 1 ? 5
                                                         : PodajWpisSprzedazy().PodajTyp();
            if (typ != PodajWpisSprzedazy().PodajTyp()) {
                PodajWpisSprzedazy().UstawTyp(typ);
                pokaz({GrHarm});
            }
        } else {
            const bool promocja = CbTyp->currentIndex() == 1;
            // Both halves change together so that they remain mirror kinds: 3 with 1 for a
            // promotion, 2 with 0 for a change.
            PodajWpisZakupu().UstawTyp(promocja ? 3 : 2);
            PodajWpisSprzedazy().UstawTyp(promocja ? 1 : 0);
        }
        if (!TrwaAkceptacjaWszystkich)
            DostosujStatus();
        pokaz({DtpDoDaty, MEdDoGodz, MEdDoMin, CbZakladaBlokady, DtpDoDatySp, MEdDoGodzSp, MEdDoMinSp});
    } else if (kontrolka == CbNarzucany && dane && centrala) {
        const bool n = CbNarzucany->currentIndex() == 1;
        PodajWpis().UstawDlaSklepow(n);
        DrugiWpis->UstawDlaSklepow(n);
        pokaz({EdSklepy, CbZakladaBlokady});
    } else if (kontrolka == CbZakladaBlokady && dane && centrala && PodajWpis().CzyDlaSklepow() &&
               !CzyPromocja() && PodajWpis().PodajTyp() != 5) {
        // The conditions match those under which DostosujBlokady enables the box, so the index of
        // a hidden or disabled box does not reach the entries.
        const bool b = CbZakladaBlokady->currentIndex() == 1;
        PodajWpis().UstawBlokadyCen(b);
        DrugiWpis->UstawBlokadyCen(b);
    } else if (kontrolka == CbOkresCenSp) {
        if (PodajZakresCen() == 2 && !SprzedazRozpoczeta && !ZakupRozpoczety && dane) {
            // Ticking copies the purchase period over the sale one. Unticking changes no dates; it
            // only lets CzyMoznaZmieniacOkresSp(false) succeed, so that the sale end can be edited
            // by itself.
            if (CbOkresCenSp->isChecked()) {
                PodajWpisSprzedazy().UstawWaznyDo(PodajWpisZakupu().PodajWaznyDo());
                PodajWpisSprzedazy().UstawWaznyOd(PodajWpisZakupu().PodajWaznyOd());
            }
            DostosujOkres(true, true);
            DostosujOkres(false, true);
        }
    } else {
        for (const bool poczatek : {true, false})
            for (const bool sprzedaz : {false, true}) {
                // A start can move only while the other data can, but an end stays open until its
                // entry is finished.
                const bool mozna = poczatek   ? dane
                                   : sprzedaz ? CzyMoznaZmieniacOkresSp(false)
                                              : CzyMoznaZmieniacOkres();
                if (!mozna)
                    continue;
                // Hidden fields are skipped, so a leftover value in them does not alter the
                // period.
                if (kontrolka == Data(poczatek, sprzedaz) && kontrolka->isVisibleTo(PanOgolne)) {
                    const QDate d = Data(poczatek, sprzedaz)->date();
                    UstawOkres(poczatek, sprzedaz, 0, &d, QString(), false, false);
                } else if (kontrolka == Edytor(poczatek, sprzedaz, false) &&
                           kontrolka->isVisibleTo(PanOgolne)) {
                    UstawOkres(poczatek, sprzedaz, 0, nullptr, Edytor(poczatek, sprzedaz, false)->text(),
                               false, true);
                } else if (kontrolka == Edytor(poczatek, sprzedaz, true) &&
                           kontrolka->isVisibleTo(PanOgolne)) {
                    UstawOkres(poczatek, sprzedaz, 0, nullptr, Edytor(poczatek, sprzedaz, true)->text(), true,
                               false);
                }
            }
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

// Builds the window title from both halves. The deleted wording needs both to be inactive, whereas
// at a shop one central half is enough for the central wording.
void TFmQORFormularzHarmWpisu::DostosujFormularz()
{
    TDmQORHarmWpis& zakup = PodajWpisZakupu();
    TDmQORHarmWpis& sprzedaz = PodajWpisSprzedazy();
    QString tytul;
    if (zakup.CzyNowy() && sprzedaz.CzyNowy()) {
        tytul = wartosci::Tekst(u"NowyWpis"_s, u"Nowy wpis harmonogramu"_s);
    } else {
        const bool aktywny = zakup.CzyAktywny() || sprzedaz.CzyAktywny();
        if (wartosci::CzySklep(Wykazy) && (zakup.PodajCentrHarmId() >= 0 || sprzedaz.PodajCentrHarmId() >= 0))
            tytul = aktywny
                        ? wartosci::Tekst(u"CentrWpis"_s, u"Centralny wpis harmonogramu ["_s)
                        : wartosci::Tekst(u"UsunCentrWpis"_s, u"Usunięty centralny wpis harmonogramu ["_s);
        else
            tytul = aktywny ? wartosci::Tekst(u"Wpis"_s, u"Wpis harmonogramu ["_s)
                            : wartosci::Tekst(u"UsunWpis"_s, u"Usunięty wpis harmonogramu ["_s);
        // The purchase id comes first and a dash marks an unsaved half, so a new purchase entry
        // beside sale entry 15 reads "[- / 15]".
        auto id = [](TDmQORHarmWpis& w) { return w.CzyNowy() ? u"-"_s : QString::number(w.PodajId()); };
        tytul += id(zakup) + u" / "_s + id(sprzedaz) + u"]"_s;
    }
    if (!ZaznaczoneTowary->GetIsEmpty())
        tytul += wartosci::Tekst(u"Zaznaczono"_s, u", zaznaczono towarów: "_s) +
                 QString::number(ZaznaczoneTowary->GetCount());
    setWindowTitle(tytul);
}

// The pair is rebuilt after the base class has reloaded, because pairing reads the edited entry.
// Passing ponownie keeps a new entry from being filled from its copy source again.
void TFmQORFormularzHarmWpisu::WczytajPonownie()
{
    TFmQORFormularzElementu::WczytajPonownie();
    PrzygotujWpisy(true, false);
    UkryjKolumny();
}
