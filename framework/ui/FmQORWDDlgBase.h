#pragma once

#include "framework/ui/FmQORWDBase.h"

#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>

class QWidget;
class TMStatusButton;
class TMStatusButtonBar;

// Base of every modal window: the status-button bar at the bottom, whose buttons carry the window's
// commands and shortcuts, keyboard moves between fields through four hidden buttons of that bar, and a
// modal show that takes part in the automatic log-out.
class TFmQORWDDlgBase : public TFmQORWDBase
{
public:
    explicit TFmQORWDDlgBase(QWidget* owner = nullptr);
    ~TFmQORWDDlgBase() override;

    virtual bool CzyRejestrowacOknoModalne() { return true; }
    virtual bool CzyZamykacPrzyWylogowaniu() { return true; }
    virtual bool AnulujPrzyWylogowaniu();
    virtual bool CzyMoznaKontynuowac();

    void UstawStanKontrolek() override;

    // The bar's click event, for clicks and shortcuts alike; `handled` tells whether the window acted.
    void StatBarButtonClick(TMStatusButton* przycisk, bool& handled);

    // Shows the window modally and gives its modal result: 1 OK, 2 Cancel, other codes as the window set.
    int ShowModal();
    // Sets the modal result; the window closes when its close query allows it.
    void UstawWynikModalny(int wynik);
    int PodajWynikModalny() const { return FWynikModalny; }
    // Whether the window may close now; the base allows it. `CloseQuery` adds the log-out rule.
    virtual bool FormCloseQuery();
    bool CloseQuery();

    TMStatusButtonBar* PodajStatBar() const { return StatBar; }
    // The area above the bar that derived windows fill.
    QWidget* PodajObszar() const { return FObszar; }

    void done(int wynik) override;
    void reject() override;
    void accept() override;

protected:
    // The bar's hidden buttons that move between fields, in the order of their texts.
    static const QStringList& PrzyciskiPol();
    // Gives the named buttons of the bar their translated texts from the window's section: the n-th name
    // takes the id "StatBarButtons1Text_0000n", with the button's present text as the default.
    void PrzetlumaczPrzyciski(const QString& sekcja, const QStringList& nazwy);
    // The same with an id of its own for each button: pairs of (button, text id).
    void PrzetlumaczPrzyciski(const QString& sekcja, std::initializer_list<std::pair<const char*, const char*>> idy);
    // The same with ids made of the button's name as a form names its texts: "StatBarButtons", the name cut
    // to eight letters, "Text" ("CtrlEnter" takes "StatBarButtonsCtrlEnteText").
    void PrzetlumaczPrzyciskiWgNazw(const QString& sekcja, const QStringList& nazwy);
    // "OK" takes every control's value and closes with OK, "Anuluj" closes with Cancel, each only when asked
    // to act; nullopt for any other button.
    std::optional<bool> ObsluzOKIAnuluj(TMStatusButton* przycisk, bool akcjaDozwolona);

    TMStatusButtonBar* StatBar;

private:
    bool CzyKontrolkaMaKlawiature(QWidget* kontrolka) const;

    QWidget* FObszar;
    int FWynikModalny = 0;
};
