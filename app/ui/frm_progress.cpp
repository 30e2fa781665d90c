#include "app/ui/frm_progress.h"

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"
#include "app/ui/LProgressView.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The window as it was laid out: its least size.
constexpr int Szerokosc = 345;
constexpr int Wysokosc = 340;
} // namespace

Tfrm_progress::Tfrm_progress(QWidget* owner) : QDialog(owner)
{
    setObjectName(u"frm_progress"_s);
    setWindowTitle(u"Postęp aktualizacji"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(Szerokosc, Wysokosc);

    // The band above the list is 41 pixels high, or as high as two lines of the window's font need.
    constexpr int Pasek = 41;
    constexpr int Margines = 4;
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(8, Margines, 8, 8);
    LbOczekiwanie = new QLabel(this);
    LbOczekiwanie->setObjectName(u"LbOczekiwanie"_s);
    LbOczekiwanie->setWordWrap(true);
    LbOczekiwanie->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FWysokoscPaska = std::max(Pasek - Margines - uklad->spacing(), 2 * fontMetrics().lineSpacing());
    LbOczekiwanie->setMinimumHeight(FWysokoscPaska);
    uklad->addWidget(LbOczekiwanie);
    tlp = new TLProgressView(this);
    uklad->addWidget(tlp, 1);
    auto* dol = new QHBoxLayout;
    button = new QPushButton(u"Przerwij"_s, this);
    button->setObjectName(u"button"_s);
    button->setFixedSize(75, 26);
    button->setAutoDefault(false);
    dol->addStretch();
    dol->addWidget(button);
    dol->addStretch();
    uklad->addLayout(dol);

    timer = new QTimer(this);
    timer->setObjectName(u"timer"_s);
    timer->setInterval(200);
    connect(timer, &QTimer::timeout, this, [this] { timerTimer(); });
    connect(button, &QPushButton::clicked, this, [this] { buttonClick(); });
}

void Tfrm_progress::Pokaz(TQorAktual& praca, const QString& tytul, bool trybWsadowy)
{
    setWindowTitle(tytul);
    FPraca = &praca;
    FTrybWsadowy = trybWsadowy;
    if (trybWsadowy) {
        // Batch mode shows nothing, so the wait needs no window: the base's event loop until the thread ends.
        TObslugaCicha czekanie;
        czekanie.Czekaj(praca, tytul);
    } else {
        exec();
    }
    timer->stop();
    FPraca = nullptr;
}

void Tfrm_progress::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    FormShow();
}

void Tfrm_progress::FormShow()
{
    LbOczekiwanie->clear();
    LbOczekiwanie->setMinimumHeight(FWysokoscPaska);
    timer->start();
    button->setText(u"Przerwij"_s);
    button->setEnabled(true);
    DopasujSzerokosc();
}

void Tfrm_progress::timerTimer()
{
    if (FPraca == nullptr)
        return;
    const int stan = FPraca->PodajStan();
    if (stan == TQorAktual::StanKoniec) {
        timer->stop();
        button->setText(u"Zamknij"_s);
        button->setEnabled(true);
    }
    // The operator declined the stop: the run goes on and may be stopped again.
    if (stan == TQorAktual::StanPraca && !button->isEnabled()) {
        button->setText(u"Przerwij"_s);
        button->setEnabled(true);
    }
    const QString oczekiwanie = stan == TQorAktual::StanKoniec ? QString() : FPraca->PodajOczekiwanie();
    if (oczekiwanie != LbOczekiwanie->text()) {
        LbOczekiwanie->setText(oczekiwanie);
        // The database's folder may take a line more: the band grows over the list for as long as it needs.
        LbOczekiwanie->setMinimumHeight(
            std::max(FWysokoscPaska, LbOczekiwanie->heightForWidth(LbOczekiwanie->width())));
        layout()->activate();
    }
    PokazKomunikaty();
}

void Tfrm_progress::PokazKomunikaty()
{
    tlp->CheckMessages();
    DopasujSzerokosc();
}

void Tfrm_progress::DopasujSzerokosc()
{
    const QMargins marginesy = layout()->contentsMargins();
    int szerokosc = std::max(Szerokosc, marginesy.left() + tlp->PodajSzerokosc() + marginesy.right());
    const QRect ekran = screen()->availableGeometry();
    const int ramka = frameGeometry().width() - width();
    szerokosc = std::min(szerokosc, ekran.width() - ramka);
    if (szerokosc == width())
        return;
    // A shown window keeps its centre, and stays on the screen.
    QRect miejsce = frameGeometry();
    miejsce.adjust(-(szerokosc - width()) / 2, 0, 0, 0);
    miejsce.setWidth(szerokosc + ramka);
    miejsce.moveLeft(std::clamp(miejsce.left(), ekran.left(), ekran.right() + 1 - miejsce.width()));
    setFixedWidth(szerokosc);
    if (isVisible())
        move(miejsce.topLeft());
}

void Tfrm_progress::buttonClick()
{
    if (FPraca == nullptr)
        return;
    if (FPraca->ZadajPrzerwania()) {
        button->setText(u"Czekaj"_s);
        button->setEnabled(false);
    }
    if (FPraca->PodajStan() == TQorAktual::StanKoniec)
        close();
}

bool Tfrm_progress::FormCloseQuery()
{
    return FPraca == nullptr || FPraca->PodajStan() == TQorAktual::StanKoniec;
}

void Tfrm_progress::closeEvent(QCloseEvent* zdarzenie)
{
    if (!FormCloseQuery()) {
        zdarzenie->ignore();
        return;
    }
    // The last lines may have come after the last tick.
    PokazKomunikaty();
    QDialog::closeEvent(zdarzenie);
}

void Tfrm_progress::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}
