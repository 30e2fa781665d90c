#pragma once

#include <QString>
#include <functional>
#include <memory>

class TDmQORKontrahent;

// What the register-data processing asks about a contractor it may change: which field groups the operator
// may change (0 name, 2 short name, 3 address, 4 telephone, 5 fax, 6 e-mail, 7 bank accounts, 55 VAT status,
// 56 active EU VAT taxpayer, 57 active non-EU taxpayer), whether the VAT states may be set, and the check of
// one account in the VAT taxpayers' list. By default the contractor's edit rules answer
// (`TRegulyEdycjiKontrahenta`) and the account goes through the same check as in the contractor's window;
// a program may register other answers.
class TFormularzKontrahenta
{
public:
    virtual ~TFormularzKontrahenta() = default;
    virtual bool CzyMoznaEdytowacPole(int grupa) = 0;
    virtual bool CzyMoznaEdytowacCzynnyPodatnikVat() = 0;
    virtual bool CzyMoznaEdytowacCzynnyPodatnikUE() = 0;
    // Whether the list assigns the account to the contractor's NIP (or names the contractor its owner); `nip`
    // gets the NIP asked about, `komunikat` why the check could not be completed.
    virtual bool SprawdzKontoWWykazie(const QString& numer, QString& nip, QString& komunikat) = 0;

    using TFabryka = std::function<std::unique_ptr<TFormularzKontrahenta>(TDmQORKontrahent&)>;
    static void Zarejestruj(TFabryka fabryka);
    static std::unique_ptr<TFormularzKontrahenta> Utworz(TDmQORKontrahent& kontrahent);
};
