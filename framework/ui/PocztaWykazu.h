#pragma once

#include <QString>
#include <functional>
#include <memory>

class TDmQORWDWykazy;

// What a list window needs of the e-mail module to send an exported list. The e-mail module registers its
// factory at start; without it a list window has no mail module and its e-mail exports only export.
class TPocztaWykazu
{
public:
    virtual ~TPocztaWykazu() = default;
    // The mail program's sending thread is alive: the window must not close.
    virtual bool CzyWysyla() const = 0;
    virtual void WstepnieFormatujWiadomosc() = 0;
    // `podane`: the account's settings were given to the module beforehand and nothing is read; a list
    // window's export passes false, so the stored account is read (and offered for entry when there is none).
    virtual bool OdczytajKonfiguracje(bool podane) = 0;
    virtual void UstawTypDokumentu(const QString& typ) = 0;
    virtual void UstawTemat(const QString& temat) = 0;
    virtual void UstawTresc(const QString& tresc) = 0;
    // -1: no given contractor, the user chooses.
    virtual void UstawAdresKontrahenta(int kontrahent) = 0;
    virtual void DodajZalacznik(const QString& plik) = 0;
    virtual void WyslijEmail() = 0;

    using TFabryka = std::function<std::unique_ptr<TPocztaWykazu>(TDmQORWDWykazy* wykazy)>;
    static void UstawFabryke(TFabryka fabryka);
    // Null when no e-mail module is registered. The sending thread starts stopped.
    static std::unique_ptr<TPocztaWykazu> Utworz(TDmQORWDWykazy* wykazy);
};
