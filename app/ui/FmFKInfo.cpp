/*
 * Builds and runs the modal information window. The constructor puts the labels at fixed places,
 * Wypelnij fills in the caller's texts and font sizes, and UlozEtykiety then widens the labels and
 * pushes them down until each text fits. Leaving the window and opening the web page are both
 * actions of status-bar buttons: Enter and a click on the address look a button up by name and
 * press it, and ObsluzPrzycisk holds what the two buttons do.
 */
#include "app/ui/FmFKInfo.h"

#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmFKInfo_detail
{

// The label belongs to `rodzic` through Qt's parent ownership, so it needs no delete. The font
// height is in pixels here, while Wypelnij later sets the two program lines in points.
QLabel* Etykieta(QWidget* rodzic, const QString& nazwa, const QString& tekst, int wysokoscCzcionki,
                 const QRect& miejsce)
{
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setObjectName(nazwa);
    QFont czcionka(u"Arial"_s);
    czcionka.setBold(true);
    czcionka.setPixelSize(wysokoscCzcionki);
    etykieta->setFont(czcionka);
    etykieta->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    etykieta->setGeometry(miejsce);
    return etykieta;
}

} // namespace FmFKInfo_detail

using namespace FmFKInfo_detail;

TFmFKInfo::TFmFKInfo(QWidget* owner) : TFmAWDDlgBase(owner)
{
    setObjectName(u"FmFKInfo"_s);
    setWindowTitle(u"Informacja o programie"_s);
    UstawRamkeStala();

    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(4, 4, 4, 4);
    PanInfo = new QFrame(PodajObszar());
    PanInfo->setObjectName(u"PanInfo"_s);
    PanInfo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanInfo->setLineWidth(2);
    PanInfo->setFixedSize(449, 196);
    uklad->addWidget(PanInfo);

    ProgramIcon = new QLabel(PanInfo);
    ProgramIcon->setObjectName(u"ProgramIcon"_s);
    ProgramIcon->setGeometry(8, 8, 185, 108);
    ProgramIcon->setFrameStyle(QFrame::Box | QFrame::Sunken);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setText(u"Trelvo"_s);

    // The right-hand column clears the icon, which ends at 8 + 185 = 193, and itself ends at 200 +
    // 241 = 441, inside the 449-pixel panel.
    const int x = 200;
    const int w = 241;
    LblGrupaProgramow =
        Etykieta(PanInfo, u"LblGrupaProgramow"_s, u"program z serii Qorvana 7"_s, 13, {x, 10, w, 18});
    // This line, the next one and the version stay empty until Wypelnij supplies their texts.
    LblProgram1 = Etykieta(PanInfo, u"LblProgram1"_s, {}, 16, {x, 32, w, 24});
    LblProgram2 = Etykieta(PanInfo, u"LblProgram2"_s, {}, 16, {x, 58, w, 24});
    LblWersja = Etykieta(PanInfo, u"LblWersja"_s, {}, 13, {x, 88, w, 18});
    LblFirma = Etykieta(PanInfo, u"LblFirma"_s, u"Zespół projektu Trelvo"_s, 13, {4, 124, 441, 17});
    LblAdres =
        Etykieta(PanInfo, u"LblAdres"_s, u"Program rozwijany jako projekt otwarty"_s, 13, {4, 141, 441, 17});
    LblTel = Etykieta(PanInfo, u"LblTel"_s, u"Kontakt: przez stronę projektu"_s, 13, {4, 158, 441, 17});
    LblWWW = Etykieta(PanInfo, u"LblWWW"_s, u"www.trelvo.example"_s, 13, {4, 175, 441, 17});
    QFont podkreslona = LblWWW->font();
    podkreslona.setUnderline(true);
    LblWWW->setFont(podkreslona);
    LblWWW->setStyleSheet(u"color: navy;"_s);
    LblWWW->setCursor(Qt::PointingHandCursor);
    // A QLabel has no signal for a plain click, so eventFilter catches the mouse release over the
    // address.
    LblWWW->installEventFilter(this);

    // The key sequence covers Escape only; Enter reaches this button through ObsluzEnter, which is
    // why the shortcut text is set separately to name both.
    TMStatusButton* ok = StatBar->AddButton(u"OK"_s, u"Powrót do programu"_s, QKeySequence(Qt::Key_Escape));
    ok->SetShortCutText(u"Esc, Enter"_s);
    StatBar->AddButton(u"WWW"_s, u"Odwiedź stronę programu"_s, QKeySequence(Qt::Key_F3));
    TQORBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
    // Comes last, so that the size hints are taken with the fonts the labels have by now.
    UlozEtykiety();
}

// Lays out the column beside the icon first, then the full-width lines below whichever of the two
// ends lower. Places and sizes only grow: a repeated call with the same texts changes nothing, and
// a shorter text does not shrink a label back.
void TFmFKInfo::UlozEtykiety()
{
    // Returns the line's bottom, under which the next one starts.
    const auto uloz = [](QLabel* etykieta, int gora) {
        const QSize potrzeba = etykieta->sizeHint();
        etykieta->setGeometry(etykieta->x(), std::max(etykieta->y(), gora),
                              std::max(etykieta->width(), potrzeba.width()),
                              std::max(etykieta->height(), potrzeba.height()));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. If LblProgram1 at
        // 32 needs a height of 30, this gives 62, and LblProgram2 moves from 58 to 62.
        return etykieta->geometry().bottom() + 1;
    };
    int dol = 0;
    for (QLabel* etykieta : {LblGrupaProgramow, LblProgram1, LblProgram2, LblWersja})
        dol = uloz(etykieta, dol);
    // The icon ends at 8 + 108 = 116, so while the upper labels keep their laid-out sizes LblFirma
    // stays at its own 124.
    dol = std::max(dol, ProgramIcon->geometry().bottom() + 1);
    for (QLabel* etykieta : {LblFirma, LblAdres, LblTel, LblWWW})
        dol = uloz(etykieta, dol);
    // Starts as a null rectangle, which a union ignores, so the result bounds the children alone.
    QRect zajete;
    for (const QWidget* w : PanInfo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        zajete |= w->geometry();
    // The panel's margin beyond its last line, as it was laid out.
    constexpr int Margines = 4;
    // At the laid-out places the last line ends at 175 + 17 = 192 and the widest at 4 + 441 = 445,
    // so the margin gives exactly the minimum of 449 by 196.
    PanInfo->setFixedSize(std::max(449, zajete.right() + 1 + Margines),
                          std::max(196, zajete.bottom() + 1 + Margines));
    adjustSize();
}

// The shifts are added to where the labels stand at the time, so a second call on the same window
// would move them further. Both sizes must be above zero, as QFont requires.
void TFmFKInfo::Wypelnij(const QString& linia1, const QString& linia2, const QString& wersja, int rozmiar1,
                         int rozmiar2)
{
    QFont czcionka = LblProgram1->font();
    czcionka.setPointSize(rozmiar1);
    LblProgram1->setFont(czcionka);
    // The second line carries the first one's shift as well as its own. Sizes 10 and 9 move the
    // first line by 2 and the second by 2 + 3 = 5; sizes 14 and 10 leave the first in place and
    // move the second by 2.
    int przesuniecie = 12 - rozmiar1;
    if (przesuniecie > 0) {
        LblProgram1->move(LblProgram1->x(), LblProgram1->y() + przesuniecie);
        przesuniecie += 12 - rozmiar2;
    } else {
        przesuniecie = 12 - rozmiar2;
    }
    if (przesuniecie > 0)
        LblProgram2->move(LblProgram2->x(), LblProgram2->y() + przesuniecie);
    czcionka = LblProgram2->font();
    czcionka.setPointSize(rozmiar2);
    LblProgram2->setFont(czcionka);

    LblProgram1->setText(linia1);
    LblProgram2->setText(linia2);
    LblWersja->setText(u"wersja "_s + wersja);
    // The texts and fonts are final only here, so the labels are measured again.
    UlozEtykiety();
    DostosujWszystkieKontrolki();
}

// Plain Enter presses OK whichever control has the focus, while Ctrl+Enter keeps the base's
// handling. In both cases `przejdzDalej` ends as false, whatever the base has put there.
void TFmFKInfo::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (ctrl) {
        TFmAWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
    } else if (TMStatusButton* ok = StatBar->FindButton(u"OK"_s)) {
        ok->DoClick();
    }
    przejdzDalej = false;
}

bool TFmFKInfo::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!ogolnieDozwolone)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    // The label's text serves as the target too, with the scheme put in front, so changing the
    // caption also changes where the button leads.
    if (przycisk->HasName(u"WWW"_s)) {
        if (!ogolnieDozwolone)
            return false;
        // A failure of the system to open the address is not the operator's concern.
        QDesktopServices::openUrl(QUrl(u"http://"_s + LblWWW->text()));
        return true;
    }
    return TFmAWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Presses the button instead of opening the address here, so the address is opened in one place
// only.
void TFmFKInfo::LblWWWClick()
{
    if (TMStatusButton* www = StatBar->FindButton(u"WWW"_s))
        www->DoClick();
}

// The handled release is consumed; other events go on to the base. LblWWW starts as null, so an
// event filtered before the label exists does not match.
bool TFmFKInfo::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == LblWWW && zdarzenie->type() == QEvent::MouseButtonRelease) {
        LblWWWClick();
        return true;
    }
    return TFmAWDDlgBase::eventFilter(obiekt, zdarzenie);
}

void PokazInformacjeOProgramie(const QString& linia1, const QString& linia2, const QString& wersja,
                               int rozmiar1, int rozmiar2)
{
    TFmFKInfo okno;
    okno.Wypelnij(linia1, linia2, wersja, rozmiar1, rozmiar2);
    okno.ShowModal();
}
