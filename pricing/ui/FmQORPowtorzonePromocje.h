#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/DateTime.h"

#include <QList>
#include <vector>

class QFrame;
class QLabel;
class QSplitter;
class TMHeader;
class TMTextGrid;
class TMacSetOfIntegers;
class TQORPromocjaTowaru;

using TListaPromocjiTowarow = std::vector<TQORPromocjaTowaru>;

// The goods of the edited entry that other promotions of the same type plan for the same time, purchase
// promotions above and sales promotions below. The operator marks goods to take off the edited entry and
// saves, goes back to editing with them taken off, or goes back unchanged; the other entries never change.
class TFmQORPowtorzonePromocje : public TFmQORWDDlgBase
{
public:
    TFmQORPowtorzonePromocje(QWidget* owner, TListaPromocjiTowarow* zakupu, TListaPromocjiTowarow* sprzedazy,
                             TMacSetOfIntegers* doUsunieciaZak, TMacSetOfIntegers* doUsunieciaSp,
                             const QString& nazwa, TDateTime odZak, TDateTime doZak, TDateTime odSp,
                             TDateTime doSp, const QString& sklepy);
    ~TFmQORPowtorzonePromocje() override;

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    void showEvent(QShowEvent* zdarzenie) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void PrzygotujOkno(const QList<int>& uklad);
    void PodajUklad(QList<int>& uklad) const;
    bool CzyTenSamCzas() const;
    // The goods marked in both grids, each once.
    int PodajLiczbeWybranych() const;
    void UstawZaznaczenie(bool zakupu, bool wartosc);
    // Marks or unmarks every row of the goods item in that grid.
    void ZaznaczTowar(bool zakupu, int wiersz, bool wartosc);
    void ZbierzWybrane();

    QString GrPromZakGetText(int kolumna, int wiersz) const;
    QString GrPromSpGetText(int kolumna, int wiersz) const;
    void GrPromZakGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst) const;
    void GrPromSpGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst) const;

    QFrame* PanTop;
    QLabel* LblInfo1;
    QLabel* LblNazwaOpis;
    QLabel* LblNazwaPromocji;
    QLabel* LblCzas1;
    QLabel* LblCzasPromocjiOd1;
    QLabel* LblCzasPromocjiDo1;
    QWidget* PanCzasPromocji2;
    QLabel* LblCzas2;
    QLabel* LblCzasPromocjiOd2;
    QLabel* LblCzasPromocjiDo2;
    QWidget* PanSklepy;
    QSplitter* Spliter;
    QWidget* PanPromocjeZak;
    TMHeader* HPromZak;
    TMTextGrid* GrPromZak;
    QWidget* PanPromocjeSp;
    TMHeader* HPromSp;
    TMTextGrid* GrPromSp;

private:
    const TQORPromocjaTowaru* Rekord(bool zakupu, int wiersz) const;
    bool CzyPierwszy(bool zakupu, int wiersz) const;
    QString Kolumna(bool zakupu, int kolumna) const;
    static QString TekstWspolny(const TQORPromocjaTowaru& r, const QString& kolumna, bool pierwszy);
    void Zbuduj();
    void UstawWysokoscZakupu();
    void ZaznaczWierszSprzedazy();

    TListaPromocjiTowarow* Zakupu;
    TListaPromocjiTowarow* Sprzedazy;
    TMacSetOfIntegers* DoUsunieciaZak;
    TMacSetOfIntegers* DoUsunieciaSp;
    QString Nazwa;
    // The purchase panel's height while both grids are shown, set once the splitter knows its own.
    int WysokoscZakupu = 209;
    TDateTime OdZak, DoZak, OdSp, DoSp;
    QString Sklepy;
};

// 1 save after taking the marked goods off, 4 take them off and go back to editing, 2 go back unchanged
// (also at once, with no window, when neither list has rows).
int PokazPowtorzonePromocje(TListaPromocjiTowarow* zakupu, TListaPromocjiTowarow* sprzedazy,
                            TMacSetOfIntegers* doUsunieciaZak, TMacSetOfIntegers* doUsunieciaSp,
                            const QString& nazwa, TDateTime odZak, TDateTime doZak, TDateTime odSp,
                            TDateTime doSp, const QString& sklepy);
