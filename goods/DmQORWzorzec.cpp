/*
 * Keeps one goods template in memory and stores it: the header row of Wzorzec sits in the fields
 * of Query, the rows of PozWz in the list Pozycje, read when first needed. The template's type, 0
 * to 3, decides how positions pair, move and get quantities, and edits carry a default name along
 * with the leading position. A save checks the template, writes the header and then writes the
 * positions anew, numbered by their place in the list. The free functions at the end search the
 * stored templates by name, goods item or central id and tell whether a type may be edited.
 */
#include "goods/DmQORWzorzec.h"

#include "config/DmQORWDWykazy.h"
#include "config/MetodaCenMagazynowych.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORWzorzec_detail
{

// UstawNazwa cuts a longer name to this many characters without a message.
constexpr int MaksDlugoscNazwy = 120;
// Another program of the suite that edits templates without the checks of this one.
constexpr int ProgramBezKontroli = 6;
// The smallest step a Currency holds, so "at least Prog" means above zero and "less than Prog from
// a value" means equal to it.
const Currency Prog = Currency::FromRaw(1); // 0.0001

QString Tekst(const char16_t* id, const char16_t* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_DQorWzor"_s, QString::fromUtf16(id), QString::fromUtf16(domyslny));
}

const char16_t* const JednaPrzychodowa = u"Na wzorcu może być maksymalnie jedna pozycja przychodowa";
const char16_t* const WieleDoWielu =
    u"Nie można wprowadzić jednocześnie wiele pozycji rozchodowych i wiele pozycji przychodowych";

} // namespace DmQORWzorzec_detail

namespace dwz = DmQORWzorzec_detail;

// The getters, the setters and WartosciWzorca find these fields by name, so a column added to the
// insert and update in Dodaj and Aktualizuj needs its field here as well.
TDmQORWzorzec::TDmQORWzorzec(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    auto& pola = Query->GetFields();
    pola.Add(u"WzId"_s, ftInteger);
    pola.Add(u"TypWzorca"_s, ftInteger);
    pola.Add(u"Nazwa"_s, ftString);
    pola.Add(u"Param1"_s, ftInteger);
    pola.Add(u"Param2"_s, ftInteger);
    pola.Add(u"Automatyczny"_s, ftInteger);
    pola.Add(u"GrupGen"_s, ftInteger);
    pola.Add(u"Opis"_s, ftString);
}

TDmQORWzorzec::~TDmQORWzorzec() = default;

QString TDmQORWzorzec::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

// A blank name is replaced by the default one, which is made from the positions and so may read
// them from the database. With no positions the default is empty too, and the name stays empty
// until a position or a name is given; SprawdzPrzedZapisem refuses to save it like that.
void TDmQORWzorzec::UstawNazwa(const QString& nazwa)
{
    QString n = nazwa.trimmed();
    if (n.isEmpty())
        n = PodajNazweDomyslna().trimmed();
    Query->FieldByName(u"Nazwa"_s).SetAsString(n.left(dwz::MaksDlugoscNazwy));
}

QString TDmQORWzorzec::PodajOpis()
{
    return Query->FieldByName(u"Opis"_s).GetAsString();
}

void TDmQORWzorzec::UstawOpis(const QString& opis)
{
    TMField& pole = Query->FieldByName(u"Opis"_s);
    // A description of nothing but spaces is kept as NULL, so an absent description has one form
    // in the table.
    if (opis.trimmed().isEmpty())
        pole.SetNull();
    else
        pole.SetAsString(opis.trimmed());
}

// A value outside 0 to 3 is pulled to the nearer end, so a stored 7 acts as type 3 and a -1 as
// type 0. The type rules here can then count on these four values.
int TDmQORWzorzec::PodajTypWzorca()
{
    return std::clamp(Query->FieldByName(u"TypWzorca"_s).GetAsInteger(), 0, 3);
}

void TDmQORWzorzec::UstawTypWzorca(int typ)
{
    Query->FieldByName(u"TypWzorca"_s).SetAsInteger(std::clamp(typ, 0, 3));
}

int TDmQORWzorzec::PodajStrate()
{
    return Query->FieldByName(u"Param1"_s).GetAsInteger();
}

void TDmQORWzorzec::UstawStrate(int strata)
{
    UstawLiczbeZBrakiem(Query->FieldByName(u"Param1"_s), strata);
}

bool TDmQORWzorzec::CzyGrupoweGenerowanie()
{
    return Query->FieldByName(u"GrupGen"_s).GetAsInteger() != 0;
}

bool TDmQORWzorzec::CzyAutomatyczny()
{
    return Query->FieldByName(u"Automatyczny"_s).GetAsInteger() != 0;
}

void TDmQORWzorzec::UstawAutomatyczny(bool automatyczny)
{
    UstawZnacznik(Query->FieldByName(u"Automatyczny"_s), automatyczny);
}

// --- positions ------------------------------------------------------------------------------------------

void TDmQORWzorzec::OtworzPozycje()
{
    // Read once for each opened record; PrzedZamknieciem and PoOtwarciu lower the flag, so another
    // record reads its own rows.
    if (PozycjeOtwarte)
        return;
    Pozycje.clear();
    // A new template has no stored rows, and its list simply starts empty.
    if (!CzyNowy()) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select Kolejnosc, TowId, IloscPlus, IloscMinus\r\nfrom PozWz\r\nwhere WzId = :WzId\r\n"
                 u"order by WzId, Kolejnosc"_s);
        q.ParamByName(u"WzId"_s).SetAsInteger(PodajId());
        q.Open();
        for (; !q.GetEof(); q.Next()) {
            TPozycja p;
            // A row without a number keeps the default that TPozycja gives. The order of the list
            // comes from the query, not from this value.
            if (!q.FieldByName(u"Kolejnosc"_s).GetIsNull())
                p.Kolejnosc = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
            p.TowId = q.FieldByName(u"TowId"_s).GetAsInteger();
            p.IloscPlus = PobierzIloscZPola(q.FieldByName(u"IloscPlus"_s), true);
            p.IloscMinus = PobierzIloscZPola(q.FieldByName(u"IloscMinus"_s), true);
            Pozycje.push_back(p);
        }
    }
    // Raised last: if the read throws, the next call starts again from an empty list instead of
    // keeping half of the rows.
    PozycjeOtwarte = true;
}

int TDmQORWzorzec::PodajLiczbePozycji()
{
    OtworzPozycje();
    return int(Pozycje.size());
}

// Opens the list and checks the index, throwing error 2026 with the index in it. The quantity
// setters call it first for these two effects and then index Pozycje directly. The reference lasts
// only until a position is added or removed.
TDmQORWzorzec::TPozycja& TDmQORWzorzec::Pozycja(int n)
{
    OtworzPozycje();
    if (n < 0 || n >= int(Pozycje.size()))
        throw EQORWDError(2026, nullptr, QString::number(n));
    return Pozycje[size_t(n)];
}

int TDmQORWzorzec::PodajTowar(int n)
{
    return Pozycja(n).TowId;
}

Currency TDmQORWzorzec::PodajIloscPlus(int n)
{
    return Pozycja(n).IloscPlus;
}

Currency TDmQORWzorzec::PodajIloscMinus(int n)
{
    return Pozycja(n).IloscMinus;
}

// The net quantity, incoming less outgoing: 2 in and 5 out give -3.
Currency TDmQORWzorzec::PodajIlosc(int n)
{
    const TPozycja& p = Pozycja(n);
    return p.IloscPlus - p.IloscMinus;
}

bool TDmQORWzorzec::CzyProgramBezKontroli()
{
    return PodajBazeDanych()->NumerProgramu() == dwz::ProgramBezKontroli;
}

// Has to be asked before a position changes, since the default name is worked out from the
// positions as they are now. Each edit keeps the answer and hands it to OdnowNazwe afterwards, so
// a name typed by hand survives and a default one follows the change. Letter case and outer spaces
// do not count.
bool TDmQORWzorzec::CzyNazwaDomyslna()
{
    return PodajNazwa().trimmed().compare(PodajNazweDomyslna().trimmed(), Qt::CaseInsensitive) == 0;
}

void TDmQORWzorzec::OdnowNazwe(bool domyslna)
{
    if (domyslna)
        UstawNazwa(PodajNazweDomyslna());
}

// The ban on many outgoing with many incoming positions holds for types 0 and 2 only, and only
// where the warehouse price method is other than 0.
bool TDmQORWzorzec::CzyRegulaWieluPozycji()
{
    const int typ = PodajTypWzorca();
    return (typ == 0 || typ == 2) && !CzyProgramBezKontroli() && PodajMetodeCenMagazynowych(*Wykazy) != 0;
}

// Positions other than n with an incoming and with an outgoing quantity.
std::pair<int, int> TDmQORWzorzec::PoliczInnePozycje(int n) const
{
    // Reads Pozycje without opening it, as a const method must, so the caller opens the list
    // first. Each comparison adds 1 or 0, and a position with both quantities counts on both
    // sides.
    int przychodowe = 0, rozchodowe = 0;
    for (int i = 0; i < int(Pozycje.size()); ++i)
        if (i != n) {
            przychodowe += Pozycje[size_t(i)].IloscPlus != Currency();
            rozchodowe += Pozycje[size_t(i)].IloscMinus != Currency();
        }
    return {przychodowe, rozchodowe};
}

// A collective recipe keeps one incoming position: true (after the warning) when another position has one.
bool TDmQORWzorzec::OdmowaJednejPrzychodowej(int n, const char16_t* idTytulu, const char16_t* idTekstu)
{
    // A negative incoming quantity counts here as well, since the test is only for other than
    // zero. The list must be open already.
    for (int i = 0; i < int(Pozycje.size()); ++i)
        if (i != n && Pozycje[size_t(i)].IloscPlus != Currency()) {
            TxTools::MsgBox(dwz::Tekst(idTekstu, dwz::JednaPrzychodowa), dwz::Tekst(idTytulu, u"UWAGA"), 0);
            return true;
        }
    return false;
}

void TDmQORWzorzec::UstawIloscPlus(int n, Currency x)
{
    // Loads the list and checks n before the vector is indexed without a check below.
    Pozycja(n);
    // Outside transfers the default name holds the quantity of position 0, so a change further
    // down cannot alter it.
    const bool domyslna = n == 0 && !CzyProgramBezKontroli() && CzyNazwaDomyslna();
    // A quantity of zero passes, so an incoming quantity can be cleared even while another
    // position has one.
    if (PodajTypWzorca() == 3 && x.Abs() >= dwz::Prog &&
        OdmowaJednejPrzychodowej(n, u"MWzSetIloscTxToolsMsgBox_00005", u"MWzSetIloscTxToolsMsgBox_00004"))
        return;
    if (CzyRegulaWieluPozycji()) {
        const auto [przychodowe, rozchodowe] = PoliczInnePozycje(n);
        // Others with two outgoing and one incoming already make one side plural; an incoming
        // quantity here would make both so. The user is warned and the position keeps its old
        // quantity.
        if (rozchodowe >= 2 && przychodowe >= 1) {
            TxTools::MsgBox(dwz::Tekst(u"TxToolsMsgBox", dwz::WieleDoWielu),
                            dwz::Tekst(u"TxToolsMsgBox_00001", u"UWAGA"), 0);
            return;
        }
    }
    Pozycje[size_t(n)].IloscPlus = x;
    // A transfer is a list of pairs, the outgoing position at an even index and the incoming one
    // right after it. Setting 5 in on position 1 puts 5 out on position 0, so both halves carry
    // the same quantity.
    if (PodajTypWzorca() == 1 && n > 0)
        Pozycje[size_t(n - 1)].IloscMinus = x;
    OdnowNazwe(domyslna);
}

void TDmQORWzorzec::UstawIloscMinus(int n, Currency x)
{
    Pozycja(n);
    const bool domyslna = n == 0 && !CzyProgramBezKontroli() && CzyNazwaDomyslna();
    // The mirror of the check in UstawIloscPlus: two other incoming positions and one other
    // outgoing refuse an outgoing quantity here.
    if (CzyRegulaWieluPozycji()) {
        const auto [przychodowe, rozchodowe] = PoliczInnePozycje(n);
        if (przychodowe >= 2 && rozchodowe >= 1) {
            TxTools::MsgBox(dwz::Tekst(u"TxToolsMsgBox_00002", dwz::WieleDoWielu),
                            dwz::Tekst(u"TxToolsMsgBox_00003", u"UWAGA"), 0);
            return;
        }
    }
    Pozycje[size_t(n)].IloscMinus = x;
    // The other direction of the pair: 5 out on position 0 puts 5 in on position 1. The bound
    // spares a last position that has no partner.
    if (PodajTypWzorca() == 1 && n < int(Pozycje.size()) - 1)
        Pozycje[size_t(n + 1)].IloscPlus = x;
    OdnowNazwe(domyslna);
}

// Sets a signed net quantity: it goes whole into IloscPlus, negative for outgoing, and IloscMinus
// is zeroed, so PodajIlosc gives back x.
void TDmQORWzorzec::UstawIlosc(int n, Currency x)
{
    Pozycja(n);
    const bool domyslna = n == 0 && !CzyProgramBezKontroli() && CzyNazwaDomyslna();
    // An equal quantity leaves the position untouched, so its separate incoming and outgoing parts
    // are not folded into one and no warning appears.
    if (PorownajLiczby(3, x, PodajIlosc(n)) == 0)
        return;
    if (PodajTypWzorca() == 3 && x > Currency() &&
        OdmowaJednejPrzychodowej(n, u"MWzSetIloscTxToolsMsgBox_00007", u"MWzSetIloscTxToolsMsgBox_00006"))
        return;
    if (CzyRegulaWieluPozycji()) {
        // Direction is read here from the sign of IloscPlus, as this setter stores it, and not
        // from the two columns that PoliczInnePozycje counts.
        int przychodowe = 0, rozchodowe = 0;
        for (int i = 0; i < int(Pozycje.size()); ++i) {
            if (i == n)
                continue;
            przychodowe += Pozycje[size_t(i)].IloscPlus > Currency();
            rozchodowe += Pozycje[size_t(i)].IloscPlus < Currency();
        }
        // Only the side that x would join is tested. With others of +1, -2 and -3, an x of 4 is
        // refused while -4 is accepted, and zero passes in every case.
        if ((x > Currency() && rozchodowe >= 2 && przychodowe >= 1) ||
            (x < Currency() && przychodowe >= 2 && rozchodowe >= 1)) {
            TxTools::MsgBox(dwz::Tekst(u"TxToolsMsgBox_00004", dwz::WieleDoWielu),
                            dwz::Tekst(u"TxToolsMsgBox_00005", u"UWAGA"), 48);
            return;
        }
    }
    Pozycje[size_t(n)].IloscPlus = x;
    Pozycje[size_t(n)].IloscMinus = Currency();
    OdnowNazwe(domyslna);
}

// Appends the goods item with no quantity set and returns its index, for the caller to set the
// quantity next.
int TDmQORWzorzec::DodajTowar(int towId, int kolejnosc)
{
    OtworzPozycje();
    const bool kontrola = !CzyProgramBezKontroli();
    // A goods item may stand on a template once; the program without checks may repeat it.
    if (kontrola && CzyTowarNaWzorcu(towId))
        throw EQORWDError(2885);
    // The default of an empty list is empty, so an unnamed template counts as having its default
    // name, and the first goods item added to a recipe names it.
    const bool domyslna = kontrola && Pozycje.empty() && CzyNazwaDomyslna();
    TPozycja p;
    p.TowId = towId;
    // A negative number means none was given. ZapiszPozycje numbers the rows by place in the list
    // in either case.
    if (kolejnosc >= 0)
        p.Kolejnosc = kolejnosc;
    Pozycje.push_back(p);
    OdnowNazwe(domyslna);
    return int(Pozycje.size()) - 1;
}

void TDmQORWzorzec::UsunPozycje(int n)
{
    OtworzPozycje();
    // An index outside the list is ignored here, where Pozycja would throw.
    if (n < 0 || n >= int(Pozycje.size()))
        return;
    const bool domyslna = n == 0 && !CzyProgramBezKontroli() && CzyNazwaDomyslna();
    auto usun = [this](int i) { Pozycje.erase(Pozycje.begin() + i); };
    if (PodajTypWzorca() == 1) {
        // A transfer loses the whole pair.
        if (n % 2 == 0) {
            // The partner slides into place n once the first half is gone, so the same index is
            // removed twice; the check covers a last position without a partner.
            usun(n);
            if (n < int(Pozycje.size()))
                usun(n);
        } else {
            // The later half goes first, so that n - 1 still points at its partner.
            usun(n);
            usun(n - 1);
        }
    } else {
        usun(n);
    }
    OdnowNazwe(domyslna);
}

// Tells whether the position may move one step, or one pair in a transfer, and moves it unless
// tylkoSprawdz is set. The allowed range and the swaps are worked out first and carried out
// together at the end.
bool TDmQORWzorzec::PrzesunPozycje(int n, bool wDol, bool tylkoSprawdz)
{
    OtworzPozycje();
    const int ile = int(Pozycje.size());
    if (n < 0 || n >= ile)
        return false;
    const int typ = PodajTypWzorca();
    bool wolno = false;
    std::vector<std::pair<int, int>> zamiany;
    if (typ == 0) {
        wolno = wDol ? n < ile - 1 : n >= 1;
        zamiany = {{n, wDol ? n + 1 : n - 1}};
    } else if (typ == 1) {
        // Whole pairs move.
        wolno = wDol ? n < ile - 2 : n >= 2;
        // Both halves move by two places, whichever of them was chosen. With four positions,
        // moving 1 down swaps 1 with 3 and 0 with 2; moving 2 up swaps 2 with 0 and 3 with 1.
        const bool parzysta = n % 2 == 0;
        if (wDol)
            zamiany = {{n, n + 2}, parzysta ? std::pair{n + 1, n + 3} : std::pair{n - 1, n + 1}};
        else
            zamiany = {{n, n - 2}, parzysta ? std::pair{n + 1, n - 1} : std::pair{n - 1, n - 3}};
    } else {
        // Production and collective recipes keep their first position.
        wolno = wDol ? n >= 1 && n < ile - 1 : n >= 2;
        zamiany = {{n, wDol ? n + 1 : n - 1}};
    }
    if (!wolno || tylkoSprawdz)
        return wolno;
    // The default name can change only when the move touches the first position, or the first pair
    // of a transfer. Types 2 and 3 never move theirs, so they are not listed.
    const bool pierwszeMiejsce = (typ == 0 && ((wDol && n == 0) || (!wDol && n == 1))) ||
                                 (typ == 1 && ((wDol && n <= 1) || (!wDol && (n == 2 || n == 3))));
    const bool domyslna = pierwszeMiejsce && CzyNazwaDomyslna();
    // Skips a swap whose partner lies outside the list, which happens when a transfer has an odd
    // number of positions.
    for (auto [a, b] : zamiany)
        if (a >= 0 && b >= 0 && a < ile && b < ile)
            std::swap(Pozycje[size_t(a)], Pozycje[size_t(b)]);
    OdnowNazwe(domyslna);
    return true;
}

bool TDmQORWzorzec::CzyTowarNaWzorcu(int towId)
{
    OtworzPozycje();
    return std::any_of(Pozycje.begin(), Pozycje.end(),
                       [towId](const TPozycja& p) { return p.TowId == towId; });
}

// Past the end of the list it returns false with the outputs cleared; a negative n throws from
// Pozycja.
bool TDmQORWzorzec::PodajDaneTowaru(int n, QString& nazwa, QString& jednostka, int& precyzja)
{
    nazwa.clear();
    jednostka.clear();
    precyzja = 0;
    if (n >= PodajLiczbePozycji())
        return false;
    const int towId = PodajTowar(n);
    // One goods record is kept between calls and loaded again only for another id, so asking
    // repeatedly about the same goods item does not read it each time.
    if (!DaneTowaru)
        DaneTowaru = Utworz<TDmQORTowar>(nullptr, Wykazy);
    if (DaneTowaru->CzyNowy() || DaneTowaru->PodajId() != towId)
        DaneTowaru->Wczytaj(towId);
    // With NazwaTowaruZWzorca set, the leading position shows the template's own name in place of
    // the goods item's. It leads at index 1 in a transfer, the incoming half, and at 0 elsewhere.
    nazwa =
        NazwaTowaruZWzorca && n == (PodajTypWzorca() == 1 ? 1 : 0) ? PodajNazwa() : DaneTowaru->PodajNazwe();
    jednostka = DaneTowaru->PodajNazweJednostki();
    precyzja = DaneTowaru->PodajPrecyzjeJednostki();
    return true;
}

// A transfer is named after the goods item of position 1 alone, so it has no default until its
// first pair is complete. Other types take position 0 and add " x " with its net quantity, shown
// with the unit's precision held to 0 to 3 places.
QString TDmQORWzorzec::PodajNazweDomyslna()
{
    const int typ = PodajTypWzorca();
    const int n = typ == 1 ? 1 : 0;
    if (n >= PodajLiczbePozycji())
        return {};
    QString nazwa, jednostka;
    int precyzja = 0;
    PodajDaneTowaru(n, nazwa, jednostka, precyzja);
    if (typ != 1)
        nazwa += u" x "_s + FormatujIlosc(std::clamp(precyzja, 0, 3), true, PodajIlosc(0));
    return nazwa;
}

void TDmQORWzorzec::SprawdzPozycje()
{
    OtworzPozycje();
    if (Pozycje.empty())
        throw EQORWDError(2883);
    // Each side is rounded to 3 places before they are subtracted, so 0.0004 in with nothing out
    // counts as no quantity, and so does 2 in with 2 out.
    for (const TPozycja& p : Pozycje)
        if (p.IloscPlus.Round(3) - p.IloscMinus.Round(3) == Currency())
            throw EQORWDError(2884);
}

// An automatic recipe makes exactly one unit of its first position and takes nothing else in. A
// recipe still without positions passes, so the mark can be set before they are entered.
bool TDmQORWzorzec::CzyMozeBycAutomatyczny()
{
    if (PodajTypWzorca() != 0)
        return false;
    OtworzPozycje();
    if (Pozycje.empty())
        return true;
    if ((Pozycje[0].IloscPlus - Currency::FromInt(1)).Abs() >= dwz::Prog)
        return false;
    return std::all_of(Pozycje.begin() + 1, Pozycje.end(),
                       [](const TPozycja& p) { return p.IloscPlus < dwz::Prog; });
}

bool TDmQORWzorzec::CzyWielePozycjiPrzychodowych()
{
    OtworzPozycje();
    return std::count_if(Pozycje.begin(), Pozycje.end(),
                         [](const TPozycja& p) { return p.IloscPlus >= dwz::Prog; }) > 1;
}

// --- loop search ------------------------------------------------------------------------------------------

bool TDmQORWzorzec::SprawdzZapetlenieWzorcow(QString& idWzorcow)
{
    idWzorcow.clear();
    const int typ = PodajTypWzorca();
    // Other templates are not searched: only automatic recipes and collective ones are followed
    // from a component to the template that makes it.
    if (!((typ == 0 && CzyAutomatyczny()) || typ == 3))
        return false;
    OtworzPozycje();
    Graf.clear();
    // The template being edited enters the graph from memory, with its unsaved positions, and the
    // query leaves out its stored rows. Graf maps the goods item of the first position to the
    // goods items of the rest.
    if (!Pozycje.empty()) {
        TWezel wlasny;
        wlasny.WzId = PodajId();
        for (size_t i = 1; i < Pozycje.size(); ++i)
            wlasny.Skladniki.push_back(Pozycje[i].TowId);
        Graf[Pozycje[0].TowId] = wlasny;
    }
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    QString sql = u"select P.WzId, P.IloscPlus, P.TowId, P.Kolejnosc from PozWz P, Wzorzec W\r\n"
                  u" where P.WzId = W.WzId and W.TypWzorca in (:Typ) \r\n"_s;
    if (!CzyNowy())
        sql += u" and W.WzId <> :WzId\r\n"_s;
    sql += u" and W.Automatyczny <> 0 \r\norder by P.WzId, P.Kolejnosc"_s;
    q.SetSQL(sql);
    q.ParamByName(u"Typ"_s).SetAsInteger(typ);
    if (!CzyNowy())
        q.ParamByName(u"WzId"_s).SetAsInteger(PodajId());
    q.Open();
    int biezacy = -1;
    int klucz = -1;
    TWezel wezel;
    // Files the template gathered so far under its first goods item; the -1 keeps it from filing
    // anything before the first row.
    auto zamknij = [&] {
        if (biezacy >= 0)
            Graf[klucz] = wezel;
    };
    for (; !q.GetEof(); q.Next()) {
        const int wzId = q.FieldByName(u"WzId"_s).GetAsInteger();
        const int towId = q.FieldByName(u"TowId"_s).GetAsInteger();
        // The query orders by template and then by position, so the first row of each WzId is the
        // goods item made and the following ones are its components. Without that order a
        // component could become the key.
        if (wzId != biezacy) {
            zamknij();
            biezacy = wzId;
            klucz = towId;
            wezel = TWezel{wzId, {}};
        } else {
            wezel.Skladniki.push_back(towId);
        }
    }
    // The loop files a template only when the next one begins, so the last is filed here.
    zamknij();
    bool wynik = false;
    // A graph of one node has no other template to lead through, and the search is skipped.
    if (Graf.size() > 1 && !Pozycje.empty()) {
        int glebokosc = 0;
        wynik = SzukajZapetlenia(Pozycje[0].TowId, glebokosc, idWzorcow);
    }
    Graf.clear();
    return wynik;
}

// Follows components depth first and keeps no list of visited goods items: a loop shows itself by
// running past the depth limit. With A made of B and B of A, the calls alternate until the
// twelfth, where glebokosc is 11, and that one returns true. An unlooped chain as deep is reported
// the same way.
bool TDmQORWzorzec::SzukajZapetlenia(int towId, int& glebokosc, QString& idWzorcow)
{
    if (glebokosc > 10)
        return true;
    ++glebokosc;
    const auto it = Graf.find(towId);
    if (it != Graf.end()) {
        const TWezel wezel = it->second;
        for (int skladnik : wezel.Skladniki)
            if (SzukajZapetlenia(skladnik, glebokosc, idWzorcow)) {
                // Ids are added on the way back, deepest first, each with a comma before it, so
                // the text starts with ", " and a short loop repeats its ids.
                idWzorcow += u", "_s + QString::number(wezel.WzId);
                return true;
            }
    }
    // Stepping back after a fruitless branch makes glebokosc measure the current path, not the
    // number of goods items visited.
    --glebokosc;
    return false;
}

// --- record -----------------------------------------------------------------------------------------------

void TDmQORWzorzec::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select * from Wzorzec where WzId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORWzorzec::PrzedZamknieciem()
{
    // Positions belong to the record being closed; left in place they would be taken for those of
    // the next one.
    Pozycje.clear();
    PozycjeOtwarte = false;
}

void TDmQORWzorzec::PoOtwarciu(bool nowy, int)
{
    Pozycje.clear();
    PozycjeOtwarte = false;
    if (nowy) {
        UstawNazwa(QString());
        UstawTypWzorca(0);
        UstawOpis(QString());
    }
}

// Positions are checked first, then the name, so a template failing both reports its positions. A
// name must be unique within its type only; wykluczoneId keeps a stored template from colliding
// with itself, and -1 excludes none.
void TDmQORWzorzec::SprawdzPrzedZapisem(int wykluczoneId)
{
    if (CzyProgramBezKontroli())
        return;
    SprawdzPozycje();
    const QString nazwa = PodajNazwa().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2886);
    int inny = -1;
    if (ZnajdzWzorzecPoNazwie(Wykazy, inny, nazwa, wykluczoneId, PodajTypWzorca()))
        throw EQORWDError(2887, nullptr, QString::number(inny));
}

// Writes Kolejnosc as 1, 2, 3 by place in the list, which is how moves and removals reach the
// table. It only inserts, so rows already stored for wzId must be deleted beforehand.
void TDmQORWzorzec::ZapiszPozycje(int wzId)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    for (size_t i = 0; i < Pozycje.size(); ++i) {
        const TPozycja& p = Pozycje[i];
        baza.ExecSQL(u"insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus)\r\nvalues (:WzId, "
                     u":Kolejnosc, "
                     u":TowId, "_s +
                         FormatujIloscDlaBazy(p.IloscPlus) + u", "_s + FormatujIloscDlaBazy(p.IloscMinus) +
                         u")"_s,
                     {{u"WzId"_s, wzId}, {u"Kolejnosc"_s, int(i) + 1}, {u"TowId"_s, p.TowId}});
    }
}

namespace DmQORWzorzec_detail
{

QVariantMap WartosciWzorca(TKMQuery& q)
{
    QVariantMap w;
    for (const char16_t* pole :
         {u"TypWzorca", u"Nazwa", u"Param1", u"Param2", u"Automatyczny", u"GrupGen", u"Opis"})
        w.insert(QString::fromUtf16(pole), q.FieldByName(QString::fromUtf16(pole)).GetValue());
    // Replaces the raw value copied above, so a type outside 0 to 3 is stored as the one the
    // template was treated as.
    w[u"TypWzorca"_s] = std::clamp(q.FieldByName(u"TypWzorca"_s).GetAsInteger(), 0, 3);
    return w;
}

} // namespace DmQORWzorzec_detail

int TDmQORWzorzec::Dodaj()
{
    OtworzPozycje();
    SprawdzPrzedZapisem(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Held from the insert until the new id is read, so that another thread taking the same lock
    // cannot insert in between and have its id picked up here.
    std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
    baza.ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa, Param1, Param2, Automatyczny, GrupGen, Opis)\r\n"
                 u"values (:TypWzorca, :Nazwa, :Param1, :Param2, :Automatyczny, :GrupGen, :Opis)"_s,
                 dwz::WartosciWzorca(*Query));
    const int id = baza.PobierzAutoId();
    ZapiszPozycje(id);
    baza.RejestrujZmiane(161, PodajNazwa(), 11, id, -1, QString());
    return id;
}

void TDmQORWzorzec::Aktualizuj(int id)
{
    // Must come before the delete below: positions not yet read would otherwise be read from an
    // emptied table and lost. The checks cannot be relied on for this, as one program skips them.
    OtworzPozycje();
    SprawdzPrzedZapisem(id);
    TQORBazaDanych& baza = *PodajBazeDanych();
    QVariantMap w = dwz::WartosciWzorca(*Query);
    w[u"Id"_s] = id;
    baza.ExecSQL(
        u"update Wzorzec set\r\n TypWzorca = :TypWzorca,\r\n Nazwa = :Nazwa,\r\n Param1 = :Param1,\r\n"
        u" Param2 = :Param2,\r\n Automatyczny = :Automatyczny,\r\n Opis = :Opis,\r\n GrupGen = :GrupGen\r\n"
        u"where WzId = :Id"_s,
        w);
    // Stored positions are replaced as a whole rather than compared, since any of them may have
    // moved, changed or gone.
    baza.ExecSQL(u"delete from PozWz where WzId = :Id"_s, {{u"Id"_s, id}});
    ZapiszPozycje(id);
    baza.RejestrujZmiane(163, PodajNazwa(), 11, id, -1, QString());
}

// --- lookups ----------------------------------------------------------------------------------------------

bool ZnajdzWzorzecPoNazwie(TDmQORWDWykazy* wykazy, int& id, const QString& nazwa, int wykluczoneId, int typ)
{
    id = -1;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    QString sql = u"select WzId from Wzorzec\r\nwhere Nazwa = :Nazwa\r\nand TypWzorca = :Typ\r\n"_s;
    // A negative wykluczoneId excludes nothing. The parameter is set under the same condition, as
    // the statement names it only then.
    if (wykluczoneId >= 0)
        sql += u"and WzId <> :Wykluczone\r\n"_s;
    q.SetSQL(sql);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
    q.ParamByName(u"Typ"_s).SetAsInteger(typ);
    if (wykluczoneId >= 0)
        q.ParamByName(u"Wykluczone"_s).SetAsInteger(wykluczoneId);
    q.Open();
    if (q.IsEmpty())
        return false;
    id = q.FieldByName(u"WzId"_s).GetAsInteger();
    return true;
}

bool ZnajdzWzorzecAutomatyczny(TDmQORWDWykazy* wykazy, int& id, QString& nazwa, bool tylkoAutomatyczne,
                               int wykluczoneId, int typ, int towId)
{
    id = -1;
    nazwa.clear();
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    QString sql = u"select W.WzId, W.Nazwa from Wzorzec W, PozWz PW\r\nwhere PW.WzId = W.WzId\r\n"
                  u"and W.TypWzorca = :Typ\r\n"_s;
    if (wykluczoneId >= 0)
        sql += u"and W.WzId <> :Wykluczone\r\n"_s;
    if (tylkoAutomatyczne)
        sql += u"and W.Automatyczny = 1\r\n"_s;
    // The goods item may stand at any position, so long as it comes in. Where several templates
    // fit, the one returned is whichever the server gives first, as no order is asked for.
    sql += u"and PW.TowId = :TowId\r\nand PW.IloscPlus > 0\r\nlimit 1"_s;
    q.SetSQL(sql);
    q.ParamByName(u"Typ"_s).SetAsInteger(typ);
    if (wykluczoneId >= 0)
        q.ParamByName(u"Wykluczone"_s).SetAsInteger(wykluczoneId);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.Open();
    if (q.IsEmpty())
        return false;
    id = q.FieldByName(u"WzId"_s).GetAsInteger();
    nazwa = q.FieldByName(u"Nazwa"_s).GetAsString();
    return true;
}

// Picks the recipe that best fits one unit of a goods item, coming in or going out, and counts in
// liczba all recipes that have it first. Any such recipe is better than none, one of exactly one
// unit is better still, and one that also has other positions without repeating the goods item is
// exact. It returns -1 when there is none.
int PobierzWzorceTowaru(TDmQORWDWykazy* wykazy, int towId, bool przychod, int& liczba, bool& dokladny)
{
    std::vector<int> ids;
    {
        TKMQuery q;
        wykazy->Baza->PowiazQuery(q);
        q.SetSQL(u"select distinct PW.WzId from PozWz PW, Wzorzec W where PW.TowId = :TowId\r\n"
                 u" and W.WzId = PW.WzId and W.TypWzorca = 0\r\norder by PW.WzId"_s);
        q.ParamByName(u"TowId"_s).SetAsInteger(towId);
        q.Open();
        for (; !q.GetEof(); q.Next())
            ids.push_back(q.FieldByName(u"WzId"_s).GetAsInteger());
    }
    int wynik = -1;
    liczba = 0;
    dokladny = false;
    bool dopasowany = false;
    auto wzorzec = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, wykazy);
    const Currency jeden = Currency::FromInt(przychod ? 1 : -1);
    for (int id : ids) {
        wzorzec->Wczytaj(id);
        const int ile = wzorzec->PodajLiczbePozycji();
        // The query finds the goods item at any position; only recipes with it at the first are
        // counted.
        if (wzorzec->PodajTypWzorca() != 0 || ile == 0 || wzorzec->PodajTowar(0) != towId)
            continue;
        ++liczba;
        if (wynik < 0)
            wynik = id;
        // After an exact fit the remaining recipes are only counted. Recipe 3 with quantity 2,
        // recipe 5 with 1 and no components, and recipe 8 with 1 and a component move the result
        // from 3 to 5 to 8, with liczba at 3.
        if (dokladny || wzorzec->PodajIlosc(0).Round(3) != jeden)
            continue;
        if (!dopasowany) {
            wynik = id;
            dopasowany = true;
        }
        bool powtarza = false;
        for (int i = 1; i < ile; ++i)
            powtarza = powtarza || wzorzec->PodajTowar(i) == towId;
        if (ile >= 2 && !powtarza) {
            wynik = id;
            dokladny = true;
        }
    }
    return wynik;
}

bool PodajIdWzorcaCentrali(TDmQORWDWykazy* wykazy, int wzId, int& idCentrali)
{
    idCentrali = -1;
    int sklep = 0;
    if (!wykazy->PodajNumerSklepu(sklep, false))
        return false;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Sciezka from Zasob\r\nwhere Tabela = 1021\r\nand  Id = :Id\r\nand  Typ = :Typ"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(wzId);
    q.ParamByName(u"Typ"_s).SetAsString(u"CentrWzId"_s);
    q.Open();
    if (q.IsEmpty())
        return false;
    bool liczba = false;
    // The central id is kept as text; one that is not a whole number gives -1 and false, while 0
    // is a valid id.
    const int id = q.FieldByName(u"Sciezka"_s).GetAsString().trimmed().toInt(&liczba);
    idCentrali = liczba ? id : -1;
    return idCentrali >= 0;
}

bool CzyMoznaEdytowacWzorce(TDmQORWDWykazy* wykazy, int typ)
{
    int sklep = 0;
    // Type 2 is open for editing everywhere, and so are all types where there is no store number;
    // the central's orders are loaded only for a store.
    if (typ == 2 || !wykazy->PodajNumerSklepu(sklep, false))
        return true;
    TQORPoleceniaCentraliDlaSklepu polecenia(wykazy);
    polecenia.Wczytaj();
    switch (typ) {
    case 0:
        return !polecenia.BlokadaWzorcowReceptur;
    case 1:
        return !polecenia.BlokadaWzorcowPrzesuniec;
    case 3:
        return !polecenia.BlokadaWzorcowZbiorczychReceptur;
    default:
        return true;
    }
}

bool CzyTowarWeWzorcach(TDmQORWDWykazy* wykazy, int towId)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // Type 2 is left out, so a goods item used only on production templates gives false.
    q.SetSQL(u"select PW.WzId from PozWz PW, Wzorzec W where PW.TowId = :TowId\r\n"
             u" and W.WzId = PW.WzId and W.TypWzorca in (0, 1, 3)\r\n"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.Open();
    return !q.IsEmpty();
}
