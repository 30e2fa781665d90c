/*
 * Runs a small modal window where the user either types a name to save a group of shops under, or
 * picks a stored group to read; TrybZapisu decides which. PokazZapisGrupySklepow fills the window
 * before showing it: first the name, then the list, then the selected row. NazwaGrupy is the value
 * that everything meets in: the name field or the chosen row sets it, and the OK branch saves or
 * loads Grupa by it. Grid row numbers are indexes into ListaGrup, so the two must change together.
 * UstawStanKontrolek is called after changes that affect which buttons may be used.
 */
#include "pricing/ui/FmQORZapisGrupySklepow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORTransakcja.h"
#include "pricing/QORGrupaSklepow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORZapisGrupySklepow_detail
{

const QString Sekcja = u"QorWyDok_FQorProW"_s;

// The second argument is passed on as the default text, so each caption keeps its wording next to
// the place that uses it.
QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// Sorted without regard to letter case, each name once.
QStringList Posortowane(QStringList lista)
{
    // Sorting must ignore case just as the comparison below does, because std::unique drops only
    // neighbours: "Alfa", "beta", "ALFA" become two rows, which a case-sensitive order would leave
    // as three.
    std::sort(lista.begin(), lista.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    lista.erase(std::unique(lista.begin(), lista.end(),
                            [](const QString& a, const QString& b) {
                                return a.compare(b, Qt::CaseInsensitive) == 0;
                            }),
                lista.end());
    return lista;
}

// A space is typed as an underscore; any other character outside the name's set is refused.
class TEdycjaNazwy : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key, false lets the field handle it. Only key presses come
    // through here, so pasted text is not filtered; AkceptujKontrolke corrects that.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress)
            return false;
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        const QString t = klawisz->text();
        // Arrows, Enter, Backspace and control combinations carry no single printable character
        // and must pass, or the field could not be edited or left by keyboard.
        if (t.size() != 1 || klawisz->key() == Qt::Key_Backspace || !t[0].isPrint())
            return false;
        auto* edycja = static_cast<QLineEdit*>(obiekt);
        // Typing "a b" gives "a_b": the underscore is inserted at the cursor, replacing any
        // selection, and the space itself is swallowed.
        if (t == u" "_s) {
            edycja->insert(u"_"_s);
            return true;
        }
        // Only unaccented Latin letters, digits and the underscore are let through, so "ł" is
        // refused although it is a letter.
        static const QString Znaki = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"_s;
        return !Znaki.contains(t[0]);
    }
};

} // namespace FmQORZapisGrupySklepow_detail

namespace fzg = FmQORZapisGrupySklepow_detail;

TFmQORZapisGrupySklepow::TFmQORZapisGrupySklepow(QWidget* owner, bool trybZapisu, TQORGrupaSklepow& grupa)
    : TFmQORWDDlgBase(owner), TrybZapisu(trybZapisu), Grupa(grupa)
{
    setObjectName(u"FmQORZapisGrupySklepow"_s);
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(10, 10, 10, 10);
    Img = new QLabel(PodajObszar());
    Img->setObjectName(u"Img"_s);
    Img->setFixedSize(32, 64);
    Img->setPixmap(style()
                       ->standardIcon(trybZapisu ? QStyle::SP_DialogSaveButton : QStyle::SP_DialogOpenButton)
                       .pixmap(32, 32));
    PanGrupy = new QWidget(PodajObszar());
    PanGrupy->setObjectName(u"PanGrupy"_s);
    auto* up = new QVBoxLayout(PanGrupy);
    up->setContentsMargins(0, 0, 0, 0);
    up->setSpacing(0);
    HdGrupy = new TMHeader(PanGrupy);
    HdGrupy->setObjectName(u"HdGrupy"_s);
    HdGrupy->GetSections().Add(u"Nazwa"_s, fzg::T(u"HdGrupySections1Title"_s, u"Zapisane grupy sklepów"_s),
                               260);
    GrGrupy = new TMTextGrid(PanGrupy, HdGrupy, u"GrGrupy"_s);
    GrGrupy->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrGrupy->OnGetText = [this](int, int w, QString& t) {
        // A row outside the list gives empty text, which covers a moment when the grid has more
        // rows than ListaGrup.
        t = w >= 0 && w < ListaGrup.size() ? ListaGrup[w] : QString();
    };
    GrGrupy->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    // A double click takes the row's name in save mode and reads the group in read mode.
    connect(GrGrupy, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& indeks) {
        // The row is set first because both branches read the grid's current row and not the
        // clicked index.
        GrGrupy->SetRow(indeks.row());
        if (TrybZapisu)
            PrzejmijWybranaGrupe();
        else
            StatBar->ButtonByName(u"OK"_s).DoClick();
    });
    up->addWidget(HdGrupy);
    up->addWidget(GrGrupy, 1);
    LblNazwa = new QLabel(fzg::T(u"LblNazwaCaption"_s, u"Nazwa:"_s), PodajObszar());
    LblNazwa->setObjectName(u"LblNazwa"_s);
    EdNazwa = new QLineEdit(PodajObszar());
    EdNazwa->setObjectName(u"EdNazwa"_s);
    // The filter is a child of the field it watches, so it is destroyed together with it.
    EdNazwa->installEventFilter(new fzg::TEdycjaNazwy(EdNazwa));
    LblNazwa->setBuddy(EdNazwa);
    connect(EdNazwa, &QLineEdit::textChanged, this, [this] {
        // The focus test separates typing from setText called by the window's own code: only text
        // changed while the field is active is taken into NazwaGrupy here, and the buttons then
        // follow each keystroke.
        if (TrybZapisu && PodajAktywnaKontrolke() == EdNazwa) {
            AkceptujKontrolke(EdNazwa);
            UstawStanKontrolek();
        }
    });
    PowiazZmiane(EdNazwa);
    // The picture spans both rows on the left; the grid takes the upper row across two columns and
    // stretches, with the label and name field below it.
    uklad->addWidget(Img, 0, 0, 2, 1, Qt::AlignTop);
    uklad->addWidget(PanGrupy, 0, 1, 1, 2);
    uklad->addWidget(LblNazwa, 1, 1);
    uklad->addWidget(EdNazwa, 1, 2);
    uklad->setColumnStretch(2, 1);
    uklad->setRowStretch(0, 1);

    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Usun"_s, u"Usuń grupę"_s, QKeySequence(Qt::Key_Delete), false);
    PrzetlumaczPrzyciski(fzg::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s, u"Usun"_s});
    // The width is at least 340: a hint of 300 gives 340, a hint of 420 stays 420.
    resize(std::max(340, sizeHint().width()), 300);
    UstawRamkeStala();
}

TFmQORZapisGrupySklepow::~TFmQORZapisGrupySklepow() = default;

void TFmQORZapisGrupySklepow::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    // Qt sends a show event again when a window is hidden and shown once more; without the flag
    // the focus would jump back to the starting control.
    if (PierwszePokazanie) {
        PierwszePokazanie = false;
        FormShow();
    }
}

void TFmQORZapisGrupySklepow::FormShow()
{
    setWindowTitle(TrybZapisu ? fzg::T(u"Caption"_s, u"Wpisz nazwę grupy sklepów"_s)
                              : fzg::T(u"Caption_00001"_s, u"Wybierz grupę sklepów"_s));
    LblNazwa->setVisible(TrybZapisu);
    EdNazwa->setVisible(TrybZapisu);
    // The cast is needed because the two branches are pointers to different widget classes with no
    // common type of their own.
    PokazKontrolke(TrybZapisu ? static_cast<QWidget*>(EdNazwa) : GrGrupy);
    UstawStanKontrolek();
}

bool TFmQORZapisGrupySklepow::CzyBiezacyWiersz() const
{
    const int w = GrGrupy->GetRow();
    return w >= 0 && w < ListaGrup.size();
}

void TFmQORZapisGrupySklepow::OdswiezListeGrup()
{
    // Names are read anew from the store, so this must follow a deletion; ListaGrup is replaced
    // before the row count so that the grid never asks for rows by the old list.
    QStringList nazwy;
    TQORGrupaSklepow::PodajNazwyGrup(Grupa.PodajWykazy(), nazwy);
    ListaGrup = fzg::Posortowane(nazwy);
    GrGrupy->SetRowCount(int(ListaGrup.size()));
    GrGrupy->Repaint();
    UstawStanKontrolek();
}

void TFmQORZapisGrupySklepow::WybierzGrupe(const QString& nazwa)
{
    if (ListaGrup.isEmpty())
        return;
    const auto it = std::find_if(ListaGrup.begin(), ListaGrup.end(), [&](const QString& n) {
        return n.compare(nazwa, Qt::CaseInsensitive) == 0;
    });
    // An unknown name falls back to the first row. With "Alfa", "Beta", "Gamma", the name "beta"
    // selects row 1 and "delta" row 0.
    GrGrupy->SetRow(it == ListaGrup.end() ? 0 : int(it - ListaGrup.begin()));
}

// Copies the current row's name to both NazwaGrupy and the field, so they agree even when the
// field is not active; false, with nothing changed, when no valid row is current.
bool TFmQORZapisGrupySklepow::PrzejmijWybranaGrupe()
{
    if (!CzyBiezacyWiersz())
        return false;
    NazwaGrupy = ListaGrup[GrGrupy->GetRow()];
    EdNazwa->setText(NazwaGrupy);
    return true;
}

bool TFmQORZapisGrupySklepow::CzyGrupaIstnieje(const QString& nazwa) const
{
    return !NazwaZapisanej(nazwa).isEmpty();
}

// Gives the stored spelling of a name matched without regard to case, or an empty string when
// there is none. It asks the store again instead of using ListaGrup, which may be out of date
// while the window is open.
QString TFmQORZapisGrupySklepow::NazwaZapisanej(const QString& nazwa) const
{
    QStringList nazwy;
    TQORGrupaSklepow::PodajNazwyGrup(Grupa.PodajWykazy(), nazwy);
    for (const QString& n : std::as_const(nazwy))
        if (n.compare(nazwa, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

void TFmQORZapisGrupySklepow::AkceptujKontrolke(QWidget* kontrolka)
{
    // In read mode the field is hidden and must not overwrite the name taken from the grid.
    if (kontrolka == EdNazwa && TrybZapisu) {
        // A pasted name is made valid as it is taken.
        QString n = EdNazwa->text().trimmed();
        TQORGrupaSklepow::PoprawNazweGrupy(n);
        NazwaGrupy = n;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// In the grid, Enter takes the row's name and moves on in save mode (Ctrl+Enter stays), while in
// read mode it presses OK. In the name field it saves once NazwaGrupy holds a name.
void TFmQORZapisGrupySklepow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    TMStatusButton& ok = StatBar->ButtonByName(u"OK"_s);
    if (kontrolka == GrGrupy) {
        if (TrybZapisu) {
            PrzejmijWybranaGrupe();
            przejdzDalej = !ctrl;
        } else {
            przejdzDalej = false;
            if (!ListaGrup.isEmpty())
                ok.DoClick();
        }
        return;
    }
    if (kontrolka == EdNazwa && TrybZapisu && !ctrl) {
        if (NazwaGrupy.isEmpty()) {
            if (EdNazwa->text().trimmed().isEmpty()) {
                przejdzDalej = true;
            } else {
                // The field has text that NazwaGrupy does not hold yet, so this Enter only takes
                // it over and stays; a further Enter can save.
                AkceptujKontrolke(EdNazwa);
                UstawStanKontrolek();
                przejdzDalej = false;
            }
        } else {
            przejdzDalej = false;
            ok.DoClick();
        }
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORZapisGrupySklepow::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrGrupy) {
        GrGrupy->SetRowCount(int(ListaGrup.size()));
        GrGrupy->Repaint();
    } else if (kontrolka == EdNazwa) {
        EdNazwa->setText(NazwaGrupy);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORZapisGrupySklepow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TMStatusButton& ok = bar->ButtonByName(u"OK"_s);
    QWidget* aktywna = PodajAktywnaKontrolke();
    if (TrybZapisu) {
        ok.SetText(fzg::T(u"BText"_s, u"Zapisz"_s));
        ok.SetShortCutText(aktywna == EdNazwa ? u"F2, Enter"_s : QString());
        // Saving needs the focus in the name field, so a name picked in the grid has to pass
        // through the field before it can be stored.
        ok.SetEnabled(aktywna == EdNazwa && !NazwaGrupy.trimmed().isEmpty());
    } else {
        ok.SetText(fzg::T(u"BText_00001"_s, u"Odczytaj"_s));
        ok.SetShortCutText(u"F2, Enter"_s);
        ok.SetEnabled(!ListaGrup.isEmpty());
    }
    TMStatusButton& usun = bar->ButtonByName(u"Usun"_s);
    // Delete is also an editing key in the name field, so the button that owns this shortcut shows
    // only while the grid is active.
    usun.SetVisible(aktywna == GrGrupy);
    usun.SetEnabled(CzyBiezacyWiersz());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// The window closes with success only where the modal result is set to 1; a refused overwrite or a
// group no longer found refreshes the list and leaves the window open for another choice.
bool TFmQORZapisGrupySklepow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                             bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        AkceptujWszystkieKontrolki();
        // Reading goes by the selected row, so NazwaGrupy is replaced here even if it held the
        // name the window was opened with.
        if (!TrybZapisu && !PrzejmijWybranaGrupe())
            return false;
        if (NazwaGrupy.trimmed().isEmpty())
            return false;
        // Groups are stored by their names exactly, while the list and the question go without regard to
        // letter case: the group asked about is the one stored, whatever case the clerk typed.
        const bool jest = CzyGrupaIstnieje(NazwaGrupy);
        const QString zapisana = jest ? NazwaZapisanej(NazwaGrupy) : QString();
        if (TrybZapisu) {
            if (jest &&
                TxTools::MsgBox(fzg::T(u"str"_s, u"Grupa o nazwie '"_s) + NazwaGrupy +
                                    fzg::T(u"str_00001"_s, u"' już istnieje.\r\n"_s) +
                                    fzg::T(u"str_00002"_s, u"Czy nadpisać istniejącą grupę o tej nazwie?"_s),
                                fzg::T(u"ifTxToolsMsgBoxstrc_str"_s, u"Zapis grupy sklepów"_s),
                                TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes) {
                OdswiezListeGrup();
                return true;
            }
            // Overwritten means replaced: a group stored under another letter case goes with the write.
            TQORTransakcja transakcja(*Grupa.PodajWykazy()->Baza);
            // With "Centrum" stored and "CENTRUM" typed, the old entry is deleted before the new
            // one is written, in one transaction, so the list does not end up with both. An
            // identical spelling skips the deletion.
            if (jest && zapisana != NazwaGrupy)
                TQORGrupaSklepow::UsunGrupe(Grupa.PodajWykazy(), zapisana);
            Grupa.ZapiszGrupe(NazwaGrupy);
            transakcja.Zatwierdz();
        } else if (jest) {
            // Loaded by the stored spelling, since the lookup by name is exact.
            Grupa.WczytajGrupe(zapisana);
        } else {
            TxTools::MsgBox(fzg::T(u"str_00003"_s, u"Nie znaleziono grupy o nazwie '"_s) + NazwaGrupy +
                                u"'.\r\n"_s +
                                fzg::T(u"str_00004"_s, u"Należy wybrać jedną z istniejących grup"_s),
                            fzg::T(u"TxToolsMsgBoxstrc_str"_s, u"Odczyt grupy sklepów"_s), 48);
            OdswiezListeGrup();
            return true;
        }
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Usun"_s)) {
        // The conditions that show and enable the button are tested again, because the row is used
        // as an index just below.
        if (!akcjaDozwolona || PodajAktywnaKontrolke() != GrGrupy || !CzyBiezacyWiersz())
            return false;
        const QString nazwa = ListaGrup[GrGrupy->GetRow()];
        if (TxTools::MsgBox(fzg::T(u"str_00005"_s, u"Czy na pewno usunąć grupę '"_s) + nazwa + u"'?"_s,
                            fzg::T(u"ifTxToolsMsgBoxstrc_str_00001"_s, u"Usuwanie grupy sklepów"_s),
                            TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes) {
            TQORGrupaSklepow::UsunGrupe(Grupa.PodajWykazy(), nazwa);
            OdswiezListeGrup();
        }
        return true;
    }
    // An empty result means the button was not dealt with there, and it goes on to the base class.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Returns true when the user confirmed, with the chosen name in `nazwa`. In read mode with no
// stored groups it returns true at once with `nazwa` empty and no window shown, so callers must
// check the name too. After a cancel `nazwa` keeps its corrected form from PoprawNazweGrupy.
bool PokazZapisGrupySklepow(QString& nazwa, TQORGrupaSklepow& grupa, bool trybZapisu)
{
    const QString klucz = u"Okna\\ZapisGrupy"_s;
    TFmQORZapisGrupySklepow okno(nullptr, trybZapisu, grupa);
    okno.WczytajUstawienia(klucz);
    TQORGrupaSklepow::PoprawNazweGrupy(nazwa);
    okno.NazwaGrupy = nazwa;
    okno.OdswiezListeGrup();
    if (!trybZapisu && okno.ListaGrup.isEmpty()) {
        nazwa.clear();
        return true;
    }
    // The list must be loaded by now, as the name is looked up in it to select the row.
    okno.WybierzGrupe(okno.NazwaGrupy);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // The window's settings are stored after a cancel as well.
    okno.ZapiszUstawienia(klucz);
    if (ok)
        nazwa = okno.NazwaGrupy;
    return ok;
}
