/*
 * Builds and runs the common dialog of a group change over a change object owned by the caller.
 * Pokaz fills the counts, shows the window modally and turns the modal result into a bool: 1 is
 * confirmed, anything else is not. While it is open, button presses reach ObsluzPrzycisk, which
 * lets the static ObsluzWykonaj deal with Ok and Anuluj and passes other buttons to the base
 * class. The dialog only gathers consent; it changes no goods itself.
 */
#include "goods/ui/FmQORGrupowaZmianaBase.h"

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/QORGrupowaZmianaTowarow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

using namespace Qt::StringLiterals;

QLineEdit* TFmQORGrupowaZmianaBase::Licznik(QWidget* rodzic, const char* nazwa)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps keyboard movement between controls off a field that cannot be edited; the button
    // colour below makes it look that way too.
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    e->setPalette(p);
    e->setMaximumWidth(90);
    return e;
}

// The change is kept by reference, so it must outlive the dialog. The labels and fields belong to
// the client area, which deletes them with the window.
TFmQORGrupowaZmianaBase::TFmQORGrupowaZmianaBase(QWidget* owner, TQORGrupowaZmianaTowarow& zmiana,
                                                 const QString& bezBlokady, const QString& przyciskOk,
                                                 const QString& tekstAnuluj)
    : TFmQORWDDlgBase(owner), Zmiana(zmiana), FPrzyciskOk(przyciskOk)
{
    setWindowTitle(zmiana.Tytul);
    QWidget* obszar = PodajObszar();
    FUklad = new QGridLayout(obszar);
    FUklad->setContentsMargins(12, 10, 12, 10);
    FUklad->setHorizontalSpacing(8);
    FUklad->setVerticalSpacing(6);
    LblTowarow = new QLabel(u"Zaznaczono towarów:"_s, obszar);
    LblTowarow->setObjectName(u"LblTowarow"_s);
    MEdTowarow = Licznik(obszar, "MEdTowarow");
    LblBezBlokady = new QLabel(bezBlokady, obszar);
    LblBezBlokady->setObjectName(u"LblBezBlokady"_s);
    MEdBezBlokady = Licznik(obszar, "MEdBezBlokady");
    FUklad->addWidget(LblTowarow, 0, 0);
    FUklad->addWidget(MEdTowarow, 0, 1);
    FUklad->addWidget(LblBezBlokady, 1, 0);
    FUklad->addWidget(MEdBezBlokady, 1, 1);
    // The first argument is the name ObsluzWykonaj tests, not the caption. Cancel thus stays
    // "Anuluj" even when tekstAnuluj shows other words.
    StatBar->AddButton(przyciskOk, u"Wykonaj"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, tekstAnuluj, QKeySequence(Qt::Key_Escape));
}

std::optional<bool> TFmQORGrupowaZmianaBase::ObsluzWykonaj(TFmQORWDDlgBase& okno, TMStatusButton* przycisk,
                                                           bool akcjaDozwolona, TQORBazaDanych& baza,
                                                           const std::function<bool()>& potwierdzone)
{
    const bool ok = przycisk->HasName(u"Ok"_s);
    if (!ok && !przycisk->HasName(u"Anuluj"_s))
        return std::nullopt;
    // A disallowed action answers false for both buttons, before any control is taken or the
    // window closed.
    if (!akcjaDozwolona)
        return false;
    if (!ok) {
        // Cancelling closes with 2 and does not take the controls' values first.
        okno.UstawWynikModalny(2);
        return true;
    }
    // Must come before potwierdzone, which may read the values just taken. If that refuses, true
    // still means the press was handled, but with no modal result set the window stays.
    okno.AkceptujWszystkieKontrolki();
    if (!potwierdzone())
        return true;
    // A refused or failed password raises here: the window's event handling shows it, the dialog stays.
    TDmQORListaTowarow::WeryfikujHasloSerwisowe(baza);
    okno.UstawWynikModalny(1);
    return true;
}

bool TFmQORGrupowaZmianaBase::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                             bool akcjaDozwolona)
{
    if (const std::optional<bool> wynik =
            ObsluzWykonaj(*this, przycisk, akcjaDozwolona, *Zmiana.Wykazy->Baza, [this] {
                // CzyMoznaWykonac runs only after answer 6. The database argument is evaluated at
                // every press, so Wykazy must be valid for other buttons too.
                return TxTools::MsgBox(Zmiana.PodajPytanie(), Zmiana.PodajTytulPytania(), 292) == 6 &&
                       CzyMoznaWykonac();
            }))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORGrupowaZmianaBase::Pokaz(const QString& klucz)
{
    WczytajUstawienia(klucz);
    // Counted at the time of showing, not in the constructor, so changes to the sets in between
    // are seen.
    MEdTowarow->setText(QString::number(Zmiana.Zaznaczone.GetCount()));
    MEdBezBlokady->setText(QString::number(Zmiana.DoZmiany.GetCount()));
    DostosujWszystkieKontrolki();
    const bool ok = ShowModal() == 1;
    // Written after a cancel as well, so the window placement is kept either way.
    ZapiszUstawienia(klucz);
    return ok;
}
