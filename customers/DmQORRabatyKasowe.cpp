/*
 * Recognises a discount card from a scanned code and loads the settings of the special card
 * scheme. SprawdzKarte clears the card state, tries the layouts switched on in the parameters and
 * hands the number it cut out to KoniecKarty, which looks up the contractor and judges blocking
 * and expiry; codes outside those layouts may be looked up whole. The outcome is a result code,
 * with the details left in the public card fields until the next check. SprawdzKarteZKomunikatem
 * turns that outcome into errors or offers to create a customer for an unknown code.
 */
#include "customers/DmQORRabatyKasowe.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/KartyLojKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/KodyKreskowe.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QDate>
#include <QSettings>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace DmQORRabatyKasowe_detail
{

// Settings of the fiscal-printing group that switch the card layouts and rules on.
enum : int {
    // Each layout name spells the thirteen characters of a code: the k places hold the card
    // number, y and mm the month the card runs to, r the level at place 12. The pp pair is
    // compared with the two SiecNaKarcie settings.
    Karty99kkkkkkymmrx = 344,
    Karty993kkkkkkkkrx = 345,
    Karty99ppkkkkkkkrx = 346,
    Karty99kkkkkkkkkrx = 347,
    Karty2011ymmkkkkrx = 348,
    SiecNaKarcie1 = 349,
    SiecNaKarcie2 = 350,
    SprawdzacSumeKarty = 351,
    DataWaznZKoduKarty = 352,
    PoziomRabZKoduKarty = 353,
    SkanKartyWszedzie = 354,
    KartyDowolne = 355,
};

// Either of these two rights is enough for SprawdzKarteZKomunikatem to offer a new customer.
constexpr int PrawoDodawaniaKontrahentow = 15;
constexpr int PrawoDodawaniaStalychKlientow = 84;

// Characters `od` to `do` (from 1) of the code.
QString Znaki(const QString& kod, int od, int doZnaku)
{
    // Places count from 1 and both ends are included, as in the layout names: 5 to 11 becomes
    // mid(4, 7).
    return kod.mid(od - 1, doZnaku - od + 1);
}

// The last day of month mm of the year that ends in digit y and lies from five years back to four ahead: a
// card read in January 2030 that ran to December 2029 has expired, it does not last until 2039.
TDateTime KoniecMiesiaca(const QString& y, const QString& mm)
{
    // The ten years tried end in ten different digits, so exactly one of them matches the card's
    // digit.
    const int rok = QDate::currentDate().year();
    const int cyfra = y.toInt();
    int rokKarty = rok;
    for (int r = rok - 5; r <= rok + 4; ++r)
        if (((r % 10) + 10) % 10 == cyfra)
            rokKarty = r;
    // A month outside 1 to 12 is pulled into range so that the date stays valid: 00 reads as
    // January, 13 as December. A month forward from the first and one day back then gives the last
    // day, leap years included.
    const int miesiac = std::clamp(mm.toInt(), 1, 12);
    return TDateTime::FromQDate(QDate(rokKarty, miesiac, 1).addMonths(1).addDays(-1));
}

// Kind 3 passes as a card too; SprawdzKarte refuses it for its check digit only when
// SprawdzacSumeKarty is on.
bool JestTrzynascieCyfr(int rodzaj)
{
    return rodzaj == 2 || rodzaj == 3;
}

} // namespace DmQORRabatyKasowe_detail

namespace kasowe = DmQORRabatyKasowe_detail;

TDmQORRabatyKasowe::TDmQORRabatyKasowe(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORWDBase(owner, wykazy)
{
    WyczyscKarte();
    WczytajUstawienia();
}

// A missing parameter, or no Wykazy at all, reads as 0, so a layout or rule that was never set is
// off.
int TDmQORRabatyKasowe::WartoscParametru(int numer)
{
    const TMCfgParam* p = Wykazy != nullptr ? Wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr ? p->GetAsInteger() : 0;
}

void TDmQORRabatyKasowe::WczytajUstawienia()
{
    BlokadySprzedazy.Clear();
    TMConfig konfiguracja;
    PodajBazeDanych()->WczytajKonfiguracje(konfiguracja, u"Tervalis"_s);
    const auto param = [&konfiguracja](const char* nazwa) {
        return konfiguracja.FindParam(QString::fromLatin1(nazwa));
    };
    const auto wlaczone = [&](const char* nazwa) {
        const TMCfgParam* p = param(nazwa);
        return p != nullptr && p->GetAsInteger() != 0;
    };
    ZasadySpecjalne = wlaczone("ZasadySpecjalne");
    // Without the scheme nothing more is read, which at construction leaves the defaults from the
    // header in place.
    if (!ZasadySpecjalne)
        return;
    SprawdzacLimit = wlaczone("SprawdzacLimit");
    WymuszacKarte = wlaczone("WymuszacKarte");
    PozCenBezKarty = PodajPoziomCen(konfiguracja, u"PozCenBezKarty"_s);
    PozCenPrac = PodajPoziomCen(konfiguracja, u"PozCenPrac"_s);
    PozCenCzas = PodajPoziomCen(konfiguracja, u"PozCenCzas"_s);
    PozCenKontr = PodajPoziomCen(konfiguracja, u"PozCenKontr"_s);
    PozCenWydz = PodajPoziomCen(konfiguracja, u"PozCenWydz"_s);
    const char* const sprzedaz[] = {"SprzedawacPrac", "SprzedawacCzas", "SprzedawacKontr", "SprzedawacWydz"};
    // Only a stored 0 blocks a card kind; a missing setting leaves its sale allowed.
    // SprzedawacKontr = 0, at index 2, adds kind 3.
    for (int i = 0; i < 4; ++i)
        if (const TMCfgParam* p = param(sprzedaz[i]); p != nullptr && p->GetAsInteger() == 0)
            BlokadySprzedazy.Add(i + 1);
    if (const TMCfgParam* p = param("WZKontrId"))
        WZKontrId = std::max(p->GetAsInteger(), -1);
    // Six dates bound five periods, each running from its own date up to, but not including, the
    // next one. With Okres1Od on 1 January and Okres2Od on 1 April, 31 March falls in period 1 and
    // takes Limit1P, Limit1K and Limit1W, while 1 April falls in period 2 if Okres3Od is later. A
    // missing date is 0: as a start it is already past, as an end it never lets the period match.
    if (SprawdzacLimit) {
        TDateTime poczatki[6];
        for (int n = 0; n < 6; ++n)
            poczatki[n] = PodajDate(konfiguracja, u"Okres%1Od"_s.arg(n + 1));
        const auto limit = [&](int n, QChar rodzaj) {
            return PodajLimit(konfiguracja, u"Limit%1%2"_s.arg(n).arg(rodzaj));
        };
        const TDateTime dzis = TDateTime::Today();
        for (int n = 1; n <= 5; ++n)
            if (!(poczatki[n - 1] > dzis) && dzis < poczatki[n]) {
                OkresOd = poczatki[n - 1];
                OkresDo = poczatki[n];
                LimitP = limit(n, u'P');
                LimitK = limit(n, u'K');
                LimitW = limit(n, u'W');
                break;
            }
    }
    auto ustawienia = Ustawienia::Instalacji();
    const QVariant port = ustawienia->value(u"Tervalis/PortCzytnika"_s);
    if (port.typeId() == QMetaType::QString)
        PortCzytnika = port.toString().trimmed();
}

int TDmQORRabatyKasowe::PodajPoziomCen(const TMConfig& konfiguracja, const QString& nazwa)
{
    const TMCfgParam* p = konfiguracja.FindParam(nazwa);
    const int v = p != nullptr ? p->GetAsInteger() : 0;
    return v >= 1 && v <= 3 ? v + 1 : 1;
}

TDateTime TDmQORRabatyKasowe::PodajDate(const TMConfig& konfiguracja, const QString& nazwa)
{
    const TMCfgParam* p = konfiguracja.FindParam(nazwa);
    return p != nullptr ? p->GetAsDateTime().Date() : TDateTime();
}

Currency TDmQORRabatyKasowe::PodajLimit(const TMConfig& konfiguracja, const QString& nazwa)
{
    const TMCfgParam* p = konfiguracja.FindParam(nazwa);
    // Rounding comes before the sign test: 12.346 gives 12.35, and 0.004 rounds to 0 and gives an
    // empty limit.
    const double v = p != nullptr ? std::round(p->GetAsExtended() * 100.0) / 100.0 : 0.0;
    return v > 0 ? Currency::FromDouble(v) : Currency();
}

bool TDmQORRabatyKasowe::CzySkanowacKarteWszedzie()
{
    return WartoscParametru(kasowe::SkanKartyWszedzie) != 0;
}

void TDmQORRabatyKasowe::WyczyscKarte()
{
    NumerKarty.clear();
    Poziom = 0;
    WaznaDo = TDateTime();
    KontrId = -1;
    KontoId = -1;
    NazwaKlienta.clear();
}

// Completes the check once SprawdzKarte has set NumerKarty and, with `dataZKodu`, WaznaDo. The
// level and date come from the code where the flags say so, otherwise from the card's record. A
// number that no contractor holds is not refused: KontrId stays -1 and the card counts as valid
// unless the date in its code has passed. The state is filled before blocking and expiry are
// judged, because the error messages use NazwaKlienta and WaznaDo.
int TDmQORRabatyKasowe::KoniecKarty(bool dataZKodu, bool poziomZKodu, const QString& kod,
                                    int polozeniePoziomu)
{
    if (poziomZKodu)
        Poziom = std::clamp(kod.mid(polozeniePoziomu - 1, 1).toInt(), 0, 9);
    TKartaLojKontrahenta karta;
    KontrId = ZnajdzKontrahentaPoKarcieLoj(Wykazy, NumerKarty, -1, -1, karta);
    NazwaKlienta = KontrId >= 0 ? karta.Nazwa : QString();
    KontoId = KontrId >= 0 ? karta.KontoId : -1;
    const bool znaleziona = KontrId >= 0;
    if (!dataZKodu)
        WaznaDo = znaleziona ? karta.WaznaDo : TDateTime();
    if (!poziomZKodu)
        Poziom = znaleziona ? karta.TypKarty : 0;
    if (znaleziona && !karta.Niezuniewazniona)
        return KartaZablokowana;
    // A value below 0.1 means no date is set, so the card does not expire. A card is still good on
    // its last day and fails from the day after; a blocked card is reported as blocked even when
    // it has expired too.
    if (WaznaDo.Value() >= 0.1 && TDateTime::Today() > WaznaDo)
        return KartaPrzeterminowana;
    return KartaWazna;
}

int TDmQORRabatyKasowe::SprawdzKarte(QString& kod, bool dowolnyFormat)
{
    kod = kod.trimmed();
    WyczyscKarte();
    const bool dataZKodu = WartoscParametru(kasowe::DataWaznZKoduKarty) != 0;
    const bool poziomZKodu = WartoscParametru(kasowe::PoziomRabZKoduKarty) != 0;
    const bool k2011 = WartoscParametru(kasowe::Karty2011ymmkkkkrx) != 0;
    const bool k344 = WartoscParametru(kasowe::Karty99kkkkkkymmrx) != 0;
    const bool k345 = WartoscParametru(kasowe::Karty993kkkkkkkkrx) != 0;
    const bool k346 = WartoscParametru(kasowe::Karty99ppkkkkkkkrx) != 0;
    const bool k347 = WartoscParametru(kasowe::Karty99kkkkkkkkkrx) != 0;
    const bool dowolne = dowolnyFormat && WartoscParametru(kasowe::KartyDowolne) != 0;
    const int rodzaj = SprawdzCyfreKontrolnaEAN(kod);
    // Under the special scheme no code is recognised here, though it has already been trimmed and
    // the previous card's state cleared.
    if (ZasadySpecjalne)
        return NieKarta;
    const bool trzynascie = kasowe::JestTrzynascieCyfr(rodzaj);
    const bool zlaSuma = rodzaj == 3 && WartoscParametru(kasowe::SprawdzacSumeKarty) != 0;
    if (k2011 && trzynascie && kod.startsWith(u"2011"_s)) {
        if (zlaSuma)
            return ZlaSumaKontrolna;
        // With date and level taken from the code, 2011703123458 splits into 2011, 7, 03, 1234, 5
        // and 8: card 1234, valid to the end of March of the year ending in 7, level 5.
        NumerKarty = TDmQORKontoLoj::NormalizujKodKarty(kasowe::Znaki(kod, 8, 11));
        if (dataZKodu)
            WaznaDo = kasowe::KoniecMiesiaca(kasowe::Znaki(kod, 5, 5), kasowe::Znaki(kod, 6, 7));
        return KoniecKarty(dataZKodu, poziomZKodu, kod, 12);
    }
    // The layouts starting with 99 overlap, so the order of the tests decides: first the 993
    // prefix, then the chain's prefix, then the layout with a date, and last the plain nine-digit
    // number, which is reached only when the dated layout is off. This branch always returns, so
    // such a code never gets to the free lookup below.
    if ((k344 || k345 || k346 || k347) && trzynascie && kod.startsWith(u"99"_s)) {
        if (zlaSuma)
            return ZlaSumaKontrolna;
        QString siec1, siec2;
        if (k346) {
            const auto siec = [this](int numer) {
                // Padding to two digits makes a chain number of 7 the prefix 9907.
                return u"99"_s +
                       QString::number(std::clamp(WartoscParametru(numer), 0, 99)).rightJustified(2, u'0');
            };
            siec1 = siec(kasowe::SiecNaKarcie1);
            siec2 = siec(kasowe::SiecNaKarcie2);
        }
        // Only the dated layout carries a month, so for the others KoniecKarty must take the date
        // from the record even when DataWaznZKoduKarty is on.
        bool dataKarty = false;
        if (k345 && kod.startsWith(u"993"_s)) {
            NumerKarty = kasowe::Znaki(kod, 4, 11);
        } else if (k346 && (kod.left(4) == siec1 || kod.left(4) == siec2)) {
            NumerKarty = kasowe::Znaki(kod, 5, 11);
        } else if (k344) {
            NumerKarty = kasowe::Znaki(kod, 3, 8);
            if (dataZKodu) {
                WaznaDo = kasowe::KoniecMiesiaca(kasowe::Znaki(kod, 9, 9), kasowe::Znaki(kod, 10, 11));
                dataKarty = true;
            }
        } else if (k347) {
            NumerKarty = kasowe::Znaki(kod, 3, 11);
        } else {
            return k346 ? ZlaSiec : NieKarta;
        }
        NumerKarty = TDmQORKontoLoj::NormalizujKodKarty(NumerKarty);
        return KoniecKarty(dataKarty, poziomZKodu, kod, 12);
    }
    if (dowolne) {
        // The whole code is looked up as it stands, and the record alone gives the level and the
        // date. Unlike in the fixed layouts, a code nobody holds is not accepted; this is the one
        // place that gives NieznanyKlient.
        TKartaLojKontrahenta karta;
        KontrId = ZnajdzKontrahentaPoKarcieLoj(Wykazy, kod, -1, -1, karta);
        if (KontrId < 0)
            return NieznanyKlient;
        NazwaKlienta = karta.Nazwa;
        KontoId = karta.KontoId;
        WaznaDo = karta.WaznaDo;
        Poziom = karta.TypKarty;
        if (!karta.Niezuniewazniona)
            return KartaZablokowana;
        if (WaznaDo.Value() >= 0.1 && TDateTime::Today() > WaznaDo)
            return KartaPrzeterminowana;
        return KartaWazna;
    }
    return NieKarta;
}

// The final results return or throw at once through `blad`, which throws with `zglaszac` and gives
// false without it. Only an unknown customer gets past the switch, and after a new record has been
// edited the loop checks the code again, so the card state comes from the database and not from
// the form.
bool TDmQORRabatyKasowe::SprawdzKarteZKomunikatem(QString& kod, bool dowolnyFormat, bool zglaszac,
                                                  bool nowyKlient)
{
    for (;;) {
        const int wynik = SprawdzKarte(kod, dowolnyFormat);
        const auto blad = [&](int numer, const QString& tekst) {
            if (zglaszac)
                throw EQORWDError(numer, nullptr, tekst);
            return false;
        };
        switch (wynik) {
        case KartaWazna:
            return true;
        case NieKarta:
            // Where only the fixed layouts are accepted, a code that is not a card gives false
            // quietly, even with `zglaszac`.
            return dowolnyFormat ? blad(2888, kod) : false;
        case ZlaSumaKontrolna:
            return blad(2889, kod);
        case ZlaSiec:
            return blad(2890, kod);
        case KartaZablokowana:
            return blad(2891, NazwaKlienta);
        case KartaPrzeterminowana:
            return blad(2892, TdtTools::ToString(WaznaDo, 1));
        default:
            break;
        }
        const TQORUprawnienia prawa = PodajBazeDanych()->GetUprawnienia();
        if (!dowolnyFormat || !nowyKlient ||
            !(prawa.Contains(kasowe::PrawoDodawaniaKontrahentow) ||
              prawa.Contains(kasowe::PrawoDodawaniaStalychKlientow)))
            return blad(2898, kod);
        // The error is shown here without being thrown, so that the question can follow it.
        // Declining gives false, while leaving the new record's form without accepting it raises
        // EQORPrzerwanie.
        EMException::ShowExceptionNow(EQORWDError(2898, nullptr, kod));
        if (TxTools::MsgBox(TMLgTools::GetString(u"QorWyDok_DQorRbDF"_s, u"ifTxToolsMsgBox"_s,
                                                 u"Czy założyć nową kartę stałego klienta?"_s),
                            TMLgTools::GetString(u"QorWyDok_DQorRbDF"_s, u"ifTxToolsMsgBox_00001"_s,
                                                 u"Nieznany numer karty"_s),
                            36) != TxTools::idYes)
            return false;
        {
            TModul<TDmQORKontrahent> kontrahent = Utworz<TDmQORKontrahent>(nullptr, Wykazy);
            PodajListeKontLoj(*kontrahent).ZnajdzLubZalozKonto(-1, 1, 0, NumerKarty, true);
            kontrahent->TrybStalegoKlienta = true;
            if (!kontrahent->Edytuj())
                throw EQORPrzerwanie();
            QString numer = NumerKarty;
            PodajListeKontLoj(*kontrahent).UstalKodKarty(numer);
        }
    }
}
