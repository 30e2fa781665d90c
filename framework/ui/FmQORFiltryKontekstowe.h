#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QList>

class QScrollArea;
class QVBoxLayout;
class TDmQORListaElementow;
class TFmQORFiltrKontekstowy;
class TQORFiltrKontekstowy;

// "Filtrowanie listy": the context filters of one list, a row each; OK replaces the list's filters by the
// rows that hold a condition, Cancel leaves them. Only the placement is stored, per list.
class TFmQORFiltryKontekstowe : public TFmQORWDDlgBase
{
public:
    explicit TFmQORFiltryKontekstowe(TDmQORListaElementow& lista);
    ~TFmQORFiltryKontekstowe() override;

    // True on OK; the list's filters have then been replaced.
    static bool Edytuj(TDmQORListaElementow& lista, const QString& kluczListy, const QString& kolumna, int indeks,
                       const QString& tekst);
    // Makes the list module open this dialog for its filters.
    static void Zarejestruj();

    TFmQORFiltrKontekstowy* UtworzWierszFiltra(const TQORFiltrKontekstowy* zrodlo);
    void UlozFiltry(bool poczatkowe);
    TFmQORFiltrKontekstowy* PodajBiezacyFiltr() const;
    bool CzyOstatniaKontrolka() const;

    void UstawStanKontrolek() override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // The rows' side of the dialog.
    QWidget* PodajKontenerWierszy() const { return FKontener; }
    void DodajWiersz(TFmQORFiltrKontekstowy* wiersz);
    void UsunWiersz(TFmQORFiltrKontekstowy* wiersz);
    const QList<TFmQORFiltrKontekstowy*>& Wiersze() const { return FWiersze; }

    QScrollArea* SBox;
    // The edit whose caret goes after its text instead of selecting it, once.
    QWidget* ZnacznikKursora = nullptr;

private:
    TDmQORListaElementow& FLista;
    QWidget* FKontener;
    QVBoxLayout* FUkladWierszy;
    QList<TFmQORFiltrKontekstowy*> FWiersze;
};
