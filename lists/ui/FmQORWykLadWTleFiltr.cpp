/*
 * Builds and runs the common part of a filter's panel: caption, separator, shortcut combo and the
 * buttons that move or remove the filter. Button clicks go to the manager, while the shortcut
 * travels between combo and filter: AkceptujKontrolke stores the choice through PrzyjmijSkrot, and
 * DostosujKontrolke shows the stored one. FSkroty holds the codes behind the combo's items, so
 * WypelnijSkroty has to run before a shortcut can be shown or chosen. Derived panels add their
 * value controls and extend the virtual methods.
 */
#include "lists/ui/FmQORWykLadWTleFiltr.h"

#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/ui/FmQORWykLadWTleFiltry.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

// The panel keeps references to the manager and the filter and owns neither, so both must outlive
// it. Some sizes set early on are provisional; the end of the constructor recomputes them from
// measured widths.
TFmQORWykLadWTleFiltr::TFmQORWykLadWTleFiltr(TFmQORWykLadWTleFiltry& menedzer, TQORWykLadWTle_Filtr& filtr)
    : TFmQORWDBase(nullptr), FMenedzer(menedzer), FFiltr(filtr)
{
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("FmQORWykLadWTleFiltr"));
    resize(600, 32);
    LblOpis = new QLabel(this);
    LblOpis->setObjectName(QStringLiteral("LblOpis"));
    LblOpis->move(24, 8);
    BvSep = new QFrame(this);
    BvSep->setObjectName(QStringLiteral("BvSep"));
    BvSep->setFrameShape(QFrame::HLine);
    BvSep->setFrameShadow(QFrame::Sunken);
    PanDodatki = new QWidget(this);
    PanDodatki->setObjectName(QStringLiteral("PanDodatki"));
    PanDodatki->resize(312, 32);
    CbSkrot = new QComboBox(PanDodatki);
    CbSkrot->setObjectName(QStringLiteral("CbSkrot"));
    CbSkrot->setGeometry(186, 4, 122, 24);
    CbSkrot->setToolTip(QStringLiteral("Skrót filtra w oknie wykazowym"));
    QFont pogrubiona = CbSkrot->font();
    pogrubiona.setBold(true);
    CbSkrot->setFont(pogrubiona);
    // The shortcut stands out from the filter's values in the highlight colour.
    QPalette paleta = CbSkrot->palette();
    for (const QPalette::ColorRole rola : {QPalette::Text, QPalette::ButtonText})
        paleta.setColor(rola, paleta.color(QPalette::Highlight));
    CbSkrot->setPalette(paleta);
    PowiazZmiane(CbSkrot);
    PanStrzalki = new QWidget(PanDodatki);
    PanStrzalki->setObjectName(QStringLiteral("PanStrzalki"));
    PanStrzalki->setGeometry(0, 0, 184, 32);
    // Each label is sized at once, because the next button's x is computed from its width; the
    // controls must therefore be created from left to right.
    auto etykieta = [this, &pogrubiona](const char* nazwa, const QString& tekst, int x) {
        auto* l = new QLabel(tekst, PanStrzalki);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setFont(pogrubiona);
        l->adjustSize();
        l->move(x, 8);
        return l;
    };
    auto strzalka = [this](const char* nazwa, const QString& tekst, const QString& podpowiedz, int x,
                           std::function<void()> klik, QStyle::StandardPixmap obrazek) {
        QToolButton* b = Przycisk(nazwa, tekst, klik, PanStrzalki);
        b->setIcon(style()->standardIcon(obrazek));
        b->setToolTip(podpowiedz);
        b->move(x, 4);
        return b;
    };
    LblSkrotStrzalek = etykieta("LblSkrotStrzalek", QStringLiteral("Ctrl+"), 4);
    // The index is looked up at the moment of the click, as moving or removing filters can change
    // this panel's place in the manager.
    SbWyzej = strzalka("SbWyzej", QStringLiteral("↑"), QStringLiteral("Przesuń filtr w górę"),
                       LblSkrotStrzalek->x() + LblSkrotStrzalek->width() + 4,
                       [this] { FMenedzer.PrzesunFiltr(FMenedzer.PodajIndeksPanelu(this), false); },
                       QStyle::SP_ArrowUp);
    SbNizej =
        strzalka("SbNizej", QStringLiteral("↓"), QStringLiteral("Przesuń filtr w dół"), SbWyzej->x() + SbWyzej->width() + 2,
                 [this] { FMenedzer.PrzesunFiltr(FMenedzer.PodajIndeksPanelu(this), true); },
                 QStyle::SP_ArrowDown);
    LblSkrotUsunFiltr = etykieta("LblSkrotUsunFiltr", QStringLiteral("Ctrl+Del"),
                                  SbNizej->x() + SbNizej->width() + 8);
    SbUsunFiltr = strzalka("SbUsunFiltr", QStringLiteral("✕"), QStringLiteral("Usuń filtr z listy"),
                           LblSkrotUsunFiltr->x() + LblSkrotUsunFiltr->width() + 4,
                           [this] { FMenedzer.UsunFiltr(FMenedzer.PodajIndeksPanelu(this)); },
                           QStyle::SP_TrashIcon);
    // The labels' bold texts and the buttons' own sizes decide the panel, so that no caption or button is cut.
    int dol = 0;
    // bottom() is the last row inside the widget, hence the + 1: a button at y 4 with height 23
    // has bottom 26 and gives dol 27, so the panel becomes 28 high.
    for (const QWidget* w : PanStrzalki->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        dol = std::max(dol, w->geometry().bottom() + 1);
    PanStrzalki->resize(SbUsunFiltr->x() + SbUsunFiltr->width() + 4, dol + 1);
    CbSkrot->setGeometry(PanStrzalki->width() + 2, 4, 140, 24);
    PanDodatki->resize(CbSkrot->x() + CbSkrot->width() + 4, PanDodatki->height());
}

TFmQORWykLadWTleFiltr::~TFmQORWykLadWTleFiltr() = default;

// The click handler keeps its own copy of klik, since the caller's function object may be gone by
// the time of a click. Buttons grow with their text but start no smaller than 24 by 23.
QToolButton* TFmQORWykLadWTleFiltr::Przycisk(const char* nazwa, const QString& tekst,
                                             const std::function<void()>& klik, QWidget* rodzic)
{
    auto* b = new QToolButton(rodzic ? rodzic : this);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(tekst);
    b->resize(b->sizeHint().expandedTo(QSize(24, 23)));
    b->setProperty("Tag", 12);
    connect(b, &QToolButton::clicked, this, [this, klik] {
        // An exception must not pass out of a slot into Qt's event loop, so it ends here as an
        // error message.
        try {
            klik();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    return b;
}

// At an unscaled height of 56, the 24-high combo at y 16 sits midway. Only fixed values are set,
// so a repeated call does not shift anything further.
void TFmQORWykLadWTleFiltr::UstawDwaWiersze()
{
    resize(width(), TQORBazaDanych::SkalujOdleglosc(56));
    PanDodatki->resize(PanDodatki->width(), 54);
    CbSkrot->move(CbSkrot->x(), 16);
    PanStrzalki->move(0, 12);
}

// The button ends at the right edge d + w and the field stops 1 pixel before it: with d 100, w 300
// and a button 24 wide, the field is 275 wide and the button starts at 376. The lower bound of 1
// keeps a narrow panel from giving a zero or negative width.
void TFmQORWykLadWTleFiltr::UlozKolumny(QLabel* etykieta, QWidget* kolumny, QToolButton* wybor, int d, int w)
{
    kolumny->setGeometry(d, kolumny->y(), std::max(w - wybor->width() - 1, 1), kolumny->height());
    wybor->move(d + w - wybor->width(), wybor->y());
    etykieta->move(TQORBazaDanych::SkalujOdleglosc(16), etykieta->y());
}

int TFmQORWykLadWTleFiltr::PodajSzerokoscOpisu()
{
    LblOpis->adjustSize();
    return TQORBazaDanych::SkalujOdleglosc(16) + LblOpis->width() + TQORBazaDanych::SkalujOdleglosc(8);
}

// Item 0 has no code, so item n belongs to FSkroty[n - 1]. A text that yields no code is left out
// of both lists; adding it to one alone would shift the shortcuts after it.
void TFmQORWykLadWTleFiltr::WypelnijSkroty(const QStringList& teksty)
{
    FSkroty.clear();
    CbSkrot->clear();
    CbSkrot->addItem(QStringLiteral("<nie wybrano>"));
    for (const QString& t : teksty)
        if (const quint16 kod = TQORWykLadWTle_Filtr::TekstNaSkrot(t)) {
            FSkroty.append(kod);
            CbSkrot->addItem(t);
        }
}

void TFmQORWykLadWTleFiltr::PokazOpis()
{
    QString tekst;
    FFiltr.PodajEtykiete(0, tekst);
    LblOpis->setText(tekst);
    LblOpis->adjustSize();
}

// The widths are unused here, as the base has no value controls. The extras stick to the right
// edge and leave the bottom 2 pixels to the separator.
void TFmQORWykLadWTleFiltr::UlozKontrolki(int, int)
{
    LblOpis->move(TQORBazaDanych::SkalujOdleglosc(16), LblOpis->y());
    BvSep->setGeometry(0, height() - 2, width(), 2);
    PanDodatki->setGeometry(width() - PanDodatki->width(), 0, PanDodatki->width(), height() - 2);
}

void TFmQORWykLadWTleFiltr::UstawFokus(bool, bool, int) {}

bool TFmQORWykLadWTleFiltr::CzyMaFokus()
{
    return false;
}

quint16 TFmQORWykLadWTleFiltr::SkrotPozycji(int pozycja) const
{
    return pozycja >= 1 && pozycja <= FSkroty.size() ? FSkroty.at(pozycja - 1) : 0;
}

// The inverse of SkrotPozycji: 0 or a code that the combo does not offer falls back to item 0.
int TFmQORWykLadWTleFiltr::PozycjaSkrotu(quint16 skrot) const
{
    const int i = FSkroty.indexOf(skrot);
    return skrot != 0 && i >= 0 ? i + 1 : 0;
}

bool TFmQORWykLadWTleFiltr::SprawdzSkrot(quint16 skrot, int pole, bool zKomunikatem)
{
    if (skrot == 0)
        return false;
    const TQORWykLadWTle_ListaFiltrow& filtry = FMenedzer.PodajFiltryRobocze();
    bool zajety = false;
    for (int i = 0; i < filtry.PodajLiczbe() && !zajety; ++i) {
        const TQORWykLadWTle_Filtr* f = filtry.Podaj(i);
        // The field being set may keep its own shortcut.
        zajety = f->CzyMaSkrot(skrot, f == &FFiltr ? pole : -1);
    }
    if (zajety && zKomunikatem)
        TxTools::MsgBox(QStringLiteral("Wybrany skrót jest już wykorzystany na liście filtrów tego wykazu"),
                        QStringLiteral("Skrót wykorzystany"), TxTools::mbIconInformation);
    return zajety;
}

void TFmQORWykLadWTleFiltr::PrzyjmijSkrot(QComboBox* combo, int pole)
{
    // Clearing needs no check for clashes. A taken shortcut leaves the filter with its old one,
    // and an index of -1, no selection, changes nothing.
    const int pozycja = combo->currentIndex();
    if (pozycja == 0) {
        FFiltr.UstawSkrot(pole, 0);
    } else if (pozycja > 0) {
        const quint16 kod = SkrotPozycji(pozycja);
        if (!SprawdzSkrot(kod, pole, true))
            FFiltr.UstawSkrot(pole, kod);
    }
}

void TFmQORWykLadWTleFiltr::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbSkrot)
        PrzyjmijSkrot(CbSkrot, 0);
    TFmQORWDBase::AkceptujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltr::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbSkrot)
        CbSkrot->setCurrentIndex(PozycjaSkrotu(FFiltr.PodajSkrot(0)));
    TFmQORWDBase::DostosujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltr::mousePressEvent(QMouseEvent* zdarzenie)
{
    TFmQORWDBase::mousePressEvent(zdarzenie);
    // A click on the panel's own surface brings the focus in, but does not move it when a control
    // here already has it.
    if (!CzyMaFokus())
        UstawFokus(true, false, 0);
}
