#include "app/engine/BuforSlownikow.h"
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"

#include "goods/DmQORAsortyment.h"
#include "goods/DmQORListaAsortymentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace QorAktual_Asortymenty_detail
{

const QString Strzalka = u" -> "_s;
// The goods file's assortment field, whose notes name the field a name of this file is.
constexpr int PoleAsortymentu = 25;

// A name in a line of the skipped-records file and the run log: whole as long as a name may be, cut beyond.
QString Cudzyslow(const QString& tekst)
{
    return TxTools::Cytat(tekst, u'"', u'"');
}

} // namespace QorAktual_Asortymenty_detail

using namespace QorAktual_Asortymenty_detail;

int TQorAktual::ZaladujListeAsortymentow(bool sortujPoNazwie)
{
    TBuforSlownikow& b = Slowniki();
    if (!b.ListaAsortymentow)
        b.ListaAsortymentow = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &Wykazy());
    if (sortujPoNazwie) {
        b.ListaAsortymentow->UstawPoleSortowania(u"Nazwa"_s);
        b.ListaAsortymentow->UstawKierunekSortowania(true);
    }
    b.WczytajAsortymenty();
    FLiczbaAsortymentow = b.ListaAsortymentow->PodajIlosc();
    return FLiczbaAsortymentow;
}

int TQorAktual::ZnajdzAsortymentPoNazwie(const QString& nazwa)
{
    const TIndeksNazw& indeks = Slowniki().Asortymenty;
    const int wiersz = indeks.Wiersz(nazwa.trimmed());
    return wiersz >= 0 && wiersz < FLiczbaAsortymentow ? indeks.Id(wiersz) : 0;
}

void TQorAktual::EksportujAsortymenty()
{
    TBuforSlownikow& b = Slowniki();
    if (!b.ListaAsortymentow || !b.Asortyment || b.Asortymenty.PozaLista())
        ZaladujListeAsortymentow(true);
    FOdwiedzoneAsortymenty.clear();
    TDmQORListaAsortymentow& lista = *b.ListaAsortymentow;
    TDmQORAsortyment& asortyment = *b.Asortyment;
    for (int i = 0; i < FLiczbaAsortymentow; ++i) {
        PokazPostep(i + 1);
        lista.UstawPozycje(i);
        const int id = lista.PodajId();
        asortyment.Wczytaj(id);
        if (!asortyment.PodajNazweRodzica().isEmpty())
            continue;
        const QString nazwa = asortyment.PodajNazwe();
        FOdwiedzoneAsortymenty.insert(id);
        FPlikWyj->WriteLine(TKodowanieTekstu::Koduj(nazwa, TKodowanieTekstu::StronaWindows));
        EksportujPodrzedneAsortymenty({}, nazwa, id);
    }
    b.ListaAsortymentow.reset();
    b.Asortyment.reset();
}

void TQorAktual::EksportujPodrzedneAsortymenty(const QString& prefiks, const QString& nazwaRodzica,
                                               int idRodzica)
{
    TKMQuery q;
    Baza().PowiazQuery(q);
    q.SetSQL(u"select Id from Zasob where Tabela = :Tabela and Sciezka = :Rodzic and Typ = 'TREE_PARENT'"_s);
    q.ParamByName(u"Tabela"_s).SetAsInteger(TDmQORAsortyment::ZasobRodzica);
    q.ParamByName(u"Rodzic"_s).SetAsString(QString::number(idRodzica));
    q.Open();
    std::vector<int> dzieci;
    for (q.First(); !q.GetEof(); q.Next())
        dzieci.push_back(q.FieldByName(u"Id"_s).GetAsInteger());
    q.Close();
    TDmQORAsortyment& asortyment = *Slowniki().Asortyment;
    for (const int id : dzieci) {
        // A stored cycle would lead back here for ever.
        if (FOdwiedzoneAsortymenty.contains(id))
            continue;
        FOdwiedzoneAsortymenty.insert(id);
        asortyment.Wczytaj(id);
        const QString nazwa = asortyment.PodajNazwe();
        FPlikWyj->WriteLine(TKodowanieTekstu::Koduj(prefiks + nazwaRodzica + Strzalka + nazwa,
                                                    TKodowanieTekstu::StronaWindows));
        EksportujPodrzedneAsortymenty(prefiks, nazwa, id);
    }
}

void TQorAktual::ImportujAsortymenty()
{
    UtworzRaportAsortymentow();
    TBuforSlownikow& b = Slowniki();
    if (!b.ListaAsortymentow || !b.Asortyment)
        ZaladujListeAsortymentow(false);
    auto stary = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &Wykazy());
    TDmQORAsortyment& asortyment = *b.Asortyment;
    FLiczniki.DodaneAsortymenty = 0;
    FLiczniki.PoprawioneAsortymenty = 0;
    UstawBiezacyTowar({}, {});
    // From the first line: the pre-count's comment lines are names here.
    if (FPlikWej) {
        ZapomnijLinieZawczasu();
        FPlikWej->SetPointer(0);
    }

    // A new top-level or child assortment; its id, 0 when the operator skipped it.
    auto dodaj = [&](const QString& nazwa, int rodzic) {
        asortyment.Nowy();
        asortyment.UstawNazwe(nazwa);
        if (rodzic > 0)
            asortyment.UstawRodzica(rodzic);
        if (!ZapiszAsortyment(asortyment))
            return 0;
        const int id = asortyment.PodajId();
        // Into the list held, as the goods import's look-up adds: the lines after find it by name.
        PoDodaniu(b.Asortymenty, id, asortyment.PodajNazwe(), [&] { b.WczytajAsortymenty(); });
        FLiczbaAsortymentow = b.Asortymenty.Ilosc();
        ++FLiczniki.DodaneAsortymenty;
        return id;
    };
    auto odmowa = [&](const QString& rodzic, const QString& dziecko) {
        ZapiszPominietyTowar(u"Asortyment "_s + Cudzyslow(rodzic) + u" nie może być rodzicem asortymentu "_s +
                                 Cudzyslow(dziecko),
                             false);
    };

    // The lines go in batches under the goods imports' lock, and whether an assortment is new is decided against
    // the list as read in the batch's transaction: a goods import or another assortment import beside this one
    // adds no name twice.
    TPartiaZapisow partia(Baza(), TPartiaZapisow::BlokadaTowarow);
    // A name is what the column keeps, on either engine, as the goods import's assortment field takes it:
    // looked up and added cut, with a note.
    const auto nazwa = [this](const QString& tekst) {
        return PrzytnijDoKolumny(tekst, u"Asort"_s, u"Nazwa"_s, RekordTowaru, PoleAsortymentu);
    };
    auto zLinii = [&](const QString& linia) {
        const qsizetype strzalka = linia.indexOf(Strzalka);
        if (strzalka < 0) {
            const QString jedyna = nazwa(linia);
            if (ZnajdzAsortymentPoNazwie(jedyna) == 0)
                dodaj(jedyna, -1);
            return;
        }
        const QString nazwaRodzica = nazwa(linia.left(strzalka).trimmed());
        const QString nazwaDziecka = nazwa(linia.mid(strzalka + Strzalka.size()).trimmed());
        int rodzic = ZnajdzAsortymentPoNazwie(nazwaRodzica);
        if (rodzic == 0)
            rodzic = dodaj(nazwaRodzica, -1);
        if (rodzic == 0)
            return;
        const int dziecko = ZnajdzAsortymentPoNazwie(nazwaDziecka);
        if (dziecko == 0) {
            if (dodaj(nazwaDziecka, rodzic) == 0)
                odmowa(nazwaRodzica, nazwaDziecka);
            return;
        }
        asortyment.Wczytaj(dziecko);
        const int staryRodzic = asortyment.PodajRodzica();
        if (staryRodzic == rodzic)
            return;
        if (!CzyMoznaPowiazacAsortymenty(Baza(), rodzic, dziecko)) {
            odmowa(nazwaRodzica, nazwaDziecka);
            return;
        }
        QString nazwaStarego;
        if (staryRodzic > 0) {
            stary->Wczytaj(staryRodzic);
            nazwaStarego = stary->PodajNazwe();
        }
        asortyment.UstawRodzica(rodzic);
        asortyment.Zapisz();
        ++FLiczniki.PoprawioneAsortymenty;
        ZapiszPominietyTowar(u"Zmiana rodzica asortymentu "_s + Cudzyslow(nazwaDziecka) + u" z "_s +
                                 Cudzyslow(nazwaStarego) + u" na "_s + Cudzyslow(nazwaRodzica),
                             false);
    };

    // The record range belongs to the goods and contractor files: the batches run to the input's end.
    const int doRekordu = std::exchange(FDoRekordu, DoKoncaPliku);
    int numer = 0;
    bool bezPytania = false;
    int procent = 0;
    try {
        partia.Zacznij();
        PrzebiegImportu(
            partia, {numer, bezPytania, procent},
            [&] {
                if (NieaktualnyIndeks(b.Asortymenty))
                    ZaladujListeAsortymentow(false);
            },
            [&] {
                QString linia;
                do {
                    if (CzyKoniecWejscia() || !WczytajLinie(linia))
                        return false;
                    linia = linia.trimmed();
                } while (linia.isEmpty());
                PokazPostep(++numer);
                zLinii(linia);
                return true;
            },
            [&](bool przywroc) {
                // What the batch added is gone with it.
                if (przywroc)
                    ZaladujListeAsortymentow(false);
            });
    } catch (...) {
        FDoRekordu = doRekordu;
        partia.Zakoncz(false);
        throw;
    }
    FDoRekordu = doRekordu;
    partia.Zakoncz(true);
}
