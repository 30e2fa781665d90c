/*
 * Turns the integer codes of documents, prices, orders and cash operations into Polish names,
 * translated where a row carries a text id. The name functions, but for one that picks between two
 * texts, build a small table and hand it over with the code. One lookup template then takes the
 * row with that code or a fallback row, and the chosen text passes through a single translation
 * step. Nothing here is stored between calls, so order of use does not matter. A few predicates
 * sort kinds of sale by the same numbers as their table.
 */
#include "framework/NazwyKodow.h"

#include "platform/korvel/MLgTools.h"

#include <initializer_list>

namespace NazwyKodow_detail
{

// The short and the long form of one code.
struct TNazwaDwojaka {
    // Rows are filled by position, each text before its id, the reverse of the argument order of
    // TekstOpisowDokumentu.
    int Kod;
    const char* Krotka;
    // Each form has its own id, so two forms with the same Polish wording can still be translated
    // differently; nullptr keeps the form in Polish.
    const char* IdKrotkiej;
    const char* Dluga;
    const char* IdDlugiej;
};

// Works for either row type because it reads nothing but `Kod`. The table needs at least one row.
// The returned reference points into the caller's braced list, which lives until the end of the
// full expression holding the call, so it must not be kept longer.
template <class T> const T& Wiersz(std::initializer_list<T> tabela, int kod, int domyslny)
{
    // The first row stands in until a row of `domyslny` is met, so a default that has no row still
    // gives a name.
    const T* inny = tabela.begin();
    for (const T& w : tabela) {
        // An exact match ends the search at once, so of two rows with the same code the first one
        // counts.
        if (w.Kod == kod)
            return w;
        // Only remembered, not returned, because the exact code may still follow further down the
        // table.
        if (w.Kod == domyslny)
            inny = &w;
    }
    return *inny;
}

// An unknown code takes row 0: for cash operations code 99 with `krotka` true gives "normalna".
QString Nazwa(std::initializer_list<TNazwaDwojaka> tabela, int kod, bool krotka)
{
    const TNazwaDwojaka& w = Wiersz(tabela, kod, 0);
    return krotka ? TekstOpisowDokumentu(w.IdKrotkiej, w.Krotka) : TekstOpisowDokumentu(w.IdDlugiej, w.Dluga);
}

} // namespace NazwyKodow_detail

using namespace NazwyKodow_detail;

// With the price level table and default 1, code 3 gives "ceny nocne", while code 9 matches
// nothing and gives "ceny detaliczne".
QString NazwaZTabeli(std::initializer_list<TNazwaKodu> tabela, int kod, int domyslny)
{
    const TNazwaKodu& w = Wiersz(tabela, kod, domyslny);
    return TekstOpisowDokumentu(w.Id, w.Tekst);
}

QString TekstOpisowDokumentu(const char* id, const char* tekst)
{
    // The literals hold Polish letters, so they must reach the program as UTF-8; the ids are plain
    // ASCII, for which Latin-1 is enough.
    const QString polski = QString::fromUtf8(tekst);
    // Without an id there is no key to look up, so the translation library is not asked and the
    // Polish text is the same in every language.
    if (id == nullptr)
        return polski;
    return TMLgTools::GetString(QStringLiteral("QorWyDok_UQorOpcD"), QString::fromLatin1(id), polski);
}

// The codes start at 1, so 0 is not a level of its own and reads as "ceny detaliczne".
QString NazwaPoziomuCen(int kod)
{
    return NazwaZTabeli({{1, "ceny detaliczne", "return_00106"},
                         {2, "ceny hurtowe", "return_00107"},
                         {3, "ceny nocne", "return_00108"},
                         {4, "ceny dodatkowe", "return_00109"},
                         {5, "ceny ewidencyjne", "return_00110"},
                         {6, "ceny magazynowe", "return_00111"},
                         {7, "ceny zakupu FIFO", "return_00112"}},
                        kod, 1);
}

// Same codes as NazwaPoziomuCen, worded as an adjective in the singular; a code added to one table
// needs its row in the other, or it reads here as "detaliczny".
QString NazwaRodzajuCeny(int kod)
{
    return NazwaZTabeli({{1, "detaliczny", "return_00113"},
                         {2, "hurtowy", "return_00114"},
                         {3, "nocny", "return_00115"},
                         {4, "dodatkowy", "return_00116"},
                         {5, "ewidencyjny", "return_00117"},
                         {6, "magazynowy", "return_00118"},
                         {7, "FIFO", "return_00119"}},
                        kod, 1);
}

// Kinds 6 to 8 have no id and stay in Polish. The numbers are also tested by the three predicates
// below, so a new kind has to be placed in those as well.
QString NazwaRodzajuSprzedazy(int kod)
{
    return NazwaZTabeli({{0, "faktura VAT", "return_00120"},
                         {1, "rachunek (bez VAT)", "return_00121"},
                         {2, "wewnątrzwspólnotowa dostawa towarów", "return_00122"},
                         {3, "eksport usług", "return_00123"},
                         {4, "odwrotne obciążenie", "return_00124"},
                         {5, "eksport towarów", "NazwaRodreturn_00003"},
                         {6, "podzielona płatność", nullptr},
                         {7, "faktura fiskalna", nullptr},
                         {8, "sprzedaż zwolniona", nullptr}},
                        kod, 0);
}

// Kind 4, reverse charge, is left out although it lies between the listed ones, so a range test
// from 2 to 5 would not do here.
bool CzySprzedazZagraniczna(int rodzaj)
{
    return rodzaj == 2 || rodzaj == 3 || rodzaj == 5;
}

// Plain complement of the foreign kinds: kind 4 counts as domestic, and so does a code that has no
// name, such as 99.
bool CzySprzedazKrajowa(int rodzaj)
{
    return !CzySprzedazZagraniczna(rodzaj);
}

// Not the same split as domestic and foreign: kinds 4 and 8 are domestic yet give false here.
// Kinds 0, 1, 6 and 7 give true, as does a code outside the table.
bool CzyRodzajSprzedazyZCenamiBrutto(int rodzaj)
{
    return !((rodzaj >= 2 && rodzaj <= 5) || rodzaj == 8);
}

// A separate numbering from NazwaRodzajuSprzedazy: 0 and 1 read alike in both, but 2 is the VAT
// refund for travellers here and an intra-Community supply there.
QString NazwaRodzajuFakturyDoParagonu(int kod)
{
    return NazwaZTabeli({{0, "faktura VAT", "return_00125"},
                         {1, "rachunek (bez VAT)", "return_00126"},
                         {2, "zwrot VAT dla podróżnych", "return_00127"},
                         {3, "Faktura VAT do paragonu z NIP", "NazwaRodreturn_00002"},
                         {4, "Faktura dla osoby fizycznej", "NazwaRodreturn_00006"}},
                        kod, 0);
}

// Every code other than 0, negative ones included, gives "na potrzeby własne"; there is no
// fallback to the text of 0 as in the tables.
QString NazwaPrzeznaczeniaFaktury(int kod)
{
    return kod == 0 ? TekstOpisowDokumentu("return_00131", "dla kontrahenta")
                    : TekstOpisowDokumentu("return_00132", "na potrzeby własne");
}

// `krotka` picks the form. Code 5 has no id for either form, so both stay in Polish; code 4 has
// the same wording twice but under two ids.
QString NazwaRodzajuDokumentuPrzychodowego(int kod, bool krotka)
{
    return Nazwa(
        {{0, "dok. przych. - zwroty towarów", "return_00138", "dokument przychodowy - zwroty towarów",
          "return_00139"},
         {1, "potw. zwrotów na kasach", "return_00140", "potwierdzenie zwrotów na kasach", "return_00141"},
         {2, "dok. przych. - uznane reklamacje", "return_00142", "dokument przychodowy - uznane reklamacje",
          "return_00143"},
         {3, "oczywiste pomyłki w ewidencji", "return_00144", "dok. przych. - oczywiste pomyłki w ewidencji",
          "return_00145"},
         {4, "dok. przych. - fiskalne wydanie prezentu", "return_00146",
          "dok. przych. - fiskalne wydanie prezentu", "return_00147"},
         {5, "dok. przych. - zw. do par. z NIP 450zł", nullptr,
          "dok. przych. - zwrot do paragonu z NIP 450zł", nullptr}},
        kod, krotka);
}

// Codes 3 to 5 are the accepted outcomes and differ in the remedy: repair, return or exchange. An
// unknown code reads as "przyjęta", the opening status.
QString NazwaStatusuReklamacji(int kod)
{
    return NazwaZTabeli({{0, "przyjęta", "return_00148"},
                         {1, "w rozpatrzeniu", "return_00149"},
                         {2, "u rzeczoznawcy", "return_00150"},
                         {3, "pozytywnie rozpatrzona - naprawa", "return_00151"},
                         {4, "pozytywnie rozpatrzona - przyjęcie zwrotu", "return_00152"},
                         {5, "pozytywnie rozpatrzona - wymiana", "NazwaStareturn_00013"},
                         {6, "odrzucona", "return_00154"}},
                        kod, 0);
}

// The default is 5, not 0, so an unknown code such as 9 reads as "zrealizowane". The numbers do
// not follow the progress of an order: 6 is "przygotowane" and 8 "niepotwierdzone", both above the
// completed 5.
QString NazwaStatusuZamowieniaOdbiorcy(int kod)
{
    return NazwaZTabeli({{0, "oczekuje", "return_00155"},
                         {1, "odrzucone", "return_00156"},
                         {2, "potwierdzone", "return_00157"},
                         {3, "w realizacji", "return_00158"},
                         {4, "częściowo zrealizowane", "return_00159"},
                         {5, "zrealizowane", "return_00160"},
                         {6, "przygotowane", "NazwaStareturn_00014"},
                         {7, "zrealizowane - PDF z dok. realizującym na Email", "NazwaStareturn_00015"},
                         {8, "niepotwierdzone", nullptr}},
                        kod, 5);
}

// Codes 3 and 4 both mean finished, 3 with the goods issued as well. Their ids run in the opposite
// order to the codes; each id belongs to its text, so they must not be renumbered to match.
QString NazwaStatusuProdukcji(int kod)
{
    return NazwaZTabeli({{0, "W przygotowaniu", "NazwaStareturn_00003"},
                         {1, "W produkcji", "NazwaStareturn_00004"},
                         {2, "Poprawa ilości wyprodukowanych", "NazwaStareturn_00005"},
                         {3, "Zakończony - towar wydany", "NazwaStareturn_00007"},
                         {4, "Zakończony", "NazwaStareturn_00006"},
                         {5, "Produkcja składników", "NazwaStareturn_00016"},
                         {6, "Odrzucony", "NazwaStareturn_00017"}},
                        kod, 0);
}

// An unknown code reads as "W przygotowaniu", the row of 0.
QString NazwaStatusuCennikaProducenta(int kod)
{
    return NazwaZTabeli({{0, "W przygotowaniu", "NazwaStareturn_00018"},
                         {1, "Gotowy", "NazwaStareturn_00019"},
                         {2, "Zamknięty", "NazwaStareturn_00020"},
                         {3, "Centralny", "NazwaStareturn_00021"}},
                        kod, 0);
}

// Codes 0 to 21 without a gap; any other takes row 0. Many rows, such as 4 to 6 and 8 to 13, word
// both forms alike but keep two ids.
QString NazwaRodzajuOperacjiKasowej(int kod, bool krotka)
{
    return Nazwa(
        {{0, "normalna", "return_00163", "normalna wpłata / wypłata", "return_00164"},
         {1, "otwarcie zmiany", "return_00165", "otwarcie zmiany kasjera", "return_00166"},
         {2, "zamknięcie zmiany", "return_00167", "zamknięcie zmiany kasjera", "return_00168"},
         {3, "zerowanie gotówki", "return_00169", "zerownie stanu gotówki na drukarce", "return_00170"},
         {4, "doładowanie karty", "return_00171", "doładowanie karty", "return_00172"},
         {5, "rozładowanie karty", "return_00173", "rozładowanie karty", "return_00174"},
         {6, "zapłata za rachunek", "return_00175", "zapłata za rachunek", "return_00176"},
         {7, "wypłata za zw. par.", "return_00177", "wypłata za zwrot do paragonu", "return_00178"},
         {8, "wypłata do banku", "return_00179", "wypłata do banku", "return_00180"},
         {9, "otwarcie sejfu", "return_00181", "otwarcie sejfu", "return_00182"},
         {10, "zamknięcie sejfu", "return_00183", "zamknięcie sejfu", "return_00184"},
         {11, "wpłata do sejfu", "return_00185", "wpłata do sejfu", "return_00186"},
         {12, "wypłata z sejfu", "return_00187", "wypłata z sejfu", "return_00188"},
         {13, "rozliczenie sejfu", "return_00189", "rozliczenie sejfu", "return_00190"},
         {14, "cashback", "NazwaTypreturn", "wypłata cashback", "NazwaTypreturn_00001"},
         {15, "doładowanie karty BonCard", "NazwaTypreturn_00002", "doładowanie karty podarunkowej BonCard",
          "NazwaTypreturn_00003"},
         {16, "rachunek NRB", "NazwaTypreturn_00004", "rachunek jednorazowy NRB", "NazwaTypreturn_00005"},
         {17, "doładowanie PaySafe", "NazwaTypreturn_00006", "doładowanie PaySafe", "NazwaTypreturn_00007"},
         {18, "doładowanie karty GiftCard", "NazwaTypreturn_00008", "doładowanie karty podarunkowej GiftCard",
          "NazwaTypreturn_00009"},
         {19, "Wpłata za fakturę/WZ/Zam. Odbiorcy", "NazwaTypreturn_00200",
          "Wpłata za fakturę sprzedaży/WZ/Zam. Odbiorcy", "NazwaTypreturn_00201"},
         {20, "Wypłata za fakt. kor.", "NazwaTypreturn_00202", "Wypłata za fakturę korygującą sprzedaży",
          "NazwaTypreturn_00203"},
         {21, "doładowanie energetyczne", "NazwaTypreturn_00204", "wpłata za doładowanie energetyczne",
          "NazwaTypreturn_00205"}},
        kod, krotka);
}

// An unknown code, say 6 or -1, takes the `InnyKod` row and reads as "Nieznany" instead of passing
// for "Obcy", the name of code 0.
QString NazwaRodzajuOperacjiBankowej(int kod)
{
    return NazwaZTabeli({{0, "Obcy", "NazwaTypreturn_00015"},
                         {1, "Własny", "NazwaTypreturn_00016"},
                         {2, "Transfer", "NazwaTypreturn_00017"},
                         {3, "Wynagrodzenie", "NazwaTypreturn_00018"},
                         {4, "Opłata bankowa", "NazwaTypreturn_00019"},
                         {5, "Kompensata", "NazwaTypreturn_00020"},
                         {InnyKod, "Nieznany", "NazwaTypreturn_00021"}},
                        kod, InnyKod);
}

// Code 1 has no row of its own: it takes the `InnyKod` row, "zamknięta", as does any code other
// than 0 and 2.
QString NazwaStanuZmianyKasjera(int kod)
{
    return NazwaZTabeli({{0, "otwarta", "return_00191"},
                         {2, "rozliczona", "return_00193"},
                         {InnyKod, "zamknięta", "return_00192"}},
                        kod, InnyKod);
}

// Only code 1 is a full stocktaking; 0 and every other value read as "Cząstkowy".
QString NazwaRodzajuRemanentu(int kod)
{
    return NazwaZTabeli({{1, "Całościowy", "NazwaRodreturn_00001"}, {InnyKod, "Cząstkowy", "NazwaRodreturn"}},
                        kod, InnyKod);
}

// No row has an id, so these names appear in Polish whatever the language. An unknown code reads
// as "Brak".
QString NazwaStatusuEtapuWDrodze(int kod)
{
    return NazwaZTabeli({{0, "Brak", nullptr},
                         {1, "Wprowadzanie", nullptr},
                         {2, "Tryb sprawdzania", nullptr},
                         {3, "Marżowanie", nullptr},
                         {4, "Do zatwierdzenia", nullptr},
                         {5, "Zawieszona", nullptr}},
                        kod, 0);
}
