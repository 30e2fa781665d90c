/*
 * Fetches a contractor's data from public registers by NIP or bank account number and carries it
 * into the contractor object. Each public entry fills `Dane` and `KonfiguracjaDanych`, then calls
 * `Pobierz`, which runs the fetch under a progress display and leaves the answer in `Dane`. An
 * import goes on to `PrzetworzDane`, which compares the answer with an existing contractor, asks
 * the user and writes the fields the edit rules allow; the account queries just read the answer.
 * Bank accounts are compared and merged separately, sharing the results kept in `KontaSprawdzone`.
 * The functions at the end wrap one run in a temporary module.
 */
#include "contractors/DmQORPrzetwarzanieImpDanychKontr.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/FormularzKontrahenta.h"
#include "contractors/OknoMemo.h"
#include "contractors/QORKonfImpKontr.h"
#include "contractors/RachunekWWykazieVat.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/UslugiKontrahenta.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "framework/Postep.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPorownanieNIP.h"

#include <QMutex>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace DmQORPrzetwarzanieImpDanychKontr_detail
{

// Needed to write the fetched contractor fields and accounts; it also decides whether the
// differences are shown to the user for approval.
constexpr int PrawoImportu = 151;
// Needed to write the VAT and EU VAT statuses in `PrzetworzDane`. It is independent of the import
// right, so a user may hold just one of the two.
constexpr int PrawoStatusuVat = 243;

// The index is the VAT status code itself, so the order must not change.
const char16_t* const SlowaStatusu[] = {u"NIEZAREJESTROWANY", u"CZYNNY", u"ZWOLNIONY"};

// Turns a stored or fetched status code into its word: "1" gives CZYNNY, while an empty text, a
// non-number or "3" gives an empty string. The range test is what keeps the index inside
// `SlowaStatusu`.
QString SlowoStatusu(const QString& kod)
{
    bool ok = false;
    const int v = kod.toInt(&ok);
    return ok && v >= 0 && v <= 2 ? QString::fromUtf16(SlowaStatusu[v]) : QString();
}

// Guards `Fabryka`, which `Zarejestruj` writes and `Utworz` reads.
QMutex BlokadaFabryki;
TFormularzKontrahenta::TFabryka Fabryka;

// The window's answers come from the contractor's edit rules, without building a window that is never shown;
// an account goes through the window's own check.
class TFormularzDomyslny : public TFormularzKontrahenta
{
public:
    // Keeps a reference to the contractor, so the contractor has to outlive this object.
    explicit TFormularzDomyslny(TDmQORKontrahent& k) : K(k), Reguly(k) {}
    bool CzyMoznaEdytowacPole(int grupa) override { return Reguly.CzyMoznaEdytowacPole(grupa); }
    bool CzyMoznaEdytowacCzynnyPodatnikVat() override { return Reguly.CzyMoznaEdytowacCzynnyPodatnikVat(); }
    bool CzyMoznaEdytowacCzynnyPodatnikUE() override { return Reguly.CzyMoznaEdytowacCzynnyPodatnikUE(); }
    bool SprawdzKontoWWykazie(const QString& numer, QString& nip, QString& komunikat) override
    {
        return SprawdzRachunekWWykazieVat(K, numer, nip, komunikat);
    }

private:
    TDmQORKontrahent& K;
    TRegulyEdycjiKontrahenta Reguly;
};

} // namespace DmQORPrzetwarzanieImpDanychKontr_detail

using namespace DmQORPrzetwarzanieImpDanychKontr_detail;

// Replaces the factory registered before. Registering an empty function brings back the default
// answers of `TFormularzDomyslny`.
void TFormularzKontrahenta::Zarejestruj(TFabryka fabryka)
{
    QMutexLocker blokada(&BlokadaFabryki);
    Fabryka = std::move(fabryka);
}

// The result is never null: when no factory is registered, or the factory returns null, the
// default form is used.
std::unique_ptr<TFormularzKontrahenta> TFormularzKontrahenta::Utworz(TDmQORKontrahent& kontrahent)
{
    TFabryka fabryka;
    {
        // The factory is copied under the lock and called after its release. The mutex is not
        // recursive, so a factory that itself called `Zarejestruj` or `Utworz` would otherwise
        // block forever.
        QMutexLocker blokada(&BlokadaFabryki);
        fabryka = Fabryka;
    }
    if (fabryka)
        if (auto formularz = fabryka(kontrahent))
            return formularz;
    return std::make_unique<TFormularzDomyslny>(kontrahent);
}

// The register's accounts and the contractor's, as the comparison and the merge see them.
struct TDmQORPrzetwarzanieImpDanychKontr::TKonta {
    // Register account numbers passed through `TylkoCyfry` and sorted; `CzyWRejestrze` normalises
    // just the number it is given, so entries with spaces would never match.
    QStringList Rejestr;
    // Belongs to the contractor, not to this structure; `PrzetworzDane` sets it before any
    // comparison or merge.
    TDmQORListaKontBankowychKontr* Lista = nullptr;
    // Position of the default account in `Lista` as found right after loading, -1 when there is
    // none.
    int Domyslne = -1;
    // The main account proposed for the contractor, with its bank name in `Bank`; empty until the
    // comparison or the merge picks one.
    QString Konto;
    QString Bank;
    bool CzyWRejestrze(const QString& numer) const { return Rejestr.contains(TylkoCyfry(numer)); }
};

// With a contractor given, its own `Wykazy` is used and the first argument is ignored, which is
// why the wrappers below may pass a null there. Without a contractor the first argument is the one
// used.
TDmQORPrzetwarzanieImpDanychKontr::TDmQORPrzetwarzanieImpDanychKontr(TDmQORWDWykazy* wykazy,
                                                                     TDmQORKontrahent* kontrahent)
    : Wykazy(kontrahent ? kontrahent->PodajWykazy() : wykazy), Kontrahent(kontrahent)
{
}

TDmQORPrzetwarzanieImpDanychKontr::~TDmQORPrzetwarzanieImpDanychKontr() = default;

// Builds the form on first use and keeps it for later questions. It dereferences `Kontrahent`, so
// it may be called only when the module has a contractor.
TFormularzKontrahenta& TDmQORPrzetwarzanieImpDanychKontr::PodajFormularz()
{
    if (!Formularz)
        Formularz = TFormularzKontrahenta::Utworz(*Kontrahent);
    return *Formularz;
}

TQORKonfImpKontr& TDmQORPrzetwarzanieImpDanychKontr::PodajKonfiguracje()
{
    if (!Konfiguracja)
        Konfiguracja = std::make_unique<TQORKonfImpKontr>(Wykazy);
    return *Konfiguracja;
}

// Returns true when the fetched data was applied, or when nothing was found but a new contractor
// should still be filled in by hand. A NIP shorter than 3 characters after trimming is refused
// before any fetch, with the message going to `OnKomunikat` when set and to a message box
// otherwise.
bool TDmQORPrzetwarzanieImpDanychKontr::Importuj(const QString& nip, const QString& tekstDodatkowy)
{
    if (nip.trimmed().size() < 3) {
        const QString tekst = u"Została podana błędna wartość numeru NIP dla kontrahenta."_s;
        const QString tytul = u"Błąd numeru NIP"_s;
        if (OnKomunikat)
            OnKomunikat(tytul, tekst);
        else
            TxTools::MsgBox(tekst, tytul, 48);
        return false;
    }
    Dane.Wyczysc();
    Dane.NIP = nip;
    Dane.TekstDodatkowy = tekstDodatkowy;
    // The country prefix also decides later whether VIES is named in the messages of
    // `NieZnaleziono`.
    Dane.KodKraju = PodajPrefiksKrajuNIP(nip.trimmed());
    TQORKonfImpKontr& k = PodajKonfiguracje();
    // The configuration object is kept between calls, but its values are read again for each
    // import, so changed access data takes effect at once.
    k.Wczytaj();
    KonfiguracjaDanych.Wyczysc();
    KonfiguracjaDanych.TokenCEIDG = k.TokenCEIDG;
    KonfiguracjaDanych.KluczGUS = k.KluczGUS;
    KonfiguracjaDanych.DuzeLitery = k.DuzeLitery;
    KonfiguracjaDanych.Priorytet = k.Priorytet;
    KonfiguracjaDanych.Tryb = TQORKonfImpDaneKontr::tDaneWgNIP;
    KonfiguracjaDanych.Kolejnosc = {k.PodajKolejnosc(0), k.PodajKolejnosc(1)};
    TekstPostepu = u"Pobieranie danych z serwera CEIDG/GUS/VIES/WPV"_s;
    return Pobierz() && PrzetworzDane();
}

// The result is that of `WykonajZPostepem`. On false the callers stop without reading `Dane`.
bool TDmQORPrzetwarzanieImpDanychKontr::Pobierz()
{
    return WykonajZPostepem(Wykazy, true, nullptr, [this](TPostep& postep) { WykonajPobieranie(&postep); });
}

// Does the fetch itself, inside the progress display started by `Pobierz`. When no fetch function
// is set in `Wykazy`, nothing is asked and `Dane` stays as the caller prepared it.
void TDmQORPrzetwarzanieImpDanychKontr::WykonajPobieranie(TPostep* postep)
{
    if (postep) {
        KonfiguracjaDanych.CzyPrzerwac = [postep] { return postep->CzyPrzerwac(); };
        postep->UstawTekst1(TekstPostepu);
    }
    if (Wykazy->PobierzDaneRejestru)
        Wykazy->PobierzDaneRejestru(Dane, KonfiguracjaDanych);
    // The callback holds the raw `postep` pointer, so it is dropped here: `KonfiguracjaDanych`
    // lives as long as the module, the progress object need not.
    KonfiguracjaDanych.CzyPrzerwac = {};
}

// Asks who owns the account and returns true only if the owner's NIP is that of the contractor.
// `komunikat` is set in two cases: when the owner was not found, and when there is no NIP to
// compare with. Different NIPs give false with `komunikat` left as it was.
bool TDmQORPrzetwarzanieImpDanychKontr::WyszukajKonto(const QString& konto, QString& komunikat,
                                                      TDateTime dataZapytania)
{
    Dane.Wyczysc();
    Dane.Bledy.clear();
    Dane.KodKomunikatuGUS.clear();
    Dane.NumerRachunku = konto;
    Dane.DataZapytania = dataZapytania;
    KonfiguracjaDanych.Wyczysc();
    KonfiguracjaDanych.Tryb = TQORKonfImpDaneKontr::tWlascicielKonta;
    TekstPostepu = u"Sprawdzenie konta bankowego"_s;
    if (!Pobierz())
        return false;
    if (!Dane.Znaleziono) {
        komunikat = Dane.Bledy;
        return false;
    }
    const QString nip = Kontrahent ? Kontrahent->PodajNIP() : QString();
    // With no contractor, or one without a NIP, the owner's number can't be checked, so it is
    // handed to the user in the message instead.
    if (nip.trimmed().isEmpty()) {
        komunikat = u"Numer rachunku "_s + konto + u"\r\njest przypisany do płatnika o numerze NIP "_s + Dane.NIP;
        return false;
    }
    return TQORPorownanieNIP::CzyTenSam(nip, Dane.NIP);
}

// Asks whether the account belongs to the given NIP. It needs no contractor, just `Wykazy`. When
// the fetch is completed, `komunikat` receives the fetch errors even if the answer is positive.
bool TDmQORPrzetwarzanieImpDanychKontr::SprawdzKonto(const QString& nip, const QString& konto, QString& komunikat,
                                                     TDateTime& dataWyniku, TDateTime dataZapytania)
{
    dataWyniku = TDateTime();
    Dane.Wyczysc();
    Dane.Bledy.clear();
    Dane.KodKomunikatuGUS.clear();
    Dane.NIP = nip;
    Dane.NumerRachunku = konto;
    Dane.DataZapytania = dataZapytania;
    KonfiguracjaDanych.Wyczysc();
    KonfiguracjaDanych.Tryb = TQORKonfImpDaneKontr::tKontoNIP;
    TekstPostepu = u"Sprawdzenie konta bankowego"_s;
    if (!Pobierz())
        return false;
    komunikat = Dane.Bledy;
    return Dane.Znaleziono;
}

// The bank is recognised by the eight digits after the first two: for digits 12345678901234 the
// number looked up is 34567890. With fewer than ten digits that part would be incomplete, so the
// result is -1 without a search.
int TDmQORPrzetwarzanieImpDanychKontr::PodajIdBanku(const QString& numer)
{
    const QString cyfry = TylkoCyfry(numer);
    return cyfry.size() < 10 ? -1 : ZnajdzBankWgNrRozliczeniowego(Wykazy, cyfry.mid(2, 8));
}

// Records a failed import. Only a new contractor gets "0" statuses stamped with today's date; an
// existing one keeps the statuses it had, because a failed query says nothing about them. The
// errors are stored for both kinds.
void TDmQORPrzetwarzanieImpDanychKontr::OznaczNieudanyImport(TDateTime teraz)
{
    TDmQORKontrahent& k = *Kontrahent;
    if (k.CzyNowy()) {
        const QString data = FormatujDate8(teraz);
        k.UstawOpis(130, u"0"_s);
        k.UstawOpis(133, data);
        k.WynikImportuZRejestrow = 0;
        k.UstawOpis(127, u"0"_s);
        k.UstawOpis(134, data);
        k.UstawOpis(129, u"0"_s);
        k.UstawOpis(135, data);
    }
    k.BladStatusuVat = Dane.Bledy;
    k.RejestrujStatusVat = true;
    k.BladImportuZRejestrow = Dane.Bledy;
    k.RejestrujImportZRejestrow = true;
}

// Names the registers for the messages, with a trailing space that the callers rely on.
// `NieZnaleziono` also looks for the "/" in it to choose between "W bazach" and "W bazie".
QString TDmQORPrzetwarzanieImpDanychKontr::SlowaRejestrow() const
{
    if (KonfiguracjaDanych.KluczGUS.isEmpty())
        return u"CEIDG "_s;
    if (KonfiguracjaDanych.TokenCEIDG.isEmpty())
        return u"GUS "_s;
    return u"CEIDG / GUS "_s;
}

// Tells the user that nothing was fetched and decides whether to go on with manual entry. Every
// branch can return true only for a new contractor; an existing one is simply left unchanged.
bool TDmQORPrzetwarzanieImpDanychKontr::NieZnaleziono()
{
    const QString rejestry = SlowaRejestrow();
    const QString vies = Dane.KodKraju.isEmpty() ? QString() : u" / VIES "_s;
    const QString bledy = u"Nie udał się import danych kontrahenta z serwera "_s + rejestry + vies +
                          u"\nBłędy: \n\n"_s + Dane.Bledy;
    if (!Dane.Bledy.isEmpty() && FormularzOtwarty) {
        // From the window's own button the window stays for the data typed by hand, so nothing is asked; but
        // a fetch that failed (no connection, a refused request) is no answer that the contractor is unknown.
        TxTools::MsgBox(bledy + u"\n\nNależy ręcznie uzupełnić dane."_s, u"Błąd podczas importu danych."_s, 48);
        return Kontrahent->CzyNowy();
    }
    if (Dane.Bledy.isEmpty()) {
        // Without any access data neither register was asked: "not found in CEIDG" would not be true.
        const bool bezDostepu = KonfiguracjaDanych.TokenCEIDG.isEmpty() && KonfiguracjaDanych.KluczGUS.isEmpty();
        QString tekst =
            bezDostepu
                ? (vies.isEmpty() ? QString() : u"W bazie VIES nie znaleziono kontrahenta z podanym numerem NIP.\n"_s) +
                      u"Nie ustawiono danych dostępu do rejestrów CEIDG i GUS (token CEIDG, klucz użytkownika GUS), "
                      u"więc nie zostały one zapytane. Dane dostępu wprowadza się w menu \"Konfiguracja\", "
                      u"\"Dane dostępu do rejestrów\".\nNależy ręcznie uzupełnić dane."_s
                : (rejestry.contains(u'/') ? u"W bazach "_s : u"W bazie "_s) + rejestry + vies +
                      u"nie znaleziono kontrahenta z podanym numerze NIP.\nNależy ręcznie uzupełnić dane."_s;
        if (Dane.KodKomunikatuGUS == u"4"_s)
            tekst += u"\n\nKomunikat serwera GUS: \n\"Nie znaleziono podmiotów.\"\n"_s;
        else if (!Dane.KodKomunikatuGUS.isEmpty())
            tekst += u"\n\nKod komunikatu serwera GUS: \n\""_s + Dane.KodKomunikatuGUS + u"\"\n"_s;
        TxTools::MsgBox(tekst, u"Nie znaleziono kontrahenta."_s, 48);
        return Kontrahent->CzyNowy();
    }
    // Reached when there were errors and the window is not open yet, so the user is asked whether
    // to open an empty form; any answer other than 6 ends the import.
    const QString tekst = bledy + u"\n\nCzy otworzyć teraz pusty formularz kontrahenta aby uzupełnić dane ręcznie?"_s;
    return TxTools::MsgBox(tekst, u"Błąd podczas importu danych."_s, 52) == 6 && Kontrahent->CzyNowy();
}

// Asks the form whether a group of fields may be edited. As used below: 0 name, 2 short name, 3
// address, 4 telephone, 5 fax, 6 e-mail, 7 bank accounts, 55 VAT status, 56 EU VAT status, and 57
// guards description 129.
bool TDmQORPrzetwarzanieImpDanychKontr::CzyGrupa(int grupa)
{
    return PodajFormularz().CzyMoznaEdytowacPole(grupa);
}

// The country code has precedence, and the name is tried only when the code is missing or unknown.
// A result of 0 or less means no country was found, and the callers then leave the contractor's
// country alone.
int TDmQORPrzetwarzanieImpDanychKontr::ZnajdzKraj()
{
    int id = -1;
    QString tekst;
    if (!Dane.KodKrajuSiedziby.isEmpty())
        id = TUslugiKontrahenta::Biezace().BankiKrajeIWaluty->ZnajdzKrajWgKodu(Wykazy, Dane.KodKrajuSiedziby, tekst);
    if (id <= 0 && !Dane.NazwaKrajuSiedziby.isEmpty())
        id = ZnajdzKrajWgNazwy(Wykazy, Dane.NazwaKrajuSiedziby, tekst);
    return id;
}

// Returns 0 and appends to all three lists when the values differ, 1 when they agree or the
// fetched value is empty and `porownujPuste` is off. The lists must grow together, as the message
// pairs them by index. For example, "12" in the program against a fetched "" is a difference only
// with `porownujPuste`.
int PorownajDane(const QString& wProgramie, const QString& pobrane, const QString& etykieta, bool porownujPuste,
                 bool dokladnie, QStringList& etykiety, QStringList& pobraneWartosci, QStringList& wartosciProgramu)
{
    if (pobrane.isEmpty() && !porownujPuste)
        return 1;
    const bool rozne = dokladnie ? wProgramie != pobrane : TxTools::Compare(wProgramie, pobrane, true) != 0;
    if (!rozne)
        return 1;
    etykiety << etykieta;
    pobraneWartosci << pobrane;
    wartosciProgramu << wProgramie;
    return 0;
}

// Asks one by one about the contractor's accounts that the register answer did not contain, and
// keeps each result in `KontaSprawdzone`. It moves the position of the list, so callers must set
// their own position afterwards.
void TDmQORPrzetwarzanieImpDanychKontr::SprawdzKontaSpozaRejestru(TKonta& konta)
{
    KontaSprawdzone.clear();
    TDmQORListaKontBankowychKontr& lista = *konta.Lista;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        const QString numer = lista.PodajKonto().PodajNumer();
        if (konta.CzyWRejestrze(numer))
            continue;
        TQORDaneImpNumerRachunku r;
        r.Numer = TylkoCyfry(numer);
        // Passed by reference to the check below, which may replace it, so each account starts
        // again from the fetched NIP.
        r.NIP = Dane.NIP;
        r.Przypisany = PodajFormularz().SprawdzKontoWWykazie(r.Numer, r.NIP, r.Komunikat);
        KontaSprawdzone << r;
    }
    // Lets `ScalKonta` reuse these answers instead of asking about the same accounts again.
    KontaSprawdzoneWypelnione = true;
}

// Counts what a merge would add, update or find unlisted, and proposes the main account and bank
// for the differences window. It changes no account; the changes themselves are made in
// `ScalKonta` once the user agrees.
void TDmQORPrzetwarzanieImpDanychKontr::PorownajKonta(TKonta& konta, TRoznice& r, int& dodane, int& zaktualizowane,
                                                      int& niewykazane)
{
    TDmQORListaKontBankowychKontr& lista = *konta.Lista;
    const int kontrId = Kontrahent->PodajId();
    for (const QString& numer : konta.Rejestr) {
        int kbkId = -1;
        // When the number is already taken, `kbkId` identifies the account holding it, which is
        // then looked for in the list to see whether its bank or its VAT list mark needs updating.
        if (TDmQORListaKontBankowychKontr::CzyNumerWolny(Wykazy, kontrId, numer, &kbkId)) {
            ++dodane;
            continue;
        }
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            TDmQORKontoBankoweKontr& w = lista.PodajKonto();
            if (w.PodajId() == kbkId && (w.PodajBankId() != PodajIdBanku(numer) || !w.CzyWykazVat()))
                ++zaktualizowane;
        }
    }
    // Has to come before `potwierdzone` is used, because that test reads `KontaSprawdzone`.
    SprawdzKontaSpozaRejestru(konta);
    // An account counts as confirmed when the register answer lists it or the separate check found
    // it assigned to the payer.
    const auto potwierdzone = [&](TDmQORKontoBankoweKontr& w) {
        const TQORDaneImpNumerRachunku* s = ZnajdzNumerRachunku(KontaSprawdzone, w.PodajNumer());
        return konta.CzyWRejestrze(w.PodajNumer()) || (s && s->Przypisany);
    };
    if (konta.Domyslne >= 0) {
        bool zastap = false;
        lista.UstawPozycje(konta.Domyslne);
        if (potwierdzone(lista.PodajKonto())) {
            konta.Konto = lista.PodajKonto().PodajNumer();
            konta.Bank = PodajNazweBanku(Wykazy, PodajIdBanku(konta.Konto));
        } else
            zastap = true;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            TDmQORKontoBankoweKontr& w = lista.PodajKonto();
            // Counts unconfirmed accounts that still carry the VAT list mark or are the default;
            // these are the ones that lose both marks in `ScalKonta`.
            if (!potwierdzone(w) && (w.CzyWykazVat() || w.CzyDomyslne()))
                ++niewykazane;
            else if (w.CzyAktywne() && zastap) {
                konta.Konto = w.PodajNumer();
                konta.Bank = PodajNazweBanku(Wykazy, PodajIdBanku(w.PodajNumer()));
                zastap = false;
            }
        }
    } else {
        // With no default account, a contractor without accounts is offered the first register
        // number, which after sorting is the lowest in text order. Otherwise the first active
        // confirmed account is offered. If none qualifies, `konta.Konto` stays empty and
        // `PorownajDane` reports no difference.
        if (lista.PodajIlosc() == 0 && !konta.Rejestr.isEmpty())
            konta.Konto = konta.Rejestr.first();
        else
            for (int i = 0; i < lista.PodajIlosc(); ++i) {
                lista.UstawPozycje(i);
                TDmQORKontoBankoweKontr& w = lista.PodajKonto();
                if (w.CzyAktywne() && potwierdzone(w)) {
                    konta.Konto = w.PodajNumer();
                    break;
                }
            }
        konta.Bank = PodajNazweBanku(Wykazy, PodajIdBanku(konta.Konto));
    }
    PorownajDane(Kontrahent->PodajKonto(), konta.Konto, u"Konto"_s, false, true, r.Etykiety, r.Pobrane, r.Programowe);
    PorownajDane(Kontrahent->PodajBank(), konta.Bank, u"Bank"_s, false, true, r.Etykiety, r.Pobrane, r.Programowe);
}

// Brings the contractor's accounts in line with the register: adds missing numbers, corrects bank
// and list marks, takes the marks from unconfirmed accounts, then makes sure a confirmed active
// account is the default if there is one. The order matters, since an account added in the first
// loop may become the default in the last.
void TDmQORPrzetwarzanieImpDanychKontr::ScalKonta(TKonta& konta)
{
    TDmQORListaKontBankowychKontr& lista = *konta.Lista;
    for (const QString& numer : konta.Rejestr) {
        const int bank = PodajIdBanku(numer);
        if (lista.CzyNumerUnikalny(true, numer, -1)) {
            auto nowe = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy);
            nowe->Nowy();
            nowe->UstawNumer(numer);
            nowe->UstawKontrId(lista.FiltrKontrId);
            nowe->UstawBankId(bank);
            nowe->UstawWykazVat(true);
            lista.DodajWiersz(std::move(nowe));
            continue;
        }
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            TDmQORKontoBankoweKontr& w = lista.PodajKonto();
            // Both sides are reduced by `TylkoCyfry`, so a number stored with spaces still matches
            // the register's.
            if (TylkoCyfry(w.PodajNumer()) != TylkoCyfry(numer))
                continue;
            if (w.PodajBankId() == bank && w.CzyWykazVat())
                continue;
            w.UstawBankId(bank);
            w.UstawWykazVat(true);
            lista.OdswiezWiersz(false);
        }
    }
    // A new contractor skips the comparison, so the accounts outside the register have not been
    // checked yet.
    if (!KontaSprawdzoneWypelnione)
        SprawdzKontaSpozaRejestru(konta);
    const auto potwierdzone = [&](TDmQORKontoBankoweKontr& w) {
        const TQORDaneImpNumerRachunku* s = ZnajdzNumerRachunku(KontaSprawdzone, w.PodajNumer());
        return konta.CzyWRejestrze(w.PodajNumer()) || (s && s->Przypisany);
    };
    bool zastap = false;
    bool zmienionoKonto = false;
    TDmQORKontoBankoweKontr* domyslne = lista.PodajKontoDomyslne();
    if (domyslne != nullptr && !potwierdzone(*domyslne))
        zastap = true;
    else if (domyslne != nullptr) {
        konta.Konto = domyslne->PodajNumer();
        konta.Bank = PodajNazweBanku(Wykazy, PodajIdBanku(konta.Konto));
        // The default account is good but the contractor's own account field is blank, so the
        // default is copied there at the end. A field already filled is left alone in this case.
        if (Kontrahent->PodajKonto().trimmed().isEmpty()) {
            if (konta.Konto.isEmpty())
                zastap = true;
            else
                zmienionoKonto = true;
        }
    } else
        zastap = true;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        TDmQORKontoBankoweKontr& w = lista.PodajKonto();
        // An unconfirmed account loses the default and list marks but stays in the list. One that
        // has neither mark needs no change and is passed over.
        if (!potwierdzone(w)) {
            if (!w.CzyDomyslne() && !w.CzyWykazVat())
                continue;
            w.UstawDomyslne(false);
            w.UstawWykazVat(false);
        } else if (zastap && w.CzyAktywne()) {
            // The other defaults are cleared first so that a single default remains. The position
            // is then set again, because the row refresh and the bank name below work on the
            // current row.
            lista.UsunInneDomyslne(i);
            lista.UstawPozycje(i);
            // A confirmed account is on the list whether or not it becomes the default.
            w.UstawDomyslne(true);
            w.UstawWykazVat(true);
            lista.OdswiezWiersz(false);
            konta.Konto = w.PodajNumer();
            konta.Bank = lista.PodajNazweBanku();
            zastap = false;
            zmienionoKonto = true;
        } else if (!w.CzyWykazVat())
            w.UstawWykazVat(true);
        else
            continue;
        lista.OdswiezWiersz(false);
    }
    // The bank is cleared together with the account change, so when the new account's bank is
    // unknown, the name of the old bank doesn't stay beside the new number.
    if (zmienionoKonto) {
        if (!konta.Konto.isEmpty()) {
            Kontrahent->UstawKonto(konta.Konto);
            Kontrahent->UstawBank(QString());
        }
        if (!konta.Bank.isEmpty())
            Kontrahent->UstawBank(konta.Bank);
    }
    Kontrahent->RejestrujImportZRejestrow = true;
    Kontrahent->WynikImportuZRejestrow = 1;
}

// Turns the fetched `Dane` into changes of the contractor. An existing contractor is compared
// first and changed only if something differs and, with the import right, the user accepts; a new
// one is filled at once. False means that nothing was applied, apart from the path for data not
// found, whose result comes from `NieZnaleziono`.
bool TDmQORPrzetwarzanieImpDanychKontr::PrzetworzDane()
{
    if (!Kontrahent)
        return false;
    TDmQORKontrahent& k = *Kontrahent;
    const TQORUprawnienia prawa = Wykazy->Baza->GetUprawnienia();
    const bool mozeImport = prawa.Contains(PrawoImportu);
    const bool mozeVat = prawa.Contains(PrawoStatusuVat);
    const TDateTime teraz = Wykazy->Baza->PobierzCzasSerwera();
    // Errors and account checks of an earlier run are dropped here, or they would be taken for
    // results of this one.
    k.BladStatusuVat.clear();
    k.BladStatusuVatUE.clear();
    k.BladImportuZRejestrow.clear();
    KontaSprawdzone.clear();
    KontaSprawdzoneWypelnione = false;

    if (!Dane.Znaleziono) {
        OznaczNieudanyImport(teraz);
        return NieZnaleziono();
    }
    // Done before the comparison, so the differences shown to the user are exactly the values that
    // will be written.
    if (KonfiguracjaDanych.DuzeLitery)
        Dane.ZamienNaDuzeLitery();

    const bool nowy = k.CzyNowy();
    const int krajId = ZnajdzKraj();
    TKonta konta;
    // The accounts come in one text separated by semicolons: "12 34;;56" gives "1234" and "56".
    // Empty parts and parts without digits are left out.
    for (const QString& r : Dane.Rachunki.split(u';', Qt::SkipEmptyParts))
        if (!TylkoCyfry(r).isEmpty())
            konta.Rejestr << TylkoCyfry(r);
    konta.Rejestr.sort();
    konta.Lista = &k.PodajListeKontBankowych();
    // Every account of the contractor takes part, deleted ones too. The accounts added or changed in memory
    // before, by the window or an earlier fetch, stay whether or not the window edits in memory.
    const bool wPamieci = konta.Lista->EdycjaWPamieci;
    konta.Lista->EdycjaWPamieci = true;
    konta.Lista->FiltrAktywne = 2;
    // Must precede `Wczytaj`, which would otherwise reload the list without the changes held in
    // memory.
    konta.Lista->ZachowajZmiany();
    konta.Lista->Wczytaj();
    konta.Lista->EdycjaWPamieci = wPamieci;
    // The position is read only after `PodajKontoDomyslne` has found an account, because that call
    // leaves the list standing on it.
    konta.Domyslne = konta.Lista->PodajKontoDomyslne() ? konta.Lista->PodajPozycje() : -1;

    bool zastosuj = true;
    if (!nowy) {
        TRoznice r;
        int dodane = 0, zaktualizowane = 0, niewykazane = 0;
        const auto porownaj = [&](const QString& program, const QString& pobrane, const QString& etykieta,
                                  bool puste = false, bool dokladnie = true) {
            PorownajDane(program, pobrane, etykieta, puste, dokladnie, r.Etykiety, r.Pobrane, r.Programowe);
        };
        if (CzyGrupa(0))
            porownaj(k.PodajNazwa(), Dane.Nazwa, u"Nazwa"_s);
        if (CzyGrupa(3)) {
            porownaj(k.PodajUlica(), Dane.Ulica, u"Ulica"_s);
            porownaj(k.PodajMiasto(), Dane.Miasto, u"Miasto"_s);
            porownaj(k.PodajKod(), Dane.KodPocztowy, u"Kod pocztowy"_s);
            porownaj(k.PodajPoczta(), Dane.Poczta, u"Poczta"_s);
            porownaj(k.PodajNrDomu(), Dane.NrDomu, u"Nr budynku"_s);
            // The one address field compared even when the fetched value is empty, because it is
            // also written when empty.
            porownaj(k.PodajNrLokalu(), Dane.NrLokalu, u"Nr lokalu"_s, true);
            porownaj(k.PodajGmina(), Dane.Gmina, u"Gmina"_s);
            porownaj(k.PodajPowiat(), Dane.Powiat, u"Powiat"_s);
            porownaj(k.PodajWojewodztwo(), Dane.Wojewodztwo, u"Wojewodztwo"_s, false, false);
            if (krajId > 0)
                porownaj(QString::number(k.PodajKontrKrajId()), QString::number(krajId), u"KrajId"_s);
        }
        if (CzyGrupa(6))
            porownaj(k.PodajEMail(), Dane.EMail, u"Email"_s);
        if (CzyGrupa(5))
            porownaj(k.PodajFax(), Dane.Fax, u"Fax"_s);
        if (CzyGrupa(4))
            porownaj(k.PodajTelefon(), Dane.Telefon, u"Telefon"_s);
        if (CzyGrupa(2))
            porownaj(k.PodajSkrot(), Dane.Skrot, u"Skrot"_s);
        if (CzyGrupa(7))
            PorownajKonta(konta, r, dodane, zaktualizowane, niewykazane);
        // Statuses are compared as words, so a missing description 130 against a fetched 1 shows
        // "" and "CZYNNY". A fetched code above 2 gives an empty word and is not reported.
        if (PodajFormularz().CzyMoznaEdytowacCzynnyPodatnikVat() && CzyGrupa(55) && Dane.StatusVat >= 0)
            porownaj(SlowoStatusu(k.PodajOpis(130)), SlowoStatusu(QString::number(Dane.StatusVat)),
                     u"Czynny podatnik VAT"_s);
        // Any value of description 127 other than "0" means active, an empty one included. This
        // matches the writing below, which stores an empty text for an active payer.
        if (PodajFormularz().CzyMoznaEdytowacCzynnyPodatnikUE() && CzyGrupa(56) && Dane.CzynnyVatUE >= 0)
            porownaj(k.PodajOpis(127) != u"0"_s ? u"TAK"_s : u"NIE"_s, Dane.CzynnyVatUE >= 1 ? u"TAK"_s : u"NIE"_s,
                     u"Czynny podatnik VAT UE"_s);

        QString tekst;
        for (int i = 0; i < r.Etykiety.size(); ++i)
            tekst += u"\r\n"_s + r.Etykiety[i] + u":\r\n  \""_s + r.Programowe[i] + u"\"\r\n  \""_s + r.Pobrane[i] +
                     u"\"\r\n"_s;
        const auto licznik = [&](const QString& opis, int liczba) {
            if (liczba > 0)
                tekst += u"\r\n"_s + opis + QString::number(liczba) + u"\r\n"_s;
        };
        licznik(u"Tyle dodano nowych kont bankowych: "_s, dodane);
        licznik(u"Tyle aktualizowano kont bankowych: "_s, zaktualizowane);
        licznik(u"Tyle kont bankowych NIEWYKAZANYCH w Wykazie podatnika VAT: "_s, niewykazane);
        // With the import right the user sees the differences and decides. Without it no window
        // appears and the run goes on only if something differs, so that the VAT statuses can
        // still be updated under their own right.
        if (mozeImport) {
            if (tekst.isEmpty()) {
                TxTools::MsgBox(u"Dane kontrahenta są aktualne, aktualizacja nie jest konieczna."_s,
                                u"Import danych kontrahenta"_s, 64);
                zastosuj = false;
            } else
                zastosuj = PokazTekstWOknieMemo(u"Rożnice w danych kontrahenta"_s,
                                                u"Rożnice w danych kontrahenta: (dane w programie / dane importowane)\r\n"_s +
                                                    tekst,
                                                u"Aktualizuj dane na formularzu"_s);
        } else
            zastosuj = !tekst.isEmpty();
    }
    if (!zastosuj)
        return false;

    // A new contractor may have every field filled, whatever the edit rules say; an existing one
    // only the groups the form allows.
    const auto wolno = [&](int grupa) { return nowy || CzyGrupa(grupa); };
    if (mozeImport) {
        if (wolno(0) && !Dane.Nazwa.isEmpty())
            k.UstawNazwa(Dane.Nazwa);
        if (wolno(2) && !Dane.Skrot.isEmpty())
            k.UstawSkrot(Dane.Skrot);
        if (wolno(3)) {
            if (!Dane.Ulica.isEmpty())
                k.UstawUlica(Dane.Ulica);
            if (!Dane.Miasto.isEmpty())
                k.UstawMiasto(Dane.Miasto);
            if (!Dane.KodPocztowy.isEmpty())
                k.UstawKod(Dane.KodPocztowy);
            if (!Dane.Poczta.isEmpty())
                k.UstawPoczta(Dane.Poczta);
            if (!Dane.NrDomu.isEmpty())
                k.UstawNrDomu(Dane.NrDomu);
            // Written even when empty, so a flat number that no longer applies disappears. The
            // neighbouring fields keep their old value when nothing was fetched for them.
            k.UstawNrLokalu(Dane.NrLokalu);
            if (!Dane.Gmina.isEmpty())
                k.UstawGmina(Dane.Gmina);
            if (!Dane.Powiat.isEmpty())
                k.UstawPowiat(Dane.Powiat);
            if (!Dane.Wojewodztwo.isEmpty() && TxTools::Compare(k.PodajWojewodztwo(), Dane.Wojewodztwo, true) != 0) {
                // The spelling from the program's own list of provinces is preferred, and the
                // fetched text is used only when no name on the list matches.
                QString nazwa = Dane.Wojewodztwo;
                for (const QString& w : Wykazy->PodajNazwyWojewodztw())
                    if (TxTools::Compare(w, Dane.Wojewodztwo, true) == 0) {
                        nazwa = w;
                        break;
                    }
                k.UstawWojewodztwo(nazwa);
            }
            if (krajId > 0)
                k.UstawKontrKrajId(krajId);
        }
        if (wolno(6) && !Dane.EMail.isEmpty())
            k.UstawEMail(Dane.EMail);
        if (wolno(5) && !Dane.Fax.isEmpty())
            k.UstawFax(Dane.Fax);
        if (wolno(4) && !Dane.Telefon.isEmpty())
            k.UstawTelefon(Dane.Telefon);
        // For an existing contractor an empty register list skips the merge; otherwise accounts
        // that the separate check did not confirm would lose their marks. A new contractor always
        // goes through it, which also records the import as successful.
        if (nowy || (CzyGrupa(7) && !konta.Rejestr.isEmpty()))
            ScalKonta(konta);
    }
    // A negative status means none was obtained, so the stored one is kept. A code above 2 clears
    // description 130 but still stamps the date.
    if (mozeVat && Dane.StatusVat >= 0 && wolno(55)) {
        k.UstawOpis(130, Dane.StatusVat <= 2 ? QString::number(Dane.StatusVat) : QString());
        k.UstawOpis(133, FormatujDate8(teraz));
        // A date whose whole-day part is 0 counts as not given and is stored as an empty text.
        k.UstawOpis(144, int(Dane.DataStatusuVat.Value()) != 0 ? FormatujDate8(Dane.DataStatusuVat) : QString());
        k.RejestrujStatusVat = true;
        k.OdswiezonoStatusVat = true;
    }
    if (mozeVat) {
        if (Dane.CzynnyVatUE >= 0 && wolno(56)) {
            k.UstawOpis(127, Dane.CzynnyVatUE == 0 ? u"0"_s : QString());
            k.UstawOpis(134, FormatujDate8(teraz));
            k.UstawCzynnyPodatnikNonUE(false);
            k.RejestrujStatusVatUE = true;
            // Set only when a definite EU status was obtained; the branch below records the
            // attempt without marking the status as refreshed.
            k.OdswiezonoStatusVatUE = true;
        } else if (nowy || CzyGrupa(56) || CzyGrupa(57)) {
            // The VIES result is kept as an error only if VIES really answered; either way the
            // editable EU statuses fall to "0".
            if (Dane.OdpowiedzVIES)
                k.BladStatusuVatUE = Dane.WynikVIES;
            if (wolno(56))
                k.UstawOpis(127, u"0"_s);
            if (wolno(57))
                k.UstawOpis(129, u"0"_s);
            k.RejestrujStatusVatUE = true;
        }
    }
    // Must stay after the status was written above: a payer not found in the list ends with "0"
    // even if a status such as 1 was stored a moment earlier.
    if (mozeVat && !Dane.ZnalezionoWWykazie && wolno(55)) {
        k.UstawOpis(130, u"0"_s);
        k.RejestrujStatusVat = true;
    }
    return true;
}

bool ImportujDaneKontrahenta(TDmQORKontrahent& kontrahent, const QString& nip, const QString& tekstDodatkowy,
                             bool oknoOtwarte)
{
    TDmQORPrzetwarzanieImpDanychKontr modul(nullptr, &kontrahent);
    // Has to be set before the import, because `NieZnaleziono` uses it to choose between asking
    // about an empty form and just informing the user.
    modul.FormularzOtwarty = oknoOtwarte;
    return modul.Importuj(nip, tekstDodatkowy);
}

bool WyszukajWlascicielaKonta(TDmQORKontrahent& kontrahent, const QString& konto, QString& komunikat,
                              TDateTime dataZapytania)
{
    TDmQORPrzetwarzanieImpDanychKontr modul(nullptr, &kontrahent);
    return modul.WyszukajKonto(konto, komunikat, dataZapytania);
}

// The module gets no contractor here, so `wykazy` must be given; the account check never reaches
// the form, which would need one.
bool SprawdzKontoNIP(TDmQORWDWykazy* wykazy, const QString& nip, const QString& konto, QString& komunikat,
                     TDateTime& dataWyniku, TDateTime dataZapytania)
{
    TDmQORPrzetwarzanieImpDanychKontr modul(wykazy, nullptr);
    return modul.SprawdzKonto(nip, konto, komunikat, dataWyniku, dataZapytania);
}
