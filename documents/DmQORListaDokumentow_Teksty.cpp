/*
 * Supplies the words the document list shows for a document's texts and totals, chosen by the
 * document type TypDok. Captions come from an ordered rule table, stored codes are turned into
 * readable values, and whatever has no rule here goes to the base class. Captions and values are
 * decided separately, so a change to a text of one meaning usually touches both. The totals share
 * the array Sumy: ObliczSumy hands it over to be filled, and PodajTekstSumy reads the same array
 * for display.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/OpisKarty.h"
#include "documents/PolaTekstu.h"
#include "platform/korvel/MLgTools.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentow_Teksty_detail
{

// When a text caption applies beyond its type and meaning.
enum TWarunek { Zawsze, Pojazdy, EtapDostawy, EtapWydania, Sprawdzono, SprawdzonoPaliwa };

// A rule applies when its type, meaning and condition all hold; the remaining fields are the
// result. One meaning may have many captions: 17 is "Komentarz" for type 6, "Powód" for type 16
// and "Tytuł" for type 23.
struct TNazwaTekstu {
    // The list does not own its elements. They live as long as the table below, so a rule copied
    // out of a local temporary would be left pointing at nothing.
    std::initializer_list<int> Typy; // empty: every type
    int Znaczenie;
    TWarunek Warunek;
    const char* Id; // null: the caption is not translated
    const char* Naglowek;
    // Handed to the caller through the widoczny argument together with the caption.
    bool Widoczny;
};

// Tried in order; the rules for every type come first.
const TNazwaTekstu NazwyTekstow[] = {
    {{}, 9, Pojazdy, "str_Przebieg", "Przebieg", false},
    {{}, 10, Pojazdy, "str_TypPojazdu", "Typ pojazdu", false},
    {{}, 11, Pojazdy, "str_NrRejestr", "Nr rejestr.", false},
    {{}, 12, Pojazdy, "str_Kierowca", "Kierowca", false},
    {{}, 28, Zawsze, "str_Dotyczy", "Dotyczy", false},
    {{2, 3, 9}, 119, EtapDostawy, "str_EtapDostawy", "Etap dostawy", true},
    {{6}, 119, EtapWydania, "str_EtapWydania", "Etap wydania", true},
    {{4, 26}, 144, Zawsze, "str_PowodKorekty", "Powód korekty", true},
    {{2, 3, 4, 26}, 17, Zawsze, "str_Komentarz", "Komentarz", false},
    {{2, 3, 4, 26, 27, 50}, 13, Sprawdzono, "str_Sprawdzono", "Sprawdzono", true},
    {{50}, 17, Zawsze, nullptr, "Komentarz", false},
    {{5, 9, 10, 11, 12}, 17, Zawsze, "str_Komentarz", "Komentarz", false},
    {{90}, 17, Zawsze, "str_Komentarz", "Komentarz", true},
    {{6, 80}, 17, Zawsze, "str_Komentarz", "Komentarz", false},
    {{8}, 17, Zawsze, "str_Komentarz1", "Komentarz 1", false},
    {{8}, 18, Zawsze, "str_Komentarz2", "Komentarz 2", false},
    {{8, 36}, 29, Zawsze, "str_NrParagonu", "Nr paragonu", false},
    {{15, 51, 121}, 17, Zawsze, "str_ZaCo", "Za co", false},
    {{15}, 18, Zawsze, "str_Komentarz", "Komentarz", false},
    {{16, 18, 19}, 17, Zawsze, "str_Powod", "Powód", false},
    {{18, 19}, 33, Zawsze, "str_KartaKlienta", "Karta Klienta", false},
    {{21}, 16, Zawsze, "str_NrSystemowy", "Nr systemowy", false},
    {{21}, 120, Zawsze, "str_NIP", "NIP", true},
    {{23}, 17, Zawsze, "str_Tytul", "Tytuł", false},
    {{24}, 8, Zawsze, "str_OpisReklamacji", "Opis reklamacji", false},
    {{24}, 18, Zawsze, "str_RealizacjaReklamacji", "Realizacja reklamacji", false},
    {{24}, 32, Zawsze, "str_Decyzja", "Decyzja", false},
    {{32}, 144, Zawsze, "str_PowodKorekty", "Powód korekty", true},
    {{32}, 155, Zawsze, "str_FakturaOryginalna", "Faktura oryginalna", true},
    {{34, 37}, 17, Zawsze, "str_PowodKorekty", "Powód korekty", true},
    {{48, 49, 119}, 17, Zawsze, "str_Komentarz", "Komentarz", false},
    {{51}, 18, Zawsze, "str_NrFaktury", "Nr faktury", false},
    {{54}, 17, Zawsze, "str_Tytulem", "Tytułem", true},
    {{91}, 13, SprawdzonoPaliwa, "str_Sprawdzono", "Sprawdzono", true},
    {{116}, 18, Zawsze, "str_Nazwa", "Nazwa", false},
    {{122}, 17, Zawsze, "str_Tytulem", "Tytułem", false},
    {{122, 123}, 18, Zawsze, "str_Komentarz", "Komentarz", false},
    {{981}, 177, Zawsze, nullptr, "Nazwa na inw. mobilnym", true},
};

// An empty list contains nothing, so NazwaTekstu tests the size first where an empty list has to
// mean every type.
bool Zawiera(std::initializer_list<int> typy, int typ)
{
    for (int t : typy)
        if (t == typ)
            return true;
    return false;
}

} // namespace DmQORListaDokumentow_Teksty_detail

using namespace DmQORListaDokumentow_Teksty_detail;

// The type and setting pairs repeat those of the two rules for meaning 119, so that caption and
// value stay in step; change them together.
bool TDmQORListaDokumentow::CzyEtapWDrodze()
{
    return (CzyTyp(TypDok, {2, 3, 9}) && DostawyWDrodze != 0) || (TypDok == 6 && SprzedazWydaniaWDrodze != 0);
}

// The first matching rule sets widoczny and ends the search; without a match the base class sets
// both the caption and the flag.
QString TDmQORListaDokumentow::NazwaTekstu(int znaczenie, bool& widoczny)
{
    // The head-office questions are asked each time: the role may change with the connection.
    auto spelniony = [this](TWarunek w) {
        // A condition added to TWarunek without a case here ends at the false below, and its rules
        // never match.
        switch (w) {
        case Zawsze:
            return true;
        case Pojazdy:
            return KierowcaINrRejestracyjny;
        case EtapDostawy:
            return DostawyWDrodze != 0;
        case EtapWydania:
            return SprzedazWydaniaWDrodze != 0;
        case Sprawdzono:
            // The null test comes first because the next call goes through the pointer. Types
            // under this condition depend on parameter 580, type 91 on parameter 581.
            return PodajWykazy() != nullptr && PodajWykazy()->CzyCentrala() && CzyParametr(580);
        case SprawdzonoPaliwa:
            return PodajWykazy() != nullptr && PodajWykazy()->CzyCentrala() && CzyParametr(581);
        }
        return false;
    };
    // These ten meanings have numbered captions and never reach the table: 73 gives n = 3, hence
    // the identifier str_Tekst3 and the default "Tekst 3".
    if (znaczenie >= 71 && znaczenie <= 80) {
        widoczny = false;
        const QString n = QString::number(znaczenie - 70);
        return TMLgTools::GetString(u"QorWyDok_DQorLiDo"_s, u"str_Tekst"_s + n, u"Tekst "_s + n);
    }
    for (const TNazwaTekstu& r : NazwyTekstow) {
        // A failed condition only skips the rule. For type 9 and meaning 119 with DostawyWDrodze
        // at 0 no later rule fits, so the base class is asked.
        if (r.Znaczenie != znaczenie || (r.Typy.size() > 0 && !Zawiera(r.Typy, TypDok)) ||
            !spelniony(r.Warunek))
            continue;
        widoczny = r.Widoczny;
        // Rules without an identifier skip the translation and show the caption as written; it is
        // read as UTF-8 because captions hold Polish letters.
        return r.Id != nullptr ? TekstListy(r.Id, r.Naglowek) : QString::fromUtf8(r.Naglowek);
    }
    return TDmQORListaDokumentowBase::NazwaTekstu(znaczenie, widoczny);
}

QString TDmQORListaDokumentow::TekstWartosci(int znaczenie, const QString& tekst, bool pusty)
{
    // These are the types of both "Sprawdzono" rules taken together, but the head-office condition
    // is not asked here: the value is translated whichever caption was found.
    if (znaczenie == 13 && CzyTyp(TypDok, {2, 3, 4, 26, 27, 50, 91})) {
        if (tekst == u"2"_s)
            return TekstListy("str_TAK", "TAK");
        if (tekst == u"1"_s)
            return TekstListy("str_NIEakt", "NIE (akt)");
        // Any text other than 2 or 1 ends here, an empty one included.
        return TekstListy("str_NIEnw", "NIE (nw)");
    }
    if (TypDok == 21 && znaczenie == 16)
        return PodajTrzeciePoleTekstu(tekst);
    // The text holds a whole card description; it is taken apart and only the number is shown.
    if (TypDok == 21 && znaczenie == 33) {
        TOpisKarty karta;
        RozbierzOpisKarty(tekst, karta);
        return karta.Numer;
    }
    if (znaczenie == 119 && CzyEtapWDrodze()) {
        // An empty text has its own meaning, so it must be tested before the codes; otherwise it
        // would fall to the last answer, the one with the question mark.
        if (pusty || tekst.isEmpty())
            return TekstListy("str_PotwierdzonaNieBylaWDrodze", "potwierdzona (nie była w drodze)");
        if (tekst == u"0"_s)
            return TekstListy("str_WDrodze", "w drodze");
        if (tekst == u"1"_s)
            return TekstListy("str_Potwierdzona", "potwierdzona");
        // A text that is present but is neither 0 nor 1 is shown as doubtful.
        return TekstListy("str_PotwierdzonaNiepewna", "potwierdzona?");
    }
    return TDmQORListaDokumentowBase::TekstWartosci(znaczenie, tekst, pusty);
}

QString TDmQORListaDokumentow::NazwaRazem(bool& widoczna)
{
    // Both types have their own caption for the total and always show it; for others the base
    // class decides on both.
    if (TypDok == 54 || TypDok == 124) {
        widoczna = true;
        return TypDok == 54 ? TekstListy("str_Kwota", "Kwota") : TekstListy("str_RazemDoWyplaty", "Razem do wypłaty");
    }
    return TDmQORListaDokumentowBase::NazwaRazem(widoczna);
}

void TDmQORListaDokumentow::ObliczSumy(const QStringList& kolumny, const TMacSetOfCoords* komorki,
                                       const TMacSetOfIntegers* wiersze)
{
    // The sign is worked out in a callback given to SumujKolumny along with the array. It
    // addresses the settlement sums by position, so they must stay the first four entries of Sumy.
    SumujKolumny(kolumny, komorki, wiersze, Sumy.data(), int(Sumy.size()), [this] {
        QString doZaplaty, zaplacono;
        const bool ujemne = RozliczeniaKolumny(doZaplaty, zaplacono);
        RozliczeniaKolumnyVAT(doZaplaty, zaplacono);
        // The settlement columns are shown negated where the list's type asks for it; their sums follow.
        for (int k = 0; k < 4; ++k)
            Sumy[k].Odejmowana = ujemne;
    });
}

bool TDmQORListaDokumentow::PodajTekstSumy(QString& tekst, const QString& kolumna, bool wyswietlanie)
{
    // Array and size must be the ones ObliczSumy passed, since the sums are read back from there.
    return TekstSumy(tekst, kolumna, wyswietlanie, Sumy.data(), int(Sumy.size()));
}
