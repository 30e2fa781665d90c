/*
 * Queues label requests and sends them to a label server program over DDE. DodajDoKolejki makes or
 * extends rows, UzupelnijDaneDokumentu then fills in their document's data, and Drukuj connects
 * through Polacz and prints step by step once enough labels wait or the run is forced. Rozlacz can
 * lead the server through a closing sequence in the same stepwise way before it disconnects.
 * Zajety is the shared guard: connecting, printing and disconnecting refuse to start while it is
 * set, so it has to be cleared on every way out. Closing counts its steps in Postep, which Drukuj
 * also resets.
 */
#include "printing/DmQORDrukarkaEtykiet.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaWalut.h"
#include "documents/DmQORDokument.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MDDEClient.h"
#include "platform/korvel/MDrukarkiSystemowe.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"
#include "printing/DmQORDrukarka.h"
#include "printing/QOREtykiety.h"
#include "printing/SerwerEtykiet.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace DmQORDrukarkaEtykiet_detail
{

const QString Sekcja = u"QorWyDok_DQorEtyk"_s;

// A price that was not given stays empty instead of becoming 0; 12.34567 becomes 12.3457.
std::optional<Currency> CenaPola(const std::optional<Currency>& cena)
{
    return cena ? std::optional<Currency>(cena->Round(4)) : std::nullopt;
}

} // namespace DmQORDrukarkaEtykiet_detail

namespace etyk = DmQORDrukarkaEtykiet_detail;

QString ObetnijKoncoweUkosniki(const QString& tekst)
{
    return TDmQORDrukarka::BezSeparatorowNaKoncu(tekst);
}

TDmQORDrukarkaEtykiet::TDmQORDrukarkaEtykiet(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), FDDEClient(TMDDEClient::Utworz())
{
    // Polacz replaces this name with Sterownik before connecting; the topic stays.
    FDDEClient->SetServiceName(u"ETYKIETY_SPEC"_s);
    FDDEClient->SetTopicName(u"ETYKIETY"_s);
}

TDmQORDrukarkaEtykiet::~TDmQORDrukarkaEtykiet()
{
    ZwolnijKontrahenta();
    FTowar.reset();
    DSKolejka.clear();
    if (Wlasciciel != nullptr)
        Wlasciciel->OdlaczDrukarke(this);
}

QString TDmQORDrukarkaEtykiet::Tekst(const char* id, const QString& domyslny) const
{
    return TMLgTools::GetString(etyk::Sekcja, QString::fromLatin1(id), domyslny);
}

TDmQORTowar& TDmQORDrukarkaEtykiet::PodajTowar()
{
    if (!FTowar)
        FTowar = Utworz<TDmQORTowar>(nullptr, PodajWykazy());
    return *FTowar;
}

void TDmQORDrukarkaEtykiet::ZwolnijKontrahenta()
{
    FKontrahentProducenta.reset();
}

TDmQORKontrahent& TDmQORDrukarkaEtykiet::KontrahentProducenta(int id)
{
    if (!FKontrahentProducenta)
        FKontrahentProducenta = Utworz<TDmQORKontrahent>(nullptr, PodajWykazy());
    // Keeps one contractor at a time: asking twice for the same id loads once, and another id
    // overwrites the object behind a reference given out earlier.
    if (FKontrahentProducenta->CzyNowy() || FKontrahentProducenta->PodajId() != id)
        FKontrahentProducenta->Wczytaj(id);
    return *FKontrahentProducenta;
}

void TDmQORDrukarkaEtykiet::DodajDoKolejki(bool uzupelnij, TDmQORTowar* towar, const TZadanieEtykiety& z)
{
    if (towar == nullptr && z.TowId < 0)
        return;
    // A request counts as 1 to 999 labels: 0 becomes 1 and 1500 becomes 999. The row's sum is not
    // limited by this.
    const int ile = std::clamp(z.IleEtykiet, 1, 999);
    const QString kod = z.Kod.trimmed();
    const bool jakaCena = z.CenaEw || z.CenaDet || z.CenaHurt || z.CenaDod || z.CenaNoc;
    TWierszKolejkiEtykiet* wiersz = nullptr;
    int istniejace = 0;
    int dodane = ile;
    // A row is reused only for goods known by id and without a code in the request. A request with
    // a price also gets a new row unless it tops up, since reuse would change the price of labels
    // already waiting.
    if (towar == nullptr && kod.isEmpty() && (uzupelnij || !jakaCena)) {
        for (auto& w : DSKolejka)
            if (w.TowId && !w.Kod && *w.TowId == z.TowId && w.Dokument == z.Wlasciciel) {
                wiersz = &w;
                break;
            }
    }
    if (wiersz != nullptr) {
        istniejace = std::max(wiersz->IleEtykiet, 0);
        // Topping up reaches ile instead of adding it: with 3 waiting and 5 asked, 2 are added;
        // with 7 waiting, none. Otherwise 3 and 5 make 8.
        if (uzupelnij)
            dodane = std::max(ile - istniejace, 0);
    } else {
        auto nowy = TWierszKolejkiEtykiet();
        if (towar != nullptr)
            nowy.Kopia = std::make_unique<TQORTowarDlaEtykiety>(*towar);
        else {
            nowy.TowId = z.TowId;
            nowy.Dokument = z.Wlasciciel;
        }
        DSKolejka.push_back(std::move(nowy));
        // Taken after the push, so it points into the queue and not at the moved-from local.
        wiersz = &DSKolejka.back();
    }
    TWierszKolejkiEtykiet& w = *wiersz;
    w.IleEtykiet = istniejace + dodane;
    // From here a reused row is overwritten with the latest request, so the labels it already held
    // take these values too.
    w.Format = Format;
    w.CenaEw = etyk::CenaPola(z.CenaEw);
    w.CenaDet = etyk::CenaPola(z.CenaDet);
    w.CenaHurt = etyk::CenaPola(z.CenaHurt);
    w.CenaDod = etyk::CenaPola(z.CenaDod);
    w.CenaNoc = etyk::CenaPola(z.CenaNoc);
    // The document's data is cleared for a reused row too, so UzupelnijDaneDokumentu has to be
    // called after the rows are queued.
    w.NazwaDostawcy.reset();
    w.KodDostawcy.reset();
    w.NrDok.reset();
    w.NrFakt.reset();
    w.DataDok.reset();
    // A date value below 0.1 counts as not given; a quantity has to be above zero.
    w.TermWazn = z.TermWazn.Value() < 0.1 ? std::nullopt : std::optional<TDateTime>(z.TermWazn);
    w.IloscTowaru = z.Ilosc > Currency() ? std::optional<Currency>(z.Ilosc.Round(3)) : std::nullopt;
    w.OpisPartii1 = z.OpisPartii1.trimmed();
    w.OpisPartii2 = z.OpisPartii2.trimmed();
    w.OpisPartii3 = z.OpisPartii3.trimmed();
    w.Kod = kod.isEmpty() ? std::nullopt : std::optional<QString>(kod);
    w.IleWKodzie = z.IleWKodzie > Currency() ? z.IleWKodzie : Currency::FromInt(1);
    w.PoziomCen = z.PoziomCen;
    w.EtykKoduWazZMasa = z.EtykKoduWazZMasa ? 1 : 0;
    w.KodDodatkowyIdx = z.KodDodatkowyIdx;
    if (z.Partia != nullptr)
        w.Partia = *z.Partia;
    else
        w.Partia.reset();
    w.WalutaId = z.WalutaId < 0 ? std::nullopt : std::optional<int>(z.WalutaId);
    w.WalutaNazwa = z.WalutaNazwa;
    w.WalutaDataKursu = z.WalutaDataKursu;
    w.WalutaKurs = z.WalutaKurs;
    w.WalutaKod = z.WalutaKod;
    const THarmonogramEtykiety& h = z.Harmonogram;
    w.NazwaHZC = h.NazwaHZC;
    auto data = [](bool jest, TDateTime d) { return jest ? std::optional<TDateTime>(d) : std::nullopt; };
    w.WaznyOdHZCSp = data(h.JestHZCSp, h.WaznyOdHZCSp);
    w.WaznyDoHZCSp = data(h.JestHZCSp, h.WaznyDoHZCSp);
    w.WaznyOdHZCZak = data(h.JestHZCZak, h.WaznyOdHZCZak);
    w.WaznyDoHZCZak = data(h.JestHZCZak, h.WaznyDoHZCZak);
    w.StawkaVat = z.StawkaVat;
    // Counts the labels added, not the row's total, which would count the waiting ones twice.
    IleWKolejce += dodane;
}

void TDmQORDrukarkaEtykiet::UzupelnijDaneDokumentu(TDmQORDokument* dokument, const QString& nrFaktury)
{
    if (dokument == nullptr)
        return;
    QString nrDok, nrFakt, nazwa, kod;
    TDateTime data;
    int kontrId = -1;
    const int typ = dokument->PodajTypDok();
    // The type decides what the rows receive: 2 gives both numbers, the date and the contractor, 3
    // has no invoice number, 5 no contractor, and 33 uses its own number as the invoice's and
    // takes PodajDateDod. An unlisted type leaves everything empty, and the rows below are then
    // filled with blanks.
    switch (typ) {
    case 2:
    case 82:
    case 91:
        nrDok = dokument->PodajNrDok().trimmed();
        nrFakt = nrFaktury.trimmed();
        data = dokument->PodajDate();
        kontrId = dokument->PodajKontrId();
        break;
    case 3:
    case 81:
        nrDok = dokument->PodajNrDok().trimmed();
        data = dokument->PodajDate();
        kontrId = dokument->PodajKontrId();
        break;
    case 5:
    case 6:
    case 80:
        nrDok = dokument->PodajNrDok().trimmed();
        nrFakt = nrFaktury.trimmed();
        data = dokument->PodajDate();
        break;
    case 33:
    case 40:
        nrDok = dokument->PodajNrDok().trimmed();
        nrFakt = nrDok;
        data = dokument->PodajDateDod();
        break;
    default:
        break;
    }
    if (kontrId >= 0) {
        auto kontrahent = Utworz<TDmQORKontrahent>(nullptr, PodajWykazy());
        kontrahent->Wczytaj(kontrId);
        nazwa = kontrahent->PodajSkrot().trimmed();
        kod = kontrahent->PodajKod().trimmed();
    }
    for (auto& w : DSKolejka) {
        // Rows made from a goods copy carry no TowId and are left out, as are rows of other
        // documents.
        if (!w.TowId || w.Dokument != dokument)
            continue;
        w.NazwaDostawcy = nazwa;
        w.KodDostawcy = kod;
        w.NrDok = nrDok;
        w.NrFakt = nrFakt;
        w.DataDok = data.Value() < 0.1 ? std::nullopt : std::optional<TDateTime>(data);
    }
}

QString TDmQORDrukarkaEtykiet::PodajOpisDrukarki()
{
    switch (RodzajDrukarki) {
    case 0: {
        QString opis = Driver.trimmed();
        TMDrukarkiSystemowe& drukarki = TMDrukarkiSystemowe::Printer();
        if (drukarki.Istnieje()) {
            const QStringList nazwy = drukarki.Nazwy();
            for (int i = 0; i < nazwy.size(); ++i)
                if (nazwy[i].trimmed().toUpper() == opis.toUpper()) {
                    // Also makes this printer the system's current one, as a side effect of asking
                    // for its name by index.
                    PodajNazweDrukarki(opis, i);
                    break;
                }
        }
        return opis;
    }
    case 1:
        return PortLPT.trimmed();
    case 2: {
        QString opis = PortCOM.trimmed();
        // An empty part is left out with its label. Port "COM1" with the texts "9600", "None", "8"
        // and "1" gives "COM1 baud=9600 parity=N data=8 stop=1".
        auto czesc = [&opis](const char* nazwa, const QString& wartosc) {
            if (!wartosc.trimmed().isEmpty())
                opis += QString::fromLatin1(nazwa) + wartosc.trimmed();
        };
        czesc(" baud=", TMSerialPort::BaudRate2String(BaudRate));
        czesc(" parity=", TMSerialPort::Parity2String(Parity).trimmed().left(1));
        czesc(" data=", TMSerialPort::ByteSize2String(ByteSize));
        czesc(" stop=", TMSerialPort::StopBits2String(StopBits));
        return opis;
    }
    default:
        return QString();
    }
}

QString TDmQORDrukarkaEtykiet::PodajSciezkeSerwera() const
{
    return KatalogProgramowSerwera() + u'/' + OczyscNazweSterownika(Sterownik);
}

void TDmQORDrukarkaEtykiet::Polacz(bool uruchom)
{
    if (Zajety || FDDEClient->GetConnected() || Sterownik.trimmed().isEmpty())
        return;
    // A new connection starts a new round of logging: UstawZmienna notes each quiet failure here
    // once.
    ZgloszoneBledy.clear();
    Zajety = true;
    try {
        FDDEClient->SetServiceName(Sterownik.trimmed());
        try {
            FDDEClient->SetConnected(true);
        } catch (const std::exception&) {
            // Not reached without a start allowed is no error: the printer stays unconnected.
            if (uruchom) {
                const QString sciezka = PodajSciezkeSerwera();
                // A start that fails is not told by itself: the server may come up by other means meanwhile,
                // and the tries below say so when it does not.
                if (!OczyscNazweSterownika(Sterownik).isEmpty())
                    UruchomProgramSerwera(sciezka, {});
                // Seven tries with a wait after each of the first six; the seventh failure carries
                // the last error and the path to the caller.
                for (int proba = 1;; ++proba) {
                    try {
                        FDDEClient->SetConnected(true);
                        break;
                    } catch (const std::exception& kolejny) {
                        if (proba >= 7)
                            throw EQORWDError(2070, &kolejny, sciezka);
                    }
                    Czekaj(500);
                }
            }
        }
        if (FDDEClient->GetConnected())
            UstawZmiennaSerwera(*FDDEClient, u"drukarka"_s, PodajOpisDrukarki());
    } catch (...) {
        // Cleared first, because Rozlacz returns at once while Zajety is set and the connection
        // would stay open.
        Zajety = false;
        Rozlacz(false);
        throw;
    }
    Zajety = false;
}

bool TDmQORDrukarkaEtykiet::Drukuj(bool wymuszony)
{
    // With Buforowanie 10, 4 waiting labels print only when forced; an empty queue does not print
    // even then.
    if (IleWKolejce <= 0 || Zajety || (!wymuszony && IleWKolejce < Buforowanie))
        return false;
    // Connecting has to precede setting Zajety, since Polacz does nothing while it is set. Its
    // errors go straight to the caller.
    Polacz(true);
    Zajety = true;
    try {
        CzyWidziCenyZakupu = PodajBazeDanych()->GetUprawnienia().Contains(13);
        ZwolnijKontrahenta();
        WczytajKursEuro();
        Postep = 0;
        NaStronie = 0;
        WyslanyFormat.clear();
        CzyWymuszony = wymuszony;
        StanWydruku = -1;
        WykonajKrokamiZPostepem(PodajWykazy(), true, 100,
                                [this](TPostep& postep, bool& koniec) { KrokWydruku(postep, koniec); });
    } catch (const EQORPrzerwanie&) {
        // The operator stopped the run: the labels not sent stay queued.
    } catch (...) {
        Zajety = false;
        throw;
    }
    Zajety = false;
    // True also after the operator stopped the run: it tells that a run was started, not that the
    // queue is empty.
    return true;
}

void TDmQORDrukarkaEtykiet::SprawdzBledySerwera(bool pytaj)
{
    const int program = PodajBazeDanych()->NumerProgramu();
    // For these two programs the server's messages are cleared but neither shown nor asked about,
    // so pytaj has no effect.
    const bool bezKomunikatow = program == 6 || program == 14;
    struct TRodzaj {
        QString (*Podaj)(TMDDEClient&);
        void (*Wyczysc)(TMDDEClient&);
        const char* IdPytania;
        const char* IdTytuluPytania;
        const char* IdTytulu;
        int FlagiPytania;
        int Flagi;
    };
    static const TRodzaj rodzaje[] = {
        {&PodajBladSerwera, &WyczyscBladSerwera, "err", "ifTxToolsMsgBoxerrc_str", "TxToolsMsgBoxerrc_str",
         20, 16},
        {&PodajOstrzezenieSerwera, &WyczyscOstrzezenieSerwera, "err_00001", "ifTxToolsMsgBoxerrc_str_00001",
         "TxToolsMsgBoxerrc_str_00001", 52, 48},
    };
    for (const TRodzaj& r : rodzaje) {
        const QString tekst = r.Podaj(*FDDEClient).trimmed();
        if (tekst.isEmpty())
            continue;
        // Cleared before the question, because a refusal leaves by exception and the same text
        // would otherwise be found again next time.
        r.Wyczysc(*FDDEClient);
        if (bezKomunikatow)
            continue;
        if (pytaj) {
            const QString pytanie = tekst + Tekst(r.IdPytania, u"\r\nCzy kontynuować?"_s);
            if (TxTools::MsgBox(pytanie, Tekst(r.IdTytuluPytania, u"Wydruk etykiety"_s), r.FlagiPytania) !=
                TxTools::idYes)
                throw EQORPrzerwanie();
        } else {
            TxTools::MsgBox(tekst, Tekst(r.IdTytulu, u"Wydruk etykiety"_s), r.Flagi);
        }
    }
}

void TDmQORDrukarkaEtykiet::UstawZmienna(const QString& wartosc, const QString& nazwa, bool cicho)
{
    // Strict: the server is left and the error goes on. Quiet: each failing variable is logged once per
    // connection and the label goes on without it.
    auto zglos = [&](const QString& komunikat, std::array<const char*, 3> idy) {
        // The result tells the handlers below whether to rethrow: true when strict, false when
        // quiet.
        const QString wpis = Tekst(idy[0], u"Serwer wydruku etykiet '"_s) + Sterownik +
                             Tekst(idy[1], u"': błąd ustawiania zmiennej '"_s) + nazwa + u"'\r\n"_s +
                             Tekst(idy[2], u"Komunikat: "_s) + komunikat;
        if (!cicho) {
            // A failing disconnection is swallowed, so the entry is still logged and the first
            // error is the one rethrown.
            try {
                FDDEClient->SetConnected(false);
            } catch (...) {
            }
            PodajBazeDanych()->LogujKomunikat(wpis);
            return true;
        }
        if (!ZgloszoneBledy.contains(nazwa)) {
            ZgloszoneBledy << nazwa;
            PodajBazeDanych()->LogujKomunikat(wpis);
        }
        return false;
    };
    const std::array<const char*, 3> idyCicho = {"str_00012", "str_00013", "str_00014"};
    try {
        UstawZmiennaSerwera(*FDDEClient, nazwa, wartosc);
    } catch (const std::exception& blad) {
        QString komunikat = QString::fromUtf8(blad.what());
        if (komunikat.isEmpty())
            komunikat = Tekst("err_00002", u"nieznany błąd"_s);
        if (zglos(komunikat,
                  cicho ? idyCicho : std::array<const char*, 3>{"str_00006", "str_00007", "str_00008"}))
            throw;
    } catch (...) {
        if (zglos(Tekst("err_00003", u"nieznany wyjątek"_s),
                  cicho ? idyCicho : std::array<const char*, 3>{"str_00009", "str_00010", "str_00011"}))
            throw;
    }
}

bool TDmQORDrukarkaEtykiet::CzyZajetyPrzyZamykaniu(TPostep& postep)
{
    const QString zajety = PodajZajetoscSerwera(*FDDEClient).trimmed();
    postep.UstawTekst3(zajety);
    return !zajety.isEmpty();
}

void TDmQORDrukarkaEtykiet::RozpocznijNaSerwerze(TPostep& postep, const QString& tytul)
{
    postep.UstawTekst1(tytul + Sterownik + u"'"_s);
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    // Messages left from before are emptied, so SprawdzBledySerwera does not take them for this
    // run's. The setting is strict: a server that refuses it ends the run.
    UstawZmienna(QString(), u"blad"_s, false);
    UstawZmienna(QString(), u"ostrzezenie"_s, false);
}

// Does one step per call and is done after Postep has gone from 0 to 5: start, clear the page,
// check, tell the server to close, check. While the server is busy a call returns with koniec
// false and the same step is tried next time.
void TDmQORDrukarkaEtykiet::KrokZamykaniaSerwera(TPostep& postep, bool& koniec)
{
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    koniec = false;
    // A failed command is shown and the sequence goes on, but the operator's break passes through.
    auto polecenie = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const EQORPrzerwanie&) {
            throw;
        } catch (const std::exception& blad) {
            EMException::ShowExceptionNow(blad);
        }
    };
    switch (Postep) {
    case 0:
        Postep = 1;
        RozpocznijNaSerwerze(postep, Tekst("str_00004", u"Zamykanie serwera wydruku etykiet '"_s));
        break;
    case 1:
        if (CzyZajetyPrzyZamykaniu(postep))
            return;
        // Moved on before the command is sent, so the next call does not send it again.
        Postep = 2;
        postep.UstawTekst2(Tekst("AFmProgrUstawTek", u"Polecenie wyczyszczenia strony"_s));
        polecenie([this] { WyczyscStrone(*FDDEClient); });
        break;
    case 2:
        if (CzyZajetyPrzyZamykaniu(postep))
            return;
        Postep = 3;
        // A refusal here leaves before the close command: Rozlacz catches it and disconnects, and
        // the server is not told to close.
        SprawdzBledySerwera(true);
        break;
    case 3:
        if (CzyZajetyPrzyZamykaniu(postep))
            return;
        Postep = 4;
        postep.UstawTekst2(Tekst("AFmProgrUstawTek_00001", u"Polecenie zamknięcia programu"_s));
        polecenie([this] { ZamknijSerwer(*FDDEClient); });
        break;
    case 4:
        if (CzyZajetyPrzyZamykaniu(postep))
            return;
        Postep = 5;
        SprawdzBledySerwera(false);
        break;
    default:
        koniec = true;
        break;
    }
}

void TDmQORDrukarkaEtykiet::Rozlacz(bool zamknijSerwer)
{
    if (Zajety || !FDDEClient->GetConnected())
        return;
    Zajety = true;
    if (zamknijSerwer) {
        try {
            Postep = 0;
            WykonajKrokamiZPostepem(PodajWykazy(), true, 100, [this](TPostep& postep, bool& koniec) {
                KrokZamykaniaSerwera(postep, koniec);
            });
        } catch (...) {
            // Closing goes on to the disconnection whatever the server did.
        }
    }
    Zajety = false;
    // Errors here are dropped, so Polacz can call this from its handler without replacing the
    // error it is passing on.
    try {
        FDDEClient->SetConnected(false);
    } catch (...) {
    }
}

void TDmQORDrukarkaEtykiet::WczytajKursEuro()
{
    int id = -1;
    QString kod, nazwa;
    Currency kurs, kursZak;
    bool aktywna = false, domyslna = false;
    // Drukuj calls this once at the start of a run; of the currency's data only the rate is kept,
    // together with the server's time.
    ZnajdzWaluteEuro(PodajWykazy(), id, kod, nazwa, kurs, kursZak, aktywna, domyslna);
    KursEuro = kurs;
    CzasSerwera = PodajBazeDanych()->PobierzCzasSerwera();
}
