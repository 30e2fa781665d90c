/*
 * Lets the operator pick kitchen printer numbers from 1 to 10 as tick boxes and keeps the picks in
 * the worker's NoweNumery set. The static PokazIWykonaj creates the worker, which opens the dialog
 * through a callback. AkceptujKontrolke carries a tick into the set and DostosujKontrolke carries
 * the set back to the boxes, both finding the number through NumerPola and then handing the
 * control on to the base class.
 */
#include "goods/ui/FmQORGrupowaZmianaDrukarkiKuchennej.h"

#include "goods/QORGrupowaZmianaDrukarkiKuchennej.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

TFmQORGrupowaZmianaDrukarkiKuchennej::TFmQORGrupowaZmianaDrukarkiKuchennej(
    QWidget* owner, TQORGrupowaZmianaDrukarkiKuchennej& zmiana)
    : TFmQORGrupowaZmianaBase(owner, zmiana,
                              zmiana.Tekst("LblBezBlCaption", u"w tym bez blokady numeru drukarki:"_s),
                              u"Ok"_s, u"Rezygnacja"_s),
      FZmiana(zmiana)
{
    setWindowTitle(zmiana.Tekst("Caption", u"Grupowa zmiana numeru drukarki kuchennej"_s));
    LblTowarow->setText(zmiana.Tekst("LblTowarCaption", LblTowarow->text()));
    QStringList przyciski = PrzyciskiPol();
    przyciski << u"Ok"_s << u"Anuluj"_s;
    PrzetlumaczPrzyciski(u"QorWyDok_FQorGDKu"_s, przyciski);
    QWidget* obszar = PodajObszar();
    GbNumeryDrukarek =
        new QGroupBox(zmiana.Tekst("GbNumeryCaption", u"Nowe numery drukarek kuchennych"_s), obszar);
    GbNumeryDrukarek->setObjectName(u"GbNumeryDrukarek"_s);
    auto* siatka = new QGridLayout(GbNumeryDrukarek);
    siatka->setHorizontalSpacing(14);
    // Two rows of five: number 7 has i = 6, so it lands in row 1, column 1.
    for (int i = 0; i < 10; ++i) {
        auto* pole = new QCheckBox(QString::number(i + 1), GbNumeryDrukarek);
        pole->setObjectName(u"CbNrDrukarki"_s + QString::number(i + 1));
        siatka->addWidget(pole, i / 5, i % 5);
        PowiazZmiane(pole);
        CbNrDrukarki[size_t(i)] = pole;
    }
    PodajUklad()->addWidget(GbNumeryDrukarek, 2, 0, 1, 2);
    resize(std::max(330, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

int TFmQORGrupowaZmianaDrukarkiKuchennej::NumerPola(QWidget* kontrolka) const
{
    auto* pole = qobject_cast<QCheckBox*>(kontrolka);
    // The membership test comes before the caption is read, so another check box with a numeric
    // caption is not taken for a printer; the callers test the resulting 0 as false.
    if (pole == nullptr || std::find(CbNrDrukarki.begin(), CbNrDrukarki.end(), pole) == CbNrDrukarki.end())
        return 0;
    bool liczba = false;
    const int numer = pole->text().toInt(&liczba);
    return liczba && numer >= 1 && numer <= 10 ? numer : 0;
}

void TFmQORGrupowaZmianaDrukarkiKuchennej::AkceptujKontrolke(QWidget* kontrolka)
{
    if (const int numer = NumerPola(kontrolka)) {
        if (static_cast<QCheckBox*>(kontrolka)->isChecked())
            FZmiana.NoweNumery.Add(numer);
        else
            FZmiana.NoweNumery.Remove(numer);
    }
    TFmQORGrupowaZmianaBase::AkceptujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaDrukarkiKuchennej::DostosujKontrolke(QWidget* kontrolka)
{
    if (const int numer = NumerPola(kontrolka))
        static_cast<QCheckBox*>(kontrolka)->setChecked(FZmiana.NoweNumery.Contains(numer));
    TFmQORGrupowaZmianaBase::DostosujKontrolke(kontrolka);
}

bool TFmQORGrupowaZmianaDrukarkiKuchennej::PokazIWykonaj(TDmQORWDWykazy* wykazy,
                                                         const TMacSetOfIntegers& zaznaczone)
{
    // The worker outlives the dialog, which keeps only a reference to it; the window itself exists
    // just while the callback runs, without an owner and on the stack.
    TQORGrupowaZmianaDrukarkiKuchennej zmiana(zaznaczone, wykazy);
    return zmiana.PokazIWykonaj([&zmiana] {
        TFmQORGrupowaZmianaDrukarkiKuchennej okno(nullptr, zmiana);
        return okno.Pokaz(u"Okna\\GrupowaZmianaDrukarkiKuchennej"_s);
    });
}
