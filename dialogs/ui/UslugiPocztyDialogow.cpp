/*
 * Answers the mail module's requests by passing each one on to the configuration parameters, the
 * account store, the signatures, the windows or the contractor modules. Every request takes the
 * configuration module from one file-level pointer through Wykazy(), which throws while the
 * pointer is null. UstawWykazy therefore has to run before the first request, though not before
 * Zarejestruj.
 */
#include "dialogs/ui/UslugiPocztyDialogow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "dialogs/EmailPodpisy.h"
#include "dialogs/KonfiguracjaEmail.h"
#include "dialogs/ui/FmQorKonfiguracjaEMail.h"
#include "dialogs/ui/FmQorWiadomoscEmail.h"
#include "framework/DmQORWDBase.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Borrowed, never deleted here; whoever sets it keeps the module alive for as long as it is set.
TDmQORWDWykazy* WykazyProgramu = nullptr;
}

void TUslugiPocztyDialogow::UstawWykazy(TDmQORWDWykazy* wykazy)
{
    WykazyProgramu = wykazy;
}

void TUslugiPocztyDialogow::Zarejestruj()
{
    // The installed object carries no data of its own, so it may be installed before the
    // configuration module exists.
    TDmQorMail::UstawUslugi(std::make_shared<TUslugiPocztyDialogow>());
}

TDmQORWDWykazy& TUslugiPocztyDialogow::Wykazy()
{
    // Checked at each request, so a missing module ends in a program error instead of a null
    // dereference.
    if (WykazyProgramu == nullptr)
        throw EQORWDError(2961, nullptr, u"Brak konfiguracji poczty"_s);
    return *WykazyProgramu;
}

int TUslugiPocztyDialogow::EksportPDFNaEmail()
{
    return Wykazy().PodajParametr(641)->GetAsInteger();
}

int TUslugiPocztyDialogow::EksportEmailOknoWiadomosci()
{
    return Wykazy().PodajParametr(642)->GetAsInteger();
}

bool TUslugiPocztyDialogow::OdczytajKonfiguracjeEmail(TKontoEmail& konto)
{
    return TKonfiguracjaEmail::OdczytajKonfiguracje(&Wykazy(), -1, konto);
}

bool TUslugiPocztyDialogow::PokazKonfiguracje()
{
    auto okno = std::make_unique<TFmQorKonfiguracjaEMail>(nullptr, &Wykazy());
    return okno->Pokaz(false);
}

QString TUslugiPocztyDialogow::PodajPodpisEmail()
{
    return TEmailPodpisy::PodajTekstPodpisu(&Wykazy());
}

bool TUslugiPocztyDialogow::PokazWiadomoscEmail(const QString& odbiorcy, const QString& nadawca,
                                                const QStringList& zalaczniki, QString& temat, QString& tresc)
{
    TWiadomoscEmail w{odbiorcy, nadawca, zalaczniki, temat, tresc};
    if (!TFmQorWiadomoscEmail::EdytujWiadomosc(w))
        return false;
    // The caller's subject and text are assigned only after the window was accepted; the early
    // return above skips both.
    temat = w.Temat;
    tresc = w.Tresc;
    return true;
}

bool TUslugiPocztyDialogow::WybierzKontrahenta(int& id)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, &Wykazy());
    return lista->WybierzElement(nullptr, &id);
}

void TUslugiPocztyDialogow::PodajKontrahenta(int id, QString& email, QString& nazwa)
{
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
    // The record has to be loaded before its fields are read; the module was created just above
    // for this one look-up and goes when the method ends.
    kontrahent->Wczytaj(id);
    email = kontrahent->Pole(TDmQORKontrahent::kEMail).GetAsString();
    nazwa = kontrahent->Pole(TDmQORKontrahent::kNazwa).GetAsString();
}

void TUslugiPocztyDialogow::EdytujKontrahenta(int id)
{
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
    kontrahent->Wczytaj(id);
    kontrahent->Edytuj();
}
