#pragma once

#include "framework/DmQORElement.h"

#include <QSet>
#include <QString>
#include <vector>

class TDmQORWDWykazy;

// One person type (table TypOs) with its consent form (FormZgod): the consents in their order, each
// required or not. The form is edited in memory and written as a whole when it changed. A head office may
// impose its types on the shops; a shop keeps the types it took over (CentrTypOsId) as they came.
class TDmQORTypOsoby : public TDmQORElement
{
public:
    TDmQORTypOsoby(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNazwa();
    void UstawNazwa(const QString& nazwa);
    QString PodajKomentarz();
    void UstawKomentarz(const QString& komentarz);
    bool CzyAktywny();
    // Outside the head office always false.
    bool CzyNarzucac();
    // Only at the head office.
    void UstawNarzucac(bool narzucac);
    // In a shop: the type came from the head office.
    bool CzyZCentrali();

    int PodajLiczbeZgod() const { return int(Zgody.size()); }
    // -1 out of range.
    int PodajIdZgody(int indeks) const;
    bool CzyZgodaWymagana(int indeks) const;
    // -1 when absent or for a negative id.
    int ZnajdzZgode(int id) const;
    // Appends an absent consent, then sets its required mark; gives its index, -1 for a negative id.
    int DodajZgode(int id, bool wymagana);
    void UsunZgode(int id);
    bool PrzesunZgodeWyzej(int indeks);
    bool PrzesunZgodeNizej(int indeks);
    void WyczyscZgody();

    static void UsunTypOsoby(TDmQORWDWykazy* wykazy, int id);
    static void PrzywrocTypOsoby(TDmQORWDWykazy* wykazy, int id);

    QString PodajNazwePolaId() override { return QStringLiteral("TypOsId"); }
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

private:
    bool CzySklep() const;
    void SprawdzPrzedZapisem(int id);
    void WstawFormularz(int id);
    static void ZmienAktywnosc(TDmQORWDWykazy* wykazy, int id, bool aktywny);

    const bool Centrala;
    std::vector<int> Zgody;
    QSet<int> Wymagane;
    std::vector<int> ZgodyWczytane;
    QSet<int> WymaganeWczytane;
};
