/*
 * Works the price grid of the schedule entry window: it turns a column name and a goods id into
 * text, writes typed prices into the purchase or the sale entry, and lets the operator mark and
 * reorder goods. Columns are recognised by the name of their header section, so TekstKolumny can
 * serve the grid's editor and the printout alike. PodlaczSiatkeCen installs the grid's callbacks,
 * which turn a row into a goods id through KolejnoscTowarow; a negative id means a row without
 * goods. Typed text has to pass CzyKolumnaEdytowalna before GrCenyAcceptText touches an entry.
 * Marks are kept in ZaznaczoneTowary, and changing them is followed by a repaint and a refresh of
 * the controls.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "framework/Liczby.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "pricing/BlokadaTowaru.h"
#include "pricing/DaneTowarowHZC.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Ceny_detail
{

// The price columns a user types into: the entry whose line they write (purchase or sale) and its level.
struct TKolumnaCeny {
    const char* Nazwa;
    bool Zakupu;
    int Poziom;
};
// A level has meaning only together with Zakupu: level 1 is the purchase price in one entry and
// the retail price in the other.
constexpr TKolumnaCeny KolumnyCen[] = {{"CenaZak", true, 1},
                                       {"CenaDet", false, 1},
                                       {"CenaHurt", false, 2},
                                       {"CenaNoc", false, 3},
                                       {"CenaDod", false, 4}};

// The result points into the constant table, so it stays valid and is not to be freed. Null is the
// ordinary answer for a column that holds no typed price, and callers use it as that test.
const TKolumnaCeny* KolumnaCeny(const QString& nazwa)
{
    for (const TKolumnaCeny& k : KolumnyCen)
        if (nazwa == QLatin1String(k.Nazwa))
            return &k;
    return nullptr;
}

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, QString::fromLatin1(id), tekst);
}

// The margin, discount and mark-up columns: the price level compared, the modifier, and whether the prices
// are the regular ones from before the promotion rather than the entry's new ones.
enum TRodzajPochodnej { pMarza, pRabat, pNarzut };
struct TKolumnaPochodna {
    const char* Nazwa;
    int Poziom;
    TRodzajPochodnej Rodzaj;
    bool Pierwotna;
};
// Read with TekstKolumny: MarzaDet sets the purchase price against level 1, while RabatHurt sets
// level 1 against level 2. The last three rows repeat the first three with the regular prices.
constexpr TKolumnaPochodna KolumnyPochodne[] = {
    {"MarzaDet", 1, pMarza, false},      {"RabatHurt", 2, pRabat, false},
    {"NarzutNoc", 3, pNarzut, false},    {"PPromMarzaDet", 1, pMarza, true},
    {"PPromRabatHurt", 2, pRabat, true}, {"PPromNarzutNoc", 3, pNarzut, true}};

const TKolumnaPochodna* KolumnaPochodna(const QString& nazwa)
{
    for (const TKolumnaPochodna& k : KolumnyPochodne)
        if (nazwa == QLatin1String(k.Nazwa))
            return &k;
    return nullptr;
}

// The value derived from two prices, shown only when it could be worked out within the modifier's range.
QString Pochodna(TRodzajPochodnej rodzaj, int forma, Currency pierwsza, Currency druga)
{
    bool ok = false;
    QString tekst;
    // The three modifiers are separate types, so a generic lambda is instantiated for each; a new
    // one needs just WyliczZCen and FormatujDwaMiejsca. The text is formatted even when the
    // calculation fails and is dropped at the end.
    auto wylicz = [&](auto modyfikator) {
        ok = modyfikator.WyliczZCen(nullptr, pierwsza, druga);
        tekst = modyfikator.FormatujDwaMiejsca();
    };
    if (rodzaj == pMarza)
        wylicz(TQORMarza(forma));
    else if (rodzaj == pRabat)
        wylicz(TQORRabatHurtowy(forma));
    else
        wylicz(TQORNarzutNocny(forma));
    return ok ? tekst : QString();
}

// The regular prices before the promotion, by level (5 the purchase price).
int PoziomPierwotny(const QString& nazwa)
{
    static const std::pair<const char*, int> kolumny[] = {
        {"PPromDet", 1}, {"PPromHurt", 2}, {"PPromNoc", 3}, {"PPromDod", 4}, {"PPromZak", 5}};
    for (const auto& [n, poziom] : kolumny)
        if (nazwa == QLatin1String(n))
            return poziom;
    // Zero can mean "not such a column" because the levels start at 1.
    return 0;
}

// The goods' own texts that the grid shows trimmed.
const std::pair<const char*, QString TDaneTowarowHZC::TDaneTowaru::*> KolumnyOpisu[] = {
    {"SWW", &TDaneTowarowHZC::TDaneTowaru::SWW},
    {"PKWiU", &TDaneTowarowHZC::TDaneTowaru::PKWiU},
    {"Asortyment", &TDaneTowarowHZC::TDaneTowaru::Asortyment},
    {"Opis1", &TDaneTowarowHZC::TDaneTowaru::Opis1},
    {"Opis2", &TDaneTowarowHZC::TDaneTowaru::Opis2},
    {"Opis3", &TDaneTowarowHZC::TDaneTowaru::Opis3},
    {"Opis4", &TDaneTowarowHZC::TDaneTowaru::Opis4},
    {"NazwaProducenta", &TDaneTowarowHZC::TDaneTowaru::NazwaProducenta}};

} // namespace FmQORFormularzHarmWpisu_Ceny_detail

namespace fce = FmQORFormularzHarmWpisu_Ceny_detail;

// Groups of columns are tried in turn: the goods' buffer, typed prices, derived values, regular
// prices, then the goods' descriptive data. An unknown column, goods missing from the buffer and a
// price outside the window's range all give an empty text. The flag doWyswietlenia matters just
// for gross sale prices and the status of neither net prices nor texts depends on it.
QString TFmQORFormularzHarmWpisu::TekstKolumny(const QString& kolumna, int towId, bool doWyswietlenia)
{
    // What the buffer holds is copied out, so that no other read runs while it is held.
    QString nazwa, kod, cku;
    int stawka = 0;
    Currency aktZak, aktDet;
    {
        // The pointer from Towar() is used inside this block alone; the lock ends with the block,
        // before the entries and the goods data are asked.
        const TBlokadaTowaru blokada(Wykazy, towId);
        const TQORBuforTowarow::TTowar* t = blokada.Towar();
        if (t == nullptr)
            return {};
        nazwa = t->Nazwa, kod = t->Kod, cku = t->CKU, stawka = t->Stawka;
        // Index 0 holds the current purchase price and index 1 the current retail one. The first
        // also stands in for a missing new purchase price when margins are worked out below.
        aktZak = Currency::FromDouble(t->Ceny[0]);
        aktDet = Currency::FromDouble(t->Ceny[1]);
    }
    bool zakup = false, sprzedaz = false;
    PodajZakresCen(&zakup, &sprzedaz);
    TDmQORHarmWpis& wZakupu = PodajWpisZakupu();
    TDmQORHarmWpis& wSprzedazy = PodajWpisSprzedazy();
    // Prices reach this lambda net. When CenySpBrutto is set, the gross text is worked out with
    // the rate given, so the caller must pass the rate that belongs to that very price: the goods'
    // present one for new prices, the one returned with a regular price for old ones.
    auto sp = [&](Currency netto, int st) {
        return CenySpBrutto ? FormatujCeneBrutto(st, doWyswietlenia, netto) : FormatujCene(true, netto);
    };
    // Regular prices come from the goods' notes, read once per goods item with the rest of its data.
    auto pierwotna = [&](int poziom, Currency& c, int& st) {
        const TDaneTowarowHZC::TDaneTowaru& d = PodajDaneTowarow().Podaj(towId);
        wSprzedazy.PodajCenePierwotna(towId, poziom, c, st, &d.StareCeny, &d.StaraCenaZak);
    };
    if (kolumna == u"Nazwa"_s)
        return nazwa.trimmed();
    if (kolumna == u"Kod"_s)
        return kod.trimmed();
    if (kolumna == u"CKU"_s)
        return cku.trimmed();
    if (kolumna == u"Stawka"_s)
        return FormatujStawkeVat(stawka, true);
    if (kolumna == u"AktZak"_s)
        return BezCenZakupu ? QString() : FormatujCene(true, aktZak);
    if (kolumna == u"AktDet"_s)
        return sp(aktDet, stawka);
    if (const fce::TKolumnaCeny* k = fce::KolumnaCeny(kolumna)) {
        Currency cena;
        // Purchase prices have two conditions, the window's range and BezCenZakupu, and are shown
        // net through FormatujCene; sale prices depend on the range and go through sp.
        if (k->Zakupu) {
            if (!zakup || BezCenZakupu || !wZakupu.PodajCene(towId, 1, cena))
                return {};
            return FormatujCene(true, cena);
        }
        if (!sprzedaz || !wSprzedazy.PodajCene(towId, k->Poziom, cena))
            return {};
        return sp(cena, stawka);
    }
    if (const fce::TKolumnaPochodna* k = fce::KolumnaPochodna(kolumna)) {
        // A value derived from new prices needs the goods in the sale entry. The regular ones come
        // from the goods' notes, so they are shown for goods the entry does not hold yet.
        if (!sprzedaz || (!k->Pierwotna && !wSprzedazy.CzyJestTowar(towId)))
            return {};
        auto cena = [&](int poziom) {
            Currency c;
            // The rate is received and ignored, since derived values compare net prices.
            int st = -1;
            if (k->Pierwotna)
                pierwotna(poziom, c, st);
            else
                wSprzedazy.PodajCene(towId, poziom, c);
            return c;
        };
        // Over the purchase price: the entry's new one where the window edits purchase prices and has it.
        auto cenaZakupu = [&] {
            Currency c;
            if (k->Pierwotna)
                return cena(5);
            return zakup && wZakupu.PodajCene(towId, 1, c) ? c : aktZak;
        };
        // With MarzeOdCenyZakupu set, the discount and mark-up columns become margins too:
        // RabatHurt then compares the purchase price with level 2 instead of level 1 with level 2.
        // Everything in this branch would reveal the purchase price, so BezCenZakupu blanks it.
        if (k->Rodzaj == fce::pMarza || MarzeOdCenyZakupu) {
            if (BezCenZakupu)
                return {};
            return fce::Pochodna(fce::pMarza, RachunekMarzyOd100, cenaZakupu(), cena(k->Poziom));
        }
        // Here the base is level 1, so NarzutNoc compares level 1 with level 3 and no purchase
        // price is involved.
        return fce::Pochodna(k->Rodzaj, k->Rodzaj == fce::pRabat ? RachunekRabatuOd100 : RachunekNarzutuOd100,
                             cena(1), cena(k->Poziom));
    }
    if (const int poziom = fce::PoziomPierwotny(kolumna); poziom > 0) {
        // Level 5 depends on the purchase side of the range and on BezCenZakupu, levels 1 to 4 on
        // the sale side.
        if (poziom == 5 ? !zakup || BezCenZakupu : !sprzedaz)
            return {};
        Currency c;
        int st = -1;
        pierwotna(poziom, c, st);
        return sp(c, st);
    }
    // Reached by columns that no group above has claimed, so names, codes and new prices are
    // answered without asking for this data.
    const TDaneTowarowHZC::TDaneTowaru& d = PodajDaneTowarow().Podaj(towId);
    for (const auto& [n, pole] : fce::KolumnyOpisu)
        if (kolumna == QLatin1String(n))
            return (d.*pole).trimmed();
    if (kolumna == u"Kategoria"_s)
        return d.Kategoria;
    // The precision is forced into 0 to 3 places: a stored 5 is shown with 3, a stored -1 with 0.
    if (kolumna == u"Ilosc"_s)
        return FormatujIlosc(std::clamp(d.Precyzja, 0, 3), true, d.Ilosc);
    if (kolumna == u"PrzySprz"_s) {
        static const char* const teksty[][2] = {{"CenaZamknieta", "c. zamknięta"},
                                                {"CenaOtwarta", "c. otwarta"},
                                                {"RabatZKarty", "rabat z karty"}};
        // Values other than 1 and 2 fall back to row 0, which keeps the index within the three
        // rows; a 7 would read "c. zamknięta".
        const int tryb = d.CenaOtwarta == 1 || d.CenaOtwarta == 2 ? d.CenaOtwarta : 0;
        return fce::T(teksty[tryb][0], QString::fromUtf8(teksty[tryb][1]));
    }
    if (kolumna == u"StatusDoZam"_s)
        return NazwaStatusuZam(d.StatusZam, true);
    if (kolumna == u"CzyNowosc"_s)
        return d.Nowosc ? fce::T("Nowosc", u"NOWOŚĆ"_s) : QString();
    return {};
}

// Answers whether the column holds a typed price that this window covers, by its name, its visible
// place and the price range. Whether data may be changed at all is left to CzyKolumnaEdytowalna.
bool TFmQORFormularzHarmWpisu::CzyKolumnaCen(int kolumna)
{
    // A column without a section counts as no price column, so a true result also proves that the
    // section exists.
    const TMSection* s = HdCeny->GetSections().GetItem(kolumna);
    const fce::TKolumnaCeny* k = s != nullptr ? fce::KolumnaCeny(s->GetName().trimmed()) : nullptr;
    // The marks take the first place; a price moved in front of the goods' own columns is not typed into.
    if (k == nullptr || HdCeny->GetVisiblePosition(kolumna) < 2)
        return false;
    bool zakup = false, sprzedaz = false;
    PodajZakresCen(&zakup, &sprzedaz);
    return k->Zakupu ? zakup && !BezCenZakupu : sprzedaz;
}

bool TFmQORFormularzHarmWpisu::CzyKolumnaEdytowalna(int kolumna)
{
    return CzyKolumnaCen(kolumna) && CzyMoznaZmieniacDane();
}

// The editor gets the same text as TekstKolumny gives, asked for with doWyswietlenia false. The
// text is cleared first, so a row without goods opens empty.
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
    // Passing this test proves that the section exists and that its name is in KolumnyCen, which
    // is why the lookup below is dereferenced unchecked. A caller that drops the test must check
    // both pointers itself.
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
    // The rate stays 0 when the goods are not in the buffer. It is copied out under the lock,
    // which is released before the conversion and the change of the entry.
    int stawka = 0;
    {
        const TBlokadaTowaru blokada(Wykazy, towId);
        if (blokada.Towar() != nullptr)
            stawka = blokada.Towar()->Stawka;
    }
    const bool brutto = k.Zakupu ? CenyZakBrutto : CenySpBrutto;
    // A text that is no price raises before the entry changes.
    const Currency cena = brutto ? ZamienTekstBruttoNaCeneNetto(t, stawka) : ZamienTekstNaCene(t);
    // The goods' line is put into the entry before its price is set, the same pair of calls that
    // DodajPozycjeImportu uses.
    wpis.DodajTowar(towId, -1);
    wpis.UstawCene(towId, k.Poziom, cena);
    GrCeny->Repaint();
}

// A positive zmiana marks, a negative one unmarks, and 0 inverts. Inverting works on the whole
// list whatever wszystkie says; the other two touch the current row unless wszystkie is set.
void TFmQORFormularzHarmWpisu::OznaczTowary(int zmiana, bool wszystkie)
{
    TMacSetOfIntegers wszystkieTowary;
    KolejnoscTowarow->PodajTowary(wszystkieTowary);
    if (wszystkie || zmiana == 0) {
        // The new set is built from the listed goods and replaces the old one, so marks of goods
        // no longer listed disappear. With goods 1, 2, 3 and 2 marked, inverting gives 1 and 3;
        // unmarking all adds nothing and leaves an empty set.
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
        // The cursor steps down after a mark, so that repeated presses run through the list, and
        // it stops at the last row.
        if (wiersz + 1 < GrCeny->GetRowCount())
            GrCeny->SetRow(wiersz + 1);
    }
    GrCeny->Repaint();
    UstawStanKontrolek();
    DostosujFormularz();
}

// Setting obsluzony tells the grid that the key is used up. The order of tests matters: moving a
// row is tried before the check for an open editor, the marking keys after it.
void TFmQORFormularzHarmWpisu::GrCenyKeyDown(QKeyEvent* klawisz, bool& obsluzony)
{
    // Arrows on the numeric keypad carry an extra modifier; without removing it Shift with those
    // arrows would not match.
    const Qt::KeyboardModifiers bezKlawiatury = klawisz->modifiers() & ~Qt::KeypadModifier;
    if ((klawisz->key() == Qt::Key_Up || klawisz->key() == Qt::Key_Down) &&
        bezKlawiatury == Qt::ShiftModifier && CzyMoznaZapisac()) {
        // Consumed also when nothing moves, so that the grid never extends a selection with it.
        obsluzony = true;
        const int wiersz = GrCeny->GetRow();
        const bool wDol = klawisz->key() == Qt::Key_Down;
        // The cursor follows the moved goods, and both exchanged rows are redrawn: moving row 4
        // down puts the cursor on 5 and refreshes 4 to 5.
        if (KolejnoscTowarow->PodajTowId(wiersz) >= 0 && KolejnoscTowarow->Przesun(wiersz, wDol)) {
            GrCeny->SetRow(wDol ? wiersz + 1 : wiersz - 1);
            GrCeny->InvalidateRows(std::min(wiersz, GrCeny->GetRow()), std::max(wiersz, GrCeny->GetRow()));
            UstawStanKontrolek();
            DostosujFormularz();
        }
        return;
    }
    // With an editor open the characters below belong to the text being typed.
    if (GrCeny->GetEditing())
        return;
    const int k = klawisz->key();
    // Space and the keypad's marking keys never start editing a cell; Space does nothing more.
    if (k == Qt::Key_Space) {
        obsluzony = true;
        return;
    }
    // Plus, minus and asterisk of the main keyboard leave here unconsumed and reach the grid as
    // ordinary typing.
    if (!(klawisz->modifiers() & Qt::KeypadModifier) ||
        (k != Qt::Key_Plus && k != Qt::Key_Minus && k != Qt::Key_Asterisk))
        return;
    // Consumed before Ctrl and Alt are looked at, so those combinations do nothing instead of
    // opening a cell.
    obsluzony = true;
    if (klawisz->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return;
    const bool shift = (klawisz->modifiers() & Qt::ShiftModifier) != 0;
    if (k == Qt::Key_Asterisk) {
        if (!shift)
            OznaczTowary(0, true);
        return;
    }
    // Shift widens the mark from the current row to the whole list.
    OznaczTowary(k == Qt::Key_Plus ? 1 : -1, shift);
}

void TFmQORFormularzHarmWpisu::PodlaczSiatkeCen()
{
    // The colours below mark the current row and cell themselves; the style's highlight would hide them.
    GrCeny->SetColorsOverSelection(true);
    GrCeny->OnGetEditText = [this](int k, int w, QString& t) { GrCenyGetEditText(k, w, t); };
    // The check box belongs to the first visible place, not to a particular section, so it is
    // decided before the column is asked whether it can be edited.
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
    // The state passed in is set as it comes, not toggled, so adding or removing twice does no
    // harm.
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
    GrCeny->OnGetColors = [this](int k, int w, QColor& tlo, QColor& tekst) {
        GrCenyGetColors(k, w, tlo, tekst);
    };
    GrCeny->OnGetGraphicNames = [this](int w, QStringList& nazwy) { GrCenyGetGraphicNames(w, nazwy); };
    if (TDmQORWDBase* modul = TDmQORWDBase::ModulWykazow(Wykazy))
        GrCeny->OnGetPicture = [modul](const QString& nazwa, const QString& nakladka) {
            // The label serves as a 16 by 16 drawing surface for the module; the pixmap is
            // returned by value and so outlives it.
            QLabel obraz;
            obraz.resize(16, 16);
            modul->RysujIkoneElementu(&obraz, nazwa, Qt::transparent, nakladka);
            return obraz.pixmap();
        };
    GrCeny->OnCellClick = [this](int k, int w, QPoint, Qt::MouseButton przycisk, Qt::KeyboardModifiers,
                                 bool podwojny) { GrCenyCellClick(k, w, przycisk, podwojny); };
    // The bar's buttons depend on the row; the row's colours on the current cell.
    GrCeny->OnSelectCell = [this](int, int) {
        if (!DrugiWpis || !KolejnoscTowarow)
            return;
        GrCeny->Repaint();
        UstawStanKontrolek();
    };
    // The extra row adds goods by Enter: Tab from the last price goes on to it.
    GrCeny->OnIsAddingRow = [this](int w) {
        // Rows count from 0, so with 5 goods they fill rows 0 to 4 and row 5 is the extra one.
        return CzyMoznaZmieniacDane() && w == KolejnoscTowarow->PodajLiczbe();
    };
    // Column and row are passed by reference; writing the current cell back into them cancels the
    // move.
    GrCeny->OnNavigation = [this](int& k, int& w) {
        // Closing the editor in place must not move the cursor.
        if (UkrywanieEdytora)
            k = GrCeny->GetColumn(), w = GrCeny->GetRow();
    };
}
