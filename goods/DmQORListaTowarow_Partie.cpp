/*
 * Carries the common frame of group actions on the picked goods, and one action built on it. A
 * click handler asks its question and calls WykonajAkcjeGrupowa, which checks the service
 * password, runs the worker, reports the outcome and refreshes the list. The worker hands two
 * callbacks to ZmienTowaryPartiami: one collects the ids that need a change, the other writes the
 * change for a comma-separated list of ids. The password check is a function registered from
 * outside, and unrestricted runs cannot start until it is set. The fiscal action at the end
 * follows this path and marks goods for export.
 */
#include "goods/DmQORListaTowarow.h"
#include "goods/ZmianaTowarowPartiami.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "framework/OknoWykazu.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <functional>

#include <QThread>
#include <QVariant>

using namespace Qt::StringLiterals;

void TDmQORListaTowarow::ZmienTowaryPartiami(TPostep& postep, const QString& tytul, int akcja,
                                             const TAnaliza& analiza, const TPartia& partia,
                                             const QString& tekstZmiany, bool sklepyTylkoZCentrali)
{
    TZmianaPartiami zmiana;
    zmiana.Tytul = tytul;
    zmiana.Akcja = akcja;
    zmiana.TekstZmiany = tekstZmiany;
    // Sklepy needs an action number above zero first, so the fiscal action, which passes 0, leaves
    // it false everywhere. With 204 it is true at head office, and elsewhere only under remote
    // price management and when the caller has not set sklepyTylkoZCentrali.
    zmiana.Sklepy = akcja > 0 && (Wykazy->CzyCentrala(false) ||
                                  (!sklepyTylkoZCentrali && Wykazy->CzyZdalneZarzadzanieCenami()));
    zmiana.PauzaMs = PauzaPartiiMs;
    ::ZmienTowaryPartiami(*PodajBazeDanych(), postep, zmiana, ZaznaczoneTowary.GetCount(), analiza, partia,
                          LiczbaZmienionych);
}

namespace DmQORListaTowarow_Partie_detail
{

// A static inside the function is built on first use, so the slot exists even if other static
// initialisers reach for it before this unit's own have run.
TDmQORListaTowarow::TWeryfikacjaHasla& WeryfikacjaHasla()
{
    static TDmQORListaTowarow::TWeryfikacjaHasla weryfikacja;
    return weryfikacja;
}

// The constant exists for the call that initialises it. The lambda looks at the slot each time it
// is asked, so a check set later still counts.
[[maybe_unused]] const bool ZgloszonyPunktWeryfikacjaHasla = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORListaTowarow::UstawWeryfikacjeHasla"), [] { return bool(WeryfikacjaHasla()); });

} // namespace DmQORListaTowarow_Partie_detail

namespace partie = DmQORListaTowarow_Partie_detail;

void TDmQORListaTowarow::CzytajZaznaczone(
    const QString& zapytanie, bool zWarunkiem,
    const std::function<void(int towId, const QVariantList& wiersz)>& wiersz, const QString& kolumnaId)
{
    ::CzytajZaznaczone(*PodajBazeDanych(), ZaznaczoneTowary, zapytanie, zWarunkiem, wiersz, kolumnaId);
}

QString TDmQORListaTowarow::TekstAkcji(const char16_t* id, const char16_t* domyslny)
{
    // Texts fetched through here share one group name; the Polish wording is handed over as the
    // default.
    return TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s, QString::fromUtf16(id), QString::fromUtf16(domyslny));
}

// Replaces the check set before; passing an empty function makes the next unrestricted run throw
// EQORPrzerwanie.
void TDmQORListaTowarow::UstawWeryfikacjeHasla(TWeryfikacjaHasla weryfikacja)
{
    partie::WeryfikacjaHasla() = std::move(weryfikacja);
}

void TDmQORListaTowarow::WeryfikujHasloSerwisowe(TQORBazaDanych& baza)
{
    // Nothing may change without the password: with no check registered there is nobody to confirm it.
    if (!partie::WeryfikacjaHasla())
        throw EQORPrzerwanie();
    // Any result is ignored here, so the check can stop the run only by throwing.
    partie::WeryfikacjaHasla()(baza, 3, false);
}

bool TDmQORListaTowarow::WykonajAkcjeGrupowa(const QString& tytul,
                                             const std::function<void(TPostep&)>& operacja,
                                             const std::function<QString()>& sukces,
                                             const QString& przerwanie, bool ograniczona,
                                             const QString& tytulPrzerwania)
{
    // Comes before anything else: an exception from here skips the run, the messages and the
    // refresh.
    if (!ograniczona)
        WeryfikujHasloSerwisowe(*PodajBazeDanych());
    LiczbaZmienionych = 0;
    // An error of the run is shown and ends it unfinished: what was committed before it stays, so the
    // operator is warned that only part of the goods may have changed.
    const bool gotowe = WykonajPokazujacBlad(Wykazy, tytul, operacja);
    // A finished run shows the success box only when unrestricted, while an unfinished one warns
    // in both modes. The success text is asked for after the run, so it can use counts the run
    // gathered.
    if (gotowe && !ograniczona)
        TxTools::MsgBox(sukces(), tytul, 64);
    else if (!gotowe)
        TxTools::MsgBox(przerwanie, tytulPrzerwania.isEmpty() ? tytul : tytulPrzerwania, 48);
    // Needed after an interrupted run too, as batches already committed may have changed what the
    // list shows.
    OdswiezPoAkcjiGrupowej();
    return gotowe;
}

void TDmQORListaTowarow::OdswiezPoAkcjiGrupowej()
{
    if (OknoAkcjiGrupowej != nullptr)
        OknoAkcjiGrupowej->Odswiez(true);
    else
        Wczytaj();
}

void TDmQORListaTowarow::PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    const QString tytul = TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s, u"aifTxToolsMsgBoxstrc_str_00001"_s,
                                               u"Aktualizacja do zamkniętej zmiany fiskalnej"_s);
    // Koniec keeps the line breaks apart from the translated text, so a translation cannot lose
    // them.
    struct TKawalek {
        const char16_t* Id;
        const char16_t* Tekst;
        const char16_t* Koniec;
    };
    // The order is that of the message, and the entry with 00046 completes the sentence begun in
    // 00045.
    static constexpr TKawalek Pytanie[] = {
        {u"TDmQORLiPMIAkcjastr_00031",
         u"Operacja ustawia wskazanym towarom flagi eksportu \"aktualizacja do zamkniętej zmiany "
         u"fiskalnej\".",
         u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00040",
         u"W celu wymuszenia eksportu wprowadzonych zmian należy uruchomić transmisję towarów w trybie "
         u"\"aktualizacja - zamknięta zmiana fiskalna\".",
         u"\r\n\r\n"},
        {u"TDmQORLiPMIAkcjastr_00041",
         u"UWAGA: W celu aktualizacji bazy na urządzeniach w trybie zamkniętej zmiany fiskalnej, przed "
         u"uruchomieniem eksportu, wymagane jest:",
         u"\r\n\r\n"},
        {u"TDmQORLiPMIAkcjastr_00042",
         u"- wykonanie raportów dobowych na kasach (kasy muszą być po raporcie dobowym)", u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00043",
         u"- wykonanie importu sprzedaży z kas do programu Qorvana (dla kas Novitus dodatkowo może być "
         u"wymagane "
         u"zerowanie liczników sprzedaży)",
         u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00044", u"- zmiana kolejności stawek VAT w kasach fiskalnych (jeśli dotyczy)",
         u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00045",
         u"- w przypadku zmiany konfiguracji stawek VAT, ustawienie tablicy stawek VAT w programie, zgodnie "
         u"z "
         u"aktualną konfiguracją",
         u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00046",
         u"kasy (dotyczy sterowników z dostępną opcją \"Tablica stawek VAT\" w zakładce \"Inne "
         u"ustawienia\").",
         u"\r\n\r\n"},
        {u"TDmQORLiPMIAkcjastr_00047", u"Czy kontynuować?", u""},
    };
    QString pytanie;
    for (const TKawalek& k : Pytanie)
        pytanie += TekstAkcji(k.Id, k.Tekst) + QString::fromUtf16(k.Koniec);
    if (TxTools::MsgBox(pytanie, tytul, 36) != 6)
        return;
    WykonajAkcjeGrupowa(
        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00027", u"Aktualizacja do zamkniętej zmiany fiskalnej"),
        [this](TPostep& postep) { WykonajAktualizacjeDoZamknietejZmianyFiskalnej(postep); },
        [] { return TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00026", u"Operacja zakończona pomyślnie"); },
        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00024",
                   u"Operacja została przerwana.\r\n Aktualizacja mogła zostać zmieniona tylko dla części "
                   u"towarów."),
        false, TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00025", u"Aktualizacja do zamkniętej zmiany fiskalnej"));
}

void TDmQORListaTowarow::WykonajAktualizacjeDoZamknietejZmianyFiskalnej(TPostep& postep)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        // Goods no till holds need nothing.
        CzytajZaznaczone(u"select TowId from KasTow\r\n"_s, false,
                         [&](int towId, const QVariantList&) { potrzebne.Add(towId); });
    };
    // Both tables take the same batch: Towar gets a new change date, without touching
    // ZmianaIstotna, and the KasTow rows get the flag.
    auto partia = [&](const QString& lista) {
        baza.ExecSQL(u"update Towar\r\nset Zmiana = getdate()\r\nwhere TowId in ("_s + lista + u")\r\n"_s);
        baza.ExecSQL(u"update KasTow\r\nset ZmianyInne = 1\r\nwhere TowId in ("_s + lista + u")\r\n"_s);
    };
    ZmienTowaryPartiami(
        postep,
        TekstAkcji(u"WewnGrupAFmProgrUstawTek_00004", u"aktualizacja do \"zamkniętej zmiany fiskalnej\""), 0,
        analiza, partia);
}
