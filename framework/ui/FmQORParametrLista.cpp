#include "framework/ui/FmQORParametrLista.h"

#include <QComboBox>
#include <algorithm>

TFmQORParametrLista::TFmQORParametrLista(QWidget* owner, TFmQORParametry* parametry, int idParametru,
                                         const QString& nazwa, const QList<int>& idWartosci,
                                         const QStringList& teksty)
    : TFmQORParametr(owner, parametry, idParametru, nazwa)
{
    setObjectName(QStringLiteral("FmQORParametrLista"));
    setFixedHeight(SkalujOdleglosc(24));
    CbWartosc = new QComboBox(this);
    CbWartosc->setObjectName(QStringLiteral("CbWartosc"));
    CbWartosc->setGeometry(64, 1, 169, 22);
    const qsizetype ile = std::min(idWartosci.size(), teksty.size());
    for (qsizetype i = 0; i < ile; ++i) {
        CbWartosc->addItem(teksty.at(i));
        IdWartosci.append(idWartosci.at(i));
    }
    PowiazZmiane(CbWartosc);
}

QWidget* TFmQORParametrLista::PodajKontrolke()
{
    return CbWartosc;
}

void TFmQORParametrLista::UlozKontrolke(int lewa, int szerokosc)
{
    CbWartosc->setGeometry(lewa, CbWartosc->y(), szerokosc, CbWartosc->height());
}

void TFmQORParametrLista::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbWartosc) {
        // A value the list does not hold leaves the earlier choice on show.
        const int indeks = IdWartosci.indexOf(PodajWartosc());
        if (indeks >= 0)
            CbWartosc->setCurrentIndex(indeks);
        CbWartosc->setEnabled(CzyMoznaZmieniac());
    }
    TFmQORParametr::DostosujKontrolke(kontrolka);
}

void TFmQORParametrLista::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbWartosc && CzyMoznaZmieniac()) {
        const int indeks = CbWartosc->currentIndex();
        if (indeks >= 0 && indeks < IdWartosci.size())
            UstawWartosc(IdWartosci.at(indeks));
    }
    TFmQORParametr::AkceptujKontrolke(kontrolka);
}
