/*
 * Keeps an ordered list of columns, each with a chosen flag, and saves or restores the chosen
 * names in the user's settings. Lookups by name go through Znajdz, whose -1 for a missing name the
 * index-based getters and SetWybrane accept as harmless. An index is a position in the order of
 * adding, so it holds until Wyczysc or Kopiuj replaces the list.
 */
#include "platform/qordb/QORPolaFiltrowane.h"

#include "platform/korvel/Ustawienia.h"

#include <QSettings>
#include <algorithm>

void TQORPolaFiltrowane::Wyczysc()
{
    FPola.clear();
}

void TQORPolaFiltrowane::Dodaj(const QString& nazwa, const QString& opis, bool wybrane,
                               const QString& wyrazenie)
{
    // The first entry under a name wins, with its flag and expression. The name is stored trimmed
    // because Znajdz trims only the name it looks for.
    if (Znajdz(nazwa) < 0)
        FPola.push_back({nazwa.trimmed(), opis, wybrane, wyrazenie.trimmed()});
}

void TQORPolaFiltrowane::KopiujWybrane(const TQORPolaFiltrowane& zrodlo)
{
    // A column the source lacks gets index -1, which GetWybrane reads as false, so it ends up not
    // chosen.
    for (TPole& p : FPola)
        p.Wybrane = zrodlo.GetWybrane(zrodlo.Znajdz(p.Nazwa));
}

void TQORPolaFiltrowane::WyczyscWybrane()
{
    for (TPole& p : FPola)
        p.Wybrane = false;
}

bool TQORPolaFiltrowane::WybierzTakiePole(const QString& nazwa, bool wybrane)
{
    const int i = Znajdz(nazwa);
    // For an unknown name i is -1 and this changes nothing.
    SetWybrane(i, wybrane);
    return i >= 0;
}

QString TQORPolaFiltrowane::GetWyrazenie(int indeks) const
{
    if (indeks < 0 || indeks >= GetIleDostepnych())
        return QString();
    return FPola[indeks].Wyrazenie.isEmpty() ? FPola[indeks].Nazwa : FPola[indeks].Wyrazenie;
}

void TQORPolaFiltrowane::Kopiuj(const TQORPolaFiltrowane& zrodlo)
{
    FPola = zrodlo.FPola;
}

int TQORPolaFiltrowane::GetIleWybranych() const
{
    return static_cast<int>(
        std::count_if(FPola.begin(), FPola.end(), [](const TPole& p) { return p.Wybrane; }));
}

QString TQORPolaFiltrowane::GetNazwa(int indeks) const
{
    return indeks >= 0 && indeks < GetIleDostepnych() ? FPola[indeks].Nazwa : QString();
}

QString TQORPolaFiltrowane::GetOpis(int indeks) const
{
    return indeks >= 0 && indeks < GetIleDostepnych() ? FPola[indeks].Opis : QString();
}

bool TQORPolaFiltrowane::GetWybrane(int indeks) const
{
    return indeks >= 0 && indeks < GetIleDostepnych() && FPola[indeks].Wybrane;
}

void TQORPolaFiltrowane::SetWybrane(int indeks, bool wybrane)
{
    if (indeks >= 0 && indeks < GetIleDostepnych())
        FPola[indeks].Wybrane = wybrane;
}

int TQORPolaFiltrowane::Znajdz(const QString& nazwa) const
{
    const QString szukana = nazwa.trimmed();
    // Letter case folds one character into one, so only names of the same length can match: a list built
    // anew for every goods item an import saves asks for each of its columns as it adds it.
    for (int i = 0; i < GetIleDostepnych(); ++i)
        if (FPola[i].Nazwa.size() == szukana.size() && FPola[i].Nazwa.compare(szukana, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TQORPolaFiltrowane::SpiszWybraneOpisy() const
{
    QStringList opisy;
    for (const TPole& p : FPola)
        if (p.Wybrane)
            opisy.append(p.Opis.isEmpty() ? p.Nazwa : p.Opis);
    return opisy.join(QStringLiteral(", "));
}

QStringList TQORPolaFiltrowane::SpiszWybrane() const
{
    QStringList wynik;
    for (const TPole& p : FPola)
        if (p.Wybrane)
            wynik.append(p.Nazwa);
    return wynik;
}

void TQORPolaFiltrowane::ZapiszWybraneDoRejestru(const QString& klucz) const
{
    auto s = Ustawienia::Uzytkownika();
    // Removed before beginGroup, since inside the group the key would be taken relative to it.
    // Without this, a shorter choice would leave old numbered names behind.
    s->remove(klucz);
    s->beginGroup(klucz);
    const QStringList wybrane = SpiszWybrane();
    // Written even when it is 0, so that a stored empty choice differs from nothing stored. Two
    // chosen columns give IleWybranych = 2, Wybrane0 and Wybrane1.
    s->setValue(QStringLiteral("IleWybranych"), int(wybrane.size()));
    for (int i = 0; i < wybrane.size(); ++i)
        s->setValue(QStringLiteral("Wybrane") + QString::number(i), wybrane.at(i));
    s->endGroup();
    Ustawienia::Zapisz(*s);
}

void TQORPolaFiltrowane::OdczytajWybraneZRejestru(const QString& klucz)
{
    auto s = Ustawienia::Uzytkownika();
    s->beginGroup(klucz);
    bool ok = false;
    // A missing value reads as empty text, which fails to convert, so ok stays false and the
    // present choice is kept.
    const int ile = s->value(QStringLiteral("IleWybranych")).toString().toInt(&ok);
    if (ok) {
        WyczyscWybrane();
        // A stored name that the list does not have is skipped by WybierzTakiePole.
        for (int i = 0; i < ile; ++i)
            WybierzTakiePole(s->value(QStringLiteral("Wybrane") + QString::number(i)).toString(), true);
    }
    s->endGroup();
}
