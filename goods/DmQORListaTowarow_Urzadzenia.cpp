/*
 * Switches the sending of the selected goods to devices on or off as one group action. The click
 * handler checks the permission, asks the operator and leaves the answer in WysylacNaUrzadzenia,
 * which the job then reads. The job first finds the goods whose setting really differs, then
 * updates them one by one, each with its change record in its own transaction. An error midway
 * therefore leaves the earlier goods changed and the rest untouched.
 */
#include "goods/DmQORListaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QThread>
#include <QVariant>

using namespace Qt::StringLiterals;

void TDmQORListaTowarow::PMIAkcjaGrupowaWysylajNaUrzadzeniaClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    const QString tytul = TekstAkcji(u"amrTxToolsMsgBoxstrc_str", u"Zmiana parametru: Wysyłaj na urządzenia");
    const QString pytanie =
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00007", u"Zaznaczono towarów: ") +
        QString::number(ZaznaczoneTowary.GetCount()) + u".\r\n"_s +
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00008",
                   u"Czy zmienić ustawienie parametru \"Wysyłaj na urządzenia\":\r\n\r\n") +
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00009", u" TAK - wysyłać wybrane towary na urządzenia\r\n") +
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00010",
                   u" NIE - wyłączyć wysyłanie wybranych towarów na urządzenia\r\n") +
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00011", u" ANULUJ - anulowanie operacji\r\n");
    const int odpowiedz = TxTools::MsgBox(pytanie, tytul, 35);
    // Answer 6 turns sending on and 7 turns it off; any other answer leaves without changing
    // anything.
    if (odpowiedz != 6 && odpowiedz != 7)
        return;
    // Has to be set before WykonajAkcjeGrupowa, because the job gets no argument for it and reads
    // this field.
    WysylacNaUrzadzenia = odpowiedz == 6;
    WykonajAkcjeGrupowa(
        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00011", u"Zmiana parametru: Wysyłaj na urządzenia"),
        [this](TPostep& postep) { WykonajWysylajNaUrzadzenia(postep); },
        [] { return TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00010", u"Operacja zakończona pomyślnie"); },
        TekstAkcji(
            u"MLiPMIAkcjaTxToolsMsgBox_00008",
            u"Operacja została przerwana.\r\nParametr mógł zostać zmieniony tylko dla części towarów."),
        false, TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00009", u"Zmiana parametru: Wysyłaj na urządzenia"));
}

void TDmQORListaTowarow::WykonajWysylajNaUrzadzenia(TPostep& postep)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const bool wlacz = WysylacNaUrzadzenia;
    // In either of these setups the shop flags of each changed item are stamped as well, in the
    // same transaction as the item.
    const bool sklepy = Wykazy->CzyCentrala(false) || Wykazy->CzyZdalneZarzadzanieCenami();
    postep.UstawTekst1(
        TekstAkcji(u"WewnGrupAFmProgrUstawTek_00002", u"Zmiana parametru: Wysyłaj na urządzenia"));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    if (ZaznaczoneTowary.GetCount() == 0)
        return;
    postep.UstawTekst2(TekstAkcji(u"WewnGrupAFmProgrUstawTek_00003", u"Analiza potrzeb..."));
    // A null level is neither sent nor excluded: it is left alone both ways.
    TMacSetOfIntegers potrzebne;
    // Goods already in the wanted state are passed over, so they get no new change dates and no
    // change record. Level 0 means sent, hence switching on looks for non-zero levels and
    // switching off for zero.
    CzytajZaznaczone(wlacz ? u"select TowId from Towar\r\nwhere PoziomCen <> 0\r\n"_s
                           : u"select TowId from Towar\r\nwhere PoziomCen = 0\r\n"_s,
                     true, [&](int towId, const QVariantList&) { potrzebne.Add(towId); });
    postep.UstawTekst2(TekstAkcji(u"TDmQORLiWewnGrupstr_00004", u"Zmiana potrzebna dla ") +
                       QString::number(potrzebne.GetCount()) +
                       TekstAkcji(u"TDmQORLiWewnGrupstr_00005", u" z zaznaczonych ") +
                       QString::number(ZaznaczoneTowary.GetCount()));
    // Stopping at this point comes before the first transaction, so no goods have been changed
    // yet.
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    QThread::msleep(PauzaPartiiMs);
    // One transaction per goods: a failure keeps every goods before it.
    const std::vector<int>& idy = potrzebne.Values();
    for (size_t i = 0; i < idy.size(); ++i) {
        const QVariantMap id{{u"Id"_s, idy[i]}};
        baza.StartTransakcji();
        try {
            baza.ExecSQL(u"update Towar\r\nset PoziomCen = "_s + (wlacz ? u"0 "_s : u"1 "_s) +
                             u", Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId = :Id\r\n"_s,
                         id);
            if (sklepy)
                baza.ExecSQL(u"update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId = :Id\r\n"_s,
                             id);
            // Recorded before the commit, so the change record and the update are kept or rolled
            // back together; 218 marks switching on, 219 switching off.
            baza.RejestrujZmiane(wlacz ? 218 : 219, QString(), 9, idy[i], -1, QString());
            baza.KoniecTransakcji();
        } catch (...) {
            baza.WycofTransakcji();
            // Passing the error on ends the loop, so no later goods are attempted.
            throw;
        }
        // Counted only after the commit, so a rolled-back item is not included.
        ++LiczbaZmienionych;
        // With 250 goods this runs at i = 0, 100 and 200, which keeps both the progress texts and
        // the pauses few.
        if (i % 100 == 0) {
            postep.UstawTekst3(TekstAkcji(u"TDmQORLiWewnGrupstr_00006", u"Gotowe dla: ") +
                               QString::number(i) + TekstAkcji(u"TDmQORLiWewnGrupstr_00007", u" z ") +
                               QString::number(idy.size()));
            QThread::msleep(PauzaTowarowMs);
        }
    }
}
