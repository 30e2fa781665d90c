#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/QORStawkiVat.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <utility>

class TDmQORArtykul;
class TDmQORAsortyment;
class TDmQORGrupaAkcyzowa;
class TDmQORJednostka;
class TDmQORKategoria;
class TDmQORKodWazony;
class TDmQORListaArtykulow;
class TDmQORListaAsortymentow;
class TDmQORListaElementow;
class TDmQORListaGrupAkcyzowych;
class TDmQORListaJednostek;
class TDmQORListaKategorii;
class TDmQORListaKodowWazonych;
class TDmQORListaMagazynow;
class TDmQORListaParametrow;
class TDmQORMagazyn;
class TDmQORParametr;
class TDmQORWDWykazy;

// Names of one dictionary list, folded for a comparison without regard to
// letter case (Polish letters included), each to the first row that bears it.
// A look-up then costs one hash probe instead of a record read per row, and
// still finds the entry the list's order puts first.
class TIndeksNazw
{
public:
    // From the list's rows as loaded; `kolumna` names the column of the
    // second key (the excise groups' codes), empty for none.
    void Zbuduj(TDmQORListaElementow& lista, const QString& kolumna = {});
    // The first row of the name (or of the second key); -1 when none.
    int Wiersz(const QString& nazwa) const { return WierszWgKlucza(Klucz(nazwa)); }
    // The same for a name already folded (Klucz).
    int WierszWgKlucza(const QString& klucz) const { return FNazwy.value(klucz, -1); }
    int WierszKlucza(const QString& klucz) const { return FKlucze.value(Klucz(klucz), -1); }
    int Id(int wiersz) const { return FIdy.value(wiersz, -1); }
    static QString Klucz(const QString& nazwa);
    // The stored names of entries the run has read or renamed, by id: a goods import asks after the same few
    // entries record after record. Forgotten when the list is loaded again.
    const QString* ZapamietanaNazwa(int id) const
    {
        const auto it = FZapamietane.constFind(id);
        return it == FZapamietane.cend() ? nullptr : &*it;
    }
    void ZapamietajNazwe(int id, const QString& nazwa) { FZapamietane.insert(id, nazwa); }
    // An entry the run has just added, after the rows loaded (name and second key as stored; the lists give
    // them trimmed): its name finds it unless an earlier row bears the name too, as in the list loaded again.
    void Dopisz(int id, const QString& nazwa, const QString& klucz = {});
    // The index holds entries the run added that the loaded list's rows lack: whoever reads the rows loads
    // the list again first.
    bool PozaLista() const { return FPozaLista; }
    // How many entries the index holds: the list's rows and those added.
    int Ilosc() const { return int(FIdy.size()); }
    // The id of the list's first row as loading it again would give it, for a list in its default order
    // (by id, ascending): the loaded rows' first, or an added entry's id below it; -1 for none.
    int PierwszyWgId() const;
    // The highest id the index holds; 0 for none.
    int NajwyzszyId() const { return FNajwyzszy; }
    // The connection's transaction the list was read in (TMSqlPolaczenie::PodajZnakZapisow): a name missing
    // from a list read in another one may have been added by another program since.
    quint64 Transakcja = 0;

private:
    QHash<QString, int> FNazwy;
    QHash<QString, int> FKlucze;
    QList<int> FIdy;
    QHash<int, QString> FZapamietane;
    bool FPozaLista = false;
    int FNajmniejszyDodany = 0;
    int FNajwyzszy = 0;
};

// The dictionaries of one import run: each list loaded once, its name index,
// and one record to read, rename and add entries with.
struct TBuforSlownikow {
    explicit TBuforSlownikow(TDmQORWDWykazy* wykazy);
    ~TBuforSlownikow();

    TDmQORWDWykazy* Wykazy;
    TDmQORWDBase::TModul<TDmQORListaAsortymentow> ListaAsortymentow;
    TDmQORWDBase::TModul<TDmQORAsortyment> Asortyment;
    TIndeksNazw Asortymenty;
    TDmQORWDBase::TModul<TDmQORListaArtykulow> ListaArtykulow;
    TDmQORWDBase::TModul<TDmQORArtykul> Artykul;
    TIndeksNazw Artykuly;
    TDmQORWDBase::TModul<TDmQORListaJednostek> ListaJednostek;
    TDmQORWDBase::TModul<TDmQORJednostka> Jednostka;
    TIndeksNazw Jednostki;
    TDmQORWDBase::TModul<TDmQORListaKategorii> ListaKategorii;
    TDmQORWDBase::TModul<TDmQORKategoria> Kategoria;
    // The goods change check loads the other goods record's category here.
    TDmQORWDBase::TModul<TDmQORKategoria> DrugaKategoria;
    TIndeksNazw Kategorie;
    TDmQORWDBase::TModul<TDmQORListaParametrow> ListaParametrow;
    TDmQORWDBase::TModul<TDmQORParametr> Parametr;
    TIndeksNazw Parametry;
    TDmQORWDBase::TModul<TDmQORListaGrupAkcyzowych> ListaGrupAkcyzowych;
    TDmQORWDBase::TModul<TDmQORGrupaAkcyzowa> GrupaAkcyzowa;
    TIndeksNazw GrupyAkcyzowe;
    TDmQORWDBase::TModul<TDmQORListaMagazynow> ListaMagazynow;
    TDmQORWDBase::TModul<TDmQORMagazyn> Magazyn;
    TIndeksNazw Magazyny;
    TDmQORWDBase::TModul<TDmQORListaKodowWazonych> ListaKodowWazonych;
    TDmQORWDBase::TModul<TDmQORKodWazony> KodWazony;
    // The transaction the weighed-code formats were read in: the formats the run adds in it join the list.
    quint64 TransakcjaKodowWazonych = 0;
    std::unique_ptr<TQORStawkiVat> StawkiVat;
    quint64 TransakcjaStawek = 0;
    // Countries by folded name, each to the first id, and each id's folded name; read once per run.
    QHash<QString, int> Kraje;
    QHash<int, QString> KluczeKrajow;
    bool KrajeWczytane = false;
    // The connection's mark (TMSqlPolaczenie::PodajZnakZapisow: transaction, write) that the parameter list
    // holds for: read then, and what the parameter look-up wrote since taken into it.
    std::pair<quint64, quint64> ZnakParametrow;
    // Parameters by id as a load found them stored, each one a save would write back unchanged: they hold
    // under the same mark as the list, so a record that gives one as stored needs no load of it. A parameter
    // the look-up saves is left out until it is loaded again.
    struct TParametrZapisany {
        bool Zakres = false;
        int WartMin = 0;
        int WartMax = 0;
        // A list's values (number, text) in their order.
        QList<std::pair<int, QString>> Wartosci;
    };
    QHash<int, TParametrZapisany> ParametryZapisane;

    // The transaction mark of the run's connection now.
    quint64 TransakcjaBazy() const;
    // Whether a read inside the open transaction gives again what it gave, as long as the connection writes
    // none of the tables it reads: the transaction sees only its own writes, or the run's read buffer answers
    // a read it has already answered as it did then (a batch that turned the buffer on misses other
    // sessions' commits until its transaction ends, its imports of a kind taking turns by the batch's lock).
    // What a load worked out from such reads then holds under TMSqlPolaczenie::BezZapisowOd.
    bool CzyOdczytyTrwale() const;
    // Each loads its list (again) and rebuilds its index.
    void WczytajAsortymenty();
    void WczytajArtykuly();
    // The articles stored since the list was read, in the open transaction: what other programs added takes
    // the ids after the highest the list holds, so a read of those ids alone finds it without the list read
    // again. They join the index as a list read again would order them (by id, after the rows it holds).
    void DoczytajArtykuly();
    void WczytajJednostki();
    void WczytajKategorie();
    // Watches the connection's writes to the parameters and their values and loads their list with its mark;
    // the parameters kept as stored go.
    void WczytajParametry();
    // The parameter list holds for the connection's writes so far (the look-up's own).
    void ZapamietajZnakParametrow();
    void WczytajGrupyAkcyzowe();
    void WczytajMagazyny();
    void WczytajKodyWazone();
    void WczytajStawkiVat();
};
