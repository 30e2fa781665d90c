/*
 * Runs the price grid of the form: its colours and row pictures, adding goods, what Enter does,
 * and the saved column layout. KolejnoscTowarow maps grid rows to goods ids; the row just past its
 * last item stands for adding goods and gives a negative id. The goods list and the goods data are
 * created on first use and then kept, and the data is emptied when the controls are refreshed
 * after a reload of the goods buffer. Enter is matched against field and row first and goes to the
 * base form when no case claims it.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/WidocznoscZakladki.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DaneTowarowHZC.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

TDmQORListaTowarow& TFmQORFormularzHarmWpisu::PodajListeTowarow()
{
    if (!ListaTowarow)
        ListaTowarow = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, true, Wykazy);
    return *ListaTowarow;
}

TDaneTowarowHZC& TFmQORFormularzHarmWpisu::PodajDaneTowarow()
{
    if (!DaneTowarow)
        DaneTowarow = std::make_unique<TDaneTowarowHZC>(Wykazy->PodajBazeDanych());
    return *DaneTowarow;
}

int TFmQORFormularzHarmWpisu::PodajPierwszaKolumneCen()
{
    // Counting starts at 1, so the first visible column is passed over even if it holds prices.
    // The result is a section number, not a position, or -1 when no later visible column holds
    // prices.
    for (int n = 1; n < HdCeny->GetVisibleCount(); ++n) {
        const int kolumna = HdCeny->GetVisibleSection(n);
        if (CzyKolumnaCen(kolumna))
            return kolumna;
    }
    return -1;
}

// Leaves tlo and tekst as they came in unless a case sets them, so a price cell of an unselected
// goods row keeps the colours the caller passed.
void TFmQORFormularzHarmWpisu::GrCenyGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst)
{
    const TMSection* s = HdCeny->GetSections().GetItem(kolumna);
    if (s == nullptr || wiersz < 0)
        return;
    const bool wybrany = wiersz == GrCeny->GetRow();
    const QColor blady(0xFF, 0xFF, 0xDF);
    // With 5 goods, rows 0 to 4 show goods and row 5 is the one for adding more; its colours are
    // left alone when the data may not be changed.
    if (wiersz == KolejnoscTowarow->PodajLiczbe()) {
        if (!CzyMoznaZmieniacDane())
            return;
        if (!wybrany)
            tlo = blady;
        tekst = QColor(0x00, 0x80, 0x00);
        return;
    }
    const bool edytowalna = CzyKolumnaCen(kolumna);
    if (!wybrany) {
        if (!edytowalna)
            tlo = blady;
        return;
    }
    if (kolumna == GrCeny->GetColumn() && PodajAktywnaKontrolke() == GrCeny) {
        tlo = QColor(0x00, 0x60, 0xA7);
        tekst = edytowalna ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE0, 0xE0, 0xE0);
    } else if (!edytowalna) {
        tekst = QColor(0x4F, 0x4F, 0x4F);
    }
}

void TFmQORFormularzHarmWpisu::GrCenyGetGraphicNames(int wiersz, QStringList& nazwy)
{
    const int towId = KolejnoscTowarow->PodajTowId(wiersz);
    if (towId < 0)
        return;
    const TDaneTowarowHZC::TDaneTowaru& d = PodajDaneTowarow().Podaj(towId);
    static const char* const rodzaje[] = {"Towar", "Opakowanie", "Usluga", "PrePaid"};
    // Types 1 to 3 pick their own picture; 0 and values outside the range fall back to the first,
    // which keeps the index inside the array.
    const QString rodzaj =
        QString::fromLatin1(d.TypTowaru >= 1 && d.TypTowaru <= 3 ? rodzaje[d.TypTowaru] : rodzaje[0]);
    // Four names are added whatever the goods item is; the empty ones hold the places of absent
    // pictures.
    nazwy << rodzaj << QString() << (d.Aktywny ? QString() : u"ElementUsuniety"_s) << QString();
}

void TFmQORFormularzHarmWpisu::GrCenyCellClick(int, int wiersz, Qt::MouseButton przycisk, bool podwojny)
{
    if (przycisk == Qt::LeftButton && podwojny && !GrCeny->GetEditing() &&
        wiersz == KolejnoscTowarow->PodajLiczbe())
        DodajTowary();
}

void TFmQORFormularzHarmWpisu::DodajTowary()
{
    if (!CzyMoznaZmieniacDane())
        return;
    TDmQORListaTowarow& lista = PodajListeTowarow();
    TMacSetOfIntegers obecne;
    KolejnoscTowarow->PodajTowary(obecne);
    // The list outlives the choice; it must not keep the set afterwards.
    lista.BezTowarow = &obecne;
    // obecne is a local set, so the pointer has to be taken back on the early return and on an
    // exception too.
    const auto bezObecnych = qScopeGuard([&lista] { lista.BezTowarow = nullptr; });
    TMacSetOfIntegers wybrane;
    if (!lista.WybierzElementyZZaznaczeniem(wybrane, false, nullptr, false) || wybrane.GetIsEmpty())
        return;
    for (const int towId : wybrane.Values())
        KolejnoscTowarow->DodajTowar(towId, -1);
    ZaznaczoneTowary->CopySet(wybrane);
    DostosujKontrolke(GrCeny);
    UstawStanKontrolek();
    DostosujFormularz();
}

void TFmQORFormularzHarmWpisu::ZamknijEdytorBezRuchu()
{
    // The flag is up while the editor closes, and the guard lowers it even if closing throws.
    UkrywanieEdytora = true;
    const auto koniec = qScopeGuard([this] { UkrywanieEdytora = false; });
    GrCeny->HideEditorNoMove();
}

void TFmQORFormularzHarmWpisu::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    const bool dane = CzyMoznaZmieniacDane();
    if (kontrolka == GrCeny) {
        if (GrCeny->GetEditing()) {
            przejdzDalej = false;
            GrCeny->HideEditorGoForward();
            return;
        }
        const int wiersz = GrCeny->GetRow();
        if (dane && KolejnoscTowarow->PodajTowId(wiersz) >= 0) {
            przejdzDalej = false;
            // On a goods row, Enter in a column that cannot be edited first jumps to the first
            // price column. If none is found, the key is used up and the cell stays where it is.
            if (!CzyKolumnaEdytowalna(GrCeny->GetColumn())) {
                const int kolumna = PodajPierwszaKolumneCen();
                if (kolumna < 0)
                    return;
                GrCeny->SetCell(kolumna, wiersz);
            }
            ZamknijEdytorBezRuchu();
            return;
        }
        if (dane && wiersz == KolejnoscTowarow->PodajLiczbe()) {
            przejdzDalej = false;
            DodajTowary();
            return;
        }
    } else if (kontrolka == GrHarm) {
        if (CzyCykliczny() && dane && GrHarm->GetRow() < PodajWpisSprzedazy().PodajIloscCykli()) {
            przejdzDalej = false;
            PodajStatBar()->ButtonByName(u"Karta"_s).DoClick();
            return;
        }
    } else if (kontrolka == EdSklepy) {
        if ((Wykazy->CzyCentrala(false) && PodajWpis().CzyDlaSklepow()) || Wykazy->CentralaNaModemach) {
            // The focus moves on when the click reports success and Ctrl is not held; with Ctrl
            // the button is still clicked but the focus stays.
            przejdzDalej = KliknijPrzycisk(SbSklepy) && !ctrl;
            return;
        }
    } else if (kontrolka == EdWzorzecCykliczny) {
        if (PodajWpisSprzedazy().PodajHarmIdCyklicznego() >= 0) {
            przejdzDalej = KliknijPrzycisk(SbWzorzecCykliczny) && !ctrl;
            return;
        }
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzHarmWpisu::DostosujWszystkieKontrolki()
{
    try {
        // An interrupted reload ends the method here, before the cached goods data is emptied or
        // the controls are adjusted.
        Wykazy->OdswiezBuforTowarow(true);
    } catch (const EQORPrzerwanie&) {
        return;
    }
    if (DaneTowarow)
        DaneTowarow->Wyczysc();
    TFmQORFormularzElementu::DostosujWszystkieKontrolki();
    UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(TSHarmonogram), CzyCykliczny());
}

void TFmQORFormularzHarmWpisu::ZapiszUstawieniaFormularza(const QString& klucz)
{
    TFmQORFormularzElementu::ZapiszUstawieniaFormularza(klucz);
    // Columns this entry's kind and state hid are no choice of the user: the next entry, which may need them,
    // keeps what the user chose for them.
    TMacSetOfIntegers wgWpisu;
    // KolumnyUkryte holds names while the save takes section indexes; a name without a section in
    // this header is skipped.
    for (const QString& nazwa : KolumnyUkryte)
        if (const TMSection* s = HdCeny->GetSections().Find(nazwa))
            wgWpisu.Add(HdCeny->GetSections().IndexOf(s));
    UstawieniaWykazow::ZapiszKolumnyNaglowka(*HdCeny, klucz, QString(), true, &wgWpisu);
}

void TFmQORFormularzHarmWpisu::WczytajUstawieniaFormularza(const QString& klucz)
{
    TFmQORFormularzElementu::WczytajUstawieniaFormularza(klucz);
    UstawieniaWykazow::WczytajOpcjeWykazow();
    QString sortowanie;
    bool rosnaco = true;
    UstawieniaWykazow::WczytajKolumnyNaglowka(*HdCeny, klucz, sortowanie, rosnaco, false);
    // The row numbers stay at the left edge, where a layout saved with them far right would lose them.
    TMSections& sekcje = HdCeny->GetSections();
    const TMSection* lp = sekcje.Find(u"Lp"_s);
    // At index 3 or lower the column stays where the user put it; from 4 on it goes back to 0.
    if (lp != nullptr && lp->GetVisible() && sekcje.IndexOf(lp) > 3)
        sekcje.Move(sekcje.IndexOf(lp), 0);
}
