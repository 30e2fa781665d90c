/*
 * Keeps a goods filter in the database as a named group and brings a kept one back.
 * ZapiszFiltrTowarow runs the dialog over the caller's group; on OK the name is looked up, a
 * replacement is confirmed, a copy is saved and the caller's group is reloaded from the saved id.
 * OdczytajFiltrTowarow skips the dialog and uses only the list's own chooser. Each lookup or
 * choice works on a newly created list, so no sorting or position carries over between them.
 */
#include "goods/ui/FmQORZapisFiltraTowarow.h"

#include "framework/ui/FmQORFormularzElementu.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORListaGrup.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorZaFi"_s, id, domyslny);
}

TDmQORWDBase::TModul<TDmQORListaGrup> ListaGrup(TDmQORGrupa& grupa)
{
    return TDmQORWDBase::Utworz<TDmQORListaGrup>(nullptr, false, grupa.PodajWykazy());
}

void SortujPoNazwie(TDmQORListaGrup& lista)
{
    lista.UstawPoleSortowania(u"Nazwa"_s);
    lista.UstawKierunekSortowania(true);
}

// The id of the first kept filter of that name, trimmed and letter case aside; -1 when none. The list is
// read in its own order, so of two names that differ only in case the older one is met first.
int ZnajdzPoNazwie(TDmQORListaGrup& lista, const QString& nazwa)
{
    // nazwa must come in already trimmed, because only the list's side is trimmed here: a kept "
    // Promo" matches "promo", but an argument "promo " would match nothing. Callers test the
    // result with >= 0, so an id of 0 would count as found.
    lista.Wczytaj();
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        if (lista.PodajNazwe().trimmed().compare(nazwa, Qt::CaseInsensitive) == 0)
            return lista.PodajId();
    }
    return -1;
}

} // namespace

TFmQORZapisFiltraTowarow::TFmQORZapisFiltraTowarow(QWidget* owner, TDmQORGrupa* grupa)
    : TFmQORWDDlgBase(owner), FGrupa(grupa)
{
    setObjectName(u"FmQORZapisFiltraTowarow"_s);
    UstawRamkeStala();
    setWindowTitle(Tekst(u"Caption"_s, u"Zapis ustawień filtra"_s));
    auto* etykieta = new QLabel(Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), PodajObszar());
    etykieta->setObjectName(u"LblNazwa"_s);
    etykieta->move(8, 16);
    EdNazwa = new QLineEdit(PodajObszar());
    EdNazwa->setObjectName(u"EdNazwa"_s);
    EdNazwa->setGeometry(64, 12, 216, 24);
    // A kept filter is a goods group: its name stops where the group's name column does.
    TFmQORFormularzElementu::OgraniczDoKolumny(EdNazwa, *grupa->PodajBazeDanych(), u"GrupaTow"_s, u"Nazwa"_s);
    etykieta->setBuddy(EdNazwa);
    PowiazZmiane(EdNazwa);
    connect(EdNazwa, &QLineEdit::textChanged, this, [this] { UstawStanKontrolek(); });
    SbWybor = new QToolButton(PodajObszar());
    SbWybor->setObjectName(u"SbWybor"_s);
    SbWybor->setText(u"..."_s);
    SbWybor->setToolTip(Tekst(u"SbWyborHint"_s, u"Wybierz jedną z nazw już użytych"_s));
    SbWybor->setGeometry(280, 12, 24, 24);
    // Without focus of its own, the button leaves the cursor in the name field when clicked.
    SbWybor->setFocusPolicy(Qt::NoFocus);
    connect(SbWybor, &QToolButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so an error from the chooser is shown
        // here.
        try {
            SbWyborClick();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    StatBar->AddButton(u"OK"_s, u"Zapis filtra"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    // The position in this array forms the text id, so the order must stay: "PrevCtrl" at 0 reads
    // StatBarButtons1Text_00001 and "Anuluj" at 5 reads StatBarButtons1Text_00006. "OK" and
    // "Anuluj" have to be added before the loop, and a button that is not found is skipped.
    const char* const przyciski[] = {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter", "OK", "Anuluj"};
    for (int i = 0; i < 6; ++i)
        if (TMStatusButton* p = StatBar->FindButton(QString::fromLatin1(przyciski[i])))
            p->SetText(Tekst(u"StatBarButtons1Text_%1"_s.arg(i + 1, 5, 10, QLatin1Char('0')), p->GetText()));
    resize(315, 67 + PodajStatBar()->sizeHint().height());
}

void TFmQORZapisFiltraTowarow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // A name of blanks alone counts as empty. ObsluzPrzycisk applies the same test again before
    // saving.
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetEnabled(!EdNazwa->text().trimmed().isEmpty());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

void TFmQORZapisFiltraTowarow::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa)
        UstawStanKontrolek();
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORZapisFiltraTowarow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the name field opens the chooser instead of going to the base handling. The focus
    // moves on only when the click reports success and Ctrl was not held.
    if (kontrolka == EdNazwa) {
        const bool wybrano = KliknijPrzycisk(SbWybor);
        przejdzDalej = wybrano && !ctrl;
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORZapisFiltraTowarow::SbWyborClick()
{
    // Cleared first, so a cancelled or failed choice leaves 0; it becomes 1 only after a name has
    // been taken over.
    SbWybor->setProperty("Tag", 0);
    auto lista = ListaGrup(*FGrupa);
    // The row preselected is the group's own record, or none for a new group, unless the typed
    // name belongs to a kept filter: with group id 12 and a match at id 7, the list opens at 7.
    // The search runs before sorting, so among names differing in case it finds the same record
    // that OK would replace.
    int id = FGrupa->CzyNowy() ? -1 : FGrupa->PodajId();
    if (const int znaleziony = ZnajdzPoNazwie(*lista, EdNazwa->text().trimmed()); znaleziony >= 0)
        id = znaleziony;
    SortujPoNazwie(*lista);
    lista->SzukanyId = id;
    int indeks = -1, wybrany = -1;
    if (lista->WybierzElement(&indeks, &wybrany) && wybrany >= 0 && lista->ZnajdzElement(wybrany, -1)) {
        EdNazwa->setText(lista->PodajNazwe().trimmed());
        SbWybor->setProperty("Tag", 1);
    }
}

bool TFmQORZapisFiltraTowarow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        const QString nazwa = EdNazwa->text().trimmed();
        if (!akcjaDozwolona || nazwa.isEmpty())
            return false;
        AkceptujWszystkieKontrolki();
        const int istniejacy = ZnajdzPoNazwie(*ListaGrup(*FGrupa), nazwa);
        // An answer other than 6 ends here without a modal result, so the dialog stays open for
        // another name and nothing is written.
        if (istniejacy >= 0 &&
            TxTools::MsgBox(
                Tekst(u"str"_s, u"Jest już zapisany filtr o nazwie '"_s) + nazwa + u"'.\r\n"_s +
                    Tekst(u"str_00001"_s, u"Czy zastąpić stary zapis w bazie nowymi ustawieniami filtra?"_s),
                windowTitle(), 36) != 6)
            return true;
        // The changes go into a copy, so the caller's group keeps its content if saving throws.
        // GrId is set after copying to override whatever the copy brought: id 7 of the filter of
        // that name replaces that record, NULL asks for a new one.
        auto kopia = TDmQORWDBase::Utworz<TDmQORGrupa>(nullptr, FGrupa->PodajWykazy());
        kopia->KopiujZGrupy(*FGrupa);
        TMField& pole = kopia->Query->FieldByName(u"GrId"_s);
        if (istniejacy >= 0)
            pole.SetAsInteger(istniejacy);
        else
            pole.SetNull();
        kopia->UstawNazwe(nazwa);
        const int id = kopia->Zapisz();
        FGrupa->Wczytaj(id);
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool ZapiszFiltrTowarow(TDmQORGrupa& grupa)
{
    TFmQORZapisFiltraTowarow okno(nullptr, &grupa);
    okno.WczytajUstawienia(u"Okna\\ZapisFiltraTowarow"_s);
    // Set after the window settings are read, so the group's current name is the one offered.
    // Settings are written back after a cancel too; only modal result 1 counts as saved.
    okno.EdNazwa->setText(grupa.PodajNazwe());
    okno.DostosujWszystkieKontrolki();
    const bool wynik = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(u"Okna\\ZapisFiltraTowarow"_s);
    return wynik;
}

bool OdczytajFiltrTowarow(TDmQORGrupa& grupa)
{
    int indeks = -1, id = -1;
    {
        auto lista = ListaGrup(grupa);
        SortujPoNazwie(*lista);
        lista->SzukanyId = grupa.CzyNowy() ? -1 : grupa.PodajId();
        // A refused choice resets the id, so a value left there by the chooser cannot cause a
        // load. The group is then left untouched.
        if (!lista->WybierzElement(&indeks, &id))
            id = -1;
    }
    if (id < 0)
        return false;
    grupa.Wczytaj(id);
    return true;
}
