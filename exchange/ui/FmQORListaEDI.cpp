/*
 * Shows the EDI files in EDI->DSLista in a grid, lets the operator mark one or more for import,
 * and hands the choice back through the Wybrany marks in that same list. WybierzPlikEDI drives it:
 * it sets the filters, runs the window modally and turns the result into true or false. Widoczne
 * links the two sides, holding for each grid row a position in DSLista, so after the list is
 * sorted, shortened or filtered differently OdswiezListe must rebuild it. Zarejestruj plugs the
 * chooser into the set of import windows.
 */
#include "exchange/ui/FmQORListaEDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORUstawieniaTypowDokEDI_Qorvana.h"
#include "config/RodzajeEdi.h"
#include "exchange/DmQOREDI.h"
#include "exchange/FabrykiOkienEDI.h"
#include "exchange/ui/OknoZapisuEdiQt.h"
#include "framework/ui/FmQORFiltrNazwyTowaru.h"
#include "framework/ui/KolumnySiatki.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/OknoPliku.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
const QString SekcjaListyEdi = u"QorWyDok_FQorLEdi"_s;
constexpr int WynikWyboruRecznego = 4;

// Holds the current file chooser in a function-local static, built on first use, and returns it by
// reference so that UstawWyborPliku can exchange it.
TFmQORListaEDI::TWyborPliku& WyborPlikuEdi()
{
    static TFmQORListaEDI::TWyborPliku wybor = [](const QString& katalog, const QString& filtr) {
        const QString sekcja = u"QorWyDok_DQorEdi"_s;
        const QString tytul =
            TMLgTools::GetString(sekcja, u"OpenDlgTitle"_s, u"IMPORT EDI - wskaż plik do wciągnięcia"_s);
        const QString domyslny = TMLgTools::GetString(sekcja, u"OpenDlgFilter"_s, u"Wszystkie pliki (*.*)|*.*"_s);
        // An empty filter from the caller falls back to the translated default, so the file window
        // gets a filter text either way.
        return TOknoPliku::PlikDoOdczytu(QApplication::activeWindow(), tytul, katalog,
                                         FiltrEdiQt(filtr.isEmpty() ? domyslny : filtr));
    };
    return wybor;
}

// The order here is the column number that Sortuj stores in KolumnaSortowania, and the first field
// is the name OnGetText compares. A new, renamed or moved column therefore needs matching changes
// there and in the 0 to 7 range of Sortuj.
const TKolumnaSiatki KolumnyListyEdi[] = {
    {u"NazwaZb", u"Plik", u"HdListaSections1Title_00001", 80, Qt::AlignLeft},
    {u"NrDok", u"Nr dokumentu", u"HdListaSections1Title_00002", 100, Qt::AlignLeft},
    {u"Data", u"Data", u"HdListaSections1Title_00003", 90, Qt::AlignRight},
    {u"NrSklepu", u"Nr sklepu", u"HdListaSections1Title_00004", 70, Qt::AlignRight},
    {u"NIPWystawcy", u"NIP", u"HdListaSections1Title_00005", 80, Qt::AlignLeft},
    {u"TypDok", u"Typ dok.", u"HdListaSections1Title_00006", 90, Qt::AlignLeft},
    {u"ImportTyp", u"Importuj na", u"HdListaSections1Title_00007", 90, Qt::AlignLeft},
    {u"NazwaWystawcy", u"Wystawca", u"HdListaSections1Title_00008", 100, Qt::AlignLeft},
};

// The kinds the filter offers, in order.
QList<int> RodzajeFiltra()
{
    // The combo box is filled from this list and its index is read back through it, so both calls
    // must give the same kinds in the same order.
    QList<int> rodzaje;
    for (int k = 0; k <= 44; ++k)
        if (CzyRodzajEdiDostepny(k, false))
            rodzaje << k;
    return rodzaje;
}
} // namespace

TFmQORListaEDI::TWyborPliku TFmQORListaEDI::UstawWyborPliku(TWyborPliku wybor)
{
    // After the swap the parameter holds the previous chooser, which goes back to the caller so
    // that it can be restored later.
    std::swap(WyborPlikuEdi(), wybor);
    return wybor;
}

// Builds the controls and wires the grid callbacks, but leaves the combo box and the grid empty.
// The caller fills the filter and then calls OdswiezListe. The edi pointer is kept and read by the
// callbacks, so it must outlive the window.
TFmQORListaEDI::TFmQORListaEDI(QWidget* owner, bool wyborWielu, TDmQOREDI* edi)
    : TFmQORWDDlgBase(owner), EDI(edi), WyborWielu(wyborWielu)
{
    setObjectName(u"FmQORListaEDI"_s);
    setWindowTitle(u"Wybierz plik EDI do importu..."_s);
    setMinimumSize(560, 100);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* panFiltry = new QWidget(PodajObszar());
    panFiltry->setObjectName(u"PanFiltry"_s);
    panFiltry->setFixedHeight(33);
    auto* uf = new QHBoxLayout(panFiltry);
    uf->setContentsMargins(6, 2, 6, 2);
    LblFiltrTypDok1 = new QLabel(u"F6"_s, panFiltry);
    LblFiltrTypDok1->setObjectName(u"LblFiltrTypDok1"_s);
    QFont f6(u"Arial"_s);
    f6.setPixelSize(12);
    f6.setBold(true);
    LblFiltrTypDok1->setFont(f6);
    LblFiltrTypDok2 = new QLabel(TMLgTools::GetString(SekcjaListyEdi, u"LblFiltrCaption"_s,
                                                      u"Importowane na dokument typu:"_s),
                                 panFiltry);
    LblFiltrTypDok2->setObjectName(u"LblFiltrTypDok2"_s);
    CbFiltrTypDok = new QComboBox(panFiltry);
    CbFiltrTypDok->setObjectName(u"CbFiltrTypDok"_s);
    CbFiltrTypDok->setFixedWidth(281);
    // The activated signal comes from the operator's choice only, so setting the index from code
    // does not refresh the list.
    connect(CbFiltrTypDok, &QComboBox::activated, this, [this] { ZmianaKontrolki(CbFiltrTypDok); });
    uf->addWidget(LblFiltrTypDok1);
    uf->addWidget(LblFiltrTypDok2);
    uf->addWidget(CbFiltrTypDok);
    uf->addStretch(1);
    uklad->addWidget(panFiltry);

    auto* panLista = new QFrame(PodajObszar());
    panLista->setObjectName(u"PanLista"_s);
    panLista->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* ul = new QVBoxLayout(panLista);
    ul->setContentsMargins(1, 1, 1, 1);
    ul->setSpacing(0);
    HdLista = new TMHeader(panLista);
    HdLista->setObjectName(u"HdLista"_s);
    DodajKolumnySiatki(*HdLista, SekcjaListyEdi, KolumnyListyEdi, {.Klikalne = true});
    HdLista->SetOnSectionClick([this](TMSection* s, Qt::MouseButton, Qt::KeyboardModifiers) {
        // Qt does not support exceptions thrown through its event handling, so errors are shown
        // here instead of leaving the handler.
        try {
            Sortuj(s->GetIndex());
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    GrLista = new TMTextGrid(panLista, HdLista, u"GrLista"_s);
    // Called with a grid row, which Pozycja turns into a list position. The field is picked by
    // section name, not by column number. ImportTyp is worked out on each call, because the list
    // holds only the file's own type, not the type it will be imported as.
    GrLista->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        const int p = Pozycja(wiersz);
        const TMSection* s = HdLista->GetSections().GetItem(kolumna);
        if (p < 0 || s == nullptr)
            return;
        const TPlikListyEDI& plik = EDI->DSLista[size_t(p)];
        const QString n = s->GetName();
        if (n == u"ImportTyp"_s)
            tekst = SkrotEdi(RodzajImportu(p), true);
        else if (n == u"Data"_s)
            tekst = EDI->TekstDaty(plik);
        else if (n == u"NazwaZb"_s)
            tekst = plik.NazwaZb.value_or(QString());
        else if (n == u"NrDok"_s)
            tekst = plik.NrDok.value_or(QString());
        else if (n == u"NrSklepu"_s)
            tekst = plik.NrSklepu.value_or(QString());
        else if (n == u"NIPWystawcy"_s)
            tekst = plik.NIPWystawcy.value_or(QString());
        else if (n == u"TypDok"_s)
            tekst = plik.TypDok.value_or(QString());
        else if (n == u"NazwaWystawcy"_s)
            tekst = plik.NazwaWystawcy.value_or(QString());
    };
    // Only the first visible column of a row with a file gets style 7, and only in multiple
    // selection, so the special cell moves along when the first column is hidden.
    GrLista->OnGetEditStyle = [this](int kolumna, int wiersz) {
        return WyborWielu && Pozycja(wiersz) >= 0 && kolumna == HdLista->GetVisibleSection(0) ? 7 : 0;
    };
    GrLista->OnGetCheckState = [this](int, int wiersz, bool& zaznaczony, bool& zmienny) {
        const int p = Pozycja(wiersz);
        zaznaczony = p >= 0 && EDI->DSLista[size_t(p)].Wybrany != 0;
        zmienny = p >= 0;
    };
    GrLista->OnButtonClick = [this](int, int wiersz, bool zaznaczony) {
        // The new state is passed as an explicit set or clear, not as a toggle, so the mark
        // follows what the cell reports.
        if (WyborWielu && !Widoczne.isEmpty())
            ZaznaczPliki(zaznaczony ? 1 : -1, wiersz);
    };
    GrLista->OnGetColors = [this](int, int wiersz, QColor& tlo, QColor& tekst) {
        const int p = Pozycja(wiersz);
        // In multiple selection the unmarked files are greyed, with a lighter grey on the current
        // row. Marked files and single selection keep the default colours.
        if (!WyborWielu || p < 0 || EDI->DSLista[size_t(p)].Wybrany != 0)
            return;
        tekst = wiersz == GrLista->GetRow() ? QColor(0xC0, 0xC0, 0xC0) : palette().color(QPalette::Disabled, QPalette::Text);
        Q_UNUSED(tlo);
    };
    GrLista->OnKeyDown = [this](QKeyEvent* k, bool& obsluzony) { GrListaKeyDown(k, obsluzony); };
    GrLista->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    connect(GrLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        try {
            // The row is set first because WybierzBiezacy works on the grid's current row, not on
            // the clicked index.
            GrLista->SetRow(i.row());
            WybierzBiezacy();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    ul->addWidget(HdLista);
    ul->addWidget(GrLista, 1);
    uklad->addWidget(panLista, 1);

    struct TP {
        const char* Nazwa;
        const char16_t* Tekst;
        QKeySequence Skrot;
        bool Widoczny;
    };
    // Ins and Del appear only in multiple selection. FiltrTypDok is never shown; it is there to
    // carry the F6 shortcut announced by the label next to the filter.
    const TP przyciski[] = {
        {"OK", u"Importuj wybrany plik", QKeySequence(Qt::Key_F2), true},
        {"WskazPlik", u"Sam wskażę plik", QKeySequence(Qt::Key_F3), true},
        {"Usun", u"Usuń plik", QKeySequence(Qt::CTRL | Qt::Key_Delete), true},
        {"Anuluj", u"Anuluj", QKeySequence(Qt::Key_Escape), true},
        {"Ins", u"Wszystkie", QKeySequence(Qt::Key_Insert), wyborWielu},
        {"Del", u"Żaden", QKeySequence(Qt::Key_Delete), wyborWielu},
        {"Kontekst", u"Kontekst", QKeySequence(Qt::Key_F9), true},
        {"FiltrTypDok", u"", QKeySequence(Qt::Key_F6), false},
    };
    for (const TP& p : przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf16(p.Tekst), p.Skrot, p.Widoczny);
    StatBar->ButtonByName(u"OK"_s).SetShortCutText(u"F2, Enter"_s);
    PrzetlumaczPrzyciski(SekcjaListyEdi, {u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s, u"OK"_s,
                                          u"WskazPlik"_s, u"Usun"_s, u"Anuluj"_s, u"Ins"_s, u"Del"_s});
    PrzetlumaczPrzyciski(SekcjaListyEdi, {{"Kontekst", "StatBarButtonsKontekstText"}});
    // The status buttons need more than the designed width.
    resize(std::max(799, StatBar->sizeHint().width() + 20), 245 + StatBar->sizeHint().height());
}

// Translates a grid row into a position in DSLista, or -1 when there is none. Callers must test
// for -1 before indexing.
int TFmQORListaEDI::Pozycja(int wiersz) const
{
    if (wiersz < 0 || wiersz >= Widoczne.size())
        return -1;
    // Widoczne can be out of date for a moment: after the last of three files is deleted, its row
    // still holds position 2 while the list has two entries, and this check turns that into -1.
    const int p = Widoczne.at(wiersz);
    return p >= 0 && p < int(EDI->DSLista.size()) ? p : -1;
}

// Takes the kind from the file's type text, then lets the settings replace it with the kind it
// should be imported as. Without Wykazy or those settings the file's own kind stands. The position
// is not checked, so it must be valid.
int TFmQORListaEDI::RodzajImportu(int pozycja) const
{
    int rodzaj = RodzajZeSkrotuEdi(EDI->DSLista[size_t(pozycja)].TypDok.value_or(QString()));
    if (TDmQORWDWykazy* w = EDI->PodajWykazy())
        if (auto* ustawienia = w->PodajUstawieniaTypowDokEDI())
            rodzaj = ustawienia->PodajImportEDIJako(rodzaj);
    return rodzaj;
}

// Index 0 of the combo box is the entry for all kinds, so the list position is the index less one.
// Index 0 gives -1, meaning no filter, and so does an empty combo box.
int TFmQORListaEDI::WybranyRodzaj() const
{
    const int n = CbFiltrTypDok->currentIndex() - 1;
    const QList<int> rodzaje = RodzajeFiltra();
    return n >= 0 && n < rodzaje.size() ? rodzaje.at(n) : -1;
}

// Only reports whether the row has a file; it changes neither the row nor the list.
bool TFmQORListaEDI::UstawPlikWiersza(int wiersz)
{
    return Pozycja(wiersz) >= 0;
}

// Rebuilds Widoczne from the kind filter and the searched document number, then restores the
// current row and refreshes the marks, sort images, buttons and title.
void TFmQORListaEDI::OdswiezListe()
{
    const int rodzaj = WybranyRodzaj();
    // Must be read before Widoczne is cleared, since Pozycja looks the row up there.
    const int zapamietany = Pozycja(GrLista->GetRow());
    Widoczne.clear();
    int nowy = -1;
    for (int p = 0; p < int(EDI->DSLista.size()); ++p) {
        TPlikListyEDI& plik = EDI->DSLista[size_t(p)];
        bool przechodzi = rodzaj < 0 || RodzajImportu(p) == rodzaj;
        // A file without a document number counts as having an empty one, so any search text hides
        // it.
        const QString nr = plik.NrDok.value_or(QString());
        if (przechodzi && !SzukanyNrDok.isEmpty())
            przechodzi = nr.contains(SzukanyNrDok, Qt::CaseInsensitive);
        if (przechodzi) {
            // With no remembered file, an exact number match beats the first row. Searching "FV/1"
            // among "FV/12" and "FV/1" shows both: the first sets row 0 as the default, the second
            // then sets row 1. The size is read before the append, so it equals the row the file
            // is about to get.
            if (zapamietany < 0 && !SzukanyNrDok.isEmpty() && nr.compare(SzukanyNrDok, Qt::CaseInsensitive) == 0)
                nowy = int(Widoczne.size());
            // The remembered file wins wherever it lands; until something better is found, the
            // first file that passes is the default.
            if (p == zapamietany || nowy < 0)
                nowy = int(Widoczne.size());
            Widoczne.append(p);
        }
        // A file hidden by the filter loses its mark, so nothing the operator cannot see gets
        // imported. In single selection all marks go, because there the current row is the choice.
        if (!przechodzi || !WyborWielu)
            plik.Wybrany = 0;
    }
    GrLista->SetRowCount(int(Widoczne.size()));
    if (nowy >= 0)
        GrLista->SetRow(nowy);
    GrLista->Repaint();
    UstawObrazkiSortowania();
    UstawStanKontrolek();
    UstawTytul();
}

void TFmQORListaEDI::UstawTytul()
{
    QString tytul = u"Wybierz plik EDI do importu..."_s;
    if (!SzukanyNrDok.isEmpty())
        tytul += u" (\""_s + SzukanyNrDok + u"\")"_s;
    setWindowTitle(tytul);
}

// Counts over the whole list, not just the visible rows; this agrees with the screen because
// hidden files have their marks removed.
int TFmQORListaEDI::PodajLiczbeZaznaczonych() const
{
    int ile = 0;
    for (const TPlikListyEDI& p : EDI->DSLista)
        if (p.Wybrany != 0)
            ++ile;
    return ile;
}

// A positive jak marks, a negative one unmarks and zero inverts. A row of 0 or more limits the
// change to that row; a negative row means the whole list.
void TFmQORListaEDI::ZaznaczPliki(int jak, int wiersz)
{
    auto zmien = [jak](TPlikListyEDI& p) { p.Wybrany = jak > 0 ? 1 : jak < 0 ? 0 : (p.Wybrany == 0 ? 1 : 0); };
    if (wiersz >= 0) {
        const int p = Pozycja(wiersz);
        if (p >= 0) {
            zmien(EDI->DSLista[size_t(p)]);
            GrLista->InvalidateRows(wiersz, wiersz);
        }
    } else {
        // The operation applies to visible files only and the rest are cleared, so inverting
        // cannot mark a hidden file.
        for (int p = 0; p < int(EDI->DSLista.size()); ++p) {
            if (Widoczne.contains(p))
                zmien(EDI->DSLista[size_t(p)]);
            else
                EDI->DSLista[size_t(p)].Wybrany = 0;
        }
        GrLista->InvalidateRows(0, GrLista->GetRowCount() - 1);
    }
    UstawStanKontrolek();
}

// Serves Enter and double click. In multiple selection the first use makes the current file the
// only marked one, and a second use on it presses OK. Single selection presses OK at once.
void TFmQORListaEDI::WybierzBiezacy()
{
    const int wiersz = GrLista->GetRow();
    const int p = Pozycja(wiersz);
    if (p < 0)
        return;
    if (!WyborWielu || (PodajLiczbeZaznaczonych() == 1 && EDI->DSLista[size_t(p)].Wybrany != 0)) {
        StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    for (TPlikListyEDI& plik : EDI->DSLista)
        plik.Wybrany = 0;
    EDI->DSLista[size_t(p)].Wybrany = 1;
    GrLista->InvalidateRows(0, GrLista->GetRowCount() - 1);
    UstawStanKontrolek();
}

// Sorting by the current column again reverses the direction; another column starts ascending.
void TFmQORListaEDI::Sortuj(int kolumna)
{
    kolumna = std::clamp(kolumna, 0, 7);
    if (kolumna == EDI->KolumnaSortowania)
        EDI->SortowanieMalejace = !EDI->SortowanieMalejace;
    else {
        EDI->KolumnaSortowania = kolumna;
        EDI->SortowanieMalejace = false;
    }
    UstawObrazkiSortowania();
    // The current file is followed by its position, which the sort moves: remember the file itself.
    const int p = Pozycja(GrLista->GetRow());
    const std::optional<QString> sciezka = p >= 0 ? EDI->DSLista[size_t(p)].Sciezka : std::nullopt;
    EDI->SortujListe();
    // The old positions mean nothing after the sort, so Widoczne is cut down to the one row of the
    // remembered file. If it moved from position 5 to 2, Widoczne becomes [2] with row 0 current,
    // and OdswiezListe reads 2 as the file to keep. Without a path Widoczne stays empty and the
    // default row is chosen.
    Widoczne.clear();
    if (sciezka)
        for (int i = 0; i < int(EDI->DSLista.size()); ++i)
            if (EDI->DSLista[size_t(i)].Sciezka == sciezka) {
                Widoczne.append(i);
                GrLista->SetRowCount(1);
                GrLista->SetRow(0);
                break;
            }
    OdswiezListe();
}

void TFmQORListaEDI::UstawObrazkiSortowania()
{
    TMSections& s = HdLista->GetSections();
    s.BeginUpdate();
    for (int i = 0; i < s.GetCount(); ++i)
        s.GetItem(i)->SetSecondImageIndex(i == EDI->KolumnaSortowania ? (EDI->SortowanieMalejace ? 11 : 10) : -1);
    s.EndUpdate();
}

// Handles only the numeric keypad and only in multiple selection: plus marks, minus unmarks, both
// for all visible files with Shift, and the asterisk inverts. obsluzony stays false on every path.
void TFmQORListaEDI::GrListaKeyDown(QKeyEvent* k, bool& obsluzony)
{
    obsluzony = false;
    if (!WyborWielu || !(k->modifiers() & Qt::KeypadModifier))
        return;
    // The keypad flag is removed so that the asterisk test can require no other modifier at all.
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    try {
        if ((k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus) && !(m & (Qt::ControlModifier | Qt::AltModifier))) {
            const int jak = k->key() == Qt::Key_Plus ? 1 : -1;
            if (m & Qt::ShiftModifier)
                ZaznaczPliki(jak, -1);
            else if (!EDI->DSLista.empty()) {
                ZaznaczPliki(jak, GrLista->GetRow());
                // Moves on so that repeated presses mark consecutive files, stopping at the last
                // row: with five rows, row 4 gives min(5, 4) = 4.
                GrLista->SetRow(std::min(GrLista->GetRow() + 1, GrLista->GetRowCount() - 1));
            }
        } else if (k->key() == Qt::Key_Asterisk && m == Qt::NoModifier)
            ZaznaczPliki(0, -1);
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

void TFmQORListaEDI::DostosujKontrolke(QWidget* kontrolka)
{
    // Click focus keeps the filter out of the Tab order; the keyboard reaches it through F6.
    if (kontrolka == CbFiltrTypDok)
        CbFiltrTypDok->setFocusPolicy(Qt::ClickFocus);
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORListaEDI::AkceptujKontrolke(QWidget* kontrolka)
{
    // A disabled filter cannot have been changed by the operator, so accepting it does not rebuild
    // the list.
    if (kontrolka == CbFiltrTypDok && CbFiltrTypDok->isEnabled())
        OdswiezListe();
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORListaEDI::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Plain Enter in the grid chooses a file instead of moving to the next control; Ctrl+Enter
    // keeps the base behaviour.
    if (kontrolka == GrLista && !ctrl) {
        przejdzDalej = false;
        WybierzBiezacy();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORListaEDI::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool pokazane = !Widoczne.isEmpty();
    // In multiple selection OK needs at least one mark, in single selection a visible row is
    // enough.
    bar->ButtonByName(u"OK"_s).SetEnabled(pokazane && (!WyborWielu || PodajLiczbeZaznaczonych() > 0));
    for (const QString& n : {u"Ins"_s, u"Del"_s}) {
        bar->ButtonByName(n).SetEnabled(WyborWielu);
        bar->ButtonByName(n).SetVisible(WyborWielu);
    }
    // Pointing at a file by hand is closed when the operator can change the kind filter, and
    // ObsluzPrzycisk repeats the same condition.
    bar->ButtonByName(u"WskazPlik"_s).SetEnabled(EDI->MoznaWskazacPlik && !FiltrTypuDostepny);
    bar->ButtonByName(u"Usun"_s).SetEnabled(pokazane);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORListaEDI::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const QString n = przycisk->GetName();
    auto jest = [&n](const char* nazwa) { return n.compare(QLatin1String(nazwa), Qt::CaseInsensitive) == 0; };
    if (jest("OK")) {
        if (!akcjaDozwolona)
            return false;
        // Comes before any mark is set: a list refresh caused by accepting the filter would clear
        // marks in single selection.
        AkceptujWszystkieKontrolki();
        if (WyborWielu) {
            // With nothing marked no modal result is set, so OK does not close the window.
            if (PodajLiczbeZaznaczonych() > 0)
                UstawWynikModalny(1);
        } else if (const int p = Pozycja(GrLista->GetRow()); p >= 0) {
            EDI->DSLista[size_t(p)].Wybrany = 1;
            UstawWynikModalny(1);
        }
        return true;
    }
    if (jest("Ins") || jest("Del")) {
        if (!WyborWielu)
            return false;
        ZaznaczPliki(jest("Ins") ? 1 : -1, -1);
        return true;
    }
    if (jest("WskazPlik")) {
        if (!akcjaDozwolona || !EDI->MoznaWskazacPlik || FiltrTypuDostepny)
            return false;
        UstawWynikModalny(WynikWyboruRecznego);
        return true;
    }
    if (jest("Usun")) {
        // Deletes the current file, not the marked ones. The entry leaves the list only when
        // UsunZaimportowanePliki reports success, and OdswiezListe must follow at once because
        // later positions move down by one.
        const int p = Pozycja(GrLista->GetRow());
        if (akcjaDozwolona && p >= 0 &&
            EDI->UsunZaimportowanePliki(QStringList{EDI->DSLista[size_t(p)].Sciezka.value_or(QString())}, false,
                                        false)) {
            EDI->DSLista.erase(EDI->DSLista.begin() + p);
            OdswiezListe();
        }
        return true;
    }
    if (jest("Anuluj")) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    if (jest("FiltrTypDok")) {
        // The F6 shortcut acts only while the grid has focus and the filter is enabled.
        if (!akcjaDozwolona || PodajAktywnaKontrolke() != GrLista || !CbFiltrTypDok->isEnabled())
            return false;
        PokazKontrolke(CbFiltrTypDok);
        CbFiltrTypDok->showPopup();
        return true;
    }
    if (jest("Kontekst")) {
        if (!akcjaDozwolona || PodajAktywnaKontrolke() != GrLista)
            return false;
        QString tekst = SzukanyNrDok;
        bool cyfry = false;
        // The accepted text replaces the current search, and an empty one lifts the number filter.
        // A cancelled search leaves the list as it was.
        if (PokazWyszukiwanieKontekstowe(tekst, cyfry, u"Okna\\ListaEDI"_s, nullptr, false, QString(), QString(), 2)) {
            SzukanyNrDok = tekst;
            OdswiezListe();
        }
        TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Returns true when the choice was confirmed, with the chosen files marked in edi->DSLista. With
// trybFiltra 0 the kind is ignored, other values preselect it, and 2 also lets the operator change
// the filter but rules out pointing at a file by hand.
bool WybierzPlikEDI(TDmQOREDI* edi, bool wyborWielu, int rodzaj, const QString& nrDok, int trybFiltra)
{
    int wynik = 0;
    // An empty list opens no window: it either ends with a message or goes straight to the manual
    // choice, after a question when several files were expected.
    if (edi->DSLista.empty()) {
        if (!edi->MoznaWskazacPlik || trybFiltra == 2) {
            TxTools::MsgBox(u"Brak plików do importu"_s, u"Import dokumentu z EDI"_s, 48);
            return false;
        }
        if (wyborWielu &&
            TxTools::MsgBox(u"Brak plików ze sklepów w liście dostarczonej przez sterownik.\r\n"
                            "Możliwe, że odpowiedni parametr w konfiguracji EDI nie został poprawnie ustawiony.\r\n"
                            "Czy chcesz ręcznie wskazać plik na dysku?"_s,
                            u"Lista wyboru plików EDI"_s, 36) != 6)
            return false;
        wynik = WynikWyboruRecznego;
    } else {
        TFmQORListaEDI okno(nullptr, wyborWielu, edi);
        const QString klucz = u"Okna\\ListaEDI"_s;
        QList<int> szerokosci;
        okno.WczytajUstawienia(klucz, &szerokosci);
        TMSections& sekcje = okno.HdLista->GetSections();
        sekcje.BeginUpdate();
        // Both bounds are checked, so saved settings with fewer widths than there are columns
        // leave the remaining columns at their default.
        for (int i = 0; i < sekcje.GetCount() && i < szerokosci.size(); ++i)
            sekcje.GetItem(i)->SetWidth(szerokosci.at(i));
        sekcje.EndUpdate();
        okno.CbFiltrTypDok->clear();
        okno.CbFiltrTypDok->addItem(u"<wszystkie>"_s);
        const QList<int> rodzaje = RodzajeFiltra();
        for (int k : rodzaje)
            okno.CbFiltrTypDok->addItem(SkrotEdi(k, true));
        // A kind that is not offered gives -1 and so selects the entry for all kinds. With kinds
        // [0, 3, 7] and rodzaj 3, indeks is 1 and the combo box gets 2, which WybranyRodzaj turns
        // back into 3.
        const int indeks = trybFiltra != 0 ? int(rodzaje.indexOf(rodzaj)) : -1;
        okno.CbFiltrTypDok->setCurrentIndex(indeks + 1);
        // Mode 2 takes effect only when the kind is on offer; otherwise the list shows everything
        // with the filter disabled.
        okno.FiltrTypuDostepny = indeks >= 0 && trybFiltra == 2;
        for (QWidget* w : {static_cast<QWidget*>(okno.CbFiltrTypDok), static_cast<QWidget*>(okno.LblFiltrTypDok1),
                           static_cast<QWidget*>(okno.LblFiltrTypDok2)})
            w->setEnabled(okno.FiltrTypuDostepny);
        // The search text and the filter index must be in place before OdswiezListe, which reads
        // both.
        okno.SzukanyNrDok = nrDok;
        okno.DostosujWszystkieKontrolki();
        okno.OdswiezListe();
        auto zapisz = [&] {
            szerokosci.clear();
            for (int i = 0; i < sekcje.GetCount(); ++i)
                szerokosci.append(sekcje.GetItem(i)->GetWidth());
            okno.ZapiszUstawienia(klucz, &szerokosci);
        };
        // Column widths are saved on a normal close and on an exception alike, while the window
        // that owns the sections still exists.
        try {
            okno.GrLista->setFocus();
            wynik = okno.ShowModal();
        } catch (...) {
            zapisz();
            throw;
        }
        zapisz();
    }
    // Clears the marks on every result but OK, so a cancelled choice leaves nothing selected and a
    // manual choice ends with only the new file marked.
    if (wynik != 1)
        for (TPlikListyEDI& p : edi->DSLista)
            p.Wybrany = 0;
    if (wynik == WynikWyboruRecznego && edi->MoznaWskazacPlik) {
        const QString plik = WyborPlikuEdi()(edi->KatalogPoczatkowy, edi->FiltrPliku);
        // An empty path means the file window was cancelled, so the whole choice fails.
        if (plik.isEmpty())
            return false;
        // The added entry has only a path and a mark; nothing here reads the file, so its number,
        // date and type are not filled in.
        TPlikListyEDI nowy;
        nowy.Sciezka = plik;
        nowy.Wybrany = 1;
        edi->DSLista.push_back(nowy);
        wynik = 1;
    }
    return wynik == 1;
}

// Takes the set returned by UstawOknaImportuEDI, replaces only ListaEDI and installs it again, so
// the other windows in that set are kept.
void TFmQORListaEDI::Zarejestruj()
{
    TOknaImportuEDI okna = UstawOknaImportuEDI({});
    okna.ListaEDI = [](TDmQOREDI& edi, bool sklepyPodane, int rodzajCelu, bool filtrDomyslny) {
        // The mode stays 0, meaning no kind filter, unless the default filter is requested, Wykazy
        // exists and parameter 540 is found.
        int tryb = 0;
        if (filtrDomyslny && edi.PodajWykazy() != nullptr)
            if (const TMCfgParam* p = edi.PodajWykazy()->PodajParametr(540, false))
                tryb = p->GetAsInteger();
        // The result is dropped here, so the caller learns the choice from the marks in DSLista;
        // sklepyPodane switches on multiple selection.
        WybierzPlikEDI(&edi, sklepyPodane, rodzajCelu, edi.NrDokDoWyszukania, tryb);
    };
    UstawOknaImportuEDI(std::move(okna));
}
