/*
 * Deactivates and restores goods by switching the Aktywny flag, with the checks and questions that
 * come first. For a deletion, SprawdzStanTowaruWSklepach should run before
 * DezaktywujTowarBezStanow: it remembers the shops it examined in one process-wide record, and the
 * stock check of the deletion takes that record and clears it. Both directions end in
 * ZmienAktywnosc, which writes the flag, the change log and, in the head office, the shop flags.
 */
#include "goods/UsuwanieTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORStawkiVat.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QMutex>
#include <QStringList>
#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace UsuwanieTowaru_detail
{

// The shops whose stock of one goods item the user has seen, handed from the question to the deletion that
// follows it. Tied to the goods id, so a deletion of other goods never skips those shops' warehouses.
struct TSklepyZeSprawdzonymStanem {
    // Held while TowId and Sklepy are read or written, so the two stay a matching pair.
    QMutex Blokada;
    // -1 means that no shops are remembered.
    int TowId = -1;
    TMacSetOfIntegers Sklepy;
};

// A function-local static gives the whole process one record, created on first use.
TSklepyZeSprawdzonymStanem& SklepyZeSprawdzonymStanem()
{
    static TSklepyZeSprawdzonymStanem sklepy;
    return sklepy;
}

// A database counts as a shop's when its shop number can be read and is above 0.
bool CzyBazaSklepu(TDmQORWDWykazy* wykazy)
{
    int numer = 0;
    return wykazy->PodajNumerSklepu(numer, false) && numer > 0;
}

// Sets the flag together with both change dates and logs 203 for activation or 202 for
// deactivation. It opens no transaction itself, so callers hold one around it to keep these writes
// together.
void ZmienAktywnosc(TDmQORWDWykazy* wykazy, int towId, bool aktywny)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    baza.ExecSQL(u"update Towar set Aktywny = :Aktywny, Zmiana = getdate(), ZmianaIstotna = getdate() "
                 "where TowId = :TowId"_s,
                 {{u"Aktywny"_s, aktywny ? 1 : 0}, {u"TowId"_s, towId}});
    baza.RejestrujZmiane(aktywny ? 203 : 202, QString(), TDmQORTowar::TabelaZmian, towId, -1, QString());
    // In the head office the goods' rows in SklepFlagi get a new change date as well.
    if (wykazy->CzyCentrala(false))
        baza.ExecSQL(u"update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId = :TowId"_s,
                     {{u"TowId"_s, towId}});
}

} // namespace UsuwanieTowaru_detail

using namespace UsuwanieTowaru_detail;

void DezaktywujTowarBezStanow(TDmQORWDWykazy* wykazy, int towId)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    // Opened before the checks, so they and the write share one transaction; a check that throws
    // leaves before Zatwierdz is reached.
    TQORTransakcja transakcja(baza);
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select TypTowaru, CKU from Towar where TowId = :TowId"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.Open();
    if (!q.FieldByName(u"CKU"_s).GetAsString().trimmed().isEmpty() && CzyBazaSklepu(wykazy))
        throw EQORWDError(2868);
    // A type outside 0 to 3 is treated as 0 and therefore gets the stock check below.
    int typ = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
    if (typ < 0 || typ > 3)
        typ = 0;

    // Types 2 and 3 skip the stock check but still pass the template check.
    if (typ != 2 && typ != 3) {
        TMacSetOfIntegers pominiete;
        {
            TSklepyZeSprawdzonymStanem& sprawdzone = SklepyZeSprawdzonymStanem();
            QMutexLocker blokada(&sprawdzone.Blokada);
            // Shops remembered for other goods are not used, yet the record is cleared either way,
            // so one answer serves a single stock check.
            if (sprawdzone.TowId == towId)
                pominiete = sprawdzone.Sklepy;
            sprawdzone.Sklepy.Clear();
            sprawdzone.TowId = -1;
        }
        QString sql = u"select StanMag, BlokadaMag, MagId from Istw\r\nwhere TowId = :TowId\r\n"_s;
        QVariantMap p{{u"TowId"_s, towId}};
        if (pominiete.GetCount() > 0) {
            QStringList znaczniki;
            for (int i = 0; i < pominiete.GetCount(); ++i) {
                // Each shop id gets its own parameter; two shops give ":S0, :S1", bound later
                // under the names S0 and S1.
                znaczniki << u":S%1"_s.arg(i);
                p.insert(u"S%1"_s.arg(i), pominiete.GetValues(i));
            }
            // The null filter matters: in SQL, "not in" against a set containing a null is never
            // true, so one shop without a warehouse would hide every row from the check.
            sql += u"and MagId not in (select MagId from Sklep where SklepId in ("_s + znaczniki.join(u", "_s) +
                   u") and MagId is not null)\r\n"_s;
        }
        sql += u"order by TowId, MagId"_s;
        TKMQuery stany;
        baza.PowiazQuery(stany);
        stany.SetSQL(sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            stany.ParamByName(it.key()).SetValue(it.value());
        stany.Open();
        // One warehouse with a stock or lock other than zero is enough to refuse, and a negative
        // amount counts too.
        for (stany.First(); !stany.GetEof(); stany.Next())
            if (!PobierzIloscZPola(stany.FieldByName(u"StanMag"_s), true).IsZero() ||
                !PobierzIloscZPola(stany.FieldByName(u"BlokadaMag"_s), true).IsZero())
                throw EQORWDError(2867);
    }
    if (CzyTowarWeWzorcach(wykazy, towId))
        throw EQORWDError(2963);
    ZmienAktywnosc(wykazy, towId, false);
    transakcja.Zatwierdz();
}

bool CzyMoznaPrzywrocicTowar(TDmQORWDWykazy* wykazy, int towId, QString* powod)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    TKMQuery q;
    baza.PowiazQuery(q);
    // The code is read from the row, not from the goods buffer: the buffer leaves deleted goods out.
    q.SetSQL(u"select Stawka, CKU from Towar where TowId = :TowId"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.Open();
    // An id without a row raises no objection and shows no message.
    if (q.IsEmpty())
        return true;
    bool wynik = true;
    const int stawka = PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s));
    // The rates are cleared and loaded from the database here, so the comparison uses the
    // currently configured list.
    TQORStawkiVat stawki;
    stawki.Wyczysc();
    stawki.WczytajZBazy(baza);
    if (!stawki.CzyZawiera(stawka)) {
        const QString tekst = u"Przywracany towar ma stawkę VAT "_s + FormatujStawkeVat(stawka, true) +
                              u",\r\n"
                              "której nie ma (już ?) w liście stawek VAT w konfiguracji programu.\r\n"
                              "Po przywróceniu towaru proszę pamiętać o zmianie stawki na prawidłową,\r\n"
                              "np. przy pomocy grupowej operacji zmiany stawek VAT.\r\n"
                              "Czy na pewno przywrócić teraz ten towar ?\r\n"_s;
        constexpr int Tak = 6;
        const QString tytul = u"Przywracanie towaru z niewłaściwą stawką VAT"_s;
        // Any answer other than yes refuses, and the window title doubles as the short reason.
        if (TxTools::MsgBox(tekst, tytul, 308) != Tak) {
            wynik = false;
            if (powod != nullptr)
                *powod = tytul;
        }
    }
    // Whatever the answer, a shop hears why a central goods item cannot come back.
    if (!q.FieldByName(u"CKU"_s).GetAsString().trimmed().isEmpty() && CzyBazaSklepu(wykazy)) {
        TxTools::MsgBox(u"Nie można przywrócić towaru centralnego.\nSkontaktuj się z centralą."_s,
                        u"Towar centralny"_s, 48);
        // This refusal also overrides a yes to the VAT question, and its reason replaces one
        // stored above.
        wynik = false;
        if (powod != nullptr)
            *powod = u"Nie można przywrócić towaru centralnego"_s;
    }
    return wynik;
}

// The questions come before the transaction, so this function holds none open while the user
// decides.
bool PrzywrocTowar(TDmQORWDWykazy* wykazy, int towId, QString* powod)
{
    if (!CzyMoznaPrzywrocicTowar(wykazy, towId, powod))
        return false;
    TQORTransakcja transakcja(*wykazy->Baza);
    ZmienAktywnosc(wykazy, towId, true);
    transakcja.Zatwierdz();
    return true;
}

void SprawdzStanTowaruWSklepach(TDmQORWDWykazy* wykazy, int towId)
{
    const TMCfgParam* parametr = wykazy->PodajParametr(450, false);
    // Without the parameter the mode is 3, which returns before any query and leaves the
    // remembered shops untouched.
    const int tryb = parametr ? parametr->GetAsInteger() : 3;
    if (tryb == 3)
        return;
    TMacSetOfIntegers sklepy;
    int sklepZeStanem = INT_MAX;
    {
        TKMQuery q;
        wykazy->Baza->PowiazQuery(q);
        q.SetSQL(u"select ST.SklepId, SI.StanMag\r\n"
                 "from SklepTowar ST, SklepIstw SI\r\n"
                 "where ST.TowId = :TowId\r\n"
                 "and   ST.SklepId = SI.SklepId and ST.SklepTowId = SI.SklepTowId\r\n"_s);
        q.ParamByName(u"TowId"_s).SetAsInteger(towId);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            const int sklep = q.FieldByName(u"SklepId"_s).GetAsInteger();
            // Every shop with a stock row is collected, including those at zero; only a nonzero
            // stock can make a shop the one named in the message.
            sklepy.Add(sklep);
            // The lowest shop id wins whatever the row order: with stocks of 0 in shop 12, 5 in
            // shop 7 and 2 in shop 9, shop 7 is named and all three are remembered.
            if (!q.FieldByName(u"StanMag"_s).GetAsCurrency().IsZero())
                sklepZeStanem = std::min(sklepZeStanem, sklep);
        }
    }
    {
        TSklepyZeSprawdzonymStanem& sprawdzone = SklepyZeSprawdzonymStanem();
        QMutexLocker blokada(&sprawdzone.Blokada);
        // Replaces whatever an earlier question left, so the record describes the latest goods
        // examined.
        sprawdzone.TowId = towId;
        sprawdzone.Sklepy = sklepy;
    }
    // INT_MAX still standing means that no shop holds stock, so there is nothing to ask.
    if (sklepZeStanem == INT_MAX)
        return;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select NrSklepu, Nazwa from Kontrahent K, Sklep S where K.KontrId = :Id and S.SklepId = K.KontrId"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(sklepZeStanem);
    q.Open();
    if (q.IsEmpty())
        throw EQORWDError(2001);
    QString tekst = u"Towar ma niezerowy stan w którymś z magazynów sklepu\r\nnr "_s +
                    q.FieldByName(u"NrSklepu"_s).GetAsString() + u" "_s +
                    q.FieldByName(u"Nazwa"_s).GetAsString().trimmed() + u".\r\n"_s;
    const QString tytul = u"Niezerowy stan towaru w sklepach"_s;
    constexpr int Tak = 6;
    // Mode 0 only informs and then stops the deletion.
    if (tryb == 0) {
        TxTools::MsgBox(tekst + u"Nie można usunąć."_s, tytul, 48);
        throw EQORPrzerwanie();
    }
    // Modes 1 and 2 ask the same question and differ only in the message box flags; any answer but
    // yes interrupts the action.
    if (tryb == 1 || tryb == 2) {
        tekst += u"Czy na pewno usunąć ten towar?"_s;
        if (TxTools::MsgBox(tekst, tytul, tryb == 1 ? 308 : 52) != Tak)
            throw EQORPrzerwanie();
    }
}
