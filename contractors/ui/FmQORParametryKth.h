#pragma once

#include "contractors/ParametryKth.h"

#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The contractor parameters of one kind as editors: a label and a drop-down list of values for each
// parameter, docked into a panel of the owner's window. The chosen value ids are read and written through two
// callbacks; without the writing one the editors are disabled and nothing can change.
class TFmQORParametryKth : public QWidget
{
public:
    using TWartosci = std::function<void(TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci)>;

    TFmQORParametryKth(QWidget* panel, TDmQORWDWykazy* wykazy, int rodzaj);

    int PodajRodzaj() const { return Rodzaj; }
    void UstawOdczytWartosci(TWartosci odczyt);
    // Shows every editor again when the writing callback comes or goes.
    void UstawZapisWartosci(TWartosci zapis);
    // One label and one list per parameter of the kind, in the parameters' order.
    void UtworzKontrolki();
    void Odswiez();
    // A parameter shown here without any of its values among the chosen ones.
    bool CzyBrakWartosci();
    QComboBox* PodajEdytor(int parametr) const { return Edytory.at(size_t(parametr)); }
    int PodajLiczbeParametrow() const { return int(Parametry.size()); }

private:
    void Wybrano(int parametr, int pozycja);

    TDmQORWDWykazy* Wykazy;
    int Rodzaj;
    TWartosci Odczyt;
    TWartosci Zapis;
    std::vector<TParametrKth> Parametry;
    std::vector<QComboBox*> Edytory;
    bool Odswiezanie = false;
};
