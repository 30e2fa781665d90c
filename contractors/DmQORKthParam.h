#pragma once

#include "framework/DmQORElement.h"

#include <QString>
#include <vector>

class TDmQORWDWykazy;
class TQORBazaDanych;

// One contractor parameter (table KthParam): its name, its group (0 shop parameters, 1 regular-customer
// parameters) and its ordered list of values (KthParWartosc). The values are edited in memory and reach the
// database only when the record is saved; a value removed and typed again in the same edit keeps its id, so
// the contractors that chose it keep their choice.
class TDmQORKthParam : public TDmQORElement
{
public:
    TDmQORKthParam(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNazwa();
    void UstawNazwe(const QString& nazwa);
    int PodajWymagany();
    void UstawWymagany(int grupa);

    int PodajLiczbeWartosci() const { return int(Wartosci.size()); }
    // -1 out of range or for a value not saved yet.
    int PodajIdWartosci(int indeks) const;
    QString PodajTekstWartosci(int indeks) const;
    void ZmienWartosc(int indeks, const QString& tekst);
    void DodajWartosc(const QString& tekst);
    void ZamienWartosci(int a, int b);
    void UsunWartosc(int indeks);

    // Trimmed, cut to 40 characters, trimmed again.
    static QString NormalizujTekstWartosci(const QString& tekst);
    static bool CzyTeSameTeksty(const QString& a, const QString& b);
    // A parameter of that trimmed name in either group, other than `pominId` (below 0 for none).
    static bool ZnajdzPoNazwie(TDmQORWDWykazy* wykazy, const QString& nazwa, int pominId, int& id);
    // Deletes the parameter with its values and every contractor's choice of them.
    static void UsunParametr(TQORBazaDanych& baza, int id);

    QString PodajNazwePolaId() override { return QStringLiteral("KthParId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

private:
    struct TWartosc {
        int Id = -1;
        QString Tekst;
    };
    // Raises 2871 when a value other than `pomin` has the text, letter case aside.
    void SprawdzPowtorzenie(const QString& tekst, int pomin) const;
    void SprawdzPrzedZapisem(int pominId);

    std::vector<TWartosc> Wartosci;
};
