/*
 * Edits a movement pattern: its name, description and positions with incoming and outgoing
 * quantities. The pattern object holds the data, and the grid reads and writes it through
 * callbacks, with one extra row below the positions for adding a new one. The pattern's type, 0 to
 * 3, decides which columns can be edited, how rows belong together and which controls show. Goods
 * data and totals come from a rules object kept in FReguly, which caches what it reads and must be
 * dropped after goods change. Changes to positions have to refresh the row count, the totals, the
 * buttons and the automatic flag, which the methods here do in turn.
 */
#include "dialogs/ui/FmQORFormularzWzorca.h"

#include "config/DmQORWDWykazy.h"
#include "dialogs/SprawdzenieWzorca.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
QString T(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmWz"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// Columns by their designed index.
enum : int { kLP, kTowar, kJM, kPrzychod, kRozchod, kWartoscEw, kWartoscDet, kCKU, kKod };

// Nazwa ties a designed column to its grid section and is also part of the title's text
// identifier. Matching goes by this name, so a section may stand at another place in the header
// than in the table.
struct TKolumna {
    const char* Nazwa;
    const char* Tytul;
    Qt::Alignment Komorka;
    int Szerokosc;
};
// The entries must stay in the order of the enum above, because code takes Kolumny[c] with an enum
// value as the index.
const TKolumna Kolumny[] = {
    {"LP", "LP", Qt::AlignRight, 35},
    {"Towar", "Towar", Qt::AlignLeft, 210},
    {"JM", "JM", Qt::AlignLeft, 35},
    {"Przychod", "Przychód", Qt::AlignRight, 75},
    {"Rozchod", "Rozchód", Qt::AlignRight, 75},
    {"WartoscEw", "W cenie zak.", Qt::AlignRight, 92},
    {"WartoscDet", "W cenie det.", Qt::AlignRight, 92},
    {"CKU", "CKU", Qt::AlignLeft, 100},
    {"Kod", "Kod", Qt::AlignLeft, 75},
};

// Indexed by the pattern's type, 0 to 3; the names become part of the settings key, so renaming
// one would lose the column layout stored under it.
const char* const NazwyTypow[] = {"Receptura", "Przesuniecie", "Produkcja", "RecZbiorcza"};

void Uwaga(const QString& tekst, const QString& tytul = {})
{
    // An empty title falls back to the general warning title, so callers pass one just where the
    // message needs its own.
    TxTools::MsgBox(tekst, tytul.isEmpty() ? T("TxToolsMsgBoxstrc_str", "Uwaga") : tytul,
                    TxTools::mbOK | TxTools::mbIconWarning);
}

QLineEdit* PoleLiczby(QWidget* rodzic, const char* nazwa, int szerokosc)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedWidth(szerokosc);
    // The field cannot take the focus by default, which suits the totals; a field meant for typing
    // has to turn the focus on again afterwards, as the loss field does.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The highlighted row's text keeps the window's own colour, lighter so that it reads on the highlight.
class TPodswietlenieWiersza : public QStyledItemDelegate
{
public:
    TPodswietlenieWiersza(TFmQORFormularzWzorca& okno, QObject* rodzic)
        : QStyledItemDelegate(rodzic), FOkno(okno)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const override
    {
        QStyledItemDelegate::initStyleOption(opcje, indeks);
        // Rows that are not selected get their colour from the grid's OnGetColors. For a selected
        // row Qt paints with HighlightedText, so the colour has to be set there; an invalid colour
        // leaves the palette's own.
        if (!(opcje->state & QStyle::State_Selected))
            return;
        if (const QColor k = FOkno.KolorTekstu(indeks.row(), true); k.isValid())
            opcje->palette.setColor(QPalette::HighlightedText, k);
    }

private:
    TFmQORFormularzWzorca& FOkno;
};

} // namespace

TFmQORFormularzWzorca::TFmQORFormularzWzorca(QWidget* owner, TDmQORWzorzec* wzorzec)
    : TFmQORFormularzElementu(owner, wzorzec)
{
    setObjectName(u"FmQORFormularzWzorca"_s);
    // Wider than the designed 639 so that every column shows without scrolling.
    resize(720, 370 + 30);
    QWidget* obszar = PodajObszar();
    auto* uklad = new QGridLayout(obszar);
    uklad->setContentsMargins(8, 8, 8, 4);
    LblNazwa = new QLabel(T("LblNazwaCaption", "Nazwa:"), obszar);
    LblNazwa->setObjectName(u"LblNazwa"_s);
    EdNazwa = new QLineEdit(obszar);
    EdNazwa->setObjectName(u"EdNazwa"_s);
    EdNazwa->setMaxLength(120);
    LblNazwa->setBuddy(EdNazwa);
    LblOpis = new QLabel(T("LblOpisCaption", "Opis:"), obszar);
    LblOpis->setObjectName(u"LblOpis"_s);
    EdOpis = new QLineEdit(obszar);
    EdOpis->setObjectName(u"EdOpis"_s);
    EdOpis->setMaxLength(255);
    LblOpis->setBuddy(EdOpis);
    // The form's icon takes the top left corner beside the name.
    auto* naglowek = new QGridLayout;
    naglowek->setColumnMinimumWidth(0, 40);
    naglowek->addWidget(LblNazwa, 0, 1);
    naglowek->addWidget(EdNazwa, 0, 2);
    naglowek->addWidget(LblOpis, 1, 1);
    naglowek->addWidget(EdOpis, 1, 2);
    uklad->addLayout(naglowek, 0, 0, 2, 2);

    PanPozycje = new QFrame(obszar);
    PanPozycje->setObjectName(u"PanPozycje"_s);
    PanPozycje->setFrameShape(QFrame::Panel);
    PanPozycje->setFrameShadow(QFrame::Sunken);
    auto* ukladPozycji = new QVBoxLayout(PanPozycje);
    ukladPozycji->setContentsMargins(1, 1, 1, 1);
    ukladPozycji->setSpacing(0);
    HdPozycje = new TMHeader(PanPozycje);
    HdPozycje->setObjectName(u"HdPozycje"_s);
    for (const TKolumna& k : Kolumny) {
        // The title's identifier is put together from the column name, so "LP" looks up
        // "HdPozycjeSectionsLPTitle" and falls back to the title in the table.
        TMSection* s = HdPozycje->GetSections().Add(
            QString::fromLatin1(k.Nazwa),
            T((std::string("HdPozycjeSections") + k.Nazwa + "Title").c_str(), k.Tytul), k.Szerokosc, true,
            false, Qt::AlignCenter);
        // A row number is used as the position's index in each callback and the first position has
        // a special meaning, so the header offers no sorting by click.
        s->SetClickable(false);
    }
    ukladPozycji->addWidget(HdPozycje);
    GrPozycje = new TMTextGrid(PanPozycje, HdPozycje, u"GrPozycje"_s);
    GrPozycje->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrPozycje->setSelectionMode(QAbstractItemView::SingleSelection);
    ukladPozycji->addWidget(GrPozycje, 1);
    SBarPozycje = new TMStatusButtonBar(PanPozycje);
    SBarPozycje->setObjectName(u"SBarPozycje"_s);
    SBarPozycje->AddButton(u"Usun"_s, T("SBarPozycjeButtonsUsunText", "Usuń pozycję"),
                           QKeySequence(Qt::CTRL | Qt::Key_Delete));
    SBarPozycje
        ->AddButton(u"Przesun"_s, T("SBarPozycjeButtonsPrzesunText", "Zmiana kolejności pozycji"),
                    QKeySequence())
        ->SetShortCutText(T("SBarPozycjeButtonsPrzesunShortCutText", "Shift+Strzałki"));
    // The "Przesun" button above has no key and just explains the shortcut. These two carry
    // Shift+Up and Shift+Down and do the moving.
    SBarPozycje->AddButton(u"WGore"_s, u"WGore"_s, QKeySequence(Qt::SHIFT | Qt::Key_Up), false);
    SBarPozycje->AddButton(u"WDol"_s, u"WDol"_s, QKeySequence(Qt::SHIFT | Qt::Key_Down), false);
    SBarPozycje->AddButton(u"KartaTowaru"_s, T("SBarPozycjeButtonsKartaTowaruText", "Karta towaru"),
                           QKeySequence(Qt::Key_F7));
    // Exceptions are stopped here because Qt does not support throwing them through its event
    // handling. EQORPrzerwanie is the silent stop and shows nothing; another standard exception is
    // shown to the user.
    SBarPozycje->SetOnButtonClick([this](TMStatusButton* b, bool& handled) {
        try {
            SBarPozycjeButtonClick(b, handled);
        } catch (const EQORPrzerwanie&) {
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    ukladPozycji->addWidget(SBarPozycje);
    uklad->addWidget(PanPozycje, 2, 0, 1, 2);
    uklad->setRowStretch(2, 1);

    auto* dol = new QGridLayout;
    LblStrata = new QLabel(T("LblStrataCaption", "Strata:"), obszar);
    LblStrata->setObjectName(u"LblStrata"_s);
    MEdStrata = PoleLiczby(obszar, "MEdStrata", 49);
    // PoleLiczby makes fields that refuse the focus; the loss is typed in, so it needs the focus
    // back.
    MEdStrata->setFocusPolicy(Qt::StrongFocus);
    LblProc = new QLabel(u"%"_s, obszar);
    LblProc->setObjectName(u"LblProc"_s);
    CbAutomatyczny = new QCheckBox(T("CbAutomatycznyCaption", "Receptura automatyczna"), obszar);
    CbAutomatyczny->setObjectName(u"CbAutomatyczny"_s);
    LblRazemZak = new QLabel(T("LblRazemZakCaption", "Razem w cenie zakupu (ewidencyjnej):"), obszar);
    LblRazemZak->setObjectName(u"LblRazemZak"_s);
    MEdRazemZak = PoleLiczby(obszar, "MEdRazemZak", 97);
    MEdRazemZak->setReadOnly(true);
    LblNBZak = new QLabel(T("LblNBZakCaption", "netto"), obszar);
    LblNBZak->setObjectName(u"LblNBZak"_s);
    LblRazemDet = new QLabel(T("LblRazemDetCaption", "Razem w cenie detalicznej:"), obszar);
    LblRazemDet->setObjectName(u"LblRazemDet"_s);
    MEdRazemSp = PoleLiczby(obszar, "MEdRazemSp", 97);
    MEdRazemSp->setReadOnly(true);
    LblNBSp = new QLabel(obszar);
    LblNBSp->setObjectName(u"LblNBSp"_s);
    auto* strata = new QHBoxLayout;
    strata->addWidget(LblStrata);
    strata->addWidget(MEdStrata);
    strata->addWidget(LblProc);
    strata->addStretch(1);
    dol->addLayout(strata, 0, 0);
    dol->addWidget(CbAutomatyczny, 1, 0);
    dol->setColumnStretch(0, 1);
    dol->addWidget(LblRazemZak, 0, 1, Qt::AlignRight);
    dol->addWidget(MEdRazemZak, 0, 2);
    dol->addWidget(LblNBZak, 0, 3);
    dol->addWidget(LblRazemDet, 1, 1, Qt::AlignRight);
    dol->addWidget(MEdRazemSp, 1, 2);
    dol->addWidget(LblNBSp, 1, 3);
    uklad->addLayout(dol, 3, 0, 1, 2);

    StatBar->AddButton(u"Drukuj"_s, T("StatBarButtonsDrukujText", "Drukuj"), QKeySequence(Qt::Key_F4));
    StatBar->AddButton(u"Kopiuj"_s, T("StatBarButtonsKopiujText", "Kopiuj z innego kartonu"),
                       QKeySequence(Qt::CTRL | Qt::Key_K));

    // Read once when the window is built. The label beside the retail total, the retail column and
    // ObliczSumy all use this one value, so they agree on net or gross.
    CenyBrutto = Wykazy->PodajParametr(0)->GetAsInteger() != 0;
    LblNBSp->setText(CenyBrutto ? T("LblNBSpCaption", "brutto") : T("LblNBSpCaption_00001", "netto"));
    HdPozycje->GetSections().Find(u"CKU"_s)->SetVisible(Wykazy->CzyCentrala());
    WczytajKolumny();
    // Runs after the column layout has been loaded, so where the separate setting for "Kod" exists
    // it has the last word on that column.
    WczytajWidocznoscKodu();

    for (QWidget* k : {static_cast<QWidget*>(EdNazwa), static_cast<QWidget*>(EdOpis),
                       static_cast<QWidget*>(MEdStrata), static_cast<QWidget*>(CbAutomatyczny)})
        PowiazZmiane(k);

    // Turns the grid's column index into the designed one by comparing section names, and gives -1
    // for a missing or unknown section. The callbacks below receive grid indexes and must pass
    // them through here before comparing them with the enum.
    auto kolumna = [this](int k) {
        const TMSection* s = HdPozycje->GetSections().GetItem(k);
        for (int i = 0; s != nullptr && i < int(std::size(Kolumny)); ++i)
            if (s->HasName(QString::fromLatin1(Kolumny[i].Nazwa)))
                return i;
        return -1;
    };
    GrPozycje->OnGetText = [this, kolumna](int k, int w, QString& t) {
        t.clear();
        const int c = kolumna(k);
        // Rows 0 to n-1 are positions and row n is the one for adding. With three positions, row 3
        // shows just the prompt in the goods column, and rows beyond it stay blank.
        const int n = Pozycji();
        if (w < 0 || w > n)
            return;
        if (w == n) {
            if (c == kTowar && CzyMoznaZapisac())
                t = T("GrPozycjeNowaPozycja", "<nowa pozycja>");
            return;
        }
        if (c == kLP) {
            t = QString::number(w + 1);
            return;
        }
        // The line number is given before this point, so a position whose goods cannot be read
        // still shows its number while its other cells stay empty.
        const TDaneTowaruWzorca* d = Reguly().PodajDaneTowaru(w);
        if (d == nullptr)
            return;
        const Currency q = PodajWzorzec().PodajIlosc(w);
        switch (c) {
        case kTowar:
            t = d->Nazwa;
            break;
        case kJM:
            t = d->Jednostka;
            break;
        case kCKU:
            t = d->CKU;
            break;
        case kKod:
            t = d->Kod;
            break;
        case kPrzychod:
        case kRozchod:
            // Just a positive amount is shown, which puts a signed quantity in one column: -2
            // gives -2 for incoming, left blank, and 2 for outgoing.
            if (const Currency v = IloscKolumny(c, w); v > Currency())
                t = FormatujIlosc(d->Precyzja, true, v);
            break;
        case kWartoscEw:
            // The price is rounded before it is multiplied, as in the totals: 1.2345 times 10
            // gives 12.30 and not 12.35. The quantity keeps its sign, so an outgoing position has
            // a negative value.
            if (q != Currency())
                t = FormatujWartosc(true, d->CenaEw.Round(2) * q);
            break;
        case kWartoscDet:
            if (q != Currency()) {
                // The gross price is worked out just when the window shows gross prices and the
                // rate is above 0; otherwise the stored price is used as it is. Rounding follows
                // the conversion, not the other way round.
                const Currency r =
                    CenyBrutto && d->Stawka > 0 ? ObliczBrutto(d->Stawka, d->CenaDet) : d->CenaDet;
                t = FormatujWartosc(true, r.Round(2) * q);
            }
            break;
        default:
            break;
        }
    };
    GrPozycje->OnGetEditStyle = [this, kolumna](int k, int w) {
        return CzyEdytowalna(kolumna(k), w) ? int(TMTextGrid::esSimple) : int(TMTextGrid::esNone);
    };
    GrPozycje->OnGetEditText = [this, kolumna](int k, int w, QString& t) {
        const int c = kolumna(k);
        if (w >= 0 && w < Pozycji() && (c == kPrzychod || c == kRozchod)) {
            const Currency v = IloscKolumny(c, w);
            // The editor gets three decimals whatever the goods' own precision, matching the 3
            // that PrzyjmijIlosc passes when it reads the text back. A quantity that is not
            // positive opens as an empty field.
            t = v > Currency() ? FormatujIlosc(3, false, v) : QString();
            return;
        }
        GrPozycje->OnGetText(k, w, t);
    };
    GrPozycje->OnAcceptText = [this, kolumna](int k, int w, const QString& t, int) {
        PrzyjmijIlosc(kolumna(k), w, t);
    };
    GrPozycje->OnGetColors = [this](int, int w, QColor&, QColor& tekst) {
        if (const QColor k = KolorTekstu(w, false); k.isValid())
            tekst = k;
    };
    // The view does not take ownership of a delegate; the grid given as its parent is what deletes
    // it.
    GrPozycje->setItemDelegate(new TPodswietlenieWiersza(*this, GrPozycje));
    GrPozycje->OnGetAlignment = [this, kolumna](int k, int w, Qt::Alignment& a) {
        const int c = kolumna(k);
        if (c < 0)
            return;
        // The prompt in the adding row is centred, while other cells follow their column; vertical
        // centring is added in both cases.
        a = (w == Pozycji() && c == kTowar ? Qt::AlignHCenter : Kolumny[c].Komorka) | Qt::AlignVCenter;
    };
    // Keeps the kind of the requested move until OnNavigation takes it. The exchange there resets
    // it to -1, so one request cannot colour a later move.
    GrPozycje->OnNavigationRequest = [this](int rodzaj, bool&) { FRuchSiatki = rodzaj; };
    GrPozycje->OnIsAddingRow = [this](int w) { return CzyMoznaZapisac() && w == Pozycji(); };
    GrPozycje->OnNavigation = [this, kolumna](int& k, int& w) {
        // A move that came without a request is the grid's own step onto the next row.
        const int ruch = std::exchange(FRuchSiatki, -1);
        // In a pattern that cannot be edited the cursor may stand on whichever column it likes;
        // the steering below applies to editing.
        if (!CzyMoznaZapisac())
            return;
        // The grid's moves up, down, a page up and a page down.
        const bool zmianaWiersza = ruch < 0 || ruch == 0 || ruch == 1 || ruch == 6 || ruch == 7;
        // The adding row takes the cursor to the goods column. A change of row, or a type other
        // than 0, takes it to the row's quantity column. Inside a recipe row the user may choose a
        // side, so the column is just held between the two: a step right from outgoing (4) to 5
        // returns to 4.
        int c = kolumna(k);
        if (w >= Pozycji())
            c = kTowar;
        else if (zmianaWiersza || PodajWzorzec().PodajTypWzorca() != 0)
            c = KolumnaIlosci(w);
        else
            c = std::clamp(c, int(kPrzychod), int(kRozchod));
        // The result is a designed index and has to be turned back into the grid's own before it
        // is handed out.
        k = KolumnaSiatki(c);
    };
    GrPozycje->OnSelectCell = [this](int, int) {
        UstawStanKontrolek();
        DostosujFormularz();
    };
    // A double click on the adding row does the same as Enter there. The row is made current
    // first, and the exceptions are held back here for the same reason as in the position buttons.
    connect(GrPozycje, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.row() == Pozycji() && CzyMoznaZapisac()) {
            GrPozycje->setFocus();
            GrPozycje->SetRow(i.row());
            try {
                NowaPozycja();
            } catch (const EQORPrzerwanie&) {
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        }
    });
}

// Defined here, where TSprawdzenieWzorca is a complete type, as the unique_ptr in FReguly needs in
// order to delete it.
TFmQORFormularzWzorca::~TFmQORFormularzWzorca() = default;

TDmQORWzorzec& TFmQORFormularzWzorca::PodajWzorzec() const
{
    // The cast has no run-time check; it relies on the constructor, which accepts just a
    // TDmQORWzorzec and passes it to the base.
    return *static_cast<TDmQORWzorzec*>(Element);
}

TSprawdzenieWzorca& TFmQORFormularzWzorca::Reguly()
{
    // Created at first use and kept, so repainting does not read the goods again for each cell.
    // Whoever changes goods data has to reset FReguly, as is done after the goods card is closed.
    if (!FReguly)
        FReguly = std::make_unique<TSprawdzenieWzorca>(PodajWzorzec(), Wykazy);
    return *FReguly;
}

int TFmQORFormularzWzorca::Pozycji()
{
    return PodajWzorzec().PodajLiczbePozycji();
}

bool TFmQORFormularzWzorca::CzyMoznaZapisac()
{
    // Both conditions are needed: patterns of this type may be edited, and the user holds right
    // 24. The adding row, the editors and the position buttons all depend on this answer.
    return CzyMoznaEdytowacWzorce(Wykazy, PodajWzorzec().PodajTypWzorca()) &&
           Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(24);
}

void TFmQORFormularzWzorca::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Receptura"_s;
    nakladka.clear();
}

// Type 0 keeps one signed quantity per position, and the outgoing column shows it with the sign
// turned: -2.5 reads as 2.5 there. The other types keep two separate quantities. Callers get a
// value at or below zero for a column that should look empty.
Currency TFmQORFormularzWzorca::IloscKolumny(int kolumna, int wiersz)
{
    TDmQORWzorzec& w = PodajWzorzec();
    if (w.PodajTypWzorca() == 0)
        return kolumna == kPrzychod ? w.PodajIlosc(wiersz) : Currency() - w.PodajIlosc(wiersz);
    return kolumna == kPrzychod ? w.PodajIloscPlus(wiersz) : w.PodajIloscMinus(wiersz);
}

// Type 0 allows both columns in each position. Type 1 works in pairs: rows 0, 2, 4 are outgoing
// and rows 1, 3, 5 incoming. In the remaining types row 0 takes the incoming quantity and the
// later rows the outgoing one. KolumnaIlosci must follow the same pattern, or the cursor would
// land on a cell that cannot be edited.
bool TFmQORFormularzWzorca::CzyEdytowalna(int kolumna, int wiersz)
{
    if (!CzyMoznaZapisac() || wiersz < 0 || wiersz >= Pozycji() ||
        (kolumna != kPrzychod && kolumna != kRozchod))
        return false;
    switch (PodajWzorzec().PodajTypWzorca()) {
    case 0:
        return true;
    case 1:
        return kolumna == kPrzychod ? wiersz % 2 == 1 : wiersz % 2 == 0;
    default:
        return kolumna == kPrzychod ? wiersz == 0 : wiersz > 0;
    }
}

// The quantity column the cursor lands on in a position row.
int TFmQORFormularzWzorca::KolumnaIlosci(int wiersz)
{
    TDmQORWzorzec& w = PodajWzorzec();
    switch (w.PodajTypWzorca()) {
    case 0: {
        // A quantity already entered decides by its sign. An empty first row starts as incoming,
        // and an empty second row takes the side opposite to a positive first one. Further rows
        // follow the row before, so after -1 in row 2 an empty row 3 goes to outgoing.
        const Currency q = w.PodajIlosc(wiersz);
        if (q != Currency())
            return q > Currency() ? kPrzychod : kRozchod;
        if (wiersz == 0)
            return kPrzychod;
        if (wiersz == 1)
            return w.PodajIlosc(0) > Currency() ? kRozchod : kPrzychod;
        return w.PodajIlosc(wiersz - 1) < Currency() ? kRozchod : kPrzychod;
    }
    case 1:
        return wiersz % 2 == 0 ? kRozchod : kPrzychod;
    default:
        return wiersz == 0 ? kPrzychod : kRozchod;
    }
}

void TFmQORFormularzWzorca::PrzyjmijIlosc(int kolumna, int wiersz, const QString& tekst)
{
    // The position and column are tested again here, so a text arriving for the adding row or for
    // another column changes nothing.
    if (!CzyMoznaZapisac() || wiersz < 0 || wiersz >= Pozycji() ||
        (kolumna != kPrzychod && kolumna != kRozchod))
        return;
    // An empty text means zero and clears the quantity. The conversion comes before the pattern is
    // touched, so an exception raised by it leaves the old quantity.
    const Currency v = tekst.trimmed().isEmpty() ? Currency() : ZamienTekstNaIlosc(tekst, 3, false);
    TDmQORWzorzec& w = PodajWzorzec();
    const int typ = w.PodajTypWzorca();
    if (kolumna == kPrzychod) {
        if (typ == 0) {
            // Under a recipe goods first the whole incoming column is closed: the components go out.
            if (!w.ZablokowanaPierwszaPozycja)
                w.UstawIlosc(wiersz, v);
            SprawdzCzyAutomatyczny();
        } else if (typ == 1) {
            w.UstawIloscPlus(wiersz, v);
        } else if (wiersz == 0) {
            w.UstawIloscPlus(0, v);
        }
    } else {
        if (typ == 0) {
            // Both columns of type 0 write the same signed quantity. Typing 3 as outgoing over an
            // incoming 5 therefore replaces +5 with -3, and clearing either column leaves 0.
            w.UstawIlosc(wiersz, Currency() - v);
            SprawdzCzyAutomatyczny();
        } else if (typ == 1) {
            // The incoming and outgoing quantities of this type are separate values, so writing
            // one does not clear the other.
            w.UstawIloscMinus(wiersz, v);
        } else if (wiersz > 0) {
            w.UstawIloscMinus(wiersz, v);
        }
    }
    GrPozycje->Repaint();
    PokazSumy();
    // The first position bears on whether the automatic box can be changed, so that box and the
    // name are set anew from the pattern when row 0 changes.
    if (wiersz == 0) {
        DostosujKontrolke(EdNazwa);
        DostosujKontrolke(CbAutomatyczny);
    }
}

void TFmQORFormularzWzorca::DostosujFormularz()
{
    TDmQORWzorzec& w = PodajWzorzec();
    const int typ = w.PodajTypWzorca();
    struct TTytul {
        const char* IdNowy;
        const char* Nowy;
        const char* Id;
        const char* Zapisany;
    };
    // Indexed by the pattern's type, so the rows must stay in the order 0 to 3. Each saved title
    // ends with an open bracket, which is completed with the number: pattern 12 of type 0 reads
    // "Wzorzec receptury [12]".
    static const TTytul Tytuly[] = {
        {"CaptionNowy", "Nowy wzorzec receptury", "Caption", "Wzorzec receptury ["},
        {"CaptionNowy_00001", "Nowy wzorzec przesunięcia", "Caption_00001", "Wzorzec przesunięcia ["},
        {"CaptionNowy_00002", "Nowy wzorzec receptury - produkcji", "Caption_00002",
         "Wzorzec receptury - produkcji ["},
        {"CaptionNowy_00003", "Nowy wzorzec receptury - zbiorczej", "Caption_00003",
         "Wzorzec receptury zbiorczej ["},
    };
    if (typ >= 0 && typ < 4) {
        const TTytul& t = Tytuly[typ];
        setWindowTitle(w.CzyNowy() ? T(t.IdNowy, t.Nowy)
                                   : T(t.Id, t.Zapisany) + QString::number(w.PodajId()) + u']');
    }
    // This method runs at each change of cell, so the default is used up at once. Otherwise the
    // automatic flag would come back after the user had turned it off. The check box is refreshed
    // for type 0 alone, the one type that shows it.
    if (w.CzyNowy() && typ != 1 && DomyslnieAutomatyczny) {
        w.UstawAutomatyczny(true);
        DomyslnieAutomatyczny = false;
        if (typ == 0)
            DostosujKontrolke(CbAutomatyczny);
    }
}

void TFmQORFormularzWzorca::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORWzorzec& w = PodajWzorzec();
    const bool mozna = CzyMoznaZapisac();
    const int typ = w.PodajTypWzorca();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(w.PodajNazwa());
        EdNazwa->setEnabled(mozna);
    } else if (kontrolka == EdOpis) {
        EdOpis->setText(w.PodajOpis());
        EdOpis->setEnabled(mozna);
    } else if (kontrolka == GrPozycje) {
        GrPozycje->setEditTriggers(mozna ? QAbstractItemView::AllEditTriggers
                                         : QAbstractItemView::NoEditTriggers);
        // The additional row exists just while the pattern may be edited. With three positions the
        // grid has 4 rows then, and 3 when it is for reading.
        GrPozycje->SetRowCount(Pozycji() + (mozna ? 1 : 0));
        GrPozycje->Repaint();
    } else if (kontrolka == MEdRazemZak || kontrolka == MEdRazemSp) {
        // Either field refreshes both totals, since they come from one calculation.
        PokazSumy();
    } else if (kontrolka == MEdStrata) {
        const bool widoczna = typ == 1;
        MEdStrata->setVisible(widoczna);
        MEdStrata->setEnabled(widoczna && mozna);
        LblStrata->setVisible(widoczna);
        LblProc->setVisible(widoczna);
        QString tekst;
        PodajTekstKontrolki(tekst, MEdStrata, true);
        MEdStrata->setText(tekst);
    } else if (kontrolka == CbAutomatyczny) {
        CbAutomatyczny->setVisible(typ == 0);
        // A pattern that is automatic and starts with recipe goods keeps its tick: the box is
        // disabled there, so the user cannot switch the flag off.
        CbAutomatyczny->setEnabled(typ == 0 && mozna &&
                                   !(w.CzyAutomatyczny() && Reguly().CzyRecepturaNaPoczatku()));
        CbAutomatyczny->setChecked(w.CzyAutomatyczny());
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzWzorca::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdStrata) {
        // At least one decimal, so a whole loss reads as a percentage ("5,0").
        tekst = FormatujDziesietnie(Currency::FromInt(PodajWzorzec().PodajStrate()), 1, 4);
        return;
    }
    TFmQORFormularzElementu::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORFormularzWzorca::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORWzorzec& w = PodajWzorzec();
    const bool mozna = CzyMoznaZapisac();
    if (mozna && kontrolka == EdNazwa) {
        w.UstawNazwa(EdNazwa->text());
    } else if (mozna && kontrolka == EdOpis) {
        // The guard names types 2 and 3, while the field itself is visible for type 1 alone.
        w.UstawOpis(EdOpis->text());
    } else if (mozna && kontrolka == MEdStrata && w.PodajTypWzorca() != 2 && w.PodajTypWzorca() != 3) {
        // A text that is not a number raises: the stored loss stays and the error is shown, never 0 unsaid.
        const QString tekst = MEdStrata->text().trimmed();
        const Currency strata = tekst.isEmpty() ? Currency() : ZamienTekstNaIlosc(tekst, 3, false);
        // The loss is kept as a whole number: "4,6" is rounded to 5, stored as 5 and shown again
        // as "5,0". An empty field stores 0.
        w.UstawParam1(int(strata.Round(0).Trunc()));
    } else if (mozna && kontrolka == CbAutomatyczny) {
        // The requirements are asked just when the flag is being switched on. After a refusal the
        // tick is taken back first, so the line below stores false and the pattern and the box
        // stay in step.
        if (CbAutomatyczny->isChecked() && !w.CzyAutomatyczny() && !w.CzyMozeBycAutomatyczny()) {
            Uwaga(T("AkceptujKontrolkestr", "Wzorzec nie może być oznaczony jako automatyczny.\n\n") +
                  TSprawdzenieWzorca::WymaganiaAutomatycznego() + u'\n');
            CbAutomatyczny->setChecked(false);
        }
        w.UstawAutomatyczny(CbAutomatyczny->isChecked());
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

// Answers true when the pattern is not automatic or still meets the requirements. When it no
// longer does, type 0 gets a message and loses the flag at once, so a repeated call stays quiet.
// For the other types the answer is false, but the flag stays and nothing is shown.
bool TFmQORFormularzWzorca::SprawdzCzyAutomatyczny()
{
    TDmQORWzorzec& w = PodajWzorzec();
    if (!w.CzyAutomatyczny() || w.CzyMozeBycAutomatyczny())
        return true;
    if (w.PodajTypWzorca() == 0) {
        Uwaga(T("SprawdzCzyAutomatycznystr", "Wzorzec przestał spełniać wymagania wzorca automatycznego.\n") +
              T("SprawdzCzyAutomatycznystr_00001", "Opcja ta zostanie wyłączona dla wzorca.\n\n") +
              TSprawdzenieWzorca::WymaganiaAutomatycznego());
        w.UstawAutomatyczny(false);
        DostosujKontrolke(CbAutomatyczny);
    }
    return false;
}

void TFmQORFormularzWzorca::ObliczSumy(Currency& zakup, Currency& sprzedaz)
{
    const TSumyWzorca s = Reguly().ObliczSumy(CenyBrutto);
    zakup = s.Zakup;
    sprzedaz = s.Sprzedaz;
}

void TFmQORFormularzWzorca::PokazSumy()
{
    Currency zakup, sprzedaz;
    // One call fills both amounts, with the retail one net or gross by CenyBrutto, so the two
    // fields come from the same state of the positions.
    ObliczSumy(zakup, sprzedaz);
    MEdRazemZak->setText(FormatujKwote(true, zakup));
    MEdRazemSp->setText(FormatujKwote(true, sprzedaz));
}

void TFmQORFormularzWzorca::SprawdzPoprawnosc()
{
    // Uses a fresh rules object and not the cached FReguly. Its goods map starts empty, so the
    // check reads the goods again and does not judge by data the window loaded earlier.
    TSprawdzenieWzorca(PodajWzorzec(), Wykazy).SprawdzPoprawnosc();
}

void TFmQORFormularzWzorca::OdswiezPoZmianie()
{
    // The flag is checked first because its message may end with the flag off; the totals, buttons
    // and title are then set from the final state.
    SprawdzCzyAutomatyczny();
    PokazSumy();
    UstawStanKontrolek();
    DostosujFormularz();
}

void TFmQORFormularzWzorca::PrzejdzDoPozycji(int wiersz, int kolumna)
{
    DostosujKontrolke(EdNazwa);
    // The grid must take over the new row count before the cursor is sent there, because the added
    // position's row may not exist in it yet. The column comes in as a designed index and is
    // translated last.
    DostosujKontrolke(GrPozycje);
    GrPozycje->SetCell(KolumnaSiatki(kolumna), wiersz);
}

// The first position is navy and the adding row green, with brighter shades for the highlight. In
// an empty pattern row 0 is the adding row, so the test for n > 0 lets it become green. An invalid
// colour means that the usual one stays.
QColor TFmQORFormularzWzorca::KolorTekstu(int wiersz, bool podswietlony)
{
    const int n = Pozycji();
    if (wiersz == 0 && n > 0)
        return podswietlony ? QColor(0, 255, 255) : QColor(0, 0, 128);
    if (wiersz == n)
        return podswietlony ? QColor(0, 255, 0) : QColor(0, 128, 0);
    return {};
}

int TFmQORFormularzWzorca::KolumnaSiatki(int kolumna)
{
    // The reverse of the lookup made for the callbacks: it searches the sections for the designed
    // column's name. The argument must be a valid enum value since it indexes the table directly.
    // If no section matches, the cursor's present column is returned, so it stays where it is.
    for (int i = 0; i < int(std::size(Kolumny)); ++i)
        if (const TMSection* s = HdPozycje->GetSections().GetItem(i);
            s != nullptr && s->HasName(QString::fromLatin1(Kolumny[kolumna].Nazwa)))
            return i;
    return GrPozycje->GetColumn();
}

// Enter on a position row: an empty recipe quantity takes the row's other quantity column next, else the
// cursor goes to the next row's quantity column, or back to the top of a template that cannot be saved.
void TFmQORFormularzWzorca::KrokDalej()
{
    // The editor is closed first, and without a move, because the code below reads the row's
    // quantity and picks the next cell itself.
    if (GrPozycje->GetEditing())
        GrPozycje->HideEditorNoMove();
    TDmQORWzorzec& w = PodajWzorzec();
    const int r = GrPozycje->GetRow();
    const int n = Pozycji();
    if (r < 0 || r >= n) {
        GrPozycje->HideEditorGoForward();
        return;
    }
    const bool zapis = CzyMoznaZapisac();
    const TMSection* s = HdPozycje->GetSections().GetItem(GrPozycje->GetColumn());
    const bool przychod = s != nullptr && s->HasName(QString::fromLatin1(Kolumny[kPrzychod].Nazwa));
    // While a recipe position has no quantity, Enter swaps between its two columns and does not
    // leave the row: from incoming to outgoing, and back again at the next Enter. A quantity in
    // either column lets it move on.
    if (zapis && w.PodajTypWzorca() == 0 && w.PodajIlosc(r) == Currency()) {
        GrPozycje->SetCell(KolumnaSiatki(przychod ? kRozchod : kPrzychod), r);
        return;
    }
    int wiersz = r + 1;
    // With three positions, Enter on row 2 leads to row 3, the adding row, when editing is
    // allowed. Without that right there is no such row, and the cursor returns to row 0.
    if (wiersz >= n && !zapis)
        wiersz = 0;
    int kolumna = GrPozycje->GetColumn();
    // The target column is worked out from the target row, with the goods column for the adding
    // row. When the pattern is just being read, the cursor keeps its present column.
    if (zapis)
        kolumna = KolumnaSiatki(wiersz < n ? KolumnaIlosci(wiersz) : kTowar);
    GrPozycje->SetCell(kolumna, wiersz);
}

void TFmQORFormularzWzorca::NowaPozycja()
{
    TDmQORWzorzec& w = PodajWzorzec();
    // The goods list is created once and kept for the window's life, so the goods chosen last,
    // remembered in SzukanyId, can serve as the starting point of the next choice.
    if (!ListaTowarow)
        ListaTowarow = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy);
    // The list's article filter, shown only when articles are in use, opens it on the last position's model.
    if (const int n = Pozycji(); n > 0) {
        const TDaneTowaruWzorca* d = Reguly().PodajDaneTowaru(n - 1);
        ListaTowarow->ArtId = d != nullptr ? d->ArtId : -1;
    }
    const int typ = w.PodajTypWzorca();
    // Answers false when the user cancels or no goods id comes back, and the callers then return
    // without having changed the pattern. The id is reset to -1 first, so an old one is not
    // mistaken for a choice.
    auto wybierz = [this](int& id) {
        id = -1;
        if (!ListaTowarow->WybierzElement(nullptr, &id) || id < 0)
            return false;
        ListaTowarow->SzukanyId = id;
        return true;
    };
    const QString juzJest =
        T("NowaPozycjastr", "Wybrany towar jest już na wzorcu.\nNie można wprowadzić drugi raz "
                            "tego samego towaru.");
    int g = -1;
    if (typ == 0) {
        if (!wybierz(g))
            return;
        // The goods are read and a set is refused before DodajTowar, so an exception or a refusal
        // at this point leaves the positions as they were.
        const TDaneTowaruWzorca& d = Reguly().PodajTowar(g);
        if (d.TypTowaru == 0 && d.SledzPartii == 5) {
            Uwaga(T("NowaPozycjastr_00001", "Na wzorzec receptury nie można dodać towaru typu Zestaw"),
                  T("NowaPozycjastrc_str", "Niedozwolony typ towaru"));
            return;
        }
        const int n = w.DodajTowar(g);
        int kolumna = kPrzychod;
        if (n == 0) {
            // Recipe goods in the first place fix that row and make the pattern automatic. The
            // flag has to be set before the test below, which then gives the first position the
            // quantity 1.
            if (d.TypTowaru == 0 && d.SledzPartii == 6) {
                w.ZablokowanaPierwszaPozycja = true;
                w.UstawAutomatyczny(true);
            }
            if (w.CzyAutomatyczny())
                w.UstawIlosc(0, Currency::FromInt(1));
        } else if (n == 1) {
            // The second position goes to the side opposite to a positive first one: after +1 in
            // row 0 the cursor stands on outgoing in row 1.
            kolumna = w.PodajIlosc(0) > Currency() ? kRozchod : kPrzychod;
        } else {
            // From the third position on, the cursor keeps to the side of the position before, so
            // several components can be entered one after another.
            kolumna = w.PodajIlosc(n - 1) > Currency() ? kPrzychod : kRozchod;
        }
        PrzejdzDoPozycji(n, kolumna);
        SprawdzCzyAutomatyczny();
        DostosujKontrolke(CbAutomatyczny);
    } else if (typ == 1) {
        // This type adds two positions at a time. Both goods are chosen and checked, against the
        // pattern and against each other, before either is added; a cancel at the second choice
        // thus leaves no half pair, which would shift the even and odd rows that decide the
        // columns.
        int g1 = -1;
        if (!wybierz(g1))
            return;
        if (w.CzyTowarNaWzorcu(g1)) {
            Uwaga(juzJest);
            return;
        }
        if (!wybierz(g))
            return;
        if (g == g1) {
            Uwaga(T("NowaPozycjastr_00002",
                    "Nie można wprowadzić drugi raz tego samego towaru.\nTowar dla pozycji "
                    "rozchodowej musi być inny od przed chwilą wybranego towaru dla pozycji "
                    "przychodowej."));
            return;
        }
        if (w.CzyTowarNaWzorcu(g)) {
            Uwaga(juzJest);
            return;
        }
        w.DodajTowar(g1);
        const int n = w.DodajTowar(g);
        // In a pattern with two positions the new pair takes rows 2 and 3, n is 3, and the cursor
        // goes to the incoming cell of row 3.
        PrzejdzDoPozycji(n, n % 2 == 1 ? kPrzychod : kRozchod);
    } else {
        // The first position of these types is the produced goods and the later ones are
        // components, so the list's title is chosen by whether the pattern is still empty.
        ListaTowarow->Tytul = Pozycji() == 0 ? T("NowaPozycjaTytul", "Proszę wybrać towar produkowany")
                                             : T("NowaPozycjaTytul_00001", "Proszę wybrać towar - składnik");
        if (!wybierz(g))
            return;
        if (w.CzyTowarNaWzorcu(g)) {
            Uwaga(juzJest);
            return;
        }
        int id = -1;
        QString nazwa;
        // Asked for the first position alone, since that is the produced goods. The name filled in
        // by the search goes into the message, and nothing has been added by then.
        if (Pozycji() == 0 && ZnajdzWzorzecAutomatyczny(Wykazy, id, nazwa, false, w.PodajId(), typ, g)) {
            Uwaga(T("NowaPozycjastr_00003", "Wybrany towar produkowany jest już na wzorcu: ") + nazwa +
                  T("NowaPozycjastr_00004",
                    ".\nNie można wprowadzić drugiego wzorca na ten sam towar produkowany."));
            return;
        }
        const int n = w.DodajTowar(g);
        PrzejdzDoPozycji(n, n == 0 ? kPrzychod : kRozchod);
    }
    PokazSumy();
    UstawStanKontrolek();
}

void TFmQORFormularzWzorca::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrPozycje) {
        // Enter stays inside the grid: the adding row opens the choice of goods and a position row
        // makes the next step. The base handler still runs afterwards with the flag already
        // cleared.
        przejdzDalej = false;
        const int r = GrPozycje->GetRow();
        if (CzyMoznaZapisac() && r == Pozycji()) {
            NowaPozycja();
        } else {
            KrokDalej();
        }
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzWzorca::UstawStanKontrolek()
{
    TFmQORFormularzElementu::UstawStanKontrolek();
    TDmQORWzorzec& w = PodajWzorzec();
    const int r = GrPozycje->GetRow();
    const int n = Pozycji();
    const int typ = w.PodajTypWzorca();
    const bool aktywna = CzySiatkaAktywna();
    const bool stala = w.ZablokowanaPierwszaPozycja;
    const bool produkcja = typ == 2 || typ == 3;
    auto ustaw = [this](const char* nazwa, bool wlaczony) {
        if (TMStatusButton* b = SBarPozycje->FindButton(QString::fromLatin1(nazwa)))
            b->SetEnabled(wlaczony);
    };
    SBarPozycje->BeginUpdate();
    // With true as the last argument the call is used just for its answer on whether the move is
    // possible; Przesun passes false to carry it out.
    const bool wGore = aktywna && r >= 0 && r < n && w.PrzesunPozycje(r, false, true);
    const bool wDol = aktywna && r >= 0 && r < n && w.PrzesunPozycje(r, true, true);
    // A fixed first row cannot be deleted. In types 2 and 3 the produced goods can go just when
    // they are the one position left, since otherwise a component would slide into their place.
    ustaw("Usun", aktywna && r >= 0 && r < n && !(r == 0 && stala) && !(r == 0 && produkcja && n > 1));
    ustaw("Przesun", aktywna && (wGore || wDol) && !(r == 0 && stala) && !produkcja);
    // Moving row 1 up would push the fixed row 0 down, so it is blocked just like moving row 0
    // down in the next line.
    ustaw("WGore", wGore && !(r == 1 && stala) && !produkcja);
    ustaw("WDol", wDol && !(r == 0 && stala));
    ustaw("KartaTowaru", aktywna && n >= 1 && r >= 0 && r < n);
    SBarPozycje->EndUpdate();
}

bool TFmQORFormularzWzorca::CzySiatkaAktywna()
{
    // An open cell editor is a child of the grid and holds the focus itself, so descendants count
    // as well. The right to edit is part of the answer, which means that the position buttons, the
    // goods card included, stay off in a pattern that is just being read.
    const QWidget* aktywna = PodajAktywnaKontrolke();
    return CzyMoznaZapisac() && aktywna != nullptr &&
           (aktywna == GrPozycje || GrPozycje->isAncestorOf(aktywna));
}

bool TFmQORFormularzWzorca::Przesun(bool wDol)
{
    TDmQORWzorzec& w = PodajWzorzec();
    const int r = GrPozycje->GetRow();
    // One test covers both ways of displacing a fixed first row: row 0 going down and row 1 going
    // up. The key press still counts as handled, so true is returned.
    if (w.ZablokowanaPierwszaPozycja && r == (wDol ? 0 : 1))
        return true;
    if (r >= 0 && r < Pozycji() && w.PrzesunPozycje(r, wDol, false)) {
        // An editor left open would now stand over a different position, so its text is dropped
        // before the cursor moves.
        GrPozycje->DiscardEditor();
        // In type 1 a whole pair moves, so the cursor follows by two rows, from row 2 to row 4 for
        // instance; in the other types it follows by one.
        const int krok = w.PodajTypWzorca() == 1 ? 2 : 1;
        GrPozycje->SetRow(wDol ? r + krok : r - krok);
        GrPozycje->Repaint();
        OdswiezPoZmianie();
    }
    DostosujKontrolke(CbAutomatyczny);
    return true;
}

void TFmQORFormularzWzorca::UsunPozycje()
{
    const int r = GrPozycje->GetRow();
    if (r < 0 || r >= Pozycji())
        return;
    // Tests just that the row is a position. The rules that protect the first row sit in
    // UstawStanKontrolek, which disables the button, so a new caller has to ask them itself.
    PodajWzorzec().UsunPozycje(r);
    DostosujKontrolke(EdNazwa);
    DostosujKontrolke(GrPozycje);
    OdswiezPoZmianie();
}

void TFmQORFormularzWzorca::SBarPozycjeButtonClick(TMStatusButton* przycisk, bool& handled)
{
    // Returning before handled is set leaves the click unclaimed when the grid is not in use or
    // the button is disabled.
    if (!CzySiatkaAktywna() || !przycisk->GetEnabled())
        return;
    handled = true;
    if (przycisk->HasName(u"Usun"_s)) {
        UsunPozycje();
    } else if (przycisk->HasName(u"Przesun"_s)) {
        TxTools::MsgBox(T("SBarPozycjeButtonClickstr", "Użyj klawiatury: SHIFT + strzałka w górę lub w "
                                                       "dół\r\naby zmienić kolejność pozycji wzorca"),
                        T("SBarPozycjeButtonClickstrc_str", "Wzorzec dokumentu"),
                        TxTools::mbOK | TxTools::mbIconInformation);
        DostosujKontrolke(CbAutomatyczny);
        SprawdzCzyAutomatyczny();
    } else if (przycisk->HasName(u"WGore"_s)) {
        Przesun(false);
    } else if (przycisk->HasName(u"WDol"_s)) {
        Przesun(true);
    } else if (przycisk->HasName(u"KartaTowaru"_s)) {
        PokazKarteTowaru();
        // The goods may have been changed in their card, so the cached data is dropped and the
        // repaint and the totals below read names and prices again.
        FReguly.reset();
        if (!PodajWzorzec().CzyNowy()) {
            // The saved name is loaded through a separate object, because loading into the edited
            // pattern itself would replace its positions that are not yet saved.
            auto zapisany = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, Wykazy);
            zapisany->Wczytaj(PodajWzorzec().PodajId());
            EdNazwa->setText(zapisany->PodajNazwa());
        }
        GrPozycje->Repaint();
        PokazSumy();
    } else {
        handled = false;
    }
}

bool TFmQORFormularzWzorca::PokazKarteTowaru()
{
    const int r = GrPozycje->GetRow();
    // Answers false without opening anything when the cursor is not on a position, for instance on
    // the adding row.
    if (Pozycji() == 0 || r < 0 || r >= Pozycji())
        return false;
    GrPozycje->setFocus();
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    towar->Wczytaj(PodajWzorzec().PodajTowar(r));
    towar->Edytuj();
    // The grid is set up again after the card closes, since the edited goods are shown in its
    // rows.
    DostosujKontrolke(GrPozycje);
    UstawStanKontrolek();
    return true;
}

void TFmQORFormularzWzorca::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TDmQORWzorzec& w = PodajWzorzec();
    if (TMStatusButton* kopiuj = bar->FindButton(u"Kopiuj"_s)) {
        // Copying shows when the first position is a carton and can be pressed just while that
        // carton is the one position. ObsluzPrzycisk repeats these conditions, so the two places
        // must be changed together.
        const bool widoczny = CzyMoznaZapisac() && Reguly().CzyKartonNaPoczatku();
        kopiuj->SetVisible(widoczny);
        kopiuj->SetEnabled(widoczny && Pozycji() == 1);
    }
    if (TMStatusButton* drukuj = bar->FindButton(u"Drukuj"_s)) {
        drukuj->SetVisible(!w.CzyNowy());
        drukuj->SetEnabled(!w.CzyNowy());
    }
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
}

bool TFmQORFormularzWzorca::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                           bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Kopiuj"_s)) {
        // A refused copy answers false, whereas "Drukuj" below counts as handled even when the
        // pattern is new and nothing is printed.
        if (!akcjaDozwolona || !CzyMoznaZapisac() || !Reguly().CzyKartonNaPoczatku() || Pozycji() != 1)
            return false;
        KopiujZawartoscKartonu();
        return true;
    }
    if (przycisk->HasName(u"Drukuj"_s)) {
        if (akcjaDozwolona && !PodajWzorzec().CzyNowy())
            Drukuj();
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

QString TFmQORFormularzWzorca::PodajKluczKolumn()
{
    // Each type has a layout of its own: type 2 ends in "\Produkcja" after the window's key. A
    // type outside 0 to 3 leaves the key ending with the backslash, without a type name.
    QString klucz = u"Okna\\"_s + PodajKluczRejestru() + u'\\';
    const int typ = PodajWzorzec().PodajTypWzorca();
    if (typ >= 0 && typ < 4)
        klucz += QString::fromLatin1(NazwyTypow[typ]);
    return klucz;
}

void TFmQORFormularzWzorca::WczytajKolumny()
{
    UstawieniaWykazow::WczytajOpcjeWykazow();
    // The loader hands out a sort column and direction too. This grid does not sort, so both are
    // ignored here, and ZapiszKolumny writes an empty column name.
    QString sortowanie;
    bool rosnaco = true;
    UstawieniaWykazow::WczytajKolumnyNaglowka(*HdPozycje, PodajKluczKolumn(), sortowanie, rosnaco, true);
}

void TFmQORFormularzWzorca::ZapiszKolumny()
{
    UstawieniaWykazow::ZapiszKolumnyNaglowka(*HdPozycje, PodajKluczKolumn(), QString(), true, nullptr);
}

void TFmQORFormularzWzorca::WczytajWidocznoscKodu()
{
    auto rejestr = Ustawienia::Uzytkownika();
    const QString grupa = u"Wykazy/Wzorce/KolumnyWzorca/Kod"_s;
    // With neither the general group nor this value stored, the column keeps the visibility it got
    // from the loaded layout.
    if (!rejestr->childGroups().contains(u"Wykazy"_s) && !rejestr->contains(grupa + u"/Active"_s))
        return;
    rejestr->beginGroup(grupa);
    const bool jest = !rejestr->childKeys().isEmpty();
    const std::optional<int> aktywna = TFmQORWDBase::LiczbaZRejestru(*rejestr, u"Active"_s);
    rejestr->endGroup();
    // An empty group changes nothing. Once the group holds a value, "Active" decides: 1 shows the
    // column, while 0, or no readable number, hides it.
    if (jest)
        HdPozycje->GetSections().Find(u"Kod"_s)->SetVisible(aktywna.value_or(0) != 0);
}

void TFmQORFormularzWzorca::done(int wynik)
{
    // The flag keeps a repeated call from writing the layout twice. The write comes before the
    // base closes the window, while the header is still there to be read.
    if (!KolumnyZapisane) {
        KolumnyZapisane = true;
        ZapiszKolumny();
    }
    TFmQORFormularzElementu::done(wynik);
}

void TFmQORFormularzWzorca::EdytujWzorzec(TDmQORWDWykazy* wykazy, int id, int towId, bool receptura)
{
    auto w = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, wykazy);
    // An id of 0 or more opens that pattern, and the goods and the recipe flag are then ignored. A
    // negative id starts a new pattern of type 0 with the given goods as its first position.
    if (id >= 0) {
        w->Wczytaj(id);
    } else {
        w->UstawTypWzorca(0);
        const int n = w->DodajTowar(towId);
        // A recipe starts with its goods coming in, quantity +1, and a carton with the carton
        // going out, quantity -1.
        w->UstawIlosc(n, Currency::FromInt(receptura ? 1 : -1));
        // A recipe makes its goods, so that row stays first; a carton's own row may be moved or deleted.
        if (receptura) {
            w->UstawAutomatyczny(true);
            w->ZablokowanaPierwszaPozycja = true;
        }
    }
    w->Edytuj();
}

void TFmQORFormularzWzorca::Zarejestruj()
{
    TDmQORElement::ZarejestrujFormularz<TDmQORWzorzec>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            // The factory is registered for TDmQORWzorzec, which is what lets it cast the element
            // without a check.
            return std::make_unique<TFmQORFormularzWzorca>(nullptr, static_cast<TDmQORWzorzec*>(&element));
        });
    TUslugiKartyTowaru::Biezace().EdytujWzorzec = &TFmQORFormularzWzorca::EdytujWzorzec;
    // The callback receives the goods id before the pattern id, while EdytujWzorzec expects them
    // the other way round. Both are plain ints, so a mix-up would still compile. The last argument
    // is fixed to true, so a new pattern opened this way is a recipe.
    TDialogiTowarow::UstawEdytujWzorzecReceptury([](TDmQORWDWykazy* wykazy, int towId, int wzorzecId) {
        EdytujWzorzec(wykazy, wzorzecId, towId, true);
    });
}
