#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The columns of a list that a context filter may search, each with its description and a chosen flag.
class TQORPolaFiltrowane
{
public:
    void Wyczysc();
    // Adds an available column; a name already present is left as it is.
    void Dodaj(const QString& nazwa, const QString& opis, bool wybrane = false);
    void Kopiuj(const TQORPolaFiltrowane& zrodlo);

    int GetIleDostepnych() const { return static_cast<int>(FPola.size()); }
    int GetIleWybranych() const;
    QString GetNazwa(int indeks) const;
    QString GetOpis(int indeks) const;
    bool GetWybrane(int indeks) const;
    void SetWybrane(int indeks, bool wybrane);
    // Names compare without regard to letter case and surrounding blanks.
    int Znajdz(const QString& nazwa) const;
    bool CzyTakiePoleJestDostepne(const QString& nazwa) const { return Znajdz(nazwa) >= 0; }
    // The names of the chosen columns, in order.
    QStringList SpiszWybrane() const;

private:
    struct TPole {
        QString Nazwa;
        QString Opis;
        bool Wybrane = false;
    };
    std::vector<TPole> FPola;
};
