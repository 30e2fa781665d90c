/*
 * Carries out group changes of goods flags on the goods in ZaznaczoneTowary. Each menu handler
 * first checks permission 296; some then take goods out of the selection and count them. Next the
 * user chooses or confirms, and where there is a value to set it goes into a member before the
 * matching worker is handed to WykonajAkcjeGrupowa. The worker reads that member and gives
 * ZmienTowaryPartiami two lambdas: one collects the goods whose stored value calls for a change,
 * the other writes the change for a list of ids. The counters must be reset before each run,
 * because the questions and messages are built from them.
 */
#include "goods/DmQORListaTowarow.h"
#include "goods/ZmianaTowarowPartiami.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/PolaReplikowane.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace DmQORListaTowarow_Flagi_detail
{

// The single holder of the selection callback, shared by all instances of the list. A static local
// is built on first use, so it is ready even when other static initialisers call in earlier.
TDmQORListaTowarow::TWyborUkrycNaKasie& WyborUkrycNaKasie()
{
    static TDmQORListaTowarow::TWyborUkrycNaKasie wybor;
    return wybor;
}

// The constant exists only for its initialiser, which registers the hook at program start. The
// lambda looks at the holder each time it is called, so it reports whether a callback is set at
// that moment, not at registration.
[[maybe_unused]] const bool ZgloszonyPunktWyborUkrycNaKasie = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORListaTowarow::UstawWyborUkrycNaKasie"), [] { return bool(WyborUkrycNaKasie()); });

// A notes text read as a whole number, as the goods record reads its flags: trimmed, anything else 0.
bool CzyJedynka(const QVariant& tekst)
{
    bool liczba = false;
    return !TMField::CzyNull(tekst) && TMField::NaTekst(tekst).trimmed().toInt(&liczba) == 1 && liczba;
}

} // namespace DmQORListaTowarow_Flagi_detail

namespace flagi = DmQORListaTowarow_Flagi_detail;

// Replaces any earlier callback for the whole program. Passing an empty one makes the hide-at-till
// action return without changing the flag.
void TDmQORListaTowarow::UstawWyborUkrycNaKasie(TWyborUkrycNaKasie wybor)
{
    flagi::WyborUkrycNaKasie() = std::move(wybor);
}

void TDmQORListaTowarow::PominZablokowaneZCentrali(TPostep& postep, int grupa)
{
    // The zero covers a call that throws: the assignment below then never happens, and a count
    // from an earlier run must not remain.
    LiczbaZablokowanych = 0;
    LiczbaZablokowanych = ::PominZablokowaneZCentrali(*Wykazy, ZaznaczoneTowary, grupa, postep);
}

// Takes the blocked goods of one group out of the selection before a group action asks its
// question. It throws EQORPrzerwanie instead of returning, so that the calling handler stops as
// well.
void TDmQORListaTowarow::PominZablokowaneWSklepie(int grupa, const TTekstyBlokad& teksty)
{
    LiczbaZablokowanych = 0;
    int numer = 0;
    // Without a positive shop number, or with nothing selected, no filtering takes place. The
    // count was zeroed above, so callers then see 0 blocked goods and leave the blocked line out
    // of their question.
    if (!Wykazy->PodajNumerSklepu(numer, false) || numer <= 0 || ZaznaczoneTowary.GetCount() == 0)
        return;
    if (!WykonajZPostepem(Wykazy, true, nullptr,
                          [this, grupa](TPostep& postep) { PominZablokowaneZCentrali(postep, grupa); }))
        throw EQORPrzerwanie();
    // Both conditions matter: a selection that is empty with a zero count was empty from the start
    // and passes without this message. With 5 selected and 5 blocked, the message appears and the
    // action ends; with 3 of 5 blocked, it goes on with 2.
    if (LiczbaZablokowanych > 0 && ZaznaczoneTowary.GetCount() == 0) {
        TxTools::MsgBox(TekstAkcji(teksty.Linia1, teksty.DomyslnaLinia1) +
                            TekstAkcji(teksty.Linia2, u"nie można przeprowadzić grupowej operacji."),
                        TekstAkcji(teksty.Tytul, u"Brak towarów"), 48);
        throw EQORPrzerwanie();
    }
}

void TDmQORListaTowarow::PMIAkcjaGrupowaUkrycNaKasieClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    // Taken before the filter, which shrinks the selection, so the callback can be given the full
    // number next to the number blocked.
    const int wszystkie = ZaznaczoneTowary.GetCount();
    PominZablokowaneWSklepie(
        38, {u"TDmQORLiPMIAkcjastr_00048", u"TDmQORLiPMIAkcjastr_00049", u"cjaTxToolsMsgBoxstrc_str_00003"});
    int wartosc = 0;
    // An unset callback and a refused choice both end here. The value is collected in a local
    // first, so a refusal leaves WartoscUkrycNaKasie as it was.
    if (!flagi::WyborUkrycNaKasie() || !flagi::WyborUkrycNaKasie()(wszystkie, LiczbaZablokowanych, wartosc))
        return;
    WartoscUkrycNaKasie = wartosc;
    WykonajAkcjeGrupowa(
        TekstAkcji(u"TxToolsMsgBox_00013", u"Zmiana parametru: ukryć na kasach"),
        [this](TPostep& postep) { WykonajUkrycNaKasie(postep); },
        [] { return TekstAkcji(u"TxToolsMsgBox_00012", u"Operacja zakończona pomyślnie"); },
        TekstAkcji(
            u"TxToolsMsgBox_00010",
            u"Operacja została przerwana.\r\nParametr mógł zostać zmieniony tylko dla części towarów."),
        false, TekstAkcji(u"TxToolsMsgBox_00011", u"Zmiana parametru: ukryć na kasach"));
}

// The flag holds a number, not just yes or no. For target 2, goods with null, 0 or 1 are picked
// and those with 2 are skipped; for target 0, only non-null, non-zero values are picked. Skipped
// goods keep their old change times.
void TDmQORListaTowarow::WykonajUkrycNaKasie(TPostep& postep)
{
    const int cel = WartoscUkrycNaKasie;
    // One bracketed term, so that the id list restricts both alternatives; null already means not hidden.
    const QString warunek = cel == 0 ? u"(UkrycNaKasie is not null and UkrycNaKasie <> 0)"_s
                                     : u"(UkrycNaKasie is null or UkrycNaKasie <> %1)"_s.arg(cel);
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        // The query has its own where clause and passes true here; the queries further down
        // without one pass false. Keep the argument in step with the SQL when editing either.
        CzytajZaznaczone(u"select TowId from Towar\r\nwhere "_s + warunek + u"\r\n"_s, true,
                         [&](int towId, const QVariantList&) { potrzebne.Add(towId); });
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto partia = [&](const QString& lista) {
        baza.ExecSQLWKolejce(
            u"update Towar\r\nset UkrycNaKasie = %1, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
            "where TowId in (\r\n"_s.arg(cel) +
            lista + u")\r\n"_s);
    };
    // Both lambdas hold references to locals of this method, so they must not be kept for use
    // after it returns.
    ZmienTowaryPartiami(postep, TekstAkcji(u"AFmProgrUstawTek_00004", u"Zmiana parametru: ukryć na Kasix 7"),
                        204, analiza, partia);
}

void TDmQORListaTowarow::PMIAkcjaGrupowaPodlegaOOClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    PominZablokowaneWSklepie(
        37, {u"TDmQORLiPMIAkcjastr_00050", u"TDmQORLiPMIAkcjastr_00051", u"cjaTxToolsMsgBoxstrc_str_00004"});
    // The blocked goods have already left the selection, so they are added back for display. From
    // 10 selected with 3 blocked, 7 remain and the text says 10, of which 3 are blocked.
    QString pytanie = TekstAkcji(u"TDmQORLiPMIAkcjastr_00052", u"Zaznaczono towarów: ") +
                      QString::number(ZaznaczoneTowary.GetCount() + LiczbaZablokowanych) + u".\r\n"_s;
    if (LiczbaZablokowanych > 0)
        pytanie += TekstAkcji(u"TDmQORLiPMIAkcjastr_00053", u"W tym ") +
                   QString::number(LiczbaZablokowanych) +
                   TekstAkcji(u"QORLiPMIAkcjastrAnsiStri_00001", u" z blokadą zmian z centrali.\r\n");
    pytanie +=
        TekstAkcji(
            u"TDmQORLiPMIAkcjastr_00054",
            u"Zmienić ustawienie parametru \"Podlega rozliczeniu Odwrotnym Obciążeniem\" na:\r\n\r\n") +
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00055", u" TAK - podlega rozliczeniu OO\r\n") +
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00056", u" NIE - nie podlega rozliczeniu OO\r\n") +
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00057", u" ANULUJ - anulowanie operacji\r\n");
    const QString tytul =
        TekstAkcji(u"amrTxToolsMsgBoxstrc_str_00004", u"Zmiana parametru: Podlega rozliczeniu OO");
    const int odpowiedz = TxTools::MsgBox(pytanie, tytul, 35);
    // Only 6 (turn on) and 7 (turn off) go on; any other answer leaves the flag of every goods
    // item alone.
    if (odpowiedz != 6 && odpowiedz != 7)
        return;
    PodlegaOOWlaczyc = odpowiedz == 6;
    // The success box's caption writes the parameter's name in lower case, unlike the question's and the
    // warning's.
    WykonajAkcjeGrupowa(
        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00031", u"Zmiana parametru: podlega rozliczeniu OO"),
        [this](TPostep& postep) { WykonajPodlegaOO(postep); },
        [] { return TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00030", u"Operacja zakończona pomyślnie"); },
        TekstAkcji(
            u"MLiPMIAkcjaTxToolsMsgBox_00028",
            u"Operacja została przerwana.\r\nParametr mógł zostać zmieniony tylko dla części towarów."),
        false, TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00029", u"Zmiana parametru: Podlega rozliczeniu OO"));
}

// This flag lives in the notes row with Kolejnosc 139, not in a column of Towar. The left join
// keeps goods that have no such row; their text is null and counts as off.
void TDmQORListaTowarow::WykonajPodlegaOO(TPostep& postep)
{
    const bool wlacz = PodlegaOOWlaczyc;
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        CzytajZaznaczone(
            u"select T.TowId, N.Tekst from Towar T left outer join Notatki N on (N.TowId = T.TowId "
            "and N.Kolejnosc = 139)\r\n"_s,
            false,
            [&](int towId, const QVariantList& w) {
                // When turning on, a null text or "0" is picked and " 1 " is skipped. When turning
                // off, only texts that read as 1 are picked.
                if (flagi::CzyJedynka(w[1]) != wlacz)
                    potrzebne.Add(towId);
            },
            u"T.TowId"_s);
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto partia = [&](const QString& lista) {
        // A stray row 139 goes before the insert, so that no goods holds two.
        baza.ExecSQL(u"delete from Notatki\r\nwhere Kolejnosc = 139 and TowId in (\r\n"_s + lista +
                     u")\r\n"_s);
        // Off is stored as no row at all, so turning off needs nothing beyond the delete above.
        // Selecting from Towar gives one new row per listed goods item.
        if (wlacz)
            baza.ExecSQL(
                u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)\r\nselect TowId, 139, "_s +
                TxTools::ToDBField(u"1"_s) + u", 0 from Towar where TowId in (\r\n"_s + lista + u")\r\n"_s);
        // The flag itself is written to Notatki, so the change times in Towar have to be set by a
        // statement of their own.
        baza.ExecSQL(
            u"update Towar\r\nset Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId in (\r\n"_s +
            lista + u")\r\n"_s);
    };
    ZmienTowaryPartiami(postep,
                        TekstAkcji(u"WewnGrupAFmProgrUstawTek_00006",
                                   u"Zmiana parametru: Podlega rozliczniu Odwrotnym Obciążeniem"),
                        204, analiza, partia);
}

void TDmQORListaTowarow::PMIAkcjaGrupowaZywnoscClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    const QString brak = TekstAkcji(u"cjaTxToolsMsgBoxstrc_str_00004", u"Brak towarów");
    LiczbaBezWagi = 0;
    if (!WykonajZPostepem(Wykazy, true, nullptr, [this](TPostep& postep) { PominBezWagi(postep); }))
        throw EQORPrzerwanie();
    // As with blocked goods, the action stops only if this step emptied the selection; goods that
    // remain carry on to the next filter.
    if (LiczbaBezWagi > 0 && ZaznaczoneTowary.GetCount() == 0) {
        TxTools::MsgBox(
            u"Ponieważ wszystkie wybrane towary nie mają ustawionej wagi ani nie mają\n"
            "ustawionej jednej z jednostek: tona, kg, dag, gram\nnie można przeprowadzić grupowej operacji."_s,
            brak, 48);
        throw EQORPrzerwanie();
    }
    // Runs after the weight filter, so goods that fail both tests are counted once. Of 10
    // selected, 4 lack a weight, one of those is also blocked, and 2 others are blocked: the
    // counts are 4 and 2, 4 goods remain, and the question's sum is again 10.
    PominZablokowaneWSklepie(
        46, {u"TDmQORLiPMIAkcjastr_00050", u"TDmQORLiPMIAkcjastr_00051", u"cjaTxToolsMsgBoxstrc_str_00004"});
    QString pytanie = TekstAkcji(u"TDmQORLiPMIAkcjastr_00052", u"Zaznaczono towarów: ") +
                      QString::number(ZaznaczoneTowary.GetCount() + LiczbaZablokowanych + LiczbaBezWagi) +
                      u".\r\n"_s;
    if (LiczbaZablokowanych > 0)
        pytanie += TekstAkcji(u"TDmQORLiPMIAkcjastr_00053", u"W tym ") +
                   QString::number(LiczbaZablokowanych) +
                   TekstAkcji(u"QORLiPMIAkcjastrAnsiStri_00001", u" z blokadą zmian z centrali.\r\n");
    if (LiczbaBezWagi > 0)
        pytanie += u"W tym %1 towarów bez wagi lub odpowiedniej jednostki.\r\n"_s.arg(LiczbaBezWagi);
    pytanie += u"Zmienić ustawienie parametru \"Żywność\" na:\r\n\r\n- TAK - włączenie znacznika\r\n"
               "- NIE - wyłączenie znacznika\r\n- ANULUJ - anulowanie operacji\r\n"_s;
    const QString tytul = u"Zmiana parametru: Żywność"_s;
    const int odpowiedz = TxTools::MsgBox(pytanie, tytul, 35);
    if (odpowiedz != 6 && odpowiedz != 7)
        return;
    ZywnoscWlaczyc = odpowiedz == 6;
    WykonajAkcjeGrupowa(
        tytul, [this](TPostep& postep) { WykonajZywnosc(postep); },
        [] { return TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00030", u"Operacja zakończona pomyślnie"); },
        TekstAkcji(
            u"MLiPMIAkcjaTxToolsMsgBox_00028",
            u"Operacja została przerwana.\r\nParametr mógł zostać zmieniony tylko dla części towarów."));
}

// Removes from the selection goods with weight 0 whose unit is not one of the four weight units.
// An item with weight 0 sold in kg stays; one with weight 0 and some other named unit goes. The
// removal is made in ZaznaczoneTowary itself and is not undone if the user later cancels.
void TDmQORListaTowarow::PominBezWagi(TPostep& postep)
{
    LiczbaBezWagi = 0;
    TMacSetOfIntegers jednostki;
    {
        const auto kursor = PodajBazeDanych()->GetPolaczenie().Otworz(u"select JmId, Nazwa from JM"_s);
        QVariantList w;
        while (kursor->Nastepny(w)) {
            const QString nazwa = TMField::NaTekst(w[1]);
            // Names are compared whole but without regard to case, so "KG" matches and "kilogram"
            // does not. Several JM rows may match, and all their ids are collected.
            for (const QString& wagowa : {u"kg"_s, u"gram"_s, u"tona"_s, u"dag"_s})
                if (nazwa.compare(wagowa, Qt::CaseInsensitive) == 0)
                    jednostki.Add(TMField::NaInt(w[0]));
        }
    }
    // A null weight is a weight; goods without a unit stay as well.
    QString sql = u"select TowId from Towar  where Waga = 0 "_s;
    // An empty list would give "not in ()", which is not valid SQL. With no weight unit found the
    // condition is left out, and then all selected goods with weight 0 are removed, whatever their
    // unit.
    if (jednostki.GetCount() > 0)
        sql += u" and JmId not in ("_s + FormatujListeLiczb(jednostki, 1, 16, true) + u") "_s;
    int wiersz = 0;
    CzytajZaznaczone(sql, true, [&](int towId, const QVariantList&) {
        // The counter is tested before it grows, so a stop request is looked for at rows 0, 250,
        // 500 and so on. Goods removed before the exception stay removed.
        if (wiersz++ % 250 == 0 && postep.CzyPrzerwac())
            throw EQORPrzerwanie();
        ZaznaczoneTowary.Remove(towId);
        ++LiczbaBezWagi;
    });
}

void TDmQORListaTowarow::WykonajZywnosc(TPostep& postep)
{
    const bool wlacz = ZywnoscWlaczyc;
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        CzytajZaznaczone(
            u"select T.TowId, T.Zywnosc from Towar T \r\n"_s, false,
            [&](int towId, const QVariantList& w) {
                // Null counts as off, so turning off skips goods with null as well as those with
                // 0, while turning on picks both.
                const bool jest = !TMField::CzyNull(w[1]) && TMField::NaCalkowita(w[1]) != 0;
                if (jest != wlacz)
                    potrzebne.Add(towId);
            },
            u"T.TowId"_s);
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto partia = [&](const QString& lista) {
        baza.ExecSQL(u"update Towar set Zywnosc = "_s + (wlacz ? u"1"_s : u"0"_s) +
                     u", Zmiana = getdate(), ZmianaIstotna = getdate() where TowId in ("_s + lista + u") "_s);
    };
    ZmienTowaryPartiami(postep, u"Zmiana parametru: Żywność"_s, 204, analiza, partia);
}

void TDmQORListaTowarow::PMIAkcjaGrupowaWeryfikacjaTowarowZTurneloClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    const QString tytul = u"Weryfikacja towarów z Turnelo"_s;
    // The question has an id of its own: the devices question holds the id it shared.
    const QString pytanie = u"Zaznaczono towarów: "_s + QString::number(ZaznaczoneTowary.GetCount()) +
                            u".\r\n"_s +
                            TekstAkcji(u"TDmQORLiPMIAkcjastr_00008_Turnelo",
                                       u"Czy zmienić teraz status towarów z Turnelo\nna: \"zweryfikowane\"?");
    // Only 6 continues. There is no value to choose here, so the worker needs no member set
    // beforehand, and blocked goods are not filtered out.
    if (TxTools::MsgBox(pytanie, tytul, 36) != 6)
        return;
    WykonajAkcjeGrupowa(
        tytul, [this](TPostep& postep) { WykonajWeryfikacjeTowarowZTurnelo(postep); },
        [] { return TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00010", u"Operacja zakończona pomyślnie"); },
        u"Operacja została przerwana.\r\nWeryfikacja mogła być dokonana tylko dla części towarów."_s);
}

// Marks goods as verified by replacing the text of notes row 143, "1", with the server time. Goods
// without the row or with another text are left alone, so a second run does not pick the same
// goods again.
void TDmQORListaTowarow::WykonajWeryfikacjeTowarowZTurnelo(TPostep& postep)
{
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        CzytajZaznaczone(
            u"select T.TowId, N.Tekst from Towar T left outer join Notatki N on (N.TowId = T.TowId "
            "and N.Kolejnosc = 143)\r\n"_s,
            false,
            [&](int towId, const QVariantList& w) {
                const QString tekst = TMField::NaTekst(w[1]).trimmed();
                // The text is compared, not read as a number as in CzyJedynka: " 1 " matches after
                // trimming, but "01" does not.
                if (!TMField::CzyNull(w[1]) && tekst == u"1")
                    potrzebne.Add(towId);
            },
            u"T.TowId"_s);
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto partia = [&](const QString& lista) {
        // The old row must go first; otherwise the insert below would leave two rows 143 for the
        // same goods item.
        baza.ExecSQL(u"delete from Notatki where TowId in ("_s + lista + u") and Kolejnosc = 143"_s);
        // One server time per batch.
        const QString czas = TxTools::ToDBField(TdtTools::ToString(baza.PobierzCzasSerwera(), 13));
        baza.ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)  select TowId, 143,"_s +
                     czas + u", 0 from Towar where Towid in ("_s + lista + u')');
        baza.ExecSQL(u"update Towar set Zmiana = getdate(), ZmianaIstotna = getdate() where TowId in ("_s +
                     lista + u')');
    };
    ZmienTowaryPartiami(postep, u"Weryfikacja towarów z Turnelo"_s, 204, analiza, partia);
}
