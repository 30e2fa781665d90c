/*
 * Sets up to ten integer parameters in TowIntParam on the marked goods in one run. PokazIWykonaj
 * checks the right, lets the registered dialog fill CzyZmiana and NowaWartosc, and calls Wykonaj,
 * which runs WykonajZmiane and then reports through Komunikat. WykonajZmiane first reads the
 * present values and sorts the goods into one set per parameter, then writes batch by batch,
 * touching a parameter only for goods in its set. The index from 0 to 9 ties everything together:
 * it is the position in Pozycje and in the arrays, and the Znaczenie stored in the database.
 */
#include "goods/QORGrupowaZmianaOplatyCukrowej.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/PolaReplikowane.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QVariantList>
#include <exception>
#include <limits>

using namespace Qt::StringLiterals;

namespace QORGrupowaZmianaOplatyCukrowej_detail
{

const QString Tytul = u"Grupowa zmiana opłaty cukrowej"_s;
const char16_t* const Malpki = u"opłatę od napojów alkoholowych w opak. jednostkowych o ilości nominalnej "
                               u"napoju nieprzekraczającej 300 ml";

// The position of an entry is the Znaczenie written to the database, so entries must not be
// reordered. Skala 0 marks a flag, which has only Opis; a number has only Pytanie and Wynik, so
// CzyFlaga decides which texts may be used.
const TQORGrupowaZmianaOplatyCukrowej::TPozycja Pozycje[TQORGrupowaZmianaOplatyCukrowej::LiczbaZnaczen] = {
    {"OplataCukrowa", 0, 0,
     u"Opłata od środków spożywczych zawierajacych cukier oraz substancje słodzące (opłata cukrowa)", nullptr,
     nullptr},
    {"IloscNapoju", 100, 2, nullptr, u"Czy ustawić teraz ilość militrów napoju na: ",
     u"Zmieniono ilość militrów napoju na: "},
    {"ZawartoscCukru", 1000, 3, nullptr, u"Czy ustawić teraz ilość gram cukru na: ",
     u"Zmieniono ilość gram cukru na: "},
    {"ZawieraSSlodzaca", 0, 0, u"Napój zawiera substancję słodzącą", nullptr, nullptr},
    {"ZawieraKofeine", 0, 0, u"Napój zawiera kofeine lub taurynę", nullptr, nullptr},
    {"ZawieraSok", 0, 0, u"Napój z masowym udziałem soku owocowo-warzywnego nie mniej niz 20%", nullptr,
     nullptr},
    {"ZawieraRoztworWE", 0, 0, u"Napój będącym roztworem weglowodanowo-elektrolitowym", nullptr, nullptr},
    {"OplataOdMalpek", 0, 0,
     u"Opłata od napojów alkoholowych w opak. jednostkowych o ilości nominalnej napoju nieprzekraczającej "
     u"300 ml",
     nullptr, nullptr},
    {"IloscAlkoholu", 100, 2, nullptr, u"Czy ustawić teraz ilość napoju alkoholowego w mililitrach na: ",
     u"Zmieniono ilość napoju alkoholowego w mililitrach na: "},
    {"ProcentAlkoholu", 100, 2, nullptr, u"Czy ustawić teraz zawartość procentową alkoholu na: ",
     u"Zmieniono zawartość procentową alkoholu na: "},
};

TQORGrupowaZmianaOplatyCukrowej::TOkno& Okno()
{
    // A static inside the function is created on first use, so UstawOkno works even when called
    // while another source file's globals are still being initialised.
    static TQORGrupowaZmianaOplatyCukrowej::TOkno okno;
    return okno;
}

// The constant exists only so that its initialiser makes the registration call at program start;
// its value is not read here.
[[maybe_unused]] const bool ZgloszonyPunktOkno = PunktyRejestracji::Zglos(
    QStringLiteral("TQORGrupowaZmianaOplatyCukrowej::UstawOkno"), [] { return bool(Okno()); });

// The fee an item belongs to: 0 for the sugar fee's items, 7 for the small-bottle fee's, -1 for the fees.
int Oplata(int znaczenie)
{
    // The two switches depend on no fee, so a run can turn them on for goods that have them off.
    if (znaczenie == 0 || znaczenie == 7)
        return -1;
    return znaczenie < 7 ? 0 : 7;
}

// The opening of a flag's question or report line, after "Czy włączyć" / "Włączono".
QString Flaga(int znaczenie)
{
    if (znaczenie == 0)
        return u" opłatę cukrową"_s;
    if (znaczenie == 7)
        return u' ' + QString::fromUtf16(Malpki);
    return u" znacznik \""_s + QString::fromUtf16(Pozycje[znaczenie].Opis) + u'"';
}

} // namespace QORGrupowaZmianaOplatyCukrowej_detail

namespace ocu = QORGrupowaZmianaOplatyCukrowej_detail;

// The wykazy pointer must be valid, as it is used right here. A null zaznaczone is allowed: it
// counts as 0 goods and the analysis then selects nothing. The set is kept by pointer and must
// outlive this object.
TQORGrupowaZmianaOplatyCukrowej::TQORGrupowaZmianaOplatyCukrowej(TDmQORWDWykazy* wykazy,
                                                                 const TMacSetOfIntegers* zaznaczone)
    : Wykazy(wykazy), Zaznaczone(zaznaczone),
      CzyOznaczacSklepy(wykazy->CzyCentrala(false) || wykazy->CentralaNaModemach)
{
}

const TQORGrupowaZmianaOplatyCukrowej::TPozycja& TQORGrupowaZmianaOplatyCukrowej::Pozycja(int znaczenie)
{
    // The index is not checked; callers must keep it within 0 to LiczbaZnaczen - 1.
    return ocu::Pozycje[znaczenie];
}

void TQORGrupowaZmianaOplatyCukrowej::UstawOkno(TOkno okno)
{
    ocu::Okno() = std::move(okno);
}

int TQORGrupowaZmianaOplatyCukrowej::PodajLiczbeZaznaczonych() const
{
    return Zaznaczone != nullptr ? Zaznaczone->GetCount() : 0;
}

bool TQORGrupowaZmianaOplatyCukrowej::CzyCosZmieniane() const
{
    for (bool z : CzyZmiana)
        if (z)
            return true;
    return false;
}

bool TQORGrupowaZmianaOplatyCukrowej::PokazIWykonaj(TDmQORWDWykazy* wykazy,
                                                    const TMacSetOfIntegers& zaznaczone)
{
    // Every way in is tested here too, so no caller that skips the goods list's menu writes without the
    // right.
    if (!wykazy->PodajBazeDanych()->GetUprawnienia().Contains(296))
        return false;
    TQORGrupowaZmianaOplatyCukrowej zmiana(wykazy, &zaznaczone);
    // The dialog receives the object by reference and puts the choices straight into it. With no
    // dialog registered the method returns before anything is written.
    if (!ocu::Okno() || !ocu::Okno()(zmiana))
        return false;
    // The result is dropped on purpose of the return value: true means confirmed, even if the run
    // was then stopped.
    zmiana.Wykonaj();
    return true;
}

bool TQORGrupowaZmianaOplatyCukrowej::Wykonaj()
{
    return WykonajZRaportem(
        Wykazy, ocu::Tytul, [this](TPostep& postep) { WykonajZmiane(postep); },
        [this](bool zakonczona) { return Komunikat(zakonczona); });
}

int TQORGrupowaZmianaOplatyCukrowej::OdczytajWartosc(int znaczenie, const QString& tekst)
{
    const TPozycja& p = Pozycja(znaczenie);
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return 0;
    const Currency ilosc = ZamienTekstNaIlosc(t, p.Miejsca, false).Round(p.Miejsca);
    // The fixed point keeps 4 decimals: the stored unit is a whole multiple of its raw value.
    const int64_t wartosc = ilosc.Raw() * p.Skala / 10000;
    // The test is made on the 64-bit value, before the cast could cut it. With scale 100 the
    // largest accepted entry is 21474836.47.
    if (wartosc > std::numeric_limits<int>::max())
        throw EQORWDError(2406);
    // Negative entries become 0, which ZapiszZnaczenie turns into a deleted row.
    return int(std::max<int64_t>(0, wartosc));
}

QString TQORGrupowaZmianaOplatyCukrowej::FormatujWartosc(int znaczenie, int wartosc)
{
    const TPozycja& p = Pozycja(znaczenie);
    // Reverses OdczytajWartosc: 250 with scale 100 becomes raw 25000, shown as 2.5 to the item's
    // decimals. The 64-bit cast is needed because an int times 10000 overflows above 214748. Only
    // for numbers: a flag's scale of 0 would divide by zero, so callers test CzyFlaga first.
    return FormatujDziesietnie(Currency::FromRaw(int64_t(wartosc) * 10000 / p.Skala), 0, p.Miejsca);
}

QString TQORGrupowaZmianaOplatyCukrowej::PodajPytanie() const
{
    QString p;
    for (int z = 0; z < LiczbaZnaczen; ++z) {
        if (!CzyZmiana[size_t(z)])
            continue;
        // A flag's new value picks the verb, while a number is shown with its value, so a number
        // set to 0 still reads as a setting and not as switching off.
        if (CzyFlaga(z))
            p += (NowaWartosc[size_t(z)] != 0 ? u"Czy włączyć"_s : u"Czy wyłączyć"_s) + u" teraz"_s +
                 ocu::Flaga(z);
        else
            p += QString::fromUtf16(Pozycja(z).Pytanie) + FormatujWartosc(z, NowaWartosc[size_t(z)]);
        p += u"\r\n"_s;
    }
    const int ile = PodajLiczbeZaznaczonych();
    return p + u"dla "_s + QString::number(ile) + (ile == 1 ? u" towaru?"_s : u" towarów?"_s) + u"\r\n"_s;
}

QString TQORGrupowaZmianaOplatyCukrowej::Komunikat(bool zakonczona) const
{
    // A stopped run says so alone: its counts would cover only the committed batches.
    if (!zakonczona)
        return u"Operacja została przerwana!\r\n"_s;
    QString k = u"Operacja zakończona.\r\n\r\n"_s;
    for (int z = 0; z < LiczbaZnaczen; ++z) {
        if (!CzyZmiana[size_t(z)])
            continue;
        if (CzyFlaga(z))
            k += (NowaWartosc[size_t(z)] != 0 ? u"Włączono"_s : u"Wyłączono"_s) + ocu::Flaga(z);
        else
            k += QString::fromUtf16(Pozycja(z).Wynik) + FormatujWartosc(z, NowaWartosc[size_t(z)]);
        // Counts are kept per parameter, as each is written only where it differs: one run may
        // report 5 goods for one line and 3 for the next.
        k += u" dla tylu towarów: "_s + QString::number(IleZmienionych[size_t(z)]) + u"\r\n"_s;
    }
    if (IlePominietych > 0)
        k += u"Tyle towarów pominięto: "_s + QString::number(IlePominietych) + u".\r\n"_s;
    if (IleZablokowanych > 0)
        k += u"Tyle towarów pominięto ze względu na blokadę centralną: "_s +
             QString::number(IleZablokowanych) + u".\r\n"_s;
    // These counts overlap and need not add up to the marked goods. An item whose only chosen
    // parameter is refused because its fee is off is counted both here and in IlePominietych.
    if (IleBezOplatyCukrowej > 0)
        k += u"Tyle towarów pominięto ze względu na to, że mają wyłączoną opłatę cukrową: "_s +
             QString::number(IleBezOplatyCukrowej) + u".\r\n"_s;
    if (IleBezOplatyOdMalpek > 0)
        k += u"Tyle towarów pominięto ze względu na to, że mają wyłączony znacznik:\n\"opłata od napojów "
             u"alkoholowych w opak. jednostkowych o ilości nominalnej napoju nieprzekraczającej 300 ml\":"_s +
             QString::number(IleBezOplatyOdMalpek) + u".\r\n"_s;
    return k;
}

void TQORGrupowaZmianaOplatyCukrowej::ZapiszZnaczenie(TQORBazaDanych& baza, const QString& listaIdow,
                                                      int wartosc, int znaczenie)
{
    // The delete must come before the insert, or a changed value would leave two rows for the same
    // goods and meaning. The list goes into the SQL as text and must not be empty.
    baza.ExecSQLWKolejce(u"delete from TowIntParam where Znaczenie = :Z and TowId in ("_s + listaIdow + u')',
                         {{u"Z"_s, znaczenie}});
    if (wartosc != 0)
        baza.ExecSQLWKolejce(u"insert into TowIntParam (TowId, Znaczenie, Param) select TowId, :Z, :P from "
                             u"Towar where TowId in ("_s +
                                 listaIdow + u')',
                             {{u"Z"_s, znaczenie}, {u"P"_s, wartosc}});
}

void TQORGrupowaZmianaOplatyCukrowej::WykonajZmiane(TPostep& postep)
{
    IleZmienionych.fill(0);
    IlePominietych = IleZablokowanych = IleBezOplatyCukrowej = IleBezOplatyOdMalpek = 0;
    int numer = 0;
    // Head office's lock is considered only in a shop, meaning a positive shop number.
    const bool wSklepie = Wykazy->PodajNumerSklepu(numer, false) && numer > 0;
    const int tryb = TrybPolaReplikowanego(*Wykazy, 47);
    // One set per parameter, filled by the analysis and read by both the batch write and the
    // counting afterwards.
    std::array<TMacSetOfIntegers, LiczbaZnaczen> zbiory;
    // Sets rather than counters, because one item can be refused several times: with parameters 1
    // and 2 both chosen and the sugar fee off it is added twice but counted once.
    TMacSetOfIntegers bezCukrowej(0), bezMalpek(0), partia(0);
    TZmianaPartiami zmiana;
    zmiana.Tytul = ocu::Tytul;
    zmiana.Akcja = 204;
    zmiana.Sklepy = CzyOznaczacSklepy;
    zmiana.WielkoscPartii = WielkoscPartii;
    zmiana.TekstAnalizy = u"Odczyt aktualnych danych..."_s;
    zmiana.TekstZapisu = u"Aktualizacja ..."_s;
    // The write callback gets its goods only as text, so the batch is kept here as a set to be
    // matched against zbiory.
    zmiana.PrzedPartia = [&](const TMacSetOfIntegers& p) { partia = p; };
    zmiana.PoPartii = [&](const TMacSetOfIntegers& p) {
        for (int id : p.Values())
            for (int z = 0; z < LiczbaZnaczen; ++z)
                IleZmienionych[size_t(z)] += zbiory[size_t(z)].Contains(id);
    };
    // The fees' switches are always read, the other items only when chosen.
    QString sql = u"select T.TowId, T.CKU, T.BlokZmian"_s;
    // Maps each parameter to its column in the row, -1 when it is not read. Columns 0 to 2 are the
    // fixed ones, so with only parameter 2 chosen, parameter 0 is in column 3, parameter 2 in 4
    // and parameter 7 in 5.
    std::array<int, LiczbaZnaczen> kolumna{};
    int nastepna = 3;
    for (int z = 0; z < LiczbaZnaczen; ++z) {
        kolumna[size_t(z)] = -1;
        if (!CzyZmiana[size_t(z)] && z != 0 && z != 7)
            continue;
        kolumna[size_t(z)] = nastepna++;
        sql += u", (select IP.Param from TowIntParam IP where IP.TowId = T.TowId and IP.Znaczenie = "_s +
               QString::number(z) + u" limit 1) as "_s + QString::fromLatin1(Pozycja(z).Kolumna) + u"\r\n"_s;
    }
    sql += u" from Towar T\r\n"_s;
    const bool wlaczaCukrowa = CzyZmiana[0] && NowaWartosc[0] != 0;
    const bool wlaczaMalpki = CzyZmiana[7] && NowaWartosc[7] != 0;
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        if (Zaznaczone == nullptr)
            return;
        CzytajZaznaczone(
            *Wykazy->Baza, *Zaznaczone, sql, false,
            [&](int towId, const QVariantList& w) {
                // A code of blanks is no head-office code.
                if (wSklepie && !TMField::CzyNull(w[1]) &&
                    CzyPoleZarzadzaneCentralnie(tryb, TMField::NaTekst(w[1]).trimmed(), w[2])) {
                    // Locked goods leave here, so they are counted neither as skipped nor as
                    // lacking a fee.
                    ++IleZablokowanych;
                    return;
                }
                // Valid only for parameters 0 and 7 and the chosen ones, as the others have column
                // -1. The loop below tests CzyZmiana first for that reason.
                auto obecna = [&](int z) { return TMField::NaInt(w[kolumna[size_t(z)]]); };
                // A fee counts as on if the goods have it now or this run turns it on. Goods with
                // the sugar fee off thus get both the switch and a volume of 250 when the two are
                // chosen together.
                const bool cukrowa = obecna(0) != 0 || wlaczaCukrowa;
                const bool malpki = obecna(7) != 0 || wlaczaMalpki;
                bool zapisany = false;
                for (int z = 0; z < LiczbaZnaczen; ++z) {
                    // Equality is tested before the fee, so goods that already hold the wanted
                    // value are not reported as lacking it.
                    if (!CzyZmiana[size_t(z)] || obecna(z) == NowaWartosc[size_t(z)])
                        continue;
                    const int oplata = ocu::Oplata(z);
                    if (oplata == 0 && !cukrowa) {
                        bezCukrowej.Add(towId);
                        continue;
                    }
                    if (oplata == 7 && !malpki) {
                        bezMalpek.Add(towId);
                        continue;
                    }
                    zbiory[size_t(z)].Add(towId);
                    zapisany = true;
                }
                // One differing parameter is enough to bring the goods into the write; they count
                // as skipped only when nothing at all is to be written.
                if (zapisany)
                    potrzebne.Add(towId);
                else
                    ++IlePominietych;
            },
            u"T.TowId"_s);
        IleBezOplatyCukrowej = bezCukrowej.GetCount();
        IleBezOplatyOdMalpek = bezMalpek.GetCount();
    };
    TQORBazaDanych& baza = *Wykazy->Baza;
    auto zapisz = [&](const QString& lista) {
        for (int z = 0; z < LiczbaZnaczen; ++z) {
            TMacSetOfIntegers idy(0);
            // Narrows the batch to the goods that need this parameter. In a batch of 100 perhaps
            // 40 differ in one and 70 in another, and each gets its own list; an empty one is
            // passed over, since it would make invalid SQL.
            for (int id : partia.Values())
                if (zbiory[size_t(z)].Contains(id))
                    idy.Add(id);
            if (idy.GetCount() > 0)
                ZapiszZnaczenie(baza, FormatujListeLiczb(idy, 1, 16, true), NowaWartosc[size_t(z)], z);
        }
        // The change stamps go to the whole batch at once, however many parameters were written,
        // because the analysis let in only goods with at least one to write.
        baza.ExecSQLWKolejce(u"update Towar set\r\n Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere "
                             u"TowId in ("_s +
                             lista + u")\r\n"_s);
    };
    // The call needs this variable, but the report does not use it: it relies on the counts per
    // parameter gathered in PoPartii.
    int zapisane = 0;
    ZmienTowaryPartiami(baza, postep, zmiana, PodajLiczbeZaznaczonych(), analiza, zapisz, zapisane);
}
