/*
 * Loads, edits and saves one account together with its cards. The account row lives in Query and
 * the cards in QKarty; setters only change fields in these datasets, and SQL goes out when Dodaj
 * or Aktualizuj runs, each handing the cards to ZapiszKarty. Card methods share QKarty's single
 * cursor, which NaKarte moves, and the first of them to need a row opens the card query. The
 * static date rules decide when a card ends, both for choosing the current card and for
 * deactivation. Account additions, edits, deactivations and restorations are also recorded through
 * RejestrujZmiane.
 */
#include "customers/DmQORKontoLoj.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QDateTime>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORKontoLoj_detail
{

// Card columns that ZapiszKarty compares and writes. The names serve both as QKarty field names
// and as SQL parameter names, so a column added here must also appear in the field list and in the
// insert and update texts. KartaId is left out because it is the key.
const char* const PolaKarty[] = {"TypKarty",     "KodKarty",  "WaznaOd", "WaznaDo",
                                 "Uniewazniono", "Posiadacz", "Opis1",   "Opis2"};

// Turns a null field into an invalid QVariant, so that in the SQL parameters it stays distinct
// from 0 or empty text.
QVariant Wartosc(const TMField& pole)
{
    return pole.GetIsNull() ? QVariant() : pole.GetValue();
}

// A negative id means none and becomes an invalid QVariant; 0 passes through as an ordinary id.
QVariant Id(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

// Minutes since day 0: ends and moments are judged to the minute.
qint64 Minuta(TDateTime t)
{
    // The value counts days, so times 1440 gives minutes. The small addition absorbs rounding
    // error: 10:30 held as 629.9999999 minutes still floors to 630, not 629.
    return qint64(std::floor(t.Value() * 1440.0 + 1e-6));
}

// Reduces a 64-bit difference to its sign, so no narrowing to int can overflow or flip it.
int Znak(qint64 r)
{
    return r > 0 ? 1 : (r < 0 ? -1 : 0);
}

} // namespace DmQORKontoLoj_detail

namespace kontoLoj = DmQORKontoLoj_detail;

// Declares the fields of both datasets up front, so a record that was not read from a table has
// the same fields as a loaded one.
TDmQORKontoLoj::TDmQORKontoLoj(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy), QKarty(std::make_unique<TKMQuery>())
{
    TMFields& pola = Query->GetFields();
    for (const char* pole : {"KontoId", "KontrId", "TypKonta", "Aktywne"})
        pola.Add(QString::fromLatin1(pole), ftInteger);
    pola.Add(u"Nazwa"_s, ftString);
    pola.Add(u"Stan"_s, ftCurrency);
    pola.Add(u"ZmianaStanu"_s, ftDateTime);
    pola.Add(u"Zmiana"_s, ftDateTime);
    pola.Add(u"CentrKontoId"_s, ftInteger);
    pola.Add(u"KontoMatka"_s, ftInteger);

    // Card edits stay in memory as pending updates. CzySaZmiany asks for them, and ZapiszKarty
    // writes them with its own SQL.
    QKarty->SetCachedUpdates(true);
    // Order matters here: ZapiszKarty takes the first nine fields by index, KartaId at 0 through
    // Opis2 at 8, as the columns of the stored card. New fields belong after them.
    TMFields& karty = QKarty->GetFields();
    karty.Add(u"KartaId"_s, ftInteger);
    karty.Add(u"TypKarty"_s, ftInteger);
    karty.Add(u"KodKarty"_s, ftString);
    for (const char* pole : {"WaznaOd", "WaznaDo", "Uniewazniono"})
        karty.Add(QString::fromLatin1(pole), ftDateTime);
    for (const char* pole : {"Posiadacz", "Opis1", "Opis2"})
        karty.Add(QString::fromLatin1(pole), ftString);
    // These three carry the dates as they were loaded. The card queries select the same columns a
    // second time under these names, and saving leaves them out.
    for (const char* pole : {"PoprzWaznaOd", "PoprzWaznaDo", "PoprzUniewazniono"})
        karty.Add(QString::fromLatin1(pole), ftDateTime);
}

TDmQORKontoLoj::~TDmQORKontoLoj() = default;

// --- account ---

int TDmQORKontoLoj::PodajKontrId()
{
    return Query->FieldByName(u"KontrId"_s).GetAsId();
}

// A negative id clears the field to null, which kontoLoj::Id later passes on as a missing value.
void TDmQORKontoLoj::UstawKontrId(int id)
{
    TMField& pole = Query->FieldByName(u"KontrId"_s);
    if (id < 0)
        pole.SetNull();
    else
        pole.SetAsInteger(id);
}

int TDmQORKontoLoj::PodajTypKonta()
{
    return Query->FieldByName(u"TypKonta"_s).GetAsInteger();
}

// No range check is made here, unlike for card types in UstawTypKarty.
void TDmQORKontoLoj::UstawTypKonta(int typ)
{
    Query->FieldByName(u"TypKonta"_s).SetAsInteger(typ);
}

bool TDmQORKontoLoj::CzyAktywne()
{
    return Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
}

void TDmQORKontoLoj::UstawAktywne(bool aktywne)
{
    Query->FieldByName(u"Aktywne"_s).SetAsInteger(aktywne ? 1 : 0);
}

QString TDmQORKontoLoj::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

// A blank name is kept as empty text, not as null, which differs from the card texts set through
// UstawTekst.
void TDmQORKontoLoj::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

// Read only: Dodaj starts the balance at 0.0 and Aktualizuj leaves the column out of its update,
// so a change to this field would not be saved.
Currency TDmQORKontoLoj::PodajStan()
{
    return Query->FieldByName(u"Stan"_s).GetAsCurrency();
}

int TDmQORKontoLoj::PodajKontoMatke()
{
    return Query->FieldByName(u"KontoMatka"_s).GetAsId();
}

// The parent account is not a column of KontoLoj but a PowKontLoj row with RodzajPow 0. Setting it
// changes only the field; Dodaj and Aktualizuj turn it into an insert, update or delete of that
// row.
void TDmQORKontoLoj::UstawKontoMatke(int kontoId)
{
    TMField& pole = Query->FieldByName(u"KontoMatka"_s);
    if (kontoId < 0)
        pole.SetNull();
    else
        pole.SetAsInteger(kontoId);
}

// --- cards ---

int TDmQORKontoLoj::PodajLiczbeKart()
{
    // PrzygotujKarty only prepares the query, so the cards are read here on first use. Once open,
    // the dataset is kept, along with any unsaved edits.
    if (!QKarty->GetActive())
        QKarty->Open();
    return QKarty->GetCount();
}

// Moves the shared cursor to a card and reports whether the position exists: with three cards 0 to
// 2 succeed, while -1 and 3 return false and leave the cursor where it was. The count is taken
// first because it also opens the dataset.
bool TDmQORKontoLoj::NaKarte(int poz)
{
    if (poz < 0 || poz >= PodajLiczbeKart())
        return false;
    QKarty->SetPosition(poz);
    return true;
}

// Gives the field of whichever card the cursor is on, so NaKarte or SetPosition must come first.
TMField& TDmQORKontoLoj::PoleKarty(const QString& nazwa)
{
    return QKarty->FieldByName(nazwa);
}

int TDmQORKontoLoj::PodajIdKarty(int poz)
{
    return NaKarte(poz) ? PoleKarty(u"KartaId"_s).GetAsId() : -1;
}

// Outside the list the answer is 0, which cannot be told from a card whose type really is 0.
int TDmQORKontoLoj::PodajTypKarty(int poz)
{
    return NaKarte(poz) ? PoleKarty(u"TypKarty"_s).GetAsInteger() : 0;
}

// Values are pulled to the nearest bound, so 120 becomes 99 and -5 becomes 0. DodajKarte treats
// such values differently and picks a default type.
void TDmQORKontoLoj::UstawTypKarty(int poz, int typ)
{
    if (NaKarte(poz))
        PoleKarty(u"TypKarty"_s).SetAsInteger(std::clamp(typ, 0, 99));
}

namespace DmQORKontoLoj_detail
{

QString Tekst(TMField& pole)
{
    return pole.GetAsString().trimmed();
}

// Text of spaces alone becomes null, so a blank entry and a missing one are stored alike.
void UstawTekst(TMField& pole, const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        pole.SetNull();
    else
        pole.SetAsString(t);
}

// Null comes back as a default TDateTime, which the date rules use for no date. Without zCzasem
// the time of day is cut off.
TDateTime Data(TMField& pole, bool zCzasem)
{
    if (pole.GetIsNull())
        return TDateTime();
    const TDateTime t = pole.GetAsDateTime();
    return zCzasem ? t : t.Date();
}

// Counterpart of Data: an empty date by the rule of CzyDataPusta is stored as null, and the time
// is dropped unless zCzasem is set.
void UstawDate(TMField& pole, TDateTime t, bool zCzasem)
{
    if (TDmQORKontoLoj::CzyDataPusta(t))
        pole.SetNull();
    else
        pole.SetAsDateTime(zCzasem ? t : t.Date());
}

} // namespace DmQORKontoLoj_detail

QString TDmQORKontoLoj::PodajKodKarty(int poz)
{
    return NaKarte(poz) ? kontoLoj::Tekst(PoleKarty(u"KodKarty"_s)) : QString();
}

void TDmQORKontoLoj::UstawKodKarty(int poz, const QString& kod)
{
    if (NaKarte(poz))
        kontoLoj::UstawTekst(PoleKarty(u"KodKarty"_s), kod);
}

TDateTime TDmQORKontoLoj::PodajWaznaOd(int poz)
{
    return NaKarte(poz) ? kontoLoj::Data(PoleKarty(u"WaznaOd"_s), false) : TDateTime();
}

void TDmQORKontoLoj::UstawWaznaOd(int poz, TDateTime data)
{
    if (NaKarte(poz))
        kontoLoj::UstawDate(PoleKarty(u"WaznaOd"_s), data, false);
}

TDateTime TDmQORKontoLoj::PodajWaznaDo(int poz)
{
    return NaKarte(poz) ? kontoLoj::Data(PoleKarty(u"WaznaDo"_s), false) : TDateTime();
}

void TDmQORKontoLoj::UstawWaznaDo(int poz, TDateTime data)
{
    if (NaKarte(poz))
        kontoLoj::UstawDate(PoleKarty(u"WaznaDo"_s), data, false);
}

// Keeps the time of day, unlike the two validity dates, because a cancellation can end a card in
// the middle of a day.
TDateTime TDmQORKontoLoj::PodajUniewazniono(int poz)
{
    return NaKarte(poz) ? kontoLoj::Data(PoleKarty(u"Uniewazniono"_s), true) : TDateTime();
}

void TDmQORKontoLoj::UstawUniewazniono(int poz, TDateTime czas)
{
    if (NaKarte(poz))
        kontoLoj::UstawDate(PoleKarty(u"Uniewazniono"_s), czas, true);
}

QString TDmQORKontoLoj::PodajPosiadacza(int poz)
{
    return NaKarte(poz) ? kontoLoj::Tekst(PoleKarty(u"Posiadacz"_s)) : QString();
}

void TDmQORKontoLoj::UstawPosiadacza(int poz, const QString& tekst)
{
    if (NaKarte(poz))
        kontoLoj::UstawTekst(PoleKarty(u"Posiadacz"_s), tekst);
}

QString TDmQORKontoLoj::PodajOpis1(int poz)
{
    return NaKarte(poz) ? kontoLoj::Tekst(PoleKarty(u"Opis1"_s)) : QString();
}

void TDmQORKontoLoj::UstawOpis1(int poz, const QString& tekst)
{
    if (NaKarte(poz))
        kontoLoj::UstawTekst(PoleKarty(u"Opis1"_s), tekst);
}

QString TDmQORKontoLoj::PodajOpis2(int poz)
{
    return NaKarte(poz) ? kontoLoj::Tekst(PoleKarty(u"Opis2"_s)) : QString();
}

void TDmQORKontoLoj::UstawOpis2(int poz, const QString& tekst)
{
    if (NaKarte(poz))
        kontoLoj::UstawTekst(PoleKarty(u"Opis2"_s), tekst);
}

// Returns the date as loaded, even after UstawWaznaOd has changed the current one. An added card
// has none, and ZapiszKarty does not refresh these values.
TDateTime TDmQORKontoLoj::PodajPoprzWaznaOd(int poz)
{
    return NaKarte(poz) ? kontoLoj::Data(PoleKarty(u"PoprzWaznaOd"_s), false) : TDateTime();
}

TDateTime TDmQORKontoLoj::PodajPoprzWaznaDo(int poz)
{
    return NaKarte(poz) ? kontoLoj::Data(PoleKarty(u"PoprzWaznaDo"_s), false) : TDateTime();
}

TDateTime TDmQORKontoLoj::PodajPoprzUniewazniono(int poz)
{
    return NaKarte(poz) ? kontoLoj::Data(PoleKarty(u"PoprzUniewazniono"_s), true) : TDateTime();
}

// Combines cancellation and last valid day into one moment; an empty result means either no end or
// no such card.
TDateTime TDmQORKontoLoj::PodajKoniecWaznosciKarty(int poz)
{
    if (!NaKarte(poz))
        return TDateTime();
    return PodajKoniecWaznosci(PodajUniewazniono(poz), PodajWaznaDo(poz));
}

// Appends a blank card and returns its position, which is the count before the append: with two
// cards it returns 2.
int TDmQORKontoLoj::DodajKarte(int typKarty)
{
    if (typKarty < 0 || typKarty > 99) {
        // The default comes from the cards already present, and is worked out before the append so
        // that the blank row does not take part.
        typKarty = DomyslnyTypKarty(KartyDoWyboru());
    }
    const int poz = PodajLiczbeKart();
    // Clearing the fields leaves KartaId null, the mark by which UsunNowaKarte recognises a card
    // not yet stored.
    QKarty->Append();
    for (int i = 0; i < QKarty->GetFields().GetCount(); ++i)
        QKarty->GetFields().GetField(i)->SetNull();
    PoleKarty(u"TypKarty"_s).SetAsInteger(typKarty);
    return poz;
}

// Removes only cards that have no KartaId yet; a stored card is refused, and ZapiszKarty issues no
// delete either. Later cards move down one position, so positions held by a caller must be taken
// again.
bool TDmQORKontoLoj::UsunNowaKarte(int poz)
{
    if (!NaKarte(poz) || !PoleKarty(u"KartaId"_s).GetIsNull())
        return false;
    QKarty->Delete();
    return true;
}

// Searches from the end, so among equal codes the last card wins. A card of the wanted type is
// preferred, otherwise the last one of another type is returned. If positions 0, 1 and 2 share a
// code with types 1, 2 and 3, asking for type 1 gives 0, while type 5 or a negative type gives 2.
int TDmQORKontoLoj::ZnajdzKarte(const QString& kod, int typKarty)
{
    const QString szukany = kod.trimmed();
    if (szukany.isEmpty())
        return -1;
    int innegoTypu = -1;
    for (int poz = PodajLiczbeKart() - 1; poz >= 0; --poz) {
        if (PodajKodKarty(poz) != szukany)
            continue;
        if (typKarty < 0 || PodajTypKarty(poz) == typKarty)
            return poz;
        if (innegoTypu < 0)
            innegoTypu = poz;
    }
    return innegoTypu;
}

// Copies the cards into plain values, so the choice can be made without the cursor. The braces
// fill the struct by position: code, end, id, type.
std::vector<TDmQORKontoLoj::TKartaDoWyboru> TDmQORKontoLoj::KartyDoWyboru()
{
    std::vector<TKartaDoWyboru> karty;
    for (int poz = 0; poz < PodajLiczbeKart(); ++poz)
        karty.push_back(
            {PodajKodKarty(poz), PodajKoniecWaznosciKarty(poz), PodajIdKarty(poz), PodajTypKarty(poz)});
    return karty;
}

QString TDmQORKontoLoj::PodajBiezacaKarte(TBiezacaKarta* karta)
{
    return WybierzBiezacaKarte(KartyDoWyboru(), karta);
}

// Takes the type of the card that WybierzBiezacaKarte would choose, and falls back to 0 when that
// type lies outside 0 to 99.
int TDmQORKontoLoj::DomyslnyTypKarty(const std::vector<TKartaDoWyboru>& karty)
{
    TBiezacaKarta biezaca;
    WybierzBiezacaKarte(karty, &biezaca);
    // A type outside the range is no type, as for the caller's own.
    return biezaca.TypKarty >= 0 && biezaca.TypKarty <= 99 ? biezaca.TypKarty : 0;
}

// Picks the card that lasts longest: no end beats any end, a later end beats an earlier one, and a
// tie goes to the lower KartaId. Of cards ending 10 May, 31 May and never, the last is chosen;
// without it, 31 May. Expired cards still compete, so a code can come back even when Wazne is 0.
QString TDmQORKontoLoj::WybierzBiezacaKarte(const std::vector<TKartaDoWyboru>& karty, TBiezacaKarta* karta)
{
    // Read once, so that all cards are counted against the same moment.
    const TDateTime teraz = TDateTime::Now();
    QString kod;
    TBiezacaKarta najlepsza;
    for (const TKartaDoWyboru& k : karty) {
        const bool bezKonca = CzyDataPusta(k.Koniec);
        if (!bezKonca && k.Koniec < teraz)
            ++najlepsza.Niewazne;
        else
            ++najlepsza.Wazne;
        bool lepsza;
        // While the chosen code is empty, the next card replaces it whatever its end. This also
        // takes the first card, when there is nothing to compare with yet.
        if (kod.isEmpty())
            lepsza = true;
        else if (bezKonca)
            lepsza = !CzyDataPusta(najlepsza.Koniec) || k.KartaId < najlepsza.KartaId;
        else if (CzyDataPusta(najlepsza.Koniec))
            lepsza = false;
        else if (najlepsza.Koniec != k.Koniec)
            lepsza = najlepsza.Koniec < k.Koniec;
        else
            lepsza = k.KartaId < najlepsza.KartaId;
        if (lepsza) {
            kod = k.Kod;
            najlepsza.Koniec = k.Koniec;
            najlepsza.KartaId = k.KartaId;
            najlepsza.TypKarty = k.TypKarty;
        }
    }
    // The details are optional; a caller that needs only the code passes null.
    if (karta != nullptr)
        *karta = najlepsza;
    return kod;
}

QString TDmQORKontoLoj::PodajNazweTypuKarty(int typKarty)
{
    return QString::number(typKarty);
}

// --- date rules ---

bool TDmQORKontoLoj::CzyDataPusta(TDateTime data)
{
    // Anything under a tenth of a day counts as no date, so zero, negative values and tiny
    // remainders are all treated alike.
    return data.Value() < 0.1;
}

// Returns the earlier of the cancellation and the end of the last valid day, or an empty date when
// neither is set. A card valid to 31 May and cancelled that day at 10:00 ends at 10:00; cancelled
// on 2 June, it ends on 31 May at 23:59.
TDateTime TDmQORKontoLoj::PodajKoniecWaznosci(TDateTime uniewazniono, TDateTime waznaDo)
{
    if (CzyDataPusta(waznaDo))
        return CzyDataPusta(uniewazniono) ? TDateTime() : uniewazniono;
    // The last valid day counts in full: 1439 of 1440 minutes after midnight is 23:59.
    const TDateTime koniecDnia = waznaDo.Date() + 1439.0 / 1440.0;
    if (CzyDataPusta(uniewazniono))
        return koniecDnia;
    return uniewazniono < koniecDnia ? uniewazniono : koniecDnia;
}

// The result is positive when b is later than a, the reverse of the usual comparison. Seconds are
// ignored: 10:00:50 against 10:00:10 gives 0, against 10:01:00 gives 1.
int TDmQORKontoLoj::PorownajDoMinuty(TDateTime a, TDateTime b)
{
    return kontoLoj::Znak(kontoLoj::Minuta(b) - kontoLoj::Minuta(a));
}

int TDmQORKontoLoj::PorownajDaty(TDateTime a, TDateTime b)
{
    // Same sign convention as PorownajDoMinuty, but whole days are compared and the time is
    // ignored.
    return kontoLoj::Znak(qint64(std::floor(b.Value())) - qint64(std::floor(a.Value())));
}

// Compares two ends, where a missing one lies after every date: 31 May against none gives 1, none
// against 31 May gives -1, and two missing ends are equal.
int TDmQORKontoLoj::PorownajTerminy(TDateTime a, TDateTime b)
{
    const bool brakA = CzyDataPusta(a), brakB = CzyDataPusta(b);
    if (brakA && brakB)
        return 0;
    if (brakB)
        return 1;
    if (brakA)
        return -1;
    return PorownajDoMinuty(a, b);
}

bool TDmQORKontoLoj::CzyPolaRowne(const TMField& a, const TMField& b)
{
    // Null equals only null, so clearing a text or entering a zero where nothing was stored counts
    // as a change.
    if (a.GetIsNull() || b.GetIsNull())
        return a.GetIsNull() && b.GetIsNull();
    // The kind of comparison follows the first field alone, so both fields should be of the same
    // type; ZapiszKarty sees to that when it declares the stored fields.
    switch (a.GetType()) {
    case ftInteger:
        return a.GetAsLargeInt() == b.GetAsLargeInt();
    case ftFloat:
    case ftCurrency:
        // Amounts are equal when they differ by less than half a millionth, which hides
        // floating-point noise: 0.0000004 scales to 0.4 and rounds to 0, while 0.000001 scales to
        // 1 and is a change.
        return std::round((a.GetAsExtended() - b.GetAsExtended()) * 1e6) == 0;
    case ftDateTime: {
        // To the second: the milliseconds a server keeps or drops are no change.
        const QDateTime x = a.GetAsDateTime().ToQDateTime(), y = b.GetAsDateTime().ToQDateTime();
        return x.date() == y.date() && x.time().hour() == y.time().hour() &&
               x.time().minute() == y.time().minute() && x.time().second() == y.time().second();
    }
    default:
        return a.GetAsString() == b.GetAsString();
    }
}

// Builds the text for the change record: 17 and type 2 give "17/2", and a negative kontrId gives
// "N/2".
QString TDmQORKontoLoj::OpisZmiany(int kontrId, int typKonta)
{
    return (kontrId < 0 ? u"N"_s : QString::number(kontrId)) + u'/' + QString::number(typKonta);
}

// Reads the description from the stored row, so the account must still exist when this is called;
// for an unknown id nothing is recorded. Callers that already hold both values use the other
// overload and save the query.
void TDmQORKontoLoj::RejestrujZmianeKonta(TQORBazaDanych& baza, int akcja, int kontoId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select KontrId, TypKonta from KontoLoj where KontoId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(kontoId);
    q.Open();
    if (q.IsEmpty())
        return;
    const int kontrId = q.FieldByName(u"KontrId"_s).GetAsId();
    const int typKonta = q.FieldByName(u"TypKonta"_s).GetAsInteger();
    q.Close();
    RejestrujZmianeKonta(baza, akcja, kontoId, kontrId, typKonta);
}

void TDmQORKontoLoj::RejestrujZmianeKonta(TQORBazaDanych& baza, int akcja, int kontoId, int kontrId, int typKonta)
{
    baza.RejestrujZmiane(akcja, OpisZmiany(kontrId, typKonta), TabelaZmian, kontoId, -1, QString());
}

// --- record ---

bool TDmQORKontoLoj::CzySaZmiany()
{
    // Cards that were never opened cannot have been edited, so the dataset is asked only when
    // active.
    return TDmQORElement::CzySaZmiany() || (QKarty->GetActive() && QKarty->GetUpdatesPending());
}

void TDmQORKontoLoj::PrzygotujZapytanie(int id)
{
    // KontoMatka is fetched by a subselect on the RodzajPow 0 link, limited to one row so that it
    // stays a single value and an account without a parent still loads.
    Query->SetSQL(u"select KontoId, KontrId, TypKonta, Aktywne, Nazwa,\r\n"
                  " Stan, ZmianaStanu, Zmiana, CentrKontoId,\r\n"
                  " (select StareKontoId from PowKontLoj\r\n"
                  "  where NoweKontoId = KontoLoj.KontoId\r\n"
                  "  and   RodzajPow = 0 limit 1) as KontoMatka\r\n"
                  "from KontoLoj\r\n"
                  "where KontoId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORKontoLoj::PrzedZamknieciem()
{
    QKarty->Close();
}

// Drops the old cards and sets up the next query without running it. The caller fills in the
// parameters afterwards, because the SQL they belong to is set here. With pusta the dataset opens
// without rows.
void TDmQORKontoLoj::PrzygotujKarty(const QString& sql, bool pusta)
{
    QKarty->Close();
    PodajBazeDanych()->PowiazQuery(*QKarty);
    QKarty->SetSQL(sql);
    QKarty->SetOpenEmpty(pusta);
}

void TDmQORKontoLoj::PoOtwarciu(bool nowy, int id)
{
    if (nowy) {
        PrzygotujKarty(QString(), true);
        // Starting values of a new account: no KontrId, type 1, active, blank name and no parent.
        UstawKontrId(-1);
        UstawTypKonta(1);
        UstawAktywne(true);
        UstawNazwe(QString());
        UstawKontoMatke(-1);
        return;
    }
    PrzygotujKarty(
        u"select KartaId, TypKarty, KodKarty, WaznaOd, WaznaDo, Uniewazniono, Posiadacz, Opis1, Opis2,\r\n"
        " WaznaOd as PoprzWaznaOd, WaznaDo as PoprzWaznaDo, Uniewazniono as PoprzUniewazniono\r\n"
        "from KartaLoj\r\n"
        "where KontoId = :Id\r\n"
        "order by KartaId"_s,
        false);
    // Ordering by KartaId puts the newest stored card last, which is why ZnajdzKarte, searching
    // backwards, meets it first.
    QKarty->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORKontoLoj::PrzygotujZapytanieKopiiSklepu()
{
    // The aliases give the shop's columns the usual field names, so the getters work unchanged.
    // CentrKontoId and KontoMatka are not part of this select. IdSklepu and IdKopii must be set
    // beforehand.
    Query->SetSQL(u"select SklepKontoId as KontoId, SklepKontrId as KontrId, TypKonta, Aktywne, Nazwa,\r\n"
                  " Stan, ZmianaStanu, Zmiana\r\n"
                  "from SklepKontoLoj\r\n"
                  "where SklepId = :Sklep\r\n"
                  "and   SklepKontoId = :Id"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Id"_s).SetAsInteger(IdKopii);
}

void TDmQORKontoLoj::PoWczytaniuKopiiSklepu(bool jakoNowy)
{
    // A copy taken as a new account starts without cards; the copied ones are not carried over.
    if (jakoNowy) {
        PrzygotujKarty(QString(), true);
        return;
    }
    PrzygotujKarty(
        u"select SklepKartaId as KartaId, TypKarty, KodKarty, WaznaOd, WaznaDo, Uniewazniono, Posiadacz,"
        " Opis1, Opis2,\r\n"
        " WaznaOd as PoprzWaznaOd, WaznaDo as PoprzWaznaDo, Uniewazniono as PoprzUniewazniono\r\n"
        "from SklepKartaLoj\r\n"
        "where SklepId = :Sklep\r\n"
        "and   SklepKontoId = :Id\r\n"
        "order by SklepKartaId"_s,
        false);
    QKarty->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    QKarty->ParamByName(u"Id"_s).SetAsInteger(IdKopii);
}

// Inserts the account first, since the parent link, the cards and the change record all need its
// new id, which is also the return value.
int TDmQORKontoLoj::Dodaj()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // The new id is the connection's last insert: nothing of another thread may come between.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(
            u"insert into KontoLoj (KontrId, TypKonta, Aktywne, Nazwa, StanPocz, Stan, ZmianaStanu, Zmiana,"
            " CentrKontoId)\r\n"
            "values (:KontrId, :TypKonta, :Aktywne, :Nazwa, 0.0, 0.0, getdate(), getdate(), :Centr)"_s,
            {{u"KontrId"_s, kontoLoj::Id(PodajKontrId())},
             {u"TypKonta"_s, PodajTypKonta()},
             {u"Aktywne"_s, CzyAktywne() ? 1 : 0},
             {u"Nazwa"_s, PodajNazwe()},
             {u"Centr"_s, kontoLoj::Id(Query->FieldByName(u"CentrKontoId"_s).GetAsId())}});
        id = baza.PobierzAutoId();
    }
    if (PodajKontoMatke() >= 0)
        baza.ExecSQL(
            u"insert into PowKontLoj (NoweKontoId, RodzajPow, StareKontoId)\r\nvalues (:Id, 0, :Matka)"_s,
            {{u"Id"_s, id}, {u"Matka"_s, PodajKontoMatke()}});
    // If the card dataset was never opened, nobody has added a card and there is nothing to write.
    if (QKarty->GetActive())
        ZapiszKarty(id, true);
    baza.RejestrujZmiane(ZmianaDodania, OpisZmiany(PodajKontrId(), PodajTypKonta()), TabelaZmian, id, -1,
                         QString());
    return id;
}

// Reads the stored activity and links before writing, because both the SQL to run and the changes
// to record depend on what differs from the edited fields.
void TDmQORKontoLoj::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    bool aktywneZapisane = false;
    std::map<int, int> powiazania;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Aktywne from KontoLoj where KontoId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        // A missing row counts as inactive.
        aktywneZapisane = !q.IsEmpty() && q.FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
        q.Close();
        q.SetSQL(u"select RodzajPow, StareKontoId from PowKontLoj where NoweKontoId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next())
            powiazania.emplace(q.FieldByName(u"RodzajPow"_s).GetAsInteger(),
                               q.FieldByName(u"StareKontoId"_s).GetAsInteger());
    }
    const int matka = PodajKontoMatke();
    // Only the RodzajPow 0 link is touched. With 5 stored, a new parent 7 updates the row, none
    // deletes it and 5 again does nothing; with no link stored, 7 inserts one.
    const auto zapisana = powiazania.find(0);
    if (matka >= 0 && zapisana != powiazania.end() && zapisana->second != matka)
        baza.ExecSQL(
            u"update PowKontLoj set StareKontoId = :Matka\r\nwhere NoweKontoId = :Id\r\nand   RodzajPow = 0"_s,
            {{u"Matka"_s, matka}, {u"Id"_s, id}});
    else if (matka >= 0 && zapisana == powiazania.end())
        baza.ExecSQL(
            u"insert into PowKontLoj (NoweKontoId, RodzajPow, StareKontoId)\r\nvalues (:Id, 0, :Matka)"_s,
            {{u"Id"_s, id}, {u"Matka"_s, matka}});
    else if (matka < 0 && zapisana != powiazania.end())
        baza.ExecSQL(u"delete from PowKontLoj\r\nwhere NoweKontoId = :Id\r\nand   RodzajPow = 0"_s,
                     {{u"Id"_s, id}});

    const bool aktywne = CzyAktywne();
    const bool zmianaAktywnosci = aktywne != aktywneZapisane;
    QVariantMap wartosci{{u"KontrId"_s, kontoLoj::Id(PodajKontrId())},
                         {u"TypKonta"_s, PodajTypKonta()},
                         {u"Nazwa"_s, PodajNazwe()},
                         {u"Centr"_s, kontoLoj::Id(Query->FieldByName(u"CentrKontoId"_s).GetAsId())},
                         {u"Id"_s, id}};
    // The value and its placeholder in the SQL text depend on the same flag and must stay
    // together. When activity has not changed, the column is left out of the update.
    if (zmianaAktywnosci)
        wartosci.insert(u"Aktywne"_s, aktywne ? 1 : 0);
    baza.ExecSQL(u"update KontoLoj set KontrId = :KontrId, TypKonta = :TypKonta,"_s +
                     (zmianaAktywnosci ? u" Aktywne = :Aktywne,"_s : QString()) +
                     u" Nazwa = :Nazwa, Zmiana = getdate(), CentrKontoId = :Centr\r\nwhere KontoId = :Id"_s,
                 wartosci);
    const QString opis = OpisZmiany(PodajKontrId(), PodajTypKonta());
    // Switching activity gets its own entry, 323 for on and 322 for off, the same codes
    // PrzywrocKonto and UsunKonto use. The general ZmianaKonta entry below follows in either case.
    if (zmianaAktywnosci)
        baza.RejestrujZmiane(aktywne ? 323 : 322, opis, TabelaZmian, id, -1, QString());
    if (QKarty->GetActive())
        ZapiszKarty(id, false);
    baza.RejestrujZmiane(ZmianaKonta, opis, TabelaZmian, id, -1, QString());
}

// Matches each card by KartaId with the stored rows: changed ones are updated, equal ones skipped,
// unmatched ones inserted. Stored cards absent from QKarty are left alone.
void TDmQORKontoLoj::ZapiszKarty(int kontoId, bool nowy)
{
    PodajLiczbeKart();
    TQORBazaDanych& baza = *PodajBazeDanych();
    TKMQuery zapisane;
    baza.PowiazQuery(zapisane);
    zapisane.SetSQL(
        u"select KartaId, TypKarty, KodKarty, WaznaOd, WaznaDo, Uniewazniono, Posiadacz, Opis1, Opis2\r\n"
        "from KartaLoj\r\n"
        "where KontoId = :Id"_s);
    zapisane.ParamByName(u"Id"_s).SetAsInteger(kontoId);
    // The stored rows keep the card query's kinds, so that the comparison meets like with like.
    for (int i = 0; i < 9; ++i) {
        // Relies on the constructor declaring the nine stored columns first, in indexes 0 to 8.
        const TMField& pole = *QKarty->GetFields().GetField(i);
        zapisane.GetFields().Add(pole.GetName(), pole.GetType());
    }
    // A new account has no stored cards, so the set opens empty and each card takes the insert
    // path.
    zapisane.SetOpenEmpty(nowy);
    zapisane.Open();
    for (int poz = 0; poz < QKarty->GetCount(); ++poz) {
        QKarty->SetPosition(poz);
        const int id = PoleKarty(u"KartaId"_s).GetAsId();
        bool znaleziona = false;
        if (id >= 0)
            for (zapisane.First(); !zapisane.GetEof(); zapisane.Next())
                if (zapisane.FieldByName(u"KartaId"_s).GetAsInteger() == id) {
                    znaleziona = true;
                    break;
                }
        QVariantMap wartosci;
        bool rowne = true;
        for (const char* nazwa : kontoLoj::PolaKarty) {
            const QString n = QString::fromLatin1(nazwa);
            wartosci.insert(n, kontoLoj::Wartosc(PoleKarty(n)));
            // Comparison stops at the first difference, but the loop goes on collecting values
            // because the update writes all eight columns.
            if (znaleziona && rowne && !CzyPolaRowne(PoleKarty(n), zapisane.FieldByName(n)))
                rowne = false;
        }
        if (znaleziona) {
            if (rowne)
                continue;
            wartosci.insert(u"Id"_s, id);
            baza.ExecSQL(
                u"update KartaLoj set TypKarty = :TypKarty, KodKarty = :KodKarty, WaznaOd = :WaznaOd,"
                " WaznaDo = :WaznaDo, Uniewazniono = :Uniewazniono, Posiadacz = :Posiadacz,"
                " Opis1 = :Opis1, Opis2 = :Opis2\r\nwhere KartaId = :Id"_s,
                wartosci);
            continue;
        }
        wartosci.insert(u"KontoId"_s, kontoId);
        // Held across the insert and PobierzAutoId, so that the id read back belongs to this card,
        // as in Dodaj.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(
            u"insert into KartaLoj (KontoId, TypKarty, KodKarty, WaznaOd, WaznaDo, Uniewazniono, Posiadacz,"
            " Opis1, Opis2)\r\nvalues (:KontoId, :TypKarty, :KodKarty, :WaznaOd, :WaznaDo, :Uniewazniono,"
            " :Posiadacz, :Opis1, :Opis2)"_s,
            wartosci);
        // The card is stored from now on: a second save of the record updates it instead of adding it again,
        // and one rolled back finds no row of that id and adds it then.
        PoleKarty(u"KartaId"_s).SetAsInteger(baza.PobierzAutoId());
    }
}

// --- deactivation ---

void TDmQORKontoLoj::UsunKonto(TDmQORWDWykazy* wykazy, int kontoId)
{
    // Deactivates the account instead of deleting its row: cards still running are cancelled, then
    // Aktywne is set to 0. An account already inactive is left unchanged.
    TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    bool aktywne = false;
    int kontrId = -1, typ = 1;
    {
        TModul<TDmQORKontoLoj> konto = Utworz<TDmQORKontoLoj>(nullptr, wykazy);
        konto->Wczytaj(kontoId);
        aktywne = konto->CzyAktywne();
        kontrId = konto->PodajKontrId();
        typ = konto->PodajTypKonta();
        if (aktywne) {
            // One server time serves all the cards, so they share the same cancellation moment
            // whatever the local clock says.
            const TDateTime teraz = baza.PobierzCzasSerwera();
            bool zmiana = false;
            for (int poz = 0; poz < konto->PodajLiczbeKart(); ++poz) {
                const TDateTime koniec = konto->PodajKoniecWaznosciKarty(poz);
                // Only cards without an end, or ending in a later minute than now, are cancelled;
                // those already over keep their dates. At 12:00, a card ending at 12:00:30 is left
                // alone and one ending at 12:01 is cancelled.
                if (CzyDataPusta(koniec) || PorownajDoMinuty(teraz, koniec) > 0) {
                    konto->UstawUniewazniono(poz, teraz);
                    zmiana = true;
                }
            }
            if (zmiana)
                konto->Zapisz();
        }
    }
    if (aktywne) {
        baza.ExecSQL(u"update KontoLoj set Aktywne = 0, Zmiana = getdate() where KontoId = :Id"_s,
                     {{u"Id"_s, kontoId}});
        baza.RejestrujZmiane(322, OpisZmiany(kontrId, typ), TabelaZmian, kontoId, -1, QString());
    }
    transakcja.Zatwierdz();
}

// Reactivates an account only if it exists and is inactive, so repeating the call adds no second
// entry. Cards cancelled by UsunKonto stay cancelled.
void TDmQORKontoLoj::PrzywrocKonto(TDmQORWDWykazy* wykazy, int kontoId)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select KontrId, TypKonta, Aktywne from KontoLoj where KontoId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(kontoId);
    q.Open();
    if (!q.IsEmpty() && q.FieldByName(u"Aktywne"_s).GetAsInteger() == 0) {
        const QString opis =
            OpisZmiany(q.FieldByName(u"KontrId"_s).GetAsId(), q.FieldByName(u"TypKonta"_s).GetAsInteger());
        baza.ExecSQL(u"update KontoLoj set Aktywne = 1, Zmiana = getdate() where KontoId = :Id"_s,
                     {{u"Id"_s, kontoId}});
        baza.RejestrujZmiane(323, opis, TabelaZmian, kontoId, -1, QString());
    }
    // Reached also when there was nothing to restore; the transaction is then committed without
    // changes.
    transakcja.Zatwierdz();
}
