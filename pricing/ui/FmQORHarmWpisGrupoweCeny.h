#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "pricing/QORGrupoweCenyHZC.h"

#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class TDmQORHarmWpis;
class TMEditor;

// What the two group price dialogs of a schedule entry share: a choice page of ways, then the page of the
// chosen way, whose OK computes the prices of the chosen goods into the entry's lines and closes. The last
// way and its values are kept per user, written only after OK from a value page.
class TFmQORHarmWpisGrupoweCeny : public TFmQORWDDlgBase
{
public:
    TFmQORHarmWpisGrupoweCeny(QWidget* owner, const TMacSetOfIntegers& towary, TDmQORHarmWpis& wpis,
                              TDmQORHarmWpis* wpisZakupu, bool zakupu, const QString& sekcja);

    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void WczytajWlasneUstawienia(QSettings& rejestr, const QString& klucz) override;
    void ZapiszWlasneUstawienia(QSettings& rejestr, const QString& klucz) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // Opens on the choice page with the settings under the key, shows modally and keeps the settings; true on
    // OK, the entry's lines then changed.
    bool Pokaz(const QString& klucz);
    void PokazStrone(QWidget* strona);
    bool CzyStronaWidoczna(QWidget* strona) const;
    bool CzyKontrolkaZatwierdzajaca(QWidget* kontrolka) const;
    QRadioButton* PodajWybor(TQORGrupoweCenyHZC::TSposob sposob) const;

    TQORGrupoweCenyHZC Ceny;
    QLabel* LblTowary;
    QLineEdit* EdTowary;
    QStackedWidget* PgCtrl;
    QWidget* TsWybor;

protected:
    struct TSposobStrony {
        TQORGrupoweCenyHZC::TSposob Sposob;
        QRadioButton* Rb;
        QWidget* Strona;
        TMEditor* Pierwszy;
    };
    struct TEdytor {
        TMEditor* Edytor;
        // A percentage editor's modifier; none for a price.
        std::function<TQORModyfikatorBase*()> Modyfikator;
        Currency* Cena = nullptr;
        bool Zatwierdza = false;
    };

    QRadioButton* DodajWybor(const char* nazwa, const char* id, const QString& tekst);
    QWidget* DodajStrone(TQORGrupoweCenyHZC::TSposob sposob, QRadioButton* rb, const char* nazwa);
    TMEditor* DodajEdytor(QWidget* strona, int wiersz, const char* etykieta, const char* id,
                          const QString& tekst, const char* nazwa, TEdytor opis, QLabel** lbl = nullptr);
    const TEdytor* Edytor(QWidget* kontrolka) const;
    const TSposobStrony* ZeStrony(QWidget* strona) const;
    QString T(const QString& id, const QString& domyslny) const;

    std::vector<TSposobStrony> Sposoby;
    std::vector<TEdytor> Edytory;

private:
    const TMacSetOfIntegers Towary;
    TDmQORHarmWpis* WpisZakupu;
    const QString Sekcja;
    TQORGrupoweCenyHZC::TSposob Zatwierdzony = TQORGrupoweCenyHZC::sBrak;
};
