/*
 * Writes the chosen goods to a text file, one line per goods item under a heading line joined by
 * tabs. ZaladujListeTowarow must run first: it leaves the ids in FTowaryEksportu, and
 * EksportujTowary walks them in that order inside one read transaction. For each id it loads the
 * shared goods record, applies the deleted/active filter and lets PolaTowaru append the fields in
 * heading order. Modules, options and caches for the run live in TEksportTowarow, so categories,
 * tax numbers and excise groups are read on first use and then reused. A failure logs the line
 * being built and is passed on to the caller.
 */
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/OdczytTowarowPartiami.h"
#include "app/engine/PlikWlasny.h"
#include "app/engine/QorAktual.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/QORObecnoscSzczegolowTowarow.h"
#include "goods/QORStanyTowarow.h"
#include "goods/QORTowAkcyza.h"
#include "goods/QORTowStratyMiesa.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace QorAktual_EksportTowarow_detail
{

// The position in this list is the column number, counted from 0: "*Kody dodatkowe*" is 028 and
// "*Akcyza*" is 056, as the comments further down number them. PolaTowaru must append its fields
// in exactly this order, so a heading added, moved or removed here needs the same change there.
const QStringList NaglowkiPliku = {
    u"Kod towaru"_s,
    u"Nazwa towaru"_s,
    u"Skrót (nazwa na kasach)"_s,
    u"Typ towaru"_s,
    u"Indeks1 (SWW)"_s,
    u"Indeks2 (PKWiU)"_s,
    u"Opis 1"_s,
    u"Opis 2"_s,
    u"Opis 3"_s,
    u"Opis 4"_s,
    u"*Notatki*"_s,
    u"Ilość w opakowaniu zbiorczym"_s,
    u"Ile kilogramów/litrów"_s,
    u"Termin ważności"_s,
    u"Preferowany numer na kasie"_s,
    u"Marża"_s,
    u"Rabat hurtowy"_s,
    u"Narzut nocny"_s,
    u"Cena ewidencyjna"_s,
    u"Cena detaliczna"_s,
    u"Cena hurtowa"_s,
    u"Cena nocna"_s,
    u"Cena dodatkowa"_s,
    u"Jakie zmiany cen"_s,
    u"Stawka VAT"_s,
    u"Nazwa asortymentu"_s,
    u"Nazwa artykułu"_s,
    u"Jednostka"_s,
    u"*Kody dodatkowe*"_s,
    u"*Kategoria i parametry*"_s,
    u"*Stany mag.*"_s,
    u"*Stany min.*"_s,
    u"*Stany maks.*"_s,
    u"NIP producenta"_s,
    u"*NIP-y dostawców*"_s,
    u"Zdjęcie"_s,
    u"Kod na zamówieniach"_s,
    u"Dod. rabat na kasach"_s,
    u"*Numery drukarek*"_s,
    u"*Uwagi do dostaw*"_s,
    u"Waga"_s,
    u"Szerokość"_s,
    u"Wysokość"_s,
    u"Głębokość"_s,
    u"Składowanie"_s,
    u"Ile na palecie"_s,
    u"Rabat 'z ręki' min."_s,
    u"Rabat 'z ręki' maks."_s,
    u"Wysyłaj na urządzenia"_s,
    u"Ukryj na Kasix"_s,
    u"Status do zamówień"_s,
    u"SubSys kodu głównego"_s,
    u"Przeznaczenie UE"_s,
    u"Przeznaczenie Poza UE"_s,
    u"KodCN"_s,
    u"Akcyzowy"_s,
    u"*Akcyza*"_s,
    u"Cena przy sprzedaży"_s,
    u"*Atrybuty gastro*"_s,
    u"Koszty transportu"_s,
    u"Koszty przechowywania"_s,
    u"Koszty inne"_s,
    u"Gramatura"_s,
    u"Ilość głównego składnika kalkulacji"_s,
    u"Magazyn składnika produkcji"_s,
    u"Narzut kwotowy kosztów produkcji"_s,
    u"Narzut dla ilości"_s,
    u"Narzut procentowy kosztów produkcji"_s,
    u"Nowość od"_s,
    u"Nowość przez"_s,
    u"Danie na wagę"_s,
    u"Towar wyprzedażowy - przyjęcie do dnia"_s,
    u"Sklep internetowy"_s,
    u"*Straty*"_s,
    u"Obsługa partii"_s,
    u"Podlega odwrotnemu obciążeniu"_s,
    u"Podlega MPP"_s,
    u"Grupa GTU"_s,
    u"Status towaru"_s,
};

// Stands in for a margin or price that the options hide, so the column is still written and later
// ones don't shift.
const QString Zero = u"0.00"_s;
const QString KoniecWiersza = u"\r\n"_s;
// Replaces a line end inside a field, since a real one would split the goods item over two lines
// of the file.
const QString ZnacznikKoncaWiersza = u"##EOL##"_s;

using PlikWlasny::Flaga;
using PlikWlasny::Liczba;

using PlikWlasny::TLiczba;
using PlikWlasny::TReal;

// Turns a stored fraction into a percentage: 0.25 becomes 25.
TReal Procent(Currency ulamek)
{
    return {ulamek * 100};
}

TReal Real2(Currency v)
{
    return {v.Round(2)};
}

// Every CR LF of a multi-line text becomes the marker; a lone CR or LF stays
// for the line writer, which blanks it.
QString Wielowierszowy(QString tekst)
{
    // Most texts hold no line end: looking first leaves them shared rather than copied.
    if (tekst.contains(u'\r'))
        tekst.replace(KoniecWiersza, ZnacznikKoncaWiersza);
    // For example, "a", CR LF, "b" comes back as a##EOL##b.
    return tekst;
}

// The zero date counts as no date.
bool CzyData(TDateTime data)
{
    // A TDateTime of zero is 30 December 1899, so testing the year is enough; any other day of
    // 1899 counts as no date too.
    return data.ToQDate().year() != 1899;
}

// Rethrowing is the only way to get at the type behind an exception_ptr. The pointer must not be
// null, which holds for one taken with current_exception inside a handler.
QString Komunikat(const std::exception_ptr& blad)
{
    try {
        std::rethrow_exception(blad);
    } catch (const std::exception& e) {
        return TQorAktual::OpisBledu(e);
    } catch (...) {
        return u"Nieznany błąd"_s;
    }
}

// A price under the export's options: blanked, net as stored, or gross to 2 places for a rate other than 0
// and exempt.
void CenaEksportu(PlikWlasny::TLinia& p, Currency cena, int stawka, bool brutto, bool bezCen)
{
    // Hiding prices wins over the net/gross choice. The rate is in hundredths of a percent, so
    // 2300 means 23%: a net 100.00 becomes 100.00 * 12300 / 10000 = 123.00.
    if (bezCen)
        p << Zero;
    else if (!brutto || stawka == 0 || stawka == -1)
        p << TReal{cena};
    else
        p << TReal{Currency::MulDiv(cena, Currency::FromInt(10000 + stawka), Currency::FromInt(10000), 2)};
}

// Excise group id -> name and code; a run names few groups across many goods.
using TGrupyAkcyzowe = std::map<int, std::pair<QString, QString>>;

// 056: one item per excise item in stored order.
QString Akcyzy(TDmQORTowar& t, TDmQORGrupaAkcyzowa& modulGrupy, TGrupyAkcyzowe& grupy)
{
    // Items are joined by commas, each with six parts in brackets. A goods item without excise
    // items gives an empty text.
    QStringList pozycje;
    for (int i = 0; i < t.PodajLiczbeAkcyz(); ++i) {
        const TQORTowAkcyza& a = *t.PodajAkcyze(i);
        auto grupa = grupy.find(a.GrAkcId());
        if (grupa == grupy.end()) {
            std::pair<QString, QString> nazwaKod;
            // A negative id means no group: nothing is loaded, and the empty name and code are
            // remembered under that id like any other result.
            if (a.GrAkcId() >= 0) {
                modulGrupy.Wczytaj(a.GrAkcId());
                nazwaKod = {modulGrupy.PodajNazwe(), modulGrupy.PodajKod()};
            }
            grupa = grupy.emplace(a.GrAkcId(), std::move(nazwaKod)).first;
        }
        // All six texts go into one arg call, which fills the places in a single pass; with
        // chained calls a "%1" inside a group name would be taken for a place.
        pozycje << u"(%1|%2|%3|%4|%5|%6)"_s.arg(a.PodajKodCN(),
                                                PlikWlasny::Stala(Currency::FromDouble(a.IleAkcJM()), 4),
                                                PlikWlasny::Stala(Currency::FromDouble(a.Sklad()), 4),
                                                PlikWlasny::Stala(Currency::FromDouble(a.CenaMax()), 4),
                                                grupa->second.first, grupa->second.second);
    }
    return pozycje.join(u',');
}

// A parameter of a category as the export describes it; the goods item adds its own value.
struct TParametrKategorii {
    int Id = -1;
    QString Nazwa;
    // Decides which members count: Min and Max for a range, otherwise Wartosci and Teksty, which
    // then stay empty for a range.
    bool Zakres = false;
    int Min = 0;
    int Max = 0;
    // Runs parallel to Teksty: the text at an index describes the value at the same index.
    std::vector<int> Wartosci;
    QStringList Teksty;
};

// Holds only what is the same for every goods item of the category, which is why it can be cached
// by category id.
struct TKategoriaEksportu {
    QString Nazwa;
    std::vector<TParametrKategorii> Parametry;
};

} // namespace QorAktual_EksportTowarow_detail

using namespace QorAktual_EksportTowarow_detail;

// The working objects of one goods export, made at its start and freed at its
// end; the warehouses are read once, so every line lists the same ones. What
// many goods share (categories, contractors' tax numbers, the suppliers of
// every goods item) is read once for the run, not once per goods item.
struct TQorAktual::TEksportTowarow {
    TDmQORWDBase::TModul<TDmQORTowar> Towar;
    TDmQORWDBase::TModul<TDmQORKontrahent> Kontrahent;
    TDmQORWDBase::TModul<TDmQORKategoria> Kategoria;
    TDmQORWDBase::TModul<TDmQORParametr> Parametr;
    // Runs parallel to PoczatkiStanow; both are filled in the same loop and must keep the same
    // length and order.
    std::vector<int> Magazyny;
    // "(id|" of each warehouse, ",(id|" after the first: the start of its item in the stock fields.
    std::vector<QString> PoczatkiStanow;
    TDmQORWDBase::TModul<TDmQORGrupaAkcyzowa> GrupaAkcyzowa;
    TGrupyAkcyzowe GrupyAkcyzowe;
    // Working set reused from one goods item to the next; PolaTowaru has it filled before reading
    // it.
    TMacSetOfIntegers Drukarki{100};
    bool PracaZPartiami = false;
    // Contractor id -> tax number, shared by the producer and supplier fields. Empty numbers are
    // kept as well, so such a contractor isn't loaded again.
    std::unordered_map<int, QString> NIPy;
    std::unordered_map<int, TKategoriaEksportu> Kategorie;
    // Goods id -> its suppliers in the order of the goods' supplier list.
    std::unordered_map<int, std::vector<int>> Dostawcy;
    // Owned here; the goods record is handed only a plain pointer to it.
    std::unique_ptr<TQORObecnoscSzczegolowTowarow> Obecnosc;
    std::unique_ptr<TQORStanyTowarow> Stany;
    // The run's options, looked up once rather than for every goods item.
    struct TOpcje {
        bool BezKodow = false;
        bool BezMarz = false;
        bool BezCen = false;
        bool BezKategorii = false;
        // Any choice but "Netto" (0) is gross, nothing chosen included.
        bool ZakupBrutto = false;
        bool SprzedazBrutto = false;
        bool Stany = true;
        bool StanyMinMax = true;
    } Opcje;
    // The goods rows read a batch at a time in the list's order; linked to the goods record's query.
    std::unique_ptr<TOdczytTowarowPartiami> Partie;

    // Members are freed in reverse order, so Partie goes before Towar. Without clearing the link
    // first, the goods query would be left pointing at a freed reader. Towar can still be empty
    // when creating an earlier module threw.
    ~TEksportTowarow()
    {
        if (Towar)
            Towar->Query->SetLink(nullptr);
    }

    // The returned reference stays good while further numbers are added, because an unordered_map
    // doesn't move its elements when it grows and nothing is erased during the run.
    const QString& NIP(int kontrId)
    {
        auto it = NIPy.find(kontrId);
        if (it == NIPy.end()) {
            Kontrahent->Wczytaj(kontrId);
            it = NIPy.emplace(kontrId, Kontrahent->PodajNIP()).first;
        }
        return it->second;
    }

    // Builds the description on the first goods item of a category and returns the cached one
    // afterwards. The reference stays valid for the run, as with NIP.
    const TKategoriaEksportu& KategoriaTowaru(int katId)
    {
        auto it = Kategorie.find(katId);
        if (it != Kategorie.end())
            return it->second;
        // Kategoria and Parametr are single records loaded over and over, so everything needed is
        // taken out into the description before the next load.
        Kategoria->Wczytaj(katId);
        TKategoriaEksportu k;
        k.Nazwa = Kategoria->PodajNazwe();
        TDmQORListaParametrow& parametry = *Kategoria->PodajListeParametrow();
        for (int i = 0; i < parametry.PodajIlosc(); ++i) {
            parametry.UstawPozycje(i);
            TDmQORParametr& par = *Parametr;
            par.Wczytaj(parametry.PodajId());
            TParametrKategorii opis;
            opis.Id = par.PodajId();
            opis.Nazwa = par.PodajNazwe();
            opis.Zakres = par.CzyZakres();
            // A range is described by its limits alone; otherwise the values and their texts are
            // collected side by side.
            if (opis.Zakres) {
                opis.Min = par.PodajWartMin();
                opis.Max = par.PodajWartMax();
            } else {
                for (int w = 0; w < par.PodajLiczbeWartosci(); ++w) {
                    opis.Wartosci.push_back(par.PodajWartosc(w));
                    opis.Teksty << par.PodajTekstWartosci(w);
                }
            }
            k.Parametry.push_back(std::move(opis));
        }
        // Stored only once complete, so an exception while reading the parameters leaves no
        // half-filled category in the cache.
        return Kategorie.emplace(katId, std::move(k)).first->second;
    }
};

namespace QorAktual_EksportTowarow_detail
{

// The suppliers of every goods item as each goods item's supplier list gives them: the contractors that
// list shows for any goods item, in its order, narrowed to the goods' own links.
void WczytajDostawcow(TDmQORWDWykazy* wykazy, TQORBazaDanych& baza,
                      std::unordered_map<int, std::vector<int>>& dostawcy)
{
    // The list's filter, kind and sort order have to be set before Wczytaj, as they decide which
    // contractors get a position below and in what order.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, wykazy);
    lista->FiltrAktywnosci = 0;
    lista->UstawRodzajListy(1);
    lista->UstawTylkoStali(false);
    lista->UstawPoleSortowania(u"Nazwa"_s);
    lista->UstawKierunekSortowania(true);
    lista->Wczytaj();
    // Contractor id -> place in the sorted list. It serves both as the filter for the links and as
    // the sort key.
    std::unordered_map<int, int> pozycje;
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        pozycje.emplace(lista->PodajId(), i);
    }
    // One pass over the whole link table replaces a supplier query for each goods item.
    const auto kursor = baza.GetPolaczenie().Otworz(u"select TowId, KontrId from Dostawca"_s);
    QVariantList w;
    while (kursor->Nastepny(w)) {
        // A link to a contractor the list doesn't show is dropped here.
        const auto pozycja = pozycje.find(int(w.value(1).toLongLong()));
        if (pozycja != pozycje.end())
            dostawcy[int(w.value(0).toLongLong())].push_back(pozycja->first);
    }
    for (auto& [towId, lista] : dostawcy) {
        // Places are unique per contractor, so sorting also brings repeated links together, which
        // unique needs. With contractor 7 at place 0 and 3 at place 1, the links 3, 7, 3 end up as
        // 7, 3. Every id was found in pozycje before, so the lookups add nothing to it.
        std::sort(lista.begin(), lista.end(), [&](int a, int b) { return pozycje[a] < pozycje[b]; });
        lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
    }
}

} // namespace QorAktual_EksportTowarow_detail

const QStringList& TQorAktual::NaglowkiTowarow()
{
    return NaglowkiPliku;
}

// Replaces the previous selection and returns its size. The deleted/active filter is applied only
// during the export, so fewer lines than this may be written.
int TQorAktual::ZaladujListeTowarow(int filtrTowarow)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
    lista->Tryb = filtrTowarow;
    FTowaryEksportu = lista->WczytajIdentyfikatory();
    return int(FTowaryEksportu.size());
}

void TQorAktual::PolaTowaru(TDmQORTowar& t, TEksportTowarow& e, PlikWlasny::TLinia& p)
{
    const TOpcjeUruchomienia& o = FOpcje;
    const TEksportTowarow::TOpcje& opcje = e.Opcje;
    const bool bezKodow = opcje.BezKodow;
    const bool bezMarz = opcje.BezMarz;
    // Narrowing to 16 signed bits makes a stored 65535 come out as -1, the value CenaEksportu
    // treats as exempt.
    const int stawka = qint16(t.PodajStawke());

    // Batch tracking takes over the type column when it is set: a tracking value of 2 gives 12,
    // while 0 leaves the plain goods type.
    p << (bezKodow ? QString() : t.PodajKod()) << t.PodajNazwe() << t.PodajSkrot()
      << TLiczba{t.PodajSledzPartii() != 0 ? t.PodajSledzPartii() + 10 : t.PodajTypTowaru()}
      << t.PodajIndeks1() << t.PodajIndeks2();
    for (int nr = 1; nr <= 4; ++nr)
        p << t.PodajOpis(nr);
    p << Wielowierszowy(t.PodajNotatki()) << TReal{t.PodajIleWZgrzewce()}
      << TReal{t.PodajIleWCalosci()} << TLiczba{t.PodajTermWazn()} << TLiczba{t.PodajPrefPLU()};
    // The one margin option hides the wholesale discount and the night markup too.
    for (const Currency m : {t.PodajMarze(), t.PodajHurtRabat(), t.PodajNocNarzut()})
        if (bezMarz)
            p << Zero;
        else
            p << Procent(m);
    // The purchase price has its own net/gross option; the four selling prices below share the
    // other one.
    CenaEksportu(p, t.PodajCeneEw(), stawka, opcje.ZakupBrutto, opcje.BezCen);
    for (const Currency c : {t.PodajCeneDet(), t.PodajCeneHurt(), t.PodajCeneNoc(), t.PodajCeneDod()})
        CenaEksportu(p, c, stawka, opcje.SprzedazBrutto, opcje.BezCen);
    p << TLiczba{t.PodajJakieZmianyCen()} << TLiczba{stawka} << t.PodajNazweAsortymentu()
      << t.PodajNazweArtykulu() << t.PodajNazweJednostki();

    // 028: the marker names the first extra code under the default code-subsystem entry.
    QString pole;
    const int kody = t.PodajLiczbeKodowDod();
    if (kody > 0 && !bezKodow) {
        // A separate flag records that a default entry was found, because its code may itself be
        // empty and must then still match extra codes with an empty subsystem.
        QString domyslny;
        bool jestDomyslny = false;
        for (int i = 0; i < t.PodajLiczbeSubsys() && !jestDomyslny; ++i)
            if (t.CzyDomyslnySubsys(i)) {
                domyslny = t.PodajKodSubsys(i);
                jestDomyslny = true;
            }
        // Counted from 1, with -1 when no extra code matches. Subsystems A, B, B with default B
        // give 2, so the field starts with "2;" and the three items follow, separated by commas.
        int znacznik = -1;
        QStringList pozycje;
        for (int i = 0; i < kody; ++i) {
            const QString subsys = t.PodajSubsysKoduDod(i);
            if (jestDomyslny && znacznik < 0 && subsys == domyslny)
                znacznik = i + 1;
            // The quantity in a code is cut to a whole number, not rounded: 2.75 is written as 2.
            pozycje << u"(%1|%2|%3|%4|%5|%6)"_s.arg(
                t.PodajKodDod(i), subsys, t.PodajSkrotKoduDod(i), Liczba(t.PodajPrefPLUKoduDod(i)),
                Liczba(t.PodajIleWKodzie(i).Trunc()), Liczba(t.PodajPoziomCenKoduDod(i)));
        }
        pole = Liczba(znacznik) + u';' + pozycje.join(u',');
    }
    p << pole;

    // 029: the category and the goods item's value of each of its parameters.
    pole.clear();
    // A negative category id means the goods item has none, and the field stays empty.
    if (!opcje.BezKategorii && t.PodajKatId() >= 0) {
        const TKategoriaEksportu& kategoria = e.KategoriaTowaru(t.PodajKatId());
        pole = kategoria.Nazwa;
        QStringList grupy;
        for (const TParametrKategorii& par : kategoria.Parametry) {
            const int wartosc = t.PodajWartoscParametru(par.Id);
            QString grupa = par.Nazwa + u'(';
            if (par.Zakres) {
                // A value of 5 in a range from 1 to 10 gives "5:1..10" inside the brackets.
                grupa += u"%1:%2..%3"_s.arg(wartosc).arg(par.Min).arg(par.Max);
            } else {
                // Position of the goods item's value, counted from 1. With values 10, 20, 30 and
                // the value 20, the match at index 1 gives 2, followed by ":" and all the texts
                // separated by "|". A value that isn't in the list is written as position 1.
                int pozycja = 1;
                for (size_t w = 0; w < par.Wartosci.size(); ++w)
                    if (pozycja == 1 && par.Wartosci[w] == wartosc)
                        pozycja = int(w) + 1;
                grupa += Liczba(pozycja) + u':' + par.Teksty.join(u'|');
            }
            grupy << grupa + u')';
        }
        // A category without parameters is written as its bare name, with no colon.
        if (!grupy.isEmpty())
            pole += u": "_s + grupy.join(u',');
    }
    p << pole;

    // 030 to 032: one item per warehouse, each field from an empty text.
    const int towId = t.PodajId();
    // The empty text opens the field and Dopisz extends that same field, so a switched-off column
    // is still present but empty. For warehouses 1 and 4 the items open with "(1|" and ",(4|";
    // quantities are rounded to 3 places.
    auto stany = [&](bool wlaczone, auto wartosc) {
        p << QStringView();
        if (wlaczone)
            for (size_t m = 0; m < e.Magazyny.size(); ++m)
                p.Dopisz(e.PoczatkiStanow[m]).Dopisz(TReal{wartosc(e.Magazyny[m]).Round(3)}).Dopisz(u")");
    };
    stany(opcje.Stany, [&](int magId) { return e.Stany->PodajStanMagazynu(towId, magId); });
    // Minimum first, then maximum, to match the order of the two headings.
    for (const bool maks : {false, true})
        stany(opcje.StanyMinMax, [&](int magId) {
            Currency stanMin, stanMax;
            e.Stany->PodajStanMinMax(towId, magId, stanMin, stanMax);
            return maks ? stanMax : stanMin;
        });

    // 033, 034: tax numbers of the producer and of the suppliers.
    pole.clear();
    // A negative id means no producer.
    if (t.PodajProducenta() >= 0)
        pole = e.NIP(t.PodajProducenta());
    p << pole;
    QStringList nipy;
    // Goods without suppliers have no entry in the map. Using find rather than [] avoids adding
    // one.
    if (const auto dostawcy = e.Dostawcy.find(towId); dostawcy != e.Dostawcy.end())
        for (const int kontrId : dostawcy->second)
            if (const QString& nip = e.NIP(kontrId); !nip.isEmpty())
                nipy << nip;
    // With no number to list the field is left empty, without brackets; suppliers lacking a number
    // were skipped above.
    p << (nipy.isEmpty() ? QString() : u'(' + nipy.join(u'|') + u')');

    p << t.PodajZdjecie() << t.PodajKodNaZamowieniach() << Procent(t.PodajRabatNaKasach());
    t.PodajNumeryDrukarek(e.Drukarki);
    QStringList drukarki;
    for (const int nr : e.Drukarki.Values())
        drukarki << Liczba(nr);
    // Unlike the suppliers, the brackets are written even when there are no printers, giving "()".
    p << u'(' + drukarki.join(u'|') + u')';
    p << Wielowierszowy(t.PodajUwagiDoDostaw()) << TLiczba{t.PodajWage()} << TLiczba{t.PodajSzerokosc()}
      << TLiczba{t.PodajWysokosc()} << TLiczba{t.PodajGlebokosc()} << TLiczba{t.PodajSkladowanie()}
      << TReal{t.PodajIleNaPalecie()} << Procent(t.PodajMinRabatZReki())
      << Procent(t.PodajMaxRabatZReki()) << Flaga(t.CzyWysylacNaUrzadzenia()) << TLiczba{t.PodajUkrycNaKasie()}
      << TLiczba{t.PodajStatusZam()} << t.PodajSubsysKoduGlownego() << Flaga(t.CzyPrzeznaczenieUE())
      << Flaga(t.CzyPrzeznaczeniePozaUE()) << t.PodajKodCN() << TLiczba{t.PodajAkcyzowy()};
    p << Akcyzy(t, *e.GrupaAkcyzowa, e.GrupyAkcyzowe) << TLiczba{t.PodajJakieZmianyCen()}
      << Wielowierszowy(t.PodajAtrybutyGastro());
    p << Real2(t.PodajKosztTransportu()) << Real2(t.PodajKosztPrzechowywania()) << Real2(t.PodajKosztyInne());
    // These values are stored as double, so they pass through Currency before being rounded to 2
    // places.
    const auto kwota = [](double v) { return Real2(Currency::FromDouble(v)); };
    p << kwota(t.PodajGramature()) << kwota(t.PodajIloscGlownegoSkladnika())
      << TLiczba{t.PodajMagazynSkladnikaProdukcji()} << kwota(t.PodajNarzutKosztowProd())
      << kwota(t.PodajIloscNarzutKosztowProd()) << kwota(t.PodajNarzutProcKosztowProd());
    // Absent values each have their own form: no date gives an empty text, and a null number of
    // days gives -1 so that it differs from a stored 0. The sell-off date is written only for
    // order status 3.
    p << (CzyData(t.PodajNowoscOd()) ? PlikWlasny::Data8(t.PodajNowoscOd()) : QString())
      << TLiczba{t.Pole(TDmQORTowar::kNowoscPrzez).GetIsNull() ? -1 : t.PodajNowoscPrzez()}
      << Flaga(t.CzyDanieNaWage())
      << (t.PodajStatusZam() == 3 ? PlikWlasny::Data8(t.PodajWyprzedazDo()) : QString());
    // Without an online shop the field keeps its three parts, all empty.
    p << (o.JestSklepInternetowy
              ? u"(%1|%2|%3)"_s.arg(Flaga(t.PodajWysylacNaSklepInternetowy()),
                                    PodajNotatkeTowaru(towId, 135), Flaga(t.CzyAktywnyWSklepieInt()))
              : u"(||)"_s);
    // 073: only the norm of the lowest loss kind; the record keeps them in kind order.
    pole.clear();
    // Without loss norms the pointer is null and the field stays empty. The norm is a fraction:
    // 0.035 is passed on as 3.5 percent with 2 places.
    if (const TQORTowStratyMiesa* strata = t.PodajLiczbeNormStrat() > 0 ? t.PodajNormeStrat(0) : nullptr)
        pole = u"(%1|%2|%3)"_s.arg(Liczba(strata->IdxRodzStrat), Flaga(strata->Odliczanie),
                                   PlikWlasny::Stala(Currency::FromDouble(strata->NormaStrat) * 100, 2));
    // The batch profile is left empty when the installation doesn't work with batches.
    p << pole << (e.PracaZPartiami ? Liczba(t.PodajProfilPartii()) : QString()) << Flaga(t.CzyPodlegaOO())
      << Flaga(t.CzyPodlegaMPP()) << t.PodajGrupeGTU()
      << TLiczba{t.Pole(TDmQORTowar::kAktywny).GetAsInteger()};
}

// Needs FTowaryEksportu filled and FPlikWyj open. An empty selection still writes the heading
// line.
void TQorAktual::EksportujTowary()
{
    // Declared outside the try block so that the handler can still read the line being built when
    // something threw.
    PlikWlasny::TLinia linia;
    try {
        // One read transaction for the whole export: the engine takes its locks once, not once per statement.
        TQORTransakcja odczyt(Baza());
        // Declared after the transaction and so freed before it, on an exception as well: the
        // modules and the batch reader are gone by the time the transaction ends.
        TEksportTowarow e;
        e.Kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
        e.Towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
        e.Obecnosc = std::make_unique<TQORObecnoscSzczegolowTowarow>(Baza());
        // Filled before the goods record receives it and before the first goods item is loaded.
        e.Obecnosc->WczytajNotatki(Baza());
        e.Towar->UstawObecnoscSzczegolow(e.Obecnosc.get());
        e.Stany = std::make_unique<TQORStanyTowarow>(Wykazy());
        e.Kategoria = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, &Wykazy());
        e.Parametr = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
        e.GrupaAkcyzowa = TDmQORWDBase::Utworz<TDmQORGrupaAkcyzowa>(nullptr, &Wykazy());
        {
            auto magazyny = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, &Wykazy());
            magazyny->Wczytaj();
            for (int i = 0; i < magazyny->PodajIlosc(); ++i) {
                magazyny->UstawPozycje(i);
                e.Magazyny.push_back(magazyny->PodajId());
                // With warehouses 1 and 4 this stores "(1|" and ",(4|", so the comma needn't be
                // decided again for every goods item.
                e.PoczatkiStanow.push_back((i > 0 ? u",("_s : u"("_s) + QString::number(magazyny->PodajId()) + u'|');
            }
        }
        e.PracaZPartiami = Wykazy().CzyPracaZPartiami();
        const TOpcjeUruchomienia& o = FOpcje;
        e.Opcje.BezKodow = o.Opcja(u"ParEksportBezKodow"_s, false);
        e.Opcje.BezMarz = o.Opcja(u"ParEksportBezMarz"_s, false);
        e.Opcje.BezCen = o.Opcja(u"ParEksportBezCen"_s, false);
        e.Opcje.BezKategorii = o.Opcja(u"ParEksportBezKategorii"_s, false);
        e.Opcje.ZakupBrutto = o.Liczba(u"ParPoziomCenyZakEksp"_s, 0) != 0;
        e.Opcje.SprzedazBrutto = o.Liczba(u"ParPoziomCenSprzEksp"_s, 0) != 0;
        e.Opcje.Stany = o.Opcja(u"ParEksportStanow"_s, true);
        e.Opcje.StanyMinMax = o.Opcja(u"ParEksportStanowMinMax"_s, true);
        WczytajDostawcow(&Wykazy(), Baza(), e.Dostawcy);
        // The batch reader and the main loop both use this one vector; the reader follows its
        // order, so the loop must ask for goods in the same order.
        const std::vector<int>& kolejnosc = FTowaryEksportu;
        {
            // Both statements below must be built with the same server kind and exchange setting,
            // or their columns could differ. The batch condition is added with "and", so the goods
            // statement has to end inside its where clause.
            const int rodzaj = Baza().RodzajSerwera();
            const bool wymiana = Wykazy().WymianaZCentrala;
            // The batch reader is given the field names of the goods record's own query, in that
            // query's order.
            const TMFields& pola = e.Towar->Query->GetFields();
            QStringList polaRekordu;
            for (int i = 0; i < pola.GetCount(); ++i)
                polaRekordu << pola.GetField(i)->GetName();
            // The id given as the goods table's own column makes the sub-selects of the one-row statement
            // follow each row of the batch.
            e.Partie = std::make_unique<TOdczytTowarowPartiami>(
                Baza().GetPolaczenie(), TDmQORTowar::TekstZapytania(u":TowId"_s, rodzaj, wymiana),
                TDmQORTowar::TekstZapytania(u"T.TowId"_s, rodzaj, wymiana) + u"\r\nand T.TowId in "_s +
                    TOdczytTowarowPartiami::MiejscaPartii(),
                kolejnosc, polaRekordu);
            // From here on the goods record's loads are served through the batch reader, so this
            // comes before the loop.
            e.Towar->Query->SetLink(e.Partie.get());
        }

        FPlikWyj->WriteLine(TKodowanieTekstu::Koduj(NaglowkiPliku.join(u'\t'), TKodowanieTekstu::StronaWindows));
        TDmQORTowar& towar = *e.Towar;
        const int ile = int(kolejnosc.size());
        for (int i = 0; i < ile; ++i) {
            // The same line object is reused. Starting it before the load keeps a failed load from
            // being logged with the previous goods item's text.
            linia.Zacznij();
            PokazPostep(i);
            towar.Wczytaj(kolejnosc[size_t(i)]);
            // The status is part of the record, so a goods item can be filtered out only after it
            // has been loaded.
            const bool usuniety = towar.Pole(TDmQORTowar::kAktywny).GetAsInteger() == 0;
            // Each option restricts the output to its own group: with neither set all goods pass,
            // and with both set none do. Skipped goods still move the progress on.
            if ((FOpcje.RBTowaryUsunieteEksp && !usuniety) || (FOpcje.RBTowaryAktywneEksp && usuniety))
                continue;
            PolaTowaru(towar, e, linia);
            // The label of code and name is built only if the writer calls the function, so
            // ordinary lines don't pay for it.
            ZapiszLinieEksportu(linia, [&towar] { return towar.PodajKod() + u" | "_s + towar.PodajNazwe(); });
        }
        // The loop reports the row it starts; the step shows done only once every row is.
        PokazPostep(ile);
        // Reached only after every goods item is done; on an exception the transaction object is
        // destroyed without this call.
        odczyt.Zatwierdz();
    } catch (...) {
        // Saved first, so the original exception can be both described and rethrown with its type
        // intact. By now the transaction and the working objects are already freed; only the line
        // remains.
        const std::exception_ptr blad = std::current_exception();
        // The line that was being built, then the reason; only to the log.
        PokazKomunikat(linia.Tekst().toString(), {}, -1);
        PokazKomunikat(Komunikat(blad), {}, -1);
        std::rethrow_exception(blad);
    }
}
