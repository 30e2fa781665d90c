#include "exchange/ui/FmQORWyszukiwarkaEDI.h"

#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFmQORWyszukiwarkaEDI::TFmQORWyszukiwarkaEDI(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORWyszukiwarkaEDI"_s);
    setWindowTitle(u"Szukaj towarów o nazwie"_s);
    UstawRamkeStala();
    auto* uklad = new QVBoxLayout(PodajObszar());
    EdTekst = new QLineEdit(PodajObszar());
    EdTekst->setObjectName(u"EdTekst"_s);
    uklad->addWidget(EdTekst);
    auto grupa = [&](std::initializer_list<std::pair<QRadioButton**, const char16_t*>> pozycje) {
        auto* ramka = new QGroupBox(PodajObszar());
        auto* u = new QVBoxLayout(ramka);
        auto* przyciski = new QButtonGroup(ramka);
        for (const auto& [rb, tekst] : pozycje) {
            *rb = new QRadioButton(QString::fromUtf16(tekst), ramka);
            przyciski->addButton(*rb);
            u->addWidget(*rb);
        }
        uklad->addWidget(ramka);
    };
    grupa({{&RbOdPoczatku, u"rozpoczynającej się od wpisanego tekstu"}, {&RbZawiera, u"zawierającej wpisany tekst"}});
    grupa({{&RbWPliku, u"nazw odczytanych z pliku EDI"},
           {&RbWBazie, u"nazw odczytanych z bazy (gdy towar wybrany)"},
           {&RbWObu, u"nazw z obu źródeł"}});
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    adjustSize();
}

bool TFmQORWyszukiwarkaEDI::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool PokazWyszukiwarkeEDI(QString& tekst, bool& odPoczatku, bool& wPliku, bool& wBazie)
{
    TFmQORWyszukiwarkaEDI okno(nullptr);
    okno.EdTekst->setText(tekst);
    (odPoczatku ? okno.RbOdPoczatku : okno.RbZawiera)->setChecked(true);
    (wPliku && wBazie ? okno.RbWObu : wPliku ? okno.RbWPliku : okno.RbWBazie)->setChecked(true);
    const QString klucz = u"Okna\\WyszukiwarkaEDI"_s;
    okno.WczytajUstawienia(klucz);
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    if (wynik != 1 || okno.EdTekst->text().isEmpty())
        return false;
    tekst = okno.EdTekst->text();
    odPoczatku = okno.RbOdPoczatku->isChecked();
    wPliku = !okno.RbWBazie->isChecked();
    wBazie = !okno.RbWPliku->isChecked();
    return true;
}
