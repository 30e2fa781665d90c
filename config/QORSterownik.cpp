/*
 * Finds drivers in a list and asks them about themselves through the entries they supply. The
 * searches skip null items and drivers of another kind, so a position is counted within one kind
 * and not over the whole list. The yes-or-no tests on numbered options read a driver property as
 * text and turn it into a number, where a missing driver, a missing entry or a text that is no
 * number all come out as 0.
 */
#include "config/QORSterownik.h"

#include "config/QORListaSterownikow.h"

#include <algorithm>

namespace
{
constexpr int DlugoscTekstu = 300;
// The texts of this system are Polish; a driver that can speak other languages is told so.
const QString JezykInterfejsu = QStringLiteral("PL");

// Shared by both searches; pole chooses the member to compare. Blanks around the names and letter
// case are ignored, and the first match wins when several drivers carry the same text.
TQORSterownik* Znajdz(const TQORListaSterownikow* lista, int rodzaj, const QString& nazwa, int* pozycja,
                      QString TQORSterownik::*pole)
{
    // Set before the early return, so an empty name or a missing list still leaves the caller a
    // defined position.
    if (pozycja != nullptr)
        *pozycja = -1;
    const QString szukana = nazwa.trimmed().toUpper();
    if (szukana.isEmpty() || lista == nullptr)
        return nullptr;
    int miejsce = -1;
    TQORSterownik* wynik = nullptr;
    for (TQORSterownik* s : *lista) {
        if (s == nullptr || s->PodajRodzaj() != rodzaj)
            continue;
        // Counted only after the kind test, so for a match it is the index PodajSterownik takes:
        // the second driver of its kind gives 1.
        ++miejsce;
        if ((s->*pole).trimmed().toUpper() == szukana) {
            wynik = s;
            break;
        }
    }
    if (pozycja != nullptr)
        *pozycja = miejsce;
    return wynik;
}
} // namespace

void PrzytnijTekstSterownika(QString& tekst)
{
    tekst.truncate(DlugoscTekstu);
}

int PodajLiczbeSterownikow(const TQORListaSterownikow* lista, int rodzaj)
{
    if (lista == nullptr)
        return 0;
    return int(std::count_if(lista->cbegin(), lista->cend(),
                             [rodzaj](TQORSterownik* s) { return s != nullptr && s->PodajRodzaj() == rodzaj; }));
}

TQORSterownik* PodajSterownik(const TQORListaSterownikow* lista, int rodzaj, int n)
{
    if (lista == nullptr || n < 0)
        return nullptr;
    // The countdown stands last in the condition, so n drops only for a driver of the right kind.
    // With n = 1 the first such driver lowers it to 0 and the second is returned.
    for (TQORSterownik* s : *lista)
        if (s != nullptr && s->PodajRodzaj() == rodzaj && n-- == 0)
            return s;
    return nullptr;
}

TQORSterownik* ZnajdzSterownik(const TQORListaSterownikow* lista, int rodzaj, const QString& nazwa, int* pozycja)
{
    return Znajdz(lista, rodzaj, nazwa, pozycja, &TQORSterownik::Nazwa);
}

TQORSterownik* ZnajdzSterownikWgTypu(const TQORListaSterownikow* lista, int rodzaj, const QString& nazwa,
                                     int* pozycja)
{
    return Znajdz(lista, rodzaj, nazwa, pozycja, &TQORSterownik::NazwaTypu);
}

void UstawJezykSterownikow(const TQORListaSterownikow* lista)
{
    if (lista == nullptr)
        return;
    for (TQORSterownik* s : *lista)
        if (s != nullptr && s->QORDLLUstawJezykKomponentow)
            s->QORDLLUstawJezykKomponentow(JezykInterfejsu);
}

QString PodajWlasciwoscSterownika(TQORSterownik* sterownik, int numer)
{
    QString tekst;
    if (sterownik == nullptr || !sterownik->QORDLLWlasciwosci)
        return tekst;
    // The driver writes into tekst, which is cut to the length limit before anyone else reads it.
    sterownik->QORDLLWlasciwosci(tekst, numer);
    PrzytnijTekstSterownika(tekst);
    return tekst;
}

int PodajWlasciwoscSterownikaLiczba(TQORSterownik* sterownik, int numer)
{
    bool ok = false;
    const int v = PodajWlasciwoscSterownika(sterownik, numer).trimmed().toInt(&ok);
    // The whole text must be a number: " 12 " gives 12, "12a" gives 0.
    return ok ? v : 0;
}

QString PodajWlasciwoscUrzadzenia(TQORSterownik* sterownik, const void* urzadzenie, int numer)
{
    QString tekst;
    if (sterownik == nullptr || urzadzenie == nullptr || !sterownik->QORDLLWlasciwosciUrzadzenia)
        return tekst;
    // Unlike the driver's own properties, this entry needs the Kontekst and the device the
    // question is about.
    sterownik->QORDLLWlasciwosciUrzadzenia(sterownik->Kontekst, urzadzenie, tekst, numer);
    PrzytnijTekstSterownika(tekst);
    return tekst;
}

QString PodajDodatkowyOpisSterownika(TQORSterownik* sterownik)
{
    return PodajWlasciwoscSterownika(sterownik, 3);
}

bool CzySterownikKasy(TQORSterownik* sterownik)
{
    return sterownik != nullptr && sterownik->PodajRodzaj() == 1;
}

bool CzyKasaOpcja102(TQORSterownik* sterownik)
{
    // The kind is tested first, so a driver of another kind is not asked for the property.
    return CzySterownikKasy(sterownik) && PodajWlasciwoscSterownikaLiczba(sterownik, 102) != 0;
}

bool CzyKasaOpcja103(TQORSterownik* sterownik)
{
    return CzySterownikKasy(sterownik) && PodajWlasciwoscSterownikaLiczba(sterownik, 103) != 0;
}

bool CzyKasaOpcja104(TQORSterownik* sterownik)
{
    // The option counts only when the driver also supplies the entry
    // QORDLLSerKasJakSzukacParagonu.
    return CzySterownikKasy(sterownik) && sterownik->QORDLLSerKasJakSzukacParagonu &&
           PodajWlasciwoscSterownikaLiczba(sterownik, 104) != 0;
}

bool CzyMoznaTestowacPolaczenie(TQORSterownik*)
{
    return true;
}

bool CzyUrzadzenieOpcja601(TQORSterownik* sterownik)
{
    // Only kinds 6 and 11 are asked; for the others the answer is no whatever the property holds.
    return sterownik != nullptr && (sterownik->PodajRodzaj() == 6 || sterownik->PodajRodzaj() == 11) &&
           PodajWlasciwoscSterownikaLiczba(sterownik, 601) != 0;
}

bool CzyUrzadzenieBezOpcji601(TQORSterownik* sterownik)
{
    // Not a plain negation: a null driver gives false in both tests, while a cash register driver,
    // kind 1, gives true here without being asked.
    return sterownik != nullptr && !CzyUrzadzenieOpcja601(sterownik);
}

bool CzyOpcja105(TQORSterownik* sterownik)
{
    // Needs no kind or null test, as the property of a null driver reads as 0.
    return PodajWlasciwoscSterownikaLiczba(sterownik, 105) != 0;
}
