/*
 * Edits a list of texts in a one-column grid, on the copy held in Teksty. Both constructors end in
 * Zbuduj, which wires the grid's callbacks to Teksty and adds the buttons. Accepted cell text goes
 * through PrzyjmijTekst and deletions through Usun, and both set Zmieniona, which decides the
 * questions asked in ObsluzPrzycisk. PokazIZapisz runs the window and copies Teksty back to the
 * caller only for modal result 1. FWojewodztwa switches captions, button names, in-place editing
 * and closing between the two windows, so it must be set before Zbuduj runs.
 */
#include "dialogs/ui/FmQORKonfiguracjaListyTekstow.h"

#include "contractors/QORDaneWojewodztwa.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/OpuszczenieEdytora.h"
#include "platform/korvel/xTools.h"

#include <QCollator>
#include <QFrame>
#include <QKeySequence>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Compares by the default locale's collation rather than by character codes, ignoring case. The
// stable sort keeps texts that compare equal in the order they had, and duplicates stay in the
// list.
void Sortuj(QStringList& lista)
{
    QCollator porzadek;
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lista.begin(), lista.end(),
                     [&](const QString& a, const QString& b) { return porzadek.compare(a, b) < 0; });
}
} // namespace

// FWojewodztwa keeps its default of false here. Zbuduj is called from the body because it reads
// Edytowalna and FWojewodztwa, which must be initialised by then.
TFmQORKonfiguracjaListyTekstow::TFmQORKonfiguracjaListyTekstow(QWidget* owner,
                                                               TSprawdzenieUsuwanejNazwy czyUzywany,
                                                               bool edytowalna, const QStringList& lista)
    : TFmQORWDDlgBase(owner), Edytowalna(edytowalna), CzyUzywany(std::move(czyUzywany))
{
    Zbuduj(lista);
}

// The unnamed last parameter carries no data; it only selects this overload, which turns
// FWojewodztwa on before Zbuduj reads it.
TFmQORKonfiguracjaListyTekstow::TFmQORKonfiguracjaListyTekstow(QWidget* owner,
                                                               TSprawdzenieUsuwanejNazwy czyUzywany,
                                                               bool edytowalna, const QStringList& lista,
                                                               TWojewodztwa)
    : TFmQORWDDlgBase(owner), Edytowalna(edytowalna), CzyUzywany(std::move(czyUzywany)), FWojewodztwa(true)
{
    Zbuduj(lista);
}

// The text of the form's own section, with the voivodeship window's id where it has one of its own.
QString TFmQORKonfiguracjaListyTekstow::Tekst(const char* id, const char* idWojewodztw,
                                              const char* domyslny) const
{
    // A null idWojewodztw means both windows share the same id in their own sections. A caller may
    // pass a null id only where FWojewodztwa is known to be true, as Usun does in its voivodeship
    // branch, because id is then not needed.
    if (FWojewodztwa)
        return TMLgTools::GetString(u"QorWyDok_FQorKLW_001"_s,
                                    QString::fromLatin1(idWojewodztw ? idWojewodztw : id),
                                    QString::fromUtf8(domyslny));
    // The default text goes through fromUtf8 since it may hold Polish letters, while the ids are
    // plain Latin-1.
    return TMLgTools::GetString(u"QorWyDok_FQorKLT"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

void TFmQORKonfiguracjaListyTekstow::Zbuduj(const QStringList& lista)
{
    // From here on the window works on its own copy, so nothing done in the grid reaches the
    // caller's list before PokazIZapisz.
    Teksty = lista;
    setObjectName(FWojewodztwa ? u"FmQORKonfiguracjaListyWojewodztw"_s : u"FmQORKonfiguracjaListyTekstow"_s);
    setWindowTitle(FWojewodztwa ? Tekst("Caption", nullptr, "Konfiguracja listy województw")
                                : Tekst("Caption", nullptr, "Konfiguracja listy tekstów"));
    resize(FWojewodztwa ? 287 : 295, (FWojewodztwa ? 271 : 259) + 40);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PanTlo = new QFrame(PodajObszar());
    PanTlo->setObjectName(u"PanTlo"_s);
    uklad->addWidget(PanTlo);
    auto* tlo = new QVBoxLayout(PanTlo);
    tlo->setContentsMargins(0, 0, 0, 0);
    tlo->setSpacing(0);
    Header = new TMHeader(PanTlo);
    Header->setObjectName(u"Header"_s);
    // The section's name stays "Tekst" in both windows, whatever its title, because
    // UstawTytulKolumny finds it by that name.
    Header->GetSections().Add(u"Tekst"_s,
                              FWojewodztwa ? Tekst("HeaderSectionsTekstTitle", nullptr, "Województwo")
                                           : Tekst("HeaderSections1Title", nullptr, "Tekst"),
                              200, true, false, Qt::AlignHCenter | Qt::AlignVCenter);
    Header->setStretchLastSection(true);
    tlo->addWidget(Header);
    GrTeksty = new TMTextGrid(PanTlo, Header, FWojewodztwa ? u"GrWojew"_s : u"GrTeksty"_s);
    tlo->addWidget(GrTeksty, 1);
    // A row number is an index into Teksty, and the index just past the end is the add row. With
    // three texts rows 0 to 2 show them and row 3 shows the add prompt, which is never part of
    // Teksty.
    GrTeksty->OnGetText = [this](int c, int r, QString& t) {
        if (c != 0)
            return;
        if (r >= 0 && r < Teksty.size())
            t = Teksty.at(r);
        else if (r == Teksty.size() && Edytowalna)
            t = Tekst("Txt", "TFmQORKoGrWojewGTxt", "<dodaj>");
    };
    // The add row starts its editor empty; without this the prompt could be taken for typed text.
    GrTeksty->OnGetEditText = [this](int c, int r, QString& t) {
        if (c == 0)
            t = r >= 0 && r < Teksty.size() ? Teksty.at(r) : QString();
    };
    // In the texts window only the add row opens an editor, so an existing text can be deleted but
    // not changed. In the voivodeship window each row does, provided the list is editable.
    GrTeksty->OnGetEditStyle = [this](int, int r) {
        const bool edytor = Edytowalna && (FWojewodztwa || r == Teksty.size());
        return edytor ? int(TMTextGrid::esSimple) : int(TMTextGrid::esNone);
    };
    GrTeksty->OnGetAlignment = [this](int c, int r, Qt::Alignment& a) {
        if (c == 0 && r == Teksty.size())
            a = Qt::AlignCenter;
    };
    GrTeksty->OnGetColors = [this](int c, int r, QColor&, QColor& tekst) {
        // The add row stays green, lighter while it is the current one.
        if (Edytowalna && c == 0 && r == Teksty.size())
            tekst = r == GrTeksty->GetRow() && !FWojewodztwa ? QColor(0, 0xFF, 0) : QColor(0, 0x80, 0);
    };
    // The row alone tells PrzyjmijTekst whether to append or to replace, so it is passed on
    // unchanged.
    GrTeksty->OnAcceptText = [this](int c, int r, const QString& t, int) {
        if (Edytowalna && c == 0)
            PrzyjmijTekst(r, t);
    };
    // Whether "Usun" is enabled depends on the current row, so the state is refreshed whenever
    // another cell is selected.
    GrTeksty->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };

    // The button names set here are the keys by which ModyfikujPrzyciski, ObsluzPrzycisk and
    // FormCloseQuery find them, so a renamed button has to be renamed there too.
    if (FWojewodztwa) {
        StatBar->AddButton(u"Zapisz"_s, Tekst("StatBarButtonsZapiszText", nullptr, "Zapisz"),
                           QKeySequence(Qt::Key_F2));
        StatBar->AddButton(u"Anuluj"_s, Tekst("StatBarButtonsAnulujText", nullptr, "Anuluj"),
                           QKeySequence(Qt::Key_Escape));
        StatBar->AddButton(u"Usun"_s, Tekst("StatBarButtonsUsunText", nullptr, "Usuń"),
                           QKeySequence(Qt::Key_Delete));
        PrzetlumaczPrzyciskiWgNazw(u"QorWyDok_FQorKLW_001"_s, PrzyciskiPol());
    } else {
        StatBar->AddButton(u"OK"_s, Tekst("StatBarButtons1Text_00005", nullptr, "Zapisz"),
                           QKeySequence(Qt::Key_F2));
        StatBar->AddButton(u"Dodaj"_s, Tekst("StatBarButtons1Text_00006", nullptr, "Dodaj"),
                           QKeySequence(Qt::Key_Insert));
        StatBar->AddButton(u"Usun"_s, Tekst("StatBarButtons1Text_00007", nullptr, "Usuń"),
                           QKeySequence(Qt::Key_Delete));
        StatBar->AddButton(u"Anuluj"_s, Tekst("StatBarButtons1Text_00008", nullptr, "Anuluj"),
                           QKeySequence(Qt::Key_Escape));
        PrzetlumaczPrzyciski(u"QorWyDok_FQorKLT"_s, PrzyciskiPol());
    }
    // Sorting comes before the rows are counted and shown, and it does not count as a change.
    // Closing an untouched window therefore leaves the caller's list in its own order.
    Sortuj(Teksty);
    OdswiezWiersze();
    Zmieniona = false;
}

void TFmQORKonfiguracjaListyTekstow::UstawTytulKolumny(const QString& tytul)
{
    // An empty title keeps the heading that Zbuduj gave the column.
    if (tytul.isEmpty())
        return;
    for (int i = 0; i < Header->GetSections().GetCount(); ++i)
        if (TMSection* s = Header->GetSections().GetItem(i); s->HasName(u"Tekst"_s))
            s->SetTitle(tytul);
}

void TFmQORKonfiguracjaListyTekstow::OdswiezWiersze()
{
    // An editable list has one row more than it has texts: three texts give four rows, and an
    // empty list still gives the add row. Read-only, three texts give three rows.
    GrTeksty->SetRowCount(int(Teksty.size()) + (Edytowalna ? 1 : 0));
    // Replacing a text leaves the row count as it was, so the repaint is asked for explicitly.
    GrTeksty->viewport()->update();
}

void TFmQORKonfiguracjaListyTekstow::DodajTekst(const QString& tekst)
{
    // The index just past the last text is the add row, so the text gets the same cleaning and the
    // same follow-up as one typed into the grid.
    PrzyjmijTekst(int(Teksty.size()), tekst);
}

void TFmQORKonfiguracjaListyTekstow::PrzyjmijTekst(int wiersz, const QString& tekst)
{
    // The caller keeps the list as ";"-separated text.
    const QString t = tekst.trimmed().remove(u';');
    // A text that is blank or only ";" changes nothing: no row is added, an edited voivodeship
    // keeps its old name and Zmieniona stays as it was.
    if (t.isEmpty())
        return;
    // The append test needs no window kind, as both windows have an add row. Replacing needs
    // FWojewodztwa, and any other row is dropped without marking a change.
    if (wiersz == Teksty.size())
        Teksty.append(t);
    else if (FWojewodztwa && wiersz >= 0 && wiersz < Teksty.size())
        Teksty[wiersz] = t;
    else
        return;
    Zmieniona = true;
    OdswiezWiersze();
    UstawStanKontrolek();
    // After the grid has finished taking the edit: on to the next row.
    const int nastepny = wiersz + 1;
    // The lambda runs later, so it takes the row number by value and clamps it against the row
    // count of that moment. Appending to three texts gives wiersz 3 and nastepny 4, which is the
    // new add row among five. The inner max keeps the upper bound from falling to -1 on a grid
    // without rows, which std::clamp does not allow.
    ZaznaczPoZdarzeniu(*GrTeksty, [this, nastepny] {
        GrTeksty->SetRow(std::clamp(nastepny, 0, std::max(0, GrTeksty->GetRowCount() - 1)));
    });
}

void TFmQORKonfiguracjaListyTekstow::Usun()
{
    const int wiersz = GrTeksty->GetRow();
    // The add row's index equals Teksty.size(), so it is turned away here together with a grid
    // that has no current row.
    if (wiersz < 0 || wiersz >= Teksty.size())
        return;
    const QString tekst = Teksty.at(wiersz);
    const QString pytanie = FWojewodztwa ? Tekst(nullptr, "TFmQORKoObsluzPrstr", "Czy na pewno usunąć ")
                                         : Tekst("str", nullptr, "Czy na pewno usunąć : ");
    if (TxTools::MsgBox(pytanie + tekst + u'?',
                        Tekst("ifTxToolsMsgBoxstrc_str", "rifTxToolsMsgBoxstrc_str", "Usuwanie pozycji"),
                        TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
        return;
    QString komunikat;
    // The caller's check is optional; without one the deletion goes ahead. When it returns true
    // the text stays and komunikat, filled by the check, tells the user why. It is asked only
    // after the user has confirmed.
    if (CzyUzywany && CzyUzywany(tekst, komunikat)) {
        TxTools::MsgBox(komunikat, Tekst("ToolsMsgBoxkomunikac_str", nullptr, "Usuwanie pozycji"),
                        TxTools::mbOK | TxTools::mbIconWarning);
        return;
    }
    Teksty.removeAt(wiersz);
    DostosujKontrolke(GrTeksty);
    OdswiezWiersze();
    // Set only once the text is really gone, so a declined or refused deletion does not lead to
    // questions on closing.
    Zmieniona = true;
}

bool TFmQORKonfiguracjaListyTekstow::CzyPorzucicZmiany()
{
    return !Zmieniona ||
           TxTools::MsgBox(Tekst("ifmrYesTxToolsMsgBox_00002", "oObsluzPrifTxToolsMsgBox_00002",
                                 "Czy na pewno anulować wprowadzone zmiany?"),
                           FWojewodztwa
                               ? Tekst(nullptr, "oObsluzPrifTxToolsMsgBox_00003", "Uwaga zmiany")
                               : Tekst("ifmrYesTxToolsMsgBox_00003", nullptr, "UWAGA: zmiana tekstów"),
                           TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes;
}

bool TFmQORKonfiguracjaListyTekstow::FormCloseQuery()
{
    // The voivodeship window's close box is its cancel, a text being typed included.
    if (!FWojewodztwa || FZamkniecieDozwolone)
        return true;
    // Closing takes the same path as the "Anuluj" button, which sets FZamkniecieDozwolone when
    // there is nothing to lose or the user agrees to lose it.
    if (TMStatusButton* anuluj = StatBar->FindButton(u"Anuluj"_s))
        ObsluzPrzycisk(anuluj, true, true);
    // Still false when the user chose to keep the changes, and the window then stays open.
    return FZamkniecieDozwolone;
}

void TFmQORKonfiguracjaListyTekstow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrTeksty) {
        // Enter in the grid must not move the focus to another control; it finishes the open
        // editor or, without one, does nothing.
        przejdzDalej = false;
        if (GrTeksty->GetEditing())
            GrTeksty->HideEditorGoForward();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORKonfiguracjaListyTekstow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const int wiersz = GrTeksty->GetRow();
    // The two windows have different buttons, so a name missing from the bar is skipped.
    for (const QString& nazwa : {u"OK"_s, u"Zapisz"_s, u"Dodaj"_s})
        if (TMStatusButton* b = bar->FindButton(nazwa))
            b->SetEnabled(Edytowalna);
    // The add row is not a text, so "Usun" is off there, as it is on an empty list.
    if (TMStatusButton* b = bar->FindButton(u"Usun"_s))
        b->SetEnabled(Edytowalna && wiersz >= 0 && wiersz < Teksty.size());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORKonfiguracjaListyTekstow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                    bool akcjaDozwolona)
{
    if (przycisk->HasName(FWojewodztwa ? u"Zapisz"_s : u"OK"_s)) {
        if (!akcjaDozwolona || !Edytowalna)
            return false;
        // An open editor is made to hand over its text before Zmieniona is read; otherwise a text
        // still being typed would be lost as "no change".
        AkceptujWszystkieKontrolki();
        if (GrTeksty->GetEditing())
            GrTeksty->HideEditorNoMove();
        if (!Zmieniona) {
            // Nothing to save ends like a cancel, so the caller's list is not even re-sorted.
            // FZamkniecieDozwolone need not be set: a close query would go through "Anuluj", which
            // lets an unchanged list go.
            UstawWynikModalny(2);
        } else if (TxTools::MsgBox(
                       Tekst("ifmrYesTxToolsMsgBox", "oObsluzPrifTxToolsMsgBox", "Czy na pewno zapisać?"),
                       FWojewodztwa ? Tekst(nullptr, "oObsluzPrifTxToolsMsgBox_00001", "Uwaga zmiany")
                                    : Tekst("ifmrYesTxToolsMsgBox_00001", nullptr, "UWAGA: zmiana tekstów"),
                       TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes) {
            // The flag goes first, so that a close query raised by setting the result already
            // finds it true. After a "no" neither is set and the window stays open with its
            // changes.
            FZamkniecieDozwolone = true;
            UstawWynikModalny(1);
        }
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        // In the voivodeship window a text being typed is taken first and counts as a change.
        if (FWojewodztwa) {
            AkceptujWszystkieKontrolki();
            if (GrTeksty->GetEditing())
                GrTeksty->HideEditorNoMove();
        }
        // Here too the flag is set before the result. If the user declines to drop the changes the
        // button still counts as handled, but the window stays.
        if (!Zmieniona) {
            FZamkniecieDozwolone = true;
            UstawWynikModalny(2);
        } else if (CzyPorzucicZmiany()) {
            FZamkniecieDozwolone = true;
            UstawWynikModalny(2);
        }
        return true;
    }
    if (przycisk->HasName(u"Dodaj"_s) && !FWojewodztwa) {
        if (!Edytowalna)
            return false;
        GrTeksty->setFocus();
        // With an editable list the last row is the add row, so the editor opens there whatever
        // row was current.
        GrTeksty->SetRow(GrTeksty->GetRowCount() - 1);
        GrTeksty->ShowEditor();
        return true;
    }
    if (przycisk->HasName(u"Usun"_s)) {
        if (FWojewodztwa && (!akcjaDozwolona || !Edytowalna))
            return false;
        // While a text is typed, Del belongs to the editor.
        if (GrTeksty->GetEditing())
            return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
        Usun();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORKonfiguracjaListyTekstow::KonfigurujListeTekstow(QStringList& lista, const QString& tytul,
                                                            const QString& tytulKolumny,
                                                            const TSprawdzenieUsuwanejNazwy& czyUzywany,
                                                            bool edytowalna)
{
    const QString klucz = u"Formularze\\ListaTekstow"_s;
    auto okno = std::make_unique<TFmQORKonfiguracjaListyTekstow>(nullptr, czyUzywany, edytowalna, lista);
    // An empty tytul keeps the caption from Zbuduj, just as an empty tytulKolumny keeps the column
    // heading.
    if (!tytul.isEmpty())
        okno->setWindowTitle(tytul);
    okno->UstawTytulKolumny(tytulKolumny);
    okno->WczytajUstawienia(klucz);
    okno->DostosujWszystkieKontrolki();
    return okno->PokazIZapisz(klucz, lista);
}

bool TFmQORKonfiguracjaListyTekstow::PokazIZapisz(const QString& klucz, QStringList& lista)
{
    // Result 1 is set only after a confirmed save of a changed list; other ways of closing leave
    // lista untouched.
    const bool ok = ShowModal() == 1;
    if (ok) {
        lista = Teksty;
        // Teksty was sorted on opening, but new texts were appended at the end and changed ones
        // kept their row, so the order is restored here.
        Sortuj(lista);
    }
    // The window's settings are stored after a cancel as well, under the key they were read from.
    ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORKonfiguracjaListyTekstow::Zarejestruj()
{
    // Hands the data class a pointer to the function that opens this window, so that class can
    // start the editor without knowing the dialog.
    TQORDaneLogistyczne::UstawEdytorListy(&TFmQORKonfiguracjaListyTekstow::KonfigurujListeTekstow);
}

// Passing TWojewodztwa{} picks the protected base constructor; the class adds no state of its own.
TFmQORKonfiguracjaListyWojewodztw::TFmQORKonfiguracjaListyWojewodztw(QWidget* owner,
                                                                     TSprawdzenieUsuwanejNazwy czyUzywany,
                                                                     bool edytowalna,
                                                                     const QStringList& lista)
    : TFmQORKonfiguracjaListyTekstow(owner, std::move(czyUzywany), edytowalna, lista, TWojewodztwa{})
{
}

bool TFmQORKonfiguracjaListyWojewodztw::KonfigurujListeWojewodztw(QStringList& lista, bool edytowalna,
                                                                  const TSprawdzenieUsuwanejNazwy& czyUzywany)
{
    const QString klucz = u"Formularze\\ListaWojew"_s;
    auto okno = std::make_unique<TFmQORKonfiguracjaListyWojewodztw>(nullptr, czyUzywany, edytowalna, lista);
    okno->WczytajUstawienia(klucz);
    okno->OdswiezWiersze();
    return okno->PokazIZapisz(klucz, lista);
}

// The lambda fits the registered signature to KonfigurujListeWojewodztw: it drops the two strings
// and swaps the order of the check and the edit flag.
void TFmQORKonfiguracjaListyWojewodztw::Zarejestruj()
{
    // Caption and heading are the window's own.
    TQORDaneWojewodztwa::UstawEdytorWojewodztw(
        [](QStringList& nazwy, const QString&, const QString&, const TSprawdzenieUsuwanejNazwy& czyUzywana,
           bool zmiany) { return KonfigurujListeWojewodztw(nazwy, zmiany, czyUzywana); });
}
