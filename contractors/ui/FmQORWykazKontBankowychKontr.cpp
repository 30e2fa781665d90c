/*
 * Fills in the list window of contractors' bank accounts: it builds the filter panel and the
 * columns, answers the buttons and colours the rows. The list module holds the shared state,
 * namely the contractor filter, the in-memory flag and the account records, and the methods read
 * it again on each call instead of keeping copies. The button handler asks the availability
 * methods first and then calls one of the account actions, which change the record and afterwards
 * bring the row, the grid and the controls into line. The contractor filter works the other way
 * round: a click changes the list's filter, reloads, and lets the filter field redraw itself from
 * the list.
 */
#include "contractors/ui/FmQORWykazKontBankowychKontr.h"

#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <exception>

using namespace Qt::StringLiterals;

namespace FmQORWykazKontBankowychKontr_detail
{

const QString TytulUsuwania = u"Konta bankowe"_s;
const QString PytanieUsuwania = u"Czy na pewno chcesz usunąć to konto?"_s;

// The cast is unchecked, so the window must be built over a TDmQORListaKontBankowychKontr; with
// another list it is undefined behaviour. It takes a plain pointer so that the constructor's
// initialisers can use it on their argument.
TDmQORListaKontBankowychKontr& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaKontBankowychKontr*>(lista);
}

// Light red for a stored account deleted in memory, light violet for one restored in memory, light green for
// a new one; each with a darker shade for the selected row.
struct TKolorWiersza {
    QColor Tlo, Zaznaczony;
};
const TKolorWiersza Usuniete{QColor(0xF7, 0xD7, 0xD7), QColor(0xEF, 0xBF, 0xBF)};
const TKolorWiersza Przywrocone{QColor(0xFF, 0xE0, 0xFA), QColor(0xE3, 0xC7, 0xDF)};
const TKolorWiersza Nowe{QColor(0xE0, 0xFF, 0xE0), QColor(0xC0, 0xFF, 0xC0)};

} // namespace FmQORWykazKontBankowychKontr_detail

namespace wkk = FmQORWykazKontBankowychKontr_detail;

// FiltrStatusu must be built before the body runs, because the body copies the font of its label
// and places the contractor filter next to it. FKontrahent serves only to turn the filter's
// contractor id into a name.
TFmQORWykazKontBankowychKontr::TFmQORWykazKontBankowychKontr(QWidget* owner, TDmQORListaElementow* lista,
                                                             int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb),
      FiltrStatusu(*this, u"Aktywni"_s, u"Status:"_s, u"aktywne\nusunięte\nwszystkie"_s,
                   wkk::Lista(lista).FiltrAktywne, wkk::Lista(lista).FiltrAktywneDostepny),
      FKontrahent(TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, PodajWykazy()))
{
    setObjectName(u"FmQORWykazKontBankowychKontr"_s);
    setWindowTitle(u"Konta bankowe"_s);
    PanFiltry->setFixedHeight(33);
    // The body creates no layout for this panel; it relies on a box layout being there already and
    // ending in a stretch.
    auto* uklad = static_cast<QBoxLayout*>(PanFiltry->layout());
    LblFiltrKontrahent1 = new QLabel(u"F10"_s, PanFiltry);
    LblFiltrKontrahent1->setObjectName(u"LblFiltrKontrahent1"_s);
    LblFiltrKontrahent1->setFont(FiltrStatusu.Lbl1->font());
    LblFiltrKontrahent2 = new QLabel(u"Kontrahent:"_s, PanFiltry);
    LblFiltrKontrahent2->setObjectName(u"LblFiltrKontrahent2"_s);
    EdFiltrKontrahent = new QLineEdit(PanFiltry);
    EdFiltrKontrahent->setObjectName(u"EdFiltrKontrahent"_s);
    // Read-only because the text is derived from FiltrKontrId in DostosujKontrolke; the contractor
    // is changed through the two buttons. Focus by click keeps the field out of the Tab order.
    EdFiltrKontrahent->setReadOnly(true);
    EdFiltrKontrahent->setFocusPolicy(Qt::ClickFocus);
    EdFiltrKontrahent->setMinimumWidth(260);
    const auto przycisk = [this](const char* nazwa, const QString& tekst, const QString& podpowiedz,
                                 void (TFmQORWykazKontBankowychKontr::*obsluga)()) {
        auto* b = new QToolButton(PanFiltry);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        // Without focus of its own, a pressed button does not pull the focus away from the control
        // the user was in.
        b->setFocusPolicy(Qt::NoFocus);
        PowiazPrzycisk(b, obsluga);
        return b;
    };
    SbFiltrKontrahent = przycisk("SbFiltrKontrahent", u"..."_s, u"Wybierz kontrahenta"_s,
                                 &TFmQORWykazKontBankowychKontr::SbFiltrKontrahentClick);
    SbKasujKontrahenta = przycisk("SbKasujKontrahenta", u"X"_s, u"Wszyscy kontrahenci"_s,
                                  &TFmQORWykazKontBankowychKontr::SbKasujKontrahentaClick);
    // After the status filter, before its closing stretch.
    int miejsce = uklad->count() - 1;
    // Raising the index after each insertion keeps the widgets in the order written. If the layout
    // has 5 items, the closing stretch is item 4: the widgets take 4 to 8 and the stretch moves to
    // 9. The spacing added next goes in front of the first of them.
    for (QWidget* w : {static_cast<QWidget*>(LblFiltrKontrahent1), static_cast<QWidget*>(LblFiltrKontrahent2),
                       static_cast<QWidget*>(EdFiltrKontrahent), static_cast<QWidget*>(SbFiltrKontrahent),
                       static_cast<QWidget*>(SbKasujKontrahenta)})
        uklad->insertWidget(miejsce++, w);
    uklad->insertSpacing(uklad->indexOf(LblFiltrKontrahent1), 16);
    // This button is there for its F10 key: ModyfikujPrzyciski keeps it hidden and decides only
    // whether it is enabled.
    PodajStatBar()->AddButton(u"FiltrKontrahent"_s, u"FiltrKontrahent"_s, QKeySequence(Qt::Key_F10), false);
    const struct {
        const char* Pole;
        const char* Tytul;
        int Szerokosc;
    } kolumny[] = {
        {"KBKId", "Id", 50},
        {"Numer", "Nr konta", 300},
        {"Nazwa", "Opis", 200},
        // Wide enough for the title beside the grid's sort-number mark.
        {"WykazVat", "Wykaz VAT", 90},
        {"Domyslne", "Domyślne", 85},
        {"Typ", "Typ", 80},
        {"NazwaKontrahenta", "Nazwa kontrahenta", 200},
        {"KodWaluty", "Waluta", 50},
        {"NazwaBanku", "Bank", 100},
    };
    // Field names are plain ASCII, but the titles hold Polish letters and must be read as UTF-8;
    // fromLatin1 would garble them.
    for (const auto& k : kolumny)
        Header->GetSections().Add(QString::fromLatin1(k.Pole), QString::fromUtf8(k.Tytul), k.Szerokosc, true,
                                  true, Qt::AlignHCenter | Qt::AlignVCenter);
    resize(1000, 420);
}

// Defined here, where the contractor and contractor list types that the header only declares are
// complete.
TFmQORWykazKontBankowychKontr::~TFmQORWykazKontBankowychKontr() = default;

TDmQORListaKontBankowychKontr& TFmQORWykazKontBankowychKontr::Konta() const
{
    return wkk::Lista(PodajListe());
}

void TFmQORWykazKontBankowychKontr::AkceptujKontrolke(QWidget* kontrolka)
{
    FiltrStatusu.Akceptuj(kontrolka);
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

// Enter in the contractor field opens the chooser and clears przejdzDalej, so that the same key
// does not also move on to the next control.
void TFmQORWykazKontBankowychKontr::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == EdFiltrKontrahent) {
        przejdzDalej = false;
        KliknijPrzycisk(SbFiltrKontrahent);
    }
    TFmQORWykazZwykly::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// Redraws one control from the list's state. The contractor field stands for its whole group:
// asking for it also updates the two labels and both buttons, so a change of filter needs just
// this one call.
void TFmQORWykazKontBankowychKontr::DostosujKontrolke(QWidget* kontrolka)
{
    FiltrStatusu.Dostosuj(kontrolka);
    if (kontrolka == FiltrStatusu.Cb)
        FiltrStatusu.Cb->setFocusPolicy(Qt::ClickFocus);
    if (kontrolka == EdFiltrKontrahent) {
        TDmQORListaKontBankowychKontr& konta = Konta();
        const bool dostepny = konta.FiltrKontrahentaDostepny;
        for (QWidget* w :
             {static_cast<QWidget*>(LblFiltrKontrahent1), static_cast<QWidget*>(LblFiltrKontrahent2),
              static_cast<QWidget*>(EdFiltrKontrahent), static_cast<QWidget*>(SbFiltrKontrahent)}) {
            w->setEnabled(dostepny);
            w->setVisible(dostepny);
        }
        SbKasujKontrahenta->setVisible(dostepny);
        // A FiltrKontrId below 0 means all contractors, so there is nothing to clear and the
        // button is greyed although it stays visible.
        SbKasujKontrahenta->setEnabled(dostepny && konta.FiltrKontrId >= 0);
        QString nazwa;
        if (konta.FiltrKontrId >= 0) {
            // A contractor that cannot be loaded any more is shown as unknown rather than stopping the list.
            try {
                // The record serves as a cache: it is read again only when it is still new or
                // holds another contractor, so repeated redraws with the same filter do not load
                // it each time.
                if (FKontrahent->CzyNowy() || FKontrahent->PodajId() != konta.FiltrKontrId)
                    FKontrahent->Wczytaj(konta.FiltrKontrId);
            } catch (const std::exception&) {
                FKontrahent->UstawNazwa(u"???"_s);
            }
            nazwa = FKontrahent->PodajNazwa();
        }
        EdFiltrKontrahent->setText(nazwa);
    }
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

void TFmQORWykazKontBankowychKontr::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    FiltrStatusu.ModyfikujPrzyciski(bar);
    if (TMStatusButton* p = bar->FindButton(u"FiltrKontrahent"_s)) {
        p->SetVisible(false);
        // With accounts edited in memory the rows belong to one contractor, so the key for
        // changing the contractor is switched off.
        p->SetEnabled(Konta().FiltrKontrahentaDostepny && !Konta().EdycjaWPamieci);
    }
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
}

// Returns true when the button applies in the current state and does the work only if
// akcjaDozwolona is set, so a call without it merely asks. The status filter gets the first say,
// and what is not handled here goes to the base class.
bool TFmQORWykazKontBankowychKontr::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                   bool akcjaDozwolona)
{
    TDmQORListaKontBankowychKontr& konta = Konta();
    bool obsluzony = false;
    if (FiltrStatusu.ObsluzPrzycisk(przycisk, akcjaDozwolona, obsluzony))
        return obsluzony;
    if (przycisk->HasName(u"FiltrKontrahent"_s) && !konta.EdycjaWPamieci) {
        if (!konta.FiltrKontrahentaDostepny)
            return false;
        if (akcjaDozwolona) {
            // F10 works in two steps when a contractor is set: the first press goes to the field,
            // and a press while the field is active opens the chooser. With no contractor set, the
            // first press opens it at once.
            if (PodajAktywnaKontrolke() == EdFiltrKontrahent || konta.FiltrKontrId < 0)
                KliknijPrzycisk(SbFiltrKontrahent);
            else
                PokazKontrolke(EdFiltrKontrahent);
        }
        return true;
    }
    // In memory the rows are edited in place and never reloaded for it.
    if (przycisk->HasName(u"Ins"_s) && konta.EdycjaWPamieci) {
        if (!CzyDodawanieDostepne() || !CzyMoznaDodac())
            return false;
        if (akcjaDozwolona) {
            // The search is ended before the action in this branch and the ones below, so that the
            // action works on the list without a half-typed search over it.
            WyczyscSzukanie(false);
            DodajKontoWPamieci();
        }
        return true;
    }
    // One key both deletes and restores. The two checks cannot both pass, since deleting needs an
    // active account and restoring an inactive one, so the state of the current row decides.
    if (przycisk->HasName(u"Del"_s) && konta.EdycjaWPamieci) {
        if (CzyUsuwanieDostepne() && CzyMoznaUsunac()) {
            if (akcjaDozwolona) {
                WyczyscSzukanie(false);
                UsunKontoWPamieci();
            }
            return true;
        }
        if (CzyPrzywracanieDostepne() && CzyMoznaPrzywrocic()) {
            if (akcjaDozwolona) {
                WyczyscSzukanie(false);
                PrzywrocKontoWPamieci();
            }
            return true;
        }
        return false;
    }
    // Details are open in both modes; PokazSzczegolyKonta itself decides whether the record may be
    // changed.
    if (przycisk->HasName(u"Szczegoly"_s)) {
        if (!CzyMoznaPokazacSzczegoly())
            return false;
        if (akcjaDozwolona) {
            WyczyscSzukanie(false);
            PokazSzczegolyKonta();
        }
        return true;
    }
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORWykazKontBankowychKontr::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = u"KontoBankowe"_s;
    nakladka = Konta().CzyAktywne() ? QString() : u"ElementUsuniety"_s;
    return true;
}

void TFmQORWykazKontBankowychKontr::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(u"Konta bankowe"_s);
        return;
    }
    const int tryb = PodajTryb();
    // Mode 0 browses, modes 1 and 2 choose one account, and a higher mode chooses several; the
    // number of rows is added only once they are loaded.
    const QString tytul = tryb == 0                ? u"Konta bankowe"_s
                          : tryb == 1 || tryb == 2 ? u"Wybierz konto"_s
                                                   : u"Wybierz konta"_s;
    setWindowTitle(tytul + u" / znaleziono: "_s + QString::number(Konta().PodajIlosc()));
}

bool TFmQORWykazKontBankowychKontr::CzyDodawanieDostepne()
{
    return Konta().EdycjaWPamieci;
}

bool TFmQORWykazKontBankowychKontr::CzyUsuwanieDostepne()
{
    return Konta().EdycjaWPamieci;
}

bool TFmQORWykazKontBankowychKontr::CzyMoznaUsunac()
{
    // The active check here and its opposite in CzyMoznaPrzywrocic are what let one key serve both
    // actions.
    return TFmQORWykazZwykly::CzyMoznaUsunac() && Konta().CzyAktywne();
}

bool TFmQORWykazKontBankowychKontr::CzyPrzywracanieDostepne()
{
    return Konta().EdycjaWPamieci;
}

bool TFmQORWykazKontBankowychKontr::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZwykly::CzyMoznaPrzywrocic() && !Konta().CzyAktywne();
}

bool TFmQORWykazKontBankowychKontr::CzyKolumnaSzukania(const QString& pole)
{
    return pole.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0;
}

void TFmQORWykazKontBankowychKontr::UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst,
                                                bool zaznaczony)
{
    TFmQORWykazZwykly::UstalKolory(kolumna, wiersz, tlo, tekst, zaznaczony);
    // The grid asks by its column, one per section of the header, shown or not.
    const TMSection* sekcja = Header->GetSections().GetItem(kolumna);
    if (sekcja == nullptr || !sekcja->GetVisible())
        return;
    TKMQuery& q = *PodajListe()->Query;
    const TMField& id = q.FieldByName(u"KBKId"_s);
    const TMField& aktywne = q.FieldByName(u"Aktywne"_s);
    // The new account is tested first, because it has no KBKId and its Aktywne has no stored state
    // to compare with. For example, a stored account going from 1 to 0 turns red and one going
    // from 0 to 1 violet, while one deleted and restored again before saving is back at its
    // previous value and keeps the base colour.
    const wkk::TKolorWiersza* kolor = nullptr;
    if (id.GetIsNull())
        kolor = &wkk::Nowe;
    else if (aktywne.GetAsInteger() == 0 && !aktywne.GetWasNull() && aktywne.GetPreviousInteger() != 0)
        kolor = &wkk::Usuniete;
    else if (aktywne.GetAsInteger() != 0 && !aktywne.GetWasNull() && aktywne.GetPreviousInteger() == 0)
        kolor = &wkk::Przywrocone;
    if (kolor != nullptr)
        tlo = zaznaczony ? kolor->Zaznaczony : kolor->Tlo;
}

bool TFmQORWykazKontBankowychKontr::PokazSzczegoly()
{
    PokazSzczegolyKonta();
    return false;
}

bool TFmQORWykazKontBankowychKontr::DodajElement()
{
    // Outside in-memory editing this does nothing, and so do the delete and restore overrides
    // below.
    if (Konta().EdycjaWPamieci)
        DodajKontoWPamieci();
    return false;
}

bool TFmQORWykazKontBankowychKontr::UsunElement()
{
    if (Konta().EdycjaWPamieci)
        UsunKontoWPamieci();
    return false;
}

bool TFmQORWykazKontBankowychKontr::PrzywrocElement()
{
    if (Konta().EdycjaWPamieci)
        PrzywrocKontoWPamieci();
    return false;
}

void TFmQORWykazKontBankowychKontr::DodajKontoWPamieci()
{
    TDmQORListaKontBankowychKontr& konta = Konta();
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, PodajWykazy());
    konto->Nowy();
    konto->UstawKontrId(konta.FiltrKontrId);
    // The position is -1 because the account has no row yet; one is made only after the form is
    // accepted, so a cancelled form leaves the list untouched.
    konta.PowiazKonto(*konto, -1);
    if (!konto->EdytujBezZapisu())
        return;
    // The record passes to the list here, so konto must not be used after this line.
    konta.DodajWiersz(std::move(konto));
    DostosujKontrolke(GrDane);
    UstawStanKontrolek();
}

void TFmQORWykazKontBankowychKontr::PokazSzczegolyKonta()
{
    TDmQORListaKontBankowychKontr& konta = Konta();
    const int pozycja = konta.PodajPozycje();
    TDmQORKontoBankoweKontr& konto = konta.PodajKonto();
    // The copy must be taken before PowiazKonto and the form touch the record, or there would be
    // no earlier state to go back to.
    auto kopia = konta.KopiujKonto(konto);
    konta.PowiazKonto(konto, pozycja);
    konto.Edytowalne = konta.EdycjaWPamieci;
    const bool ok = konto.EdytujBezZapisu();
    if (ok && konta.EdycjaWPamieci) {
        // The position is set back to the edited row first, because the refresh that follows works
        // on the current row.
        konta.UstawPozycje(pozycja);
        konta.OdswiezWiersz(false);
        DostosujKontrolke(GrDane);
    } else if (TDmQORListaKontBankowychKontr::CzyRozneKonta(konto, *kopia)) {
        // A cancelled edit, or one that may change nothing, leaves the account as it was, its link included.
        TDmQORListaKontBankowychKontr::PrzepiszKonto(konto, *kopia);
    }
    UstawStanKontrolek();
}

void TFmQORWykazKontBankowychKontr::UsunKontoWPamieci()
{
    TDmQORListaKontBankowychKontr& konta = Konta();
    if (TxTools::MsgBox(wkk::PytanieUsuwania, wkk::TytulUsuwania, 292) != 6)
        return;
    // The default account is refused whether it is new or stored; another one has to be made the
    // default first.
    if (konta.CzyDomyslne()) {
        TxTools::MsgBox(u"Nie można usunąć konta ponieważ jest ustawione jako domyślne.\n"
                        "Aby usunąć to konto należy ustawić inne jako domyślne."_s,
                        u"Konto domyślne"_s, 48);
        return;
    }
    TDmQORKontoBankoweKontr& konto = konta.PodajKonto();
    // A new account was never stored, so its row can go for good. A stored one keeps its row and
    // is only marked inactive, which lets it be restored and shown in red until the save.
    if (konto.CzyNowy()) {
        if (konta.OnUsunieciuKonta)
            konta.OnUsunieciuKonta(true, konto.PodajNumer());
        konta.UsunWiersz();
    } else {
        konto.BezKontrahenta = konta.NowyKontrahent;
        // The record's links to the checks on the number and on other default accounts are cut
        // before it is marked deleted; PokazSzczegolyKonta calls PowiazKonto again before it opens
        // the form.
        konto.OnCzyNumerUnikalny = {};
        konto.OnCzyInneDomyslne = {};
        konto.OnUsunInneDomyslne = {};
        if (TxTools::MsgBox(
                u"Usunięcie przypisanego konta bankowego do kontrahenta spowoduje również usunięcie "
                "wpisu w kontrahencie.\r\n\r\n"_s +
                    wkk::PytanieUsuwania,
                wkk::TytulUsuwania, 292) != 6)
            return;
        // The callback is told only after the last question has been answered, so a refusal leaves
        // both the account and its listener as they were.
        if (konta.OnUsunieciuKonta)
            konta.OnUsunieciuKonta(true, konto.PodajNumer());
        konto.UstawAktywne(false);
        konta.OdswiezWiersz(false);
        DostosujKontrolke(GrDane);
    }
    UstawStanKontrolek();
}

void TFmQORWykazKontBankowychKontr::PrzywrocKontoWPamieci()
{
    TDmQORListaKontBankowychKontr& konta = Konta();
    TDmQORKontoBankoweKontr& konto = konta.PodajKonto();
    konto.UstawAktywne(true);
    // The remembered data are brought up to date before the row is redrawn from the restored
    // record.
    konta.AktualizujZapamietane(konto);
    konta.OdswiezWiersz(false);
    DostosujKontrolke(GrDane);
    UstawStanKontrolek();
}

void TFmQORWykazKontBankowychKontr::PrzygotujListeKontrahentow()
{
    // Built on first use and then kept for the life of the window. It starts with the active
    // contractors, and the user may change that status in the chooser.
    if (FListaKontrahentow)
        return;
    FListaKontrahentow = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    FListaKontrahentow->UstawRodzajListy(0);
    FListaKontrahentow->FiltrAktywnosci = 0;
    FListaKontrahentow->CzyZmianaFiltruAktywnosci = true;
    FListaKontrahentow->UstawTylkoStali(false);
}

void TFmQORWykazKontBankowychKontr::SbFiltrKontrahentClick()
{
    PokazKontrolke(GrDane);
    SbFiltrKontrahent->setProperty("Tag", 0);
    TDmQORListaKontBankowychKontr& konta = Konta();
    if (!konta.FiltrKontrahentaDostepny)
        return;
    try {
        PrzygotujListeKontrahentow();
        FListaKontrahentow->SzukanyId = konta.FiltrKontrId;
        bool wszyscy = false;
        int id = -1;
        if (FListaKontrahentow->WybierzElementLubWszystkie(&wszyscy, u"Wszyscy kontrahenci"_s, nullptr,
                                                           &id)) {
            if (wszyscy) {
                // The list is reloaded only when the choice differs from the filter in force: with
                // contractor 12 set, picking 12 again does nothing, while picking all contractors
                // sets -1 and reloads.
                if (konta.FiltrKontrId >= 0) {
                    konta.FiltrKontrId = -1;
                    Odswiez(true);
                }
            } else if (id != konta.FiltrKontrId) {
                konta.FiltrKontrId = id;
                Odswiez(true);
            }
        }
    } catch (...) {
        // The filter may already have changed when the reload throws, so the field is redrawn
        // before the exception goes on; otherwise it could name a contractor other than the one
        // the list holds.
        DostosujKontrolke(EdFiltrKontrahent);
        throw;
    }
    DostosujKontrolke(EdFiltrKontrahent);
}

void TFmQORWykazKontBankowychKontr::SbKasujKontrahentaClick()
{
    PokazKontrolke(GrDane);
    SbKasujKontrahenta->setProperty("Tag", 0);
    TDmQORListaKontBankowychKontr& konta = Konta();
    if (!konta.FiltrKontrahentaDostepny || konta.FiltrKontrId < 0)
        return;
    PrzygotujListeKontrahentow();
    FListaKontrahentow->SzukanyId = konta.FiltrKontrId;
    konta.FiltrKontrId = -1;
    // The field is redrawn before the reload, so it is already empty if the reload throws.
    DostosujKontrolke(EdFiltrKontrahent);
    Odswiez(true);
}
