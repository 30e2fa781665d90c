// Editing handlers of the settings a chain's head office imposes on its shops: prices from the goods card,
// users, roles, toolbar icons, recipe templates, banks and commissions. They touch only parameters and the
// pending marks that tell the saving step what to send to the shops again.

#include "config/DmQORWDWykazy.h"

#include "config/EdycjaParametrow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/xTools.h"

using namespace EdycjaParametrow;

namespace DmQORWDWykazy_Centrala
{

// The chosen index when it names an item, else the value as it stands.
int NowaWartosc(const TMCfgParam& p, int indeks)
{
    // Both ends are checked because an index outside the list would otherwise be stored as a
    // value. With three items, 0 to 2 are taken, while -1 and 3 give back the current value, so
    // the price handlers below see no change and ask nothing.
    return indeks >= 0 && indeks < p.GetDropList().size() ? indeks : p.GetAsInteger();
}

// Shared by the two price settings, whose boxes have the same default title. True comes back only
// for Tak; on any other result the caller leaves before it marks or stores anything.
bool PytanieOCeny(const char* kluczTytulu, std::initializer_list<TKawalek> kawalki)
{
    return TxTools::MsgBox(Komunikat(kawalki), Tekst(kluczTytulu, "Zmiana zasad blokowania cen"), PytanieONie) == Tak;
}

// Default title of the refusals about users, roles, commissions and banks. Each of them passes its
// own key beside it.
const char* const TytulBledu = "Błędne ustawienie paramentrów";
} // namespace DmQORWDWykazy_Centrala

using namespace DmQORWDWykazy_Centrala;

void TDmQORWDWykazy::CfgSprzedazParamsZdalneZarzadzanieCenamiDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                    int& i, double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgSprzedazParamsZdalneZarzadzanieCenamiSetText(TMCfgParam& p, const QString& tekst,
                                                                     int indeks)
{
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

// Stores the chosen value, but at the head office a switch between zero and non-zero first needs
// the operator's consent, since it makes the saving step flag all central goods for sending.
void TDmQORWDWykazy::CfgCentralaParamsNarzucacCeneZKartyTowaruSetText(TMCfgParam& p, const QString&, int indeks)
{
    const int obecna = p.GetAsInteger();
    // An index that names no item gives the present value, so the test below finds no difference
    // and the same number is written back.
    const int nowa = NowaWartosc(p, indeks);
    // Only crossing zero matters: 0 to 1 or 2 to 0 asks, 1 to 2 is stored without a word. Outside
    // the head office nothing is asked or marked. Once the mark is set the question is not
    // repeated, because consent to the full resend has already been given.
    if (CzyCentrala() && (obecna == 0) != (nowa == 0) && !DoWyslaniaTowaryCentralne) {
        if (!PytanieOCeny(
                "ifTxToolsMsgBoxstrc_str_00003",
                {{"str_00061", "Po zmianie tego parametru konieczna będzie aktualizacja wszystkich towarów centralnych",
                  CRLF},
                 {"str_00062",
                  "na wszystkich sklepach, aby zagwarantować zgodność odpowiednich danych sklepu i centrali.",
                  CRLFCRLF},
                 {"str_00063", "Za chwilę, przy zapisie zmodyfikowanych parametrów, program automatycznie ustawi",
                  CRLF},
                 {"str_00064", "wszystkim towarom centralnym flagę 'do wysłania na sklepy'.", CRLF},
                 {"str_00065", "Najbliższa replikacja do sklepów może być długotrwała.", CRLFCRLF},
                 {"str_00066", "Czy na pewno chcesz zmienić wartość parametru ?", CRLF}}))
            return;
        // Set only after consent and before the value is stored. This handler does not take the
        // mark back when the operator returns to the earlier value.
        DoWyslaniaTowaryCentralne = true;
    }
    p.SetAsInteger(nowa);
}

// Works like the handler above, but for franchise shops alone, with a mark of its own and a
// question on every change of value, not just on crossing zero.
void TDmQORWDWykazy::CfgCentralaParamsCenyZakDlaSklepowFranszyzowychSetText(TMCfgParam& p, const QString&,
                                                                           int indeks)
{
    const int nowa = NowaWartosc(p, indeks);
    // Either mark silences the question. The one for all shops already covers the franchise ones,
    // so after consent to it nothing new would be announced here. The reverse does not hold: the
    // handler above looks only at its own, wider mark.
    if (CzyCentrala() && nowa != p.GetAsInteger() && !DoWyslaniaTowaryCentralne &&
        !DoWyslaniaTowaryDlaFranszyzowych) {
        if (!PytanieOCeny(
                "ifTxToolsMsgBoxstrc_str_00004",
                {{"str_00067", "Po zmianie tego parametru konieczna będzie aktualizacja wszystkich towarów centralnych",
                  CRLF},
                 {"str_00068",
                  "na sklepach franszyzowych, aby zagwarantować zgodność odpowiednich danych sklepu i centrali.",
                  CRLFCRLF},
                 {"str_00069", "Za chwilę, przy zapisie zmodyfikowanych parametrów, program automatycznie ustawi",
                  CRLF},
                 {"str_00070",
                  "wszystkim towarom centralnym flagę 'do wysłania na sklepy' dla sklepów franszyzowych.", CRLF},
                 {"str_00071", "Najbliższa replikacja do sklepów franszyzowych może być długotrwała.", CRLFCRLF},
                 {"str_00072", "Czy na pewno chcesz zmienić wartość parametru ?", CRLF}}))
            return;
        DoWyslaniaTowaryDlaFranszyzowych = true;
    }
    p.SetAsInteger(nowa);
}

// Users can be imposed only on top of imposed roles, so this handler reads both role parameters
// first, then asks for confirmation. NarzucRole keeps the same rule from the other side; a change
// to the allowed pairs has to be made in both places.
void TDmQORWDWykazy::CfgCentralaParamsNarzucacUzytkownikowNaSklepySetText(TMCfgParam& p, const QString&,
                                                                          int indeks)
{
    // Switching off needs neither the role check nor the question, and it withdraws the pending
    // mark, as there are no longer imposed users to send.
    if (indeks == 0) {
        DoWyslaniaUzytkownicy = false;
        p.SetAsInteger(0);
        return;
    }
    // Imposed users need the roles of the same shops imposed: all shops, or the users' own scope.
    auto dozwolona = [indeks](int rola) { return rola == 3 || ((indeks == 1 || indeks == 2) && rola == indeks); };
    // Both role parameters, 509 and 510, must pass. For users at 1, roles at 1 or 3 are accepted
    // and 0 or 2 refused; for users at 3, only roles at 3 will do.
    if (!dozwolona(Wartosc(*this, 509)) || !dozwolona(Wartosc(*this, 510))) {
        TxTools::MsgBox(
            Komunikat({{"TDmQORWDCfgCentrstr", "Aby można było włączyć narzucanie użytkowników na sklepy", LF},
                       {"TDmQORWDCfgCentrstr_00001",
                        "musi być również włączone narzucanie ról użytkowników i kasjerów.", LF},
                       {"TDmQORWDCfgCentrstr_00002", "(parametry: \"Narzucać role użytkowników na sklepy\" oraz", LF},
                       {"TDmQORWDCfgCentrstr_00003", "\"Narzucać role kasjerów na sklepy\")"}}),
            Tekst("CfgCentrTxToolsMsgBoxstr", TytulBledu), Ostrzezenie);
        return;
    }
    // The question comes up even when the same value is chosen again. Anything but Tak leaves both
    // the parameter and the mark untouched.
    if (TxTools::MsgBox(
            Komunikat(
                {{"TDmQORWDCfgCentrstr_00004",
                  "Przed włączeniem narzucania użytkowników na sklepy upewnij się, że założyłeś i przydzieliłeś "
                  "nowych użytkowników na wszystkie sklepy w sieci (np. na podstawie replik, bazując na danych "
                  "zaimportowanych ze sklepów o użytkownikach aktualnie korzystających z programu Qorvana).",
                  LF},
                 {"TDmQORWDCfgCentrstr_00005",
                  "Włączenie \"Narzucania użytkowników na sklepy\" spowoduje przy najlbliższej transmisji danych do "
                  "sklepów w sieci, deaktywację wszystkich użytkowników założenych bezpośrednio w bazach sklepów, "
                  "uniemożliwiając tym samym ich zalogowanie do programu.",
                  LFLF},
                 {"TDmQORWDCfgCentrstr_00006", "Aby przydzielić użytkowników na sklepy skorzystaj z opcji dostępnej w menu:",
                  LF},
                 {"TDmQORWDCfgCentrstr_00007",
                  "Kontrola -> Użytkownicy -> Dla Sklepów -> Przydział użytkownika/ wielu użytkowników z replik",
                  LFLF},
                 {"TDmQORWDCfgCentrstr_00008", "Czy jesteś pewien, że przydzieliłeś użytkowników do sklepów i chcesz "
                                               "włączyć ich narzucanie na sklepy?"}}),
            Tekst("rifmrYesTxToolsMsgBoxstr", "UWAGA"), PytanieOstrzegawcze) != Tak)
        return;
    // The comparison must precede the store below, which would make the two values equal. Choosing
    // the same value again keeps the mark as it was.
    if (indeks != p.GetAsInteger())
        DoWyslaniaUzytkownicy = true;
    p.SetAsInteger(indeks);
}

// No question and no comparison here: a non-zero choice sets the mark even if the value stays the
// same, and zero clears it.
void TDmQORWDWykazy::CfgCentralaParamsNarzucacPasekNarzedziowySetText(TMCfgParam& p, const QString&, int indeks)
{
    DoWyslaniaPasekNarzedziowy = indeks != 0;
    p.SetAsInteger(indeks);
}

namespace DmQORWDWykazy_Centrala
{
// User roles (509) and cashier roles (510) follow one rule; they differ in their texts and keys.
struct TRoleDoNarzucenia {
    // Number of the other role parameter of the pair, 510 for the user roles and 509 for the
    // cashier roles. NarzucRole reads it before it clears the mark both share.
    int Inny;
    const char* KluczTytuluBledu;
    const char* KluczeBledu[3];
    const char* KluczTytuluPytania;
    // NarzucRole passes the four pieces one by one, by index, so a change of this size needs a
    // change there too. The same goes for the three keys of the refusal.
    TKawalek Pytanie[4];
};

// The fields are filled by position, so their order has to follow the structure.
const TRoleDoNarzucenia NarzucaneRoleUzytkownikow = {
    510,
    "CfgCentrTxToolsMsgBoxstr_00001",
    {"TDmQORWDCfgCentrstr_00009", "TDmQORWDCfgCentrstr_00010", "TDmQORWDCfgCentrstr_00011"},
    "rifmrYesTxToolsMsgBoxstr_00001",
    {{"TDmQORWDCfgCentrstr_00012",
      "Włączenie opcji \"narzucać role użytkowników na sklepy\" spowoduje nadpisanie przy najlbliższej transmisji "
      "danych do sklepów w sieci istniejących tam ról użytkowników wg konfiguracji z centrali sieci.",
      LF},
     {"TDmQORWDCfgCentrstr_00013",
      "Upewnij się, że w centrali masz aktualne i uzgodnione nazwy ról użytkowników. Aby to zrobić skorzystaj z "
      "opcji dostępnej w menu:",
      LF},
     {"TDmQORWDCfgCentrstr_00014", "Kontrola -> Użytkownicy -> Dla Sklepów -> Role Użytkowników", LFLF},
     {"TDmQORWDCfgCentrstr_00015", "Czy jesteś pewien, że chcesz włączyć narzucanie ról użytkowników na sklepy?"}},
};

const TRoleDoNarzucenia NarzucaneRoleKasjerow = {
    509,
    "CfgCentrTxToolsMsgBoxstr_00002",
    {"TDmQORWDCfgCentrstr_00016", "TDmQORWDCfgCentrstr_00017", "TDmQORWDCfgCentrstr_00018"},
    "rifmrYesTxToolsMsgBoxstr_00002",
    {{"TDmQORWDCfgCentrstr_00019",
      "Włączenie opcji \"narzucać role kasjerów na sklepy\" spowoduje nadpisanie przy najlbliższej transmisji danych "
      "do sklepów w sieci istniejących tam ról kasjerów wg konfiguracji z centrali sieci.",
      LF},
     {"TDmQORWDCfgCentrstr_00020",
      "Upewnij się, że w centrali masz aktualne i uzgodnione nazwy ról kasjerów. Aby to zrobić skorzystaj z opcji "
      "dostępnej w menu:",
      LF},
     {"TDmQORWDCfgCentrstr_00021", "Kontrola -> Użytkownicy -> Dla Sklepów -> Role Kasjerów", LFLF},
     {"TDmQORWDCfgCentrstr_00022", "Czy jesteś pewien, że chcesz włączyć narzucanie ról kasjerów na sklepy?"}},
};

// Common path of both role parameters: refuse what would break the link with imposed users,
// confirm any non-zero choice, settle the shared mark, then store. Each early return leaves the
// parameter and the mark as they were.
void NarzucRole(TDmQORWDWykazy& w, TMCfgParam& p, int indeks, const TRoleDoNarzucenia& r)
{
    const int uzytkownicy = Wartosc(w, 503);
    // Mirror of the test in the users' handler. With users at 0 every choice is free. With users
    // at 2, roles may be 2 or 3, while 0 and 1 are refused; with users at 3, only 3 passes.
    if (indeks != 3 && uzytkownicy != 0 && !((uzytkownicy == 1 || uzytkownicy == 2) && indeks == uzytkownicy)) {
        TxTools::MsgBox(
            Komunikat({{r.KluczeBledu[0], "Ponieważ włączone jest narzucanie użytkowników na sklepy", LF},
                       {r.KluczeBledu[1], "musi być również włączone narzucanie ról użytkowników i kasjerów.", LF},
                       {r.KluczeBledu[2], "Aby wyłączyć ten parametr należy najpierw wyłączyć narzucanie użytkowników."}}),
            Tekst(r.KluczTytuluBledu, TytulBledu), Ostrzezenie);
        return;
    }
    // Switching off skips the question, because the warning is about overwriting the roles kept in
    // the shops.
    if (indeks != 0 &&
        TxTools::MsgBox(Komunikat({r.Pytanie[0], r.Pytanie[1], r.Pytanie[2], r.Pytanie[3]}),
                        Tekst(r.KluczTytuluPytania, "UWAGA"), PytanieOstrzegawcze) != Tak)
        return;
    // One mark serves both kinds of roles, so switching one off clears it only when the other is
    // off as well. With user roles going to 0 while cashier roles stay at 1, a mark set earlier
    // survives and the cashier roles are still sent.
    if (indeks != 0 && indeks != p.GetAsInteger())
        w.DoWyslaniaRole = true;
    else if (indeks == 0 && Wartosc(w, r.Inny) == 0)
        w.DoWyslaniaRole = false;
    p.SetAsInteger(indeks);
}
} // namespace DmQORWDWykazy_Centrala

void TDmQORWDWykazy::CfgCentralaParamsNarzucacRoleUzytkownikowSetText(TMCfgParam& p, const QString&, int indeks)
{
    NarzucRole(*this, p, indeks, NarzucaneRoleUzytkownikow);
}

void TDmQORWDWykazy::CfgCentralaParamsNarzucacRoleKasjerowSetText(TMCfgParam& p, const QString&, int indeks)
{
    NarzucRole(*this, p, indeks, NarzucaneRoleKasjerow);
}

void TDmQORWDWykazy::CfgCentralaParamsNarzucacWzorceGrupowegoGenRecepturSetText(TMCfgParam& p, const QString& tekst,
                                                                               int indeks)
{
    if (indeks == 1 && Wartosc(*this, 453) != 2) {
        TxTools::MsgBox(
            Komunikat({{"TDmQORWDCfgCentrstr_00039",
                        "Zmiana wartości parametru nie jest możliwa, gdy włączony parametr", CRLF},
                       {"TDmQORWDCfgCentrstr_00040",
                        " \"Replikacja do sklepów wzorców receptur\" ustawiony jest na wartość: \"tak, blokada "
                        "zakładania i modyfikacji na sklepie\"."}}),
            Tekst("ntrTxToolsMsgBoxstrc_str_00003", "UWAGA!"), Ostrzezenie);
        // The refusal does not return: the choice of 1 is replaced by 0, and that goes on to the
        // shared handler below together with the original text.
        indeks = 0;
    }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

// Commissions depend on banks: they can be switched on only while parameter 528 is non-zero. The
// banks' handler below guards the same link, so banks go on first and commissions go off first.
void TDmQORWDWykazy::CfgCentralaParamsNarzucacProwizjeIOdsetkiSetText(TMCfgParam& p, const QString&, int indeks)
{
    if (indeks != 0 && Wartosc(*this, 528) == 0) {
        TxTools::MsgBox(
            Komunikat({{"TDmQORWDCfgCentrstr_00025", "Aby można było włączyć narzucanie prowizji i odsetek na sklepy",
                        LF},
                       {"TDmQORWDCfgCentrstr_00026", "musi być również włączone narzucanie banków i kont bankowych.",
                        LF},
                       {"TDmQORWDCfgCentrstr_00027", "(parametr: \"Narzucać na sklepy banki i konta bankowe\")", LF}}),
            Tekst("CfgCentrTxToolsMsgBoxstr_00003", TytulBledu), Ostrzezenie);
        return;
    }
    // Three outcomes: zero withdraws the mark, a different non-zero value sets it, and the same
    // value leaves it alone. It has to run before the store, since it compares with the old value.
    if (indeks == 0)
        DoWyslaniaProwizjeIOdsetki = false;
    else if (indeks != p.GetAsInteger())
        DoWyslaniaProwizjeIOdsetki = true;
    p.SetAsInteger(indeks);
}

void TDmQORWDWykazy::CfgCentralaParamsNarzucacBankiIKontaBankoweSetText(TMCfgParam& p, const QString&, int indeks)
{
    // Zero is refused while commissions, parameter 529, are still on; otherwise they would be left
    // without the banks they require. Non-zero choices pass without a check.
    if (indeks == 0 && Wartosc(*this, 529) != 0) {
        TxTools::MsgBox(
            Komunikat({{"TDmQORWDCfgCentrstr_00028", "Ponieważ włączone jest narzucanie prowizji i odsetek na sklepy",
                        LF},
                       {"TDmQORWDCfgCentrstr_00029", "musi być również włączone narzucanie banków i kont bankowych.",
                        LF},
                       {"TDmQORWDCfgCentrstr_00030",
                        "Aby wyłączyć ten parametr należy najpierw wyłączyć narzucanie prowizji i odsetek."}}),
            Tekst("CfgCentrTxToolsMsgBoxstr_00005", TytulBledu), Ostrzezenie);
        return;
    }
    // Same rule as for commissions, on a separate mark. Going from 1 to 0 clears it, and going
    // back to 1 sets it again, because by then the stored value is 0.
    if (indeks == 0)
        DoWyslaniaBankiIKontaBankowe = false;
    else if (indeks != p.GetAsInteger())
        DoWyslaniaBankiIKontaBankowe = true;
    p.SetAsInteger(indeks);
}
