/*
 * Builds configuration parameters one at a time from constant tables, so a caller can count an
 * index up from 0 until it gets false. Each builder finds the row, copies its name and title, then
 * adds a drop list and a default value; document types alone come from WyliczTypIOpisDokumentu
 * instead of a table here. A row's position is its index, and the builders test a few positions by
 * number, so table order and code must change together. Nothing is kept between calls: the tables
 * are constant and the result goes into the caller's structure.
 */
#include "config/TabeleParametrowDodatkowych.h"

#include "config/OpisyTypowDokumentow.h"
#include "platform/korvel/MLgTools.h"

namespace TabeleParametrowDodatkowych_detail
{

// Item texts of a contractor option: A "w sklepie"/"w centrali", B the loyalty cards kept in both places,
// C the card data the shop may change without overwriting the head office's.
struct TOpcjaKth {
    // Copied unchanged into the parameter's name. It may be empty, as in row 38, and the builder
    // still answers true for such a row.
    const char* Nazwa;
    const char* Tytul;
    // Chooses the drop list in OpcjaReplikacjiKontrahentow; a letter other than 'B' or 'C' gets
    // the list of 'A'.
    char Rodzaj;
    // Written out as the default value: 0 goes with the first entry of the drop list, the shop's,
    // and 1 with the second, the head office's.
    int Domyslna;
};

// A goods row needs no kind letter, because its drop list depends on the row's position (0, 1 or
// later) and not on a field.
struct TPoleTow {
    const char* Nazwa;
    const char* Tytul;
    // The table uses 0 and 1 although the drop list has three entries, so the last one, the head
    // office for all goods, is nowhere the default.
    int Domyslna;
};

// An article row has no default of its own: PoleArtykulu works it out from the index.
struct TPoleArt {
    const char* Nazwa;
    const char* Tytul;
};

// Kinds need not stand together, since each row carries its letter: row 45 is an 'A' right after
// the 'C' rows 38 to 44, and row 60 is a 'B' among 'A' rows. Appending at the end keeps the
// indices of the existing rows.
const TOpcjaKth OpcjeReplikacjiKontrahentow[] = {
    {"ReplKthNazwa", "nazwa", 'A', 0},
    {"ReplKthNaPrzelewie", "na przelewie", 'A', 0},
    {"ReplKthSkrot", "skrót", 'A', 0},
    {"ReplKthAdres", "adres (ulica, kod, miasto)", 'A', 0},
    {"ReplKthTelefon", "telefon", 'A', 0},
    {"ReplKthFax", "fax", 'A', 0},
    {"ReplKthEMail", "Email", 'A', 0},
    {"ReplKthBankIKonto", "bank i konto", 'A', 0},
    {"ReplKthNaszeKonto", "nasze konto", 'A', 0},
    {"ReplKthNIP", "NIP", 'A', 0},
    {"ReplKthStaly", "czy stałe kontakty", 'A', 0},
    {"ReplKthNrAnalityki", "numer analityki", 'A', 0},
    {"ReplKthKodKontr", "kod kontrahenta", 'A', 0},
    {"ReplKthZakPracChron", "zakład pracy chronionej", 'A', 0},
    {"ReplKthAktywny", "czy aktywny", 'A', 0},
    {"ReplKthCzyDostawca", "czy dostawca", 'A', 0},
    {"ReplKthRabatDost", "rabat dostawcy", 'A', 0},
    {"ReplKthFormaPlatDost", "forma płatn. dostawcy", 'A', 0},
    {"ReplKthTermPlatDost", "termin płatn. dostawcy", 'A', 0},
    {"ReplKthCzasRealZam", "czas real. zamówienia u dostawcy", 'A', 0},
    {"ReplKthCenyDostNettoBrutto", "ceny dostawcy netto / brutto", 'A', 0},
    {"ReplKthZakPrzelVat", "przeliczanie VAT w każdej stawce na dok. zakupu", 'A', 0},
    {"ReplKthKwotyDostPrzedPoRab", "kwoty dostawcy przed / po rabacie", 'A', 0},
    {"ReplMetodaWprPozDost", "metoda wprowadzania pozycji dokumentu dostawy", 'A', 0},
    {"ReplKthCzyProducent", "czy producent", 'A', 0},
    {"ReplKthCzyOdbiorca", "czy odbiorca", 'A', 0},
    {"ReplKthRabatOdb", "rabat odbiorcy", 'A', 0},
    {"ReplKthFormaPlatOdb", "forma płatn. odbiorcy", 'A', 0},
    {"ReplKthTermPlatOdb", "termin płatn. odbiorcy", 'A', 0},
    {"ReplKthMaxKredyt", "max. kredyt kupiecki", 'A', 0},
    {"ReplKthMaxPoTermPlat", "max. po term. płatności", 'A', 0},
    {"ReplKthCenyOdbNettoBrutto", "ceny odbiorcy netto / brutto", 'A', 0},
    {"ReplKthPoziomCenSp", "domyślny poziom cen sprzedaży", 'A', 0},
    {"ReplNrSklepu", "czy sklep i nr sklepu", 'A', 0},
    {"ReplDaneLogisyczne", "zakładka \"Dane logistyczne\"", 'A', 0},
    {"ReplAdresy", "zakładka \"Adresy\"", 'A', 0},
    {"ReplKthKodKarty", "dodawanie kont i kart lojalnościowych", 'B', 0},
    {"ReplKthKartaAktywna", "unieważnianie kart lojalnościowych", 'B', 0},
    {"", "modyfikacja nazwy konta", 'C', 1},
    {"ReplKartaMatka", "modyfikacja powiązania konto-matka", 'C', 1},
    {"ReplKthPoziomRab", "poziom rabatu / typ karty", 'C', 1},
    {"ReplKthTermWaznKarty", "modyfikacja terminu ważności karty", 'C', 1},
    {"ReplKthPosiadacz", "modyfikacja posiadacza karty lojalnościowej", 'C', 1},
    {"ReplKthOpis1", "modyfikacja opisu 1 karty lojalnościowej", 'C', 1},
    {"ReplKthOpis2", "modyfikacja opisu 2 karty lojalnościowej", 'C', 1},
    {"ReplKthWiek", "data urodzenia", 'A', 1},
    {"ReplImportFtp", "Informacje ogólne zakładka \"Import FTP\"", 'A', 0},
    {"ReplEksportFtp", "Informacje ogólne zakładka \"Eksport FTP\"", 'A', 0},
    {"ReplPrzetwDanychOs", "przetwarzanie danych osobowych", 'A', 1},
    {"ReplDaneWojewodztwa", "słownik województw", 'A', 0},
    {"ReplKraje", "kraje - replikacja, kiedy replikowanie kursów walut", 'A', 0},
    {"ReplKthCzyOdbPlatnik", "czy odbiorca jest płatnikiem", 'A', 0},
    {"ReplKthOdbPlatnikLista", "odbiorcy płatnika", 'A', 0},
    {"ReplKthCzyDostPlatnik", "czy dostawca jest płatnikiem", 'A', 0},
    {"ReplKthDostPlatnikLista", "dostawcy płatnika", 'A', 0},
    {"ReplKthCzynnyPodatnikVat", "czynny podatnik VAT", 'A', 0},
    {"ReplKthCzynnyPodatnikUE", "czynny podatnik UE", 'A', 0},
    {"ReplKthCzynnyPodatnikNonUE", "czynny podatnik non UE", 'A', 0},
    {"ReplBlokadaSprzedazy", "całkowita blokada sprzedaży na sklepach", 'A', 0},
    {"ReplKthPotwierdzenieWSAD", "potwierdzenie wywozu przez organ celny (WSAD)", 'A', 0},
    {"ReplKthZapominanie", "zapominanie osoby fizycznej", 'B', 1},
    {"ReplKthDomyslnieZobowDost", "domyślne zobowiązania dostawcy", 'A', 0},
    {"ReplKthDomyslnieZobowOdb", "domyślne zobowiązania odbiorcy", 'A', 0},
    {"ReplKthPesel", "pesel", 'A', 0},
    {"ReplKthCzyPracownik", "czy pracownik", 'A', 0},
    {"ReplKthRozliczacPelnyVatMPP", "domyślna kwota VAT do zapłaty dla FV MPP", 'A', 0},
    {"ReplKthPodmiotPowiazany", "podmiot powiązany", 'A', 0},
    {"ReplKthNrKlenvar", "nr identyfikacyjny Klenvar", 'A', 0},
    {"ReplKthNaliczaOplateCukrowa", "nalicza opłatę cukrową", 'A', 0},
};

// Rows 0 and 1 must stay first: PoleReplikacjiTowarow gives these two positions their own opening
// entry about price locks, and a row inserted above them would take that wording over.
const TPoleTow PolaReplikacjiTowarow[] = {
    {"StawkaVat", "stawka VAT", 0},
    {"CenaOtwarta", "cena otw/zamk/rabat z karty", 0},
    {"Indeks1", "indeks centralny/sww", 1},
    {"Indeks2", "indeks PKWiU", 1},
    {"JM", "jednostka miary", 1},
    {"IleWZgrzewce", "przelicznik sztuk / zgrzewkę", 1},
    {"Ubytki", "ubytki", 1},
    {"MinMaxRbZReki", "min/max rabat \"z ręki\"", 1},
    {"RabatNaKasach", "dod. rabat na kasach", 1},
    {"IleWCalosci", "przelicznik sztuk / litr lub kg", 1},
    {"Opis1", "opis 1", 1},
    {"Opis2", "opis 2", 1},
    {"Opis3", "opis 3", 1},
    {"Opis4", "opis 4", 1},
    {"TermWazn", "termin ważności", 1},
    {"NrDrukarki", "numer drukarki kuchennej", 0},
    {"Logistyczne", "dane logistyczne", 1},
    {"Producent", "producent", 1},
    {"Notatki", "notatki", 0},
    {"Zdjecie", "nazwa pliku ze zdjęciem", 0},
    {"Akcyzowy", "czy towar akcyzowy", 1},
    {"Przeznaczenie", "przeznaczenie UE / poza UE", 1},
    {"TowDodatki", "dodatki", 1},
    {"Marza", "marża, rb. hurtowy, narz. nocny", 0},
    {"Opakowanie", "powiązanie z opakowaniem / tandem", 0},
    {"AtrGastro", "atrybuty gastro", 1},
    {"KosztyDodatkowe", "koszty dodatkowe", 0},
    {"StatusZam", "status do zamówień", 1},
    {"Asortyment", "asortyment", 0},
    {"DanieNaWage", "danie na wagę", 1},
    {"Nowosc", "nowość", 1},
    {"ZestGastro", "zestawy gastro", 1},
    {"WysylacNaSklepInternetowy", "wysyłać na sklep internetowy", 0},
    {"GstrDomKolWydr", "gastro domyślna kolejność wydruku", 1},
    {"NazwaSklepInter", "nazwa w sklepie internetowym", 0},
    {"AktywnySklepInter", "aktywny w sklepie internetowym", 0},
    {"ProfilPartii", "profil partii", 0},
    {"PodlegaOO", "podlega Odwrotnemu Obciążeniu", 0},
    {"UkrycNaKasie", "ukryj na Kasix", 0},
    {"MinCenaSp", "minimalna cena sprzedaży Kasix", 0},
    {"PodlegaMPP", "podlega mechanizmowi podzielonej płatności", 0},
    {"PytacOWyslanieNaDrukarki", "pytać o wysłanie na drukarki (gastronomia)", 0},
    {"GrupaGTU", "grupa GTU", 0},
    {"KrajPochodzenia", "kraj pochodzenia", 0},
    {"NazwaBotaniczna", "nazwa botaniczna", 0},
    {"KodGl2KodEANSklepInter", "wysyłać kod główny na kod EAN w sklepie internetowym", 0},
    {"Zywnosc", "żywność", 0},
    {"OplataCukrowa", "opłata cukrowa", 0},
};

// Rows 24 and 37 have an empty name but still hold their positions. PoleArtykulu tests these two
// numbers, so inserting a row before either of them means changing that test too. Names are not
// interchangeable with the goods table even under the same title: "MinMaxRabatZReki" here is
// "MinMaxRbZReki" there.
const TPoleArt PolaArtykulu[] = {
    {"CenaEw", "cena ewidencyjna"},
    {"CenaDet", "cena detaliczna"},
    {"CenaHurt", "cena hurtowa"},
    {"CenaDod", "cena dodatkowa"},
    {"CenaNoc", "cena nocna"},
    {"JakieZmianyCen", "cena zamknięta / otwarta / rabat z karty"},
    {"Indeks1", "indeks centralny/sww"},
    {"Indeks2", "indeks PKWiU"},
    {"JM", "jednostka miary"},
    {"Asortyment", "asortyment"},
    {"Kategoria", "kategoria"},
    {"IleWZgrzewce", "przelicznik sztuk / zgrzewkę"},
    {"Ubytki", "ubytki"},
    {"RabatNaKasach", "dod. rabat na kasach"},
    {"MinMaxRabatZReki", "min/max rabat \"z ręki\""},
    {"IleWCalosci", "przelicznik sztuk / litr lub kg"},
    {"Opis1", "opis 1"},
    {"Opis2", "opis 2"},
    {"Opis3", "opis 3"},
    {"Opis4", "opis 4"},
    {"TermWazn", "termin ważności"},
    {"NrDrukarki", "numer drukarki kuchennej"},
    {"Logistyczne", "dane logistyczne"},
    {"Producent", "producent"},
    {"", "???"},
    {"Notatki", "notatki"},
    {"UwagiDoDostaw", "uwagi do dostaw"},
    {"Zdjecie", "nazwa pliku ze zdjęciem"},
    {"Akcyzowy", "czy towar akcyzowy"},
    {"Przeznaczenie", "przeznaczenie UE / poza UE"},
    {"KosztyDodatkowe", "koszty dodatkowe"},
    {"StatusZam", "status do zamówień"},
    {"Nowosc", "nowość"},
    {"WysylacNaSklepInt", "wysyłać na sklep internetowy"},
    {"AktywnyWSklepieInt", "aktywny w sklepie internetowym"},
    {"ProfilPartii", "profil partii"},
    {"PodlegaOO", "podlega odwrotnemu obciążeniu"},
    {"", "???"},
    {"PodlegaMPP", "podlega mechanizmowi podzielonej płatności"},
    {"KodGl2KodEANSklepieInt", "wysyłać kod główny na kod EAN w sklepie internetowym"},
};

// Section passed with each text lookup made through Tekst, so changing it moves all of those
// lookups at once.
const QString Sekcja = QStringLiteral("QorWyDok_DQorWDWy");

// The bound N comes from the array's type, so it follows the table when rows are added. With the
// 40 rows of PolaArtykulu, index 39 gives the last row, while 40 and -1 give nullptr. The cast
// keeps the comparison signed. The pointer leads into constant static data, so nobody has to
// release it.
template <class T, size_t N> const T* Wiersz(const T (&tablica)[N], int indeks)
{
    return indeks >= 0 && indeks < int(N) ? &tablica[indeks] : nullptr;
}

// Fills two fields only. The caller must set Lista and Wartosc itself, or a structure used again
// would keep those of the previous row.
void Opisz(TParametrDodatkowy& parametr, const char* nazwa, const char* tytul)
{
    parametr.Nazwa = QString::fromUtf8(nazwa);
    // Titles contain Polish letters, so the literals of this source must reach the program as
    // UTF-8.
    parametr.Tytul = QString::fromUtf8(tytul);
}

// The id is plain ASCII, for which Latin-1 is enough; the default text has Polish letters and must
// be read as UTF-8.
QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

} // namespace TabeleParametrowDodatkowych_detail

// An index outside the table returns false before parametr is touched. On true all four fields are
// overwritten, so one structure can serve a whole loop.
bool TTabeleParametrowDodatkowych::OpcjaReplikacjiKontrahentow(int indeks, TParametrDodatkowy& parametr)
{
    namespace t = TabeleParametrowDodatkowych_detail;
    const auto* o = t::Wiersz(t::OpcjeReplikacjiKontrahentow, indeks);
    if (o == nullptr)
        return false;
    t::Opisz(parametr, o->Nazwa, o->Tytul);
    const QString centrala = QStringLiteral("tylko w centrali");
    // The kind changes the wording only: in each list the shop comes first and the head office
    // second, which keeps the meaning of 0 and 1 the same for all kinds.
    switch (o->Rodzaj) {
    case 'B':
        parametr.Lista = {QStringLiteral("w sklepie i w centrali"), centrala};
        break;
    case 'C':
        parametr.Lista = {QStringLiteral("w sklepie bez nadpisania danych w centrali"), centrala};
        break;
    default:
        parametr.Lista = {QStringLiteral("w sklepie"), QStringLiteral("w centrali")};
    }
    // Index 45, for example, is of kind 'A' with default 1, so it gets "1" next to the entries "w
    // sklepie" and "w centrali".
    parametr.Wartosc = QString::number(o->Domyslna);
    return true;
}

bool TTabeleParametrowDodatkowych::PoleReplikacjiTowarow(int indeks, TParametrDodatkowy& parametr)
{
    namespace t = TabeleParametrowDodatkowych_detail;
    const auto* p = t::Wiersz(t::PolaReplikacjiTowarow, indeks);
    if (p == nullptr)
        return false;
    t::Opisz(parametr, p->Nazwa, p->Tytul);
    // The first two groups name the price locks under which the shop's own data stays untouched.
    if (indeks == 0)
        parametr.Lista = {t::Tekst("str", "w sklepie (z wyj. towarów z którąś z blokad cen)")};
    else if (indeks == 1)
        parametr.Lista = {t::Tekst("str_00001", "w sklepie (z wyj. towarów z blokadą cen sprzedaży)")};
    else
        parametr.Lista = {t::Tekst("str_00002", "w sklepie")};
    // Appended to the single entry assigned above, which has replaced any older list. The order
    // matters, because the value is a number: 0 is the shop, 1 the head office for goods locked
    // against changes, 2 the head office for all goods.
    parametr.Lista << t::Tekst("str_00003", "w centrali dla towarów z blokadą zmian")
                   << t::Tekst("str_00004", "w centrali dla wszystkich towarów");
    parametr.Wartosc = QString::number(p->Domyslna);
    return true;
}

bool TTabeleParametrowDodatkowych::PoleArtykulu(int indeks, TParametrDodatkowy& parametr)
{
    namespace t = TabeleParametrowDodatkowych_detail;
    const auto* p = t::Wiersz(t::PolaArtykulu, indeks);
    if (p == nullptr)
        return false;
    t::Opisz(parametr, p->Nazwa, p->Tytul);
    // The text is looked up whole and split afterwards, so a replacement text must keep its line
    // break: "nie\ntak" gives entry 0 "nie" and entry 1 "tak".
    parametr.Lista = t::Tekst("PDropListText_00001", "nie\ntak").split(QLatin1Char('\n'));
    // The two indices are the rows with an empty name; the others start at "1", which is "tak" in
    // the default text.
    parametr.Wartosc = (indeks == 24 || indeks == 37) ? QStringLiteral("0") : QStringLiteral("1");
    return true;
}

bool TTabeleParametrowDodatkowych::EksportTypuDokumentu(int indeks, TParametrDodatkowy& parametr)
{
    namespace t = TabeleParametrowDodatkowych_detail;
    int kod = 0;
    QString opis;
    // The upper bound is left to the list of document types, since no table here knows its length.
    // Its refusal is passed on before parametr is changed.
    if (!WyliczTypIOpisDokumentu(kod, opis, indeks))
        return false;
    // The name carries the type's code and not the index, so it does not depend on the order of
    // the types: with the prefix "TypDok" and code 12 it is "TypDok12".
    parametr.Nazwa = t::Tekst("TDmQORWDUzupelninm", "TypDok") + QString::number(kod);
    parametr.Tytul = opis;
    parametr.Lista =
        t::Tekst("MWDUzupelniPDropListText", "nie eksportować\neksportować").split(QLatin1Char('\n'));
    // Goes with the second entry, "eksportować", so a document type starts out as exported.
    parametr.Wartosc = QStringLiteral("1");
    return true;
}
