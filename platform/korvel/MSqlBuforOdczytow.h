#pragma once

#include "platform/korvel/MFieldType.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TMSqlKursor;
class TMSqlWierszeSilnika;
using TMSqlWartosciBufora = std::span<const QVariant* const>;

// Empties a hash and gives it back room for as many as it held: a run's next batch keeps about as many
// answers as the last, and a table grown again from nothing hashes every key anew at each doubling. Room
// for what it held, not all it had: a transaction of a few answers after a long run does not make the
// run's room anew at each clearing. One already empty keeps what room it has (a clearing at every read
// outside a transaction).
template <typename Hash>
void OproznijZMiejscem(Hash& hash)
{
    if (hash.isEmpty())
        return;
    const qsizetype bylo = hash.size();
    hash.clear();
    hash.reserve(bylo);
}

// The key an answer is kept by: the number of the read's text, resolved once a text, and its values. One or
// two whole numbers (nearly every look-up of a batch: a goods item's id, with a warehouse's) are held as those
// numbers, the text's number telling their kinds, so that keying an answer, finding it and comparing keys
// costs no text; any other values are written into a text whose parts no other value's begins with.
struct TKluczOdczytu {
    quint64 Tekst = 0;
    qint64 Liczba = 0;
    QString Wartosci;
    qint64 Druga = 0;
    TKluczOdczytu() = default;
    TKluczOdczytu(quint64 tekst, qint64 liczba, QString wartosci = {}, qint64 druga = 0)
        : Tekst(tekst), Liczba(liczba), Wartosci(std::move(wartosci)), Druga(druga)
    {
    }
    // A key of a text alone, as a caller that writes its own keys gives it.
    TKluczOdczytu(QString wartosci) : Wartosci(std::move(wartosci)) {}
    bool operator==(const TKluczOdczytu&) const = default;
    friend size_t qHash(const TKluczOdczytu& k, size_t seed = 0)
    {
        return k.Wartosci.isEmpty() ? qHashMulti(seed, k.Tekst, k.Liczba, k.Druga)
                                    : qHashMulti(seed, k.Tekst, k.Wartosci);
    }
};
// Moved by its bytes where the buffer's tables and lists grow: a batch keeps thousands of keys.
Q_DECLARE_TYPEINFO(TKluczOdczytu, Q_RELOCATABLE_TYPE);

// The keys of the read buffer's answers under one mark of its indexes, never none: the first held in place,
// any others after it. Made of parts moved by their bytes, so that an index's growth copies no key one by
// one.
struct TKluczeZnaku {
    TKluczOdczytu Pierwszy;
    QList<TKluczOdczytu> Dalsze;
    qsizetype size() const { return 1 + Dalsze.size(); }
    TKluczOdczytu& operator[](qsizetype i) { return i == 0 ? Pierwszy : Dalsze[i - 1]; }
    void resize(qsizetype ile) { Dalsze.resize(ile - 1); }
};
Q_DECLARE_TYPEINFO(TKluczeZnaku, Q_RELOCATABLE_TYPE);

// The answers of reads inside one transaction, while a run that repeats the same look-ups record after record
// (an import's batch) asks for it: a read given the same statement and values again is answered from here,
// without the engine (on a server: without a wait), as long as no write of the connection since has touched
// a table the statement names. A write the buffer cannot tell the table of, a rollback to a savepoint and
// the transaction's end forget everything. Statements that read a clock, a sequence or a function reading
// tables of its own are never kept.
class TMSqlBuforOdczytow
{
public:
    // The words of a statement text, lower case, for telling the tables it reads.
    using TSlowa = QSet<QString>;

    // A look-up by one value (a code): its answers stay good across writes to its tables that name other
    // values, or other rows by their id, so that a batch's records, each writing its own rows, keep the
    // look-ups of the others. All names lower case.
    struct TRegula {
        QString Klucz;        // the look-up's parameter, and the column the writes set it in
        QString Id;           // the rows' id column, in the answer and in the writes' conditions
        QSet<QString> Tabele; // the tables the look-up reads
        // The words of its text when it names every column it reads (no "*"): an update setting none of
        // them leaves its answers as they were. Null: it may read any column.
        std::shared_ptr<const TSlowa> Kolumny;
        // A plain look-up of one table: its other words are columns, whatever tables are written.
        bool TylkoTabele = false;
    };

    // A look-up value as a rule knows it, equal to another exactly where their texts in a key are
    // (TekstParametru's, "\x1e" for a null): a text that a whole number writes is held as that number, so
    // that an id bound as a number is neither written out nor hashed as a text at each write.
    struct TWartoscKlucza {
        bool Liczbowa = false;
        qint64 Liczba = 0;
        QString Tekst;
        bool operator==(const TWartoscKlucza&) const = default;
        friend size_t qHash(const TWartoscKlucza& w, size_t seed = 0)
        {
            return w.Liczbowa ? qHash(w.Liczba, seed) : qHash(w.Tekst, seed);
        }
    };

    struct TWpis {
        QStringList Nazwy;
        QList<TMFieldType> Typy;
        QList<QVariantList> Wiersze;
        // The write mark when the statement ran; writes after it may make it stale.
        quint64 Od = 0;
        std::shared_ptr<const TSlowa> Slowa;
        std::shared_ptr<const TRegula> Regula;
        TWartoscKlucza WartoscKlucza;
        // The ids of its rows, under a rule by a value other than the id (one by the id needs none).
        QList<qint64> Idy;
        // Rows kept as the engine gave them, before those of Wiersze: IleSurowych of Surowe's, the first
        // Nazwy.size() cells of each; their numbers there Numery's from NumeryOd on, or without Numery those
        // from NumeryOd on in order.
        std::shared_ptr<const TMSqlWierszeSilnika> Surowe;
        std::shared_ptr<const std::vector<int>> Numery;
        int NumeryOd = 0;
        int IleSurowych = 0;
        qsizetype IleWierszy() const { return IleSurowych + Wiersze.size(); }
        // Row i's cells into `wiersz` (written over in place where it is the list's only holder).
        void Wiersz(qsizetype i, QVariantList& wiersz) const;
        // Row i's cell alone, none past the row's end.
        QVariant Komorka(qsizetype i, int kolumna) const;
        // Row i's cell as a whole number (TMSqlBuforOdczytow::Calkowita), 0 past the row's end.
        qint64 Calkowita(qsizetype i, int kolumna) const;
    };

    static std::shared_ptr<const TSlowa> SlowaTekstu(const QString& tekst);
    // Whether a read of this text may be kept at all.
    static bool CzyDoZachowania(const TSlowa& slowa);

    // The kept answer of the key, when still good.
    std::shared_ptr<const TWpis> Znajdz(const TKluczOdczytu& klucz);
    // A cursor that hands out the rows of `kursor` and keeps them under the key once it reached their end.
    std::unique_ptr<TMSqlKursor> Zapisujacy(std::unique_ptr<TMSqlKursor> kursor, TKluczOdczytu klucz,
                                            std::shared_ptr<const TSlowa> slowa,
                                            std::shared_ptr<const TRegula> regula,
                                            TWartoscKlucza wartoscKlucza);
    static std::unique_ptr<TMSqlKursor> Odtwarzajacy(std::shared_ptr<const TWpis> wpis);

    // After a statement other than a read: `slowo` its first word, `tekst` as the engine runs it, its
    // parameters' names and values in the order of its markers, `znacznik` the engine's marker of a number.
    // An insert whose id the connection took ahead gives it in `idWstawionego`, of the column
    // `kolumnaIdWstawionego`.
    void PoPoleceniu(const QString& slowo, const QString& tabelaWstawiania, const QString& tekst,
                     const QStringList& nazwy, const TMSqlWartosciBufora& wartosci,
                     const std::function<QString(int)>& znacznik, qint64 idWstawionego = -1,
                     const QString& kolumnaIdWstawionego = {});
    void Wyczysc();
    // An answer to fill in: one a clearing let go of while nothing else held it, or a new one. A batch
    // keeps about as many answers as the one before, and freeing every row at each commit to make them all
    // again was a tenth of a server run's own work.
    std::shared_ptr<TWpis> NowyWpis();
    // A row to read into: one of the rows of the answers the last clearing let go of, whose cells a cursor
    // writes over in place (into an array of its own where a reader shares the row), or an empty one.
    QVariantList WolnyWiersz();

    void Zachowaj(const TKluczOdczytu& klucz, std::shared_ptr<TWpis> wpis);
    // While reads sent by now may still come to be kept after writes (a batch's later groups, see
    // TMSqlPolaczenie::WyslijOdczytyGrupami): from here on each answer under a rule a write drops is noted by
    // its value and its rows' ids, so that one read before such a write and kept after it is judged as the
    // write would have judged it, where otherwise any write since its read leaves it out.
    void NotujUsuniecia();
    void ZapomnijUsuniecia();
    // Room for `ile` more answers kept one after another (a batch read ahead), under a rule if `regulowe`:
    // the tables made once at their size rather than grown answer by answer.
    void Rezerwuj(qsizetype ile, bool regulowe);
    quint64 Znacznik() const { return FZnacznik; }
    // The answer of the look-up kept under `klucz` as it stands for a look-up that leaves out the rows whose
    // id (the rule's id column `kolumnaId`) is `id`, when it is known: the answer kept, still good and
    // without that row; or one dropped since by writes to that row alone, which such a look-up never sees.
    std::shared_ptr<const TWpis> ZnajdzBezWiersza(const TKluczOdczytu& klucz, const QString& kolumnaId,
                                                  qint64 id);
    // Whether a write since `od` touched a table the words name.
    bool Przestarzaly(quint64 od, const TSlowa& slowa, const TRegula* regula = nullptr) const;
    // The same for words and a rule held (a kept answer's), what they say of each table written looked up
    // once.
    bool Przestarzaly(quint64 od, const std::shared_ptr<const TSlowa>& slowa,
                      const std::shared_ptr<const TRegula>& regula) const;

    // The text a value is known by in a key.
    static QString TekstWartosci(const QVariant* wartosc);
    // A value as QVariant::toLongLong gives it, a whole number read in place without a call: every answer
    // kept and every id written asks it.
    static qint64 Calkowita(const QVariant& v)
    {
        const QVariant::Private& d = v.data_ptr();
        if (!d.is_null) {
            if (d.typeInterface() == QMetaType::fromType<qlonglong>().iface())
                return d.get<qlonglong>();
            if (d.typeInterface() == QMetaType::fromType<int>().iface())
                return d.get<int>();
        }
        return v.toLongLong();
    }
    // The value a look-up value is known by under a rule, whatever type it was bound as.
    static TWartoscKlucza WartoscKlucza(const QVariant* wartosc);
    // The whole number a text is TekstParametru's text of, if it is one: its digits as to_chars writes them.
    static std::optional<qint64> CalkowitaTekstu(const QString& tekst);
    // The rule a read's text gives by itself (a plain look-up of one table by a column), or none.
    // A read of one table, without a subquery, a join or a union, whose condition is a conjunction: that
    // table, and the terms setting a column equal to a parameter (the column lower case, the parameter's
    // number, whether the parameter has the column's name), in their order.
    struct TRownosc {
        QString Kolumna;
        int Nr = -1;
        bool TaSamaNazwa = false;
        // "table\x1fcolumn", as the buffer numbers the places of its writes.
        QString Gdzie;
    };
    struct TRownosci {
        QString Tabela;
        // The read's text, lower case, without a leading comment.
        QString Tekst;
        QList<TRownosc> Kolumny;
        // Whether the condition is those terms alone.
        bool TylkoRownosci = false;
        // The columns it reads, by their names without a qualifier, when each is a plain column's name;
        // none otherwise.
        std::optional<QStringList> Czytane;
    };
    // A row an insert of this transaction put in, as far as known: the integers it bound in the columns its
    // text gives a parameter's value (by the places its plan gives them) and the id it is known by.
    struct TZnanyWiersz {
        std::shared_ptr<const QHash<QString, int>> Miejsca;
        QList<std::optional<qint64>> Wartosci;
        QString KolumnaId;
        std::optional<qint64> Id;
        // The integer known in the column (lower case), if any.
        std::optional<qint64> Wartosc(const QString& kolumna) const
        {
            if (kolumna == KolumnaId)
                return Id;
            const auto miejsce = Miejsca ? Miejsca->constFind(kolumna) : QHash<QString, int>::const_iterator();
            return Miejsca && miejsce != Miejsca->cend() ? Wartosci[*miejsce] : std::nullopt;
        }
        void Zapomnij(const QString& kolumna)
        {
            if (kolumna == KolumnaId)
                Id.reset();
            else if (const auto miejsce = Miejsca ? Miejsca->constFind(kolumna) : QHash<QString, int>::const_iterator();
                     Miejsca && miejsce != Miejsca->cend())
                Wartosci[*miejsce].reset();
        }
    };
    static std::optional<TRownosci> RownosciZTekstu(const QString& tekst, const QStringList& nazwy,
                                                    const std::function<QString(int)>& znacznik);
    // The answer, no rows, of a read of one table by a column equal to an id this connection's insert took
    // ahead in this transaction, while no write since may have given that table a row of it, or while each
    // row written since holds another number in a column than the read asks for; or the one row such writes
    // put in, when they tell every column it reads and the read asks for nothing else. The read's columns
    // known from an earlier run of the same text (ZnanyKsztalt). Otherwise none.
    std::unique_ptr<TMSqlKursor> BezWierszyNowego(const QString& tekst, const QStringList& nazwy,
                                                  const TMSqlWartosciBufora& wartosci,
                                                  const std::function<QString(int)>& znacznik);
    void ZnanyKsztalt(const QString& tekst, const TMSqlKursor& kursor);
    // The same from a read ahead's answer, whose columns are named and typed as the look-up gives them.
    void ZnanyKsztalt(const QString& tekst, const QStringList& nazwy, const QList<TMFieldType>& typy);
    // Whether an insert of this transaction took the id of the column (any letter case) ahead.
    bool CzyNoweId(const QString& kolumna, qint64 id) const
    {
        const TNoweId* ids = NoweId(kolumna.toLower());
        return ids && ids->Idy.contains(id);
    }
    // An answer of the read `tekst` to be filled in, with the columns (names and types) the read gave when it
    // last reached the engine since the last clearing; null while they are not known.
    std::shared_ptr<TWpis> WpisZnanegoKsztaltu(const QString& tekst) const;
    static std::shared_ptr<const TRegula> RegulaZTekstu(const QString& tekst, const QStringList& nazwy,
                                                        const std::function<QString(int)>& znacznik);
    // The words of a read's text as the columns it reads, or null when it may read any ("*").
    static std::shared_ptr<const TSlowa> KolumnyTekstu(const QString& tekst);
    // Where a write lands, for whoever else watches a connection's writes: the table it writes (lower case),
    // empty when that cannot be told.
    static QString TabelaPolecenia(const QString& slowo, const QString& tabelaWstawiania, const QString& tekst);
    // The number (from 0) of the parameter whose value alone names, in the column `kolumnaId`, every row the
    // write touches: the value a plain insert binds there, or the id its condition picks by while an update
    // leaves the column as it is. -1 when the write may touch rows of any id.
    static int NrIdWierszyZapisu(const QString& slowo, const QString& tekst, const QStringList& nazwy,
                                 const std::function<QString(int)>& znacznik, const QString& kolumnaId);
    // A bound value as an id, or -1.
    static qint64 IdZWartosci(const QVariant* wartosc);

private:
    // What the buffer needs of a write's text, its first word, its table and its parameters' names, worked
    // out once for them: a run sends the same few statements record after record. Nothing in it depends on
    // the data, so it stays good across transactions, rollbacks and other sessions' writes.
    struct TPlanZapisu {
        QString Tekst;
        QString Slowo;
        QString TabelaWstawiania;
        QStringList Nazwy;
        QString Tabela; // TabelaPolecenia
        bool Wstawienie = false;
        bool Aktualizacja = false;
        bool Usuniecie = false;
        bool WstawiaWartosci = false;
        // The columns an update's text sets, null when it cannot be told (or for any other write), as a
        // list too for going through them.
        std::shared_ptr<const TSlowa> Ustawiane;
        QStringList UstawianeKolejno;
        // The columns an insert gives a parameter's value (KolumnyZParametrow), as a list too for going
        // through them.
        QHash<QString, int> Wstawiane;
        QList<std::pair<QString, int>> WstawianeKolejno;
        // Each of those columns' place in WstawianeKolejno, for the rows the insert puts in.
        std::shared_ptr<const QHash<QString, int>> MiejscaWstawianych;
        // What the text says of a column (lower case), worked out the first time a write asks.
        struct TKolumna {
            int NrNazwy = -1;     // the first parameter of the column's name, any letter case
            int NrWstawiany = -1; // the parameter an insert puts in the column, when it tells one
            QString Gdzie;        // "table\x1fcolumn"
            int NrGdzie = -1;     // its number in the buffer (NumerGdzie), once asked
            // WarunekPoId and UstawiaKlucz with the marker of NrNazwy; -1 not asked yet.
            int PoId = -1;
            int Klucz = -1;
        };
        // Held by pointer: a column asked of later must not move those asked of before.
        mutable QHash<QString, std::shared_ptr<TKolumna>> Kolumny;
        TKolumna& Kolumna(const QString& kolumna) const;
        // Per rule of the table written: its key's and id's columns, and whether an update of the columns
        // the text sets may change what the rule's look-ups read. The rule is held, so that its address
        // names no other while it is here.
        struct TWgReguly {
            std::shared_ptr<const TRegula> Regula;
            TKolumna* Klucz = nullptr;
            TKolumna* Id = nullptr;
            bool Czyta = true;
        };
        mutable QHash<const TRegula*, TWgReguly> WgRegul;
        const TWgReguly& WgReguly(const std::shared_ptr<const TRegula>& regula) const;
        // Those of the rules of its table (FReguly's), while RegulyOd is the buffer's FWersjaRegul: a write
        // is judged by its table's rules without looking its table or each rule up.
        mutable QList<TWgReguly> RegulyTabeli;
        mutable quint64 RegulyOd = 0;
        // The column an insert's id was taken ahead for, lower case, as last given (an insert names the
        // same one record after record).
        mutable QString PodanaKolumnaId;
        mutable QString KolumnaId;
        const QString& KolumnaIdWstawionego(const QString& podana) const;
        // The columns of the buffer's ids taken ahead (FNoweId), in its order, while WgNowychIdOd is its
        // FWersjaNowychId: a write goes through them all, and each costs a look-up by its name otherwise.
        mutable QList<TKolumna*> WgNowychId;
        mutable quint64 WgNowychIdOd = 0;
        // Where its table stands in FZapisy (FZapisyKolumn for an update telling its columns, with the places
        // of those columns in the table's Kolumny, in UstawianeKolejno's order), while ZapisyOd is the
        // buffer's FOdWyczyszczenia: the lists only grow until a clearing.
        mutable quint64 ZapisyOd = quint64(-1);
        mutable qsizetype GdzieZapisow = -1;
        mutable QList<qsizetype> GdzieKolumn;
    };
    const TPlanZapisu& Plan(const QString& slowo, const QString& tabelaWstawiania, const QString& tekst,
                            const QStringList& nazwy, const std::function<QString(int)>& znacznik);
    // WarunekPoId (`warunek`) or UstawiaKlucz of the column `nazwa`, with the marker of its parameter.
    static int Rozstrzygnij(TPlanZapisu::TKolumna& kolumna, const QString& nazwa, const QString& tekst,
                            const std::function<QString(int)>& znacznik, bool warunek);
    // Marks the write of the plan's table, by the columns an update sets when its text tells them.
    void PoZapisie(const TPlanZapisu& plan);
    // These two are given an insert's `kolumnaIdWstawionego` lower case (empty for other writes).
    void PoZapisieRegul(const TPlanZapisu& plan, const QString& tekst, const TMSqlWartosciBufora& wartosci,
                        const std::function<QString(int)>& znacznik, qint64 idWstawionego,
                        const QString& kolumnaIdWstawionego);
    // `wiersz`: the id of the one row the write touched, or -1; only the answers of `regula`, the others'
    // being judged on their own.
    void UsunWgKlucza(const TWartoscKlucza& wartosc, qint64 wiersz, const TRegula* regula);
    void UsunWgId(qint64 id, qint64 wiersz, const TRegula* regula);
    // Either of them in the index `indeks`.
    template <typename Indeks, typename Wartosc>
    void UsunWgReguly(Indeks& indeks, const Wartosc& wartosc, qint64 wiersz, const TRegula* regula);
    // Drops the answer of the key, unless it is one of another rule than `tylko` (when given); one the write
    // to row `wiersz` alone made stale is set aside (FBezWiersza). Whether the key stays in the index.
    bool Odloz(const TKluczOdczytu& klucz, qint64 wiersz, const TRegula* tylko);
    void UsunRegulowe(const TRegula* regula);
    void PoZapisieNowych(const TPlanZapisu& plan, const QString& tekst, const TMSqlWartosciBufora& wartosci,
                         const std::function<QString(int)>& znacznik, qint64 idWstawionego,
                         const QString& kolumnaIdWstawionego);

    QHash<TKluczOdczytu, std::shared_ptr<const TWpis>> FWpisy;
    // The answers let go of and their rows, for NowyWpis and WolnyWiersz: those of the last clearing that
    // let answers go (the rows not taken by then go at it), so that the room held stays one batch's.
    std::vector<std::shared_ptr<TWpis>> FWolneWpisy;
    std::vector<QList<QVariantList>> FWolneWiersze;
    void Zwolnij(std::shared_ptr<const TWpis>&& wpis);
    // Answers under a rule that only writes to the rows of one id (a goods item the batch saves) made stale
    // since: still the answer of the look-up that leaves that id out. Known by the same marks in FWgKlucza,
    // FWgId and FRegulowe, so that any other write touching them drops them.
    struct TBezWiersza {
        std::shared_ptr<const TWpis> Wpis;
        qint64 Id = -1;
    };
    QHash<TKluczOdczytu, TBezWiersza> FBezWiersza;
    // Ids inserts took ahead from a sequence in this transaction, by their column (lower case): the mark of
    // the insert. A few columns, in a list each write goes through (a hash of a few is a walk of many empty
    // buckets).
    struct TNoweId {
        QString Kolumna;
        QHash<qint64, quint64> Idy;
    };
    QList<TNoweId> FNoweId;
    const TNoweId* NoweId(const QString& kolumna) const;
    // Counts the times FNoweId was emptied: a plan's match of its columns (WgNowychId) holds while it stands.
    quint64 FWersjaNowychId = 1;
    // Per table and column ("table\x1fcolumn") by a number given once (FNumeryGdzie, let go of only together
    // with the plans that hold them): the mark of the last write that may have given rows of any id, and the
    // ids rows were written for since.
    QHash<QString, int> FNumeryGdzie;
    int NumerGdzie(const QString& gdzie);
    std::vector<quint64> FDowolneOd;
    quint64 DowolneOd(int nrGdzie) const
    {
        return nrGdzie >= 0 && size_t(nrGdzie) < FDowolneOd.size() ? FDowolneOd[size_t(nrGdzie)] : 0;
    }
    // Of those, the rows as far as known: per row, the integers its insert gave its columns (lower case) and
    // no write since may have changed. Not Znane: nothing is known of them. The schema has no triggers or
    // rules, so a row holds what its insert bound.
    struct TZnaneWiersze {
        // Every row of the id is one of these: each insert put in one row, and none went since.
        bool Wszystkie = true;
        QList<TZnanyWiersz> Wiersze;
    };
    struct TZapisaneNowe {
        bool Znane = false;
        TZnaneWiersze Wiersze;
    };
    // By the number of the table and column and the id: found once for a write, whatever it tells.
    QHash<std::pair<int, qint64>, TZapisaneNowe> FZapisaneNowe;
    void ZapomnijNoweId();
    struct TKsztalt {
        QStringList Nazwy;
        QList<TMFieldType> Typy;
    };
    QHash<QString, TKsztalt> FKsztalty;
    QHash<QString, std::optional<TRownosci>> FRownosciTekstow;
    // The keys of the answers marked under one mark: nearly always one, held in place. A mark is found or
    // made by one look-up, where a hash of many values per key asked twice and made a node for each value.
    template <typename Znak>
    class TIndeks
    {
    public:
        // Marks `klucz` under `znak`, once.
        void Dodaj(const Znak& znak, const TKluczOdczytu& klucz)
        {
            const qsizetype bylo = FKlucze.size();
            TKlucze& klucze = FKlucze[znak];
            if (FKlucze.size() != bylo) {
                klucze.Pierwszy = klucz;
                ++FIle;
                return;
            }
            if (klucze.Pierwszy == klucz ||
                std::find(klucze.Dalsze.cbegin(), klucze.Dalsze.cend(), klucz) != klucze.Dalsze.cend())
                return;
            klucze.Dalsze.append(klucz);
            ++FIle;
        }
        // Takes off the keys under `znak` that `zostaje` does not keep.
        template <typename Zostaje>
        void Usun(const Znak& znak, const Zostaje& zostaje)
        {
            const auto jest = FKlucze.find(znak);
            if (jest == FKlucze.end())
                return;
            TKlucze& klucze = *jest;
            qsizetype zostalo = 0;
            for (qsizetype i = 0; i < klucze.size(); ++i)
                if (zostaje(std::as_const(klucze[i]))) {
                    if (zostalo != i)
                        klucze[zostalo] = std::move(klucze[i]);
                    ++zostalo;
                }
            FIle -= klucze.size() - zostalo;
            if (zostalo == 0)
                FKlucze.erase(jest);
            else
                klucze.resize(zostalo);
        }
        // The marks, as many as the keys marked.
        qsizetype size() const { return FIle; }
        void clear()
        {
            OproznijZMiejscem(FKlucze);
            FIle = 0;
        }
        // Room for `ile` more marks, each under a mark of its own, as a batch read ahead gives them.
        void Rezerwuj(qsizetype ile) { FKlucze.reserve(FKlucze.size() + ile); }

    private:
        using TKlucze = TKluczeZnaku;
        QHash<Znak, TKlucze> FKlucze;
        qsizetype FIle = 0;
    };
    // The keys of the answers kept under a rule, by the rule and their look-up value and by the rule and the
    // ids of their rows: a write judged for one rule goes through that rule's answers alone.
    TIndeks<std::pair<const TRegula*, TWartoscKlucza>> FWgKlucza;
    TIndeks<std::pair<const TRegula*, qint64>> FWgId;
    // The same by their rules, in the order kept (a key that went since, or was kept again, may stand there
    // still), and the rules of the answers kept, by table: a write looks at these only, however many answers
    // are kept.
    QHash<const TRegula*, QList<TKluczOdczytu>> FRegulowe;
    QHash<QString, QList<std::shared_ptr<const TRegula>>> FReguly;
    // Counts the changes of FReguly: a plan's rules of its table (RegulyTabeli) hold while it stands.
    quint64 FWersjaRegul = 1;
    // By text: the plans of the writes sent with it (seldom more than one).
    QHash<QString, QList<std::shared_ptr<const TPlanZapisu>>> FPlany;
    // The plans last found, one slot per place of their texts' data among 64 (a run writes a few dozen texts
    // in turn).
    std::array<std::shared_ptr<const TPlanZapisu>, 64> FOstatniePlany;
    int FRegulowych = 0;
    // FRegulowe's lists are looked through, keeping each key of an answer still there once, when they hold
    // this many keys, or at least as many as the buffer keeps answers.
    qsizetype FPrzegladRegulowych = 0;
    void PrzejrzyjRegulowe();
    // Whether the answer kept or set aside under the key is one of the rule.
    bool CzyRegulowy(const TKluczOdczytu& klucz, const TRegula* regula) const;
    // The mark of the last write to each table (lower case), in a list each read goes through (a hash's
    // buckets are many more than the few tables written), and where each stands in it.
    QList<std::pair<QString, quint64>> FZapisy;
    QHash<QString, qsizetype> FGdzieZapisy;
    // The same per column set, of the updates that tell the columns they set (those leave FZapisy alone),
    // by table, with the table's last such mark: a read passes over the tables written before it at once.
    struct TZapisyTabeli {
        QString Tabela;
        quint64 Ostatni = 0;
        QList<std::pair<QString, quint64>> Kolumny;
        QHash<QString, qsizetype> GdzieKolumny;
    };
    QList<TZapisyTabeli> FZapisyKolumn;
    QHash<QString, qsizetype> FGdzieZapisyKolumn;
    // Per words and rule of kept answers (held, so that their addresses name no others while here): for the
    // first 64 tables of FZapisy (list 0) and of FZapisyKolumn (list 1), by their places, those asked whether
    // the words name them outside the rule's tables (which the rule judges), and those they so name. Places
    // hold until a clearing, which forgets these.
    struct TTabeleSlow {
        std::shared_ptr<const TSlowa> Slowa;
        std::shared_ptr<const TRegula> Regula;
        quint64 Zapytane[2] = {};
        quint64 Nazywa[2] = {};
    };
    mutable QHash<std::pair<const TSlowa*, const TRegula*>, TTabeleSlow> FTabeleSlow;
    template <typename Nazywa>
    bool PrzestarzalyWg(quint64 od, const TSlowa& slowa, const TRegula* regula, const Nazywa& nazywa) const;
    quint64 FZnacznik = 1;
    // Reads begun before the last clearing are stale whatever was written.
    quint64 FOdWyczyszczenia = 0;
    quint64 FOstatniZapis = 0;
    // The last write that dropped each rule's answers all (one it could not place): answers read before it
    // and kept after it are not known to be whole.
    QHash<const TRegula*, quint64> FUsunieteReguly;
    // NotujUsuniecia: from which mark, and the last write that dropped each rule's answers of a value, and
    // of a row's id; the mark each rule was placed at (the writes before it judged none of its answers).
    quint64 FUsunieciaOd = std::numeric_limits<quint64>::max();
    QHash<std::pair<const TRegula*, TWartoscKlucza>, quint64> FUsunieteWgKlucza;
    QHash<std::pair<const TRegula*, qint64>, quint64> FUsunieteWgId;
    QHash<const TRegula*, quint64> FUmieszczone;
    // Whether an answer under a rule read before writes is what those writes left of it, as far as noted.
    bool CalyPoZapisach(const TWpis& wpis) const;
};
// Part of the indexes' marks, moved by its bytes as they grow.
Q_DECLARE_TYPEINFO(TMSqlBuforOdczytow::TWartoscKlucza, Q_RELOCATABLE_TYPE);
