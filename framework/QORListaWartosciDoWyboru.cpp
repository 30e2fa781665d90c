#include "framework/QORListaWartosciDoWyboru.h"

#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"

namespace
{
TQORListaWartosciDoWyboru::TOkno& Okno()
{
    static TQORListaWartosciDoWyboru::TOkno okno;
    return okno;
}

[[maybe_unused]] const bool ZgloszonyPunkt = PunktyRejestracji::Zglos(
    QStringLiteral("TQORListaWartosciDoWyboru::ZarejestrujOkno"), [] { return bool(Okno()); });
} // namespace

bool TQORListaWartosciDoWyboru::CzyWybrana(int wartosc) const
{
    for (const TPozycja& p : FPozycje)
        if (p.Wartosc == wartosc)
            return p.Wybrana;
    return false;
}

void TQORListaWartosciDoWyboru::PodajWybrane(TMacSetOfIntegers& wartosci) const
{
    wartosci.Clear();
    for (const TPozycja& p : FPozycje)
        if (p.Wybrana)
            wartosci.Add(p.Wartosc);
}

bool TQORListaWartosciDoWyboru::Wybierz()
{
    return Okno() && Okno()(*this);
}

void TQORListaWartosciDoWyboru::ZarejestrujOkno(TOkno okno)
{
    Okno() = std::move(okno);
}
