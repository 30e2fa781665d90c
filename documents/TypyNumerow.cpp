/*
 * Maps a document type and its options to a numbering type code, and a code to its name and
 * default number format. TypNumeruDokumentu settles the document types with many outcomes in a
 * switch and looks the others up in NumeracjeTypow; the code it yields is what NazwaTypuNumeru and
 * DomyslnyFormatNumeru take, and both read the one table inside Znajdz. Lista is a separate
 * ordering of the codes, so a new code has to be entered in each place that should know it. The
 * tables are constant, so no call depends on an earlier one.
 */
#include "documents/TypyNumerow.h"

#include "documents/RegulyTypowDokumentu.h"
#include "platform/korvel/MLgTools.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TypyNumerow_detail
{

// One row of the table in Znajdz. A row is found by Kod and not by its place, so rows may be
// moved, but changing a Kod changes which documents the row serves.
struct TTypNumeru {
    int Kod;
    // The Polish name: passed along to the translation when IdTekstu is set, and the whole result
    // when IdTekstu is null.
    QString Nazwa;
    // Null for names that are never translated.
    QString IdTekstu;
    // Backslashes are doubled in the source, so the stored text of code 3 is PZ/\r/\N; written
    // singly, \r would turn into a carriage return. Codes 121 to 124 hold an empty format, so
    // isEmpty does not tell them from an unknown code.
    QString Format;
};

// The row Znajdz falls back on. Its null strings make the name and the format empty without a test
// in the callers, and its null IdTekstu keeps NazwaTypuNumeru from asking for a translation.
const TTypNumeru& Brak()
{
    // Static because a reference to it is handed out; an ordinary local would be gone once the
    // function returned.
    static const TTypNumeru brak{-1, {}, {}, {}};
    return brak;
}

// Walks the table from the top and returns the first row with the code, so a second row with the
// same Kod would never be found. The codes run from 0 to 111 and then from 121 to 153: code 121
// stands at index 112, which is why the code cannot serve as an index, and code 115 falls in the
// gap and gets the Brak row. The result refers to static data, so callers may hold the reference
// after the call.
const TTypNumeru& Znajdz(int kod)
{
    // Built on the first call and reused by later ones. Rows 140 to 153 carry a null QString() as
    // their text id; an empty literal in its place would not be null, and NazwaTypuNumeru would
    // then ask for a translation under an empty id.
    static const TTypNumeru typy[] = {
        {0, u"Faktura dostawcy"_s, u"return"_s, u"\\ZFD/\\r/\\N"_s},
        {1, u"Faktura korygująca dostawcy"_s, u"return_00002"_s, u"\\ZFDKOR/\\r/\\N"_s},
        {2, u"Zwrot do dostawcy"_s, u"return_00003"_s, u"ZWFD/\\r/\\N"_s},
        {3, u"Dokument PZ"_s, u"return_00006"_s, u"PZ/\\r/\\N"_s},
        {4, u"Dokument MP"_s, u"return_00008"_s, u"MP/\\r/\\N"_s},
        {5, u"Faktura VAT RR"_s, u"return_00010"_s, u"VATRR/\\r/\\N"_s},
        {6, u"Faktura własna"_s, u"return_00017"_s, u"\\BFV/\\r/\\N"_s},
        {7, u"Faktura dla osoby fizycznej (do paragonu)"_s, u"return_00022"_s, u"\\BFVKL/\\r/\\N"_s},
        {8, u"Faktura korygująca"_s, u"return_00023"_s, u"\\BKOFV/\\r/\\N"_s},
        {9, u"Faktura korygująca dla klienta (do paragonu)"_s, u"return_00025"_s, u"\\BKOFVKL/\\r/\\N"_s},
        {10, u"Zwrot do faktury"_s, u"return_00026"_s, u"ZWFV/\\r/\\N"_s},
        {11, u"Zwrot do paragonu"_s, u"return_00027"_s, u"ZWPAR/\\r/\\N"_s},
        {12, u"Dokument WZ"_s, u"return_00028"_s, u"WZ/\\r/\\N"_s},
        {13, u"Dokument MW"_s, u"return_00029"_s, u"MW/\\r/\\N"_s},
        {14, u"Obrót opakowaniami - dostawcy"_s, u"return_00031"_s, u"OPAK/D/\\r/\\N"_s},
        {15, u"Obrót opakowaniami - odbiorcy"_s, u"return_00032"_s, u"OPAK/O/\\r/\\N"_s},
        {16, u"Dokument Straty"_s, u"return_00033"_s, u"ST/\\r/\\N"_s},
        {17, u"Dokument PW"_s, u"return_00034"_s, u"PW/\\r/\\N"_s},
        {18, u"Dokument RW"_s, u"return_00036"_s, u"RW/\\r/\\N"_s},
        {19, u"Przecena"_s, u"return_00038"_s, u"PRZEC/\\r/\\N"_s},
        {20, u"Zamrożona przecena"_s, u"return_00039"_s, u"ZAMR_PRZEC/\\r/\\N/\\B"_s},
        {21, u"Dokument MM"_s, u"return_00040"_s, u"MM/\\r/\\N"_s},
        {22, u"Remanent"_s, u"return_00041"_s, u"REM/\\r/\\N"_s},
        {23, u"Zamrożony ramanent"_s, u"return_00042"_s, u"ZAMR_REM/\\r/\\N/\\B"_s},
        {24, u"Dokument Bilans Otwarcia"_s, u"return_00044"_s, u"BO/\\r/\\N"_s},
        {25, u"Reklamacja"_s, u"return_00046"_s, u"REKL/\\r/\\N"_s},
        {26, u"Dokument KP"_s, u"return_00049"_s, u"KP/\\r\\M\\D/\\N"_s},
        {27, u"Dokument KW"_s, u"return_00050"_s, u"KW/\\r\\M\\D/\\N"_s},
        {28, u"Dokument Płatności"_s, u"return_00055"_s, u"PLAT/\\r\\M\\D/\\N"_s},
        {29, u"Import utargu z kasy"_s, u"return_00056"_s, u"KASY/UTARG/\\r\\M\\D/\\k"_s},
        {30, u"Import sprzedaży po towarach"_s, u"return_00057"_s, u"PARAGON/\\r\\M\\D/\\B/\\k"_s},
        {31, u"Paragon Talvoprint"_s, u"return_00058"_s, u"TV/PAR/\\r\\M\\D/\\N/\\k"_s},
        {32, u"Raport dobowy Talvoprint"_s, u"return_00060"_s, u"TV/UTARG/\\r\\M\\D/\\N/\\k"_s},
        {33, u"Wpłata gotówki Talvoprint"_s, u"return_00061"_s, u"WPL/\\r\\M\\D/\\N/\\k"_s},
        {34, u"Wypłata gotówki Talvoprint"_s, u"return_00062"_s, u"WYP/\\r\\M\\D/\\N/\\k"_s},
        {35, u"Zamówienie do dostawcy"_s, u"return_00063"_s, u"ZAM/\\r/\\N"_s},
        {36, u"Rachunek dla odbiorcy"_s, u"return_00067"_s, u"\\BRU/\\r/\\N"_s},
        {37, u"Rozbieżność z dostawy"_s, u"return_00068"_s, u"ROZB/\\r/\\N"_s},
        {38, u"Zamówienie od odbiorcy"_s, u"return_00065"_s, u"\\ZZAM/ODB/\\r/\\N"_s},
        {39, u"Potwierdzenie zamówienia odbiorcy"_s, u"return_00066"_s, u"POTW/ZAM/ODB/\\r/\\N"_s},
        {40, u"Propozycja zamówienia do dostawcy"_s, u"return_00064"_s, u"ZAM/PROPOZ/\\r/\\N"_s},
        {41, u"Receptura"_s, u"return_00047"_s, u"REC/\\r/\\N"_s},
        {42, u"Wymiana towaru u dostawcy"_s, u"return_00070"_s, u"WYM/\\r/\\N"_s},
        {43, u"WZ-ka paragonowa Talvoprint"_s, u"return_00071"_s, u"TV/WZPAR/\\r\\M\\D/\\N/\\k"_s},
        {44, u"Faktura własna wewnątrzwspólnotowa"_s, u"return_00018"_s, u"\\BFVEU/\\r/\\N"_s},
        {45, u"Faktura wewnętrzna do wewnątrzwsp. dostawy"_s, u"return_00011"_s, u"FWEU/\\r/\\N"_s},
        {46, u"Centralne zamówienie"_s, u"return_00072"_s, u"ZAM/CENTR/\\r/\\N"_s},
        {47, u"Centralne MW"_s, u"return_00073"_s, u"MW/CENTR/\\r/\\N"_s},
        {48, u"Faktura pro forma"_s, u"return_00021"_s, u"\\BFPF/\\r/\\N"_s},
        {49, u"Wydanie prezentu"_s, u"return_00074"_s, u"WP_LOJAL/\\r/\\N"_s},
        {50, u"Dokument Bilans Opakowań"_s, u"return_00045"_s, u"B_OPAK/\\r/\\N"_s},
        {51, u"Faktura własna - eksport usług"_s, u"return_00019"_s, u"\\BFVEXPU/\\r/\\N"_s},
        {52, u"Rozliczenie zmiany kasjera"_s, u"return_00076"_s, u"ZMKAS/\\r/\\N"_s},
        {53, u"Anulowany paragon Talvoprint"_s, u"return_00059"_s, u"ANUL/PAR/\\r\\M\\D/\\N/\\k"_s},
        {54, u"Odbiór częściowy"_s, u"return_00077"_s, u"ODBCZ/\\r\\N"_s},
        {55, u"Korekta stanów ujemnych FIFO"_s, u"return_00078"_s, u"KORFIFO/\\r\\N"_s},
        {56, u"Dostawa prasy"_s, u"return_00080"_s, u"\\BDPRS/\\r/\\N"_s},
        {57, u"Rozliczenie prasy"_s, u"return_00081"_s, u"\\BRPRS/\\r/\\N"_s},
        {58, u"Korekta WZ"_s, u"return_00087"_s, u"KORWZ/\\r/\\N"_s},
        {59, u"Nota obciążeniowa"_s, u"return_00051"_s, u"NOT/OBC/\\r\\M\\D/\\N"_s},
        {60, u"Nota uznaniowa"_s, u"return_00052"_s, u"NOT/UZN/\\r\\M\\D/\\N"_s},
        {61, u"Przesunięcie"_s, u"return_00048"_s, u"PRZES/\\r/\\N"_s},
        {62, u"Kontrakt z dostawcą"_s, u"return_00083"_s, u"\\ZKTRD/\\r/\\N"_s},
        {63, u"Dostawa paliwa"_s, u"return_00085"_s, u"PZ_PAL/\\r/\\N"_s},
        {64, u"Stan stacji"_s, u"return_00086"_s, u"ST_ST/\\r/\\N"_s},
        {65, u"Karta przewozu"_s, u"return_00088"_s, u"KTPRZEW/\\r\\N"_s},
        {66, u"Faktura wewn. korygująca do wewnątrzwsp. dostawy"_s, u"return_00014"_s, u"FWEUKOR/\\r/\\N"_s},
        {67, u"Przyjęcie zużytych opakowań"_s, u"return_00075"_s, u"ZUZ_OPAK/\\r/\\N"_s},
        {68, u"Sprzedaż winiet"_s, u"return_00089"_s, u"SP_WIN/\\r/\\N"_s},
        {69, u"Zwrot winiet"_s, u"return_00090"_s, u"ZW_WIN/\\r/\\N"_s},
        {70, u"Przesunięcie - gratisy"_s, u"return_00091"_s, u"PRZES_GR/\\r/\\N"_s},
        {71, u"Zmiana stawki VAT"_s, u"return_00092"_s, u"ZM_ST_VAT/\\r/\\N"_s},
        {72, u"Kolejka FIFO"_s, u"return_00079"_s, u"KOLFIFO/\\r\\N"_s},
        {73, u"Należność kontrahenta względem sklepu"_s, u"return_00053"_s, u"NAL/OBC/\\r\\M\\D/\\N"_s},
        {74, u"Należność sklepu względem kontrahenta"_s, u"return_00054"_s, u"NAL/UZN/\\r\\M\\D/\\N"_s},
        {75, u"Faktura wewnętrzna do wewnątrzwsp. dostawy VAT 0%"_s, u"return_00012"_s, u"FWEU_0/\\r/\\N"_s},
        {76, u"Faktura wewnętrzna do importu spoza UE"_s, u"return_00013"_s, u"FWIMP/\\r/\\N"_s},
        {77, u"Faktura wewn. korygująca do wewnątrzwsp. dostawy VAT 0%"_s, u"return_00015"_s,
         u"FWEUKOR_0/\\r/\\N"_s},
        {78, u"Faktura wewn. korygująca do importu spoza UE"_s, u"return_00016"_s, u"FWIMPKOR/\\r/\\N"_s},
        {79, u"Centralny kontrakt z dostawcą"_s, u"return_00082"_s, u"\\ZKTRD/CENTR/\\r/\\N"_s},
        {80, u"Korekta partii przy zamykaniu dnia"_s, u"return_00043"_s, u"KOR_PRT/\\r\\M\\D/\\N"_s},
        {81, u"Cennik dostawcy"_s, u"return_00084"_s, u"\\ZCD/\\r/\\N"_s},
        {82, u"Dokument PZ, 0% VAT"_s, u"return_00007"_s, u"PZ0VAT/\\r/\\N"_s},
        {83, u"Zwrot do dostawcy, 0% VAT"_s, u"return_00004"_s, u"ZWFD0VAT/\\r/\\N"_s},
        {84, u"Rozbieżność z dostawy, 0% VAT"_s, u"return_00069"_s, u"ROZB0VAT/\\r/\\N"_s},
        {85, u"Dokument MP, 0% VAT"_s, u"return_00009"_s, u"MP0VAT/\\r/\\N"_s},
        {86, u"Dokument PW, 0% VAT"_s, u"return_00035"_s, u"PW0VAT/\\r/\\N"_s},
        {87, u"Dokument RW, 0% VAT"_s, u"return_00037"_s, u"RW0VAT/\\r/\\N"_s},
        {88, u"Dokument MW, 0% VAT"_s, u"return_00030"_s, u"MW0VAT/\\r/\\N"_s},
        {89, u"Faktura dost. - odwrotne obciążenie"_s, u"return_00001"_s, u"\\ZFDOO/\\r/\\N"_s},
        {90, u"Faktura korygująca dost. - odwrotne obciążenie"_s, u"return_00005"_s, u"\\ZFDOOKOR/\\r/\\N"_s},
        {91, u"Faktura sprzedaży - odwrotne obciążenie"_s, u"return_00020"_s, u"\\BFVOO/\\r/\\N"_s},
        {92, u"Faktura korygująca sprzedaży - odwrotne obciążenie"_s, u"return_00024"_s,
         u"\\BKOFVOO/\\r/\\N"_s},
        {93, u"Zamówienie kuchene"_s, u"return_00093"_s, u"\\k\\2N"_s},
        {94, u"Centralny podział dostawy"_s, u"NazwaTypreturn"_s, u"PD/CENTR/\\r/\\N"_s},
        {95, u"Realizacja sprzedaży MIX"_s, u"NazwaTypreturn_00001"_s, u"SPMIX/\\r/\\N"_s},
        {96, u"BO punktów lojalnościowych"_s, u"NazwaTypreturn_00005"_s, u"BOPKT/\\r/\\N"_s},
        {97, u"Zmiana punktów lojalnościowych"_s, u"NazwaTypreturn_00006"_s, u"ZMPKT/\\r/\\N"_s},
        {98, u"Plan produkcji"_s, u"NazwaTypreturn_00002"_s, u"PL_PROD/\\r/\\N"_s},
        {99, u"Faktura fiskalna z POSa"_s, u"NazwaTypreturn_00003"_s, u"FVP/\\r/\\N"_s},
        {100, u"Korekta faktury fiskalnej z POSa"_s, u"NazwaTypreturn_00004"_s, u"FKVP/\\r/\\N"_s},
        {101, u"Cennik na WWW"_s, u"return_00094"_s, u"CENN/\\r/\\N"_s},
        {102, u"Kontrakt z wieloma dostawcami"_s, u"NazwaTypreturn_00007"_s, u"\\ZKTRWD/\\r/\\N"_s},
        {103, u"Kalkulacja"_s, u"NazwaTypreturn_00008"_s, u"KALK/\\r/\\N"_s},
        {104, u"Korekta partii przed remanentem"_s, u"NazwaTypreturn_00009"_s,
         u"KOR_PRT_REM/\\r\\M\\D/\\N"_s},
        {105, u"Cennik producenta (HZC)"_s, u"NazwaTypreturn_00016"_s, u"\\ZCP/H/\\r/\\N"_s},
        {106, u"Cennik producenta (Kontrakt)"_s, u"NazwaTypreturn_00017"_s, u"\\ZCP/K/\\r/\\N"_s},
        {107, u"MW z magazynu centralnego"_s, u"NazwaTypreturn_00018"_s, u"MWMGC/\\r/\\N"_s},
        {108, u"Faktura własna - eksport towarów"_s, u"NazwaTypreturn_00014"_s, u"\\BFVEXPT/\\r/\\N"_s},
        {109, u"Faktura korygująca sprzedaży - eksport towarów"_s, u"NazwaTypreturn_00015"_s,
         u"\\BKOFVEXPT/\\r/\\N"_s},
        {110, u"Kalkulacja zamówienia"_s, u"NazwaTypreturn_00019"_s, u"KALK_ZAM/\\r/\\N"_s},
        {111, u"Płatność MPP"_s, u"NazwaTypreturn_00010"_s, u"PLAT_SP/\\r\\M\\D/\\N"_s},
        {121, u"MPOS - Otwarcie zmiany na kasie"_s, u"NazwaTypreturn_00011"_s, u""_s},
        {122, u"MPOS - Zamknięcie zmiany na kasie"_s, u"NazwaTypreturn_00012"_s, u""_s},
        {123, u"MPOS - Zamknięcie grupowe zmiany na kasie"_s, u"NazwaTypreturn_00013"_s, u""_s},
        {124, u"MPOS - Zamrożenie w bazie"_s, u"NazwaTypreturn_00020"_s, u""_s},
        {125, u"Obrót opakowań - faktura do paragonu"_s, u"NazwaTypreturn_00023"_s, u"OPAK/FK/\\r/\\N"_s},
        {126, u"Dokument BP"_s, u"NazwaTypreturn_00024"_s, u"BP/\\r\\M\\D/\\N"_s},
        {127, u"Dokument BW"_s, u"NazwaTypreturn_00025"_s, u"BW/\\r\\M\\D/\\N"_s},
        {128, u"Płatność bank - transfer"_s, u"NazwaTypreturn_00026"_s, u"BTR/\\r\\M\\D/\\N"_s},
        {129, u"BP - podzielona płatność"_s, u"NazwaTypreturn_00029"_s, u"BP_SP/\\r\\M\\D/\\N"_s},
        {130, u"BW - podzielona płatność"_s, u"NazwaTypreturn_00030"_s, u"BW_SP/\\r\\M\\D/\\N"_s},
        {131, u"Płatność bank - wynagrodzenie"_s, u"NazwaTypreturn_00031"_s, u"BWN/\\r\\M\\D/\\N"_s},
        {132, u"Rozrachunek - obciążenie"_s, u"NazwaTypreturn_00032"_s, u"ROZ_OBC/\\r\\M\\D/\\N"_s},
        {133, u"Rozrachunek - należność"_s, u"NazwaTypreturn_00033"_s, u"ROZ_NAL/\\r\\M\\D/\\N"_s},
        {134, u"Wyciąg bankowy"_s, u"NazwaTypreturn_00034"_s, u"\\ZWB/\\r\\M\\D/\\N"_s},
        {135, u"Płatność bank - opłata"_s, u"NazwaTypreturn_00027"_s, u"BOP/\\r\\M\\D/\\N"_s},
        {136, u"Kompensata"_s, u"NazwaTypreturn_00028"_s, u"BKO/\\r\\M\\D/\\N"_s},
        {137, u"Lista płac"_s, u"NazwaTypreturn_00035"_s, u"LI_PL/\\r\\M/\\N"_s},
        {138, u"Faktura VAT do paragonu z NIP"_s, u"NazwaTypreturn_00021"_s, u"\\BFVKLN/\\r/\\N"_s},
        {139, u"Korekta faktury VAT do paragonu z NIP"_s, u"NazwaTypreturn_00022"_s, u"\\BKOFVKLN/\\r/\\N"_s},
        {140, u"Dane z inwentaryzatora mobilnego"_s, QString(), u"INW_MOB/\\r/\\N"_s},
        {141, u"Faktura dost. - podzielona płatność"_s, QString(), u"\\ZFDPP/\\r/\\N"_s},
        {142, u"Faktura korygująca dost. - podzielona płatność"_s, QString(), u"\\ZFDPPKOR/\\r/\\N"_s},
        {143, u"Faktura własna - podzielona płatność"_s, QString(), u"\\BFVPP/\\r/\\N"_s},
        {144, u"Faktura korygująca sprzedaży - podzielona płatność"_s, QString(), u"\\BKOFVPP/\\r/\\N"_s},
        {145, u"Faktura fiskalna"_s, QString(), u"FVF/\\r/\\N/\\B"_s},
        {146, u"Faktura korygująca fakturę fiskalną"_s, QString(), u"KOFVF/\\r/\\N/\\B"_s},
        {147, u"Planowana zmiana stawki VAT"_s, QString(), u"PLAN_ZM_ST_VAT/\\r/\\N"_s},
        {148, u"Kontrakt z dostawcą - ilościowy"_s, QString(), u"\\ZKTRDI/\\r/\\N"_s},
        {149, u"Centralny kontrakt z dostawcą - ilościowy"_s, QString(), u"\\ZKTRDI/CENTR/\\r/\\N"_s},
        {150, u"Zwort do paragonu z NIP 450zł"_s, QString(), u"ZWPARNIP/\\r/\\N"_s},
        {151, u"Dokument w Buforze Nowych Dokumentów"_s, QString(), u"BUF_\\B/\\r/\\N"_s},
        {152, u"Faktura własna - sprzedaż zwolniona"_s, QString(), u"\\BFVSZ/\\r/\\N/\\B"_s},
        {153, u"Faktura korygująca sprzedaży - sprzedaż zwolniona"_s, QString(), u"\\BKOFVSZ/\\r/\\N"_s},
    };
    for (const TTypNumeru& t : typy)
        if (t.Kod == kod)
            return t;
    return Brak();
}

// A document type whose numbering type is fixed or turns on one option.
struct TNumeracjaTypu {
    // The key of the row. One row per document type is enough, as the search stops at the first
    // match.
    int TypDok;
    // The code taken when Opcja is 0 or when the chosen option does not match Wartosc.
    int TypNumeru;
    // The option that chooses the other numbering type: 1, 2 or 5; 0 for none.
    int Opcja = 0;
    // The value that chooses it; -1 for any value but 0.
    int Wartosc = -1;
    // The code taken when the option matches. Rows without an option leave it at -1 and it is not
    // read for them; a row that sets Opcja has to set this too, or -1 would be given out as a
    // code.
    int Inny = -1;
};
// Types 31, 32, 33, 34, 39, 51 and 121 have no row because the switch in TypNumeruDokumentu
// returns for them before this table is read; a row added for one of them would have no effect.
// The rows that turn on option 5 swap a code for its 0% VAT counterpart: type 2 goes from 3 to 82
// and type 26 from 37 to 84. The rising order of TypDok is not something the search relies on.
constexpr TNumeracjaTypu NumeracjeTypow[] = {
    {1, 14, 1, -1, 15},
    {2, 3, 5, -1, 82},
    {3, 4, 5, -1, 85},
    {4, 2, 5, -1, 83},
    {5, 12},
    {6, 13, 5, -1, 88},
    {7, 10},
    {8, 11, 1, 5, 150},
    {9, 17, 5, -1, 86},
    {10, 18, 5, -1, 87},
    {11, 21},
    {14, 24},
    {15, 73, 1, -1, 74},
    {16, 22},
    {17, 23},
    {18, 19},
    {19, 20},
    {20, 30},
    {21, 31},
    {23, 16},
    {24, 25},
    {25, 41},
    {26, 37, 5, -1, 84},
    {27, 42},
    {28, 43},
    {30, 50},
    {36, 7, 1, 3, 138},
    {37, 9, 1, 3, 139},
    {40, 48},
    {43, 59, 1, -1, 60},
    {44, 65},
    {45, 54},
    {47, 40},
    {48, 39},
    {49, 38},
    {50, 35},
    {52, 29},
    {53, 32},
    {54, 33, 1, -1, 34},
    {55, 49},
    {56, 52},
    {59, 53},
    {61, 46},
    {63, 47},
    {67, 95},
    {68, 72},
    {69, 55},
    {71, 98},
    {73, 80, 1, 1, 104},
    {75, 68},
    {76, 69},
    {77, 67},
    {78, 61},
    {80, 58},
    {81, 56},
    {82, 57},
    {83, 94},
    {85, 81},
    {86, 79},
    {87, 62},
    {88, 70},
    {89, 96},
    {90, 97},
    {91, 63},
    {92, 64},
    {100, 71},
    {101, 93},
    {112, 99},
    {113, 100},
    {114, 102},
    {115, 103},
    {116, 106, 2, 1, 105},
    {117, 107},
    {119, 110},
    {120, 125},
    {122, 132, 1, -1, 133},
    {123, 134},
    {124, 137},
    {126, 147},
    {127, 148},
    {128, 149},
    {981, 140},
};

// The codes are grouped by kind, not sorted by number, and each stands here once. Codes 93, 99,
// 100 and 121 to 124 have a row in Znajdz but no place here, although 93, 99 and 100 can be
// results of TypNumeruDokumentu. The declared size must follow the number of entries: too small
// does not compile, while too large fills the tail with zeros and would list code 0 again.
constexpr std::array<int, 138> Lista = {
    0,   5,   89,  141, 45, 75,  76,  66,  77,  78,  1,   90, 142, 2,   83,  3,   82,  4,   85,  37,
    84,  42,  35,  40,  38, 39,  56,  57,  62,  148, 149, 81, 79,  102, 63,  64,  6,   44,  51,  108,
    91,  143, 145, 152, 36, 7,   138, 125, 8,   9,   139, 92, 144, 146, 109, 153, 48,  10,  11,  150,
    12,  58,  13,  88,  14, 15,  16,  65,  17,  86,  18,  87, 19,  20,  21,  22,  23,  80,  104, 24,
    50,  25,  41,  61,  26, 27,  28,  111, 59,  60,  73,  74, 126, 127, 128, 136, 135, 131, 129, 130,
    132, 133, 134, 137, 29, 30,  31,  53,  43,  32,  33,  34, 46,  47,  107, 49,  67,  52,  54,  55,
    72,  68,  69,  70,  71, 147, 95,  98,  103, 101, 96,  97, 94,  105, 106, 110, 140, 151,
};

} // namespace TypyNumerow_detail

using namespace TypyNumerow_detail;

// Finds the row once and then chooses between the plain name and the translated one. Code 3 asks
// for the text return_00006, code 141 gives its Polish name directly and code 115 gives an empty
// string.
QString NazwaTypuNumeru(int typNumeru)
{
    const TTypNumeru& t = Znajdz(typNumeru);
    // True for the rows from 140 up and for the Brak row alike, so an unknown code leaves here
    // with its null name.
    if (t.IdTekstu.isNull())
        return t.Nazwa;
    return TMLgTools::GetString(u"QorWyDok_DQorNumD"_s, t.IdTekstu, t.Nazwa);
}

// Gives the pattern with its markers still in place, since nothing is filled in here: code 26
// gives KP/\r\M\D/\N.
QString DomyslnyFormatNumeru(int typNumeru)
{
    return Znajdz(typNumeru).Format;
}

// Works in two steps: the switch returns for each document type it lists, and the rest go on to
// NumeracjeTypow. Where an option is compared with fixed values, a value without a branch of its
// own takes the type's general code instead of failing. formaPlat matters for type 51 alone.
// Callers have to check the result before they use typNumeru: on false it is unchanged for a type
// that is not listed, but already overwritten for type 121.
bool TypNumeruDokumentu(int typDok, int opcja1, int opcja2, int opcja3, int opcja5, int formaPlat,
                        int& typNumeru)
{
    switch (typDok) {
    case 31:
        // opcja1 is tested before opcja2: opcja1 6 with opcja2 3 gives 89, and 5 is reached only
        // when opcja1 is neither 6 nor 7.
        typNumeru = opcja1 == 6 ? 89 : opcja1 == 7 ? 141 : opcja2 == 3 ? 5 : 0;
        return true;
    case 32:
        // The corrections of the invoices of type 31: opcja1 6 and 7 lead to 90 and 142 where type
        // 31 has 89 and 141. opcja2 has no say here.
        typNumeru = opcja1 == 6 ? 90 : opcja1 == 7 ? 142 : 1;
        return true;
    case 33: {
        // Indexed by opcja1, so the order of the entries carries the meaning: 4 gives 91 and 8
        // gives 152. Entry 0 repeats the general code 6 and keeps the others in step with their
        // option values.
        static constexpr int wgOpcji[] = {6, 36, 44, 51, 91, 108, 143, 145, 152};
        // The range test keeps the index inside the array, whose last index is 8; an entry added
        // at the end is reached only if the upper bound is raised with it. 0, negative values and
        // 9 or more give 6.
        typNumeru = opcja1 >= 1 && opcja1 <= 8 ? wgOpcji[opcja1] : 6;
        return true;
    }
    case 34:
        // Mirrors part of type 33: opcja1 4, 5, 6 and 8 give 92, 109, 144 and 153, the corrections
        // of 91, 108, 143 and 152. Other values take the general correction 8.
        typNumeru = opcja1 == 4 ? 92 : opcja1 == 5 ? 109 : opcja1 == 6 ? 144 : opcja1 == 8 ? 153 : 8;
        return true;
    case 39: {
        // opcja1 picks a pair of codes and this flag picks within it: opcja1 4 gives 75, or 77 for
        // a correction. The braces of this case confine the variable; without them the later case
        // labels would jump past its initialisation, which does not compile.
        const bool korekta = CzyWariantKorekty(opcja3);
        if (opcja1 == 4)
            typNumeru = korekta ? 77 : 75;
        else if (opcja1 == 5)
            typNumeru = korekta ? 78 : 76;
        else
            typNumeru = korekta ? 66 : 45;
        return true;
    }
    case 51:
        // The order of the tests is the precedence. opcja3 1 gives 111 whatever the other values
        // are; otherwise a formaPlat of 2 gives 28, and only with formaPlat 0 does opcja1 decide
        // between 27 and 26.
        typNumeru = opcja3 == 1 ? 111 : formaPlat != 0 ? 28 : opcja1 != 0 ? 27 : 26;
        return true;
    case 121:
        // opcja2 decides first. Its values 3, 4 and 5 lead to one code each, whatever the other
        // options hold, and values without a case, 0 and 1 among them, go to the default branch.
        switch (opcja2) {
        case 2:
            typNumeru = 128;
            // With opcja1 0 such a document is not numbered: the result is false although
            // typNumeru already holds 128.
            return opcja1 != 0;
        case 3:
            typNumeru = 131;
            return true;
        case 4:
            typNumeru = 135;
            return true;
        case 5:
            typNumeru = 136;
            return true;
        default:
            // Two independent choices: opcja3 1 takes the split payment pair 129 and 130 in place
            // of 126 and 127, and a nonzero opcja1 takes the second code of the pair. opcja3 1
            // with opcja1 0 gives 129.
            if (opcja3 == 1)
                typNumeru = opcja1 != 0 ? 130 : 129;
            else
                typNumeru = opcja1 != 0 ? 127 : 126;
            return true;
        }
    default:
        break;
    }
    // Reached by the types without a case above; the first row with the type settles the result.
    for (const TNumeracjaTypu& n : NumeracjeTypow) {
        if (n.TypDok != typDok)
            continue;
        // Turns the option number of the row into the value passed in. Only 1, 2 and 5 are mapped,
        // so a row naming any other option would compare against 0; a new number needs a branch
        // here.
        const int opcja = n.Opcja == 1 ? opcja1 : n.Opcja == 2 ? opcja2 : n.Opcja == 5 ? opcja5 : 0;
        // Type 8 has Wartosc 5, so opcja1 5 gives 150 and opcja1 2 gives 11. Type 2 has Wartosc
        // -1, so a nonzero opcja5, negative ones included, gives 82 and 0 gives 3.
        const bool inny = n.Opcja != 0 && (n.Wartosc < 0 ? opcja != 0 : opcja == n.Wartosc);
        typNumeru = inny ? n.Inny : n.TypNumeru;
        return true;
    }
    // Type 12, for one, has neither a case nor a row and ends here, with typNumeru as the caller
    // passed it.
    return false;
}

std::span<const int> ListaTypowNumerow()
{
    // The span refers to the constant array itself and copies nothing; the array has static
    // storage, so callers may keep the span.
    return Lista;
}
