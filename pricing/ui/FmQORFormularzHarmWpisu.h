#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MPrintBand.h"
#include "pricing/ui/QORTekstOryginalnyPola.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TDmQOREDI;
class TDmQORHarmWpis;
class TDmQORTowar;
class TDmQORListaKontrahentow;
class TDmQORListaTowarow;
class TDaneTowarowHZC;
struct TDanePromocjiDlaEtykiet;
class TMEditor;
class TMHeader;
class TMSection;
class QKeyEvent;
class TMTextGrid;
class TMacSetOfIntegers;
class TMPrintDocument;
class TMPrintPage;
class TQORKolejnoscTowarow;
struct TQORPozycjaEDI;
struct TQORTowarEDI;

// The edit window of a price-change schedule entry. It edits a pair: its own entry and the partner of the
// other price direction (`DrugiWpis`), which it creates, loads and saves with it, purchase entry first.
class TFmQORFormularzHarmWpisu : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzHarmWpisu(QWidget* owner, TDmQORHarmWpis* wpis);
    ~TFmQORFormularzHarmWpisu() override;

    // --- the pair ---
    bool CzyCykliczny();
    bool CzyPromocja();
    int PodajZakresCen(bool* zakup = nullptr, bool* sprzedaz = nullptr);
    TDmQORHarmWpis& PodajWpis() const;
    TDmQORHarmWpis& PodajWpisZakupu() const;
    TDmQORHarmWpis& PodajWpisSprzedazy() const;
    void PrzygotujWpisy(bool ponownie, bool odswiez);
    bool CzyMoznaZmieniacWpis();
    bool CzyMoznaZmieniacOkres();
    bool CzyMoznaZmieniacOkresSp(bool zPolem);
    bool CzyMoznaZmieniacDane();
    bool CzyMoznaZapisac() override;

    // --- controls ---
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujFormularz() override;
    void PodajIkone(QString& obraz, QString& nakladka) override;
    QLabel* PodajObrazIkony() override;
    QString PodajKluczRejestru() override { return QStringLiteral("WpisHZC"); }
    void WczytajPonownie() override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void FormShow();
    // Rule 1: hides the columns the kind, state and price range have no use for, noting them.
    void UkryjKolumny();
    // The price grid's columns as the window starts them, before any stored layout or rule: the default
    // layout of the column settings, built without a second window on the edited entry (which would pair
    // again and copy the partner's stored header over unsaved edits).
    static void DodajDomyslneKolumnyCen(TMHeader& naglowek);
    // The width limits of the row-number column of either grid.
    static void OgraniczKolumneLp(TMSection& lp);
    // The text of the shops field for a count and the shops' names.
    static QString TekstSklepow(int ilosc);

    // --- periods ---
    TDateTime PodajOkres(bool poczatek, bool sprzedaz, bool* zakupBierze = nullptr,
                         bool* sprzedazBierze = nullptr);
    void UstawOkres(bool poczatek, bool sprzedaz, int krok, const QDate* data, const QString& tekst,
                    bool minuta, bool godzina);
    void UtrwalOkresy(bool poczatek, bool sprzedaz);

    // --- goods order and saving ---
    void UporzadkujTowary();
    void ZapiszKolejnoscTowarow();
    void ZapiszElement(bool bylNowy) override;
    void UstawLiczbeWierszy();
    void PoZapisaniu(bool bylNowy) override;

    // --- imports and the EDI export ---
    void RozpocznijImport();
    void ZakonczImport();
    // Ends an import or a paste, also a failed one (`blad`, raised again): the pair prepared again, the grid
    // shown, the import mode ended and the window refreshed.
    void ZakonczWczytywanie(std::exception_ptr blad, const std::function<void()>& poPrzygotowaniu = {});
    // The header values an import brought: kind, options, shop numbers, name and the bounds of both periods.
    void UstawNaglowekZImportu(const QString& nazwa, const QString& rodzaj, bool blokady, bool dlaSklepow,
                               const QString& sklepy, TDateTime od, TDateTime do_, TDateTime odSp,
                               TDateTime doSp);
    // `wiecej` adds the file's goods to an entry that has some already.
    void ImportujZEDI(bool wiecej);
    // The EDI document the entry was created from, imported once the window first shows.
    void ImportujZEDIPrzyOtwarciu();
    void DodajPozycjeImportu(const TQORTowarEDI& towar, const TQORPozycjaEDI& pozycja);
    void DodajTowarZInwentaryzatora(TDmQORTowar& towar);
    bool CzyImportZInwentaryzatora() const { return true; }
    void EksportujDoEDI();
    // The entry's header block and its price grid as the screen shows it, in a workbook opened after saving
    // unless the settings say save only; the file written (none for an unknown price range).
    QString EksportXls();
    // Goods and prices of an entry without goods from a workbook, through the spreadsheet import window.
    void ImportXls();
    // The header the spreadsheet import read, applied like an EDI file's.
    void PrzyjmijNaglowekImportuXls(const QString& nazwa, bool blokady, bool dlaSklepow,
                                    const QString& sklepy, const QString& rodzaj, TDateTime od, TDateTime do_,
                                    TDateTime odSp, TDateTime doSp);
    void HdCenySectionClick(TMSection* sekcja);
    void GrCenyGetText(int kolumna, int wiersz, QString& tekst);
    void GrHarmGetText(int kolumna, int wiersz, QString& tekst);

    // --- the price grid ---
    // A goods row's cell: the goods' own values, its current prices and the entries' new ones, gross when
    // sale prices are kept gross (`doWyswietlenia` groups thousands).
    QString TekstKolumny(const QString& kolumna, int towId, bool doWyswietlenia);
    bool CzyKolumnaEdytowalna(int kolumna);
    void GrCenyGetEditText(int kolumna, int wiersz, QString& tekst);
    // A typed price written into its entry's line (made when missing); an empty text drops the line; a text
    // that is no price raises and changes nothing.
    void GrCenyAcceptText(int kolumna, int wiersz, const QString& tekst);
    void GrCenyKeyDown(QKeyEvent* klawisz, bool& obsluzony);
    // The column rule alone: a price column of a direction the window edits, outside the first two places,
    // whether or not the entry may still change.
    bool CzyKolumnaCen(int kolumna);
    // The first shown price column from the second place on that the window edits; -1 when none.
    int PodajPierwszaKolumneCen();
    void GrCenyGetColors(int kolumna, int wiersz, QColor& tlo, QColor& tekst);
    void GrCenyGetGraphicNames(int wiersz, QStringList& nazwy);
    void GrCenyCellClick(int kolumna, int wiersz, Qt::MouseButton przycisk, bool podwojny);
    // The goods chosen from the goods list (those listed left out) appended to the order and marked.
    void DodajTowary();
    void ZamknijEdytorBezRuchu();
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    // The goods buffer takes the goods changed meanwhile first; a cancelled catch-up refreshes nothing.
    void DostosujWszystkieKontrolki() override;
    bool CzyMoznaZastosowac(bool&) override { return true; }
    void ZapiszUstawieniaFormularza(const QString& klucz) override;
    void WczytajUstawieniaFormularza(const QString& klucz) override;
    TDmQORListaTowarow& PodajListeTowarow();
    // The shops of this database, active ones unless the caller widens the filter.
    TDmQORListaKontrahentow& PodajListeSklepow();
    TDaneTowarowHZC& PodajDaneTowarow();

    // --- the check before saving ---
    // Refuses, questions or corrects the pair before it is saved; a refused or declined save ends silently.
    void SprawdzPoprawnosc() override;
    // A start of the sale (or purchase) entry in the past moves to the next whole minute; true when moved.
    bool PrzesunPrzeszlyPoczatek(bool sprzedaz);
    bool CzyMoznaPrzywracacTowary();
    // The goods of the pair found on other overlapping promotions, shown for removal.
    void SprawdzPowtorzonePromocje(bool zakup, bool sprzedaz);

    // --- shops ---
    // The entry's shops chosen one by one; the saved shops of a planned entry cannot be dropped.
    void SbSklepyClick();
    // The shops of a named group, with the saved ones kept.
    void SbGrupaSklepowClick();

    // --- the clipboard text ---
    // Copies the chosen parts of the pair, unsaved edits included.
    void SbKopiujClick();
    // Overwrites the chosen parts of the pair with the clipboard's text.
    void SbWklejClick();
    // --- printing ---
    // The entry as the window shows it, saved or not, through the print module's preview.
    void Drukuj();
    void BudujWydruk(TMPrintDocument& dokument);
    void NowaStronaWydruku(TMPrintDocument& dokument, TMPrintPage& strona);
    void PrzygotujSzablonyLinii();
    void UsunSzablonyLinii();
    // The template with each of its variables replaced by the goods item's value; a "%" that starts no
    // variable prints as it is.
    QString WypelnijZmienneLinii(const QString& szablon, int rekord, int towId);
    void BNaglowekPlacement(TMPrintBand& pasmo);
    void BOpisPlacement(TMPrintBand& pasmo);
    void BLiniaPlacement(TMPrintBand& pasmo, const TMPrintPlacement& miejsce);
    void BStopkaModification(TMPrintBand& pasmo, TMPrintDocument& dokument, int strona);
    TMPrintBand BNaglowek{QStringLiteral("BNaglowek")};
    TMPrintBand BOpis{QStringLiteral("BOpis")};
    TMPrintBand BLinia{QStringLiteral("BLinia")};
    TMPrintBand BStopka{QStringLiteral("BStopka")};
    std::vector<TQORTekstOryginalnyPola> TekstyOryginalnePol;

    // --- the bar's buttons ---
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    // The entry's name and the periods of its price directions, empty once both entries have started.
    void PodajDanePromocjiDlaEtykiet(TDanePromocjiDlaEtykiet& dane);
    // The group price dialog of the purchase or the sale direction over the marked goods.
    void UstalCenyGrupowo(bool zakupu);
    // The row's goods card, saved in its own window; the grid shows it again from the buffer.
    void PokazKarteTowaru(int towId);
    // One label of the row's goods (`wzor` 1 or 2), or the labels of every marked goods with a line.
    void DrukujEtykiete(int towId, int wzor);
    void DrukujEtykiety();
    // The price grid's column settings, with the window's own columns as the defaults.
    bool Kolumny();
    // Counts of the mobile stock-taking application or the hardware collector taken in as goods.
    void ImportujZInwentaryzatora();
    void PgCtrlChange();
    void GrHarmCellClick(int kolumna, int wiersz, Qt::MouseButton przycisk, bool podwojny);
    // The cyclic template the sale entry was made from, in its own edit window.
    void SbWzorzecCyklicznyClick();

    // Header panel.
    QWidget* PanOgolne;
    QLabel* PanStatus;
    QLabel* Image2;
    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblTyp;
    QComboBox* CbTyp;
    QCheckBox* CbZakupu;
    QLabel* LblZakupu;
    QCheckBox* CbSprzedazy;
    QLabel* LblSprzedazy;
    QLabel* LblOd;
    QDateEdit* DtpOdDaty;
    TMEditor* MEdOdGodz = nullptr;
    QLabel* LblOdSep;
    TMEditor* MEdOdMin = nullptr;
    QLabel* LblDo;
    QDateEdit* DtpDoDaty;
    TMEditor* MEdDoGodz = nullptr;
    QLabel* LblDoSep;
    TMEditor* MEdDoMin = nullptr;
    QCheckBox* CbOkresCenSp;
    QDateEdit* DtpOdDatySp;
    TMEditor* MEdOdGodzSp = nullptr;
    QLabel* LblOdSepSp;
    TMEditor* MEdOdMinSp = nullptr;
    QLabel* LblDoSp;
    QDateEdit* DtpDoDatySp;
    TMEditor* MEdDoGodzSp = nullptr;
    QLabel* LblDoSepSp;
    TMEditor* MEdDoMinSp = nullptr;
    QLabel* LblZakladaBlokady;
    QComboBox* CbZakladaBlokady;
    QLabel* LblNarzucany;
    QComboBox* CbNarzucany;
    QLabel* LblSklepy;
    QLineEdit* EdSklepy;
    QToolButton* SbGrupaSklepow;
    QToolButton* SbSklepy;
    QLabel* LblNaModemach;
    QLabel* LblWzorzecCykliczny;
    QLineEdit* EdWzorzecCykliczny;
    QToolButton* SbWzorzecCykliczny;
    QLabel* LblKopiuj;
    QToolButton* SbKopiuj;
    QLabel* LblWklej;
    QToolButton* SbWklej;
    // Pages.
    QTabWidget* PgCtrl;
    QWidget* TSTowary;
    QWidget* PanCeny;
    TMHeader* HdCeny;
    TMTextGrid* GrCeny;
    QWidget* TSHarmonogram;
    QWidget* PanHarm;
    TMHeader* HdHarm;
    TMTextGrid* GrHarm;

    std::unique_ptr<TQORKolejnoscTowarow> KolejnoscTowarow;
    TDmQORWDBase::TModul<TDmQORHarmWpis> DrugiWpis;
    bool CzyWpisSprzedazy = false;
    int ZakresCen = 1;
    bool SprzedazRozpoczeta = false;
    bool ZakupRozpoczety = false;
    bool CenySpBrutto = false;
    bool CenyZakBrutto = false;
    int RachunekMarzyOd100 = 0;
    int RachunekRabatuOd100 = 0;
    int RachunekNarzutuOd100 = 0;
    bool MarzeOdCenyZakupu = false;
    bool BezCenZakupu = false;
    std::unique_ptr<TMacSetOfIntegers> ZaznaczoneTowary;
    std::unique_ptr<TMacSetOfIntegers> SklepyPrzedZmiana;
    bool ZapamietanoSklepy = false;
    bool UstawionoBlokady = false;
    QStringList KolumnyUkryte;
    QStringList ZaimportowanePlikiEDI;
    std::unique_ptr<TMacSetOfIntegers> ImportyInwentaryzatora;
    bool TrwaImport = false;
    // The moment the periods are corrected against: the wall clock, or a test's own.
    std::function<QDateTime()> Zegar = [] { return QDateTime::currentDateTime(); };
    bool ImportCenSprzedazy = false;
    bool ImportCenZakupu = false;
    bool TrwaUstawianieZakresu = false;
    bool UkrywanieEdytora = false;
    bool PokazanoOkno = false;
    bool TrwaAkceptacjaWszystkich = false;
    // The status panel's colour as last set.
    QColor KolorStatusu;

    void AkceptujWszystkieKontrolki() override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    // A ":" typed in an hour field moves on to the minute field of the same bound.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void ZbudujNaglowek();
    void ZbudujStrony();
    // The titles of the wholesale and night columns, margins over the purchase price or discount and mark-up.
    static void UstawTytulyPochodnych(TMHeader& naglowek, bool marzeOdCenyZakupu);
    void DostosujZakres();
    void DostosujBlokady();
    // Lines of an uncovered direction dropped, missing ones filled from the goods card, deleted goods asked.
    void SprawdzLinieCen(bool zakup, bool sprzedaz);
    // A new pair left without any line may not be saved.
    void SprawdzBrakZmianCen();
    void PodlaczSiatkeCen();
    // `zmiana` 1 marks, -1 unmarks the current row (or every goods with `wszystkie`); 0 inverts the marks.
    void OznaczTowary(int zmiana, bool wszystkie);
    // The cycle page of a cyclic entry with the focus on its grid; the goods page with the focus on the
    // prices.
    bool CzyNaCyklach();
    bool CzyNaCenach();
    // Label printing is registered and the configuration module holds its printers.
    bool CzyJestObiektEtykiet();
    // A cycle's start, and for a cyclic promotion its end, as the messages show them.
    QString TekstCyklu(int od, int do_);
    // Adds a cycle (`wiersz` -1) or changes the cycle of the row through the cycle-time dialog.
    bool DodajLubPoprawCykl(int wiersz);
    // Remembers the saved shops of a saved, active and planned entry before their first change.
    void ZapamietajSklepy();
    void UstawSklepyPary(const TMacSetOfIntegers& sklepy);
    // The kind the parts dialog shows: 0 promotion, 1 one-off change, 2 cyclic.
    int RodzajDlaCzesciWpisu();
    void DostosujSklepy();
    void DostosujStatus();
    void DostosujOkres(bool poczatek, bool sprzedaz);
    void DostosujOkresy();
    TMEditor* Edytor(bool poczatek, bool sprzedaz, bool minuta) const;
    QDateEdit* Data(bool poczatek, bool sprzedaz) const;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> ListaKontrahentow;
    TDmQORWDBase::TModul<TDmQORListaTowarow> ListaTowarow;
    std::unique_ptr<TDaneTowarowHZC> DaneTowarow;
};
