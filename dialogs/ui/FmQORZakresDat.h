#pragma once

#include "documents/QORZakresListyDokumentow.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <QString>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QRadioButton;
class TMEditor;

// "Wybierz zakres przeszukiwania": the user picks which documents a list shows by date. The dialog edits its
// own copy of the range and hands it back only on OK; a default stored with "Zapisz" stays however the
// dialog closes.
class TFmQORZakresDat : public TFmQORWDDlgBase
{
public:
    TFmQORZakresDat(QWidget* owner, bool zPlatnosciami, const QString& kluczRejestru,
                    const TQORZakresListyDokumentow& zakres);

    // The opener behind the range record's `Edytuj`.
    static bool WybierzZakresDat(TQORZakresListyDokumentow& zakres, const QString& klucz, bool zPlatnosciami);
    static void Zarejestruj();

    void UstawStanKontrolek() override;
    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    const TQORZakresListyDokumentow& PodajZakres() const { return EdytowanyZakres; }

    QLabel* LblWybor;
    QRadioButton* RbWszystkie;
    QRadioButton* RbWczorajszy;
    QRadioButton* RbDzisiaj;
    QRadioButton* RbOstatnieDni;
    TMEditor* MEdIleDni;
    QLabel* LblOstatnichDni;
    QRadioButton* RbOdDaty;
    QDateEdit* DtpOdDaty;
    QLabel* LblDoDzisiaj;
    QRadioButton* RbZakres;
    QDateEdit* DtpPoczatek;
    QLabel* LblKoniec;
    QDateEdit* DtpKoniec;
    QRadioButton* RbPlatneDoTerminu;
    TMEditor* MEdTermin;
    QLabel* LblPlatne;
    QRadioButton* RbPlatneDoDaty;
    QDateEdit* DtpDataPlat;
    QFrame* BvPrzyszlosc;
    QLabel* LblPrzyszlosc;
    QCheckBox* CbPrzyszlosc;

private:
    QRadioButton* Wybor(int rodzaj) const;
    bool CzyRodzajDostepny(int rodzaj) const;
    bool CzyEnterZatwierdza(QWidget* kontrolka) const;
    // A day count typed with an optional leading "+"; text that is no number keeps `poprzednia`.
    static int OdczytajLiczbe(const QString& tekst, int poprzednia);
    void KliknijStrzalke(TMEditor* edytor, int& wartosc, bool wGore);
    void PrzejdzDoWyboru(int rodzaj);

    TQORZakresListyDokumentow EdytowanyZakres;
    QString KluczRejestru;
    bool ZPlatnosciami;
    QWidget* OstatniEdytor = nullptr;
    QLabel* FSkroty[8] = {};
};
