#include "printing/ui/RejestracjaEtykiet.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/QORPartiaDlaEtykiety.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "pricing/EtykietyHZC.h"
#include "printing/DmQORKodyKreskowe.h"
#include "printing/QOREtykiety.h"

#include <memory>
#include <vector>

namespace RejestracjaEtykiet_detail
{

// The holder of the configuration module; the tool never makes one itself, so it is only looked up.
TQOREtykiety* Etykiety(TDmQORWDWykazy* wykazy)
{
    return wykazy != nullptr ? static_cast<TQOREtykiety*>(wykazy->Pomocnik(pwEtykiety)) : nullptr;
}

int WalutaZTekstu(const QString& tekst)
{
    bool ok = false;
    const int id = tekst.toInt(&ok);
    return ok ? id : -1;
}

std::optional<Currency> Cena(bool jest, double cena)
{
    return jest ? std::optional<Currency>(Currency::FromDouble(cena)) : std::nullopt;
}

TDmQORListaTowarow::TDrukEtykiet ModulListyTowarow()
{
    TDmQORListaTowarow::TDrukEtykiet m;
    m.WybierzDrukarkeEtykietGrupowo = [](int& drukarka, int& kopie, QString& waluta) {
        TQOREtykiety* e = TQOREtykiety::Biezace();
        if (e == nullptr)
            return false;
        int walutaId = -1;
        const bool wynik = e->WybierzDrukarkeEtykietGrupowo(drukarka, kopie, walutaId);
        waluta = walutaId >= 0 ? QString::number(walutaId) : QString();
        return wynik;
    };
    m.DrukujEtykietyTowaruWGrupie = [](int drukarka, int kopie,
                                       const TDmQORListaTowarow::TEtykietaTowaru& etykieta) {
        TQOREtykiety* e = TQOREtykiety::Biezace();
        if (e == nullptr)
            return;
        TDaneEtykiety d;
        // The list's order: registered, retail, wholesale, night, additional.
        d.CenaEw = Cena(etykieta.JestCena[0], etykieta.Ceny[0]);
        d.CenaDet = Cena(etykieta.JestCena[1], etykieta.Ceny[1]);
        d.CenaHurt = Cena(etykieta.JestCena[2], etykieta.Ceny[2]);
        d.CenaNoc = Cena(etykieta.JestCena[3], etykieta.Ceny[3]);
        d.CenaDod = Cena(etykieta.JestCena[4], etykieta.Ceny[4]);
        d.WalutaId = WalutaZTekstu(etykieta.Waluta);
        e->DrukujEtykietyTowaruWGrupie(drukarka, kopie, etykieta.TowId, d);
    };
    m.ZakonczWydrukEtykietGrupowy = [](int drukarka) {
        if (TQOREtykiety* e = TQOREtykiety::Biezace())
            e->ZakonczWydrukEtykietGrupowy(drukarka, nullptr, QString());
    };
    m.DrukujEtykiete1WgId = [](int towId, bool kolejna) {
        if (TQOREtykiety* e = TQOREtykiety::Biezace()) {
            e->CzyKolejnaEtykieta = kolejna;
            e->DrukujEtykiete1Towaru(towId, 0, TDaneEtykiety());
        }
    };
    m.DrukujEtykiete2WgId = [](int towId, bool kolejna) {
        if (TQOREtykiety* e = TQOREtykiety::Biezace()) {
            e->CzyKolejnaEtykieta = kolejna;
            e->DrukujEtykiete2Towaru(towId, 0, TDaneEtykiety());
        }
    };
    return m;
}

void DrukujEtykieteKarty(int wzor, TDmQORTowar& towar, const TUslugiKartyTowaru::TEtykieta& dane)
{
    TQOREtykiety* e = Etykiety(towar.PodajWykazy());
    if (!TQOREtykiety::SprawdzDrukarkiNaZadanie(e))
        return;
    TEtykietaNaZadanie z;
    z.Kod = dane.Kod;
    z.IleWKodzie = Currency::FromDouble(dane.IleWKodzie);
    z.PoziomCen = dane.PoziomCen;
    z.JestCenySprzedazy = dane.CzyCenyPromocyjne;
    z.CenaDet = Currency::FromDouble(dane.CenaDet);
    z.CenaHurt = Currency::FromDouble(dane.CenaHurt);
    z.CenaDod = Currency::FromDouble(dane.CenaDod);
    z.CenaNoc = Currency::FromDouble(dane.CenaNoc);
    z.KodDodatkowyIdx = int(dane.Pozycja);
    if (wzor == 2)
        e->DrukujEtykiete2(towar, 0, z);
    else
        e->DrukujEtykiete1(towar, 0, z);
}

void DrukujEtykietePartii(TDmQORWDWykazy* wykazy, int towId, const TQORPartiaDlaEtykiety& partia)
{
    TQOREtykiety* e = Etykiety(wykazy);
    if (e == nullptr)
        return;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, wykazy);
    towar->Wczytaj(towId);
    TEtykietaNaZadanie z;
    z.IleWKodzie = Currency::FromInt(1);
    z.Partia = &partia;
    e->DrukujEtykiete1(*towar, 0, z);
}

THarmonogramEtykiety Harmonogram(const TDanePromocjiDlaEtykiet& p)
{
    THarmonogramEtykiety h;
    h.NazwaHZC = p.Nazwa;
    h.JestHZCSp = p.JestSprzedaz;
    h.WaznyOdHZCSp = p.OdSprzedazy;
    h.WaznyDoHZCSp = p.DoSprzedazy;
    h.JestHZCZak = p.JestZakup;
    h.WaznyOdHZCZak = p.OdZakupu;
    h.WaznyDoHZCZak = p.DoZakupu;
    return h;
}

// The schedule entry window's labels: a price the entry gives replaces the goods' own.
class TEtykietyWpisuHZC : public TEtykietyHZC
{
public:
    bool CzyJestObiektEtykiet(TDmQORWDWykazy* wykazy) override { return Etykiety(wykazy) != nullptr; }
    void DrukujEtykiete(int wzor, TDmQORTowar& towar, const TCenyEtykietyHZC& ceny,
                        const TDanePromocjiDlaEtykiet& promocja) override
    {
        TQOREtykiety* e = Etykiety(towar.PodajWykazy());
        if (e == nullptr)
            return;
        TEtykietaNaZadanie z;
        z.IleWKodzie = Currency::FromInt(1);
        if (ceny.CenaZakupuZWpisu)
            z.CenaEw = ceny.CenaZak;
        z.JestCenySprzedazy = ceny.CenySprzedazyZWpisu;
        z.CenaDet = ceny.CenaDet;
        z.CenaHurt = ceny.CenaHurt;
        z.CenaDod = ceny.CenaDod;
        z.CenaNoc = ceny.CenaNoc;
        z.Harmonogram = Harmonogram(promocja);
        if (wzor == 2)
            e->DrukujEtykiete2(towar, 0, z);
        else
            e->DrukujEtykiete1(towar, 0, z);
    }
    bool WybierzDrukarkeEtykietDlaGrupy(TDmQORWDWykazy* wykazy, int& drukarka, int& ile,
                                        int& walutaId) override
    {
        TQOREtykiety* e = Etykiety(wykazy);
        return e != nullptr && e->WybierzDrukarkeEtykietGrupowo(drukarka, ile, walutaId);
    }
    void DrukujEtykietyTowaruWGrupie(TDmQORWDWykazy* wykazy, int drukarka, int ile, int walutaId, int towId,
                                     const TCenyEtykietyHZC& ceny,
                                     const TDanePromocjiDlaEtykiet& promocja) override
    {
        TQOREtykiety* e = Etykiety(wykazy);
        if (e == nullptr)
            return;
        TDaneEtykiety d;
        if (ceny.CenaZakupuZWpisu)
            d.CenaEw = ceny.CenaZak;
        if (ceny.CenySprzedazyZWpisu) {
            d.CenaDet = ceny.CenaDet;
            d.CenaHurt = ceny.CenaHurt;
            d.CenaDod = ceny.CenaDod;
            d.CenaNoc = ceny.CenaNoc;
        }
        d.WalutaId = walutaId;
        d.Harmonogram = Harmonogram(promocja);
        e->DrukujEtykietyTowaruWGrupie(drukarka, ile, towId, d);
    }
    void ZakonczWydrukEtykietGrupowy(TDmQORWDWykazy* wykazy, int drukarka) override
    {
        if (TQOREtykiety* e = Etykiety(wykazy))
            e->ZakonczWydrukEtykietGrupowy(drukarka, nullptr, QString());
    }
};

} // namespace RejestracjaEtykiet_detail

namespace re = RejestracjaEtykiet_detail;

void ZarejestrujEtykiety()
{
    TDmQORWDWykazy::ZarejestrujPomocnika<TQOREtykiety>(
        pwEtykiety, [](TDmQORWDWykazy& w) { return TQOREtykiety::UtworzZUstawien(&w).release(); });
    TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORKodyKreskowe>(
        pwUstawieniaEtykiet,
        [](TDmQORWDWykazy& w) { return TDmQORWDBase::Utworz<TDmQORKodyKreskowe>(nullptr, &w).release(); },
        [](TDmQORKodyKreskowe& m, TDmQORWDWykazy&) { m.WczytajUstawienia(); },
        [](TDmQORKodyKreskowe& m, TDmQORWDWykazy&) { m.WczytajUstawienia(); });

    TDmQORListaTowarow::UstawModulEtykiet(re::ModulListyTowarow());
    TUslugiKartyTowaru::Biezace().DrukujEtykiete = &re::DrukujEtykieteKarty;
    TZapisKartyTowaru::UstawCzyDrukEtykiet([](TDmQORWDWykazy* w) { return re::Etykiety(w) != nullptr; });
    TZapisKartyTowaru::UstawDrukujEtykieteNowegoTowaru([](TDmQORWDWykazy* w, int towId) {
        if (TQOREtykiety* e = re::Etykiety(w))
            e->DrukujEtykieteNowegoTowaru(towId, false, 0, TDaneEtykiety());
    });
    TZapisKartyTowaru::UstawDrukujEtykietePoZmianieCeny(
        [](TDmQORWDWykazy* w, int towId, bool det, bool hurt, bool noc, bool dod) {
            if (TQOREtykiety* e = re::Etykiety(w))
                e->DrukujEtykieteZmianyCeny(towId, det, hurt, noc, dod, 0, TDaneEtykiety());
        });
    UstawDrukEtykietyPartii(&re::DrukujEtykietePartii);
    UstawEtykietyHZC(std::make_shared<re::TEtykietyWpisuHZC>());
    // The cards saved one after another from an EDI file print on the printer chosen for the first of them.
    TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru([](TDmQORWDWykazy* w, int towId) {
        if (TQOREtykiety* e = re::Etykiety(w))
            e->DrukujEtykieteNowegoTowaru(towId, true, 0, TDaneEtykiety());
    });
}
