#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/qordb/QORPolaFiltrowane.h"

class QKeyEvent;
class QListWidget;
class QTimer;
class TQORFiltrKontekstowy;

// The drop-down under a filter row's column box: the kind of the filter and the columns it searches, on
// copies that reach the filter only when applied. "Zapisz jako kolumny domyślne" changes the list's
// default columns at once.
class TFmQORTypIKolumnyFiltraKontekstowego : public TFmQORWDDlgBase
{
public:
    TFmQORTypIKolumnyFiltraKontekstowego();

    static bool Wykonaj(TQORFiltrKontekstowy& filtr, TQORPolaFiltrowane& tekstowe, TQORPolaFiltrowane& liczbowe,
                        int lewo, int gora, int szerokosc, TQORPolaFiltrowane& tekstoweListy,
                        TQORPolaFiltrowane& liczboweListy);

    struct TDaneWiersza {
        int Poziom = 0;
        QString Tekst;
        // -1 off; 0 on for a kind row; 1 on for a column row.
        int Stan = -1;
        bool Dostepny = true;
    };
    bool PodajDaneWiersza(int wiersz, TDaneWiersza& dane) const;
    int PodajLiczbeWierszy() const;
    void UstawZaznaczenie(int wiersz, bool wartosc);

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // A click outside the popup applies a valid choice (left button) or cancels it (any other button).
    bool CzyPozaOknem(int x, int y) const;
    void FormMouseMove(const QPoint& punkt);
    void FormMouseDown(Qt::MouseButton przycisk, const QPoint& punkt);
    void TimerTimer();
    // The keypad keys of the list; the list still gets each of them after its work here.
    void GrTreeKeyDown(const QKeyEvent& klawisz);

    QListWidget* GrTree = nullptr;
    QTimer* Timer;
    int Rodzaj = 0;
    TQORPolaFiltrowane KopiaTekstowych;
    TQORPolaFiltrowane KopiaLiczbowych;
    TQORPolaFiltrowane* TekstoweListy = nullptr;
    TQORPolaFiltrowane* LiczboweListy = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;

private:
    TQORPolaFiltrowane& Biezace() { return Rodzaj == 0 ? KopiaTekstowych : KopiaLiczbowych; }
    bool CzyWyborPoprawny() const;
    void UstawRodzaj(int rodzaj);
    void WybierzTylko(int wiersz);
    void Kliknij(const QString& przycisk);
    bool FWypelnianie = false;
    // Set when a click toggled the row's own check box, so that the click on the row does not toggle it back.
    bool FPrzelaczonoPole = false;
    int FPoprzedniWiersz = -1;
};
