#pragma once

#include "framework/ui/FmQORWDBase.h"

#include <QList>
#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class TFmQORWykLadWTleFiltry;
class TQORWykLadWTle_Filtr;

// The base of every filter's panel in the filter manager: the filter's label, its shortcut choice and the
// buttons that move the filter and remove it. A panel works on the manager's working copy of its filter.
class TFmQORWykLadWTleFiltr : public TFmQORWDBase
{
public:
    TFmQORWykLadWTleFiltr(TFmQORWykLadWTleFiltry& menedzer, TQORWykLadWTle_Filtr& filtr);
    ~TFmQORWykLadWTleFiltr() override;


    virtual int PodajSzerokoscOpisu();
    virtual void WypelnijSkroty(const QStringList& teksty);
    virtual void PokazOpis();
    virtual void UlozKontrolki(int szerokoscOpisu, int szerokoscWartosci);
    virtual void UstawFokus(bool zGory, bool otworz, int dodatkowy);
    virtual bool CzyMaFokus();

    // Whether another field of the working filters already holds the shortcut; the message when asked.
    bool SprawdzSkrot(quint16 skrot, int pole, bool zKomunikatem);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;

    QLabel* LblOpis;
    QFrame* BvSep;
    QWidget* PanDodatki;
    QComboBox* CbSkrot;
    QWidget* PanStrzalki;
    QLabel* LblSkrotStrzalek;
    QToolButton* SbWyzej;
    QToolButton* SbNizej;
    QLabel* LblSkrotUsunFiltr;
    QToolButton* SbUsunFiltr;

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    // A speed button (of the value area unless another parent is given) whose click shows its error here.
    QToolButton* Przycisk(const char* nazwa, const QString& tekst, const std::function<void()>& klik,
                          QWidget* rodzic = nullptr);
    // The two-row form of the text and range panels, and the columns row they share.
    void UstawDwaWiersze();
    void UlozKolumny(QLabel* etykieta, QWidget* kolumny, QToolButton* wybor, int szerokoscOpisu,
                     int szerokoscWartosci);
    // The combo's shortcut for an item: 0 for "<nie wybrano>".
    quint16 SkrotPozycji(int pozycja) const;
    int PozycjaSkrotu(quint16 skrot) const;
    // Takes a combo's choice for a field: refused when taken, and then shown again as it was.
    void PrzyjmijSkrot(QComboBox* combo, int pole);

private:
    TFmQORWykLadWTleFiltry& FMenedzer;
    TQORWykLadWTle_Filtr& FFiltr;
    QList<quint16> FSkroty;
};
