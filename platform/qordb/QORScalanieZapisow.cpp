#include "platform/qordb/QORScalanieZapisow.h"

#include "platform/korvel/MSqlTekst.h"

#include <QHash>
#include <algorithm>
#include <deque>
#include <numeric>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

namespace QORScalanieZapisow_detail
{

using TKawalki = QList<TMSqlTekst::TKawalek>;

// The pieces of a text that count (no white space, no comments), by their index in the text's pieces.
struct TCzytnik {
    explicit TCzytnik(const QString& tekst) : Kawalki(TMSqlTekst::Podziel(tekst))
    {
        for (int i = 0; i < Kawalki.size(); ++i)
            if (Kawalki[i].Rodzaj != TMSqlTekst::rsOdstep && Kawalki[i].Rodzaj != TMSqlTekst::rsKomentarz)
                Z.push_back(i);
    }
    const TMSqlTekst::TKawalek& operator[](size_t k) const { return Kawalki[Z[k]]; }
    bool Slowo(size_t k, QLatin1String s) const
    {
        return k < Z.size() && (*this)[k].Rodzaj == TMSqlTekst::rsSlowo &&
               (*this)[k].Tekst.compare(s, Qt::CaseInsensitive) == 0;
    }
    bool Znak(size_t k, char c) const
    {
        return k < Z.size() && (*this)[k].Rodzaj == TMSqlTekst::rsZnak && (*this)[k].Tekst == QLatin1Char(c);
    }
    bool Nazwa(size_t k) const
    {
        return k < Z.size() && ((*this)[k].Rodzaj == TMSqlTekst::rsSlowo || (*this)[k].Rodzaj == TMSqlTekst::rsNazwa);
    }
    // The parameter "$n" starting at k (n from 1), or 0.
    int Parametr(size_t k) const
    {
        if (!Znak(k, '$') || k + 1 >= Z.size() || Z[k + 1] != Z[k] + 1 ||
            (*this)[k + 1].Rodzaj != TMSqlTekst::rsLiczba)
            return 0;
        bool ok = false;
        const int n = (*this)[k + 1].Tekst.toInt(&ok);
        return ok && n > 0 ? n : 0;
    }
    QString Kolumna(size_t k) const
    {
        QString nazwa = (*this)[k].Tekst.toLower();
        if (nazwa.startsWith(QLatin1Char('"')))
            nazwa = nazwa.mid(1, nazwa.size() - 2);
        return nazwa;
    }

    TKawalki Kawalki;
    std::vector<int> Z;
};

// A table's name from k up to the piece `koniec` (a name, or a schema's and a name with a dot): lower case,
// the default schema left out; empty for any other form.
QString NazwaTabeli(const TCzytnik& c, size_t k, size_t koniec)
{
    if (koniec == k + 1 && c.Nazwa(k))
        return c.Kolumna(k);
    if (koniec == k + 3 && c.Nazwa(k) && c.Znak(k + 1, '.') && c.Nazwa(k + 2) &&
        c.Kolumna(k) == QLatin1String("public"))
        return c.Kolumna(k + 2);
    return {};
}

// The parameter of "cast($n as integer)" (or another whole-number type) from k up to the piece `koniec`, or
// 0. An insert's select gives a parameter its type so: a whole number's value is the row's key as a bare one
// is.
int ParametrJakoCalkowita(const TCzytnik& c, size_t k, size_t koniec)
{
    static const QStringList calkowite{QStringLiteral("integer"), QStringLiteral("int"),
                                       QStringLiteral("int4"),    QStringLiteral("bigint"),
                                       QStringLiteral("int8"),    QStringLiteral("smallint"),
                                       QStringLiteral("int2")};
    if (koniec != k + 7 || !c.Slowo(k, QLatin1String("cast")) || !c.Znak(k + 1, '(') || !c.Parametr(k + 2) ||
        !c.Slowo(k + 4, QLatin1String("as")) || !c.Nazwa(k + 5) || !c.Znak(k + 6, ')') ||
        !calkowite.contains(c[k + 5].Tekst, Qt::CaseInsensitive))
        return 0;
    return c.Parametr(k + 2);
}

// Words that give a write another form than one row's (a subquery, several rows read, a result).
bool MaObceSlowa(const TCzytnik& c)
{
    static const QStringList obce{
        QStringLiteral("select"),  QStringLiteral("returning"), QStringLiteral("with"),
        QStringLiteral("from"),    QStringLiteral("using"),     QStringLiteral("on"),
        QStringLiteral("default"), QStringLiteral("current"),   QStringLiteral("limit"),
        QStringLiteral("order"),   QStringLiteral("only"),      QStringLiteral("values"),
        QStringLiteral("distinct"), QStringLiteral("group"),    QStringLiteral("having"),
        QStringLiteral("union"),   QStringLiteral("join"),      QStringLiteral("except"),
        QStringLiteral("intersect"), QStringLiteral("offset"),  QStringLiteral("fetch"),
        QStringLiteral("window"),  QStringLiteral("lateral"),   QStringLiteral("for"),
    };
    for (size_t k = 0; k < c.Z.size(); ++k)
        if (c[k].Rodzaj == TMSqlTekst::rsSlowo && obce.contains(c[k].Tekst.toLower()))
            return true;
    return false;
}

// The "column = $n" conditions of a where clause from k to `koniec` joined by "and" (column, parameter
// from 0); none when the clause joins anything with "or" outside brackets.
std::optional<std::vector<std::pair<QString, int>>> Warunki(const TCzytnik& c, size_t k, size_t koniec)
{
    std::vector<std::pair<QString, int>> klucze;
    size_t od = k;
    int glebokosc = 0;
    const auto warunek = [&](size_t a, size_t b) {
        // column = $n, table.column = $n, $n = column
        size_t kol = a;
        size_t rowne = a + 1;
        if (b - a == 6 && c.Nazwa(a) && c.Znak(a + 1, '.') && c.Nazwa(a + 2)) {
            kol = a + 2;
            rowne = a + 3;
        }
        if (b - a == 4 || b - a == 6) {
            if (c.Nazwa(kol) && c.Znak(rowne, '=') && rowne + 3 == b && c.Parametr(rowne + 1))
                klucze.emplace_back(c.Kolumna(kol), c.Parametr(rowne + 1) - 1);
        }
        if (b - a == 4 && c.Parametr(a) && c.Znak(a + 2, '=') && c.Nazwa(a + 3))
            klucze.emplace_back(c.Kolumna(a + 3), c.Parametr(a) - 1);
    };
    for (size_t i = k; i < koniec; ++i) {
        if (c.Znak(i, '('))
            ++glebokosc;
        else if (c.Znak(i, ')'))
            --glebokosc;
        else if (glebokosc == 0 && c.Slowo(i, QLatin1String("or")))
            return std::nullopt;
        else if (glebokosc == 0 && c.Slowo(i, QLatin1String("and"))) {
            warunek(od, i);
            od = i + 1;
        }
    }
    warunek(od, koniec);
    return klucze;
}

// Whether the brackets from k to `koniec` close as they open.
bool Nawiasy(const TCzytnik& c, size_t k, size_t koniec)
{
    int glebokosc = 0;
    for (size_t i = k; i < koniec; ++i) {
        if (c.Znak(i, '('))
            ++glebokosc;
        else if (c.Znak(i, ')') && --glebokosc < 0)
            return false;
    }
    return glebokosc == 0;
}

// A whole integer as written by a binding ("0", "-12"): values of a key that compare so are different
// rows' whatever the column's type; none for any other text.
std::optional<qint64> Liczba(const char* wartosc, qsizetype dlugosc)
{
    if (!wartosc || dlugosc == 0 || dlugosc > 18)
        return std::nullopt;
    const qsizetype od = wartosc[0] == '-' ? 1 : 0;
    if (od >= dlugosc || (wartosc[od] == '0' && dlugosc > od + 1))
        return std::nullopt;
    // At most 18 digits: no overflow.
    qint64 liczba = 0;
    for (qsizetype i = od; i < dlugosc; ++i) {
        if (wartosc[i] < '0' || wartosc[i] > '9')
            return std::nullopt;
        liczba = liczba * 10 + (wartosc[i] - '0');
    }
    return od ? -liczba : liczba;
}

// The value k of the write as a whole number, as Liczba reads its text: a number bound as one is taken as
// it is, read back from its text only where it is one of 18 digits or fewer.
std::optional<qint64> LiczbaWartosci(const TQORScalanieZapisow::TWpis& w, size_t k)
{
    if (k >= w.Wartosci.size() || !w.Wartosci[k])
        return std::nullopt;
    if (k < w.Calkowite.size() && w.Calkowite[k])
        return w.Calkowite[k];
    return Liczba(w.Wartosci[k], w.Dlugosci[k]);
}

// Whole numbers, as a group of writes collects its key values: open addressing in one array, as a group of
// a long batch adds thousands, one at every write that joins it, and is asked as often.
class TZbiorLiczb
{
public:
    void Dodaj(qint64 liczba)
    {
        if (2 * (FIle + 1) > FMiejsca.size())
            Powieksz();
        if (Wstaw(liczba))
            ++FIle;
    }
    bool Zawiera(qint64 liczba) const
    {
        if (FMiejsca.empty())
            return false;
        const size_t maska = FMiejsca.size() - 1;
        for (size_t m = Skrot(liczba) & maska;; m = (m + 1) & maska) {
            if (!FMiejsca[m].Zajete)
                return false;
            if (FMiejsca[m].Liczba == liczba)
                return true;
        }
    }

private:
    struct TMiejsce {
        qint64 Liczba = 0;
        bool Zajete = false;
    };
    static size_t Skrot(qint64 liczba)
    {
        // Keys are mostly ids one after another: mixed so that they spread over the array.
        quint64 x = quint64(liczba) * 0x9e3779b97f4a7c15ull;
        return size_t(x ^ (x >> 29));
    }
    // False when it was there already.
    bool Wstaw(qint64 liczba)
    {
        const size_t maska = FMiejsca.size() - 1;
        for (size_t m = Skrot(liczba) & maska;; m = (m + 1) & maska) {
            if (!FMiejsca[m].Zajete) {
                FMiejsca[m] = {liczba, true};
                return true;
            }
            if (FMiejsca[m].Liczba == liczba)
                return false;
        }
    }
    void Powieksz()
    {
        std::vector<TMiejsce> stare = std::exchange(FMiejsca, std::vector<TMiejsce>(std::max<size_t>(8, 2 * FMiejsca.size())));
        for (const TMiejsce& m : stare)
            if (m.Zajete)
                Wstaw(m.Liczba);
    }

    std::vector<TMiejsce> FMiejsca;
    size_t FIle = 0;
};

// The pieces of the text from `od` up to `doKawalka` put after `kawalki`, each parameter's marker as a piece of
// its own (its number from 0 in `parametry`, -1 for text).
void Dolacz(const TCzytnik& c, int od, int doKawalka, QStringList& kawalki, std::vector<int>& parametry)
{
    for (int i = od; i < doKawalka; ++i) {
        if (c.Kawalki[i].Rodzaj == TMSqlTekst::rsZnak && c.Kawalki[i].Tekst == QLatin1Char('$') && i + 1 < doKawalka &&
            c.Kawalki[i + 1].Rodzaj == TMSqlTekst::rsLiczba) {
            kawalki.append(QString());
            parametry.push_back(c.Kawalki[i + 1].Tekst.toInt() - 1);
            ++i;
            continue;
        }
        if (parametry.back() >= 0) {
            kawalki.append(QString());
            parametry.push_back(-1);
        }
        kawalki.last() += c.Kawalki[i].Tekst;
    }
}

} // namespace QORScalanieZapisow_detail

std::shared_ptr<const TQORScalanieZapisow::TKsztalt> TQORScalanieZapisow::Rozpoznaj(const QString& tekst)
{
    using namespace QORScalanieZapisow_detail;
    const TCzytnik c(tekst);
    size_t koniec = c.Z.size();
    if (koniec > 0 && c.Znak(koniec - 1, ';'))
        --koniec;
    for (size_t k = 0; k < koniec; ++k)
        if (c.Znak(k, ';'))
            return {};
    auto ksztalt = std::make_shared<TKsztalt>();
    if (c.Slowo(0, QLatin1String("insert")) && c.Slowo(1, QLatin1String("into"))) {
        ksztalt->Rodzaj = rzWstawienie;
        size_t k = 2;
        while (k < koniec && !c.Znak(k, '('))
            ++k;
        ksztalt->Tabela = NazwaTabeli(c, 2, k);
        for (++k; k < koniec && !c.Znak(k, ')'); ++k) {
            if (c.Nazwa(k))
                ksztalt->Kolumny.append(c.Kolumna(k));
            else if (!c.Znak(k, ','))
                return {};
        }
        // insert into T (a, b) values (x, y), or insert into T (a, b) select x, y from U [where ...]: the
        // rows of one U read by each.
        const bool zWartosci = c.Slowo(k + 1, QLatin1String("values"));
        if (k >= koniec || (!zWartosci && !c.Slowo(k + 1, QLatin1String("select"))))
            return {};
        size_t wartosci = k + 2;
        size_t koniecWartosci = koniec;
        size_t zrodlo = koniec;
        if (zWartosci) {
            if (!c.Znak(k + 2, '(') || !c.Znak(koniec - 1, ')'))
                return {};
            wartosci = k + 3;
            koniecWartosci = koniec - 1;
        } else {
            int glebokosc = 0;
            for (koniecWartosci = wartosci; koniecWartosci < koniec; ++koniecWartosci) {
                if (c.Znak(koniecWartosci, '('))
                    ++glebokosc;
                else if (c.Znak(koniecWartosci, ')'))
                    --glebokosc;
                else if (glebokosc == 0 && c.Slowo(koniecWartosci, QLatin1String("from")))
                    break;
            }
            if (koniecWartosci >= koniec)
                return {};
            zrodlo = koniecWartosci + 1;
            size_t gdzie = zrodlo;
            while (gdzie < koniec && !c.Slowo(gdzie, QLatin1String("where")))
                ++gdzie;
            ksztalt->Czytana = NazwaTabeli(c, zrodlo, gdzie);
            if (ksztalt->Czytana.isEmpty())
                return {};
            if (gdzie < koniec) {
                const auto klucze = Warunki(c, gdzie + 1, koniec);
                if (!klucze)
                    return {};
                ksztalt->KluczeCzytania = *klucze;
            }
        }
        if (!Nawiasy(c, wartosci, koniecWartosci))
            return {};
        // The values one by one; a bare parameter's column is a key. Literals stay as they are: the select
        // of an insert gives them the column's type as the values list does.
        int glebokosc = 0;
        int ile = 0;
        size_t od = wartosci;
        for (size_t i = wartosci; i <= koniecWartosci; ++i) {
            if (c.Znak(i, '('))
                ++glebokosc;
            else if (c.Znak(i, ')') && i < koniecWartosci)
                --glebokosc;
            if (i == koniecWartosci || (glebokosc == 0 && c.Znak(i, ','))) {
                if (i == od || ile >= ksztalt->Kolumny.size())
                    return {};
                if (i == od + 2 && c.Parametr(od))
                    ksztalt->Klucze.emplace_back(ksztalt->Kolumny[ile], c.Parametr(od) - 1);
                else if (const int p = ParametrJakoCalkowita(c, od, i))
                    ksztalt->Klucze.emplace_back(ksztalt->Kolumny[ile], p - 1);
                ++ile;
                od = i + 1;
            }
        }
        if (ile != ksztalt->Kolumny.size() || ksztalt->Czytana == ksztalt->Tabela)
            return {};
        // Checked without the statement's own "values", or "select" and "from".
        TCzytnik bezWlasnych(tekst);
        if (!zWartosci)
            bezWlasnych.Z.erase(bezWlasnych.Z.begin() + qsizetype(koniecWartosci));
        bezWlasnych.Z.erase(bezWlasnych.Z.begin() + qsizetype(k + 1));
        if (MaObceSlowa(bezWlasnych))
            return {};
        // "insert into T (a, b) " + "select " + values + unnest, or "... from " + unnest + "U where ..."
        ksztalt->FKawalki.append(QString());
        ksztalt->FParametry.push_back(-1);
        for (int i = 0; i < c.Z[k + 1]; ++i)
            ksztalt->FKawalki.last() += c.Kawalki[i].Tekst;
        ksztalt->FKawalki.last() += QStringLiteral("select ");
        const auto dodaj = [&](int odKawalka, int doKawalka) {
            Dolacz(c, odKawalka, doKawalka, ksztalt->FKawalki, ksztalt->FParametry);
        };
        if (zWartosci) {
            dodaj(c.Z[wartosci], c.Z[koniecWartosci]);
            ksztalt->FMiejsceTablic = int(ksztalt->FKawalki.size());
        } else {
            dodaj(c.Z[wartosci], c.Z[zrodlo]);
            ksztalt->FMiejsceTablic = int(ksztalt->FKawalki.size());
            ksztalt->FKawalki.append(QString());
            ksztalt->FParametry.push_back(-1);
            dodaj(c.Z[zrodlo], koniec < c.Z.size() ? c.Z[koniec] : int(c.Kawalki.size()));
        }
    } else {
        size_t k = 0;
        size_t odNazwy = 0;
        if (c.Slowo(0, QLatin1String("update"))) {
            ksztalt->Rodzaj = rzAktualizacja;
            odNazwy = 1;
            k = 1;
            while (k < koniec && !c.Slowo(k, QLatin1String("set")))
                ++k;
        } else if (c.Slowo(0, QLatin1String("delete")) && c.Slowo(1, QLatin1String("from"))) {
            ksztalt->Rodzaj = rzUsuniecie;
            odNazwy = 2;
            k = 2;
            while (k < koniec && !c.Slowo(k, QLatin1String("where")))
                ++k;
        } else {
            return {};
        }
        ksztalt->Tabela = NazwaTabeli(c, odNazwy, k);
        size_t gdzie = k;
        if (ksztalt->Rodzaj == rzAktualizacja) {
            // set a = ..., b = ... up to the where clause outside brackets
            int glebokosc = 0;
            bool przypisanie = true;
            for (gdzie = k + 1; gdzie < koniec; ++gdzie) {
                if (c.Znak(gdzie, '('))
                    ++glebokosc;
                else if (c.Znak(gdzie, ')'))
                    --glebokosc;
                if (glebokosc == 0 && c.Slowo(gdzie, QLatin1String("where")))
                    break;
                if (przypisanie) {
                    if (!c.Nazwa(gdzie) || !c.Znak(gdzie + 1, '='))
                        return {};
                    ksztalt->Kolumny.append(c.Kolumna(gdzie));
                    przypisanie = false;
                } else if (glebokosc == 0 && c.Znak(gdzie, ',')) {
                    przypisanie = true;
                }
            }
        }
        if (gdzie >= koniec || !c.Slowo(gdzie, QLatin1String("where")) || MaObceSlowa([&] {
                // "from" of a delete is its own
                TCzytnik bez(tekst);
                if (ksztalt->Rodzaj == rzUsuniecie)
                    bez.Z.erase(bez.Z.begin() + 1);
                return bez;
            }()) ||
            !Nawiasy(c, 0, koniec))
            return {};
        const auto klucze = Warunki(c, gdzie + 1, koniec);
        if (!klucze)
            return {};
        ksztalt->Klucze = *klucze;
        ksztalt->FKawalki.append(QString());
        ksztalt->FParametry.push_back(-1);
        // The text before the where clause, the place of the arrays, the where clause.
        const int koniecTekstu = koniec < c.Z.size() ? c.Z[koniec] : int(c.Kawalki.size());
        Dolacz(c, 0, c.Z[gdzie], ksztalt->FKawalki, ksztalt->FParametry);
        ksztalt->FMiejsceTablic = int(ksztalt->FKawalki.size());
        ksztalt->FKawalki.append(QString());
        ksztalt->FParametry.push_back(-1);
        Dolacz(c, c.Z[gdzie], koniecTekstu, ksztalt->FKawalki, ksztalt->FParametry);
    }
    if (ksztalt->Tabela.isEmpty())
        return {};
    for (int p : ksztalt->FParametry)
        ksztalt->IleParametrow = std::max(ksztalt->IleParametrow, p + 1);
    if (ksztalt->IleParametrow == 0 || ksztalt->FMiejsceTablic < 0)
        return {};
    return ksztalt;
}

QString TQORScalanieZapisow::TKsztalt::TekstWielu(const QStringList& typy) const
{
    QString tablice = QStringLiteral("unnest(");
    QString kolumny;
    for (int i = 0; i < IleParametrow; ++i) {
        if (i > 0) {
            tablice += QStringLiteral(", ");
            kolumny += QStringLiteral(", ");
        }
        tablice += QStringLiteral("$%1::%2[]").arg(i + 1).arg(typy.value(i));
        kolumny += QStringLiteral("trelvo_p%1").arg(i + 1);
    }
    tablice += QLatin1Char(')');
    QString wstawka;
    switch (Rodzaj) {
    case rzWstawienie:
        // In the order the rows came, which is the order the table's own ids are given in.
        if (Czytana.isEmpty())
            wstawka = QStringLiteral(" from %1 with ordinality as trelvo_v(%2, trelvo_n) order by trelvo_n")
                          .arg(tablice, kolumny);
        else
            wstawka = QStringLiteral("%1 with ordinality as trelvo_v(%2, trelvo_n) cross join ").arg(tablice, kolumny);
        break;
    case rzAktualizacja:
        wstawka = QStringLiteral("from %1 as trelvo_v(%2)\n").arg(tablice, kolumny);
        break;
    case rzUsuniecie:
        wstawka = QStringLiteral("using %1 as trelvo_v(%2)\n").arg(tablice, kolumny);
        break;
    }
    QString wynik;
    for (int i = 0; i < FKawalki.size(); ++i) {
        if (i == FMiejsceTablic)
            wynik += wstawka;
        if (FParametry[size_t(i)] >= 0)
            wynik += QStringLiteral("trelvo_v.trelvo_p%1").arg(FParametry[size_t(i)] + 1);
        wynik += FKawalki[i];
    }
    if (FMiejsceTablic >= FKawalki.size())
        wynik += wstawka;
    if (Rodzaj == rzWstawienie && !Czytana.isEmpty())
        wynik += QStringLiteral("\norder by trelvo_v.trelvo_n");
    return wynik;
}

std::vector<std::vector<size_t>> TQORScalanieZapisow::Zaplanuj(const std::vector<TWpis>& wpisy,
                                                               const TPowiazania& powiazania)
{
    using namespace QORScalanieZapisow_detail;
    // Tables by number, so that telling writes to other tables apart costs a comparison of two numbers.
    QHash<QString, int> numery;
    const auto numer = [&](const QString& tabela) {
        auto n = numery.constFind(tabela);
        if (n == numery.cend())
            n = numery.insert(tabela, int(numery.size()));
        return *n;
    };
    // What a write does to a table: writes the rows its keys tell (none: any row), or reads them.
    struct TDostep {
        int Tabela = -1;
        bool Zapis = true;
        bool Wstawienie = false;
        // Null for a write of an unknown form.
        const std::vector<std::pair<QString, int>>* Klucze = nullptr;
        const QStringList* Ustawiane = nullptr;
        // The keys (indexes into Klucze) any access of the plan may ask for the values of (see below); a key
        // no one asks for is neither read from a write's values nor collected by a group, nor looked at.
        std::vector<int> Pytane;
        // Its number among the accesses of the plan's forms, for the pairs of keys two of them compare.
        int Numer = -1;
    };
    // Each write's accesses, seen in place: those of a form are made once for it (a map's nodes stay where
    // they are), those of a write of an unknown form kept apart.
    std::unordered_map<const TKsztalt*, std::vector<TDostep>> dostepyKsztaltow;
    std::deque<std::vector<TDostep>> dostepyNieznanych;
    std::vector<std::span<const TDostep>> dostepy(wpisy.size());
    // The values of each access's keys asked for (in the order of its Pytane), as whole numbers where they
    // are: a write's, access after access, from odKluczy[i].
    std::vector<std::optional<qint64>> wartosciKluczy;
    std::vector<size_t> odKluczy(wpisy.size(), 0);
    const auto odKluczyDostepu = [&](size_t i, size_t a) {
        size_t n = odKluczy[i];
        for (size_t b = 0; b < a; ++b)
            n += dostepy[i][b].Pytane.size();
        return n;
    };
    for (size_t i = 0; i < wpisy.size(); ++i) {
        const TWpis& w = wpisy[i];
        if (!w.Ksztalt) {
            auto& wlasne = dostepyNieznanych.emplace_back();
            for (const QString& t : w.Tabele)
                wlasne.push_back({numer(t), true, false, nullptr, nullptr, {}});
            dostepy[i] = wlasne;
            continue;
        }
        auto d = dostepyKsztaltow.find(w.Ksztalt);
        if (d == dostepyKsztaltow.end()) {
            const TKsztalt& k = *w.Ksztalt;
            std::vector<TDostep> nowe{{numer(k.Tabela), true, k.Rodzaj == rzWstawienie, &k.Klucze,
                                       k.Rodzaj == rzAktualizacja ? &k.Kolumny : nullptr, {}}};
            if (!k.Czytana.isEmpty())
                nowe.push_back({numer(k.Czytana), false, false, &k.KluczeCzytania, nullptr, {}});
            d = dostepyKsztaltow.emplace(w.Ksztalt, std::move(nowe)).first;
        }
        dostepy[i] = d->second;
    }
    // Rows are told apart by a key's values only between two accesses to one table that name the same
    // column, not both inserts and not both reads (see `przemienne` and `rozne`). An insert names every
    // column it gives a bare parameter as a key, and most of them no other write of the batch names: their
    // values are left unread, and no group collects them.
    // Each access compares its keys with the accesses to its own table alone.
    std::vector<std::vector<const TDostep*>> dostepyTabeli(size_t(numery.size()));
    for (const auto& [ksztalt, wlasne] : dostepyKsztaltow)
        for (const TDostep& d : wlasne)
            dostepyTabeli[size_t(d.Tabela)].push_back(&d);
    int dostepowKsztaltow = 0;
    for (auto& [ksztalt, wlasne] : dostepyKsztaltow)
        for (TDostep& da : wlasne) {
            da.Numer = dostepowKsztaltow++;
            for (size_t ka = 0; ka < da.Klucze->size(); ++ka) {
                bool pytany = false;
                for (const TDostep* db : dostepyTabeli[size_t(da.Tabela)]) {
                    if ((da.Wstawienie && db->Wstawienie) || (!da.Zapis && !db->Zapis))
                        continue;
                    for (const auto& kb : *db->Klucze)
                        pytany = pytany || kb.first == (*da.Klucze)[ka].first;
                }
                if (pytany)
                    da.Pytane.push_back(int(ka));
            }
        }
    for (size_t i = 0; i < wpisy.size(); ++i) {
        odKluczy[i] = wartosciKluczy.size();
        if (!wpisy[i].Ksztalt)
            continue;
        for (const TDostep& dostep : dostepy[i])
            for (int k : dostep.Pytane)
                wartosciKluczy.push_back(LiczbaWartosci(wpisy[i], size_t((*dostep.Klucze)[size_t(k)].second)));
    }
    // For two accesses to one table, the keys of each (places in their Pytane) that name one column neither
    // sets: the values that tell their rows apart. Found once a pair, as a batch compares the same few pairs
    // at every write.
    std::vector<std::optional<std::vector<std::pair<int, int>>>> paryKluczy(
        size_t(dostepowKsztaltow) * size_t(dostepowKsztaltow));
    const auto pary = [&](const TDostep& da, const TDostep& db) -> const std::vector<std::pair<int, int>>& {
        auto& p = paryKluczy[size_t(da.Numer) * size_t(dostepowKsztaltow) + size_t(db.Numer)];
        if (!p) {
            const auto ustawia = [](const TDostep& d, const QString& kolumna) {
                return d.Ustawiane && d.Ustawiane->contains(kolumna);
            };
            p.emplace();
            for (size_t pa = 0; pa < da.Pytane.size(); ++pa) {
                const QString& kolumna = (*da.Klucze)[size_t(da.Pytane[pa])].first;
                if (ustawia(da, kolumna) || ustawia(db, kolumna))
                    continue;
                for (size_t pb = 0; pb < db.Pytane.size(); ++pb)
                    if ((*db.Klucze)[size_t(db.Pytane[pb])].first == kolumna)
                        p->emplace_back(int(pa), int(pb));
            }
        }
        return *p;
    };
    QSet<std::pair<int, int>> powiazaneNumery;
    for (const auto& [a, b] : powiazania)
        if (numery.contains(a) && numery.contains(b))
            powiazaneNumery.insert({numery.value(a), numery.value(b)});

    struct TGrupa {
        const TKsztalt* Ksztalt = nullptr;
        const std::span<const TDostep>* Dostepy = nullptr;
        bool Otwarta = false;
        bool Przemienne = false;
        std::vector<size_t> Wpisy;
        std::vector<unsigned> Typy;
        std::vector<char> MaTyp;
        // The places no member gave a value yet, in order: none once its members' values fill every one, and
        // the kinds stand as they are. A column no row gives a value stays here, and a write that joins looks
        // at such places alone, not at every one of its values.
        std::vector<size_t> BezTypu;
        // By access and its keys: the members' values, and whether every member's value is a whole number.
        std::vector<std::vector<TZbiorLiczb>> Wartosci;
        std::vector<std::vector<char>> Znane;
    };
    std::vector<TGrupa> grupy;
    // The first group past the last barrier; how far back a write looks for a group to join.
    size_t odcinek = 0;
    constexpr size_t NajwiecejKrokowWstecz = 512;

    // Whether rows the access a of the write touches are provably not those the access b of the group does.
    const auto rozne = [&](size_t i, size_t a, const TGrupa& g, size_t b) {
        const std::vector<std::pair<int, int>>& p = pary(dostepy[i][a], (*g.Dostepy)[b]);
        if (p.empty())
            return false;
        const size_t od = odKluczyDostepu(i, a);
        for (const auto [pa, pb] : p) {
            const std::optional<qint64>& wartosc = wartosciKluczy[od + size_t(pa)];
            if (wartosc && g.Znane[b][size_t(pb)] && !g.Wartosci[b][size_t(pb)].Zawiera(*wartosc))
                return true;
        }
        return false;
    };
    // Whether the write and every member of the group may go in either order: what one writes the other
    // neither reads nor writes (another table, or provably other rows), or both insert rows that may.
    const auto przemienne = [&](size_t i, const TGrupa& g) {
        const TWpis& w = wpisy[i];
        if (dostepy[i].empty() || !g.Dostepy || g.Dostepy->empty())
            return false;
        for (size_t a = 0; a < dostepy[i].size(); ++a) {
            const TDostep& da = dostepy[i][a];
            for (size_t b = 0; b < g.Dostepy->size(); ++b) {
                const TDostep& db = (*g.Dostepy)[b];
                if (!da.Zapis && !db.Zapis)
                    continue;
                if (da.Tabela != db.Tabela) {
                    if (powiazaneNumery.contains({da.Tabela, db.Tabela}))
                        return false;
                    continue;
                }
                if (!da.Klucze || !db.Klucze)
                    return false;
                if (da.Wstawienie && db.Wstawienie) {
                    if (!w.WstawieniaPrzemienne || !g.Przemienne)
                        return false;
                    continue;
                }
                if (!rozne(i, a, g, b))
                    return false;
            }
        }
        return true;
    };
    const auto dolacz = [&](TGrupa& g, size_t i) {
        const TWpis& w = wpisy[i];
        g.Wpisy.push_back(i);
        std::erase_if(g.BezTypu, [&](size_t k) {
            if (k >= w.Wartosci.size() || !w.Wartosci[k])
                return false;
            g.MaTyp[k] = 1;
            g.Typy[k] = w.Typy[k];
            return true;
        });
        size_t n = odKluczy[i];
        for (size_t a = 0; a < dostepy[i].size(); ++a) {
            if (!dostepy[i][a].Klucze)
                continue;
            const size_t ile = dostepy[i][a].Pytane.size();
            for (size_t j = 0; j < ile; ++j) {
                // A group's values of a key are asked only while every member's is known.
                if (!g.Znane[a][j])
                    continue;
                const std::optional<qint64>& wartosc = wartosciKluczy[n + j];
                if (wartosc)
                    g.Wartosci[a][j].Dodaj(*wartosc);
                else
                    g.Znane[a][j] = 0;
            }
            n += ile;
        }
    };

    // The groups by what they touch, in order: a write passes every group that touches none of its tables
    // nor any tied to them, and so is held up only by those, by the groups of writes that may touch any table,
    // and by barriers; it joins the earliest open group of its form past them. Found so, not by asking each
    // group on the way: a batch holds thousands of groups, and a change row passes them all.
    const size_t tabel = size_t(numery.size());
    std::vector<std::vector<int>> powiazaneTabeli(tabel);
    for (size_t a = 0; a < tabel; ++a)
        for (size_t b = 0; b < tabel; ++b)
            if (a != b && powiazaneNumery.contains({int(a), int(b)}))
                powiazaneTabeli[a].push_back(int(b));
    std::vector<std::vector<size_t>> grupyTabeli(tabel);
    std::vector<std::vector<size_t>> zapisyTabeli(tabel);
    std::vector<size_t> dowolne;
    QHash<const TKsztalt*, std::vector<size_t>> otwarteKsztaltu;
    const auto ostatnia = [](const std::vector<size_t>& lista, size_t od) -> std::optional<size_t> {
        if (lista.empty() || lista.back() < od)
            return std::nullopt;
        return lista.back();
    };
    const auto dodajGrupe = [&](TGrupa g) {
        const size_t h = grupy.size();
        if (!g.Dostepy || g.Dostepy->empty())
            dowolne.push_back(h);
        else
            for (const TDostep& d : *g.Dostepy) {
                auto& wszystkie = grupyTabeli[size_t(d.Tabela)];
                if (wszystkie.empty() || wszystkie.back() != h)
                    wszystkie.push_back(h);
                auto& zapisy = zapisyTabeli[size_t(d.Tabela)];
                if (d.Zapis && (zapisy.empty() || zapisy.back() != h))
                    zapisy.push_back(h);
            }
        if (g.Otwarta)
            otwarteKsztaltu[g.Ksztalt].push_back(h);
        grupy.push_back(std::move(g));
    };

    for (size_t i = 0; i < wpisy.size(); ++i) {
        const TWpis& w = wpisy[i];
        if (w.Bariera) {
            TGrupa bariera;
            bariera.Wpisy.push_back(i);
            dodajGrupe(std::move(bariera));
            odcinek = grupy.size();
            continue;
        }
        if (w.Scalany && w.Ksztalt) {
            // The earliest group of its form it may join: back from the last group while the write commutes
            // with those it would pass. A record that writes one row twice puts its second write in a later
            // group, where the next records' second writes follow it.
            const size_t od = std::max(odcinek, grupy.size() > NajwiecejKrokowWstecz
                                                    ? grupy.size() - NajwiecejKrokowWstecz
                                                    : size_t(0));
            // The last group it does not commute with, none when it commutes with all from `od`.
            std::optional<size_t> wstrzymuje = ostatnia(dowolne, od);
            const auto wyzej = [&](std::optional<size_t> h) {
                if (h && (!wstrzymuje || *h > *wstrzymuje))
                    wstrzymuje = h;
            };
            if (dostepy[i].empty() && grupy.size() > od)
                wyzej(grupy.size() - 1);
            for (const TDostep& da : dostepy[i]) {
                for (int u : powiazaneTabeli[size_t(da.Tabela)])
                    wyzej(ostatnia(da.Zapis ? grupyTabeli[size_t(u)] : zapisyTabeli[size_t(u)], od));
                const auto& tejTabeli = grupyTabeli[size_t(da.Tabela)];
                for (size_t n = tejTabeli.size(); n-- > 0 && tejTabeli[n] >= od;) {
                    if (wstrzymuje && tejTabeli[n] <= *wstrzymuje)
                        break;
                    if (!przemienne(i, grupy[tejTabeli[n]])) {
                        wyzej(tejTabeli[n]);
                        break;
                    }
                }
            }
            size_t wybrana = grupy.size();
            const auto otwarte = otwarteKsztaltu.constFind(w.Ksztalt);
            if (otwarte != otwarteKsztaltu.cend()) {
                const size_t start = wstrzymuje ? *wstrzymuje : od;
                for (auto h = std::lower_bound(otwarte->cbegin(), otwarte->cend(), start); h != otwarte->cend(); ++h) {
                    const TGrupa& g = grupy[*h];
                    // Two updates of one row in one statement: the server would make only one of them.
                    if (wstrzymuje && *h == *wstrzymuje && w.Ksztalt->Rodzaj == rzAktualizacja)
                        continue;
                    // Kinds the same place for place (a NULL's and a place without a value's are none) go
                    // together whatever the values; told by one comparison of the two arrays first.
                    bool moze = true;
                    if (w.Typy.size() != g.Typy.size() || !std::equal(w.Typy.begin(), w.Typy.end(), g.Typy.begin()))
                        for (size_t k = 0; moze && k < w.Wartosci.size(); ++k)
                            moze = !w.Wartosci[k] || !g.MaTyp[k] || g.Typy[k] == w.Typy[k];
                    if (moze) {
                        wybrana = *h;
                        break;
                    }
                }
            }
            if (wybrana < grupy.size()) {
                dolacz(grupy[wybrana], i);
                continue;
            }
        }
        TGrupa g;
        g.Ksztalt = w.Ksztalt;
        g.Dostepy = &dostepy[i];
        g.Otwarta = w.Scalany && w.Ksztalt;
        g.Przemienne = w.WstawieniaPrzemienne;
        g.Typy.assign(w.Wartosci.size(), 0);
        g.MaTyp.assign(w.Wartosci.size(), 0);
        g.BezTypu.resize(w.Wartosci.size());
        std::iota(g.BezTypu.begin(), g.BezTypu.end(), size_t(0));
        for (const TDostep& d : dostepy[i]) {
            if (!d.Klucze)
                continue;
            g.Wartosci.emplace_back(d.Pytane.size());
            g.Znane.emplace_back(d.Pytane.size(), 1);
        }
        dolacz(g, i);
        dodajGrupe(std::move(g));
    }
    std::vector<std::vector<size_t>> wynik;
    wynik.reserve(grupy.size());
    for (TGrupa& g : grupy)
        wynik.push_back(std::move(g.Wpisy));
    return wynik;
}
