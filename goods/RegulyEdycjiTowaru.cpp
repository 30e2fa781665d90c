/*
 * Decides which parts of a goods record the user may change. The rules combine numbered rights,
 * whether the record is new, marks and blocks set by the head office, and settings read once into
 * TUstawieniaEdycjiTowaru. TFaktyTowaru answers the questions about one record from its
 * TDmQORTowar. For a field group, CzyMoznaZmieniacPole asks first whether anything may be saved,
 * then whether the head office blocks the group, and last applies the limits of a shop database.
 * The two facts that catch a failed read answer with the stricter result.
 */
#include "goods/RegulyEdycjiTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "contractors/DmQORKontrahent.h"
#include "goods/DmQORTowar.h"
#include "goods/PolaReplikowane.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <exception>

using namespace Qt::StringLiterals;

namespace
{

struct TZnacznikStatusu {
    bool Zweryfikowany = false;
    bool KodZCentrali = false;
};

TZnacznikStatusu RozlozZnacznik(const QString& tekst)
{
    int status = 0;
    TDateTime data;
    bool zCentrali = false;
    TZnacznikStatusu z;
    // The call fills five outputs, of which the rules need the last two; the rest are dropped
    // here.
    RozlozKCStatus(tekst, status, data, zCentrali, z.Zweryfikowany, z.KodZCentrali);
    return z;
}

int TrybCenSp(const QString& tekst)
{
    const int tryb = tekst.section(u';', 0, 0).trimmed().toInt();
    // Takes the number before the first semicolon and accepts just 2 and 3. Empty text, "abc" and
    // "5" all give 0, which blocks nothing in CzyBlokadaCentrali.
    return tryb == 2 || tryb == 3 ? tryb : 0;
}

} // namespace

bool TRegulyEdycjiTowaru::CzyWolnoDodacNowy() const
{
    // No value means the blocks could not be read, and adding is then refused.
    const std::optional<QString> blokady = Fakty.SpecjalneBlokady();
    if (!blokady)
        return false;
    bool towary = false, prasa = false;
    OdczytajBlokadyNowychTowarowIPrasy(*blokady, towary, prasa);
    // Each right is paired with its own block and one open pair is enough. A user with right 12
    // alone is refused when `towary` is set, even if `prasa` is not.
    return (Fakty.Prawo(12) && !towary) || (Fakty.Prawo(78) && !prasa);
}

bool TRegulyEdycjiTowaru::NowyLubPrawo(int prawo) const
{
    // For a new record `prawo` plays no part; the right to add goods decides.
    return Fakty.CzyNowy() ? CzyWolnoDodacNowy() : Fakty.Prawo(prawo);
}

bool TRegulyEdycjiTowaru::NowyLubCena(int prawo) const
{
    // The conditional binds weaker than `||`, so right 68 replaces the given right for existing
    // goods but does not help with a new one.
    return Fakty.CzyNowy() ? CzyWolnoDodacNowy() : Fakty.Prawo(prawo) || Fakty.Prawo(68);
}

bool TRegulyEdycjiTowaru::CzyMoznaZmieniacWszystkieCeny() const
{
    if (Fakty.CzyNowy())
        return CzyWolnoDodacNowy();
    // Existing goods need rights 90 to 93 together, or right 68 alone.
    return (Fakty.Prawo(90) && Fakty.Prawo(91) && Fakty.Prawo(92) && Fakty.Prawo(93)) || Fakty.Prawo(68);
}

bool TRegulyEdycjiTowaru::CzyMoznaZmieniacTowar() const
{
    // Right 296 is enough for new goods as well, without asking CzyWolnoDodacNowy.
    if (Fakty.Prawo(296))
        return true;
    return Fakty.CzyNowy() && CzyWolnoDodacNowy();
}

bool TRegulyEdycjiTowaru::CzyMoznaZmieniacSubsysKoduGlownego() const
{
    // A shop database refuses this even for new goods and whatever the rights.
    if (Ustawienia.CzyBazaSklepu)
        return false;
    return Fakty.CzyNowy() || Fakty.Prawo(296);
}

bool TRegulyEdycjiTowaru::CzyMoznaZmieniacWysylanieNaKasy() const
{
    if (Fakty.Prawo(296))
        return true;
    return Fakty.CzyNowy() ? CzyWolnoDodacNowy() : Fakty.Prawo(55);
}

bool TRegulyEdycjiTowaru::CzyObslugiwacStraty() const
{
    return Fakty.TypTowaru() == 0 && Fakty.RodzajTowaru() == 0 && Ustawienia.StratyMiesaWgSprzedazy;
}

bool TRegulyEdycjiTowaru::CzyMoznaZmieniacStraty() const
{
    if (!CzyObslugiwacStraty())
        return false;
    // New goods need no right here, but the support check above has already been passed.
    if (Fakty.CzyNowy())
        return true;
    return !Fakty.CzyStratyNarzucone() && Fakty.Prawo(296);
}

bool TRegulyEdycjiTowaru::CzyBlokadaCentrali(int rodzaj) const
{
    const bool nowy = Fakty.CzyNowy();
    // Comes before the test of the head-office setting, so the main code of existing goods with a
    // CKU needs right 136 even where the head office does not manage goods.
    if (!nowy && rodzaj == bKodGlowny && Fakty.MaCKU() && !Fakty.Prawo(136))
        return true;
    if (!Ustawienia.CzyCentralaZarzadzaTowarami)
        return false;
    // Must precede the exemption of new goods below, since the central index is blocked for them
    // too.
    if (rodzaj == bIndeksCentralny)
        return true;
    if (nowy || rodzaj == bCenaEwStawka || rodzaj == bSiatki)
        return false;
    if (rodzaj == bKodGlowny)
        return RozlozZnacznik(Fakty.ZnacznikStatusu()).KodZCentrali;
    // Mode 2 alone blocks this price; modes 3 and 0 leave it open.
    if (rodzaj == bCenaEwEnter)
        return TrybCenSp(Fakty.ZnacznikCenSp()) == 2;
    // Reached by the remaining kinds, among them bStawka and bOgolna.
    return RozlozZnacznik(Fakty.ZnacznikStatusu()).Zweryfikowany;
}

int TRegulyEdycjiTowaru::BlokadaGrupy(int grupa)
{
    switch (grupa) {
    case 0: return bStawka;
    case 2: return bIndeksCentralny;
    // A negative value means no block kind applies, so CzyMoznaZmieniacPole skips the head-office
    // test for this group.
    case 19: return -1;
    default: return bOgolna;
    }
}

bool TRegulyEdycjiTowaru::CzyMoznaZmieniacPole(int grupa) const
{
    if (!CzyMoznaZapisac())
        return false;
    const int blokada = BlokadaGrupy(grupa);
    if (blokada >= 0 && CzyBlokadaCentrali(blokada))
        return false;
    // Everything below concerns existing goods in a shop database.
    if (Fakty.CzyNowy() || !Ustawienia.CzyBazaSklepu)
        return true;
    if (grupa == 0 && (Fakty.BlokadaCenyZak() || Fakty.BlokadaCenSp() || Fakty.CzySerwisCennikow()))
        return false;
    if (grupa == 1 && (Fakty.BlokadaCenSp() || !CzyMoznaZmieniacWszystkieCeny()))
        return false;
    // Guards both lookups by group number. A group outside the range is in neither set, so it
    // stays editable even under BlokadaZmian.
    const bool znana = grupa >= 0 && grupa < TUstawieniaEdycjiTowaru::LiczbaGrupPol;
    if (znana && Ustawienia.PolaZCentraliZCKU.test(grupa) && Fakty.MaCKU())
        return false;
    if (!Fakty.BlokadaZmian())
        return true;
    return !(znana && Ustawienia.PolaZCentraliPrzyBlokadzie.test(grupa));
}

bool TRegulyEdycjiTowaru::CzyMoznaZapisac() const
{
    // One permission is enough. CzyMoznaZmieniacPole calls this first, so a new permission has to
    // be added here, or a user who holds just that one is refused every field. None of these
    // checks may call CzyMoznaZmieniacPole, as that would recurse.
    return CzyMoznaDodawacKodyDodatkowe() || CzyMoznaZmieniacCeneEw() || CzyMoznaZmieniacStawke()
        || CzyMoznaZmieniacCeneDet() || CzyMoznaZmieniacCeneHurt() || CzyMoznaZmieniacCeneNoc()
        || CzyMoznaZmieniacCeneDod() || CzyMoznaZmieniacWszystkieCeny() || CzyMoznaZmieniacTowar()
        || CzyMoznaZmieniacWysylanieNaKasy() || CzyMoznaZmieniacStraty() || CzyMoznaZmieniacAsortyment()
        || CzyMoznaZmieniacSklepInternetowy() || CzyMoznaZmieniacWysylacNaSklepInternetowy()
        || CzyMoznaZmieniacNazwaSklepInternetowy() || CzyMoznaZmieniacAktywnySklepInternetowy()
        || CzyMoznaZmieniacKod2EANSklepInternetowy() || CzyMoznaZmieniacStatusDoZam();
}

// --- facts of a goods record ---

bool TFaktyTowaru::Prawo(int numer) const
{
    return Towar.PodajBazeDanych()->GetUprawnienia().Contains(numer);
}

bool TFaktyTowaru::CzyNowy() const
{
    return Towar.CzyNowy();
}

bool TFaktyTowaru::MaCKU() const
{
    return !Towar.PodajCKU().isEmpty();
}

int TFaktyTowaru::TypTowaru() const
{
    return Towar.PodajTypTowaru();
}

int TFaktyTowaru::RodzajTowaru() const
{
    // The value comes from PodajSledzPartii, and CzyObslugiwacStraty requires it to be 0.
    return Towar.PodajSledzPartii();
}

std::optional<QString> TFaktyTowaru::SpecjalneBlokady() const
{
    // The shop's commands are read once per record; a read that failed must refuse, not permit.
    try {
        return Towar.PodajSpecjalneBlokadyWSklepie();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool TFaktyTowaru::BlokadaCenyZak() const
{
    return Towar.CzyBlokadaCenyZak();
}

bool TFaktyTowaru::BlokadaCenSp() const
{
    return Towar.CzyBlokadaCenSp();
}

bool TFaktyTowaru::BlokadaZmian() const
{
    return Towar.CzyBlokadaZmian();
}

QString TFaktyTowaru::ZnacznikStatusu() const
{
    TDmQORWDWykazy* wykazy = Towar.PodajWykazy();
    if (wykazy == nullptr || !wykazy->WymianaZCentrala)
        return {};
    return Towar.Pole(TDmQORTowar::kKCStatus).GetAsString();
}

QString TFaktyTowaru::ZnacznikCenSp() const
{
    TDmQORWDWykazy* wykazy = Towar.PodajWykazy();
    // Without exchange with the head office the text is empty, which TrybCenSp reads as mode 0, so
    // a leftover mark in the record does not block the price.
    if (wykazy == nullptr || !wykazy->WymianaZCentrala)
        return {};
    return Towar.Pole(TDmQORTowar::kKCCenySp).GetAsString();
}

bool TFaktyTowaru::CzyStratyNarzucone() const
{
    // Unknown head-office commands count as imposed losses, so the shop does not override them.
    try {
        return Towar.CzyStratyNarzuconePrzezCentrale();
    } catch (const std::exception&) {
        return true;
    }
}

bool TFaktyTowaru::CzySerwisCennikow() const
{
    TDmQORWDWykazy* wykazy = Towar.PodajWykazy();
    return wykazy != nullptr && wykazy->CzySerwisCennikow();
}

TUstawieniaEdycjiTowaru WczytajUstawieniaEdycjiTowaru(TDmQORTowar& towar)
{
    TUstawieniaEdycjiTowaru u;
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    // Without the lists object the defaults of the structure are returned unchanged.
    if (wykazy == nullptr)
        return u;
    int numer = 0;
    // Both parts are needed: a number that was found but is 0 does not make this a shop database.
    u.CzyBazaSklepu = wykazy->PodajNumerSklepu(numer, false) && numer > 0;
    if (wykazy->WymianaZCentrala)
        if (TQORKontrolaCentralna* kontrola = wykazy->PodajKontroleCentralna())
            u.CzyCentralaZarzadzaTowarami = kontrola->ZarzTowK();
    // When the parameter is absent the default stays; any value other than 0 turns the setting on.
    if (TMCfgParam* p = wykazy->PodajParametr(79, false))
        u.StratyMiesaWgSprzedazy = p->GetAsInteger() != 0;
    for (int grupa = 0; grupa < TUstawieniaEdycjiTowaru::LiczbaGrupPol; ++grupa) {
        const int tryb = TrybPolaReplikowanego(*wykazy, grupa);
        // Mode 1 blocks the group while BlokadaZmian holds, mode 2 when the goods have a CKU. A
        // group has one mode, so it lands in at most one of the two sets.
        u.PolaZCentraliPrzyBlokadzie.set(grupa, tryb == 1);
        u.PolaZCentraliZCKU.set(grupa, tryb == 2);
    }
    return u;
}
