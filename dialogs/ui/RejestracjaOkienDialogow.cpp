/*
 * Wires the dialogs into the rest of the program, so that code which needs a window reaches it
 * through an installed function or a registered form instead of including it. One call works
 * through the list: the forms register themselves first, then the mail services and the colour
 * choice, and after them come handlers handed over as small functions. Those handlers hold no
 * state, and each receives what it needs in its arguments when it runs. They mostly translate
 * between the argument order of the calling seam and that of the window.
 */
#include "dialogs/ui/RejestracjaOkienDialogow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/OknoMemo.h"
#include "contractors/QORDaneLogistyczne.h"
#include "contractors/QORDaneWojewodztwa.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "dialogs/UstawieniaWydrukuDynamicznego.h"
#include "dialogs/ui/FmQORFiltrTypyTowarow.h"
#include "dialogs/ui/FmQORFormularzWzorca.h"
#include "dialogs/ui/FmQORHistoriaDostaw.h"
#include "dialogs/ui/FmQORInwentaryzator.h"
#include "dialogs/ui/FmQORKomplet.h"
#include "dialogs/ui/FmQORKonfiguracjaListyTekstow.h"
#include "dialogs/ui/FmQORKonfiguracjaPodsumWCenachSp.h"
#include "dialogs/ui/FmQORNotatkiTxt.h"
#include "dialogs/ui/FmQORNoweRozmiary2.h"
#include "dialogs/ui/FmQORNoweUrzadzenie.h"
#include "dialogs/ui/FmQORParametryWWykazieTowarow.h"
#include "dialogs/ui/FmQORZakresDat.h"
#include "dialogs/ui/FmQORZdjecie.h"
#include "dialogs/ui/FmQORZewnKodTowaru.h"
#include "dialogs/ui/FmQORZmianaKodu.h"
#include "dialogs/ui/FmQORZwaz.h"
#include "dialogs/ui/FmQorEmailPodpis.h"
#include "dialogs/ui/FmQorKonfiguracjaEMail.h"
#include "dialogs/ui/UslugiPocztyDialogow.h"
#include "dialogs/ui/WyborKoloru.h"
#include "framework/ui/FmQORMemo.h"
#include "goods/GrupyGTU.h"
#include "printing/WydrukDynamiczny.h"
#include "users/ui/FmQORFormularzUzytkownika.h"

void ZarejestrujOknaDialogow()
{
    TFmQORFiltrTypyTowarow::Zarejestruj();
    TFmQorEmailPodpis::Zarejestruj();
    TFmQORFormularzWzorca::Zarejestruj();
    TFmQORHistoriaDostaw::Zarejestruj();
    TFmQORInwentaryzator::Zarejestruj();
    TFmQORKomplet::Zarejestruj();
    TFmQORKonfiguracjaListyTekstow::Zarejestruj();
    TFmQORKonfiguracjaListyWojewodztw::Zarejestruj();
    TFmQORKonfiguracjaPodsumWCenachSp::Zarejestruj();
    TFmQORNotatkiTxt::Zarejestruj();
    TFmQORNoweRozmiary2::Zarejestruj();
    TFmQORNoweUrzadzenie::Zarejestruj();
    TFmQORParametryWWykazieTowarow::Zarejestruj();
    TFmQORZakresDat::Zarejestruj();
    TFmQORZdjecie::Zarejestruj();
    TFmQORZewnKodTowaru::Zarejestruj();
    TFmQORZmianaKodu::Zarejestruj();
    TFmQORZwaz::Zarejestruj();
    TUslugiPocztyDialogow::Zarejestruj();
    ZarejestrujWyborKoloru();
    // The tax-group texts pass their flags in an order of their own: question, vertical only, OK text,
    // fixed pitch, save.
    UstawPokazText([](const QString& tekst, const QString& tytul, bool pytanie, bool tylkoPionowy,
                      const QString& tekstOK, bool stalaSzerokosc, bool zapisz) {
        // Text and title keep their places, but the flags are regrouped. All four are plain bools,
        // so a swapped pair would still compile and only show as wrong behaviour of the window:
        // the fourth argument here is the save flag, while the fourth one received is the
        // vertical-only flag.
        return TFmQORMemo::PokazText(tekst, tytul, pytanie, zapisz, stalaSzerokosc, tekstOK, tylkoPionowy);
    });
    // The contractor window edits its logistics and voivodeship dictionaries in the list windows above.
    auto& kontrahent = TUslugiFormularzaKontrahenta::Biezace();
    // The handlers are set through a reference to the current services object; set on a copy they
    // would be lost when this function returns.
    kontrahent.EdytujDaneLogistyczne = [](TDmQORWDWykazy* wykazy, bool kurierzy, bool zmiany) {
        // The flag is turned round on the way: a call with kurierzy true reaches Edytuj with false
        // as its first argument.
        return wykazy->PodajDaneLogistyczne()->Edytuj(!kurierzy, zmiany);
    };
    kontrahent.EdytujWojewodztwa = [](TDmQORWDWykazy* wykazy, bool zmiany) {
        return wykazy->PodajDaneWojewodztw()->Edytuj(zmiany);
    };
    // The user window's e-mail button edits that user's account in the account window.
    TFmQORFormularzUzytkownika::EdytujKonfiguracjeEMailUzytkownika() = [](TDmQORWDWykazy* wykazy, int uzId) {
        TFmQorKonfiguracjaEMail::KonfigurujUzytkownika(wykazy, uzId);
    };
    UstawZastosowanieUstawienWydruku(&TUstawieniaWydrukuDynamicznego::UstawPasmaWydrukuDynamicznego);
    // The contractor import asks the user to take over the differences it lists.
    ZarejestrujOknoMemo([](const QString& tytul, const QString& tekst, const QString& przycisk) {
        // This seam gives the title before the text and PokazText takes the text first. Both are
        // strings, so the compiler would not notice a swap. The fixed flags make it a question
        // without saving, without fixed pitch and not limited to vertical.
        return TFmQORMemo::PokazText(tekst, tytul, true, false, false, przycisk, false);
    });
}
