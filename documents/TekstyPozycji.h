#pragma once

#include "platform/korvel/DateTime.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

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
void WyczyscTekstyPozycji(TListaTekstowPozycji& lista);
// The texts of an own document (sklepId below 0) or of a shop's copy; nothing read for a dokId below 0.
int WczytajTekstyPozycji(TListaTekstowPozycji& lista, TDmQORWDWykazy* wykazy, int sklepId, bool zostawPuste,
                         int dokId);

// "x;y": both parts read as integers (-1 when unreadable); valid when both are 0 or more.
bool RozbierzParyLiczb(const QString& tekst, int& pierwsza, int& druga);
// A text of 256 characters or more cut to 255 and trimmed again.
QString PrzytnijTekstPozycji(const QString& tekst);

// Where a line came from: a position of a till receipt ("P", stored less 1) or a line of a document ("D", the
// line key), with the source's number, date and two further texts: "P;120;2;FV/1;20240131000000;a;b".
// Empty for an id or a position below 0.
QString ZbudujOdwolanieDoPozycji(bool paragon, int id, int pozycja, const QString& numer, TDateTime data,
                                 const QString& tekstA, const QString& tekstB);
struct TOdwolanieDoPozycji {
    bool Paragon = false;
    int Id = -1;
    int Pozycja = -1;
    QString Numer;
    TDateTime Data;
    QString TekstA;
    QString TekstB;
};
// The reference a line keeps in its text 11 read back. Valid when the id and the position are 0 or more; an
// id or a position that is no number reads as -1.
bool RozbierzOdwolanieDoPozycji(const QString& tekst, TOdwolanieDoPozycji& odwolanie);

// Sales of the goods on the weekdays (Sunday first) and a further figure, as line text 16 holds them: false
// with fewer than eight fields, the values then untouched. A field that is not a number raises EMException.
bool RozbierzWartosciTygodnia(const QString& tekst, double tydzien[7], double& dalsza);

// A memo of one value per id, kept sorted by id; a value counts while it is marked.
struct TRekordWgId {
    int Id = 0;
    bool Zaznaczony = false;
    double Wartosc = 0;
};
using TListaRekordow = std::vector<TRekordWgId>;

std::unique_ptr<TListaRekordow> UtworzListeRekordow();
// Not found: the index is where the id belongs.
bool SzukajWgId(const TListaRekordow& lista, int id, int& indeks);
// None when absent or without a list.
TRekordWgId* PodajRekordWgId(TListaRekordow* lista, int id);
// Without a list nothing; otherwise the id's record, added at its place when missing, takes the value and
// the mark.
void ZaznaczRekord(TListaRekordow* lista, int id, double wartosc);
// The marked value of the id, once: the mark is cleared as it is taken.
bool PobierzZaznaczonyRekord(TListaRekordow* lista, int id, double& wartosc);
void WyczyscListeRekordow(TListaRekordow& lista);
void ZwolnijListeRekordow(std::unique_ptr<TListaRekordow>& lista);
