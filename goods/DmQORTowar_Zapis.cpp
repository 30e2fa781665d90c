// Inserting a new goods item, and the dependent rows the insert and the update share.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QStringList>
#include <functional>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORTowar_Zapis_detail
{

using T = TDmQORTowar;

// Columns of the goods row the insert writes, in the order of its statement; KodZgrzewki is written empty.
const T::TKolumna KolumnyWstawiania[] = {
    T::kAsId, T::kArtId, T::kJMId, T::kKatId, T::kProducent, T::kNazwa, T::kSkrot, T::kKod,
    T::kSubsysKoduGlownego, T::kKodGlownyCentralny, T::kTypTowaru, T::kIndeks1, T::kIndeks2, T::kOpis1,
    T::kOpis2, T::kOpis3, T::kOpis4, T::kTermWazn, T::kMarza, T::kHurtRabat, T::kNocNarzut, T::kOpcjaMarzy,
    T::kOpcjaRabatu, T::kOpcjaNarzutu, T::kCenaEw, T::kCenaDet, T::kCenaHurt, T::kCenaNoc, T::kCenaDod,
    T::kCenaOtwarta, T::kPoziomCen, T::kPrefPLU, T::kStawka, T::kIleWZgrzewce, T::kIleWCalosci,
    T::kKodZgrzewki, T::kAktywny, T::kWaga, T::kSzerokosc, T::kWysokosc, T::kGlebokosc, T::kCKU, T::kKodCN,
    T::kBlokDostawcow, T::kBlokCenyZak, T::kBlokCenSp, T::kBlokZmian, T::kRezerwa1, T::kRezerwa2,
    T::kSledzPartii, T::kObslugaPartii, T::kNrDrukarki, T::kAkcyzowy, T::kPrzeznaczenie, T::kUkrycNaKasie,
    T::kStatusZam, T::kNowoscOd, T::kNowoscPrzez, T::kWysylacNaSklepInternetowy, T::kMinCenaSp, T::kGrupaGTU,
    T::kKrajIdPochodzenia, T::kZywnosc,
};

QString TekstWstawienia()
{
    QStringList kolumny, wartosci;
    for (const T::TKolumna k : KolumnyWstawiania) {
        const QString nazwa = T::NazwaKolumny(k);
        kolumny << nazwa;
        wartosci << (k == T::kKodZgrzewki ? u"''"_s : u":"_s + nazwa);
    }
    kolumny << u"Zmiana"_s << u"ZmianaIstotna"_s;
    wartosci << u"getdate()"_s << u"getdate()"_s;
    return u"insert into Towar ("_s + kolumny.join(u", "_s) + u")\r\nvalues ("_s + wartosci.join(u",\r\n "_s) +
           u")"_s;
}

const QString WstawienieKoduDod =
    u"insert into KodDod (TowId, Kolejnosc, Skrot, Kod, SubsysKoduDod, PoziomCen, PrefPLU, IleWKodzie, "
    "KodCentralny)\r\n"
    "values (:TowId, :Kolejnosc, :Skrot, :Kod, :SubsysKoduDod, :PoziomCen, :PrefPLU, :IleWKodzie, :KodCentralny)"_s;

const QString WstawNotatke =
    u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)\r\nvalues (:TowId, :Kolejnosc, :Tekst, 0)"_s;

// The names as the connection keeps them: asked of its watch without a lowered copy.
const QStringList TabelaWartosci{u"towwartosc"_s};
const QStringList TabelaIntParam{u"towintparam"_s};

QVariant Wartosc(const TKMQuery& q, const QString& pole)
{
    return q.FieldByName(pole).GetValue();
}

// The rows of a query of one goods item with one row to a key: only the keys the record took away or holds a
// row of are written, so a key another program set since the read, which the record never held, keeps its
// row. The record's row of a key replaces whatever is stored under it. A row as read, while the rows of the
// save before are stored as it left them, has nothing to write. `usun` names the key :Klucz; `wstaw` queues
// the current row's insert.
void ZapiszWedlugKlucza(const TQORBazaDanych& baza, TKMQuery& q, int id, bool nowy, bool jakZapisane,
                        const QString& usun, const QString& kolumnaKlucza, const std::function<void()>& wstaw)
{
    const TMField& klucz = q.FieldByName(kolumnaKlucza);
    const auto usunKlucz = [&](const QVariant& k) {
        baza.ExecSQLWKolejce(usun, {{u"TowId"_s, id}, {u"Klucz"_s, k}});
    };
    if (!nowy)
        for (const QVariantList& usuniety : q.GetDeletedRows())
            usunKlucz(usuniety.value(klucz.GetIndex()));
    TMPrzegladanieDanych przegladanie(q);
    for (q.First(); !q.GetEof(); q.Next()) {
        if (jakZapisane && !q.GetIsRecordInserted() && !q.GetIsRecordModified())
            continue;
        if (!nowy) {
            usunKlucz(klucz.GetAsInteger());
            if (q.GetIsRecordModified() && klucz.GetPreviousInteger() != klucz.GetAsInteger())
                usunKlucz(klucz.GetPreviousInteger());
        }
        wstaw();
    }
}

} // namespace DmQORTowar_Zapis_detail

using namespace DmQORTowar_Zapis_detail;

QString TDmQORTowar::TekstLiczby(Currency v)
{
    return TxfTools::ToString(v, 0, 4);
}

void TDmQORTowar::Rejestruj(int akcja, const QString& tekst, int id) const
{
    PodajBazeDanych()->RejestrujZmiane(akcja, tekst, TabelaZmian, id, -1, QString());
}

void TDmQORTowar::WartosciKolumn(const TKolumna* kolumny, int ile, TMSqlWskazaniaWgKolejnosci& wartosci) const
{
    wartosci.Rezerwuj(ile);
    // Each field bears its column's name: an insert names some sixty, without a look-up of each.
    for (int i = 0; i < ile; ++i)
        if (kolumny[i] != kKodZgrzewki) {
            const TMField& pole = Pole(kolumny[i]);
            wartosci.Dodaj(pole.GetName(), pole.Komorka());
        }
}

void TDmQORTowar::UstawWBuforze(int id) const
{
    TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow();
    if (!bufor)
        return;
    // The row holds what the save bound, so the buffer need not read it back.
    std::optional<TQORBuforTowarow::TTowar> towar;
    if (PodajAktywny()) {
        TQORBuforTowarow::TTowar& t = towar.emplace();
        t.TowId = id;
        t.Kod = Pole(kKod).GetAsString();
        t.Nazwa = Pole(kNazwa).GetAsString();
        t.CKU = Pole(kCKU).GetAsString();
        t.KatId = Pole(kKatId).GetIsNull() ? -1 : Pole(kKatId).GetAsInteger();
        t.Producent = Pole(kProducent).GetIsNull() ? -1 : Pole(kProducent).GetAsInteger();
        const TKolumna ceny[] = {kCenaEw, kCenaDet, kCenaHurt, kCenaNoc, kCenaDod};
        for (std::size_t i = 0; i < t.Ceny.size(); ++i)
            t.Ceny[i] = Pole(ceny[i]).GetAsExtended();
        t.Stawka = PodajStawke();
    }
    bufor->UstawTowar(id, std::move(towar));
}

int TDmQORTowar::Dodaj()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    SprawdzPrzedZapisem();
    DopasujKodNaZamowieniach();
    if (!PodajSubsysKoduGlownego().isEmpty())
        SprawdzSubsysKoduGlownego();
    ZacznijZapisNotatek(true);

    static const QString wstawienie = TekstWstawienia();
    int id = -1;
    {
        // The new id is the connection's last insert: nothing of another thread may come between.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        try {
            TMSqlWskazaniaWgKolejnosci wartosci;
            WartosciKolumn(KolumnyWstawiania, int(std::size(KolumnyWstawiania)), wartosci);
            // The insert may wait in the queue: any later statement sends it first, and its failure, raised there,
            // still fails the whole save.
            id = int(baza.GetPolaczenie().WstawWKolejce(wstawienie, wartosci));
        } catch (const std::exception& e) {
            throw EQORWDError(2007, &e);
        }
    }

    OznaczProducenta();
    ZapiszAtrybutyNotatek(id, true);
    if (Konfiguracja.AutomatycznePLU && PodajPrefPLU() < 1 && id <= 999999) {
        // A failed save gives the id back: the PLU number taken from it goes with it (PoNieudanymZapisie).
        FPrefPLUPrzedZapisem = Pole(kPrefPLU).GetValue();
        UstawPrefPLU(id);
        baza.ExecSQLWKolejce(u"update Towar set PrefPLU = :PrefPLU\r\nwhere TowId = :TowId"_s,
                             {{u"PrefPLU"_s, PodajPrefPLU()}, {u"TowId"_s, id}});
    }
    ZapiszOpakowanie(id, true);
    ZapiszNotatkiKolumn(id, true);
    DodajKodyDod(id);
    ZapiszSubsysTowaru(id, true);
    ZapiszNormyStrat(id, true);
    ZapiszStany(id, true);
    ZapiszDodatki(id, true);
    ZapiszWartosci(id, true);
    ZapiszDostawcow(id, true);
    ZapiszOdbiorcow(id, true);
    ZapiszIntParam(id, true);

    Rejestruj(201, PodajSkrot(), id);
    if (Pole(kPoziomCen).GetAsInteger() != 0)
        Rejestruj(219, QString(), id);
    if (!PodajAktywny())
        Rejestruj(202, QString(), id);
    // The id goes to the record once the save stands (PoZapisie).
    return id;
}

void TDmQORTowar::PoZapisie(int id)
{
    FPrefPLUPrzedZapisem.reset();
    FZapisanyOdWczytania = true;
    UstawWBuforze(id);
    // What the save wrote is the stored row now: a save that follows (the import's supplier links, a
    // window's next save) compares with it and registers only what changed since, not every field as changed
    // from nothing.
    Pole(kTowId).SetAsInteger(id);
    Query->ApplyUpdates();
    for (TKMQuery* q : {QStany.get(), QDodKody.get()})
        if (q->GetActive())
            q->ApplyUpdates();
    if (FSubsys && FSubsysWczytane)
        KopiujListeSubsys(FSubsysWczytane.get(), FSubsys.get());
    if (FNormyStrat && FNormyStratWczytane)
        KopiujStraty(*FNormyStratWczytane, *FNormyStrat);
    ZachowajZapisaneNotatki();
    // What the save's checks passed holds for the next save in the same transaction. Between the checks and
    // here the save wrote only this goods item's own rows, which the checks leave out.
    if (FSprawdzoneWZapisie) {
        const TSprawdzoneWartosci zapisane = SprawdzaneWartosci();
        if (TeSameSprawdzane(*FSprawdzoneWZapisie, zapisane))
            ZachowajSprawdzenie(zapisane);
        FSprawdzoneWZapisie.reset();
    }
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // The parameter values and the pack link as the record shows them are the stored rows now: an update
    // that changes neither, with no write to their tables since, has nothing of them to write again. Any
    // write to those tables from here on, by whoever, lets the mark go, and so does a rollback.
    if (QWartosci->GetActive())
        QWartosci->ApplyUpdates();
    FZnakZaleznych = {};
    if (polaczenie.PodajZnakZapisow().Transakcja != 0) {
        ObserwujTabele(polaczenie);
        const TMSqlPolaczenie::TZnakZapisow zalezne = polaczenie.PodajZnakZapisow();
        FZnakZaleznych = {zalezne.Transakcja, zalezne.Zapis};
    }
    const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow();
    FZnakPoZapisie = {znak.Transakcja, znak.Zapis};
}

bool TDmQORTowar::ZalezneJakZapisane(const QStringList& tabela)
{
    return BezZapisowOd(FZnakZaleznych, tabela);
}

bool TDmQORTowar::BezZapisowOd(const TZnakPoZapisie& znak, const QStringList& tabela)
{
    return znak.Transakcja != 0 &&
           PodajBazeDanych()->GetPolaczenie().BezZapisowOd({znak.Transakcja, znak.Zapis}, tabela, -1);
}

void TDmQORTowar::PoNieudanymZapisie()
{
    FZnakPoZapisie = {};
    FNotatkiWZapisie = false;
    FNotatkiPoZapisie.reset();
    FSprawdzoneWZapisie.reset();
    PrzywrocPrzedZapisem(FPrefPLUPrzedZapisem);
    FPrefPLUPrzedZapisem.reset();
}

int TDmQORTowar::ZapiszPonownie()
{
    return ZapiszZFlaga(FPonownie);
}

int TDmQORTowar::ZapiszZFlaga(bool& flaga)
{
    flaga = true;
    try {
        const int id = Zapisz();
        flaga = false;
        return id;
    } catch (...) {
        flaga = false;
        throw;
    }
}

void TDmQORTowar::PrzywrocPrzedZapisem(const std::optional<QVariant>& prefPLU)
{
    if (prefPLU)
        Pole(kPrefPLU).SetValue(*prefPLU);
    ZapomnijWierszeNotatek();
}

TDmQORElement::TPrzywrocenie TDmQORTowar::ZapamietajStanZapisany()
{
    TPrzywrocenie wiersz = TDmQORElement::ZapamietajStanZapisany();
    std::optional<TKMQuery::TStanOdczytu> stany, kody;
    if (QStany->GetActive())
        stany = QStany->PodajStanOdczytu();
    if (QDodKody->GetActive())
        kody = QDodKody->PodajStanOdczytu();
    std::optional<TKMQuery::TStanOdczytu> wartosci, intParam;
    if (QWartosci->GetActive())
        wartosci = QWartosci->PodajStanOdczytu();
    if (QIntParam->GetActive())
        intParam = QIntParam->PodajStanOdczytu();
    std::shared_ptr<TListaSubsys> subsys;
    if (FSubsys && FSubsysWczytane) {
        subsys = std::make_shared<TListaSubsys>();
        KopiujListeSubsys(subsys.get(), FSubsysWczytane.get());
    }
    std::shared_ptr<TListaStrat> normy;
    if (FNormyStrat && FNormyStratWczytane) {
        normy = std::make_shared<TListaStrat>();
        KopiujStraty(*normy, *FNormyStratWczytane);
    }
    return [this, wiersz = std::move(wiersz), stany = std::move(stany), kody = std::move(kody),
            wartosci = std::move(wartosci), intParam = std::move(intParam), akcyzy = FAkcyzyZapisane,
            akcyzyWczytane = FAkcyzy != nullptr,
            subsys = std::move(subsys), normy = std::move(normy), prefPLU = FPrefPLUPrzedZapisem] {
        wiersz();
        if (stany)
            QStany->PrzywrocStanOdczytu(*stany);
        if (kody)
            QDodKody->PrzywrocStanOdczytu(*kody);
        if (wartosci)
            QWartosci->PrzywrocStanOdczytu(*wartosci);
        if (intParam)
            QIntParam->PrzywrocStanOdczytu(*intParam);
        // Items the save itself read are read again: what it noted of them as stored may not be.
        if (akcyzyWczytane)
            FAkcyzyZapisane = akcyzy;
        else
            ZwolnijAkcyzy();
        if (subsys && FSubsysWczytane)
            KopiujListeSubsys(FSubsysWczytane.get(), subsys.get());
        if (normy && FNormyStratWczytane)
            KopiujStraty(*FNormyStratWczytane, *normy);
        PrzywrocPrzedZapisem(prefPLU);
    };
}

void TDmQORTowar::OznaczProducenta()
{
    const int kontrId = PodajProducenta();
    if (kontrId < 0)
        return;
    TQORBazaDanych& baza = *PodajBazeDanych();
    // One cell read straight off the cursor, without a query's parameters and fields made for it: every save
    // of a goods item with a producer asks.
    const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(
        u"select Producent from Kontrahent where KontrId = :KontrId"_s, {{u"KontrId"_s, qlonglong(kontrId)}});
    if (wiersz.isEmpty() || TMField::NaInt(wiersz.value(0)) != 0)
        return;
    baza.ExecSQLWKolejce(u"update Kontrahent set Producent = 1, Zmiana = getdate() where KontrId = :KontrId"_s,
                 {{u"KontrId"_s, kontrId}});
    // Contractors' changes go to their own table of the change log.
    baza.RejestrujZmiane(305, u"+P"_s, 4, kontrId, -1, QString());
}

void TDmQORTowar::ZapiszOpakowanie(int id, bool bezWiersza)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (!bezWiersza)
        baza.ExecSQLWKolejce(u"delete from Powiazanie where TowId = :TowId"_s, {{u"TowId"_s, id}});
    if (PodajOpakId() < 0)
        return;
    baza.ExecSQLWKolejce(
        u"insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem)\r\nvalues (:TowId, :OpakId, :IleWOpak, :Tandem)"_s,
        {{u"TowId"_s, id},
         {u"OpakId"_s, PodajOpakId()},
         {u"IleWOpak"_s, QVariant::fromValue(PodajIleWOpak().Round(4))},
         {u"Tandem"_s, PodajTandem() ? 1 : 0}});
}

void TDmQORTowar::ZapiszNotatkiKolumn(int id, bool nowy)
{
    const std::pair<TKolumna, int> notatki[] = {{kNrDrukarek, 29}, {kLokalizacja, 142}, {kNazwaBotaniczna, 144}};
    for (const auto& [kolumna, kolejnosc] : notatki) {
        const TMField& pole = Pole(kolumna);
        const QString tekst = pole.GetAsString().left(255);
        if (nowy ? tekst.isEmpty() : pole.GetAsString() == pole.GetPreviousString())
            continue;
        ZapiszWierszNotatek(id, kolejnosc, !nowy, tekst);
    }
}

void TDmQORTowar::ZapiszWierszNotatek(int id, int kolejnosc, bool usun, const std::optional<QVariant>& tekst)
{
    // Only a text is compared: the database would write a number in its own form.
    if (usun && (!tekst || tekst->metaType() == QMetaType::fromType<QString>())) {
        std::vector<std::pair<int, QString>> wiersz;
        if (tekst)
            wiersz.emplace_back(kolejnosc, tekst->toString());
        if (WierszeBezZmian([kolejnosc](int k) { return k == kolejnosc; }, wiersz))
            return;
    }
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (usun)
        baza.ExecSQLWKolejce(u"delete from Notatki where TowId = :TowId and Kolejnosc = :Kolejnosc"_s,
                             {{u"TowId"_s, id}, {u"Kolejnosc"_s, kolejnosc}});
    if (tekst)
        baza.ExecSQLWKolejce(WstawNotatke, {{u"TowId"_s, id}, {u"Kolejnosc"_s, kolejnosc}, {u"Tekst"_s, *tekst}});
    if (!FNotatkiWZapisie || !FNotatkiPoZapisie)
        return;
    std::vector<TWierszNotatki>& wiersze = *FNotatkiPoZapisie;
    if (usun)
        std::erase_if(wiersze, [kolejnosc](const TWierszNotatki& w) { return w.Kolejnosc == kolejnosc; });
    if (!tekst)
        return;
    if (!tekst->isNull() && tekst->metaType() != QMetaType::fromType<QString>()) {
        // A number goes in as the database writes it.
        FNotatkiPoZapisie.reset();
        return;
    }
    const auto miejsce = std::upper_bound(wiersze.begin(), wiersze.end(), kolejnosc,
                                          [](int k, const TWierszNotatki& w) { return k < w.Kolejnosc; });
    wiersze.insert(miejsce, {kolejnosc, tekst->isNull() ? std::nullopt : std::optional<QString>(tekst->toString()), 0});
}

void TDmQORTowar::WstawKodDod(int id, int kolejnosc)
{
    // The code's cells are bound where the list keeps them, by the names the statement gives them in
    // its order, none copied for the call.
    static const QString nazwy[] = {u"TowId"_s,   u"Kolejnosc"_s,     u"Skrot"_s,
                                    u"Kod"_s,     u"SubsysKoduDod"_s, u"PoziomCen"_s,
                                    u"PrefPLU"_s, u"IleWKodzie"_s,    u"KodCentralny"_s};
    const TPolaKoduDod& p = FPolaKoduDod;
    const QVariant towId(id), numer(kolejnosc);
    const QVariant* wartosci[] = {&towId,
                                  &numer,
                                  &p.Skrot->Komorka(),
                                  &p.Kod->Komorka(),
                                  &p.SubsysKoduDod->Komorka(),
                                  &p.PoziomCen->Komorka(),
                                  &p.PrefPLU->Komorka(),
                                  &p.IleWKodzie->Komorka(),
                                  &p.KodCentralny->Komorka()};
    TMSqlWskazaniaWgKolejnosci wskazania;
    wskazania.Rezerwuj(qsizetype(std::size(nazwy)));
    for (size_t i = 0; i < std::size(nazwy); ++i)
        wskazania.Dodaj(nazwy[i], *wartosci[i]);
    PodajBazeDanych()->GetPolaczenie().WykonajWKolejce(WstawienieKoduDod, wskazania);
    Rejestruj(215, p.Kod->GetAsString(), id);
}

void TDmQORTowar::DodajKodyDod(int id)
{
    const int typ = PodajTypTowaru();
    if ((typ != 0 && typ != 3) || !QDodKody->GetActive())
        return;
    SprawdzSubsysKodowDod();
    TMPrzegladanieDanych przegladanie(*QDodKody);
    TMField& kolejnosc = QDodKody->FieldByName(u"Kolejnosc"_s);
    int numer = 0;
    for (QDodKody->First(); !QDodKody->GetEof(); QDodKody->Next()) {
        WstawKodDod(id, ++numer);
        // The list stands for the stored rows after the save: a later update names each by its number.
        kolejnosc.SetAsInteger(numer);
    }
}

void TDmQORTowar::ZapiszStany(int id, bool nowy)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    DodajStanyTowaru(baza, id, PodajCeneEw(), Currency(), Currency(), nowy);
    if (!QStany->GetActive() || (!nowy && !QStany->GetUpdatesPending()))
        return;
    TMPrzegladanieDanych przegladanie(*QStany);
    TMField& cena = QStany->FieldByName(u"CenaMag"_s);
    TMField& stanMin = QStany->FieldByName(u"StanMin"_s);
    TMField& stanMax = QStany->FieldByName(u"StanMax"_s);
    for (QStany->First(); !QStany->GetEof(); QStany->Next()) {
        const int magId = QStany->FieldByName(u"MagId"_s).GetAsInteger();
        bool zmianaCeny = true, zmianaLimitow = true;
        if (nowy) {
            if (cena.GetIsNull())
                UstawCeneWPolu(cena, PodajCeneEw());
            if (stanMin.GetIsNull())
                UstawIloscWPolu(stanMin, Currency());
            if (stanMax.GetIsNull())
                UstawIloscWPolu(stanMax, Currency());
        } else {
            const Currency stara = cena.GetPreviousCurrency().Round(4), nowa = cena.GetAsCurrency().Round(4);
            zmianaCeny = stara != nowa;
            zmianaLimitow = stanMin.GetPreviousCurrency().Round(3) != stanMin.GetAsCurrency().Round(3) ||
                            stanMax.GetPreviousCurrency().Round(3) != stanMax.GetAsCurrency().Round(3);
            if (zmianaCeny)
                Rejestruj(212,
                          u"MagId = "_s + QString::number(magId) + u", z "_s + TekstLiczby(stara) + u" na "_s +
                              TekstLiczby(nowa) + u" netto"_s,
                          id);
        }
        if (!zmianaCeny && !zmianaLimitow)
            continue;
        QVariantMap p{{u"MagId"_s, magId}, {u"TowId"_s, id}};
        QStringList przypisania;
        if (zmianaCeny) {
            przypisania << u" CenaMag = :CenaMag"_s;
            p.insert(u"CenaMag"_s, cena.GetValue());
        }
        if (zmianaLimitow) {
            przypisania << u" StanMin = :StanMin"_s << u" StanMax = :StanMax"_s;
            p.insert(u"StanMin"_s, stanMin.GetValue());
            p.insert(u"StanMax"_s, stanMax.GetValue());
        }
        baza.ExecSQLWKolejce(u"update Istw set\r\n"_s + przypisania.join(u",\r\n"_s) +
                                 u"\r\nwhere MagId = :MagId\r\nand   TowId = :TowId"_s,
                             p);
    }
}

void TDmQORTowar::ZapiszDodatki(int id, bool nowy)
{
    if (!QDodatki->GetActive())
        return;
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (!nowy)
        baza.ExecSQLWKolejce(u"delete from TowDodatek where TowId = :TowId"_s, {{u"TowId"_s, id}});
    TMPrzegladanieDanych przegladanie(*QDodatki);
    int numer = 0;
    const TKMQuery& q = *QDodatki;
    for (QDodatki->First(); !QDodatki->GetEof(); QDodatki->Next())
        baza.ExecSQLWKolejce(
            u"insert into TowDodatek (TowId, Kolejnosc, DodTowId, Ilosc, Cena, Domyslny, Obowiazkowy, Param1)\r\n"
            "values (:TowId, :Kolejnosc, :DodTowId, :Ilosc, :Cena, :Domyslny, :Obowiazkowy, :Param1)"_s,
            {{u"TowId"_s, id},
             {u"Kolejnosc"_s, ++numer},
             {u"DodTowId"_s, Wartosc(q, u"DodTowId"_s)},
             {u"Ilosc"_s, Wartosc(q, u"Ilosc"_s)},
             {u"Cena"_s, Wartosc(q, u"Cena"_s)},
             {u"Domyslny"_s, Wartosc(q, u"Domyslny"_s)},
             {u"Obowiazkowy"_s, Wartosc(q, u"Obowiazkowy"_s)},
             {u"Param1"_s, Wartosc(q, u"Param1"_s)}});
}

void TDmQORTowar::ZapiszWartosci(int id, bool nowy)
{
    if (!QWartosci->GetActive())
        return;
    const bool jakZapisane =
        !nowy && (ZalezneJakZapisane(TabelaWartosci) || BezZapisowOd(FZnakWartosci, TabelaWartosci));
    if (!nowy && !QWartosci->GetUpdatesPending() && jakZapisane)
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    ZapiszWedlugKlucza(baza, *QWartosci, id, nowy, jakZapisane,
                       u"delete from TowWartosc where TowId = :TowId and ParId = :Klucz"_s, u"ParId"_s, [&] {
                           baza.ExecSQLWKolejce(
                               u"insert into TowWartosc (TowId, ParId, Wartosc)\r\nvalues (:TowId, :ParId, :Wartosc)"_s,
                               {{u"TowId"_s, id},
                                {u"ParId"_s, Wartosc(*QWartosci, u"ParId"_s)},
                                {u"Wartosc"_s, Wartosc(*QWartosci, u"Wartosc"_s)}});
                       });
}

void TDmQORTowar::ZapiszIntParam(int id, bool nowy)
{
    if (!QIntParam->GetActive())
        return;
    const bool jakZapisane = !nowy && ZalezneJakZapisane(TabelaIntParam);
    if (!nowy && !QIntParam->GetUpdatesPending() && jakZapisane)
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    // The record reads the meanings up to 9 alone: rows under other codes belong to others and stay.
    ZapiszWedlugKlucza(baza, *QIntParam, id, nowy, jakZapisane,
                       u"delete from TowIntParam where TowId = :TowId and Znaczenie = :Klucz"_s, u"Znaczenie"_s, [&] {
                           if (QIntParam->FieldByName(u"Param"_s).GetAsInteger() == 0)
                               return;
                           baza.ExecSQLWKolejce(
                               u"insert into TowIntParam (TowId, Znaczenie, Param)\r\nvalues (:TowId, :Znaczenie, :Param)"_s,
                               {{u"TowId"_s, id},
                                {u"Znaczenie"_s, Wartosc(*QIntParam, u"Znaczenie"_s)},
                                {u"Param"_s, Wartosc(*QIntParam, u"Param"_s)}});
                       });
}
