#pragma once

#include "framework/DmQORElement.h"

#include <QString>
#include <memory>

class TDmQORWDWykazy;
class TQORBazaDanych;
class TQORStawkiVat;

// One country (table Kraj) with its basic currency, its flag picture and the VAT rates that apply in it
// (KrajStawka). A deleted country stays in the table, inactive.
class TDmQORKraj : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 19;

    TDmQORKraj(QObject* owner, TDmQORWDWykazy* wykazy, bool edytowalny = true);
    ~TDmQORKraj() override;

    int PodajWalId();
    void UstawWalId(int walId);
    QString PodajKod();
    void UstawKod(const QString& kod);
    QString PodajNazwa();
    void UstawNazwa(const QString& nazwa);
    QString PodajZdjecieFlagi();
    void UstawZdjecieFlagi(const QString& plik);
    bool CzyAktywny();
    void UstawAktywny(bool aktywny);

    int PodajLiczbeStawek() const;
    // Index 0 is the highest rate.
    int PodajStawke(int indeks) const;
    void DodajStawke(int stawka);
    void UsunStawke(int indeks);
    void WczytajStawki(TQORStawkiVat& stawki, int krajId);

    QString PodajNazwePolaId() override { return QStringLiteral("KrajId"); }
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    const std::unique_ptr<TQORStawkiVat> StawkiVat;
    bool StawkiZmienione = false;
    // The record never tests it: the edit window allows changes only with it and right 1.
    const bool Edytowalny;

private:
    void Sprawdz(int wlasneId);
    void ZapiszStawki(int krajId);
};

// Deactivates a country no shop, price-schedule entry or contractor uses (2939, 2940, 2962).
void UsunKraj(TQORBazaDanych& baza, int krajId);
void PrzywrocKraj(TQORBazaDanych& baza, int krajId);
// Deactivated countries are found too; -1 and an empty text when there is none.
int ZnajdzKrajWgKodu(TDmQORWDWykazy* wykazy, const QString& kod, QString& nazwa);
int ZnajdzKrajWgNazwy(TDmQORWDWykazy* wykazy, const QString& nazwa, QString& kod);
QString PodajKodKraju(TDmQORWDWykazy* wykazy, int krajId);
QString OpisZmianyKraju(int walId, const QString& kod, const QString& nazwa);
