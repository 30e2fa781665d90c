// Editing handlers of the sales, purchase and till parameters: settings refused while another one is on or
// off, warnings and questions on settings with consequences, repaired stored values, and the readable form of
// numbers, colours and symbol lists; and the escaping of one field of a ";"-separated record.

#include "config/DmQORWDWykazy.h"

#include "config/EdycjaParametrow.h"
#include "framework/Kodowanie.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QColor>
#include <algorithm>

using namespace EdycjaParametrow;

namespace DmQORWDWykazy_Sprzedaz
{
// White as a colour number, 0xFFFFFF. The highlight colour handlers treat it as "no colour", the
// same as a negative stored value.
constexpr int Bialy = 16777215;

// Returned by reference so that the setter can replace it and the button handler can call it. The
// function-local static is built on first use, so a static initialiser in another unit may get
// here before this unit's own statics exist.
TDmQORWDWykazy::TDialogPodsumowania& DialogPodsumowania()
{
    static TDmQORWDWykazy::TDialogPodsumowania dialog;
    return dialog;
}

// The constant exists to run the registration during static initialisation. The lambda looks at
// the hook each time it is called, so a dialog set later is still noticed.
[[maybe_unused]] const bool ZgloszonyPunktDialogPodsumowania = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORWDWykazy::UstawDialogPodsumowania"), [] { return bool(DialogPodsumowania()); });

TDmQORWDWykazy::TWyborKoloru& WyborKoloru()
{
    static TDmQORWDWykazy::TWyborKoloru wybor;
    return wybor;
}

[[maybe_unused]] const bool ZgloszonyPunktWyborKoloru = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORWDWykazy::UstawWyborKoloru"), [] { return bool(WyborKoloru()); });

void Uwaga(const QString& tekst, const char* kluczTytulu)
{
    TxTools::MsgBox(tekst, Tekst(kluczTytulu, "UWAGA!"), Ostrzezenie);
}

// The integer form of a stored text read as 0 while a condition holds.
void ZeroGdy(bool warunek, const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d)
{
    // The default decoding comes first and fills every form. The zero then replaces the integer
    // alone, so the text form still shows what is stored.
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    if (rodzaj == TMCfgParam::mftInteger && warunek)
        i = 0;
}

// One kind of document that can be included in the totals. Symbol is the code looked for in the
// value of parameter 621, IdTekstu the key of the translated name, and Nazwa the Polish name
// handed over with that key.
struct TRodzajPodsumowania {
    const char* Symbol;
    const char* Nazwa;
    const char* IdTekstu;
};
// The position in this table is the row number that the functions below take and return, so the
// order matters. Rows 0 and 1 must stay MP and MWZAK, because a stored "1" selects exactly these
// two. A new symbol must not contain another one or be part of it, since symbols are found by a
// substring search.
const TRodzajPodsumowania RodzajePodsumowania[] = {
    {"MP", "MP", "TFmQORKoGetOpisPreturn"},
    {"MWZAK", "MW w cenach zakupu", "TFmQORKoGetOpisPreturn_00001"},
    {"PZ", "PZ", "TFmQORKoGetOpisPreturn_00002"},
    {"ZWRDOST", "Zwrot do dostawcy", "TFmQORKoGetOpisPreturn_00003"},
    {"ROZBDOST", "Rozbieżność z dostawy", "TFmQORKoGetOpisPreturn_00004"},
    {"ROZBWYD", "Rozbieżność z wydania - w cenach zakupu", "TFmQORKoGetOpisPreturn_00010"},
    {"ZWODB", "Zwrot od odbiorcy - w cenach zakupu", "TFmQORKoGetOpisPreturn_00011"},
    {"PW", "PW", "TFmQORKoGetOpisPreturn_00012"},
    {"RW", "RW", "TFmQORKoGetOpisPreturn_00013"},
    {"STR", "Strata", "TFmQORKoGetOpisPreturn_00014"},
};

// Bytes of code page 1250 that a record field keeps as they are.
bool ZostajeWPolu(unsigned char b)
{
    // Explicit ranges keep the test independent of the C locale, which isalnum would follow.
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9'))
        return true;
    // Left out of the list, and therefore escaped, are the space, both quotes, the semicolon, the
    // backslash, the backtick, the tilde and the control characters. The semicolon has to be
    // escaped because it separates fields, the backslash because it opens an escape.
    if (b < 0x80)
        return QByteArrayView("!#$%&()*+,-./:<=>?@[]^_{|}").contains(char(b));
    // Above ASCII the national letters of the table stay readable in the record; other high bytes
    // are escaped.
    for (unsigned char litera : Kodowanie::LiteryWindows1250)
        if (b == litera)
            return true;
    return false;
}
} // namespace DmQORWDWykazy_Sprzedaz

using namespace DmQORWDWykazy_Sprzedaz;

// Replaces the earlier dialog. With an empty one set, the button handler of the totals reports
// that nothing was accepted.
void TDmQORWDWykazy::UstawDialogPodsumowania(TDialogPodsumowania dialog)
{
    DialogPodsumowania() = std::move(dialog);
}

// Replaces the earlier colour chooser. Without one, the colour button keeps the colour it started
// from.
void TDmQORWDWykazy::UstawWyborKoloru(TWyborKoloru wybor)
{
    WyborKoloru() = std::move(wybor);
}

// --- Network identifiers on the card ---

void TDmQORWDWykazy::CfgTalvoprintParamsTalvoprintSiecNaKarcieDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                     int& i, double& f, double& e, TDateTime& d)
{
    // The text and integer forms are both filled from one clamped number, so they cannot disagree;
    // other forms take the default decoding.
    if (rodzaj != TMCfgParam::mftString && rodzaj != TMCfgParam::mftInteger) {
        p.DefaultDecode(rodzaj, t, i, f, e, d);
        return;
    }
    // A stored "7" gives 7 and "07", "250" gives 99 and "99", and a text that is no number gives 0
    // and "00".
    i = Ogranicz(LiczbaLub(p.GetValue().trimmed(), 0), 0, 99);
    t = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

void TDmQORWDWykazy::CfgTalvoprintParamsTalvoprintSiecNaKarcieEncode(TMCfgParam& p, int rodzaj, const QString& t,
                                                                     int i, double f, double e, TDateTime d)
{
    // The default encoding runs first so that forms other than integer and text also leave a value
    // in the parameter, which is then read back as a number. It is also the fallback for a text
    // that cannot be read.
    p.DefaultEncode(rodzaj, t, i, f, e, d);
    qint64 liczba = LiczbaLub(p.GetValue().trimmed(), 0);
    if (rodzaj == TMCfgParam::mftInteger)
        liczba = i;
    else if (rodzaj == TMCfgParam::mftString)
        liczba = LiczbaLub(t.trimmed(), liczba);
    // Whatever form came in, the stored value ends as two digits from 00 to 99: an integer 5 is
    // kept as "05", and -3 as "00".
    p.SetValue(QStringLiteral("%1").arg(Ogranicz(liczba, 0, 99), 2, 10, QLatin1Char('0')));
}

void TDmQORWDWykazy::CfgTalvoprintParamsTalvoprintSiecNaKarcieBtnClick(TMCfgParam& p, bool& wDol)
{
    p.SetAsInteger(p.GetAsInteger() + (wDol ? -1 : 1));
}

// --- Drop lists with a rule ---

void TDmQORWDWykazy::CfgTalvoprintParamsRegulyRabatoweSetText(TMCfgParam& p, const QString&, int indeks)
{
    // An index outside the two entries, such as -1 for no selection, leaves the stored value
    // alone.
    if (indeks == 0 || indeks == 1)
        p.SetAsInteger(indeks);
}

void TDmQORWDWykazy::CfgTalvoprintParamsRegulyRabatoweDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                             double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgInneParamsSposobLiczeniaRapKasowegoSetText(TMCfgParam& p, const QString&, int indeks)
{
    // Entry 1 needs a confirmation, and its wording depends on the program number. Other entries
    // are written without a question.
    if (indeks == 1) {
        const QString tekst =
            Baza->NumerProgramu() == 5
                ? Komunikat({{"msg_00002",
                              "Dla działania tego trybu potrzebny jest moduł dodatkowy rozliczania kasjerów w "
                              "programie Qorvana7 na sklepach.",
                              LF},
                             {"msg_00003",
                              "Dodatkowo wymagana jest odpowiednia konfiguracja profili Rozliczenia zmian kasjerów w "
                              "Kasix7.",
                              LFLF},
                             {"msg_00004", "Na pewno zmienić ustawienie tego parametru?"}})
                : Komunikat({{"msg_00005",
                              "Raport z takim ustawieniem będzie prawidłowo działał jedynie przy współpracy ze "
                              "stanowiskami Kasix 7.2 oraz Talvoprint.",
                              LF},
                             {"msg_00006", "Dla elektronicznych kas fiskalnych to nie będzie działać prawidłowo.",
                              LFLF},
                             {"msg_00007", "Na raporcie kasowym nie będą uwzględniane składniki:", LF},
                             {"msg_00008", "doładowanie i rozładowanie karty oraz zerowanie stanu gotówki.", LFLF},
                             {"msg_00009",
                              "Koniecznym jest wykonywanie na bieżąco rozliczeń zmian kasjerów oraz wypełnianie na "
                              "nich kwot w kolumnie \"Zamknięcie\".",
                              LF},
                             {"msg_00010", "Pozycja Utarg na kasie jest bowiem brana z tych pól.", LFLF},
                             {"msg_00011", "Czy jesteś pewien, że spełniasz powyższe?"}});
        // Any answer but yes turns the choice into 0, and that 0 is written below, even if 1 was
        // stored before.
        if (TxTools::MsgBox(tekst, Tekst("ifTxToolsMsgBoxmsgc_str", "Raport kasowy"), PytanieOstrzegawcze) != Tak)
            indeks = 0;
    }
    p.SetAsInteger(indeks);
}

void TDmQORWDWykazy::CfgInneParamsSposobLiczeniaRaportuKasowegoDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                      int& i, double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgInneParamsCenaFifoWCenieMagSetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    // A refused choice is not dropped: after the warning, 0 is written in its place. The decoder
    // below applies the same condition to the integer form, which covers a value stored before
    // batch work was switched on.
    if (indeks > 0 && CzyPracaZPartiami()) {
        Uwaga(Tekst("TxToolsMsgBox_00006",
                    "Gdy włączona praca z partiami towarów nie można używać rozliczania programem Fifrano.exe."),
              "TxToolsMsgBox_00007");
        indeks = 0;
    }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgInneParamsCenaFifoWCenieMagDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                          double& f, double& e, TDateTime& d)
{
    ZeroGdy(CzyPracaZPartiami(), p, rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgInneParamsPozCenFifoWRapSetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    // Two conditions block this entry: work with batches, or parameter 577 at 1. The integer form
    // in the decoder below obeys the same pair, so change both together.
    if (indeks == 1 && (CzyPracaZPartiami() || PodajParametr(577)->GetAsInteger() == 1)) {
        Uwaga(Tekst("MWDCfgInnePTxToolsMsgBox_00004",
                    "Nie można włączyć parametru gdy włączona praca z partiami lub Fifrano.exe."),
              "MWDCfgInnePTxToolsMsgBox_00005");
        indeks = 0;
    }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgInneParamsPozCenFifoWRapDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                       double& f, double& e, TDateTime& d)
{
    // 577 is read only for the integer form: its own decoder reads this module's state, never this parameter.
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    // The kind is tested first, so the short-circuit keeps other forms from reading parameter 577.
    if (rodzaj == TMCfgParam::mftInteger && (CzyPracaZPartiami() || PodajParametr(577)->GetAsInteger() == 1))
        i = 0;
}

void TDmQORWDWykazy::CfgSprzedazParamsZwParTylkoInfoSetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    // Entry 2 is on the list but cannot be chosen by hand: the user gets the reason and 0 is
    // written.
    if (indeks == 2) {
        Uwaga(Komunikat({{"TxToolsMsgBox_00010",
                          "Nie można ustawić opcji \"dokument przychodowy - uznane reklamacje\"\nTaki podtyp można "
                          "wygenerować tylko z dokumentu reklamacji."}}),
              "TxToolsMsgBox_00011");
        indeks = 0;
    }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgSprzedazParamsZwParTylkoInfoDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                           double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    // A 2 that is already stored reads as 0 in the integer form, in step with the refusal above;
    // the other forms keep what the default decoding gave.
    if (rodzaj == TMCfgParam::mftInteger && i == 2)
        i = 0;
}

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazKalkulacjaZamOdbSetText(TMCfgParam& p, const QString& tekst,
                                                                      int indeks)
{
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazKalkulacjaZamOdbDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                     int& i, double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgSprzedazParamsQorEDIAktualizacjaCenSpCentNaModPZMPSetText(TMCfgParam& p,
                                                                                  const QString& tekst, int indeks)
{
    // Switching the option off goes through without a check. A non-zero index needs parameter 626
    // to be non-zero as well, otherwise 0 is written after the warning.
    if (indeks != 0 && PodajParametr(626)->GetAsInteger() == 0) {
        TxTools::MsgBox(QStringLiteral("Aby można było włączyć parametr\r\n\"QorEdi - aktualizacja cen sprzedaży "
                                       "przez dokumenty PZ/MP w module zdalnego zarządzania cenami na kasach\"\r\n"
                                       "musi być włączony parametr \"QorEDI - importować nowe ceny sprzedaży\"."),
                        QStringLiteral("Błędne ustawienie parametru"), Ostrzezenie);
        indeks = 0;
    }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

// --- Payment terms from the payer and the transfer block from 15000 zł lock each other ---

namespace DmQORWDWykazy_Sprzedaz
{
// Two parameters that depend on each other, given by number, with the texts of their messages. The
// rule for a pair is that Blokada may be 1 only while Warunki is not 0. UstawBlokade guards it
// when the block is switched on, UstawWarunki when the terms are switched off.
struct TParaPlatnosci {
    int Warunki;
    int Blokada;
    const char* KluczBlokady;
    // Polish title of the terms parameter, put into the refusal message in place of %1.
    const char* TytulWarunkow;
    const char* KluczTytuluBlokady;
    const char* KluczWarunkow;
    // Key of the second line of the message in UstawWarunki, the one that names the block; it is
    // not used as a window title.
    const char* KluczTytuluBlokadyTekst;
    const char* KluczTytuluWarunkow;
};
const TParaPlatnosci Sprzedaz = {291,
                                 295,
                                 "TDmQORWDCfgSprzestr_00005",
                                 "Warunki płatności/rabat pobierane są z płatnika dokumentu",
                                 "rzeTxToolsMsgBoxstrc_str_00003",
                                 "TDmQORWDCfgSprzestr_00006",
                                 "TDmQORWDCfgSprzestr_00007",
                                 "rzeTxToolsMsgBoxstrc_str_00004"};
const TParaPlatnosci Zakupy = {178,
                               179,
                               "TDmQORWDCfgZakupstr_00003",
                               "Warunki płatności pobierane są z płatnika dokumentu",
                               "kupTxToolsMsgBoxstrc_str_00002",
                               "TDmQORWDCfgZakupstr_00004",
                               "TDmQORWDCfgZakupstr_00005",
                               "kupTxToolsMsgBoxstrc_str_00003"};

// Writes the block side of a pair. For sales, with 291 at 0, choosing 1 for 295 shows the warning
// and stores 0, so the terms have to be switched on first.
void UstawBlokade(TDmQORWDWykazy& w, TMCfgParam& p, int indeks, const TParaPlatnosci& para)
{
    if (indeks == 1 && w.PodajParametr(para.Warunki)->GetAsInteger() == 0) {
        const QString tekst = QStringLiteral("Zmiana wartości parametru nie jest możliwa, gdy wyłączony parametr "
                                             "\"%1\".")
                                  .arg(QString::fromUtf8(para.TytulWarunkow));
        // The byte array from toUtf8 lives until the end of this whole statement, so the pointer
        // passed to Tekst stays valid during the call.
        TxTools::MsgBox(Tekst(para.KluczBlokady, tekst.toUtf8().constData()), Tekst(para.KluczTytuluBlokady, "UWAGA!"),
                        Ostrzezenie);
        indeks = 0;
    }
    ZapiszIndeks(p, indeks);
}

// Writes the terms side of a pair, the mirror of UstawBlokade. For purchases, with 179 at 1,
// choosing 0 for 178 shows the warning and stores 1, so the block has to be switched off first.
void UstawWarunki(TDmQORWDWykazy& w, TMCfgParam& p, int indeks, const TParaPlatnosci& para)
{
    if (indeks == 0 && w.PodajParametr(para.Blokada)->GetAsInteger() == 1) {
        TxTools::MsgBox(
            Komunikat({{para.KluczWarunkow, "Zmiana wartości parametru nie jest możliwa, gdy włączony parametr",
                        CRLF},
                       {para.KluczTytuluBlokadyTekst,
                        " \"Blokada formy płatności \"przelew\", kiedy suma transakcji w okresie rozliczeniowym z "
                        "kontrahentem przekracza 15000 zł\"."}}),
            Tekst(para.KluczTytuluWarunkow, "UWAGA!"), Ostrzezenie);
        indeks = 1;
    }
    ZapiszIndeks(p, indeks);
}
} // namespace DmQORWDWykazy_Sprzedaz

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazWarunkiPlatnosciZPlatnikaSetText(TMCfgParam& p, const QString&,
                                                                               int indeks)
{
    UstawWarunki(*this, p, indeks, DmQORWDWykazy_Sprzedaz::Sprzedaz);
}

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazFPlatPrzelewOd15kSetText(TMCfgParam& p, const QString&, int indeks)
{
    UstawBlokade(*this, p, indeks, DmQORWDWykazy_Sprzedaz::Sprzedaz);
}

void TDmQORWDWykazy::CfgZakupyParamsZakupyWarunkiPlatnosciZPlatnikaSetText(TMCfgParam& p, const QString&,
                                                                           int indeks)
{
    UstawWarunki(*this, p, indeks, Zakupy);
}

void TDmQORWDWykazy::CfgZakupyParamsZakupyFPlatPrzelewOd15kSetText(TMCfgParam& p, const QString&, int indeks)
{
    UstawBlokade(*this, p, indeks, Zakupy);
}

// --- Warning below a margin ---

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyGetText(TMCfgParam& p, QString& tekst, bool)
{
    const double v = p.GetAsExtended();
    // The small threshold, instead of a comparison with zero, lets a rounding remainder count as
    // off; negative values fall there too. Larger margins are shown with two decimals and a
    // percent sign.
    tekst = v <= 0.0001 ? Tekst("TDmQORWDCfgSprzeText", "0 - ostrzeganie wyłączone")
                        : TxfTools::ToString(v, 2) + QStringLiteral("%");
}

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazOstrzegacPonizejMarzySetText(TMCfgParam& p, const QString& tekst,
                                                                           int)
{
    // Either separator reads, whatever the locale; an unreadable text keeps the margin.
    const std::optional<double> v = TxfTools::TryFromString(tekst.trimmed());
    if (!v)
        return;
    // Typed margins are brought into range instead of being refused: -3 is stored as 0 and 150000
    // as 99999.
    p.SetAsExtended(std::clamp(TxfTools::Round(*v, 2), 0.0, 99999.0));
}

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyBtnClick(TMCfgParam& p, bool& wDol)
{
    // Rounding before and after the step keeps binary errors of 0.01 from adding up over many
    // clicks.
    p.SetAsExtended(TxfTools::Round(TxfTools::Round(p.GetAsExtended(), 2) + (wDol ? -0.01 : 0.01), 2));
}

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyDecode(const TMCfgParam& p, int rodzaj,
                                                                          QString& t, int& i, double& f, double& e,
                                                                          TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    // The same range as for typed text, applied on reading, so that a value stored by other means
    // still gives a margin from 0 to 99999.
    if (rodzaj == TMCfgParam::mftExtended)
        e = std::clamp(e, 0.0, 99999.0);
}

// --- Forced password change ---

void TDmQORWDWykazy::CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowGetText(TMCfgParam& p, QString& tekst,
                                                                             bool pokaz)
{
    const int v = p.GetAsInteger();
    tekst = QString::number(v);
    // Without pokaz the text stays a bare number, with no unit to strip when it is read back.
    if (!pokaz)
        return;
    // Zero replaces the number with a full phrase, while other values get a unit appended: 1 gives
    // "1 dzień" and 30 gives "30 dni".
    if (v == 0)
        tekst = Tekst("TDmQORWDCfgWykazText", "0 dni [mechanizm wyłączony]");
    else
        tekst += v == 1 ? Tekst("TDmQORWDCfgWykazText_00001", " dzień") : Tekst("TDmQORWDCfgWykazText_00002", " dni");
}

void TDmQORWDWykazy::CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowDecode(const TMCfgParam& p, int rodzaj,
                                                                            QString& t, int& i, double& f,
                                                                            double& e, TDateTime& d)
{
    // The integer is taken straight from the raw value and held between 0 and 9999. An unreadable
    // value becomes 0, which means the mechanism is off.
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(LiczbaLub(p.GetValue(), 0), 0, 9999);
    else
        p.DefaultDecode(rodzaj, t, i, f, e, d);
}

// --- Highlight colour on order documents ---

void TDmQORWDWykazy::CfgInneParamsWyroznianieNaDokZamTowarowZDodatnimStanMinBtnClick(TMCfgParam& p, bool& wDol)
{
    // A negative value means no colour was chosen, so the dialog opens on white instead of on a
    // colour built from its bits.
    const int zapisany = p.GetAsInteger();
    const int poczatkowy = zapisany < 0 ? Bialy : zapisany;
    // Colours are kept as the colour dialog gives them: red in the low byte.
    QColor kolor(poczatkowy & 0xFF, (poczatkowy >> 8) & 0xFF, (poczatkowy >> 16) & 0xFF);
    int wynik = poczatkowy;
    // The chooser changes kolor in place and returns whether the choice counts. The packing
    // mirrors the unpacking above: pure red is 255, pure blue 16711680.
    if (WyborKoloru() && WyborKoloru()(kolor))
        wynik = kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16);
    // This is written after a cancelled choice too. A negative value then turns into white, which
    // the text below describes in the same way.
    p.SetAsInteger(wynik);
}

void TDmQORWDWykazy::CfgInneParamsWyrNaDokZamTowarowZDodatnimStanMinGetText(TMCfgParam& p, QString& tekst, bool)
{
    const int v = p.GetAsInteger();
    tekst = v < 0 || v == Bialy ? Tekst("TDmQORWDCfgInnePText_00002", "Brak koloru - białe tło")
                                : Tekst("TDmQORWDCfgInnePText_00001", "Kolorowanie włączone");
}

void TDmQORWDWykazy::CfgInneParamsWyroznNaDokZamTowarowZDodatnimStanMinDecode(const TMCfgParam& p, int rodzaj,
                                                                              QString& t, int& i, double& f,
                                                                              double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
}

// --- Totals in sale prices ---

QString PodajKodTypuDok(int wiersz)
{
    // A row outside the table gives an empty symbol; std::size makes the check follow the table
    // when rows are added.
    return wiersz >= 0 && wiersz < int(std::size(RodzajePodsumowania))
               ? QString::fromLatin1(RodzajePodsumowania[wiersz].Symbol)
               : QString();
}

QString PodajOpisTypuDok(int wiersz)
{
    if (wiersz < 0 || wiersz >= int(std::size(RodzajePodsumowania)))
        return {};
    // The symbol and the key are plain ASCII, but the Polish name has letters beyond it and must
    // be read as UTF-8.
    return TMLgTools::GetString(QStringLiteral("QorWyDok_FQorKPS"), QString::fromLatin1(RodzajePodsumowania[wiersz].IdTekstu),
                                QString::fromUtf8(RodzajePodsumowania[wiersz].Nazwa));
}

// Fills the set with the table rows selected in parameter 621, dropping what the set held before.
void WczytajTypyDokPodsumWCenachSp(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& wiersze)
{
    wiersze.Clear();
    const QString wartosc = wykazy.PodajParametr(621)->GetAsString();
    // A value of exactly "1" stands for rows 0 and 1. Otherwise a row is taken when its symbol
    // occurs in the value: one holding PZ and RW selects rows 2 and 8.
    for (int rodzaj = 0; rodzaj < int(std::size(RodzajePodsumowania)); ++rodzaj)
        if (wartosc == QLatin1String("1") ? rodzaj <= 1
                                          : TxTools::ContainsStr(wartosc, QLatin1String(RodzajePodsumowania[rodzaj].Symbol)))
            wiersze.Add(rodzaj);
}

QString PodajOpisPodsumWCenachSp(TDmQORWDWykazy& wykazy)
{
    TMacSetOfIntegers wiersze;
    WczytajTypyDokPodsumWCenachSp(wykazy, wiersze);
    QStringList nazwy;
    for (int rodzaj : wiersze.Values())
        nazwy << PodajOpisTypuDok(rodzaj);
    return nazwy.join(QStringLiteral(", "));
}

void TDmQORWDWykazy::CfgInneParamsPodsumowanieSprzedazyNaMPMWZakGetText(TMCfgParam&, QString& tekst, bool)
{
    // The parameter handed in is not used, because the description is built from parameter 621.
    tekst = PodajOpisPodsumWCenachSp(*this);
}

void TDmQORWDWykazy::CfgInneParamsPodsumowanieSprzedazyNaMPMWZakBtnClick(TMCfgParam&, bool& zaakceptowano)
{
    // Here the flag is a result, not a direction as in the other button handlers. The empty check
    // comes first, so a missing dialog gives false instead of a call. No value is written here;
    // the dialog receives the whole module.
    zaakceptowano = DialogPodsumowania() && DialogPodsumowania()(*this);
}

void TDmQORWDWykazy::CfgPartieParamsPartieObslugaPaszportowRoslinSetText(TMCfgParam& p, const QString&, int indeks)
{
    p.SetAsInteger(indeks);
    // The flag follows the latest choice: a non-zero index raises it, and going back to 0 clears
    // it.
    DoWyslaniaPaszportyRoslin = indeks != 0;
}

// --- One field of a ";"-separated record ---

namespace DmQORWDWykazy_Sprzedaz
{
// Code page 1250 character by character, so that a zero byte is carried like any other.
QByteArray NaAnsi(const QString& tekst)
{
    QByteArray wynik;
    for (QChar z : tekst)
        wynik += z.unicode() == 0 ? QByteArray(1, '\0') : Kodowanie::Utf8NaAnsi(QString(z).toUtf8());
    return wynik;
}

// The reverse of NaAnsi. Converting one byte at a time works because code page 1250 has one byte
// per character.
QString ZAnsi(const QByteArray& bajty)
{
    QString wynik;
    for (char b : bajty)
        wynik += b == 0 ? QString(QChar(0)) : QString::fromUtf8(Kodowanie::AnsiNaUtf8(QByteArray(1, b)));
    return wynik;
}

} // namespace DmQORWDWykazy_Sprzedaz

// Turns a text into a form that can stand between semicolons. Bytes refused by ZostajeWPolu become
// a backslash and two hexadecimal digits of their code page 1250 value, so "a b" becomes "a\20b".
// DekodujPoleRekordu reverses it.
QString KodujPoleRekordu(const QString& tekst)
{
    // A text of safe ASCII characters alone, the usual one, comes back as it is, without the round trip
    // through Windows-1250: an import escapes two names of every contractor.
    if (std::all_of(tekst.cbegin(), tekst.cend(),
                    [](QChar z) { return z.unicode() < 0x80 && ZostajeWPolu(uchar(z.unicode())); }))
        return tekst;
    // The work is done on code page 1250 bytes, not on UTF-16 units, so each escape needs just two
    // digits.
    QByteArray wynik;
    for (char z : NaAnsi(tekst)) {
        const auto b = static_cast<unsigned char>(z);
        if (ZostajeWPolu(b))
            wynik += z;
        else
            wynik += '\\' + TxTools::FromHexN(b, 2).toLatin1();
    }
    // By now the bytes are kept characters and ASCII escapes, so the conversion back to text meets
    // no control bytes.
    return ZAnsi(wynik);
}

// Reverses KodujPoleRekordu. Anything that is not a complete escape passes through unchanged, so
// plain text without backslashes also reads correctly.
QString DekodujPoleRekordu(const QString& tekst)
{
    // Windows-1250 maps the ASCII characters to themselves: a text of them alone, the usual one, goes without
    // the round trip character by character (an import decodes the server and user of two connections of every
    // contractor), and one with no escape at all comes back as it is.
    const bool tekstAscii = std::all_of(tekst.cbegin(), tekst.cend(), [](QChar z) { return z.unicode() < 0x80; });
    if (tekstAscii && !tekst.contains(u'\\'))
        return tekst;
    const QByteArray bajty = tekstAscii ? tekst.toLatin1() : NaAnsi(tekst);
    QByteArray wynik;
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        // Two more bytes must follow the backslash. A text ending in "\2", or one with "\zz",
        // therefore keeps its backslash as an ordinary character.
        if (bajty[i] == '\\' && i + 2 < bajty.size()) {
            if (const auto bajt = TxTools::ToHexN(QString::fromLatin1(bajty.mid(i + 1, 2)))) {
                wynik += char(*bajt);
                // Together with the loop's own step this skips the whole escape, so a decoded byte
                // is not looked at again: "\5C20" gives "\20", not a space.
                i += 2;
                continue;
            }
        }
        wynik += bajty[i];
    }
    // Checked on the result, because an ASCII text can hold an escape for a byte of 0x80 or more.
    // Such a byte must go through code page 1250, as Latin-1 would give a different character for
    // many of them.
    const bool wynikAscii = std::all_of(wynik.cbegin(), wynik.cend(), [](char b) { return uchar(b) < 0x80; });
    return wynikAscii ? QString::fromLatin1(wynik) : ZAnsi(wynik);
}
