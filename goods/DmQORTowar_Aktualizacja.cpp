// Updating a stored goods item from the differences to its values as loaded: the row, the change texts, the
// locks of goods on tills, the dependent rows and the till and shop flags.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/QORTowStareCeny.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/RezerwyTowaru.h"

#include <QHash>
#include <QStringBuilder>
#include <QStringList>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORTowar_Aktualizacja_detail
{

using T = TDmQORTowar;

// When an assignment of the update's statement is written.
enum class TZapis {
    // When its column changed since the record was read or last saved: a column another program stored
    // meanwhile (an import beside the card) keeps what it stored.
    Zawsze,
    // Only when its column changed; the change may be locked and registered.
    PoZmianie,
};

struct TPrzypisanie {
    T::TKolumna Kolumna;
    TZapis Zapis = TZapis::Zawsze;
};

constexpr TZapis Pz = TZapis::PoZmianie;

// The assignments in the order of the statement.
const TPrzypisanie Przypisania[] = {
    {T::kArtId},
    {T::kAsId, Pz},
    {T::kJMId, Pz},
    {T::kKatId, Pz},
    {T::kProducent},
    {T::kNazwa, Pz},
    {T::kAktywny, Pz},
    {T::kKod, Pz},
    {T::kSubsysKoduGlownego, Pz},
    {T::kKodGlownyCentralny, Pz},
    {T::kTypTowaru, Pz},
    {T::kSkrot, Pz},
    {T::kStawka, Pz},
    {T::kIndeks1},
    {T::kIndeks2},
    {T::kOpis1},
    {T::kOpis2},
    {T::kOpis3},
    {T::kOpis4},
    {T::kTermWazn},
    {T::kMarza},
    {T::kHurtRabat},
    {T::kNocNarzut},
    {T::kOpcjaMarzy},
    {T::kOpcjaRabatu},
    {T::kOpcjaNarzutu},
    {T::kCenaEw},
    {T::kCenaDet},
    {T::kCenaHurt},
    {T::kCenaNoc},
    {T::kCenaDod},
    {T::kCenaOtwarta},
    {T::kPoziomCen, Pz},
    {T::kPrefPLU},
    {T::kIleWZgrzewce},
    {T::kIleWCalosci},
    {T::kWaga},
    {T::kSzerokosc},
    {T::kWysokosc},
    {T::kGlebokosc},
    {T::kCKU},
    {T::kKodCN},
    {T::kBlokDostawcow},
    {T::kBlokCenyZak},
    {T::kBlokCenSp},
    {T::kBlokZmian},
    {T::kRezerwa1},
    {T::kRezerwa2},
    {T::kSledzPartii},
    {T::kObslugaPartii},
    {T::kNrDrukarki},
    {T::kAkcyzowy},
    {T::kPrzeznaczenie},
    {T::kUkrycNaKasie},
    {T::kStatusZam},
    {T::kNowoscOd},
    {T::kNowoscPrzez},
    {T::kWysylacNaSklepInternetowy},
    {T::kMinCenaSp},
    {T::kGrupaGTU},
    {T::kKrajIdPochodzenia},
    {T::kZywnosc},
};
constexpr int LiczbaPrzypisan = int(std::size(Przypisania));

static_assert(std::size(Przypisania) <= 64);

// The statement for a set of written columns (bit i: the i-th assignment); each text is built once, so each
// stays one prepared statement of the connection.
const QString& TekstAktualizacji(quint64 maska)
{
    static std::mutex blokada;
    static QHash<quint64, QString> teksty;
    std::lock_guard<std::mutex> zamek(blokada);
    auto it = teksty.constFind(maska);
    if (it != teksty.constEnd())
        return it.value();
    QString sql = u"update Towar set\r\n"_s;
    int bit = 0;
    for (const TPrzypisanie& p : Przypisania) {
        if (!(maska & (quint64(1) << bit++)))
            continue;
        const QString nazwa = T::NazwaKolumny(p.Kolumna);
        sql += u"    "_s + (p.Kolumna == T::kPrefPLU ? u"PrefPlu"_s : nazwa) + u" = :"_s + nazwa + u",\r\n"_s;
    }
    sql += u"    Zmiana = getdate(),\r\n    ZmianaIstotna = getdate()\r\nwhere TowId = :TowId"_s;
    return teksty.insert(maska, sql).value();
}

bool ZmienionyTekst(const TMField& p)
{
    return p.GetAsString() != p.GetPreviousString();
}

bool ZmienionaLiczba(const TMField& p)
{
    return p.GetAsInteger() != p.GetPreviousInteger();
}

bool ZmienionaKwota(const TMField& p)
{
    return p.GetAsCurrency() != p.GetPreviousCurrency();
}

int PoprzednieId(const TMField& p)
{
    return p.GetWasNull() ? -1 : p.GetPreviousInteger();
}

int BiezaceId(const TMField& p)
{
    return p.GetIsNull() ? -1 : p.GetAsInteger();
}

// The same stored value: both null, or both of one kind and equal.
bool TaSamaKomorka(const QVariant& a, const QVariant& b)
{
    const bool nullA = TMField::CzyNull(a);
    if (nullA || TMField::CzyNull(b))
        return nullA == TMField::CzyNull(b);
    return a.typeId() == b.typeId() && a == b;
}

// A null reads as 0: only two equal zeros can still differ by one being null. An update compares every
// column, and most are equal and not zero, so the copy of the value as read that tells its null is left out.
bool ZmienionaLiczbaLubNull(const TMField& p)
{
    const int biezaca = p.GetAsInteger();
    if (biezaca != p.GetPreviousInteger())
        return true;
    return biezaca == 0 && p.GetIsNull() != p.GetWasNull();
}

bool ZmienionaKwotaLubNull(const TMField& p)
{
    const Currency biezaca = p.GetAsCurrency();
    if (biezaca != p.GetPreviousCurrency())
        return true;
    return biezaca.IsZero() && p.GetIsNull() != p.GetWasNull();
}

// A change of a column as it is stored: amounts to the fourth decimal, numbers and ids with null apart from 0,
// other values in their column's kind.
bool ZmienionaKomorka(const TMField& p)
{
    switch (p.GetType()) {
    case ftString:
        return ZmienionyTekst(p);
    case ftCurrency:
        return ZmienionaKwotaLubNull(p);
    case ftInteger:
    case ftBoolean:
        return ZmienionaLiczbaLubNull(p);
    default:
        return !TaSamaKomorka(TMField::DoTypu(p.Komorka(), p.GetType()),
                              TMField::DoTypu(p.GetPreviousValue(), p.GetType()));
    }
}

// Cells that every getter reads alike: both empty, or of one type and value among the types a goods row's
// cells take (whole numbers, texts, amounts). Read in place: an update looks at every column of the row, and
// most hold what they held as read.
inline bool TeSameKomorki(const QVariant& a, const QVariant& b)
{
    const QVariant::Private& da = a.data_ptr();
    const QVariant::Private& db = b.data_ptr();
    const QtPrivate::QMetaTypeInterface* typ = da.typeInterface();
    if (typ != db.typeInterface())
        return false;
    if (typ == nullptr)
        return true;
    if (da.is_null != db.is_null)
        return false;
    if (da.is_null)
        return true;
    if (typ == QMetaType::fromType<qlonglong>().iface())
        return *static_cast<const qlonglong*>(a.constData()) == *static_cast<const qlonglong*>(b.constData());
    if (typ == QMetaType::fromType<QString>().iface()) {
        // An unchanged text of a row written since it was read is a copy sharing the text as read.
        const QString& ta = *static_cast<const QString*>(a.constData());
        const QString& tb = *static_cast<const QString*>(b.constData());
        return (ta.constData() == tb.constData() && ta.size() == tb.size()) || ta == tb;
    }
    if (typ == QMetaType::fromType<Currency>().iface())
        return *static_cast<const Currency*>(a.constData()) == *static_cast<const Currency*>(b.constData());
    return false;
}

const QVariant BrakKomorki;

QString NazwaTypu(int typ)
{
    static const char* const nazwy[] = {"'towar'", "'opakowanie'", "'usługa'", "'PrePaid'"};
    return typ >= 0 && typ <= 3 ? QString::fromUtf8(nazwy[typ]) : QString::number(typ);
}

QString Wyrownaj(int stawka)
{
    return QString::number(stawka).leftJustified(4, u' ');
}


} // namespace DmQORTowar_Aktualizacja_detail

using namespace DmQORTowar_Aktualizacja_detail;

TDmQORTowar::TJakWczytane TDmQORTowar::KolumnyJakWczytane() const
{
    TJakWczytane jak;
    const int pozycja = Query->GetPosition();
    if (pozycja < 0 || pozycja >= Query->GetCount())
        return jak;
    const QVariantList& biezace = Query->GetWartosciWiersza();
    const TMCustomDataSet::TStanOdczytu odczyt = Query->PodajStanOdczytu();
    const QVariantList& wczytane = odczyt.Wiersze[size_t(pozycja)].Poprzednie;
    // A row not written since it was read shares its values with them.
    if (biezace.constData() == wczytane.constData() && biezace.size() == wczytane.size())
        return jak.set();
    const QVariant* b = biezace.constData();
    const QVariant* w = wczytane.constData();
    const qsizetype ileB = biezace.size(), ileW = wczytane.size();
    for (int k = 0; k < LiczbaKolumn; ++k) {
        const TMField& pole = Pole(TKolumna(k));
        const int i = pole.GetIndex();
        // A date or a fraction is compared in its column's kind, whatever its cells hold.
        const TMFieldType typ = pole.GetType();
        if (typ == ftString || typ == ftInteger || typ == ftBoolean || typ == ftCurrency)
            jak[size_t(k)] = TeSameKomorki(i < ileB ? b[i] : BrakKomorki, i < ileW ? w[i] : BrakKomorki);
    }
    return jak;
}

void TDmQORTowar::PorownajZmianyCenIDanychKas(bool& zmianyCen, bool& zmianyInne,
                                              const TJakWczytane& jakWczytane) const
{
    const auto kwota = [&](TKolumna k) { return !jakWczytane[k] && ZmienionaKwota(Pole(k)); };
    const auto liczba = [&](TKolumna k) { return !jakWczytane[k] && ZmienionaLiczba(Pole(k)); };
    const auto tekst = [&](TKolumna k) { return !jakWczytane[k] && ZmienionyTekst(Pole(k)); };
    zmianyCen = false;
    for (TKolumna c : {kCenaDet, kCenaHurt, kCenaNoc, kCenaDod})
        zmianyCen = zmianyCen || kwota(c);
    zmianyInne = liczba(kAsId) || liczba(kJMId) || liczba(kCenaOtwarta) || liczba(kTandem) ||
                 (liczba(kOpakId) && PodajTandem());
    for (TKolumna t : {kSkrot, kOpis1, kOpis2, kOpis3, kOpis4, kNazwa})
        zmianyInne = zmianyInne || tekst(t);
    for (TKolumna l : {kStawka, kTermWazn, kAkcyzowy, kPrzeznaczenie, kUkrycNaKasie})
        zmianyInne = zmianyInne || liczba(l);
    zmianyInne =
        zmianyInne || kwota(kMinCenaSp) ||
        (!jakWczytane[kIleWCalosci] &&
         !(Pole(kIleWCalosci).GetAsCurrency() - Pole(kIleWCalosci).GetPreviousCurrency()).Round(3).IsZero());
    // The same packed text holds the same discounts.
    if ((zmianyCen && zmianyInne) || !tekst(kRezerwa2))
        return;
    const TRezerwa2 stara = OdczytajRezerwe2(Pole(kRezerwa2), true);
    const TRezerwa2& nowa = Rezerwa2();
    for (int i = 1; i < 4; ++i)
        if (!(nowa[i] - stara[i]).Round(4).IsZero()) {
            zmianyCen = zmianyInne = true;
            return;
        }
}

bool TDmQORTowar::OpakowanieJakZapisane()
{
    // The name as the connection keeps it.
    static const QStringList tabela{u"powiazanie"_s};
    for (const TKolumna k : {kOpakId, kIleWOpak, kTandem})
        if (ZmienionaKomorka(Pole(k)))
            return false;
    return ZalezneJakZapisane(tabela);
}

void TDmQORTowar::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    // The stored rows are still the ones read (the goods row and its pack link) when nothing was written
    // since, within the same transaction. The change rows this update adds before its statement leave them
    // alone.
    const bool wierszJakWczytany =
        FWersjaWczytania != 0 && FWersjaWczytania == baza.GetPolaczenie().PodajWersjeDanych();
    // Nothing of the record changed since its last save (its caller says so, and the rows that save took as
    // stored, the goods row's, the stock's and the extra codes', hold nothing pending), and no statement
    // wrote since in the same transaction: the statement and the dependent rows would store what that save
    // stored (the stamps aside), and the checks would pass on the same values and rows as that save's did.
    // The registrations still go, as every update makes them: the update's own, and those its old prices
    // call for; no column differs from the row as saved, so none of the others. The supplier and other lists
    // stay pending after a save, which writes only what they lack in the database.
    const TMSqlPolaczenie::TZnakZapisow znak = baza.GetPolaczenie().PodajZnakZapisow();
    const auto oczekujace = [](const TKMQuery* q) { return q->GetActive() && q->GetUpdatesPending(); };
    const bool powtorka = FPonownie && znak.Transakcja != 0 && znak.Transakcja == FZnakPoZapisie.Transakcja &&
                          znak.Zapis == FZnakPoZapisie.Zapis && !Query->GetUpdatesPending() &&
                          !oczekujace(QStany.get()) && !oczekujace(QDodKody.get());
    if (powtorka) {
        ZacznijZapisNotatek(false);
        Rejestruj(204, QString(), id);
        RejestrujZmianyPoStawce(id, KolumnyJakWczytane());
        return;
    }
    // The save of the supplier links alone (ZapiszPowiazaniaDostawcow), its last save standing in this
    // transaction with nothing written since to the goods row, its notes, its pack link or the category's
    // parameters: the goods row's statement would write its values again (its stamps aside, moved by that
    // save), and its notes, pack link, extra codes, codes' subsystems and loss norms would compare equal with
    // what that save stored, so they are left out. The steps whose rows other writes of the record may have
    // touched since (the producer's flag, the stock rows, the parameter values, the links) run as ever.
    const bool tylkoPowiazania = FTylkoPowiazania && JakPoOstatnimZapisie();
    // The checks' answers hold while their tables were not written; the parameter values lose those their
    // category has not, which only a transaction that sees no other session's commits knows still holds.
    const bool sprawdzony = tylkoPowiazania &&
                            (!QWartosci->GetActive() || baza.GetPolaczenie().PodajWersjeDanych() != 0) &&
                            CzySprawdzony();
    if (!sprawdzony) {
        SprawdzPrzedZapisem();
        DopasujKodNaZamowieniach();
        if (ZmienionyTekst(Pole(kSubsysKoduGlownego)) || (FSubsys && FSubsysWczytane))
            SprawdzSubsysKoduGlownego();
    }
    ZacznijZapisNotatek(false);
    bool zmianyCen = false, zmianyInne = false, skladnikiZestawu = false;
    if (tylkoPowiazania) {
        Rejestruj(204, QString(), id);
        RejestrujZmianyPoStawce(id, KolumnyJakWczytane());
        OznaczProducenta();
    } else {
        ZapiszWierszTowaru(id, wierszJakWczytany, zmianyCen, zmianyInne, skladnikiZestawu);
    }
    ZapiszStany(id, false);
    if (zmianyCen || zmianyInne)
        baza.ExecSQLWKolejce(zmianyCen && zmianyInne ? u"update KasTow set ZmianyCen = 1, ZmianyInne = 1\r\nwhere TowId = :TowId"_s
                             : zmianyCen             ? u"update KasTow set ZmianyCen = 1\r\nwhere TowId = :TowId"_s
                                                     : u"update KasTow set ZmianyInne = 1\r\nwhere TowId = :TowId"_s,
                             {{u"TowId"_s, id}});
    ZapiszDodatki(id, false);
    ZapiszWartosci(id, false);
    ZapiszIntParam(id, false);
    ZapiszDostawcow(id, false);
    ZapiszOdbiorcow(id, false);
    if (skladnikiZestawu)
        baza.ExecSQLWKolejce(u"update SkladnikWzorca set Zmiana = getdate() where TowIdWzorca = :TowId"_s,
                             {{u"TowId"_s, id}});
    // The shops' stamp is the goods row's: the supplier links' own save leaves it as the last save moved it.
    if (CzyCentralaSieci() && !tylkoPowiazania)
        baza.ExecSQLWKolejce(u"update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId = :TowId"_s,
                             {{u"TowId"_s, id}});
    // What the update wrote is taken as stored, and the goods buffer told, once the save stands (PoZapisie).
}

void TDmQORTowar::ZapiszWierszTowaru(int id, bool wierszJakWczytany, bool& zmianyCen, bool& zmianyInne,
                                     bool& skladnikiZestawu)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    // A row with nothing pending holds the values it was read or last saved with (the supplier links' save
    // right after the insert): no column differs from its stored value, so none is compared, registered or
    // locked, and only the indexed ones the row may not hold as stored are written.
    const bool bezZmian = !Query->GetUpdatesPending();
    // Nothing below writes the goods row until its statement: its cells as read are compared once.
    const TJakWczytane jakWczytane = KolumnyJakWczytane();
    if (!bezZmian)
        PorownajZmianyCenIDanychKas(zmianyCen, zmianyInne, jakWczytane);
    const bool naKasach = CzyNaKasach(id);
    Rejestruj(204, QString(), id);
    skladnikiZestawu =
        !bezZmian && !jakWczytane[kCKU] && ZmienionyTekst(Pole(kCKU)) && PodajTypTowaru() == 0 &&
        PodajSledzPartii() == 5;

    auto zablokuj = [&](bool blokada) {
        if (naKasach && blokada)
            throw EQORWDError(2820);
    };
    auto zIdNaId = [&](int akcja, TKolumna k) {
        Rejestruj(akcja, u"z "_s + QString::number(PoprzednieId(Pole(k))) + u" na "_s +
                             QString::number(BiezaceId(Pole(k))), id);
    };

    // Which columns are written, with their locks and registrations in the statement's order.
    quint64 maska = 0;
    int bit = 0;
    for (const TPrzypisanie& p : Przypisania) {
        const TMField& pole = Pole(p.Kolumna);
        const bool jakWczytana = jakWczytane[p.Kolumna];
        // A null id and 0 are different values.
        const bool zmiana = !bezZmian && !jakWczytana &&
                            (p.Zapis == TZapis::Zawsze    ? ZmienionaKomorka(pole)
                             : pole.GetType() == ftString ? ZmienionyTekst(pole)
                                                          : ZmienionaLiczbaLubNull(pole));
        if (zmiana) {
            switch (p.Kolumna) {
            case kAsId: zIdNaId(208, kAsId); break;
            case kJMId: zIdNaId(209, kJMId); break;
            case kKatId: zIdNaId(210, kKatId); break;
            case kNazwa: Rejestruj(206, QString(), id); break;
            case kAktywny: Rejestruj(PodajAktywny() ? 203 : 202, QString(), id); break;
            case kKod:
                zablokuj(true);
                Rejestruj(214, u"z '"_s + pole.GetPreviousString() + u"' na '"_s + pole.GetAsString() + u"'"_s, id);
                break;
            case kTypTowaru:
                zablokuj(true);
                Rejestruj(205, u"z "_s + NazwaTypu(pole.GetPreviousInteger()) + u" na "_s +
                                   NazwaTypu(pole.GetAsInteger()), id);
                break;
            case kSkrot:
                zablokuj(Konfiguracja.BlokadaSkrotu);
                Rejestruj(207, PodajSkrot(), id);
                break;
            case kStawka: zablokuj(Konfiguracja.BlokadaStawki); RejestrujZmianeStawki(id); break;
            case kPoziomCen: Rejestruj(CzyWysylacNaUrzadzenia() ? 218 : 219, QString(), id); break;
            default: break;
            }
            maska |= quint64(1) << bit;
        }
        ++bit;
        if (p.Kolumna == kStawka)
            RejestrujZmianyPoStawce(id, jakWczytane);
    }

    // The values of the written columns, in the statement's order.
    static const QString NazwaTowId = u"TowId"_s;
    const QVariant towId(id);
    TMSqlWskazaniaWgKolejnosci wartosci;
    wartosci.Rezerwuj(LiczbaPrzypisan + 1);
    bit = 0;
    for (const TPrzypisanie& p : Przypisania) {
        if (!(maska & (quint64(1) << bit++)))
            continue;
        const TMField& pole = Pole(p.Kolumna);
        wartosci.Dodaj(pole.GetName(), pole.Komorka());
    }
    wartosci.Dodaj(NazwaTowId, towId);
    try {
        baza.GetPolaczenie().WykonajBezOczekiwania(TekstAktualizacji(maska), wartosci);
    } catch (const std::exception& e) {
        throw EQORWDError(2007, &e);
    }

    // The dependent rows.
    OznaczProducenta();
    ZapiszAtrybutyNotatek(id, false);
    // The link's OpakId is never null: a goods item read without one had no link row.
    if (!OpakowanieJakZapisane())
        ZapiszOpakowanie(id, wierszJakWczytany && Pole(kOpakId).GetWasNull());
    ZapiszNotatkiKolumn(id, false);
    ZapiszKodyDod(id, naKasach, zmianyCen, zmianyInne);
    ZapiszSubsysTowaru(id, false);
    ZapiszNormyStrat(id, false);
}

void TDmQORTowar::RejestrujZmianeStawki(int id)
{
    const int stara = PodajPoprzedniaStawke();
    const int nowa = PodajStawke();
    if (!CzyWymianaZCentrala()) {
        Rejestruj(102, u"z "_s + FormatujStawkeVat(stara, false) + u" na "_s + FormatujStawkeVat(nowa, false), id);
        return;
    }
    TMConfig kody;
    PodajBazeDanych()->WczytajKonfiguracje(kody, u"WymianaDanychStawkiVAT"_s);
    QString kodStary, kodNowy;
    for (int i = 0; i < kody.GetParams().GetCount(); ++i) {
        const TMCfgParam& p = *kody.GetParams().GetItem(i);
        if (p.GetName() == QString::number(stara))
            kodStary = p.GetAsString();
        else if (p.GetName() == QString::number(nowa))
            kodNowy = p.GetAsString();
    }
    PodajBazeDanych()->RejestrujZmiane(102, u"Z;"_s + PodajIndeks1() + u";"_s + kodStary + u";"_s + kodNowy,
                                       TabelaZmian, id, -1, Wyrownaj(stara) + u";"_s + Wyrownaj(nowa) + u";Z;R"_s);
}

void TDmQORTowar::RejestrujZmianyPoStawce(int id, const TJakWczytane& jakWczytane)
{
    if (!jakWczytane[kObslugaPartii] && ZmienionaLiczba(Pole(kObslugaPartii)))
        Rejestruj(226, QString::number(Pole(kObslugaPartii).GetPreviousInteger()) + u" -> "_s +
                           QString::number(Pole(kObslugaPartii).GetAsInteger()), id);
    if (!jakWczytane[kGrupaGTU] && ZmienionyTekst(Pole(kGrupaGTU)))
        Rejestruj(232, Pole(kGrupaGTU).GetPreviousString() + u" -> "_s + Pole(kGrupaGTU).GetAsString(), id);
    // Old prices never read since the goods was loaded are the stored ones: nothing to compare.
    if (FStareCeny && FStareCeny->CzyPoprawne()) {
        TQORTowStareCeny zapisane;
        zapisane.Wczytaj(Wykazy, id);
        if (zapisane.CenaDet != FStareCeny->CenaDet)
            Rejestruj(204, TekstLiczby(zapisane.CenaDet) + u" / "_s + TekstLiczby(FStareCeny->CenaDet), id);
    }
    auto cena = [&](int akcja, Currency stara, Currency nowa) {
        if (stara != nowa)
            // Put together in one allocation: a price update registers several a record.
            Rejestruj(akcja, u"z "_s % TekstLiczby(stara) % u" na "_s % TekstLiczby(nowa) % u" netto"_s, id);
    };
    // A price whose cell holds what it held as read is the same on both sides.
    if (!jakWczytane[kCenaEw])
        cena(211, PobierzPoprzedniaKwoteZPola(Pole(kCenaEw), 2), PobierzKwoteZPola(Pole(kCenaEw), 2));
    auto wgPola = [&](int akcja, TKolumna k) {
        if (!jakWczytane[k])
            cena(akcja, Pole(k).GetPreviousCurrency().Round(4), Pole(k).GetAsCurrency().Round(4));
    };
    wgPola(213, kCenaDet);
    if (Konfiguracja.CenyOdCenyZak) {
        wgPola(223, kCenaHurt);
        wgPola(224, kCenaNoc);
    }
    wgPola(225, kCenaDod);
}

void TDmQORTowar::ZapiszKodyDod(int id, bool naKasach, bool& zmianyCen, bool& zmianyInne)
{
    if (!QDodKody->GetActive())
        return;
    SprawdzSubsysKodowDod();
    TQORBazaDanych& baza = *PodajBazeDanych();
    TKMQuery& kody = *QDodKody;
    // A list opened and left as read has nothing to delete, update or insert: the stored codes need no read.
    if (kody.GetCachedUpdates() && !kody.GetUpdatesPending())
        return;

    // Stored codes deleted from the list: a code still on a till stays, silently.
    const int iKod = kody.FieldByName(u"Kod"_s).GetIndex();
    const int iKolejnosc = kody.FieldByName(u"Kolejnosc"_s).GetIndex();
    for (const QVariantList& usuniety : kody.GetDeletedRows()) {
        const QString kod = usuniety.value(iKod).toString();
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select count(*) as Wyslany from KasTow\r\nwhere KodWyslany = :Kod\r\nand   FlagaExp <> -1"_s);
        q.ParamByName(u"Kod"_s).SetAsString(kod.trimmed());
        q.Open();
        if (q.FieldByName(u"Wyslany"_s).GetAsInteger() > 0)
            continue;
        baza.ExecSQLWKolejce(u"delete from KodDod where TowId = :TowId and Kolejnosc = :Kolejnosc"_s,
                     {{u"TowId"_s, id}, {u"Kolejnosc"_s, usuniety.value(iKolejnosc)}});
        Rejestruj(217, kod, id);
    }

    TMacSetOfIntegers numery;
    QHash<QString, int> zapisane; // code (trimmed, upper case) -> till links that use it
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Kolejnosc, Kod,\r\n"
                 " (select count(*) from KasTow\r\n"
                 "  where KodWyslany = KodDod.Kod\r\n"
                 "  and   FlagaExp <> -1) as Wyslany\r\n"
                 "from KodDod\r\n"
                 "where TowId = :TowId\r\n"_s);
        q.ParamByName(u"TowId"_s).SetAsInteger(id);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            numery.Add(q.FieldByName(u"Kolejnosc"_s).GetAsInteger());
            zapisane.insert(q.FieldByName(u"Kod"_s).GetAsString().trimmed().toUpper(),
                            q.FieldByName(u"Wyslany"_s).GetAsInteger());
        }
    }

    int numer = 1;
    TMField& skrot = kody.FieldByName(u"Skrot"_s);
    TMField& subsys = kody.FieldByName(u"SubsysKoduDod"_s);
    TMField& poziom = kody.FieldByName(u"PoziomCen"_s);
    TMField& ile = kody.FieldByName(u"IleWKodzie"_s);
    TMField& centralny = kody.FieldByName(u"KodCentralny"_s);
    for (kody.First(); !kody.GetEof(); kody.Next()) {
        const QString kod = kody.FieldByName(u"Kod"_s).GetAsString();
        const QString klucz = kod.trimmed().toUpper();
        if (kody.GetIsRecordModified()) {
            const bool wyslany = naKasach && zapisane.value(klucz, 0) > 0;
            QString sql = u"update KodDod set\r\n PrefPLU = :PrefPLU"_s;
            QVariantMap p{{u"TowId"_s, id},
                          {u"Kolejnosc"_s, kody.FieldByName(u"Kolejnosc"_s).GetValue()},
                          {u"PrefPLU"_s, kody.FieldByName(u"PrefPLU"_s).GetValue()}};
            if (!(wyslany && Konfiguracja.BlokadaSkrotu) &&
                skrot.GetAsString().trimmed() != skrot.GetPreviousString().trimmed()) {
                sql += u",\r\n Skrot = :Skrot"_s;
                p.insert(u"Skrot"_s, skrot.GetValue());
                zmianyInne = true;
            }
            if (subsys.GetAsString().trimmed() != subsys.GetPreviousString().trimmed()) {
                sql += u",\r\n SubsysKoduDod = :SubsysKoduDod"_s;
                p.insert(u"SubsysKoduDod"_s, subsys.GetValue());
            }
            if (ZmienionaLiczba(poziom)) {
                sql += u",\r\n PoziomCen = :PoziomCen"_s;
                p.insert(u"PoziomCen"_s, poziom.GetValue());
                zmianyInne = zmianyCen = true;
            }
            if (!wyslany && ile.GetAsCurrency().Round(3) != ile.GetPreviousCurrency().Round(3)) {
                sql += u",\r\n IleWKodzie = :IleWKodzie"_s;
                p.insert(u"IleWKodzie"_s, ile.GetValue());
                zmianyInne = true;
            }
            if (ZmienionaLiczba(centralny)) {
                sql += u", \r\n KodCentralny = :KodCentralny"_s;
                p.insert(u"KodCentralny"_s, centralny.GetValue());
                zmianyInne = true;
            }
            baza.ExecSQLWKolejce(sql + u"\r\nwhere TowId = :TowId\r\nand   Kolejnosc = :Kolejnosc\r\n"_s, p);
            Rejestruj(216, kod, id);
        } else if (kody.GetIsRecordInserted()) {
            if (zapisane.contains(klucz))
                continue;
            while (numery.Contains(numer))
                ++numer;
            numery.Add(numer);
            WstawKodDod(id, numer);
            kody.FieldByName(u"Kolejnosc"_s).SetAsInteger(numer);
        }
    }
    // The list takes what was written as stored once the save stands (PoZapisie): a failed save writes it
    // again.
}
