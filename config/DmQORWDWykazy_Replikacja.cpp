// Editing handlers of the settings that steer data exchange within a chain, the contractors that tie a
// database into the chain, the replicated contractor and goods data, the step that flags data for the shops
// when the configuration is saved, and two lookups of the chain.

#include "config/DmQORWDWykazy.h"

#include "config/EdycjaParametrow.h"
#include "config/TabeleParametrowDodatkowych.h"
#include "framework/DmQORListaElementow.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPorownanieNIP.h"

using namespace EdycjaParametrow;

namespace DmQORWDWykazy_Replikacja
{
// Role of a franchise shop in the chain's shop table.
constexpr int RolaSklepuFranszyzowego = 1;

// Accepts only positions that exist in the parameter's own drop list: with three entries 0, 1 and
// 2 pass, while -1 and 3 do not. An empty list rejects every index, so a setter that asks here
// first leaves its parameter as it was.
bool WLiscie(const TMCfgParam& p, int indeks)
{
    return indeks >= 0 && indeks < p.GetDropList().size();
}

// Documents copied to head office's warehouses (432) and network settlements (476) exclude each other.
void OstrzezenieB3(bool dla432)
{
    // The flag chooses between two sets of text keys; the fallback wording is the same in both.
    // Nothing is decided here: the message informs, and the calling setter then puts its own index
    // back to 0.
    TxTools::MsgBox(Komunikat({{dla432 ? "str_00058" : "str_00073", "Nie mogą być w centrali włączone oba parametry:",
                                CRLF},
                               {dla432 ? "str_00059" : "str_00074",
                                "\"Dodatkowe kopie dokumentów ze sklepów w magazynach centrali\" oraz", CRLF},
                               {dla432 ? "str_00060" : "str_00075",
                                "\"Replikacja należności na sklepy (rozliczenia sieciowe)\"."}}),
                    Tekst(dla432 ? "TxToolsMsgBoxstrc_str" : "TxToolsMsgBoxstrc_str_00001",
                          "Nieprawidłowa konfiguracja centrali"),
                    Ostrzezenie);
}

// Opens a contractor list in its choose-one-or-all mode on the current id; the all button stores `brak`.
bool WybierzKontrahenta(TDmQORWDWykazy& w, TMCfgParam& p, TPomocnikWykazow lista, const QString& przycisk,
                        const QString& brak)
{
    const int wartosc = p.GetAsInteger();
    TDmQORListaElementow* l = w.PodajSlownik(lista, true);
    // A stored id of 0 or more becomes the search target, with the key search reset to -1 so that
    // the id alone counts. A negative value leaves the search fields alone, and as PodajSlownik
    // hands out one shared list per kind, they may still hold the target of an earlier use.
    if (wartosc >= 0) {
        l->SzukanyKlucz = -1;
        l->SzukanyId = wartosc;
    }
    bool wszystkie = false;
    int indeks = -1, id = -1;
    // Closing the window without a choice returns before the parameter is touched. The callers
    // pass the false on through zaakceptowano.
    if (!l->WybierzElementLubWszystkie(&wszystkie, przycisk, &indeks, &id))
        return false;
    // The value for the all button is text, not a number, so that each caller can decide what
    // stands for "none": the two chain links pass "-1", the regular customers pass a blank string.
    if (wszystkie)
        p.SetValue(brak);
    else
        p.SetAsInteger(id);
    return true;
}
} // namespace DmQORWDWykazy_Replikacja

using namespace DmQORWDWykazy_Replikacja;

// At head office the old value decides which question is asked. Going from 0 to 2 warns that
// contractors already sent will stay in the shops and raises no flag; going from 2 to 1 or back to
// 0 needs all contractors sent again, so it asks for that and raises DoWyslaniaKontrahenci.
// Elsewhere the new value is stored without a question.
void TDmQORWDWykazy::CfgCentralaParamsBlokadaReplikacjiKthSetText(TMCfgParam& p, const QString&, int indeks)
{
    const int obecna = p.GetAsInteger();
    // Picking the current entry again ends here, so it neither asks a question nor causes a mass
    // resend.
    if (indeks < 0 || indeks == obecna)
        return;
    if (CzyCentrala()) {
        if (obecna == 0) {
            if (TxTools::MsgBox(
                    Komunikat(
                        {{"str_00021", "Zablokowanie replikacji kontrahentów do sklepów nie spowoduje usunięcia", CRLF},
                         {"str_00022", "z baz sklepowych już wcześniej przesłanych kontrahentów.", CRLF},
                         {"str_00023",
                          "Jedynie spowoduje, że w wyniku replikacji w bazach sklepów nie będą zakładani", CRLF},
                         {"str_00024", "nowi kontrahenci, a już wcześniej przesłani nie będą aktualizowani.",
                          CRLFCRLF},
                         {"str_00025", "Wyjątkiem są narzucani przez centralę dostawcy (dla wybranych towarów).", CRLF},
                         {"str_00026",
                          "Tacy kontrahenci nadal będą przesyłani do tych sklepów, których dotyczą blokady dostawców.",
                          CRLF},
                         {"str_00027", "\r\nCzy na pewno zmienić wartość tego parametru?"}}),
                    Tekst("YesTxToolsMsgBoxstrc_str_00001", "Blokada replikacji kontrahentów"), PytanieONie) != Tak)
                return;
        } else if (!DoWyslaniaKontrahenci) {
            // Reached only while DoWyslaniaKontrahenci is down. Once the user has agreed to the
            // resend, further changes before the save go through without the same question,
            // because the whole contractor table will be stamped anyway.
            if (TxTools::MsgBox(
                    Komunikat({{"str_00028", "Po zmianie zasad blokady replikacji kontrahentów konieczna jest", CRLF},
                               {"str_00029", "aktualizacja danych wszystkich kontrahentów na sklepach,", CRLF},
                               {"str_00030", "aby zagwarantować zgodność odpowiednich danych sklepu i centrali.",
                                CRLFCRLF},
                               {"str_00031",
                                "Za chwilę, przy zapisie zmodyfikowanych parametrów, program automatycznie ustawi",
                                CRLF},
                               {"str_00032", "wszystkim kontrahentom flagę 'do wysłania na sklepy'.", CRLF},
                               {"str_00033", "Najbliższa replikacja do sklepów może być długotrwała.", CRLFCRLF},
                               {"str_00034", "Czy na pewno chcesz zmienić wartość parametru ?", CRLF}}),
                    Tekst("ifTxToolsMsgBoxstrc_str", "Zmiana zasad replikacji kontrahentów"), PytanieONie) != Tak)
                return;
            // Raised only after a Yes and read by OznaczDoWyslaniaNaSklepy, which does the actual
            // stamping in the database. Nothing is written to the contractors at this point.
            DoWyslaniaKontrahenci = true;
        }
    }
    p.SetAsInteger(indeks);
}

void TDmQORWDWykazy::CfgCentralaParamsDokumentySklepoweDoMagazynowSetText(TMCfgParam& p, const QString& tekst,
                                                                          int indeks)
{
    // While 476 is on, a nonzero pick is turned into 0 after the warning and the method goes on
    // with it. The parameter is therefore set to off; it does not simply keep its earlier value.
    if (indeks != 0 && Wartosc(*this, 476) != 0) {
        OstrzezenieB3(true);
        indeks = 0;
    }
    // Asks only when the copies are being switched on, from 0 to something else, and 440 is not 2,
    // the one setting exempt from the warning. The test has to follow the correction above: an
    // index forced back to 0 must not raise a second question. A refusal throws EQORPrzerwanie, so
    // the setter below is not reached.
    if (p.GetAsInteger() == 0 && indeks != 0 && Wartosc(*this, 440) != 2 && !PotwierdzUstawieniePowiazanTowarow())
        throw EQORPrzerwanie();
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgCentralaParamsPowiazaniaTowWRepluSetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    // The counterpart of the check made when 432 is switched on. With 432 on, a change from 2 to 0
    // or from 0 to 1 asks, while a change to 2 or a repeated pick of the current entry does not.
    // Refusing throws before anything is stored.
    if (Wartosc(*this, 432) != 0 && indeks != p.GetAsInteger() && indeks != 2 &&
        !PotwierdzUstawieniePowiazanTowarow())
        throw EQORPrzerwanie();
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgCentralaParamsRozliczeniaSiecioweSetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    // The other half of the exclusion kept by the setter of 432. Both sides must hold it, since
    // the user may switch on either parameter first; the one being edited is the one that gives
    // way and becomes 0.
    if (indeks != 0 && Wartosc(*this, 432) != 0) {
        OstrzezenieB3(false);
        indeks = 0;
    }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgCentralaParamsReplikacjaAsortymentowNaSklepySetText(TMCfgParam& p, const QString&,
                                                                            int indeks)
{
    // Has to come before the dependency check, so that an index outside the list is dropped
    // silently and not answered with a warning about another setting.
    if (!WLiscie(p, indeks))
        return;
    // The lookup may find no such rule, in which case the dependency does not apply and the pick
    // is stored.
    const TMCfgParam* asortyment = CfgReplTow.FindParam(QStringLiteral("Asortyment"));
    // The goods rule "Asortyment" works only with entries 2 and 3 of this parameter. While the
    // rule is on, leaving those two entries is refused; CfgReplTowParamsSetText guards the same
    // bond from the other side. To switch both off the user must start with the rule, and to
    // switch both on, with this parameter.
    if (CzyCentrala() && asortyment != nullptr && asortyment->GetAsInteger() != 0 && indeks != 2 && indeks != 3) {
        TxTools::MsgBox(Komunikat({{"TDmQORWDCfgCentrstr_00034", "Aby można było wyłączyć opcje:", LF},
                                   {"TDmQORWDCfgCentrstr_00035",
                                    "- \"nowe towary: znajdź asortyment lub dodaj brakujący\"", LF},
                                   {"TDmQORWDCfgCentrstr_00036",
                                    "- \"wszystkie towary: znajdź asortyment lub dodaj brakujący\"", LF},
                                   {"TDmQORWDCfgCentrstr_00037", "należy najpierw wyłączyć regułę replikacji asortymentu",
                                    LF},
                                   {"TDmQORWDCfgCentrstr_00038", "w regułach replikacji towarów", LF}}),
                        Tekst("CfgCentrTxToolsMsgBoxstr_00004", "Błędne ustawienie paramentrów"), Ostrzezenie);
        return;
    }
    p.SetAsInteger(indeks);
}

void TDmQORWDWykazy::CfgCentralaParamsReplikacjaWzorcowRecepturSetText(TMCfgParam& p, const QString& tekst,
                                                                       int indeks)
{
    // Parameter 523 needs this one at 2. With 523 on, a pick of 0 shows the message and 2 is
    // passed on instead, so even a value that had drifted from 2 is brought back to it.
    if (indeks != 2 && Wartosc(*this, 523) != 0) {
        TxTools::MsgBox(Komunikat({{"TDmQORWDCfgCentrstr_00041",
                                    "Zmiana wartości parametru nie jest możliwa, gdy włączony jest parametr", CRLF},
                                   {"TDmQORWDCfgCentrstr_00042",
                                    " \"Narzucać na sklepy listę wzorców do grupowego generowania receptur\"."}}),
                        Tekst("ntrTxToolsMsgBoxstrc_str_00004", "UWAGA!"), Ostrzezenie);
        indeks = 2;
    }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgCentralaParamsReplikacjaStalychTekstowDokumentowSetText(TMCfgParam& p, const QString&,
                                                                                int indeks)
{
    // A shop database ignores the edit without a message; at head office an index beyond the drop
    // list is ignored in the same way.
    if (!CzyCentrala() || !WLiscie(p, indeks))
        return;
    p.SetAsInteger(indeks);
    // Any nonzero pick requests a resend of the fixed texts, even when the value did not change. A
    // pick of 0 leaves a flag raised earlier in place. OznaczDoWyslaniaNaSklepy does not deal with
    // this flag.
    if (indeks > 0)
        DoWyslaniaStaleTeksty = true;
}

void TDmQORWDWykazy::CfgCentralaParamsReplikacjaPosPaymentFormSetText(TMCfgParam& p, const QString& tekst,
                                                                      int indeks)
{
    // Must run before the value is stored below, because it compares the pick with the old value.
    // Changing to a nonzero entry requests the payment forms to be sent. Picking 0 withdraws the
    // request only if 491 is 0 as well; a nonzero 491 keeps the flag as it is.
    if (indeks != p.GetAsInteger() && indeks != 0)
        DoWyslaniaFormyPlatnosci = true;
    else if (indeks == 0 && Wartosc(*this, 491) == 0)
        DoWyslaniaFormyPlatnosci = false;
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
    // Tested on the new index alone, so the notice about overwritten forms also appears when the
    // same nonzero entry is picked again. It comes after storing and offers no way to refuse.
    if (indeks > 0)
        TxTools::MsgBox(Komunikat({{"TDmQORWDCfgCentrstr_00023",
                                    "Włączenie replikacji form płatności Kasix7 z centrali spowoduje nadpisanie "
                                    "istniejących już form płatności w sklepie.",
                                    CRLF},
                                   {"TDmQORWDCfgCentrstr_00024",
                                    "Upewnij się, że w centrali masz aktualny i zgodny wykaz tych form płatności."}}),
                        Tekst("ntrTxToolsMsgBoxstrc_str", "Replikacja form płatności Kasix 7"), Informacja);
}

void TDmQORWDWykazy::CfgCentralaParamsSetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    // Together with CfgSklepParamsSetText this splits the settings by the kind of database: the
    // one writes only at head office, the other only outside it. On the wrong side the edit is
    // dropped and the old value stays.
    if (CzyCentrala())
        CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgSklepParamsSetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    // The condition is the exact opposite of the one in CfgCentralaParamsSetText, so for a given
    // database one of the two setters works and the other does nothing.
    if (!CzyCentrala())
        CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

void TDmQORWDWykazy::CfgCentralaParamsReplikacjaHistoriiKursowGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    // The general text for a number of days is made first and replaced only for display. At 0 or
    // below the cell then says that no rate history is replicated, while a request with pokaz
    // false still gets the text of the number.
    CfgParamsIleDniGetText(p, tekst, pokaz);
    if (pokaz && p.GetAsInteger() <= 0)
        tekst = Tekst("Text_00015", "nie replikować historii kursu");
}

void TDmQORWDWykazy::CfgFirmaParamsCentralaSieciBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    int numer = 0;
    // The shop number itself is not used here. The call stands before the choice, so an exception
    // from it ends the handler before the list opens and leaves zaakceptowano as the caller set
    // it.
    PodajNumerSklepu(numer, true);
    zaakceptowano = WybierzKontrahenta(*this, p, pwListaKontrahentow,
                                       Tekst("rmaifFLiKthWybierzJzaden", "Brak powiązania"), QStringLiteral("-1"));
}

void TDmQORWDWykazy::CfgFirmaParamsCentralaSieciDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                       double& f, double& e, TDateTime& d)
{
    // The stored id is decoded first and then overruled. A stored 17 reads as 17 while
    // PodajNumerSklepu succeeds and as -1, no link, when it does not.
    CfgWykazyParamsDomyslnyIdDecode(p, rodzaj, t, i, f, e, d);
    int numer = 0;
    // Only the integer form is overruled; the other forms still give what is stored. The parameter
    // itself is not changed, so the link counts again as soon as a shop number can be given.
    if (rodzaj == TMCfgParam::mftInteger && !PodajNumerSklepu(numer, false))
        i = -1;
}

void TDmQORWDWykazy::CfgFirmaParamsCentralaDlaPelvinoaBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    // Same choice and same -1 for "no link" as for the chain's head office, but without asking for
    // a shop number first.
    zaakceptowano = WybierzKontrahenta(*this, p, pwListaKontrahentow,
                                       Tekst("ifFLiKthWybierzJzaden", "Brak powiązania"), QStringLiteral("-1"));
}

void TDmQORWDWykazy::CfgFirmaParamsCentralaDlaPelvinoaDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                             double& f, double& e, TDateTime& d)
{
    // The shared id decoder reads a blank or non-numeric value as -1, so a link never set and one
    // cleared with the button look alike to integer readers.
    CfgWykazyParamsDomyslnyIdDecode(p, rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgCentralaParamsReplikacjaStalychKlientowPodBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    // Opens the list of regular customers, not that of all contractors, and the button for no link
    // stores a blank string where the two links above store "-1".
    zaakceptowano = WybierzKontrahenta(*this, p, pwListaStalychKlientow,
                                       Tekst("rifFLiStKliWybierzJzaden", "Brak powiązania"), QString());
}

void TDmQORWDWykazy::CfgUrzadzeniaParamsZSKTylkoSprawdzarkiSetText(TMCfgParam& p, const QString&, int indeks)
{
    const int obecna = p.GetAsInteger();
    // Lets through only a real switch between 0 and 1. A repeated pick, or any other index or
    // stored value, ends here without a question.
    if (!((indeks == 0 && obecna == 1) || (indeks == 1 && obecna == 0)))
        return;
    // The default answer is No and only a Yes stores the value, because the switch can break off a
    // transmission that is under way.
    if (TxTools::MsgBox(
            Komunikat({{"str_00014", "UWAGA!", CRLF},
                       {"str_00015", "Zmiana sposobu komunikacji z urządzeniami w trakcie transmisji", CRLF},
                       {"str_00016", "może spowodować przerwanie wykonywanych operacji i zgłoszenie błędów.", CRLF},
                       {"str_00017", "Należy wyłączyć wcześniej Radezi Zizidu jeśli był uruchomiony", CRLF},
                       {"str_00018", "i ewentualnie włączyć ponownie po dokonaniu zmiany.", CRLF},
                       {"str_00019", "Zaleca się też ponowne uruchomienie programu Qorvana 7 po zmianie parametru.",
                        CRLF},
                       {"str_00020", "Czy zatwierdzić teraz nową wartość parametru?"}}),
            Tekst("YesTxToolsMsgBoxstrc_str", "Zmiana sposobu komunikacji z urządzeniami"), PytanieONie) == Tak)
        p.SetAsInteger(indeks);
}

void TDmQORWDWykazy::CfgUrzadzeniaParamsZSKTylkoSprawdzarkiDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                  int& i, double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
}

bool TDmQORWDWykazy::PotwierdzUstawieniePowiazanTowarow()
{
    // Shared by the setters of 432 and 440, as either of them can bring about the combination
    // described. Anything but Yes returns false, which both callers turn into EQORPrzerwanie.
    return TxTools::MsgBox(
               Komunikat(
                   {{"str_00051",
                     "Uwaga: ustawienie parametru \"Powiązania towarów przy replikacji ze sklepu\" na wartość", CRLF},
                    {"str_00052", "inną niż \"z istniejącymi lub zakładać nowe\", jeśli jest równocześnie włączone",
                     CRLF},
                    {"str_00053", "tworzenie dodatkowych kopii dokumentów sklepowych w magazynach centrali,", CRLF},
                    {"str_00054", "spowoduje że niektórym dokumentom w centrali brakować będzie pozycji.", CRLF},
                    {"str_00055",
                     "Jeśli mają być tworzone dodatkowe kopie w magazynach centrali, to lepiej żeby parametr", CRLF},
                    {"str_00056",
                     "\"Powiązania towarów przy replikacji ze sklepu\" był ustawiony \"z istniejącymi lub zakładać "
                     "nowe\".",
                     CRLFCRLF},
                    {"str_00057", "Czy na pewno ustawić parametr zgodnie z wybraną z listy wartością?"}}),
               Tekst("urnTxToolsMsgBoxstrc_str", "Wykryto potencjalny problem"), OstrzezenieONie) == Tak;
}

int TDmQORWDWykazy::PodajSklepMagazynu(int magId, int& nrSklepu)
{
    // Set before the first return, so that a caller finds -1 in both the result and the number
    // whenever no shop is found, and never a number left from an earlier call.
    nrSklepu = -1;
    // A negative id means no warehouse is chosen, so the database is not asked.
    if (magId < 0)
        return -1;
    TKMQuery q;
    Baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QStringLiteral("select SklepId, NrSklepu from Sklep where MagId = :MagId"));
    q.ParamByName(QStringLiteral("MagId")).SetAsInteger(magId);
    q.Open();
    if (q.IsEmpty())
        return -1;
    // Two different identifiers leave this method: the shop's number through the reference and its
    // key SklepId as the result. They must not be swapped when calling.
    nrSklepu = q.FieldByName(QStringLiteral("NrSklepu")).GetAsInteger();
    return q.FieldByName(QStringLiteral("SklepId")).GetAsInteger();
}

int ZnajdzKontrahentaMakro(TDmQORWDWykazy& wykazy)
{
    TKMQuery q;
    wykazy.Baza->PowiazQuery(q);
    q.SetSQL(QStringLiteral("select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = :Nazwa"));
    q.ParamByName(QStringLiteral("Grupa")).SetAsString(QStringLiteral("MakroSrvKK"));
    q.ParamByName(QStringLiteral("Nazwa")).SetAsString(QStringLiteral("NIP_Kont_Makro"));
    q.Open();
    // A missing configuration row becomes an empty text, so both "no row" and "row without a
    // number" are settled by the digit check below.
    const QString nip = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ParWartosc")).GetAsString();
    // The same query object serves both statements, so the first result is closed before the SQL
    // is replaced.
    q.Close();
    // A value without a digit, blank or just dashes, identifies nobody. Returning here keeps it
    // from being compared with contractors whose own number is just as empty, and spares reading
    // the table.
    if (!TQORPorownanieNIP::CzyMaCyfre(nip))
        return -1;
    // Tax numbers are kept with or without their dashes and blanks, so they are compared as NIPs.
    q.SetSQL(QStringLiteral("select KontrId, NIP from Kontrahent where Aktywny <> 0 and NIP is not null "
                            "order by KontrId"));
    q.Open();
    // Rows come in the order of KontrId and the first match returns, so if active contractors 12
    // and 40 share the tax number, 12 is the answer each time. Inactive contractors and those with
    // no number are left out by the query.
    for (; !q.GetEof(); q.Next())
        if (TQORPorownanieNIP::CzyTenSam(q.FieldByName(QStringLiteral("NIP")).GetAsString(), nip))
            return q.FieldByName(QStringLiteral("KontrId")).GetAsInteger();
    return -1;
}

int TDmQORWDWykazy::PodajIdKontrahentaMakro()
{
    // The field has two negative states: -2 means not looked up yet, -1 means looked up and not
    // found. The failed search is thus remembered too, and the contractor table is not scanned
    // again on each call. If the lookup throws, the field stays at -2 and the next call tries
    // again.
    if (IdKontrahentaMakro == -2)
        IdKontrahentaMakro = ZnajdzKontrahentaMakro(*this);
    return IdKontrahentaMakro;
}

// Turns the flags raised by the setters into change times in the database, which is what makes the
// promise in their questions come true. With no flag up it writes nothing.
void TDmQORWDWykazy::OznaczDoWyslaniaNaSklepy()
{
    // One statement per kind; the caller's transaction holds them, else one of their own. The server's time
    // is taken once per statement, not once per row.
    const bool wlasnaTransakcja = !Baza->GetCzyWTransakcji();
    if (wlasnaTransakcja)
        Baza->StartTransakcji();
    try {
        // Central goods stamp the flags of all shops, which includes the franchise shops, so the
        // narrower statement is needed only when the wider one is not run. With both flags up, one
        // update is enough.
        if (DoWyslaniaTowaryCentralne)
            Baza->ExecSQL(QStringLiteral("update SklepFlagi set ZmianaIstotna = (select getdate())"));
        else if (DoWyslaniaTowaryDlaFranszyzowych)
            Baza->ExecSQL(QStringLiteral("update SklepFlagi set ZmianaIstotna = (select getdate()) "
                                         "where SklepId in (select SklepId from Sklep where Rola = :Rola)"),
                          {{QStringLiteral("Rola"), RolaSklepuFranszyzowego}});
        // Independent of the goods: contractors are stamped whether or not one of the statements
        // above ran. The update has no condition and touches the whole table.
        if (DoWyslaniaKontrahenci)
            Baza->ExecSQL(QStringLiteral("update Kontrahent set Zmiana = (select getdate())"));
        if (wlasnaTransakcja)
            Baza->KoniecTransakcji();
    } catch (...) {
        // Only a transaction opened here is rolled back. One that belongs to the caller is left to
        // the caller, who learns of the failure from the exception thrown on.
        if (wlasnaTransakcja)
            Baza->WycofTransakcji();
        throw;
    }
    // Reached only when the statements, and the commit if it was made here, went through. After an
    // exception the flags stay up, so the next save attempts the stamping again.
    KasujDoWyslaniaTowary();
    KasujDoWyslaniaKontrahenci();
}

// --- Contractor and goods data the head office manages for its shops ---

namespace DmQORWDWykazy_Replikacja
{
// The number of the option or field group that carries the name in its source table; -1 for none.
int NumerOpcji(bool (*zrodlo)(int, TParametrDodatkowy&), const QString& nazwa)
{
    TParametrDodatkowy opis;
    // Runs until the source reports no entry for n. Unnamed entries are skipped but still counted,
    // so the result is the position in the source table: for the names "A", blank, "B" the search
    // for "B" gives 2. A blank name is never found. The fixed numbers in the setters below rely on
    // these positions.
    for (int n = 0; zrodlo(n, opis); ++n)
        if (!opis.Nazwa.trimmed().isEmpty() && opis.Nazwa.trimmed() == nazwa)
            return n;
    return -1;
}

// Whether the head office manages a contractor option now.
bool OpcjaKth(TDmQORWDWykazy& w, int n)
{
    // Both an unknown number and an option with no parameter in CfgReplKth count as "not managed",
    // so callers need no check of their own. The name is trimmed as in NumerOpcji, or padding in
    // the table would hide the parameter.
    TParametrDodatkowy opis;
    if (!TTabeleParametrowDodatkowych::OpcjaReplikacjiKontrahentow(n, opis))
        return false;
    const TMCfgParam* p = w.CfgReplKth.FindParam(opis.Nazwa.trimmed());
    return p != nullptr && p->GetAsInteger() != 0;
}

// Kept as UTF-8 bytes, so it can be the fallback of Tekst; where it is used directly as a title it
// has to go through QString::fromUtf8 for the Polish letters to survive.
const char* const TytulParametru = "Błędne ustawienie parametru";
} // namespace DmQORWDWykazy_Replikacja

void TDmQORWDWykazy::CfgReplKthParamsSetText(TMCfgParam& p, const QString&, int indeks)
{
    if (!CzyCentrala() || !WLiscie(p, indeks))
        return;
    // A name absent from the source table gives -1. None of the numbered rules then applies, and
    // just the question about resending the contractors remains.
    const int n = NumerOpcji(&TTabeleParametrowDodatkowych::OpcjaReplikacjiKontrahentow, p.GetName());
    // Option 50, the countries, is worthless to shops that do not receive the countries
    // themselves, so it cannot be switched on while 457 is 0. Switching it off is not restricted.
    if (n == 50 && indeks != 0 && Wartosc(*this, 457) == 0) {
        TxTools::MsgBox(Komunikat({{"TDmQORWDCfgReplKstr_00002", "Aby narzucanie krajów dla kontrahentów zadziałało",
                                    LF},
                                   {"TDmQORWDCfgReplKstr_00003",
                                    "musi też być włączony parametr: \"Replikacja kursów walut oraz krajów\" "}}),
                        Tekst("CfgReplKTxToolsMsgBoxstr_00001", TytulParametru), Ostrzezenie);
        return;
    }
    // Options 51 and 52 concern recipients, 53 and 54 suppliers. The flag only selects the
    // wording; the rules for both pairs are the same.
    const bool odbiorcy = n == 51 || n == 52;
    // In each pair the second option depends on the first: 52 needs 51 and 54 needs 53, which is
    // why n - 1 is asked. Without it the switch is refused.
    if ((n == 52 || n == 54) && indeks != 0) {
        if (!OpcjaKth(*this, n - 1)) {
            TxTools::MsgBox(Komunikat({{nullptr, "Aby można było włączyć narzucanie "},
                                       {nullptr, odbiorcy ? "odbiorców płatnika" : "dostawców płatnika"},
                                       {nullptr, " dla kontrahentów", CRLF},
                                       {nullptr, "parametr: "},
                                       {nullptr, odbiorcy ? "\"czy odbiorca jest płatnikiem\""
                                                          : "\"czy dostawca jest płatnikiem\""},
                                       {nullptr, " musi być ustawiony na \"w centrali\"."}}),
                            QString::fromUtf8(TytulParametru), Ostrzezenie);
            return;
        }
        // A nonzero 438 restricts which contractors reach the shops and may leave payers' partners
        // behind. It does not forbid the option, so the user decides, with Yes as the default
        // answer.
        if (Wartosc(*this, 438) != 0 &&
            TxTools::MsgBox(Komunikat({{nullptr,
                                        "Ograniczenie replikacji kontrahentów przez parametr \"Blokada replikacji "
                                        "kontrahentów do sklepów\"",
                                        CRLF},
                                       {nullptr, "może mieć wpływ na replikację wszystkich "},
                                       {nullptr, odbiorcy ? "odbiorców płatnika." : "dostawców płatnika.", CRLFCRLF},
                                       {nullptr, "Czy na pewno chcesz zmienić wartość parametru?"}}),
                            QString::fromUtf8(TytulParametru), PytanieOTak) != Tak)
            return;
    }
    // The same bond seen from the first option: 51 may not leave value 1 while 52 is on, nor 53
    // while 54 is on. To switch a pair off, the user starts with the second option, in the reverse
    // of the order for switching on.
    if ((n == 51 || n == 53) && indeks != 1 && OpcjaKth(*this, n + 1)) {
        TxTools::MsgBox(Komunikat({{nullptr, "Aby można było wyłączyć narzucanie "},
                                   {nullptr, odbiorcy ? "czy odbiorca jest płatnikiem" : "czy dostawca jest płatnikiem"},
                                   {nullptr, " dla kontrahentów", CRLF},
                                   {nullptr, "parametr: "},
                                   {nullptr, odbiorcy ? "\"odbiorcy płatnika\"" : "\"dostawcy płatnika\""},
                                   {nullptr, " musi być ustawiony na \"w sklepie\"."}}),
                        QString::fromUtf8(TytulParametru), Ostrzezenie);
        return;
    }
    // Only the step from 0 to a nonzero entry widens what the shops get overwritten, so only it
    // needs a resend. Narrowing the range, or a flag already up, stores the value without this
    // question.
    if (!DoWyslaniaKontrahenci && p.GetAsInteger() == 0 && indeks != 0) {
        if (TxTools::MsgBox(
                Komunikat(
                    {{"str_00035", "Zamierzasz zwiększyć zakres danych kontrahenta nadpisywanych w bazach sklepów",
                      CRLF},
                     {"str_00036", "na podstawie zapisów z bazy danych centrali.", CRLF},
                     {"str_00037",
                      "Po zmianie parametru konieczna jest aktualizacja danych wszystkich kontrahentów na sklepach,",
                      CRLF},
                     {"str_00038", "aby zagwarantować zgodność odpowiednich danych sklepu i centrali.", CRLFCRLF},
                     {"str_00039", "Za chwilę, przy zapisie zmodyfikowanych parametrów, program automatycznie ustawi",
                      CRLF},
                     {"str_00040", "wszystkim kontrahentom flagę 'do wysłania na sklepy'.", CRLF},
                     {"str_00041", "Najbliższa replikacja do sklepów może być długotrwała.", CRLFCRLF},
                     {"str_00042", "Czy na pewno chcesz zmienić wartość parametru ?", CRLF}}),
                Tekst("ifTxToolsMsgBoxstrc_str_00001", "Zmiana zasad replikacji kontrahentów"), PytanieONie) != Tak)
            return;
        // Comes after all the refusals above, so a rejected edit cannot leave a mass resend
        // behind.
        DoWyslaniaKontrahenci = true;
    }
    p.SetAsInteger(indeks);
}

void TDmQORWDWykazy::CfgReplTowParamsSetText(TMCfgParam& p, const QString&, int indeks)
{
    if (!CzyCentrala() || !WLiscie(p, indeks))
        return;
    const int n = NumerOpcji(&TTabeleParametrowDodatkowych::PoleReplikacjiTowarow, p.GetName());
    const int asortymenty = Wartosc(*this, 430);
    // Rule 28 needs parameter 430 at 2 or 3. This is the reverse of the check in
    // CfgCentralaParamsReplikacjaAsortymentowNaSklepySetText, and the two sets of permitted values
    // have to stay equal.
    if (n == 28 && indeks != 0 && asortymenty != 2 && asortymenty != 3) {
        TxTools::MsgBox(
            Komunikat({{"TDmQORWDCfgReplTstr_00005", "Aby można było włączyć regułę replikacji asortymentu", LF},
                       {"TDmQORWDCfgReplTstr_00006",
                        "musi też być włączony parametr: \"Replikacja asortymentów na sklepy\" "},
                       {"TDmQORWDCfgReplTstr_00007", "na jedną z opcji:", LF},
                       {"TDmQORWDCfgReplTstr_00008", "- \"nowe towary: znajdź asortyment lub dodaj brakujący\"", LF},
                       {"TDmQORWDCfgReplTstr_00009", "- \"wszystkie towary: znajdź asortyment lub dodaj brakujący\"",
                        LF}}),
            Tekst("CfgReplTTxToolsMsgBoxstr_00001", "Błędne ustawienie paramentrów"), Ostrzezenie);
        return;
    }
    // Here a higher index counts as a wider range, so 1 to 2 asks as well as 0 to 1, whereas 2 to
    // 1 does not. The contractor options differ: there only leaving 0 counts. The order of entries
    // in the goods lists therefore carries meaning.
    if (!DoWyslaniaTowaryCentralne && p.GetAsInteger() < indeks) {
        if (TxTools::MsgBox(
                Komunikat(
                    {{"str_00043",
                      "Zamierzasz zwiększyć zakres danych towaru centralnego nadpisywanych w bazach sklepów", CRLF},
                     {"str_00044", "na podstawie zapisów z bazy danych centrali.", CRLF},
                     {"str_00045",
                      "Po zmianie parametru konieczna jest aktualizacja danych wszystkich towarów centralnych na "
                      "sklepach,",
                      CRLF},
                     {"str_00046", "aby zagwarantować zgodność odpowiednich danych sklepu i centrali.", CRLFCRLF},
                     {"str_00047", "Za chwilę, przy zapisie zmodyfikowanych parametrów, program automatycznie ustawi",
                      CRLF},
                     {"str_00048", "wszystkim towarom centralnym flagę 'do wysłania na sklepy'.", CRLF},
                     {"str_00049", "Najbliższa replikacja do sklepów może być długotrwała.", CRLFCRLF},
                     {"str_00050", "Czy na pewno chcesz zmienić wartość parametru ?", CRLF}}),
                Tekst("ifTxToolsMsgBoxstrc_str_00002", "Zmiana zasad replikacji towarów centralnych"),
                PytanieONie) != Tak)
            return;
        // Makes OznaczDoWyslaniaNaSklepy stamp the flags of all shops and takes precedence there
        // over the flag meant for franchise shops alone.
        DoWyslaniaTowaryCentralne = true;
    }
    p.SetAsInteger(indeks);
}
