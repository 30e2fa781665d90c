#pragma once

#include "framework/ui/PocztaWykazu.h"

#include <memory>

class TDmQorMail;

// A list window's e-mail export over the program's own e-mail module.
class TPocztaWykazuQor : public TPocztaWykazu
{
public:
    explicit TPocztaWykazuQor(TDmQORWDWykazy* wykazy);
    ~TPocztaWykazuQor() override;

    // Null while the program has not installed the e-mail module's services, or without a connection.
    static std::unique_ptr<TPocztaWykazu> Utworz(TDmQORWDWykazy* wykazy);

    bool CzyWysyla() const override;
    void WstepnieFormatujWiadomosc() override;
    bool OdczytajKonfiguracje(bool podane) override;
    void UstawTypDokumentu(const QString& typ) override;
    void UstawTemat(const QString& temat) override;
    void UstawTresc(const QString& tresc) override;
    void UstawAdresKontrahenta(int kontrahent) override;
    void DodajZalacznik(const QString& plik) override;
    void WyslijEmail() override;

private:
    std::unique_ptr<TDmQorMail> FPoczta;
};
