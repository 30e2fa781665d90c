#include "app/engine/ObslugaPracy.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"

#include "framework/DmQORElement.h"
#include "framework/QORWDError.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/DmQORTowar.h"
#include "goods/UsuwanieTowaru.h"
#include "platform/korvel/MException.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace QorAktual_ZapisTowaru_detail
{

// Message box flags and answers.
constexpr int Wykrzyknik = 48;
constexpr int PrzerwijPonowZignoruj = 2 + 32 + 512;
constexpr int Przerwij = 3;
constexpr int Ponow = 4;

const QString NiePoprawiasz = u"Nie poprawiasz?"_s;
const QString ZignorowacTowar = u"Zignorować ten towar? Jesteś pewny?"_s;
const QString NieMoznaZapisac = u"Nie można zapisać towaru"_s;

// The message of a goods item's failed check: the check's own text, or the catalogue's for the code where the
// check names no subject (an empty name gives 2840 and no text), so that the line says what is wrong.
QString KomunikatKontroli(const QString& komunikat, int kod)
{
    return komunikat.trimmed().isEmpty() ? EQORWDError(kod).MacMessage() : komunikat;
}

} // namespace QorAktual_ZapisTowaru_detail

using namespace QorAktual_ZapisTowaru_detail;

bool TQorAktual::EdytujWGlownymWatku(TDmQORElement& element)
{
    bool wynik = false;
    std::exception_ptr blad;
    WGlownymWatku(
        [&] {
            try {
                wynik = FObsluga.Edytuj(element);
            } catch (...) {
                blad = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (blad)
        std::rethrow_exception(blad);
    return wynik;
}

bool TQorAktual::CzyMoznaPoprawic(const TDmQORElement& element) const
{
    return !FTrybWsadowy && FObsluga.MaOknoEdycji(element);
}

QString TQorAktual::OpisBledu(const std::exception& blad)
{
    if (const auto* m = dynamic_cast<const EMException*>(&blad))
        return m->MacMessage();
    return QString::fromUtf8(blad.what());
}

QString TQorAktual::PrzyczynaBledu(const std::exception& blad)
{
    const QString przyczyna = OpisBledu(blad).section(u'\n', 0, 0).trimmed();
    // A record's save wraps the engine's refusal in its own word ("Nie można zapisać towaru"): the line must
    // still name what the database said, as it does where the refusal reaches us unwrapped.
    const auto* m = dynamic_cast<const EMException*>(&blad);
    const QString wewnetrzna = m ? m->MacInnerMessage().section(u'\n', 0, 0).trimmed() : QString();
    if (wewnetrzna.isEmpty() || przyczyna.contains(wewnetrzna))
        return przyczyna;
    return przyczyna.isEmpty() ? wewnetrzna : przyczyna + u": "_s + wewnetrzna;
}

bool TQorAktual::PytajCzyPonowic(const QString& pytanie)
{
    const int odpowiedz = PokazKomunikat(pytanie, NiePoprawiasz, PrzerwijPonowZignoruj);
    if (odpowiedz == Przerwij) {
        // The run ends at the record whose save was asked about: the closing box names it.
        PrzerwijNaRekordzie(FBiezacyRekord);
        throw EMException(u"Aktualizacja przerwana przez operatora"_s);
    }
    // Ignore is the default, and the answer of a run nobody watches.
    return odpowiedz == Ponow;
}

bool TQorAktual::ZapiszZPoprawkami(TDmQORElement& element, const QString& tytul, const QString& tekst,
                                   const QString& pytanie)
{
    FOdmowaSlownika.clear();
    for (;;) {
        QString przyczyna;
        try {
            // Behind a savepoint: on a server a refused statement would leave the batch's transaction unable
            // to go on.
            TPartiaZapisow::ZaPunktemZapisu(Baza(), u"ZapisSlownika"_s, [&element] { element.Zapisz(); });
            FOdmowaSlownika.clear();
            return true;
        } catch (const std::exception& e) {
            przyczyna = PrzyczynaBledu(e);
        }
        // Kept for the caller's note: the message box alone names neither the record nor the cause.
        FOdmowaSlownika = przyczyna;
        FTytulOdmowySlownika = tytul;
        PokazKomunikat(tekst, tytul, Wykrzyknik);
        // Without a window to correct it in, the same save would only fail again.
        if (!CzyMoznaPoprawic(element))
            return false;
        if (EdytujWGlownymWatku(element))
            continue;
        if (!PytajCzyPonowic(pytanie))
            return false;
    }
}

bool TQorAktual::ZapiszAsortyment(TDmQORAsortyment& asortyment)
{
    return ZapiszZPoprawkami(
        asortyment, u"Nie mozna dodać asortymentu"_s,
        u"Najprawdopodobniej nazwa asortymentu nie jest unikalna.\r\nSpróbuj ją poprawić."_s,
        u"Zignorować ten asortyment? Jesteś pewny?"_s);
}

bool TQorAktual::ZapiszArtykul(TDmQORArtykul& artykul)
{
    return ZapiszZPoprawkami(
        artykul, u"Nie można dodać artykułu"_s,
        u"Najprawdopodobniej nazwa artykułu nie jest unikalna.\r\nSpróbuj ją poprawić."_s,
        u"Zignorować ten artykuł? Jesteś pewny?"_s);
}

bool TQorAktual::ZapiszKategorie(TDmQORKategoria& kategoria)
{
    return ZapiszZPoprawkami(
        kategoria, u"Nie można dodać kategorii"_s,
        u"Najprawdopodobniej nazwa kategorii nie jest unikalna.\r\nSpróbuj ją poprawić."_s,
        u"Zignorować tę kategorię? Jesteś pewny?"_s);
}

bool TQorAktual::ZapiszGrupeAkcyzowa(TDmQORGrupaAkcyzowa& grupa)
{
    return ZapiszZPoprawkami(
        grupa, u"Nie można dodać grupy akcyzowej"_s,
        u"Najprawdopodobniej nazwa lub kod grupy akcyzowej nie są unikalne.\r\nSpróbuj je poprawić."_s,
        u"Zignorować tę grupę akcyzową? Jesteś pewny?"_s);
}

void TQorAktual::UstawDlugosciSkrotu(int minimum, int maksimum)
{
    FMinDlugoscSkrotu = minimum;
    FMaxDlugoscSkrotu = maksimum;
    FNazwySkrocone = nullptr;
}

void TQorAktual::UstawDlugosciSkrotu(TDmQORNazwySkrocone& nazwy)
{
    FMinDlugoscSkrotu = nazwy.PodajMinDlugosc();
    FMaxDlugoscSkrotu = nazwy.PodajMaxDlugosc();
    FNazwySkrocone = &nazwy;
}

QString TQorAktual::UtworzSkrot(const QString& tekst) const
{
    // A file's short name or a numbered variant obeys the same characters, letter case and lengths as one
    // typed on the goods card; no goods record and no search: only normalised.
    if (FNazwySkrocone)
        return FNazwySkrocone->UtworzSkrotPrzezObciecie(tekst, nullptr, -1, false, -1);
    return FMaxDlugoscSkrotu > 0 ? tekst.left(FMaxDlugoscSkrotu) : tekst;
}

int TQorAktual::UnikalnaNazwaSkrocona(QString& wynik, const QString& baza, int& licznik)
{
    const int n = licznik++;
    if (licznik == 30)
        return -1;
    QString przyrostek = u' ' + QString::number(n);
    QString nazwa = baza;
    if (nazwa.size() + przyrostek.size() < FMinDlugoscSkrotu)
        przyrostek.prepend(QString(FMinDlugoscSkrotu + 1 - (nazwa.size() + przyrostek.size()), u' '));
    if (FMaxDlugoscSkrotu > 0 && nazwa.size() + przyrostek.size() > FMaxDlugoscSkrotu)
        nazwa.insert(std::max<qsizetype>(0, FMaxDlugoscSkrotu - przyrostek.size()), przyrostek);
    else
        nazwa += przyrostek;
    if (FMaxDlugoscSkrotu > 0)
        nazwa.truncate(FMaxDlugoscSkrotu);
    wynik = UtworzSkrot(nazwa);
    return 0;
}

void TQorAktual::UstalSkrot(TDmQORTowar& towar)
{
    // The numbered variants keep to the lengths of the database's short-name rules.
    UstawDlugosciSkrotu(towar.PodajNazwySkrocone());
    towar.UstawSkrot(UtworzSkrot(towar.PodajSkrot()));
}

bool TQorAktual::SprawdzZeSkrotami(TDmQORTowar& towar, int& kod, QString& komunikat)
{
    static constexpr int SkrotNieUnikalny = 2819;
    const QString baza = towar.PodajSkrot();
    int licznik = 1;
    kod = towar.SprawdzPoprawnosc(komunikat);
    while (kod == SkrotNieUnikalny) {
        QString wariant;
        if (UnikalnaNazwaSkrocona(wariant, baza, licznik) != 0)
            return false;
        for (int i = 0; i < towar.PodajLiczbeKodowDod(); ++i)
            if (towar.PodajSkrotKoduDod(i) == wariant) {
                towar.UsunKodDod(i, false);
                break;
            }
        towar.UstawSkrot(wariant);
        kod = towar.SprawdzPoprawnosc(komunikat);
    }
    return true;
}

void TQorAktual::ZapiszTowarAtomowo(TDmQORTowar& towar, const std::function<void()>& poZapisie,
                                    bool zArtykulem)
{
    // Outside a batch the step is a transaction of its own, so that it stands or falls as a whole there too.
    TQORTransakcja transakcja(Baza());
    TPartiaZapisow::ZaPunktemZapisu(Baza(), u"ZapisTowaru"_s, [&] {
        // A goods item its save refuses must not have spread its fields over the article already.
        if (zArtykulem)
            KopiujPolaArtykulu(towar);
        towar.Zapisz();
        if (poZapisie)
            poZapisie();
    });
    transakcja.Zatwierdz();
}

bool TQorAktual::PrzygotujZapisTowaru(TDmQORTowar& towar, const QString& opcja, const QString& bezOpcji,
                                      int& kod, QString& komunikat)
{
    if (!FOpcje.Opcja(opcja, true)) {
        ZapiszPominietyTowar(bezOpcji, true);
        return false;
    }
    UstalSkrot(towar);
    if (!SprawdzZeSkrotami(towar, kod, komunikat)) {
        ZapiszPominietyTowar(u"Błąd nadania unikalnej nazwy skróconej"_s, true);
        return false;
    }
    return true;
}

bool TQorAktual::ZapiszOdRazu(TDmQORTowar& towar, const QString& opcja, bool zArtykulem,
                              const std::function<void()>& poZapisie)
{
    if (!FOpcje.Opcja(opcja, true))
        return false;
    UstalSkrot(towar);
    // A short name another goods item holds fails the save's own check: the save is not begun, for undoing it
    // would let go of every read the batch kept, and the caller numbers the name as after that failure.
    if (towar.PodajNazwySkrocone().ZnajdzZajetySkrot(towar.PodajSkrot(),
                                                     towar.CzyNowy() ? -1 : towar.PodajId()) >= 0)
        return false;
    try {
        ZapiszTowarAtomowo(towar, poZapisie, zArtykulem);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TQorAktual::DodajTowar(TDmQORTowar& towar, const std::function<void()>& poZapisie)
{
    if (ZapiszOdRazu(towar, u"ParNoweTowary"_s, false, poZapisie)) {
        ++FLiczniki.DodaneTowary;
        return true;
    }
    int kod = 0;
    QString komunikat;
    if (!PrzygotujZapisTowaru(towar, u"ParNoweTowary"_s, u"Towaru o tym kodzie nie ma w bazie"_s, kod,
                              komunikat))
        return false;
    while (kod != 0) {
        if (komunikat.isEmpty()) {
            // A name or a code of blanks is none.
            const bool bezNazwy = towar.PodajNazwe().trimmed().isEmpty();
            const bool bezKodu = towar.PodajKod().trimmed().isEmpty();
            komunikat = bezNazwy && bezKodu ? u"Brak nazwy i kodu towaru"_s
                        : bezNazwy          ? u"Brak nazwy towaru"_s
                        : bezKodu           ? u"Brak kodu towaru"_s
                                            : u"%1. Nr błędu: %2"_s.arg(KomunikatKontroli({}, kod)).arg(kod);
        }
        PokazKomunikat(komunikat, NieMoznaZapisac, Wykrzyknik);
        if (!CzyMoznaPoprawic(towar)) {
            ZapiszPominietyTowar(u"Błąd dodania do bazy: "_s + komunikat, true);
            return false;
        }
        if (!EdytujWGlownymWatku(towar) && !PytajCzyPonowic(ZignorowacTowar)) {
            ZapiszPominietyTowar(u"Błąd dodania do bazy (użytkownik zrezygnował)"_s, true);
            return false;
        }
        komunikat.clear();
        kod = towar.SprawdzPoprawnosc(komunikat);
    }
    for (;;) {
        try {
            ZapiszTowarAtomowo(towar, poZapisie);
            ++FLiczniki.DodaneTowary;
            return true;
        } catch (const std::exception& e) {
            if (!CzyMoznaPoprawic(towar)) {
                ZapiszPominietyTowar(u"Błąd dodania towaru: "_s + PrzyczynaBledu(e), true);
                return false;
            }
            // Each failed attempt is reported; the record counts as skipped
            // only when it is not saved in the end.
            ZapiszPominietyTowar(u"Błąd dodania towaru"_s, false);
        }
        if (!EdytujWGlownymWatku(towar) && !PytajCzyPonowic(ZignorowacTowar))
            break;
    }
    ZapiszPominietyTowar(u"Błąd dodania do bazy"_s, true);
    return false;
}

bool TQorAktual::AktualizujTowar(TDmQORTowar& towar)
{
    // Goods to be restored go the long way, which restores them only once their checks have passed.
    const bool przywroc = !towar.PodajAktywny() && FOpcje.Opcja(u"ParPrzywrocUsuniety"_s, true);
    if (!przywroc && ZapiszOdRazu(towar, u"ParAktualTow"_s, true))
        return true;
    int kod = 0;
    QString komunikat;
    if (!PrzygotujZapisTowaru(towar, u"ParAktualTow"_s, u"Towar o tym kodzie już jest w bazie"_s, kod,
                              komunikat))
        return false;
    // Saved inactive, a restored goods item would be deleted again by its own save; a refused one stays
    // deleted.
    if (przywroc && PrzywrocTowar(&Wykazy(), towar.PodajId()))
        towar.UstawAktywny(true);
    if (kod != 0) {
        komunikat = kod == 2828 ? komunikat + u" Kod główny pokrywa się z kodem dodatkowym"_s
                                : u"%1. Nr błędu: %2"_s.arg(KomunikatKontroli(komunikat, kod)).arg(kod);
        PokazKomunikat(komunikat, NieMoznaZapisac, Wykrzyknik);
        ZapiszPominietyTowar(u"Błąd zapisu towaru: "_s + komunikat, true);
        return false;
    }
    for (;;) {
        try {
            ZapiszTowarAtomowo(towar, {}, true);
            return true;
        } catch (const std::exception& e) {
            if (!CzyMoznaPoprawic(towar)) {
                ZapiszPominietyTowar(u"Błąd zapisu towaru: "_s + PrzyczynaBledu(e), true);
                return false;
            }
        }
        if (!EdytujWGlownymWatku(towar) && !PytajCzyPonowic(ZignorowacTowar))
            break;
    }
    ZapiszPominietyTowar(u"Błąd zapisu towaru"_s, true);
    return false;
}
