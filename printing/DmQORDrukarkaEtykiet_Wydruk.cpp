/*
 * Prints queued labels through a DDE label server as a state machine that the caller advances by
 * calling KrokWydruku until koniec comes back true. One call can run through several states: the
 * first start, the choice of the label format, sending the labels of one row, forcing out a full
 * page. When CzyZajetyPrzyWydruku reports a busy server, the call returns with StanWydruku
 * unchanged, so the next one tries the same state again.
 */
#include "printing/DmQORDrukarkaEtykiet.h"

#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MDDEClient.h"
#include "platform/korvel/MLgTools.h"
#include "printing/SerwerEtykiet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool TDmQORDrukarkaEtykiet::CzyZajetyPrzyWydruku(TPostep& postep)
{
    const QString zajety = PodajZajetoscSerwera(DDEClient()).trimmed();
    if (!zajety.isEmpty()) {
        postep.UstawTekst3(zajety);
        return true;
    }
    postep.UstawTekst3(QString());
    SprawdzBledySerwera(true);
    return false;
}

void TDmQORDrukarkaEtykiet::KrokWydruku(TPostep& postep, bool& koniec)
{
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    koniec = false;
    if (StanWydruku < 0) {
        RozpocznijNaSerwerze(postep, Tekst("str_00015", u"Wydruk etykiet na serwerze '"_s));
        StanWydruku = 0;
    }
    if (StanWydruku == 0) {
        if (DSKolejka.empty() || IleWKolejce < 1) {
            DSKolejka.clear();
            IleWKolejce = 0;
        }
        // Unless CzyWymuszony is set, a count below Buforowanie ends the printing here and leaves
        // the rows queued.
        if (IleWKolejce < 1 || (!CzyWymuszony && IleWKolejce < Buforowanie)) {
            koniec = true;
            return;
        }
        const TWierszKolejkiEtykiet& w = DSKolejka.front();
        QString format = w.Format.trimmed();
        if (format.isEmpty())
            format = Format.trimmed();
        const QString sciezka = ObetnijKoncoweUkosniki(Katalog) + u'\\' + format + u".lbx"_s;
        if (NaStronie < 1 || WyslanyFormat.isEmpty() ||
            sciezka.compare(WyslanyFormat, Qt::CaseInsensitive) != 0) {
            if (CzyZajetyPrzyWydruku(postep))
                return;
            UstawZmienna(sciezka, u"format"_s, false);
            // The path is remembered only after it has been sent, so a busy server or a failed
            // send leads to another attempt.
            WyslanyFormat = sciezka;
        }
        StanWydruku = 1;
    }
    if (StanWydruku == 1) {
        if (CzyZajetyPrzyWydruku(postep))
            return;
        TWierszKolejkiEtykiet& w = DSKolejka.front();
        const int c = std::max(w.IleEtykiet, 1);
        int n = c;
        // A row is split at the page end: with Buforowanie 8, NaStronie 5 and 10 labels wanted, n
        // is 3 and 7 stay in the row.
        if (Buforowanie > 0)
            n = std::max(std::min(c, Buforowanie - NaStronie), 1);
        int towId = w.TowId.value_or(-1);
        TDmQORTowar& towar = PodajTowar();
        if (towId < 0) {
            towar.Nowy();
            if (w.Kopia)
                towId = w.Kopia->PrzepiszDoTowaru(towar);
        } else {
            towar.Wczytaj(towId);
        }
        FTowIdWiersza = towId;
        postep.UstawTekst3(Tekst("str_00016", u"Wysyłanie: "_s) + towar.PodajNazwe());
        UstawZmienneEtykiety(n);
        NamalujEtykiete(DDEClient());
        // The row leaves the queue only after painting, because UstawZmienneEtykiety reads it from
        // the front.
        if (n < c)
            w.IleEtykiet = c - n;
        else
            DSKolejka.pop_front();
        NaStronie += n;
        Postep += n;
        postep.UstawTekst2(Tekst("str_00017", u"Wydrukowano etykiet: "_s) + QString::number(Postep));
        StanWydruku = 2;
    }
    if (StanWydruku == 2) {
        if (Buforowanie < 1 || NaStronie < Buforowanie) {
            StanWydruku = 0;
            return;
        }
        if (CzyZajetyPrzyWydruku(postep))
            return;
        postep.UstawTekst3(Tekst("AFmProgrUstawTek_00003", u"wymuszenie wydruku strony..."_s));
        DrukujStrone(DDEClient());
        NaStronie = 0;
        StanWydruku = 0;
        return;
    }
    if (StanWydruku > 2)
        StanWydruku = 0;
}
