#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "goods/QORSubsys.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class TDmQORTowar;

// "Nowy kod subsys" / "Dane kodu subsys": one outside code of a goods item with the pack barcode chosen
// among the goods item's own barcodes. A new code is checked against the goods' list and the stored codes.
class TFmQORKodSubsys : public TFmQORWDDlgBase
{
public:
    TFmQORKodSubsys(QWidget* owner, TDmQORTowar& towar, const QString& kod, const QString& kodZgrzewki,
                    const TListaSubsys* lista);

    // With a list, a new code is asked for and comes back; without one only the pack barcode changes.
    static bool Pokaz(TDmQORTowar& towar, QString& kod, QString& kodZgrzewki, const TListaSubsys* lista);

    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TDmQORTowar& Towar;
    const TListaSubsys* const Lista;
    QStringList KodyKreskowe;
    QString Kod;
    int IndeksKodu = -1;
    bool KodyPokazane = false;

    QLabel* LblKodSubsys;
    QLineEdit* EdKodSubsys;
    QLabel* LblKodZgrzewki;
    QComboBox* CbKodZgrzewki;

private:
    void Odmowa(const QString& tekst, const QString& idTytulu);
};
