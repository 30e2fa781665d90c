// Editing handlers of the date parameters, the checks of the two closed-period dates against the books, and
// the services built on the date of the VAT-rate change.

#include "config/DmQORWDWykazy.h"

#include "config/EdycjaParametrow.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QRegularExpression>
#include <cmath>

using namespace EdycjaParametrow;

namespace
{
// A static inside the function is built on the first call, so code that runs during start-up,
// before this file's own globals are ready, still finds it constructed.
TDmQORWDWykazy::TDialogDatyZmianyStawekVat& DialogDatyZmianyStawekVat()
{
    static TDmQORWDWykazy::TDialogDatyZmianyStawekVat dialog;
    return dialog;
}

// The constant exists for its initialiser, which registers the point at start-up; nothing reads
// it, hence the attribute. The lambda looks at the dialog when it is called, so it reports the
// state of that moment, not of the registration.
[[maybe_unused]] const bool ZgloszonyPunktDialogDatyZmianyStawekVat =
    PunktyRejestracji::Zglos(QStringLiteral("TDmQORWDWykazy::UstawDialogDatyZmianyStawekVat"),
                             [] { return bool(DialogDatyZmianyStawekVat()); });

// The second of January, not the first. It is the fallback of the first dated parameter below.
const TDateTime Rok2006 = TDateTime::EncodeDate(2006, 1, 2);
// Fallback of two parameters. For the cash report date it also means "not set", which its display
// and calendar handlers recognise by comparing day numbers.
const TDateTime Rok2050 = TDateTime::EncodeDate(2050, 1, 1);
// Lowest date of the closed period: earlier or unreadable values are raised to it.
const TDateTime Rok2000 = TDateTime::EncodeDate(2000, 1, 1);

// Drops the time of day, so two moments of one day compare equal: 45000.25 and 45000.75 both give
// 45000. The floor also rounds negative values down, where a plain cast would move them towards
// zero.
int Dzien(TDateTime d)
{
    return int(std::floor(d.Value()));
}

// A stored compact date, date part; nullopt for a text that is no date.
std::optional<TDateTime> CzytajDate(const QString& tekst)
{
    const auto data = TdtTools::TryFromString(tekst);
    return data ? std::optional<TDateTime>(TdtTools::Date(*data)) : std::nullopt;
}

// Keeps eight characters, the shortest text DataZRodziny accepts when it reads the value back.
QString DoZapisu(TDateTime data)
{
    return TdtTools::ToString(TdtTools::Date(data), TdtTools::dtfCompact).trimmed().left(8);
}

// Every output from one date: its display form, day number, the number itself and the date.
void WypelnijDate(TDateTime data, QString& t, int& i, double& f, double& e, TDateTime& d)
{
    t = TdtTools::ToString(data, TdtTools::dtfDate);
    i = Dzien(data);
    f = e = data.Value();
    d = data;
}

// The dated family: a text of eight characters or more read as a compact date, else the fallback.
TDateTime DataZRodziny(const TMCfgParam& p, TDateTime zastepcza)
{
    // Text shorter than eight characters is not parsed at all, and longer text that is no date
    // ends up the same way: the date stays empty and the fallback is returned. A stored "2024",
    // for example, gives the fallback.
    const QString tekst = p.GetValue().trimmed();
    TDateTime data;
    if (tekst.size() >= 8)
        data = CzytajDate(tekst).value_or(TDateTime());
    return data.Value() <= 0.1 ? zastepcza : TdtTools::Date(data);
}

QString ZDniemTygodnia(TDateTime data)
{
    return TdtTools::ToString(data, TdtTools::dtfDate) + QLatin1Char(' ') + TdtTools::ToDayOfWeekNamePl(data, false);
}
} // namespace

void TDmQORWDWykazy::UstawDialogDatyZmianyStawekVat(TDialogDatyZmianyStawekVat dialog)
{
    // Replaces the dialog set before. Until a callable one is given, the button handler of the
    // VAT-change date throws.
    DialogDatyZmianyStawekVat() = std::move(dialog);
}

// --- The dated family ---

void TDmQORWDWykazy::CfgSprzedazParamsZbijanieSpDetOdDatyDecode(const TMCfgParam& p, int, QString& t, int& i,
                                                                double& f, double& e, TDateTime& d)
{
    WypelnijDate(DataZRodziny(p, Rok2006), t, i, f, e, d);
}

void TDmQORWDWykazy::CfgSprzedazParamsZbijanieSpDetOdDatyGetText(TMCfgParam& p, QString& tekst, bool)
{
    tekst = ZDniemTygodnia(p.GetAsDateTime());
}

void TDmQORWDWykazy::CfgSprzedazParamsZbijanieSpDetOdDatyPrepareCalendar(TMCfgParam& p, TDateTime& data)
{
    data = p.GetAsDateTime();
}

void TDmQORWDWykazy::CfgSprzedazParamsZbijanieSpDetOdDatySetDateTime(TMCfgParam& p, TDateTime data)
{
    // Writes the text form directly; the decoder above turns it back into a date, so a time passed
    // in is lost.
    p.SetValue(DoZapisu(data));
}

void TDmQORWDWykazy::CfgInneParamsDomyslnaDataWaznosciKartyKontrDecode(const TMCfgParam& p, int, QString& t,
                                                                       int& i, double& f, double& e,
                                                                       TDateTime& d)
{
    WypelnijDate(DataZRodziny(p, Rok2050), t, i, f, e, d);
}

void TDmQORWDWykazy::CfgInneParamsDomyslnaDataWaznosciKartyKontrGetText(TMCfgParam& p, QString& tekst,
                                                                        bool pokaz)
{
    const TDateTime data = p.GetAsDateTime();
    // The day of the week is added only for display; with pokaz false the text is the bare date.
    tekst = pokaz ? ZDniemTygodnia(data) : TdtTools::ToString(data, TdtTools::dtfDate);
}

void TDmQORWDWykazy::CfgInneParamsDataKPKWSklepRapKasowyDecode(const TMCfgParam& p, int, QString& t, int& i,
                                                               double& f, double& e, TDateTime& d)
{
    WypelnijDate(DataZRodziny(p, Rok2050), t, i, f, e, d);
}

void TDmQORWDWykazy::CfgInneParamsDataKPKWSklepRapKasowyGetText(TMCfgParam& p, QString& tekst, bool)
{
    const TDateTime data = p.GetAsDateTime();
    // The fallback date is shown as a sentence instead of a day in 2050. Compared by day number,
    // so a time part would not hide it.
    tekst = Dzien(data) == Dzien(Rok2050)
                ? Tekst("TDmQORWDCfgInnePText", "NIE USTAWIONO - wartości nie będą wyliczane.")
                : ZDniemTygodnia(data);
}

void TDmQORWDWykazy::CfgInneParamsDataKPKWSklepRapKasowyPrepareCalendar(TMCfgParam& p, TDateTime& data)
{
    data = p.GetAsDateTime();
    // Without this the calendar would open in 2050 for a parameter that was not set; it opens on
    // today's date instead.
    if (Dzien(data) == Dzien(Rok2050))
        data = TdtTools::Date();
}

// Moving the date into the past is checked against the newest opening values of the cash report.
// Both refusals return before the store, so the old value stays.
void TDmQORWDWykazy::CfgInneParamsDataKPKWSklepRapKasowySetDateTime(TMCfgParam& p, TDateTime data)
{
    const TDateTime n = TdtTools::Date(data);
    // Today and later dates skip the checks, and with them the query.
    if (Dzien(n) < Dzien(TdtTools::Date())) {
        const TDateTime r = PodajDateWartosciPoczatkowychRaportu();
        // A zero day means there are no opening values, so there is nothing to protect.
        if (Dzien(r) > 0) {
            const TDateTime c = PodajParametr(631)->GetAsDateTime();
            // With opening values on 10 March and parameter 631 at 8 March, the values already
            // rest on that setting and the change is refused. With 631 at 20 March the new date
            // itself is checked next, and 5 March is refused as earlier than the values.
            if (TdtTools::DateCompare(c, r) <= 0) {
                TxTools::MsgBox(
                    Tekst("TDmQORWDCfgInnePstr", "Ponieważ po dacie tego parametru są już utworzone w bazie\n") +
                        Tekst("TDmQORWDCfgInnePstr_00001",
                              "wartości początkowe raportu kasowego - nie można zmienić\n") +
                        Tekst("TDmQORWDCfgInnePstr_00002", "ustawienia tego parametru."),
                    Tekst("nePTxToolsMsgBoxstrc_str", "Modyfikacja parametru zabroniona"), 48);
                return;
            }
            if (Dzien(n) < Dzien(r)) {
                TxTools::MsgBox(
                    Tekst("TDmQORWDCfgInnePstr_00003", "Ponieważ na dzień: ") +
                        TdtTools::ToString(r, TdtTools::dtfMessage) +
                        Tekst("QORWDCfgInnePstrToString", " są utworzone w bazie\n") +
                        Tekst("TDmQORWDCfgInnePstr_00004",
                              "wartości początkowe raportu kasowego nie można ustawić\n") +
                        Tekst("TDmQORWDCfgInnePstr_00005", "tego parametru na datę wcześniejszą niż: ") +
                        TdtTools::ToString(TDateTime(r.Value() + 1), TdtTools::dtfMessage),
                    Tekst("nePTxToolsMsgBoxstrc_str_00001", "Modyfikacja parametru zabroniona"), 48);
                return;
            }
        }
    }
    p.SetValue(DoZapisu(n));
}

// Date of the newest active row of type 1, read at the head office from its table of shop values
// and elsewhere from the local one. No row or a null date gives an empty date, which the caller
// treats as no opening values.
TDateTime TDmQORWDWykazy::PodajDateWartosciPoczatkowychRaportu()
{
    TKMQuery zapytanie;
    Baza->PowiazQuery(zapytanie);
    zapytanie.SetForwardOnly(true);
    // One text for both engines: TOP becomes LIMIT where the engine wants it.
    const QString tabela = CzyCentrala() ? QStringLiteral("SklepRapWartPocz") : QStringLiteral("RapWartPocz");
    zapytanie.SetSQL(TQORBazaDanych::ZamienTopNaLimit(
        QStringLiteral("select top 1 RWP.Data from %1 RWP where RWP.Aktywny = :Aktywny and RWP.TypRap = :TypRap "
                       "order by RWP.Data desc")
            .arg(tabela)));
    zapytanie.ParamByName(QStringLiteral("Aktywny")).SetAsInteger(1);
    zapytanie.ParamByName(QStringLiteral("TypRap")).SetAsInteger(1);
    zapytanie.Open();
    if (zapytanie.GetEof())
        return TDateTime();
    const TMField& pole = zapytanie.FieldByName(QStringLiteral("Data"));
    return pole.GetIsNull() ? TDateTime() : TdtTools::Date(pole.GetAsDateTime());
}

// --- The closed period of day settlement ---

namespace
{
// The day before the last date from PodajDateOstatniegoBO, but not below 1 January 2000. For 1
// January 2024 it gives 31 December 2023; a date of 1 January 2000 or earlier gives 1 January
// 2000. The closed-period handlers below treat this limit as "nothing closed".
TDateTime DolnaGranicaOkresu(TDmQORWDWykazy& w)
{
    const TDateTime s = w.PodajDateOstatniegoBO();
    return TdtTools::DateCompare(s, Rok2000) > 0 ? TDateTime(Dzien(s) - 1) : Rok2000;
}

} // namespace

TDateTime PodajOstatniDzienRozliczony(TDmQORWDWykazy& wykazy)
{
    TKMQuery zapytanie;
    wykazy.Baza->PowiazQuery(zapytanie);
    zapytanie.SetForwardOnly(true);
    // Both engines here take the aggregate form; no server kind of this program needs the LIMIT one.
    zapytanie.SetSQL(QStringLiteral("select max(Dzien) as MaxDzienRozl from DzienRozl where Status <> 0"));
    zapytanie.Open();
    if (zapytanie.GetEof())
        return TDateTime();
    const TMField& pole = zapytanie.FieldByName(QStringLiteral("MaxDzienRozl"));
    // An aggregate without grouping returns one row even when nothing matches, so a lack of
    // settled days shows up here as null rather than as the end of data.
    return pole.GetIsNull() ? TDateTime() : pole.GetAsDateTime();
}

void TDmQORWDWykazy::CfgInneParamsOkresZamknietyNieDoRuszeniaDecode(const TMCfgParam& p, int, QString& t,
                                                                    int& i, double& f, double& e, TDateTime& d)
{
    // Empty text, unreadable text and dates before 2000 all end at the same lowest date, so the
    // outputs always hold a real day.
    TDateTime data = Rok2000;
    const QString tekst = p.GetValue().trimmed();
    if (!tekst.isEmpty())
        data = CzytajDate(tekst).value_or(Rok2000);
    if (data < Rok2000)
        data = Rok2000;
    WypelnijDate(data, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgInneParamsOkresZamknietyNieDoRuszeniaGetText(TMCfgParam& p, QString& tekst, bool)
{
    const TDateTime data = p.GetAsDateTime();
    // A date at or below the lower limit is shown as blank. The limit moves with the books, so a
    // value shown earlier can become blank without being edited.
    tekst = TdtTools::DateCompare(data, DolnaGranicaOkresu(*this)) > 0 ? TdtTools::ToString(data, TdtTools::dtfDate)
                                                                       : QString();
}

void TDmQORWDWykazy::CfgInneParamsOkresZamknietyNieDoRuszeniaPrepareCalendar(TMCfgParam& p, TDateTime& data)
{
    const TDateTime l0 = DolnaGranicaOkresu(*this);
    data = p.GetAsDateTime();
    // A stored date below the limit would open the calendar on a day that the setter would raise
    // anyway.
    if (TdtTools::DateCompare(data, l0) < 0)
        data = l0;
}

void TDmQORWDWykazy::CfgPartieParamsOkresZamknietyNieDoRuszeniaSetText(TMCfgParam& p, const QString& tekst, int)
{
    QString pokazany;
    CfgInneParamsOkresZamknietyNieDoRuszeniaGetText(p, pokazany, true);
    const QString t = tekst.trimmed();
    // Text equal to what the cell already shows is not an edit. This also covers a blank cell left
    // blank, so the setter and its messages are not reached.
    if (t.compare(pokazany.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    // Clearing the cell means going back to the lower limit, which the setter stores as empty
    // text.
    const TDateTime data = t.isEmpty() ? DolnaGranicaOkresu(*this) : TdtTools::Date(TdtTools::FromString(t, 1));
    CfgInneParamsOkresZamknietyNieDoRuszeniaSetDateTime(p, data);
}

// Fits the new date between the lower limit and today, then checks it against the days already
// settled. The steps depend on their order: the current value is judged first, then the new one is
// clamped, and only the clamped date is compared with the first open day.
void TDmQORWDWykazy::CfgInneParamsOkresZamknietyNieDoRuszeniaSetDateTime(TMCfgParam& p, TDateTime data)
{
    const TDateTime l0 = DolnaGranicaOkresu(*this);
    // Settled days count only when the program works with batches. Otherwise the date is empty,
    // its day number falls far below the limit, and neither of the two checks on settled days
    // applies.
    const TDateTime d = CzyPracaZPartiami() ? PodajOstatniDzienRozliczony(*this) : TDateTime();
    const TDateTime dzis = TdtTools::Date();
    // The upper limit is today, but at least one day above the lower limit, so that the range is
    // not empty. With the lower limit on 4 June and today on 3 June, it becomes 5 June.
    const TDateTime u = Dzien(dzis) < Dzien(l0) + 1 ? TDateTime(Dzien(l0) + 1) : dzis;
    TDateTime c = p.GetAsDateTime();
    // An old value below the limit is treated as the limit itself, so choosing the limit for it
    // counts as no change.
    if (Dzien(c) < Dzien(l0))
        c = l0;
    TDateTime n = TdtTools::Date(data);
    if (Dzien(n) == Dzien(c))
        return;
    const int pierwszyOtwarty = Dzien(d) + 1;
    // The current value itself lies among settled days, so it is frozen. With 10 May as the last
    // settled day, a value of 8 May cannot be changed, while one of 12 May can.
    if (Dzien(d) >= Dzien(l0) && Dzien(c) < pierwszyOtwarty) {
        TxTools::MsgBox(Tekst("str_00078", "Parametr \"") + p.GetTitle() +
                            Tekst("str_00079", "\" jest w okresie zamkniętym lub nie został ustawiony przed "
                                               "rozliczeniem pierwszego dnia. Teraz nie można go zmienić."),
                        Tekst("TxToolsMsgBoxstrc_str_00003", "Modyfikacja parametru zabroniona"), 48);
        return;
    }
    // Clamping is silent: a later date becomes the upper limit and an earlier one the lower limit.
    if (Dzien(n) > Dzien(u))
        n = u;
    if (Dzien(n) < Dzien(l0))
        n = l0;
    // A new date inside the settled days is corrected with a message, not refused. With 10 May
    // settled, 7 May becomes 11 May. The date is at least the lower limit by now, so this can
    // apply only when the last settled day is not below that limit.
    if (Dzien(n) < pierwszyOtwarty) {
        TxTools::MsgBox(Tekst("str_00080", "Parametr \"") + p.GetTitle() +
                            Tekst("str_00081", "\" po modyfikacji musi być w okresie otwartym."),
                        Tekst("TxToolsMsgBoxstrc_str_00004", "Korekta parametru"), 48);
        n = TDateTime(pierwszyOtwarty);
    }
    // The limit itself is saved as empty text, so that "nothing closed" follows the books when the
    // limit moves instead of freezing an old date.
    p.SetValue(Dzien(n) > Dzien(l0) ? DoZapisu(n) : QString());
}

// --- Optional dates and the accounting period ---

namespace
{
// Three outcomes: blank text clears the value, a readable date is stored, and anything else
// changes nothing.
void OpcjonalnaSetText(TMCfgParam& p, const QString& tekst)
{
    if (tekst.trimmed().isEmpty()) {
        p.SetValue(QString());
        return;
    }
    static const QRegularExpression nieCyfry(QStringLiteral("[^0-9]"));
    QString cyfry = tekst;
    // Separators are dropped first, so "2024-05-31" becomes "20240531". At least eight digits are
    // needed and only the first eight are used: "24-05-31" leaves six and is ignored, while a time
    // typed after the date does no harm.
    cyfry.remove(nieCyfry);
    // A text that is no date is ignored without a word, as the operator sees the cell unchanged.
    if (const auto data = CzytajDate(cyfry.left(8)); data && cyfry.size() >= 8)
        p.SetAsDateTime(*data);
}

void OpcjonalnaKalendarz(TMCfgParam& p, TDateTime& data)
{
    const TDateTime wartosc = p.GetAsDateTime();
    // An empty value leaves the date as the caller passed it in, so the calendar does not jump to
    // day zero.
    if (Dzien(wartosc) != 0)
        data = wartosc;
}
} // namespace

void TDmQORWDWykazy::CfgCentralaParamsReplikacjaOdDatyGetText(TMCfgParam& p, QString& tekst, bool)
{
    const TDateTime data = p.GetAsDateTime();
    // Day zero means no date and is shown as blank, matching the setter, which turns blank text
    // into an empty value.
    tekst = Dzien(data) == 0 ? QString() : ZDniemTygodnia(data);
}

void TDmQORWDWykazy::CfgCentralaParamsReplikacjaOdDatySetText(TMCfgParam& p, const QString& tekst, int)
{
    OpcjonalnaSetText(p, tekst);
}

void TDmQORWDWykazy::CfgCentralaParamsReplikacjaOdDatyPrepareCalendar(TMCfgParam& p, TDateTime& data)
{
    OpcjonalnaKalendarz(p, data);
}

void TDmQORWDWykazy::CfgFirmaParamsDataUrodzeniaGetText(TMCfgParam& p, QString& tekst, bool)
{
    const TDateTime data = p.GetAsDateTime();
    tekst = Dzien(data) == 0 ? QString() : TdtTools::ToString(data, TdtTools::dtfDate);
}

void TDmQORWDWykazy::CfgFirmaParamsDataUrodzeniaSetText(TMCfgParam& p, const QString& tekst, int)
{
    OpcjonalnaSetText(p, tekst);
}

void TDmQORWDWykazy::CfgFirmaParamsDataUrodzeniaPrepareCalendar(TMCfgParam& p, TDateTime& data)
{
    OpcjonalnaKalendarz(p, data);
}

void TDmQORWDWykazy::CfgKsiegowoscParamsKoniecOkresuZamknietegoGetText(TMCfgParam& p, QString& tekst, bool)
{
    // No blank form here, unlike the optional dates above: whatever date is held is shown.
    tekst = TdtTools::ToString(p.GetAsDateTime(), TdtTools::dtfDate);
}

void TDmQORWDWykazy::CfgKsiegowoscParamsKoniecOkresuZamknietegoSetText(TMCfgParam& p, const QString& tekst, int)
{
    p.SetAsDateTime(TdtTools::Date(TdtTools::FromString(tekst, 1)));
}

// --- The VAT-change date ---

void TDmQORWDWykazy::CfgInneParamsDataZmianyStawekVATDecode(const TMCfgParam& p, int, QString& t, int& i,
                                                            double& f, double& e, TDateTime& d)
{
    const QString tekst = p.GetValue().trimmed();
    TDateTime data;
    if (!tekst.isEmpty())
        data = CzytajDate(tekst).value_or(TDateTime());
    // Values under 0.1 count as no date, which covers both empty and unreadable text.
    if (data.Value() < 0.1) {
        WypelnijDate(TDateTime(), t, i, f, e, d);
        // WypelnijDate has just put the display form of day zero into the text; it is cleared so
        // that a missing date reads as blank while the numbers stay zero.
        t.clear();
    } else {
        WypelnijDate(data, t, i, f, e, d);
    }
}

void TDmQORWDWykazy::CfgInneParamsDataZmianyStawekVATBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    if (!DialogDatyZmianyStawekVat())
        throw EMException(QStringLiteral("Okno daty zmiany stawek VAT nie jest dostępne w tym programie"));
    // The dialog starts from the current date, and the result is written back only when it was
    // accepted. A cancelled dialog leaves the parameter as it was.
    TDateTime data = p.GetAsDateTime();
    zaakceptowano = DialogDatyZmianyStawekVat()(*this, data);
    if (zaakceptowano)
        p.SetAsDateTime(data);
}

namespace
{
// The date of the change when a reference date before it asks for the change's values; nullopt otherwise.
std::optional<TDateTime> DataZmianyDoOdczytu(TMCfgParam* parametr, TDateTime odniesienie)
{
    // With the change on 1 July, a reference of 30 June gives 1 July, while 1 July or later gives
    // nothing. An empty reference passes as a date before the change. Without a change date the
    // result is always nullopt, and both services below then skip the database.
    const TDateTime v = parametr->GetAsDateTime();
    if (v.Value() < 0.1)
        return std::nullopt;
    if (odniesienie.Value() >= 0.1 && TdtTools::DateCompare(odniesienie, v) >= 0)
        return std::nullopt;
    return TdtTools::Date(v);
}

// The module's one query of the VAT-change services, made on first use and kept for the module's life.
TKMQuery& ZapytanieZmianyStawek(TDmQORWDWykazy& w)
{
    // Both services share this object, so only one of them can have its result open at a time;
    // neither may be called while the other is still reading rows.
    if (!w.ZapytanieDatyZmianyVat) {
        w.ZapytanieDatyZmianyVat = std::make_unique<TKMQuery>();
        w.Baza->PowiazQuery(*w.ZapytanieDatyZmianyVat);
        w.ZapytanieDatyZmianyVat->SetForwardOnly(true);
    }
    return *w.ZapytanieDatyZmianyVat;
}

// Closes the shared query on every path: the next call opens it with its own statement.
struct TZamknij {
    TKMQuery& Zapytanie;
    // Runs on early returns and on exceptions alike. It holds a reference only, so the query has
    // to outlive it, which the module's ownership ensures.
    ~TZamknij() { Zapytanie.Close(); }
};
} // namespace

// Reads rate and prices of one item from the VAT-change documents of that day. The caller's own
// warehouse is preferred, with the first row found as a substitute. Each output pointer may be
// null, and when the result is false none of them has been written.
bool TDmQORWDWykazy::PodajPozycjeZmianyStawekVat(int towId, int magId, double* cenaDet, double* cenaZak,
                                                 qint16* stawka, TDateTime dataOdniesienia)
{
    const auto v = DataZmianyDoOdczytu(DataZmianyStawekVat, dataOdniesienia);
    if (!v)
        return false;
    TKMQuery& q = ZapytanieZmianyStawek(*this);
    TZamknij zamknij{q};
    q.SetSQL(QStringLiteral("select D.MagId, PD.Stawka, PD.CenaPoRab as CenaZak, PD.CenaDet "
                            "from PozDok PD join Dok D on PD.DokId = D.DokId "
                            "where PD.TowId = :TowId and PD.TypPoz = 4 and D.Data = :Data and D.Aktywny <> 0 "
                            "and D.TypDok = 100 order by D.Data, D.KolejnyWDniu"));
    q.ParamByName(QStringLiteral("TowId")).SetAsInteger(towId);
    q.ParamByName(QStringLiteral("Data")).SetAsDateTime(*v);
    q.Open();
    bool znaleziono = false;
    for (; !q.GetEof(); q.Next()) {
        const bool swojMagazyn = magId >= 0 && q.FieldByName(QStringLiteral("MagId")).GetAsInteger() == magId;
        // Once a substitute is held, rows of other warehouses are passed over. For magId 3 and
        // rows from warehouses 1, 2, 3 and 3, the first is taken, the second skipped, the third
        // overwrites the outputs and ends the loop.
        if (znaleziono && !swojMagazyn)
            continue;
        if (stawka != nullptr)
            *stawka = qint16(PobierzStawkeVatZPola(q.FieldByName(QStringLiteral("Stawka"))));
        if (cenaDet != nullptr)
            *cenaDet = PobierzCeneZPola(q.FieldByName(QStringLiteral("CenaDet"))).ToDouble();
        if (cenaZak != nullptr)
            *cenaZak = PobierzCeneZPola(q.FieldByName(QStringLiteral("CenaZak"))).ToDouble();
        znaleziono = true;
        // A negative magId means that any warehouse will do, so the first row settles it.
        if (magId < 0 || swojMagazyn)
            break;
    }
    return znaleziono;
}

// Fills the index with the rate of every item in the VAT-change documents of that day and returns
// the number of entries. One pass replaces a query per item.
int TDmQORWDWykazy::PodajStawkiZmianyStawekVat(TMacIntegerIndex& indeks, int magId, TDateTime dataOdniesienia)
{
    // Cleared before the date test, so entries from an earlier call do not remain when there is
    // nothing to read and 0 is returned.
    indeks.Clear();
    const auto v = DataZmianyDoOdczytu(DataZmianyStawekVat, dataOdniesienia);
    if (!v)
        return 0;
    TKMQuery& q = ZapytanieZmianyStawek(*this);
    TZamknij zamknij{q};
    q.SetSQL(QStringLiteral("select D.MagId, PD.TowId, PD.Stawka from PozDok PD join Dok D on PD.DokId = D.DokId "
                            "where PD.TypPoz = 4 and D.Data = :Data and D.Aktywny <> 0 and D.TypDok = 100 "
                            "order by D.Data, D.KolejnyWDniu"));
    q.ParamByName(QStringLiteral("Data")).SetAsDateTime(*v);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const int towId = q.FieldByName(QStringLiteral("TowId")).GetAsInteger();
        const int stawka = qint16(q.FieldByName(QStringLiteral("Stawka")).GetAsInteger());
        // The first row of an item is taken from any warehouse; later rows count only from the
        // caller's own, or from all when magId is negative. For magId 3 and rows of one item from
        // 1, 3 and 2, the rate from 3 remains.
        if (!indeks.Contains(towId) || magId < 0 || q.FieldByName(QStringLiteral("MagId")).GetAsInteger() == magId)
            indeks.Set(towId, stawka);
    }
    return indeks.GetCount();
}
