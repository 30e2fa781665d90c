#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "pricing/BlokadaTowaru.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QKeyEvent>
#include <exception>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Ceny_detail
{

// The price columns a user types into: the entry whose line they write (purchase or sale) and its level.
struct TKolumnaCeny {
    const char* Nazwa;
    bool Zakupu;
    int Poziom;
};
constexpr TKolumnaCeny KolumnyCen[] = {{"CenaZak", true, 1},
                                       {"CenaDet", false, 1},
                                       {"CenaHurt", false, 2},
                                       {"CenaNoc", false, 3},
                                       {"CenaDod", false, 4}};

const TKolumnaCeny* KolumnaCeny(const QString& nazwa)
{
    for (const TKolumnaCeny& k : KolumnyCen)
        if (nazwa == QLatin1String(k.Nazwa))
            return &k;
    return nullptr;
}

} // namespace FmQORFormularzHarmWpisu_Ceny_detail

namespace fce = FmQORFormularzHarmWpisu_Ceny_detail;

QString TFmQORFormularzHarmWpisu::TekstKolumny(const QString& kolumna, int towId, bool doWyswietlenia)
{
    const TBlokadaTowaru blokada(Wykazy, towId);
    const TQORBuforTowarow::TTowar* t = blokada.Towar();
    if (t == nullptr)
        return {};
    bool zakup = false, sprzedaz = false;
    PodajZakresCen(&zakup, &sprzedaz);
    const int stawka = t->Stawka;
    auto sp = [&](Currency netto) {
        return CenySpBrutto ? FormatujCeneBrutto(stawka, doWyswietlenia, netto) : FormatujCene(true, netto);
    };
    if (kolumna == u"Nazwa"_s)
        return t->Nazwa.trimmed();
    if (kolumna == u"Kod"_s)
        return t->Kod.trimmed();
    if (kolumna == u"CKU"_s)
        return t->CKU.trimmed();
    if (kolumna == u"Stawka"_s)
        return FormatujStawkeVat(stawka, true);
    if (kolumna == u"AktZak"_s)
        return BezCenZakupu ? QString() : FormatujCene(true, Currency::FromDouble(t->Ceny[0]));
    if (kolumna == u"AktDet"_s)
        return sp(Currency::FromDouble(t->Ceny[1]));
    if (const fce::TKolumnaCeny* k = fce::KolumnaCeny(kolumna)) {
        Currency cena;
        if (k->Zakupu) {
            if (!zakup || BezCenZakupu || !PodajWpisZakupu().PodajCene(towId, 1, cena))
                return {};
            return FormatujCene(true, cena);
        }
        if (!sprzedaz || !PodajWpisSprzedazy().PodajCene(towId, k->Poziom, cena))
            return {};
        return sp(cena);
    }
    return {};
}

bool TFmQORFormularzHarmWpisu::CzyKolumnaEdytowalna(int kolumna)
{
    const TMSection* s = HdCeny->GetSections().GetItem(kolumna);
    const fce::TKolumnaCeny* k = s != nullptr ? fce::KolumnaCeny(s->GetName().trimmed()) : nullptr;
    // The marks take the first place; a price moved in front of the goods' own columns is not typed into.
    if (k == nullptr || HdCeny->GetVisiblePosition(kolumna) < 2 || !CzyMoznaZmieniacDane())
        return false;
    bool zakup = false, sprzedaz = false;
    PodajZakresCen(&zakup, &sprzedaz);
    return k->Zakupu ? zakup && !BezCenZakupu : sprzedaz;
}

void TFmQORFormularzHarmWpisu::GrCenyGetEditText(int kolumna, int wiersz, QString& tekst)
{
    tekst.clear();
    const int towId = KolejnoscTowarow->PodajTowId(wiersz);
    if (const TMSection* s = HdCeny->GetSections().GetItem(kolumna); s != nullptr && towId >= 0)
        tekst = TekstKolumny(s->GetName().trimmed(), towId, false);
}

void TFmQORFormularzHarmWpisu::GrCenyAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    const int towId = KolejnoscTowarow->PodajTowId(wiersz);
    if (towId < 0 || !CzyKolumnaEdytowalna(kolumna))
        return;
    const fce::TKolumnaCeny& k =
        *fce::KolumnaCeny(HdCeny->GetSections().GetItem(kolumna)->GetName().trimmed());
    TDmQORHarmWpis& wpis = k.Zakupu ? PodajWpisZakupu() : PodajWpisSprzedazy();
    const QString t = tekst.trimmed();
    if (t.isEmpty()) {
        // A cleared price takes the goods' whole line of that direction with it.
        TMacSetOfIntegers towar;
        towar.Add(towId);
        wpis.UsunTowary(towar);
        GrCeny->Repaint();
        return;
    }
    int stawka = 0;
    {
        const TBlokadaTowaru blokada(Wykazy, towId);
        if (blokada.Towar() != nullptr)
            stawka = blokada.Towar()->Stawka;
    }
    const bool brutto = k.Zakupu ? CenyZakBrutto : CenySpBrutto;
    // A text that is no price raises before the entry changes.
    const Currency cena = brutto ? ZamienTekstBruttoNaCeneNetto(t, stawka) : ZamienTekstNaCene(t);
    wpis.DodajTowar(towId, -1);
    wpis.UstawCene(towId, k.Poziom, cena);
    GrCeny->Repaint();
}

void TFmQORFormularzHarmWpisu::OznaczTowary(int zmiana, bool wszystkie)
{
    TMacSetOfIntegers wszystkieTowary;
    KolejnoscTowarow->PodajTowary(wszystkieTowary);
    if (wszystkie || zmiana == 0) {
        TMacSetOfIntegers nowe;
        for (int t : wszystkieTowary.Values())
            if (zmiana > 0 || (zmiana == 0 && !ZaznaczoneTowary->Contains(t)))
                nowe.Add(t);
        ZaznaczoneTowary->CopySet(nowe);
    } else {
        const int wiersz = GrCeny->GetRow();
        const int towId = KolejnoscTowarow->PodajTowId(wiersz);
        if (towId < 0)
            return;
        if (zmiana > 0)
            ZaznaczoneTowary->Add(towId);
        else
            ZaznaczoneTowary->Remove(towId);
        if (wiersz + 1 < GrCeny->GetRowCount())
            GrCeny->SetRow(wiersz + 1);
    }
    GrCeny->Repaint();
    UstawStanKontrolek();
    DostosujFormularz();
}

void TFmQORFormularzHarmWpisu::GrCenyKeyDown(QKeyEvent* klawisz, bool& obsluzony)
{
    if (GrCeny->GetEditing() || !(klawisz->modifiers() & Qt::KeypadModifier))
        return;
    const int k = klawisz->key();
    if (k != Qt::Key_Plus && k != Qt::Key_Minus && k != Qt::Key_Asterisk)
        return;
    // Keypad keys never start editing a cell.
    obsluzony = true;
    if (klawisz->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return;
    const bool shift = (klawisz->modifiers() & Qt::ShiftModifier) != 0;
    if (k == Qt::Key_Asterisk) {
        if (!shift)
            OznaczTowary(0, true);
        return;
    }
    OznaczTowary(k == Qt::Key_Plus ? 1 : -1, shift);
}

void TFmQORFormularzHarmWpisu::PodlaczSiatkeCen()
{
    GrCeny->OnGetEditText = [this](int k, int w, QString& t) { GrCenyGetEditText(k, w, t); };
    GrCeny->OnGetEditStyle = [this](int k, int w) {
        if (KolejnoscTowarow->PodajTowId(w) < 0)
            return int(TMTextGrid::esNone);
        if (HdCeny->GetVisiblePosition(k) == 0)
            return int(TMTextGrid::esCheckBox);
        return int(CzyKolumnaEdytowalna(k) ? TMTextGrid::esSimple : TMTextGrid::esNone);
    };
    GrCeny->OnGetCheckState = [this](int k, int w, bool& zaznaczony, bool& zmienialny) {
        const int towId = KolejnoscTowarow->PodajTowId(w);
        zaznaczony = towId >= 0 && ZaznaczoneTowary->Contains(towId);
        zmienialny = towId >= 0 && HdCeny->GetVisiblePosition(k) == 0;
    };
    GrCeny->OnButtonClick = [this](int k, int w, bool zaznaczony) {
        const int towId = KolejnoscTowarow->PodajTowId(w);
        if (towId < 0 || HdCeny->GetVisiblePosition(k) != 0)
            return;
        if (zaznaczony)
            ZaznaczoneTowary->Add(towId);
        else
            ZaznaczoneTowary->Remove(towId);
        GrCeny->Repaint();
        UstawStanKontrolek();
        DostosujFormularz();
    };
    GrCeny->OnAcceptText = [this](int k, int w, const QString& t, int) {
        // A refused price is shown and the cell keeps the stored value.
        try {
            GrCenyAcceptText(k, w, t);
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    };
    GrCeny->OnKeyDown = [this](QKeyEvent* klawisz, bool& obsluzony) { GrCenyKeyDown(klawisz, obsluzony); };
}
