/*
 * Holds the set of shops by which shop documents are filtered, lets the user change it through a
 * chooser, and turns it into SQL. An empty set stands for no restriction, and a shop imposed by
 * the list overrides the user's choice. The set is the real state; the number, name and activity
 * flags are only a description of it, renewed by UzupelnijOpis, which also drops shops that were
 * not found. The chooser is created in Przygotuj, so until then a click on the choosing button
 * does nothing.
 */
#include "lists/QORWykLadWTle_Filtr_DokSklepy.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "lists/OpisWybranychSklepow.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Warunki.h"
#include "platform/qordb/QORBazaDanych.h"

TQORWykLadWTle_Filtr_DokSklepy::TQORWykLadWTle_Filtr_DokSklepy(bool domyslnieWidoczny, int sklepNarzucony,
                                                               bool wiele)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("F5")), Wiele(wiele)
{
    UstawSklepNarzucony(sklepNarzucony);
}

// Defined here because the header only declares the type held by Wybor, while this file includes
// its full definition.
TQORWykLadWTle_Filtr_DokSklepy::~TQORWykLadWTle_Filtr_DokSklepy() = default;

QString TQORWykLadWTle_Filtr_DokSklepy::PodajKlucz() const
{
    // The two modes have different keys but share the identifier 10101, so a search by identifier
    // finds either.
    return Wiele ? QStringLiteral("DokSklepy") : QStringLiteral("DokSklep");
}

QString TQORWykLadWTle_Filtr_DokSklepy::PodajNazwe() const
{
    return Wiele ? QStringLiteral("Sklepy") : QStringLiteral("Sklep");
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokSklepy::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_DokSklepy(CzyDomyslnieWidoczny(), SklepNarzucony, Wiele);
}

bool TQORWykLadWTle_Filtr_DokSklepy::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    // The cast relies on the base having accepted the other filter first. The set goes through
    // PrzejmijZbior, so that an imposed shop and the single-shop mode still hold here.
    PrzejmijZbior(static_cast<const TQORWykLadWTle_Filtr_DokSklepy&>(filtr).Sklepy);
    // Before Przygotuj there is no chooser to take the database from, and the description is left
    // for Przygotuj to fill in.
    if (Wybor)
        UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

void TQORWykLadWTle_Filtr_DokSklepy::Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista)
{
    // Only the field is set here; UzupelnijOpis below brings the set into line with it.
    if (auto* d = dynamic_cast<TQORWykLadWTle_Dokumenty*>(&lista))
        SklepNarzucony = d->IdSklepu;
    // The chooser is made once and kept, so an activity filter widened later in KliknijPrzycisk
    // stays as it is.
    if (!Wybor) {
        Wybor = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, lista.PodajWykazy());
        Wybor->UstawRodzajListy(6);
        Wybor->UstawPoleSortowania(QStringLiteral("NrSklepu"));
        Wybor->UstawKierunekSortowania(true);
        Wybor->FiltrAktywnosci = 0;
    }
    UzupelnijOpis(*lista.PodajBazeDanych());
}

void TQORWykLadWTle_Filtr_DokSklepy::Odswiez(TQORWykLadWTle_Abstrakcyjny& lista)
{
    if (auto* d = dynamic_cast<TQORWykLadWTle_Dokumenty*>(&lista))
        SklepNarzucony = d->IdSklepu;
    UzupelnijOpis(*lista.PodajBazeDanych());
}

bool TQORWykLadWTle_Filtr_DokSklepy::CzyPrzyciskAktywny(int przycisk) const
{
    if (przycisk == 0)
        return !CzyNarzucony();
    return przycisk == 1 && !CzyNarzucony() && !Sklepy.GetIsEmpty();
}

void TQORWykLadWTle_Filtr_DokSklepy::UstawSklepNarzucony(int id)
{
    SklepNarzucony = id;
    // A negative id only lifts the imposition; the shops already in the set remain.
    if (id >= 0) {
        Sklepy.Clear();
        Sklepy.Add(id);
    }
}

void TQORWykLadWTle_Filtr_DokSklepy::PrzejmijZbior(const TMacSetOfIntegers& zbior)
{
    // The copy is needed because the argument may be Sklepy itself, which PodajSklepy hands out by
    // reference; clearing it would then empty the source as well.
    const TMacSetOfIntegers kopia = zbior;
    Sklepy.Clear();
    // For the source set {4, 9}, an imposed shop 2 gives {2}, the mode for many shops gives {4,
    // 9}, and the mode for one shop keeps just the first value.
    if (SklepNarzucony >= 0)
        Sklepy.Add(SklepNarzucony);
    else if (Wiele)
        Sklepy.CopySet(kopia);
    else if (!kopia.GetIsEmpty())
        Sklepy.Add(kopia.GetValues(0));
}

bool TQORWykLadWTle_Filtr_DokSklepy::KliknijPrzycisk(int przycisk)
{
    if (przycisk == 1) {
        // False reports that nothing has changed.
        if (CzyNarzucony() || Sklepy.GetIsEmpty())
            return false;
        Sklepy.Clear();
        WyczyscOpis();
        return true;
    }
    if (przycisk != 0 || CzyNarzucony() || !Wybor)
        return false;
    // Brings the set, the representative shop and the activity flags up to date before they are
    // used to set up the chooser.
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    Wybor->UstawRodzajListy(6);
    if (!Sklepy.GetIsEmpty()) {
        const int aktywnosc = Wybor->FiltrAktywnosci;
        // Widens the activity filter when it does not suit the shops already chosen. For example,
        // with the filter at 0 and an inactive shop in the set it becomes 2; with only active
        // shops it stays at 0.
        if ((SaAktywne && SaNieaktywne) || (SaNieaktywne && aktywnosc == 0) || (SaAktywne && aktywnosc == 1))
            Wybor->FiltrAktywnosci = 2;
        Wybor->SzukanyId = SklepId;
    }
    if (Wiele) {
        // The chooser works on a copy, so a cancelled choice leaves Sklepy as it was.
        TMacSetOfIntegers wybrane = Sklepy;
        if (!Wybor->WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false))
            return false;
        Sklepy.CopySet(wybrane);
    } else {
        bool wszystkie = false;
        int id = -1;
        if (!Wybor->WybierzElementLubWszystkie(&wszystkie, QStringLiteral("Wszystkie sklepy"), nullptr, &id))
            return false;
        // Choosing all shops leaves the set empty, which is how no restriction is stored.
        Sklepy.Clear();
        if (!wszystkie && id >= 0)
            Sklepy.Add(id);
    }
    // The set has just changed, so the number and name shown by PodajTekstWartosci have to be read
    // again.
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

QString TQORWykLadWTle_Filtr_DokSklepy::PodajOpisPrzycisku(int przycisk) const
{
    if (przycisk == 1)
        return QStringLiteral("Wyczyść filtr");
    return Wiele ? QStringLiteral("Wybór sklepów") : QStringLiteral("Wybór sklepu");
}

QString TQORWykLadWTle_Filtr_DokSklepy::PodajTekstWartosci() const
{
    if (Sklepy.GetIsEmpty())
        return QStringLiteral("<wszystkie>");
    // The number and name come from the last UzupelnijOpis, not from the set, so that method has
    // to run after a change of the set.
    if (Sklepy.GetCount() == 1)
        return QString::number(NrSklepu) + QLatin1Char(' ') + Nazwa;
    return QStringLiteral("<wybrano ") + QString::number(Sklepy.GetCount()) + QLatin1Char('>');
}

void TQORWykLadWTle_Filtr_DokSklepy::WyczyscOpis()
{
    SklepId = -1;
    Nazwa.clear();
    NrSklepu = 0;
    SaAktywne = SaNieaktywne = false;
}

void TQORWykLadWTle_Filtr_DokSklepy::UzupelnijOpis(TQORBazaDanych& baza)
{
    WyczyscOpis();
    // Puts the imposed shop back into the set, which matters when a caller has changed only the
    // field or has edited the set through PodajSklepy.
    UstawSklepNarzucony(SklepNarzucony);
    if (Sklepy.GetIsEmpty())
        return;
    TOpisWybranychSklepow opis = OpiszWybraneSklepy(baza, Sklepy);
    SklepId = opis.SklepId;
    Nazwa = opis.Nazwa;
    NrSklepu = opis.NrSklepu;
    SaAktywne = opis.SaAktywne;
    SaNieaktywne = opis.SaNieaktywne;
    const TMacSetOfIntegers& znalezione = opis.Znalezione;
    // An imposed shop is kept even if it was not found; only the user's own choice is trimmed.
    if (!CzyNarzucony()) {
        if (!Wiele) {
            Sklepy.Clear();
            // With a negative SklepId the set stays empty, and the filter then restricts nothing.
            if (SklepId >= 0)
                Sklepy.Add(SklepId);
        } else if (opis.Wszystkie) {
            // Every shop chosen restricts nothing.
            Sklepy.Clear();
        } else {
            // Goes backwards, so that a deletion does not shift the positions still to be visited.
            for (int i = Sklepy.GetCount() - 1; i >= 0; --i)
                if (!znalezione.Contains(Sklepy.GetValues(i)))
                    Sklepy.Delete(i);
        }
    }
    // Trimming may have removed the last shop, and the description must not outlive it.
    if (Sklepy.GetIsEmpty())
        WyczyscOpis();
}

bool PodajWarunekSklepowDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, int sklepNarzucony)
{
    // The imposed shop is tested first and needs no filter in the list. For shop 5 the text is
    // "and   SD.SklepId = 5".
    if (sklepNarzucony >= 0) {
        warunek +=
            QStringLiteral("and   SD.SklepId = ") + QString::number(sklepNarzucony) + QStringLiteral("\r\n");
        return true;
    }
    const int i = filtry.ZnajdzRodzaj(10101);
    if (i < 0)
        return false;
    const auto& f = static_cast<const TQORWykLadWTle_Filtr_DokSklepy&>(*filtry.Podaj(i));
    // An empty set means every shop, so no condition is added.
    if (f.PodajSklepy().GetIsEmpty())
        return false;
    warunek += QStringLiteral("and   ") +
               FormatujWarunekIn(QStringLiteral("SD.SklepId"), f.PodajSklepy(), 6, 255, 255, 16) +
               QStringLiteral("\r\n");
    return true;
}
