/*
 * Decides whether a receipt may be pulled into the target document, an invoice for receipts or a
 * return. There are two entries: one for a receipt already kept as a document, one for a receipt
 * taken from a cash register. Both start by clearing Przyczyna, and the rules they share write a
 * refusal there, so an empty text means that nothing has been refused yet. The checks talk to the
 * user themselves and can change data: the interpretation of a return, or the tax id of a
 * register's receipt. A false result with an empty Przyczyna means the user cancelled.
 */
#include "devices/QORKontrolaParagonu.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/SzukanieKontrahentow.h"
#include "devices/DmQORListaKas.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/RegulyTypowDokumentu.h"
#include "exchange/QORParagonKasowy.h"
#include "framework/Liczby.h"
#include "framework/NazwyKodow.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORPorownanieNIP.h"

#include <array>

using namespace Qt::StringLiterals;

namespace QORKontrolaParagonu_detail
{

// The kind of text under which the receipt document holds its tax id.
constexpr int ZnaczenieNIP = 120;
// The text of the target document that records which receipts were given the payer's tax id.
constexpr int ZnaczenieNotatki = 220;

const QString& TekstBezNIPLub450()
{
    static const QString t = u"Wybrano paragon bez NIP lub 450zł, którego nie można wciągnąć na zwrot\n"_s;
    return t;
}

// "NIP na paragonie: ", the receipt's tax id, the words of the mismatch, the payer's tax id and a line break.
QString TekstNiezgodnegoNIP(const QString& idNa, const QString& nip, const QString& idZgodny,
                            const QString& platnika)
{
    return TekstListyKas(idNa, u"NIP na paragonie: "_s) + nip +
           TekstListyKas(idZgodny, u" nie jest zgodny z NIP-em płatnika: "_s) + platnika + u"\n"_s;
}

} // namespace QORKontrolaParagonu_detail

using namespace QORKontrolaParagonu_detail;

// The checks use `dokument` without testing it, so it must not be null and must outlive this
// object. The day loses its time part, as the receipt's day does before the two are compared.
TQORKontrolaParagonu::TQORKontrolaParagonu(TDmQORWDWykazy* wykazy, TDmQORDokument* dokument, int kasaId,
                                           TDateTime dzien, bool wgNumeru)
    : FWykazy(wykazy), FDokument(dokument), FKasaId(kasaId), FDzien(TdtTools::Date(dzien)),
      FWgNumeru(wgNumeru)
{
}

// Looked up again on each call, so a payer changed between two checks is taken into account.
QString TQORKontrolaParagonu::NipPlatnika()
{
    QString nip;
    PobierzNazweINipKontrahenta(FWykazy, FDokument->PodajPlatnikId(), nip);
    return nip;
}

// Both limits must hold: the invoice is dated 15 January 2020 or earlier, and the receipt is from
// before 1 January 2020. A receipt of 30 December 2019 is exempt on an invoice of 15 January but
// not on one of 16 January; a receipt of 1 January 2020 is never exempt.
bool TQORKontrolaParagonu::CzyZwolnionyZNIP(TDateTime dzienParagonu)
{
    return TdtTools::DateCompare(FDokument->PodajDate(), TDateTime::EncodeDate(2020, 1, 15)) <= 0 &&
           TdtTools::DateCompare(dzienParagonu, TDateTime::EncodeDate(2020, 1, 1)) < 0;
}

// Both ends of the range are allowed, the last being the invoice's own date. A refusal is just
// written to Przyczyna and the caller shows it. `dataParagonu` serves the message alone, so its
// format does not affect the result.
bool TQORKontrolaParagonu::SprawdzZakresDat(TDateTime dzienParagonu, const QString& dataParagonu,
                                            const QString& idOd, const QString& idDo)
{
    const TDateTime od = PodajNajwczesniejszaDateParagonuDoFaktury(FDokument->PodajDate());
    if (TdtTools::DateCompare(dzienParagonu, od) >= 0 &&
        TdtTools::DateCompare(dzienParagonu, FDokument->PodajDate()) <= 0)
        return true;
    Przyczyna = TekstListyKas(idOd, u"Na fakturę można wciągnąć paragony z zakresu dat: "_s) +
                TdtTools::ToString(od, TdtTools::dtfDate) + u" - "_s +
                TdtTools::ToString(FDokument->PodajDate(), TdtTools::dtfDate) + u".\n"_s +
                TekstListyKas(idDo, u"Paragon jest z dnia: "_s) + dataParagonu;
    return false;
}

// A receipt without a tax id passes; one with a tax id must agree with the payer's. Unlike the
// date check, this one shows its refusal itself, so callers just return false. `idy` holds the
// text ids in this order: the opening words, the words of the mismatch, the closing sentence and
// the window title.
bool TQORKontrolaParagonu::SprawdzNIPPlatnika(const QString& nip, const std::array<QString, 4>& idy)
{
    if (nip.trimmed().isEmpty())
        return true;
    const QString platnika = NipPlatnika();
    if (TQORPorownanieNIP::CzyTeSameCyfry(nip, platnika))
        return true;
    Przyczyna = TekstNiezgodnegoNIP(idy[0], nip, idy[1], platnika) +
                TekstListyKas(idy[2], u"Nie można wciągnąć takiego paragonu na fakturę."_s);
    TxTools::MsgBox(Przyczyna, TekstListyKas(idy[3], u"Nie można wciągnąć paragonu"_s),
                    TxTools::mbOK | TxTools::mbIconWarning);
    return false;
}

// A receipt with a tax id and up to the limit belongs to a return of interpretation 5, and other
// receipts belong to a return of any other interpretation. The result is read from Przyczyna, so
// it must be empty on entry. On a false result Przyczyna holds the refusal, or is empty when the
// user cancelled the offered change.
bool TQORKontrolaParagonu::SprawdzZwrot(bool maNIP, bool doLimitu)
{
    const bool paragon450 = maNIP && doLimitu;
    const int opcja1 = FDokument->PodajOpcja1Kasy();
    const QString n5 = NazwaRodzajuDokumentuPrzychodowego(5, false);
    if (paragon450 && opcja1 != 5) {
        const QString poczatek = u"Wybrano paragon z NIP do 450zł, który można wciągnąć tylko na zwrot\n"_s
                                 u"o interpretacji: "_s +
                                 n5 + u".\n"_s;
        TDmQORPozycjeDok* pozycje = FDokument->PodajPozycje();
        // The interpretation can be switched just while the return has no items, as items already
        // pulled in were accepted under the old one. With items present the mismatch becomes a
        // plain refusal.
        if (pozycje == nullptr || pozycje->PodajLiczbePozycji() == 0) {
            if (TxTools::MsgBox(poczatek +
                                    u"Zmienić teraz interpretację zwrotu aby można było wciągnąć wybrany "_s
                                    u"paragon.\n"_s,
                                QString(), TxTools::mbOKCancel | TxTools::mbIconWarning) != TxTools::idOK)
                return false;
            // Changes the target document at once; nothing in this class sets it back if a later
            // check refuses the receipt.
            FDokument->UstawOpcja1Kasy(5);
            return true;
        }
        Przyczyna = poczatek;
    } else if (!paragon450 && opcja1 == 5) {
        Przyczyna = TekstBezNIPLub450() + u"o interpretacji: "_s + n5 + u".\n"_s;
    }
    return Przyczyna.isEmpty();
}

bool TQORKontrolaParagonu::SprawdzDokument(TDmQORDokument* paragon)
{
    Przyczyna.clear();
    // A null receipt fills Przyczyna, and that is what keeps the conditions below from
    // dereferencing it. The same test makes the first refusal win, so the order of the rules
    // decides which reason the user sees.
    if (paragon == nullptr)
        Przyczyna = TekstListyKas(u"err"_s, u"Nie znaleziono dokumentu o podanym id."_s);
    const int typCelu = FDokument->PodajTypDok();
    const bool zwrot = typCelu == TypZwrotu;
    const int opcja1Celu = FDokument->PodajOpcja1Kasy();
    if (Przyczyna.isEmpty() && paragon->PodajTypDok() != TypParagonu)
        Przyczyna = TekstListyKas(u"err_00001"_s, u"Dokument o podanym id nie jest paragonem."_s);
    if (Przyczyna.isEmpty() && !paragon->CzyAktywny())
        Przyczyna = TekstListyKas(u"err_00002"_s, u"Paragon jest oznaczony jako usunięty."_s);
    if (Przyczyna.isEmpty() && paragon->PodajOpcja1Kasy() != 0)
        Przyczyna = TekstListyKas(u"err_00003"_s,
                                  u"Paragon nie został prawidłowo wydrukowany, najpierw napraw błąd."_s);
    // This rule and the next form a pair: a return of interpretation 4 takes just receipts with a
    // non-zero Opcja3, and other returns take just those where it is zero.
    if (Przyczyna.isEmpty() && zwrot && opcja1Celu == 4 && paragon->PodajOpcja3() == 0)
        Przyczyna = TekstListyKas(u"err_00004"_s,
                                  u"Typ zwrotu został ustawiony jako fiskalny zwrot natomiast wybrany "_s
                                  u"paragon nie jest fiskalnym wydaniem prezentu."_s);
    if (Przyczyna.isEmpty() && zwrot && opcja1Celu != 4 && paragon->PodajOpcja3() != 0)
        Przyczyna = TekstListyKas(
            u"err_00005"_s,
            u"Wskazany paragon jest fiskalnym wydaniem prezentu. Taki paragon może być wciągnięty "_s
            u"tylko na zwrot o interpretacji - fiskalne wydanie prezentu."_s);
    if (Przyczyna.isEmpty() && zwrot) {
        const QString nip = paragon->PodajTekst(ZnaczenieNIP);
        // Compared to two decimal places and with the limit included: 450.00 is within it, 450.01
        // is not.
        const bool doLimitu = PorownajZDokladnoscia(2, paragon->PodajRazem(), Currency::FromInt(450)) <= 0;
        // An empty reason after a refusal means the user pressed Cancel, so the method ends
        // without a further message. A filled one goes on to the common message below.
        if (!SprawdzZwrot(!nip.isEmpty(), doLimitu) && Przyczyna.isEmpty())
            return false;
    }

    if (!Przyczyna.isEmpty()) {
        const QString tekst = TekstListyKas(u"str_00004"_s, u"Nie można wciągnąć paragonu o podanym "_s) +
                              (FWgNumeru ? TekstListyKas(u"str_00005"_s, u"numerze"_s)
                                         : TekstListyKas(u"str_00006"_s, u"id"_s)) +
                              TekstListyKas(u"str_00007"_s, u".\r\nPrzyczyna: "_s) + Przyczyna;
        const QString tytul = TekstListyKas(u"pom"_s, u"Błąd lub zły "_s) +
                              (FWgNumeru ? TekstListyKas(u"pom_00001"_s, u"numer "_s)
                                         : TekstListyKas(u"pom_00002"_s, u"id "_s)) +
                              TekstListyKas(u"pom_00003"_s, u"paragonu"_s);
        TxTools::MsgBox(tekst, tytul, TxTools::mbOK | TxTools::mbIconWarning);
        return false;
    }

    // From here on the receipt exists, is active and suits a return; what remains are the invoice
    // rules and the doubts that the user may overrule.
    const TDateTime dzienParagonu = TdtTools::Date(paragon->PodajDate());
    const QString dataParagonu = TdtTools::ToString(paragon->PodajDate(), TdtTools::dtfDate);
    const QString nipParagonu = paragon->PodajTekst(ZnaczenieNIP);
    if (typCelu == TypFakturyDoParagonow) {
        const QString brak = u"Nie można wciągnąć paragonu"_s;
        if (FDokument->PodajOpcja1Do4() == 3) {
            // The range is tested first, and a receipt outside it is refused even when exempt from
            // the tax id rule. Within the range an exempt receipt skips the whole comparison
            // below, while for others a missing tax id is refused just like a different one.
            if (SprawdzZakresDat(dzienParagonu, dataParagonu, u"TDmQORLiAkceptacerr"_s,
                                 u"TDmQORLiAkceptacerr_00001"_s) &&
                !CzyZwolnionyZNIP(dzienParagonu)) {
                const QString platnika = NipPlatnika();
                if (!TQORPorownanieNIP::CzyTeSameCyfry(nipParagonu, platnika)) {
                    if (nipParagonu.trimmed().isEmpty())
                        Przyczyna = TekstListyKas(u"TDmQORLiAkceptacerr_00002"_s,
                                                  u"Na paragonie nie ma podanego NIP-u.\n"_s);
                    else
                        Przyczyna = TekstNiezgodnegoNIP(u"TDmQORLiAkceptacerr_00003"_s, nipParagonu,
                                                        u"QORLiAkceptacerrParTekst"_s, platnika);
                    Przyczyna +=
                        TekstListyKas(u"TDmQORLiAkceptacerr_00004"_s,
                                      u"Nie można wciągnąć takiego paragonu na fakturę gdy płatnikiem jest "_s
                                      u"czynny lub zwolniony podatnik VAT"_s);
                }
            }
            // Collects both kinds of refusal from above, the date range and the tax id, into one
            // message.
            if (!Przyczyna.isEmpty()) {
                TxTools::MsgBox(Przyczyna, TekstListyKas(u"tacTxToolsMsgBoxerrc_str"_s, brak),
                                TxTools::mbOK | TxTools::mbIconWarning);
                return false;
            }
        } else if (!SprawdzNIPPlatnika(
                       nipParagonu, {u"TDmQORLiAkceptacerr_00005"_s, u"QORLiAkceptacerrParTekst_00001"_s,
                                     u"TDmQORLiAkceptacerr_00006"_s, u"tacTxToolsMsgBoxerrc_str_00001"_s})) {
            return false;
        }
    }

    QString uwagi;
    // A different register or day is a doubt and not a refusal, so both remarks are gathered and
    // put to the user in a single question.
    if (FKasaId != paragon->PodajKasaId())
        uwagi += TekstListyKas(u"err_00006"_s,
                               u"\r\nParagon nie został wydrukowany na wybranej drukarce/kasie!"_s);
    if (TdtTools::DateCompare(dzienParagonu, FDzien) != 0)
        uwagi += TekstListyKas(u"err_00007"_s, u"\r\nParagon ma datę "_s) + dataParagonu +
                 TekstListyKas(u"err_00008"_s, u", inną niż wskazana!"_s);
    if (uwagi.isEmpty())
        return true;
    // The remarks stay in Przyczyna even when the user agrees, so callers must go by the result
    // and not by an empty text.
    Przyczyna = uwagi;
    const QString tekst =
        TekstListyKas(u"str_00008"_s, u"Czy na pewno wciągnąć paragon o wpisanym "_s) +
        (FWgNumeru ? TekstListyKas(u"str_00009"_s, u"numerze?"_s) : TekstListyKas(u"str_00010"_s, u"id?"_s)) +
        uwagi;
    const QString tytul =
        TekstListyKas(u"pom_00004"_s, u"Być może zły "_s) +
        (FWgNumeru ? TekstListyKas(u"pom_00005"_s, u"numer "_s) : TekstListyKas(u"pom_00006"_s, u"id "_s)) +
        TekstListyKas(u"pom_00007"_s, u"paragonu"_s);
    // The second button is the default, so confirming without reading answers No.
    return TxTools::MsgBox(tekst, tytul, TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2) ==
           TxTools::idYes;
}

// The receipt is not constant because an agreed tax id is written into it. The register and the
// day given to the constructor are not compared here; for a target that is neither an invoice for
// receipts nor a return, the receipt is accepted without further checks.
bool TQORKontrolaParagonu::SprawdzParagonKasy(TQORParagonKasowy& paragon)
{
    Przyczyna.clear();
    const TDateTime dzienParagonu = TdtTools::Date(paragon.DataCzas);
    // Messages show the time as well, while the comparisons use the day without it.
    const QString dataParagonu = TdtTools::ToString(paragon.DataCzas, TdtTools::dtfDateTime);
    const QString brak = u"Nie można wciągnąć paragonu"_s;
    const int typCelu = FDokument->PodajTypDok();
    if (typCelu == TypFakturyDoParagonow) {
        if (FDokument->PodajOpcja1Do4() == 3) {
            if (SprawdzZakresDat(dzienParagonu, dataParagonu, u"TDmQORLiAkceptacerr_00007"_s,
                                 u"TDmQORLiAkceptacerr_00008"_s)) {
                const QString platnika = NipPlatnika();
                if (!TQORPorownanieNIP::CzyTeSameCyfry(paragon.NIP, platnika)) {
                    if (paragon.NIP.trimmed().isEmpty()) {
                        bool wpisano = false;
                        // The question appears only when parameter 323 exists and is not zero;
                        // otherwise a missing tax id goes straight to the refusal below.
                        const TMCfgParam* p323 = FWykazy->PodajParametr(323, false);
                        if (p323 != nullptr && p323->GetAsInteger() != 0 &&
                            TxTools::MsgBox(u"Wybrany paragon nie ma przypisanego nr NIP.\n"_s
                                            u"Czy wpisać teraz NIP płatnika z faktury: "_s +
                                                platnika + u"\nna wybrany paragon: "_s + paragon.CechyPar +
                                                u" z dnia: "_s + dataParagonu + u"?"_s,
                                            u"Paragon bez NIP"_s,
                                            TxTools::mbYesNo | TxTools::mbIconWarning) == TxTools::idYes) {
                            // Saving comes first, so if it throws, neither the receipt in memory
                            // nor the document's note claims a tax id that was not saved. The copy
                            // in memory is then updated for the caller, who goes on using the same
                            // receipt.
                            ZapiszNIPParagonuKasowego(*FWykazy, paragon.ParId, platnika);
                            paragon.NIP = platnika;
                            QString notatka = FDokument->PodajTekst(ZnaczenieNotatki);
                            // Entries are joined with a semicolon: a note "abc" and receipt 17
                            // give "abc;ParId:17 " followed by the receipt's CechyPar.
                            if (!notatka.isEmpty())
                                notatka += u";"_s;
                            notatka +=
                                u"ParId:"_s + QString::number(paragon.ParId) + u" "_s + paragon.CechyPar;
                            FDokument->UstawTekst(ZnaczenieNotatki, notatka);
                            wpisano = true;
                        }
                        // A tax id just entered, or a receipt from the exempt period, leaves
                        // Przyczyna empty, and the receipt is accepted. The exemption covers a
                        // missing tax id here; a different one is refused in the branch below
                        // whatever the dates.
                        if (!wpisano && !CzyZwolnionyZNIP(dzienParagonu))
                            Przyczyna = TekstListyKas(u"TDmQORLiAkceptacerr_00009"_s,
                                                      u"Na paragonie nie ma podanego NIP-u.\n"_s);
                    } else {
                        Przyczyna = TekstNiezgodnegoNIP(u"TDmQORLiAkceptacerr_00010"_s, paragon.NIP,
                                                        u"MLiAkceptacerrparagonNIP"_s, platnika);
                    }
                    // The closing sentence is added just to an existing refusal; on its own it
                    // would turn an accepted receipt into a refused one, since the test below
                    // looks for any text.
                    if (!Przyczyna.isEmpty())
                        Przyczyna += TekstListyKas(
                            u"TDmQORLiAkceptacerr_00011"_s,
                            u"Nie można wciągnąć takiego paragonu na fakturę gdy płatnikiem jest "_s
                            u"czynny lub zwolniony podatnik VAT"_s);
                }
            }
            if (!Przyczyna.isEmpty()) {
                TxTools::MsgBox(Przyczyna, TekstListyKas(u"tacTxToolsMsgBoxerrc_str_00002"_s, brak),
                                TxTools::mbOK | TxTools::mbIconWarning);
                return false;
            }
            return true;
        }
        // The called check has already shown its message, so a refusal needs no further one here.
        if (!SprawdzNIPPlatnika(paragon.NIP,
                                {u"TDmQORLiAkceptacerr_00012"_s, u"MLiAkceptacerrparagonNIP_00001"_s,
                                 u"TDmQORLiAkceptacerr_00013"_s, u"tacTxToolsMsgBoxerrc_str_00003"_s}))
            return false;
        return true;
    }
    if (typCelu == TypZwrotu) {
        const bool doLimitu = PorownajZDokladnoscia(2, paragon.Brutto, Currency::FromInt(450)) <= 0;
        if (!SprawdzZwrot(!paragon.NIP.isEmpty(), doLimitu)) {
            // After Cancel in the question about the interpretation there is no reason to show, so
            // the method ends without a message.
            if (!Przyczyna.isEmpty())
                TxTools::MsgBox(Przyczyna, TekstListyKas(u"tacTxToolsMsgBoxerrc_str_00003"_s, brak),
                                TxTools::mbOK | TxTools::mbIconWarning);
            return false;
        }
    }
    return true;
}
