#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class TMHeader;
class TMTextGrid;
class TQORGrupaSklepow;

// Names a shop group to save the object's rows under, or picks a stored group to read into them; a stored
// group can be deleted from its list in either mode.
class TFmQORZapisGrupySklepow : public TFmQORWDDlgBase
{
public:
    TFmQORZapisGrupySklepow(QWidget* owner, bool trybZapisu, TQORGrupaSklepow& grupa);
    ~TFmQORZapisGrupySklepow() override;

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void OdswiezListeGrup();
    bool PrzejmijWybranaGrupe();
    bool CzyGrupaIstnieje(const QString& nazwa) const;
    // The stored group's name as it is stored, found without regard to letter case; empty when there is none.
    QString NazwaZapisanej(const QString& nazwa) const;
    void FormShow();
    // Marks the row of the name (letter case ignored), else the first row.
    void WybierzGrupe(const QString& nazwa);

    const bool TrybZapisu;
    TQORGrupaSklepow& Grupa;
    QString NazwaGrupy;
    QStringList ListaGrup;

    QLabel* Img;
    QWidget* PanGrupy;
    TMHeader* HdGrupy;
    TMTextGrid* GrGrupy;
    QLabel* LblNazwa;
    QLineEdit* EdNazwa;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    bool CzyBiezacyWiersz() const;
    bool PierwszePokazanie = true;
};

// In save mode writes the object's rows under the name given; in read mode applies the chosen group to
// them. The caller's name comes back valid whatever the outcome; read mode with no stored group answers
// true at once with an empty name. True on OK.
bool PokazZapisGrupySklepow(QString& nazwa, TQORGrupaSklepow& grupa, bool trybZapisu);
