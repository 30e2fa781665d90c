#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

void TFmQORFormularzKontrahenta::PowiazCennik()
{
    connect(PMIKopiujCennik, &QAction::triggered, this, [this] {
        try {
            PMIKopiujCennikClick();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    connect(PMIWyczyscCennik, &QAction::triggered, this, [this] { PMIWyczyscCennikClick(); });
    GrProducenci->horizontalHeader()->setSectionsClickable(true);
    connect(GrProducenci->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sekcja) {
        try {
            HdProducenciSectionClick(sekcja);
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    UstawNawigacjeRabatow();
    Rejestruj(SbTowRabStCena, [this] {
        SbTowRabStCena->setEnabled(CzyMoznaModyfikowac() && CzyRabatyNaWybraneTowary());
    });
}

void TFmQORFormularzKontrahenta::UstawNawigacjeRabatow()
{
    // The name column is the grid's own: the cursor always lands in the discount column.
    for (QTableView* siatka : {GrProducenci, GrDostProd}) {
        QItemSelectionModel* zaznaczenie = siatka->selectionModel();
        if (zaznaczenie == nullptr)
            continue;
        connect(zaznaczenie, &QItemSelectionModel::currentChanged, this,
                [this, siatka](const QModelIndex& biezacy) {
                    if (biezacy.isValid() && biezacy.column() != 0)
                        siatka->setCurrentIndex(biezacy.siblingAtColumn(0));
                    else if (siatka == GrDostProd)
                        UstawStanKontrolek();
                });
    }
}

void TFmQORFormularzKontrahenta::OdswiezSiatkiProducentow()
{
    // The grids learn of rows added to or dropped from the list only by taking their models anew.
    for (QTableView* siatka : {GrProducenci, GrDostProd}) {
        QAbstractItemModel* model = siatka->model();
        if (model == nullptr)
            continue;
        siatka->setModel(nullptr);
        siatka->setModel(model);
    }
    UstawNawigacjeRabatow();
}

void TFmQORFormularzKontrahenta::DodajProducentowZRabatem(bool dostawca)
{
    TMacSetOfIntegers obecni;
    ListaProducentow->PodajWszystkieId(obecni);
    // Held beside the rows the list's statement reads, they meet its filter as those do.
    for (int producent : TUslugiFormularzaKontrahenta::Biezace().ProducenciZRabatem(*Kontrahent, dostawca))
        if (obecni.Add(producent)) {
            ListaProducentow->UstawPozycje(ListaProducentow->DodajWierszElementu(producent));
            if (!ListaProducentow->CzyBiezacySpelniaFiltry())
                ListaProducentow->UsunWiersz();
        }
}

void TFmQORFormularzKontrahenta::WczytajProducentow()
{
    // The producers a discount of the contractor names come with every load of the list, a sort or a filter
    // among them: a list read from its statement alone would drop them until the window opened again.
    ListaProducentow->Wczytaj();
    DodajProducentowZRabatem(false);
    DodajProducentowZRabatem(true);
}

void TFmQORFormularzKontrahenta::HdProducenciSectionClick(int sekcja)
{
    if (sekcja != 1)
        return;
    ListaProducentow->UstawPoleSortowania(QStringLiteral("Nazwa"));
    ListaProducentow->UstawKierunekSortowania(!ListaProducentow->Rosnaco);
    WczytajProducentow();
    if (ListaProducentow->PodajIlosc() > 0)
        ListaProducentow->UstawPozycje(0);
    OdswiezSiatkiProducentow();
}

void TFmQORFormularzKontrahenta::UsunBiezacegoZListy(TDmQORListaElementow& lista)
{
    if (Kontrahent->CzyNowy())
        return;
    if (lista.ZnajdzElement(Kontrahent->PodajId(), -1))
        lista.UsunWiersz();
}

void TFmQORFormularzKontrahenta::PMIKopiujCennikClick()
{
    if (!TsRabaty->isVisibleTo(this) || PgCtrl->currentWidget() != TsRabaty || !CzyMoznaModyfikowac())
        return;
    int id = -1;
    {
        auto zrodla = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
        zrodla->UstawRodzajListy(2);
        zrodla->UstawTylkoStali(false);
        zrodla->OnPoOtwarciu = [this](TDmQORListaElementow& lista, bool) { UsunBiezacegoZListy(lista); };
        if (!zrodla->WybierzElement(nullptr, &id) || id < 0)
            return;
    }
    // A source that cannot be read changes nothing: it is read before anything is replaced.
    auto zrodlo = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
    zrodlo->Wczytaj(id);
    TUslugiFormularzaKontrahenta::Biezace().KopiujCennik(*Kontrahent, *zrodlo);
    zrodlo.reset();
    DodajProducentowZRabatem(false);
    if (ListaProducentow->PodajIlosc() > 0)
        ListaProducentow->UstawPozycje(0);
    OdswiezSiatkiProducentow();
}

void TFmQORFormularzKontrahenta::PMIWyczyscCennikClick()
{
    if (!TsRabaty->isVisibleTo(this) || PgCtrl->currentWidget() != TsRabaty || !CzyMoznaModyfikowac())
        return;
    if (!Pytaj(TekstKontrahenta("ifTxToolsMsgBox_00010", "Czy na pewno wyczyścić cały indywidualny cennik odbiorcy?"),
               TekstKontrahenta("ifTxToolsMsgBox_00011", "Czyszczenie cennika"),
               TxTools::mbYesNo | TxTools::mbIconQuestion))
        return;
    TUslugiFormularzaKontrahenta::Biezace().WyczyscCennik(*Kontrahent);
    // An open editor would write its old value back over the emptied list: it is dropped unwritten.
    const QModelIndex biezacy = GrProducenci->currentIndex();
    GrProducenci->reset();
    GrProducenci->setCurrentIndex(biezacy);
    GrProducenci->viewport()->update();
}

void TFmQORFormularzKontrahenta::SbTowRabStCenaClick()
{
    TUslugiFormularzaKontrahenta::Biezace().PokazRabatyIStaleCenyTowarow(Wykazy, *Kontrahent,
                                                                         *ListaProducentow);
    // A copied price list may bring producers the grids have not shown yet.
    OdswiezSiatkiProducentow();
}

// Producer discounts (226), chosen-goods discounts (227) or chosen-goods fixed prices (228).
bool TFmQORFormularzKontrahenta::CzyCennikIndywidualny() const
{
    return CzyParametr(226) || CzyRabatyNaWybraneTowary();
}

bool TFmQORFormularzKontrahenta::CzyRabatyNaWybraneTowary() const
{
    return CzyParametr(227) || CzyParametr(228);
}
