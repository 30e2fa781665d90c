// The receipt import of the device list on both engines, over real documents and till receipts: the checks
// against the target document, the lookups by number and the chooser, and the cash-register path with its
// till order.

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaKas.h"
#include "devices/QORKontrolaParagonu.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/QORParagonyDoFaktury.h"
#include "documents/WartosciSql.h"
#include "exchange/ImportParagonowNaDokument.h"
#include "exchange/QORParagonKasowy.h"
#include "exchange/RejestracjaWymiany.h"
#include "framework/QORWDError.h"
#include "lists/OknoWykLadWTle.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_Filtr_DokKasa.h"
#include "lists/QORWykLadWTle_Filtr_DokZakresDat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/RejestracjaCen.h"
#include "tests/devices/SterownikTestowy.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OknoWyboru.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

TDateTime Dzien(int r, int m, int d)
{
    return TDateTime::EncodeDate(r, m, d);
}

// The background list's window as the test answers it: the script sees the list the user would see and
// gives the window's modal result.
class TOknoParagonow : public TOknoWykLadWTle
{
public:
    using TSkrypt = std::function<int(TQORWykLadWTle_Dokumenty& lista, TOknoWykLadWTle* okno)>;
    // The cast down to TQORWykLadWTle_Dokumenty is unchecked, so this window may be registered
    // only in a test whose background list is the documents one. The reference is kept, not a
    // copy: the script works on the very list that opened the window.
    TOknoParagonow(TQORWykLadWTle_Abstrakcyjny& lista, TSkrypt skrypt)
        : Lista(static_cast<TQORWykLadWTle_Dokumenty&>(lista)), Skrypt(std::move(skrypt))
    {
    }
    // Loading and saving the settings do nothing, so a window answered by a script neither depends
    // on stored settings nor leaves any behind.
    void WczytajUstawienia() override {}
    // There is no event loop: the script runs to its end inside this call, and the number it
    // returns is what the list gets as the modal result.
    int ShowModal() override { return Skrypt(Lista, this); }
    void ZapiszUstawienia() override {}

private:
    TQORWykLadWTle_Dokumenty& Lista;
    TSkrypt Skrypt;
};

// Shared ground of the tests: one store, one payer with the NIP 1234567890, a fiscal printer
// (Drukarka) and a cash register (KasaId), both with drivers from the test catalogue. Message
// boxes don't open; they are recorded in Pytania and answered with Odpowiedz, so a test sets the
// answer before the step that asks and reads the texts after it.
class ImportParagonuTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be checked again
        // here. Without it the inserts below would run with no database prepared.
        if (IsSkipped())
            return;
        // The workstation under which the tests run. A device whose Stanowisko is another name, as
        // K2 in KasaBezDokumentuMowiDlaczegoNieImportuje, counts as served from elsewhere.
        qputenv("TRELVO_STANOWISKO", "K1");
        ZarejestrujUslugiCen();
        Baza().ExecSQL(u"insert into Magazyn (MagId, Nazwa) values (1, 'Sklep')"_s);
        Baza().ExecSQL(u"insert into Kontrahent (KontrId, Nazwa, NIP) values (1, 'Płatnik', '1234567890')"_s);
        Kasa.UstawWlasciwosci({{102, u"1"_s}});
        KasaRozpoznajaca.UstawWlasciwosci({{102, u"1"_s}, {104, u"1"_s}});
        // This driver names a receipt to look for: T is 1, while Z and P stay at -1. The tests
        // match it by storing receipts with the features text T:000000001 and no Z or P part.
        KasaRozpoznajaca.QORDLLSerKasJakSzukacParagonu = [](void*, const void*, int& t, int& z, int& p) {
            t = 1;
            z = p = -1;
            return 1;
        };
        // The catalogue takes pointers, so the drivers must live as long as it is used. A device
        // finds its driver by the type text, so the codes given to DodajUrzadzenie below have to
        // match those in the catalogue.
        Katalog << &Kasa << &DrukarkaDF << &KasaRozpoznajaca;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Katalog, &Baza());
        // The printer is saved before the register so that its id is the lower one.
        // KasaBezDokumentuMowiDlaczegoNieImportuje asserts this order, because the device with the
        // lower id is the one that counts there.
        Drukarka = DodajUrzadzenie(3, 3, u"DF_X"_s);
        KasaId = DodajUrzadzenie(4, 1, u"KASA_A"_s);
        // Each message is kept as title|flags|text, for example "Import paragonu z kasy|48|Nie
        // udało się...", so one comparison covers all three parts. Odpowiedz is read when the
        // message appears, so changing it affects the next question. The previous handler is kept
        // for TearDown.
        StaryMsgBox =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                Pytania << tytul + u"|"_s + QString::number(flagi) + u"|"_s + tekst;
                return Odpowiedz;
            });
    }
    void TearDown() override
    {
        // StaryMsgBox was taken only if SetUp ran to its end. After a skip it is empty, and
        // putting it back would replace the real handler with nothing.
        if (!IsSkipped())
            TxTools::UstawObslugeMsgBox(StaryMsgBox);
        // The chooser, the import window and the background list's window are registered globally,
        // and the tests give them lambdas that refer to their own locals. Clearing them here keeps
        // a later test from calling into a finished one.
        UstawWyborParagonowKasy({});
        UstawOknoImportuParagonu({});
        TOknoWykLadWTle::ZarejestrujOkno({});
        // The module was created on the test database, so it is released before the base class
        // takes that down.
        Wykazy.reset();
        qunsetenv("TRELVO_STANOWISKO");
        BazaTest::TearDown();
    }

    // Saves a device through its own module and returns the new id. In these tests kind 3 is a
    // fiscal printer and kind 1 a cash register; typ is the driver's code.
    int DodajUrzadzenie(int numer, int rodzaj, const QString& typ)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
        k->UstawNumer(numer);
        k->UstawNazwe(u"Urzadzenie %1"_s.arg(numer));
        k->UstawRodzaj(rodzaj);
        k->UstawTyp(typ);
        return k->Zapisz();
    }

    // The tests fill this by position, as in {21, d15, 0, 0, true, "10", nip, Drukarka, 7}, so a
    // new field belongs at the end with a default. Type 8 is used as a return, 21 as a receipt and
    // 36 as an invoice. A KasaId of -1 leaves the document without a device, and an empty Nip
    // without a tax id text.
    struct Dok {
        int TypDok;
        TDateTime Data;
        int Opcja1 = 0;
        int Opcja3 = 0;
        bool Aktywny = true;
        const char* Razem = "0";
        QString Nip{};
        int KasaId = -1;
        int Numer = 0;
    };
    // Writes the document straight into the tables, past the program's own saving, so that a test
    // can hold states such as an inactive receipt. The main row goes first because the payer,
    // device and tax id rows need its id. Numer is stored in Param1, where the lookup by receipt
    // number finds it.
    int DodajDokument(const Dok& d)
    {
        Baza().ExecSQL(u"insert into Dok (TypDok, MagId, Data, Aktywny, Opcja1, Opcja3, Razem, Param1) "
                       u"values (:Typ, 1, :Data, :Akt, :O1, :O3, :Razem, :Numer)"_s,
                       {{u"Typ"_s, d.TypDok},
                        {u"Data"_s, DataDoBazy(d.Data)},
                        {u"Akt"_s, d.Aktywny ? 1 : 0},
                        {u"O1"_s, d.Opcja1},
                        {u"O3"_s, d.Opcja3},
                        {u"Razem"_s, QString::fromLatin1(d.Razem).toDouble()},
                        {u"Numer"_s, d.Numer}});
        const int id = OstatnieId(u"Dok"_s, u"DokId"_s);
        Baza().ExecSQL(u"insert into DokKontr (DokId, KontrId) values (:Id, 1)"_s, {{u"Id"_s, id}});
        Baza().ExecSQL(u"insert into DokDodKth (DokId, Znaczenie, KontrId) values (:Id, 1, 1)"_s,
                       {{u"Id"_s, id}});
        // A negative id writes no row at all, so the document has no link to a device instead of a
        // link to device -1.
        if (d.KasaId >= 0)
            Baza().ExecSQL(u"insert into DokKasa (DokId, KasaId) values (:Id, :Kasa)"_s,
                           {{u"Id"_s, id}, {u"Kasa"_s, d.KasaId}});
        if (!d.Nip.isEmpty())
            Baza().ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (:Id, 120, :T)"_s,
                           {{u"Id"_s, id}, {u"T"_s, d.Nip}});
        return id;
    }
    // The highest id is the row just inserted, as long as nothing else inserts in between, so call
    // it directly after the insert. It needs no engine-specific way of asking for a generated key.
    // The table and field names go into the SQL text as they are and must be constants.
    int OstatnieId(const QString& tabela, const QString& pole)
    {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(u"select max("_s + pole + u") as M from "_s + tabela);
        q.Open();
        return q.FieldByName(u"M"_s).GetAsInteger();
    }
    // Each call builds a new module from the database. Changes made by SQL are therefore seen only
    // by documents loaded after them.
    TDmQORWDBase::TModul<TDmQORDokument> Wczytaj(int id)
    {
        auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
        d->Wczytaj(id);
        return d;
    }
    // Stores a till receipt as if it had already been fetched from the register. The time part
    // matters to callers that pass dzien + 0.5, which is noon of that day. Cechy holds the
    // features text, such as T1 Z2 P3, and without kasa the receipt belongs to KasaId.
    int DodajParagonKasy(TDateTime kiedy, const QString& nip, const QString& cechy, int kasa = -1)
    {
        Baza().ExecSQL(u"insert into Paragon (KasaId, DataCzas, TypPar, CechyPar, NIP, Brutto, Aktywny) "
                       u"values (:Kasa, :Kiedy, 0, :Cechy, :Nip, 10, 1)"_s,
                       {{u"Kasa"_s, kasa < 0 ? KasaId : kasa},
                        {u"Kiedy"_s, kiedy.ToQDateTime()},
                        {u"Cechy"_s, cechy},
                        {u"Nip"_s, nip}});
        return OstatnieId(u"Paragon"_s, u"ParId"_s);
    }
    // Reads the column itself and not a loaded receipt, so a test sees what has really been
    // written at that moment.
    QString NipParagonu(int parId)
    {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(u"select NIP from Paragon where ParId = :Id"_s);
        q.ParamByName(u"Id"_s).SetValue(parId);
        q.Open();
        return q.FieldByName(u"NIP"_s).GetAsString();
    }

    // The device list of the receipt import with its identification parameters, marked on `urzadzenie`.
    bool Akceptuj(TDmQORListaKas& lista, int urzadzenie, int drugie = -1)
    {
        // The answer comes from the list's own AkceptacjaWyboru, called inside the scripted
        // window: true means the device list would close, false that it stays open for another
        // try. WybierzElementyZZaznaczeniem is used only to bring that window up.
        bool przyjete = false;
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKas>([&](TDmQORListaElementow& l, int) {
            return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
                // Marks left from before are replaced, so exactly the given devices are marked.
                // The second coordinate carries the device's id. The marks form a set, so the
                // order of the two arguments does not decide which device comes first.
                okno.Zaznaczone = TMacSetOfCoords();
                okno.Zaznaczone.Add(-1, urzadzenie);
                if (drugie >= 0)
                    okno.Zaznaczone.Add(-1, drugie);
                przyjete = l.AkceptacjaWyboru(&okno, &okno.Zaznaczone);
                return int(przyjete ? TDmQORListaElementow::WynikOK : TDmQORListaElementow::WynikAnuluj);
            });
        });
        TMacSetOfIntegers wybrane;
        // Accepting can throw, as when a register is chosen with no status window. The registered
        // factory refers to locals of this call, so it has to be removed on this path too before
        // the exception goes on.
        try {
            lista.WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false);
        } catch (...) {
            TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKas>({});
            throw;
        }
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKas>({});
        return przyjete;
    }
    // Two receipts of the printer, both of number 7 on `dzien`. A receipt with nothing left to return is
    // refused by the import, so each has a line.
    std::pair<int, int> DwaParagonyDrukarki(TDateTime dzien)
    {
        // The two differ in nothing but their ids, and a is the lower one. Results are compared as
        // {a, b}, so the order of creation matters.
        const int a = DodajDokument({21, dzien, 0, 0, true, "10", {}, Drukarka, 7});
        const int b = DodajDokument({21, dzien, 0, 0, true, "10", {}, Drukarka, 7});
        // One piece issued and none taken back leaves 1 to return on each receipt.
        for (int id : {a, b})
            Baza().ExecSQL(u"insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, IloscPlus, IloscMinus) "
                           u"values (:Dok, 1, 1, 4, 1, 0)"_s,
                           {{u"Dok"_s, id}});
        return {a, b};
    }
    TDmQORWDBase::TModul<TDmQORListaKas> Lista(TDmQORDokument* dokument, TMacSetOfIntegers* wynik,
                                               TDateTime dzien, int id = -1, int numer = -1,
                                               int systemowy = -1)
    {
        // The target document and the result set are handed over as pointers, so both must outlive
        // the list. A null document means a plain fetch into the database, and a null result set
        // is allowed when the test does not look at the chosen ids.
        auto lista =
            TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, Wykazy.get(), 10, nullptr, dokument, wynik);
        // This is how the list learns what the user typed. The values are read when a device is
        // accepted, so they must be there before Akceptuj; -1 stands for a number not given.
        TMConfig& cfg = lista->CfgKontekst;
        cfg.AddParam(u"DataParagonu"_s)->SetAsDateTime(dzien);
        cfg.AddParam(u"IdParagonuWBazie"_s)->SetAsInteger(id);
        cfg.AddParam(u"NumerParagonu"_s)->SetAsInteger(numer);
        cfg.AddParam(u"NumerSystemowy"_s)->SetAsInteger(systemowy);
        return lista;
    }
    // Rows of KasPar, where till orders are kept.
    int IleZlecen()
    {
        // A count says nothing by itself: tests take it before and after a step and compare the
        // two, so orders stored earlier in the same test do no harm.
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(u"select count(*) as N from KasPar"_s);
        q.Open();
        return q.FieldByName(u"N"_s).GetAsInteger();
    }

    // Drivers first, then the catalogue pointing at them, then the module using the catalogue:
    // members are destroyed in reverse, so nothing outlives what it refers to. Keep this order
    // when adding a driver.
    TSterownikTestowy Kasa{1, u"KASA_A"_s, u"Kasa"_s};
    TSterownikTestowy DrukarkaDF{5, u"DF_X"_s, u"Drukarka"_s};
    // Finds receipts by their T feature, which it reads as 1.
    TSterownikTestowy KasaRozpoznajaca{1, u"KASA_R"_s, u"Kasa rozpoznająca"_s};
    TQORListaSterownikow Katalog;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
    int Drukarka = -1;
    int KasaId = -1;
    QStringList Pytania;
    int Odpowiedz = TxTools::idOK;
    TxTools::TObslugaMsgBox StaryMsgBox;
};

// A TEST_P body runs only for an instantiated suite. This line does it for both engines, so each
// test below runs once on each with a fixture of its own.
TRELVO_NA_OBU_SILNIKACH(ImportParagonuTest);

TEST_P(ImportParagonuTest, ParagonDrukarkiJestSprawdzanyWzgledemDokumentu)
{
    const TDateTime d15 = Dzien(2020, 1, 15);
    // One receipt checked against one target. An empty Komunikat demands that no message appears
    // at all; any other must be a part of the single message shown, so a second message fails the
    // case as well.
    struct Przypadek {
        const char* Opis;
        Dok Cel;
        Dok Paragon;
        int Odpowiedz;
        bool Przyjety;
        QString Komunikat;
    };
    // The rows come in pairs around a limit. 450.00 with a tax id raises the question about a
    // small receipt, 450.01 does not. For an invoice of 2020-01-15 a receipt of 2019-12-31 passes
    // with a foreign tax id and one of 2020-01-01 is refused; for an invoice of 2020-01-16 the
    // range starts at 2020-01-01, so the receipt of 2019-12-31 is out even with the payer's own
    // NIP.
    const std::vector<Przypadek> przypadki{
        {"inactive and misprinted: only the first reason",
         {8, d15},
         {21, d15, 1, 0, false},
         TxTools::idOK,
         false,
         u"Przyczyna: Paragon jest oznaczony jako usunięty."_s},
        {"450.00 with a tax id on an empty return: OK switches it",
         {8, d15},
         {21, d15, 0, 0, true, "450.00", u"111"_s},
         TxTools::idOK,
         true,
         u"|49|Wybrano paragon z NIP do 450zł"_s},
        {"450.00 with a tax id, Cancel",
         {8, d15},
         {21, d15, 0, 0, true, "450.00", u"111"_s},
         TxTools::idCancel,
         false,
         u"|49|Wybrano paragon z NIP do 450zł"_s},
        {"450.01 is not a small receipt",
         {8, d15},
         {21, d15, 0, 0, true, "450.01", u"111"_s},
         TxTools::idOK,
         true,
         {}},
        {"no tax id on a return of interpretation 5",
         {8, d15, 5},
         {21, d15},
         TxTools::idOK,
         false,
         u"Wybrano paragon bez NIP lub 450zł, którego nie można wciągnąć na zwrot\no interpretacji: "_s},
        {"a gift receipt on a plain return",
         {8, d15},
         {21, d15, 0, 1},
         TxTools::idOK,
         false,
         u"tylko na zwrot o interpretacji - fiskalne wydanie prezentu."_s},
        {"a gift receipt on a fiscal return", {8, d15, 4}, {21, d15, 0, 1}, TxTools::idOK, true, {}},
        {"not a receipt",
         {8, d15},
         {14, d15},
         TxTools::idOK,
         false,
         u"Przyczyna: Dokument o podanym id nie jest paragonem."_s},
        {"tax ids match by their digits",
         {36, d15, 3},
         {21, d15, 0, 0, true, "10", u"123-456-78-90"_s},
         TxTools::idOK,
         true,
         {}},
        {"a receipt of 2019 on an invoice up to 2020-01-15 skips the tax id",
         {36, d15, 3},
         {21, Dzien(2019, 12, 31), 0, 0, true, "10", u"999"_s},
         TxTools::idYes,
         true,
         {}},
        {"a receipt of 2020-01-01 on it does not",
         {36, d15, 3},
         {21, Dzien(2020, 1, 1), 0, 0, true, "10", u"999"_s},
         TxTools::idYes,
         false,
         u"NIP na paragonie: 999 nie jest zgodny z NIP-em płatnika: 1234567890\n"_s},
        {"another invoice takes a tax id only when it is the payer's",
         {36, d15},
         {21, d15, 0, 0, true, "10", u"999"_s},
         TxTools::idOK,
         false,
         u"płatnika: 1234567890\nNie można wciągnąć takiego paragonu na fakturę."_s},
        {"a receipt before the invoice's range",
         {36, Dzien(2020, 1, 16), 3},
         {21, Dzien(2019, 12, 31), 0, 0, true, "10", u"1234567890"_s},
         TxTools::idYes,
         false,
         u"Na fakturę można wciągnąć paragony z zakresu dat: 2020-01-01 - 2020-01-16.\n"_s},
        {"another device and day: No rejects",
         {8, d15},
         {21, Dzien(2020, 1, 14), 0, 0, true, "10", {}, 99},
         TxTools::idNo,
         false,
         u"|308|Czy na pewno wciągnąć paragon o wpisanym id?\r\nParagon nie został wydrukowany"_s},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Pytania.clear();
        Odpowiedz = p.Odpowiedz;
        // The table is const and cannot name Drukarka's role in each row, so a copy gets the
        // printer wherever no device was given. The row with device 99 keeps it and is the one
        // that meets the question about where the receipt was printed.
        Dok paragon = p.Paragon;
        if (paragon.KasaId < 0)
            paragon.KasaId = Drukarka;
        auto cel = Wczytaj(DodajDokument(p.Cel));
        auto dok = Wczytaj(DodajDokument(paragon));
        // The control is told the printer and the receipt's own date. In this table a receipt can
        // therefore differ from what the control was told only by its device.
        TQORKontrolaParagonu kontrola(Wykazy.get(), cel.get(), Drukarka, p.Paragon.Data, false);
        EXPECT_EQ(kontrola.SprawdzDokument(dok.get()), p.Przyjety);
        if (p.Komunikat.isEmpty())
            EXPECT_TRUE(Pytania.isEmpty()) << Pytania.join(u"\n"_s).toStdString();
        else
            EXPECT_TRUE(Pytania.size() == 1 && Pytania[0].contains(p.Komunikat))
                << Pytania.join(u"\n"_s).toStdString();
        // Picks the single row where the question was answered with OK. The return began with
        // option 1 at 0, and the accepted small receipt turned it into 5 on the loaded document
        // itself, with no reload in between.
        if (QByteArray(p.Opis).startsWith("450.00") && p.Przyjety) {
            EXPECT_EQ(cel->PodajOpcja1Kasy(), 5);
        }
        // The receipt is inactive and has option 1 set as well, so two reasons would apply. The
        // check stops at the first, and the text of the second must not be in the message.
        if (QByteArray(p.Opis).startsWith("inactive")) {
            EXPECT_FALSE(Pytania.value(0).contains(u"prawidłowo"_s));
        }
    }
    Pytania.clear();
    auto cel = Wczytaj(DodajDokument({8, d15}));
    TQORKontrolaParagonu kontrola(Wykazy.get(), cel.get(), Drukarka, d15, true);
    // A lookup that found nothing arrives as null. It is refused with a message like any other
    // unsuitable document, not with an exception.
    EXPECT_FALSE(kontrola.SprawdzDokument(nullptr));
    EXPECT_EQ(Pytania.value(0),
              u"Błąd lub zły numer paragonu|48|Nie można wciągnąć paragonu o podanym numerze."
              u"\r\nPrzyczyna: Nie znaleziono dokumentu o podanym id."_s);
}

TEST_P(ImportParagonuTest, NIPPlatnikaWpisanyNaParagonKasyZapisujeSieOdRazu)
{
    Wykazy->PodajParametr(323)->SetAsInteger(1);
    const int parId = DodajParagonKasy(Dzien(2020, 3, 2), {}, u"T1 Z2 P3"_s);
    auto faktura = Wczytaj(DodajDokument({36, Dzien(2020, 3, 5), 3}));
    // The text already has content, to show that the receipt's mark is appended after a semicolon
    // and does not replace it: "stara" becomes "stara;ParId:N T1 Z2 P3".
    faktura->UstawTekst(220, u"stara"_s);
    Odpowiedz = TxTools::idYes;
    TQORParagonKasowy paragon = WczytajParagonKasowy(*Wykazy, parId);
    TQORKontrolaParagonu kontrola(Wykazy.get(), faktura.get(), KasaId, Dzien(2020, 3, 2), false);
    // With Yes the control writes the payer's number into the receipt's row during the check
    // itself. Nothing is saved afterwards, and the database is read directly below to prove it.
    ASSERT_TRUE(kontrola.SprawdzParagonKasy(paragon));
    ASSERT_EQ(Pytania.size(), 1);
    EXPECT_TRUE(Pytania[0].startsWith(u"Paragon bez NIP|52|Wybrany paragon nie ma przypisanego nr NIP.\n"_s));
    EXPECT_EQ(NipParagonu(parId), u"1234567890"_s);
    EXPECT_EQ(faktura->PodajTekst(220), u"stara;ParId:%1 T1 Z2 P3"_s.arg(parId));

    // Declined: no tax id and the receipt is rejected.
    Pytania.clear();
    // Puts the receipt back to having no tax id; otherwise the first half's answer would satisfy
    // the check and no question would come.
    ZapiszNIPParagonuKasowego(*Wykazy, parId, QString());
    Odpowiedz = TxTools::idNo;
    // The receipt is read again because the object from the first half was loaded before the
    // column was cleared.
    paragon = WczytajParagonKasowy(*Wykazy, parId);
    TQORKontrolaParagonu odmowa(Wykazy.get(), faktura.get(), KasaId, Dzien(2020, 3, 2), false);
    EXPECT_FALSE(odmowa.SprawdzParagonKasy(paragon));
    // Saying No gives two messages: the question, then the refusal, which is why the text is
    // looked for at index 1.
    ASSERT_EQ(Pytania.size(), 2);
    EXPECT_TRUE(Pytania[1].contains(u"Na paragonie nie ma podanego NIP-u.\nNie można wciągnąć"_s));
}

// The tax id on a receipt is the payer's when their digits are, as the receipts an invoice may cover are
// listed and as each is checked, whatever else either holds: a payer without a NIP takes a receipt whose NIP
// holds no digit, and the same digits behind other letters are the payer's.
TEST_P(ImportParagonuTest, NIPParagonuJestNIPemPlatnikaWedlugCyfr)
{
    Wykazy->PodajParametr(323)->SetAsInteger(1);
    Odpowiedz = TxTools::idYes;
    const TDateTime dzien = Dzien(2020, 3, 2);
    // What is compared is the digits alone. "DE1234567890" and "PL 123-456-78-90" both come down
    // to 1234567890, and "b/d" comes down to nothing, just like the empty NIP of the payer.
    // NaLiscie is the answer expected from the list's condition; the check itself must accept
    // every row.
    struct Przypadek {
        const char* Platnika;
        const char* Paragonu;
        int Opcja1;
        bool NaLiscie;
    } const przypadki[] = {
        {"", "b/d", 0, true},
        {"DE1234567890", "PL 123-456-78-90", 0, true},
        {"DE1234567890", "PL 123-456-78-90", 3, true},
        // Without a text of the tax id the receipt is no VAT payer's to list, but the check takes it.
        {"", "", 3, false},
    };
    for (const Przypadek& p : przypadki) {
        const QString platnika = QString::fromUtf8(p.Platnika), nip = QString::fromUtf8(p.Paragonu);
        SCOPED_TRACE(QStringLiteral("payer '%1', receipt '%2', option %3")
                         .arg(platnika, nip)
                         .arg(p.Opcja1)
                         .toStdString());
        // All cases share one payer, so its NIP is changed before the invoice is loaded.
        Baza().ExecSQL(u"update Kontrahent set NIP = :N where KontrId = 1"_s, {{u"N"_s, platnika}});
        Pytania.clear();
        auto faktura = Wczytaj(DodajDokument({36, Dzien(2020, 3, 5), p.Opcja1}));
        const int paragon = DodajDokument({21, dzien, 0, 0, true, "10", nip, Drukarka});
        TQORParagonyDoFaktury doFaktury;
        doFaktury.Ustaw(faktura.get(), nullptr);
        TKMQuery q;
        Baza().PowiazQuery(q);
        // The condition is appended directly behind the comparison of the id, so it has to bring
        // its own conjunction. The query returns the one receipt if the invoice's list would offer
        // it and no row otherwise.
        q.SetSQL(u"select D.DokId from Dok D where D.DokId = :Id\r\n"_s + doFaktury.PodajWarunek(false));
        q.ParamByName(u"Id"_s).SetValue(paragon);
        q.Open();
        EXPECT_EQ(!q.IsEmpty(), p.NaLiscie) << "offered for the invoice";
        TQORKontrolaParagonu drukarki(Wykazy.get(), faktura.get(), Drukarka, dzien, false);
        EXPECT_TRUE(drukarki.SprawdzDokument(Wczytaj(paragon).get()));
        // The same tax id is tried on a till receipt too, since document receipts and till
        // receipts go through different methods of the control.
        TQORParagonKasowy kasy = WczytajParagonKasowy(*Wykazy, DodajParagonKasy(dzien, nip, u"T1"_s));
        TQORKontrolaParagonu kasowa(Wykazy.get(), faktura.get(), KasaId, dzien, false);
        EXPECT_TRUE(kasowa.SprawdzParagonKasy(kasy));
        // Odpowiedz is Yes, so a question would be accepted without being noticed. The empty
        // record shows that the receipts passed on their digits and not by an answer.
        EXPECT_TRUE(Pytania.isEmpty()) << Pytania.join(u"\n"_s).toStdString();
    }
}

TEST_P(ImportParagonuTest, ImportOdrzuconyWOknieZostawiaWpisanyNIP)
{
    Wykazy->PodajParametr(323)->SetAsInteger(1);
    const int kasa = DodajUrzadzenie(5, 1, u"KASA_R"_s);
    const TDateTime dzien = Dzien(2020, 3, 2);
    // The T feature equals the 1 that this register's driver reports, so the receipt is found in
    // the database and the import goes on from there.
    const int parId = DodajParagonKasy(dzien + 0.5, {}, u"T:000000001"_s, kasa);
    auto faktura = Wczytaj(DodajDokument({36, Dzien(2020, 3, 5), 3}));
    Odpowiedz = TxTools::idYes;
    int okna = 0;
    // Returning false is the user declining the import window. The NIP is checked inside, because
    // only there can the order of writing and opening be seen.
    UstawOknoImportuParagonu([&](TQORImportParagonu&, int, int, bool) {
        ++okna;
        EXPECT_EQ(NipParagonu(parId), u"1234567890"_s) << "written before the window opens";
        return false;
    });
    auto lista = Lista(faktura.get(), nullptr, dzien);
    const int zlecenia = IleZlecen();
    EXPECT_FALSE(Akceptuj(*lista, kasa));
    EXPECT_EQ(okna, 1);
    // The user agreed to write it before the window opened; declining the window does not take it back.
    EXPECT_EQ(NipParagonu(parId), u"1234567890"_s);
    // The text was empty before, so the mark stands without a leading semicolon. It stays on the
    // loaded invoice although the import was declined.
    EXPECT_EQ(faktura->PodajTekst(220), u"ParId:%1 T:000000001"_s.arg(parId));
    EXPECT_EQ(IleZlecen(), zlecenia) << "a receipt in the database needs no till order";
}

TEST_P(ImportParagonuTest, DrukarkaSzukaParagonuPoNumerzeLubOtwieraWybor)
{
    const TDateTime d15 = Dzien(2020, 1, 15);
    auto zwrot = Wczytaj(DodajDokument({8, d15}));
    // These receipts have no lines, unlike those of DwaParagonyDrukarki: the chooser set below
    // hands back an id by itself and the import's check of what is left to return does not run.
    const int a = DodajDokument({21, d15, 0, 0, true, "10", {}, Drukarka, 7});
    DodajDokument({21, d15, 0, 0, true, "10", {}, Drukarka, 7});
    std::vector<TWyborParagonowUrzadzenia> wybory;
    std::vector<std::vector<int>> ograniczenia;
    UstawWyborParagonowKasy(
        [&](TDmQORWDWykazy&, const TWyborParagonowUrzadzenia& w, TMacSetOfIntegers& wybrane) {
            wybory.push_back(w);
            // The ids are copied out during the call, as the pointer in the stored request need
            // not be valid afterwards. No restriction is recorded as an empty list.
            ograniczenia.push_back(w.Identyfikatory ? w.Identyfikatory->Values() : std::vector<int>{});
            wybrane.Add(a);
            return true;
        });

    TMacSetOfIntegers wynik;
    // An unknown number: the message with the day, and the list stays open without a chooser.
    auto nieznany = Lista(zwrot.get(), &wynik, d15, -1, 8);
    EXPECT_FALSE(Akceptuj(*nieznany, Drukarka));
    EXPECT_EQ(Pytania.value(0),
              u"Błąd lub zły numer paragonu|48|Nie znaleziono paragonu o numerze 8 dnia 2020-01-15."_s);
    EXPECT_TRUE(wybory.empty());

    // Nothing given: the chooser of the device's day; two receipts of one number: restricted to them.
    auto bez = Lista(zwrot.get(), &wynik, d15);
    EXPECT_TRUE(Akceptuj(*bez, Drukarka));
    auto dwa = Lista(zwrot.get(), &wynik, d15, -1, 7);
    EXPECT_TRUE(Akceptuj(*dwa, Drukarka));
    ASSERT_EQ(wybory.size(), 2u);
    EXPECT_EQ(wybory[0].KasaId, Drukarka);
    EXPECT_EQ(TdtTools::DateCompare(wybory[0].Dzien, d15), 0);
    EXPECT_FALSE(wybory[0].Jeden);
    // A plain return asks for receipts with option 3 equal to 0, and the fiscal return further
    // down for 1. This agrees with the control, which refuses a gift receipt on the former and
    // takes it on the latter.
    EXPECT_EQ(wybory[0].WartosciOpcji3.Values(), std::vector<int>{0});
    EXPECT_TRUE(ograniczenia[0].empty());
    EXPECT_EQ(ograniczenia[1].size(), 2u);
    // Both accepted lists wrote into the same set, and a, chosen twice, is there once.
    EXPECT_EQ(wynik.Values(), std::vector<int>{a});

    // A fiscal return chooses one gift receipt.
    auto fiskalny = Wczytaj(DodajDokument({8, d15, 4}));
    auto jeden = Lista(fiskalny.get(), &wynik, d15);
    EXPECT_TRUE(Akceptuj(*jeden, Drukarka));
    EXPECT_TRUE(wybory.back().Jeden);
    EXPECT_EQ(wybory.back().WartosciOpcji3.Values(), std::vector<int>{1});
}

TEST_P(ImportParagonuTest, KasaBezOknaStatusuNieWysylaZlecenia)
{
    auto faktura = Wczytaj(DodajDokument({36, Dzien(2020, 1, 15)}));
    auto lista = Lista(faktura.get(), nullptr, Dzien(2020, 1, 15));
    const int przed = IleZlecen();
    // With no handler for the status window the import of a till receipt cannot be followed, so
    // accepting throws. The count after it shows that the failure comes before an order is stored,
    // so the register gets no order that nobody waits for.
    try {
        Akceptuj(*lista, KasaId);
        ADD_FAILURE() << "no error";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2035);
    }
    EXPECT_EQ(IleZlecen(), przed);

    // The status window reports no receipt: the message, the order sent, and the list stays open.
    Wykazy->OnStatusKomunikacji = [](TDmQORWDWykazy&, bool, int* id) {
        if (id != nullptr)
            *id = -1;
    };
    EXPECT_FALSE(Akceptuj(*lista, KasaId));
    // Pytania was not cleared after the first attempt, so finding this text at index 0 also shows
    // that the exception came without a message box.
    EXPECT_EQ(Pytania.value(0), u"Import paragonu z kasy|48|Nie udało się zaimportować paragonu z kasy."_s);
    EXPECT_GT(IleZlecen(), przed) << "the till order is stored";
}

// The document decides the kinds offered; onto a document every fiscal printer stays, whatever its driver.
TEST_P(ImportParagonuTest, DokumentDecydujeORodzajachUrzadzenDoImportu)
{
    // A printer whose type no driver in the catalogue has. It must still be offered for every kind
    // of document below.
    const int bezSterownika = DodajUrzadzenie(8, 3, QString());
    Baza().ExecSQL(u"update Kasa set Typ = 'DF_NIEMA' where KasaId = :Id"_s, {{u"Id"_s, bezSterownika}});
    const TDateTime d = Dzien(2020, 1, 15);
    auto prezent = Wczytaj(DodajDokument({8, d, 0, 1}));
    auto fiskalny = Wczytaj(DodajDokument({8, d, 4}));
    auto zwykly = Wczytaj(DodajDokument({8, d}));
    struct Przypadek {
        const char* Opis;
        TDmQORDokument* Dokument;
        TDmQORListaKas::TRodzaje Rodzaje;
        std::set<int> Urzadzenia;
    };
    // Kind 3 stands alone for the gift and the fiscal return, so the register is left out there. A
    // plain return adds kind 1, and with no document only registers remain. The expected kinds and
    // the devices really loaded are compared separately.
    for (const Przypadek& p :
         {Przypadek{"gift issue return", prezent.get(), {3}, {Drukarka, bezSterownika}},
          Przypadek{"fiscal return", fiskalny.get(), {3}, {Drukarka, bezSterownika}},
          Przypadek{"other return", zwykly.get(), {1, 3}, {Drukarka, bezSterownika, KasaId}},
          Przypadek{"no document", nullptr, {1}, {KasaId}}}) {
        auto lista = Lista(p.Dokument, nullptr, d);
        EXPECT_EQ(lista->PodajRodzajePrzeznaczenia(), p.Rodzaje) << p.Opis;
        lista->Wczytaj();
        std::set<int> urzadzenia;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            urzadzenia.insert(lista->PodajId());
        }
        EXPECT_EQ(urzadzenia, p.Urzadzenia) << p.Opis;
    }
}

// Without a target document a cash register's receipt is only fetched into the database: each case that
// fetches nothing says why and still closes the list.
TEST_P(ImportParagonuTest, KasaBezDokumentuMowiDlaczegoNieImportuje)
{
    // Unlike the fixture's registers, this driver is given no properties, and it is the one
    // expected to answer that it does not support the import.
    TSterownikTestowy bezImportu{1, u"KASA_N"_s, u"Kasa bez importu"_s};
    Katalog << &bezImportu;
    const TDateTime dzien = Dzien(2020, 3, 2);
    const int rozpoznajaca = DodajUrzadzenie(5, 1, u"KASA_R"_s);
    DodajParagonKasy(dzien + 0.5, {}, u"T:000000001"_s, rozpoznajaca);
    const int obca = DodajUrzadzenie(6, 1, u"KASA_A"_s);
    Baza().ExecSQL(u"update Kasa set Stanowisko = 'K2' where KasaId = :Id"_s, {{u"Id"_s, obca}});
    const int nieimportujaca = DodajUrzadzenie(7, 1, u"KASA_N"_s);
    Wykazy->PodajParametr(723)->SetAsInteger(1);
    int wywolania = 0;
    // Without a target document there is nothing to attach a receipt to, so the handler must get a
    // null pointer in place of the id. The calls are counted because the other cases must not
    // reach it.
    Wykazy->OnStatusKomunikacji = [&](TDmQORWDWykazy&, bool, int* id) {
        ++wywolania;
        EXPECT_EQ(id, nullptr) << "nothing to take over";
    };
    struct Przypadek {
        const char* Opis;
        int Kasa;
        QString Komunikat;
        bool Zlecenie;
    };
    const std::vector<Przypadek> przypadki{
        {"already in the database", rozpoznajaca,
         u"Znaleziono paragon|48|Paragon jest już w bazie danych\r\n"_s
         u"dlatego nie będzie ponownie importowany z kasy fiskalnej."_s,
         false},
        {"served elsewhere", obca,
         u"Nie znaleziono paragonu|48|Nie znaleziono paragonu w bazie danych\r\n"_s
         u"a nie można na tym stanowisku wykonać importu paragonu na dokument,\r\n"_s
         u"bo wybrana kasa jest obsługiwana z innego stanowiska."_s,
         false},
        {"driver cannot import", nieimportujaca,
         u"Nie znaleziono paragonu|48|Nie znaleziono paragonu w bazie danych\r\n"_s
         u"a sterownik kasy nie obsługuje importu paragonu na dokument."_s,
         false},
        {"till order", KasaId, QString(), true},
    };
    // Only the first marked device counts: a fiscal printer without a target document fetches nothing and
    // says nothing, and the register marked after it sends no order.
    ASSERT_LT(Drukarka, KasaId);
    Wykazy->PodajParametr(723)->SetAsInteger(0);
    const int przed = IleZlecen();
    // The register is passed first and the printer second, yet the printer counts, because the
    // marks are ordered by id. The list stays open here, while the register cases below close it.
    EXPECT_FALSE(Akceptuj(*Lista(nullptr, nullptr, dzien), KasaId, Drukarka));
    EXPECT_TRUE(Pytania.isEmpty());
    EXPECT_EQ(IleZlecen(), przed);
    EXPECT_EQ(wywolania, 0);
    Wykazy->PodajParametr(723)->SetAsInteger(1);

    for (const Przypadek& p : przypadki) {
        Pytania.clear();
        wywolania = 0;
        // The parameter is not set back to 1 afterwards, so the case with the till order has to
        // stay last in the table.
        if (p.Zlecenie)
            Wykazy->PodajParametr(723)->SetAsInteger(0);
        auto lista = Lista(nullptr, nullptr, dzien);
        const int zlecenia = IleZlecen();
        EXPECT_TRUE(Akceptuj(*lista, p.Kasa)) << p.Opis;
        // The whole record is compared, so a missing message, an additional one or a changed flag
        // fails. For the till order the expected text is empty: it goes out silently.
        EXPECT_EQ(Pytania.join(u"\n"_s), p.Komunikat) << p.Opis;
        EXPECT_EQ(IleZlecen() > zlecenia, p.Zlecenie) << p.Opis;
        EXPECT_EQ(wywolania, p.Zlecenie ? 1 : 0) << p.Opis;
    }
}

TEST_P(ImportParagonuTest, DrukarkaWybieraParagonyZWykazuWTle)
{
    // If the older document list were in use, the window registered below would not be opened and
    // the rest would test nothing.
    ASSERT_TRUE(Wykazy->CzyNowyWykazDokumentow());
    const TDateTime d15 = Dzien(2020, 1, 15);
    auto zwrot = Wczytaj(DodajDokument({8, d15}));
    const auto [a, b] = DwaParagonyDrukarki(d15);

    // What the list was given when its window opened.
    struct TWidok {
        std::vector<int> Typy, Opcje1, Opcje3;
        TDmQORDokument* Powiazany = nullptr;
        int Wskazanych = -1;
        int Kasa = -1;
        TDateTime Od, Do;
        int Tryb = -1;
        bool MozeBycPusty = true;
    };
    std::vector<TWidok> widoki;
    // The window is registered once and refers to this variable. Each part below assigns a new
    // script before it opens the list, so the recording code need not be repeated.
    TOknoParagonow::TSkrypt odpowiedz;
    TOknoWykLadWTle::ZarejestrujOkno([&](TQORWykLadWTle_Abstrakcyjny& lista) {
        return std::make_unique<TOknoParagonow>(lista, [&](TQORWykLadWTle_Dokumenty& l, TOknoWykLadWTle* o) {
            const TQORWykLadWTle_DokFiltryStale& s = l.PodajFiltryStale();
            TWidok w;
            TMacSetOfIntegers zbior;
            s.PodajTypyDok(zbior);
            w.Typy = zbior.Values();
            // The same set serves three readings in turn and is emptied between them, so that
            // values of one do not show up in the next.
            zbior.Clear();
            s.PodajOpcje(1).PrzepiszDo(zbior);
            w.Opcje1 = zbior.Values();
            zbior.Clear();
            s.PodajOpcje(3).PrzepiszDo(zbior);
            w.Opcje3 = zbior.Values();
            w.Powiazany = s.KontekstDokumentow.Dokument1;
            w.Wskazanych = s.PodajDokumentyWskazane() ? s.PodajDokumentyWskazane()->PodajLiczbe() : -1;
            // A cast of a missing filter gives null as well, so an absent device filter leaves
            // Kasa at -1 and fails the comparison later instead of crashing here.
            if (auto* f = dynamic_cast<TQORWykLadWTle_Filtr_DokKasa*>(l.PodajFiltr(10135, false)))
                w.Kasa = f->PodajKasaId();
            if (auto* f = dynamic_cast<TQORWykLadWTle_Filtr_DokZakresDat*>(l.PodajFiltr(10111, false))) {
                bool platnosci = false;
                f->PodajZakres().PodajOdDo(w.Od, w.Do, false, platnosci);
            }
            w.Tryb = l.PodajDzialanieOkna().Tryb;
            w.MozeBycPusty = l.PodajDzialanieOkna().MozeBycPusty;
            widoki.push_back(w);
            return odpowiedz(l, o);
        });
    });
    std::vector<std::vector<int>> zaimportowane;
    // Accepts each import and records a 1 if it came as a set and a 0 if it was a single receipt.
    // The number of entries tells how many times the import ran.
    UstawOknoImportuParagonu([&](TQORImportParagonu&, int, int, bool zbior) {
        zaimportowane.push_back({zbior ? 1 : 0});
        return true;
    });

    // Many receipts: the window's OK runs the list's check, which takes them onto the return.
    TMacSetOfIntegers wynik;
    // SprawdzZaznaczenie is what the real window calls on OK. The script confirms only if the list
    // took the receipts, so a refused import would show up as a cancelled window.
    odpowiedz = [&](TQORWykLadWTle_Dokumenty& l, TOknoWykLadWTle* o) {
        l.Zaznacz(-1, a, true);
        l.Zaznacz(-1, b, true);
        return l.SprawdzZaznaczenie(o) ? int(TOknoWykLadWTle::Zatwierdzono) : int(TOknoWykLadWTle::Anulowano);
    };
    auto dwa = Lista(zwrot.get(), &wynik, d15, -1, 7);
    EXPECT_TRUE(Akceptuj(*dwa, Drukarka)) << Pytania.join(u"\n"_s).toStdString();
    ASSERT_EQ(widoki.size(), 1u);
    EXPECT_EQ(widoki[0].Typy, std::vector<int>{21});
    EXPECT_EQ(widoki[0].Opcje1, std::vector<int>{0});
    EXPECT_EQ(widoki[0].Opcje3, std::vector<int>{0});
    EXPECT_EQ(widoki[0].Powiazany, zwrot.get());
    EXPECT_EQ(widoki[0].Wskazanych, 2) << "restricted to the two receipts of number 7";
    EXPECT_EQ(widoki[0].Kasa, Drukarka);
    EXPECT_EQ(TdtTools::DateCompare(widoki[0].Od, d15), 0);
    EXPECT_EQ(TdtTools::DateCompare(widoki[0].Do, d15), 0);
    EXPECT_EQ(widoki[0].Tryb, int(TQORWykLadWTle_DzialanieOkna::WyborWielu));
    EXPECT_EQ(zaimportowane, (std::vector<std::vector<int>>{{1}})) << "imported once, as a set";
    EXPECT_EQ(wynik.Values(), (std::vector<int>{a, b}));
    EXPECT_EQ(TdtTools::DateCompare(dwa->DataImportowanegoParagonu, d15), 0);

    // Cancel: nothing chosen, nothing reported, and the device list stays open.
    odpowiedz = [&](TQORWykLadWTle_Dokumenty& l, TOknoWykLadWTle*) {
        l.Zaznacz(-1, a, true);
        return int(TOknoWykLadWTle::Anulowano);
    };
    // A set of its own: the one used above already holds a and b and could not show that nothing
    // was added.
    TMacSetOfIntegers poAnulowaniu;
    auto anulowana = Lista(zwrot.get(), &poAnulowaniu, d15);
    EXPECT_FALSE(Akceptuj(*anulowana, Drukarka));
    ASSERT_EQ(widoki.size(), 2u);
    EXPECT_EQ(widoki[1].Wskazanych, -1) << "nothing looked up, nothing restricted";
    EXPECT_TRUE(poAnulowaniu.GetIsEmpty());

    // A fiscal return takes one receipt, of the gift issues, and must take one.
    auto fiskalny = Wczytaj(DodajDokument({8, d15, 4}));
    // In single choice the row is set as the chosen one instead of being marked. The script names
    // b directly, whatever the list's filters would show, so this part checks what the list is
    // told and what it hands back.
    odpowiedz = [&](TQORWykLadWTle_Dokumenty& l, TOknoWykLadWTle*) {
        l.UstawWybrany(-1, b);
        return int(TOknoWykLadWTle::Zatwierdzono);
    };
    TMacSetOfIntegers jeden;
    auto jednego = Lista(fiskalny.get(), &jeden, d15);
    EXPECT_TRUE(Akceptuj(*jednego, Drukarka));
    ASSERT_EQ(widoki.size(), 3u);
    EXPECT_EQ(widoki[2].Tryb, int(TQORWykLadWTle_DzialanieOkna::WyborJednego));
    EXPECT_FALSE(widoki[2].MozeBycPusty);
    EXPECT_EQ(widoki[2].Opcje3, std::vector<int>{1});
    EXPECT_EQ(jeden.Values(), std::vector<int>{b});
}

// The older document list (the "-StaryWykazDokumentow" switch) is told the target document, so that the
// receipts marked there are taken onto it as with the background list.
TEST_P(ImportParagonuTest, DrukarkaWybieraParagonyZeStarejListyDokumentow)
{
    const TDateTime d15 = Dzien(2020, 1, 15);
    auto zwrot = Wczytaj(DodajDokument({8, d15}));
    const auto [a, b] = DwaParagonyDrukarki(d15);
    // Replaces the default chooser with the one that goes through TDmQORListaDokumentow; TearDown
    // clears it again.
    UstawWyborParagonowKasy(&WybierzParagonyZListyDokumentow);
    // The program registers the receipt import of the older list at start-up.
    ZarejestrujUslugiWymiany();
    std::vector<std::vector<int>> zaimportowane;
    UstawOknoImportuParagonu([&](TQORImportParagonu&, int, int, bool zbior) {
        zaimportowane.push_back({zbior ? 1 : 0});
        return true;
    });
    // The list's marking window: the user marks both receipts and confirms.
    struct TOknoZaznaczania : TOknoWyboru {
        using TOknoWyboru::TOknoWyboru;
        // The list asks its window how it was opened. Marking mode makes it treat the acceptance
        // as a choice of many receipts.
        int PodajTrybOkna() const override { return TDmQORListaElementow::TrybZaznaczania; }
    };
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaDokumentow>([&](TDmQORListaElementow& l, int) {
        return std::make_unique<TOknoZaznaczania>([&](TOknoWyboru& okno) {
            okno.Zaznaczone = TMacSetOfCoords();
            okno.Zaznaczone.Add(-1, a);
            okno.Zaznaczone.Add(-1, b);
            // The real window loads its list when it is prepared.
            l.Wczytaj();
            // Accepting the marks runs the import onto the target document, and its refusal turns
            // into a cancelled window, as in the background list's test.
            return int(l.AkceptacjaWyboru(&okno, &okno.Zaznaczone) ? TDmQORListaElementow::WynikOK
                                                                   : TDmQORListaElementow::WynikAnuluj);
        });
    });
    // TearDown does not clear this registration, and the factory refers to a and b of this test.
    // The guard removes it on leaving the test in whatever way, an exception included.
    const auto przywroc =
        qScopeGuard([] { TDmQORListaElementow::ZarejestrujOkno<TDmQORListaDokumentow>({}); });

    TMacSetOfIntegers wynik;
    auto dwa = Lista(zwrot.get(), &wynik, d15, -1, 7);
    EXPECT_TRUE(Akceptuj(*dwa, Drukarka)) << Pytania.join(u"\n"_s).toStdString();
    // The expectations equal those for the background list: one import of both receipts as a set,
    // and both ids in the result.
    EXPECT_EQ(zaimportowane, (std::vector<std::vector<int>>{{1}})) << "imported once, as a set";
    EXPECT_EQ(wynik.Values(), (std::vector<int>{a, b}));
}

} // namespace
