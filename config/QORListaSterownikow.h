#pragma once

#include <QList>
#include <QString>
#include <memory>

class TQORSterownik;
class TQORUrzadzeniaNadmiarowe;

// The drivers the host program loaded, in the order it loaded them. The host owns the list and its drivers;
// nobody here adds, removes or frees any. A host that keeps redundant devices gives the list their register,
// which every reload of the configuration brings up to date.
class TQORListaSterownikow : public QList<TQORSterownik*>
{
public:
    std::shared_ptr<TQORUrzadzeniaNadmiarowe> UrzadzeniaNadmiarowe;
};

int PodajLiczbeSterownikow(const TQORListaSterownikow* lista, int rodzaj);
// The n-th driver of the kind, from 0 in list order; none past the last.
TQORSterownik* PodajSterownik(const TQORListaSterownikow* lista, int rodzaj, int n);
// The first driver of the kind whose name (or, by type, whose type name) is the given one, blanks and letter
// case ignored; `pozycja` receives its place among the drivers of its kind (-1 for an empty name).
TQORSterownik* ZnajdzSterownik(const TQORListaSterownikow* lista, int rodzaj, const QString& nazwa,
                               int* pozycja = nullptr);
TQORSterownik* ZnajdzSterownikWgTypu(const TQORListaSterownikow* lista, int rodzaj, const QString& nazwa,
                                     int* pozycja = nullptr);
// Tells every driver that takes it the language of the user interface.
void UstawJezykSterownikow(const TQORListaSterownikow* lista);
