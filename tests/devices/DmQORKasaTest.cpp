// The device record over a fake driver list on both engines: defaults, loading and the parts a save writes
// and registers, the driver binding with its parameters, and the reserved parameter rows of the server.

#include "devices/DmQORKasa.h"
#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/RejestracjaUrzadzen.h"
#include "documents/WyborKas.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// One scripted parameter: its name, its default and the level the driver reports through the last
// argument of its callback. A level left out is 0; "Ukryty" of driver A has 2.
struct OpisParametru {
    QString Nazwa, Domyslna;
    int Poziom = 0;
};

// A driver that describes the given parameters in every set, as a scripted stand-in for a device library.
class FalszywySterownik : public TQORSterownik
{
public:
    FalszywySterownik(int rodzaj, QString typ, std::vector<OpisParametru> opisy) : FRodzaj(rodzaj)
    {
        Nazwa = typ;
        // The move comes after the copy into Nazwa; the other way round Nazwa would be taken from
        // a moved-from string.
        NazwaTypu = std::move(typ);
        Kontekst = this;
        Wlasciciel = &FWlasciciel;
        // The lambda holds its own copy of the descriptions, because the constructor's argument is
        // gone by the time a device asks. The index counts from 0 and the result tells whether
        // there was such a parameter: with the two of driver A, 0 and 1 give 1, and 2 gives 0,
        // which ends the listing.
        QORDLLParametr = [opisy](int, int i, QString& n, QString& t, QString& d, QString& lo, QString& hi,
                                 int& z) {
            if (i >= int(opisy.size()))
                return 0;
            n = opisy[size_t(i)].Nazwa;
            t = n;
            d = opisy[size_t(i)].Domyslna;
            // Both texts are cleared so that nothing left in the caller's strings from an earlier
            // parameter is taken for this one's.
            lo.clear();
            hi.clear();
            z = opisy[size_t(i)].Poziom;
            return 1;
        };
    }
    int PodajRodzaj() const override { return FRodzaj; }
    // The first question from a module creates its empty list. Map nodes don't move when others
    // are added, so a pointer handed out stays valid for as long as the driver lives.
    QStringList* PodajKomunikaty(const void* modul) override { return &FKomunikaty[modul]; }

private:
    int FRodzaj;
    // Wlasciciel and Kontekst point into this very object. The QObject member also makes the class
    // non-copyable, so no copy can carry pointers to another driver.
    QObject FWlasciciel;
    std::map<const void*, QStringList> FKomunikaty;
};

// One joined string makes a failed comparison print readable text instead of a list's contents.
std::string Tekst(const QStringList& linie)
{
    return linie.join(u" | "_s).toStdString();
}

// Each test gets its own drivers, driver list and register module. Wykazy is declared last because
// it is given a pointer to Lista, and members are destroyed in reverse order.
class KasaTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base class returns here like a normal call, so this method has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        // The station is given with blanks and in lower case, while a new device must report "K1";
        // this covers the trimming and the upper-casing.
        qputenv("TRELVO_STANOWISKO", " k1 ");
        Lista << &A << &B << &Drukarka << &DrukarkaBezWspolnych;
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnyMagazyn"_s, u"2"_s);
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Lista, &Baza());
    }
    void TearDown() override
    {
        // The module goes before the base class takes down the database it was given. Google Test
        // calls TearDown after a skipped SetUp too, when Wykazy is still null.
        Wykazy.reset();
        qunsetenv("TRELVO_STANOWISKO");
        BazaTest::TearDown();
    }

    TDmQORWDBase::TModul<TDmQORKasa> Nowa()
    {
        return TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
    }

    // Reading into a new module makes the checks see what was stored, not what the saving module
    // still holds, and its change flags start from the stored state.
    TDmQORWDBase::TModul<TDmQORKasa> Wczytana(int id)
    {
        auto k = Nowa();
        k->Wczytaj(id);
        return k;
    }

    // Takes the first field of the first row, so the query must return one; the callers use
    // count(*), which gives a row even for an empty table.
    int Liczba(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsInteger();
    }

    // The device's parameter rows as "name=value", by name.
    QStringList Parametry(int id)
    {
        // Sorted by name, so that the comparisons don't depend on the order in which a save
        // inserts the rows.
        auto q = Otworz(u"select ParNazwa, ParWartosc from KasPar where KasaId = :Id order by ParNazwa"_s,
                        {{u"Id"_s, id}});
        QStringList w;
        for (q->First(); !q->GetEof(); q->Next())
            w << q->FieldByName(u"ParNazwa"_s).GetAsString() + u"="_s +
                     q->FieldByName(u"ParWartosc"_s).GetAsString();
        return w;
    }

    FalszywySterownik A{1, u"KASA_A"_s, {{u"Port"_s, u"COM1"_s}, {u"Ukryty"_s, u"x"_s, 2}}};
    // B is of the same kind as A and also has "Port", but with another default, COM9 against COM1,
    // so a test can tell a kept value from a newly filled one.
    FalszywySterownik B{1, u"KASA_B"_s, {{u"Predkosc"_s, u"9600"_s}, {u"Port"_s, u"COM9"_s}}};
    // The printer drivers are of kind 5, yet the devices that use them are set to kind 3: the two
    // numberings differ.
    FalszywySterownik Drukarka{5, u"DF_X"_s, {{u"Model"_s, u"1"_s}}};
    FalszywySterownik DrukarkaBezWspolnych{5, u"DF_Y"_s, {{u"Model"_s, u"2"_s}}};
    TQORListaSterownikow Lista;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
};

TRELVO_NA_OBU_SILNIKACH(KasaTest);

TEST_P(KasaTest, NowaKasaMaDomyslneIZapisujeSieZRejestracja)
{
    auto k = Nowa();
    // The expected warehouse is read from parameter 28 rather than written here as a number; the
    // registered text below uses it again.
    const int mag = Wykazy->PodajParametr(28)->GetAsInteger();
    EXPECT_TRUE(k->CzyAktywny());
    EXPECT_EQ(k->PodajMagId(), mag);
    EXPECT_EQ(k->PodajNumer(), 0);
    EXPECT_EQ(k->PodajNazwe(), QString());
    EXPECT_EQ(k->PodajRodzaj(), 1);
    EXPECT_EQ(k->PodajTyp(), QString());
    EXPECT_EQ(k->CfgWlasne.GetParams().GetCount(), 0);
    EXPECT_EQ(k->PodajStanowisko(), u"K1"_s);

    // The kind is held within 1 to 6: 0 is raised to 1 and 9 is lowered to 6.
    k->UstawRodzaj(0);
    EXPECT_EQ(k->PodajRodzaj(), 1);
    k->UstawRodzaj(9);
    EXPECT_EQ(k->PodajRodzaj(), 6);
    // Back to kind 1, because the type bound below belongs to a driver of that kind. The number
    // set next shows the lower bound: -5 becomes 0.
    k->UstawRodzaj(1);
    k->UstawNumer(-5);
    EXPECT_EQ(k->PodajNumer(), 0);
    k->UstawNumer(3);
    k->UstawNazwe(u"  Kasa 1  "_s);
    EXPECT_EQ(k->PodajOpis(), u"(3) Kasa 1"_s);
    // The update would cut these to the server's widths, so they are bounded where they are set.
    k->UstawNrUnikatowy(QString(35, u'9'));
    EXPECT_EQ(k->PodajNrUnikatowy().size(), 30);
    k->UstawTyp(u" kasa_a "_s);
    EXPECT_EQ(k->PodajTyp(), u"KASA_A"_s) << "the entry's own text";
    const int id = k->Zapisz();
    ZarejestrujUslugiUrzadzen();
    EXPECT_EQ(WyborKas::PodajOpisKasy(Wykazy.get(), id), u"(3) Kasa 1"_s) << "the documents' description";
    // An entry reads "code:key:text". Here 501 stands for a new device; the next test shows 504
    // for a save of an existing one, 502 for switching off and 503 for switching on.
    EXPECT_EQ(Tekst(ZmianyTabeli(6)),
              Tekst({u"501:%1:Kasa nr 3, typ 'KASA_A', mag %2, stan 'K1'"_s.arg(id).arg(mag)}));
    EXPECT_EQ(Parametry(id), (QStringList{u"Port=COM1"_s, u"Ukryty=x"_s})) << "a hidden parameter is kept";
}

TEST_P(KasaTest, ZapisPiszeTylkoZmianyIRejestrujeJe)
{
    auto k = Nowa();
    k->UstawNumer(1);
    k->UstawNazwe(u"Stara"_s);
    k->UstawTyp(u"KASA_A"_s);
    const int id = k->Zapisz();
    // Holds a place for the device's number, which t.arg(1) or t.arg(3) fills below.
    const QString t =
        u"Kasa nr %1, typ 'KASA_A', mag "_s + QString::number(k->PodajMagId()) + u", stan 'K1'"_s;

    struct Przypadek {
        const char* Opis;
        std::function<void(TDmQORKasa&)> Zmien;
        QStringList Rejestracje;
    };
    // The rows run in order on one device, each starting from what the previous one saved:
    // "switched on" is a change just because the row before switched it off. In the expected texts
    // t.arg() is worked out before the strings are joined, so the %1 of the prefix stays open for
    // the key. Letters before the text name the changes: none for no change, U for the active
    // flag, ON for name and number.
    const std::vector<Przypadek> przypadki{
        {"no change", [](TDmQORKasa&) {}, {u"504:%1:"_s + t.arg(1)}},
        {"switched off",
         [](TDmQORKasa& x) { x.UstawAktywny(false); },
         {u"504:%1:U "_s + t.arg(1), u"502:%1:"_s}},
        {"switched on",
         [](TDmQORKasa& x) { x.UstawAktywny(true); },
         {u"504:%1:U "_s + t.arg(1), u"503:%1:"_s}},
        {"name and number",
         [](TDmQORKasa& x) {
             x.UstawNazwe(u"Nowa"_s);
             x.UstawNumer(3);
         },
         {u"504:%1:ON "_s + t.arg(3)}},
    };
    for (const Przypadek& p : przypadki) {
        // Emptied for each row, so that the comparison sees the entries of this save alone.
        Baza().ExecSQL(u"delete from Zmiana"_s);
        auto w = Wczytana(id);
        p.Zmien(*w);
        w->Zapisz();
        QStringList oczekiwane;
        // Fills the %1 left open in the prefix: with key 12, "504:%1:U " starts as "504:12:U ".
        for (const QString& r : p.Rejestracje)
            oczekiwane << r.arg(id);
        EXPECT_EQ(Tekst(ZmianyTabeli(6)), Tekst(oczekiwane)) << p.Opis;
    }
    auto w = Wczytana(id);
    EXPECT_EQ(w->PodajNazwe(), u"Nowa"_s);
    EXPECT_EQ(w->PodajNumer(), 3);
    EXPECT_TRUE(w->CzyAktywny());
}

TEST_P(KasaTest, ZastrzezoneWierszeParametrowPrzetrwajaZapis)
{
    auto k = Nowa();
    k->UstawTyp(u"KASA_A"_s);
    const int id = k->Zapisz();
    // These rows go straight into the table, past the device module, each with the value "v", so a
    // later "v" proves that the save left the row alone.
    for (const QString& n : {u"_Z0001"_s, u"STAN_KASY_X"_s, u"ZAMKNIJ_ZMIANE_FISKALNA"_s,
                             u"WYKONAJ_RAPORT_OKRESOWY"_s, u"K17_TRANSMISJA_STOP"_s, u"STANKASY"_s})
        Baza().ExecSQL(u"insert into KasPar (KasaId, ParNazwa, ParWartosc) values (:Id, :N, 'v')"_s,
                       {{u"Id"_s, id}, {u"N"_s, n}});
    auto w = Wczytana(id);
    EXPECT_EQ(w->CfgKasPar.FindParam(u"_Z0001"_s), nullptr);
    EXPECT_EQ(w->CfgKasPar.FindParam(u"STAN_KASY_X"_s), nullptr);
    ASSERT_NE(w->CfgKasPar.FindParam(u"STANKASY"_s), nullptr)
        << "an underscore in a pattern is not a wildcard";
    // ASSERT rather than EXPECT, since the next statement dereferences the found parameter.
    ASSERT_NE(w->CfgKasPar.FindParam(u"K17_TRANSMISJA_STOP"_s), nullptr);
    // One value is changed through CfgKasPar and one through CfgWlasne; the save must write both
    // to the same table.
    w->CfgKasPar.FindParam(u"K17_TRANSMISJA_STOP"_s)->SetValue(u"tak"_s);
    w->CfgWlasne.FindParam(u"Port"_s)->SetValue(u"COM2"_s);
    w->Zapisz();
    // The expected order is by character code: "K" comes before "_", so STANKASY precedes
    // STAN_KASY_X, and "_Z0001" comes last, after the capitals.
    EXPECT_EQ(Parametry(id), (QStringList{u"K17_TRANSMISJA_STOP=tak"_s, u"Port=COM2"_s, u"STANKASY=v"_s,
                                          u"STAN_KASY_X=v"_s, u"Ukryty=x"_s, u"WYKONAJ_RAPORT_OKRESOWY=v"_s,
                                          u"ZAMKNIJ_ZMIANE_FISKALNA=v"_s, u"_Z0001=v"_s}));

    // The row exists already from the save above, so two further calls must still leave exactly
    // one.
    TDmQORKasa::ZatrzymajTransmisje(Baza(), id);
    TDmQORKasa::ZatrzymajTransmisje(Baza(), id);
    EXPECT_EQ(Liczba(u"select count(*) from KasPar where KasaId = :Id and ParNazwa = 'K17_TRANSMISJA_STOP'"_s,
                     {{u"Id"_s, id}}),
              1);
    // Resuming deletes the row instead of storing another value in it.
    TDmQORKasa::WznowTransmisje(Baza(), id);
    EXPECT_EQ(Liczba(u"select count(*) from KasPar where KasaId = :Id and ParNazwa = 'K17_TRANSMISJA_STOP'"_s,
                     {{u"Id"_s, id}}),
              0);
}

TEST_P(KasaTest, WiazanieSterownikaZachowujeWartosciIZglaszaNieznany)
{
    auto k = Nowa();
    k->UstawTyp(u"KASA_A"_s);
    // COM3 is neither A's default nor B's, so finding it after the change of type proves that the
    // value was carried over.
    k->CfgWlasne.FindParam(u"Port"_s)->SetValue(u"COM3"_s);
    k->UstawTyp(u"KASA_B"_s);
    EXPECT_EQ(k->CfgWlasne.FindParam(u"Port"_s)->GetValue(), u"COM3"_s) << "stored under its name";
    EXPECT_EQ(k->CfgWlasne.FindParam(u"Predkosc"_s)->GetValue(), u"9600"_s) << "B's default";
    // CfgWlasne follows the driver bound at the moment, while CfgKasPar also keeps the values of
    // types chosen earlier.
    EXPECT_EQ(k->CfgWlasne.FindParam(u"Ukryty"_s), nullptr);
    EXPECT_NE(k->CfgKasPar.FindParam(u"Ukryty"_s), nullptr) << "A's values stay";

    try {
        k->UstawTyp(u"NIEMA"_s);
        FAIL() << "an unknown type binds";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2843);
    }
    // A failed binding leaves the old type in place but empties the driver's own parameters. The
    // values themselves stay in CfgKasPar, so the save below still writes all three.
    EXPECT_EQ(k->PodajTyp(), u"KASA_B"_s);
    EXPECT_EQ(k->CfgWlasne.GetParams().GetCount(), 0);
    const int id = k->Zapisz();
    EXPECT_EQ(Parametry(id), (QStringList{u"Port=COM3"_s, u"Predkosc=9600"_s, u"Ukryty=x"_s}));

    // A stored type that no longer names a driver loads with no type, which then reads as a change.
    Baza().ExecSQL(u"update Kasa set Typ = 'STARY' where KasaId = :Id"_s, {{u"Id"_s, id}});
    auto w = Wczytana(id);
    EXPECT_EQ(w->PodajTyp(), QString());
    EXPECT_TRUE(w->PodajZmiany()[TDmQORKasa::ZmTyp]);
    EXPECT_TRUE(w->PodajTekstZmiany(w->PodajZmiany()).startsWith(u"T "_s));

    // With no driver of its kind at all (the program hands in only file converters) nothing can be matched:
    // the stored type stays and a save of another change keeps it.
    Baza().ExecSQL(u"update Kasa set Typ = 'WAGA_X', Rodzaj = 2 where KasaId = :Id"_s, {{u"Id"_s, id}});
    // The list holds drivers of kinds 1 and 5 and none of kind 2. That is the difference from
    // "STARY" above, where kind 1 had drivers but none of that name and the type was dropped.
    auto waga = Wczytana(id);
    EXPECT_EQ(waga->PodajTyp(), u"WAGA_X"_s);
    EXPECT_FALSE(waga->PodajZmiany().any());
    waga->UstawNazwe(u"Waga"_s);
    waga->Zapisz();
    EXPECT_EQ(Otworz(u"select Typ from Kasa where KasaId = :Id"_s, {{u"Id"_s, id}})
                  ->FieldByName(u"Typ"_s)
                  .GetAsString(),
              u"WAGA_X"_s);
}

TEST_P(KasaTest, WspolneParametryTylkoDrukarkiBezFlagi)
{
    // Set before any device binds to the driver. The driver is a member of the fixture, built anew
    // for each test, so the flag does not reach the others.
    DrukarkaBezWspolnych.BezWspolnychParametrowDF = true;
    struct Przypadek {
        int Rodzaj;
        QString Typ;
        bool Wspolne;
    };
    // The three rows are a printer with the common parameters, a printer whose driver declines
    // them, and a register, which gets none.
    for (const Przypadek& p :
         {Przypadek{3, u"DF_X"_s, true}, Przypadek{3, u"DF_Y"_s, false}, Przypadek{1, u"KASA_A"_s, false}}) {
        auto k = Nowa();
        k->UstawRodzaj(p.Rodzaj);
        k->UstawTyp(p.Typ);
        const TMCfgParam* rabat = k->CfgWlasne.FindParam(u"DF_WSPOLNY_RabatKwotowyWLiniach"_s);
        const TMCfgParam* poziom = k->CfgWlasne.FindParam(u"DF_WSPOLNY_PoziomCen"_s);
        EXPECT_EQ(rabat != nullptr, p.Wspolne) << p.Typ.toStdString();
        EXPECT_EQ(poziom != nullptr, p.Wspolne) << p.Typ.toStdString();
        // The checks above do not stop the test, so the pointer must be tested before it is used.
        if (rabat) {
            EXPECT_EQ(rabat->GetValue(), u"0"_s);
        }
    }
}

TEST_P(KasaTest, KolejnoscStawekIFlagaSymbolu)
{
    auto k = Nowa();
    // Position 30 is out of range: the setter ignores it, the questions answer false and -1, and
    // no change is noted.
    k->UstawKolejnoscStawek(30, true);
    EXPECT_FALSE(k->CzyJestKolejnoscStawek(30));
    EXPECT_EQ(k->PodajStawkeKolejnosci(30), -1);
    EXPECT_FALSE(k->CzyZmienioneParametry());
    // Clearing a flag that was never stored must not create its parameter.
    k->UstawDodawacSymbolStawki(false);
    EXPECT_EQ(k->CfgKasPar.FindParam(u"TalvoprintDodawacSymbolStawki"_s), nullptr);
    k->UstawKolejnoscStawek(0, true);
    EXPECT_TRUE(k->CzyZmienioneParametry());
    // The rate is cut to the upper bound, 12000 to 10000.
    k->UstawStawkeKolejnosci(0, 12000);
    EXPECT_EQ(k->PodajStawkeKolejnosci(0), 10000);
    const int id = k->Zapisz();
    auto w = Wczytana(id);
    EXPECT_FALSE(w->CzyZmienioneParametry());
    w->UstawKolejnoscStawek(0, true);
    EXPECT_FALSE(w->CzyZmienioneParametry()) << "already in use";
    w->UstawDodawacSymbolStawki(true);
    EXPECT_TRUE(w->PodajZmiany()[TDmQORKasa::ZmParametryWlasne]);
    w->Zapisz();
    EXPECT_TRUE(Wczytana(id)->CzyDodawacSymbolStawki());

    // An empty stored flag already reads as "do not add": clearing it is no change to save.
    Baza().ExecSQL(u"update KasPar set ParWartosc = '' where KasaId = :Id "
                   "and ParNazwa = 'TalvoprintDodawacSymbolStawki'"_s,
                   {{u"Id"_s, id}});
    auto pusta = Wczytana(id);
    pusta->UstawDodawacSymbolStawki(false);
    EXPECT_FALSE(pusta->CzyZmienioneParametry());
}

TEST_P(KasaTest, AsortymentyFormyPlatnosciIAktywnosc)
{
    Baza().ExecSQL(u"insert into FormaPlatnKasix7 (Nazwa) values ('Karta')"_s);
    // The key is asked for straight after the insert, before another insert on this connection can
    // replace it.
    const int forma = Baza().PobierzAutoId();
    auto k = Nowa();
    k->Asortymenty.Add(-1, 7);
    k->FormyWylaczone.Add(forma);
    const int id = k->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from FormaPlatnKasix7 where Zmiana is not null"_s), 1);
    // The stamp set by the first save is wiped, so the one counted after the second save can come
    // from there alone.
    Baza().ExecSQL(u"update FormaPlatnKasix7 set Zmiana = null"_s);
    // The next device started on the same record switches nothing off.
    k->Nowy();
    // Both sets have to be empty: the chosen forms, and the loaded ones that they are compared
    // with.
    EXPECT_TRUE(k->FormyWylaczone.GetIsEmpty() && k->FormyWylaczoneWczytane.GetIsEmpty());
    const int inna = k->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from KasaFormaPlatn where KasaId = :Id"_s, {{u"Id"_s, inna}}), 0);

    auto w = Wczytana(id);
    EXPECT_EQ(w->Asortymenty.GetCount(), 1);
    ASSERT_EQ(w->FormyWylaczone.GetCount(), 1);
    w->FormyWylaczone.Clear();
    w->Asortymenty.Add(-1, 8);
    const auto z = w->PodajZmiany();
    EXPECT_TRUE(z[TDmQORKasa::ZmAsortymenty] && z[TDmQORKasa::ZmFormyPlatnosci]);
    w->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Przydzial where KasaId = :Id"_s, {{u"Id"_s, id}}), 2);
    EXPECT_EQ(Liczba(u"select count(*) from KasaFormaPlatn where KasaId = :Id"_s, {{u"Id"_s, id}}), 0);
    EXPECT_EQ(Liczba(u"select count(*) from FormaPlatnKasix7 where Zmiana is not null"_s), 1)
        << "a form switched on again is stamped";

    Baza().ExecSQL(u"delete from Zmiana"_s);
    TDmQORKasa::Deaktywuj(Baza(), id);
    // The second call finds the device inactive already and must register nothing: a single 502 is
    // expected.
    TDmQORKasa::Deaktywuj(Baza(), id);
    TDmQORKasa::Aktywuj(Baza(), id);
    EXPECT_EQ(Tekst(ZmianyTabeli(6)), Tekst({u"502:%1:"_s.arg(id), u"503:%1:"_s.arg(id)}));
}

// Fiscal printers are served by the point-of-sale program itself, so only other devices and a change of kind
// to or from a printer stamp the configuration change.
TEST_P(KasaTest, ZmianaKonfiguracjiPoZapisieUrzadzenia)
{
    // Tells whether a stamp exists; its value doesn't matter here.
    const auto stempel = [&] {
        return Baza().WczytajWartoscKonfiguracji(u"ZmianyKonfiguracji"_s, u"Parametry"_s).has_value();
    };
    const auto wyczysc = [&] { Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'ZmianyKonfiguracji'"_s); };
    struct Przypadek {
        const char* Opis;
        int Rodzaj;
        int NowyRodzaj; // 0: saved as new only
        bool Stempel;
    };
    for (const Przypadek& p : {Przypadek{"new printer", 3, 0, false}, Przypadek{"new register", 1, 0, true},
                               Przypadek{"printer unchanged", 3, 3, false}, Przypadek{"to a printer", 1, 3, true},
                               Przypadek{"from a printer", 3, 1, true}}) {
        auto k = Nowa();
        k->UstawRodzaj(p.Rodzaj);
        wyczysc();
        const int id = k->Zapisz();
        // For a change of kind the stamp of the first save is cleared, so that just the second
        // save is judged. "From a printer" saves kind 3, clears, then saves kind 1 and expects a
        // stamp.
        if (p.NowyRodzaj != 0) {
            wyczysc();
            auto w = Wczytana(id);
            w->UstawRodzaj(p.NowyRodzaj);
            w->Zapisz();
        }
        EXPECT_EQ(stempel(), p.Stempel) << p.Opis;
    }
}

TEST(Kasa, PytaniaOTypSterownika)
{
    // These questions compare the type exactly: unlike UstawTyp, which accepted " kasa_a ", lower
    // case is not recognised.
    EXPECT_TRUE(TDmQORKasa::CzySterownikKasix(u"DF_KSXG"_s));
    EXPECT_FALSE(TDmQORKasa::CzySterownikKasix(u"df_ksxg"_s));
    EXPECT_FALSE(TDmQORKasa::CzySterownikKasix(QString()));
    // The names come quoted and separated by commas, in the form an SQL "in (...)" takes.
    EXPECT_EQ(TDmQORKasa::PodajListeSterownikowKasix(),
              u"'DF_KASIX_7', 'DF_KSXG', 'DF_KSXM', 'DF_KSXN', 'DF_KSXP'"_s);
    EXPECT_TRUE(TDmQORKasa::CzySterownikMPos(u"DF_MPOS_K17"_s));
    EXPECT_EQ(TDmQORKasa::PodajNazweRodzaju(5), u"Licznik klientów"_s);
    EXPECT_EQ(TDmQORKasa::PodajNazweRodzaju(0), u"Nieznany rodzaj urządzenia"_s);
}

} // namespace
