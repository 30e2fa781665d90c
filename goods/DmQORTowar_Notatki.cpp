// Attributes of a goods item kept as numbered rows of Notatki: read one row on first use, written back
// only for the groups read or set, so loading and saving goods for lists and imports stays cheap.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "goods/QORTowStareCeny.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringBuilder>
#include <QStringList>
#include <QStringTokenizer>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace DmQORTowar_Notatki_detail
{

// These are the Kolejnosc values stored in Notatki, so changing a number cuts the goods off from
// rows already saved. wKosztTransportu is also the first of three neighbouring rows, 24 to 26, and
// the cost code counts from it.
enum TWiersz : int {
    wUwagiDoDostaw = 1, wZdjecie = 3, wKCStatus = 10, wKCCenySp = 11, wKosztTransportu = 24,
    wSerwisGastro = 28, wDaneProdukcji = 33, wDanieNaWage = 130, wStalaCenaZestawu = 131, wKolejnoscWydruku = 134,
    wNazwaSklepInter = 135, wWiersz136 = 136, wWyprzedazDo = 137, wAktywnyWSklepieInt = 138, wPodlegaOO = 139,
    wPodlegaMPP = 140, wPytacODrukarki = 141, wWeryfikacja = 143, wKodGlownyJakoEAN = 145,
};

// The whole text has to be a number that fits an int. Empty text, "12a" or a number too large
// gives domyslna.
int Liczba(QStringView tekst, int domyslna = 0)
{
    bool ok = false;
    const int n = tekst.toInt(&ok);
    return ok ? n : domyslna;
}

bool Flaga(const QString& tekst)
{
    // Any number other than 0 counts as set, "2" or "-1" as well as "1". Text that is no number
    // counts as not set.
    return Liczba(tekst.trimmed()) != 0;
}

bool FlagaJakZapisana(const QString& tekst)
{
    return Liczba(tekst) != 0;
}

int LiczbaJakZapisana(const QString& tekst)
{
    return Liczba(tekst);
}

QString Przyciety(const QString& tekst)
{
    return tekst.trimmed();
}

// Trimmed, cut to one row and trimmed again, so blanks at the cut go too.
QString TekstWiersza(const QString& tekst)
{
    return tekst.trimmed().left(255).trimmed();
}

TDateTime Data(const QString& tekst)
{
    // Text that is no whole number goes on as "-1", so TryFromString is given digits with at most
    // a sign. If it finds no date, the result is an empty TDateTime.
    const int n = Liczba(tekst.trimmed(), -1);
    const auto data = TdtTools::TryFromString(QString::number(n));
    return data ? TdtTools::Date(*data) : TDateTime();
}

// Sorts the row into three states: 1 for the bare text "1", 2 for a stamp of exactly fourteen
// digits, and 0 for everything else, including an empty row.
int StanWeryfikacji(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // The length test keeps out other spellings of one, such as "01".
    if (t.size() == 1 && Liczba(t) == 1)
        return 1;
    if (t.size() == 14 && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 2;
    return 0;
}

bool StalaCena(const QString& tekst)
{
    bool jakoProdukt = false;
    bool stalaCena = false;
    RozbierzStalaCeneZestawu(tekst, jakoProdukt, stalaCena);
    return jakoProdukt && stalaCena;
}

std::optional<QVariant> Jedynka(bool flaga)
{
    // A flag that is off gives no value instead of "0". Reading agrees with this, because Atrybut
    // turns a missing row into false.
    return flaga ? std::optional<QVariant>(u"1"_s) : std::nullopt;
}

// The groups of rows that are read and written as one text.
bool WierszNotatek(int kolejnosc)
{
    // Four single rows and the 96 rows from 34 to 129 make up the 100 of CzesciNotatek. The same
    // set is written out as SQL in WierszeNotatek and as a sequence in PodajWierszCzesciNotatek;
    // all three must change together.
    return kolejnosc == 0 || kolejnosc == 22 || kolejnosc == 31 || kolejnosc == 32 ||
           (kolejnosc >= 34 && kolejnosc <= 129);
}

bool WierszGastro(int kolejnosc)
{
    return kolejnosc >= 12 && kolejnosc <= 21;
}

bool WierszKosztow(int kolejnosc)
{
    return kolejnosc >= 24 && kolejnosc <= 26;
}

} // namespace DmQORTowar_Notatki_detail

namespace n = DmQORTowar_Notatki_detail;

const QString& TDmQORTowar::TekstNotatek()
{
    // The columns are read by position in WierszeNotatek(), so their order is fixed. The sorting
    // is needed too: ZlaczoneWiersze joins the rows as they come and WierszeBezZmian walks them in
    // step with a sorted list.
    static const QString sql =
        u"select Kolejnosc, Tekst, KoniecLinii from Notatki\r\nwhere TowId = :TowId\r\norder by Kolejnosc"_s;
    return sql;
}

// Gives all note rows of the goods, read at most once while they stay valid. The cheaper sources
// come first: rows already held, then the knowledge that there are none, then rows held by
// FObecnosc, and last a query. The reference points into the shared holder, so do not keep it over
// a call that may drop or replace the rows.
const std::vector<TDmQORTowar::TWierszNotatki>& TDmQORTowar::WierszeNotatek()
{
    // A save under way checked them when it began; its own writes since are in them.
    if (!FNotatkiWZapisie && NotatkiNieaktualne())
        ZapomnijWierszeNotatek();
    // The holder is created before it is filled because a copy made by WczytajJakTowar may share
    // it; rows read through one are then there for both.
    if (!FWierszeNotatek)
        FWierszeNotatek = std::make_shared<TWierszeNotatek>();
    // An empty vector means "read, and there are none". It differs from an empty optional, which
    // would send the code on to the query.
    if (!*FWierszeNotatek && BezWierszy(TQORObecnoscSzczegolowTowarow::Notatki))
        *FWierszeNotatek = std::vector<TWierszNotatki>();
    if (!*FWierszeNotatek && FObecnosc != nullptr && !CzyNowy())
        if (const std::vector<TWierszNotatki>* wiersze = FObecnosc->PodajNotatki(PodajId()))
            *FWierszeNotatek = *wiersze;
    if (!*FWierszeNotatek) {
        // Read straight off the cursor: an import reads the notes of every stored goods item it compares.
        const TMSqlParametryWgKolejnosci id{{u"TowId"_s, PodajId()}};
        const auto kursor = PodajBazeDanych()->GetPolaczenie().Otworz(TekstNotatek(), id);
        std::vector<TWierszNotatki> wiersze;
        QVariantList w;
        // The cells are read in place: a copy of each would only be converted and dropped.
        static const QVariant brak;
        // A row with fewer cells than expected gives a null value instead of reading past its end.
        // constData is used so that the list is not detached and copied.
        const auto komorka = [&w](qsizetype i) -> const QVariant& {
            return i < w.size() ? w.constData()[i] : brak;
        };
        while (kursor->Nastepny(w)) {
            const QVariant& tekst = komorka(1);
            // A null text stays apart from an empty one. Readers treat both as empty, but
            // WierszeBezZmian takes a null as a difference.
            wiersze.push_back({int(komorka(0).toLongLong()),
                               tekst.isNull() ? std::nullopt : std::optional<QString>(tekst.toString()),
                               int(komorka(2).toLongLong())});
        }
        *FWierszeNotatek = std::move(wiersze);
    }
    return **FWierszeNotatek;
}

// No value means there is no such row, while a row with a null text gives an empty string. Atrybut
// relies on this: only a missing row skips the conversion.
std::optional<QString> TDmQORTowar::CzytajWierszNotatek(int kolejnosc)
{
    for (const TWierszNotatki& w : WierszeNotatek())
        if (w.Kolejnosc == kolejnosc)
            return w.Tekst.value_or(QString());
    return std::nullopt;
}

// Joins the texts with nothing between them, so a long text cut into chunks comes back whole.
// KoniecLinii is not looked at.
QString TDmQORTowar::ZlaczoneWiersze(const std::function<bool(int)>& wGrupie)
{
    QString tekst;
    for (const TWierszNotatki& w : WierszeNotatek())
        if (wGrupie(w.Kolejnosc))
            tekst += w.Tekst.value_or(QString());
    return tekst;
}

// Tells whether the stored rows of a group are already just what would be written, so that the
// save can skip them. It never queries: with no rows held, or stale ones, the answer is false and
// the group is written. The list in wiersze must be in rising order of Kolejnosc, as the held rows
// are.
bool TDmQORTowar::WierszeBezZmian(const std::function<bool(int)>& wGrupie,
                                  const std::vector<std::pair<int, QString>>& wiersze) const
{
    if (!FWierszeNotatek || !*FWierszeNotatek || (!FNotatkiWZapisie && NotatkiNieaktualne()))
        return false;
    auto nowy = wiersze.begin();
    for (const TWierszNotatki& w : **FWierszeNotatek) {
        if (!wGrupie(w.Kolejnosc))
            continue;
        // A null text or a KoniecLinii other than 0 counts as a difference even when the text
        // would read the same, because the save would write the row otherwise.
        if (nowy == wiersze.end() || w.Kolejnosc != nowy->first || !w.Tekst || *w.Tekst != nowy->second ||
            w.KoniecLinii != 0)
            return false;
        ++nowy;
    }
    // Catches rows still to be added: with only row 24 held and rows 24 and 25 wanted, the loop
    // finds no difference but row 25 is left over.
    return nowy == wiersze.end();
}

// Reads an attribute from its row on first use and afterwards returns the held value. New goods
// have no rows, so their value is kept and only marked as read. The mark matters beyond reading,
// since ZapiszAtrybutyNotatek skips attributes without it.
template <class T, class F> T& TDmQORTowar::Atrybut(TAtrybut<T>& a, int kolejnosc, F zTekstu)
{
    if (a.Wczytany)
        return a.Wartosc;
    if (!CzyNowy()) {
        const std::optional<QString> tekst = CzytajWierszNotatek(kolejnosc);
        a.Wartosc = tekst ? zTekstu(*tekst) : T{};
    }
    // Marked only after the conversion, so if the read throws, the next call tries again.
    a.Wczytany = true;
    return a.Wartosc;
}

// Loads the old prices on first use and keeps the changes made through the reference until they
// are released. For new goods the record is created without reading. A reference taken from here
// must not be used after ZwolnijStareCeny or ResetujAtrybutyNotatek.
TQORTowStareCeny& TDmQORTowar::PodajStareCeny()
{
    if (!FStareCeny) {
        FStareCeny = std::make_unique<TQORTowStareCeny>();
        if (!CzyNowy())
            FStareCeny->Wczytaj(Wykazy, PodajId());
    }
    return *FStareCeny;
}

TQORTowStaraCenaZak& TDmQORTowar::PodajStaraCeneZak()
{
    if (!FStaraCenaZak) {
        FStaraCenaZak = std::make_unique<TQORTowStaraCenaZak>();
        if (!CzyNowy())
            FStaraCenaZak->Wczytaj(Wykazy, PodajId());
    }
    return *FStaraCenaZak;
}

void TDmQORTowar::ZwolnijStareCeny()
{
    FStareCeny.reset();
}

void TDmQORTowar::ZwolnijStaraCeneZak()
{
    FStaraCenaZak.reset();
}

bool TDmQORTowar::NotatkiNieaktualne() const
{
    // The name as the connection keeps it: found without a lowered copy.
    static const QStringList tabela{u"notatki"_s};
    // Rows with Transakcja 0 carry no mark to compare with, so they are never reported as stale
    // here. Otherwise the connection is asked whether anything was written to the table since the
    // mark.
    return FZnakNotatek.Transakcja != 0 &&
           !PodajBazeDanych()->GetPolaczenie().BezZapisowOd({FZnakNotatek.Transakcja, FZnakNotatek.Zapis}, tabela, -1);
}

void TDmQORTowar::ZacznijZapisNotatek(bool nowy)
{
    // This has to come before FNotatkiWZapisie is set, because that flag switches the staleness
    // check off for the rest of the save.
    if (NotatkiNieaktualne())
        ZapomnijWierszeNotatek();
    FNotatkiWZapisie = true;
    // FNotatkiPoZapisie is the picture of the rows as the save will leave them. No value means the
    // picture is unknown, and then ZachowajZapisaneNotatki keeps nothing; an empty vector means
    // known to have no rows.
    FNotatkiPoZapisie.reset();
    // A goods item just inserted has no rows yet. Rows merely read may have been changed by another write since
    // (the record cannot tell): only those an earlier save kept, still standing, are built on.
    if (nowy)
        FNotatkiPoZapisie.emplace();
    else if (FWierszeNotatek && *FWierszeNotatek && FZnakNotatek.Transakcja != 0)
        FNotatkiPoZapisie = **FWierszeNotatek;
}

// Ends what ZacznijZapisNotatek began. The rows as saved are kept for the next read only if they
// were followed from the start and the connection has a transaction to mark them with.
void TDmQORTowar::ZachowajZapisaneNotatki()
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow();
    if (FNotatkiWZapisie && FNotatkiPoZapisie && znak.Transakcja != 0) {
        // Any write to the table from here on, by whoever, lets them go.
        ObserwujTabele(polaczenie);
        // A holder of its own: a copy sharing the rows as read keeps them.
        FWierszeNotatek = std::make_shared<TWierszeNotatek>(std::move(FNotatkiPoZapisie));
        // The write number is taken again after ObserwujTabele, so the mark counts from the moment
        // the table is being watched.
        FZnakNotatek = {znak.Transakcja, polaczenie.PodajZnakZapisow().Zapis};
    } else {
        // Without a full picture the rows are dropped, and the next use reads them again.
        ZapomnijWierszeNotatek();
    }
    FNotatkiWZapisie = false;
    FNotatkiPoZapisie.reset();
}

void TDmQORTowar::ResetujAtrybutyNotatek(bool nowy)
{
    ZwolnijStareCeny();
    ZwolnijStaraCeneZak();
    ZapomnijWierszeNotatek();
    FNotatkiWZapisie = false;
    FNotatkiPoZapisie.reset();
    TAtrybutyNotatek& a = FNotatki;
    a = TAtrybutyNotatek();
    // Set apart from the other defaults because 0 is a real value for this row: for new goods,
    // marked as read below, the save writes "0", while a negative value would write none.
    a.Wiersz136.Wartosc = 0;
    if (!nowy)
        return;
    // A new goods item holds its defaults as read: the save writes what they call for.
    for (auto* f : {&a.DanieNaWage, &a.PodlegaOO, &a.PodlegaMPP, &a.PytacODrukarki, &a.KodGlownyJakoEAN,
                    &a.AktywnyWSklepieInt})
        f->Wczytany = true;
    for (auto* l : {&a.SerwisGastro, &a.KolejnoscWydruku, &a.Weryfikacja, &a.Wiersz136})
        l->Wczytany = true;
    for (auto* t : {&a.UwagiDoDostaw, &a.Zdjecie, &a.NazwaSklepInter, &a.Notatki, &a.AtrybutyGastro})
        t->Wczytany = true;
    a.Koszty.Wczytany = true;
    a.DaneProdukcji.Wczytany = true;
}

// --- costs ---

void TDmQORTowar::WczytajKoszty()
{
    // All three costs are read together, since they are also saved as one group.
    auto& koszty = FNotatki.Koszty;
    if (koszty.Wczytany)
        return;
    if (!CzyNowy()) {
        std::array<Currency, 3> wartosci{};
        for (const TWierszNotatki& w : WierszeNotatek()) {
            const QString tekst = w.Tekst.value_or(QString());
            // The group test has to come first, as it keeps the index within 0 to 2: row 25 gives
            // 25 - 24 = 1. An empty text leaves the cost at zero.
            if (n::WierszKosztow(w.Kolejnosc) && !tekst.isEmpty())
                wartosci[w.Kolejnosc - n::wKosztTransportu] = Currency::FromDouble(TxfTools::FromDBField(tekst)).Round(4);
        }
        // Assigned after the loop, so a failed read leaves the costs unread instead of half
        // filled.
        koszty.Wartosc = wartosci;
    }
    koszty.Wczytany = true;
}

Currency TDmQORTowar::PodajKosztTransportu()
{
    WczytajKoszty();
    return FNotatki.Koszty.Wartosc[0];
}

void TDmQORTowar::UstawKosztTransportu(Currency v)
{
    // The other two costs have to be loaded before one is changed. The save replaces rows 24 to 26
    // together, and it only does so once the group is marked as read.
    WczytajKoszty();
    FNotatki.Koszty.Wartosc[0] = v;
}

Currency TDmQORTowar::PodajKosztPrzechowywania()
{
    WczytajKoszty();
    return FNotatki.Koszty.Wartosc[1];
}

void TDmQORTowar::UstawKosztPrzechowywania(Currency v)
{
    WczytajKoszty();
    FNotatki.Koszty.Wartosc[1] = v;
}

Currency TDmQORTowar::PodajKosztyInne()
{
    WczytajKoszty();
    return FNotatki.Koszty.Wartosc[2];
}

void TDmQORTowar::UstawKosztyInne(Currency v)
{
    WczytajKoszty();
    FNotatki.Koszty.Wartosc[2] = v;
}

Currency TDmQORTowar::PodajKosztyDodatkowe()
{
    return PodajKosztTransportu() + PodajKosztPrzechowywania() + PodajKosztyInne();
}

// --- flags, numbers, texts ---

bool TDmQORTowar::CzyDanieNaWage()
{
    return Atrybut(FNotatki.DanieNaWage, n::wDanieNaWage, n::Flaga);
}

void TDmQORTowar::UstawDanieNaWage(bool v)
{
    // Called for its effect: it marks the flag as read, without which the save would skip the new
    // value. Reading afterwards would overwrite it with the stored one.
    CzyDanieNaWage();
    FNotatki.DanieNaWage.Wartosc = v;
}

bool TDmQORTowar::CzyPodlegaOO()
{
    return Atrybut(FNotatki.PodlegaOO, n::wPodlegaOO, n::Flaga);
}

void TDmQORTowar::UstawPodlegaOO(bool v)
{
    CzyPodlegaOO();
    FNotatki.PodlegaOO.Wartosc = v;
}

bool TDmQORTowar::CzyPodlegaMPP()
{
    return Atrybut(FNotatki.PodlegaMPP, n::wPodlegaMPP, n::Flaga);
}

void TDmQORTowar::UstawPodlegaMPP(bool v)
{
    CzyPodlegaMPP();
    FNotatki.PodlegaMPP.Wartosc = v;
}

bool TDmQORTowar::CzyPytacOWyslanieNaDrukarki()
{
    return Atrybut(FNotatki.PytacODrukarki, n::wPytacODrukarki, n::Flaga);
}

void TDmQORTowar::UstawPytacOWyslanieNaDrukarki(bool v)
{
    CzyPytacOWyslanieNaDrukarki();
    FNotatki.PytacODrukarki.Wartosc = v;
}

bool TDmQORTowar::CzyAktywnyWSklepieInt()
{
    return Atrybut(FNotatki.AktywnyWSklepieInt, n::wAktywnyWSklepieInt, n::FlagaJakZapisana);
}

void TDmQORTowar::UstawAktywnyWSklepieInt(bool v)
{
    // The value and the read mark are set together, so the old row is not fetched only to be
    // replaced.
    FNotatki.AktywnyWSklepieInt = {v, true};
}

bool TDmQORTowar::CzyKodGlownyJakoEANSklepInt()
{
    return Atrybut(FNotatki.KodGlownyJakoEAN, n::wKodGlownyJakoEAN, n::FlagaJakZapisana);
}

void TDmQORTowar::UstawKodGlownyJakoEANSklepInt(bool v)
{
    FNotatki.KodGlownyJakoEAN = {v, true};
}

int TDmQORTowar::PodajSerwisGastro()
{
    return Atrybut(FNotatki.SerwisGastro, n::wSerwisGastro, n::LiczbaJakZapisana);
}

void TDmQORTowar::UstawSerwisGastro(int v)
{
    FNotatki.SerwisGastro.Wartosc = std::clamp(v, 0, 100);
}

int TDmQORTowar::PodajKolejnoscWydruku()
{
    return Atrybut(FNotatki.KolejnoscWydruku, n::wKolejnoscWydruku, n::LiczbaJakZapisana);
}

void TDmQORTowar::UstawKolejnoscWydruku(int v)
{
    FNotatki.KolejnoscWydruku.Wartosc = std::clamp(v, 0, 5);
}

QString TDmQORTowar::PodajUwagiDoDostaw()
{
    return Atrybut(FNotatki.UwagiDoDostaw, n::wUwagiDoDostaw, n::Przyciety);
}

void TDmQORTowar::UstawUwagiDoDostaw(const QString& v)
{
    FNotatki.UwagiDoDostaw = {n::TekstWiersza(v), true};
}

QString TDmQORTowar::PodajZdjecie()
{
    return Atrybut(FNotatki.Zdjecie, n::wZdjecie, n::Przyciety);
}

void TDmQORTowar::UstawZdjecie(const QString& v)
{
    FNotatki.Zdjecie = {n::TekstWiersza(v), true};
}

QString TDmQORTowar::PodajNazweSklepInter()
{
    return Atrybut(FNotatki.NazwaSklepInter, n::wNazwaSklepInter, n::Przyciety);
}

void TDmQORTowar::UstawNazweSklepInter(const QString& v)
{
    FNotatki.NazwaSklepInter = {n::TekstWiersza(v), true};
}

TDateTime TDmQORTowar::PodajWyprzedazDo()
{
    return Atrybut(FNotatki.WyprzedazDo, n::wWyprzedazDo, n::Data);
}

void TDmQORTowar::UstawWyprzedazDo(TDateTime v)
{
    PodajWyprzedazDo();
    FNotatki.WyprzedazDo.Wartosc = v;
}

int TDmQORTowar::PodajStanWeryfikacji()
{
    return Atrybut(FNotatki.Weryfikacja, n::wWeryfikacja, n::StanWeryfikacji);
}

void TDmQORTowar::OznaczZweryfikowany()
{
    // Only asks for a stamp. The time is taken when the goods are saved, and until then
    // PodajStanWeryfikacji goes on giving the state that was read.
    FNotatki.StempelWeryfikacji = true;
}

void TDmQORTowar::WczytajStalaCeneZestawu()
{
    Atrybut(FNotatki.StalaCenaZestawu, n::wStalaCenaZestawu, n::StalaCena);
}

bool TDmQORTowar::CzyStalaCenaZestawu()
{
    WczytajStalaCeneZestawu();
    return FNotatki.StalaCenaZestawu.Wartosc;
}

void TDmQORTowar::OdswiezStalaCeneZestawu()
{
    // Another record wrote the row (the set-template editor's list): the rows held are read anew.
    ZapomnijWierszeNotatek();
    // Dropping the rows is not enough: an attribute marked as read would return its old value
    // without looking at them.
    FNotatki.StalaCenaZestawu = {};
    WczytajStalaCeneZestawu();
}

// --- production data ---

namespace DmQORTowar_Notatki_detail
{

QString Liczba4(double v)
{
    return TxfTools::ToDBField(v, 0, 4);
}

// Read in place, as the stored-text reader reads it: every goods item an import updates reads its row.
double LiczbaZTekstu(const std::optional<QStringView>& slowo, double domyslna)
{
    // A missing field, a blank one and one that is no number all end in the default.
    const QStringView t = slowo ? slowo->trimmed() : QStringView();
    if (t.isEmpty())
        return domyslna;
    return TxfTools::TryFromString(t).value_or(domyslna);
}

// The same values to the bit: a text made of one set of values is the text of the other.
bool TeSameDane(const TDaneProdukcji& a, const TDaneProdukcji& b)
{
    // Comparing bits differs from == in two cases: a NaN equals the same NaN, and 0.0 differs from
    // -0.0. Each field that goes into the text must be compared below, or FormatujDaneProdukcji
    // could return the text of other data.
    const auto bity = [](double v) { return std::bit_cast<quint64>(v); };
    return a.GlownySkladnikKalkulacji == b.GlownySkladnikKalkulacji &&
           bity(a.Gramatura) == bity(b.Gramatura) &&
           bity(a.IloscGlownegoSkladnika) == bity(b.IloscGlownegoSkladnika) &&
           a.MagazynSkladnikaProdukcji == b.MagazynSkladnikaProdukcji &&
           bity(a.NarzutKosztowProd) == bity(b.NarzutKosztowProd) &&
           bity(a.NarzutProcKosztowProd) == bity(b.NarzutProcKosztowProd) &&
           bity(a.IloscNarzutKosztowProd) == bity(b.IloscNarzutKosztowProd);
}

QString UtworzDaneProdukcji(const TDaneProdukcji& d)
{
    // Amounts under 0.0001 count as zero. When all fields are at their defaults the text is empty
    // and no row is needed. These defaults, with -1 for the store and 1 for
    // IloscNarzutKosztowProd, must match those in RozbierzTekstDanychProdukcji.
    const auto zero = [](double v) { return std::fabs(v) < 0.0001; };
    if (!d.GlownySkladnikKalkulacji && zero(d.Gramatura) && zero(d.IloscGlownegoSkladnika) &&
        d.MagazynSkladnikaProdukcji < 0 && zero(d.NarzutKosztowProd) && zero(d.NarzutProcKosztowProd) &&
        zero(d.IloscNarzutKosztowProd - 1))
        return QString();
    // The fields in their order (a number that is no number fails at the first), then put together in one
    // allocation: every new goods item an import adds writes the row.
    const QString gramatura = n::Liczba4(d.Gramatura);
    const QString ilosc = n::Liczba4(d.IloscGlownegoSkladnika);
    const QString narzut = n::Liczba4(d.NarzutKosztowProd);
    const QString narzutProc = n::Liczba4(d.NarzutProcKosztowProd);
    const QString iloscNarzutu = n::Liczba4(d.IloscNarzutKosztowProd);
    // The seven fields go out in the order in which the parser numbers them, 0 to 6. A field added
    // or moved here alone would shift the meaning of rows already stored.
    return (d.GlownySkladnikKalkulacji ? u"1;"_s : u"0;"_s) % gramatura % u';' % ilosc % u';' %
           QString::number(d.MagazynSkladnikaProdukcji) % u';' % narzut % u';' % narzutProc % u';' % iloscNarzutu;
}

TDaneProdukcji RozbierzTekstDanychProdukcji(const QString& tekst)
{
    // Fields keep their places: an empty field is a default, not a shift of the rest. The text is cut once
    // and its fields read in place, without a copy of each: every goods item an import updates reads it.
    std::array<std::optional<QStringView>, 7> slowa;
    // From "1;;2" come the flag set, Gramatura 0 from the empty field and IloscGlownegoSkladnika
    // 2. The four missing fields take their defaults, so MagazynSkladnikaProdukcji is -1 and
    // IloscNarzutKosztowProd is 1.
    if (!tekst.isEmpty()) {
        std::size_t k = 0;
        for (const QStringView czesc : QStringTokenizer(tekst, u';')) {
            // Fields past the seventh are ignored; without this stop they would be written beyond
            // the array.
            if (k == slowa.size())
                break;
            slowa[k++] = czesc;
        }
    }
    const auto slowo = [&slowa](int k) { return slowa[std::size_t(k)]; };
    TDaneProdukcji d;
    // Only "1" counts as set here, unlike in Flaga, where any number other than 0 does.
    d.GlownySkladnikKalkulacji = slowo(0).value_or(QStringView()).trimmed() == u"1";
    d.Gramatura = n::LiczbaZTekstu(slowo(1), 0);
    d.IloscGlownegoSkladnika = n::LiczbaZTekstu(slowo(2), 0);
    d.MagazynSkladnikaProdukcji = n::Liczba(slowo(3).value_or(QStringView()).trimmed(), -1);
    d.NarzutKosztowProd = n::LiczbaZTekstu(slowo(4), 0);
    d.NarzutProcKosztowProd = n::LiczbaZTekstu(slowo(5), 0);
    d.IloscNarzutKosztowProd = n::LiczbaZTekstu(slowo(6), 1);
    return d;
}

} // namespace DmQORTowar_Notatki_detail

// Both are functions of their argument alone, and the goods of a run mostly hold the same production data:
// each thread keeps its last answer, so that an update that reads the row and writes it back as it was
// neither takes the text apart nor puts it together again.
QString FormatujDaneProdukcji(const TDaneProdukcji& d)
{
    // One answer is held per thread, so no locking is needed. The caller gets a copy, never a
    // reference into it.
    thread_local std::optional<std::pair<TDaneProdukcji, QString>> ostatni;
    if (!ostatni || !n::TeSameDane(ostatni->first, d))
        ostatni.emplace(d, n::UtworzDaneProdukcji(d));
    return ostatni->second;
}

TDaneProdukcji RozbierzDaneProdukcji(const QString& tekst)
{
    thread_local std::optional<std::pair<QString, TDaneProdukcji>> ostatni;
    if (!ostatni || ostatni->first != tekst)
        ostatni.emplace(tekst, n::RozbierzTekstDanychProdukcji(tekst));
    return ostatni->second;
}

TDaneProdukcji& TDmQORTowar::DaneProdukcji()
{
    // The caller may change the data through this reference. It is marked as read by then, so the
    // changes go out with the next save.
    return Atrybut(FNotatki.DaneProdukcji, n::wDaneProdukcji, RozbierzDaneProdukcji);
}

void TDmQORTowar::WczytajDaneProdukcji()
{
    DaneProdukcji();
}

void TDmQORTowar::ZapiszDaneProdukcji(int id, bool nowy)
{
    if (FNotatki.DaneProdukcji.Wczytany)
        ZapiszWierszNotatek(id, n::wDaneProdukcji, !nowy, [&]() -> std::optional<QVariant> {
            // Data at its defaults gives an empty text and so no value, and on an update the row
            // held until now is not kept.
            const QString tekst = FormatujDaneProdukcji(FNotatki.DaneProdukcji.Wartosc);
            return tekst.isEmpty() ? std::nullopt : std::optional<QVariant>(tekst);
        }());
}

// --- long texts ---

namespace DmQORTowar_Notatki_detail
{

// A row takes 255 characters, which makes 100 * 255 = 25500 for the notes and 10 * 255 = 2550 for
// the gastro attributes.
constexpr int DlugoscWiersza = 255;
constexpr int CzesciNotatek = 100;
constexpr int CzesciGastro = 10;
constexpr int PierwszyWierszGastro = 12;
const QString WierszeNotatek = u"(Kolejnosc in (0, 22, 31, 32) or (Kolejnosc >= 34 and Kolejnosc <= 129))"_s;
const QString WierszeGastro = u"Kolejnosc >= 12\r\nand   Kolejnosc <= 21"_s;

QString Zlaczone(TKMQuery& q)
{
    QString tekst;
    const TMField& pole = q.FieldByName(u"Tekst"_s);
    for (q.First(); !q.GetEof(); q.Next())
        tekst += pole.GetAsString();
    return tekst;
}

// Cut to the limit and then trimmed; a text within it stays as it is.
QString Uciety(const QString& tekst, int limit)
{
    return tekst.size() > limit ? tekst.left(limit).trimmed() : tekst;
}

} // namespace DmQORTowar_Notatki_detail

// Maps chunk numbers to rows in rising order: 0 to 3 give 0, 22, 31 and 32, 4 gives 34 and 99
// gives 129. Outside 0 to 99 it returns false with wiersz at 129, so callers have to check the
// result, as the loop in ZapiszWierszeNotatek does.
bool PodajWierszCzesciNotatek(int indeks, int& wiersz)
{
    static constexpr int pierwsze[] = {0, 22, 31, 32};
    if (indeks >= 0 && indeks < 4)
        wiersz = pierwsze[indeks];
    else if (indeks >= 4 && indeks < n::CzesciNotatek)
        wiersz = indeks + 30;
    else
        wiersz = 129;
    return indeks >= 0 && indeks < n::CzesciNotatek;
}

// Reads the notes by id alone, with a query of its own and without a goods object. It picks the
// same rows and trims the same way as PodajNotatki, but sees only what is in the database.
QString WczytajNotatkiTowaru(TDmQORWDWykazy* wykazy, int towId)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Tekst from Notatki\r\nwhere TowId = :TowId\r\nand "_s + n::WierszeNotatek + u"\r\norder by Kolejnosc asc"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.Open();
    return n::Zlaczone(q).trimmed();
}

QString TDmQORTowar::PodajNotatki()
{
    auto& notatki = FNotatki.Notatki;
    if (!notatki.Wczytany) {
        // Trimmed after joining, not row by row, so a blank that falls at the cut between two
        // chunks stays in the text.
        if (!CzyNowy())
            notatki.Wartosc = ZlaczoneWiersze(n::WierszNotatek).trimmed();
        notatki.Wczytany = true;
    }
    return notatki.Wartosc;
}

void TDmQORTowar::UstawNotatki(const QString& v)
{
    FNotatki.Notatki = {n::Uciety(v.trimmed(), n::CzesciNotatek * n::DlugoscWiersza), true};
}

QString TDmQORTowar::PodajAtrybutyGastro()
{
    auto& gastro = FNotatki.AtrybutyGastro;
    if (!gastro.Wczytany) {
        // Rows longer than one chunk must not carry the text beyond its own rows on the next save.
        if (!CzyNowy())
            gastro.Wartosc = n::Uciety(ZlaczoneWiersze(n::WierszGastro), n::CzesciGastro * n::DlugoscWiersza);
        gastro.Wczytany = true;
    }
    return gastro.Wartosc;
}

void TDmQORTowar::UstawAtrybutyGastro(const QString& v)
{
    // Loads first so that the attribute is marked as read; the value from the rows is then
    // replaced.
    PodajAtrybutyGastro();
    FNotatki.AtrybutyGastro.Wartosc = n::Uciety(v, n::CzesciGastro * n::DlugoscWiersza);
}

// Replaces a group of rows as a whole: unchanged rows are left alone, otherwise the old ones are
// deleted and the new ones inserted. warunek and wGrupie describe the same rows, one for the
// database and one for the rows in memory, and must agree.
void TDmQORTowar::ZapiszGrupeNotatek(int id, bool nowy, const QString& warunek, const std::function<bool(int)>& wGrupie,
                                     const std::vector<std::pair<int, QString>>& wiersze)
{
    if (!nowy) {
        if (WierszeBezZmian(wGrupie, wiersze))
            return;
        PodajBazeDanych()->ExecSQLWKolejce(u"delete from Notatki\r\nwhere TowId = :TowId\r\nand "_s + warunek,
                                           {{u"TowId"_s, id}});
        // The followed picture of the rows has to lose the same rows as the table, or
        // ZachowajZapisaneNotatki would keep rows that are gone.
        if (FNotatkiWZapisie && FNotatkiPoZapisie)
            std::erase_if(*FNotatkiPoZapisie, [&](const TWierszNotatki& w) { return wGrupie(w.Kolejnosc); });
    }
    // The false tells the row write not to delete first, since the group has just been cleared or
    // the goods are new.
    for (const auto& [kolejnosc, tekst] : wiersze)
        ZapiszWierszNotatek(id, kolejnosc, false, tekst);
}

void TDmQORTowar::ZapiszWierszeNotatek(int id, bool nowy)
{
    if (!FNotatki.Notatki.Wczytany)
        return;
    const QString tekst = FNotatki.Notatki.Wartosc.trimmed();
    std::vector<std::pair<int, QString>> wiersze;
    int wiersz = 0;
    // A text of 600 characters goes to rows 0, 22 and 31 with 255, 255 and 90 characters. An empty
    // text gives no rows, so on an update only the deletion is left.
    for (int k = 0; PodajWierszCzesciNotatek(k, wiersz) && k * n::DlugoscWiersza < tekst.size(); ++k)
        wiersze.emplace_back(wiersz, tekst.mid(k * n::DlugoscWiersza, n::DlugoscWiersza));
    ZapiszGrupeNotatek(id, nowy, n::WierszeNotatek, n::WierszNotatek, wiersze);
}

void TDmQORTowar::ZapiszAtrybutyGastro(int id, bool nowy)
{
    if (!FNotatki.AtrybutyGastro.Wczytany)
        return;
    const QString& tekst = FNotatki.AtrybutyGastro.Wartosc;
    std::vector<std::pair<int, QString>> wiersze;
    // A text of 300 characters fills row 12 with 255 and row 13 with 45. The limit on k keeps the
    // text out of row 22, which belongs to the notes.
    for (int k = 0; k < n::CzesciGastro && k * n::DlugoscWiersza < tekst.size(); ++k)
        wiersze.emplace_back(n::PierwszyWierszGastro + k, tekst.mid(k * n::DlugoscWiersza, n::DlugoscWiersza));
    static const QString warunek = u"  "_s + n::WierszeGastro;
    ZapiszGrupeNotatek(id, nowy, warunek, n::WierszGastro, wiersze);
}

// --- writing back ---

void TDmQORTowar::ZapiszAtrybutyNotatek(int id, bool nowy)
{
    TAtrybutyNotatek& a = FNotatki;
    const bool stary = !nowy;
    // Zero and negative numbers are stored as no row, which LiczbaJakZapisana's readers get back
    // as 0.
    const auto liczba = [](int v) { return v > 0 ? std::optional<QVariant>(QString::number(v)) : std::nullopt; };
    const auto tekst = [](const QString& v) { return v.isEmpty() ? std::nullopt : std::optional<QVariant>(v); };
    // A goods item just inserted has no rows to delete: only an update deletes first.
    const auto flaga = [&](const TAtrybut<bool>& f, int wiersz) {
        // A flag that was neither read nor set is skipped, so its stored row stays as it is.
        if (f.Wczytany)
            ZapiszWierszNotatek(id, wiersz, stary, n::Jedynka(f.Wartosc));
    };

    ZapiszAtrybutyGastro(id, nowy);
    if (a.SerwisGastro.Wczytany)
        ZapiszWierszNotatek(id, n::wSerwisGastro, stary, liczba(a.SerwisGastro.Wartosc));
    flaga(a.DanieNaWage, n::wDanieNaWage);
    if (a.KolejnoscWydruku.Wczytany)
        ZapiszWierszNotatek(id, n::wKolejnoscWydruku, stary, liczba(a.KolejnoscWydruku.Wartosc));
    if (a.WyprzedazDo.Wczytany) {
        // The whole part of the value is the day, so a time without a day counts as no date. The
        // date is also written only while PodajStatusZam is 3; in any other state a loaded date is
        // saved as no value.
        const bool jest = std::floor(a.WyprzedazDo.Wartosc.Value()) != 0;
        ZapiszWierszNotatek(id, n::wWyprzedazDo, stary,
                            jest && PodajStatusZam() == 3
                                ? std::optional<QVariant>(TdtTools::ToString(a.WyprzedazDo.Wartosc, TdtTools::dtfCompact).left(8))
                                : std::nullopt);
    }
    if (a.Wiersz136.Wczytany)
        ZapiszWierszNotatek(id, n::wWiersz136, stary,
                            a.Wiersz136.Wartosc >= 0 ? std::optional<QVariant>(QString::number(a.Wiersz136.Wartosc))
                                                     : std::nullopt);
    flaga(a.PodlegaOO, n::wPodlegaOO);
    flaga(a.PodlegaMPP, n::wPodlegaMPP);
    // The time comes from the server, so stamps do not depend on the clock of the workstation.
    if (a.StempelWeryfikacji)
        ZapiszWierszNotatek(id, n::wWeryfikacja, stary,
                            TdtTools::ToString(PodajBazeDanych()->PobierzCzasSerwera(), TdtTools::dtfCompact));
    flaga(a.PytacODrukarki, n::wPytacODrukarki);
    ZapiszAkcyzy(id, nowy);
    if (a.Koszty.Wczytany) {
        std::vector<std::pair<int, QString>> wiersze;
        for (int i = 0; i < 3; ++i) {
            const Currency koszt = a.Koszty.Wartosc[i];
            // A zero cost gets no row and is read back as zero. Costs of 2, 0 and 5 give rows 24
            // and 26 only.
            if (koszt != Currency())
                wiersze.emplace_back(n::wKosztTransportu + i, TxfTools::ToDBField(koszt.ToDouble(), 0, 4));
        }
        ZapiszGrupeNotatek(id, nowy, u"  Kolejnosc in (24, 25, 26)"_s, n::WierszKosztow, wiersze);
    }
    ZapiszDaneProdukcji(id, nowy);
    ZapiszWierszeNotatek(id, nowy);
    // This row and the next take their values straight from the goods fields and are written only
    // when their change flags are set, not by a read mark.
    if (ZmienionyKCStatus)
        ZapiszWierszNotatek(id, n::wKCStatus, stary, Pole(kKCStatus).GetValue());
    if (ZmienioneKCCenySp)
        ZapiszWierszNotatek(id, n::wKCCenySp, stary, Pole(kKCCenySp).GetValue());
    if (a.UwagiDoDostaw.Wczytany)
        ZapiszWierszNotatek(id, n::wUwagiDoDostaw, stary, tekst(a.UwagiDoDostaw.Wartosc.trimmed()));
    if (a.Zdjecie.Wczytany)
        ZapiszWierszNotatek(id, n::wZdjecie, stary, tekst(a.Zdjecie.Wartosc.trimmed()));
    // A web-shop name outlives switching the web shop off: nothing is touched then.
    const bool sklepInternetowy = PodajWysylacNaSklepInternetowy();
    if (a.NazwaSklepInter.Wczytany && sklepInternetowy)
        ZapiszWierszNotatek(id, n::wNazwaSklepInter, stary, tekst(a.NazwaSklepInter.Wartosc.trimmed()));
    // Unlike the name above, this flag and the next are written even when the web shop is off, and
    // then as not set. Switching the shop on again does not bring them back.
    if (a.AktywnyWSklepieInt.Wczytany)
        ZapiszWierszNotatek(id, n::wAktywnyWSklepieInt, stary, n::Jedynka(a.AktywnyWSklepieInt.Wartosc && sklepInternetowy));
    if (a.KodGlownyJakoEAN.Wczytany)
        ZapiszWierszNotatek(id, n::wKodGlownyJakoEAN, stary, n::Jedynka(a.KodGlownyJakoEAN.Wartosc && sklepInternetowy));
}
