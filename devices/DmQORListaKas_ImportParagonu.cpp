/*
 * Brings a receipt from the marked device onto the target document, or just into the database when
 * there is no document. The path splits by device kind: kind 3 looks among stored receipts by id
 * or number and can fall back to a chooser of that day's receipts, while kind 1 searches the
 * database and then orders the receipt from the device. Both check a single receipt against the
 * document before importing it. The chooser is a replaceable function shared by the whole program
 * and guarded by a mutex.
 */
#include "devices/DmQORListaKas.h"

#include "config/DmQORWDWykazy.h"
#include "config/MetodaCenMagazynowych.h"
#include "config/OperacjeSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORKasa.h"
#include "devices/QORKontrolaParagonu.h"
#include "devices/QORUrzadzenie.h"
#include "devices/WystawZleceniaSerKas.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/QORZakresListyDokumentow.h"
#include "exchange/ImportParagonowNaDokument.h"
#include "exchange/QORParagonKasowy.h"
#include "framework/QORWDError.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QMutex>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace DmQORListaKas_ImportParagonu_detail
{

constexpr int ZlecenieImportuParagonu = 3;

void Ostrzez(const QString& tekst, const QString& tytul)
{
    TxTools::MsgBox(tekst, tytul, TxTools::mbOK | TxTools::mbIconWarning);
}

QMutex& BlokadaWyboru()
{
    static QMutex blokada;
    return blokada;
}

// Read or replace the returned function only while holding BlokadaWyboru, because the reference
// itself gives no protection. An empty function means that the built-in choosers apply.
TWyborParagonowKasy& Wybor()
{
    static TWyborParagonowKasy wybor;
    return wybor;
}

// The receipts chosen here on the target document are imported by the list's own check of the choice;
// the caller only learns their ids.
bool WybierzZWykazuWTle(TDmQORWDWykazy& wykazy, const TWyborParagonowUrzadzenia& wybor,
                        TMacSetOfIntegers& wybrane)
{
    TQORWykLadWTle_DokFiltryStale stale;
    stale.UstawTypDok(0, &wykazy, 21, false);
    // Clearing first leaves 0 as the sole admitted value of option 1, whatever the filter held
    // before.
    stale.PodajOpcje(1).Wyczysc();
    stale.PodajOpcje(1).Dodaj(0);
    stale.PodajOpcje(3).Wyczysc();
    for (int wartosc : wybor.WartosciOpcji3.Values())
        stale.PodajOpcje(3).Dodaj(wartosc);
    stale.KontekstDokumentow.Ustaw(wybor.Dokument, wybor.DokumentDrugi);
    if (wybor.Identyfikatory != nullptr)
        stale.UstawDokumentyWskazane(*wybor.Identyfikatory);
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(&wykazy, stale);
    lista->UstawKase(wybor.KasaId);
    lista->UstawZakresDat(wybor.Dzien, wybor.Dzien);
    TQORWykLadWTle_DzialanieOkna& dzialanie = lista->PodajDzialanieOkna();
    if (wybor.Jeden) {
        dzialanie.UstawWyborJednego(false);
        // The id counts only when the window was confirmed and a row was really picked; a negative
        // id leaves the result empty and so gives false.
        if (lista->PokazOkno() && dzialanie.WybranyId >= 0)
            wybrane.Add(dzialanie.WybranyId);
        return !wybrane.GetIsEmpty();
    }
    dzialanie.UstawWyborWielu(true, true, true, {}, {}, true);
    // The window works directly on the caller's set, so marks may already be there when the user
    // cancels. That is why a refused window is followed by clearing it.
    dzialanie.ZaznaczoneId = &wybrane;
    if (!lista->PokazOkno())
        wybrane.Clear();
    return !wybrane.GetIsEmpty();
}

} // namespace DmQORListaKas_ImportParagonu_detail

using namespace DmQORListaKas_ImportParagonu_detail;

bool WybierzParagonyZListyDokumentow(TDmQORWDWykazy& wykazy, const TWyborParagonowUrzadzenia& wybor,
                                     TMacSetOfIntegers& wybrane)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, &wykazy);
    lista->UstawTypDok(21);
    lista->KasaFiltra = wybor.KasaId;
    lista->ZmianaFiltraKasy = false;
    lista->WartosciOpcji1().Clear();
    lista->WartosciOpcji1().Add(0);
    lista->WartosciOpcji3().CopySet(wybor.WartosciOpcji3);
    // The range starts and ends on the same day, so the list is held to the receipts of that one
    // day.
    TQORZakresListyDokumentow zakres;
    zakres.JakiZakres = 5;
    zakres.UstawOdDo(wybor.Dzien, wybor.Dzien);
    lista->UstawZakresDat(zakres, false);
    lista->NarzucZakresDat();
    // The list takes the marked receipts onto the target document itself when the user confirms, and keeps
    // to those the document may cover, as the background list does with the same two documents.
    lista->ParagonyDoFaktury().Ustaw(wybor.Dokument, wybor.DokumentDrugi);
    if (wybor.Identyfikatory != nullptr)
        lista->IdentyfikatoryFiltra = wybor.Identyfikatory;
    if (wybor.Jeden) {
        int id = -1;
        if (lista->WybierzElement(nullptr, &id) && id >= 0)
            wybrane.Add(id);
        return !wybrane.GetIsEmpty();
    }
    // As in the other chooser, a refusal empties the set, so that the result depends only on
    // confirmed ids.
    if (!lista->WybierzElementyZZaznaczeniem(wybrane, false, nullptr, false))
        wybrane.Clear();
    return !wybrane.GetIsEmpty();
}

TWyborParagonowKasy UstawWyborParagonowKasy(TWyborParagonowKasy wybor)
{
    // The swap leaves the earlier function in the parameter, which is then returned. A caller can
    // thus put the previous chooser back later by passing it in again.
    QMutexLocker l(&BlokadaWyboru());
    std::swap(Wybor(), wybor);
    return wybor;
}

// Needs at least one marked device, which AkceptacjaWyboru checks before calling. The result goes
// back as the window's acceptance, so false keeps the choice from being accepted.
bool TDmQORListaKas::ImportujParagon(TMacSetOfIntegers& idy)
{
    // Deleting from the end keeps the first device at index 0; with ids 4, 7 and 9 only 4 remains.
    while (idy.GetCount() > 1)
        idy.Delete(idy.GetCount() - 1);
    ZapamietajWybor(idy);
    auto kasa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy);
    kasa->Wczytaj(idy.GetValues(0));
    const TDateTime dzien = TdtTools::Date(CfgKontekst.ParamByName(u"DataParagonu"_s).GetAsDateTime());
    // Kind 3 needs a target document, since its import works on that document without testing for
    // null. Without one, as with kinds other than 1 and 3, the choice is refused.
    if (kasa->PodajRodzaj() == 3 && Dokument != nullptr)
        return ImportujParagonDrukarki(*kasa, idy, dzien);
    if (kasa->PodajRodzaj() == 1)
        return ImportujParagonKasy(*kasa, idy, dzien);
    return false;
}

// Settles on one receipt id from three parameters, where a negative value means not given. A given
// id wins, then the receipt number, then the system number. For example, id -1, number -1 and
// system number 57 search by 57, but id -1, number 12 and system number 57 search by 12.
bool TDmQORListaKas::ImportujParagonDrukarki(TDmQORKasa& kasa, TMacSetOfIntegers& idy, TDateTime dzien)
{
    TMacSetOfIntegers znalezione;
    int id = CfgKontekst.ParamByName(u"IdParagonuWBazie"_s).GetAsInteger();
    const int numer = CfgKontekst.ParamByName(u"NumerParagonu"_s).GetAsInteger();
    const int numerSystemowy = CfgKontekst.ParamByName(u"NumerSystemowy"_s).GetAsInteger();
    bool wgNumeru = false;
    const QString dnia = TdtTools::ToString(dzien, TdtTools::dtfDate);
    if (id < 0 && numer < 0 && numerSystemowy >= 0) {
        wgNumeru = true;
        ZnajdzParagonyPoNumerzeSystemowym(QString::number(numerSystemowy), znalezione, dzien,
                                          kasa.PodajNumer());
        if (znalezione.GetIsEmpty())
            Ostrzez(TekstListyKas(u"str"_s, u"Nie znaleziono paragonu o numerze systemowym "_s) +
                        QString::number(numerSystemowy) + TekstListyKas(u"str_00001"_s, u" dnia "_s) + dnia +
                        u"."_s,
                    TekstListyKas(u"TxToolsMsgBoxstrc_str"_s, u"Błąd lub zły numer systemowy paragonu"_s));
        else if (znalezione.GetCount() == 1)
            id = znalezione.GetValues(0);
    }
    if (id < 0 && numer >= 0) {
        wgNumeru = true;
        ZnajdzParagonyPoNumerze(numer, znalezione, dzien);
        if (znalezione.GetIsEmpty())
            Ostrzez(TekstListyKas(u"str_00002"_s, u"Nie znaleziono paragonu o numerze "_s) +
                        QString::number(numer) + TekstListyKas(u"str_00003"_s, u" dnia "_s) + dnia + u"."_s,
                    TekstListyKas(u"TxToolsMsgBoxstrc_str_00001"_s, u"Błąd lub zły numer paragonu"_s));
        else if (znalezione.GetCount() == 1)
            id = znalezione.GetValues(0);
    }
    // Two cases lead to the chooser: nothing was given to search by, or the number matched several
    // receipts. A number with no match has already been reported, so it just returns false.
    if (id < 0) {
        if (!wgNumeru || znalezione.GetCount() > 1)
            return WybierzParagonyDnia(kasa, idy, dzien, znalezione);
        return false;
    }

    auto paragon = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy);
    bool wczytany = true;
    try {
        paragon->Wczytaj(id);
    } catch (const EQORWDError& e) {
        // Only a missing row is the user's wrong id; any other failure is shown as itself.
        if (e.MacCode() != 2001)
            throw;
        wczytany = false;
    }
    // A receipt missing from the database reaches the check as null instead of as an unloaded
    // document. The last argument tells the check whether the receipt was looked up by a number.
    TQORKontrolaParagonu kontrola(Wykazy, Dokument, kasa.PodajId(), dzien, wgNumeru);
    if (!kontrola.SprawdzDokument(wczytany ? paragon.get() : nullptr))
        return false;
    // The device passed on is the one stored on the receipt, not the one marked in the list.
    const bool przyjety =
        ImportujParagonNaDokument(Dokument, id, true, paragon->PodajKasaId(), DokumentDrugi);
    if (przyjety && WybraneId != nullptr) {
        WybraneId->Add(id);
        DataImportowanegoParagonu = paragon->PodajDate();
    }
    return przyjety;
}

// Dokument must not be null here; ImportujParagon ensures it by taking the kind 3 path only with a
// document.
bool TDmQORListaKas::WybierzParagonyDnia(TDmQORKasa& kasa, TMacSetOfIntegers& idy, TDateTime dzien,
                                         const TMacSetOfIntegers& znalezione)
{
    // The set still holds the device id and is reused for receipt ids. Left in place, that id
    // would pass for a chosen receipt below.
    idy.Clear();
    TWyborParagonowUrzadzenia wybor;
    wybor.KasaId = kasa.PodajId();
    wybor.Dzien = dzien;
    wybor.Dokument = Dokument;
    wybor.DokumentDrugi = DokumentDrugi;
    wybor.NowyWykaz = Wykazy->CzyNowyWykazDokumentow();
    const int typ = Dokument->PodajTypDok();
    const bool zwrot = typ == TQORKontrolaParagonu::TypZwrotu;
    const bool fiskalnyZwrot = zwrot && Dokument->PodajOpcja1Kasy() == 4;
    // One receipt is allowed in three cases: a return with non-zero option 3 under a non-zero
    // price method, a return whose till option 1 is 4, and, in the duty-free zone, a return or an
    // invoice to receipts.
    wybor.Jeden =
        (zwrot && Dokument->PodajOpcja3() != 0 && PodajMetodeCenMagazynowych(*Wykazy) != 0) ||
        fiskalnyZwrot ||
        (Wykazy->CzyStrefaWolnoclowa() && (zwrot || typ == TQORKontrolaParagonu::TypFakturyDoParagonow));
    // A return admits a single value, 1 when its till option 1 is 4 and 0 otherwise. Other
    // document types leave the set empty and so unrestricted.
    if (zwrot)
        wybor.WartosciOpcji3.Add(fiskalnyZwrot ? 1 : 0);
    // Only a pointer is handed over, so the caller's set must live until the chooser returns.
    if (znalezione.GetCount() > 1)
        wybor.Identyfikatory = &znalezione;
    TWyborParagonowKasy wybierz;
    {
        // The function is copied under the lock and called after its release. The chooser may keep
        // a window open for long, and a call to UstawWyborParagonowKasy from inside it would
        // otherwise block on the same mutex.
        QMutexLocker l(&BlokadaWyboru());
        wybierz = Wybor();
    }
    if (!wybierz)
        wybierz = wybor.NowyWykaz ? &WybierzZWykazuWTle : &WybierzParagonyZListyDokumentow;
    if (!wybierz(*Wykazy, wybor, idy))
        idy.Clear();
    const bool przyjety = !idy.GetIsEmpty();
    if (przyjety && WybraneId != nullptr) {
        for (int id : idy.Values())
            WybraneId->Add(id);
        DataImportowanegoParagonu = dzien;
    }
    return przyjety;
}

// Starts with a search of the database when the driver has option 104, and turns to the device
// only if that gives no id. Here true can also mean that the list closes after a warning, without
// any receipt imported.
bool TDmQORListaKas::ImportujParagonKasy(TDmQORKasa& kasa, TMacSetOfIntegers& idy, TDateTime dzien)
{
    TQORSterownik* sterownik = kasa.PodajSterownikUrzadzenia(false);
    int id = -1;
    bool przyjety = false;
    if (CzyKasaOpcja104(sterownik)) {
        TQORKonwerterFiltrowParagonuSerKas konwerter(kasa, sterownik, QString(), &CfgKontekst);
        // The three values are filled by the driver's way of searching and then passed to the
        // database search; if no way can be given, the import stops with error 2901.
        int t = -1, z = -1, p = -1;
        if (!PodajSposobSzukaniaParagonu(sterownik, &konwerter, t, z, p))
            throw EQORWDError(2901);
        id = ZnajdzParagonWgCech(*Wykazy, kasa.PodajId(), t, dzien, z, p);
        przyjety = id >= 0;
    }
    // With a target document no message is needed, because the found receipt goes on to the check
    // and the import below.
    if (id >= 0 && Dokument == nullptr)
        Ostrzez(
            TekstListyKas(u"str_00011"_s, u"Paragon jest już w bazie danych\r\n"_s) +
                TekstListyKas(u"str_00012"_s, u"dlatego nie będzie ponownie importowany z kasy fiskalnej."_s),
            TekstListyKas(u"TxToolsMsgBoxstrc_str_00002"_s, u"Znaleziono paragon"_s));
    if (id < 0) {
        if (!CzyKasaOpcja102(sterownik)) {
            Ostrzez(TekstListyKas(u"str_00013"_s, u"Nie znaleziono paragonu w bazie danych\r\n"_s) +
                        TekstListyKas(u"str_00014"_s,
                                      u"a sterownik kasy nie obsługuje importu paragonu na dokument."_s),
                    TekstListyKas(u"TxToolsMsgBoxstrc_str_00003"_s, u"Nie znaleziono paragonu"_s));
            return true;
        }
        // When parameter 723 is set, the device must belong to this workstation. A missing or zero
        // parameter skips the test.
        const TMCfgParam* zsk = Wykazy->PodajParametr(723, false);
        if (zsk != nullptr && zsk->GetAsInteger() != 0 &&
            !PodajBazeDanych()->CzyNazwaStanowiskaJest(kasa.PodajStanowisko())) {
            Ostrzez(
                TekstListyKas(u"str_00015"_s, u"Nie znaleziono paragonu w bazie danych\r\n"_s) +
                    TekstListyKas(
                        u"str_00016"_s,
                        u"a nie można na tym stanowisku wykonać importu paragonu na dokument,\r\n"_s) +
                    TekstListyKas(u"str_00017"_s, u"bo wybrana kasa jest obsługiwana z innego stanowiska."_s),
                TekstListyKas(u"TxToolsMsgBoxstrc_str_00004"_s, u"Nie znaleziono paragonu"_s));
            return true;
        }
        // Tested before the orders are issued, so that none is placed when there is no handler to
        // carry the communication through.
        if (!Wykazy->OnStatusKomunikacji)
            throw EQORWDError(2035);
        QStringList zlecenia;
        WystawZleceniaSerKas(Wykazy, ZlecenieImportuParagonu, idy, zlecenia, &CfgKontekst, 0, QString());
        Wykazy->SkopiujOstatnieZlecenia(&idy, &zlecenia,
                                        TekstListyKas(u"WykazySkopiujOZlecIdsy"_s, u"IMPORT PARAGONU"_s));
        // Without a document nobody needs the receipt's id, so null is passed and the outcome is
        // not examined.
        if (Dokument == nullptr) {
            Wykazy->OnStatusKomunikacji(*Wykazy, true, nullptr);
            return true;
        }
        // The handler writes the id of the imported receipt here; a value still negative
        // afterwards means that the import failed.
        Wykazy->OnStatusKomunikacji(*Wykazy, true, &id);
        if (id < 0) {
            Ostrzez(TekstListyKas(u"str_00018"_s, u"Nie udało się zaimportować paragonu z kasy."_s),
                    TekstListyKas(u"TxToolsMsgBoxstrc_str_00005"_s, u"Import paragonu z kasy"_s));
            return false;
        }
        przyjety = true;
    }
    // Without a document only a receipt found in the database gets this far, since the device path
    // has already returned. The result is therefore true.
    if (Dokument == nullptr)
        return przyjety;

    // Receipts found in the database and those just fetched from the device meet here and pass the
    // same check.
    TQORParagonKasowy paragon = WczytajParagonKasowy(*Wykazy, id);
    TQORKontrolaParagonu kontrola(Wykazy, Dokument, kasa.PodajId(), dzien, false);
    if (!kontrola.SprawdzParagonKasy(paragon))
        return false;
    if (!ImportujParagonNaDokument(Dokument, id, false, kasa.PodajId(), DokumentDrugi))
        return false;
    // The date comes from the receipt itself, with the time cut off, and is set only after the
    // import has succeeded.
    DataImportowanegoParagonu = TdtTools::Date(paragon.DataCzas);
    return przyjety;
}
