#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TDmQORWDWykazy;

// One buffered link of a parked document: a line's (Kolejnosc 0 or more) or the whole document's (-1).
struct TQORDokWBufPowiazanie {
    int Kolejnosc = -1;
    int JakiePow = 0;
    int Id = -1;
    QString Param;
};

// What a parked document keeps aside of its rows (its ordinal in the day, number, previous and settled
// documents, the real kinds and lot allocations of its lines), ordered by line, then kind; links of one line
// and kind keep the order they were added in, which is the KtorePow they are stored with.
class TQORDokWBufPowiazania
{
public:
    int PodajIlosc() const { return int(FLista.size()); }
    int PodajKolejnosc(int poz) const { return W(poz) ? FLista[poz].Kolejnosc : -1; }
    int PodajJakiePow(int poz) const { return W(poz) ? FLista[poz].JakiePow : 3; }
    int PodajIdPowiazania(int poz) const { return W(poz) ? FLista[poz].Id : -1; }
    QString PodajParam(int poz) const { return W(poz) ? FLista[poz].Param : QString(); }

    TQORDokWBufPowiazanie& Dodaj(int kolejnosc, int jakiePow);
    void DodajPowiazanieDokumentu(int jakiePow, int id, const QString& tekst);
    void DodajPowiazaniePozycji(int kolejnosc, int jakiePow, const QString& tekst, int id);

    bool PodajZakres(int kolejnosc, int jakiePow, int& od, int& do_) const;
    bool PodajZakresDokumentu(int jakiePow, int& od, int& do_) const
    {
        return PodajZakres(-1, jakiePow, od, do_);
    }
    bool PodajZakresPozycji(int kolejnosc, int jakiePow, int& od, int& do_) const;
    bool PodajPowiazanieDokumentu(int jakiePow, int& id, QString& tekst) const;
    // Texts and ids of every link of the line and kind, in their order; answers their number.
    int PodajPowiazania(int kolejnosc, int jakiePow, QStringList& teksty, QList<int>& idy) const;

    void Wyczysc() { FLista.clear(); }
    int Wczytaj(TDmQORWDWykazy* wykazy, int dokId);
    void Zapisz(TDmQORWDWykazy* wykazy, int dokId) const;

private:
    bool W(int poz) const { return poz >= 0 && poz < int(FLista.size()); }
    std::vector<TQORDokWBufPowiazanie> FLista;
};

// Deletes every buffered link of the document.
void UsunBuforowanePowiazania(TDmQORWDWykazy* wykazy, int dokId);
