#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class TQORBazaDanych;
class TQORGrupowaZmianaTowarow;

// The dialog base of the goods group changes: the counts of marked and unlocked goods above the member's own
// controls, and "Wykonaj" that asks the frame's question and the service password before closing with OK. The
// state and the run are the frame's (`TQORGrupowaZmianaTowarow`); the member moves its value in and out.
class TFmQORGrupowaZmianaBase : public TFmQORWDDlgBase
{
public:
    // `bezBlokady` is the member's wording of the unlocked count.
    TFmQORGrupowaZmianaBase(QWidget* owner, TQORGrupowaZmianaTowarow& zmiana, const QString& bezBlokady,
                            const QString& przyciskOk = QStringLiteral("Ok"),
                            const QString& tekstAnuluj = QStringLiteral("Anuluj"));

    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    // "Ok" and "Anuluj" of a group change's dialog: Ok takes every control, asks (`potwierdzone`, false keeps
    // the dialog open) and the service password before closing with OK; nullopt for any other button.
    static std::optional<bool> ObsluzWykonaj(TFmQORWDDlgBase& okno, TMStatusButton* przycisk,
                                             bool akcjaDozwolona, TQORBazaDanych& baza,
                                             const std::function<bool()>& potwierdzone);

    // The modal show between the window placement read and written under `klucz`: the counts, the data in
    // every control; true when confirmed.
    bool Pokaz(const QString& klucz);

    // A read-only count as the group changes' forms show their counts.
    static QLineEdit* Licznik(QWidget* rodzic, const char* nazwa);

    // A control named for its documented name.
    template <class K> static K* Nazwany(K* kontrolka, const char* nazwa)
    {
        kontrolka->setObjectName(QString::fromLatin1(nazwa));
        return kontrolka;
    }

    QLabel* LblTowarow;
    QLineEdit* MEdTowarow;
    QLabel* LblBezBlokady;
    QLineEdit* MEdBezBlokady;

protected:
    // The grid below the counts, from row 2, for the member's controls.
    QGridLayout* PodajUklad() const { return FUklad; }
    // Asked after Yes, before the password; false keeps the dialog open.
    virtual bool CzyMoznaWykonac() { return true; }

    TQORGrupowaZmianaTowarow& Zmiana;

private:
    QGridLayout* FUklad;
    QString FPrzyciskOk;
};
