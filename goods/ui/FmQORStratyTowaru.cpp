/*
 * Edits how losses are counted for a goods item: the kind of loss, the mode of its sales, the main
 * norm and the norms of single shops. The window works on FRodzaj and on the copy in FStrata, so
 * the goods stay untouched until Pokaz sees modal result 1. Controls write into that state through
 * AkceptujKontrolke and are redrawn from it by DostosujKontrolke. After OK the settings go either
 * to the one open goods item or, when a set of goods is given, to each of them in a cancellable
 * run.
 */
#include "goods/ui/FmQORStratyTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORStratyMiesa.h"
#include "framework/ui/KolumnySiatki.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORStratyTowaru_detail
{

const QString Sekcja = u"QorWyDok_FQorStTw"_s;
// The order matters: the grid callbacks know the shop as column 0 and the norm as column 1.
const TKolumnaSiatki Kolumny[] = {
    {u"Sklep", u"Sklep", u"HdSklepySectionsSklepTitle", 480, Qt::AlignLeft},
    {u"Norma", u"Norma strat", u"HdSklepySectionsNormaTitle", 50, Qt::AlignRight}};
// The exceptions' panel as the form lays it out: a shop's window is shorter by it.
constexpr int WysokoscWyjatkow = 273;

QString T(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

QString TytulGrupowy()
{
    return T("tObsluzPrifTxToolsMsgBox_00001", u"Grupowe ustawianie strat towarów"_s);
}

// A norm as the loss-norm modifier shows it.
QString Formatuj(double norma, bool zProcentem)
{
    // Text and value both pass through TQORStratyMiesa, here and in Odczytaj, so the window holds
    // no formatting rules of its own. The double is a fraction: 0.05 is 5 %.
    TQORStratyMiesa m;
    m.UstawWartosc(Currency::FromDouble(norma));
    return zProcentem ? m.FormatujZProcentem() : m.Formatuj();
}

// A typed norm; error 2402 when it is no number or outside 0 to 99.99 %.
double Odczytaj(const QString& tekst)
{
    TQORStratyMiesa m;
    m.UstawZTekstu(tekst);
    return m.PodajWartosc().ToDouble();
}

} // namespace FmQORStratyTowaru_detail

namespace fst = FmQORStratyTowaru_detail;

// The callbacks set here read FStrata, which is created further down, so nothing may trigger them
// before that. FRodzaje stays empty until WczytajRodzajeStrat, and until then CzyWybrany gives
// false. The set of goods is kept as a bare pointer and must outlive the window; null means a
// single goods item.
TFmQORStratyTowaru::TFmQORStratyTowaru(QWidget* owner, TDmQORTowar& towar, int indeks, bool edycja,
                                       const TMacSetOfIntegers* towary)
    : TFmQORWDDlgBase(owner), FTowar(towar), FIndeks(indeks), FEdycja(edycja), FTowary(towary)
{
    setWindowTitle(fst::T("Caption", u"Ustawienia strat dla towaru"_s));
    QWidget* o = PodajObszar();
    auto* uklad = new QVBoxLayout(o);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    PanTop = new QWidget(o);
    PanTop->setObjectName(u"PanTop"_s);
    auto* gora = new QGridLayout(PanTop);
    gora->setContentsMargins(10, 6, 10, 6);
    gora->setVerticalSpacing(4);
    auto etykieta = [&](const char* nazwa, const char* id, const QString& tekst, QWidget* buddy, int wiersz) {
        auto* l = new QLabel(fst::T(id, tekst), PanTop);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setBuddy(buddy);
        gora->addWidget(l, wiersz, 0);
        gora->addWidget(buddy, wiersz, 1, Qt::AlignLeft);
    };
    CbRodzaj = new QComboBox(PanTop);
    CbRodzaj->setObjectName(u"CbRodzaj"_s);
    CbRodzaj->setFixedWidth(430);
    CbOdliczanie = new QComboBox(PanTop);
    CbOdliczanie->setObjectName(u"CbOdliczanie"_s);
    CbOdliczanie->setFixedWidth(430);
    // One text holds both items, split at the line break. A translation must keep the two lines in
    // this order, because index 1 is read back as the deduct mode.
    const QString pozycje =
        fst::T("CbOdliczItems", u"uwzględniać wg normy % podczas obliczania strat\nodliczać w "
                                u"całości ze strat innych towarów"_s);
    CbOdliczanie->addItems(pozycje.split(u'\n'));
    MEdNorma = new TMEditor(PanTop, u"MEdNorma"_s);
    MEdNorma->setFixedWidth(133);
    MEdNorma->setAlignment(Qt::AlignRight);
    // The editor asks for its text instead of storing it: with the percent sign for display,
    // without it for typing.
    MEdNorma->OnGetText = [this](bool doWyswietlenia) {
        QString t;
        PodajTekstKontrolki(t, MEdNorma, doWyswietlenia);
        return t;
    };
    etykieta("LblRodzaj", "LblRodzaCaption", u"Rodzaj strat:"_s, CbRodzaj, 0);
    etykieta("LblOdliczanie", "LblOdlicCaption", u"Sprzedaż tego towaru:"_s, CbOdliczanie, 1);
    etykieta("LblNorma", "LblNormaCaption", u"Norma strat [%]:"_s, MEdNorma, 2);
    gora->setColumnStretch(1, 1);
    PowiazZmiane(CbRodzaj);
    PowiazZmiane(CbOdliczanie);
    PowiazZmiane(MEdNorma);
    uklad->addWidget(PanTop);

    PanWyjatki = new QWidget(o);
    PanWyjatki->setObjectName(u"PanWyjatki"_s);
    PanWyjatki->setFixedHeight(fst::WysokoscWyjatkow);
    auto* wyjatki = new QVBoxLayout(PanWyjatki);
    wyjatki->setContentsMargins(4, 0, 4, 4);
    auto* opis =
        new QLabel(fst::T("LblWyjatCaption", u"Wyjątki (inne normy dla wybranych sklepów):"_s), PanWyjatki);
    opis->setObjectName(u"LblWyjatki"_s);
    opis->setFixedHeight(25);
    wyjatki->addWidget(opis);
    auto* sklepy = new QFrame(PanWyjatki);
    sklepy->setObjectName(u"PanSklepy"_s);
    sklepy->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* us = new QVBoxLayout(sklepy);
    us->setContentsMargins(1, 1, 1, 1);
    us->setSpacing(0);
    HdSklepy = new TMHeader(sklepy);
    HdSklepy->setObjectName(u"HdSklepy"_s);
    DodajKolumnySiatki(*HdSklepy, fst::Sekcja, fst::Kolumny,
                       {.WgTytulu = true, .WyrownanieTytulu = Qt::AlignCenter});
    GrSklepy = new TMTextGrid(sklepy, HdSklepy, u"GrSklepy"_s);
    GrSklepy->setSelectionBehavior(QAbstractItemView::SelectRows);
    us->addWidget(HdSklepy);
    us->addWidget(GrSklepy, 1);
    wyjatki->addWidget(sklepy, 1);
    uklad->addWidget(PanWyjatki);

    // The common test of the grid callbacks: a row counts as an exception only when a kind is
    // chosen, sales are not deducted and FStrata has an entry at that position. On success it also
    // gives the shop's id and norm.
    auto wyjatek = [this](int wiersz, int& sklep, double& norma) {
        return CzyWybrany() && !FStrata->Odliczanie && FStrata->PodajNormeSklepuNr(wiersz, sklep, norma);
    };
    GrSklepy->OnGetText = [this, wyjatek](int kolumna, int wiersz, QString& tekst) {
        int sklep = -1;
        double norma = 0;
        // Cleared first, so a row that is no exception shows blank.
        tekst.clear();
        if (!wyjatek(wiersz, sklep, norma))
            return;
        if (kolumna == 1) {
            tekst = fst::Formatuj(norma, true);
        } else if (FNazwy && FNazwy->ZnajdzElement(sklep, -1)) {
            // PodajOpisElementu takes no id: it describes the element that ZnajdzElement has just
            // found, so the two calls must stay together.
            FNazwy->PodajOpisElementu(tekst);
        } else {
            tekst = fst::T("TFmQORStGrSklepyTxt", u"???     [id="_s) + QString::number(sklep) + u']';
        }
    };
    GrSklepy->OnGetEditText = [this, wyjatek](int kolumna, int wiersz, QString& tekst) {
        int sklep = -1;
        double norma = 0;
        tekst.clear();
        if (wyjatek(wiersz, sklep, norma) && kolumna == 1)
            tekst = fst::Formatuj(norma, false);
    };
    // The norm's cell opens for typing only with the names list loaded, in edit mode and on an
    // exception row; the shop's name is never edited in place.
    GrSklepy->OnGetEditStyle = [this, wyjatek](int kolumna, int wiersz) {
        int sklep = -1;
        double norma = 0;
        return FNazwy && FEdycja && kolumna == 1 && wyjatek(wiersz, sklep, norma) ? int(TMTextGrid::esSimple)
                                                                                  : int(TMTextGrid::esNone);
    };
    // The text is read before the norm is stored, so when Odczytaj raises its error the exception
    // keeps its former norm.
    GrSklepy->OnAcceptText = [this, wyjatek](int kolumna, int wiersz, const QString& tekst, int) {
        int sklep = -1;
        double norma = 0;
        // Unlike the main norm, an exception is taken as typed: 0 % stays 0 %.
        if (FEdycja && kolumna == 1 && wyjatek(wiersz, sklep, norma))
            FStrata->UstawNormeSklepu(sklep, fst::Odczytaj(tekst));
    };
    // The cursor never rests on a shop's name.
    GrSklepy->OnNavigation = [](int& kolumna, int&) { kolumna = 1; };
    GrSklepy->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };

    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Dodaj"_s, u"Dodaj sklep"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    StatBar->AddButton(u"Usun"_s, u"Usuń sklep"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PrzetlumaczPrzyciski(fst::Sekcja, {{"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                                       {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                       {"Enter", "StatBarButtonsEnterText"},
                                       {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                                       {"OK", "StatBarButtonsOKText"},
                                       {"Anuluj", "StatBarButtonsAnulujText"},
                                       {"Dodaj", "StatBarButtonsDodajText"},
                                       {"Usun", "StatBarButtonsUsunText"}});

    // The entry at the index is edited on a copy: its exceptions unless it deducts its sales.
    const TQORTowStratyMiesa* e = FTowar.PodajNormeStrat(FIndeks);
    // Without an entry the copy starts with no kind, norm 0 and no exceptions. The kind given here
    // is not updated later: the current choice lives in FRodzaj, and that is what gets compared
    // and written.
    FStrata = std::make_unique<TQORTowStratyMiesa>(e != nullptr ? e->IdxRodzStrat : -1, false,
                                                   e != nullptr ? e->NormaStrat : 0.0);
    if (e != nullptr) {
        FRodzaj = e->IdxRodzStrat;
        if (!e->Odliczanie) {
            int sklep = -1;
            double norma = 0;
            // Exceptions are numbered from 0 without gaps, and the first position that gives false
            // ends the list.
            for (int i = 0; e->PodajNormeSklepuNr(i, sklep, norma); ++i)
                FStrata->UstawNormeSklepu(sklep, norma);
        }
        FStrata->Odliczanie = e->Odliczanie;
    }
    // The names are loaded only when CzyCentrala confirms it. From then on a non-null FNazwy is
    // the sign that exceptions may be shown and edited, so creating it elsewhere would also open
    // the panel.
    if (FTowar.PodajWykazy()->CzyCentrala(false)) {
        FNazwy = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, FTowar.PodajWykazy());
        FNazwy->FiltrAktywnosci = 2;
        FNazwy->UstawRodzajListy(6);
        FNazwy->UstawPoleSortowania(u"NrSklepu"_s);
        FNazwy->UstawKierunekSortowania(true);
        FNazwy->Wczytaj();
    }
    // At least 614 by 369, more when the translated texts or the fonts need it.
    resize(std::max(614, sizeHint().width()), std::max(369, sizeHint().height()));
    UstawRamkeStala();
}

TFmQORStratyTowaru::~TFmQORStratyTowaru() = default;

// Guards the indexing of FRodzaje: -1 means no kind, and an index beyond the list counts as none
// too.
bool TFmQORStratyTowaru::CzyWybrany() const
{
    return FRodzaj >= 0 && FRodzaj < int(FRodzaje.size());
}

// Must run before the controls are first filled, since the other methods judge the chosen kind
// against FRodzaje.
void TFmQORStratyTowaru::WczytajRodzajeStrat()
{
    FRodzaje = UtworzListeRodzajowStrat(FTowar.PodajWykazy());
    CbRodzaj->clear();
    CbRodzaj->addItem(fst::T("WczytajRCbRodzajItemsAdd", u"<nie wybrany>"_s));
    // Row 0 is taken by "not chosen", so kind n sits in row n + 1: kind 2 is shown as "[2] ..." in
    // row 3. AkceptujKontrolke subtracts the same 1.
    for (size_t n = 0; n < FRodzaje.size(); ++n)
        CbRodzaj->addItem(u'[' + QString::number(n) + u"] "_s + FRodzaje[n].Nazwa);
    // A kind stored with the goods but absent from the list becomes -1, which selects row 0 below.
    if (!CzyWybrany())
        FRodzaj = -1;
    CbRodzaj->setCurrentIndex(FRodzaj + 1);
}

void TFmQORStratyTowaru::UstawWidokWyjatkow()
{
    const bool pokaz = bool(FNazwy);
    // isHidden tells the panel's own flag even before the window is shown, when isVisible would
    // still be false. The early return also keeps a second call from changing the height again.
    if (pokaz == !PanWyjatki->isHidden())
        return;
    PanWyjatki->setVisible(pokaz);
    // A window 642 high without the panel becomes 642 - 273 = 369.
    const int wysokosc = height() + (pokaz ? fst::WysokoscWyjatkow : -fst::WysokoscWyjatkow);
    setFixedSize(width(), wysokosc);
}

void TFmQORStratyTowaru::PokazSiatke()
{
    DostosujKontrolke(GrSklepy);
}

void TFmQORStratyTowaru::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    // The norm is blank, not 0, when no kind is chosen or sales are deducted, as it has no meaning
    // then.
    if (kontrolka == MEdNorma)
        tekst = CzyWybrany() && !FStrata->Odliczanie ? fst::Formatuj(FStrata->NormaStrat, doWyswietlenia)
                                                     : QString();
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORStratyTowaru::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbRodzaj && FEdycja) {
        const int nowy = CbRodzaj->currentIndex() - 1;
        // OK accepts the controls again, so only a real change may load the default norm;
        // otherwise it would overwrite a norm the user has typed.
        if (nowy != FRodzaj) {
            FRodzaj = nowy;
            // A new kind brings its default norm; the deduct mode and the exceptions stay.
            if (CzyWybrany())
                FStrata->NormaStrat = FRodzaje[size_t(FRodzaj)].DomyslnaNorma;
        }
        // Refreshing sets CbOdliczanie back from FStrata. While all controls are being accepted
        // that could drop a choice not yet read, so it is left out.
        if (!AkceptacjaWszystkich) {
            DostosujKontrolke(CbOdliczanie);
            DostosujKontrolke(MEdNorma);
            PokazSiatke();
            UstawStanKontrolek();
        }
    } else if (kontrolka == CbOdliczanie && FEdycja && CzyWybrany()) {
        // Index -1, no item selected, leaves the mode as it was.
        if (CbOdliczanie->currentIndex() >= 0)
            FStrata->Odliczanie = CbOdliczanie->currentIndex() == 1;
        if (!AkceptacjaWszystkich) {
            DostosujKontrolke(MEdNorma);
            PokazSiatke();
        }
    } else if (kontrolka == MEdNorma && FEdycja && CzyWybrany() && !FStrata->Odliczanie &&
               MEdNorma->text().trimmed() != fst::Formatuj(FStrata->NormaStrat, true)) {
        // The editor out of focus shows the norm with " %": that text leaves the norm as it is.
        double norma = fst::Odczytaj(MEdNorma->text().trimmed());
        // A typed 0 is kept as the lowest norm; the top is 99.99 %.
        if (TxfTools::Round(norma - 0.0001, 4) < 0)
            norma = 0.0001;
        else if (TxfTools::Round(norma - 0.9999, 4) > 0)
            norma = 0.9999;
        // With fractions the limits are 0.0001 (0.01 %) and 0.9999 (99.99 %). A typed 0 gives
        // Round(-0.0001, 4) < 0 and is stored as 0.0001; 5 % is 0.05 and passes unchanged.
        FStrata->NormaStrat = norma;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORStratyTowaru::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrSklepy) {
        // Enter works inside the grid, so focus must not move on to the next control.
        przejdzDalej = false;
        int sklep = -1;
        double norma = 0;
        const int wiersz = GrSklepy->GetRow();
        const bool wyjatek =
            CzyWybrany() && !FStrata->Odliczanie && FStrata->PodajNormeSklepuNr(wiersz, sklep, norma);
        // Enter opens the norm's editor on an exception row and takes the typed norm when it is open; the
        // cursor stays on its row. Ctrl+Enter does the same on the norm's cell.
        const bool naNormie = wyjatek && GrSklepy->GetColumn() == 1;
        // With the editor open, plain Enter closes it whenever there are names and a kind, while
        // Ctrl+Enter needs the norm's cell of an exception.
        if (GrSklepy->GetEditing()) {
            if ((!ctrl && FNazwy && CzyWybrany()) || naNormie)
                GrSklepy->HideEditorNoMove();
        } else if (wyjatek && (!ctrl || naNormie)) {
            // The cell is set first because column 1 is the only one for which OnGetEditStyle
            // allows an editor.
            GrSklepy->SetCell(1, wiersz);
            GrSklepy->ShowEditor();
        }
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORStratyTowaru::DostosujKontrolke(QWidget* kontrolka)
{
    const bool wybrany = CzyWybrany();
    if (kontrolka == CbRodzaj) {
        // Row 0 stands for no kind, so the combo never shows an index that CzyWybrany rejects.
        CbRodzaj->setCurrentIndex(wybrany ? FRodzaj + 1 : 0);
        CbRodzaj->setEnabled(FEdycja);
    } else if (kontrolka == CbOdliczanie) {
        CbOdliczanie->setCurrentIndex(FStrata->Odliczanie ? 1 : 0);
        CbOdliczanie->setEnabled(FEdycja && wybrany);
    } else if (kontrolka == MEdNorma) {
        MEdNorma->setEnabled(FEdycja && wybrany && !FStrata->Odliczanie);
        MEdNorma->Odswiez();
    } else if (kontrolka == GrSklepy && FNazwy) {
        // The open editor goes before the row count changes: its text belongs to the old row,
        // which may now hold another shop or be gone.
        GrSklepy->DiscardEditor();
        // Deducting only hides the exceptions. They stay in FStrata and come back when the mode is
        // switched back.
        GrSklepy->SetRowCount(wybrany && !FStrata->Odliczanie ? FStrata->PodajLiczbeNormSklepow() : 0);
        GrSklepy->Repaint();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORStratyTowaru::CzyPokazacWyjatki() const
{
    // Focus in the grid is part of the test, so the shop buttons appear and vanish as the user
    // enters and leaves it.
    return FNazwy && FEdycja && CzyWybrany() && !FStrata->Odliczanie && PodajAktywnaKontrolke() == GrSklepy;
}

void TFmQORStratyTowaru::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetEnabled(FEdycja);
    const bool wyjatki = CzyPokazacWyjatki();
    if (TMStatusButton* dodaj = bar->FindButton(u"Dodaj"_s)) {
        dodaj->SetVisible(wyjatki);
        dodaj->SetEnabled(wyjatki);
    }
    if (TMStatusButton* usun = bar->FindButton(u"Usun"_s)) {
        usun->SetVisible(wyjatki);
        // Removing needs at least one exception, while adding works on an empty list.
        usun->SetEnabled(wyjatki && FStrata->PodajLiczbeNormSklepow() > 0);
    }
}

// For the buttons handled here, false is returned when the action is not allowed at the moment,
// and true means the press was dealt with, even if the user then backed out. Other buttons go to
// the base class, as does OK outside edit mode.
bool TFmQORStratyTowaru::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const QString straty = fst::T("MStObsluzPrTxToolsMsgBox_00001", u"Straty ilościowe"_s);
    if (przycisk->HasName(u"OK"_s) && FEdycja) {
        if (!akcjaDozwolona)
            return false;
        // Values typed but not yet accepted must reach FStrata before the window closes, as Pokaz
        // applies only what is there.
        AkceptujWszystkieKontrolki();
        // Any answer but 6 returns without a modal result, so the window stays open with the
        // entered values.
        if (FTowary != nullptr &&
            TxTools::MsgBox(
                fst::T("tObsluzPrifTxToolsMsgBox", u"Czy zapisać te ustawienia dla wybranych towarów?"_s),
                fst::TytulGrupowy(), 292) != 6)
            return true;
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        // For a set of goods the question is asked even without changes, because there is no
        // single item to compare with; for one item only when CzySaZmiany finds a difference.
        if (FTowary != nullptr) {
            if (TxTools::MsgBox(
                    fst::T("tObsluzPrifTxToolsMsgBox_00002",
                           u"Czy rezygnujesz z grupowego ustawienia strat towarów?"_s),
                    fst::T("tObsluzPrifTxToolsMsgBox_00003", u"Grupowe ustawianie strat towarów"_s),
                    292) != 6)
                return true;
        } else if (CzySaZmiany() &&
                   TxTools::MsgBox(
                       fst::T(
                           "tObsluzPrifTxToolsMsgBox_00004",
                           u"Czy powrócić do karty towaru bez zatwierdzania?\r\nZmiany zostaną utracone!"_s),
                       fst::T("tObsluzPrifTxToolsMsgBox_00005", u"Straty ilościowe"_s), 292) != 6) {
            return true;
        }
        UstawWynikModalny(2);
        return true;
    }
    if (przycisk->HasName(u"Dodaj"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (!CzyPokazacWyjatki() || GrSklepy->GetEditing())
            return true;
        // The picker is made on first use and then kept. It is separate from FNazwy, whose own
        // filter the grid relies on to find names.
        if (!FWybor)
            FWybor = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, FTowar.PodajWykazy());
        FWybor->UstawRodzajListy(6);
        FWybor->UstawPoleSortowania(u"NrSklepu"_s);
        FWybor->UstawKierunekSortowania(true);
        FWybor->FiltrAktywnosci = 0;
        FWybor->CzyZmianaFiltruAktywnosci = false;
        int id = -1;
        if (!FWybor->WybierzElement(nullptr, &id) || id < 0)
            return true;
        double norma = 0;
        // UstawNormeSklepu on a listed shop replaces its norm, so without this check choosing the
        // same shop again would reset its exception to the main norm.
        if (FStrata->PodajNormeDlaSklepu(id, norma)) {
            TxTools::MsgBox(
                fst::T("MStObsluzPrTxToolsMsgBox", u"Wybrany sklep jest już na liście wyjątków"_s), straty,
                48);
            return true;
        }
        // A new exception starts from the main norm. The returned position is its row, and the
        // grid must be recounted before the cursor can go there.
        const int pozycja = FStrata->UstawNormeSklepu(id, FStrata->NormaStrat);
        PokazSiatke();
        UstawStanKontrolek();
        GrSklepy->SetCell(1, pozycja);
        return true;
    }
    if (przycisk->HasName(u"Usun"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (!FNazwy || !FEdycja || !CzyWybrany() || FStrata->Odliczanie)
            return false;
        int sklep = -1;
        double norma = 0;
        // The row is turned into a shop id first, as exceptions are removed by shop and not by
        // position. During typing, or with focus elsewhere, the press does nothing.
        if (PodajAktywnaKontrolke() == GrSklepy && !GrSklepy->GetEditing() &&
            FStrata->PodajNormeSklepuNr(GrSklepy->GetRow(), sklep, norma)) {
            FStrata->UsunNormeSklepu(sklep);
            PokazSiatke();
            UstawStanKontrolek();
        }
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORStratyTowaru::CzySaZmiany()
{
    if (!FEdycja)
        return false;
    // FTowar is asked anew on each call, so in a group run the comparison is with the goods item
    // just loaded.
    const TQORTowStratyMiesa* e = FTowar.PodajNormeStrat(FIndeks);
    const bool wybrany = CzyWybrany();
    // With no entry in the goods, choosing a kind is the only thing that counts as a change.
    if (e == nullptr)
        return wybrany;
    if (!wybrany || FRodzaj != e->IdxRodzStrat)
        return true;
    // Once either side deducts, only the mode decides: norms and exceptions have no effect there,
    // so a difference in them is no change.
    if (e->Odliczanie || FStrata->Odliczanie)
        return e->Odliczanie != FStrata->Odliczanie;
    if (CzyNormyRozne(e->NormaStrat, FStrata->NormaStrat))
        return true;
    // Both lists are walked in step. With 2 and 3 exceptions, position 2 exists on one side only,
    // which is a change; when both end together they are equal.
    for (int i = 0;; ++i) {
        int sa = -1, sb = -1;
        double na = 0, nb = 0;
        const bool ja = e->PodajNormeSklepuNr(i, sa, na);
        const bool jb = FStrata->PodajNormeSklepuNr(i, sb, nb);
        if (ja != jb)
            return true;
        if (!ja)
            return false;
        if (sa != sb || CzyNormyRozne(na, nb))
            return true;
    }
}

// Changes only the goods in memory and returns whether anything changed; saving is up to the
// caller.
bool TFmQORStratyTowaru::ZastosujUstawienia()
{
    if (!CzySaZmiany())
        return false;
    // Entries of other kinds go too, so the goods end up with one norm, or with none when no kind
    // is chosen. Removing from the end leaves the remaining positions unshifted.
    while (FTowar.PodajLiczbeNormStrat() > 0)
        FTowar.UsunNormeStratNr(FTowar.PodajLiczbeNormStrat() - 1);
    if (CzyWybrany()) {
        const int pozycja = FTowar.UstawNormeStrat(FRodzaj, FStrata->Odliczanie, FStrata->NormaStrat);
        TQORTowStratyMiesa* nowa = FTowar.PodajNormeStrat(pozycja);
        int sklep = -1;
        double norma = 0;
        // Exceptions still held by FStrata in deduct mode are not written, just as CzySaZmiany
        // does not compare them.
        for (int i = 0;
             nowa != nullptr && !FStrata->Odliczanie && FStrata->PodajNormeSklepuNr(i, sklep, norma); ++i)
            nowa->UstawNormeSklepu(sklep, norma);
    }
    return true;
}

int TFmQORStratyTowaru::WewnGrupoweUstawianie(TPostep& postep)
{
    postep.UstawTekst1(fst::T("WewnGrupAFmProgrUstawTek", u"Grupowe ustawianie strat towarów"_s));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    const int n = FTowary->GetCount();
    for (int i = 0; i < n; ++i) {
        // Progress and the cancel request are handled at every tenth item: of 250 goods, i = 120
        // shows 120 * 100 / 250 = 48 %. An empty set skips the loop, so n is never 0 in the
        // division.
        if (i % 10 == 0) {
            postep.UstawProcent(i * 100 / n);
            // Cancelling leaves by exception between two goods, before the next one is loaded; the
            // goods already saved stay changed.
            if (postep.CzyPrzerwac())
                throw EQORPrzerwanie();
        }
        // Each goods item is saved in its own transaction.
        FTowar.Wczytaj(FTowary->GetValues(i));
        // Goods that already have these settings are not saved again.
        if (ZastosujUstawienia())
            FTowar.Zapisz();
    }
    return n;
}

bool TFmQORStratyTowaru::Pokaz(TDmQORTowar& towar, int indeks, bool edycja, const TMacSetOfIntegers* towary)
{
    TFmQORStratyTowaru okno(nullptr, towar, indeks, edycja, towary);
    // The kinds come first, because both the panel and the controls below depend on a valid
    // FRodzaj or on the final layout. The controls are filled last, just before the window opens.
    okno.WczytajRodzajeStrat();
    okno.UstawWidokWyjatkow();
    const QString klucz = u"Okna\\StrataMiesaDlaTowaru"_s;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    // Outside edit mode the result is false however the window was closed, so nothing is applied.
    const bool wynik = okno.ShowModal() == 1 && edycja;
    // The window's own settings are stored after a cancel as well.
    okno.ZapiszUstawienia(klucz);
    if (!wynik)
        return false;
    if (towary != nullptr) {
        const QString tytul = fst::T("mQORStPokazTxToolsMsgBox_00001", u"Grupowe ustawianie strat towarów"_s);
        // A goods item that fails to load or save ends the run; those saved before keep their settings.
        if (!WykonajPokazujacBlad(towar.PodajWykazy(), tytul,
                                  [&okno](TPostep& postep) { okno.WewnGrupoweUstawianie(postep); }))
            TxTools::MsgBox(fst::T("mQORStPokazTxToolsMsgBox",
                                   u"Operacja została przerwana.\r\nNie wszystkie towary zmienione."_s),
                            tytul, 48);
    } else {
        // A single goods item is changed in memory only and not saved here. True is returned even
        // when the settings were the same as before, and also after an interrupted group run.
        okno.ZastosujUstawienia();
    }
    return true;
}
