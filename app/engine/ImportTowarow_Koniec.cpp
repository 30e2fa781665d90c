#include "app/engine/BuforSlownikow.h"
#include "app/engine/ImportTowarow.h"
#include "app/engine/QorAktual.h"
#include "app/engine/StanBuf.h"
#include "app/engine/StanRec.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/TowaryKontrahenta.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/DmQORTowar.h"
#include "goods/UsuwanieTowaru.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace ImportTowarow_Koniec_detail
{

// The check-digit test that neither asks nor corrects.
constexpr int TrybSprawdzenia = 1;
const Currency DzielnikStawki = Currency::FromInt(10000);
const Currency JedenCaly = Currency::FromInt(1);

Currency Netto(Currency brutto, int stawka, int miejsca = Currency::Miejsca)
{
    return Currency::Div(brutto, JedenCaly + Currency::FromInt(stawka) / DzielnikStawki, miejsca);
}

} // namespace ImportTowarow_Koniec_detail

using namespace ImportTowarow_Koniec_detail;

TImportTowarow::TDalej TImportTowarow::EtapKoncowy()
{
    if (P.PrzedZapisemTowaru)
        P.PrzedZapisemTowaru(*this);
    TDmQORTowar& t = *FTowar;
    FPoliczony = false;
    UstawCKU();
    UstawCenyNetto();
    if (FNowy) {
        // A goods item not stored yet has no supplier links: its list, opened now, needs no read after the
        // insert to learn that.
        if (P.PodajMapePol()[34] == 1 && !FDostawcy.empty())
            t.PodajListeDostawcow();
        bool dodany = false;
        const bool stanyZapisane = FStanyZapisane;
        try {
            // Losses and stock need the new id; they go with the goods row, so that a row of them the
            // database refuses fails the save as a refused goods row does. No loss row can name an id just
            // taken: none is deleted first.
            dodany = P.DodajTowar(t, [&] {
                if (!FStratyRekordu.empty())
                    ZapiszStratyTowaru(&FStratyRekordu, t.PodajId(), &P.Wykazy(), true);
                ZapiszStany(true);
            });
        } catch (...) {
            if (P.FPrzerwanePrzezOperatora)
                return TDalej::KoniecPetli;
        }
        if (!dodany || t.PodajId() < 0) {
            FStanyZapisane = stanyZapisane;
            return TDalej::KoniecRekordu;
        }
    } else {
        std::optional<bool> zapisaneStany = ZapiszStanyIstniejacego();
        if (!zapisaneStany)
            return TDalej::KoniecRekordu;
        const bool zmianaStanu = *zapisaneStany;
        SprawdzAktywnosc();
        ZachowajNumerowanySkrot();
        if (FZmieniony || P.CzyTowarSieRozni(t, *FTowar2)) {
            const QHash<QString, QString> skrotyKodow =
                FPartia.CzyBezOczekiwan() ? SkrotyKodowDod(*FTowar2) : QHash<QString, QString>();
            TDalej dalej = TDalej::KoniecRekordu;
            if (!ZapiszIstniejacy(dalej))
                return dalej;
            // A short name the save gave a stored goods item or one of its extra codes is checked before the
            // commit as a new one's is: another program may have taken it since the batch read it free.
            if (FPartia.CzyBezOczekiwan()) {
                if (t.PodajSkrot() != FTowar2->PodajSkrot())
                    FSkrotyDodanych.append(t.PodajSkrot());
                ZachowajSkrotyKodowDod(skrotyKodow);
            }
        } else if (!zmianaStanu && !FPoliczony && !O.Opcja(u"ParAktualTow"_s, true)) {
            Notuj(u"Towar identyczny z towarem w bazie"_s);
        } else {
            if (FNazwa.trimmed().isEmpty())
                FNazwa = t.PodajNazwe();
            Notuj(zmianaStanu ? u"Zmieniono stan towaru"_s : u"Bez zmian"_s);
        }
    }
    const std::vector<int>& mapa = P.PodajMapePol();
    if (mapa[33] == 1 && FProducentId >= 0)
        UstawProducenta();
    // A stored goods item already linked to every supplier its record names is left as it is: a save would
    // stamp it and register an update of nothing.
    if (mapa[34] == 1 && !FDostawcy.empty() && (FNowy || O.Opcja(u"ParAktualTow"_s, true)) && ZapiszDostawcow()) {
        // With nothing shared the goods item is as its save with the supplier links left it: the save again
        // registers its update and stores nothing that save has not stored.
        if (P.KopiujPolaArtykulu(t))
            t.Zapisz();
        else
            t.ZapiszPonownie();
    }
    if (FStawkaSpozaPliku)
        ++P.FLiczniki.TowaryBezStawkiZPliku;
    return TDalej::KoniecRekordu;
}

void TImportTowarow::UstawProducenta()
{
    TDmQORTowar& t = *FTowar;
    const int id = t.PodajId();
    TQORBazaDanych& baza = P.Baza();
    TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
    // A goods item this record has just inserted with the producer holds him as the insert stored him, where
    // no other session can write its row: a transaction that sees no other session's commits, or an id the
    // transaction took itself. The insert marked him a producer in the same transaction, which holds still
    // only where no other session's commit can be seen; elsewhere his flag is looked at again.
    if (FNowy && t.PodajProducenta() == FProducentId && baza.GetCzyWTransakcji()) {
        if (polaczenie.CzyTransakcjaWidziTylkoSwoje())
            return;
        if (polaczenie.CzyIdWzieteWTransakcji(u"TowId"_s, id)) {
            OznaczKontrahentaJakoProducenta(&P.Wykazy(), FProducentId);
            return;
        }
    }
    TMacSetOfIntegers towary(1);
    towary.Add(id);
    UstawProducentaTowaru(&P.Wykazy(), FProducentId, towary);
}

void TImportTowarow::ZachowajNumerowanySkrot()
{
    TDmQORTowar& t = *FTowar;
    const QString zapisany = FTowar2->PodajSkrot();
    if (t.PodajSkrot() == zapisany)
        return;
    // The short name as the save would take it: normalised, and numbered while another goods item holds
    // it. A stored numbered form the save would give again is no change of the record.
    P.UstalSkrot(t);
    const QString baza = t.PodajSkrot();
    TDmQORNazwySkrocone& skroty = t.PodajNazwySkrocone();
    const int id = t.PodajId();
    if (baza.compare(zapisany, Qt::CaseInsensitive) == 0 || skroty.ZnajdzZajetySkrot(baza, id) < 0)
        return;
    QString wariant;
    for (int licznik = 1; P.UnikalnaNazwaSkrocona(wariant, baza, licznik) == 0;) {
        if (wariant == zapisany) {
            t.UstawSkrot(zapisany);
            return;
        }
        if (skroty.ZnajdzZajetySkrot(wariant, id) < 0)
            return;
    }
}

void TImportTowarow::UstawCKU()
{
    TDmQORTowar& t = *FTowar;
    if (!FCentrala || !O.Opcja(u"ParAutoCKU"_s, false) || !t.PodajCKU().isEmpty())
        return;
    t.UstawCKU(t.ZnajdzWolnyKodCKU());
    if (!FNowy)
        FZmieniony = true;
}

void TImportTowarow::UstawCenyNetto()
{
    TDmQORTowar& t = *FTowar;
    const int stawka = t.PodajStawke();
    if (stawka == 0 || stawka == StawkaZwolniona)
        return;
    if (O.Liczba(u"ParPoziomCenyZakImp"_s, 0) == 1 && CzyCenaPobrana(18))
        t.UstawCeneEw(Netto(t.PodajCeneEw(), stawka, 2));
    if (O.Liczba(u"ParPoziomCenSprzImp"_s, 0) != 1)
        return;
    // Sales prices stay at the full precision the division gives.
    const std::pair<int, std::pair<Currency (TDmQORTowar::*)() const, void (TDmQORTowar::*)(Currency)>> ceny[] = {
        {19, {&TDmQORTowar::PodajCeneDet, &TDmQORTowar::UstawCeneDet}},
        {20, {&TDmQORTowar::PodajCeneHurt, &TDmQORTowar::UstawCeneHurt}},
        {22, {&TDmQORTowar::PodajCeneDod, &TDmQORTowar::UstawCeneDod}},
        {21, {&TDmQORTowar::PodajCeneNoc, &TDmQORTowar::UstawCeneNoc}},
    };
    for (const auto& [pole, cena] : ceny)
        if (CzyCenaPobrana(pole))
            (t.*cena.second)(Netto((t.*cena.first)(), stawka));
}

std::optional<bool> TImportTowarow::ZapiszStanyIstniejacego()
{
    // Most records of an update write no stock or loss row: they need no savepoint of their own.
    if (FStratyRekordu.empty() && P.FStany.Count() + P.FStanyMin.Count() + P.FStanyMax.Count() == 0)
        return ZapiszStany(false);
    const bool policzony = FPoliczony;
    const int poprawione = P.FLiczniki.PoprawioneTowary;
    const bool stanyZapisane = FStanyZapisane;
    bool zmiana = false;
    try {
        // Behind a savepoint: a stock or loss row the database refuses leaves nothing of the record, which goes
        // with the database's reason as a refused goods row does, and the run goes on.
        TPartiaZapisow::ZaPunktemZapisu(P.Baza(), u"StanyTowaru"_s, [&] {
            if (!FStratyRekordu.empty()) {
                ZapiszStratyTowaru(&FStratyRekordu, FTowar->PodajId(), &P.Wykazy());
                FTowar->ZwolnijNormyStrat();
                PoliczPoprawiony();
            }
            zmiana = ZapiszStany(false);
        });
    } catch (const std::exception& e) {
        if (P.FPrzerwanePrzezOperatora)
            throw;
        FPoliczony = policzony;
        P.FLiczniki.PoprawioneTowary = poprawione;
        FStanyZapisane = stanyZapisane;
        Odrzuc(u"Błąd zapisu towaru: "_s + TQorAktual::PrzyczynaBledu(e));
        return std::nullopt;
    }
    return zmiana;
}

bool TImportTowarow::ZapiszStany(bool nowy)
{
    const int towId = FTowar->PodajId();
    const bool ujemne = O.Opcja(u"ParImportStanowUjemnych"_s, false);
    StanRec rec;
    QList<std::pair<int, Currency>> stany;
    for (int i = 0; P.FStany.Get(i, rec); ++i)
        if (rec.Stan >= Currency() || ujemne)
            stany.append({rec.MagId, rec.Stan});
    bool zmiana = P.UstawStanyMagazynowe(towId, stany);
    if (nowy && !stany.isEmpty())
        FStanyZapisane = true;
    // A record whose save is due anyway is counted by the save.
    const bool policz = !nowy && zmiana && !FZmieniony;
    if (policz) {
        PoliczPoprawiony();
        FStanyZapisane = true;
    }
    if (nowy)
        return ZapiszStanyMinMax(towId, true) || zmiana;
    zmiana = ZapiszStanyMinMax(towId, false) || zmiana;
    if (zmiana && !FZmieniony)
        PoliczPoprawiony();
    return zmiana;
}

bool TImportTowarow::ZapiszStanyMinMax(int towId, bool nowy)
{
    // Of each warehouse the last level of each kind the record gives, as writes one after another leave it;
    // the warehouses in the order the record first names them.
    std::vector<std::pair<int, std::pair<std::optional<Currency>, std::optional<Currency>>>> poziomy;
    const auto poziom = [&](int magId) -> std::pair<std::optional<Currency>, std::optional<Currency>>& {
        for (auto& [mag, p] : poziomy)
            if (mag == magId)
                return p;
        return poziomy.emplace_back(magId, std::pair<std::optional<Currency>, std::optional<Currency>>{})
            .second;
    };
    StanRec rec;
    for (int i = 0; P.FStanyMin.Get(i, rec); ++i)
        poziom(rec.MagId).first = rec.Stan;
    for (int i = 0; P.FStanyMax.Get(i, rec); ++i)
        poziom(rec.MagId).second = rec.Stan;
    if (nowy) {
        for (const auto& [magId, p] : poziomy) {
            if (p.first && p.second)
                P.UstawStanyMinMaxNowego(towId, magId, *p.first, *p.second);
            else
                P.UstawStanMinMax(towId, magId, !p.first, p.first ? *p.first : *p.second);
        }
        return !poziomy.empty();
    }
    // A level named twice is compared once, as the last write leaves it: a record that repeats what is stored
    // changes nothing on the way.
    bool zmiana = false;
    for (const auto& [magId, p] : poziomy)
        zmiana = P.UstawStanyMinMax(towId, magId, p.first, p.second) || zmiana;
    return zmiana;
}

void TImportTowarow::SprawdzAktywnosc()
{
    TDmQORTowar& t = *FTowar;
    if (t.PodajAktywny())
        return;
    const int id = t.PodajId();
    const bool przywroc = O.Opcja(u"ParPrzywrocUsuniety"_s, true);
    if (!FTowar2->PodajAktywny()) {
        if (przywroc) {
            // A refused restore leaves the goods item deleted: a save due for other fields must not revive
            // it.
            QString powod;
            if (!PrzywrocTowar(&P.Wykazy(), id, &powod)) {
                Notuj(powod);
                return;
            }
            t.UstawAktywny(true);
            FTowar2->UstawAktywny(true);
            PoliczPoprawiony();
        }
        return;
    }
    if (przywroc) {
        t.UstawAktywny(true);
        return;
    }
    switch (P.SprawdzCzyMoznaUsunacTowar(id)) {
    case 0:
        DezaktywujTowarBezStanow(&P.Wykazy(), id);
        FTowar2->UstawAktywny(false);
        PoliczPoprawiony();
        break;
    case 1:
        t.UstawAktywny(true);
        Notuj(u"Nie można usunąć towaru centralnego"_s);
        break;
    case 2:
        t.UstawAktywny(true);
        Notuj(u"Nie można usunąć towaru z niezerowym stanem lub blokadą"_s);
        break;
    default:
        t.UstawAktywny(true);
        break;
    }
}

bool TImportTowarow::ZapiszIstniejacy(TDalej& dalej)
{
    TDmQORTowar& t = *FTowar;
    if (FNaKasach) {
        // A till holds the code as it was sent: a wrong check digit cannot be mended here.
        QString kod = t.PodajKod();
        if (!S.ListaKodowWazonych->SprawdzSumeKontrolna(kod, TrybSprawdzenia)) {
            Odrzuc(u"Nie można poprawić sumy kontrolnej EAN towaru wysłanego na kasę"_s);
            return false;
        }
    }
    bool zapisany = false;
    try {
        zapisany = P.AktualizujTowar(t);
        if (zapisany && UstawKodZgrzewki())
            P.AktualizujTowar(t);
    } catch (...) {
        if (P.FPrzerwanePrzezOperatora)
            dalej = TDalej::KoniecPetli;
        return false;
    }
    // A save the update step refused was counted as skipped there.
    if (!zapisany)
        return false;
    PoliczPoprawiony();
    return true;
}

bool TImportTowarow::UstawKodZgrzewki()
{
    TDmQORTowar& t = *FTowar;
    for (const TKodDod& kod : FKodyDod)
        for (int i = 0; i < t.PodajLiczbeSubsys(); ++i)
            if (t.PodajKodSubsys(i) == kod.Subsys && t.PodajKodZgrzewkiSubsys(i).isEmpty()) {
                t.UstawKodZgrzewkiSubsys(i, kod.Kod);
                return true;
            }
    return false;
}

void TImportTowarow::PoliczPoprawiony()
{
    if (FPoliczony)
        return;
    FPoliczony = true;
    ++P.FLiczniki.PoprawioneTowary;
}

bool TImportTowarow::ZapiszDostawcow()
{
    TDmQORTowar& t = *FTowar;
    TDmQORListaKontrahentow& lista = *t.PodajListeDostawcow();
    TMacSetOfIntegers obecni;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        obecni.Add(lista.PodajId());
    }
    QVariantList nowi;
    for (const int id : FDostawcy)
        if (!obecni.Contains(id))
            nowi.append(qlonglong(id));
    if (nowi.isEmpty() && !FNowy)
        return false;
    // The save links the suppliers by their ids alone: a row with the id is all it needs, and a contractor's
    // whole load for each would be most of the record's work.
    SprawdzDostawcow(nowi);
    for (const QVariant& id : std::as_const(nowi)) {
        lista.Query->Append();
        lista.UstawId(id.toInt());
    }
    const TStempleKontrahentow::TWZasiegu stemple(FStempleDostawcow);
    // Since its save the record changed its supplier list alone.
    t.ZapiszPowiazaniaDostawcow();
    return true;
}
