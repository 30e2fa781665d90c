/*
 * Decides whether a goods template may be saved, by asking the user about doubtful points and
 * refusing the forbidden ones. SprawdzPoprawnosc drives the checks in a fixed order chosen by the
 * template's type; a normal return means the save may go on, while a refusal or a declined
 * question leaves through EQORPrzerwanie. The checks read goods through PodajTowar, which keeps
 * what it has read in Towary, so that several passes over the lines load an item once. Some steps
 * also change the template by switching its automatic mark on.
 */
#include "dialogs/SprawdzenieWzorca.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "goods/ZbioryTowarow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"

#include <QString>
#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace
{
// The default texts hold Polish letters and are decoded as UTF-8; the identifiers are plain ASCII,
// for which Latin-1 is enough.
QString T(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmWz"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// The second button, No, is the default here, so pressing Enter by habit does not save a doubtful
// template. PytanieTak and PytanieZnak leave Yes as the default.
constexpr int PytanieNie = TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2;
constexpr int PytanieTak = TxTools::mbYesNo | TxTools::mbIconWarning;
constexpr int PytanieZnak = TxTools::mbYesNo | TxTools::mbIconQuestion;
constexpr int Odmowa = TxTools::mbOK | TxTools::mbIconWarning;
constexpr int OdmowaBlad = TxTools::mbOK | TxTools::mbIconStop;

// Serves questions and plain messages alike; the flags decide the buttons, and the caller compares
// the result with idYes where the answer matters.
int Zapytaj(const QString& tekst, int flagi)
{
    return TxTools::MsgBox(tekst, T("TxToolsMsgBoxstrc_str", "Uwaga"), flagi);
}

// A question whose No stops the save.
void ZapytajLubPrzerwij(const QString& tekst, int flagi)
{
    // Anything other than Yes counts as a refusal, so a box left without a choice cannot let the
    // save through.
    if (Zapytaj(tekst, flagi) != TxTools::idYes)
        throw EQORPrzerwanie();
}

// Shows the message and ends the save whatever button comes back. As it never returns, the code
// after a call may take the checked condition as met.
[[noreturn]] void Odmow(const QString& tekst, int flagi)
{
    Zapytaj(tekst, flagi);
    throw EQORPrzerwanie();
}

QString WstepKartonu()
{
    return T("SprawdzKartonstr", "W definicji zawartości kartonu karton powinien być w pierwszej pozycji, z "
                                 "rozchodem 1,\r\n") +
           T("SprawdzKartonstr_00001", "a jego zawartość - w kolejnych pozycjach jako przychód.\r\n\r\n");
}

// Ends with a single line break, unlike the carton text, because SprawdzKartonyIReceptury
// continues the sentence with the rule for the ingredients.
QString WstepReceptury()
{
    return T("SprawdzRecepturystr", "W definicji wzorca receptury dla towaru typu receptura,\r\n") +
           T("SprawdzRecepturystr_00001", "towar taki powinien być w pierwszej pozycji, z przychodem 1,\r\n");
}

} // namespace

// This is only the wording. The test itself is CzyMozeBycAutomatyczny of the template, so a change
// of the rule has to be made in both places.
QString TSprawdzenieWzorca::WymaganiaAutomatycznego()
{
    return T("SprawdzAutomatycznystr_00002", "Aby wzorzec mógł być automatyczny musi mieć:\n") +
           T("SprawdzAutomatycznystr_00003", "- na pierwszej pozycji przychód z ilością 1\n") +
           T("SprawdzAutomatycznystr_00004", "- wszystkie pozostałe pozycje rozchodowe");
}

TSprawdzenieWzorca::TSprawdzenieWzorca(TDmQORWzorzec& wzorzec, TDmQORWDWykazy* wykazy)
    : Wzorzec(wzorzec), Wykazy(wykazy)
{
}

// Loads an item on first use and answers from Towary afterwards, so a later change of the goods is
// not seen by the same object. An exception from loading passes to the caller and stores nothing,
// and the next call tries again.
const TDaneTowaruWzorca& TSprawdzenieWzorca::PodajTowar(int towId)
{
    if (const auto it = Towary.find(towId); it != Towary.end())
        return it->second;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    towar->Wczytaj(towId);
    TDaneTowaruWzorca t;
    t.Nazwa = towar->PodajNazwe();
    t.Jednostka = towar->PodajNazweJednostki();
    // Held to 0 to 3 decimal places: a unit with 5 gives 3, a negative value gives 0.
    t.Precyzja = std::clamp(towar->PodajPrecyzjeJednostki(), 0, 3);
    t.Kod = towar->PodajKod();
    t.CKU = towar->PodajCKU();
    t.TypTowaru = towar->PodajTypTowaru();
    t.SledzPartii = towar->PodajSledzPartii();
    t.ArtId = towar->PodajArtId();
    t.CenaEw = towar->PodajCeneEw();
    t.CenaDet = towar->PodajCeneDet();
    t.Stawka = towar->PodajStawke();
    return Towary.emplace(towId, t).first->second;
}

// Gives null both for a position outside the template and for goods that cannot be read, so the
// callers need a single test. Code that must not overlook unreadable goods calls PodajTowar
// directly, as ObliczSumy does.
const TDaneTowaruWzorca* TSprawdzenieWzorca::PodajDaneTowaru(int n)
{
    if (n < 0 || n >= Wzorzec.PodajLiczbePozycji())
        return nullptr;
    try {
        return &PodajTowar(Wzorzec.PodajTowar(n));
    } catch (const std::exception&) {
        // A goods item that cannot be read is neither a carton nor a recipe goods and has no article.
        return nullptr;
    }
}

bool TSprawdzenieWzorca::CzyKartonWPozycji(int n)
{
    const TDaneTowaruWzorca* t = PodajDaneTowaru(n);
    // Both values are needed: goods type 0 together with batch tracking 3 make a carton, and with
    // 6 a recipe item in CzyRecepturaWPozycji. Unreadable goods are neither.
    return t != nullptr && t->TypTowaru == 0 && t->SledzPartii == 3;
}

bool TSprawdzenieWzorca::CzyRecepturaWPozycji(int n)
{
    const TDaneTowaruWzorca* t = PodajDaneTowaru(n);
    return t != nullptr && t->TypTowaru == 0 && t->SledzPartii == 6;
}

// The -1 acts as an article of its own in SprawdzZawartoscKartonu: contents of article 7 next to
// one unreadable item count as two articles and raise the question.
int TSprawdzenieWzorca::PodajArtykulPozycji(int n)
{
    const TDaneTowaruWzorca* t = PodajDaneTowaru(n);
    return t != nullptr ? t->ArtId : -1;
}

// Quantities are signed, receipts positive and issues negative, so a balanced template sums to
// zero: 1 in at 10.00 and 2 out at 5.00 give 0.00. Only the sales sum depends on cenyBrutto.
// Unreadable goods make the whole calculation throw.
TSumyWzorca TSprawdzenieWzorca::ObliczSumy(bool cenyBrutto)
{
    TSumyWzorca s;
    for (int n = 0; n < Wzorzec.PodajLiczbePozycji(); ++n) {
        // Lines with no quantity are passed over before their goods are read, so they can neither
        // change the sums nor fail.
        const Currency q = Wzorzec.PodajIlosc(n);
        if (q == Currency())
            continue;
        const TDaneTowaruWzorca& t = PodajTowar(Wzorzec.PodajTowar(n));
        // The price is rounded before it is multiplied: 3.337 with quantity -3 gives 3.34 * -3 =
        // -10.02.
        s.Zakup = (s.Zakup + t.CenaEw.Round(2) * q).Round(2);
        const Currency r = cenyBrutto && t.Stawka > 0 ? ObliczBrutto(t.Stawka, t.CenaDet) : t.CenaDet;
        s.Sprzedaz = (s.Sprzedaz + r.Round(2) * q).Round(2);
    }
    return s;
}

void TSprawdzenieWzorca::SprawdzKartonyIReceptury()
{
    // Starts at the second line, since the first is where a carton or a recipe item belongs. The
    // texts number positions from 1, hence n + 1.
    for (int n = 1; n < Wzorzec.PodajLiczbePozycji(); ++n) {
        const QString pozycja = QString::number(n + 1);
        if (CzyKartonWPozycji(n)) {
            ZapytajLubPrzerwij(WstepKartonu() + T("SprawdzKartonstr_00002", "Znaleziono karton w pozycji ") +
                                   pozycja + T("SprawdzKartonstr_00003", " !\r\n") +
                                   T("SprawdzKartonstr_00004", "Czy na pewno zapisać taki wzorzec?"),
                               PytanieNie);
            // After a Yes the search ends, so a template with several such lines raises one
            // question here and not one for each.
            return;
        }
        if (CzyRecepturaWPozycji(n)) {
            ZapytajLubPrzerwij(
                WstepReceptury() +
                    T("SprawdzRecepturystr_00002",
                      "a jego składniki - w kolejnych pozycjach jako rozchód.\r\n\r\n") +
                    T("SprawdzRecepturystr_00003", "Znaleziono towar typu receptura w pozycji ") + pozycja +
                    T("SprawdzRecepturystr_00004", " !\r\n") +
                    T("SprawdzRecepturystr_00005", "Czy na pewno zapisać taki wzorzec?"),
                PytanieNie);
            return;
        }
    }
}

void TSprawdzenieWzorca::SprawdzZawartoscKartonu()
{
    if (!CzyKartonNaPoczatku())
        return;
    // The carton itself goes out, so its expected quantity is -1, while the contents below must
    // not be negative. A recipe has the opposite signs, as SprawdzRecepturePierwsza shows.
    if (PorownajLiczby(3, Wzorzec.PodajIlosc(0), Currency::FromInt(-1)) != 0)
        ZapytajLubPrzerwij(
            WstepKartonu() +
                T("SprawdzKartonstr_00005", "Karton w pierwszej pozycji wzorca nie ma rozchodu 1 !\r\n") +
                T("SprawdzKartonstr_00006", "Czy na pewno zapisać taki wzorzec receptury?"),
            PytanieNie);
    // Collects the distinct articles of the contents. A carton with one content line, or with
    // none, can never exceed one article and passes without a question.
    std::set<int> artykuly;
    for (int n = 1; n < Wzorzec.PodajLiczbePozycji(); ++n) {
        if (Wzorzec.PodajIlosc(n) < Currency())
            ZapytajLubPrzerwij(
                WstepKartonu() + T("SprawdzKartonstr_00007", "Towar w pozycji ") + QString::number(n + 1) +
                    T("SprawdzKartonstr_00008", " wzorca ma wpisany rozchód a nie przychód !\r\n") +
                    T("SprawdzKartonstr_00004", "Czy na pewno zapisać taki wzorzec?"),
                PytanieNie);
        artykuly.insert(PodajArtykulPozycji(n));
    }
    if (artykuly.size() > 1)
        ZapytajLubPrzerwij(T("SprawdzKartonstr_00009",
                             "Nie wszystkie pozycje zawartości kartonu należą do tego samego artykułu.\r\n") +
                               T("SprawdzKartonstr_00010",
                                 "Czy na pewno zapisać taki wzorzec z zawartością w różnych artykułach?"),
                           PytanieNie);
}

// Both findings are refusals, not questions. Reads the goods of the first line, so the template
// must not be empty; SprawdzPoprawnosc has made sure of that before.
void TSprawdzenieWzorca::SprawdzDuplikatIZapetlenie(int typ)
{
    // Collective templates take both checks too: a second one for the same goods, or one that reaches
    // itself through its components, would be just as ambiguous for the documents built from it.
    if ((typ == 0 && Wzorzec.CzyAutomatyczny()) || typ == 3) {
        // Filled by the lookup and used only to name the existing template in the refusal.
        int id = -1;
        QString nazwa;
        if (ZnajdzWzorzecAutomatyczny(Wykazy, id, nazwa, typ == 0, Wzorzec.PodajId(), typ,
                                      Wzorzec.PodajTowar(0)))
            Odmow(T("SprawdzAutomatycznystr_00005",
                    "Istenieje już automatyczny wzorzec receptury na ten sam towar:\n") +
                      T("SprawdzAutomatycznystr_00006", "Wzorzec: ") + nazwa + u" [WzId: "_s +
                      QString::number(id) + u"]\n\n"_s +
                      T("SprawdzAutomatycznystr_00007",
                        "Nie można zapisać drugiego automatycznego wzorca na ten sam towar."),
                  OdmowaBlad);
    }
    // The loop test applies to type 0 whether or not it is marked automatic, and to type 3.
    QString sciezka;
    if (Wzorzec.SprawdzZapetlenieWzorcow(sciezka)) {
        // The path may begin with its separator: ",12,15,12" is shown as "12,15,12".
        if (sciezka.startsWith(u','))
            sciezka.remove(0, 1);
        Odmow(
            T("SprawdzZapetleniestr", "Nie można zapisać automatycznego wzorca receptrury ") +
                T("SprawdzZapetleniestr_00001", "ponieważ istnieją wzorce na składniki tego wzorca ") +
                T("SprawdzZapetleniestr_00002",
                  "powodujące zapętlenie się wzroców lub przekroczony maksymalny "
                  "dopuszczalny poziom zagnieżdżenia (10).\n") +
                T("SprawdzZapetleniestr_00003", "Przykładowa ścieżka wzorców zapętlających się [WzId]: \n") +
                sciezka + T("SprawdzZapetleniestr_00004", "\n\nWzorzec nie może być zapisany."),
            OdmowaBlad);
    }
}

// Acts only when a recipe item stands in the first line, whatever the template's type. The
// quantity question can stop the save; the offer below cannot.
void TSprawdzenieWzorca::SprawdzRecepturePierwsza()
{
    if (!CzyRecepturaNaPoczatku())
        return;
    if (PorownajLiczby(3, Wzorzec.PodajIlosc(0), Currency::FromInt(1)) != 0)
        ZapytajLubPrzerwij(WstepReceptury() +
                               T("SprawdzRecepturystr_00006",
                                 "Wzorzec w pierwszej pozycji wzorca nie ma przychodu 1 !\r\n") +
                               T("SprawdzRecepturystr_00007", "Czy na pewno zapisać taki wzorzec receptury?"),
                           PytanieNie);
    // Calls Zapytaj directly because No is a valid answer here: the template is then saved without
    // the mark.
    if (!Wzorzec.CzyAutomatyczny() &&
        Zapytaj(T("SprawdzRecepturystr_00008", "Wzorzec nie został onzaczony jako automatyczny,\r\n") +
                    T("SprawdzRecepturystr_00009",
                      "taki wzorzec może nie być brany pod uwagę przy tworzeniu\r\n") +
                    T("SprawdzRecepturystr_00010", "automatycznej receptury na dokumencie sprzedaży\r\n") +
                    T("SprawdzRecepturystr_00011", "Czy włączyć teraz opcję automatyczny?"),
                PytanieTak) == TxTools::idYes)
        Wzorzec.UstawAutomatyczny(true);
}

// These conditions cannot be overridden by the user. Types 1 and 2 pass through untouched, type 0
// is tested for the automatic mark and for group generation, and type 3 for a single receipt line.
void TSprawdzenieWzorca::SprawdzWymaganiaAutomatycznego(int typ)
{
    if (typ == 0 && Wzorzec.CzyAutomatyczny() && !Wzorzec.CzyMozeBycAutomatyczny())
        Odmow(T("SprawdzAutomatycznystr", "Wzorzec został oznaczony jako automatyczny,\n") +
                  T("SprawdzAutomatycznystr_00001", "ale nie spełnia wymagań na taki wzorzec.\n\n") +
                  WymaganiaAutomatycznego() + u"\n\n"_s +
                  T("SprawdzAutomatycznystr_00008", "Proszę poprawić pozycje wzorca lub odznaczyć\n") +
                  T("SprawdzAutomatycznystr_00009", "opcję automatyczny"),
              Odmowa);
    if (typ == 0 && Wzorzec.CzyGrupoweGenerowanie() && Wzorzec.CzyWielePozycjiPrzychodowych())
        Odmow(T("SprawdzGrupGenstr", "Wzorzec został wybrany do grupowego generowania receptur.\n") +
                  T("SprawdzGrupGenstr_00001", "Taki wzorzec może zawierać tylko jedną pozycję przychodową."),
              Odmowa);
    if (typ == 3 && Wzorzec.CzyWielePozycjiPrzychodowych())
        Odmow(T("SprawdzZbiorczystr", "Wzorzec zbiorczy może zawierać tylko jedną pozycję przychodową."),
              Odmowa);
}

void TSprawdzenieWzorca::SprawdzPoprawnosc()
{
    // Must come first, since later checks read the first line without testing that it exists.
    if (Wzorzec.PodajLiczbePozycji() < 1)
        throw EQORWDError(2883);
    const int typ = Wzorzec.PodajTypWzorca();
    // Types 0 and 1 get the carton and recipe questions, types 0 and 3 the duplicate and loop
    // checks, so type 0 is the only one that goes through both groups.
    if (typ == 0 || typ == 1) {
        SprawdzKartonyIReceptury();
        SprawdzZawartoscKartonu();
    }
    if (typ == 0 || typ == 3)
        SprawdzDuplikatIZapetlenie(typ);
    // Has to precede the next step: a Yes to its offer switches the automatic mark on, and
    // SprawdzWymaganiaAutomatycznego must then test the template with that mark.
    SprawdzRecepturePierwsza();
    SprawdzWymaganiaAutomatycznego(typ);
    // For these types the mark is not the user's choice. The requirements above look at it only
    // for type 0, so setting it afterwards skips no test.
    if (typ == 2 || typ == 3)
        Wzorzec.UstawAutomatyczny(true);
    if (Wykazy->CzyCentrala()) {
        // The set of central goods is fetched once, before the loop, and the lines are then only
        // looked up in it.
        TMacSetOfIntegers centralne;
        PobierzTowaryZCKU(Wykazy, centralne);
        for (int n = 0; n < Wzorzec.PodajLiczbePozycji(); ++n)
            if (!centralne.Contains(Wzorzec.PodajTowar(n)))
                ZapytajLubPrzerwij(T("SprawdzCentralnestr",
                                     "Nie wszystkie towary w pozycjach wzorca są towarami centralnymi.\r\n") +
                                       T("SprawdzCentralnestr_00001",
                                         "Taki wzorzec nie będzie eksportowany do sklepów.\r\n") +
                                       T("SprawdzCentralnestr_00002", "Czy na pewno zapisać wzorzec?"),
                                   PytanieZnak);
    }
    // Only the purchase sum is used, and it is the same for either argument. One in at 10.00
    // against two out at 4.50 leaves 1.00 and raises the question; an exact zero passes silently.
    if (ObliczSumy(false).Zakup != Currency())
        ZapytajLubPrzerwij(
            T("SprawdzSumystr", "Sumy przychodu i rozchodu w cenach zakupu nie są równe.\r\n") +
                T("SprawdzSumystr_00001",
                  "Zapis dokumentów wystawionych na podstawie takiego wzorca może być "
                  "powodem rozbieżności w raportach.\r\n") +
                T("SprawdzSumystr_00002", "Czy na pewno zapisać wzorzec?"),
            PytanieZnak);
}
