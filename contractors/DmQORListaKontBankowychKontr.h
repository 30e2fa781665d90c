#pragma once

#include <QList>
#include <QString>

class TDmQORWDWykazy;

// One bank account of a contractor (a row of KontoBankoweKontr) as the account list keeps it.
struct TKontoBankoweKontr {
    int KBKId = -1;
    QString Numer;
    int BankId = -1;
    QString NazwaBanku;
    bool Domyslne = false;
    bool Aktywne = true;
    bool WykazVat = false;
    bool Zmienione = false;
};

// The bank accounts of one contractor, active and inactive, held in memory until the contractor's save writes
// the new and changed ones.
class TDmQORListaKontBankowychKontr
{
public:
    TDmQORListaKontBankowychKontr(TDmQORWDWykazy* wykazy, int kontrId);

    void Wczytaj();
    // Inserts the new rows and updates the changed ones for the contractor's id.
    void Zapisz(int kontrId);

    QList<TKontoBankoweKontr>& Wiersze() { return FWiersze; }
    // The first active default row, -1 when none.
    int PodajDomyslneKonto() const;
    // The row becomes the only default one.
    void UstawDomyslnyWiersz(int wiersz);
    // No other row holds the number's digits and no saved account of the contractor has it.
    bool CzyNumerUnikalny(const QString& numer, int pomijanyWiersz) const;
    void DodajWiersz(const TKontoBankoweKontr& konto);

private:
    TDmQORWDWykazy* FWykazy;
    int FKontrId;
    QList<TKontoBankoweKontr> FWiersze;
};

// True when no saved account of the contractor has the number (blanks aside, any case); otherwise its id.
bool CzyNowyNumerKontaKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, const QString& numer, int& kbkId);
// The bank with the eight-digit settlement number, -1 when none.
int ZnajdzBankWgNumeruRozliczeniowego(TDmQORWDWykazy* wykazy, const QString& numer);
