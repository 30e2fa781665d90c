/*
 * Edits the settings of a TDmQORInwentaryzator directly, with no copy of its own.
 * AkceptujKontrolke writes each accepted control into the module, and DostosujKontrolke brings the
 * module's values back to the controls. The parameter grid works on the module's Config.
 * KonfigurujInwentaryzator fills the type list, shows the window and then either stores the
 * module's settings or reads them again, which is how cancelling undoes the edits.
 */
#include "dialogs/ui/FmQORInwentaryzator.h"

#include "exchange/DmQORInwentaryzator.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace
{
// The id is plain ASCII, while the default text holds Polish letters and so is decoded as UTF-8.
QString TekstInw(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorInw"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}
} // namespace

TFmQORInwentaryzator::TFmQORInwentaryzator(QWidget* owner, TDmQORInwentaryzator* inwentaryzator)
    : TFmQORWDDlgBase(owner), Inwentaryzator(inwentaryzator)
{
    setObjectName(u"FmQORInwentaryzator"_s);
    setWindowTitle(TekstInw("Caption", "Konfiguracja inwentaryzatora"));
    UstawRamkeStala();
    QWidget* obszar = PodajObszar();
    auto* uklad = new QGridLayout(obszar);
    uklad->setContentsMargins(8, 8, 8, 4);
    // Makes a combo box owned by the dialog's area; an empty list of items leaves it to be filled
    // later.
    auto lista = [obszar](const char* nazwa, const QStringList& pozycje) {
        auto* l = new QComboBox(obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->addItems(pozycje);
        return l;
    };
    // Stays empty here, because the types come from the module and are added in
    // KonfigurujInwentaryzator.
    CbTyp = lista("CbTyp", {});
    // The items arrive as one text split at line breaks, and the index of an item is the value
    // stored. A translation must therefore keep the number and order of the lines: index 0 is
    // "nie" and 1 is "tak".
    CbImportZPliku = lista("CbImportZPliku", TekstInw("CbImportItems", "nie\ntak").split(u'\n'));
    CbZbijac = lista("CbZbijac", TekstInw("CbZbijacItems", "nigdy\nważonym\nzawsze").split(u'\n'));
    const std::tuple<const char*, const char*, const char*> etykiety[] = {
        {"LblTyp", "LblTypCaption", "Typ urządzenia:"},
        {"LblImportZPliku", "LblImporCaption", "Awaryjny import z pliku \"Inwent.imp\":"},
        {"LblZbijac", "LblZbijaCaption", "Zbijać pozycje z tym samym kodem:"},
    };
    // Runs parallel to etykiety: entry i of both arrays belongs together, so a change to one needs
    // the same change in the other.
    QComboBox* listy[] = {CbTyp, CbImportZPliku, CbZbijac};
    // Each pair takes two grid rows, the label in i * 2 and its combo box in i * 2 + 1. The last
    // pair, i = 2, fills rows 4 and 5, which is why the parameter panel goes into row 6.
    for (int i = 0; i < 3; ++i) {
        const auto& [nazwa, id, tekst] = etykiety[i];
        auto* lbl = new QLabel(TekstInw(id, tekst), obszar);
        lbl->setObjectName(QString::fromLatin1(nazwa));
        lbl->setBuddy(listy[i]);
        uklad->addWidget(lbl, i * 2, 0);
        uklad->addWidget(listy[i], i * 2 + 1, 0);
        PowiazZmiane(listy[i]);
    }
    PanParametry = new QFrame(obszar);
    PanParametry->setObjectName(u"PanParametry"_s);
    PanParametry->setFrameShape(QFrame::Panel);
    PanParametry->setFrameShadow(QFrame::Sunken);
    auto* ukladParametrow = new QVBoxLayout(PanParametry);
    ukladParametrow->setContentsMargins(1, 1, 1, 1);
    ukladParametrow->setSpacing(0);
    HdParametry = new TMHeader(PanParametry);
    HdParametry->setObjectName(u"HdParametry"_s);
    for (const auto& [nazwa, id, tytul, szerokosc] :
         {std::tuple{"ParNazwa", "HdParameSections1Title_00001", "Parametr", 160},
          std::tuple{"ParWartosc", "HdParameSections1Title_00002", "Wartość", 50}})
        HdParametry->GetSections()
            .Add(QString::fromLatin1(nazwa), TekstInw(id, tytul), szerokosc, true, false, Qt::AlignCenter)
            ->SetClickable(false);
    HdParametry->setStretchLastSection(true);
    ukladParametrow->addWidget(HdParametry);
    GrParametry = new TMCfgGrid(PanParametry);
    GrParametry->setObjectName(u"GrParametry"_s);
    // The header above is the grid's: its sections give the columns' widths and scroll with them, and the
    // grid's own would repeat it.
    GrParametry->horizontalHeader()->hide();
    GrParametry->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GrParametry->horizontalHeader()->setStretchLastSection(false);
    HdParametry->Attach(GrParametry);
    ukladParametrow->addWidget(GrParametry, 1);
    uklad->addWidget(PanParametry, 6, 0);
    // Only the panel's row stretches, so extra height goes to the parameters and not between the
    // combo boxes.
    uklad->setRowStretch(6, 1);
    StatBar->AddButton(u"OK"_s, TekstInw("StatBarButtons1Text_00005", "OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstInw("StatBarButtons1Text_00006", "Anuluj"),
                       QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(u"QorWyDok_FQorInw"_s, PrzyciskiPol());
    resize(319, 258 + 40);
}

// Writes the accepted control's value to the module at once, before OK is pressed.
void TFmQORInwentaryzator::AkceptujKontrolke(QWidget* kontrolka)
{
    // The first entry of the type list, or no selection, is stored as an empty type; any later
    // entry is stored by its text. For the merging mode the index itself is the value, and an
    // index of -1 leaves the old one untouched.
    if (kontrolka == CbTyp)
        Inwentaryzator->UstawTypUrzadzenia(CbTyp->currentIndex() > 0 ? CbTyp->currentText() : QString());
    else if (kontrolka == CbImportZPliku)
        Inwentaryzator->ImportZPliku = CbImportZPliku->currentIndex() > 0;
    else if (kontrolka == CbZbijac && CbZbijac->currentIndex() >= 0)
        Inwentaryzator->ZbijacPozycje = CbZbijac->currentIndex();
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// The reverse of AkceptujKontrolke, except for the type list, whose selection is set once when the
// window is opened.
void TFmQORInwentaryzator::DostosujKontrolke(QWidget* kontrolka)
{
    // A merging mode other than 0 or 1 is shown as the third entry, so a stored 5 would appear as
    // "zawsze".
    if (kontrolka == CbImportZPliku)
        CbImportZPliku->setCurrentIndex(Inwentaryzator->ImportZPliku ? 1 : 0);
    else if (kontrolka == CbZbijac)
        CbZbijac->setCurrentIndex(Inwentaryzator->ZbijacPozycje == 0   ? 0
                                  : Inwentaryzator->ZbijacPozycje == 1 ? 1
                                                                       : 2);
    else if (kontrolka == GrParametry)
        GrParametry->Odswiez();
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORInwentaryzator::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the grid takes the value typed as the grid takes it, and keeps the focus there.
    if (kontrolka == GrParametry) {
        // Set before the base class is called, so the base already sees that the focus is to stay.
        przejdzDalej = false;
        // There is an editor only while a cell is being edited; without one there is nothing to
        // commit.
        if (GrParametry->Edytor() != nullptr)
            GrParametry->ZatwierdzEdycje();
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORInwentaryzator::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    // The condition tests whether there is a result at all, not whether it is true. A false result
    // for OK or Anuluj is thus returned as final, and only an empty one passes the button on to
    // the base class.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORInwentaryzator::KonfigurujInwentaryzator(TDmQORInwentaryzator& inwentaryzator)
{
    const QString klucz = u"Okna\\Inwentaryzator"_s;
    auto okno = std::make_unique<TFmQORInwentaryzator>(nullptr, &inwentaryzator);
    QStringList typy;
    const int wybrany = inwentaryzator.WypelnijListeTypow(typy);
    // The items must be in the list before the index is set, since a combo box cannot select an
    // entry it does not have yet.
    okno->CbTyp->addItems(typy);
    okno->CbTyp->setCurrentIndex(wybrany);
    // The grid gets the address of the module's Config, so the module has to outlive the window.
    okno->GrParametry->SetConfig(&inwentaryzator.Config);
    okno->WczytajUstawienia(klucz);
    // Runs after the grid has its Config and shows the module's current values in the controls.
    okno->DostosujWszystkieKontrolki();
    // Only a modal result of 1 counts as acceptance; any other way of closing goes down the path
    // that reads the settings again.
    const bool ok = okno->ShowModal() == 1;
    // A failed store leaves the placement as it was, with the error going on to the caller.
    if (ok)
        inwentaryzator.ZapiszUstawienia();
    else
        inwentaryzator.WczytajUstawienia(false);
    okno->ZapiszUstawienia(klucz);
    return ok;
}

// Registers the opening function as a pointer, so the module's side can open the dialog without
// depending on this class.
void TFmQORInwentaryzator::Zarejestruj()
{
    UstawOknoKonfiguracjiInwentaryzatora(&TFmQORInwentaryzator::KonfigurujInwentaryzator);
}
