/*
 * Edits one warehouse: its name and, if parameter 4 is on, the kind of sale prices that deliveries
 * change. The constructor builds the controls and lays them out; after that DostosujKontrolke
 * carries values from the warehouse to the controls and AkceptujKontrolke carries them back. Both
 * ask CzyMoznaZapisac, so one right decides whether fields are enabled and whether their values
 * are taken. Both also pass each control on to the base class.
 */
#include "devices/ui/FmQORFormularzMagazynu.h"

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORFormularzMagazynu_detail
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQORFmMg"_s, id, domyslny);
}

} // namespace FmQORFormularzMagazynu_detail

namespace fmg = FmQORFormularzMagazynu_detail;

TFmQORFormularzMagazynu::TFmQORFormularzMagazynu(QWidget* owner, TDmQORMagazyn* magazyn)
    : TFmQORFormularzElementu(owner, magazyn)
{
    setObjectName(u"FmQORFormularzMagazynu"_s);
    QWidget* obszar = PodajObszar();
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    LblNazwa = new QLabel(fmg::Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), obszar);
    LblNazwa->setObjectName(u"LblNazwa"_s);
    LblNazwa->move(S(48), S(16));
    EdNazwa = new QLineEdit(obszar);
    EdNazwa->setObjectName(u"EdNazwa"_s);
    OgraniczDoKolumny(EdNazwa, u"Magazyn"_s, u"Nazwa"_s);
    LblNazwa->setBuddy(EdNazwa);
    PowiazZmiane(EdNazwa);
    LblCenySp = new QLabel(fmg::Tekst(u"LblCenySCaption"_s, u"Zmiany cen sp. na dostawach:"_s), obszar);
    LblCenySp->setObjectName(u"LblCenySp"_s);
    LblCenySp->move(S(48), S(40));
    CbCenySp = new QComboBox(obszar);
    CbCenySp->setObjectName(u"CbCenySp"_s);
    // The position in this list is the stored value: AkceptujKontrolke writes the index 0 to 3 as
    // it stands. Reordering the items or putting one in between would change the meaning of saved
    // warehouses.
    CbCenySp->addItems({fmg::Tekst(u"CbCenySpItemsAdd"_s, u"<wszystkie>"_s),
                        fmg::Tekst(u"CbCenySpItemsAdd_00001"_s, u"detaliczny"_s),
                        fmg::Tekst(u"CbCenySpItemsAdd_00002"_s, u"hurtowy"_s),
                        fmg::Tekst(u"CbCenySpItemsAdd_00003"_s, u"nocny"_s)});
    PowiazZmiane(CbCenySp);
    setTabOrder(EdNazwa, CbCenySp);
    Image->setGeometry(S(8), S(8), S(32), S(32));
    // Must be set before UlozKontrolki, which reads it to decide whether the second row is shown
    // and counted in the height.
    PokazCenySp = Wykazy->PodajParametr(4)->GetAsInteger() != 0;
    UlozKontrolki();
}

TDmQORMagazyn& TFmQORFormularzMagazynu::PodajMagazyn() const
{
    // The cast is unchecked; it holds because the constructor takes only a TDmQORMagazyn and gives
    // it to the base class.
    return *static_cast<TDmQORMagazyn*>(Element);
}

void TFmQORFormularzMagazynu::UlozKontrolki()
{
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    LblCenySp->setVisible(PokazCenySp);
    CbCenySp->setVisible(PokazCenySp);
    // The places are Arial's: a wider face moves a control right of its label, and the window widens with it.
    const auto uloz = [&](QLabel* etykieta, QWidget* pole, int lewo, int gora, int szerokosc, int wysokosc) {
        // The label takes its text's width first, since the field's place is worked out from it.
        etykieta->adjustSize();
        const int h = std::max(wysokosc, pole->sizeHint().height());
        // At scale 1 the name field starts at 104. A label at 48 that is 40 wide ends, with the
        // gap, at 94 and the field stays; one 60 wide ends at 114 and pushes the field there.
        pole->setGeometry(std::max(lewo, etykieta->x() + etykieta->width() + S(6)), gora, szerokosc, h);
        etykieta->move(etykieta->x(), gora + (h - etykieta->height()) / 2);
        return pole->x() + pole->width();
    };
    // As designed both rows end at 441 (104 + 337 and 232 + 209). If either label pushes its field
    // right, the larger end becomes the common edge.
    int prawo = uloz(LblNazwa, EdNazwa, S(104), S(12), S(337), S(24));
    if (PokazCenySp)
        prawo = std::max(prawo,
                         uloz(LblCenySp, CbCenySp, S(232), EdNazwa->y() + EdNazwa->height(), S(209), S(22)));
    // Both controls end at one right edge, as designed.
    for (QWidget* pole : {static_cast<QWidget*>(EdNazwa), static_cast<QWidget*>(CbCenySp)})
        pole->resize(prawo - pole->x(), pole->height());
    // Top margin, the rows shown and bottom margin: 12 + 24 + 22 + 10 = 68 at scale 1, or 46
    // without the price row. Real heights are used because a style may ask for taller controls.
    const int wysokosc = S(12) + EdNazwa->height() + (PokazCenySp ? CbCenySp->height() : 0) + S(10);
    PodajObszar()->setMinimumSize(std::max(S(450), prawo + S(9)), wysokosc);
    // Fixes the height only; the width keeps its minimum and may grow.
    PodajObszar()->setFixedHeight(wysokosc);
    adjustSize();
}

bool TFmQORFormularzMagazynu::CzyMoznaZapisac()
{
    return Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

void TFmQORFormularzMagazynu::AkceptujKontrolke(QWidget* kontrolka)
{
    // Without right 1 the text in the control is ignored and the warehouse stays as it was, but
    // the base class is still called below.
    if (CzyMoznaZapisac()) {
        if (kontrolka == EdNazwa)
            PodajMagazyn().UstawNazwe(EdNazwa->text());
        // The kind as shown is no change: a warehouse without one shows "<wszystkie>" too.
        else if (kontrolka == CbCenySp && PokazCenySp && CbCenySp->currentIndex() >= 0 &&
                 CbCenySp->currentIndex() <= 3 && CbCenySp->currentIndex() != PodajMagazyn().PodajCenySp())
            PodajMagazyn().UstawCenySp(CbCenySp->currentIndex());
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzMagazynu::DostosujKontrolke(QWidget* kontrolka)
{
    const bool zmiany = CzyMoznaZapisac();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(PodajMagazyn().PodajNazwe());
        EdNazwa->setEnabled(zmiany);
    } else if (kontrolka == CbCenySp) {
        const int rodzaj = PodajMagazyn().PodajCenySp();
        // Kinds 1 to 3 select their own item and any other value falls back to item 0: 2 shows
        // "hurtowy", 0 shows "<wszystkie>".
        CbCenySp->setCurrentIndex(rodzaj >= 1 && rodzaj <= 3 ? rodzaj : 0);
        CbCenySp->setEnabled(zmiany);
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzMagazynu::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Magazyn"_s;
    // Cleared so that nothing the caller had in the string remains as an overlay.
    nakladka.clear();
}

void TFmQORFormularzMagazynu::DostosujFormularz()
{
    // A new warehouse gets a title without a number; a stored one shows its id, such as "Magazyn
    // [12]".
    setWindowTitle(PodajMagazyn().CzyNowy() ? fmg::Tekst(u"str"_s, u"Nowy magazyn"_s)
                                            : fmg::Tekst(u"str_00001"_s, u"Magazyn ["_s) +
                                                  QString::number(PodajMagazyn().PodajId()) + u']');
}
