#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <set>

class TKMQuery;
class TQORBazaDanych;

// The service orders of one device that the mode selects, read into rows of their own (Naglowek, ZlecId,
// Status, Typ, Alarm, OstZmiana, NieUsuwac) in id order.
class TQORListaZlecenSerKas
{
public:
    explicit TQORListaZlecenSerKas(TQORBazaDanych& baza);
    ~TQORListaZlecenSerKas();

    // Ids skipped in modes 0 to 2, sorted, each once.
    std::set<QString>& Pominiete() { return FPominiete; }
    void Wczytaj();
    int PodajLiczbe() const;
    // Empty outside 0..count - 1; else the row becomes the current one.
    QString PodajZlecId(int indeks);
    void Wyczysc();
    // In transactions of at most 20 orders; false, touching nothing, without rows.
    bool UniewaznijWszystkie();

    int KasaId = -1;
    int Tryb = 6;
    std::set<int> Typy;
    TDateTime CzasOdniesienia;
    int SekundNaPotwierdzenie = 60;
    int MinutNaRozpoczecie = 10;
    int MinutDoUbicia = 60;

private:
    TQORBazaDanych& FBaza;
    std::unique_ptr<TKMQuery> FDane;
    std::set<QString> FPominiete;
};
