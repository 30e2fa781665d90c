/*
 * Sets the CN code, the excise marking and the excise components of the marked goods, one goods
 * item at a time. The dialog gets the object before the run, so the choices and components are set
 * there, and PodajOpisZmian words them and tells whether they are incomplete. Wykonaj then runs
 * AnalizujBlokady, which deals with locked goods and collects in ZPozycjamiAkcyzy those that have
 * excise components; WykonajZmiane depends on that set, because ZmienTowar consults it before it
 * clears a code. NowyZnacznik is both the marking and the number of components to write.
 */
#include "goods/QORGrupowaZmianaKodCN.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/QORTowAkcyza.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QVariantList>
#include <exception>

using namespace Qt::StringLiterals;

namespace QORGrupowaZmianaKodCN_detail
{

TQORGrupowaZmianaKodCN::TOkno& Okno()
{
    static TQORGrupowaZmianaKodCN::TOkno okno;
    return okno;
}

[[maybe_unused]] const bool ZgloszonyPunktOkno = PunktyRejestracji::Zglos(
    QStringLiteral("TQORGrupowaZmianaKodCN::UstawOkno"), [] { return bool(Okno()); });

const QString Tytul = QStringLiteral("Grupowa zmiana kodu CN");

} // namespace QORGrupowaZmianaKodCN_detail

namespace kcn = QORGrupowaZmianaKodCN_detail;

// The caller's set is held by reference and handed to the lock analysis in modifiable form, so it
// must outlive this object.
TQORGrupowaZmianaKodCN::TQORGrupowaZmianaKodCN(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& zaznaczone)
    : Wykazy(wykazy), Zaznaczone(zaznaczone), ZPozycjamiAkcyzy(std::make_unique<TMacSetOfIntegers>(0))
{
    BezGrupyDozwolone = wykazy->PodajParametr(80)->GetAsInteger() != 0;
    GrupyAkcyzowe = TDmQORWDBase::Utworz<TDmQORListaGrupAkcyzowych>(nullptr, false, wykazy);
    GrupyAkcyzowe->UstawPoleSortowania(u"Kod"_s);
    GrupyAkcyzowe->UstawKierunekSortowania(true);
    GrupyAkcyzowe->Wczytaj();
}

TQORGrupowaZmianaKodCN::~TQORGrupowaZmianaKodCN() = default;

void TQORGrupowaZmianaKodCN::UstawOkno(TOkno okno)
{
    kcn::Okno() = std::move(okno);
}

// True means the dialog was confirmed; the result of Wykonaj is not passed on, and its exceptions
// go through to the caller.
bool TQORGrupowaZmianaKodCN::PokazIWykonaj(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& zaznaczone)
{
    TQORGrupowaZmianaKodCN zmiana(wykazy, zaznaczone);
    if (!kcn::Okno() || !kcn::Okno()(zmiana))
        return false;
    zmiana.Wykonaj();
    return true;
}

int TQORGrupowaZmianaKodCN::PodajIloscTowarow() const
{
    return Zaznaczone.GetCount();
}

int TQORGrupowaZmianaKodCN::PodajIloscSkladnikow() const
{
    return int(Skladniki.size());
}

TQORTowAkcyza* TQORGrupowaZmianaKodCN::PodajSkladnik(int indeks)
{
    return indeks >= 0 && indeks < int(Skladniki.size()) ? Skladniki[size_t(indeks)].get() : nullptr;
}

// Components are held by pointer, so one fetched earlier through PodajSkladnik stays valid while
// the list grows.
int TQORGrupowaZmianaKodCN::DodajSkladnik(int grAkcId)
{
    Skladniki.push_back(std::make_unique<TQORTowAkcyza>(grAkcId, [] {}));
    return int(Skladniki.size()) - 1;
}

// A code given along with the marking counts as a code change even when ZmianaKodu is off; an
// empty one doesn't, so ticking the marking alone can't clear codes.
bool TQORGrupowaZmianaKodCN::CzyZmianaKoduCN() const
{
    return ZmianaKodu || (ZmianaZnacznika && !NowyKodCN.isEmpty());
}

// The marking doubles as the count: -1 and 0 give no component, 1 gives one, 5 a set of five.
int TQORGrupowaZmianaKodCN::PodajIloscWybranychSkladnikow() const
{
    return std::max(0, NowyZnacznik);
}

// An index past the end counts as incomplete; a negative one must not be passed.
bool TQORGrupowaZmianaKodCN::CzySkladnikPelny(int indeks) const
{
    if (indeks >= int(Skladniki.size()))
        return false;
    const TQORTowAkcyza& s = *Skladniki[size_t(indeks)];
    return !s.PodajKodCN().isEmpty() && s.GrAkcId() >= 0;
}

// True means something is missing, not that the text was built: opis is set in either case.
bool TQORGrupowaZmianaKodCN::PodajOpisZmian(QString& opis) const
{
    opis.clear();
    if (CzyZmianaKoduCN())
        opis = u"Zmiana kodu CN na kod "_s + (NowyKodCN.isEmpty() ? u"<PUSTY>"_s : NowyKodCN);
    if (!ZmianaZnacznika)
        return false;
    if (!opis.isEmpty())
        opis += u"\r\n"_s;
    opis += u"Zmiana znacznika towar akcyzowy na "_s + (NowyZnacznik <= 0   ? u"NIE"_s
                                                        : NowyZnacznik == 1 ? u"TAK"_s
                                                                            : u"ZESTAW"_s);
    // The chosen components are checked, not whatever the list holds: a set of five with one filled item is
    // incomplete.
    const int n = PodajIloscWybranychSkladnikow();
    bool niepelny = false;
    // A set needs each component complete. A single one may lack its code or group where parameter
    // 80 allows it.
    if (n > 1 || (n == 1 && !BezGrupyDozwolone))
        for (int i = 0; i < n; ++i)
            niepelny |= !CzySkladnikPelny(i);
    if (niepelny)
        opis += u"\r\n\r\n"_s +
                (n < 2 ? u"Wykryto brak wskazania kodu CN lub grupy akcyzowej dla towaru."_s
                       : u"Wykryto brak wskazania kodu CN lub grupy akcyzowej dla któregoś składnika "
                         "zestawu akcyzowego."_s);
    else if (n > 1)
        opis += u"\r\n\r\nZmiany w zestawie akcyzowym towaru."_s;
    return niepelny;
}

bool TQORGrupowaZmianaKodCN::Wykonaj()
{
    IleZmienionychKodow = IleZmienionychZnacznikow = 0;
    // The analysis runs first and apart from the write: a false result throws before a goods item
    // is written.
    if (!WykonajZPostepem(Wykazy, true, nullptr, [this](TPostep& postep) { AnalizujBlokady(postep); }))
        throw EQORPrzerwanie();
    return WykonajZRaportem(
        Wykazy, kcn::Tytul, [this](TPostep& postep) { WykonajZmiane(postep); },
        [this](bool zakonczona) { return PodajRaport(zakonczona); });
}

void TQORGrupowaZmianaKodCN::AnalizujBlokady(TPostep& postep)
{
    ZPozycjamiAkcyzy->Clear();
    int numer = 0;
    if (Zaznaczone.GetCount() > 0 && Wykazy->PodajNumerSklepu(numer, false) && numer > 0) {
        postep.UstawTekst2(u"Analiza blokad z centrali..."_s);
        if (postep.CzyPrzerwac())
            throw EQORPrzerwanie();
        IleZablokowanych += PominZablokowaneZCentrali(*Wykazy, Zaznaczone, 20, postep);
    }
    // The lock step can leave nothing marked, so the count is tested again.
    if (Zaznaczone.GetCount() == 0)
        return;
    postep.UstawTekst2(u"Analiza przypisania grupy akcyzowej..."_s);
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    // Goods with several components bring several rows; the set keeps each id once.
    CzytajZaznaczone(*Wykazy->Baza, Zaznaczone, u"select TowId from TowAkcyza\r\n"_s, false,
                     [this](int towId, const QVariantList&) { ZPozycjamiAkcyzy->Add(towId); });
}

void TQORGrupowaZmianaKodCN::WykonajZmiane(TPostep& postep)
{
    if (!ZmianaKodu && !ZmianaZnacznika)
        return;
    postep.UstawTekst1(kcn::Tytul);
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    // The current values of every marked goods item, read whole before the first write.
    struct TStan {
        int TowId;
        QString Kod;
        int Znacznik;
        int Typ;
    };
    std::vector<TStan> stany;
    CzytajZaznaczone(*Wykazy->Baza, Zaznaczone, u"select TowId, KodCN, Akcyzowy, TypTowaru from Towar\r\n"_s,
                     false, [&](int towId, const QVariantList& w) {
                         stany.push_back({towId, TMField::NaTekst(w[1]), TMField::NaInt(w[2]),
                                          TMField::NaInt(w[3])});
                     });
    const int ile = int(stany.size());
    for (int i = 0; i < ile; ++i) {
        const TStan& s = stany[size_t(i)];
        ZmienTowar(s.TowId, s.Kod, s.Znacznik, s.Typ);
        // With 200 goods, index 40 reports 20 percent. An empty list never enters the loop, so ile
        // is not 0 in the division.
        if (i % 20 == 0)
            postep.UstawProcent(i * 100 / ile);
        // The stop is checked between goods, so none is left half changed, but those already
        // committed stay changed.
        if (postep.CzyPrzerwac())
            throw EQORPrzerwanie();
    }
}

void TQORGrupowaZmianaKodCN::ZmienTowar(int towId, const QString& kod, int znacznik, int typ)
{
    if (typ == 2 || typ == 3)
        return;
    // A CN code is never cleared on excise goods, nor is a goods item marked excise without one.
    const bool piszKod = CzyZmianaKoduCN() && kod != NowyKodCN &&
                         !(NowyKodCN.isEmpty() && (ZPozycjamiAkcyzy->Contains(towId) || znacznik != 0));
    // Marking needs a code, old or new; taking the marking off does not. Goods without a code,
    // with none given, are refused a NowyZnacznik of 1.
    const bool piszZnacznik = ZmianaZnacznika && NowyZnacznik != znacznik &&
                              (NowyZnacznik <= 0 || !kod.isEmpty() || !NowyKodCN.isEmpty());
    // The composition goes with the marking it belongs to: a goods item refused the marking keeps its own.
    const bool piszSklad = ZmianaZnacznika && (piszZnacznik || NowyZnacznik == znacznik);
    if (!piszKod && !piszZnacznik && !piszSklad)
        return;
    TQORBazaDanych& baza = *Wykazy->Baza;
    // Inside a transaction already open the statements join it, and commit or rollback stay with
    // whoever opened it.
    const bool wlasna = !baza.GetCzyWTransakcji();
    if (wlasna)
        baza.StartTransakcji();
    try {
        if (piszKod || piszZnacznik) {
            // Each optional assignment ends in a comma because the two time stamps always close
            // the list.
            QString sql = u"update Towar set "_s;
            QVariantMap p{{u"T"_s, towId}};
            if (piszKod) {
                sql += u"KodCN = :K,\r\n"_s;
                p[u"K"_s] = NowyKodCN;
            }
            if (piszZnacznik) {
                sql += u"Akcyzowy = :A,\r\n"_s;
                p[u"A"_s] = NowyZnacznik;
            }
            baza.ExecSQLWKolejce(
                sql + u" Zmiana = getdate(), ZmianaIstotna = getdate()\r\n where TowId = :T"_s, p);
        }
        // Without a marking change the components stay, and only the one at position 0 follows the
        // new code; with one, the rows are rebuilt below.
        if (piszKod && !ZmianaZnacznika)
            baza.ExecSQLWKolejce(u"update TowAkcyza set KodCN = :K\r\n where Kolejnosc = 0 and TowId = :T"_s,
                                 {{u"K"_s, NowyKodCN}, {u"T"_s, towId}});
        // The old rows go first. For a marking of 0 the loop has no turns, so the delete alone
        // clears the composition.
        if (piszSklad) {
            baza.ExecSQLWKolejce(u"delete from TowAkcyza where TowId = :T"_s, {{u"T"_s, towId}});
            for (int i = 0; i < PodajIloscWybranychSkladnikow(); ++i) {
                // A skipped component leaves its position free: with 0 and 2 complete and 1 not,
                // Kolejnosc 0 and 2 are written.
                if (!CzySkladnikPelny(i))
                    continue;
                const TQORTowAkcyza& s = *Skladniki[size_t(i)];
                baza.ExecSQLWKolejce(
                    u"insert into TowAkcyza (TowId, Kolejnosc, GrAkcId, KodCN, IleAkcJM, Sklad, "
                    "CenaMax)\r\nvalues (:T, :K, :G, :C, :I, :S, :M)\r\n"_s,
                    {{u"T"_s, towId},
                     {u"K"_s, i},
                     {u"G"_s, s.GrAkcId()},
                     {u"C"_s, s.PodajKodCN()},
                     {u"I"_s, s.IleAkcJM()},
                     {u"S"_s, s.Sklad()},
                     {u"M"_s, s.CenaMax()}});
            }
        }
        if (wlasna)
            baza.KoniecTransakcji();
    } catch (...) {
        if (wlasna)
            baza.WycofTransakcji();
        throw;
    }
    // Counted after the commit, so a failed goods item adds nothing; a rewritten composition alone
    // shows in neither count.
    IleZmienionychKodow += piszKod;
    IleZmienionychZnacznikow += piszZnacznik;
}

QString TQORGrupowaZmianaKodCN::PodajRaport(bool zakonczona) const
{
    if (!zakonczona)
        return u"Operacja została przerwana!\r\n"_s;
    QString r = u"Operacja zakończona.\r\n\r\n"_s;
    if (IleZablokowanych > 0)
        r += u"Pominięto tyle towarów z blokadą centralną: "_s + QString::number(IleZablokowanych) +
             u"\r\n\r\n"_s;
    // Skipped is the marked goods less the changed ones: 10 marked and 7 changed give 3.
    if (CzyZmianaKoduCN())
        r += u"Wykonano zmianę kodu CN dla tylu towarów: "_s + QString::number(IleZmienionychKodow) +
             u"\r\npominięto: "_s + QString::number(PodajIloscTowarow() - IleZmienionychKodow) +
             u"\r\n\r\n"_s;
    if (ZmianaZnacznika)
        r += u"Wykonano zmianę znacznika towar akcyzowy dla tylu towarów: "_s +
             QString::number(IleZmienionychZnacznikow) + u"\r\npominięto: "_s +
             QString::number(PodajIloscTowarow() - IleZmienionychZnacznikow);
    return r;
}
