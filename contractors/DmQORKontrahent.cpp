/*
 * Holds one contractor's record together with the parts that belong to it: payer lists,
 * registration numbers, bank accounts, contact persons and further objects added by type. Columns
 * are reached by index through FPola, and many setters trim a value, bring it into range or store
 * null for an absent one. The parts are created or read at first use, so CzySaZmiany and the
 * saving methods deal only with those already there. Several settings share one packed text, in
 * Rezerwa1, Rezerwa2 or a description, so changing one means reading the text, replacing that
 * value and writing the whole again.
 */
#include "contractors/DmQORKontrahent.h"

#include "contractors/DmQORListaKontBankowychKontr.h"
#include "platform/korvel/PunktyRejestracji.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "contractors/OknoKontrahenta.h"
#include "contractors/QORKontrahenciPlatnika.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/UslugiKontrahenta.h"
#include "framework/Liczby.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/RejestrFabryk.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace DmQORKontrahent_detail
{

// One entry of the column table. The entry's index is the column's TKolumna value, so inserting or
// moving an entry without the same change in the enum would bind accessors to the wrong column.
struct TOpisKolumny {
    const char* Nazwa;
    TMFieldType Typ;
};

// Names and kinds of the record's columns, in the order of TDmQORKontrahent::TKolumna.
const TOpisKolumny Kolumny[TDmQORKontrahent::LiczbaKolumn] = {
    {"KontrId", ftInteger},       {"AkwId", ftInteger},        {"Nazwa", ftString},
    {"NaPrzelewie1", ftString},   {"NaPrzelewie2", ftString},  {"Skrot", ftString},
    {"Ulica", ftString},          {"Kod", ftString},           {"Miasto", ftString},
    {"Telefon", ftString},        {"Fax", ftString},           {"EMail", ftString},
    {"Bank", ftString},           {"Konto", ftString},         {"NIP", ftString},
    {"Staly", ftInteger},         {"Dostawca", ftInteger},     {"RabatDost", ftCurrency},
    {"FormaPlatDost", ftInteger}, {"TermPlatDost", ftInteger}, {"CzasRealZam", ftInteger},
    {"Producent", ftInteger},     {"Odbiorca", ftInteger},     {"RabatOdb", ftCurrency},
    {"FormaPlatOdb", ftInteger},  {"TermPlatOdb", ftInteger},  {"MaxKredyt", ftCurrency},
    {"MaxPoTermPlat", ftInteger}, {"KodKarty", ftString},      {"KartaAktywna", ftInteger},
    {"TermWaznKarty", ftDateTime},{"PoziomRabatu", ftInteger}, {"NrAnalityki", ftString},
    {"KodKontr", ftString},       {"ZakPracChron", ftInteger}, {"Aktywny", ftInteger},
    {"Rezerwa1", ftString},       {"Rezerwa2", ftString},      {"SklepId", ftInteger},
    {"NrSklepu", ftInteger},      {"NrSeryjny", ftString},     {"OstImport", ftDateTime},
    {"WymImport", ftDateTime},    {"DataBO", ftDateTime},      {"KolejnyWDniuBO", ftInteger},
    {"PelnyImport", ftInteger},   {"OstEksport", ftDateTime},  {"PotwEksport", ftDateTime},
    {"MagId", ftInteger},         {"Rola", ftInteger},         {"KCStatus", ftString},
    {"KrajId", ftInteger},        {"IndeksCentr", ftString},   {"KontrKrajId", ftInteger},
    {"Poczta", ftString},         {"NrDomu", ftString},        {"NrLokalu", ftString},
    {"Opcje", ftString},          {"KodKraju", ftString},      {"Platnik", ftInteger},
    {"Osoba", ftInteger},         {"PowiazanyUzId", ftInteger},{"Pracownik", ftString},
    {"TypDokOdbiorcy", ftString}, {"AutoAktualizacja", ftString}, {"PodmiotPowiazany", ftString},
    {"RodzajPodmiotu", ftString},
};

// The registry is a local static, made at the first call. A window can therefore register itself
// during static initialisation, whatever order the source files are initialised in.
TRejestrFabryk<TDmQORKontrahent::TFabrykaOkna>& Okna()
{
    static TRejestrFabryk<TDmQORKontrahent::TFabrykaOkna> okna;
    return okna;
}

// Only the initialisation matters: it announces at start-up that a window factory is expected,
// along with a test that tells whether one has been registered.
[[maybe_unused]] const bool ZgloszonyPunktOkna = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORKontrahent::ZarejestrujOkno"),
    [] { return bool(Okna().Znajdz(typeid(TDmQORKontrahent))); });

// A decimal integer, or the default for an empty text or one that is no number.
int Liczba(const QString& tekst, int domyslna = 0)
{
    // Blanks around the number are accepted, but the rest must be a whole number that fits an int:
    // " 7 " gives 7, while "7a" and an overflowing number give the default.
    bool ok = false;
    const int wartosc = tekst.trimmed().toInt(&ok);
    return ok ? wartosc : domyslna;
}

bool Pusty(const QString& s)
{
    return s.trimmed().isEmpty();
}

// " house" and "/flat" of an address, each when given.
QString Numery(const QString& nrDomu, const QString& nrLokalu)
{
    // House 5 and flat 2 give " 5/2", and a flat alone gives "/2". The leading blank lets the
    // result be appended directly to a street or town.
    QString t;
    if (!Pusty(nrDomu))
        t += u' ' + nrDomu;
    if (!Pusty(nrLokalu))
        t += u'/' + nrLokalu;
    return t;
}

// The two 27-character lines of a name on transfers.
std::pair<QString, QString> LinieNaPrzelewie(const QString& nazwa)
{
    // Words fill the first line while they fit, and the rest go to the second. With words of 16, 9
    // and 5 letters the first two make 26 characters; adding the third would make 32, so it opens
    // the second line.
    constexpr int Dlugosc = 27;
    static const QRegularExpression separatory(u"[ \t\r\n]+"_s);
    QString linia1, linia2;
    bool druga = false;
    for (const QString& slowo : nazwa.split(separatory, Qt::SkipEmptyParts)) {
        if (druga) {
            // Once the second line has 27 characters, further words would be cut off anyway, so
            // the loop stops.
            linia2 += u' ' + slowo;
            if (linia2.size() > Dlugosc - 1)
                break;
        } else if (linia1.isEmpty()) {
            linia1 = slowo;
            // A first word longer than a line is split: of 30 letters, 27 stay in the first line
            // and the other 3 open the second. The first line is cut to its length only at the
            // return.
            if (slowo.size() > Dlugosc) {
                linia2 = slowo.mid(Dlugosc);
                druga = true;
            }
        } else if (linia1.size() + 1 + slowo.size() <= Dlugosc) {
            linia1 += u' ' + slowo;
        } else {
            linia2 = slowo;
            druga = true;
        }
    }
    return {linia1.left(Dlugosc).trimmed(), linia2.left(Dlugosc).trimmed()};
}

int CaseInsensitive(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// The columns' names made once: every save names them all, record after record, and a name that is the
// very same text each time is found at its place in the statement without comparing it.
const std::array<QString, TDmQORKontrahent::LiczbaKolumn>& NazwyKolumn()
{
    // Filled once by the lambda at the first call. Later calls hand out the same QString objects,
    // which share their text when copied.
    static const std::array<QString, TDmQORKontrahent::LiczbaKolumn> nazwy = [] {
        std::array<QString, TDmQORKontrahent::LiczbaKolumn> n;
        for (int k = 0; k < TDmQORKontrahent::LiczbaKolumn; ++k)
            n[size_t(k)] = QString::fromLatin1(Kolumny[k].Nazwa);
        return n;
    }();
    return nazwy;
}

// The value set unless the cell holds it already, in the field's kind: a record set field by field from a
// file writes mostly what it holds, and the set itself makes and compares a value each time.
void UstawCalkowita(TMField& pole, int v)
{
    // The type is tested before the cast, because constData gives an untyped pointer and reading
    // another type through it would be undefined. A cell that is empty or holds another type goes
    // on to SetAsInteger.
    const QVariant& komorka = pole.Komorka();
    if (pole.GetType() == ftInteger && komorka.typeId() == QMetaType::LongLong &&
        *static_cast<const qlonglong*>(komorka.constData()) == v)
        return;
    pole.SetAsInteger(v);
}

void UstawTekstPola(TMField& pole, const QString& v)
{
    // The same shortcut for text. A cell that holds no QString, such as an invalid variant, is not
    // taken as equal to an empty text and goes through SetAsString.
    const QVariant& komorka = pole.Komorka();
    if (pole.GetType() == ftString && komorka.typeId() == QMetaType::QString &&
        *static_cast<const QString*>(komorka.constData()) == v)
        return;
    pole.SetAsString(v);
}

} // namespace DmQORKontrahent_detail

using namespace DmQORKontrahent_detail;

TDmQORKontrahent::TDmQORKontrahent(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy)
{
    // Each added field is kept in FPola at its column's index, which spares the accessors a search
    // by name.
    for (int k = 0; k < LiczbaKolumn; ++k)
        FPola[k] = Query->GetFields().Add(NazwyKolumn()[size_t(k)], Kolumny[k].Typ);
}

TDmQORKontrahent::~TDmQORKontrahent() = default;

// The list is created and read at the first call and kept for the record's lifetime or until
// reset. The 2 picks the kind of link; PodajDostawcowPlatnika does the same with 1.
TQORKontrahenciPlatnika& TDmQORKontrahent::PodajOdbiorcowPlatnika()
{
    if (!KontrahenciPlatnikaRodzaj2) {
        KontrahenciPlatnikaRodzaj2 = std::make_unique<TQORKontrahenciPlatnika>(PodajWykazy(), PodajId(), 2);
        KontrahenciPlatnikaRodzaj2->Wczytaj();
    }
    return *KontrahenciPlatnikaRodzaj2;
}

TQORKontrahenciPlatnika& TDmQORKontrahent::PodajDostawcowPlatnika()
{
    if (!KontrahenciPlatnikaRodzaj1) {
        KontrahenciPlatnikaRodzaj1 = std::make_unique<TQORKontrahenciPlatnika>(PodajWykazy(), PodajId(), 1);
        KontrahenciPlatnikaRodzaj1->Wczytaj();
    }
    return *KontrahenciPlatnikaRodzaj1;
}

// Writes only the lists that were opened; one not opened has nothing to save. The id is set again
// first, because a list opened on a new contractor was created before that contractor had its
// final id.
void TDmQORKontrahent::ZapiszKontrahentowPlatnika(int id)
{
    for (auto* lista : {KontrahenciPlatnikaRodzaj2.get(), KontrahenciPlatnikaRodzaj1.get()})
        if (lista != nullptr) {
            lista->KontrId = id;
            lista->Zapisz();
        }
}

// Reads the numbers once; later calls return at the CzyWczytane test, so edits are not overwritten
// by another read.
void TDmQORKontrahent::WczytajNumeryRej()
{
    if (!NumeryRej)
        NumeryRej = std::make_unique<TQORNumeryRejKontrahenta>();
    if (NumeryRej->CzyWczytane())
        return;
    // The shop copy is tested before CzyNowy, so a copy gets its numbers from the shop's tables
    // even when the record also counts as new. An ordinary new contractor starts with Inicjuj and
    // reads nothing.
    if (CzyKopiaSklepu())
        NumeryRej->WczytajKopieSklepu(PodajWykazy(), IdSklepu, IdKopii);
    else if (CzyNowy())
        NumeryRej->Inicjuj();
    else
        NumeryRej->Wczytaj(PodajWykazy(), PodajId());
}

void TDmQORKontrahent::PobierzNumeryRej(TListaNumerowRej& numery)
{
    WczytajNumeryRej();
    KopiujNumery(numery, *NumeryRej->PodajNumery());
}

void TDmQORKontrahent::UstawNumeryRej(const TListaNumerowRej& numery, bool dodaj)
{
    // Loading comes first even when the list is about to be replaced. A merge needs the present
    // numbers, and a later load would otherwise bring the stored ones in over the new.
    WczytajNumeryRej();
    if (dodaj)
        ScalNumery(*NumeryRej->PodajNumery(), numery);
    else
        KopiujNumery(*NumeryRej->PodajNumery(), numery);
}

// Gives the one object of this type that hangs on the contractor, making it with the given factory
// when there is none yet. The map owns the object, so the reference must not outlive the record.
TObiektKontrahenta& TDmQORKontrahent::PodajObiekt(
    const std::type_info& rodzaj, const std::function<std::unique_ptr<TObiektKontrahenta>()>& utworz)
{
    if (!FObiekty)
        FObiekty = std::make_unique<std::map<std::type_index, std::unique_ptr<TObiektKontrahenta>>>();
    std::unique_ptr<TObiektKontrahenta>& obiekt = (*FObiekty)[std::type_index(rodzaj)];
    if (!obiekt)
        obiekt = utworz();
    if (!obiekt) {
        // The lookup above has already inserted an empty slot. It is removed before the throw
        // because ZapiszObiekty and CzySaZmiany call each entry without testing it for null.
        FObiekty->erase(std::type_index(rodzaj));
        throw EMException(QStringLiteral("Nie utworzono obiektu kontrahenta"));
    }
    return *obiekt;
}

// Unlike PodajObiekt it creates nothing, so it suits callers that only want to know whether the
// object is in use; null means it is not.
TObiektKontrahenta* TDmQORKontrahent::ZnajdzObiekt(const std::type_info& rodzaj) const
{
    if (!FObiekty)
        return nullptr;
    const auto it = FObiekty->find(std::type_index(rodzaj));
    return it == FObiekty->end() ? nullptr : it->second.get();
}

void TDmQORKontrahent::ZapiszObiekty(int id)
{
    // The objects are saved in the order of their type indexes, not in the order they were
    // created, so one must not rely on another having been saved before it.
    if (FObiekty)
        for (const auto& [rodzaj, obiekt] : *FObiekty)
            obiekt->Zapisz(*this, id);
}

TDmQORListaKontBankowychKontr& TDmQORKontrahent::PodajListeKontBankowych()
{
    if (!FKontaBankowe) {
        // The filter, flags and callbacks are set before Wczytaj so that they are in place during
        // the reading. A new contractor has no stored accounts, hence the filter of -1. The
        // callbacks capture this, so the list must not be used after the record is gone.
        FKontaBankowe = Utworz<TDmQORListaKontBankowychKontr>(nullptr, PodajWykazy());
        FKontaBankowe->DomyslneNaPoczatku = true;
        FKontaBankowe->FiltrKontrId = CzyNowy() ? -1 : PodajId();
        FKontaBankowe->NowyKontrahent = CzyNowy();
        FKontaBankowe->OnCzyCzynnyPodatnikVat = [this] { return CzyMozeMiecKontoZWykazuVat(); };
        FKontaBankowe->OnUsunieciuKonta = [this](bool porownaj, const QString& numer) {
            PoZmianieKontaBankowego(porownaj, numer);
        };
        FKontaBankowe->Wczytaj();
    }
    return *FKontaBankowe;
}

const QString& TDmQORKontrahent::NazwaKolumny(TKolumna k)
{
    return NazwyKolumn()[size_t(k)];
}

void TDmQORKontrahent::ZarejestrujOkno(TFabrykaOkna fabryka)
{
    // The factory is stored under this class's type, the same key UtworzOkno searches by. That way
    // this code can open the window without knowing its concrete class.
    Okna().Zarejestruj(typeid(TDmQORKontrahent), std::move(fabryka));
}

std::unique_ptr<TOknoKontrahenta> TDmQORKontrahent::UtworzOkno(bool stalyKlient)
{
    const TFabrykaOkna fabryka = Okna().Znajdz(typeid(TDmQORKontrahent));
    // No factory under this type means no window was registered, and the caller gets an exception
    // rather than a null pointer.
    if (!fabryka)
        throw EMException(u"Brak okna edycji dla tego rodzaju obiektu"_s);
    return fabryka(*this, stalyKlient);
}

std::unique_ptr<TOknoEdycjiElementu> TDmQORKontrahent::UtworzFormularz()
{
    return UtworzOkno(false);
}

// --- column rules ---

QString TDmQORKontrahent::Tekst(TKolumna k) const
{
    return Pole(k).GetAsString();
}

void TDmQORKontrahent::UstawTekst(TKolumna k, const QString& v)
{
    // Trimmed before the comparison, so a text that differs from the stored one only by outer
    // blanks does not count as a change when the cell holds it trimmed.
    UstawTekstPola(Pole(k), v.trimmed());
}

bool TDmQORKontrahent::Flaga(TKolumna k) const
{
    return Pole(k).GetAsInteger() != 0;
}

void TDmQORKontrahent::UstawFlage(TKolumna k, bool v)
{
    UstawCalkowita(Pole(k), v ? 1 : 0);
}

int TDmQORKontrahent::IdKolumny(TKolumna k) const
{
    // An absent id is null in the column and -1 in the code. UstawIdKolumny makes the reverse step
    // for a negative number, while 0 is stored as an ordinary value.
    return Pole(k).GetIsNull() ? -1 : Pole(k).GetAsInteger();
}

void TDmQORKontrahent::UstawIdKolumny(TKolumna k, int v)
{
    if (v < 0)
        Pole(k).SetNull();
    else
        UstawCalkowita(Pole(k), v);
}

int TDmQORKontrahent::NieUjemna(TKolumna k) const
{
    // Null is expected to read as 0, and a negative number in the column is reported as 0 without
    // changing what is stored.
    return std::max(0, Pole(k).GetAsInteger());
}

void TDmQORKontrahent::UstawFormaPlatDost(int v)
{
    UstawCalkowita(Pole(kFormaPlatDost), std::max(0, v));
}

void TDmQORKontrahent::UstawFormaPlatOdb(int v)
{
    UstawCalkowita(Pole(kFormaPlatOdb), std::max(0, v));
}

int TDmQORKontrahent::WZakresie(TKolumna k, int od, int do_) const
{
    // The limit applies to the answer only; an out-of-range number stays in the column until
    // UstawWZakresie writes a new one. The caller must give od no greater than do_.
    return std::clamp(Pole(k).GetAsInteger(), od, do_);
}

void TDmQORKontrahent::UstawWZakresie(TKolumna k, int v, int od, int do_)
{
    UstawCalkowita(Pole(k), std::clamp(v, od, do_));
}

namespace DmQORKontrahent_detail
{

// The range a contractor's discount is held to: the same for every record, so made once.
const TQORRabatKontrahenta& ZakresRabatu()
{
    static const TQORRabatKontrahenta zakres(false, false);
    return zakres;
}

} // namespace DmQORKontrahent_detail

Currency TDmQORKontrahent::Rabat(TKolumna k) const
{
    Currency wartosc = Pole(k).GetAsCurrency();
    ZakresRabatu().OgraniczDoZakresu(wartosc);
    return wartosc;
}

// The new value and the stored one are both brought into range before they are compared. A stored
// discount outside the range thus stays as it is when its limited form equals the new one. A null
// column is written even for a discount equal to what null reads as.
void TDmQORKontrahent::UstawRabat(TKolumna k, Currency v)
{
    ZakresRabatu().OgraniczDoZakresu(v);
    // An unchanged value must not make the record look changed.
    if (!Pole(k).GetIsNull() && Rabat(k) == v)
        return;
    Pole(k).SetAsCurrency(v);
}

void TDmQORKontrahent::UstawJedynke(TKolumna k, bool v)
{
    // The flag is kept as the text "1" or as null, so switching it off leaves no text behind.
    if (v)
        Pole(k).SetAsString(u"1"_s);
    else
        Pole(k).SetNull();
}

void TDmQORKontrahent::UstawOpisFlage(int kod, bool v)
{
    UstawOpis(kod, v ? u"1"_s : QString());
}

int TDmQORKontrahent::OpisLiczba(int kod)
{
    return OpisJakoLiczba(kod, 0);
}

void TDmQORKontrahent::UstawOpisLiczbe(int kod, int v)
{
    // Zero is stored as an empty text rather than as "0"; OpisLiczba has 0 as its default, so it
    // reads back the same.
    if (v == 0)
        UstawOpis(kod, QString());
    else
        UstawOpisJakoLiczbe(kod, v);
}

// --- accessors with rules of their own ---

int TDmQORKontrahent::PodajStaly() const
{
    return Pole(kStaly).GetAsInteger();
}

void TDmQORKontrahent::UstawStaly(int v)
{
    UstawCalkowita(Pole(kStaly), v);
}

bool TDmQORKontrahent::CzyOsoba() const
{
    // A forgotten person is marked by a negative number, which is also non-zero, so such a
    // contractor still counts as a person here.
    return Pole(kOsoba).GetAsInteger() != 0;
}

void TDmQORKontrahent::UstawOsoba(bool v)
{
    // Writing 0 or 1 would wipe out the negative mark of a forgotten person, so for those the call
    // does nothing.
    if (!CzyOsobaZapomniana())
        UstawFlage(kOsoba, v);
}

bool TDmQORKontrahent::CzyOsobaZapomniana() const
{
    return Pole(kOsoba).GetAsInteger() < 0;
}

void TDmQORKontrahent::UstawFlageCentrali(TKolumna k, bool v, bool zarzadzana)
{
    // Where the flag is not managed centrally, the caller's value is taken. Where it is, a new
    // contractor starts with the flag off whatever was asked, and an existing one keeps its flag,
    // so the call changes nothing.
    if (!zarzadzana)
        UstawFlage(k, v);
    else if (CzyNowy())
        UstawFlage(k, false);
}

void TDmQORKontrahent::UstawDostawca(bool v)
{
    UstawFlageCentrali(kDostawca, v, TUslugiKontrahenta::Biezace().KontrolaCentralna->CzyZarzadzaDostawcami(Wykazy));
}

void TDmQORKontrahent::UstawOdbiorca(bool v)
{
    UstawFlageCentrali(kOdbiorca, v, TUslugiKontrahenta::Biezace().KontrolaCentralna->CzyZarzadzaOdbiorcami(Wykazy));
}

bool TDmQORKontrahent::CzyNaliczaOplateCukrowa()
{
    // Exactly "1": a text with blanks around it, which only another program can have stored, is no.
    return OpisWMiejscu(152) == u"1"_s;
}

bool TDmQORKontrahent::CzyRozliczacPelnyVATMPP()
{
    // More lenient than CzyNaliczaOplateCukrowa: blanks are trimmed and any whole number other
    // than 0 means yes, so " 1 " and "2" both count.
    return Liczba(PodajOpis(142)) != 0;
}

Currency TDmQORKontrahent::PodajMaxKredyt() const
{
    // A negative credit limit reads as 0, and the setter stores 0 for it too.
    return std::max(Currency(), PobierzKwoteZPola(Pole(kMaxKredyt), 2));
}

void TDmQORKontrahent::UstawMaxKredyt(Currency v)
{
    UstawKwoteWPolu(Pole(kMaxKredyt), std::max(Currency(), v));
}

int TDmQORKontrahent::PodajPriorytetRozdzialuStanu()
{
    return Liczba(PodajOpis(120));
}

void TDmQORKontrahent::UstawPriorytetRozdzialuStanu(int v)
{
    // A negative priority clears the text, which then reads as 0, and one above 999 is held to
    // 999: -1 gives an empty text, 40 gives "40" and 1500 gives "999".
    UstawOpis(120, v < 0 ? QString() : QString::number(std::min(v, 999)));
}

int TDmQORKontrahent::PodajOkresRozliczeniowy()
{
    int rodzaj = 0, dlugosc = 0;
    OdczytajOkresRozliczeniowy(PodajOpis(102), rodzaj, dlugosc);
    return dlugosc;
}

void TDmQORKontrahent::UstawOkresRozliczeniowy(int dlugosc)
{
    // Description 102 packs the kind and the length of the period in one text. The kind is read
    // back first and put into the new text, or setting the length would lose it;
    // UstawRodzajOkresuRozliczeniowego does the same the other way round.
    UstawOpisZlozony(102, ZlozOkresRozliczeniowy(PodajRodzajOkresuRozliczeniowego(), dlugosc),
                     ZlozOkresRozliczeniowy(0, 0));
}

int TDmQORKontrahent::PodajRodzajOkresuRozliczeniowego()
{
    int rodzaj = 0, dlugosc = 0;
    OdczytajOkresRozliczeniowy(PodajOpis(102), rodzaj, dlugosc);
    return rodzaj;
}

void TDmQORKontrahent::UstawRodzajOkresuRozliczeniowego(int rodzaj)
{
    UstawOpisZlozony(102, ZlozOkresRozliczeniowy(rodzaj, PodajOkresRozliczeniowy()), ZlozOkresRozliczeniowy(0, 0));
}

int TDmQORKontrahent::PodajRodzajPodmiotu() const
{
    // Null and the number 0 both mean 0, matching the setter, which stores null for 0. A text that
    // is no number reads as 0 as well.
    return Pole(kRodzajPodmiotu).GetIsNull() ? 0 : Liczba(Tekst(kRodzajPodmiotu));
}

void TDmQORKontrahent::UstawRodzajPodmiotu(int v)
{
    if (v == 0)
        Pole(kRodzajPodmiotu).SetNull();
    else
        Pole(kRodzajPodmiotu).SetAsString(QString::number(v));
}

int TDmQORKontrahent::PodajTypDokOdbiorcy() const
{
    const int typ = Liczba(Tekst(kTypDokOdbiorcy));
    // The known types are 0 to 8. Another number in the column, say 12, reads as 0, so callers can
    // use the result without a range test of their own.
    return typ >= 0 && typ <= 8 ? typ : 0;
}

void TDmQORKontrahent::UstawTypDokOdbiorcy(int v)
{
    Pole(kTypDokOdbiorcy).SetAsString(v == 0 ? QString() : QString::number(v));
}

bool TDmQORKontrahent::CzyPracownik() const
{
    return Tekst(kPracownik) == u"1"_s;
}

bool TDmQORKontrahent::CzyPodmiotPowiazany() const
{
    return Tekst(kPodmiotPowiazany) == u"1"_s;
}

bool TDmQORKontrahent::CzyAutoAktualizacja() const
{
    // The sense is reversed: null means that updating is on, and a stored text means off. A record
    // whose column was left unset is therefore updated automatically.
    return Pole(kAutoAktualizacja).GetIsNull();
}

void TDmQORKontrahent::UstawAutoAktualizacja(bool v)
{
    if (v)
        Pole(kAutoAktualizacja).SetNull();
    else
        Pole(kAutoAktualizacja).SetAsString(u"0"_s);
}

int TDmQORKontrahent::PodajRola() const
{
    const int rola = Pole(kRola).GetAsInteger();
    // Roles run from 0 to 3; a number outside that range reads as 0.
    return rola >= 0 && rola <= 3 ? rola : 0;
}

void TDmQORKontrahent::UstawRola(int v)
{
    Pole(kRola).SetAsInteger(v);
}

// --- shop ---

int TDmQORKontrahent::PodajNrSklepu() const
{
    return Pole(kNrSklepu).GetAsInteger();
}

void TDmQORKontrahent::UstawNrSklepu(int v)
{
    Pole(kNrSklepu).SetAsInteger(std::max(1, v));
}

bool TDmQORKontrahent::CzySklep() const
{
    // Being a shop is told by whether SklepId is set, not by the number in it, so 0 there would
    // still mean a shop.
    return !Pole(kSklepId).GetIsNull();
}

// Marks the contractor as a shop by putting its own id into SklepId, or clears the mark. A shop
// that is already marked keeps the id it has.
void TDmQORKontrahent::UstawSklep(bool v)
{
    if (v && !CzySklep())
        Pole(kSklepId).SetAsInteger(PodajId());
    else if (!v && CzySklep())
        Pole(kSklepId).SetNull();
    // A shop needs a number of at least 1 and a serial number that is not null, if only an empty
    // one. Switching the shop off leaves both as they are, so they are still there if it is
    // switched on again.
    if (v) {
        if (Pole(kNrSklepu).GetAsInteger() < 1)
            Pole(kNrSklepu).SetAsInteger(1);
        if (Pole(kNrSeryjny).GetIsNull())
            Pole(kNrSeryjny).SetAsString(QString());
    }
}

int TDmQORKontrahent::PodajIdSklepu()
{
    // A new record gives -1 even when marked as a shop, because its id is not yet one that other
    // tables could refer to.
    return !CzySklep() || CzyNowy() ? -1 : PodajId();
}

bool TDmQORKontrahent::CzyBylImport() const
{
    return !Pole(kOstImport).GetIsNull();
}

TDateTime TDmQORKontrahent::PodajOstImport() const
{
    return Pole(kOstImport).GetAsDateTime();
}

TDateTime TDmQORKontrahent::PodajOstEksport() const
{
    return Pole(kOstEksport).GetAsDateTime();
}

TDateTime TDmQORKontrahent::PodajPotwEksport() const
{
    return Pole(kPotwEksport).GetAsDateTime();
}

bool TDmQORKontrahent::CzyBylEksport() const
{
    return !Pole(kOstEksport).GetIsNull();
}

TDateTime TDmQORKontrahent::PodajWymImport() const
{
    const TDateTime ost = PodajOstImport();
    // With no import there is nothing to limit, so the last import's own value is returned.
    if (!CzyBylImport())
        return ost;
    const TDateTime wym = Pole(kWymImport).GetAsDateTime().Date();
    // Days are compared, not hours. With the last import on day 10 at 14:30, a required day 8
    // gives day 8 at midnight, while day 10 or 12 gives day 10 at 14:30.
    return wym < ost.Date() ? wym : ost;
}

// Keeps the required import from going past the last one. A day equal to or after the last import
// is stored as that import's exact time, an earlier one as a bare date, and without an import the
// column is null.
void TDmQORKontrahent::UstawWymImport(TDateTime data)
{
    if (!CzyBylImport())
        Pole(kWymImport).SetNull();
    else if (data.Date() >= PodajOstImport().Date())
        Pole(kWymImport).SetAsDateTime(PodajOstImport());
    else
        Pole(kWymImport).SetAsDateTime(data.Date());
}

bool TDmQORKontrahent::PodajBilansOtwarcia(TDateTime& data, int& kolejny) const
{
    // Both results are reset before the tests, so a caller that gets false finds an empty date and
    // -1 rather than its old values.
    data = TDateTime();
    kolejny = -1;
    // The opening balance counts only as a pair: after an import, with both the date and the
    // number within the day present, and the number not negative.
    if (!CzyBylImport() || Pole(kDataBO).GetIsNull() || Pole(kKolejnyWDniuBO).GetIsNull() ||
        Pole(kKolejnyWDniuBO).GetAsInteger() < 0)
        return false;
    data = Pole(kDataBO).GetAsDateTime().Date();
    kolejny = Pole(kKolejnyWDniuBO).GetAsInteger();
    return true;
}

bool TDmQORKontrahent::CzyPelnyImport() const
{
    // A contractor without an import yet is reported as needing a full one whatever the column
    // holds, and UstawPelnyImport stores 1 in that case.
    return !CzyBylImport() || Pole(kPelnyImport).GetAsInteger() != 0;
}

void TDmQORKontrahent::UstawPelnyImport(bool v)
{
    Pole(kPelnyImport).SetAsInteger(!CzyBylImport() || v ? 1 : 0);
}

// --- contact persons ---

namespace DmQORKontrahent_detail
{

// The position of the name in the sorted list, added unless a name equal in any letter case is there.
int DodajDoOsob(QStringList& osoby, const QString& nazwisko)
{
    const QString n = nazwisko.trimmed();
    // A blank name is not added, and -1 tells the caller there is no position to select.
    if (n.isEmpty())
        return -1;
    // The binary search needs the list sorted by the same case-insensitive order, which holds as
    // long as names enter through this function. In {"Biuro", "Sklep"}, "magazyn" goes in at 1,
    // while "BIURO" gives 0 and leaves the list alone.
    const auto it = std::lower_bound(osoby.begin(), osoby.end(), n,
                                     [](const QString& a, const QString& b) { return CaseInsensitive(a, b) < 0; });
    const int pozycja = int(it - osoby.begin());
    if (it == osoby.end() || CaseInsensitive(*it, n) != 0)
        osoby.insert(pozycja, n);
    return pozycja;
}

} // namespace DmQORKontrahent_detail

void TDmQORKontrahent::CzytajOsobyKontaktowe() const
{
    // The id bound as a query's parameter binds it, so that an answer read ahead for the batch is found.
    const TMSqlParametryWgKolejnosci wartosci{{u"KontrId"_s, qlonglong(FOsobyDoWczytania)}};
    const auto osoby = PodajBazeDanych()->GetPolaczenie().Otworz(TekstOsob(), wartosci);
    // Names are gathered in a local list, so a failure halfway leaves both member lists untouched.
    // Going through DodajDoOsob sorts them and drops blanks and repeats.
    QStringList wczytane;
    for (QVariantList wiersz; osoby->Nastepny(wiersz);)
        DodajDoOsob(wczytane, wiersz.value(0).toString());
    // Only once read: a failed read leaves them to be read at the next use.
    FOsobyDoWczytania = -1;
    OsobyKontaktowe = wczytane;
    // The second copy is the state as read. CzySaZmiany compares the two, so they must start
    // equal.
    OsobyKontaktoweWczytane = wczytane;
}

int TDmQORKontrahent::DodajOsobeKontaktowa(const QString& nazwisko)
{
    // Read before adding; otherwise the later read would replace the list and the added name would
    // be lost.
    WczytajOsobyKontaktowe();
    return DodajDoOsob(OsobyKontaktowe, nazwisko);
}

void TDmQORKontrahent::UsunOsobeKontaktowa(int indeks)
{
    WczytajOsobyKontaktowe();
    // An index outside the list is ignored, so -1 for "nothing selected" can be passed directly.
    if (indeks >= 0 && indeks < OsobyKontaktowe.size())
        OsobyKontaktowe.removeAt(indeks);
}

// --- composites ---

QString TDmQORKontrahent::PodajAdres() const
{
    return ZlozAdres(PodajUlica(), PodajKod(), PodajMiasto(), PodajPoczta(), PodajNrDomu(), PodajNrLokalu());
}

// The usual form is street, then code and town: "Polna 5/2, 11-111 Miasto". When the post office
// differs from the town, the code moves next to it: "Polna 5/2, Miasto 11-111 Poczta". Without a
// street the numbers follow the town: "11-111 Miasto 5/2". Blank parts leave out their separators
// too.
QString TDmQORKontrahent::ZlozAdres(const QString& ulica, const QString& kod, const QString& miasto,
                                    const QString& poczta, const QString& nrDomu, const QString& nrLokalu)
{
    QString adres = ulica.trimmed();
    if (!adres.isEmpty())
        adres += Numery(nrDomu, nrLokalu);
    // With neither code nor town the address ends at the street; a post office alone is not shown.
    if (Pusty(kod) && Pusty(miasto))
        return adres;
    if (!adres.isEmpty())
        adres += u", "_s;
    // Letter case and outer blanks do not make the post office a different place. A blank one
    // means the same as the town.
    if (Pusty(poczta) || poczta.trimmed().toUpper() == miasto.trimmed().toUpper()) {
        if (!Pusty(kod))
            adres += kod.trimmed();
        if (!Pusty(miasto)) {
            if (!Pusty(kod))
                adres += u' ';
            adres += miasto.trimmed();
            if (Pusty(ulica))
                adres += Numery(nrDomu, nrLokalu);
        }
        return adres;
    }
    // Tells whether something already stands in this half of the address, so that a blank is put
    // between parts but not before the first one.
    bool cos = false;
    if (!Pusty(miasto)) {
        adres += miasto.trimmed();
        if (Pusty(ulica))
            adres += Numery(nrDomu, nrLokalu);
        cos = true;
    }
    for (const QString& czesc : {kod, poczta})
        if (!Pusty(czesc)) {
            if (cos)
                adres += u' ';
            adres += czesc.trimmed();
            cos = true;
        }
    return adres;
}

QString TDmQORKontrahent::PodajUliceZNumerem() const
{
    const QString ulica = PodajUlica();
    // A flat without a house number is not shown. When there is a number but no street, the result
    // is "5/2", with no blank in front, unlike the text made by Numery.
    if (PodajNrDomu().isEmpty())
        return ulica;
    QString wynik = ulica;
    if (!ulica.isEmpty())
        wynik += u' ';
    wynik += PodajNrDomu();
    if (!PodajNrLokalu().isEmpty())
        wynik += u'/' + PodajNrLokalu();
    return wynik;
}

QString TDmQORKontrahent::PodajNaPrzelewie1ZNazwy() const
{
    // Worked out from the name at each call; the stored NaPrzelewie1 and NaPrzelewie2 are neither
    // read nor changed.
    return LinieNaPrzelewie(PodajNazwa()).first;
}

QString TDmQORKontrahent::PodajNaPrzelewie2ZNazwy() const
{
    return LinieNaPrzelewie(PodajNazwa()).second;
}

bool TDmQORKontrahent::CzyRegulyRabatowe()
{
    return Wykazy->PodajParametr(576)->GetAsInteger() != 0;
}

// Fills the record with the firm's own data from the configuration. Nowy has to come first, since
// it starts a new record and the values set below would not survive it.
void TDmQORKontrahent::WypelnijDanymiFirmy(int kontrId)
{
    Nowy();
    const auto firma = [this](int numer) { return Wykazy->PodajParametr(numer)->GetAsString().trimmed(); };
    UstawNazwa(firma(384) + u' ' + firma(385));
    UstawNaPrzelewie1(firma(384));
    UstawNaPrzelewie2(firma(385));
    UstawKontrKrajId(Wykazy->PodajParametr(407)->GetAsInteger());
    UstawWojewodztwo(firma(402));
    UstawPowiat(firma(403));
    UstawGmina(firma(404));
    struct TPoleFirmy {
        TKolumna Kolumna;
        int Parametr;
    };
    // Each pair names a column and the parameter it is filled from. The values go through
    // UstawTekst like typed ones, so a further plain text field needs only another pair.
    for (const TPoleFirmy& p : {TPoleFirmy{kUlica, 386}, {kNrDomu, 392}, {kNrLokalu, 393}, {kKod, 387},
                                {kMiasto, 388}, {kTelefon, 390}, {kFax, 391}, {kEMail, 389}, {kBank, 394},
                                {kKonto, 395}, {kNIP, 396}})
        UstawTekst(p.Kolumna, firma(p.Parametr));
    // Everything else is a new record's default: a permanent, active contractor of no role, not a shop.
    const int nrSklepu = Wykazy->PodajParametr(397)->GetAsInteger();
    if (nrSklepu > 0)
        UstawNrSklepu(nrSklepu);

    // With a given contractor, its description of meaning 7 is used as an account number to look
    // for among the firm's accounts. A hit replaces the bank and account taken from parameters 394
    // and 395, so this must stay after the loop. A missing description is searched for as an empty
    // text.
    if (kontrId >= 0) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select Tekst from KontrOpis where KontrId = :KontrId and Znaczenie = 7"_s);
        q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
        q.Open();
        const QString numer = q.IsEmpty() ? QString() : q.FieldByName(u"Tekst"_s).GetAsString().trimmed();
        QString konto, bank;
        if (TUslugiKontrahenta::Biezace().BankiKrajeIWaluty->ZnajdzKontoFirmy(Wykazy, numer, konto, bank)) {
            UstawKonto(konto);
            UstawBank(bank);
        }
    }
    if (PodajNrSklepu() > 0) {
        int sklepId = -1;
        QString nazwa, nrObcy;
        // The search by shop number supplies the foreign number that is kept in description 92.
        SzukajSklepuONumerze(Wykazy, PodajNrSklepu(), -1, false, sklepId, nazwa, nrObcy);
        UstawOpis(92, nrObcy);
    }
}

void TDmQORKontrahent::PodajZnacznikCentrali(int& stan, TDateTime& data, bool& zCentrali, bool& zweryfikowany,
                                             bool& kodZCentrali) const
{
    RozlozKCStatus(Tekst(kKCStatus).trimmed(), stan, data, zCentrali, zweryfikowany, kodZCentrali);
}

QString TDmQORKontrahent::PodajTekstRol() const
{
    // Letters are added in a fixed order. A supplier and customer that is also shop 3 with serial
    // number AB gives "DOS(3/AB)"; a contractor without a role gives an empty text.
    QString role;
    if (CzyProducent())
        role += u'P';
    if (CzyDostawca())
        role += u'D';
    if (CzyOdbiorca())
        role += u'O';
    if (CzyPracownik())
        role += u'R';
    if (CzySklep())
        role += u"S("_s + QString::number(PodajNrSklepu()) + u'/' + PodajNrSeryjny() + u')';
    return role;
}

// Compares each field's previous value with its present one, so it tells about edits to the roles
// alone, while CzySaZmiany covers the whole record.
bool TDmQORKontrahent::CzyZmienioneRole() const
{
    for (TKolumna k : {kProducent, kDostawca, kOdbiorca})
        if (Pole(k).GetPreviousInteger() != Pole(k).GetAsInteger())
            return true;
    if (Pole(kPracownik).GetPreviousString() != Pole(kPracownik).GetAsString())
        return true;
    if (Pole(kSklepId).GetPreviousInteger() != Pole(kSklepId).GetAsInteger())
        return true;
    if (Pole(kAutoAktualizacja).GetPreviousString() != Pole(kAutoAktualizacja).GetAsString())
        return true;
    // The shop's number and serial number matter only while it is a shop. One that has just
    // stopped being a shop was already caught by the SklepId test above.
    if (!CzySklep())
        return false;
    // Outer blanks in the serial number are ignored, so adding or losing them is not reported as a
    // change.
    return Pole(kNrSklepu).GetPreviousInteger() != Pole(kNrSklepu).GetAsInteger() ||
           Pole(kNrSeryjny).GetPreviousString().trimmed() != Pole(kNrSeryjny).GetAsString().trimmed();
}

// Asks the parts first and the base class last, stopping at the first change. Parts that are still
// null were not opened and so cannot have been edited; nothing is loaded just to answer this.
bool TDmQORKontrahent::CzySaZmiany()
{
    if (OsobyKontaktowe != OsobyKontaktoweWczytane)
        return true;
    if (CzyOpisyZmienione())
        return true;
    if (TypyOsob && TypyOsobWczytane && TypyOsob->Values() != TypyOsobWczytane->Values())
        return true;
    for (auto* lista : {KontrahenciPlatnikaRodzaj2.get(), KontrahenciPlatnikaRodzaj1.get()})
        if (lista != nullptr && lista->CzySaZmiany())
            return true;
    if (NumeryRej && NumeryRej->CzySaZmiany())
        return true;
    if (FKontaBankowe && FKontaBankowe->CzySaZmiany())
        return true;
    if (FObiekty)
        for (const auto& [rodzaj, obiekt] : *FObiekty)
            if (obiekt->CzySaZmiany())
                return true;
    return TDmQORElement::CzySaZmiany();
}

// --- packed settings ---

int TDmQORKontrahent::Rezerwa1(int TUstawieniaRezerwy1::*ustawienie) const
{
    // The pointer to a member picks one setting out of the unpacked text, which lets the accessors
    // below share a single reader and a single writer. The text is unpacked again at each call.
    return OdczytajTekstRezerwy1(Tekst(kRezerwa1).trimmed()).*ustawienie;
}

void TDmQORKontrahent::UstawRezerwe1(int TUstawieniaRezerwy1::*ustawienie, int v)
{
    // The whole text is unpacked, one setting replaced and the text packed again. Writing only the
    // new value would reset the other settings kept beside it.
    TUstawieniaRezerwy1 u = OdczytajTekstRezerwy1(Tekst(kRezerwa1).trimmed());
    u.*ustawienie = v;
    Pole(kRezerwa1).SetAsString(ZlozTekstRezerwy1(u));
}

int TDmQORKontrahent::PodajKwotyZakupu() const { return Rezerwa1(&TUstawieniaRezerwy1::KwotyZakupu); }
void TDmQORKontrahent::UstawKwotyZakupu(int v) { UstawRezerwe1(&TUstawieniaRezerwy1::KwotyZakupu, v); }
int TDmQORKontrahent::PodajCenyZakupu() const { return Rezerwa1(&TUstawieniaRezerwy1::CenyZakupu); }
void TDmQORKontrahent::UstawCenyZakupu(int v) { UstawRezerwe1(&TUstawieniaRezerwy1::CenyZakupu, v); }
int TDmQORKontrahent::PodajPrzeliczanieVatWStawkach() const
{
    return Rezerwa1(&TUstawieniaRezerwy1::PrzeliczanieVat);
}
void TDmQORKontrahent::UstawPrzeliczanieVatWStawkach(int v)
{
    UstawRezerwe1(&TUstawieniaRezerwy1::PrzeliczanieVat, v);
}
int TDmQORKontrahent::PodajKwotySprzedazy() const { return Rezerwa1(&TUstawieniaRezerwy1::KwotySprzedazy); }
void TDmQORKontrahent::UstawKwotySprzedazy(int v) { UstawRezerwe1(&TUstawieniaRezerwy1::KwotySprzedazy, v); }
int TDmQORKontrahent::PodajMetodeWprPozDokDost() const
{
    return Rezerwa1(&TUstawieniaRezerwy1::MetodaWprowadzania);
}
void TDmQORKontrahent::UstawMetodeWprPozDokDost(int v)
{
    UstawRezerwe1(&TUstawieniaRezerwy1::MetodaWprowadzania, v);
}
int TDmQORKontrahent::PodajPoziomCenSprzedazy() const { return Rezerwa1(&TUstawieniaRezerwy1::PoziomCen); }
void TDmQORKontrahent::UstawPoziomCenSprzedazy(int v) { UstawRezerwe1(&TUstawieniaRezerwy1::PoziomCen, v); }

bool TDmQORKontrahent::CzySiecSklepow() const
{
    int liczbaSklepow = 0;
    // Being the centre is not enough: there must also be at least one shop.
    return Wykazy->CzyCentrala(false, liczbaSklepow) && liczbaSklepow > 0;
}

bool TDmQORKontrahent::CzyBazaSklepu() const
{
    int numer = 0;
    return Wykazy->PodajNumerSklepu(numer, false);
}

void TDmQORKontrahent::UstawRezerwe2(bool blokada, int licznik)
{
    // Writes the lock and the counter together, so a caller changing one must first read the other
    // with OdczytajRezerwe2 and pass it back.
    Pole(kRezerwa2).SetAsString(ZlozTekstRezerwy2(blokada, licznik));
}

void TDmQORKontrahent::OdczytajRezerwe2(bool& blokada, int& licznik) const
{
    OdczytajTekstRezerwy2(Tekst(kRezerwa2).trimmed(), blokada, licznik);
}

bool TDmQORKontrahent::CzyBlokadaDostawcy() const
{
    // Where supplier locks are not in use, a lock left in the text has no effect, though it stays
    // stored.
    if (!CzySaBlokadyDostawcow())
        return false;
    bool blokada = false;
    int licznik = 0;
    OdczytajRezerwe2(blokada, licznik);
    return blokada;
}

void TDmQORKontrahent::UstawBlokadeDostawcy(bool v)
{
    // In a shop's database only the central program may change the lock; elsewhere the database
    // must be a centre with shops. Otherwise the call returns without a change or an error, so a
    // caller that needs to know must read the lock back.
    const bool wolno = CzyBazaSklepu() ? PodajBazeDanych()->NumerProgramu() == ProgramCentralny : CzySiecSklepow();
    if (!wolno)
        return;
    bool blokada = false;
    int licznik = 0;
    OdczytajRezerwe2(blokada, licznik);
    // The counter just read is written back unchanged, since both share one text.
    UstawRezerwe2(v, licznik);
}

int TDmQORKontrahent::PodajLicznikArtykulow() const
{
    bool blokada = false;
    int licznik = 0;
    OdczytajRezerwe2(blokada, licznik);
    return licznik;
}

void TDmQORKontrahent::UstawLicznikArtykulow(int v)
{
    bool blokada = false;
    int licznik = 0;
    OdczytajRezerwe2(blokada, licznik);
    // An equal counter returns early, so the text is not rewritten and ZmianaLicznikaArtykulow is
    // not raised for a change that did not happen.
    if (v == licznik)
        return;
    UstawRezerwe2(blokada, v);
    ZmianaLicznikaArtykulow = true;
}
