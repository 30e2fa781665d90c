#include "contractors/ui/FmQORParametryKth.h"

#include "platform/korvel/MacSetOfIntegers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

TFmQORParametryKth::TFmQORParametryKth(QWidget* panel, TDmQORWDWykazy* wykazy, int rodzaj)
    : QWidget(nullptr), Wykazy(wykazy), Rodzaj(rodzaj)
{
    setObjectName(QStringLiteral("FmQORParametryKth"));
    // Many parameters scroll inside the panel instead of stretching the page.
    auto* przewijanie = new QScrollArea(panel);
    przewijanie->setObjectName(QStringLiteral("PrzewijanieParametrow"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(this);
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przewijanie);
    setFont(panel->font());
    UtworzKontrolki();
}

void TFmQORParametryKth::UtworzKontrolki()
{
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    delete layout();
    Edytory.clear();
    Parametry = WczytajParametryKth(Wykazy, Rodzaj);
    auto* uklad = new QFormLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (size_t i = 0; i < Parametry.size(); ++i) {
        auto* lista = new QComboBox(this);
        lista->setObjectName(QStringLiteral("CbParametr%1").arg(Parametry[i].Id));
        lista->addItems(Parametry[i].Teksty);
        lista->setEnabled(false);
        const int parametr = int(i);
        connect(lista, &QComboBox::activated, this, [this, parametr](int pozycja) { Wybrano(parametr, pozycja); });
        uklad->addRow(new QLabel(Parametry[i].Nazwa + u':', this), lista);
        Edytory.push_back(lista);
    }
    Odswiez();
}

void TFmQORParametryKth::UstawOdczytWartosci(TWartosci odczyt)
{
    Odczyt = std::move(odczyt);
    Odswiez();
}

void TFmQORParametryKth::UstawZapisWartosci(TWartosci zapis)
{
    const bool zmiana = bool(zapis) != bool(Zapis);
    Zapis = std::move(zapis);
    if (zmiana)
        Odswiez();
}

void TFmQORParametryKth::Odswiez()
{
    TMacSetOfIntegers wartosci;
    if (Odczyt)
        Odczyt(*this, wartosci);
    Odswiezanie = true;
    for (size_t i = 0; i < Parametry.size(); ++i) {
        int pozycja = -1;
        for (size_t w = 0; w < Parametry[i].IdWartosci.size() && pozycja < 0; ++w)
            if (wartosci.Contains(Parametry[i].IdWartosci[w]))
                pozycja = int(w);
        Edytory[i]->setCurrentIndex(pozycja);
        Edytory[i]->setEnabled(bool(Zapis));
    }
    Odswiezanie = false;
}

bool TFmQORParametryKth::CzyBrakWartosci()
{
    if (!isEnabled() || !Odczyt)
        return false;
    TMacSetOfIntegers wartosci;
    Odczyt(*this, wartosci);
    for (const TParametrKth& p : Parametry) {
        bool jest = false;
        for (int id : p.IdWartosci)
            jest = jest || wartosci.Contains(id);
        if (!jest)
            return true;
    }
    return false;
}

void TFmQORParametryKth::Wybrano(int parametr, int pozycja)
{
    if (Odswiezanie || !Zapis || !Odczyt || pozycja < 0)
        return;
    TMacSetOfIntegers wartosci;
    Odczyt(*this, wartosci);
    const TParametrKth& p = Parametry[size_t(parametr)];
    for (int id : p.IdWartosci)
        wartosci.Remove(id);
    wartosci.Add(p.IdWartosci[size_t(pozycja)]);
    Zapis(*this, wartosci);
    Odswiez();
}
