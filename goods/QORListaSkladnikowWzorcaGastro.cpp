/*
 * Loads a set template's components, their goods and two sale options into memory, lets the caller
 * edit them there and writes the differences back in one transaction. Loading replaces the whole
 * list. Edits leave marks: changed flags on components, ids of removed ones, and saved copies of
 * the two options to compare with. Saving works from those marks alone, so a change that sets no
 * mark is not written. A component is tied to its database row by SkWzId, and a negative one means
 * it has no row yet.
 */
#include "goods/QORListaSkladnikowWzorcaGastro.h"

#include "config/DmQORWDWykazy.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORTowar.h"
#include "goods/QORSkladnik.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORTransakcja.h"

#include <QStringList>
#include <QVariantMap>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace QORListaSkladnikowWzorcaGastro_detail
{

// The options sit in Notatki beside other rows of the same goods item and are told apart only by
// this Kolejnosc, so the read, the delete and the insert must all use the same value.
constexpr int WierszOpcji = 131;
// Below this many components the goods are read by their ids; above, the whole table is cheaper to read.
constexpr int LimitListyIdow = 255;

// A null column counts as false, so the null is tested before the number is read.
bool Flaga(const TMField& f)
{
    return !f.GetIsNull() && f.GetAsInteger() != 0;
}

QVariant Liczba(Currency v)
{
    return TxfTools::ToDBField(v);
}

// The component inserted under the next id, which it gives: another program saving new components at once
// costs neither save its components (the editor holding them has closed by then).
int WstawSkladnik(const TQORBazaDanych& baza, const QVariantMap& p)
{
    return baza.WstawPodNastepnymNumerem(
        u"insert into SkladnikWzorca (SkWzId, TowIdWzorca, TowId, Nazwa, Kolejnosc, Ilosc, Cena,\r\n"
        " Obowiazkowy, Aktywny, Zmiana, WyborWielu, CzyDodatek, RozneCeny, WyliczenieCeny)\r\n"
        "values (:SkWzId, :TowIdWzorca, 0, :Nazwa, :Kolejnosc, :Ilosc, :Cena, :Obowiazkowy, 1,\r\n"
        " getdate(), :WyborWielu, :CzyDodatek, :RozneCeny, :WyliczenieCeny)"_s,
        p, [&](QVariantMap& wartosci) {
            // The id is worked out inside the callback, when the insert asks for it, and not
            // beforehand. An empty table gives 0 + 1 = 1, and a highest id of 57 gives 58.
            // Deactivated components count too, since their rows stay in the table.
            TKMQuery q;
            baza.PowiazQuery(q);
            q.SetSQL(u"select coalesce(max(SkWzId), 0) + 1 as Id from SkladnikWzorca"_s);
            q.Open();
            const int id = q.FieldByName(u"Id"_s).GetAsInteger();
            wartosci.insert(u"SkWzId"_s, id);
            return id;
        });
}

// Holds the goods buffer on one goods item for a read and lets it go whatever happens.
class TBlokadaBufora
{
public:
    TBlokadaBufora(TQORBuforTowarow& bufor, int towId) : FBufor(bufor), FJest(FBufor.ZablokujNaTowarze(towId))
    {
    }
    // The release also runs when the goods item was not found, so a failed lookup needs no
    // separate path.
    ~TBlokadaBufora() { FBufor.Odblokuj(); }
    // A goods item the buffer lacks (deleted or not yet read) has no name nor CKU to give.
    const TQORBuforTowarow::TTowar* Towar() const { return FJest ? &FBufor.PodajTowar() : nullptr; }
    // A copy would release the same lock a second time.
    TBlokadaBufora(const TBlokadaBufora&) = delete;
    TBlokadaBufora& operator=(const TBlokadaBufora&) = delete;

private:
    // Must stay declared before FJest: members are initialised in the order of declaration, and
    // FJest gets its value through FBufor.
    TQORBuforTowarow& FBufor;
    bool FJest;
};

} // namespace QORListaSkladnikowWzorcaGastro_detail

namespace lsg = QORListaSkladnikowWzorcaGastro_detail;

TQORListaSkladnikowWzorcaGastro::TQORListaSkladnikowWzorcaGastro(TDmQORWDWykazy* wykazy) : FWykazy(wykazy) {}

// Defined here because the header only forward declares TQORSkladnik, and destroying the list
// needs the full type.
TQORListaSkladnikowWzorcaGastro::~TQORListaSkladnikowWzorcaGastro() = default;

// Gives null for an index outside the list; swapping and removing lean on this as their only range
// check.
TQORSkladnik* TQORListaSkladnikowWzorcaGastro::PodajSkladnik(int i) const
{
    return i >= 0 && i < PodajLiczbeSkladnikow() ? FSkladniki[i].get() : nullptr;
}

// Serves both the editor and Wczytaj, so a new component starts marked as changed and with a
// provisional name: in a list of two it is "Składnik_3". The list keeps ownership, and the
// returned pointer survives later additions because the vector moves only the owning pointers.
TQORSkladnik* TQORListaSkladnikowWzorcaGastro::DodajSkladnik()
{
    auto s = std::make_unique<TQORSkladnik>();
    if (TowIdWzorca >= 0)
        s->UstawTowIdWzorca(TowIdWzorca);
    s->UstawNazwe(u"Składnik_"_s + QString::number(PodajLiczbeSkladnikow() + 1));
    s->UstawZmieniony(true);
    FSkladniki.push_back(std::move(s));
    return FSkladniki.back().get();
}

void TQORListaSkladnikowWzorcaGastro::ZamienSkladniki(int a, int b)
{
    if (!PodajSkladnik(a) || !PodajSkladnik(b))
        return;
    std::swap(FSkladniki[a], FSkladniki[b]);
    // The position in the list is what gets saved as Kolejnosc, so both components have to be
    // written again although nothing else in them changed.
    FSkladniki[a]->UstawZmieniony(true);
    FSkladniki[b]->UstawZmieniony(true);
}

bool TQORListaSkladnikowWzorcaGastro::UsunSkladnik(int i)
{
    TQORSkladnik* s = PodajSkladnik(i);
    if (!s)
        return false;
    // Only a stored component has a row to deactivate at the next save; one that was never saved
    // just disappears from the list.
    if (s->PodajSkWzId() >= 0)
        FUsuniete.Add(s->PodajSkWzId());
    FSkladniki.erase(FSkladniki.begin() + i);
    return true;
}

bool TQORListaSkladnikowWzorcaGastro::CzySaZmiany() const
{
    if (FUsuniete.GetCount() > 0)
        return true;
    for (const auto& s : FSkladniki)
        if (s->CzyZmieniony())
            return true;
    // The options count as a change only for a template id of 1 or more, the same condition under
    // which Zapisz writes them.
    return TowIdWzorca >= 1 && (JakoReceptura != FZapisaneJakoReceptura || StalaCena != FZapisanaStalaCena);
}

// Drops unsaved edits along with the old list. A negative id leaves an empty list and reads
// nothing from the database.
void TQORListaSkladnikowWzorcaGastro::WczytajDlaTowaru(int towIdWzorca)
{
    FSkladniki.clear();
    FUsuniete.Clear();
    TowIdWzorca = towIdWzorca;
    if (towIdWzorca >= 0)
        Wczytaj();
}

void TQORListaSkladnikowWzorcaGastro::Wczytaj()
{
    const TQORBazaDanych& baza = *FWykazy->Baza;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(
        u"select SkWzId, Nazwa, Ilosc, Cena, Obowiazkowy, WyborWielu, CzyDodatek, RozneCeny, "
        u"WyliczenieCeny\r\n"
        "from SkladnikWzorca\r\nwhere TowIdWzorca = :TowId\r\nand   Aktywny = 1\r\norder by Kolejnosc"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(TowIdWzorca);
    q.Open();
    // Maps SkWzId to the index in FSkladniki. Components come in Kolejnosc order and the goods in
    // SkWzId order, so each goods row needs this lookup to find its component.
    std::map<int, int> pozycje;
    for (q.First(); !q.GetEof(); q.Next()) {
        TQORSkladnik* s = DodajSkladnik();
        s->UstawSkWzId(q.FieldByName(u"SkWzId"_s).GetAsInteger());
        s->UstawNazwe(q.FieldByName(u"Nazwa"_s).GetAsString());
        s->UstawIlosc(TxfTools::Round(q.FieldByName(u"Ilosc"_s).GetAsCurrency(), 3));
        s->UstawCene(TxfTools::Round(q.FieldByName(u"Cena"_s).GetAsCurrency(), 4));
        s->UstawObowiazkowy(q.FieldByName(u"Obowiazkowy"_s).GetAsInteger() != 0);
        s->UstawWyborWielu(lsg::Flaga(q.FieldByName(u"WyborWielu"_s)));
        s->UstawCzyDodatek(lsg::Flaga(q.FieldByName(u"CzyDodatek"_s)));
        s->UstawRozneCeny(lsg::Flaga(q.FieldByName(u"RozneCeny"_s)));
        s->UstawWyliczenieCeny(lsg::Flaga(q.FieldByName(u"WyliczenieCeny"_s)));
        // DodajSkladnik has already lengthened the list, so the index of this component is the
        // count less one.
        pozycje[s->PodajSkWzId()] = PodajLiczbeSkladnikow() - 1;
    }
    q.Close();

    if (!pozycje.empty()) {
        QString warunek;
        // With 254 components the query lists their ids; with 255 the condition stays empty and
        // rows of other templates arrive as well, which the lookup below skips.
        if (int(pozycje.size()) < lsg::LimitListyIdow) {
            QStringList idy;
            for (const auto& [id, pozycja] : pozycje)
                idy << QString::number(id);
            // Ids are our own integers, joined as numbers.
            warunek = u"\r\nwhere TS.SkWzId in ("_s + idy.join(u", "_s) + u")"_s;
        }
        // One statement reads the goods of all the components. They are appended as they come, so
        // sorting by Kolejnosc within a component restores the order in which Zapisz numbered
        // them.
        q.SetSQL(
            u"select TS.SkWzId, T.Nazwa, T.CenaDet, T.Stawka, TS.TowId, TS.Kolejnosc, TS.Domyslny, "
            u"TS.Cena,\r\n"
            " TS.Ilosc, TS.CenaZKartyTow\r\nfrom Towar T\r\njoin TowarSkladnika TS on T.TowId = TS.TowId"_s +
            warunek + u"\r\norder by TS.SkWzId, TS.Kolejnosc"_s);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            const auto p = pozycje.find(q.FieldByName(u"SkWzId"_s).GetAsInteger());
            if (p == pozycje.end())
                continue;
            // Nulls have their own meaning here: no quantity means 1, and no price means the one
            // ObliczBrutto works out from the goods item's Stawka and CenaDet. A stored price of 0
            // is not null and stays 0.
            const TMField& cena = q.FieldByName(u"Cena"_s);
            const TMField& ilosc = q.FieldByName(u"Ilosc"_s);
            const TMField& domyslny = q.FieldByName(u"Domyslny"_s);
            FSkladniki[p->second]->DodajTowar(
                q.FieldByName(u"TowId"_s).GetAsInteger(), q.FieldByName(u"Nazwa"_s).GetAsString(),
                lsg::Flaga(q.FieldByName(u"CenaZKartyTow"_s)),
                ilosc.GetIsNull() ? Currency::FromInt(1) : ilosc.GetAsCurrency(),
                cena.GetIsNull() ? ObliczBrutto(q.FieldByName(u"Stawka"_s).GetAsInteger(),
                                                q.FieldByName(u"CenaDet"_s).GetAsCurrency())
                                 : cena.GetAsCurrency(),
                !domyslny.GetIsNull() && domyslny.GetAsInteger() == 1);
        }
        q.Close();
    }

    q.SetSQL(u"select Tekst from Notatki where TowId = :TowId and Kolejnosc = :Wiersz"_s);
    // The limit is set only for this last statement, because the earlier ones run through the same
    // query object and need all their rows.
    q.SetMaxRows(1);
    q.ParamByName(u"TowId"_s).SetAsInteger(TowIdWzorca);
    q.ParamByName(u"Wiersz"_s).SetAsInteger(lsg::WierszOpcji);
    q.Open();
    if (!q.IsEmpty()) {
        RozbierzStalaCeneZestawu(q.FieldByName(u"Tekst"_s).GetAsString(), JakoReceptura, StalaCena);
        FZapisaneJakoReceptura = JakoReceptura;
        FZapisanaStalaCena = StalaCena;
    }
    // Has to come last: DodajSkladnik marked each loaded component as changed, and without this a
    // freshly read list would report changes and be written back whole.
    for (const auto& s : FSkladniki)
        s->UstawZmieniony(false);
}

// Writes the options, then the removals, then the changed components with their goods. Members are
// brought up to date only after the commit, so an exception on the way leaves the marks as they
// were.
void TQORListaSkladnikowWzorcaGastro::Zapisz()
{
    if (!CzySaZmiany())
        return;
    const TQORBazaDanych& baza = *FWykazy->Baza;
    // Opens a transaction only when the caller has none, and leaves the caller's to the caller.
    TQORTransakcja transakcja(baza);

    if (TowIdWzorca > 0 && (JakoReceptura != FZapisaneJakoReceptura || StalaCena != FZapisanaStalaCena)) {
        const QVariantMap p{{u"TowId"_s, TowIdWzorca}, {u"Wiersz"_s, lsg::WierszOpcji}};
        // Deleting first makes one path serve both a set that had an options row and one that had
        // none. When the formatted text is empty, no row is put back.
        baza.ExecSQL(u"delete from Notatki where TowId = :TowId and Kolejnosc = :Wiersz"_s, p);
        const QString tekst = FormatujStalaCeneZestawu(JakoReceptura, StalaCena);
        if (!tekst.isEmpty()) {
            QVariantMap w = p;
            w.insert(u"Tekst"_s, tekst);
            baza.ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)\r\n"
                         "values (:TowId, :Wiersz, :Tekst, 0)"_s,
                         w);
        }
        // The options are stored outside Towar, so the goods item's own change time has to be
        // moved separately.
        baza.ExecSQL(u"update Towar set Zmiana = getdate() where TowId = :TowId"_s,
                     {{u"TowId"_s, TowIdWzorca}});
    }
    // Removed components are switched off and not deleted; Wczytaj reads only rows with Aktywny =
    // 1, so they no longer appear.
    for (int id : FUsuniete.Values())
        baza.ExecSQL(u"update SkladnikWzorca set Aktywny = 0, Zmiana = getdate() where SkWzId = :Id"_s,
                     {{u"Id"_s, id}});

    // Pairs of list index and new id, held back until the commit. If the ids were set in the loop
    // and the save then failed, the next save would take the update path for rows that do not
    // exist.
    std::vector<std::pair<int, int>> noweIdy;
    for (int j = 0; j < PodajLiczbeSkladnikow(); ++j) {
        const TQORSkladnik& s = *FSkladniki[j];
        if (!s.CzyZmieniony())
            continue;
        // A component without a template, shown by a negative id, is stored with null and not with
        // the negative number.
        QVariantMap p{
            {u"TowIdWzorca"_s, s.PodajTowIdWzorca() < 0 ? QVariant() : QVariant(s.PodajTowIdWzorca())},
            {u"Nazwa"_s, s.PodajNazwe()},
            {u"Kolejnosc"_s, j},
            {u"Ilosc"_s, lsg::Liczba(s.PodajIlosc())},
            {u"Obowiazkowy"_s, s.CzyObowiazkowy() ? 1 : 0},
            {u"WyborWielu"_s, s.CzyWyborWielu() ? 1 : 0},
            {u"CzyDodatek"_s, s.CzyDodatek() ? 1 : 0},
            {u"RozneCeny"_s, s.CzyRozneCeny() ? 1 : 0},
            {u"WyliczenieCeny"_s, s.CzyWyliczenieCeny() ? 1 : 0}};
        int id = s.PodajSkWzId();
        if (id < 0) {
            p.insert(u"Cena"_s, lsg::Liczba(s.PodajCeneDoZapisu()));
            id = lsg::WstawSkladnik(baza, p);
            noweIdy.emplace_back(j, id);
        } else {
            // A component switched to prices per goods keeps the price it had.
            p.insert(u"Cena"_s, lsg::Liczba(s.PodajCene()));
            p.insert(u"SkWzId"_s, id);
            baza.ExecSQL(
                u"update SkladnikWzorca set TowIdWzorca = :TowIdWzorca, Nazwa = :Nazwa, Kolejnosc = "
                u":Kolejnosc,\r\n"
                " Ilosc = :Ilosc, Cena = :Cena, Obowiazkowy = :Obowiazkowy, WyborWielu = :WyborWielu,\r\n"
                " CzyDodatek = :CzyDodatek, RozneCeny = :RozneCeny, WyliczenieCeny = :WyliczenieCeny,\r\n"
                " Zmiana = getdate()\r\nwhere SkWzId = :SkWzId"_s,
                p);
            // The goods rows are dropped and written again from memory, so added, removed and
            // reordered goods need no tracking of their own. A component just inserted has none to
            // drop.
            baza.ExecSQL(u"delete from TowarSkladnika where SkWzId = :SkWzId"_s, {{u"SkWzId"_s, id}});
        }
        for (int k = 0; k < s.PodajLiczbeTowarow(); ++k) {
            const TTowarNazwa& t = *s.PodajTowar(k);
            // The index k becomes Kolejnosc, so the order in memory is the order read back. An
            // unset Domyslny or CenaZKartyTow is stored as null, which Wczytaj takes as false.
            baza.ExecSQL(u"insert into TowarSkladnika (SkWzId, TowId, Kolejnosc, Cena, Ilosc, Domyslny, "
                         u"CenaZKartyTow)\r\n"
                         "values (:SkWzId, :TowId, :Kolejnosc, :Cena, :Ilosc, :Domyslny, :CenaZKartyTow)"_s,
                         {{u"SkWzId"_s, id},
                          {u"TowId"_s, t.TowId},
                          {u"Kolejnosc"_s, k},
                          {u"Cena"_s, lsg::Liczba(t.Cena)},
                          {u"Ilosc"_s, lsg::Liczba(t.Ilosc)},
                          {u"Domyslny"_s, t.Domyslny ? QVariant(1) : QVariant()},
                          {u"CenaZKartyTow"_s, t.CenaZKartyTow ? QVariant(1) : QVariant()}});
        }
    }
    transakcja.Zatwierdz();

    // From here the options in memory count as the stored ones, so CzySaZmiany no longer reports
    // them.
    FZapisaneJakoReceptura = JakoReceptura;
    FZapisanaStalaCena = StalaCena;
    for (const auto& [j, id] : noweIdy)
        FSkladniki[j]->UstawSkWzId(id);
    FUsuniete.Clear();
}

QString TQORListaSkladnikowWzorcaGastro::PodajNazweWzorca() const
{
    if (TowIdWzorca < 0)
        return QString();
    TQORBuforTowarow& bufor = *FWykazy->PodajBuforTowarow();
    // The name is copied into the result before the lock object is destroyed, so nothing refers to
    // the buffer after its release. A negative template id or goods missing from the buffer give
    // an empty name.
    lsg::TBlokadaBufora blokada(bufor, TowIdWzorca);
    return blokada.Towar() ? blokada.Towar()->Nazwa : QString();
}

// Reads the set afresh from the database, so edits not yet saved in another list are not seen. The
// search stops at the first hit. A negative id or a set without goods gives false.
bool CzyTowarSkladnikaBezCKU(TDmQORWDWykazy* wykazy, int towIdWzorca)
{
    if (towIdWzorca < 0)
        return false;
    TQORListaSkladnikowWzorcaGastro lista(wykazy);
    lista.WczytajDlaTowaru(towIdWzorca);
    TQORBuforTowarow& bufor = *wykazy->PodajBuforTowarow();
    for (int i = 0; i < lista.PodajLiczbeSkladnikow(); ++i) {
        const TQORSkladnik& s = *lista.PodajSkladnik(i);
        for (int k = 0; k < s.PodajLiczbeTowarow(); ++k) {
            // The lock lives for one pass of the loop, so one goods item is released before the
            // next is locked. Goods missing from the buffer count as having no CKU.
            lsg::TBlokadaBufora blokada(bufor, s.PodajTowId(k));
            if (!blokada.Towar() || blokada.Towar()->CKU.isEmpty())
                return true;
        }
    }
    return false;
}
