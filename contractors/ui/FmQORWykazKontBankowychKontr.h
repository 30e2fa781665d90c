#pragma once

#include "contractors/ui/FiltrAktywnychWykazu.h"
#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWykazZwykly.h"

#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORKontrahent;
class TDmQORKontoBankoweKontr;
class TDmQORListaKontBankowychKontr;
class TDmQORListaKontrahentow;

// The list window of contractors' bank accounts. With the list's in-memory editing on it edits one
// contractor's accounts together with the contractor: adding, details, deleting and restoring change only the
// rows and their records, which the contractor's save writes, and the rows are never reloaded for it. Without
// it the window browses or chooses accounts, filtered by status and contractor, and changes nothing.
class TFmQORWykazKontBankowychKontr : public TFmQORWykazZwykly
{
public:
    TFmQORWykazKontBankowychKontr(QWidget* owner, TDmQORListaElementow* lista, int tryb);
    ~TFmQORWykazKontBankowychKontr() override;

    TDmQORListaKontBankowychKontr& Konta() const;

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    QString PodajKluczWykazu() override { return QStringLiteral("KontaBankoweKontr"); }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyDodawanieDostepne() override;
    bool CzyKlonowanieDostepne() override { return false; }
    bool CzyMoznaKlonowac() override { return false; }
    bool CzyUsuwanieDostepne() override;
    bool CzyMoznaUsunac() override;
    bool CzyPrzywracanieDostepne() override;
    bool CzyMoznaPrzywrocic() override;
    bool CzyKolumnaSzukania(const QString& pole) override;
    void UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst, bool zaznaczony) override;
    // The row menu's items do what the buttons do: in memory, with no reload and nothing written.
    bool PokazSzczegoly() override;
    bool DodajElement() override;
    bool UsunElement() override;
    bool PrzywrocElement() override;

    void DodajKontoWPamieci();
    void PokazSzczegolyKonta();
    void UsunKontoWPamieci();
    void PrzywrocKontoWPamieci();
    void SbFiltrKontrahentClick();
    void SbKasujKontrahentaClick();

    TFiltrAktywnychWykazu FiltrStatusu;
    QLabel* LblFiltrKontrahent1;
    QLabel* LblFiltrKontrahent2;
    QLineEdit* EdFiltrKontrahent;
    QToolButton* SbFiltrKontrahent;
    QToolButton* SbKasujKontrahenta;

private:
    void PrzygotujListeKontrahentow();

    TDmQORWDBase::TModul<TDmQORKontrahent> FKontrahent;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FListaKontrahentow;
};
