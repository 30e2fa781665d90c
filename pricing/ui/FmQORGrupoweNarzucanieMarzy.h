#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "pricing/QORGrupoweNarzucanieMarzy.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TMEditor;
class TQORModyfikatorBase;

// The group margins and sale prices of marked goods: per price section (retail, wholesale, night) the value
// to write into the cards, how to compute the price, the pull to the price endings, labels and the change
// margin; then the additional price, the kind of price change allowed at the till and the minimum price.
// The dialog only fills the options; its entry runs them.
class TFmQORGrupoweNarzucanieMarzy : public TFmQORWDDlgBase
{
public:
    TFmQORGrupoweNarzucanieMarzy(QWidget* owner, TQORGrupoweNarzucanieMarzy& zmiana);

    // The controls of one price section.
    struct TSekcja {
        TQORGrupoweNarzucanieMarzy::TSekcja* Opcje = nullptr;
        QLabel* Naglowek = nullptr;
        QLabel* LblWartosc = nullptr;
        TMEditor* Wartosc = nullptr;
        QCheckBox* Wpisac = nullptr;
        QCheckBox* WpisacCeneAsort = nullptr;
        QCheckBox* WpisacCene = nullptr;
        QCheckBox* Dociagnac = nullptr;
        QCheckBox* Drukuj = nullptr;
        QList<QWidget*> Margines;
        TMEditor* MEdMargines = nullptr;
    };

    void WczytajWlasneUstawienia(QSettings& rejestr, const QString& klucz) override;
    void ZapiszWlasneUstawienia(QSettings& rejestr, const QString& klucz) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void OdswiezWyglad();
    void UstawWykluczenia();
    void UstawWydrukEtykiet();

    // The dialog the goods list's group action shows: placement and options read, modal show, both written.
    static bool Pokaz(TQORGrupoweNarzucanieMarzy& zmiana);
    static void Zarejestruj();

    TQORGrupoweNarzucanieMarzy& Zmiana;

    QLabel* LblTytul;
    TSekcja Det, Hurt, Noc;
    QLabel* LblPrzeceny;
    QLabel* LblTypAutoDokPrzeceny;
    QComboBox* CbTypAutoDokPrzeceny;
    QLabel* LblStanyTowNaPrzecenach;
    QComboBox* CbStanyTowNaPrzecenach;
    QLabel* LblCenyDod;
    QComboBox* CbZmianaCenyDod;
    QLabel* LblJakieZmiany;
    QComboBox* CbJakieZmiany;
    QLabel* LblMinCenDlaKASIX;
    QRadioButton* RbMinCenaBezZmian;
    QRadioButton* RbMinCenaSpUsun;
    QRadioButton* RbMinCenaWartosc;
    QRadioButton* RbMinCenaSugerowana;
    TMEditor* MEdCenaMinKASIX;
    QLabel* LblMinCenaNetBrt;

private:
    TSekcja* SekcjaEdytora(QWidget* kontrolka);
    TQORModyfikatorBase& Modyfikator(const TSekcja& s);
    QList<TSekcja*> Sekcje() { return {&Det, &Hurt, &Noc}; }
};
