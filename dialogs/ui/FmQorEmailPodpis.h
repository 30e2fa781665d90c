#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;
class TDmQORWDWykazy;
class TEmailPodpisy;

// "Konfiguracja podpisu wiadomości Email": the user's own or the global e-mail signatures, edited, added,
// deleted and marked default, each change stored at once; in its choice mode the same window only picks one.
class TFmQorEmailPodpis : public TFmQORWDDlgBase
{
public:
    TFmQorEmailPodpis(QWidget* owner, TDmQORWDWykazy* wykazy);
    ~TFmQorEmailPodpis() override;

    bool Pokaz();
    // The chosen position or -1, and the set it comes from.
    static int PokazWybor(TDmQORWDWykazy* wykazy, bool& globalne);
    static void Zarejestruj();
    void Wczytaj(bool globalne);

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void CbPodpisClick();
    void CbxDomPodpisClick();
    void CbWyborPodpPrzedEkspClick();
    void CbKonfiguracjaChange();

    QComboBox* CbKonfiguracja;
    QTabWidget* PgCtrl;
    QWidget* TsPodpis;
    QWidget* TsNowy;
    QComboBox* CbPodpis;
    QLineEdit* EdTytul;
    QPlainTextEdit* MTresc;
    QCheckBox* CbxDomPodpis;
    QLineEdit* EdNowyTytul;
    QPlainTextEdit* MNowyTresc;
    QWidget* PanWyborPodpPrzedEksp;
    QCheckBox* CbWyborPodpPrzedEksp;

private:
    bool CzyGlobalne() const;
    void WypelnijListe(int pozycja);
    void UstawEdycje(bool edycja);

    TDmQORWDWykazy* Wykazy;
    std::unique_ptr<TEmailPodpisy> Podpisy;
    bool Edycja = false;
    bool TrybWyboru = false;
    bool Ladowanie = false;
    int Wybrany = -1;
};
