/*
 * Connects the contractor window to its dialogs by filling hooks in the shared
 * TUslugiFormularzaKontrahenta. The five payer hooks go through one helper, which picks the
 * recipient or the supplier side of the record. The list window, the group change and the payer
 * configuration window are registered outside that hook table, so its Przywroc does not undo them.
 */
#include "contractors/ui/RejestracjaDialogowKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKthParam.h"
#include "contractors/QORKontrahenciPlatnika.h"
#include "contractors/ui/FmQORGrupowaZmianaKthPar.h"
#include "contractors/ui/FmQORKonfiguracjaKontrahentowPlatnika.h"
#include "contractors/ui/FmQORPWD.h"
#include "contractors/ui/FmQORSklepPowUz.h"
#include "contractors/ui/FmQORWyborParametrowKontrahenta.h"
#include "contractors/ui/FmQORWykazKthParam.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ui/FmQORWykazElementow.h"

#include <QString>
#include <optional>

void ZarejestrujDialogiKontrahenta()
{
    ZarejestrujOknoWykazu<TDmQORListaKthParam, TFmQORWykazKthParam>();
    TDmQORListaKontrahentow::UstawZmianeGrupowa(
        [](TOknoWykazu& okno, TDmQORKthParam& parametr, const TMacSetOfIntegers& kontrahenci) {
            if (TFmQORGrupowaZmianaKthPar::Wykonaj(parametr, kontrahenci))
                okno.Odswiez(true);
        });
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    uslugi.WybierzParametryKontrahenta = [](TDmQORWDWykazy*, TDmQORKontrahent& k, int rodzaj, bool zmiany) {
        return TFmQORWyborParametrowKontrahenta::WybierzParametry(k, rodzaj, zmiany);
    };
    uslugi.PokazUzytkownikowSklepu = [](TDmQORWDWykazy*, TDmQORKontrahent& k) { TFmQORSklepPowUz::Pokaz(k); };
    uslugi.WprowadzHasloFtp = []() -> std::optional<QString> {
        QString haslo;
        // The nullopt keeps a cancelled dialog apart from a confirmed one, whose text is passed on
        // as it is.
        if (!TFmQORPWD::Pokaz(haslo))
            return std::nullopt;
        return haslo;
    };

    // The payer links of one side of the record, as the record keeps them until it is saved.
    TQORKontrahenciPlatnika::UstawOknoKonfiguracji([](TQORKontrahenciPlatnika& platnik, bool edycja) {
        TFmQORKonfiguracjaKontrahentowPlatnika::Pokaz(platnik, edycja);
    });
    // Static, so the lambdas below can use it without a capture. The reference return type
    // matters: a deduced type would copy the links, and clearing or configuring them would then
    // change the copy and not the record.
    static constexpr auto Strona = [](TDmQORKontrahent& k, bool odbiorca) -> TQORKontrahenciPlatnika& {
        return odbiorca ? k.PodajOdbiorcowPlatnika() : k.PodajDostawcowPlatnika();
    };
    uslugi.NazwaPlatnika = [](TDmQORKontrahent& k, bool odbiorca) {
        return Strona(k, odbiorca).NazwaPlatnika;
    };
    uslugi.CzySaKontrahenciPlatnika = [](TDmQORKontrahent& k, bool odbiorca) {
        return Strona(k, odbiorca).CzyJestPlatnikiem();
    };
    uslugi.WyczyscKontrahentowPlatnika = [](TDmQORKontrahent& k, bool odbiorca) {
        Strona(k, odbiorca).UsunKontrahentow();
    };
    uslugi.KonfigurujKontrahentowPlatnika = [](TDmQORKontrahent& k, bool odbiorca, bool zmiany) {
        Strona(k, odbiorca).Konfiguruj(zmiany);
    };
    uslugi.WybierzPlatnika = [](TDmQORKontrahent& k, bool odbiorca) -> std::optional<QString> {
        QString nazwa;
        // Only a positive result counts as a choice: 0 or -1 gives nullopt, while 7 gives the name
        // written to nazwa. The number itself is dropped, because the hook hands on a name.
        if (TFmQORKonfiguracjaKontrahentowPlatnika::WybierzPlatnika(&Strona(k, odbiorca), nazwa) <= 0)
            return std::nullopt;
        return nazwa;
    };
}
