#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "pricing/KolumnyRabatowOdbiorcy.h"

#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>

class QComboBox;
class QLabel;
class TDmQORKontrahent;
class TDmQORListaKontrahentow;
class TDmQORListaTowarow;
class TDmQORWDWykazy;
class TMSection;
class TQORRabatyNaWybraneTowary;
class TRegulyEdycjiKontrahenta;
enum class TSkutekEdycjiCennika;

// One recipient's individual price list on chosen goods: a discount or a fixed price per goods item, kept in
// the contractor record's price-list objects (never written here: the contractor's save writes them), with
// the goods item's sale prices and the margins computed beside them, a producer filter, adding goods,
// copying another recipient's list, clearing it and the spreadsheet import. Without `CzyMoznaEdytowac` all
// of it only shows.
class TFmQORWykKontrRabatyIStCenyTowarow : public TFmQORWykazZwykly
{
public:
    TFmQORWykKontrRabatyIStCenyTowarow(QWidget* owner, TDmQORListaKontrahentow* listaProducentow,
                                       TDmQORKontrahent* kontrahent, TDmQORListaTowarow* lista);
    ~TFmQORWykKontrRabatyIStCenyTowarow() override;

    TDmQORListaTowarow& PodajTowary() const;
    TQORRabatyNaWybraneTowary& PodajRabaty() const;
    bool CzyMoznaEdytowac();
    // Reloads the goods that hold a discount or a fixed price (of the chosen producer), positioned on the
    // goods item given, else where the cursor was.
    void OdswiezTowary(int towId);
    void DodajTowary();
    void KopiujCennik();
    void WyczyscCennik();
    void UstawPolaFiltrowania();

    QString PodajKluczWykazu() override { return QStringLiteral("KontrahentTowRabIStCeny"); }
    void UstawTytulOkna(bool wczytano) override;
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    bool DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz) override;
    void PodajWartoscKomorki(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data, double& liczba,
                             int& calkowita) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    std::unique_ptr<TOknoWykazu> UtworzWzorKolumn() override;

    // The grid's events.
    bool GrDaneGetText(int kolumna, QString& tekst);
    void GrDaneGetEditText(int kolumna, QString& tekst);
    int GrDaneGetEditStyle(int kolumna);
    void GrDaneAcceptText(int kolumna, int wiersz, const QString& tekst);
    void GrDaneUpDownClick(int kolumna, int wiersz, bool wGore);
    void GrDaneNavigation(int& kolumna, int& wiersz);
    void HeaderSectionClick(TMSection* sekcja, Qt::MouseButton przycisk, Qt::KeyboardModifiers shift);

    QLabel* LblTowProd;
    QComboBox* CbTowProd;

    TDmQORKontrahent* const Kontrahent;
    TDmQORListaKontrahentow* const ListaProducentow;
    int ProducentFiltra = -1;
    TMacSetOfIntegers PokazywaneTowary{100};
    TDmQORWDBase::TModul<TDmQORListaTowarow> ListaDoWyboruTowarow;
    const bool NarzutyOdCenyZakupu;
    const bool CenyBrutto;
    const int TrybPytaniaXls;
    int KodSortowania = -1;
    double WartoscOdniesienia = 0;
    // The configuration's forms of the margins, read once for the whole of one in-memory sort.
    std::optional<KolumnyRabatowOdbiorcy::TUstawienia> UstawieniaSortowania;
    // The sort value of each goods item met during one sort: a row's value does not change while it is
    // sorted, and the sort compares every row many times.
    std::unordered_map<int, Currency> WartosciSortowania;
    Currency WartoscSortowania();

private:
    // Made once: they fix the replication options, and read the rights and the record's state at each
    // question.
    std::unique_ptr<TRegulyEdycjiKontrahenta> Reguly;

    // The current row's inputs; the category and producer names only when `zNazwami`.
    KolumnyRabatowOdbiorcy::TWiersz PodajWiersz(bool zNazwami = true);
    KolumnyRabatowOdbiorcy::TUstawienia PodajUstawienia() const;
    bool CzyCennikWlaczony() const;
    // The grid's column of a section name, -1 when the header has none.
    int KolumnaSekcji(const QString& nazwa) const;
    QString NazwaKolumny(int kolumna) const;
    void Zastosuj(TSkutekEdycjiCennika skutek, int wiersz);
    void UsunBiezacyTowar();
    void UsunWidoczneTowary();
    void ImportXls();
    void ZapamietajWartoscSortowania();
    int PorownajWartoscSortowania();
};

// The window over a goods list it makes for the contractor, modal; its settings are kept after it closes.
void PokazRabatyIStaleCeny(TDmQORWDWykazy* wykazy, TDmQORKontrahent& kontrahent,
                           TDmQORListaKontrahentow& producenci);
