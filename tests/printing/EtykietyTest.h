/*
 * Stands in for what label printing reaches outside itself: the DDE server, message boxes, the
 * step timer, pauses and started programs. SetUp installs the fakes, stores a goods group and a
 * unit of measure, and builds the Wykazy module the others are made on; TearDown takes it all down
 * again. A test scripts Serwer and Odpowiedzi, calls the module, then reads the wire, the messages
 * and the other logs. DDE clients made by the factory share one server object, so their traffic
 * lands in a single ordered list.
 */
#pragma once

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MDDEClient.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "printing/DmQORDrukarkaEtykiet.h"
#include "printing/QOREtykiety.h"
#include "printing/SerwerEtykiet.h"
#include "tests/support/BazaTest.h"

#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where QString lives.
inline void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}

inline void PrintTo(const QStringList& lista, std::ostream* os)
{
    *os << lista.join(u" | "_s).toStdString();
}

// A label print server as the tests script it: what it answers to each item (the queued replies first, then
// the standing one), which pokes it refuses, whether it answers a connection at all. The wire is kept in
// order: "connect", "disconnect", "request item", "poke item=value", "execute command".
struct TSerwerEtykietTestowy {
    QStringList Przewod;
    std::map<QString, std::deque<QString>> Kolejne;
    std::map<QString, QString> Stale;
    std::set<QString> OdrzucanePoke;
    std::set<QString> OdrzucaneRequest;
    bool Odpowiada = true;
    // One state for all clients: connecting one makes the others report a connection too.
    bool Polaczony = false;

    // Only what changes the server: pokes and commands.
    QStringList Polecenia() const
    {
        QStringList wynik;
        for (const QString& w : Przewod)
            if (w.startsWith(u"poke "_s) || w.startsWith(u"execute "_s))
                wynik << w;
        return wynik;
    }
    // The variable names poked between two commands, from the first "format" on.
    QStringList NazwyZmiennych() const
    {
        // Stops at the first "execute maluj", so only the first page counts. The wire "poke
        // format=Cena", "poke nazwa=Masło", "poke ilosc=2", "execute maluj" gives nazwa and ilosc.
        // Repeated names are kept, and pokes before the first format are left out.
        QStringList wynik;
        bool poFormacie = false;
        for (const QString& w : Polecenia()) {
            if (w.startsWith(u"poke format="_s)) {
                poFormacie = true;
                continue;
            }
            if (poFormacie && w.startsWith(u"poke "_s))
                wynik << w.mid(5).section(u'=', 0, 0);
            if (w == u"execute maluj"_s)
                break;
        }
        return wynik;
    }
    // The value of the first poke of the variable.
    QString Wartosc(const QString& nazwa) const
    {
        // The prefix takes 5 characters and the equals sign one, so in "poke ilosc=2" the value
        // starts at 6 + 5 = 11. A value with an equals sign of its own comes back whole.
        for (const QString& w : Przewod)
            if (w.startsWith(u"poke "_s + nazwa + u'='))
                return w.mid(6 + nazwa.size());
        // Tells a variable that was never poked from one poked with an empty value.
        return u"<brak>"_s;
    }
    // Compares whole entries: a poke is counted only together with its value.
    int Ile(const QString& wpis) const { return int(Przewod.count(wpis)); }
};

class TDDETestowy : public TMDDEClient
{
public:
    explicit TDDETestowy(std::shared_ptr<TSerwerEtykietTestowy> s) : S(std::move(s)) {}
    void SetConnected(bool polaczony) override
    {
        // Logged before the refusal, so a failed connection leaves "connect" on the wire while the
        // state stays as it was. Disconnecting is never refused.
        S->Przewod << (polaczony ? u"connect"_s : u"disconnect"_s);
        if (polaczony && !S->Odpowiada)
            throw EMException(u"Serwer nie odpowiada"_s);
        S->Polaczony = polaczony;
    }
    bool GetConnected() const override { return S->Polaczony; }
    QString Request(const QString& element) override
    {
        S->Przewod << u"request "_s + element;
        if (S->OdrzucaneRequest.count(element) > 0)
            throw EMException(u"Brak odpowiedzi na "_s + element);
        auto& kolejne = S->Kolejne[element];
        if (!kolejne.empty()) {
            // Copied out first, because pop_front destroys the element the reference points to.
            const QString v = kolejne.front();
            kolejne.pop_front();
            return v;
        }
        // An item without any script answers with a null string, which the callers see as an empty
        // reply.
        return S->Stale[element];
    }
    // The value comes first in the call, but the wire entry is written item first.
    void Poke(const QString& wartosc, const QString& element) override
    {
        // Refused pokes are kept as well, so Polecenia lists attempts, not successes.
        S->Przewod << u"poke "_s + element + u'=' + wartosc;
        if (S->OdrzucanePoke.count(element) > 0)
            throw EMException(u"Odrzucono "_s + element);
    }
    // Changes nothing in the script: after "execute drukuj" the standing "ile_w_buf" is still what
    // the test set.
    void Execute(const QString& polecenie) override { S->Przewod << u"execute "_s + polecenie; }

private:
    std::shared_ptr<TSerwerEtykietTestowy> S;
};

// The progress window's side of a timer-driven run, kept for the checks.
class TPostepEtykiet : public TPostep
{
public:
    void UstawTekst1(const QString& t) override { Linia1 = t; }
    void UstawTekst2(const QString& t) override { Linia2 = t; }
    void UstawTekst3(const QString& t) override { Linia3 = t; }
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return Przerwij; }
    // Runs the code at once on the calling thread, as the tests have no separate window thread.
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    QString Linia1, Linia2, Linia3;
    bool Przerwij = false;
};

// Label printing on a fresh database of each engine: a goods item, the fake server behind every new client,
// message boxes answered and logged, timer-driven runs ticked by the test (at most `LimitTaktow` ticks, an
// error shown as the window shows it).
class EtykietyTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // GoogleTest still calls TearDown after a skip, so TearDown has to cope with modules that
        // were never made.
        if (IsSkipped())
            return;
        Serwer = std::make_shared<TSerwerEtykietTestowy>();
        // The factory holds its own pointer to this server. Assigning another one to Serwer later
        // would not reach the clients; a test changes the object instead.
        TMDDEClient::UstawFabryke([s = Serwer] { return std::make_unique<TDDETestowy>(s); });
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tekst + u'|' + tytul + u'|' + QString::number(flagi);
            // With no answer left in the queue each box is answered Yes, so a test scripts only
            // the boxes that need something else.
            if (Odpowiedzi.empty())
                return int(TxTools::idYes);
            const int o = Odpowiedzi.front();
            Odpowiedzi.pop_front();
            return o;
        });
        UstawWykonawceKrokow([this](TDmQORWDWykazy*, bool, int, const TKrokZPostepem& krok) {
            bool koniec = false;
            try {
                // A run that never sets koniec ends at the limit and returns false instead of
                // hanging. Takty adds up over all runs of the test.
                for (int i = 0; i < LimitTaktow && !koniec; ++i) {
                    ++Takty;
                    krok(Postep, koniec);
                }
            } catch (const EQORPrzerwanie&) {
                // An interruption ends the run without a message. This handler has to stand before
                // the general one, which shows what it catches.
                return false;
            } catch (const std::exception& blad) {
                EMException::ShowExceptionNow(blad);
                return false;
            }
            return koniec;
        });
        // No time passes; the length asked for is only noted.
        UstawCzekanie([this](int ms) { Pauzy << ms; });
        // Only the path is kept, the arguments are dropped.
        UstawUruchamianieProgramu([this](const QString& sciezka, const QStringList&) {
            Uruchomione << sciezka;
            return Uruchamia;
        });
        Baza().UstawObslugeLogu([this](const QString& t) { Log << t; });
        Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Ogólny')"_s);
        AsId = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('kg', 3)"_s);
        JMId = Baza().PobierzAutoId();
        // Both defaults are stored before Wykazy is created, so it finds them whenever it reads
        // them.
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnyAsortyment"_s, QString::number(AsId));
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnaJM"_s, QString::number(JMId));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        Wykazy->WczytajWszystkieGrupy();
    }
    void TearDown() override
    {
        // Modules go before the Wykazy they were created on, and while the fakes are still
        // installed, so a link closed by a destructor still ends at the fake server.
        Etykiety.reset();
        Drukarka.reset();
        Wykazy.reset();
        // The factory and handlers are static or global, and most hold this fixture's address;
        // left in place they would outlive it.
        TMDDEClient::UstawFabryke({});
        TxTools::UstawObslugeMsgBox({});
        UstawWykonawceKrokow({});
        UstawCzekanie({});
        UstawUruchamianieProgramu({});
        BazaTest::TearDown();
    }

    // A stored goods item: code, name, net retail price at 23 %.
    int Towar(const QString& kod, const QString& nazwa, const char* cenaDet,
              const std::function<void(TDmQORTowar&)>& ustaw = {})
    {
        auto t = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
        t->UstawKod(kod);
        t->UstawNazwe(nazwa);
        t->UstawStawke(2300);
        // The parse result is dereferenced unchecked, so the price has to be a valid number such
        // as "4.00".
        t->UstawCeneDet(*Currency::FromString(QString::fromLatin1(cenaDet)));
        // Runs after the values above and before saving, so it can override any of them.
        if (ustaw)
            ustaw(*t);
        return t->Zapisz();
    }

    // One printer of the test, unconnected.
    TDmQORDrukarkaEtykiet& NowaDrukarka()
    {
        // The assignment destroys the printer made before, and references returned by earlier
        // calls go with it.
        Drukarka = TDmQORWDBase::Utworz<TDmQORDrukarkaEtykiet>(nullptr, Wykazy.get());
        Drukarka->Nazwa = u"Półkowa"_s;
        Drukarka->Sterownik = u"LBX_SYS"_s;
        Drukarka->Katalog = u"C:\\Etykiety\\"_s;
        Drukarka->Format = u"Cena"_s;
        // The kind goes with the parallel port set below; a test of the serial port changes the
        // kind and fills in the line settings itself.
        Drukarka->RodzajDrukarki = 1;
        Drukarka->PortLPT = u"LPT1"_s;
        return *Drukarka;
    }

    // Code and price stay as a new request has them; a test that needs them sets them on the
    // result.
    static TZadanieEtykiety Zadanie(int towId, int ile, TDmQORDokument* dokument = nullptr)
    {
        TZadanieEtykiety z;
        z.TowId = towId;
        z.IleEtykiet = ile;
        z.Wlasciciel = dokument;
        return z;
    }

    std::shared_ptr<TSerwerEtykietTestowy> Serwer;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORDrukarkaEtykiet> Drukarka;
    std::unique_ptr<TQOREtykiety> Etykiety;
    TPostepEtykiet Postep;
    int LimitTaktow = 50;
    int Takty = 0;
    QStringList Komunikaty;
    // Taken from the front, one for each message box, plain notices included.
    std::deque<int> Odpowiedzi;
    QList<int> Pauzy;
    QStringList Uruchomione;
    // Set to false, it plays a program that could not be started.
    bool Uruchamia = true;
    QStringList Log;
    int AsId = -1;
    int JMId = -1;
};
