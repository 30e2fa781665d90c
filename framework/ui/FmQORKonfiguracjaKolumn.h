#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "framework/ui/QORKonfKolumny.h"

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class TMHeader;
class TMSections;
class TMTextGrid;

// A column of a background-loaded list as the column dialog takes it; the lists' window fills these from its
// list's settings (the lists lie above this library).
struct TKolumnaWykazuWTle {
    QString Nazwa;
    QString Tytul;
    int Szerokosc = 1;
    bool Widoczna = false;
};

// "Konfiguracja kolumn wykazu": which columns of a list are shown and in which order, on a copy that goes
// back into the header's sections only on OK; with the search options shared by all lists, and for the
// goods list the place of the assortment tree.
class TFmQORKonfiguracjaKolumn : public TFmQORWDDlgBase
{
public:
    explicit TFmQORKonfiguracjaKolumn(QWidget* owner);
    ~TFmQORKonfiguracjaKolumn() override;

    void WczytajDostepneKolumny(const TMSections& sekcje, const QString& przypieta,
                                const QStringList* ukryte);
    void WczytajDostepneKolumnyWTle(const QList<TKolumnaWykazuWTle>& kolumny, const QString& przypieta,
                                    const QStringList* ukryte);
    void WczytajStanNaglowka(const TMSections& sekcje);
    void ZastosujDoNaglowka(TMSections& sekcje);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void GrKolumnyKeyDown(QKeyEvent* klawisz, bool& obsluzony);
    void EdTimeoutChange();

    TQORKonfKolumny KolumnyDomyslne;
    TQORKonfKolumny KolumnyBiezace;
    bool SaDomyslne = false;
    bool WyszukiwanieWSortowanejKolumnie = false;
    int Timeout = 10;
    bool RozszerzoneWarunkiLiczbowe = false;

    QLabel* Image;
    QFrame* PanKolumny;
    TMHeader* HdKolumny;
    TMTextGrid* GrKolumny;
    QFrame* PanStareOpcje;
    QLabel* LblWspolne;
    QLabel* LblWyszukiwarka;
    QComboBox* CbWyszukiwarka;
    QLabel* LblTimeout;
    QLineEdit* EdTimeout;
    QLabel* LblRozszerzoneWarunkiLiczbowe;
    QComboBox* CbRozszerzoneWarunkiLiczbowe;
    QFrame* PanOpcjaDrzewka;
    QLabel* LblDrzewkoAsPoLewej;
    QComboBox* CbDrzewkoAsPoLewej;

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void DopasujKolumne();
    void ZmienWidocznosc(int wiersz, bool widoczna);
};

// Configures a header's sections. `domyslne` holds the list's design columns (or null), `przypieta` the
// column always shown and first (empty: none), `drzewko` the goods list's tree option in and out (null:
// not offered), `ukryte` the columns that cannot be shown (null: none). True when closed with OK and the
// header was changed.
bool KonfigurujKolumnyWykazu(TMSections& sekcje, const TMSections* domyslne, const QString& przypieta,
                             bool* drzewko, const QStringList* ukryte);
// The same for a background-loaded list, whose available columns come from its settings.
bool KonfigurujKolumnyWykazuWTle(TMSections& sekcje, const QList<TKolumnaWykazuWTle>& kolumny,
                                 const QString& przypieta, bool* drzewko, const QStringList* ukryte);
