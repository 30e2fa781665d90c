/*
 * Reads the label printing settings and shuts down the two label servers over DDE. Zakoncz is the
 * common ending for both: it asks what to do with waiting labels, passes the chosen commands to
 * Uruchom one after another, and disconnects last, since the commands need the open conversation.
 * Uruchom runs a command as steps under a progress window, and Krok looks at the server's state
 * before it sends the command word. The destructor ends both conversations, so these questions can
 * also appear while the object is being destroyed.
 */
#include "printing/DmQORKodyKreskowe.h"

#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MDDEClient.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "printing/SerwerEtykiet.h"

#include <QSettings>

using namespace Qt::StringLiterals;

// The constants below fill this by position, so a new member has to go in the same place in each
// of them.
struct TDmQORKodyKreskowe::TPolecenie {
    bool Systemowy;
    const char* IdTytulu;
    const char* Tytul;
    const char* IdLinii2;
    const char* Linia2;
    const char* Komenda;
    const char* IdOstrzezenia;
};

namespace DmQORKodyKreskowe_detail
{

const QString Sekcja = u"QorWyDok_DQORKK"_s;

QString Tekst(const char* id, const char* domyslny)
{
    // The identifiers are plain ASCII, but the default texts hold Polish letters and are therefore
    // read as UTF-8.
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

using TPolecenie = TDmQORKodyKreskowe::TPolecenie;
// clang-format off
const TPolecenie ZamknijSpec{false, "AFmProgrUstawTek", "Zamykanie serwera wydruku etykiet na drukarce specjalizowanej", "AFmProgrUstawTek_00001", "Polecenie zamknięcia programu", "zamknij", "TxToolsMsgBoxerrc_str"};
// The two constants of a pair send the same word; Systemowy decides in Krok which client gets it,
// and the text identifiers differ so that each can be translated by itself.
const TPolecenie ZamknijSys{true, "AFmProgrUstawTek_00002", "Zamykanie serwera wydruku etykiet na drukarce systemowej", "AFmProgrUstawTek_00003", "Polecenie zamknięcia programu", "zamknij", "TxToolsMsgBoxerrc_str_00001"};
const TPolecenie ZerujSpec{false, "AFmProgrUstawTek_00004", "Czyszczenie strony na drukarce specjalizowanej", "AFmProgrUstawTek_00005", "Polecenie wyczyszczenia strony", "zeruj", "TxToolsMsgBoxerrc_str_00002"};
const TPolecenie ZerujSys{true, "AFmProgrUstawTek_00006", "Czyszczenie strony na drukarce systemowej", "AFmProgrUstawTek_00007", "Polecenie wyczyszczenia strony", "zeruj", "TxToolsMsgBoxerrc_str_00003"};
const TPolecenie DrukujSpec{false, "AFmProgrUstawTek_00008", "Wymuszanie wydruku etykiet na drukarce specjalizowanej", "AFmProgrUstawTek_00009", "Polecenie wydruku", "drukuj", "TxToolsMsgBoxerrc_str_00004"};
const TPolecenie DrukujSys{true, "AFmProgrUstawTek_00010", "Wymuszanie wydruku etykiet na drukarce systemowej", "AFmProgrUstawTek_00011", "Polecenie wydruku", "drukuj", "TxToolsMsgBoxerrc_str_00005"};
// clang-format on

} // namespace DmQORKodyKreskowe_detail

namespace kk = DmQORKodyKreskowe_detail;

TDmQORKodyKreskowe::TDmQORKodyKreskowe(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), FDDEClientSys(TMDDEClient::Utworz()), FDDEClientSpec(TMDDEClient::Utworz())
{
    for (TMDDEClient* k : {FDDEClientSys.get(), FDDEClientSpec.get()}) {
        k->SetServiceName(u"ETYKIETY_SPEC"_s);
        k->SetTopicName(u"ETYKIETY"_s);
    }
}

TDmQORKodyKreskowe::~TDmQORKodyKreskowe()
{
    // This has to happen in the body, while both client pointers still exist. Zakoncz swallows
    // what its commands and the disconnection throw, because an exception leaving a destructor
    // would end the program.
    ZakonczSerwerSys();
    ZakonczSerwerSpec();
}

QString TDmQORKodyKreskowe::OczyscNazweSterownika(const QString& nazwa)
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::OczyscNazweSterownika(nazwa);
}

void TDmQORKodyKreskowe::UstawRodzajSpec(int rodzaj)
{
    RodzajSpec = rodzaj == 0 || rodzaj == 1 ? rodzaj : 2;
}

void TDmQORKodyKreskowe::WczytajUstawienia()
{
    auto s = Ustawienia::Instalacji();
    // Without the group the values from the class declaration stay, and so does each value whose
    // key is missing.
    if (!s->childGroups().contains(u"WydrukEtykiet"_s))
        return;
    // Until endGroup the keys are relative to this group, so nothing between the two calls may
    // return early.
    s->beginGroup(u"WydrukEtykiet"_s);
    // A value of another kind than its own is not taken: a number stands for no text and a text for no
    // number.
    auto tekst = [&s](const QString& nazwa, auto&& ustaw) {
        if (!s->contains(nazwa))
            return;
        const QVariant v = s->value(nazwa);
        if (v.typeId() == QMetaType::QString)
            ustaw(v.toString().trimmed());
    };
    auto liczba = [&s](const QString& nazwa, auto&& ustaw) {
        if (!s->contains(nazwa))
            return;
        bool ok = false;
        const int v = s->value(nazwa).toString().trimmed().toInt(&ok);
        if (ok)
            ustaw(v);
    };
    tekst(u"SterownikSys"_s, [this](const QString& t) { SterownikSys = OczyscNazweSterownika(t); });
    tekst(u"SterownikSpec"_s, [this](const QString& t) { SterownikSpec = OczyscNazweSterownika(t); });
    // SpecLPT is read first and can give just 1 or 2. RodzajSpec comes after it and wins when both
    // are present; it is also the one that can give 0.
    liczba(u"SpecLPT"_s, [this](int v) { UstawRodzajSpec(v != 0 ? 1 : 2); });
    liczba(u"RodzajSpec"_s, [this](int v) { UstawRodzajSpec(v); });
    tekst(u"Printer"_s, [this](const QString& t) { Printer = t; });
    tekst(u"Drukarka"_s, [this](const QString& t) { Drukarka = t; });
    tekst(u"PortLPT"_s, [this](const QString& t) { PortLPT = t; });
    tekst(u"PortCOM"_s, [this](const QString& t) { PortCOM = t; });
    tekst(u"BaudRate"_s, [this](const QString& t) { BaudRate = TMSerialPort::String2BaudRate(t, BaudRate); });
    tekst(u"Parity"_s, [this](const QString& t) { Parity = TMSerialPort::String2Parity(t, Parity); });
    tekst(u"StopBits"_s, [this](const QString& t) { StopBits = TMSerialPort::String2StopBits(t, StopBits); });
    tekst(u"ByteSize"_s, [this](const QString& t) { ByteSize = TMSerialPort::String2ByteSize(t, ByteSize); });
    tekst(u"FormatSys"_s, [this](const QString& t) { FormatSys = t; });
    tekst(u"FormatSpec"_s, [this](const QString& t) { FormatSpec = t; });
    s->endGroup();
}

void TDmQORKodyKreskowe::ZakonczSerwerSys()
{
    Zakoncz(*FDDEClientSys, true);
}

void TDmQORKodyKreskowe::ZakonczSerwerSpec()
{
    Zakoncz(*FDDEClientSpec, false);
}

void TDmQORKodyKreskowe::Zakoncz(TMDDEClient& klient, bool systemowy)
{
    // A server that was not connected has nothing to end, and no question is asked.
    if (!klient.GetConnected())
        return;
    Zamykanie = true;
    try {
        bool ok = false;
        // The count arrives as text. An empty or unreadable answer is treated like zero: the
        // server is told to close without a question.
        const int ile = PodajLiczbeEtykietWBuforze(klient).trimmed().toInt(&ok);
        const TPolecenie& zamknij = systemowy ? kk::ZamknijSys : kk::ZamknijSpec;
        if (ok && ile > 0) {
            const QString pytanie =
                (systemowy
                     ? kk::Tekst("str_00004", "W buforze serwera wydruku etykiet na drukarkach systemowych")
                     : kk::Tekst("str_00013",
                                 "W buforze serwera wydruku etykiet na drukarkach specjalizowanych")) +
                u"\r\n"_s +
                kk::Tekst(systemowy ? "str_00005" : "str_00014", "są jeszcze niewydrukowane etykiety !") +
                u"\r\n"_s +
                kk::Tekst(systemowy ? "str_00006" : "str_00015",
                          "Czy wydrukować niepełną stronę z resztą etykiet przed zamknięciem ?") +
                u"\r\n"_s +
                kk::Tekst(systemowy ? "str_00007" : "str_00016",
                          "Wybranie 'Anuluj' spowoduje, że serwer wydruku nie zostanie zamknięty") +
                u"\r\n"_s +
                kk::Tekst(systemowy ? "str_00008" : "str_00017",
                          " a niewydrukowane etykiety pozostaną w buforze.");
            const int odpowiedz = TxTools::MsgBox(
                pytanie,
                kk::Tekst(systemowy ? "mrTxToolsMsgBoxstrc_str" : "mrTxToolsMsgBoxstrc_str_00002",
                          "Zamykanie serwera etykiet"),
                35);
            // Yes prints the incomplete page and then closes, No clears the page and then closes.
            // With the remaining answer no command is sent, so the server keeps its labels, but
            // the conversation is still ended below.
            if (odpowiedz == TxTools::idYes) {
                Uruchom(systemowy ? kk::DrukujSys : kk::DrukujSpec);
                Uruchom(zamknij);
            } else if (odpowiedz == TxTools::idNo) {
                Uruchom(systemowy ? kk::ZerujSys : kk::ZerujSpec);
                Uruchom(zamknij);
            }
        } else {
            Uruchom(zamknij);
        }
    } catch (...) {
        // Ending the conversation goes on to the disconnection whatever the server answered.
    }
    Zamykanie = false;
    // The disconnection has a guard of its own, so it is tried even after a failed command and its
    // own failure does not reach the caller.
    try {
        klient.SetConnected(false);
    } catch (...) {
    }
}

void TDmQORKodyKreskowe::Uruchom(const TPolecenie& polecenie)
{
    // Cleared for each command, so that the first step of the run puts up the title of this
    // command.
    TytulUstawiony = false;
    try {
        WykonajKrokamiZPostepem(PodajWykazy(), true, 100, [this, &polecenie](TPostep& postep, bool& koniec) {
            Krok(polecenie, postep, koniec);
        });
    } catch (const std::exception& blad) {
        // The window shows a step's error and ends the run; without a window it is shown here, and the
        // ending goes on with its next command all the same.
        if (dynamic_cast<const EQORPrzerwanie*>(&blad) == nullptr)
            EMException::ShowExceptionNow(blad);
    }
}

void TDmQORKodyKreskowe::Krok(const TPolecenie& polecenie, TPostep& postep, bool& koniec)
{
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    // Set before anything can fail: the run is over after this step unless the server turns out to
    // be busy.
    koniec = true;
    TMDDEClient& klient = polecenie.Systemowy ? *FDDEClientSys : *FDDEClientSpec;
    if (!TytulUstawiony) {
        TytulUstawiony = true;
        postep.UstawTekst1(kk::Tekst(polecenie.IdTytulu, polecenie.Tytul));
    }
    // The error is cleared on the server before it is thrown; otherwise the next command of the
    // same ending would meet it again and stop too.
    const QString blad = PodajBladSerwera(klient).trimmed();
    if (!blad.isEmpty()) {
        WyczyscBladSerwera(klient);
        throw EQORWDError(2019, nullptr, blad);
    }
    // A warning does not stop the command: it is cleared, shown, and the step goes on.
    const QString ostrzezenie = PodajOstrzezenieSerwera(klient).trimmed();
    if (!ostrzezenie.isEmpty()) {
        WyczyscOstrzezenieSerwera(klient);
        TxTools::MsgBox(ostrzezenie, kk::Tekst(polecenie.IdOstrzezenia, "Wydruk etykiety"), 48);
    }
    const QString zajety = PodajZajetoscSerwera(klient).trimmed();
    // An empty answer means the server is free: the command is sent and koniec stays true, so it
    // goes out once. Otherwise the answer is shown as progress and koniec becomes false, which
    // asks for another step.
    if (zajety.isEmpty()) {
        postep.UstawTekst2(kk::Tekst(polecenie.IdLinii2, polecenie.Linia2));
        klient.Execute(QString::fromLatin1(polecenie.Komenda));
    } else {
        postep.UstawTekst2(zajety);
        koniec = false;
    }
}
