/*
 * Lets the operator pick one default print order for the marked goods. The static PokazIWykonaj
 * creates the change object and gives its run a callback that shows this dialog. On Ok,
 * ObsluzPrzycisk copies the chosen list index into the change before the password is asked, and
 * the callback's bool tells the run whether the operator confirmed.
 */
#include "goods/ui/FmQORGrupowaZmianaDomyslnaKolejnoscWydruku.h"

#include "config/DmQORWDWykazy.h"
#include "goods/QORGrupowaZmianaDomyslnaKolejnoscWydruku.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace Qt::StringLiterals;

// The base gets an empty wording for the unlocked count because that row is hidden below. FZmiana
// and the base's Zmiana refer to the same object.
TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku::TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku(
    QWidget* owner, TQORGrupowaZmianaDomyslnaKolejnoscWydruku& zmiana)
    : TFmQORGrupowaZmianaBase(owner, zmiana, QString(), u"Ok"_s, u"Rezygnacja"_s), FZmiana(zmiana)
{
    // Replaces the title the base constructor has just set; the label below likewise offers its
    // present text as the default.
    setWindowTitle(zmiana.Tekst("Caption", u"Grupowa zmiana - domyślna kolejność wydruku"_s));
    LblTowarow->setText(zmiana.Tekst("LblTowarCaption", LblTowarow->text()));
    PrzetlumaczPrzyciski(u"QorWyDok_FQorGDKW_001"_s, {{"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                                                      {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                                      {"Enter", "StatBarButtonsEnterText"},
                                                      {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                                                      {"Ok", "StatBarButtonsOKText"},
                                                      {"Anuluj", "StatBarButtonsAnulujText"}});
    // This form shows the marked goods alone, not the unlocked ones.
    LblBezBlokady->hide();
    MEdBezBlokady->hide();
    QWidget* obszar = PodajObszar();
    auto* etykieta = new QLabel(zmiana.Tekst("lblDomysCaption", u"Domyślna kolejność wydruku:"_s), obszar);
    etykieta->setObjectName(u"lblDomyslnaKolejnoscWydruku"_s);
    // Carriage returns are dropped before the split, so "1\r\n2" gives "1" and "2" with no stray
    // character at the end.
    CbGastroDomyslnaKolejnoscWydruku = new QComboBox(obszar);
    CbGastroDomyslnaKolejnoscWydruku->setObjectName(u"CbGastroDomyslnaKolejnoscWydruku"_s);
    // The items come as one text, one item a line.
    CbGastroDomyslnaKolejnoscWydruku->addItems(
        zmiana.Tekst("CbGastroItems", u"<nie wybrano>\n1\n2\n3\n4\n5"_s).remove(u'\r').split(u'\n'));
    // The index is itself the stored value: 0 for "<nie wybrano>", 3 for the item "3". A
    // translated item text must therefore keep the same order and number of lines.
    CbGastroDomyslnaKolejnoscWydruku->setCurrentIndex(0);
    etykieta->setBuddy(CbGastroDomyslnaKolejnoscWydruku);
    PodajUklad()->addWidget(etykieta, 2, 0);
    PodajUklad()->addWidget(CbGastroDomyslnaKolejnoscWydruku, 2, 1);
    // Done after the last control is added, so the size hint includes it. A hint of 240 gives a
    // width of 300, one of 380 stays 380.
    resize(std::max(300, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

bool TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku::ObsluzPrzycisk(TMStatusButton* przycisk,
                                                                 bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // No question here: OK goes straight to the password.
    if (const std::optional<bool> wynik =
            ObsluzWykonaj(*this, przycisk, akcjaDozwolona, *FZmiana.Wykazy->Baza, [this] {
                // A combo box with nothing selected reports -1, which becomes 0, the same as "<nie
                // wybrano>". The value is already set when the password is asked.
                FZmiana.Kolejnosc = std::max(0, CbGastroDomyslnaKolejnoscWydruku->currentIndex());
                return true;
            }))
        return *wynik;
    // Goes past the direct base, which would only test again for the two buttons handled above.
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku::PokazIWykonaj(TDmQORWDWykazy* wykazy,
                                                                const TMacSetOfIntegers& zaznaczone)
{
    // Declared outside the callback, so it outlives the dialog that refers to it; the dialog is
    // destroyed as soon as the callback returns.
    TQORGrupowaZmianaDomyslnaKolejnoscWydruku zmiana(zaznaczone, wykazy);
    return zmiana.PokazIWykonaj([&zmiana] {
        TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku okno(nullptr, zmiana);
        return okno.Pokaz(u"Okna\\GrupowaZmianaGastroDomKolejnoscWydruku"_s);
    });
}
