/*
 * Asks for the settings of a label printout: printer, number of copies, currency, and whether
 * quantities come from the document. WybierzParametryWydrukuEtykiet is the way in: it shows only
 * the rows its parameters ask for, runs the window and copies the answers back on OK. Inside the
 * window the accepted values live in IleSztuk, IloscZPozycji and IloscZPozycjiTylkoDodatnie;
 * AkceptujKontrolke carries input into them and DostosujKontrolke carries them back to the
 * controls. The window's own settings and the two tick boxes are stored between runs.
 */
#include "goods/ui/FmQORPrzedWydrukiemEtykiet.h"

#include "framework/QORPrzerwanie.h"
#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORPrzedWydrukiemEtykiet_detail
{

const QString Sekcja = u"QorWyDok_FQorWEty"_s;
const QString KluczOkna = u"Okna\\PrzedWydrukiemEtykiety"_s;
const QString KluczIlosci = u"WydrukSeriiEtykiet"_s;
constexpr int NajwiecejSztuk = 999;

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), tekst);
}

} // namespace FmQORPrzedWydrukiemEtykiet_detail

namespace pwe = FmQORPrzedWydrukiemEtykiet_detail;

TFmQORPrzedWydrukiemEtykiet::TFmQORPrzedWydrukiemEtykiet(QWidget* owner, TKontekstEtykiet& etykiety)
    : TFmQORWDDlgBase(owner), Etykiety(etykiety)
{
    setObjectName(u"FmQORPrzedWydrukiemEtykiet"_s);
    setWindowTitle(pwe::T("Caption", u"Wydruk etykiet"_s));
    UstawRamkeStala();
    auto* uklad = new QVBoxLayout(PodajObszar());
    auto* odstep = new QWidget(PodajObszar());
    odstep->setObjectName(u"PanOdstep"_s);
    odstep->setFixedHeight(9);
    uklad->addWidget(odstep);
    // Builds one labelled row and returns its panel, so that label and field can be hidden
    // together.
    const auto wiersz = [&](const char16_t* panel, const char16_t* etykieta, const QString& tekst,
                            QWidget* pole) {
        auto* p = new QWidget(PodajObszar());
        p->setObjectName(QString::fromUtf16(panel));
        auto* u = new QHBoxLayout(p);
        u->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(tekst, p);
        l->setObjectName(QString::fromUtf16(etykieta));
        l->setMinimumWidth(80);
        u->addWidget(l);
        pole->setParent(p);
        u->addWidget(pole, 1);
        uklad->addWidget(p);
        return p;
    };
    CbDrukarka = new QComboBox;
    CbDrukarka->setObjectName(u"CbDrukarka"_s);
    CbDrukarka->setMinimumWidth(250);
    PanDrukarka =
        wiersz(u"PanDrukarka", u"LblDrukarka", pwe::T("LblDrukaCaption", u"Drukarka:"_s), CbDrukarka);
    // The editor and its two arrows share one widget, because a row takes a single field.
    auto* ile = new QWidget;
    auto* ui = new QHBoxLayout(ile);
    ui->setContentsMargins(0, 0, 0, 0);
    MEdIleSztuk = new QLineEdit(ile);
    MEdIleSztuk->setObjectName(u"MEdIleSztuk"_s);
    // One digit more than the copies take, so that a number past 999 is seen and corrected.
    MEdIleSztuk->setMaxLength(4);
    MEdIleSztuk->setMaximumWidth(60);
    QFont f(u"Arial"_s);
    f.setPixelSize(13);
    MEdIleSztuk->setFont(f);
    ui->addWidget(MEdIleSztuk);
    for (bool gora : {false, true}) {
        auto* b = new QToolButton(ile);
        b->setObjectName(gora ? u"MEdIleSztukGora"_s : u"MEdIleSztukDol"_s);
        b->setArrowType(gora ? Qt::UpArrow : Qt::DownArrow);
        // The arrows take no focus, so it stays in the number editor while they are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        // Accepting a typed number may throw, and an exception must not leave a Qt slot.
        connect(b, &QToolButton::clicked, this, [this, gora] {
            try {
                MEdIleSztukButtonClick(gora);
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        });
        ui->addWidget(b);
    }
    ui->addStretch(1);
    PanIleSztuk = wiersz(u"PanIleSztuk", u"LblIleSztuk", pwe::T("LblIleSzCaption", u"Ile sztuk:"_s), ile);
    CbWaluta = new QComboBox;
    CbWaluta->setObjectName(u"CbWaluta"_s);
    PanWaluta = wiersz(u"PanWaluta", u"LblWaluta", pwe::T("LblWalutCaption_00001", u"Waluta:"_s), CbWaluta);
    const auto pole = [&](const char16_t* panel, const char16_t* nazwa, const QString& tekst, QCheckBox*& c) {
        auto* p = new QWidget(PodajObszar());
        p->setObjectName(QString::fromUtf16(panel));
        auto* u = new QHBoxLayout(p);
        u->setContentsMargins(0, 0, 0, 0);
        c = new QCheckBox(tekst, p);
        c->setObjectName(QString::fromUtf16(nazwa));
        QCheckBox* wsk = c;
        // Uses clicked, which Qt does not emit for setChecked, so the setChecked in
        // DostosujKontrolke does not call back into here.
        connect(c, &QCheckBox::clicked, this, [this, wsk] {
            try {
                AkceptujKontrolke(wsk);
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        });
        u->addWidget(c);
        uklad->addWidget(p);
        return p;
    };
    PanelIloscZPozycji =
        pole(u"PanelIloscZPozycji", u"CBIloscZPozycji",
             pwe::T("CBIloscZCaption", u"Ilość sztuk z pozycji dokumentu"_s), CBIloscZPozycji);
    PanelIloscZPozycjiTylkoDodatnie =
        pole(u"PanelIloscZPozycjiTylkoDodatnie", u"CbIloscZPozycjiTylkoDodatnie",
             pwe::T("CbIloscZCaption_00001", u"Ilość sztuk z pozycji dokumentu (tylko dodatnie)"_s),
             CbIloscZPozycjiTylkoDodatnie);
    PowiazZmiane(MEdIleSztuk);
    PowiazZmiane(CbDrukarka);
    PowiazZmiane(CbWaluta);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(pwe::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
    setMinimumWidth(357);
}

// Loads the currencies once. The flag, not an empty vector, marks them as loaded, so an empty
// result is not fetched again. Positions in the currency box are positions in this vector.
const std::vector<TWalutaEtykiety>& TFmQORPrzedWydrukiemEtykiet::PodajListeWalut()
{
    if (!FWalutyWczytane) {
        FWaluty = TWydrukEtykiet::PodajWaluty(Etykiety.PodajWykazy());
        FWalutyWczytane = true;
    }
    return FWaluty;
}

void TFmQORPrzedWydrukiemEtykiet::WczytajUstawieniaIlosci()
{
    auto r = Ustawienia::Uzytkownika();
    r->beginGroup(Ustawienia::Klucz(pwe::KluczIlosci));
    const std::pair<const char16_t*, QCheckBox*> pola[] = {
        {u"IloscZPozDokTylkoDod", CbIloscZPozycjiTylkoDodatnie}, {u"IloscZPozDok", CBIloscZPozycji}};
    for (const auto& [nazwa, pole] : pola) {
        bool ok = false;
        const int v = r->value(QString::fromUtf16(nazwa)).toInt(&ok);
        // A missing or non-numeric setting leaves the box and its flag alone; 0 clears the box and
        // another number ticks it.
        if (!ok)
            continue;
        pole->setChecked(v != 0);
        // setChecked alone would not reach the flags, since the slot answers to user clicks only.
        AkceptujKontrolke(pole);
    }
    r->endGroup();
}

// Saves the accepted flags, not the boxes, under the same two names that WczytajUstawieniaIlosci
// reads.
void TFmQORPrzedWydrukiemEtykiet::ZapiszUstawieniaIlosci()
{
    auto r = Ustawienia::Uzytkownika();
    r->beginGroup(Ustawienia::Klucz(pwe::KluczIlosci));
    r->setValue(u"IloscZPozDokTylkoDod"_s, IloscZPozycjiTylkoDodatnie ? 1 : 0);
    r->setValue(u"IloscZPozDok"_s, IloscZPozycji ? 1 : 0);
    r->endGroup();
}

void TFmQORPrzedWydrukiemEtykiet::MEdIleSztukButtonClick(bool wGore)
{
    // A number typed and not yet taken is the one stepped from; one out of range is corrected and not
    // stepped.
    if (MEdIleSztuk->text().trimmed() != QString::number(IleSztuk))
        AkceptujKontrolke(MEdIleSztuk);
    // With 5 accepted and "12" typed, the up arrow gives 13; unreadable text is put back to 5 and
    // gives 6. At the limits the number stays: 1 going down, 999 going up.
    IleSztuk = std::clamp(IleSztuk + (wGore ? 1 : -1), 1, pwe::NajwiecejSztuk);
    DostosujKontrolke(MEdIleSztuk);
}

void TFmQORPrzedWydrukiemEtykiet::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdIleSztuk) {
        // Gives the accepted number, which may differ from what is being typed.
        tekst = QString::number(IleSztuk);
        return;
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Takes a control's content into the accepted values and redraws it from them, so that editor and
// value agree afterwards.
void TFmQORPrzedWydrukiemEtykiet::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == MEdIleSztuk) {
        // In a hidden row the number set by the caller stands as it is, with no limits applied.
        if (PanIleSztuk->isHidden())
            return;
        const std::optional<int> v = CalkowitaZPola(MEdIleSztuk->text());
        // Text that is not a whole number is replaced by the last accepted one, without an
        // exception.
        if (!v)
            return DostosujKontrolke(MEdIleSztuk);
        // Typing 0 gives 1 and 1500 gives 999; both then differ from v and end in the exception
        // below.
        IleSztuk = std::clamp(*v, 1, pwe::NajwiecejSztuk);
        DostosujKontrolke(MEdIleSztuk);
        // The corrected number stays in the editor and the focus with it, without a message.
        if (IleSztuk != v)
            throw EQORPrzerwanie();
        return;
    }
    if (kontrolka == CBIloscZPozycji || kontrolka == CbIloscZPozycjiTylkoDodatnie) {
        (kontrolka == CBIloscZPozycji ? IloscZPozycji : IloscZPozycjiTylkoDodatnie) =
            static_cast<QCheckBox*>(kontrolka)->isChecked();
        // Has to follow the assignment, because the locks are worked out from the flag.
        DostosujKontrolke(kontrolka);
        return;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// Enter confirms from the copies editor, or from any field when the printer or the copies row is
// not shown. isHidden reports what setVisible asked for even before the window is on screen, when
// isVisible would still be false.
bool TFmQORPrzedWydrukiemEtykiet::CzyEnterZatwierdza() const
{
    return focusWidget() == MEdIleSztuk || PanDrukarka->isHidden() || PanIleSztuk->isHidden();
}

void TFmQORPrzedWydrukiemEtykiet::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (CzyEnterZatwierdza()) {
        przejdzDalej = false;
        // Goes through the OK button itself, so Enter meets the same checks as a click on it.
        StatBar->DoButtonClick(&StatBar->ButtonByName(u"OK"_s));
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORPrzedWydrukiemEtykiet::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == MEdIleSztuk) {
        MEdIleSztuk->setText(QString::number(IleSztuk));
        return;
    }
    // A ticked box disables the other box and the copies editor, as the quantity then comes from
    // the document; clearing it enables both. The editor is also redrawn, which drops a number
    // typed but not accepted.
    if (kontrolka == CBIloscZPozycji || kontrolka == CbIloscZPozycjiTylkoDodatnie) {
        QCheckBox* ten = static_cast<QCheckBox*>(kontrolka);
        QCheckBox* drugi = ten == CBIloscZPozycji ? CbIloscZPozycjiTylkoDodatnie : CBIloscZPozycji;
        const bool zaznaczony = (ten == CBIloscZPozycji ? IloscZPozycji : IloscZPozycjiTylkoDodatnie);
        ten->setChecked(zaznaczony);
        drugi->setEnabled(!zaznaczony);
        MEdIleSztuk->setEnabled(!zaznaczony);
        DostosujKontrolke(MEdIleSztuk);
        return;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORPrzedWydrukiemEtykiet::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Tests the same condition as ObsluzEnter, so the button mentions Enter exactly when Enter
    // would press it.
    bar->ButtonByName(u"OK"_s).SetShortCutText(CzyEnterZatwierdza() ? u"F2, Enter"_s : QString());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORPrzedWydrukiemEtykiet::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                 bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        AkceptujWszystkieKontrolki();
        const int d = CbDrukarka->currentIndex();
        // Checked only when the row is shown: a hidden printer box is never filled, so its index
        // of -1 would block OK for good.
        if (!PanDrukarka->isHidden() && (d < 0 || d >= CbDrukarka->count())) {
            TxTools::MsgBox(pwe::T("TxToolsMsgBox", u"Nie wybrano drukarki etykiet"_s),
                            pwe::T("TxToolsMsgBox_00001", u"Niekompletne dane"_s), 48);
            // Thrown before the modal result is set, so the window stays open for a printer to be
            // chosen.
            throw EQORPrzerwanie();
        }
        UstawWynikModalny(1);
        return true;
    }
    // An empty result means the button was not dealt with there, and the base class gets it.
    if (std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Returns true when the printout is to go ahead. After the window, p is changed only on OK, and
// only a shown row alters its printer, copies or quantity fields.
bool WybierzParametryWydrukuEtykiet(TKontekstEtykiet& etykiety, TParametryWydrukuEtykiet& p)
{
    // PokazIloscZPozycji is not among the conditions: asked for alone, it does not open the
    // window.
    if (!p.PokazDrukarke && !p.PokazIleSztuk && !p.PokazWalute)
        return TWydrukEtykiet::BezOkna(etykiety, p);
    TFmQORPrzedWydrukiemEtykiet okno(nullptr, etykiety);
    okno.setWindowTitle(p.Seria ? pwe::T("FmCaption", u"Wydruk serii etykiet"_s)
                                : pwe::T("FmCaption_00001", u"Wydruk etykiet"_s));
    okno.WczytajUstawienia(pwe::KluczOkna);
    // Read only when the boxes are shown, since a stored tick would otherwise lock the copies
    // editor with no visible box to release it.
    if (p.PokazIloscZPozycji)
        okno.WczytajUstawieniaIlosci();
    okno.PanDrukarka->setVisible(p.PokazDrukarke);
    okno.PanIleSztuk->setVisible(p.PokazIleSztuk);
    okno.PanWaluta->setVisible(p.PokazWalute);
    okno.PanelIloscZPozycji->setVisible(p.PokazIloscZPozycji);
    okno.PanelIloscZPozycjiTylkoDodatnie->setVisible(p.PokazIloscZPozycji);
    if (p.PokazDrukarke) {
        for (int i = 0; i < etykiety.PodajLiczbeDrukarek(); ++i)
            okno.CbDrukarka->addItem(etykiety.PodajOpisDrukarki(i));
        // Set once the box is filled, as the limit is its count: with two printers, 2 is out of
        // range and becomes -1, no choice.
        okno.CbDrukarka->setCurrentIndex(p.Drukarka >= 0 && p.Drukarka < okno.CbDrukarka->count() ? p.Drukarka
                                                                                                  : -1);
    }
    if (p.PokazWalute) {
        for (const TWalutaEtykiety& w : okno.PodajListeWalut())
            okno.CbWaluta->addItem(w.Nazwa);
        // Qt selects the first item added to an empty box, so the choice is cleared to make the
        // user pick a currency.
        okno.CbWaluta->setCurrentIndex(-1);
    }
    okno.IleSztuk = p.IleSztuk;
    okno.DostosujKontrolke(okno.MEdIleSztuk);
    // Done after the rows are shown or hidden, so that the window takes the size of what is left.
    okno.adjustSize();
    const int wynik = okno.ShowModal();
    if (wynik == 1) {
        if (p.PokazDrukarke)
            p.Drukarka = okno.CbDrukarka->currentIndex();
        if (p.PokazIleSztuk)
            p.IleSztuk = okno.IleSztuk;
        const int w = okno.CbWaluta->currentIndex();
        // No choice or a hidden row gives -1; otherwise the position leads to the Id, because the
        // box was filled in the vector's order.
        p.WalutaId = p.PokazWalute && w >= 0 && w < int(okno.PodajListeWalut().size())
                         ? okno.PodajListeWalut()[size_t(w)].Id
                         : -1;
        if (p.PokazIloscZPozycji) {
            p.IloscZPozycji = okno.IloscZPozycji;
            p.IloscZPozycjiTylkoDodatnie = okno.IloscZPozycjiTylkoDodatnie;
        }
    }
    // Reached after a cancelled run as well, so the window settings and the ticks are remembered
    // even though p is left alone.
    okno.ZapiszUstawienia(pwe::KluczOkna);
    if (p.PokazIloscZPozycji)
        okno.ZapiszUstawieniaIlosci();
    return wynik == 1;
}
