#include "framework/ui/FmQORIloscCena.h"

#include "framework/ui/MEditor.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

using namespace Qt::StringLiterals;

TFmQORIloscCena::TFmQORIloscCena(QWidget* owner, const TIloscICena& dane)
    : TFmQORWDDlgBase(owner), Dane(dane)
{
    setWindowTitle(u"Dodaj do wzorca dokumentu"_s);
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(12, 16, 12, 16);
    uklad->setHorizontalSpacing(8);
    const bool opakowania = CzyWOpakowaniach();
    LblIlosc = new QLabel(opakowania ? u"Ilość opakowań (po %1):"_s.arg(Dane.IleWZgrzewce.ToShortString())
                                     : u"Ilość:"_s,
                          PodajObszar());
    LblIlosc->setObjectName(u"LblIlosc"_s);
    MEdIlosc = new TMEditor(PodajObszar(), u"MEdIlosc"_s);
    LblCena = new QLabel(opakowania ? u"Cena opakowania:"_s : u"Cena:"_s, PodajObszar());
    LblCena->setObjectName(u"LblCena"_s);
    MEdCena = new TMEditor(PodajObszar(), u"MEdCena"_s);
    LblIlosc->setBuddy(MEdIlosc);
    LblCena->setBuddy(MEdCena);
    for (TMEditor* e : {MEdIlosc, MEdCena}) {
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(110);
        PowiazEdytor(e);
    }
    uklad->addWidget(LblIlosc, 0, 0);
    uklad->addWidget(MEdIlosc, 0, 1);
    uklad->addWidget(LblCena, 1, 0);
    uklad->addWidget(MEdCena, 1, 1);
    uklad->setColumnStretch(1, 1);
    // A purchase price is shown and editable only to those allowed to change it.
    const bool cenaWidoczna = Dane.RodzajWzorca != 1 || Dane.PrawoZmianyCenyZakupu;
    LblCena->setVisible(cenaWidoczna);
    MEdCena->setVisible(cenaWidoczna);
    MEdCena->setEnabled(cenaWidoczna);

    StatBar->AddButton(u"OK"_s, u"Dodaj"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Nie dodawaj"_s, QKeySequence(Qt::Key_Escape));

    Wpisana = opakowania ? (Dane.Ilosc / Dane.IleWZgrzewce).Round(MiejscaIlosci()) : Dane.Ilosc;
    MEdIlosc->Odswiez();
    MEdCena->Odswiez();
    resize(std::max(340, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

bool TFmQORIloscCena::CzyWOpakowaniach() const
{
    return Dane.IleWZgrzewce > Currency::FromInt(1);
}

int TFmQORIloscCena::MiejscaIlosci() const
{
    return Dane.Precyzja == 0 && !CzyWOpakowaniach() ? 0 : 3;
}

Currency TFmQORIloscCena::PodajIlosc() const
{
    return CzyWOpakowaniach() ? (Wpisana * Dane.IleWZgrzewce).Round(3) : Wpisana;
}

void TFmQORIloscCena::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdIlosc)
        tekst = doWyswietlenia ? Wpisana.ToString(MiejscaIlosci()) : Wpisana.ToShortString();
    else if (kontrolka == MEdCena)
        tekst = doWyswietlenia ? (CzyWOpakowaniach() ? Dane.Cena * Dane.IleWZgrzewce : Dane.Cena).ToString(2)
                               : Dane.Cena.ToShortString();
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORIloscCena::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == MEdIlosc) {
        // Text that is no number keeps the quantity shown before.
        if (const std::optional<Currency> ilosc = Currency::FromString(MEdIlosc->text()))
            Wpisana = ilosc->Round(MiejscaIlosci());
        if (!AkceptacjaWszystkich)
            MEdIlosc->Odswiez();
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORIloscCena::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == MEdIlosc && !ctrl) {
        przejdzDalej = false;
        StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORIloscCena::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORIloscCena::Zarejestruj()
{
    UstawOknoIlosciICeny([](TIloscICena& dane) {
        const QString klucz = u"Okna\\IloscCena"_s;
        TFmQORIloscCena okno(nullptr, dane);
        okno.WczytajUstawienia(klucz);
        okno.DostosujWszystkieKontrolki();
        const bool ok = okno.ShowModal() == 1;
        okno.ZapiszUstawienia(klucz);
        if (ok)
            dane.Ilosc = okno.PodajIlosc();
        return ok;
    });
}
