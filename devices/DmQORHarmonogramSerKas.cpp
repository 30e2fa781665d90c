/*
 * Keeps a weekly schedule of operations in the Konfig table, one entry for each weekday, hour,
 * minute and kind. An entry is spread over rows sharing the key built by PodajKlucz: one "N" row
 * with the header, "U" rows with the devices and "P" rows with the parameters. WczytajNaglowki
 * gathers the entries into the in-memory table DSNaglowki, while WczytajWpis reads a single one
 * and also serves the writers as an existence test. Adding, changing, deleting and moving run in
 * transactions and register the change under a code of their own.
 */
#include "devices/DmQORHarmonogramSerKas.h"

#include "devices/ZegarSerwera.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace DmQORHarmonogramSerKas_detail
{

const QString Grupa = u"HarmonogramSerKas"_s;
// Ends with a line break, so that each query can append its "and" conditions directly.
const QString Gdzie = u"where ParGrupa = 'HarmonogramSerKas'\r\n"_s;

// The kind of operation is the index here and in the titles below, so both lists must keep the
// same order. Other code relies on the numbers too: kind 3 is the export and kind 4 the price
// level change.
const std::array<QString, 6> TekstyRodzajow{u"imp. onl."_s, u"akt. onl."_s,       u"imp. sprz."_s,
                                            u"eksp."_s,     u"zm. poziomu cen"_s, u"imp. licz."_s};

const std::array<QString, 6> TytulyNowychWpisow{u"Zmiana ustawień &okresowych importów online"_s,
                                                u"Zmiana ustawień automatycznych &aktualizacji online"_s,
                                                u"&Import danych o sprzedaży"_s,
                                                u"&Eksport danych"_s,
                                                u"&Zmiana poziomu cen"_s,
                                                u"Zmiana ustawień importu &liczników"_s};

const QString NazwaPoziomuCen = u"PoziomCen"_s;

QString Stempel14(TDateTime czas)
{
    // Always date and time without separators: 5 March 2024, 07:08:09 becomes "20240305070809".
    return czas.ToQDateTime().toString(u"yyyyMMddhhmmss"_s);
}

TDateTime Czas14(const QString& pole)
{
    // At least 14 characters and nothing but digits are required; anything after the fourteenth is
    // ignored. An impossible date such as month 13 passes this test but fails the conversion
    // below, and also gives an empty date.
    if (pole.size() <= 13 || !std::all_of(pole.begin(), pole.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    const QDateTime dt = QDateTime::fromString(pole.left(14), u"yyyyMMddhhmmss"_s);
    return dt.isValid() ? TDateTime::FromQDateTime(dt) : TDateTime();
}

// The decoded value of an "N" row, which is stored as the flag, the save stamp and a third stamp
// separated by semicolons. A zero date means that the stamp is absent.
struct TNaglowek {
    bool Aktywny = false;
    TDateTime CzasZapisu;
    TDateTime KiedyUwzgl;
};

// Each field by position and trimmed; an unreadable flag is inactive, an unreadable stamp no date.
TNaglowek CzytajNaglowek(const QString& wartosc)
{
    QStringList pola = wartosc.split(u';');
    for (QString& p : pola)
        p = p.trimmed();
    // Missing fields read as empty text, so a value of just "1" is an active entry without dates.
    return {pola.value(0).toInt() != 0, Czas14(pola.value(1)), Czas14(pola.value(2))};
}

std::unique_ptr<TKMQuery> Zapytanie(const TQORBazaDanych& baza, const QString& sql)
{
    // Only bound and given its SQL here; opening is left to the user of the query. Rows can be
    // read once, from first to last.
    auto q = std::make_unique<TKMQuery>();
    baza.PowiazQuery(*q);
    q->SetSQL(sql);
    q->SetForwardOnly(true);
    return q;
}

std::unique_ptr<TKMQuery> TabelaNaglowkow()
{
    auto t = std::make_unique<TKMQuery>();
    // This table has no SQL of its own: its rows are appended by WczytajNaglowki, which must find
    // these field names.
    for (const QString& pole : {u"DzienTyg"_s, u"Godzina"_s, u"Minuta"_s, u"TypOp"_s, u"Aktywny"_s, u"IleUrz"_s,
                                u"PoziomCen"_s})
        t->GetFields().Add(pole, ftInteger);
    t->GetFields().Add(u"KiedyUwzgl"_s, ftDateTime);
    t->SetOpenEmpty(true);
    return t;
}

QString Naglowek(bool aktywny, TDateTime zapis, TDateTime kiedyUwzgl)
{
    // The counterpart of CzytajNaglowek. Without a third stamp the text ends in a semicolon, as in
    // "1;20240305070809;", and the empty field reads back as no date.
    return (aktywny ? u"1;"_s : u"0;"_s) + Stempel14(zapis) + u';' +
           (kiedyUwzgl.Value() > 0 ? Stempel14(kiedyUwzgl) : QString());
}

QString TekstParametru(const TMConfig* parametry, const QString& nazwa, QString (*kod)(int))
{
    // Empty text covers all the cases without a code: no parameters, no such parameter, a value
    // that is not a number, or a number that the code function does not know.
    if (parametry == nullptr)
        return {};
    const TMCfgParam* p = parametry->FindParam(nazwa);
    bool ok = false;
    const int v = p ? p->GetValue().trimmed().toInt(&ok) : 0;
    return ok ? kod(v) : QString();
}

} // namespace DmQORHarmonogramSerKas_detail

using namespace DmQORHarmonogramSerKas_detail;

QString KodRodzajuTransmisji(int wartosc)
{
    // The stored number is the index, so 2 gives "WSZYST_T"; numbers outside 0 to 3 give empty
    // text.
    static const std::array<QString, 4> k{u"OTW_ZM_F"_s, u"ZAM_ZM_F"_s, u"WSZYST_T"_s, u"ZM_LISTY"_s};
    return wartosc >= 0 && wartosc <= 3 ? k[size_t(wartosc)] : QString();
}

QString KodPoziomuCen(int wartosc)
{
    static const std::array<QString, 4> k{u"det."_s, u"hurt."_s, u"noc."_s, u"dod."_s};
    return wartosc >= 0 && wartosc <= 3 ? k[size_t(wartosc)] : QString();
}

// Both queries are only prepared; WczytajNaglowki opens and closes them, and sets ParNazwa of the
// second before opening it. The database is kept by reference and has to outlive this object.
TDmQORHarmonogramSerKas::TDmQORHarmonogramSerKas(TQORBazaDanych& baza)
    : DSNaglowki(TabelaNaglowkow()),
      QIlosciUrz(Zapytanie(baza, u"select ParNazwa\r\n"
                                 "from Konfig\r\n"
                                 "where ParGrupa = 'HarmonogramSerKas'\r\n"
                                 "and ParNazwa like 'U%'\r\n"
                                 "order by ParGrupa, ParNazwa"_s)),
      QPoziomyCen(Zapytanie(baza, u"select ParNazwa, ParWartosc\r\n"
                                  "from Konfig\r\n"
                                  "where ParGrupa = 'HarmonogramSerKas'\r\n"
                                  "and ParNazwa like :ParNazwa\r\n"
                                  "order by ParGrupa, ParNazwa"_s)),
      FBaza(baza)
{
}

TDmQORHarmonogramSerKas::~TDmQORHarmonogramSerKas() = default;

QString TDmQORHarmonogramSerKas::PodajKlucz(int dzien, int godzina, int minuta, int rodzaj)
{
    // Day 2, 07:05, kind 3 gives "207053". Day, hour and minute have fixed widths and the kind
    // comes last, so its digits are whatever follows the fifth character. The remainders wrap
    // values that are too large, but keep a minus sign, so the arguments must not be negative.
    return QString::number(dzien % 7) + QString::number(godzina % 24).rightJustified(2, u'0') +
           QString::number(minuta % 60).rightJustified(2, u'0') + QString::number(rodzaj);
}

QString TDmQORHarmonogramSerKas::PodajTekstRodzaju(int rodzaj)
{
    return rodzaj >= 0 && rodzaj < int(TekstyRodzajow.size()) ? TekstyRodzajow[size_t(rodzaj)] : u"???"_s;
}

QString TDmQORHarmonogramSerKas::PodajTytulNowegoWpisu(int rodzaj)
{
    return rodzaj >= 0 && rodzaj < int(TytulyNowychWpisow.size()) ? TytulyNowychWpisow[size_t(rodzaj)]
                                                                   : QString();
}

void TDmQORHarmonogramSerKas::WczytajNaglowki()
{
    // Collects what the three passes below find for one key. An invalid PoziomCen means that no
    // price level was found, which differs from level 0.
    struct TWpis {
        QString Klucz;
        TNaglowek Naglowek;
        int IleUrz = 0;
        QVariant PoziomCen;
    };
    std::vector<TWpis> wpisy;
    // Maps a key to its place in the vector; an index stays valid while the vector grows, which a
    // pointer would not. The vector itself keeps the order of the query.
    QHash<QString, size_t> wgKlucza;
    {
        TKMQuery q;
        FBaza.PowiazQuery(q);
        q.SetSQL(u"select ParNazwa, ParWartosc from Konfig\r\n"_s + Gdzie +
                 u"and   ParNazwa like 'N%'\r\norder by ParGrupa, ParNazwa"_s);
        q.Open();
        for (; !q.GetEof(); q.Next()) {
            const QString klucz = q.FieldByName(u"ParNazwa"_s).GetAsString().trimmed().mid(1);
            // Weekday, hour, minute and at least one digit of the kind.
            if (klucz.size() < 6 || !std::all_of(klucz.begin(), klucz.end(), [](QChar c) { return c.isDigit(); }))
                continue;
            wgKlucza.insert(klucz, wpisy.size());
            wpisy.push_back({klucz, CzytajNaglowek(q.FieldByName(u"ParWartosc"_s).GetAsString()), 0, {}});
        }
    }
    // A device row is "U", the key and its position of at least four digits: the longest key that leaves such
    // a position owns it.
    QIlosciUrz->Open();
    for (; !QIlosciUrz->GetEof(); QIlosciUrz->Next()) {
        const QString nazwa = QIlosciUrz->FieldByName(u"ParNazwa"_s).GetAsString().trimmed();
        // "U2070530012" splits into key "207053" and position "0012". Trying the longest key first
        // matters once a kind has two digits: "U20705310012" belongs to "2070531" with position
        // "0012" if that entry exists, and only otherwise to "207053" with position "10012".
        for (qsizetype dlugosc = nazwa.size() - 5; dlugosc >= 6; --dlugosc) {
            const QString reszta = nazwa.mid(1 + dlugosc);
            const auto it = wgKlucza.constFind(nazwa.mid(1, dlugosc));
            if (it != wgKlucza.cend() &&
                std::all_of(reszta.begin(), reszta.end(), [](QChar c) { return c.isDigit(); })) {
                // The search stops at the first owner, so a device row is counted for one entry at
                // most.
                ++wpisy[*it].IleUrz;
                break;
            }
        }
    }
    QIlosciUrz->Close();
    QPoziomyCen->ParamByName(u"ParNazwa"_s).SetAsString(u"P%"_s + NazwaPoziomuCen);
    QPoziomyCen->Open();
    for (; !QPoziomyCen->GetEof(); QPoziomyCen->Next()) {
        const QString nazwa = QPoziomyCen->FieldByName(u"ParNazwa"_s).GetAsString().trimmed();
        if (!nazwa.endsWith(NazwaPoziomuCen))
            continue;
        // Takes off the leading "P" and the parameter name at the end: "P207054PoziomCen" leaves
        // "207054".
        const auto it = wgKlucza.constFind(nazwa.mid(1, nazwa.size() - 1 - NazwaPoziomuCen.size()).trimmed());
        bool ok = false;
        const int poziom = QPoziomyCen->FieldByName(u"ParWartosc"_s).GetAsString().trimmed().toInt(&ok);
        // The level is kept only for an existing entry of kind 4 and only when it is a number;
        // other entries keep the column unset.
        if (it != wgKlucza.cend() && ok && wpisy[*it].Klucz.mid(5).toInt() == 4)
            wpisy[*it].PoziomCen = poziom;
    }
    QPoziomyCen->Close();

    // The table is reopened before filling, so that a reload does not add to the rows of the
    // previous one.
    DSNaglowki->Close();
    DSNaglowki->Open();
    for (const TWpis& w : wpisy) {
        DSNaglowki->Append();
        // Undoes PodajKlucz by position: "207054" is day 2, hour 07, minute 05 and kind 4.
        DSNaglowki->FieldByName(u"DzienTyg"_s).SetAsInteger(w.Klucz.mid(0, 1).toInt());
        DSNaglowki->FieldByName(u"Godzina"_s).SetAsInteger(w.Klucz.mid(1, 2).toInt());
        DSNaglowki->FieldByName(u"Minuta"_s).SetAsInteger(w.Klucz.mid(3, 2).toInt());
        DSNaglowki->FieldByName(u"TypOp"_s).SetAsInteger(w.Klucz.mid(5).toInt());
        DSNaglowki->FieldByName(u"Aktywny"_s).SetAsInteger(w.Naglowek.Aktywny ? 1 : 0);
        DSNaglowki->FieldByName(u"IleUrz"_s).SetAsInteger(w.IleUrz);
        if (w.PoziomCen.isValid())
            DSNaglowki->FieldByName(u"PoziomCen"_s).SetAsInteger(w.PoziomCen.toInt());
        if (w.Naglowek.KiedyUwzgl.Value() > 0)
            DSNaglowki->FieldByName(u"KiedyUwzgl"_s).SetAsDateTime(w.Naglowek.KiedyUwzgl);
    }
    DSNaglowki->First();
}

TDateTime TDmQORHarmonogramSerKas::PodajBiezacaPore(int& dzien, int& godzina, int& minuta)
{
    const TDateTime teraz = PodajCzasSerweraKas(FBaza);
    const QDateTime dt = teraz.ToQDateTime();
    // Qt counts Monday as 1 and Sunday as 7, the schedule counts from 0 to 6. An invalid date has
    // day 0 in Qt, which becomes -1 and is then wrapped to 6.
    dzien = dt.date().dayOfWeek() - 1;
    if (dzien < 0)
        dzien += 7;
    godzina = dt.time().hour();
    minuta = dt.time().minute();
    return teraz;
}

bool TDmQORHarmonogramSerKas::WczytajWpis(int dzien, int godzina, int minuta, int rodzaj, bool& aktywny,
                                          TDateTime& czasZapisu, TDateTime& kiedyUwzgl,
                                          bool& uwzglWOstatniejDobie, TMacSetOfIntegers* urzadzenia,
                                          TMConfig* parametry, bool zastapParametry)
{
    // The results are reset before the lookup, so a missing entry returns false with an inactive
    // flag and empty dates. The device set and the parameters are then left untouched. Passing
    // null for either skips its query, which is how DodajWpis and ZmienWpis test for existence.
    const QString klucz = PodajKlucz(dzien, godzina, minuta, rodzaj);
    aktywny = false;
    uwzglWOstatniejDobie = false;
    czasZapisu = kiedyUwzgl = TDateTime();
    const QVariantList wiersz = FBaza.GetPolaczenie().PierwszyWiersz(u"select ParWartosc from Konfig\r\n"_s +
                                                                         Gdzie + u"and   ParNazwa = :Nazwa"_s,
                                                                     {{u"Nazwa"_s, u"N"_s + klucz}});
    // The "N" row alone decides whether an entry exists, even if device or parameter rows carry
    // its key.
    if (wiersz.isEmpty())
        return false;
    const TNaglowek naglowek = CzytajNaglowek(wiersz.first().toString());
    aktywny = naglowek.Aktywny;
    czasZapisu = naglowek.CzasZapisu;
    kiedyUwzgl = naglowek.KiedyUwzgl;
    int d = 0, g = 0, m = 0;
    const TDateTime teraz = PodajBiezacaPore(d, g, m);
    // Adding 1.0 moves a date by one day. A stamp of Monday 10:00 still counts on Tuesday at
    // 09:59, but not at 10:01.
    uwzglWOstatniejDobie = kiedyUwzgl.Value() > 0 && (kiedyUwzgl + 1.0).Value() >= teraz.Value();
    TKMQuery q;
    FBaza.PowiazQuery(q);
    if (urzadzenia != nullptr) {
        urzadzenia->Clear();
        q.SetSQL(u"select ParWartosc from Konfig\r\n"_s + Gdzie +
                 u"and   ParNazwa like :Wzorzec\r\norder by ParGrupa, ParNazwa"_s);
        q.ParamByName(u"Wzorzec"_s).SetAsString(u"U"_s + klucz + u'%');
        q.Open();
        for (; !q.GetEof(); q.Next()) {
            bool ok = false;
            const int id = q.FieldByName(u"ParWartosc"_s).GetAsString().trimmed().toInt(&ok);
            // A value that is not a number, or is negative, is skipped and the rest of the list is
            // still read.
            if (ok && id >= 0)
                urzadzenia->Add(id);
        }
        q.Close();
    }
    if (parametry != nullptr) {
        // With replacement the caller's parameters are emptied and created anew from the rows.
        // Without it only parameters already present get a value, and rows for unknown names are
        // passed over below.
        if (zastapParametry)
            parametry->GetParams().Clear();
        q.SetSQL(u"select ParNazwa, ParWartosc from Konfig\r\n"_s + Gdzie +
                 u"and   ParNazwa like :Wzorzec\r\norder by ParGrupa, ParNazwa"_s);
        q.ParamByName(u"Wzorzec"_s).SetAsString(u"P"_s + klucz + u'%');
        q.Open();
        const QString poczatek = u"P"_s + klucz;
        for (; !q.GetEof(); q.Next()) {
            const QString nazwa = q.FieldByName(u"ParNazwa"_s).GetAsString().trimmed();
            if (!nazwa.startsWith(poczatek))
                continue;
            // What follows the key is the parameter's name: "P207053RodzajTransmisji" gives
            // "RodzajTransmisji".
            const QString reszta = nazwa.mid(poczatek.size()).trimmed();
            if (reszta.isEmpty())
                continue;
            TMCfgParam* p = parametry->FindParam(reszta);
            if (p == nullptr) {
                if (!zastapParametry)
                    continue;
                p = parametry->AddParam(reszta);
            }
            p->SetValue(q.FieldByName(u"ParWartosc"_s).GetAsString().trimmed());
        }
    }
    return true;
}

// A plain insert that does not look for an existing row, so callers clear the old rows of the key
// first.
void TDmQORHarmonogramSerKas::Wstaw(const QString& nazwa, const QString& wartosc)
{
    FBaza.ExecSQL(
        u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc)\r\nvalues (:Grupa, :Nazwa, :Wartosc)\r\n"_s,
        {{u"Grupa"_s, Grupa}, {u"Nazwa"_s, nazwa}, {u"Wartosc"_s, wartosc}});
}

void TDmQORHarmonogramSerKas::Usun(const QString& wzorzec)
{
    // The argument is a LIKE pattern and the caller adds the "%" itself. The group condition keeps
    // the delete within the schedule's own rows.
    FBaza.ExecSQL(u"delete from Konfig\r\n"_s + Gdzie + u"and   ParNazwa like :Wzorzec"_s,
                  {{u"Wzorzec"_s, wzorzec}});
}

void TDmQORHarmonogramSerKas::WstawUrzadzenia(const QString& klucz, const TMacSetOfIntegers& urzadzenia)
{
    // The position is padded to at least four digits, as in "U2070530000". WczytajNaglowki depends
    // on that width to tell the position from the key.
    for (int i = 0; i < urzadzenia.GetCount(); ++i)
        Wstaw(u"U"_s + klucz + QString::number(i).rightJustified(4, u'0'),
              QString::number(urzadzenia.GetValues(i)));
}

void TDmQORHarmonogramSerKas::WstawParametry(const QString& klucz, const TMConfig& parametry)
{
    const TMCfgParams& lista = parametry.GetParams();
    // Parameters that are not visible are not stored. The name is trimmed because it becomes the
    // end of the row's name, which is trimmed again on reading.
    for (int i = 0; i < lista.GetCount(); ++i)
        if (lista.GetItem(i)->GetVisible())
            Wstaw(u"P"_s + klucz + lista.GetItem(i)->GetName().trimmed(), lista.GetItem(i)->GetValue());
}

void TDmQORHarmonogramSerKas::DodajWpis(int dzien, int godzina, int minuta, int rodzaj, bool aktywny,
                                        const TMacSetOfIntegers& urzadzenia, const TMConfig* parametry)
{
    const QString klucz = PodajKlucz(dzien, godzina, minuta, rodzaj);
    bool a = false, doba = false;
    TDateTime zapis, uwzgl;
    // An occupied key is refused with error 2912 before the transaction opens, so nothing has been
    // written by then.
    if (WczytajWpis(dzien, godzina, minuta, rodzaj, a, zapis, uwzgl, doba, nullptr, nullptr, true))
        throw EQORWDError(2912);
    int d = 0, g = 0, m = 0;
    const TDateTime teraz = PodajBiezacaPore(d, g, m);
    TQORTransakcja transakcja(FBaza);
    // There is no header under this key, but device or parameter rows may be left from earlier and
    // would mix with the new ones. They are removed quietly, so the log shows only the adding.
    UsunWpis(dzien, godzina, minuta, rodzaj, true);
    Wstaw(u"N"_s + klucz, Naglowek(aktywny, teraz, {}));
    WstawUrzadzenia(klucz, urzadzenia);
    if (parametry != nullptr)
        WstawParametry(klucz, *parametry);
    RejestrujZmianeWpisu(191, dzien, godzina, minuta, rodzaj, parametry, urzadzenia.GetCount(), aktywny);
    transakcja.Zatwierdz();
}

void TDmQORHarmonogramSerKas::ZmienWpis(int dzien, int godzina, int minuta, int rodzaj, bool aktywny,
                                        const TMacSetOfIntegers& urzadzenia, const TMConfig* parametry)
{
    const QString klucz = PodajKlucz(dzien, godzina, minuta, rodzaj);
    bool a = false, doba = false;
    TDateTime zapis, uwzgl;
    // Changing an entry that does not exist does nothing and registers nothing.
    if (!WczytajWpis(dzien, godzina, minuta, rodzaj, a, zapis, uwzgl, doba, nullptr, nullptr, true))
        return;
    int d = 0, g = 0, m = 0;
    const TDateTime teraz = PodajBiezacaPore(d, g, m);
    TQORTransakcja transakcja(FBaza);
    // The save stamp becomes the current time, while the third stamp, read just above, is carried
    // over so that an edit does not lose it.
    FBaza.ExecSQL(u"update Konfig set ParWartosc = :Wartosc\r\n"_s + Gdzie + u"and   ParNazwa = :Nazwa"_s,
                  {{u"Wartosc"_s, Naglowek(aktywny, teraz, uwzgl)}, {u"Nazwa"_s, u"N"_s + klucz}});
    Usun(u"U"_s + klucz + u'%');
    WstawUrzadzenia(klucz, urzadzenia);
    // Null leaves the stored parameters as they are. A given set replaces all of them, so a
    // parameter missing from it is gone afterwards.
    if (parametry != nullptr) {
        Usun(u"P"_s + klucz + u'%');
        WstawParametry(klucz, *parametry);
    }
    RejestrujZmianeWpisu(192, dzien, godzina, minuta, rodzaj, parametry, urzadzenia.GetCount(), aktywny);
    transakcja.Zatwierdz();
}

void TDmQORHarmonogramSerKas::UsunWpis(int dzien, int godzina, int minuta, int rodzaj, bool cicho)
{
    const QString klucz = PodajKlucz(dzien, godzina, minuta, rodzaj);
    TQORTransakcja transakcja(FBaza);
    for (const QString& rodzajWiersza : {u"N"_s, u"U"_s, u"P"_s})
        Usun(rodzajWiersza + klucz + u'%');
    // The quiet form serves DodajWpis. The device count of -1 tells the registration to leave out
    // the count and the active flag.
    if (!cicho)
        RejestrujZmianeWpisu(193, dzien, godzina, minuta, rodzaj, nullptr, -1, false);
    transakcja.Zatwierdz();
}

void TDmQORHarmonogramSerKas::PrzeniesWpis(int dzien, int godzina, int minuta, int rodzaj, int nowyDzien,
                                           int nowaGodzina, int nowaMinuta, int nowyRodzaj, bool aktywny,
                                           const TMacSetOfIntegers& urzadzenia, const TMConfig* parametry)
{
    TQORTransakcja transakcja(FBaza);
    // Adding comes first: if the new time is taken, DodajWpis throws before the old entry is
    // touched. For the same reason the new key must differ from the old one, which still exists at
    // this point. A move is registered as an adding and a deletion.
    DodajWpis(nowyDzien, nowaGodzina, nowaMinuta, nowyRodzaj, aktywny, urzadzenia, parametry);
    UsunWpis(dzien, godzina, minuta, rodzaj, false);
    transakcja.Zatwierdz();
}

// Builds the text of the change from day, time and kind, with optional parts after them. The
// double remainder for the day also brings a negative number into range, so -1 becomes 6.
void TDmQORHarmonogramSerKas::RejestrujZmianeWpisu(int kod, int dzien, int godzina, int minuta, int rodzaj,
                                                   const TMConfig* parametry, int liczbaUrzadzen,
                                                   bool aktywny)
{
    // 2024-01-01 was a Monday: the day of the week's name by its index.
    QString tekst =
        TdtTools::ToDayOfWeekNamePl(TDateTime::EncodeDate(2024, 1, 1) + double(((dzien % 7) + 7) % 7)) +
        u':' + QString::number(godzina % 24).rightJustified(2, u'0') + u':' +
        QString::number(minuta % 60).rightJustified(2, u'0') + u'/' + PodajTekstRodzaju(rodzaj);
    QString parametr;
    // Only these two kinds name a parameter in the text. A deletion passes no parameters, so its
    // text has no bracket.
    if (rodzaj == 3)
        parametr = TekstParametru(parametry, u"RodzajTransmisji"_s, &KodRodzajuTransmisji);
    else if (rodzaj == 4)
        parametr = TekstParametru(parametry, NazwaPoziomuCen, &KodPoziomuCen);
    if (!parametr.trimmed().isEmpty())
        tekst += u" ("_s + parametr + u')';
    // Three devices and an active entry add "/3/T", an inactive one "/3/N".
    if (liczbaUrzadzen >= 0)
        tekst += u'/' + QString::number(liczbaUrzadzen) + u'/' + (aktywny ? u'T' : u'N');
    FBaza.RejestrujZmiane(kod, tekst, TabelaZmian, -1, -1, QString());
}
