/*
 * Lets the user tick document types for a settlement list and turns the ticks into SQL. The
 * choices come from the fixed filters: WypelnijWybor fills the list and the default set, and
 * WybierzDomyslneGdyBrak applies the defaults whenever no tick is left, so it runs after loading,
 * copying and choosing. PodajWarunekTypowDok then reads the ticks, or derives types from the fixed
 * filters alone in other variants. Negative values never reach the SQL as types; they are
 * translated into a type, with an Opcja1 test if only one side is chosen. PodajWarunekOpcjiDok
 * does the similar job for the option filters.
 */
#include "lists/QORWykLadWTle_Filtr_DokTypy.h"

#include "documents/RegulyTypowDokumentu.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_FiltrWyborZListy.h"
#include "lists/QORWykLadWTle_Filtr_DokWielowyborOpcja.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/WyborWartosciWRejestrze.h"

#include <QStringList>

namespace
{
// One offered choice. Wartosc is what gets ticked and stored, and Typ is the document type it is
// checked against in the fixed filters; the two differ only for the negative pseudo values.
struct TWybor {
    int Wartosc;
    int Typ;
    const char* Tekst;
};

// The offered choices in their order; a pseudo value stands for one side of its type.
const TWybor Wybory[] = {
    {31, 31, "Faktura dostawcy"},
    {32, 32, "Faktura korygująca dostawcy"},
    {2, 2, "PZ"},
    {91, 91, "Dostawa paliwa"},
    {82, 82, "Rozliczenie prasy"},
    {4, 4, "Zwrot do dostawcy"},
    {26, 26, "Rozbieżność z dostawy"},
    {33, 33, "Faktura odbiorcy"},
    {34, 34, "Faktura korygująca odbiorcy"},
    {36, 36, "Faktura do paragonu"},
    {37, 37, "Faktura korygująca do paragonu"},
    {8, 8, "Zwrot do paragonu"},
    {-1, 1, "Obrót opakowań z dostawcą"},
    {-2, 1, "Obrót opakowań z odbiorcą"},
    {-3, 43, "Nota księgowa obciążeniowa"},
    {-4, 43, "Nota księgowa uznaniowa"},
    {-5, 15, "Należność kontrahenta (obciążenie)"},
    {-6, 15, "Należność wobec kontrahenta (uznanie)"},
    {-7, 122, "Rozrachunek obciążeniowy"},
    {-8, 122, "Rozrachunek uznaniowy"},
    {5, 5, "WZ"},
    {80, 80, "Rozbieżność z wydania"},
    {7, 7, "Zwrot od odbiorcy"},
    {49, 49, "Zamówienie od odbiorcy"},
};
// Each pseudo pair is split between the two sides: even values such as -2 belong here and odd ones
// such as -1 to the liabilities. A new choice needs an entry in one of these arrays to be ticked
// by default.
const int DomyslneNaleznosci[] = {33, 34, 36, 37, 8, -2, -4, -6, -8, 5, 49};
const int DomyslneZobowiazania[] = {31, 32, 2, 91, 82, 4, 26, -1, -3, -5, -7};
// The types of the pseudo pairs (-1, -2), (-3, -4), (-5, -6), (-7, -8).
const int TypyPar[] = {1, 43, 15, 122};

// Alias of the document table in the surrounding query, with its dot: shop replicas or own
// documents.
const QString Prefiks(bool dlaSklepow)
{
    return dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
}
} // namespace

TQORWykLadWTle_Filtr_DokTypy::TQORWykLadWTle_Filtr_DokTypy(bool domyslnieWidoczny, const QString& podklucz)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("Ctrl+F12"))
{
    Lista.KluczRejestru = podklucz;
    // The list's name, under which the chooser keeps its placement.
    Lista.KluczOkna = QStringLiteral("DokTypy");
    Lista.Tytul = QStringLiteral("Wybierz typy dokumentów");
    Lista.TytulKolumny = QStringLiteral("Dostępne typy");
    Lista.Wyczysc();
}

// The defaults are applied only after both the list and the default set are copied, since the
// fallback reads both.
TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokTypy::Klonuj() const
{
    auto* f = new TQORWykLadWTle_Filtr_DokTypy(CzyDomyslnieWidoczny(), Lista.KluczRejestru);
    f->Lista = Lista;
    f->Domyslne.CopySet(Domyslne);
    f->WybierzDomyslneGdyBrak();
    return f;
}

bool TQORWykLadWTle_Filtr_DokTypy::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    // The base class must accept the other filter before the cast below treats it as this class.
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    const auto& inny = static_cast<const TQORWykLadWTle_Filtr_DokTypy&>(filtr);
    Lista = inny.Lista;
    Domyslne.CopySet(inny.Domyslne);
    WybierzDomyslneGdyBrak();
    return true;
}

void TQORWykLadWTle_Filtr_DokTypy::OdczytajZRejestru(const QString& /*klucz*/)
{
    // The subkey given at construction decides where the ticks are read from; the klucz argument
    // is ignored.
    WczytajWyborZRejestru(Lista, Lista.KluczRejestru);
    WybierzDomyslneGdyBrak();
}

bool TQORWykLadWTle_Filtr_DokTypy::KliknijPrzycisk(int przycisk)
{
    // The user may keep the choice as their default; an empty one would say nothing about the list.
    if (przycisk != 0 || !Lista.Wybierz(true, 2))
        return false;
    WybierzDomyslneGdyBrak();
    return true;
}

QString TQORWykLadWTle_Filtr_DokTypy::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Wyczyść") : QStringLiteral("Wybór typów dokumentów");
}

QString TQORWykLadWTle_Filtr_DokTypy::PodajTekstWartosci() const
{
    return OpiszWybor(Lista, QStringLiteral("<nie wybrano>"), QStringLiteral("<wszystkie>"));
}

// Both outputs are emptied first, so any variant other than 17 leaves no choices and no defaults.
// The default set may name values whose type the fixed filters exclude; these do no harm, because
// defaults are applied only to entries present in the list.
void TQORWykLadWTle_Filtr_DokTypy::WypelnijWybor(const TQORWykLadWTle_DokFiltryStale& stale,
                                                 TQORListaWartosciDoWyboru& lista,
                                                 TMacSetOfIntegers& domyslne)
{
    lista.Wyczysc();
    domyslne.Clear();
    if (stale.Wariant != 17)
        return;
    for (const TWybor& w : Wybory)
        if (stale.CzyTypDok(w.Typ))
            lista.Dodaj(w.Wartosc, QString::fromUtf8(w.Tekst), false);
    if (stale.Naleznosci)
        for (int t : DomyslneNaleznosci)
            domyslne.Add(t);
    else
        for (int t : DomyslneZobowiazania)
            domyslne.Add(t);
}

// Rebuilding the list drops the earlier ticks, so the defaults of the new side take their place.
void TQORWykLadWTle_Filtr_DokTypy::UstawDlaFiltrowStalych(const TQORWykLadWTle_DokFiltryStale& stale)
{
    WypelnijWybor(stale, Lista, Domyslne);
    WybierzDomyslneGdyBrak();
}

// A single tick is enough to leave the list alone. Otherwise every entry is set from the default
// set, and the list can still end up without ticks when none of the defaults is offered.
void TQORWykLadWTle_Filtr_DokTypy::WybierzDomyslneGdyBrak()
{
    if (PodajLiczbeWybranych(Lista) > 0)
        return;
    for (int i = 0; i < Lista.PodajLiczbe(); ++i)
        Lista.UstawWybrana(i, Domyslne.Contains(Lista.Podaj(i).Wartosc));
}

bool CzyFiltrTypowDok(const TQORWykLadWTle_DokFiltryStale& stale, bool& domyslny)
{
    domyslny = stale.Wariant == 17;
    return domyslny;
}

// Brackets its own "and", so the result can be joined with "or". Type 43, Opcja1 and 1 give "
// (D.TypDok = 43 and D.Opcja1 = 1)".
QString PodajWarunekTypuZOpcja(int typ, const QString& kolumna, int wartosc, bool dlaSklepow)
{
    const QString p = Prefiks(dlaSklepow);
    return QStringLiteral(" (") + p + QStringLiteral("TypDok = ") + QString::number(typ) +
           QStringLiteral(" and ") + p + kolumna + QStringLiteral(" = ") + QString::number(wartosc) +
           QLatin1Char(')');
}

bool PodajWarunekTypowDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                          const TQORWykLadWTle_DokFiltryStale& stale)
{
    TMacSetOfIntegers typy;
    QStringList alternatywy;
    if (stale.Wariant == 0) {
        int t = stale.PodajTypDok();
        // A value above 0 in filter 10009 replaces the type by the one PolaczTypDokumentu makes of
        // 1 and t; without that filter, or at 0, the fixed type stands.
        if (stale.FiltrWBuforze) {
            const int b = filtry.ZnajdzRodzaj(10009);
            if (b >= 0 &&
                static_cast<const TQORWykLadWTle_FiltrWyborZListy&>(*filtry.Podaj(b)).PodajWybranaWartosc() >
                    0)
                t = PolaczTypDokumentu(1, t);
        }
        typy.Add(t);
    } else if (stale.Wariant == 17) {
        TMacSetOfIntegers wybrane;
        const int n = filtry.ZnajdzRodzaj(10105);
        if (n >= 0) {
            auto& f = static_cast<TQORWykLadWTle_Filtr_DokTypy&>(*filtry.Podaj(n));
            // Reading the condition may itself tick the defaults in the filter, so its displayed
            // choice agrees with the query.
            f.WybierzDomyslneGdyBrak();
            f.PodajListe().PodajWybrane(wybrane);
        } else {
            // Without the filter in the list, the choices are rebuilt and all of them ticked, not
            // just the defaults of the side. Both halves of a pair are then chosen together and
            // become a plain type.
            TQORListaWartosciDoWyboru lista;
            TMacSetOfIntegers domyslne;
            TQORWykLadWTle_Filtr_DokTypy::WypelnijWybor(stale, lista, domyslne);
            WybierzWszystkieGdyBrak(lista);
            lista.PodajWybrane(wybrane);
        }
        for (int v : wybrane.Values())
            if (v >= 0)
                typy.Add(v);
        // Pair number para covers the values -(2 * para + 1) and -(2 * para + 2); for para 2 these
        // are -5 and -6, of type 15. Both ticked mean the whole type, so 15 joins the plain types.
        // Only -5 gives "TypDok = 15 and Opcja1 = 0", only -6 the same with 1.
        for (int para = 0; para < 4; ++para) {
            const bool pierwsza = wybrane.Contains(-(2 * para + 1));
            const bool druga = wybrane.Contains(-(2 * para + 2));
            if (pierwsza && druga)
                typy.Add(TypyPar[para]);
            else if (pierwsza || druga)
                alternatywy << PodajWarunekTypuZOpcja(TypyPar[para], QStringLiteral("Opcja1"), druga ? 1 : 0,
                                                      dlaSklepow);
        }
        // Nothing chosen must not open the list to every type: it keeps to the types the caller fixed.
        if (typy.GetIsEmpty() && alternatywy.isEmpty()) {
            stale.PodajTypyDok(typy);
            if (typy.GetIsEmpty())
                typy.Add(stale.PodajTypDok());
        }
    } else {
        stale.PodajTypyDok(typy);
    }
    if (typy.GetIsEmpty() && alternatywy.isEmpty())
        return false;
    const QString p = Prefiks(dlaSklepow);
    // The outer brackets hold the plain types and the pair alternatives together; without them an
    // "or" would bypass the conditions already in warunek. Ticking 33 and -2 gives type 33, or
    // type 1 with Opcja1 = 1.
    warunek += QStringLiteral("and   (\r\n");
    if (!typy.GetIsEmpty()) {
        warunek += QLatin1Char(' ') + p;
        if (typy.GetCount() == 1) {
            warunek += QStringLiteral("TypDok = ") + QString::number(typy.GetValues(0));
        } else {
            QStringList l;
            for (int t : typy.Values())
                l << QString::number(t);
            warunek += QStringLiteral("TypDok in (") + l.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
    }
    if (!alternatywy.isEmpty()) {
        // The joining "or" is needed only if a type test was written before the alternatives.
        if (!typy.GetIsEmpty())
            warunek += QStringLiteral(" or\r\n");
        warunek += alternatywy.join(QStringLiteral(" or\r\n"));
    }
    warunek += QStringLiteral(")\r\n");
    return true;
}

bool PodajWarunekOpcjiDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                          int numerOpcji)
{
    const int n = filtry.ZnajdzRodzaj(PodajIdentyfikatorFiltraOpcji(numerOpcji));
    if (n < 0)
        return false;
    // The cast is valid only because the identifier comes from the same function that the option
    // filter itself uses.
    auto& f = static_cast<TQORWykLadWTle_Filtr_DokWielowyborOpcja&>(*filtry.Podaj(n));
    f.WybierzWszystkieGdyBrak();
    const TQORListaWartosciDoWyboru& lista = f.PodajListe();
    const int ile = PodajLiczbeWybranych(lista);
    // A full selection would exclude nothing the filter offers, and an empty one would give an
    // invalid "in ()"; both add no condition. With values 0, 1 and 2 offered and 0 and 2 ticked
    // for option 3, the text is "and   D.Opcja3 in (0, 2)".
    if (ile <= 0 || ile >= lista.PodajLiczbe())
        return false;
    QStringList l;
    for (int i = 0; i < lista.PodajLiczbe(); ++i)
        if (lista.Podaj(i).Wybrana)
            l << QString::number(lista.Podaj(i).Wartosc);
    warunek += QStringLiteral("and   ") + Prefiks(dlaSklepow) + QStringLiteral("Opcja") +
               QString::number(f.PodajNumerOpcji()) + QStringLiteral(" in (") + l.join(QStringLiteral(", ")) +
               QStringLiteral(")\r\n");
    return true;
}
