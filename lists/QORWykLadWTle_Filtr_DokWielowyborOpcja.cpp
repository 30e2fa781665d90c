/*
 * Holds a tickable set of values for one numbered option column of the documents. Callers add the
 * values one by one, after which the ticks may be loaded, copied from another filter or changed in
 * the dialog. Each of these paths ends by ticking everything if nothing is ticked, so an empty
 * choice means no restriction. The option number determines both the key and the identifier, which
 * keeps the filters of different options apart.
 */
#include "lists/QORWykLadWTle_Filtr_DokWielowyborOpcja.h"

#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/WyborWartosciWRejestrze.h"

// A number outside 1 to 8 becomes 1. It is settled in the initialiser list because PodajKlucz,
// called in the body, already builds the window key from it.
TQORWykLadWTle_Filtr_DokWielowyborOpcja::TQORWykLadWTle_Filtr_DokWielowyborOpcja(bool domyslnieWidoczny,
                                                                                 const QString& podklucz,
                                                                                 const QString& drugaNazwa,
                                                                                 const QString& nazwa,
                                                                                 int numerOpcji)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("Ctrl+F12")),
      NumerOpcji(numerOpcji >= 1 && numerOpcji <= 8 ? numerOpcji : 1), Nazwa(nazwa.trimmed()),
      DrugaNazwa(drugaNazwa.trimmed())
{
    if (DrugaNazwa.isEmpty())
        DrugaNazwa = Nazwa;
    Lista.KluczRejestru = podklucz;
    // The list's name, under which the chooser keeps its placement.
    Lista.KluczOkna = PodajKlucz();
    Lista.Tytul = QStringLiteral("Wybierz składniki wykazu");
    Lista.TytulKolumny = QStringLiteral("Składniki");
    Lista.Wyczysc();
}

QString TQORWykLadWTle_Filtr_DokWielowyborOpcja::PodajKlucz() const
{
    return QStringLiteral("DokOpcjaWielowybor") + QString::number(NumerOpcji);
}

int TQORWykLadWTle_Filtr_DokWielowyborOpcja::PodajIdentyfikator() const
{
    return PodajIdentyfikatorFiltraOpcji(NumerOpcji);
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokWielowyborOpcja::Klonuj() const
{
    auto* f = new TQORWykLadWTle_Filtr_DokWielowyborOpcja(CzyDomyslnieWidoczny(), QString(), DrugaNazwa,
                                                          Nazwa, NumerOpcji);
    // Brings over values, ticks and the list's own settings, replacing what the constructor set
    // up.
    f->Lista = Lista;
    f->WybierzWszystkieGdyBrak();
    return f;
}

bool TQORWykLadWTle_Filtr_DokWielowyborOpcja::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    // The cast below depends on the base class having accepted the filter first.
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    Lista = static_cast<const TQORWykLadWTle_Filtr_DokWielowyborOpcja&>(filtr).Lista;
    WybierzWszystkieGdyBrak();
    return true;
}

void TQORWykLadWTle_Filtr_DokWielowyborOpcja::OdczytajZRejestru(const QString& /*klucz*/)
{
    // Loading works on the values already in the list, so they should be added before this is
    // called.
    WczytajWyborZRejestru(Lista, Lista.KluczRejestru);
    WybierzWszystkieGdyBrak();
}

bool TQORWykLadWTle_Filtr_DokWielowyborOpcja::KliknijPrzycisk(int przycisk)
{
    // The user may keep the choice as their default; an empty one would say nothing about the list.
    if (przycisk != 0 || !Lista.Wybierz(true, 2))
        return false;
    WybierzWszystkieGdyBrak();
    return true;
}

QString TQORWykLadWTle_Filtr_DokWielowyborOpcja::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Wyczyść") : QStringLiteral("Wybór składników");
}

QString TQORWykLadWTle_Filtr_DokWielowyborOpcja::PodajTekstWartosci() const
{
    return OpiszWybor(Lista, QStringLiteral("<nie wybrano>"));
}

void TQORWykLadWTle_Filtr_DokWielowyborOpcja::DodajWartosc(int wartosc, const QString& tekst,
                                                           const TQORWykLadWTle_DokFiltryStale* stale,
                                                           bool wybrana)
{
    // An empty allowed set means the option is not limited, so it must not be read as "nothing
    // allowed".
    if (stale) {
        const auto& dozwolone = stale->PodajOpcje(NumerOpcji);
        if (dozwolone.PodajLiczbe() > 0 && !dozwolone.CzyZawiera(wartosc))
            return;
    }
    // On a repeated value the first entry wins, with its text and its tick.
    for (int i = 0; i < Lista.PodajLiczbe(); ++i)
        if (Lista.Podaj(i).Wartosc == wartosc)
            return;
    Lista.Dodaj(wartosc, tekst, wybrana);
}

// The global qualifier is required: inside the class the plain name finds this member, which takes
// no list.
void TQORWykLadWTle_Filtr_DokWielowyborOpcja::WybierzWszystkieGdyBrak()
{
    ::WybierzWszystkieGdyBrak(Lista);
}

int PodajIdentyfikatorFiltraOpcji(int numerOpcji)
{
    // Option 3 gives 10153, while 1, 0 and 9 all give 10151, matching the constructor's own
    // fallback to option 1.
    return numerOpcji >= 2 && numerOpcji <= 8 ? 10150 + numerOpcji : 10151;
}
