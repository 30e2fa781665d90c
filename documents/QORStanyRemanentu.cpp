/*
 * Loads the lot states of a stock-taking document from RozPrtMag into a list of goods and answers
 * questions about the differences between end and start. The list is kept ascending by TowId,
 * because SzukajTowaru finds both hits and insertion places by bisection. Start and end are loaded
 * separately but meet in the same entries, where PodajRoznice and PodajNastepnaRoznice subtract
 * one from the other. These two share the mark Uzyta: what the first has taken, the second passes
 * over, until WyczyscIlosci resets the marks.
 */
#include "documents/QORStanyRemanentu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DaneTowaruPartii.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

TQORStanyRemanentu::TQORStanyRemanentu(TDmQORWDWykazy* wykazy, bool bezProfili) : FWykazy(wykazy)
{
    if (!bezProfili)
        FProfile = WczytajProfilePrtMag(*wykazy);
}

TQORStanyRemanentu::~TQORStanyRemanentu()
{
    ZwolnijProfilePrtMag(FProfile);
}

void TQORStanyRemanentu::Wczytaj(int dokId, bool poczatkowy, bool koncowy, int magId)
{
    if (dokId < 0)
        return;
    if (poczatkowy)
        WczytajStan(dokId, 3, magId);
    if (koncowy)
        WczytajStan(dokId, 4, magId);
}

// A null `towary` means all goods, while an empty set means none.
void TQORStanyRemanentu::WyczyscIlosci(bool poczatkowe, bool koncowe, const TMacSetOfIntegers* towary, bool uzyte)
{
    if ((!poczatkowe && !koncowe && !uzyte) || (towary != nullptr && towary->GetCount() == 0))
        return;
    for (auto& t : FTowary)
        if (towary == nullptr || towary->Contains(t->TowId))
            t->WyczyscIlosci(poczatkowe, koncowe, uzyte);
}

TQORStanRemTowar* TQORStanyRemanentu::PodajTowar(int indeks)
{
    return indeks >= 0 && indeks < int(FTowary.size()) ? FTowary[indeks].get() : nullptr;
}

// Bisects between `dol` and `gora`, both inclusive. On a hit `pozycja` is the index, otherwise the
// place where the id has to be inserted. With ids 10, 20, 30 and towId 25: the middle 20 moves dol
// to 2, then 30 moves gora to 1, and the result is false with pozycja 2. An empty list is passed
// as gora -1 and gives place 0.
bool TQORStanyRemanentu::SzukajTowaru(int towId, int& pozycja, int gora, int dol) const
{
    while (gora >= dol) {
        const int srodek = (gora + dol) / 2;
        pozycja = srodek;
        const int id = FTowary[srodek]->TowId;
        if (towId < id)
            gora = srodek - 1;
        else if (towId > id)
            dol = srodek + 1;
        else
            return true;
    }
    pozycja = dol;
    return false;
}

TQORStanRemTowar* TQORStanyRemanentu::ZnajdzTowar(int towId)
{
    int pozycja = 0;
    return SzukajTowaru(towId, pozycja, int(FTowary.size()) - 1, 0) ? FTowary[pozycja].get() : nullptr;
}

TQORStanRemTowar* TQORStanyRemanentu::DodajTowar(int towId, bool& dodany)
{
    int pozycja = 0;
    dodany = false;
    if (SzukajTowaru(towId, pozycja, int(FTowary.size()) - 1, 0))
        return FTowary[pozycja].get();
    auto towar = std::make_unique<TQORStanRemTowar>();
    towar->TowId = towId;
    // The profile is looked up once, when the goods item is first added. Without profiles
    // PartieWOkresieOtwartym keeps its default of true.
    if (FProfile)
        towar->PartieWOkresieOtwartym =
            PodajProfilPrtMagWgIndeksu(*FProfile, PodajNumerProfiluTowaru(FWykazy, towId)).PartieWOkresieOtwartym;
    dodany = true;
    pozycja = std::min(pozycja, int(FTowary.size()));
    return FTowary.insert(FTowary.begin() + pozycja, std::move(towar))->get();
}

// Rows of one lot and line are added together. Entries from an earlier load are kept with the
// quantity of this state at 0, so the other state survives in them. The sort by Znaczenie within a
// line matters: a row of 4 creates the entry before the rows of 7 and 8 look for it.
void TQORStanyRemanentu::WczytajStan(int dokId, int stan, int magId)
{
    WyczyscIlosci(stan == 3, stan == 4, nullptr, false);
    TKMQuery q;
    OtworzZapytanie(*FWykazy->Baza, q,
                    u"-- wczytanie stanu pocz. lub konc. remanentu\r\n"
                    "select RPM.TowId, RPM.PMId, RPM.Kolejnosc, RPM.Znaczenie, RPM.IloscPrt, PM.MagId, PM.Data, "
                    "PM.KolejnyWDniu, PM.Stawka, PM.CenaZak,\r\n"
                    " (select TypTowaru from PozDok where DokId = RPM.DokId and Kolejnosc = RPM.Kolejnosc limit 1) "
                    "as TypTowaru,\r\n"
                    " (select Stawka from PozDok where DokId = RPM.DokId and Kolejnosc = RPM.Kolejnosc limit 1) "
                    "as StawkaWPoz\r\n"
                    "from RozPrtMag RPM, PrtMag PM\r\n"
                    "where RPM.DokId = :Dok\r\n"_s +
                        (stan == 3 ? u"and   RPM.Znaczenie = 3\r\n"_s : u"and   RPM.Znaczenie in (4, 7, 8)\r\n"_s) +
                        u"and   PM.TowId = RPM.TowId\r\n"
                        "and   PM.PMId = RPM.PMId\r\n"
                        "order by RPM.DokId, RPM.Kolejnosc, RPM.Znaczenie, RPM.PMId"_s,
                    {{u"Dok"_s, dokId}});
    for (q.First(); !q.GetEof(); q.Next()) {
        const int towId = q.FieldByName(u"TowId"_s).GetAsId();
        const int pmId = q.FieldByName(u"PMId"_s).GetAsId();
        const int typTowaru = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
        const int stawka = PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s));
        Currency ilosc = PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
        // A negative end quantity becomes 0 and is then dropped by the zero test below.
        if (stan == 4 && ilosc < Currency())
            ilosc = Currency();
        // Passes over links that do not count here: a lot of another warehouse, a goods type other
        // than 0 and 1, a quantity of 0, or a lot whose VAT rate differs from the rate on the
        // document line.
        if (towId < 0 || pmId < 0 || q.FieldByName(u"MagId"_s).GetAsId() != magId || (typTowaru != 0 && typTowaru != 1) ||
            ilosc.IsZero() || stawka != PobierzStawkeVatZPola(q.FieldByName(u"StawkaWPoz"_s)))
            continue;
        const int kolejnosc = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
        const int znaczenie = q.FieldByName(u"Znaczenie"_s).GetAsInteger();
        // Parts only add to an entry that is already held; they do not create goods, lots or
        // entries.
        if (znaczenie == 7 || znaczenie == 8) {
            TQORStanRemTowar* towar = ZnajdzTowar(towId);
            TQORStanRemPartia* partia = towar && towar->PartieWOkresieOtwartym ? towar->ZnajdzPartie(pmId) : nullptr;
            TQORStanRemPozycja* p = partia ? partia->ZnajdzPozycje(kolejnosc) : nullptr;
            if (p == nullptr)
                continue;
            Currency& czesc = znaczenie == 7 ? p->Czesc1 : p->Czesc2;
            czesc = (czesc + ilosc).Round(3);
            continue;
        }
        bool dodany = false;
        // The goods item is added before its profile is checked, so goods without lots still
        // appear in the list, with no lots under them.
        TQORStanRemTowar* towar = DodajTowar(towId, dodany);
        if (!towar->PartieWOkresieOtwartym)
            continue;
        TQORStanRemPartia* partia = towar->ZnajdzPartie(pmId);
        if (partia == nullptr) {
            const TMField& data = q.FieldByName(u"Data"_s);
            partia = towar->DodajPartie(q.FieldByName(u"KolejnyWDniu"_s).GetAsInteger(), pmId,
                                        PobierzCeneZPola(q.FieldByName(u"CenaZak"_s)), stawka,
                                        data.GetIsNull() ? TDateTime() : data.GetAsDateTime());
        }
        TQORStanRemPozycja* p = partia->ZnajdzPozycje(kolejnosc);
        if (p == nullptr)
            p = partia->DodajPozycje(kolejnosc);
        Currency& cel = stan == 3 ? p->IloscPoczatkowa : p->IloscKoncowa;
        cel = (cel + ilosc).Round(3);
    }
    // The parts can only be capped once the rows are summed up. An entry known from the start
    // state alone has an end of 0 and loses its parts here.
    if (stan == 4)
        for (auto& t : FTowary)
            for (auto& partia : t->Partie)
                for (auto& p : partia->Pozycje)
                    UporzadkujStanKoncowy(*p, partia->PMId);
}

// The result is signed: a start of 10 and an end of 7 give -3. An entry that is found is marked
// used even when the difference is 0 and the answer is false; without an entry nothing is marked.
bool TQORStanyRemanentu::PodajRoznice(int towId, int pmId, int kolejnosc, Currency& ilosc)
{
    ilosc = Currency();
    TQORStanRemTowar* towar = ZnajdzTowar(towId);
    TQORStanRemPartia* partia = towar ? towar->ZnajdzPartie(pmId) : nullptr;
    TQORStanRemPozycja* p = partia ? partia->ZnajdzPozycje(kolejnosc) : nullptr;
    if (p == nullptr)
        return false;
    p->Uzyta = true;
    ilosc = (p->IloscKoncowa - p->IloscPoczatkowa).Round(3);
    return !ilosc.IsZero();
}

// Meant to be called repeatedly for a line: the marks make each call go on to entries not yet
// taken, and entries with no difference are marked and passed over on the way. `pmId` is
// overwritten with each lot visited, so after a false answer it does not name a result.
bool TQORStanyRemanentu::PodajNastepnaRoznice(int towId, int& pmId, int kolejnosc, Currency& ilosc)
{
    ilosc = Currency();
    TQORStanRemTowar* towar = ZnajdzTowar(towId);
    if (towar == nullptr)
        return false;
    for (auto& partia : towar->Partie) {
        pmId = partia->PMId;
        if (partia->PMId < 0)
            continue;
        TQORStanRemPozycja* p = partia->ZnajdzPozycje(kolejnosc);
        if (p == nullptr || p->Uzyta)
            continue;
        p->Uzyta = true;
        ilosc = (p->IloscKoncowa - p->IloscPoczatkowa).Round(3);
        if (!ilosc.IsZero())
            return true;
    }
    return false;
}
