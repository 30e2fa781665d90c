/*
 * Asks for one category to give to a group of goods, or for the removal of their category. The
 * answer goes through the caller's variable behind FId: the category list writes the chosen id
 * there, and confirming the removal writes -1. The two radio buttons and the list button all steer
 * whether OK is available, through UstawOK. WybierzKategorie runs the whole dialog and reports
 * whether it was confirmed.
 */
#include "goods/ui/FmGrupowaZmianaKategorii.h"

#include "goods/DmQORListaKategorii.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmGrupowaZmianaKategorii_detail
{

// Shared by Tekst and by the translation of the bar's buttons, so all texts of the dialog come
// from one section.
const QString Sekcja = u"QorWyDok_FQorGZK_001"_s;

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

} // namespace FmGrupowaZmianaKategorii_detail

namespace fgzk = FmGrupowaZmianaKategorii_detail;

// Keeps both pointers without copying what they point to, so the variable and the list must
// outlive the dialog.
TFmGrupowaZmianaKategorii::TFmGrupowaZmianaKategorii(QWidget* owner, int* id, TDmQORListaKategorii* lista)
    : TFmQORWDDlgBase(owner), FLista(lista), FId(id)
{
    setWindowTitle(fgzk::Tekst("Caption", u"Grupowa zmiana kategorii"_s));
    QWidget* obszar = PodajObszar();
    auto* uklad = new QGridLayout(obszar);
    uklad->setContentsMargins(12, 10, 12, 10);
    uklad->setHorizontalSpacing(6);
    uklad->setVerticalSpacing(6);
    RbWybKat = new QRadioButton(fgzk::Tekst("RbWybKatCaption", u"Wybierz kategorię:"_s), obszar);
    RbWybKat->setObjectName(u"RbWybKat"_s);
    // Checked before the signals are connected, so RbWybKatClick does not run while the button bar
    // is still without its buttons.
    RbWybKat->setChecked(true);
    SbKategoria = new QToolButton(obszar);
    SbKategoria->setObjectName(u"SbKategoria"_s);
    SbKategoria->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SbKategoria->setToolTip(fgzk::Tekst("SbKategoriaHint", u"Wybierz kategorię"_s));
    SbKategoria->setProperty("Tag", 12);
    // Keeps the focus on the radio buttons; from the keyboard the list is opened by Enter on
    // RbWybKat.
    SbKategoria->setFocusPolicy(Qt::NoFocus);
    lblNazwa = new QLabel(fgzk::Tekst("lblNazwaCaption", u"Nazwa:"_s), obszar);
    lblNazwa->setObjectName(u"lblNazwa"_s);
    lblKatNazwa = new QLabel(u"-"_s, obszar);
    lblKatNazwa->setObjectName(u"lblKatNazwa"_s);
    lblKatNazwa->setMinimumWidth(120);
    RbDelKat = new QRadioButton(fgzk::Tekst("RbDelKatCaption", u"Usuń kategorię"_s), obszar);
    RbDelKat->setObjectName(u"RbDelKat"_s);
    uklad->addWidget(RbWybKat, 0, 0, 1, 2);
    uklad->addWidget(SbKategoria, 0, 2);
    uklad->addWidget(lblNazwa, 1, 0);
    uklad->addWidget(lblKatNazwa, 1, 1, 1, 2);
    uklad->addWidget(RbDelKat, 2, 0, 1, 3);
    uklad->setColumnStretch(1, 1);
    connect(SbKategoria, &QToolButton::clicked, this, [this] { SbKategoriaClick(); });
    // A swap makes both radio buttons emit toggled, one with false; reacting to true alone runs
    // just the handler of the newly chosen one.
    connect(RbWybKat, &QRadioButton::toggled, this, [this](bool wlaczony) {
        if (wlaczony)
            RbWybKatClick();
    });
    connect(RbDelKat, &QRadioButton::toggled, this, [this](bool wlaczony) {
        if (wlaczony)
            RbDelKatClick();
    });

    // The first texts are the names by which UstawOK, ObsluzPrzycisk and the translation find the
    // buttons; they are not to be translated.
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fgzk::Sekcja,
                         {{"OK", "StatBarButtonsOKText"}, {"Anuluj", "StatBarButtonsAnulujText"}});
    // Must follow AddButton, since it looks the button up by name. OK starts disabled because no
    // category is chosen yet.
    UstawOK(false);
    // The size is at least 198 by 111 and grows when translated texts need more room.
    resize(std::max(198, sizeHint().width()), std::max(111, sizeHint().height()));
    UstawRamkeStala();
}

void TFmGrupowaZmianaKategorii::UstawOK(bool dostepny)
{
    TMStatusButton& ok = StatBar->ButtonByName(u"OK"_s);
    ok.SetEnabled(dostepny);
    if (dostepny)
        ok.SetShortCutText(u"F2"_s);
}

void TFmGrupowaZmianaKategorii::SbKategoriaClick()
{
    // The list puts -1 into the variable before it opens, so a cancelled choice leaves nothing chosen.
    if (!FLista->WybierzElement(nullptr, FId)) {
        lblKatNazwa->setText(u" - "_s);
        UstawOK(false);
        return;
    }
    QString opis;
    FLista->PodajOpisElementu(opis);
    lblKatNazwa->setText(opis);
    // The list may also be confirmed with -1 in the variable; OK then stays as it was.
    if (*FId != -1)
        UstawOK(true);
}

void TFmGrupowaZmianaKategorii::RbWybKatClick()
{
    // Coming back from the removal choice, OK depends on the id in the variable: the last one from
    // the list or, if the list was not opened, the one the caller passed in.
    UstawOK(*FId != -1);
}

void TFmGrupowaZmianaKategorii::RbDelKatClick()
{
    // Removal needs no category, so OK is available at once.
    UstawOK(true);
}

bool TFmGrupowaZmianaKategorii::ObsluzPrzejscie(QWidget*, bool)
{
    // The moves between fields only swap the two choices, so focus never leaves the pair.
    QRadioButton* cel = RbWybKat->isChecked() ? RbDelKat : RbWybKat;
    // Checking the other button also fires its toggled handler, so OK is set anew on each move.
    // The direction of the move plays no part with two choices.
    cel->setChecked(true);
    cel->setFocus();
    return true;
}

void TFmGrupowaZmianaKategorii::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == RbWybKat) {
        KliknijPrzycisk(SbKategoria);
        // Otherwise the move to the next field would follow and ObsluzPrzejscie would switch the
        // choice to removal.
        przejdzDalej = false;
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmGrupowaZmianaKategorii::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                               bool akcjaDozwolona)
{
    const bool ok = przycisk->HasName(u"OK"_s);
    if (ok || przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        // Written only on OK. After a cancel the variable may still hold an id picked from the
        // list, so the caller should use it only when WybierzKategorie gives true; -1 then means
        // removal.
        if (ok && RbDelKat->isChecked())
            *FId = -1;
        // 1 is the value WybierzKategorie compares with; 2 makes it return false.
        UstawWynikModalny(ok ? 1 : 2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmGrupowaZmianaKategorii::WybierzKategorie(TDmQORListaKategorii& lista, int* id)
{
    const QString klucz = u"Okna\\GrupowaZmianaKategorii"_s;
    TFmGrupowaZmianaKategorii okno(nullptr, id, &lista);
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // The window's settings are saved after a cancel as well.
    okno.ZapiszUstawienia(klucz);
    return ok;
}
