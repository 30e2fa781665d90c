/*
 * Parks line types and batch splits as links on FDokument and reads them back into the lines. Each
 * link is keyed by the line's Kolejnosc and a link kind, and carries a text and a number. The
 * writers and readers mirror each other, so a change in what one side writes needs the same change
 * in the other. WczytajZBufora rebuilds the lines from PozDok first and runs the readers
 * afterwards, because they look links up by the Kolejnosc of loaded lines.
 */
#include "documents/DmQORPozycjeDok.h"

#include "documents/DmQORDokument.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/LiniaPozycji.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xfTools.h"

#include <QList>
#include <QMap>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{

// Line link kinds of a parked document.
enum : int {
    PowTypPoz = 100,
    PowPartia = 200,
    // Here the link's number is the PMId of an existing batch. Kinds 300 to 351 carry the running
    // number of a new batch instead, which ties its details to its quantity.
    PowNowaPartia = 300,
    PowNrNowejPartii = 301,
    PowDataWaznNowejPartii = 302,
    PowCenaNowejPartii = 303,
    PowSzczegolNowejPartii = 351
};

QString TekstLiczby(Currency x)
{
    return TxfTools::ToDBField(x.ToDouble(), 1, 10);
}

Currency LiczbaZTekstu(const QString& tekst)
{
    return Currency::FromDouble(TxfTools::FromDBField(tekst.trimmed()));
}

// Values below 0.1 count as no date, both when parking and when restoring.
bool CzyData(TDateTime d)
{
    return d.Value() >= 0.1;
}

} // namespace

void TDmQORPozycjeDok::PrzeniesTypyPozDoBufora()
{
    for (auto& l : FLinie)
        if (l->W.TypPoz != 0) {
            FDokument->DodajPowiazaniePozycji(l->W.Kolejnosc, PowTypPoz, QString(), l->W.TypPoz);
            // Cleared once parked, so a second call adds no further link for this line. A line
            // whose type was already zero gets no link and keeps its value on restore.
            l->W.TypPoz = 0;
        }
}

void TDmQORPozycjeDok::PrzywrocTypyPozZBufora()
{
    for (auto& l : FLinie) {
        QString tekst;
        int id = -1;
        if (FDokument->PodajPowiazaniePozycji(l->W.Kolejnosc, PowTypPoz, tekst, id))
            l->W.TypPoz = id;
    }
}

void TDmQORPozycjeDok::PrzeniesPartieDoBufora()
{
    for (auto& l : FLinie) {
        if (!l->D || !l->D->Partie)
            continue;
        const int kol = l->W.Kolejnosc;
        // Numbers the new batches within one line. With an existing batch of PMId 12 and two new
        // ones, the links carry 12, 0 and 1, and the second new batch's details also carry 1.
        int n = -1;
        for (const TQORRozPrtMagJednejPoz& p : *l->D->Partie) {
            // Entries for other goods or with zero quantity are skipped before numbering, so they
            // leave no gap.
            if (p.TowId != l->W.TowId || p.Ilosc == Currency())
                continue;
            if (p.PMId >= 0) {
                FDokument->DodajPowiazaniePozycji(kol, PowPartia, TekstLiczby(p.Ilosc), p.PMId);
                continue;
            }
            ++n;
            FDokument->DodajPowiazaniePozycji(kol, PowNowaPartia, TekstLiczby(p.Ilosc), n);
            if (!p.NowaPartia)
                continue;
            const TQORDaneNowejPrtMag& nowa = *p.NowaPartia;
            // Details are written only when they hold something; the reader leaves a field
            // untouched when its link is absent.
            if (!nowa.NrPartii.trimmed().isEmpty())
                FDokument->DodajPowiazaniePozycji(kol, PowNrNowejPartii, nowa.NrPartii.trimmed(), n);
            if (CzyData(nowa.DataWazn))
                FDokument->DodajPowiazaniePozycji(
                    kol, PowDataWaznNowejPartii,
                    TdtTools::ToString(nowa.DataWazn, TdtTools::dtfCompact).left(8), n);
            if (nowa.CenaZak > Currency())
                FDokument->DodajPowiazaniePozycji(kol, PowCenaNowejPartii, TekstLiczby(nowa.CenaZak), n);
            if (nowa.Szczegoly)
                for (const auto& [rodzaj, tekst] : *nowa.Szczegoly)
                    if (!tekst.isEmpty())
                    FDokument->DodajPowiazaniePozycji(kol, PowSzczegolNowejPartii,
                                                      QString::number(rodzaj) + u':' + tekst, n);
        }
    }
}

void TDmQORPozycjeDok::PrzywrocPartieZBufora()
{
    QStringList teksty;
    QList<int> idy;
    for (int n = 0; n < int(FLinie.size()); ++n) {
        TLinia& l = *FLinie[n];
        const int kol = l.W.Kolejnosc;
        const int towId = l.W.TowId;
        // PodajPartiePozycji is called below without a line, so the current line has to be set
        // first.
        FBiezaca = n;
        if (FDokument->PodajPowiazaniaPozycji(kol, PowPartia, teksty, idy) > 0) {
            TListaRozPrtMagJednejPoz& lista = *PodajPartiePozycji(true);
            for (int i = 0; i < teksty.size(); ++i) {
                if (idy[i] < 0 || teksty[i].isEmpty())
                    continue;
                const Currency ilosc = LiczbaZTekstu(teksty[i]);
                if (ilosc != Currency())
                    lista[DodajPartie(lista, Wykazy, towId, idy[i])].Ilosc = ilosc;
            }
        }
        // Maps the parked number of a new batch to its index in the list, which may differ because
        // existing batches were added before it.
        QMap<int, int> nowe;
        FDokument->PodajPowiazaniaPozycji(kol, PowNowaPartia, teksty, idy);
        for (int i = 0; i < teksty.size(); ++i) {
            // Once a number has been restored, a further quantity link with the same number is
            // ignored.
            if (idy[i] < 0 || nowe.contains(idy[i]) || teksty[i].trimmed().isEmpty())
                continue;
            const Currency ilosc = LiczbaZTekstu(teksty[i]);
            if (ilosc == Currency())
                continue;
            TListaRozPrtMagJednejPoz& lista = *PodajPartiePozycji(true);
            const int indeks = DodajNowaPartie(lista, Wykazy, towId);
            lista[indeks].Ilosc = ilosc;
            nowe.insert(idy[i], indeks);
        }
        if (nowe.isEmpty())
            continue;
        TListaRozPrtMagJednejPoz& lista = *PodajPartiePozycji(true);
        // Refills teksty and idy for one detail kind and passes each text to the batch its number
        // maps to; details whose quantity link was not restored are dropped.
        auto kazda = [&](int rodzaj, auto&& ustaw) {
            FDokument->PodajPowiazaniaPozycji(kol, rodzaj, teksty, idy);
            for (int i = 0; i < teksty.size(); ++i)
                if (nowe.contains(idy[i]))
                    ustaw(lista[nowe.value(idy[i])].PodajNowaPartie(), teksty[i].trimmed());
        };
        kazda(PowNrNowejPartii, [](TQORDaneNowejPrtMag& d, const QString& t) {
            if (!t.isEmpty())
                d.NrPartii = t;
        });
        kazda(PowDataWaznNowejPartii, [](TQORDaneNowejPrtMag& d, const QString& t) {
            const TDateTime data = TdtTools::TryFromString(t).value_or(TDateTime());
            if (CzyData(data))
                d.DataWazn = data;
        });
        kazda(PowCenaNowejPartii, [](TQORDaneNowejPrtMag& d, const QString& t) {
            const Currency cena = LiczbaZTekstu(t);
            if (cena != Currency())
                d.CenaZak = cena;
        });
        kazda(PowSzczegolNowejPartii, [](TQORDaneNowejPrtMag& d, const QString& t) {
            // Splitting at the first colon lets the text hold colons itself: "7:a:b" gives kind 7
            // and text "a:b".
            const qsizetype dwukropek = t.indexOf(u':');
            if (dwukropek < 0)
                return;
            bool ok = false;
            int rodzaj = t.left(dwukropek).trimmed().toInt(&ok);
            if (!ok)
                rodzaj = -1;
            const QString tekst = t.mid(dwukropek + 1).trimmed();
            if (rodzaj >= 0 && !tekst.isEmpty())
                d.UstawSzczegolPartii(rodzaj, tekst);
        });
    }
}

void TDmQORPozycjeDok::WczytajZBufora(int dokId)
{
    ZamknijLinie();
    FTeksty.reset();
    FLicznikKolejnosci = 0;
    WczytajWiersze(u"select * from PozDok\r\nwhere DokId = :Dok\r\norder by NrPozycji"_s,
                   {{u"Dok"_s, dokId}});
    PrzywrocTypyPozZBufora();
    WczytajPowiazaniaPartii();
    PrzywrocPartieZBufora();
    // PrzywrocPartieZBufora leaves the last line current, so the position goes back to the first.
    if (!FLinie.empty())
        FBiezaca = 0;
}
