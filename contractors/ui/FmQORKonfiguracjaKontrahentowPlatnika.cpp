/*
 * Shows the contractors of one payer in a grid and lets the operator change the set, and also
 * serves to choose a payer. Pokaz loads Kontrahenci, refreshes the grid and runs the window; Dodaj
 * and the Usun button change only that set and raise Zmieniono, and Zapisz passes it to Platnik.
 * WybierzPlatnika creates the same object without showing it, just to use its contractor list. The
 * grid fetches texts through GrKontrGetText, which remembers one row, so each change of the set
 * must be followed by OdswiezSiatke.
 */
#include "contractors/ui/FmQORKonfiguracjaKontrahentowPlatnika.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/QORKontrahenciPlatnika.h"
#include "contractors/SzukanieKontrahentow.h"
#include "framework/ui/KolumnySiatki.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORKonfiguracjaKontrahentowPlatnika_detail
{

const QString Sekcja = u"QorWyDok_FQorKKP_001"_s;

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), tekst);
}

// The order here is the column number: GrKontrGetText answers 0, 1 and 2 by position, not by name,
// so the two must change together.
const TKolumnaSiatki Kolumny[] = {
    {u"LP", u"LP", u"HeaderSectionsLPTitle", 35, Qt::AlignHCenter},
    {u"Nazwa", u"Nazwa", u"HeaderSectionsNazwaTitle", 150, Qt::AlignLeft},
    {u"NIP", u"NIP", u"HeaderSectionsNIPTitle", 100, Qt::AlignLeft},
};

} // namespace FmQORKonfiguracjaKontrahentowPlatnika_detail

namespace fkp = FmQORKonfiguracjaKontrahentowPlatnika_detail;

TFmQORKonfiguracjaKontrahentowPlatnika::TFmQORKonfiguracjaKontrahentowPlatnika(
    QWidget* owner, bool edycja, TQORKontrahenciPlatnika& platnik)
    : TFmQORWDDlgBase(owner), Edycja(edycja), Platnik(platnik)
{
    setObjectName(u"FmQORKonfiguracjaKontrahentowPlatnika"_s);
    resize(332, 285);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    Header = new TMHeader(PodajObszar());
    Header->setObjectName(u"Header"_s);
    DodajKolumnySiatki(*Header, fkp::Sekcja, fkp::Kolumny,
                       {.WgTytulu = true, .WyrownanieTytulu = Qt::AlignHCenter});
    GrKontr = new TMTextGrid(PodajObszar(), Header, u"GrKontr"_s);
    GrKontr->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrKontr->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        GrKontrGetText(kolumna, wiersz, tekst);
    };
    // Only the ordinal column is overridden; for the others the alignment passed in stays as it
    // was.
    GrKontr->OnGetAlignment = [](int kolumna, int, Qt::Alignment& w) {
        if (kolumna == 0)
            w = Qt::AlignCenter;
    };
    uklad->addWidget(Header);
    uklad->addWidget(GrKontr, 1);
    StatBar->AddButton(u"Zapisz"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Dodaj"_s, u"Dodaj"_s, QKeySequence(Qt::Key_Insert));
    StatBar->AddButton(u"Usun"_s, u"Usuń"_s, QKeySequence(Qt::Key_Delete));
    PrzetlumaczPrzyciskiWgNazw(fkp::Sekcja,
                               PrzyciskiPol() + QStringList{u"Zapisz"_s, u"Anuluj"_s, u"Dodaj"_s, u"Usun"_s});
}

// Defined here rather than in the header, which only forward-declares TDmQORListaKontrahentow, the
// type held by the ListaKontrahentow member.
TFmQORKonfiguracjaKontrahentowPlatnika::~TFmQORKonfiguracjaKontrahentowPlatnika() = default;

bool TFmQORKonfiguracjaKontrahentowPlatnika::Pokaz(TQORKontrahenciPlatnika& platnik, bool edycja)
{
    TFmQORKonfiguracjaKontrahentowPlatnika okno(nullptr, edycja, platnik);
    okno.setWindowTitle(fkp::T("TFmQORKoPokazFmCaption", u"Konfiguracja kontrahentów płatnika"_s));
    // The set must be loaded before OdswiezSiatke, which takes the row count from it.
    okno.WczytajKontrahentow();
    okno.OdswiezSiatke();
    const QString klucz = u"Formularze\\KonfigKthPlatnika"_s;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    return true;
}

int TFmQORKonfiguracjaKontrahentowPlatnika::WybierzPlatnika(TQORKontrahenciPlatnika* platnik, QString& nazwa)
{
    if (!platnik)
        return -1;
    TFmQORKonfiguracjaKontrahentowPlatnika okno(nullptr, true, *platnik);
    // The first call creates the list with the payer's own Rodzaj; this replaces it with 7 when
    // Rodzaj is 2 and with 8 otherwise. It has to happen before the choice below, which reuses the
    // same list object.
    okno.PodajListeKontrahentow().UstawRodzajListy(platnik->Rodzaj == 2 ? 7 : 8);
    const int id = okno.WybierzKontrahenta(nazwa);
    platnik->UstawPlatnika(id);
    // When nothing was chosen both names keep their former text, since WybierzKontrahenta writes
    // to nazwa only after a choice.
    if (id > 0)
        platnik->NazwaPlatnika = nazwa;
    return id;
}

void TFmQORKonfiguracjaKontrahentowPlatnika::WczytajKontrahentow()
{
    Kontrahenci = Platnik.PodajKontrahentow();
}

void TFmQORKonfiguracjaKontrahentowPlatnika::OdswiezSiatke()
{
    // The remembered row must be dropped whenever the set changes, because rows shift. After row 0
    // is removed, the old row 1 becomes row 0, and a memory still marked 0 would show the removed
    // contractor's name.
    WierszNazwy = -1;
    GrKontr->SetRowCount(Kontrahenci.GetCount());
    GrKontr->Repaint();
}

TDmQORListaKontrahentow& TFmQORKonfiguracjaKontrahentowPlatnika::PodajListeKontrahentow()
{
    // Created on first use and then kept, so the settings below are applied once and a later
    // change of the list kind stays in force for this window.
    if (!ListaKontrahentow) {
        ListaKontrahentow = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Platnik.Wykazy);
        ListaKontrahentow->UstawRodzajListy(Platnik.Rodzaj);
        ListaKontrahentow->FiltrAktywnosci = 0;
        ListaKontrahentow->CzyZmianaFiltruAktywnosci = true;
        ListaKontrahentow->UstawTylkoStali(false);
    }
    return *ListaKontrahentow;
}

int TFmQORKonfiguracjaKontrahentowPlatnika::WybierzKontrahenta(QString& nazwa)
{
    int id = -1;
    // A cancelled choice and a non-positive id are treated alike. The NIP is fetched only because
    // the lookup returns it together with the name.
    if (!PodajListeKontrahentow().WybierzElement(nullptr, &id) || id <= 0)
        return -1;
    QString nip;
    nazwa = PobierzNazweINipKontrahenta(Platnik.Wykazy, id, nip);
    return id;
}

void TFmQORKonfiguracjaKontrahentowPlatnika::Dodaj()
{
    int id = -1;
    // The payer cannot be added to its own list; choosing it ends quietly, like a cancelled
    // choice.
    if (!PodajListeKontrahentow().WybierzElement(nullptr, &id) || id <= 0 || id == Platnik.KontrId)
        return;
    int inny = -1;
    // Only a different payer blocks the addition. With KontrId 10, a contractor whose payer is 12
    // is refused, while one reported as already paid by 10 goes on to Add, so a contractor just
    // removed here can be put back.
    if (Platnik.ZnajdzPlatnika(id, inny) && inny > 0 && inny != Platnik.KontrId) {
        TxTools::MsgBox(
            fkp::T("TFmQORKoDodajstr", u"Wybrany kontrahent już ma przypisanego innego płatnika."_s) +
                u"\r\n"_s + fkp::T("TFmQORKoDodajstr_00001", u"Wskazany płatnik to kontrahent o id = "_s) +
                QString::number(inny),
            fkp::T("dajTxToolsMsgBoxstrc_str", u"Płatnik kontrahenta"_s), 64);
        return;
    }
    // Add decides whether the set really changed; when it returns false, Zmieniono stays as it was
    // and closing raises no needless question.
    if (Kontrahenci.Add(id)) {
        Zmieniono = true;
        OdswiezSiatke();
    }
}

void TFmQORKonfiguracjaKontrahentowPlatnika::GrKontrGetText(int kolumna, int wiersz, QString& tekst)
{
    if (wiersz < 0 || wiersz >= Kontrahenci.GetCount())
        return;
    // Name and NIP come from one lookup, kept for the row last asked about. Drawing the three
    // columns of a row in turn thus costs one lookup instead of three. A non-positive id leaves
    // both texts empty.
    if (wiersz != WierszNazwy) {
        const int id = Kontrahenci.GetValues(wiersz);
        NazwaWiersza.clear();
        NipWiersza.clear();
        if (id > 0)
            NazwaWiersza = PobierzNazweINipKontrahenta(Platnik.Wykazy, id, NipWiersza);
        WierszNazwy = wiersz;
    }
    switch (kolumna) {
    case 0:
        tekst = QString::number(wiersz + 1);
        break;
    case 1:
        tekst = NazwaWiersza;
        break;
    case 2:
        tekst = NipWiersza;
        break;
    default:
        tekst.clear();
    }
}

void TFmQORKonfiguracjaKontrahentowPlatnika::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Anuluj is left out on purpose of this loop's effect: in view mode it is the one button of
    // the four that remains for closing the window.
    for (const QString& nazwa : {u"Zapisz"_s, u"Dodaj"_s, u"Usun"_s}) {
        TMStatusButton& p = bar->ButtonByName(nazwa);
        p.SetVisible(Edycja);
        p.SetEnabled(Edycja);
    }
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORKonfiguracjaKontrahentowPlatnika::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                            bool akcjaDozwolona)
{
    const bool wlasny = przycisk->HasName(u"Zapisz"_s) || przycisk->HasName(u"Anuluj"_s) ||
                        przycisk->HasName(u"Dodaj"_s) || przycisk->HasName(u"Usun"_s);
    // Other buttons go to the base class with both flags, before akcjaDozwolona is tested here.
    if (!wlasny)
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    if (!akcjaDozwolona)
        return false;
    if (przycisk->HasName(u"Zapisz"_s)) {
        Platnik.UstawKontrahentow(Kontrahenci);
        // Cleared before the window is told to close, so that FormCloseQuery does not ask about
        // changes that were just handed over. Anuluj leaves the flag alone, and the question can
        // appear.
        Zmieniono = false;
        UstawWynikModalny(1);
    } else if (przycisk->HasName(u"Anuluj"_s)) {
        UstawWynikModalny(2);
    } else if (przycisk->HasName(u"Dodaj"_s)) {
        Dodaj();
    } else {
        const int wiersz = GrKontr->GetRow();
        // The range test stands first, so with no row selected the question is never shown.
        if (wiersz >= 0 && wiersz < Kontrahenci.GetCount() &&
            TxTools::MsgBox(fkp::T("TFmQORKoObsluzPrstr",
                                   u"Czy na pewno usunąć wybranego kontrahenta z listy płatnika?"_s),
                            fkp::T("rifTxToolsMsgBoxstrc_str", u"Usunięcie pozycji"_s),
                            36) == TxTools::idYes) {
            // The set is changed by contractor id, so the grid row is translated to its id first.
            Kontrahenci.Remove(Kontrahenci.GetValues(wiersz));
            Zmieniono = true;
            OdswiezSiatke();
        }
    }
    return true;
}

bool TFmQORKonfiguracjaKontrahentowPlatnika::FormCloseQuery()
{
    // Without changes the window closes at once; otherwise only an explicit yes allows it, and any
    // other answer keeps the window and the edited set.
    if (!Zmieniono)
        return true;
    return TxTools::MsgBox(fkp::T("oFormClosifTxToolsMsgBox", u"Na pewno wyjść bez zapisania zmian?"_s),
                           fkp::T("oFormClosifTxToolsMsgBox_00001", u"Wyjście"_s), 36) == TxTools::idYes;
}
