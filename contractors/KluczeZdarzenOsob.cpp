#include "contractors/KluczeZdarzenOsob.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace KluczeZdarzenOsob_detail
{

constexpr int DlugoscKlucza = 20;
constexpr int DlugoscCzasu = 14;
constexpr int NajwyzszyNumer = 99;
constexpr double Sekunda = 1.0 / 86400.0;

const QString TabelaZdarzen = u"zdarzos"_s;
const QString NazwaKontrId = u"KontrId"_s;
const QString KluczeKontrahenta = u"select Kiedy from ZdarzOs where KontrId = :KontrId"_s;

// The key the thread last wrote inside its TKluczeJednegoZapisu, with the connection's mark just after it.
// Kept only after a look-up whose newest key had the form of a key (or that found none): the key's number is
// then the highest of its second among the contractor's keys.
struct TOstatniKlucz {
    const TMSqlPolaczenie* Polaczenie = nullptr;
    TMSqlPolaczenie::TZnakZapisow Znak;
    int KontrId = -1;
    QString Czas;
    QString Sklep;
    int Numer = -1;
};
thread_local int Zakresy = 0;
thread_local TOstatniKlucz OstatniKlucz;
// Whether the thread's last look-up of a newest key found one of the form of a key, or none.
thread_local bool WzorOstatniego = false;

bool Cyfry(const QString& tekst)
{
    return std::all_of(tekst.cbegin(), tekst.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The least text of digits that sorts after every text the time's digits begin: the last digit below 9
// raised, what follows it left off. Empty where the range would not tell the same keys: a time or a shop of
// another length or with other characters than ASCII digits, or a time of nines alone.
QString PonadCzasem(const QString& czas, const QString& sklep)
{
    if (czas.size() != DlugoscCzasu || sklep.size() != DlugoscKlucza - DlugoscCzasu - 2 || !Cyfry(czas) ||
        !Cyfry(sklep))
        return {};
    qsizetype i = czas.size();
    while (i > 0 && czas.at(i - 1) == u'9')
        --i;
    if (i == 0)
        return {};
    QString wynik = czas.left(i);
    wynik[i - 1] = QChar(wynik.at(i - 1).unicode() + 1);
    return wynik;
}

// The highest sequence used in the second among the contractor's keys; -1 when none is.
int OstatniNumer(const TQORBazaDanych& baza, int kontrId, const QString& czas, const QString& sklep)
{
    WzorOstatniego = false;
    if (const TOstatniKlucz& o = OstatniKlucz; Zakresy > 0 && o.Polaczenie == &baza.GetPolaczenie() &&
                                               o.KontrId == kontrId && o.Czas == czas && o.Sklep == sklep &&
                                               baza.GetPolaczenie().BezZapisowOd(o.Znak, {TabelaZdarzen}, -1)) {
        WzorOstatniego = true;
        return o.Numer;
    }
    // A contractor whose id this transaction took has no keys but those it wrote for him: where it wrote
    // none, the read buffer tells so without asking the server (a read by his id alone is one it can answer).
    if (TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
        polaczenie.CzyIdWzieteWTransakcji(NazwaKontrId, kontrId) &&
        polaczenie.PierwszyWiersz(KluczeKontrahenta, {{NazwaKontrId, qlonglong(kontrId)}}).isEmpty()) {
        WzorOstatniego = true;
        return -1;
    }
    TKMQuery q;
    baza.PowiazQuery(q);
    // The keys of the second and the shop: the time, any two characters, the shop. A bound pattern of "like"
    // makes SQLite plan the statement anew at every run, so the same keys are told by the time's range (a
    // digit raised past the time's own, which any collation sorts after each text the time begins), then by
    // their parts.
    const QString ponad = PonadCzasem(czas, sklep);
    if (ponad.isEmpty()) {
        q.SetSQL(u"select top 1 Kiedy from ZdarzOs\r\n"
                 "where KontrId = :KontrId\r\n"
                 "and   Kiedy like :Wzorzec\r\n"
                 "order by KontrId desc, Kiedy desc"_s);
        q.ParamByName(u"Wzorzec"_s).SetAsString(czas + u"__"_s + sklep);
    } else {
        q.SetSQL(u"select top 1 Kiedy from ZdarzOs\r\n"
                 "where KontrId = :KontrId\r\n"
                 "and   Kiedy >= :Od and Kiedy < :Do\r\n"
                 "and   length(Kiedy) = 20 and substr(Kiedy, 1, 14) = :Czas and substr(Kiedy, 17, 4) = :Sklep\r\n"
                 "order by KontrId desc, Kiedy desc"_s);
        q.ParamByName(u"Od"_s).SetAsString(czas);
        q.ParamByName(u"Do"_s).SetAsString(ponad);
        q.ParamByName(u"Czas"_s).SetAsString(czas);
        q.ParamByName(u"Sklep"_s).SetAsString(sklep);
    }
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    if (q.IsEmpty()) {
        WzorOstatniego = true;
        return -1;
    }
    const QString klucz = q.FieldByName(u"Kiedy"_s).GetAsString().trimmed();
    if (klucz.size() <= 15 || !klucz.at(14).isDigit() || !klucz.at(15).isDigit())
        return -1;
    WzorOstatniego =
        klucz.size() == DlugoscKlucza && klucz.at(14).unicode() < 0x80 && klucz.at(15).unicode() < 0x80;
    return klucz.mid(14, 2).toInt();
}

// The insert of an event with the map's columns. Made once for the columns: the thread's events name the same
// few again and again.
QString TekstWstawienia(const QVariantMap& kolumny)
{
    struct TTekst {
        QStringList Kolumny;
        QString Sql;
    };
    thread_local std::array<TTekst, 4> znane;
    thread_local size_t nastepny = 0;
    for (const TTekst& t : znane)
        if (!t.Sql.isEmpty() && t.Kolumny.size() == kolumny.size() &&
            std::equal(t.Kolumny.cbegin(), t.Kolumny.cend(), kolumny.keyBegin()))
            return t.Sql;
    QStringList nazwy{u"KontrId"_s, u"Kiedy"_s}, wartosci{u":KontrId"_s, u":Kiedy"_s};
    for (auto it = kolumny.begin(); it != kolumny.end(); ++it) {
        nazwy << it.key();
        wartosci << u':' + it.key();
    }
    TTekst& t = znane[nastepny];
    nastepny = (nastepny + 1) % znane.size();
    t.Kolumny = kolumny.keys();
    // A key taken by another connection's uncommitted event makes the insert wait for it and then do nothing,
    // so the next number is tried: a failed insert would spoil the caller's transaction.
    t.Sql = u"insert into ZdarzOs (%1, Zmiana)\r\nvalues (%2, getdate())\r\non conflict do nothing"_s.arg(
        nazwy.join(u", "_s), wartosci.join(u", "_s));
    return t.Sql;
}

QString KluczPo(const TQORBazaDanych& baza, int kontrId, TDateTime czas, const QString& sklep, int pominiete)
{
    for (;;) {
        const QString tekstCzasu = TekstCzasuKlucza(czas);
        const int numer = OstatniNumer(baza, kontrId, tekstCzasu, sklep) + 1 + pominiete;
        if (numer <= NajwyzszyNumer)
            return tekstCzasu + u"%1"_s.arg(numer, 2, 10, QLatin1Char('0')) + sklep;
        pominiete = 0;
        czas = czas + Sekunda;
    }
}

} // namespace KluczeZdarzenOsob_detail

QString TekstCzasuKlucza(TDateTime czas)
{
    // The digits written out at once: a format's text is read anew at every call, and a save writes a key for
    // each of its events. A year without four digits goes by the format.
    const QDateTime dt = czas.ToQDateTime();
    if (const QDate d = dt.date(); dt.isValid() && d.year() >= 1000 && d.year() <= 9999) {
        const QTime t = dt.time();
        const int czesci[] = {d.year() / 100, d.year() % 100, d.month(), d.day(), t.hour(), t.minute(), t.second()};
        QString tekst(KluczeZdarzenOsob_detail::DlugoscCzasu, Qt::Uninitialized);
        QChar* z = tekst.data();
        for (const int c : czesci) {
            *z++ = QChar(u'0' + c / 10);
            *z++ = QChar(u'0' + c % 10);
        }
        return tekst;
    }
    QString tekst = dt.toString(u"yyyyMMddHHmmss"_s).left(14);
    while (tekst.size() < 14)
        tekst += u'0';
    return tekst;
}

QString TekstSklepuKlucza(const TDmQORWDWykazy* wykazy)
{
    int numer = 0;
    if (wykazy == nullptr || !wykazy->PodajNumerSklepu(numer, false) || numer < 0)
        numer = 0;
    // Four digits whatever the number, so a key keeps its length.
    return u"%1"_s.arg(numer % 10000, 4, 10, QLatin1Char('0'));
}

QString UtworzKluczZdarzenia(TDmQORWDWykazy* wykazy, int kontrId)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    return KluczeZdarzenOsob_detail::KluczPo(baza, kontrId, baza.PobierzCzasSerwera(),
                                             TekstSklepuKlucza(wykazy), 0);
}

QString WstawZdarzenieOsoby(TDmQORWDWykazy* wykazy, int kontrId, const QVariantMap& kolumny)
{
    namespace d = KluczeZdarzenOsob_detail;
    const TQORBazaDanych& baza = *wykazy->Baza;
    const QString sql = d::TekstWstawienia(kolumny);
    const QString sklep = TekstSklepuKlucza(wykazy);
    const TDateTime czas = baza.PobierzCzasSerwera();
    // In the statement's order (the contractor, the key, the map's columns): no copy of the map for them.
    static const QString nazwaKiedy = u"Kiedy"_s;
    const QVariant kontrahent(kontrId);
    QVariant kluczWiersza;
    TMSqlWskazaniaWgKolejnosci parametry;
    parametry.Rezerwuj(kolumny.size() + 2);
    parametry.Dodaj(d::NazwaKontrId, kontrahent);
    parametry.Dodaj(nazwaKiedy, kluczWiersza);
    for (auto it = kolumny.cbegin(); it != kolumny.cend(); ++it)
        parametry.Dodaj(it.key(), it.value());
    TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
    if (d::Zakresy > 0)
        polaczenie.ObserwujZapisy(d::TabelaZdarzen);
    // No other session knows a contractor whose id this transaction took, so no other can hold or be writing
    // a key of his: the key found follows every one he has, and the insert cannot meet one. It goes with the
    // writes queued around it, its count not waited for. Any other contractor's key may be raced for.
    const bool bezWyscigu = polaczenie.CzyIdWzieteWTransakcji(d::NazwaKontrId, kontrId);
    for (int pominiete = 0;; ++pominiete) {
        const QString klucz = d::KluczPo(baza, kontrId, czas, sklep, pominiete);
        const bool wzor = d::WzorOstatniego;
        kluczWiersza = klucz;
        // A key kept before this insert stands no more, whatever it does.
        d::OstatniKlucz = {};
        if (bezWyscigu)
            polaczenie.WykonajWPartii(sql, parametry);
        if (bezWyscigu || polaczenie.Wykonaj(sql, parametry) > 0) {
            if (wzor && d::Zakresy > 0)
                d::OstatniKlucz = {&polaczenie, polaczenie.PodajZnakZapisow(), kontrId, klucz.left(14), sklep,
                                   klucz.mid(14, 2).toInt()};
            return klucz;
        }
    }
}

TKluczeJednegoZapisu::TKluczeJednegoZapisu()
{
    ++KluczeZdarzenOsob_detail::Zakresy;
}

TKluczeJednegoZapisu::~TKluczeJednegoZapisu()
{
    if (--KluczeZdarzenOsob_detail::Zakresy == 0)
        KluczeZdarzenOsob_detail::OstatniKlucz = {};
}

bool RozbierzKluczZdarzenia(const QString& klucz, TDateTime& czas, int& sklep)
{
    czas = TDateTime();
    sklep = 0;
    const QString tekst = klucz.trimmed();
    if (tekst.size() != KluczeZdarzenOsob_detail::DlugoscKlucza)
        return false;
    const QDateTime dt = QDateTime::fromString(tekst.left(14), u"yyyyMMddHHmmss"_s);
    if (!dt.isValid())
        return false;
    czas = TDateTime::FromQDateTime(dt);
    bool ok = false;
    sklep = tekst.mid(16).toInt(&ok);
    if (!ok)
        sklep = 0;
    return true;
}

int PorownajKluczeZdarzen(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive);
}
