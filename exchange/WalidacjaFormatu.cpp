/*
 * Checks the column and cell entries of an import format and builds the message shown for what is
 * wrong. The goods check is driven by a table, one row for each entry and condition, and the
 * goods-list check by a second table indexed by code kind; the contractor check is written out by
 * hand. All three take their entries from TStanWalidacji, bring them to one form with Przygotuj,
 * test them against sets of permitted characters and fetch the wording through Tekst. They keep no
 * state between calls.
 */
#include "exchange/WalidacjaFormatu.h"

#include "exchange/KomorkiSkoroszytu.h"
#include "platform/korvel/MLgTools.h"

using namespace Qt::StringLiterals;

namespace WalidacjaFormatu_detail
{

const QString Litery = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
const QString Cyfry = u"0123456789"_s;

// Looks the message up by its id, with the built-in Polish text as the default.
QString Tekst(const char* id, const QString& domyslny)
{
    // Table rows without an id use their built-in text directly.
    if (id == nullptr)
        return domyslny;
    return TMLgTools::GetString(u"QorWyDok_FQorIXls"_s, QString::fromLatin1(id), domyslny);
}

// Blanks and control characters at both ends removed, then upper-cased: lower-case letters count as
// letters, inner blanks, signs and letters with diacritics do not.
QString Przygotuj(const QString& tekst)
{
    // p and k bound the part that is kept, k exclusive: "  ab " gives p = 2 and k = 4, hence "AB".
    qsizetype p = 0;
    qsizetype k = tekst.size();
    while (p < k && tekst[p].unicode() <= 32)
        ++p;
    // Stopping at p makes a text of blanks alone come out empty instead of crossing the bounds.
    while (k > p && tekst[k - 1].unicode() <= 32)
        --k;
    return tekst.mid(p, k - p).toUpper();
}

// False for an empty text, so a caller that requires an entry must test for emptiness itself.
bool MaInnyZnak(const QString& tekst, const QString& dozwolone)
{
    for (QChar c : tekst)
        if (!dozwolone.contains(c))
            return true;
    return false;
}

// Also false for an empty text; here that means the required kind of character is missing.
bool MaZnak(const QString& tekst, const QString& zbior)
{
    for (QChar c : tekst)
        if (zbior.contains(c))
            return true;
    return false;
}

// When a table row applies, decided by Dotyczy from IlosciDlaSklepow or ObslugaWyniku.
enum class Warunek { Zawsze, Sklepy, NieSklepy, BezWyniku, ZWynikiem };
// The characters an entry may hold, as ZbiorZnakow spells them out: L letters, LSrednik letters
// and the semicolon, LD letters and digits, D digits.
enum Znaki { L = 1, LSrednik = 2, LD = 3, D = 4 };

// One check of one entry. Pole is the key into TStanWalidacji::Pola and Nazwa the wording put into
// the built-in messages. Zakres turns on the comparison with the sheet's width, so IdZakresu
// matters only where it is true.
struct TWiersz {
    const char* Pole;
    const char* Nazwa;
    Warunek Kiedy;
    Znaki Dozwolone;
    bool Zakres;
    const char* IdBledu;
    const char* IdZakresu;
    // The range message's name where it differs from the bad-value one.
    const char* NazwaZakresu = nullptr;
};

// The first row's message id is the bare stem, without a number.
constexpr const char* Stem = "TFQorImpZwalidujAMsg";

// Findings appear in the order of these rows. An entry listed twice has opposite conditions, so at
// most one of its rows applies: EIlosc allows semicolons with quantities per shop and is a single
// column otherwise. The range test is on only in rows of kind L, where the entry names one column.
const TWiersz Wiersze[] = {
    {"ECenaZak", "cena zakupu", Warunek::Zawsze, L, true, Stem, "TFQorImpZwalidujAMsg_00001"},
    {"ECenaSp", "cena sprzedaży", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00002", "TFQorImpZwalidujAMsg_00003"},
    {"ECenaHurt", "cena hurtowa", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00004", "TFQorImpZwalidujAMsg_00005"},
    {"ECenaDod", "cena dodatkowa", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00006", "TFQorImpZwalidujAMsg_00007"},
    {"ECenaNoc", "cena nocna", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00008", "TFQorImpZwalidujAMsg_00009"},
    {"EWartosc", "wartość", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00010", "TFQorImpZwalidujAMsg_00011"},
    {"EVat", "VAT", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00012", "TFQorImpZwalidujAMsg_00013"},
    {"EKodEAN", "kodu kreskowego", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00014", "TFQorImpZwalidujAMsg_00015"},
    {"ESWW", "kodu SWW", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00016", "TFQorImpZwalidujAMsg_00017"},
    {"EPkwiu", "kodu PKWiU", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00018", "TFQorImpZwalidujAMsg_00019"},
    {"EKodCN", "kodu CN", Warunek::Zawsze, L, true, nullptr, nullptr, "kodu KodCN"},
    {"EGrupaGTU", "GTU", Warunek::Zawsze, L, true, nullptr, nullptr},
    {"EAsort", "asortyment", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00020", "TFQorImpZwalidujAMsg_00021"},
    {"ENazwaTow", "nazwy towaru", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00022", "TFQorImpZwalidujAMsg_00023"},
    {"ENrPartii", "numeru partii", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00024", "TFQorImpZwalidujAMsg_00025"},
    {"EIleWZgrzewce", "ile w zgrzewce", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00026", "TFQorImpZwalidujAMsg_00027"},
    {"EOpis1", "opis 1", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00028", "TFQorImpZwalidujAMsg_00029"},
    {"EOpis2", "opis 2", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00030", "TFQorImpZwalidujAMsg_00031"},
    {"EOpis3", "opis 3", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00032", "TFQorImpZwalidujAMsg_00033"},
    {"EOpis4", "opis 4", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00034", "TFQorImpZwalidujAMsg_00035"},
    {"EJm", "Jm", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00036", "TFQorImpZwalidujAMsg_00037"},
    {"EIlosc", "ilość", Warunek::Sklepy, LSrednik, false, "TFQorImpZwalidujAMsg_00038", nullptr},
    {"EIlosc", "ilość", Warunek::NieSklepy, L, true, "TFQorImpZwalidujAMsg_00038", "TFQorImpZwalidujAMsg_00039"},
    {"EStanPocz", "stan początkowy", Warunek::Zawsze, L, true, "TFQorImpZwalidujAMsg_00040", "TFQorImpZwalidujAMsg_00041"},
    {"ENIPPoz", "NIP w pozycji", Warunek::BezWyniku, L, false, "TFQorImpZwalidujAMsg_00058", nullptr},
    {"ENIPPoz", "Nazwa", Warunek::ZWynikiem, LD, false, "TFQorImpZwalidujAMsg_00059", nullptr},
    {"ECenaRetro", "Cena retro", Warunek::BezWyniku, L, false, "TFQorImpZwalidujAMsg_00060", nullptr},
    {"EKomentarz1", "komentarz 1", Warunek::Zawsze, L, true, nullptr, nullptr},
    {"EKomentarz2", "komentarz 2", Warunek::Zawsze, L, true, nullptr, nullptr},
    {"ECenaRetro", "Sklepy", Warunek::ZWynikiem, LD, false, "TFQorImpZwalidujAMsg_00061", nullptr},
    {"EDataDod", "Data od", Warunek::BezWyniku, L, false, "TFQorImpZwalidujAMsg_00062", nullptr},
    {"EDataDod", "Data od", Warunek::ZWynikiem, LD, false, "TFQorImpZwalidujAMsg_00063", nullptr},
    {"EDataPom", "Data do", Warunek::BezWyniku, L, false, "TFQorImpZwalidujAMsg_00064", nullptr},
    {"EDataPom", "Data do", Warunek::ZWynikiem, LD, false, "TFQorImpZwalidujAMsg_00065", nullptr},
    {"EPromocjaOd", "Promocja od", Warunek::BezWyniku, L, false, "TFQorImpZwalidujAMsg_00066", nullptr},
    {"EPromocjaOd", "Promocja od", Warunek::ZWynikiem, LD, false, "TFQorImpZwalidujAMsg_00067", nullptr},
    {"EPromocjaDo", "Promocja do", Warunek::BezWyniku, L, false, "TFQorImpZwalidujAMsg_00068", nullptr},
    {"EPromocjaDo", "Promocja do", Warunek::ZWynikiem, LD, false, "TFQorImpZwalidujAMsg_00069", nullptr},
    {"ENrSklep", "Nr sklepu", Warunek::Sklepy, D, false, "TFQorImpZwalidujAMsg_00049", nullptr},
};

// The paired conditions are exact opposites, so for a given state one row of each pair is in
// force.
bool Dotyczy(Warunek w, const TStanWalidacji& s)
{
    switch (w) {
    case Warunek::Zawsze: return true;
    case Warunek::Sklepy: return s.IlosciDlaSklepow;
    case Warunek::NieSklepy: return !s.IlosciDlaSklepow;
    case Warunek::BezWyniku: return !s.ObslugaWyniku;
    case Warunek::ZWynikiem: return s.ObslugaWyniku;
    }
    return false;
}

QString ZbiorZnakow(Znaki z)
{
    switch (z) {
    case L: return Litery;
    case LSrednik: return Litery + u';';
    case LD: return Litery + Cyfry;
    case D: return Cyfry;
    }
    return {};
}

// Two findings for one goods-list entry: nothing typed, and typed without a column letter, each
// with its built-in text and message id.
struct TKomorkaWykazu {
    const char* Pole;
    const char* BrakPola;
    const char* IdBrakuPola;
    const char* BrakKolumny;
    const char* IdBrakuKolumny;
};

// The order is fixed by RodzajWeryfikacji, which is the index plus 1: 1 bar code, 2 SWW, 3 PKWiU,
// 4 CN code. A new kind goes at the end, together with the upper bound in
// ZwalidujFormatWykazuTowarow.
const TKomorkaWykazu KomorkiWykazu[] = {
    {"EdWykTowKodKol", "Komórka z kodem kreskowym nie została wskazana.", "TFQorImpZwalidujAMsg_00070",
     "Komórka z kodem towaru nie została podana np. A", "TFQorImpZwalidujAMsg_00071"},
    {"EdWykTowSWWKol", "Komórka z kodem SWW nie została wskazana.", "TFQorImpZwalidujAMsg_00072",
     "Komórka z kodem SWW nie została podana np. A", "TFQorImpZwalidujAMsg_00073"},
    {"EdWykTowPKWiUKol", "Komórka z kodem PKWiU nie została wskazana.", nullptr,
     "Komórka z kodem PKWiU nie została podana np. A", nullptr},
    {"EdWykTowKodCNKol", "Komórka z kodem CN nie została wskazana.", nullptr,
     "Komórka z kodem CN nie została podana np. A", nullptr},
};

} // namespace WalidacjaFormatu_detail

bool ZwalidujFormatTowaru(const TStanWalidacji& stan, QString& komunikat)
{
    namespace d = WalidacjaFormatu_detail;
    komunikat.clear();
    // These remember which kinds of characters the failed entries allow, so that the closing hint
    // lists just those.
    bool litery = false;
    bool cyfry = false;
    for (const d::TWiersz& w : d::Wiersze) {
        const QString pole = stan.Pole(QLatin1String(w.Pole));
        // A blank entry is no error here: the format simply does not use that column.
        if (!d::Dotyczy(w.Kiedy, stan) || pole.trimmed().isEmpty())
            continue;
        const QString tekst = d::Przygotuj(pole);
        if (d::MaInnyZnak(tekst, d::ZbiorZnakow(w.Dozwolone))) {
            const QString nazwa = QString::fromUtf8(w.Nazwa);
            // The shop-number row's message has no line break of its own.
            const QString koniec = w.Dozwolone == d::D ? QString() : u"\r\n"_s;
            komunikat += d::Tekst(w.IdBledu, u"Błędna wartość: "_s + nazwa + koniec);
            litery = litery || w.Dozwolone != d::D;
            cyfry = cyfry || w.Dozwolone == d::LD || w.Dozwolone == d::D;
            // An entry with a wrong character names no column, so the range test is skipped and it
            // gets one finding, not two.
            continue;
        }
        int kolumna = 0;
        // Columns count from 1, so in a sheet of 5 columns number 5 passes and 6 is reported.
        // Without a chosen workbook there is no width to compare with, and a text that yields no
        // column number is passed over.
        if (w.Zakres && stan.WybranySkoroszyt && TKomorkiSkoroszytu::PodajNumerKolumny(tekst, kolumna) &&
            kolumna > stan.IleKolumnArkusza) {
            const QString nazwa = QString::fromUtf8(w.NazwaZakresu != nullptr ? w.NazwaZakresu : w.Nazwa);
            komunikat += d::Tekst(w.IdZakresu, u"Kolumna z poza zakresu: "_s + nazwa + u"\r\n"_s);
        }
    }
    // The message itself is the result, so the hint below may be added only after this test.
    if (komunikat.isEmpty())
        return true;
    komunikat += u"\r\n"_s;
    komunikat += d::Tekst("TFQorImpZwalidujAMsg_00042", u"Dopuszczalne znaki dla pól Identyfikatora kolumn:\r\n"_s);
    // Both cases are listed because Przygotuj upper-cases the entry before the test.
    if (litery)
        komunikat += d::Litery + d::Litery.toLower() + u"\r\n"_s;
    if (cyfry)
        komunikat += d::Cyfry;
    return false;
}

// The contractor's tax number may come from a single cell (ECellKontr) or from a column
// (ENIPKontr), and one of them is enough. If both are empty, both missing messages are given.
bool ZwalidujFormatKontrahenta(const TStanWalidacji& stan, QString& komunikat)
{
    namespace d = WalidacjaFormatu_detail;
    komunikat.clear();
    const QString komorka = stan.Pole(u"ECellKontr"_s);
    const QString kolumna = stan.Pole(u"ENIPKontr"_s);
    const bool brak = komorka.isEmpty() && kolumna.isEmpty();
    const QString tekstKomorki = d::Przygotuj(komorka);
    if (brak) {
        komunikat += d::Tekst("TFQorImpZwalidujAMsg_00043", u"Komórka z NIPami kontrahentów nie została wskazana."_s);
    } else if (d::MaInnyZnak(tekstKomorki, d::Litery + d::Cyfry)) {
        // A cell entry may hold letters and digits only; the finer tests below run once that
        // holds.
        komunikat += d::Tekst("TFQorImpZwalidujAMsg_00044", u"Błędna wartość: Komórka z NIPami kontrahentów"_s);
    } else if (!komorka.trimmed().isEmpty()) {
        // The cell needs both parts: "B7" passes, "B" lacks the row and "7" lacks the column. A
        // blank cell entry gets no finding here.
        const QString przedrostek = d::Tekst("TFQorImpZwalidujstr", u"Komórka z NIPami kontrahentów, "_s);
        if (!d::MaZnak(tekstKomorki, d::Litery))
            komunikat += przedrostek + d::Tekst("TFQorImpZwalidujAMsg_00045", u"nie została podana kolumn np. A"_s);
        if (!d::MaZnak(tekstKomorki, d::Cyfry))
            komunikat += przedrostek + d::Tekst("TFQorImpZwalidujAMsg_00046", u"nie został podany wiersz np. 1"_s);
    }
    // Separates the cell's findings from the column's, so it must stand between the two parts.
    if (!komunikat.isEmpty())
        komunikat += u"\r\n"_s;
    if (brak)
        komunikat += d::Tekst("TFQorImpZwalidujAMsg_00047", u"Kolumna z NIPami kontrahentów nie została wskazana."_s);
    else if (d::MaInnyZnak(d::Przygotuj(kolumna), d::Litery))
        komunikat += d::Tekst("TFQorImpZwalidujAMsg_00048", u"Błędna wartość: Kolumna z NIPami kontrahentów"_s);
    return komunikat.isEmpty();
}

// Checks the one entry that belongs to the chosen code kind and gives at most one finding, so the
// message is assigned, not appended.
bool ZwalidujFormatWykazuTowarow(const TStanWalidacji& stan, QString& komunikat)
{
    namespace d = WalidacjaFormatu_detail;
    komunikat.clear();
    // Any other kind has nothing to check; this also keeps the index below inside the table's four
    // rows.
    if (stan.RodzajWeryfikacji < 1 || stan.RodzajWeryfikacji > 4)
        return true;
    const d::TKomorkaWykazu& k = d::KomorkiWykazu[stan.RodzajWeryfikacji - 1];
    const QString pole = stan.Pole(QLatin1String(k.Pole));
    // Only a truly empty entry counts as not indicated. Blanks alone, or "12", fall to the next
    // test for want of a letter, while "A" passes.
    if (pole.isEmpty())
        komunikat = d::Tekst(k.IdBrakuPola, QString::fromUtf8(k.BrakPola));
    else if (!d::MaZnak(d::Przygotuj(pole), d::Litery))
        komunikat = d::Tekst(k.IdBrakuKolumny, QString::fromUtf8(k.BrakKolumny));
    return komunikat.isEmpty();
}
