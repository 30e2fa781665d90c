#include "platform/qordb/QORPolaFiltrowane.h"

void TQORPolaFiltrowane::Wyczysc()
{
    FPola.clear();
}

void TQORPolaFiltrowane::Dodaj(const QString& nazwa, const QString& opis, bool wybrane)
{
    if (Znajdz(nazwa) < 0)
        FPola.push_back({nazwa.trimmed(), opis, wybrane});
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
    for (int i = 0; i < GetIleDostepnych(); ++i)
        if (FPola[i].Nazwa.compare(szukana, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList TQORPolaFiltrowane::SpiszWybrane() const
{
    QStringList wynik;
    for (const TPole& p : FPola)
        if (p.Wybrane)
            wynik.append(p.Nazwa);
    return wynik;
}
