#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/Currency.h"

#include <QString>

#include <memory>

class TDmQORWDWykazy;
class TMCustomDataSet;
class TMField;

// An excise group (table GrupaAkcyzowa): code, name, units, calculation pattern and additional parameter
// (OpcjeWzoru), CN prefixes, and its dated rates (TabelaAkcyzowa) edited in memory and saved by day.
class TDmQORGrupaAkcyzowa : public TDmQORElement
{
public:
    TDmQORGrupaAkcyzowa(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORGrupaAkcyzowa() override;

    QString PodajKod();
    void UstawKod(const QString& kod);
    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    QString PodajAkcJM();
    void UstawAkcJM(const QString& jm);
    QString PodajDodJM();
    void UstawDodJM(const QString& jm);
    // 1 when not set.
    Currency PodajIleDodJMWAkcJM();
    void UstawIleDodJMWAkcJM(Currency ile);
    QString PodajPrefiksyCN();
    void UstawPrefiksyCN(const QString& prefiksy);
    int PodajWzor();
    void UstawWzor(int wzor);
    int PodajSklad();
    void UstawSklad(int sklad);
    bool CzyNarzuconaCentralnie();
    // The rates by day (OdDaty, StawkaAkc, ProcCenyMax, MinStawkaAkc), loaded on first request; the save
    // writes them only when they were requested.
    TMCustomDataSet& PodajTabele();

    QString PodajNazwePolaId() override { return QStringLiteral("GrAkcId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

private:
    void Sprawdz(int pomijaneId);
    QVariantMap Wartosci();

    std::unique_ptr<TMCustomDataSet> Tabela;
};

QString ZakodujOpcjeWzoru(int wzor, int sklad);
bool OdkodujOpcjeWzoru(const QString& tekst, int& wzor, int& sklad);
// Ascending by date; in day mode dates lose their time and the first row of a day wins.
int WczytajTabeleAkcyzowa(TMCustomDataSet& tabela, TDmQORWDWykazy* wykazy, int grAkcId, bool dniami);
// Writes the difference by day: rows of days no longer held are deleted, new days inserted, changed
// rates updated.
void ZapiszTabeleAkcyzowa(TMCustomDataSet& tabela, TDmQORWDWykazy* wykazy, int grAkcId);
bool CzyRozneWartosci(const TMField& a, const TMField& b);
// 2952 while goods or documents use the group, 2951 for a group imposed by head office in a shop.
void UsunGrupeAkcyzowa(TDmQORWDWykazy* wykazy, int grAkcId);
QString ZostawTylkoCyfry(const QString& tekst);
QString NormalizujPrefiksyCN(const QString& tekst);
// The length of the longest prefix found anywhere in the code's digits; 0 for none.
int DopasujPrefiksCN(const QString& prefiksy, const QString& kod);
