#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The countries, by name; the status filter shows the active ones, the deleted ones or all.
class TDmQORListaKrajow : public TDmQORListaElementow
{
public:
    enum TFiltrStatusu : int { fsAktywne = 0, fsUsuniete = 1, fsWszystkie = 2 };

    TDmQORListaKrajow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);

    int FiltrStatusu = fsAktywne;
    // Whether the operator may change the status filter in the window.
    bool FiltrStatusuEdytowalny = true;

    QString PodajNazwa();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Kraj"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KrajId"); }
    QString PodajOpis() override { return PodajNazwa(); }
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;
};
