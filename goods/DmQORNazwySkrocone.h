#pragma once

#include "framework/DmQORWDBase.h"
#include "goods/OdczytNaZadanie.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TDmQORTowar;
class TMSqlPolaczenie;
class TKMQuery;

// Whether a character may stand in a short name besides letters and digits: the 30 signs
// _!@#$%^&*(){}[]<>-=+/\|?;:,.'" and, when `wysokieKody` is set, any character whose Windows-1250 code is
// 129 to 255.
bool CzyZnakSpecjalny(QChar znak, bool wysokieKody);
// Trimmed, letter case ignored; true when equal.
bool PorownajSkroty(const QString& a, const QString& b);

// The rules of the short till names of goods and of their extra codes: checks a short name against them,
// looks for goods that use it and builds a free one from a goods name. Settings are read once, by
// WczytajUstawienia; every setter keeps its setting within its rule, without a message.
class TDmQORNazwySkrocone : public TDmQORWDBase
{
public:
    TDmQORNazwySkrocone(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORNazwySkrocone() override;

    void ZastosujUstawieniaDomyslne();
    // The group "NazwaSkrocona"; when it holds none of its keys, the older keys of "Wykazy".
    void WczytajUstawienia();

    // 0: words are shortened to three letters when the whole name does not fit; 1: never.
    int PodajJakTworzycSkrot() const { return FJakTworzycSkrot; }
    void UstawJakTworzycSkrot(int v);
    bool CzyPolskieZnaki = true;
    bool CzyMaleLitery = true;
    bool SpacjeUsunacPrzyPorownaniu = false;
    const QString& PodajZnakiSpecjalne() const { return FZnakiSpecjalne; }
    void UstawZnakiSpecjalne(const QString& v);
    // A space keeps spaces between words, code 0 joins words directly, another character (one of the
    // special characters) stands in place of the space.
    QChar PodajSpacjeZamienicNaZnak() const { return FSpacjeZamienicNaZnak; }
    void UstawSpacjeZamienicNaZnak(QChar v);
    const QString& PodajInneSeparatory() const { return FInneSeparatory; }
    void UstawInneSeparatory(const QString& v);
    int PodajMinDlugosc() const { return FMinDlugosc; }
    void UstawMinDlugosc(int v);
    int PodajMaxDlugosc() const { return FMaxDlugosc; }
    void UstawMaxDlugosc(int v);

    // True when the name keeps the rules; the message names the first rule broken, else "jest poprawny".
    bool SprawdzSkrot(const QString& skrot, QString& komunikat, bool kodDodatkowy) const;
    // The same answer without the message, for a caller that words only a failure.
    bool CzySkrotPoprawny(const QString& skrot) const;
    // True when no other code of the goods uses the name (the main short name for index -1).
    bool CzySkrotWolnyWTowarze(const QString& skrot, TDmQORTowar* towar, int indeksKodu, QString& komunikat);
    // The same answer without the message, for a caller that words only a clash.
    bool CzySkrotWolnyWTowarze(const QString& skrot, TDmQORTowar* towar, int indeksKodu) const;
    // The id of a goods item that uses the name as its short name or an extra code's; -1 when none.
    int ZnajdzTowarZeSkrotem(const QString& skrot, QString& komunikat, bool kodDodatkowy, int pominTowId);
    // The same search with its message only for a goods item found (else the message is left empty), for a
    // caller that words only a clash: a save checks a few names, each of them mostly free.
    int ZnajdzZajetySkrot(const QString& skrot, QString& komunikat, bool kodDodatkowy, int pominTowId);
    // The same search with no message at all, for a caller that only asks whether another goods item holds
    // the name: a batch's records mostly meet their names taken, and the message's texts cost more than the
    // answer kept from the search before.
    int ZnajdzZajetySkrot(const QString& skrot, int pominTowId);
    // The answers the search of ZnajdzTowarZeSkrotem gives each of the short names with no goods item left
    // out, read by one statement for a batch of records that will ask them (TMSqlOdczytZawczasu).
    void CzytajZawczasu(const QStringList& skroty);
    // Names a batch's records try one after another, from the first, until one is free: `Kandydat(n)` the
    // n-th (empty past the last), `Ile` how many records of the batch take one of them.
    struct TSeriaSkrotow {
        std::function<QString(int)> Kandydat;
        int Ile = 0;
    };
    // The search's answers for as many names of each series as its records will try, read as CzytajZawczasu
    // reads them, again for the next names while stored goods items hold those read: a batch whose names
    // are numbered past what it first read ahead then asks none of them of the database.
    void CzytajWolneZawczasu(const std::vector<TSeriaSkrotow>& serie);
    // The same search for the stored goods items' own short names and their extra codes', each with its goods
    // item left out (ids as int), as the check before saving a stored goods item asks it. With `naZadanie`
    // the read waits for the first such search of one of the goods items (TOdczytNaZadanie), but for the
    // searches of the extra codes' names of those CzytajKodyZawczasu read since the last read put off.
    void CzytajZawczasuWlasne(const QVariantList& idy, bool naZadanie = false);
    // The stored goods items' extra codes as their load reads them (TDmQORTowar::TekstKodowDod, ids as
    // qlonglong) and the searches of their short names with the goods item left out (as CzytajZawczasuWlasne
    // reads them), by one statement: each code's row with the goods items that hold its short name beside it,
    // so that the names read nothing the codes' rows do not name.
    void CzytajKodyZawczasu(const QVariantList& idy);
    // A goods item the open transaction has just added under the short name, free until then (its save's
    // check found no other holding it): the search's answer for the name is that goods item's row, kept as
    // the read buffer's answer (TMSqlPolaczenie::ZachowajOdczytZnany), so that a later record of the batch
    // offered the same name finds it taken without asking the database.
    void ZachowajSkrotDodanego(const QString& skrot, int towId, const QString& nazwa, bool aktywny);
    // Whether each of the short names the batch's new goods items took as free is still held by one goods
    // item alone (its row or its extra codes), where other sessions' commits show inside the transaction
    // (another program may have taken one since the batch read them ahead); one read.
    bool CzySkrotyDodanychWolne(const QStringList& skroty);

    // A free short name from a goods name, shortening words when the whole name does not fit and numbering
    // it " 1", " 2", ... until no code of the goods, no goods in the database (when asked) and no name of
    // the list uses it. An extra code's name is always numbered.
    QString UtworzSkrotZeSkracaniemWyrazow(const QString& nazwa, TDmQORTowar* towar, int indeksKodu,
                                           bool szukajWBazie, int pominTowId,
                                           const QStringList* zajete = nullptr);
    // The name numbered `numer` (from 1) that UtworzSkrotZeSkracaniemWyrazow tries for an extra code of a goods
    // item of this name, for a batch that reads ahead what its records will search; empty for a name without
    // a character kept.
    QString NumerowanySkrotZNazwy(const QString& nazwa, int numer) const;
    // The text normalised to the rules and cut to length, numbered only when it is not free; with neither a
    // goods record nor the database search it is only normalised.
    QString UtworzSkrotPrzezObciecie(const QString& nazwa, TDmQORTowar* towar, int indeksKodu, bool szukajWBazie,
                                     int pominTowId);

    // What the search's answers rest on besides their texts: the stored data as this connection's reads see
    // them, by its mark of transaction and writes (TMSqlPolaczenie::PodajZnakZapisow); a transaction of 0
    // stands for data that may move at any time. For a caller that keeps a name built on the search.
    struct TZnakDanych {
        quint64 Transakcja = 0;
        quint64 Zapis = 0;
    };
    TZnakDanych ZnakDanych();
    // Whether answers read at `znak` hold now: the same transaction, and no write of this connection to the
    // goods rows or the extra codes since.
    bool CzyDaneTeSame(const TZnakDanych& znak);
    // A mark that moves with every setting a built name depends on, the switches open to all included.
    struct TZnakUstawien {
        quint64 Wersja = 0;
        bool PolskieZnaki = true, MaleLitery = true, BezSpacji = false;
        bool operator==(const TZnakUstawien&) const = default;
    };
    TZnakUstawien ZnakUstawien() const
    {
        return {FWersjaUstawien, CzyPolskieZnaki, CzyMaleLitery, SpacjeUsunacPrzyPorownaniu};
    }

private:
    // The rules of a short name in their order.
    enum class TRegulaSkrotu { Brak, Pusty, ZaKrotki, ZaDlugi, Niedozwolone, PodwojneSpacje, Polskie, Male };
    // The first rule the trimmed name breaks.
    TRegulaSkrotu ZlamanaRegula(QStringView n) const;
    // Which code of the goods, if any, uses the (trimmed) name: what CzySkrotWolnyWTowarze reports, without
    // its message, for the searches that try one number after another.
    enum class TUzycieWTowarze { Wolny, KodGlowny, KodDodatkowy };
    TUzycieWTowarze UzycieWTowarze(const QString& skrot, TDmQORTowar* towar, int indeksKodu) const;
    // ZnajdzTowarZeSkrotem, with its message only when asked for one; `opisBraku` words a name none uses.
    int SzukajSkrotu(const QString& skrot, QString* komunikat, bool kodDodatkowy, int pominTowId,
                     bool opisBraku = true);
    static const QString& TekstSzukania(bool bezSpacji, bool zPominieciem);
    // The short name as the search compares it.
    QString SkrotDoSzukania(const QString& skrot) const;
    // The name with the separators made spaces and only the kept characters left.
    QString CzystyTekst(const QString& nazwa) const;
    // The clean name's words joined by a space (directly when words are joined so), each but the last cut to
    // three letters when asked to shorten and the whole does not fit.
    QString PolaczoneWyrazy(const QString& nazwa, bool skracajDlugie) const;
    // The base after the separator, Polish-letter and case rules.
    QString Dostosuj(QString baza) const;
    QChar ZnakDopelnienia() const;
    QString Kandydat(const QString& baza, int numer) const;
    // The name's words, shortened when the whole name does not fit, after Dostosuj; empty without a word.
    QString BazaZeSkracaniemWyrazow(const QString& nazwa) const;
    // UtworzSkrotPrzezObciecie without a goods record and the search: the text normalised and cut to length.
    QString ZnormalizowanyTekst(const QString& nazwa);
    // The connection, its watches and the search's read rules asked of it once.
    TMSqlPolaczenie& PolaczenieSzukania();
    // The row of the search, or -1.
    int Szukaj(const QString& sql, const QString& skrot, int pominTowId, int& aktywny, QString& nazwa,
               bool& wKodzieDod);

    int FJakTworzycSkrot = 0;
    QString FZnakiSpecjalne;
    QChar FSpacjeZamienicNaZnak = u' ';
    QString FInneSeparatory = QStringLiteral("'\"");
    int FMinDlugosc = 1;
    int FMaxDlugosc = 12;
    // The last searches and their rows: deriving a goods item's short names, checking its extra codes' names
    // and checking them all before the save ask the same few, and an answer holds while the connection's data
    // have not moved.
    struct TOstatnieSzukanie {
        QString Sql, Skrot;
        int PominTowId = -1;
        int Id = -1, Aktywny = 0;
        QString Nazwa;
        bool WKodzieDod = false;
    };
    std::vector<TOstatnieSzukanie> FOstatnie;
    TOdczytNaZadanie FWlasneNaZadanie;
    // The goods items whose extra codes' names were read ahead by themselves (CzytajKodyZawczasu): those of
    // the batch's parts until its read put off, then those that read holds back.
    QSet<int> FKodyCzesci;
    QSet<int> FKodyPrzeczytane;
    // The mark of the data the answers above were read at.
    TZnakDanych FZnakOstatnich;
    // The connection told the read rules of the search's texts, and which of the four texts it was told.
    const void* FPolaczenieRegul = nullptr;
    unsigned FRegulyUstawione = 0;
    // The text last normalised and what it gave, under the settings of that time: a save normalises the short
    // name a record was given and sets it, which normalises the same text again. The settings' mark moves with
    // every setter; the two switches open to all are kept beside it. The same for the base of
    // BazaZeSkracaniemWyrazow: a goods item's short name and each of its extra codes' are built from one name,
    // and its save builds them again.
    struct TOstatniWynik {
        bool Jest = false;
        quint64 Ustawienia = 0;
        bool PolskieZnaki = true;
        bool MaleLitery = true;
        QString Tekst, Wynik;
    };
    // Whether `o` holds what `tekst` gives under the settings now.
    bool CzyAktualny(const TOstatniWynik& o, const QString& tekst) const;
    void Zapamietaj(TOstatniWynik& o, const QString& tekst, const QString& wynik) const;
    TOstatniWynik FOstatnieNormalizowanie;
    mutable TOstatniWynik FOstatniaBaza;
    quint64 FWersjaUstawien = 0;
};
