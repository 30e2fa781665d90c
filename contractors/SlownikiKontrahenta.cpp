/*
 * Turns numeric codes of contractor fields into the texts shown to the user. Consent forms and the
 * origin name go through TMLgTools::GetString with a built-in Polish text, while document kinds
 * and cooperation kinds come straight from the tables. Codes double as table positions, so the
 * order of the rows is part of the data's meaning.
 */
#include "contractors/SlownikiKontrahenta.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace SlownikiKontrahenta_detail
{

const QString SekcjaSlownikow = u"QorWyDok_DQorKont"_s;

// IdTekstu is the key of the translated text and Opis the Polish text passed along with it.
struct TFormaZgody {
    int Kod;
    const char* IdTekstu;
    const char* Opis;
};
// Index = code; the last row serves code 0 and every unknown code.
const TFormaZgody FormyZgody[] = {
    {1, "OpisFormreturn", "na piśmie dostarczona osobiście"},
    {2, "OpisFormreturn_00001", "na piśmie przesłana faksem"},
    {3, "OpisFormreturn_00002", "na piśmie jako załącznik w Email"},
    {4, "OpisFormreturn_00003", "deklaracja w treści Email"},
    {5, "OpisFormreturn_00004", "deklaracja w rozmowie bezpośredniej"},
    {6, "OpisFormreturn_00005", "deklaracja w rozmowie telefonicznej"},
    {7, "OpisFormreturn_00006", "przez stronę WWW"},
    {8, "OpisFormreturn_00007", "w systemie Fidrex"},
    {9, "OpisFormreturn_00008", "automatyczne wycofanie zgody"},
    {0, "OpisFormreturn_00009", "inny sposób"},
};

struct TTypDokumentu {
    const char* Krotka;
    const char* Dluga;
};
// The position is the stored code, so inserting or moving a row would rename existing codes; the
// range check follows the table's size.
const TTypDokumentu TypyDokOdbiorcy[] = {
    {"domyślny dok.", "Brak"},
    {"FV VAT", "Faktura VAT"},
    {"F. pro forma", "Faktura pro forma"},
    {"WZ", "WZ"},
    {"Zam. odb.", "Zamówienie odbiorcy"},
    {"Paragon", "Paragon"},
    {"MW sprzed.", "MW w cenach sprzedaży"},
    {"MW zak.", "MW w cenach zakupu"},
    {"Fakt. do par.", "Faktura do paragonu"},
};

// Indexed by the value itself, 0 to 4, so new kinds belong at the end.
const char* const RodzajeWspolpracy[] = {"tymczasowy", "stały", "umowa", "centrala zatwierdzony",
                                         "centrala umowa"};

} // namespace SlownikiKontrahenta_detail

using namespace SlownikiKontrahenta_detail;

QString PodajOpisFormyZgody(int kod)
{
    // Code 3 reads row 2, while 0, 12 or -1 all read row 9, so the index cannot leave the table.
    const TFormaZgody& f = kod >= 1 && kod <= 9 ? FormyZgody[kod - 1] : FormyZgody[9];
    return TMLgTools::GetString(SekcjaSlownikow, QString::fromLatin1(f.IdTekstu), QString::fromUtf8(f.Opis));
}

bool PodajFormeZgody(int pozycja, bool bezAutomatycznych, int& kod, QString& opis)
{
    // Ten entries, or eight without the automatic forms 8 and 9. Position 7 is therefore code 8 in
    // the full list but code 0 in the short one, where positions 0 to 6 still give codes 1 to 7.
    const int liczba = bezAutomatycznych ? 8 : 10;
    kod = 0;
    opis.clear();
    if (pozycja < 0 || pozycja >= liczba)
        return false;
    // The last entry is always "inny sposób"; the automatic forms 8 and 9 come before it when offered.
    kod = pozycja == liczba - 1 ? 0 : pozycja + 1;
    opis = PodajOpisFormyZgody(kod);
    return true;
}

QString PodajNazweTypuDokOdbiorcy(int kod, bool krotka)
{
    if (kod < 0 || kod >= int(std::size(TypyDokOdbiorcy)))
        return QString();
    return QString::fromUtf8(krotka ? TypyDokOdbiorcy[kod].Krotka : TypyDokOdbiorcy[kod].Dluga);
}

QString PodajNazwePochodzenia(int kod)
{
    // Code 0 is the one origin with a name; other codes give an empty text.
    return kod == 0 ? TMLgTools::GetString(SekcjaSlownikow, u"NazwaPocreturn_00001"_s, u"Sklep internetowy"_s)
                    : QString();
}

void PodajZnaczeniaDanychLogistycznych(TMacSetOfIntegers& znaczenia)
{
    znaczenia.Clear();
    for (int kod = 63; kod <= 77; ++kod)
        znaczenia.Add(kod);
}

int PodajDomyslnaOpcje(int)
{
    // The position is ignored: each one defaults to 0.
    return 0;
}

QString NazwaRodzajuWspolpracy(int staly)
{
    if (staly < 0 || staly >= int(std::size(RodzajeWspolpracy)))
        return QString();
    return QString::fromUtf8(RodzajeWspolpracy[staly]);
}
