#pragma once

#include "goods/QORGrupowaZmianaTowarow.h"

// The lot-handling profile (Towar.ObslugaPartii, the profile's position in the list) of the marked goods.
// In a shop the goods whose profile head office keeps are left out silently, after the dialog; each goods
// item written gets a change row 227 with its old and new profile besides the row 204.
class TQORGrupowaZmianaProfiluPrtMag : public TQORGrupowaZmianaTowarow
{
public:
    TQORGrupowaZmianaProfiluPrtMag(const TMacSetOfIntegers& zaznaczone, TDmQORWDWykazy* wykazy);

    int Profil = 0;

    // The lock analysis and the run in one step behind the progress window, then the summary; true when
    // both ran to their end.
    bool Wykonaj();

    int PodajGrupeBlokady() const override { return 36; }
    QString PodajTytulAnalizy() const override;
    QString PodajTekstAnalizyBlokad() const override;
    QString PodajTytulZmiany() const override;
    QString PodajTekstOdczytu() const override;
    QString PodajTekstZapisu() const override;
    QString PodajTytulRaportu() const override;
    QString PodajZapytanie() const override;
    bool CzyMaWartosc(const QVariantList& wiersz) const override;
    void ZapiszPartie(TQORBazaDanych& baza, const QString& listaIdow) override;
    bool CzyOznaczycSklepy() const override;
    QString PodajWynik() const override;
};
