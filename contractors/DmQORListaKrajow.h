#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;

// The countries with the code of each one's currency; the status filter shows the active ones, the deleted
// ones or all.
class TDmQORListaKrajow : public TDmQORListaElementow
{
public:
    enum TFiltrAktywne : int { faAktywne = 0, faUsuniete = 1, faWszystkie = 2 };

    TDmQORListaKrajow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy, bool edytowalny = true);

    // Handed to the records and the window, which allow changes only with it.
    const bool Edytowalny;
    int FiltrAktywne = faAktywne;
    // Whether the window may change the status filter.
    bool FiltrAktywneDostepny = true;

    QString PodajNazwa();
    bool CzyAktywny();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Kraj"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KrajId"); }
    QString PodajOpis() override { return PodajNazwa().trimmed(); }
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;
};
