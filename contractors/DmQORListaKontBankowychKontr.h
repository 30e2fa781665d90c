#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>
#include <functional>
#include <vector>

class TDmQORKontoBankoweKontr;
class TDmQORWDWykazy;

// Contractors' bank accounts (table KontoBankoweKontr), normally one contractor's, with the names of their
// currency, bank and contractor. While the contractor is edited the accounts may be edited in memory: new,
// changed, deleted and restored accounts live in the rows and their records, survive reloads in the kept sets
// and are written by `ZapiszZmiany` inside the contractor's save.
class TDmQORListaKontBankowychKontr : public TDmQORListaElementow
{
public:
    using TKonto = TModul<TDmQORKontoBankoweKontr>;
    using TKonta = std::vector<TKonto>;

    TDmQORListaKontBankowychKontr(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania = false);
    ~TDmQORListaKontBankowychKontr() override;

    // 0 active only, 1 deleted only, anything else all.
    int FiltrAktywne = 0;
    bool FiltrAktywneDostepny = true;
    bool FiltrKontrahentaDostepny = false;
    // Applied above 0, or always for a new contractor (which reads no stored rows).
    int FiltrKontrId = -1;
    // Each applied only above 0.
    int FiltrBankId = -1;
    int FiltrTyp = 0;
    int FiltrWykazVat = -1;
    bool DomyslneNaPoczatku = false;
    bool EdycjaWPamieci = false;
    bool NowyKontrahent = false;
    // Whether the last built statement carries context-filter conditions.
    bool FiltrKontekstowyUzyty = false;
    // Kept across reloads; a kept changed account is a loaded copy of its stored account, so it keeps its id.
    TKonta NoweKonta;
    TKonta ZmienioneKonta;

    // Told of an account's number when the list window removes it in memory (compare false: unconditionally).
    std::function<void(bool porownaj, const QString& numer)> OnUsunieciuKonta;
    std::function<bool()> OnCzyCzynnyPodatnikVat;
    std::function<bool(const QString& numer, QString& nip, QString& blad)> OnSprawdzWykazVat;

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("KontoBankoweKontr"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KBKId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    void PoOtwarciu(bool pelne) override;
    bool CzyOdswiezac() override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;

    // The current row.
    bool CzyAktywne();
    bool CzyDomyslne();
    QString PodajNazweBanku();
    // The record of the current row, loaded when the row has none; the row keeps it.
    TDmQORKontoBankoweKontr& PodajKonto();

    // The first active default row's record (the position stays on it), none when no row is.
    TDmQORKontoBankoweKontr* PodajKontoDomyslne();
    // The bank of the row with this number (-1 when it has none or no row has it).
    int PodajBankIdKonta(const QString& numer);
    // The contractor's stored account with this number, deleted ones too; -1 when none.
    int PodajIdKontaONumerze(int kontrId, const QString& numer);
    // True when no stored account of the contractor, deleted ones too, is this number; `kbkId` gets the one
    // that is, else -1.
    static bool CzyNumerWolny(TDmQORWDWykazy* wykazy, int kontrId, const QString& numer,
                              int* kbkId = nullptr);
    // The contractor's first active default account, -1 when none.
    static int PodajIdKontaDomyslnego(TDmQORWDWykazy* wykazy, int kontrId);
    static void WyczyscDomyslne(TDmQORWDWykazy* wykazy, int kontrId);

    // The checks lent to the records the list window edits; the position is the record's row, -1 for a new
    // one. No other account of the contractor, in the rows, kept or stored, has the number.
    bool CzyNumerUnikalny(bool nowy, const QString& numer, int pozycja);
    bool CzyInneDomyslne(int pozycja);
    // Clears the default mark of every other account in memory; writes nothing.
    void UsunInneDomyslne(int pozycja);
    // Lends the record the list's checks and events, as the list window does for every record it edits.
    void PowiazKonto(TDmQORKontoBankoweKontr& konto, int pozycja);

    // A new record with the account's values; the caller owns it.
    TKonto KopiujKonto(TDmQORKontoBankoweKontr& konto);
    // Numer, KontrId, Nazwa, Aktywne, Domyslne, WykazVat, Typ, WalId, BankId and the linked account.
    static void PrzepiszKonto(TDmQORKontoBankoweKontr& cel, TDmQORKontoBankoweKontr& zrodlo);
    // Whether any of the values `PrzepiszKonto` copies differ.
    static bool CzyRozneKonta(TDmQORKontoBankoweKontr& a, TDmQORKontoBankoweKontr& b);
    // The kept copy of the same stored account takes the values; without one, and when asked, a copy joins.
    void ZapamietajZmiane(TDmQORKontoBankoweKontr& konto, bool dodaj);
    void AktualizujZapamietane(TDmQORKontoBankoweKontr& konto);
    bool ZachowajZmiany();
    bool CzySaZmiany();
    // Writes every new and changed account, shown or kept, for the contractor; the first refusal passes on.
    // The list keeps its edits until `PrzyjmijZapis`: the contractor's save may still fail after this.
    void ZapiszZmiany(int kontrId);
    // The contractor's save has written everything: the new rows take their ids and the kept edits go.
    void PrzyjmijZapis();
    // The kept changed copy into the row of its account; false when no row is it.
    bool ZastosujZmiane(TDmQORKontoBankoweKontr& zapamietane);
    static void WyczyscKonta(TKonta& konta);

private:
    // What `ZapiszZmiany` wrote and `PrzyjmijZapis` adopts: the new rows with their ids, and the contractor.
    std::vector<std::pair<int, int>> FZapisaneNowe;
    int FZapisanyKontrId = -1;
    QString NumerWiersza();
    int IdWiersza();
    bool DomyslneWiersza();
    void WarunekFiltru(QString& przed, QString& po, const QString& pole);
};
