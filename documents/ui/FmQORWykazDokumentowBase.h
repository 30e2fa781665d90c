#pragma once

#include "documents/QORZakresListyDokumentow.h"
#include "documents/TypyDokumentow.h"
#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <QStringList>
#include <bitset>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORListaDokumentowBase;
class TDmQORKontrahent;
class TDmQORListaKontBankowych;
class TDmQORListaKontrahentow;
class TDmQORListaMagazynow;
class TDmQORListaTowarow;
class TMField;
class TDmQORTowar;
class TMSection;
class TMTextGrid;
class TPostep;
class TQORFormyPlatnosci;

// The base of every document list window: the plain list window with a filter panel of up to five lines,
// a sums row under the grid and a header cut down to the columns the list can give for its document type.
// Every column and filter decision is a question put once, at construction, to the list or to the window's
// own questions, which a derived window may answer otherwise.
class TFmQORWykazDokumentowBase : public TFmQORWykazZwykly
{
public:
    TFmQORWykazDokumentowBase(QWidget* owner, TDmQORListaElementow* lista, int tryb);
    ~TFmQORWykazDokumentowBase() override;

    TDmQORListaDokumentowBase& PodajListeDokumentow() const;
    // Fits the columns and lays the filter panel out, once, before the stored settings are read: the
    // questions are virtual, so they can only be asked once the derived window stands.
    void Przygotuj(bool wczytaj) override;
    void Zbuduj();
    // A derived window's own columns and texts, after the base's.
    virtual void DopasujDoTypu() {}
    // The section of that field name exists and is shown.
    bool CzyKolumnaAktywna(const QString& nazwaPola) const;

    // The questions that decide the columns and the filter panel.
    virtual void JakPokazacRozliczenia(bool& pokazDoZaplaty, bool& pokazZaplacono, bool& pokazPozostalo,
                                       QString& doZaplaty, QString& zaplacono, QString& pozostalo,
                                       bool& kolejnosc, bool& aktywne);
    virtual void JakPokazacRozliczeniaVAT(bool& pokazDoZaplaty, bool& pokazZaplacono, bool& pokazPozostalo,
                                          QString& doZaplaty, QString& zaplacono, QString& pozostalo,
                                          bool& aktywne);
    virtual QString PodajNazweZakresu() { return QStringLiteral("Zwykle"); }
    virtual QString PodajNazweZakresuDod() { return QStringLiteral("ZwykleDod"); }
    virtual QString PodajNazweZakresuPom() { return QStringLiteral("ZwyklePom"); }
    virtual QString PodajKluczSkladnikow() { return {}; }
    virtual bool CzySkladnikDomyslny(int wartosc) { return true; }
    virtual bool CzyZakresPlatnosci() { return false; }
    virtual bool CzyFiltrBlokad() { return true; }
    virtual bool CzyKolumnyKasy(int& rodzajUrzadzenia);
    virtual bool CzyFiltrKasy(int& rodzajUrzadzenia);
    virtual bool CzySklepowe();
    virtual bool CzyJestDataDod();
    virtual bool CzyJestDataPom();
    virtual bool CzyFiltrDrugiejOpcji();
    virtual bool CzyFiltrOpcji();
    virtual bool CzyFiltrSkladnikow();
    virtual bool CzyFiltrFakturowania();
    virtual bool CzyFiltrTowaru();
    virtual bool CzyFiltrFormyPlatnosci();
    virtual bool CzyPanelDodatkowy();
    virtual bool CzyFiltrPlatnika() { return false; }
    virtual bool CzyFiltrKontaBankowego();
    virtual bool CzySumowacZaznaczone();
    virtual void PrzygotujListeKontrahentow(TDmQORListaKontrahentow* lista) {}
    virtual std::bitset<73> PodajWidoczneKolumny();
    virtual TQORZnaczeniaTekstu PodajWidoczneTeksty();

    // The plain list window's hooks.
    QString PodajKluczWykazu() override { return QStringLiteral("Dokumenty"); }
    void UstawTytulOkna(bool wczytano) override;
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    bool CzyMoznaPokazacSzczegoly() override { return false; }
    bool DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz) override;
    bool CzyDaneKolumny(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie, int cel) override;
    bool CzyDanePodsumowania(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie, int cel) override;
    bool RozpocznijPrzewijanie() override;
    void ZakonczPrzewijanie() override;
    void PodajWartoscKomorki(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data, double& liczba,
                             int& calkowita) override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;
    void UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst, bool zaznaczony) override;
    void Odswiez(bool flaga) override;
    // The sums row: computed with every load and again only when the marked rows changed; one grid row high
    // while a shown column has a sum. `zapamietaj` takes the marked rows as summed (a load has just summed).
    void OdswiezSumy(bool zapamietaj);
    void SumujKolumny(TPostep* postep);
    // The list's sums of the columns and the chosen cells, the grid's redraws held while they walk the rows.
    void ObliczSumyListy(const QStringList& kolumny, const TMacSetOfCoords* komorki);
    void WczytajDane(TPostep& postep) override;
    void OdswiezStan(bool zmiana) override;
    void PoZmianieKomorki() override;
    bool CzyMoznaDrukowac() override;
    // A related document opens through the list's event, several are offered in the any-type list, and
    // several shops of a document are shown in the contractor list.
    bool ObsluzPodwojneKlikniecie(int kolumna, int wiersz, bool ctrl) override;

    void UlozFiltryPlatnika();

    // Ids put into words for the filter controls, and the lists they are read from.
    TQORFormyPlatnosci& PodajFormyPlatnosci();
    // Each reloads its list, so the activity choice of the last pick holds.
    void PrzygotujKontaBankowe();
    void GetOpisKonta(QString& tekst, int id);
    void SprawdzKontoNieaktywne(int id);
    void PrzygotujSklepy();
    // Also how the list's shop column gets its text.
    void PodajOpisSklepu(TDmQORListaDokumentowBase& lista, QString& tekst, int id);
    void SprawdzSklepNieaktywny(int id);
    void WypelnijMagazyny();
    // The date ranges (the caller's or the stored ones), the shop description and the chosen list parts.
    void WczytajUstawieniaDodatkowe(const QString& klucz) override;
    void WczytajSkladniki();

    // The filter controls show the list's filter values and write a changed one back, reloading the list;
    // the window keeps no filter value of its own.
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool CzyMoznaKonfigurowacKolumny() override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    // The pickers behind the filter edits and their clear buttons; a confirmed change reloads the list,
    // a cancelled one changes nothing.
    void SbFiltrKontrahentClick();
    void SbKasujKontrahentaClick();
    void SbFiltrTowarClick();
    void SbKasujTowarClick();
    void SbFiltrKasaClick();
    void SbKasujKaseClick();
    void SbOkresClick();
    void SbOkresDodClick();
    void SbOkresPomClick();
    void SbFiltrSklepyClick();
    void SbKasujSklepyClick();
    void SbFiltrKontoBankClick();
    void SbKasujKontaBankClick();
    void SbStatusSkladnikiClick();
    // The value of the first line of that name in a filter's name=value lines; -1 when it is no number.
    static int WartoscOpcji(const QStringList& linie, const QString& nazwa);
    static int WartoscLinii(const QString& linia);
    // The name=value lines of option filter B or A, with its caption on request.
    QStringList LinieOpcji(bool filtrB, QString* naglowek = nullptr);
    // The names of the shown sections.
    QStringList PodajAktywneSekcje() const;
    // The field of a grid column (the grids number a column per section, shown or not); empty for a
    // column outside the header or hidden.
    QString PodajPoleKolumny(int kolumna) const;
    // A text of the document list windows, the design text standing without a translation.
    static QString TekstOkna(const QString& id, const char* domyslny);
    // The caption's first part by the window's mode.
    QString TekstTrybu();

    TMTextGrid* GrSumy;

    QLabel* LblFiltrMagazyn1;
    QLabel* LblFiltrMagazyn2;
    QComboBox* CbFiltrMagazyn;
    QLabel* LblFiltrAktywne1;
    QLabel* LblFiltrAktywne2;
    QComboBox* CbFiltrAktywne;
    QLabel* LblFiltrSklepy1;
    QLabel* LblFiltrSklepy2;
    QLineEdit* EdFiltrSklepy;
    QToolButton* SbFiltrSklepy;
    QToolButton* SbKasujSklepy;
    QLabel* LblFiltrKontrahent1;
    QLabel* LblFiltrKontrahent2;
    QLineEdit* EdFiltrKontrahent;
    QToolButton* SbFiltrKontrahent;
    QToolButton* SbKasujKontrahenta;
    QLabel* LblOkres1;
    QLabel* LblOkres2;
    QLineEdit* EdOkres;
    QToolButton* SbOkres;
    QLabel* LblFiltrKasa1;
    QLabel* LblFiltrKasa2;
    QLineEdit* EdFiltrKasa;
    QToolButton* SbFiltrKasa;
    QToolButton* SbKasujKase;
    QComboBox* CbFiltrFormaPlat;
    QLabel* LblOkresDod1;
    QLabel* LblOkresDod2;
    QLineEdit* EdOkresDod;
    QToolButton* SbOkresDod;
    QLabel* LblOkresPom1;
    QLabel* LblOkresPom2;
    QLineEdit* EdOkresPom;
    QToolButton* SbOkresPom;
    QLabel* LblOpcja;
    QLabel* LblOpcja2;
    QComboBox* CbFiltrOpcja;
    QLineEdit* EdStatusSkladniki;
    QToolButton* SbStatusSkladniki;
    QFrame* PanTowar;
    QLabel* LblTowar;
    QLabel* LblTowar2;
    QLineEdit* EdFiltrTowar;
    QToolButton* SbFiltrTowar;
    QToolButton* SbKasujTowar;
    QFrame* PanBlokDok;
    QLabel* LblFiltrBlokadyDok1;
    QLabel* LblFiltrBlokadyDok2;
    QComboBox* CbFiltrBlokadyDok;
    QLabel* LblDostPlatnikiem;
    QCheckBox* CbDostPlatnikiem;
    QLabel* LblOdbPlatnikiem;
    QCheckBox* CbOdbPlatnikiem;
    QFrame* PanParam5;
    QLabel* LblFiltrZafakt1;
    QLabel* LblFiltrZafakt2;
    QComboBox* CbFiltrFakturowanie;
    QLabel* LblDrugaOpcja;
    QLabel* LblDrugaOpcja2;
    QComboBox* CbFiltrDrugaOpcja;
    QLabel* LblKontoBank2;
    QLabel* LblKontoBank;
    QLineEdit* EdFiltrKontoBank;
    QToolButton* SbFiltrKontoBank;
    QToolButton* SbKasujKontaBank;
    QFrame* Bv1;
    QFrame* Bevel1;
    QFrame* Bevel2;

    TMacSetOfCoords OstatnieZaznaczenia{200};
    bool CzySumyZaznaczonych = false;
    TQORZakresListyDokumentow ZakresDaty{0};
    TQORZakresListyDokumentow ZakresDatyDod{0};
    TQORZakresListyDokumentow ZakresDatyPom{0};
    bool MagazynyWczytane = false;
    std::unique_ptr<TDmQORListaMagazynow> ListaMagazynow;
    bool SklepNieaktywny = false;
    bool KontoNieaktywne = false;
    int AktywnoscSklepow = 2;
    int AktywnoscKont = 2;
    TMacSetOfIntegers IdSklepowWgAktywnosci{100};
    std::unique_ptr<TQORFormyPlatnosci> FormyPlatnosci;
    std::unique_ptr<TDmQORListaKontBankowych> ListaKontBankowych;
    TMField* PoleKontaId = nullptr;
    TMField* PoleKontaNazwa = nullptr;
    TMField* PoleKontaAktywne = nullptr;
    TMField* PoleKontaNumer = nullptr;
    std::unique_ptr<TDmQORListaKontrahentow> ListaSklepow;
    TMField* PoleSklepuNumer = nullptr;
    TMField* PoleSklepuNazwa = nullptr;
    TMField* PoleSklepuAktywny = nullptr;
    std::unique_ptr<TDmQORListaKontrahentow> ListaKontrahentow;
    std::unique_ptr<TDmQORListaTowarow> ListaTowarow;
    // Made through the devices' entry, which knows the device list.
    TDmQORWDBase::TModul<TDmQORListaElementow> ListaKas;
    std::unique_ptr<TDmQORListaKontrahentow> ListaSklepowWyboru;
    std::unique_ptr<TDmQORListaKontBankowych> ListaKontBankowychWyboru;
    TDmQORWDBase::TModul<TDmQORKontrahent> Kontrahent;
    TDmQORWDBase::TModul<TDmQORTowar> Towar;
    // The filtered device's description and its id, read again only for another id.
    int KasaOpisu = -1;
    QString OpisKasy;
    TMField* PoleDoZaplaty = nullptr;
    TMField* PoleZaplacono = nullptr;
    TMField* PolePozostalo = nullptr;

private:
    bool FZbudowane = false;
    bool FOpisSklepuPodpiety = false;
    void UtworzFiltry();
    void DopasujKolumny();
    void UlozFiltry();
    void UsunSekcje(const char* nazwa);
    // The name of the filtered contractor or goods, "???" when its record cannot be read.
    template <class TRekord> QString NazwaFiltru(TDmQORWDBase::TModul<TRekord>& rekord, int id);
    void PokazOpcje(QComboBox* lista, QLabel* etykieta, bool filtrB);
    // A choice of several ids: all, the one's description, or how many.
    static QString OpisWyboru(int ile, const QString& opisJednego);
    void PowiazWybory();
    // One element or all of a list into a filter field; false when the user cancelled or kept the value.
    bool WybierzJeden(TDmQORListaElementow& lista, const QString& tekstWszystkie, int& filtr,
                      QLineEdit* pole);
    void Kasuj(TDmQORListaElementow& lista, int& filtr, QLineEdit* pole);
    void WybierzOkres(TQORZakresListyDokumentow& zakres, const QString& nazwa, bool platnosci,
                      QLineEdit* pole);
    // A marked set of shops or of own bank accounts.
    struct TWyborZbioru;
    void WybierzZbior(const TWyborZbioru& w);
    void ZacznijWybor(QAbstractButton* przycisk);
    // The user's right to see a related document; the refusal is shown.
    bool CzyUprawnionyDoPowiazanego(int typ, int opcja1);
    void ZamknijJakoAnulowane();
    // True when the list was made now.
    bool UtworzListeKontrahentow(int rodzaj);
    // The device kind in `rodzaj` and the list ready for it; false while the device filter is off or no
    // device list can be had.
    bool PrzygotujListeKas(int& rodzaj);
    void KasujZbior(QAbstractButton* przycisk, bool jest,
                    TMacSetOfIntegers& (TDmQORListaDokumentowBase::*zbior)(), QLineEdit* pole);
};
