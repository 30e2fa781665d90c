#include "platform/korvel/MSqlTekst.h"

#include <QHash>
#include <algorithm>
#include <mutex>

namespace MSqlTekst_detail
{

constexpr int DlugoscPoczatku = 512;
constexpr int NajwiecejZnanychTekstow = 4096;

bool PoczatekNazwy(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool ZnakNazwy(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// End (exclusive) of a quoted run that starts at `od` with `cudzyslow` and
// doubles it inside; the rest of the text when it is never closed.
int KoniecCytatu(const QString& s, int od, QChar cudzyslow)
{
    int i = od + 1;
    while (i < s.size()) {
        if (s[i] == cudzyslow) {
            if (i + 1 < s.size() && s[i + 1] == cudzyslow) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return s.size();
}

// End of a $tag$...$tag$ literal starting at `od`, or -1 when `od` does not
// open one.
int KoniecLiteraluDolarowego(const QString& s, int od)
{
    if (od > 0 && ZnakNazwy(s[od - 1]))
        return -1;
    int i = od + 1;
    if (i < s.size() && PoczatekNazwy(s[i])) {
        while (i < s.size() && ZnakNazwy(s[i]))
            ++i;
    }
    if (i >= s.size() || s[i] != QLatin1Char('$'))
        return -1;
    const QString znacznik = s.mid(od, i - od + 1);
    const int koniec = s.indexOf(znacznik, i + 1);
    return koniec < 0 ? s.size() : koniec + znacznik.size();
}

bool Znaczacy(const TMSqlTekst::TKawalek& k)
{
    return k.Rodzaj != TMSqlTekst::rsOdstep && k.Rodzaj != TMSqlTekst::rsKomentarz;
}

// The pieces from the start of the text until `dosc` (asked after each step)
// has what its caller needs: the checks made on every statement read only
// its first few words.
template <typename TDosc> QList<TMSqlTekst::TKawalek> Podziel(const QString& sql, TDosc dosc)
{
    using enum TMSqlTekst::TRodzaj;
    QList<TMSqlTekst::TKawalek> wynik;
    const int n = sql.size();
    int i = 0;
    auto dodaj = [&](TMSqlTekst::TRodzaj rodzaj, int od, int doIndeksu) {
        wynik.append({rodzaj, sql.mid(od, doIndeksu - od)});
        i = doIndeksu;
    };
    while (i < n && !dosc(wynik)) {
        const QChar c = sql[i];
        const QChar nastepny = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) {
            int j = i + 1;
            while (j < n && sql[j].isSpace())
                ++j;
            dodaj(rsOdstep, i, j);
        } else if (c == QLatin1Char('-') && nastepny == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            dodaj(rsKomentarz, i, j < 0 ? n : j);
        } else if (c == QLatin1Char('/') && nastepny == QLatin1Char('*')) {
            int j = sql.indexOf(QStringLiteral("*/"), i + 2);
            dodaj(rsKomentarz, i, j < 0 ? n : j + 2);
        } else if (c == QLatin1Char('\'')) {
            dodaj(rsLiteral, i, KoniecCytatu(sql, i, c));
        } else if (c == QLatin1Char('"')) {
            dodaj(rsNazwa, i, KoniecCytatu(sql, i, c));
        } else if (c == QLatin1Char('$') && KoniecLiteraluDolarowego(sql, i) > 0) {
            dodaj(rsLiteral, i, KoniecLiteraluDolarowego(sql, i));
        } else if (c == QLatin1Char(':') && nastepny == QLatin1Char(':')) {
            // A PostgreSQL cast, not a parameter.
            dodaj(rsZnak, i, i + 1);
            dodaj(rsZnak, i, i + 1);
        } else if (c == QLatin1Char(':') && PoczatekNazwy(nastepny)) {
            int j = i + 1;
            while (j < n && ZnakNazwy(sql[j]))
                ++j;
            dodaj(rsParametr, i, j);
        } else if (PoczatekNazwy(c)) {
            int j = i + 1;
            while (j < n && ZnakNazwy(sql[j]))
                ++j;
            dodaj(rsSlowo, i, j);
        } else if (c.isDigit()) {
            int j = i + 1;
            while (j < n && (sql[j].isDigit() || sql[j] == QLatin1Char('.')))
                ++j;
            dodaj(rsLiczba, i, j);
        } else {
            dodaj(rsZnak, i, i + 1);
        }
    }
    return wynik;
}

// Where a statement that creates a trigger has its body, BEGIN up to its END, whose statements end with
// semicolons of their own (an engine's trigger in plain SQL; a server's function body is a literal).
class TCialoWyzwalacza
{
public:
    void Slowo(const QString& slowo)
    {
        if (FSlowa < 6) {
            ++FSlowa;
            if (FSlowa == 1)
                FTworzy = slowo.compare(QLatin1String("create"), Qt::CaseInsensitive) == 0;
            else if (FTworzy && slowo.compare(QLatin1String("trigger"), Qt::CaseInsensitive) == 0)
                FWyzwalacz = true;
        }
        if (!FWyzwalacz || FZamkniete)
            return;
        if (!FOtwarte) {
            FOtwarte = slowo.compare(QLatin1String("begin"), Qt::CaseInsensitive) == 0;
        } else if (slowo.compare(QLatin1String("case"), Qt::CaseInsensitive) == 0) {
            ++FGlebokoscCase;
        } else if (slowo.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0) {
            if (FGlebokoscCase > 0)
                --FGlebokoscCase;
            else
                FZamkniete = true;
        }
    }
    // Inside the body: a semicolon there ends one of its statements, not the trigger's.
    bool Otwarte() const { return FOtwarte && !FZamkniete; }

private:
    int FSlowa = 0;
    int FGlebokoscCase = 0;
    bool FTworzy = false;
    bool FWyzwalacz = false;
    bool FOtwarte = false;
    bool FZamkniete = false;
};

} // namespace MSqlTekst_detail

QList<TMSqlTekst::TKawalek> TMSqlTekst::Podziel(const QString& sql)
{
    return MSqlTekst_detail::Podziel(sql, [](const QList<TKawalek>&) { return false; });
}

QString TMSqlTekst::Zloz(const QList<TKawalek>& kawalki)
{
    QString wynik;
    for (const auto& k : kawalki)
        wynik += k.Tekst;
    return wynik;
}

QStringList TMSqlTekst::NazwyParametrow(const QString& sql)
{
    if (!sql.contains(QLatin1Char(':')))
        return {};
    // Records give their queries the same few texts again for every row they save; cutting a text costs
    // far more than finding it. Texts built anew each time (rare: values are bound) must not grow this
    // for ever.
    static std::mutex blokada;
    static QHash<QString, QStringList> znane;
    {
        std::lock_guard<std::mutex> zamek(blokada);
        const auto znany = znane.constFind(sql);
        if (znany != znane.cend())
            return *znany;
    }
    QStringList nazwy;
    for (const auto& k : Podziel(sql)) {
        if (k.Rodzaj != rsParametr)
            continue;
        const QString nazwa = k.Tekst.mid(1);
        if (!nazwy.contains(nazwa, Qt::CaseInsensitive))
            nazwy.append(nazwa);
    }
    std::lock_guard<std::mutex> zamek(blokada);
    if (znane.size() >= MSqlTekst_detail::NajwiecejZnanychTekstow)
        znane.clear();
    znane.insert(sql, nazwy);
    return nazwy;
}

QString TMSqlTekst::ZamienParametry(const QString& sql,
                                    const std::function<QString(const QString&)>& znacznik)
{
    // Every statement passes here on its way to an engine.
    if (!sql.contains(QLatin1Char(':')))
        return sql;
    auto kawalki = Podziel(sql);
    for (auto& k : kawalki) {
        if (k.Rodzaj == rsParametr)
            k.Tekst = znacznik(k.Tekst.mid(1));
    }
    return Zloz(kawalki);
}

QStringList TMSqlTekst::PodzielNaPolecenia(const QString& sql)
{
    // Every statement passes here: one without a semicolon or a comment is
    // itself the only statement, or none when it is blank.
    if (!sql.contains(QLatin1Char(';')) && !sql.contains(QLatin1String("--")) &&
        !sql.contains(QLatin1String("/*"))) {
        const QString polecenie = sql.trimmed();
        return polecenie.isEmpty() ? QStringList() : QStringList{polecenie};
    }
    QStringList polecenia;
    QString biezace;
    bool cosJest = false;
    MSqlTekst_detail::TCialoWyzwalacza cialo;
    auto zamknij = [&] {
        if (cosJest)
            polecenia.append(biezace.trimmed());
        biezace.clear();
        cosJest = false;
        cialo = {};
    };
    for (const auto& k : Podziel(sql)) {
        const bool srednik = k.Rodzaj == rsZnak && k.Tekst == QLatin1String(";");
        if (srednik && !cialo.Otwarte()) {
            zamknij();
            continue;
        }
        biezace += k.Tekst;
        if (k.Rodzaj == rsSlowo)
            cialo.Slowo(k.Tekst);
        if (MSqlTekst_detail::Znaczacy(k))
            cosJest = true;
    }
    zamknij();
    return polecenia;
}

QString TMSqlTekst::PierwszeSlowo(const QString& sql)
{
    // Only the head of a statement is read, up to its first word: these run
    // for every statement.
    auto poczatek = [](const TKawalek& k) { return !MSqlTekst_detail::Znaczacy(k) || k.Tekst == "("; };
    const auto kawalki =
        MSqlTekst_detail::Podziel(sql.left(MSqlTekst_detail::DlugoscPoczatku), [&](const QList<TKawalek>& k) {
            return !k.isEmpty() && !poczatek(k.last());
        });
    if (kawalki.isEmpty() || poczatek(kawalki.last()))
        return {};
    return kawalki.last().Rodzaj == rsSlowo ? kawalki.last().Tekst.toLower() : QString();
}

QString TMSqlTekst::TabelaWstawiania(const QString& sql)
{
    QStringList znaczace;
    for (const auto& k :
         MSqlTekst_detail::Podziel(sql.left(MSqlTekst_detail::DlugoscPoczatku), [](const QList<TKawalek>& k) {
             return std::count_if(k.begin(), k.end(), MSqlTekst_detail::Znaczacy) >= 5;
         })) {
        if (MSqlTekst_detail::Znaczacy(k))
            znaczace.append(k.Tekst);
        if (znaczace.size() >= 5)
            break;
    }
    if (znaczace.size() < 3 || znaczace[0].compare(QLatin1String("insert"), Qt::CaseInsensitive) != 0 ||
        znaczace[1].compare(QLatin1String("into"), Qt::CaseInsensitive) != 0)
        return {};
    if (znaczace.size() >= 5 && znaczace[3] == QLatin1String("."))
        return znaczace[2] + QLatin1Char('.') + znaczace[4];
    return znaczace[2];
}
