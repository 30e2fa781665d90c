#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/QORRabatKontrahenta.h"

#include <algorithm>

int TFmQORFormularzKontrahenta::ProducentWWierszu(int wiersz)
{
    if (wiersz < 0 || wiersz >= ListaProducentow->PodajIlosc())
        return -1;
    ListaProducentow->UstawPozycje(wiersz);
    return ListaProducentow->PodajId();
}

QString TFmQORFormularzKontrahenta::TekstRabatuProducenta(bool dostawca, int wiersz, bool doEdycji)
{
    const int producent = ProducentWWierszu(wiersz);
    if (producent < 0)
        return QString();
    TQORRabatKontrahenta rabat(false, false);
    rabat.UstawWartosc(
        TUslugiFormularzaKontrahenta::Biezace().RabatProducenta(*Kontrahent, dostawca, producent).value_or(Currency()));
    return doEdycji ? rabat.Formatuj() : rabat.FormatujZProcentem();
}

void TFmQORFormularzKontrahenta::AkceptujRabatProducenta(bool dostawca, int wiersz, const QString& tekst)
{
    const int producent = ProducentWWierszu(wiersz);
    if (producent < 0 || !CzyMoznaModyfikowac())
        return;
    const Currency wartosc = RabatZTekstu(tekst);
    TUslugiFormularzaKontrahenta::Biezace().UstawRabatProducenta(
        *Kontrahent, dostawca, producent, wartosc > Currency() ? std::optional<Currency>(wartosc) : std::nullopt);
}

void TFmQORFormularzKontrahenta::ZmienRabatProducenta(bool dostawca, int wiersz, bool wGore)
{
    const int producent = ProducentWWierszu(wiersz);
    if (producent < 0 || !CzyMoznaModyfikowac())
        return;
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    const std::optional<Currency> jest = uslugi.RabatProducenta(*Kontrahent, dostawca, producent);
    const Currency krok = Currency::FromRaw(100);
    const TQORRabatKontrahenta zakres(false, false);
    const auto wZakresie = [&](Currency c) { return std::clamp(c, zakres.PodajMinimum(), zakres.PodajMaksimum()); };
    if (!jest) {
        if (wGore)
            uslugi.UstawRabatProducenta(*Kontrahent, dostawca, producent, krok);
        return;
    }
    // Whole percents: a discount between two steps first lands on the nearer one.
    const Currency nowy = wZakresie((wZakresie(jest->Round(2)) + (wGore ? krok : -krok)).Round(2));
    uslugi.UstawRabatProducenta(*Kontrahent, dostawca, producent,
                                nowy > Currency() ? std::optional<Currency>(nowy) : std::nullopt);
}
