/*
 * Keeps a set of shop ids picked in a contractor chooser, with a short description of it for the
 * panel. Przygotuj creates the chooser, and the choosing button does nothing before that. A new
 * choice goes through UzupelnijOpis, which reads the description from the database and removes ids
 * it does not find. The SQL condition built here tests only the entry's mark; the ids themselves
 * leave through PodajSklepyWpisow for the caller to use.
 */
#include "lists/QORWykLadWTle_Filtr_HZCSklepy.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "lists/OpisWybranychSklepow.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/qordb/QORBazaDanych.h"

TQORWykLadWTle_Filtr_HZCSklepy::TQORWykLadWTle_Filtr_HZCSklepy(bool domyslnieWidoczny, bool ograniczenie)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("Ctrl+N")),
      Ograniczenie(ograniczenie)
{
}

// Defined here because the header only forward-declares the chooser's class, while its full
// definition is included above.
TQORWykLadWTle_Filtr_HZCSklepy::~TQORWykLadWTle_Filtr_HZCSklepy() = default;

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_HZCSklepy::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_HZCSklepy(CzyDomyslnieWidoczny(), Ograniczenie);
}

bool TQORWykLadWTle_Filtr_HZCSklepy::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    Sklepy.CopySet(static_cast<const TQORWykLadWTle_Filtr_HZCSklepy&>(filtr).Sklepy);
    // Before Przygotuj there is no chooser and so no database to ask; the description then waits
    // until Przygotuj fills it.
    if (Wybor)
        UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

void TQORWykLadWTle_Filtr_HZCSklepy::Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista)
{
    // The chooser is set up once and kept, so a repeated call only refreshes the description.
    if (!Wybor) {
        Wybor = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, lista.PodajWykazy());
        Wybor->UstawRodzajListy(6);
        Wybor->UstawPoleSortowania(QStringLiteral("NrSklepu"));
        Wybor->UstawKierunekSortowania(true);
    }
    UzupelnijOpis(*Wybor->PodajBazeDanych());
}

void TQORWykLadWTle_Filtr_HZCSklepy::Odswiez(TQORWykLadWTle_Abstrakcyjny& lista)
{
    UzupelnijOpis(*lista.PodajBazeDanych());
}

bool TQORWykLadWTle_Filtr_HZCSklepy::CzyPrzyciskAktywny(int przycisk) const
{
    return przycisk == 0 || (przycisk == 1 && !Sklepy.GetIsEmpty());
}

bool TQORWykLadWTle_Filtr_HZCSklepy::KliknijPrzycisk(int przycisk)
{
    if (przycisk == 1) {
        if (Sklepy.GetIsEmpty())
            return false;
        Sklepy.Clear();
        WyczyscOpis();
        return true;
    }
    if (przycisk != 0 || !Wybor)
        return false;
    // Brings the set and the activity flags up to date first, because the choice of the activity
    // filter below depends on them.
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    Wybor->UstawRodzajListy(6);
    if (!Sklepy.GetIsEmpty()) {
        // The chooser must show every chosen shop, active or not, and open on the one the filter shows.
        const int aktywnosc = Wybor->FiltrAktywnosci;
        // Setting 0 lacks inactive shops, 1 lacks active ones and 2 has both. Active shops alone
        // leave 0 as it is, but one inactive shop among them switches it to 2.
        if ((SaAktywne && SaNieaktywne) || (SaNieaktywne && aktywnosc == 0) || (SaAktywne && aktywnosc == 1))
            Wybor->FiltrAktywnosci = 2;
        Wybor->SzukanyId = SklepId;
    }
    // The chooser works on a copy, so giving up the choice leaves the filter's own set alone.
    TMacSetOfIntegers wybrane;
    wybrane.CopySet(Sklepy);
    if (!Wybor->WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false))
        return false;
    Sklepy.CopySet(wybrane);
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

QString TQORWykLadWTle_Filtr_HZCSklepy::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Wyczyść filtr") : QStringLiteral("Wybór sklepów");
}

QString TQORWykLadWTle_Filtr_HZCSklepy::PodajTekstWartosci() const
{
    if (Sklepy.GetIsEmpty())
        return QStringLiteral("<nie wybrano>");
    if (Sklepy.GetCount() == 1)
        return QString::number(NrSklepu) + QLatin1Char(' ') + Nazwa;
    return QStringLiteral("<wybrano ") + QString::number(Sklepy.GetCount()) + QLatin1Char('>');
}

void TQORWykLadWTle_Filtr_HZCSklepy::WyczyscOpis()
{
    SklepId = -1;
    Nazwa.clear();
    NrSklepu = 0;
    SaAktywne = SaNieaktywne = false;
}

void TQORWykLadWTle_Filtr_HZCSklepy::UzupelnijOpis(TQORBazaDanych& baza)
{
    WyczyscOpis();
    if (Sklepy.GetIsEmpty())
        return;
    TOpisWybranychSklepow opis = OpiszWybraneSklepy(baza, Sklepy);
    SklepId = opis.SklepId;
    Nazwa = opis.Nazwa;
    NrSklepu = opis.NrSklepu;
    SaAktywne = opis.SaAktywne;
    SaNieaktywne = opis.SaNieaktywne;
    const TMacSetOfIntegers& znalezione = opis.Znalezione;
    // Goes from the end, so that deleting an id does not shift those still to be checked.
    for (int i = Sklepy.GetCount() - 1; i >= 0; --i)
        if (!znalezione.Contains(Sklepy.GetValues(i)))
            Sklepy.Delete(i);
    // When no chosen shop was found, the filter has to look like one with no choice at all.
    if (Sklepy.GetIsEmpty())
        WyczyscOpis();
}

bool PodajWarunekSklepowWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek)
{
    const int i = filtry.ZnajdzRodzaj(19101);
    if (i < 0)
        return false;
    const auto& f = static_cast<const TQORWykLadWTle_Filtr_HZCSklepy&>(*filtry.Podaj(i));
    // False means only that no condition was added; under the restriction flag shops may still be
    // chosen, and PodajSklepyWpisow returns them.
    if (f.PodajSklepy().GetIsEmpty() || f.CzyOgraniczenie())
        return false;
    warunek += QStringLiteral("and   (Opcje like '%n%' or Opcje like '%N%')\r\n");
    return true;
}

int PodajSklepyWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, TMacSetOfIntegers& sklepy)
{
    // Cleared before the lookup, so a list without this filter gives an empty set and 0, not the
    // caller's former contents.
    sklepy.Clear();
    const int i = filtry.ZnajdzRodzaj(19101);
    if (i < 0)
        return 0;
    sklepy.CopySet(static_cast<const TQORWykLadWTle_Filtr_HZCSklepy&>(*filtry.Podaj(i)).PodajSklepy());
    return sklepy.GetCount();
}
