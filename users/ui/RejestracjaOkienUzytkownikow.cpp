#include "users/ui/RejestracjaOkienUzytkownikow.h"

#include "framework/ui/FmQORMemo.h"
#include "framework/ui/FmQORWykazElementow.h"

#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORListaUzNaSklep.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORRola.h"
#include "users/DmQORUzNaSklep.h"
#include "users/DmQORUzytkownik.h"
#include "users/ui/FmQORFormularzRoli.h"
#include "users/ui/FmQORFormularzUzytkownika.h"
#include "users/ui/FmQORWykazRol.h"
#include "users/ui/FmQORWykazUzytkownikow.h"
#include <memory>
#include <optional>

void ZarejestrujOknaUzytkownikow()
{
    ZarejestrujOknoWykazu<TDmQORListaRol, TFmQORWykazRol>();
    TDmQORElement::ZarejestrujFormularz<TDmQORRola>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzRoli>(nullptr, static_cast<TDmQORRola*>(&element));
        });
    // The cashier clash list can be long: it is read in the text viewer, which can keep it in a file, and
    // accepted with "Tak".
    TFmQORFormularzRoli::UstawPokazTekst([](const QString& tekst, const QString& tytul) {
        return TFmQORMemo::PokazText(tekst, tytul, true, true, false, QStringLiteral("Tak"), false);
    });
    ZarejestrujOknoWykazu<TDmQORListaUzytkownikow, TFmQORWykazUzytkownikow>();
    // Factories go by the list's exact class: the shop-user list opens the user list window too.
    ZarejestrujOknoWykazu<TDmQORListaUzNaSklep, TFmQORWykazUzytkownikow>();
    // One window edits a back-office user and a user defined for shops alike.
    const auto oknoUzytkownika = [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
        return std::make_unique<TFmQORFormularzUzytkownika>(nullptr,
                                                            static_cast<TDmQORUzytkownik*>(&element));
    };
    TDmQORElement::ZarejestrujFormularz<TDmQORUzytkownik>(oknoUzytkownika);
    TDmQORElement::ZarejestrujFormularz<TDmQORUzNaSklep>(oknoUzytkownika);
    // The contractor window links its employee with one user of all of them, or with none.
    TUslugiFormularzaKontrahenta::Biezace().WybierzUzytkownika =
        [](TDmQORWDWykazy* wykazy, int biezacy, const QString& brakTekst) -> std::optional<int> {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaUzytkownikow>(nullptr, wykazy);
        lista->FiltrAktywni = 2;
        lista->SzukanyId = biezacy;
        bool brak = false;
        int id = -1;
        if (!lista->WybierzElementLubWszystkie(&brak, brakTekst, nullptr, &id))
            return std::nullopt;
        return brak ? -1 : id;
    };
    TUslugiFormularzaKontrahenta::Biezace().EdytujUzytkownika = [](TDmQORWDWykazy* wykazy, int uzId) {
        auto uzytkownik = TDmQORWDBase::Utworz<TDmQORUzytkownik>(nullptr, wykazy);
        uzytkownik->Wczytaj(uzId);
        uzytkownik->Edytuj();
    };
}
