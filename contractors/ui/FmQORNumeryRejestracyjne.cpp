/*
 * Shows a contractor's registration numbers in a one-column grid and edits them in the dialog's
 * own list. PokazNumeryRejestracyjne fills that list from the record, runs the dialog and gives
 * the list back only after OK. The grid asks the GrNumery handlers for text as it paints or edits,
 * and an accepted cell goes through GrNumeryAcceptText, which changes the list, refreshes the row
 * count and moves the current row. Edycja decides whether there is an extra row for a new number,
 * whether cells open and whether OK is enabled, so it must be set before the grid is refreshed.
 */
#include "contractors/ui/FmQORNumeryRejestracyjne.h"

#include "contractors/DmQORKontrahent.h"
#include "framework/ui/KolumnySiatki.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/OpuszczenieEdytora.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFrame>
#include <QMetaObject>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORNumeryRejestracyjne_detail
{

const QString Sekcja = u"QorWyDok_FQorNRej"_s;

// Ids are plain Latin-1 literals. The Polish wording travels with each id to the lookup, so both
// must be changed together at the place of the call.
QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), tekst);
}

// This is the only column, so its index is 0, the value the grid handlers test for.
const TKolumnaSiatki Kolumny[] = {
    {u"Numer", u"Numery rejestracyjne", u"HdNumerySections1Title", 50, Qt::AlignLeft},
};

} // namespace FmQORNumeryRejestracyjne_detail

namespace fnr = FmQORNumeryRejestracyjne_detail;

TFmQORNumeryRejestracyjne::TFmQORNumeryRejestracyjne(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORNumeryRejestracyjne"_s);
    setWindowTitle(fnr::T("Caption", u"Lista numerów rejestracyjnych"_s));
    setMinimumSize(400, 200);
    resize(400, 391);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PanNumery = new QFrame(PodajObszar());
    PanNumery->setObjectName(u"PanNumery"_s);
    PanNumery->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* un = new QVBoxLayout(PanNumery);
    un->setContentsMargins(1, 1, 1, 1);
    un->setSpacing(0);
    HdNumery = new TMHeader(PanNumery);
    HdNumery->setObjectName(u"HdNumery"_s);
    DodajKolumnySiatki(*HdNumery, fnr::Sekcja, fnr::Kolumny,
                       {.WgTytulu = true, .WyrownanieTytulu = Qt::AlignHCenter});
    GrNumery = new TMTextGrid(PanNumery, HdNumery, u"GrNumery"_s);
    // The handlers read Numery directly and no copy of the texts is handed to the grid here, so a
    // change to the list needs OdswiezSiatke to become visible.
    GrNumery->OnGetText = [this](int k, int w, QString& t) { GrNumeryGetText(k, w, t); };
    GrNumery->OnGetEditText = [this](int k, int w, QString& t) { GrNumeryGetEditText(k, w, t); };
    GrNumery->OnGetEditStyle = [this](int k, int w) { return GrNumeryGetEditStyle(k, w); };
    GrNumery->OnAcceptText = [this](int k, int w, const QString& t, int) { GrNumeryAcceptText(k, w, t); };
    un->addWidget(HdNumery);
    un->addWidget(GrNumery, 1);
    uklad->addWidget(PanNumery, 1);
    StatBar->AddButton(u"OK"_s, u"Zatwierdzenie listy"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fnr::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
}

// In edit mode the grid has one row more than the list: three numbers give four rows, with row 3
// for a new entry. Call it after every change of Numery or Edycja, or the row count no longer fits
// the list.
void TFmQORNumeryRejestracyjne::OdswiezSiatke()
{
    GrNumery->SetRowCount(int(Numery.size()) + (Edycja ? 1 : 0));
    GrNumery->Repaint();
}

void TFmQORNumeryRejestracyjne::PrzejdzDoWiersza(int wiersz)
{
    ZaznaczPoKroku(*GrNumery, [this, wiersz] { WykonajPrzejscieDoWiersza(wiersz); });
}

// The row is clamped when the move is carried out, against the row count of that moment, because
// rows may have gone since it was asked for. An empty grid is left alone, as std::clamp needs an
// upper bound that is not below the lower one.
void TFmQORNumeryRejestracyjne::WykonajPrzejscieDoWiersza(int wiersz)
{
    if (GrNumery->GetRowCount() > 0)
        GrNumery->SetRow(std::clamp(wiersz, 0, GrNumery->GetRowCount() - 1));
}

void TFmQORNumeryRejestracyjne::GrNumeryGetText(int kolumna, int wiersz, QString& tekst)
{
    tekst.clear();
    const int n = int(Numery.size());
    // Row n is let through on purpose: it is the extra row and shows the placeholder.
    if (kolumna != 0 || wiersz < 0 || wiersz > n)
        return;
    tekst = wiersz < n ? Numery[size_t(wiersz)]->PodajNrWpisany() : fnr::T("Txt", u"<nowy>"_s);
}

// Unlike GrNumeryGetText, this leaves the extra row empty, so the editor opens without the
// placeholder and "<nowy>" can't be taken for a typed number.
void TFmQORNumeryRejestracyjne::GrNumeryGetEditText(int kolumna, int wiersz, QString& tekst)
{
    tekst.clear();
    if (kolumna == 0 && wiersz >= 0 && wiersz < int(Numery.size()))
        tekst = Numery[size_t(wiersz)]->PodajNrWpisany();
}

int TFmQORNumeryRejestracyjne::GrNumeryGetEditStyle(int kolumna, int wiersz)
{
    return Edycja && kolumna == 0 && wiersz >= 0 && wiersz <= int(Numery.size()) ? TMTextGrid::esSimple
                                                                                 : TMTextGrid::esNone;
}

// Applies one edited cell to the list. On an existing row an empty text deletes the number and any
// other text changes it; on the extra row an empty text does nothing and any other is added. A
// duplicate is refused with a message. In all these cases the grid is then rebuilt from the list,
// so a refused text does not stay on show.
void TFmQORNumeryRejestracyjne::GrNumeryAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    const int n = int(Numery.size());
    if (!Edycja || kolumna != 0 || wiersz < 0 || wiersz > n)
        return;
    // Emptiness is judged after normalising, so it is the normalised form that decides between
    // deleting and changing.
    const QString t = NormalizujNumerRej(tekst);
    int kursor = wiersz;
    if (wiersz < n) {
        if (t.isEmpty())
            UsunNumer(Numery, wiersz);
        else if (!ZmienNumer(Numery, kursor, t))
            TxTools::MsgBox(
                fnr::T("MNuGrNumeryTxToolsMsgBox", u"Taki numer jest już na liście. Nie można zmienić."_s),
                fnr::T("MNuGrNumeryTxToolsMsgBox_00001", u"Zmiana numeru rejestracyjnego"_s), 48);
    } else if (!t.isEmpty()) {
        int pozycja = -1;
        if (DodajNumer(Numery, t, &pozycja)) {
            // After adding, the cursor goes to the new extra row, ready for the next number: with
            // three numbers the fourth is added and row 4 becomes current.
            kursor = int(Numery.size());
        } else {
            TxTools::MsgBox(fnr::T("MNuGrNumeryTxToolsMsgBox_00002",
                                   u"Taki numer jest już na liście. Nie można dodać."_s),
                            fnr::T("MNuGrNumeryTxToolsMsgBox_00003", u"Nowy numer rejestracyjny"_s), 48);
            // For a duplicate, the cursor goes to the position DodajNumer reported; -1 would leave
            // the current row as it is.
            kursor = pozycja;
        }
    }
    OdswiezSiatke();
    UstawStanKontrolek();
    // The list may have become shorter. Clearing the last of three numbers, row 2, leaves two, and
    // row 2 is then the extra row.
    kursor = std::min(kursor, int(Numery.size()));
    if (kursor >= 0)
        PrzejdzDoWiersza(kursor);
}

// Enter in the grid stays with the grid, which closes its editor and goes forward; without
// clearing przejdzDalej the dialog would also be told to move on to the next control.
void TFmQORNumeryRejestracyjne::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrNumery) {
        przejdzDalej = false;
        GrNumery->HideEditorGoForward();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORNumeryRejestracyjne::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    bar->ButtonByName(u"OK"_s).SetEnabled(Edycja);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORNumeryRejestracyjne::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                               bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona || !Edycja)
            return false;
        // Pending input is finished before the modal result is set, since the caller takes Numery
        // as soon as ShowModal returns.
        AkceptujWszystkieKontrolki();
        if (GrNumery->GetEditing())
            GrNumery->HideEditorNoMove();
        UstawWynikModalny(1);
        return true;
    }
    // The result is dereferenced unchecked, which relies on the base class giving an answer for a
    // button of this name.
    if (przycisk->HasName(u"Anuluj"_s))
        return *ObsluzOKIAnuluj(przycisk, akcjaDozwolona);
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// The list and Edycja are set before the controls are adjusted and the grid refreshed, because
// both determine the number of rows. The window settings are saved after a cancel too, while the
// record is touched only when the result is 1, the value the OK branch sets.
bool PokazNumeryRejestracyjne(TDmQORKontrahent& kontrahent, bool edycja)
{
    TFmQORNumeryRejestracyjne okno(nullptr);
    // A number takes no more than the column of a number as typed holds.
    const int dlugosc = kontrahent.PodajBazeDanych()->PodajDlugoscKolumny(u"NrRej"_s, u"NrWpisany"_s);
    okno.GrNumery->OnGetEditLimit = [dlugosc](int, int, int& limit) { limit = dlugosc; };
    kontrahent.PobierzNumeryRej(okno.Numery);
    okno.Edycja = edycja;
    const QString klucz = u"Okna\\NumeryRej"_s;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    okno.OdswiezSiatke();
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    if (wynik != 1)
        return false;
    kontrahent.UstawNumeryRej(okno.Numery, false);
    return true;
}
