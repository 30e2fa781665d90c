/*
 * Writes the text-file content for one document: header, currency, goods lines, lots, VAT
 * breakdown and the amount to pay. EksportujDokument sets the source and starts the common export
 * run, which comes back to ZapiszDokumentEksportu once the file is open. The currency step must
 * precede the lines, because it fills the cost totals in TLinieDokumentuEdi that each line takes
 * its share of. Lines are read through the current position of the document's line list, so a
 * method reading a line relies on the last UstawPozycje. Lots follow after all the lines and refer
 * back to them by line index.
 */
#include "exchange/DmQOREDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/RodzajeEdi.h"
#include "documents/DmQORDokKursy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentowRozliczanych.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/DmQORRozbicieDok.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/PozycjaCennikProducenta.h"
#include "documents/QORPrtMag.h"
#include "documents/QORStanRemTowar.h"
#include "documents/QORStanyRemanentu.h"
#include "documents/ZbiorTypow.h"
#include "exchange/PrzerwanieEdi.h"
#include "exchange/RodzajEdiDokumentu.h"
#include "exchange/WartosciEdi.h"
#include "framework/NazwyKodow.h"
#include "framework/Postep.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDate>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// Lot details keep a date as "yyyyMMdd"; nothing for a text that is no date.
std::optional<TDateTime> CzytajDateSzczegolu(const QString& tekst)
{
    // The calendar is checked as well as the format, so the 31st of a 30-day month gives nothing,
    // just like an empty text.
    const QDate d = QDate::fromString(tekst.trimmed(), u"yyyyMMdd"_s);
    if (!d.isValid())
        return std::nullopt;
    return TDateTime::FromQDate(d);
}

// The rate is in hundredths of a percent: at 800 a net 50.00 becomes 54.00. Zero and negative
// rates leave the price as it is.
Currency BruttoDok(Currency cena, int stawka)
{
    return stawka > 0 ? cena * (Currency::FromInt(1) + Currency::FromInt(stawka) / Currency::FromInt(10000))
                      : cena;
}

} // namespace

// The entry pointers must be cleared, because ZapiszPlikEksportu writes a document only when both
// are null. The document is borrowed, must not be null, and has the current position of its lines
// moved during the export.
void TDmQOREDI::EksportujDokument(TDmQORDokument* dokument)
{
    WpisCenZakupu = WpisCenSprzedazy = nullptr;
    TowaryWpisu.clear();
    Dokument = dokument;
    WykonajEksport(u"Eksport EDI dokumentu"_s);
}

// Tells where the lots come from: 0 none, 1 the second lot list of the lines, 2 the stock-taking
// states, 3 the lots of each line. A non-zero result also makes the lines carry IdxLinii and gives
// the lots half of the progress bar.
int TDmQOREDI::TrybPartiiEksportu()
{
    if (!Wykazy->CzyPracaZPartiami() || !Dokument->CzyAktywny())
        return 0;
    const int p709 = Parametr(709);
    const int typ = Dokument->PodajTypDok();
    if (typ == 16) {
        // A stock-taking document keeps its lots in its lines until it is saved, then in its states.
        if (Dokument->CzyKopiaSklepu())
            return 0;
        if (Dokument->CzyNowy())
            return 1;
        return p709 == 1 ? 2 : 0;
    }
    // With option 1 set, any non-zero value of parameter 709 exports lots; without it only the
    // value 1 does. A value of 2 therefore gives 3 in the first case and 0 in the second.
    if (typ == 6)
        return (Dokument->PodajOpcja1Bin() == 1 ? p709 != 0 : p709 == 1) ? 3 : 0;
    return p709 == 1 ? 3 : 0;
}

// Two numberings meet here: typ is the document's own type and picks most branches, while rodzaj
// is the EDI kind, used for TypDok and for the price level at the end. Do not compare one with
// constants of the other.
void TDmQOREDI::ZapiszNaglowekDokumentu(int rodzaj)
{
    TDmQORDokument& d = *Dokument;
    const int typ = d.PodajTypDok();
    ZapiszNaglowek(u"TypDok"_s, SkrotEdi(rodzaj));
    ZapiszNaglowek(u"NrDok"_s, d.PodajNrDok());
    ZapiszNaglowek(u"Data"_s, DataEdi(d.PodajDate()));
    // The same additional date goes out under different keys depending on the type: DataOd here,
    // and DataRealizacji, DataSprzedazy or DataKorekty below.
    if (typ == 87 || typ == 116 || typ == 127) {
        ZapiszNaglowek(u"DataOd"_s, DataEdi(d.PodajDateDod()));
        ZapiszNaglowek(u"DataDo"_s, DataEdi(d.PodajDatePom()));
    }
    if (typ == 49) {
        ZapiszNaglowek(u"DataRealizacji"_s, DataEdi(d.PodajDateDod()));
        if (!d.PodajTekst(16).isEmpty())
            ZapiszNaglowek(u"IdObcy"_s, d.PodajTekst(16));
        if (d.CzyOpcja2()) {
            ZapiszLinieEksportu(u"DokZeSklepuInt:1"_s);
            // Each of these texts gets a line only when it is filled in, so a missing key means no
            // value. The marker line above is written even if all of them are empty.
            for (const auto& [klucz, znaczenie] :
                 {std::pair{u"ZaplaconoZaZamowienie"_s, 183}, std::pair{u"WymagacPelnejRealizacji"_s, 117},
                  std::pair{u"DanePlatnosciQor2www"_s, 156}, std::pair{u"IdZamowieniaShoper"_s, 178},
                  std::pair{u"DokRealizacjiZmOdb"_s, 179}})
                if (const QString t = d.PodajTekst(znaczenie); !t.isEmpty())
                    ZapiszNaglowek(klucz, t);
        }
    }
    if (typ == 50) {
        ZapiszNaglowek(u"DataRealizacji"_s, DataEdi(d.PodajDateDod()));
        ZapiszNaglowek(u"NrZamowien"_s, d.PodajNrDok());
    }
    // The numbers of settled documents of one type, in their order.
    auto rozliczane = [&](std::optional<int> typRozliczanego, const QString& separator) {
        QStringList numery;
        TDmQORListaDokumentowRozliczanych& lista = *d.PodajDokumentyRozliczane();
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            // Without a type each settled document counts. The call moves the list's current
            // position and does not put it back.
            if (!typRozliczanego || lista.PodajTypDok() == *typRozliczanego)
                numery << lista.PodajOpis();
        }
        return numery.join(separator);
    };
    // Joins the numbers of the settled documents of type 50, such as "Z1;Z2". With none there is
    // no line at all.
    if (typ == 2 || typ == 3)
        if (const QString numery = rozliczane(50, u";"_s); !numery.isEmpty())
            ZapiszNaglowek(u"NrZamowien"_s, numery);
    if (typ == 33 || typ == 36)
        ZapiszNaglowek(u"DataSprzedazy"_s, DataEdi(d.PodajDateDod()));
    if (typ == 34 || typ == 37)
        ZapiszNaglowek(u"DataKorekty"_s, DataEdi(d.PodajDateDod()));
    // The parameter holds a date as a number; zero or less means that none was set.
    if ((typ == 33 || typ == 34 || typ == 36 || typ == 37) && d.PodajParam5() > 0)
        ZapiszNaglowek(u"DataRejestruVat"_s, DataEdi(TDateTime(d.PodajParam5())));

    // The previous document, loaded once: a correction needs its number and date twice.
    std::optional<std::pair<QString, TDateTime>> poprzedni;
    // The value is stored only after a successful load, so a failed attempt leaves it empty and
    // the next call tries again.
    auto wczytajPoprzedni = [&] {
        if (!poprzedni) {
            auto p = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy);
            p->Wczytaj(d.PodajPoprzedniDokId());
            poprzedni = std::pair{p->PodajNrDok(), p->PodajDate()};
        }
        return *poprzedni;
    };
    // At 0 there is no DotyczyDok line. At 2 the reference is first sought by document type, in
    // the previous document, a text of the document or the settled ones. Text 28 steps in whenever
    // that gives nothing, a failed load included, and it is the sole source for other non-zero
    // values.
    if (const int p546 = Parametr(546); p546 != 0) {
        QString dotyczy;
        if (p546 == 2) {
            if (TypWsrod(typ, {3, 4, 7, 26, 34, 37, 80})) {
                if (d.PodajPoprzedniDokId() >= 1) {
                    try {
                        dotyczy = wczytajPoprzedni().first;
                    } catch (const EMException&) {
                        // Only the reference is lost: the export goes on without it.
                    }
                }
            } else if (typ == 8 || typ == 36) {
                dotyczy = d.PodajTekst(29);
            } else if (typ == 33) {
                dotyczy = rozliczane(std::nullopt, u", "_s);
            }
        }
        if (dotyczy.isEmpty())
            dotyczy = d.PodajTekst(28).trimmed();
        if (!dotyczy.isEmpty())
            ZapiszNaglowek(u"DotyczyDok"_s, dotyczy);
    }
    if (d.PodajMagId() >= 0) {
        try {
            TKMQuery q;
            PodajBazeDanych()->PowiazQuery(q);
            q.SetSQL(u"select Nazwa from Magazyn where MagId = :Id"_s);
            q.ParamByName(u"Id"_s).SetAsInteger(d.PodajMagId());
            q.Open();
            if (!q.IsEmpty())
                ZapiszNaglowek(u"Magazyn"_s, q.FieldByName(u"Nazwa"_s).GetAsString().trimmed());
        } catch (const EMException&) {
            // A warehouse that cannot be read only drops its line.
        }
    }
    // Unlike the reference above, the load is not guarded here: an error while reading the
    // original document ends the export.
    if (typ == 34 && d.PodajPoprzedniDokId() >= 0) {
        const auto [nr, data] = wczytajPoprzedni();
        ZapiszNaglowek(u"OrygNrDok"_s, nr);
        ZapiszNaglowek(u"OrygData"_s, DataEdi(data));
    }
    ZapiszNaglowek(u"SposobPlatn"_s, KodFormyPlatnosciEdi(*this, qMax(0, d.PodajFormePlat())));
    // The term is held within four digits either way, so 12000 is written as 9999.
    ZapiszNaglowek(u"TerminPlatn"_s, QString::number(qBound(-9999, d.PodajTerminPlat(), 9999)));
    if (!d.PodajTekst(235).isEmpty())
        ZapiszNaglowek(u"GrupyGTU"_s, d.PodajTekst(235));
    // The VAT-register markings the document's type and options give ("RO", "MPP", "FP", "TP", ...).
    if (const QString oznaczenia = d.PodajOznaczeniaDokumentu(); !oznaczenia.isEmpty())
        ZapiszNaglowek(u"TypDokV7"_s, oznaczenia);
    ZapiszNaglowek(u"IndeksCentralny"_s, Parametr(47) != 0 ? u"SWW"_s : u"NIE"_s);

    const int kontrId = d.PodajKontrId();
    const TMacSetOfIntegers* dodatkowi = typ == 49 && d.PodajOpcja2() != 0 ? d.PodajDodatkowychKontrahentow() : nullptr;
    // The additional contractors are asked for only with type 49 and its option set, and the count
    // is tested before the first one is taken.
    if (dodatkowi != nullptr && dodatkowi->GetCount() > 0) {
        // An internet shop's order goes to the first of its additional contractors.
        EksportujDaneKontrahenta(true, kontrId);
        EksportujDaneKontrahenta(false, dodatkowi->GetValues(0));
    } else if (TypWsrod(typ, {1, 2, 3, 81, 85, 87, 127})) {
        if (kontrId >= 0)
            EksportujDaneKontrahenta(true, kontrId);
        EksportujDaneKontrahenta(false, -1);
    } else {
        EksportujDaneKontrahenta(true, -1);
        if (kontrId >= 0)
            EksportujDaneKontrahenta(false, kontrId);
        else if (typ == 21 && !d.PodajTekst(120).trimmed().isEmpty())
            ZapiszNaglowek(u"NIPOdbiorcy"_s, d.PodajTekst(120).trimmed());
        if (d.PodajPlatnikId() > 0)
            EksportujDanePlatnika(d.PodajPlatnikId());
    }
    if (rodzaj == 27)
        ZapiszNaglowek(u"PoziomCen"_s, PoziomCenEdi(d.PodajPoziomCen()));
}

// The prefix builds four keys: "Waluta" gives WalutaKod, WalutaKurs, WalutaDataKursu and
// WalutaNrTabeli. Below, znaczenie 0 is used for the document's currency, 1 for foreign costs and
// 2 for domestic ones. When no currency is set, tylkoKodBezKursu reduces the output to the home
// currency's code.
void TDmQOREDI::ZapiszKursEdi(const QString& przedrostek, int znaczenie, bool tylkoKodBezKursu)
{
    TDmQORDokKursy& kursy = *Dokument->PodajKursy();
    const int walId = kursy.PodajWalId(znaczenie);
    if (walId < 0 && tylkoKodBezKursu) {
        ZapiszNaglowek(przedrostek + u"Kod"_s, KodWalutyKrajowej);
        return;
    }
    ZapiszNaglowek(przedrostek + u"Kod"_s, KodWalutyEdi(*this, walId));
    ZapiszNaglowek(przedrostek + u"Kurs"_s, KursEdi(kursy.PodajKurs(znaczenie)));
    ZapiszNaglowek(przedrostek + u"DataKursu"_s, DataEdi(kursy.PodajDateKursu(znaczenie)));
    ZapiszNaglowek(przedrostek + u"NrTabeli"_s, kursy.PodajNrTabeli(znaczenie));
}

// Handles two separate groups of types, foreign sales and then the types with option 1 from 3 to
// 5, and writes nothing for the others. Only option 5 reaches the end and fills wspolne, so
// elsewhere its total stays zero and the lines carry no cost shares.
void TDmQOREDI::ZapiszWaluteDokumentu(TLinieDokumentuEdi& wspolne)
{
    TDmQORDokument& d = *Dokument;
    const int typ = d.PodajTypDok();
    TDmQORDokKursy& kursy = *d.PodajKursy();
    if (TypWsrod(typ, {33, 34, 35}) && CzySprzedazZagraniczna(d.PodajOpcja1Do8())) {
        if (kursy.PodajWalId(0) >= 0) {
            ZapiszKursEdi(u"Waluta"_s, 0, false);
        } else {
            // Older documents keep only the euro rate in an amount of their own, read with a rate's places.
            const Currency kurs = d.PodajKwota10JakoKurs();
            // A zero amount means there is no euro rate. The four keys are written even so, with
            // empty values.
            const bool euro = kurs != Currency();
            ZapiszNaglowek(u"WalutaKod"_s, euro ? u"EUR"_s : QString());
            ZapiszNaglowek(u"WalutaKurs"_s, euro ? KursEdi(kurs) : QString());
            ZapiszNaglowek(u"WalutaDataKursu"_s, euro ? DataEdi(d.PodajDatePom()) : QString());
            ZapiszNaglowek(u"WalutaNrTabeli"_s, QString());
        }
        return;
    }
    const int opcja1 = d.PodajOpcja1Do7();
    // Types 31 and 32 are also left out when their option 2 equals 3.
    if (!TypWsrod(typ, {2, 4, 26, 31, 32}) || !TypWsrod(opcja1, {3, 4, 5}) ||
        ((typ == 31 || typ == 32) && d.PodajOpcja2() == 3))
        return;
    if (kursy.PodajWalId(0) >= 0)
        ZapiszKursEdi(u"Waluta"_s, 0, false);
    if (opcja1 != 5)
        return;
    // The total has to be known before the first line goes out, since a line's share is its net
    // value over this sum. The price mode, 3 for kind 27, must match the one in
    // EksportujLinieDokumentu; otherwise the shares would not add up to the costs.
    TDmQORPozycjeDok& poz = *d.PodajPozycje();
    const int rodzaj = RodzajEdiDokumentu(d);
    for (int i = 0; i < poz.PodajLiczbePozycji(); ++i) {
        poz.UstawPozycje(i);
        Currency netto, vat;
        poz.PodajWartosciPozycji(netto, vat, rodzaj == 27 ? 3 : 0);
        wspolne.SumaNetto = (wspolne.SumaNetto + netto).Round(2);
    }
    wspolne.KosztyZagr = d.PodajKwota1();
    wspolne.KosztyKraj = d.PodajKwota2();
    ZapiszNaglowek(u"KosztyZagr"_s, KwotaEdi(2, wspolne.KosztyZagr));
    ZapiszKursEdi(u"KosztyZagr"_s, 1, true);
    ZapiszNaglowek(u"KosztyKraj"_s, KwotaEdi(2, wspolne.KosztyKraj));
    ZapiszKursEdi(u"KosztyKraj"_s, 2, true);
}

// The lot mode is fixed first because it shapes the lines too. Each line returns its VAT rate with
// net and tax, and these feed the breakdown written at the end, so the Stawka lines and DoZaplaty
// rest on the exported lines.
void TDmQOREDI::ZapiszDokumentEksportu(TPostep& postep)
{
    TDmQORDokument& d = *Dokument;
    TDmQORPozycjeDok& poz = *d.PodajPozycje();
    const int trybPartii = TrybPartiiEksportu();
    TLinieDokumentuEdi wspolne;
    wspolne.KodySubsys = Parametr(78) != 0;
    const int rodzaj = RodzajEdiDokumentu(d);
    postep.UstawTekst1(u"Eksport dokumentu do EDI"_s);
    postep.UstawTekst2(u"Eksport danych nagłówkowych"_s);
    ZapiszNaglowekDokumentu(rodzaj);
    ZapiszWaluteDokumentu(wspolne);

    postep.UstawTekst2(u"Eksport linii towarowych"_s);
    const int n = poz.PodajLiczbePozycji();
    ZapiszNaglowek(u"IloscLinii"_s, QString::number(n));
    // The exported lines' own breakdown, summed to 2 decimals as a document's is.
    const auto rozbicie = TDmQORWDBase::Utworz<TDmQORRozbicieDok>(nullptr, Wykazy);
    rozbicie->Wyczysc();
    for (int i = 0; i < n; ++i) {
        if (i % 100 == 0) {
            SprawdzPrzerwanieEdi(&postep);
            postep.UstawProcent(trybPartii != 0 ? i * 50 / n : i * 100 / n);
        }
        poz.UstawPozycje(i);
        Currency netto, vat;
        // An index of -1 leaves IdxLinii out of the line, as only lot lines need something to
        // refer to.
        const int stawka = EksportujLinieDokumentu(netto, vat, trybPartii != 0 ? i : -1, wspolne, rodzaj, poz);
        rozbicie->DodajDoStawki(stawka, true, netto.ToDouble(), vat.ToDouble(), 0, 0);
    }
    if (trybPartii != 0)
        ZapiszPartieDokumentu(postep, trybPartii);
    postep.UstawProcent(-1);
    postep.UstawTekst2(u"Eksport rozbicia na stawki VAT"_s);
    for (int i = 0; i < rozbicie->PodajLiczbeStawek(); ++i)
        ZapiszLinieEksportu(
            u"Stawka:"_s + GrupaEdi(u"Vat", StawkaVatEdi(rozbicie->PodajStawke(i))) +
            GrupaEdi(u"SumaNet", KwotaEdi(2, Currency::FromDouble(rozbicie->PodajNetto(i)))) +
            GrupaEdi(u"SumaVat", KwotaEdi(2, Currency::FromDouble(rozbicie->PodajPodatek(i)))));
    // The sums go out parameter by parameter, but only net and tax are used; the two retail ones
    // are there because the call fills them.
    double netto = 0, vat = 0, nettoDet = 0, vatDet = 0;
    rozbicie->PodajSumy(netto, vat, nettoDet, vatDet, true);
    ZapiszNaglowek(u"DoZaplaty"_s, KwotaEdi(2, Currency::FromDouble(netto) + Currency::FromDouble(vat)));
}

// Goes through the lines a second time with the same index as the first pass, so IdxLinii in a lot
// matches the line written earlier. Within a line idx starts at 0 and grows only with a lot
// actually written, so skipped lots leave no gaps.
void TDmQOREDI::ZapiszPartieDokumentu(TPostep& postep, int tryb)
{
    TDmQORDokument& d = *Dokument;
    TDmQORPozycjeDok& poz = *d.PodajPozycje();
    std::unique_ptr<TQORStanyRemanentu> stany;
    if (tryb == 2) {
        // The lot-handling profiles decide, as in the settlement, which goods have lots in the states.
        stany = std::make_unique<TQORStanyRemanentu>(Wykazy, false);
        stany->Wczytaj(d.PodajId(), false, true, d.PodajMagId());
    }
    // One lot object serves every lot line.
    std::unique_ptr<TQORPrtMag> partia;
    // The pointer returned is to the one shared object, and the next call overwrites its data. Use
    // it at once and do not keep it.
    auto wczytana = [&](int towId, int pmId) -> TQORPrtMag* {
        if (!partia)
            partia = std::make_unique<TQORPrtMag>(Wykazy, towId, pmId);
        partia->Wczytaj(towId, pmId);
        return partia.get();
    };
    const int n = poz.PodajLiczbePozycji();
    for (int i = 0; i < n; ++i) {
        if (i % 100 == 0) {
            SprawdzPrzerwanieEdi(&postep);
            postep.UstawProcent(50 + i * 50 / n);
        }
        poz.UstawPozycje(i);
        const int towId = poz.PodajTowId();
        int idx = 0;
        if (tryb == 1) {
            // The walk stops at the first record that is missing, belongs to another item or has
            // no lot id; records behind that one are not looked at.
            const TListaRekordowProstych* proste = poz.PodajDrugaListePartii(false);
            for (int k = 0; proste != nullptr; ++k) {
                const TRekordProstyPartii* r = PodajRekordProsty(*proste, k);
                if (r == nullptr || r->TowId != towId || r->PMId < 0)
                    break;
                EksportujLiniePartii(i, idx++, wczytana(towId, r->PMId), r->Ilosc);
            }
        } else if (tryb == 2) {
            TQORStanRemTowar* towar = stany->ZnajdzTowar(towId);
            for (int k = 0; towar != nullptr && k < towar->PodajLiczbePartii(); ++k) {
                const TQORStanRemPartia* p = towar->PodajPartie(k);
                // A state without a lot id is skipped and the search goes on, unlike in the list
                // above. The entry is matched by the line's order number, and only a final
                // quantity above zero is written.
                if (p->PMId < 0)
                    continue;
                const TQORStanRemPozycja* wpis =
                    const_cast<TQORStanRemPartia*>(p)->ZnajdzPozycje(poz.PodajKolejnosc());
                if (wpis != nullptr && wpis->IloscKoncowa > Currency())
                    EksportujLiniePartii(i, idx++, wczytana(towId, p->PMId), wpis->IloscKoncowa);
            }
        } else if (TListaRozPrtMagJednejPoz* partie = poz.PodajPartiePozycji(false)) {
            const int rodzajPoz = poz.PodajTypPoz();
            for (TQORRozPrtMagJednejPoz& p : *partie) {
                Currency ilosc = p.Ilosc;
                // Line types 4 and 7 have their sign turned, so a stored 5 goes out as -5. A lot
                // without an id still gets a line, but with no lot data.
                if (rodzajPoz == 4 || rodzajPoz == 7)
                    ilosc = Currency() - ilosc;
                EksportujLiniePartii(i, idx++, p.PMId >= 0 ? &p.PodajPartie() : nullptr, ilosc);
            }
        }
    }
}

// Exports the line at the current position of poz and returns its VAT rate, with net and tax in
// the two reference parameters; the caller adds these to the breakdown. The position must be set
// beforehand and is the same on return.
int TDmQOREDI::EksportujLinieDokumentu(Currency& netto, Currency& vat, int idxLinii,
                                       const TLinieDokumentuEdi& wspolne, int rodzaj, TDmQORPozycjeDok& poz)
{
    const bool ukryte = CzyUkrycCenyZakupu();
    QString dodatek;
    int nrWyd = 0;
    if (PodajDanePrasy) {
        // The callback is free to move through the lines. Restoring the position matters because
        // everything below reads the current line.
        const int pozycja = poz.PodajNumerPozycji();
        PodajDanePrasy(poz, dodatek, nrWyd);
        poz.UstawPozycje(pozycja);
        nrWyd = qMax(0, nrWyd);
        dodatek = dodatek.trimmed();
    }
    const TTowarEksportu& towar = DaneTowaruEksportu(poz.PodajTowId());
    // Text 15 holds a code, a pack code and a quantity parted by semicolons: "S1;P1;2500" gives
    // S1, P1 and 2.5. If the third part is absent or not a whole number, the quantity stays 1.
    const QStringList subsys = poz.PodajTekstPozycji(15).split(u';');
    QString kodSubsys = subsys.value(0).trimmed();
    QString kodDlaSubsys = subsys.value(1).trimmed();
    Currency ileWOpak = Currency::FromInt(1);
    // The line keeps its pack quantity in whole thousandths.
    if (bool liczba = false; subsys.size() > 2) {
        const qlonglong tysieczne = subsys[2].trimmed().toLongLong(&liczba);
        if (liczba)
            ileWOpak = (Currency::FromInt(tysieczne) / Currency::FromInt(1000)).Round(3);
    }
    // Falls back on the goods' own row only when the line has no code. Code, pack code and
    // quantity are replaced together, so a quantity from one source is not paired with a code from
    // the other.
    if (wspolne.KodySubsys && kodSubsys.isEmpty()) {
        const TSubsysEksportu& s = SubsysTowaruEksportu(poz.PodajTowId());
        if (!s.Kod.isEmpty()) {
            kodSubsys = s.Kod;
            kodDlaSubsys = s.KodZgrzewki;
            ileWOpak = s.IleWZgrzewce;
        }
    }
    QStringList kody;
    if (!towar.Kod.isEmpty())
        kody << WartoscPolaEdi(towar.Kod);
    if (!towar.KodyDod.isEmpty()) {
        // The line's own pack code goes before the one kept with the goods, and case is ignored in
        // the comparison. With main code A, pack code B holding 6 and extra code C holding 12, the
        // list becomes B, "A;1", "C;12" and the pack quantity 6: B is the Kod, A number 1 and C
        // number 2.
        const QString kodZgrzewki = kodDlaSubsys.isEmpty() ? towar.KodZbiorczy : kodDlaSubsys;
        for (const auto& [kod, ileWKodzie] : towar.KodyDod) {
            if (kod.isEmpty())
                continue;
            if (!kodZgrzewki.isEmpty() && kod.compare(kodZgrzewki, Qt::CaseInsensitive) == 0) {
                // The pack's code stands first; the code it displaced keeps the earlier pack quantity.
                if (!kody.isEmpty())
                    kody.first() += u';' + IloscEdi(ileWOpak);
                ileWOpak = ileWKodzie;
                kody.prepend(WartoscPolaEdi(kod));
            } else {
                kody << WartoscPolaEdi(kod) + u';' + IloscEdi(ileWKodzie);
            }
        }
    }
    // The rate comes from the line, not from the goods record, so the document keeps the rate it
    // was made with.
    const int stawka = poz.PodajStawke();
    poz.PodajWartosciPozycji(netto, vat, rodzaj == 27 ? 3 : 0);
    QString l = u"Linia:"_s + GrupaEdi(u"Nazwa", towar.Nazwa);
    // An extra code standing first still has its quantity attached; cutting at the semicolon
    // leaves the bare code. Lines of schedule entries keep the quantity there instead.
    if (!kody.isEmpty())
        l += GrupaEdi(u"Kod", kody.first().section(u';', 0, 0));
    l += GrupaEdi(u"Vat", StawkaVatEdi(stawka)) + GrupaEdi(u"Jm", towar.Jm) +
         GrupaEdi(u"Asortyment", towar.Asortyment) + GrupaEdi(u"Sww", towar.Sww);
    if (!kodSubsys.isEmpty())
        l += GrupaEdi(u"Subsys", kodSubsys);
    if (!kodDlaSubsys.isEmpty())
        l += GrupaEdi(u"KodDlaSubsys", kodDlaSubsys);
    l += GrupaEdi(u"PKWiU", towar.PKWiU);
    if (!towar.KodCN.isEmpty())
        l += GrupaEdi(u"KodCN", towar.KodCN);
    if (!poz.PodajTekstPozycji(54).isEmpty())
        l += GrupaEdi(u"GrupaGTU", poz.PodajTekstPozycji(54));
    // The kind decides which of the line's quantities is the main one: kind 6 takes the minus
    // quantity if the press settlement is on, kind 27 the plus quantity. StanPocz further down
    // draws on the same pair for the initial stock.
    Currency ilosc = poz.PodajIlosc();
    if (rodzaj == 6 && RozliczeniePrasyWEDI)
        ilosc = poz.PodajIloscMinus();
    else if (rodzaj == 27)
        ilosc = poz.PodajIloscPlus();
    l += GrupaEdi(u"Ilosc", IloscEdi(ilosc));
    // Kind 35 is written with net prices whatever the line's own settings say.
    const bool fwWe = rodzaj == 35;
    // When purchase prices are hidden from the user, both the price and the value are left out;
    // the sale price below does not depend on this.
    if (!ukryte) {
        const bool brutto = !fwWe && poz.CzyCenyZakBrutto();
        // The gross value is the line's net plus tax, not price times quantity, so it agrees with
        // the amounts in the breakdown.
        l += brutto ? GrupaEdi(u"Cena", u"b"_s + KwotaEdi(2, BruttoDok(poz.PodajCenePoRab(), stawka))) +
                          GrupaEdi(u"Wartosc", u"b"_s + KwotaEdi(2, netto + vat))
                    : GrupaEdi(u"Cena", u"n"_s + KwotaEdi(2, poz.PodajCenePoRab())) +
                          GrupaEdi(u"Wartosc", u"n"_s + KwotaEdi(2, netto));
    }
    // Three steps: the pack quantity on the line, then the one found with the codes, then 1. What
    // is written is therefore above zero.
    const Currency opak = poz.PodajIleWZgrzewce() > Currency() ? poz.PodajIleWZgrzewce() : ileWOpak;
    l += GrupaEdi(u"IleWOpak", IloscEdi(opak > Currency() ? opak : Currency::FromInt(1)));
    if (towar.IleKgL > Currency())
        l += GrupaEdi(u"IleKgL", IloscEdi(towar.IleKgL));
    const bool spBrutto = !fwWe && poz.CzyCenySpBrutto();
    l += GrupaEdi(u"CenaSp", spBrutto ? u"b"_s + KwotaEdi(2, BruttoDok(poz.PodajCeneDet(), stawka))
                                      : u"n"_s + KwotaEdi(2, poz.PodajCeneDet()));
    if (rodzaj == 3)
        l += GrupaEdi(u"StanPocz", IloscEdi(poz.PodajIloscMinus()));
    else if (rodzaj == 5 || rodzaj == 6)
        l += GrupaEdi(u"StanPocz", IloscEdi(poz.PodajIloscPlus()));
    else if (rodzaj == 27)
        // The lines keep no initial stock of their goods.
        l += GrupaEdi(u"StanPocz", IloscEdi(Currency()));
    // A zero total means there are no costs to divide, and the test also keeps zero out of the
    // divisor. Otherwise the line takes its part by net value: of costs of 100.00, a line of 30.00
    // in a total of 120.00 carries 25.00, rounded to 2 decimals.
    if (wspolne.SumaNetto != Currency()) {
        auto udzial = [&](Currency koszty) { return Currency::MulDiv(koszty, netto, wspolne.SumaNetto, 2); };
        l += GrupaEdi(u"KosztyZagr", KwotaEdi(2, udzial(wspolne.KosztyZagr))) +
             GrupaEdi(u"KosztyKraj", KwotaEdi(2, udzial(wspolne.KosztyKraj)));
    }
    // Starts at 1 because the first code is already in Kod. The part after the semicolon is that
    // code's quantity.
    for (qsizetype i = 1; i < kody.size(); ++i)
        l += GrupaEdi(u"IleWOpak"_s + QString::number(i), kody[i].section(u';', 1).trimmed()) +
             GrupaEdi(u"Kod"_s + QString::number(i), kody[i].section(u';', 0, 0).trimmed());
    if (rodzaj == 38)
        l += GrupaEdi(u"NIPPoz", NipProducentaPozycji(poz));
    if (nrWyd > 0)
        l += GrupaEdi(u"NrWyd", QString::number(nrWyd));
    // A free text that cleaning leaves empty is not written, as an empty one is not.
    const auto tekst = [&l](QStringView nazwa, const QString& wartosc) {
        if (const QString w = WartoscPolaEdi(wartosc).trimmed(); !w.isEmpty())
            l += GrupaEdi(nazwa, w);
    };
    tekst(u"Dodatek", dodatek);
    tekst(u"Komentarz1", poz.PodajTekstPozycji(0));
    tekst(u"Komentarz2", poz.PodajTekstPozycji(13));
    if (idxLinii >= 0)
        l += GrupaEdi(u"IdxLinii", QString::number(idxLinii));
    l += GrupaEdi(u"TowId", QString::number(poz.PodajTowId()));
    ZapiszLinieEksportu(l);
    return stawka;
}

// Writes one lot under the line with the given index. With a null lot only the two indexes and the
// quantity go out, which still accounts for the amount.
void TDmQOREDI::EksportujLiniePartii(int idxLinii, int idxPartii, TQORPrtMag* partia, Currency ilosc)
{
    QString l = u"Partia:"_s + GrupaEdi(u"IdxLinii", QString::number(idxLinii)) +
                GrupaEdi(u"IdxPartii", QString::number(idxPartii)) + GrupaEdi(u"Ilosc", IloscEdi(ilosc));
    if (partia != nullptr) {
        l += GrupaEdi(u"CenaZak", u"n"_s + KwotaEdi(5, partia->CenaZak));
        if (const QString nr = WartoscPolaEdi(partia->NrPartii).trimmed(); !nr.isEmpty())
            l += GrupaEdi(u"NrPartii", nr);
        // Dates are kept as day counts, and a value near zero means that none is set.
        if (partia->DataWazn.Value() >= 0.1)
            l += GrupaEdi(u"DataWazn", DataEdi(partia->DataWazn));
        // Details 101 to 104 become Opis1 to Opis4. An empty one is skipped without renumbering
        // the rest.
        for (int k = 1; k <= 4; ++k)
            if (const QString o = WartoscPolaEdi(partia->PodajSzczegol(100 + k)).trimmed(); !o.isEmpty())
                l += GrupaEdi(u"Opis"_s + QString::number(k), o);
        QString data, nrDostawy, nrPozycji, dostarczono;
        // A filled detail 1101 switches the date, delivery number, position and delivered quantity
        // over to the details together. If its text is no valid date, just the Data group is
        // missing; the other three still come from the details.
        if (const QString d = partia->PodajSzczegol(1101); !d.isEmpty()) {
            // A lot that came with a delivery of its own keeps that delivery's data in its details.
            if (const auto dzien = CzytajDateSzczegolu(d))
                data = DataEdi(*dzien);
            nrDostawy = partia->PodajSzczegol(1102);
            nrPozycji = partia->PodajSzczegol(1103);
            dostarczono = partia->PodajSzczegol(1104);
        } else {
            if (partia->Data.Value() >= 0.1)
                data = DataEdi(partia->Data);
            nrDostawy = partia->NrDostawy.trimmed();
            // Position 0 is a valid number here; a negative one means none.
            if (partia->NrPozycji >= 0)
                nrPozycji = QString::number(partia->NrPozycji);
            if (partia->Dostarczono > Currency())
                dostarczono = IloscEdi(partia->Dostarczono);
        }
        for (const auto& [klucz, wartosc] : {std::pair{u"Data"_s, data}, std::pair{u"NrDostawy"_s, nrDostawy},
                                             std::pair{u"NrPozycji"_s, nrPozycji},
                                             std::pair{u"Dostarczono"_s, dostarczono}})
            if (!wartosc.isEmpty())
                l += GrupaEdi(klucz, wartosc);
    }
    ZapiszLinieEksportu(l);
}

// Keeps what it found per item, including an empty result, so an item without rows is queried once
// per export. The reference lies in the cache and should not be held over a call for another item.
const TDmQOREDI::TSubsysEksportu& TDmQOREDI::SubsysTowaruEksportu(int towId)
{
    if (const auto it = SubsysEksportu.constFind(towId); it != SubsysEksportu.constEnd())
        return *it;
    TSubsysEksportu wynik;
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select KodSubsys, Domyslny, KodZgrzewki, IleWZgrzewce from Subsys where TowId = :Id "
             "order by TowId, KodSubsys"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(towId);
    q.Open();
    // A default row wins; until one comes, the first row with a code stands.
    for (; !q.GetEof(); q.Next()) {
        const QString kod = q.FieldByName(u"KodSubsys"_s).GetAsString().trimmed();
        const bool domyslny = q.FieldByName(u"Domyslny"_s).GetAsInteger() != 0;
        // A row is taken if it is the default or the first with a code. With A first and B marked
        // default, A is taken, then replaced by B, and the loop ends. A default row wins even with
        // an empty code, and the caller then ignores the result.
        if (!((wynik.Kod.isEmpty() && !kod.isEmpty()) || domyslny))
            continue;
        wynik.Kod = kod;
        wynik.KodZgrzewki = q.FieldByName(u"KodZgrzewki"_s).GetAsString().trimmed();
        wynik.IleWZgrzewce = q.FieldByName(u"IleWZgrzewce"_s).GetAsCurrency().Round(3);
        if (domyslny)
            break;
    }
    return *SubsysEksportu.insert(towId, wynik);
}

// Returns the tax number of the line's producer, or an empty text when it may not be shown. The
// poz argument must stand on the line being exported.
QString TDmQOREDI::NipProducentaPozycji(TDmQORPozycjeDok& poz)
{
    // The line's own record holds the contractor found, so the line is looked up once while it is loaded.
    TQORPozycjaCennikProducenta bezLinii;
    TQORDodatkoweDanePozycji* dane = poz.PodajDodatkoweDane();
    // A line without additional data gets a temporary record, so the search below has somewhere to
    // put its result; that result is dropped on return.
    TQORPozycjaCennikProducenta& producent = dane != nullptr ? dane->PodajCennikProducenta() : bezLinii;
    QString nip, nazwa;
    int kontrId = -1;
    bool nieokreslona = false, osoba = false;
    // Text 20 is handed over as a function, so it is read only if the search asks for it.
    PodajKontrahentaPozycji(Wykazy, producent, [&] { return poz.PodajTekstPozycji(20); }, nip, kontrId,
                            nieokreslona, osoba, nazwa);
    // A producer's tax id follows the rule of the party blocks: no person's data without the right.
    if (kontrId >= 0 && (nieokreslona || (osoba && !PrawoDanychOsob)))
        return {};
    return nip;
}
