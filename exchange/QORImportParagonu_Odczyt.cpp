/*
 * Reads a receipt, from a receipt document or from the till, into the rows of DSPozycje. Both
 * paths first load the links that tell how much of the receipt other documents have used, then run
 * the checks on dates, remaining quantity, tax id and kind of return, and add rows once these have
 * passed. For each row the code works out what is left of the quantity and value, and which part
 * of the till payment falls on it. Reading a document adds to the rows, dates and numbers gathered
 * so far, while reading a till receipt replaces them.
 */
#include "exchange/QORImportParagonu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/PolaTekstu.h"
#include "documents/PozycjeParagonow.h"
#include "documents/TekstyPozycji.h"
#include "exchange/QORParagonKasowy.h"
#include "framework/Liczby.h"
#include "framework/NazwyKodow.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace OdczytParagonu_detail
{
// The kind of return reserved for receipts with a tax id up to the limit below.
// SprawdzInterpretacjeZwrotu compares it with the target's Opcja1Kasy and may write it there.
constexpr int RodzajZwrotuZNip450 = 5;
const Currency Limit450 = Currency::FromInt(450);

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(u"QorWyDok_FQorImPg"_s, QString::fromLatin1(id), tekst);
}

QString Data(TDateTime d)
{
    return TdtTools::ToString(d, TdtTools::dtfDate);
}

double Dni(TDateTime d)
{
    return std::floor(d.Value());
}

// A document without a date is treated as dated today, so the date rules have a day to compare.
TDateTime AlboDzis(TDateTime d)
{
    return d.IsNull() ? TDateTime::Today() : d;
}

// The share of the amount paid at the till that falls on a line, and the amount allocated so far.
Currency UdzialZaplaty(Currency zaplacono, Currency& rozdzielono, Currency brutto, bool zwrotOpakowania)
{
    Currency z;
    // The payment is handed out in line order until it runs out. With 100 paid and lines of 60, 30
    // and 50, the shares are 60, 30 and the remaining 10; a further line gets zero because 140 is
    // by then allocated.
    if (zaplacono >= Currency::FromDouble(0.0001) && PorownajLiczby(2, rozdzielono, zaplacono) < 0) {
        if (zwrotOpakowania)
            z = brutto.Round(2);
        else if (PorownajLiczby(2, rozdzielono + brutto, zaplacono) > 0)
            z = (zaplacono - rozdzielono).Round(2);
        else
            z = brutto.Round(2);
    }
    // Advances by the full gross even when the share was smaller, which is what stops later lines
    // from getting anything. Returned packaging is left out, because the caller has already taken
    // its value out of the amount paid.
    if (!zwrotOpakowania)
        rozdzielono = (rozdzielono + brutto).Round(2);
    return z;
}

// What is left of the line for the target: the quantity, its gross value and its paid share.
void Dostepne(TQORPozycjeParagonow& linki, int id, bool zParagonu, int kolejnosc, Currency ilosc, Currency g,
              Currency brutto, Currency z, TPozycjaImportuParagonu& w, Currency& zDostepne)
{
    Currency a;
    // Value and paid share shrink in proportion to the quantity left. For 4 pieces worth 20.00
    // with 10.00 paid and 1 piece left, the row gets 5.00 and 2.50. When the links give no figure,
    // or the same quantity, the line's own amounts are used without a division.
    if (linki.PodajDostepnaIlosc(id, zParagonu, kolejnosc, a) && PorownajLiczby(3, a, ilosc) != 0) {
        w.IloscDostepna = a.Round(3);
        w.BruttoDostepne = Currency::MulDiv(a, g, ilosc, 2);
        zDostepne = Currency::MulDiv(a, z, ilosc, 2);
    } else {
        w.IloscDostepna = ilosc;
        w.BruttoDostepne = brutto.Round(2);
        zDostepne = z;
    }
}
} // namespace OdczytParagonu_detail

using namespace OdczytParagonu_detail;

// Two separate rules for invoices to receipts, the same for both sources; `kasowy` picks just the
// message texts. Other targets pass at once. A Yes to the month question does not end the check,
// as the 90-day rule still follows.
bool TQORImportParagonu::SprawdzDatyFaktury(const QString& numer, TDateTime data, bool kasowy)
{
    if (Dokument->PodajTypDok() != TypFakturyDoParagonu)
        return true;
    const TDateTime sprzedaz = AlboDzis(Dokument->PodajDateDod());
    const int p312 = Parametr(312);
    if (p312 != 0) {
        const QDate a = sprzedaz.ToQDate();
        const QDate b = data.ToQDate();
        // The calendar month matters and not the distance: 30 April and 2 May differ, while two
        // days of the same month agree. The year is compared too, so May of one year does not
        // match May of the next.
        if (a.year() != b.year() || a.month() != b.month()) {
            QString tekst =
                (kasowy ? T("TFmQORImOdczytajstr_00005", u"Paragon "_s)
                        : T("TFmQORImDoczytajstr_00005", u"Paragon "_s)) +
                numer +
                (kasowy ? T("TFmQORImOdczytajstr_00006", u" z dnia "_s)
                        : T("TFmQORImDoczytajstr_00006", u" z dnia "_s)) +
                Data(data) + u"\r\n"_s +
                (kasowy ? T("TFmQORImOdczytajstr_00007",
                            u"jest z innego miesiąca niż ustawiona na fakturze data sprzedaży: "_s)
                        : T("TFmQORImDoczytajstr_00007",
                            u"jest z innego miesiąca niż ustawiona na fakturze\ndata sprzedaży: "_s)) +
                Data(sprzedaz) + u"\r\n"_s;
            // Parameter 312 set to 1 leaves the decision to the operator, and an answer other than
            // Yes refuses the receipt. Another nonzero value refuses it after a message.
            if (p312 == 1) {
                tekst +=
                    kasowy
                        ? T("TFmQORImOdczytajstr_00008", u"Czy na pewno wciągnąć ten paragon na fakturę?"_s)
                        : T("TFmQORImDoczytajstr_00008", u"Czy na pewno wciągnąć ten paragon na fakturę?"_s);
                const QString tytul =
                    kasowy ? T("jifmrYesTxToolsMsgBoxstr_00001", u"Paragon z innego miesiąca"_s)
                           : T("jifmrYesTxToolsMsgBoxstr", u"Paragon z innego miesiąca"_s);
                if (TxTools::MsgBox(tekst, tytul, 0x134) != TxTools::idYes)
                    return false;
            } else {
                tekst += kasowy ? T("TFmQORImOdczytajstr_00009", u"Paragon ten zostanie pominięty."_s)
                                : T("TFmQORImDoczytajstr_00009", u"Paragon ten zostanie pominięty."_s);
                TxTools::MsgBox(tekst,
                                kasowy ? T("OdczytajTxToolsMsgBoxstr", u"Paragon z innego miesiąca"_s)
                                       : T("DoczytajTxToolsMsgBoxstr", u"Paragon z innego miesiąca"_s),
                                0x10);
                return false;
            }
        }
    }
    // The issue date decides whether the rule applies, but the age is counted back from the sale
    // date. Exactly 90 days passes and 91 is refused; a receipt later than the sale date gives a
    // negative number and passes.
    const TDateTime wystawienie = AlboDzis(Dokument->PodajDate());
    if (Parametr(278) != 0 && Dni(wystawienie) >= Dni(TDateTime::EncodeDate(2014, 1, 1)) &&
        Dni(sprzedaz) - Dni(data) > 90) {
        const QString tekst =
            (kasowy ? T("TFmQORImOdczytajstr", u"Paragon "_s) : T("TFmQORImDoczytajstr", u"Paragon "_s)) +
            numer +
            (kasowy ? T("TFmQORImOdczytajstr_00001", u" z dnia "_s)
                    : T("TFmQORImDoczytajstr_00001", u" z dnia "_s)) +
            Data(data) + u"\r\n"_s +
            (kasowy
                 ? T("TFmQORImOdczytajstr_00002", u"nie może zostać wciągnięty na fakturę ponieważ\r\n"_s)
                 : T("TFmQORImDoczytajstr_00002", u"nie może zostać wciągnięty na fakturę ponieważ\r\n"_s)) +
            (kasowy ? T("TFmQORImOdczytajstr_00003", u"jest starszy niż "_s)
                    : T("TFmQORImDoczytajstr_00003", u"jest starszy niż "_s)) +
            u"90"_s +
            (kasowy ? T("QORImOdczytajstrAnsiStri", u" dni względem ustawionej\r\n"_s)
                    : T("QORImDoczytajstrAnsiStri", u" dni względem ustawionej\r\n"_s)) +
            (kasowy ? T("TFmQORImOdczytajstr_00004", u"daty sprzedaży na fakturze.\r\n"_s)
                    : T("TFmQORImDoczytajstr_00004", u"daty sprzedaży na fakturze.\r\n"_s));
        TxTools::MsgBox(tekst,
                        kasowy ? T("tajTxToolsMsgBoxstrc_str_00001", u"Kontrola dat od 01-01-2014"_s)
                               : T("tajTxToolsMsgBoxstrc_str", u"Kontrola dat od 01-01-2014"_s),
                        0x30);
        return false;
    }
    return true;
}

// Concerns a receipt with a tax id, up to the limit, going onto an invoice to a receipt whose
// Opcja1Do4 is 3. A target or receipt missing one of these conditions passes before parameter 325
// is read.
bool TQORImportParagonu::SprawdzLimitNip(const QString& tekst, bool maNip, Currency razem, bool kasowy)
{
    Q_UNUSED(kasowy);
    if (Dokument->PodajTypDok() != TypFakturyDoParagonu || Dokument->PodajOpcja1Do4() != 3 || !maNip ||
        PorownajZDokladnoscia(2, razem, Limit450) > 0)
        return true;
    // The value 1 asks the operator, 2 refuses with a message, and other values let the receipt
    // through silently.
    const int p325 = Parametr(325);
    const QString naglowek =
        u"Blokada wystawienia Faktury do paragonu z NIP dla paragonu z NIP do kwoty 450 zł(100Euro)\r\n"_s +
        tekst;
    if (p325 == 1)
        return TxTools::MsgBox(naglowek + u"\r\nCzy kontynuować?"_s, u"UWAGA"_s, 0x44) == TxTools::idYes;
    if (p325 == 2) {
        TxTools::MsgBox(naglowek, u"UWAGA"_s, 0x30);
        return false;
    }
    return true;
}

// Keeps one rule in both directions: a receipt with a tax id up to the limit needs return kind 5,
// and other receipts must not go onto a return of that kind. This check can change the target
// document, so callers run it last, when no later check could still refuse the receipt.
bool TQORImportParagonu::SprawdzInterpretacjeZwrotu(const QString& numer, bool maNip, Currency razem,
                                                    bool wieleParagonow)
{
    if (Dokument->PodajTypDok() != TypZwrotuDoParagonu)
        return true;
    const bool zNip450 = maNip && PorownajZDokladnoscia(2, razem, Limit450) <= 0;
    const QString nazwa5 = NazwaRodzajuDokumentuPrzychodowego(RodzajZwrotuZNip450, false);
    const int rodzaj = Dokument->PodajOpcja1Kasy();
    if (zNip450 && rodzaj != RodzajZwrotuZNip450) {
        QString tekst = u"Wybrano paragon z NIP do 450zł: "_s + numer +
                        u", który można wciągnąć tylko na zwrot\no interpretacji: "_s + nazwa5 + u".\n"_s;
        // The kind applies to the whole document, so it is not switched when lines are already
        // there or several receipts are being read; the receipt is refused instead.
        if (Dokument->PodajPozycje()->PodajLiczbePozycji() > 0 || wieleParagonow) {
            TxTools::MsgBox(tekst, u"UWAGA"_s, 0x30);
            return false;
        }
        tekst += u"Zmienić teraz interpretację zwrotu aby można było wciągnąć wybrany paragon.\n"_s;
        if (TxTools::MsgBox(tekst, u"UWAGA"_s, 0x31) != TxTools::idOK)
            return false;
        // From here on the target has the new kind, and receipts read later are checked against
        // it.
        Dokument->UstawOpcja1Kasy(RodzajZwrotuZNip450);
        return true;
    }
    if (!zNip450 && rodzaj == RodzajZwrotuZNip450) {
        TxTools::MsgBox(u"Wybrano paragon bez NIP lub 450zł: "_s + numer +
                            u", którego nie można wciągnąć na zwrot\no interpretacji: "_s + nazwa5 + u".\n"_s,
                        u"UWAGA"_s, 0x30);
        return false;
    }
    return true;
}

// Relies on the links of `dokId` being loaded already, since the quantity tests ask them. The
// checks run from dates to the kind of return, and the first refusal ends them.
bool TQORImportParagonu::SprawdzParagonDokumentu(TDmQORDokument& paragon, int dokId, bool wieleParagonow)
{
    const int typ = Dokument->PodajTypDok();
    const QString numer = paragon.PodajNrDok();
    const TDateTime data = AlboDzis(paragon.PodajDate());
    TQORPozycjeParagonow& linki = *Dokument->PodajPozycjeParagonow();
    if (!SprawdzDatyFaktury(numer, data, false))
        return false;
    if ((typ == TypFakturyDoParagonu || typ == TypZwrotuDoParagonu) &&
        !linki.CzyJestDostepnaIlosc(dokId, false)) {
        TxTools::MsgBox(
            T("str", u"Paragon "_s) + numer +
                T("TFmQORImDoczytajstr_00011",
                  u" został już w całości wciągnięty na dokumenty zwrotów i/lub faktur do paragonu.\r\n"_s),
            T("DoczytajTxToolsMsgBoxstr_00001", u"Brak dostępnych pozycji na paragonie"_s), 0x30);
        return false;
    }
    // When the links show no use, the receipt's own text fields may still name an earlier invoice
    // (22) or return (23), and the operator is asked. Once the links show some use they govern
    // what is left, so the question is not put.
    if ((typ == TypFakturyDoParagonu || typ == TypZwrotuDoParagonu) &&
        !linki.CzyJestWykorzystanaIlosc(dokId, false)) {
        const bool faktura = typ == TypFakturyDoParagonu;
        int id = -1;
        TDateTime kiedy;
        QString nr;
        if (RozbierzPolaTekstu(paragon.PodajTekst(faktura ? 22 : 23), id, kiedy, nr)) {
            const QString tekst =
                (faktura ? T("str", u"Paragon "_s) : T("str_00005", u"Paragon "_s)) + numer +
                (faktura ? T("str_00001", u" został już wciągnięty na fakturę\r\n"_s)
                         : T("str_00006", u" został już wciągnięty na dokument zwrotu\r\n"_s)) +
                (faktura ? T("str_00002", u"nr '"_s) : T("str_00007", u"nr '"_s)) + nr +
                (faktura ? T("str_00003", u"' z dnia "_s) : T("str_00008", u"' z dnia "_s)) + Data(kiedy) +
                u".\r\n"_s +
                (faktura ? T("str_00004", u"Czy na pewno wciągnąć ten paragon na fakturę?"_s)
                         : T("str_00009",
                             u"Czy na pewno wciągnąć ten paragon na dokument zwrotu do paragonu?"_s));
            const QString tytul = faktura
                                      ? T("ifTxToolsMsgBoxstrc_str", u"Już była faktura do paragonu"_s)
                                      : T("ifTxToolsMsgBoxstrc_str_00001", u"Już był zwrot do paragonu"_s);
            if (TxTools::MsgBox(tekst, tytul, 0x134) != TxTools::idYes)
                return false;
        }
    }
    const bool maNip = !paragon.PodajTekst(120).isEmpty();
    const Currency razem = paragon.PodajRazem();
    if (!SprawdzLimitNip(u"numer dokumentu paragonu: "_s + numer + u" z dnia: "_s + Data(data), maNip, razem,
                         false))
        return false;
    return SprawdzInterpretacjeZwrotu(numer, maNip, razem, wieleParagonow);
}

bool TQORImportParagonu::DoczytajParagon(int dokId, bool scalajPozycje, bool wieleParagonow)
{
    // Has to precede the checks and the building of rows, because both read the used quantities
    // from these links.
    Dokument->PodajPozycjeParagonow()->Doczytaj(dokId, false);
    auto paragon = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, PodajWykazy());
    paragon->Wczytaj(dokId);
    if (!SprawdzParagonDokumentu(*paragon, dokId, wieleParagonow))
        return false;
    // Rows, dates, numbers and the card are touched only after the checks, so a refused receipt
    // leaves what earlier calls gathered.
    DodajPozycjeDokumentu(*paragon, dokId, scalajPozycje);

    const TDateTime data = AlboDzis(paragon->PodajDate());
    // A value below 0.1 stands for a date not set yet. The first receipt sets both ends and later
    // ones widen them: receipts of 3, 7 and then 1 May give the range 1 to 7 May.
    if (DataOd.Value() < 0.1 || DataDo.Value() < 0.1) {
        DataOd = data;
        DataDo = data;
    } else {
        if (data < DataOd)
            DataOd = data;
        if (data > DataDo)
            DataDo = data;
    }
    if (!NumeryParagonow.trimmed().isEmpty())
        NumeryParagonow += u", "_s;
    NumeryParagonow += paragon->PodajNrDok().trimmed();
    // With several receipts the highest discount stays; they are not added up.
    if (paragon->PodajRabatProc() > RabatProc)
        RabatProc = paragon->PodajRabatProc();
    TOpisKarty karta;
    // Parsed into a local first, so a receipt without a readable card description does not wipe
    // the card of an earlier one. Among receipts that have one, the last read wins.
    if (RozbierzOpisKarty(paragon->PodajTekst(33), karta))
        Karta = karta;
    return true;
}

void TQORImportParagonu::DodajPozycjeDokumentu(TDmQORDokument& paragon, int dokId, bool scalaj)
{
    TDmQORPozycjeDok& pozycje = *paragon.PodajPozycje();
    TQORPozycjeParagonow& linki = *Dokument->PodajPozycjeParagonow();
    // Works on the line made current by UstawPozycje, so the position must be set before each
    // call; the same holds for `zwrotOpakowania` below.
    auto brutto = [&pozycje] {
        Currency netto;
        Currency podatek;
        pozycje.PodajWartosciPozycji(netto, podatek, 0);
        return netto + podatek;
    };
    auto zwrotOpakowania = [&pozycje] {
        return pozycje.PodajIlosc() < Currency() && pozycje.PodajTypTowaru() == 1 &&
               pozycje.PodajStawke() == -1;
    };

    Currency zaplacono =
        paragon.PodajZaplacono() - (paragon.PodajKwota10() + paragon.PodajKwota11() + paragon.PodajKwota12());
    if (zaplacono > Currency())
        for (int i = 0; i < pozycje.PodajLiczbePozycji(); ++i) {
            pozycje.UstawPozycje(i);
            // The gross of a return is negative, so subtracting it raises the amount to share out.
            // With goods of 100, returned packaging of -20 and 80 paid, the goods can be covered
            // by the full 100.
            if (zwrotOpakowania())
                zaplacono -= brutto();
        }
    Currency rozdzielono;

    QString pole6 = PodajTrzeciePoleTekstu(paragon.PodajTekst(16));
    // The row's reference needs a value in this field, so the document's own id stands in when the
    // text has none.
    if (pole6.isEmpty())
        pole6 = QString::number(dokId);
    const QString pole7 = QString::number(paragon.PodajParam1());
    const QString numer = paragon.PodajNrDok();
    const TDateTime data = AlboDzis(paragon.PodajDate());

    for (int i = 0; i < pozycje.PodajLiczbePozycji(); ++i) {
        pozycje.UstawPozycje(i);
        const Currency q = pozycje.PodajIlosc();
        // Besides having nothing to transfer, such a line would put a zero divisor into the
        // proportions worked out in Dostepne.
        if (q.IsZero())
            continue;
        const Currency g0 = brutto();
        const Currency g = g0.Round(2);
        const bool zwrot = zwrotOpakowania();
        // Must run once per line and in line order, because `rozdzielono` carries the allocated
        // amount from one line to the next. It takes the unrounded gross, while the row stores the
        // rounded one.
        const Currency z = UdzialZaplaty(zaplacono, rozdzielono, g0, zwrot);

        TPozycjaImportuParagonu w;
        w.TowId = pozycje.PodajTowId();
        w.TypTowaru = pozycje.PodajTypTowaru();
        w.Stawka = pozycje.PodajStawke();
        w.CenaNetto = pozycje.PodajCenePoRab();
        w.CenaDomyslna = pozycje.PodajCeneDomyslna();
        w.CenaDet = pozycje.PodajCeneDet();
        w.PoziomCen = pozycje.PodajPoziomCen();
        w.Ilosc = q;
        w.Brutto = g;
        w.DaneParagonu =
            ZbudujOdwolanieDoPozycji(false, dokId, pozycje.PodajKolejnosc(), numer, data, pole6, pole7);
        w.Komentarz1 = pozycje.PodajTekstPozycji(0);
        w.Komentarz2 = pozycje.PodajTekstPozycji(13);
        Currency zDostepne;
        Dostepne(linki, dokId, false, pozycje.PodajKolejnosc(), q, g, g0, z, w, zDostepne);

        if (scalaj) {
            // Prices are compared at four decimals, and the sign of the quantity must agree so
            // that a sale and a return do not cancel out in one row. The search covers rows of
            // receipts read earlier, so equal lines merge across receipts too.
            auto rowne = [&w](const TPozycjaImportuParagonu& r) {
                return r.TowId == w.TowId && r.TypTowaru == w.TypTowaru && r.Stawka == w.Stawka &&
                       PorownajLiczby(4, r.CenaNetto, w.CenaNetto) == 0 &&
                       PorownajLiczby(4, r.CenaDomyslna, w.CenaDomyslna) == 0 &&
                       PorownajLiczby(4, r.CenaDet, w.CenaDet) == 0 && r.PoziomCen == w.PoziomCen &&
                       (r.Ilosc < Currency()) == (w.Ilosc < Currency());
            };
            const auto r = std::find_if(DSPozycje.begin(), DSPozycje.end(), rowne);
            if (r != DSPozycje.end()) {
                // Amounts are added up, but the reference and comments are those of the latest
                // line. Lines of 2 and 3 pieces make one row of 5 that refers to the second.
                r->Ilosc = (r->Ilosc + w.Ilosc).Round(3);
                r->IloscDostepna = (r->IloscDostepna + w.IloscDostepna).Round(3);
                r->Brutto = (r->Brutto + g0).Round(2);
                r->BruttoDostepne = (r->BruttoDostepne + w.BruttoDostepne).Round(2);
                r->DaneParagonu = w.DaneParagonu;
                r->Komentarz1 = w.Komentarz1;
                r->Komentarz2 = w.Komentarz2;
                if (z > Currency()) {
                    r->ZaplaconoWKasie = (r->ZaplaconoWKasie + z).Round(2);
                    r->ZaplaconoWKasieDostepne = (r->ZaplaconoWKasieDostepne + zDostepne).Round(2);
                }
                continue;
            }
        }
        // A negative share, as returned packaging gets, is not recorded, so the paid amounts of
        // such a row stay zero.
        if (z > Currency()) {
            w.ZaplaconoWKasie = z.Round(2);
            w.ZaplaconoWKasieDostepne = zDostepne.Round(2);
        }
        DSPozycje.push_back(w);
    }
}

// Same order of checks as for a receipt document, with CechyPar serving as the number in messages.
// One receipt is read at a time, so the kind of return may be changed here if the target has no
// lines yet.
bool TQORImportParagonu::SprawdzParagonKasowy(const TQORParagonKasowy& paragon)
{
    const int typ = Dokument->PodajTypDok();
    if (!SprawdzDatyFaktury(paragon.CechyPar, paragon.DataCzas, true))
        return false;
    if ((typ == TypFakturyDoParagonu || typ == TypZwrotuDoParagonu) &&
        !Dokument->PodajPozycjeParagonow()->CzyJestDostepnaIlosc(paragon.ParId, true)) {
        TxTools::MsgBox(
            T("str", u"Paragon "_s) + paragon.CechyPar +
                T("TFmQORImOdczytajstr_00010",
                  u" został już w całości wciągnięty na zwroty lub/i faktury do paragonów.\r\n"_s),
            T("OdczytajTxToolsMsgBoxstr_00001", u"Brak dostępnych pozycji na paragonie"_s), 0x30);
        return false;
    }
    const bool maNip = !paragon.NIP.isEmpty();
    QString opis = u"szczegóły paragonu: "_s + paragon.CechyPar + u" z dnia: "_s +
                   TdtTools::ToString(paragon.DataCzas, TdtTools::dtfDateTime);
    if (!SprawdzLimitNip(opis, maNip, paragon.Brutto, true))
        return false;
    return SprawdzInterpretacjeZwrotu(paragon.CechyPar, maNip, paragon.Brutto, false);
}

void TQORImportParagonu::OdczytajParagon(int parId)
{
    DSPozycje.clear();
    TQORParagonKasowy paragon = WczytajParagonKasowy(*PodajWykazy(), parId);
    // Filled in before the checks and the row references, which both use this date.
    if (paragon.DataCzas.IsNull())
        paragon.DataCzas = TDateTime::Now();
    Dokument->PodajPozycjeParagonow()->Doczytaj(parId, true);
    if (!SprawdzParagonKasowy(paragon))
        return;
    DodajPozycjeKasowe(paragon);
    // These replace the earlier values, unlike in DoczytajParagon. A refused receipt returns
    // before this point, so then the rows are empty but the dates, numbers and card remain as they
    // were.
    DataOd = paragon.DataCzas;
    DataDo = paragon.DataCzas;
    NumeryParagonow = paragon.CechyPar.trimmed();
    // Starts from a blank description so that no detail of the previous card survives; the till
    // supplies just a code, used as both number and name.
    Karta = TOpisKarty();
    Karta.Numer = paragon.KodKarty;
    Karta.Nazwa = paragon.KodKarty;
}

void TQORImportParagonu::DodajPozycjeKasowe(const TQORParagonKasowy& paragon)
{
    if (!paragon.MaPozycje)
        return;
    TQORPozycjeParagonow& linki = *Dokument->PodajPozycjeParagonow();
    // The five forms of payment together make the amount that is shared out over the lines.
    const Currency zaplacono = paragon.Gotowka + paragon.Czek + paragon.Karta + paragon.Bony + paragon.Waluty;
    Currency rozdzielono;
    QString czescP;
    QString czescT;
    RozbierzCechyParagonu(paragon.CechyPar, czescP, czescT);

    for (int pozycja = 0; pozycja < int(paragon.Pozycje.size()); ++pozycja) {
        const TQORPozycjaParagonuKasowego& p = paragon.Pozycje[size_t(pozycja)];
        const Currency q = p.Ilosc;
        if (q < Currency()) {
            // A negative line cancels the latest equal sale before it.
            auto r =
                std::find_if(DSPozycje.rbegin(), DSPozycje.rend(), [&](const TPozycjaImportuParagonu& w) {
                    // Matches item, rate and the opposite quantity at three decimals, not the
                    // price. Searching from the end, a line of -2 after sales of 2, 3 and 2
                    // removes the third one.
                    return w.TowId == p.TowId && w.Stawka == p.Stawka && PorownajLiczby(3, w.Ilosc, -q) == 0;
                });
            if (r != DSPozycje.rend()) {
                // The base of a reverse iterator points one element further on, so it is advanced
                // first to reach the matched row itself. A negative line without a match is not
                // dropped but becomes a row below.
                DSPozycje.erase(std::next(r).base());
                continue;
            }
        }
        TPozycjaImportuParagonu w;
        w.TowId = p.TowId;
        // Till types 1 and 2 both become packaging and 3 becomes a service; other values count as
        // goods.
        w.TypTowaru = p.TypPozPar == 1 || p.TypPozPar == 2 ? 1 : p.TypPozPar == 3 ? 2 : 0;
        w.Ilosc = q;
        w.Stawka = p.Stawka;
        const Currency g = p.WartoscBrutto.Round(2);
        const Currency rabat = p.RabatKwot.Round(2);
        w.Brutto = g;
        // Unit prices are rounded to two decimals before the tax is taken off: 10.00 for 3 pieces
        // gives 3.33. A zero quantity gives a zero price instead of a division by zero.
        auto jednostkowa = [&q](Currency wartosc) {
            return q.IsZero() ? Currency() : Currency::Div(wartosc, q, 2);
        };
        w.CenaNetto = ObliczNetto(p.Stawka, jednostkowa(g));
        // Adding the discount back gives the price before it. For 2 pieces worth 18.00 after a
        // discount of 2.00, the gross unit prices are 9.00 for CenaNetto and 10.00 here.
        w.CenaDet = ObliczNetto(p.Stawka, jednostkowa(g + rabat));
        w.CenaDomyslna = w.CenaDet;
        w.PoziomCen = 1;
        // Line numbers count from 1 over the till's own lines, including cancelled ones, so they
        // can differ from the row's place in DSPozycje. Dostepne below must get the same number to
        // find the line's links.
        w.DaneParagonu = ZbudujOdwolanieDoPozycji(true, paragon.ParId, pozycja + 1, paragon.CechyPar,
                                                  paragon.DataCzas, czescT, czescP);
        const Currency z = UdzialZaplaty(zaplacono, rozdzielono, g, false);
        Currency zDostepne;
        Dostepne(linki, paragon.ParId, true, pozycja + 1, q, g, g, z, w, zDostepne);
        if (z > Currency()) {
            w.ZaplaconoWKasie = z;
            w.ZaplaconoWKasieDostepne = zDostepne.Round(2);
        }
        DSPozycje.push_back(w);
    }
}
