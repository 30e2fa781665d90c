#pragma once

#include "platform/qordb/QORFiltrowanieLiczb.h"
#include "platform/qordb/QORFiltrowanieTekstu.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One context filter of a list: a text search (kind 0) or a number search (kind 1) over chosen columns.
// The list module owns its filters; the filter panel and dialog edit copies of them.
class TQORFiltrKontekstowy
{
public:
    using TLista = std::vector<std::unique_ptr<TQORFiltrKontekstowy>>;
    // Text to put before and after the comparison of one column, for columns that need a sub-query. A text
    // before that ends in an expression (the compared column of an opening exists, or a whole expression)
    // has that expression compared in place of the column's own; one that ends before an expression (after
    // "where" or "and") has the column's own expression compared behind it.
    using TWarunekPola = std::function<void(QString& przed, QString& po, const QString& pole)>;

    explicit TQORFiltrKontekstowy(int rodzaj = 0) : Rodzaj(rodzaj) {}

    static int IleFiltrow(const TLista& lista) { return static_cast<int>(lista.size()); }
    static TQORFiltrKontekstowy* KolejnyFiltr(const TLista& lista, int indeks);
    static void WyczyscFiltry(TLista& lista) { lista.clear(); }
    static void UsunFiltr(TLista& lista, int indeks);
    // A new filter of the list, on the list's columns, with the source's choice and conditions.
    static TQORFiltrKontekstowy& DodajFiltr(TLista& lista, const TQORPolaFiltrowane& tekstowe,
                                            const TQORPolaFiltrowane& liczbowe, const TQORFiltrKontekstowy& zrodlo);

    // The available columns come from the list's sets; the chosen columns, the text and the comparisons
    // from the source, or the list's default choice and no conditions without one.
    void SkopiujDaneZ(const TQORPolaFiltrowane& tekstowe, const TQORPolaFiltrowane& liczbowe,
                      const TQORFiltrKontekstowy* zrodlo);
    // Whether the filter restricts anything: a text to look for, or at least one comparison.
    bool CzyJestCos() const;
    // One line on the condition: the text looked for, or the comparisons ("> 5 lub <= 2").
    QString SkrotUstawien() const;

    // Appends the conditions of the filters that hold one, each on its own line, opening the where clause
    // or continuing it. Columns come only from the list's sets: a chosen name the list does not offer is
    // skipped. Typed texts reach the statement as quoted literals, with "%" and "_" matching themselves,
    // and the Polish letters compared without regard to case on both engines.
    static void DodajWarunkiSQL(const TLista& lista, QString& sql, bool nowyWhere,
                                const TQORPolaFiltrowane& tekstowe, const TQORPolaFiltrowane& liczbowe,
                                const TWarunekPola& warunekPola = {});

    // The same condition for a list kept in memory: whether one column's value meets it. A text is found
    // anywhere in the value's text without regard to case, a number passes the comparisons; a null never
    // meets a condition.
    bool CzySpelnia(const QVariant& wartosc) const;
    // A row kept in memory: whether every filter holding a condition keeps it, one of the filter's chosen
    // columns meeting it. `wartosc` gives a chosen column's value for the filter's kind, or nothing where the
    // row's list does not offer that column: as in a statement, such a name is passed over, and a filter left
    // with no column restricts nothing.
    using TWartoscKolumny = std::function<std::optional<QVariant>(int rodzaj, const QString& nazwa)>;
    static bool CzySpelniajaWszystkie(const TLista& lista, const TWartoscKolumny& wartosc);

    int Rodzaj;
    TQORPolaFiltrowane PolaTekstowe;
    TQORPolaFiltrowane PolaLiczbowe;
    TQORFiltrowanieTekstu FiltrowanieTekstu;
    TQORFiltrowanieLiczb FiltrowanieLiczb;

private:
    QString Warunek(const TQORPolaFiltrowane& tekstowe, const TQORPolaFiltrowane& liczbowe,
                    const TWarunekPola& warunekPola) const;
};
