#include "platform/korvel/MSqlBuforOdczytow.h"

#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MSqlWierszeSilnika.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>
#include <charconv>
#include <utility>

namespace MSqlBuforOdczytow_detail
{

// Answers kept at most in one transaction: a run holding one transaction over a whole file must not keep
// every look-up of it.
constexpr qsizetype NajwiecejWpisow = 20000;
// A reader that stopped before the last row has the rest read for the buffer only while it is this short.
constexpr int NajwiecejDoczytanych = 16;
// The plans of one write text under other parameter names, the rules one plan is asked of: a few in any
// run, but texts and rules made anew must not pile up.
constexpr qsizetype NajwiecejOdmian = 16;
// The words of texts whose kept answers were asked after (one per text a run reads).
constexpr qsizetype NajwiecejOdmianSlow = 1024;

bool ZnakSlowa(QChar z)
{
    return z.isLetterOrNumber() || z == u'_';
}

// Names compared without regard to case: those of other lengths, most of a write's many, at a glance.
bool TaSamaNazwa(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// Words that make a read's answer change without a write of the connection: clocks, sequences, chance, and
// the server functions that read tables of their own.
const QSet<QString>& Zmienne()
{
    static const QSet<QString> slowa{
        QStringLiteral("getdate"),           QStringLiteral("now"),
        QStringLiteral("current_timestamp"), QStringLiteral("current_date"),
        QStringLiteral("current_time"),      QStringLiteral("localtimestamp"),
        QStringLiteral("localtime"),         QStringLiteral("statement_timestamp"),
        QStringLiteral("clock_timestamp"),   QStringLiteral("transaction_timestamp"),
        QStringLiteral("timeofday"),         QStringLiteral("random"),
        QStringLiteral("nextval"),           QStringLiteral("currval"),
        QStringLiteral("lastval"),           QStringLiteral("setval"),
        QStringLiteral("fakturykororyg"),    QStringLiteral("pg_stat_activity"),
        QStringLiteral("changes"),           QStringLiteral("last_insert_rowid"),
        QStringLiteral("total_changes"),     QStringLiteral("txid_current"),
    };
    return slowa;
}

// The table a write's text names right after its first words ("update T", "delete from T"); empty when it
// is not plain.
QString TabelaZapisu(const QString& tekst, int ktoreSlowo)
{
    int slowo = 0;
    qsizetype i = 0;
    const qsizetype n = std::min<qsizetype>(tekst.size(), 400);
    while (i < n) {
        while (i < n && tekst[i].isSpace())
            ++i;
        const qsizetype poczatek = i;
        while (i < n && (ZnakSlowa(tekst[i]) || tekst[i] == u'.'))
            ++i;
        if (i == poczatek)
            return {};
        if (slowo++ == ktoreSlowo) {
            const QString nazwa = tekst.mid(poczatek, i - poczatek).toLower();
            return nazwa.section(u'.', -1);
        }
    }
    return {};
}

// Rows kept, handed out again.
class TOdtwarzajacy : public TMSqlKursor
{
public:
    explicit TOdtwarzajacy(std::shared_ptr<const TMSqlBuforOdczytow::TWpis> wpis) : FWpis(std::move(wpis)) {}
    int GetLiczbaKolumn() const override { return int(FWpis->Nazwy.size()); }
    QString GetNazwaKolumny(int k) const override { return FWpis->Nazwy.value(k); }
    TMFieldType GetTypKolumny(int k) const override { return FWpis->Typy.value(k); }
    const QStringList* GetNazwyKolumn() const override { return &FWpis->Nazwy; }
    bool Nastepny(QVariantList& wiersz) override
    {
        if (FNastepny >= FWpis->IleWierszy())
            return false;
        FWpis->Wiersz(FNastepny++, wiersz);
        return true;
    }
    bool NastepneKomorki(std::span<const int> kolumny, QVariantList& komorki) override
    {
        if (FNastepny >= FWpis->IleWierszy())
            return false;
        komorki.resize(qsizetype(kolumny.size()));
        for (size_t i = 0; i < kolumny.size(); ++i)
            komorki[qsizetype(i)] = FWpis->Komorka(FNastepny, kolumny[i]);
        ++FNastepny;
        return true;
    }

private:
    std::shared_ptr<const TMSqlBuforOdczytow::TWpis> FWpis;
    qsizetype FNastepny = 0;
};

// The engine's rows as they are read, kept once the last has been.
class TZapisujacy : public TMSqlKursor
{
public:
    TZapisujacy(TMSqlBuforOdczytow& bufor, std::unique_ptr<TMSqlKursor> kursor, TKluczOdczytu klucz,
                std::shared_ptr<const TMSqlBuforOdczytow::TSlowa> slowa,
                std::shared_ptr<const TMSqlBuforOdczytow::TRegula> regula,
                TMSqlBuforOdczytow::TWartoscKlucza wartoscKlucza)
        : FBufor(bufor), FKursor(std::move(kursor)), FKlucz(std::move(klucz)), FWpis(bufor.NowyWpis())
    {
        FWpis->Od = bufor.Znacznik();
        FWpis->Slowa = std::move(slowa);
        FWpis->Regula = std::move(regula);
        FWpis->WartoscKlucza = std::move(wartoscKlucza);
        const int kolumny = FKursor->GetLiczbaKolumn();
        FWpis->Nazwy.reserve(kolumny);
        for (int k = 0; k < kolumny; ++k) {
            FWpis->Nazwy.append(FKursor->GetNazwaKolumny(k));
            FWpis->Typy.append(FKursor->GetTypKolumny(k));
            if (FWpis->Regula && FWpis->Nazwy.last().compare(FWpis->Regula->Id, Qt::CaseInsensitive) == 0)
                FKolumnaId = k;
        }
        // An answer under a rule is known by the ids of its rows: without them it cannot be kept. One by the
        // id itself is judged by its value alone, its rows' ids never asked.
        if (FWpis->Regula && FWpis->Regula->Klucz == FWpis->Regula->Id)
            FKolumnaId = -1;
        else if (FWpis->Regula && FKolumnaId < 0)
            FWpis.reset();
    }
    ~TZapisujacy() override
    {
        if (FKoniec || !FWpis)
            return;
        // A reader of the first row leaves a short rest, which the engine has at hand.
        try {
            Zacznij();
            if (FWpis->Surowe) {
                if (FWpis->IleSurowych - FNastepny <= NajwiecejDoczytanych)
                    FBufor.Zachowaj(FKlucz, std::move(FWpis));
                return;
            }
            QVariantList wiersz;
            for (int i = 0; i <= NajwiecejDoczytanych; ++i)
                if (!Nastepny(wiersz))
                    return;
        } catch (...) {
        }
    }
    int GetLiczbaKolumn() const override { return FKursor->GetLiczbaKolumn(); }
    QString GetNazwaKolumny(int k) const override { return FKursor->GetNazwaKolumny(k); }
    TMFieldType GetTypKolumny(int k) const override { return FKursor->GetTypKolumny(k); }
    const QStringList* GetNazwyKolumn() const override { return FKursor->GetNazwyKolumn(); }
    const QList<TMFieldType>* GetTypyKolumn() const override { return FKursor->GetTypyKolumn(); }
    bool GetWierszWRodzajach() const override { return FKursor->GetWierszWRodzajach(); }
    bool Nastepny(QVariantList& wiersz) override
    {
        if (FKoniec)
            return false;
        if (FWpis) {
            Zacznij();
            if (FWpis->Surowe) {
                if (FNastepny < FWpis->IleSurowych) {
                    FWpis->Wiersz(FNastepny++, wiersz);
                    return true;
                }
                FKoniec = true;
                FBufor.Zachowaj(FKlucz, std::move(FWpis));
                return false;
            }
        }
        // A row kept is read into a row of its own, one the buffer let go of, and the reader's row shares
        // it: read into the reader's row, which shares the last row kept, it was copied first.
        QVariantList wlasny;
        if (FWpis)
            wlasny = FBufor.WolnyWiersz();
        if (FKursor->Nastepny(FWpis ? wlasny : wiersz)) {
            if (FWpis) {
                wiersz = wlasny;
                FWpis->Wiersze.append(std::move(wlasny));
                if (FKolumnaId >= 0)
                    FWpis->Idy.append(FKolumnaId < wiersz.size()
                                          ? TMSqlBuforOdczytow::Calkowita(wiersz.at(FKolumnaId))
                                          : 0);
            }
            return true;
        }
        FKoniec = true;
        if (FWpis)
            FBufor.Zachowaj(FKlucz, std::move(FWpis));
        return false;
    }

private:
    // The engine's answer kept as it gave it, where it keeps one: the rows are made when the reader reads
    // them, from the answer the buffer keeps, not copied into it as they go.
    void Zacznij()
    {
        if (std::exchange(FZaczety, true))
            return;
        int od = 0;
        auto surowe = FKursor->WezWiersze(od);
        if (!surowe)
            return;
        FWpis->IleSurowych = surowe->GetLiczbaWierszy() - od;
        FWpis->NumeryOd = od;
        FWpis->Surowe = std::move(surowe);
        if (FKolumnaId >= 0) {
            FWpis->Idy.reserve(FWpis->IleSurowych);
            for (qsizetype i = 0; i < FWpis->IleSurowych; ++i)
                FWpis->Idy.append(FWpis->Calkowita(i, FKolumnaId));
        }
    }

    TMSqlBuforOdczytow& FBufor;
    std::unique_ptr<TMSqlKursor> FKursor;
    TKluczOdczytu FKlucz;
    std::shared_ptr<TMSqlBuforOdczytow::TWpis> FWpis;
    int FKolumnaId = -1;
    bool FKoniec = false;
    bool FZaczety = false;
    qsizetype FNastepny = 0;
};

// Whether an insert is a plain "values" one, putting in rows of the values it binds: one reading other rows
// ("select"), or changing them on a conflict, may touch any.
bool WstawiaWartosci(const QString& slowo, const QString& tekst)
{
    return slowo == QLatin1String("insert") && tekst.contains(QLatin1String("values"), Qt::CaseInsensitive) &&
           !tekst.contains(QLatin1String("select"), Qt::CaseInsensitive) &&
           !tekst.contains(QLatin1String("conflict"), Qt::CaseInsensitive);
}

// Whether a read gives no row where its table has none of those its condition asks for: no function in its
// columns (an aggregate gives a row of nothing), no "having".
bool BezWierszyBezDanych(const QString& tekst)
{
    QString t = tekst.toLower().simplified();
    if (t.startsWith(QLatin1String("/*")))
        t = t.mid(t.indexOf(QLatin1String("*/")) + 2).trimmed();
    const qsizetype od = t.indexOf(QLatin1String(" from "));
    return t.startsWith(QLatin1String("select ")) && od > 0 && !t.left(od).contains(u'(') &&
           !t.contains(QLatin1String(" having "));
}

// A value bound as an integer, which an integer column equals only when it is the same number.
std::optional<qint64> LiczbaCalkowita(const QVariant* v)
{
    if (!v)
        return std::nullopt;
    // Read in place, its type told by its interface without a call into the library: an insert's every
    // value goes through here, and most are no integer at all. A null of an integer type is none.
    const QVariant::Private& d = v->data_ptr();
    if (d.is_null)
        return std::nullopt;
    const QtPrivate::QMetaTypeInterface* typ = d.typeInterface();
    if (typ == QMetaType::fromType<int>().iface())
        return d.get<int>();
    if (typ == QMetaType::fromType<qlonglong>().iface())
        return d.get<qlonglong>();
    if (typ == QMetaType::fromType<uint>().iface())
        return d.get<uint>();
    if (typ == QMetaType::fromType<short>().iface())
        return d.get<short>();
    if (typ == QMetaType::fromType<ushort>().iface())
        return d.get<ushort>();
    return std::nullopt;
}

// The value as an id, or -1.
qint64 IdWartosci(const QVariant* v)
{
    // Every write asks this of a value for each column of the ids taken ahead: an integer is read in place.
    if (const std::optional<qint64> liczba = LiczbaCalkowita(v))
        return *liczba;
    bool liczba = false;
    const qint64 id = v && !v->isNull() ? v->toLongLong(&liczba) : -1;
    return liczba ? id : -1;
}

// Where the first " where " of a write's lower-case text stands, or -1: a later one may be a subquery's.
qsizetype PoczatekWarunku(const QString& t)
{
    return t.indexOf(QLatin1String(" where "));
}

// A word character as the statement patterns took one: ASCII letters, digits and the underscore.
bool ZnakWyrazu(QChar z)
{
    const char16_t c = z.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// Whether `slowo` stands at `i` of `t` as a whole word: no word character right before or after it.
bool SlowoNa(QStringView t, qsizetype i, QStringView slowo)
{
    const qsizetype koniec = i + slowo.size();
    return t.sliced(i).startsWith(slowo) && (i == 0 || !ZnakWyrazu(t[i - 1])) &&
           (koniec == t.size() || !ZnakWyrazu(t[koniec]));
}

// Whether " slowo " (each space any white space) stands in `t` with its first space at `od` or later.
bool MiedzySpacjami(QStringView t, QStringView slowo, qsizetype od = 0)
{
    for (qsizetype i = t.indexOf(slowo, od + 1); i > 0; i = t.indexOf(slowo, i + 1))
        if (t[i - 1].isSpace() && i + slowo.size() < t.size() && t[i + slowo.size()].isSpace())
            return true;
    return false;
}

// Whether `t` names `id`, bare or behind a qualifier ("T.id"), equal to exactly `znacznik` somewhere.
bool RownyZnacznikowi(QStringView t, QStringView id, QStringView znacznik)
{
    for (qsizetype p = t.indexOf(id); p >= 0; p = t.indexOf(id, p + 1)) {
        // Before the name: the start, or a character of no name; or a qualifier's dot after a whole word.
        if (p > 0 && (ZnakWyrazu(t[p - 1]) || t[p - 1] == u'.')) {
            if (t[p - 1] != u'.' || p < 2 || !ZnakWyrazu(t[p - 2]))
                continue;
            qsizetype q = p - 2;
            while (q > 0 && ZnakWyrazu(t[q - 1]))
                --q;
            if (q > 0 && t[q - 1] == u'.')
                continue;
        }
        qsizetype i = p + id.size();
        while (i < t.size() && t[i].isSpace())
            ++i;
        if (i == t.size() || t[i] != u'=')
            continue;
        ++i;
        qsizetype spacje = i;
        while (spacje < t.size() && t[spacje].isSpace())
            ++spacje;
        // Fewer spaces too: a marker of its own may begin with one.
        for (qsizetype j = spacje; j >= i; --j) {
            const qsizetype koniec = j + znacznik.size();
            if (t.sliced(j).startsWith(znacznik) && (koniec == t.size() || !ZnakWyrazu(t[koniec])))
                return true;
        }
    }
    return false;
}

// Whether a write's condition picks rows by their id alone (a conjunction naming `id = marker`): then it
// touches no other row. Scanned by hand: a pattern built for each column and marker costs its compiling
// on every statement text a run writes.
bool WarunekPoId(const QString& tekst, const QString& id, const QString& znacznik)
{
    // Statements are written over several lines: "\r\nwhere" is a clause as " where " is.
    const QString t = tekst.toLower().simplified();
    const qsizetype gdzie = PoczatekWarunku(t);
    if (gdzie < 0)
        return false;
    // The condition names the column and the marker as they are written, or it is no such conjunct: the
    // scan below is made for the few that do (a write of a hundred columns is asked of each marker).
    const QStringView warunek = QStringView(t).sliced(gdzie + 7);
    if (!warunek.contains(id) || !warunek.contains(znacznik))
        return false;
    // Another table joined in (update's "from", delete's "using") may be the one the id names, and a
    // subquery may pick other rows by it.
    const QStringView przed = QStringView(t).first(gdzie);
    qsizetype start = 0;
    while (start < przed.size() && przed[start].isSpace())
        ++start;
    if (SlowoNa(przed, start, u"update") && MiedzySpacjami(przed, u"from", start + 6))
        return false;
    if (MiedzySpacjami(przed, u"using"))
        return false;
    // Another conjunct, an inequality too ("Znaczenie <> 10"), only narrows the rows of the id; so does one
    // that calls functions (a card's columns compared trimmed), which is why what parentheses hold is
    // blanked out before the conjuncts are looked at. A subquery may pick other rows by the id.
    if (warunek.contains(u"select"))
        return false;
    QString naWierzchu = warunek.toString();
    int glebokosc = 0;
    for (QChar& z : naWierzchu) {
        if (z == u')' && --glebokosc < 0)
            return false;
        const bool w = glebokosc > 0;
        if (z == u'(')
            ++glebokosc;
        if (w && glebokosc > 0)
            z = u' ';
    }
    if (glebokosc != 0)
        return false;
    for (const QStringView slowo : {QStringView(u"or"), QStringView(u"not")})
        for (qsizetype i = naWierzchu.indexOf(slowo); i >= 0; i = naWierzchu.indexOf(slowo, i + 1))
            if (SlowoNa(naWierzchu, i, slowo))
                return false;
    return RownyZnacznikowi(naWierzchu, id, znacznik);
}

// What an update sets of the key column: nothing (0), exactly the named marker (1), or something else (2).
int UstawiaKlucz(const QString& tekst, const QString& klucz, const QString& znacznik)
{
    const QString t = tekst.toLower().simplified();
    const qsizetype set = t.indexOf(QLatin1String(" set "));
    const qsizetype gdzie = PoczatekWarunku(t);
    if (set < 0)
        return 2;
    const QString ustawienia = t.mid(set + 5, gdzie > set ? gdzie - set - 5 : -1);
    const QRegularExpression kolumna(
        QStringLiteral("(^|[^\\w.])%1\\s*=").arg(QRegularExpression::escape(klucz)));
    if (!ustawienia.contains(kolumna))
        return 0;
    if (znacznik.isEmpty())
        return 2;
    const QRegularExpression naZnacznik(
        QStringLiteral("(^|[^\\w.])%1\\s*=\\s*%2\\s*(,|$)")
            .arg(QRegularExpression::escape(klucz), QRegularExpression::escape(znacznik)));
    return ustawienia.count(kolumna) == 1 && ustawienia.contains(naZnacznik) ? 1 : 2;
}

// The columns an update's text sets ("update T set A = .., B = .. where .."), or none when it cannot be told.
QStringList KolumnyUstawiane(const QString& tekst)
{
    const QString t = tekst.toLower().simplified();
    const qsizetype set = t.indexOf(QLatin1String(" set "));
    if (set < 0)
        return {};
    const qsizetype gdzie = PoczatekWarunku(t);
    const QString ustawienia = t.mid(set + 5, gdzie > set ? gdzie - set - 5 : -1);
    static const QRegularExpression kolumna(QStringLiteral("^\\s*(\\w+\\.)?(\\w+)\\s*="));
    QStringList kolumny;
    int glebokosc = 0;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i <= ustawienia.size(); ++i) {
        const QChar z = i < ustawienia.size() ? ustawienia[i] : QChar(u',');
        if (z == u'(')
            ++glebokosc;
        else if (z == u')')
            --glebokosc;
        else if (z == u'\'')
            return {};
        else if (z == u',' && glebokosc == 0) {
            const auto dopasowanie = kolumna.match(ustawienia.mid(poczatek, i - poczatek));
            if (!dopasowanie.hasMatch())
                return {};
            kolumny.append(dopasowanie.captured(2));
            poczatek = i + 1;
        }
    }
    return glebokosc == 0 ? kolumny : QStringList();
}

// The items of a list between parentheses or up to a word at depth 0, split at the commas at depth 0; none
// when a text in quotes makes it unclear.
QStringList CzlonyListy(QStringView tekst)
{
    QStringList czlony;
    int glebokosc = 0;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i <= tekst.size(); ++i) {
        const QChar z = i < tekst.size() ? tekst[i] : QChar(u',');
        if (z == u'\'') {
            // A text in quotes ('' a quote in it) is one value, whatever it holds.
            for (++i;; ++i) {
                if (i >= tekst.size() || tekst[i] == u'\\')
                    return {};
                if (tekst[i] != u'\'')
                    continue;
                if (i + 1 >= tekst.size() || tekst[i + 1] != u'\'')
                    break;
                ++i;
            }
            continue;
        }
        if (z == u'(')
            ++glebokosc;
        else if (z == u')' && --glebokosc < 0)
            return {};
        else if (z == u',' && glebokosc == 0) {
            czlony.append(tekst.mid(poczatek, i - poczatek).trimmed().toString());
            poczatek = i + 1;
        }
    }
    return glebokosc == 0 ? czlony : QStringList();
}

// The columns (lower case) of an insert that each of its rows gets a parameter's value in, by the number of
// that parameter: "insert into T (A, B) values (:A, 0)" or "insert into T (A, B) select :A, X from ...",
// whatever the parameters are called. Empty when the text is not that plain.
QHash<QString, int> KolumnyZParametrow(const QString& tekst, const QStringList& nazwy,
                                      const std::function<QString(int)>& znacznik)
{
    const QString t = tekst.toLower().simplified();
    if (t.count(QLatin1String("select")) > 1 || t.contains(QLatin1String(" union ")) ||
        t.contains(QLatin1String("conflict")))
        return {};
    const qsizetype otwarcie = t.indexOf(u'(');
    const qsizetype zamkniecie = t.indexOf(u')', otwarcie + 1);
    if (otwarcie < 0 || zamkniecie < 0)
        return {};
    const QStringList kolumny = CzlonyListy(QStringView(t).mid(otwarcie + 1, zamkniecie - otwarcie - 1));
    QString reszta = t.mid(zamkniecie + 1).trimmed();
    QStringList wartosci;
    if (reszta.startsWith(QLatin1String("values"))) {
        reszta = reszta.mid(6).trimmed();
        if (!reszta.startsWith(u'(') || !reszta.endsWith(u')'))
            return {};
        wartosci = CzlonyListy(QStringView(reszta).mid(1, reszta.size() - 2));
    } else if (reszta.startsWith(QLatin1String("select "))) {
        const qsizetype od = reszta.indexOf(QLatin1String(" from "));
        wartosci = CzlonyListy(QStringView(reszta).mid(7, od < 0 ? -1 : od - 7));
    }
    QHash<QString, int> wynik;
    if (kolumny.isEmpty() || kolumny.size() != wartosci.size())
        return wynik;
    for (qsizetype k = 0; k < kolumny.size(); ++k)
        for (int i = 0; i < nazwy.size(); ++i)
            if (wartosci[k] == znacznik(i + 1)) {
                wynik.insert(kolumny[k].section(u'.', -1).remove(u'"'), i);
                break;
            }
    return wynik;
}

// The row a read of one table by equalities alone gives of a row whose every column it names is known,
// matching them all: its columns, plain integer ones, in the order it reads them. False when not so known.
bool WierszZnany(const TMSqlBuforOdczytow::TRownosci& rownosci, const TMSqlBuforOdczytow::TZnanyWiersz& znany,
                 const TMSqlWartosciBufora& wartosci, const QList<TMFieldType>& typy, QVariantList& wiersz)
{
    for (const TMSqlBuforOdczytow::TRownosc& rownosc : rownosci.Kolumny) {
        const auto w = znany.Wartosc(rownosc.Kolumna);
        const auto v = rownosc.Nr < int(wartosci.size()) ? LiczbaCalkowita(wartosci[rownosc.Nr]) : std::nullopt;
        if (!w || !v || *v != *w)
            return false;
    }
    // The columns read, told once for the text.
    if (!rownosci.Czytane)
        return false;
    const QStringList& kolumny = *rownosci.Czytane;
    if (kolumny.size() != typy.size())
        return false;
    wiersz.clear();
    for (qsizetype k = 0; k < kolumny.size(); ++k) {
        const auto w = znany.Wartosc(kolumny[k]);
        if (!w || typy[k] != ftInteger)
            return false;
        // Both engines give an integer column's value as a long long.
        wiersz.append(qlonglong(*w));
    }
    return true;
}

} // namespace MSqlBuforOdczytow_detail

using namespace MSqlBuforOdczytow_detail;

std::shared_ptr<const TMSqlBuforOdczytow::TSlowa> TMSqlBuforOdczytow::SlowaTekstu(const QString& tekst)
{
    auto slowa = std::make_shared<TSlowa>();
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    while (i < n) {
        while (i < n && !ZnakSlowa(tekst[i]))
            ++i;
        const qsizetype poczatek = i;
        while (i < n && ZnakSlowa(tekst[i]))
            ++i;
        if (i > poczatek && !tekst[poczatek].isDigit())
            slowa->insert(tekst.mid(poczatek, i - poczatek).toLower());
    }
    // A read that may take every column (a "*" other than count's, a natural join) is marked by a word no
    // name can be: an update is judged by the columns it sets only where the read names all it takes.
    QString bezLiczenia = tekst;
    bezLiczenia.remove(QLatin1String("(*)"));
    if (bezLiczenia.contains(u'*') || slowa->contains(QStringLiteral("natural")))
        slowa->insert(QStringLiteral("*"));
    return slowa;
}

bool TMSqlBuforOdczytow::CzyDoZachowania(const TSlowa& slowa)
{
    // A read that locks its rows ("for update", "for share") is run for the lock, which an answer from
    // memory would not take.
    if (slowa.contains(QStringLiteral("for")) &&
        (slowa.contains(QStringLiteral("update")) || slowa.contains(QStringLiteral("share"))))
        return false;
    for (const QString& s : Zmienne())
        if (slowa.contains(s))
            return false;
    return true;
}

template <typename Nazywa>
bool TMSqlBuforOdczytow::PrzestarzalyWg(quint64 od, const TSlowa& slowa, const TRegula* regula,
                                        const Nazywa& nazywa) const
{
    if (od < FOdWyczyszczenia)
        return true;
    // Its rule judges every write to its one table.
    if (regula && regula->TylkoTabele)
        return false;
    // No write since: no table of it is written.
    if (FOstatniZapis < od)
        return false;
    for (qsizetype i = 0; i < FZapisy.size(); ++i) {
        const auto& [tabela, zapis] = FZapisy[i];
        if (zapis >= od && nazywa(0, i, tabela) && !(regula && regula->Tabele.contains(tabela)))
            return true;
    }
    // An update changes only the columns it sets: a read naming none of them gives what it gave.
    std::optional<bool> wszystkie;
    for (qsizetype i = 0; i < FZapisyKolumn.size(); ++i) {
        const TZapisyTabeli& zapisy = FZapisyKolumn[i];
        if (zapisy.Ostatni < od || !nazywa(1, i, zapisy.Tabela) ||
            (regula && regula->Tabele.contains(zapisy.Tabela)))
            continue;
        if (!wszystkie)
            wszystkie = slowa.contains(QStringLiteral("*"));
        for (const auto& [kolumna, zapis] : zapisy.Kolumny)
            if (zapis >= od && (*wszystkie || slowa.contains(kolumna)))
                return true;
    }
    return false;
}

bool TMSqlBuforOdczytow::Przestarzaly(quint64 od, const TSlowa& slowa, const TRegula* regula) const
{
    return PrzestarzalyWg(od, slowa, regula,
                          [&](int, qsizetype, const QString& tabela) { return slowa.contains(tabela); });
}

bool TMSqlBuforOdczytow::Przestarzaly(quint64 od, const std::shared_ptr<const TSlowa>& slowa,
                                      const std::shared_ptr<const TRegula>& regula) const
{
    // A kept answer is asked after each write, and many share their words (a text's) and rule: what those
    // say of each table written is looked up once, not at every ask.
    const TRegula* r = regula.get();
    if (od < FOdWyczyszczenia || (r && r->TylkoTabele) || FOstatniZapis < od)
        return PrzestarzalyWg(od, *slowa, r, [](int, qsizetype, const QString&) { return false; });
    const std::pair<const TSlowa*, const TRegula*> czyje{slowa.get(), r};
    auto tabele = FTabeleSlow.find(czyje);
    if (tabele == FTabeleSlow.end()) {
        if (FTabeleSlow.size() >= NajwiecejOdmianSlow)
            FTabeleSlow.clear();
        tabele = FTabeleSlow.insert(czyje, {slowa, regula, {}, {}});
    }
    TTabeleSlow& znane = *tabele;
    // A table of the rule is the rule's to judge: told here with the words, so that no rule is passed on.
    const auto nazywa = [&](const QString& tabela) {
        return slowa->contains(tabela) && !(r && r->Tabele.contains(tabela));
    };
    return PrzestarzalyWg(od, *slowa, nullptr, [&](int lista, qsizetype i, const QString& tabela) {
        if (i >= 64)
            return nazywa(tabela);
        const quint64 bit = quint64(1) << i;
        if (!(znane.Zapytane[lista] & bit)) {
            znane.Zapytane[lista] |= bit;
            if (nazywa(tabela))
                znane.Nazywa[lista] |= bit;
        }
        return (znane.Nazywa[lista] & bit) != 0;
    });
}

TMSqlBuforOdczytow::TWartoscKlucza TMSqlBuforOdczytow::WartoscKlucza(const QVariant* v)
{
    // Without its type: a write may bind as a text or a wider number what the look-up bound otherwise.
    // A whole number is the number its text writes, read in place: nearly every write of a batch names an id.
    if (const QtPrivate::QMetaTypeInterface* typ = v ? v->data_ptr().typeInterface() : nullptr;
        typ && !v->data_ptr().is_null &&
        (typ == QMetaType::fromType<qlonglong>().iface() || typ == QMetaType::fromType<int>().iface()))
        return {true, Calkowita(*v), {}};
    if (!v || v->isNull())
        return {false, 0, QStringLiteral("\x1e")};
    QString tekst = TMSqlPolaczenie::TekstParametru(*v);
    if (const std::optional<qint64> liczba = CalkowitaTekstu(tekst))
        return {true, *liczba, {}};
    return {false, 0, std::move(tekst)};
}

std::optional<qint64> TMSqlBuforOdczytow::CalkowitaTekstu(const QString& tekst)
{
    // As to_chars writes a number: a minus for one below zero, then digits with no leading zero but the
    // zero's own. Told by its characters first: most texts asked (codes) fail at the first.
    const qsizetype minus = !tekst.isEmpty() && tekst[0] == u'-' ? 1 : 0;
    const qsizetype cyfr = tekst.size() - minus;
    if (cyfr < 1 || cyfr > 19 || (tekst[minus] == u'0' && (cyfr > 1 || minus)))
        return std::nullopt;
    char znaki[20];
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        if (i >= minus && (c < u'0' || c > u'9'))
            return std::nullopt;
        znaki[i] = char(c);
    }
    // What is written so parses whole unless it lies outside the range.
    qint64 liczba = 0;
    if (std::from_chars(znaki, znaki + tekst.size(), liczba).ec != std::errc())
        return std::nullopt;
    return liczba;
}

std::optional<TMSqlBuforOdczytow::TRownosci>
TMSqlBuforOdczytow::RownosciZTekstu(const QString& tekst, const QStringList& nazwy,
                                    const std::function<QString(int)>& znacznik)
{
    QString t = tekst.toLower().simplified();
    if (t.startsWith(QLatin1String("/*"))) {
        const qsizetype koniec = t.indexOf(QLatin1String("*/"));
        if (koniec < 0)
            return std::nullopt;
        t = t.mid(koniec + 2).trimmed();
    }
    if (!t.startsWith(QLatin1String("select ")) || t.count(QLatin1String("select")) != 1 ||
        t.contains(QLatin1String(" join ")) || t.contains(QLatin1String(" union ")))
        return std::nullopt;
    const qsizetype od = t.indexOf(QLatin1String(" from "));
    const qsizetype gdzie = t.indexOf(QLatin1String(" where "));
    if (od < 0 || gdzie < od)
        return std::nullopt;
    const QStringList zrodla = t.mid(od + 6, gdzie - od - 6).split(u' ', Qt::SkipEmptyParts);
    // A quoted name may hold a space or a dot; the writes are placed on names without quotes.
    if (zrodla.isEmpty() || zrodla.size() > 2 || zrodla.join(u' ').contains(u',') ||
        zrodla.join(u' ').contains(u'"'))
        return std::nullopt;
    QString warunek = t.mid(gdzie + 7);
    for (const char* dalej : {" order by ", " group by ", " limit ", " for update"}) {
        const qsizetype k = warunek.indexOf(QLatin1String(dalej));
        if (k >= 0)
            warunek.truncate(k);
    }
    static const QRegularExpression zlozony(QStringLiteral("\\b(or|not|in|exists|between|like)\\b|\\("));
    if (warunek.contains(zlozony))
        return std::nullopt;
    TRownosci wynik;
    wynik.Tabela = zrodla.first().section(u'.', -1);
    wynik.Tekst = t;
    // What a row known from its insert is read by (WierszZnany): the columns between "select" and "from",
    // each a plain name.
    if (const QStringList czytane = CzlonyListy(QStringView(t).mid(7, od - 7)); !czytane.isEmpty()) {
        static const QRegularExpression nazwa(QStringLiteral("^(\\w+\\.)?\\w+$"));
        QStringList nazwyCzytanych;
        for (const QString& kolumna : czytane) {
            if (!kolumna.contains(nazwa)) {
                nazwyCzytanych.clear();
                break;
            }
            nazwyCzytanych.append(kolumna.section(u'.', -1));
        }
        if (!nazwyCzytanych.isEmpty())
            wynik.Czytane = std::move(nazwyCzytanych);
    }
    const QStringList czlony = warunek.split(QLatin1String(" and "));
    for (QString czlon : czlony) {
        czlon = czlon.trimmed();
        const qsizetype rowna = czlon.indexOf(u'=');
        if (rowna <= 0 || czlon.indexOf(u'=', rowna + 1) >= 0 || czlon[rowna - 1] == u'<' ||
            czlon[rowna - 1] == u'>' || czlon[rowna - 1] == u'!')
            continue;
        const QString kolumna = czlon.left(rowna).trimmed().section(u'.', -1);
        const QString prawa = czlon.mid(rowna + 1).trimmed();
        for (int i = 0; i < nazwy.size(); ++i)
            if (prawa == znacznik(i + 1)) {
                wynik.Kolumny.append({kolumna, i, nazwy[i].compare(kolumna, Qt::CaseInsensitive) == 0,
                                      wynik.Tabela + QChar(0x1f) + kolumna});
                break;
            }
    }
    static const QRegularExpression inneKlauzule(QStringLiteral("\\b(group|limit|offset|having|fetch)\\b"));
    wynik.TylkoRownosci = wynik.Kolumny.size() == czlony.size() && !t.mid(gdzie).contains(inneKlauzule);
    return wynik;
}

std::shared_ptr<const TMSqlBuforOdczytow::TRegula>
TMSqlBuforOdczytow::RegulaZTekstu(const QString& tekst, const QStringList& nazwy,
                                  const std::function<QString(int)>& znacznik)
{
    // A read of one table, without a subquery, a join or a union, whose condition is a conjunction with a
    // column equal to the parameter of its name: its answer depends on that table's rows of that value
    // alone.
    // The writes give their values by the parameters' names: the column must be named as its parameter.
    const std::optional<TRownosci> rownosci = RownosciZTekstu(tekst, nazwy, znacznik);
    if (!rownosci)
        return nullptr;
    for (const TRownosc& rownosc : rownosci->Kolumny)
        if (rownosc.TaSamaNazwa) {
            auto regula = std::make_shared<TRegula>();
            regula->Klucz = rownosc.Kolumna;
            regula->Id = regula->Klucz;
            regula->Tabele.insert(rownosci->Tabela);
            regula->Kolumny = KolumnyTekstu(rownosci->Tekst);
            regula->TylkoTabele = true;
            return regula;
        }
    return nullptr;
}

std::shared_ptr<const TMSqlBuforOdczytow::TSlowa> TMSqlBuforOdczytow::KolumnyTekstu(const QString& tekst)
{
    // A count(*) reads no column; any other "*" (or a natural join) may read them all.
    QString t = tekst.toLower();
    t.remove(QLatin1String("(*)"));
    if (t.contains(u'*'))
        return nullptr;
    auto slowa = SlowaTekstu(t);
    return slowa->contains(QStringLiteral("natural")) ? nullptr : slowa;
}

QString TMSqlBuforOdczytow::TekstWartosci(const QVariant* v)
{
    if (!v || v->isNull())
        return QStringLiteral("\x1e");
    // Every look-up's key is built of these, mostly of whole numbers: each in one go.
    const int typ = v->metaType().id();
    if (typ == QMetaType::LongLong || typ == QMetaType::Int) {
        char tekst[48];
        char* koniec = std::to_chars(tekst, tekst + 16, typ).ptr;
        *koniec++ = ':';
        koniec = std::to_chars(koniec, tekst + sizeof tekst, Calkowita(*v)).ptr;
        return QString::fromLatin1(tekst, koniec - tekst);
    }
    char typTekst[16];
    char* koniec = std::to_chars(typTekst, typTekst + sizeof typTekst - 1, typ).ptr;
    *koniec++ = ':';
    return QLatin1StringView(typTekst, koniec - typTekst) % TMSqlPolaczenie::TekstParametru(*v);
}

std::shared_ptr<const TMSqlBuforOdczytow::TWpis> TMSqlBuforOdczytow::Znajdz(const TKluczOdczytu& klucz)
{
    auto wpis = FWpisy.constFind(klucz);
    if (wpis == FWpisy.cend())
        return nullptr;
    if (!Przestarzaly((*wpis)->Od, (*wpis)->Slowa, (*wpis)->Regula))
        return *wpis;
    FWpisy.erase(wpis);
    return nullptr;
}

void TMSqlBuforOdczytow::Zachowaj(const TKluczOdczytu& klucz, std::shared_ptr<TWpis> wpis)
{
    // A write while its rows were read may have changed those read after it.
    // An answer under a rule read while any write went is not known to be whole.
    if (Przestarzaly(wpis->Od, wpis->Slowa, wpis->Regula) ||
        (wpis->Regula && wpis->Od <= FOstatniZapis && !CalyPoZapisach(*wpis)))
        return;
    // FRegulowych counts the keys in FRegulowe's lists, those gone since too, which go when the lists are
    // looked through. The marks an answer leaves in FWgKlucza and FWgId go when a write comes to them:
    // those are bounded too.
    if (FRegulowych >= std::max(FPrzegladRegulowych, NajwiecejWpisow))
        PrzejrzyjRegulowe();
    if (FWpisy.size() >= NajwiecejWpisow || FBezWiersza.size() >= NajwiecejWpisow ||
        FRegulowych >= NajwiecejWpisow || FWgId.size() >= NajwiecejWpisow ||
        FWgKlucza.size() >= NajwiecejWpisow)
        Wyczysc();
    if (wpis->Regula) {
        auto regulowe = FRegulowe.find(wpis->Regula.get());
        if (regulowe == FRegulowe.end()) {
            // A rule is placed by its tables once, when its first answer is kept: FRegulowe and FReguly go
            // together, at a clearing only.
            regulowe = FRegulowe.insert(wpis->Regula.get(), {});
            FUmieszczone.insert(wpis->Regula.get(), FZnacznik);
            for (const QString& tabela : wpis->Regula->Tabele) {
                QList<std::shared_ptr<const TRegula>>& reguly = FReguly[tabela];
                if (!reguly.contains(wpis->Regula)) {
                    reguly.append(wpis->Regula);
                    ++FWersjaRegul;
                }
            }
        }
        // Put down as it comes, without hashing the key: a key there whose answer went, or went under
        // another rule, is passed over where the list is gone through.
        regulowe->append(klucz);
        ++FRegulowych;
        // Once each: an answer read again over its own is marked as it was.
        const TRegula* regula = wpis->Regula.get();
        FWgKlucza.Dodaj({regula, wpis->WartoscKlucza}, klucz);
        for (qint64 id : std::as_const(wpis->Idy))
            FWgId.Dodaj({regula, id}, klucz);
    }
    FWpisy.insert(klucz, std::move(wpis));
}

void TMSqlBuforOdczytow::NotujUsuniecia()
{
    if (FUsunieciaOd == std::numeric_limits<quint64>::max())
        FUsunieciaOd = FZnacznik;
}

void TMSqlBuforOdczytow::ZapomnijUsuniecia()
{
    FUsunieciaOd = std::numeric_limits<quint64>::max();
    FUsunieteWgKlucza.clear();
    FUsunieteWgId.clear();
}

bool TMSqlBuforOdczytow::CalyPoZapisach(const TWpis& wpis) const
{
    const TRegula* regula = wpis.Regula.get();
    // Writes came before the noting began, or before the rule was placed, which judged nothing of it.
    const auto umieszczona = FUmieszczone.constFind(regula);
    if (wpis.Od < FUsunieciaOd || umieszczona == FUmieszczone.cend() || *umieszczona > wpis.Od)
        return false;
    // A write dropped every answer of the rule since.
    if (const auto wszystkie = FUsunieteReguly.constFind(regula);
        wszystkie != FUsunieteReguly.cend() && *wszystkie >= wpis.Od)
        return false;
    if (const auto wgKlucza = FUsunieteWgKlucza.constFind({regula, wpis.WartoscKlucza});
        wgKlucza != FUsunieteWgKlucza.cend() && *wgKlucza >= wpis.Od)
        return false;
    for (const qint64 id : wpis.Idy)
        if (const auto wgId = FUsunieteWgId.constFind({regula, id}); wgId != FUsunieteWgId.cend() && *wgId >= wpis.Od)
            return false;
    return true;
}

void TMSqlBuforOdczytow::Rezerwuj(qsizetype ile, bool regulowe)
{
    // No more than a clearing lets the buffer hold.
    ile = std::min(ile, NajwiecejWpisow - FWpisy.size());
    if (ile <= 0)
        return;
    FWpisy.reserve(FWpisy.size() + ile);
    if (regulowe)
        FWgKlucza.Rezerwuj(ile);
}

std::unique_ptr<TMSqlKursor> TMSqlBuforOdczytow::Zapisujacy(std::unique_ptr<TMSqlKursor> kursor,
                                                            TKluczOdczytu klucz,
                                                            std::shared_ptr<const TSlowa> slowa,
                                                            std::shared_ptr<const TRegula> regula,
                                                            TWartoscKlucza wartoscKlucza)
{
    return std::make_unique<TZapisujacy>(*this, std::move(kursor), std::move(klucz), std::move(slowa),
                                         std::move(regula), std::move(wartoscKlucza));
}

std::unique_ptr<TMSqlKursor> TMSqlBuforOdczytow::Odtwarzajacy(std::shared_ptr<const TWpis> wpis)
{
    return std::make_unique<TOdtwarzajacy>(std::move(wpis));
}

void TMSqlBuforOdczytow::PoZapisie(const TPlanZapisu& plan)
{
    // Found by name once a clearing: a run writes the same few tables record after record.
    if (plan.ZapisyOd != FOdWyczyszczenia) {
        plan.ZapisyOd = FOdWyczyszczenia;
        plan.GdzieZapisow = -1;
        plan.GdzieKolumn.clear();
    }
    const QString& tabela = plan.Tabela;
    FOstatniZapis = FZnacznik;
    if (plan.Ustawiane) {
        if (plan.GdzieZapisow < 0) {
            auto gdzieTabeli = FGdzieZapisyKolumn.constFind(tabela);
            if (gdzieTabeli == FGdzieZapisyKolumn.cend()) {
                gdzieTabeli = FGdzieZapisyKolumn.insert(tabela, FZapisyKolumn.size());
                FZapisyKolumn.append({tabela, 0, {}, {}});
            }
            plan.GdzieZapisow = *gdzieTabeli;
        }
        TZapisyTabeli& zapisy = FZapisyKolumn[plan.GdzieZapisow];
        zapisy.Ostatni = FZnacznik;
        if (plan.GdzieKolumn.size() != plan.UstawianeKolejno.size()) {
            plan.GdzieKolumn.clear();
            for (const QString& kolumna : plan.UstawianeKolejno) {
                auto jest = zapisy.GdzieKolumny.constFind(kolumna);
                if (jest == zapisy.GdzieKolumny.cend()) {
                    jest = zapisy.GdzieKolumny.insert(kolumna, zapisy.Kolumny.size());
                    zapisy.Kolumny.append({kolumna, FZnacznik});
                }
                plan.GdzieKolumn.append(*jest);
            }
        }
        for (const qsizetype gdzie : std::as_const(plan.GdzieKolumn))
            zapisy.Kolumny[gdzie].second = FZnacznik;
        ++FZnacznik;
        return;
    }
    if (plan.GdzieZapisow < 0) {
        auto jest = FGdzieZapisy.constFind(tabela);
        if (jest == FGdzieZapisy.cend()) {
            jest = FGdzieZapisy.insert(tabela, FZapisy.size());
            FZapisy.append({tabela, FZnacznik});
        }
        plan.GdzieZapisow = *jest;
    }
    FZapisy[plan.GdzieZapisow].second = FZnacznik;
    ++FZnacznik;
}

void TMSqlBuforOdczytow::PoPoleceniu(const QString& slowo, const QString& tabelaWstawiania,
                                     const QString& tekst, const QStringList& nazwy,
                                     const TMSqlWartosciBufora& wartosci,
                                     const std::function<QString(int)>& znacznik, qint64 idWstawionego,
                                     const QString& kolumnaIdWstawionego)
{
    if (slowo == QLatin1String("savepoint") || slowo == QLatin1String("release"))
        return;
    const TPlanZapisu& plan = Plan(slowo, tabelaWstawiania, tekst, nazwy, znacznik);
    if (plan.Tabela.isEmpty()) {
        Wyczysc();
        return;
    }
    PoZapisie(plan);
    // Only an insert asks which column its id was taken ahead for.
    const QString& kolumnaId = plan.Wstawienie ? plan.KolumnaIdWstawionego(kolumnaIdWstawionego) : QString();
    if (!FRegulowe.isEmpty())
        PoZapisieRegul(plan, tekst, wartosci, znacznik, idWstawionego, kolumnaId);
    if (!FNoweId.isEmpty() || idWstawionego >= 0)
        PoZapisieNowych(plan, tekst, wartosci, znacznik, idWstawionego, kolumnaId);
}

const TMSqlBuforOdczytow::TPlanZapisu& TMSqlBuforOdczytow::Plan(const QString& slowo,
                                                                const QString& tabelaWstawiania,
                                                                const QString& tekst, const QStringList& nazwy,
                                                                const std::function<QString(int)>& znacznik)
{
    const auto tenSam = [&](const TPlanZapisu& plan) {
        return plan.Slowo == slowo && plan.TabelaWstawiania == tabelaWstawiania && plan.Nazwy == nazwy;
    };
    // A text written again is found by where its data lies before its whole text is hashed: the plan there
    // holds its text, so no other text's data can lie there while it does, and its data is this text.
    std::shared_ptr<const TPlanZapisu>& ostatni =
        FOstatniePlany[(quintptr(tekst.constData()) >> 4) % FOstatniePlany.size()];
    if (ostatni && ostatni->Tekst.constData() == tekst.constData() && ostatni->Tekst.size() == tekst.size() &&
        tenSam(*ostatni))
        return *ostatni;
    auto znane = FPlany.find(tekst);
    if (znane != FPlany.end()) {
        for (const auto& plan : std::as_const(*znane))
            if (tenSam(*plan)) {
                ostatni = plan;
                return *plan;
            }
        if (znane->size() >= NajwiecejOdmian)
            znane->clear();
    } else {
        // Texts built with their values in them must not grow this for ever. The numbers of the tables and
        // columns go with the plans that hold them, and so does what is placed by them.
        if (FPlany.size() >= NajwiecejWpisow) {
            FPlany.clear();
            FOstatniePlany.fill(nullptr);
            FNumeryGdzie.clear();
            ZapomnijNoweId();
        }
        znane = FPlany.insert(tekst, {});
    }
    auto plan = std::make_shared<TPlanZapisu>();
    plan->Tekst = tekst;
    plan->Slowo = slowo;
    plan->TabelaWstawiania = tabelaWstawiania;
    plan->Nazwy = nazwy;
    plan->Tabela = TabelaPolecenia(slowo, tabelaWstawiania, tekst);
    plan->Wstawienie = slowo == QLatin1String("insert");
    plan->Aktualizacja = slowo == QLatin1String("update");
    plan->Usuniecie = slowo == QLatin1String("delete");
    plan->WstawiaWartosci = WstawiaWartosci(slowo, tekst);
    if (plan->Aktualizacja) {
        const QStringList kolumny = KolumnyUstawiane(tekst);
        if (!kolumny.isEmpty()) {
            plan->Ustawiane = std::make_shared<const TSlowa>(kolumny.cbegin(), kolumny.cend());
            // Each column once, as the set has them.
            plan->UstawianeKolejno = QStringList(plan->Ustawiane->cbegin(), plan->Ustawiane->cend());
        }
    }
    if (plan->Wstawienie) {
        plan->Wstawiane = KolumnyZParametrow(tekst, nazwy, znacznik);
        auto miejsca = std::make_shared<QHash<QString, int>>();
        for (auto w = plan->Wstawiane.cbegin(); w != plan->Wstawiane.cend(); ++w) {
            miejsca->insert(w.key(), int(plan->WstawianeKolejno.size()));
            plan->WstawianeKolejno.append({w.key(), w.value()});
        }
        plan->MiejscaWstawianych = std::move(miejsca);
    }
    znane->append(plan);
    ostatni = plan;
    return *plan;
}

const QString& TMSqlBuforOdczytow::TPlanZapisu::KolumnaIdWstawionego(const QString& podana) const
{
    if (podana != PodanaKolumnaId || podana.isNull() != PodanaKolumnaId.isNull()) {
        PodanaKolumnaId = podana;
        KolumnaId = podana.toLower();
    }
    return KolumnaId;
}

TMSqlBuforOdczytow::TPlanZapisu::TKolumna& TMSqlBuforOdczytow::TPlanZapisu::Kolumna(const QString& kolumna) const
{
    std::shared_ptr<TKolumna>& opis = Kolumny[kolumna];
    if (!opis) {
        opis = std::make_shared<TKolumna>();
        for (int i = 0; i < Nazwy.size() && opis->NrNazwy < 0; ++i)
            if (TaSamaNazwa(Nazwy[i], kolumna))
                opis->NrNazwy = i;
        opis->NrWstawiany = Wstawiane.value(kolumna, -1);
        opis->Gdzie = Tabela + QChar(0x1f) + kolumna;
    }
    return *opis;
}

const TMSqlBuforOdczytow::TPlanZapisu::TWgReguly&
TMSqlBuforOdczytow::TPlanZapisu::WgReguly(const std::shared_ptr<const TRegula>& regula) const
{
    auto znana = WgRegul.constFind(regula.get());
    if (znana != WgRegul.cend())
        return *znana;
    // A connection's rules are made anew when its list of them changes: those gone must not pile up here.
    if (WgRegul.size() >= NajwiecejOdmian)
        WgRegul.clear();
    TWgReguly wg;
    wg.Regula = regula;
    wg.Klucz = &Kolumna(regula->Klucz);
    wg.Id = &Kolumna(regula->Id);
    // An update of columns the look-up does not read, whichever rows it picks, changes none of its
    // answers: a stamp of the contractor keeps what was read of its roles.
    wg.Czyta = !regula->Kolumny;
    for (const QString& kolumna : UstawianeKolejno)
        wg.Czyta = wg.Czyta || regula->Kolumny->contains(kolumna) || kolumna == regula->Klucz ||
                   kolumna == regula->Id;
    return *WgRegul.insert(regula.get(), std::move(wg));
}

int TMSqlBuforOdczytow::Rozstrzygnij(TPlanZapisu::TKolumna& kolumna, const QString& nazwa, const QString& tekst,
                                     const std::function<QString(int)>& znacznik, bool warunek)
{
    int& wynik = warunek ? kolumna.PoId : kolumna.Klucz;
    if (wynik < 0) {
        const QString z = kolumna.NrNazwy >= 0 ? znacznik(kolumna.NrNazwy + 1) : QString();
        wynik = warunek ? (WarunekPoId(tekst, nazwa, z) ? 1 : 0) : UstawiaKlucz(tekst, nazwa, z);
    }
    return wynik;
}

const TMSqlBuforOdczytow::TNoweId* TMSqlBuforOdczytow::NoweId(const QString& kolumna) const
{
    for (const TNoweId& ids : FNoweId)
        if (ids.Kolumna == kolumna)
            return &ids;
    return nullptr;
}

int TMSqlBuforOdczytow::NumerGdzie(const QString& gdzie)
{
    auto nr = FNumeryGdzie.constFind(gdzie);
    if (nr == FNumeryGdzie.cend())
        nr = FNumeryGdzie.insert(gdzie, int(FNumeryGdzie.size()));
    return *nr;
}

void TMSqlBuforOdczytow::ZapomnijNoweId()
{
    FNoweId.clear();
    ++FWersjaNowychId;
    FDowolneOd.clear();
    FZapisaneNowe.clear();
}

void TMSqlBuforOdczytow::PoZapisieNowych(const TPlanZapisu& plan, const QString& tekst,
                                         const TMSqlWartosciBufora& wartosci,
                                         const std::function<QString(int)>& znacznik, qint64 idWstawionego,
                                         const QString& kolumnaIdWstawionego)
{
    // A sequence hands each id out once, and no other session sees one before this transaction commits: the
    // rows naming an id taken ahead in it are the ones this connection writes. So each write is placed by
    // the id columns: the rows of one id it writes, or rows of any. A column as plain as "id" may name rows
    // of many tables, and is left alone.
    const quint64 znak = FOstatniZapis;
    if (FZapisaneNowe.size() >= NajwiecejWpisow)
        ZapomnijNoweId();
    const bool wstawienie = plan.Wstawienie;
    const QString& kolumnaNowego = kolumnaIdWstawionego;
    if (wstawienie && idWstawionego >= 0 && kolumnaNowego.size() > 2) {
        auto ids = std::find_if(FNoweId.begin(), FNoweId.end(),
                                [&](const TNoweId& n) { return n.Kolumna == kolumnaNowego; });
        if (ids == FNoweId.end())
            ids = FNoweId.insert(FNoweId.end(), TNoweId{kolumnaNowego, {}});
        ids->Idy.insert(idWstawionego, znak);
    }
    if (plan.WgNowychIdOd != FWersjaNowychId) {
        plan.WgNowychId.clear();
        plan.WgNowychIdOd = FWersjaNowychId;
    }
    const auto wartoscNr = [&](int nr) { return nr >= 0 && nr < int(wartosci.size()) ? wartosci[nr] : nullptr; };
    for (qsizetype n = 0; n < FNoweId.size(); ++n) {
        const TNoweId& noweId = std::as_const(FNoweId)[n];
        const QString& kolumna = noweId.Kolumna;
        if (n == plan.WgNowychId.size()) {
            TPlanZapisu::TKolumna& opis = plan.Kolumna(kolumna);
            if (opis.NrGdzie < 0)
                opis.NrGdzie = NumerGdzie(opis.Gdzie);
            plan.WgNowychId.append(&opis);
        }
        TPlanZapisu::TKolumna& opis = *plan.WgNowychId[n];
        qint64 id = -1;
        if (wstawienie && idWstawionego >= 0 && kolumna == kolumnaNowego) {
            id = idWstawionego;
        } else {
            // Each row an insert puts in has the value its text gives the column, "select" form or not.
            const bool wKolumnie = opis.NrWstawiany >= 0;
            const qint64 wartosc = IdWartosci(wartoscNr(wKolumnie ? opis.NrWstawiany : opis.NrNazwy));
            if (wartosc >= 0 && wstawienie)
                id = plan.WstawiaWartosci || wKolumnie ? wartosc : -1;
            else if (wartosc >= 0 && Rozstrzygnij(opis, kolumna, tekst, znacznik, true) != 0 &&
                     (plan.Usuniecie || Rozstrzygnij(opis, kolumna, tekst, znacznik, false) == 0))
                // Rows of that id alone, which keep it.
                id = wartosc;
        }
        if (id < 0) {
            if (size_t(opis.NrGdzie) >= FDowolneOd.size())
                FDowolneOd.resize(size_t(opis.NrGdzie) + 1, 0);
            FDowolneOd[size_t(opis.NrGdzie)] = znak;
            continue;
        }
        // What is known of the rows of the id: each insert's row with the integers its text gives it; a
        // delete only takes rows away; any other write may change what they hold.
        const std::pair<int, qint64> klucz{opis.NrGdzie, id};
        auto zapisane = FZapisaneNowe.find(klucz);
        const bool pierwszy = zapisane == FZapisaneNowe.end();
        if (pierwszy)
            zapisane = FZapisaneNowe.insert(klucz, {});
        // Only reads by an id taken ahead ask what is known; a long list is not worth keeping.
        if (!noweId.Idy.contains(id) || (!pierwszy && !zapisane->Znane))
            continue;
        zapisane->Znane = true;
        TZnaneWiersze& znane = zapisane->Wiersze;
        const auto zapomnij = [&] {
            zapisane->Znane = false;
            znane = {};
        };
        if (znane.Wiersze.size() >= NajwiecejDoczytanych) {
            zapomnij();
            continue;
        }
        if (wstawienie) {
            TZnanyWiersz wiersz;
            wiersz.Miejsca = plan.MiejscaWstawianych;
            wiersz.Wartosci.reserve(plan.WstawianeKolejno.size());
            for (const auto& [wstawiana, nr] : plan.WstawianeKolejno)
                wiersz.Wartosci.append(LiczbaCalkowita(wartoscNr(nr)));
            wiersz.KolumnaId = kolumna;
            wiersz.Id = id;
            znane.Wiersze.append(std::move(wiersz));
            // A "select" puts in as many rows as it finds, a "values" list of one row (as told) one.
            znane.Wszystkie = znane.Wszystkie &&
                              ((plan.WstawiaWartosci && !plan.Wstawiane.isEmpty()) || kolumna == kolumnaNowego);
        } else if (plan.Usuniecie) {
            znane.Wszystkie = false;
        } else if (plan.Ustawiane) {
            // An update of the id's rows that keeps them the id's: what it sets is not known any more.
            for (TZnanyWiersz& wiersz : znane.Wiersze)
                for (const QString& ustawiana : plan.UstawianeKolejno)
                    wiersz.Zapomnij(ustawiana);
        } else {
            zapomnij();
        }
    }
}

void TMSqlBuforOdczytow::ZnanyKsztalt(const QString& tekst, const TMSqlKursor& kursor)
{
    if (FKsztalty.contains(tekst))
        return;
    QStringList nazwy;
    QList<TMFieldType> typy;
    for (int k = 0; k < kursor.GetLiczbaKolumn(); ++k) {
        nazwy.append(kursor.GetNazwaKolumny(k));
        typy.append(kursor.GetTypKolumny(k));
    }
    ZnanyKsztalt(tekst, nazwy, typy);
}

void TMSqlBuforOdczytow::ZnanyKsztalt(const QString& tekst, const QStringList& nazwy,
                                      const QList<TMFieldType>& typy)
{
    if (FKsztalty.contains(tekst))
        return;
    if (FKsztalty.size() >= NajwiecejWpisow)
        FKsztalty.clear();
    FKsztalty.insert(tekst, TKsztalt{nazwy, typy});
}

std::shared_ptr<TMSqlBuforOdczytow::TWpis> TMSqlBuforOdczytow::WpisZnanegoKsztaltu(const QString& tekst) const
{
    const auto ksztalt = FKsztalty.constFind(tekst);
    if (ksztalt == FKsztalty.cend())
        return nullptr;
    auto wpis = std::make_shared<TWpis>();
    wpis->Nazwy = ksztalt->Nazwy;
    wpis->Typy = ksztalt->Typy;
    return wpis;
}

std::unique_ptr<TMSqlKursor> TMSqlBuforOdczytow::BezWierszyNowego(const QString& tekst,
                                                                  const QStringList& nazwy,
                                                                  const TMSqlWartosciBufora& wartosci,
                                                                  const std::function<QString(int)>& znacznik)
{
    if (FNoweId.isEmpty())
        return nullptr;
    const auto ksztalt = FKsztalty.constFind(tekst);
    if (ksztalt == FKsztalty.cend())
        return nullptr;
    auto rownosci = FRownosciTekstow.find(tekst);
    if (rownosci == FRownosciTekstow.end()) {
        if (FRownosciTekstow.size() >= NajwiecejWpisow)
            FRownosciTekstow.clear();
        rownosci = FRownosciTekstow.insert(
            tekst, BezWierszyBezDanych(tekst) ? RownosciZTekstu(tekst, nazwy, znacznik) : std::nullopt);
    }
    if (!*rownosci)
        return nullptr;
    // The read's own terms say which rows it asks for, whatever its parameters are called.
    for (const TRownosc& rownosc : (*rownosci)->Kolumny) {
        const QString& kolumna = rownosc.Kolumna;
        const TNoweId* ids = NoweId(kolumna);
        if (!ids)
            continue;
        const qint64 id = rownosc.Nr < int(wartosci.size()) ? IdWartosci(wartosci[rownosc.Nr]) : -1;
        const auto od = ids->Idy.constFind(id);
        if (od == ids->Idy.cend())
            continue;
        // A table and column no write has placed rows by has no number yet.
        const int nrGdzie = FNumeryGdzie.value(rownosc.Gdzie, -1);
        if (DowolneOd(nrGdzie) >= *od)
            continue;
        // Rows of the id written since are no answer where each holds in a column another number than the
        // read asks for.
        const auto sprzeczny = [&](const TZnanyWiersz& wiersz) {
            for (const TRownosc& inna : (*rownosci)->Kolumny) {
                const auto w = wiersz.Wartosc(inna.Kolumna);
                const auto v = inna.Nr < int(wartosci.size()) ? LiczbaCalkowita(wartosci[inna.Nr]) : std::nullopt;
                if (w && v && *v != *w)
                    return true;
            }
            return false;
        };
        auto wpis = std::make_shared<TWpis>();
        wpis->Nazwy = ksztalt->Nazwy;
        wpis->Typy = ksztalt->Typy;
        if (const auto zapisane = FZapisaneNowe.constFind({nrGdzie, id}); zapisane != FZapisaneNowe.cend()) {
            if (!zapisane->Znane)
                continue;
            const TZnaneWiersze* znane = &zapisane->Wiersze;
            QList<const TZnanyWiersz*> pasujace;
            for (const TZnanyWiersz& wiersz : znane->Wiersze)
                if (!sprzeczny(wiersz))
                    pasujace.append(&wiersz);
            if (!pasujace.isEmpty()) {
                QVariantList wiersz;
                if (pasujace.size() != 1 || !znane->Wszystkie || !(*rownosci)->TylkoRownosci ||
                    !WierszZnany(**rownosci, *pasujace.first(), wartosci, ksztalt->Typy, wiersz))
                    continue;
                wpis->Wiersze.append(std::move(wiersz));
            }
        }
        // The read asks for rows of that id, and the table has none but those known.
        return Odtwarzajacy(std::move(wpis));
    }
    return nullptr;
}

void TMSqlBuforOdczytow::PoZapisieRegul(const TPlanZapisu& plan, const QString& tekst,
                                        const TMSqlWartosciBufora& wartosci,
                                        const std::function<QString(int)>& znacznik, qint64 idWstawionego,
                                        const QString& kolumnaIdWstawionego)
{
    if (plan.RegulyOd != FWersjaRegul) {
        plan.RegulyOd = FWersjaRegul;
        plan.RegulyTabeli.clear();
        if (const auto reguly = FReguly.constFind(plan.Tabela); reguly != FReguly.cend())
            for (const auto& r : *reguly)
                plan.RegulyTabeli.append(plan.WgReguly(r));
    }
    const TSlowa* ustawiane = plan.Ustawiane.get();
    for (const TPlanZapisu::TWgReguly& wg : std::as_const(plan.RegulyTabeli)) {
        if (ustawiane && !wg.Czyta)
            continue;
        const std::shared_ptr<const TRegula>& r = wg.Regula;
        TPlanZapisu::TKolumna& opisKlucza = *wg.Klucz;
        TPlanZapisu::TKolumna& opisId = *wg.Id;
        const int nrKlucza = opisKlucza.NrNazwy;
        const int nrId = opisId.NrNazwy;
        const auto wartosc = [&](int nr) {
            return nr >= 0 && nr < int(wartosci.size()) ? wartosci[nr] : nullptr;
        };
        const auto idWartosci = [&](int nr) { return IdWartosci(wartosc(nr)); };
        bool wszystkie = false;
        if (plan.Wstawienie) {
            // The one row the insert puts in, by the id it binds or the id the connection took ahead for it.
            qint64 wiersz = -1;
            if (plan.WstawiaWartosci && nrId >= 0)
                wiersz = idWartosci(nrId);
            else if (plan.WstawiaWartosci && idWstawionego >= 0 && kolumnaIdWstawionego == r->Id)
                wiersz = idWstawionego;
            // A new row matters to the look-up of its own value only: where the look-up is by the id column,
            // the id the row takes, bound or taken ahead.
            if (nrKlucza >= 0)
                UsunWgKlucza(WartoscKlucza(wartosc(nrKlucza)), wiersz, r.get());
            else if (wiersz >= 0 && r->Klucz == r->Id)
                UsunWgKlucza(TWartoscKlucza{true, wiersz, {}}, wiersz, r.get());
            else
                wszystkie = true;
        } else if (nrId >= 0 && wartosc(nrId) && !wartosc(nrId)->isNull() &&
                   Rozstrzygnij(opisId, r->Id, tekst, znacznik, true) != 0) {
            // The write touches the rows of that id alone, unless an update may give them another id (or
            // sets what cannot be told): then the look-up leaving the id out may gain them.
            const bool zmieniaId = plan.Aktualizacja && (!ustawiane || ustawiane->contains(r->Id));
            const qint64 wiersz = zmieniaId ? -1 : idWartosci(nrId);
            if (r->Klucz == r->Id)
                UsunWgKlucza(WartoscKlucza(wartosc(nrId)), wiersz, r.get());
            else
                UsunWgId(Calkowita(*wartosc(nrId)), wiersz, r.get());
            if (plan.Aktualizacja) {
                const int klucz = Rozstrzygnij(opisKlucza, r->Klucz, tekst, znacznik, false);
                if (klucz == 1)
                    UsunWgKlucza(WartoscKlucza(wartosc(nrKlucza)), wiersz, r.get());
                wszystkie = klucz == 2;
            }
        } else {
            wszystkie = true;
        }
        // The others' answers are the others' to judge: each rule of the table is asked in turn.
        if (wszystkie)
            UsunRegulowe(r.get());
    }
}

template <typename Indeks, typename Wartosc>
void TMSqlBuforOdczytow::UsunWgReguly(Indeks& indeks, const Wartosc& wartosc, qint64 wiersz, const TRegula* regula)
{
    indeks.Usun(std::pair{regula, wartosc}, [&](const TKluczOdczytu& k) { return Odloz(k, wiersz, regula); });
}

void TMSqlBuforOdczytow::UsunWgKlucza(const TWartoscKlucza& wartosc, qint64 wiersz, const TRegula* regula)
{
    if (FUsunieciaOd != std::numeric_limits<quint64>::max())
        FUsunieteWgKlucza.insert({regula, wartosc}, FOstatniZapis);
    UsunWgReguly(FWgKlucza, wartosc, wiersz, regula);
}

void TMSqlBuforOdczytow::UsunWgId(qint64 id, qint64 wiersz, const TRegula* regula)
{
    if (FUsunieciaOd != std::numeric_limits<quint64>::max())
        FUsunieteWgId.insert({regula, id}, FOstatniZapis);
    UsunWgReguly(FWgId, id, wiersz, regula);
}

bool TMSqlBuforOdczytow::Odloz(const TKluczOdczytu& klucz, qint64 wiersz, const TRegula* tylko)
{
    // An answer kept or set aside stays known by its mark until it goes; one of another rule is that
    // rule's to judge.
    // A write to the rows of one id changes, of a look-up by a value, only what it says of those rows: the
    // same look-up leaving that id out gives what it gave before. Such an answer stays set aside through
    // more writes to that id's rows, and goes with a write to any other row that touches it. Answers whose
    // rows are not known by their ids (a rule by the id itself) are never set aside.
    if (const auto wpisy = FWpisy.find(klucz); wpisy != FWpisy.end()) {
        const TRegula* jej = (*wpisy)->Regula.get();
        if (tylko && jej && jej != tylko)
            return true;
        const std::shared_ptr<const TWpis> wpis = std::move(*wpisy);
        FWpisy.erase(wpisy);
        if (wiersz >= 0 && jej && jej->Klucz != jej->Id) {
            FBezWiersza.insert(klucz, {wpis, wiersz});
            return true;
        }
        FBezWiersza.remove(klucz);
        return false;
    }
    auto odlozony = FBezWiersza.find(klucz);
    if (odlozony == FBezWiersza.end())
        return false;
    const TRegula* jej = odlozony->Wpis->Regula.get();
    if ((tylko && jej && jej != tylko) || (wiersz >= 0 && odlozony->Id == wiersz))
        return true;
    FBezWiersza.erase(odlozony);
    return false;
}

std::shared_ptr<const TMSqlBuforOdczytow::TWpis>
TMSqlBuforOdczytow::ZnajdzBezWiersza(const TKluczOdczytu& klucz, const QString& kolumnaId, qint64 id)
{
    std::shared_ptr<const TWpis> wpis = Znajdz(klucz);
    if (!wpis) {
        const auto odlozony = FBezWiersza.constFind(klucz);
        if (odlozony == FBezWiersza.cend() || odlozony->Id != id)
            return nullptr;
        wpis = odlozony->Wpis;
        // Writes to tables outside its rule go by the tables, as for any kept answer.
        if (Przestarzaly(wpis->Od, wpis->Slowa, wpis->Regula))
            return nullptr;
    }
    // A row of that id in the answer may have hidden others the look-up leaving it out would give.
    if (!wpis->Regula || wpis->Regula->Klucz == wpis->Regula->Id ||
        wpis->Regula->Id.compare(kolumnaId, Qt::CaseInsensitive) != 0 || wpis->Idy.contains(id))
        return nullptr;
    return wpis;
}

bool TMSqlBuforOdczytow::CzyRegulowy(const TKluczOdczytu& klucz, const TRegula* regula) const
{
    const auto wpis = FWpisy.constFind(klucz);
    if (wpis != FWpisy.cend() && (*wpis)->Regula.get() == regula)
        return true;
    const auto odlozony = FBezWiersza.constFind(klucz);
    return odlozony != FBezWiersza.cend() && odlozony->Wpis->Regula.get() == regula;
}

void TMSqlBuforOdczytow::UsunRegulowe(const TRegula* regula)
{
    auto klucze = FRegulowe.find(regula);
    if (klucze != FRegulowe.end()) {
        for (const TKluczOdczytu& klucz : std::as_const(*klucze)) {
            if (const auto wpis = FWpisy.find(klucz); wpis != FWpisy.end() && (*wpis)->Regula.get() == regula)
                FWpisy.erase(wpis);
            if (const auto odlozony = FBezWiersza.find(klucz);
                odlozony != FBezWiersza.end() && odlozony->Wpis->Regula.get() == regula)
                FBezWiersza.erase(odlozony);
        }
        FRegulowych -= int(klucze->size());
        klucze->clear();
    }
    // Reads under way began before this write.
    FUsunieteReguly.insert(regula, FOstatniZapis);
}

void TMSqlBuforOdczytow::PrzejrzyjRegulowe()
{
    // Each key once, and only those still kept or set aside under the list's rule.
    FRegulowych = 0;
    for (auto klucze = FRegulowe.begin(); klucze != FRegulowe.end(); ++klucze) {
        QSet<TKluczOdczytu> byly;
        QList<TKluczOdczytu> zostaja;
        for (const TKluczOdczytu& klucz : std::as_const(*klucze))
            if (!byly.contains(klucz) && CzyRegulowy(klucz, klucze.key())) {
                byly.insert(klucz);
                zostaja.append(klucz);
            }
        *klucze = std::move(zostaja);
        FRegulowych += int(klucze->size());
    }
    // Looked through again once as many more came: a look costs each key once.
    FPrzegladRegulowych = 2 * FRegulowych;
}

void TMSqlBuforOdczytow::Zwolnij(std::shared_ptr<const TWpis>&& wpis)
{
    std::shared_ptr<const TWpis> puszczony = std::move(wpis);
    // One a reader still hands rows out of goes with that reader.
    if (!puszczony || puszczony.use_count() != 1)
        return;
    // Every answer is made as one to fill in, then held as one not to change.
    auto wolny = std::const_pointer_cast<TWpis>(std::move(puszczony));
    // The rows go as the answer held them, none looked at until one is taken: a row a reader took too is
    // shared with it, and a cursor given it writes into an array of its own (as into any row shared).
    if (wolny->Wiersze.isDetached() && !wolny->Wiersze.isEmpty())
        FWolneWiersze.push_back(std::move(wolny->Wiersze));
    wolny->Wiersze = QList<QVariantList>();
    wolny->Surowe.reset();
    wolny->Numery.reset();
    wolny->NumeryOd = 0;
    wolny->IleSurowych = 0;
    if (FWolneWpisy.size() >= size_t(NajwiecejWpisow))
        return;
    // Let go of rather than emptied: a list held elsewhere too would be given an array of its own.
    wolny->Nazwy = QStringList();
    wolny->Typy = QList<TMFieldType>();
    wolny->Od = 0;
    wolny->Slowa.reset();
    wolny->Regula.reset();
    wolny->WartoscKlucza = {};
    if (wolny->Idy.isDetached())
        wolny->Idy.clear();
    else
        wolny->Idy = QList<qint64>();
    FWolneWpisy.push_back(std::move(wolny));
}

void TMSqlBuforOdczytow::TWpis::Wiersz(qsizetype i, QVariantList& wiersz) const
{
    if (i >= IleSurowych) {
        wiersz = Wiersze[i - IleSurowych];
        return;
    }
    const int nr = Numery ? (*Numery)[size_t(NumeryOd + i)] : NumeryOd + int(i);
    Surowe->Wiersz(nr, Nazwy.size(), wiersz);
}

QVariant TMSqlBuforOdczytow::TWpis::Komorka(qsizetype i, int kolumna) const
{
    if (kolumna < 0 || kolumna >= Nazwy.size())
        return {};
    if (i >= IleSurowych)
        return Wiersze[i - IleSurowych].value(kolumna);
    const int nr = Numery ? (*Numery)[size_t(NumeryOd + i)] : NumeryOd + int(i);
    return Surowe->Komorka(nr, kolumna);
}

qint64 TMSqlBuforOdczytow::TWpis::Calkowita(qsizetype i, int kolumna) const
{
    return TMSqlBuforOdczytow::Calkowita(Komorka(i, kolumna));
}

std::shared_ptr<TMSqlBuforOdczytow::TWpis> TMSqlBuforOdczytow::NowyWpis()
{
    if (FWolneWpisy.empty())
        return std::make_shared<TWpis>();
    std::shared_ptr<TWpis> wpis = std::move(FWolneWpisy.back());
    FWolneWpisy.pop_back();
    return wpis;
}

QVariantList TMSqlBuforOdczytow::WolnyWiersz()
{
    while (!FWolneWiersze.empty()) {
        QList<QVariantList>& wiersze = FWolneWiersze.back();
        if (!wiersze.isEmpty())
            return wiersze.takeLast();
        FWolneWiersze.pop_back();
    }
    return {};
}

void TMSqlBuforOdczytow::Wyczysc()
{
    // The answers go to be filled in again rather than freed, row by row and text by text: a clearing at
    // every commit of a run's batches let go of thousands, and the next batch made as many anew.
    if (!FWpisy.isEmpty() || !FBezWiersza.isEmpty()) {
        FWolneWiersze.clear();
        for (auto wpis = FWpisy.begin(); wpis != FWpisy.end(); ++wpis)
            Zwolnij(std::move(*wpis));
        for (auto bez = FBezWiersza.begin(); bez != FBezWiersza.end(); ++bez)
            Zwolnij(std::move(bez->Wpis));
    }
    OproznijZMiejscem(FWpisy);
    OproznijZMiejscem(FBezWiersza);
    ZapomnijNoweId();
    FKsztalty.clear();
    FZapisy.clear();
    FGdzieZapisy.clear();
    FZapisyKolumn.clear();
    FGdzieZapisyKolumn.clear();
    // The places of the tables in those lists are given anew.
    FTabeleSlow.clear();
    FWgKlucza.clear();
    FWgId.clear();
    FRegulowe.clear();
    FReguly.clear();
    FUmieszczone.clear();
    FUsunieteReguly.clear();
    FUsunieteWgKlucza.clear();
    FUsunieteWgId.clear();
    ++FWersjaRegul;
    FRegulowych = 0;
    FPrzegladRegulowych = 0;
    FOdWyczyszczenia = ++FZnacznik;
}

QString TMSqlBuforOdczytow::TabelaPolecenia(const QString& slowo, const QString& tabelaWstawiania,
                                            const QString& tekst)
{
    if (slowo == QLatin1String("insert"))
        // A quoted name is the same word to the reads, which lose the quotes.
        return tabelaWstawiania.toLower().section(u'.', -1).remove(u'"');
    if (slowo == QLatin1String("update"))
        return TabelaZapisu(tekst, 1);
    if (slowo == QLatin1String("delete"))
        return TabelaZapisu(tekst, 2);
    return {};
}

int TMSqlBuforOdczytow::NrIdWierszyZapisu(const QString& slowo, const QString& tekst, const QStringList& nazwy,
                                          const std::function<QString(int)>& znacznik, const QString& kolumnaId)
{
    if (kolumnaId.isEmpty())
        return -1;
    for (int i = 0; i < nazwy.size(); ++i) {
        if (slowo == QLatin1String("insert")) {
            if (nazwy[i].compare(kolumnaId, Qt::CaseInsensitive) == 0)
                return MSqlBuforOdczytow_detail::WstawiaWartosci(slowo, tekst) ? i : -1;
        } else if ((slowo == QLatin1String("delete") || slowo == QLatin1String("update")) &&
                   WarunekPoId(tekst, kolumnaId.toLower(), znacznik(i + 1))) {
            // An update giving the rows another id may move them among any.
            return slowo == QLatin1String("delete") || UstawiaKlucz(tekst, kolumnaId.toLower(), QString()) == 0
                       ? i
                       : -1;
        }
    }
    return -1;
}

qint64 TMSqlBuforOdczytow::IdZWartosci(const QVariant* wartosc)
{
    return IdWartosci(wartosc);
}
