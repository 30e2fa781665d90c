/*
 * Puts a category filter above the generic dictionary list of description parameters. The combo
 * box is filled from a category list that the window owns. A choice goes through
 * AkceptujKontrolke, which turns the combo index into a category id, stores it in the list's
 * KatIdFiltru and reloads; DostosujKontrolke goes the other way and shows the stored id. Both rely
 * on one offset: index 0 means all categories and index n means row n - 1 of FKategorie, so the
 * two orders must stay the same.
 */
#include "goods/ui/FmQORWykazParametrow.h"

#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaParametrow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

TFmQORWykazParametrow::TFmQORWykazParametrow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazSlownika(owner, lista, tryb, OpisyWykazowSlownikow::Parametry())
{
    PanFiltry->setFixedHeight(33);
    auto* uklad = new QHBoxLayout(PanFiltry);
    uklad->setContentsMargins(8, 4, 8, 4);
    LblFiltrKategoria1 = new QLabel(u"F5"_s, PanFiltry);
    LblFiltrKategoria1->setObjectName(u"LblFiltrKategoria1"_s);
    QFont gruba = LblFiltrKategoria1->font();
    gruba.setBold(true);
    LblFiltrKategoria1->setFont(gruba);
    LblFiltrKategoria2 =
        new QLabel(Tekst(u"LblFiltrCaption"_s, u"Tylko parametry dla kategorii:"_s), PanFiltry);
    LblFiltrKategoria2->setObjectName(u"LblFiltrKategoria2"_s);
    CbFiltrKategoria = new QComboBox(PanFiltry);
    CbFiltrKategoria->setObjectName(u"CbFiltrKategoria"_s);
    CbFiltrKategoria->setFixedWidth(193);
    uklad->addWidget(LblFiltrKategoria1);
    uklad->addWidget(LblFiltrKategoria2);
    uklad->addWidget(CbFiltrKategoria);
    uklad->addStretch(1);
    PowiazZmiane(CbFiltrKategoria);
    PanFiltry->show();
    // The button stays hidden and serves to bring F5 into ObsluzPrzycisk. It starts disabled and
    // ModyfikujPrzyciski enables it when the filter may be changed.
    TMStatusButton* filtr = StatBar->AddButton(u"FiltrKategoria"_s, u"Kategoria"_s, QKeySequence(Qt::Key_F5));
    filtr->SetVisible(false);
    filtr->SetEnabled(false);
    FKategorie = TDmQORWDBase::Utworz<TDmQORListaKategorii>(nullptr, false, PodajWykazy());
}

TFmQORWykazParametrow::~TFmQORWykazParametrow() = default;

TDmQORListaParametrow& TFmQORWykazParametrow::Parametry()
{
    // The cast is unchecked, so the list given to the constructor must really be a
    // TDmQORListaParametrow.
    return static_cast<TDmQORListaParametrow&>(*PodajListe());
}

bool TFmQORWykazParametrow::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = Parametry().CzyZakres() ? u"ParametrZakres"_s : u"ParametrLista"_s;
    nakladka.clear();
    return true;
}

void TFmQORWykazParametrow::DostosujWszystkieKontrolki()
{
    TFmQORWykazSlownika::DostosujWszystkieKontrolki();
    DostosujKontrolke(CbFiltrKategoria);
}

void TFmQORWykazParametrow::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbFiltrKategoria) {
        const bool zmienny = Parametry().FiltrKategoriiDostepny;
        for (QWidget* w :
             {static_cast<QWidget*>(LblFiltrKategoria1), static_cast<QWidget*>(LblFiltrKategoria2),
              static_cast<QWidget*>(CbFiltrKategoria)})
            w->setEnabled(zmienny);
        CbFiltrKategoria->setFocusPolicy(Qt::ClickFocus);
        // The categories are read on the first call and later calls just reselect, which keeps the
        // combo's rows in step with FKategorie's.
        if (!FWypelniona) {
            FKategorie->UstawPoleSortowania(u"Nazwa"_s);
            FKategorie->UstawKierunekSortowania(true);
            FKategorie->Wczytaj();
            CbFiltrKategoria->clear();
            CbFiltrKategoria->addItem(Tekst(u"CbFiltrKItemsAdd"_s, u"<wszystkie>"_s));
            for (int i = 0; i < FKategorie->PodajIlosc(); ++i) {
                FKategorie->UstawPozycje(i);
                QString opis;
                FKategorie->PodajOpisElementu(opis);
                CbFiltrKategoria->addItem(opis);
            }
            FWypelniona = true;
        }
        const int katId = Parametry().KatIdFiltru;
        // A found category leaves FKategorie standing on its row, so row 2 selects index 3. No
        // filter (-1), or an id that is not in the list, selects index 0.
        CbFiltrKategoria->setCurrentIndex(
            katId >= 0 && FKategorie->ZnajdzElement(katId, -1) ? FKategorie->PodajPozycje() + 1 : 0);
    }
    TFmQORWykazSlownika::DostosujKontrolke(kontrolka);
}

void TFmQORWykazParametrow::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbFiltrKategoria && Parametry().FiltrKategoriiDostepny) {
        // Index 3 gives row 2 and that category's id; index 0 gives row -1, so the id stays -1,
        // which stands for no filter.
        const int wiersz = CbFiltrKategoria->currentIndex() - 1;
        int id = -1;
        if (wiersz >= 0 && wiersz < FKategorie->PodajIlosc()) {
            FKategorie->UstawPozycje(wiersz);
            id = FKategorie->PodajId();
        }
        // Choosing the category already in force skips the reload and just returns to the grid.
        if (id == Parametry().KatIdFiltru) {
            PokazKontrolke(GrDane);
        } else {
            Parametry().KatIdFiltru = id;
            Odswiez(true);
            PokazKontrolke(GrDane);
        }
    }
    TFmQORWDBase::AkceptujKontrolke(kontrolka);
}

void TFmQORWykazParametrow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWykazSlownika::ModyfikujPrzyciski(bar);
    if (TMStatusButton* p = bar->FindButton(u"FiltrKategoria"_s)) {
        p->SetVisible(false);
        p->SetEnabled(Parametry().FiltrKategoriiDostepny);
    }
}

bool TFmQORWykazParametrow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                           bool akcjaDozwolona)
{
    if (przycisk->HasName(u"FiltrKategoria"_s)) {
        // F5 acts from the grid alone and while the filter may be changed; otherwise false reports
        // the button as not handled.
        if (PodajAktywnaKontrolke() != GrDane || !Parametry().FiltrKategoriiDostepny)
            return false;
        PokazKontrolke(CbFiltrKategoria);
        CbFiltrKategoria->setFocus();
        CbFiltrKategoria->showPopup();
        return true;
    }
    return TFmQORWykazSlownika::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
