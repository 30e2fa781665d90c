/*
 * Asks for the text by which a list is searched: a name, a PKWiU code, a document number, a NIP or
 * the text of a column named by the caller. RodzajWyszukiwania (0 to 4) selects the wording, the
 * layout and whether a NIP check runs, so it and TekstNaglowka must be set before
 * DostosujFormularz. PokazWyszukiwanieKontekstowe sets them, runs the dialog and copies the result
 * out. Both Enter in the edit and the OK button end in ObsluzPrzycisk, which alone decides whether
 * the window closes.
 */
#include "framework/ui/FmQORFiltrNazwyTowaru.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace FmQORFiltrNazwyTowaru_detail
{
const QString Sekcja = QStringLiteral("QorWyDok_FQorTwF9");

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// Makes one row of the window as a frame with a horizontal layout, so that a whole row can be
// hidden at once. NastepnyOd reads the margin and spacing set here.
QFrame* Wiersz(QWidget* rodzic, const QString& nazwa)
{
    auto* p = new QFrame(rodzic);
    p->setObjectName(nazwa);
    auto* u = new QHBoxLayout(p);
    u->setContentsMargins(8, 6, 8, 6);
    u->setSpacing(6);
    return p;
}

// The control after the label starts at the designed distance from the row's left edge (in pixels at
// 96 dpi), or further out where the font makes the label longer.
void NastepnyOd(QLabel* etykieta, int lewy)
{
    const QLayout* u = etykieta->parentWidget()->layout();
    // What remains of the distance after the row's left margin and the gap is the label's least
    // width: at 96 dpi, 60 less 8 and 6 gives 46. The floor of 0 covers a margin wider than the
    // distance.
    etykieta->setMinimumWidth(
        std::max(0, TQORBazaDanych::SkalujOdleglosc(lewy) - u->contentsMargins().left() - u->spacing()));
}
} // namespace FmQORFiltrNazwyTowaru_detail

TFmQORFiltrNazwyTowaru::TFmQORFiltrNazwyTowaru(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    using namespace FmQORFiltrNazwyTowaru_detail;
    setWindowTitle(Tekst(QStringLiteral("Caption"), QStringLiteral("Wyszukiwanie kontekstowe po nazwie")));
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    PanTekst = Wiersz(PodajObszar(), QStringLiteral("PanTekst"));
    LblFragment = new QLabel(Tekst(QStringLiteral("LblFragmCaption"), QStringLiteral("Tekst w nazwie:")), PanTekst);
    LblFragment->setObjectName(QStringLiteral("LblFragment"));
    EdFragment = new QLineEdit(PanTekst);
    EdFragment->setObjectName(QStringLiteral("EdFragment"));
    EdFragment->setMinimumWidth(260);
    PanTekst->layout()->addWidget(LblFragment);
    PanTekst->layout()->addWidget(EdFragment);
    PanTylkoCyfry = Wiersz(PodajObszar(), QStringLiteral("PanTylkoCyfry"));
    LblTylkoCyfrySkrot = new QLabel(QStringLiteral("F5"), PanTylkoCyfry);
    LblTylkoCyfrySkrot->setObjectName(QStringLiteral("LblTylkoCyfrySkrot"));
    QFont gruba = LblTylkoCyfrySkrot->font();
    gruba.setBold(true);
    LblTylkoCyfrySkrot->setFont(gruba);
    CbTylkoCyfry = new QCheckBox(Tekst(QStringLiteral("CbTylkoCCaption"),
                                       QStringLiteral("Przy wyszukiwaniu uwzględniać tylko cyfry")),
                                 PanTylkoCyfry);
    CbTylkoCyfry->setObjectName(QStringLiteral("CbTylkoCyfry"));
    PanTylkoCyfry->layout()->addWidget(LblTylkoCyfrySkrot);
    PanTylkoCyfry->layout()->addWidget(CbTylkoCyfry);
    static_cast<QHBoxLayout*>(PanTylkoCyfry->layout())->addStretch(1);
    PanUwaga = Wiersz(PodajObszar(), QStringLiteral("PanUwaga"));
    LblUwaga = new QLabel(PanUwaga);
    LblUwaga->setObjectName(QStringLiteral("LblUwaga"));
    LblUwaga->setStyleSheet(QStringLiteral("color: red"));
    PanUwaga->layout()->addWidget(LblUwaga);
    uklad->addWidget(PanTekst);
    uklad->addWidget(PanTylkoCyfry);
    uklad->addWidget(PanUwaga);
    uklad->addStretch(1);

    // F2 is the button's own key; Enter appears in its text because ObsluzEnter presses this
    // button from the edit.
    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("OK"), QKeySequence(Qt::Key_F2))
        ->SetShortCutText(QStringLiteral("F2, Enter"));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(QStringLiteral("TylkoCyfry"), QStringLiteral("TylkoCyfry"), QKeySequence(Qt::Key_F5), false);
    PrzetlumaczPrzyciski(Sekcja, QStringList{QStringLiteral("OK"), QStringLiteral("Anuluj")} + PrzyciskiPol());
    TMStatusButton& cyfry = StatBar->ButtonByName(QStringLiteral("TylkoCyfry"));
    // The button's present text is passed as the default.
    cyfry.SetText(Tekst(QStringLiteral("StatBarButtonsTylkoCyfText"), cyfry.GetText()));
    UstawRamkeStala();
}

// Fits the window to the kind of search and to the rows in use. It needs RodzajWyszukiwania and
// TekstNaglowka already set, and any kind other than 1 to 4 gets the wording for names.
void TFmQORFiltrNazwyTowaru::DostosujFormularz(const QString& uwaga, bool pokazOpcje, bool tylkoCyfry)
{
    using namespace FmQORFiltrNazwyTowaru_detail;
    switch (RodzajWyszukiwania) {
    case 1:
        setWindowTitle(Tekst(QStringLiteral("Caption_00002"), QStringLiteral("Wyszukiwanie kontekstowe po PKWiU")));
        LblFragment->setText(Tekst(QStringLiteral("LblFragmCaption_00002"), QStringLiteral("Początek kodu:")));
        break;
    case 2:
        setWindowTitle(Tekst(QStringLiteral("TFmQORFiDostosujCaption"),
                             QStringLiteral("Wyszukiwanie kontekstowe po nr dokumentu")));
        LblFragment->setText(Tekst(QStringLiteral("iDostosujLblFragmCaption"), QStringLiteral("Tekst w NrDok:")));
        break;
    case 3: {
        setWindowTitle(Tekst(QStringLiteral("TFmQORFiDostosujCaption_00001"),
                             QStringLiteral("Wyszukiwanie kontekstowe po ")) +
                       TekstNaglowka);
        LblFragment->setText(Tekst(QStringLiteral("iDostosujLblFragmCaption_00001"), QStringLiteral("Tekst:")));
        // The short label lets the edit start nearer, and the digits-only box lines up under it.
        NastepnyOd(LblFragment, 60);
        QLayout* cyfry = PanTylkoCyfry->layout();
        QMargins brzegi = cyfry->contentsMargins();
        brzegi.setLeft(TQORBazaDanych::SkalujOdleglosc(36));
        // The margin has to be set before NastepnyOd reads it. At 96 dpi the label then gets 60 -
        // 36 - 6 = 18 and the box starts at 60, level with the edit above; with the old margin of
        // 8 the label would get 46 and the box would start at 88.
        cyfry->setContentsMargins(brzegi);
        NastepnyOd(LblTylkoCyfrySkrot, 60);
        break;
    }
    case 4:
        // Here the caller's heading is the whole title, while kind 3 only adds it to a fixed
        // beginning.
        setWindowTitle(TekstNaglowka);
        LblFragment->setText(Tekst(QStringLiteral("iDostosujLblFragmCaption_00003"), QStringLiteral("NIP:")));
        NastepnyOd(LblFragment, 50);
        // For a NIP the note is drawn as an italic remark in the ordinary text colour and not as a
        // red warning.
        LblUwaga->setStyleSheet(QStringLiteral("color: palette(button-text); font-style: italic"));
        break;
    default:
        setWindowTitle(Tekst(QStringLiteral("Caption_00001"), QStringLiteral("Wyszukiwanie kontekstowe po nazwie")));
        LblFragment->setText(Tekst(QStringLiteral("LblFragmCaption_00001"), QStringLiteral("Tekst w nazwie:")));
        break;
    }
    // A note of blanks only counts as none and hides its row.
    PanUwaga->setVisible(!uwaga.trimmed().isEmpty());
    LblUwaga->setText(uwaga);
    PanTylkoCyfry->setVisible(pokazOpcje);
    CbTylkoCyfry->setChecked(tylkoCyfry);
    // The height is added up from the rows in use, so hidden ones leave no gap. isHidden() gives
    // the right answer although the window is not on screen yet, when isVisible() would still be
    // false.
    int wysokosc = PanTekst->sizeHint().height() + StatBar->sizeHint().height();
    if (!PanUwaga->isHidden())
        wysokosc += PanUwaga->sizeHint().height();
    if (!PanTylkoCyfry->isHidden())
        wysokosc += PanTylkoCyfry->sizeHint().height();
    setFixedHeight(wysokosc);
    // The width only grows: a window already wider than its content needs keeps its width.
    resize(std::max(width(), sizeHint().width()), wysokosc);
}

// Returns true when the text may be accepted. An empty text, a missing check or a Tryb other than
// 1 and 2 passes without any check.
bool TFmQORFiltrNazwyTowaru::SprawdzNIP()
{
    const QString tekst = EdFragment->text();
    if (tekst.isEmpty() || KontrolaNIP == nullptr || (KontrolaNIP->Tryb != 1 && KontrolaNIP->Tryb != 2) ||
        !KontrolaNIP->Sprawdz)
        return true;
    // `sprawdzono` is filled in by the check and tells whether it could be carried out at all.
    // Only a number that was checked and found correct passes silently; the flag also chooses
    // between the "wrong number" and "read error" texts below.
    bool sprawdzono = false;
    const bool poprawny = KontrolaNIP->Sprawdz(tekst, sprawdzono);
    if (poprawny && sprawdzono)
        return true;
    const QString s = QStringLiteral("QorWyDok_FQorTwF9");
    // Tryb 1 leaves the decision to the user, and only the answer 6 lets the number through. Tryb
    // 2 shows the message and refuses.
    if (KontrolaNIP->Tryb == 1) {
        const QString pytanie =
            sprawdzono ? TMLgTools::GetString(s, QStringLiteral("TFmQORFiSprawdzNstr_00005"),
                                              QStringLiteral("Numer NIP jest nieprawidłowy.\r\nCzy na pewno kontynuować?"))
                       : TMLgTools::GetString(s, QStringLiteral("TFmQORFiSprawdzNstr_00004"),
                                              QStringLiteral("Błąd odczytu danych!\r\nCzy na pewno kontynuować?"));
        return TxTools::MsgBox(pytanie,
                               TMLgTools::GetString(s, QStringLiteral("rawdzNifTxToolsMsgBoxstr_00001"),
                                                    QStringLiteral("Błędny numer NIP")),
                               292) == 6;
    }
    TxTools::MsgBox(sprawdzono ? TMLgTools::GetString(s, QStringLiteral("TFmQORFiSprawdzNstr_00007"),
                                                      QStringLiteral("Numer NIP jest nieprawidłowy."))
                               : TMLgTools::GetString(s, QStringLiteral("TFmQORFiSprawdzNstr_00006"),
                                                      QStringLiteral("Błąd odczytu danych!")),
                    TMLgTools::GetString(s, QStringLiteral("SprawdzNTxToolsMsgBoxstr_00001"),
                                         QStringLiteral("Błędny numer NIP")),
                    0);
    return false;
}

void TFmQORFiltrNazwyTowaru::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the edit goes by way of the OK button, so the digit warning and the NIP check are
    // not passed over. With Ctrl, or in another control, the base decides.
    if (!ctrl && kontrolka == EdFragment) {
        przejdzDalej = false;
        StatBar->ButtonByName(QStringLiteral("OK")).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// Returns true when the press was dealt with, even if the window stays open, and false when the
// action is not allowed at the moment.
bool TFmQORFiltrNazwyTowaru::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    using namespace FmQORFiltrNazwyTowaru_detail;
    if (przycisk->HasName(QStringLiteral("Anuluj"))) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("OK"))) {
        if (!akcjaDozwolona)
            return false;
        const QString tekst = EdFragment->text();
        // Only the characters 0 to 9 count as digits here, not those of other scripts. An empty
        // text passes as all digits and so brings up no warning.
        const bool tylkoCyfry = std::all_of(tekst.begin(), tekst.end(), [](QChar z) { return z >= u'0' && z <= u'9'; });
        // This only warns. A text such as "12-34" is handed to the caller unchanged, together with
        // the tick.
        if (!PanTylkoCyfry->isHidden() && CbTylkoCyfry->isChecked() && !tylkoCyfry)
            TxTools::MsgBox(Tekst(QStringLiteral("MFiObsluzPrTxToolsMsgBox"),
                                  QStringLiteral("Podany tekst zawiera inne znaki niż cyfry od 0 do 9.\n"
                                                 "Znaki te zostaną pominięte przy wyszukiwaniu.")),
                            Tekst(QStringLiteral("MFiObsluzPrTxToolsMsgBox_00001"), QStringLiteral("Uwzględnianie tylko cyfr")),
                            64);
        // A refused number ends the handling without a modal result, so the window stays open with
        // the text ready to be corrected.
        if (RodzajWyszukiwania == 4 && KontrolaNIP != nullptr && !SprawdzNIP())
            return true;
        AkceptujWszystkieKontrolki();
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("TylkoCyfry"))) {
        if (!akcjaDozwolona)
            return false;
        // The key works on the box even when its row is hidden, but then the tick has no effect:
        // both the warning above and the returned value look at the row first.
        CbTylkoCyfry->setChecked(!CbTylkoCyfry->isChecked());
        // The focus goes back to the edit, so typing can go on after F5.
        PokazKontrolke(EdFragment);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool PokazWyszukiwanieKontekstowe(QString& tekst, bool& tylkoCyfry, const QString& kluczListy,
                                  const TKontrolaNIP* kontrolaNIP, bool pokazOpcje, const QString& uwaga,
                                  const QString& tekstNaglowka, int rodzaj)
{
    TFmQORFiltrNazwyTowaru okno(nullptr);
    // A kind outside 0 to 4 is treated as a search by name.
    okno.RodzajWyszukiwania = rodzaj >= 0 && rodzaj <= 4 ? rodzaj : 0;
    okno.TekstNaglowka = tekstNaglowka;
    // Only the pointer is kept, so the caller's check has to stay alive until the dialog has
    // closed.
    okno.KontrolaNIP = kontrolaNIP;
    // The list's own key is part of the path, so window settings are kept separately for each
    // list.
    const QString klucz = QStringLiteral("Wykazy\\") + kluczListy + QStringLiteral("\\Kontekst");
    okno.WczytajUstawienia(klucz);
    okno.EdFragment->setText(tekst);
    okno.DostosujFormularz(uwaga, pokazOpcje, tylkoCyfry);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    if (ok) {
        // The text is returned as typed, with blanks at its ends kept. On a cancel both of the
        // caller's variables stay as they were.
        tekst = okno.EdFragment->text();
        // With the option's row hidden the result is false, even if the caller came in with true.
        tylkoCyfry = !okno.PanTylkoCyfry->isHidden() && okno.CbTylkoCyfry->isChecked();
    }
    okno.ZapiszUstawienia(klucz);
    return ok;
}
