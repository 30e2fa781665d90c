// Binds the goods card's buttons, grids and mouse to their handlers. Every handler runs inside the card's
// event handling: an error it raises is shown and the card stays open.
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORFormularzTowaru_Pomoc.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "goods/ZewnBazaTowarow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORFormularzTowaru_Akcje_detail
{

// The alignment and font colour a grid's cell asks of the card, with whether the cell is drawn selected.
class TWygladKomorki : public QStyledItemDelegate
{
public:
    using TWyglad = std::function<void(int kolumna, int wiersz, bool zaznaczona, Qt::Alignment& wyrownanie,
                                       QColor& kolor)>;
    // setItemDelegate does not take ownership in Qt, so the delegate must be given a parent that
    // deletes it; the grids below pass themselves.
    TWygladKomorki(QObject* rodzic, TWyglad wyglad) : QStyledItemDelegate(rodzic), FWyglad(std::move(wyglad)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const override
    {
        // The base call comes first because it fills the option from the model; the callback then
        // starts from the default alignment and may leave it alone. In the opposite order the base
        // would overwrite what the card chose.
        QStyledItemDelegate::initStyleOption(opcje, indeks);
        const bool zaznaczona = opcje->state & QStyle::State_Selected;
        QColor kolor;
        FWyglad(indeks.column(), indeks.row(), zaznaczona, opcje->displayAlignment, kolor);
        // kolor starts as an invalid QColor, so a callback that does not set it keeps the
        // palette's colours. A valid one goes to both text roles, so it shows on plain and on
        // selected cells.
        if (kolor.isValid()) {
            opcje->palette.setColor(QPalette::Text, kolor);
            opcje->palette.setColor(QPalette::HighlightedText, kolor);
        }
    }

private:
    TWyglad FWyglad;
};

// Mouse presses and double clicks of a widget, handed on with the button and the point.
class TMysz : public QObject
{
public:
    using TObsluga = std::function<void(Qt::MouseButton przycisk, bool podwojne, const QPoint& punkt)>;
    TMysz(QObject* rodzic, TObsluga obsluga) : QObject(rodzic), FObsluga(std::move(obsluga)) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        const auto typ = zdarzenie->type();
        // Qt reports a double click as a press followed by a separate double-click event, so
        // FObsluga is called twice: first with podwojne false, then with true. A handler that must
        // run once has to test the flag.
        if (typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonDblClick) {
            auto* m = static_cast<QMouseEvent*>(zdarzenie);
            FObsluga(m->button(), typ == QEvent::MouseButtonDblClick, m->position().toPoint());
        }
        // The base returns false, so the event still reaches the widget. The callback has
        // therefore run before the widget itself reacts to the press, for instance before a grid
        // changes its current cell.
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    TObsluga FObsluga;
};


} // namespace FmQORFormularzTowaru_Akcje_detail

using namespace FmQORFormularzTowaru_Akcje_detail;

// Needs the grids and PanNazwa to exist, as they are used without a check, while Image and the
// controls looked up through K may be absent. A second call would add another set of connections
// and filters, and a click would then run its handler twice.
void TFmQORFormularzTowaru::PolaczAkcjeKarty()
{
    TDmQORTowar& towar = PodajTowar();
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    if (wykazy != nullptr && wykazy->WymianaZCentrala)
        if (TQORKontrolaCentralna* kontrola = wykazy->PodajKontroleCentralna())
            CzyCentralaZarzadzaZrodlamiDostaw = kontrola->ZarzZrDostK();
    const TKonfZewnBazyTowarow zewn = OdczytajKonfPolaczeniaZewnBazyTowarow();
    CzyZewnBazaTowarow = zewn.Jest;
    ZewnBazaNazwa = zewn.Nazwa;
    ZewnBazaUzytkownik = zewn.Uzytkownik;
    ZewnBazaHaslo = zewn.Haslo;
    TrybZewnBazyTowarow = zewn.Tryb;

    // A handler's error is shown; the card stays open.
    auto bezpiecznie = [this](std::function<void()> akcja) {
        // The wrapper holds its own copy of the action, so it outlives this method. Catching here
        // matters because Qt does not support exceptions thrown through its signal and event
        // delivery.
        return [this, akcja = std::move(akcja)] {
            try {
                akcja();
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        };
    };
    // Pairs a button's object name with a method without arguments. Several names may share a
    // method, as SbDostawy and SbMrvDostawy do; its signature does not tell which button was
    // pressed.
    const std::pair<const char*, void (TFmQORFormularzTowaru::*)()> przyciski[] = {
        {"SbAsortMarza", &TFmQORFormularzTowaru::SbAsortMarzaClick},
        {"SbAsortyment", &TFmQORFormularzTowaru::SbAsortymentClick},
        {"SbNowaKategoria", &TFmQORFormularzTowaru::SbNowaKategoriaClick},
        {"SbNowaJM", &TFmQORFormularzTowaru::SbNowaJMClick},
        {"SbCKU", &TFmQORFormularzTowaru::SbCKUClick},
        {"SbProducent", &TFmQORFormularzTowaru::SbProducentClick},
        {"SbKasujProducenta", &TFmQORFormularzTowaru::SbKasujProducentaClick},
        {"SbArtykul", &TFmQORFormularzTowaru::SbArtykulClick},
        {"SbPokazArtykul", &TFmQORFormularzTowaru::SbPokazArtykulClick},
        {"SbKomplet", &TFmQORFormularzTowaru::SbKompletClick},
        {"SbDostawy", &TFmQORFormularzTowaru::SbDostawyClick},
        {"SbMrvDostawy", &TFmQORFormularzTowaru::SbDostawyClick},
        {"SbHZC", &TFmQORFormularzTowaru::SbHZCClick},
        {"SbMrvHZC", &TFmQORFormularzTowaru::SbHZCClick},
        {"SbCenyZwykle", &TFmQORFormularzTowaru::SbKtoreCenyClick},
        {"SbCenyPromocyjne", &TFmQORFormularzTowaru::SbKtoreCenyClick},
        {"SbZdjecie", &TFmQORFormularzTowaru::SbZdjecieClick},
        {"SbWzorzecZestawu", &TFmQORFormularzTowaru::SbWzorzecZestawuClick},
        {"SbWzorzecReceptury", &TFmQORFormularzTowaru::SbWzorzecRecepturyClick},
        {"SbDodatki", &TFmQORFormularzTowaru::SbDodatkiClick},
        {"SbMagazynSkladnika", &TFmQORFormularzTowaru::SbMagazynSkladnikaClick},
        {"SbKasujMagazynSkladnika", &TFmQORFormularzTowaru::SbKasujMagazynSkladnikaClick},
        {"SbOdczytZewnBDTow", &TFmQORFormularzTowaru::SbOdczytZewnBDTowClick},
        {"SbSubsys", &TFmQORFormularzTowaru::SbSubsysClick},
        {"SbStraty", &TFmQORFormularzTowaru::SbStratyClick},
        {"SbGrupyGTU", &TFmQORFormularzTowaru::SbGrupyGTUClick},
        {"SbKrajPochodzenia", &TFmQORFormularzTowaru::SbKrajPochodzeniaClick},
        {"SbKasujKrajPochodzenia", &TFmQORFormularzTowaru::SbKasujKrajPochodzeniaClick},
    };
    // A name with no matching button is skipped without a message, so a renamed control loses its
    // handler silently. The lambda drops the checked flag that clicked carries.
    for (const auto& [nazwa, metoda] : przyciski)
        if (auto* b = K<QAbstractButton>(nazwa))
            connect(b, &QAbstractButton::clicked, this, bezpiecznie([this, metoda] { (this->*metoda)(); }));

    if (auto* e = K<TMEditor>("MEdGastroSerwis"))
        e->OnButtonClick = [this, bezpiecznie](bool wGore) { bezpiecznie([this, wGore] { MEdGastroSerwisButtonClick(wGore); })(); };

    // Goods types a new goods may not take are greyed in the list.
    if (auto* cb = K<QComboBox>("CbTypTowaru"))
        if (auto* model = qobject_cast<QStandardItemModel*>(cb->model()))
            for (int i = 0; i < model->rowCount(); ++i) {
                // Reset for each entry, so one greyed type does not carry over to the next. The
                // loop covers just the entries already in the list, so the list has to be filled
                // before this runs.
                bool wyszarzona = false;
                CbTypTowaruIsItemGrayed(i, wyszarzona);
                model->item(i)->setEnabled(!wyszarzona);
            }

    PopMen = new QMenu(this);
    PopMen->setObjectName(u"PopMen"_s);
    QAction* kopiuj = PopMen->addAction(Tekst("KopiujCaption", "Kopiuj"));
    kopiuj->setObjectName(u"Kopiuj"_s);
    connect(kopiuj, &QAction::triggered, this, [this] { KopiujClick(); });
    installEventFilter(new TMysz(this, [this](Qt::MouseButton b, bool, const QPoint& p) { FormMouseDown(b, p); }));
    PanNazwa->installEventFilter(
        new TMysz(this, [this](Qt::MouseButton b, bool, const QPoint& p) { PanNazwaMouseDown(b, p); }));
    if (Image != nullptr)
        Image->installEventFilter(new TMysz(this, [this, bezpiecznie](Qt::MouseButton b, bool, const QPoint&) {
            if (b == Qt::LeftButton)
                bezpiecznie([this] { ImageClick(); })();
        }));
    if (auto* l = K<QLabel>("LblCenaEw1"))
        l->installEventFilter(new TMysz(this, [this](Qt::MouseButton b, bool podwojne, const QPoint&) {
            // Without the test of podwojne a double click would run the handler twice, once for
            // each event.
            if (b == Qt::LeftButton && !podwojne)
                LblCenaEw1Click();
        }));

    // The callback receives the column before the row, and asks the card for the alignment first
    // and the colour second.
    GrDostawcy->setItemDelegate(new TWygladKomorki(
        GrDostawcy, [this](int c, int r, bool zaznaczona, Qt::Alignment& wyrownanie, QColor& kolor) {
            GrDostawcyGetAlignment(c, r, wyrownanie);
            GrDostawcyGetColors(c, r, kolor, zaznaczona);
        }));
    GrOdbiorcy->setItemDelegate(new TWygladKomorki(
        GrOdbiorcy, [this](int c, int r, bool zaznaczona, Qt::Alignment& wyrownanie, QColor& kolor) {
            GrOdbiorcyGetAlignment(c, r, wyrownanie);
            GrOdbiorcyGetColors(r, zaznaczona, kolor);
        }));
    // The filter sits on the viewport because a Qt item view gets its mouse events there, and
    // rowAt expects viewport coordinates.
    GrDostawcy->viewport()->installEventFilter(new TMysz(this, [this, bezpiecznie](Qt::MouseButton b, bool podwojne, const QPoint& p) {
        if (podwojne)
            GrDostawcy->SetRow(GrDostawcy->rowAt(p.y()));
        // On a double click the row under the pointer has been set before this call, so the
        // handler does not depend on the grid, which has not yet processed the event.
        bezpiecznie([this, b, podwojne] { GrDostawcyCellClick(b, podwojne); })();
    }));
    GrOdbiorcy->viewport()->installEventFilter(new TMysz(this, [this, bezpiecznie](Qt::MouseButton b, bool podwojne, const QPoint& p) {
        if (podwojne)
            GrOdbiorcy->SetRow(GrOdbiorcy->rowAt(p.y()));
        bezpiecznie([this, b, podwojne] { GrOdbiorcyCellClick(b, podwojne); })();
    }));
    GrDostawcy->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    GrOdbiorcy->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    GrDodKody->viewport()->installEventFilter(new TMysz(this, [this](Qt::MouseButton b, bool, const QPoint& p) {
        // The handler gets cell indices, -1 for a point outside the columns or rows, and the same
        // point in screen coordinates, since indices alone do not say where on the screen the
        // click fell.
        GrDodKodyCellClick(b, GrDodKody->columnAt(p.x()), GrDodKody->rowAt(p.y()), GrDodKody->viewport()->mapToGlobal(p));
    }));
}
