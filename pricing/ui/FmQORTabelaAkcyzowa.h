#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

class QDateEdit;
class QLabel;
class TDmQORWDWykazy;
class TMCustomDataSet;
class TMEditor;

// The rates of one period of an excise group's table: a new period, whose start day may change and must
// not be one the table already has, or an existing one, whose day only shows. The values in use are kept
// within their ranges, also those left untouched.
class TFmQORTabelaAkcyzowa : public TFmQORWDDlgBase
{
public:
    TFmQORTabelaAkcyzowa(QWidget* owner, TDmQORWDWykazy* wykazy);
    ~TFmQORTabelaAkcyzowa() override;

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TMEditor* PodajOstatniEdytor() const;
    // A rate from 0.0001 to 999999.9999, a percent from 0.0001 to 100.
    static bool CzyWZakresie(Currency wartosc, bool procent);

    TDateTime OdDaty;
    Currency StawkaAkc;
    Currency ProcCenyMax;
    Currency MinStawkaAkc;
    bool NowyOkres = false;
    bool ProcCenyMaxUzywany = false;
    bool MinStawkaAkcUzywana = false;
    // The table a new period's day is compared with; not owned, only read.
    TMCustomDataSet* Tabela = nullptr;

    QLabel* LblOdDaty;
    QDateEdit* DtpOdDaty;
    QLabel* LblStawkaAkc;
    TMEditor* MEdStawkaAkc;
    QLabel* LblProcCenyMax;
    TMEditor* MEdProcCenyMax;
    QLabel* LblMinStawkaAkc;
    TMEditor* MEdMinStawkaAkc;

private:
    Currency* Wartosc(QWidget* kontrolka);
    bool CzyUzywany(QWidget* kontrolka) const;
    void PokazBladWartosci();

    TDmQORWDWykazy* Wykazy;
};

// Creates, shows modally and frees the dialog; on OK the values (and for a new period its day) are
// written back. True on OK.
bool PokazTabelaAkcyzowa(TDmQORWDWykazy* wykazy, TDateTime& odDaty, Currency& stawkaAkc,
                         Currency& procCenyMax, Currency& minStawkaAkc, bool nowyOkres,
                         TMCustomDataSet* tabela, bool procCenyMaxUzywany, bool minStawkaAkcUzywana);
bool DodajOkresStawekAkcyzowych(TDmQORWDWykazy* wykazy, TDateTime& odDaty, Currency& stawkaAkc,
                                Currency& procCenyMax, Currency& minStawkaAkc, TMCustomDataSet& tabela,
                                bool procCenyMaxUzywany, bool minStawkaAkcUzywana);
bool EdytujOkresStawekAkcyzowych(TDmQORWDWykazy* wykazy, Currency& stawkaAkc, Currency& procCenyMax,
                                 TDateTime odDaty, Currency& minStawkaAkc, bool procCenyMaxUzywany,
                                 bool minStawkaAkcUzywana);
