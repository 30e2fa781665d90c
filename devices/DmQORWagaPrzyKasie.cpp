/*
 * Runs the checkout scale through whichever driver the installation's settings name, and decides
 * which goods may be weighed. Loading the settings finds the driver, lets it describe its
 * parameters in Config and then fills in the stored values; opening, weighing and closing pass
 * this object to the driver's functions as the session holder. Settings must therefore be loaded
 * before the scale is opened. Without a driver, starting or reading a weighing throws, while
 * ending and closing do nothing.
 */
#include "devices/DmQORWagaPrzyKasie.h"

#include "config/DmQORWDWykazy.h"
#include "config/ParametrySterownika.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "framework/QORPrzerwanie.h"
#include "framework/TekstyIdListy.h"
#include "goods/DmQORListaJednostek.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QSettings>
#include <QVariant>
#include <memory>

using namespace Qt::StringLiterals;

namespace DmQORWagaPrzyKasie_detail
{

// Only a text value counts; anything else stored under the name counts as missing.
bool CzytajTekst(QSettings& ustawienia, const QString& nazwa, QString& wartosc)
{
    if (!ustawienia.contains(nazwa))
        return false;
    const QVariant v = ustawienia.value(nazwa);
    if (v.typeId() != QMetaType::QString)
        return false;
    wartosc = v.toString().trimmed();
    return true;
}

// Whether the installation's settings hold the group; QSettings opens any group, so a missing key shows only
// as a group without values.
bool CzyJestGrupa(QSettings& ustawienia, const QString& grupa)
{
    ustawienia.beginGroup(grupa);
    const bool jest = !ustawienia.allKeys().isEmpty();
    ustawienia.endGroup();
    return jest;
}

} // namespace DmQORWagaPrzyKasie_detail

namespace wpk = DmQORWagaPrzyKasie_detail;

const QString TDmQORWagaPrzyKasie::Klucz = u"WagaPrzyKasie"_s;

TDmQORWagaPrzyKasie::TDmQORWagaPrzyKasie(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), WDWykazy(wykazy)
{
}

TDmQORWagaPrzyKasie::~TDmQORWagaPrzyKasie()
{
    // Done in the destructor's body, while the fields that the driver reaches through this object
    // still exist.
    Zamknij();
}

// When the group is missing, the driver and KodDomyslny stay as they were, just as with
// `tylkoParametry`. When it is present but names no type, or no list of drivers is at hand, the
// driver becomes null.
bool TDmQORWagaPrzyKasie::WczytajUstawienia(bool tylkoParametry)
{
    std::unique_ptr<QSettings> ustawienia = Ustawienia::Instalacji();
    if (wpk::CzyJestGrupa(*ustawienia, Klucz) && !tylkoParametry) {
        ustawienia->beginGroup(Klucz);
        QString typ;
        wpk::CzytajTekst(*ustawienia, u"TypUrzadzenia"_s, typ);
        const TQORListaSterownikow* lista = WDWykazy != nullptr ? WDWykazy->ListaSterownikow : nullptr;
        Sterownik = lista != nullptr && !typ.isEmpty() ? ZnajdzSterownik(lista, 7, typ) : nullptr;
        // Cleared first because a missing value would otherwise leave the code from an earlier
        // load.
        KodDomyslny.clear();
        wpk::CzytajTekst(*ustawienia, u"KodDomyslny"_s, KodDomyslny);
        ustawienia->endGroup();
    }
    // The parameters must be described before the stored values are read: the loop below asks for
    // the names found in Config, so other stored names are ignored and missing ones keep the
    // driver's initial value.
    PrzygotujParametry();
    if (Sterownik != nullptr) {
        const QString grupa = Klucz + u'/' + Sterownik->Nazwa.trimmed();
        if (wpk::CzyJestGrupa(*ustawienia, grupa)) {
            ustawienia->beginGroup(grupa);
            const TMCfgParams& parametry = Config.GetParams();
            for (int i = 0; i < parametry.GetCount(); ++i) {
                TMCfgParam* p = parametry.GetItem(i);
                QString wartosc;
                if (wpk::CzytajTekst(*ustawienia, p->GetName(), wartosc))
                    p->SetValue(wartosc);
            }
            ustawienia->endGroup();
        }
    }
    return Sterownik != nullptr;
}

void TDmQORWagaPrzyKasie::PrzygotujParametry()
{
    Config.GetParams().Clear();
    if (Sterownik != nullptr)
        DodajParametrySterownika(Sterownik, Config, 701);
}

bool TDmQORWagaPrzyKasie::Otworz()
{
    if (Sterownik == nullptr)
        return false;
    return OtworzSesjeWagi(Sterownik, this);
}

void TDmQORWagaPrzyKasie::RozpocznijWazenie()
{
    if (Sterownik == nullptr)
        throw EQORPrzerwanie();
    ZapytajWage(Sterownik, this);
}

bool TDmQORWagaPrzyKasie::OdczytajWage(bool& zKodem, double& waga, QString& kod)
{
    if (Sterownik == nullptr)
        throw EQORPrzerwanie();
    // The driver's function takes the code before the weight, the reverse of this method's order.
    return SprawdzOdpowiedzWagi(Sterownik, this, zKodem, kod, waga);
}

void TDmQORWagaPrzyKasie::ZakonczWazenie()
{
    if (Sterownik != nullptr)
        UstawTrybJalowyWagi(Sterownik, this);
}

// Also called from the destructor, so a missing driver must not throw here as it does when a
// weighing is started.
void TDmQORWagaPrzyKasie::Zamknij()
{
    if (Sterownik != nullptr)
        ZamknijSesjeWagi(Sterownik, this);
}

bool CzyTowarMoznaWazyc(TDmQORWDWykazy* wykazy, int towId)
{
    const QString jednostki = wykazy->PodajParametr(36)->GetAsString().trimmed();
    if (jednostki.isEmpty())
        return true;
    // The goods buffer keeps no unit, so the unit is read from the goods item's row.
    int jmId = -1;
    {
        TKMQuery q;
        wykazy->PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select JMId from Towar where TowId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(towId);
        q.Open();
        if (!q.IsEmpty() && !q.FieldByName(u"JMId"_s).GetIsNull())
            jmId = q.FieldByName(u"JMId"_s).GetAsInteger();
    }
    if (jmId < 0)
        return true;
    TMacSetOfIntegers idy;
    // A text that cannot be read as an id set restricts nothing, like an empty one.
    if (!TekstNaZbiorId(idy, jednostki))
        return true;
    return idy.Contains(jmId);
}

QString JednostkiWazoneJakoTekst(TDmQORListaJednostek& jednostki, const QString& idy)
{
    return ZbiorIdNaNazwy(idy, [&jednostki](int id) {
        // The name is asked for only after the list has found the id, since it belongs to the
        // element found.
        return jednostki.ZnajdzElement(id, -1) ? jednostki.PodajNazwe() : u"?"_s;
    });
}
