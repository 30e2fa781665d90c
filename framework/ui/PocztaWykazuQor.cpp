/*
 * Adapts TDmQorMail to the interface a list window uses for sending. Utworz decides whether mail
 * is available and builds the adapter; the calls after that go straight to the one owned module,
 * which holds all the message's state. Destruction waits for a running send first.
 */
#include "framework/ui/PocztaWykazuQor.h"

#include "framework/DmQORWDBase.h"
#include "framework/DmQorMail.h"

// Dereferences the list's data module without a test, so the conditions Utworz checks are its
// preconditions.
TPocztaWykazuQor::TPocztaWykazuQor(TDmQORWDWykazy* wykazy)
    : FPoczta(std::make_unique<TDmQorMail>(nullptr, TDmQORWDBase::ModulWykazow(wykazy)->PodajBazeDanych()))
{
}

// Defined here because deleting FPoczta needs the complete TDmQorMail, which the header only
// declares.
TPocztaWykazuQor::~TPocztaWykazuQor()
{
    // A hand-over still running must not outlive the module it reports to.
    FPoczta->CzekajNaWyslanie();
}

std::unique_ptr<TPocztaWykazu> TPocztaWykazuQor::Utworz(TDmQORWDWykazy* wykazy)
{
    // A null list skips the lookup and ends in the null answer below.
    const TDmQORWDBase* modul = wykazy ? TDmQORWDBase::ModulWykazow(wykazy) : nullptr;
    if (!TDmQorMail::CzySaUslugi() || !modul || !modul->PodajBazeDanych())
        return nullptr;
    return std::make_unique<TPocztaWykazuQor>(wykazy);
}

bool TPocztaWykazuQor::CzyWysyla() const
{
    return FPoczta->CzyWysyla();
}

void TPocztaWykazuQor::WstepnieFormatujWiadomosc()
{
    FPoczta->WstepnieFormatujWiadomosc();
}

bool TPocztaWykazuQor::OdczytajKonfiguracje(bool podane)
{
    return FPoczta->OdczytajKonfiguracje(podane);
}

void TPocztaWykazuQor::UstawTypDokumentu(const QString& typ)
{
    FPoczta->UstawTypDokumentu(typ);
}

void TPocztaWykazuQor::UstawTemat(const QString& temat)
{
    FPoczta->UstawTemat(temat);
}

void TPocztaWykazuQor::UstawTresc(const QString& tresc)
{
    FPoczta->UstawTresc(tresc);
}

void TPocztaWykazuQor::UstawAdresKontrahenta(int kontrahent)
{
    FPoczta->UstawAdresKontrahenta(kontrahent);
}

void TPocztaWykazuQor::DodajZalacznik(const QString& plik)
{
    FPoczta->DodajZalacznik(plik);
}

void TPocztaWykazuQor::WyslijEmail()
{
    FPoczta->WyslijEmail();
}
