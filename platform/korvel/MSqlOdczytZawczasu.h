#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <span>
#include <utility>

class TMSqlKursor;
class TMSqlPolaczenie;

// The answers a batch's records will ask of a look-up one by one, read for the whole batch by one statement
// and handed to the connection's read buffer under the keys the look-up is kept by
// (TMSqlPolaczenie::ZachowajOdczyt): the records then find them there without a change to how they ask, and
// the writes of the batch make them stale as they would a read's answers. Nothing is read while the
// connection keeps no reads.
struct TMSqlOdczytZawczasu {
    QString Sql;   // the look-up as a record runs it
    QString Klucz; // its parameter that takes each of the batch's values
    // Its other parameters, as every record of the batch gives them.
    QList<std::pair<QString, QVariant>> Stale;
    // The look-up for many values at once: the look-up's columns, named and typed as it gives them, then the
    // value each row answers; " in (:Lista)" in its conditions stands for the values (on an engine that takes
    // an array "= any" one bound array, else chunks of bound values). It must give each value's rows exactly
    // as the look-up would: a value without rows is kept as an answer of none.
    QString Zbiorczy;

    void Przeczytaj(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci) const;
    // A look-up by a pair of values: `drugi` names its other parameter, whose value the set form gives in a
    // column before the value it answers, bound as `typ` as the look-up binds it. Rows are kept by the pair;
    // a row of nulls only names a pair whose answer is no row (as an outer join gives it); a pair the set
    // form does not name is not known, so nothing is kept for it.
    void PrzeczytajPary(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci, const QString& drugi,
                        QMetaType typ) const;
    // One of several look-ups that one set form's rows answer (PrzeczytajRazem): the look-up, the values its
    // records ask by (bound as they bind them), and the places in the set form's row of the cells its own
    // set form would give, in their order (its columns, for a look-up by a pair the other value, then the
    // value it answers).
    struct TCzesc {
        const TMSqlOdczytZawczasu* Odczyt;
        const QVariantList* Wartosci;
        QList<int> Kolumny;
        QString Drugi = {};
        QMetaType Typ = {};
    };
    // The look-ups `czesci` read by one statement `zbiorczy` where they read the same rows of one table: its
    // " in (:Lista)" stands for the first one's values, and each keeps what its own set form would have kept.
    static void PrzeczytajRazem(TMSqlPolaczenie& polaczenie, const QString& zbiorczy,
                                std::span<const TCzesc> czesci);
    // Runs a statement whose " in (:Lista)" stands for `wartosci`, as Zbiorczy's does, and hands each cursor
    // it opens (one, or one per chunk of values) to `czytaj`; whether or not the connection keeps reads.
    static void CzytajListe(TMSqlPolaczenie& polaczenie, const QString& zbiorczy, const QVariantList& wartosci,
                            const std::function<void(TMSqlKursor&)>& czytaj);
    // The same kept with the connection's reads together (OtworzPozniej): the rows may come later, and
    // `koniec` runs after the last of them; a rollback that drops the reads runs neither.
    static void CzytajListePozniej(TMSqlPolaczenie& polaczenie, const QString& zbiorczy,
                                   const QVariantList& wartosci, const std::function<void(TMSqlKursor&)>& czytaj,
                                   const std::function<void()>& koniec);
    // Whether a statement's parameters (`nazwy`, in the order of its markers) are those CzytajListe binds a
    // list's values by: its answer, thousands of rows for a batch's values, is handed to the buffer value by
    // value, never asked again whole.
    static bool CzyParametryListy(const QStringList& nazwy);
    // Those of `wartosci` whose look-up the connection's read buffer holds no good answer of.
    QVariantList Brakujace(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci) const;

private:
    void Czytaj(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci, const QString& drugi,
                QMetaType typ) const;
};
