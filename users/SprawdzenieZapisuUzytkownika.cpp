/*
 * Settles what is still open before a user record is saved and fills in what the record lacks. The
 * steps run in a fixed order: link to a replica user, shop administrator, log-in password, prepaid
 * password, cashier number, card code, change of language. A refusal or a cancelled password
 * window throws EQORPrzerwanie, so a normal return means the save may go on. The record itself is
 * changed along the way, and a later step can depend on an earlier one.
 */
#include "users/SprawdzenieZapisuUzytkownika.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/DmQORUzNaSklep.h"
#include "users/DmQORUzytkownik.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace SprawdzenieZapisuUzytkownika_detail
{

constexpr int OdpowiedzTak = 6;

QString TekstSprawdzenia(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmUz"_s, QString::fromLatin1(id), domyslny);
}

// Returns only after consent, so the code behind a call needs no test of the answer.
void PytajPrzedZapisem(const QString& tekst, const QString& tytul, int flagi)
{
    if (TxTools::MsgBox(tekst, tytul, flagi) != OdpowiedzTak)
        throw EQORPrzerwanie();
}

// A password typed in the window; a cancelled window stops the save.
QString HasloZOkna(TDmQORUzytkownik& u, TQORKontekstZmianyHasla kontekst)
{
    const std::optional<QString> haslo = u.PodajBazeDanych()->PobierzHaslo(u.PodajIdentyfikator(), kontekst);
    if (!haslo)
        throw EQORPrzerwanie();
    return *haslo;
}

// "[id] identifier USUNIĘTY (name)" of the other cashier.
QString InnyKasjer(int id, const QString& identyfikator, bool aktywny, const QString& nazwisko)
{
    // With the default texts, id 12, identifier k12, an inactive record and a blank name give
    // "[12] k12 USUNIĘTY" and a line break. The break belongs to the result because the callers
    // join their next sentence straight onto it.
    return u'[' + QString::number(id) + u"] "_s + identyfikator +
           (aktywny ? QString() : TekstSprawdzenia("str_00006", u" USUNIĘTY"_s)) +
           (nazwisko.trimmed().isEmpty() ? QString() : u" ("_s + nazwisko.trimmed() + u')') + u"\r\n"_s;
}

} // namespace SprawdzenieZapisuUzytkownika_detail

void SprawdzZapisUzytkownika(TDmQORUzytkownik& u, const QString& jezykPoWczytaniu,
                             const QString& jezykProgramu,
                             const std::function<void(const QString& kontrolka)>& pokazKontrolke)
{
    using namespace SprawdzenieZapisuUzytkownika_detail;
    TDmQORWDWykazy* wykazy = u.PodajWykazy();
    TQORBazaDanych& baza = *u.PodajBazeDanych();
    // Null for a head-office user; from here on this pointer picks between the shop and the
    // head-office variant of a step.
    auto* sklepowy = u.CzyUzytkownikSklepu() ? dynamic_cast<TDmQORUzNaSklep*>(&u) : nullptr;
    const int x = u.CzyNowy() ? -1 : u.PodajId();

    // Only a new shop user without a link gets here: a negative SklepUzId means none, so an
    // existing link is neither asked about nor replaced.
    if (sklepowy && u.CzyNowy() && sklepowy->PodajSklepUzId() < 0) {
        int sklepUzId = -1;
        if (TDmQORUzNaSklep::ZnajdzUzytkownikaRepliki(wykazy, u.PodajIdentyfikator(),
                                                      sklepowy->PodajSklepId(), sklepUzId)) {
            PytajPrzedZapisem(
                TekstSprawdzenia("TFmQORFoSprawdzPstr_00002",
                                 u"W replikach sklepowych znaleziono użytkownika o identyfikatorze: "_s) +
                    u.PodajIdentyfikator() + u".\n"_s +
                    TekstSprawdzenia("TFmQORFoSprawdzPstr_00003",
                                     u"Zostanie on powiązany z tworzonym teraz nowym użytkownikiem.\n"_s) +
                    TekstSprawdzenia("TFmQORFoSprawdzPstr_00004",
                                     u"Skopiowane zostaną ustawienia przycisków zakładki "
                                     "narzędziowej, przydział do magazynów, przydział do kas.\n"_s) +
                    TekstSprawdzenia("TFmQORFoSprawdzPstr_00005",
                                     u"Utworzyć powiązanie i kontynuować zapis?"_s),
                TekstSprawdzenia("YesTxToolsMsgBoxstrc_str", u"Utworzyć wiązanie"_s), 36);
            // Reached only after consent. The link has to come before the password step, which
            // reads HasloSkrotRepliki and would otherwise ask for a password the replica user
            // already has.
            sklepowy->PowiazZUzytkownikiemRepliki(sklepowy->PodajSklepId(), sklepUzId);
        }
    }

    if (sklepowy && !u.Uprawnienia.Contains(Uprawnienie::AdministracjaUzytkownikow)) {
        bool administrator = false;
        // The result is taken from `administrator`, not from the return value; it starts as false,
        // so a search that leaves it alone leads to the question.
        TDmQORUzNaSklep::CzyJestInnyAktywnyUzytkownik(wykazy, x, sklepowy->PodajSklepId(), administrator);
        if (!administrator)
            PytajPrzedZapisem(
                TekstSprawdzenia(
                    "wdzPifmrYesTxToolsMsgBox_00002",
                    u"Na sklepie nie wykryto ani jednego aktywnego użytkownika z prawami administratora.\n"
                    "Zaleca się nadanie takich uprawnień przynajmniej jednemu użytkownikowi.\n\nKontynuować "
                    "zapis?"_s),
                TekstSprawdzenia("wdzPifmrYesTxToolsMsgBox_00003", u"Użytkownicy"_s), 308);
    }

    // A shop user linked to its replica user keeps the password it has there.
    const bool maSkrotRepliki = sklepowy && !sklepowy->HasloSkrotRepliki.isEmpty();
    // A new head-office user goes through the password window whatever NoweHaslo holds. A new shop
    // user is asked only when it has neither a typed password nor a replica hash; either one is
    // enough to skip the window. An existing user is not asked.
    if (u.CzyNowy() && (!sklepowy || (u.NoweHaslo.isEmpty() && !maSkrotRepliki)))
        u.NoweHaslo = HasloZOkna(u, kzhNowyUzytkownik);

    // A prepaid identifier calls for a password. For a new user it is looked for in
    // NoweHasloPrepaid, for an existing one it is fetched by id, and a password typed below goes
    // the matching way.
    if (!u.PodajIdentPrepaid().trimmed().isEmpty() &&
        (u.CzyNowy() ? u.NoweHasloPrepaid.isEmpty() : u.PodajHasloPrepaid(u.PodajId()).isEmpty())) {
        TxTools::MsgBox(
            TekstSprawdzenia("MFoSprawdzPTxToolsMsgBox", u"Proszę podać hasło do serwisu PrePaid."_s),
            TekstSprawdzenia("MFoSprawdzPTxToolsMsgBox_00001", u"Brak hasła"_s), 48);
        const QString haslo = HasloZOkna(u, kzhHasloPrepaid);
        if (u.CzyNowy())
            u.NoweHasloPrepaid = haslo;
        else
            u.ZmienHasloPrepaid(haslo);
    }

    const QString sklep = sklepowy ? TekstSprawdzenia("TFmQORFoSprawdzPstr2_00003", u" SklepId["_s) +
                                         QString::number(sklepowy->PodajSklepId()) + u']'
                                   : QString();
    const bool kasjer = u.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach);
    int id = -1;
    bool aktywny = false;
    QString identyfikator, nazwisko;
    if (kasjer) {
        const bool jest =
            sklepowy
                ? TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(wykazy, id, identyfikator, x, u.PodajNrKasjera(),
                                                         sklepowy->PodajSklepId(), aktywny, nazwisko)
                : TDmQORUzytkownik::ZnajdzKasjeraWgNumeru(wykazy, id, identyfikator, nazwisko, aktywny,
                                                          u.PodajNrKasjera(), x);
        // The box opens only after a match, as && stops at a false `jest`. Consent lets the
        // duplicate number through; a refusal points at the field first and then stops the save.
        if (jest &&
            TxTools::MsgBox(
                TekstSprawdzenia("str_00003", u"Uwaga!\r\n"_s) +
                    TekstSprawdzenia("str_00004", u"Numer kasjera "_s) + QString::number(u.PodajNrKasjera()) +
                    TekstSprawdzenia("str_00005", u" jest już używany przez innego kasjera:\r\n"_s) +
                    InnyKasjer(id, identyfikator, aktywny, nazwisko) +
                    TekstSprawdzenia("str_00007",
                                     u"Może to powodować błędne transmisje listy kasjerów na kasy, np. "
                                     "pominięcie któregoś kasjera.\r\n"_s) +
                    TekstSprawdzenia("str_00008", u"Czy pomimo to zapisać dane użytkownika?"_s),
                TekstSprawdzenia("TFmQORFoSprawdzPstr2_00002", u"Używany numer kasjera"_s) + sklep,
                308) != OdpowiedzTak) {
            // An empty std::function throws when called, and the header's default argument is an
            // empty one.
            if (pokazKontrolke)
                pokazKontrolke(u"EdNrKasjera"_s);
            throw EQORPrzerwanie();
        }
    }
    // Unlike the number, the card code is checked only when one is given and the record's data are
    // not locked.
    if (kasjer && !u.PodajKodKasjera().isEmpty() && !u.CzyDaneZablokowane()) {
        const bool jest =
            sklepowy ? TDmQORUzNaSklep::ZnajdzKasjeraWgKodu(wykazy, id, identyfikator, x, u.PodajKodKasjera(),
                                                            sklepowy->PodajSklepId(), aktywny, nazwisko)
                     : TDmQORUzytkownik::ZnajdzKasjeraWgKodu(wykazy, id, identyfikator, nazwisko, aktywny,
                                                             u.PodajKodKasjera(), x);
        if (jest &&
            TxTools::MsgBox(u"Uwaga!\r\nKod karty identyfikacyjnej "_s + u.PodajKodKasjera() +
                                u" jest już używany przez innego kasjera:\r\n"_s +
                                InnyKasjer(id, identyfikator, aktywny, nazwisko) +
                                TekstSprawdzenia("str_00008", u"Czy pomimo to zapisać dane użytkownika?"_s),
                            u"Używany kod karty"_s + sklep, 308) != OdpowiedzTak) {
            if (pokazKontrolke)
                pokazKontrolke(u"EdKodKasjera"_s);
            throw EQORPrzerwanie();
        }
    }

    const bool zalogowany = !sklepowy && !u.CzyNowy() && u.PodajId() == baza.GetUzId();
    const QString jezyk = u.PodajJezyk().trimmed();
    // Both comparisons have to differ. With PL loaded and EN running, choosing "en" stays quiet
    // because case is ignored and the program already uses it, while choosing "de" brings the
    // message. It only informs: its answer is not read and the save goes on.
    if (zalogowany &&
        QString::localeAwareCompare(jezyk.toUpper(), jezykPoWczytaniu.trimmed().toUpper()) != 0 &&
        QString::localeAwareCompare(jezyk.toUpper(), jezykProgramu.trimmed().toUpper()) != 0)
        TxTools::MsgBox(
            TekstSprawdzenia("TFmQORFoSprawdzPstr", u"Uwaga! Wybrano inny język niż obecnie używany.\r\n"_s) +
                TekstSprawdzenia(
                    "TFmQORFoSprawdzPstr_00001",
                    u"Język aplikacji zostanie przełączony przy ponownym logowaniu użytkownika.\r\n"_s),
            TekstSprawdzenia("dzPTxToolsMsgBoxstrc_str", u"Zmiana języka"_s), 64);
}
