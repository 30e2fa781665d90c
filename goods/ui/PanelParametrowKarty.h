#pragma once

#include "goods/ui/PanelParametrow.h"

class TFmQORParametry;

// The goods card's parameter panel: the shared parameter strip behind the card's interface. The card's
// reader and writer become the strip's value events at each refresh, so a card that may not save gets
// read-only rows.
class TPanelParametrowKarty : public TPanelParametrow
{
public:
    explicit TPanelParametrowKarty(QWidget* rodzic);
    ~TPanelParametrowKarty() override;

    void UsunParametry() override;
    int PodajLiczbeParametrow() override;
    int PodajIdParametru(int indeks) override;
    int PodajIndeksAktywnego() override;
    void PokazParametr(int indeks) override;
    void DodajParametrListy(int id, const QString& nazwa, const QStringList& teksty,
                            const QList<int>& wartosci) override;
    void DodajParametrZakresu(int id, const QString& nazwa, int od, int doWartosci) override;
    void UlozParametry(bool zLiterami) override;
    void OdswiezParametry() override;

    TFmQORParametry* PodajPanel() const { return FPanel; }

private:
    TFmQORParametry* FPanel;
};
