#include "app/engine/QorAktual.h"

#include "goods/DmQORTowar.h"
#include "goods/QORTowAkcyza.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"

namespace QorAktual_RoznicaTowaru_detail
{

bool RozneTeksty(const QString& a, const QString& b)
{
    // Mostly the very same text: folding both would copy them for nothing.
    return a != b && a.toCaseFolded() != b.toCaseFolded();
}

} // namespace QorAktual_RoznicaTowaru_detail

using namespace QorAktual_RoznicaTowaru_detail;

bool TQorAktual::CzyTowarSieRozni(TDmQORTowar& nowy, TDmQORTowar& stary)
{
    TDmQORTowar& t = nowy;
    TDmQORTowar& s = stary;
    const auto tekst = [&](QString (TDmQORTowar::*p)() const) { return RozneTeksty((t.*p)(), (s.*p)()); };
    const auto dokladnie = [&](auto p) { return (t.*p)() != (s.*p)(); };
    // The first difference ends the check. The prices go first, where a price update differs: every field
    // before the picture's is the goods row's own, read from no other table, so their order decides nothing
    // that is loaded.
    for (Currency (TDmQORTowar::*cena)() const :
         {&TDmQORTowar::PodajCeneEw, &TDmQORTowar::PodajCeneDet, &TDmQORTowar::PodajCeneHurt,
          &TDmQORTowar::PodajCeneNoc, &TDmQORTowar::PodajCeneDod})
        if (dokladnie(cena))
            return true;
    if (tekst(&TDmQORTowar::PodajNazwe) || tekst(&TDmQORTowar::PodajSkrot) ||
        dokladnie(&TDmQORTowar::PodajTypTowaru) || tekst(&TDmQORTowar::PodajIndeks1) ||
        tekst(&TDmQORTowar::PodajIndeks2))
        return true;
    for (int nr = 1; nr <= 4; ++nr)
        if (RozneTeksty(t.PodajOpis(nr), s.PodajOpis(nr)))
            return true;
    if (dokladnie(&TDmQORTowar::PodajIleWZgrzewce) || dokladnie(&TDmQORTowar::PodajIleWCalosci) ||
        dokladnie(&TDmQORTowar::PodajTermWazn) || dokladnie(&TDmQORTowar::PodajPrefPLU) ||
        dokladnie(&TDmQORTowar::PodajMarze) || dokladnie(&TDmQORTowar::PodajHurtRabat) ||
        dokladnie(&TDmQORTowar::PodajNocNarzut) || dokladnie(&TDmQORTowar::PodajJakieZmianyCen) ||
        qint16(t.PodajStawke()) != qint16(s.PodajStawke()) || dokladnie(&TDmQORTowar::PodajAsId) ||
        dokladnie(&TDmQORTowar::PodajArtId) || dokladnie(&TDmQORTowar::PodajJMId) ||
        dokladnie(&TDmQORTowar::PodajKatId) ||
        quint8(t.Pole(TDmQORTowar::kAktywny).GetAsInteger()) !=
            quint8(s.Pole(TDmQORTowar::kAktywny).GetAsInteger()) ||
        dokladnie(&TDmQORTowar::PodajZdjecie) || dokladnie(&TDmQORTowar::PodajKodNaZamowieniach) ||
        dokladnie(&TDmQORTowar::PodajRabatNaKasach))
        return true;
    // The printers' numbers are read off their list and the first printer: the same two give the same ones.
    if (t.Pole(TDmQORTowar::kNrDrukarek).GetAsString() != s.Pole(TDmQORTowar::kNrDrukarek).GetAsString() ||
        t.PodajNrDrukarki() != s.PodajNrDrukarki()) {
        TMacSetOfIntegers a(100);
        TMacSetOfIntegers b(100);
        t.PodajNumeryDrukarek(a);
        s.PodajNumeryDrukarek(b);
        if (a.Values() != b.Values())
            return true;
    }
    if (dokladnie(&TDmQORTowar::PodajUwagiDoDostaw) || dokladnie(&TDmQORTowar::PodajWage) ||
        dokladnie(&TDmQORTowar::PodajSzerokosc) || dokladnie(&TDmQORTowar::PodajWysokosc) ||
        dokladnie(&TDmQORTowar::PodajGlebokosc) || dokladnie(&TDmQORTowar::PodajSkladowanie) ||
        dokladnie(&TDmQORTowar::PodajIleNaPalecie) || dokladnie(&TDmQORTowar::PodajMinRabatZReki) ||
        dokladnie(&TDmQORTowar::PodajMaxRabatZReki) || dokladnie(&TDmQORTowar::CzyWysylacNaUrzadzenia) ||
        dokladnie(&TDmQORTowar::PodajUkrycNaKasie) || dokladnie(&TDmQORTowar::PodajStatusZam) ||
        dokladnie(&TDmQORTowar::PodajSubsysKoduGlownego) || dokladnie(&TDmQORTowar::CzyPrzeznaczenieUE) ||
        dokladnie(&TDmQORTowar::CzyPrzeznaczeniePozaUE) || dokladnie(&TDmQORTowar::PodajKodCN) ||
        dokladnie(&TDmQORTowar::PodajAkcyzowy))
        return true;
    // The excise items by CN code and numbers; a changed group alone is none. The stored copy comes from the
    // same read: where the record holds the rows that read found, neither is loaded for the comparison.
    if (!t.AkcyzyJakWczytane()) {
        const int akcyzy = t.PodajLiczbeAkcyz();
        if (akcyzy != s.PodajLiczbeAkcyz())
            return true;
        for (int i = 0; i < akcyzy; ++i) {
            const TQORTowAkcyza& a = *t.PodajAkcyze(i);
            const TQORTowAkcyza& b = *s.PodajAkcyze(i);
            if (a.PodajKodCN() != b.PodajKodCN() || a.IleAkcJM() != b.IleAkcJM() || a.Sklad() != b.Sklad() ||
                a.CenaMax() != b.CenaMax())
                return true;
        }
    }
    if (dokladnie(&TDmQORTowar::PodajAtrybutyGastro) || dokladnie(&TDmQORTowar::PodajKosztTransportu) ||
        dokladnie(&TDmQORTowar::PodajKosztPrzechowywania) || dokladnie(&TDmQORTowar::PodajKosztyInne))
        return true;
    if (!t.KodyDodJakWczytane()) {
        const int kody = t.PodajLiczbeKodowDod();
        if (kody != s.PodajLiczbeKodowDod())
            return true;
        for (int i = 0; i < kody; ++i)
            if (RozneTeksty(t.PodajKodDod(i), s.PodajKodDod(i)) ||
                RozneTeksty(t.PodajSubsysKoduDod(i), s.PodajSubsysKoduDod(i)) ||
                RozneTeksty(t.PodajSkrotKoduDod(i), s.PodajSkrotKoduDod(i)) ||
                t.PodajPrefPLUKoduDod(i) != s.PodajPrefPLUKoduDod(i) ||
                t.PodajPoziomCenKoduDod(i) != s.PodajPoziomCenKoduDod(i) ||
                t.PodajIleWKodzie(i) != s.PodajIleWKodzie(i))
                return true;
    }

    // The values of the category's description parameters; the categories are equal by now, so their
    // parameters are read once, as the check before a save reads them (without a category's whole load).
    if (const int katId = nowy.PodajKatId(); katId >= 0 && !nowy.WartosciParametrowJakWczytane())
        for (const int parId : nowy.ParametryKategorii(katId))
            if (nowy.PodajWartoscParametru(parId) != stary.PodajWartoscParametru(parId))
                return true;
    return false;
}
