#pragma once

#include "contractors/OpcjeReplikacjiKth.h"
#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"

#include <QPoint>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORKontoLoj;
class TDmQORListaKontrahentow;
class TDmQORWDWykazy;
class TMEditor;
class TMHeader;
class TMTextGrid;

// The edit window of one loyalty account: its name, its parent account ("konto matka") and its cards, which
// open in the card details dialog. The contractor and the points balance are only shown. Everything stays in
// the account record until it is saved, by this window or by the contractor's save.
class TFmQORFormularzKontaLoj : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzKontaLoj(QWidget* owner, TDmQORKontoLoj* konto);
    ~TFmQORFormularzKontaLoj() override;

    TDmQORKontoLoj& PodajKonto() const;
    // Whether the part under that contractor replication option may be changed now.
    bool CzyMoznaModyfikowac(int opcja);
    void UstalDaneKontaMatki();
    void DostosujPrzyciskKasuj();

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("KontoLoj"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    void GrKartyGetText(int kolumna, int wiersz, QString& tekst);
    void GrKartyCellClick(int kolumna, int wiersz, QPoint punkt, Qt::MouseButton przycisk,
                          Qt::KeyboardModifiers shift, bool dwukrotnie);
    void SbKontoMatkaClick();
    void SbKasujKontoMatkaClick();

    QLabel* LblKontrahent;
    QLineEdit* EdKontrahent;
    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblKontoMatka;
    QLineEdit* EdKontoMatka = nullptr;
    QToolButton* SbKontoMatka;
    QToolButton* SbKasujKontoMatka;
    QLabel* LblStan;
    TMEditor* MEdStan;
    QLabel* LblKarty;
    TMHeader* HdKarty;
    TMTextGrid* GrKarty;

    TQORReplPolaKth OpcjeReplikacji;
    QString OpisKontrahenta;
    bool ZablokowanyPrzezCentrale = false;
    QString OpisKontaMatki;
    int IdKontaMatkiOpisu = -1;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PoZmianieKart();

    TDmQORWDBase::TModul<TDmQORListaKontrahentow> ListaKontrahentowDoWyboru;
};

// How a parent account is shown: its current card, then its contractor, id and name in brackets; empty
// without a parent (`matka` -1). `opis` is rebuilt only when `matka` differs from `idOpisu`, the parent it
// was built for. Starts as "???", and a parent that cannot be read keeps what was built before the error.
void UstalOpisKontaMatkiLoj(TDmQORWDWykazy* wykazy, int matka, QString& opis, int& idOpisu);
// A parent account chosen among the accounts of a regular customer chosen in `klienci` (made on first use and
// kept by the caller), both choosers started on the current parent `stara` (-1 none); nullopt when nothing
// was chosen or the customer has no account.
std::optional<int> WybierzKontoMatkeLoj(TDmQORWDWykazy* wykazy,
                                        TDmQORWDBase::TModul<TDmQORListaKontrahentow>& klienci, int stara);
