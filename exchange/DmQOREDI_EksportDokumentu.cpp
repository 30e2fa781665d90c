#include "exchange/DmQOREDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/RodzajeEdi.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/QORPrtMag.h"
#include "exchange/PrzerwanieEdi.h"
#include "exchange/RodzajEdiDokumentu.h"
#include "exchange/WartosciEdi.h"
#include "framework/Postep.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace
{
QString BezKlamerDok(const QString& tekst)
{
    QString t = tekst;
    t.remove(u'{');
    t.remove(u'}');
    return t;
}

Currency BruttoDok(Currency cena, int stawka)
{
    return stawka > 0 ? cena * (Currency::FromInt(1) + Currency::FromInt(stawka) / Currency::FromInt(10000))
                      : cena;
}

// Net and VAT sums per rate in the order the rates first appear, each rounded to 2 decimals as it grows.
struct TRozbicieVat {
    std::vector<std::pair<int, std::pair<Currency, Currency>>> Stawki;
    void Dodaj(int stawka, Currency netto, Currency vat)
    {
        auto it =
            std::find_if(Stawki.begin(), Stawki.end(), [&](const auto& s) { return s.first == stawka; });
        if (it == Stawki.end())
            it = Stawki.insert(Stawki.end(), {stawka, {}});
        it->second.first = (it->second.first + netto).Round(2);
        it->second.second = (it->second.second + vat).Round(2);
    }
};
} // namespace

void TDmQOREDI::EksportujDokument(TDmQORDokument* dokument)
{
    WpisCenZakupu = WpisCenSprzedazy = nullptr;
    TowaryWpisu.clear();
    Dokument = dokument;
    WykonajEksport(u"Eksport EDI dokumentu"_s);
}

int TDmQOREDI::TrybPartiiEksportu()
{
    if (!Wykazy->CzyPracaZPartiami() || !Dokument->CzyAktywny())
        return 0;
    const int p709 = Parametr(709);
    const int typ = Dokument->PodajTypDok();
    // Stock-taking documents write the lots of their own states, which are not exported here.
    if (typ == 16)
        return 0;
    if (typ == 6)
        return (Dokument->PodajOpcja1Bin() == 1 ? p709 != 0 : p709 == 1) ? 3 : 0;
    return p709 == 1 ? 3 : 0;
}

void TDmQOREDI::ZapiszDokumentEksportu(TPostep& postep)
{
    TDmQORDokument& d = *Dokument;
    TDmQORPozycjeDok& poz = *d.PodajPozycje();
    const int trybPartii = TrybPartiiEksportu();
    const int rodzaj = RodzajEdiDokumentu(d);
    const int typ = d.PodajTypDok();
    postep.UstawTekst1(u"Eksport dokumentu do EDI"_s);
    postep.UstawTekst2(u"Eksport danych nagłówkowych"_s);
    ZapiszNaglowek(u"TypDok"_s, SkrotEdi(rodzaj));
    ZapiszNaglowek(u"NrDok"_s, d.PodajNrDok());
    ZapiszNaglowek(u"Data"_s, DataEdi(d.PodajDate()));
    if (typ == 87 || typ == 116 || typ == 127) {
        ZapiszNaglowek(u"DataOd"_s, DataEdi(d.PodajDateDod()));
        ZapiszNaglowek(u"DataDo"_s, DataEdi(d.PodajDatePom()));
    }
    if (typ == 49) {
        ZapiszNaglowek(u"DataRealizacji"_s, DataEdi(d.PodajDateDod()));
        if (!d.PodajTekst(16).isEmpty())
            ZapiszNaglowek(u"IdObcy"_s, d.PodajTekst(16));
    }
    if (typ == 50) {
        ZapiszNaglowek(u"DataRealizacji"_s, DataEdi(d.PodajDateDod()));
        ZapiszNaglowek(u"NrZamowien"_s, d.PodajNrDok());
    }
    if (typ == 33 || typ == 36)
        ZapiszNaglowek(u"DataSprzedazy"_s, DataEdi(d.PodajDateDod()));
    if (typ == 34 || typ == 37)
        ZapiszNaglowek(u"DataKorekty"_s, DataEdi(d.PodajDateDod()));
    if (d.PodajMagId() >= 0) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select Nazwa from Magazyn where MagId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(d.PodajMagId());
        q.Open();
        if (!q.IsEmpty())
            ZapiszNaglowek(u"Magazyn"_s, q.FieldByName(u"Nazwa"_s).GetAsString().trimmed());
    }
    ZapiszNaglowek(u"SposobPlatn"_s, KodFormyPlatnosciEdi(*this, qMax(0, d.PodajFormePlat())));
    ZapiszNaglowek(u"TerminPlatn"_s, QString::number(qBound(-9999, d.PodajTerminPlat(), 9999)));
    if (!d.PodajTekst(235).isEmpty())
        ZapiszNaglowek(u"GrupyGTU"_s, d.PodajTekst(235));
    ZapiszNaglowek(u"IndeksCentralny"_s, Parametr(47) != 0 ? u"SWW"_s : u"NIE"_s);

    const int kontrId = d.PodajKontrId();
    if (typ == 1 || typ == 2 || typ == 3 || typ == 81 || typ == 85 || typ == 87 || typ == 127) {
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

    postep.UstawTekst2(u"Eksport linii towarowych"_s);
    const int n = poz.PodajLiczbePozycji();
    ZapiszNaglowek(u"IloscLinii"_s, QString::number(n));
    TRozbicieVat rozbicie;
    for (int i = 0; i < n; ++i) {
        if (i % 100 == 0) {
            SprawdzPrzerwanieEdi(&postep);
            postep.UstawProcent(trybPartii != 0 ? i * 50 / n : i * 100 / n);
        }
        poz.UstawPozycje(i);
        Currency netto, vat;
        const int stawka = EksportujLinieDokumentu(netto, vat, trybPartii != 0 ? i : -1, rodzaj, poz);
        rozbicie.Dodaj(stawka, netto, vat);
    }
    if (trybPartii != 0) {
        for (int i = 0; i < n; ++i) {
            if (i % 100 == 0) {
                SprawdzPrzerwanieEdi(&postep);
                postep.UstawProcent(50 + i * 50 / n);
            }
            poz.UstawPozycje(i);
            TListaRozPrtMagJednejPoz* partie = poz.PodajPartiePozycji(false);
            if (partie == nullptr)
                continue;
            const int rodzajPoz = poz.PodajTypPoz();
            int idx = 0;
            for (TQORRozPrtMagJednejPoz& p : *partie) {
                Currency ilosc = p.Ilosc;
                if (rodzajPoz == 4 || rodzajPoz == 7)
                    ilosc = Currency() - ilosc;
                EksportujLiniePartii(i, idx++, p.PMId >= 0 ? &p.PodajPartie() : nullptr, ilosc);
            }
        }
    }
    postep.UstawProcent(-1);
    postep.UstawTekst2(u"Eksport rozbicia na stawki VAT"_s);
    Currency sumaNetto, sumaVat;
    for (const auto& [stawka, sumy] : rozbicie.Stawki) {
        ZapiszLinieEksportu(u"Stawka:Vat{"_s + StawkaVatEdi(stawka) + u"}SumaNet{"_s +
                            KwotaEdi(2, sumy.first) + u"}SumaVat{"_s + KwotaEdi(2, sumy.second) + u'}');
        sumaNetto = (sumaNetto + sumy.first).Round(2);
        sumaVat = (sumaVat + sumy.second).Round(2);
    }
    ZapiszNaglowek(u"DoZaplaty"_s, KwotaEdi(2, sumaNetto + sumaVat));
}

int TDmQOREDI::EksportujLinieDokumentu(Currency& netto, Currency& vat, int idxLinii, int rodzaj,
                                       TDmQORPozycjeDok& poz)
{
    const bool ukryte = CzyUkrycCenyZakupu();
    const TTowarEksportu& towar = DaneTowaruEksportu(poz.PodajTowId());
    const QStringList subsys = poz.PodajTekstPozycji(15).split(u';');
    const QString kodSubsys = subsys.value(0).trimmed();
    const QString kodZgrzewki = subsys.value(1).trimmed();
    Currency ileWOpak = Currency::FromInt(1);
    if (const auto q = Currency::FromString(subsys.value(2).trimmed()))
        ileWOpak = *q;
    QStringList kody;
    if (!towar.Kod.isEmpty())
        kody << BezKlamerDok(towar.Kod);
    for (const auto& [kod, ileWKodzie] : towar.KodyDod) {
        if (kod.isEmpty())
            continue;
        const QString ile = IloscEdi(ileWKodzie);
        if (!kodZgrzewki.isEmpty() && kod.compare(kodZgrzewki, Qt::CaseInsensitive) == 0) {
            // The pack's code stands first; the code it displaced keeps the earlier pack quantity.
            if (!kody.isEmpty())
                kody.first() += u';' + IloscEdi(ileWOpak);
            ileWOpak = ileWKodzie;
            kody.prepend(BezKlamerDok(kod));
        } else {
            kody << BezKlamerDok(kod) + u';' + ile;
        }
    }
    const int stawka = poz.PodajStawke();
    poz.PodajWartosciPozycji(netto, vat, rodzaj == 27 ? 3 : 0);
    QString l = u"Linia:Nazwa{"_s + BezKlamerDok(towar.Nazwa);
    if (!kody.isEmpty())
        l += u"}Kod{"_s + kody.first().section(u';', 0, 0);
    l += u"}Vat{"_s + StawkaVatEdi(stawka) + u"}Jm{"_s + BezKlamerDok(towar.Jm) + u"}Asortyment{"_s +
         BezKlamerDok(towar.Asortyment) + u"}Sww{"_s + BezKlamerDok(towar.Sww);
    if (!kodSubsys.isEmpty())
        l += u"}Subsys{"_s + kodSubsys;
    if (!kodZgrzewki.isEmpty())
        l += u"}KodDlaSubsys{"_s + kodZgrzewki;
    l += u"}PKWiU{"_s + BezKlamerDok(towar.PKWiU);
    if (!towar.KodCN.isEmpty())
        l += u"}KodCN{"_s + BezKlamerDok(towar.KodCN);
    if (!poz.PodajTekstPozycji(54).isEmpty())
        l += u"}GrupaGTU{"_s + poz.PodajTekstPozycji(54);
    Currency ilosc = poz.PodajIlosc();
    if (rodzaj == 6 && RozliczeniePrasyWEDI)
        ilosc = poz.PodajIloscMinus();
    else if (rodzaj == 27)
        ilosc = poz.PodajIloscPlus();
    l += u"}Ilosc{"_s + IloscEdi(ilosc);
    const bool fwWe = rodzaj == 35;
    if (!ukryte) {
        const bool brutto = !fwWe && poz.CzyCenyZakBrutto();
        l += brutto ? u"}Cena{b"_s + KwotaEdi(2, BruttoDok(poz.PodajCenePoRab(), stawka)) + u"}Wartosc{b"_s +
                          KwotaEdi(2, netto + vat)
                    : u"}Cena{n"_s + KwotaEdi(2, poz.PodajCenePoRab()) + u"}Wartosc{n"_s + KwotaEdi(2, netto);
    }
    l += u'}';
    const Currency opak = poz.PodajIleWZgrzewce() > Currency() ? poz.PodajIleWZgrzewce() : ileWOpak;
    l += u"IleWOpak{"_s + IloscEdi(opak > Currency() ? opak : Currency::FromInt(1)) + u'}';
    if (towar.IleKgL > Currency())
        l += u"IleKgL{"_s + IloscEdi(towar.IleKgL) + u'}';
    const bool spBrutto = !fwWe && poz.CzyCenySpBrutto();
    l += u"CenaSp{"_s +
         (spBrutto ? u"b"_s + KwotaEdi(2, BruttoDok(poz.PodajCeneDet(), stawka))
                   : u"n"_s + KwotaEdi(2, poz.PodajCeneDet())) +
         u'}';
    if (rodzaj == 3)
        l += u"StanPocz{"_s + IloscEdi(poz.PodajIloscMinus()) + u'}';
    else if (rodzaj == 5 || rodzaj == 6)
        l += u"StanPocz{"_s + IloscEdi(poz.PodajIloscPlus()) + u'}';
    for (qsizetype i = 1; i < kody.size(); ++i)
        l += u"IleWOpak"_s + QString::number(i) + u'{' + kody[i].section(u';', 1).trimmed() + u"}Kod"_s +
             QString::number(i) + u'{' + kody[i].section(u';', 0, 0).trimmed() + u'}';
    if (const QString k = poz.PodajTekstPozycji(0).trimmed(); !k.isEmpty())
        l += u"Komentarz1{"_s + k + u'}';
    if (const QString k = poz.PodajTekstPozycji(13).trimmed(); !k.isEmpty())
        l += u"Komentarz2{"_s + k + u'}';
    if (idxLinii >= 0)
        l += u"IdxLinii{"_s + QString::number(idxLinii) + u'}';
    l += u"TowId{"_s + QString::number(poz.PodajTowId()) + u'}';
    ZapiszLinieEksportu(l);
    return stawka;
}

void TDmQOREDI::EksportujLiniePartii(int idxLinii, int idxPartii, TQORPrtMag* partia, Currency ilosc)
{
    QString l = u"Partia:IdxLinii{"_s + QString::number(idxLinii) + u"}IdxPartii{"_s +
                QString::number(idxPartii) + u"}Ilosc{"_s + IloscEdi(ilosc) + u'}';
    if (partia != nullptr) {
        l += u"CenaZak{n"_s + KwotaEdi(5, partia->CenaZak) + u'}';
        if (const QString nr = BezKlamerDok(partia->NrPartii).trimmed(); !nr.isEmpty())
            l += u"NrPartii{"_s + nr + u'}';
        if (partia->DataWazn.Value() >= 0.1)
            l += u"DataWazn{"_s + DataEdi(partia->DataWazn) + u'}';
        for (int k = 1; k <= 4; ++k)
            if (const QString o = BezKlamerDok(partia->PodajSzczegol(100 + k)).trimmed(); !o.isEmpty())
                l += u"Opis"_s + QString::number(k) + u'{' + o + u'}';
        if (partia->Data.Value() >= 0.1)
            l += u"Data{"_s + DataEdi(partia->Data) + u'}';
        if (!partia->NrDostawy.trimmed().isEmpty())
            l += u"NrDostawy{"_s + partia->NrDostawy.trimmed() + u'}';
        if (partia->NrPozycji >= 0)
            l += u"NrPozycji{"_s + QString::number(partia->NrPozycji) + u'}';
        if (partia->Dostarczono > Currency())
            l += u"Dostarczono{"_s + IloscEdi(partia->Dostarczono) + u'}';
    }
    ZapiszLinieEksportu(l);
}
