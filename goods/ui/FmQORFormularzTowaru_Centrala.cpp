/*
 * Enables, fills and reads back the head-office price fields of the goods card.
 * ZarejestrujPokazyCentrali stores in FPokazy the functions that enable fields, TekstCenyCentrali
 * supplies the texts, and AkceptujCenyCentrali writes typed values into the goods. These paths
 * fetch a new TKontrolaCenCentrali from the goods at each call, so no copy of the margin band is
 * kept between calls. The text and acceptance functions answer whether a name belongs to them;
 * true does not mean that something was shown or stored. While promotional prices are on, the
 * goods' own price appears in the CenaPoProm pair and the CenaSp pair shows CenaDetPromocyjna.
 */
#include "goods/ui/FmQORFormularzTowaru.h"

#include "framework/Liczby.h"
#include "framework/QORMarza.h"
#include "framework/StawkaVat.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "goods/RegulyEdycjiTowaru.h"
#include "platform/korvel/DateTime.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

// The sale prices of goods that the outside head-office system manages (tab TsCenyMrv): head office may fix
// the margin or allow a band of margins, and it sets the purchase status of the goods.

using namespace Qt::StringLiterals;

TFmQORFormularzTowaru::TKontrolaCenCentrali TFmQORFormularzTowaru::PodajKontroleCenCentrali()
{
    TKontrolaCenCentrali k;
    // The goods report the second lock in the opposite sense, so it is read into a local and
    // negated. Starting from true means that a call which leaves the argument alone yields
    // Blokada2 == false.
    bool niezablokowana2 = true;
    k.Jest = PodajTowar().PodajKontroleCen(k.Stala, k.MarzaMin, k.MarzaMax, k.Blokada1, k.Marza, niezablokowana2);
    k.Blokada2 = !niezablokowana2;
    return k;
}

// Shared by the enabling functions and by acceptance, so a field that is disabled for one of these
// three reasons is also refused when the whole card is accepted.
bool TFmQORFormularzTowaru::CzyMoznaZmieniacCeneCentrali()
{
    TDmQORTowar& t = PodajTowar();
    return CzyCentralaZarzadzaTowarami && !t.CzyBlokadaCenSp() && Reguly().CzyMoznaZmieniacCeneDet();
}

// A new goods needs no permission for its margins; an existing one needs permission 13 of the
// current database user.
bool TFmQORFormularzTowaru::CzyPrawoMarzy()
{
    TDmQORTowar& t = PodajTowar();
    return t.CzyNowy() || t.PodajBazeDanych()->GetUprawnienia().Contains(13);
}

void TFmQORFormularzTowaru::ZarejestrujPokazyCentrali()
{
    // One function is stored under several object names, so it must tell the fields apart by the
    // widget it is given.
    auto pokaz = [this](std::initializer_list<const char*> nazwy, std::function<void(QWidget*)> f) {
        for (const char* n : nazwy)
            FPokazy.insert(QString::fromLatin1(n), f);
    };
    pokaz({"MEdMrvMarza"}, [this](QWidget* w) {
        const TKontrolaCenCentrali k = PodajKontroleCenCentrali();
        UstawEdytor(w, CzyMoznaZmieniacCeneCentrali() && CzyPrawoMarzy() && !k.CzyCenaStala() &&
                           !k.CzyCenaIMarzaStale());
    });
    pokaz({"MEdMrvCenaSpNetto", "MEdMrvCenaSpBrutto", "MEdMrvCenaPoPromNetto", "MEdMrvCenaPoPromBrutto"},
          [this](QWidget* w) {
              const QString n = w->objectName();
              const TKontrolaCenCentrali k = PodajKontroleCenCentrali();
              const bool poPromocji = n.contains(u"PoProm");
              // At most one of the four price fields is open: the pair must match the promotion
              // state and the ending must match the net or gross setting. With promotional prices
              // on and net prices in use, that is MEdMrvCenaPoPromNetto.
              UstawEdytor(w, CzyMoznaZmieniacCeneCentrali() && poPromocji == CzyCenyPromocyjne &&
                                 n.endsWith(u"Brutto") == CzyCenyBrutto && !k.CzyCenaStala() &&
                                 !k.CzyCenaIMarzaStale());
          });
    pokaz({"MEdMrvMarzaMin", "MEdMrvMarzaMax"}, [this](QWidget* w) {
        const TKontrolaCenCentrali k = PodajKontroleCenCentrali();
        UstawEdytor(w, CzyMoznaZmieniacCeneCentrali() && CzyPrawoMarzy() && !k.CzyCenaStala() &&
                           !k.CzyZakresMarzStaly());
    });
    pokaz({"CbMrvStatusZak"}, [this](QWidget* w) { PokazStatusZakupu(static_cast<QComboBox*>(w)); });
}

void TFmQORFormularzTowaru::PokazStatusZakupu(QComboBox* status)
{
    auto* opis = findChild<QLabel*>(u"LblMrvStatusTow"_s);
    if (!CzyCentralaZarzadzaTowarami) {
        status->setEnabled(false);
        status->setCurrentIndex(-1);
        if (opis != nullptr)
            opis->setText(QString());
        return;
    }
    int stan = 0;
    TDateTime data;
    bool zCentrali = false, zweryfikowany = false, kodZCentrali = false;
    PodajTowar().PodajZnacznikCentrali(stan, data, zCentrali, zweryfikowany, kodZCentrali);
    // Any negative state maps to item 0, zero to item 1 and any positive state to item 2.
    // AkceptujCenyCentrali goes back with index - 1, so the order of the list items must stay in
    // step with both places.
    status->setCurrentIndex(stan < 0 ? 0 : (stan == 0 ? 1 : 2));
    status->setEnabled(CzyMoznaZmieniacTowar() && !zCentrali);
    if (opis != nullptr)
        opis->setText(Tekst("str_00034", "Pochodzenie: ") +
                      (zCentrali ? Tekst("str_00035", "centralny") : Tekst("str_00036", "lokalny")) +
                      Tekst("str_00037", ", zweryfikowany: ") +
                      (zweryfikowany ? Tekst("str_00038", "tak") : Tekst("str_00039", "nie")) + u"."_s);
}

// tekst is written only when there is a value to show. A recognised field without one, such as a
// band limit when no band applies, returns true and leaves tekst as the caller passed it.
bool TFmQORFormularzTowaru::TekstCenyCentrali(const QString& nazwa, QString& tekst, bool doWyswietlenia)
{
    if (!nazwa.startsWith(u"MEdMrv"))
        return false;
    // Without head-office management the names are still claimed but get no text, except these
    // two, which are handed back to the caller as not handled here.
    if (!CzyCentralaZarzadzaTowarami)
        return nazwa != u"MEdMrvIloscOgolem" && nazwa != u"MEdMrvRabatKasowy";
    TDmQORTowar& t = PodajTowar();
    const TKontrolaCenCentrali k = PodajKontroleCenCentrali();
    TQORMarza m(t.PodajKonfiguracje().RachunekMarzy);
    auto procent = [&m, doWyswietlenia](Currency v) {
        m.UstawWartosc(v);
        return doWyswietlenia ? m.FormatujDwaMiejsca() : m.Formatuj();
    };
    // The prices come in net; the ending of the field name alone decides whether the gross form is
    // produced.
    auto cena = [&](Currency netto, const QString& n) {
        return n.endsWith(u"Brutto") ? FormatujCeneBrutto(t.PodajStawke(), doWyswietlenia, netto)
                                     : FormatujCene(doWyswietlenia, netto);
    };
    // A band exists when a control is present and the margin is not fixed. With a fixed margin the
    // limits are neither shown nor used for clamping.
    const bool zakres = k.Jest && !k.Stala;
    if (nazwa == u"MEdMrvMarzaMin" || nazwa == u"MEdMrvMarzaMax") {
        if (zakres)
            tekst = procent(nazwa == u"MEdMrvMarzaMin" ? k.MarzaMin : k.MarzaMax);
    } else if (nazwa == u"MEdMrvMarza") {
        if (!k.CzyCenaStala())
            tekst = procent(t.PodajMarze());
    } else if (nazwa == u"MEdMrvMarzaEfektywna") {
        const Currency det = CzyCenyPromocyjne ? CenaDetPromocyjna : t.PodajCeneDet();
        const Currency ew = CzyCenaZakPromocyjna ? CenaEwPromocyjna : t.PodajCeneEw();
        // The margin is worked out from the two prices in force, promotional ones included, and
        // not read from the goods. When WyliczZCen returns false, the text stays untouched.
        if (m.WyliczZCen(nullptr, ew, det))
            tekst = doWyswietlenia ? m.FormatujDwaMiejsca() : m.Formatuj();
    } else if (nazwa.startsWith(u"MEdMrvCenaSp")) {
        tekst = cena(CzyCenyPromocyjne ? CenaDetPromocyjna : t.PodajCeneDet(), nazwa);
    } else if (nazwa.startsWith(u"MEdMrvCenaPoProm")) {
        if (CzyCenyPromocyjne)
            tekst = cena(t.PodajCeneDet(), nazwa);
    } else if (nazwa.startsWith(u"MEdMrvCenaMin") || nazwa.startsWith(u"MEdMrvCenaMax")) {
        if (zakres) {
            m.UstawWartosc(nazwa.startsWith(u"MEdMrvCenaMin") ? k.MarzaMin : k.MarzaMax);
            // The band is stored as margins, so its price limits are derived here from PodajCeneEw
            // and follow that price whenever the field is shown again.
            tekst = cena(m.WyliczCeneSprzedazy(t.PodajCeneEw()), nazwa);
        }
    } else {
        return false;
    }
    return true;
}

bool TFmQORFormularzTowaru::AkceptujCenyCentrali(QWidget* kontrolka)
{
    const QString n = kontrolka->objectName();
    if (n != u"CbMrvStatusZak" && !n.startsWith(u"MEdMrvMarza") && !n.startsWith(u"MEdMrvCenaSp") &&
        !n.startsWith(u"MEdMrvCenaPoProm"))
        return false;
    // The effective margin is a calculated value, so it is claimed here to keep its text from
    // being parsed as a typed margin by the MEdMrvMarza prefix test below.
    if (!CzyCentralaZarzadzaTowarami || n == u"MEdMrvMarzaEfektywna")
        return true;
    TDmQORTowar& t = PodajTowar();
    if (n == u"CbMrvStatusZak") {
        if (!CzyMoznaZmieniacTowar())
            return true;
        int stan = 0;
        TDateTime data;
        bool zCentrali = false, zweryfikowany = false, kodZCentrali = false;
        t.PodajZnacznikCentrali(stan, data, zCentrali, zweryfikowany, kodZCentrali);
        // A status that head office set stays its own. The whole-card acceptance passes here on every save:
        // an unchanged status keeps its date.
        const int i = static_cast<QComboBox*>(kontrolka)->currentIndex();
        if (!zCentrali && i >= 0 && i <= 2 && i - 1 != stan)
            t.UstawStanZnacznikaCentrali(i - 1);
        return true;
    }
    if (!CzyMoznaZmieniacCeneCentrali())
        return true;
    const TKontrolaCenCentrali k = PodajKontroleCenCentrali();
    const bool zakres = k.Jest && !k.Stala;
    TQORMarza m(t.PodajKonfiguracje().RachunekMarzy);
    if (n.startsWith(u"MEdMrvMarza")) {
        const bool marza = n == u"MEdMrvMarza";
        // The margin itself stays open until both locks are set, while the ends of the band are
        // already closed by Blokada2 alone. A fixed margin closes all three fields, and without a
        // control all three are open.
        const bool mozna = marza ? !k.Jest || (!k.Stala && (!k.Blokada1 || !k.Blokada2))
                                 : !k.Jest || (!k.Stala && !k.Blokada2);
        if (!CzyPrawoMarzy() || !mozna || CzyBezZmian(kontrolka))
            return true;
        m.UstawZTekstu(TekstDoPrzyjecia(kontrolka));
        const Currency v = m.PodajWartosc();
        if (marza) {
            // std::clamp requires its lower limit not to exceed the upper one, hence the inner
            // max. In a band of 10 to 30 a typed 35 becomes 30; with stored limits 20 and 10 the
            // upper limit counts as 20.
            t.UstawMarze(zakres ? std::clamp(v, k.MarzaMin, std::max(k.MarzaMin, k.MarzaMax)) : v);
            return true;
        }
        Currency min = k.MarzaMin, max = k.MarzaMax;
        if (n == u"MEdMrvMarzaMin") {
            min = v;
            // A raised minimum pushes the maximum up with it: typing 25 into a band of 10 to 20
            // gives 25 to 25, and a margin of 15 is lifted to 25.
            max = std::max(max, min);
            if (zakres && t.PodajMarze() < min)
                t.UstawMarze(min);
        } else {
            // The maximum does not push the minimum down but stops at it: typing 5 with a minimum
            // of 10 stores 10.
            max = std::max(v, min);
            if (zakres && t.PodajMarze() > max)
                t.UstawMarze(max);
        }
        // PodajMarze is read after the adjustment above, so the margin saved with the limits
        // already lies inside the new band.
        t.UstawProcentyKontroliCen(min, max, t.PodajMarze());
        // The other end of the band and its prices may have moved with it.
        Odswiez({"MEdMrvMarza", "MEdMrvMarzaMin", "MEdMrvMarzaMax", "MEdMrvCenaMinNetto", "MEdMrvCenaMinBrutto",
                 "MEdMrvCenaMaxNetto", "MEdMrvCenaMaxBrutto"});
        return true;
    }
    // The price pairs: only the editor of the form prices are typed in takes, the other shows it.
    const bool poPromocji = n.startsWith(u"MEdMrvCenaPoProm");
    if (k.CzyCenaStala() || poPromocji != CzyCenyPromocyjne || n.endsWith(u"Brutto") != CzyCenyBrutto ||
        CzyBezZmian(kontrolka))
        return true;
    const int stawka = t.PodajStawke();
    Currency cena = ZamienTekstNaCene(TekstDoPrzyjecia(kontrolka));
    if (zakres) {
        auto granica = [&](Currency marza) {
            m.UstawWartosc(marza);
            const Currency netto = m.WyliczCeneSprzedazy(t.PodajCeneEw());
            // The limits are brought to the form the user types, net or gross, and to two places,
            // so that they compare directly with the typed price. With limits of 110.00 and
            // 130.00, a typed 150.00 becomes 130.00.
            return CzyCenyBrutto ? ObliczBrutto(stawka, netto, 2) : netto.Round(2);
        };
        const Currency dolna = granica(k.MarzaMin), gorna = granica(k.MarzaMax);
        if (cena < dolna)
            cena = dolna;
        else if (cena > gorna)
            cena = gorna;
    }
    // The goods keep the net price, so a gross entry is converted with the goods' rate after
    // clamping.
    t.UstawCeneDet(CzyCenyBrutto ? ObliczNetto(stawka, cena) : cena);
    if (poPromocji)
        Odswiez({"MEdMrvMarzaEfektywna", "MEdMrvCenaPoPromNetto", "MEdMrvCenaPoPromBrutto"});
    else
        Odswiez({"MEdMrvMarzaEfektywna", "MEdMrvCenaSpNetto", "MEdMrvCenaSpBrutto"});
    return true;
}
