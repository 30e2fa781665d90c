/*
 * Checks that the contractor window shows each text of a long table in its Polish default and,
 * once a language file is loaded, in the translation filed under the text's id. The table ties an
 * id to a target and a kind, and Pokazany reads from a window what it shows for such an entry. The
 * table is gone through twice, with one window built before the translations are loaded and
 * another built after, because the texts are fixed while a window is being built. The fixture
 * writes the language file into a temporary directory and unloads it after each test, as the
 * loaded language is shared by the whole program. A last test does the same for the button that
 * stands for no choice in the pickers.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/contractors/FormularzKontrahentaTest.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The kind decides how Pokazany finds and reads the target. Buttons and sections are looked up in
// ways of their own; the other kinds share one search by widget name. TPodpis is never named
// there: it is what remains when no other kind matches, so a new kind without its own branch would
// be read as a caption.
enum TRodzaj { TPodpis, TPodpowiedz, TPozycje, TSekcja, TPrzycisk };

// One expected text. An entry added here is checked in both passes with no further code, provided
// its target can be found by Pokazany. The strings are literals, so their pointers stay valid for
// the whole run and can be gathered into lists without copying.
struct TTekst {
    // The key in the language file, which is not the name of a control. The numbered ending is
    // part of the key: LblAdresCaption belongs to LblAdresyUlica, while LblAdresCaption_00001
    // belongs to LblAdresyKod.
    const char* Id;
    // A control; for a header "header/section", for a status-bar button its name.
    const char* Cel;
    // One target may have several entries of different kinds: LblPort appears once with its
    // caption and once with its hint, under two ids.
    TRodzaj Rodzaj;
    // Item lists one item a line.
    const char* Domyslny;
};

// Every text the window translates as it is built, with its Polish default.
const TTekst Teksty[] = {
    {"LblNazwaCaption", "LblNazwa", TPodpis, "Nazwa:"},
    {"LblSkrotCaption", "LblSkrot", TPodpis, "Skrót:"},
    {"LblNaPrzCaption", "LblNaPrzelewie", TPodpis, "Nazwa na przelewie:"},
    {"LblStalyCaption", "LblStaly", TPodpis, "Kontakty:"},
    {"LblKimJeCaption", "LblKimJest", TPodpis, "Kontrahent jest:"},
    {"CbStalyItems", "CbStaly", TPozycje, "tymczasowe\nstałe\numowa\ncentrala zatwierdzony\ncentrala umowa"},
    {"CbDostawCaption", "CbDostawca", TPodpis, "&dostawcą"},
    {"CbOdbiorCaption", "CbOdbiorca", TPodpis, "&odbiorcą"},
    {"CbSklepCaption", "CbSklep", TPodpis, "&sklepem w naszej sieci"},
    {"CbProducCaption", "CbProducent", TPodpis, "&producentem"},
    {"CbStalyKCaption", "CbStalyKlient", TPodpis, "stałym &klientem"},
    {"SbTypyOsHint_00001", "SbTypyOs", TPodpowiedz, "Typy osoby fizycznej"},
    {"SbZgodyHint_00001", "SbZgody", TPodpowiedz, "Zgody tej osoby"},
    {"CbOsobaFCaption_00001", "CbOsobaFizyczna", TPodpis, "Osoba fizyczna"},
    {"CbPracowCaption", "CbPracownik", TPodpis, "p&racownikiem"},
    {"TsAdresyCaption", "TsAdresy", TPodpis, "Adresy"},
    {"LblAdresCaption", "LblAdresyUlica", TPodpis, "Ulica:"},
    {"LblAdresCaption_00001", "LblAdresyKod", TPodpis, "Kod pocztowy:"},
    {"LblAdresCaption_00002", "LblAdresyMiejscowosc", TPodpis, "Miejscowość:"},
    {"LblAdresCaption_00003", "LblAdresyEMail", TPodpis, "Email:"},
    {"LblAdresCaption_00004", "LblAdresyTelefon", TPodpis, "Telefon:"},
    {"LblAdresCaption_00005", "LblAdresyFax", TPodpis, "Fax:"},
    {"LblDaneACaption", "LblDaneAdresowe", TPodpis, "Adres:"},
    {"SbDodajAHint", "SbDodajAdres", TPodpowiedz, "Dodaje kolejny adres do listy adresów"},
    {"SbUsunAdHint", "SbUsunAdres", TPodpowiedz, "Usuwa wybrany aktualnie adres"},
    {"LblAdresCaption_00006", "LblAdresyKomentarz", TPodpis, "Komentarz:"},
    {"LblAdresCaption_00007", "LblAdresyNazwa", TPodpis, "Typ adresu:"},
    {"LblAdresCaption_00008", "LblAdresDomyslny", TPodpis, "Domyślny:"},
    {"LblNrAdrCaption", "LblNrAdresuOpis", TPodpis, "Nr adresu:"},
    {"CbAdresyHint", "CbAdresy", TPodpowiedz, "Wybór adresu kontrahenta"},
    {"EdAdresyHint", "EdAdresyNazwa", TPodpowiedz, "Nazwa adresu kontrahenta"},
    {"CbDomyslHint", "CbDomyslnyAdres", TPodpowiedz, "Wybór domyślnego adresu kontrahenta"},
    {"LblAdresCaption_00015", "LblAdresyNrDomu", TPodpis, "Nr domu:"},
    {"LblAdresCaption_00016", "LblAdresyNrLokalu", TPodpis, "Nr lokalu:"},
    {"LblAdresCaption_00017", "LblAdresyWojewodztwo", TPodpis, "Województwo:"},
    {"LblAdresCaption_00018", "LblAdresyPowiat", TPodpis, "Powiat:"},
    {"LblAdresCaption_00019", "LblAdresyGmina", TPodpis, "Gmina:"},
    {"LblAdresCaption_00020", "LblAdresyPoczta", TPodpis, "Poczta:"},
    {"SbAdresyHint_00002", "SbAdresyDodajWojew", TPodpowiedz, "Dodaj kolejne województwo"},
    {"SbAdresyHint_00003", "SbAdresyUsunWojew", TPodpowiedz, "Bez powiązania z województwem"},
    {"TsOgolneCaption", "TsOgolne", TPodpis, "Ogólne informacje"},
    {"LblUlicaCaption", "LblUlica", TPodpis, "Ulica:"},
    {"LblKodCaption", "LblKod", TPodpis, "Kod pocztowy:"},
    {"LblMiastCaption", "LblMiasto", TPodpis, "Miejscowość:"},
    {"LblEMailCaption", "LblEMail", TPodpis, "Email:"},
    {"LblTelefCaption", "LblTelefon", TPodpis, "Telefon:"},
    {"LblFaxCaption", "LblFax", TPodpis, "Fax:"},
    {"LblBankCaption", "LblBank", TPodpis, "Bank:"},
    {"LblKontoCaption", "LblKonto", TPodpis, "Konto:"},
    {"LblNIPCaption", "LblNIP", TPodpis, "NIP:"},
    {"LblKodKoCaption", "LblKodKontrahenta", TPodpis, "Kod kontr.:"},
    {"LblNrAnaCaption", "LblNrAnalityki", TPodpis, "Nr analityki:"},
    {"LblZaklaCaption", "LblZakladPracyChronionej", TPodpis, "Zakład pracy chr.:"},
    {"LblNaszeCaption", "LblNaszeKonto", TPodpis, "Nasze konto:"},
    {"CbZakladItems", "CbZakladPracyChronionej", TPozycje, "nie\ntak"},
    {"LblKodKoHint", "LblKodKontrahenta", TPodpowiedz, "Kod kontrahenta"},
    {"LblZaklaHint", "LblZakladPracyChronionej", TPodpowiedz, "Zakład pracy chronionej"},
    {"LblNaszeHint", "LblNaszeKonto", TPodpowiedz, "Nasze konto używane na wydrukach dokumentów dla tego kontrahenta"},
    {"LblNrDomCaption_00001", "LblNrDomu", TPodpis, "Nr domu:"},
    {"LblNrLokCaption_00001", "LblNrLokalu", TPodpis, "Nr lokalu:"},
    {"LblPocztCaption_00001", "LblPoczta", TPodpis, "Poczta:"},
    {"LblWojewCaption_00001", "LblWojewodztwo", TPodpis, "Województwo:"},
    {"LblPowiaCaption_00001", "LblPowiat", TPodpis, "Powiat:"},
    {"LblGminaCaption_00001", "LblGmina", TPodpis, "Gmina:"},
    {"LblKrajKCaption_00001", "LblKrajKontrahenta", TPodpis, "Kraj:"},
    {"SbKrajKoHint_00001", "SbKrajKontrahenta", TPodpowiedz, "Wybierz kraj"},
    {"SbKasujKHint_00003", "SbKasujKrajKontrahenta", TPodpowiedz, "Bez powiązania z krajem"},
    {"SbDodajWHint_00001", "SbDodajWojewodztwo", TPodpowiedz, "Dodaj kolejne województwo"},
    {"SbUsunWoHint_00001", "SbUsunWojewodztwo", TPodpowiedz, "Bez powiązania z województwem"},
    {"LblCzynnHint_00003", "LblCzynnyPodatnikVat", TPodpowiedz, "Czy kontrahent jest czynnym podatnikiem VAT"},
    {"LblCzynnCaption_00006", "LblCzynnyPodatnikVat", TPodpis, "Czynny podatnik vat:"},
    {"LblCzynnHint_00004", "LblCzynnyPodatnikUE", TPodpowiedz, "Czy kontrahent jest czynnym podatnikiem Unii Europejskiej"},
    {"LblCzynnCaption_00007", "LblCzynnyPodatnikUE", TPodpis, "Czynny podatnik UE:"},
    {"LblCzynnHint_00005", "LblCzynnyPodatnikNonUE", TPodpowiedz, "Czy kontrahent jest czynnym podatnikiem non UE"},
    {"LblCzynnCaption_00008", "LblCzynnyPodatnikNonUE", TPodpis, "Czynny podatnik non UE:"},
    {"LblCzynnCaption_00009", "LblCzynnyPodatnikVatDt", TPodpis, "Data sprawdzenia:"},
    {"LblCzynnCaption_00010", "LblCzynnyPodatnikUEDt", TPodpis, "Data sprawdzenia:"},
    {"LblCzynnCaption_00011", "LblCzynnyPodatnikNonUEDt", TPodpis, "Data sprawdzenia:"},
    {"CbCzynnyItems_00003", "CbCzynnyPodatnikVat", TPozycje, "nie\ntak\nzwolniony"},
    {"CbCzynnyItems_00004", "CbCzynnyPodatnikUE", TPozycje, "nie\ntak"},
    {"CbCzynnyItems_00005", "CbCzynnyPodatnikNonUE", TPozycje, "nie\ntak"},
    {"LblPeselCaption", "LblPesel", TPodpis, "PESEL:"},
    {"LblSerweCaption", "LblSerwerFTP", TPodpis, "Serwer FTP:"},
    {"LblKatalCaption", "LblKatalogZdalny", TPodpis, "Katalog zdalny:"},
    {"LblKatalCaption_00001", "LblKatalogLokalny1", TPodpis, "Katalog lokalny:"},
    {"LblUserICaption", "LblUserID", TPodpis, "User ID:"},
    {"LblPWDCaption", "LblPWD", TPodpis, "PWD:"},
    {"LblPortCaption", "LblPort", TPodpis, "Port:"},
    {"LblKatalCaption_00002", "LblKatalogLokalny2", TPodpis, "(podkatalog we wspólnym, ustawionym w konfiguracji EDI)"},
    {"LblSteroCaption", "LblSterownikEDI", TPodpis, "Sterownik EDI:"},
    {"CbTrybPaCaption", "CbTrybPasywny", TPodpis, "Tryb pasywny:"},
    {"LblPortHint", "LblPort", TPodpowiedz, "Nr portu (pusty = domyślny)"},
    {"EdPortHint", "EdPort", TPodpowiedz, "Nr portu (pusty = domyślny)"},
    {"TsFtpImpCaption", "TsFtpImport", TPodpis, "Import FTP"},
    {"TsFtpEksCaption", "TsFtpEksport", TPodpis, "Eksport FTP"},
    {"Label1Caption", "Label1", TPodpis, "Serwer FTP:"},
    {"Label2Caption", "Label2", TPodpis, "Katalog zdalny:"},
    {"Label3Caption", "Label3", TPodpis, "Katalog lokalny:"},
    {"Label4Caption", "Label4", TPodpis, "User ID:"},
    {"Label5Caption", "Label5", TPodpis, "PWD:"},
    {"Label6Hint", "Label6", TPodpowiedz, "Nr portu (pusty = domyślny)"},
    {"Label6Caption", "Label6", TPodpis, "Port:"},
    {"Label7Caption", "Label7", TPodpis, "(podkatalog we wspólnym, ustawionym w konfiguracji EDI)"},
    {"Label8Caption", "Label8", TPodpis, "Sterownik EDI:"},
    {"EdEkspPoHint", "EdEkspPort", TPodpowiedz, "Nr portu (pusty = domyślny)"},
    {"CbEkspTrCaption", "CbEkspTrybPasywny", TPodpis, "Tryb pasywny:"},
    {"LblTimeoHint", "LblTimeout", TPodpowiedz, "Timeout FTP w milisekundach"},
    {"LblTimeoCaption", "LblTimeout", TPodpis, "Timeout (ms.):"},
    {"EdTimeouHint", "EdTimeout", TPodpowiedz, "Timeout połączenia FTP w milisekundach."},
    {"LblEkspTHint", "LblEkspTimeout", TPodpowiedz, "Timeout połączenia FTP w milisekundach."},
    {"LblEkspTCaption", "LblEkspTimeout", TPodpis, "Timeout (ms.):"},
    {"EdEkspTiHint", "EdEkspTimeout", TPodpowiedz, "Timeout połączenia FTP w milisekundach."},
    {"SbPWDHint_00001", "SbPWD", TPodpowiedz, "Hasło"},
    {"SbEkspPWHint_00001", "SbEkspPWD", TPodpowiedz, "Hasło"},
    {"TsDostawCaption", "TsDostawca", TPodpis, "Dostawca"},
    {"LblRabatCaption", "LblRabatDostawcy", TPodpis, "Nasz rabat u dostawcy [%]:"},
    {"LblFormaCaption", "LblFormaPlatDost", TPodpis, "Forma płatności dostawcy:"},
    {"LblTermPCaption", "LblTermPlatDost", TPodpis, "Termin płatności dostawcy:"},
    {"LblCzasRCaption", "LblCzasRealZam", TPodpis, "Czas realizacji zamówienia:"},
    {"LblTowarCaption", "LblTowaryDostawcy", TPodpis, "Lista towarów tego dostawcy:"},
    {"LblZakBrCaption", "LblZakBrutto", TPodpis, "Kwoty zakupu na fakturach:"},
    {"LblZakPrCaption", "LblZakPrzedRb", TPodpis, "Ceny zakupu na fakturach:"},
    {"LblBlokaCaption", "LblBlokadaDostawcy", TPodpis, "Całkowita blokada dostaw na sklepach:"},
    {"LblZakPrCaption_00001", "LblZakPrzeliczacWStawkach", TPodpis, "Przeliczać VAT w każdej stawce:"},
    {"CbZakBruItems", "CbZakBrutto", TPozycje, "netto\nbrutto\nwg konfiguracji"},
    {"CbZakPrzItems", "CbZakPrzedRb", TPozycje, "po rabacie\nprzed rabatem\nwg konfiguracji"},
    {"CbBlokadItems", "CbBlokadaDostawcy", TPozycje, "nie\nTAK"},
    {"CbZakPrzItems_00001", "CbZakPrzeliczacWStawkach", TPozycje, "nie\ntak\nwg konfiguracji"},
    {"LblDostPCaption", "LblDostProdRabOpis", TPodpis, "Dod. rabat na wszystkie towary producenta"},
    {"HdDostPrSections1Title_00001", "HdDostProd/RabatProd", TSekcja, "Rabat"},
    {"HdDostPrSections1Title_00002", "HdDostProd/Nazwa", TSekcja, "Producent"},
    {"LblMetodCaption_00001", "LblMetodaWprPozDokDost", TPodpis, "Metoda wprowadzania pozycji dokumentu dostawy:"},
    {"LblDostPCaption_00001", "LblDostPlatnika", TPodpis, "Dostawcy płatnika:"},
    {"LblPlatnCaption_00002", "LblPlatnikDost", TPodpis, "Płatnik:"},
    {"CbMetodaItems_00001", "CbMetodaWprPozDokDost", TPozycje, "cena\nwartość\nwg konfiguracji"},
    {"CbDostPlCaption_00001", "CbDostPlatnik", TPodpis, "Dostawca jest płatnikiem:"},
    {"LblDomysCaption", "LblDomyslnieZobowDost", TPodpis, "Domyślnie zobowiązania dostawcy:"},
    {"CbDomyslItems", "CbDomyslnieZobowDost", TPozycje, "zwykła płatność\nmetoda podzielonej płatności (MPP)\npytać, domyślnie zwykła płatność\npytać, domyślnie MPP"},
    {"TsOdbiorCaption", "TsOdbiorca", TPodpis, "Odbiorca"},
    {"LblRabatCaption_00001", "LblRabatOdbiorcy", TPodpis, "Ma u nas rabat [%]:"},
    {"LblFormaCaption_00001", "LblFormaPlatOdb", TPodpis, "Forma płatności odbiorcy:"},
    {"LblTermPCaption_00001", "LblTermPlatOdb", TPodpis, "Termin płatności odbiorcy:"},
    {"LblMaxPoCaption", "LblMaxPoTermPlat", TPodpis, "Max przekroczenie term. płatności:"},
    {"LblMaxKrCaption", "LblMaxKredyt", TPodpis, "Max kredyt kupiecki:"},
    {"LblPozioCaption_00001", "LblPoziomCenSprzedazy", TPodpis, "Domyślny poziom cen sprzedaży:"},
    {"LblFormuCaption", "LblFormularzStalegoKlienta", TPodpis, "Tylko dane stałego klienta:"},
    {"LblOkresCaption", "LblOkresRozliczeniowy", TPodpis, "Okres rozliczeniowy:"},
    {"CbPoziomItems", "CbPoziomCenSprzedazy", TPozycje, "detaliczny\nhurtowy\nnocny\ndodatkowy"},
    {"CbOkresRItems", "CbOkresRozliczeniowy", TPozycje, "wyłączony\ndni\nmiesiące"},
    {"HdOsobySections1Title", "HdOsoby/Nazwiska", TSekcja, "Osoby uprawnione do odbioru faktur:"},
    {"HdKontaSectionsNazwaTitle", "HdKonta/Nazwa", TSekcja, "Nazwa konta"},
    {"HdKontaSectionsStanTitle", "HdKonta/Stan", TSekcja, "Stan konta"},
    {"HdKontaSectionsKodKartyTitle", "HdKonta/KodKarty", TSekcja, "Karta(-y) stałego klienta"},
    {"CbKontaUCaption", "CbKontaUsuniete", TPodpis, "pokazać konta usunięte"},
    {"HdKartySectionsKodKartyTitle", "HdKarty/KodKarty", TSekcja, "Kod karty"},
    {"HdKartySectionsTypKartyTitle", "HdKarty/TypKarty", TSekcja, "Typ"},
    {"HdKartySectionsWaznaOdTitle", "HdKarty/WaznaOd", TSekcja, "Ważna od"},
    {"HdKartySectionsWaznaDoTitle", "HdKarty/WaznaDo", TSekcja, "Ważna do"},
    {"HdKartySectionsUniewaznTitle", "HdKarty/Uniewazniono", TSekcja, "Unieważniono"},
    {"HdKartySectionsPosiadacTitle", "HdKarty/Posiadacz", TSekcja, "Posiadacz"},
    {"LblStanCaption", "LblStan", TPodpis, "Stan punktowy:"},
    {"LblKontoCaption_00001", "LblKontoMatka", TPodpis, "Konto \"matka\":"},
    {"SbKasujKHint_00001", "SbKasujKontoMatka", TPodpowiedz, "Usunięcie powiązania"},
    {"LblDataUCaption_00001", "LblDataUr", TPodpis, "Data urodzenia:"},
    {"LblParamCaption_00001", "LblParametryStKli", TPodpis, "Parametry stałego klienta:"},
    {"LblSprzBCaption_00001", "LblSprzBrutto", TPodpis, "Kwoty sprzedaży na fakturach:"},
    {"LblOdbPlCaption_00001", "LblOdbPlatnika", TPodpis, "Odbiorcy płatnika:"},
    {"LblPlatnCaption_00003", "LblPlatnikOdb", TPodpis, "Płatnik:"},
    {"LblPochoCaption_00001", "LblPochodzenieKontr", TPodpis, "Pochodzenie kontrahenta:"},
    {"LblPotwiCaption_00001", "LblPotwierdzenieWSAD", TPodpis, "Potwierdzenie wywozu przez organ celny:"},
    {"CbZgodaPCaption_00001", "CbZgodaPrzetwDanOs", TPodpis, "Zgoda na przetwarzanie danych osobowych:"},
    {"CbSprzBrItems_00001", "CbSprzBrutto", TPozycje, "netto\nbrutto\nwg konfiguracji"},
    {"CbOdbPlaCaption_00001", "CbOdbPlatnik", TPodpis, "Odbiorca jest płatnikiem:"},
    {"CbBlokadCaption_00001", "CbBlokadaSprzedazy", TPodpis, "Całkowita blokada sprzedaży na sklepach:"},
    {"CbPotwieItems_00001", "CbPotwierdzenieWSAD", TPozycje, "nie\ntak"},
    {"LblDomysCaption_00001", "LblDomyslnieZobowOdb", TPodpis, "Domyślnie zobow. odb.:"},
    {"LblTowarCaption_00002", "LblTowaryOdbiorcy", TPodpis, "Lista towarów tego odbiorcy:"},
    {"CbDomyslItems_00001", "CbDomyslnieZobowOdb", TPozycje, "zwykła płatność\nmetoda podzielonej płatności (MPP)\npytać, domyślnie zwykła płatność\npytać, domyślnie MPP"},
    {"TsProducCaption", "TsProducent", TPodpis, "Producent"},
    {"LblTowarCaption_00001", "LblTowaryProducenta", TPodpis, "Lista towarów tego producenta:"},
    {"LblLicznCaption", "LblLicznikArtykulow", TPodpis, "Licznik artykułów:"},
    {"TsSklepCaption", "TsSklep", TPodpis, "Sklep"},
    {"LblNrSklCaption", "LblNrSklepu", TPodpis, "Nr sklepu w sieci:"},
    {"LblOstEkCaption", "LblOstEkport", TPodpis, "Ostatni eksport:"},
    {"LblOstImCaption", "LblOstImport", TPodpis, "Ostatni import aktualny na:"},
    {"LblNrSerCaption", "LblNrSeryjny", TPodpis, "Nr seryjny bazy sklepu:"},
    {"LblPelnyCaption", "LblPelnyImport", TPodpis, "Najbliższy import towarów i kontrahentów:"},
    {"LblWymImCaption", "LblWymImport", TPodpis, "Min. data zmian w kolejnym imporcie:"},
    {"LblDataBCaption", "LblDataBO", TPodpis, "Data bilansu otwarcia:"},
    {"LblPotwECaption", "LblPotwEksport", TPodpis, "Ostatni potwierdz. eksport:"},
    {"LblMagazCaption", "LblMagazyn", TPodpis, "Magazyn:"},
    {"SbMagazyHint", "SbMagazyn", TPodpowiedz, "Wybierz magazyn"},
    {"SbKasujMHint", "SbKasujMagazyn", TPodpowiedz, "Bez powiązania z magazynem"},
    {"LblRolaCaption", "LblRola", TPodpis, "Rola sklepu w sieci:"},
    {"LblKrajCaption", "LblKraj", TPodpis, "Kraj:"},
    {"SbKrajHint", "SbKraj", TPodpowiedz, "Wybierz kraj"},
    {"SbKasujKHint", "SbKasujKraj", TPodpowiedz, "Bez powiązania z krajem"},
    {"LbUzytkoCaption", "LbUzytkownicy", TPodpis, "Użytkownicy:"},
    {"SbUzytkoHint", "SbUzytkownicy", TPodpowiedz, "Wybierz użytkowników"},
    {"LblSklepCaption", "LblSklepParam", TPodpis, "Parametry:"},
    {"LblJQorRCaption", "LblJQorReplEksportEDI", TPodpis, "JQorRepl: EDI sklep->centrala:"},
    {"LblJQorRCaption_00001", "LblJQorReplImportEDI", TPodpis, "JQorRepl: EDI centrala->sklep:"},
    {"LblNumerCaption", "LblNumerObcySklepu", TPodpis, "Nr obcy sklepu:"},
    {"LblBlokWCaption", "LblBlokWSklepieNwTow", TPodpis, "Blokada zakł. własnych:"},
    {"CbPelnyIItems", "CbPelnyImport", TPozycje, "przyrostowy\npełny"},
    {"CbRolaItems", "CbRola", TPozycje, "sklep własny\nsklep franszyzowy\nmagazyn centralny\ncentrala podsieci"},
    {"CbJQorReItems", "CbJQorReplEksportEDI", TPozycje, "nie\ntak\nwg konfiguracji"},
    {"CbJQorReItems_00001", "CbJQorReplImportEDI", TPozycje, "nie\ntak\nwg konfiguracji"},
    {"CbBlokWSCaption", "CbBlokWSklepieNwTow", TPodpis, "towarów"},
    {"CbBlokWSCaption_00001", "CbBlokWSklepieNwPrasy", TPodpis, "prasy"},
    {"LblOpiekCaption", "LblOpiekunowie", TPodpis, "Opiekunowie:"},
    {"SbOpiekuHint", "SbOpiekunowie", TPodpowiedz, "Wybierz opiekunów sklepu"},
    {"LblPriorCaption_00001", "LblPriorytetStanu", TPodpis, "Priorytet rozdziału stanu [0-999]:"},
    {"LblCentrCaption_00001", "LblCentralaDlaPelvino", TPodpis, "Centrala dla Pelvino:"},
    {"TsRabatyCaption", "TsRabaty", TPodpis, "Rabaty"},
    {"LblProdOCaption", "LblProdOpis", TPodpis, "Dod. rabat na wszystkie towary producenta"},
    {"LblTowOpCaption", "LblTowOpis", TPodpis, "Dod. rabat / stała cena dla wybranych towarów"},
    {"HdProducSections1Title_00001", "HdProducenci/RabatProd", TSekcja, "Rabat"},
    {"HdProducSections1Title_00002", "HdProducenci/Nazwa", TSekcja, "Producent"},
    {"TsDaneLoCaption", "TsDaneLog", TPodpis, "Dane logistyczne"},
    {"LblRodzWCaption", "LblRodzWysylki", TPodpis, "Rodzaj wysyłki:"},
    {"LblZaPobCaption", "LblZaPobraniem", TPodpis, "Za pobraniem:"},
    {"SbDodajRHint", "SbDodajRodzWysylki", TPodpowiedz, "Dodaj kolejny rodzaj wysyłki"},
    {"SbUsunRoHint", "SbUsunRodzWysylki", TPodpowiedz, "Usuń wybrany rodzaj wysyłki"},
    {"LblKurieCaption", "LblKurier", TPodpis, "Kurier:"},
    {"SbDodajKHint", "SbDodajKuriera", TPodpowiedz, "Dodaj wybranego kuriera"},
    {"SbUsunKuHint", "SbUsunKuriera", TPodpowiedz, "Usuń wybranego kuriera"},
    {"LblKosztCaption", "LblKosztDostawy", TPodpis, "Koszt dostawy/wysyłki:"},
    {"LblKosztCaption_00001", "LblKosztPobrania", TPodpis, "Koszt pobrania:"},
    {"LblNrPrzCaption", "LblNrPrzesylki", TPodpis, "Nr. przesyłki:"},
    {"LblKodKrCaption", "LblKodKraju", TPodpis, "Kod kraju:"},
    {"LblOsobaCaption", "LblOsobaKontaktowa", TPodpis, "Osoba kontaktowa:"},
    {"LblTelefCaption_00001", "LblTelefonKontaktowy", TPodpis, "Telefon kontaktowy:"},
    {"LblNotatCaption", "LblNotatki", TPodpis, "Notatki:"},
    {"LblUwagiCaption", "LblUwagi", TPodpis, "Uwagi:"},
    {"LblKomenCaption", "LblKomentarz", TPodpis, "Komentarz:"},
    {"LblEmailCaption_00001", "LblEmailKontakowy", TPodpis, "Email kontaktowy:"},
    {"LblNrRozCaption", "LblNrRozliczeniowy", TPodpis, "Nr. rozliczeniowy:"},
    {"LblRealiCaption", "LblRealizacjaZam", TPodpis, "Realizacja zamówienia przez:"},
    {"CbZaPobrItems", "CbZaPobraniem", TPozycje, "nie\ntak"},
    {"CbTypDokItems", "CbTypDokFinansowego", TPozycje, "WZ\nParagon / WZ-ka paragonowa\nMW w cenach sprzedaży\nMW w cenach zakupu\nFaktura Sprzedaży\nFaktura Pro forma"},
    {"LblNrHalCaption", "LblNrHaliCC", TPodpis, "Nr hali dla karty Cash and Carry:"},
    {"LblNrKarCaption", "LblNrKartyCC", TPodpis, "Nr klienta dla karty Cash and Carry:"},
    {"LblNrHalCaption_00001", "LblNrHaliDelivery", TPodpis, "Nr hali dla karty Delivery:"},
    {"LblNrKliCaption", "LblNrKlietanDelivery", TPodpis, "Nr klienta dla karty Delivery:"},
    {"LblNrHalCaption_00002", "LblNrHaliDoZamowien", TPodpis, "Nr hali do zmówień:"},
    {"TsProdukCaption", "TsProdukcja", TPodpis, "Produkcja"},
    {"LblMagazCaption_00001", "LblMagazynProduktow", TPodpis, "Magazyn produktów gotowych:"},
    {"SbMagazyHint_00001", "SbMagazynProd", TPodpowiedz, "Wybierz magazyn"},
    {"SbKasujMHint_00001", "SbKasujMagazynProd", TPodpowiedz, "Bez powiązania z magazynem"},
    {"CbTworzyCaption", "CbTworzycDokPrzes", TPodpis, "Tworzyć dokument wydania po zakończeniu planu produkcji"},
    {"StatBarButtons1Text_00001", "OK", TPrzycisk, "Zapis i wyjście"},
    {"StatBarButtons1Text_00002", "Anuluj", TPrzycisk, "Wyjście bez zapisu"},
    {"StatBarButtons1Text_00003", "PrevCtrl", TPrzycisk, "Poprz. pole"},
    {"StatBarButtons1Text_00004", "NextCtrl", TPrzycisk, "Nast. pole"},
    {"StatBarButtons1Text_00005", "Enter", TPrzycisk, "Zatw. pole"},
    {"StatBarButtons1Text_00006", "CtrlEnter", TPrzycisk, "Zatw. pole"},
    {"StatBarButtons1Text_00007", "PrevTab", TPrzycisk, "Poprz. zakładka"},
    {"StatBarButtons1Text_00008", "PrevTabInaczej", TPrzycisk, "Poprzednia zakładka"},
    {"StatBarButtons1Text_00009", "NextTab", TPrzycisk, "Zmiana zakładki"},
    {"StatBarButtons1Text_00010", "NextTabInaczej", TPrzycisk, "Następna zakładka"},
    {"StatBarButtons1Text_00011", "TabAdresy", TPrzycisk, "TabAdresy"},
    {"StatBarButtons1Text_00012", "TabOgolne", TPrzycisk, "TabOgolne"},
    {"StatBarButtons1Text_00013", "TabDostawca", TPrzycisk, "TabDostawca"},
    {"StatBarButtons1Text_00014", "TabOdbiorca", TPrzycisk, "TabOdbiorca"},
    {"StatBarButtons1Text_00015", "TabProducent", TPrzycisk, "TabProducent"},
    {"StatBarButtons1Text_00016", "TabSklep", TPrzycisk, "TabSklep"},
    {"StatBarButtons1Text_00017", "TabRabaty", TPrzycisk, "TabRabaty"},
    {"StatBarButtons1Text_00018", "TabDaneLog", TPrzycisk, "TabDaneLog"},
    {"StatBarButtons1Text_00019", "NumeryRej", TPrzycisk, "Nry rejestracyjne"},
    {"StatBarButtons1Text_00020", "TowaryDostawcy", TPrzycisk, "TowaryDostawcy"},
    {"StatBarButtons1Text_00021", "FormularzStalegoKlienta", TPrzycisk, "FormularzStalegoKlienta"},
    {"StatBarButtons1Text_00022", "TowaryProducenta", TPrzycisk, "TowaryProducenta"},
    {"StatBarButtons1Text_00024", "DodajTowary", TPrzycisk, "Dodaj towary"},
    {"StatBarButtons1Text_00025", "UsunTowar", TPrzycisk, "Usuń towar"},
    {"StatBarButtons1Text_00026", "Kasuj", TPrzycisk, "Kasuj"},
    {"StatBarButtons1Text_00027", "Cennik", TPrzycisk, "Cennik..."},
    {"StatBarButtons1Text_00028", "CbEdit", TPrzycisk, "CbEdit"},
    {"StatBarButtons1Text_00029", "CbDel", TPrzycisk, "CbDel"},
    {"StatBarButtonsObrotText", "Obrot", TPrzycisk, "Obrót"},
    {"StatBarButtonsTabProduText", "TabProdukcja", TPrzycisk, "TabProdukcja"},
    {"StatBarButtonsCtrlPText_00001", "CtrlP", TPrzycisk, "Parametry st. kli."},
    {"StatBarButtonsOdbPlatnText_00001", "OdbPlatnika", TPrzycisk, "Odbiorcy płatnika"},
    {"StatBarButtonsDostPlatText_00001", "DostPlatnika", TPrzycisk, "Dostawcy płatnika"},
    {"StatBarButtonsAktualizText_00001", "AktualizacjaDanych", TPrzycisk, "Aktualizacja danych WPV/CEIDG/GUS/VIES"},
    {"StatBarButtonsSprawdzeText_00001", "SprawdzenieStatusuVat", TPrzycisk, "Sprawdzenie statusu podmiotu w VAT"},
    {"StatBarButtonsZgodyText_00001", "Zgody", TPrzycisk, "Zgody"},
    {"StatBarButtonsEksportDText", "EksportDaneOsobowe", TPrzycisk, "Eksport danych osobowych"},
    {"StatBarButtonsDodRabStText", "DodRabStCenTow", TPrzycisk, "DodRabStCenTow"},
    {"StatBarButtonsKontekstText", "Kontekst", TPrzycisk, "Kontekst"},
    {"StatBarButtonsPracowniText", "Pracownik", TPrzycisk, "Pracownik"},
    {"StatBarButtonsTowaryOdText", "TowaryOdbiorcy", TPrzycisk, "TowaryOdbiorcy"},
};

// Which grid draws the sections of a header that is a grid's own.
QString SiatkaNaglowka(const QString& naglowek)
{
    // These names are not headers standing by themselves, so Pokazany asks here only after it has
    // found no TMHeader of that name. A grid that gains a header of its own needs a line here as
    // well as its entries in the table.
    if (naglowek == u"HdOsoby"_s)
        return u"GrOsoby"_s;
    if (naglowek == u"HdDostProd"_s)
        return u"GrDostProd"_s;
    return naglowek == u"HdProducenci"_s ? u"GrProducenci"_s : QString();
}

// Returns the text as the window shows it, ready to be compared with the table. A control, section
// or button that is not there gives a text in angle brackets, which no entry has as its default,
// so the comparison fails with a readable reason and the loop goes on to the next entry.
QString Pokazany(TFmQORFormularzKontrahenta& okno, const TTekst& t)
{
    // The targets are plain ASCII names, so fromLatin1() converts them without loss. The defaults
    // hold Polish letters and are left as they are: the caller turns the shown text into UTF-8
    // instead and compares the two there.
    const QString cel = QString::fromLatin1(t.Cel);
    switch (t.Rodzaj) {
    case TPrzycisk: {
        // Status-bar buttons are found by asking the bar for their name, not by a search among the
        // window's widgets. This is why their targets are short names such as OK or NextTab.
        TMStatusButton* b = okno.findChild<TMStatusButtonBar*>()->FindButton(cel);
        return b ? b->GetText() : u"<brak przycisku>"_s;
    }
    case TSekcja: {
        // A target such as HdKarty/WaznaOd splits into the header HdKarty and the section WaznaOd.
        // The second part is everything after the first slash.
        const QString naglowek = cel.section(u'/', 0, 0);
        const QString sekcja = cel.section(u'/', 1);
        // A header that is a widget of its own is asked first, and the grids are tried only when
        // there is none of that name.
        if (auto* h = okno.findChild<TMHeader*>(naglowek)) {
            // The section is found by its name and not by its place, so sections can be moved
            // without touching the table.
            for (int i = 0; i < h->GetSections().GetCount(); ++i)
                if (h->GetSections().GetItem(i)->HasName(sekcja))
                    return h->GetSections().GetItem(i)->GetTitle();
            // The header exists but lacks the section. The answer is given here so that the search
            // does not go on to the grids.
            return u"<brak sekcji>"_s;
        }
        // For HdOsoby, HdDostProd and HdProducenci the titles come from the model of the grid that
        // draws them.
        auto* siatka = okno.findChild<QTableView*>(SiatkaNaglowka(naglowek));
        if (siatka == nullptr || siatka->model() == nullptr)
            return u"<brak siatki>"_s;
        // In both grids of producers the discount is column 0 and the name column 1, and the grid
        // of persons has its title in column 0. HdKonta also has a section called Nazwa, but
        // SiatkaNaglowka knows no grid for it: that title has to come from the header's own
        // sections above.
        const int kolumna = sekcja == u"Nazwa"_s ? 1 : 0;
        return siatka->model()->headerData(kolumna, Qt::Horizontal).toString();
    }
    // The other kinds all name a widget, so they leave the switch and go through the common search
    // below.
    default:
        break;
    }
    // The search goes through all descendants by object name and does not ask whether they are
    // visible, so controls on pages that are not open are found too.
    QWidget* w = okno.findChild<QWidget*>(cel);
    if (w == nullptr)
        return u"<brak kontrolki>"_s;
    // Every widget can have a hint, so this is read before the type of the control matters.
    if (t.Rodzaj == TPodpowiedz)
        return w->toolTip();
    if (t.Rodzaj == TPozycje) {
        auto* c = qobject_cast<QComboBox*>(w);
        QStringList pozycje;
        // The test of c stands in the loop's condition: a target that is no combo box gives no
        // items and so an empty text, which matches no entry.
        for (int i = 0; c && i < c->count(); ++i)
            pozycje << c->itemText(i);
        // The items are joined in the table's own form, one a line. A box with the items nie and
        // tak reads as nie, a line break and tak, so a missing, added or moved item makes the
        // texts differ.
        return pozycje.join(u'\n');
    }
    // The text is compared raw: an ampersand that marks a shortcut key stays in it, as in the
    // defaults of the role boxes.
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    // QAbstractButton is the common base of check boxes, tool buttons and push buttons, so one
    // cast serves them all.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    // A page has no caption of its own; the tab widget keeps it. QTabWidget holds its pages in an
    // inner stacked widget, so from a page such as TsAdresy the stack is one step up and the tab
    // widget two, and the caption is read from the page's tab.
    if (auto* stos = qobject_cast<QStackedWidget*>(w->parentWidget()))
        if (auto* zakladki = qobject_cast<QTabWidget*>(stos->parentWidget()))
            return zakladki->tabText(zakladki->indexOf(w));
    // The widget exists, but it is neither a label nor a button nor a page, so the table's kind or
    // target does not fit it.
    return u"<bez podpisu>"_s;
}

// Adds a language that lasts for one test. A test first looks at the defaults, then calls
// ZaladujTlumaczenia, then builds a new window; TearDown puts the defaults back.
class FormularzKontrahentaTekstyTest : public FormularzKontrahentaTest
{
protected:
    // A translation table that gives each id of the window's section the text "T:" and the id.
    bool ZaladujTlumaczenia(const QList<const char*>& ids)
    {
        QFile plik(Katalog.filePath(u"jezyk.txt"_s));
        // A file that cannot be written is reported through the result, and the tests stop on it
        // with ASSERT_TRUE. Otherwise each entry would fail separately, for a reason that has
        // nothing to do with the window.
        if (!plik.open(QIODevice::WriteOnly))
            return false;
        // Each line holds the section, the id and the text, parted by tabs. For LblNazwaCaption
        // the text is T:LblNazwaCaption, so a text that appears in the window tells which id it
        // was looked up by, and two mixed-up ids show at once. QByteArray is needed because two
        // bare char pointers cannot be added.
        for (const char* id : ids)
            plik.write("QorWyDok_FQorFmKo\t" + QByteArray(id) + "\tT:" + QByteArray(id) + '\n');
        // Closing writes out what is still buffered. LoadLanguage is given only the file's name,
        // so the lines have to be on the disk before it is called.
        plik.close();
        return TMLgTools::LoadLanguage(plik.fileName());
    }
    // The directory and the file in it are removed with the fixture object, which googletest
    // destroys only after TearDown, so the file outlives the time its language is loaded.
    QTemporaryDir Katalog;
    void TearDown() override
    {
        // The language is loaded through static calls and so belongs to the process, not to this
        // object. Left in place, it would put T: texts into the windows of later tests. TearDown
        // also runs after a failed ASSERT, so the defaults come back then too.
        TMLgTools::UnloadLanguage();
        // An override hides the base method, so the base fixture's own cleaning up has to be
        // called explicitly.
        FormularzKontrahentaTest::TearDown();
    }
};

// Suites are instantiated one by one: the derived fixture needs its own line, whatever its base
// class has.
TRELVO_NA_OBU_SILNIKACH(FormularzKontrahentaTekstyTest);

// The checks in both loops are EXPECT and carry the entry's id, so one run lists every text that
// differs instead of stopping at the first.
TEST_P(FormularzKontrahentaTekstyTest, EveryTextShowsItsDefaultAndTakesItsTranslation)
{
    // The recipient's producer discounts on, so that their grid has its header.
    Wykazy()->ParametrWgNumeru(226)->SetAsInteger(1);
    auto k = Nowy();
    // Both windows are built on this one record, so the roles are set once, before the first of
    // them.
    k->UstawDostawca(true);
    k->UstawOdbiorca(true);
    {
        // The window is made directly and never shown, which is enough because the texts are set
        // while it is being built. The block destroys it before the language changes, so the two
        // passes cannot mix.
        TFmQORFormularzKontrahenta okno(nullptr, k.get());
        for (const TTekst& t : Teksty)
            EXPECT_EQ(Pokazany(okno, t).toStdString(), t.Domyslny) << t.Id;
    }

    // The file is written from the same table that is checked afterwards, so an entry cannot be
    // checked without having its translation.
    QList<const char*> ids;
    for (const TTekst& t : Teksty)
        ids << t.Id;
    // Fatal, since without the language every entry of the second pass would fail.
    ASSERT_TRUE(ZaladujTlumaczenia(ids));
    // A second window is needed: texts are translated during building, and one built before the
    // language was loaded would keep its defaults.
    TFmQORFormularzKontrahenta okno(nullptr, k.get());
    // A list of items is translated as one text, so its number of items changes too: CbStaly has
    // five by default, but here only the one item T:CbStalyItems, because the translation has no
    // line breaks.
    for (const TTekst& t : Teksty)
        EXPECT_EQ(Pokazany(okno, t).toStdString(), "T:" + std::string(t.Id)) << t.Id;
}

} // namespace

namespace
{

// The three pickers show the same default label, so the first round cannot tell which id each one
// uses. The second round can, since every id then has a text of its own.
TEST_P(FormularzKontrahentaTekstyTest, EachPickerOffersItsOwnTranslationOfNoChoice)
{
    // Pairs the id under which a picker's label is translated with the window's method that opens
    // the picker.
    struct TPrzypadek {
        const char* Id;
        // A pointer to a member function is called on the window itself, so the loops first
        // dereference the holder that Okno returns. The outer parentheses are needed because .*
        // binds more weakly than the call.
        void (TFmQORFormularzKontrahenta::*Klik)();
    };
    const TPrzypadek przypadki[] = {
        {"jKoifFKrajeWybierzJzaden_00001", &TFmQORFormularzKontrahenta::SbKrajKontrahentaClick},
        {"wifLiUzPracWybierzJzaden", &TFmQORFormularzKontrahenta::SbPracownikClick},
        {"ifFKrajeWybierzJzaden", &TFmQORFormularzKontrahenta::SbKrajClick},
    };
    auto k = Nowy();
    k->UstawSklep(true);
    WyborKraju = std::nullopt;
    {
        auto okno = Okno(*k);
        for (const TPrzypadek& p : przypadki) {
            // Emptied before each call, so that a method that opens no picker leaves it empty and
            // fails. Otherwise the label of the previous picker would still be there and match.
            PrzyciskBraku.clear();
            ((*okno).*p.Klik)();
            // With no language loaded, all three have to fall back on the same Polish label.
            EXPECT_EQ(PrzyciskBraku, u"Brak powiązania"_s) << p.Id;
        }
    }
    // Only these three ids go into the file this time; every other text of the window has no
    // translation in it.
    QList<const char*> ids;
    for (const TPrzypadek& p : przypadki)
        ids << p.Id;
    ASSERT_TRUE(ZaladujTlumaczenia(ids));
    // The first window was closed with its block, and the handlers are now called on one built
    // after the language was loaded, in the same order as in the table test.
    auto okno = Okno(*k);
    for (const TPrzypadek& p : przypadki) {
        PrzyciskBraku.clear();
        ((*okno).*p.Klik)();
        // The label has to carry exactly this picker's id. Two of the ids differ only in their
        // beginning and their numbered ending, and a picker using its neighbour's would show the
        // wrong one here.
        EXPECT_EQ(PrzyciskBraku.toStdString(), "T:" + std::string(p.Id)) << p.Id;
    }
}

} // namespace
