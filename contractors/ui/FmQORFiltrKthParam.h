#pragma once

#include "contractors/ParametryKth.h"
#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class TDmQORListaKthParam;
class TDmQORWDWykazy;
class TMacIntegerIndex;

// A drop-down under a contractor list's edit box that restricts the list to contractors carrying chosen
// values of the shop parameters (kind 0) or of the regular-customer parameters (kind 1). A parameter restricts
// only when some but not all of its values are chosen. One dialog is shown many times; the filter and the
// collapsed branches last between showings.
class TFmQORFiltrKthParam : public TFmQORWDDlgBase
{
public:
    TFmQORFiltrKthParam(QWidget* owner, TDmQORWDWykazy* wykazy, int rodzaj);
    ~TFmQORFiltrKthParam() override;

    // Shows the dialog at (x, y) with the given width; the caller's drop-down button lies at `przycisk` (screen
    // coordinates), and a second click on it confirms. True when the operator confirmed.
    bool Pokaz(int x, int y, const QRect& przycisk, int szerokosc);
    // The one-line description of the filter in force; `aktywny` when some parameter restricts.
    QString PodajOpisFiltru(bool& aktywny) const;
    // Value id -> parameter id of every value the filter keeps.
    void WypelnijIndeksFiltru(TMacIntegerIndex& indeks) const;
    // `klucz` is the caller's settings path ("Wykazy\..."); the filter is kept per database.
    void WczytajFiltrZRejestru(const QString& klucz);
    void ZapiszFiltrWRejestrze(const QString& klucz) const;

    using TParametr = TParametrKth;
    const std::vector<TParametr>& PodajParametry() const { return Parametry; }

    // The tree, for the tests and the window's own handlers.
    QTreeWidget* GrTree;
    const TMacSetOfIntegers& PodajFiltr() const { return Filtr; }

    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool FormCloseQuery() override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    // Enter or a double click on a row (counted over the rows shown, values included); nothing for now.
    virtual void AktywujWiersz(int, bool) {}
    int PodajWierszElementu(QTreeWidgetItem* element) const;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

private:
    QString KluczRejestru(const QString& klucz) const;
    int OdczytajWartosciZRejestru(const QString& klucz, TMacSetOfIntegers& zbior) const;
    int ZaznaczoneWartosci(const TParametr& p) const;
    void ZmianaZaznaczenia(QTreeWidgetItem* element);
    bool CzyNadPrzyciskiem(const QPoint& globalny) const;

    TDmQORWDWykazy* Wykazy;
    int Rodzaj;
    std::vector<TParametr> Parametry;
    TMacSetOfIntegers Zwiniete;
    TMacSetOfIntegers Filtr;
    TMacSetOfIntegers Zaznaczone;
    std::optional<QRect> ObszarPrzycisku;
    bool WcisnietyNaPrzycisku = false;
    bool Odswiezanie = false;
};
