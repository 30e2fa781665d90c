#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The columns of a list that a context filter may search, each with its description and a chosen flag.
class TQORPolaFiltrowane
{
public:
    void Wyczysc();
    // Adds an available column; a name already present is left as it is. The expression, when given, is
    // what a filter compares in place of the column's name.
    void Dodaj(const QString& nazwa, const QString& opis, bool wybrane = false,
               const QString& wyrazenie = {});
    void Kopiuj(const TQORPolaFiltrowane& zrodlo);
    // Takes only the chosen flags of the columns both sets have; the own columns stay as they are.
    void KopiujWybrane(const TQORPolaFiltrowane& zrodlo);
    void WyczyscWybrane();
    // Chooses (or un-chooses) the column of that name; false when there is none.
    bool WybierzTakiePole(const QString& nazwa, bool wybrane);

    int GetIleDostepnych() const { return static_cast<int>(FPola.size()); }
    int GetIleWybranych() const;
    QString GetNazwa(int indeks) const;
    QString GetOpis(int indeks) const;
    // What a filter compares for the column: its expression, or its name.
    QString GetWyrazenie(int indeks) const;
    bool GetWybrane(int indeks) const;
    void SetWybrane(int indeks, bool wybrane);
    // Names compare without regard to letter case and surrounding blanks.
    int Znajdz(const QString& nazwa) const;
    bool CzyTakiePoleJestDostepne(const QString& nazwa) const { return Znajdz(nazwa) >= 0; }
    // The names of the chosen columns, in order.
    QStringList SpiszWybrane() const;
    // The descriptions of the chosen columns, joined for a one-line display.
    QString SpiszWybraneOpisy() const;

    // The chosen columns per user under a settings key ("/" for the registry's "\\"); reading chooses exactly
    // the stored names the set offers, and leaves the choice alone when nothing was stored there.
    void ZapiszWybraneDoRejestru(const QString& klucz) const;
    void OdczytajWybraneZRejestru(const QString& klucz);

private:
    struct TPole {
        QString Nazwa;
        QString Opis;
        bool Wybrane = false;
        QString Wyrazenie;
    };
    std::vector<TPole> FPola;
};
