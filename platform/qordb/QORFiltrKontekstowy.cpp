#include "platform/qordb/QORFiltrKontekstowy.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlTekst.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace QORFiltrKontekstowy_detail
{

const char* const Operatory[] = {"", ">", ">=", "<", "<=", "=", "<>"};

// Both sides of a text comparison pass through the same expression, so they fold alike on either engine:
// upper() folds the ASCII letters everywhere, the replacements the Polish ones, which SQLite's upper() and
// a PostgreSQL database with the C locale leave alone. A column the database holds as a number or a date
// is compared by its text (a clearing number typed "1020" finds the bank), which PostgreSQL's text
// functions take only after a cast.
QString Zloz(const QString& wyrazenie, bool rzutuj)
{
    static const QString male = QStringLiteral("ąćęłńóśźż");
    static const QString duze = QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
    QString wynik = rzutuj ? QStringLiteral("cast(") + wyrazenie + QStringLiteral(" as varchar)") : wyrazenie;
    for (int i = 0; i < male.size(); ++i)
        wynik = QStringLiteral("replace(%1, '%2', '%3')").arg(wynik, male.at(i), duze.at(i));
    return QStringLiteral("upper(") + wynik + QLatin1Char(')');
}

// A LIKE pattern that finds the text anywhere, its own "%", "_" and "\" escaped by "\".
QString Wzorzec(const QString& tekst)
{
    QString wynik;
    for (const QChar znak : tekst) {
        if (znak == u'%' || znak == u'_' || znak == u'\\')
            wynik += u'\\';
        wynik += znak;
    }
    return QLatin1Char('%') + wynik + QLatin1Char('%');
}

QString Porownanie(const QString& wyrazenie, int op, double wartosc)
{
    return wyrazenie + QLatin1Char(' ') + QLatin1String(Operatory[op]) + QLatin1Char(' ') +
           TxfTools::ToDBField(wartosc, 0, 4);
}

// Where the expression that ends a column's text before begins: after the last "and", "or", "not", "where",
// comma or opening bracket of the level the text ends on, quoted texts and names skipped, since a comparison
// written behind the text binds no further back. The text's length when it ends before an expression.
qsizetype PoczatekWyrazenia(const QString& przed)
{
    std::vector<qsizetype> granice{0};
    const qsizetype n = przed.size();
    const auto slowo = [](QChar z) { return z.isLetterOrNumber() || z == u'_' || z == u'.'; };
    for (qsizetype i = 0; i < n;) {
        const QChar z = przed.at(i);
        if (z == u'\'' || z == u'"') {
            for (++i; i < n; ++i)
                if (przed.at(i) == z) {
                    if (i + 1 < n && przed.at(i + 1) == z)
                        ++i;
                    else
                        break;
                }
            ++i;
        } else if (z == u'(' || z == u',') {
            if (z == u'(')
                granice.push_back(i + 1);
            else
                granice.back() = i + 1;
            ++i;
        } else if (z == u')') {
            if (granice.size() > 1)
                granice.pop_back();
            ++i;
        } else if (slowo(z)) {
            qsizetype k = i;
            while (k < n && slowo(przed.at(k)))
                ++k;
            const QString s = przed.mid(i, k - i).toLower();
            if (s == u"case")
                granice.push_back(k);
            else if (s == u"end" && granice.size() > 1)
                granice.pop_back();
            else if (s == u"and" || s == u"or" || s == u"not" || s == u"where")
                granice.back() = k;
            i = k;
        } else {
            ++i;
        }
    }
    qsizetype poczatek = granice.back();
    while (poczatek < n && przed.at(poczatek).isSpace())
        ++poczatek;
    return poczatek;
}

// The expressions the outermost select list names with "as", by the lower-case name: a where clause
// cannot name such a column, so a filter compares the expression behind it.
QHash<QString, QString> AliasyWyboru(const QString& sql)
{
    using K = TMSqlTekst;
    const QList<K::TKawalek> k = K::Podziel(sql);
    const auto slowo = [&](qsizetype i, const char* s) {
        return i >= 0 && i < k.size() && k[i].Rodzaj == K::rsSlowo &&
               k[i].Tekst.compare(QLatin1String(s), Qt::CaseInsensitive) == 0;
    };
    const auto znak = [&](qsizetype i, char z) {
        return k[i].Rodzaj == K::rsZnak && k[i].Tekst == QLatin1Char(z);
    };
    QHash<QString, QString> aliasy;
    qsizetype i = 0;
    for (int glebokosc = 0; i < k.size() && !(glebokosc == 0 && slowo(i, "select")); ++i)
        glebokosc += znak(i, '(') ? 1 : znak(i, ')') ? -1 : 0;
    if (i == k.size())
        return aliasy;
    std::vector<qsizetype> pozycja;
    bool pierwsza = true;
    const auto zamknij = [&] {
        pierwsza = false;
        // The item's pieces that count: no blanks or comments.
        std::vector<qsizetype> z;
        for (const qsizetype p : pozycja)
            if (k[p].Rodzaj != K::rsOdstep && k[p].Rodzaj != K::rsKomentarz)
                z.push_back(p);
        pozycja.clear();
        if (z.size() < 3 || k[z.back()].Rodzaj != K::rsSlowo || !slowo(z[z.size() - 2], "as"))
            return;
        QString wyrazenie;
        for (qsizetype p = z.front(); p < z[z.size() - 2]; ++p)
            wyrazenie += k[p].Tekst;
        aliasy.insert(k[z.back()].Tekst.toLower(), wyrazenie.trimmed());
    };
    int glebokosc = 0;
    for (++i; i < k.size(); ++i) {
        if (znak(i, '('))
            ++glebokosc;
        else if (znak(i, ')') && --glebokosc < 0)
            break;
        if (glebokosc == 0 && slowo(i, "from"))
            break;
        if (glebokosc == 0 && znak(i, ',')) {
            zamknij();
            continue;
        }
        // What stands before the first item is no part of it.
        const bool poczatek = pierwsza && std::none_of(pozycja.begin(), pozycja.end(), [&](qsizetype p) {
            return k[p].Rodzaj != K::rsOdstep && k[p].Rodzaj != K::rsKomentarz;
        });
        if (poczatek && (slowo(i, "distinct") || slowo(i, "all") || slowo(i, "top") ||
                         k[i].Rodzaj == K::rsLiczba || k[i].Rodzaj == K::rsOdstep))
            continue;
        pozycja.push_back(i);
    }
    zamknij();
    return aliasy;
}

// The column's own expression when it is the column's name, bare or after a table's: the name may be an
// alias of the select list.
bool CzySamaNazwa(const QString& wyrazenie, const QString& nazwa)
{
    const QString w = wyrazenie.trimmed();
    if (w.compare(nazwa, Qt::CaseInsensitive) == 0)
        return true;
    if (!w.endsWith(QLatin1Char('.') + nazwa, Qt::CaseInsensitive))
        return false;
    const QStringView tabela = QStringView(w).left(w.size() - nazwa.size() - 1);
    return !tabela.isEmpty() &&
           std::all_of(tabela.begin(), tabela.end(), [](QChar z) { return z.isLetterOrNumber() || z == u'_'; });
}

} // namespace QORFiltrKontekstowy_detail

TQORFiltrKontekstowy* TQORFiltrKontekstowy::KolejnyFiltr(const TLista& lista, int indeks)
{
    return indeks >= 0 && indeks < IleFiltrow(lista) ? lista[size_t(indeks)].get() : nullptr;
}

void TQORFiltrKontekstowy::UsunFiltr(TLista& lista, int indeks)
{
    if (indeks >= 0 && indeks < IleFiltrow(lista))
        lista.erase(lista.begin() + indeks);
}

TQORFiltrKontekstowy& TQORFiltrKontekstowy::DodajFiltr(TLista& lista, const TQORPolaFiltrowane& tekstowe,
                                                       const TQORPolaFiltrowane& liczbowe,
                                                       const TQORFiltrKontekstowy& zrodlo)
{
    auto filtr = std::make_unique<TQORFiltrKontekstowy>(zrodlo.Rodzaj);
    filtr->SkopiujDaneZ(tekstowe, liczbowe, &zrodlo);
    lista.push_back(std::move(filtr));
    return *lista.back();
}

void TQORFiltrKontekstowy::SkopiujDaneZ(const TQORPolaFiltrowane& tekstowe, const TQORPolaFiltrowane& liczbowe,
                                        const TQORFiltrKontekstowy* zrodlo)
{
    PolaTekstowe.Kopiuj(tekstowe);
    PolaLiczbowe.Kopiuj(liczbowe);
    if (zrodlo == nullptr) {
        FiltrowanieTekstu = {};
        FiltrowanieLiczb = {};
        return;
    }
    Rodzaj = zrodlo->Rodzaj;
    PolaTekstowe.KopiujWybrane(zrodlo->PolaTekstowe);
    PolaLiczbowe.KopiujWybrane(zrodlo->PolaLiczbowe);
    FiltrowanieTekstu = zrodlo->FiltrowanieTekstu;
    FiltrowanieLiczb = zrodlo->FiltrowanieLiczb;
}

bool TQORFiltrKontekstowy::CzyJestCos() const
{
    if (Rodzaj == 0)
        return !FiltrowanieTekstu.GetSekwencja().isEmpty();
    return TQORFiltrowanieLiczb::CzyOperator(FiltrowanieLiczb.Operator1) ||
           TQORFiltrowanieLiczb::CzyOperator(FiltrowanieLiczb.Operator2);
}

QString TQORFiltrKontekstowy::SkrotUstawien() const
{
    using namespace QORFiltrKontekstowy_detail;
    if (Rodzaj == 0)
        return FiltrowanieTekstu.GetSekwencja();
    const TQORFiltrowanieLiczb& l = FiltrowanieLiczb;
    QStringList czesci;
    if (TQORFiltrowanieLiczb::CzyOperator(l.Operator1))
        czesci << QLatin1String(Operatory[l.Operator1]) + QLatin1Char(' ') + TxfTools::ToString(l.Wartosc1, 0, 4);
    if (TQORFiltrowanieLiczb::CzyOperator(l.Operator2))
        czesci << QLatin1String(Operatory[l.Operator2]) + QLatin1Char(' ') + TxfTools::ToString(l.Wartosc2, 0, 4);
    return czesci.join(l.Lub ? QStringLiteral(" lub ") : QStringLiteral(" i "));
}

bool TQORFiltrKontekstowy::CzySpelnia(const QVariant& wartosc) const
{
    if (TMField::CzyNull(wartosc))
        return false;
    if (Rodzaj == 0)
        return TMField::NaTekst(wartosc).contains(FiltrowanieTekstu.GetSekwencja(), Qt::CaseInsensitive);
    return FiltrowanieLiczb.Spelnia(TMField::NaZmiennoprzecinkowa(wartosc));
}

bool TQORFiltrKontekstowy::CzySpelniajaWszystkie(const TLista& lista, const TWartoscKolumny& wartosc)
{
    for (const auto& filtr : lista) {
        if (!filtr->CzyJestCos())
            continue;
        bool kolumna = false;
        bool spelnia = false;
        const TQORPolaFiltrowane& wybrane = filtr->Rodzaj == 0 ? filtr->PolaTekstowe : filtr->PolaLiczbowe;
        for (const QString& nazwa : wybrane.SpiszWybrane())
            if (const std::optional<QVariant> w = wartosc(filtr->Rodzaj, nazwa)) {
                kolumna = true;
                if (filtr->CzySpelnia(*w)) {
                    spelnia = true;
                    break;
                }
            }
        if (kolumna && !spelnia)
            return false;
    }
    return true;
}

QString TQORFiltrKontekstowy::Warunek(const TQORPolaFiltrowane& tekstowe, const TQORPolaFiltrowane& liczbowe,
                                      const TWarunekPola& warunekPola) const
{
    using namespace QORFiltrKontekstowy_detail;
    if (!CzyJestCos())
        return QString();
    const bool tekst = Rodzaj == 0;
    const TQORPolaFiltrowane& wlasne = tekst ? PolaTekstowe : PolaLiczbowe;
    const TQORPolaFiltrowane& listy = tekst ? tekstowe : liczbowe;
    QStringList warunki;
    for (const QString& nazwa : wlasne.SpiszWybrane()) {
        const int indeks = listy.Znajdz(nazwa);
        if (indeks < 0)
            continue;
        QString przed;
        QString po;
        if (warunekPola)
            warunekPola(przed, po, listy.GetNazwa(indeks));
        // A text before that ends in an expression names what is compared in place of the column.
        const qsizetype poczatek = PoczatekWyrazenia(przed);
        QString wyrazenie = przed.mid(poczatek).trimmed();
        przed.truncate(poczatek);
        if (wyrazenie.isEmpty())
            wyrazenie = listy.GetWyrazenie(indeks);
        QString warunek;
        if (tekst) {
            warunek = Zloz(wyrazenie, true) + QStringLiteral(" like ") +
                      Zloz(TxTools::ToDBField(Wzorzec(FiltrowanieTekstu.GetSekwencja())), false) +
                      QStringLiteral(" escape '\\'");
        } else {
            const TQORFiltrowanieLiczb& l = FiltrowanieLiczb;
            QStringList porownania;
            if (TQORFiltrowanieLiczb::CzyOperator(l.Operator1))
                porownania << Porownanie(wyrazenie, l.Operator1, l.Wartosc1);
            if (TQORFiltrowanieLiczb::CzyOperator(l.Operator2))
                porownania << Porownanie(wyrazenie, l.Operator2, l.Wartosc2);
            warunek = QLatin1Char('(') + porownania.join(l.Lub ? QStringLiteral(" or ") : QStringLiteral(" and ")) +
                      QLatin1Char(')');
        }
        warunki << przed + warunek + po;
    }
    if (warunki.isEmpty())
        return QString();
    return QLatin1Char('(') + warunki.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

void TQORFiltrKontekstowy::DodajWarunkiSQL(const TLista& lista, QString& sql, bool nowyWhere,
                                           const TQORPolaFiltrowane& tekstowe, const TQORPolaFiltrowane& liczbowe,
                                           const TWarunekPola& warunekPola)
{
    using namespace QORFiltrKontekstowy_detail;
    // A column that the list's own surroundings leave as its name and that the select list defines with
    // "as" is compared by the expression behind the name.
    const QHash<QString, QString> aliasy = AliasyWyboru(sql);
    const TWarunekPola obramowanie = [&](QString& przed, QString& po, const QString& pole) {
        if (warunekPola)
            warunekPola(przed, po, pole);
        const auto alias = aliasy.constFind(pole.trimmed().toLower());
        if (!przed.isEmpty() || !po.isEmpty() || alias == aliasy.constEnd())
            return;
        for (const TQORPolaFiltrowane* pola : {&tekstowe, &liczbowe})
            if (const int indeks = pola->Znajdz(pole); indeks >= 0) {
                if (CzySamaNazwa(pola->GetWyrazenie(indeks), pole))
                    przed = QLatin1Char('(') + *alias + QLatin1Char(')');
                return;
            }
    };
    bool pierwszy = nowyWhere;
    for (const auto& filtr : lista) {
        const QString warunek = filtr->Warunek(tekstowe, liczbowe, obramowanie);
        if (warunek.isEmpty())
            continue;
        if (!sql.isEmpty() && !sql.endsWith(QLatin1Char('\n')))
            sql += QStringLiteral("\r\n");
        sql += (pierwszy ? QStringLiteral("where ") : QStringLiteral("and ")) + warunek + QStringLiteral("\r\n");
        pierwszy = false;
    }
}
