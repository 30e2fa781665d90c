/*
 * Keeps a named goods filter in the database and works out which goods it rules out. The chosen
 * parameter values live as rows in QWartosci and the categories as a set, both filled when the
 * record opens and changed only in memory until a save. A save checks the name, writes the group
 * row, then the values as a difference against ZapisaneWartosci, then the categories as fresh
 * Zasob rows. The difference becomes the new baseline in PoZapisie, or is dropped in
 * PoNieudanymZapisie. PodajWykluczoneTowary applies the same rows to the goods, first by their own
 * values and then by category defaults.
 */
#include "goods/DmQORGrupa.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORTransakcja.h"

#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_set>
#include <vector>

using namespace Qt::StringLiterals;

namespace DmQORGrupa_detail
{

const QString Sekcja = u"QorWyDok_DQorGrup"_s;
// Upper limit of category ids in one Zasob row; ZapiszKategorie starts another row after that
// many.
constexpr int KategoriiWWpisie = 25;

// Shared by all groups in the process, so Formularz is set and copied under Blokada.
struct TRejestr {
    QMutex Blokada;
    TDmQORGrupa::TFormularzFiltra Formularz;
};

// A local static is built on the first call, so a registration made during static initialisation
// of another unit still finds it ready.
TRejestr& Rejestr()
{
    static TRejestr r;
    return r;
}

// The initialiser runs for its side effect: it reports the registration point by name, with a test
// that answers whether a form has been registered by the time it is asked.
[[maybe_unused]] const bool ZgloszonyPunktRejestr = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORGrupa::ZarejestrujFormularzFiltra"), [] { return bool(Rejestr().Formularz); });

// One chosen parameter while the excluded goods are computed.
struct TGrpParNode {
    int ParId = -1;
    bool CzyZakres = false;
    int WartoscOd = 0;
    int WartoscDo = 0;
    TMacSetOfIntegers Wartosci;
    // Goods having an own value for this parameter that passed; their category default no longer
    // matters.
    std::unordered_set<int> TowaryZgodne;
    // KatId to the parameter's default value in that category. A category without an entry does
    // not have the parameter, and its goods are excluded.
    std::map<int, int> WartosciDomyslne;

    // A range includes both ends and the values between them: with 3 and 9 chosen, 5 passes.
    // Without a range only the chosen values themselves pass.
    bool Przechodzi(int w) const
    {
        return CzyZakres ? WartoscOd <= w && w <= WartoscDo : Wartosci.Contains(w);
    }
};

// Chooses the Polish plural. Last digits 2 to 4 take the first form unless the tens digit is 1: 3
// and 22 give "kategorie", while 5, 12 and 112 give "kategorii". The first text carries its own
// leading space, the second gets one here.
QString LiczbaKategorii(int ile)
{
    const bool kategorie = ile % 10 >= 2 && ile % 10 <= 4 && (ile / 10) % 10 != 1;
    return kategorie ? QString::number(ile) + TMLgTools::GetString(Sekcja, u"str_00002"_s, u" kategorie"_s)
                     : QString::number(ile) + u' ' + TMLgTools::GetString(Sekcja, u"str_00003"_s, u"kategorii"_s);
}

} // namespace DmQORGrupa_detail

namespace grupa = DmQORGrupa_detail;

TDmQORGrupa::TDmQORGrupa(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy), QWartosci(std::make_unique<TKMQuery>())
{
    Query->GetFields().Add(u"GrId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Opis"_s, ftString);
    QWartosci->GetFields().Add(u"ParId"_s, ftInteger);
    QWartosci->GetFields().Add(u"Wartosc"_s, ftInteger);
}

TDmQORGrupa::~TDmQORGrupa() = default;

void TDmQORGrupa::ZarejestrujFormularzFiltra(TFormularzFiltra formularz)
{
    QMutexLocker blokada(&grupa::Rejestr().Blokada);
    grupa::Rejestr().Formularz = std::move(formularz);
}

QString TDmQORGrupa::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORGrupa::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

QString TDmQORGrupa::PodajOpis()
{
    return Query->FieldByName(u"Opis"_s).GetAsString();
}

void TDmQORGrupa::UstawOpis(const QString& opis)
{
    Query->FieldByName(u"Opis"_s).SetAsString(opis.trimmed());
}

// An index outside the set gives -1 instead of an error.
int TDmQORGrupa::PodajIdKategorii(int indeks) const
{
    return indeks < 0 || indeks >= Kategorie.GetCount() ? -1 : Kategorie.GetValues(indeks);
}

void TDmQORGrupa::UstawKategorie(const TMacSetOfIntegers& kategorie)
{
    Kategorie = kategorie;
    UsunNieistniejaceKategorie();
}

// Several rows of one parameter count once. The walk moves the cursor of QWartosci and leaves it
// at the end, so this must not be called from inside a loop over the same rows.
int TDmQORGrupa::PodajParametry(TMacSetOfIntegers& parametry)
{
    parametry.Clear();
    for (QWartosci->First(); !QWartosci->GetEof(); QWartosci->Next())
        parametry.Add(QWartosci->FieldByName(u"ParId"_s).GetAsInteger());
    return parametry.GetCount();
}

int TDmQORGrupa::PodajWartosciParametru(TMacSetOfIntegers& wartosci, int parId)
{
    wartosci.Clear();
    for (QWartosci->First(); !QWartosci->GetEof(); QWartosci->Next())
        if (QWartosci->FieldByName(u"ParId"_s).GetAsInteger() == parId)
            wartosci.Add(QWartosci->FieldByName(u"Wartosc"_s).GetAsInteger());
    return wartosci.GetCount();
}

// Replaces the whole choice of one parameter: its old rows go first, then one row is appended per
// value.
void TDmQORGrupa::UstawWartosciParametru(const TMacSetOfIntegers& wartosci, int parId)
{
    // Backwards, because a deletion shifts the rows behind it; going forward would skip the row
    // after each deleted one.
    for (int i = QWartosci->GetCount() - 1; i >= 0; --i) {
        QWartosci->SetPosition(i);
        if (QWartosci->FieldByName(u"ParId"_s).GetAsInteger() == parId)
            QWartosci->Delete();
    }
    for (int w : wartosci.Values()) {
        QWartosci->Append();
        QWartosci->FieldByName(u"ParId"_s).SetAsInteger(parId);
        QWartosci->FieldByName(u"Wartosc"_s).SetAsInteger(w);
    }
}

void TDmQORGrupa::WyczyscWartosci()
{
    OgraniczDoParametrow(TMacSetOfIntegers());
}

// Drops the rows of parameters outside the given set, so an empty set drops every row, which is
// how WyczyscWartosci works.
void TDmQORGrupa::OgraniczDoParametrow(const TMacSetOfIntegers& parametry)
{
    for (int i = QWartosci->GetCount() - 1; i >= 0; --i) {
        QWartosci->SetPosition(i);
        if (!parametry.Contains(QWartosci->FieldByName(u"ParId"_s).GetAsInteger()))
            QWartosci->Delete();
    }
}

bool TDmQORGrupa::CzyMaParametry()
{
    return QWartosci->GetActive() && QWartosci->GetCount() > 0;
}

bool TDmQORGrupa::CzyUzywaParametrow(const TMacSetOfIntegers& parametry)
{
    if (parametry.GetCount() == 0 || !CzyMaParametry())
        return false;
    TMacSetOfIntegers wlasne;
    PodajParametry(wlasne);
    return std::ranges::any_of(wlasne.Values(), [&](int p) { return parametry.Contains(p); });
}

void TDmQORGrupa::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select * from GrupaTow where GrId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORGrupa::PrzedZamknieciem()
{
    QWartosci->Close();
    TowaryBezKategorii = false;
    Kategorie.Clear();
}

// Values and categories of the previous record are cleared before anything is read, since one
// object can be opened again for another group. A new group gets an empty QWartosci with the same
// fields, so the value methods work on it too.
void TDmQORGrupa::PoOtwarciu(bool nowy, int id)
{
    PrzedZamknieciem();
    PodajBazeDanych()->PowiazQuery(*QWartosci);
    QWartosci->SetCachedUpdates(true);
    if (nowy) {
        UstawNazwe(QString());
        UstawOpis(QString());
    }
    QWartosci->SetSQL(u"select ParId, Wartosc from GrWartosc where GrId = :Id"_s);
    QWartosci->ParamByName(u"Id"_s).SetAsInteger(id);
    QWartosci->SetOpenEmpty(nowy);
    QWartosci->Open();
    // The baseline is taken from the rows just read, before they can be edited. For a new group it
    // is empty, so the first save inserts everything.
    ZapisaneWartosci.clear();
    WartosciWZapisie.reset();
    for (QWartosci->First(); !QWartosci->GetEof(); QWartosci->Next())
        ZapisaneWartosci.emplace(QWartosci->FieldByName(u"ParId"_s).GetAsInteger(),
                                 QWartosci->FieldByName(u"Wartosc"_s).GetAsInteger());
    QWartosci->First();
    WczytajKategorie();
}

// Rebuilds the set from the Zasob rows written by ZapiszKategorie. The goods-without-category flag
// excludes a category list: once it is found set, the categories gathered so far are dropped and
// reading stops.
void TDmQORGrupa::WczytajKategorie()
{
    TowaryBezKategorii = false;
    Kategorie.Clear();
    if (CzyNowy())
        return;
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(u"select Typ, Sciezka from Zasob where Tabela = :Tabela and Id = :Id order by Tabela, Id, Typ"_s);
    q.ParamByName(u"Tabela"_s).SetAsInteger(TabelaZasobu);
    q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
    q.Open();
    const QString prefiks = u"Kategorie"_s;
    for (; !q.GetEof(); q.Next()) {
        const QString typ = q.FieldByName(u"Typ"_s).GetAsString().trimmed();
        const QString sciezka = q.FieldByName(u"Sciezka"_s).GetAsString().trimmed();
        if (typ.compare(u"TowaryBezKategorii"_s, Qt::CaseInsensitive) == 0) {
            TowaryBezKategorii = sciezka.toInt() != 0;
            if (TowaryBezKategorii) {
                Kategorie.Clear();
                break;
            }
        } else if (typ.startsWith(prefiks)) {
            bool ok = false;
            // The rest of the type after the prefix must be a whole number of 0 or more; rows with
            // another ending are passed over.
            const int porcja = typ.mid(prefiks.size()).toInt(&ok);
            if (!ok || porcja < 0)
                continue;
            // Parts that are not numbers, or are negative, are skipped: "12;;x;7" gives 12 and 7.
            for (const QString& czesc : sciezka.split(u';')) {
                const int katId = czesc.trimmed().toInt(&ok);
                if (ok && katId >= 0)
                    Kategorie.Add(katId);
            }
        }
    }
    UsunNieistniejaceKategorie();
}

// Runs after loading, after a new choice and again before saving, so a category deleted while the
// group was being edited is not written back.
void TDmQORGrupa::UsunNieistniejaceKategorie()
{
    if (Kategorie.GetCount() == 0)
        return;
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(u"select KatId from Kategoria order by KatId"_s);
    q.Open();
    TMacSetOfIntegers istniejace;
    for (; !q.GetEof(); q.Next())
        if (const int id = q.FieldByName(u"KatId"_s).GetAsInteger(); id >= 0)
            istniejace.Add(id);
    // Removal by value shortens the set, so the indexes are taken from the end.
    for (int i = Kategorie.GetCount() - 1; i >= 0; --i)
        if (!istniejace.Contains(Kategorie.GetValues(i)))
            Kategorie.Remove(Kategorie.GetValues(i));
}

// The name is compared trimmed, as it is stored. innyId receives the id of the other group, or -1
// when the name is free.
bool TDmQORGrupa::CzyNazwaZajeta(int& innyId, const QString& nazwa, int pomijanyId)
{
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select GrId from GrupaTow where Nazwa = :Nazwa and GrId <> :Id"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
    q.ParamByName(u"Id"_s).SetAsInteger(pomijanyId);
    q.Open();
    innyId = q.IsEmpty() ? -1 : q.FieldByName(u"GrId"_s).GetAsInteger();
    return innyId >= 0;
}

// An empty name raises 2880 and a taken one 2881, which carries the other group's id. pomijanyId
// is the group being saved, so that it does not clash with itself; a new one passes -1.
void TDmQORGrupa::Sprawdz(int pomijanyId)
{
    const QString nazwa = PodajNazwe().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2880);
    int inny = -1;
    if (CzyNazwaZajeta(inny, nazwa, pomijanyId))
        throw EQORWDError(2881, nullptr, QString::number(inny));
}

int TDmQORGrupa::Dodaj()
{
    Sprawdz(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // The insert and the reading of its generated id stay under one lock; otherwise an insert
        // by another thread on this connection could come between them and the values would be
        // saved under the wrong id.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into GrupaTow (Nazwa, Opis) values (:Nazwa, :Opis)"_s,
                     {{u"Nazwa"_s, PodajNazwe().trimmed()}, {u"Opis"_s, PodajOpis().trimmed()}});
        id = baza.PobierzAutoId();
    }
    ZapiszWartosci(id);
    ZapiszKategorie(id);
    return id;
}

void TDmQORGrupa::Aktualizuj(int id)
{
    Sprawdz(id);
    PodajBazeDanych()->ExecSQL(
        u"update GrupaTow set Nazwa = :Nazwa, Opis = :Opis where GrId = :Id"_s,
        {{u"Nazwa"_s, PodajNazwe().trimmed()}, {u"Opis"_s, PodajOpis().trimmed()}, {u"Id"_s, id}});
    ZapiszWartosci(id);
    ZapiszKategorie(id);
}

bool TDmQORGrupa::WczytajWybor(TDmQORParametr& parametr, int parId, TMacSetOfIntegers& wartosci)
{
    // A parameter deleted meanwhile is left out.
    try {
        parametr.Wczytaj(parId);
    } catch (const EQORWDError& e) {
        // Only 2001 means that the parameter is gone. Other errors must go on: taken as a missing
        // parameter, a failed read would make ZapiszWartosci delete that parameter's saved rows.
        if (e.MacCode() != 2001)
            throw;
        return false;
    }
    PodajWartosciParametru(wartosci, parId);
    parametr.PoprawWybor(wartosci);
    return true;
}

// Writes the difference between the baseline and the current choice. With (5,1) and (5,2) in the
// baseline and (5,2) and (5,3) chosen now, (5,1) is deleted, (5,3) inserted and (5,2) left alone.
// When no parameter is chosen, all baseline rows are deleted.
void TDmQORGrupa::ZapiszWartosci(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    TZapisaneWartosci zapisane;
    TMacSetOfIntegers parametry;
    if (CzyMaParametry() && PodajParametry(parametry) > 0) {
        auto parametr = Utworz<TDmQORParametr>(nullptr, Wykazy);
        for (int parId : parametry.Values()) {
            TMacSetOfIntegers wartosci;
            if (WczytajWybor(*parametr, parId, wartosci))
                for (int w : wartosci.Values())
                    zapisane.emplace(parId, w);
        }
    }
    const QString usun = u"delete from GrWartosc where GrId = :Id and ParId = :ParId and Wartosc = :Wartosc"_s;
    for (const auto& [parId, w] : ZapisaneWartosci)
        if (!zapisane.contains({parId, w}))
            baza.ExecSQL(usun, {{u"Id"_s, id}, {u"ParId"_s, parId}, {u"Wartosc"_s, w}});
    for (const auto& [parId, w] : zapisane) {
        if (ZapisaneWartosci.contains({parId, w}))
            continue;
        const QVariantMap wiersz{{u"Id"_s, id}, {u"ParId"_s, parId}, {u"Wartosc"_s, w}};
        // Another program may have chosen the same value meanwhile: the group holds it once.
        baza.ExecSQL(usun, wiersz);
        baza.ExecSQL(u"insert into GrWartosc (GrId, ParId, Wartosc) values (:Id, :ParId, :Wartosc)"_s, wiersz);
    }
    // Held apart until the outcome of the save is known: ZapisaneWartosci must keep describing the
    // last successful state, or a repeated save would skip rows that never reached the database.
    WartosciWZapisie = std::move(zapisane);
}

void TDmQORGrupa::PoZapisie(int)
{
    if (WartosciWZapisie)
        ZapisaneWartosci = std::move(*WartosciWZapisie);
    WartosciWZapisie.reset();
}

void TDmQORGrupa::PoNieudanymZapisie()
{
    WartosciWZapisie.reset();
}

// The baseline is copied into the returned function at the time of this call, next to the state of
// the base class. The function uses this object, so it must not outlive it.
TDmQORElement::TPrzywrocenie TDmQORGrupa::ZapamietajStanZapisany()
{
    return [base = TDmQORElement::ZapamietajStanZapisany(), this, przed = ZapisaneWartosci] {
        base();
        ZapisaneWartosci = przed;
    };
}

// Replaces all Zasob rows of the group. The flag row is written in either case; category rows
// follow only when the flag is off.
void TDmQORGrupa::ZapiszKategorie(int id)
{
    UsunNieistniejaceKategorie();
    TQORBazaDanych& baza = *PodajBazeDanych();
    baza.ExecSQL(u"delete from Zasob where Tabela = :Tabela and Id = :Id"_s,
                 {{u"Tabela"_s, TabelaZasobu}, {u"Id"_s, id}});
    const QString wstaw = u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (:Tabela, :Id, :Typ, :Sciezka)"_s;
    baza.ExecSQL(wstaw, {{u"Tabela"_s, TabelaZasobu},
                         {u"Id"_s, id},
                         {u"Typ"_s, u"TowaryBezKategorii"_s},
                         {u"Sciezka"_s, TowaryBezKategorii ? u"1"_s : u"0"_s}});
    if (TowaryBezKategorii)
        return;
    const std::vector<int>& ids = Kategorie.Values();
    // 60 categories make three rows of 25, 25 and 10 ids, with types ending in 000000000,
    // 000000001 and 000000002. The padding keeps the text order of the types equal to the order of
    // the portions.
    for (size_t od = 0, porcja = 0; od < ids.size(); od += grupa::KategoriiWWpisie, ++porcja) {
        QStringList czesci;
        for (size_t i = od; i < std::min(ids.size(), od + grupa::KategoriiWWpisie); ++i)
            czesci << QString::number(ids[i]);
        baza.ExecSQL(wstaw, {{u"Tabela"_s, TabelaZasobu},
                             {u"Id"_s, id},
                             {u"Typ"_s, u"Kategorie"_s + u"%1"_s.arg(porcja, 9, 10, QChar(u'0'))},
                             {u"Sciezka"_s, czesci.join(u';')}});
    }
}

// A product stays only if it satisfies every parameter in wezly. Take a range of 10 to 20 and a
// category default of 15: an own value of 25 excludes the product, no own value lets it stay by
// the 15, and a category without that parameter excludes it whatever the value.
int TDmQORGrupa::PodajWykluczoneTowary(TMacSetOfIntegers& towary)
{
    towary.Clear();
    TMacSetOfIntegers parametry;
    if (!CzyMaParametry() || PodajParametry(parametry) == 0)
        return 0;
    std::vector<grupa::TGrpParNode> wezly;
    {
        auto parametr = Utworz<TDmQORParametr>(nullptr, Wykazy);
        for (int parId : parametry.Values()) {
            TMacSetOfIntegers wartosci;
            // A parameter that no longer exists, or has no values left after normalising, does not
            // filter at all.
            if (!WczytajWybor(*parametr, parId, wartosci) || wartosci.GetCount() == 0)
                continue;
            grupa::TGrpParNode& w = wezly.emplace_back();
            w.ParId = parId;
            w.CzyZakres = parametr->CzyZakres();
            if (w.CzyZakres) {
                // The first and last values serve as the ends of the range, which relies on the
                // set giving its values in ascending order.
                w.WartoscOd = wartosci.GetValues(0);
                w.WartoscDo = wartosci.GetValues(wartosci.GetCount() - 1);
            } else
                w.Wartosci = wartosci;
            parametr->PodajWartosciDomyslneKategorii(w.WartosciDomyslne);
        }
    }
    // Binary search, so the nodes must stand in ascending ParId order; they do as long as
    // parametry lists its values that way.
    auto wezel = [&](int parId) -> grupa::TGrpParNode* {
        auto it = std::ranges::lower_bound(wezly, parId, {}, &grupa::TGrpParNode::ParId);
        return it != wezly.end() && it->ParId == parId ? &*it : nullptr;
    };
    std::unordered_set<int> wykluczone;
    {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        QString sql = u"select T.KatId, TW.TowId, TW.ParId, TW.Wartosc\r\nfrom TowWartosc TW, Towar T\r\n"
                      "where T.TowId = TW.TowId and T.KatId is not null"_s;
        // Past 255 parameters the statement reads every value and the nodes pass over the others.
        QVariantMap wartosci;
        if (parametry.GetCount() < 255) {
            QStringList nazwy;
            for (int i = 0; i < parametry.GetCount(); ++i) {
                nazwy << u":P%1"_s.arg(i);
                wartosci.insert(u"P%1"_s.arg(i), parametry.GetValues(i));
            }
            sql += u"\r\nand   TW.ParId in ("_s + nazwy.join(u", "_s) + u')';
        }
        // Walked once without keeping the rows: there are as many as goods times parameters.
        const auto kursor = q.GetPolaczenie()->Otworz(sql, wartosci);
        // The columns are read by position in the select: 0 KatId, 1 TowId, 2 ParId, 3 Wartosc. A
        // change to the select list must be repeated here.
        QVariantList wiersz;
        while (kursor->Nastepny(wiersz)) {
            const int towId = wiersz[1].toInt();
            if (wykluczone.contains(towId))
                continue;
            grupa::TGrpParNode* w = wezel(wiersz[2].toInt());
            if (w == nullptr)
                continue;
            if (!w->WartosciDomyslne.contains(wiersz[0].toInt()) || !w->Przechodzi(wiersz[3].toInt()))
                wykluczone.insert(towId);
            else
                w->TowaryZgodne.insert(towId);
        }
    }
    TQORBuforTowarow::TSlownikTowKat slownik;
    Wykazy->PodajBuforTowarow()->SpiszSlownikTowId2KatId(slownik);
    // The second pass settles what the value rows could not: goods that have no own value for some
    // parameter. An own value that passed takes precedence over the default.
    for (const auto& [towId, katId] : slownik) {
        if (wykluczone.contains(towId))
            continue;
        for (const grupa::TGrpParNode& w : wezly) {
            const auto domyslna = w.WartosciDomyslne.find(katId);
            if (domyslna == w.WartosciDomyslne.end()) {
                wykluczone.insert(towId);
                break;
            }
            if (w.TowaryZgodne.contains(towId))
                continue;
            if (!w.Przechodzi(domyslna->second)) {
                wykluczone.insert(towId);
                break;
            }
        }
    }
    std::vector<int> posortowane(wykluczone.begin(), wykluczone.end());
    std::ranges::sort(posortowane);
    for (int towId : posortowane)
        towary.Add(towId);
    return towary.GetCount();
}

// Without a description the parts are joined with "; ", for example "3 kategorie; A: x, y; B: od
// 10 do 20" with the built-in texts.
QString TDmQORGrupa::PodajOpisFiltra()
{
    const QString opis = PodajOpis().trimmed();
    if (!opis.isEmpty())
        return opis;
    QString wynik;
    if (TowaryBezKategorii)
        wynik = TMLgTools::GetString(grupa::Sekcja, u"str"_s, u"towary bez kategorii"_s);
    else if (Kategorie.GetCount() == 1) {
        try {
            auto kategoria = Utworz<TDmQORKategoria>(nullptr, Wykazy);
            kategoria->Wczytaj(Kategorie.GetValues(0));
            wynik = kategoria->PodajNazwe();
        } catch (const std::exception&) {
            wynik = u"<k?\?\?>"_s;
        }
    } else if (Kategorie.GetCount() > 1)
        wynik = grupa::LiczbaKategorii(Kategorie.GetCount());
    TMacSetOfIntegers parametry;
    if (!CzyMaParametry() || PodajParametry(parametry) == 0)
        return wynik;
    auto parametr = Utworz<TDmQORParametr>(nullptr, Wykazy);
    for (int parId : parametry.Values()) {
        if (!wynik.isEmpty())
            wynik += u"; "_s;
        // The text of a parameter is gathered in czesc and joined to the result only when
        // complete, so a failure leaves no half-written part. The summary then ends with a
        // placeholder instead of raising the error.
        try {
            parametr->Wczytaj(parId);
            QString czesc = parametr->PodajNazwe() + u": "_s;
            TMacSetOfIntegers wartosci;
            PodajWartosciParametru(wartosci, parId);
            if (parametr->CzyZakres()) {
                // There is at least one value here, because parId was taken from the same rows.
                // Equal ends are shown as a single number.
                const int od = wartosci.GetValues(0);
                const int doo = wartosci.GetValues(wartosci.GetCount() - 1);
                czesc += od == doo ? QString::number(od)
                                   : TMLgTools::GetString(grupa::Sekcja, u"str_00004"_s, u"od "_s) +
                                         QString::number(od) +
                                         TMLgTools::GetString(grupa::Sekcja, u"str_00005"_s, u" do "_s) +
                                         QString::number(doo);
            } else {
                QStringList teksty;
                for (int w : wartosci.Values()) {
                    QString tekst;
                    parametr->ZnajdzWartosc(w, tekst);
                    teksty << tekst;
                }
                czesc += teksty.join(u", "_s);
            }
            wynik += czesc;
        } catch (const std::exception&) {
            if (!wynik.isEmpty())
                wynik += u", "_s;
            wynik += u"<p?\?\?>"_s;
            break;
        }
    }
    return wynik;
}

// Starts from a new record and overwrites by name the fields both queries have, GrId among them.
// Fields that the other group lacks keep their value from the new record.
void TDmQORGrupa::KopiujZGrupy(TDmQORGrupa& inna)
{
    Nowy();
    for (int i = 0; i < Query->GetFields().GetCount(); ++i) {
        TMField& pole = *Query->GetFields().GetField(i);
        if (const TMField* zrodlo = inna.Query->FindField(pole.GetName()))
            pole.SetValue(zrodlo->GetValue());
    }
    for (inna.QWartosci->First(); !inna.QWartosci->GetEof(); inna.QWartosci->Next()) {
        QWartosci->Append();
        QWartosci->FieldByName(u"ParId"_s).SetAsInteger(inna.QWartosci->FieldByName(u"ParId"_s).GetAsInteger());
        QWartosci->FieldByName(u"Wartosc"_s)
            .SetAsInteger(inna.QWartosci->FieldByName(u"Wartosc"_s).GetAsInteger());
    }
    // Saved as an update of the other group, so against what that one read.
    ZapisaneWartosci = inna.ZapisaneWartosci;
    TowaryBezKategorii = inna.TowaryBezKategorii;
    Kategorie.Clear();
    // The flag is a public field and may be on while the other group still holds categories; the
    // copy then takes none.
    if (!TowaryBezKategorii)
        Kategorie = inna.Kategorie;
}

// The form is copied under the lock and called after its release, so an open window does not block
// registration. Without a registered form the answer is false.
bool TDmQORGrupa::EdytujJakoFiltr()
{
    TFormularzFiltra formularz;
    {
        QMutexLocker blokada(&grupa::Rejestr().Blokada);
        formularz = grupa::Rejestr().Formularz;
    }
    return formularz ? formularz(*this) : false;
}

// Values go before the group row, so no value row is left pointing to a deleted group.
void UsunGrupe(TQORBazaDanych& baza, int grId)
{
    TQORTransakcja transakcja(baza);
    const QVariantMap parametry{{u"Id"_s, grId}};
    baza.ExecSQL(u"delete from GrWartosc where GrId = :Id"_s, parametry);
    baza.ExecSQL(u"delete from GrupaTow where GrId = :Id"_s, parametry);
    transakcja.Zatwierdz();
}
