/*
 * Lets the user edit a type of natural person: its name, comment, head-office flag and an ordered
 * set of consents, each marked required or not. The edited data lives in the TDmQORTypOsoby passed
 * as the window's element, which holds only consent ids; a separately loaded consent list turns
 * those ids into names and an active state. A grid action that changes the type first checks
 * CzyAkcjaNaSiatce, then reloads that list, alters the type and ends in PokazWiersz, which redraws
 * the grid and refreshes the buttons. Shortcuts come in through hidden status-bar buttons and are
 * passed to the tool buttons beside the grid, so both run the same handler.
 */
#include "customers/ui/FmQORFormularzTypuOsoby.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORTypOsoby.h"
#include "customers/DmQORListaZgod.h"
#include "customers/DrukZgod.h"
#include "customers/ui/KontrolkiOkienZgod.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORFormularzTypuOsoby_detail
{

// The right that CzyMoznaZapisac looks for; without it the fields are locked and the grid actions
// refuse to run.
constexpr int PrawoZgod = 260;

// Looks the text up in the window's one section, with the Polish wording handed over as the
// default. The ids must stay plain Latin-1, as they are converted that way.
QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmTO_001"_s, QString::fromLatin1(id), domyslny);
}

} // namespace FmQORFormularzTypuOsoby_detail

namespace formularzTypu = FmQORFormularzTypuOsoby_detail;

TFmQORFormularzTypuOsoby::TFmQORFormularzTypuOsoby(QWidget* owner, TDmQORTypOsoby* typ)
    : TFmQORFormularzElementu(owner, typ)
{
    using formularzTypu::Tekst;
    setObjectName(u"FmQORFormularzTypuOsoby"_s);
    QWidget* obszar = PodajObszar();
    const auto etykieta = [obszar](const char* nazwa, const QString& tekst, int x, int y) {
        return UtworzEtykiete(obszar, nazwa, tekst, x, y);
    };
    LblNazwa = etykieta("LblNazwa", Tekst("LblNazwaCaption", u"Nazwa:"_s), 8, 12);
    LblKomentarz = etykieta("LblKomentarz", Tekst("LblKomenCaption", u"Komentarz:"_s), 8, 40);
    LblZgody = etykieta("LblZgody", Tekst("LblZgodyCaption", u"Formularz zgód:"_s), 8, 124);
    // The fields start 8 pixels right of the widest label, so a longer translation shifts the
    // whole column. With right edges at 60, 85 and 110, x is 118 and the tool buttons stand at
    // 590.
    const int x = std::max({LblNazwa->geometry().right(), LblKomentarz->geometry().right(),
                            LblZgody->geometry().right()}) +
                  8;
    EdNazwa = new QLineEdit(obszar);
    EdNazwa->setObjectName(u"EdNazwa"_s);
    EdNazwa->setMaxLength(60);
    EdNazwa->setGeometry(x, 8, 520, 23);
    PowiazZmiane(EdNazwa);
    LblNazwa->setBuddy(EdNazwa);
    // The memo reports its change through its own leave callback, because it is not connected by
    // PowiazZmiane like the other editable controls.
    auto* komentarz = new TMemoZWyjsciem(obszar);
    komentarz->PoWyjsciu = [this, komentarz] { ZmianaKontrolki(komentarz); };
    komentarz->UstawMaksDlugosc(255);
    MemKomentarz = komentarz;
    MemKomentarz->setObjectName(u"MemKomentarz"_s);
    MemKomentarz->setGeometry(x, 38, 520, 76);
    LblKomentarz->setBuddy(MemKomentarz);

    PanZgody = new QFrame(obszar);
    PanZgody->setObjectName(u"PanZgody"_s);
    PanZgody->setFrameShape(QFrame::Panel);
    PanZgody->setFrameShadow(QFrame::Sunken);
    PanZgody->setGeometry(x, 122, 466, 200);
    auto* uklad = new QVBoxLayout(PanZgody);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);
    HdZgody = new TMHeader(PanZgody);
    HdZgody->setObjectName(u"HdZgody"_s);
    // The order of these sections matters: OnGetText takes column 0 for the name and any other
    // column for the required mark.
    for (TMSection* s :
         {HdZgody->GetSections().Add(u"Nazwa"_s, Tekst("HdZgodySectionsNazwaTitle", u"nazwa zgody"_s), 360, true,
                                     false),
          HdZgody->GetSections().Add(u"Wymagana"_s, Tekst("HdZgodySectionsWymaganaTitle", u"czy wymagana"_s),
                                     100, true, false, Qt::AlignHCenter | Qt::AlignVCenter)}) {
        // Equal minimum and maximum widths keep the user from resizing the column.
        s->SetMinSize(s->GetWidth());
        s->SetMaxSize(s->GetWidth());
    }
    uklad->addWidget(HdZgody);
    GrZgody = new TMTextGrid(PanZgody, HdZgody, u"GrZgody"_s);
    GrZgody->setSelectionBehavior(QAbstractItemView::SelectRows);
    uklad->addWidget(GrZgody, 1);
    // Guards both grid callbacks: the row must exist in the type and carry a non-negative consent
    // id. Otherwise the cell stays empty and no picture is named.
    const auto wZakresie = [this](int wiersz) {
        return wiersz >= 0 && wiersz < PodajTypOsoby().PodajLiczbeZgod() &&
               PodajTypOsoby().PodajIdZgody(wiersz) >= 0;
    };
    GrZgody->OnGetText = [this, wZakresie](int kolumna, int wiersz, QString& tekst) {
        tekst.clear();
        if (!wZakresie(wiersz))
            return;
        if (kolumna == 0) {
            // The search also makes the found consent the list's current one, and
            // PodajOpisElementu describes that current one, so nothing may move the list between
            // the two calls. An id missing from the list shows as question marks.
            if (ZnajdzNaLiscie(PodajTypOsoby().PodajIdZgody(wiersz)))
                PodajListeZgod().PodajOpisElementu(tekst);
            else
                tekst = u"???"_s;
        } else if (PodajTypOsoby().CzyZgodaWymagana(wiersz)) {
            tekst = formularzTypu::Tekst("TFmQORFoGrZgodyGTxt", u"W"_s);
        }
    };
    GrZgody->OnGetGraphicNames = [this, wZakresie](int wiersz, QStringList& nazwy) {
        if (!wZakresie(wiersz))
            return;
        // The field is read only after a successful search, as it belongs to the consent just
        // found. A consent that is not on the list therefore gets no deleted mark.
        const bool usunieta = ZnajdzNaLiscie(PodajTypOsoby().PodajIdZgody(wiersz)) &&
                              PodajListeZgod().Query->FieldByName(u"Aktywna"_s).GetAsInteger() == 0;
        nazwy << u"ZgodaOsobyFizycznej"_s << (usunieta ? u"ElementUsuniety"_s : QString());
    };
    // Which buttons are enabled depends on the selected row, so each selection change has to
    // refresh them.
    GrZgody->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    PowiazZmiane(GrZgody);

    // Builds one button of the column right of the 466-pixel frame. The callers step y by 28 for a
    // height of 24, which leaves 4 pixels between buttons.
    const auto przycisk = [&](const char* nazwa, const QString& tekst, const QString& podpowiedz, int y,
                              void (TFmQORFormularzTypuOsoby::*obsluga)()) {
        auto* b = new QToolButton(obszar);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        b->setGeometry(x + 472, y, 80, 24);
        PowiazPrzycisk(b, obsluga);
        return b;
    };
    SbDodaj = przycisk("SbDodaj", Tekst("SbDodajCaption", u"Ins"_s), Tekst("SbDodajHint", u"Dodaj zgodę"_s),
                       122, &TFmQORFormularzTypuOsoby::SbDodajClick);
    SbUsun = przycisk("SbUsun", Tekst("SbUsunCaption", u"Del"_s), Tekst("SbUsunHint", u"Usuń zgodę"_s), 150,
                      &TFmQORFormularzTypuOsoby::SbUsunClick);
    SbWyzej =
        przycisk("SbWyzej", Tekst("SbWyzejCaption", u"Shift+Up"_s), Tekst("SbWyzejHint", u"Przesuń wyżej"_s),
                 178, &TFmQORFormularzTypuOsoby::SbWyzejClick);
    SbNizej =
        przycisk("SbNizej", Tekst("SbNizejCaption", u"Shift+Down"_s),
                 Tekst("SbNizejHint", u"Przesuń niżej"_s), 206, &TFmQORFormularzTypuOsoby::SbNizejClick);
    SbWymagana = przycisk("SbWymagana", u"Ctrl+W"_s, Tekst("SbWymagaHint", u"Wymagana / nie wymagana"_s), 234,
                          &TFmQORFormularzTypuOsoby::SbWymaganaClick);
    SbDrukuj = przycisk("SbDrukuj", u"F4"_s, Tekst("SbDrukujHint", u"Wydruk formularza zgód"_s), 262,
                        &TFmQORFormularzTypuOsoby::SbDrukujClick);

    CbNarzucac =
        new QCheckBox(Tekst("CbNarzucCaption", u"Narzucać ten typ osoby na sklepy w całej sieci"_s), obszar);
    CbNarzucac->setObjectName(u"CbNarzucac"_s);
    CbNarzucac->setLayoutDirection(Qt::RightToLeft);
    CbNarzucac->move(8, 330);
    CbNarzucac->adjustSize();
    PowiazZmiane(CbNarzucac);
    // Without the Wykazy object the window behaves as outside head office, and the hidden check
    // box is then neither filled nor read back.
    const bool centrala = Wykazy != nullptr && Wykazy->CzyCentrala(false);
    CbNarzucac->setVisible(centrala);
    // Outside head office the window ends above the check box's row.
    Image->move(x + 530, 8);
    // Wide enough for the picture beside the name and for the check box's text in the font it got.
    obszar->setMinimumSize(std::max({x + 560, Image->x() + Image->width() + 4,
                                     centrala ? CbNarzucac->x() + CbNarzucac->width() : 0}),
                           centrala ? CbNarzucac->y() + 24 : CbNarzucac->y());

    struct TUkryty {
        const char* Nazwa;
        const char* Id;
        const char16_t* Tekst;
        QKeySequence Skrot;
    };
    // The names are keys: ModyfikujPrzyciski and ObsluzPrzycisk find these buttons by the same
    // strings, so a name changed here must be changed there too.
    for (const TUkryty& u :
         {TUkryty{"Dodaj", "StatBarButtonsDodajText", u"Dodaj", QKeySequence(Qt::Key_Insert)},
          TUkryty{"Usun", "StatBarButtonsUsunText", u"Usun", QKeySequence(Qt::Key_Delete)},
          TUkryty{"Wyzej", "StatBarButtonsWyzejText", u"Wyzej", QKeySequence(Qt::SHIFT | Qt::Key_Up)},
          TUkryty{"Nizej", "StatBarButtonsNizejText", u"Nizej", QKeySequence(Qt::SHIFT | Qt::Key_Down)},
          TUkryty{"Wymagana", "StatBarButtonsWymaganaText", u"Wymagana", QKeySequence(Qt::CTRL | Qt::Key_W)},
          TUkryty{"Wydruk", "StatBarButtonsWydrukText", u"Wydruk", QKeySequence(Qt::Key_F4)}}) {
        TMStatusButton* b = StatBar->AddButton(QString::fromLatin1(u.Nazwa),
                                               Tekst(u.Id, QString::fromUtf16(u.Tekst)), u.Skrot);
        b->SetVisible(false);
    }
    PrzetlumaczPrzyciskiWgNazw(u"QorWyDok_FQorFmTO_001"_s,
                               PrzyciskiPol() + QStringList{u"OK"_s, u"Zastosuj"_s, u"Anuluj"_s});
}

// The callbacks capture this window and use its consent list, while the grid is a child widget
// deleted only by the QWidget base destructor, after the members are gone. Clearing them first
// keeps a late grid event from reaching destroyed data.
TFmQORFormularzTypuOsoby::~TFmQORFormularzTypuOsoby()
{
    GrZgody->OnSelectCell = nullptr;
    GrZgody->OnGetText = nullptr;
    GrZgody->OnGetGraphicNames = nullptr;
}

// The cast is unchecked; it holds because the constructor accepts only a TDmQORTypOsoby and passes
// it on as the element.
TDmQORTypOsoby& TFmQORFormularzTypuOsoby::PodajTypOsoby() const
{
    return *static_cast<TDmQORTypOsoby*>(Element);
}

// The list is created and loaded on first use, so callers may rely on the reference without
// calling OdswiezListeZgod beforehand.
TDmQORListaZgod& TFmQORFormularzTypuOsoby::PodajListeZgod()
{
    if (!ListaZgod)
        OdswiezListeZgod();
    return *ListaZgod;
}

// Creates the object once and reloads it on every call. The filter has to be set before Wczytaj to
// affect that load.
void TFmQORFormularzTypuOsoby::OdswiezListeZgod()
{
    if (!ListaZgod)
        ListaZgod = TDmQORWDBase::Utworz<TDmQORListaZgod>(nullptr, false, Wykazy);
    ListaZgod->FiltrAktywnych = 2;
    ListaZgod->Wczytaj();
}

// Besides answering, this moves the list's current element, which callers then read through
// PodajOpisElementu or the query's fields.
bool TFmQORFormularzTypuOsoby::ZnajdzNaLiscie(int zgId)
{
    return PodajListeZgod().ZnajdzElement(zgId, -1);
}

// A type imposed by head office is read-only here even for a user with the right. The answer also
// decides whether fields are enabled, whether edits are written back and whether grid actions run.
bool TFmQORFormularzTypuOsoby::CzyMoznaZapisac()
{
    return !PodajTypOsoby().CzyZCentrali() &&
           Element->PodajBazeDanych()->GetUprawnienia().Contains(formularzTypu::PrawoZgod);
}

// Focus must be in the grid, so Delete or Insert pressed in the name field leaves the consents
// alone. The const_cast is needed only because CzyMoznaZapisac is not declared const.
bool TFmQORFormularzTypuOsoby::CzyAkcjaNaSiatce() const
{
    return const_cast<TFmQORFormularzTypuOsoby*>(this)->CzyMoznaZapisac() &&
           PodajAktywnaKontrolke() == GrZgody;
}

// Checks the grid's row against the type's own count, since the two can differ until the grid is
// refilled. With 3 consents rows 0 to 2 pass; row 3, or no row, gives -1.
int TFmQORFormularzTypuOsoby::BiezacyWiersz() const
{
    const int r = GrZgody->GetRow();
    return r >= 0 && r < PodajTypOsoby().PodajLiczbeZgod() ? r : -1;
}

// The row count is brought up to date before the row is selected, otherwise a consent just added
// would have no row yet: adding a third sets the count to 3, then selects row 2. A negative row
// leaves the selection to the grid.
void TFmQORFormularzTypuOsoby::PokazWiersz(int wiersz)
{
    DostosujKontrolke(GrZgody);
    if (wiersz >= 0)
        GrZgody->SetRow(wiersz);
    UstawStanKontrolek();
}

// Writes a control's value into the type only while saving is allowed; the base handling runs in
// either case.
void TFmQORFormularzTypuOsoby::AkceptujKontrolke(QWidget* kontrolka)
{
    if (CzyMoznaZapisac()) {
        if (kontrolka == EdNazwa)
            PodajTypOsoby().UstawNazwa(EdNazwa->text());
        else if (kontrolka == MemKomentarz)
            PodajTypOsoby().UstawKomentarz(MemKomentarz->toPlainText());
        else if (kontrolka == CbNarzucac && !CbNarzucac->isHidden())
            PodajTypOsoby().UstawNarzucac(CbNarzucac->isChecked());
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzTypuOsoby::DostosujKontrolke(QWidget* kontrolka)
{
    const bool zmiany = CzyMoznaZapisac();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(PodajTypOsoby().PodajNazwa());
        EdNazwa->setEnabled(zmiany);
    } else if (kontrolka == MemKomentarz) {
        MemKomentarz->setPlainText(PodajTypOsoby().PodajKomentarz());
        UstawMemoTylkoDoOdczytu(*MemKomentarz, !zmiany);
    } else if (kontrolka == GrZgody) {
        GrZgody->SetRowCount(PodajTypOsoby().PodajLiczbeZgod());
        GrZgody->Repaint();
    } else if (kontrolka == CbNarzucac && !CbNarzucac->isHidden()) {
        // Reached only if the box was not explicitly hidden. The test uses isHidden because
        // isVisible is also false before the window itself is shown, which would skip an early
        // fill.
        CbNarzucac->setChecked(PodajTypOsoby().CzyNarzucac());
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

// Each state is computed once and given to both the hidden status button and its tool button, so
// they cannot disagree. With 3 consents, row 0 can only move down and row 2 only up; with none, r
// is -1 and, of the grid actions, only adding remains.
void TFmQORFormularzTypuOsoby::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool siatka = CzyAkcjaNaSiatce();
    const int r = BiezacyWiersz(), n = PodajTypOsoby().PodajLiczbeZgod();
    // The printing function may be unset; the print button is then hidden as well as disabled.
    const bool druk = static_cast<bool>(PodajDrukujZgody());
    const std::pair<const char*, std::pair<bool, QToolButton*>> stany[] = {
        {"Dodaj", {siatka, SbDodaj}},
        {"Usun", {siatka && r >= 0, SbUsun}},
        {"Wymagana", {siatka && r >= 0, SbWymagana}},
        {"Wyzej", {siatka && r > 0, SbWyzej}},
        {"Nizej", {siatka && r >= 0 && r < n - 1, SbNizej}},
        {"Wydruk", {druk && n > 0, SbDrukuj}},
    };
    for (const auto& [nazwa, stan] : stany) {
        if (TMStatusButton* b = bar->FindButton(QString::fromLatin1(nazwa)))
            b->SetEnabled(stan.first);
        stan.second->setEnabled(stan.first);
    }
    SbDrukuj->setVisible(druk);
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
}

// A known name is settled here even when refused, and never falls through to the base class. The
// click is passed on only if the action is allowed and the button enabled.
bool TFmQORFormularzTypuOsoby::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    const std::pair<const char*, QToolButton*> akcje[] = {{"Dodaj", SbDodaj},       {"Usun", SbUsun},
                                                          {"Wyzej", SbWyzej},       {"Nizej", SbNizej},
                                                          {"Wymagana", SbWymagana}, {"Wydruk", SbDrukuj}};
    for (const auto& [nazwa, sb] : akcje)
        if (przycisk->HasName(QString::fromLatin1(nazwa)))
            return akcjaDozwolona && przycisk->GetEnabled() && KliknijPrzycisk(sb);
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORFormularzTypuOsoby::SbDodajClick()
{
    using formularzTypu::Tekst;
    if (!CzyAkcjaNaSiatce())
        return;
    int id = -1;
    {
        // The choice runs on a list of its own, so searching in it does not move ListaZgod, from
        // which the grid reads names. It opens at the consent chosen last time.
        auto wybor = TDmQORWDBase::Utworz<TDmQORListaZgod>(nullptr, false, Wykazy);
        wybor->SzukanyId = OstatniaZgodaId;
        if (!wybor->WybierzElement(nullptr, &id))
            id = -1;
    }
    // A cancelled choice stores -1, so the next one starts without a remembered consent. The list
    // is reloaded before any return, after a cancel too.
    OstatniaZgodaId = id;
    OdswiezListeZgod();
    if (id < 0) {
        UstawStanKontrolek();
        return;
    }
    TDmQORTypOsoby& typ = PodajTypOsoby();
    // A duplicate is not added again: its existing row is selected first, so the user sees it
    // behind the message. Passing it to DodajZgode would also reset its required flag to false.
    if (const int i = typ.ZnajdzZgode(id); i >= 0) {
        PokazWiersz(i);
        TxTools::MsgBox(Tekst("MFoSbDodajCTxToolsMsgBox", u"Wskazana zgoda jest już na liście"_s),
                        Tekst("MFoSbDodajCTxToolsMsgBox_00001", u"Zły wybór"_s),
                        TxTools::mbOK | TxTools::mbIconInformation);
        return;
    }
    // A new consent starts as not required; DodajZgode gives back the row to select.
    PokazWiersz(typ.DodajZgode(id, false));
}

void TFmQORFormularzTypuOsoby::SbUsunClick()
{
    using formularzTypu::Tekst;
    const int r = BiezacyWiersz();
    if (!CzyAkcjaNaSiatce() || r < 0)
        return;
    // The id is taken before the question and the removal goes by id, so it does not depend on the
    // row staying the same meanwhile.
    const int id = PodajTypOsoby().PodajIdZgody(r);
    QString pytanie = Tekst("TFmQORFoSbUsunClstr", u"Czy na pewno usunąć zgodę "_s);
    if (ZnajdzNaLiscie(id)) {
        QString opis;
        PodajListeZgod().PodajOpisElementu(opis);
        pytanie += u'"' + opis + u"\" "_s;
    }
    pytanie += Tekst("TFmQORFoSbUsunClstr_00001", u"z aktualnego formularza zgód?"_s);
    // The second button, No, is the default, so a reflex Enter removes nothing.
    if (TxTools::MsgBox(pytanie, Tekst("lifTxToolsMsgBoxstrc_str", u"Usuwanie zgody"_s),
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return;
    OdswiezListeZgod();
    PodajTypOsoby().UsunZgode(id);
    PokazWiersz(-1);
}

void TFmQORFormularzTypuOsoby::SbWyzejClick()
{
    const int r = BiezacyWiersz();
    // One test covers both no selection (-1) and the top row (0), which has nowhere to go.
    if (!CzyAkcjaNaSiatce() || r <= 0)
        return;
    OdswiezListeZgod();
    // The selection follows the moved consent, so repeated presses carry the same one on: from row
    // 2 to 1, then to 0.
    if (PodajTypOsoby().PrzesunZgodeWyzej(r))
        PokazWiersz(r - 1);
}

void TFmQORFormularzTypuOsoby::SbNizejClick()
{
    const int r = BiezacyWiersz();
    // With 3 consents the last row is 2, and 2 >= 3 - 1 stops it there.
    if (!CzyAkcjaNaSiatce() || r < 0 || r >= PodajTypOsoby().PodajLiczbeZgod() - 1)
        return;
    OdswiezListeZgod();
    if (PodajTypOsoby().PrzesunZgodeNizej(r))
        PokazWiersz(r + 1);
}

void TFmQORFormularzTypuOsoby::SbWymaganaClick()
{
    const int r = BiezacyWiersz();
    if (!CzyAkcjaNaSiatce() || r < 0)
        return;
    OdswiezListeZgod();
    TDmQORTypOsoby& typ = PodajTypOsoby();
    // The toggle relies on DodajZgode changing the flag of an id already present instead of adding
    // a second entry, which is why the same row is shown afterwards.
    typ.DodajZgode(typ.PodajIdZgody(r), !typ.CzyZgodaWymagana(r));
    PokazWiersz(r);
}

// Prints from the type as it stands in the window, unsaved changes included, and needs neither the
// right to save nor focus in the grid. Consents 5 (required) and 8 give the list 5, 8 and the
// required set 5; negative ids are left out.
void TFmQORFormularzTypuOsoby::SbDrukujClick()
{
    TDmQORTypOsoby& typ = PodajTypOsoby();
    if (typ.PodajLiczbeZgod() == 0 || !PodajDrukujZgody())
        return;
    QList<int> zgody;
    TMacSetOfIntegers wymagane;
    for (int i = 0; i < typ.PodajLiczbeZgod(); ++i) {
        if (typ.PodajIdZgody(i) < 0)
            continue;
        zgody << typ.PodajIdZgody(i);
        if (typ.CzyZgodaWymagana(i))
            wymagane.Add(typ.PodajIdZgody(i));
    }
    PodajDrukujZgody()(Wykazy, 0, zgody, wymagane, nullptr, nullptr, nullptr, -1, typ.PodajId());
}

// The base checks come first. An active type without consents may be saved only after a
// confirmation; a deleted type is not asked about. On refusal the grid is shown and the exception
// stops the save.
void TFmQORFormularzTypuOsoby::SprawdzPoprawnosc()
{
    using formularzTypu::Tekst;
    TFmQORFormularzElementu::SprawdzPoprawnosc();
    TDmQORTypOsoby& typ = PodajTypOsoby();
    if (typ.PodajLiczbeZgod() > 0 || !typ.CzyAktywny())
        return;
    if (TxTools::MsgBox(
            Tekst("oSprawdzPifTxToolsMsgBox", u"Nie wybrano ani jednej zgody.\r\nCzy na pewno zapisać?"_s),
            Tekst("oSprawdzPifTxToolsMsgBox_00001", u"Brak zgód"_s),
            TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2) == TxTools::idYes)
        return;
    PokazKontrolke(GrZgody);
    throw EQORPrzerwanie();
}

void TFmQORFormularzTypuOsoby::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"TypOsobyFizycznej"_s;
    nakladka = PodajTypOsoby().CzyAktywny() ? QString() : u"ElementUsuniety"_s;
}

// A new type gets a fixed title, without id or state. Otherwise the parts add up, each with its
// own leading space, so type 12 that is both imposed and deleted reads "Typ osoby fizycznej [12]
// NARZUCONY Z CENTRALI USUNIĘTY".
void TFmQORFormularzTypuOsoby::DostosujFormularz()
{
    using formularzTypu::Tekst;
    TDmQORTypOsoby& typ = PodajTypOsoby();
    if (typ.CzyNowy()) {
        setWindowTitle(Tekst("TFmQORFoDostosujstr", u"Nowy typ osoby fizycznej"_s));
        return;
    }
    QString tytul = Tekst("TFmQORFoDostosujstr_00001", u"Typ osoby fizycznej ["_s) +
                    QString::number(typ.PodajId()) + u']';
    if (typ.CzyZCentrali())
        tytul += Tekst("TFmQORFoDostosujstr_00002", u" NARZUCONY Z CENTRALI"_s);
    if (!typ.CzyAktywny())
        tytul += Tekst("TFmQORFoDostosujstr_00003", u" USUNIĘTY"_s);
    setWindowTitle(tytul);
}
