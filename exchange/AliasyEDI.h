#pragma once

#include <QString>
#include <vector>

// The names an EDI file gives an assortment or a unit, remembered for the goods cards made from its lines:
// a name resolved once (chosen or made in the card) serves every later line of the file. The newest name
// is met first; rows are never changed or removed.
class TAliasyEDI
{
public:
    // The id of the first row whose name equals the trimmed name (letter case aside), -1 when none; the
    // name stays pending (`Nieznana`) only when none matched.
    int Znajdz(const QString& nazwa);
    // A negative id or a row already there adds nothing; a pending name equal to the name is resolved.
    void Dodaj(int id, const QString& nazwa);

    // The name of the line being made into a card that no row matched; empty otherwise.
    QString Nieznana;

private:
    static bool Rowne(const QString& a, const QString& b);

    struct TAlias {
        int Id;
        QString Alias;
    };
    std::vector<TAlias> FAliasy;
};
