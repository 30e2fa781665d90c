#pragma once

#include "framework/DmQORElement.h"

#include <QString>
#include <functional>

class TDmQORWDWykazy;
class TQORBazaDanych;

// One bank account of a contractor (table KontoBankoweKontr). A contractor keeps at most one active default
// account; accounts are never removed, deleting marks one inactive. The owner of a record edited in a list
// lends it the list's checks through the events.
class TDmQORKontoBankoweKontr : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 37;

    using TOnCzyNumerUnikalny = std::function<bool(bool nowy, const QString& numer, int pozycja)>;
    using TOnDomyslne = std::function<bool(int pozycja, TDmQORKontoBankoweKontr& konto)>;
    using TOnUsunInneDomyslne = std::function<void(int pozycja, TDmQORKontoBankoweKontr& konto)>;
    using TOnCzyCzynnyPodatnikVat = std::function<bool()>;
    using TOnSprawdzWykazVat = std::function<bool(const QString& numer, QString& nip, QString& blad)>;

    TDmQORKontoBankoweKontr(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNumer();
    void UstawNumer(const QString& numer);
    int PodajKontrId();
    void UstawKontrId(int id);
    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    int PodajTyp();
    void UstawTyp(int typ);
    bool CzyDomyslne();
    void UstawDomyslne(bool domyslne);
    bool CzyAktywne();
    void UstawAktywne(bool aktywne);
    bool CzyWykazVat();
    void UstawWykazVat(bool wykazVat);
    int PodajPowKBKId();
    void UstawPowKBKId(int id);
    int PodajBankId();
    void UstawBankId(int id);
    int PodajWalId();
    void UstawWalId(int id);
    void UstawCentrKBKId(int id);

    QString PodajNazwePolaId() override { return QStringLiteral("KBKId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // True while no owner's check is set.
    bool CzyNumerUnikalny();
    // False while no owner's check is set.
    bool CzyInneDomyslne();
    void UsunInneDomyslne();

    static QString PodajTekstZmiany(int walId, int bankId, const QString& numer, bool domyslne, int typ,
                                    int kontrId);
    // In the caller's transaction or one of their own; neither touches the default flag.
    static void Usun(TQORBazaDanych& baza, int id);
    static void Przywroc(TQORBazaDanych& baza, int id);
    // Whether a stored account of any contractor names the account as its linked VAT account.
    static bool CzyJestPowiazane(TDmQORWDWykazy* wykazy, int id);

    int PozycjaNaLiscie = -1;
    bool BezKontrahenta = false;
    bool Edytowalne = true;
    TOnCzyNumerUnikalny OnCzyNumerUnikalny;
    TOnDomyslne OnCzyInneDomyslne;
    TOnUsunInneDomyslne OnUsunInneDomyslne;
    TOnCzyCzynnyPodatnikVat OnCzyCzynnyPodatnikVat;
    TOnSprawdzWykazVat OnSprawdzWykazVat;

private:
    void Sprawdz(bool nowy);
    QVariantMap Wartosci();
};
