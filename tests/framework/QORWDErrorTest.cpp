/*
 * Checks the texts, kind and caption that EQORWDError derives from its numeric code. Katalog
 * builds an exception and collects its message and description, and the table-driven tests compare
 * these with expected rows: first which codes have texts at all, then the wording, the place of
 * the extra text and the translation. The last two tests read the exception through its base
 * classes and follow what survives cloning, assignment and the deletion of an inner exception.
 */
#include "framework/QORWDError.h"
#include "tests/framework/TekstyKataloguBledow.h"
#include "tests/support/JezykTestowy.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace QORWDErrorTest_detail
{

// The codes that have a row, as the catalogue lists them.
std::set<int> KodyZWierszem()
{
    // Both ends of a range belong to it, so {2201, 2202} gives two codes. The gaps matter as much
    // as the ranges: a code in a gap, such as 2049, must have no texts.
    const std::pair<int, int> zakresy[] = {
        {2001, 2048}, {2050, 2057}, {2070, 2073}, {2081, 2084}, {2100, 2104}, {2201, 2202},
        {2301, 2303}, {2306, 2308}, {2321, 2324}, {2351, 2353}, {2356, 2358}, {2371, 2374},
        {2401, 2402}, {2404, 2414}, {2801, 2810}, {2813, 2816}, {2818, 2824}, {2826, 2828},
        {2830, 2843}, {2845, 2849}, {2851, 2852}, {2855, 2905}, {2907, 2927}, {2929, 2941},
        {2943, 2945}, {2947, 2963}, {2970, 2978}, {2980, 3005}};
    std::set<int> kody;
    for (auto [od, do_] : zakresy)
        for (int k = od; k <= do_; ++k)
            kody.insert(k);
    return kody;
}

struct Teksty {
    QString komunikat;
    QString opis;
};

// Both texts start as the marker given in przed, because a code without a row leaves its arguments
// untouched. A result still equal to the marker therefore means that nothing was written, which an
// empty start could not tell from an empty text.
Teksty Katalog(int kod, const QString& dodatkowy, const QString& przed = QStringLiteral("przed"))
{
    Teksty t{przed, przed};
    EQORWDError(kod, nullptr, dodatkowy).PodajKomunikatIOpis(t.komunikat, t.opis);
    return t;
}

// Stands in for any subclass, to show that Assign treats a derived exception as an EQORWDError and
// takes its extra text too.
class EBladPochodny : public EQORWDError
{
public:
    using EQORWDError::EQORWDError;
};

TEST(QORWDError, KindAndCaptionFollowTheCodeRanges)
{
    // The codes sit on both sides of each border where the kind or caption changes: 2299 and 2300,
    // 2350 and 2351, 2399 and 2400, 2799 and 2800. Kind 2 covers 2351 to 2399 only, and from 2400
    // the kind is 1 again. A code needs no row to have a caption, as -5 and 3007 show.
    struct Przypadek {
        int kod;
        int rodzaj;
        const char* tytul;
    } przypadki[] = {
        {-5, 0, "Wystąpił błąd"},
        {2000, 0, "Wystąpił błąd"},
        {2299, 0, "Wystąpił błąd"},
        {2300, 1, "Błąd sterownika"},
        {2350, 1, "Błąd sterownika"},
        {2351, 2, "Informacja sterownika"},
        {2399, 2, "Informacja sterownika"},
        {2400, 1, "Błąd wprowadzania danych"},
        {2799, 1, "Błąd wprowadzania danych"},
        {2800, 1, "Operacja nie może zostać wykonana"},
        {3007, 1, "Operacja nie może zostać wykonana"},
    };
    for (const auto& p : przypadki) {
        EQORWDError e(p.kod);
        // Kind, caption and module are read through the base reference, so the test fails if the
        // derived class merely hides these methods instead of overriding them.
        const EMException& przezBaze = e;
        EXPECT_EQ(przezBaze.PodajRodzaj(), p.rodzaj) << p.kod;
        EXPECT_EQ(przezBaze.PodajTytul(), QString::fromUtf8(p.tytul)) << p.kod;
        EXPECT_EQ(przezBaze.PodajModul(), "WD") << p.kod;
        EXPECT_EQ(przezBaze.MacCode(), p.kod);
    }
}

TEST(QORWDError, EveryListedCodeHasTextsAndNoOtherCodeHasAny)
{
    const std::set<int> zWierszem = KodyZWierszem();
    // Guards the list itself: a mistyped or overlapping range would change the total. When a row
    // is added to the catalogue, the ranges and this number must change together.
    ASSERT_EQ(zWierszem.size(), 289u);
    // The scan starts below the first row, 2001, and ends above the last, 3005, so a stray row
    // just outside the list is caught as well.
    for (int kod = 1990; kod <= 3010; ++kod) {
        // The extra text must not be empty here, since some messages consist of nothing else: 2324
        // with an empty one has an empty message and would look like a code without texts.
        Teksty t = Katalog(kod, QStringLiteral("X"));
        if (zWierszem.count(kod)) {
            EXPECT_FALSE(t.komunikat.isEmpty() || t.komunikat == "przed") << kod;
            EXPECT_FALSE(t.opis.isEmpty() || t.opis == "przed") << kod;
        } else {
            EXPECT_EQ(t.komunikat, "przed") << kod;
            EXPECT_EQ(t.opis, "przed") << kod;
        }
    }
    // Checks for null, not just empty: a lookup that finds no row may not even assign an empty
    // string.
    Teksty puste = Katalog(3010, QStringLiteral("X"), QString());
    EXPECT_TRUE(puste.komunikat.isNull() && puste.opis.isNull());
}

TEST(QORWDError, EveryRowReadsAsItsTextsWordIt)
{
    for (const TTekstyBledu& w : TekstyKataloguBledow) {
        SCOPED_TRACE(w.Kod);
        const QString opis = w.Opis != nullptr ? QString::fromUtf8(w.Opis) : QString();
        // The extra text is passed only to rows whose description has a place for it; the others
        // are read with a null one.
        const QString dodatkowy = opis.contains(QStringLiteral("<extra>")) ? QStringLiteral("X") : QString();
        const Teksty t = Katalog(w.Kod, dodatkowy);
        EXPECT_EQ(t.komunikat, QString::fromUtf8(w.Komunikat));
        // A row without an expected description has only its message compared.
        if (w.Opis != nullptr) {
            EXPECT_EQ(t.opis, QString(opis).replace(QStringLiteral("<extra>"), dodatkowy));
        }
    }
}

TEST(QORWDError, DescriptionsAreComposedWithTheExtraText)
{
    // An empty extra text leaves the label in place for 2003, while for 2201 one made only of
    // white space adds no document line. Otherwise the text goes in untrimmed, as the leading
    // spaces of 2202 show. For 2826 its length picks the code name: 8 gives EAN 8, 13 gives EAN
    // 13, 11 and 12 give UPC A, and another length such as 10 gives none. For 2321 and 2371 the
    // extra text is itself the message, with the leading "w" kept.
    struct Przypadek {
        int kod;
        const char* dodatkowy;
        const char* komunikat;
        const char* opis;
    } przypadki[] = {
        {2001, "", "Brak obiektu w bazie danych",
         "Nie powiodła się próba odczytu rekordu z tabeli w bazie danych"},
        {2003, "", "Pozycja listy poza zakresem",
         "Lista nieaktywna lub przekroczony zakres listy.\r\nWartość indeksu: "},
        {2003, "17", "Pozycja listy poza zakresem",
         "Lista nieaktywna lub przekroczony zakres listy.\r\nWartość indeksu: 17"},
        {2017, "PAR", "Niekompletny plik importu z kasy",
         "Brakuje wymaganej linii PAR lub stwierdzono w niej błąd"},
        {2201, "   ", "Została wykryta zmiana (aktualizacja) w dokumentach podczas naprawy okresu otwartego",
         "W trakcie trwania operacji naprawy okresu otwartego zmodyfikowano któryś dokument. Liczniki stanów "
         "lub "
         "ceny magazynowe mogą nie być zgodne z dokumentami. Należy powtórnie uruchomić operację naprawy."},
        {2201, "\t\r\n",
         "Została wykryta zmiana (aktualizacja) w dokumentach podczas naprawy okresu otwartego",
         "W trakcie trwania operacji naprawy okresu otwartego zmodyfikowano któryś dokument. Liczniki stanów "
         "lub "
         "ceny magazynowe mogą nie być zgodne z dokumentami. Należy powtórnie uruchomić operację naprawy."},
        {2202, "  FV 12/2024",
         "Została wykryta zmiana (dodanie) w dokumentach podczas naprawy okresu otwartego",
         "W trakcie trwania operacji naprawy okresu otwartego dodano dokument. Liczniki stanów lub ceny "
         "magazynowe "
         "mogą nie być zgodne z dokumentami. Należy powtórnie uruchomić operację naprawy.\r\nDokument:   FV "
         "12/2024"},
        {2826, "12345678", "Błąd sumy kontrolnej kodu kreskowego",
         "Wprowadzony kod EAN 8: 12345678 ma źle wyliczoną sumę kontrolną"},
        {2826, "5901234123457", "Błąd sumy kontrolnej kodu kreskowego",
         "Wprowadzony kod EAN 13: 5901234123457 ma źle wyliczoną sumę kontrolną"},
        {2826, "12345678901", "Błąd sumy kontrolnej kodu kreskowego",
         "Wprowadzony kod UPC A: 12345678901 ma źle wyliczoną sumę kontrolną"},
        {2826, "123456789012", "Błąd sumy kontrolnej kodu kreskowego",
         "Wprowadzony kod UPC A: 123456789012 ma źle wyliczoną sumę kontrolną"},
        {2826, "1234567890", "Błąd sumy kontrolnej kodu kreskowego",
         "Wprowadzony kod: 1234567890 ma źle wyliczoną sumę kontrolną"},
        {2321, "Brak papieru", "Brak papieru", "[Drukarka fiskalna]:\r\nBrak papieru"},
        {2371, "wKoniec papieru", "wKoniec papieru", "[Drukarka fiskalna]:\r\nwKoniec papieru"},
        {2324, "", "", "[Wyświetlacz kasowy]:\r\n"},
        {2956, "ZW 7/24", "Nie można usunąć dok. dostawy",
         "Do usuwanego dokumentu dostawy został już wygenerowany zwrot lub rozbieżność o NrDok: ZW 7/24. Aby "
         "usunąć "
         "tą dostawę należy najpierw usunąć dokument: ZW 7/24."},
        {2401, "", "Błąd wprowadzania stawki VAT", "Dopuszczalne wartości stawki VAT: 0..100 % oraz ZW"},
        {2402, "Dopuszczalny zakres:\r\n0 % .. 100 %",
         "Błąd wprowadzania wartości marży, narzutu albo rabatu", "Dopuszczalny zakres:\r\n0 % .. 100 %"},
        {2006, "", "Przekroczony limit ilości lub kwoty",
         "Wielkość zapisywana do bazy przekracza dopuszczalny zakres pola"},
        {2414, "", "Błąd wprowadzania spreadu",
         "Wprowadzana wielkość przekracza dopuszczalny zakres -99,99..99,99 %."},
        {2995, "", "Brak nazwy", "Nie można zapisać obiektu z pustą nazwą"},
        {2996, "", "Brak nazwy", "Nie można zapisać obiektu z pustą nazwą"},
        {3001, "R/5", "Receptura w okresie zamkniętym",
         "Znaleziono przynajmniej jedną powiązaną recepturę: R/5 z datą w okresie zamkniętym.\r\nNie można "
         "zmodyfikować receptur dla poprawionego dokumentu magazynowego."},
        {2929, "Import EDI z pliku", "Brak dostępu do lokalnych plików",
         "Dostęp do lokalnych plików jest zablokowany przez inną instancję aplikacji. Nie można wykonać "
         "operacji: "
         "Import EDI z pliku"},
    };
    for (const auto& p : przypadki) {
        Teksty t = Katalog(p.kod, QString::fromUtf8(p.dodatkowy));
        EXPECT_EQ(t.komunikat, QString::fromUtf8(p.komunikat)) << p.kod << " " << p.dodatkowy;
        EXPECT_EQ(t.opis, QString::fromUtf8(p.opis)) << p.kod << " " << p.dodatkowy;
    }
}

// Each piece is fetched under its own key at every call; fixed pieces stay in every language.
TEST(QORWDError, TranslatedPiecesFollowTheirKeys)
{
    // Each line holds a module, a key and a text, parted by tabs. Keys left out on purpose, such
    // as the message of 2826 and both texts of 2072, must fall back to the built-in Polish.
    TJezykTestowy jezyk("QorWyDok_UQorWDEr\tMess_00061\tZMIANA\n"
                        "QorWyDok_UQorWDEr\tDescr_00065\tA.\n"
                        "QorWyDok_UQorWDEr\tDescr_00066\tB.\n"
                        "QorWyDok_UQorWDEr\tEQORWDErGetQORAtDescr_00018\t|Dok: \n"
                        "QorWyDok_UQorWDEr\tDescr_00102\tKod\n"
                        "QorWyDok_UQorWDEr\tDescr_00103\t/EAN8/\n"
                        "QorWyDok_UQorWDEr\tDescr_00106\t!\n"
                        "QorWyDok_UQorWDEr\tMess_00028\tBrak\n"
                        "QorWyDok_UQorWDEr\tDescr_00027\tKlasa '\n"
                        "QorWyDok_UQorWDEr\tDescrAnsiStri_00006\t[DF]:\n"
                        "QorWyDok_UQorWDEr\treturn_00002\tSterownik\n");
    // If the table did not load, the comparisons below would only report built-in texts, so the
    // test stops here.
    ASSERT_TRUE(jezyk.CzyWczytany());
    // 2201 and 2202 share their keys, so both read ZMIANA although their built-in messages differ.
    // 2826 is joined from pieces: Kod, /EAN8/, the number and the final mark. With 123 no code
    // name applies, and the colon comes from a piece that the table does not replace. The line
    // break after the printer's name belongs to the translated piece, so it is missing from
    // [DF]:wPapier.
    struct Przypadek {
        int kod;
        const char* dodatkowy;
        const char* komunikat;
        const char* opis;
    } przypadki[] = {
        {2201, "", "ZMIANA", "A.B."},
        {2202, "FV 1", "ZMIANA", "A.B.|Dok: FV 1"},
        {2826, "12345678", "Błąd sumy kontrolnej kodu kreskowego", "Kod/EAN8/12345678!"},
        {2826, "123", "Błąd sumy kontrolnej kodu kreskowego", "Kod: 123!"},
        {2029, "TX", "Brak", "Klasa 'TX'"},
        {2371, "wPapier", "wPapier", "[DF]:wPapier"},
        {2072, "", "Kontrahent usunięty",
         "Dla nowego dokumentu nie można wybrać kontrahenta usuniętego z listy aktywnych."},
    };
    for (const auto& p : przypadki) {
        Teksty t = Katalog(p.kod, QString::fromUtf8(p.dodatkowy));
        EXPECT_EQ(t.komunikat, QString::fromUtf8(p.komunikat)) << p.kod;
        EXPECT_EQ(t.opis, QString::fromUtf8(p.opis)) << p.kod;
    }
    EXPECT_EQ(EQORWDError(2321).PodajTytul(), "Sterownik");
    // This caption has its own key, absent from the table, so translating the one for 2321 leaves
    // it alone.
    EXPECT_EQ(EQORWDError(2371).PodajTytul(), "Informacja sterownika");
}

TEST(QORWDError, ThePlatformReadsTheTextsThroughTheBase)
{
    EQORWDError e(2801, nullptr, QStringLiteral("Zmiana cen"));
    // The same object is read as a standard exception and as the platform's base, since a handler
    // may catch either; what() gives the message without the description.
    const std::exception& jakoStd = e;
    const EMException& jakoBaza = e;
    EXPECT_EQ(jakoBaza.MacMessage(), "Niewystarczające uprawnienia");
    EXPECT_EQ(jakoBaza.MacDescription(), "Tej zmiany może dokonać tylko użytkownik o uprawnieniu Zmiana cen");
    EXPECT_STREQ(jakoStd.what(), "Niewystarczające uprawnienia");
    // A code without a row shows its detail rather than nothing.
    EXPECT_EQ(EQORWDError(3010, nullptr, QStringLiteral("Kod 3")).MacMessage(), "Kod 3");
    // With neither a row nor an extra text there is nothing to fall back on, so the description
    // stays empty.
    EXPECT_TRUE(EQORWDError(3010).MacDescription().isEmpty());
}

TEST(QORWDError, CloneAssignAndAFreedInnerException)
{
    auto* wewnetrzny = new std::runtime_error("dysk pełny");
    EQORWDError e(2011, wewnetrzny, QStringLiteral("kasa.log"));
    // The inner exception is freed before its message is read, so the constructor must have copied
    // the text. The delete also shows that the caller keeps ownership: the outer exception may not
    // free it again.
    delete wewnetrzny;
    EXPECT_EQ(e.MacInnerMessage(), "dysk pełny");
    EXPECT_TRUE(e.MacDescription().endsWith("kasa.log"));

    // A clone carries the code alone; the extra text and the inner message stay behind, so its
    // description lacks the detail.
    std::unique_ptr<EQORWDError> klon = e.Klonuj();
    EXPECT_EQ(klon->MacCode(), 2011);
    EXPECT_TRUE(klon->PodajTekstDodatkowy().isEmpty());
    EXPECT_TRUE(klon->MacInnerMessage().isEmpty());

    EQORWDError cel(2003, nullptr, QStringLiteral("5"));
    cel.Assign(EBladPochodny(2009, nullptr, QStringLiteral("9")));
    EXPECT_EQ(cel.MacCode(), 2009);
    EXPECT_EQ(cel.PodajTekstDodatkowy(), "9");

    // The source here is a plain base exception, which has no extra text to give: the code changes
    // to 2020, while the "9" from the previous assignment remains.
    cel.Assign(EQORExceptionBase(2020));
    EXPECT_EQ(cel.MacCode(), 2020);
    EXPECT_EQ(cel.PodajTekstDodatkowy(), "9");
}

} // namespace QORWDErrorTest_detail
