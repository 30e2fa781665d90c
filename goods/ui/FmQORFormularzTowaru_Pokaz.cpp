/*
 * Brings the card's controls in line with the goods record: what they show, whether they are
 * visible and whether they may be changed. DostosujKontrolke looks up a routine by the control's
 * object name in FPokazy, which ZarejestrujPokazy fills on first use, and the routine reads the
 * record, the user's rights and the card's mode flags. Number and price editors get their state
 * there but their text from PodajTekstKontrolki, which asks the price, head office and fee methods
 * in turn. Tabs and category parameters are laid out separately. A few routines also write to the
 * record, for instance a default date or a value brought into range.
 */
#include "goods/ui/FmQORFormularzTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/Liczby.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/QORRabatIlosciowy.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/QORStawkiVat.h"
#include "framework/QORStratyMiesa.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/OplataCukrowa.h"
#include "goods/ui/PanelParametrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"
#include "platform/korvel/ui/WidocznoscZakladki.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

using TBl = TRegulyEdycjiTowaru;

// A parameter that is not defined, or a goods without registers, reads as 0, so callers cannot
// tell a missing parameter from one set to 0.
int Parametr(TDmQORTowar& towar, int numer)
{
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    TMCfgParam* p = wykazy != nullptr ? wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr ? p->GetAsInteger() : 0;
}

// A null control is accepted, so a routine can name a control without testing for it first.
void Wlacz(QWidget* w, bool wlaczony)
{
    if (w != nullptr)
        w->setEnabled(wlaczony);
}

void Zaznacz(QWidget* w, bool zaznaczony)
{
    // A control of another class, or null, is passed over. In Qt a real change of the check mark
    // emits toggled, so handlers connected to that signal also run when the card is merely
    // refreshed.
    if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(zaznaczony);
}

// A grid the user may not change writes its cells in the grey of disabled text, so that it reads as closed;
// an open one writes them in its parent's colours again.
void UstawSiatkeOtwarta(QWidget* siatka, bool otwarta)
{
    // The palette is taken from the parent anew on each call, so closing a grid twice does not
    // pile up changes and opening it needs no saved colours.
    QPalette p = siatka->parentWidget() != nullptr ? siatka->parentWidget()->palette() : QPalette();
    if (!otwarta)
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::Text, p.color(QPalette::Disabled, QPalette::Text));
    siatka->setPalette(p);
}

} // namespace

// Gives the index in the goods type combo. Types 1 to 3 take places 7 to 9, and otherwise the kind
// from 1 to 6 is the index itself. Type 2 gives 8, type 0 with kind 5 gives 5, and type 0 with
// kind 0 or 7 gives 0.
int TFmQORFormularzTowaru::PodajPozycjeTypuTowaru(int typ, int rodzaj)
{
    if (typ >= 1 && typ <= 3)
        return typ + 6;
    return rodzaj >= 1 && rodzaj <= 6 ? rodzaj : 0;
}

void TFmQORFormularzTowaru::UstawEdytor(QWidget* kontrolka, bool wlaczony)
{
    // A control that is not a TMEditor is ignored, and so is null, as dynamic_cast gives null for
    // both.
    auto* e = dynamic_cast<TMEditor*>(kontrolka);
    if (e == nullptr)
        return;
    e->setEnabled(wlaczony);
    e->Odswiez();
}

void TFmQORFormularzTowaru::DostosujKontrolke(QWidget* kontrolka)
{
    // Registration waits for the first call, so the record, the controls and FReguly have to be in
    // place by then.
    if (FPokazy.isEmpty())
        ZarejestrujPokazy();
    if (kontrolka != nullptr) {
        const auto it = FPokazy.constFind(kontrolka->objectName());
        // A control that has moved to another top-level window does not get its routine, even if
        // its name is registered.
        if (it != FPokazy.constEnd() && kontrolka->window() == this)
            it.value()(kontrolka);
        else if (dynamic_cast<TMEditor*>(kontrolka) != nullptr && PodajSkladnikAkcyzy(kontrolka) < 0)
            static_cast<TMEditor*>(kontrolka)->Odswiez();
        // The component box itself passes -1, while a control inside one component passes that
        // component's number, counted from 0.
        if (kontrolka == SBox)
            DostosujSkladnikAkcyzy(-1);
        else if (const int nr = PodajSkladnikAkcyzy(kontrolka); nr >= 0)
            DostosujSkladnikAkcyzy(nr);
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzTowaru::ZarejestrujPokazy()
{
    // The routines keep this reference for as long as they stay in FPokazy, so the card has to
    // keep the same record object. Reading another goods into it is fine, since nothing is copied
    // from it here.
    TDmQORTowar& t = PodajTowar();
    auto pokaz = [this](std::initializer_list<const char*> nazwy, std::function<void(QWidget*)> f) {
        // Names given together share one routine, so asking for one of them can refresh the whole
        // group. The routine gets the control that was asked for as its argument.
        for (const char* n : nazwy)
            FPokazy.insert(QString::fromLatin1(n), f);
    };
    // The rights are asked when a routine runs and not at registration, so a lock that changes
    // while the card is open takes effect at the next refresh.
    auto towar = [this] { return CzyMoznaZmieniacTowar(); };
    auto pole = [this](int grupa) { return CzyMoznaZmieniacPole(grupa); };

    // --- header ---
    pokaz({"PanBlokady"}, [this, &t](QWidget* w) {
        // The lock panel belongs to goods that have a CKU, seen in a shop's database. The four
        // marks inside are set even while the panel is hidden.
        w->setVisible(!t.PodajCKU().isEmpty() && CzyBazaSklepu);
        Zaznacz(K("CbBlokZmian"), t.CzyBlokadaZmian());
        Zaznacz(K("CbBlokDostawcow"), t.CzyBlokadaDostawcow());
        Zaznacz(K("CbBlokCenyZak"), t.CzyBlokadaCenyZak());
        Zaznacz(K("CbBlokCenSp"), t.CzyBlokadaCenSp());
    });
    pokaz({"EdNazwa"}, [this](QWidget*) { UlozWierszNazwy(); });
    pokaz({"EdSkrot"}, [this, &t, towar](QWidget* w) {
        static_cast<QLineEdit*>(w)->setText(t.PodajSkrot());
        // Three things close the short name: no right to change the goods, head office's general
        // lock, and a goods already sent to the tills while CzyBlokadaSkrotu is on. The code below
        // follows the same pattern with its own locks.
        Wlacz(w, towar() && !CzyBlokadaCentrali(TBl::bOgolna) && !(CzyWyslanyNaKasy && CzyBlokadaSkrotu));
    });
    pokaz({"EdKodGlowny"}, [this, &t, towar](QWidget* w) {
        static_cast<QLineEdit*>(w)->setText(t.PodajKod());
        Wlacz(w, towar() && !CzyBlokadaCentrali(TBl::bKodGlowny) && !(CzyWyslanyNaKasy && CzyBlokadaKodu));
    });
    pokaz({"CbSubsysKoduGlownego"}, [this, &t](QWidget* w) {
        auto* cb = static_cast<QComboBox*>(w);
        const QString v = t.PodajSubsysKoduGlownego().trimmed();
        // Index 0 is the entry for no subsystem, so the search starts at 1 and an unknown code
        // falls back to 0.
        int indeks = 0;
        bool znaleziony = false;
        if (!CzyOdswiezycListeSubsys && !v.isEmpty())
            for (int i = 1; i < cb->count() && !znaleziony; ++i)
                if (cb->itemText(i).trimmed() == v) {
                    indeks = i;
                    znaleziony = true;
                }
        // The list is filled again in two cases: on request through the flag, or when the record
        // holds a code the present list lacks. Otherwise the existing items are kept and just the
        // index moves.
        if (CzyOdswiezycListeSubsys || (!v.isEmpty() && !znaleziony)) {
            CzyOdswiezycListeSubsys = false;
            indeks = 0;
            cb->clear();
            cb->addItem(Tekst("DostosujCbSubsysItemsAdd", "<nie wybrany>"));
            for (int i = 0; i < t.PodajLiczbeSubsys(); ++i) {
                const QString kod = t.PodajKodSubsys(i).trimmed();
                cb->addItem(kod);
                // The first matching code wins, and 1 is added for the entry for none at the top:
                // a match at i = 2 selects item 3.
                if (indeks == 0 && !v.isEmpty() && kod == v)
                    indeks = i + 1;
            }
        }
        cb->setCurrentIndex(indeks);
        Wlacz(w, Reguly().CzyMoznaZmieniacSubsysKoduGlownego());
    });
    pokaz({"EdIndeks1"}, [&t, towar, pole](QWidget* w) {
        static_cast<QLineEdit*>(w)->setText(t.PodajIndeks1());
        Wlacz(w, pole(2) && towar());
    });
    pokaz({"EdIndeks2"}, [&t, towar, pole](QWidget* w) {
        static_cast<QLineEdit*>(w)->setText(t.PodajIndeks2());
        Wlacz(w, pole(3) && towar());
    });
    pokaz({"CbJM"}, [this, &t, towar, pole](QWidget* w) {
        // ZnajdzElement leaves the unit list standing on the unit it found, and that position is
        // the combo's index. This combo has no entry for none, so a goods without a known unit
        // selects nothing with -1.
        const bool jest = t.PodajJMId() >= 0 && ListaJednostek->ZnajdzElement(t.PodajJMId(), -1);
        static_cast<QComboBox*>(w)->setCurrentIndex(jest ? ListaJednostek->PodajPozycje() : -1);
        Wlacz(w, pole(4) && towar());
    });
    pokaz({"EdCKU"}, [this, &t, towar](QWidget* w) {
        static_cast<QLineEdit*>(w)->setText(t.PodajCKU());
        Wlacz(w, towar());
        // The button beside the CKU field works just while the field is blank, so it cannot
        // replace a number already given.
        Wlacz(K("SbCKU"), towar() && t.PodajCKU().trimmed().isEmpty());
    });
    pokaz({"CbTypTowaru"}, [this, &t, towar](QWidget* w) {
        static_cast<QComboBox*>(w)->setCurrentIndex(PodajPozycjeTypuTowaru(t.PodajTypTowaru(), t.PodajSledzPartii()));
        Wlacz(w, towar() && !CzyBlokadaCentrali(TBl::bCKU) && !CzyWyslanyNaKasy);
    });
    pokaz({"CbStawka"}, [this, &t, pole](QWidget* w) {
        // A rate that was never set is told apart from a rate of zero: it selects nothing, while
        // zero selects its own entry.
        static_cast<QComboBox*>(w)->setCurrentIndex(t.CzyUstawionaStawka() ? StawkiVat->PodajIndeks(t.PodajStawke()) : -1);
        Wlacz(w, pole(0) && Reguly().CzyMoznaZmieniacStawke() && !(CzyWyslanyNaKasy && CzyBlokadaStawki));
    });
    pokaz({"MEdCenaEw"}, [this, &t](QWidget* w) {
        // The purchase price cannot be typed while the promotional one is displayed in its place,
        // since the editor would then show one price and change another.
        UstawEdytor(w, !(t.CzyBlokadaCenyZak() || CzyBlokadaCentrali(TBl::bCenaEwStawka) ||
                         !Reguly().CzyMoznaZmieniacCeneEw() || (CzyCenaZakPromocyjna && CzyPokazCeneZakPromocyjna)));
    });
    pokaz({"EdAsortyment"}, [this, &t, pole](QWidget* w) {
        auto* e = static_cast<QLineEdit*>(w);
        if (t.PodajAsId() < 0) {
            e->setText(QString());
            e->setToolTip(Tekst("EdAsortyHint", "nie wybrano asortymentu"));
        } else {
            bool galaz = false;
            QString nazwa;
            // One call gives both texts: the return value is the full path, used as the hint, and
            // nazwa receives the short name for the field.
            const QString sciezka = PodajSciezkeAsortymentu(t.PodajWykazy(), t.PodajAsId(), galaz, nazwa);
            e->setText(nazwa);
            e->setToolTip(sciezka);
        }
        bool wlaczony = pole(28) && Reguly().CzyMoznaZmieniacAsortyment() && !CzyBlokadaCentrali(TBl::bOgolna);
        // With parameter 34 set to 2, a new goods has its assortment closed, whatever the rights
        // say.
        if (t.CzyNowy() && Parametr(t, 34) == 2)
            wlaczony = false;
        Wlacz(w, wlaczony);
        Wlacz(K("SbAsortyment"), wlaczony);
        // Whether a margin may be taken from the assortment is settled anew here, because the
        // button has to follow the assortment just shown.
        PokazPrzyciskMarzZAsortymentu();
    });
    pokaz({"CbKategoria"}, [this, &t, towar](QWidget* w) {
        const bool jest = t.PodajKatId() >= 0 && ListaKategorii->ZnajdzElement(t.PodajKatId(), -1);
        // Unlike the unit combo, this one starts with an entry for no category, hence the 1 added
        // to the list position and 0 when nothing is found.
        static_cast<QComboBox*>(w)->setCurrentIndex(jest ? ListaKategorii->PodajPozycje() + 1 : 0);
        // In a shop's database the category of a goods with a CKU is closed. The parameter panel
        // applies the same test before it allows writing.
        Wlacz(w, towar() && (t.PodajCKU().isEmpty() || !CzyBazaSklepu));
    });
    // The e-shop row: the name, the active flag and the EAN flag show only for goods sent to the e-shop.
    auto sklep = [this, &t, pole](QWidget* w, int grupa, bool (TRegulyEdycjiTowaru::*mozna)() const) {
        // The row is laid out before the visibility is set, for whichever of the three controls
        // asks first.
        UlozKontrolkiSklepuInternetowego();
        const bool wysylany = t.PodajWysylacNaSklepInternetowy();
        w->setVisible(wysylany && CzyPokazacSklepInternetowy);
        const TRegulyEdycjiTowaru& r = Reguly();
        // Either the general e-shop rule or the control's own rule is enough, but the field group
        // and the sending flag are required in both cases. The own rule comes in as a pointer to a
        // member function.
        Wlacz(w, pole(grupa) && wysylany && (r.CzyMoznaZmieniacSklepInternetowy() || (r.*mozna)()));
    };
    pokaz({"EdNazwaSklepInternetowy"}, [this, &t, sklep](QWidget* w) {
        static_cast<QLineEdit*>(w)->setText(t.PodajNazweSklepInter());
        sklep(w, 34, &TRegulyEdycjiTowaru::CzyMoznaZmieniacNazwaSklepInternetowy);
        // The label follows isHidden and not isVisible, because Qt reports a widget as not visible
        // while its tab is in the background. The label would then vanish together with a mere tab
        // change.
        K("LblNawaSklepInternetowy")->setVisible(!w->isHidden());
    });
    pokaz({"CbAktywnySklepInternetowy"}, [&t, sklep](QWidget* w) {
        Zaznacz(w, t.CzyAktywnyWSklepieInt());
        sklep(w, 35, &TRegulyEdycjiTowaru::CzyMoznaZmieniacAktywnySklepInternetowy);
    });
    pokaz({"CbKod2EANSklepInternetowy"}, [&t, sklep](QWidget* w) {
        Zaznacz(w, t.CzyKodGlownyJakoEANSklepInt());
        sklep(w, 45, &TRegulyEdycjiTowaru::CzyMoznaZmieniacKod2EANSklepInternetowy);
    });
    pokaz({"CbWysylacNaSklepInternetowy"}, [this, &t, pole](QWidget* w) {
        UlozKontrolkiSklepuInternetowego();
        const TRegulyEdycjiTowaru& r = Reguly();
        Zaznacz(w, t.PodajWysylacNaSklepInternetowy());
        w->setVisible(CzyPokazacSklepInternetowy);
        Wlacz(w, pole(32) && (r.CzyMoznaZmieniacSklepInternetowy() || r.CzyMoznaZmieniacWysylacNaSklepInternetowy()));
        // The three controls of the e-shop row depend on the sending flag, so their routines are
        // run from here as well. They are looked up when this routine runs, and their names must
        // stay registered, since calling an empty function throws.
        for (const char* n : {"EdNazwaSklepInternetowy", "CbAktywnySklepInternetowy", "CbKod2EANSklepInternetowy"})
            if (QWidget* k = K(n))
                FPokazy.value(QString::fromLatin1(n))(k);
    });
    pokaz({"EdGlKodCN"}, [&t, towar, pole](QWidget* w) {
        static_cast<QLineEdit*>(w)->setText(t.PodajKodCN());
        Wlacz(w, pole(20) && towar());
    });
    pokaz({"CbGrupaGTU"}, [&t, towar, pole](QWidget* w) {
        auto* cb = static_cast<QComboBox*>(w);
        const QString grupa = t.PodajGrupeGTU();
        int indeks = 0;
        // The loop stops at the first match, and an empty group skips the search and leaves the
        // entry at index 0.
        for (int i = 1; i < cb->count() && indeks == 0 && !grupa.isEmpty(); ++i)
            if (cb->itemText(i) == grupa)
                indeks = i;
        cb->setCurrentIndex(indeks);
        Wlacz(w, pole(42) && towar());
    });
    pokaz({"PgCtrl"}, [this](QWidget*) { PokazUkladZakladek(); });

    // --- sale prices ---
    const TRegulyEdycjiTowaru* r = FReguly.get();
    // The prices are typed only while the regular ones are shown; the margins and modifiers do not
    // depend on which prices are shown, but need right 13 on a stored goods.
    auto cenaSp = [this, &t](std::function<bool()> mozna) {
        // This builds a show routine around a rule. The rule is called at each refresh and not
        // when the routine is made, so it answers for the goods as it stands then.
        return [this, &t, mozna](QWidget* w) {
            UstawEdytor(w, !t.CzyBlokadaCenSp() && mozna() && !(CzyCenyPromocyjne && CzyPokazCenyPromocyjne));
        };
    };
    auto modyfikator = [this, &t, pole](std::function<bool()> mozna) {
        return [this, &t, pole, mozna](QWidget* w) {
            // For a new goods right 13 is not asked, so a user without it can still set margins
            // while creating the goods.
            const bool prawo13 = t.CzyNowy() || t.PodajBazeDanych()->GetUprawnienia().Contains(13);
            UstawEdytor(w, !t.CzyBlokadaCenSp() && mozna() && prawo13 && pole(23));
        };
    };
    // A set's retail price is its own only when its template settings allow it.
    pokaz({"MEdCenaDet"}, cenaSp([r, &t] {
              return r->CzyMoznaZmieniacCeneDet() &&
                     !(t.PodajTypTowaru() == 0 && t.PodajSledzPartii() == 5 && !t.CzyStalaCenaZestawu());
          }));
    // Routines that use r keep the plain pointer taken from FReguly at registration, so FReguly
    // has to hold the same object for as long as they are registered.
    pokaz({"MEdCenaHurt"}, cenaSp([r] { return r->CzyMoznaZmieniacCeneHurt(); }));
    pokaz({"MEdCenaNoc"}, cenaSp([r] { return r->CzyMoznaZmieniacCeneNoc(); }));
    pokaz({"MEdCenaDod"}, cenaSp([r] { return r->CzyMoznaZmieniacCeneDod(); }));
    pokaz({"MEdMarza"}, modyfikator([r] { return r->CzyMoznaZmieniacCeneDet(); }));
    pokaz({"MEdHurtRabat"}, modyfikator([r] { return r->CzyMoznaZmieniacCeneHurt(); }));
    pokaz({"MEdNocNarzut"}, modyfikator([r] { return r->CzyMoznaZmieniacCeneNoc(); }));
    pokaz({"CbCenaOtwarta", "CbMrvCenaOtwarta"}, [this, &t, pole](QWidget*) {
        for (const char* n : {"CbCenaOtwarta", "CbMrvCenaOtwarta"}) {
            auto* cb = K<QComboBox>(n);
            // A stored value outside the combo's entries is shown as the nearest one: 5 selects
            // entry 2 and -1 selects entry 0. The record itself is not changed.
            cb->setCurrentIndex(std::clamp(t.Pole(TDmQORTowar::kCenaOtwarta).GetAsInteger(), 0, 2));
            Wlacz(cb, pole(1));
        }
    });
    pokaz({"EdStraty"}, [this, &t](QWidget* w) {
        const bool obsluga = Reguly().CzyObslugiwacStraty();
        // The label, the field and its button appear or disappear together, and when losses are
        // not handled the text is not worked out at all.
        for (const char* n : {"LblStraty", "EdStraty", "SbStraty"})
            K(n)->setVisible(obsluga);
        if (!obsluga)
            return;
        Wlacz(w, true);
        Wlacz(K("SbStraty"), true);
        // The text depends on the number of norms. None leaves the field empty, one shows the norm
        // and its kind with a slash between them, and more show their count, such as "Różnych: 3".
        const int n = t.PodajLiczbeNormStrat();
        QString tekst;
        if (n == 1) {
            const TQORTowStratyMiesa* s = t.PodajNormeStrat(0);
            QString norma = Tekst("TFmQORFoDostosujstr", "ODL");
            if (!s->Odliczanie) {
                TQORStratyMiesa m;
                m.UstawWartosc(Currency::FromDouble(s->NormaStrat));
                norma = m.FormatujZProcentem();
            }
            // The list of loss kinds is made when a goods with one norm is first shown, and is
            // kept for later refreshes.
            if (!ListaNormStrat)
                ListaNormStrat = std::make_unique<TListaRodzajowStrat>(UtworzListeRodzajowStrat(t.PodajWykazy()));
            const TQORRodzajStratMiesa* rodzaj = PodajRodzajStrat(ListaNormStrat.get(), s->IdxRodzStrat);
            // A norm whose kind is not in the list still shows its value, with question marks in
            // place of the name.
            tekst = norma + u" / "_s + (rodzaj != nullptr ? rodzaj->Nazwa : u"???"_s);
        } else if (n >= 2) {
            tekst = Tekst("osujEdStratyTextAnsiStri", "Różnych: ") + QString::number(n);
        }
        static_cast<QLineEdit*>(w)->setText(tekst);
    });
    pokaz({"CbWysylacNaKasy", "CbMrvWysylacNaKasy"}, [this, &t, r](QWidget*) {
        // The same setting has a check box on both price tabs, and both are set in one pass so
        // that they cannot show different states.
        for (const char* n : {"CbWysylacNaKasy", "CbMrvWysylacNaKasy"}) {
            Zaznacz(K(n), t.CzyWysylacNaUrzadzenia());
            Wlacz(K(n), r->CzyMoznaZmieniacWysylanieNaKasy());
        }
    });

    // --- additional description ---
    for (int nr = 1; nr <= 4; ++nr)
        pokaz({nr == 1 ? "EdOpis1" : nr == 2 ? "EdOpis2" : nr == 3 ? "EdOpis3" : "EdOpis4"},
              [this, &t, towar, pole, nr](QWidget* w) {
                  static_cast<QLineEdit*>(w)->setText(t.PodajOpis(nr));
                  // The field groups of the four descriptions follow one another: description 1 is
                  // group 10 and description 4 is group 13.
                  Wlacz(w, pole(9 + nr) && towar());
                  // This call comes after the field is enabled or closed, because the button
                  // copies its own state from the field.
                  PokazPrzyciskKompletu(w, nr);
              });
    pokaz({"EdTermWazn"}, [&t, towar, pole](QWidget* w) {
        // Zero means no shelf life was given, and it is shown as an empty field and not as 0.
        static_cast<QLineEdit*>(w)->setText(t.PodajTermWazn() > 0 ? QString::number(t.PodajTermWazn()) : QString());
        Wlacz(w, pole(14) && towar());
    });
    pokaz({"EdPrefPlu"}, [this, &t, towar](QWidget* w) {
        static_cast<QLineEdit*>(w)->setText(t.PodajPrefPLU() > 0 ? QString::number(t.PodajPrefPLU()) : QString());
        Wlacz(w, towar());
        Wlacz(K("SbPrefPLU"), towar());
    });
    pokaz({"MemNotatki"}, [this, &t, towar, pole](QWidget* w) {
        auto* m = static_cast<QPlainTextEdit*>(w);
        // While the notes are held in TekstNotatek, that text is shown and not the record's, so a
        // refresh does not throw away what has been typed.
        m->setPlainText(CzyNotatkiZEdytora ? TekstNotatek : t.PodajNotatki());
        // The notes are made read-only and not disabled, and the text is set before that in either
        // case.
        UstawMemoTylkoDoOdczytu(*m, !(pole(18) && towar()));
    });
    pokaz({"EdNazwaBotaniczna"}, [&t, towar, pole](QWidget* w) {
        static_cast<QLineEdit*>(w)->setText(t.PodajNazweBotaniczna());
        Wlacz(w, pole(44) && towar());
    });
    pokaz({"CbZywnosc"}, [&t, towar, pole](QWidget* w) {
        Zaznacz(w, t.CzyZywnosc());
        Wlacz(w, pole(46) && towar());
    });
    pokaz({"MEdUbytki"}, [this, towar, pole](QWidget* w) {
        w->setVisible(CzySprzedazUbytki);
        K("LblUbytki")->setVisible(CzySprzedazUbytki);
        UstawEdytor(w, pole(6) && towar());
    });
    // The group travels with the name and is captured by value, so both routines keep their own: 5
    // for one and 9 for the other.
    for (auto [nazwa, grupa] : {std::pair{"MEdIleWZgrzewce", 5}, std::pair{"MEdIleWCalosci", 9}})
        pokaz({nazwa}, [this, towar, pole, grupa](QWidget* w) { UstawEdytor(w, pole(grupa) && towar()); });
    for (const char* nazwa : {"MEdWaga", "MEdSzerokosc", "MEdWysokosc", "MEdGlebokosc", "MEdIleNaPalecie"})
        pokaz({nazwa}, [this, towar, pole](QWidget* w) { UstawEdytor(w, pole(16) && towar()); });
    for (const char* nazwa : {"MEdKosztTransportu", "MEdKosztPrzechowywania", "MEdKosztyInne"})
        pokaz({nazwa}, [this, towar, pole](QWidget* w) {
            UstawEdytor(w, pole(26) && towar());
            // The two prices that include costs are results and cannot be typed. They are
            // refreshed here because a change of any of the three costs changes them.
            UstawEdytor(K("MEdCenaZakZKosztami"), false);
            UstawEdytor(K("MEdCenaSpZKosztami"), false);
        });

    pokaz({"EdPowiazanie"}, [this, &t, towar, pole](QWidget* w) {
        const int id = t.PodajOpakId();
        static_cast<QLineEdit*>(w)->setText(
            id < 0 ? QString() : NazwaPowiazanego(*TowarPowiazany, id, [this] { return TowarPowiazany->PodajNazwe(); }));
        const bool wlaczony = pole(24) && towar() && !CzyBlokadaCentrali(TBl::bOgolna);
        Wlacz(w, wlaczony);
        Wlacz(K("SbPowiazanie"), wlaczony);
        // There is something to clear just when a goods is linked, so this button needs a valid id
        // on top of the conditions of the other two controls.
        Wlacz(K("SbKasujPowiazanie"), wlaczony && id >= 0);
    });
    // A linked record's name with its choose and clear buttons, all under one field group.
    auto powiazany = [this, towar, pole](QWidget* w, int id, int grupa, const QString& nazwa, const char* wybor,
                                         const char* kasuj) {
        // A negative id means no link and gives an empty field, whatever name was passed in.
        static_cast<QLineEdit*>(w)->setText(id < 0 ? QString() : nazwa);
        const bool wlaczony = pole(grupa) && towar();
        Wlacz(w, wlaczony);
        Wlacz(K(wybor), wlaczony);
        Wlacz(K(kasuj), wlaczony && id >= 0);
    };
    pokaz({"EdProducent"}, [this, &t, powiazany](QWidget* w) {
        const int id = t.PodajProducenta();
        // The linked record is not read for a negative id, which saves a read that would have
        // nothing to find.
        const QString nazwa = id < 0 ? QString()
                                     : NazwaPowiazanego(
                                           *Producent, id, [this] { return Producent->PodajNazwa(); },
                                           Tekst("EdProducText", "<błąd odczytu>"));
        powiazany(w, id, 17, nazwa, "SbProducent", "SbKasujProducenta");
    });
    pokaz({"EdKrajPochodzenia"}, [this, &t, powiazany](QWidget* w) {
        const int id = t.PodajKrajIdPochodzenia();
        const QString nazwa =
            id < 0 ? QString()
                   : NazwaPowiazanego(*KrajPochodzenia, id, [this] { return KrajPochodzenia->PodajNazwa(); },
                                      u"<błąd odczytu>"_s);
        powiazany(w, id, 43, nazwa, "SbKrajPochodzenia", "SbKasujKrajPochodzenia");
    });
    pokaz({"EdMagazynSkladnika"}, [this, &t, towar](QWidget* w) {
        const int id = t.PodajMagazynSkladnikaProdukcji();
        static_cast<QLineEdit*>(w)->setText(
            id < 0 ? QString()
                   : NazwaPowiazanego(*Magazyn, id, [this] { return Magazyn->PodajNazwe(); },
                                      Tekst("CMFoDostosujEdMagazyText_00001", "<błąd odczytu>")));
        Wlacz(w, towar());
        Wlacz(K("SbMagazynSkladnika"), towar());
        Wlacz(K("SbKasujMagazynSkladnika"), towar() && id >= 0);
    });
    for (const char* nazwa : {"MEdGramatura", "MEdIlGlSkladnika", "MEdNarzutKosztowProd", "MEdIloscNarzutKosztowProd"})
        pokaz({nazwa}, [this, towar](QWidget* w) { UstawEdytor(w, towar()); });
    pokaz({"CbGlownySkladnikKalkulacji"}, [&t, towar](QWidget* w) {
        Zaznacz(w, t.CzyGlownySkladnikKalkulacji());
        Wlacz(w, towar());
    });
    pokaz({"CbSkladowanie"}, [&t, towar, pole](QWidget* w) {
        static_cast<QComboBox*>(w)->setCurrentIndex(std::clamp(t.PodajSkladowanie(), 0, 2));
        Wlacz(w, pole(16) && towar());
    });
    pokaz({"MEdLokalizacja"}, [this, towar](QWidget* w) { UstawEdytor(w, towar()); });
    pokaz({"CbObslugaPartii"}, [&t, towar, pole](QWidget* w) {
        auto* cb = static_cast<QComboBox*>(w);
        const int profil = t.PodajProfilPartii();
        // A profile number outside the combo's entries falls back to the first entry, and the
        // record keeps its own number.
        cb->setCurrentIndex(profil >= 0 && profil < cb->count() ? profil : 0);
        Wlacz(w, pole(36) && towar());
    });
    pokaz({"CbPodlegaOO"}, [&t, towar, pole](QWidget* w) {
        static_cast<QComboBox*>(w)->setCurrentIndex(t.CzyPodlegaOO() ? 1 : 0);
        Wlacz(w, pole(37) && towar());
    });
    pokaz({"CbPodlegaMPP"}, [&t, towar, pole](QWidget* w) {
        static_cast<QComboBox*>(w)->setCurrentIndex(t.CzyPodlegaMPP() ? 1 : 0);
        Wlacz(w, pole(40) && towar());
    });
    pokaz({"CbTandem", "MEdIleWOpak"}, [this, &t, towar, pole](QWidget*) {
        // Tandem and the quantity in the packaging make sense with a linked packaging, so without
        // one both are closed and the check mark is cleared on screen.
        const bool opakowanie = t.PodajOpakId() >= 0;
        const bool mozna = opakowanie && pole(24) && towar();
        Zaznacz(K("CbTandem"), opakowanie && t.PodajTandem());
        Wlacz(K("CbTandem"), mozna);
        // In tandem the quantity is closed unless the configuration has SprzedazKontenerow
        // switched on. With a linked packaging, the needed rights and tandem off, it can be typed
        // in both configurations.
        const bool ile = mozna && (!t.PodajTandem() || t.PodajKonfiguracje().SprzedazKontenerow);
        UstawEdytor(K("MEdIleWOpak"), ile);
        Wlacz(K("LblIleWOpak"), ile);
    });
    pokaz({"CbUkrycNaKasie"}, [&t, towar, pole](QWidget* w) {
        static_cast<QComboBox*>(w)->setCurrentIndex(std::clamp(t.PodajUkrycNaKasie(), 0, 2));
        Wlacz(w, pole(38) && towar());
    });
    pokaz({"CbMinCenaSpKASIX"}, [&t, towar, pole](QWidget* w) {
        Zaznacz(w, t.CzyUstawionaMinCenaSp());
        Wlacz(w, pole(39) && towar());
    });
    // Each tab's till settings are left alone while the other tab is the one shown.
    for (const char* nazwa : {"MEdRabatKasowy", "MEdMrvRabatKasowy", "MEdMinRb", "MEdMaxRb"})
        pokaz({nazwa}, [this, towar, pole](QWidget* w) {
            const QString n = w->objectName();
            if (n.startsWith(u"MEdMrv") != CzyCentralaZarzadzaTowarami)
                return;
            // The till discount belongs to field group 8, and the lowest and highest manual
            // discount to group 7. The end of the name tells them apart on both tabs.
            UstawEdytor(w, pole(n.endsWith(u"RabatKasowy") ? 8 : 7) && towar());
        });
    pokaz({"MEdMinCenaSprzedKASIX"}, [this, &t, towar, pole](QWidget* w) {
        UstawEdytor(w, pole(39) && towar() && t.CzyUstawionaMinCenaSp());
    });

    // --- stock, extra codes, suppliers, customers ---
    pokaz({"GrStany"}, [this, &t](QWidget*) {
        TMTextGrid* g = GrStany;
        // While the stock query is not open the grid has no rows, so the handlers below are not
        // asked for a record that is not there.
        const int ile = t.QStany->GetActive() ? t.QStany->GetCount() : 0;
        g->SetRowCount(ile);
        g->OnGetText = [this, &t](int kolumna, int wiersz, QString& tekst) {
            TKMQuery& q = *t.QStany;
            // The query is moved to the asked row before its fields are read. The field objects
            // give the values of the current row, so the order matters in this handler and in the
            // editing ones below.
            q.SetPosition(wiersz);
            const TMSection* s = HdStany->GetSections().GetItem(kolumna);
            if (s == nullptr)
                return;
            const QString nazwa = s->GetName();
            if (nazwa == u"Nazwa")
                tekst = q.FieldByName(u"Nazwa"_s).GetAsString();
            else if (nazwa == u"StanMag" || nazwa == u"BlokadaMag" || nazwa == u"StanMin" || nazwa == u"StanMax")
                t.QStanyFieldsIloscGetText(q.FieldByName(nazwa), tekst, true);
            else if (nazwa == u"CenaMag")
                t.QStanyFieldsCenaMagGetText(q.FieldByName(nazwa), tekst, true);
            else if (q.FindField(nazwa) != nullptr)
                tekst = q.FieldByName(nazwa).GetAsString();
        };
        // The warehouse price needs right 87, the minimum and maximum stock right 88.
        const TQORUprawnienia prawa = t.PodajBazeDanych()->GetUprawnienia();
        const bool cena = prawa.Contains(87);
        const bool limity = prawa.Contains(88);
        const bool edycja = CzyMoznaZmieniacTowar() && (cena || limity);
        UstawSiatkeOtwarta(g, edycja);
        // Columns are known by the name of their header section and not by number, so the rights
        // below stay with the right column when the order changes. An unknown section gives an
        // empty name, which matches no editable column.
        auto kolumna = [this](int k) {
            const TMSection* s = HdStany->GetSections().GetItem(k);
            return s != nullptr ? s->GetName() : QString();
        };
        g->OnGetEditStyle = [&t, kolumna, edycja, cena, limity](int k, int wiersz) {
            const QString nazwa = kolumna(k);
            // A cell opens for typing when the goods may be changed, the row exists, and the
            // column's own right is held. With right 88 but not 87, the minimum and maximum can be
            // typed while the price stays closed.
            const bool otwarta = edycja && t.QStany->GetActive() && wiersz >= 0 && wiersz < t.QStany->GetCount() &&
                                 ((nazwa == u"CenaMag" && cena) || ((nazwa == u"StanMin" || nazwa == u"StanMax") && limity));
            return otwarta ? TMTextGrid::esSimple : TMTextGrid::esNone;
        };
        // The text for typing comes from the same methods as the displayed one, but with false as
        // the last argument, which asks them for the editing form.
        g->OnGetEditText = [&t, kolumna](int k, int wiersz, QString& tekst) {
            TKMQuery& q = *t.QStany;
            q.SetPosition(wiersz);
            const QString nazwa = kolumna(k);
            if (nazwa == u"CenaMag")
                t.QStanyFieldsCenaMagGetText(q.FieldByName(nazwa), tekst, false);
            else if (nazwa == u"StanMin" || nazwa == u"StanMax")
                t.QStanyFieldsIloscGetText(q.FieldByName(nazwa), tekst, false);
        };
        // The typed text goes back through the record's own methods for the field, and
        // GrStanyAfterEdit runs after the value has been handed over.
        g->OnAcceptText = [this, &t, kolumna](int k, int wiersz, const QString& tekst, int) {
            TKMQuery& q = *t.QStany;
            q.SetPosition(wiersz);
            const QString nazwa = kolumna(k);
            if (nazwa == u"CenaMag")
                t.QStanyFieldsCenaMagSetText(q.FieldByName(nazwa), tekst);
            else if (nazwa == u"StanMin" || nazwa == u"StanMax")
                t.QStanyFieldsIloscSetText(q.FieldByName(nazwa), tekst);
            GrStanyAfterEdit();
        };
        g->Repaint();
    });
    pokaz({"GrDodKody"}, [this, &t](QWidget*) {
        // The cells come from the grid's handlers; the row after the codes adds a new one.
        const bool otwarta = (CzyMoznaZmieniacTowar() || CzyMoznaDodawacKodyDodatkowe()) &&
                             !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bSiatki);
        // The extra row needs both an open grid and the right to add codes. With 2 codes the grid
        // has 3 rows then, and 2 without that right.
        GrDodKody->SetRowCount(t.PodajLiczbeKodowDod() + (otwarta && CzyMoznaDodawacKodyDodatkowe() ? 1 : 0));
        UstawSiatkeOtwarta(GrDodKody, otwarta);
        GrDodKody->Repaint();
    });
    // Suppliers and customers: goods of type 0 only; the lists are the record's own. The last row adds a
    // contractor while the user may.
    for (bool dostawcy : {true, false}) {
        TMTextGrid* g = dostawcy ? GrDostawcy : GrOdbiorcy;
        pokaz({dostawcy ? "GrDostawcy" : "GrOdbiorcy"}, [this, &t, g, dostawcy](QWidget*) {
            if (t.PodajTypTowaru() != 0) {
                // No rows also means no adding row, so a contractor cannot be added from the grid
                // for another goods type.
                g->SetRowCount(0);
                return;
            }
            TDmQORListaKontrahentow* lista = dostawcy ? t.PodajListeDostawcow() : t.PodajListeOdbiorcow();
            // The supply status is head office's, shown only while it manages the sources of supply.
            if (dostawcy)
                if (TMSection* s = HdDostawcy->GetSections().Find(u"Status"_s))
                    s->SetVisible(CzyCentralaZarzadzaZrodlamiDostaw);
            // The suppliers have two locks more than the customers: the goods' own supplier lock
            // and head office managing the sources. GrDostawcyCellClick tests the same conditions
            // before it adds one.
            const bool edycja = CzyMoznaZmieniacTowar() &&
                                (!dostawcy || (!t.CzyBlokadaDostawcow() && !CzyCentralaZarzadzaZrodlamiDostaw));
            g->SetRowCount((lista != nullptr ? lista->PodajIlosc() : 0) + (edycja ? 1 : 0));
            UstawSiatkeOtwarta(g, edycja);
            // The handler is set again at each refresh and passes the cell on to the method for
            // its grid, which fills the contractor's name or the caption of the adding row.
            g->OnGetText = [this, dostawcy](int kolumna, int wiersz, QString& tekst) {
                if (dostawcy)
                    GrDostawcyGetText(kolumna, wiersz, tekst);
                else
                    GrOdbiorcyGetText(kolumna, wiersz, tekst);
            };
            g->Repaint();
        });
    }
    pokaz({"CbStatusDoZam"}, [this, &t, pole](QWidget* w) {
        static_cast<QComboBox*>(w)->setCurrentIndex(std::clamp(t.PodajStatusZam(), 0, 3));
        Wlacz(w, pole(27) && Reguly().CzyMoznaZmieniacStatusDoZam());
    });
    pokaz({"DtpWyprzDoKiedyPrzyjecie"}, [&t, towar, pole](QWidget* w) {
        // The clearance date is open for order status 3 alone, so the status has to be shown or
        // changed before this date is.
        const bool wlaczony = pole(27) && towar() && t.PodajStatusZam() == 3;
        Wlacz(w, wlaczony);
        TDateTime data = t.PodajWyprzedazDo();
        if (int(data.Value()) == 0) {
            // A clearance without a date gets a month from today; the record takes it only when editable.
            data = TDateTime(double(int(t.PodajBazeDanych()->PobierzCzasSerwera().Value()) + 31));
            if (wlaczony)
                t.UstawWyprzedazDo(data);
        }
        static_cast<QDateEdit*>(w)->setDate(data.ToQDate());
    });
    pokaz({"CbKodDlaZamowien"}, [this, &t, towar](QWidget* w) {
        auto* cb = static_cast<QComboBox*>(w);
        // The list is built from the record on each refresh, so it follows codes added or removed
        // in the grid of additional codes.
        cb->clear();
        cb->addItem(Tekst("CbKodDlaItemsAdd", "<główny>"));
        int indeks = 0;
        const QString kod = t.PodajKodNaZamowieniach();
        for (int i = 0; i < t.PodajLiczbeKodowDod(); ++i) {
            cb->addItem(t.PodajKodDod(i));
            // The first additional code equal to the stored one is selected, moved by 1 for the
            // main code at the top. A stored code that no longer exists selects the main code.
            if (indeks == 0 && !kod.isEmpty() && t.PodajKodDod(i) == kod)
                indeks = i + 1;
        }
        cb->setCurrentIndex(indeks);
        Wlacz(w, towar());
    });
    pokaz({"CbNowosc", "DtpNowoscOd", "MEdNowoscPrzez"}, [this, &t, towar, pole](QWidget*) {
        // A novelty needs both a start date and at least one day of length. If either is missing,
        // the mark is cleared and the two fields are closed.
        const bool nowosc = int(t.PodajNowoscOd().Value()) >= 1 && t.PodajNowoscPrzez() >= 1;
        Zaznacz(K("CbNowosc"), nowosc);
        const bool mozna = pole(30) && towar();
        Wlacz(K("CbNowosc"), mozna);
        auto* od = K<QDateEdit>("DtpNowoscOd");
        // No novelty holds the zero date, which the picker hands back as none.
        od->setDate(t.PodajNowoscOd().ToQDate());
        Wlacz(od, mozna && nowosc);
        UstawEdytor(K("MEdNowoscPrzez"), mozna && nowosc);
        PokazDniNowosci();
    });
    pokaz({"MemUwagiDoDostaw"}, [&t, towar](QWidget* w) {
        auto* m = static_cast<QPlainTextEdit*>(w);
        m->setPlainText(t.PodajUwagiDoDostaw());
        UstawMemoTylkoDoOdczytu(*m, !towar());
    });

    // --- excise ---
    pokaz({"CbAkcyzowy"}, [this, &t, towar, pole](QWidget* w) {
        const int a = t.PodajAkcyzowy();
        // The number 0 means no excise, 1 a single excise product, and more is the number of
        // components in a set. A value of 4 selects entry 2, and the quantity editor beside it
        // appears and shows 4.
        static_cast<QComboBox*>(w)->setCurrentIndex(a == 1 ? 1 : a > 1 ? 2 : 0);
        Wlacz(w, pole(20) && towar());
        const bool zestaw = a > 1;
        K("MEdIleWZestawie")->setVisible(zestaw);
        K("LblIleWZestawie")->setVisible(zestaw);
        UstawEdytor(K("MEdIleWZestawie"), zestaw && pole(20) && towar());
    });
    pokaz({"CbPrzeznaczenieUE", "CbPrzeznaczenieNonUE"}, [this, &t, towar, pole](QWidget*) {
        Zaznacz(K("CbPrzeznaczenieUE"), t.CzyPrzeznaczenieUE());
        Zaznacz(K("CbPrzeznaczenieNonUE"), t.CzyPrzeznaczeniePozaUE());
        for (const char* n : {"CbPrzeznaczenieUE", "CbPrzeznaczenieNonUE"})
            Wlacz(K(n), pole(21) && towar());
    });

    // --- gastronomy ---
    pokaz({"MemAtrybuty"}, [this, &t, towar, pole](QWidget* w) {
        auto* m = static_cast<QPlainTextEdit*>(w);
        m->setPlainText(t.PodajAtrybutyGastro());
        UstawMemoTylkoDoOdczytu(*m, !(pole(25) && towar()));
        K<QLabel>("LblIloscDodatkow")->setText(QString::number(t.PodajLiczbeDodatkow()));
    });
    pokaz({"MEdGastroSerwis"}, [this, &t, towar, pole](QWidget* w) {
        // The service level is shown for goods of type 2 and hidden for the others, together with
        // its two labels.
        const bool usluga = t.PodajTypTowaru() == 2;
        for (const char* n : {"MEdGastroSerwis", "LblGastroSerwis", "LblGastroSerwis2"})
            K(n)->setVisible(usluga);
        UstawEdytor(w, usluga && pole(15) && towar());
    });
    pokaz({"CbDanieNaWage"}, [&t, towar, pole](QWidget* w) {
        const int typ = t.PodajTypTowaru();
        const int rodzaj = t.PodajSledzPartii();
        const bool dozwolony = (typ == 0 && (rodzaj == 0 || rodzaj == 6)) || typ == 2;
        // When the type or kind no longer allows a dish sold by weight, the mark is removed from
        // the record itself. This happens before the box is set, so the box shows the corrected
        // value.
        if (!dozwolony && t.CzyDanieNaWage())
            t.UstawDanieNaWage(false);
        Zaznacz(w, t.CzyDanieNaWage());
        Wlacz(w, pole(29) && towar() && dozwolony);
    });
    pokaz({"CbPytacOWyslanieNaDrukarki"}, [&t, towar, pole](QWidget* w) {
        Zaznacz(w, t.CzyPytacOWyslanieNaDrukarki());
        Wlacz(w, pole(41) && towar());
    });
    pokaz({"CbGastroDomyslnaKolejnoscWydruku"}, [this, &t, towar, pole](QWidget* w) {
        static_cast<QComboBox*>(w)->setCurrentIndex(std::clamp(t.PodajKolejnoscWydruku(), 0, 5));
        w->setVisible(false);
        K("lblDomyslnaKolejnoscWydruku")->setVisible(false);
        Wlacz(w, pole(33) && towar());
    });
    for (int nr = 1; nr <= 10; ++nr)
        FPokazy.insert(QStringLiteral("CbNrDrukarki%1").arg(nr), [&t, towar, pole](QWidget* w) {
            auto* c = static_cast<QCheckBox*>(w);
            bool ok = false;
            // The printer number is read from the check box's own caption, so the captions have to
            // stay plain numbers. A caption that is not a number asks the record about number 0.
            const int numer = c->text().toInt(&ok);
            c->setChecked(t.CzyNrDrukarki(ok ? numer : 0));
            c->setVisible(true);
            Wlacz(c, pole(15) && towar());
        });

    // --- sugar fee ---
    pokaz({"CbOplataCukrowa", "CbOplataOdMalpek"}, [this](QWidget*) { PokazOplateCukrowa(); });
    // Inserting a name that is already in FPokazy replaces its routine, so whatever is registered
    // here takes precedence over the entries above.
    ZarejestrujPokazyCentrali();
}

void TFmQORFormularzTowaru::PokazPrzyciskMarzZAsortymentu()
{
    // For a new goods the button is a switch whose arrow tells its state; for a stored one it refreshes once.
    auto* b = K<QAbstractButton>("SbAsortMarza");
    if (b == nullptr)
        return;
    const bool mozna = CzyMoznaBracMarzeZAsortymentu();
    b->setEnabled(mozna);
    QStyle::StandardPixmap znak = QStyle::SP_BrowserReload;
    // The arrow is used just when the button may be pressed and works as a switch: down while it
    // is on and up while it is off. In the other cases the reload sign chosen above stays.
    if (mozna && CzyPrzelacznikMarzZAsortymentu())
        znak = b->isChecked() ? QStyle::SP_ArrowDown : QStyle::SP_ArrowUp;
    b->setIcon(b->style()->standardIcon(znak));
    // The key stays written beside the sign.
    if (auto* narzedzie = qobject_cast<QToolButton*>(b))
        narzedzie->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TFmQORFormularzTowaru::PokazPrzyciskKompletu(QWidget* opis, int nr)
{
    // The set's name is chosen beside the description that holds it; without sets there is no button.
    QWidget* komplet = K("SbKomplet");
    if (NrOpisuKompletu == nr) {
        QWidget* linia = opis->parentWidget();
        auto* uklad = qobject_cast<QBoxLayout*>(linia->layout());
        // The button is moved when it does not yet stand right after the description, so repeated
        // refreshes leave the layout alone.
        if (uklad != nullptr && uklad->indexOf(komplet) != uklad->indexOf(opis) + 1) {
            // The button is taken out of its old layout before it gets a new parent, so that the
            // old line keeps no place for it.
            if (QLayout* stary = komplet->parentWidget() != nullptr ? komplet->parentWidget()->layout() : nullptr)
                stary->removeWidget(komplet);
            komplet->setParent(linia);
            uklad->insertWidget(uklad->indexOf(opis) + 1, komplet);
        }
        // Qt hides a widget when its parent is set, so the button has to be shown again after the
        // move.
        komplet->setVisible(true);
        komplet->setEnabled(opis->isEnabled());
    } else if (nr == 1 && (NrOpisuKompletu < 1 || NrOpisuKompletu > 4)) {
        komplet->setVisible(false);
        komplet->setEnabled(false);
    }
}

void TFmQORFormularzTowaru::PokazOplateCukrowa()
{
    TDmQORTowar& t = PodajTowar();
    const bool mozna = CzyMoznaZmieniacPole(47) && CzyMoznaZmieniacTowar();
    // The integration parameters are whole numbers used here as flags, where a value other than 0
    // means yes.
    const bool cukrowa = PodajParamIntegracji(t, kOplataCukrowa) != 0;
    const bool malpki = PodajParamIntegracji(t, kOplataOdMalpek) != 0;
    Zaznacz(K("CbOplataCukrowa"), cukrowa);
    Wlacz(K("CbOplataCukrowa"), mozna);
    Zaznacz(K("CbOplataOdMalpek"), malpki);
    Wlacz(K("CbOplataOdMalpek"), mozna);
    const std::pair<const char*, int> pola[] = {
        {"CbZawieraSubstancjeSlodzaca", kSubstancjaSlodzaca}, {"CbZawieraKofeine", kKofeina},
        {"CbZawieraSok", kSok}, {"CbRoztworWE", kRoztworWE}};
    // The four marks about the drink's contents show their stored values even when the sugar fee
    // is off, but can be changed just while it is on.
    for (auto [nazwa, kod] : pola) {
        Zaznacz(K(nazwa), PodajParamIntegracji(t, kod) != 0);
        Wlacz(K(nazwa), mozna && cukrowa);
    }
    // The fee results are enabled and closed together with the amounts that are typed, and
    // refreshing them all makes the results follow a change of the amounts.
    for (const char* n : {"MEdIleMLNapoju", "MEdIleGramCukru", "MEdZmiennaOplataCukrowa", "MEdStalaOplataCukrowa",
                          "MEdLacznaOplataCukrowa", "MEdOplataCukrowaJM"})
        UstawEdytor(K(n), mozna && cukrowa);
    for (const char* n : {"MEdIleMLAlkoholu", "MEdZawartoscProcAlkoholu", "MEdOplataOdMalpekLitr", "MEdOplataOdMalpekJM"})
        UstawEdytor(K(n), mozna && malpki);
}

QString TFmQORFormularzTowaru::NazwaPowiazanego(TDmQORElement& element, int id, const std::function<QString()>& nazwa,
                                                const QString& bladOdczytu)
{
    // A record that cannot be read is shown as such; the card stays usable.
    try {
        // The record is read when it is empty or holds another id. Repeated refreshes of the same
        // link therefore reuse the record that is already loaded.
        if (element.CzyNowy() || element.PodajId() != id)
            element.Wczytaj(id);
        return nazwa();
    } catch (const std::exception&) {
        // A null text, and not just an empty one, asks for the general message, so a caller can
        // pass an empty string to show nothing. Exceptions that do not derive from std::exception
        // still reach the caller.
        return bladOdczytu.isNull() ? Tekst("EdPowiazText", "<błąd odczytu>") : bladOdczytu;
    }
}

void TFmQORFormularzTowaru::PokazParametry()
{
    if (PanelParametrow == nullptr)
        return;
    TDmQORTowar& t = PodajTowar();
    TDmQORListaParametrow* lista = nullptr;
    // The parameters come from the goods' category. Without a category, or with one missing from
    // the list, there are none and the panel is emptied below.
    if (t.PodajKatId() >= 0 && ListaKategorii->ZnajdzElement(t.PodajKatId(), -1))
        lista = static_cast<TDmQORKategoria*>(ListaKategorii->PodajElement())->PodajListeParametrow();
    const int n = lista != nullptr ? lista->PodajIlosc() : 0;
    // The controls are built again when the number of parameters or the id at some position
    // differs. For the same ids in the same order just the values are refreshed, which keeps the
    // controls in place.
    bool przebuduj = PanelParametrow->PodajLiczbeParametrow() != n;
    for (int i = 0; i < n && !przebuduj; ++i) {
        lista->UstawPozycje(i);
        przebuduj = PanelParametrow->PodajIdParametru(i) != lista->PodajId();
    }
    // Both functions are taken away before the controls are rebuilt, so the panel cannot write
    // half-built values to the goods through the old ones.
    PanelParametrow->Czytnik = nullptr;
    PanelParametrow->Pisarz = nullptr;
    if (przebuduj) {
        const int aktywny = PanelParametrow->PodajIndeksAktywnego();
        PanelParametrow->UsunParametry();
        for (int i = 0; i < n; ++i) {
            lista->UstawPozycje(i);
            const int id = lista->PodajId();
            int v = 0;
            // A goods without a value for this parameter starts from the default kept in the
            // category's list.
            if (!t.ZnajdzWartoscParametru(id, v))
                v = lista->Query->FieldByName(u"WartDom"_s).GetAsInteger();
            if (lista->CzyZakres()) {
                const int od = lista->PodajWartMin();
                // The upper limit is raised to the lower one when it is smaller, because
                // std::clamp requires ordered limits. Limits of 5 and 3 become 5 and 5.
                const int doWartosci = std::max(od, lista->PodajWartMax());
                v = std::clamp(v, od, doWartosci);
                // The value brought into range is stored in the goods while the panel is being
                // built: 12 in a range of 1 to 10 is stored as 10. So showing a category's
                // parameters can change the record.
                t.UstawWartoscParametru(id, v);
                PanelParametrow->DodajParametrZakresu(id, lista->PodajNazwe().trimmed(), od, doWartosci);
            } else {
                auto* parametr = static_cast<TDmQORParametr*>(lista->PodajElement());
                QList<int> wartosci;
                QStringList teksty;
                for (int j = 0; j < parametr->PodajLiczbeWartosci(); ++j)
                    if (!wartosci.contains(parametr->PodajWartosc(j))) {
                        wartosci << parametr->PodajWartosc(j);
                        teksty << parametr->PodajTekstWartosci(j);
                    }
                // A value that is not on the list is replaced by the first one, and that choice is
                // stored below. With an empty list the value stays as it was.
                if (!wartosci.isEmpty() && !wartosci.contains(v))
                    v = wartosci.first();
                t.UstawWartoscParametru(id, v);
                PanelParametrow->DodajParametrListy(id, lista->PodajNazwe().trimmed(), teksty, wartosci);
            }
        }
        // The parameter that was active before the rebuild is shown again by its position, not by
        // its id.
        if (aktywny >= 0)
            PanelParametrow->PokazParametr(aktywny);
        PanelParametrow->UlozParametry(false);
    }
    PanelParametrow->Czytnik = [&t](int parId) { return t.PodajWartoscParametru(parId); };
    // Without a writing function the panel can read the values but has no way to change the goods.
    // It is set when the goods may be changed, except for a goods with a CKU in a shop's database.
    if (CzyMoznaZmieniacTowar() && (t.PodajCKU().isEmpty() || !CzyBazaSklepu))
        PanelParametrow->Pisarz = [&t](int parId, int wartosc) { t.UstawWartoscParametru(parId, wartosc); };
    // The refresh comes last, because the panel takes its values through the reading function set
    // just above.
    PanelParametrow->OdswiezParametry();
}

void TFmQORFormularzTowaru::PokazUkladZakladek()
{
    TDmQORTowar& t = PodajTowar();
    const int typ = t.PodajTypTowaru();
    auto widoczna = [this](const char* nazwa, bool v) {
        UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(K(nazwa)), v);
    };
    const bool logistyka = CzyDaneLogistyczne && (typ == 0 || typ == 1);
    const bool parametry = t.PodajKatId() >= 0;
    const bool koszty = Parametr(t, 49) != 0;
    // The parent of the label or editor is hidden and not the control alone, so the whole line
    // goes and leaves no gap. Controls that share a line get the same setting more than once,
    // which does no harm.
    for (const char* n : {"LblLogistyczne", "LblWaga", "MEdWaga", "LblSzerokosc", "MEdSzerokosc", "LblWysokosc",
                          "MEdWysokosc", "LblGlebokosc", "MEdGlebokosc", "LblSkladowanie", "CbSkladowanie",
                          "LblIleNaPalecie", "MEdIleNaPalecie", "LblLokalizacja", "MEdLokalizacja"})
        K(n)->parentWidget()->setVisible(logistyka);
    K("LblParametry")->parentWidget()->setVisible(parametry);
    PanParametry->setVisible(parametry);
    PokazParametry();
    K("LblKoszty")->parentWidget()->setVisible(koszty);
    K("LblCenaZakSpZKosztami")->parentWidget()->setVisible(koszty);
    // Three independent sections share this tab, and it stays as long as one of them has something
    // to show.
    widoczna("TsParametry", logistyka || parametry || koszty);
    widoczna("TsAkcyza", CzyAkcyzaBezGrupy || ListaGrupAkcyzowych->PodajIlosc() > 0);
    widoczna("TsGastro", true);
    widoczna("TsProdukcja", true);
    // The two price tabs exclude each other: the flag for head office managing the goods hides one
    // and shows the other.
    widoczna("TsCeny", !CzyCentralaZarzadzaTowarami);
    widoczna("TsCenyMrv", CzyCentralaZarzadzaTowarami);
    // The type decides about the next four tabs. Type 1 keeps the stock but has no codes or
    // contractors, type 3 has additional codes alone, and type 0 has all four.
    widoczna("TsStany", typ == 0 || typ == 1);
    widoczna("TsDodKody", typ == 0 || typ == 3);
    widoczna("TsDostawcy", typ == 0);
    widoczna("TsOdbiorcy", typ == 0);
    widoczna("TsOplataCukrowa", CzyOplataCukrowa);
    const auto prawa = t.PodajBazeDanych()->GetUprawnienia();
    // SbDostawyClick tests the same conditions again before it opens anything, so a change here
    // has to be made there as well.
    const bool dostawy = !t.CzyNowy() && (typ == 0 || typ == 1) && prawa.Contains(13) && prawa.Contains(26);
    Wlacz(K("SbDostawy"), dostawy);
    Wlacz(K("SbMrvDostawy"), dostawy);
    Wlacz(K("SbHZC"), !t.CzyNowy());
    Wlacz(K("SbMrvHZC"), !t.CzyNowy());
}

// --- editor texts ---

void TFmQORFormularzTowaru::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    const QString nazwa = kontrolka != nullptr ? kontrolka->objectName() : QString();
    // The three methods are asked in turn and the first to know the name ends the search. The
    // names handled below are those that none of them has claimed.
    if (!TekstCeny(nazwa, tekst, doWyswietlenia) && !TekstCenyCentrali(nazwa, tekst, doWyswietlenia) &&
        !TekstOplaty(nazwa, tekst)) {
        TDmQORTowar& t = PodajTowar();
        const int p = t.PodajPrecyzjeJednostki();
        const int nr = PodajSkladnikAkcyzy(kontrolka);
        // The flag chooses between the text to be read and the text to be typed over. The number
        // of places is the same in both forms.
        auto ilosc = [doWyswietlenia](int miejsca, Currency v) {
            return doWyswietlenia ? FormatujIlosc(miejsca, true, v) : FormatujIlosc(miejsca, false, v);
        };
        auto zaokraglony = [doWyswietlenia](TQORModyfikatorBase& m, Currency v, int miejsca) {
            // For display the value is rounded to the given places, while for typing it comes in
            // its unrounded form, so opening an editor does not lose digits.
            m.UstawWartosc(v);
            return doWyswietlenia ? m.FormatujZaokraglony(miejsca, false, true) : m.Formatuj();
        };
        if (nr >= 0) {
            // The excise number is also the count of components, held here to 0 to 99. Components
            // past it show an empty text.
            const int liczba = std::clamp(t.PodajAkcyzowy(), 0, 99);
            // A component that is within the count but not yet in the record gives null. Its
            // editors then show the defaults 1, 1 and 0.01.
            TQORTowAkcyza* a = nr < liczba && nr < t.PodajLiczbeAkcyz() ? t.PodajAkcyze(nr) : nullptr;
            if (nr >= liczba)
                tekst.clear();
            else if (kontrolka == FSkladniki[nr][sMEdIleAkcJM])
                tekst = FormatujKurs(doWyswietlenia, Currency::FromDouble(a != nullptr ? a->IleAkcJM() : 1));
            else if (kontrolka == FSkladniki[nr][sMEdSklad]) {
                double sklad = a != nullptr ? a->Sklad() : 1;
                if (a != nullptr && ListaGrupAkcyzowych->ZnajdzElement(a->GrAkcId(), -1))
                    if (static_cast<TDmQORGrupaAkcyzowa*>(ListaGrupAkcyzowych->PodajElement())->PodajSklad() == 1)
                        sklad *= 100;
                tekst = FormatujKurs(doWyswietlenia, Currency::FromDouble(sklad));
            } else if (kontrolka == FSkladniki[nr][sMEdCenaMax])
                tekst = FormatujKurs(doWyswietlenia, Currency::FromDouble(a != nullptr ? a->CenaMax() : 0.01));
        } else if (nazwa == u"MEdIloscOgolem" || nazwa == u"MEdMrvIloscOgolem") {
            const int typ = t.PodajTypTowaru();
            // The total is what is free to sell: a stock of 12 with 5 blocked shows 7. Without
            // right 26, or for other types, the text is left as it came in.
            if ((typ == 0 || typ == 1) && t.PodajBazeDanych()->GetUprawnienia().Contains(26))
                tekst = ilosc(p, t.PodajStanLaczny() - t.PodajBlokadeLaczna());
        } else if (nazwa == u"MEdIleWZgrzewce") {
            // On display a zero is left out, but when the editor is opened for typing the value is
            // given, zero included. The quantity in the whole below works the same way.
            if (!doWyswietlenia || t.PodajIleWZgrzewce() > Currency())
                tekst = ilosc(p, t.PodajIleWZgrzewce());
        } else if (nazwa == u"MEdIleWOpak") {
            if (!doWyswietlenia || t.PodajOpakId() >= 0)
                tekst = ilosc(p, t.PodajIleWOpak());
        } else if (nazwa == u"MEdIleWCalosci") {
            if (!doWyswietlenia || t.PodajIleWCalosci() > Currency())
                tekst = ilosc(3, t.PodajIleWCalosci());
        } else if (nazwa == u"MEdUbytki") {
            TQORRabatIlosciowy m;
            tekst = zaokraglony(m, t.PodajUbytki(), 2);
        } else if (nazwa == u"MEdRabatKasowy" || nazwa == u"MEdMrvRabatKasowy") {
            TQORRabatKontrahenta m(false, false);
            tekst = zaokraglony(m, t.PodajRabatNaKasach(), 2);
        } else if (nazwa == u"MEdMinRb" || nazwa == u"MEdMaxRb") {
            TQORRabatKontrahenta m(false, false);
            tekst = zaokraglony(m, nazwa == u"MEdMinRb" ? t.PodajMinRabatZReki() : t.PodajMaxRabatZReki(), 1);
        } else if (nazwa == u"MEdWaga" || nazwa == u"MEdSzerokosc" || nazwa == u"MEdWysokosc" ||
                   nazwa == u"MEdGlebokosc") {
            const int mm = nazwa == u"MEdWaga"        ? t.PodajWage()
                           : nazwa == u"MEdSzerokosc" ? t.PodajSzerokosc()
                           : nazwa == u"MEdWysokosc"  ? t.PodajWysokosc()
                                                      : t.PodajGlebokosc();
            // The weight and the three dimensions are stored as whole thousandths, so 1500 shows
            // as 1.5 with three places. The value is widened to 64 bits and multiplied before the
            // division, which keeps the fraction and avoids an overflow.
            tekst = ilosc(3, Currency::FromRaw(int64_t(mm) * Currency::Skala / 1000));
        } else if (nazwa == u"MEdIleNaPalecie") {
            tekst = ilosc(p, t.PodajIleNaPalecie());
        } else if (nazwa == u"MEdLokalizacja") {
            tekst = t.PodajLokalizacje();
        } else if (nazwa == u"MEdIleWZestawie") {
            tekst = t.PodajAkcyzowy() > 1 ? QString::number(t.PodajAkcyzowy()) : QString();
        } else if (nazwa == u"MEdKosztTransportu") {
            tekst = FormatujKwote(doWyswietlenia, t.PodajKosztTransportu());
        } else if (nazwa == u"MEdKosztPrzechowywania") {
            tekst = FormatujKwote(doWyswietlenia, t.PodajKosztPrzechowywania());
        } else if (nazwa == u"MEdKosztyInne") {
            tekst = FormatujKwote(doWyswietlenia, t.PodajKosztyInne());
        } else if (nazwa == u"MEdCenaZakZKosztami") {
            tekst = FormatujKwote(doWyswietlenia, t.PodajCeneZakZKosztami());
        } else if (nazwa == u"MEdCenaSpZKosztami") {
            TQORMarza m(t.PodajKonfiguracje().RachunekMarzy);
            m.UstawWartosc(t.PodajMarze());
            // The goods' margin is applied to the purchase price with costs added. The result is
            // net, and the tax is added after it.
            Currency cena = m.WyliczCeneSprzedazy(t.PodajCeneZakZKosztami());
            // The rate is kept in hundredths of a percent, so 2300 stands for 23%: a net price of
            // 100 becomes 100 * 12300 / 10000 = 123. Rounding to two places waits until after this
            // step.
            if (CzyCenyBrutto)
                cena = Currency::MulDiv(cena, Currency::FromInt(10000 + t.PodajStawke()), Currency::FromInt(10000));
            tekst = FormatujKwote(doWyswietlenia, TxfTools::Round(cena, 2));
        } else if (nazwa == u"MEdGastroSerwis") {
            tekst = t.PodajSerwisGastro() > 0 ? QString::number(t.PodajSerwisGastro()) : QString();
        } else if (nazwa == u"MEdGramatura") {
            tekst = TxfTools::ToString(t.PodajGramature(), 0, 4);
        } else if (nazwa == u"MEdIlGlSkladnika") {
            tekst = TxfTools::ToString(t.PodajIloscGlownegoSkladnika(), 0, 4);
        } else if (nazwa == u"MEdNarzutKosztowProd") {
            tekst = TxfTools::ToString(t.PodajNarzutKosztowProd(), 0, 4);
        } else if (nazwa == u"MEdIloscNarzutKosztowProd") {
            tekst = TxfTools::ToString(t.PodajIloscNarzutKosztowProd(), 0, p);
        } else if (nazwa == u"MEdNarzutProcKosztowProd") {
            tekst = TxfTools::ToString(t.PodajNarzutProcKosztowProd(), 0, 2);
        } else if (nazwa == u"MEdNowoscPrzez") {
            tekst = QString::number(t.PodajNowoscPrzez());
        }
    }
    // The base class is called in each case and last, so it gets the text already filled in and
    // can still act on it.
    TFmQORFormularzElementu::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

bool TFmQORFormularzTowaru::TekstCeny(const QString& nazwa, QString& tekst, bool doWyswietlenia)
{
    TDmQORTowar& t = PodajTowar();
    // Right 13 guards the purchase price and the figures from which it could be worked out. A new
    // goods is exempt, as its creator has to see what is being typed.
    const bool prawoMarzy = t.CzyNowy() || t.PodajBazeDanych()->GetUprawnienia().Contains(13);
    const int stawka = t.PodajStawke();
    auto cena = [&](Currency v, bool brutto) {
        return brutto ? FormatujCeneBrutto(stawka, doWyswietlenia, v) : FormatujCene(doWyswietlenia, v);
    };
    auto procent = [doWyswietlenia](TQORModyfikatorBase& m) {
        return doWyswietlenia ? m.FormatujDwaMiejsca() : m.Formatuj();
    };
    // The purchase price is handled before the test of head office management, so it gets its text
    // here in both modes.
    if (nazwa == u"MEdCenaEw") {
        if (prawoMarzy)
            tekst = cena(CzyCenaZakPromocyjna && CzyPokazCeneZakPromocyjna ? CenaEwPromocyjna : t.PodajCeneEw(), false);
        // True means the name was recognised, even when the missing right left the text untouched.
        // The caller then stops looking, and the field stays without a price.
        return true;
    }
    // While head office manages the goods, the other prices are refused here, and the caller goes
    // on to TekstCenyCentrali.
    if (CzyCentralaZarzadzaTowarami || !nazwa.startsWith(u"MEd"))
        return false;
    const auto& konf = t.PodajKonfiguracje();
    const bool pokazPromocyjne = CzyCenyPromocyjne && CzyPokazCenyPromocyjne;
    // Each entry joins an editor's name with the method for the regular price and the card's field
    // for the promotional one, so a further price needs one more line in the table.
    struct TCena {
        const char* Nazwa;
        Currency (TDmQORTowar::*Regularna)() const;
        Currency TFmQORFormularzTowaru::*Promocyjna;
    };
    const TCena ceny[] = {{"MEdCenaDet", &TDmQORTowar::PodajCeneDet, &TFmQORFormularzTowaru::CenaDetPromocyjna},
                          {"MEdCenaHurt", &TDmQORTowar::PodajCeneHurt, &TFmQORFormularzTowaru::CenaHurtPromocyjna},
                          {"MEdCenaDod", &TDmQORTowar::PodajCeneDod, &TFmQORFormularzTowaru::CenaDodPromocyjna},
                          {"MEdCenaNoc", &TDmQORTowar::PodajCeneNoc, &TFmQORFormularzTowaru::CenaNocPromocyjna}};
    for (const TCena& c : ceny) {
        const QString n = QString::fromLatin1(c.Nazwa);
        if (nazwa == n || nazwa == n + u'2') {
            const Currency v = pokazPromocyjne ? this->*c.Promocyjna : (t.*c.Regularna)();
            // The plain name shows the price in the card's main form and the name ending in 2
            // shows the other. With CzyCenyBrutto on, MEdCenaDet is gross and MEdCenaDet2 net;
            // with it off, they change places.
            tekst = cena(v, (nazwa == n) == CzyCenyBrutto);
            return true;
        }
    }
    if (nazwa == u"MEdMarza") {
        if (prawoMarzy) {
            TQORMarza m(konf.RachunekMarzy);
            m.UstawWartosc(t.PodajMarze());
            tekst = procent(m);
        }
        return true;
    }
    if (nazwa == u"MEdMarzaEfektywna") {
        if (prawoMarzy) {
            // The effective margin uses the promotional prices whenever they exist, even while the
            // card displays the regular ones. The plain margin above comes straight from the
            // record.
            const Currency det = CzyCenyPromocyjne ? CenaDetPromocyjna : t.PodajCeneDet();
            const Currency ew = CzyCenaZakPromocyjna ? CenaEwPromocyjna : t.PodajCeneEw();
            TQORMarza m(konf.RachunekMarzy);
            // When no margin can be worked out from the two prices, the text is left as it came
            // in.
            if (m.WyliczZCen(nullptr, ew, det))
                tekst = procent(m);
        }
        return true;
    }
    if (nazwa == u"MEdHurtRabatEfektywny" || nazwa == u"MEdNocNarzutEfektywny") {
        // Like the margin beside it, the actual figure follows the promotional prices while they run.
        const bool hurt = nazwa == u"MEdHurtRabatEfektywny";
        const Currency det = CzyCenyPromocyjne ? CenaDetPromocyjna : t.PodajCeneDet();
        const Currency pochodna = CzyCenyPromocyjne ? (hurt ? CenaHurtPromocyjna : CenaNocPromocyjna)
                                                    : (hurt ? t.PodajCeneHurt() : t.PodajCeneNoc());
        // The setting decides what the wholesale and night prices are compared with. Counted from
        // the purchase price, both figures are margins and need right 13; otherwise they are a
        // discount or a surcharge against the retail price and need no right.
        if (konf.CenyOdCenyZak) {
            TQORMarza m(konf.RachunekMarzy);
            if (prawoMarzy && m.WyliczZCen(nullptr, CzyCenaZakPromocyjna ? CenaEwPromocyjna : t.PodajCeneEw(), pochodna))
                tekst = procent(m);
        } else if (hurt) {
            TQORRabatHurtowy m(konf.RachunekRabatu);
            if (m.WyliczZCen(nullptr, det, pochodna))
                tekst = procent(m);
        } else {
            TQORNarzutNocny m(konf.RachunekNarzutu);
            if (m.WyliczZCen(nullptr, det, pochodna))
                tekst = procent(m);
        }
        return true;
    }
    if (nazwa == u"MEdHurtRabat") {
        // The record keeps the wholesale figure in two forms, as a margin and as a discount, and
        // the setting chooses which one is shown. The night surcharge below follows the same rule.
        if (konf.CenyOdCenyZak) {
            if (prawoMarzy) {
                TQORMarza m(konf.RachunekMarzy);
                m.UstawWartosc(t.PodajHurtRabatWFormieMarzy());
                tekst = procent(m);
            }
        } else {
            TQORRabatHurtowy m(konf.RachunekRabatu);
            m.UstawWartosc(t.PodajHurtRabat());
            tekst = procent(m);
        }
        return true;
    }
    if (nazwa == u"MEdNocNarzut") {
        if (konf.CenyOdCenyZak) {
            if (prawoMarzy) {
                TQORMarza m(konf.RachunekMarzy);
                m.UstawWartosc(t.PodajNocNarzutWFormieMarzy());
                tekst = procent(m);
            }
        } else {
            TQORNarzutNocny m(konf.RachunekNarzutu);
            m.UstawWartosc(t.PodajNocNarzut());
            tekst = procent(m);
        }
        return true;
    }
    if (nazwa == u"MEdMinCenaSprzedKASIX" || nazwa == u"MEdMinCenaSprzed2KASIX") {
        // An unset minimum price gives no text, which keeps it apart from a minimum of zero.
        if (t.CzyUstawionaMinCenaSp())
            tekst = cena(t.PodajMinCeneSp(), (nazwa == u"MEdMinCenaSprzedKASIX") == CzyCenyBrutto);
        return true;
    }
    if (nazwa == u"MEdMinCenaSprzed" || nazwa == u"MEdMinCenaSprzed2") {
        TQORMarza m(konf.RachunekMarzy);
        m.UstawWartosc(t.PodajMarze());
        // The lowest sale price is counted from PodajMaksCeneMag, so that the margin still holds
        // for the dearest stock. The main and the second editor divide gross and net as the prices
        // above do.
        tekst = cena(m.WyliczCeneSprzedazy(t.PodajMaksCeneMag()), (nazwa == u"MEdMinCenaSprzed") == CzyCenyBrutto);
        return true;
    }
    return false;
}

bool TFmQORFormularzTowaru::TekstOplaty(const QString& nazwa, QString& tekst)
{
    // A quick test of the name turns most editors away before the record is touched. Names such as
    // MEdIleWZgrzewce pass it but match nothing below, so they end in false and return to the
    // caller's own list.
    if (!nazwa.contains(u"Oplat") && !nazwa.startsWith(u"MEdIle") && nazwa != u"MEdZawartoscProcAlkoholu")
        return false;
    TDmQORTowar& t = PodajTowar();
    // The amounts are stored as whole numbers and divided for display: a drink volume of 33050
    // with divisor 100 gives 330.50. The conversion to double comes before the division, so the
    // fraction is kept.
    auto liczba = [&t](int kod, int dzielnik, int miejsca) {
        return TxfTools::ToString(double(PodajParamIntegracji(t, kod)) / dzielnik, miejsca);
    };
    auto kwota = [](double v) { return FormatujKwote(true, Currency::FromDouble(v)); };
    // The fee functions return one figure and put the others into these variables. A variable that
    // a branch does not need is filled and ignored.
    double naJM = 0, stala = 0;
    if (nazwa == u"MEdIleMLNapoju")
        tekst = liczba(kIleMLNapoju, 100, 2);
    else if (nazwa == u"MEdIleGramCukru")
        tekst = liczba(kIleGramCukru, 1000, 3);
    else if (nazwa == u"MEdIleMLAlkoholu")
        tekst = liczba(kIleMLAlkoholu, 100, 2);
    else if (nazwa == u"MEdZawartoscProcAlkoholu")
        tekst = liczba(kProcentAlkoholu, 100, 2);
    else if (nazwa == u"MEdStalaOplataCukrowa") {
        ObliczOplateCukrowa(t, naJM, stala);
        tekst = kwota(stala);
    } else if (nazwa == u"MEdZmiennaOplataCukrowa") {
        const double stawka = ObliczOplateCukrowa(t, naJM, stala);
        // The variable part is the whole fee less the fixed part: 0.80 with a fixed part of 0.50
        // leaves 0.30. Rounding to two places removes the tail that subtracting doubles can leave.
        tekst = kwota(TxfTools::Round(stawka - stala, 2));
    } else if (nazwa == u"MEdLacznaOplataCukrowa")
        tekst = kwota(ObliczOplateCukrowa(t, naJM, stala));
    else if (nazwa == u"MEdOplataCukrowaJM") {
        ObliczOplateCukrowa(t, naJM, stala);
        tekst = kwota(naJM);
    } else if (nazwa == u"MEdOplataOdMalpekLitr")
        tekst = kwota(ObliczOplateOdMalpek(t, naJM));
    else if (nazwa == u"MEdOplataOdMalpekJM") {
        // The returned fee is not needed in this branch, just the amount per unit that the call
        // leaves in naJM. The branch above uses the returned value instead.
        ObliczOplateOdMalpek(t, naJM);
        tekst = kwota(naJM);
    } else
        return false;
    return true;
}
