#pragma once

#include "contractors/ParametryKth.h"

#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The contractor parameters of one kind as editors: a label and a drop-down list of values for each
// parameter, docked into a panel of the owner's window. The chosen value ids are read and written through two
// callbacks; without the writing one the editors are disabled and nothing can change.
class TFmQORParametryKth : public QWidget
{
public:
    using TWartosci = std::function<void(TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci)>;

    // The narrowest and widest a value list gets, whatever the host's width.
    static constexpr int MinSzerokoscListy = 100;
    static constexpr int MaksSzerokoscListy = 300;

    TFmQORParametryKth(QWidget* panel, TDmQORWDWykazy* wykazy, int rodzaj);
    ~TFmQORParametryKth() override;

    int PodajRodzaj() const { return Rodzaj; }
    void UstawOdczytWartosci(TWartosci odczyt);
    // Shows every editor again when the writing callback comes or goes.
    void UstawZapisWartosci(TWartosci zapis);
    // One label and one list per parameter of the kind, in the parameters' order; a rebuild frees the old
    // rows first.
    void UtworzKontrolki();
    void UsunKontrolki();
    void Odswiez();
    // Takes every list's choice, as leaving each list would: the host's OK takes all its controls.
    void Akceptuj();
    // A parameter shown here without any of its values among the chosen ones; no while nothing is built or
    // nothing tells the chosen values.
    bool CzyBrakWartosci();
    // The row of one of the value lists, -1 for any other control or while nothing is built.
    int PodajIndeksKontrolki(const QWidget* kontrolka) const;
    QComboBox* PodajEdytor(int parametr) const { return Edytory.at(size_t(parametr)); }
    QLabel* PodajEtykiete(int parametr) const { return Etykiety.at(size_t(parametr)); }
    int PodajLiczbeParametrow() const { return int(Parametry.size()); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // Takes the items chosen in the lists of `ile` parameters from `parametr` on.
    void Wybrano(int parametr, int ile = 1);
    // Labels and lists placed for the scroll box's present width.
    void Rozmiesc();

    TDmQORWDWykazy* Wykazy;
    int Rodzaj;
    TWartosci OnPobierzWartosci;
    TWartosci OnZapiszWartosci;
    QScrollArea* SBox;
    QWidget* Wnetrze;
    std::vector<TParametrKth> Parametry;
    std::vector<QLabel*> Etykiety;
    std::vector<QComboBox*> Edytory;
    bool Utworzone = false;
    bool Odswiezanie = false;
};
