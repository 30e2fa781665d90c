/*
 * Lets the user choose which values of one parameter a filter accepts, by ticking list entries or
 * by typing a low and a high end. Both modes keep the answer in one integer set, Wybrane, and
 * Parametr.CzyZakres() decides which mode applies. DostosujKontrolke and PokazZaznaczenia draw the
 * controls from Wybrane; AkceptujKontrolke, the list's itemChanged signal, the keypad keys and the
 * bar buttons write to it. WybierzWartosciFiltru drives the dialog and must fill Wybrane before
 * the controls are first drawn.
 */
#include "goods/ui/FmQOREdycjaFiltru.h"

#include "framework/ui/LiczbaZPola.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace FmQOREdycjaFiltru_detail
{
const QString Sekcja = QStringLiteral("QorWyDok_FQOREFil");
}

TFmQOREdycjaFiltru::TFmQOREdycjaFiltru(QWidget* owner, TDmQORParametr& parametr)
    : TFmQORWDDlgBase(owner), Parametr(parametr)
{
    using FmQOREdycjaFiltru_detail::Sekcja;
    setWindowTitle(TMLgTools::GetString(Sekcja, QStringLiteral("Caption"), QStringLiteral("Wybierz wartości filtru")));
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    PanParametr = new QLabel(PodajObszar());
    PanParametr->setObjectName(QStringLiteral("PanParametr"));
    PanParametr->setFixedHeight(25);
    PanParametr->setAlignment(Qt::AlignCenter);
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPixelSize(15);
    czcionka.setBold(true);
    PanParametr->setFont(czcionka);
    PanParametr->setStyleSheet(QStringLiteral("color: maroon"));

    PanZakres = new QFrame(PodajObszar());
    PanZakres->setObjectName(QStringLiteral("PanZakres"));
    PanZakres->setFixedHeight(32);
    auto* zakres = new QHBoxLayout(PanZakres);
    zakres->setContentsMargins(8, 2, 8, 2);
    LblOd = new QLabel(TMLgTools::GetString(Sekcja, QStringLiteral("LblOdCaption"), QStringLiteral("Od:")), PanZakres);
    LblOd->setObjectName(QStringLiteral("LblOd"));
    LblDo = new QLabel(TMLgTools::GetString(Sekcja, QStringLiteral("LblDoCaption"), QStringLiteral("do:")), PanZakres);
    LblDo->setObjectName(QStringLiteral("LblDo"));
    EdOd = new QLineEdit(PanZakres);
    EdOd->setObjectName(QStringLiteral("EdOd"));
    EdDo = new QLineEdit(PanZakres);
    EdDo->setObjectName(QStringLiteral("EdDo"));
    for (QLineEdit* e : {EdOd, EdDo}) {
        // Nine characters keep the largest typed number at 999999999, which still fits a 32-bit
        // int.
        e->setMaxLength(9);
        e->setFixedWidth(90);
        PowiazZmiane(e);
    }
    zakres->addWidget(LblOd);
    zakres->addWidget(EdOd);
    zakres->addWidget(LblDo);
    zakres->addWidget(EdDo);
    zakres->addStretch(1);

    PanLista = new QFrame(PodajObszar());
    PanLista->setObjectName(QStringLiteral("PanLista"));
    PanLista->setFixedHeight(232);
    auto* lista = new QVBoxLayout(PanLista);
    lista->setContentsMargins(4, 0, 4, 4);
    auto* naglowek =
        new QLabel(TMLgTools::GetString(Sekcja, QStringLiteral("HdWartosSections1Title"), QStringLiteral("Dostępne wartości")),
                   PanLista);
    naglowek->setObjectName(QStringLiteral("HdWartosci"));
    naglowek->setAlignment(Qt::AlignCenter);
    naglowek->setFrameShape(QFrame::StyledPanel);
    GrWartosci = new QListWidget(PanLista);
    GrWartosci->setObjectName(QStringLiteral("GrWartosci"));
    // The keypad keys have to be seen here before the list widget handles them itself; eventFilter
    // relies on this.
    GrWartosci->installEventFilter(this);
    connect(GrWartosci, &QListWidget::itemChanged, this, [this](QListWidgetItem* element) {
        // Filling the list and setting check marks from code also emit itemChanged. Without this
        // guard a redraw would write back into Wybrane while it is being read.
        if (FWypelnianie)
            return;
        const int wiersz = GrWartosci->row(element);
        // Row i of the list stands for value i of the parameter, so the row number is checked
        // against the parameter's own count before it is used as an index.
        if (wiersz >= 0 && wiersz < Parametr.PodajLiczbeWartosci()) {
            if (element->checkState() == Qt::Checked)
                Wybrane.Add(Parametr.PodajWartosc(wiersz));
            else
                Wybrane.Remove(Parametr.PodajWartosc(wiersz));
        }
        UstawStanKontrolek();
    });
    connect(GrWartosci, &QListWidget::currentRowChanged, this, [this] { UstawStanKontrolek(); });
    lista->addWidget(naglowek);
    lista->addWidget(GrWartosci);
    uklad->addWidget(PanParametr);
    uklad->addWidget(PanZakres);
    uklad->addWidget(PanLista);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(QStringLiteral("Wszystko"), QStringLiteral("Wszystko"), QKeySequence(Qt::Key_Insert), false);
    StatBar->AddButton(QStringLiteral("Zadne"), QStringLiteral("Zadne"), QKeySequence(Qt::Key_Delete), false);
    PrzetlumaczPrzyciski(Sekcja, PrzyciskiPol() + QStringList{QStringLiteral("OK"), QStringLiteral("Anuluj"),
                                                              QStringLiteral("Wszystko"), QStringLiteral("Zadne")});
    UstawRamkeStala();
}

// Shows the panel that fits the parameter's kind and sizes the window to it. The heights were
// fixed in the constructor, so they can be read before the layout has run: 25 + 32 plus the button
// bar for a range, 25 + 232 plus the bar for a list.
void TFmQOREdycjaFiltru::UstawWyglad()
{
    PanParametr->setText(Parametr.PodajNazwe());
    const bool zakres = Parametr.CzyZakres();
    PanZakres->setVisible(zakres);
    PanLista->setVisible(!zakres);
    resize(290, PanParametr->height() + (zakres ? PanZakres->height() : PanLista->height()) +
                    StatBar->sizeHint().height());
}

void TFmQOREdycjaFiltru::AkceptujKontrolke(QWidget* kontrolka)
{
    if (Parametr.CzyZakres() && (kontrolka == EdOd || kontrolka == EdDo)) {
        const int min = Parametr.PodajWartMin();
        const int max = Parametr.PodajWartMax();
        // The first element of the set is the low end and the last one the high end; an empty set
        // means the parameter's full span. Both are then pulled inside the parameter's limits.
        int od = Wybrane.GetCount() == 0 ? min : Wybrane.GetValues(0);
        int d = Wybrane.GetCount() == 0 ? max : Wybrane.GetValues(Wybrane.GetCount() - 1);
        od = std::max(od, min);
        d = std::min(d, max);
        const bool lewy = kontrolka == EdOd;
        // std::clamp is undefined when its upper bound is below the lower one, hence max(min, max)
        // for a parameter whose limits are reversed.
        const int liczba =
            std::clamp(LiczbaZPola(static_cast<QLineEdit*>(kontrolka)->text(), lewy ? od : d), min, std::max(min, max));
        // The edited end wins and pushes the other along, so the low end cannot pass the high one.
        // With 3 to 7 chosen and limits 1 to 10, typing 9 as the low end gives 9 to 9; typing 2 as
        // the high end instead gives 2 to 2.
        if (lewy) {
            od = liczba;
            d = std::max(d, od);
        } else {
            d = liczba;
            od = std::min(od, d);
        }
        Wybrane.Clear();
        Wybrane.Add(od);
        Wybrane.Add(d);
        // The parameter may still adjust the pair, so the other field is refreshed after this call
        // and not before it.
        Parametr.PoprawWybor(Wybrane);
        // While all controls are being accepted in one go, the other field is left alone:
        // refreshing it would overwrite text typed there that has not been read yet.
        if (!AkceptacjaWszystkich)
            DostosujKontrolke(lewy ? EdDo : EdOd);
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQOREdycjaFiltru::DostosujKontrolke(QWidget* kontrolka)
{
    if (Parametr.CzyZakres()) {
        if (kontrolka == EdOd)
            EdOd->setText(QString::number(Wybrane.GetCount() == 0 ? Parametr.PodajWartMin() : Wybrane.GetValues(0)));
        else if (kontrolka == EdDo)
            EdDo->setText(QString::number(Wybrane.GetCount() == 0 ? Parametr.PodajWartMax()
                                                                  : Wybrane.GetValues(Wybrane.GetCount() - 1)));
    } else if (kontrolka == GrWartosci) {
        // The flag covers clear() and addItem(); PokazZaznaczenia then raises it again for itself.
        // Entries get their check box there, because a list item shows one only once its check
        // state has been set.
        FWypelnianie = true;
        GrWartosci->clear();
        for (int i = 0; i < Parametr.PodajLiczbeWartosci(); ++i)
            GrWartosci->addItem(Parametr.PodajTekstWartosci(i));
        FWypelnianie = false;
        PokazZaznaczenia();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQOREdycjaFiltru::PokazZaznaczenia()
{
    FWypelnianie = true;
    for (int i = 0; i < GrWartosci->count() && i < Parametr.PodajLiczbeWartosci(); ++i)
        GrWartosci->item(i)->setCheckState(Wybrane.Contains(Parametr.PodajWartosc(i)) ? Qt::Checked : Qt::Unchecked);
    FWypelnianie = false;
}

// Changes one value in the set and redraws the marks from it. A row outside the parameter's
// values, such as -1 when the list has no current row, is ignored.
void TFmQOREdycjaFiltru::Zaznacz(int wiersz, bool zaznaczony)
{
    if (wiersz < 0 || wiersz >= Parametr.PodajLiczbeWartosci())
        return;
    if (zaznaczony)
        Wybrane.Add(Parametr.PodajWartosc(wiersz));
    else
        Wybrane.Remove(Parametr.PodajWartosc(wiersz));
    PokazZaznaczenia();
}

bool TFmQOREdycjaFiltru::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == GrWartosci && zdarzenie->type() == QEvent::KeyPress && !Parametr.CzyZakres()) {
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        const auto mod = klawisz->modifiers();
        // Only the numeric keypad's keys count here. The same signs on the main keyboard, and
        // combinations with Ctrl or Alt, go on to the base class.
        if ((mod & Qt::KeypadModifier) && !(mod & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool shift = mod & Qt::ShiftModifier;
            const int k = klawisz->key();
            if (k == Qt::Key_Plus || k == Qt::Key_Minus) {
                if (shift) {
                    // With Shift the key acts on the whole list through the bar button, whose
                    // effect on the set is in ObsluzPrzycisk.
                    StatBar->ButtonByName(k == Qt::Key_Plus ? QStringLiteral("Wszystko") : QStringLiteral("Zadne"))
                        .DoClick();
                } else {
                    const int wiersz = GrWartosci->currentRow();
                    Zaznacz(wiersz, k == Qt::Key_Plus);
                    // The cursor steps down after each key, so holding plus ticks a run of
                    // entries. On the last row it stays where it is.
                    if (wiersz + 1 < GrWartosci->count())
                        GrWartosci->setCurrentRow(wiersz + 1);
                    UstawStanKontrolek();
                }
                return true;
            }
            if (k == Qt::Key_Asterisk && !shift) {
                // Inverts the choice: Remove tells whether the value was in the set, and a value
                // that was not there is added. With values 1, 2, 3 and 2 chosen, the result is 1
                // and 3.
                for (int i = 0; i < Parametr.PodajLiczbeWartosci(); ++i) {
                    const int w = Parametr.PodajWartosc(i);
                    if (!Wybrane.Remove(w))
                        Wybrane.Add(w);
                }
                PokazZaznaczenia();
                UstawStanKontrolek();
                return true;
            }
        }
    }
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

void TFmQOREdycjaFiltru::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Insert and Delete are the shortcuts of these two buttons, so they are enabled only while the
    // list has the focus.
    const bool siatka = PodajAktywnaKontrolke() == GrWartosci && !Parametr.CzyZakres();
    bar->ButtonByName(QStringLiteral("Wszystko")).SetEnabled(siatka);
    bar->ButtonByName(QStringLiteral("Zadne")).SetEnabled(siatka);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQOREdycjaFiltru::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // The condition tests whether the optional holds a result, not whether that result is true: a
    // button handled with the answer false also ends here.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    if (przycisk->HasName(QStringLiteral("Wszystko")) || przycisk->HasName(QStringLiteral("Zadne"))) {
        if (Parametr.CzyZakres())
            return false;
        // Both buttons start from an empty set; for Wszystko the parameter then puts its values
        // in.
        Wybrane.Clear();
        if (przycisk->HasName(QStringLiteral("Wszystko")))
            Parametr.PodajWartosci(Wybrane);
        PokazZaznaczenia();
        UstawStanKontrolek();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool WybierzWartosciFiltru(TMacSetOfIntegers& wybor, TDmQORParametr& parametr)
{
    const QString klucz = QStringLiteral("Okna\\FiltrGrupy");
    TFmQOREdycjaFiltru okno(nullptr, parametr);
    okno.UstawWyglad();
    // The set is corrected before the dialog copies it, and the copy must be in place before
    // DostosujWszystkieKontrolki, which draws from Wybrane. From then on the user works on the
    // copy, so cancelling loses the edits but keeps the correction.
    parametr.PoprawWybor(wybor);
    okno.Wybrane = wybor;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // The window's settings are stored after cancelling too.
    okno.ZapiszUstawienia(klucz);
    if (ok)
        wybor = okno.Wybrane;
    return ok;
}
