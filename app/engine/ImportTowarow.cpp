#include "app/engine/ImportTowarow.h"

#include "app/engine/BuforSlownikow.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/PolaLinii.h"
#include "app/engine/QorAktual.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringMatcher>

using namespace Qt::StringLiterals;

namespace ImportTowarow_detail
{

// The first captions of the header line that the goods export writes.
const QString Naglowek = u"Kod towaru\tNazwa towaru\tSkrót (nazwa na kasach)\tTyp towaru"_s;

// Whether a line holds the header anywhere. The search's tables are made once: a search by the text alone
// makes them again for every line.
bool ZawieraNaglowek(const QString& linia)
{
    static const QStringMatcher naglowek(Naglowek);
    return naglowek.indexIn(linia) >= 0;
}
// Answers of the abort/retry/ignore question.
constexpr int PytanieOPola = 0x22;
constexpr int Przerwij = 3;
constexpr int Zignoruj = 5;

// Holds the database connection's reads ahead together for a run (TMSqlPolaczenie::ZacznijOdczytyRazem):
// whatever is still kept when the run ends is for no record. A connection gone meanwhile took them with it.
class TOdczytyRazem
{
public:
    explicit TOdczytyRazem(TQORBazaDanych& baza) : FBaza(&baza), FPolaczenie(&baza.GetPolaczenie())
    {
        FPolaczenie->ZacznijOdczytyRazem();
    }
    ~TOdczytyRazem()
    {
        if (TMSqlPolaczenie* p = Polaczenie())
            p->PorzucOdczytyRazem();
    }
    TOdczytyRazem(const TOdczytyRazem&) = delete;
    TOdczytyRazem& operator=(const TOdczytyRazem&) = delete;

private:
    TMSqlPolaczenie* Polaczenie() const
    {
        return FBaza->GetPolaczenieAktywne() && &FBaza->GetPolaczenie() == FPolaczenie ? FPolaczenie
                                                                                       : nullptr;
    }
    TQORBazaDanych* FBaza;
    TMSqlPolaczenie* FPolaczenie;
};

} // namespace ImportTowarow_detail

using namespace ImportTowarow_detail;

TImportTowarow::TImportTowarow(TQorAktual& praca)
    : P(praca), O(praca.Opcje()), S(praca.Slowniki()), FPartia(praca.Baza(), TPartiaZapisow::BlokadaTowarow)
{
}

TImportTowarow::~TImportTowarow() = default;

void TImportTowarow::Wykonaj()
{
    try {
        if (!Przygotuj()) {
            Zakoncz(false);
            return;
        }
        int numerNazwyAuto = 1;
        int licznikSkrotow = 1;
        bool stanyZapisane = false;
        // The reads ahead go to the server together and with the statement after them, as many at a time as
        // do not wait for another's answer.
        TOdczytyRazem odczyty(P.Baza());
        FPartia.PoPartii = [this] { FAnaliza.PoPartii(P.Baza()); };
    FPartia.DecyzjeAktualne = [this] { return CzyDodaneNazwyWolne(); };
        FPartia.PrzedZatwierdzeniem = [this] {
            FKluczeNastepnej.Ustal(FNrRekordu < P.FDoRekordu, P.MiejsceWejscia(FNrRekordu),
                                   [this] { return UstalKluczePartii(); });
        };
        P.PrzebiegImportu(
            FPartia, {FNrRekordu, FBezPytaniaOPola, FOstatniProcent}, [this] { CzytajPartieZawczasu(); },
            [this] {
                PrzedRekordemCzesci();
                return PrzetworzRekord() != TDalej::KoniecPetli;
            },
            [&](bool przywroc) {
                // The run's counters as the batch began: a batch taken again numbers as it did at first.
                if (!przywroc) {
                    numerNazwyAuto = FNumerNazwyAuto;
                    licznikSkrotow = FLicznikSkrotow;
                    stanyZapisane = FStanyZapisane;
                    return;
                }
                FNumerNazwyAuto = numerNazwyAuto;
                FLicznikSkrotow = licznikSkrotow;
                FStanyZapisane = stanyZapisane;
                // The dictionaries as the database holds them again: what the batch added to them is gone.
                WczytajSlowniki();
            });
    } catch (...) {
        // The confirmed stop writes nothing: the worker is interrupted by then.
        if (FPartia.CzyPrzerwanaMiedzyRekordami())
            P.ZatrzymanoPoRekordzie();
        else
            P.ZapiszPominietyTowar(u"Błąd aktualizacji"_s, true);
        Zakoncz(false);
        throw;
    }
    Zakoncz(true);
}

bool TImportTowarow::Przygotuj()
{
    P.FStanyUstawione.clear();
    ZapiszOpcjeKodow();
    // The producer and the suppliers the records name are marked in their roles and stamped as their goods
    // links change: rows a contractor import beside this one writes as well.
    const std::vector<int>& mapa = P.PodajMapePol();
    for (const int pole : {33, 34})
        if (mapa.size() > size_t(pole) && mapa[size_t(pole)] == 1)
            FPartia.BlokujTez(TPartiaZapisow::BlokadaKontrahentow);
    // A goods record made may add the default assortment to a database without one: inside the batch, where
    // another goods import beside this one finds it rather than adding its own.
    FPartia.Zacznij();
    FKategorieWczytane.clear();
    FPoprawioneNaPoczatku = -1;
    FTowar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &P.Wykazy());
    FTowar2 = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &P.Wykazy());
    FCentrala = P.Wykazy().CzyCentrala(false);
    // Known before the first batch's reads ahead (UstalKluczePartii), which send nothing else between them.
    P.Baza().PodajDlugoscKolumny(u"Asort"_s, u"Nazwa"_s);
    P.PrzygotujMagazyny();
    WczytajSlowniki();
    // The goods record checks its code against the run's weighed-code formats, not a list of its own read
    // once: a format the run adds serves the goods item that named it.
    FTowar->ListaKodowWazonych = S.ListaKodowWazonych.get();
    TQorAktual::TLiczniki& l = P.FLiczniki;
    l.PominieteTowary = l.DodaneTowary = l.PoprawioneTowary = l.TowaryBezStawkiZPliku = 0;
    l.DodaneAsortymenty = l.DodaneArtykuly = l.DodaneJednostki = l.DodaneStawkiVat = 0;
    l.DodaneKategorie = l.DodaneParametry = l.DodaneFormatyKodowWazonych = l.DodaneGrupyAkcyzowe = 0;
    FStatusWPliku = mapa.size() > size_t(PoleStatusu) && mapa[PoleStatusu] == 1;
    UstalMagazynyStanow();
    FNrRekordu = P.FOdRekordu - 1;
    return P.PodajRodzajPliku() != TQorAktual::PlikDbf || P.SprawdzPolaPlikuDbf();
}

void TImportTowarow::WczytajSlowniki()
{
    S.WczytajJednostki();
    S.WczytajAsortymenty();
    S.WczytajGrupyAkcyzowe();
    S.WczytajArtykuly();
    S.WczytajKategorie();
    S.WczytajParametry();
    S.WczytajStawkiVat();
    S.WczytajKodyWazone();
}

void TImportTowarow::ZapiszOpcjeKodow()
{
    // The run's options may relax the database's barcode rules for the run,
    // never tighten them; nothing is saved.
    auto ustaw = [this](int numer, int wartosc) {
        if (TMCfgParam* p = P.Wykazy().PodajParametr(numer, false))
            p->SetAsInteger(wartosc);
    };
    auto biezacy = [this](int numer, int domyslna) {
        const TMCfgParam* p = P.Wykazy().PodajParametr(numer, false);
        return p ? p->GetAsInteger() : domyslna;
    };
    ustaw(6, O.Liczba(u"ParMinDlKodu"_s, biezacy(6, 1)));
    ustaw(7, O.Liczba(u"ParMaxDlKodu"_s, biezacy(7, 13)));
    if (O.Opcja(u"ParKodyZaczynajaceSieOdZera"_s, true))
        ustaw(9, 1);
    if (O.Opcja(u"ParKodyZawierajaceLitery"_s, false))
        ustaw(8, 1);
    if (!O.Opcja(u"ParSprawdzCyfreKontrolna"_s, true))
        ustaw(14, 0);
}

void TImportTowarow::Zakoncz(bool zKomunikatem)
{
    FPartia.Zakoncz(zKomunikatem);
    FKodyDod.clear();
    FSkladnikiAkcyzy.clear();
    WyczyscStraty(FStratyRekordu);
    // The short-name module goes with the goods record.
    P.UstawDlugosciSkrotu(0, 0);
    FTowar.reset();
    FTowar2.reset();
    if (zKomunikatem && FStanyZapisane)
        P.PokazKomunikat(u"Wykonano import stanów magazynowych. Należy uruchomić program Qorvana i wywołać "
                         u"operację:\rKontrola->Operacje serwisowe->Automatyczna inicjacja-> według stanów "
                         u"towarowych"_s,
                         u"UWAGA"_s, 0);
}

TImportTowarow::TKluczePartii TImportTowarow::UstalKluczePartii()
{
    TKluczePartii k;
    FKodyPartii.clear();
    std::vector<TKodDod> dodatkowe;
    const bool nazwy = O.Liczba(u"ParTowarZTaSamaNazwa"_s, 1) != 2 && P.PodajMapePol()[1] == 1;
    // A record looks an assortment up by its name cut to the column: a longer one is not read ahead whole.
    const int dlugoscAsortymentu = P.Baza().PodajDlugoscKolumny(u"Asort"_s, u"Nazwa"_s);
    for (const QString& linia : P.PodejrzyjRekordy(TPartiaZapisow::RekordyWPartii, FNrRekordu)) {
        // Seven fields of a line of near eighty: the others are not cut out.
        enum { Kod, Nazwa, Skrot, Asortyment, KodyDodatkowe, Kategoria, Producent, Dostawcy };
        const std::array<QString, 8> pola = PolaLinii(linia, {0, 1, 2, 25, 28, 29, 33, 34});
        if (const QString kategoria = pola[Kategoria].section(u':', 0, 0).trimmed();
            !kategoria.isEmpty() && !k.Kategorie.contains(kategoria))
            k.Kategorie.append(kategoria);
        DodajNazwyParametrow(pola[Kategoria], k.Parametry);
        TKluczePartii::TRekord& r = k.Rekordy.emplace_back();
        if (const QString asortyment = pola[Asortyment].trimmed();
            !TQORBazaDanych::CzyPozaLimitem(asortyment, dlugoscAsortymentu))
            k.Asortymenty.append(asortyment);
        // The goods item's name as the record sets it, cut to its length: its short names are made of that.
        const QString nazwa = TQorAktual::DoDlugosci(pola[Nazwa], DlugoscNazwy);
        if (nazwy)
            r.Nazwa = nazwa;
        // Each code as its record looks it up.
        r.Kod = KodSzukany(pola[Kod]);
        r.NazwaTowaru = nazwa;
        if (!pola[Skrot].trimmed().isEmpty())
            r.SkrotZPliku = UtworzSkrot(pola[Skrot]);
        DodajNIPyLinii(pola[Producent], pola[Dostawcy], k.Kontrahenci);
        const QString pole = pola[KodyDodatkowe].trimmed();
        const QString lista = pole.mid(pole.indexOf(u';') + 1);
        const int ile = TQorAktual::PoliczElementyPola(lista);
        dodatkowe.clear();
        const int wynik = ile > 0 ? TQorAktual::RozbierzKodyDodatkowe(lista, dodatkowe, ile) : 0;
        // A list holding a code no goods item can hold is cut by its record, as any list not kept is: kept,
        // it would hold that code twice beside the line for the whole batch.
        if (std::any_of(dodatkowe.cbegin(), dodatkowe.cend(), [&](const TKodDod& d) {
                return TDmQORListaKodowWazonych::CzyKodPozaKolumnami(P.Baza(), d.Kod);
            }))
            continue;
        if (ile != 0)
            FKodyPartii.insert(lista, {ile, wynik, dodatkowe});
        if (ile <= 0 || wynik != ile)
            continue;
        for (const TKodDod& d : dodatkowe)
            r.KodyDodatkowe.append({d.Kod, UtworzSkrot(d.Skrot)});
    }
    // A line's short names are made to the goods record's rules, which the run numbers its own by from then
    // on: so set whether or not a line gave one to make here (a new goods item's are made in KluczeNowych).
    if (!k.Rekordy.empty())
        P.UstawDlugosciSkrotu(FTowar->PodajNazwySkrocone());
    return k;
}

TImportTowarow::TKluczeNowych
TImportTowarow::KluczeNowych(const std::vector<const TKluczePartii::TRekord*>& rekordy)
{
    TKluczeNowych k;
    const TDmQORNazwySkrocone& nazwySkrocone = FTowar->PodajNazwySkrocone();
    // The short names the records' goods items are given, each with how many records of the batch are: a
    // name a goods item stored or one of the batch before holds is numbered by the save, as many times at
    // most as the batch gives it, and those numbered forms are sought too (a file's short name numbered as
    // the save numbers it, one made of the name as the name's are).
    QHash<QString, int> zPliku;
    QHash<QString, int> zNazwy;
    QHash<QString, QString> nazwyZeSkrotem;
    const bool nazwy = O.Liczba(u"ParTowarZTaSamaNazwa"_s, 1) != 2 && P.PodajMapePol()[1] == 1;
    for (const TKluczePartii::TRekord* r : rekordy) {
        if (nazwy)
            k.Nazwy.append(r->Nazwa);
        // The short name the goods item is given, and the numbered ones its extra codes start from: made
        // from its name as the save makes them, cut to the length with the number (a name that fits may not
        // with it). A new goods item's name gives it a short name as it is set, before the record's own
        // short name (field 2) replaces it: both are sought.
        const QString& nazwa = r->NazwaTowaru;
        k.Skroty.append(UtworzSkrot(nazwa));
        if (!r->SkrotZPliku.isEmpty()) {
            k.Skroty.append(r->SkrotZPliku);
            ++zPliku[r->SkrotZPliku];
        }
        // The name's own, numbered from its unnumbered form where another holds it.
        const QString skrotZNazwy = nazwySkrocone.NumerowanySkrotZNazwy(nazwa, 0);
        if (!skrotZNazwy.isEmpty()) {
            k.Skroty.append(skrotZNazwy);
            if (int& ile = zNazwy[skrotZNazwy]; ile++ == 0)
                nazwyZeSkrotem.insert(skrotZNazwy, nazwa);
        }
        for (qsizetype i = 0; i < r->KodyDodatkowe.size(); ++i) {
            const auto& [kod, skrot] = r->KodyDodatkowe[i];
            k.KodyDodatkowe.append(kod);
            k.Skroty.append(skrot);
            k.Skroty.append(nazwySkrocone.NumerowanySkrotZNazwy(nazwa, int(i) + 1));
        }
    }
    for (auto i = zPliku.cbegin(); i != zPliku.cend(); ++i) {
        int licznik = 1;
        QString wariant;
        for (int n = 0; n < i.value() && P.UnikalnaNazwaSkrocona(wariant, i.key(), licznik) == 0; ++n)
            k.Skroty.append(wariant);
        k.SkrotyZPliku.append({i.key(), i.value()});
    }
    for (auto i = zNazwy.cbegin(); i != zNazwy.cend(); ++i) {
        const QString& nazwa = nazwyZeSkrotem[i.key()];
        for (int n = 1; n <= i.value(); ++n)
            k.Skroty.append(nazwySkrocone.NumerowanySkrotZNazwy(nazwa, n));
        k.SkrotyZNazw.append({nazwa, i.value()});
    }
    return k;
}

void TImportTowarow::CzytajPartieZawczasu()
{
    // Every kind of input gives its records as own-format lines, so the look-ups' values are read off those
    // lines' fields; the records then ask for them as before, and whatever they ask besides is read as
    // before.
    FAsortymentyPartii.clear();
    FNazwyDodanych.clear();
    FSkrotyDodanych.clear();
    FCzesciPartii.clear();
    FNastepnaCzesc = 0;
    FRekordPartii = 0;
    if (P.Baza().GetPolaczenie().PoczatekOdczytuZawczasu() == 0) {
        FKluczeNastepnej.Zapomnij();
        FKodyPartii.clear();
        return;
    }
    const TKluczePartii klucze =
        FKluczeNastepnej.Wez(P.MiejsceWejscia(FNrRekordu), [this] { return UstalKluczePartii(); });
    const QStringList& kontrahenci = klucze.Kontrahenci;
    QVariantList kody;
    for (const TKluczePartii::TRekord& r : klucze.Rekordy)
        if (!r.Kod.isEmpty())
            kody.append(r.Kod);
    // The assortments the dictionary already knows by the records' names, for the check before each save.
    const TIndeksNazw& asortymenty = P.Slowniki().Asortymenty;
    QVariantList asIdy;
    QSet<int> znaneAsortymenty;
    // Those it does not know are checked for the same name before they are added (a name cut to its column
    // is asked by its record, whose cut notes it).
    QVariantList noweAsortymenty;
    QSet<QString> nazwyNowych;
    for (const QString& nazwa : klucze.Asortymenty) {
        const int asId = asortymenty.Id(asortymenty.Wiersz(nazwa));
        if (asId > 0 && !znaneAsortymenty.contains(asId)) {
            znaneAsortymenty.insert(asId);
            asIdy.append(asId);
        }
        if (asId > 0 || nazwa.isEmpty())
            continue;
        const QString nowa = nazwa.trimmed();
        if (!nowa.isEmpty() && !nazwyNowych.contains(nowa)) {
            nazwyNowych.insert(nowa);
            noweAsortymenty.append(nowa);
        }
    }
    // The contractors the records name by NIP go in the first exchange whose answers the batch waits for:
    // the reads of their rows (CzytajKontrahentowZawczasu) then need no exchange of their own.
    P.CzytajKontrahentowPoNIP(kontrahenci, true);
    TDmQORAsortyment::CzytajNazwyZawczasu(P.Baza().GetPolaczenie(), noweAsortymenty);
    // A stored goods item's record reads its own assortment where the run does not remember that one's name:
    // mostly one the records name.
    QVariantList nieznaneAsortymenty;
    for (const QVariant& asId : std::as_const(asIdy))
        if (!asortymenty.ZapamietanaNazwa(asId.toInt()))
            nieznaneAsortymenty.append(asId);
    TDmQORAsortyment::CzytajZawczasu(P.Baza().GetPolaczenie(), nieznaneAsortymenty);
    CzytajKategorieZawczasu(klucze);
    P.CzytajTowaryZawczasu(kody);
    // The first exchange: the records ask for the codes' answers below.
    P.Baza().GetPolaczenie().WyslijOdczyty();
    // What only the saves of changed goods items check is put off to the first such save, which would wait
    // for every part of the batch: after a batch that changed stored goods items it is read ahead (with
    // each part, and the categories' parameters with the categories).
    const int poprawione = P.FLiczniki.PoprawioneTowary;
    const bool zeZmianami = FPoprawioneNaPoczatku >= 0 && poprawione > FPoprawioneNaPoczatku;
    FPoprawioneNaPoczatku = poprawione;
    WczytajKategoriePartii(klucze.Kategorie, zeZmianami);
    // The goods items the codes found, as the records will find them (from the answers of the first
    // exchange), and what the records load and ask of them.
    QVariantList idy;
    QSet<int> znane;
    // The goods items a record finds by an extra code: the check before its save looks their main code up,
    // which the record did not. One found by its main code has that answer told by its record
    // (ZnanyTowarZKodem), and its check asks nothing of it.
    QVariantList poKodachDod;
    QSet<int> znanePoKodachDod;
    // The codes the records look up in the weighed-code list, where they may ask without a goods item left
    // out: the main codes of goods items to add, and the new ones' extra codes. A stored goods item's own main
    // code is asked there only with the item left out, and not even that (above).
    QVariantList wszystkieKody;
    // The records of goods items to add, which ask for their names and short names, and those of stored
    // goods items, which ask for their own rows: a stored goods item's record never asks for the names a new
    // one would be given.
    std::vector<const TKluczePartii::TRekord*> nowe;
    // Whether a record of a stored goods item gives extra codes.
    bool zapisaneZKodami = false;
    // The stored goods items in parts of the batch's records, each first named in its part.
    // One part where the engine runs the reads one after another: nothing would answer beside the records.
    // Elsewhere the first few records are a part of their own, whose answers the first record waits for, not
    // the later parts': every part goes with the batch's first reads, the server reading the later parts
    // while the records before them run. What the batch's records name of the dictionaries goes among the
    // first reads too (a category with its parameters, the parameters with their values): a record's read of
    // an entry not read ahead (a unit, once a run) would wait behind every part.
    const bool razem = P.Baza().GetPolaczenie().GetCzyOdczytyRazem();
    const int rekordow = int(klucze.Rekordy.size());
    const int pierwsza = razem ? std::min(PierwszaCzescPartii, rekordow) : 0;
    const int czesci = razem ? CzesciPartii : 1;
    const int naCzesc = std::max(1, (rekordow - pierwsza + czesci - 1) / czesci);
    const auto czescRekordu = [&](int rekord) { return rekord < pierwsza ? 0 : 1 + (rekord - pierwsza) / naCzesc; };
    std::vector<QVariantList> idyCzesci;
    std::vector<QVariantList> poKodachDodCzesci;
    for (const TKluczePartii::TRekord& r : klucze.Rekordy) {
        const int rekord = int(&r - klucze.Rekordy.data());
        while (size_t(czescRekordu(rekord)) >= FCzesciPartii.size()) {
            const int czesc = int(FCzesciPartii.size());
            FCzesciPartii.push_back({czesc == 0 ? 0 : pierwsza + (czesc - 1) * naCzesc, {}});
            idyCzesci.emplace_back();
            poKodachDodCzesci.emplace_back();
        }
        int towId = -1;
        QString kodGlowny;
        const int gdzie = r.Kod.isEmpty() ? 0 : P.ZnajdzTowarPoKodzie(r.Kod, towId, kodGlowny);
        if (gdzie == 0) {
            nowe.push_back(&r);
            if (!r.Kod.isEmpty())
                wszystkieKody.append(r.Kod);
            continue;
        }
        zapisaneZKodami = zapisaneZKodami || !r.KodyDodatkowe.isEmpty();
        FCzesciPartii.back().Zapisane.emplace_back(towId, r);
        if (!znane.contains(towId)) {
            znane.insert(towId);
            idy.append(towId);
            idyCzesci.back().append(towId);
        }
        if (gdzie == 2 && !znanePoKodachDod.contains(towId)) {
            znanePoKodachDod.insert(towId);
            poKodachDod.append(towId);
            poKodachDodCzesci.back().append(towId);
            wszystkieKody.append(r.Kod);
        }
    }
    const TKluczeNowych kluczeNowych = KluczeNowych(nowe);
    wszystkieKody.append(kluczeNowych.KodyDodatkowe);
    P.CzytajNazwyZawczasu(kluczeNowych.Nazwy);
    FTowar->PodajNazwySkrocone().CzytajZawczasu(kluczeNowych.Skroty);
    // Where other programs' commits show inside the transaction, the goods items the batch updates are locked
    // before anything of them is read, so that what the records compare and keep is what they overwrite, as
    // a run storing record by record would read it. One another program holds past the server's wait is no
    // record's failure: the records then read theirs when they come. The lock goes with the new goods items'
    // names.
    const TQORBazaDanych& baza = P.Baza();
    bool zablokowane = true;
    if (!idy.isEmpty() && !baza.GetPolaczenie().CzyTransakcjaWidziTylkoSwoje()) {
        try {
            TPartiaZapisow::ZaPunktemZapisu(baza, u"BlokadaPartii"_s, [&] { FTowar->ZablokujZawczasu(idy); });
        } catch (const std::exception&) {
            zablokowane = false;
        }
    }
    CzytajWolneSkrotyZawczasu(kluczeNowych);
    S.ListaKodowWazonych->CzytajZawczasu(wszystkieKody);
    // Each record tells its save whether its goods item is on tills (ZnanyStanKas): that is not read ahead.
    // What only the check before a changed goods item's save asks (another goods item holding its short
    // names or codes) is read for the batch at the first record that saves one: a price list read again
    // changes few of its goods items, often none.
    // The check looks each of its extra codes up, itself left out: read where the records give extra
    // codes.
    const bool zKodamiDodatkowymi = zablokowane && zapisaneZKodami;
    // A batch whose goods could not be locked reads none of them ahead, and drops what the one before put
    // off. Every record that gives extra codes looks up the short names its stored goods item's extra codes
    // hold, with the item left out, changed or not (each code's short name is checked against other goods
    // items): where one does, they are read with the batch's first exchange, not put off to a wait of their
    // own at its first record.
    // What every record may ask goes first, each part's stored goods items after it.
    S.ListaKodowWazonych->CzytajZawczasuWlasne(zKodamiDodatkowymi && !zeZmianami ? idy : QVariantList(), true,
                                               true);
    FTowar->CzytajSprawdzenieZawczasu(asIdy);
    FAsortymentyPartii = asIdy;
    S.ListaKodowWazonych->CzytajZawczasuWlasne(zeZmianami ? QVariantList() : poKodachDod, false, true);
    CzytajKontrahentowZawczasu(kontrahenci);
    // The short names other goods items hold: where the batch before changed none, a changed save's check is
    // not looked for, and only the extra codes' short names are read, with each part's codes, the rest at a
    // look-up that asks one of them.
    FTowar->CzytajZawczasu(zablokowane ? idyCzesci : std::vector<QVariantList>(), false,
                           !zKodamiDodatkowymi && !zeZmianami, !zeZmianami, [&](size_t c) {
                               if (!zeZmianami)
                                   return;
                               if (zKodamiDodatkowymi)
                                   S.ListaKodowWazonych->CzytajZawczasuWlasne(idyCzesci[c], true, false);
                               S.ListaKodowWazonych->CzytajZawczasuWlasne(poKodachDodCzesci[c], false, false);
                           });
    baza.GetPolaczenie().WyslijOdczytyGrupami();
    if (!zablokowane)
        FCzesciPartii.clear();
}

void TImportTowarow::PrzedRekordemCzesci()
{
    const int rekord = FRekordPartii++;
    if (FNastepnaCzesc < FCzesciPartii.size() && rekord >= FCzesciPartii[FNastepnaCzesc].Od)
        CzytajInneNizZapisaneZawczasu(FCzesciPartii[FNastepnaCzesc++].Zapisane);
}

void TImportTowarow::CzytajInneNizZapisaneZawczasu(
    const std::vector<std::pair<int, TKluczePartii::TRekord>>& zapisane)
{
    // Asked of the part's rows read ahead, which its first record waits for: that record would have waited
    // for them all the same.
    std::vector<TDmQORTowar::TPodaneZapisanemu> podane;
    podane.reserve(zapisane.size());
    for (const auto& [towId, r] : zapisane)
        podane.push_back({towId, &r.SkrotZPliku, &r.KodyDodatkowe});
    QStringList skroty;
    QVariantList kody;
    FTowar->InneNizZapisane(podane, skroty, kody);
    FTowar->PodajNazwySkrocone().CzytajZawczasu(skroty);
    S.ListaKodowWazonych->CzytajZawczasu(kody);
}

void TImportTowarow::CzytajWolneSkrotyZawczasu(const TKluczeNowych& klucze)

{
    // Each series tries its names in the order the save tries them: a name made of a goods name numbered
    // from its unnumbered form, a file's short name first as given, then as the run numbers it.
    TDmQORNazwySkrocone& nazwySkrocone = FTowar->PodajNazwySkrocone();
    std::vector<TDmQORNazwySkrocone::TSeriaSkrotow> serie;
    for (const auto& [nazwa, ile] : klucze.SkrotyZNazw)
        serie.push_back(
            {[&nazwySkrocone, nazwa = nazwa](int n) { return nazwySkrocone.NumerowanySkrotZNazwy(nazwa, n); },
             ile});
    for (const auto& [skrot, ile] : klucze.SkrotyZPliku)
        serie.push_back({[this, skrot = skrot](int n) {
                             if (n == 0)
                                 return skrot;
                             int licznik = n;
                             QString wariant;
                             return P.UnikalnaNazwaSkrocona(wariant, skrot, licznik) == 0 ? wariant
                                                                                          : QString();
                         },
                         ile});
    nazwySkrocone.CzytajWolneZawczasu(serie);
}

TImportTowarow::TDalej TImportTowarow::PrzetworzRekord()
{
    TDalej d = PobierzRekord();
    if (d != TDalej::Dalej)
        return d;
    d = SprawdzKodINazwe();
    if (d == TDalej::Dalej)
        d = PolaProste();
    if (d == TDalej::Dalej)
        d = PolaSlownikowe();
    if (d == TDalej::Dalej)
        d = PoleKodowDodatkowych();
    if (d == TDalej::Dalej)
        d = PoleKategorii();
    for (int pole = 30; pole <= 32 && d == TDalej::Dalej; ++pole)
        d = PoleStanow(pole);
    if (d == TDalej::Dalej)
        d = PolaDrugiejPolowy();
    const int dodane = P.FLiczniki.DodaneTowary;
    if (d == TDalej::Dalej || d == TDalej::EtapKoncowy)
        d = EtapKoncowy();
    if (P.FLiczniki.DodaneTowary > dodane)
        ZachowajDodanyTowar();
    return d;
}

// --- Record intake and filters ---

TImportTowarow::TDalej TImportTowarow::PobierzRekord()
{
    FKodyDod.clear();
    FProducentId = -1;
    FDostawcy.clear();
    FSkladnikiAkcyzy.clear();
    WyczyscStraty(FStratyRekordu);
    P.FStany.Clear();
    P.FStanyMin.Clear();
    P.FStanyMax.Clear();
    const int rodzaj = P.PodajRodzajPliku();
    if (rodzaj == TQorAktual::PlikWlasny) {
        QString linia;
        // The end of the input ends the run, whatever range was asked for.
        if (!P.WczytajLinie(linia))
            return TDalej::KoniecPetli;
        if (linia.isEmpty() || linia.startsWith(u'#') || linia.startsWith(u"//"))
            return TDalej::KoniecRekordu;
        const int pola = P.RozbijLinieNaPola(linia);
        FLiczbaPolZaDuzo = pola > LiczbaPol ? LiczbaPolPonadFormat(linia) : 0;
        if (pola < LiczbaPol && !FBezPytaniaOPola) {
            const TDalej d = PytajOLiczbePol(FNrRekordu + 1, pola, LiczbaPol);
            if (d != TDalej::Dalej) {
                // A line passed over here (Retry, or no answer unattended) is no record: the next line takes
                // the number it was asked about under, the range's end lies one line further, and the window
                // shows the last record counted again.
                if (d == TDalej::KoniecRekordu)
                    P.PokazPostepRekordu(FNrRekordu, FOstatniProcent);
                return d;
            }
        }
        P.UstawLicznikPol(0);
        if (ZawieraNaglowek(linia)) {
            ++FNrRekordu;
            return TDalej::KoniecRekordu;
        }
        FTekstLinii = std::move(linia);
        FLinia = FTekstLinii;
    } else {
        FLiczbaPolZaDuzo = 0;
        FTekstLinii = P.WczytajRekord(FNrRekordu);
        FLinia = FTekstLinii;
        if (FLinia.isEmpty()) {
            if (P.CzyKoniecWejscia())
                return TDalej::KoniecPetli;
            // A deleted dBase record is passed once; blank and comment lines
            // of a text input are no records.
            if (rodzaj == TQorAktual::PlikDbf)
                ++FNrRekordu;
            return TDalej::KoniecRekordu;
        }
    }

    ++FNrRekordu;
    P.PokazPostepRekordu(FNrRekordu, FOstatniProcent);
    FCenyPobrane.fill(false);
    if ((rodzaj == TQorAktual::PlikZSeparatorem || rodzaj == TQorAktual::PlikStalejSzerokosci) &&
        !FBezPytaniaOPola) {
        const int zadeklarowane = int(P.FKolumny.size());
        const int znalezione = P.PodajLicznikPol();
        if (zadeklarowane > znalezione) {
            const TDalej d = PytajOLiczbePol(FNrRekordu, znalezione, zadeklarowane);
            if (d != TDalej::Dalej)
                return d;
        }
    }

    P.UstawLicznikPol(0);
    FZmieniony = false;
    FNowy = false;
    FNaKasach = false;
    FStawkaSpozaPliku = false;
    FKod.clear();
    FNazwa.clear();
    FNazwaWolna = false;
    UstawBiezacy();
    return FiltrujRekord();
}

int TImportTowarow::LiczbaPolPonadFormat(const QString& linia)
{
    // Only what the fields past the format hold is lost; a trailing TAB or empty fields lose nothing.
    const QStringList pola = linia.split(u'\t');
    for (qsizetype i = LiczbaPol; i < pola.size(); ++i)
        if (!pola[i].trimmed().isEmpty())
            return int(pola.size());
    return 0;
}

void TImportTowarow::NotujPolaPonadFormat()
{
    if (FLiczbaPolZaDuzo > 0)
        Notuj(u"Liczba pól w rekordzie %1 wynosi %2, deklarowana liczba pól wynosi %3. Nadmiarowe pola pominięto."_s
                  .arg(FNrRekordu)
                  .arg(FLiczbaPolZaDuzo)
                  .arg(LiczbaPol));
}

TImportTowarow::TDalej TImportTowarow::PytajOLiczbePol(int numer, int znalezione, int zadeklarowane)
{
    // The progress names the record asked about, as the box does and as the run's end will: a line of the
    // own format is asked about before it is counted.
    P.PokazPostepRekordu(numer, FOstatniProcent);
    const int odpowiedz = P.PokazKomunikat(
        u"Liczba pól w rekordzie %1 wynosi %2, deklarowana liczba pól wynosi %3."_s.arg(numer).arg(znalezione).arg(
            zadeklarowane),
        u"Uwaga"_s, PytanieOPola);
    if (odpowiedz == Zignoruj) {
        FBezPytaniaOPola = true;
        return TDalej::Dalej;
    }
    if (odpowiedz != Przerwij)
        return TDalej::KoniecRekordu;
    // The records end here as at the input's end, but the run's end must tell the operator's stop.
    P.PrzerwijNaRekordzie(numer);
    return TDalej::KoniecPetli;
}

TImportTowarow::TDalej TImportTowarow::FiltrujRekord()
{
    // The status is compared exactly: only "1" is active, so an empty status (a short line taken after
    // Ignore among them) and a "1" with a blank beside it mean deleted.
    FStatus = !FStatusWPliku ? BrakStatusu : P.PodajPole(PoleStatusu) == u"1"_s ? Aktywny : Usuniety;
    const int jakie = O.Liczba(u"ParJakieTowary"_s, 1);
    if (FStatus == Aktywny && jakie == 3)
        return OdrzucZKodemINazwa(u"Towar aktywny"_s);
    if (FStatus == Usuniety && jakie == 2)
        return OdrzucZKodemINazwa(u"Towar usunięty"_s);

    FKod = P.PobierzPoleTekstowe(FLinia);
    UstawBiezacy();
    FBylBezKodu = FKod.isEmpty();
    if (!FBylBezKodu)
        return TDalej::Dalej;
    const int bezKodu = O.Liczba(u"ParTowarBezKodu"_s, 2);
    if (bezKodu == 1)
        return OdrzucZNazwa(u"Brak kodu"_s);
    if (bezKodu == 2) {
        try {
            FKod = S.ListaKodowWazonych->PodajNowyKodWlasny(0);
        } catch (...) {
            return OdrzucZNazwa(u"Brak kodu"_s);
        }
        UstawBiezacy();
    }
    return TDalej::Dalej;
}

TImportTowarow::TDalej TImportTowarow::OdrzucZKodemINazwa(const QString& powod)
{
    FKod = P.PobierzPoleTekstowe(FLinia);
    return OdrzucZNazwa(powod);
}

TImportTowarow::TDalej TImportTowarow::OdrzucZNazwa(const QString& powod)
{
    // The skipped-records line shows no more of the name than the goods item could keep.
    if (P.PodajMapePol()[1] == 1)
        FNazwa = P.PobierzPoleTekstowe(FLinia).trimmed().left(DlugoscNazwy);
    return Odrzuc(powod);
}

void TImportTowarow::UstawBiezacy()
{
    P.UstawBiezacyTowar(FKod.trimmed(), FNazwa.trimmed());
}

TImportTowarow::TDalej TImportTowarow::Odrzuc(const QString& powod)
{
    UstawBiezacy();
    P.ZapiszPominietyTowar(powod, true);
    return TDalej::KoniecRekordu;
}

void TImportTowarow::Notuj(const QString& powod)
{
    UstawBiezacy();
    P.ZapiszPominietyTowar(powod, false);
}
