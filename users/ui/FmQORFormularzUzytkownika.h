#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;
class TDmQORListaRol;
class TDmQORUzytkownik;
class TDmQORWDWykazy;
class TMConfig;
class TMHeader;
class TMTextGrid;
class TSiatkaUprawnien;

// The edit window of one user, a back-office one or one defined for shops: identity, log-in switches,
// language and roles at the top; the suite's permissions, the cashier data with the tills, the warehouses,
// the shops and the supervised shops on the tabs. Nothing changes without right 0 of the logged-in user,
// nor while head office manages or imposes the users.
class TFmQORFormularzUzytkownika : public TFmQORFormularzElementu
{
public:
    // The host program's editor of a user's toolbar icons: true when it changed the settings. The suite hangs
    // it on the configuration module; here it stays with this window, its only caller, and is left unset
    // because this program has no toolbar to configure (the button then does nothing).
    using TKonfigurujPasek = std::function<bool(TMConfig& ustawienia, bool uzytkownikSklepu)>;
    // The e-mail account settings of a user, modal.
    using TEdytujKonfiguracjeEMail = std::function<void(TDmQORWDWykazy* wykazy, int uzId)>;
    static TKonfigurujPasek& OnKonfigurujPasekNarzedziowy();
    static TEdytujKonfiguracjeEMail& EdytujKonfiguracjeEMailUzytkownika();

    TFmQORFormularzUzytkownika(QWidget* owner, TDmQORUzytkownik* uzytkownik);
    ~TFmQORFormularzUzytkownika() override;

    TDmQORUzytkownik& PodajUzytkownika() const;
    TDmQORListaRol& PodajListeRolUzytkownika();
    TDmQORListaRol& PodajListeRolKasjera();

    void DostosujWszystkieKontrolki() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaZmienicZakladke, bool moznaWykonac) override;
    void SprawdzPoprawnosc() override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override;
    QLabel* PodajObrazIkony() override;
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;
    bool CzyMoznaEdytowac() override;

    void PgCtrlChange();

    // --- permission grid
    bool SzukajKontekstu();
    void PrzejdzDoKontekstu(bool naprzod);

    // --- tills, warehouses, shops and supervised shops; the column of a check box is 0
    void GrKasyGetText(int kolumna, int wiersz, QString& tekst);
    void GrKasyGetEditText(int kolumna, int wiersz, QString& tekst);
    void GrKasyGetEditLimit(int kolumna, int wiersz, int& dlugosc);
    void GrKasyAcceptText(int kolumna, int wiersz, const QString& tekst);
    void GrKasyGetCheckState(int wiersz, bool& zmienny, bool& zaznaczony);
    // Column 2's up (false) and down (true) buttons change the till's own cashier number.
    void GrKasyButtonClick(int kolumna, int wiersz, bool stan);
    void GrMagUzGetCheckState(int wiersz, bool& zmienny, bool& zaznaczony);
    void GrMagUzButtonClick(int wiersz, bool stan);
    void GrSklepOpGetCheckState(int wiersz, bool& zmienny, bool& zaznaczony);
    void GrSklepOpButtonClick(int wiersz, bool stan);
    void GrSiatkiKeyDown(TMTextGrid* siatka, QKeyEvent* klawisz, bool& obsluzony);

    // --- the speed buttons' actions
    void SbZmianaHaslaClick();
    void SbZmianaHaslaPrepaidClick();
    void SbWymusZmianeHaslaClick();
    void SbNarzedziaClick();
    void SbPowKontrahentClick();
    void SbKonfigEmailClick();

    QList<int> KodyUprawnien;
    QString JezykPoWczytaniu;
    bool KasjerPoWczytaniu = false;
    bool CentralaSieci = false;
    bool RoleWczytane = false;
    TMacSetOfIntegers RoleZUprawnieniamiZRoli;
    QList<int> IdRolUzytkownika;
    QList<int> IdRolKasjera;
    QString TekstKontekstu;
    std::deque<int> WierszeKontekstu;
    int PozycjaKontekstu = 0;

    QFrame* PanTop;
    QLabel* LblIdentyfikator;
    QLineEdit* EdIdentyfikator;
    QLabel* LblNazwisko;
    QLineEdit* EdNazwisko;
    QLabel* LblJezyk;
    QComboBox* CbJezyk;
    QLabel* LblRolaUzytkownika;
    QComboBox* CbRolaUzytkownika;
    QCheckBox* CbQorvana;
    QCheckBox* CbKasy;
    QCheckBox* CbOpiekun;
    QCheckBox* CbUzytShoper;
    QCheckBox* CbKierowca;
    QLabel* LblPasekNarzedzi;
    QToolButton* SbNarzedzia;
    QLabel* LblZmianaHasla;
    QToolButton* SbZmianaHasla;
    QLabel* LblWymusZmianeHasla;
    QToolButton* SbWymusZmianeHasla;
    QLabel* LblKonfigEmail;
    QToolButton* SbKonfigEmail;
    QLabel* LblPracownik;
    QToolButton* SbPowKontrahent;

    QTabWidget* PgCtrl;
    QWidget* TsQorvana;
    QFrame* PanUprawnienia;
    TMHeader* HdUprawnienia;
    TMTextGrid* GrUprawnienia;
    QWidget* TsKasy;
    QLabel* LblKodKasjera;
    QLineEdit* EdKodKasjera;
    QLabel* LblRolaKasjera;
    QComboBox* CbRolaKasjera;
    QLabel* LblNrKasjera;
    QLineEdit* EdNrKasjera;
    QFrame* BPrepaid;
    QLabel* LblPrepaid;
    QLabel* LblIdentPrepaid;
    QLineEdit* EdIdentPrepaid;
    QLabel* LblZmianaHaslaPrepaid;
    QToolButton* SbZmianaHaslaPrepaid;
    QFrame* BPrzydzialDoKas;
    QLabel* LblKasy;
    QFrame* PanKasy;
    TMHeader* HdKasy;
    TMTextGrid* GrKasy;
    QWidget* TsMagUz;
    QLabel* LblMagUz;
    QFrame* PanMagUz;
    TMHeader* HdMagUz;
    TMTextGrid* GrMagUz;
    QWidget* TSSklepy;
    QLabel* Label1;
    QFrame* Panel1;
    TMHeader* MHeader1;
    TMTextGrid* GRSklepUz;
    QWidget* TSOpiekun;
    QLabel* LblSklepOpiekun;
    QFrame* PanSklepOp;
    TMHeader* HdSklepOp;
    TMTextGrid* GrSklepOp;

private:
    static QString Tekst(const char* id, const char* domyslny);
    void UtworzGore();
    void UtworzZakladki();
    void UtworzSiatki();
    void UtworzPrzyciski();
    // The window may be made larger, never smaller than its design nor what its contents ask now: the upper
    // row shows more or fewer of its captions as the record and the operator's rights change.
    void UstawNajmniejszyRozmiar();
    // The grids' editors, colours, fonts and pictures.
    void UstawWygladSiatek();
    void WypelnijRole();
    // The record is the saved back-office user logged in on the connection.
    bool CzyZalogowany();
    bool CzyZarzadzaCentrala();
    bool CzyPrawo(int kod);
    // The user's role dictates its rights.
    bool CzyRolaDyktuje();
    bool CzyMoznaNadzorowac();
    bool CzyPrzydzialKasjerow2();
    void PokazZakladki();
    void PokazJezyk();
    void AkceptujJezyk();
    void AkceptujKasy();
    void AkceptujRoleKasjera();
    void AkceptujRoleUzytkownika();
    void UstawSpeedButtony();
    void PokazSiatke(TMTextGrid* siatka, int wierszy);
    void ZaznaczWszystkie(TMTextGrid* siatka, bool wartosc);
    // Pastes of the settings need a saved record; a new one gets the notice.
    bool CzyZapisanyDoWklejenia(const char* id, const char* tekst, const char* idTytulu);
    bool CzyTabWidoczna(QWidget* zakladka) const;
    // The grid that holds the active control, its cell editor included; none outside the five grids.
    TMTextGrid* PodajAktywnaSiatke() const;
    void UstawTab(QWidget* zakladka);

    TDmQORWDBase::TModul<TDmQORListaRol> ListaRolUzytkownika{nullptr, {}};
    TDmQORWDBase::TModul<TDmQORListaRol> ListaRolKasjera{nullptr, {}};
    TSiatkaUprawnien* Siatka = nullptr;
    int ParametrKasjerow = 0;
};
