// The goods record's column accessors: each keeps the row within the values the rest of the suite can take.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "config/KonwersjeWartosci.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/Liczby.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/QORRabatIlosciowy.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORNazwySkrocone.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/RezerwyTowaru.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace DmQORTowar_Akcesory_detail
{

// Kinds of the price modifiers behind the margin columns.
enum : int { rMarza, rRabatHurtowy, rNarzutNocny };

// A kind that is neither rRabatHurtowy nor rNarzutNocny gives the margin modifier. The object is
// made afresh for each call and belongs to the caller, so nothing set on one modifier carries over
// to the next.
std::unique_ptr<TQORModyfikatorBase> NowyModyfikator(int rodzaj, int forma)
{
    switch (rodzaj) {
    case rRabatHurtowy:
        return std::make_unique<TQORRabatHurtowy>(forma);
    case rNarzutNocny:
        return std::make_unique<TQORNarzutNocny>(forma);
    default:
        return std::make_unique<TQORMarza>(forma);
    }
}

// The argument is the function's own copy, so a getter can pass a cached part of Rezerwa2 and get
// it limited without the cache changing.
Currency RabatKasowy(Currency v)
{
    TQORRabatKontrahenta(false, false).OgraniczDoZakresu(v);
    return v;
}

} // namespace DmQORTowar_Akcesory_detail

using namespace DmQORTowar_Akcesory_detail;

// --- column rules ---

int TDmQORTowar::Id(TKolumna k) const
{
    // Null reads as -1, the counterpart of UstawId storing a negative number as null. Zero is an
    // ordinary id in both directions.
    return Pole(k).GetIsNull() ? -1 : Pole(k).GetAsInteger();
}

void TDmQORTowar::UstawId(TKolumna k, int v)
{
    if (v < 0)
        Pole(k).SetNull();
    else
        Pole(k).SetAsInteger(v);
}

int TDmQORTowar::NieUjemna(TKolumna k) const
{
    return std::max(0, Pole(k).GetAsInteger());
}

void TDmQORTowar::UstawNieUjemna(TKolumna k, int v)
{
    Pole(k).SetAsInteger(std::max(0, v));
}

void TDmQORTowar::UstawJedenZero(TKolumna k, bool v)
{
    UstawZnacznik(Pole(k), v);
}

bool TDmQORTowar::Blokada(TKolumna k) const
{
    // A stored lock counts only while the record has a CKU and the base is a shop's base. The cell
    // is tested first, so a record without the lock never asks about the other two.
    return Pole(k).GetAsInteger() != 0 && !PodajCKU().isEmpty() && CzyBazaSklepu();
}

QString TDmQORTowar::Tekst(TKolumna k) const
{
    return Pole(k).GetAsString();
}

void TDmQORTowar::UstawTekst(TKolumna k, const QString& v)
{
    // Blanks at both ends go before storing. Setters that call SetAsString themselves choose their
    // own treatment of the text.
    Pole(k).SetAsString(v.trimmed());
}

Currency TDmQORTowar::Cena(TKolumna k) const
{
    return PobierzCeneZPola(Pole(k));
}

void TDmQORTowar::UstawCene(TKolumna k, Currency v)
{
    UstawCeneWPolu(Pole(k), v);
}

// --- ids and packaging ---

void TDmQORTowar::UstawJMId(int v)
{
    // Stored as given: the turning of negatives into null that UstawId does is not applied to this
    // column.
    Pole(kJMId).SetAsInteger(v);
}

void TDmQORTowar::UstawOpakId(int v)
{
    UstawId(kOpakId, v);
    // The first packaging given to a record whose kTandem is still null starts it as a tandem with
    // one piece in the packaging. A kTandem that already holds something, even 0, keeps its value
    // and its quantity. Clearing the packaging with a negative id changes neither column.
    if (!Pole(kOpakId).GetIsNull() && Pole(kTandem).GetIsNull()) {
        Pole(kTandem).SetAsInteger(1);
        Pole(kIleWOpak).SetAsCurrency(Currency::FromInt(1));
    }
}

bool TDmQORTowar::PodajTandem() const
{
    return Pole(kTandem).GetAsInteger() != 0;
}

void TDmQORTowar::UstawTandem(bool v)
{
    UstawJedenZero(kTandem, v);
}

Currency TDmQORTowar::PodajIleWOpak() const
{
    // A null quantity counts as one, and so does a tandem's quantity while SprzedazKontenerow is
    // off, whatever the cell holds.
    if (Pole(kIleWOpak).GetIsNull() || (PodajTandem() && !Konfiguracja.SprzedazKontenerow))
        return Currency::FromInt(1);
    // The floor of 10 raw units keeps the quantity above zero even when the cell holds 0 or a
    // negative number. UstawIleWOpak applies the same floor when writing.
    return std::max(PobierzIloscZPola(Pole(kIleWOpak), false), Currency::FromRaw(10));
}

void TDmQORTowar::UstawIleWOpak(Currency v)
{
    UstawIloscWPolu(Pole(kIleWOpak), std::max(v, Currency::FromRaw(10)));
}

// --- texts ---

QString TDmQORTowar::PodajNazwe() const
{
    return Tekst(kNazwa);
}

void TDmQORTowar::UstawNazwe(const QString& v)
{
    const QString nazwa = v.trimmed();
    // Compared before the cell is overwritten, because afterwards the old name is gone. The name
    // must also be stored before SkrotZNazwy runs, as that reads it back from the record.
    const bool nowaNazwa = QStringView(PodajNazwe()).trimmed() != nazwa;
    UstawTekst(kNazwa, nazwa);
    // A name change never replaces a short name the goods has.
    if (nowaNazwa && QStringView(PodajSkrot()).trimmed().isEmpty())
        UstawTekst(kSkrot, SkrotZNazwy(-1));
}

QString TDmQORTowar::PodajSkrot() const
{
    return Tekst(kSkrot);
}

void TDmQORTowar::UstawSkrot(const QString& v)
{
    // A blank short name is not stored as blank: ZnormalizowanySkrot then builds one from the
    // goods name. WyczyscSkrot is the way to leave the column empty.
    UstawTekst(kSkrot, ZnormalizowanySkrot(v, -1));
}

QString TDmQORTowar::SkrotZNazwy(int indeksKodu)
{
    // The search of the stored short names behind it is what costs; its answer holds while the data it read
    // stand as the search's own kept answers do, the settings are the same and the record's own codes stay
    // as they were.
    TDmQORNazwySkrocone& nazwy = PodajNazwySkrocone();
    // The key of the kept answer is filled first: name, code index, goods id to leave out,
    // settings mark and the short forms of the extra codes. A new record has no id to leave out,
    // hence -1.
    TSkrotZNazwy z;
    z.Nazwa = PodajNazwe();
    z.IndeksKodu = indeksKodu;
    z.PominTowId = CzyNowy() ? -1 : PodajId();
    z.Ustawienia = nazwy.ZnakUstawien();
    // Codes not read yet are read by the search itself, which then gives a different key next time.
    if (QDodKody->GetActive())
        for (int i = 0, ile = PodajLiczbeKodowDod(); i < ile; ++i)
            z.SkrotyKodowDod.append(PodajSkrotKoduDod(i));
    const TSkrotZNazwy* o = FSkrotZNazwy ? &*FSkrotZNazwy : nullptr;
    // The record's own parts are compared first and the mark of the stored data last, so that
    // check is made only for a key that otherwise matches. One answer is kept per record; calls
    // that alternate between two code indexes replace each other's.
    if (o && o->Nazwa == z.Nazwa && o->IndeksKodu == z.IndeksKodu && o->PominTowId == z.PominTowId &&
        o->Ustawienia == z.Ustawienia && o->SkrotyKodowDod == z.SkrotyKodowDod &&
        nazwy.CzyDaneTeSame(o->Dane))
        return o->Wynik;
    // Taken before the search: a write while it runs lets its answer go.
    z.Dane = nazwy.ZnakDanych();
    z.Wynik = nazwy.UtworzSkrotZeSkracaniemWyrazow(z.Nazwa, this, indeksKodu, true, z.PominTowId);
    // The key and its answer are kept together as one value, so an old answer can't be paired with
    // a new key.
    FSkrotZNazwy = std::move(z);
    return FSkrotZNazwy->Wynik;
}

QString TDmQORTowar::ZnormalizowanySkrot(const QString& skrot, int indeksKodu)
{
    // The given text is shortened by cutting. If only blanks remain, the result is derived from
    // the goods name instead, with the caller's code index.
    const QString wynik = PodajNazwySkrocone().UtworzSkrotPrzezObciecie(skrot, nullptr, -1, false, -1);
    return QStringView(wynik).trimmed().isEmpty() ? SkrotZNazwy(indeksKodu) : wynik;
}

void TDmQORTowar::WyczyscSkrot()
{
    // Written straight to the cell, since UstawSkrot would replace an empty text with one made
    // from the name.
    Pole(kSkrot).SetAsString(QString());
}

QString TDmQORTowar::PodajKod() const
{
    return Tekst(kKod);
}

void TDmQORTowar::UstawKod(const QString& v)
{
    UstawTekst(kKod, v);
}

QString TDmQORTowar::PodajSubsysKoduGlownego() const
{
    return Tekst(kSubsysKoduGlownego);
}

void TDmQORTowar::UstawSubsysKoduGlownego(const QString& v)
{
    const QString t = v.trimmed();
    // An unchanged value returns before the lookup, so setting a subsystem that is already stored
    // keeps it even if ZnajdzSubsys would no longer find it. A null cell goes on, so it is not
    // confused with an empty text.
    if (!Pole(kSubsysKoduGlownego).GetIsNull() && t == Tekst(kSubsysKoduGlownego))
        return;
    // Only a subsystem that ZnajdzSubsys finds is stored; an empty or unknown one leaves the
    // column null.
    if (t.isEmpty() || ZnajdzSubsys(t) < 0)
        Pole(kSubsysKoduGlownego).SetNull();
    else
        Pole(kSubsysKoduGlownego).SetAsString(t);
}

QString TDmQORTowar::PodajIndeks1() const
{
    return Tekst(kIndeks1);
}

void TDmQORTowar::UstawIndeks1(const QString& v)
{
    UstawTekst(kIndeks1, v);
}

QString TDmQORTowar::PodajIndeks2() const
{
    return Tekst(kIndeks2);
}

void TDmQORTowar::UstawIndeks2(const QString& v)
{
    // A comma becomes a dot, so "12,5" is stored as "12.5".
    Pole(kIndeks2).SetAsString(v.trimmed().replace(u',', u'.'));
}

QString TDmQORTowar::PodajOpis(int nr) const
{
    // The description number picks the column by offset: 3 gives kOpis1 + 2. The four description
    // columns must therefore stay consecutive in TKolumna. A number outside 1 to 4 reads as an
    // empty text, and the setter ignores it.
    return nr >= 1 && nr <= 4 ? Tekst(TKolumna(kOpis1 + nr - 1)) : QString();
}

void TDmQORTowar::UstawOpis(int nr, const QString& v)
{
    if (nr < 1 || nr > 4)
        return;
    // Trimmed a second time because the cut at 60 can fall just after a blank and leave it at the
    // end.
    Pole(TKolumna(kOpis1 + nr - 1)).SetAsString(PrzytnijTekst(v.trimmed(), 60).trimmed());
}

QString TDmQORTowar::PodajCKU() const
{
    return Tekst(kCKU);
}

void TDmQORTowar::UstawCKU(const QString& v)
{
    UstawTekst(kCKU, v);
}

QString TDmQORTowar::PodajKodCN() const
{
    // Filtered on reading as well as on writing, so a cell filled by other means gives the same
    // form of code as one filled by UstawKodCN.
    return ZostawTylkoCyfry(Tekst(kKodCN));
}

void TDmQORTowar::UstawKodCN(const QString& v)
{
    Pole(kKodCN).SetAsString(ZostawTylkoCyfry(v));
}

QString TDmQORTowar::PodajGrupeGTU() const
{
    return Tekst(kGrupaGTU);
}

void TDmQORTowar::UstawGrupeGTU(const QString& v)
{
    Pole(kGrupaGTU).SetAsString(v);
}

QString TDmQORTowar::PodajLokalizacje() const
{
    return Tekst(kLokalizacja);
}

void TDmQORTowar::UstawLokalizacje(const QString& v)
{
    Pole(kLokalizacja).SetAsString(v);
}

QString TDmQORTowar::PodajNazweBotaniczna() const
{
    return Tekst(kNazwaBotaniczna);
}

void TDmQORTowar::UstawNazweBotaniczna(const QString& v)
{
    Pole(kNazwaBotaniczna).SetAsString(v);
}

// --- whole numbers and flags ---

int TDmQORTowar::PodajTypTowaru() const
{
    const int v = Pole(kTypTowaru).GetAsInteger();
    // The setter stores any number, so the limit is kept here: a stored 7 reads as 0, not as the
    // nearest allowed 3.
    return v >= 0 && v <= 3 ? v : 0;
}

void TDmQORTowar::UstawTypTowaru(int v)
{
    Pole(kTypTowaru).SetAsInteger(v);
}

int TDmQORTowar::PodajTermWazn() const
{
    // Limited on both reading and writing: -5 becomes 0 and 1500 becomes 999.
    return std::clamp(Pole(kTermWazn).GetAsInteger(), 0, 999);
}

void TDmQORTowar::UstawTermWazn(int v)
{
    Pole(kTermWazn).SetAsInteger(std::clamp(v, 0, 999));
}

int TDmQORTowar::PodajAkcyzowy() const
{
    return Pole(kAkcyzowy).GetAsInteger();
}

void TDmQORTowar::UstawAkcyzowy(int v)
{
    Pole(kAkcyzowy).SetAsInteger(v);
}

bool TDmQORTowar::CzyPrzeznaczenieUE() const
{
    // kPrzeznaczenie holds two independent flags: bit 1 for the EU and bit 2 for outside it. A
    // stored 3 means both.
    return (Pole(kPrzeznaczenie).GetAsInteger() & 1) != 0;
}

void TDmQORTowar::UstawPrzeznaczenieUE(bool v)
{
    const int p = Pole(kPrzeznaczenie).GetAsInteger();
    // Setting or clearing touches this flag and leaves the other: 3 with the flag cleared becomes
    // 2. Clearing also drops the sign bit, so a negative stored number becomes non-negative.
    Pole(kPrzeznaczenie).SetAsInteger(v ? p | 1 : p & ~(1 | int(0x80000000u)));
}

bool TDmQORTowar::CzyPrzeznaczeniePozaUE() const
{
    return (Pole(kPrzeznaczenie).GetAsInteger() & 2) != 0;
}

void TDmQORTowar::UstawPrzeznaczeniePozaUE(bool v)
{
    const int p = Pole(kPrzeznaczenie).GetAsInteger();
    // Works as for the EU flag, on bit 2: 3 with the flag cleared becomes 1, and the sign bit goes
    // with it.
    Pole(kPrzeznaczenie).SetAsInteger(v ? p | 2 : p & ~(2 | int(0x80000000u)));
}

int TDmQORTowar::PodajJakieZmianyCen() const
{
    const int v = Pole(kCenaOtwarta).GetAsInteger();
    // Any number other than 1 and 2 means 0; a 5 is not pulled down to 2. The setter applies the
    // same rule.
    return v == 1 || v == 2 ? v : 0;
}

void TDmQORTowar::UstawJakieZmianyCen(int v)
{
    Pole(kCenaOtwarta).SetAsInteger(v == 1 || v == 2 ? v : 0);
}

bool TDmQORTowar::CzyWysylacNaUrzadzenia() const
{
    // The sense is reversed: zero means the goods are sent to devices and any other level means
    // they are not. The setter writes 1 for "not sent", so a stored 3 does not survive setting
    // false.
    return Pole(kPoziomCen).GetAsInteger() == 0;
}

void TDmQORTowar::UstawWysylacNaUrzadzenia(bool v)
{
    Pole(kPoziomCen).SetAsInteger(v ? 0 : 1);
}

int TDmQORTowar::PodajPrefPLU() const
{
    return std::clamp(Pole(kPrefPLU).GetAsInteger(), 0, 999999);
}

void TDmQORTowar::UstawPrefPLU(int v)
{
    Pole(kPrefPLU).SetAsInteger(std::clamp(v, 0, 999999));
}

bool TDmQORTowar::CzyUstawionaStawka() const
{
    return !Pole(kStawka).GetIsNull();
}

int TDmQORTowar::PodajStawke() const
{
    return PobierzStawkeVatZPola(Pole(kStawka));
}

int TDmQORTowar::PodajPoprzedniaStawke() const
{
    // The previous rate is taken from the same cell as the current one, by a different helper;
    // there is no separate column for it.
    return PobierzPoprzedniaStawkeVatZPola(Pole(kStawka));
}

void TDmQORTowar::UstawStawke(int v)
{
    Pole(kStawka).SetAsInteger(v);
}

bool TDmQORTowar::PodajAktywny() const
{
    return Pole(kAktywny).GetAsInteger() != 0;
}

void TDmQORTowar::UstawAktywny(bool v)
{
    UstawJedenZero(kAktywny, v);
}

int TDmQORTowar::PodajStatusZam() const
{
    return Pole(kStatusZam).GetAsInteger();
}

void TDmQORTowar::UstawStatusZam(int v)
{
    Pole(kStatusZam).SetAsInteger(v);
}

int TDmQORTowar::PodajNrDrukarki() const
{
    // Only negatives are corrected here. The upper limit of 10 is applied by the setter and again
    // by PodajNumeryDrukarek.
    return std::max(0, Pole(kNrDrukarki).GetAsInteger());
}

void TDmQORTowar::UstawNrDrukarki(int v)
{
    // Numbers above 10 are stored as 10, while zero and negatives clear the cell, which is how "no
    // printer" is kept.
    if (v > 0)
        Pole(kNrDrukarki).SetAsInteger(std::min(v, 10));
    else
        Pole(kNrDrukarki).SetNull();
}

int TDmQORTowar::PodajUkrycNaKasie() const
{
    // An out-of-range number goes to the nearest end, so a stored 5 reads as 2. PodajSledzPartii
    // instead turns what is out of its range into 0.
    return std::clamp(Pole(kUkrycNaKasie).GetAsInteger(), 0, 2);
}

void TDmQORTowar::UstawUkrycNaKasie(int v)
{
    Pole(kUkrycNaKasie).SetAsInteger(v);
}

int TDmQORTowar::PodajSledzPartii() const
{
    const int v = Pole(kSledzPartii).GetAsInteger();
    return v >= 0 && v <= 6 ? v : 0;
}

void TDmQORTowar::UstawSledzPartii(int v)
{
    Pole(kSledzPartii).SetAsInteger(v);
}

int TDmQORTowar::PodajProfilPartii() const
{
    return std::clamp(Pole(kObslugaPartii).GetAsInteger(), 0, 99);
}

void TDmQORTowar::UstawProfilPartii(int v)
{
    // Without work with batches the call does nothing and the stored profile stays as it was.
    if (Wykazy->CzyPracaZPartiami())
        Pole(kObslugaPartii).SetAsInteger(v);
}

int TDmQORTowar::PodajNowoscPrzez() const
{
    return Pole(kNowoscPrzez).GetAsInteger();
}

void TDmQORTowar::UstawNowoscPrzez(int v)
{
    if (v > 0)
        Pole(kNowoscPrzez).SetAsInteger(v);
    else
        Pole(kNowoscPrzez).SetNull();
}

bool TDmQORTowar::PodajWysylacNaSklepInternetowy() const
{
    return Pole(kWysylacNaSklepInternetowy).GetAsInteger() != 0;
}

void TDmQORTowar::UstawWysylacNaSklepInternetowy(bool v)
{
    UstawJedenZero(kWysylacNaSklepInternetowy, v);
}

bool TDmQORTowar::CzyZywnosc() const
{
    return Pole(kZywnosc).GetAsInteger() != 0;
}

void TDmQORTowar::UstawZywnosc(bool v)
{
    UstawJedenZero(kZywnosc, v);
}

// --- prices, quantities, dates ---

Currency TDmQORTowar::PodajIleWZgrzewce() const
{
    return PobierzIloscZPola(Pole(kIleWZgrzewce), false);
}

void TDmQORTowar::UstawIleWZgrzewce(Currency v)
{
    UstawIloscWPolu(Pole(kIleWZgrzewce), std::max(v, Currency()));
}

Currency TDmQORTowar::PodajIleWCalosci() const
{
    return PobierzIloscZPola(Pole(kIleWCalosci), false);
}

void TDmQORTowar::UstawIleWCalosci(Currency v)
{
    UstawIloscWPolu(Pole(kIleWCalosci), std::max(v, Currency()));
}

bool TDmQORTowar::CzyUstawionaMinCenaSp() const
{
    return !Pole(kMinCenaSp).GetIsNull();
}

Currency TDmQORTowar::PodajMinCeneSp() const
{
    return Pole(kMinCenaSp).GetAsCurrency();
}

void TDmQORTowar::UstawMinCeneSp(Currency v)
{
    // Zero and negative prices clear the cell, so after this setter CzyUstawionaMinCenaSp is true
    // only for a positive minimum.
    if (v > Currency())
        Pole(kMinCenaSp).SetAsCurrency(v);
    else
        Pole(kMinCenaSp).SetNull();
}

TDateTime TDmQORTowar::PodajZmiane() const
{
    // A record without an id has no change time yet and reports the current moment, so two calls
    // on it can give different times.
    return Pole(kTowId).GetIsNull() ? TDateTime::Now() : Pole(kZmiana).GetAsDateTime();
}

TDateTime TDmQORTowar::PodajNowoscOd() const
{
    // The time of day is dropped, so callers get a bare day or, for a null cell, a default date.
    return Pole(kNowoscOd).GetIsNull() ? TDateTime() : Pole(kNowoscOd).GetAsDateTime().Date();
}

void TDmQORTowar::UstawNowoscOd(TDateTime v)
{
    TMField& pole = Pole(kNowoscOd);
    // A value below 0.1 counts as no date and clears the cell. Comparing with a small threshold
    // avoids testing a floating-point value for exact zero.
    if (v.Value() < 0.1)
        pole.SetNull();
    // The day the cell holds is set as no change, but the cell's date-time would be made first: an import
    // sets it for every goods item it reads again.
    else if (pole.GetIsNull() || pole.GetAsDateTime() != v.Date())
        pole.SetAsDateTime(v.Date());
}

// --- margin, wholesale discount, night mark-up ---

Currency TDmQORTowar::Modyfikator(TKolumna wartosc, TKolumna forma, int rodzaj, int formaDocelowa) const
{
    // The number means something only together with its form column: non-zero is a mark-up, zero a
    // margin. The modifier is built in the stored form and given the value, and only then switched
    // to the form asked for. Switching before setting the value would read the number in the wrong
    // form.
    auto m = NowyModyfikator(rodzaj, Pole(forma).GetAsInteger() != 0 ? TQORModyfikatorBase::FormaNarzut
                                                                     : TQORModyfikatorBase::FormaMarza);
    m->UstawWartosc(Pole(wartosc).GetAsCurrency());
    m->UstawFormeNarzutu(formaDocelowa != 0);
    return m->PodajWartosc();
}

void TDmQORTowar::UstawModyfikator(TKolumna wartosc, TKolumna forma, int rodzaj, int formaDocelowa, Currency v)
{
    auto m = NowyModyfikator(rodzaj, formaDocelowa);
    m->UstawWartosc(v);
    // Read back from the modifier rather than taken from v, so the comparison and the write use
    // the value as the modifier holds it.
    const Currency nowa = m->PodajWartosc();
    // The value already stored, seen in the same form, writes nothing.
    if (!Pole(wartosc).GetIsNull() && Modyfikator(wartosc, forma, rodzaj, formaDocelowa) == nowa)
        return;
    // Value and form are written as a pair, because Modyfikator reads one in the light of the
    // other. When the write is skipped both keep their old contents, so the stored form may still
    // differ from the configured one.
    Pole(wartosc).SetAsCurrency(nowa);
    Pole(forma).SetAsInteger(formaDocelowa);
}

Currency TDmQORTowar::PodajMarze() const
{
    return Modyfikator(kMarza, kOpcjaMarzy, rMarza, Konfiguracja.RachunekMarzy);
}

void TDmQORTowar::UstawMarze(Currency v)
{
    UstawModyfikator(kMarza, kOpcjaMarzy, rMarza, Konfiguracja.RachunekMarzy, v);
}

Currency TDmQORTowar::PodajHurtRabat() const
{
    return Modyfikator(kHurtRabat, kOpcjaRabatu, rRabatHurtowy, Konfiguracja.RachunekRabatu);
}

void TDmQORTowar::UstawHurtRabat(Currency v)
{
    UstawModyfikator(kHurtRabat, kOpcjaRabatu, rRabatHurtowy, Konfiguracja.RachunekRabatu, v);
}

Currency TDmQORTowar::PodajHurtRabatWFormieMarzy() const
{
    // The same cell as PodajHurtRabat, but read through the margin modifier and the margin's form
    // setting instead of the discount's.
    return Modyfikator(kHurtRabat, kOpcjaRabatu, rMarza, Konfiguracja.RachunekMarzy);
}

void TDmQORTowar::UstawHurtRabatWFormieMarzy(Currency v)
{
    UstawModyfikator(kHurtRabat, kOpcjaRabatu, rMarza, Konfiguracja.RachunekMarzy, v);
}

Currency TDmQORTowar::PodajNocNarzut() const
{
    return Modyfikator(kNocNarzut, kOpcjaNarzutu, rNarzutNocny, Konfiguracja.RachunekNarzutu);
}

void TDmQORTowar::UstawNocNarzut(Currency v)
{
    UstawModyfikator(kNocNarzut, kOpcjaNarzutu, rNarzutNocny, Konfiguracja.RachunekNarzutu, v);
}

Currency TDmQORTowar::PodajNocNarzutWFormieMarzy() const
{
    return Modyfikator(kNocNarzut, kOpcjaNarzutu, rMarza, Konfiguracja.RachunekMarzy);
}

void TDmQORTowar::UstawNocNarzutWFormieMarzy(Currency v)
{
    UstawModyfikator(kNocNarzut, kOpcjaNarzutu, rMarza, Konfiguracja.RachunekMarzy, v);
}

Currency TDmQORTowar::ModyfikatorZCen(int rodzaj, int forma, Currency pochodna, Currency bazowa, bool& ok)
{
    // WyliczZCen takes the base price before the derived one, the reverse of this method's
    // parameters. The value is returned even when ok comes back false, so callers must look at ok
    // before using it.
    auto m = NowyModyfikator(rodzaj, forma);
    ok = m->WyliczZCen(nullptr, bazowa, pochodna);
    return m->PodajWartosc();
}

Currency TDmQORTowar::WyliczMarzeZCen(bool& ok) const
{
    return ModyfikatorZCen(rMarza, Konfiguracja.RachunekMarzy, PodajCeneDet(), PodajCeneEw(), ok);
}

Currency TDmQORTowar::WyliczMarzeHurtZCen(bool& ok) const
{
    return ModyfikatorZCen(rMarza, Konfiguracja.RachunekMarzy, PodajCeneHurt(), PodajCeneEw(), ok);
}

Currency TDmQORTowar::WyliczMarzeNocZCen(bool& ok) const
{
    return ModyfikatorZCen(rMarza, Konfiguracja.RachunekMarzy, PodajCeneNoc(), PodajCeneEw(), ok);
}

Currency TDmQORTowar::WyliczHurtRabatZCen(bool& ok) const
{
    return ModyfikatorZCen(rRabatHurtowy, Konfiguracja.RachunekRabatu, PodajCeneDet(), PodajCeneHurt(), ok);
}

Currency TDmQORTowar::WyliczNocNarzutZCen(bool& ok) const
{
    return ModyfikatorZCen(rNarzutNocny, Konfiguracja.RachunekNarzutu, PodajCeneNoc(), PodajCeneDet(), ok);
}

bool TDmQORTowar::PrzeliczNaKgLubLitr(Currency& v) const
{
    const Currency ile = PodajIleWCalosci();
    // Without a positive amount in the whole there is nothing to divide by: v is left untouched
    // and the caller gets false. With 0.5 in the whole, a price of 6 becomes 12.
    if (ile <= Currency())
        return false;
    v = v / ile;
    return true;
}

// --- kitchen printers ---

bool TDmQORTowar::PodajNumeryDrukarek(TMacSetOfIntegers& numery) const
{
    numery.Clear();
    const QString tekst = Tekst(kNrDrukarek);
    // The list column takes precedence, and the single printer column is used only when the list
    // is blank. A list with text but no usable number gives an empty set, with no fallback to the
    // single column.
    if (QStringView(tekst).trimmed().isEmpty()) {
        const int nr = PodajNrDrukarki();
        if (nr >= 1 && nr <= 10)
            numery.Add(nr);
    } else {
        // Read in place: an import compares the printers of every goods item it reads again.
        for (const QStringView czesc : QStringView(tekst).trimmed().tokenize(u',')) {
            bool ok = false;
            const int nr = czesc.trimmed().toInt(&ok);
            // Parts that are not numbers or lie outside 1 to 10 are passed over without spoiling
            // the rest: "3, 12,x,5" gives 3 and 5.
            if (ok && nr >= 1 && nr <= 10)
                numery.Add(nr);
        }
    }
    return numery.GetCount() > 0;
}

void TDmQORTowar::UstawNumeryDrukarek(const TMacSetOfIntegers& numery)
{
    QStringList czesci;
    for (int nr : numery.Values())
        czesci << QString::number(nr);
    Pole(kNrDrukarek).SetAsString(czesci.join(u','));
    // The single printer column follows the list, taking the set's first number. For an empty set
    // it must be cleared, because PodajNumeryDrukarek falls back to it when the list is blank and
    // a removed printer would return.
    UstawNrDrukarki(numery.GetCount() > 0 ? numery.GetValues(0) : 0);
}

void TDmQORTowar::DodajNrDrukarki(int nr)
{
    TMacSetOfIntegers numery;
    PodajNumeryDrukarek(numery);
    // The columns are rewritten only when Add reports a change. The rewrite also drops unusable
    // parts that the old text held, since the set was read without them.
    if (numery.Add(nr))
        UstawNumeryDrukarek(numery);
}

void TDmQORTowar::UsunNrDrukarki(int nr)
{
    TMacSetOfIntegers numery;
    if (PodajNumeryDrukarek(numery) && numery.Remove(nr))
        UstawNumeryDrukarek(numery);
}

bool TDmQORTowar::CzyNrDrukarki(int nr) const
{
    TMacSetOfIntegers numery;
    PodajNumeryDrukarek(numery);
    return numery.Contains(nr);
}

// --- marks of the outside head-office system ---

void TDmQORTowar::PodajZnacznikCentrali(int& stan, TDateTime& data, bool& zCentrali, bool& zweryfikowany,
                                        bool& kodZCentrali) const
{
    // Without exchange with the head office the stored text is ignored and an empty one is
    // unpacked, so every output is still set by the same routine.
    RozlozKCStatus(CzyWymianaZCentrala() ? Tekst(kKCStatus) : QString(), stan, data, zCentrali, zweryfikowany,
                   kodZCentrali);
}

void TDmQORTowar::UstawStanZnacznikaCentrali(int stan)
{
    if (!CzyWymianaZCentrala())
        return;
    int staryStan = 0;
    TDateTime data;
    bool zCentrali = false, zweryfikowany = false, kodZCentrali = false;
    PodajZnacznikCentrali(staryStan, data, zCentrali, zweryfikowany, kodZCentrali);
    // A mark that came from the head office is not overwritten by a local change of state.
    if (zCentrali)
        return;
    // The new mark carries today's date and is not from the head office; the verified flag and the
    // code's flag are carried over from the old one.
    Pole(kKCStatus).SetAsString(ZlozKCStatus(stan, false, zweryfikowany, kodZCentrali, TDateTime::Today()));
    ZmienionyKCStatus = true;
}

bool TDmQORTowar::PodajKontroleCen(bool& stala, Currency& marzaMin, Currency& marzaMax, bool& blokada1,
                                   Currency& marza, bool& niezablokowana2) const
{
    int rodzaj = -1;
    double kwota = 0, min = 0, max = 0, m = 0;
    bool blokada2 = false;
    RozlozKCCenySp(CzyWymianaZCentrala() ? Tekst(kKCCenySp) : QString(), rodzaj, kwota, min, max, blokada1, m,
                   blokada2);
    // Kinds 2 and 3 are the ones that give price control, and only 2 is reported as fixed. The
    // outputs are filled for other kinds too, so the result has to be checked before they are
    // used. The second lock is handed out negated.
    stala = rodzaj == 2;
    marzaMin = Currency::FromDouble(min);
    marzaMax = Currency::FromDouble(max);
    marza = Currency::FromDouble(m);
    niezablokowana2 = !blokada2;
    return rodzaj == 2 || rodzaj == 3;
}

void TDmQORTowar::UstawProcentyKontroliCen(Currency marzaMin, Currency marzaMax, Currency marza)
{
    if (!CzyWymianaZCentrala())
        return;
    int rodzaj = -1;
    double kwota = 0, min = 0, max = 0, m = 0;
    bool blokada1 = false, blokada2 = false;
    // The whole text is unpacked first because the cell can only be written whole. Kind, amount
    // and both locks go back unchanged; only the three percentages are replaced.
    RozlozKCCenySp(Tekst(kKCCenySp), rodzaj, kwota, min, max, blokada1, m, blokada2);
    Pole(kKCCenySp).SetAsString(ZlozKCCenySp(rodzaj, blokada1, blokada2, kwota, marzaMin.ToDouble(),
                                             marzaMax.ToDouble(), marza.ToDouble()));
    ZmienioneKCCenySp = true;
}

// --- packed texts ---

const TRezerwa1& TDmQORTowar::Rezerwa1() const
{
    const QString tekst = Tekst(kRezerwa1);
    // The parsed parts are kept with the text they came from, so any write to the cell is noticed
    // by comparison. The null test forces the first parse: in Qt an empty text equals a null one,
    // and without it an empty cell would look already parsed.
    if (tekst != FRezerwa1Tekst || FRezerwa1Tekst.isNull()) {
        FRezerwa1 = RozbierzRezerwe1(tekst);
        FRezerwa1Tekst = tekst;
    }
    return FRezerwa1;
}

int TDmQORTowar::PodajSkladowanie() const
{
    return Rezerwa1().Skladowanie;
}

void TDmQORTowar::UstawSkladowanie(int v)
{
    // A copy is changed, not the cached parts, and the other parts go back into the cell with it.
    // The cache catches up at the next read, when the text differs.
    TRezerwa1 r = Rezerwa1();
    r.Skladowanie = v;
    ZapiszRezerwe1(Pole(kRezerwa1), r);
}

Currency TDmQORTowar::PodajIleNaPalecie() const
{
    return Rezerwa1().IleNaPalecie;
}

void TDmQORTowar::UstawIleNaPalecie(Currency v)
{
    TRezerwa1 r = Rezerwa1();
    r.IleNaPalecie = v;
    ZapiszRezerwe1(Pole(kRezerwa1), r);
}

QString TDmQORTowar::PodajKodNaZamowieniach() const
{
    return Rezerwa1().KodNaZamowieniach;
}

void TDmQORTowar::UstawKodNaZamowieniach(const QString& v)
{
    TRezerwa1 r = Rezerwa1();
    r.KodNaZamowieniach = v.trimmed();
    ZapiszRezerwe1(Pole(kRezerwa1), r);
}

const std::array<Currency, 4>& TDmQORTowar::Rezerwa2() const
{
    const QString tekst = Tekst(kRezerwa2);
    // The text is parsed again only when it has changed. The reference returned points into the
    // record's cache, so a caller that keeps values across a write must copy them.
    if (tekst != FRezerwa2Tekst) {
        FRezerwa2 = RozbierzRezerwe2(tekst);
        FRezerwa2Tekst = tekst;
    }
    return FRezerwa2;
}

void TDmQORTowar::UstawRezerwe2(int czesc, Currency v)
{
    // Every part is stored as its getter reads it, so one setter also mends the others' stray values.
    TRezerwa2 r = Rezerwa2();
    // Part 0 has the quantity discount's range and parts 1 to 3 the customer discount's.
    TQORRabatIlosciowy().OgraniczDoZakresu(r[0]);
    for (int i = 1; i < 4; ++i)
        r[i] = RabatKasowy(r[i]);
    // Stored without limiting, so callers limit v first, and czesc must be 0 to 3.
    r[czesc] = v;
    ZapiszRezerwe2(Pole(kRezerwa2), r);
    // The text is read back from the cell because Rezerwa2 compares against exactly what the cell
    // returns. With the parts kept beside it, the next read needs no parsing.
    FRezerwa2Tekst = Tekst(kRezerwa2);
    FRezerwa2 = r;
}

Currency TDmQORTowar::PodajUbytki() const
{
    Currency v = Rezerwa2()[0];
    TQORRabatIlosciowy().OgraniczDoZakresu(v);
    return v;
}

void TDmQORTowar::UstawUbytki(Currency v)
{
    TQORRabatIlosciowy().OgraniczDoZakresu(v);
    UstawRezerwe2(0, v);
}

Currency TDmQORTowar::PodajRabatNaKasach() const
{
    return RabatKasowy(Rezerwa2()[1]);
}

void TDmQORTowar::UstawRabatNaKasach(Currency v)
{
    UstawRezerwe2(1, RabatKasowy(v));
}

Currency TDmQORTowar::PodajMinRabatZReki() const
{
    return RabatKasowy(Rezerwa2()[2]);
}

void TDmQORTowar::UstawMinRabatZReki(Currency v)
{
    v = RabatKasowy(v);
    // The minimum may not exceed the maximum, so the maximum is raised first. With 2 and 5 stored,
    // setting the minimum to 8 stores 8 as the maximum and then 8 as the minimum, if 8 is within
    // the range.
    if (v > PodajMaxRabatZReki())
        UstawRezerwe2(3, v);
    UstawRezerwe2(2, v);
}

Currency TDmQORTowar::PodajMaxRabatZReki() const
{
    return RabatKasowy(Rezerwa2()[3]);
}

void TDmQORTowar::UstawMaxRabatZReki(Currency v)
{
    v = RabatKasowy(v);
    // The mirror case: with 4 and 10 stored, setting the maximum to 3 first lowers the minimum to
    // 3, so the pair is in order after each write.
    if (v < PodajMinRabatZReki())
        UstawRezerwe2(2, v);
    UstawRezerwe2(3, v);
}

void TDmQORTowar::DopasujKodNaZamowieniach()
{
    const QString kod = PodajKodNaZamowieniach();
    // No code on orders has nothing to match, and the extra codes need not be read for it.
    if (kod.isEmpty())
        return;
    QString wynik;
    const int ile = PodajLiczbeKodowDod();
    for (int i = 0; i < ile; ++i) {
        const QString kodDod = PodajKodDod(i);
        // The first extra code that matches regardless of letter case wins, and its own spelling
        // is taken.
        if (QString::compare(kodDod, kod, Qt::CaseInsensitive) == 0) {
            wynik = kodDod;
            break;
        }
    }
    // This comparison does mind letter case, so "ab12" is rewritten as "AB12" when the extra code
    // is spelled so. If no extra code matched, wynik is empty and the code on orders is cleared.
    if (wynik != kod)
        UstawKodNaZamowieniach(wynik);
}
