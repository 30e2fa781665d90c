/*
 * Shows the weight while a scale is being read and closes by itself once the scale reports the
 * weighing as finished. TimerTimer does the reading and keeps the latest state in MasaJest, Masa
 * and Kod; DostosujKontrolke turns it into text, and Zwaz returns it to the caller after the
 * window closes. Zwaz also ends the weighing on the scale, whether the dialog succeeded, was
 * cancelled or threw.
 */
#include "dialogs/ui/FmQORZwaz.h"

#include "framework/Liczby.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstWagi(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorZwaz"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}
} // namespace

TFmQORZwaz::TFmQORZwaz(QWidget* owner, TFmQORKodTowaru::TWaga& waga) : TFmQORWDDlgBase(owner), Waga(waga)
{
    setObjectName(u"FmQORZwaz"_s);
    setWindowTitle(TekstWagi("Caption", "Komunikacja z wagą"));
    auto* uklad = new QHBoxLayout(PodajObszar());
    uklad->setContentsMargins(8, 4, 10, 4);
    QFont czcionka(u"Arial"_s);
    czcionka.setBold(true);
    czcionka.setPixelSize(16);
    LblMasa = new QLabel(TekstWagi("LblMasaCaption", "Wynik ważenia:"), PodajObszar());
    LblMasa->setObjectName(u"LblMasa"_s);
    LblMasa->setFont(czcionka);
    LblMasa->setStyleSheet(u"color: navy;"_s);
    PanMasa = new QLabel(PodajObszar());
    PanMasa->setObjectName(u"PanMasa"_s);
    PanMasa->setFont(czcionka);
    PanMasa->setStyleSheet(u"color: navy;"_s);
    PanMasa->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanMasa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanMasa->setMinimumSize(121, 29);
    uklad->addWidget(LblMasa);
    uklad->addWidget(PanMasa, 1);
    Timer = new QTimer(this);
    Timer->setObjectName(u"Timer"_s);
    Timer->setInterval(200);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    StatBar->AddButton(u"Anuluj"_s, TekstWagi("StatBarButtons1Text_00005", "Rezygnacja"),
                       QKeySequence(Qt::Key_Escape));
    resize(std::max(267, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

void TFmQORZwaz::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    // Only the first show starts the timer. After that TimerTimer stops and restarts it itself,
    // and a later show must not revive it once a result is set.
    if (PierwszePokazanie) {
        PierwszePokazanie = false;
        Timer->start();
    }
}

void TFmQORZwaz::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == PanMasa) {
        // No reading leaves the panel blank, which tells it apart from a reading of zero.
        PanMasa->setText(MasaJest ? FormatujIlosc(3, true, Currency::FromDouble(Masa)) : QString());
        ++FOdswiezenia;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORZwaz::TimerTimer()
{
    // Stopped for the length of the reading, so a slow scale cannot cause overlapping ticks. Each
    // path that goes on weighing must start it again; those that set a result leave it stopped.
    Timer->stop();
    bool jest = false;
    bool zakonczone = false;
    double masa = 0;
    QString kod;
    try {
        jest = Waga.OdczytajWage(zakonczone, masa, kod);
    } catch (const std::exception& blad) {
        EMException::ShowExceptionNow(blad);
        // A failed reading closes the window as a cancel, after the error has been shown.
        UstawWynikModalny(2);
        return;
    }
    if (!jest) {
        Masa = 0;
        Kod.clear();
        // The controls are refreshed only when a weight was on display, not on each empty poll.
        if (MasaJest) {
            MasaJest = false;
            DostosujWszystkieKontrolki();
        }
        Timer->start();
        return;
    }
    // A change that does not show at three decimals repaints nothing.
    if (!zakonczone && MasaJest && std::round((masa - Masa) * 1000) == 0) {
        // Masa still holds the value last shown, so slow drift adds up instead of being lost: with
        // 1.2500 stored, 1.2503 differs by 0.3 thousandths and is skipped, while 1.2506 differs by
        // 0.6, rounds to 1 and is shown.
        Timer->start();
        return;
    }
    MasaJest = true;
    Masa = masa;
    // A code counts only with the final reading; until then it stays empty.
    Kod = zakonczone ? kod : QString();
    DostosujWszystkieKontrolki();
    if (zakonczone) {
        // Setting the text merely schedules painting; repaint draws the final weight at once,
        // before the result closes the window.
        PanMasa->repaint();
        UstawWynikModalny(1);
        return;
    }
    Timer->start();
}

bool TFmQORZwaz::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORZwaz::Zwaz(TFmQORKodTowaru::TWaga& waga, double& masa, QString& kod)
{
    // Cleared first, so a cancelled weighing returns zero and an empty code, not the caller's old
    // values.
    masa = 0;
    kod.clear();
    const QString klucz = u"Okna\\Wazenie"_s;
    bool wynik = false;
    try {
        auto okno = std::make_unique<TFmQORZwaz>(nullptr, waga);
        okno->WczytajUstawienia(klucz);
        okno->DostosujWszystkieKontrolki();
        const bool ok = okno->ShowModal() == 1;
        okno->ZapiszUstawienia(klucz);
        // A finished weighing with a zero or negative mass also counts as no result.
        if (ok && okno->MasaJest && okno->Masa > 0) {
            masa = okno->Masa;
            kod = okno->Kod;
            wynik = true;
        }
    } catch (...) {
        // The weighing ends on the scale however the dialog ends; the first error is the one reported.
        try {
            waga.ZakonczWazenie();
        } catch (const std::exception&) {
        }
        // The inner handler has ended by now, so this rethrows the dialog's error and not one from
        // ZakonczWazenie.
        throw;
    }
    // Kept outside the try block: an error here goes straight to the caller and does not end the
    // weighing a second time.
    waga.ZakonczWazenie();
    return wynik;
}

void TFmQORZwaz::Zarejestruj()
{
    TFmQORKodTowaru::UstawZwazTowar(&TFmQORZwaz::Zwaz);
}
