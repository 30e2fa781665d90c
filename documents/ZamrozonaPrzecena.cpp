/*
 * Records a change of a goods item's retail price in re-pricing documents, one per warehouse, user
 * and day. A configuration parameter switches this off or limits it to warehouses with stock. For
 * each warehouse the day's document is loaded or a new one started, the line of the previous
 * change is looked for, and that line is updated, removed or a new one added before saving. It
 * must be called with the goods already carrying the new price, while the old one is passed
 * separately.
 */
#include "documents/ZamrozonaPrzecena.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "framework/Liczby.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace ZamrozonaPrzecena_detail
{

constexpr int TypPrzeceny = 19;

int Parametr(TDmQORWDWykazy* wykazy, int numer)
{
    const TMCfgParam* p = wykazy->PodajParametr(numer, false);
    // A parameter that is not there counts as 0, which for number 24 means that nothing is
    // recorded.
    return p ? p->GetAsInteger() : 0;
}

Currency Stan(TQORBazaDanych& baza, int towId, int magId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select StanMag\r\nfrom Istw\r\nwhere TowId = :TowId\r\nand   MagId = :MagId\r\n"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.ParamByName(u"MagId"_s).SetAsInteger(magId);
    q.Open();
    // Goods with no row for the warehouse count as zero stock.
    return q.IsEmpty() ? Currency() : PobierzIloscZPola(q.FieldByName(u"StanMag"_s), true);
}

// The user's re-pricing document of the warehouse for today, the latest when there are several; -1 for none.
int DokumentDnia(TQORBazaDanych& baza, int magId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    // Opcja2 is the flag set on each document created below; without it a later change on the same
    // day would not find that document and would start another.
    q.SetSQL(u"select DokId\r\nfrom Dok\r\nwhere Data = :Data\r\nand   TypDok = :TypDok\r\nand   MagId = :MagId\r\n"
             "and   UzId = :UzId\r\nand   Aktywny <> 0\r\nand   Opcja2 <> 0\r\norder by Data, KolejnyWDniu"_s);
    q.ParamByName(u"Data"_s).SetAsDateTime(TDateTime::Today());
    q.ParamByName(u"TypDok"_s).SetAsInteger(TypPrzeceny);
    q.ParamByName(u"MagId"_s).SetAsInteger(magId);
    q.ParamByName(u"UzId"_s).SetAsInteger(baza.GetUzId());
    q.Open();
    if (q.IsEmpty())
        return -1;
    // Rows come in the order of the day, so the last one is the newest document.
    q.Last();
    return q.FieldByName(u"DokId"_s).GetAsInteger();
}

} // namespace ZamrozonaPrzecena_detail

namespace zp = ZamrozonaPrzecena_detail;

void ZapiszZamrozonaPrzecene(TDmQORWDWykazy* wykazy, TDmQORTowar& towar, Currency staraCenaDet)
{
    const int towId = towar.PodajId();
    const bool brutto = zp::Parametr(wykazy, 0) != 0;
    const int tryb = zp::Parametr(wykazy, 24);
    if (tryb == 0)
        return;
    const int stawka = towar.PodajStawke();
    // Retail prices are compared either as gross prices at the goods' tax rate or as plain prices,
    // depending on parameter 0, so old and new prices are judged equal by the same rule everywhere
    // below.
    const auto rowne = [&](Currency a, Currency b) {
        return (brutto ? PorownajCenyBrutto(stawka, a, b) : PorownajCeny(a, b)) == 0;
    };
    TQORBazaDanych& baza = *wykazy->Baza;
    auto magazyny = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, wykazy);
    magazyny->Wczytaj();
    // One document object serves all warehouses; loading or starting anew at each turn replaces
    // what the previous warehouse left in it.
    auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, wykazy);
    for (int m = 0; m < magazyny->PodajIlosc(); ++m) {
        magazyny->UstawPozycje(m);
        const int magId = magazyny->PodajId();
        const Currency stan = zp::Stan(baza, towId, magId);
        // Mode 1 passes over warehouses without stock; any other non-zero mode records them as
        // well.
        if (stan <= Currency() && tryb == 1)
            continue;
        if (const int dokId = zp::DokumentDnia(baza, magId); dokId >= 0) {
            dokument->Wczytaj(dokId);
        } else {
            dokument->Nowy();
            dokument->UstawTypDok(zp::TypPrzeceny);
            dokument->UstawMagId(magId);
            dokument->UstawPoziomCen(1);
            dokument->UstawOpcja1Flaga(false);
            dokument->UstawOpcja2Flaga(true);
            dokument->UstawOpcja3Flaga(true);
            dokument->UstawNrDok(u"Karta"_s);
        }
        TDmQORPozycjeDok& pozycje = *dokument->PodajPozycje();
        bool znaleziona = false;
        // Searched from the newest line back. The loop ends as soon as a line matches, which
        // leaves that line current for the removal or update that follows.
        for (int i = pozycje.PodajLiczbePozycji() - 1; i >= 0 && !znaleziona; --i) {
            pozycje.UstawPozycje(i);
            // A line continues only if its latest price is the price now being replaced and stock,
            // purchase price, tax rate and goods type are unchanged. If the stock went from 5 to 4
            // since the last change, a new line is started.
            znaleziona = pozycje.PodajTowId() == towId && qint16(pozycje.PodajStawke()) == qint16(stawka) &&
                         pozycje.PodajTypTowaru() == towar.PodajTypTowaru() &&
                         PorownajLiczby(3, pozycje.PodajIloscMinus(), Currency()) == 0 &&
                         PorownajCeny(pozycje.PodajCenePrzedRab(), towar.PodajCeneEw()) == 0 &&
                         PorownajLiczby(3, pozycje.PodajIloscPlus(), stan) == 0 &&
                         rowne(pozycje.PodajCenePoRab(), staraCenaDet);
        }
        // Changes 10 to 12, 12 to 15 and 15 to 10 add a line with CenaDet 10, then update its
        // latest price to 15, then remove it, because the new price equals CenaDet again.
        if (znaleziona && rowne(pozycje.PodajCeneDet(), towar.PodajCeneDet())) {
            pozycje.UsunPozycje();
        } else {
            if (!znaleziona) {
                pozycje.DodajPozycje(towId);
                pozycje.UstawTowar(towar, magId);
                // Set after UstawTowar, because the goods passed there already carry the new price
                // while CenaDet has to hold the old one.
                pozycje.UstawCeneDet(staraCenaDet);
                pozycje.UstawPoziomCenICeneDomyslna(1, towar.PodajCeneDet());
                pozycje.UstawTypPoz(0);
            }
            // The line keeps the price of its first change of the day as CenaDet.
            pozycje.UstawObieCeny(towar.PodajCeneEw(), stan, Currency(), towar.PodajCeneDet());
        }
        dokument->Zapisz();
    }
}
