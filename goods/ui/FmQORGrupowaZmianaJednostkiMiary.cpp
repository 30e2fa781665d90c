/*
 * Edits up to four changes of the selected goods: the unit, the quantity in a collective pack, the
 * kilograms or litres, and the shelf life, each behind its own tick box. Pokaz loads the saved
 * settings, fills the unit combo box and then the controls, and runs the window modally.
 * AkceptujKontrolke writes an edit straight into the worker, and DostosujKontrolke and
 * PodajTekstKontrolki read it back for show. The ticks decide whether OK is available, and the
 * worker supplies the last check and the question.
 */
#include "goods/ui/FmQORGrupowaZmianaJednostkiMiary.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/QORGrupowaZmianaJednostkiMiary.h"
#include "goods/ui/FmQORGrupowaZmianaBase.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace FmQORGrupowaZmianaJednostkiMiary_detail
{

// Looks up a caption of this dialog under its one section, passing the built-in Polish text along
// as the default.
QString TekstJm(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorGZJm"_s, QString::fromLatin1(id), domyslny);
}

} // namespace FmQORGrupowaZmianaJednostkiMiary_detail

namespace gzjm = FmQORGrupowaZmianaJednostkiMiary_detail;

TFmQORGrupowaZmianaJednostkiMiary::TFmQORGrupowaZmianaJednostkiMiary(QWidget* owner,
                                                                     TQORGrupowaZmianaJednostkiMiary& zmiana)
    : TFmQORWDDlgBase(owner), FZmiana(zmiana)
{
    setWindowTitle(gzjm::TekstJm("Caption", u"Grupowa zmiana jednostki miary towaru"_s));
    QWidget* o = PodajObszar();
    auto* u = new QGridLayout(o);
    u->setContentsMargins(12, 10, 12, 10);
    auto* lblIle = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(gzjm::TekstJm("LblIleTowarowCaption", u"Zaznaczono towarów:"_s), o), "LblIleTowarow");
    MEdIleTowarow = TFmQORGrupowaZmianaBase::Licznik(o, "MEdIleTowarow");
    int r = 0;
    u->addWidget(lblIle, r, 0);
    u->addWidget(MEdIleTowarow, r++, 1);
    auto linia = [&] {
        auto* b = new QFrame(o);
        b->setFrameShape(QFrame::HLine);
        b->setFrameShadow(QFrame::Sunken);
        u->addWidget(b, r++, 0, 1, 2);
    };
    // Each call takes three grid rows: separator, tick box across both columns, then label beside
    // editor. With the counter in row 0, the unit takes rows 1 to 3 and the pack quantity starts
    // at row 4. The tick box and label come back through references to the members, while the
    // editor must already exist.
    auto pole = [&](QCheckBox*& cb, const char* nazwaCb, const QString& tekstCb, QLabel*& lbl,
                    const char* nazwaLbl, const QString& tekstLbl, QWidget* edytor) {
        linia();
        cb = TFmQORGrupowaZmianaBase::Nazwany(new QCheckBox(tekstCb, o), nazwaCb);
        lbl = TFmQORGrupowaZmianaBase::Nazwany(new QLabel(tekstLbl, o), nazwaLbl);
        lbl->setBuddy(edytor);
        u->addWidget(cb, r++, 0, 1, 2);
        u->addWidget(lbl, r, 0);
        u->addWidget(edytor, r++, 1);
        PowiazZmiane(cb);
        PowiazZmiane(edytor);
    };
    CbJm = TFmQORGrupowaZmianaBase::Nazwany(new QComboBox(o), "CbJm");
    pole(CbZmianaJm, "CbZmianaJm", gzjm::TekstJm("CbZmianaJmCaption", u"Zmiana jednostki miary towarów"_s),
         LblJm, "LblJm", gzjm::TekstJm("LblJmCaption", u"Nowa jednostka miary towaru:"_s), CbJm);
    auto edytor = [&](const char* nazwa) {
        auto* e = new TMEditor(o, QString::fromLatin1(nazwa));
        e->setAlignment(Qt::AlignRight);
        PowiazTekstyEdytora(e);
        return e;
    };
    MEdIleWZgrzewce = edytor("MEdIleWZgrzewce");
    pole(CbZmianIleWZgrzewce, "CbZmianIleWZgrzewce",
         gzjm::TekstJm("CbZmianIleWZgrzewceCaption", u"Zmiana ilości w opak. zbiorczym towarów"_s),
         LblIleWZgrzewce, "LblIleWZgrzewce",
         gzjm::TekstJm("LblIleWZgrzewceCaption", u"Nowa ilość w opak. zbiorczym:"_s), MEdIleWZgrzewce);
    MEdIleWCalosci = edytor("MEdIleWCalosci");
    pole(CbZmianaIleWCalosci, "CbZmianaIleWCalosci",
         gzjm::TekstJm("CbZmianaIleWCalosciCaption", u"Zmiana ile kilogramów / litrów towarów"_s),
         LblIleWCalosci, "LblIleWCalosci",
         gzjm::TekstJm("LblIleWCalosciCaption", u"Nowa wartość ile kilogramów / litrów:"_s), MEdIleWCalosci);
    EdTerminWaznosci = TFmQORGrupowaZmianaBase::Nazwany(new QLineEdit(o), "EdTerminWaznosci");
    pole(CbZmianaTerminWaznosci, "CbZmianaTerminWaznosci",
         gzjm::TekstJm("CbZmianaTerminWaznosciCaption", u"Zmiana terminu ważności towarów"_s),
         LblTerminWaznosci, "LblTerminWaznosci",
         gzjm::TekstJm("LblTerminWaznosciCaption", u"Nowy termin ważności:"_s), EdTerminWaznosci);
    StatBar->AddButton(u"Ok"_s, gzjm::TekstJm("Wykonaj", u"Wykonaj"_s), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, gzjm::TekstJm("Rezygnacja", u"Rezygnacja"_s),
                       QKeySequence(Qt::Key_Escape));
    UstawRamkeStala();
}

// Defined here, where TDmQORListaJednostek is a complete type; the header only forward-declares
// what FJednostki holds.
TFmQORGrupowaZmianaJednostkiMiary::~TFmQORGrupowaZmianaJednostkiMiary() = default;

// Creates and loads the list on first use and then keeps it. Filling, accepting and adjusting CbJm
// go through this one list in one order, which is what makes a combo box index usable as a list
// position.
TDmQORListaJednostek& TFmQORGrupowaZmianaJednostkiMiary::PodajListeJednostek()
{
    if (!FJednostki) {
        FJednostki = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, FZmiana.Wykazy);
        FJednostki->Wczytaj();
    }
    return *FJednostki;
}

void TFmQORGrupowaZmianaJednostkiMiary::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka,
                                                            bool doWyswietlenia)
{
    const Currency* ilosc = kontrolka == MEdIleWZgrzewce  ? &FZmiana.NowaIleWZgrzewce
                            : kontrolka == MEdIleWCalosci ? &FZmiana.NowaIleWCalosci
                                                          : nullptr;
    // Text for display is blank for an amount of zero or less, while text for editing is written
    // out even then. For other controls ilosc is null and tekst goes to the base untouched.
    if (ilosc != nullptr)
        tekst = doWyswietlenia ? (*ilosc > Currency() ? FormatujIlosc(3, true, *ilosc) : QString())
                               : FormatujIlosc(3, false, *ilosc);
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORGrupowaZmianaJednostkiMiary::AkceptujKontrolke(QWidget* kontrolka)
{
    // Only the value behind the given control is written. Unticking a box keeps its value in the
    // worker, so ticking it again brings that value back.
    TQORGrupowaZmianaJednostkiMiary& z = FZmiana;
    if (kontrolka == CbZmianaJm)
        z.ZmianaJm = CbZmianaJm->isChecked();
    else if (kontrolka == CbZmianIleWZgrzewce)
        z.ZmianaIleWZgrzewce = CbZmianIleWZgrzewce->isChecked();
    else if (kontrolka == CbZmianaIleWCalosci)
        z.ZmianaIleWCalosci = CbZmianaIleWCalosci->isChecked();
    else if (kontrolka == CbZmianaTerminWaznosci)
        z.ZmianaTermWazn = CbZmianaTerminWaznosci->isChecked();
    else if (kontrolka == MEdIleWZgrzewce)
        z.NowaIleWZgrzewce = TQORGrupowaZmianaJednostkiMiary::OdczytajIlosc(MEdIleWZgrzewce->text());
    else if (kontrolka == MEdIleWCalosci)
        z.NowaIleWCalosci = TQORGrupowaZmianaJednostkiMiary::OdczytajIlosc(MEdIleWCalosci->text());
    else if (kontrolka == EdTerminWaznosci)
        z.NowyTermWazn = TQORGrupowaZmianaJednostkiMiary::OdczytajTermWazn(EdTerminWaznosci->text());
    else if (kontrolka == CbJm) {
        TDmQORListaJednostek& lista = PodajListeJednostek();
        const int i = CbJm->currentIndex();
        // The test also covers -1, which an empty combo box reports. UstawPozycje has to come
        // first, as the id and name are read from the list's current row.
        if (i >= 0 && i < lista.PodajIlosc()) {
            lista.UstawPozycje(i);
            z.NowaJmId = lista.PodajId();
            z.NowaJmNazwa = lista.PodajNazwe();
        } else {
            z.NowaJmId = -1;
            z.NowaJmNazwa.clear();
        }
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaJednostkiMiary::DostosujKontrolke(QWidget* kontrolka)
{
    TQORGrupowaZmianaJednostkiMiary& z = FZmiana;
    // The tick also governs its label and editor, so a value can be typed only while its change is
    // switched on.
    auto przelacznik = [](QCheckBox* cb, bool wartosc, QLabel* lbl, QWidget* edytor) {
        cb->setChecked(wartosc);
        lbl->setEnabled(wartosc);
        edytor->setEnabled(wartosc);
    };
    if (kontrolka == MEdIleTowarow)
        MEdIleTowarow->setText(QString::number(z.PodajLiczbeZaznaczonych()));
    else if (kontrolka == CbZmianaJm)
        przelacznik(CbZmianaJm, z.ZmianaJm, LblJm, CbJm);
    else if (kontrolka == CbZmianIleWZgrzewce)
        przelacznik(CbZmianIleWZgrzewce, z.ZmianaIleWZgrzewce, LblIleWZgrzewce, MEdIleWZgrzewce);
    else if (kontrolka == CbZmianaIleWCalosci)
        przelacznik(CbZmianaIleWCalosci, z.ZmianaIleWCalosci, LblIleWCalosci, MEdIleWCalosci);
    else if (kontrolka == CbZmianaTerminWaznosci)
        przelacznik(CbZmianaTerminWaznosci, z.ZmianaTermWazn, LblTerminWaznosci, EdTerminWaznosci);
    else if (kontrolka == MEdIleWZgrzewce || kontrolka == MEdIleWCalosci)
        static_cast<TMEditor*>(kontrolka)->Odswiez();
    else if (kontrolka == EdTerminWaznosci)
        EdTerminWaznosci->setText(z.NowyTermWazn >= 1 ? QString::number(z.NowyTermWazn) : QString());
    else if (kontrolka == CbJm) {
        TDmQORListaJednostek& lista = PodajListeJednostek();
        // An id missing from the list, such as -1, falls back to the first unit. If the list is
        // empty, setCurrentIndex(0) leaves the combo box at -1, the state ModyfikujPrzyciski looks
        // for.
        int indeks = 0;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            if (lista.PodajId() == z.NowaJmId) {
                indeks = i;
                break;
            }
        }
        CbJm->setCurrentIndex(indeks);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaJednostkiMiary::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // A ticked unit with no unit to take stays unconfirmable: no -1 may reach the goods.
    const bool jm = CbZmianaJm->isChecked();
    const bool cokolwiek = jm || CbZmianIleWZgrzewce->isChecked() || CbZmianaIleWCalosci->isChecked() ||
                           CbZmianaTerminWaznosci->isChecked();
    // Example: with the unit and the pack quantity both ticked and no unit listed, cokolwiek is
    // true but the index is -1, so OK stays off until the unit is unticked.
    if (TMStatusButton* ok = bar->FindButton(u"Ok"_s))
        ok->SetEnabled(cokolwiek && (!jm || CbJm->currentIndex() >= 0));
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORGrupowaZmianaJednostkiMiary::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                       bool akcjaDozwolona)
{
    // An empty result means the shared handler did not deal with this button, and the base class
    // gets it. In the callback the worker's check runs before the question, so a refused change
    // does not reach the prompt, and only answer 6 confirms.
    if (const std::optional<bool> wynik = TFmQORGrupowaZmianaBase::ObsluzWykonaj(
            *this, przycisk, akcjaDozwolona, *FZmiana.Wykazy->Baza, [this] {
                return FZmiana.CzyMoznaZatwierdzic() &&
                       TxTools::MsgBox(FZmiana.PodajPytanie(),
                                       gzjm::TekstJm("Tytul", u"Grupowa zmiana jednostki miary"_s), 36) == 6;
            }))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORGrupowaZmianaJednostkiMiary::Pokaz(TQORGrupowaZmianaJednostkiMiary* zmiana)
{
    if (zmiana == nullptr)
        return false;
    const QString klucz = u"Formularze\\GrZmianJm"_s;
    TFmQORGrupowaZmianaJednostkiMiary okno(nullptr, *zmiana);
    okno.WczytajUstawienia(klucz);
    // The names go in before DostosujWszystkieKontrolki, because selecting the current unit needs
    // its item to be there already. They are added in list order to keep index and position equal.
    TDmQORListaJednostek& lista = okno.PodajListeJednostek();
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        okno.CbJm->addItem(lista.PodajNazwe());
    }
    okno.DostosujWszystkieKontrolki();
    // Only the modal result 1 counts as confirmed; the window settings are saved after a cancel as
    // well.
    const bool wynik = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(klucz);
    return wynik;
}

// Gives the worker class a callback that opens this dialog, so the worker can show it without
// naming the window class. The callback passes the address of a reference, so null cannot come by
// this route.
void TFmQORGrupowaZmianaJednostkiMiary::Zarejestruj()
{
    TQORGrupowaZmianaJednostkiMiary::UstawOkno([](TQORGrupowaZmianaJednostkiMiary& z) { return Pokaz(&z); });
}
