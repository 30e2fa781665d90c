/*
 * Links numbered configuration parameters to handler methods by name. One set of tables, a table
 * for each event, turns a method name into a member pointer; a further table lists the names that
 * a parameter number uses. NazwyDlaParametru gives the names for a number, adding default text
 * handlers for drop lists, and Powiaz sets one event of a parameter for one name. No state is kept
 * here, but the bound events refer to the TDmQORWDWykazy object passed in, which must outlive
 * them. A new handler needs an entry in its event's table before a row can use its name.
 */
#include "config/ZdarzeniaParametrow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"

#include <algorithm>

namespace
{
using W = TDmQORWDWykazy;
// M is the member pointer type of one event, so a table accepts only methods with that event's
// argument list; a method entered in a table of another signature does not compile.
template <class M> struct TMetoda {
    // The key that Znajdz compares. It need not be the name of the method in the next field,
    // because several keys may lead to one method.
    const char* Nazwa;
    // Holds no object: the method is called later on the TDmQORWDWykazy object that was given to
    // Powiaz.
    M Metoda;
};

// The name is written once and becomes both the key and the pointer, so the two cannot drift
// apart, and renaming a method stops the build until its entry follows. In METODA_JAK only the
// second argument is checked that way, the first being mere text. The names in Wiersze are text as
// well and have to be changed by hand.
#define METODA(nazwa) {#nazwa, &W::nazwa}
// A name whose handler does what another one does is bound to that one.
#define METODA_JAK(nazwa, metoda) {#nazwa, &W::metoda}

// The text to show is handed back through the QString reference. Several keys lead to one method:
// rows 68, 87, 446 and 665 of Wiersze name CfgParamsIntGetText directly, while rows 40, 94, 724
// and 725 reach it under other names. A change to that method therefore affects all of these
// parameters. To give row 40 a behaviour of its own, replace its METODA_JAK entry with METODA and
// a method of that name; the row itself can stay as it is.
const TMetoda<void (W::*)(TMCfgParam&, QString&, bool)> GetText[] = {
    METODA(CfgParamsReadOnlyDropGetText),
    METODA(CfgParamsIntGetText),
    METODA(CfgParamsIleDniGetText),
    METODA(CfgPartieParamsUslugaZamkDniaOpoznienieRozliczaniaGetText),
    METODA_JAK(CfgZSKZakresOd1GetText, CfgParamsIntGetText),
    METODA(CfgParamsRabatKthGetText),
    METODA(CfgParamsMarginesZmianGetText),
    METODA(CfgParamsKwotaGetText),
    METODA(CfgZakupyParamsZakupyPodatekVatRRGetText),
    METODA(CfgFirmaParamsNrSklepuGetText),
    METODA(CfgCentralaParamsIleSklepowWidoczneNaCentrDokGetText),
    METODA(CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKGetText),
    METODA(CfgCentralaParamsNarzucacSklepomCzasAlarmuReplikacjiGetText),
    METODA(CfgSprzedazParamsSprzedazIleDniTermPlatnNaWydrFaktGetText),
    METODA(CfgInneParamsMaxRozmiarZdjeciaReklamacjiGetText),
    METODA(CfgUrzadzeniaParamsZSKLiczbaKasOfflineGetText),
    METODA(CfgParamsIleZnakowGetText),
    METODA_JAK(CfgWykazyParamsOffsetPLUGetText, CfgParamsIntGetText),
    METODA_JAK(CfgWykazyParamsMaxIloscWOpakZbKoduDodGetText, CfgParamsIntGetText),
    METODA(CfgCentralaParamsURLTalvexowGetText),
    METODA(CfgInneParamsURLRavilowGetText),
    METODA(CfgSprzedazParamsZbijanieSpDetOdDatyGetText),
    METODA_JAK(CfgCentralaParamsDokReplikZamNaCentrZamOdDatyGetText, CfgSprzedazParamsZbijanieSpDetOdDatyGetText),
    METODA(CfgInneParamsDomyslnaDataWaznosciKartyKontrGetText),
    METODA(CfgInneParamsDataKPKWSklepRapKasowyGetText),
    METODA(CfgInneParamsOkresZamknietyNieDoRuszeniaGetText),
    METODA(CfgCentralaParamsReplikacjaOdDatyGetText),
    METODA(CfgFirmaParamsDataUrodzeniaGetText),
    METODA(CfgKsiegowoscParamsKoniecOkresuZamknietegoGetText),
    METODA(CfgWykazyParamsDomyslnyMagazynGetText),
    METODA_JAK(CfgProdukcjaParamsProdukcjaMagazynDrugiEtapGetText, CfgWykazyParamsDomyslnyMagazynGetText),
    METODA(CfgWykazyParamsDomyslnyAsortymentGetText),
    METODA(CfgWykazyParamsDomyslnaJMGetText),
    METODA(CfgFirmaParamsKrajGetText),
    METODA(CfgParamsKthGetText),
    METODA(CfgWykazyParamsJMWazoneGetText),
    METODA(CfgWykazyParamsDomyslnaStawkaGetText),
    METODA(CfgFirmaParamsWojewodztwoGetText),
    METODA(CfgInneParamsImportZKolektoraTypEDIGetText),
    METODA(CfgInneParamsRozlDokDomyslnaMetodaZaplatyGetText),
    METODA(CfgCentralaParamsReplikacjaHistoriiKursowGetText),
    METODA(CfgInneParamsPodsumowanieSprzedazyNaMPMWZakGetText),
    METODA(CfgInneParamsWyrNaDokZamTowarowZDodatnimStanMinGetText),
    METODA(CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyGetText),
    METODA(CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowGetText),
};

// The text comes in as a constant, so a handler leaves its result in the parameter.
// CfgZSKZakresOd1SetText serves rows 724 and 725 and, under the key
// CfgWykazyParamsOkresObslugiHZCSetText, row 68 too. Rows 84 and 85 use two keys for one method,
// each call with its own parameter. CfgParamsReadOnlyDropSetText, like its GetText partner, is
// also added by NazwyDlaParametru, so both entries are needed whether or not a row names them.
const TMetoda<void (W::*)(TMCfgParam&, const QString&, int)> SetText[] = {
    METODA(CfgParamsReadOnlyDropSetText),
    METODA(CfgParamsUpDownSetText),
    METODA(CfgParamsIntSetText),
    METODA(CfgZSKZakresOd1SetText),
    METODA(CfgParamsRabatKthSetText),
    METODA(CfgParamsMarginesZmianSetText),
    METODA(CfgParamsKwotaSetText),
    METODA_JAK(CfgWykazyParamsOkresObslugiHZCSetText, CfgZSKZakresOd1SetText),
    METODA(CfgWykazyParamsDomyslnieDniNowosciTowaruSetText),
    METODA(CfgZakupyParamsZakupyPodatekVatRRSetText),
    METODA(CfgCentralaParamsJQorReplKlientOdstepPolaczenSetText),
    METODA(CfgParamsPierwszyKodWlasnySetText),
    METODA(CfgWykazyParamsPierwszyKodWazonySetText),
    METODA_JAK(CfgWykazyParamsOstatniKodWazonySetText, CfgWykazyParamsPierwszyKodWazonySetText),
    METODA(CfgWykazyParamsOffsetPLUSetText),
    METODA(CfgWykazyParamsMaxIloscWOpakZbKoduDodSetText),
    METODA(CfgInneParamsTekstyDodatkoweSetText),
    METODA(CfgFirmaParamsNaliczaniePktLojWCentraliSetText),
    METODA(CfgWykazyParamsStratyMiesaWgSprzedazySetText),
    METODA(CfgCentralaParamsURLTalvexowSetText),
    METODA(CfgInneParamsURLRavilowSetText),
    METODA(CfgPartieParamsOkresZamknietyNieDoRuszeniaSetText),
    METODA(CfgCentralaParamsReplikacjaOdDatySetText),
    METODA(CfgFirmaParamsDataUrodzeniaSetText),
    METODA(CfgKsiegowoscParamsKoniecOkresuZamknietegoSetText),
    METODA(CfgWykazyParamsDomyslnaStawkaSetText),
    METODA(CfgFirmaParamsWojewodztwoSetText),
    METODA(CfgWykazyParamsRolaUzytkownika1SetText),
    METODA(CfgSprzedazParamsSprzedazRolaKasjera1SetText),
    METODA(CfgFirmaParamsBankSetText),
    METODA(CfgFirmaParamsKontoSetText),
    METODA_JAK(CfgWykazyParamsArtykulySetText, CfgParamsReadOnlyDropSetText),
    METODA(CfgInneParamsImportZKolektoraTypEDISetText),
    METODA(CfgSprzedazParamsZdalneZarzadzanieCenamiSetText),
    METODA(CfgCentralaParamsNarzucacCeneZKartyTowaruSetText),
    METODA(CfgCentralaParamsCenyZakDlaSklepowFranszyzowychSetText),
    METODA(CfgCentralaParamsNarzucacUzytkownikowNaSklepySetText),
    METODA(CfgCentralaParamsNarzucacPasekNarzedziowySetText),
    METODA(CfgCentralaParamsNarzucacRoleUzytkownikowSetText),
    METODA(CfgCentralaParamsNarzucacRoleKasjerowSetText),
    METODA(CfgCentralaParamsNarzucacWzorceGrupowegoGenRecepturSetText),
    METODA(CfgCentralaParamsNarzucacProwizjeIOdsetkiSetText),
    METODA(CfgCentralaParamsNarzucacBankiIKontaBankoweSetText),
    METODA(CfgCentralaParamsBlokadaReplikacjiKthSetText),
    METODA(CfgCentralaParamsDokumentySklepoweDoMagazynowSetText),
    METODA(CfgCentralaParamsPowiazaniaTowWRepluSetText),
    METODA(CfgCentralaParamsRozliczeniaSiecioweSetText),
    METODA(CfgCentralaParamsReplikacjaAsortymentowNaSklepySetText),
    METODA(CfgCentralaParamsReplikacjaWzorcowRecepturSetText),
    METODA(CfgCentralaParamsReplikacjaStalychTekstowDokumentowSetText),
    METODA(CfgCentralaParamsReplikacjaPosPaymentFormSetText),
    METODA(CfgCentralaParamsSetText),
    METODA(CfgSklepParamsSetText),
    METODA(CfgUrzadzeniaParamsZSKTylkoSprawdzarkiSetText),
    METODA(CfgInneParamsCenaFifoWCenieMagSetText),
    METODA(CfgInneParamsPozCenFifoWRapSetText),
    METODA(CfgInneParamsSposobLiczeniaRapKasowegoSetText),
    METODA(CfgPartieParamsPartieObslugaPaszportowRoslinSetText),
    METODA(CfgSprzedazParamsQorEDIAktualizacjaCenSpCentNaModPZMPSetText),
    METODA(CfgSprzedazParamsSprzedazFPlatPrzelewOd15kSetText),
    METODA(CfgSprzedazParamsSprzedazKalkulacjaZamOdbSetText),
    METODA(CfgSprzedazParamsSprzedazOstrzegacPonizejMarzySetText),
    METODA(CfgSprzedazParamsSprzedazWarunkiPlatnosciZPlatnikaSetText),
    METODA(CfgSprzedazParamsZwParTylkoInfoSetText),
    METODA(CfgTalvoprintParamsRegulyRabatoweSetText),
    METODA(CfgZakupyParamsZakupyFPlatPrzelewOd15kSetText),
    METODA(CfgZakupyParamsZakupyWarunkiPlatnosciZPlatnikaSetText),
};

// The parameter is constant here and the results leave through the five references: a text, an
// int, two doubles and a date. The compiler cannot tell the two doubles apart, so their order must
// be the same in the method and in the wrapper made by Powiaz. Sharing is widest in this table:
// CfgWykazyParamsDomyslnyIdDecode serves rows 28 to 30, 33, 35, 240, 493, 551 and 552 by its own
// name and rows 670, 743 and 744 by other keys, while row 31 has a decoder of its own.
const TMetoda<void (W::*)(const TMCfgParam&, int, QString&, int&, double&, double&, TDateTime&)> Decode[] = {
    METODA(CfgParamsIleDniDecode),
    METODA(CfgZakres_1_999_Decode),
    METODA(CfgSprzedazParamsSprzedazRozliczacMinutDecode),
    METODA_JAK(CfgSprzedazParamsSprzedazCzasNaReklamacjeDecode, CfgSprzedazParamsSprzedazRozliczacMinutDecode),
    METODA_JAK(CfgSprzedazParamsSprzedazIleDniTermPlatnNaWydrFaktDecode, CfgSprzedazParamsSprzedazRozliczacMinutDecode),
    METODA(CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode),
    METODA(CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKDecode),
    METODA(CfgZSKZakresOd1Decode),
    METODA(CfgParamsRabatKthDecode),
    METODA(CfgParamsMarginesZmianDecode),
    METODA(CfgParamsKwotaDecode),
    METODA(CfgWykazyParamsDniHistoriiDostawDecode),
    METODA(CfgWykazyParamsOkresObslugiHZCDecode),
    METODA(CfgWykazyParamsDomyslnieDniNowosciTowaruDecode),
    METODA(CfgZakupyParamsZakupyPodatekVatRRDecode),
    METODA(CfgFirmaParamsNrSklepuDecode),
    METODA(CfgCentralaParamsKonsolaZamRapSprzedIloscDniDecode),
    METODA_JAK(CfgInneParamsMaxRozmiarZdjeciaReklamacjiDecode, CfgParamsIleDniDecode),
    METODA(CfgInneParamsIleDniRaportySzybkieDecode),
    METODA(CfgUrzadzeniaParamsZSKLiczbaKasOfflineDecode),
    METODA(CfgCentralaParamsJQorReplKlientOdstepPolaczenDecode),
    METODA(CfgParamsKodKreskowyDecode),
    METODA(CfgParamsPrefixKoduWlasnegoDecode),
    METODA_JAK(CfgWykazyParamsGKTPrefixKoduWlasnegoDecode, CfgParamsPrefixKoduWlasnegoDecode),
    METODA(CfgParamsPierwszyKodWlasnyDecode),
    METODA(CfgWykazyParamsPierwszyKodWazonyDecode),
    METODA_JAK(CfgWykazyParamsOstatniKodWazonyDecode, CfgWykazyParamsPierwszyKodWazonyDecode),
    METODA(CfgWykazyParamsOffsetPLUDecode),
    METODA(CfgWykazyParamsMaxIloscWOpakZbKoduDodDecode),
    METODA(CfgCentralaParamsPrefixCKUDecode),
    METODA(CfgInneParamsTekstyDodatkoweDecode),
    METODA(CfgFirmaParamsNaliczaniePktLojWCentraliDecode),
    METODA(CfgWykazyParamsStratyMiesaWgSprzedazyDecode),
    METODA(CfgInneParamsJPKSeparatorSekcjiBNrDokDecode),
    METODA(CfgInneParamsGodzinaZamknieciaDniaDecode),
    METODA(CfgSprzedazParamsZbijanieSpDetOdDatyDecode),
    METODA_JAK(CfgCentralaParamsDokReplikZamNaCentrZamOdDatyDecode, CfgSprzedazParamsZbijanieSpDetOdDatyDecode),
    METODA(CfgInneParamsDomyslnaDataWaznosciKartyKontrDecode),
    METODA(CfgInneParamsDataKPKWSklepRapKasowyDecode),
    METODA(CfgInneParamsOkresZamknietyNieDoRuszeniaDecode),
    METODA(CfgInneParamsDataZmianyStawekVATDecode),
    METODA(CfgWykazyParamsDomyslnyIdDecode),
    METODA(CfgWykazyParamsDomyslnyMagZmOIdDecode),
    METODA_JAK(CfgProdukcjaParamsProdukcjaMagazynDrugiEtapDecode, CfgWykazyParamsDomyslnyIdDecode),
    METODA_JAK(CfgProdukcjaParamsProdukcjaKontrahentDrugiEtapDecode, CfgWykazyParamsDomyslnyIdDecode),
    METODA(CfgWykazyParamsRolaUzytkownikaDecode),
    METODA(CfgSprzedazParamsSprzedazRolaKasjeraDecode),
    METODA(CfgTalvoprintParamsTalvoprintDodFPlatDecode),
    METODA(CfgWykazyParamsArtykulyDecode),
    METODA(CfgInneParamsPoziomCenNaRemanencieDecode),
    METODA(CfgInneParamsRozlDokDomyslnaMetodaZaplatyDecode),
    METODA(CfgSprzedazParamsZdalneZarzadzanieCenamiDecode),
    METODA(CfgFirmaParamsCentralaSieciDecode),
    METODA(CfgFirmaParamsCentralaDlaPelvinoaDecode),
    METODA(CfgUrzadzeniaParamsZSKTylkoSprawdzarkiDecode),
    METODA(CfgInneParamsCenaFifoWCenieMagDecode),
    METODA(CfgInneParamsPozCenFifoWRapDecode),
    METODA(CfgInneParamsSposobLiczeniaRaportuKasowegoDecode),
    METODA(CfgInneParamsWyroznNaDokZamTowarowZDodatnimStanMinDecode),
    METODA(CfgSprzedazParamsSprzedazKalkulacjaZamOdbDecode),
    METODA(CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyDecode),
    METODA(CfgSprzedazParamsZwParTylkoInfoDecode),
    METODA(CfgTalvoprintParamsRegulyRabatoweDecode),
    METODA(CfgTalvoprintParamsTalvoprintSiecNaKarcieDecode),
    METODA(CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowDecode),
};

// The opposite direction to Decode: the values come in and the parameter takes the result. Each
// row of Wiersze that names an encoder names a decoder too, but not the other way round; row 12
// has a decoder alone. Rows 6 and 7 share CfgParamsKodKreskowyDecode and differ in the encoder,
// one for the minimum and one for the maximum. Whoever changes the stored form in a decoder must
// therefore look at the encoders of all rows that use it.
const TMetoda<void (W::*)(TMCfgParam&, int, const QString&, int, double, double, TDateTime)> Encode[] = {
    METODA(CfgParamsIleDniEncode),
    METODA(CfgZSKZakresOd1Encode),
    METODA(CfgWykazyParamsDniHistoriiDostawEncode),
    METODA(CfgWykazyParamsOkresObslugiHZCEncode),
    METODA(CfgWykazyParamsDomyslnieDniNowosciTowaruEncode),
    METODA_JAK(CfgInneParamsMaxRozmiarZdjeciaReklamacjiEncode, CfgParamsIleDniEncode),
    METODA(CfgParamsMinKodKreskowyEncode),
    METODA(CfgParamsMaxKodKreskowyEncode),
    METODA(CfgWykazyParamsMaxIloscWOpakZbKoduDodEncode),
    METODA(CfgInneParamsJPKSeparatorSekcjiBNrDokEncode),
    METODA(CfgInneParamsGodzinaZamknieciaDniaEncode),
    METODA(CfgTalvoprintParamsTalvoprintSiecNaKarcieEncode),
};

// The bool reference lets a handler answer whoever raised the event. Rows can agree in everything
// but the button: 35, 551 and 552 have the same decoder and text handler, yet 551 has its own
// click method, and 240 differs from rows 28 to 30 in the same way. Row 507 uses the common
// up-down click under a key of its own.
const TMetoda<void (W::*)(TMCfgParam&, bool&)> BtnClick[] = {
    METODA(CfgParamsUpDownBtnClick),
    METODA(CfgZSKZakresOd1BtnClick),
    METODA(CfgParamsRabatKthBtnClick),
    METODA(CfgParamsMarginesZmianBtnClick),
    METODA(CfgWykazyParamsDomyslnieDniNowosciTowaruBtnClick),
    METODA(CfgZakupyParamsZakupyPodatekVatRRBtnClick),
    METODA_JAK(CfgCentralaParamsIleSklepowWidoczneNaCentrDokBtnClick, CfgParamsUpDownBtnClick),
    METODA(CfgUrzadzeniaParamsZSKLiczbaKasOfflineBtnClick),
    METODA(CfgWykazyParamsOffsetPLUBtnClick),
    METODA(CfgWykazyParamsMaxIloscWOpakZbKoduDodBtnClick),
    METODA(CfgInneParamsDataZmianyStawekVATBtnClick),
    METODA(CfgWykazyParamsDomyslnyMagazynBtnClick),
    METODA(CfgProdukcjaParamsProdukcjaMagazynDrugiEtapBtnClick),
    METODA(CfgSprzedazParamsZbijanieSpDetDoMagazynuBtnClick),
    METODA(CfgWykazyParamsDomyslnyAsortymentBtnClick),
    METODA(CfgWykazyParamsDomyslnaJMBtnClick),
    METODA(CfgInneParamsJMSumowanaBtnClick),
    METODA(CfgFirmaParamsKrajBtnClick),
    METODA(CfgProdukcjaParamsProdukcjaKontrahentDrugiEtapBtnClick),
    METODA(CfgWykazyParamsJMWazoneBtnClick),
    METODA(CfgFirmaParamsCentralaSieciBtnClick),
    METODA(CfgFirmaParamsCentralaDlaPelvinoaBtnClick),
    METODA(CfgCentralaParamsReplikacjaStalychKlientowPodBtnClick),
    METODA(CfgInneParamsPodsumowanieSprzedazyNaMPMWZakBtnClick),
    METODA(CfgInneParamsWyroznianieNaDokZamTowarowZDodatnimStanMinBtnClick),
    METODA(CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyBtnClick),
    METODA(CfgTalvoprintParamsTalvoprintSiecNaKarcieBtnClick),
};

// Each entry serves one row: 26, 97, 402, 562, 593 or 617. All of these except 562 stand in
// DropListyBezIndeksu; row 562 names the read-only text pair itself. For a new entry, decide
// whether its parameter belongs in that list, because otherwise NazwyDlaParametru adds read-only
// text handlers wherever the row has none.
const TMetoda<void (W::*)(TMCfgParam&)> PrepareDropList[] = {
    METODA(CfgWykazyParamsDomyslnaStawkaPrepareDropList),
    METODA(CfgFirmaParamsWojewodztwoPrepareDropList),
    METODA(CfgInneParamsMetodaImportuZKolektoraTypEDIPrepareDropList),
    METODA(CfgWykazyParamsDomyslnyProfilPartiiPrepareDropList),
    METODA(CfgInneParamsPoziomCenNaRemanenciePrepareDropList),
    METODA(CfgInneParamsRozlDokDomyslnaMetodaZaplatyPrepareDropList),
};

// The date is a reference, so a handler can change the one held in the calendar record. Rows 239,
// 474 and 629 reach the same method through three keys. Rows 412 and 494 prepare a calendar
// without having a SetDateTime handler; they name a SetText handler instead.
const TMetoda<void (W::*)(TMCfgParam&, TDateTime&)> PrepareCalendar[] = {
    METODA(CfgSprzedazParamsZbijanieSpDetOdDatyPrepareCalendar),
    METODA_JAK(CfgCentralaParamsDokReplikZamNaCentrZamOdDatyPrepareCalendar, CfgSprzedazParamsZbijanieSpDetOdDatyPrepareCalendar),
    METODA_JAK(CfgInneParamsDomyslnaDataWaznosciKartyKontrPrepareCalendar, CfgSprzedazParamsZbijanieSpDetOdDatyPrepareCalendar),
    METODA(CfgInneParamsDataKPKWSklepRapKasowyPrepareCalendar),
    METODA(CfgInneParamsOkresZamknietyNieDoRuszeniaPrepareCalendar),
    METODA(CfgCentralaParamsReplikacjaOdDatyPrepareCalendar),
    METODA(CfgFirmaParamsDataUrodzeniaPrepareCalendar),
};

// The date comes by value, so the parameter is where a handler puts its result. Row 474 shares all
// four of its methods with row 239, whereas row 629 shares only the calendar and this one and
// keeps its own text handler and decoder. A change for row 239 thus reaches the other two rows to
// a different extent.
const TMetoda<void (W::*)(TMCfgParam&, TDateTime)> SetDateTime[] = {
    METODA(CfgSprzedazParamsZbijanieSpDetOdDatySetDateTime),
    METODA_JAK(CfgCentralaParamsDokReplikZamNaCentrZamOdDatySetDateTime, CfgSprzedazParamsZbijanieSpDetOdDatySetDateTime),
    METODA_JAK(CfgInneParamsDomyslnaDataWaznosciKartyKontrSetDateTime, CfgSprzedazParamsZbijanieSpDetOdDatySetDateTime),
    METODA(CfgInneParamsDataKPKWSklepRapKasowySetDateTime),
    METODA(CfgInneParamsOkresZamknietyNieDoRuszeniaSetDateTime),
};

#undef METODA
#undef METODA_JAK

// Which handlers each parameter of the catalogue binds. Drop lists whose value is the item's index take the
// read-only pair unless their row names other text handlers.
const TZdarzeniaParametrow::TPowiazanie Wiersze[] = {
    // Codes and formats.
    {6, "CfgParamsIleZnakowGetText CfgParamsUpDownSetText CfgParamsUpDownBtnClick CfgParamsMinKodKreskowyEncode "
        "CfgParamsKodKreskowyDecode"},
    {7, "CfgParamsIleZnakowGetText CfgParamsUpDownSetText CfgParamsUpDownBtnClick CfgParamsMaxKodKreskowyEncode "
        "CfgParamsKodKreskowyDecode"},
    {12, "CfgParamsUpDownSetText CfgParamsUpDownBtnClick CfgParamsPrefixKoduWlasnegoDecode"},
    {76, "CfgParamsUpDownSetText CfgParamsUpDownBtnClick CfgWykazyParamsGKTPrefixKoduWlasnegoDecode"},
    {13, "CfgParamsPierwszyKodWlasnySetText CfgParamsPierwszyKodWlasnyDecode"},
    {20, "CfgParamsPierwszyKodWlasnySetText CfgParamsPierwszyKodWlasnyDecode"},
    {21, "CfgParamsPierwszyKodWlasnySetText CfgParamsPierwszyKodWlasnyDecode"},
    {77, "CfgParamsPierwszyKodWlasnySetText CfgParamsPierwszyKodWlasnyDecode"},
    {84, "CfgWykazyParamsPierwszyKodWazonySetText CfgWykazyParamsPierwszyKodWazonyDecode"},
    {85, "CfgWykazyParamsOstatniKodWazonySetText CfgWykazyParamsOstatniKodWazonyDecode"},
    {40, "CfgWykazyParamsOffsetPLUGetText CfgWykazyParamsOffsetPLUSetText CfgWykazyParamsOffsetPLUBtnClick "
         "CfgWykazyParamsOffsetPLUDecode"},
    {94, "CfgWykazyParamsMaxIloscWOpakZbKoduDodGetText CfgWykazyParamsMaxIloscWOpakZbKoduDodSetText "
         "CfgWykazyParamsMaxIloscWOpakZbKoduDodBtnClick CfgWykazyParamsMaxIloscWOpakZbKoduDodEncode "
         "CfgWykazyParamsMaxIloscWOpakZbKoduDodDecode"},
    {427, "CfgCentralaParamsPrefixCKUDecode"},
    {610, "CfgParamsReadOnlyDropGetText CfgInneParamsTekstyDodatkoweSetText CfgInneParamsTekstyDodatkoweDecode"},
    {79, "CfgWykazyParamsStratyMiesaWgSprzedazySetText CfgWykazyParamsStratyMiesaWgSprzedazyDecode"},
    {399, "CfgFirmaParamsNaliczaniePktLojWCentraliSetText CfgFirmaParamsNaliczaniePktLojWCentraliDecode"},
    {693, "CfgInneParamsJPKSeparatorSekcjiBNrDokEncode CfgInneParamsJPKSeparatorSekcjiBNrDokDecode"},
    {484, "CfgCentralaParamsURLTalvexowGetText CfgCentralaParamsURLTalvexowSetText"},
    {623, "CfgInneParamsURLRavilowGetText CfgInneParamsURLRavilowSetText"},
    // Numbers.
    {27, "CfgParamsRabatKthDecode CfgParamsRabatKthGetText CfgParamsRabatKthSetText CfgParamsRabatKthBtnClick"},
    {229, "CfgParamsRabatKthDecode CfgParamsRabatKthGetText CfgParamsRabatKthSetText CfgParamsRabatKthBtnClick"},
    {72, "CfgParamsMarginesZmianDecode CfgParamsMarginesZmianGetText CfgParamsMarginesZmianSetText "
         "CfgParamsMarginesZmianBtnClick"},
    {109, "CfgParamsMarginesZmianDecode CfgParamsMarginesZmianGetText CfgParamsMarginesZmianSetText "
          "CfgParamsMarginesZmianBtnClick"},
    {111, "CfgParamsMarginesZmianDecode CfgParamsMarginesZmianGetText CfgParamsMarginesZmianSetText "
          "CfgParamsMarginesZmianBtnClick"},
    {477, "CfgParamsMarginesZmianDecode CfgParamsMarginesZmianGetText CfgParamsMarginesZmianSetText "
          "CfgParamsMarginesZmianBtnClick"},
    {478, "CfgParamsKwotaDecode CfgParamsKwotaGetText CfgParamsKwotaSetText"},
    {43, "CfgWykazyParamsDniHistoriiDostawDecode CfgWykazyParamsDniHistoriiDostawEncode"},
    {68, "CfgWykazyParamsOkresObslugiHZCDecode CfgWykazyParamsOkresObslugiHZCEncode CfgParamsIntGetText "
         "CfgWykazyParamsOkresObslugiHZCSetText CfgZSKZakresOd1BtnClick"},
    {87, "CfgWykazyParamsDomyslnieDniNowosciTowaruDecode CfgWykazyParamsDomyslnieDniNowosciTowaruEncode "
         "CfgParamsIntGetText CfgWykazyParamsDomyslnieDniNowosciTowaruSetText "
         "CfgWykazyParamsDomyslnieDniNowosciTowaruBtnClick"},
    {152, "CfgZakupyParamsZakupyPodatekVatRRDecode CfgZakupyParamsZakupyPodatekVatRRGetText "
          "CfgZakupyParamsZakupyPodatekVatRRSetText CfgZakupyParamsZakupyPodatekVatRRBtnClick"},
    {397, "CfgFirmaParamsNrSklepuDecode CfgFirmaParamsNrSklepuGetText CfgParamsUpDownSetText "
          "CfgParamsUpDownBtnClick"},
    {446, "CfgCentralaParamsKonsolaZamRapSprzedIloscDniDecode CfgParamsIntGetText CfgParamsIntSetText "
          "CfgParamsUpDownBtnClick"},
    {507, "CfgCentralaParamsKonsolaZamRapSprzedIloscDniDecode CfgCentralaParamsIleSklepowWidoczneNaCentrDokGetText "
          "CfgParamsIntSetText CfgCentralaParamsIleSklepowWidoczneNaCentrDokBtnClick"},
    {83, "CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKDecode "
         "CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKGetText CfgParamsUpDownSetText "
         "CfgParamsUpDownBtnClick"},
    {517, "CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKDecode "
          "CfgCentralaParamsNarzucacSklepomCzasAlarmuReplikacjiGetText CfgParamsUpDownSetText "
          "CfgParamsUpDownBtnClick"},
    {253, "CfgSprzedazParamsSprzedazRozliczacMinutDecode CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {254, "CfgSprzedazParamsSprzedazRozliczacMinutDecode CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {260, "CfgSprzedazParamsSprzedazCzasNaReklamacjeDecode CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {287, "CfgSprzedazParamsSprzedazIleDniTermPlatnNaWydrFaktDecode "
          "CfgSprzedazParamsSprzedazIleDniTermPlatnNaWydrFaktGetText CfgParamsUpDownSetText "
          "CfgParamsUpDownBtnClick"},
    {554, "CfgParamsIleDniDecode CfgParamsIleDniEncode CfgParamsIleDniGetText CfgParamsUpDownSetText "
          "CfgParamsUpDownBtnClick"},
    {633, "CfgParamsIleDniDecode CfgParamsIleDniEncode CfgParamsIleDniGetText CfgParamsUpDownSetText "
          "CfgParamsUpDownBtnClick"},
    {665, "CfgParamsIleDniDecode CfgParamsIleDniEncode CfgParamsIntGetText CfgParamsUpDownSetText "
          "CfgParamsUpDownBtnClick"},
    {458, "CfgCentralaParamsReplikacjaHistoriiKursowGetText CfgParamsIleDniDecode CfgParamsIleDniEncode "
          "CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {597, "CfgInneParamsMaxRozmiarZdjeciaReklamacjiDecode CfgInneParamsMaxRozmiarZdjeciaReklamacjiEncode "
          "CfgInneParamsMaxRozmiarZdjeciaReklamacjiGetText CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {600, "CfgInneParamsIleDniRaportySzybkieDecode CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {702, "CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode "
          "CfgPartieParamsUslugaZamkDniaOpoznienieRozliczaniaGetText CfgParamsUpDownSetText "
          "CfgParamsUpDownBtnClick"},
    {751, "CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode "
          "CfgPartieParamsUslugaZamkDniaOpoznienieRozliczaniaGetText CfgParamsUpDownSetText "
          "CfgParamsUpDownBtnClick"},
    {724, "CfgZSKZakresOd1Decode CfgZSKZakresOd1Encode CfgZSKZakresOd1GetText CfgZSKZakresOd1SetText "
          "CfgZSKZakresOd1BtnClick"},
    {725, "CfgZSKZakresOd1Decode CfgZSKZakresOd1Encode CfgZSKZakresOd1GetText CfgZSKZakresOd1SetText "
          "CfgZSKZakresOd1BtnClick"},
    {727, "CfgUrzadzeniaParamsZSKLiczbaKasOfflineDecode CfgUrzadzeniaParamsZSKLiczbaKasOfflineGetText "
          "CfgUrzadzeniaParamsZSKLiczbaKasOfflineBtnClick"},
    {728, "CfgUrzadzeniaParamsZSKLiczbaKasOfflineDecode CfgUrzadzeniaParamsZSKLiczbaKasOfflineGetText "
          "CfgUrzadzeniaParamsZSKLiczbaKasOfflineBtnClick"},
    {730, "CfgZakres_1_999_Decode CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {731, "CfgZakres_1_999_Decode CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {732, "CfgZakres_1_999_Decode CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {479, "CfgCentralaParamsJQorReplKlientOdstepPolaczenDecode CfgCentralaParamsJQorReplKlientOdstepPolaczenSetText"},
    // Dates.
    {239, "CfgSprzedazParamsZbijanieSpDetOdDatyGetText CfgSprzedazParamsZbijanieSpDetOdDatyDecode "
          "CfgSprzedazParamsZbijanieSpDetOdDatyPrepareCalendar CfgSprzedazParamsZbijanieSpDetOdDatySetDateTime"},
    {474, "CfgCentralaParamsDokReplikZamNaCentrZamOdDatyGetText CfgCentralaParamsDokReplikZamNaCentrZamOdDatyDecode "
          "CfgCentralaParamsDokReplikZamNaCentrZamOdDatyPrepareCalendar "
          "CfgCentralaParamsDokReplikZamNaCentrZamOdDatySetDateTime"},
    {629, "CfgInneParamsDomyslnaDataWaznosciKartyKontrGetText CfgInneParamsDomyslnaDataWaznosciKartyKontrDecode "
          "CfgInneParamsDomyslnaDataWaznosciKartyKontrPrepareCalendar "
          "CfgInneParamsDomyslnaDataWaznosciKartyKontrSetDateTime"},
    {631, "CfgInneParamsDataKPKWSklepRapKasowyGetText CfgInneParamsDataKPKWSklepRapKasowyDecode "
          "CfgInneParamsDataKPKWSklepRapKasowyPrepareCalendar CfgInneParamsDataKPKWSklepRapKasowySetDateTime"},
    {708, "CfgInneParamsOkresZamknietyNieDoRuszeniaGetText CfgPartieParamsOkresZamknietyNieDoRuszeniaSetText "
          "CfgInneParamsOkresZamknietyNieDoRuszeniaDecode CfgInneParamsOkresZamknietyNieDoRuszeniaPrepareCalendar "
          "CfgInneParamsOkresZamknietyNieDoRuszeniaSetDateTime"},
    {494, "CfgCentralaParamsReplikacjaOdDatyGetText CfgCentralaParamsReplikacjaOdDatySetText "
          "CfgCentralaParamsReplikacjaOdDatyPrepareCalendar"},
    {412, "CfgFirmaParamsDataUrodzeniaGetText CfgFirmaParamsDataUrodzeniaSetText "
          "CfgFirmaParamsDataUrodzeniaPrepareCalendar"},
    {772, "CfgKsiegowoscParamsKoniecOkresuZamknietegoGetText CfgKsiegowoscParamsKoniecOkresuZamknietegoSetText"},
    {773, "CfgKsiegowoscParamsKoniecOkresuZamknietegoGetText CfgKsiegowoscParamsKoniecOkresuZamknietegoSetText"},
    {608, "CfgInneParamsDataZmianyStawekVATDecode CfgInneParamsDataZmianyStawekVATBtnClick"},
    // Dictionaries.
    {28, "CfgWykazyParamsDomyslnyIdDecode CfgWykazyParamsDomyslnyMagazynGetText CfgWykazyParamsDomyslnyMagazynBtnClick"},
    {29, "CfgWykazyParamsDomyslnyIdDecode CfgWykazyParamsDomyslnyMagazynGetText CfgWykazyParamsDomyslnyMagazynBtnClick"},
    {30, "CfgWykazyParamsDomyslnyIdDecode CfgWykazyParamsDomyslnyMagazynGetText CfgWykazyParamsDomyslnyMagazynBtnClick"},
    {31, "CfgWykazyParamsDomyslnyMagZmOIdDecode CfgWykazyParamsDomyslnyMagazynGetText "
         "CfgWykazyParamsDomyslnyMagazynBtnClick"},
    {240, "CfgWykazyParamsDomyslnyIdDecode CfgWykazyParamsDomyslnyMagazynGetText "
          "CfgSprzedazParamsZbijanieSpDetDoMagazynuBtnClick"},
    {744, "CfgProdukcjaParamsProdukcjaMagazynDrugiEtapDecode CfgProdukcjaParamsProdukcjaMagazynDrugiEtapGetText "
          "CfgProdukcjaParamsProdukcjaMagazynDrugiEtapBtnClick"},
    {33, "CfgWykazyParamsDomyslnyIdDecode CfgWykazyParamsDomyslnyAsortymentGetText "
         "CfgWykazyParamsDomyslnyAsortymentBtnClick"},
    {35, "CfgWykazyParamsDomyslnyIdDecode CfgWykazyParamsDomyslnaJMGetText CfgWykazyParamsDomyslnaJMBtnClick"},
    {552, "CfgWykazyParamsDomyslnyIdDecode CfgWykazyParamsDomyslnaJMGetText CfgWykazyParamsDomyslnaJMBtnClick"},
    {551, "CfgWykazyParamsDomyslnyIdDecode CfgWykazyParamsDomyslnaJMGetText CfgInneParamsJMSumowanaBtnClick"},
    {36, "CfgWykazyParamsJMWazoneGetText CfgWykazyParamsJMWazoneBtnClick"},
    {407, "CfgFirmaParamsKrajGetText CfgFirmaParamsKrajBtnClick"},
    {670, "CfgProdukcjaParamsProdukcjaKontrahentDrugiEtapDecode CfgParamsKthGetText "
          "CfgProdukcjaParamsProdukcjaKontrahentDrugiEtapBtnClick"},
    {743, "CfgProdukcjaParamsProdukcjaKontrahentDrugiEtapDecode CfgParamsKthGetText "
          "CfgProdukcjaParamsProdukcjaKontrahentDrugiEtapBtnClick"},
    {26, "CfgWykazyParamsDomyslnaStawkaGetText CfgWykazyParamsDomyslnaStawkaSetText "
         "CfgWykazyParamsDomyslnaStawkaPrepareDropList"},
    {402, "CfgFirmaParamsWojewodztwoGetText CfgFirmaParamsWojewodztwoSetText CfgFirmaParamsWojewodztwoPrepareDropList"},
    {63, "CfgWykazyParamsRolaUzytkownikaDecode CfgWykazyParamsRolaUzytkownika1SetText"},
    {64, "CfgWykazyParamsRolaUzytkownikaDecode CfgWykazyParamsRolaUzytkownika1SetText"},
    {65, "CfgWykazyParamsRolaUzytkownikaDecode CfgWykazyParamsRolaUzytkownika1SetText"},
    {66, "CfgWykazyParamsRolaUzytkownikaDecode CfgWykazyParamsRolaUzytkownika1SetText"},
    {248, "CfgSprzedazParamsSprzedazRolaKasjeraDecode CfgSprzedazParamsSprzedazRolaKasjera1SetText"},
    {249, "CfgSprzedazParamsSprzedazRolaKasjeraDecode CfgSprzedazParamsSprzedazRolaKasjera1SetText"},
    {250, "CfgSprzedazParamsSprzedazRolaKasjeraDecode CfgSprzedazParamsSprzedazRolaKasjera1SetText"},
    {251, "CfgSprzedazParamsSprzedazRolaKasjeraDecode CfgSprzedazParamsSprzedazRolaKasjera1SetText"},
    {394, "CfgFirmaParamsBankSetText"},
    {395, "CfgFirmaParamsKontoSetText"},
    {360, "CfgTalvoprintParamsTalvoprintDodFPlatDecode"},
    {67, "CfgWykazyParamsArtykulySetText CfgWykazyParamsArtykulyDecode"},
    {593, "CfgInneParamsImportZKolektoraTypEDIGetText CfgInneParamsImportZKolektoraTypEDISetText "
          "CfgInneParamsMetodaImportuZKolektoraTypEDIPrepareDropList"},
    {97, "CfgWykazyParamsDomyslnyProfilPartiiPrepareDropList"},
    {617, "CfgInneParamsRozlDokDomyslnaMetodaZaplatyGetText CfgParamsReadOnlyDropSetText "
          "CfgInneParamsRozlDokDomyslnaMetodaZaplatyPrepareDropList CfgInneParamsRozlDokDomyslnaMetodaZaplatyDecode"},
    {562, "CfgParamsReadOnlyDropGetText CfgParamsReadOnlyDropSetText CfgInneParamsPoziomCenNaRemanenciePrepareDropList "
          "CfgInneParamsPoziomCenNaRemanencieDecode"},
    // Times of day.
    {698, "CfgInneParamsGodzinaZamknieciaDniaDecode CfgInneParamsGodzinaZamknieciaDniaEncode"},
    {699, "CfgInneParamsGodzinaZamknieciaDniaDecode CfgInneParamsGodzinaZamknieciaDniaEncode"},
    {700, "CfgInneParamsGodzinaZamknieciaDniaDecode CfgInneParamsGodzinaZamknieciaDniaEncode"},
    {747, "CfgInneParamsGodzinaZamknieciaDniaDecode CfgInneParamsGodzinaZamknieciaDniaEncode"},
    {748, "CfgInneParamsGodzinaZamknieciaDniaDecode CfgInneParamsGodzinaZamknieciaDniaEncode"},
    {749, "CfgInneParamsGodzinaZamknieciaDniaDecode CfgInneParamsGodzinaZamknieciaDniaEncode"},
    // Head-office impositions.
    {242, "CfgSprzedazParamsZdalneZarzadzanieCenamiDecode CfgSprzedazParamsZdalneZarzadzanieCenamiSetText"},
    {243, "CfgSprzedazParamsZdalneZarzadzanieCenamiDecode CfgSprzedazParamsZdalneZarzadzanieCenamiSetText"},
    {244, "CfgSprzedazParamsZdalneZarzadzanieCenamiDecode CfgSprzedazParamsZdalneZarzadzanieCenamiSetText"},
    {423, "CfgCentralaParamsNarzucacCeneZKartyTowaruSetText"},
    {424, "CfgCentralaParamsNarzucacCeneZKartyTowaruSetText"},
    {425, "CfgCentralaParamsNarzucacCeneZKartyTowaruSetText"},
    {459, "CfgCentralaParamsCenyZakDlaSklepowFranszyzowychSetText"},
    {503, "CfgCentralaParamsNarzucacUzytkownikowNaSklepySetText"},
    {526, "CfgCentralaParamsNarzucacPasekNarzedziowySetText"},
    {509, "CfgCentralaParamsNarzucacRoleUzytkownikowSetText"},
    {510, "CfgCentralaParamsNarzucacRoleKasjerowSetText"},
    {523, "CfgCentralaParamsNarzucacWzorceGrupowegoGenRecepturSetText"},
    {529, "CfgCentralaParamsNarzucacProwizjeIOdsetkiSetText"},
    {528, "CfgCentralaParamsNarzucacBankiIKontaBankoweSetText"},
    // Replication within a chain.
    {438, "CfgCentralaParamsBlokadaReplikacjiKthSetText"},
    {432, "CfgCentralaParamsDokumentySklepoweDoMagazynowSetText"},
    {440, "CfgCentralaParamsPowiazaniaTowWRepluSetText"},
    {476, "CfgCentralaParamsRozliczeniaSiecioweSetText"},
    {430, "CfgCentralaParamsReplikacjaAsortymentowNaSklepySetText"},
    {453, "CfgCentralaParamsReplikacjaWzorcowRecepturSetText"},
    {464, "CfgCentralaParamsReplikacjaStalychTekstowDokumentowSetText"},
    {491, "CfgCentralaParamsReplikacjaPosPaymentFormSetText"},
    {596, "CfgCentralaParamsSetText"},
    {470, "CfgCentralaParamsSetText"},
    {471, "CfgCentralaParamsSetText"},
    {472, "CfgCentralaParamsSetText"},
    {473, "CfgCentralaParamsSetText"},
    {475, "CfgCentralaParamsSetText"},
    {401, "CfgParamsKthGetText CfgFirmaParamsCentralaSieciBtnClick CfgFirmaParamsCentralaSieciDecode"},
    {400, "CfgParamsKthGetText CfgFirmaParamsCentralaDlaPelvinoaBtnClick CfgFirmaParamsCentralaDlaPelvinoaDecode"},
    {493, "CfgParamsKthGetText CfgCentralaParamsReplikacjaStalychKlientowPodBtnClick "
          "CfgWykazyParamsDomyslnyIdDecode"},
    {723, "CfgUrzadzeniaParamsZSKTylkoSprawdzarkiSetText CfgUrzadzeniaParamsZSKTylkoSprawdzarkiDecode"},
    // Sales, purchase and till parameters.
    {349, "CfgTalvoprintParamsTalvoprintSiecNaKarcieDecode CfgTalvoprintParamsTalvoprintSiecNaKarcieEncode CfgTalvoprintParamsTalvoprintSiecNaKarcieBtnClick"},
    {350, "CfgTalvoprintParamsTalvoprintSiecNaKarcieDecode CfgTalvoprintParamsTalvoprintSiecNaKarcieEncode CfgTalvoprintParamsTalvoprintSiecNaKarcieBtnClick"},
    {576, "CfgTalvoprintParamsRegulyRabatoweSetText CfgTalvoprintParamsRegulyRabatoweDecode"},
    {598, "CfgInneParamsSposobLiczeniaRapKasowegoSetText CfgInneParamsSposobLiczeniaRaportuKasowegoDecode"},
    {577, "CfgInneParamsCenaFifoWCenieMagSetText CfgInneParamsCenaFifoWCenieMagDecode"},
    {639, "CfgInneParamsPozCenFifoWRapSetText CfgInneParamsPozCenFifoWRapDecode"},
    {640, "CfgInneParamsPozCenFifoWRapSetText CfgInneParamsPozCenFifoWRapDecode"},
    {215, "CfgSprzedazParamsZwParTylkoInfoSetText CfgSprzedazParamsZwParTylkoInfoDecode"},
    {270, "CfgSprzedazParamsSprzedazKalkulacjaZamOdbSetText CfgSprzedazParamsSprzedazKalkulacjaZamOdbDecode"},
    {329, "CfgSprzedazParamsQorEDIAktualizacjaCenSpCentNaModPZMPSetText"},
    {291, "CfgSprzedazParamsSprzedazWarunkiPlatnosciZPlatnikaSetText"},
    {295, "CfgSprzedazParamsSprzedazFPlatPrzelewOd15kSetText"},
    {178, "CfgZakupyParamsZakupyWarunkiPlatnosciZPlatnikaSetText"},
    {179, "CfgZakupyParamsZakupyFPlatPrzelewOd15kSetText"},
    {314, "CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyGetText CfgSprzedazParamsSprzedazOstrzegacPonizejMarzySetText CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyBtnClick CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyDecode"},
    {81, "CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowGetText CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowDecode CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {508, "CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowGetText CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowDecode CfgParamsUpDownSetText CfgParamsUpDownBtnClick"},
    {636, "CfgInneParamsWyroznianieNaDokZamTowarowZDodatnimStanMinBtnClick CfgInneParamsWyrNaDokZamTowarowZDodatnimStanMinGetText CfgInneParamsWyroznNaDokZamTowarowZDodatnimStanMinDecode"},
    {621, "CfgInneParamsPodsumowanieSprzedazyNaMPMWZakGetText CfgInneParamsPodsumowanieSprzedazyNaMPMWZakBtnClick"},
    {722, "CfgPartieParamsPartieObslugaPaszportowRoslinSetText"},
};

// Drop lists that keep something other than the item's index, or handle their texts themselves.
constexpr short DropListyBezIndeksu[] = {26, 97, 402, 593, 617};

// Goes through the table from the start, so entries may stand in any order. The comparison is
// exact and minds letter case: a name with a stray blank, like an empty one, finds nothing. The
// length comes from the array's type, so adding an entry needs no other change here.
template <class T, size_t N> auto Znajdz(const T (&tabela)[N], const QString& nazwa)
{
    // An entry with a null pointer is passed over as if it were absent, which lets callers read a
    // null result simply as "not in this table".
    for (const auto& m : tabela)
        if (m.Metoda != nullptr && nazwa == QLatin1String(m.Nazwa))
            return m.Metoda;
    // With an auto return type both returns must have the same type. A bare nullptr would be of a
    // type of its own, so the null is made in the pointer type of the searched table.
    return decltype(tabela[0].Metoda)(nullptr);
}
} // namespace

// Tells whether a name could be bound, without needing a parameter or a TDmQORWDWykazy object. It
// has to search the same tables as Powiaz: a table added to only one of the two would make their
// answers differ for its names.
bool TZdarzeniaParametrow::CzyMetoda(const QString& nazwa)
{
    // A member pointer counts as true unless it is null, and the search stops at the first table
    // that holds the name.
    return Znajdz(GetText, nazwa) || Znajdz(SetText, nazwa) || Znajdz(Decode, nazwa) || Znajdz(Encode, nazwa) ||
           Znajdz(BtnClick, nazwa) || Znajdz(PrepareDropList, nazwa) || Znajdz(PrepareCalendar, nazwa) ||
           Znajdz(SetDateTime, nazwa);
}

// Sets one event of p for one name, so it is to be called once for each name of a parameter's
// list. Events that are not named keep what they had, and a second name for the same event takes
// the place of the first. The answer is true when the name was found and bound.
bool TZdarzeniaParametrow::Powiaz(TDmQORWDWykazy& w, TMCfgParam& p, const QString& nazwa)
{
    // Each branch declares its own m with the pointer type of its table, hiding the null one from
    // the branch before. The keys of each table end in the word of its event, so no name occurs in
    // two tables and the order of the branches does not affect the result.
    if (auto m = Znajdz(GetText, nazwa)) {
        // The member pointer is captured by value, because m ends with this branch while the event
        // fires later. The object w is captured by reference and must still exist then. The method
        // works on par, the parameter the event passes, and not on the p it was bound to.
        p.OnGetText = [&w, m](TMCfgParam& par, QString& t, bool pokaz) { (w.*m)(par, t, pokaz); };
    } else if (auto m = Znajdz(SetText, nazwa)) {
        // The text and the index go on to the method unchanged; any check of the entered text is
        // up to the method.
        p.OnSetText = [&w, m](TMCfgParam& par, const QString& t, int indeks) { (w.*m)(par, t, indeks); };
    } else if (auto m = Znajdz(Decode, nazwa)) {
        // The five results must stay references in this wrapper. Were one of them taken by value,
        // the method would fill a copy and whoever raised the event would never see the result.
        p.OnDecode = [&w, m](const TMCfgParam& par, int rodzaj, QString& t, int& i, double& f, double& e,
                             TDateTime& d) { (w.*m)(par, rodzaj, t, i, f, e, d); };
    } else if (auto m = Znajdz(Encode, nazwa)) {
        // Takes its arguments in the decoder's order but by value, so only par can carry something
        // back.
        p.OnEncode = [&w, m](TMCfgParam& par, int rodzaj, const QString& t, int i, double f, double e,
                             TDateTime d) { (w.*m)(par, rodzaj, t, i, f, e, d); };
    } else if (auto m = Znajdz(BtnClick, nazwa)) {
        // The flag has to be a reference here as well, since it is the handler's way to answer the
        // caller of the event.
        p.OnBtnClick = [&w, m](TMCfgParam& par, bool& flaga) { (w.*m)(par, flaga); };
    } else if (auto m = Znajdz(PrepareDropList, nazwa)) {
        // Nothing but the parameter is passed, so the handler has to find out from par which list
        // is wanted.
        p.OnPrepareDropList = [&w, m](TMCfgParam& par) { (w.*m)(par); };
    } else if (auto m = Znajdz(PrepareCalendar, nazwa)) {
        // The event passes a whole calendar record, but the methods of this table work on a date
        // alone. Binding k.Date by reference puts the method's change straight into the record,
        // and the record's other fields stay out of its reach.
        p.OnPrepareCalendar = [&w, m](TMCfgParam& par, TMCfgParam::TCalendarRecord& k) {
            (w.*m)(par, k.Date);
        };
    } else if (auto m = Znajdz(SetDateTime, nazwa)) {
        // The date goes one way only: a correction made by the method can show in the parameter,
        // not in the caller's date.
        p.OnSetDateTime = [&w, m](TMCfgParam& par, TDateTime d) { (w.*m)(par, d); };
    } else {
        // No event of p has been changed at this point. The names in Wiersze are plain text which
        // the compiler cannot check, so a caller should watch for false to notice a misspelt one.
        return false;
    }
    return true;
}

// Gives the bare rows, without the read-only handlers that drop lists may get in addition; for the
// full set of one parameter use NazwyDlaParametru.
std::span<const TZdarzeniaParametrow::TPowiazanie> TZdarzeniaParametrow::Powiazania()
{
    // The span looks into the static table without copying it, so it stays valid for the whole
    // run. Rows come in table order, which follows subjects and not numbers: it begins 6, 7, 12,
    // 76, 13.
    return Wiersze;
}

// Takes the names from the parameter's row and completes them by edit style. Number 12, when it is
// not a drop list, gives its three names in the order of the row: the SetText handler, the button
// and the decoder. A number without a row gives an empty list, unless it is edited as a drop list,
// and that is no error.
QStringList TZdarzeniaParametrow::NazwyDlaParametru(int numer, int stylEdycji)
{
    QStringList nazwy;
    // The loop runs to the end, so if a number were listed twice, the later row would replace the
    // names of the earlier one and not add to them. Names are divided by blanks, and a row written
    // as several literals needs a blank at the end of each piece: adjacent literals are joined as
    // they stand, and two names would become one that no table holds. Doubled blanks do no harm,
    // since empty parts are skipped.
    for (const auto& w : Wiersze)
        if (w.Numer == numer)
            nazwy = QString::fromLatin1(w.Nazwy).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Only drop lists get default handlers, and the numbers in DropListyBezIndeksu are left out.
    // Of those, 26, 402, 593 and 617 already name both text handlers in their rows, so the
    // exception shows its effect on 97: its row names just the handler that prepares the list, and
    // that stays its only one.
    if (stylEdycji == TMCfgParam::mesDrop &&
        std::find(std::begin(DropListyBezIndeksu), std::end(DropListyBezIndeksu), numer) ==
            std::end(DropListyBezIndeksu)) {
        // Looks at the ending alone, so a row's special text handler counts as much as the common
        // one and keeps the default away. The list is captured by reference, so each call sees it
        // as it stands at that moment.
        auto brak = [&](const char* koncowka) {
            // For an empty list the answer is true, which is how a drop list without a row of its
            // own comes to have both read-only handlers.
            return std::none_of(nazwy.begin(), nazwy.end(),
                                [&](const QString& n) { return n.endsWith(QLatin1String(koncowka)); });
        };
        // The two text events are completed separately. Row 577, for example, names a SetText
        // handler and a decoder; edited as a drop list it gets the read-only GetText handler as a
        // third name, while its own SetText handler stays.
        if (brak("GetText"))
            nazwy << QStringLiteral("CfgParamsReadOnlyDropGetText");
        // The name possibly added just above ends differently, so it cannot influence this test.
        if (brak("SetText"))
            nazwy << QStringLiteral("CfgParamsReadOnlyDropSetText");
    }
    // The row's own names come first and the added ones last. An addition is made only for an
    // event that has no handler yet, so binding the list in order with Powiaz never replaces a
    // row's own handler by a default.
    return nazwy;
}
