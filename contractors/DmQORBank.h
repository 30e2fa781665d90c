#pragma once

#include "framework/DmQORElement.h"

#include <QString>

class TDmQORWDWykazy;
class TQORBazaDanych;

// One bank (table Bank). Banks are never removed: deleting marks one inactive, restoring active again.
// Renaming the bank of the firm's default own account rewrites the firm's bank name in the configuration.
class TDmQORBank : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 32;

    TDmQORBank(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    QString PodajAdres();
    void UstawAdres(const QString& adres);
    QString PodajNrRozliBank();
    void UstawNrRozliBank(const QString& numer);
    bool CzyAktywny();
    void UstawAktywny(bool aktywny);

    QString PodajNazwePolaId() override { return QStringLiteral("BankId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;

private:
    QVariantMap Wartosci();
};

// 2985 while the bank has an active account. In the caller's transaction or one of its own.
void UsunBank(TQORBazaDanych& baza, int bankId);
void PrzywrocBank(TQORBazaDanych& baza, int bankId);
// Empty when there is no such bank.
QString PodajNazweBanku(TDmQORWDWykazy* wykazy, int bankId);
QString OpisZmianyBanku(const QString& nazwa, const QString& adres);
