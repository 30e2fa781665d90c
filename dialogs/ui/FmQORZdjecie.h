#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QDateTime>
#include <QPixmap>
#include <QStringList>

class QFrame;
class QLabel;
class QTimer;
class TDmQORWDWykazy;
class TMHeader;
class TMTextGrid;

// A goods photo or a country flag from the picture folder of its kind: in choice mode the folder's picture
// files are listed beside the picture and found by typing the beginning of a name; in preview mode only the
// picture shows, larger.
class TFmQORZdjecie : public TFmQORWDDlgBase
{
public:
    TFmQORZdjecie(QWidget* owner, int rodzaj, bool wybor, TDmQORWDWykazy* wykazy);
    ~TFmQORZdjecie() override;

    // True only for a choice confirmed in choice mode: `plik` then holds the bare file name, empty for
    // "<nie wybrano>". False, after a warning that says so, when the kind has no picture folder.
    static bool PokazZdjecie(TDmQORWDWykazy* wykazy, QString& plik, bool wybor, int rodzaj);
    static void Zarejestruj();

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    bool WczytajListe(const QString& plik);
    static void OstrzezOBrakuKatalogu();
    void PokazWybraneZdjecie();
    // The index the typed text finds; the text is cut to the characters that still match, and with none
    // the fallback comes back.
    int Szukaj(QString& tekst, int wPrzeciwnymRazie) const;
    // One typed character (Backspace included) in the list.
    void Wpisz(QChar znak);
    void KasujPrzeszukiwarke(bool pelne);
    void TimerKasowaniePrzeszukiwarkiTimer();

    const QStringList& PodajPliki() const { return Pliki; }
    int PodajBiezacy() const { return Biezacy; }
    const QString& PodajTekstSzukania() const { return TekstSzukania; }

    QFrame* PanWszystko;
    QLabel* LblZdjecie;
    QLabel* LblBlad;
    QLabel* Image;
    QFrame* PanLista;
    TMHeader* HdLista;
    TMTextGrid* GrZnajdz;
    TMTextGrid* GrLista;
    QTimer* TimerKasowaniePrzeszukiwarki;

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;

private:
    void FormResize();
    // Puts the loaded picture into `Image`, shrunk into its square when larger.
    void PokazObraz();
    bool ZawezZakres(int& pierwszy, int& ostatni, QChar znak, int pozycja) const;
    void DodajPliki(const QString& rozszerzenie);

    TDmQORWDWykazy* Wykazy;
    bool Wybor;
    int Rodzaj;
    QString Katalog;
    // Sorted without regard to letter case.
    QStringList Pliki;
    int Biezacy = -1;
    // The picture of the current file at its own size: every layout scales it again into the new square.
    QPixmap Obraz;
    QString TekstSzukania;
    QDateTime CzasOstatniegoZnaku;
    bool Szukanie = false;
    bool KursorWidoczny = false;
    QMetaObject::Connection FWyjscieZListy;
};
