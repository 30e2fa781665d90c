// Add-ons, category parameter values, integration parameters, suppliers and recipients of a goods item, and the
// unit or category made for it on the spot.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/TowaryKontrahenta.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

void TDmQORTowar::OtworzSzczegoly(TKMQuery& q, const QString& sql,
                                  std::optional<TQORObecnoscSzczegolowTowarow::TTabela> tabela)
{
    if (q.GetActive())
        return;
    PodajBazeDanych()->PowiazQuery(q);
    if (CzyNowy() || (tabela && BezWierszy(*tabela))) {
        q.SetSQL(QString());
        q.SetOpenEmpty(true);
    } else {
        q.SetOpenEmpty(false);
        q.SetSQL(sql);
        q.ParamByName(u"TowId"_s).SetAsInteger(PodajId());
    }
    q.Open();
}

bool TDmQORTowar::BezWierszy(TQORObecnoscSzczegolowTowarow::TTabela tabela)
{
    return FObecnosc != nullptr && !FObecnosc->CzyMaWiersze(tabela, PodajId());
}

void TDmQORTowar::WczytajDodatki()
{
    OtworzSzczegoly(*QDodatki,
                    u"select D.Kolejnosc, D.DodTowId, D.Ilosc, D.Cena, D.Domyslny, D.Obowiazkowy, D.Param1,\r\n"
                    "(select T.Nazwa from Towar T where T.TowId = D.DodTowId) as NazwaDodatku,\r\n"
                    "(select T.Stawka from Towar T where T.TowId = D.DodTowId) as StawkaDodatku\r\n"
                    "from TowDodatek D\r\n"
                    "where D.TowId = :TowId\r\n"
                    "order by D.Kolejnosc asc"_s,
                    std::nullopt);
}

int TDmQORTowar::PodajLiczbeDodatkow()
{
    WczytajDodatki();
    return QDodatki->GetCount();
}

const QString& TDmQORTowar::TekstWartosciParametrow()
{
    static const QString sql =
        u"select ParId, Wartosc\r\nfrom TowWartosc\r\nwhere TowId = :TowId\r\norder by ParId asc"_s;
    return sql;
}

void TDmQORTowar::WczytajWartosciParametrow()
{
    if (QWartosci->GetActive())
        return;
    OtworzSzczegoly(*QWartosci, TekstWartosciParametrow(), TQORObecnoscSzczegolowTowarow::TowWartosc);
    // Read inside a transaction, the rows are the stored ones until their table is written: a save that
    // changes some of them writes those alone.
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    FZnakWartosci = {};
    if (polaczenie.PodajZnakZapisow().Transakcja != 0) {
        ObserwujTabele(polaczenie);
        const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow();
        FZnakWartosci = {znak.Transakcja, znak.Zapis};
    }
}

bool TDmQORTowar::WartosciParametrowJakWczytane() const
{
    return !QWartosci->GetActive() || (!FZapisanyOdWczytania && !QWartosci->GetUpdatesPending());
}

bool TDmQORTowar::NaWartosciParametru(int parId)
{
    WczytajWartosciParametrow();
    const TMField& pole = QWartosci->FieldByName(u"ParId"_s);
    for (QWartosci->First(); !QWartosci->GetEof(); QWartosci->Next())
        if (pole.GetAsInteger() == parId)
            return true;
    return false;
}

bool TDmQORTowar::ZnajdzWartoscParametru(int parId, int& wartosc)
{
    wartosc = 0;
    if (!NaWartosciParametru(parId))
        return false;
    wartosc = QWartosci->FieldByName(u"Wartosc"_s).GetAsInteger();
    return true;
}

int TDmQORTowar::PodajWartoscParametru(int parId)
{
    int wartosc = 0;
    ZnajdzWartoscParametru(parId, wartosc);
    return wartosc;
}

void TDmQORTowar::UstawWartoscParametru(int parId, int wartosc)
{
    if (!NaWartosciParametru(parId)) {
        QWartosci->Append();
        QWartosci->FieldByName(u"ParId"_s).SetAsInteger(parId);
    }
    QWartosci->FieldByName(u"Wartosc"_s).SetAsInteger(wartosc);
}

void TDmQORTowar::UsunWartosciSpozaZbioru(const TMacSetOfIntegers& parametry)
{
    WczytajWartosciParametrow();
    const TMField& parId = QWartosci->FieldByName(u"ParId"_s);
    QWartosci->First();
    while (!QWartosci->GetEof()) {
        if (parametry.Contains(parId.GetAsInteger()))
            QWartosci->Next();
        else
            QWartosci->Delete();
    }
}

void TDmQORTowar::PodajParametryZWartoscia(TMacSetOfIntegers& parametry)
{
    parametry.Clear();
    WczytajWartosciParametrow();
    const TMField& parId = QWartosci->FieldByName(u"ParId"_s);
    for (QWartosci->First(); !QWartosci->GetEof(); QWartosci->Next())
        parametry.Add(parId.GetAsInteger());
}

void WczytajParamIntegracji(TDmQORTowar& towar)
{
    TKMQuery& q = *towar.QIntParam;
    if (q.GetActive())
        return;
    towar.OtworzSzczegoly(
        q, u"select Znaczenie, Param from TowIntParam\r\nwhere TowId = :TowId\r\nand   Znaczenie <= 9"_s,
        TQORObecnoscSzczegolowTowarow::TowIntParam);
    q.FetchAll();
}

namespace DmQORTowar_detail
{

// Makes the row of the meaning current; false when there is none.
bool NaZnaczeniu(TDmQORTowar& towar, int znaczenie)
{
    WczytajParamIntegracji(towar);
    TKMQuery& q = *towar.QIntParam;
    const TMField& pole = q.FieldByName(u"Znaczenie"_s);
    for (q.First(); !q.GetEof(); q.Next())
        if (pole.GetAsInteger() == znaczenie)
            return true;
    return false;
}

} // namespace DmQORTowar_detail

int PodajParamIntegracji(TDmQORTowar& towar, int znaczenie)
{
    if (znaczenie >= 10 || !DmQORTowar_detail::NaZnaczeniu(towar, znaczenie))
        return 0;
    return towar.QIntParam->FieldByName(u"Param"_s).GetAsInteger();
}

void UstawParamIntegracji(TDmQORTowar& towar, int znaczenie, int wartosc)
{
    if (znaczenie >= 10)
        return;
    TKMQuery& q = *towar.QIntParam;
    if (DmQORTowar_detail::NaZnaczeniu(towar, znaczenie)) {
        if (wartosc != 0)
            q.FieldByName(u"Param"_s).SetAsInteger(wartosc);
        else
            q.Delete();
    } else if (wartosc != 0) {
        q.Append();
        q.FieldByName(u"Znaczenie"_s).SetAsInteger(znaczenie);
        q.FieldByName(u"Param"_s).SetAsInteger(wartosc);
    }
}

TDmQORListaKontrahentow*
TDmQORTowar::ListaKontrahentow(TDmQORWDBase::TModul<TDmQORListaKontrahentow>& lista,
                               TDmQORWDBase::TModul<TDmQORListaKontrahentow>& odlozona, int rodzaj)
{
    if (lista)
        return lista.get();
    const bool ponownie = odlozona != nullptr;
    if (ponownie) {
        // Every setting a new list starts with and this one may have changed for the item before: what it
        // shows of its rows is then the same. Its users (the card, the copy of fields, the import) change
        // only its rows, which its opening below drops.
        lista = std::move(odlozona);
        lista->TowarId = -1;
        lista->PowiazanieZTowarem = 0;
    } else {
        lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
    }
    lista->FiltrAktywnosci = 0;
    lista->UstawRodzajListy(rodzaj);
    lista->UstawTylkoStali(false);
    lista->UstawPoleSortowania(u"Nazwa"_s);
    lista->UstawKierunekSortowania(true);
    if (CzyNowy()) {
        lista->OtworzPusta();
    } else {
        // Whether the user sees only his shops' contractors, as a list built now would ask it: another
        // program may have changed that since the list was built.
        if (ponownie)
            lista->OgraniczenieDoSklepowOpiekuna =
                Wykazy != nullptr && Wykazy->Baza != nullptr && Wykazy->PodajSklepyOpiekuna(nullptr);
        lista->TowarId = PodajId();
        lista->PowiazanieZTowarem = rodzaj == 1 ? 0 : 2;
        lista->Wczytaj();
    }
    return lista.get();
}

void TDmQORTowar::OdlozListyKontrahentow()
{
    // Closed now: the rows and the elements they hold go with the goods item they were of.
    for (auto [lista, odlozona] :
         {std::pair{&FDostawcy, &FDostawcyOdlozeni}, std::pair{&FOdbiorcy, &FOdbiorcyOdlozeni}}) {
        if (!*lista)
            continue;
        (*lista)->Query->Close();
        *odlozona = std::move(*lista);
    }
}

TDmQORListaKontrahentow* TDmQORTowar::PodajListeDostawcow()
{
    return ListaKontrahentow(FDostawcy, FDostawcyOdlozeni, 1);
}

TDmQORListaKontrahentow* TDmQORTowar::PodajListeOdbiorcow()
{
    return ListaKontrahentow(FOdbiorcy, FOdbiorcyOdlozeni, 2);
}

bool TDmQORTowar::DodajNowaJednostke()
{
    auto jednostka = TDmQORWDBase::Utworz<TDmQORJednostka>(nullptr, Wykazy);
    jednostka->Nowy();
    if (PrzedNowaJednostka)
        PrzedNowaJednostka(*this, *jednostka);
    if (!jednostka->Edytuj())
        return false;
    UstawJMId(jednostka->PodajId());
    if (PoNowejJednostce)
        PoNowejJednostce(*this, *jednostka);
    return true;
}

bool TDmQORTowar::DodajNowaKategorie(bool nadajTowarowi)
{
    auto asortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, Wykazy);
    auto kategoria = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, Wykazy);
    kategoria->Nowy();
    if (PrzedNowaKategoria)
        PrzedNowaKategoria(*this, *kategoria);
    if (!kategoria->Edytuj())
        return false;
    const TMCfgParam* przydzial = Wykazy->PodajParametr(70, false);
    if (PodajAsId() >= 0 && przydzial && przydzial->GetAsInteger() != 0) {
        asortyment->Wczytaj(PodajAsId());
        TQORPrzydzialKategoriiDoAsortymentu* kategorie = asortyment->PodajPrzydzialKategorii();
        TMacSetOfIntegers zbior;
        kategorie->PodajKategorie(zbior);
        zbior.Add(kategoria->PodajId());
        kategorie->UstawKategorie(zbior);
        asortyment->Zapisz();
    }
    if (nadajTowarowi)
        UstawKatId(kategoria->PodajId());
    if (PoNowejKategorii)
        PoNowejKategorii(*this, *kategoria);
    return true;
}

namespace DmQORTowar_detail
{

// The contractor ids the rows of a list carry.
TMacSetOfIntegers IdKontrahentow(TDmQORListaKontrahentow& lista)
{
    TMacSetOfIntegers ids;
    TKMQuery& q = *lista.Query;
    if (!q.GetActive())
        return ids;
    const TMField& pole = q.FieldByName(u"KontrId"_s);
    for (q.First(); !q.GetEof(); q.Next())
        if (!pole.GetIsNull())
            ids.Add(pole.GetAsInteger());
    return ids;
}

} // namespace DmQORTowar_detail

void TDmQORTowar::ZapiszDostawcow(int id, bool nowy)
{
    if (!FDostawcy)
        return;
    static const QString odczyt = u"select KontrId from Dostawca where TowId = :TowId"_s;
    // The name as the connection keeps it.
    static const QStringList TabelaDostawcow{u"dostawca"_s};
    TQORBazaDanych& baza = *PodajBazeDanych();
    TMacSetOfIntegers zapisani;
    // The stored links in the order the engine gives them, and the column as it names and types it.
    QList<int> kolejnosc;
    std::optional<std::pair<QString, TMFieldType>> kolumna;
    TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
    const auto& znani = FDostawcyZapisani;
    const bool zapisaniZnani =
        !nowy && znani && znani->TowId == id &&
        polaczenie.BezZapisowOd({znani->Znak.Transakcja, znani->Znak.Zapis}, TabelaDostawcow, -1);
    if (zapisaniZnani) {
        kolejnosc = znani->Kontrahenci;
        kolumna = znani->Kolumna;
        for (const int kontrId : std::as_const(kolejnosc))
            zapisani.Add(kontrId);
    } else if (!nowy) {
        // The ids as the cursor gives them, no data set built for a row or two: an import saves every goods
        // item of a file that names suppliers again once their rows are in its list. The id bound as the
        // answer kept below names it, so that a save that follows finds that answer.
        const auto kursor =
            baza.GetPolaczenie().Otworz(odczyt, TMSqlParametryWgKolejnosci{{u"TowId"_s, qlonglong(id)}});
        kolumna.emplace(kursor->GetNazwaKolumny(0), kursor->GetTypKolumny(0));
        for (QVariantList wiersz; kursor->Nastepny(wiersz);) {
            const int kontrId = TMField::NaInt(wiersz.value(0));
            zapisani.Add(kontrId);
            kolejnosc.append(kontrId);
        }
    }
    // The save wrote the goods row, stamping it, before its links: a link written here stamps it no more.
    // The links read above are all there are where no other session can add or drop one before the commit:
    // of a goods item whose id this transaction took (no other session knows it), or in a transaction that
    // holds the whole database.
    const bool idWTransakcji = !nowy && polaczenie.CzyIdWzieteWTransakcji(u"TowId"_s, id);
    const bool linkiZnane =
        zapisaniZnani ||
        (!nowy && (idWTransakcji || (polaczenie.CzyTransakcjaWidziTylkoSwoje() && baza.GetCzyWTransakcji())));
    const TMacSetOfIntegers lista = DmQORTowar_detail::IdKontrahentow(*FDostawcy);
    QList<int> dodani;
    for (int i = 0; i < lista.GetCount(); ++i) {
        const int kontrId = lista.GetValues(i);
        // A contractor who supplies the goods is active again.
        baza.ExecSQLWKolejce(u"update Kontrahent set Aktywny = 1, Zmiana = getdate()\r\nwhere KontrId = :KontrId and Aktywny = 0"_s,
                     {{u"KontrId"_s, kontrId}});
        if (!zapisani.Remove(kontrId)) {
            DodajDostawceZapisywanegoTowaru(Wykazy, kontrId, id, linkiZnane);
            dodani.append(kontrId);
        }
    }
    for (int i = 0; i < zapisani.GetCount(); ++i)
        UsunDostawceZapisywanegoTowaru(Wykazy, zapisani.GetValues(i), id, linkiZnane);
    // The stored links as the engine gives them now: those kept in the order read, then those added.
    QList<int> poZapisie;
    for (const int kontrId : std::as_const(kolejnosc))
        if (!zapisani.Contains(kontrId))
            poZapisie.append(kontrId);
    poZapisie.append(dodani);
    FDostawcyZapisani.reset();
    // An inserted goods item's links are those written here; an update's, those it knew of before.
    if (nowy || linkiZnane) {
        // Writes before the watch began count as touching any row: it begins before the mark is taken.
        polaczenie.ObserwujZapisy(TabelaDostawcow.front());
        if (const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow(); znak.Transakcja != 0)
            FDostawcyZapisani = TDostawcyZapisani{id, poZapisie, kolumna, {znak.Transakcja, znak.Zapis}};
    }
    // A goods item this transaction inserted has the links written here and no others: no other session
    // knows its id. A save that follows (an import's record saves a new item again) finds them without
    // the engine.
    if (!kolumna || kolumna->second != ftInteger || !idWTransakcji)
        return;
    QList<QVariantList> wiersze;
    wiersze.reserve(poZapisie.size());
    for (const int kontrId : std::as_const(poZapisie))
        wiersze.append(QVariantList{qlonglong(kontrId)});
    polaczenie.ZachowajZapisany(odczyt, TMSqlParametryWgKolejnosci{{u"TowId"_s, qlonglong(id)}}, {kolumna->first},
                                {kolumna->second}, std::move(wiersze));
}

namespace DmQORTowar_detail
{

// The tables whose rows the update compares with or writes again besides the steps the supplier links' save
// runs itself (watched by ObserwujTabele); the names as the connection keeps them.
const QStringList NazwyTabelWierszaTowaru{u"towar"_s, u"notatki"_s, u"powiazanie"_s, u"katparam"_s};

} // namespace DmQORTowar_detail

bool TDmQORTowar::JakPoOstatnimZapisie()
{
    const auto oczekujace = [](const TKMQuery* q) { return q->GetActive() && q->GetUpdatesPending(); };
    // Extra codes kept as a list of their own compare with the stored ones, which the till may hold; at a
    // head office every update stamps the shops' rows, which an insert does not.
    const bool kodyJakZapisane = !QDodKody->GetActive() || QDodKody->GetCachedUpdates();
    if (CzyNowy() || Query->GetUpdatesPending() || oczekujace(QStany.get()) || oczekujace(QDodKody.get()) ||
        !kodyJakZapisane || CzyCentralaSieci())
        return false;
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // Writes before a watch began count as touching any row: the first save after it goes the whole way.
    ObserwujTabele(polaczenie);
    return polaczenie.BezZapisowOd({FZnakPoZapisie.Transakcja, FZnakPoZapisie.Zapis},
                                   DmQORTowar_detail::NazwyTabelWierszaTowaru, -1);
}

int TDmQORTowar::ZapiszPowiazaniaDostawcow()
{
    // The update leaves out what its last save stored where that save still stands (Aktualizuj).
    return ZapiszZFlaga(FTylkoPowiazania);
}

void TDmQORTowar::ZapiszOdbiorcow(int id, bool nowy)
{
    if (!FOdbiorcy)
        return;
    TMacSetOfIntegers zapisani, zachowani;
    if (!nowy) {
        const auto parametr = [this](int numer) {
            const TMCfgParam* p = Wykazy->PodajParametr(numer, false);
            return p && p->GetAsInteger() != 0;
        };
        const bool rabatTowaru = parametr(227), stalaCena = parametr(228);
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select KontrId, RabatTow, StalaCena from Odbiorca where TowId = :TowId"_s);
        q.ParamByName(u"TowId"_s).SetAsInteger(id);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            const int kontrId = q.FieldByName(u"KontrId"_s).GetAsInteger();
            zapisani.Add(kontrId);
            // A fixed price or a goods discount the sale honours keeps the link.
            const bool maCene = q.FieldByName(u"StalaCena"_s).GetAsCurrency() != Currency();
            const bool maRabat = q.FieldByName(u"RabatTow"_s).GetAsCurrency() != Currency();
            if ((stalaCena && maCene) || (rabatTowaru && maRabat))
                zachowani.Add(kontrId);
        }
    }
    TMacSetOfIntegers towar;
    towar.Add(id);
    const TMacSetOfIntegers lista = DmQORTowar_detail::IdKontrahentow(*FOdbiorcy);
    for (int i = 0; i < lista.GetCount(); ++i)
        if (!zapisani.Remove(lista.GetValues(i)))
            DodajTowarOdbiorcy(Wykazy, lista.GetValues(i), towar);
    for (int i = 0; i < zapisani.GetCount(); ++i)
        if (!zachowani.Contains(zapisani.GetValues(i)))
            UsunTowarOdbiorcy(Wykazy, zapisani.GetValues(i), towar);
}
