/*
 * Restores the ticks of a value list from the user's settings and sums up the selection as a short
 * text. The list object carries the state: WczytajWyborZRejestru fills it, WybierzWszystkieGdyBrak
 * can then treat no choice as all, and OpiszWybor describes the result.
 */
#include "lists/WyborWartosciWRejestrze.h"

#include "framework/QORListaWartosciDoWyboru.h"
#include "platform/korvel/Ustawienia.h"

#include <QSettings>

void WczytajWyborZRejestru(TQORListaWartosciDoWyboru& lista, const QString& podklucz)
{
    // Clearing comes before the empty-subkey return, so old ticks go even when there is nothing to
    // read.
    for (int i = 0; i < lista.PodajLiczbe(); ++i)
        lista.UstawWybrana(i, false);
    if (podklucz.isEmpty())
        return;
    auto rejestr = Ustawienia::Uzytkownika();
    const QString klucz = Ustawienia::Klucz(podklucz);
    for (int i = 0; i < lista.PodajLiczbe(); ++i) {
        const QString nazwa = klucz + QStringLiteral("/Wartosc") + QString::number(lista.Podaj(i).Wartosc);
        if (!rejestr->contains(nazwa))
            continue;
        bool liczba = false;
        const int v = rejestr->value(nazwa).toString().toInt(&liczba);
        // For value 12, "Wartosc12" holding 1 ticks the item, while 2 or "abc" leaves it unchosen.
        if (liczba && (v == 0 || v == 1))
            lista.UstawWybrana(i, v == 1);
    }
}

int PodajLiczbeWybranych(const TQORListaWartosciDoWyboru& lista)
{
    int ile = 0;
    for (int i = 0; i < lista.PodajLiczbe(); ++i)
        ile += lista.Podaj(i).Wybrana ? 1 : 0;
    return ile;
}

void WybierzWszystkieGdyBrak(TQORListaWartosciDoWyboru& lista)
{
    if (PodajLiczbeWybranych(lista) > 0)
        return;
    for (int i = 0; i < lista.PodajLiczbe(); ++i)
        lista.UstawWybrana(i, true);
}

QString OpiszWybor(const TQORListaWartosciDoWyboru& lista, const QString& pustyTekst,
                   const QString& wszystkieTekst)
{
    const int ile = PodajLiczbeWybranych(lista);
    if (ile <= 0)
        return pustyTekst;
    if (ile == 1) {
        for (int i = 0; i < lista.PodajLiczbe(); ++i)
            if (lista.Podaj(i).Wybrana)
                return lista.Podaj(i).Tekst;
    }
    // A list whose single value is chosen has already returned that value's text above, so
    // wszystkieTekst applies from two values up; 3 of 5 gives "Wybrano 3 z 5".
    if (ile == lista.PodajLiczbe() && !wszystkieTekst.isEmpty())
        return wszystkieTekst;
    return QStringLiteral("Wybrano ") + QString::number(ile) + QStringLiteral(" z ") +
           QString::number(lista.PodajLiczbe());
}
