#pragma once

#include <QString>
#include <memory>
#include <vector>

class TDmQORWDBase;
class TMacSetOfIntegers;

// One entry of the list-parts chooser.
struct TQORLSkladnik {
    QString Nazwa;
    int Id = -1;
    bool Wybrany = false;
    bool Domyslny = false;
};

// The entries of the list-parts chooser in the order of its rows and of their stored values.
class TQORListaSkladnikow
{
public:
    void Dodaj(const QString& nazwa, bool wybrany, bool domyslny, int id);
    void Czysc() { FSkladniki.clear(); }
    int PodajIlosc() const { return int(FSkladniki.size()); }
    TQORLSkladnik& PodajSkladnik(int pozycja) { return *FSkladniki.at(size_t(pozycja)); }

private:
    std::vector<std::unique_ptr<TQORLSkladnik>> FSkladniki;
};

// The settings key of a caller's default choice, one per database: the database name without Polish letters
// and without any character but letters, digits and "_".
QString KluczSkladnikow(TDmQORWDBase* wykazy, const QString& klucz);
// Stores the ticks: "SkladnikN" holds the id of the N-th entry when it is ticked and is absent otherwise;
// values numbered above the list's count stay.
void ZapiszSkladnikiWRejestrze(TDmQORWDBase* wykazy, TQORListaSkladnikow& skladniki, const QString& klucz);
// Empties the set and adds the stored ids of the first entries' count; a value that is not a number is
// skipped.
void OdczytajSkladnikiZRejestru(TDmQORWDBase* wykazy, TQORListaSkladnikow& skladniki,
                                TMacSetOfIntegers& wybrane, const QString& klucz);
