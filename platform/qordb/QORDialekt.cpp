/*
 * Rewrites statements token by token, so a word inside a literal or a comment is never taken for a
 * keyword. Both rewrites first look for a telling substring and return the text untouched when it
 * is absent; otherwise they split it, blank or replace the text of single tokens and join the
 * rest. Tokens are emptied, not removed, so the indexes found earlier stay valid.
 */
#include "platform/qordb/QORDialekt.h"

#include "platform/korvel/MSqlTekst.h"

#include <QHash>
#include <QList>

namespace QORDialekt_detail
{

using TKawalki = QList<TMSqlTekst::TKawalek>;

bool Nieznaczacy(const TMSqlTekst::TKawalek& k)
{
    return k.Rodzaj == TMSqlTekst::rsOdstep || k.Rodzaj == TMSqlTekst::rsKomentarz;
}

bool JestSlowem(const TKawalki& k, int i, const char* slowo)
{
    // An index outside the list gives false, so callers may probe i - 1, i + 1 or a failed
    // search's result without checking it first.
    return i >= 0 && i < k.size() && k[i].Rodzaj == TMSqlTekst::rsSlowo &&
           k[i].Tekst.compare(QLatin1String(slowo), Qt::CaseInsensitive) == 0;
}

bool JestZnakiem(const TKawalki& k, int i, char znak)
{
    return i >= 0 && i < k.size() && k[i].Rodzaj == TMSqlTekst::rsZnak && k[i].Tekst == QLatin1Char(znak);
}

// The next token that means something, from i on; k.size() when none.
int Nastepny(const TKawalki& k, int i)
{
    while (i < k.size() && Nieznaczacy(k[i]))
        ++i;
    return i;
}

// The previous token that means something, from i back; -1 when none.
int Poprzedni(const TKawalki& k, int i)
{
    while (i >= 0 && Nieznaczacy(k[i]))
        --i;
    return i;
}

// The ")" that closes the "(" at i; -1 when it is never closed.
int Zamkniecie(const TKawalki& k, int i)
{
    // The bracket at i counts itself, so in "cast((a) as date)" the depth runs 1, 2, 1, 0 and the
    // last bracket is the one returned.
    int glebokosc = 0;
    for (int j = i; j < k.size(); ++j) {
        if (JestZnakiem(k, j, '('))
            ++glebokosc;
        else if (JestZnakiem(k, j, ')') && --glebokosc == 0)
            return j;
    }
    return -1;
}

} // namespace QORDialekt_detail

QString TQORDialekt::ZamienTopNaLimit(const QString& sql)
{
    // Every statement passes here; one without the word needs no reading.
    if (!sql.contains(QLatin1String("top"), Qt::CaseInsensitive))
        return sql;
    QORDialekt_detail::TKawalki k = TMSqlTekst::Podziel(sql);
    // One open scope per parenthesis level (and one for the statement); the
    // limit of a select goes after the last token of its scope.
    struct TZakres {
        QString Limit;
        // Stays -1 while the scope has no token that counts.
        int Ostatni = -1;
    };
    QList<TZakres> zakresy{TZakres()};
    // Limits by the index of the token they follow, held back until the scan is over.
    QHash<int, QString> dopiski;
    auto zamknij = [&] {
        const TZakres z = zakresy.takeLast();
        if (!z.Limit.isEmpty() && z.Ostatni >= 0)
            dopiski[z.Ostatni] += QStringLiteral(" LIMIT ") + z.Limit;
    };
    for (int i = 0; i < k.size(); ++i) {
        if (QORDialekt_detail::Nieznaczacy(k[i]))
            continue;
        if (QORDialekt_detail::JestZnakiem(k, i, '(')) {
            zakresy.last().Ostatni = i;
            zakresy.append(TZakres());
            continue;
        }
        // A stray ")" at statement level closes nothing, so the list of scopes never runs empty
        // during the scan.
        if (QORDialekt_detail::JestZnakiem(k, i, ')') && zakresy.size() > 1) {
            zamknij();
            // The whole bracket now counts as one item of the outer scope: in "select top 5 a from
            // (select top 2 b from t) x" LIMIT 2 lands after t and LIMIT 5 after x.
            zakresy.last().Ostatni = i;
            continue;
        }
        // Closing the scope before the semicolon is recorded puts the limit in front of it; the
        // next statement starts with a fresh scope.
        if (QORDialekt_detail::JestZnakiem(k, i, ';') && zakresy.size() == 1) {
            zamknij();
            zakresy.append(TZakres());
            continue;
        }
        zakresy.last().Ostatni = i;
        if (!QORDialekt_detail::JestSlowem(k, i, "select"))
            continue;
        int j = QORDialekt_detail::Nastepny(k, i + 1);
        if (QORDialekt_detail::JestSlowem(k, j, "distinct") || QORDialekt_detail::JestSlowem(k, j, "all"))
            j = QORDialekt_detail::Nastepny(k, j + 1);
        if (!QORDialekt_detail::JestSlowem(k, j, "top"))
            continue;
        int liczba = QORDialekt_detail::Nastepny(k, j + 1);
        int koniec = liczba;
        // For "top (10)" liczba is the number and koniec the closing bracket; for "top 10" both
        // are the number.
        if (QORDialekt_detail::JestZnakiem(k, liczba, '(')) {
            liczba = QORDialekt_detail::Nastepny(k, liczba + 1);
            koniec = QORDialekt_detail::Nastepny(k, liczba + 1);
            if (!QORDialekt_detail::JestZnakiem(k, koniec, ')'))
                continue;
        }
        // Only a literal number is moved. Nothing has been changed up to here, so any other form
        // of top keeps its text.
        if (liczba >= k.size() || k[liczba].Rodzaj != TMSqlTekst::rsLiczba)
            continue;
        zakresy.last().Limit = k[liczba].Tekst;
        // "top n" and the blank after it go; the select keeps its own blank.
        for (int usun = j; usun <= koniec; ++usun)
            k[usun].Tekst.clear();
        const int poKoncu = koniec + 1;
        if (poKoncu < k.size() && k[poKoncu].Rodzaj == TMSqlTekst::rsOdstep)
            k[poKoncu].Tekst.clear();
        i = koniec;
    }
    // The statement's own scope is still open at the end, as are those of brackets never closed.
    while (!zakresy.isEmpty())
        zamknij();
    QString wynik;
    for (int i = 0; i < k.size(); ++i) {
        wynik += k[i].Tekst;
        if (dopiski.contains(i))
            wynik += dopiski[i];
    }
    return wynik;
}

QString TQORDialekt::DlaSQLite(const QString& sql)
{
    // Only a quick sieve: a longer word that contains "cast" passes it too, and the token checks
    // below decide.
    if (!sql.contains(QLatin1String("public."), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("cast"), Qt::CaseInsensitive))
        return sql;
    QORDialekt_detail::TKawalki k = TMSqlTekst::Podziel(sql);
    for (int i = 0; i < k.size(); ++i) {
        // The three tokens must touch, and a dot in front means "public" is itself a qualified
        // name, which stays.
        if (QORDialekt_detail::JestSlowem(k, i, "public") && QORDialekt_detail::JestZnakiem(k, i + 1, '.') &&
            !QORDialekt_detail::JestZnakiem(k, i - 1, '.') && i + 2 < k.size() &&
            k[i + 2].Rodzaj == TMSqlTekst::rsSlowo) {
            k[i].Tekst.clear();
            k[i + 1].Tekst.clear();
            continue;
        }
        if (!QORDialekt_detail::JestSlowem(k, i, "cast"))
            continue;
        const int otwarcie = QORDialekt_detail::Nastepny(k, i + 1);
        if (!QORDialekt_detail::JestZnakiem(k, otwarcie, '('))
            continue;
        const int zamkniecie = QORDialekt_detail::Zamkniecie(k, otwarcie);
        const int typ = QORDialekt_detail::Poprzedni(k, zamkniecie - 1);
        const int as = QORDialekt_detail::Poprzedni(k, typ - 1);
        // An unclosed bracket gives -1, and the searches before this check only carry the negative
        // index on.
        if (zamkniecie < 0 || !QORDialekt_detail::JestSlowem(k, as, "as"))
            continue;
        const bool data = QORDialekt_detail::JestSlowem(k, typ, "date");
        if (!data && !QORDialekt_detail::JestSlowem(k, typ, "timestamp"))
            continue;
        // The brackets stay and serve the new form: "cast(x as date)" ends as "date(x )", the
        // blank before "as" being kept. The loop then goes on inside them, so a nested cast is
        // rewritten as well.
        k[i].Tekst = data ? QStringLiteral("date") : QString();
        for (int usun = as; usun < zamkniecie; ++usun)
            k[usun].Tekst.clear();
    }
    return TMSqlTekst::Zloz(k);
}
