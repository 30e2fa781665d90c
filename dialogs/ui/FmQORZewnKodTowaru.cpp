/*
 * Runs a modal window that takes one goods code from the keyboard or from a barcode reader polled
 * on a timer. PodajKod builds the window, seeds the field, shows it and copies the text back only
 * on modal result 1. Enter and the timer both click the OK button, and ObsluzPrzycisk is where the
 * result gets set, so the test for an empty code covers typed and scanned codes alike. Zarejestruj
 * hands PodajKod to the goods card helpers as a function pointer.
 */
#include "dialogs/ui/FmQORZewnKodTowaru.h"

#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstKodu(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorZwKT_001"_s, QString::fromLatin1(id),
                                QString::fromUtf8(domyslny));
}
} // namespace

TFmQORZewnKodTowaru::TFmQORZewnKodTowaru(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORZewnKodTowaru"_s);
    setWindowTitle(TekstKodu("Caption", "Podaj kod towaru"));
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(8, 8, 8, 8);
    LblKodTowaru = new QLabel(TekstKodu("LblKodToCaption", "Kod towaru:"), PodajObszar());
    LblKodTowaru->setObjectName(u"LblKodTowaru"_s);
    EdKodTowaru = new QLineEdit(PodajObszar());
    EdKodTowaru->setObjectName(u"EdKodTowaru"_s);
    EdKodTowaru->setMinimumWidth(190);
    LblKodTowaru->setBuddy(EdKodTowaru);
    uklad->addWidget(LblKodTowaru, 0, 0);
    uklad->addWidget(EdKodTowaru, 0, 1);
    uklad->setColumnStretch(1, 1);
    TimerCzytnika = new QTimer(this);
    TimerCzytnika->setObjectName(u"TimerCzytnika"_s);
    TimerCzytnika->setInterval(300);
    connect(TimerCzytnika, &QTimer::timeout, this, [this] {
        // An exception must not escape into the Qt event loop that calls this slot, so a reader
        // error is shown here instead.
        try {
            TimerCzytnikaTimer();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    StatBar->AddButton(u"OK"_s, TekstKodu("StatBarButtonsOKText", "OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstKodu("StatBarButtonsAnulujText", "Anuluj"),
                       QKeySequence(Qt::Key_Escape));
    // At least 337 pixels wide, and wider when a longer translation needs it.
    resize(std::max(337, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

void TFmQORZewnKodTowaru::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    // Polling is tied to visibility: showing the window starts it and hiding it stops it.
    TimerCzytnika->start();
}

void TFmQORZewnKodTowaru::hideEvent(QHideEvent* zdarzenie)
{
    TimerCzytnika->stop();
    TFmQORWDDlgBase::hideEvent(zdarzenie);
}

void TFmQORZewnKodTowaru::TimerCzytnikaTimer()
{
    // A tick is ignored once a result is set or while another window is active, so a scan meant
    // for that window is not taken here.
    if (PodajWynikModalny() != 0 || QApplication::activeWindow() != this)
        return;
    const auto& czytnik = TUslugiKartyTowaru::Biezace().PodajKodDlaOknaWTimerze;
    QString kod;
    // The reader function may be unset, and false from it means no code this time; both leave the
    // typed text untouched.
    if (!czytnik || !czytnik(this, kod))
        return;
    PokazKontrolke(EdKodTowaru);
    EdKodTowaru->setText(kod.trimmed());
    EdKodTowaru->selectAll();
    // Going through the button rather than setting the result keeps the empty test: a scan of
    // blanks only, trimmed to nothing, is refused like an empty field.
    StatBar->ButtonByName(u"OK"_s).DoClick();
}

void TFmQORZewnKodTowaru::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == EdKodTowaru && !ctrl) {
        przejdzDalej = false;
        // Enter on a blank field is swallowed: no message, no closing, and the focus stays.
        if (!EdKodTowaru->text().trimmed().isEmpty())
            StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORZewnKodTowaru::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s) || przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        // Result 2 cancels and 1 confirms; after the message about an empty field the result stays
        // 0, so the window remains open.
        if (przycisk->HasName(u"Anuluj"_s))
            UstawWynikModalny(2);
        else if (EdKodTowaru->text().isEmpty())
            TxTools::MsgBox(TekstKodu("MZeObsluzPrTxToolsMsgBox", "Kod towaru nie został podany"),
                            TekstKodu("MZeObsluzPrTxToolsMsgBox_00001", "Kod towaru"),
                            TxTools::mbOK | TxTools::mbIconStop);
        else
            UstawWynikModalny(1);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORZewnKodTowaru::PodajKod(QString& kod)
{
    const QString klucz = u"Okna\\ZewnKodTowaru"_s;
    auto okno = std::make_unique<TFmQORZewnKodTowaru>(nullptr);
    okno->WczytajUstawienia(klucz);
    okno->EdKodTowaru->setText(kod);
    // Selected, so that a code typed or scanned on the keyboard replaces the one handed over.
    okno->EdKodTowaru->selectAll();
    const bool ok = okno->ShowModal() == 1;
    if (ok)
        kod = okno->EdKodTowaru->text();
    okno->ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORZewnKodTowaru::Zarejestruj()
{
    TOknaPomocniczeTowaru::UstawWprowadzKodTowaru(&TFmQORZewnKodTowaru::PodajKod);
}
