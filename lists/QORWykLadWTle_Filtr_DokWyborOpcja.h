#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>
#include <QStringList>
#include <vector>

class TQORWykLadWTle_LiczbyPosortowane;
class TQORWykLadWTle_ListaFiltrow;

// Documents by one value of a document option (1 to 8); its creator adds the values it offers.
class TQORWykLadWTle_Filtr_DokWyborOpcja final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    TQORWykLadWTle_Filtr_DokWyborOpcja(bool domyslnieWidoczny, int numerOpcji, const QString& nazwaOpcji,
                                       const QString& nazwaKrotka, int wartoscNeutralna);

    QString PodajKlucz() const override { return QStringLiteral("DokOpcja") + QString::number(NumerOpcji); }
    int PodajIdentyfikator() const override;
    QString PodajNazwe() const override { return NazwaOpcji; }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = WartoscNeutralna;
        return true;
    }
    void WypelnijPozycje() override { WyczyscPozycje(); }

    // A value the fixed document filters allow for this option (a non-empty `dozwolone` without it keeps it
    // out), not yet added and with a text; an empty short text is the text.
    void DodajWartosc(int wartosc, const QString& tekst, const QString& tekstKrotki,
                      const TQORWykLadWTle_LiczbyPosortowane* dozwolone = nullptr);
    int PodajNumerOpcji() const { return NumerOpcji; }
    int PodajWartoscNeutralna() const { return WartoscNeutralna; }

private:
    int NumerOpcji;
    QString NazwaOpcji;
    QString NazwaKrotka;
    int WartoscNeutralna;
    std::vector<int> Wartosci;
    QStringList TekstyWartosci;
    QStringList TekstyKrotkieWartosci;
};

// 10050 and the option number for options 2 to 8, 10051 for any other.
int PodajIdentyfikatorFiltraWyboruOpcji(int numerOpcji);
bool DodajWarunekWyboruOpcjiDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                                int numerOpcji);
