#pragma once

#include "framework/DmQORWDBase.h"

#include <QList>
#include <QString>
#include <functional>

class TDmQORKontoBankoweKontr;
class TDmQORWDWykazy;

// One bank account of a contractor (a row of KontoBankoweKontr) as the account list keeps it.
struct TKontoBankoweKontr {
    int KBKId = -1;
    QString Numer;
    QString Nazwa;
    int Typ = 0;
    int BankId = -1;
    QString NazwaBanku;
    int WalId = -1;
    int PowKBKId = -1;
    bool Domyslne = false;
    bool Aktywne = true;
    bool WykazVat = false;
    bool Zmienione = false;
    // Whether the stored account was active when loaded; a new account counts as active.
    bool AktywneZapisane = true;
};

// The bank accounts of one contractor, active and inactive, held in memory until the contractor's save writes
// the new and changed ones through the account record, with its checks, inside the contractor's transaction.
class TDmQORListaKontBankowychKontr
{
public:
    TDmQORListaKontBankowychKontr(TDmQORWDWykazy* wykazy, int kontrId);

    // A new contractor's list reads nothing.
    void Wczytaj();
    // Inserts the new rows and updates the changed ones for the contractor's id; the first refusal of a row
    // passes on, so the contractor's save rolls back.
    void ZapiszZmiany(int kontrId);

    QList<TKontoBankoweKontr>& Wiersze() { return FWiersze; }
    // The first active default row, -1 when none.
    int PodajDomyslneKonto() const;
    // The row becomes the only default one.
    void UstawDomyslnyWiersz(int wiersz);
    // No row but the one at the position and no stored account of the contractor other than that row's own
    // has the number.
    bool CzyNumerUnikalny(const QString& numer, int pozycja) const;
    // Another row, or the stored default account when it is not the row at the position, is the default one.
    bool CzyInneDomyslne(int pozycja) const;
    // Clears the default mark of every row but the one at the position; writes nothing.
    void UsunInneDomyslne(int pozycja);
    void DodajWiersz(const TKontoBankoweKontr& konto);

    // The account record of a row (-1: a new account) with the row's values in memory and this list's checks
    // as its owner's, for its edit window. The row is left alone until `PrzepiszKonto`, so a cancelled edit
    // changes nothing.
    TDmQORWDBase::TModul<TDmQORKontoBankoweKontr> UtworzKonto(int pozycja);
    // The record's values into the row (a new row for position -1); gives the row's position.
    int PrzepiszKonto(int pozycja, TDmQORKontoBankoweKontr& konto);

    // The contractor's first active default account, -1 when none.
    static int PodajIdKontaDomyslnego(TDmQORWDWykazy* wykazy, int kontrId);
    static void WyczyscDomyslne(TDmQORWDWykazy* wykazy, int kontrId);
    // True when no stored account of the contractor, deleted ones too, is this number; `kbkId` gets the one
    // that is, else -1.
    static bool CzyNumerWolny(TDmQORWDWykazy* wykazy, int kontrId, const QString& numer,
                              int* kbkId = nullptr);

    // Told of an account's number when it is removed in memory (compare false: unconditionally).
    std::function<void(bool porownaj, const QString& numer)> OnUsunieciuKonta;
    // The white-list check the records edited from the list carry; none by default.
    std::function<bool(const QString& numer, QString& nip, QString& blad)> OnSprawdzWykazVat;
    int PodajKontrId() const { return FKontrId; }

private:
    TDmQORWDWykazy* FWykazy;
    int FKontrId;
    QList<TKontoBankoweKontr> FWiersze;
};
