#include "platform/qordb/QORScalanieZapisow.h"

#include "platform/korvel/MSqlTekst.h"

#include <QHash>
#include <optional>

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

// Words that give a write another form than one row's (a subquery, several rows read, a result).
bool MaObceSlowa(const TCzytnik& c)
{
    static const QStringList obce{
        QStringLiteral("select"),  QStringLiteral("returning"), QStringLiteral("with"),
        QStringLiteral("from"),    QStringLiteral("using"),     QStringLiteral("on"),
        QStringLiteral("default"), QStringLiteral("current"),   QStringLiteral("limit"),
        QStringLiteral("order"),   QStringLiteral("only"),      QStringLiteral("values"),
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
std::optional<qint64> Liczba(const QByteArray* wartosc)
{
    if (!wartosc || wartosc->isEmpty() || wartosc->size() > 18)
        return std::nullopt;
    const qsizetype od = wartosc->at(0) == '-' ? 1 : 0;
    if (od >= wartosc->size() || (wartosc->at(od) == '0' && wartosc->size() > od + 1))
        return std::nullopt;
    for (qsizetype i = od; i < wartosc->size(); ++i)
        if (wartosc->at(i) < '0' || wartosc->at(i) > '9')
            return std::nullopt;
    return wartosc->toLongLong();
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
        if (k >= koniec || !c.Slowo(k + 1, QLatin1String("values")) || !c.Znak(k + 2, '(') ||
            !c.Znak(koniec - 1, ')'))
            return {};
        const size_t wartosci = k + 3;
        const size_t koniecWartosci = koniec - 1;
        if (!Nawiasy(c, wartosci, koniecWartosci))
            return {};
        // The values one by one; a bare parameter's column is a key. An untyped literal would be read as a
        // text in a select, where the insert alone gives it the column's type: such inserts go as they are.
        int glebokosc = 0;
        int ile = 0;
        size_t od = wartosci;
        for (size_t i = wartosci; i <= koniecWartosci; ++i) {
            if (i < koniecWartosci && (c[i].Rodzaj == TMSqlTekst::rsLiteral || c.Slowo(i, QLatin1String("null"))))
                return {};
            if (c.Znak(i, '('))
                ++glebokosc;
            else if (c.Znak(i, ')') && i < koniecWartosci)
                --glebokosc;
            if (i == koniecWartosci || (glebokosc == 0 && c.Znak(i, ','))) {
                if (i == od || ile >= ksztalt->Kolumny.size())
                    return {};
                if (i == od + 2 && c.Parametr(od))
                    ksztalt->Klucze.emplace_back(ksztalt->Kolumny[ile], c.Parametr(od) - 1);
                ++ile;
                od = i + 1;
            }
        }
        if (ile != ksztalt->Kolumny.size())
            return {};
        // Checked on what precedes the values and on the values themselves.
        TCzytnik bezWartosci(tekst);
        bezWartosci.Z.erase(bezWartosci.Z.begin() + qsizetype(k + 1), bezWartosci.Z.begin() + qsizetype(k + 2));
        if (MaObceSlowa(bezWartosci))
            return {};
        // "insert into T (a, b) " + "select " + values + unnest
        ksztalt->FKawalki.append(QString());
        ksztalt->FParametry.push_back(-1);
        for (int i = 0; i < c.Z[k + 1]; ++i)
            ksztalt->FKawalki.last() += c.Kawalki[i].Tekst;
        ksztalt->FKawalki.last() += QStringLiteral("select ");
        const auto dodaj = [&](int doKawalka) {
            for (int i = c.Z[wartosci]; i < doKawalka; ++i) {
                if (c.Kawalki[i].Rodzaj == TMSqlTekst::rsZnak && c.Kawalki[i].Tekst == QLatin1Char('$') &&
                    i + 1 < doKawalka && c.Kawalki[i + 1].Rodzaj == TMSqlTekst::rsLiczba) {
                    ksztalt->FKawalki.append(QString());
                    ksztalt->FParametry.push_back(c.Kawalki[i + 1].Tekst.toInt() - 1);
                    ++i;
                    continue;
                }
                if (ksztalt->FParametry.back() >= 0) {
                    ksztalt->FKawalki.append(QString());
                    ksztalt->FParametry.push_back(-1);
                }
                ksztalt->FKawalki.last() += c.Kawalki[i].Tekst;
            }
        };
        dodaj(c.Z[koniecWartosci]);
        ksztalt->FMiejsceTablic = int(ksztalt->FKawalki.size());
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
        const int koniecTekstu = koniec < c.Z.size() ? c.Z[koniec] : int(c.Kawalki.size());
        for (int i = 0; i < koniecTekstu; ++i) {
            if (i == c.Z[gdzie]) {
                ksztalt->FMiejsceTablic = int(ksztalt->FKawalki.size());
                ksztalt->FKawalki.append(QString());
                ksztalt->FParametry.push_back(-1);
            }
            if (c.Kawalki[i].Rodzaj == TMSqlTekst::rsZnak && c.Kawalki[i].Tekst == QLatin1Char('$') &&
                i + 1 < koniecTekstu && c.Kawalki[i + 1].Rodzaj == TMSqlTekst::rsLiczba) {
                ksztalt->FKawalki.append(QString());
                ksztalt->FParametry.push_back(c.Kawalki[i + 1].Tekst.toInt() - 1);
                ++i;
                continue;
            }
            if (ksztalt->FParametry.back() >= 0) {
                ksztalt->FKawalki.append(QString());
                ksztalt->FParametry.push_back(-1);
            }
            ksztalt->FKawalki.last() += c.Kawalki[i].Tekst;
        }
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
        wstawka = QStringLiteral(" from %1 with ordinality as trelvo_v(%2, trelvo_n) order by trelvo_n")
                      .arg(tablice, kolumny);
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
    return wynik;
}

std::vector<std::vector<size_t>> TQORScalanieZapisow::Zaplanuj(const std::vector<TWpis>& wpisy,
                                                               const TPowiazania& powiazania)
{
    using namespace QORScalanieZapisow_detail;
    // Tables by number, so that telling writes to other tables apart costs a comparison of two numbers.
    QHash<const TKsztalt*, int> tabele;
    QHash<QString, int> numery;
    for (const TWpis& w : wpisy)
        if (w.Ksztalt && !tabele.contains(w.Ksztalt)) {
            if (!numery.contains(w.Ksztalt->Tabela))
                numery.insert(w.Ksztalt->Tabela, int(numery.size()));
            tabele.insert(w.Ksztalt, numery.value(w.Ksztalt->Tabela));
        }
    QSet<std::pair<int, int>> powiazaneNumery;
    for (const auto& [a, b] : powiazania)
        if (numery.contains(a) && numery.contains(b))
            powiazaneNumery.insert({numery.value(a), numery.value(b)});

    struct TGrupa {
        const TKsztalt* Ksztalt = nullptr;
        int Tabela = -1;
        bool Otwarta = false;
        bool Przemienne = false;
        std::vector<size_t> Wpisy;
        std::vector<unsigned> Typy;
        std::vector<bool> MaTyp;
        // By the form's keys: the members' values, and whether every member's value is a whole number.
        std::vector<QSet<qint64>> Wartosci;
        std::vector<bool> Znane;
    };
    std::vector<TGrupa> grupy;
    QHash<const TKsztalt*, size_t> ostatnia;

    // Whether the write and every member of the group touch provably different rows, or are inserts that
    // may go in either order.
    const auto przemienne = [&](const TWpis& w, int tabela, const TGrupa& g) {
        if (!w.Ksztalt || !g.Ksztalt)
            return false;
        if (tabela != g.Tabela)
            return !powiazaneNumery.contains({tabela, g.Tabela});
        if (w.Ksztalt->Rodzaj == rzWstawienie && g.Ksztalt->Rodzaj == rzWstawienie)
            return w.WstawieniaPrzemienne && g.Przemienne;
        const auto ustawia = [](const TKsztalt& k, const QString& kolumna) {
            return k.Rodzaj == rzAktualizacja && k.Kolumny.contains(kolumna);
        };
        for (const auto& [kolumna, parametr] : w.Ksztalt->Klucze) {
            if (ustawia(*w.Ksztalt, kolumna) || ustawia(*g.Ksztalt, kolumna))
                continue;
            const auto wartosc = Liczba(w.Wartosci[size_t(parametr)]);
            if (!wartosc)
                continue;
            for (size_t j = 0; j < g.Ksztalt->Klucze.size(); ++j)
                if (g.Ksztalt->Klucze[j].first == kolumna && g.Znane[j] && !g.Wartosci[j].contains(*wartosc))
                    return true;
        }
        return false;
    };
    const auto dolacz = [&](TGrupa& g, size_t i) {
        const TWpis& w = wpisy[i];
        g.Wpisy.push_back(i);
        for (size_t k = 0; k < w.Wartosci.size() && k < g.Typy.size(); ++k)
            if (w.Wartosci[k] && !g.MaTyp[k]) {
                g.MaTyp[k] = true;
                g.Typy[k] = w.Typy[k];
            }
        if (!g.Ksztalt)
            return;
        for (size_t j = 0; j < g.Ksztalt->Klucze.size(); ++j) {
            const auto wartosc = Liczba(w.Wartosci[size_t(g.Ksztalt->Klucze[j].second)]);
            if (wartosc)
                g.Wartosci[j].insert(*wartosc);
            else
                g.Znane[j] = false;
        }
    };

    for (size_t i = 0; i < wpisy.size(); ++i) {
        const TWpis& w = wpisy[i];
        if (w.Bariera) {
            grupy.push_back({});
            grupy.back().Wpisy.push_back(i);
            ostatnia.clear();
            continue;
        }
        const int tabela = w.Ksztalt ? tabele.value(w.Ksztalt) : -1;
        if (w.Scalany && w.Ksztalt) {
            const auto kandydat = ostatnia.constFind(w.Ksztalt);
            if (kandydat != ostatnia.cend()) {
                TGrupa& g = grupy[*kandydat];
                bool moze = true;
                for (size_t k = 0; moze && k < w.Wartosci.size(); ++k)
                    moze = !w.Wartosci[k] || !g.MaTyp[k] || g.Typy[k] == w.Typy[k];
                // Two updates of one row in one statement: the server would make only one of them.
                if (moze && w.Ksztalt->Rodzaj == rzAktualizacja)
                    moze = przemienne(w, tabela, g);
                for (size_t h = *kandydat + 1; moze && h < grupy.size(); ++h)
                    moze = przemienne(w, tabela, grupy[h]);
                if (moze) {
                    dolacz(g, i);
                    continue;
                }
            }
        }
        TGrupa g;
        g.Ksztalt = w.Ksztalt;
        g.Tabela = tabela;
        g.Otwarta = w.Scalany && w.Ksztalt;
        g.Przemienne = w.WstawieniaPrzemienne;
        g.Typy.assign(w.Wartosci.size(), 0);
        g.MaTyp.assign(w.Wartosci.size(), false);
        if (w.Ksztalt) {
            g.Wartosci.resize(w.Ksztalt->Klucze.size());
            g.Znane.assign(w.Ksztalt->Klucze.size(), true);
        }
        dolacz(g, i);
        grupy.push_back(std::move(g));
        if (grupy.back().Otwarta)
            ostatnia.insert(w.Ksztalt, grupy.size() - 1);
    }
    std::vector<std::vector<size_t>> wynik;
    wynik.reserve(grupy.size());
    for (TGrupa& g : grupy)
        wynik.push_back(std::move(g.Wpisy));
    return wynik;
}
