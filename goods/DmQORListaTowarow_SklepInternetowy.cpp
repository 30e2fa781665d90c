/*
 * Switches two web shop settings on the picked goods: whether they are sent to the shop, and
 * whether they are active there. Sending is the column WysylacNaSklepInternetowy, while being
 * active means having a Notatki row with Kolejnosc 138; switching sending also adds or removes
 * that row. Each click handler checks rights, stores the choice in a member and starts the run;
 * its worker reads the member back, finds the goods that need a change, leaves out centrally
 * locked ones and writes the rest in batches. A nonzero AkcjeOgraniczone means restricted use,
 * which ends by pressing Anuluj on the list window.
 */
#include "goods/DmQORListaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/OknoWykazu.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/PolaReplikowane.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace DmQORListaTowarow_SklepInternetowy_detail
{

TDmQORListaTowarow::TNacisnijPrzycisk& NacisnijPrzycisk()
{
    static TDmQORListaTowarow::TNacisnijPrzycisk nacisnij;
    return nacisnij;
}

[[maybe_unused]] const bool ZgloszonyPunktNacisnijPrzycisk = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORListaTowarow::UstawNacisnijPrzycisk"), [] { return bool(NacisnijPrzycisk()); });

// Right 296 and the item's own rule: a disabled item may still fire. Sending needs right 284 or 269, the
// active flag 286 or 269; both need 270.
bool CzyWolno(TDmQORListaTowarow& lista, int prawoAkcji)
{
    const TQORUprawnienia prawa = lista.PodajBazeDanych()->GetUprawnienia();
    return prawa.Contains(296) && (prawa.Contains(prawoAkcji) || prawa.Contains(269)) && prawa.Contains(270);
}

// The pieces bring their own spacing: "Zaznaczono towarów: " with 5 gives "Zaznaczono towarów:
// 5.", and the three answer texts end with their own line breaks, which is why nothing is put
// between them.
QString Pytanie(const QString& zaznaczono, int ile, const QString& parametr, const QString& tak,
                const QString& nie, const QString& anuluj)
{
    return zaznaczono + QString::number(ile) + u".\r\n"_s + parametr + u":\r\n\r\n"_s + tak + nie + anuluj;
}

// The count is added only above zero, so a run that held nothing back shows the plain text.
QString Sukces(int zablokowane, const QString& tekst)
{
    return zablokowane > 0 ? tekst + u"\r\n\r\nW tym %1 z blokadą zamiany."_s.arg(zablokowane) : tekst;
}

constexpr const char16_t* Przerwanie =
    u"Operacja została przerwana.\r\nParametr mógł zostać zmieniony tylko dla części towarów.";

// The frame's run with the success box naming the goods head office kept; restricted use shows neither the
// password nor that box. Each box's caption, worded as the question's, has an id of its own.
void Uruchom(TDmQORListaTowarow& lista, const QString& tytul, const std::function<void(TPostep&)>& operacja,
             const char16_t* idSukcesu, const char16_t* idPrzerwania, bool ograniczona,
             const char16_t* idTytuluSukcesu, const char16_t* idTytuluPrzerwania)
{
    // The question's title is handed over as the default for both captions, so they need no
    // wording of their own here.
    auto podpis = [&](const char16_t* id) {
        return TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s, QString::fromUtf16(id), tytul);
    };
    // The success text is built after the worker has counted the locked goods; reading
    // LiczbaZablokowanych any earlier would show a count from before the run.
    lista.WykonajAkcjeGrupowa(
        podpis(idTytuluSukcesu), operacja,
        [&lista, idSukcesu] {
            return Sukces(lista.LiczbaZablokowanych,
                          TDmQORListaTowarow::TekstAkcji(idSukcesu, u"Operacja zakończona pomyślnie"));
        },
        TDmQORListaTowarow::TekstAkcji(idPrzerwania, Przerwanie), ograniczona, podpis(idTytuluPrzerwania));
}

// Restricted use ends by cancelling the list window.
void NacisnijAnuluj(TDmQORListaTowarow& lista)
{
    // Does nothing without a window or without a registered handler; the handler is given the
    // button by its caption.
    if (lista.OknoAkcjiGrupowej != nullptr && NacisnijPrzycisk())
        NacisnijPrzycisk()(*lista.OknoAkcjiGrupowej, u"Anuluj"_s);
}

} // namespace DmQORListaTowarow_SklepInternetowy_detail

namespace si = DmQORListaTowarow_SklepInternetowy_detail;

void TDmQORListaTowarow::UstawNacisnijPrzycisk(TNacisnijPrzycisk nacisnij)
{
    si::NacisnijPrzycisk() = std::move(nacisnij);
}

void TDmQORListaTowarow::PMIAkcjaGrupowaWysylacNaSklepInternetowyClick()
{
    if (!si::CzyWolno(*this, 284))
        return;
    const QString tytul =
        TekstAkcji(u"amrTxToolsMsgBoxstrc_str_00003", u"Zmiana parametru: wysyłać na sklep internetowy");
    // 0 asks the user, 1 turns sending on without asking, and any other value turns it off without
    // asking.
    const bool ograniczona = AkcjeOgraniczone != 0;
    if (!ograniczona) {
        const QString pytanie = si::Pytanie(
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00035", u"Zaznaczono towarów: "), ZaznaczoneTowary.GetCount(),
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00036",
                       u"Czy zmienić ustawienie parametru \"wysyłać na sklep internetowy\""),
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00037",
                       u" TAK - wysyłać wybrane towary na sklep internetowy\r\n"),
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00038",
                       u" NIE - wyłączyć wysyłanie wybranych towarów na sklep internetowy\r\n"),
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00039", u" ANULUJ - anulowanie operacji\r\n"));
        // Answers 6 and 7 are the TAK and NIE of the question; anything else leaves the setting
        // and the goods untouched.
        const int odpowiedz = TxTools::MsgBox(pytanie, tytul, 35);
        if (odpowiedz != 6 && odpowiedz != 7)
            return;
        WysylacNaSIWlaczyc = odpowiedz == 6;
    } else {
        WysylacNaSIWlaczyc = AkcjeOgraniczone == 1;
    }
    si::Uruchom(
        *this, tytul, [this](TPostep& postep) { WykonajWysylacNaSklepInternetowy(postep); },
        u"MLiPMIAkcjaTxToolsMsgBox_00022", u"MLiPMIAkcjaTxToolsMsgBox_00020", ograniczona,
        u"MLiPMIAkcjaTxToolsMsgBox_00023", u"MLiPMIAkcjaTxToolsMsgBox_00021");
    if (!ograniczona)
        return;
    // The handler gets the picked goods, not just those found to need a change, and is called
    // before the window is told to cancel.
    if (WysylacNaSIWlaczyc && OnWlaczonoWysylanieNaSklepInternetowy)
        OnWlaczonoWysylanieNaSklepInternetowy(*this, ZaznaczoneTowary);
    si::NacisnijAnuluj(*this);
}

// Head office's lock of the shop's central goods, read per row by the web-shop workers.
namespace DmQORListaTowarow_SklepInternetowy_detail
{

// Built once per analysis, so the shop number and the mode are looked up once and not for each
// row. Outside a shop database Tryb is 0 and no goods count as locked.
struct TBlokadaGrupy {
    bool Sklep = false;
    int Tryb = 0;

    TBlokadaGrupy(TDmQORWDWykazy& wykazy, int grupa)
    {
        int numer = 0;
        Sklep = wykazy.PodajNumerSklepu(numer, false) && numer > 0;
        Tryb = Sklep ? TrybPolaReplikowanego(wykazy, grupa) : 0;
    }
    // Relies on the column order TowId, BlokZmian, CKU in both workers' queries: w[2] is the code
    // and w[1] the lock. A query that lists them differently would be judged on the wrong values.
    bool Zablokowany(const QVariantList& w) const
    {
        return Sklep && Tryb != 0 && CzyPoleZarzadzaneCentralnie(Tryb, w[2], w[1]);
    }
};

} // namespace DmQORListaTowarow_SklepInternetowy_detail

void TDmQORListaTowarow::WykonajWysylacNaSklepInternetowy(TPostep& postep)
{
    const bool wlacz = WysylacNaSIWlaczyc;
    LiczbaZablokowanych = 0;
    // Only goods whose setting would change are read, and null counts as off. With 10 picked, 4
    // already on and 1 of the other 6 locked, turning on writes 5 and reports 1 locked.
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        const si::TBlokadaGrupy blokada(*Wykazy, 32);
        CzytajZaznaczone(
            u"select TowId, BlokZmian, CKU from Towar\r\n"_s +
                (wlacz ? u"where (WysylacNaSklepInternetowy <> 1 or WysylacNaSklepInternetowy is null)\r\n"_s
                       : u"where WysylacNaSklepInternetowy = 1\r\n"_s),
            true, [&](int towId, const QVariantList& w) {
                if (blokada.Zablokowany(w))
                    ++LiczbaZablokowanych;
                else
                    potrzebne.Add(towId);
            });
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    // The flag and the note row move together, so goods no longer sent do not stay active. The
    // `not exists` test keeps a goods item that already has the row from getting a second one.
    auto partia = [&](const QString& lista) {
        baza.ExecSQL(u"update Towar\r\nset WysylacNaSklepInternetowy = "_s + (wlacz ? u"1 "_s : u"0 "_s) +
                     u", Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId in (\r\n"_s + lista +
                     u")\r\n"_s);
        if (wlacz)
            baza.ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) select TowId, 138, "_s +
                         TxTools::ToDBField(u"1"_s) + u", 0 from Towar\r\n where TowId in ("_s + lista +
                         u")\r\n and not exists(select TowId from Notatki where Kolejnosc = 138 and TowId = "
                         "Towar.TowId)"_s);
        else
            baza.ExecSQL(u"delete from Notatki where Kolejnosc = 138\r\n and TowId in ("_s + lista + u')');
    };
    ZmienTowaryPartiami(
        postep,
        TekstAkcji(u"AFmProgrUstawTek_00004_WysylacNaSI", u"Zmiana parametru: wysyłać na sklep internetowy"),
        204, analiza, partia);
}

void TDmQORListaTowarow::PMIAkcjaGrupowaAktwynyWSklepieInterClick()
{
    if (!si::CzyWolno(*this, 286))
        return;
    const QString tytul =
        TekstAkcji(u"amrTxToolsMsgBoxstrc_str_00002", u"Zmiana parametru: aktywny w sklepie internetowym");
    // This question is asked in restricted use as well; there the mode only drops the password and
    // the success box and cancels the window at the end.
    const QString pytanie = si::Pytanie(
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00023", u"Zaznaczono towarów: "), ZaznaczoneTowary.GetCount(),
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00024",
                   u"Czy zmienić ustawienie parametru \"aktywny w sklepie internetowym\""),
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00025",
                   u" TAK - ustawić aktywne wybrane towary w sklepie internetowym\r\n"),
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00026",
                   u" NIE - ustawić nieaktywne wybrane towary w sklepie internetowym\r\n"),
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00030", u" ANULUJ - anulowanie operacji\r\n"));
    const int odpowiedz = TxTools::MsgBox(pytanie, tytul, 35);
    if (odpowiedz != 6 && odpowiedz != 7)
        return;
    const bool ograniczona = AkcjeOgraniczone != 0;
    AktywnyWSIWlaczyc = odpowiedz == 6;
    si::Uruchom(
        *this, tytul, [this](TPostep& postep) { WykonajAktywnyWSklepieInter(postep); },
        u"MLiPMIAkcjaTxToolsMsgBox_00018", u"MLiPMIAkcjaTxToolsMsgBox_00016", ograniczona,
        u"MLiPMIAkcjaTxToolsMsgBox_00019", u"MLiPMIAkcjaTxToolsMsgBox_00017");
    if (ograniczona)
        si::NacisnijAnuluj(*this);
}

void TDmQORListaTowarow::WykonajAktywnyWSklepieInter(TPostep& postep)
{
    const bool wlacz = AktywnyWSIWlaczyc;
    // Turning on takes only goods that are already sent and lack the row; goods not sent are
    // passed over without being counted as locked. Turning off takes those with the row, sent or
    // not.
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        LiczbaZablokowanych = 0;
        const si::TBlokadaGrupy blokada(*Wykazy, 35);
        CzytajZaznaczone(
            u"select TowId, BlokZmian, CKU from Towar"_s +
                (wlacz ? u" where WysylacNaSklepInternetowy = 1 and not exists (select TowId from Notatki "
                         u"where "
                         "Kolejnosc = 138 and Towar.TowId = TowId)\r\n"_s
                       : u" where exists (select TowId from Notatki where Kolejnosc = 138 and Towar.TowId = "
                         "TowId)\r\n"_s),
            true, [&](int towId, const QVariantList& w) {
                if (blokada.Zablokowany(w))
                    ++LiczbaZablokowanych;
                else
                    potrzebne.Add(towId);
            });
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Change dates are renewed along with the row, because the active state lives in Notatki and
    // the Towar row would otherwise show no change.
    auto partia = [&](const QString& lista) {
        if (wlacz) {
            baza.ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) select TowId, 138, "_s +
                         TxTools::ToDBField(u"1"_s) + u", 0 from Towar where TowId in ("_s + lista +
                         u") and not exists(select TowId from Notatki where Kolejnosc = 138 and TowId = "
                         "Towar.TowId)"_s);
            baza.ExecSQL(
                u"update Towar set Zmiana = getdate(), ZmianaIstotna = getdate() where TowId in ("_s + lista +
                u')');
            return;
        }
        // Two statements per goods, as the rows go one by one.
        for (const QString& id : lista.split(u',')) {
            // The list is text such as "12, 15": split at commas, each piece is trimmed and turned
            // into a number before it is bound to both statements.
            const QVariantMap towar{{u"TowId"_s, id.trimmed().toInt()}};
            baza.ExecSQL(u"delete from Notatki where TowId = :TowId and Kolejnosc = 138"_s, towar);
            baza.ExecSQL(
                u"update Towar set Zmiana = getdate(), ZmianaIstotna = getdate() where TowId = :TowId"_s,
                towar);
        }
    };
    ZmienTowaryPartiami(
        postep,
        TekstAkcji(u"AFmProgrUstawTek_00004_AktywnyWSI", u"Zmiana parametru: aktywny w sklepie internetowym"),
        204, analiza, partia);
}
