/*
 * Loads the weighed-code templates of KodWazony, uses them to recognise and decode codes, and
 * finds the goods item that holds a code. Each row becomes a mask of fixed digits, goods-number
 * places and value places, cached by Szablony() until the rows change. Settings are copied from
 * the configuration into Ustawienia and refreshed before a code is decoded or its check digit
 * tested. RozkodujKodWazony turns a scanned code into a pattern with question marks, and
 * PodajRodzajKodu searches for the goods item under that pattern. Codes can also be read ahead in
 * batches for the same look-up statement.
 */
#include "goods/DmQORListaKodowWazonych.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/KodyKreskowe.h"
#include "goods/SortowanieListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DmQORListaKodowWazonych_detail
{

const QString Sekcja = u"QorWyDok_DQorLiKw"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// Each tail ends with KWId, so templates equal in the chosen column keep a fixed order. JMId is
// listed although CzyPoleSortowania refuses it.
const TPolaSortowania Sortowanie{
    {u"KWId"},
    {u"Prefix", u", KWId asc"},
    {u"Nazwa", u", KWId asc"},
    {u"WartoscWKodzie", u", KWId asc"},
    {u"PrecyzjaWKodzie", u", KWId asc"},
    {u"JMId", u", KWId asc"},
};

// Letters allowed in codes when the settings allow letters at all.
const QString ZnakiZLiterami =
    u"0123456789AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻaąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż_ ~`!@#$%^&*()-=+{}[]<>,.?/|;:'\""_s;

bool Cyfra(QChar z)
{
    return z >= u'0' && z <= u'9';
}

// Digits pass whatever the settings are; letters, spaces and signs pass just when `litery` is set
// and the character is in the list above.
bool DozwolonyZnak(QChar z, bool litery)
{
    if (Cyfra(z))
        return true;
    return litery && ZnakiZLiterami.contains(z);
}

// Gives 1 for zero or a negative n. The result is an int, so n must not exceed 9.
int Potega10(int n)
{
    int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

QString MaskaWiersza(TKMQuery& q)
{
    const int stala = q.FieldByName(u"CzescStala"_s).GetAsInteger();
    // DodKontrola packs the length of the subgroup and the extra-check flag into one number, and
    // it is decoded with the fixed part at hand. A change to its layout has to be made in
    // ZapiszDodKontrole too, which PrzepiszElement uses.
    const TDodKontrola dk = OdczytajDodKontrole(q.FieldByName(u"DodKontrola"_s).GetAsInteger(), stala);
    return PodajMaskeKodu(q.FieldByName(u"Prefix"_s).GetAsInteger(), stala, dk.DlugoscPodgrupy,
                          dk.DodatkowaKontrola);
}

// The numbering settings of an e-shop integration kept in its configuration group.
bool NumeracjaIntegracji(TDmQORWDWykazy* wykazy, const QString& grupa, TNumeracjaKodow& numeracja)
{
    // Set before the query runs, so a caller that catches an exception finds values outside the
    // normal ranges and not those of an earlier call.
    numeracja = TNumeracjaKodow{-1, -1, -1, false};
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(
        u"select\r\n"
        " (select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = 'SposobTwKod' limit 1) "
        "as SposobTwKod,\r\n"
        " (select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = 'PrefixKodEAN' limit 1) "
        "as PrefixKodEAN,\r\n"
        " (select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = 'PierwszyNrKodu' limit 1) "
        "as PierwszyNrKodu,\r\n"
        " (select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = "
        "'WykorzystanieZwolnionychKodow' limit 1) as WykorzystanieZwolnionychKodow\r\n"
        "from Konfig limit 1"_s);
    q.ParamByName(u"Grupa"_s).SetAsString(grupa);
    q.Open();
    // The subselects give one row as soon as Konfig holds any row, so this branch is for an empty
    // Konfig. When just the group is missing, its values are null and the function still returns
    // true.
    if (q.IsEmpty()) {
        numeracja = TNumeracjaKodow{0, 200, 1, false};
        return false;
    }
    // A null, blank or non-numeric text becomes 0. The lines below turn that into form 0, prefix
    // 200, first number 1 and no reuse of freed codes; a prefix of 215 would become 209.
    auto liczba = [&](const QString& pole) { return q.FieldByName(pole).GetAsString().trimmed().toInt(); };
    const int forma = liczba(u"SposobTwKod"_s);
    numeracja.Forma = forma == 1 || forma == 2 ? forma : 0;
    numeracja.Prefix = std::clamp(liczba(u"PrefixKodEAN"_s), 200, 209);
    numeracja.PierwszyNumer = std::clamp(liczba(u"PierwszyNrKodu"_s), 1, 9999999);
    numeracja.Wykorzystanie = liczba(u"WykorzystanieZwolnionychKodow"_s) != 0;
    return true;
}

// The goods number of a weighed code: the digits after the template's two-digit prefix while the template
// holds goods-number places there; empty when they are not all digits.
QString NumerTowaruZKodu(const QString& maska, const QString& kod)
{
    const QString resztaMaski = maska.mid(2);
    QString reszta = kod.mid(2);
    for (qsizetype i = 0; i < resztaMaski.size(); ++i)
        if (resztaMaski[i] != u'G' && resztaMaski[i] != u'S') {
            if (reszta.size() > i)
                reszta.truncate(i);
            break;
        }
    return SameCyfry(reszta) ? reszta : QString();
}

} // namespace DmQORListaKodowWazonych_detail

namespace wazone = DmQORListaKodowWazonych_detail;

TDmQORListaKodowWazonych::TDmQORListaKodowWazonych(QObject* owner, bool bezBuforowania,
                                                   TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    auto& pola = Query->GetFields();
    pola.Add(u"KWId"_s, ftInteger);
    pola.Add(u"Prefix"_s, ftInteger);
    pola.Add(u"Nazwa"_s, ftString);
    pola.Add(u"CzescStala"_s, ftInteger);
    pola.Add(u"WartoscWKodzie"_s, ftInteger);
    pola.Add(u"DodKontrola"_s, ftInteger);
    pola.Add(u"PrecyzjaWKodzie"_s, ftInteger);
    pola.Add(u"JMId"_s, ftInteger);
    Normalizacja28 = wykazy != nullptr && wykazy->CzyNormalizowacKody28();
    // The handlers are attached to fields found by name, so the fields have to be added first. The
    // settings need Wykazy and are skipped without it, while the unit names are read through the
    // database and load either way.
    UstawTeksty();
    OdswiezUstawienia();
    WczytajNazwyJednostek();
}

TDmQORListaKodowWazonych::~TDmQORListaKodowWazonych() = default;

void TDmQORListaKodowWazonych::UstawTeksty()
{
    TKMQuery& q = *Query;
    // The Prefix column shows the whole mask, not the number. It is built from several fields of
    // the row the query stands on, which is why the handler needs the list.
    q.FieldByName(u"Prefix"_s).SetOnGetText([this](TMField& pole, QString& tekst, bool) {
        tekst = pole.GetIsNull() ? QString() : PodajMaskeWiersza();
    });
    q.FieldByName(u"WartoscWKodzie"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        if (pole.GetIsNull())
            tekst.clear();
        else
            tekst = pole.GetAsInteger() == 0 ? wazone::Tekst(u"Text_00001"_s, u"ilość / waga"_s)
                                             : wazone::Tekst(u"Text"_s, u"wartość"_s);
    });
    q.FieldByName(u"DodKontrola"_s).SetOnGetText([this](TMField& pole, QString& tekst, bool) {
        if (pole.GetIsNull()) {
            tekst.clear();
            return;
        }
        // The flag cannot be read from this field alone: CzescStala of the same row takes part in
        // the decoding.
        const bool kontrola =
            OdczytajDodKontrole(pole.GetAsInteger(), Query->FieldByName(u"CzescStala"_s).GetAsInteger())
                .DodatkowaKontrola;
        tekst =
            kontrola ? wazone::Tekst(u"Text_00002"_s, u"tak"_s) : wazone::Tekst(u"Text_00003"_s, u"nie"_s);
    });
    q.FieldByName(u"PrecyzjaWKodzie"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        if (pole.GetIsNull())
            tekst.clear();
        else
            tekst = QString::number(1.0 / wazone::Potega10(std::clamp(pole.GetAsInteger(), 0, 3)), 'f', 3);
    });
    q.FieldByName(u"JMId"_s).SetOnGetText([this](TMField& pole, QString& tekst, bool) {
        if (NazwyJednostek.empty()) {
            tekst.clear();
            return;
        }
        // An id without an entry, such as that of a unit no longer listed, shows the name stored
        // under -1, the default unit. The map is filled once in the constructor, so units added
        // later get that name as well.
        auto it = NazwyJednostek.find(pole.GetAsId());
        if (it == NazwyJednostek.end())
            it = NazwyJednostek.find(-1);
        tekst = it == NazwyJednostek.end() ? QString() : it->second;
    });
}

void TDmQORListaKodowWazonych::OdswiezUstawienia()
{
    if (Wykazy == nullptr)
        return;
    // The settings are read again only when the configuration's stamp has changed, which makes
    // this cheap enough to call for each code. A zero CzasUstawien means that they were never
    // read, whatever the stamp.
    const quint64 znacznik = Wykazy->PodajZnacznikWczytaniaKonfiguracji();
    if (CzasUstawien.Value() != 0 && znacznik == ZnacznikWczytania)
        return;
    // A changed stamp means the groups were loaded since the settings were last read.
    ZnacznikWczytania = znacznik;
    CzasUstawien = TDateTime::Now();
    // The second argument is used when the configuration has no such parameter. A stored value is
    // taken as it is, so the ranges are enforced by the clamps below.
    auto p = [this](int numer, int domyslna) {
        const TMCfgParam* parametr = Wykazy->PodajParametr(numer, false);
        return parametr != nullptr ? parametr->GetAsInteger() : domyslna;
    };
    auto forma = [](int f) { return f == 1 || f == 2 ? f : 0; };
    TUstawieniaKodow& u = Ustawienia;
    u.LiteryDozwolone = p(8, 0) != 0;
    u.KodyOdZera = p(9, 0) != 0;
    u.SprawdzacEAN = p(14, 1) != 0;
    u.SprawdzacUPCA = p(15, 0) != 0;
    u.MaxDlugosc = p(7, 13);
    // The maximum has to be read first, as the minimum is cut down to it; a minimum of 20 with a
    // maximum of 13 becomes 13, so the range is never reversed.
    u.MinDlugosc = std::min(p(6, 1), u.MaxDlugosc);
    u.AutomatyczneWazone = p(16, 0) != 0;
    const int tworzyc = p(17, 0);
    // Values other than 1 and 2 become 0, and PodajNumerZKoduWazonego then returns an empty text
    // for any code.
    u.TworzycWlasneWazone = tworzyc == 1 || tworzyc == 2 ? tworzyc : 0;
    u.FormaKoduWlasnego = forma(p(10, 0));
    u.PrefixKoduWlasnego = std::clamp(p(12, 200), 200, 209);
    u.PierwszyKodWlasny = std::clamp(p(13, 1001), 1, 9999999);
    u.GKTFormaKoduWlasnego = forma(p(75, 0));
    u.GKTPrefixKoduWlasnego = std::clamp(p(76, 200), 200, 209);
    u.GKTPierwszyKodWlasny = std::clamp(p(77, 1001), 1, 9999999);
    u.PierwszyKodWazony = std::clamp(p(84, 1), 1, 9999999);
    u.OstatniKodWazony = std::clamp(p(85, 99999999), 1, 9999999);
    u.WykorzystanieZwolnionychKodow = p(11, 1) != 0;
    u.KodyKrotkieDoWazonych = p(19, 0);
    u.MinKodKrotki = p(20, 1);
    u.MaxKodKrotki = p(21, 999);
}

void TDmQORListaKodowWazonych::WczytajNazwyJednostek()
{
    // Built on the database and not on Wykazy, so it also works for a weighed-code list without
    // Wykazy.
    auto lista = Utworz<TDmQORListaJednostek>(nullptr, false, PodajBazeDanych());
    lista->UstawPoleSortowania(u"Nazwa"_s);
    lista->Wczytaj();
    // With no units the map stays empty, and the unit column is then blank. The steps below need a
    // row to read a description from.
    if (lista->PodajIlosc() == 0)
        return;
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        NazwyJednostek[lista->PodajId()] = lista->PodajOpis();
    }
    const QString kg = wazone::Tekst(u"isiflistaJedOpisLowerCas"_s, u"kg"_s);
    // The description is read after this call from the row the list is left on, and is stored
    // under -1 as the name for ids that are not found.
    ZnajdzDomyslnaJednostke(*lista, kg, true);
    NazwyJednostek[-1] = lista->PodajOpis();
}

QString TDmQORListaKodowWazonych::PodajMaskeWiersza()
{
    return wazone::MaskaWiersza(*Query);
}

void TDmQORListaKodowWazonych::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                                 TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, wazone::Tekst(u"zDosAPolaTekDodajDostrue_00001"_s, u"Nazwa"_s), true);
    liczbowe.Dodaj(u"KWId"_s, wazone::Tekst(u"zDosAPolaLicDodajDostrue_00001"_s, u"Id"_s), true);
}

bool TDmQORListaKodowWazonych::CzyPoleSortowania(const QString& nazwa)
{
    // The window may show the unit, but sorting by it is not offered.
    const QString pole = ZnajdzPoleSortowania(wazone::Sortowanie, nazwa);
    return !pole.isEmpty() && pole != u"JMId"_s;
}

void TDmQORListaKodowWazonych::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowania(wazone::Sortowanie, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaKodowWazonych::UtworzZapytanie()
{
    QString sql =
        u"select KWId, Prefix, Nazwa, CzescStala, WartoscWKodzie, Dodkontrola, PrecyzjaWKodzie, JMId\r\n"
        "from KodWazony\r\n"
        "where Prefix >= :PrefixOd\r\n"
        "and   Prefix <= 29\r\n"_s;
    // False, as the select already has a where clause with the prefix range.
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    Query->SetSQL(sql +
                  KlauzulaSortowania(wazone::Sortowanie, PoleSortowania, Rosnaco, u"order by KWId asc"_s));
    // Templates with prefix 20 are loaded only for a database with the unusual kind of weighed
    // code; otherwise the range is 21 to 29. Rows left out here never become masks, so a code
    // starting with 20 is then not taken for a weighed one.
    Query->ParamByName(u"PrefixOd"_s).SetAsInteger(CzyNietypowyKodWaga(*PodajBazeDanych()) ? 20 : 21);
}

QString TDmQORListaKodowWazonych::PodajOpis()
{
    return PodajMaskeWiersza();
}

void TDmQORListaKodowWazonych::PrzepiszElement(TDmQORElement& element)
{
    auto& kod = static_cast<TDmQORKodWazony&>(element);
    Query->FieldByName(u"Prefix"_s).SetAsInteger(kod.PodajPrefix());
    Query->FieldByName(u"Nazwa"_s).SetAsString(kod.PodajNazwe());
    Query->FieldByName(u"CzescStala"_s).SetAsInteger(kod.PodajCzescStala());
    // The subgroup length and the flag are packed back into one number, the reverse of the
    // decoding in MaskaWiersza.
    Query->FieldByName(u"DodKontrola"_s)
        .SetAsInteger(ZapiszDodKontrole(kod.PodajDlugoscPodgrupy(), kod.CzyDodatkowaKontrola()));
    Query->FieldByName(u"WartoscWKodzie"_s).SetAsInteger(kod.CzyWartoscWKodzie() ? 1 : 0);
    Query->FieldByName(u"PrecyzjaWKodzie"_s).SetAsInteger(kod.PodajPrecyzje());
    const int jmId = kod.PodajJMId();
    // A negative id means no unit and is stored as null, not as a number that would look like a
    // key.
    if (jmId < 0)
        Query->FieldByName(u"JMId"_s).SetNull();
    else
        Query->FieldByName(u"JMId"_s).SetAsInteger(jmId);
    // The row count does not change when a row is edited, so Szablony() could not notice this by
    // itself and would go on using the old mask.
    SzablonyAktualne = false;
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKodowWazonych::UtworzElement(TDmQORElement*)
{
    if (Wykazy != nullptr)
        return Utworz<TDmQORKodWazony>(nullptr, Wykazy);
    return Utworz<TDmQORKodWazony>(nullptr, PodajBazeDanych());
}

void TDmQORListaKodowWazonych::UsunElement(int id)
{
    UsunKodWazony(*PodajBazeDanych(), id);
}

void TDmQORListaKodowWazonych::PoOtwarciu(bool pelne)
{
    // A reload may bring the same number of rows with other contents. The flag is cleared before
    // the base runs, so anything it calls that needs the masks gets new ones.
    SzablonyAktualne = false;
    TDmQORListaElementow::PoOtwarciu(pelne);
}

const std::vector<TDmQORListaKodowWazonych::TSzablon>& TDmQORListaKodowWazonych::Szablony()
{
    // Rows added or removed in memory (the list window) also make the copy stale.
    if (SzablonyAktualne && int(FSzablony.size()) == PodajIlosc())
        return FSzablony;
    // References and pointers into the vector, such as the one RozkodujKodWazony keeps to its
    // chosen template, end here. They must not be used across a call that may rebuild it.
    FSzablony.clear();
    // The loop moves the query through the rows, so the position is kept and set back; otherwise a
    // window on this list would jump to the last row. A negative position means that there was no
    // row to return to.
    const int pozycja = PodajPozycje();
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        FSzablony.push_back({wazone::MaskaWiersza(*Query),
                             std::clamp(Query->FieldByName(u"PrecyzjaWKodzie"_s).GetAsInteger(), 0, 3),
                             Query->FieldByName(u"WartoscWKodzie"_s).GetAsInteger() != 0});
    }
    if (pozycja >= 0)
        UstawPozycje(pozycja);
    SzablonyAktualne = true;
    return FSzablony;
}

// Returns true when the code is right, needs no check or was corrected, and then `kod` holds the
// trimmed or corrected text. The right code is worked out on a copy and compared with the given
// one. For a wrong one `tryb` decides: 0 throws, 2 corrects silently, 3 and 4 ask the operator,
// and other values just return false.
bool TDmQORListaKodowWazonych::SprawdzSumeKontrolna(QString& kod, int tryb)
{
    kod = kod.trimmed();
    OdswiezUstawienia();
    const qsizetype dlugosc = kod.size();
    const bool cyfry = SameCyfry(kod);
    QString oczekiwany = kod;
    QString rodzaj;
    // An eight-digit code starting with 0 is not treated as EAN 8 and, as no other length fits it,
    // passes unchecked. The length is tested before the first character is read, so an empty code
    // is no problem.
    if (Ustawienia.SprawdzacEAN && dlugosc == 8 && cyfry && kod[0] != u'0') {
        UzupelnijEAN8(oczekiwany);
        rodzaj = wazone::Tekst(u"opis"_s, u"EAN 8"_s);
    } else if (Ustawienia.SprawdzacEAN && dlugosc == 13 && cyfry) {
        UzupelnijEAN13(oczekiwany);
        rodzaj = wazone::Tekst(u"opis_00001"_s, u"EAN 13"_s);
    } else if (Ustawienia.SprawdzacUPCA && (dlugosc == 12 || dlugosc == 11) && cyfry) {
        UzupelnijUPCA(oczekiwany);
        rodzaj = wazone::Tekst(u"opis_00002"_s, u"UPC A"_s);
    } else {
        // Other lengths, codes with letters and kinds switched off in the settings have no check
        // digit to compare, which counts as correct.
        return true;
    }
    if (oczekiwany == kod)
        return true;
    switch (tryb) {
    case 0:
        throw EQORWDError(2826, nullptr, kod);
    case 2:
        kod = oczekiwany;
        return true;
    case 3:
    case 4: {
        const QString tekst =
            wazone::Tekst(u"str_00002"_s, u"Wprowadzony kod "_s) + rodzaj +
            wazone::Tekst(u"str_00003"_s,
                          u" ma źle wyliczoną sumę kontrolną.\r\nCzy poprawić cyfrę kontrolną?"_s);
        const QString tytul = wazone::Tekst(u"capt"_s, u"Błąd sumy kontrolnej kodu "_s) + rodzaj;
        if (TxTools::MsgBox(tekst, tytul,
                            TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2) ==
            TxTools::idYes) {
            kod = oczekiwany;
            return true;
        }
        // After a refusal mode 4 stops the whole operation by an exception, while mode 3 returns
        // false and leaves the decision to the caller.
        if (tryb == 4)
            throw EQORPrzerwanie();
        return false;
    }
    default:
        return false;
    }
}

int TDmQORListaKodowWazonych::RozkodujKodWazony(QString& kod, Currency* wartosc, bool sprawdzZakres,
                                                bool wyjatek, bool wzorcowe, bool* wartoscWKodzie)
{
    // Settings come first, since both the length limits and the range check below read them. From
    // here `kod` and `wartosc` are changed even if the code proves wrong: the text is trimmed and
    // the value starts from zero.
    OdswiezUstawienia();
    if (wartosc != nullptr)
        *wartosc = Currency();
    kod = kod.trimmed();
    const auto& szablony = Szablony();
    const qsizetype dlugosc = kod.size();

    if (wzorcowe && dlugosc == 13 && kod.contains(u'?')) {
        for (const TSzablon& s : szablony) {
            if (s.Maska.size() != 13)
                continue;
            bool zgodny = true;
            for (int i = 0; i < 13 && zgodny; ++i) {
                const QChar m = s.Maska[i];
                const QChar z = kod[i];
                if (wazone::Cyfra(m))
                    zgodny = z == m;
                else if (m == u'S' || m == u'G')
                    zgodny = wazone::Cyfra(z);
                else
                    zgodny = z == u'?';
            }
            if (!zgodny)
                continue;
            if (wartoscWKodzie != nullptr)
                *wartoscWKodzie = s.WartoscWKodzie;
            return sprawdzZakres && !SprawdzZakresKoduWazonego(kod, wyjatek) ? KodBledny : KodWzorcowy;
        }
    }

    // Every character is visited even after a bad one, because saCyfry and sameZera are needed
    // afterwards. An empty code leaves sameZera true and is therefore wrong whatever the minimum
    // length is.
    bool poprawny = dlugosc >= Ustawienia.MinDlugosc && dlugosc <= Ustawienia.MaxDlugosc;
    bool saCyfry = true;
    bool sameZera = true;
    // Read in place: a loop over the caller's text as it may be changed would copy a long code whole.
    for (QChar z : std::as_const(kod)) {
        if (!wazone::DozwolonyZnak(z, Ustawienia.LiteryDozwolone))
            poprawny = false;
        saCyfry = saCyfry && wazone::Cyfra(z);
        sameZera = sameZera && z == u'0';
    }
    if (sameZera || (!Ustawienia.KodyOdZera && dlugosc > 0 && kod[0] == u'0'))
        poprawny = false;
    if (!poprawny) {
        if (wyjatek)
            throw EQORWDError(2404, nullptr, kod);
        return KodBledny;
    }
    // Only thirteen digits can be a weighed code; anything else that passed the checks is an
    // ordinary code. `wartoscWKodzie` is left as the caller set it.
    if (dlugosc != 13 || !saCyfry)
        return KodNieWazony;

    const TSzablon* wybrany = nullptr;
    int najlepsze = 0;
    for (const TSzablon& s : szablony) {
        if (s.Maska.size() != 13)
            continue;
        int j = 0;
        bool litera = false;
        bool rozny = false;
        for (int i = 0; i < 13; ++i) {
            const QChar m = s.Maska[i];
            if (!wazone::Cyfra(m)) {
                litera = true;
                break;
            }
            if (m != kod[i]) {
                rozny = true;
                break;
            }
            ++j;
        }
        // A mask made of digits alone has no places to decode and is passed over, as is one with a
        // different fixed digit.
        if (rozny || !litera)
            continue;
        // The comparison is strict, so of two templates with equally long fixed parts the earlier
        // in the list's order is used.
        if (j >= 1 && j > najlepsze) {
            najlepsze = j;
            wybrany = &s;
        }
    }
    if (wybrany == nullptr)
        return KodNieWazony;

    QString wzorcowy = kod;
    qint64 liczba = 0;
    for (int i = 0; i < 13; ++i) {
        const QChar m = wybrany->Maska[i];
        if (m == u'?') {
            liczba = liczba * 10 + (kod[i].unicode() - u'0');
            wzorcowy[i] = u'?';
        } else if (m == u'K') {
            wzorcowy[i] = u'?';
        }
    }
    // The number is scaled from the template's precision to the raw units of Currency: 1234 at
    // precision 3 becomes 1.234, without passing through floating point.
    if (wartosc != nullptr)
        *wartosc = Currency::FromRaw(liczba * wazone::Potega10(Currency::Miejsca - wybrany->Precyzja));
    if (wartoscWKodzie != nullptr)
        *wartoscWKodzie = wybrany->WartoscWKodzie;
    // The pattern replaces the code before the range check, so a caller that gets KodBledny for
    // the range finds the pattern in `kod` and the value already set. The template pointer is no
    // longer used here, as the check asks for Szablony() again.
    kod = wzorcowy;
    return sprawdzZakres && !SprawdzZakresKoduWazonego(kod, wyjatek) ? KodBledny : KodWazony;
}

bool TDmQORListaKodowWazonych::SprawdzZakresKoduWazonego(const QString& kod, bool wyjatek)
{
    // The range of goods numbers is enforced for two program numbers only; for the others each
    // code passes.
    const int program = PodajBazeDanych()->NumerProgramu();
    if (program != 3 && program != 5)
        return true;
    for (const TSzablon& s : Szablony()) {
        // Each template with the same two-digit prefix must accept the number, not just the one
        // that decoded the code. A code whose prefix no template has passes. Patterns can be given
        // as well, since the number is cut off before the value places.
        if (s.Maska.size() != 13 || kod.left(2) != s.Maska.left(2))
            continue;
        if (!NumerWZakresie(wazone::NumerTowaruZKodu(s.Maska, kod))) {
            if (wyjatek)
                throw EQORWDError(2404, nullptr, kod);
            return false;
        }
    }
    return true;
}

bool TDmQORListaKodowWazonych::NumerWZakresie(const QString& numer) const
{
    // Empty means that no number was found and counts as 0. The lower limit read from the settings
    // is at least 1, so such a code is out of range.
    const qint64 n = numer.isEmpty() ? 0 : numer.toLongLong();
    return n >= Ustawienia.PierwszyKodWazony && n <= Ustawienia.OstatniKodWazony;
}

QString TDmQORListaKodowWazonych::PodajNumerZKoduWazonego(const QString& kod)
{
    OdswiezUstawienia();
    if (Ustawienia.TworzycWlasneWazone != 1 && Ustawienia.TworzycWlasneWazone != 2)
        return {};
    const QString k = kod.trimmed();
    for (const TSzablon& s : Szablony()) {
        if (s.Maska.size() != 13 || k.size() != 13 || k.left(2) != s.Maska.left(2))
            continue;
        // The first template with the prefix decides; later ones are not tried even if its number
        // is out of range.
        const QString numer = wazone::NumerTowaruZKodu(s.Maska, k);
        return NumerWZakresie(numer) ? QString::number(numer.toLongLong()) : QString();
    }
    return {};
}

int TDmQORListaKodowWazonych::PodajRodzajKodu(const QString& kod, bool* uzywany)
{
    // Works on a copy, because decoding rewrites its argument. For a weighed code the search below
    // is thus made for the pattern and not for the digits of one weighing.
    QString kopia = kod;
    // The range is not checked and nothing is thrown, so a weighed code with a number outside the
    // range still counts as weighed.
    const int wynik = RozkodujKodWazony(kopia, nullptr, false, false, true, nullptr);
    if (uzywany != nullptr) {
        *uzywany = false;
        if (!kopia.trimmed().isEmpty()) {
            int towId = -1;
            QString komunikat;
            bool aktywny = false;
            *uzywany = ZnajdzTowarZKodem(kopia, towId, false, nullptr, nullptr, nullptr, nullptr, komunikat,
                                         aktywny) != 0;
        }
    }
    // Tested after the search, so `uzywany` is also answered for a code that breaks the settings,
    // for example one saved before they were changed.
    if (wynik == KodBledny)
        return RodzajInny;
    if (wynik == KodWzorcowy || wynik == KodWazony)
        return RodzajWazony;
    bool od2 = false;
    if (!CzyKodEAN(kopia, &od2))
        return RodzajInny;
    return od2 ? RodzajWlasny : RodzajEAN;
}

// Ordering by Pomin puts that goods item last instead of removing it. If goods items 7 and 12 hold
// the code and Pomin is 7, the row is that of 12; if only 7 holds it, the row is that of 7. The
// same text identifies the statement for reading ahead, so the look-up and the batches must all
// take it from here.
const QString& TDmQORListaKodowWazonych::TekstTowaruZKodem()
{
    // Main and extra codes in one statement, at most a row from each; a main code is reported before an extra
    // code. An "order by" over the union would sort both halves in temporary trees on every search.
    static const QString sql =
        u"select * from (select 1 as Rodzaj, TowId, AsId, TypTowaru, Indeks1, Nazwa, Aktywny,\r\n"
        "IleWZgrzewce as Ilosc\r\n"
        "from Towar\r\n"
        "where Kod = :Kod\r\n"
        "order by case when TowId = :Pomin then 1 else 0 end, TowId\r\n"
        "limit 1) as G\r\n"
        "union all\r\n"
        "select * from (select 2 as Rodzaj, T.TowId, T.AsId, T.TypTowaru, T.Indeks1, T.Nazwa, T.Aktywny,\r\n"
        "KD.IleWKodzie as Ilosc\r\n"
        "from Towar T, KodDod KD\r\n"
        "where KD.Kod = :Kod\r\n"
        "and   KD.TowId = T.TowId\r\n"
        "order by case when T.TowId = :Pomin then 1 else 0 end, T.TowId\r\n"
        "limit 1) as D"_s;
    return sql;
}

int TDmQORListaKodowWazonych::LimitKodu(const TQORBazaDanych& baza)
{
    // A code is a goods item's main code or an extra code: held where either column holds it.
    const int glowny = baza.PodajLimitKolumny(u"Towar"_s, u"Kod"_s);
    const int dodatkowy = baza.PodajLimitKolumny(u"KodDod"_s, u"Kod"_s);
    // A code may be as long as the wider column allows: limits of 20 and 40 give 40. If either
    // column reports no limit the result is 0, as the other column's limit alone does not show
    // that no goods item can hold the code.
    return glowny <= 0 || dodatkowy <= 0 ? 0 : std::max(glowny, dodatkowy);
}

bool TDmQORListaKodowWazonych::CzyKodPozaKolumnami(const TQORBazaDanych& baza, QStringView kod)
{
    return TQORBazaDanych::CzyPozaLimitem(kod, LimitKodu(baza));
}

void TDmQORListaKodowWazonych::CzytajZawczasu(const QVariantList& kody)
{
    const TQORBazaDanych& baza = *PodajBazeDanych();
    TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
    // The key parameter, the id column and the tables are the same as in ZnajdzTowarZKodem and
    // CzytajZawczasuWlasne. They belong to one statement and should be changed together.
    polaczenie.UstawKluczOdczytu(TekstTowaruZKodem(), u"Kod"_s, u"TowId"_s, {u"Towar"_s, u"KodDod"_s});
    // With no goods item left out, the row of each half is any of those of the code: the lowest id here.
    static const TMSqlOdczytZawczasu odczyt{
        TekstTowaruZKodem(),
        u"Kod"_s,
        // As the query binds an integer parameter.
        {{u"Pomin"_s, qlonglong(-1)}},
        u"select Rodzaj, TowId, AsId, TypTowaru, Indeks1, Nazwa, Aktywny, Ilosc, Wartosc from (\r\n"
        "select 1 as Rodzaj, TowId, AsId, TypTowaru, Indeks1, Nazwa, Aktywny, IleWZgrzewce as Ilosc,\r\n"
        "Kod as Wartosc, row_number() over (partition by Kod order by TowId) as Nr\r\n"
        "from Towar\r\n"
        "where Kod in (:Lista)\r\n"
        "union all\r\n"
        "select 2 as Rodzaj, T.TowId, T.AsId, T.TypTowaru, T.Indeks1, T.Nazwa, T.Aktywny, KD.IleWKodzie as "
        "Ilosc,\r\n"
        "KD.Kod as Wartosc, row_number() over (partition by KD.Kod order by T.TowId) as Nr\r\n"
        "from Towar T, KodDod KD\r\n"
        "where KD.Kod in (:Lista)\r\n"
        "and   KD.TowId = T.TowId) as W\r\n"
        "where Nr = 1"_s};
    // A code no goods item can hold is not sent: its record's look-up answers it without the engine.
    QVariantList mozliwe;
    // Only strings are measured against the columns; values of other types are sent on as they
    // are.
    mozliwe.reserve(kody.size());
    for (const QVariant& kod : kody)
        if (kod.typeId() != QMetaType::QString || !CzyKodPozaKolumnami(baza, kod.toString()))
            mozliwe.append(kod);
    odczyt.Przeczytaj(polaczenie, mozliwe);
}

namespace DmQORListaKodowWazonych_detail
{

// ZnajdzTowarZKodem's look-up `sql` by the pair of a code and the goods item left out, for the main codes or
// the extra codes (`dodatkowe`) of the goods items of the list: of each half the lowest id among the other
// goods items of the code, else the goods item itself. Each pair's other goods items are found by probes of
// the code's indexes, which leave the goods item out before any row of it is read, and the list's goods rows
// are read once for the pairs that none holds but the goods item itself, all worked out once (materialized);
// the statement begins with "select" all the same (the connection takes one beginning otherwise for a write).
TMSqlOdczytZawczasu KodyWlasne(const QString& sql, bool dodatkowe)
{
    // The pairs, each with what the goods item's own extra code of the code gives: its quantity, and
    // whether it has one.
    const QString pary =
        dodatkowe
            ? u"select TowId, Kod, min(IleWKodzie) as Wlasna, 1 as WlasnyKod from KodDod\r\n"
              "where TowId in (:Lista) group by TowId, Kod"_s
            : u"select P.TowId, P.Kod,\r\n"
              "(select min(KD.IleWKodzie) from KodDod KD where KD.TowId = P.TowId and KD.Kod = P.Kod) as "
              "Wlasna,\r\n"
              "(select count(*) from KodDod KD where KD.TowId = P.TowId and KD.Kod = P.Kod) as WlasnyKod\r\n"
              "from Towar P where P.TowId in (:Lista)"_s;
    // The parts of the union are matched by position, so this order of columns must stay the same
    // as in `innego` and in the outer select.
    const QString kolumny = u"T.TowId, T.AsId, T.TypTowaru, T.Indeks1, T.Nazwa, T.Aktywny"_s;
    // The columns of another goods item found (`id`), each by a probe of its key: a join of the materialized
    // pairs with the goods table has no estimate of how few pairs another goods item holds, so the planner
    // would read the whole table at every batch for what is mostly no row at all.
    const auto innego = [](const QString& id, const QString& ilosc) {
        // `id` names a column of X, WTowarze or WKodach, which holds the goods item found. The
        // final X.TowId is the goods item of the pair, so the row describes one goods item and is
        // filed under another.
        QString k = u"X."_s + id + u" as TowId"_s;
        for (const QString& kolumna : {u"AsId"_s, u"TypTowaru"_s, u"Indeks1"_s, u"Nazwa"_s, u"Aktywny"_s})
            k += u",\r\n(select "_s + kolumna + u" from Towar where TowId = X."_s + id + u") as "_s + kolumna;
        return k + u",\r\n"_s + ilosc + u" as Ilosc, X.Kod, X.TowId"_s;
    };
    // Four parts are joined: for main codes and then for extra codes, the other goods item found,
    // else the goods item itself. Say goods item 7 has main code A, and goods item 12 has A as an
    // extra code. The pair of 7 and A gets WTowarze null and WKodach 12, so the second part
    // returns 7 as kind 1 and the third returns 12 as kind 2. The second part compares T.Kod
    // because a pair may come from an extra code, and the fourth tests WlasnyKod because it may
    // come from a main one.
    return {
        sql,
        u"Pomin"_s,
        {},
        u"select Rodzaj, TowId, AsId, TypTowaru, Indeks1, Nazwa, Aktywny, Ilosc, Kod, Wartosc from (\r\n"
        "with X as materialized (select P.TowId, P.Kod, P.Wlasna, P.WlasnyKod,\r\n"
        "(select min(T.TowId) from Towar T where T.Kod = P.Kod and T.TowId <> P.TowId) as WTowarze,\r\n"
        "(select min(KD.TowId) from KodDod KD, Towar T where T.TowId = KD.TowId and KD.Kod = P.Kod\r\n"
        " and KD.TowId <> P.TowId) as WKodach\r\n"
        "from ("_s +
            pary +
            u") as P),\r\n"
            "L as materialized (select TowId, Kod, AsId, TypTowaru, Indeks1, Nazwa, Aktywny, IleWZgrzewce\r\n"
            "from Towar where TowId in (:Lista))\r\n"
            "select 1 as Rodzaj, "_s +
            innego(u"WTowarze"_s, u"(select IleWZgrzewce from Towar where TowId = X.WTowarze)"_s) +
            u" as Wartosc\r\n"
            "from X where X.WTowarze is not null\r\n"
            "union all\r\n"
            "select 1 as Rodzaj, "_s +
            kolumny +
            u", T.IleWZgrzewce, X.Kod, X.TowId\r\n"
            "from X, L T where X.WTowarze is null and T.TowId = X.TowId and T.Kod = X.Kod\r\n"
            "union all\r\n"
            "select 2 as Rodzaj, "_s +
            innego(
                u"WKodach"_s,
                u"(select min(KD.IleWKodzie) from KodDod KD where KD.TowId = X.WKodach and KD.Kod = X.Kod)"_s) +
            u"\r\n"
            "from X where X.WKodach is not null\r\n"
            "union all\r\n"
            "select 2 as Rodzaj, "_s +
            kolumny +
            u", X.Wlasna, X.Kod, X.TowId\r\n"
            "from X, L T where X.WKodach is null and X.WlasnyKod > 0 and T.TowId = X.TowId) as W\r\n"
            "order by Wartosc, Kod, Rodzaj"_s};
}

} // namespace DmQORListaKodowWazonych_detail

void TDmQORListaKodowWazonych::CzytajZawczasuWlasne(const QVariantList& idy, bool kodyDodatkowe,
                                                    bool naZadanie)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // With `naZadanie` the ids are only put aside, main and extra codes in separate slots, and
    // nothing is read yet. The stored call later comes back to this method for the actual reading
    // and then sends the reads off itself, as no caller is there to do it.
    if (naZadanie) {
        FWlasneNaZadanie.Odloz(kodyDodatkowe ? 1 : 0, idy,
                               [this, kodyDodatkowe](const QVariantList& odlozone) {
                                   CzytajZawczasuWlasne(odlozone, kodyDodatkowe);
                                   PodajBazeDanych()->GetPolaczenie().WyslijOdczyty();
                               });
        return;
    }
    polaczenie.UstawKluczOdczytu(TekstTowaruZKodem(), u"Kod"_s, u"TowId"_s, {u"Towar"_s, u"KodDod"_s});
    static const TMSqlOdczytZawczasu glowne =
        DmQORListaKodowWazonych_detail::KodyWlasne(TekstTowaruZKodem(), false);
    static const TMSqlOdczytZawczasu dodatkowe =
        DmQORListaKodowWazonych_detail::KodyWlasne(TekstTowaruZKodem(), true);
    // As the query binds an integer parameter.
    QVariantList pominiete;
    // The ids are brought to one type, the one ZnajdzTowarZKodem binds for Pomin, so that a
    // batch's answers are found by the later look-up.
    for (const QVariant& id : idy)
        pominiete.append(qlonglong(id.toLongLong()));
    (kodyDodatkowe ? dodatkowe : glowne)
        .PrzeczytajPary(polaczenie, pominiete, u"Kod"_s, QMetaType::fromType<QString>());
}

// Returns 0 when no goods item has the code, 1 for a main code and 2 for an extra code. On 0
// `towId`, `aktywny` and the optional results are left untouched, except `ilosc`, which is already
// 1, and `komunikat`, which is always set. A goods item given in `pominTowId` is still returned
// when nobody else has the code, so a caller must compare `towId`.
int TDmQORListaKodowWazonych::ZnajdzTowarZKodem(const QString& kod, int& towId, bool opcjeEDI,
                                                Currency* ilosc, bool* maIndeks, int* typTowaru, int* asId,
                                                QString& komunikat, bool& aktywny, int pominTowId)
{
    // A code of any length a file gives takes a line of the message (TxTools::Cytat).
    komunikat = wazone::Tekst(u"AOpis"_s, u"Kod "_s) + TxTools::Cytat(kod, {}, {});
    if (ilosc != nullptr)
        *ilosc = Currency::FromInt(1);
    // Without Wykazy there is no configuration to ask, and the defaults given at the calls below
    // apply.
    auto parametr = [this](int numer, int domyslna) {
        const TMCfgParam* p = Wykazy != nullptr ? Wykazy->PodajParametr(numer, false) : nullptr;
        return p != nullptr ? p->GetAsInteger() : domyslna;
    };
    // A code longer than both columns can hold belongs to no goods item, so the answer is given
    // without a query.
    if (CzyKodPozaKolumnami(*PodajBazeDanych(), kod)) {
        komunikat += wazone::Tekst(u"AOpis_00007"_s, u" nie jest wykorzystywany przez żaden towar"_s);
        return 0;
    }
    // Batches put aside by CzytajZawczasuWlasne get their turn before the look-up for a goods item
    // being left out; placed after the query, they could no longer help it.
    if (pominTowId >= 0)
        FWlasneNaZadanie.Przed(pominTowId);
    const QString& sql = TekstTowaruZKodem();
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // A run's buffer keeps the answer until a write names this code or a goods item found.
    polaczenie.UstawKluczOdczytu(sql, u"Kod"_s, u"TowId"_s, {u"Towar"_s, u"KodDod"_s});
    // At most a row of each kind: read off the cursor, the row of the lowest kind kept, with no data set
    // filled and emptied for every code a run checks. The integer binds as a query's parameter binds it.
    enum { Rodzaj, TowId, AsId, TypTowaru, Indeks1, Nazwa, Aktywny, Ilosc, Kolumn };
    QVariantList wiersz, wybrany;
    {
        // Named, the list's values live as long as the cursor, which may read them until its last row.
        const TMSqlListaParametrow lista{{u"Kod"_s, kod}, {u"Pomin"_s, qlonglong(pominTowId)}};
        const TMSqlListaWgKolejnosci wartosci(lista);
        const std::unique_ptr<TMSqlKursor> kursor = polaczenie.Otworz(sql, wartosci);
        const std::array<int, Kolumn>& kolumny = KolumnyTowaruZKodem(*kursor);
        qint64 najmniejszy = 0;
        while (kursor->Nastepny(wiersz)) {
            // The rows are compared by kind instead of trusting the order of the union, so a main
            // code wins whichever row comes first.
            const qint64 rodzaj = TMField::NaCalkowita(Komorka(wiersz, kolumny[Rodzaj]));
            if (wybrany.isEmpty() || rodzaj < najmniejszy) {
                najmniejszy = rodzaj;
                wybrany = wiersz;
            }
        }
    }
    if (wybrany.isEmpty()) {
        komunikat += wazone::Tekst(u"AOpis_00007"_s, u" nie jest wykorzystywany przez żaden towar"_s);
        return 0;
    }
    // The cursor is gone by now, and the column positions found while it was open are read from
    // the member. `wybrany` must stay alive and unchanged, as `pole` returns references into it.
    const std::array<int, Kolumn>& kolumny = FKolumnyKodu;
    const auto pole = [&](int k) -> const QVariant& { return Komorka(wybrany, kolumny[k]); };
    const bool glowny = TMField::NaCalkowita(pole(Rodzaj)) == 1;
    towId = TMField::NaInt(pole(TowId));
    // A goods item outside any assortment has a null here, which callers see as -1.
    if (asId != nullptr)
        *asId = TMField::CzyNull(pole(AsId)) ? -1 : TMField::NaInt(pole(AsId));
    if (typTowaru != nullptr)
        *typTowaru = TMField::NaInt(pole(TypTowaru));
    if (maIndeks != nullptr)
        *maIndeks = !TMField::NaTekst(pole(Indeks1)).trimmed().isEmpty();
    aktywny = TMField::NaInt(pole(Aktywny)) != 0;
    komunikat += glowny ? wazone::Tekst(u"AOpis_00001"_s, u" jest kodem głównym"_s)
                        : wazone::Tekst(u"AOpis_00004"_s, u" jest kodem dodatkowym"_s);
    if (!aktywny)
        komunikat += glowny ? wazone::Tekst(u"AOpis_00002"_s, u" usuniętego"_s)
                            : wazone::Tekst(u"AOpis_00005"_s, u" usuniętego"_s);
    komunikat += (glowny ? wazone::Tekst(u"AOpis_00003"_s, u" towaru ["_s)
                         : wazone::Tekst(u"AOpis_00006"_s, u" towaru ["_s)) +
                 QString::number(towId) + u"]: "_s + TMField::NaTekst(pole(Nazwa)).trimmed();
    if (glowny) {
        // For a main code the pack quantity is used only with the EDI options and parameter 656
        // set to 1. A quantity below ten raw units, which includes an empty one, is taken as not
        // filled in and becomes 1.
        if (opcjeEDI && ilosc != nullptr && parametr(656, 0) == 1) {
            *ilosc = PobierzIloscZWartosci(pole(Ilosc), false);
            if (*ilosc < Currency::FromRaw(10))
                *ilosc = Currency::FromInt(1);
        }
        return 1;
    }
    // An extra code's quantity is used whenever the EDI options are off, and otherwise if
    // parameter 657 is 1, its default. Unlike a main code, too small a quantity is raised to ten
    // raw units and not replaced by 1.
    if (ilosc != nullptr && (!opcjeEDI || parametr(657, 1) == 1)) {
        *ilosc = PobierzIloscZWartosci(pole(Ilosc), false);
        if (*ilosc < Currency::FromRaw(10))
            *ilosc = Currency::FromRaw(10);
    }
    return 2;
}

const QVariant& TDmQORListaKodowWazonych::Komorka(const QVariantList& wiersz, int kolumna)
{
    // A column that was not found has the position -1 and gives this shared empty value, so
    // callers can read it like a null. Otherwise the reference points into the row and lasts as
    // long as the row does.
    static const QVariant brak;
    return kolumna >= 0 && kolumna < wiersz.size() ? wiersz.at(kolumna) : brak;
}

const std::array<int, 8>& TDmQORListaKodowWazonych::KolumnyTowaruZKodem(const TMSqlKursor& kursor)
{
    // Found by name once for the list of names every run of the statement hands out (kept here, so that
    // its address names no other list), and for every answer of an engine that hands out none.
    static const std::array<QString, 8> nazwy{u"Rodzaj"_s,  u"TowId"_s, u"AsId"_s,    u"TypTowaru"_s,
                                              u"Indeks1"_s, u"Nazwa"_s, u"Aktywny"_s, u"Ilosc"_s};
    const QStringList* spis = kursor.GetNazwyKolumn();
    // Comparing the addresses of the two lists' data replaces eight name searches for each code.
    // It relies on FNazwyKodu sharing the data of the list handed out.
    if (spis != nullptr && !FNazwyKodu.isEmpty() && spis->constData() == FNazwyKodu.constData() &&
        spis->size() == FNazwyKodu.size())
        return FKolumnyKodu;
    // Positions are reset before the search, so a column missing from this answer stays at -1 and
    // does not keep the position from an earlier one.
    FNazwyKodu.clear();
    FKolumnyKodu.fill(-1);
    const int kolumn = kursor.GetLiczbaKolumn();
    // A server gives the names in lower case.
    for (int k = 0; k < kolumn; ++k) {
        const QString nazwa = kursor.GetNazwaKolumny(k);
        for (size_t n = 0; n < nazwy.size(); ++n)
            if (FKolumnyKodu[n] < 0 && nazwa.compare(nazwy[n], Qt::CaseInsensitive) == 0)
                FKolumnyKodu[n] = k;
    }
    // The names are remembered only if their count agrees with the cursor's. Otherwise FNazwyKodu
    // stays empty, and the next answer is searched by name again.
    if (spis != nullptr && spis->size() == kolumn)
        FNazwyKodu = *spis;
    return FKolumnyKodu;
}

// Classifies a code for a label and rewrites it in the form to be printed: 5 is a weighed pattern,
// 1 has eight digits, 2 thirteen, 3 eleven or twelve, and 0 is anything else. `kod` is trimmed in
// each case.
int TDmQORListaKodowWazonych::PodajRodzajKoduEtykiety(QString& kod, bool bezPrefiksu)
{
    kod = kod.trimmed();
    const qsizetype pytajnik = kod.indexOf(u'?');
    // A pattern needs thirteen characters starting with 2 and at least three before the first
    // question mark, so something is left once the two-digit prefix is removed.
    if (pytajnik >= 3 && kod.size() == 13 && kod[0] == u'2') {
        bool ksztalt = true;
        for (QChar z : kod)
            ksztalt = ksztalt && (wazone::Cyfra(z) || z == u'?');
        if (ksztalt) {
            kod.truncate(pytajnik);
            if (bezPrefiksu) {
                kod.remove(0, 2);
                qsizetype zera = 0;
                while (zera < kod.size() && kod[zera] == u'0')
                    ++zera;
                if (zera < kod.size())
                    kod.remove(0, zera);
            }
            return 5;
        }
    }
    if (!SameCyfry(kod))
        return 0;
    switch (kod.size()) {
    case 8:
        return 1;
    case 11:
        // Eleven digits are brought to twelve by a leading zero, so callers get the same length
        // for each code of kind 3.
        kod.prepend(u'0');
        return 3;
    case 12:
        return 3;
    case 13:
        return 2;
    default:
        return 0;
    }
}

// This function and the two after it differ only in the configuration group they read. False means
// that Konfig is empty and the defaults were given; a missing group gives the same defaults with
// true.
bool PodajNumeracjeKodowShoper(TDmQORWDWykazy* wykazy, TNumeracjaKodow& numeracja)
{
    return wazone::NumeracjaIntegracji(wykazy, u"ShoperSynchronizacja"_s, numeracja);
}

bool PodajNumeracjeKodowBaseLinker(TDmQORWDWykazy* wykazy, TNumeracjaKodow& numeracja)
{
    return wazone::NumeracjaIntegracji(wykazy, u"BaseLinkerSynchronizacja"_s, numeracja);
}

bool PodajNumeracjeKodowPantrix(TDmQORWDWykazy* wykazy, TNumeracjaKodow& numeracja)
{
    return wazone::NumeracjaIntegracji(wykazy, u"PantrixSynchronizacja"_s, numeracja);
}

bool CzyKonfiguracjaShoperKompletna(TDmQORWDWykazy* wykazy)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select\r\n"
             " (select ParWartosc from Konfig where ParGrupa = 'ShoperKonfiguracja' and ParNazwa = 'Login' "
             "limit 1) as LoginShoper,\r\n"
             " (select ParWartosc from Konfig where ParGrupa = 'ShoperKonfiguracja' and ParNazwa = 'Haslo' "
             "limit 1) as Haslo,\r\n"
             " (select ParWartosc from Konfig where ParGrupa = 'ShoperKonfiguracja' and ParNazwa = "
             "'AdresWWWSklepu' limit 1) as AdresWWWSklepu\r\n"
             "from Konfig limit 1"_s);
    q.Open();
    // One row comes back whenever Konfig has any row, with nulls for settings that do not exist,
    // so this covers an empty table only.
    if (q.IsEmpty())
        return false;
    // A null reads as an empty text, so a missing setting counts the same as a blank one. The
    // values are only tested for being filled in; nothing here connects to the shop.
    for (const QString& pole : {u"LoginShoper"_s, u"Haslo"_s, u"AdresWWWSklepu"_s})
        if (q.FieldByName(pole).GetAsString().trimmed().isEmpty())
            return false;
    return true;
}
