#pragma once

#include <QString>

// One column of a background list as its concrete list defines it: the flags given as one integer when it is
// added (descending 0x01, not sortable 0x02, summary 0x04, shown 0x08, technical 0x10, context filter 0x20,
// range filter 0x40, chosen 0x80, value type 0x700).
class TQORWykLadWTle_Kolumna
{
public:
    TQORWykLadWTle_Kolumna(const QString& nazwaPola, int id, const QString& tytul, int szerokosc,
                           int wyrownanie, int flagi);

    // Takes the other column's shown state when both have the same id.
    bool PrzejmijStan(const TQORWykLadWTle_Kolumna& kolumna);

    QString NazwaPola;
    int Id;
    QString Tytul;
    int Szerokosc;
    int Wyrownanie;
    bool Techniczna;
    bool PoleFiltraKontekstowego;
    bool PoleFiltraZakresu;
    bool DomyslnieWybrana;
    bool Sortowalna;
    bool DomyslnieRosnaco;
    bool MaPodsumowanie;
    bool DomyslniePokazana;
    bool Pokazana;
    int TypWartosci;
};
