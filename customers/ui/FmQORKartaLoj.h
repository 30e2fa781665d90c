#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TDmQORKontoLoj;
class TDmQORRabatyLojalnosciowe;
class TDmQORWDWykazy;
class TMEditor;

// "Szczegóły karty stałego klienta": one card of a loyalty account, with the groups of fields the caller
// permits open for editing. OK checks the entries (a new card's code among every other card in force too)
// and writes them into the account's card in memory; the account's owner saves it.
class TFmQORKartaLoj : public TFmQORWDDlgBase
{
public:
    // Permissions in order: code, type, validity, cancellation, holder, description 1, description 2.
    using TUprawnienia = std::array<bool, 7>;

    TFmQORKartaLoj(const TUprawnienia& uprawnienia, int pozycja, TDmQORKontoLoj& konto);
    ~TFmQORKartaLoj() override;

    bool CzyNowaKarta();
    int PodajIdKarty();
    TDmQORWDWykazy* PodajWykazy();
    static bool CzyEdycjaKarty(const TUprawnienia& uprawnienia);
    // The date of `data` at hour:minute, the time of day wrapping past midnight.
    static TDateTime PolaczDateICzas(int godzina, int minuta, TDateTime data);
    static int PorownajCzas(TDateTime a, TDateTime b);
    void ZapiszKarte();

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    int PodajPozycje() const { return Pozycja; }

    QLabel* LblKodKarty;
    QLineEdit* EdKodKarty;
    QLabel* LblTypKarty;
    QComboBox* CbTypKarty;
    QCheckBox* CbWaznaOd;
    QDateEdit* DtpWaznaOd;
    QLabel* LblWaznaOd_Brak;
    QCheckBox* CbWaznaDo;
    QDateEdit* DtpWaznaDo;
    QLabel* LblWaznaDo_Brak;
    QCheckBox* CbUniewazniono;
    QDateEdit* DtpUniewazniono;
    QLabel* LblUniewazniono_Brak;
    QLabel* LblGodz;
    TMEditor* MEdGodz = nullptr;
    QLabel* LblMin;
    TMEditor* MEdMin = nullptr;
    QLabel* LblPosiadacz;
    QLineEdit* EdPosiadacz;
    QLabel* LblOpis1;
    QLineEdit* EdOpis1;
    QLabel* LblOpis2;
    QLineEdit* EdOpis2;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    struct TStanDaty {
        bool Zaznaczona = false;
        TDateTime Data;
        bool CheckBoxAktywny = false;
        bool EdycjaAktywna = false;
        TDateTime Dolna;
        int Godzina = 0;
        int Minuta = 0;
    };
    void UstalStanDat(TStanDaty& od, TStanDaty& doDnia, TStanDaty& uniewaznienie);
    // Stops OK with the controls shown again; the dialog stays open.
    [[noreturn]] void Zatrzymaj(std::initializer_list<QWidget*> kontrolki);
    void GodzinaPrzyciskiem(bool godzina, bool wGore);
    void PokazDaty();

    TUprawnienia Uprawnienia;
    int Pozycja;
    TDmQORKontoLoj& Konto;
    bool TypZablokowany = false;
    TDateTime Otwarto;
    TDmQORWDBase::TModul<TDmQORRabatyLojalnosciowe> TypyKart;
    int Typ = 0;
    QString Kod;
    TDateTime WaznaOd, WaznaDo, Uniewazniono;
    TDateTime PoprzWaznaOd, PoprzWaznaDo, PoprzUniewazniono;
    TDateTime PamietanaOd, PamietanaDo, PamietaneUniewaznienie;
    QString Posiadacz, Opis1, Opis2;
};

// Shows the dialog for the account's card at the position (-1: a new card); true when confirmed with OK and
// any permission was on.
bool PokazSzczegolyKartyLoj(TDmQORKontoLoj& konto, int pozycja,
                            const TFmQORKartaLoj::TUprawnienia& uprawnienia);
