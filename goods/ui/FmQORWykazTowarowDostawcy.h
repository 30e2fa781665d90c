#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QColor>
#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class TDmQORKontrahent;
class TDmQORListaKontrahentow;
class TDmQORListaTowarow;
class TDmQORMagazyn;
class TDmQORWDWykazy;
class TPostep;

// The goods linked to one contractor in one role: supplied by it (in a chain's head office also those on
// which it is imposed in a shop, and what a shop reports of them), produced by it, or bought by it. The
// window adds and removes the links, and copies and pastes the list's goods through the clipboard; for a
// supplier imposed in a shop it copies that shop's list to other shops.
class TFmQORWykazTowarowDostawcy : public TFmQORWykazZwykly
{
public:
    TFmQORWykazTowarowDostawcy(QWidget* owner, TDmQORListaElementow* lista);
    ~TFmQORWykazTowarowDostawcy() override;

    TDmQORListaTowarow* PodajListeTowarow() const;
    // The chain's shops behind `CbSklep`, only in a head office that has shops; the first one becomes the
    // shop of relations 2 and 3.
    bool PrzygotujListeSklepow();
    // The goods list module's supplier relation: 1 the supplier's goods, 2 those it is imposed on in the
    // shop, 3 what the shop reports of its goods; 0 outside the supplier role.
    int PodajDostawcaTryb() const;
    bool CzyZdejmujeBlokady() const { return FZdejmijBlokady; }

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void WczytajDane(TPostep& postep) override;
    QString PodajKluczWykazu() override { return QStringLiteral("TowaryDostawcy"); }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool PrzygotujKolumnyZapytania() override;
    bool CzyDodawanieDostepne() override;
    bool CzyMoznaDodac() override;
    bool DodajElement() override;
    bool CzyUsuwanieDostepne() override;
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    void UstawSzukanyElement(int pierwszyKlucz, int id) override;
    int PodajPozycjeSzukanego() override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;
    const SzukanieWKolumnie::TZnakiPomijane& PodajZnakiPomijane() override;

    // The work of `Powiel`, behind the progress window.
    void PowielListeNaSklepy(TPostep& postep);
    // The target-shop chooser's list drops the shop whose list is copied.
    int UsunBiezacySklep(TDmQORListaElementow& lista);

    QLabel* LblDostawca;
    QLabel* StDostawca;
    QLabel* LblRodzajF;
    QLabel* LblRodzaj;
    QComboBox* CbRodzaj;
    QLabel* LblSklepF;
    QLabel* LblSklep;
    QComboBox* CbSklep;

    // Recipient role: the contractor's record, whose discounts on chosen goods refuse removing such goods.
    TDmQORKontrahent* FOdbiorca = nullptr;

private:
    enum class TRola { Dostawca, Producent, Odbiorca };
    TRola PodajRole() const;
    bool CzyGrDaneAktywne() const;
    TDmQORListaTowarow& ListaDoWyboru();
    // Links the goods in the window's role and relation; an empty set writes nothing.
    void Powiaz(const TMacSetOfIntegers& towary);
    // Unlinks them; relation 2 lifts the supplier lock as `zdejmijBlokade` says.
    void Odwiaz(const TMacSetOfIntegers& towary, bool zdejmijBlokade);
    bool Kopiuj();
    bool Wklej();
    bool Powiel();

    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FListaSklepow;
    TDmQORWDBase::TModul<TDmQORListaTowarow> FListaTowarowDoWyboru;
    TMacSetOfIntegers FTowaryDoPowielenia{100};
    TMacSetOfIntegers FSklepyDocelowe{100};
    TDmQORWDBase::TModul<TDmQORMagazyn> FMagazyn;
    bool FZdejmijBlokady = false;
    QColor FKolorDanych = Qt::white;
};

// The roles as the contractor window numbers its goods buttons.
constexpr int RolaDostawcy = 1;
constexpr int RolaOdbiorcy = 2;
constexpr int RolaProducenta = 3;
// The goods list of a contractor's role, as its window starts: every status, supplier relation 1.
TDmQORWDBase::TModul<TDmQORListaTowarow> UtworzListeTowarowKontrahenta(TDmQORWDWykazy* wykazy, int rola,
                                                                       int kontrId);
// The window over that list, with the shop choice where the database is a head office with shops, prepared
// and loaded but not shown.
std::unique_ptr<TFmQORWykazTowarowDostawcy> PrzygotujWykazTowarowKontrahenta(TDmQORListaTowarow& lista,
                                                                             TDmQORKontrahent* odbiorca);

// The contractor window's goods buttons: each shows the window modally over a goods list of its own and
// stores the window's settings when it closes.
void PokazTowaryDostawcy(TDmQORWDWykazy* wykazy, int dostawcaId);
void PokazTowaryProducenta(TDmQORWDWykazy* wykazy, int producentId);
void PokazTowaryOdbiorcy(TDmQORWDWykazy* wykazy, TDmQORKontrahent* odbiorca);
