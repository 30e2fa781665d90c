/*
 * Builds the choice page and three value pages for setting planned purchase prices, then opens
 * them for a set of goods. The base class does the paging, the reading of editors and the final
 * calculation; the constructor only describes the ways and ties each editor to a value in Ceny. A
 * choice button has to exist before its page, and a page before its editors.
 */
#include "pricing/ui/FmQORHarmWpisGrupowaCenaZak.h"

#include "framework/ui/MEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

using namespace Qt::StringLiterals;

// The base gets no separate purchase entry, and the flag true makes Ceny work on purchase prices.
TFmQORHarmWpisGrupowaCenaZak::TFmQORHarmWpisGrupowaCenaZak(QWidget* owner, const TMacSetOfIntegers& towary,
                                                           TDmQORHarmWpis& wpis)
    : TFmQORHarmWpisGrupoweCeny(owner, towary, wpis, nullptr, true, u"QorWyDok_FQorHWCZ"_s)
{
    using S = TQORGrupoweCenyHZC;
    setObjectName(u"FmQORHarmWpisGrupowaCenaZak"_s);
    setWindowTitle(T(u"Caption"_s, u"Ustalanie cen zakupu dla harmonogramu"_s));
    LblTowary->setText(T(u"LblTowarCaption"_s, u"Nowa cena dla towaru:"_s));
    auto* rbRabat = DodajWybor("RbRabat", "RbRabatCaption", u"wg rabatu od aktualnej ceny zakupu"_s);
    auto* rbNarzut = DodajWybor("RbNarzut", "RbNarzutCaption", u"wg narzutu do aktualnej ceny zakupu"_s);
    auto* rbCeny =
        DodajWybor("RbCeny", "RbCenyCaption", u"jednakowa cena zakupu dla wszystkich zaznaczonych towarów"_s);
    QWidget* rabat = DodajStrone(S::sRabat, rbRabat, "TsRabat");
    // The descriptor lists editor, modifier source, price and the Enter flag in that order; the
    // editor is null here because DodajEdytor fills it in.
    DodajEdytor(rabat, 0, "LblRabat", "LblRabatCaption", u"Rabat od aktualnie obowiązującej ceny zakupu:"_s,
                "MEdRabat", {nullptr, [this] { return &Ceny.Rabat; }, nullptr, true});
    QWidget* narzut = DodajStrone(S::sNarzut, rbNarzut, "TsNarzut");
    DodajEdytor(narzut, 0, "LblNarzut", "LblNarzuCaption",
                u"Narzut do aktualnie obowiązującej ceny zakupu:"_s, "MEdNarzut",
                {nullptr, [this] { return &Ceny.Narzut; }, nullptr, true});
    QWidget* ceny = DodajStrone(S::sCeny, rbCeny, "TsCeny");
    auto* lblCeny = new QLabel(
        T(u"LblCenyCaption"_s, u"Jednakowa cena zakupu dla wszystkich zaznaczonych towarów:"_s), ceny);
    lblCeny->setObjectName(u"LblCeny"_s);
    auto* siatka = static_cast<QGridLayout*>(ceny->layout());
    // The heading spans columns 0 to 2 of row 0, which is why the price editor goes to row 1.
    siatka->addWidget(lblCeny, 0, 0, 1, 3);
    // The empty function marks a price editor. Ceny has no separate field for the equal purchase
    // price in this dialog: it is typed into CenaDet.
    DodajEdytor(ceny, 1, "LblCenaZak", "LblCenaZCaption", u"Cena zakupu po zmianie:"_s, "MEdCenaZak",
                {nullptr, {}, &Ceny.CenaDet, true});
    // Purchase prices are typed net, whatever the configuration says of sale prices.
    auto* netto = new QLabel(T(u"LblZakBrCaption_00002"_s, u"NETTO"_s), ceny);
    netto->setObjectName(u"LblZakBrutto"_s);
    siatka->addWidget(netto, 1, 2);
    PokazStrone(TsWybor);
    resize(std::max(480, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

bool UstalCenyZakupuHarmonogramu(TDmQORHarmWpis& wpis, const TMacSetOfIntegers& towary)
{
    if (towary.GetIsEmpty())
        return false;
    TFmQORHarmWpisGrupowaCenaZak okno(nullptr, towary, wpis);
    return okno.Pokaz(u"Okna\\GrupowaCenaZakHZC"_s);
}
