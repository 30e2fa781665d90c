#pragma once

#include "framework/DmQORElement.h"

#include <QString>

class TDmQORWDWykazy;
class TMField;
class TQORBazaDanych;

// The precision code of a unit: 0..3 decimals sold in whole steps, -1 halves, -2 quarters.
struct TPrecyzjaJednostki {
    int Miejsca = 0;
    // 0 plain, 1 halves, 2 quarters.
    int Rodzaj = 0;
    bool Poprawna = false;
};
// Null and unknown codes are invalid and decode clamped to 0..3 decimals, plain.
TPrecyzjaJednostki RozkodujPrecyzje(const TMField& pole);
TPrecyzjaJednostki RozkodujPrecyzje(int kod, bool jestKod = true);
int ZakodujPrecyzje(int miejsca, int rodzaj);

// One unit of measure (table JM): its name, unique among units, and the precision of its quantities.
class TDmQORJednostka : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 10;

    TDmQORJednostka(QObject* owner, TDmQORWDWykazy* wykazy);
    TDmQORJednostka(QObject* owner, TQORBazaDanych* baza);

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    // Decimals; 1 for halves and 2 for quarters.
    int PodajPrecyzje();
    // Keeps the kind: halves and quarters stay what they are.
    void UstawPrecyzje(int miejsca);
    int PodajRodzajPrecyzji();
    // Set the kind before the decimals: leaving halves or quarters keeps their decimals.
    void UstawRodzajPrecyzji(int rodzaj);
    // -1 when the unit has no head-office counterpart.
    int PodajCentrJMId();

    QString PodajNazwePolaId() override { return QStringLiteral("JMId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

private:
    // Checks the name and stores an invalid precision code as its clamped decoding; gives the code.
    int PrzygotujZapis(int pomijaneId);
};

// The id of the unit of that (trimmed) name other than `pomijaneId` (-1 for none), or -1.
int ZnajdzIdJednostki(TDmQORWDWykazy* wykazy, const QString& nazwa, int pomijaneId);
int ZnajdzIdJednostki(TQORBazaDanych& baza, const QString& nazwa, int pomijaneId);
// 'kg'/3
QString OpisZmianyJednostki(const QString& nazwa, int kod);
// Refused with 2810 while goods use the unit; in the caller's transaction or one of its own.
void UsunJednostke(TQORBazaDanych& baza, int id);
