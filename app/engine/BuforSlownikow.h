#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/QORStawkiVat.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
    // From the list's rows as loaded, of the table `tabela`; `kolumna` names the column of the
    // second key (the excise groups' codes), empty for none.
    void Zbuduj(TDmQORListaElementow& lista, const QString& tabela, const QString& kolumna = {});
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
        return it == FZapamietane.cend() || it->second != FPokolenie ? nullptr : &it->first;
    }
    void ZapamietajNazwe(int id, const QString& nazwa) { FZapamietane.insert(id, {nazwa, FPokolenie}); }
    // The stored names kept so far are not given again: another program may have renamed the entries since.
    void PostarzZapamietane() { ++FPokolenie; }
    // An entry the run has just added, after the rows loaded (name and second key as stored; the lists give
    // them trimmed): its name finds it unless an earlier row bears the name too, as in the list loaded again.
    void Dopisz(int id, const QString& nazwa, const QString& klucz = {});
    // The name's first entry is the one of this id now, or none (-1): what the database holds, read again,
    // whatever the list loaded said.
    void UstawPierwszy(const QString& klucz, int id);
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
    QHash<int, std::pair<QString, quint32>> FZapamietane;
    quint32 FPokolenie = 0;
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
    // The article index answers the name as the articles are stored in the open transaction: another
    // program may have added, renamed or deleted one since the index learnt them. The transaction's first
    // name is read with those NazwyArtykulowPartii gives (the rest of the batch), in one read, and a later
    // name only where that read missed it.
    void SprawdzArtykul(const QString& nazwa);
    std::function<QStringList()> NazwyArtykulowPartii;
    // How many of those names the batch's records after the one in progress give (the others are the next
    // batch's).
    int ArtykulyDoKoncaPartii = 0;
    // What an article look-up of the open transaction decided: the article of the name, the goods item's own
    // (`wlasny`) or the first bearing it, one it added itself (`dodany`). Kept only where the transaction sees
    // other sessions' commits.
    void ZapamietajArtykul(const QString& nazwa, int id, bool wlasny, bool dodany);
    // Before the transaction's commit: sends the read of the articles of the names it decided, to go with the
    // next statement, and forgets the decisions.
    void WyslijSprawdzenieArtykulow();
    // Whether the articles that read found give the decisions again: another program's commit inside the
    // batch may have added an article of a name decided new (of any id: the batch's own may have come from
    // ids taken ahead, below the other's), or renamed or deleted one decided.
    bool CzyArtykulyAktualne();
    // Inside a batch that goes without waiting, at its first new article: the articles of `nazwa` and of the
    // names NazwyArtykulowPartii gives that the index does not know are stored in one insert, ahead of the
    // batch's queued writes, and each record adding one of them takes its row (TDmQORArtykul::IdZapisanego)
    // instead of waiting for an insert of its own. A run record by record inserts each at its record.
    void DodajArtykulyPartii(const QString& nazwa);
    // Before the batch's commit: the rows no record took go, queued with the batch's writes.
    void UsunNiewzieteArtykuly();
    void WczytajJednostki();
    void WczytajKategorie();
    // Watches the connection's writes to the parameters and their values and loads their list with its mark;
    // the parameters kept as stored go.
    void WczytajParametry();
    // The parameter list holds for the connection's writes so far (the look-up's own).
    void ZapamietajZnakParametrow();
    // What a batch's records naming parameters read of them in a new transaction, read ahead: the list as
    // WczytajParametry loads it, and the loads of the stored parameters `idy` (by the list last read: a
    // parameter another program renamed meanwhile is loaded by its record).
    void CzytajParametryZawczasu(const QVariantList& idy);
    void WczytajGrupyAkcyzowe();
    void WczytajMagazyny();
    void WczytajKodyWazone();
    void WczytajStawkiVat();

private:
    // One read of the articles that bear the names (letter case aside) and of those stored above the highest
    // id the index holds, so that the next new article's id is known too.
    void CzytajArtykuly(const QStringList& nazwy);
    // The values the read compares the names with; each name's key (folded) into `klucze`, and into `pewne`
    // where the read finds every article bearing it.
    QVariantList WartosciNazwArtykulow(const QStringList& nazwy, QSet<QString>& klucze, QSet<QString>& pewne);
    // The condition of the names, whose values the list read binds.
    static QString WarunekNazwArtykulow();
    // The articles whose names equal the values, and those above the id `ponad` where it is 0 or more.
    void CzytajWierszeArtykulow(const QVariantList& wartosci, int ponad,
                                const std::function<void(int, const QString&)>& wiersz);
    // The values the read compares the stored names in lower case with for a name, into `lista` once each;
    // false where they are too many to seek each case of its Polish letters.
    static bool WartosciNazwyArtykulu(const QString& nazwa, QSet<QString>& wartosci, QVariantList& lista);
    // The decisions of the transaction of this mark (ZapamietajArtykul): by name, and the goods items' own by
    // id.
    QHash<QString, int> FPierwszeArtykuly;
    QHash<int, QString> FWlasneArtykuly;
    // The names (folded) whose article the transaction added: no other may bear them.
    QSet<QString> FDodaneArtykuly;
    quint64 FTransakcjaDecyzji = 0;
    // The decisions sent to be checked, and what the read found: each name's first article and each article's
    // name (folded).
    struct TSprawdzenieArtykulow {
        QHash<QString, int> Pierwsze;
        QHash<int, QString> Wlasne;
        QSet<QString> Dodane;
        QSet<QString> Pewne;
        QHash<QString, int> PierwszeTeraz;
        QHash<int, QString> Nazwy;
        bool Wyslane = false;
        bool Przeczytane = false;
    };
    TSprawdzenieArtykulow FSprawdzenie;
    // The batch's articles stored ahead (DodajArtykulyPartii): the names no record took yet, with their ids,
    // which every read of the batch passes over until a record takes one. `Numer` tells one storing from the
    // next, for the undo of a take.
    struct TArtykulyPartii {
        QHash<QString, int> Wolne;
        QSet<int> Idy;
        bool Dodane = false;
        quint64 Numer = 0;
    };
    TArtykulyPartii FArtykulyPartii;
    std::shared_ptr<const std::function<void()>> FCofniecieArtykulow;
    std::vector<std::shared_ptr<const std::function<void()>>> FOddaneArtykuly;
    QSet<int> FUsunieteArtykuly;
    int WezArtykulPartii(const QString& nazwa);
    bool CzyArtykulNiewziety(int id) const;
    void ZapomnijArtykulyPartii();
    // The names (folded) the article index answers for the open transaction of this mark.
    QSet<QString> FSprawdzoneArtykuly;
    quint64 FTransakcjaSprawdzonych = 0;
};
