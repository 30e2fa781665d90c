/*
 * Supplies the filters of a document list and the wording of its option columns, chosen by the
 * document type in TypDok. GetFiltrA and GetFiltrB each give a heading, the number of the option
 * filtered on and lines of the form text=value, while NazwaOpcji names an option column and
 * TekstOpcji turns a row's value into words. The filters and the column texts draw on the same
 * vocabularies, so many values read alike in both places. What a type doesn't settle here goes to
 * the base class, except where a method returns false outright to say there is no filter.
 */
#include "documents/DmQORListaDokumentow.h"

#include "documents/NazwyOpcjiDokumentu.h"
#include "framework/NazwyKodow.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentow_Opcje_detail
{

const QString SekcjaListy = u"QorWyDok_DQorLiDo"_s;
const QString SekcjaOpcji = u"QorWyDok_UQorOpcD"_s;

QString Tekst(const QString& sekcja, const QString& id, const char* tekst)
{
    return TMLgTools::GetString(sekcja, id, QString::fromUtf8(tekst));
}

QString Naglowek(const char* id, const char* tekst)
{
    return Tekst(SekcjaListy, QLatin1String(id), tekst);
}

// A vocabulary of option values: its names by value and how many values the filters offer.
struct TSlownik {
    // A plain function taking one int, so naming functions with further arguments need a wrapper
    // such as PrzychodowyKrotko. Podaj calls it without a check, so it must be set.
    QString (*Nazwa)(int);
    // Offered values run from 0 to Ile - 1. It limits only DodajWszystkie and loops that use it;
    // Podaj passes on a value beyond it too.
    int Ile;

    QString Podaj(int wartosc) const { return Nazwa(wartosc); }
};

QString PrzychodowyKrotko(int kod)
{
    return NazwaRodzajuDokumentuPrzychodowego(kod, true);
}

QString OperacjaKasyKrotko(int kod)
{
    return NazwaRodzajuOperacjiKasowej(kod, true);
}

// Value 2 takes its text from the options section instead of the shared naming function, which
// handles the other values.
QString TypSprzedazy(int kod)
{
    return kod == 2 ? Tekst(SekcjaOpcji, u"str_FakturaRatalna"_s, "faktura ratalna")
                    : NazwaPrzeznaczeniaFaktury(kod);
}

// Anything but 0 reads as an instalment invoice, so the extra value 2 that type 36 offers has to
// be added by hand with its own text.
QString TypRachunku(int kod)
{
    return kod == 0 ? Tekst(SekcjaOpcji, u"str_RachunekZwykly"_s, "faktura / rachunek zwykły")
                    : Tekst(SekcjaOpcji, u"str_FakturaRatalna"_s, "faktura ratalna");
}

const TSlownik TypyZakupu{NazwaTypuZakupu, 5};
const TSlownik TypySprzedazy{TypSprzedazy, 3};
const TSlownik TypyRachunku{TypRachunku, 2};
const TSlownik TypyPlatnosci{NazwaTypuPlatnosci, 3};
// Kind 5 (set-off) is never chosen by hand.
const TSlownik TypyPlatnosciBankowej{NazwaRodzajuOperacjiBankowej, 5};
const TSlownik RodzajeZakupu{NazwaRodzajuZakupu, 8};
const TSlownik RodzajeSprzedazy{NazwaRodzajuSprzedazy, 9};
const TSlownik RodzajeRachunku{NazwaRodzajuFakturyDoParagonu, 5};
const TSlownik RodzajePrzychodu{PrzychodowyKrotko, 6};
const TSlownik StatusyReklamacji{NazwaStatusuReklamacji, 7};
const TSlownik StatusyZamowienia{NazwaStatusuZamowieniaOdbiorcy, 9};
const TSlownik StatusyProdukcji{NazwaStatusuProdukcji, 7};
const TSlownik StatusyCennika{NazwaStatusuCennikaProducenta, 4};

// Fills a filter's value list; `wszystkie` puts the line that lifts the condition first.
class TWartosci
{
public:
    // A null list is allowed: nothing is written then, and a caller can ask for just the heading
    // and option number. Clearing happens here, so the object has to be created before any value
    // is added. The line that lifts the condition carries -1, which lies outside the vocabularies'
    // values.
    TWartosci(QStringList* lista, bool wszystkie) : Lista(lista)
    {
        if (Lista != nullptr) {
            Lista->clear();
            if (wszystkie)
                Dodaj(Naglowek("str_wszystkie", "<wszystkie>"), -1);
        }
    }
    // Each line joins the shown text and the value with an equals sign, as in "faktura inna=2".
    void Dodaj(const QString& tekst, int wartosc)
    {
        if (Lista != nullptr)
            Lista->append(tekst + u'=' + QString::number(wartosc));
    }
    // Keeps the order of the given values, for lists whose display order isn't numeric.
    void Dodaj(const TSlownik& slownik, std::initializer_list<int> wartosci)
    {
        for (int w : wartosci)
            Dodaj(slownik.Podaj(w), w);
    }
    void DodajWszystkie(const TSlownik& slownik)
    {
        for (int w = 0; w < slownik.Ile; ++w)
            Dodaj(slownik.Podaj(w), w);
    }

private:
    // Not owned. Copies of the object write to the same list, which is what lets the ustaw lambdas
    // return it by value.
    QStringList* Lista;
};

void DodajRodzajePlatnosci(TWartosci& wartosci)
{
    wartosci.Dodaj(Naglowek("str_ZwyklaPlatnosc", "zwykła płatność"), 0);
    wartosci.Dodaj(Naglowek("str_PodzielonaPlatnosc", "mechanizm podzielonej płatności"), 1);
}

// Three separate ranges of types count as a cashier's shift; 99 to 101, for instance, fall between
// them and do not.
bool ZmianaKasjera(int typ)
{
    return (typ >= 56 && typ <= 58) || (typ >= 94 && typ <= 98) || (typ >= 102 && typ <= 110);
}

} // namespace DmQORListaDokumentow_Opcje_detail

using namespace DmQORListaDokumentow_Opcje_detail;

// Returns true when the type has a first filter. Creating TWartosci in ustaw already clears the
// list and adds the "all" line, so each case only appends its own values.
bool TDmQORListaDokumentow::GetFiltrA(QString& naglowek, QStringList* wartosci, int& opcja)
{
    auto ustaw = [&](const QString& tekst, int numer) {
        naglowek = tekst;
        opcja = numer;
        return TWartosci(wartosci, true);
    };
    switch (TypDok) {
    case 31:
    case 32:
    case 39:
        ustaw(Naglowek("str_TypZakupu", "Typ zakupu:"), 2).DodajWszystkie(TypyZakupu);
        return true;
    case 33:
        ustaw(Naglowek("str_TypSprzedazy", "Typ sprzedaży:"), 2).DodajWszystkie(TypySprzedazy);
        return true;
    case 36: {
        // The vocabulary covers 0 and 1, and value 2 is added separately, giving four lines with
        // "all". The option here is 3, while the other types in this switch use 2.
        TWartosci w = ustaw(Naglowek("str_TypSprzedazy", "Typ sprzedaży:"), 3);
        w.DodajWszystkie(TypyRachunku);
        w.Dodaj(u"faktura inna"_s, 2);
        return true;
    }
    case 51:
        ustaw(Naglowek("str_TypPlatnosci", "Typ płatności:"), 2).DodajWszystkie(TypyPlatnosci);
        return true;
    case 121:
        // One admitted bank-payment type leaves nothing to choose.
        if (WartosciOpcji2().GetCount() == 1)
            return false;
        ustaw(Naglowek("str_TypPlatnosci", "Typ płatności:"), 2).DodajWszystkie(TypyPlatnosciBankowej);
        return true;
    default:
        return TDmQORListaDokumentowBase::GetFiltrA(naglowek, wartosci, opcja);
    }
}

// Two ways out differ: break hands the question to the base class, while return false means no
// second filter at all, without asking it.
bool TDmQORListaDokumentow::GetFiltrB(QString& naglowek, QStringList* wartosci, int& opcja)
{
    auto ustaw = [&](const QString& tekst, int numer, bool wszystkie = true) {
        naglowek = tekst;
        opcja = numer;
        return TWartosci(wartosci, wszystkie);
    };
    // The stage filter reports option -1 instead of a numbered option; its values are 0 for in
    // transit and 1 for approved.
    auto etap = [&](const QString& tekst) {
        TWartosci w = ustaw(tekst, -1);
        w.Dodaj(Naglowek("str_WDrodze", "w drodze"), 0);
        w.Dodaj(Naglowek("str_Zatwierdzone", "zatwierdzone"), 1);
        return true;
    };
    switch (TypDok) {
    case 2:
    case 3:
    case 9:
        // With the setting at zero the stage has no meaning for the list, and the base class
        // answers instead.
        if (DostawyWDrodze != 0)
            return etap(Naglowek("str_EtapDostawy", "Etap dostawy:"));
        break;
    case 6:
        if (SprzedazWydaniaWDrodze != 0)
            return etap(Naglowek("str_EtapWydania", "Etap wydania:"));
        break;
    case 8:
        // The order is for display: value 5 stands second and 1 last, so DodajWszystkie would not
        // do.
        ustaw(Naglowek("str_Interpretacja", "Interpretacja:"), 1).Dodaj(RodzajePrzychodu, {0, 5, 2, 3, 4, 1});
        return true;
    case 24:
        ustaw(Naglowek("str_Status", "Status:"), 1).DodajWszystkie(StatusyReklamacji);
        return true;
    case 31:
    case 32:
        ustaw(Naglowek("str_RodzajZakupu", "Rodzaj zakupu:"), 1).DodajWszystkie(RodzajeZakupu);
        return true;
    case 33:
    case 34:
        ustaw(Naglowek("str_RodzajSprzedazy", "Rodzaj sprzedaży:"), 1).DodajWszystkie(RodzajeSprzedazy);
        return true;
    case 36:
        ustaw(Naglowek("str_RodzajRachunku", "Rodzaj rachunku:"), 1).DodajWszystkie(RodzajeRachunku);
        return true;
    case 39:
        // A choice makes sense only with two or more admitted kinds. With 3 and 5 admitted the
        // list holds "all", 3 and 5; with one admitted kind the base class answers.
        if (WartosciOpcji1().GetCount() >= 2) {
            TWartosci w = ustaw(Naglowek("str_RodzajZakupu", "Rodzaj zakupu:"), 1);
            for (int rodzaj : {3, 4, 5, 6})
                if (WartosciOpcji1().Contains(rodzaj))
                    w.Dodaj(RodzajeZakupu.Podaj(rodzaj), rodzaj);
            return true;
        }
        break;
    case 48:
    case 49: {
        TWartosci w = ustaw(Naglowek("str_Status", "Status:"), 1);
        // An empty set of admitted values means no restriction, so all nine statuses are offered;
        // otherwise only those in the set.
        for (int status = 0; status < StatusyZamowienia.Ile; ++status)
            if (WartosciOpcji1().GetIsEmpty() || WartosciOpcji1().Contains(status))
                w.Dodaj(StatusyZamowienia.Podaj(status), status);
        return true;
    }
    case 51:
        // The ordinary or split payment choice is offered only when value 1 is among the admitted
        // ones.
        if (!WartosciOpcji1().Contains(1))
            return false;
        {
            TWartosci w = ustaw(Naglowek("str_Rodzaj", "Rodzaj:"), 3);
            DodajRodzajePlatnosci(w);
        }
        return true;
    case 71:
        // A check-list of statuses: every line is a choice of its own.
        ustaw(Naglowek("str_Status", "Status:"), 1, false).Dodaj(StatusyProdukcji, {0, 5, 1, 2, 4, 3, 6});
        return true;
    case 116:
        ustaw(Naglowek("str_Status", "Status:"), 1).DodajWszystkie(StatusyCennika);
        return true;
    case 121:
        // An empty set admits every kind, set-off included, so it is treated like one that
        // contains 5. With only 1 and 2 admitted the filter appears.
        if (WartosciOpcji2().GetIsEmpty() || WartosciOpcji2().Contains(5))
            return false;
        {
            TWartosci w = ustaw(Naglowek("str_Rodzaj", "Rodzaj:"), 3);
            DodajRodzajePlatnosci(w);
        }
        return true;
    default:
        break;
    }
    return TDmQORListaDokumentowBase::GetFiltrB(naglowek, wartosci, opcja);
}

// Gives the caption of an option column and, through widoczna, whether it is shown. Option 3 and
// unmatched types are left to the base class, which receives widoczna already set to true.
QString TDmQORListaDokumentow::NazwaOpcji(int opcja, bool& widoczna)
{
    widoczna = true;
    const int t = TypDok;
    if (opcja == 1) {
        if (t == 15 || t == 122)
            return Naglowek("str_TypNaleznosci", "Typ należności");
        // The id with a trailing underscore is a separate text: "str_Status" belongs to the filter
        // heading and ends in a colon.
        if (CzyTyp(t, {16, 24, 48, 49, 71, 116}))
            return Naglowek("str_Status_", "Status");
        if (t == 21)
            return Naglowek("str_Wydruk", "Wydruk");
        if (t == 54)
            return Naglowek("str_WplataWyplata", "Wpłata / wypłata");
        if (ZmianaKasjera(t))
            return Naglowek("str_ZmianaKasjera", "Zmiana kasjera");
    } else if (opcja == 2) {
        if (t == 16)
            return Naglowek("str_RodzajRemanentu", "Rodzaj remanentu");
        if (t == 21)
            return Naglowek("str_Autoryzacja", "Autoryzacja");
        // The column still gets a caption but is reported as not visible, the only such case
        // decided here.
        if (t == 54) {
            widoczna = false;
            return Naglowek("str_Operacja", "Operacja");
        }
    } else if (opcja == 4) {
        if (t == 33)
            return Naglowek("str_Zaliczkowa", "Zaliczkowa");
        if (t == 40)
            return Naglowek("str_Rezerwacja", "Rezerwacja");
    }
    return TDmQORListaDokumentowBase::NazwaOpcji(opcja, widoczna);
}

// Words the value of an option in the current row. Its type tests need to match those of
// NazwaOpcji, yet not all do so here: option 1 of type 16 is captioned above, while its text comes
// from the base class.
QString TDmQORListaDokumentow::TekstOpcji(TMField& pole, int opcja, bool wyswietlanie)
{
    const int t = TypDok;
    const int v = pole.GetAsInteger();
    auto n = [](const char* id, const char* tekst) { return Naglowek(id, tekst); };
    if (opcja == 1) {
        if (t == 15 || t == 122)
            return v == 0 ? n("str_KontrahentaWobecSklepu", "kontrahenta wobec sklepu")
                          : n("str_SklepuWobecKontrahenta", "sklepu wobec kontrahenta");
        // For type 21 zero means success in option 1, but in option 2 zero is a dash and 2 is
        // success, with any other value an error.
        if (t == 21)
            return v == 0 ? n("str_OK", "OK") : n("str_Blad", "BŁĄD");
        if (t == 24)
            return StatusyReklamacji.Podaj(v);
        if (t == 48 || t == 49)
            return StatusyZamowienia.Podaj(v);
        if (t == 54)
            return v == 0 ? n("str_Wplata", "wpłata") : n("str_Wyplata", "wypłata");
        if (ZmianaKasjera(t))
            return NazwaStanuZmianyKasjera(v);
        if (t == 71)
            return StatusyProdukcji.Podaj(v);
        if (t == 116)
            return StatusyCennika.Podaj(v);
    } else if (opcja == 2) {
        if (t == 16)
            return NazwaRodzajuRemanentu(v);
        if (t == 21)
            return v == 0 ? u"-"_s : v == 2 ? n("str_OK", "OK") : n("str_Blad", "BŁĄD");
        if (t == 54)
            return OperacjaKasyKrotko(v);
    } else if (opcja == 4) {
        // Three states: 1 is yes, 2 is resigned, and anything else, 0 included, reads as no.
        if (t == 33)
            return v == 1 ? n("str_Tak", "tak") : v == 2 ? n("str_Rezygn", "rezygn.") : n("str_Nie", "nie");
        if (t == 40)
            return v == 0 ? n("str_Nie", "nie") : n("str_Tak", "tak");
    }
    return TDmQORListaDokumentowBase::TekstOpcji(pole, opcja, wyswietlanie);
}
