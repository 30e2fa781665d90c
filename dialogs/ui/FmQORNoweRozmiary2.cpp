/*
 * Lets the user choose which prepared goods items of an article are to be created, and correct
 * their main codes and name endings first. Pokaz builds the window over objects that belong to the
 * caller, fills the grid, runs it modally and reports whether there is anything to create. The
 * grid callbacks keep no copies: they read and write the goods list and the set of ticked rows
 * directly. Since that set holds row indexes, the list must keep its order and length while the
 * window is open.
 */
#include "dialogs/ui/FmQORNoweRozmiary2.h"

#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/RozmiaryArtykulu.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstRozmiarow(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorNwR2"_s, id, domyslny);
}
} // namespace

TFmQORNoweRozmiary2::TFmQORNoweRozmiary2(QWidget* owner, TDmQORArtykul& artykul, TDmQORListaTowarow& towary,
                                         TDmQORParametr* rozmiar, TMacSetOfIntegers& zaznaczone)
    : TFmQORWDDlgBase(owner), Artykul(artykul), Towary(towary), Rozmiar(rozmiar), Zaznaczone(zaznaczone)
{
    setObjectName(u"FmQORNoweRozmiary2"_s);
    setWindowTitle(TekstRozmiarow(u"Caption"_s, u"Dodaj rozmiary artykułu (etap 2/2)"_s));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(520, 160);
    resize(520, 200);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PanRozmiary = new QFrame(PodajObszar());
    PanRozmiary->setObjectName(u"PanRozmiary"_s);
    PanRozmiary->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    uklad->addWidget(PanRozmiary);
    auto* panel = new QVBoxLayout(PanRozmiary);
    panel->setContentsMargins(1, 1, 1, 1);
    panel->setSpacing(0);
    HdRozmiary = new TMHeader(PanRozmiary);
    HdRozmiary->setObjectName(u"HdRozmiary"_s);
    // The sections must stand in the order of kRozmiar, kKod and kPostfix, because the callbacks
    // compare a bare column index with those constants. Title ids count from one, so the first
    // column uses HdRozmiaSections1Title_00001.
    const struct {
        const char* Nazwa;
        const char* Tytul;
        int Szerokosc;
    } sekcje[] = {
        {"Rozmiar", "Rozmiar", 120}, {"Kod", "Kod główny", 160}, {"Postfix", "Końcówka nazwy", 200}};
    for (int i = 0; i < 3; ++i)
        HdRozmiary->GetSections().Add(
            QString::fromLatin1(sekcje[i].Nazwa),
            TekstRozmiarow(u"HdRozmiaSections1Title_%1"_s.arg(i + 1, 5, 10, QChar(u'0')),
                           QString::fromUtf8(sekcje[i].Tytul)),
            sekcje[i].Szerokosc, true, false, Qt::AlignHCenter | Qt::AlignVCenter);
    panel->addWidget(HdRozmiary);
    GrRozmiary = new TMTextGrid(PanRozmiary, HdRozmiary, u"GrRozmiary"_s);
    panel->addWidget(GrRozmiary, 1);
    GrRozmiary->OnGetText = [this](int c, int r, QString& t) { t = PodajTekst(c, r); };
    GrRozmiary->OnGetEditText = [this](int c, int r, QString& t) { t = PodajTekst(c, r); };
    // A row outside the list gets no editor. Inside it the size column takes a tick box and the
    // other two plain text.
    GrRozmiary->OnGetEditStyle = [this](int c, int r) {
        if (r < 0 || r >= Towary.PodajIlosc())
            return int(TMTextGrid::esNone);
        return c == kRozmiar ? int(TMTextGrid::esCheckBox) : int(TMTextGrid::esSimple);
    };
    // PrzyjmijTekst cuts the text to the same 20 and 255 characters, so a changed limit has to be
    // changed in both places.
    GrRozmiary->OnGetEditLimit = [](int c, int, int& limit) { limit = c == kKod ? 20 : (c == kPostfix ? 255 : 0); };
    // z can be true only where m is, so no tick is reported outside the size column or beyond the
    // last row.
    GrRozmiary->OnGetCheckState = [this](int c, int r, bool& z, bool& m) {
        m = c == kRozmiar && r >= 0 && r < Towary.PodajIlosc();
        z = m && Zaznaczone.Contains(r);
    };
    GrRozmiary->OnButtonClick = [this](int, int r, bool z) { Zaznacz(r, z); };
    GrRozmiary->OnAcceptText = [this](int c, int r, const QString& t, int) { PrzyjmijTekst(c, r, t); };
    GrRozmiary->OnGetColors = [this](int c, int, QColor& tlo, QColor& tekst) {
        if (c == kRozmiar) {
            tlo = palette().color(QPalette::Button);
            tekst = palette().color(QPalette::ButtonText);
        }
    };
    GrRozmiary->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    GrRozmiary->OnKeyDown = [this](QKeyEvent* k, bool& obsluzony) { GrRozmiaryKeyDown(k, obsluzony); };

    const struct {
        const char* Nazwa;
        const char* Tekst;
        QKeySequence Klawisz;
    } przyciski[] = {{"OK", "Załóż zaznaczone rozmiary", QKeySequence(Qt::Key_F2)},
                     {"Anuluj", "Rezygnacja", QKeySequence(Qt::Key_Escape)},
                     {"Wszystkie", "Zazn. wszystkie", QKeySequence(Qt::Key_Insert)},
                     {"Zadne", "Odzn. wszystkie", QKeySequence(Qt::Key_Delete)}};
    // Numbering starts at 5 because the base's four field buttons come first. OK therefore takes
    // StatBarButtons1Text_00005 and Zadne takes 00008.
    int numer = 5;
    for (const auto& p : przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa),
                           TekstRozmiarow(u"StatBarButtons1Text_%1"_s.arg(numer++, 5, 10, QChar(u'0')),
                                          QString::fromUtf8(p.Tekst)),
                           p.Klawisz);
}

// Moves the list's current position to the row and returns the element there, or nullptr for a row
// outside the list. Painting a cell also comes through here, so code that relies on the list's
// position must set it again itself.
TDmQORTowar* TFmQORNoweRozmiary2::Towar(int wiersz)
{
    if (wiersz < 0 || wiersz >= Towary.PodajIlosc())
        return nullptr;
    Towary.UstawPozycje(wiersz);
    return static_cast<TDmQORTowar*>(Towary.PodajElement());
}

// Serves both display and editing, so the user starts editing from exactly the text the cell
// shows.
QString TFmQORNoweRozmiary2::PodajTekst(int kolumna, int wiersz)
{
    TDmQORTowar* t = Towar(wiersz);
    if (t == nullptr)
        return {};
    switch (kolumna) {
    case kRozmiar: {
        // A missing parameter, a range parameter or one without listed values cannot name a size,
        // so the cell stays empty.
        if (Rozmiar == nullptr || Rozmiar->CzyZakres() || Rozmiar->PodajLiczbeWartosci() < 1)
            return {};
        QString tekst;
        if (Rozmiar->ZnajdzWartosc(t->PodajWartoscParametru(Rozmiar->PodajId()), tekst) < 0)
            return {};
        return tekst;
    }
    case kKod:
        return t->PodajKod();
    case kPostfix: {
        bool zaczynaSie = false;
        // The ending alone is shown only when the goods name begins with the article's name.
        // Otherwise the whole name appears, so no part of it is hidden from the user.
        const QString koncowka = WyodrebnijRozmiar(Artykul.PodajNazwe(), t->PodajNazwe(), zaczynaSie);
        return zaczynaSie ? koncowka : t->PodajNazwe();
    }
    default:
        return {};
    }
}

// Writes an edited cell straight into the goods item in memory. The size column stores nothing
// here, since its cells only carry ticks.
void TFmQORNoweRozmiary2::PrzyjmijTekst(int kolumna, int wiersz, const QString& tekst)
{
    TDmQORTowar* t = Towar(wiersz);
    if (t == nullptr)
        return;
    if (kolumna == kKod) {
        // The cell takes at most 20 characters.
        t->UstawKod(tekst.left(20).trimmed());
    } else if (kolumna == kPostfix) {
        const QString artykul = Artykul.PodajNazwe();
        const QString wpisany = tekst.left(255).trimmed();
        bool zaczynaSie = false;
        // A typed whole name is split at once. A bare ending is first joined to the article name
        // and then split, so in both cases the name stored below is composed from the article name
        // and an extracted ending.
        QString koncowka = WyodrebnijRozmiar(artykul, wpisany, zaczynaSie);
        if (!zaczynaSie)
            koncowka = WyodrebnijRozmiar(artykul, ZlozNazweTowaru(artykul, wpisany), zaczynaSie);
        t->UstawNazwe(ZlozNazweTowaru(artykul, koncowka));
    }
    // The stored text may differ from the typed one, being trimmed, cut or recomposed, so the row
    // has to be drawn again.
    GrRozmiary->InvalidateRows(wiersz, wiersz);
}

// The set must change before the controls are refreshed, because the state of OK depends on
// whether the set is empty.
void TFmQORNoweRozmiary2::Zaznacz(int wiersz, bool zaznaczony)
{
    if (wiersz < 0 || wiersz >= Towary.PodajIlosc())
        return;
    if (zaznaczony)
        Zaznaczone.Add(wiersz);
    else
        Zaznaczone.Remove(wiersz);
    GrRozmiary->viewport()->update();
    UstawStanKontrolek();
}

// 1 ticks, 0 unticks, -1 inverts every row.
void TFmQORNoweRozmiary2::ZaznaczWszystkie(int jak)
{
    // The new state of a row depends only on its own old one, so the set can be changed during the
    // pass. With three rows and ticks on 0 and 2, inverting leaves just row 1 ticked.
    for (int w = 0; w < Towary.PodajIlosc(); ++w) {
        const bool z = jak < 0 ? !Zaznaczone.Contains(w) : jak == 1;
        if (z)
            Zaznaczone.Add(w);
        else
            Zaznaczone.Remove(w);
    }
    GrRozmiary->viewport()->update();
    UstawStanKontrolek();
}

void TFmQORNoweRozmiary2::GrRozmiaryKeyDown(QKeyEvent* klawisz, bool& obsluzony)
{
    const Qt::KeyboardModifiers m = klawisz->modifiers();
    // While a cell is being edited these characters belong to its text. Plus, minus and asterisk
    // from the main keyboard carry no keypad modifier, so they too leave obsluzony untouched.
    if (GrRozmiary->GetEditing() || !m.testFlag(Qt::KeypadModifier) || m.testFlag(Qt::ControlModifier) ||
        m.testFlag(Qt::AltModifier))
        return;
    const bool shift = m.testFlag(Qt::ShiftModifier);
    const int k = klawisz->key();
    if (k == Qt::Key_Plus || k == Qt::Key_Minus) {
        obsluzony = true;
        if (shift) {
            ZaznaczWszystkie(k == Qt::Key_Plus ? 1 : 0);
            return;
        }
        const int wiersz = GrRozmiary->GetRow();
        if (wiersz < 0 || wiersz >= Towary.PodajIlosc())
            return;
        Zaznacz(wiersz, k == Qt::Key_Plus);
        // Stepping down lets repeated presses work through the list. On the last row the selection
        // stays where it is.
        if (wiersz + 1 < Towary.PodajIlosc())
            GrRozmiary->SetRow(wiersz + 1);
    } else if (k == Qt::Key_Asterisk && !shift) {
        obsluzony = true;
        ZaznaczWszystkie(-1);
    }
}

// The row count is taken from the list here and not in the constructor, so Pokaz has to adjust the
// controls before it shows the window.
void TFmQORNoweRozmiary2::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrRozmiary) {
        GrRozmiary->SetRowCount(Towary.PodajIlosc());
        GrRozmiary->viewport()->update();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORNoweRozmiary2::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetEnabled(!Zaznaczone.GetIsEmpty());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORNoweRozmiary2::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const bool nasz = przycisk->HasName(u"OK"_s) || przycisk->HasName(u"Anuluj"_s) ||
                      przycisk->HasName(u"Wszystkie"_s) || przycisk->HasName(u"Zadne"_s);
    if (!nasz)
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    // One of this window's own buttons is refused here and is not passed on to the base.
    if (!akcjaDozwolona)
        return false;
    if (przycisk->HasName(u"OK"_s)) {
        // The same test that disables OK is repeated before closing, so an empty selection cannot
        // end with result 1.
        if (Zaznaczone.GetIsEmpty())
            return false;
        UstawWynikModalny(1);
    } else if (przycisk->HasName(u"Anuluj"_s)) {
        UstawWynikModalny(2);
    } else {
        ZaznaczWszystkie(przycisk->HasName(u"Wszystkie"_s) ? 1 : 0);
    }
    return true;
}

// Ticks, codes and names go directly into the caller's objects, so a false result does not mean
// that they are unchanged. The window settings are stored after either outcome.
bool TFmQORNoweRozmiary2::Pokaz(TDmQORArtykul& artykul, TDmQORListaTowarow& towary, TDmQORParametr* rozmiar,
                                TMacSetOfIntegers& zaznaczone)
{
    const QString klucz = u"Okna\\NoweRozmiary2"_s;
    auto okno = std::make_unique<TFmQORNoweRozmiary2>(nullptr, artykul, towary, rozmiar, zaznaczone);
    okno->WczytajUstawienia(klucz);
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1 && !zaznaczone.GetIsEmpty();
    okno->ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORNoweRozmiary2::Zarejestruj()
{
    UstawWybierzNoweRozmiary(&TFmQORNoweRozmiary2::Pokaz);
}
