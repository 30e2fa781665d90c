/*
 * Fills a contractor's import data from public registers, in one of three modes: the full data for
 * a NIP, the owner of a bank account, or a check that an account belongs to a NIP. For a NIP,
 * CEIDG and GUS are asked in the configured order until one finds the contractor, then VIES and
 * the VAT taxpayers' list add to the result. The steps share the caller's record D, and its
 * Znaleziono flag tells a later step whether an earlier one has delivered. A failed query leaves
 * its text in D and the run goes on, while the handlers here that record such failures rethrow
 * EQORPrzerwanie.
 */
#include "contractors/PobieranieDanychRejestru.h"

#include "contractors/DmQORImportDanychKontrahenta.h"
#include "contractors/QORDaneImpKontrahenta.h"
#include "contractors/QORKonfImpDaneKontr.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/WeryfikacjaNIP.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace PobieranieDanychRejestru_detail
{

// Compared with exception texts in BrakPolaczenia, so it has to match the wording of the thrown
// message exactly; otherwise the cause is appended after all.
const QString BrakXml = u"Dokument XML musi mieć element najwyższego poziomu."_s;
const QString Wykaz = u"Wykaz podatników VAT"_s;

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorImKo_DQorIKSP_001"_s, QString::fromLatin1(id), domyslny);
}

// The text of a register that could not be reached, with the cause unless the answer was no XML at all.
QString BrakPolaczenia(const QString& rejestr, const char* id, const std::exception& e)
{
    const QString komunikat = QString::fromUtf8(e.what());
    QString tekst = Tekst(id, rejestr + u": Nie udało się logowanie do serwera "_s + rejestr +
                                  u".\nSprawdź połączenie z internetem i spróbuj ponownie później.\n"_s);
    if (!komunikat.contains(BrakXml))
        tekst += Tekst("WewnWykoFDaneKonKomunika_00005", u"Błąd: "_s) + komunikat;
    return tekst;
}

class TPobieranie
{
public:
    TPobieranie(TQORDaneImpKontrahenta& dane, TQORKonfImpDaneKontr& konf)
        : D(dane), K(konf), Modul(konf.CzyPrzerwac)
    {
    }

    void Wykonaj()
    {
        // Any mode other than the two account queries means the full data by NIP.
        switch (K.Tryb) {
        case TQORKonfImpDaneKontr::tWlascicielKonta: WlascicielKonta(); return;
        case TQORKonfImpDaneKontr::tKontoNIP: KontoNIP(); return;
        default: DaneWgNIP(); return;
        }
    }

private:
    void DaneWgNIP()
    {
        for (int rejestr : K.Kolejnosc) {
            // The first register that finds the contractor ends the loop, so the data of CEIDG and
            // GUS are not mixed. A register without its token or key is passed over with no error
            // text.
            if (D.Znaleziono || K.CzyPrzerwanie())
                break;
            if (rejestr == 0 && !K.TokenCEIDG.isEmpty())
                CEIDG();
            else if (rejestr == 1 && !K.KluczGUS.isEmpty())
                GUS();
            // The same register twice in a malformed order is asked once.
            if (K.Kolejnosc[0] == K.Kolejnosc[1])
                break;
        }
        // VIES and the VAT list are asked even when the contractor is already found, because they
        // bring the VAT data the other registers don't fill in here.
        if (!D.KodKraju.isEmpty() && !K.CzyPrzerwanie())
            VIES();
        if (CzyPolskiNIP(D.NIP, D.KodKraju) && !K.CzyPrzerwanie())
            WykazWgNIP();
    }

    // The conditional operator binds last: with an empty country code or "PL" in any letter case
    // the result is whether nip has any text, and with "DE" it is false. Digits and checksum are
    // left to NIPDoWykazu.
    static bool CzyPolskiNIP(const QString& nip, const QString& kodKraju)
    {
        return kodKraju.isEmpty() || kodKraju.compare(u"PL"_s, Qt::CaseInsensitive) == 0 ? !nip.isEmpty() : false;
    }

    // --- business register ---
    void CEIDG()
    {
        const QString adres = Modul.Klient().Ustawienia().AdresCEIDG + u"?nip="_s + TylkoCyfry(D.NIP);
        TKlientHTTPS::TOdpowiedz odp;
        try {
            odp = Modul.Klient().Wykonaj(adres, {"Authorization: Bearer " + K.TokenCEIDG.toUtf8(),
                                                 "Accept: application/xml"},
                                         nullptr);
        } catch (const EQORPrzerwanie&) {
            // Rethrown ahead of the general handler, so that an interruption isn't recorded as a
            // connection failure.
            throw;
        } catch (const std::exception& e) {
            D.DodajBlad(BrakPolaczenia(u"CEIDG"_s, "WewnWykoFDaneKonKomunika_00001", e));
            return;
        }
        // A refused token gets its own text, since checking the connection wouldn't help the
        // operator here.
        if (odp.Status == 401 || odp.Status == 403) {
            D.DodajBlad(Tekst("WewnWykoFDaneKonKomunika_00002",
                              u"CEIDG: Nie udało się logowanie do serwera CEIDG.\nSprawdź poprawność tokenu i "
                              "spróbuj ponownie.\n"_s));
            return;
        }
        const QString xml = QString::fromUtf8(odp.Tresc);
        // Status 404, or 200 without an InformacjaOWpisie element, means no entry and returns
        // without an error text. Any other status counts as a failed connection; 500, for example,
        // is reported with the cause "HTTP 500".
        if (odp.Status != 200 || !xml.contains(u"InformacjaOWpisie"_s)) {
            if (odp.Status != 200 && odp.Status != 404)
                D.DodajBlad(BrakPolaczenia(u"CEIDG"_s, "WewnWykoFDaneKonKomunika_00001",
                                           std::runtime_error("HTTP " + std::to_string(odp.Status))));
            return;
        }
        const auto podstawowe = ElementyXml(xml, u"DanePodstawowe"_s);
        const auto kontakt = ElementyXml(xml, u"DaneKontaktowe"_s);
        const auto adresy = ElementyXml(xml, u"AdresGlownegoMiejscaWykonywaniaDzialalnosci"_s);
        QString nazwa = podstawowe.value(u"Firma"_s).trimmed();
        // An entry without a firm name is named after the person. The outer trim removes the
        // joining space when one part is missing: an empty first name and "Nowak" give "Nowak".
        if (nazwa.isEmpty())
            nazwa = (podstawowe.value(u"Imie"_s).trimmed() + u' ' + podstawowe.value(u"Nazwisko"_s).trimmed()).trimmed();
        // Nothing has been written to D yet, so a nameless entry leaves it as it was and the next
        // register can still be asked.
        if (nazwa.isEmpty())
            return;
        // From here on the entry replaces what D held: an element missing from the answer comes
        // back as an empty string and clears its field.
        D.Nazwa = nazwa;
        D.EMail = kontakt.value(u"AdresPocztyElektronicznej"_s).trimmed();
        D.StronaWWW = kontakt.value(u"AdresStronyInternetowej"_s).trimmed();
        D.Telefon = kontakt.value(u"Telefon"_s).trimmed();
        D.Fax = kontakt.value(u"Faks"_s).trimmed();
        D.Miasto = adresy.value(u"Miejscowosc"_s).trimmed();
        D.Ulica = adresy.value(u"Ulica"_s).trimmed();
        D.NrDomu = adresy.value(u"Budynek"_s).trimmed();
        D.NrLokalu = adresy.value(u"Lokal"_s).trimmed();
        D.KodPocztowy = adresy.value(u"KodPocztowy"_s).trimmed();
        D.Poczta = adresy.value(u"Poczta"_s).trimmed();
        D.Gmina = adresy.value(u"Gmina"_s).trimmed();
        D.Powiat = adresy.value(u"Powiat"_s).trimmed();
        D.Wojewodztwo = adresy.value(u"Wojewodztwo"_s).trimmed();
        // Set last, once the data are complete. Znaleziono ends the register loop, makes VIES
        // leave name and street alone and makes the VAT list obey the priority.
        D.ZnalezionoWCEIDG = true;
        D.Znaleziono = true;
    }

    // --- statistics office ---
    void GUS()
    {
        // The module works by settings: OperacjaGUS picks the operation, the other fields carry
        // its arguments and WywolajGUS runs it. It gets a copy of D, and the results are written
        // to D by SzukajWGUS, not copied back from Modul.Dane.
        Modul.Dane = D;
        Modul.KluczGUS = K.KluczGUS;
        try {
            Modul.OperacjaGUS = TDmQORImportDanychKontrahenta::ogZaloguj;
            // Login comes before any session exists, so an earlier identifier must not be left in
            // place.
            Modul.IdentyfikatorSesji.clear();
            const QString sesja = Modul.WywolajGUS().trimmed();
            // An answer without a session id is taken as a refused user key, not as a connection
            // failure.
            if (sesja.isEmpty()) {
                D.DodajBlad(Tekst("WewnWykoFDaneKonKomunika_00007",
                                  u"GUS: Nie udało się logowanie do serwera GUS.\nSprawdź poprawność klucza "
                                  "użytkownika i spróbuj ponownie.\n"_s));
                return;
            }
            Modul.IdentyfikatorSesji = sesja;
            // Once logged in, the session is closed on both ways out; a failure or an interruption
            // logs out first and then goes on to the outer handlers.
            try {
                SzukajWGUS();
            } catch (...) {
                Wyloguj();
                throw;
            }
            Wyloguj();
        } catch (const EQORPrzerwanie&) {
            throw;
        } catch (const std::exception& e) {
            D.DodajBlad(BrakPolaczenia(u"GUS"_s, "WewnWykoFDaneKonKomunika_00006", e));
        }
    }

    void Wyloguj()
    {
        // This also runs inside the catch block of GUS, where an exception leaving it would take
        // the place of the one about to be rethrown.
        try {
            Modul.OperacjaGUS = TDmQORImportDanychKontrahenta::ogWyloguj;
            Modul.WywolajGUS();
        } catch (const std::exception&) {
            // The session ends on its own at the service; the data are already here.
        }
    }

    // Two stages: the search by NIP gives the Regon, the type of entity and the SilosID, and these
    // decide which full reports are fetched for the name and address.
    void SzukajWGUS()
    {
        Modul.OperacjaGUS = TDmQORImportDanychKontrahenta::ogDaneSzukajPodmioty;
        Modul.Dane.NIP = D.NIP;
        const auto podmiot = ElementyXml(Modul.WywolajGUS(), u"dane"_s);
        const QString regon = podmiot.value(u"Regon"_s).trimmed();
        // With no entity found, the service is asked for its message code. That has to happen
        // here, while the session is still open; Znaleziono stays as it was.
        if (regon.isEmpty()) {
            Modul.OperacjaGUS = TDmQORImportDanychKontrahenta::ogGetValue;
            Modul.NazwaParametru = u"KomunikatKod"_s;
            D.KodKomunikatuGUS = Modul.WywolajGUS().trimmed();
            return;
        }
        if (K.CzyPrzerwanie())
            return;
        D.Regon = regon;
        Modul.Regon = regon;
        // Only type "P" is read as a legal person; every other value, an empty one included, goes
        // the way of a natural person.
        const bool prawna = podmiot.value(u"Typ"_s).trimmed() == u"P"_s;
        QString imiona;
        if (!prawna) {
            // A person's own name is read from the general report, as a stand-by for an activity
            // report without a firm name. With no second name, simplified() drops the spare space:
            // "Jan", "" and "Nowak" give "Jan Nowak".
            const auto ogolne = Raport(u"BIR11OsFizycznaDaneOgolne"_s);
            imiona = (ogolne.value(u"fiz_imie1"_s).trimmed() + u' ' + ogolne.value(u"fiz_imie2"_s).trimmed())
                         .simplified() + u' ' + ogolne.value(u"fiz_nazwisko"_s).trimmed();
            imiona = imiona.trimmed();
        }
        static const char* const raportyFizycznych[] = {"BIR11OsFizycznaDzialalnoscCeidg",
                                                        "BIR11OsFizycznaDzialalnoscRolnicza",
                                                        "BIR11OsFizycznaDzialalnoscPozostala",
                                                        "BIR11OsFizycznaDzialalnoscSkreslonaDo20141108"};
        // A missing or non-numeric SilosID becomes 0. Values 1 to 4 pick the report one place
        // lower in the array, so 2 picks the agricultural one; anything else fetches no report and
        // leaves dane empty, so a person then gets only the name, and the address fields become
        // empty.
        const int silos = podmiot.value(u"SilosID"_s).trimmed().toInt();
        QMap<QString, QString> dane;
        if (prawna)
            dane = Raport(u"BIR11OsPrawna"_s);
        else if (silos >= 1 && silos <= 4)
            dane = Raport(QString::fromLatin1(raportyFizycznych[silos - 1]));
        const QString p = prawna ? u"praw_"_s : u"fiz_"_s;
        // Both kinds of report use the same field names behind a prefix: "nazwa" is read as
        // "praw_nazwa" or "fiz_nazwa". A field the report lacks gives an empty string.
        const auto pole = [&](const char* nazwa) { return dane.value(p + QString::fromLatin1(nazwa)).trimmed(); };
        D.Nazwa = pole("nazwa").isEmpty() ? imiona : pole("nazwa");
        D.Skrot = pole("nazwaSkrocona");
        D.KodKrajuSiedziby = pole("adSiedzKraj_Symbol");
        D.NazwaKrajuSiedziby = pole("adSiedzKraj_Nazwa");
        D.Wojewodztwo = pole("adSiedzWojewodztwo_Nazwa");
        D.Powiat = pole("adSiedzPowiat_Nazwa");
        D.Gmina = pole("adSiedzGmina_Nazwa");
        D.Miasto = pole("adSiedzMiejscowosc_Nazwa");
        D.Poczta = pole("adSiedzMiejscowoscPoczty_Nazwa");
        D.Ulica = pole("adSiedzUlica_Nazwa");
        D.KodPocztowy = pole("adSiedzKodPocztowy");
        D.NrDomu = pole("adSiedzNumerNieruchomosci");
        D.NrLokalu = pole("adSiedzNumerLokalu");
        D.Telefon = pole("numerTelefonu");
        D.Fax = pole("numerFaksu");
        D.EMail = pole("adresEmail");
        // The name decides success. A legal person has no stand-by name, so a report without one
        // leaves Znaleziono unset and a register later in the order is still asked.
        if (!D.Nazwa.isEmpty()) {
            D.ZnalezionoWGUS = true;
            D.Znaleziono = true;
        }
    }

    // Called only between login and logout, after SzukajWGUS has put the entity's Regon into the
    // module.
    QMap<QString, QString> Raport(const QString& nazwa)
    {
        Modul.OperacjaGUS = TDmQORImportDanychKontrahenta::ogDanePobierzPelnyRaport;
        Modul.NazwaRaportu = nazwa;
        return ElementyXml(Modul.WywolajGUS(), u"dane"_s);
    }

    // --- VIES ---
    void VIES()
    {
        Modul.Dane = D;
        // Cleared in the copy, so that after the call the flag speaks for VIES alone and not for a
        // register asked earlier.
        Modul.Dane.Znaleziono = false;
        const bool odpowiedz = Modul.SprawdzVIES();
        // Taken back before the answer is judged, so that the texts of a failed query reach the
        // caller too. The copy started with D's own errors.
        D.Bledy = Modul.Dane.Bledy;
        if (!odpowiedz || !Modul.Dane.Znaleziono)
            return;
        D.OdpowiedzVIES = true;
        D.CzynnyVatUE = Modul.Dane.CzynnyVatUE;
        D.WynikVIES = Modul.Dane.WynikVIES;
        // Name and street are taken only when no register has delivered. Znaleziono is then set,
        // so with a Priorytet other than 1 a street given here also keeps out the address of the
        // VAT list asked next.
        if (!D.Znaleziono) {
            D.Nazwa = Modul.Dane.Nazwa;
            D.Ulica = Modul.Dane.Ulica;
            D.Znaleziono = true;
        }
    }

    // --- VAT taxpayers' list ---
    // The answer's JSON object; an error answer, no answer or no connection appends its text and gives an
    // empty object.
    QJsonObject ZapytajWykaz(const QString& sciezka, TDateTime data, const QString& bladOdpowiedzi,
                             const QString& brakOdpowiedzi)
    {
        const QString adres = Modul.Klient().Ustawienia().AdresWykazuVAT;
        // The base address may be configured with or without a closing slash.
        const QString url = adres + (adres.endsWith(u'/') ? QString() : u"/"_s) + sciezka + u"?date="_s +
                            data.ToQDate().toString(u"yyyy-MM-dd"_s);
        TKlientHTTPS::TOdpowiedz odp;
        try {
            odp = Modul.Klient().Wykonaj(url, {"Accept: application/json"}, nullptr);
        } catch (const EQORPrzerwanie&) {
            throw;
        } catch (const std::exception& e) {
            // As for the other registers: which server, and why, for whoever puts the connection right.
            D.DodajBlad(
                u"Nie udało się nawiązać połączenia z serwisem Wykaz podatników VAT.\nSprawdź połączenie z "
                "internetem i spróbuj ponownie później.\n"_s +
                Tekst("WewnWykoFDaneKonKomunika_00005", u"Błąd: "_s) + QString::fromUtf8(e.what()));
            return {};
        }
        // A body that isn't a JSON object parses to an empty one, so it passes the next test and
        // is reported as no answer from the service.
        const QJsonObject json = QJsonDocument::fromJson(odp.Tresc).object();
        // Tested before the status, because an error body explains more than the HTTP number. The
        // code goes through a variant because QJsonValue::toString gives an empty text for a
        // number.
        if (json.contains(u"code"_s) || json.contains(u"message"_s)) {
            D.DodajBlad(bladOdpowiedzi + u"Kod błędu: "_s + json.value(u"code"_s).toVariant().toString() +
                        u"\r\nOpis błędu: "_s + json.value(u"message"_s).toString());
            return {};
        }
        if (odp.Status != 200 || !json.value(u"result"_s).isObject()) {
            QString tekst = brakOdpowiedzi + u"Opis błędu: brak odpowiedzi zwrotnej z serwisu."_s;
            if (odp.Status != 200)
                tekst += u"\r\nHTTP "_s + QString::number(odp.Status);
            D.DodajBlad(tekst);
            return {};
        }
        // Callers take an empty object as a failure whose text is already in D, and return without
        // adding another.
        return json.value(u"result"_s).toObject();
    }

    // The ten digits of a Polish NIP, empty (with the error text) for any other.
    QString NIPDoWykazu(const QString& nip, const QString& kodKraju)
    {
        if (!CzyPolskiNIP(nip, kodKraju)) {
            D.DodajBlad(u"W wykazie podatników VAT można weryfikować kontrahentów z polskim NIPem."_s);
            return {};
        }
        bool rozstrzygniety = true;
        const QString cyfry = TylkoCyfry(nip);
        // The length is tested first, so the checksum function gets exactly ten digits. It needs
        // the flag as an argument, but only its result counts here.
        if (cyfry.size() != 10 || !SprawdzPoprawnoscNIP(cyfry, rozstrzygniety)) {
            D.DodajBlad(u"Niepoprawna wartość kodu NIP."_s);
            return {};
        }
        return cyfry;
    }

    QString KontoDoWykazu(const QString& numer)
    {
        const QString cyfry = TylkoCyfry(numer);
        // The list is asked with the 26 digits of a Polish account number; any other length is
        // refused before a query is made.
        if (cyfry.size() != 26) {
            D.DodajBlad(u"Niepoprawny numer konta bankowego."_s);
            return {};
        }
        return cyfry;
    }

    void WykazWgNIP()
    {
        const QString nip = NIPDoWykazu(D.NIP, D.KodKraju);
        if (nip.isEmpty())
            return;
        const QJsonObject wynik =
            ZapytajWykaz(u"api/search/nip/"_s + nip, TDateTime::Today(),
                         u"Nie udał się import danych kontrahenta z serwera Wykaz podatników VAT.\r\n"_s,
                         u"Wystąpił błąd weryfikacji kontrahenta w serwisie Wykaz podatników VAT.\r\n"_s);
        if (wynik.isEmpty())
            return;
        // Stored before the subject is looked at, so that a query which found nobody keeps its
        // identifier too.
        D.IdentyfikatorZapytania = wynik.value(u"requestId"_s).toString();
        const QJsonValue podmiot = wynik.value(u"subject"_s);
        // An answer without a subject adds an error, but what earlier registers wrote to D stays,
        // and so does Znaleziono.
        if (!podmiot.isObject()) {
            D.DodajBlad(u"Kontrahent o podanym numerze NIP nie został odnaleziony w serwisie Wykaz podatników VAT."_s);
            return;
        }
        const QJsonObject s = podmiot.toObject();
        D.ZnalezionoWWykazie = true;
        const QString status = s.value(u"statusVat"_s).toString();
        // 1 is an active VAT payer, 2 an exempt one, and 0 any other text or none.
        D.StatusVat = status == u"Czynny"_s ? 1 : status == u"Zwolniony"_s ? 2 : 0;
        D.DataStatusuVat = TDateTime::Today();
        const QDate wykreslenie = QDate::fromString(s.value(u"removalDate"_s).toString(), u"yyyy-MM-dd"_s);
        // A missing or malformed removal date parses as invalid and leaves DataWykreslenia
        // untouched.
        if (wykreslenie.isValid())
            D.DataWykreslenia = TDateTime::FromQDate(wykreslenie);
        QStringList rachunki;
        for (const QJsonValue& r : s.value(u"accountNumbers"_s).toArray())
            rachunki << r.toString();
        D.Rachunki = rachunki.join(u';');

        // Where the registers delivered too, the priority decides whose value stays.
        const bool wykazWygrywa = K.Priorytet == 1 || !D.Znaleziono;
        // With Priorytet 1, or when nothing was found before, the list's name and address
        // overwrite those in D. Otherwise they only fill gaps: the name when D has none, the
        // address when both street and city are empty, so that parts of two addresses are not
        // mixed.
        const QString nazwa = s.value(u"name"_s).toString().trimmed();
        if (!nazwa.isEmpty() && (wykazWygrywa || D.Nazwa.isEmpty()))
            D.Nazwa = nazwa;
        // The place of business comes first; the residence address stands in when there is none.
        QString adres = s.value(u"workingAddress"_s).toString();
        if (adres.isEmpty())
            adres = s.value(u"residenceAddress"_s).toString();
        if (!adres.isEmpty() && (wykazWygrywa || (D.Ulica.isEmpty() && D.Miasto.isEmpty())))
            UstawAdres(adres);
        // Has to stay below wykazWygrywa, which needs the flag as the earlier registers left it.
        D.Znaleziono = true;
    }

    // "Street 12/3, 00-001 City" into its parts.
    void UstawAdres(const QString& adres)
    {
        // The last comma splits the address, so a street part with commas of its own stays whole.
        // Without a comma the whole text is taken as the place and the street becomes empty.
        const qsizetype przecinek = adres.lastIndexOf(u',');
        QString ulica = przecinek < 0 ? QString() : adres.left(przecinek).trimmed();
        const QString miejscowosc = (przecinek < 0 ? adres : adres.mid(przecinek + 1)).trimmed();
        static const QRegularExpression kod(u"^(\\d{2}-\\d{3})\\s+(.*)$"_s);
        const QRegularExpressionMatch m = kod.match(miejscowosc);
        // "00-001 City" gives the code "00-001" and the city "City". Without a leading code the
        // whole text is the city and the code is cleared.
        D.KodPocztowy = m.hasMatch() ? m.captured(1) : QString();
        D.Miasto = m.hasMatch() ? m.captured(2).trimmed() : miejscowosc;
        // The address names no post office, so the city stands in for it.
        D.Poczta = D.Miasto;
        static const QRegularExpression numer(u"^(.*\\S)\\s+(\\d+\\S*)$"_s);
        // The number is the last word, if it starts with a digit: "Street 12/3" gives the street
        // "Street", house 12 and flat 3, and "3 Maja 5" keeps "3 Maja" as the street. When the
        // last word doesn't start with a digit, everything stays in the street.
        const QRegularExpressionMatch n = numer.match(ulica);
        D.NrDomu.clear();
        D.NrLokalu.clear();
        if (n.hasMatch()) {
            ulica = n.captured(1);
            const QStringList czesci = n.captured(2).split(u'/');
            D.NrDomu = czesci.value(0);
            // Without a slash there is no second part, and value(1) gives an empty flat number
            // instead of failing.
            D.NrLokalu = czesci.value(1);
        }
        D.Ulica = ulica;
    }

    // Only the NIP is brought back, and the list is asked for the day in DataZapytania, not for
    // today.
    void WlascicielKonta()
    {
        const QString konto = KontoDoWykazu(D.NumerRachunku);
        if (konto.isEmpty())
            return;
        const QJsonObject wynik =
            ZapytajWykaz(u"api/search/bank-account/"_s + konto, D.DataZapytania,
                         u"Nie udał się import danych kontrahenta z serwisu Wykaz podatników VAT.\r\n"_s,
                         u"Wystąpił błąd weryfikacji numeru rachunku w serwisie Wykaz podatników VAT.\r\n"_s);
        if (wynik.isEmpty())
            return;
        const QJsonArray podmioty = wynik.value(u"subjects"_s).toArray();
        if (podmioty.isEmpty()) {
            D.DodajBlad(u"Nie znaleziono kontrahenta do numeru rachunku w serwisie Wykaz podatników Vat"_s);
            return;
        }
        // When the account has several subjects, the first one is taken.
        D.NIP = podmioty.first().toObject().value(u"nip"_s).toString();
        D.Znaleziono = true;
    }

    void KontoNIP()
    {
        // The country comes from the prefix of the NIP itself, not from D.KodKraju. An empty
        // prefix counts as Polish.
        const QString nip = NIPDoWykazu(D.NIP, PodajPrefiksKrajuNIP(D.NIP.trimmed()).toUpper());
        if (nip.isEmpty())
            return;
        const QString konto = KontoDoWykazu(D.NumerRachunku);
        if (konto.isEmpty())
            return;
        const QJsonObject wynik =
            ZapytajWykaz(u"api/check/nip/"_s + nip + u"/bank-account/"_s + konto, D.DataZapytania,
                         u"Nie udał się sprawdzić numeru konta w serwisie Wykaz podatników VAT.\r\n"_s,
                         u"Wystąpił błąd weryfikacji konta bankowego w serwisie Wykaz podatników VAT.\r\n"_s);
        if (wynik.isEmpty())
            return;
        // In this mode Znaleziono means that the account belongs to the NIP. Any answer but "TAK"
        // leaves the flag alone and adds an error text.
        if (wynik.value(u"accountAssigned"_s).toString() == u"TAK"_s) {
            D.Znaleziono = true;
            return;
        }
        D.DodajBlad(u"Numer konta bankowego "_s + D.NumerRachunku + u" nie jest przypisany do podatnika o numerze NIP "_s +
                    D.NIP);
    }

    // References to the caller's objects: what a step writes is in the caller's record at once and
    // stays there even when an exception ends the run halfway.
    TQORDaneImpKontrahenta& D;
    TQORKonfImpDaneKontr& K;
    TDmQORImportDanychKontrahenta Modul;
};

} // namespace PobieranieDanychRejestru_detail

// The worker lives for this one call, so neither a session nor module settings carry over to the
// next.
void PobierzDaneRejestru(TQORDaneImpKontrahenta& dane, TQORKonfImpDaneKontr& konfiguracja)
{
    PobieranieDanychRejestru_detail::TPobieranie(dane, konfiguracja).Wykonaj();
}
