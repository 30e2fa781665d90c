#include "goods/ui/UslugiKartyTowaru.h"

#include "documents/ZamrozonaPrzecena.h"
#include "goods/DmQORTowar.h"
#include "goods/GrupyGTU.h"
#include "platform/korvel/PunktyRejestracji.h"

#include <QString>
#include <utility>

bool TZapisKartyTowaru::CzyIstniejeKomplet(TDmQORWDWykazy*, const QString&)
{
    return true;
}

bool TZapisKartyTowaru::CzySkladnikiZestawuBezCKU(TDmQORTowar&)
{
    return false;
}

TZapisKartyTowaru::TWzorzec TZapisKartyTowaru::ZnajdzWzorzecAutomatyczny(TDmQORWDWykazy*, int)
{
    return {};
}

void TZapisKartyTowaru::ZmienNazweWzorca(TDmQORWDWykazy*, int, const QString&) {}

void TZapisKartyTowaru::ZapiszPrzeceneZKarty(TDmQORWDWykazy* wykazy, TDmQORTowar& towar,
                                             Currency staraCenaDet)
{
    ZapiszZamrozonaPrzecene(wykazy, towar, staraCenaDet);
}

bool TZapisKartyTowaru::CzyDrukEtykiet(TDmQORWDWykazy*)
{
    return false;
}

void TZapisKartyTowaru::DrukujEtykieteNowegoTowaru(TDmQORWDWykazy*, int) {}

void TZapisKartyTowaru::DrukujEtykietePoZmianieCeny(TDmQORWDWykazy*, int, bool, bool, bool, bool) {}

void TDialogiTowarow::PokazOpisGrupGTU()
{
    ::PokazOpisGrupGTU();
}

namespace
{

class TDialogiTowarowBrak : public TDialogiTowarow
{
public:
    bool WybierzKomplet(TDmQORWDWykazy*, const QString&, QString&) override { return false; }
    void EdytujKodySubsysTowaru(TDmQORTowar&) override {}
    bool EdytujStratyTowaru(TDmQORTowar&, bool) override { return false; }
    bool EdytujZestawGastro(TDmQORTowar&, bool) override { return false; }
    int PobierzWzorceTowaru(TDmQORWDWykazy*, int, int& wzorzecId) override
    {
        wzorzecId = -1;
        return 0;
    }
    void EdytujWzorzecReceptury(TDmQORWDWykazy*, int, int) override {}
};

class TOknaPomocniczeTowaruBrak : public TOknaPomocniczeTowaru
{
public:
    void PokazHistorieDostaw(TDmQORTowar&, bool) override {}
    bool PokazZdjecie(TDmQORWDWykazy*, int, QString&, bool) override { return false; }
    bool WprowadzKodTowaru(QString&) override { return false; }
    void PokazHarmonogramZmianCen(TDmQORWDWykazy*, int) override {}
};

class TRegulyLojalnoscioweBrak : public TRegulyLojalnosciowe
{
public:
    bool CzyRegulyDlaAsortymentow(TDmQORWDWykazy*, const TMacSetOfIntegers&, bool) override { return false; }
    bool CzyPunktyOnline(TDmQORWDWykazy*) override { return false; }
    QStringList PodajRegulyZTowarem(TDmQORWDWykazy*, int, bool) override { return {}; }
};

TUslugiKartyTowaru Domyslne()
{
    TUslugiKartyTowaru u;
    u.Zapis = std::make_shared<TZapisKartyTowaru>();
    u.Dialogi = std::make_shared<TDialogiTowarowBrak>();
    u.OknaPomocnicze = std::make_shared<TOknaPomocniczeTowaruBrak>();
    u.Reguly = std::make_shared<TRegulyLojalnoscioweBrak>();
    return u;
}

// The hooks other folders fill. Not named: the reports and the outside goods reading, a host program's hooks
// that nothing in this program sets.
[[maybe_unused]] const bool ZgloszoneUslugiKartyTowaru = PunktyRejestracji::ZglosPola(
    QStringLiteral("TUslugiKartyTowaru"), &TUslugiKartyTowaru::Biezace, &Domyslne,
    std::pair{"Zapis", &TUslugiKartyTowaru::Zapis}, std::pair{"Dialogi", &TUslugiKartyTowaru::Dialogi},
    std::pair{"OknaPomocnicze", &TUslugiKartyTowaru::OknaPomocnicze},
    std::pair{"Reguly", &TUslugiKartyTowaru::Reguly},
    std::pair{"DrukujEtykiete", &TUslugiKartyTowaru::DrukujEtykiete},
    std::pair{"PokazPartie", &TUslugiKartyTowaru::PokazPartie},
    std::pair{"EdytujNotatki", &TUslugiKartyTowaru::EdytujNotatki},
    std::pair{"PobierzWzorceTowaru", &TUslugiKartyTowaru::PobierzWzorceTowaru},
    std::pair{"EdytujWzorzec", &TUslugiKartyTowaru::EdytujWzorzec},
    std::pair{"DodajTowarDoWzorcaDokumentu", &TUslugiKartyTowaru::DodajTowarDoWzorcaDokumentu},
    std::pair{"PodajKodDlaOknaWTimerze", &TUslugiKartyTowaru::PodajKodDlaOknaWTimerze});

} // namespace

TUslugiKartyTowaru& TUslugiKartyTowaru::Biezace()
{
    static TUslugiKartyTowaru uslugi = Domyslne();
    return uslugi;
}

void TUslugiKartyTowaru::Przywroc()
{
    Biezace() = Domyslne();
}
