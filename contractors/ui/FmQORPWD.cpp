/*
 * Asks for a password in two hidden fields and hands it to the caller only when both texts are
 * equal. Each keystroke refreshes the button state, where CzyZgodne decides whether OK is enabled,
 * and the OK handler compares the fields again before closing. Pokaz runs the whole exchange on a
 * local dialog and writes to the caller's string only after OK.
 */
#include "contractors/ui/FmQORPWD.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace FmQORPWD_detail
{

const QString Sekcja = u"QorWyDok_FQorPWD"_s;

// Both fields are built here so that they share the same length limit and the same restrictions.
// With different limits one field could cut a long text that the other keeps, and the two would
// never match.
QLineEdit* PoleHasla(QWidget* rodzic, const QString& nazwa)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(nazwa);
    pole->setEchoMode(QLineEdit::Password);
    pole->setMaxLength(TFmQORPWD::MaksDlugosc);
    // A password must not leave the field through the clipboard or an input method's memory.
    pole->setAttribute(Qt::WA_InputMethodEnabled, false);
    pole->setContextMenuPolicy(Qt::NoContextMenu);
    return pole;
}

} // namespace FmQORPWD_detail

namespace fpw = FmQORPWD_detail;

TFmQORPWD::TFmQORPWD(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORPWD"_s);
    setWindowTitle(TMLgTools::GetString(fpw::Sekcja, u"Caption"_s, u"Podaj hasło konta FTP"_s));
    UstawRamkeStala();
    auto* uklad = new QGridLayout(PodajObszar());
    Image = new QLabel(PodajObszar());
    Image->setObjectName(u"Image"_s);
    Image->setFixedSize(32, 32);
    Image->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    LblHaslo1 = new QLabel(TMLgTools::GetString(fpw::Sekcja, u"LblHasloCaption"_s, u"Początkowe hasło:"_s),
                           PodajObszar());
    LblHaslo1->setObjectName(u"LblHaslo1"_s);
    EdHaslo1 = fpw::PoleHasla(PodajObszar(), u"EdHaslo1"_s);
    LblHaslo2 = new QLabel(TMLgTools::GetString(fpw::Sekcja, u"LblHasloCaption_00001"_s, u"Powtórz hasło:"_s),
                           PodajObszar());
    LblHaslo2->setObjectName(u"LblHaslo2"_s);
    EdHaslo2 = fpw::PoleHasla(PodajObszar(), u"EdHaslo2"_s);
    LblHaslo1->setBuddy(EdHaslo1);
    LblHaslo2->setBuddy(EdHaslo2);
    uklad->addWidget(Image, 0, 0, 2, 1, Qt::AlignTop);
    uklad->addWidget(LblHaslo1, 0, 1);
    uklad->addWidget(EdHaslo1, 0, 2);
    uklad->addWidget(LblHaslo2, 1, 1);
    uklad->addWidget(EdHaslo2, 1, 2);
    uklad->setColumnStretch(2, 1);
    EdHaslo1->setMinimumWidth(180);
    // The buttons follow every keystroke, so OK lights up as soon as the second text matches.
    for (QLineEdit* pole : {EdHaslo1, EdHaslo2})
        connect(pole, &QLineEdit::textChanged, this, [this] { UstawStanKontrolek(); });
    PowiazZmiane(EdHaslo1);
    PowiazZmiane(EdHaslo2);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Pozostaw dotychczasowe"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fpw::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
    // The widest key text OK shows, so that the fixed window has room for it.
    StatBar->ButtonByName(u"OK"_s).SetShortCutText(u"F2, Enter"_s);
    // The size is taken last, when the fields, buttons and the longest OK key text are in place.
    // The width is at least 307: a hint of 280 gives 307, a hint of 340 stays 340.
    resize(qMax(sizeHint().width(), 307), sizeHint().height());
}

// The comparison is exact, including case and spaces. Two empty fields are equal as well, so OK is
// available at once and can return an empty password.
bool TFmQORPWD::CzyZgodne() const
{
    return EdHaslo1->text() == EdHaslo2->text();
}

bool TFmQORPWD::Pokaz(QString& haslo)
{
    TFmQORPWD okno(nullptr);
    const QString klucz = u"Okna\\FTP_PWD"_s;
    okno.WczytajUstawienia(klucz);
    // Clearing comes after the settings are loaded, so the fields start empty whatever the loading
    // did to them.
    okno.EdHaslo1->clear();
    okno.EdHaslo2->clear();
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    if (wynik != 1)
        return false;
    haslo = okno.EdHaslo1->text();
    return true;
}

// Enter in the second field works as OK, and with Ctrl held it is swallowed without effect. In the
// first field the base class decides what Enter does.
void TFmQORPWD::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == EdHaslo2) {
        przejdzDalej = false;
        if (!ctrl)
            StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORPWD::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TMStatusButton& ok = bar->ButtonByName(u"OK"_s);
    ok.SetEnabled(CzyZgodne());
    // The button names Enter only while the second field is active, the one place where
    // ObsluzEnter turns Enter into OK.
    ok.SetShortCutText(PodajAktywnaKontrolke() == EdHaslo2 ? u"F2, Enter"_s : QString());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// OK on unequal texts refreshes the buttons and leaves the dialog open, yet returns true because
// the press has been dealt with. False for OK means that the action was not allowed.
bool TFmQORPWD::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        // Controls are accepted before the comparison, so the decision rests on their final
        // contents.
        AkceptujWszystkieKontrolki();
        if (!CzyZgodne())
            UstawStanKontrolek();
        else
            UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s))
        return *ObsluzOKIAnuluj(przycisk, akcjaDozwolona);
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
