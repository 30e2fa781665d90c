#pragma once

#include "lists/QORWykLadWTle_Filtr.h"

#include <QString>
#include <QStringList>
#include <vector>

class TQORWykLadWTle_ListaFiltrow;

// A filter holding one value out of a short list of choices (an id and a text each), with an optional neutral
// value that filters nothing, an initial value and a value the caller may impose. Its one filter button drops
// a menu of the choices. The value is never kept per user: every opening starts from the imposed or initial
// value.
class TQORWykLadWTle_FiltrWyborZListy : public TQORWykLadWTle_Filtr
{
public:
    TQORWykLadWTle_FiltrWyborZListy(bool domyslnieWidoczny, const QString& skrot);
    ~TQORWykLadWTle_FiltrWyborZListy() override;

    bool CzyNarzucony() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;
    bool PodajPozycje(int pole, int n, int& id, QString& opis, TQORWykLadWTle_Abstrakcyjny& lista) override;
    bool UstawWartosc(int pole, int id) override;
    bool Wyczysc(int pole) override;

    // Each writes the id only when it gives true.
    virtual bool PodajWartoscDomyslna(int& /*id*/) const { return false; }
    virtual bool PodajWartoscPoczatkowa(int& id) const { return PodajWartoscDomyslna(id); }
    virtual bool PodajWartoscNarzucona(int& /*id*/) const { return false; }

    int PodajWybranaWartosc() const;
    void WyczyscPozycje();
    void DodajPozycje(int id, const QString& tekst);
    int PodajLiczbePozycji() const { return int(IdentyfikatoryPozycji.size()); }
    bool PodajPozycjeListy(int pozycja, int& id, QString& tekst) const;
    int WypelnijTeksty(QStringList& teksty) const;
    int PodajIndeksWartosci() const;
    void WybierzIndeks(int pozycja);

    // The chosen value of the list's first filter of the kind, or `brak` without one.
    static int PodajWartoscFiltra(const TQORWykLadWTle_ListaFiltrow& filtry, int rodzaj, int brak);

protected:
    // The concrete filter's constructor ends with it, so that the value comes from its own operations.
    virtual void PoKonstrukcjiFiltra();

    int Wartosc = 0;

private:
    std::vector<int> IdentyfikatoryPozycji;
    QStringList TekstyPozycji;
};
