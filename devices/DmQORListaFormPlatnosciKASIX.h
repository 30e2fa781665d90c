#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The payment forms of the point-of-sale program in their till order; the status filter shows the active
// forms, the deleted ones or all. A form moves by swapping positions with its neighbour.
class TDmQORListaFormPlatnosciKASIX : public TDmQORListaElementow
{
public:
    static const QString Sekcja;

    TDmQORListaFormPlatnosciKASIX(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania = false);

    // 0 active forms, 1 deleted forms, anything else all.
    int FiltrAktywnych = 0;
    bool CzyMoznaZmienicFiltr = true;

    bool CzyAktywny();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("FormaPlatnKasix7"); }
    QString PodajNazwePolaId() override { return QStringLiteral("FormaId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;
};

// Moves the form of the row one place up or down by swapping its position with the neighbour's; nothing
// happens at the list's ends. Each form is saved as a record, with its configuration rows.
void ZamienKolejnoscFormPlatnosci(TDmQORListaFormPlatnosciKASIX& lista, int wiersz, bool wGore);
