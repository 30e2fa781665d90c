#pragma once

#include <QList>
#include <QString>

class TDmQORWDWykazy;

// One text of a document line: the line key, the meaning and at most 255 characters, trimmed.
struct TQORTekstPoz {
    int Kolejnosc = 0;
    int Znaczenie = 0;
    QString Tekst;
};

// The texts of a document's lines, sorted by line key and then by meaning, one text per pair.
using TListaTekstowPozycji = QList<TQORTekstPoz>;

// Search modes of SzukajTekstuPozycji: the exact pair, any text of the key, the first and the last of the
// key.
enum TTrybSzukaniaTekstu { stDokladnie = 0, stDowolnyKlucza = 1, stPierwszyKlucza = 2, stOstatniKlucza = 3 };

// Binary search between low and high (inclusive). Not found: the index is where the pair belongs.
bool SzukajTekstuPozycji(const TListaTekstowPozycji& lista, int kolejnosc, int znaczenie, int tryb, int dol,
                         int gora, int& indeks);
// Sets, adds or removes one text; a text of 256 characters or more keeps its first 255, trimmed again.
void UstawTekstPozycjiWLiscie(TListaTekstowPozycji& lista, int kolejnosc, int znaczenie, bool zostawPuste,
                              const QString& tekst);
QString PodajTekstPozycjiZListy(const TListaTekstowPozycji& lista, int kolejnosc, int znaczenie,
                                bool* znaleziony = nullptr);
bool PodajTekstPozycjiWgIndeksu(const TListaTekstowPozycji& lista, int indeks, int& kolejnosc, int& znaczenie,
                                QString& tekst);
void UsunTekstyPozycjiZListy(TListaTekstowPozycji& lista, int kolejnosc);
// The texts of an own document (sklepId below 0) or of a shop's copy; nothing read for a dokId below 0.
int WczytajTekstyPozycji(TListaTekstowPozycji& lista, TDmQORWDWykazy* wykazy, int sklepId, bool zostawPuste,
                         int dokId);

// "x;y": both parts read as integers (-1 when unreadable); valid when both are 0 or more.
bool RozbierzParyLiczb(const QString& tekst, int& pierwsza, int& druga);
// A text of 256 characters or more cut to 255 and trimmed again.
QString PrzytnijTekstPozycji(const QString& tekst);
