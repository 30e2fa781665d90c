#pragma once

#include "framework/DmQORElement.h"

#include <QString>

class TDmQORWDWykazy;
class TQORBazaDanych;

// One bank account of the firm itself (table KontoBankowe). At most one account is the firm's default one,
// and the default account's bank name and number are mirrored into the configuration group Firma (parameters
// Bank and Konto). Accounts are never removed: deleting marks one inactive.
class TDmQORKontoBankowe : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 33;

    TDmQORKontoBankowe(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNumer();
    void UstawNumer(const QString& numer);
    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    QString PodajSufix();
    void UstawSufix(const QString& sufix);
    bool CzyAktywne();
    void UstawAktywne(bool aktywne);
    bool CzyDomyslne();
    void UstawDomyslne(bool domyslne);
    int PodajTyp();
    void UstawTyp(int typ);
    int PodajWalId();
    void UstawWalId(int id);
    int PodajBankId();
    void UstawBankId(int id);
    int PodajMagId();
    void UstawMagId(int id);
    int PodajPowKBId();
    void UstawPowKBId(int id);

    QString PodajNazwePolaId() override { return QStringLiteral("KBId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // "zwykłe" for 0, "VAT" for 1, the number itself for any other type.
    static QString PodajNazweTypu(int typ);
    static QString PodajTekstZmiany(int walId, int bankId, const QString& numer, const QString& sufix,
                                    int typ, bool domyslne);
    // In the caller's transaction or one of their own; neither touches the default flag or the configuration.
    static void Usun(TQORBazaDanych& baza, int id);
    static void Przywroc(TQORBazaDanych& baza, int id);
    // Whether some own account, deleted ones too, names this one as its linked VAT account.
    static bool CzyJestPowiazane(TDmQORWDWykazy* wykazy, int id);
    // How many contractors have this number, exactly as stored, as the firm's account assigned to them.
    static int PodajLiczbeKontrahentow(TDmQORWDWykazy* wykazy, const QString& numer);
    // Whether an active ordinary default account exists.
    static bool CzyJestDomyslne(TDmQORWDWykazy* wykazy);

private:
    // The checks before a write; gives the bank's name. `id` -1 for a new account.
    QString Sprawdz(int id);
    void UstawDomyslneWBazie(int id, const QString& nazwaBanku);
    QVariantMap Wartosci();
};
